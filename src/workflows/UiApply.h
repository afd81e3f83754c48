#pragma once

#include "engine/Options.h"
#include "platform/Platform.h"
#include "workflows/Workflow.h"

#include <string>
#include <string_view>

namespace workflows {

using namespace engine;

// "Apply Options" on the UI page, without its windows: the installation's friend list, marked, with the
// ticked regions removed, and the empty contact card when that is ticked.
struct UiRun {
    std::string folder;
    UiTicks ticked;
};

// Why the run may not start, or empty; `friendList` receives the marked friend list to edit.
platform::Refusal uiRunRefusal(platform::Platform& system, const UiRun& run, std::string& friendList);

// Edits and writes; the status line of each ticked option follows its edits. `emptyCard` is the contact
// card without any section.
void applyUiRun(platform::Platform& system, const UiRun& run, std::string friendList,
                std::string_view emptyCard, const AddLine& addLine);

} // namespace workflows
