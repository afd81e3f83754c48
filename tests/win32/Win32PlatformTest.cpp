/*
 * Runs the Windows platform layer against real windows, registry keys, processes, named mutexes
 * and files, and checks what Windows itself then shows. Small scope-bound helpers set up each
 * situation and undo it on leaving the scope, so the order of their declarations matters: a
 * process has to end before the folder holding its executable is removed. For the single-instance
 * tests the program starts itself, or a copy under another name, with a filter that runs one
 * disabled test; that test shows a minimised window whose title comes through the environment. The
 * file tests hold a file open from a second thread and check that a replacement waits out a short
 * hold but gives up on a lasting one.
 */
#include "platform/win32/Win32Platform.h"
#include "engine/MessengerLocator.h"

#include "HeldFile.h"
#include "StandIn.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <thread>
#include <windows.h>

using namespace engine;

namespace {

namespace fs = std::filesystem;
using platform::RegistryAccess;
using platform::RegistryRoot;

// A registered top-level window, destroyed with its class at the end of the scope.
class TopLevelWindow {
public:
    // Neither call's result is checked here; a failure of either leaves m_window null, which
    // created() reports. The window has no WS_VISIBLE style, so a lookup has to find hidden
    // windows too.
    TopLevelWindow(const wchar_t* className, const wchar_t* title) : m_className(className) {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = className;
        RegisterClassW(&windowClass);
        m_window = CreateWindowExW(0, className, title, WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                                   windowClass.hInstance, nullptr);
    }
    // The window goes first, because Windows refuses to unregister a class that still has a
    // window.
    ~TopLevelWindow() {
        DestroyWindow(m_window);
        UnregisterClassW(m_className, GetModuleHandleW(nullptr));
    }
    bool created() const {
        // The error code is the thread's last one, so this has to be asked straight after
        // construction, before another Windows call overwrites it.
        if (!m_window)
            std::printf("CreateWindowExW failed: %lu\n", GetLastError());
        return m_window != nullptr;
    }
    HWND handle() const { return m_window; }

private:
    // Kept as a pointer and used again in the destructor, so the name must outlive the window; the
    // callers pass literals.
    const wchar_t* m_className;
    HWND m_window;
};

TEST(Win32PlatformTest, TheMessengerRunsWhileAWindowOfItsClassExists) {
    platform::win32::Win32Platform system;
    EXPECT_FALSE(messengerRuns(system));
    {
        TopLevelWindow impostor(L"NotTheMessenger", L"Yahoo! Messenger");
        ASSERT_TRUE(impostor.created());
        EXPECT_FALSE(messengerRuns(system)) << "the caption does not count";
    }
    {
        // The reverse of the impostor: the right class under an arbitrary caption.
        TopLevelWindow messenger(L"YahooBuddyMain", L"Anything at all");
        ASSERT_TRUE(messenger.created());
        EXPECT_TRUE(messengerRuns(system));
    }
    // The window is gone with its scope, so the answer has to be looked up afresh on each call.
    EXPECT_FALSE(messengerRuns(system));
}

TEST(Win32PlatformTest, TheVersionIsReadFromTheThirtyTwoBitViewOnly) {
    standin::Options options;
    options.version = std::nullopt;
    standin::Installation messenger(options);
    HKEY key = nullptr;
    // KEY_WOW64_64KEY names the 64-bit view whatever the bitness of this program. Writing under
    // HKEY_LOCAL_MACHINE needs administrator rights; without them the test stops here.
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\yahoo\\pager", 0, nullptr, 0,
                              KEY_ALL_ACCESS | KEY_WOW64_64KEY, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const wchar_t version[] = L"11.0.0.1751";
    // The size is in bytes and includes the terminating null, as REG_SZ wants: 12 wide characters,
    // 24 bytes.
    RegSetValueExW(key, L"ProductVersion", 0, REG_SZ, reinterpret_cast<const BYTE*>(version), sizeof version);
    RegCloseKey(key);
    EXPECT_EQ(readMessengerVersion(messenger.system()), "0.0.0.0") << "no fallback to the 64-bit view";
    // No helper removes this key, so the check above is an EXPECT, which goes on after a failure,
    // and not an ASSERT, which would leave the key for later tests.
    RegDeleteKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\yahoo\\pager", KEY_WOW64_64KEY, 0);
}

TEST(Win32PlatformTest, OpeningAKeyNeverCreatesIt) {
    platform::win32::Win32Platform system;
    // Read and write access is asked for, the case in which a create-or-open call would quietly
    // make the key; the direct RegOpenKeyExW then looks without going through the platform.
    EXPECT_FALSE(system.openRegistryKey(RegistryRoot::CurrentUser, "Software\\QuellixNeverCreated",
                                        RegistryAccess::ReadWrite));
    HKEY key = nullptr;
    EXPECT_NE(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\QuellixNeverCreated", 0, KEY_READ, &key),
              ERROR_SUCCESS);
}

// Read as binary so that line ends are not translated. A file that cannot be opened gives an empty
// string, not an error.
std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(Win32PlatformTest, FilesAreReplacedWholeOrNotAtAll) {
    standin::Installation messenger;
    platform::Platform& system = messenger.system();
    const std::string exe = messenger.messengerFolder() + "\\YahooMessenger.exe";
    const std::vector<std::uint8_t> patched = {'M', 'Z', 1, 2, 3};

    const std::string original = contents(system.nativePath(exe));
    {
        // While the file is held the write has to throw and leave the old bytes; the same write
        // succeeds once this scope ends, which shows that the hold alone was the cause.
        standin::HeldFile running(system.nativePath(exe));
        EXPECT_THROW(system.writeFile(exe, patched), platform::FileCreateError);
        EXPECT_EQ(contents(system.nativePath(exe)), original);
    }
    system.writeFile(exe, patched);
    EXPECT_EQ(system.readFile(exe), patched);
    EXPECT_THROW(system.writeFile(messenger.messengerFolder() + "\\No Folder\\file.txt", patched),
                 platform::FileCreateError);

    // Counted after a refused write, a successful one and one into a missing folder: a temporary
    // file left behind here by one of them would be a third entry.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry :
         fs::directory_iterator(system.nativePath(messenger.messengerFolder())))
        ++entries;
    EXPECT_EQ(entries, 2) << "the executable and the skins; no temporary files";
}

} // namespace

