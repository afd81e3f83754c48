#pragma once

#include "engine/Options.h"
#include "engine/PatchEngine.h"
#include "platform/Platform.h"
#include "workflows/Workflow.h"

#include <functional>
#include <optional>
#include <string>

namespace workflows {

using namespace engine;

// "Apply Options" on the clean page, without its windows.
struct CleanRun {
    std::string folder; // the advert page's folder
    CleanTicks ticked;
};

// What the run writes back, as the installation had it before this program first changed it.
struct CleanPlan {
    std::optional<std::string> imWindow, friendList, contactCard;
    std::optional<std::string> backup; // the backup to restore, where it lies; nothing when there is none
    bool declined = false; // the user answered No to restoring a backup that differs more than ours would
};

// Asks the user a Yes/No question; true for Yes.
using Confirm = std::function<bool(const platform::Sentence& question)>;

// The checks before the status window shows; empty when the run may go on to `planClean`.
platform::Refusal cleanRefusal(platform::Platform& system, const CleanRun& run);
// The checks once it shows: a missing executable, skins whose originals are unknown, a backup of another
// release; a backup changed elsewhere too is restored only when `confirm` says Yes. Empty when the run
// may go on (unless `plan.declined`); `plan` then holds what it writes.
platform::Refusal planClean(platform::Platform& system, const CleanRun& run, CleanPlan& plan,
                            const Confirm& confirm);

// Whether the friend list or the contact card differs from its original: the UI options have something
// to restore.
bool uiChangesToRestore(platform::Platform& system, const std::string& folder);

void applyCleanRun(PatchEngine& engine, platform::Platform& system, const CleanRun& run,
                   const CleanPlan& plan, const AddLine& addLine);

} // namespace workflows
