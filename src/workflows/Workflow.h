#pragma once

#include "engine/BackupRelation.h"
#include "engine/Refusals.h"
#include "platform/Sentence.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Platform;
}

namespace workflows {

using namespace engine;

// Where the messenger installs itself; the folder boxes start with it.
inline constexpr std::string_view kDefaultMessengerFolder = "C:\\Program Files\\Yahoo!\\Messenger";

// How a workflow reports: one call per status line.
using AddLine = std::function<void(const platform::Sentence& line)>;

// One user action that changes the messenger, from its first check to its last write: a helper the
// platform started to make the changes with administrator rights ends with it, however it ends.
class ChangeSession {
public:
    explicit ChangeSession(platform::Platform& system) : m_system(system) {}
    ~ChangeSession();
    ChangeSession(const ChangeSession&) = delete;
    ChangeSession& operator=(const ChangeSession&) = delete;

private:
    platform::Platform& m_system;
};

// A refusal that a file cannot be written, ended as a sentence and saying that nothing changed.
platform::Refusal nothingChangedRefusal(std::string_view refusal);

// A folder inside another Wine prefix is that prefix's installation: never one prefix's files with another's
// registry. The refusal naming that prefix, or empty.
platform::Refusal foreignFolderRefusal(platform::Platform& system, const std::string& folder);

// The checks before a page changes the messenger, in their order; the first that fails gives the
// sentence to show, else empty. A run that writes the registry also needs it writable.
platform::Refusal changeRefusal(platform::Platform& system, const std::string& folder, bool anyTicked,
                                bool writesRegistry);

// The installed executable and the backup as they are now (each nothing when absent or unreadable), and
// the one verdict on the backup that the status, "Apply Options" and the restore share.
struct InstalledBackup {
    std::shared_ptr<const std::vector<std::uint8_t>> executable; // read, never changed
    std::shared_ptr<const std::vector<std::uint8_t>> backup;     // read, never changed
    // Where the backup is read from: the installation's store, or, until a run takes it in, where an
    // earlier version of this program left the original of this installation.
    std::string backupPath;
    bool backupLeftByEarlierVersion = false;
    std::string version;    // installedVersionOf's, "0.0.0.0" for none or an unreadable value
    bool registered = true; // false: the version is the executable's, nothing being registered
    std::int32_t mainAdvertOffset = 0;
    std::uint8_t major = 0;
    BackupState state = BackupState::Absent;
};
InstalledBackup readInstalledBackup(platform::Platform& system, const std::string& folder);

// Backups an earlier version left in the working folder or beside the program, there now, that are not
// the installation's backup: left where they are, and named by the status.
std::vector<std::string> otherEarlierBackups(platform::Platform& system, const InstalledBackup& installed);

// A run that changes the installation first copies a backup an earlier version left of its original into
// its store, leaving the file where it lies. FileCreateError or FileError when it cannot be written there.
void takeInEarlierBackup(platform::Platform& system, const std::string& folder);

} // namespace workflows
