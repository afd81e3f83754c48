#include "platform/wine/Registry_wine.h"
#include "platform/wine/WinePlatform.h"
#include "platform/wine/WineServer.h"

#include "HeldFile.h"
#include "StandIn.h"
#include "WineTestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>

using namespace engine;

namespace {

namespace fs = std::filesystem;
using platform::RegistryAccess;
using platform::RegistryRoot;
using winetest::readText;
using winetest::writeText;

// SetUp gives the default layout; a test that needs other contents calls layOut again. m_system
// stays the same through this, so it must notice the replaced files by itself.
class WineRegistryTest : public testing::Test {
protected:
    void SetUp() override { layOut({}); }
    void layOut(const standin::Options& options) {
        // The old prefix goes first so that nothing from an earlier layout is left for the next
        // one.
        fs::remove_all(prefix());
        standin::layOutPrefix(prefix(), options);
    }
    fs::path prefix() const { return m_scratch.path() / "prefix"; }
    std::unique_ptr<platform::RegistryKey> open(RegistryRoot root, const char* key,
                                                RegistryAccess access = RegistryAccess::ReadWrite) {
        return m_system.openRegistryKey(root, key, access);
    }

    winetest::ScratchFolder m_scratch;
    // Declared after m_scratch, whose path it needs on construction.
    platform::wine::WinePlatform m_system{m_scratch.path() / "prefix"};
};

TEST_F(WineRegistryTest, LocalMachineIsSeenThroughTheThirtyTwoBitView) {
    // The same path must lead to the version in both kinds of prefix, though a 64-bit one keeps
    // 32-bit keys under Wow6432Node.
    for (const bool win64 : {true, false}) {
        standin::Options options;
        options.win64 = win64;
        layOut(options);
        const auto key = open(RegistryRoot::LocalMachine, "SOFTWARE\\yahoo\\pager", RegistryAccess::Read);
        ASSERT_TRUE(key) << win64;
        EXPECT_EQ(key->readString("ProductVersion"), "10.0.0.1270");
    }
    // No fallback to the 64-bit view in a 64-bit prefix.
    writeText(prefix() / "system.reg",
              "WINE REGISTRY Version 2\n\n#arch=win64\n\n[Software\\\\yahoo\\\\pager] "
              "1\n\"ProductVersion\"=\"9\"\n");
    EXPECT_FALSE(open(RegistryRoot::LocalMachine, "SOFTWARE\\yahoo\\pager", RegistryAccess::Read));
    EXPECT_TRUE(open(RegistryRoot::LocalMachine, "Software\\Wow6432Node", RegistryAccess::Read) == nullptr);
}

TEST_F(WineRegistryTest, CurrentUserIsNeverRedirectedNorCreated) {
    EXPECT_TRUE(open(RegistryRoot::CurrentUser, "Software\\yahoo\\pager"));
    const std::string before = readText(prefix() / "user.reg");
    // These opens ask for write access, yet a missing key gives null and is not created; the file
    // comparison below proves that nothing was written.
    EXPECT_FALSE(open(RegistryRoot::CurrentUser, "Software\\Wow6432Node\\yahoo\\pager"));
    EXPECT_FALSE(open(RegistryRoot::CurrentUser, "Software\\yahoo\\pager\\Missing"));
    EXPECT_EQ(readText(prefix() / "user.reg"), before);
}

TEST_F(WineRegistryTest, AWriteReplacesTheFileAndChangesOneLine) {
    const std::string before = readText(prefix() / "user.reg");
    struct stat old {};
    ::stat((prefix() / "user.reg").c_str(), &old);
    // The key is found although its case differs from the file's. The value is new, so its name is
    // stored as spelled here.
    open(RegistryRoot::CurrentUser, "software\\YAHOO\\pager")->writeInteger("smileysearch", 1);

    std::string expected = before;
    const std::string key = "[Software\\\\yahoo\\\\pager] 1797379643\n#time=1dd8cf16d42adae\n";
    // The new value belongs right after the "#time" line, before the values already there; the
    // key's header and time stay as they were.
    expected.insert(expected.find(key) + key.size(), "\"smileysearch\"=dword:00000001\n");
    EXPECT_EQ(readText(prefix() / "user.reg"), expected);
    struct stat now {};
    ::stat((prefix() / "user.reg").c_str(), &now);
    // A rename puts a new file in place, which shows as a new inode number. The permissions have
    // to be carried over to it.
    EXPECT_NE(now.st_ino, old.st_ino) << "replaced by rename, not rewritten in place";
    EXPECT_EQ(now.st_mode, old.st_mode);
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(prefix()))
        ++files;
    EXPECT_EQ(files, 4) << "system.reg, user.reg, drive_c and dosdevices; no temporary files";
}

