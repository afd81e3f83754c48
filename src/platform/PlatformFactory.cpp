#include "platform/Platform.h"
#include "platform/Text.h"

#include <cstdlib>

#if defined(_WIN32)
#include "platform/win32/ElevatedStep.h"
#include "platform/win32/Win32Platform.h"

#include <windows.h>
using Backend = platform::win32::Win32Platform;
#else
#include "platform/wine/PrefixSearch.h"
#include "platform/wine/WinePlatform.h"

using Backend = platform::wine::WinePlatform;
#endif

namespace platform {

// Each change opens its key afresh, and an exception ends the loop: changes before the failing one
// stay made, those after it are not tried.
void Platform::applyRegistryChanges(const std::vector<RegistryChange>& changes) {
    for (const RegistryChange& change : changes) {
        const auto key = openRegistryKey(RegistryRoot::CurrentUser, change.key, RegistryAccess::ReadWrite);
        if (!key)
            throw RegistryError("Failed to set data for '" + change.value + "': the key \"" + change.key +
                                "\" does not exist");
        // Deleting a value that is already absent counts as done.
        if (change.integer)
            key->writeInteger(change.value, *change.integer);
        else if (key->valueExists(change.value) && !key->deleteValue(change.value))
            throw RegistryError("Failed to delete '" + change.value + "'");
    }
}

bool inProgramStore(Platform& system, std::string_view path) {
    // The closing backslash keeps a sibling such as "...\Quellix2\x" out; the size test leaves out
    // the store folder itself.
    const std::string store = system.localAppDataPath() + "\\Quellix\\";
    return path.size() > store.size() && equalsIgnoringCase(path.substr(0, store.size()), store);
}

std::string stagedTargetName(std::string_view name) {
    constexpr std::string_view mark = ".quellix-staged-";
    // The last mark counts, so a target whose own name contains the mark is still recovered whole.
    // For ".a.dll.quellix-staged-12-7" the mark is at 6, the numbers are "12-7" and the result is
    // the 5 characters from 1, "a.dll". A mark before 2 would leave no target name.
    const std::size_t at = name.rfind(mark);
    if (name.size() < 2 || name[0] != '.' || at == std::string_view::npos || at < 2)
        return {};
    const std::string_view numbers = name.substr(at + mark.size());
    const std::size_t dash = numbers.find('-');
    const auto digits = [](std::string_view text) {
        return !text.empty() && text.size() <= 20 &&
               text.find_first_not_of("0123456789") == std::string_view::npos;
    };
    // The split is at the first dash, so a further dash lands in the second part and fails the
    // digit test.
    if (dash == std::string_view::npos || !digits(numbers.substr(0, dash)) ||
        !digits(numbers.substr(dash + 1)))
        return {};
    return std::string(name.substr(1, at - 1));
}

Platform& current() {
    // Built on the first call, not at program start, and shared by every caller after that.
    static Backend backend;
    return backend;
}

std::vector<MessengerSystem> messengerSystems(const std::optional<std::filesystem::path>& onlyPrefix,
                                              const std::function<void(std::string_view)>& skipped) {
#if defined(_WIN32)
    (void)onlyPrefix;
    (void)skipped;
    // This program's own back end, not owned: it lives as long as the program.
    return {{{}, "windows", std::shared_ptr<Platform>(&current(), [](Platform*) {})}};
#else
    namespace fs = std::filesystem;
    const std::optional<fs::path>& chosen = onlyPrefix;
    // The search runs even for a chosen prefix, but then only to learn what made it.
    const std::vector<wine::FoundPrefix> found =
        wine::findWinePrefixes(wine::SearchRoots::fromEnvironment(), [&](std::string_view line) {
            if (!chosen && skipped) // a prefix chosen by name: the others' troubles are not worth a line
                skipped(line);
        });
    std::vector<MessengerSystem> systems;
    const auto add = [&systems](const fs::path& prefix, std::string madeBy) {
        systems.push_back({prefix, std::move(madeBy), std::make_shared<wine::WinePlatform>(prefix)});
    };
    if (chosen) {
        // What made a prefix chosen by name is known when the search found it too.
        std::string madeBy = "wine";
        // With an error code, a path that cannot be examined compares as different and does not
        // throw. Equivalence goes by the folder itself, so a link to a found prefix matches too.
        std::error_code error;
        for (const wine::FoundPrefix& prefix : found)
            if (fs::equivalent(prefix.path, *chosen, error)) {
                madeBy = prefix.madeBy;
                break;
            }
        add(fs::absolute(*chosen, error), std::move(madeBy));
        return systems;
    }
    for (const wine::FoundPrefix& prefix : found)
        add(prefix.path, prefix.madeBy);
    return systems;
#endif
}

std::optional<int> startProcess([[maybe_unused]] ElevatedJudge& judge) {
#if defined(_WIN32)
    // Comes before the elevated step, so that the libraries the step loads are already restricted.
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
    return win32::serveElevatedStep(judge);
#else
    return std::nullopt;
#endif
}

std::string missingDisplay([[maybe_unused]] bool waylandSupported) {
#if defined(_WIN32)
    return {};
#else
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    if (set("QT_QPA_PLATFORM") || set("DISPLAY") || (set("WAYLAND_DISPLAY") && waylandSupported))
        return {};
    const std::string commandLine = "; the command line works without one (quellix status).";
    if (set("WAYLAND_DISPLAY"))
        return "No display: DISPLAY is not set, and Qt's Wayland support is not installed "
               "(sudo apt install qt6-wayland)" +
               commandLine;
    return "No display: neither DISPLAY nor WAYLAND_DISPLAY is set" + commandLine;
#endif
}

} // namespace platform
