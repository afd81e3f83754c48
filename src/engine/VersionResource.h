#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {

// The file version an executable's version resource carries ("10.0.0.1270"), or nothing when it has none.
std::optional<std::string> fileVersionOf(std::span<const std::uint8_t> image);

} // namespace engine
