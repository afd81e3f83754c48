#include "workflows/AdvertApply.h"

#include "engine/BackupRelation.h"
#include "engine/InstallationStore.h"
#include "engine/MessengerLocator.h"
#include "engine/MessengerSettings.h"
#include "engine/PatchTable.h"
#include "engine/StatusLines.h"
#include "workflows/Installations.h"

#include <filesystem>

namespace workflows {

using namespace engine;
using namespace skins;

namespace {

// The address patches, in the order they run, with the option that asks for each.
struct AddressPatch {
    int option;
    PatchId patch;
    const platform::SentenceForm& patched;
    const platform::SentenceForm& notPatched;
};

constexpr AddressPatch kAddressPatches[] = {
    {AdvertOption::ChangeRoomBanner, PatchId::ChangeRoomBanner, status_line::kChangeRoomPatched,
     status_line::kChangeRoomNotPatched},
    {AdvertOption::ChatRoomAdvert, PatchId::ChatRoomAdvert, status_line::kChatRoomPatched,
     status_line::kChatRoomNotPatched},
    {AdvertOption::WebcamAdverts, PatchId::WebcamViewer, status_line::kWebcamPatched,
     status_line::kWebcamNotPatched},
    {AdvertOption::WebcamAdverts, PatchId::WebcamViewerMedium, status_line::kWebcamMediumPatched,
     status_line::kWebcamMediumNotPatched},
    {AdvertOption::WebcamAdverts, PatchId::WebcamViewerBig, status_line::kWebcamBigPatched,
     status_line::kWebcamBigNotPatched},
    {AdvertOption::WebcamAdverts, PatchId::WebcamUpload, status_line::kWebcamUploadPatched,
     status_line::kWebcamUploadNotPatched},
    {AdvertOption::VideoCallAdvert, PatchId::VideoCall, status_line::kVideoCallPatched,
     status_line::kVideoCallNotPatched},
};

// The backup keeps the messenger's original: an image that carries our patches never becomes one, and
// between images that carry none the content decides.
void planBackup(const InstalledBackup& installed, AdvertPlan& plan) {
    const bool imagePatched =
        installed.state != BackupState::Original && installed.executable &&
        imageCarriesPatches(*installed.executable, installed.mainAdvertOffset, installed.major);
    if (installed.state == BackupState::Original ||
        (imagePatched && installed.state == BackupState::ChangedElsewhere))
        plan.backupLine = &status_line::kBackupKept;
    else if (imagePatched && installed.state == BackupState::Absent)
        plan.backupLine = &status_line::kBackupNotCreatedPatched;
    else if (imagePatched)
        plan.backupLine = &status_line::kBackupNotReplacedPatched;
    else
        plan.writeBackup = true;
}

} // namespace

platform::Refusal advertRunRefusal(platform::Platform& system, const AdvertRun& run, AdvertPlan& plan) {
    if (platform::Refusal refusal =
            changeRefusal(system, run.folder, run.ticked.any(), settingTicked(run.ticked));
        !refusal.empty())
        return refusal;
    if (platform::Refusal refusal = mismatchRefusal(system, run.folder); !refusal.empty())
        return refusal;
    // The IM window is made from the installation's own, so an unrecognised one stops the run here.
    std::vector<std::string> written;
    if (run.ticked[AdvertOption::ImStatusbarAdvert]) {
        const InstalledSkins skins(system, run.folder);
        InstalledSkins::Text skin = skins.imWindowWithoutAdvert();
        if (!skin.text)
            return skin.refusal;
        if (platform::Refusal refusal = skins.knownRefusal({Skin::IMWindow}); !refusal.empty())
            return refusal;
        plan.imWindow = std::move(skin.text);
        written.push_back(skins.installedPath(Skin::IMWindow));
    }
    if (anyAdvertTicked(run.ticked)) {
        const InstalledBackup installed = readInstalledBackup(system, run.folder);
        if (!installed.executable)
            return {}; // the run's load says it cannot be read, before anything changes
        planBackup(installed, plan);
        // The store's folder is made by the run; until then there is nothing of it to check.
        std::error_code error;
        if (plan.writeBackup && std::filesystem::is_directory(
                                    system.nativePath(installationStoreFolder(system, run.folder)), error))
            written.push_back(backupPathOf(system, run.folder));
        written.push_back(messengerExecutable(run.folder));
    }
    if (replacementTicked(run.ticked) && !system.fileExists(kHtmlReplacementPath))
        written.push_back(std::string(kHtmlReplacementPath));
    // Every file the run writes, before the first is written.
    try {
        system.checkAllWritable(written);
    } catch (const platform::FileCreateError& error) {
        return nothingChangedRefusal(error.what());
    }
    return {};
}

void applyAdvertRun(PatchEngine& engine, platform::Platform& system, const AdvertRun& run,
                    const AdvertPlan& plan, const std::function<void()>& loaded, const AddLine& addLine) {
    const AdvertTicks& ticked = run.ticked;
    engine.setMessengerFolder(run.folder);
    engine.load();
    loaded();

    const bool executablePatched = anyAdvertTicked(ticked);
    const std::int32_t mainAdvertOffset = mainAdvertOffsetOf(installedVersionOf(system, run.folder).version);
    if (executablePatched) {
        if (!plan.writeBackup) {
            takeInEarlierBackup(system, run.folder);
            addLine(*plan.backupLine);
        } else {
            addLine(engine.writeBackup(backupPathOf(system, run.folder)) ? status_line::kBackupCreated
                                                                         : status_line::kBackupNotCreated);
        }
    }

    std::uint8_t patched = 0;
    const auto count = [&patched](bool success) {
        patched += success;
        return success;
    };
    if (ticked[AdvertOption::MainAdvert])
        addLine(count(engine.patchMainAdvert(mainAdvertOffset)) ? status_line::kMainAdvertPatched
                                                                : status_line::kMainAdvertAlreadyPatched);
    for (const AddressPatch& step : kAddressPatches)
        if (ticked[step.option])
            addLine(count(engine.applyPatch(step.patch)) ? step.patched : step.notPatched);

    if (plan.imWindow) {
        InstalledSkins(system, run.folder).write(Skin::IMWindow, *plan.imWindow);
        addLine(status_line::kImStatusbarRemoved);
    }
    if (executablePatched)
        addLine(count(engine.applyPatch(PatchId::AdvertUrls)) ? status_line::kUrlsPatched
                                                              : status_line::kUrlsNotPatched);

    if (replacementTicked(ticked)) {
        if (system.fileExists(kHtmlReplacementPath)) {
            addLine(status_line::kReplacementExists);
        } else {
            writeReplacementFile(system, run.color);
            addLine(status_line::kReplacementSaved);
        }
    }
    if (patched != 0)
        addLine(engine.save() ? status_line::kSaved : status_line::kNotSaved);

    MessengerSettings settings(system);
    if (ticked[AdvertOption::MultipleInstances]) {
        const bool wasOn = settings.multipleInstancesOn();
        if (settings.toggleMultipleInstances(wasOn))
            addLine(wasOn ? status_line::kMultipleInstancesDisabled : status_line::kMultipleInstancesEnabled);
    }
    if (ticked[AdvertOption::AutoStart])
        addLine(settings.disableAutoStart() ? status_line::kAutoStartDisabled
                                            : status_line::kAutoStartNotDisabled);
    if (ticked[AdvertOption::SmileySearch]) {
        const bool wasOn = settings.smileySearchOn();
        if (settings.toggleSmileySearch(wasOn))
            addLine(wasOn ? status_line::kSmileySearchDisabled : status_line::kSmileySearchEnabled);
    }
}

} // namespace workflows
