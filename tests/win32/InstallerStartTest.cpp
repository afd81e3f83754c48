/*
 * Starts a small real program as the downloaded installer and checks where it runs, which
 * downloads are refused, and what becomes of the folders of earlier updates. The fixture writes
 * the bytes to a folder of its own and describes them in an InstallerRequest;
 * startInstallerAsAdministrator answers with an empty string or a refusal. A started installer
 * reports through a record file that started() waits for, and newFolders() compares ProgramData
 * with a snapshot from SetUp. The record must be removed between two starts in one test, or the
 * second wait returns the first report.
 */
#include "platform/win32/InstallerStart_win32.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <aclapi.h>
#include <knownfolders.h>
#include <sddl.h>
#include <shlobj.h>
#include <wincrypt.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;
using platform::win32::InstallerRequest;
using platform::win32::startInstallerAsAdministrator;

// A file that cannot be opened reads as empty, which SetUp uses to notice a missing installer.
std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces whatever the file held. The temporary stream closes at the end of the statement, so the
// file is complete and no longer held open when the caller goes on.
void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Through the older CryptoAPI, so the start's own hashing is not measured against itself.
std::string sha256Hex(const std::string& bytes) {
    HCRYPTPROV provider = 0;
    HCRYPTHASH hash = 0;
    BYTE value[32] = {};
    DWORD size = sizeof value;
    // The chain stops at the first call that fails and leaves the later handles zero, so the
    // cleanup below releases exactly what was obtained. The hash goes before the provider it was
    // made from.
    const bool done =
        CryptAcquireContextW(&provider, nullptr, nullptr, PROV_RSA_AES, CRYPT_VERIFYCONTEXT) &&
        CryptCreateHash(provider, CALG_SHA_256, 0, 0, &hash) &&
        CryptHashData(hash, reinterpret_cast<const BYTE*>(bytes.data()), DWORD(bytes.size()), 0) &&
        CryptGetHashParam(hash, HP_HASHVAL, value, &size, 0);
    if (hash)
        CryptDestroyHash(hash);
    if (provider)
        CryptReleaseContext(provider, 0);
    // A failure gives an empty digest, which cannot match a file, so it shows up as a refused
    // start.
    if (!done)
        return {};
    std::string text;
    char digits[3];
    for (const BYTE byte : value) {
        // Two digits and the terminator fill the three characters exactly. Lower case is the form
        // a signed statement requires.
        std::snprintf(digits, sizeof digits, "%02x", byte);
        text += digits;
    }
    return text;
}

fs::path programData() {
    PWSTR path = nullptr;
    fs::path folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_ProgramData, 0, nullptr, &path)))
        folder = path;
    // The buffer is to be freed whether or not the call succeeded, and freeing null does nothing.
    CoTaskMemFree(path);
    return folder;
}

std::set<fs::path> installerFolders() {
    std::set<fs::path> folders;
    // rfind with position 0 accepts only names that begin with the prefix, its trailing space
    // included.
    for (const auto& entry : fs::directory_iterator(programData()))
        if (entry.is_directory() && entry.path().filename().wstring().rfind(L"Quellix Update ", 0) == 0)
            folders.insert(entry.path());
    return folders;
}

// The folder of the test program itself, where record-working-folder.exe is expected.
fs::path ownFolder() {
    wchar_t module[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, module, MAX_PATH);
    return fs::path(module).parent_path();
}

