#pragma once

#include "engine/Options.h"
#include "engine/PatchEngine.h"
#include "platform/Platform.h"
#include "skins/InstalledSkins.h"
#include "workflows/Workflow.h"

#include <optional>
#include <string>

namespace workflows {

using namespace engine;
using namespace skins;

// "Apply Options" on the advert page, without its windows.
struct AdvertRun {
    std::string folder; // the messenger's folder as typed
    AdvertTicks ticked;
    ColorRef color = 0xFFFFFF; // the background of a newly written HTML replacement file
};

// What a run will write besides the executable, decided before anything changes.
struct AdvertPlan {
    std::optional<std::string> imWindow; // when "Remove IM Statusbar Advert" is ticked
    bool writeBackup = false;
    const platform::SentenceForm* backupLine = nullptr; // the backup's status line when it is not written
};

// Why the run may not start, as the sentence to show; empty when it may, with `plan` filled. Every file
// the run will write is found writable here. Nothing is changed either way.
platform::Refusal advertRunRefusal(platform::Platform& system, const AdvertRun& run, AdvertPlan& plan);

// Loads the executable, calls `loaded`, then backs up, patches, writes the files that go with the
// patches, saves, switches the settings, and reports each outcome. An error ends the run where it stands.
void applyAdvertRun(PatchEngine& engine, platform::Platform& system, const AdvertRun& run,
                    const AdvertPlan& plan, const std::function<void()>& loaded, const AddLine& addLine);

} // namespace workflows
