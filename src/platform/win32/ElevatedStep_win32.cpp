#include "platform/win32/ElevatedStep.h"

#include "platform/ElevatedRequest.h"
#include "platform/ForwardingPlatform.h"
#include "platform/win32/Authenticode_win32.h"
#include "platform/win32/HeldFolder_win32.h"
#include "platform/win32/InstallerStart_win32.h"
#include "platform/win32/Win32Platform.h"

#include <windows.h>

#include <bcrypt.h>
#include <sddl.h>
#include <shellapi.h>

#include <cwchar>
#include <vector>

namespace platform::win32 {
namespace {

using enum ElevatedRequestKind;
// The first byte of a reply, with a text after it. checkWritable, writeFile and stageFile turn
// CannotCreate into FileCreateError and other failures into FileError; NotDone answers a deletion,
// which reports false instead of throwing. The numbers cross the pipe, so both ends must be built
// with the same order.
enum Status : std::uint8_t { Done = 0, CannotCreate, Failed, NotDone };

constexpr std::wstring_view kCommand = L"--elevated-step";
// The copy refuses a pipe argument that does not begin with this, so start must build its names
// from it.
constexpr std::wstring_view kPipePrefix = L"\\\\.\\pipe\\Quellix-elevated-";
constexpr DWORD kStartLimitMs = 10 * 60 * 1000; // the user may take a while at the prompt

// Whole transfers over an overlapped pipe: false when the other end is gone.
bool transfer(HANDLE pipe, void* data, size_t size, bool writing) {
    auto* bytes = static_cast<std::uint8_t*>(data);
    // The pipe is opened for overlapped work, so even a blocking transfer needs an OVERLAPPED with
    // an event to wait on. Without an event the loop is skipped and the result is false.
    OVERLAPPED overlapped{};
    overlapped.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    bool whole = overlapped.hEvent != nullptr;
    for (size_t done = 0; whole && done < size;) {
        // At most 1 MiB a turn, which also keeps the cast to DWORD from cutting a large size: 2.5
        // MiB goes as 1, 1 and 0.5 MiB.
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(size - done, 1u << 20));
        DWORD moved = 0;
        ResetEvent(overlapped.hEvent);
        const BOOL started = writing ? WriteFile(pipe, bytes + done, chunk, nullptr, &overlapped)
                                     : ReadFile(pipe, bytes + done, chunk, nullptr, &overlapped);
        // ERROR_IO_PENDING is the usual start of an overlapped transfer, not a failure;
        // GetOverlappedResult then blocks until it ends. Fewer bytes than asked may move, so the
        // loop goes on from `done`. A transfer of no bytes counts as the end, or the loop would
        // never finish.
        whole = (started || GetLastError() == ERROR_IO_PENDING) &&
                GetOverlappedResult(pipe, &overlapped, &moved, TRUE) && moved > 0;
        done += moved;
    }
    if (overlapped.hEvent)
        CloseHandle(overlapped.hEvent);
    return whole;
}

// Sends the number's bytes as they lie in memory, so the receiver must read the very same type; a
// wider or narrower one would shift everything after it.
template <typename Number> bool send(HANDLE pipe, Number number) {
    return transfer(pipe, &number, sizeof number, true);
}

template <typename Number> bool receive(HANDLE pipe, Number& number) {
    return transfer(pipe, &number, sizeof number, false);
}

// The const_cast holds because transfer only reads from the buffer when `writing` is true.
bool sendBytes(HANDLE pipe, const void* data, size_t size) {
    return size == 0 || transfer(pipe, const_cast<void*>(data), size, true);
}

// Reads what sendText writes: a 32-bit length, then that many bytes. The length is checked against
// `limit` before the resize, so a wrong length cannot cause a huge allocation.
bool receiveBytes(HANDLE pipe, std::string& text, std::uint32_t limit) {
    std::uint32_t size = 0;
    if (!receive(pipe, size) || size > limit)
        return false;
    text.resize(size);
    return size == 0 || transfer(pipe, text.data(), size, false);
}

bool sendText(HANDLE pipe, std::string_view text) {
    return send(pipe, static_cast<std::uint32_t>(text.size())) && sendBytes(pipe, text.data(), text.size());
}

// Two digits for each of 16 bytes, 32 in all: the byte 0xA7 gives "a" from its high half (10) and
// "7" from its low half.
std::wstring randomHex() {
    std::uint8_t random[16] = {};
    BCryptGenRandom(nullptr, random, sizeof random, BCRYPT_USE_SYSTEM_PREFERRED_RNG);
    std::wstring hex;
    for (const std::uint8_t byte : random) {
        hex += L"0123456789abcdef"[byte >> 4];
        hex += L"0123456789abcdef"[byte & 15];
    }
    return hex;
}

std::wstring systemFolder() {
    wchar_t folder[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    // GetSystemDirectoryW answers 0 on failure and the size it needs when the buffer is too small;
    // both give an empty string here, which callers must expect.
    return std::wstring(folder, length < MAX_PATH ? length : 0);
}

#ifdef QUELLIX_TEST_HOOKS
// Tests stand in for the user's answer at Windows' prompt.
bool declinedInTest() {
    return _wgetenv(L"QUELLIX_DECLINE_ELEVATION") != nullptr;
}
#else
bool declinedInTest() {
    return false;
}
#endif

// What the judge reads of the held folder comes through it, so that it judges the very files the
// write replaces; the rest (the program's own stored files) as usual.
class HeldView final : public ForwardingPlatform {
public:
    // Keeps references only: the platform and the held folder must both outlive the view.
    HeldView(Platform& inner, HeldFolder& folder) : ForwardingPlatform(inner), m_folder(folder) {}
    bool fileExists(std::string_view path) override {
        return m_folder.holds(path) ? m_folder.exists(path) : ForwardingPlatform::fileExists(path);
    }
    std::vector<std::uint8_t> readFile(std::string_view path) override {
        return m_folder.holds(path) ? m_folder.read(path) : ForwardingPlatform::readFile(path);
    }
    std::shared_ptr<const std::vector<std::uint8_t>> readFileShared(std::string_view path) override {
        // Goes through the readFile above, so a shared read of a held path also gets the held
        // folder's bytes.
        return std::make_shared<const std::vector<std::uint8_t>>(readFile(path));
    }

private:
    HeldFolder& m_folder;
};

// Why this copy serves nothing to the process `client`; empty when it may. A signed copy serves only a
// program signed by the same publisher: a program of the user's own cannot use it. An unsigned copy (a
// build of one's own) proves nothing of itself and serves its client.
std::string clientRefusal(DWORD client) {
    // Gives the full path of a process's executable, or an empty string for a null handle or a
    // failed query. `size` goes in as the buffer's capacity and comes back as the path's length.
    const auto imageOf = [](HANDLE process) {
        std::wstring path(32 * 1024, L'\0');
        DWORD size = DWORD(path.size());
        if (!process || !QueryFullProcessImageNameW(process, 0, path.data(), &size))
            return std::wstring();
        path.resize(size);
        return path;
    };
    const Authenticode own = authenticodeOf(imageOf(GetCurrentProcess()));
    if (own.state == Authenticode::State::Unsigned)
        return {};
    constexpr const char* kRefused = "The program that asks for administrator rights is not signed as "
                                     "Quellix's own, so nothing was changed.";
    // Only a plainly unsigned copy takes the way out above. A copy whose signature is present but
    // does not hold refuses every client.
    if (own.state != Authenticode::State::Valid)
        return kRefused;
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, client);
    const std::wstring image = imageOf(process);
    if (process)
        CloseHandle(process);
    // A client that cannot be opened or named gets a default Authenticode, whose state is Invalid,
    // and so is refused.
    const Authenticode theirs = image.empty() ? Authenticode{} : authenticodeOf(image);
    // Thumbprints are compared, and a thumbprint belongs to one certificate: two programs signed
    // with different certificates do not match, even if both signatures are valid.
    return theirs.state == Authenticode::State::Valid && theirs.signer == own.signer ? std::string()
                                                                                     : kRefused;
}

// Windows 11 and Server 2022 can refuse, for this process, any junction that a non-administrator
// made: the guard against redirection where the system has it. Elsewhere (older systems, Wine) the held
// folders and final paths stand alone.
void enableRedirectionGuard() {
    struct RedirectionTrustPolicy {
        DWORD flags; // bit 0: enforce
    } policy{1};
    constexpr int kProcessRedirectionTrustPolicy = 16;
    using SetPolicy = BOOL(WINAPI*)(int, PVOID, SIZE_T);
    // Looked up at run time, so the program still loads on a system whose kernel32 lacks the
    // function. The call's result is not used: where the policy is unknown the copy carries on
    // without it.
    const auto set = reinterpret_cast<SetPolicy>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32"), "SetProcessMitigationPolicy")));
    if (set)
        set(kProcessRedirectionTrustPolicy, &policy, sizeof policy);
}

} // namespace

