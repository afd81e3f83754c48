/*
 * Reads, writes, renames and deletes the files of one folder through open handles instead of full
 * paths. The HeldFolder constructor opens the folder, checks it and the folders above it, and only
 * then fills m_folder, which the file operations use as the root for openRelative and the rename.
 * File paths pass through nameOf, which reduces them to a bare name or throws. New content takes
 * one route: writeTemporary creates a flushed file under a temporary name and moveInto renames it
 * into place. write does both in one call, while stage and commit split them, so stage must come
 * first.
 */
#include "platform/win32/HeldFolder_win32.h"

#include "platform/win32/Win32Platform.h"

#include <windows.h>

#include <aclapi.h>
#include <sddl.h>
#include <winternl.h>

#include <atomic>
#include <cstring>

namespace platform::win32 {
namespace {

constexpr ULONG kDontReparse = 0x1000;          // OBJ_DONT_REPARSE: Windows 10 1803 on
constexpr ULONG kOpenReparsePoint = 0x00200000; // FILE_OPEN_REPARSE_POINT
constexpr NTSTATUS kInvalidParameter = NTSTATUS(0xC000000DL);
constexpr auto kRenameInformation = FILE_INFORMATION_CLASS(10);
constexpr auto kDispositionInformation = FILE_INFORMATION_CLASS(13);

// What lets someone change a folder or its content: add a file, delete one, delete the folder, change
// its security or owner. Adding a subfolder is not among them: a drive's root lets users do that.
constexpr DWORD kChanging =
    FILE_ADD_FILE | FILE_DELETE_CHILD | DELETE | WRITE_DAC | WRITE_OWNER | GENERIC_WRITE | GENERIC_ALL;

// Owns one handle and closes it when it goes out of scope, which also covers the throwing paths.
// CreateFileW reports failure as INVALID_HANDLE_VALUE, which is turned into null here, so callers
// test for null alone.
struct Owned {
    HANDLE handle = nullptr;
    Owned() = default;
    explicit Owned(HANDLE made) : handle(made == INVALID_HANDLE_VALUE ? nullptr : made) {}
    ~Owned() { reset(); }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    void reset(HANDLE made = nullptr) {
        if (handle)
            CloseHandle(handle);
        handle = made == INVALID_HANDLE_VALUE ? nullptr : made;
    }
    // Hands the handle to the caller, who must close it from then on; the destructor then finds
    // null and does nothing.
    HANDLE release() {
        const HANDLE kept = handle;
        handle = nullptr;
        return kept;
    }
};

// Accounts are compared by SID, so their localized names do not matter. If the SID cannot be
// turned into text the answer is false, which makes the caller treat the account as one of the
// others.
bool isTrusted(PSID sid) {
    if (IsWellKnownSid(sid, WinLocalSystemSid) || IsWellKnownSid(sid, WinBuiltinAdministratorsSid))
        return true;
    LPWSTR text = nullptr;
    const bool trustedInstaller =
        ConvertSidToStringSidW(sid, &text) &&
        std::wstring_view(text) == L"S-1-5-80-956008885-3418522649-1831038044-1853292631-2271478464";
    // ConvertSidToStringSidW allocates the text for the caller to free; after a failure it is
    // still null, which LocalFree accepts.
    LocalFree(text);
    return trustedInstaller;
}

#ifdef QUELLIX_TEST_HOOKS
// Wine keeps no security on files: tests name the folder that stands for a protected one, whose own
// security then counts as an administrator's.
bool protectedInTest(const std::wstring& folder) {
    const wchar_t* named = _wgetenv(L"QUELLIX_PROTECTED_FOLDER");
    if (!named || !*named)
        return false;
    const std::wstring_view prefix(named);
    // The character after the prefix must be a separator, so that a sibling does not match: with
    // "C:\Apps" named, "C:\Apps\Sub" matches, but "C:\Apps2" has '2' at index 7 and does not.
    return equalNoCase(folder, prefix) || (folder.size() > prefix.size() && folder[prefix.size()] == L'\\' &&
                                           startsWithNoCase(folder, prefix));
}
#else
// Without the test hooks no folder is exempt and the environment is not consulted.
bool protectedInTest(const std::wstring&) {
    return false;
}
#endif

// Why the folder at `path` may not be changed with administrator rights; empty when it may.
std::string folderRefusal(std::string_view file, const std::wstring& path, HANDLE held) {
    const std::string named = "Cannot create file \"" + std::string(file) + "\". ";
    Owned opened;
    HANDLE folder = held;
    // The held folder is examined through its own handle, so the answer concerns the very object
    // used later. Folders above it come with a null handle and are opened only for this check.
    if (!folder) {
        // CreateFileW opens a directory only with FILE_FLAG_BACKUP_SEMANTICS.
        // FILE_FLAG_OPEN_REPARSE_POINT opens a junction itself, not its target, so the attribute
        // test below can see it.
        opened.reset(CreateFileW(path.c_str(), READ_CONTROL | FILE_READ_ATTRIBUTES,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                 FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
        folder = opened.handle;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    if (!folder || !GetFileInformationByHandle(folder, &information))
        return named + "Its folder \"" + narrow(path) + "\" cannot be opened. " +
               lastErrorText(GetLastError());
    if (!(information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ||
        (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return named + "The folder \"" + narrow(path) + "\" is a link, so it was not changed.";
    // Asked only after the link test, so even a folder named by a test must be a real directory.
    if (protectedInTest(path))
        return {};
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetSecurityInfo(folder, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION,
                        nullptr, nullptr, nullptr, nullptr, &descriptor) != ERROR_SUCCESS)
        return named + "The security of the folder \"" + narrow(path) + "\" cannot be read.";
    // The result is taken before the descriptor is freed, since the owner and the DACL lie inside
    // it.
    const bool others = othersMayChange(descriptor);
    LocalFree(descriptor);
    if (others)
        return named + "Users other than administrators may change the folder \"" + narrow(path) +
               "\", so Quellix does not use administrator rights there; such a folder needs none.";
    return {};
}

// Opens or creates `name` relative to the folder handle `root`, so the folder's path is not looked
// up again. On success the caller owns `opened`. A link in the file's place is opened as itself,
// not followed, and a directory of that name fails. `security` matters only when a file is
// created; null means inherited security.
NTSTATUS openRelative(HANDLE root, std::wstring_view name, ACCESS_MASK access, ULONG disposition,
                      ULONG options, HANDLE& opened, PSECURITY_DESCRIPTOR security = nullptr) {
    // The lengths count bytes, not characters, and no terminator is needed, so a plain view will
    // do. Its characters must outlive the call.
    UNICODE_STRING text{USHORT(name.size() * sizeof(wchar_t)), USHORT(name.size() * sizeof(wchar_t)),
                        const_cast<PWSTR>(name.data())};
    // Shared by the whole process: once the flag is found unsupported, later opens leave it out.
    // It is never set back to true, so the loop runs at most twice.
    static std::atomic<bool> dontReparse{true};
    for (;;) {
        OBJECT_ATTRIBUTES attributes;
        InitializeObjectAttributes(&attributes, &text,
                                   OBJ_CASE_INSENSITIVE | (dontReparse ? kDontReparse : 0), root, security);
        IO_STATUS_BLOCK status{};
        opened = nullptr;
        // SYNCHRONIZE must be asked for along with FILE_SYNCHRONOUS_IO_NONALERT, which makes reads
        // and writes on the handle wait until done. Sharing only reads keeps others from writing,
        // renaming or deleting the file while it is open.
        const NTSTATUS result = NtCreateFile(
            &opened, access | SYNCHRONIZE, &attributes, &status, nullptr, FILE_ATTRIBUTE_NORMAL,
            FILE_SHARE_READ, disposition,
            options | kOpenReparsePoint | FILE_NON_DIRECTORY_FILE | FILE_SYNCHRONOUS_IO_NONALERT, nullptr, 0);
        // Systems before Windows 10 1803 know no OBJ_DONT_REPARSE: the held folder and the final paths
        // still guard them.
        if (result == kInvalidParameter && dontReparse) {
            dontReparse = false;
            continue;
        }
        return result;
    }
}

DWORD errorOf(NTSTATUS status) {
    using RtlNtStatusToDosError = ULONG(WINAPI*)(NTSTATUS);
    // Looked up in ntdll once, on first use. Without the function each status becomes
    // ERROR_ACCESS_DENIED.
    static const auto convert = reinterpret_cast<RtlNtStatusToDosError>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll"), "RtlNtStatusToDosError")));
    return convert ? convert(status) : ERROR_ACCESS_DENIED;
}

// Marks the open file for deletion; it disappears once its handles are closed, so callers must
// still close theirs. The handle needs DELETE access. Working by handle removes the file itself,
// wherever its name now leads.
bool removeByHandle(HANDLE file) {
    FILE_DISPOSITION_INFORMATION disposition{TRUE};
    IO_STATUS_BLOCK status{};
    return NT_SUCCESS(
        NtSetInformationFile(file, &status, &disposition, sizeof disposition, kDispositionInformation));
}

} // namespace

std::wstring finalPathOf(void* handle) {
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = GetFinalPathNameByHandleW(handle, path.data(), DWORD(path.size()), FILE_NAME_NORMALIZED);
    // When the buffer is too small the call returns the size it needs, and a second call fetches
    // the path. A failure returns 0, which leaves an empty path that matches no expected one.
    if (length >= path.size()) {
        path.resize(length + 1);
        length = GetFinalPathNameByHandleW(handle, path.data(), DWORD(path.size()), FILE_NAME_NORMALIZED);
    }
    path.resize(length < path.size() ? length : 0);
    // The prefix is 8 characters long, and cutting at 7 keeps its last backslash:
    // "\\?\UNC\server\share" gives "\server\share", and the one put before it makes
    // "\\server\share".
    if (path.rfind(L"\\\\?\\UNC\\", 0) == 0)
        return L"\\" + path.substr(7);
    if (path.rfind(L"\\\\?\\", 0) == 0)
        return path.substr(4);
    return path;
}

bool othersMayChange(void* securityDescriptor) {
    BOOL ownerDefaulted = FALSE, present = FALSE, defaulted = FALSE;
    PSID owner = nullptr;
    PACL dacl = nullptr;
    // A descriptor that cannot be read counts as changeable by others, so doubt leads to a
    // refusal.
    if (!GetSecurityDescriptorOwner(securityDescriptor, &owner, &ownerDefaulted) ||
        !GetSecurityDescriptorDacl(securityDescriptor, &present, &dacl, &defaulted))
        return true;
    // The owner may always change the security; no DACL lets everyone do everything.
    if (!owner || !isTrusted(owner) || !present || !dacl)
        return true;
    // One allow entry with a changing right for another account is enough: Users with
    // FILE_ADD_FILE gives true, Users with only read and execute does not. Deny entries are
    // skipped, not set off against allows. A DACL that is present but has no entries grants
    // nothing and gives false, unlike a missing one.
    for (DWORD index = 0; index < dacl->AceCount; ++index) {
        ACE_HEADER* header = nullptr;
        if (!GetAce(dacl, index, reinterpret_cast<void**>(&header)))
            return true;
        // An inherit-only entry applies to what is created inside the folder, not to the folder
        // itself.
        if (header->AceType != ACCESS_ALLOWED_ACE_TYPE || (header->AceFlags & INHERIT_ONLY_ACE))
            continue;
        const auto* ace = reinterpret_cast<ACCESS_ALLOWED_ACE*>(header);
        // The SID is stored inside the entry, beginning at SidStart, so the address of that field
        // is the SID.
        if ((ace->Mask & kChanging) && !isTrusted(const_cast<DWORD*>(&ace->SidStart)))
            return true;
    }
    return false;
}

HeldFolder::HeldFolder(std::string_view file, std::wstring_view top) : m_folder(nullptr) {
    const std::wstring target = widen(file);
    const std::size_t separator = target.find_last_of(L'\\');
    m_path = target.substr(0, separator == std::wstring::npos ? 0 : separator);
    // For "C:\a.txt" the cut leaves "C:", which Windows reads as the current directory of that
    // drive, not its root.
    if (m_path.size() == 2) // "C:": the drive's root
        m_path += L'\\';
    // READ_CONTROL lets folderRefusal read the security through this handle, and FILE_ADD_FILE
    // makes a folder that takes no new files fail here already.
    Owned folder(CreateFileW(m_path.c_str(),
                             FILE_LIST_DIRECTORY | FILE_ADD_FILE | FILE_TRAVERSE | FILE_READ_ATTRIBUTES |
                                 READ_CONTROL | SYNCHRONIZE,
                             FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                             FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!folder.handle)
        cannotCreate(file, GetLastError());
    std::wstring expected = m_path;
    // The final path is absolute and uses long names, so a relative path or one with short 8.3
    // names is refused as well; callers must pass the full long spelling. The second comparison
    // allows for a root reported without its trailing backslash.
    if (std::wstring held = finalPathOf(folder.handle);
        !equalNoCase(held, expected) && !equalNoCase(held + L"\\", expected))
        throw FileCreateError("Cannot create file \"" + std::string(file) +
                              "\". Its folder is reached through a link, so it was not changed.");
    if (std::string refusal = folderRefusal(file, m_path, folder.handle); !refusal.empty())
        throw FileCreateError(refusal);
    // The folders above, up to the messenger's (or the drive's root), may not be changed by others either.
    for (std::wstring above = m_path; above.size() > top.size();) {
        const std::size_t up = above.find_last_of(L'\\');
        if (up == std::wstring::npos || up < 2)
            break;
        above.resize(up == 2 ? 3 : up); // "C:\" keeps its separator
        if (above.size() < top.size())
            break;
        if (std::string refusal = folderRefusal(file, above, nullptr); !refusal.empty())
            throw FileCreateError(refusal);
    }
    // Ownership passes to the object last: a destructor does not run when its constructor throws,
    // so until here Owned had to close the handle.
    m_folder = folder.release();
}

HeldFolder::~HeldFolder() {
    CloseHandle(m_folder);
}

// Compares text only and does not touch the disk. It cuts the path as the constructor does,
// including the backslash added for a drive's root, and must stay in step with it.
bool HeldFolder::holds(std::string_view file) const {
    const std::wstring target = widen(file);
    const std::size_t separator = target.find_last_of(L'\\');
    const std::wstring folder = target.substr(0, separator == std::wstring::npos ? 0 : separator);
    return separator != std::wstring::npos &&
           equalNoCase(folder.size() == 2 ? folder + L"\\" : folder, m_path);
}

// The gate between callers' paths and openRelative: the result holds no backslash, so it cannot
// name something in a subfolder.
std::wstring HeldFolder::nameOf(std::string_view file) const {
    if (!holds(file))
        throw FileCreateError("Cannot create file \"" + std::string(file) +
                              "\". It is not in the held folder.");
    const std::wstring target = widen(file);
    return target.substr(target.find_last_of(L'\\') + 1);
}

// A failed open of whatever cause gives false, not only a missing file; a directory of that name
// does too. A path outside the held folder throws.
bool HeldFolder::exists(std::string_view file) {
    HANDLE opened = nullptr;
    const NTSTATUS status = openRelative(m_folder, nameOf(file), FILE_READ_ATTRIBUTES, FILE_OPEN, 0, opened);
    Owned held(NT_SUCCESS(status) ? opened : nullptr);
    return held.handle != nullptr;
}

std::vector<std::uint8_t> HeldFolder::read(std::string_view file) {
    HANDLE opened = nullptr;
    const NTSTATUS status = openRelative(m_folder, nameOf(file), GENERIC_READ, FILE_OPEN, 0, opened);
    Owned held(NT_SUCCESS(status) ? opened : nullptr);
    LARGE_INTEGER size{};
    // Exactly 2 GiB is still accepted; one byte more is refused before memory is set aside for it.
    if (!held.handle || !GetFileSizeEx(held.handle, &size) || size.QuadPart > (1ll << 31))
        throw FileError("Cannot read file \"" + std::string(file) + "\".");
    std::vector<std::uint8_t> bytes(std::size_t(size.QuadPart));
    // ReadFile takes a 32-bit count and may return less than asked, so the loop reads at most 1
    // GiB at a time and advances by what came. Zero bytes before the expected size is an error, so
    // a shortened result is never returned. An empty file skips the loop.
    for (std::size_t done = 0; done < bytes.size();) {
        DWORD got = 0;
        if (!ReadFile(held.handle, bytes.data() + done,
                      DWORD(std::min<std::size_t>(bytes.size() - done, 1u << 30)), &got, nullptr) ||
            got == 0)
            throw FileError("Cannot read file \"" + std::string(file) + "\".");
        done += got;
    }
    return bytes;
}

// Returns the temporary still open, with the DELETE access that renaming or removing it needs; the
// caller must close it. `name` receives its bare name.
void* HeldFolder::writeTemporary(std::string_view file, std::span<const std::uint8_t> bytes,
                                 std::wstring_view kind, std::wstring& name) {
    static std::atomic<unsigned> counter{0};
    const std::wstring target = nameOf(file);
    // At a drive's root a new file would inherit "Authenticated Users: Modify": the HTML file gets a
    // security of its own instead, which lets users only read it.
    struct Security {
        PSECURITY_DESCRIPTOR descriptor = nullptr;
        ~Security() { LocalFree(descriptor); }
    } security;
    // Only a root such as "C:\" has three characters. Elsewhere the descriptor stays null and the
    // file inherits from its folder. The later rename keeps whatever security the file was created
    // with.
    if (m_path.size() == 3 &&
        !ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:P(A;;FA;;;SY)(A;;FA;;;BA)(A;;FR;;;BU)",
                                                              SDDL_REVISION_1, &security.descriptor, nullptr))
        cannotCreate(file, GetLastError());
    HANDLE opened = nullptr;
    NTSTATUS status = 0;
    for (int attempt = 0;; ++attempt) {
        // For "index.html", kind "staged-", process 1234 and counter 7 this gives
        // ".index.html.quellix-staged-1234-7". The process number separates processes, and the
        // atomic counter separates calls and threads within one.
        name = L"." + target + L".quellix-" + std::wstring(kind) + std::to_wstring(GetCurrentProcessId()) +
               L"-" + std::to_wstring(counter++);
        // FILE_CREATE fails if the name exists, so the content never goes into a file that was
        // already there.
        status =
            openRelative(m_folder, name, GENERIC_WRITE | DELETE, FILE_CREATE, 0, opened, security.descriptor);
        if (NT_SUCCESS(status) || errorOf(status) != ERROR_FILE_EXISTS || attempt == 99)
            break;
    }
    if (!NT_SUCCESS(status))
        cannotCreate(file, errorOf(status));
    Owned out(opened);
    // Made relative to the held folder, so there; unless the system went by the folder's name after all.
    if (!equalNoCase(finalPathOf(out.handle), (m_path.back() == L'\\' ? m_path : m_path + L"\\") + name)) {
        removeByHandle(out.handle);
        throw FileCreateError("Cannot create file \"" + std::string(file) +
                              "\". Its folder was replaced by a link, so it was not changed.");
    }
    bool written = true;
    for (std::size_t done = 0; written && done < bytes.size();) {
        DWORD put = 0;
        // A successful write of zero bytes counts as a failure; otherwise the loop would never
        // end.
        written = WriteFile(out.handle, bytes.data() + done,
                            DWORD(std::min<std::size_t>(bytes.size() - done, 1u << 30)), &put, nullptr) &&
                  put > 0;
        done += put;
    }
    // Flushed before the rename, so the final name does not come to stand for content that has not
    // reached the disk.
    written = written && FlushFileBuffers(out.handle);
    // Saved at once, because the calls that follow may replace the thread's last error.
    const DWORD error = GetLastError();
    if (!written) {
        removeByHandle(out.handle);
        throw FileError("Cannot write file \"" + std::string(file) + "\". " + lastErrorText(error));
    }
    return out.release();
}

// Renames the open file to `name` in the held folder, by its handle, and makes sure it is there: a
// rename that a link led elsewhere is undone by deleting the file where it went.
void HeldFolder::moveInto(void* handle, std::string_view file, const std::wstring& name) {
    // The name is stored in the same block, directly after the structure's fixed fields, so the
    // buffer must have room for both. Its length is in bytes, without a terminator.
    std::vector<unsigned char> buffer(sizeof(FILE_RENAME_INFORMATION) + name.size() * sizeof(wchar_t));
    auto* rename = reinterpret_cast<FILE_RENAME_INFORMATION*>(buffer.data());
    // An existing file is replaced by the rename itself, so there is no separate delete that could
    // leave the name empty.
    rename->ReplaceIfExists = TRUE;
    rename->RootDirectory = m_folder;
    rename->FileNameLength = ULONG(name.size() * sizeof(wchar_t));
    std::memcpy(rename->FileName, name.data(), rename->FileNameLength);
    IO_STATUS_BLOCK status{};
    const NTSTATUS renamed =
        NtSetInformationFile(handle, &status, rename, ULONG(buffer.size()), kRenameInformation);
    // After a failed rename the file keeps its temporary name and is not deleted here: write
    // removes it, while commit leaves the staged file where it is.
    if (!NT_SUCCESS(renamed)) {
        const DWORD error = errorOf(renamed);
        if (error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION)
            cannotCreate(file, error);
        throw FileError("Cannot write file \"" + std::string(file) + "\". " + lastErrorText(error));
    }
    const std::wstring there = finalPathOf(handle);
    const std::wstring expected = (m_path.back() == L'\\' ? m_path : m_path + L"\\") + name;
    if (!equalNoCase(there, expected)) {
        removeByHandle(handle);
        throw FileCreateError("Cannot create file \"" + std::string(file) +
                              "\". Its folder was replaced by a link, so it was not changed.");
    }
}

// Returning normally means yes; a failure arrives as an exception from writeTemporary. An existing
// `file` is not touched, so one that is locked or read-only goes unnoticed here.
void HeldFolder::checkWritable(std::string_view file) {
    std::wstring name;
    Owned probe(writeTemporary(file, {}, L"", name));
    removeByHandle(probe.handle);
}

void HeldFolder::write(std::string_view file, std::span<const std::uint8_t> bytes) {
    std::wstring name;
    // The handle stays open from creation until after the rename, so nobody can alter or swap the
    // temporary in between.
    Owned temporary(writeTemporary(file, bytes, L"", name));
    try {
        moveInto(temporary.handle, file, nameOf(file));
    } catch (...) {
        // Closing alone would leave the temporary on disk. If moveInto has already marked it for
        // deletion, marking it again changes nothing.
        removeByHandle(temporary.handle);
        throw;
    }
}

std::string HeldFolder::stage(std::string_view file, std::span<const std::uint8_t> bytes) {
    std::wstring name;
    Owned temporary(writeTemporary(file, bytes, L"staged-", name));
    // A full path, because commit and remove pass what they get through nameOf. The handle closes
    // on return but the file stays, so the caller must later commit or remove it.
    return narrow((m_path.back() == L'\\' ? m_path : m_path + L"\\") + name);
}

// Both paths must lie directly in the held folder, or nameOf throws. DELETE is the access that a
// rename by handle requires.
void HeldFolder::commit(std::string_view temporary, std::string_view file) {
    HANDLE opened = nullptr;
    const NTSTATUS status =
        openRelative(m_folder, nameOf(temporary), DELETE | FILE_READ_ATTRIBUTES, FILE_OPEN, 0, opened);
    if (!NT_SUCCESS(status))
        throw FileError("Cannot write file \"" + std::string(file) + "\". " + lastErrorText(errorOf(status)));
    Owned staged(opened);
    moveInto(staged.handle, file, nameOf(file));
}

bool HeldFolder::remove(std::string_view file) {
    HANDLE opened = nullptr;
    const NTSTATUS status =
        openRelative(m_folder, nameOf(file), DELETE | FILE_READ_ATTRIBUTES, FILE_OPEN, 0, opened);
    Owned held(NT_SUCCESS(status) ? opened : nullptr);
    // The file goes when `held` closes on return. False covers a missing file as well as a refused
    // deletion.
    return held.handle && removeByHandle(held.handle);
}

} // namespace platform::win32