// Whether anyone but SYSTEM and Administrators may write to or delete from the folder.
bool othersMayChange(const fs::path& folder) {
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    // `dacl` points into the descriptor, so only the descriptor is freed, and only after the last
    // use of the entries. If the security cannot be read, the folder counts as changeable, so the
    // check fails on doubt.
    if (GetNamedSecurityInfoW(folder.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                              &dacl, nullptr, &descriptor) != ERROR_SUCCESS)
        return true;
    // A folder without a DACL gives everyone full access.
    bool others = !dacl;
    for (DWORD index = 0; dacl && index < dacl->AceCount; ++index) {
        ACE_HEADER* header = nullptr;
        // Only entries that allow access are counted. Skipping those that deny can make the answer
        // stricter but not more lenient.
        if (!GetAce(dacl, index, reinterpret_cast<void**>(&header)) ||
            header->AceType != ACCESS_ALLOWED_ACE_TYPE)
            continue;
        auto* ace = reinterpret_cast<ACCESS_ALLOWED_ACE*>(header);
        // The SID is stored inside the entry and starts at this member; it is not a pointer to
        // follow.
        const PSID sid = &ace->SidStart;
        // Any one of these rights is enough. On a folder, the first two allow adding files and
        // adding subfolders; WRITE_DAC and WRITE_OWNER allow granting oneself the rest.
        constexpr DWORD kChanging = FILE_WRITE_DATA | FILE_APPEND_DATA | FILE_WRITE_EA |
                                    FILE_WRITE_ATTRIBUTES | FILE_DELETE_CHILD | DELETE | WRITE_DAC |
                                    WRITE_OWNER | GENERIC_WRITE | GENERIC_ALL;
        if (!IsWellKnownSid(sid, WinLocalSystemSid) && !IsWellKnownSid(sid, WinBuiltinAdministratorsSid) &&
            (ace->Mask & kChanging))
            others = true;
    }
    LocalFree(descriptor);
    return others;
}

// Makes a folder with the security descriptor `sddl`; whether it was made.
bool makeFolder(const fs::path& folder, const std::wstring& sddl) {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    // The descriptor is allocated here and freed once the folder exists, since the system keeps
    // its own copy with the folder.
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl.c_str(), SDDL_REVISION_1, &descriptor,
                                                              nullptr))
        return false;
    SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor, FALSE};
    const bool made = CreateDirectoryW(folder.c_str(), &attributes);
    LocalFree(descriptor);
    return made;
}

// Whether a folder made here keeps the owner it is made with. Wine keeps no security descriptors on
// files (it derives one from the Unix mode), so there neither the folder's protection nor which
// earlier folders only an administrator could have made can be seen.
bool foldersKeepTheirOwners() {
    // A folder of its own for each process, removed again whatever the outcome.
    const fs::path probe =
        fs::temp_directory_path() / ("quellix-owner-probe-" + std::to_string(GetCurrentProcessId()));
    // Where the process may not hand a folder to Administrators, making it fails and the answer is
    // false as well.
    if (!makeFolder(probe, L"O:BAD:P(A;OICI;FA;;;BA)"))
        return false;
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    // `owner` points into the descriptor, so it has to be examined before the descriptor is freed.
    const bool kept = GetNamedSecurityInfoW(probe.c_str(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner,
                                            nullptr, nullptr, nullptr, &descriptor) == ERROR_SUCCESS &&
                      IsWellKnownSid(owner, WinBuiltinAdministratorsSid);
    LocalFree(descriptor);
    RemoveDirectoryW(probe.c_str());
    return kept;
}

// The SID of the user running the tests in text form, to be put after "O:" in a descriptor; empty
// when it cannot be read.
std::wstring ownUserSid() {
    HANDLE token = nullptr;
    std::wstring text;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return text;
    // TOKEN_USER is followed in the same buffer by the SID it points to. A SID takes at most 68
    // bytes, so 256 are enough, and the alignment makes the cast valid.
    alignas(TOKEN_USER) unsigned char buffer[256];
    DWORD size = 0;
    LPWSTR sid = nullptr;
    if (GetTokenInformation(token, TokenUser, buffer, sizeof buffer, &size) &&
        ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer)->User.Sid, &sid))
        text = sid;
    LocalFree(sid);
    CloseHandle(token);
    return text;
}

