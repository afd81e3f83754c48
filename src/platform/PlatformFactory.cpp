#include "platform/Platform.h"

#if defined(_WIN32)
#include "platform/win32/Win32Platform.h"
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

} // namespace platform
