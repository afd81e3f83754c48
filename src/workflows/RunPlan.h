#pragma once

#include "workflows/StagedSystem.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace workflows {

// What a run would do, decided and not done: what a dry run shows.
struct PlannedFile {
    std::string path;
    std::string action; // "write" (a new file), "replace", "remove" or "keep" (written as it is)
    std::size_t size = 0;
};
struct PlannedPatch {
    std::string name; // the patch's, or "" where the bytes match none
    std::size_t offset = 0;
    std::vector<std::uint8_t> before, after;
};
struct PlannedSetting {
    std::string name;                          // "HKEY_CURRENT_USER\<key>\<value>"
    std::optional<std::int32_t> before, after; // nothing: absent
};
struct RunPlan {
    std::vector<PlannedFile> files;
    std::vector<PlannedPatch> patches; // of the executable, in offset order
    std::vector<PlannedSetting> registry;
    std::string backup; // the backup's fate, as its status line says it; empty when the run has none
    std::vector<std::string> journal; // what an interrupted run left to finish first
    std::vector<std::string> lines;
};

RunPlan planOf(StagedSystem& staged, const std::vector<std::string>& lines);
std::string runPlanText(const RunPlan& plan);
// One JSON object: "files", "patches", "registry", "backup", "journal" and "lines".
std::string runPlanJson(const RunPlan& plan);

} // namespace workflows
