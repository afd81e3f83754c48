#include "engine/Vantrel.h"

#include "HeldFile.h"
#include "StandIn.h"
#include "engine/MessengerLocator.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Gives the start of the first advert listed for id. A negative offset counts back from the end:
// with an exeSize of 1000, -102 becomes 898. The -1 for an unlisted id is no position, so callers
// that add the result to begin() need the id in the options.
std::int64_t placed(const standin::Options& options, PatchId id) {
    for (const auto& advert : options.adverts)
        if (advert.patch == id)
            return advert.offset < 0 ? static_cast<std::int64_t>(options.exeSize) + advert.offset
                                     : advert.offset;
    return -1;
}

class VantrelTest : public testing::Test {
protected:
    // May be called again within a test to start over with other options. The installation is made
    // before the engine, which needs its system and its folder.
    void install(const standin::Options& options = {}) {
        m_options = options;
        m_messenger = std::make_unique<standin::Installation>(options);
        m_engine = std::make_unique<PatchEngine>(m_messenger->system());
        m_engine->YahooMessengerPath = m_messenger->messengerFolder();
    }
    std::vector<std::uint8_t> onDisk() { return system().readFile(m_engine->ExecutablePath()); }
    platform::Platform& system() { return m_messenger->system(); }
    std::string scratch(const char* name) {
        // A native path inside the installation's scratch folder.
        return (m_messenger->root() / name).string();
    }

    standin::Options m_options;
    std::unique_ptr<standin::Installation> m_messenger;
    // Declared last so that it is destroyed first, while the installation whose system it was
    // built on still exists.
    std::unique_ptr<PatchEngine> m_engine;
};

TEST_F(VantrelTest, LoadFailureRaisesTheDocumentedErrorAndKeepsTheImage) {
    install();
    m_engine->LoadYahooMessenger();
    // The path goes wrong after a good load, so the failing load has an image that it could lose.
    m_engine->YahooMessengerPath += "\\Missing";
    try {
        m_engine->LoadYahooMessenger();
        FAIL() << "a missing executable loaded";
    } catch (const EngineError& error) {
        EXPECT_STREQ(error.what(), "Unable to load Yahoo Messenger data.");
    }
    EXPECT_EQ(m_engine->ExeImage().size(), m_options.exeSize);
    // Succeeds although the path is now wrong, because the bytes come from the loaded image and
    // not from the executable.
    EXPECT_TRUE(m_engine->CreateBackup(scratch("kept.bak"))) << "a failed load keeps the loaded state";
}

TEST_F(VantrelTest, EveryPatchReplacesItsAddressOnceAtTheLowestOffset) {
    install();
    m_engine->LoadYahooMessenger();
    const auto before = m_engine->ExeImage();
    const std::pair<PatchId, bool (PatchEngine::*)()> operations[] = {
        {PatchId::ChangeBanner, &PatchEngine::ChangeBanner},
        {PatchId::ChatAdvert, &PatchEngine::ChatAdvert},
        {PatchId::RegCam, &PatchEngine::RegCam},
        {PatchId::MedCam, &PatchEngine::MedCam},
        {PatchId::BigCam, &PatchEngine::BigCam},
        {PatchId::UpCam, &PatchEngine::UpCam},
        {PatchId::VidAd, &PatchEngine::VidAd},
        {PatchId::Urls, &PatchEngine::Urls},
    };
    // Built from the untouched image by copying in each replacement, so the comparison at the end
    // also catches a write outside an advert's own range.
    std::vector<std::uint8_t> expected = before;
    for (const auto& [id, operation] : operations) {
        EXPECT_TRUE((m_engine.get()->*operation)()) << PatchFor(id).name;
        EXPECT_FALSE((m_engine.get()->*operation)()) << PatchFor(id).name << " found a second time";
        const auto& replacement = PatchFor(id).replacement;
        std::copy(replacement.begin(), replacement.end(), expected.begin() + placed(m_options, id));
    }
    EXPECT_EQ(m_engine->ExeImage(), expected);
}

