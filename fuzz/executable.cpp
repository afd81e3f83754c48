// The messenger's executable as the engine reads it: its version resource, the search for each patch's
// window, the patching, the relation of an image to a backup, and the status report built from them.
// Input: the major version (1 byte), the main advert's offset (2 bytes, 0 for none), where to cut the
// image into a pair (1 byte, 0 for two halves of one size), then the image.
#include "FuzzSupport.h"
#include "engine/BackupRelation.h"
#include "engine/ByteSearch.h"
#include "engine/PatchEngine.h"
#include "engine/PatchTable.h"
#include "engine/VersionResource.h"
#include "workflows/InstallationStatus.h"
#include "workflows/StatusReport.h"

#include <algorithm>

using namespace engine;
using namespace workflows;

namespace {

using Bytes = std::vector<std::uint8_t>;

std::optional<std::size_t> plainSearch(std::span<const std::uint8_t> image,
                                       std::span<const std::uint8_t> pattern) {
    const auto hit = std::search(image.begin(), image.end(), pattern.begin(), pattern.end());
    return hit == image.end() ? std::nullopt : std::optional(std::size_t(hit - image.begin()));
}

// "a.b.c.d", each field a 16-bit number in decimal.
bool isFileVersion(const std::string& version) {
    int fields = 0;
    for (std::size_t from = 0; from <= version.size(); ++fields) {
        const std::size_t dot = std::min(version.find('.', from), version.size());
        const std::string field = version.substr(from, dot - from);
        if (field.empty() || field.size() > 5 || !std::all_of(field.begin(), field.end(), ::isdigit) ||
            std::stoul(field) > 0xFFFF || (field.size() > 1 && field[0] == '0'))
            return false;
        from = dot + 1;
    }
    return fields == 4;
}

// Every place each patch's pattern is, overlapping ones included.
std::vector<std::pair<std::size_t, std::size_t>> occurrences(std::span<const std::uint8_t> image) {
    std::vector<std::pair<std::size_t, std::size_t>> found;
    for (std::size_t i = 0; i < patchTable().size(); ++i)
        for (std::size_t from = 0;
             const auto at = findFirst(image.subspan(from), patchTable()[i].pattern, {}); from += *at + 1)
            found.emplace_back(i, from + *at);
    return found;
}

struct Run {
    Bytes image;
    bool visible = false; // a patch that imageCarriesPatches looks for was made
    // No patch wrote into another's pattern or replacement. So it is in a real executable, where every
    // address ends in a NUL; in made-up ones "...Chat Adurl" followed by "s" holds "urls", say.
    bool clean = true;
};

// What a run of the advert page does: each patch at the first place its pattern is, the main advert's
// byte when it holds its stock value.
Run patchRun(const Bytes& image, std::int32_t mainOffset, std::uint8_t major) {
    Run run{image};
    if (mainOffset > 0 && std::size_t(mainOffset) < image.size() &&
        image[std::size_t(mainOffset)] == mainAdvertBytes(major).first) {
        run.image[std::size_t(mainOffset)] = mainAdvertBytes(major).second;
        run.visible = true;
    }
    auto expected = occurrences(image);
    std::vector<std::pair<const Patch*, std::size_t>> made;
    for (std::size_t i = 0; i < patchTable().size(); ++i) {
        const Patch& patch = patchTable()[i];
        if (const auto at = findFirst(run.image, patch.pattern, {})) {
            std::copy(patch.replacement.begin(), patch.replacement.end(), run.image.begin() + long(*at));
            run.visible = run.visible || patch.id != PatchId::AdvertUrls;
            made.emplace_back(&patch, *at);
            std::erase(expected, std::pair(i, *at));
        }
    }
    for (const auto& [patch, at] : made)
        run.clean = run.clean && std::equal(patch->replacement.begin(), patch->replacement.end(),
                                            run.image.begin() + long(at));
    run.clean = run.clean && occurrences(run.image) == expected;
    return run;
}

Bytes patchedEverywhere(Bytes image, std::int32_t mainOffset, std::uint8_t major) {
    std::size_t previous = 0;
    for (const PatchPlace& place : isPatchedEverywhere(image, mainOffset, major)) {
        FUZZ_CHECK(place.at >= previous && place.at + place.bytes.size() <= image.size());
        std::copy(place.bytes.begin(), place.bytes.end(), image.begin() + long(place.at));
        previous = place.at;
    }
    return image;
}

void checkSearch(std::span<const std::uint8_t> image) {
    std::vector<std::span<const std::uint8_t>> patterns;
    for (const Patch& patch : patchTable()) {
        patterns.emplace_back(patch.pattern);
        patterns.emplace_back(patch.replacement);
    }
    const auto each = findEachFirst(image, patterns);
    // A clock that jumps on every reading, so the pump runs between chunks.
    auto now = std::chrono::steady_clock::time_point();
    const ScanClock clock = [&now] { return now += kPumpInterval; };
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        const auto first = findFirst(
            image, patterns[i], [] {}, clock);
        FUZZ_CHECK(first == plainSearch(image, patterns[i]));
        FUZZ_CHECK(each[i] == first);
    }
}