// The downloaded installer is record-working-folder.exe, started from a folder of the test's own with
// QUELLIX_WORKING_FOLDER_RECORD naming where it reports.
class InstallerStartTest : public testing::Test {
protected:
    void SetUp() override {
        m_downloads =
            fs::temp_directory_path() / ("quellix-installer-start-" + std::to_string(GetCurrentProcessId()));
        fs::create_directories(m_downloads);
        m_installer = readBytes(ownFolder() / "record-working-folder.exe");
        // A fatal failure in SetUp keeps the test body from running, so a missing program is
        // reported as such and not as a failed start.
        ASSERT_FALSE(m_installer.empty()) << "record-working-folder.exe is not beside the test";
        m_record = m_downloads / "started.txt";
        SetEnvironmentVariableW(L"QUELLIX_WORKING_FOLDER_RECORD", m_record.c_str());
        // Taken before any start, so folders left by earlier runs are not counted as new.
        m_before = installerFolders();
    }
    void TearDown() override {
        SetEnvironmentVariableW(L"QUELLIX_WORKING_FOLDER_RECORD", nullptr);
        std::error_code ignored;
        // The error code keeps a file that is still in use from throwing out of TearDown.
        fs::remove_all(m_downloads, ignored);
    }

    // Every download lands in the same Setup.exe. A request made earlier keeps its path, but the
    // file there holds whatever was written last.
    fs::path download(const std::string& bytes) {
        writeBytes(m_downloads / "Setup.exe", bytes);
        return m_downloads / "Setup.exe";
    }
    // A start of `bytes` downloaded into the test's folder, with what a signed statement says of them.
    InstallerRequest request(const std::string& bytes) {
        // Every field matches the bytes, so a request is accepted as made and a test spoils just
        // the one it is about.
        InstallerRequest made;
        made.downloaded = download(bytes).wstring();
        made.downloadFolders = {m_downloads.wstring()};
        made.expected.name = "Setup.exe";
        made.expected.size = std::int64_t(bytes.size());
        made.expected.sha256 = sha256Hex(bytes);
        return made;
    }
    // The three lines of the record, in the order the installer writes them.
    struct Started {
        fs::path workingFolder, program, temp;
    };
    // What the installer recorded; nothing when it has not run within `wait`.
    std::optional<Started> started(std::chrono::milliseconds wait) {
        // Looks every 20 milliseconds until the record exists or the time is up. The file is tried
        // afterwards in either case.
        for (const auto until = std::chrono::steady_clock::now() + wait;
             !fs::exists(m_record) && std::chrono::steady_clock::now() < until;)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::ifstream in(m_record, std::ios::binary);
        std::string folder, program, temp;
        // A record with fewer than three lines counts as no start.
        if (!std::getline(in, folder) || !std::getline(in, program) || !std::getline(in, temp))
            return std::nullopt;
        return Started{fs::u8path(folder), fs::u8path(program), fs::u8path(temp)};
    }
    std::set<fs::path> newFolders() {
        std::set<fs::path> folders;
        for (const fs::path& folder : installerFolders())
            if (!m_before.count(folder))
                folders.insert(folder);
        return folders;
    }

    fs::path m_downloads, m_record;
    std::string m_installer;
    std::set<fs::path> m_before;
};

TEST_F(InstallerStartTest, FromANewProtectedFolderUnderProgramData) {
    // An empty answer means the installer was started; anything else is the refusal to show.
    EXPECT_EQ(startInstallerAsAdministrator(request(m_installer)), "");
    const std::optional<Started> run = started(std::chrono::seconds(20));
    ASSERT_TRUE(run) << "the installer did not start";
    EXPECT_EQ(run->program.filename(), "Setup.exe");
    EXPECT_EQ(run->workingFolder, run->program.parent_path());
    EXPECT_EQ(run->temp, run->program.parent_path()) << "it unpacks where the user cannot change it";
    // Directly under ProgramData, not somewhere deeper, because that is where installerFolders()
    // looks.
    EXPECT_EQ(run->program.parent_path().parent_path(), programData());
    EXPECT_EQ(newFolders(), std::set<fs::path>{run->program.parent_path()}) << "a folder of its own";
    EXPECT_EQ(readBytes(run->program), m_installer);
    // Asked only where security descriptors are really kept; elsewhere the answer would say
    // nothing about the folder.
    if (foldersKeepTheirOwners()) {
        EXPECT_FALSE(othersMayChange(run->program.parent_path()));
    }
}

