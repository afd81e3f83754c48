#include "platform/win32/Win32Platform.h"

#include <windows.h>

#include <sddl.h>
#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>
#include <atomic>
#include <utility>

namespace platform::win32 {

std::wstring widen(std::string_view utf8) {
    // The conversion call treats a length of zero as an error, so empty text is answered before
    // it.
    if (utf8.empty())
        return {};
    // The first call only counts the UTF-16 units. As the input length is given, no terminator is
    // counted: the two bytes of "é" give a length of 1.
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
    return wide;
}

std::string narrow(std::wstring_view wide) {
    if (wide.empty())
        return {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string utf8(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), length, nullptr,
                        nullptr);
    return utf8;
}

std::string lastErrorText(unsigned long error) {
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                            FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    // When no message exists for the code, the buffer stays null and the length 0, so the result
    // is an empty string.
    std::wstring text(buffer ? buffer : L"", length);
    LocalFree(buffer);
    // System messages end in a line break, which would split the sentences they are appended to.
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' '))
        text.pop_back();
    return narrow(text);
}

// The error code travels in the exception beside the text, so a caller can tell the causes apart
// without parsing the message.
[[noreturn]] void cannotCreate(std::string_view path, unsigned long error) {
    throw CreateFailure("Cannot create file \"" + std::string(path) + "\". " + lastErrorText(error), error);
}

namespace {

// Sole owner of a file handle. Its empty state is INVALID_HANDLE_VALUE, which is what CreateFileW
// returns on failure; calls such as OpenProcess return null instead, so their handles do not
// belong in it.
class Handle {
public:
    explicit Handle(HANDLE handle) : m_handle(handle) {}
    ~Handle() { close(); }
    Handle(Handle&& other) noexcept : m_handle(std::exchange(other.m_handle, INVALID_HANDLE_VALUE)) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    bool valid() const { return m_handle != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return m_handle; }
    // Closing early lets the writer learn whether it succeeded, which the destructor cannot
    // report. The handle is then marked empty so that it is not closed twice; closing an empty one
    // counts as success.
    bool close() {
        const bool closed = !valid() || CloseHandle(m_handle);
        m_handle = INVALID_HANDLE_VALUE;
        return closed;
    }

private:
    HANDLE m_handle;
};

// With all three kinds of sharing, an open here neither fails because another program is writing
// the file nor stops others from renaming or deleting it meanwhile.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The separator is left off, so callers add their own: "C:\a.txt" gives "C:", and a bare "a.txt"
// gives "." for the working folder.
std::wstring folderOf(const std::wstring& path) {
    const size_t separator = path.find_last_of(L"\\/");
    return separator == std::wstring::npos ? L"." : path.substr(0, separator);
}

std::wstring fileNameOf(const std::wstring& path) {
    const size_t separator = path.find_last_of(L"\\/");
    return separator == std::wstring::npos ? path : path.substr(separator + 1);
}

} // namespace

std::filesystem::path Win32Platform::nativePath(std::string_view path) {
    return std::filesystem::path(widen(path));
}

// The path is tidied by its text alone, without looking at the disk: "a/b/../c" becomes "a\c",
// even where b is a link to somewhere else.
std::optional<std::string> Win32Platform::programPath(const std::filesystem::path& native) {
    return narrow(native.lexically_normal().make_preferred().wstring());
}

// Follows links and junctions by opening the folder and asking Windows for the final path of the
// handle. A folder that cannot be opened or resolved comes back as it was given.
std::string Win32Platform::resolvedFolder(std::string_view folder) {
    // CreateFileW opens a folder only with FILE_FLAG_BACKUP_SEMANTICS. Access 0 is enough to ask
    // for the path and needs no right to read the contents.
    Handle opened(CreateFileW(widen(folder).c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!opened.valid())
        return std::string(folder);
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetFinalPathNameByHandleW(opened.get(), path.data(), DWORD(path.size()),
                                                       FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length == 0)
            return std::string(folder);
        // On success the length leaves out the terminator and so is below the buffer size;
        // otherwise it is the size needed, and the loop tries again with that much room.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(length + 1);
    }
    // "\\?\C:\..." for a drive; a share ("\\?\UNC\...") keeps its long form.
    if (path.starts_with(L"\\\\?\\") && path.size() > 6 && path[5] == L':')
        path.erase(0, 4);
    return narrow(path);
}

