#include "cli/Arguments.h"
#include "settings/BuildSettings.h"

#include <algorithm>
#include <cstdlib>

#ifdef _WIN32
#include "platform/win32/Win32Platform.h"

#include <windows.h>

#include <atomic>
#include <cstdio>
#include <iostream>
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
    Settings settings{build::updateFileUrl(), "Quellix"}; // empty without the update check
#ifdef QUELLIX_TEST_HOOKS
    if (const char* url = std::getenv("QUELLIX_UPDATE_FILE_URL"))
        settings.updateFileUrl = url;
#endif
    return settings;
}

#ifdef _WIN32
namespace {

std::atomic<UINT> g_consoleCodePage{0}; // the console's own, while ours is in force

void restoreConsoleCodePage() {
    // What is still buffered was written for UTF-8.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    if (const UINT previous = g_consoleCodePage.exchange(0))
        SetConsoleOutputCP(previous);
}

// Ctrl+C or a closed window ends the program without its exit handlers; the console, shared with
// the shell, gets its code page back all the same.
BOOL WINAPI restoreOnConsoleEnd(DWORD) {
    if (const UINT previous = g_consoleCodePage.exchange(0))
        SetConsoleOutputCP(previous);
    return FALSE; // the default handler ends the program
}

void useUtf8ConsoleOutput() {
    const UINT previous = GetConsoleOutputCP();
    if (previous == 0 || previous == CP_UTF8 || g_consoleCodePage != 0 || !SetConsoleOutputCP(CP_UTF8))
        return;
    g_consoleCodePage = previous;
    std::atexit(restoreConsoleCodePage);
    SetConsoleCtrlHandler(restoreOnConsoleEnd, TRUE);
}

bool isConsole(DWORD stream) {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(stream), &mode);
}

} // namespace
#endif

void UseUtf8Console() {
#ifdef _WIN32
    if (isConsole(STD_OUTPUT_HANDLE) || isConsole(STD_ERROR_HANDLE))
        useUtf8ConsoleOutput();
#endif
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
    const bool attached = AttachConsole(ATTACH_PARENT_PROCESS);
    if (attached) {
        if (outUnset)
            (void)std::freopen("CONOUT$", "w", stdout);
        if (errUnset)
            (void)std::freopen("CONOUT$", "w", stderr);
    }
    // Streams opened on the console here write to it; handles the program was given may be files, or a
    // console it has already (Wine gives a window program its parent's).
    if (attached && (outUnset || errUnset))
        useUtf8ConsoleOutput();
    else
        UseUtf8Console();
#endif
}

} // namespace cli
