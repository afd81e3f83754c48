#pragma once

#include "engine/BackupRelation.h"
#include "platform/Platform.h"
#include "platform/Sentence.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where an installation stands, read from its files and the registry alone, changing nothing: each
// advert, the backup, the HTML replacement file, each skin and the three settings.

namespace workflows {

using namespace engine;

enum class AdvertState { Removed, Present, NotFound };
enum class SkinState { AsInstalled, Changed, NotRecognised, Missing };

// The adverts of the executable, in the order the advert page patches them.
struct AdvertItem {
    std::string_view key;        // the command line's and the JSON's name
    platform::SentenceForm name; // as the status names it
};
inline constexpr std::array<AdvertItem, 9> kStatusAdverts{{
    {"main", QUELLIX_SENTENCE("StatusReport", "Main Messenger Advert", "main")},
    {"change-room", QUELLIX_SENTENCE("StatusReport", "Change Room Banner", "change-room")},
    {"chat-room", QUELLIX_SENTENCE("StatusReport", "Chat Room Advert", "chat-room")},
    {"webcam", QUELLIX_SENTENCE("StatusReport", "Webcam Viewer Ad", "webcam")},
    {"webcam-medium", QUELLIX_SENTENCE("StatusReport", "Webcam Viewer Ad Medium", "webcam-medium")},
    {"webcam-big", QUELLIX_SENTENCE("StatusReport", "Webcam Viewer Ad Big", "webcam-big")},
    {"webcam-upload", QUELLIX_SENTENCE("StatusReport", "Webcam Upload Ad", "webcam-upload")},
    {"video-call", QUELLIX_SENTENCE("StatusReport", "Video Call Advert", "video-call")},
    {"urls", QUELLIX_SENTENCE("StatusReport", "Urls", "urls")},
}};

struct SkinItem {
    std::string_view key;
    platform::SentenceForm name;
};
inline constexpr std::array<SkinItem, 3> kStatusSkins{{
    {"im-window", QUELLIX_SENTENCE("StatusReport", "IM window", "im-window")},
    {"friend-list", QUELLIX_SENTENCE("StatusReport", "Friend list", "friend-list")},
    {"contact-card", QUELLIX_SENTENCE("StatusReport", "Contact card", "contact-card")},
}};

// The UI options by the command line's names, in list order.
inline constexpr std::array<std::string_view, 9> kUiOptionKeys{
    "insider",      "email",        "mobile",
    "voice",        "contact-card", "plugins-toolbar",
    "contacts-tab", "yupdates-tab", "system-notifications"};

struct InstallationStatus {
    std::string program; // this program's version
    std::string folder;
    // Which installation this is: its Wine prefix (empty on Windows), what made that, and how the folder
    // was found, as words ("its App Paths entry"); the last two are the caller's to say.
    std::string winePrefix, madeBy, foundBy;

    std::string version;    // registered, "0.0.0.0" for none; or the executable's (below)
    bool registered = true; // false: nothing is registered, and the executable names a supported release
    bool supported = false;
    bool running = false;
    bool executable = false; // found in the folder
    std::optional<std::string> fileVersion;
    bool mismatch = false; // the executable is of another release than the registered one

    std::array<AdvertState, kStatusAdverts.size()> adverts{};
    BackupState backup = BackupState::Absent;
    std::string backupPath;                  // where the backup is, or would be made
    std::vector<std::string> earlierBackups; // left by earlier versions, not this installation's
    std::optional<std::string> htmlColor;    // "#RRGGBB" when the file is there

    struct SkinStatus {
        SkinState state = SkinState::Missing;
        bool originalKept = false; // kept from this release, unchanged since
    };
    std::array<SkinStatus, kStatusSkins.size()> skins{};
    std::vector<std::string_view> uiOptions; // in effect, by kUiOptionKeys

    bool multipleInstances = false, autoStart = false, smileySearch = false;
    // Why a setting cannot be switched yet (its key does not exist), or empty.
    platform::Refusal multipleInstancesRefusal, smileySearchRefusal;
    // What an interrupted run left for the next run to finish; empty when nothing.
    std::vector<std::string> pendingJournal;
    // Where the paths above lie on this machine, for those that lie elsewhere than they are spelled (a
    // Wine prefix's drive_c): by the path as spelled.
    std::map<std::string, std::string> hostPaths;

    // The messenger was reinstalled or updated since its adverts were removed: the backup is another
    // release's and the executable carries none of the patches.
    bool updatedSinceApply() const;
};

// The program's own version.
std::string_view programVersion();

InstallationStatus readInstallationStatus(platform::Platform& system, const std::string& folder);

// InstallationStatus::updatedSinceApply, reading only the version, the executable and the backup.
bool messengerUpdatedSinceApply(platform::Platform& system, const std::string& folder);

} // namespace workflows
