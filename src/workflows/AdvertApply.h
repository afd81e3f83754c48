#pragma once

#include "engine/Options.h"
#include "engine/Vantrel.h"
#include "platform/Platform.h"
#include "skins/InstalledSkins.h"
#include "workflows/Workflow.h"

#include <optional>
#include <string>

// "Apply Options" on the advert page, without its windows.
struct AdvertRun {
    std::string folder; // the messenger's folder as typed
    AdvertTicks ticked;
    TColor color = 0xFFFFFF; // the background of a newly written HTML replacement file
};

// Why the run may not start, as the sentence to show; empty when it may. Nothing is changed either way.
// `imWindow` receives the IM window to write when "Remove IM Statusbar Advert" is ticked.
std::string AdvertRunRefusal(platform::Platform& system, const AdvertRun& run,
                             std::optional<std::string>& imWindow);

// Loads the executable, calls `loaded`, then backs up, patches, writes the files that go with the
// patches, saves, switches the settings, and reports each outcome. An error ends the run where it stands.
void ApplyAdverts(TPellum& engine, platform::Platform& system, const AdvertRun& run,
                  const std::optional<std::string>& imWindow, const std::function<void()>& loaded,
                  const AddLine& addLine);
