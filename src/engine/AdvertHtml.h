#pragma once

#include "platform/Platform.h"

#include <cstdint>
#include <string>

namespace engine {

// A Windows colour reference: red in bits 0 to 7, green 8 to 15, blue 16 to 23.
using ColorRef = std::uint32_t;

// "#RRGGBB" in upper case; bits 24 to 31 are ignored.
std::string colorToHtml(ColorRef color);
// The HTML replacement file's one line for a colour, without its line break.
std::string advertPageHtml(ColorRef color);
// Writes the HTML replacement file for the colour (created or truncated); FileCreateError when it cannot.
void writeReplacementFile(platform::Platform& system, ColorRef color);

} // namespace engine
