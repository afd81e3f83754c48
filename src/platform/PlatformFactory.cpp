#include "platform/Platform.h"

#if defined(_WIN32)
#include "platform/win32/ElevatedStep.h"
#include "platform/win32/Win32Platform.h"

#include <windows.h>
using Backend = platform::win32::Win32Platform;
#else
#include "platform/wine/WinePlatform.h"
using Backend = platform::wine::WinePlatform;
#endif

namespace platform {

Platform& current() {
    static Backend backend;
    return backend;
}

std::optional<int> startProcess() {
#if defined(_WIN32)
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
    return win32::serveElevatedStep();
#else
    return std::nullopt;
#endif
}

} // namespace platform
