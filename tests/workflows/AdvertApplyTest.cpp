// The advert run without its windows: what it writes and the lines it reports.
#include "workflows/AdvertApply.h"

#include "engine/MessengerLocator.h"
#include "engine/PatchTable.h"
#include "skins/SkinDerivation.h"
#include "skins/StoredFiles.h"

#include "HeldFile.h"
#include "RunningMessenger.h"
#include "StandIn.h"
#include "WorkflowFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace skins;
using namespace workflows;

namespace {

// The one webcam tick stands for four places in the executable, each reported on its own line, in
// this order.
std::vector<std::string> webcamLines(const std::string& outcome) {
    return {"Webcam Viewer Ad: " + outcome, "Webcam Viewer Ad Medium: " + outcome,
            "Webcam Viewer Ad Big: " + outcome, "Webcam Upload Ad: " + outcome};
}

// `lines` is the complete report in its order, so an extra or missing line fails too; `saved`
// tells whether the executable's bytes have to differ after the run.
struct Case {
    const char* name;
    standin::Options options;
    AdvertTicks ticked;
    std::vector<std::string> lines;
    bool saved;
};

// The main advert is patched already and the list of the others is empty, so the run finds nothing
// left to change in the executable.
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
    // Even with nothing to patch the run goes through every ticked option and still saves the HTML
    // file. There is no Save line, because the executable did not change.
    const std::vector<std::string> allFailing = [] {
        std::vector<std::string> lines = {"Yahoo Messenger Backup: Not Created, Yahoo Messenger Already "
                                          "Carries Patches",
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
    // Ticks that leave the executable alone produce no backup line. The video call alone brings a
    // line for the Urls with it, and the Save line comes last. In the first case three options are
    // ticked but two lines are expected, as the failing switch adds none.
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
        // Read before the run, since both the executable and the backup are compared with it
        // afterwards.
        const auto original = messenger.file(kExe);
        EXPECT_EQ(messenger.apply(c.ticked), c.lines);
        EXPECT_EQ(messenger.file(kExe) != original, c.saved);
        // The backup line is the first one of a run that touches the executable, so the front of
        // the list tells whether a backup has to exist. Every case expects at least one line, so
        // there is a front to read.
        EXPECT_EQ(messenger.backupThere(), c.lines.front() == "Yahoo Messenger Backup: Successfully Created");
        if (messenger.backupThere()) {
            EXPECT_EQ(messenger.installation.system().readFile(messenger.installation.backupPath()),
                      original);
        }
        // Checked both ways: the file has to be there when a ticked option needs it and must not
        // appear otherwise. It does not depend on the executable being saved, as the last case
        // shows.
        EXPECT_EQ(messenger.installation.system().fileExists(kHtmlReplacementPath),
                  replacementTicked(c.ticked));
    }
}

TEST(AdvertApplyTest, TheImWindowWrittenIsTheInstallationsOwnWithoutItsAdvert) {
    Messenger messenger(standin::startsWithWindows());
    const std::string path = kFolder + "\\skins\\Default\\IMWindow\\IMWindow.xml";
    // Read before the run overwrites it; the expected text is worked out from this file, so a
    // fixed replacement that ignored the installation's own skin would fail.
    const auto own = messenger.file(path);
    messenger.apply({AdvertOption::ImStatusbarAdvert});
    const auto written = messenger.file(path);
    EXPECT_EQ(std::string(written.begin(), written.end()),
              imWindowWithoutAdvertOf(std::string(own.begin(), own.end())));
}

// Whatever a first run saved, the backup it made stays the original through later runs: the image is
// then the backup with our patches. A first run where only the Urls took (their replacement is zeros)
// is the case a marker could not tell.
TEST(AdvertApplyTest, LaterRunsKeepTheOriginalWhateverTheFirstPatched) {
    standin::Options onlyUrls = standin::startsWithWindows();
    // The Urls are the only entry, so with the webcam option ticked the webcam patterns are not
    // found, yet the run still has the Urls to patch and save.
    onlyUrls.adverts = {{PatchId::AdvertUrls, -5000}};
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
    // The second run ticks all the options that patch the executable, so it adds patches the first
    // run did not make.
    const AdvertTicks every = {AdvertOption::MainAdvert, AdvertOption::ChangeRoomBanner,
                               AdvertOption::ChatRoomAdvert, AdvertOption::WebcamAdverts,
                               AdvertOption::VideoCallAdvert};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Messenger messenger(c.options);
        const auto original = messenger.file(kExe);
        const auto first = messenger.apply({c.firstTick});
        ASSERT_EQ(first.front(), "Yahoo Messenger Backup: Successfully Created");
        // Without a saved first run the later ones would start from an unpatched executable and
        // prove nothing about keeping the backup.
        ASSERT_NE(messenger.file(kExe), original) << "the first run saved";
        EXPECT_EQ(messenger.apply(every).front(), "Yahoo Messenger Backup: Original Backup Kept");
        // A third run with the first tick again, now that every patch is in place: finding nothing
        // new to patch must not change the verdict on the backup.
        EXPECT_EQ(messenger.apply({c.firstTick}).front(), "Yahoo Messenger Backup: Original Backup Kept");
        // Compared byte for byte with the executable as it was before the first of the three runs.
        EXPECT_EQ(messenger.file(messenger.installation.backupPath()), original);
    }
}

