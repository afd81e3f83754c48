#include "update/ServerTrust.h"

std::string ServerTrustRefusal(const std::vector<std::string>&, std::string_view) {
    return {};
}

bool ServerTrustChecked() {
    return false; // libcurl's OpenSSL check is the system's own
}
