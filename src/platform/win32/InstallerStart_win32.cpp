#include "platform/win32/InstallerStart_win32.h"

#include "platform/Text.h"
#include "platform/win32/Authenticode_win32.h"
#include "platform/win32/HeldFolder_win32.h"
#include "platform/win32/Win32Platform.h"

#include <windows.h>

#include <aclapi.h>
#include <bcrypt.h>
#include <knownfolders.h>
#include <sddl.h>
#include <shlobj.h>

#include <cstdio>
#include <cwchar>
#include <vector>

namespace platform::win32 {
namespace {

// Each start gets a folder of this name and 32 random hexadecimal digits.
constexpr std::wstring_view kFolderPrefix = L"Quellix Update ";
constexpr std::size_t kRandomDigits = 32;

// Owned by Administrators; SYSTEM and Administrators may do anything, Users only read and run. Nothing
// is inherited from ProgramData, whose own entries let any user add files to folders made there.
constexpr const wchar_t* kFolderSecurity = L"O:BAD:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;GRGX;;;BU)";

class Handle {
public:
    explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : m_handle(handle) {}
    ~Handle() { close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return m_handle; }
    bool valid() const { return m_handle != INVALID_HANDLE_VALUE && m_handle != nullptr; }
    void reset(HANDLE handle) {
        close();
        m_handle = handle;
    }
    void close() {
        if (valid())
            CloseHandle(m_handle);
        m_handle = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE m_handle;
};

// The system's text for an error, or its number when the system has none.
std::string errorText(DWORD error) {
    std::string text = lastErrorText(error);
    if (text.empty()) {
        char number[32];
        std::snprintf(number, sizeof number, "Error 0x%08lX.", static_cast<unsigned long>(error));
        text = number;
    }
    return text;
}

std::string quoted(const std::wstring& path) {
    return "\"" + narrow(path) + "\"";
}

std::wstring programDataFolder() {
    PWSTR path = nullptr;
    std::wstring folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_ProgramData, 0, nullptr, &path)) && path)
        folder = path;
    CoTaskMemFree(path);
    return folder;
}

std::wstring randomFolderName() {
    unsigned char bytes[kRandomDigits / 2];
    if (!BCRYPT_SUCCESS(BCryptGenRandom(nullptr, bytes, sizeof bytes, BCRYPT_USE_SYSTEM_PREFERRED_RNG)))
        return {};
    std::wstring name(kFolderPrefix);
    for (const unsigned char byte : bytes) {
        name += L"0123456789abcdef"[byte >> 4];
        name += L"0123456789abcdef"[byte & 15];
    }
    return name;
}

bool isOurFolderName(std::wstring_view name) {
    if (name.size() != kFolderPrefix.size() + kRandomDigits ||
        name.substr(0, kFolderPrefix.size()) != kFolderPrefix)
        return false;
    for (const wchar_t digit : name.substr(kFolderPrefix.size()))
        if (!((digit >= L'0' && digit <= L'9') || (digit >= L'a' && digit <= L'f')))
            return false;
    return true;
}

// Only an administrator or the system can own such a folder: a user cannot make one for us to empty.
bool ownedByAdministrators(HANDLE object) {
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetSecurityInfo(object, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr, nullptr,
                        &descriptor) != ERROR_SUCCESS)
        return false;
    const bool trusted = owner && (IsWellKnownSid(owner, WinBuiltinAdministratorsSid) ||
                                   IsWellKnownSid(owner, WinLocalSystemSid));
    LocalFree(descriptor);
    return trusted;
}

