// What the elevated step agrees to change: a messenger's executable and skins, the HTML file, nothing else.
#include "platform/win32/ElevatedStep.h"
#include "platform/win32/HeldFolder_win32.h"
#include "platform/win32/Win32Platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <windows.h>

#include <sddl.h>

namespace {

namespace fs = std::filesystem;
using platform::win32::elevatedTargetRefusal;
using platform::win32::narrow;

// Lays out two folders for each test: Messenger, with an executable and a skins tree, and
// Elsewhere, with skins but no executable. The process id in the root's name keeps test processes
// that run at the same time apart.
class ElevatedTargetTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_root = fs::temp_directory_path() / ("elevated-" + std::to_string(GetCurrentProcessId()));
        fs::create_directories(m_root / "Messenger" / "skins" / "Default" / "Message");
        fs::create_directories(m_root / "Elsewhere" / "skins");
        // The executable is what makes the folder count as the messenger's: Elsewhere has a skins
        // folder too, but nothing beside it.
        std::ofstream(m_root / "Messenger" / "YahooMessenger.exe") << "MZ";
        // Wine keeps no security on folders: this one stands for a folder only administrators may change.
        SetEnvironmentVariableW(L"QUELLIX_PROTECTED_FOLDER", (m_root / "Messenger").wstring().c_str());
    }
    // The variable belongs to the process and would outlive this fixture, so it is cleared before
    // the folder it names is removed.
    void TearDown() override {
        SetEnvironmentVariableW(L"QUELLIX_PROTECTED_FOLDER", nullptr);
        fs::remove_all(m_root);
    }
    // Joins without normalising, so a ".." in `relative` reaches the code under test as written;
    // the case for a way out of the skins folder depends on that. Only slashes are turned into
    // backslashes.
    std::string at(const char* relative) const {
        return narrow((m_root / relative).make_preferred().wstring());
    }

    fs::path m_root;
};

// An empty refusal means the path is accepted. The judgement rests on the path as well as the
// disk: a skin file that does not exist yet is accepted, while an existing folder is not.
TEST_F(ElevatedTargetTest, OnlyTheMessengersFilesAndTheHtmlFileAreAccepted) {
    struct Case {
        const char* what;
        std::string path;
        bool accepted;
    };
    // Skins may be named freely but nothing else beside the executable may be, since a version.dll
    // there could be loaded by the messenger. A colon after the drive names a stream of a file or
    // folder, so such paths are refused even when the part before it would be accepted.
    const Case cases[] = {
        {"the HTML file", "C:\\BlankQLXP.html", true},
        {"the HTML file in another case", "c:\\blankqlxp.HTML", true},
        {"the executable", at("Messenger\\YahooMessenger.exe"), true},
        {"a skin file", at("Messenger\\skins\\Default\\Message\\Message.xml"), true},
        {"a skin file not yet there", at("Messenger\\skins\\Default\\New.xml"), true},
        {"a library beside the executable", at("Messenger\\version.dll"), false},
        {"the backup beside it", at("Messenger\\YahooMessenger.bak"), false},
        {"skins of a folder without the messenger", at("Elsewhere\\skins\\Message.xml"), false},
        {"a way out through \"..\"", at("Messenger\\skins\\..\\..\\Elsewhere\\x.exe"), false},
        {"a folder", at("Messenger\\skins\\Default"), false},
        {"a system library", "C:\\windows\\system32\\version.dll", false},
        {"a device path", "\\\\?\\C:\\BlankQLXP.html", false},
        {"a share", "\\\\server\\share\\BlankQLXP.html", false},
        {"a relative name", "BlankQLXP.html", false},
        {"another file at the drive's root", "C:\\BlankQLXP.html.exe", false},
        {"a stream of the skins folder", at("Messenger\\skins\\Default:evil.dll"), false},
        {"the executable's data stream", at("Messenger\\YahooMessenger.exe::$DATA"), false},
        {"a stream of the HTML file", "C:\\BlankQLXP.html:hidden", false},
    };
    for (const Case& test : cases)
        EXPECT_EQ(elevatedTargetRefusal(test.path).empty(), test.accepted) << test.what << ": " << test.path;
}

