#include "workflows/AdvertApply.h"

#include "engine/BackupRelation.h"
#include "engine/InstallationStore.h"
#include "engine/MessengerLocator.h"
#include "engine/MessengerSettings.h"
#include "engine/PatchTable.h"
#include "workflows/Installations.h"

#include <filesystem>

namespace {

// The address patches, in the order they run, with the option that asks for each.
struct AddressPatch {
    int option;
    PatchId patch;
    const char* feature;
};

constexpr AddressPatch kAddressPatches[] = {
    {AdvertOption::ChangeRoomBanner, PatchId::ChangeRoomBanner, "Change Room Banner"},
    {AdvertOption::ChatRoomAdvert, PatchId::ChatRoomAdvert, "Chat Room Advert"},
    {AdvertOption::WebcamAdverts, PatchId::WebcamViewer, "Webcam Viewer Ad"},
    {AdvertOption::WebcamAdverts, PatchId::WebcamViewerMedium, "Webcam Viewer Ad Medium"},
    {AdvertOption::WebcamAdverts, PatchId::WebcamViewerBig, "Webcam Viewer Ad Big"},
    {AdvertOption::WebcamAdverts, PatchId::WebcamUpload, "Webcam Upload Ad"},
    {AdvertOption::VideoCallAdvert, PatchId::VideoCall, "Video Call Advert"},
};

// The backup keeps the messenger's original: an image that carries our patches never becomes one, and
// between images that carry none the content decides.
void planBackup(const InstalledBackup& installed, AdvertPlan& plan) {
    const bool imagePatched =
        installed.state != BackupState::Original && installed.executable &&
        CarriesPatches(*installed.executable, installed.mainAdvertOffset, installed.major);
    if (installed.state == BackupState::Original ||
        (imagePatched && installed.state == BackupState::ChangedElsewhere))
        plan.backupLine = "Yahoo Messenger Backup: Original Backup Kept";
    else if (imagePatched && installed.state == BackupState::Absent)
        plan.backupLine = "Yahoo Messenger Backup: Not Created, Yahoo Messenger Already Carries Patches";
    else if (imagePatched)
        plan.backupLine = "Yahoo Messenger Backup: Not Replaced, Yahoo Messenger Already Carries Patches";
    else
        plan.writeBackup = true;
}

std::string line(const char* feature, bool success, const char* otherwise = "Not Found or Already Patched") {
    return std::string(feature) + ": " + (success ? "Successfully Patched" : otherwise);
}

} // namespace

std::string AdvertRunRefusal(platform::Platform& system, const AdvertRun& run, AdvertPlan& plan) {
    if (std::string refusal = ChangeRefusal(system, run.folder, run.ticked.any(), SettingTicked(run.ticked));
        !refusal.empty())
        return refusal;
    if (std::string refusal = MismatchRefusal(system, run.folder); !refusal.empty())
        return refusal;
    // The IM window is made from the installation's own, so an unrecognised one stops the run here.
    std::vector<std::string> written;
    if (run.ticked[AdvertOption::ImStatusbarAdvert]) {
        const InstalledSkins skins(system, run.folder);
        InstalledSkins::Text skin = skins.imWindowWithoutAdvert();
        if (!skin.text)
            return skin.refusal;
        if (std::string refusal = skins.knownRefusal({Skin::IMWindow}); !refusal.empty())
            return refusal;
        plan.imWindow = std::move(skin.text);
        written.push_back(skins.installedPath(Skin::IMWindow));
    }
    if (AnyAdvertTicked(run.ticked)) {
        const InstalledBackup installed = ReadInstalledBackup(system, run.folder);
        if (!installed.executable)
            return {}; // the run's load says it cannot be read, before anything changes
        planBackup(installed, plan);
        // The store's folder is made by the run; until then there is nothing of it to check.
        std::error_code error;
        if (plan.writeBackup && std::filesystem::is_directory(
                                    system.nativePath(InstallationStoreFolder(system, run.folder)), error))
            written.push_back(BackupPath(system, run.folder));
        written.push_back(MessengerExecutable(run.folder));
    }
    if (ReplacementTicked(run.ticked) && !system.fileExists(HtmlReplacementPath))
        written.push_back(std::string(HtmlReplacementPath));
    // Every file the run writes, before the first is written.
    try {
        system.checkAllWritable(written);
    } catch (const platform::FileCreateError& error) {
        return NothingChanged(error.what());
    }
    return {};
}

void ApplyAdverts(PatchEngine& engine, platform::Platform& system, const AdvertRun& run,
                  const AdvertPlan& plan, const std::function<void()>& loaded, const AddLine& addLine) {
    const AdvertTicks& ticked = run.ticked;
    engine.setMessengerFolder(run.folder);
    engine.load();
    loaded();

    const bool executablePatched = AnyAdvertTicked(ticked);
    const std::int32_t mainAdvertOffset = MainAdvertOffset(InstalledVersion(system, run.folder).version);
    if (executablePatched) {
        if (!plan.writeBackup) {
            TakeInEarlierBackup(system, run.folder);
            addLine(plan.backupLine);
        } else {
            addLine(engine.writeBackup(BackupPath(system, run.folder))
                        ? "Yahoo Messenger Backup: Successfully Created"
                        : "Yahoo Messenger Backup: Unable to Create Backup");
        }
    }

    std::uint8_t patched = 0;
    const auto count = [&patched](bool success) {
        patched += success;
        return success;
    };
    if (ticked[AdvertOption::MainAdvert])
        addLine(line("Main Messenger Advert", count(engine.patchMainAdvert(mainAdvertOffset)),
                     "Already Patched"));
    for (const AddressPatch& step : kAddressPatches)
        if (ticked[step.option])
            addLine(line(step.feature, count(engine.applyPatch(step.patch))));

    if (plan.imWindow) {
        InstalledSkins(system, run.folder).write(Skin::IMWindow, *plan.imWindow);
        addLine("IM Statusbar Advert: Successfully Removed");
    }
    if (executablePatched)
        addLine(line("Urls", count(engine.applyPatch(PatchId::AdvertUrls))));

    if (ReplacementTicked(ticked)) {
        if (system.fileExists(HtmlReplacementPath)) {
            addLine("HTML Replacement File: Already Exists");
        } else {
            WriteReplacementFile(system, run.color);
            addLine("HTML Replacement File: Successfully Saved");
        }
    }
    if (patched != 0)
        addLine(engine.save() ? "Save: Successfully saved changes to Yahoo Messenger"
                              : "Save: Cannot save, Yahoo Messenger is being used by another program");

    MessengerSettings settings(system);
    if (ticked[AdvertOption::MultipleInstances]) {
        const bool wasOn = settings.multipleInstancesOn();
        if (settings.toggleMultipleInstances(wasOn))
            addLine(wasOn ? "Multiple Instances: Successfully Disabled"
                          : "Multiple Instances: Successfully Enabled");
    }
    if (ticked[AdvertOption::AutoStart])
        addLine(settings.disableAutoStart() ? "Auto Start: Successfully Disabled"
                                            : "Auto Start: Unable to Disable");
    if (ticked[AdvertOption::SmileySearch]) {
        const bool wasOn = settings.smileySearchOn();
        if (settings.toggleSmileySearch(wasOn))
            addLine(wasOn ? "Smiley Search: Successfully Disabled" : "Smiley Search: Successfully Enabled");
    }
}
