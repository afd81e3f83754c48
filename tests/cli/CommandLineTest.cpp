// The command line against a stand-in installation: each verb, each error, every item name, the exit
// codes, and what each run leaves behind.
#include "cli/CommandLine.h"
#include "cli/Arguments.h"
#include "engine/InstallationStore.h"
#include "engine/MessengerLocator.h"
#include "engine/PatchEngine.h"
#include "workflows/AdvertApply.h"
#include "workflows/StatusReport.h"

#include "HeldFile.h"
#include "LoopbackHttpServer.h"
#include "StandIn.h"
#include "UpdateSigning.h"
#ifndef _WIN32
#include "platform/wine/WinePlatform.h"
#endif

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

using namespace engine;
using namespace skins;
using namespace update;
using namespace workflows;

namespace {

// The tests name files by their Windows path and let the platform find them; where the host's own
// path is needed, as for holding a file, they ask nativePath for it.
const std::string kFolder(standin::DefaultFolder);
const std::string kExe = kFolder + "\\YahooMessenger.exe";

// The two streams are kept apart because a refusal belongs on standard error, and scripts read
// standard output.
struct Outcome {
    int exit;
    std::string out, err;
};

struct Messenger {
    explicit Messenger(const standin::Options& options = standin::startsWithWindows())
        : installation(options), previous(std::filesystem::current_path()) {
        std::filesystem::current_path(installation.root());
    }
    // The body runs before the members are destroyed, so the process has left the root by the time
    // `installation` goes.
    ~Messenger() { std::filesystem::current_path(previous); }

    Outcome run(const std::vector<std::string>& arguments, const cli::Settings& settings = {}) {
        std::ostringstream out, err;
        const int exit = cli::runCommandLine(installation.system(), arguments, settings, out, err);
        return {exit, out.str(), err.str()};
    }
    std::string json() { return run({"status", "--json"}).out; }