// Wine keeps no security on folders, so the judgement is shown on descriptors as Windows keeps them.
TEST(FolderSecurity, OnlyAFolderNoOneButAdministratorsCanChangeIsTrusted) {
    // SYSTEM and Administrators get full access, inherited by files and folders inside. Most cases
    // add one entry to this base, so that entry decides the result.
    const std::wstring admins = L"(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)";
    const struct {
        const char* what;
        std::wstring sddl;
        // Whether someone other than an administrator could change the folder. An owner can
        // rewrite the DACL, so a user as owner is enough even when the entries name only
        // administrators; a missing DACL gives everyone full access. An entry marked IO applies
        // only to what is inside later, not to the folder itself, so the write rights in the drive
        // root's last entry do not count.
        bool others;
    } cases[] = {
        {"Program Files",
         L"O:S-1-5-80-956008885-3418522649-1831038044-1853292631-2271478464D:P" + admins +
             L"(A;OICI;0x1200a9;;;BU)(A;OICI;FA;;;S-1-5-80-956008885-3418522649-1831038044-1853292631-"
             L"2271478464)",
         false},
        {"a drive's root: users add folders, and may change only what they make",
         L"O:SYD:P" + admins + L"(A;OICI;0x1200a9;;;BU)(A;;0x4;;;AU)(A;OICIIO;SDGXGWGR;;;AU)", false},
        {"users may change files", L"O:BAD:P" + admins + L"(A;OICI;0x1301bf;;;AU)", true},
        {"users may add files", L"O:BAD:P" + admins + L"(A;;0x2;;;BU)", true},
        {"users may delete files", L"O:BAD:P" + admins + L"(A;;0x40;;;BU)", true},
        {"a user owns it", L"O:S-1-5-21-1-2-3-1000D:P" + admins, true},
        {"everyone may take it", L"O:BAD:P" + admins + L"(A;;WO;;;WD)", true},
        {"no DACL at all", L"O:BA", true},
    };
    for (const auto& c : cases) {
        PSECURITY_DESCRIPTOR descriptor = nullptr;
        ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorW(c.sddl.c_str(), SDDL_REVISION_1,
                                                                         &descriptor, nullptr))
            << c.what;
        EXPECT_EQ(platform::win32::othersMayChange(descriptor), c.others) << c.what;
        // The conversion allocates the descriptor and the caller frees it. When it fails, the
        // ASSERT has already left the test with nothing to free.
        LocalFree(descriptor);
    }
}

// Compares the whole sentence. A write that the step refuses raises a FileCreateError, and the
// tests further down expect its text to begin the same way.
TEST_F(ElevatedTargetTest, ARefusalNamesTheFile) {
    const std::string path = at("Messenger\\version.dll");
    EXPECT_EQ(elevatedTargetRefusal(path), "Cannot create file \"" + path +
                                               "\". It is neither in Yahoo Messenger's folder nor the HTML "
                                               "replacement file.");
}

} // namespace

