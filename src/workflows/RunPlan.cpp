/*
 * Turns a finished staged run into a RunPlan and renders that plan as text or JSON. planOf walks
 * the staged files and settings, and for the executable it also compares the bytes before and
 * after, cuts the differences into ranges and names each by looking it up in the patch table. Both
 * renderers read only the plan, so neither touches the system and both tell the same run. Lists
 * keep the order in which the run staged things.
 */
#include "workflows/RunPlan.h"

#include "engine/PatchTable.h"
#include "platform/Text.h"
#include "workflows/ChangeRun.h"
#include "workflows/StatusReport.h"

#include <algorithm>
#include <cstdio>

namespace workflows {

using namespace engine;

namespace {

// The separator goes before each byte but the first, so 0x0f, 0xa0 gives "0f a0". The buffer holds
// just that: a space, two digits and the terminator.
std::string hex(std::span<const std::uint8_t> bytes) {
    std::string text;
    char digits[4];
    for (std::uint8_t byte : bytes) {
        std::snprintf(digits, sizeof digits, "%s%02x", text.empty() ? "" : " ", byte);
        text += digits;
    }
    return text;
}

// Each patch as the status lines name it.
std::string_view featureName(PatchId id) {
    // There is no default label, so a compiler can warn when a new PatchId has no name here. Such
    // an id falls through to the empty name below.
    switch (id) {
    case PatchId::ChangeRoomBanner:
        return "Change Room Banner";
    case PatchId::ChatRoomAdvert:
        return "Chat Room Advert";
    case PatchId::WebcamViewer:
        return "Webcam Viewer Ad";
    case PatchId::WebcamViewerMedium:
        return "Webcam Viewer Ad Medium";
    case PatchId::WebcamViewerBig:
        return "Webcam Viewer Ad Big";
    case PatchId::WebcamUpload:
        return "Webcam Upload Ad";
    case PatchId::VideoCall:
        return "Video Call Advert";
    case PatchId::AdvertUrls:
        return "Urls";
    }
    return {};
}

// The patch whose pattern became its replacement over this changed range, by the bytes themselves.
std::string patchName(std::span<const std::uint8_t> before, std::span<const std::uint8_t> after,
                      std::size_t begin, std::size_t end) {
    // Bytes that pattern and replacement share do not differ, so a range may be shorter than its
    // pattern and begin inside it. Each start from which the pattern still covers the whole range
    // is therefore tried. For a range 100 to 103 (end excluded) and an 8-byte pattern, these are
    // 95 to 100.
    for (const Patch& patch : patchTable()) {
        const std::size_t length = patch.pattern.size();
        if (end - begin > length || after.size() < length)
            continue;
        // Clamped at 0, as the unsigned subtraction would wrap for a range near the start of the
        // file.
        const std::size_t first = end >= length ? end - length : 0;
        for (std::size_t at = first; at <= begin && at + length <= after.size(); ++at)
            if (std::equal(patch.pattern.begin(), patch.pattern.end(), before.begin() + long(at)) &&
                std::equal(patch.replacement.begin(), patch.replacement.end(), after.begin() + long(at)))
                return std::string(featureName(patch.id));
    }
    // The fallback when no table entry fits: a single changed byte gets this name, a longer range
    // gets none.
    return end - begin == 1 ? "Main Messenger Advert" : "";
}

// The runs of changed bytes; runs a few bytes apart are one, as one patch writes them.
std::vector<PlannedPatch> changedRanges(std::span<const std::uint8_t> before,
                                        std::span<const std::uint8_t> after) {
    std::vector<PlannedPatch> patches;
    // Offsets correspond only between files of equal length. The equal size is also what lets
    // std::mismatch and patchName bound their reads by one of the two spans.
    if (before.size() != after.size())
        return patches;
    constexpr std::size_t kJoin = 8;
    for (std::size_t at = 0; at < before.size();) {
        // Skips the equal stretch; reaching the end means nothing further differs.
        const auto differ = std::mismatch(before.begin() + long(at), before.end(), after.begin() + long(at));
        if (differ.first == before.end())
            break;
        const std::size_t begin = std::size_t(differ.first - before.begin());
        std::size_t end = begin + 1, same = 0;
        // The end moves only on a differing byte, so trailing equal bytes stay out of the range,
        // and eight equal bytes in a row close it. Differences at 10 and 18 have seven between
        // them and give one range, 10 to 19; at 10 and 19 there are eight, which gives two ranges.
        for (std::size_t i = end; i < before.size() && same < kJoin; ++i) {
            if (before[i] != after[i]) {
                end = i + 1;
                same = 0;
            } else {
                ++same;
            }
        }
        patches.push_back(
            {patchName(before, after, begin, end), begin,
             std::vector<std::uint8_t>(before.begin() + long(begin), before.begin() + long(end)),
             std::vector<std::uint8_t>(after.begin() + long(begin), after.begin() + long(end))});
        // Always past begin, so the loop advances. The equal bytes already looked at are skipped
        // again by std::mismatch.
        at = end;
    }
    return patches;
}

std::string settingText(const std::optional<std::int32_t>& value) {
    return value ? std::to_string(*value) : std::string("absent");
}

// Null keeps an absent value distinct from a stored 0.
std::string settingJson(const std::optional<std::int32_t>& value) {
    return value ? std::to_string(*value) : std::string("null");
}

} // namespace

// Call it once the run has staged everything: the plan is a copy and does not follow later
// changes.
RunPlan planOf(StagedSystem& staged, const std::vector<std::string>& lines) {
    RunPlan plan;
    for (const StagedSystem::File& file : staged.files()) {
        // A file the run both made and removed again leaves no trace to show.
        if (!file.bytes && !file.before)
            continue;
        // Removal is assumed, with size 0, until there are new bytes.
        PlannedFile planned{file.path, "remove", 0};
        if (file.bytes) {
            planned.size = file.bytes->size();
            // Compares the contents, not the pointers, so a file rewritten with the same bytes
            // counts as "keep".
            planned.action = !file.before ? "write" : *file.before == *file.bytes ? "keep" : "replace";
        }
        plan.files.push_back(planned);
        if (file.bytes && file.before && platform::foldCase(file.path).ends_with("\\yahoomessenger.exe"))
            for (PlannedPatch& patch : changedRanges(*file.before, *file.bytes))
                plan.patches.push_back(std::move(patch));
    }
    // The root can be fixed here because StagedSystem stages settings of the current user only.
    for (const StagedSystem::Setting& setting : staged.settings())
        plan.registry.push_back({"HKEY_CURRENT_USER\\" + setting.change.key + "\\" + setting.change.value,
                                 setting.before, setting.change.integer});
    constexpr std::string_view kBackup = "Yahoo Messenger Backup: ";
    // If several lines carry the prefix, the last one wins.
    for (const std::string& line : lines)
        if (line.starts_with(kBackup))
            plan.backup = line.substr(kBackup.size());
    // Asked of the system beneath the staged view, so nothing this run staged counts as left over
    // from an earlier one.
    plan.journal = pendingJournalOf(staged.inner());
    plan.lines = lines;
    return plan;
}

std::string runPlanText(const RunPlan& plan) {
    std::string text = "A dry run: nothing was changed.\n";
    if (!plan.journal.empty()) {
        text += "An interrupted run is finished first:\n";
        for (const std::string& name : plan.journal)
            text += "  " + name + "\n";
    }
    text += plan.files.empty() ? "Files: none\n" : "Files:\n";
    for (const PlannedFile& file : plan.files)
        text += "  " + file.action + " " + file.path +
                (file.action == "remove" ? std::string() : " (" + std::to_string(file.size) + " bytes)") +
                "\n";
    // Indented deeper than the files, as these are details of the executable listed above.
    for (const PlannedPatch& patch : plan.patches) {
        char offset[24];
        // Room for "0x", the sixteen digits of a 64-bit offset and the terminator.
        std::snprintf(offset, sizeof offset, "0x%zx", patch.offset);
        text += "    " + (patch.name.empty() ? std::string("bytes") : patch.name) + " at " + offset + ": " +
                hex(patch.before) + " -> " + hex(patch.after) + "\n";
    }
    text += plan.registry.empty() ? "Registry: none\n" : "Registry:\n";
    for (const PlannedSetting& setting : plan.registry)
        text += "  " + setting.name + ": " + settingText(setting.before) + " -> " +
                settingText(setting.after) + "\n";
    if (!plan.backup.empty())
        text += "Backup: " + plan.backup + "\n";
    text += "Status lines:\n";
    for (const std::string& line : plan.lines)
        text += "  " + line + "\n";
    return text;
}

// Each key is present even when its list is empty, and all free text passes through jsonString. A
// patch without a name stays "" here, where the text says "bytes".
std::string runPlanJson(const RunPlan& plan) {
    std::string json = "{\"files\":[";
    for (std::size_t i = 0; i < plan.files.size(); ++i) {
        const PlannedFile& file = plan.files[i];
        json += std::string(i ? "," : "") + "{\"path\":" + jsonString(file.path) +
                ",\"action\":" + jsonString(file.action) + ",\"size\":" + std::to_string(file.size) + "}";
    }
    json += "],\"patches\":[";
    for (std::size_t i = 0; i < plan.patches.size(); ++i) {
        const PlannedPatch& patch = plan.patches[i];
        json += std::string(i ? "," : "") + "{\"name\":" + jsonString(patch.name) +
                ",\"offset\":" + std::to_string(patch.offset) +
                ",\"before\":" + jsonString(hex(patch.before)) +
                ",\"after\":" + jsonString(hex(patch.after)) + "}";
    }
    json += "],\"registry\":[";
    for (std::size_t i = 0; i < plan.registry.size(); ++i) {
        const PlannedSetting& setting = plan.registry[i];
        json += std::string(i ? "," : "") + "{\"name\":" + jsonString(setting.name) +
                ",\"before\":" + settingJson(setting.before) + ",\"after\":" + settingJson(setting.after) +
                "}";
    }
    json += "],\"backup\":" + (plan.backup.empty() ? std::string("null") : jsonString(plan.backup));
    json += ",\"journal\":[";
    for (std::size_t i = 0; i < plan.journal.size(); ++i)
        json += std::string(i ? "," : "") + jsonString(plan.journal[i]);
    json += "],\"lines\":[";
    for (std::size_t i = 0; i < plan.lines.size(); ++i)
        json += std::string(i ? "," : "") + jsonString(plan.lines[i]);
    return json + "]}";
}

} // namespace workflows
