#pragma once

#include "platform/Platform.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What this program keeps of one installation of the messenger (the originals of its skins, the backup
// of its executable) lies in a folder of its own under the local application-data folder, named for what
// the installation's folder is: however it is typed, through whichever link or drive, one installation has
// one store, wherever the program is started from.

namespace engine {

// The same installation however its folder is typed: case, "/" for "\", doubled or trailing separators.
std::string folderIdentity(std::string_view folder);

// The installation's folder as the system resolves it (links, "." and "..", drives), case folded: what the
// store is named for, and how two spellings are told to be one installation.
std::string installationIdentity(platform::Platform& system, std::string_view messengerFolder);

// "<local application data>\Quellix\Skins"; the name dates from when it held only skins.
std::string installationStoreRoot(platform::Platform& system);
std::string installationStoreFolder(platform::Platform& system, std::string_view messengerFolder);
// A store an earlier version kept under the key of the folder's text is moved to the installation's own
// key, once, by a run that changes the installation.
void moveEarlierStore(platform::Platform& system, std::string_view messengerFolder);
// Where the store records which folder it is of (written with the first run that keeps something there),
// so that it can be found again whatever becomes of the key.
std::string storeRecordPath(platform::Platform& system, std::string_view messengerFolder);
// Where the installation's backup of YahooMessenger.exe is kept.
std::string backupPathOf(platform::Platform& system, std::string_view messengerFolder);
// Where earlier versions of this program made the backup: the working folder and the program's own
// folder; each once, whether or not a file is there.
std::vector<std::string> earlierBackupPaths(platform::Platform& system);

// A backup an earlier version left of this installation's original: the first of earlierBackupPaths
// whose content `executable` comes from (the store holds none of it yet). Another installation's, or a
// patched one, never counts.
struct EarlierBackup {
    std::string path;
    std::shared_ptr<const std::vector<std::uint8_t>> bytes; // never null
};
std::optional<EarlierBackup> earlierOriginalBackup(platform::Platform& system,
                                                   const std::vector<std::uint8_t>& executable,
                                                   std::int32_t mainAdvertOffset, std::uint8_t major);

// Where the installation's backup lies now: in its store, else where an earlier version left its
// original; nothing when it has none.
std::optional<std::string> backupOfInstallation(platform::Platform& system,
                                                const std::string& messengerFolder);

} // namespace engine
