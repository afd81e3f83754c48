/*
 * Tells from the first argument whether a command line is meant, and builds the settings that such
 * a run uses.
 */
#include "cli/Arguments.h"
#include "settings/BuildSettings.h"

#include <algorithm>
#include <cstdlib>

namespace cli {

bool isCommandLine(const std::vector<std::string>& arguments) {
    if (arguments.empty())
        return false;
    const std::string& first = arguments.front();
    // "status", "--json", "-h" and an empty first argument all count; "-platform" does not.
    return first.empty() || first[0] != '-' || first.starts_with("--") || first == "-h";
}

Settings defaultSettings() {
    Settings settings{build::updateFileUrl(), "Quellix"}; // empty without the update check
#ifdef QUELLIX_TEST_HOOKS
    if (const char* url = std::getenv("QUELLIX_UPDATE_FILE_URL"))
        settings.updateFileUrl = url;
#endif
    return settings;
}

} // namespace cli