    standin::Installation installation;
    std::filesystem::path previous;
};

// An empty part is found in any text, at position 0. The table below depends on this: a row with
// an empty `out` asks nothing of standard output.
bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Binary mode keeps line endings as they were written. A file that cannot be opened reads as an
// empty string, so comparing with expected text fails instead of throwing.
std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Direct entries only, without what lies in subfolders. A set, because directory iteration
// promises no order and two listings must compare equal.
std::set<std::string> namesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// One row of the table: a command, what it must answer, and optionally what must hold afterwards.
// The two texts are judged differently: an empty `out` accepts any output, while an empty `err`
// demands that nothing was written to standard error.
struct Case {
    const char* name;
    std::vector<std::string> arguments;
    int exit;
    std::string out; // a part of standard output
    std::string err; // a part of standard error
    // Runs after the command, on the same installation, and may start further commands there. Left
    // empty, it is skipped.
    std::function<void(Messenger&)> check = {};
    // Last, so that a row that needs another installation gives it after `check`, with {} in place
    // of a check it does not have.
    standin::Options options = standin::startsWithWindows();
};

// The usual installation with another version number alone, so a row that behaves differently with
// it does so because of the release. Rows use it where the UI options or the status bar advert do
// not apply.
standin::Options release9() {
    standin::Options options = standin::startsWithWindows();
    options.version = "9.0.0.2162";
    return options;
}

TEST(CommandLineTest, EachCommandDoesWhatItSaysAndEndsWithItsCode) {
    const std::string usage = "Usage:\n  quellix ";
    const std::string allAdverts = "main,change-room,chat-room,webcam,video-call,im-statusbar";
    const std::string allUi = "insider,email,mobile,voice,contact-card,plugins-toolbar,contacts-tab,yupdates-"
                              "tab,system-notifications";
    const Case cases[] = {
        {"help", {"--help"}, 0, usage, ""},
        {"version", {"--version"}, 0, "Quellix 1.0.4.8\n", ""},
        {"status", {"status"}, 0, "  Main Messenger Advert: present\n", ""},
        {"status as JSON",
         {"status", "--json"},
         0,
         "\"adverts\":{\"main\":\"present\",\"change-room\":\"present\"",
         ""},
        {"status of a folder without the messenger",
         {"status", "--folder", "C:\\Nowhere"},
         1,
         "  YahooMessenger.exe: not found\n",
         ""},
        {"every advert by name",
         {"apply", "--adverts", allAdverts, "--color", "#102030"},
         0,
         "Yahoo Messenger Backup: Successfully Created\nMain Messenger Advert: Successfully Patched\n",
         "",
         [](Messenger& m) {
             const std::string json = m.json();
             EXPECT_TRUE(contains(json, "\"main\":\"removed\"") &&
                         contains(json, "\"video-call\":\"removed\""))
                 << json;
             EXPECT_TRUE(contains(json, "\"html\":{\"color\":\"#102030\"}")) << json;
             EXPECT_TRUE(contains(json, "\"backup\":\"original\"")) << json;
             EXPECT_TRUE(contains(json, "\"im-window\":\"changed\"")) << json;
         }},
        {"every UI option by name",
         {"apply", "--ui", allUi},
         0,
         "Insider Button: Successfully Removed\nEmail Button: Successfully Removed\n",
         "",
         [&](Messenger& m) {
             EXPECT_TRUE(
                 contains(m.json(),
                          "\"ui-options\":[\"insider\",\"email\",\"mobile\",\"voice\",\"contact-card\","
                          "\"plugins-toolbar\",\"contacts-tab\",\"yupdates-tab\",\"system-notifications\"]"));
             EXPECT_EQ(m.run({"apply", "--ui", "all"}).exit, 0) << "all again, from the kept originals";
         }},
        {"a setting already as asked",
         {"apply", "--smiley-search", "on"},
         0,
         "Smiley Search: Already Enabled\n",
         "",
         [](Messenger& m) { EXPECT_TRUE(contains(m.json(), "\"smiley-search\":\"on\"")); }},
        {"settings switched",
         {"apply", "--smiley-search", "off", "--auto-start", "off", "--multiple-instances", "on"},
         0,
         "Multiple Instances: Successfully Enabled\nAuto Start: Successfully Disabled\nSmiley Search: "
         "Successfully Disabled\n",
         "",
         [](Messenger& m) {
             EXPECT_TRUE(contains(m.json(), "\"registry\":{\"multiple-instances\":\"on\",\"auto-start\":"
                                            "\"off\",\"smiley-search\":\"off\"}"));
         }},
        {"nothing to apply",
         {"apply"},
         1,
         "",
         "Nothing to apply: name what to change with --adverts, --ui, "},
        {"an item the window refuses",
         {"apply", "--adverts", "main,im-statusbar"},
         1,
         "",
         "The option \"im-statusbar\" cannot be applied to this installation of Yahoo Messenger. Nothing was "
         "changed.\n",
         [](Messenger& m) { EXPECT_TRUE(contains(m.json(), "\"main\":\"present\"")); },
         release9()},
        {"UI options on release 9",
         {"apply", "--ui", "insider"},
         1,
         "",
         "The UI options need Yahoo Messenger 10 or 11.",
         {},
         release9()},
        {"a folder without the messenger",
         {"apply", "--folder", "C:\\Nowhere", "--adverts", "main"},
         1,
         "",
         "Yahoo Messenger is not located at the path specified."},
        {"clean with nothing to undo",
         {"clean", "--restore-backup"},
         1,
         "",
         "The option --restore-backup has nothing to undo in this installation. Nothing was changed.\n"},
        {"clean with nothing ticked", {"clean"}, 1, "", "You must select at least one option first.\n"},
        {"clean after apply",
         {"apply", "--adverts", "all", "--ui", "all"},
         0,
         "",
         "",
         [](Messenger& m) {
             const Outcome clean = m.run({"clean", "--restore-backup", "--remove-html", "--restore-ui"});
             EXPECT_EQ(clean.exit, 0) << clean.err;
             EXPECT_EQ(clean.out,
                       "Yahoo Messenger Backup: Successfully Restored\nHTML Replacement File: Successfully "
                       "Removed\nYahoo UI Options: Successfully Restored\n");
             const std::string json = m.json();
             EXPECT_TRUE(contains(json, "\"main\":\"present\"") && contains(json, "\"backup\":\"absent\"") &&
                         contains(json, "\"html\":null") && contains(json, "\"ui-options\":[]"))
                 << json;
         }},
        {"status after a reinstall over an apply",
         {"apply", "--adverts", "all"},
         0,
         "",
         "",
         [](Messenger& m) {
             standin::Options release11 = standin::startsWithWindows();
             release11.version = "11.0.0.1751";
             release11.exeSize = 6 * standin::MiB;
             m.installation.reinstall(release11);
             const std::string json = m.json();
             EXPECT_TRUE(contains(json, "\"version\":\"11.0.0.1751\"") &&
                         contains(json, "\"main\":\"present\"") &&
                         contains(json, "\"backup\":\"other-release\"") &&
                         contains(json, "\"im-window\":\"as-installed\""))
                 << json;
         }},
        {"status of a backup without the executable, or changed elsewhere",
         {"apply", "--adverts", "main"},
         0,
         "",
         "",
         [](Messenger& m) {
             platform::Platform& system = m.installation.system();
             auto image = system.readFile(kExe);
             image[0x100] ^= 1;
             system.writeFile(kExe, image);
             EXPECT_TRUE(contains(m.json(), "\"backup\":\"changed-elsewhere\"")) << m.json();
             ASSERT_TRUE(system.deleteFile(kExe));
             const Outcome status = m.run({"status"});
             EXPECT_TRUE(contains(m.json(), "\"backup\":\"executable-not-found\"")) << m.json();
             EXPECT_TRUE(contains(status.out,
                                  "Backup YahooMessenger.bak: present, but YahooMessenger.exe was "
                                  "not found"))
                 << status.out;
             EXPECT_FALSE(contains(status.out, "reinstalled or updated")) << status.out;
         }},
        {"clean again after a run that got as far as the backup",
         {"apply", "--adverts", "all", "--ui", "all"},
         0,
         "",
         "",
         [](Messenger& m) {
             ASSERT_EQ(m.run({"clean", "--restore-backup"}).exit, 0);
             const Outcome again = m.run({"clean", "--restore-backup", "--remove-html", "--restore-ui"});
             EXPECT_EQ(again.exit, 0) << again.err;
             EXPECT_EQ(again.out, "Yahoo Messenger Backup: Nothing to Restore\nHTML Replacement File: "
                                  "Successfully Removed\nYahoo UI Options: Successfully Restored\n");
             const std::string json = m.json();
             EXPECT_TRUE(contains(json, "\"html\":null") && contains(json, "\"ui-options\":[]")) << json;
         }},
        {"clean again after a run that removed the HTML file only",
         {"apply", "--adverts", "all", "--ui", "all"},
         0,
         "",
         "",
         [](Messenger& m) {
             ASSERT_EQ(m.run({"clean", "--remove-html"}).exit, 0);
             const Outcome again = m.run({"clean", "--restore-backup", "--remove-html", "--restore-ui"});
             EXPECT_EQ(again.exit, 0) << again.err;
             EXPECT_EQ(again.out, "Yahoo Messenger Backup: Successfully Restored\nHTML Replacement File: "
                                  "Nothing to Remove\nYahoo UI Options: Successfully Restored\n");
             EXPECT_TRUE(contains(m.json(), "\"main\":\"present\""));
         }},
        {"clean of a release without skins says the UI options last",
         {"apply", "--adverts", "main,webcam"},
         0,
         "",
         "",
         [](Messenger& m) {
             const Outcome clean = m.run({"clean", "--restore-backup", "--restore-ui"});
             EXPECT_EQ(clean.exit, 0) << clean.err;
             EXPECT_EQ(
                 clean.out,
                 "Yahoo Messenger Backup: Successfully Restored\nYahoo UI Options: Nothing to Restore\n");
         },
         release9()},
        {"clean with two options and nothing to undo",
         {"clean", "--restore-backup", "--remove-html"},
         1,
         "",
         "The options --restore-backup and --remove-html have nothing to undo in this installation. Nothing "
         "was changed.\n"},
        {"clean with three options and nothing to undo",
         {"clean", "--restore-backup", "--remove-html", "--restore-ui"},
         1,
         "",
         "The options --restore-backup, --remove-html and --restore-ui have nothing to undo in this "
         "installation. Nothing was changed.\n",
         {},
         release9()},
        {"clean of the UI options on an untouched installation",
         {"clean", "--restore-ui"},
         1,
         "",
         "The option --restore-ui has nothing to undo in this installation. Nothing was changed.\n"},
        {"a setting whose key the messenger has not made yet",
         {"apply", "--adverts", "main", "--multiple-instances", "on"},
         1,
         "",
         "Multiple Instances: cannot be switched: the messenger's settings key "
         "\"Software\\yahoo\\pager\\Test\" "
         "does not exist yet; start Yahoo Messenger once. Nothing was changed.\n",
         [](Messenger& m) {
             EXPECT_TRUE(contains(m.json(), "\"main\":\"present\"")) << "refused before anything changed";
             EXPECT_TRUE(
                 contains(m.run({"status"}).out,
                          "  Multiple instances: off (cannot be switched: the messenger's settings key"));
         },
         [] {
             standin::Options options = standin::startsWithWindows();
             options.testKey = false;
             return options;
         }()},
        {"json without a dry run",
         {"apply", "--adverts", "main", "--json"},
         2,
         "",
         "The option --json goes with --dry-run.\n"},
        {"a colour for the change room banner",
         {"apply", "--adverts", "change-room", "--color", "#405060"},
         0,
         "HTML Replacement File: Successfully Saved\n",
         "",
         [](Messenger& m) {
             const Outcome again = m.run({"apply", "--adverts", "webcam", "--color", "#708090"});
             EXPECT_EQ(again.exit, 0) << again.err;
             EXPECT_TRUE(contains(again.out, "HTML Replacement File: Already Exists\n")) << again.out;
             EXPECT_TRUE(contains(m.json(), "\"html\":{\"color\":\"#405060\"}")) << "the first colour stays";
         }},
        {"a colour for adverts that write no HTML file",
         {"apply", "--adverts", "main,chat-room,video-call", "--color", "#102030"},
         2,
         "",
         "The option --color needs an advert that the HTML replacement file stands in for: change-room or "
         "webcam.\n"},
        {"a colour with settings only",
         {"apply", "--smiley-search", "off", "--color", "#102030"},
         2,
         "",
         "The option --color needs an advert"},
        {"help for a command", {"status", "--help"}, 0, "Usage: quellix status [--prefix DIR]", ""},
        {"help for a command, short", {"clean", "-h"}, 0, "Usage: quellix clean [--prefix DIR]", ""},
        {"help after other options",
         {"apply", "--adverts", "main", "--help"},
         0,
         "Usage: quellix apply ",
         ""},
        {"a folder from the current drive's root",
         {"status", "--folder", "\\tmp\\x"},
         2,
         "",
         "The folder \"\\tmp\\x\" must be a full Windows path with a drive letter, such as \"C:\\Program "
         "Files\\Yahoo!\\Messenger\".\n"},
        {"a relative folder",
         {"apply", "--folder", "Messenger", "--adverts", "main"},
         2,
         "",
         "must be a full Windows path with a drive letter"},
        {"a folder relative to the working one",
         {"clean", "--folder", ".\\x", "--remove-html"},
         2,
         "",
         "must be a full Windows path with a drive letter"},
        {"a relative folder two deep", {"status", "--folder", "x\\y"}, 2, "", "must be a full Windows path"},
        {"a folder relative to a drive's current one",
         {"status", "--folder", "C:Messenger"},
         2,
         "",
         "must be a full Windows path"},
        {"a drive letter in small case, with slashes",
         {"status", "--folder", "c:/program files/Yahoo!/Messenger"},
         0,
         "  Main Messenger Advert: present\n",
         ""},
#ifndef _WIN32
        {"a drive the Wine prefix does not have",
         {"status", "--folder", "d:\\Messenger"},
         2,
         "",
         "The folder \"d:\\Messenger\" is on drive D:, which the Wine prefix does not have.\n"},
        {"a Windows path with its place in the prefix beside it",
         {"status"},
         0,
         "Folder on this machine: /",
         ""},
        {"the prefix that --prefix names is not there",
         {"status", "--prefix", "/nonexistent/prefix"},
         1,
         "",
         "The folder /nonexistent/prefix that --prefix names does not exist.\n"},
#endif
        {"an unknown command",
         {"frobnicate"},
         2,
         "",
         "Unknown command \"frobnicate\".\nTry 'quellix --help'.\n"},
        {"an unknown option",
         {"status", "--verbose"},
         2,
         "",
         "Unknown option \"--verbose\" for \"status\".\nTry 'quellix --help'.\n"},
        {"an unknown advert",
         {"apply", "--adverts", "main,popups"},
         2,
         "",
         "Unknown item \"popups\" for --adverts."},
        {"an unknown UI option", {"apply", "--ui", "toolbar"}, 2, "", "Unknown item \"toolbar\" for --ui."},
        {"auto start cannot be switched on",
         {"apply", "--auto-start", "on"},
         2,
         "",
         "The option --auto-start takes only off."},
        {"a colour that is not one",
         {"apply", "--adverts", "main", "--color", "red"},
         2,
         "",
         "The colour \"red\" is not #RRGGBB."},
        {"an option without its value", {"apply", "--adverts"}, 2, "", "The option --adverts needs a value."},
        {"an option followed by another instead of its value",
         {"status", "--folder", "--json"},
         2,
         "",
         "The option --folder needs a value.\n"},
        {"a value that begins with dashes, given with =",
         {"status", "--report=--r.txt"},
         0,
         "",
         "",
         [](Messenger& m) { EXPECT_TRUE(std::filesystem::exists(m.installation.root() / "--r.txt")); }},
        {"a flag given twice", {"status", "--json", "--json"}, 2, "", "The option --json is given twice.\n"},
        {"a clean option given twice",
         {"clean", "--restore-ui", "--restore-ui"},
         2,
         "",
         "The option --restore-ui is given twice.\n"},
        {"an empty list", {"apply", "--adverts", ""}, 2, "", "The option --adverts has an empty item.\n"},
        {"a list ending in a comma",
         {"apply", "--adverts", "main,"},
         2,
         "",
         "The option --adverts has an empty item."},
        {"a list beginning with a comma",
         {"apply", "--ui", ",email"},
         2,
         "",
         "The option --ui has an empty item."},
        {"update without --check", {"update"}, 2, "", "\"update\" needs --check."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Messenger messenger(c.options);
        const auto before = messenger.installation.system().readFile(kExe);
        const Outcome outcome = messenger.run(c.arguments);
        EXPECT_EQ(outcome.exit, c.exit) << outcome.err;
        EXPECT_TRUE(contains(outcome.out, c.out)) << outcome.out;
        EXPECT_TRUE(c.err.empty() ? outcome.err.empty() : contains(outcome.err, c.err)) << outcome.err;
        if (outcome.exit != 0 && c.arguments.front() != "status") {
            EXPECT_EQ(messenger.installation.system().readFile(kExe), before) << "a refusal changes nothing";
        }
        if (c.check)
            c.check(messenger);
    }
}

// The command line and the window run one workflow: the executable comes out the same.
TEST(CommandLineTest, AdvertsAppliedFromTheCommandLineEqualTheWindowsRun) {
    Messenger byCommand, byWindow;
    ASSERT_EQ(byCommand.run({"apply", "--adverts", "all"}).exit, 0);
    platform::Platform& system = byWindow.installation.system();
    PatchEngine engine(system);
    engine.setMajorVersion(majorVersionOf(readMessengerVersion(system)));
    const AdvertRun run{kFolder,
                        {AdvertOption::MainAdvert, AdvertOption::ChangeRoomBanner,
                         AdvertOption::ChatRoomAdvert, AdvertOption::WebcamAdverts,
                         AdvertOption::VideoCallAdvert, AdvertOption::ImStatusbarAdvert}};
    AdvertPlan plan;
    ASSERT_EQ(advertRunRefusal(system, run, plan), "");
    applyAdvertRun(
        engine, system, run, plan, [] {}, [](const platform::Sentence&) {});
    EXPECT_EQ(byCommand.installation.system().readFile(kExe), system.readFile(kExe));
}

// Splits at line breaks without making an empty last line: "a\nb\n" gives "a" and "b", and so does
// "a\nb". An empty text gives no lines, while an empty line in the middle is kept.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further line break find returns npos, the largest value, and min turns it into
        // the end of the text. For "a\nb" the second round starts at 2, ends at 3, and moves
        // `start` to 4, which ends the loop.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// A dry run says exactly the lines the run started next says, and changes nothing.
TEST(CommandLineTest, ADryRunDescribesTheRunExactlyAndChangesNothing) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"apply", "--adverts", "all", "--ui", "all", "--multiple-instances", "on",
                                   "--auto-start", "off", "--smiley-search", "off"},
          std::vector<std::string>{"clean", "--restore-backup", "--remove-html", "--restore-ui"}}) {
        Messenger m;
        if (arguments.front() == "clean") {
            ASSERT_EQ(m.run({"apply", "--adverts", "all", "--ui", "all"}).exit, 0);
        }
        const auto before = m.installation.system().readFile(kExe);
        const std::string status = m.json();
        std::vector<std::string> dry = arguments;
        dry.insert(dry.end(), {"--dry-run", "--json"});
        const Outcome planned = m.run(dry);
        ASSERT_EQ(planned.exit, 0) << planned.err;
        EXPECT_EQ(m.installation.system().readFile(kExe), before);
        EXPECT_EQ(m.json(), status) << "the dry run changed nothing";

        const Outcome real = m.run(arguments);
        ASSERT_EQ(real.exit, 0) << real.err;
        std::string expected = "\"lines\":[";
        const auto lines = linesOf(real.out);
        for (std::size_t i = 0; i < lines.size(); ++i)
            expected += (i ? "," : "") + jsonString(lines[i]);
        EXPECT_TRUE(contains(planned.out, expected + "]}")) << planned.out << "\nthe run said:\n" << real.out;
        EXPECT_NE(m.installation.system().readFile(kExe), before);
    }
}

