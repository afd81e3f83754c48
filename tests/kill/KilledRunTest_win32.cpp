// The console program's apply and clean on the stand-in installation, ended with TerminateProcess at
// random moments: every file it writes and every messenger registry value must be whole, as before the
// run or as after an uninterrupted one, and running the same command again must finish the work and
// leave no temporary behind. Runs only under Wine, as the stand-in replaces the messenger's world.
//
// QUELLIX_KILL_SEED sets the moments (the seed used is printed), QUELLIX_KILLS the kills per command.
#include "KillSnapshot.h"
#include "StandIn.h"

#include "platform/win32/Win32Platform.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

using namespace engine;

#if !defined(QUELLIX_BINARY_FROM_TESTS)
#error "QUELLIX_BINARY_FROM_TESTS names the console program relative to this test's folder"
#endif

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using platform::win32::narrow;
using platform::win32::widen;

// The exit code TerminateProcess gives, told apart from any the program returns itself.
constexpr UINT kKilledCode = 0xC0DE;

using killcheck::differences;
using killcheck::find;
using killcheck::fromEnvironment;
using killcheck::neitherBeforeNorAfter;
using killcheck::readAll;
using killcheck::Snapshot;

// A killed run's journal is one too: the next run finishes it and removes it.
bool isTemporary(const fs::path& file) {
    const std::string name = narrow(file.filename().wstring());
    return name.find(".quellix-") != std::string::npos || name == "Journal.txt";
}

// The files under `folder` as "<label>/<path there>", but those `skip` names.
void addTree(Snapshot& taken, const fs::path& folder, const std::string& label,
             const std::function<bool(const fs::path&)>& skip = {}) {
    std::error_code error;
    if (!fs::is_directory(folder, error))
        return;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        const fs::path relative = entry.path().lexically_relative(folder);
        const std::string name = label + "/" + narrow(relative.generic_wstring());
        if (isTemporary(entry.path()))
            taken.temporaries.push_back(name);
        else if (!skip || !skip(relative))
            taken.files[name] = readAll(entry.path());
    }
}

// Each value's type and data, each key's being there, under a key and its subkeys.
void addRegistryKey(Snapshot& taken, HKEY root, const std::wstring& path, REGSAM view,
                    const std::string& label) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(root, path.c_str(), 0, KEY_READ | view, &key) != ERROR_SUCCESS)
        return;
    taken.files[label + "/"] = "key";
    DWORD subkeys = 0, longestSubkey = 0, values = 0, longestName = 0, largestData = 0;
    RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &subkeys, &longestSubkey, nullptr, &values, &longestName,
                     &largestData, nullptr, nullptr);
    for (DWORD index = 0; index < values; ++index) {
        std::wstring name(longestName + 1, L'\0');
        std::string data(largestData, '\0');
        DWORD nameLength = longestName + 1, dataLength = largestData, type = 0;
        if (RegEnumValueW(key, index, name.data(), &nameLength, nullptr, &type,
                          reinterpret_cast<BYTE*>(data.data()), &dataLength) == ERROR_SUCCESS)
            taken.files[label + ": " + narrow(name.substr(0, nameLength))] =
                std::to_string(type) + ":" + data.substr(0, dataLength);
    }
    std::vector<std::wstring> names;
    for (DWORD index = 0; index < subkeys; ++index) {
        std::wstring name(longestSubkey + 1, L'\0');
        DWORD nameLength = longestSubkey + 1;
        if (RegEnumKeyExW(key, index, name.data(), &nameLength, nullptr, nullptr, nullptr, nullptr) ==
            ERROR_SUCCESS)
            names.push_back(name.substr(0, nameLength));
    }
    RegCloseKey(key);
    for (const std::wstring& name : names)
        addRegistryKey(taken, root, path + L"\\" + name, view, label + "/" + narrow(name));
}

