// One running copy: a named mutex says who runs; a later copy brings the earlier one's window forward.
#include "platform/win32/Win32Platform.h"

#include <windows.h>

namespace platform::win32 {
namespace {

class MutexClaim final : public InstanceClaim {
public:
    explicit MutexClaim(HANDLE mutex) : m_mutex(mutex) {}
    ~MutexClaim() override { CloseHandle(m_mutex); }
    int notificationHandle() const override { return -1; }
    bool takeNotification() override { return false; }

private:
    HANDLE m_mutex;
};

struct Search {
    std::wstring title;
    HWND found = nullptr;
};

// The earlier copy's top-level window with the title; never one of this process, whose splash has it too.
BOOL CALLBACK findOtherCopy(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<Search*>(parameter);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    if (process != GetCurrentProcessId() && search->title == title && IsWindowVisible(window)) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

std::unique_ptr<InstanceClaim> Win32Platform::claimSingleInstance(std::string_view name) {
    const std::wstring title = widen(name);
    HANDLE mutex = CreateMutexW(nullptr, FALSE, title.c_str());
    if (mutex && GetLastError() != ERROR_ALREADY_EXISTS)
        return std::make_unique<MutexClaim>(mutex);
    if (mutex)
        CloseHandle(mutex);
    Search search{title};
    EnumWindows(findOtherCopy, reinterpret_cast<LPARAM>(&search));
    if (search.found) {
        if (IsIconic(search.found))
            ShowWindow(search.found, SW_RESTORE);
        SetForegroundWindow(search.found);
    }
    return nullptr;
}

} // namespace platform::win32
