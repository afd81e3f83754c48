#include "cli/Arguments.h"

#include "update/UpdateText.h"

#include <algorithm>
#include <cstdlib>

#ifdef _WIN32
#include "platform/win32/Win32Platform.h"

#include <windows.h>

#include <cstdio>
#include <shellapi.h>
#endif

namespace cli {

std::vector<std::string> ProgramArguments(int argc, char** argv) {
#ifdef _WIN32
    (void)argc;
    (void)argv;
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; wide && i < count; ++i)
        arguments.push_back(platform::win32::narrow(wide[i]));
    LocalFree(wide);
    return arguments;
#else
    return std::vector<std::string>(argv + std::min(argc, 1), argv + argc);
#endif
}

bool IsCommandLine(const std::vector<std::string>& arguments) {
    if (arguments.empty())
        return false;
    const std::string& first = arguments.front();
    return first.empty() || first[0] != '-' || first.starts_with("--") || first == "-h";
}

Settings DefaultSettings(const char* programPath) {
    Settings settings{"https://" QUELLIX_SITE_HOST "/VantrelUpdate.txt",
                      SectionNameFor(programPath ? programPath : "Quellix", "")};
#ifdef QUELLIX_TEST_HOOKS
    if (const char* url = std::getenv("QUELLIX_UPDATE_FILE_URL"))
        settings.updateFileUrl = url;
#endif
    return settings;
}

void UseParentConsole() {
#ifdef _WIN32
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        (void)std::freopen("CONOUT$", "w", stdout);
        (void)std::freopen("CONOUT$", "w", stderr);
    }
#endif
}

} // namespace cli