void addRegistryValues(Snapshot& taken, HKEY root, const wchar_t* path,
                       std::initializer_list<const wchar_t*> names, const std::string& label) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(root, path, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return;
    for (const wchar_t* name : names) {
        DWORD type = 0, size = 0;
        if (RegQueryValueExW(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
            continue;
        std::string data(size, '\0');
        if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size) ==
            ERROR_SUCCESS)
            taken.files[label + ": " + narrow(name)] = std::to_string(type) + ":" + data.substr(0, size);
    }
    RegCloseKey(key);
}

// One argument as CommandLineToArgvW reads it back.
std::wstring quoted(const std::wstring& argument) {
    if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos)
        return argument;
    std::wstring text = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t character : argument) {
        if (character == L'\\') {
            ++backslashes;
            continue;
        }
        text.append(character == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        text += character;
    }
    text.append(backslashes * 2, L'\\');
    return text + L"\"";
}

struct Command {
    const char* name;
    std::vector<std::string> arguments;
};

struct Outcome {
    DWORD exitCode = 0;
    bool started = false;
    bool killed = false;
    double seconds = 0;
    std::string output;
};

// An uninterrupted command: its shorter duration, the installation before and after it.
struct Runs {
    double shortestSeconds = 1e9;
    Snapshot before, after;
};

class KilledRunTest : public testing::Test {
protected:
    void SetUp() override {
        wchar_t self[32768] = {};
        const DWORD length = GetModuleFileNameW(nullptr, self, DWORD(std::size(self)));
        m_program = (fs::path(std::wstring(self, length)).parent_path() / QUELLIX_BINARY_FROM_TESTS)
                        .lexically_normal();
        ASSERT_TRUE(fs::is_regular_file(m_program)) << narrow(m_program.wstring());
        // A folder of each test's own: a killed run's handles may outlast it for a moment under Wine.
        static int tests = 0;
        m_scratch = fs::temp_directory_path() /
                    ("quellix-kill-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++tests));
        std::error_code ignored;
        fs::remove_all(m_scratch, ignored);
        fs::create_directories(m_scratch);
    }
    void TearDown() override {
        m_installation.reset();
        std::error_code error;
        fs::remove_all(m_scratch, error);
    }

    // A fresh installation, brought to where a command starts by the uninterrupted `earlier` ones.
    void freshInstallation(const std::vector<const Command*>& earlier) {
        m_installation.reset(); // its world goes before the next one is laid out
        m_installation.emplace(standin::startsWithWindows());
        for (const Command* command : earlier) {
            const Outcome outcome = run(*command);
            EXPECT_TRUE(succeeded(outcome)) << command->name << " before the run:\n" << outcome.output;
        }
    }

    // The installation's scratch folder (the working folder, where the backup goes), the messenger's
    // folder, the HTML file and what else lies at the root of drive C, the program's application data
    // but its log, and the messenger's registry values.
    Snapshot snapshot() {
        Snapshot taken;
        platform::Platform& system = m_installation->system();
        addTree(taken, m_installation->root(), "work");
        addTree(taken, system.nativePath(m_installation->messengerFolder()), "messenger");
        // Appended to at every run, so any of its lengths is whole.
        addTree(taken, system.localAppDataFolder() / "Quellix", "appdata/Quellix",
                [](const fs::path& file) { return file == "Quellix.log" || file == "Quellix.log.1"; });
        const fs::path html = system.nativePath("C:\\BlankQLXP.html");
        if (fs::is_regular_file(html))
            taken.files["C/BlankQLXP.html"] = readAll(html);
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(html.parent_path(), error))
            if (isTemporary(entry.path()))
                taken.temporaries.push_back("C/" + narrow(entry.path().filename().wstring()));
        addRegistryKey(taken, HKEY_CURRENT_USER, L"Software\\yahoo", 0, "registry/HKCU/Software/yahoo");
        addRegistryKey(taken, HKEY_LOCAL_MACHINE, L"Software\\yahoo", KEY_WOW64_32KEY,
                       "registry/HKLM32/Software/yahoo");
        addRegistryValues(taken, HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Run",
                          {L"Yahoo! Pager", L"Messenger (Yahoo!)"}, "registry/HKCU/Run");
        return taken;
    }

