// Our registry back end against real Wine: what one writes, the other reads.
#include "engine/MessengerLocator.h"
#include "engine/MessengerSettings.h"
#include "engine/PatchEngine.h"
#include "platform/wine/WinePlatform.h"
#include "platform/wine/WineServer.h"

#include "WineTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>

using namespace engine;

namespace {

namespace fs = std::filesystem;
using platform::RegistryAccess;
using platform::RegistryRoot;

// Runs a command with the prefix's environment; returns its output, or fails the test.
std::string run(const std::string& command) {
    std::string output;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return output;
    std::array<char, 4096> buffer{};
    // fread returns 0 at the end of the output, which ends the loop; shorter reads are appended by
    // their actual length.
    while (size_t got = std::fread(buffer.data(), 1, buffer.size(), pipe))
        output.append(buffer.data(), got);
    // pclose waits for the command and gives its wait status, so a non-zero exit is reported
    // together with the collected output. EXPECT lets the caller go on.
    const int status = ::pclose(pipe);
    EXPECT_EQ(status, 0) << command << "\n" << output;
    return output;
}

// The prefix is made once for the suite, so what one test writes is still there for the next.
// WeReadWhatWineWrote relies on the values from the setup and therefore has to run before the
// tests that toggle them.
class WineInteropTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        s_scratch = new winetest::ScratchFolder;
        ::setenv("WINEPREFIX", prefix().c_str(), 1);
        ::setenv("WINEDEBUG", "-all", 1);
        ::setenv("WINEDLLOVERRIDES", "mscoree,mshtml=", 1);
        // Wine's server keeps the registry in memory and saves it when it ends, so "wineserver -w"
        // is needed before our code reads the files.
        run("wineboot -i && wineserver -w");
        run("wine reg add 'HKLM\\Software\\yahoo\\pager' /v ProductVersion /t REG_SZ /d 10.0.0.1270 /reg:32 "
            "/f"
            " && wine reg add 'HKCU\\Software\\yahoo\\pager\\Test' /v Plural /t REG_DWORD /d 0 /f"
            " && wine reg add 'HKCU\\Software\\yahoo\\pager' /v SmileySearch /t REG_DWORD /d 1 /f"
            " && wineserver -w");
    }
    static void TearDownTestSuite() {
        std::system("wineserver -k >/dev/null 2>&1");
        delete s_scratch;
    }
    static fs::path prefix() { return s_scratch->path() / "prefix"; }
    // A server lingers after its last client. It must be gone before the next test, or our writes
    // would be refused there.
    void TearDown() override { std::system("wineserver -k >/dev/null 2>&1; wineserver -w"); }

    static winetest::ScratchFolder* s_scratch;
    // SetUpTestSuite runs before the fixture is constructed, so s_scratch is already set when
    // prefix() is called here.
    platform::wine::WinePlatform m_system{prefix()};
};

winetest::ScratchFolder* WineInteropTest::s_scratch = nullptr;

TEST_F(WineInteropTest, WeReadWhatWineWrote) {
    EXPECT_EQ(readMessengerVersion(m_system), "10.0.0.1270")
        << "HKLM through the 32-bit view of a win64 prefix";
    MessengerSettings engine(m_system);
    // The setup stored SmileySearch as 1 and Plural as 0; a stored zero counts as off.
    EXPECT_TRUE(engine.smileySearchOn());
    EXPECT_FALSE(engine.multipleInstancesOn());
}

TEST_F(WineInteropTest, WineReadsWhatWeWrote) {
    MessengerSettings engine(m_system);
    // The argument is the state to toggle away from: false here leaves Plural at 1, as the query
    // below shows.
    ASSERT_TRUE(engine.toggleMultipleInstances(false));
    const auto pager = m_system.openRegistryKey(RegistryRoot::LocalMachine, "Software\\yahoo\\pager",
                                                RegistryAccess::ReadWrite);
    ASSERT_TRUE(pager);
    pager->writeInteger("InteropCheck", 0x1234);

    // This command starts a new server, which loads the files as we left them.
    EXPECT_NE(run("wine reg query 'HKCU\\Software\\yahoo\\pager\\Test' /v Plural").find("REG_DWORD    0x1"),
              std::string::npos);
    EXPECT_NE(run("wine reg query 'HKLM\\Software\\yahoo\\pager' /v InteropCheck /reg:32").find("0x1234"),
              std::string::npos);
    EXPECT_NE(
        run("wine reg query 'HKLM\\Software\\yahoo\\pager' /v ProductVersion /reg:32").find("10.0.0.1270"),
        std::string::npos)
        << "the rest of the file is as Wine left it";
}

TEST_F(WineInteropTest, ARunningWineserverKeepsUsFromWriting) {
    // "-p" keeps the server alive with no client, so it still holds the prefix when the toggle is
    // tried.
    run("wineserver -p >/dev/null 2>&1");
    EXPECT_TRUE(platform::wine::wineServerRunning(prefix()));
    MessengerSettings engine(m_system);
    EXPECT_THROW(engine.toggleSmileySearch(true), platform::RegistryError);
    run("wineserver -k && wineserver -w");
    EXPECT_FALSE(platform::wine::wineServerRunning(prefix()));
    EXPECT_TRUE(engine.toggleSmileySearch(true));
    // Toggling away from on removes the value, so the query is expected to fail; "|| true" keeps
    // run() from reporting its exit status.
    EXPECT_NE(
        run("wine reg query 'HKCU\\Software\\yahoo\\pager' /v SmileySearch || true").find("nable to find"),
        std::string::npos);
}

} // namespace
