// One running copy: a named mutex says who runs; a later copy brings the earlier one's window forward.
#include "platform/win32/Win32Platform.h"

#include <windows.h>

#include <sddl.h>

#include <vector>

namespace platform::win32 {
namespace {

// In the mutex's name, so that no other program's object of the same title is taken for a copy of this.
constexpr wchar_t kProgramId[] = L"{6F1D2C84-3B9E-4A57-9D0E-8C21F5A7B493}";

class MutexClaim final : public InstanceClaim {
public:
    // Without a mutex this copy runs unclaimed.
    explicit MutexClaim(HANDLE mutex) : m_mutex(mutex) {}
    ~MutexClaim() override {
        if (m_mutex)
            CloseHandle(m_mutex);
    }
    int notificationHandle() const override { return -1; }
    bool takeNotification() override { return false; }

private:
    HANDLE m_mutex;
};

// The mutex, made open to the user whatever the rights of the copy that makes it: the default of an
// elevated copy would turn a later plain one away with "access denied" instead of "it exists".
HANDLE createMutex(const std::wstring& name, const std::wstring& sid) {
    const std::wstring access = L"D:(A;;GA;;;" + sid + L")(A;;GA;;;SY)";
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(access.c_str(), SDDL_REVISION_1, &descriptor,
                                                              nullptr))
        return nullptr;
    SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor, FALSE};
    const HANDLE mutex = CreateMutexExW(&attributes, name.c_str(), 0, SYNCHRONIZE);
    const DWORD error = GetLastError();
    LocalFree(descriptor);
    SetLastError(error);
    return mutex;
}

std::wstring ownImagePath() {
    std::wstring path(MAX_PATH, L'\0');
    while (path.size() <= 32768) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length == 0)
            return {};
        if (length < path.size())
            return path.substr(0, length);
        path.resize(path.size() * 2);
    }
    return {};
}

std::wstring imagePathOf(DWORD process) {
    const HANDLE handle = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process);
    if (!handle)
        return {};
    std::wstring path(32768, L'\0');
    DWORD length = DWORD(path.size());
    if (!QueryFullProcessImageNameW(handle, 0, path.data(), &length))
        length = 0;
    CloseHandle(handle);
    return path.substr(0, length);
}

struct Search {
    std::wstring title;
    std::wstring image; // ours
    HWND found = nullptr;
};

// The earlier copy's top-level window with the title: of another process (this one's splash has the
// title too) that runs this same program, not whatever else is called so.
BOOL CALLBACK findOtherCopy(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<Search*>(parameter);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    if (process == GetCurrentProcessId() || search->title != title || !IsWindowVisible(window))
        return TRUE;
    const std::wstring image = imagePathOf(process);
    if (image.empty() || CompareStringOrdinal(image.c_str(), int(image.size()), search->image.c_str(),
                                              int(search->image.size()), TRUE) != CSTR_EQUAL)
        return TRUE;
    search->found = window;
    return FALSE;
}

std::wstring mutexName(std::string_view name, const std::wstring& sid) {
    return sid.empty() ? std::wstring() : L"Local\\" + widen(name) + L"-" + kProgramId + L"-" + sid;
}

} // namespace

std::wstring instanceMutexName(std::string_view name) {
    return mutexName(name, currentUserSid());
}

std::unique_ptr<InstanceClaim> Win32Platform::claimSingleInstance(std::string_view name) {
    const std::wstring sid = currentUserSid();
    const HANDLE mutex = sid.empty() ? nullptr : createMutex(mutexName(name, sid), sid);
    // Only a mutex that is there says another copy runs; one that cannot be had claims nothing, and
    // this copy runs.
    if (!mutex || GetLastError() != ERROR_ALREADY_EXISTS)
        return std::make_unique<MutexClaim>(mutex);
    CloseHandle(mutex);
    Search search{widen(name), ownImagePath()};
    if (!search.image.empty())
        EnumWindows(findOtherCopy, reinterpret_cast<LPARAM>(&search));
    if (search.found) {
        if (IsIconic(search.found))
            ShowWindow(search.found, SW_RESTORE);
        SetForegroundWindow(search.found);
    }
    return nullptr;
}

std::wstring currentUserSid() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return {};
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<BYTE> user(size);
    wchar_t* text = nullptr;
    std::wstring sid;
    if (size && GetTokenInformation(token, TokenUser, user.data(), size, &size) &&
        ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid, &text)) {
        sid = text;
        LocalFree(text);
    }
    CloseHandle(token);
    return sid;
}

} // namespace platform::win32
