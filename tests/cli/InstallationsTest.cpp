// Which installations the command line finds and works on: every kind of Wine prefix in a home folder,
// the mismatch of folder and registry, and one backup per installation wherever the program starts.
#include "cli/CommandLine.h"
#include "engine/InstallationStore.h"
#include "workflows/ActivityLog.h"
#include "workflows/Workflow.h"

#include "FakeHome.h"
#include "StandIn.h"
#include "platform/wine/WinePlatform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <unistd.h>

using namespace engine;
using namespace workflows;

namespace {
namespace fs = std::filesystem;

// What one command line run leaves for a test to check: its exit code and the full text of its two
// output streams.
struct Outcome {
    int exit;
    std::string out, err;
};

// Runs the command line inside the test process, so the test's environment variables and working
// folder apply to it. The platform is taken by reference and whatever a run changes in it stays: a
// later run on the same object starts from there, as the test with two prefixes shows.
Outcome run(platform::Platform& system, const std::vector<std::string>& arguments) {
    std::ostringstream out, err;
    const int exit = cli::runCommandLine(system, arguments, {}, out, err);
    return {exit, out.str(), err.str()};
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Binary mode keeps the bytes exact for comparison. A file that cannot be opened reads as an empty
// string, so a check against this result should have a non-empty text on the other side.
std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// An environment variable set for one test, as it was afterwards.
class ScopedVariable {
public:
    // An empty optional unsets the variable for the test instead of setting it to nothing. The
    // name is kept as a pointer and used again in the destructor, so it has to outlive the object;
    // the callers pass string literals.
    ScopedVariable(const char* name, const std::optional<std::string>& value) : m_name(name) {
        // The old value is copied before the variable changes, because the text getenv points to
        // may be altered by setenv or unsetenv.
        if (const char* old = std::getenv(name))
            m_old = old;
        value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
    }
    // A variable that was unset before is unset again, which differs from leaving it there with an
    // empty value.
    ~ScopedVariable() { m_old ? ::setenv(m_name, m_old->c_str(), 1) : ::unsetenv(m_name); }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

// A scratch home folder that is the user's for the test: the search looks nowhere else.
class FakeHomeTest : public ::testing::Test {
protected:
    // The process id and the test's name go into the folder, so that tests running at the same
    // time in several processes do not share a home. The Wine and XDG variables are unset because
    // a value from the developer's own session could lead the search out of the scratch home.
    FakeHomeTest()
        : m_root(fs::temp_directory_path() /
                 ("quellix-home-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          m_home(m_root / "home"), m_homeVariable("HOME", m_home.string()),
          m_prefix("WINEPREFIX", std::nullopt), m_data("XDG_DATA_HOME", std::nullopt),
          m_config("XDG_CONFIG_HOME", std::nullopt) {
        // Clears what an interrupted run with the same process id may have left; creating the home
        // then creates the root above it too.
        fs::remove_all(m_root);
        fs::create_directories(m_home);
    }
    ~FakeHomeTest() override {
        // The overloads with an error code do not throw for file system errors, so a failed
        // clean-up cannot end the test program from a destructor.
        std::error_code error;
        fs::permissions(m_root, fs::perms::owner_all, fs::perm_options::add, error);
        fs::remove_all(m_root, error);
    }

    // The order of the fields matters: they are initialised as declared, m_home from m_root and
    // the HOME variable from m_home. On the way out the destructor's body deletes the tree first,
    // then the variables get their old values back.
    fs::path m_root, m_home;
    ScopedVariable m_homeVariable, m_prefix, m_data, m_config;
};

standin::Options mismatched() {
    standin::Options options = standin::startsWithWindows();
    options.versionResource = "9.0.0.2162"; // the folder holds release 9, the registry says 10
    return options;
}

// A messenger without a start-with-Windows value, so the search has to go on to the App Paths and
// uninstall entries that registersFolder writes.
standin::Options inProgramFilesX86() {
    standin::Options options;
    options.runKey = false;
    options.folder = "C:\\Program Files (x86)\\Yahoo!\\Messenger";
    options.registersFolder = true;
    return options;
}

TEST_F(FakeHomeTest, ListFindsTheMessengerInEveryKindOfPrefixInOrderAndSkipsTheBrokenOnesWithALogLine) {
    // The messenger in the first prefix of some kinds, each its own way; an empty prefix elsewhere.
    const std::map<std::string, standin::Options> messengers = {
        {"wine", standin::startsWithWindows()},
        {"bottles", inProgramFilesX86()},
        {"steam", mismatched()},
        {"heroic", standin::startsWithWindows()},
    };
    // The kinds that already have their messenger. Inserting a kind succeeds once, so its first
    // prefix gets the messenger and a second prefix of the same kind is laid out empty.
    std::set<std::string> given;
    const std::vector<standin::FakePrefix> prefixes =
        standin::layOutFakeHome(m_home, [&](const fs::path& prefix, std::string_view madeBy) {
            // The lookup comes before the insertion in the condition below, so a kind without a
            // messenger never enters the set and its size can be compared with the map's.
            const auto messenger = messengers.find(std::string(madeBy));
            if (messenger != messengers.end() && given.insert(messenger->first).second)
                standin::layOutPrefix(prefix, messenger->second);
            else
                standin::layOutPrefix(prefix, [] {
                    // A prefix with neither a registered version nor an executable: a readable
                    // place that must not appear in the list.
                    standin::Options none;
                    none.version = std::nullopt;
                    none.executable = false;
                    return none;
                }());
        });
    // The expected text is built from the prefixes that were laid out, so a kind missing from the
    // fake home would drop out of both sides unnoticed without this check.
    ASSERT_EQ(given.size(), messengers.size()) << "the fake home has a prefix of each kind";

    // The expected output is put together in the order in which the fake home returned its
    // prefixes, so comparing the whole string checks the order of the search as well as its finds.
    std::string expected = "[";
    std::set<std::string> listed;
    for (const standin::FakePrefix& prefix : prefixes) {
        const auto messenger = messengers.find(prefix.madeBy);
        // The same first-of-its-kind rule as in the layout above, so the prefixes left empty are
        // passed over here too.
        if (messenger == messengers.end() || !listed.insert(prefix.madeBy).second)
            continue;
        const bool mismatch = prefix.madeBy == "steam";
        // A comma goes before an entry once the text is longer than the opening bracket. Four
        // backslashes in the source are two in the string, which is how JSON writes one. The
        // version is the registered one even for the mismatch; there only file-version differs,
        // 9.0.0.2162 against 10.0.0.1270.
        expected += std::string(expected.size() > 1 ? "," : "") + "{\"prefix\":\"" + prefix.path.string() +
                    "\",\"made-by\":\"" + prefix.madeBy + "\",\"folder\":\"" +
                    (prefix.madeBy == "bottles" ? "C:\\\\Program Files (x86)\\\\Yahoo!\\\\Messenger"
                                                : "C:\\\\Program Files\\\\Yahoo!\\\\Messenger") +
                    "\",\"version\":\"10.0.0.1270\",\"file-version\":\"" +
                    (mismatch ? "9.0.0.2162" : "10.0.0.1270") +
                    "\",\"mismatch\":" + (mismatch ? "true" : "false") + "}";
    }
    expected += "]\n";

    platform::wine::WinePlatform system; // as the program starts: no prefix chosen
    const Outcome list = run(system, {"list", "--json"});
    EXPECT_EQ(list.exit, 0) << list.err;
    EXPECT_EQ(list.out, expected);
    EXPECT_EQ(list.err, "");

    const Outcome words = run(system, {"list"});
    EXPECT_EQ(words.exit, 0);
    EXPECT_TRUE(
        contains(words.out, "C:\\Program Files (x86)\\Yahoo!\\Messenger, version 10.0.0.1270, prefix "))
        << words.out;
    EXPECT_TRUE(contains(words.out, "(mismatch: YahooMessenger.exe is version 9.0.0.2162)")) << words.out;
    // The broken places cost a line in the log, nothing on the screen.
    const std::string log = contentOf(ActivityLog(system).file());
    EXPECT_TRUE(contains(log, "  skipped: ")) << log << "\n" << words.out;

    // The other verbs start where the window would: the first installation, in its prefix.
    const Outcome status = run(system, {"status", "--json"});
    EXPECT_TRUE(
        contains(status.out, "\"installation\":{\"prefix\":\"" + prefixes.front().path.string() +
                                 "\",\"made-by\":\"wine\",\"found-by\":\"its start-with-Windows value "
                                 "\\\"Yahoo! Pager\\\"\"}"))
        << status.out;
}

TEST_F(FakeHomeTest, AChosenPrefixIsTheOnlyOneAndNoneFoundIsAFailure) {
    // The run needs an lvalue, which dereferencing the temporary pointer gives; the platform lives
    // to the end of this statement and passes nothing on to the later runs.
    const Outcome none = run(*std::make_unique<platform::wine::WinePlatform>(), {"list", "--json"});
    // Finding nothing still prints a valid empty array, so a script can parse the output and tell
    // the failure from the exit code.
    EXPECT_EQ(none.exit, 1);
    EXPECT_EQ(none.out, "[]\n");
    // No prefix anywhere: the sentence says where one would be, not only that nothing was found.
    EXPECT_TRUE(none.err.starts_with("No Wine prefix at " + (m_home / ".wine").string() + ": ")) << none.err;

    // Both prefixes now hold a messenger, and they differ in folder. A single line in the output
    // below therefore shows that the choice kept the home's own prefix out.
    standin::layOutPrefix(m_home / ".wine", standin::startsWithWindows());
    const fs::path other = m_root / "elsewhere";
    standin::layOutPrefix(other, inProgramFilesX86());
    platform::wine::WinePlatform system;
    const Outcome chosen = run(system, {"list", "--prefix", other.string()});
    EXPECT_EQ(chosen.exit, 0);
    EXPECT_EQ(chosen.out, "C:\\Program Files (x86)\\Yahoo!\\Messenger, version 10.0.0.1270, prefix " +
                              other.string() + " (wine)\n");

    // Set before the next platform is created. This inner variable is restored at the end of the
    // test body, before the fixture restores the value from outside the test.
    const ScopedVariable prefix("WINEPREFIX", other.string());
    const Outcome status = run(*std::make_unique<platform::wine::WinePlatform>(), {"status"});
    EXPECT_TRUE(contains(status.out, "Folder: C:\\Program Files (x86)\\Yahoo!\\Messenger\nFound by: its App "
                                     "Paths entry\nWine prefix: " +
                                         other.string()))
        << status.out;
}

// Each case takes away the places that earlier cases were found by, so the place expected is the
// first one left. Without a start-with-Windows value App Paths answers, without that the uninstall
// entry, and without either the Program Files folders themselves.
TEST(FoundByTest, EachPlaceThatNamesTheMessengersFolderIsReadInItsTurn) {
    const standin::Options x86 = inProgramFilesX86();
    standin::Options unregistered = x86;
    unregistered.registersFolder = false;
    standin::Options noRunValues;
    noRunValues.runKey = false;
    struct Case {
        const char* name;
        standin::Options options;
        std::string foundBy;
        bool appPathsRemoved = false;
    } const cases[] = {
        {"a start-with-Windows value", standin::startsWithWindows(),
         "its start-with-Windows value \\\"Yahoo! Pager\\\""},
        {"App Paths", x86, "its App Paths entry"},
        {"the uninstall entry", x86, "its uninstall entry", true},
        {"Program Files (x86)", unregistered, "the Program Files (x86) folder"},
        {"Program Files", noRunValues, "the Program Files folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        standin::Installation messenger(c.options);
        if (c.appPathsRemoved) {
            const fs::path file = messenger.root() / "prefix" / "system.reg";
            std::string registry = contentOf(file);
            // The registry file writes a backslash as two, so the four in the source match the two
            // characters in the file.
            const std::size_t key = registry.find("App Paths\\\\YahooMessenger.exe");
            // Stops here if the key is not found, since replace would throw on npos.
            ASSERT_NE(key, std::string::npos);
            // 29 is the length of the text searched for: 9 for App Paths, 2 backslashes and 18 for
            // YahooMessenger.exe. The entry stays in the file but names another program.
            registry.replace(key, 29, "App Paths\\\\Another.exe");
            // The temporary stream is closed at the end of the statement, so the edited registry
            // is on disk before the run below.
            std::ofstream(file, std::ios::binary | std::ios::trunc) << registry;
        }
        const std::string status = run(messenger.system(), {"status", "--json"}).out;
        // The folder is checked along with the place that named it, because the right place could
        // still be read to a wrong path.
        EXPECT_TRUE(
            contains(status, "\"folder\":\"" +
                                 std::string(c.options.folder == standin::DefaultFolder
                                                 ? "C:\\\\Program Files\\\\Yahoo!\\\\Messenger"
                                                 : "C:\\\\Program Files (x86)\\\\Yahoo!\\\\Messenger") +
                                 "\""))
            << status;
        EXPECT_TRUE(contains(status, "\"found-by\":\"" + c.foundBy + "\"")) << status;
    }
}

TEST(MismatchTest, AnAdvertRunRefusesAFolderOfAnotherReleaseThanTheRegisteredOneAndChangesNothing) {
    standin::Installation messenger(mismatched());
    const fs::path exe = messenger.system().nativePath(messenger.messengerFolder() + "\\YahooMessenger.exe");
    // The whole file is kept, so that a change to any byte shows after the refused run.
    const std::string before = contentOf(exe);

    const Outcome apply = run(messenger.system(), {"apply", "--adverts", "all"});
    EXPECT_EQ(apply.exit, 1);
    EXPECT_EQ(apply.err,
              "The YahooMessenger.exe in \"C:\\Program Files\\Yahoo!\\Messenger\" is version "
              "9.0.0.2162, but version 10.0.0.1270 is registered: the adverts of one release would be "
              "removed at the places of another. Install Yahoo Messenger again, or choose the folder "
              "of the registered version. Nothing was changed.\n");
    EXPECT_EQ(contentOf(exe), before);
    // The refusal has to come before the backup is made: a backup left here would hold release 9
    // for an installation registered as 10.
    EXPECT_FALSE(
        messenger.system().fileExists(backupPathOf(messenger.system(), messenger.messengerFolder())));

    // Status reports the mismatch instead of refusing, in JSON as a flag and in words as a line of
    // its own.
    const Outcome status = run(messenger.system(), {"status", "--json"});
    EXPECT_TRUE(contains(status.out, "\"file-version\":\"9.0.0.2162\",\"mismatch\":true")) << status.out;
    EXPECT_TRUE(contains(run(messenger.system(), {"status"}).out,
                         "  Mismatch: YahooMessenger.exe is version 9.0.0.2162, but version 10.0.0.1270 is "
                         "registered"));
}

// The program started from one folder, then from another.
class WorkingFolders : public ::testing::Test {
protected:
    // The working folder belongs to the whole process, so the one from before is remembered here
    // and put back by the destructor; otherwise the next test would start in this one's scratch
    // folder.
    WorkingFolders() : m_previous(fs::current_path()) {}
    ~WorkingFolders() override { fs::current_path(m_previous); }
    // The folder is created first because changing into one that does not exist throws.
    void startIn(const fs::path& folder) {
        fs::create_directories(folder);
        fs::current_path(folder);
    }
    fs::path m_previous;
};

TEST_F(WorkingFolders, EachInstallationHasOneBackupWhereverTheProgramIsStarted) {
    standin::Installation first, second;
    const std::string exe = first.messengerFolder() + "\\YahooMessenger.exe";
    // Read before the first apply, while the executable is still unchanged; the backup and the
    // restored file are both measured against it.
    const std::string original = contentOf(first.system().nativePath(exe));

    startIn(first.root() / "one");
    ASSERT_EQ(run(first.system(), {"apply", "--adverts", "all"}).exit, 0);
    // Run from the same working folder as the first installation's apply. If the backup's place
    // depended on the working folder, the two would meet in one file.
    ASSERT_EQ(run(second.system(), {"apply", "--adverts", "main"}).exit, 0);
    const fs::path firstBackup =
        first.system().nativePath(backupPathOf(first.system(), first.messengerFolder()));
    EXPECT_EQ(contentOf(firstBackup), original) << "the other installation's apply left it alone";
    EXPECT_FALSE(fs::exists("YahooMessenger.bak")) << "nothing in the working folder";

    // The restore starts in a folder where no apply has run, so it must find the backup through
    // the installation.
    startIn(first.root() / "two");
    const Outcome clean = run(first.system(), {"clean", "--restore-backup"});
    EXPECT_EQ(clean.out, "Yahoo Messenger Backup: Successfully Restored\n") << clean.err;
    EXPECT_EQ(contentOf(first.system().nativePath(exe)), original);
    EXPECT_TRUE(contains(run(second.system(), {"status", "--json"}).out, "\"backup\":\"original\""));
}

TEST_F(WorkingFolders, ABackupAnEarlierVersionLeftInTheWorkingFolderIsTakenInOnlyWhenItIsThisOnesOriginal) {
    standin::Installation messenger;
    platform::Platform& system = messenger.system();
    const std::string exe = messenger.messengerFolder() + "\\YahooMessenger.exe";
    const std::string original = contentOf(system.nativePath(exe));
    startIn(messenger.root() / "started-here");
    // A relative path, so the file lands in the folder just started in.
    std::ofstream("YahooMessenger.bak", std::ios::binary) << original;

    const std::string status = run(system, {"status", "--json"}).out;
    EXPECT_TRUE(contains(status, "\"backup\":\"original\",\"backup-file\":\"YahooMessenger.bak\"")) << status;

    // The kept message shows that the file from the working folder counted as this installation's
    // backup, although its store had none yet.
    const Outcome apply = run(system, {"apply", "--adverts", "main"});
    EXPECT_TRUE(contains(apply.out, "Yahoo Messenger Backup: Original Backup Kept\n"))
        << apply.out << apply.err;
    EXPECT_EQ(contentOf("YahooMessenger.bak"), original)
        << "copied into the store: another installation of the release may claim it too";
    EXPECT_EQ(contentOf(system.nativePath(backupPathOf(system, messenger.messengerFolder()))), original);

    // Another installation's backup (here: not this one's original) stays where it is, named by the status.
    std::ofstream("YahooMessenger.bak", std::ios::binary) << "MZ another program";
    const std::string after = run(system, {"status", "--json"}).out;
    EXPECT_TRUE(contains(after, "\"earlier-backups\":[\"YahooMessenger.bak\"]")) << after;
    EXPECT_EQ(run(system, {"clean", "--restore-backup"}).exit, 0);
    EXPECT_EQ(contentOf("YahooMessenger.bak"), "MZ another program");
    // The restore took the store's copy: the executable has its original bytes again, not those of
    // the file in the working folder.
    EXPECT_EQ(contentOf(system.nativePath(exe)), original);
}

} // namespace

namespace {

// One installation however its folder is spelled: every spelling shares its store, its backup and its lock.
TEST(IdentityTest, EverySpellingOfOneInstallationReportsTheSameBackup) {
    standin::Installation messenger(standin::startsWithWindows());
    platform::Platform& system = messenger.system();
    const fs::path prefix = platform::winePrefixOf(system);
    // Wine's drive letters are links in dosdevices. This one leads to the folder behind C:, so D:
    // and C: name the same files.
    fs::create_directory_symlink("../drive_c", prefix / "dosdevices" / "d:");
    // The target is relative to the link's own folder, drive_c.
    fs::create_directory_symlink("Program Files", prefix / "drive_c" / "Linked Files");
    // Applied without a folder, so the backup belongs to the installation as the search finds it.
    // The UI options are changed as well, to give the restore at the end of the test something to
    // undo.
    ASSERT_EQ(run(system, {"apply", "--adverts", "main", "--ui", "all"}).exit, 0);

    // In turn: a dot step, a step down and back up, another drive letter, other case with forward
    // slashes, and a symbolic link inside the drive. Comparing the text of the paths alone would
    // miss the drive and the link.
    for (const std::string folder :
         {"C:\\Program Files\\Yahoo!\\.\\Messenger", "C:\\Program Files\\Yahoo!\\Messenger\\..\\Messenger",
          "D:\\Program Files\\Yahoo!\\Messenger", "c:/PROGRAM FILES/yahoo!/messenger",
          "C:\\Linked Files\\Yahoo!\\Messenger"}) {
        const std::string status = run(system, {"status", "--folder", folder, "--json"}).out;
        EXPECT_TRUE(contains(status, "\"backup\":\"original\"")) << folder << ": " << status;
    }
    const Outcome clean = run(system, {"clean", "--folder", "D:\\Program Files\\Yahoo!\\Messenger",
                                       "--restore-backup", "--restore-ui"});
    EXPECT_EQ(clean.exit, 0) << clean.err;
    EXPECT_EQ(clean.out,
              "Yahoo Messenger Backup: Successfully Restored\nYahoo UI Options: Successfully Restored\n");
}

TEST_F(FakeHomeTest, ALinkedFolderIsListedOnce) {
    const fs::path prefix = m_home / ".wine";
    standin::layOutPrefix(prefix, standin::startsWithWindows());
    fs::create_directories(prefix / "drive_c" / "Program Files (x86)");
    // Relative to Program Files (x86), so both program folders lead to the one messenger and a
    // search that looks in each meets it twice.
    fs::create_directory_symlink("../Program Files/Yahoo!",
                                 prefix / "drive_c" / "Program Files (x86)" / "Yahoo!");
    platform::wine::WinePlatform system(prefix);
    const Outcome list = run(system, {"list"});
    // The list in words prints one line for an installation, so the line breaks count the
    // installations.
    EXPECT_EQ(std::count(list.out.begin(), list.out.end(), '\n'), 1) << list.out;
}

// A folder of another prefix, reached through its Z: drive, is that prefix's installation.
TEST_F(FakeHomeTest, AFolderInAnotherPrefixIsThatPrefixsInstallation) {
    const fs::path here = m_home / ".wine", there = m_home / "yim";
    standin::layOutPrefix(here, standin::startsWithWindows());
    standin::Options other = standin::startsWithWindows();
    other.version = "9.0.0.2162";
    standin::layOutPrefix(there, other);
    // Z: leads to the root of the file system, so an absolute path of the host with Z: in front is
    // a valid Windows path, and the other prefix can be reached from this one.
    fs::create_directory_symlink("/", here / "dosdevices" / "z:");
    platform::wine::WinePlatform system(here);
    const std::string throughZ =
        "Z:" + (there / "drive_c" / "Program Files" / "Yahoo!" / "Messenger").string();
    std::string windows = throughZ;
    // The path was joined with the host's slashes; this gives it the form a Windows folder is
    // typed in.
    std::replace(windows.begin(), windows.end(), '/', '\\');

    const Outcome apply = run(system, {"apply", "--adverts", "main", "--folder", windows});
    EXPECT_EQ(apply.exit, 0) << apply.err;
    // A platform that starts in the other prefix and is given no folder, so it sees the backup
    // only if that prefix's own store has it.
    platform::wine::WinePlatform yim(there);
    EXPECT_TRUE(contains(run(yim, {"status", "--json"}).out, "\"backup\":\"original\""))
        << "the backup is in that prefix's store, made with its registered version";
    EXPECT_TRUE(contains(run(yim, {"status", "--json"}).out, "\"main\":\"removed\""));
    platform::wine::WinePlatform wine(here); // the command line moved `system` to the other prefix
    EXPECT_TRUE(contains(run(wine, {"status", "--json"}).out, "\"main\":\"present\""));

    // The window's workflows refuse it, naming the prefix.
    platform::wine::WinePlatform window(here);
    // Asked of a platform that has run no command, so it is still in the first prefix when the
    // folder is judged foreign.
    EXPECT_TRUE(foreignFolderRefusal(window, windows)
                    .english()
                    .starts_with("The folder \"" + windows + "\" lies in the Wine prefix " + there.string()));
}

} // namespace

namespace {

// A front end's settings that name thousands of broken prefixes must not push the run's own lines out of
// the log: a search tells the first few, then how many more.
TEST_F(FakeHomeTest, ASearchLogsTheFirstPlacesItCouldNotReadThenACount) {
    // One sound prefix, so that the list has something to find and exits with 0 despite the thirty
    // broken ones.
    standin::layOutPrefix(m_home / ".wine", standin::startsWithWindows());
    // The quotation mark in each file is never closed, so the prefix it names cannot be read and
    // each game is one skipped place.
    for (int game = 0; game < 30; ++game)
        standin::writeText(m_home / ".config/lutris/games" / ("game-" + std::to_string(game) + ".yml"),
                           "game:\n  prefix: \"/unterminated\n");
    platform::wine::WinePlatform system; // no prefix chosen: every front end's is searched
    ASSERT_EQ(run(system, {"list"}).exit, 0);
    const std::string log = contentOf(ActivityLog(system).file());
    std::size_t told = 0;
    // Counts the places told one by one. The closing line goes on with "and" after "skipped:", so
    // it is not counted: 30 places give 10 lines and a remainder of 20.
    for (std::size_t at = log.find("skipped: Skipped"); at != std::string::npos;
         at = log.find("skipped: Skipped", at + 1))
        ++told;
    EXPECT_EQ(told, 10u) << log;
    EXPECT_TRUE(contains(log, "skipped: and 20 more places that could not be read")) << log;
}

TEST(StatusJsonTest, NoRegisteredVersionIsNull) {
    standin::Options options = standin::startsWithWindows();
    // The messenger is still there to be found by its start-with-Windows value; only the version
    // is missing from the registry. JSON then has null, which a reader can tell from an empty
    // text.
    options.version.reset();
    standin::Installation messenger(options);
    const std::string json = run(messenger.system(), {"status", "--json"}).out;
    EXPECT_TRUE(contains(json, "\"messenger\":{\"version\":null,")) << json;
}

TEST(PrefixTest, APrefixWithoutDriveCIsSaidToBeBroken) {
    standin::Installation messenger(standin::startsWithWindows());
    // Removing a symbolic link leaves its target alone, so the prefix loses the drive letter and
    // not the files behind it.
    fs::remove(platform::winePrefixOf(messenger.system()) / "dosdevices" / "c:");
    const Outcome status = run(messenger.system(), {"status"});
    EXPECT_EQ(status.exit, 1);
    EXPECT_TRUE(status.err.starts_with(
        "The Wine prefix " + platform::winePrefixOf(messenger.system()).string() + " has no drive C:"))
        << status.err;
}

} // namespace

namespace {

// An earlier version named the store for the folder's text: FNV-1a of folderIdentity, in hexadecimal.
std::string earlierKey(const std::string& folder) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    // Unsigned bytes matter: a signed char above 127 would be sign-extended and change the upper
    // bits of the hash. The multiplication wraps at 64 bits, as FNV-1a requires.
    for (unsigned char c : folderIdentity(folder))
        hash = (hash ^ c) * 0x100000001b3ull;
    // 16 digits for 64 bits and the closing zero. The format pads with leading zeros, so the key
    // has the same length for small hashes too.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

TEST(IdentityTest, AStoreAnEarlierVersionKeptUnderTheTypedFolderIsFoundAndMovedOnce) {
    standin::Installation messenger(standin::startsWithWindows());
    platform::Platform& system = messenger.system();
    const std::string typed = "C:\\Program Files\\Yahoo!\\.\\Messenger";
    // The store is laid where the old naming put it, from the text with the dot step in it, which
    // is a different folder from the one the installation has now.
    const fs::path earlier = system.nativePath(installationStoreRoot(system) + "\\" + earlierKey(typed));
    // The content is the untouched executable, so the file qualifies as this installation's
    // original.
    standin::writeText(earlier / "YahooMessenger.bak",
                       contentOf(system.nativePath(messenger.messengerFolder() + "\\YahooMessenger.exe")));
    EXPECT_TRUE(
        contains(run(system, {"status", "--folder", typed, "--json"}).out, "\"backup\":\"original\""));

    // Status has already found the old store; the apply is the run after which it must be gone
    // from its old place, with its backup kept rather than made anew.
    const Outcome apply = run(system, {"apply", "--folder", typed, "--adverts", "main"});
    EXPECT_EQ(apply.exit, 0) << apply.err;
    EXPECT_TRUE(contains(apply.out, "Yahoo Messenger Backup: Original Backup Kept\n")) << apply.out;
    EXPECT_FALSE(fs::exists(earlier)) << "moved under the installation's own key";
    // Asked without the typed folder, so the old key cannot help: the backup is found under the
    // installation's present key.
    EXPECT_TRUE(contains(run(system, {"status", "--json"}).out, "\"backup\":\"original\""))
        << "found by every spelling now";
}

} // namespace