std::wstring elevatedStepProgram() {
#ifdef QUELLIX_TEST_HOOKS
    // Test programs are not Quellix: they name the program that serves as their step.
    if (const wchar_t* program = _wgetenv(L"QUELLIX_ELEVATED_STEP_PROGRAM"); program && *program)
        return program;
#endif
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        // A path that does not fit is cut and the answer equals the buffer's size, so only a
        // smaller answer is whole. The buffer grows 260, 520, 1040 until it fits.
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    // Looks for a dot or a backslash, whichever comes last, so only the file name's extension is
    // dropped: "C:\Apps\Quellix.com" gives "C:\Apps\Quellix.exe", and the dot in
    // "C:\my.apps\Quellix" is left alone.
    const size_t dot = path.find_last_of(L".\\");
    if (dot != std::wstring::npos && path[dot] == L'.')
        path.resize(dot);
    return path + L".exe";
}

// Each failure closes what was opened so far and ends in cannotCreate, which must not return: the
// lines after it take the failed step as done.
std::unique_ptr<ElevatedStep> ElevatedStep::start(std::string_view path, const std::wstring& program) {
    const DWORD self = GetCurrentProcessId();
    // For process 4242 the name is "\\.\pipe\Quellix-elevated-4242-" and 32 random digits. It
    // holds no space, so it arrives in the copy as a single argument.
    const std::wstring pipeName = std::wstring(kPipePrefix) + std::to_wstring(self) + L"-" + randomHex();
    // One instance, made before the copy starts: no one else can be the server it connects to. Only
    // the user's own account, SYSTEM and Administrators may open it at all.
    const std::wstring sid = currentUserSid();
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    // The Administrators entry (BA) matters when someone else's administrator password is typed at
    // the prompt: the copy then runs under that account, not the user's.
    if (sid.empty() || !ConvertStringSecurityDescriptorToSecurityDescriptorW(
                           (L"D:P(A;;GA;;;" + sid + L")(A;;GA;;;SY)(A;;GA;;;BA)").c_str(), SDDL_REVISION_1,
                           &descriptor, nullptr))
        cannotCreate(path, GetLastError());
    SECURITY_ATTRIBUTES security{sizeof security, descriptor, FALSE};
    // FILE_FLAG_FIRST_PIPE_INSTANCE makes the creation fail if a pipe of this name already exists,
    // instead of joining it as a further instance.
    HANDLE pipe = CreateNamedPipeW(
        pipeName.c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_FIRST_PIPE_INSTANCE | FILE_FLAG_OVERLAPPED,
        PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1, 1 << 16, 1 << 16, 0,
        &security);
    // Read before LocalFree, which may change the last error.
    const DWORD pipeError = GetLastError();
    LocalFree(descriptor);
    if (pipe == INVALID_HANDLE_VALUE)
        cannotCreate(path, pipeError);
    if (declinedInTest()) {
        CloseHandle(pipe);
        cannotCreate(path, ERROR_CANCELLED);
    }
    const std::wstring parameters = std::wstring(kCommand) + L" " + pipeName + L" " + std::to_wstring(self);
    const std::wstring folder = systemFolder(); // never a folder the user can write
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    // SEE_MASK_NOCLOSEPROCESS gives back the process handle, which is needed below to notice an
    // early exit and to compare process ids, and later by the destructor.
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    info.lpVerb = L"runas";
    info.lpFile = program.c_str();
    info.lpParameters = parameters.c_str();
    info.lpDirectory = folder.empty() ? nullptr : folder.c_str();
    info.nShow = SW_HIDE;
    if (!ShellExecuteExW(&info) || !info.hProcess) {
        const DWORD error = info.hProcess ? ERROR_INVALID_HANDLE : GetLastError();
        CloseHandle(pipe);
        cannotCreate(path, error);
    }
    OVERLAPPED overlapped{};
    overlapped.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    // The copy may connect before this call; Windows then reports ERROR_PIPE_CONNECTED, which is
    // success. Otherwise the connection is pending and is waited for.
    bool connected = ConnectNamedPipe(pipe, &overlapped) || GetLastError() == ERROR_PIPE_CONNECTED;
    if (!connected && GetLastError() == ERROR_IO_PENDING) {
        // The process is waited on too, so a copy that exits before connecting ends the wait at
        // once (WAIT_OBJECT_0 + 1) rather than after the whole limit.
        const HANDLE waits[] = {overlapped.hEvent, info.hProcess};
        DWORD ignored = 0;
        connected = WaitForMultipleObjects(2, waits, FALSE, kStartLimitMs) == WAIT_OBJECT_0 &&
                    GetOverlappedResult(pipe, &overlapped, &ignored, FALSE);
        if (!connected)
            CancelIo(pipe);
    }
    CloseHandle(overlapped.hEvent);
    ULONG client = 0;
    // The pipe's access list admits other processes of the same user, so the one that connected
    // must also be the one just launched.
    if (!connected || !GetNamedPipeClientProcessId(pipe, &client) || client != GetProcessId(info.hProcess)) {
        CloseHandle(pipe);
        TerminateProcess(info.hProcess, 1);
        CloseHandle(info.hProcess);
        cannotCreate(path, ERROR_PIPE_NOT_CONNECTED);
    }
    // From here the object owns both handles, and its destructor closes them.
    return std::unique_ptr<ElevatedStep>(new ElevatedStep(pipe, info.hProcess));
}

