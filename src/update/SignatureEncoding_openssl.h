#pragma once

#include "update/UpdateSignature.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace update {

// OpenSSL's encoding of a signature (DER), for its verification and the signing tool alike: the
// OpenSSL back end's alone, as CNG takes the raw pair.
std::vector<std::uint8_t> derSignature(const UpdateSignature& signature);
std::optional<UpdateSignature> rawSignature(std::span<const std::uint8_t> der);

} // namespace update