TEST_F(VantrelTest, PatchesLeaveOnlyTheDocumentedBytesDifferent) {
    install();
    m_engine->LoadYahooMessenger();
    ASSERT_TRUE(m_engine->ChatAdvert());
    ASSERT_TRUE(m_engine->RegCam());
    const auto& image = m_engine->ExeImage();
    const auto chat = image.begin() + placed(m_options, PatchId::ChatAdvert);
    const auto& pattern = PatchFor(PatchId::ChatAdvert).pattern;
    // The patch clears bytes 0, 1, 72 and 73 and leaves the rest of the pattern as it was.
    for (std::size_t i = 0; i < pattern.size(); ++i)
        EXPECT_EQ(chat[static_cast<long>(i)], (i < 2 || i == 72 || i == 73) ? 0 : pattern[i]) << i;
    const auto cam = image.begin() + placed(m_options, PatchId::RegCam);
    // The path has 17 characters, each stored as two bytes with the low one first: byte 6 is
    // blank[3], 'B', and byte 7 is 0. Bytes 34 to 101 are zero, which ends the string and clears
    // the rest of the range.
    const std::string blank = "C:\\BlankQLXP.html";
    for (std::size_t i = 0; i < 102; ++i)
        EXPECT_EQ(cam[static_cast<long>(i)], i < 34 && i % 2 == 0 ? blank[i / 2] : 0) << i;
}

TEST_F(VantrelTest, TwoOccurrencesAreReplacedOneCallAtATime) {
    standin::Options options;
    // Listed highest first, so hitting 4000000 first shows that the search goes by position and
    // not by the order of this list.
    options.adverts = {{PatchId::Urls, 5000001}, {PatchId::Urls, 4000000}};
    install(options);
    m_engine->LoadYahooMessenger();
    const auto urlsAt = [&](std::size_t at) { return m_engine->ExeImage()[at] == 'u'; };
    ASSERT_TRUE(m_engine->Urls());
    EXPECT_FALSE(urlsAt(4000000));
    EXPECT_TRUE(urlsAt(5000001));
    ASSERT_TRUE(m_engine->Urls());
    EXPECT_FALSE(urlsAt(5000001));
    EXPECT_FALSE(m_engine->Urls());
}

TEST_F(VantrelTest, AnImageExactlyOneWindowLongIsTestedAtOffsetZero) {
    standin::Options options;
    // The window is 102 bytes, so the last start to try is the size minus 102, here 0. A loop that
    // stopped one short would test nothing.
    options.exeSize = 102;
    options.adverts = {{PatchId::VidAd, 0}};
    install(options);
    m_engine->LoadYahooMessenger();
    EXPECT_FALSE(m_engine->ChangeBanner());
    EXPECT_TRUE(m_engine->VidAd());

    // One byte less leaves no start at all, and 101 - 102 in an unsigned type would wrap to a huge
    // bound. The advert list is emptied because a full window no longer fits.
    options.exeSize = 101;
    options.adverts = {};
    install(options);
    m_engine->LoadYahooMessenger();
    EXPECT_FALSE(m_engine->VidAd());
    EXPECT_TRUE(m_engine->ChangeBanner() == false && m_engine->ExeImage().size() == 101);
}

TEST_F(VantrelTest, EmptyImageFindsNothing) {
    install();
    EXPECT_FALSE(m_engine->Urls());
    EXPECT_FALSE(m_engine->MainAdvert(0));
    m_engine->LoadYahooMessenger();
    m_engine->Clear();
    EXPECT_TRUE(m_engine->ExeImage().empty());
    EXPECT_FALSE(m_engine->Urls());
    EXPECT_FALSE(m_engine->CreateBackup(scratch("after-clear.bak")));
}

struct MainAdvertCase {
    const char* version;
    std::uint8_t major;
    std::uint8_t before;
    std::uint8_t after;
};
// Lets GoogleTest print the version in place of the struct's raw bytes. It is found by
// argument-dependent lookup, so it must stay in the namespace of MainAdvertCase.
void PrintTo(const MainAdvertCase& c, std::ostream* out) {
    *out << c.version;
}

class MainAdvertTest : public VantrelTest, public testing::WithParamInterface<MainAdvertCase> {};