ElevatedStep::ElevatedStep(void* pipe, void* process) : m_pipe(pipe), m_process(process) {}

ElevatedStep::~ElevatedStep() {
    CloseHandle(m_pipe); // the copy sees the end and exits
    // Gives a change still under way up to five seconds to finish. The copy is not killed after
    // that; only the handle is let go.
    WaitForSingleObject(m_process, 5000);
    CloseHandle(m_process);
}

ElevatedStep::Reply ElevatedStep::ask(ElevatedRequestKind request, std::string_view path,
                                      std::span<const std::uint8_t> data) {
    Reply reply{Failed, {}};
    const std::string framed =
        frameElevatedRequest(request, path, {reinterpret_cast<const char*>(data.data()), data.size()});
    const HANDLE pipe = m_pipe;
    if (!sendBytes(pipe, framed.data(), framed.size()) || !receive(pipe, reply.status) ||
        !receiveBytes(pipe, reply.message, kElevatedPathLimit * 4))
        return {Failed, "The program that writes with administrator rights ended unexpectedly."};
    return reply;
}

void ElevatedStep::checkWritable(std::string_view path) {
    const Reply reply = ask(Check, path, {});
    if (reply.status == CannotCreate)
        throw FileCreateError(reply.message);
    if (reply.status != Done)
        throw FileError(reply.message);
}

