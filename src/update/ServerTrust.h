#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace update {

// Whether the system trusts a server's certificate chain (PEM, in any order) for `host`, as
// a second look after the TLS library's own; the sentence to report when it does not, else empty.
// On Windows the chain goes through the system's SSL policy: Schannel leaves the check to the system
// and some (Wine's) never make it. Elsewhere OpenSSL's check in libcurl is the system's, and this says
// nothing.
std::string serverTrustRefusal(const std::vector<std::string>& chain, std::string_view host);

// Whether the HTTP client should hand serverTrustRefusal the chains it meets.
bool serverTrustChecked();

} // namespace update
