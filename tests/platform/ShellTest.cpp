/*
 * Starts programs through WinePlatform and spawnDetached, with shell scripts standing in for wine
 * and xdg-open. A fake script found on a narrowed PATH writes its arguments and WINEPREFIX to a
 * file, and the test polls that file because the started program runs on its own.
 */
#include "platform/wine/Spawn.h"
#include "platform/wine/WinePlatform.h"

#include "WineTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sys/stat.h>
#include <thread>

namespace {

namespace fs = std::filesystem;

// Waits a little for a detached program to leave its whole trace, which ends in "|".
std::string awaitText(const fs::path& file) {
    std::string text;
    // At most 500 waits of 5 ms, about 2.5 seconds; after that the text read so far is returned
    // and the caller's comparison fails.
    for (int i = 0; i < 500 && (text.empty() || text.back() != '|'); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        text = winetest::readText(file);
    }
    return text;
}

class ShellTest : public testing::Test {
protected:
    // A stand-in for a program on PATH that records its arguments and WINEPREFIX.
    void fakeProgram(const char* name) {
        const fs::path bin = m_scratch.path() / "bin";
        fs::create_directories(bin);
        // printf repeats its format for each argument, so the argument "a" with WINEPREFIX "/p" is
        // recorded as "a|/p|".
        winetest::writeText(bin / name, "#!/bin/sh\nprintf '%s|' \"$@\" \"$WINEPREFIX\" > \"" +
                                            (m_scratch.path() / "called").string() + "\"\n");
        ::chmod((bin / name).c_str(), 0755);
    }
    std::string called() { return awaitText(m_scratch.path() / "called"); }

    winetest::ScratchFolder m_scratch;
    // Declared after m_scratch because its value is built from that folder's path.
    winetest::ScopedEnvironment m_path{"PATH", (m_scratch.path() / "bin").string() + ":/usr/bin:/bin"};
};

TEST_F(ShellTest, AWindowsProgramStartsThroughWineInThePrefix) {
    fakeProgram("wine");
    platform::wine::WinePlatform system(m_scratch.path() / "prefix");
    EXPECT_EQ(system.openProgram("C:\\Program Files\\Yahoo!\\Messenger\\YahooMessenger.exe", true), "");
    EXPECT_EQ(called(), "C:\\Program Files\\Yahoo!\\Messenger\\YahooMessenger.exe|" +
                            (m_scratch.path() / "prefix").string() + "|");
}

TEST_F(ShellTest, AnAddressGoesToTheDesktopsHandlerAsOneArgument) {
    fakeProgram("xdg-open");
    platform::wine::WinePlatform system(m_scratch.path() / "prefix");
    // The space, ";" and "$(" would split the address or run a command if it went through a shell.
    EXPECT_TRUE(system.openUrl("https://example.org/a b;$(reboot)"));
    EXPECT_EQ(called().rfind("https://example.org/a b;$(reboot)|", 0), 0u);
}

TEST_F(ShellTest, AMissingProgramIsReportedNotRaised) {
    // No fake is made in this test, and leaving out /usr/bin and /bin keeps an installed wine from
    // being found.
    winetest::ScopedEnvironment emptyPath("PATH", (m_scratch.path() / "bin").string());
    EXPECT_FALSE(platform::wine::spawnDetached({"quellix-no-such-program"}, {}));
    platform::wine::WinePlatform system(m_scratch.path() / "prefix");
    EXPECT_EQ(
        system.openProgram("C:\\x.exe", false),
        "Cannot start C:\\x.exe: Wine is not installed, or \"wine\" is not on PATH (sudo apt install wine).");
}

} // namespace
