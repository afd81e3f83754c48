// The clean run without its windows: a backup goes back only over the release it was made of.
#include "WorkflowFixture.h"

#include "engine/PatchTable.h"
#include "skins/InstalledSkins.h"
#include "workflows/InstallationStatus.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace skins;
using namespace workflows;

namespace {

// Runs clean-ups against installations laid out in a scratch folder and compares the refusal, the
// report lines and the files' bytes with what is expected. The cases build a fresh Messenger, make
// the changes that earlier runs would have made, and in most tests alter a backup or a kept
// original. Where nothing may change, everything() is taken after the last set-up write and
// compared again after the run; a completed run must instead give back the expected bytes. The
// options built here make the installed release differ from the plain startsWithWindows() one in
// both version and size.
standin::Options release11() {
    standin::Options options = standin::startsWithWindows();
    options.version = "11.0.0.1751";
    options.exeSize = 6 * standin::MiB;
    return options;
}

// One row runs twice, once for each answer to the confirmation; refusal is empty when the run may
// go on.
struct Case {
    const char* name;
    // The backup, made from the installed executable as it was laid out.
    std::function<std::vector<std::uint8_t>(const std::vector<std::uint8_t>& installed)> backup;
    bool installedPatched; // an advert run saved since the installation
    std::string refusal;
    bool asked;
};

TEST(CleanTest, ABackupGoesBackOnlyOverTheReleaseItWasMadeOf) {
    const std::string otherRelease =
        "The backup \"YahooMessenger.bak\" belongs to another release of Yahoo Messenger (5,242,880 bytes, "
        "version "
        "10.0.0.1270) than the one installed (6,291,456 bytes, version 11.0.0.1751): Yahoo Messenger was "
        "reinstalled or updated after the backup was made, so nothing was changed.";
    const auto release10 = [](const std::vector<std::uint8_t>&) {
        return standin::executableImage(standin::startsWithWindows());
    };
    const auto changedElsewhere = [](std::vector<std::uint8_t> installed) {
        installed[installed.size() / 2] ^= 0x5A;
        return installed;
    };
    const auto same = [](const std::vector<std::uint8_t>& installed) { return installed; };
    const Case cases[] = {
        {"another release, installed unpatched", release10, false, otherRelease, false},
        {"another release, installed patched", release10, true, otherRelease, false},
        {"this release, changed elsewhere too", changedElsewhere, true, "", true},
        {"this release, installed patched", same, true, "", false},
        {"this release, installed as it is", same, false, "", false},
    };
    for (const Case& c : cases) {
        for (const bool answer : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (answer ? ", Yes" : ", No"));
            Messenger messenger(release11());
            const auto laidOut = messenger.file(kExe);
            const auto backup = c.backup(laidOut);
            messenger.installation.writeBackup(backup);
            if (c.installedPatched)
                messenger.apply({AdvertOption::ChatRoomAdvert, AdvertOption::VideoCallAdvert});
            messenger.installation.writeBackup(backup); // the run may have replaced it
            messenger.system().writeFile(std::string(kHtmlReplacementPath), std::vector<std::uint8_t>{'x'});
            const auto before = messenger.everything();

            const auto outcome =
                messenger.clean({CleanOption::MessengerBackup, CleanOption::HtmlReplacementFile}, answer);
            std::string refusal = c.refusal; // names the backup where it is kept
            if (const auto name = refusal.find("\"YahooMessenger.bak\""); name != std::string::npos)
                refusal.replace(name + 1, 18, messenger.installation.backupPath());
            EXPECT_EQ(outcome.refusal, refusal);
            EXPECT_EQ(outcome.asked, c.asked);
            if (!c.refusal.empty() || (c.asked && !answer)) {
                EXPECT_TRUE(outcome.lines.empty());
                EXPECT_TRUE(messenger.everything() == before) << "nothing changed";
            } else {
                EXPECT_EQ(outcome.lines,
                          (std::vector<std::string>{"Yahoo Messenger Backup: Successfully Restored",
                                                    "HTML Replacement File: Successfully Removed"}));
                EXPECT_EQ(messenger.file(kExe), backup) << "byte for byte";
                EXPECT_FALSE(messenger.backupThere());
            }
        }
    }
}

// The store is flat: a kept skin lies there under its bare file name, without the subfolder it has
// in the installation.
std::string keptPath(Messenger& messenger, const std::string& fileName) {
    return InstalledSkins(messenger.system(), kFolder).storeFolder() + "\\" + fileName;
}

// Adverts and UI options applied: all three skins written from their kept originals, and a backup.
void applyEverything(Messenger& messenger) {
    messenger.apply({AdvertOption::MainAdvert, AdvertOption::ImStatusbarAdvert});
    // A failed ASSERT_EQ returns from this helper only, so the calling test carries on after it.
    ASSERT_EQ(messenger.applyUi({UiOption::InsiderButton, UiOption::ContactCard}), "");
}