// Anything but the checked bytes is refused, and leaves neither a run nor a folder behind.
TEST_F(InstallerStartTest, ACopyThatIsNotTheCheckedFileStartsNothing) {
    // A certificate table of nonsense: the file claims a signature that cannot hold.
    std::string falselySigned = m_installer;
    {
        // Offset 0x3C of a Windows program holds the position of its PE header. Four signature
        // bytes and the file header lie between that and the optional header.
        std::uint32_t headers = 0;
        std::memcpy(&headers, &falselySigned[0x3C], 4);
        const std::size_t optional = headers + 4 + sizeof(IMAGE_FILE_HEADER);
        // The optional header begins with 0x020B, low byte first, in a 64-bit program. Its data
        // directories start at byte 112, against 96 in a 32-bit one, and take 8 bytes each. The
        // security entry has index 4, so it lies at 112 + 32 = 144 or 96 + 32 = 128.
        const bool wide = falselySigned[optional] == '\x0B' && falselySigned[optional + 1] == '\x02';
        const std::size_t directory = optional + (wide ? 112 : 96) + IMAGE_DIRECTORY_ENTRY_SECURITY * 8;
        // The certificate table has to start on a multiple of 8: a file of 1001 bytes is filled up
        // to 1008.
        falselySigned.resize((falselySigned.size() + 7) / 8 * 8, '\0');
        // The position is taken before the table is appended, so it is the table's start. The
        // length of 64 includes the 8 bytes of the table's own header.
        const std::uint32_t at = std::uint32_t(falselySigned.size()), size = 64;
        std::string table(size, '\x5A');
        const std::uint16_t revision = 0x0200, type = 0x0002; // WIN_CERT_REVISION_2_0, PKCS#7 signed data
        std::memcpy(&table[0], &size, 4);
        std::memcpy(&table[4], &revision, 2);
        std::memcpy(&table[6], &type, 2);
        falselySigned += table;
        // The security directory holds a position in the file, not an address in memory like the
        // other directories, so `at` goes in unchanged.
        std::memcpy(&falselySigned[directory], &at, 4);
        std::memcpy(&falselySigned[directory + 4], &size, 4);
    }
    // Each request differs from a good one in a single field, so the refusal it meets belongs to
    // that field.
    InstallerRequest otherDigest = request(m_installer);
    otherDigest.expected.sha256.back() = otherDigest.expected.sha256.back() == '0' ? '1' : '0';
    InstallerRequest otherSize = request(m_installer);
    otherSize.expected.size += 1;
    InstallerRequest otherName = request(m_installer);
    otherName.expected.name = "Other.exe";
    InstallerRequest elsewhere = request(m_installer);
    elsewhere.downloadFolders = {(m_downloads / "Elsewhere").wstring()};
    InstallerRequest judged = request(m_installer);
    judged.expected.refusal = "Not vouched for.";
    const struct {
        const char* name;
        InstallerRequest request;
        // A reference, so the strings must outlive the table; both are the fixture's or the test's
        // own.
        const std::string& bytes;
        std::string refusal;
    } cases[] = {
        {"another digest", otherDigest, m_installer, "not the signed installer"},
        {"another size", otherSize, m_installer, "not the signed installer"},
        {"another name", otherName, m_installer, "not the signed installer Other.exe"},
        {"outside the user's download folders", elsewhere, m_installer, "not in the download folder"},
        {"refused by the judge", judged, m_installer, "Not vouched for."},
        {"a broken signature", request(falselySigned), falselySigned, "signature is not valid"},
    };
    for (const auto& c : cases) {
        // Building the table left the falsely signed bytes in Setup.exe, so each case puts its own
        // back first. That last case has a matching size and digest, which leaves its signature as
        // the only thing to object to.
        download(c.bytes);
        const std::string refusal = startInstallerAsAdministrator(c.request);
        EXPECT_NE(refusal.find(c.refusal), std::string::npos) << c.name << ": " << refusal;
        EXPECT_TRUE(newFolders().empty()) << c.name;
    }
    // A link in the installer's place leads elsewhere: it is refused, where the system can make one.
    const fs::path target = m_downloads / "Real.exe";
    writeBytes(target, m_installer);
    fs::remove(m_downloads / "Setup.exe");
    if (CreateSymbolicLinkW((m_downloads / "Setup.exe").c_str(), target.c_str(), 0)) {
        // Making the request writes through the link into Real.exe and describes those bytes. The
        // link is then made afresh, so it leads to a file that matches in every respect and only
        // the link itself can be the reason for a refusal.
        InstallerRequest linked = request(m_installer);
        fs::remove(m_downloads / "Setup.exe");
        CreateSymbolicLinkW((m_downloads / "Setup.exe").c_str(), target.c_str(), 0);
        const std::string refusal = startInstallerAsAdministrator(linked);
        EXPECT_FALSE(refusal.empty()) << "a link was followed";
    }
    // One wait covers all the cases above: any of them that had started would have left the
    // record.
    EXPECT_FALSE(started(std::chrono::seconds(2))) << "nothing was started";
}

