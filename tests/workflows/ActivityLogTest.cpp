// The log a problem report quotes: bounded, one older generation, no user names.
#include "workflows/ActivityLog.h"
#include "workflows/ProblemReport.h"

#include "StandIn.h"
#include "platform/wine/WinePlatform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

using namespace engine;
using namespace workflows;

namespace {

namespace fs = std::filesystem;

// The local application-data folder, as every prefix wineboot made has it.
void makeLocalAppData(platform::Platform& system) {
    fs::create_directories(system.nativePath(system.localAppDataPath()));
}

// Holds paths only, not contents. The iterator does not follow links to folders, so a file that is
// also reachable through a link is listed once, under its real folder.
std::set<fs::path> everythingUnder(const fs::path& folder) {
    std::set<fs::path> paths;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        paths.insert(entry.path());
    return paths;
}

// The home folder and account name of one test; every variable they are read from is put back after it.
class Account {
public:
    // Clears all five variables before setting two, so that a USERPROFILE or LOGNAME of the
    // machine running the test cannot add a second name to hide.
    Account(const char* home, const char* name) {
        for (const char* variable : kVariables) {
            const char* value = std::getenv(variable);
            // Copied at once, because the pointer from getenv may not survive the changes to the
            // environment. A variable that was not set is kept as nullopt, apart from one set to
            // an empty text.
            m_saved.emplace_back(value ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(variable);
        }
        ::setenv("HOME", home, 1);
        ::setenv("USER", name, 1);
    }
    ~Account() {
        // The saved values stand in the order of kVariables, so the index pairs them; a variable
        // that was not set before is removed, not left empty.
        for (std::size_t i = 0; i < std::size(kVariables); ++i)
            if (m_saved[i])
                ::setenv(kVariables[i], m_saved[i]->c_str(), 1);
            else
                ::unsetenv(kVariables[i]);
    }

private:
    static constexpr const char* kVariables[] = {"HOME", "USERPROFILE", "USER", "USERNAME", "LOGNAME"};
    std::vector<std::optional<std::string>> m_saved;
};

TEST(ActivityLogTest, GrowsToItsBoundThenKeepsOneOlderGeneration) {
    standin::Installation installation;
    makeLocalAppData(installation.system());
    ActivityLog log(installation.system());
    // 2500 entries of at least 1001 characters make more than 2.5 million bytes in all, and the
    // number at the end of each tells which entries were kept.
    const std::string line(1000, 'x');
    for (int i = 0; i < 2500; ++i)
        log.write(line + std::to_string(i));
    std::filesystem::path older = log.file();
    older += ".1";
    // The 2000 bytes leave room for one entry to pass the bound: 1000 letters, up to four digits
    // and what the log puts in front.
    EXPECT_LE(std::filesystem::file_size(log.file()), ActivityLog::MaxBytes + 2000);
    EXPECT_LE(std::filesystem::file_size(older), ActivityLog::MaxBytes + 2000);
    // The suffix is added to a copy, so `older` keeps its name while the name checked ends in
    // .1.1.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(older) += ".1")) << "one rotation only";
    // The lines come oldest first, here 2497, 2498 and 2499. Only their ends are compared, because
    // each begins with what the log puts before the text.
    const auto last = log.lastLines(3);
    ASSERT_EQ(last.size(), 3u);
    EXPECT_TRUE(last.back().ends_with(line + "2499")) << last.back();
    EXPECT_TRUE(last.front().ends_with(line + "2497"));
}

// A name read from a settings file can hold any byte; in the log it stays inside its own entry.
TEST(ActivityLogTest, AControlCharacterCannotEndAnEntryOrForgeTheNext) {
    standin::Installation installation;
    makeLocalAppData(installation.system());
    ActivityLog log(installation.system());
    log.write(
        "Skipped the Wine prefix \"x\r\n2026-12-18 01:00:00 Apply: done\nend\x1b[2J\x7f\t\" named here.");
    log.write("next");
    // Five are asked for so that extra lines would show: written raw, the first entry would break
    // into three lines and make four with the next one.
    const auto last = log.lastLines(5);
    ASSERT_EQ(last.size(), 2u);
    // Line ends become \r and \n spelled out, other control characters \x with two capital hex
    // digits, so 0x1B is written as \x1B. The tab alone stays as it is, since it cannot end a
    // line.
    EXPECT_TRUE(last.front().ends_with("Skipped the Wine prefix \"x\\r\\n2026-12-18 01:00:00 Apply: "
                                       "done\\nend\\x1B[2J\\x7F\t\" named here."))
        << last.front();
    EXPECT_TRUE(last.back().ends_with(" next"));
}

TEST(ActivityLogTest, TheUsersHomeAndNameBecomeAPlaceholder) {
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "",
                      user = std::getenv("USER") ? std::getenv("USER") : "";
    ::setenv("HOME", "/home/alice", 1);
    ::setenv("USER", "alice", 1);
    // The home folder is replaced whole, so /home/alice/.wine becomes <user>/.wine and not
    // /home/<user>/.wine. The name is replaced only as a complete path component: alice's and
    // /home/alicea stay, while /x/alice loses its last part.
    EXPECT_EQ(
        withoutUser("prefix /home/alice/.wine, C:\\users\\alice\\AppData, alice's, /home/alicea, /x/alice"),
        "prefix <user>/.wine, C:\\users\\<user>\\AppData, alice's, /home/alicea, /x/<user>");
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("USER", user.c_str(), 1);
}

// Windows paths ignore case, and a Wine prefix keeps the account's folder under drive_c/users.
TEST(ActivityLogTest, TheHomeAndNameAreFoundWhateverTheirCase) {
    // Matching ignores case beyond ASCII too: the capital \xC3\x96 matches the small \xC3\xB6 of
    // the name. A match has to end where the component does, so with the name al, Alan and ALICE
    // stay but AL is replaced. In the Cyrillic case the home folder does not occur in the text, so
    // the name alone does the work. A byte that is not UTF-8 passes through unchanged and ends a
    // component, so ALICE followed by a lone \xC3 is still found.
    const struct {
        const char* name;
        const char* home;
        const char* user;
        std::string text, expected;
    } cases[] = {
        {"a Windows path in capitals", "/home/alice", "alice", "C:\\USERS\\ALICE\\AppData\\Local",
         "C:\\USERS\\<user>\\AppData\\Local"},
        {"the home folder in another case", "/home/alice", "alice", "prefix /HOME/Alice/.wine",
         "prefix <user>/.wine"},
        {"a Wine prefix's user folder", "/home/alice", "alice",
         "/home/alice/.wine/dosdevices/c:/users/Alice/AppData, drive_c/users/alice/Desktop",
         "<user>/.wine/dosdevices/c:/users/<user>/AppData, drive_c/users/<user>/Desktop"},
        {"a longer name is another component", "/home/al", "al",
         "/HOME/ALICE/x, C:\\Users\\Alan, C:\\Users\\AL\\x, /Home/Al",
         "/HOME/ALICE/x, C:\\Users\\Alan, C:\\Users\\<user>\\x, <user>"},
        {"a name outside ASCII", "/home/\xC3\xB6laf", "\xC3\xB6laf",
         "C:\\users\\\xC3\x96LAF\\AppData, C:\\users\\\xC3\x96lafsson, /HOME/\xC3\x96LAF/x",
         "C:\\users\\<user>\\AppData, C:\\users\\\xC3\x96lafsson, <user>/x"},
        {"a Cyrillic name", "/home/ivan", "\xD0\xB8\xD0\xB2\xD0\xB0\xD0\xBD",
         "c:\\users\\\xD0\x98\xD0\x92\xD0\x90\xD0\x9D\\x", "c:\\users\\<user>\\x"},
        {"bytes that are not UTF-8 keep their places", "/home/alice", "alice",
         "\xC0\xE9/HOME/ALICE/x\xFF C:\\Users\\ALICE\xC3", "\xC0\xE9<user>/x\xFF C:\\Users\\<user>\xC3"},
    };
    for (const auto& c : cases) {
        // Made anew for each case and undone at the end of the round, so no name carries over to
        // the next one.
        Account account(c.home, c.user);
        EXPECT_EQ(withoutUser(c.text), c.expected) << c.name;
    }
}

// Writing the log must not make the folders of a prefix: wineboot would leave such a prefix broken.
TEST(ActivityLogTest, TheLogMakesOnlyItsOwnFolderAndOnlyInAnExistingApplicationDataFolder) {
    standin::Installation installation;
    platform::wine::WinePlatform noPrefix(installation.root() / "no-prefix");
    // The order matters: the last two cases share one installation, and the second needs its user
    // folder missing before the third creates it.
    const struct {
        const char* name;
        platform::Platform& system;
        bool appData;
    } cases[] = {
        {"no prefix at all", noPrefix, false},
        {"a prefix whose user folder is not there yet", installation.system(), false},
        {"a prefix with its application-data folder", installation.system(), true},
    };
    // As a prefix that wineboot has not finished: no user folder yet.
    fs::remove_all(installation.system().nativePath("C:\\users"));
    for (const auto& c : cases) {
        if (c.appData)
            makeLocalAppData(c.system);
        // Taken after the application-data folder is made, so that folder does not count as the
        // log's doing. Both the construction and the write come after it, so neither may create
        // anything unasked.
        const std::set<fs::path> before = everythingUnder(installation.root());
        ActivityLog log(c.system);
        log.write("apply: Chat Room Advert");
        std::set<fs::path> made = everythingUnder(installation.root());
        for (const fs::path& path : before)
            made.erase(path);
        if (!c.appData) {
            // The message is built only when the check fails, and then the set has a first element
            // to name.
            EXPECT_TRUE(made.empty()) << c.name << ": made " << made.begin()->string();
            // Reading a log that was never written gives no lines and no error.
            EXPECT_TRUE(log.lastLines(1).empty()) << c.name;
            continue;
        }
        // The prefix reaches drive_c through dosdevices/c:, the walk straight.
        const fs::path file = fs::canonical(log.file());
        // Exactly two new paths, the log's folder and the log itself: a further folder or a
        // leftover file would fail the comparison.
        EXPECT_EQ(made, (std::set<fs::path>{file.parent_path(), file})) << c.name;
        ASSERT_EQ(log.lastLines(1).size(), 1u) << c.name;
        EXPECT_TRUE(log.lastLines(1).front().ends_with(" apply: Chat Room Advert")) << c.name;
    }
}

// The report quotes lines as they were written, perhaps by another account: they lose the name there.
TEST(ActivityLogTest, TheReportHidesTheUserInLinesTheLogAlreadyHeld) {
    Account account("/home/alice", "alice");
    standin::Installation installation;
    makeLocalAppData(installation.system());
    // The log object serves only to learn the path; the folder is made by hand because the entries
    // below do not go through write().
    const fs::path file = ActivityLog(installation.system()).file();
    fs::create_directories(file.parent_path());
    // Put straight into the file, so the names were not replaced on writing and the report has to
    // do it. The stream is closed at the end of the statement, before the report reads the file.
    std::ofstream(file, std::ios::binary) << "2024-01-02 03:04:05 folder C:\\Users\\ALICE\\Messenger\r\n"
                                          << "2024-01-02 03:04:06 prefix /home/Alice/.wine\r\n";
    const std::string report = problemReport(installation.system(), installation.messengerFolder());
    // The report indents a quoted line by two spaces and drops the carriage return the file had
    // before the line feed.
    EXPECT_NE(report.find("  2024-01-02 03:04:05 folder C:\\Users\\<user>\\Messenger\n"), std::string::npos)
        << report;
    EXPECT_NE(report.find("  2024-01-02 03:04:06 prefix <user>/.wine\n"), std::string::npos) << report;
    // Searches the whole report, so a name outside the two quoted lines would fail as well.
    EXPECT_EQ(report.find("ALICE"), std::string::npos) << report;
    EXPECT_EQ(report.find("Alice"), std::string::npos) << report;
}

} // namespace