// The store is the user's to write, the messenger's folder may not be: a kept original is written back
// only with the bytes it was kept with, and the runs that derive a skin from it refuse as the restore does.
TEST(CleanTest, AKeptOriginalChangedSinceItWasKeptIsNeverWrittenBack) {
    const std::string imWindow = kSkins + "IMWindow\\IMWindow.xml";
    const auto deriveImWindow = [](Messenger& m) {
        AdvertPlan plan;
        return advertRunRefusal(m.system(), {kFolder, {AdvertOption::ImStatusbarAdvert}}, plan).english();
    };
    const struct {
        const char* name;
        Skin skin;
        std::string installed;
        std::function<std::string(Messenger&)> derive;
    } cases[] = {
        {"friend list", Skin::FriendList, kFriendList,
         [](Messenger& m) { return m.applyUi({UiOption::EmailButton}); }},
        {"contact card", Skin::ContactCard, kCard,
         [](Messenger& m) { return m.applyUi({UiOption::ContactCard}); }},
        {"IM window", Skin::IMWindow, imWindow, deriveImWindow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Messenger messenger(standin::startsWithWindows());
        applyEverything(messenger);
        const std::string kept = keptPath(messenger, c.installed.substr(c.installed.rfind('\\') + 1));
        std::string changed = messenger.text(kept);
        changed.insert(changed.find("</theme>"), "<!-- not ours -->\r\n");
        messenger.system().writeFile(kept, std::vector<std::uint8_t>(changed.begin(), changed.end()));
        messenger.system().writeFile(std::string(kHtmlReplacementPath), std::vector<std::uint8_t>{'x'});
        const auto before = messenger.everything();

        const auto outcome = messenger.clean(
            {CleanOption::MessengerBackup, CleanOption::HtmlReplacementFile, CleanOption::UiChanges});
        const std::string refusal = "The original of the skin file \"" + c.installed + "\" kept in \"" +
                                    kept +
                                    "\" is no longer the file this program kept, so nothing was changed.";
        EXPECT_EQ(outcome.refusal, refusal);
        EXPECT_EQ(c.derive(messenger), refusal);
        EXPECT_TRUE(messenger.everything() == before) << "nothing changed";
        const auto status = readInstallationStatus(messenger.system(), kFolder);
        for (std::size_t i = 0; i < status.skins.size(); ++i)
            EXPECT_EQ(status.skins[i].originalKept, i != static_cast<std::size_t>(c.skin)) << i;
    }
}

TEST(CleanTest, UnchangedKeptOriginalsGoBack) {
    Messenger messenger(standin::startsWithWindows());
    const std::string imWindow = kSkins + "IMWindow\\IMWindow.xml";
    // The texts must be read before applyEverything() rewrites the three skins.
    const std::string ownIm = messenger.text(imWindow), ownList = messenger.text(kFriendList),
                      ownCard = messenger.text(kCard);
    applyEverything(messenger);
    const auto outcome = messenger.clean({CleanOption::MessengerBackup, CleanOption::UiChanges});
    EXPECT_EQ(outcome.refusal, "");
    EXPECT_EQ(outcome.lines, (std::vector<std::string>{"Yahoo Messenger Backup: Successfully Restored",
                                                       "Yahoo UI Options: Successfully Restored"}));
    EXPECT_EQ(messenger.text(imWindow), ownIm);
    EXPECT_EQ(messenger.text(kFriendList), ownList);
    EXPECT_EQ(messenger.text(kCard), ownCard);
}

// Originals kept by a version that recorded no digests are trusted as they are, once: the next write
// records their digests beside the release, which stays as it was recorded, and checks them from then on.
TEST(CleanTest, OriginalsKeptBeforeDigestsWereRecordedAreTrustedOnce) {
    Messenger messenger(standin::startsWithWindows());
    const std::string ownList = messenger.text(kFriendList), ownCard = messenger.text(kCard);
    ASSERT_EQ(messenger.applyUi({UiOption::InsiderButton, UiOption::ContactCard}), "");
    const std::string record = keptPath(messenger, "KeptFrom.txt");
    const std::string withDigests = messenger.text(record);
    // Drops the record from the first digest line to its end and keeps the release lines before
    // it. Were the key missing, find would give npos and the whole record would stay, which the
    // check for empty digests below would catch.
    const std::string withoutDigests = withDigests.substr(0, withDigests.find("IMWindow.xml-sha256="));
    ASSERT_EQ(withoutDigests.rfind("version=10.0.0.1270\n", 0), 0u);
    messenger.system().writeFile(record,
                                 std::vector<std::uint8_t>(withoutDigests.begin(), withoutDigests.end()));

    const InstalledSkins skins(messenger.system(), kFolder);
    // A record without digest lines still reads, with an empty string for each of the three skins.
    EXPECT_EQ(skins.keptFrom()->keptSha256, (std::array<std::string, 3>{}));
    EXPECT_EQ(messenger.clean({CleanOption::UiChanges}).refusal, "");
    EXPECT_EQ(messenger.text(kFriendList), ownList);
    EXPECT_EQ(messenger.text(kCard), ownCard);
    // The originals did not change in between, so their digests come out the same and the whole
    // record must match its first form.
    EXPECT_EQ(messenger.text(record), withDigests) << "recorded at the first write, the release untouched";

    // Two bytes more at the end are enough to give another digest.
    const std::string changedCard = ownCard + "\r\n";
    messenger.system().writeFile(keptPath(messenger, "ContactCard.xml"),
                                 std::vector<std::uint8_t>(changedCard.begin(), changedCard.end()));
    EXPECT_FALSE(skins.keptUnchanged(Skin::ContactCard)) << "checked from now on";
}

} // namespace