TEST(CommandLineTest, TheUpdateCheckTellsByItsExitCode) {
    LoopbackHttpServer server;
    // Signed, as a test build's keys want it; the plain Version serves older programs only.
    const auto announce = [&](const std::string& path, const std::string& version, bool signedIt = true) {
        const std::string lines =
            signedIt ? standin::signedLines(standin::statementFor("Quellix", version, "Setup.exe", "bytes"))
                     : "";
        server.on(path,
                  {LoopbackHttpServer::response("200 OK", {},
                                                "[Quellix]\r\nVersion=" + version +
                                                    "\r\nDownloadFileURL=https://h/Setup.exe\r\n" + lines)});
    };
    announce("/newer.txt", "1.0.5.0");
    announce("/same.txt", "1.0.4.8");
    announce("/older.txt", "1.0.4.7");
    announce("/unsigned.txt", "1.0.5.0", false);
    server.on("/gone.txt", {LoopbackHttpServer::response("404 Not Found", {}, "")});
    const struct {
        const char* path;
        int exit;
        std::string out, err;
    } cases[] = {
        {"/newer.txt", 10, "A newer version of Quellix is available: 1.0.5.0 (this is 1.0.4.8).\n", ""},
        {"/same.txt", 0, "Quellix 1.0.4.8 is up to date.\n", ""},
        {"/older.txt", 0, "Quellix 1.0.4.8 is up to date.\n", ""},
        {"/unsigned.txt", 1, "",
         "The check for a newer version failed: The update file's announcement is not signed with Quellix's "
         "update key.\n"},
        {"/gone.txt", 1, "", "The check for a newer version failed: Failed: 404 Not Found\n"},
    };
    Messenger messenger;
    for (const auto& c : cases) {
        const Outcome outcome = messenger.run({"update", "--check"}, {server.url(c.path), "Quellix"});
        EXPECT_EQ(outcome.exit, c.exit) << c.path;
        EXPECT_EQ(outcome.out, c.out) << c.path;
        EXPECT_EQ(outcome.err, c.err) << c.path;
    }
    // No server at all: no status is claimed that no server sent.
    int port = 0;
    {
        LoopbackHttpServer gone;
        port = gone.port();
    }
    const Outcome unreachable =
        messenger.run({"update", "--check"},
                      {"http://127.0.0.1:" + std::to_string(port) + "/VantrelUpdate.txt", "Quellix"});
    EXPECT_EQ(unreachable.exit, 1);
    EXPECT_TRUE(
        unreachable.err.starts_with("The check for a newer version failed: No answer from the server: "))
        << unreachable.err;
    // The command line's own settings ask for the program's section, whatever its file is called.
    const Outcome own = messenger.run({"update", "--check"},
                                      {server.url("/newer.txt"), cli::defaultSettings().updateSection});
    EXPECT_EQ(own.exit, 10) << own.err;
}

