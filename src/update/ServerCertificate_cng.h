#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace update {

// Which certificate of a chain (PEM) is the server's own: the one no other in it was issued by, as the
// order Schannel's store gives says nothing. chain.size() when that is not exactly one, or a
// certificate cannot be read. The CNG back end's.
std::size_t serverCertificateIndex(const std::vector<std::string>& chain);

} // namespace update
