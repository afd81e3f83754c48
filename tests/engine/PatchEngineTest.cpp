#include "engine/PatchEngine.h"

#include "HeldFile.h"
#include "StandIn.h"
#include "engine/MessengerLocator.h"

#include <gtest/gtest.h>

#include <optional>

using namespace engine;

namespace {

namespace fs = std::filesystem;

// Turns the first listed advert of this patch into an offset from the start. Negative offsets
// count from the end, so -40000 in an image of 5242880 bytes gives 5202880. The result -1 means
// the patch is not placed; the callers add the result to an iterator unchecked and so need a
// placed patch.
std::int64_t placed(const standin::Options& options, PatchId id) {
    for (const auto& advert : options.adverts)
        if (advert.patch == id)
            return advert.offset < 0 ? static_cast<std::int64_t>(options.exeSize) + advert.offset
                                     : advert.offset;
    return -1;
}

class PatchEngineTest : public testing::Test {
protected:
    void install(const standin::Options& options = {}) {
        m_options = options;
        m_messenger = std::make_unique<standin::Installation>(options);
        m_engine = std::make_unique<PatchEngine>(m_messenger->system());
        m_engine->setMessengerFolder(m_messenger->messengerFolder());
    }
    std::vector<std::uint8_t> onDisk() { return system().readFile(m_engine->executablePath()); }
    platform::Platform& system() { return m_messenger->system(); }
    std::string scratch(const char* name) {
        // A native path inside the installation's scratch folder.
        return (m_messenger->root() / name).string();
    }

