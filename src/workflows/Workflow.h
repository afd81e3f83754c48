#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {
class Platform;
}

// Where the messenger installs itself; the folder boxes start with it.
inline constexpr std::string_view DefaultMessengerFolder = "C:\\Program Files\\Yahoo!\\Messenger";

// How a workflow reports: one call per status line.
using AddLine = std::function<void(std::string_view line)>;

// The texts every page shows when it refuses to start.
namespace refusal {
inline constexpr std::string_view NotLocated =
    "Yahoo Messenger is not located at the path specified. Enter the correct path to Yahoo Messenger and "
    "try again.";
inline constexpr std::string_view NotLocatedForClean =
    "Yahoo Messenger is not located at the path specified. Enter the correct path to Yahoo Messenger in the "
    "Advert Options tab and try again.";
inline constexpr std::string_view Running =
    "Yahoo Messenger is running. Close Yahoo Messenger and try again.";
inline constexpr std::string_view NothingTicked = "You must select at least one option first.";
} // namespace refusal

// The checks before a page changes the messenger, in their order; the first that fails gives the
// sentence to show, else empty. A run that writes the registry also needs it writable.
std::string ChangeRefusal(platform::Platform& system, const std::string& folder, bool anyTicked,
                          bool writesRegistry);
