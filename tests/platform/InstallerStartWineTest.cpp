/*
 * Starts installers through a shell script that takes the place of wine, and reads back what the
 * script was given. The fixture puts the script first on PATH and hands the platform object a
 * prefix inside the scratch folder. A test then lays down an installer, calls startInstaller with
 * a hash and looks at two results: the returned text, empty on success, and the record the script
 * leaves. The installer runs as a separate process, so that record has to be waited for.
 */
#include "platform/wine/WinePlatform.h"

#include "WineTestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <sys/stat.h>
#include <thread>

namespace {

namespace fs = std::filesystem;

// A stand-in for wine on PATH: records the program it is given, the folder it runs in and WINEPREFIX.
class InstallerStartWineTest : public testing::Test {
protected:
    InstallerStartWineTest() {
        fs::create_directories(m_scratch.path() / "bin");
        fs::create_directories(m_scratch.path() / "downloads");
        // The script writes to a .part file and renames it, so the record appears complete or not
        // at all and wineRun cannot read half of it. The folder is printed with links resolved,
        // which is why the test compares it with the canonical path.
        winetest::writeText(m_scratch.path() / "bin/wine",
                            "#!/bin/sh\nprintf '%s|%s|%s|' \"$1\" \"$(pwd -P)\" \"$WINEPREFIX\" > \"" +
                                called().string() + ".part\" && mv \"" + called().string() + ".part\" \"" +
                                called().string() + "\"\n");
        ::chmod((m_scratch.path() / "bin/wine").c_str(), 0755);
    }

    fs::path called() const { return m_scratch.path() / "called"; }
    // What wine was given, once it has run; empty when it was not started within a second.
    std::string wineRun() {
        // 200 waits of 5 milliseconds make up the second. A test that expects no start spends all
        // of it.
        for (int i = 0; i < 200 && !fs::exists(called()); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return winetest::readText(called());
    }
    fs::path download(const std::string& bytes) {
        const fs::path installer = m_scratch.path() / "downloads/Setup.exe";
        winetest::writeText(installer, bytes);
        return installer;
    }

    // Declared first because the two members below build their paths from it, and members are
    // initialised in order of declaration. The constructor's body fills the folder only after
    // that.
    winetest::ScratchFolder m_scratch;
    // The system folders stay on PATH because the script needs mv. The scratch folder precedes
    // them, so a real wine is not picked.
    winetest::ScopedEnvironment m_path{"PATH", (m_scratch.path() / "bin").string() + ":/usr/bin:/bin"};
    platform::wine::WinePlatform m_system{m_scratch.path() / "prefix"};
};

struct Content {
    const char* name;
    std::string bytes;
    const char* sha1; // in the case the update file might give it
};

// GoogleTest finds this by its name and prints the short name instead of the content, which may be
// a million bytes long.
void PrintTo(const Content& content, std::ostream* out) {
    *out << content.name;
}

class InstallerStartsForItsOwnHash : public InstallerStartWineTest,
                                     public testing::WithParamInterface<Content> {};

// The hash is the system's own here; sizes around SHA-1's 64-byte blocks and its padding.
TEST_P(InstallerStartsForItsOwnHash, ThroughWineInItsOwnFolder) {
    const fs::path installer = download(GetParam().bytes);
    EXPECT_EQ(m_system.startInstaller(installer, GetParam().sha1), "");
    EXPECT_EQ(wineRun(), installer.string() + "|" + fs::canonical(installer.parent_path()).string() + "|" +
                             (m_scratch.path() / "prefix").string() + "|");
}

// SHA-1 adds at least 9 bytes, a marker and the length. 56 + 9 = 65 no longer fits one block of
// 64, and 64 bytes fill a block so that the padding takes another. The hashes come in both letter
// cases, and either must match.
INSTANTIATE_TEST_SUITE_P(InstallerStartWineTest, InstallerStartsForItsOwnHash,
                         testing::Values(Content{"Empty", "", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
                                         Content{"Abc", "abc", "A9993E364706816ABA3E25717850C26C9CD0D89D"},
                                         Content{"FiftySixBytes",
                                                 "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
                                                 "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
                                         Content{"SixtyFourBytes", std::string(64, 'a'),
                                                 "0098BA824B5C16427BD7A1122A5A442A25EC644D"},
                                         Content{"AMillionBytes", std::string(1000000, 'a'),
                                                 "34aa973cd4c4daa4f61eeb2bdbad27316534016f"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Whatever is not the checked file is refused before wine sees it.
TEST_F(InstallerStartWineTest, OnlyTheCheckedFileIsStarted) {
    const std::string bytes = "abc";
    const std::string sha1 = "a9993e364706816aba3e25717850c26c9cd0d89d";
    const fs::path elsewhere = m_scratch.path() / "elsewhere.exe";
    winetest::writeText(elsewhere, bytes);
    const struct {
        const char* name;
        // Called right before the start, so each case finds the downloads folder as the previous
        // ones left it.
        std::function<fs::path()> lay;
        std::string sha1;
    } cases[] = {
        {"changed since its check", [&] { return download("abd"); }, sha1},
        {"no hash to check against", [&] { return download(bytes); }, ""},
        {"a link to a file of that hash",
         [&] {
             const fs::path link = m_scratch.path() / "downloads/Setup.exe";
             // The earlier cases left a Setup.exe here, and create_symlink fails on a name that
             // exists.
             fs::remove(link);
             fs::create_symlink(elsewhere, link);
             return link;
         },
         sha1},
        {"gone", [&] { return m_scratch.path() / "downloads/Missing.exe"; }, sha1},
        {"a pipe that never ends",
         [&] {
             // Opening a pipe for reading normally blocks until someone writes, so a check that
             // simply opened and hashed it would hang the test here.
             const fs::path pipe = m_scratch.path() / "downloads/Pipe.exe";
             ::mkfifo(pipe.c_str(), 0600);
             return pipe;
         },
         sha1},
    };
    for (const auto& c : cases) {
        const std::string refusal = m_system.startInstaller(c.lay(), c.sha1);
        // A position of 0 means the text begins with these words. An empty answer, which would
        // mean a start, gives npos and fails.
        EXPECT_EQ(refusal.rfind("The installer \"", 0), 0u) << c.name << ": " << refusal;
    }
    // Asked once after all the cases, so the full second of waiting is spent once, and a start by
    // any of them would show.
    EXPECT_EQ(wineRun(), "") << "wine was never started";
}

TEST_F(InstallerStartWineTest, WithoutWineTheRefusalSaysWhy) {
    // Hides the fixture's PATH for this test. The downloads folder holds no wine, so looking it up
    // fails with ENOENT, although the file and its hash are in order.
    winetest::ScopedEnvironment noWine("PATH", (m_scratch.path() / "downloads").string());
    const fs::path installer = download("abc");
    EXPECT_EQ(m_system.startInstaller(installer, "A9993E364706816ABA3E25717850C26C9CD0D89D"),
              "The installer \"" + installer.string() +
                  "\" could not be started through Wine: " + std::strerror(ENOENT) + ".");
}

} // namespace
