// Windows resolves this program's own imports from System32 only. Several are not Known DLLs (VERSION,
// WINMM, UxTheme, dwmapi, ...), which Windows would otherwise look for first in the program's folder:
// a Downloads folder, where any web page can leave a "version.dll".
#include <windows.h>

namespace {

// The image's load configuration, as far as the dependent-load flags (Windows 10 1607 and later).
struct LoadConfiguration {
    DWORD size;
    DWORD timeDateStamp;
    WORD majorVersion;
    WORD minorVersion;
    DWORD globalFlagsClear;
    DWORD globalFlagsSet;
    DWORD criticalSectionDefaultTimeout;
    ULONGLONG deCommitFreeBlockThreshold;
    ULONGLONG deCommitTotalFreeThreshold;
    ULONGLONG lockPrefixTable;
    ULONGLONG maximumAllocationSize;
    ULONGLONG virtualMemoryThreshold;
    ULONGLONG processAffinityMask;
    DWORD processHeapFlags;
    WORD csdVersion;
    WORD dependentLoadFlags;
    ULONGLONG editList;
    ULONGLONG securityCookie;
    ULONGLONG structuredExceptionHandlerTable;
    ULONGLONG structuredExceptionHandlerCount;
};
static_assert(sizeof(LoadConfiguration) == 112);

} // namespace

// The linker points the image's load-configuration entry at the object of this name.
// Written into the image as it stands: Windows reads it before any of the program's code runs.
extern "C" __attribute__((used)) constinit const LoadConfiguration _load_config_used = {
    .size = sizeof(LoadConfiguration),
    .dependentLoadFlags = LOAD_LIBRARY_SEARCH_SYSTEM32,
};
