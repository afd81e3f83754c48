// The advert run without its windows: what it writes and the lines it reports.
#include "workflows/AdvertApply.h"

#include "engine/PatchTable.h"
#include "skins/SkinDerivation.h"
#include "skins/Storage.h"

#include "RunningMessenger.h"
#include "StandIn.h"
#include "WorkflowFixture.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> webcamLines(const std::string& outcome) {
    return {"Webcam Viewer Ad: " + outcome, "Webcam Viewer Ad Medium: " + outcome,
            "Webcam Viewer Ad Big: " + outcome, "Webcam Upload Ad: " + outcome};
}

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
        std::vector<std::string> lines = {"Yahoo Messenger Backup: Successfully Created",
                                          "Main Messenger Advert: Already Patched",
                                          "Change Room Banner: Not Found or Already Patched",
                                          "Chat Room Advert: Not Found or Already Patched"};
        for (const std::string& line : webcamLines("Not Found or Already Patched"))
            lines.push_back(line);
        for (const char* line :
             {"Video Call Advert: Not Found or Already Patched", "Urls: Not Found or Already Patched",
              "HTML Replacement File: Successfully Saved"})
            lines.emplace_back(line);
        return lines;
    }();
    const Case cases[] = {
        {"only the settings, one switch failing",
         withoutTestKey(),
         {AdvertOption::MultipleInstances, AdvertOption::AutoStart, AdvertOption::SmileySearch},
         {"Auto Start: Successfully Disabled", "Smiley Search: Successfully Disabled"},
         false},
        {"only the IM window",
         standin::startsWithWindows(),
         {AdvertOption::ImStatusbarAdvert},
         {"IM Statusbar Advert: Successfully Removed"},
         false},
        {"the video call alone needs no HTML file",
         standin::startsWithWindows(),
         {AdvertOption::VideoCallAdvert},
         {"Yahoo Messenger Backup: Successfully Created", "Video Call Advert: Successfully Patched",
          "Urls: Successfully Patched", "Save: Successfully saved changes to Yahoo Messenger"},
         true},
        {"an executable already patched is not saved",
         alreadyPatched(),
         {AdvertOption::MainAdvert, AdvertOption::ChangeRoomBanner, AdvertOption::ChatRoomAdvert,
          AdvertOption::WebcamAdverts, AdvertOption::VideoCallAdvert},
         allFailing,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Messenger messenger(c.options);
        const auto original = messenger.file(kExe);
        EXPECT_EQ(messenger.apply(c.ticked), c.lines);
        EXPECT_EQ(messenger.file(kExe) != original, c.saved);
        EXPECT_EQ(messenger.backupThere(), AnyAdvertTicked(c.ticked));
        if (messenger.backupThere()) {
            EXPECT_EQ(messenger.installation.system().readFile(std::string(BackupFileName)), original);
        }
        EXPECT_EQ(messenger.installation.system().fileExists(HtmlReplacementPath),
                  ReplacementTicked(c.ticked));
    }
}

TEST(AdvertApplyTest, TheImWindowWrittenIsTheInstallationsOwnWithoutItsAdvert) {
    Messenger messenger(standin::startsWithWindows());
    const std::string path = kFolder + "\\skins\\Default\\IMWindow\\IMWindow.xml";
    const auto own = messenger.file(path);
    messenger.apply({AdvertOption::ImStatusbarAdvert});
    const auto written = messenger.file(path);
    EXPECT_EQ(std::string(written.begin(), written.end()),
              ImWindowWithoutAdvert(std::string(own.begin(), own.end())));
}

// Whatever a first run saved, the backup it made stays the original through later runs: the image is
// then the backup with our patches. A first run where only the Urls took (their replacement is zeros)
// is the case a marker could not tell.
TEST(AdvertApplyTest, LaterRunsKeepTheOriginalWhateverTheFirstPatched) {
    standin::Options onlyUrls = standin::startsWithWindows();
    onlyUrls.adverts = {{PatchId::Urls, -5000}};
    const struct {
        const char* name;
        standin::Options options;
        int firstTick;
    } cases[] = {
        {"main advert", standin::startsWithWindows(), AdvertOption::MainAdvert},
        {"change room banner", standin::startsWithWindows(), AdvertOption::ChangeRoomBanner},
        {"chat room advert", standin::startsWithWindows(), AdvertOption::ChatRoomAdvert},
        {"webcam adverts", standin::startsWithWindows(), AdvertOption::WebcamAdverts},
        {"video call advert", standin::startsWithWindows(), AdvertOption::VideoCallAdvert},
        {"only the urls took", onlyUrls, AdvertOption::WebcamAdverts},
    };
    const AdvertTicks every = {AdvertOption::MainAdvert, AdvertOption::ChangeRoomBanner,
                               AdvertOption::ChatRoomAdvert, AdvertOption::WebcamAdverts,
                               AdvertOption::VideoCallAdvert};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Messenger messenger(c.options);
        const auto original = messenger.file(kExe);
        const auto first = messenger.apply({c.firstTick});
        ASSERT_EQ(first.front(), "Yahoo Messenger Backup: Successfully Created");
        ASSERT_NE(messenger.file(kExe), original) << "the first run saved";
        EXPECT_EQ(messenger.apply(every).front(), "Yahoo Messenger Backup: Original Backup Kept");
        EXPECT_EQ(messenger.apply({c.firstTick}).front(), "Yahoo Messenger Backup: Original Backup Kept");
        EXPECT_EQ(messenger.file(std::string(BackupFileName)), original);
    }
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
