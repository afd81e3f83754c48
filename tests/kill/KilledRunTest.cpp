// The real program's apply and clean on a stand-in Wine prefix, killed (SIGKILL) at random moments:
// every file it writes must be whole, as before the run or as after an uninterrupted one, and running
// the same command again must finish the work and leave no temporary behind.
//
// QUELLIX_KILL_SEED sets the moments (the seed used is printed), QUELLIX_KILLS the kills per command.
#include "KillSnapshot.h"
#include "StandIn.h"
#include "engine/InstallationStore.h"
#include "platform/wine/WinePlatform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace engine;

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

using killcheck::differences;
using killcheck::find;
using killcheck::fromEnvironment;
using killcheck::neitherBeforeNorAfter;
using killcheck::readAll;
using killcheck::Snapshot;

// Appended to at every run, so any of its lengths is whole; and the file the run's lock is taken on.
bool isProgramsOwn(const std::string& path) {
    return path.ends_with("/Quellix/Quellix.log") || path.ends_with("/Quellix/Run.lock");
}

Snapshot snapshot(const fs::path& root) {
    Snapshot taken;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.is_symlink())
            continue;
        const std::string path = entry.path().lexically_relative(root).string();
        // A killed run's journal is one too: the next run finishes it and removes it.
        if (entry.path().filename().string().find(".quellix-") != std::string::npos ||
            path.ends_with("/Quellix/Journal.txt"))
            taken.temporaries.push_back(path);
        else if (!isProgramsOwn(path))
            taken.files[path] = readAll(entry.path());
    }
    return taken;
}

void copyTree(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
}

struct Command {
    const char* name;
    std::vector<std::string> arguments;
};

struct Outcome {
    int status = 0;
    bool killed = false;
    double seconds = 0;
    std::string output;
};

class KilledRunTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "quellix-kill.XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_scratch = pattern;
    }
    void TearDown() override {
        std::error_code error;
        fs::remove_all(m_scratch, error);
    }

    // Runs the program on a tree ("prefix/", the working folder "work/" and "home/"), killing it after
    // `killAfter` when given.
    // Its output goes to a file of the scratch folder named `outputName`.
    Outcome run(const fs::path& tree, const Command& command, std::optional<Clock::duration> killAfter = {},
                const std::string& outputName = "output") {
        std::vector<std::string> arguments{QUELLIX_BINARY};
        arguments.insert(arguments.end(), command.arguments.begin(), command.arguments.end());
        std::vector<std::string> environment;
        for (char** variable = environ; *variable; ++variable) {
            const std::string_view entry(*variable);
            const std::string_view name = entry.substr(0, entry.find('='));
            if (name != "WINEPREFIX" && name != "HOME" && name != "DISPLAY" && name != "WAYLAND_DISPLAY")
                environment.emplace_back(entry);
        }
        environment.push_back("WINEPREFIX=" + (tree / "prefix").string());
        environment.push_back("HOME=" + (tree / "home").string());
        const auto pointers = [](std::vector<std::string>& strings) {
            std::vector<char*> list;
            for (std::string& text : strings)
                list.push_back(text.data());
            list.push_back(nullptr);
            return list;
        };
        std::vector<char*> argv = pointers(arguments);
        std::vector<char*> envp = pointers(environment);
        const std::string work = (tree / "work").string();
        const std::string output = (m_scratch / outputName).string();

        const Clock::time_point start = Clock::now();
        const pid_t child = ::fork();
        if (child == 0) {
            const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (::chdir(work.c_str()) != 0 || out < 0 || ::dup2(out, 1) < 0 || ::dup2(out, 2) < 0)
                ::_exit(126);
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        Outcome outcome;
        if (killAfter) {
            std::this_thread::sleep_for(*killAfter);
            ::kill(child, SIGKILL);
        }
        ::waitpid(child, &outcome.status, 0);
        outcome.seconds = std::chrono::duration<double>(Clock::now() - start).count();
        outcome.killed = WIFSIGNALED(outcome.status);
        outcome.output = readAll(output);
        return outcome;
    }

    static bool succeeded(const Outcome& outcome) {
        return WIFEXITED(outcome.status) && WEXITSTATUS(outcome.status) == 0;
    }

    // Runs the command uninterrupted on a copy of `from` into `into`, twice to learn that its result
    // is always the same; the shorter run's duration (the other may have waited on a busy machine).
    double runWhole(const fs::path& from, const fs::path& into, const Command& command) {
        double shortest = 1e9;
        std::optional<Snapshot> first;
        for (int time = 0; time < 2; ++time) {
            copyTree(from, into);
            const Outcome outcome = run(into, command);
            EXPECT_TRUE(succeeded(outcome)) << command.name << ":\n" << outcome.output;
            shortest = std::min(shortest, outcome.seconds);
            const Snapshot result = snapshot(into);
            EXPECT_TRUE(result.temporaries.empty()) << command.name;
            if (first)
                EXPECT_EQ(differences(result, *first), "") << command.name << " gave another result";
            first = result;
        }
        return shortest;
    }

    // What is wrong with the tree after the command was killed and then run again to its end; `was` and
    // `done` are the trees before and after an uninterrupted run.
    std::string killedThenRunAgain(const fs::path& trial, const Command& command, const Snapshot& was,
                                   const Snapshot& done) {
        const Snapshot interrupted = snapshot(trial);
        m_leftTemporary += !interrupted.temporaries.empty();
        std::string torn = neitherBeforeNorAfter(interrupted, was, done);
        if (const auto backup = find(interrupted, m_backup); backup && *backup != m_original)
            torn += "  " + m_backup + " is not the original executable\n";
        if (!torn.empty())
            return "files neither as before nor as after the run:\n" + torn;

        // Killed once its commit was made, before it said so: a run after it may find nothing to undo.
        const bool alreadyDone = differences(interrupted, done).empty() && interrupted.temporaries.empty();
        const Outcome again = run(trial, command);
        if (!succeeded(again) && !alreadyDone)
            return "the run after it failed:\n" + again.output;
        const Snapshot finished = snapshot(trial);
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

    // Kills the command at random moments of runs on copies of `before`; `after` is what an
    // uninterrupted run leaves. The first few failures are told in full, the rest counted.
    void killRepeatedly(const fs::path& before, const fs::path& after, const Command& command, int kills,
                        double runSeconds, std::mt19937_64& random) {
        const Snapshot was = snapshot(before);
        const Snapshot done = snapshot(after);
        const fs::path trial = m_scratch / "trial";
        std::uniform_int_distribution<long> moment(0, long(runSeconds * 1e6));
        int finishedFirst = 0, failed = 0;
        m_leftTemporary = 0;
        for (int kill = 0; kill < kills; ++kill) {
            const auto delay = std::chrono::microseconds(moment(random));
            copyTree(before, trial);
            finishedFirst += !run(trial, command, delay).killed;
            if (const std::string wrong = killedThenRunAgain(trial, command, was, done);
                !wrong.empty() && ++failed <= 3)
                ADD_FAILURE() << command.name << ", kill " << kill << " after " << delay.count()
                              << " µs: " << wrong;
        }
        std::cout << command.name << ": " << kills << " kills, " << finishedFirst
                  << " after the run had ended, " << m_leftTemporary << " left a temporary, " << failed
                  << " failed\n";
    }

    fs::path m_scratch;
    const std::string m_executable = "drive_c/Program Files/Yahoo!/Messenger/YahooMessenger.exe";
    std::string m_original; // the executable before any run
    std::string m_backup;   // where the program keeps the backup, in the tree
    int m_leftTemporary = 0;
};

TEST_F(KilledRunTest, ApplyAndCleanKilledAnywhereLeaveWholeFilesAndFinishWhenRunAgain) {
    // The settings too: every one of them is one rewrite of user.reg with the files.
    const Command apply{
        "apply",
        {"apply", "--adverts", "all", "--ui", "all", "--multiple-instances", "on", "--auto-start", "off"}};
    const Command clean{"clean", {"clean", "--restore-backup", "--remove-html", "--restore-ui"}};
    const unsigned long long seed = std::strtoull(
        std::getenv("QUELLIX_KILL_SEED") ? std::getenv("QUELLIX_KILL_SEED") : "20240917", nullptr, 10);
    const int kills = fromEnvironment("QUELLIX_KILLS", 25);
    std::cout << "QUELLIX_KILL_SEED=" << seed << " QUELLIX_KILLS=" << kills << "\n";
    std::mt19937_64 random(seed);

    const fs::path start = m_scratch / "start", applied = m_scratch / "applied",
                   cleaned = m_scratch / "cleaned";
    standin::layOutPrefix(start / "prefix", standin::startsWithWindows());
    platform::wine::WinePlatform laidOut(start / "prefix");
    m_backup =
        fs::relative(laidOut.nativePath(backupPathOf(laidOut, std::string(standin::DefaultFolder))), start)
            .generic_string();
    fs::create_directories(start / "work");
    fs::create_directories(start / "home");
    const double applySeconds = runWhole(start, applied, apply);
    const double cleanSeconds = runWhole(applied, cleaned, clean);
    ASSERT_FALSE(HasFailure());

    // The runs write what they should, or the checks below would prove little.
    const Snapshot was = snapshot(start), done = snapshot(applied);
    m_original = was.files.at("prefix/" + m_executable);
    EXPECT_NE(find(done, "prefix/" + m_executable), find(was, "prefix/" + m_executable));
    EXPECT_EQ(find(done, m_backup), find(was, "prefix/" + m_executable));
    EXPECT_TRUE(find(done, "prefix/drive_c/BlankQLXP.html"));
    for (const char* skin :
         {"IMWindow/IMWindow.xml", "FriendList/FriendList.xml", "ContactCard/ContactCard.xml"}) {
        const std::string path =
            "prefix/drive_c/Program Files/Yahoo!/Messenger/skins/Default/" + std::string(skin);
        EXPECT_NE(find(done, path), find(was, path)) << skin;
    }
    int kept = 0;
    for (const auto& [path, content] : done.files)
        kept += path.find("/Quellix/Skins/") != std::string::npos;
    EXPECT_GE(kept, 3);
    EXPECT_EQ(differences(snapshot(cleaned), was).find("Messenger/"), std::string::npos)
        << "clean does not give the messenger's files back:\n"
        << differences(snapshot(cleaned), was);
    std::cout << "uninterrupted: apply " << applySeconds << " s, clean " << cleanSeconds << " s\n";

    killRepeatedly(start, applied, apply, kills, applySeconds, random);
    killRepeatedly(applied, cleaned, clean, kills, cleanSeconds, random);
}

// A clean and an apply started together, the apply at many offsets into the clean: the second run waits
// for the first, so the messenger is never left patched without its original kept.
TEST_F(KilledRunTest, TwoRunsAtOnceNeverLoseTheOriginal) {
    const Command apply{"apply", {"apply", "--adverts", "main"}};
    const Command clean{"clean", {"clean", "--restore-backup"}};
    const fs::path start = m_scratch / "start", applied = m_scratch / "applied", trial = m_scratch / "trial";
    standin::layOutPrefix(start / "prefix", standin::startsWithWindows());
    platform::wine::WinePlatform laidOut(start / "prefix");
    m_backup =
        fs::relative(laidOut.nativePath(backupPathOf(laidOut, std::string(standin::DefaultFolder))), start)
            .generic_string();
    fs::create_directories(start / "work");
    fs::create_directories(start / "home");
    const double cleanSeconds = [&] {
        copyTree(start, applied);
        EXPECT_TRUE(succeeded(run(applied, apply)));
        return runWhole(applied, trial, clean);
    }();
    const std::string original = readAll(start / "prefix" / m_executable);
    for (int step = 0; step <= 8; ++step) {
        copyTree(applied, trial);
        const auto offset = std::chrono::microseconds(long(cleanSeconds * 1e6 * step / 8));
        std::thread first([&] { run(trial, clean); });
        std::this_thread::sleep_for(offset);
        run(trial, apply, std::nullopt, "second");
        first.join();
        const Snapshot after = snapshot(trial);
        const std::string executable = *find(after, "prefix/" + m_executable);
        if (executable != original) {
            EXPECT_EQ(find(after, m_backup), original) << "apply " << offset.count() << " µs into the clean";
        }
    }
}

// A real full disk: the prefix on an 11 MiB tmpfs, which the executable and its backup cannot both be
// staged on. The run refuses with the reason, says no success, and every file stays as it was.
TEST_F(KilledRunTest, AnApplyOnAFullDiskChangesNothingAndSaysNoSuccess) {
    const fs::path tree = m_scratch / "full";
    fs::create_directories(tree / "prefix");
    if (::mount("tmpfs", (tree / "prefix").c_str(), "tmpfs", 0, "size=11m") != 0)
        GTEST_SKIP() << "a tmpfs cannot be mounted here (it needs root)";
    struct Unmount {
        fs::path folder;
        ~Unmount() { ::umount2(folder.c_str(), MNT_DETACH); }
    } unmount{tree / "prefix"};
    standin::layOutPrefix(tree / "prefix", standin::startsWithWindows());
    fs::create_directories(tree / "work");
    fs::create_directories(tree / "home");
    const Snapshot before = snapshot(tree);

    const Outcome full = run(
        tree, {"apply", {"apply", "--adverts", "all", "--multiple-instances", "on", "--auto-start", "off"}});
    EXPECT_TRUE(WIFEXITED(full.status) && WEXITSTATUS(full.status) == 1) << full.output;
    EXPECT_EQ(full.output.find("Successfully"), std::string::npos) << full.output;
    EXPECT_NE(full.output.find("No space left on device"), std::string::npos) << full.output;
    EXPECT_NE(full.output.find(" Nothing was changed.\n"), std::string::npos) << full.output;
    const Snapshot after = snapshot(tree);
    EXPECT_EQ(differences(after, before), "");
    EXPECT_TRUE(after.temporaries.empty());
}

} // namespace
