#include "platform/ProcessEnvironment.h"

#include "platform/win32/Win32Platform.h"

#include <windows.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <io.h>
#include <iostream>
#include <shellapi.h>

namespace platform {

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

std::vector<std::string> programArguments(int, char**) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; wide && i < count; ++i)
        arguments.push_back(win32::narrow(wide[i]));
    LocalFree(wide);
    return arguments;
}

void useUtf8Console() {
    if (isConsole(STD_OUTPUT_HANDLE) || isConsole(STD_ERROR_HANDLE))
        useUtf8ConsoleOutput();
}

void useParentConsole() {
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
        useUtf8Console();
}

std::string environmentText(const char* name) {
    const std::wstring wideName(name, name + std::strlen(name));
    std::wstring value(32767, L'\0'); // the longest value Windows allows
    const DWORD length = GetEnvironmentVariableW(wideName.c_str(), value.data(), DWORD(value.size()));
    if (length == 0 || length >= value.size())
        return "";
    value.resize(length);
    return win32::narrow(value);
}

std::tm localTime(std::time_t seconds) {
    std::tm local{};
    localtime_s(&local, &seconds);
    return local;
}

std::FILE* createNewFile(const std::filesystem::path& path) {
    // The C library here knows no "x" mode.
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return nullptr;
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_WRONLY | _O_BINARY);
    if (descriptor < 0) {
        CloseHandle(file);
        return nullptr;
    }
    std::FILE* stream = _fdopen(descriptor, "wb");
    if (!stream)
        _close(descriptor);
    return stream;
}

} // namespace platform