namespace {

TEST(Win32PlatformTest, OnlyOneCopyHoldsTheNamedMutex) {
    platform::win32::Win32Platform system;
    auto first = system.claimSingleInstance("QuellixSingleInstanceTest");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->notificationHandle(), -1) << "a later copy brings this one forward itself";
    EXPECT_FALSE(system.claimSingleInstance("QuellixSingleInstanceTest"));
    // A mutex name lives as long as a handle to it is open, so the next claim succeeds only if
    // this releases the handle and the refused claim above kept none of its own.
    first.reset();
    EXPECT_TRUE(system.claimSingleInstance("QuellixSingleInstanceTest"));
}

} // namespace

namespace {

// A folder of the test's own under the temporary folder, removed with what it holds.
class ScratchFolder {
public:
    // The process id keeps two simultaneous runs apart and the counter keeps the folders of one
    // run apart: process 4120 makes quellix-4120-0, then quellix-4120-1.
    ScratchFolder()
        : m_path(fs::temp_directory_path() /
                 ("quellix-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(s_count++))) {
        fs::create_directories(m_path);
    }
    ~ScratchFolder() {
        // The error_code overload keeps the destructor from throwing on a file still in use; such
        // a file stays behind without failing the test.
        std::error_code error;
        fs::remove_all(m_path, error);
    }
    const fs::path& path() const { return m_path; }

private:
    static inline int s_count = 0;
    fs::path m_path;
};

// The buffer is read only after both arguments are evaluated, so it is filled by then. A failed
// call returns 0 and gives an empty path.
fs::path thisProgram() {
    wchar_t path[MAX_PATH] = {};
    return std::wstring(path, GetModuleFileNameW(nullptr, path, MAX_PATH));
}

// Polls for about five seconds, 200 times 25 ms, plus the time the condition itself takes. The
// last call covers a change during the final sleep.
bool eventually(const std::function<bool()>& condition) {
    for (int i = 0; i < 200; ++i) {
        if (condition())
            return true;
        Sleep(25);
    }
    return condition();
}

// A process of `program`, ended with this.
class ChildProcess {
public:
    ChildProcess(const fs::path& program, const std::wstring& arguments, DWORD flags) {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        // The program is quoted so that a path with spaces stays one argument. The string must be
        // a writable one, as CreateProcessW may change the command line in place.
        std::wstring commandLine = L"\"" + program.wstring() + L"\" " + arguments;
        if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, flags, nullptr,
                            nullptr, &startup, &m_process))
            m_process = {};
    }
    ~ChildProcess() {
        if (!m_process.hProcess)
            return;
        // Termination is only begun by this call; the wait lets the process be gone before the
        // caller looks for it or removes its executable.
        TerminateProcess(m_process.hProcess, 0);
        WaitForSingleObject(m_process.hProcess, 10000);
        CloseHandle(m_process.hThread);
        CloseHandle(m_process.hProcess);
    }
    // Two copies would close the same handles twice. WindowedProgram can still return one from a
    // lambda, because the result is constructed in place.
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    bool started() const { return m_process.hProcess != nullptr; }
    DWORD id() const { return m_process.dwProcessId; }

private:
    PROCESS_INFORMATION m_process{};
};