// A folder of an earlier update goes once its installer has ended. One of the same name that a user
// made, or one of another name, stays with all that is in it.
TEST_F(InstallerStartTest, EarlierFoldersGoOnceTheirInstallersHaveEnded) {
    const fs::path otherName = programData() / "Quellix Update made by someone else";
    const fs::path userMade = programData() / ("Quellix Update " + std::string(32, '0'));
    // Everyone gets full access so that the test can write into the folder and remove it. The name
    // shares the prefix but not the rest of an update folder's name.
    ASSERT_TRUE(makeFolder(otherName, L"D:(A;OICI;FA;;;WD)"));
    // The owner is set explicitly, because a process with administrator rights may otherwise make
    // folders that belong to Administrators, and the owner is what this case turns on.
    ASSERT_TRUE(makeFolder(userMade, L"O:" + ownUserSid() + L"D:(A;OICI;FA;;;WD)"));
    for (const fs::path& folder : {otherName, userMade})
        writeBytes(folder / "Setup.exe", "kept");
    ASSERT_EQ(startInstallerAsAdministrator(request(m_installer)), "");
    const std::optional<Started> first = started(std::chrono::seconds(20));
    ASSERT_TRUE(first);
    // Otherwise the wait for the second start would find this record at once and report the first
    // run.
    fs::remove(m_record);
    // Until the first installer has ended its image cannot be deleted.
    for (int i = 0; i < 250; ++i) {
        // Opening for deletion fails while the program still runs from the file. 250 tries 20
        // milliseconds apart wait about five seconds at most.
        const HANDLE probe =
            CreateFileW(first->program.c_str(), DELETE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        if (probe != INVALID_HANDLE_VALUE) {
            CloseHandle(probe);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The second start is what clears away the folder of the first.
    ASSERT_EQ(startInstallerAsAdministrator(request(m_installer)), "");
    const std::optional<Started> second = started(std::chrono::seconds(20));
    ASSERT_TRUE(second);
    EXPECT_TRUE(fs::exists(second->program));
    // Comes before the skip below, so the two folders are checked and removed from ProgramData on
    // every system.
    for (const fs::path& folder : {otherName, userMade}) {
        EXPECT_EQ(readBytes(folder / "Setup.exe"), "kept") << folder;
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    // The checks above hold everywhere. The removal needs an owner that can be read back, so only
    // this last check is skipped.
    if (!foldersKeepTheirOwners())
        GTEST_SKIP() << "this system keeps no owners on files: an earlier folder cannot be told for ours";
    EXPECT_FALSE(fs::exists(first->program.parent_path()));
}

} // namespace
