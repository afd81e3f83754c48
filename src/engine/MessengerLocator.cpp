/*
 * Reads the installed messenger's version from the registry and derives from its text the major
 * number and the offset of the main advert's switch byte. A missing registration becomes a version
 * text of its own, which the parsing accepts as major 0 and the table does not list.
 */
#include "engine/MessengerLocator.h"

#include <charconv>
#include <limits>

std::string ReadMessengerVersion(platform::Platform& system) {
    const auto key = system.openRegistryKey(platform::RegistryRoot::LocalMachine, "SOFTWARE\\yahoo\\pager",
                                            platform::RegistryAccess::Read);
    if (!key)
        return std::string(NoMessengerVersion);
    std::string version = key->readString("ProductVersion");
    return version.empty() ? std::string(NoMessengerVersion) : version;
}

// "10.0.0.1270" gives 10 and "266.0" gives 10 too, as only the low byte is kept. Without a "." the
// text is not examined: "abc" gives 0, while "abc.1" and ".5" throw.
std::uint8_t MajorVersion(std::string_view version) {
    if (version.find('.') == std::string_view::npos)
        return 0;
    // The first field of a "."-delimited list: leading blanks and control characters are skipped and
    // the field ends at a ".", a blank or a control character.
    size_t begin = 0;
    while (begin < version.size() && static_cast<unsigned char>(version[begin]) <= ' ')
        ++begin;
    size_t end = begin;
    while (end < version.size() && version[end] != '.' && static_cast<unsigned char>(version[end]) > ' ')
        ++end;
    const std::string_view field = version.substr(begin, end - begin);

    std::string_view digits = field;
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    std::int32_t number = 0;
    const auto [last, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // from_chars takes a "-" but no "+", hence the sign removed above; the last test refuses
    // "+-9", which would otherwise pass as -9. A number too large for 32 bits is refused through
    // `error`.
    if (digits.empty() || error != std::errc() || last != digits.data() + digits.size() ||
        (digits.size() < field.size() && digits.front() == '-'))
        throw ConversionError("'" + std::string(field) + "' is not a valid integer value");
    return static_cast<std::uint8_t>(static_cast<std::uint32_t>(number) & 0xFF);
}

// The whole text must be equal: "9.0.0.2133" gives 0x38121, but the same text with a trailing
// blank gives 0.
std::int32_t MainAdvertOffset(std::string_view version) {
    for (const SupportedVersion& row : SupportedVersions)
        if (row.version == version)
            return row.offset;
    return 0;
}

bool IsMessengerRunning(platform::Platform& system) {
    return system.isMessengerRunning();
}
