// The advert run without its windows: what it writes and the lines it reports.
#include "workflows/AdvertApply.h"

#include "engine/PatchTable.h"
#include "skins/SkinDerivation.h"
#include "skins/Storage.h"

#include "RunningMessenger.h"
#include "StandIn.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

const std::string kFolder(standin::DefaultFolder);
const std::string kExe = kFolder + "\\YahooMessenger.exe";

std::vector<std::string> webcamLines(const std::string& outcome) {
    return {"Webcam Viewer Ad: " + outcome, "Webcam Viewer Ad Medium: " + outcome, "Webcam Viewer Ad Big: " + outcome,
            "Webcam Upload Ad: " + outcome};
}

// An installation with the working folder inside it, where the backup lands.
struct Messenger {
    explicit Messenger(const standin::Options& options) : installation(options), previous(std::filesystem::current_path()) {
        std::filesystem::current_path(installation.root());
    }
    ~Messenger() { std::filesystem::current_path(previous); }

    std::vector<std::string> apply(const AdvertTicks& ticked) {
        std::vector<std::string> lines;
        TPellum engine(installation.system());
        const AdvertRun run{kFolder, ticked};
        std::optional<std::string> imWindow;
        EXPECT_EQ(AdvertRunRefusal(installation.system(), run, imWindow), "");
        bool loaded = false;
        ApplyAdverts(engine, installation.system(), run, imWindow, [&] { loaded = true; },
                     [&](std::string_view line) { lines.emplace_back(line); });
        EXPECT_TRUE(loaded);
        return lines;
    }
    std::vector<std::uint8_t> file(const std::string& path) { return installation.system().readFile(path); }
    bool backupThere() const { return std::filesystem::exists(installation.root() / BackupFileName); }

    standin::Installation installation;
    std::filesystem::path previous;
};

struct Case {
    const char* name;
    standin::Options options;
    AdvertTicks ticked;
    std::vector<std::string> lines;
    bool saved;
};

standin::Options alreadyPatched() {
    standin::Options options = standin::startsWithWindows();
    options.mainAdvertPatched = true;
    options.adverts = {};
    return options;
}

standin::Options withoutTestKey() {
    standin::Options options = standin::startsWithWindows();
    options.testKey = false; // the multiple-instances switch fails and says nothing
    return options;
}

TEST(AdvertApplyTest, EachRunWritesWhatItsOptionsAskAndSaysSo) {
    const std::vector<std::string> allFailing = [] {
        std::vector<std::string> lines = {"Yahoo Messenger Backup: Successfully Created", "Main Messenger Advert: Already Patched",
                                          "Change Room Banner: Not Found or Already Patched",
                                          "Chat Room Advert: Not Found or Already Patched"};
        for (const std::string& line : webcamLines("Not Found or Already Patched"))
            lines.push_back(line);
        for (const char* line : {"Video Call Advert: Not Found or Already Patched", "Urls: Not Found or Already Patched",
                                 "HTML Replacement File: Successfully Saved"})
            lines.emplace_back(line);
        return lines;
    }();
    const Case cases[] = {
        {"only the settings, one switch failing", withoutTestKey(),
         {AdvertOption::MultipleInstances, AdvertOption::AutoStart, AdvertOption::SmileySearch},
         {"Auto Start: Successfully Disabled", "Smiley Search: Successfully Disabled"}, false},
        {"only the IM window", standin::startsWithWindows(), {AdvertOption::ImStatusbarAdvert},
         {"IM Statusbar Advert: Successfully Removed"}, false},
        {"the video call alone needs no HTML file", standin::startsWithWindows(), {AdvertOption::VideoCallAdvert},
         {"Yahoo Messenger Backup: Successfully Created", "Video Call Advert: Successfully Patched",
          "Urls: Successfully Patched", "Save: Successfully saved changes to Yahoo Messenger"},
         true},
        {"an executable already patched is not saved", alreadyPatched(),
         {AdvertOption::MainAdvert, AdvertOption::ChangeRoomBanner, AdvertOption::ChatRoomAdvert,
          AdvertOption::WebcamAdverts, AdvertOption::VideoCallAdvert},
         allFailing, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Messenger messenger(c.options);
        const auto original = messenger.file(kExe);
        EXPECT_EQ(messenger.apply(c.ticked), c.lines);
        EXPECT_EQ(messenger.file(kExe) != original, c.saved);
        EXPECT_EQ(messenger.backupThere(), AnyAdvertTicked(c.ticked));
        if (messenger.backupThere())
            EXPECT_EQ(messenger.installation.system().readFile(std::string(BackupFileName)), original);
        EXPECT_EQ(messenger.installation.system().fileExists(HtmlReplacementPath), ReplacementTicked(c.ticked));
    }
}

TEST(AdvertApplyTest, TheImWindowWrittenIsTheInstallationsOwnWithoutItsAdvert) {
    Messenger messenger(standin::startsWithWindows());
    const std::string path = kFolder + "\\skins\\Default\\IMWindow\\IMWindow.xml";
    const auto own = messenger.file(path);
    messenger.apply({AdvertOption::ImStatusbarAdvert});
    const auto written = messenger.file(path);
    EXPECT_EQ(std::string(written.begin(), written.end()), ImWindowWithoutAdvert(std::string(own.begin(), own.end())));
}

// With a wrong folder, the messenger running and nothing ticked, only the first check speaks.
TEST(AdvertApplyTest, TheChecksSpeakInTheirOrder) {
    Messenger messenger(standin::startsWithWindows());
    standin::RunningMessenger running(messenger.installation);
    std::optional<std::string> imWindow;
    platform::Platform& system = messenger.installation.system();
    EXPECT_EQ(AdvertRunRefusal(system, {"C:\\Nowhere", {}}, imWindow), refusal::NotLocated);
    for (int wait = 0; wait < 200 && !system.isMessengerRunning(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(AdvertRunRefusal(system, {kFolder, {}}, imWindow), refusal::Running);
    running.stop();
    EXPECT_EQ(AdvertRunRefusal(system, {kFolder, {}}, imWindow), refusal::NothingTicked);
}

} // namespace
