// The clean run without its windows: a backup goes back only over the release it was made of.
#include "WorkflowFixture.h"

#include "engine/PatchTable.h"

#include <gtest/gtest.h>

namespace {

standin::Options release11() {
    standin::Options options = standin::startsWithWindows();
    options.version = "11.0.0.1751";
    options.exeSize = 6 * standin::MiB;
    return options;
}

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
            messenger.system().writeFile(std::string(BackupFileName), backup);
            if (c.installedPatched)
                messenger.apply({AdvertOption::ChatRoomAdvert, AdvertOption::VideoCallAdvert});
            messenger.system().writeFile(std::string(BackupFileName), backup); // the run may have replaced it
            messenger.system().writeFile(std::string(HtmlReplacementPath), std::vector<std::uint8_t>{'x'});
            const auto before = messenger.everything();

            const auto outcome =
                messenger.clean({CleanOption::MessengerBackup, CleanOption::HtmlReplacementFile}, answer);
            EXPECT_EQ(outcome.refusal, c.refusal);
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

} // namespace
