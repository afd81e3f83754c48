// The UI run and the restore of its skins without their windows: every skin a run writes is known,
// kept and writable before the first is written, and originals of another release are never written.
#include "WorkflowFixture.h"

#include "skins/InstalledSkins.h"

#include "HeldFile.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace skins;
using namespace workflows;

namespace {

std::string unrecognised(const std::string& path) {
    return "The skin file \"" + path + "\" is not one this program recognises, so nothing was changed.";
}

std::string utf16(const std::string& text) {
    std::string wide = "\xFF\xFE";
    for (char c : text)
        wide += {c, '\0'};
    return wide;
}

std::string unquoted(std::string text) {
    const auto at = text.find("=\"", text.find("<theme"));
    text.erase(text.find('"', at + 2), 1);
    text.erase(at + 1, 1);
    return text;
}

void put(Messenger& messenger, const std::string& path, const std::string& text) {
    messenger.system().writeFile(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

TEST(UiApplyTest, AContactCardItCannotKeepStopsTheRunBeforeAnyChange) {
    const struct {
        const char* name;
        std::function<void(Messenger&)> spoil;
        std::string refusal;
    } cases[] = {
        {"UTF-16", [](Messenger& m) { put(m, kCard, utf16(m.text(kCard))); }, unrecognised(kCard)},
        {"an unquoted attribute", [](Messenger& m) { put(m, kCard, unquoted(m.text(kCard))); },
         unrecognised(kCard)},
        {"no file", [](Messenger& m) { m.system().deleteFile(kCard); },
         "The skin file \"" + kCard + "\" could not be read, so nothing was changed."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Messenger messenger(standin::startsWithWindows());
        c.spoil(messenger);
        const auto before = messenger.everything();
        EXPECT_EQ(messenger.applyUi({UiOption::InsiderButton, UiOption::ContactCard}), c.refusal);
        EXPECT_TRUE(messenger.everything() == before) << "nothing changed, nothing kept";
        // Without the contact card ticked the run does not need it.
        EXPECT_EQ(messenger.applyUi({UiOption::InsiderButton}), "");
    }
}

TEST(UiApplyTest, AFriendListThatCannotBeWrittenStopsTheRunBeforeTheCardIsWritten) {
    Messenger messenger(standin::startsWithWindows());
    const auto before = messenger.everything();
    {
        standin::HeldFile held(messenger.system().nativePath(kFriendList));
        const std::string refusal = messenger.applyUi({UiOption::InsiderButton, UiOption::ContactCard});
        EXPECT_EQ(refusal.rfind("Cannot create file \"" + kFriendList + "\". ", 0), 0u) << refusal;
        EXPECT_TRUE(messenger.everything() == before);
    }
    std::vector<std::string> lines;
    EXPECT_EQ(messenger.applyUi({UiOption::InsiderButton, UiOption::ContactCard}, &lines), "");
    EXPECT_EQ(lines, (std::vector<std::string>{"Insider Button: Successfully Removed",
                                               "Contact Card: Successfully Removed"}));
}

standin::Options release11(bool ownSkins) {
    standin::Options options = standin::startsWithWindows();
    options.version = "11.0.0.1751";
    options.exeSize = 6 * standin::MiB;
    options.skinsComment = "release 11";
    options.skins = ownSkins;
    return options;
}

// The messenger reinstalled in the same folder with skins of its own: the originals kept from the old
// release give way to the new release's, for the next write and for the restore.
TEST(UiApplyTest, AReinstalledReleaseGetsItsOwnOriginalsKept) {
    Messenger messenger(standin::startsWithWindows());
    ASSERT_EQ(messenger.applyUi({UiOption::InsiderButton, UiOption::ContactCard}), "");
    const InstalledSkins skins(messenger.system(), kFolder);
    ASSERT_EQ(skins.keptFrom()->version, "10.0.0.1270");

    messenger.installation.reinstall(release11(true));
    const std::string ownFriendList = messenger.text(kFriendList), ownCard = messenger.text(kCard);
    ASSERT_NE(ownFriendList.find("release 11"), std::string::npos);
    EXPECT_FALSE(skins.keptFromThisRelease());
    ASSERT_EQ(messenger.applyUi({UiOption::EmailButton}), "");
    EXPECT_TRUE(skins.keptFromThisRelease());
    EXPECT_EQ(skins.keptFrom()->version, "11.0.0.1751");
    EXPECT_EQ(skins.keptFrom()->size, 6 * standin::MiB);
    EXPECT_EQ(skins.keptFrom()->sha256.size(), 64u);
    EXPECT_NE(messenger.text(kFriendList).find("release 11"), std::string::npos)
        << "made from the new release's";

    const auto outcome = messenger.clean({CleanOption::UiChanges});
    EXPECT_EQ(outcome.refusal, "");
    EXPECT_EQ(messenger.text(kFriendList), ownFriendList);
    EXPECT_EQ(messenger.text(kCard), ownCard);
}

// The messenger updated over skins this program changed: what the installation holds can be undone,
// but a contact card emptied here has no original of this release, and the old one is never written.
TEST(UiApplyTest, ARestoreNeverWritesOriginalsOfAnotherRelease) {
    Messenger messenger(standin::startsWithWindows());
    ASSERT_EQ(messenger.applyUi({UiOption::InsiderButton, UiOption::ContactCard}), "");
    messenger.installation.reinstall(release11(false));
    const auto before = messenger.everything();
    const auto outcome = messenger.clean({CleanOption::UiChanges});
    EXPECT_EQ(outcome.refusal,
              "The original of the skin file \"" + kCard +
                  "\" was kept from another release of Yahoo Messenger (version 10.0.0.1270), so "
                  "nothing was changed.");
    EXPECT_TRUE(messenger.everything() == before);
}

// The release is told by the record: our own patches leave it this release's, any other change to the
// executable's bytes makes it another's, even at the same size and version.
TEST(UiApplyTest, TheKeptReleaseIsJudgedByItsDigestNotByOurPatches) {
    Messenger messenger(standin::startsWithWindows());
    ASSERT_EQ(messenger.applyUi({UiOption::InsiderButton}), "");
    const InstalledSkins skins(messenger.system(), kFolder);
    EXPECT_EQ(skins.keptFrom()->releaseSha256.size(), 64u);
    messenger.apply({AdvertOption::MainAdvert, AdvertOption::ChangeRoomBanner, AdvertOption::WebcamAdverts,
                     AdvertOption::VideoCallAdvert});
    EXPECT_TRUE(skins.keptFromThisRelease()) << "patched by us";
    auto rebuilt = messenger.file(kExe);
    rebuilt[0x200] ^= 1;
    messenger.system().writeFile(kExe, rebuilt);
    EXPECT_FALSE(skins.keptFromThisRelease()) << "another build of the same size and version";
}

// One skin edited by hand since it was kept is judged on its own: the others' originals stay, the
// contact card emptied here among them, and the restore brings them back.
TEST(UiApplyTest, AnEditedSkinLeavesTheOtherKeptOriginalsAlone) {
    Messenger messenger(standin::startsWithWindows());
    const std::string imWindow = kSkins + "IMWindow\\IMWindow.xml";
    const std::string ownCard = messenger.text(kCard), ownFriendList = messenger.text(kFriendList);
    ASSERT_EQ(messenger.applyUi({UiOption::InsiderButton, UiOption::ContactCard}), "");
    std::string edited = messenger.text(imWindow);
    edited.insert(edited.find("</theme>"), "<!-- mine -->\r\n");
    messenger.system().writeFile(imWindow, std::vector<std::uint8_t>(edited.begin(), edited.end()));

    ASSERT_EQ(messenger.applyUi({UiOption::EmailButton}), "");
    const InstalledSkins skins(messenger.system(), kFolder);
    EXPECT_TRUE(skins.keptFromThisRelease());
    EXPECT_EQ(skins.original(Skin::ContactCard).text, ownCard);
    EXPECT_EQ(skins.original(Skin::IMWindow).text, edited) << "the edit is its original now";
    EXPECT_EQ(messenger.clean({CleanOption::UiChanges}).refusal, "");
    EXPECT_EQ(messenger.text(kCard), ownCard);
    EXPECT_EQ(messenger.text(kFriendList), ownFriendList);
    EXPECT_EQ(messenger.text(imWindow), edited);
}

// Another release's original that the installation cannot give again is set aside, never deleted.
TEST(UiApplyTest, AnotherReleasesOriginalThatCannotBeRecoveredIsSetAside) {
    Messenger messenger(standin::startsWithWindows());
    const std::string ownCard = messenger.text(kCard);
    ASSERT_EQ(messenger.applyUi({UiOption::InsiderButton, UiOption::ContactCard}), "");
    messenger.installation.reinstall(release11(false));
    ASSERT_EQ(messenger.applyUi({UiOption::EmailButton}), "");
    const InstalledSkins skins(messenger.system(), kFolder);
    EXPECT_EQ(skins.keptFrom()->version, "11.0.0.1751");
    EXPECT_FALSE(skins.isKept(Skin::ContactCard));
    EXPECT_EQ(messenger.text(skins.storeFolder() + "\\Release 10.0.0.1270\\ContactCard.xml"), ownCard);
}

} // namespace