// Removes an earlier start's folder once its installer no longer runs: a running image cannot be
// deleted, so such a folder stays for a later start.
void removeEarlierFolder(const std::wstring& folder) {
    // Held sharing neither writes nor deletion, so it cannot be made or swapped for a link elsewhere
    // while it is emptied.
    Handle held(CreateFileW(folder.c_str(), FILE_LIST_DIRECTORY | READ_CONTROL | FILE_READ_ATTRIBUTES,
                            FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    BY_HANDLE_FILE_INFORMATION information{};
    if (!held.valid() || !GetFileInformationByHandle(held.get(), &information) ||
        !(information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ||
        (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) || !ownedByAdministrators(held.get()))
        return;
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileExW((folder + L"\\*").c_str(), FindExInfoBasic, &found,
                                           FindExSearchNameMatch, nullptr, 0);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            if (!(found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)))
                DeleteFileW((folder + L"\\" + found.cFileName).c_str());
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    held.close();
    RemoveDirectoryW(folder.c_str()); // fails, as it should, while anything is left in it
}

void removeEarlierFolders(const std::wstring& programData) {
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileExW((programData + L"\\" + std::wstring(kFolderPrefix) + L"*").c_str(),
                                           FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
            !(found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) && isOurFolderName(found.cFileName))
            removeEarlierFolder(programData + L"\\" + found.cFileName);
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

// A new folder that only administrators and the system can change. CreateDirectoryW fails on a name
// that exists, so nothing can have been put there beforehand. Empty when it cannot be made.
std::wstring makeProtectedFolder(const std::wstring& programData, DWORD& error) {
    const std::wstring name = randomFolderName();
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (name.empty() || !ConvertStringSecurityDescriptorToSecurityDescriptorW(
                            kFolderSecurity, SDDL_REVISION_1, &descriptor, nullptr)) {
        error = GetLastError();
        return {};
    }
    SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor, FALSE};
    const std::wstring folder = programData + L"\\" + name;
    const bool made = CreateDirectoryW(folder.c_str(), &attributes);
    error = GetLastError();
    LocalFree(descriptor);
    return made ? folder : std::wstring();
}

// Opens the downloaded installer for reading as the client's user, so the administrator's rights read
// nothing that user could not. It must lie directly in one of that user's download folders, as the
// name says and as the open file's own final path says: a link or junction anywhere on the way, or in
// the file's place, leads elsewhere and is refused.
std::string openDownloaded(const InstallerRequest& request, Handle& source) {
    const std::wstring& downloaded = request.downloaded;
    const std::size_t separator = downloaded.find_last_of(L'\\');
    const std::wstring folder =
        separator == std::wstring::npos ? std::wstring() : downloaded.substr(0, separator);
    bool inDownloads = false;
    for (const std::wstring& allowed : request.downloadFolders)
        inDownloads = inDownloads || (!folder.empty() && equalNoCase(folder, allowed));
    if (!inDownloads)
        return "The installer " + quoted(downloaded) +
               " is not in the download folder of the user who asked.";
    const bool impersonating = request.clientToken && ImpersonateLoggedOnUser(request.clientToken);
    if (request.clientToken && !impersonating)
        return "The installer cannot be opened as the user who asked. " + errorText(GetLastError());
    source.reset(CreateFileW(downloaded.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                             FILE_FLAG_SEQUENTIAL_SCAN | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    const DWORD openError = GetLastError();
    if (impersonating)
        RevertToSelf();
    if (!source.valid())
        return "The installer " + quoted(downloaded) + " cannot be opened. " + errorText(openError);
    BY_HANDLE_FILE_INFORMATION information{};
    if (!GetFileInformationByHandle(source.get(), &information) ||
        (information.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)))
        return "The installer " + quoted(downloaded) + " is no plain file.";
    if (!equalNoCase(finalPathOf(source.get()), downloaded))
        return "The installer " + quoted(downloaded) + " is reached through a link, so it was not started.";
    return {};
}

// Empty when the open `source` was copied whole to the new file `to`, else why not.
std::string copyFile(HANDLE source, const std::wstring& from, const std::wstring& to) {
    Handle target(
        CreateFileW(to.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!target.valid())
        return "The installer cannot be copied to " + quoted(to) + ". " + errorText(GetLastError());
    std::vector<unsigned char> block(1 << 16);
    for (;;) {
        DWORD got = 0, written = 0;
        if (!ReadFile(source, block.data(), DWORD(block.size()), &got, nullptr))
            return "The installer " + quoted(from) + " cannot be read. " + errorText(GetLastError());
        if (got == 0)
            break;
        if (!WriteFile(target.get(), block.data(), got, &written, nullptr) || written != got)
            return "The installer cannot be copied to " + quoted(to) + ". " + errorText(GetLastError());
    }
    if (!FlushFileBuffers(target.get()))
        return "The installer cannot be copied to " + quoted(to) + ". " + errorText(GetLastError());
    return {};
}

// The size and SHA-256 (lower-case hexadecimal) of the open file from its first byte; an empty digest
// when it cannot be read.
std::pair<std::int64_t, std::string> sha256Of(HANDLE file) {
    struct Algorithm {
        BCRYPT_ALG_HANDLE handle = nullptr;
        ~Algorithm() {
            if (handle)
                BCryptCloseAlgorithmProvider(handle, 0);
        }
    } algorithm;
    struct Hash {
        BCRYPT_HASH_HANDLE handle = nullptr;
        ~Hash() {
            if (handle)
                BCryptDestroyHash(handle);
        }
    } hash;
    LARGE_INTEGER start{};
    if (!BCRYPT_SUCCESS(
            BCryptOpenAlgorithmProvider(&algorithm.handle, BCRYPT_SHA256_ALGORITHM, nullptr, 0)) ||
        !BCRYPT_SUCCESS(BCryptCreateHash(algorithm.handle, &hash.handle, nullptr, 0, nullptr, 0, 0)) ||
        !SetFilePointerEx(file, start, nullptr, FILE_BEGIN))
        return {};
    std::vector<unsigned char> block(1 << 16);
    std::int64_t size = 0;
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file, block.data(), DWORD(block.size()), &got, nullptr))
            return {};
        if (got == 0)
            break;
        size += got;
        if (!BCRYPT_SUCCESS(BCryptHashData(hash.handle, block.data(), got, 0)))
            return {};
    }
    unsigned char value[32];
    if (!BCRYPT_SUCCESS(BCryptFinishHash(hash.handle, value, sizeof value, 0)))
        return {};
    std::string text;
    char digits[3];
    for (const unsigned char byte : value) {
        std::snprintf(digits, sizeof digits, "%02x", byte);
        text += digits;
    }
    return {size, text};
}

// This process's environment with TEMP and TMP set to `folder`: an installer unpacks into its own
// protected folder, never into one the user can change under it.
std::wstring environmentWithTemp(const std::wstring& folder) {
    std::wstring block;
    if (wchar_t* own = GetEnvironmentStringsW()) {
        for (const wchar_t* entry = own; *entry; entry += std::wcslen(entry) + 1) {
            const std::wstring_view text(entry);
            const auto is = [&](std::wstring_view name) {
                return text.size() > name.size() && text[name.size()] == L'=' && startsWithNoCase(text, name);
            };
            if (!is(L"TEMP") && !is(L"TMP"))
                block.append(text).push_back(L'\0');
        }
        FreeEnvironmentStringsW(own);
    }
    for (const wchar_t* name : {L"TEMP=", L"TMP="})
        block.append(name).append(folder).push_back(L'\0');
    block.push_back(L'\0');
    return block;
}

bool readAt(HANDLE file, std::uint64_t offset, void* buffer, DWORD size) {
    OVERLAPPED at{};
    at.Offset = DWORD(offset);
    at.OffsetHigh = DWORD(offset >> 32);
    DWORD got = 0;
    return ReadFile(file, buffer, size, &got, &at) && got == size;
}

// Whether the file is a PE image with a certificate table, the place an Authenticode signature goes.
bool hasCertificateTable(HANDLE file) {
    IMAGE_DOS_HEADER dos{};
    if (!readAt(file, 0, &dos, sizeof dos) || dos.e_magic != IMAGE_DOS_SIGNATURE || dos.e_lfanew <= 0)
        return false;
    // Signature, file header and the optional header's magic; the optional header's size follows from it.
    const std::uint64_t headers = std::uint64_t(dos.e_lfanew);
    DWORD signature = 0;
    WORD magic = 0;
    if (!readAt(file, headers, &signature, sizeof signature) || signature != IMAGE_NT_SIGNATURE ||
        !readAt(file, headers + 4 + sizeof(IMAGE_FILE_HEADER), &magic, sizeof magic))
        return false;
    const std::uint64_t optional = headers + 4 + sizeof(IMAGE_FILE_HEADER);
    IMAGE_DATA_DIRECTORY certificates{};
    DWORD directories = 0;
    if (magic == IMAGE_NT_OPTIONAL_HDR64_MAGIC) {
        IMAGE_OPTIONAL_HEADER64 header{};
        if (!readAt(file, optional, &header, sizeof header))
            return false;
        directories = header.NumberOfRvaAndSizes;
        certificates = header.DataDirectory[IMAGE_DIRECTORY_ENTRY_SECURITY];
    } else if (magic == IMAGE_NT_OPTIONAL_HDR32_MAGIC) {
        IMAGE_OPTIONAL_HEADER32 header{};
        if (!readAt(file, optional, &header, sizeof header))
            return false;
        directories = header.NumberOfRvaAndSizes;
        certificates = header.DataDirectory[IMAGE_DIRECTORY_ENTRY_SECURITY];
    }
    return directories > IMAGE_DIRECTORY_ENTRY_SECURITY && certificates.VirtualAddress != 0 &&
           certificates.Size != 0;
}

// Empty when the installer is unsigned (the signed statement vouches for it) or its signature holds,
// else why not.
std::string signatureRefusal(HANDLE file, const std::wstring& path) {
    const Authenticode signature = authenticodeOf(path, file);
    if (signature.state == Authenticode::State::Valid)
        return {};
    // "No signature" also comes for a certificate table that cannot be read: only a file without one
    // counts as unsigned.
    if (signature.state == Authenticode::State::Unsigned && !hasCertificateTable(file))
        return {};
    return "The installer's signature is not valid, so it was not started. " +
           errorText(DWORD(signature.status));
}

} // namespace

