/*
 * Pins down the text rules the updater relies on: which version is newer, which section of the
 * update file is the program's, how that file is read, how sizes are shown, and which download
 * names, lengths and hashes are accepted. Most tests run a table through one function and print
 * the inputs when a row fails. They share no state and can run in any order; only the hash test
 * writes to disk.
 */
#include "update/UpdateText.h"
#include "update/FileHash.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

using namespace update;

namespace {

using Unit = SizeUnit;

TEST(UpdateTextTest, VersionsCompareFieldByFieldAsNumbers) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.0.4.9", "1.0.4.8", true},   {"1.0.4.8", "1.0.4.8", false},
        {"1.0.10.0", "1.0.4.8", true},  {"1.0.4.8.1", "1.0.4.8", true},
        {"", "1.0.4.8", false},         {"1.0.4.7", "1.0.4.8", false},
        {"1.0.4.8", "", true},          {"1.0.4.10", "1.0.4.8", true},
        {"1.0.4.8", "1.0.4.10", false}, {"1.0.4", "1.0.4.0", false},
        {"1.0.4.0", "1.0.4", false},    {"1.0.4.0.1", "1.0.4", true},
        {"2", "1.9.9.9", true},         {"1.0.4.09", "1.0.4.8", true},
        {"1.0.4.8", "1.0.4.08", false}, {"18446744073709551615", "1", true},
    };
    for (const auto& [announced, running, newer] : cases)
        EXPECT_EQ(isNewerVersion(announced, running), newer) << announced << " against " << running;
}

// Whatever an update file holds, only a version is ever offered.
TEST(UpdateTextTest, AnythingButAVersionIsNeverNewer) {
    // Many of these would count as newer if the stray character were skipped. 18446744073709551616
    // is one more than 64 bits can hold and must be refused, not wrapped round to 0.
    for (const char* announced :
         {"1.0.4.9a", "1.0..9", "1.0.4.9.", ".1.0.4.9", "-2", "+2", " 2", "2 ", "1,0,4,9", "0x10", "<html>",
          "v2", "18446744073709551616", "\xEF\xBC\x92" /* a full-width 2 */, "9.9.9.9\n"}) {
        EXPECT_FALSE(isNewerVersion(announced, "1.0.4.8")) << announced;
        EXPECT_FALSE(isVersionNumber(announced)) << announced;
    }
    EXPECT_FALSE(isNewerVersion("9.9.9.9", "1.0.4.8-beta")) << "a running version that is none";
    EXPECT_TRUE(isVersionNumber("1.0.4.8"));
    EXPECT_TRUE(isVersionNumber("7"));
}

TEST(UpdateTextTest, TheSectionIsTheProgramNameUpToItsFirstDot) {
    // Under rundll32.exe the name comes from the DLL in the argument, and only if a comma and an
    // entry point follow it; without them the result is empty. The row in capitals keeps the
    // executable's own name.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"C:\\Program Files\\Quellix\\Quellix.exe", "", "Quellix"},
        {"/usr/bin/quellix", "", "quellix"},
        {"C:\\Tools\\Quellix.beta.exe", "", "Quellix"},
        {"C:\\Windows\\system32\\rundll32.exe", "C:\\Plugins\\Quellix.dll,Run", "Quellix"},
        {"C:\\Windows\\system32\\rundll32.exe", "C:\\Plugins\\Quellix.dll", ""},
        {"C:\\Windows\\system32\\RUNDLL32.EXE", "x.dll,Run", "RUNDLL32"},
    };
    for (const auto& [executable, argument, section] : cases)
        EXPECT_EQ(sectionNameFor(executable, argument), section) << executable << " " << argument;
}

TEST(UpdateTextTest, TheUpdateFileReadsAsTheSystemReadsProfiles) {
    const ProfileText file(
        "[Other]\r\nVersion=9.9.9.9\r\n[QUELLIX]\r\n  version =  1.0.4.9  \r\n"
        "DownloadFileURL=https://example.org/Setup.exe\r\nQuoted=\"as is\"\r\n[quellix]\r\nLate=yes\n");
    EXPECT_EQ(file.value("Quellix", "Version"), "1.0.4.9");
    EXPECT_EQ(file.value("quellix", "downloadfileurl"), "https://example.org/Setup.exe");
    EXPECT_EQ(file.value("Quellix", "Quoted"), "\"as is\"") << "no other syntax than the system's";
    // Late stands under the second [quellix], so the search must go on past the first section of
    // that name.
    EXPECT_EQ(file.value("Quellix", "Late"), "yes");
    EXPECT_EQ(file.value("Quellix", "SHA1Hash"), "");
    // A missing section and a missing key both read as empty; hasSection tells them apart.
    EXPECT_EQ(file.value("Missing", "Version"), "");
    EXPECT_EQ(ProfileText("Version=1.0.4.9\n").value("Quellix", "Version"), "")
        << "a key outside any section";
    EXPECT_TRUE(file.hasSection("quellix"));
    EXPECT_TRUE(file.hasSection("Other"));
    EXPECT_FALSE(file.hasSection("Missing"));
    EXPECT_FALSE(ProfileText("<html><body>[Quellix</body></html>").hasSection("Quellix")) << "never closed";
    EXPECT_FALSE(ProfileText("Version=1.0.4.9\n").hasSection("")) << "no section at all";
}