// A messenger started in another session has no window on this desktop; its process shows it all the
// same. Held suspended: only its name counts.
TEST(Win32PlatformTest, TheMessengerRunsWhileAProcessOfItsNameExists) {
    const struct {
        const wchar_t* fileName;
        bool counts;
    } cases[] = {
        {L"YahooMessenger.exe", true},
        {L"yAHOOmESSENGER.EXE", true},
        {L"YahooMessenger2.exe", false},
        {L"OldYahooMessenger.exe", false},
    };
    platform::win32::Win32Platform system;
    for (const auto& c : cases) {
        // Declared outside the inner scope, so the process has ended before the folder with its
        // executable is removed.
        const ScratchFolder folder;
        const fs::path copy = folder.path() / c.fileName;
        fs::copy_file(thisProgram(), copy);
        {
            // Without arguments a running copy would start on the tests itself; suspended, it
            // never reaches them.
            ChildProcess process(copy, L"", CREATE_SUSPENDED);
            ASSERT_TRUE(process.started()) << GetLastError();
            EXPECT_EQ(system.isMessengerRunning(), c.counts) << copy;
        }
        EXPECT_FALSE(system.isMessengerRunning()) << copy << " has ended";
    }
}

// Run by the single-instance test in a copy of this program: a minimised window with the title asked.
TEST(Win32PlatformHelper, DISABLED_ShowsAMinimisedWindow) {
    // Fails at once when the variable is missing, as when disabled tests are run by hand. The
    // DISABLED_ prefix keeps the helper out of ordinary runs.
    const char* title = std::getenv("QUELLIX_TEST_WINDOW_TITLE");
    ASSERT_TRUE(title);
    const std::wstring wideTitle = platform::win32::widen(title);
    TopLevelWindow window(L"QuellixTestCopy", wideTitle.c_str());
    ASSERT_TRUE(window.created());
    ShowWindow(window.handle(), SW_SHOWMINIMIZED);
    MSG message;
    // Messages have to be pumped for the window to answer a restore coming from another process.
    // DefWindowProcW posts no quit message, so the loop lasts until the parent terminates the
    // process. The comparison with 0 also ends it on -1, an error.
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
}

// `program` (this one, or a copy of it under another name) showing a minimised window titled `title`.
class WindowedProgram {
public:
    WindowedProgram(const fs::path& program, const std::string& title)
        : m_process([&] {
              // The child gets a copy of the environment as it is when CreateProcessW runs, so the
              // title is set inside the initialiser, before m_process exists, and can be cleared
              // right after.
              SetEnvironmentVariableA("QUELLIX_TEST_WINDOW_TITLE", title.c_str());
              return ChildProcess(program,
                                  L"--gtest_also_run_disabled_tests "
                                  L"--gtest_filter=Win32PlatformHelper.DISABLED_ShowsAMinimisedWindow",
                                  0);
          }()) {
        SetEnvironmentVariableA("QUELLIX_TEST_WINDOW_TITLE", nullptr);
        // The outcome is dropped: a window that did not appear in time leaves window() null, which
        // the tests assert on.
        eventually([&] {
            EnumWindows(
                [](HWND window, LPARAM parameter) {
                    auto* self = reinterpret_cast<WindowedProgram*>(parameter);
                    DWORD process = 0;
                    GetWindowThreadProcessId(window, &process);
                    // TRUE goes on to the next window and FALSE ends the enumeration. A minimised
                    // window still counts as visible, so both conditions hold only once the child
                    // has shown its window minimised.
                    if (process != self->m_process.id() || !IsWindowVisible(window) || !IsIconic(window))
                        return TRUE;
                    self->m_window = window;
                    return FALSE;
                },
                reinterpret_cast<LPARAM>(this));
            return m_window != nullptr;
        });
    }
    HWND window() const { return m_window; }

private:
    ChildProcess m_process;
    HWND m_window = nullptr;
};