void ElevatedStep::writeFile(std::string_view path, std::span<const std::uint8_t> bytes) {
    const Reply reply = ask(Write, path, bytes);
    if (reply.status == CannotCreate)
        throw FileCreateError(reply.message);
    if (reply.status != Done)
        throw FileError(reply.message.empty() ? "Cannot write file \"" + std::string(path) + "\"."
                                              : reply.message);
}

bool ElevatedStep::deleteFile(std::string_view path) {
    // Everything but Done is false, a lost copy included; the reason in the message is dropped.
    return ask(Delete, path, {}).status == Done;
}

std::string ElevatedStep::stageFile(std::string_view path, std::span<const std::uint8_t> bytes) {
    const Reply reply = ask(Stage, path, bytes);
    if (reply.status == CannotCreate)
        throw FileCreateError(reply.message);
    if (reply.status != Done)
        throw FileError(reply.message.empty() ? "Cannot write file \"" + std::string(path) + "\"."
                                              : reply.message);
    // On success the message is no error text but the path of the staged temporary, which
    // commitStagedFile wants back.
    return reply.message;
}

void ElevatedStep::commitStagedFile(std::string_view temporary, std::string_view path) {
    // The target travels as the request's path and the temporary as its data; the copy reads them
    // in these roles.
    const Reply reply =
        ask(CommitStaged, path, {reinterpret_cast<const std::uint8_t*>(temporary.data()), temporary.size()});
    if (reply.status != Done)
        throw FileError(reply.message.empty() ? "Cannot write file \"" + std::string(path) + "\"."
                                              : reply.message);
}

