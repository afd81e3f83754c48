#include "engine/BackupRelation.h"
#include "engine/MessengerLocator.h"
#include "engine/VersionResource.h"

#include "StandIn.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {

using Image = std::vector<std::uint8_t>;

standin::Options release(const char* version, std::size_t size) {
    standin::Options options;
    options.version = version;
    options.exeSize = size;
    // Two "urls" windows: a later run patches the second.
    options.adverts = standin::defaultAdverts();
    // This offset counts from the start, so the size passed in has to reach past it: 5 MiB is
    // 5242880 bytes, beyond 4000001.
    options.adverts.push_back({PatchId::AdvertUrls, 4000001});
    return options;
}

void patch(Image& image, PatchId id, int occurrence = 0) {
    const Patch& p = patchFor(id);
    std::size_t from = 0;
    for (int i = 0;; ++i) {
        const auto at = findFirst(std::span(image).subspan(from), p.pattern, {});
        ASSERT_TRUE(at) << p.name;
        if (i == occurrence) {
            std::copy(p.replacement.begin(), p.replacement.end(), image.begin() + long(from + *at));
            return;
        }
        from += *at + 1;
    }
}

struct Case {
    const char* name;
    std::function<void(Image&)> change;
    BackupRelation expected;
};

TEST(BackupRelationTest, AnImageComesFromTheBackupOnlyThroughOurPatches) {
    const standin::Options options = release("10.0.0.1270", 5 * standin::MiB);
    const Image backup = standin::executableImage(options);
    const std::int32_t mainAdvert = mainAdvertOffsetOf("10.0.0.1270");
    const Case cases[] = {
        {"the same bytes", [](Image&) {}, BackupRelation::Equal},
        {"the main advert switched", [&](Image& image) { image[std::size_t(mainAdvert)] = 0x56; },
         BackupRelation::Derived},
        {"every patch once",
         [](Image& image) {
             for (const Patch& p : patchTable())
                 patch(image, p.id);
         },
         BackupRelation::Derived},
        {"only the urls (zeros) patched", [](Image& image) { patch(image, PatchId::AdvertUrls); },
         BackupRelation::Derived},
        {"the second urls patched", [](Image& image) { patch(image, PatchId::AdvertUrls, 1); },
         BackupRelation::Derived},
        {"a byte beside a window",
         [](Image& image) {
             patch(image, PatchId::WebcamViewer);
             image[image.size() - 40000 - 1] ^= 1;
         },
         BackupRelation::ChangedElsewhere},
        {"one byte elsewhere", [](Image& image) { image[123456] ^= 0x5A; }, BackupRelation::ChangedElsewhere},
        {"the first and last bytes",
         [](Image& image) {
             image.front() ^= 1;
             image.back() ^= 1;
         },
         BackupRelation::ChangedElsewhere},
        {"one byte longer", [](Image& image) { image.push_back(0); }, BackupRelation::OtherRelease},
        {"empty", [](Image& image) { image.clear(); }, BackupRelation::OtherRelease},
    };
    for (const Case& c : cases) {
        Image image = backup;
        c.change(image);
        EXPECT_EQ(relationToBackup(image, backup, mainAdvert), c.expected) << c.name;
    }
    // Without a main advert offset (a release not in the table) its byte is no place of ours.
    Image switched = backup;
    switched[std::size_t(mainAdvert)] = 0x56;
    EXPECT_EQ(relationToBackup(switched, backup, 0), BackupRelation::ChangedElsewhere);
    // The places are the backup's: an installed image holding an address the backup lacks is changed.
    standin::Options fewer = options;
    fewer.adverts = {};
    EXPECT_EQ(relationToBackup(backup, standin::executableImage(fewer), mainAdvert),
              BackupRelation::ChangedElsewhere);
}

TEST(BackupRelationTest, TheVersionResourceNamesTheFileVersion) {
    standin::Options options = release("11.0.0.1751", 6 * standin::MiB);
    EXPECT_EQ(fileVersionOf(standin::executableImage(options)), "11.0.0.1751");
    options.versionResource = "9.0.0.2162";
    EXPECT_EQ(fileVersionOf(standin::executableImage(options)), "9.0.0.2162");
    options.versionResource.reset();
    EXPECT_EQ(fileVersionOf(standin::executableImage(options)), std::nullopt);
    EXPECT_EQ(fileVersionOf(Image{}), std::nullopt);
}

} // namespace