    // Where the program keeps the backup, as the snapshot names it.
    std::string backupInSnapshot() {
        platform::Platform& system = m_installation->system();
        return "appdata/" + narrow(fs::relative(system.nativePath(m_installation->backupPath()),
                                                system.localAppDataFolder())
                                       .generic_wstring());
    }

    // Runs the program on the installation, ending it after `killAfter` when given.
    // `onInstallation`: the run is given the installation's folder.
    Outcome run(const Command& command, std::optional<Clock::duration> killAfter = {},
                bool onInstallation = true) {
        std::wstring line = quoted(m_program.wstring());
        for (const std::string& argument : command.arguments)
            line += L" " + quoted(widen(argument));
        if (onInstallation)
            line += L" --folder " + quoted(widen(m_installation->messengerFolder()));
        const fs::path output = m_scratch / "output";
        SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
        const HANDLE in = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                                      OPEN_EXISTING, 0, nullptr);
        const HANDLE out = CreateFileW(output.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                       &inherited, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = in;
        startup.hStdOutput = out;
        startup.hStdError = out;
        PROCESS_INFORMATION process{};
        const std::wstring work = m_installation->root().wstring();

        Outcome outcome;
        const Clock::time_point start = Clock::now();
        outcome.started = CreateProcessW(m_program.c_str(), line.data(), nullptr, nullptr, TRUE,
                                         CREATE_NO_WINDOW, nullptr, work.c_str(), &startup, &process);
        const DWORD startError = GetLastError();
        CloseHandle(in);
        CloseHandle(out);
        if (!outcome.started) {
            outcome.output = "CreateProcessW failed: " + platform::win32::lastErrorText(startError);
            return outcome;
        }
        CloseHandle(process.hThread);
        bool terminated = false;
        if (killAfter) {
            std::this_thread::sleep_for(*killAfter);
            terminated = TerminateProcess(process.hProcess, kKilledCode);
        }
        WaitForSingleObject(process.hProcess, INFINITE);
        outcome.seconds = std::chrono::duration<double>(Clock::now() - start).count();
        GetExitCodeProcess(process.hProcess, &outcome.exitCode);
        // Closed, so the next run sees the killed process gone and may take its temporaries away.
        CloseHandle(process.hProcess);
        outcome.killed = terminated && outcome.exitCode == kKilledCode;
        outcome.output = readAll(output);
        return outcome;
    }

    static bool succeeded(const Outcome& outcome) { return outcome.started && outcome.exitCode == 0; }

    // Runs the command uninterrupted on two fresh installations, to learn that its result is always the
    // same; the shorter run's duration (the other may have waited on a busy machine).
    Runs runWhole(const std::vector<const Command*>& earlier, const Command& command) {
        Runs runs;
        for (int time = 0; time < 2; ++time) {
            freshInstallation(earlier);
            const Snapshot before = snapshot();
            const Outcome outcome = run(command);
            EXPECT_TRUE(succeeded(outcome)) << command.name << " (exit code " << outcome.exitCode << "):\n"
                                            << outcome.output;
            runs.shortestSeconds = std::min(runs.shortestSeconds, outcome.seconds);
            const Snapshot result = snapshot();
            EXPECT_TRUE(result.temporaries.empty()) << command.name;
            if (time > 0) {
                EXPECT_EQ(differences(before, runs.before), "") << command.name << " started elsewhere";
                EXPECT_EQ(differences(result, runs.after), "") << command.name << " gave another result";
            }
            runs.before = before;
            runs.after = result;
        }
        return runs;
    }

