#include "update/ServerTrust.h"

namespace update {

std::string serverTrustRefusal(const std::vector<std::string>&, std::string_view) {
    return {};
}

bool serverTrustChecked() {
    return false; // libcurl's OpenSSL check is the system's own
}

} // namespace update