// A backup keeps the original: an image that carries our patches never replaces one nor becomes one,
// and the status and the restore judge the backup as the run did.
TEST(AdvertApplyTest, AnImageCarryingOurPatchesNeverBecomesTheBackup) {
    using Image = std::vector<std::uint8_t>;
    const standin::Options stock = standin::startsWithWindows();
    const Image original = standin::executableImage(stock);
    // Takes the image by value, so `original` stays unpatched for the other cases. One byte of the
    // main advert is set to the second value of its pair, which is enough for the image to count
    // as patched.
    const auto patched = [&](Image image) {
        image[std::size_t(mainAdvertOffsetOf("10.0.0.1270"))] = mainAdvertBytes(10).second;
        return image;
    };
    const auto changedElsewhere = [](Image image) {
        // An exclusive or with a value other than zero changes the byte whatever it was, so the
        // image is sure to differ from the original.
        image[0x100] ^= 0x5A;
        return image;
    };
    standin::Options otherOptions = stock;
    // The other release is an image 4096 bytes longer than the stock one.
    otherOptions.exeSize += 4096;
    const Image otherRelease = standin::executableImage(otherOptions);
    const std::string created = "Yahoo Messenger Backup: Successfully Created";
    const std::string kept = "Yahoo Messenger Backup: Original Backup Kept";
    // Two questions decide each row: whether the executable carries patches, and whether the
    // backup does. A clean executable replaces a backup that is patched or differs elsewhere; a
    // patched one never does, even when the backup belongs to another release or there is none.
    // Patches in a backup are judged before its release: the last row is another release's image
    // and still counts as CarriesPatches.
    const struct {
        const char* name;
        std::optional<Image> backup;
        Image executable;
        BackupState judged;
        std::string line;
        bool backupReplaced;
    } cases[] = {
        {"a patched backup, a clean executable", patched(original), original, BackupState::CarriesPatches,
         created, true},
        {"the original, the executable patched and changed elsewhere", original,
         changedElsewhere(patched(original)), BackupState::ChangedElsewhere, kept, false},
        {"the original, a clean executable changed elsewhere", original, changedElsewhere(original),
         BackupState::ChangedElsewhere, created, true},
        {"no backup, a patched executable", std::nullopt, patched(original), BackupState::Absent,
         "Yahoo Messenger Backup: Not Created, Yahoo Messenger Already Carries Patches", false},
        {"another release's backup, a patched executable", otherRelease, patched(original),
         BackupState::OtherRelease,
         "Yahoo Messenger Backup: Not Replaced, Yahoo Messenger Already Carries Patches", false},
        {"another release's patched backup, a clean executable", patched(otherRelease), original,
         BackupState::CarriesPatches, created, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Messenger messenger(stock);
        platform::Platform& system = messenger.system();
        system.writeFile(kExe, c.executable);
        if (c.backup)
            messenger.installation.writeBackup(*c.backup);
        // Judged before the run, because the run may replace the backup and would change the
        // answer.
        EXPECT_EQ(readInstalledBackup(system, kFolder).state, c.judged);
        // The option ticked is not the one patched by hand, so the run has to notice a patch it
        // was not asked about.
        EXPECT_EQ(messenger.apply({AdvertOption::VideoCallAdvert}).front(), c.line);
        if (c.backupReplaced)
            EXPECT_EQ(messenger.file(messenger.installation.backupPath()), c.executable);
        else if (c.backup)
            EXPECT_EQ(messenger.file(messenger.installation.backupPath()), *c.backup);
        else
            EXPECT_FALSE(messenger.backupThere());
    }
}

// Something else changes the executable between two runs: the backup made by the first stays.
TEST(AdvertApplyTest, AChangeElsewhereBetweenRunsKeepsTheOriginalBackup) {
    Messenger messenger(standin::startsWithWindows());
    const auto original = messenger.file(kExe);
    messenger.apply({AdvertOption::MainAdvert, AdvertOption::ChatRoomAdvert});
    auto image = messenger.file(kExe);
    // Flips one bit, so the executable now differs from the backup by more than the patches of the
    // first run.
    image[0x100] ^= 1;
    messenger.system().writeFile(kExe, image);
    EXPECT_EQ(messenger.apply({AdvertOption::WebcamAdverts}).front(),
              "Yahoo Messenger Backup: Original Backup Kept");
    // The changed executable must not have been taken for a new original: the backup still has the
    // bytes from before the first run.
    EXPECT_EQ(messenger.file(messenger.installation.backupPath()), original);
    // The restore asks before it puts back a backup the executable differs from elsewhere too.
    const auto outcome = messenger.clean({CleanOption::MessengerBackup}, false);
    // Both are expected: the question was put, and the answer was no.
    EXPECT_TRUE(outcome.asked);
    EXPECT_TRUE(outcome.declined);
}

// Every file a run writes is found writable first: one held file refuses the run, and nothing changes.
TEST(AdvertApplyTest, AHeldFileRefusesTheRunBeforeAnythingChanges) {
    Messenger messenger(standin::startsWithWindows());
    // A snapshot of the whole installation, so that a change to a file other than the held one is
    // noticed as well.
    const auto before = messenger.everything();
    // Only the executable is held, while the run would also write the IM window; that file must
    // stay untouched too. The hold lasts to the end of the test.
    const standin::HeldFile held(messenger.system().nativePath(kExe));
    AdvertPlan plan;
    const AdvertRun run{
        kFolder, {AdvertOption::MainAdvert, AdvertOption::WebcamAdverts, AdvertOption::ImStatusbarAdvert}};
    EXPECT_NE(advertRunRefusal(messenger.system(), run, plan).english().find("Nothing was changed."),
              std::string::npos);
    EXPECT_EQ(messenger.everything(), before);
}

// With a wrong folder, the messenger running and nothing ticked, only the first check speaks.
TEST(AdvertApplyTest, TheChecksSpeakInTheirOrder) {
    Messenger messenger(standin::startsWithWindows());
    standin::RunningMessenger running(messenger.installation);
    AdvertPlan plan;
    platform::Platform& system = messenger.installation.system();
    // The messenger may not have shown up yet, which does not matter here: the folder is checked
    // first and refuses either way.
    EXPECT_EQ(advertRunRefusal(system, {"C:\\Nowhere", {}}, plan), refusal::kNotLocated);
    // Waits up to two seconds, 200 times 10 ms, for the started process to be seen. If it never
    // is, the next check fails instead of the loop running on.
    for (int wait = 0; wait < 200 && !system.isMessengerRunning(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(advertRunRefusal(system, {kFolder, {}}, plan), refusal::kRunning);
    // The process must be gone by the time this returns, or the check for a running messenger
    // would still answer in place of the one for the ticks.
    running.stop();
    EXPECT_EQ(advertRunRefusal(system, {kFolder, {}}, plan), refusal::kNothingTicked);
}

} // namespace