TEST(Win32PlatformTest, OnlyAnEarlierCopyOfThisProgramIsBroughtForward) {
    platform::win32::Win32Platform system;
    // Held to the end of the test, so both later claims are refused; what matters is which window
    // each refused claim restores.
    const auto first = system.claimSingleInstance("QuellixForwardTest");
    ASSERT_TRUE(first);
    ScratchFolder folder;
    const fs::path otherProgram = folder.path() / "OtherProgram.exe";
    fs::copy_file(thisProgram(), otherProgram);

    const WindowedProgram other(otherProgram, "QuellixForwardTest");
    ASSERT_TRUE(other.window());
    EXPECT_FALSE(system.claimSingleInstance("QuellixForwardTest"));
    // That nothing happens cannot be polled for, so a wrong restore gets this long to show.
    Sleep(200);
    EXPECT_TRUE(IsIconic(other.window())) << "another program's window of that title is left alone";

    // Both windows now carry the title and the other program's is still there, so the search has
    // to tell them apart by their program and not by the title alone.
    const WindowedProgram copy(thisProgram(), "QuellixForwardTest");
    ASSERT_TRUE(copy.window());
    EXPECT_FALSE(system.claimSingleInstance("QuellixForwardTest"));
    EXPECT_TRUE(eventually([&] { return !IsIconic(copy.window()); })) << "the earlier copy is restored";
    EXPECT_TRUE(IsIconic(other.window()));
}

TEST(Win32PlatformTest, OnlyThisProgramsOwnMutexMeansAnotherCopy) {
    platform::win32::Win32Platform system;
    // Any program may name a mutex for the window title.
    const HANDLE plain = CreateMutexW(nullptr, FALSE, L"QuellixPlainName");
    ASSERT_TRUE(plain);
    // Succeeds although a mutex of exactly this name exists, so the claim must use a name of its
    // own, not the bare title.
    EXPECT_TRUE(system.claimSingleInstance("QuellixPlainName"));
    CloseHandle(plain);

    // The name taken by something that is no mutex: the copy runs rather than end unseen.
    const std::wstring name = platform::win32::instanceMutexName("QuellixTakenName");
    ASSERT_FALSE(name.empty());
    // Events and mutexes share one namespace in Windows, so a mutex of this name can be neither
    // created nor opened while the event exists.
    const HANDLE event = CreateEventW(nullptr, TRUE, FALSE, name.c_str());
    ASSERT_TRUE(event);
    const auto first = system.claimSingleInstance("QuellixTakenName");
    EXPECT_TRUE(first);
    // The first claim is still held here, yet the second is granted: with the name taken, no copy
    // can be told from another.
    EXPECT_TRUE(system.claimSingleInstance("QuellixTakenName"));
    CloseHandle(event);
}

// An environment variable set for the scope, then put back.
class ScopedVariable {
public:
    ScopedVariable(const wchar_t* name, const std::wstring& value) : m_name(name) {
        // 32767 characters is the most an environment variable can hold, so one call is enough. If
        // nothing is read, m_saved stays empty and the destructor removes the variable.
        std::wstring saved(32767, L'\0');
        const DWORD length = GetEnvironmentVariableW(name, saved.data(), DWORD(saved.size()));
        if (length > 0)
            m_saved = saved.substr(0, length);
        SetEnvironmentVariableW(name, value.c_str());
    }
    ~ScopedVariable() { SetEnvironmentVariableW(m_name, m_saved ? m_saved->c_str() : nullptr); }

private:
    const wchar_t* m_name;
    std::optional<std::wstring> m_saved;
};

// An empty path instead would put the program's files at the root of the working folder's drive.
TEST(Win32PlatformTest, AFolderWindowsCannotNameIsAnError) {
    platform::win32::Win32Platform system;
    // 303 characters, past the 260 of MAX_PATH. Both variables are set because Windows looks at
    // TMP before TEMP.
    const std::wstring tooLong = L"C:\\" + std::wstring(300, L'a');
    const ScopedVariable tmp(L"TMP", tooLong), temp(L"TEMP", tooLong);
    EXPECT_THROW(system.tempFolder(), platform::FileError);
}