// A messenger copied into a prefix, with nothing registered, is worked on as the release its executable
// names; a copy of a release this program does not know stays refused.
TEST(CommandLineTest, AnUnregisteredCopyIsTheReleaseItsExecutableNames) {
    standin::Options copied = standin::startsWithWindows();
    copied.version.reset();
    copied.versionResource = "10.0.0.1270";
    copied.skins = true;
    Messenger messenger(copied);
    const Outcome status = messenger.run({"status"});
    EXPECT_NE(
        status.out.find("  Version: 10.0.0.1270 (supported; not registered: YahooMessenger.exe's own)\n"),
        std::string::npos)
        << status.out;
    EXPECT_NE(
        messenger.json().find(R"("messenger":{"version":"10.0.0.1270","supported":true,"registered":false)"),
        std::string::npos)
        << messenger.json();
    const Outcome applied = messenger.run({"apply", "--adverts", "main"});
    EXPECT_EQ(applied.exit, 0) << applied.err;
    EXPECT_NE(applied.out.find("Main Messenger Advert: Successfully Patched"), std::string::npos)
        << applied.out;
    const Outcome ui = messenger.run({"apply", "--ui", "insider"});
    EXPECT_EQ(ui.exit, 0) << ui.err;

    copied.versionResource = "10.0.0.9999";
    Messenger unknown(copied);
    EXPECT_EQ(unknown.run({"apply", "--adverts", "main"}).exit, 1);
    EXPECT_NE(unknown.run({"status"}).out.find("  Version: none registered\n"), std::string::npos);
}

