#include "engine/BackupRelation.h"

#include "engine/PatchTable.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

struct Window {
    std::size_t begin, end;
};

// Every window of the backup that a patch of ours may write, sorted and merged.
std::vector<Window> patchableWindows(std::span<const std::uint8_t> backup, std::int32_t mainAdvertOffset,
                                     const Pump& pump) {
    std::vector<Window> windows;
    if (mainAdvertOffset > 0)
        windows.push_back({std::size_t(mainAdvertOffset), std::size_t(mainAdvertOffset) + 1});
    for (const Patch& patch : Patches()) {
        for (std::size_t from = 0; from < backup.size();) {
            const auto hit = FindFirst(backup.subspan(from), patch.pattern, pump);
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

BackupRelation RelationToBackup(std::span<const std::uint8_t> image, std::span<const std::uint8_t> backup,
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
