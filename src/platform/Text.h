#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

std::u16string utf8ToUtf16(std::string_view text);
// The length of the well-formed UTF-8 sequence `text` starts with; 0 when it starts with none (a stray
// continuation byte, an overlong form, a surrogate, beyond U+10FFFF, or cut short).
std::size_t utf8SequenceLength(std::string_view text);
std::string utf16ToUtf8(std::u16string_view text);

// Case folding as Wine compares registry and file names: per UTF-16 code unit, without locale, by
// Unicode's simple lowercase mapping where it goes both ways (tools/casefold makes the table).
char16_t foldCase(char16_t unit);
std::string foldCase(std::string_view utf8);
bool equalsIgnoringCase(std::string_view a, std::string_view b);

} // namespace platform
