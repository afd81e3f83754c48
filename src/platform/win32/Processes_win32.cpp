#include "platform/win32/Win32Platform.h"

#include <windows.h>

#include <tlhelp32.h>

#include <string_view>

namespace platform::win32 {

// A snapshot lists the processes of every session, and gives their names even where opening them
// would be refused.
bool processWithImageNameRuns(std::wstring_view imageName) {
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return false;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    bool found = false;
    for (bool more = Process32FirstW(snapshot, &entry); more && !found;
         more = Process32NextW(snapshot, &entry)) {
        std::wstring_view name = entry.szExeFile;
        name = name.substr(name.find_last_of(L"\\/") + 1); // the name alone, should a path come
        found = CompareStringOrdinal(name.data(), int(name.size()), imageName.data(), int(imageName.size()),
                                     TRUE) == CSTR_EQUAL;
    }
    CloseHandle(snapshot);
    return found;
}

} // namespace platform::win32
