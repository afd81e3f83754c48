// The command line against a stand-in installation: each verb, each error, every item name, the exit
// codes, and what each run leaves behind.
#include "cli/CommandLine.h"
#include "engine/MessengerLocator.h"
#include "engine/Vantrel.h"
#include "workflows/AdvertApply.h"

#include "LoopbackHttpServer.h"
#include "StandIn.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>

namespace {

const std::string kFolder(standin::DefaultFolder);
const std::string kExe = kFolder + "\\YahooMessenger.exe";

struct Outcome {
    int exit;
    std::string out, err;
};

struct Messenger {
    explicit Messenger(const standin::Options& options = standin::startsWithWindows())
        : installation(options), previous(std::filesystem::current_path()) {
        std::filesystem::current_path(installation.root());
    }
    ~Messenger() { std::filesystem::current_path(previous); }

    Outcome run(const std::vector<std::string>& arguments, const cli::Settings& settings = {}) {
        std::ostringstream out, err;
        const int exit = cli::Run(installation.system(), arguments, settings, out, err);
        return {exit, out.str(), err.str()};
    }
    std::string json() { return run({"status", "--json"}).out; }

    standin::Installation installation;
    std::filesystem::path previous;
};

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

struct Case {
    const char* name;
    std::vector<std::string> arguments;
    int exit;
    std::string out; // a part of standard output
    std::string err; // a part of standard error
    std::function<void(Messenger&)> check = {};
    standin::Options options = standin::startsWithWindows();
};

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
        {"nothing to apply", {"apply"}, 1, "", "You must select at least one option first.\n"},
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
        {"status after a reinstall over an apply", {"apply", "--adverts", "all"}, 0, "", "",
         [](Messenger& m) {
             standin::Options release11 = standin::startsWithWindows();
             release11.version = "11.0.0.1751";
             release11.exeSize = 6 * standin::MiB;
             m.installation.reinstall(release11);
             const std::string json = m.json();
             EXPECT_TRUE(contains(json, "\"version\":\"11.0.0.1751\"") && contains(json, "\"main\":\"present\"") &&
                         contains(json, "\"backup\":\"other-release\"") &&
                         contains(json, "\"im-window\":\"as-installed\""))
                 << json;
         }},
        {"an unknown command", {"frobnicate"}, 2, "", "Unknown command \"frobnicate\".\n\n" + usage},
        {"an unknown option", {"status", "--verbose"}, 2, "", "Unknown option \"--verbose\" for \"status\"."},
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
    TPellum engine(system);
    engine.YahooMajor = MajorVersion(ReadMessengerVersion(system));
    const AdvertRun run{kFolder,
                        {AdvertOption::MainAdvert, AdvertOption::ChangeRoomBanner,
                         AdvertOption::ChatRoomAdvert, AdvertOption::WebcamAdverts,
                         AdvertOption::VideoCallAdvert, AdvertOption::ImStatusbarAdvert}};
    std::optional<std::string> imWindow;
    ASSERT_EQ(AdvertRunRefusal(system, run, imWindow), "");
    ApplyAdverts(
        engine, system, run, imWindow, [] {}, [](std::string_view) {});
    EXPECT_EQ(byCommand.installation.system().readFile(kExe), system.readFile(kExe));
}

TEST(CommandLineTest, TheUpdateCheckTellsByItsExitCode) {
    LoopbackHttpServer server;
    const auto announce = [&](const std::string& path, const std::string& version) {
        server.on(path,
                  {LoopbackHttpServer::response("200 OK", {}, "[Quellix]\r\nVersion=" + version + "\r\n")});
    };
    announce("/newer.txt", "1.0.5.0");
    announce("/same.txt", "1.0.4.8");
    server.on("/gone.txt", {LoopbackHttpServer::response("404 Not Found", {}, "")});
    const struct {
        const char* path;
        int exit;
        std::string out, err;
    } cases[] = {
        {"/newer.txt", 10, "A newer version of Quellix is available: 1.0.5.0 (this is 1.0.4.8).\n", ""},
        {"/same.txt", 0, "Quellix 1.0.4.8 is up to date.\n", ""},
        {"/gone.txt", 1, "", "The check for a newer version failed: Failed: 404 Not Found\n"},
    };
    Messenger messenger;
    for (const auto& c : cases) {
        const Outcome outcome = messenger.run({"update", "--check"}, {server.url(c.path), "Quellix"});
        EXPECT_EQ(outcome.exit, c.exit) << c.path;
        EXPECT_EQ(outcome.out, c.out) << c.path;
        EXPECT_EQ(outcome.err, c.err) << c.path;
    }
}

} // namespace
