#include "workflows/Clean.h"

#include "engine/BackupRelation.h"
#include "engine/InstallationStore.h"
#include "engine/MessengerLocator.h"
#include "engine/PatchTable.h"
#include "engine/StatusLines.h"
#include "engine/VersionResource.h"
#include "skins/InstalledSkins.h"

namespace workflows {

using namespace engine;
using namespace skins;

platform::Refusal cleanRefusal(platform::Platform& system, const CleanRun& run) {
    // Unlike the other pages, the selection is checked before the running messenger.
    if (!run.ticked.any())
        return refusal::kNothingTicked;
    if (messengerRuns(system))
        return refusal::kRunning;
    return {};
}

namespace {

std::string groupedDigits(std::size_t number) {
    std::string digits = std::to_string(number);
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

std::string describe(const std::vector<std::uint8_t>& image) {
    std::string text = groupedDigits(image.size()) + " bytes";
    if (const auto version = fileVersionOf(image))
        text += ", version " + *version;
    return text;
}

// Whether the backup may go over the installed executable: the refusal to show, or empty.
platform::Refusal backupRefusal(platform::Platform& system, const std::string& folder, CleanPlan& plan,
                                const Confirm& confirm) {
    const InstalledBackup installed = readInstalledBackup(system, folder);
    if (!installed.executable || !installed.backup)
        return {}; // the restore itself reports that it cannot be done
    if (installed.executable->size() != installed.backup->size())
        return {refusal::kBackupOfOtherRelease,
                {installed.backupPath, describe(*installed.backup), describe(*installed.executable)}};
    switch (installed.state) {
    case BackupState::CarriesPatches:
        plan.declined = !confirm(platform::Sentence(refusal::kBackupCarriesPatches, {installed.backupPath}));
        return {};
    case BackupState::ChangedElsewhere:
        plan.declined =
            !confirm(platform::Sentence(refusal::kBackupChangedElsewhere, {installed.backupPath}));
        return {};
    default:
        return {};
    }
}

} // namespace

bool uiChangesToRestore(platform::Platform& system, const std::string& folder) {
    const InstalledSkins skins(system, folder);
    for (Skin skin : {Skin::FriendList, Skin::ContactCard}) {
        const InstalledSkins::Text original = skins.original(skin);
        const auto installed = platform::readFileIfThere(system, skins.installedPath(skin));
        if (!original.text || !installed ||
            std::string(installed->begin(), installed->end()) != *original.text)
            return true; // one whose original is unknown is the run's to refuse
    }
    return false;
}

platform::Refusal planClean(platform::Platform& system, const CleanRun& run, CleanPlan& plan,
                            const Confirm& confirm) {
    if (platform::Refusal refusal = foreignFolderRefusal(system, run.folder); !refusal.empty())
        return refusal;
    const InstalledSkins skins(system, run.folder);
    if (run.ticked[CleanOption::MessengerBackup] && !system.fileExists(messengerExecutable(run.folder)))
        return refusal::kNotLocatedForClean;
    // A friend list or contact card whose original is unknown stops the run before anything changes;
    // an IM window without one was never written by this program and is left as it is.
    if (run.ticked[CleanOption::UiChanges]) {
        if (platform::Refusal refusal = skins.writeRefusal({Skin::FriendList, Skin::ContactCard});
            !refusal.empty())
            return refusal;
        plan.friendList = skins.original(Skin::FriendList).text;
        plan.contactCard = skins.original(Skin::ContactCard).text;
    }
    if (run.ticked[CleanOption::MessengerBackup]) {
        // Left as it is when it has no original, but a kept one changed since stops the run.
        if (platform::Refusal refusal = skins.keptChangedRefusal({Skin::IMWindow}); !refusal.empty())
            return refusal;
        plan.imWindow = skins.original(Skin::IMWindow).text;
        plan.backup = backupOfInstallation(system, run.folder);
        if (plan.backup)
            if (platform::Refusal refusal = backupRefusal(system, run.folder, plan, confirm);
                !refusal.empty())
                return refusal;
    }
    // Every file the run replaces or removes, before the first is changed.
    try {
        if (run.ticked[CleanOption::MessengerBackup] && plan.backup) {
            system.checkWritable(messengerExecutable(run.folder));
            if (plan.imWindow)
                system.checkWritable(skins.installedPath(Skin::IMWindow));
        }
        if (run.ticked[CleanOption::HtmlReplacementFile] && system.fileExists(kHtmlReplacementPath))
            system.checkWritable(kHtmlReplacementPath);
    } catch (const platform::FileCreateError& error) {
        return nothingChangedRefusal(error.what());
    }
    return {};
}

void applyCleanRun(PatchEngine& engine, platform::Platform& system, const CleanRun& run,
                   const CleanPlan& plan, const AddLine& addLine) {
    const InstalledSkins skins(system, run.folder);
    if (run.ticked[CleanOption::MessengerBackup]) {
        engine.setMessengerFolder(run.folder);
        const std::string backup = plan.backup.value_or(backupPathOf(system, run.folder));
        if (engine.restoreBackup(backup)) {
            // The backup goes last: a run stopped before then restores it again and finishes the rest.
            if (plan.imWindow)
                skins.write(Skin::IMWindow, *plan.imWindow);
            // One an earlier version left outside the store may be another installation's original too.
            if (backup == backupPathOf(system, run.folder))
                system.deleteFile(backup);
            addLine(status_line::kBackupRestored);
        } else {
            addLine(status_line::kBackupNotRestored);
        }
    }
    if (run.ticked[CleanOption::HtmlReplacementFile])
        addLine(system.deleteFile(kHtmlReplacementPath) ? status_line::kReplacementRemoved
                                                        : status_line::kReplacementNotRemoved);
    if (run.ticked[CleanOption::UiChanges]) {
        if (!uiChangesToRestore(system, run.folder)) {
            addLine(status_line::kUiNothingToRestore);
            return;
        }
        skins.write(Skin::FriendList, *plan.friendList);
        skins.write(Skin::ContactCard, *plan.contactCard);
        addLine(status_line::kUiRestored);
    }
}

} // namespace workflows