void checkPatching(const Bytes& image, std::int32_t mainOffset, std::uint8_t major) {
    FUZZ_CHECK(relationToBackup(image, image, mainOffset) == BackupRelation::Equal);
    const Run once = patchRun(image, mainOffset, major);
    FUZZ_CHECK(relationToBackup(once.image, image, mainOffset) ==
               (once.image == image ? BackupRelation::Equal : BackupRelation::Derived));
    FUZZ_CHECK(judgeBackup(once.image, image, mainOffset, major) ==
               (imageCarriesPatches(image, mainOffset, major) ? BackupState::CarriesPatches
                                                              : BackupState::Original));
    if (!once.clean)
        return;
    FUZZ_CHECK(!once.visible || imageCarriesPatches(once.image, mainOffset, major));
    const Bytes release = patchedEverywhere(image, mainOffset, major);
    FUZZ_CHECK(patchedEverywhere(once.image, mainOffset, major) == release);
    // A later run patches the next occurrence of each pattern: still the backup patched, the same release.
    const Run twice = patchRun(once.image, mainOffset, major);
    if (!twice.clean)
        return;
    FUZZ_CHECK(comesFromBackup(relationToBackup(twice.image, image, mainOffset)));
    FUZZ_CHECK(patchedEverywhere(twice.image, mainOffset, major) == release);
}

void checkPair(const Bytes& installed, const Bytes& backup, std::int32_t mainOffset, std::uint8_t major) {
    const BackupRelation relation = relationToBackup(installed, backup, mainOffset);
    FUZZ_CHECK((relation == BackupRelation::OtherRelease) == (installed.size() != backup.size()));
    FUZZ_CHECK((relation == BackupRelation::Equal) == (installed == backup));
    const BackupState state = judgeBackup(installed, backup, mainOffset, major);
    FUZZ_CHECK(state != BackupState::Absent && state != BackupState::ExecutableMissing);
    FUZZ_CHECK(state != BackupState::Original || comesFromBackup(relation));
    FUZZ_CHECK(judgeBackup(std::nullopt, backup, mainOffset, major) == BackupState::ExecutableMissing);
    FUZZ_CHECK(judgeBackup(installed, std::nullopt, mainOffset, major) == BackupState::Absent);
}

// A status as the status window and `status --json` show it, its words taken from the image's bytes
// where the real one takes them from outside (folder, registry, files).
void checkStatus(const Bytes& image, const Bytes& backup, std::int32_t mainOffset, std::uint8_t major) {
    const auto words = [&image](std::size_t from, std::size_t length) {
        from = std::min(from, image.size());
        return std::string(image.begin() + long(from),
                           image.begin() + long(std::min(image.size(), from + length)));
    };
    InstallationStatus status;
    status.program = std::string(programVersion());
    status.folder = words(0, 80);
    status.winePrefix = words(80, 40);
    status.version = words(120, 16);
    status.executable = !image.empty();
    status.supported = mainOffset > 0;
    status.fileVersion = fileVersionOf(image);
    status.mismatch = status.fileVersion && major & 1; // as the real one: only with a file version
    status.running = major & 2;
    for (std::size_t i = 0; i < patchTable().size(); ++i)
        status.adverts[i + 1] = findFirst(image, patchTable()[i].pattern, {})       ? AdvertState::Present
                                : findFirst(image, patchTable()[i].replacement, {}) ? AdvertState::Removed
                                                                                    : AdvertState::NotFound;
    status.backup = judgeBackup(image, backup, mainOffset, major);
    status.backupPath = words(136, 60);
    status.earlierBackups = {words(196, 30), words(226, 30)};
    if (major & 4)
        status.htmlColor = words(256, 7);
    for (std::size_t i = 0; i < status.skins.size(); ++i)
        status.skins[i] = {SkinState((major >> (2 * i)) % 4), bool(mainOffset >> i & 1)};
    for (std::size_t i = 0; i < kUiOptionKeys.size(); ++i)
        if (mainOffset >> i & 1)
            status.uiOptions.push_back(kUiOptionKeys[i]);
    FUZZ_CHECK(fuzz::JsonCheck::valid(statusJson(status)));
    FUZZ_CHECK(!statusText(status).empty());
    FUZZ_CHECK(fuzz::JsonCheck::valid(jsonString(status.folder)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Reader input(data, size);
    const std::uint8_t major = input.byte();
    const std::int32_t mainOffset = input.word();
    const std::uint8_t cut = input.byte();
    const std::string_view rest = input.rest();
    const Bytes image(rest.begin(), rest.end());

    if (const auto version = fileVersionOf(image))
        FUZZ_CHECK(isFileVersion(*version));
    checkSearch(image);
    checkPatching(image, mainOffset, major);

    const std::size_t first = cut ? image.size() * cut / 256 : image.size() / 2;
    const Bytes installed(image.begin(), image.begin() + long(first));
    const Bytes backup(image.begin() + long(first),
                       image.begin() + long(cut ? image.size() : std::min(image.size(), 2 * first)));
    checkPair(installed, backup, mainOffset, major);
    checkStatus(installed, backup, mainOffset, major);
    return 0;
}