// The patch lowers one byte by one, such as 0x57 to 0x56. A second call finds a byte that is not
// the unpatched value for the major version and refuses, so repeats cannot lower it further.
TEST_P(MainAdvertTest, SwitchesTheByteOnceForTheMajorVersion) {
    standin::Options options;
    options.version = GetParam().version;
    install(options);
    m_engine->YahooMajor = GetParam().major;
    m_engine->LoadYahooMessenger();
    const std::int32_t offset = MainAdvertOffset(GetParam().version);
    ASSERT_EQ(m_engine->ExeImage()[offset], GetParam().before);
    EXPECT_TRUE(m_engine->MainAdvert(offset));
    EXPECT_EQ(m_engine->ExeImage()[offset], GetParam().after);
    EXPECT_FALSE(m_engine->MainAdvert(offset)) << "already patched";
}

// Releases 11 and 10 share one pair of bytes and 9 has another. The last row shows that a major
// version of 0 is handled with the pair of release 9.
INSTANTIATE_TEST_SUITE_P(Releases, MainAdvertTest,
                         testing::Values(MainAdvertCase{"11.0.0.1751", 11, 0x57, 0x56},
                                         MainAdvertCase{"10.0.0.1270", 10, 0x57, 0x56},
                                         MainAdvertCase{"9.0.0.2162", 9, 0x84, 0x83},
                                         MainAdvertCase{"9.0.0.2018", 0, 0x84, 0x83}));

TEST_F(VantrelTest, MainAdvertRefusesOffsetsThatDoNotHoldTheUnpatchedByte) {
    install();
    m_engine->YahooMajor = 9; // the stand-in is release 10: its byte is 0x57, not 0x84
    m_engine->LoadYahooMessenger();
    const auto before = m_engine->ExeImage();
    EXPECT_FALSE(m_engine->MainAdvert(MainAdvertOffset("10.0.0.1270")));
    m_engine->YahooMajor = 10;
    EXPECT_FALSE(m_engine->MainAdvert(0)) << "the executable's first byte is 'M'";
    // The two edges of the range: -1 must not become a huge index, and size() is one past the last
    // byte.
    EXPECT_FALSE(m_engine->MainAdvert(-1));
    EXPECT_FALSE(m_engine->MainAdvert(static_cast<std::int32_t>(before.size())));
    EXPECT_EQ(m_engine->ExeImage(), before);
}

TEST_F(VantrelTest, SaveWritesTheImageWholeAndLeavesNoTemporaryFiles) {
    install();
    m_engine->LoadYahooMessenger();
    ASSERT_TRUE(m_engine->Urls());
    EXPECT_TRUE(m_engine->SaveYahooMessenger());
    EXPECT_EQ(onDisk(), m_engine->ExeImage());
    int entries = 0;
    for ([[maybe_unused]] const auto& entry :
         fs::directory_iterator(system().nativePath(m_engine->YahooMessengerPath)))
        ++entries;
    EXPECT_EQ(entries, 2) << "the executable and the skins folder";
}

TEST_F(VantrelTest, SavingAHeldExecutableFailsAndLeavesItAsItWas) {
    install();
    m_engine->LoadYahooMessenger();
    const auto original = onDisk();
    ASSERT_TRUE(m_engine->ChangeBanner());
    {
        // Held for this block alone. The failed save keeps the patched image, so the same call
        // succeeds once the file is released.
        standin::HeldFile running(system().nativePath(m_engine->ExecutablePath()));
        EXPECT_FALSE(m_engine->SaveYahooMessenger());
        EXPECT_EQ(onDisk(), original);
    }
    EXPECT_TRUE(m_engine->SaveYahooMessenger());
}

TEST_F(VantrelTest, NothingLoadedIsNeitherSavedNorBackedUp) {
    install();
    const auto original = onDisk();
    // Without an image there are no bytes to write, and going ahead would leave an empty
    // executable.
    EXPECT_FALSE(m_engine->SaveYahooMessenger());
    EXPECT_FALSE(m_engine->CreateBackup(scratch("never.bak")));
    EXPECT_FALSE(system().fileExists(scratch("never.bak")));
    EXPECT_EQ(onDisk(), original);
}