// Keeps the folder and translates only the name: "C:\Chat\skins\.a.bmp.quellix-staged-12-3" gives
// "C:\Chat\skins\a.bmp". A path without a backslash is taken as a bare name.
std::string stagedTarget(std::string_view temporary) {
    const std::size_t separator = temporary.find_last_of('\\');
    const std::string_view folder =
        temporary.substr(0, separator == std::string_view::npos ? 0 : separator + 1);
    const std::string name = stagedTargetName(temporary.substr(folder.size()));
    return name.empty() ? std::string() : std::string(folder) + name;
}

std::string ElevatedStep::startInstaller(const std::filesystem::path& downloaded, std::string_view statement,
                                         std::string_view signature) {
    // The copy splits this at the first newline, so the statement itself must not contain one.
    const std::string vouched = std::string(statement) + "\n" + std::string(signature);
    const Reply reply = ask(StartInstaller, narrow(downloaded.wstring()),
                            {reinterpret_cast<const std::uint8_t*>(vouched.data()), vouched.size()});
    return reply.status == Done ? std::string() : reply.message;
}

// Checks the path's text first, then its spelling, then what lies on the disk, and accepts only at
// the two places that return an empty string. `top` is written only there, so after a refusal it
// still holds whatever it held before.
std::string elevatedTargetRefusal(std::string_view requested, std::wstring* top) {
    // A staged temporary is judged as the file it stands for, and must be a plain file itself.
    const std::string staged = stagedTarget(requested);
    if (!staged.empty()) {
        const DWORD attributes = GetFileAttributesW(widen(requested).c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES &&
            (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)))
            return "Cannot create file \"" + std::string(requested) +
                   "\". It is no file of Yahoo Messenger's.";
    }
    const std::string_view path = staged.empty() ? requested : std::string_view(staged);
    std::string refusal = elevatedPathRefusal(path);
    if (!refusal.empty())
        return refusal;
    // Set ahead as the answer for every later return that refuses.
    refusal = "Cannot create file \"" + std::string(path) +
              "\". It is neither in Yahoo Messenger's folder nor the HTML replacement file.";
    const std::wstring given = widen(path);
    wchar_t full[MAX_PATH * 4] = {};
    const DWORD length = GetFullPathNameW(given.c_str(), DWORD(std::size(full)), full, nullptr);
    // A path too long for the buffer leaves `target` empty, which then differs from `given` and is
    // refused.
    const std::wstring target(full, length < std::size(full) ? length : 0);
    // Spelled as the system spells it: a path the system would rewrite leads elsewhere than it reads.
    const bool plain = equalNoCase(target, given);
    if (!plain)
        return refusal;
    const auto isLink = [](const std::wstring& at) {
        const DWORD attributes = GetFileAttributesW(at.c_str());
        return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
    };
    // A target that does not exist yet is fine, since a write may create it; one that exists must
    // be neither a folder nor a link.
    const DWORD targetAttributes = GetFileAttributesW(target.c_str());
    if (targetAttributes != INVALID_FILE_ATTRIBUTES &&
        (targetAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)))
        return refusal;
    if (equalNoCase(target, L"C:\\BlankQLXP.html")) {
        if (top)
            *top = L"C:\\";
        return {};
    }
    // The messenger's folder: the nearest of the few folders above that holds YahooMessenger.exe.
    std::wstring folder = target;
    // Climbs one folder a turn, five at most. For "C:\Chat\skins\Blue\a.bmp" it tries
    // "C:\Chat\skins\Blue", "C:\Chat\skins" and then "C:\Chat", where the executable is found and
    // `inside` becomes "skins\Blue\a.bmp".
    for (int depth = 0; depth < 5; ++depth) {
        const size_t separator = folder.find_last_of(L'\\');
        // In "C:\x" the backslash is at index 2, so the climb stops before the drive's root, which
        // is not accepted as a messenger's folder.
        if (separator == std::wstring::npos || separator < 3)
            return refusal;
        folder.resize(separator);
        const std::wstring executable = folder + L"\\YahooMessenger.exe";
        const DWORD attributes = GetFileAttributesW(executable.c_str());
        // A folder or a link named like the executable does not count, and the search goes on
        // above it.
        if (attributes == INVALID_FILE_ATTRIBUTES ||
            (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)))
            continue;
        const std::wstring inside = target.substr(folder.size() + 1);
        // The nearest folder with the executable decides: a target outside the two permitted
        // places is refused there, with no look further up.
        if (!equalNoCase(inside, L"YahooMessenger.exe") && !startsWithNoCase(inside, L"skins\\"))
            return refusal;
        // Every folder from the messenger's down to the target's is a real one.
        for (size_t at = folder.size(); at != std::wstring::npos; at = target.find(L'\\', at + 1))
            if (isLink(target.substr(0, at)))
                return refusal;
        if (top)
            *top = folder;
        return {};
    }
    return refusal;
}

