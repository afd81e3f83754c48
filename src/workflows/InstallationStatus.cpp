/*
 * Reads what state an installation is in: its executable and backup, adverts, skins, HTML page,
 * messenger settings and any unfinished journal. `readInstallationStatus` makes one status and
 * passes it through readers that each fill in their part. The executable goes first, since the
 * folder and backup paths it sets are translated to host paths at the end. Adverts and skins are
 * judged from the installed content itself, not from a record of past runs.
 * `messengerUpdatedSinceApply` takes the executable's part alone.
 */
#include "workflows/InstallationStatus.h"
#include "settings/BuildSettings.h"

#include "engine/BackupRelation.h"
#include "engine/MessengerLocator.h"
#include "engine/MessengerSettings.h"
#include "engine/PatchEngine.h"
#include "engine/PatchTable.h"
#include "engine/VersionResource.h"
#include "skins/FriendListEditor.h"
#include "skins/InstalledSkins.h"
#include "skins/SkinDerivation.h"
#include "skins/StoredFiles.h"
#include "workflows/ChangeRun.h"
#include "workflows/Installations.h"
#include "workflows/Workflow.h"

#include <algorithm>
#include <filesystem>
#include <span>

namespace workflows {

using namespace engine;
using namespace skins;

namespace {

// The order is part of the result: entry i fills `adverts[i + 1]`, after the main advert in slot
// 0. `updatedSinceApply` also goes by position, leaving out the array's last slot.
constexpr PatchId kAddressPatches[] = {
    PatchId::ChangeRoomBanner, PatchId::ChatRoomAdvert, PatchId::WebcamViewer, PatchId::WebcamViewerMedium,
    PatchId::WebcamViewerBig,  PatchId::WebcamUpload,   PatchId::VideoCall,    PatchId::AdvertUrls};

std::string text(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// The stock form first: a window still holding its address is not removed, whatever else is.
void readAdverts(InstallationStatus& status, const std::vector<std::uint8_t>& image, std::int32_t mainOffset,
                 std::uint8_t major) {
    // The sign is tested before the cast, which would turn a negative offset into a huge one. The
    // size test covers a file too short to hold the byte.
    if (mainOffset > 0 && std::size_t(mainOffset) < image.size()) {
        const auto [stock, patched] = mainAdvertBytes(major);
        const std::uint8_t byte = image[std::size_t(mainOffset)];
        status.adverts[0] = byte == stock     ? AdvertState::Present
                            : byte == patched ? AdvertState::Removed
                                              : AdvertState::NotFound;
    } else {
        status.adverts[0] = AdvertState::NotFound;
    }
    // One scan for the stock addresses (they begin alike), one for the replacements of those missing.
    std::vector<std::span<const std::uint8_t>> patterns, replacements;
    for (PatchId id : kAddressPatches)
        patterns.emplace_back(patchFor(id).pattern);
    const auto stock = findEachFirst(image, patterns);
    for (std::size_t i = 0; i < std::size(kAddressPatches); ++i)
        if (!stock[i])
            replacements.emplace_back(patchFor(kAddressPatches[i]).replacement);
    const auto patched = findEachFirst(image, replacements);
    // `replacements` holds entries only for addresses whose stock form was not found, so `missing`
    // advances on just those. If only entries 2 and 5 lack it, `patched[0]` belongs to 2 and
    // `patched[1]` to 5.
    for (std::size_t i = 0, missing = 0; i < std::size(kAddressPatches); ++i)
        status.adverts[i + 1] = stock[i]             ? AdvertState::Present
                                : patched[missing++] ? AdvertState::Removed
                                                     : AdvertState::NotFound;
}

// Nothing means there is no page, an empty string a page whose colour cannot be read, and
// otherwise the colour comes with its "#".
std::optional<std::string> htmlColor(platform::Platform& system) {
    const auto page = platform::readFileIfThere(system, kHtmlReplacementPath);
    if (!page)
        return std::nullopt;
    const std::string html = text(*page);
    const auto at = html.find("bgcolor=\"#");
    // `bgcolor="` takes 9 characters and "#" with six digits 7 more; the 17th is the closing
    // quote. So `bgcolor="#FF8000"` gives "#FF8000". The digits themselves are not checked.
    if (at == std::string::npos || at + 17 > html.size())
        return std::string();
    return html.substr(at + 9, 7);
}

// Which UI options the friend list carries: the one set of options whose edits of the original's
// template give the installed file.
void readUiOptions(InstallationStatus& status, std::string_view installed, std::string_view original) {
    const auto marked = friendListTemplateOf(original);
    if (!marked)
        return;
    // Each bit of `set` ticks the option at its index: 5, binary 101, ticks options 0 and 2. The
    // empty set is left out because the caller comes here only when the list differs from its
    // original. With nine keys, 255 sets remain once those with the contact card's bit are
    // skipped.
    for (unsigned set = 1; set < (1u << kUiOptionKeys.size()); ++set) {
        if (set & (1u << 4))
            continue; // the contact card is a file of its own
        std::array<bool, 9> ticked{};
        for (std::size_t i = 0; i < ticked.size(); ++i)
            ticked[i] = set & (1u << i);
        // Each trial needs a fresh copy, since the edits are made in place.
        std::string edited = *marked;
        applyUiOptionsTo(
            edited, ticked, [] {}, [](const platform::Sentence&) {});
        // The match must be exact. When no set gives the installed text, no option is listed,
        // though the skin still counts as changed.
        if (edited == installed) {
            for (std::size_t i = 0; i < ticked.size(); ++i)
                if (ticked[i])
                    status.uiOptions.push_back(kUiOptionKeys[i]);
            return;
        }
    }
}

void readSkins(InstallationStatus& status, platform::Platform& system, const std::string& folder) {
    const InstalledSkins skins(system, folder);
    const bool keptHere = skins.keptFromThisRelease();
    const std::string emptyCard = text(StoredFiles(system).content(StoredFiles::EmptyContactCard));
    // The contact card must stay last: `cardRemoved` is set on its turn and not reset, so a skin
    // after it would be called changed as well. The positions are also those in `status.skins`.
    const Skin order[] = {Skin::IMWindow, Skin::FriendList, Skin::ContactCard};
    bool cardRemoved = false;
    for (std::size_t i = 0; i < std::size(order); ++i) {
        InstallationStatus::SkinStatus& skin = status.skins[i];
        // One changed since it was kept is never written back: as good as none.
        skin.originalKept = keptHere && skins.isKept(order[i]) && skins.keptUnchanged(order[i]);
        const auto installed = platform::readFileIfThere(system, skins.installedPath(order[i]));
        if (!installed) {
            skin.state = SkinState::Missing;
            continue;
        }
        const std::string content = text(*installed);
        if (order[i] == Skin::ContactCard)
            cardRemoved = content == emptyCard;
        const std::optional<std::string> original = recoverSkin(order[i], content, emptyCard);
        // Tested before the recovery's result, so an empty card counts as changed whether or not
        // an original could be recovered from it.
        if (cardRemoved)
            skin.state = SkinState::Changed;
        else if (!original)
            skin.state = SkinState::NotRecognised;
        else
            skin.state = *original == content ? SkinState::AsInstalled : SkinState::Changed;
        // `*original` can be read here: for the friend list `cardRemoved` is still false, so
        // Changed is reached only with a recovered original.
        if (order[i] == Skin::FriendList && skin.state == SkinState::Changed)
            readUiOptions(status, content, *original);
    }
    if (cardRemoved) {
        status.uiOptions.push_back(kUiOptionKeys[4]);
        // The card's option was added after the friend list's, so the keys are put back in the
        // order of `kUiOptionKeys`, not of the alphabet: 0, 6, 4 becomes 0, 4, 6.
        std::sort(status.uiOptions.begin(), status.uiOptions.end(),
                  [](std::string_view a, std::string_view b) {
                      return std::find(kUiOptionKeys.begin(), kUiOptionKeys.end(), a) <
                             std::find(kUiOptionKeys.begin(), kUiOptionKeys.end(), b);
                  });
    }
}

bool settingOn(MessengerSetting setting, MessengerSettings& settings) {
    try {
        return settings.isOn(setting);
    } catch (const platform::RegistryError&) {
        return false; // a value of another type is no setting the messenger acts on
    }
}

} // namespace

std::string_view programVersion() {
    return build::kVersion;
}

// True when the backup is of another release and no advert but the last slot's reads as removed,
// so the executable no longer carries the patches. Needs `backup` and `adverts` filled in by
// `readExecutable`.
bool InstallationStatus::updatedSinceApply() const {
    return backup == BackupState::OtherRelease &&
           std::none_of(adverts.begin(), adverts.end() - 1,
                        [](AdvertState state) { return state == AdvertState::Removed; });
}

namespace {

// The registered version, the executable's adverts and the backup.
void readExecutable(InstallationStatus& status, platform::Platform& system, const std::string& folder) {
    status.folder = folder;
    const InstalledBackup installed = readInstalledBackup(system, folder);
    status.version = installed.version;
    status.registered = installed.registered;
    status.supported = installed.mainAdvertOffset != 0;
    status.executable = installed.executable != nullptr;
    // Set before the executable is looked at, so a missing one leaves every advert as not found.
    status.adverts.fill(AdvertState::NotFound);
    status.backup = installed.state;
    status.backupPath = installed.backupPath;
    status.earlierBackups = otherEarlierBackups(system, installed);
    if (installed.executable) {
        status.fileVersion = fileVersionOf(*installed.executable);
        // Two versions can disagree only when both are known; an unreadable file version or no
        // registered one is no mismatch.
        status.mismatch = status.fileVersion && status.version != kNoMessengerVersion &&
                          !sameRelease(status.version, *status.fileVersion);
        readAdverts(status, *installed.executable, installed.mainAdvertOffset, installed.major);
    }
}

} // namespace

InstallationStatus readInstallationStatus(platform::Platform& system, const std::string& folder) {
    InstallationStatus status;
    status.program = std::string(programVersion());
    status.winePrefix = platform::winePrefixOf(system).string();
    readExecutable(status, system, folder);
    status.running = messengerRuns(system);
    status.htmlColor = htmlColor(system);
    readSkins(status, system, folder);

    MessengerSettings settings(system);
    status.multipleInstances = settingOn(MessengerSetting::MultipleInstances, settings);
    status.autoStart = settingOn(MessengerSetting::AutoStart, settings);
    status.smileySearch = settingOn(MessengerSetting::SmileySearch, settings);
    status.multipleInstancesRefusal = settings.switchRefusal(MessengerSetting::MultipleInstances);
    status.smileySearchRefusal = settings.switchRefusal(MessengerSetting::SmileySearch);
    status.pendingJournal = pendingJournalOf(system);
    // Collected only now, when `readExecutable` has set all of these paths.
    std::vector<std::string> spelled = {status.folder, status.backupPath};
    spelled.insert(spelled.end(), status.earlierBackups.begin(), status.earlierBackups.end());
    for (const std::string& path : spelled) {
        if (path.empty())
            continue;
        // Caught for each path, so one that cannot be placed does not cost the others their host
        // spelling.
        try {
            std::error_code error; // dosdevices\c: resolved, to the drive_c a person knows
            const std::filesystem::path native = system.nativePath(path);
            const std::filesystem::path resolved = std::filesystem::weakly_canonical(native, error);
            // Falls back to the unresolved path when resolving fails. Only a spelling that differs
            // is stored, so a path without an entry is shown as it is.
            if (std::string host = (error ? native : resolved).string(); host != path)
                status.hostPaths[path] = std::move(host);
        } catch (const std::exception&) {
            // a path the system cannot place is shown as spelled
        }
    }
    return status;
}

// The answer rests on the backup's state and the adverts alone, so skins, settings and the journal
// are not read.
bool messengerUpdatedSinceApply(platform::Platform& system, const std::string& folder) {
    InstallationStatus status;
    readExecutable(status, system, folder);
    return status.updatedSinceApply();
}

} // namespace workflows