bool Win32Platform::fileExists(std::string_view path) {
    const DWORD attributes = GetFileAttributesW(widen(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::vector<std::uint8_t> Win32Platform::readFile(std::string_view path) {
    Handle file(CreateFileW(widen(path).c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size{};
    if (!file.valid() || !GetFileSizeEx(file.get(), &size))
        throw FileError("Cannot open file \"" + std::string(path) + "\". " + lastErrorText(GetLastError()));
    // The size is fixed here. A file that grows during the read is returned only up to this size,
    // and one that shrinks ends the loop with a read of 0 bytes and is cut to what was read.
    std::vector<std::uint8_t> bytes(static_cast<size_t>(size.QuadPart));
    size_t done = 0;
    while (done < bytes.size()) {
        DWORD got = 0;
        // ReadFile takes a 32-bit count, so large files go in pieces of at most 1 GiB; one of 2.5
        // GiB needs at least three reads.
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 30));
        if (!ReadFile(file.get(), bytes.data() + done, chunk, &got, nullptr))
            throw FileError("Cannot read file \"" + std::string(path) + "\". " +
                            lastErrorText(GetLastError()));
        if (got == 0)
            break;
        done += got;
    }
    bytes.resize(done);
    return bytes;
}

namespace {

// Raises the error a replacement of the file would meet: a folder, or a file that cannot be opened for
// writing (a running program's image, read-only, no rights).
void probeTarget(std::string_view path, const std::wstring& target) {
    const DWORD attributes = GetFileAttributesW(target.c_str());
    // Nothing is there to be replaced; whether the folder accepts a new file shows when the
    // temporary is created.
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        cannotCreate(path, ERROR_ACCESS_DENIED);
    // OPEN_EXISTING neither creates nor truncates, so the probe leaves the contents as they are.
    Handle probe(CreateFileW(target.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!probe.valid())
        cannotCreate(path, GetLastError());
}

// Whether the process still runs; one we may not open is taken to be running.
bool processRunning(DWORD pid) {
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (!process)
        return GetLastError() != ERROR_INVALID_PARAMETER; // no such process
    DWORD code = 0;
    // STILL_ACTIVE is 259, so a process that ended with that very code also counts as running.
    // That, like a failed query, errs towards keeping its temporary.
    const bool running = !GetExitCodeProcess(process, &code) || code == STILL_ACTIVE;
    CloseHandle(process);
    return running;
}

// A number as std::to_wstring writes it, no greater than `limit`.
bool plainNumber(std::wstring_view text, unsigned long long limit, unsigned long long& value) {
    // Twenty digits are the most a 64-bit number can have. Leading zeros are refused because
    // std::to_wstring never writes them, though "0" itself passes.
    if (text.empty() || text.size() > 20 || (text[0] == L'0' && text.size() > 1))
        return false;
    value = 0;
    for (const wchar_t digit : text) {
        // The test comes before the multiplication, so value cannot overflow. With a limit of
        // 4294967295 and 429496729 read so far, a final 5 passes, as (limit - 5) / 10 is
        // 429496729, but a 6 gives 429496728 and is refused.
        if (digit < L'0' || digit > L'9' || value > (limit - unsigned(digit - L'0')) / 10)
            return false;
        value = value * 10 + unsigned(digit - L'0');
    }
    return true;
}

// The process that made `entry` as a temporary whose name begins with `stem` (".<name>.quellix-",
// in any case, as the file system matches names), or 0 when the entry is no such temporary.
DWORD temporaryOwner(std::wstring_view entry, std::wstring_view stem) {
    if (entry.size() <= stem.size() || CompareStringOrdinal(entry.data(), int(stem.size()), stem.data(),
                                                            int(stem.size()), TRUE) != CSTR_EQUAL)
        return 0;
    const std::wstring_view rest = entry.substr(stem.size());
    // For the stem ".a.txt.quellix-", the entry ".a.txt.quellix-4120-7" leaves "4120-7" and gives
    // process 4120. A staged file leaves "staged-4120-7", whose first part is no number, so it
    // gives 0 and outlives the sweep even after its maker has ended.
    const size_t dash = rest.find(L'-');
    unsigned long long pid = 0, number = 0;
    if (dash == std::wstring_view::npos || !plainNumber(rest.substr(0, dash), MAXDWORD, pid) ||
        !plainNumber(rest.substr(dash + 1), ~0ull, number))
        return 0;
    return DWORD(pid);
}

// Removes what a run killed while writing the target left beside it: temporaries of that name whose
// process is gone. A live process's temporary may be about to be renamed over the target.
void removeStaleTemporaries(const std::wstring& target) {
    const std::wstring folder = folderOf(target);
    const std::wstring stem = L"." + fileNameOf(target) + L".quellix-";
    WIN32_FIND_DATAW found{};
    // The wildcard is only a first filter, since it may also match short names and whatever
    // follows the stem; temporaryOwner decides on the exact form.
    const HANDLE search = FindFirstFileW((folder + L"\\" + stem + L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        const DWORD owner = temporaryOwner(found.cFileName, stem);
        // This process's own temporaries are spared because another thread may still be writing
        // one. A deletion that fails is ignored and can succeed at a later sweep.
        if (owner && owner != GetCurrentProcessId() && !(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
            !processRunning(owner))
            DeleteFileW((folder + L"\\" + found.cFileName).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

// A new file beside the target, to be renamed over it.
std::pair<Handle, std::wstring> createTemporary(std::string_view path, const std::wstring& target,
                                                DWORD flags, std::wstring_view kind = L"") {
    // Shared by all threads and targets, so two writes in one process do not get the same name.
    static std::atomic<unsigned> counter{0};
    removeStaleTemporaries(target);
    for (int attempt = 0;; ++attempt) {
        std::wstring temporary = folderOf(target) + L"\\." + fileNameOf(target) + L".quellix-" +
                                 std::wstring(kind) + std::to_wstring(GetCurrentProcessId()) + L"-" +
                                 std::to_wstring(counter++);
        // CREATE_NEW refuses a name already in use, and share mode 0 keeps others out while the
        // file is written. Delete-on-close needs the DELETE right, which is requested only when
        // flags are passed.
        Handle out(CreateFileW(temporary.c_str(), GENERIC_WRITE | (flags ? DELETE : 0), 0, nullptr,
                               CREATE_NEW, FILE_ATTRIBUTE_NORMAL | flags, nullptr));
        if (out.valid())
            return {std::move(out), std::move(temporary)};
        // Windows soon gives a dead process's id to another: a temporary left under ours is skipped.
        const DWORD error = GetLastError();
        // Only a name already taken is worth another try, with the next counter value, and at most
        // 100 names are tried. Any other error, such as a missing folder, would just repeat.
        if (error != ERROR_FILE_EXISTS || attempt == 99)
            cannotCreate(path, error);
    }
}

} // namespace

// Two things are tested: that an existing target can be opened for writing, and that its folder
// accepts a new file. The result is a snapshot, so the real write can still fail.
void Win32Platform::checkWritableHere(std::string_view path) {
    const std::wstring target = widen(path);
    probeTarget(path, target);
    createTemporary(path, target, FILE_FLAG_DELETE_ON_CLOSE); // gone when its handle closes
}

// Returns the full path of a closed, flushed temporary that the caller must move or delete. On
// failure it removes the temporary itself and throws, before the target's contents have been
// touched.
std::wstring Win32Platform::writeTemporaryHere(std::string_view path, std::span<const std::uint8_t> bytes,
                                               std::wstring_view kind) {
    const std::wstring target = widen(path);
    if (inProgramStore(*this, path)) { // its folders may be made; the messenger's never are
        std::error_code ignored;       // a folder that cannot be made fails the write, which says so
        std::filesystem::create_directories(folderOf(target), ignored);
    }
    probeTarget(path, target);
    auto [out, temporary] = createTemporary(path, target, 0, kind);
    bool written = true;
    for (size_t done = 0; written && done < bytes.size();) {
        DWORD put = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 30));
        // A write that succeeds but stores nothing counts as a failure, or the loop would never
        // end.
        written = WriteFile(out.get(), bytes.data() + done, chunk, &put, nullptr) && put > 0;
        done += put;
    }
    // The data is forced to disk before any rename, so a power cut should not leave the target's
    // name on a file whose contents never arrived.
    written = written && FlushFileBuffers(out.get());
    // Taken at once, because closing and deleting may change the last error.
    const DWORD writeError = GetLastError();
    // The file must be closed before DeleteFileW, since it was opened without sharing and could
    // not be deleted while open.
    if (!out.close() || !written) {
        DeleteFileW(temporary.c_str());
        throw FileError("Cannot write file \"" + std::string(path) + "\". " + lastErrorText(writeError));
    }
    return temporary;
}

void Win32Platform::writeFileHere(std::string_view path, std::span<const std::uint8_t> bytes) {
    const std::wstring target = widen(path);
    const std::wstring temporary = writeTemporaryHere(path, bytes, L"");
    if (const std::error_code moved = moveReplacing(temporary, target)) {
        const DWORD error = DWORD(moved.value());
        DeleteFileW(temporary.c_str());
        // These codes mean that the target itself is held or protected, so they are reported as
        // CreateFailure, the same kind that probeTarget raises.
        if (error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION ||
            error == ERROR_UNABLE_TO_REMOVE_REPLACED)
            cannotCreate(path, error);
        throw FileError("Cannot write file \"" + std::string(path) + "\". " + lastErrorText(error));
    }
}

// First half of a two-step replacement: the returned path goes to commitStagedFileHere as its
// first argument. The target keeps its old contents until then, and a staged file that is never
// committed stays on disk until someone deletes it.
std::string Win32Platform::stageFileHere(std::string_view path, std::span<const std::uint8_t> bytes) {
    return narrow(writeTemporaryHere(path, bytes, L"staged-"));
}

void Win32Platform::commitStagedFileHere(std::string_view temporary, std::string_view path) {
    // Unlike writeFileHere, a failed move leaves the temporary in place, so the caller still has
    // the bytes and decides what becomes of them.
    if (const std::error_code moved = moveReplacing(widen(temporary), widen(path))) {
        const DWORD error = DWORD(moved.value());
        if (error == ERROR_ACCESS_DENIED)
            cannotCreate(path, error);
        throw FileError("Cannot write file \"" + std::string(path) + "\". " + lastErrorText(error));
    }
}

// Joins volume, file index, size and last write time, so a file replaced by a rename usually gets
// a new stamp even if size and time agree. Empty for a folder or a file that cannot be opened, so
// two empty stamps do not mean the same file.
std::string Win32Platform::fileStamp(std::string_view path) {
    Handle file(CreateFileW(widen(path).c_str(), 0, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!file.valid() || !GetFileInformationByHandle(file.get(), &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return {};
    // Windows gives these 64-bit numbers in halves: high 1 and low 5 make 4294967301.
    const auto join = [](DWORD high, DWORD low) { return std::to_string((std::uint64_t(high) << 32) | low); };
    return std::to_string(info.dwVolumeSerialNumber) + ":" + join(info.nFileIndexHigh, info.nFileIndexLow) +
           ":" + join(info.nFileSizeHigh, info.nFileSizeLow) + ":" +
           join(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime);
}

namespace {

// Holds a mutex that has already been acquired. Windows lets only the owning thread release it, so
// the lock must be destroyed on the thread that called lockRuns.
class MutexLock final : public RunLock {
public:
    explicit MutexLock(HANDLE mutex) : m_mutex(mutex) {}
    ~MutexLock() override {
        ReleaseMutex(m_mutex);
        CloseHandle(m_mutex);
    }

private:
    HANDLE m_mutex;
};

} // namespace

// The messenger's folders and the HTML file are the machine's, so every user's copy takes the same
// mutex; Windows hands an abandoned one to the next waiter.
std::unique_ptr<RunLock> Win32Platform::lockRuns(std::string_view, int waitMilliseconds,
                                                 std::string& holder) {
    constexpr wchar_t kName[] = L"Global\\Quellix-run";
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    // Grants everyone and the system full access; the default rights of the first user's mutex
    // could shut other users out. If the descriptor cannot be built, the default is used.
    ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:(A;;GA;;;WD)(A;;GA;;;SY)", SDDL_REVISION_1,
                                                         &descriptor, nullptr);
    SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor, FALSE};
    HANDLE mutex = CreateMutexW(descriptor ? &attributes : nullptr, FALSE, kName);
    // CreateMutexW asks for full access even to an existing mutex. Where that is refused, the
    // right to wait and to release is enough.
    if (!mutex && GetLastError() == ERROR_ACCESS_DENIED)
        mutex = OpenMutexW(SYNCHRONIZE | MUTEX_MODIFY_STATE, FALSE, kName);
    const DWORD error = GetLastError();
    LocalFree(descriptor);
    if (!mutex)
        throw FileCreateError("The lock that keeps two runs apart cannot be made. " + lastErrorText(error));
    // The mutex is created unowned, so new or existing, it is acquired here. A wait of 0 tries
    // once, and -1 becomes INFINITE. The owning thread would get it again without waiting, so this
    // does not keep one thread from locking twice.
    const DWORD waited = WaitForSingleObject(mutex, DWORD(waitMilliseconds));
    if (waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED)
        return std::make_unique<MutexLock>(mutex);
    CloseHandle(mutex);
    // A mutex does not tell who owns it, so no holder can be named.
    holder.clear();
    return nullptr;
}

bool Win32Platform::deleteFileHere(std::string_view path) {
    return DeleteFileW(widen(path).c_str());
}

bool Win32Platform::isMessengerRunning() {
    // The window is seen on this desktop only; the process in any session, another user's too.
    return FindWindowW(L"YahooBuddyMain", nullptr) != nullptr ||
           processWithImageNameRuns(L"YahooMessenger.exe");
}

std::string Win32Platform::registryWriteRefusal() {
    return {}; // the registry is the system's own, never held by another program
}

bool Win32Platform::hasAdministratorRights() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return false;
    // This asks about the running process, not the account: an administrator's copy started
    // without elevation answers false, as does a failed query.
    TOKEN_ELEVATION elevation{};
    DWORD size = 0;
    const bool elevated = GetTokenInformation(token, TokenElevation, &elevation, sizeof elevation, &size) &&
                          elevation.TokenIsElevated != 0;
    CloseHandle(token);
    return elevated;
}

std::string Win32Platform::systemDescription() {
    // GetVersionEx answers with the version the program's manifest names; ntdll tells the truth.
    OSVERSIONINFOW version{};
    version.dwOSVersionInfoSize = sizeof version;
    const HMODULE ntdll = GetModuleHandleW(L"ntdll");
    using RtlGetVersion = LONG(WINAPI*)(OSVERSIONINFOW*);
    if (const auto get =
            reinterpret_cast<RtlGetVersion>(reinterpret_cast<void*>(GetProcAddress(ntdll, "RtlGetVersion"))))
        get(&version);
    std::string text = "Windows " + std::to_string(version.dwMajorVersion) + "." +
                       std::to_string(version.dwMinorVersion) + "." + std::to_string(version.dwBuildNumber);
    using WineVersion = const char*(CDECL*)();
    // Only Wine's ntdll exports this function, so on Windows itself the text ends with the build
    // number.
    if (const auto wine =
            reinterpret_cast<WineVersion>(reinterpret_cast<void*>(GetProcAddress(ntdll, "wine_get_version"))))
        text += std::string(" (Wine ") + wine() + ")";
    return text;
}

std::string Win32Platform::openProgram(std::string_view path, bool hidden) {
    const auto result = ShellExecuteW(nullptr, L"Open", widen(path).c_str(), nullptr, nullptr,
                                      hidden ? SW_HIDE : SW_SHOWNORMAL);
    if (reinterpret_cast<INT_PTR>(result) > 32)
        return {};
    // Below 32 the result is the error (SE_ERR_FNF is ERROR_FILE_NOT_FOUND, and so on).
    return "Cannot start " + std::string(path) + ". " +
           lastErrorText(static_cast<unsigned long>(reinterpret_cast<INT_PTR>(result)));
}

bool Win32Platform::openUrl(std::string_view url) {
    const auto result = ShellExecuteW(nullptr, L"open", widen(url).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    return reinterpret_cast<INT_PTR>(result) > 32;
}

namespace {

// An empty path would put the program's files at the root of the working folder's drive.
[[noreturn]] void folderUnknown(const char* folder, DWORD error) {
    throw FileError(std::string("Windows cannot tell where the ") + folder + " folder is. " +
                    lastErrorText(error));
}

} // namespace

std::filesystem::path Win32Platform::localAppDataFolder() {
    wchar_t folder[MAX_PATH] = {};
    // S_FALSE counts as success in COM terms but means that the folder does not exist. It carries
    // no error code, so ERROR_PATH_NOT_FOUND is reported in its place.
    if (const HRESULT result =
            SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder);
        result != S_OK || !folder[0])
        folderUnknown("local application data", FAILED(result) ? DWORD(result) : ERROR_PATH_NOT_FOUND);
    return folder;
}

std::string Win32Platform::localAppDataPath() {
    return narrow(localAppDataFolder().wstring());
}

std::string Win32Platform::programFolderPath() {
    std::wstring program(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, program.data(), DWORD(program.size()));
        if (length == 0)
            return {};
        // A path that does not fit is cut and its length given as the full buffer size, so only a
        // smaller length proves it complete. The buffer grows from 260 to 520 and so on.
        if (length < program.size()) {
            program.resize(length);
            break;
        }
        program.resize(program.size() * 2);
    }
    return narrow(program.substr(0, program.find_last_of(L'\\')));
}

std::filesystem::path Win32Platform::windowsFolder() {
    wchar_t folder[MAX_PATH] = {};
    // A length of MAX_PATH or more is the size needed, not a path written. Windows sets no last
    // error for that case, so one is supplied.
    if (const UINT length = GetWindowsDirectoryW(folder, MAX_PATH); length == 0 || length >= MAX_PATH)
        folderUnknown("Windows", length ? ERROR_INSUFFICIENT_BUFFER : GetLastError());
    return folder;
}

std::filesystem::path Win32Platform::tempFolder() {
    // GetTempPathW can return up to MAX_PATH characters plus the terminator, hence one more
    // element than in windowsFolder.
    wchar_t folder[MAX_PATH + 1] = {};
    if (const DWORD length = GetTempPathW(MAX_PATH + 1, folder); length == 0 || length > MAX_PATH)
        folderUnknown("temporary", length ? ERROR_INSUFFICIENT_BUFFER : GetLastError());
    return folder;
}

// The size test comes first, so the comparison does not read past the end of text. Ordinal
// comparison ignores the user's language, so a path matches the same way on every system.
bool startsWithNoCase(std::wstring_view text, std::wstring_view prefix) {
    return text.size() >= prefix.size() &&
           CompareStringOrdinal(text.data(), int(prefix.size()), prefix.data(), int(prefix.size()), TRUE) ==
               CSTR_EQUAL;
}

bool equalNoCase(std::wstring_view a, std::wstring_view b) {
    // With equal lengths, the prefix test covers the whole of both strings.
    return a.size() == b.size() && startsWithNoCase(a, b);
}

} // namespace platform::win32
