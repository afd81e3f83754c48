#pragma once

#include "platform/Platform.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// Which messenger is installed, whether this program knows its release, and whether it runs.
// Stateless: every call asks the registry or the system afresh.

namespace engine {

// A text that is not a whole number.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SupportedVersion {
    std::string_view version;
    std::int32_t offset; // of the main advert's switch byte in YahooMessenger.exe
};

// Searched in this order; the first equal row wins.
inline constexpr std::array<SupportedVersion, 21> kSupportedVersions{{
    {"11.0.0.1751", 0x12A37C}, {"10.0.0.1270", 0x78A6E}, {"10.0.0.1267", 0x78428}, {"10.0.0.1264", 0x7873C},
    {"10.0.0.1258", 0x786C4},  {"10.0.0.1241", 0x782D4}, {"10.0.0.1102", 0x77B66}, {"10.0.0.542", 0x7649E},
    {"10.0.0.525", 0x768C4},   {"9.0.0.2018", 0x3671D},  {"9.0.0.2034", 0x368A8},  {"9.0.0.2112", 0x38518},
    {"9.0.0.2123", 0x381A2},   {"9.0.0.2124", 0x3862F},  {"9.0.0.2128", 0x38673},  {"9.0.0.2133", 0x38121},
    {"9.0.0.2136", 0x38121},   {"9.0.0.2152", 0x37D70},  {"9.0.0.2160", 0x37F4D},  {"9.0.0.2161", 0x3780E},
    {"9.0.0.2162", 0x3780E},
}};

// Means that no messenger is registered.
inline constexpr std::string_view kNoMessengerVersion = "0.0.0.0";

// HKLM "SOFTWARE\yahoo\pager" "ProductVersion" as a 32-bit program sees it, or "0.0.0.0".
// RegistryError when the value is not a string.
std::string readMessengerVersion(platform::Platform& system = platform::current());

// The version a run works with, and whether it is the registered one. With nothing registered it is
// the version of `folder`'s YahooMessenger.exe when that is a supported release (a messenger copied
// without its installer, or a prefix made anew), else "0.0.0.0". RegistryError as readMessengerVersion.
struct MessengerVersion {
    std::string version;
    bool registered = true;
};
MessengerVersion installedVersionOf(platform::Platform& system, std::string_view folder);

// The low eight bits of the number before the first "."; 0 when there is no ".".
// ConversionError when that field is not a number.
std::uint8_t majorVersionOf(std::string_view version);

// The switch byte's offset for an exactly matching supported version; 0 for any other.
std::int32_t mainAdvertOffsetOf(std::string_view version);

bool messengerRuns(platform::Platform& system = platform::current());

} // namespace engine
