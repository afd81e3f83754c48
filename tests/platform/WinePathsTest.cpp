/*
 * Translation between Windows paths and native ones is tested on a small prefix whose dosdevices
 * folder links c: to drive_c. One direction goes through map, which keeps the native path and
 * drops the flag saying whether a mapping took place. The other direction picks a drive letter for
 * a native folder. The last test covers how the prefix itself is found from the environment.
 */
#include "platform/wine/WinePlatform.h"
#include "platform/wine/WinePrefix.h"

#include "WineTestSupport.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

class WinePathsTest : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(drive() / "Program Files" / "Yahoo!" / "Messenger");
        fs::create_directories(prefix() / "dosdevices");
        // The link target is relative to dosdevices, so "../drive_c" lands beside that folder.
        fs::create_directory_symlink("../drive_c", prefix() / "dosdevices" / "c:");
        winetest::writeText(drive() / "Program Files" / "Yahoo!" / "Messenger" / "YahooMessenger.exe", "MZ");
    }
    fs::path prefix() const { return m_scratch.path(); }
    fs::path drive() const { return prefix() / "drive_c"; }
    fs::path map(std::string_view path) const { return platform::wine::mapWindowsPath(prefix(), path).path; }

    winetest::ScratchFolder m_scratch;
};

TEST_F(WinePathsTest, DrivePathsGoThroughDosdevices) {
    // The drive letter is lowered to match the link's name, and the link itself is kept in the
    // result. The next check resolves it to show that it leads into drive_c.
    EXPECT_EQ(map("C:\\BlankQLXP.html"), prefix() / "dosdevices" / "c:" / "BlankQLXP.html");
    EXPECT_EQ(fs::weakly_canonical(map("C:\\BlankQLXP.html")), fs::canonical(drive()) / "BlankQLXP.html");
    EXPECT_EQ(map("d:\\x"), prefix() / "dosdevices" / "d:" / "x") << "an unmapped drive stays as named";
}

TEST_F(WinePathsTest, ComponentsMatchWithoutCaseWhenTheExactNameIsAbsent) {
    const fs::path exe =
        prefix() / "dosdevices" / "c:" / "Program Files" / "Yahoo!" / "Messenger" / "YahooMessenger.exe";
    // The spellings vary one thing at a time: nothing, letter case, forward slashes, a doubled
    // separator, and dot segments. The skins folder does not exist, yet "skins\.." must cancel
    // out, since paths are compared here by their text.
    for (const char* spelling : {"C:\\Program Files\\Yahoo!\\Messenger\\YahooMessenger.exe",
                                 "c:\\PROGRAM FILES\\yahoo!\\messenger\\yahoomessenger.EXE",
                                 "C:/Program Files/Yahoo!/Messenger/YahooMessenger.exe",
                                 "C:\\Program Files\\Yahoo!\\Messenger\\\\YahooMessenger.exe",
                                 "C:\\Program Files\\Yahoo!\\Messenger\\.\\skins\\..\\YahooMessenger.exe"})
        EXPECT_EQ(map(spelling), exe) << spelling;
    // "program files" takes the spelling found on disk, while the two components after it have no
    // match there.
    EXPECT_EQ(map("C:\\program files\\New Folder\\File.txt"),
              prefix() / "dosdevices" / "c:" / "Program Files" / "New Folder" / "File.txt")
        << "what does not exist yet keeps its spelling";
}

TEST_F(WinePathsTest, NativeAndRelativePathsStayAsTheyAre) {
    EXPECT_EQ(map("/usr/share/doc"), fs::path("/usr/share/doc"));
    EXPECT_EQ(map("YahooMessenger.bak"), fs::path("YahooMessenger.bak"));
    // A relative path gets no drive, but its backslashes still become slashes.
    EXPECT_EQ(map("backups\\YahooMessenger.bak"), fs::path("backups/YahooMessenger.bak"));
}

// A Windows path joined to a native folder would name a file with backslashes in its name.
TEST_F(WinePathsTest, ANativeFolderJoinedWithBackslashesIsNotMapped) {
    // To the native file system a backslash is an ordinary character, so everything after the
    // prefix folder would be a single file name.
    const std::string joined = (prefix() / "drive_c").string() + "\\skins\\Default\\FriendList.xml";
    EXPECT_FALSE(platform::wine::mapWindowsPath(prefix(), joined).mapped);
    platform::wine::WinePlatform system(prefix());
    EXPECT_FALSE(system.fileExists(joined));
    EXPECT_THROW(system.writeFile(joined, std::vector<std::uint8_t>{'x'}), platform::FileCreateError);
    EXPECT_THROW(system.readFile(joined), platform::FileError);
    EXPECT_FALSE(system.deleteFile(joined));
    EXPECT_EQ(std::distance(fs::directory_iterator(drive()), fs::directory_iterator()), 1) << "no stray file";
}

TEST_F(WinePathsTest, ANativeFolderIsSpelledByTheDriveThatHoldsItMostClosely) {
    // With z: linked to the root, both drives hold the folders under drive_c, and the expected
    // answers show that C: wins as the closer one.
    fs::create_directory_symlink("/", prefix() / "dosdevices" / "z:");
    const fs::path outside = m_scratch.path().parent_path();
    std::string outsideOnZ = "Z:";
    // Joins the resolved components with backslashes, so /tmp becomes "Z:\tmp". Resolving first
    // matters where a part of that path is itself a link.
    for (const auto& part : fs::canonical(outside).relative_path())
        outsideOnZ += "\\" + part.string();
    // The bare drive keeps its trailing backslash, because "C:" alone means the current folder on
    // that drive. A path that already goes through dosdevices gives the same spelling as one
    // through drive_c.
    const std::pair<fs::path, std::optional<std::string>> cases[] = {
        {drive() / "Program Files" / "Yahoo!" / "Messenger", "C:\\Program Files\\Yahoo!\\Messenger"},
        {prefix() / "dosdevices" / "c:" / "Program Files", "C:\\Program Files"},
        {drive(), "C:\\"},
        {outside, outsideOnZ},
    };
    for (const auto& [native, windows] : cases)
        EXPECT_EQ(platform::wine::windowsPathOf(prefix(), native), windows) << native;
    fs::remove(prefix() / "dosdevices" / "z:");
    EXPECT_EQ(platform::wine::windowsPathOf(prefix(), outside), std::nullopt) << "outside every drive";
}

TEST_F(WinePathsTest, ThePrefixIsWineprefixOrHomeDotWine) {
    {
        winetest::ScopedEnvironment prefix("WINEPREFIX", "/somewhere/prefix");
        EXPECT_EQ(platform::wine::defaultPrefix(), fs::path("/somewhere/prefix"));
    }
    // An empty optional unsets the variable, which forces the fallback to HOME.
    winetest::ScopedEnvironment noPrefix("WINEPREFIX", std::nullopt);
    winetest::ScopedEnvironment home("HOME", "/home/someone");
    EXPECT_EQ(platform::wine::defaultPrefix(), fs::path("/home/someone/.wine"));
}

} // namespace
