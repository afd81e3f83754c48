#include "cli/Arguments.h"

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

Settings DefaultSettings() {
    Settings settings{"https://" QUELLIX_SITE_HOST "/VantrelUpdate.txt", "Quellix"};
#ifdef QUELLIX_TEST_HOOKS
    if (const char* url = std::getenv("QUELLIX_UPDATE_FILE_URL"))
        settings.updateFileUrl = url;
#endif
    return settings;
}

void UseParentConsole() {
#ifdef _WIN32
    // Asked before attaching: a window program has no standard handles unless they were redirected.
    const auto unset = [](DWORD stream) {
        const HANDLE handle = GetStdHandle(stream);
        return handle == nullptr || handle == INVALID_HANDLE_VALUE ||
               GetFileType(handle) == FILE_TYPE_UNKNOWN;
    };
    const bool outUnset = unset(STD_OUTPUT_HANDLE), errUnset = unset(STD_ERROR_HANDLE);
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        if (outUnset)
            (void)std::freopen("CONOUT$", "w", stdout);
        if (errUnset)
            (void)std::freopen("CONOUT$", "w", stderr);
    }
#endif
}

} // namespace cli
