#pragma once

#include "engine/Options.h"
#include "engine/Vantrel.h"
#include "platform/Platform.h"
#include "workflows/Workflow.h"

#include <optional>
#include <string>

// "Apply Options" on the clean page, without its windows.
struct CleanRun {
    std::string folder; // the advert page's folder
    CleanTicks ticked;
};

// What the run writes back, as the installation had it before this program first changed it.
struct CleanPlan {
    std::optional<std::string> imWindow, friendList, contactCard;
};

// The checks before the status window shows; empty when the run may go on to `PlanClean`.
std::string CleanRefusal(platform::Platform& system, const CleanRun& run);
// The checks once it shows: a missing executable, skins whose originals are unknown. Empty when the
// run may go on; `plan` then holds what it writes.
std::string PlanClean(platform::Platform& system, const CleanRun& run, CleanPlan& plan);

void ApplyClean(TPellum& engine, platform::Platform& system, const CleanRun& run, const CleanPlan& plan,
                const AddLine& addLine);