// A step that says it failed ends the run with 1, though the steps after it still run and say so.
TEST(CommandLineTest, AFailedStepEndsTheRunFailed) {
    {
        SCOPED_TRACE("the executable held by another program");
        Messenger messenger;
        platform::Platform& system = messenger.installation.system();
        const auto before = system.readFile(kExe);
        const standin::HeldFile held(system.nativePath(kExe));
        const Outcome outcome = messenger.run({"apply", "--adverts", "main"});
        EXPECT_EQ(outcome.exit, 1) << outcome.out << outcome.err;
        EXPECT_EQ(system.readFile(kExe), before);
    }
    {
        SCOPED_TRACE("a backup that cannot be read");
        Messenger messenger;
        platform::Platform& system = messenger.installation.system();
        ASSERT_EQ(messenger.run({"apply", "--adverts", "all"}).exit, 0);
        const auto patched = system.readFile(kExe);
        const standin::UnreadableFile unreadable(system.nativePath(backupPathOf(system, kFolder)));
        const Outcome outcome = messenger.run({"clean", "--restore-backup", "--remove-html"});
        EXPECT_EQ(outcome.exit, 1) << outcome.err;
        EXPECT_EQ(outcome.out,
                  "Yahoo Messenger Backup: Unable to Restore\nHTML Replacement File: Successfully Removed\n");
        EXPECT_EQ(system.readFile(kExe), patched);
    }
}