    standin::Options m_options;
    std::unique_ptr<standin::Installation> m_messenger;
    // Declared after the installation and so destroyed before it, since the engine was built on
    // that installation's platform.
    std::unique_ptr<PatchEngine> m_engine;
};

TEST_F(PatchEngineTest, LoadFailureRaisesTheDocumentedErrorAndKeepsTheImage) {
    install();
    m_engine->load();
    m_engine->setMessengerFolder(m_engine->messengerFolder() + "\\Missing");
    try {
        m_engine->load();
        FAIL() << "a missing executable loaded";
    } catch (const EngineError& error) {
        EXPECT_STREQ(error.what(), "Unable to load Yahoo Messenger data.");
    }
    EXPECT_EQ(m_engine->image().size(), m_options.exeSize);
    EXPECT_TRUE(m_engine->writeBackup(scratch("kept.bak"))) << "a failed load keeps the loaded state";
}

TEST_F(PatchEngineTest, EveryPatchReplacesItsAddressOnceAtTheLowestOffset) {
    install();
    m_engine->load();
    const auto before = m_engine->image();
    const PatchId ids[] = {PatchId::ChangeRoomBanner,   PatchId::ChatRoomAdvert,  PatchId::WebcamViewer,
                           PatchId::WebcamViewerMedium, PatchId::WebcamViewerBig, PatchId::WebcamUpload,
                           PatchId::VideoCall,          PatchId::AdvertUrls};
    std::vector<std::uint8_t> expected = before;
    for (const PatchId id : ids) {
        EXPECT_TRUE(m_engine->applyPatch(id)) << patchFor(id).name;
        EXPECT_FALSE(m_engine->applyPatch(id)) << patchFor(id).name << " found a second time";
        const auto& replacement = patchFor(id).replacement;
        std::copy(replacement.begin(), replacement.end(), expected.begin() + placed(m_options, id));
    }
    EXPECT_EQ(m_engine->image(), expected);
}

TEST_F(PatchEngineTest, PatchesLeaveOnlyTheDocumentedBytesDifferent) {
    install();
    m_engine->load();
    ASSERT_TRUE(m_engine->applyPatch(PatchId::ChatRoomAdvert));
    ASSERT_TRUE(m_engine->applyPatch(PatchId::WebcamViewer));
    const auto& image = m_engine->image();
    const auto chat = image.begin() + placed(m_options, PatchId::ChatRoomAdvert);
    const auto& pattern = patchFor(PatchId::ChatRoomAdvert).pattern;
    for (std::size_t i = 0; i < pattern.size(); ++i)
        EXPECT_EQ(chat[static_cast<long>(i)], (i < 2 || i == 72 || i == 73) ? 0 : pattern[i]) << i;
    const auto cam = image.begin() + placed(m_options, PatchId::WebcamViewer);
    const std::string blank = "C:\\BlankQLXP.html";
    for (std::size_t i = 0; i < 102; ++i)
        EXPECT_EQ(cam[static_cast<long>(i)], i < 34 && i % 2 == 0 ? blank[i / 2] : 0) << i;
}

TEST_F(PatchEngineTest, TwoOccurrencesAreReplacedOneCallAtATime) {
    standin::Options options;
    options.adverts = {{PatchId::AdvertUrls, 5000001}, {PatchId::AdvertUrls, 4000000}};
    install(options);
    m_engine->load();
    const auto urlsAt = [&](std::size_t at) { return m_engine->image()[at] == 'u'; };
    ASSERT_TRUE(m_engine->applyPatch(PatchId::AdvertUrls));
    EXPECT_FALSE(urlsAt(4000000));
    EXPECT_TRUE(urlsAt(5000001));
    ASSERT_TRUE(m_engine->applyPatch(PatchId::AdvertUrls));
    EXPECT_FALSE(urlsAt(5000001));
    EXPECT_FALSE(m_engine->applyPatch(PatchId::AdvertUrls));
}

TEST_F(PatchEngineTest, AnImageExactlyOneWindowLongIsTestedAtOffsetZero) {
    standin::Options options;
    options.exeSize = 102;
    options.adverts = {{PatchId::VideoCall, 0}};
    install(options);
    m_engine->load();
    EXPECT_FALSE(m_engine->applyPatch(PatchId::ChangeRoomBanner));
    EXPECT_TRUE(m_engine->applyPatch(PatchId::VideoCall));

    options.exeSize = 101;
    options.adverts = {};
    install(options);
    m_engine->load();
    EXPECT_FALSE(m_engine->applyPatch(PatchId::VideoCall));
    EXPECT_TRUE(m_engine->applyPatch(PatchId::ChangeRoomBanner) == false && m_engine->image().size() == 101);
}

TEST_F(PatchEngineTest, EmptyImageFindsNothing) {
    install();
    EXPECT_FALSE(m_engine->applyPatch(PatchId::AdvertUrls));
    EXPECT_FALSE(m_engine->patchMainAdvert(0));
    m_engine->load();
    m_engine->clear();
    EXPECT_TRUE(m_engine->image().empty());
    EXPECT_FALSE(m_engine->applyPatch(PatchId::AdvertUrls));
    EXPECT_FALSE(m_engine->writeBackup(scratch("after-clear.bak")));
}

// One release with the byte expected before and after the switch; in each row the new value is the
// old one less 1.
struct MainAdvertCase {
    const char* version;
    std::uint8_t major;
    std::uint8_t before;
    std::uint8_t after;
};
void PrintTo(const MainAdvertCase& c, std::ostream* out) {
    *out << c.version;
}

// Combines the fixture's installation and engine with a parameter, so each release runs against
// its own setup.
class MainAdvertTest : public PatchEngineTest, public testing::WithParamInterface<MainAdvertCase> {};

TEST_P(MainAdvertTest, SwitchesTheByteOnceForTheMajorVersion) {
    standin::Options options;
    options.version = GetParam().version;
    install(options);
    m_engine->setMajorVersion(GetParam().major);
    m_engine->load();
    const std::int32_t offset = mainAdvertOffsetOf(GetParam().version);
    ASSERT_EQ(m_engine->image()[offset], GetParam().before);
    EXPECT_TRUE(m_engine->patchMainAdvert(offset));
    EXPECT_EQ(m_engine->image()[offset], GetParam().after);
    EXPECT_FALSE(m_engine->patchMainAdvert(offset)) << "already patched";
}

// The last row shows that a major version of 0 uses the same pair of bytes as 9.
INSTANTIATE_TEST_SUITE_P(Releases, MainAdvertTest,
                         testing::Values(MainAdvertCase{"11.0.0.1751", 11, 0x57, 0x56},
                                         MainAdvertCase{"10.0.0.1270", 10, 0x57, 0x56},
                                         MainAdvertCase{"9.0.0.2162", 9, 0x84, 0x83},
                                         MainAdvertCase{"9.0.0.2018", 0, 0x84, 0x83}));

TEST_F(PatchEngineTest, MainAdvertRefusesOffsetsThatDoNotHoldTheUnpatchedByte) {
    install();
    m_engine->setMajorVersion(9); // the stand-in is release 10: its byte is 0x57, not 0x84
    m_engine->load();
    const auto before = m_engine->image();
    EXPECT_FALSE(m_engine->patchMainAdvert(mainAdvertOffsetOf("10.0.0.1270")));
    m_engine->setMajorVersion(10);
    EXPECT_FALSE(m_engine->patchMainAdvert(0)) << "the executable's first byte is 'M'";
    EXPECT_FALSE(m_engine->patchMainAdvert(-1));
    EXPECT_FALSE(m_engine->patchMainAdvert(static_cast<std::int32_t>(before.size())));
    EXPECT_EQ(m_engine->image(), before);
}

TEST_F(PatchEngineTest, SaveWritesTheImageWholeAndLeavesNoTemporaryFiles) {
    install();
    m_engine->load();
    ASSERT_TRUE(m_engine->applyPatch(PatchId::AdvertUrls));
    EXPECT_TRUE(m_engine->save());
    EXPECT_EQ(onDisk(), m_engine->image());
    int entries = 0;
    for ([[maybe_unused]] const auto& entry :
         fs::directory_iterator(system().nativePath(m_engine->messengerFolder())))
        ++entries;
    EXPECT_EQ(entries, 2) << "the executable and the skins folder";
}

TEST_F(PatchEngineTest, SavingAHeldExecutableFailsAndLeavesItAsItWas) {
    install();
    m_engine->load();
    const auto original = onDisk();
    ASSERT_TRUE(m_engine->applyPatch(PatchId::ChangeRoomBanner));
    {
        standin::HeldFile running(system().nativePath(m_engine->executablePath()));
        EXPECT_FALSE(m_engine->save());
        EXPECT_EQ(onDisk(), original);
    }
    EXPECT_TRUE(m_engine->save());
}

TEST_F(PatchEngineTest, NothingLoadedIsNeitherSavedNorBackedUp) {
    install();
    const auto original = onDisk();
    EXPECT_FALSE(m_engine->save());
    EXPECT_FALSE(m_engine->writeBackup(scratch("never.bak")));
    // A refused backup must not leave an empty file behind that a later restore could take for a
    // real one.
    EXPECT_FALSE(system().fileExists(scratch("never.bak")));
    EXPECT_EQ(onDisk(), original);
}

TEST_F(PatchEngineTest, BackupUnderTheBareNameLandsInTheWorkingFolderAndRestores) {
    install();
    const fs::path previous = fs::current_path();
    fs::current_path(m_messenger->root());
    m_engine->load();
    const auto original = m_engine->image();
    ASSERT_TRUE(m_engine->writeBackup("YahooMessenger.bak"));
    EXPECT_TRUE(fs::exists(m_messenger->root() / "YahooMessenger.bak"));

    ASSERT_TRUE(m_engine->applyPatch(PatchId::WebcamViewerMedium));
    ASSERT_TRUE(m_engine->save());
    ASSERT_NE(onDisk(), original);
    const auto patchedImage = m_engine->image();
    EXPECT_TRUE(m_engine->restoreBackup("YahooMessenger.bak"));
    EXPECT_EQ(onDisk(), original);
    EXPECT_EQ(m_engine->image(), patchedImage) << "a restore works beside the image";
    fs::current_path(previous);
}

TEST_F(PatchEngineTest, RestoringAMissingOrHeldBackupTargetFailsQuietly) {
    install();
    const auto original = onDisk();
    EXPECT_FALSE(m_engine->restoreBackup(scratch("missing.bak")));
    EXPECT_EQ(onDisk(), original);

    m_engine->load();
    ASSERT_TRUE(m_engine->applyPatch(PatchId::WebcamViewerBig));
    ASSERT_TRUE(m_engine->writeBackup(scratch("patched.bak")));
    standin::HeldFile running(system().nativePath(m_engine->executablePath()));
    EXPECT_FALSE(m_engine->restoreBackup(scratch("patched.bak")));
    EXPECT_EQ(onDisk(), original);
}

TEST_F(PatchEngineTest, AFolderWithATrailingBackslashStillWorks) {
    install();
    m_engine->setMessengerFolder(m_engine->messengerFolder() + "\\");
    EXPECT_EQ(m_engine->executablePath(), m_messenger->messengerFolder() + "\\\\YahooMessenger.exe");
    m_engine->load();
    ASSERT_TRUE(m_engine->applyPatch(PatchId::WebcamUpload));
    EXPECT_TRUE(m_engine->save());
    EXPECT_EQ(onDisk(), m_engine->image());
}

} // namespace