// The stream is a temporary, closed at the end of the statement, so the file is complete and no
// longer open when this returns.
void writeText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// Holds `file` as a scanner or an indexer does, reading and sharing all but its deletion, for `hold`;
// a negative hold lasts as long as this.
class Holder {
public:
    // Without FILE_SHARE_DELETE, Windows refuses to rename, replace or delete the file while the
    // handle is open; reading and writing it still work.
    Holder(const fs::path& file, std::chrono::milliseconds hold)
        : m_handle(CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, 0, nullptr)) {
        if (hold.count() >= 0)
            m_release = std::thread([this, hold] {
                std::this_thread::sleep_for(hold);
                // The exchange marks the handle as closed, so the destructor does not close it a
                // second time.
                CloseHandle(std::exchange(m_handle, INVALID_HANDLE_VALUE));
            });
    }
    ~Holder() {
        // Joined before m_handle is read, since the thread writes it without a lock; destroying a
        // joinable thread would also end the program. A timed hold therefore always runs its full
        // length.
        if (m_release.joinable())
            m_release.join();
        if (m_handle != INVALID_HANDLE_VALUE)
            CloseHandle(m_handle);
    }
    // To be asked right after construction: once a timed hold has run out the answer is false.
    bool holds() const { return m_handle != INVALID_HANDLE_VALUE; }

private:
    HANDLE m_handle;
    std::thread m_release;
};

// The platform's retries have to last longer than kMoment; kThroughout is negative, which Holder
// takes as until its destruction.
constexpr std::chrono::milliseconds kMoment{200}, kThroughout{-1};

TEST(Win32PlatformTest, AFileHeldForAMomentIsStillReplaced) {
    const struct {
        const char* name;
        bool holdNewFile; // else the one replaced
        bool targetExists;
        std::chrono::milliseconds hold;
        bool replaced;
    } cases[] = {
        {"new file held for a moment", true, true, kMoment, true},
        {"new file held for a moment, nothing to replace", true, false, kMoment, true},
        {"replaced file held for a moment", false, true, kMoment, true},
        {"new file held throughout", true, true, kThroughout, false},
        {"replaced file held throughout", false, true, kThroughout, false},
    };
    ScratchFolder folder;
    for (const auto& c : cases) {
        // Each case sets up both files anew, because a case that fails leaves its new file behind
        // and a case that succeeds leaves its target.
        const fs::path from = folder.path() / "new.txt", to = folder.path() / "file.txt";
        fs::remove(to);
        writeText(from, "new");
        if (c.targetExists)
            writeText(to, "old");
        std::error_code result;
        {
            // The scope ends after the move, so a lasting hold covers every retry and yet is gone
            // before the next case removes the target.
            const Holder holder(c.holdNewFile ? from : to, c.hold);
            ASSERT_TRUE(holder.holds()) << c.name;
            result = platform::moveReplacing(from, to);
        }
        EXPECT_EQ(!result, c.replaced) << c.name << ": " << result.message();
        // A failed move must lose neither file: the old text is still in the target and the new
        // file still under its first name.
        EXPECT_EQ(contents(to), c.replaced ? "new" : "old") << c.name;
        EXPECT_EQ(fs::exists(from), !c.replaced) << c.name;
    }
}

TEST(Win32PlatformTest, AWriteWaitsForAMomentaryHolderOnly) {
    platform::win32::Win32Platform system;
    ScratchFolder folder;
    const fs::path file = folder.path() / "held.txt";
    const std::string path = platform::win32::narrow(file.wstring());
    writeText(file, "old");
    {
        // The write below returns only after the hold has run out, so it has to wait instead of
        // throwing on the first refusal.
        const Holder scanner(file, kMoment);
        system.writeFile(path, std::vector<std::uint8_t>{'n', 'e', 'w'});
    }
    EXPECT_EQ(contents(file), "new");

    const Holder holder(file, kThroughout);
    EXPECT_THROW(system.writeFile(path, std::vector<std::uint8_t>{'l', 'o', 's', 't'}),
                 platform::FileCreateError);
    EXPECT_EQ(contents(file), "new");
}

} // namespace