// Nothing means an ordinary start of the program. Otherwise the exit code is 2 for a malformed
// command line or a pipe of another process, 1 when the pipe cannot be opened, and 0 when the
// conversation is over.
std::optional<int> serveElevatedStep(ElevatedJudge& judge) {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!arguments)
        return std::nullopt;
    // CommandLineToArgvW returns one block to be freed with LocalFree; this does it on every way
    // out, and `arguments` stays usable until then.
    struct Free {
        wchar_t** arguments;
        ~Free() { LocalFree(arguments); }
    } free{arguments};
    if (count < 2 || arguments[1] != kCommand)
        return std::nullopt;
    if (count != 4 || !startsWithNoCase(arguments[2], kPipePrefix))
        return 2;
    enableRedirectionGuard();
    // SECURITY_IDENTIFICATION lets the pipe's server learn who this process is but not act with
    // its administrator rights.
    const HANDLE pipe =
        CreateFileW(arguments[2], GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                    FILE_FLAG_OVERLAPPED | SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION, nullptr);
    if (pipe == INVALID_HANDLE_VALUE)
        return 1;
    // Served only to the process that asked for it.
    ULONG server = 0;
    if (!GetNamedPipeServerProcessId(pipe, &server) || std::to_wstring(server) != arguments[3]) {
        CloseHandle(pipe);
        return 2;
    }
    // The user the client runs as: when a standard user typed an administrator's password, this copy
    // runs as that administrator, whose download folder is not the client's.
    HANDLE clientToken = nullptr;
    // If the process or its token cannot be opened, `clientToken` stays null: installer requests
    // are then refused, while file requests go on.
    if (const HANDLE client = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, server)) {
        OpenProcessToken(client, TOKEN_QUERY | TOKEN_DUPLICATE | TOKEN_IMPERSONATE, &clientToken);
        CloseHandle(client);
    }
    struct CloseToken {
        HANDLE& token;
        ~CloseToken() {
            if (token)
                CloseHandle(token);
        }
    } closeToken{clientToken};
    // Worked out once, yet sent as the answer to each request instead of ending here, so the
    // client can show the reason.
    const std::string refusedClient = clientRefusal(server);
    // `false` keeps this platform from elevating, so the copy does not start a step of its own.
    Win32Platform files(false);
    std::wstring top;
    const ElevatedRead read = [pipe](void* buffer, std::size_t size) {
        return size == 0 || transfer(pipe, buffer, size, false);
    };
    for (;;) {
        std::optional<ElevatedRequest> received = readElevatedRequest(read);
        if (!received)
            break; // the user's process is done, or speaks nonsense
        const ElevatedRequestKind request = received->kind;
        const std::string& path = received->path;
        const std::string& data = received->data;
        std::uint8_t status = Done;
        std::string message;
        // A failed request becomes a reply, and the loop goes on to the next one.
        try {
            if (!refusedClient.empty())
                throw FileCreateError(refusedClient);
            const std::span<const std::uint8_t> bytes{reinterpret_cast<const std::uint8_t*>(data.data()),
                                                      data.size()};
            // Comes before the target check because its path is a downloaded file, which that
            // check would refuse.
            if (request == StartInstaller) {
                // Without a newline the whole data is the statement and the signature is empty;
                // the judge still gets both.
                const std::size_t newline = data.find('\n');
                InstallerRequest installer;
                installer.downloaded = widen(path);
                installer.downloadFolders = downloadFoldersOf(clientToken);
                installer.clientToken = clientToken;
                if (clientToken)
                    installer.expected = judge.installer(std::string_view(data).substr(0, newline),
                                                         newline == std::string::npos
                                                             ? std::string_view()
                                                             : std::string_view(data).substr(newline + 1));
                else
                    installer.expected.refusal = "The user who asked cannot be told.";
                message = startInstallerAsAdministrator(installer);
                status = message.empty() ? Done : Failed;
            } else if (message = elevatedTargetRefusal(path, &top); !message.empty()) {
                // A refused deletion is simply not done, since the client's deleteFile returns
                // false rather than throwing.
                status = request == Delete ? NotDone : CannotCreate;
            } else if (request == Delete) {
                // Only what the program ever deletes there: the HTML file and its own temporaries.
                status = (stagedTarget(path).empty() && !equalNoCase(widen(path), L"C:\\BlankQLXP.html")) ||
                                 !HeldFolder(path, top).remove(path)
                             ? NotDone
                             : Done;
            } else if (request == Check) {
                HeldFolder(path, top).checkWritable(path);
            } else if (request == Write || request == Stage) {
                // The folder is held from before the judging until after the write, so what the
                // judge read is what gets replaced. The view refers to `folder` and must not
                // outlive it.
                HeldFolder folder(path, top);
                HeldView view(files, folder);
                if (message = judge.writeRefusal(path, bytes, view); !message.empty())
                    status = CannotCreate;
                else if (request == Write)
                    folder.write(path, bytes);
                else
                    message = folder.stage(path, bytes);
            } else if (request == CommitStaged) {
                // Only a temporary staged for this very target, beside it.
                if (!equalNoCase(widen(stagedTarget(data)), widen(path)) ||
                    !elevatedTargetRefusal(data).empty()) {
                    status = Failed;
                    message = "Cannot write file \"" + path +
                              "\". The file to put in its place is not its staged copy.";
                } else {
                    // `top` still belongs to `path` here: the check of the temporary was given no
                    // `top` to overwrite.
                    HeldFolder(path, top).commit(data, path);
                }
            }
        } catch (const FileCreateError& error) {
            // Stands before the general handler so that this failure keeps its own status and the
            // client throws FileCreateError again.
            status = CannotCreate;
            message = error.what();
        } catch (const std::exception& error) {
            status = Failed;
            message = error.what();
        }
        // Sent for every request, failed ones too, because ask waits for it. If it cannot be sent,
        // the client is gone and the copy ends.
        if (!send(pipe, status) || !sendText(pipe, message))
            break;
    }
    CloseHandle(pipe);
    return 0;
}

} // namespace platform::win32