// Whether an image carries our patches: any advert patch says so, but the Urls one (eight zero bytes)
// proves nothing.
TEST_F(PatchEngineTest, OnlyOurAdvertPatchesMarkAnImageAsPatched) {
    const std::pair<const char*, std::optional<PatchId>> cases[] = {
        {"nothing", std::nullopt},
        {"main advert", std::nullopt},
        {"ChangeBanner", PatchId::ChangeRoomBanner},
        {"ChatAdvert", PatchId::ChatRoomAdvert},
        {"RegCam", PatchId::WebcamViewer},
        {"VidAd", PatchId::VideoCall},
        {"Urls", PatchId::AdvertUrls},
    };
    install();
    const std::int32_t offset = mainAdvertOffsetOf(*m_options.version);
    for (const auto& [name, patch] : cases) {
        m_engine->load();
        m_engine->setMajorVersion(10);
        const std::string what = name;
        if (what == "main advert") {
            ASSERT_TRUE(m_engine->patchMainAdvert(offset));
        } else if (patch) {
            ASSERT_TRUE(m_engine->applyPatch(*patch)) << name;
        }
        const bool patched = what != "nothing" && what != "Urls";
        EXPECT_EQ(m_engine->carriesPatches(offset), patched) << name;
        m_engine->clear();
    }
}
