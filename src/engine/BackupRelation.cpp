#include "engine/BackupRelation.h"

#include "engine/MessengerLocator.h"
#include "engine/PatchEngine.h"
#include "engine/PatchTable.h"
#include "engine/VersionResource.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace engine {

namespace {

// Half-open: `end` is the first byte after the window.
struct Window {
    std::size_t begin, end;
};

// Every window of the backup that a patch of ours may write, sorted and merged.
std::vector<Window> patchableWindows(std::span<const std::uint8_t> backup, std::int32_t mainAdvertOffset,
                                     const Pump& pump) {
    std::vector<Window> windows;
    if (mainAdvertOffset > 0)
        windows.push_back({std::size_t(mainAdvertOffset), std::size_t(mainAdvertOffset) + 1});
    for (const Patch& patch : patchTable()) {
        for (std::size_t from = 0; from < backup.size();) {
            const auto hit = findFirst(backup.subspan(from), patch.pattern, pump);
            if (!hit)
                break;
            windows.push_back({from + *hit, from + *hit + patch.pattern.size()});
            from += *hit + 1;
        }
    }
    std::sort(windows.begin(), windows.end(),
              [](const Window& a, const Window& b) { return a.begin < b.begin; });
    std::vector<Window> merged;
    for (const Window& window : windows) {
        if (!merged.empty() && window.begin <= merged.back().end)
            merged.back().end = std::max(merged.back().end, window.end);
        else
            merged.push_back(window);
    }
    return merged;
}

} // namespace

BackupRelation relationToBackup(std::span<const std::uint8_t> image, std::span<const std::uint8_t> backup,
                                std::int32_t mainAdvertOffset, const Pump& pump) {
    if (image.size() != backup.size())
        return BackupRelation::OtherRelease;
    constexpr std::size_t kBlock = 4096;
    std::vector<Window> windows;
    bool windowsFound = false;
    std::size_t next = 0; // the first window that may still hold a later difference
    bool differs = false;
    for (std::size_t block = 0; block < image.size(); block += kBlock) {
        const std::size_t end = std::min(image.size(), block + kBlock);
        if (std::memcmp(image.data() + block, backup.data() + block, end - block) == 0)
            continue;
        // The windows are searched only once a difference shows, so equal files cost one compare.
        if (!windowsFound) {
            windows = patchableWindows(backup, mainAdvertOffset, pump);
            windowsFound = true;
        }
        for (std::size_t at = block; at < end; ++at) {
            if (image[at] == backup[at])
                continue;
            differs = true;
            while (next < windows.size() && windows[next].end <= at)
                ++next;
            if (next == windows.size() || windows[next].begin > at)
                return BackupRelation::ChangedElsewhere;
        }
    }
    return differs ? BackupRelation::Derived : BackupRelation::Equal;
}

namespace {

// Whether a backup of another size holds our patches: at its own release's main-advert byte, when its
// version resource names a release we know, and in the address windows in any case.
bool otherReleaseCarriesPatches(std::span<const std::uint8_t> backup, const Pump& pump) {
    std::int32_t offset = 0;
    std::uint8_t major = 0;
    if (const auto version = fileVersionOf(backup)) {
        try {
            major = majorVersionOf(*version);
            offset = mainAdvertOffsetOf(*version);
        } catch (const ConversionError&) {
        }
    }
    return imageCarriesPatches(backup, offset, major, pump);
}

} // namespace

BackupState judgeBackup(const std::vector<std::uint8_t>* image, const std::vector<std::uint8_t>* backup,
                        std::int32_t mainAdvertOffset, std::uint8_t major, const Pump& pump) {
    if (!backup)
        return BackupState::Absent;
    if (!image)
        return BackupState::ExecutableMissing;
    if (image->size() != backup->size())
        return otherReleaseCarriesPatches(*backup, pump) ? BackupState::CarriesPatches
                                                         : BackupState::OtherRelease;
    if (imageCarriesPatches(*backup, mainAdvertOffset, major, pump))
        return BackupState::CarriesPatches;
    switch (relationToBackup(*image, *backup, mainAdvertOffset, pump)) {
    case BackupRelation::Equal:
    case BackupRelation::Derived:
        return BackupState::Original;
    case BackupRelation::ChangedElsewhere:
        return BackupState::ChangedElsewhere;
    case BackupRelation::OtherRelease:
        break;
    }
    return BackupState::OtherRelease;
}

std::vector<PatchPlace> isPatchedEverywhere(std::span<const std::uint8_t> image,
                                            std::int32_t mainAdvertOffset, std::uint8_t major) {
    // Every byte value in storage of its own, for the one-byte place of the main advert.
    static const std::array<std::uint8_t, 256> byteValues = [] {
        std::array<std::uint8_t, 256> values{};
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = std::uint8_t(i);
        return values;
    }();
    std::vector<PatchPlace> places;
    if (mainAdvertOffset > 0 && std::size_t(mainAdvertOffset) < image.size()) {
        const auto [stock, switched] = mainAdvertBytes(major);
        if (image[std::size_t(mainAdvertOffset)] == stock)
            places.push_back({std::size_t(mainAdvertOffset), std::span(&byteValues[switched], 1)});
    }
    // The patterns fall into a few groups that begin alike ("http://" in UTF-16): one scan a group.
    std::vector<bool> grouped(patchTable().size());
    for (std::size_t first = 0; first < patchTable().size(); ++first) {
        if (grouped[first])
            continue;
        const std::span<const std::uint8_t> start =
            std::span(patchTable()[first].pattern)
                .first(std::min<std::size_t>(8, patchTable()[first].pattern.size()));
        std::vector<const Patch*> group;
        for (std::size_t i = first; i < patchTable().size(); ++i)
            if (std::equal(start.begin(), start.end(), patchTable()[i].pattern.begin())) {
                grouped[i] = true;
                group.push_back(&patchTable()[i]);
            }
        for (std::size_t from = 0; from < image.size();) {
            const auto hit = findFirst(image.subspan(from), start, {});
            if (!hit)
                break;
            const std::size_t at = from + *hit;
            std::size_t next = at + 1;
            for (const Patch* patch : group)
                if (at + patch->pattern.size() <= image.size() &&
                    std::memcmp(image.data() + at, patch->pattern.data(), patch->pattern.size()) == 0) {
                    places.push_back({at, patch->replacement});
                    next = at + patch->pattern.size();
                    break;
                }
            from = next;
        }
    }
    std::sort(places.begin(), places.end(),
              [](const PatchPlace& a, const PatchPlace& b) { return a.at < b.at; });
    return places;
}

} // namespace engine
