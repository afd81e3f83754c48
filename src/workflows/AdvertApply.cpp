#include "workflows/AdvertApply.h"

#include "engine/BackupRelation.h"
#include "engine/MessengerLocator.h"
#include "engine/PatchTable.h"

namespace {

// The address patches, in the order they run, with the option that asks for each.
struct AddressPatch {
    int option;
    bool (TPellum::*patch)();
    const char* feature;
};

constexpr AddressPatch kAddressPatches[] = {
    {AdvertOption::ChangeRoomBanner, &TPellum::ChangeBanner, "Change Room Banner"},
    {AdvertOption::ChatRoomAdvert, &TPellum::ChatAdvert, "Chat Room Advert"},
    {AdvertOption::WebcamAdverts, &TPellum::RegCam, "Webcam Viewer Ad"},
    {AdvertOption::WebcamAdverts, &TPellum::MedCam, "Webcam Viewer Ad Medium"},
    {AdvertOption::WebcamAdverts, &TPellum::BigCam, "Webcam Viewer Ad Big"},
    {AdvertOption::WebcamAdverts, &TPellum::UpCam, "Webcam Upload Ad"},
    {AdvertOption::VideoCallAdvert, &TPellum::VidAd, "Video Call Advert"},
};

// Whether the backup already holds the original of the image just loaded: the image is the backup, or
// the backup with our patches. Any other image, even one carrying patches, is a new original.
bool backupKeepsOriginal(platform::Platform& system, const TPellum& engine, std::int32_t mainAdvertOffset) {
    if (!system.fileExists(BackupFileName))
        return false;
    std::vector<std::uint8_t> backup;
    try {
        backup = system.readFile(BackupFileName);
    } catch (const platform::FileError&) {
        return false; // writing it anew reports what is wrong with it
    }
    return ComesFromBackup(RelationToBackup(engine.ExeImage(), backup, mainAdvertOffset));
}

std::string line(const char* feature, bool success, const char* otherwise = "Not Found or Already Patched") {
    return std::string(feature) + ": " + (success ? "Successfully Patched" : otherwise);
}

} // namespace

std::string AdvertRunRefusal(platform::Platform& system, const AdvertRun& run,
                             std::optional<std::string>& imWindow) {
    if (std::string refusal = ChangeRefusal(system, run.folder, run.ticked.any(), SettingTicked(run.ticked));
        !refusal.empty())
        return refusal;
    // The IM window is made from the installation's own, so an unrecognised one stops the run here.
    if (run.ticked[AdvertOption::ImStatusbarAdvert]) {
        const InstalledSkins skins(system, run.folder);
        InstalledSkins::Text skin = skins.imWindowWithoutAdvert();
        if (!skin.text)
            return skin.refusal;
        if (std::string refusal = skins.writeRefusal({Skin::IMWindow}); !refusal.empty())
            return refusal;
        imWindow = std::move(skin.text);
    }
    return {};
}

void ApplyAdverts(TPellum& engine, platform::Platform& system, const AdvertRun& run,
                  const std::optional<std::string>& imWindow, const std::function<void()>& loaded,
                  const AddLine& addLine) {
    const AdvertTicks& ticked = run.ticked;
    engine.YahooMessengerPath = run.folder;
    engine.LoadYahooMessenger();
    loaded();

    const bool executablePatched = AnyAdvertTicked(ticked);
    const std::int32_t mainAdvertOffset = MainAdvertOffset(ReadMessengerVersion(system));
    if (executablePatched) {
        if (backupKeepsOriginal(system, engine, mainAdvertOffset))
            addLine("Yahoo Messenger Backup: Original Backup Kept");
        else
            addLine(engine.CreateBackup(BackupFileName) ? "Yahoo Messenger Backup: Successfully Created"
                                                        : "Yahoo Messenger Backup: Unable to Create Backup");
    }

    std::uint8_t patched = 0;
    const auto count = [&patched](bool success) {
        patched += success;
        return success;
    };
    if (ticked[AdvertOption::MainAdvert])
        addLine(line("Main Messenger Advert", count(engine.MainAdvert(mainAdvertOffset)), "Already Patched"));
    for (const AddressPatch& step : kAddressPatches)
        if (ticked[step.option])
            addLine(line(step.feature, count((engine.*step.patch)())));

    if (imWindow) {
        InstalledSkins(system, run.folder).write(Skin::IMWindow, *imWindow);
        addLine("IM Statusbar Advert: Successfully Removed");
    }
    if (executablePatched)
        addLine(line("Urls", count(engine.Urls())));

    if (ReplacementTicked(ticked)) {
        if (system.fileExists(HtmlReplacementPath)) {
            addLine("HTML Replacement File: Already Exists");
        } else {
            engine.CreateAdvertHTML(run.color);
            addLine("HTML Replacement File: Successfully Saved");
        }
    }
    if (patched != 0)
        addLine(engine.SaveYahooMessenger()
                    ? "Save: Successfully saved changes to Yahoo Messenger"
                    : "Save: Cannot save, Yahoo Messenger is being used by another program");

    if (ticked[AdvertOption::MultipleInstances]) {
        const bool wasOn = engine.CheckMulti();
        if (engine.YahooMulti(wasOn))
            addLine(wasOn ? "Multiple Instances: Successfully Disabled"
                          : "Multiple Instances: Successfully Enabled");
    }
    if (ticked[AdvertOption::AutoStart])
        addLine(engine.AutoStart() ? "Auto Start: Successfully Disabled" : "Auto Start: Unable to Disable");
    if (ticked[AdvertOption::SmileySearch]) {
        const bool wasOn = engine.CheckSmiley();
        if (engine.SmileySearch(wasOn))
            addLine(wasOn ? "Smiley Search: Successfully Disabled" : "Smiley Search: Successfully Enabled");
    }
}
