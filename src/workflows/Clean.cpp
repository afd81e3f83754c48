#include "workflows/Clean.h"

#include "engine/MessengerLocator.h"
#include "engine/PatchTable.h"
#include "skins/InstalledSkins.h"

std::string CleanRefusal(platform::Platform& system, const CleanRun& run) {
    // Unlike the other pages, the selection is checked before the running messenger.
    if (!run.ticked.any())
        return std::string(refusal::NothingTicked);
    if (IsMessengerRunning(system))
        return std::string(refusal::Running);
    return {};
}

std::string PlanClean(platform::Platform& system, const CleanRun& run, CleanPlan& plan) {
    const InstalledSkins skins(system, run.folder);
    if (run.ticked[CleanOption::MessengerBackup] && !system.fileExists(MessengerExecutable(run.folder)))
        return std::string(refusal::NotLocatedForClean);
    // A friend list or contact card whose original is unknown stops the run before anything changes;
    // an IM window without one was never written by this program and is left as it is.
    if (run.ticked[CleanOption::UiChanges]) {
        for (Skin skin : {Skin::FriendList, Skin::ContactCard}) {
            InstalledSkins::Text original = skins.original(skin);
            if (!original.text)
                return original.refusal;
            (skin == Skin::FriendList ? plan.friendList : plan.contactCard) = std::move(original.text);
        }
    }
    if (run.ticked[CleanOption::MessengerBackup])
        plan.imWindow = skins.original(Skin::IMWindow).text;
    return {};
}

void ApplyClean(TPellum& engine, platform::Platform& system, const CleanRun& run, const CleanPlan& plan,
                const AddLine& addLine) {
    const InstalledSkins skins(system, run.folder);
    if (run.ticked[CleanOption::MessengerBackup]) {
        engine.YahooMessengerPath = run.folder;
        if (engine.RestoreBackup(BackupFileName)) {
            addLine("Yahoo Messenger Backup: Successfully Restored");
            system.deleteFile(BackupFileName);
            if (plan.imWindow)
                skins.write(Skin::IMWindow, *plan.imWindow);
        } else {
            addLine("Yahoo Messenger Backup: Unable to Restore");
        }
    }
    if (run.ticked[CleanOption::HtmlReplacementFile])
        addLine(system.deleteFile(HtmlReplacementPath) ? "HTML Replacement File: Successfully Removed"
                                                       : "HTML Replacement File: Unable to Remove");
    if (run.ticked[CleanOption::UiChanges]) {
        skins.write(Skin::FriendList, *plan.friendList);
        skins.write(Skin::ContactCard, *plan.contactCard);
        addLine("Yahoo UI Options: Successfully Restored");
    }
}