// The report is built before its file is touched, and replaces it whole or not at all.
TEST(CommandLineTest, TheReportReplacesItsFileWholeOrLeavesItAsItWas) {
    namespace fs = std::filesystem;
    Messenger messenger;
    const fs::path reports = messenger.installation.root() / "reports";
    const std::string earlier = "reports/\xC3\xA9tat.txt"; // UTF-8, as the command line gets it
    fs::create_directories(reports / "taken");
    std::ofstream(fs::path(std::u8string(earlier.begin(), earlier.end()))) << "earlier";
    std::ofstream(reports / "taken" / "inside") << "kept";
    const std::set<std::string> names = namesIn(reports);
    const struct {
        const char* name;
        std::string file;
        int exit;
        std::string err;
    } cases[] = {
        // Named whole, wherever the command was given from.
        {"a folder that is not there", "missing/report.txt", 1,
         "Cannot write file \"" + (fs::current_path() / "missing" / "report.txt").string() + "\". "},
        {"a folder in the file's place", "reports/taken", 1,
         "Cannot write file \"" + (fs::current_path() / "reports" / "taken").string() + "\". "},
        {"a file with a name beyond ASCII", earlier, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = messenger.run({"status", "--report", c.file});
        EXPECT_EQ(outcome.exit, c.exit);
        EXPECT_TRUE(contains(outcome.out, "  Main Messenger Advert: present\n")) << "the status still prints";
        if (c.err.empty()) {
            EXPECT_EQ(outcome.err, "");
        } else {
            EXPECT_TRUE(outcome.err.starts_with(c.err) && outcome.err.size() > c.err.size() + 1)
                << outcome.err;
        }
        EXPECT_EQ(namesIn(reports), names) << "no temporary file is left";
        EXPECT_FALSE(fs::exists(messenger.installation.root() / "missing"));
        EXPECT_EQ(contentOf(reports / "taken" / "inside"), "kept");
    }
    EXPECT_TRUE(contentOf(fs::path(std::u8string(earlier.begin(), earlier.end())))
                    .starts_with("Quellix 1.0.4.8 problem report\n"));
}

#ifndef _WIN32
// With no Wine prefix, a command that looks at the messenger says so and makes nothing, not even the log.
TEST(CommandLineTest, WithoutItsWinePrefixACommandSaysSoAndMakesNothing) {
    Messenger scratch;
    const std::filesystem::path prefix = scratch.installation.root() / "no-prefix";
    platform::wine::WinePlatform system(prefix);
    LoopbackHttpServer server;
    server.on("/same.txt", {LoopbackHttpServer::response("200 OK", {}, "[Quellix]\r\nVersion=1.0.4.8\r\n")});
    const struct {
        std::vector<std::string> arguments;
        int exit;
    } cases[] = {
        {{"status"}, 1},
        {{"status", "--json", "--report", "report.txt"}, 1},
        {{"status", "--folder", "D:\\Messenger"}, 1},
        {{"apply", "--adverts", "main"}, 1},
        {{"clean", "--remove-html"}, 1},
        {{"update", "--check"}, 0},
        {{"status", "--help"}, 0},
        {{"--version"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.front() + (c.arguments.size() > 1 ? " " + c.arguments[1] : ""));
        std::ostringstream out, err;
        EXPECT_EQ(cli::runCommandLine(system, c.arguments, {server.url("/same.txt"), "Quellix"}, out, err),
                  c.exit);
        if (c.exit == 1) {
            EXPECT_TRUE(err.str().starts_with("No Wine prefix at " + prefix.string())) << err.str();
            // JSON asked for is JSON given, with the reason.
            const bool json =
                std::find(c.arguments.begin(), c.arguments.end(), "--json") != c.arguments.end();
            EXPECT_EQ(out.str(), json ? "{\"program\":\"1.0.4.8\",\"error\":" +
                                            jsonString(err.str().substr(0, err.str().size() - 1)) + "}\n"
                                      : "");
        }
        EXPECT_FALSE(std::filesystem::exists(prefix));
        EXPECT_FALSE(std::filesystem::exists(scratch.installation.root() / "report.txt"));
    }
    // Without Wine itself, the sentence says that first.
    const std::string path = std::getenv("PATH");
    ::setenv("PATH", (scratch.installation.root() / "no-wine-here").c_str(), 1);
    std::ostringstream out, err;
    EXPECT_EQ(cli::runCommandLine(system, {"status"}, {}, out, err), 1);
    ::setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(err.str(), "No Wine prefix at " + prefix.string() +
                             ", and Wine is not installed: install it (sudo apt install wine), then Yahoo "
                             "Messenger with it.\n");
}
#endif

} // namespace