TEST(UpdateTextTest, SizesUseTheirUnitAndWholeNumbers) {
    // Auto moves to the next unit only above 1,024 of the current one: 1024 stays in bytes and
    // 1025 becomes 1 KB. Fractions are cut off, so 5000000 bytes, about 4.77 MB, show as 4 MB. In
    // a fixed unit, a size above zero but below one unit shows as 1, so that only an empty file
    // reads as 0.
    const std::tuple<std::int64_t, Unit, const char*> cases[] = {
        {0, Unit::Auto, "0 B"},
        {1, Unit::Auto, "1 B"},
        {1024, Unit::Auto, "1,024 B"},
        {1025, Unit::Auto, "1 KB"},
        {1048576, Unit::Auto, "1,024 KB"},
        {1048577, Unit::Auto, "1 MB"},
        {5000000, Unit::Auto, "4 MB"},
        {1073741824, Unit::Auto, "1,024 MB"},
        {1073741825, Unit::Auto, "1 GB"},
        {5000000, Unit::Bytes, "5,000,000 B"},
        {0, Unit::KiloBytes, "0 KB"},
        {1, Unit::KiloBytes, "1 KB"},
        {1023, Unit::KiloBytes, "1 KB"},
        {2048, Unit::KiloBytes, "2 KB"},
        {1, Unit::MegaBytes, "1 MB"},
        {3 * 1048576 + 5, Unit::MegaBytes, "3 MB"},
        {0, Unit::GigaBytes, "0 GB"},
        {1, Unit::GigaBytes, "1 GB"},
        {1099511627776LL, Unit::GigaBytes, "1,024 GB"},
    };
    for (const auto& [size, unit, text] : cases)
        EXPECT_EQ(formatFileSize(size, unit), text) << size << " in unit " << int(unit);
    EXPECT_EQ(formatFileSize(1234567, Unit::Bytes, "."), "1.234.567 B");
}

TEST(UpdateTextTest, DownloadNamesComeFromTheAddressAndMustBePlain) {
    EXPECT_EQ(urlFileName("https://example.org/files/Setup.exe"), "Setup.exe");
    EXPECT_EQ(urlFileName("Setup.exe"), "Setup.exe");
    // An address ending in a slash gives an empty name, which isPlainFileName refuses below.
    EXPECT_EQ(urlFileName("https://example.org/files/"), "");
    // Names that only resemble devices must pass: com10 has two digits, and lpt has none.
    for (const char* name :
         {"Setup.exe", "Quellix 1.0.4.9.exe", "setup", "com10.exe", "compact.exe", "lpt.txt"})
        EXPECT_TRUE(isPlainFileName(name)) << name;
    // Windows reserves device names in any case and with any extension, and counts the superscript
    // digits, here in UTF-8, as digits. It also drops a trailing dot, so the file would end up
    // under another name.
    for (const char* name :
         {"", ".", "..", "a\\b.exe", "a/b", "C:x.exe", "con", "CON.exe", "lpt1.txt", "com9", "x?.exe",
          "trailing.", "tab\t.exe", "CONIN$", "conout$.exe", "COM\xC2\xB9.exe", "lpt\xC2\xB3", "com0"})
        EXPECT_FALSE(isPlainFileName(name)) << name;
}

TEST(UpdateTextTest, TheSizeComesFromTheFirstExactContentLengthLine) {
    // Exactly one space must follow the colon, and 0 stands for no usable length. 2147483647 is
    // the largest value the 32-bit result holds; one more gives 0. The first Content-Length line
    // decides, so a valid second one does not make up for a bad first.
    const std::pair<std::vector<std::string>, std::int32_t> cases[] = {
        {{"HTTP/1.0 200 OK", "Content-Length: 1234"}, 1234},
        {{"content-length: 77\r"}, 77},
        {{"Content-Length:1234"}, 0},
        {{"Content-Length:  1234"}, 0},
        {{"Content-Length: 2147483648"}, 0},
        {{"Content-Length: 2147483647"}, 2147483647},
        {{"Content-Length: 12x"}, 0},
        {{"Content-Length: abc", "Content-Length: 5"}, 0},
        {{"Server: x"}, 0},
    };
    for (const auto& [lines, size] : cases)
        EXPECT_EQ(contentLength(lines), size) << (lines.empty() ? "" : lines.back());
}

TEST(UpdateTextTest, HashesAreUpperCaseHexAndCompareInEitherCase) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "quellix-hash-test.bin";
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before it is hashed.
    std::ofstream(file, std::ios::binary) << "The quick brown fox jumps over the lazy dog";
    EXPECT_EQ(fileHash(file, HashType::CRC32), "414FA339");
    EXPECT_EQ(fileHash(file, HashType::MD5), "9E107D9D372BB6826BD81D3542A419D6");
    EXPECT_EQ(fileHash(file, HashType::SHA1), "2FD4E1C67A2D28FCED849EE1BB76E7391B93EB12");
    EXPECT_TRUE(hashMatches(file, HashType::MD5, "9E107D9D372BB6826BD81D3542A419D6"));
    EXPECT_TRUE(hashMatches(file, HashType::MD5, "9e107d9d372bb6826bd81d3542a419d6")) << "lower case";
    EXPECT_TRUE(hashMatches(file, HashType::SHA1, "2fd4e1c67a2d28fced849ee1bb76e7391b93EB12")) << "mixed";
    EXPECT_TRUE(hashMatches(file, HashType::CRC32, "414fa339"));
    EXPECT_FALSE(hashMatches(file, HashType::SHA1, "2fd4e1c67a2d28fced849ee1bb76e7391b93eb13"));
    EXPECT_FALSE(hashMatches(file, HashType::CRC32, "414FA339 ")) << "only case is forgiven";
    // An empty hash fails when a type is named; only HashType::None passes without one.
    EXPECT_FALSE(hashMatches(file, HashType::SHA1, "")) << "nothing to check against";
    EXPECT_TRUE(hashMatches(file, HashType::None, ""));
    std::filesystem::remove(file);
}

} // namespace
