#include "workflows/UiApply.h"

#include "skins/FriendListEditor.h"
#include "skins/InstalledSkins.h"

#include <array>

namespace workflows {

using namespace engine;
using namespace skins;

platform::Refusal uiRunRefusal(platform::Platform& system, const UiRun& run, std::string& friendList) {
    if (platform::Refusal refusal = changeRefusal(system, run.folder, run.ticked.any(), false);
        !refusal.empty())
        return refusal;
    // The template is the installation's own friend list, marked; one not recognised stays untouched.
    const InstalledSkins skins(system, run.folder);
    InstalledSkins::Text skin = skins.friendListTemplate();
    if (!skin.text)
        return skin.refusal;
    // Every file the run writes is known and writable before the first is written.
    const platform::Refusal refusal = run.ticked[UiOption::ContactCard]
                                          ? skins.writeRefusal({Skin::FriendList, Skin::ContactCard})
                                          : skins.writeRefusal({Skin::FriendList});
    if (!refusal.empty())
        return refusal;
    friendList = std::move(*skin.text);
    return {};
}

void applyUiRun(platform::Platform& system, const UiRun& run, std::string friendList,
                std::string_view emptyCard, const AddLine& addLine) {
    const InstalledSkins skins(system, run.folder);
    std::array<bool, UiOption::Count> ticked{};
    for (int option = 0; option < UiOption::Count; ++option)
        ticked[option] = run.ticked[option];
    // The skin is edited as bytes: every byte outside the edits goes back out unchanged.
    applyUiOptionsTo(
        friendList, ticked, [&] { skins.write(Skin::ContactCard, emptyCard); }, addLine);
    skins.write(Skin::FriendList, friendList);
}

} // namespace workflows
