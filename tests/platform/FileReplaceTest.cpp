/*
 * Exercises replacing, checking and reading files on a real folder that belongs to one test at a
 * time. The tests look at what is left on disk as well as at the result: the contents, the mode,
 * links, and the number of entries, which would give away a forgotten temporary. The sweep of old
 * temporaries depends on whether the process named in a file name still runs, so two helpers
 * supply a process id that has ended and one that is alive.
 */
#include "platform/wine/FileReplace.h"

#include "platform/Platform.h"

#include "HeldFile.h"
#include "WineTestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;
using platform::wine::replaceFile;
using winetest::errorOf;
using winetest::readText;

std::vector<std::uint8_t> bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

class FileReplaceTest : public testing::Test {
protected:
    fs::path path(const char* name) const { return m_scratch.path() / name; }
    // Counts whatever lies directly in the folder, hidden names included, so a temporary starting
    // with a dot is counted too.
    int entries() const {
        int count = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(m_scratch.path()))
            ++count;
        return count;
    }
    winetest::ScratchFolder m_scratch;
};

TEST_F(FileReplaceTest, CreatesOrReplacesKeepingTheMode) {
    replaceFile(path("new.txt"), bytes("first"), "new.txt");
    EXPECT_EQ(readText(path("new.txt")), "first");
    ::chmod(path("new.txt").c_str(), 0750);
    // The mode was changed after the first write, so 0750 can only survive if the replacement
    // takes it over from the file it replaces.
    replaceFile(path("new.txt"), bytes("second, longer"), "new.txt");
    EXPECT_EQ(readText(path("new.txt")), "second, longer");
    struct stat info {};
    ::stat(path("new.txt").c_str(), &info);
    EXPECT_EQ(info.st_mode & 07777, 0750u);
    // Empty contents are a valid replacement: the file stays, with size 0.
    replaceFile(path("new.txt"), {}, "new.txt");
    EXPECT_EQ(fs::file_size(path("new.txt")), 0u);
    EXPECT_EQ(entries(), 1);
}

TEST_F(FileReplaceTest, ALinkKeepsPointingAtTheReplacedFile) {
    winetest::writeText(path("target.reg"), "old");
    fs::create_symlink(path("target.reg"), path("link.reg"));
    replaceFile(path("link.reg"), bytes("new"), "link.reg");
    // Renaming a new file over the link's own name would turn the link into a plain file and leave
    // the target old, hence both checks.
    EXPECT_TRUE(fs::is_symlink(path("link.reg")));
    EXPECT_EQ(readText(path("target.reg")), "new");
}

TEST_F(FileReplaceTest, FailuresToCreateAreReportedAsSuchAndChangeNothing) {
    winetest::writeText(path("held.exe"), "running");
    {
        // The file counts as in use only while this object lives, so the attempt has to be made
        // inside the block.
        standin::HeldFile running(path("held.exe"));
        EXPECT_EQ(errorOf([&] { replaceFile(path("held.exe"), bytes("patched"), "C:\\held.exe"); }),
                  "Cannot create file \"C:\\held.exe\". The file is in use by another process.");
    }
    EXPECT_EQ(readText(path("held.exe")), "running");
    EXPECT_THROW(replaceFile(path("no folder/file"), bytes("x"), "x"), platform::FileCreateError);
    fs::create_directory(path("folder"));
    EXPECT_THROW(replaceFile(path("folder"), bytes("x"), "x"), platform::FileCreateError);
    // Just held.exe and the folder: the three failed attempts left nothing behind.
    EXPECT_EQ(entries(), 2);
}

// A process id no process has: a child's, once it has ended and been reaped.
pid_t deadPid() {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    // The parent has waited for the child by now. Before that the ended child would still hold its
    // id as a zombie and could pass for a running process.
    return child;
}

