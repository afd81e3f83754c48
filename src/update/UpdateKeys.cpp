#include "settings/BuildSettings.h"
#include "update/UpdateSignature.h"

#include <stdexcept>

namespace update {

// The public halves of the offline keys, as the build was told them.
std::vector<UpdatePublicKey> builtInUpdateKeys() {
    std::vector<UpdatePublicKey> keys;
    for (const std::string_view hex : {build::kUpdateKey, build::kNextUpdateKey}) {
        if (hex.empty())
            continue;
        const auto key = parsePublicKey(hex);
        if (!key)
            throw std::logic_error("A built-in update key is no P-256 public key.");
        keys.push_back(*key);
    }
    return keys;
}

} // namespace update
