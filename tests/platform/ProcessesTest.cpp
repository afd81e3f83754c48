/*
 * Checks two questions about other processes against real ones: whether the messenger runs in a
 * given Wine prefix, and whether a file is held open or mapped. FakeProcess starts a sleep under a
 * chosen name and environment, and its constructor normally returns once /proc shows that name, so
 * a test can ask right after creating it. Its destructor kills and reaps the process, which is why
 * scopes and loop passes decide what is running at each check. The test for held files also forks
 * a child that keeps nothing but a mapping.
 */
#include "platform/wine/Processes.h"

#include "HeldFile.h"
#include "WineTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>

namespace {

namespace fs = std::filesystem;
using platform::wine::fileHeldByAnotherProcess;
using platform::wine::messengerRunningIn;

// A sleeping process with a chosen program name and environment, as Wine shows a Windows program.
class FakeProcess {
public:
    FakeProcess(const std::string& argv0, const std::vector<std::string>& environment) {
        // Until its exec, the child still shows the command line of the test itself, so the parent
        // polls /proc for up to 500 times 2 ms, about a second.
        m_pid = ::fork();
        if (m_pid == 0) {
            // The entries point into the caller's strings, which is enough because execve copies
            // them. The new process gets these variables and nothing from the test's own
            // environment.
            std::vector<char*> env;
            for (const auto& entry : environment)
                env.push_back(const_cast<char*>(entry.c_str()));
            env.push_back(nullptr);
            // The first argument is only what the process calls itself; the program run is sleep.
            // It ends by itself after 60 seconds.
            char* argv[] = {const_cast<char*>(argv0.c_str()), const_cast<char*>("60"), nullptr};
            ::execve("/bin/sleep", argv, env.data());
            ::_exit(127);
        }
        // Wait until the exec shows in /proc.
        for (int i = 0;
             i < 500 &&
             winetest::readText("/proc/" + std::to_string(m_pid) + "/cmdline").rfind(argv0, 0) != 0;
             ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Also right after becomeZombie: the signal then has no effect, and waitpid collects the dead
    // process.
    ~FakeProcess() {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
    // Dies without being reaped.
    void becomeZombie() {
        ::kill(m_pid, SIGKILL);
        // In /proc the state letter follows the name in parentheses, so ") Z" marks a process that
        // has died but is not yet reaped.
        for (int i = 0;
             i < 500 &&
             winetest::readText("/proc/" + std::to_string(m_pid) + "/stat").find(") Z") == std::string::npos;
             ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

private:
    pid_t m_pid;
};

class ProcessesTest : public testing::Test {
protected:
    void SetUp() override { fs::create_directories(prefix()); }
    fs::path prefix() const { return m_scratch.path() / "prefix"; }
    std::string winePrefix() const { return "WINEPREFIX=" + prefix().string(); }

    winetest::ScratchFolder m_scratch;
};

TEST_F(ProcessesTest, RecognisesTheMessengerHoweverWineNamesIt) {
    for (const char* name :
         {"C:\\Program Files\\Yahoo!\\Messenger\\YahooMessenger.exe", "src/YahooMessenger.exe",
          "c:\\program files\\yahoo!\\messenger\\YAHOOMESSENGER.EXE", "YahooMessenger.exe"}) {
        // Also shows that the process of the previous pass is gone, so each name is recognised by
        // itself.
        EXPECT_FALSE(messengerRunningIn(prefix()));
        FakeProcess messenger(name, {winePrefix()});
        EXPECT_TRUE(messengerRunningIn(prefix())) << name;
    }
}

TEST_F(ProcessesTest, IgnoresOtherProgramsPrefixesAndTheDead) {
    {
        // The messenger's full file name is only the beginning of this one, so a search for the
        // name as a part would wrongly match.
        FakeProcess other("C:\\Program Files\\Yahoo!\\Messenger\\YahooMessenger.exe.old", {winePrefix()});
        EXPECT_FALSE(messengerRunningIn(prefix()));
    }
    {
        fs::create_directories(m_scratch.path() / "elsewhere");
        FakeProcess elsewhere("YahooMessenger.exe",
                              {"WINEPREFIX=" + (m_scratch.path() / "elsewhere").string()});
        EXPECT_FALSE(messengerRunningIn(prefix()));
    }
    // The right name and prefix, so being dead is the only reason left to ignore it.
    FakeProcess zombie("YahooMessenger.exe", {winePrefix()});
    zombie.becomeZombie();
    EXPECT_FALSE(messengerRunningIn(prefix()));
}

TEST_F(ProcessesTest, WithoutWineprefixAProcessUsesHomeDotWine) {
    const fs::path home = m_scratch.path() / "home";
    fs::create_directories(home);
    // The process reaches the prefix through this link, so the two paths match only once the link
    // is followed.
    fs::create_directory_symlink(prefix(), home / ".wine");
    FakeProcess messenger("YahooMessenger.exe", {"HOME=" + home.string()});
    EXPECT_TRUE(messengerRunningIn(prefix()));
}

TEST_F(ProcessesTest, AFileIsHeldWhileAnotherProcessHasItOpenOrMapped) {
    const fs::path file = m_scratch.path() / "YahooMessenger.exe";
    winetest::writeText(file, "MZ and then some");
    EXPECT_FALSE(fileHeldByAnotherProcess(file));
    {
        standin::HeldFile open(file);
        EXPECT_TRUE(fileHeldByAnotherProcess(file));
    }
    EXPECT_FALSE(fileHeldByAnotherProcess(file));

    // The child reports through this pipe once the mapping exists; without it the parent could ask
    // too early.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t mapper = ::fork();
    if (mapper == 0) {
        const int fd = ::open(file.c_str(), O_RDONLY);
        // The 16 bytes are the whole text written above.
        void* image = ::mmap(nullptr, 16, PROT_READ, MAP_PRIVATE, fd, 0);
        ::close(fd); // only the mapping holds it now, as a loaded program's image
        (void)!::write(ready[1], image == MAP_FAILED ? "0" : "1", 1);
        ::pause();
        ::_exit(0);
    }
    // Starts as a failure, so a child that dies without writing does not count as ready.
    char answer = '0';
    (void)!::read(ready[0], &answer, 1);
    ASSERT_EQ(answer, '1');
    EXPECT_TRUE(fileHeldByAnotherProcess(file));
    ::kill(mapper, SIGKILL);
    ::waitpid(mapper, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
}

} // namespace