TEST_F(VantrelTest, BackupUnderTheBareNameLandsInTheWorkingFolderAndRestores) {
    install();
    const fs::path previous = fs::current_path();
    // The working folder belongs to the whole process, so the previous one is noted above and set
    // again at the end.
    fs::current_path(m_messenger->root());
    m_engine->LoadYahooMessenger();
    const auto original = m_engine->ExeImage();
    ASSERT_TRUE(m_engine->CreateBackup("YahooMessenger.bak"));
    EXPECT_TRUE(fs::exists(m_messenger->root() / "YahooMessenger.bak"));

    ASSERT_TRUE(m_engine->MedCam());
    ASSERT_TRUE(m_engine->SaveYahooMessenger());
    ASSERT_NE(onDisk(), original);
    const auto patchedImage = m_engine->ExeImage();
    // Restoring changes the file without reloading it, so a caller who wants the image to match
    // must load again.
    EXPECT_TRUE(m_engine->RestoreBackup("YahooMessenger.bak"));
    EXPECT_EQ(onDisk(), original);
    EXPECT_EQ(m_engine->ExeImage(), patchedImage) << "a restore works beside the image";
    fs::current_path(previous);
}

TEST_F(VantrelTest, RestoringAMissingOrHeldBackupTargetFailsQuietly) {
    install();
    const auto original = onDisk();
    EXPECT_FALSE(m_engine->RestoreBackup(scratch("missing.bak")));
    EXPECT_EQ(onDisk(), original);

    m_engine->LoadYahooMessenger();
    ASSERT_TRUE(m_engine->BigCam());
    // This backup holds patched bytes while the disk still has the original, so a restore that got
    // past the held file would show.
    ASSERT_TRUE(m_engine->CreateBackup(scratch("patched.bak")));
    standin::HeldFile running(system().nativePath(m_engine->ExecutablePath()));
    EXPECT_FALSE(m_engine->RestoreBackup(scratch("patched.bak")));
    EXPECT_EQ(onDisk(), original);
}

TEST_F(VantrelTest, AFolderWithATrailingBackslashStillWorks) {
    install();
    m_engine->YahooMessengerPath += "\\";
    // The folder and the file name are joined as they stand, which gives two backslashes in a row;
    // loading and saving must accept that.
    EXPECT_EQ(m_engine->ExecutablePath(), m_messenger->messengerFolder() + "\\\\YahooMessenger.exe");
    m_engine->LoadYahooMessenger();
    ASSERT_TRUE(m_engine->UpCam());
    EXPECT_TRUE(m_engine->SaveYahooMessenger());
    EXPECT_EQ(onDisk(), m_engine->ExeImage());
}

} // namespace

// Whether an image carries our patches: any advert patch says so, but the Urls one (eight zero bytes)
// proves nothing.
TEST_F(VantrelTest, OnlyOurAdvertPatchesMarkAnImageAsPatched) {
    const std::pair<const char*, bool (PatchEngine::*)()> cases[] = {
        {"nothing", nullptr},
        {"main advert", nullptr},
        {"ChangeBanner", &PatchEngine::ChangeBanner},
        {"ChatAdvert", &PatchEngine::ChatAdvert},
        {"RegCam", &PatchEngine::RegCam},
        {"VidAd", &PatchEngine::VidAd},
        {"Urls", &PatchEngine::Urls},
    };
    install();
    const std::int32_t offset = MainAdvertOffset(*m_options.version);
    // No round saves, so the next load starts from the unpatched file again. MainAdvert takes an
    // offset and does not fit the table's pointer type, so its row holds a null pointer and is
    // picked by name.
    for (const auto& [name, patch] : cases) {
        m_engine->LoadYahooMessenger();
        m_engine->YahooMajor = 10;
        const std::string what = name;
        if (what == "main advert") {
            ASSERT_TRUE(m_engine->MainAdvert(offset));
        } else if (patch) {
            ASSERT_TRUE((m_engine.get()->*patch)()) << name;
        }
        const bool patched = what != "nothing" && what != "Urls";
        EXPECT_EQ(m_engine->CarriesPatches(offset), patched) << name;
        m_engine->Clear();
    }
}
