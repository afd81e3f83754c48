#include "platform/wine/FileReplace.h"

#include "platform/Platform.h"

#include "HeldFile.h"
#include "WineTestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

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
    replaceFile(path("new.txt"), bytes("second, longer"), "new.txt");
    EXPECT_EQ(readText(path("new.txt")), "second, longer");
    struct stat info {};
    ::stat(path("new.txt").c_str(), &info);
    EXPECT_EQ(info.st_mode & 07777, 0750u);
    replaceFile(path("new.txt"), {}, "new.txt");
    EXPECT_EQ(fs::file_size(path("new.txt")), 0u);
    EXPECT_EQ(entries(), 1);
}

TEST_F(FileReplaceTest, ALinkKeepsPointingAtTheReplacedFile) {
    winetest::writeText(path("target.reg"), "old");
    fs::create_symlink(path("target.reg"), path("link.reg"));
    replaceFile(path("link.reg"), bytes("new"), "link.reg");
    EXPECT_TRUE(fs::is_symlink(path("link.reg")));
    EXPECT_EQ(readText(path("target.reg")), "new");
}

TEST_F(FileReplaceTest, FailuresToCreateAreReportedAsSuchAndChangeNothing) {
    winetest::writeText(path("held.exe"), "running");
    {
        standin::HeldFile running(path("held.exe"));
        EXPECT_EQ(errorOf([&] { replaceFile(path("held.exe"), bytes("patched"), "C:\\held.exe"); }),
                  "Cannot create file \"C:\\held.exe\". The file is in use by another process.");
    }
    EXPECT_EQ(readText(path("held.exe")), "running");
    EXPECT_THROW(replaceFile(path("no folder/file"), bytes("x"), "x"), platform::FileCreateError);
    fs::create_directory(path("folder"));
    EXPECT_THROW(replaceFile(path("folder"), bytes("x"), "x"), platform::FileCreateError);
    EXPECT_EQ(entries(), 2);
}

TEST_F(FileReplaceTest, ReadsWholeFilesAndNamesTheOneItCannot) {
    const std::string big(3 * 1024 * 1024 + 17, 'q');
    winetest::writeText(path("big"), big);
    EXPECT_EQ(platform::wine::readWholeFile(path("big"), "big"), bytes(big));
    EXPECT_EQ(errorOf([&] { platform::wine::readWholeFile(path("absent"), "C:\\absent"); }),
              "Cannot open file \"C:\\absent\". No such file or directory");
    EXPECT_THROW(platform::wine::readWholeFile(m_scratch.path(), "folder"), platform::FileError);
}

} // namespace
