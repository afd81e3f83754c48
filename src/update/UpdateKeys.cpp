#include "update/UpdateSignature.h"

#include <stdexcept>

// Set by the build (QUELLIX_UPDATE_KEY, QUELLIX_UPDATE_NEXT_KEY): the public halves of the offline keys.
std::vector<UpdatePublicKey> builtInUpdateKeys() {
    std::vector<UpdatePublicKey> keys;
    for (const std::string_view hex :
         {std::string_view(QUELLIX_UPDATE_KEY), std::string_view(QUELLIX_UPDATE_NEXT_KEY)}) {
        if (hex.empty())
            continue;
        const auto key = parsePublicKey(hex);
        if (!key)
            throw std::logic_error("A built-in update key is no P-256 public key.");
        keys.push_back(*key);
    }
    return keys;
}