    // What is wrong with the installation after the command was killed and then run again to its end;
    // `was` and `done` are the snapshots before and after an uninterrupted run.
    std::string killedThenRunAgain(const Command& command, const Snapshot& was, const Snapshot& done) {
        const Snapshot interrupted = snapshot();
        m_leftTemporary += !interrupted.temporaries.empty();
        std::string torn = neitherBeforeNorAfter(interrupted, was, done);
        if (const auto backup = find(interrupted, backupInSnapshot()); backup && *backup != m_original)
            torn += "  " + backupInSnapshot() + " is not the original executable\n";
        if (!torn.empty())
            return "files neither as before nor as after the run:\n" + torn;

        // Killed once its commit was made, before it said so: a run after it may find nothing to undo.
        const bool alreadyDone = differences(interrupted, done).empty() && interrupted.temporaries.empty();
        const Outcome again = run(command);
        if (!succeeded(again) && !alreadyDone)
            return "the run after it failed (exit code " + std::to_string(again.exitCode) + "):\n" +
                   again.output;
        const Snapshot finished = snapshot();
        if (const std::string wrong = differences(finished, done); !wrong.empty())
            return "the run after it left another result than an uninterrupted run:\n" + wrong +
                   "It said:\n" + again.output;
        if (!finished.temporaries.empty()) {
            std::string names;
            for (const std::string& name : finished.temporaries)
                names += "  " + name + "\n";
            return "temporaries left after the run that followed:\n" + names;
        }
        return {};
    }

    // Kills the command at random moments of runs on fresh installations brought by `earlier` to
    // `before`; `after` is what an uninterrupted run leaves. The first few failures are told in full,
    // the rest counted.
    void killRepeatedly(const std::vector<const Command*>& earlier, const Command& command, const Runs& whole,
                        int kills, std::mt19937_64& random) {
        std::uniform_int_distribution<long long> moment(0,
                                                        static_cast<long long>(whole.shortestSeconds * 1e6));
        int finishedFirst = 0, failed = 0;
        m_leftTemporary = 0;
        for (int kill = 0; kill < kills; ++kill) {
            const auto delay = std::chrono::microseconds(moment(random));
            freshInstallation(earlier);
            std::string wrong;
            if (const std::string moved = differences(snapshot(), whole.before); !moved.empty()) {
                wrong = "the installation did not start where the uninterrupted run did:\n" + moved;
            } else {
                const Outcome outcome = run(command, delay);
                if (!outcome.started)
                    wrong = outcome.output;
                finishedFirst += !outcome.killed;
                if (wrong.empty())
                    wrong = killedThenRunAgain(command, whole.before, whole.after);
            }
            if (!wrong.empty() && ++failed <= 3)
                ADD_FAILURE() << command.name << ", kill " << kill << " after " << delay.count()
                              << " µs: " << wrong;
        }
        std::cout << command.name << ": " << kills << " kills, " << finishedFirst
                  << " after the run had ended, " << m_leftTemporary << " left a temporary, " << failed
                  << " failed\n";
    }

    fs::path m_program;
    fs::path m_scratch; // the test's own files, apart from the installation's
    std::optional<standin::Installation> m_installation;
    std::string m_original; // the executable before any run
    int m_leftTemporary = 0;
};