std::vector<std::wstring> downloadFoldersOf(void* token) {
    std::vector<std::wstring> folders;
    PWSTR local = nullptr;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, static_cast<HANDLE>(token), &local)) &&
        local) {
        folders.push_back(std::wstring(local) + L"\\Downloaded Installations");
        folders.push_back(std::wstring(local) + L"\\Temp");
    }
    CoTaskMemFree(local);
    wchar_t windows[MAX_PATH] = {};
    const UINT length = GetWindowsDirectoryW(windows, MAX_PATH);
    if (length > 0 && length < MAX_PATH)
        folders.push_back(std::wstring(windows, length) + L"\\Downloaded Installations");
    return folders;
}

std::string startInstallerAsAdministrator(const InstallerRequest& request) {
    const ElevatedJudge::Installer& expected = request.expected;
    if (!expected.refusal.empty())
        return expected.refusal;
    const std::wstring& downloaded = request.downloaded;
    const std::wstring programData = programDataFolder();
    if (programData.empty())
        return "The installer cannot be started: the ProgramData folder cannot be found.";
    removeEarlierFolders(programData);
    const std::size_t separator = downloaded.find_last_of(L"\\/");
    const std::wstring name = separator == std::wstring::npos ? downloaded : downloaded.substr(separator + 1);
    if (name.empty() || narrow(name) != expected.name)
        return "The installer " + quoted(downloaded) + " is not the signed installer " + expected.name + ".";
    Handle source;
    if (std::string refusal = openDownloaded(request, source); !refusal.empty())
        return refusal;

    DWORD error = 0;
    const std::wstring folder = makeProtectedFolder(programData, error);
    if (folder.empty())
        return "The installer cannot be started: no folder can be made for it in " + quoted(programData) +
               ". " + errorText(error);
    const std::wstring copy = folder + L"\\" + name;
    std::string refusal = copyFile(source.get(), downloaded, copy);
    source.close();
    // Others may read and so run the copy, but no one may write, rename or delete it until it has started.
    Handle held;
    if (refusal.empty()) {
        held.reset(CreateFileW(copy.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!held.valid())
            refusal = "The installer " + quoted(copy) + " cannot be opened. " + errorText(GetLastError());
    }
    if (refusal.empty()) {
        const auto [size, sha256] = sha256Of(held.get());
        if (sha256.empty())
            refusal = "The installer " + quoted(copy) + " cannot be read.";
        else if (size != expected.size || sha256 != expected.sha256)
            refusal = "The installer is not the signed installer that was downloaded, so it was not started.";
    }
    if (refusal.empty())
        refusal = signatureRefusal(held.get(), copy);
    if (refusal.empty()) {
        std::wstring commandLine = L"\"" + copy + L"\"";
        std::wstring environment = environmentWithTemp(folder);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        if (CreateProcessW(copy.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                           CREATE_UNICODE_ENVIRONMENT, environment.data(), folder.c_str(), &startup,
                           &process)) {
            CloseHandle(process.hThread);
            CloseHandle(process.hProcess);
        } else {
            refusal = "The installer " + quoted(copy) + " could not be started. " + errorText(GetLastError());
        }
    }
    held.close();
    if (!refusal.empty()) {
        DeleteFileW(copy.c_str());
        RemoveDirectoryW(folder.c_str());
    }
    return refusal;
}

} // namespace platform::win32