TEST_F(WineRegistryTest, AChangeOnDiskIsSeenAtTheNextRead) {
    const auto key = open(RegistryRoot::CurrentUser, "Software\\yahoo\\pager\\Test");
    EXPECT_FALSE(key->valueExists("Plural"));
    // Loading twice with no change between must give an equal result; the rewrite below has to end
    // that.
    const auto first = platform::wine::loadRegistryFile(prefix() / "user.reg");
    EXPECT_EQ(platform::wine::loadRegistryFile(prefix() / "user.reg"), first)
        << "parsed once while unchanged";

    std::string text = readText(prefix() / "user.reg");
    // The file now names this key twice. A later section adds to the earlier one, so a key opened
    // afterwards reads Plural as 3.
    text += "\n[Software\\\\yahoo\\\\pager\\\\Test] 2\n\"Plural\"=dword:00000003\n";
    writeText(prefix() / "user.reg", text);
    EXPECT_FALSE(key->valueExists("Plural")) << "an open key keeps the state it was opened in";
    EXPECT_EQ(open(RegistryRoot::CurrentUser, "Software\\yahoo\\pager\\Test")->readInteger("Plural"), 3);
}

TEST_F(WineRegistryTest, ReadsNameTheValueAndTheTypeTheyFailOn) {
    standin::Options options;
    // Plural is stored as text here, so the integer read meets a value that exists but has the
    // wrong type.
    options.plural = standin::text("yes");
    layOut(options);
    const auto key = open(RegistryRoot::CurrentUser, "Software\\yahoo\\pager\\Test");
    EXPECT_EQ(winetest::errorOf([&] { key->readInteger("Plural"); }), "Invalid data type for 'Plural'");
    EXPECT_EQ(winetest::errorOf([&] { key->readInteger("Absent"); }), "Failed to get data for 'Absent'");
    // A missing string reads as empty, whereas a missing integer throws.
    EXPECT_EQ(key->readString("Absent"), "");
    EXPECT_EQ(key->readString("Plural"), "yes");
}

TEST_F(WineRegistryTest, AKeyOpenedForReadingRefusesWrites) {
    const auto key = open(RegistryRoot::CurrentUser, "Software\\yahoo\\pager", RegistryAccess::Read);
    EXPECT_THROW(key->writeInteger("SmileySearch", 1), platform::RegistryError);
}

TEST_F(WineRegistryTest, AFileThatCannotBeParsedReadsAsAbsentKeys) {
    // The third text has a proper header and the right key; its unknown "#arch" alone makes the
    // whole file count as unreadable.
    for (const std::string text :
         {"", "garbage", "WINE REGISTRY Version 2\n#arch=sparc\n[Software\\\\yahoo\\\\pager]\n"}) {
        writeText(prefix() / "user.reg", text);
        EXPECT_FALSE(open(RegistryRoot::CurrentUser, "Software\\yahoo\\pager")) << text;
    }
    // A file that is not there is treated like one that cannot be parsed.
    fs::remove(prefix() / "user.reg");
    EXPECT_FALSE(open(RegistryRoot::CurrentUser, "Software\\yahoo\\pager"));
}

TEST_F(WineRegistryTest, WritesAreRefusedWhileAWineserverHoldsThePrefix) {
    // Debian's Wine: the server folder lives under $TMPDIR, named in <prefix>/wineserver.
    winetest::ScopedEnvironment tmpdir("TMPDIR", m_scratch.path().string());
    struct stat info {};
    ::stat(prefix().c_str(), &info);
    // The folder name is the prefix's device and inode in hex: device 0x801 and inode 0x2a give
    // "server-801-2a". The prefix must not be laid out again after this, as a new folder may get
    // another inode.
    char name[64];
    std::snprintf(name, sizeof name, "server-%llx-%llx", static_cast<unsigned long long>(info.st_dev),
                  static_cast<unsigned long long>(info.st_ino));
    const fs::path serverFolder = m_scratch.path() / "wine-AbCdEf" / name;
    fs::create_directories(serverFolder);
    // This file leads from the prefix to the folder under TMPDIR; it holds only the folder's name,
    // not a full path.
    writeText(prefix() / "wineserver", "wine-AbCdEf");
    writeText(serverFolder / "socket", "");
    const std::string before = readText(prefix() / "user.reg");

    {
        standin::HeldFile server(serverFolder / "lock",
                                 standin::HeldFile::Hold::WriteLock); // as Wine's server
        EXPECT_TRUE(platform::wine::wineServerRunning(prefix()));
        // Opening for writing still works while the server runs; the refusal comes at the write
        // itself.
        const auto key = open(RegistryRoot::CurrentUser, "Software\\yahoo\\pager");
        try {
            key->writeInteger("SmileySearch", 1);
            FAIL() << "wrote while Wine owned the registry";
        } catch (const platform::RegistryError& error) {
            // The message has to tell the user how to stop the server.
            EXPECT_NE(std::string(error.what()).find("wineserver -k"), std::string::npos) << error.what();
        }
        EXPECT_EQ(readText(prefix() / "user.reg"), before);
    }
    // A crashed server leaves its lock file and socket behind; only the lock itself counts.
    EXPECT_FALSE(platform::wine::wineServerRunning(prefix()));
    // The lock ended with the block above, so the same write now goes through although the
    // server's folder is still there.
    open(RegistryRoot::CurrentUser, "Software\\yahoo\\pager")->writeInteger("SmileySearch", 1);
    EXPECT_NE(readText(prefix() / "user.reg"), before);
}

} // namespace