TEST_F(KilledRunTest, ApplyAndCleanKilledAnywhereLeaveWholeFilesAndFinishWhenRunAgain) {
    const Command apply{
        "apply",
        {"apply", "--adverts", "all", "--ui", "all", "--multiple-instances", "on", "--auto-start", "off"}};
    const Command clean{"clean", {"clean", "--restore-backup", "--remove-html", "--restore-ui"}};
    const unsigned long long seed = std::strtoull(
        std::getenv("QUELLIX_KILL_SEED") ? std::getenv("QUELLIX_KILL_SEED") : "20240917", nullptr, 10);
    // Wine starts a process slowly, so fewer kills than on Linux by default.
    const int kills = fromEnvironment("QUELLIX_KILLS", 10);
    std::cout << "QUELLIX_KILL_SEED=" << seed << " QUELLIX_KILLS=" << kills << "\n";
    std::mt19937_64 random(seed);

    const Runs applied = runWhole({}, apply);
    const Runs cleaned = runWhole({&apply}, clean);
    ASSERT_FALSE(HasFailure());

    // The runs write what they should, or the checks below would prove little.
    const Snapshot& was = applied.before;
    const Snapshot& done = applied.after;
    const std::string executable = "messenger/YahooMessenger.exe";
    ASSERT_TRUE(find(was, executable));
    m_original = *find(was, executable);
    EXPECT_EQ(differences(cleaned.before, done), "") << "clean starts elsewhere than apply ends";
    EXPECT_NE(find(done, executable), find(was, executable));
    EXPECT_EQ(find(done, backupInSnapshot()), find(was, executable));
    EXPECT_TRUE(find(done, "C/BlankQLXP.html"));
    for (const char* skin :
         {"IMWindow/IMWindow.xml", "FriendList/FriendList.xml", "ContactCard/ContactCard.xml"}) {
        const std::string path = "messenger/skins/Default/" + std::string(skin);
        EXPECT_TRUE(find(was, path)) << skin;
        EXPECT_NE(find(done, path), find(was, path)) << skin;
    }
    int kept = 0;
    for (const auto& [path, content] : done.files)
        kept += path.starts_with("appdata/Quellix/Skins/");
    EXPECT_GE(kept, 3);
    EXPECT_EQ(differences(cleaned.after, was).find("messenger/"), std::string::npos)
        << "clean does not give the messenger's files back:\n"
        << differences(cleaned.after, was);
    std::cout << "uninterrupted: apply " << applied.shortestSeconds << " s, clean " << cleaned.shortestSeconds
              << " s\n";

    killRepeatedly({}, apply, applied, kills, random);
    killRepeatedly({&apply}, clean, cleaned, kills, random);
}

// A full disk: the messenger's folder copied to a small file system (tests/support/full-disk-under-wine
// mounts it), which holds its executable once but not twice. The run refuses with the reason, says no
// success, and every file stays as it was.
TEST_F(KilledRunTest, AnApplyOnAFullDiskChangesNothingAndSaysNoSuccess) {
    const wchar_t* full = _wgetenv(L"QUELLIX_FULL_DISK");
    if (!full || !*full)
        GTEST_SKIP() << "no small file system was given (QUELLIX_FULL_DISK)";
    freshInstallation({});
    const fs::path folder = fs::path(full) / "Messenger";
    fs::copy(m_installation->system().nativePath(m_installation->messengerFolder()), folder,
             fs::copy_options::recursive);
    const auto filesIn = [](const fs::path& root) {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (entry.is_regular_file())
                files[narrow(entry.path().lexically_relative(root).wstring())] = readAll(entry.path());
        return files;
    };
    const auto before = filesIn(folder);
    const Snapshot store = snapshot();

    const Outcome outcome = run(
        {"apply", {"apply", "--adverts", "all", "--folder", narrow(folder.wstring())}}, std::nullopt, false);
    EXPECT_EQ(outcome.exitCode, 1u) << outcome.output;
    EXPECT_EQ(outcome.output.find("Successfully"), std::string::npos) << outcome.output;
    EXPECT_NE(outcome.output.find(" Nothing was changed."), std::string::npos) << outcome.output;
    // Wine's words for ERROR_DISK_FULL, and Windows' own.
    EXPECT_TRUE(outcome.output.find("Disk full.") != std::string::npos ||
                outcome.output.find("not enough space on the disk") != std::string::npos)
        << "the real reason:\n"
        << outcome.output;
    EXPECT_TRUE(filesIn(folder) == before) << "the messenger's files as they were, no temporary left";
    EXPECT_EQ(differences(snapshot(), store), "") << "nothing kept in the store either";
}

} // namespace