// Another process, running until the end of the scope.
class LiveChild {
public:
    // The constructor returns only in the parent. The child sleeps in pause and leaves through
    // _exit, so it neither runs the rest of the test nor flushes the parent's buffers a second
    // time.
    LiveChild() : m_pid(::fork()) {
        if (m_pid == 0) {
            ::pause();
            ::_exit(0);
        }
    }
    // Killing alone would leave a zombie, so the child is also waited for.
    ~LiveChild() {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
    // A copy would kill and wait for the same id twice, the second time perhaps hitting a
    // stranger's process.
    LiveChild(const LiveChild&) = delete;
    LiveChild& operator=(const LiveChild&) = delete;
    pid_t pid() const { return m_pid; }

private:
    pid_t m_pid;
};

TEST_F(FileReplaceTest, RemovesOnlyTheTemporariesOfThatFileWhoseRunIsGone) {
    const std::string dead = std::to_string(deadPid());
    const std::string own = std::to_string(::getpid());
    // Has to outlive the loop over the writes below, as its id must belong to a running process at
    // every sweep.
    const LiveChild running;
    const std::string live = std::to_string(running.pid());
    // Only a name with the exact shape of dot, target name, marker, process id, dash and number
    // may go, and then only if that process has ended. The near misses differ in one detail each,
    // such as a sign, a leading zero, a suffix or an id too large to be one.
    const struct {
        std::string name;
        bool removed;
    } leftovers[] = {
        {".Messenger.exe.quellix-" + dead + "-0", true},
        {".Messenger.exe.quellix-" + dead + "-4294967295", true},
        {".Messenger.exe.quellix-" + own + "-0", false},  // this run's
        {".Messenger.exe.quellix-" + live + "-3", false}, // a running copy's, about to be renamed
        {".Messenger.bak.quellix-" + dead + "-0", false}, // other files'
        {".Messenger.exe.bak.quellix-" + dead + "-0", false},
        {".messenger.exe.quellix-" + dead + "-0", false},
        {".Messenger.ex.quellix-" + dead + "-0", false},
        {"Messenger.exe.quellix-" + dead + "-0", false}, // not of this program's making
        {".Messenger.exe.QUELLIX-" + dead + "-0", false},
        {".Messenger.exe.quellix-" + dead, false},
        {".Messenger.exe.quellix-" + dead + "-", false},
        {".Messenger.exe.quellix--" + dead + "-0", false},
        {".Messenger.exe.quellix-" + dead + "-0.part", false},
        {".Messenger.exe.quellix-" + dead + "-0-1", false},
        {".Messenger.exe.quellix-" + dead + "-+1", false},
        {".Messenger.exe.quellix-0" + dead + "-0", false},
        {".Messenger.exe.quellix-0-0", false},
        {".Messenger.exe.quellix-99999999999999999999-0", false},
    };
    const struct {
        const char* what;
        bool targetExists;
        std::function<void()> write;
    } writes[] = {
        {"replacing", true, [&] { replaceFile(path("Messenger.exe"), bytes("new"), "Messenger.exe"); }},
        {"creating", false, [&] { replaceFile(path("Messenger.exe"), bytes("new"), "Messenger.exe"); }},
        {"checking", true, [&] { platform::wine::checkReplaceable(path("Messenger.exe"), "Messenger.exe"); }},
    };
    for (const auto& write : writes) {
        SCOPED_TRACE(write.what);
        // Each way of writing starts from a fresh folder, since the one before has already swept
        // it.
        fs::remove_all(m_scratch.path());
        fs::create_directory(m_scratch.path());
        if (write.targetExists)
            winetest::writeText(path("Messenger.exe"), "old");
        for (const auto& leftover : leftovers)
            winetest::writeText(m_scratch.path() / leftover.name, "left");
        write.write();
        std::set<std::string> left;
        for (const auto& entry : fs::directory_iterator(m_scratch.path()))
            left.insert(entry.path().filename().string());
        size_t kept = 0;
        for (const auto& leftover : leftovers) {
            EXPECT_EQ(left.count(leftover.name), leftover.removed ? 0u : 1u) << leftover.name;
            kept += !leftover.removed;
        }
        EXPECT_EQ(left.count("Messenger.exe"), 1u);
        // Of the 19 leftovers 2 are removed, so 17 are kept, and with Messenger.exe the folder
        // must hold 18 entries.
        EXPECT_EQ(left.size(), kept + 1); // and no temporary of its own
    }
}

TEST_F(FileReplaceTest, ReadsWholeFilesAndNamesTheOneItCannot) {
    // Three megabytes and 17 bytes, so that the last part read does not end on a round buffer
    // size.
    const std::string big(3 * 1024 * 1024 + 17, 'q');
    winetest::writeText(path("big"), big);
    EXPECT_EQ(platform::wine::readWholeFile(path("big"), "big"), bytes(big));
    EXPECT_EQ(errorOf([&] { platform::wine::readWholeFile(path("absent"), "C:\\absent"); }),
              "Cannot open file \"C:\\absent\". No such file or directory");
    // Linux lets a folder be opened for reading and fails only at the read, so a successful open
    // is not enough to go by.
    EXPECT_THROW(platform::wine::readWholeFile(m_scratch.path(), "folder"), platform::FileError);
}

} // namespace