namespace {

using platform::win32::ElevatedStep;

// The step's own program, built beside this test.
std::wstring hostProgram() {
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    return (fs::path(self).parent_path() / "elevated-step-host.exe").wstring();
}

// Binary mode keeps line ends as they are. A file that cannot be opened reads as empty, so a
// comparison with expected content fails without an exception.
std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A view, not a copy: `text` must outlive it. A temporary string in the argument of a call lives
// until that call returns, which is long enough for the writes below.
std::span<const std::uint8_t> bytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// One step, started for the skin file, serves all the requests below, and judges each path anew,
// not just the one it was started with.
TEST_F(ElevatedTargetTest, TheStepWritesChecksAndRemovesOnlyWhatItAccepts) {
    const std::string skin = at("Messenger\\skins\\Default\\Message\\Message.xml");
    const std::string outside = at("Elsewhere\\skins\\Message.xml");
    auto step = ElevatedStep::start(skin, hostProgram());
    ASSERT_NE(step, nullptr);

    step->checkWritable(skin);
    step->writeFile(skin, bytesOf("<skin/>"));
    EXPECT_EQ(contentOf(m_root / "Messenger" / "skins" / "Default" / "Message" / "Message.xml"), "<skin/>");
    // 3 << 20 is 3,145,728 bytes, so content of a real program's size has to arrive whole through
    // a single call.
    step->writeFile(at("Messenger\\YahooMessenger.exe"), bytesOf(std::string(3 << 20, 'x')));
    EXPECT_EQ(fs::file_size(m_root / "Messenger" / "YahooMessenger.exe"), 3u << 20) << "an executable's size";

    // Refused checks and writes throw, while a refused delete only returns false.
    EXPECT_THROW(step->checkWritable(outside), platform::FileCreateError);
    EXPECT_THROW(step->writeFile(outside, bytesOf("<skin/>")), platform::FileCreateError);
    EXPECT_FALSE(fs::exists(m_root / "Elsewhere" / "skins" / "Message.xml"));
    // Puts a real file in place first, so the refused delete below has something it could have
    // removed.
    std::ofstream(m_root / "Elsewhere" / "skins" / "Message.xml") << "kept";
    EXPECT_FALSE(step->deleteFile(outside));
    EXPECT_TRUE(fs::exists(m_root / "Elsewhere" / "skins" / "Message.xml"));

    // What the program never deletes there stays, though the step may write it.
    EXPECT_FALSE(step->deleteFile(skin));
    EXPECT_EQ(contentOf(m_root / "Messenger" / "skins" / "Default" / "Message" / "Message.xml"), "<skin/>");
    // stageFile returns the path of the temporary it made. Unlike the skin itself, that file may
    // be deleted through the step.
    const std::string staged = step->stageFile(skin, bytesOf("<staged/>"));
    EXPECT_TRUE(step->deleteFile(staged)) << "a staged temporary";
    // The step hands paths back as UTF-8, hence u8path.
    EXPECT_FALSE(fs::exists(fs::u8path(staged)));
}

// Every write and staging is put to the judge; what it refuses is a refusal to create the file, and the
// file stays as it was.
TEST_F(ElevatedTargetTest, TheStepWritesOnlyWhatItsJudgeAccepts) {
    const std::string skin = at("Messenger\\skins\\Default\\Message\\Message.xml");
    std::ofstream(m_root / "Messenger" / "skins" / "Default" / "Message" / "Message.xml") << "<skin/>";
    auto step = ElevatedStep::start(skin, hostProgram());
    // Direct writing and staging are separate ways to get bytes onto the disk, so both have to
    // meet the judge.
    for (const bool staging : {false, true}) {
        try {
            if (staging)
                step->stageFile(skin, bytesOf("<planted/>"));
            else
                step->writeFile(skin, bytesOf("<planted/>"));
            // ADD_FAILURE, unlike FAIL, does not leave the test, so staging is still tried when
            // the direct write was wrongly accepted.
            ADD_FAILURE() << "the judge's refusal was not kept";
        } catch (const platform::FileCreateError& error) {
            // The sentence is made by TestJudge in the host program and must reach this process
            // word for word.
            EXPECT_EQ(std::string(error.what()), "Cannot create file \"" + skin + "\". Judged planted.");
        }
    }
    EXPECT_EQ(contentOf(m_root / "Messenger" / "skins" / "Default" / "Message" / "Message.xml"), "<skin/>");
    // Counts the entries of the folder: Message.xml alone, so the refused staging left nothing
    // beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_root / "Messenger" / "skins" / "Default" / "Message"),
                            fs::directory_iterator()),
              1)
        << "no temporary is left";
}

// A program of the user that talks to the step cannot have it start a file on its own word: the step
// takes no hash from its client, and starts nothing its judge does not vouch for.
TEST_F(ElevatedTargetTest, AnInstallerVouchedForByItsClientAloneIsNotStarted) {
    const fs::path file = m_root / "NotAnUpdate.exe";
    std::ofstream(file, std::ios::binary) << "MZ";
    auto step = ElevatedStep::start(narrow(file.wstring()), hostProgram());
    // The caller passes a hash along, yet the answer is the one TestJudge gives for every
    // installer: the hash does not help.
    EXPECT_EQ(step->startInstaller(file, "A9993E364706816ABA3E25717850C26C9CD0D89D", ""),
              "No installer is vouched for here.");
}

TEST_F(ElevatedTargetTest, AStepThatCannotStartIsARefusalToCreateTheFile) {
    const std::string skin = at("Messenger\\skins\\Default\\Message\\Message.xml");
    try {
        ElevatedStep::start(skin, (m_root / "missing.exe").wstring());
        FAIL() << "a missing program started";
    } catch (const platform::FileCreateError& error) {
        // rfind with position 0 tests for a prefix. Only the start is fixed; the reason that
        // follows is left open.
        EXPECT_EQ(std::string(error.what()).rfind("Cannot create file \"" + skin + "\". ", 0), 0u)
            << error.what();
    }
}

} // namespace
