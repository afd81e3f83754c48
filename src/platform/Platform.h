#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The operating-system layer. Paths are UTF-8 and spelled as the program spells them:
// Windows paths ("C:\...") or names relative to the working folder. The back end maps them.
namespace platform {

class RegistryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file that cannot be created or opened for writing (held by another program, no rights, no folder).
class FileCreateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class RegistryRoot {
    LocalMachine,       // always seen as a 32-bit program sees it
    LocalMachineNative, // as a program of the system's own width sees it (64-bit Windows: the 64-bit view)
    CurrentUser,
};

enum class RegistryAccess { Read, ReadWrite };

// One open key; closed when destroyed. Operations name the value they fail on.
class RegistryKey {
public:
    virtual ~RegistryKey() = default;
    virtual bool valueExists(std::string_view name) = 0;
    // "" when the value is absent; RegistryError when it is not a string.
    virtual std::string readString(std::string_view name) = 0;
    // RegistryError when the value is absent or not a 32-bit integer.
    virtual std::int32_t readInteger(std::string_view name) = 0;
    // RegistryError when the write is refused.
    virtual void writeInteger(std::string_view name, std::int32_t value) = 0;
    virtual bool deleteValue(std::string_view name) = 0;
    // The names of the key's subkeys, each fit to be opened below this key's path; in no set order.
    virtual std::vector<std::string> subkeyNames() = 0;
};

// One value of the current user's settings a run sets (`integer`) or deletes (nothing).
struct RegistryChange {
    std::string key; // below HKEY_CURRENT_USER
    std::string value;
    std::optional<std::int32_t> integer;
};

// One run holds the messenger's installations of a system while this lives; released when destroyed, and
// by the system when its process ends however it ends.
class RunLock {
public:
    virtual ~RunLock() = default;
};

// This copy is the only one running for the user while this lives.
class InstanceClaim {
public:
    virtual ~InstanceClaim() = default;
    // A handle that becomes readable when a later copy asks this one to come forward; -1 when later
    // copies bring this one forward themselves.
    virtual int notificationHandle() const = 0;
    // True when a later copy has asked since the last call.
    virtual bool takeNotification() = 0;
};

class WinePrefixes;

class Platform {
public:
    virtual ~Platform() = default;

    // nullptr when the key does not exist or cannot be opened; a key is never created.
    virtual std::unique_ptr<RegistryKey> openRegistryKey(RegistryRoot root, std::string_view path,
                                                         RegistryAccess access) = 0;

    // Where a program path lies on this machine's file system.
    // Whether a key or value of the registry could hold the ASCII word, matched without regard to case:
    // a search asks before it reads a registry of thousands of keys. Yes where it cannot tell cheaply.
    virtual bool registryMayMention(std::string_view /*asciiWord*/) { return true; }
    // Changes whenever the registry may have changed; empty where that cannot be told, so that nothing
    // read from it is kept.
    virtual std::string registryStamp() { return {}; }
    virtual std::filesystem::path nativePath(std::string_view path) = 0;
    // How the program spells a folder of this machine's file system (a Windows path); nothing when the
    // messenger could not see it there.
    virtual std::optional<std::string> programPath(const std::filesystem::path& native) = 0;

    // The folder as this system resolves it, spelled as the program spells paths: links followed, "." and
    // ".." gone, the one drive that leads there, each name as it is on disk. The folder as given when it
    // cannot be resolved.
    virtual std::string resolvedFolder(std::string_view folder) { return std::string(folder); }

    virtual bool fileExists(std::string_view path) = 0;
    // FileError when the file cannot be read.
    virtual std::vector<std::uint8_t> readFile(std::string_view path) = 0;
    // The same, to read and not to change: a run's staged view hands out the one copy it read.
    virtual std::shared_ptr<const std::vector<std::uint8_t>> readFileShared(std::string_view path) {
        return std::make_shared<const std::vector<std::uint8_t>>(readFile(path));
    }
    // Replaces the whole file through a temporary file beside it, so it is never left half-written.
    // FileCreateError when the target cannot be opened for writing; FileError for other failures.
    virtual void writeFile(std::string_view path, std::span<const std::uint8_t> bytes) = 0;
    // The same, for bytes nobody changes afterwards: a run's staged view keeps them without a copy.
    virtual void writeFileShared(std::string_view path,
                                 std::shared_ptr<const std::vector<std::uint8_t>> bytes) {
        writeFile(path, *bytes);
    }
    // Raises the FileCreateError that writeFile would raise for `path` now, changing nothing, so a run
    // that writes several files can refuse before it writes the first.
    virtual void checkWritable(std::string_view path) = 0;
    // checkWritable for each of a run's files, in order, at once: a back end may look at the other
    // processes once for all of them.
    virtual void checkAllWritable(const std::vector<std::string>& paths) {
        for (const std::string& path : paths)
            checkWritable(path);
    }
    virtual bool deleteFile(std::string_view path) = 0;

    // The parts of a run that changes several files at once. stageFile writes `bytes` whole to a new
    // temporary file beside `path` and flushes it, leaving `path` as it is, and returns the temporary's
    // path as the program spells paths (FileCreateError and FileError as writeFile); commitStagedFile
    // renames it over `path` in one step (FileError when it cannot). A staged file is removed with
    // deleteFile. Staged temporaries are never taken for a killed writeFile's leftovers.
    virtual std::string stageFile(std::string_view path, std::span<const std::uint8_t> bytes) = 0;
    // What tells this very file as it is now from any other or a changed one (its identity, size and time
    // of last change), as text; empty when there is no file. A rename keeps a file's stamp.
    virtual std::string fileStamp(std::string_view path) = 0;
    virtual void commitStagedFile(std::string_view temporary, std::string_view path) = 0;
    // The run of this system: nullptr when another run still holds it after `waitMilliseconds`; its
    // holder's description is then in `holder` when it could be read. `lockFile` is where a back end
    // that locks a file keeps it.
    virtual std::unique_ptr<RunLock> lockRuns(std::string_view lockFile, int waitMilliseconds,
                                              std::string& holder) = 0;
    // Where the current user's settings are one file of this system (a Wine prefix's user.reg): its path,
    // as the program spells it, and its whole text with `changes` made. Nothing where the registry is the
    // system's own: there applyRegistryChanges makes them. RegistryError when a key does not exist.
    virtual std::optional<std::pair<std::string, std::string>>
    currentUserRegistryWith(const std::vector<RegistryChange>& /*changes*/) {
        return std::nullopt;
    }
    // Makes each change through the registry's own interface, in order. RegistryError on the first that
    // fails.
    virtual void applyRegistryChanges(const std::vector<RegistryChange>& changes);
    // The run's changes are made: a helper started with administrator rights for them ends.
    virtual void finishChanges() {}

    virtual bool isMessengerRunning() = 0;

    // Why registry writes would be refused now, as a sentence for the user; empty when they would not
    // be. Only a Wine prefix has such a state: while a wineserver runs for it, it owns the registry.
    virtual std::string registryWriteRefusal() = 0;
    // Why nothing of the messenger can be seen here at all, as a sentence for the user; empty when it
    // can. Only a Wine prefix can be missing: then no folder of it may be made, not even for the log.
    virtual std::string missingSystemRefusal() { return {}; }
    // Whether this program may change the messenger's folder and settings as it stands: on Windows, it
    // runs with administrator rights.
    virtual bool hasAdministratorRights() = 0;
    // The Wine prefixes this system works on (Linux); null on Windows, which has none.
    virtual WinePrefixes* winePrefixes() { return nullptr; }
    // The folder this program's own file lies in, as the program spells paths.
    virtual std::string programFolderPath() = 0;
    // The system, for a report of a problem: Windows' version, or Linux's, Wine's and the prefix.
    virtual std::string systemDescription() = 0;

    // Claims the single running copy named `name`. nullptr when another copy already runs: that copy
    // has then been asked to come forward (restored when minimised).
    virtual std::unique_ptr<InstanceClaim> claimSingleInstance(std::string_view name) = 0;

    // Starts a Windows program as the user who runs this one; why it could not, as a sentence, or empty
    // when it started.
    virtual std::string openProgram(std::string_view path, bool hidden) = 0;
    // Whether a downloaded update can be installed here. A Windows installer run through Wine would
    // install a Windows copy into the prefix, not update this program: on Linux, updates come from the
    // package or a new build.
    virtual bool installsUpdates() = 0;
    // Starts the installer of an update downloaded to `downloaded`, once a copy of it lies where only
    // administrators can change it and its bytes there are what `statement` says and `signature` vouches
    // for with a built-in update key. Empty when it started, else why not, as a sentence for the user.
    virtual std::string startInstaller(const std::filesystem::path& downloaded, std::string_view statement,
                                       std::string_view signature) = 0;
    // Opens a web address in the user's browser.
    virtual bool openUrl(std::string_view url) = 0;

    virtual std::filesystem::path localAppDataFolder() = 0;
    // The messenger's local application-data folder as the program spells it ("C:\\Users\\...").
    virtual std::string localAppDataPath() = 0;
    virtual std::filesystem::path windowsFolder() = 0;
    virtual std::filesystem::path tempFolder() = 0;
};

// A file's bytes; nothing when it is absent or cannot be read.
inline std::optional<std::vector<std::uint8_t>> readFileIfThere(Platform& system, std::string_view path) {
    if (!system.fileExists(path))
        return std::nullopt;
    try {
        return system.readFile(path);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

// Whether the path lies in this program's own store ("<local application data>\Quellix\"), whose folders a
// write may make; the messenger's never are.
bool inProgramStore(Platform& system, std::string_view path);

// The file name a staged temporary (".<name>.quellix-staged-<number>-<number>") stands for; empty for any
// other name.
std::string stagedTargetName(std::string_view temporaryName);

// The same, shared; null when it is absent or cannot be read.
inline std::shared_ptr<const std::vector<std::uint8_t>> readSharedIfThere(Platform& system,
                                                                          std::string_view path) {
    if (!system.fileExists(path))
        return nullptr;
    try {
        return system.readFileShared(path);
    } catch (const FileError&) {
        return nullptr;
    }
}

// The back end this program was built for.
Platform& current();

// A system the messenger may be installed in: on Windows this one, on Linux a Wine prefix.
struct MessengerSystem {
    std::filesystem::path winePrefix; // empty on Windows
    std::string madeBy; // "windows"; for a prefix "wine", "winetricks", "bottles", "lutris", "playonlinux",
                        // "steam", "crossover" or "heroic"
    std::shared_ptr<Platform> system; // reads and changes that system
};
// Every such system, in the order they are searched: on Linux the prefix `onlyPrefix` when it is given,
// else every prefix Wine or a front end made for the user. `skipped`
// hears, in a sentence, each place that could not be read.
std::vector<MessengerSystem> messengerSystems(const std::optional<std::filesystem::path>& onlyPrefix,
                                              const std::function<void(std::string_view)>& skipped);

// What the elevated step asks the rest of the program before it writes or starts anything with
// administrator rights: the step takes its client's word for nothing, and the engine, the skin
// recognisers and the update keys that can judge a request live above this layer.
class ElevatedJudge {
public:
    virtual ~ElevatedJudge() = default;
    // Why `bytes` may not become `path` (a messenger's executable, one of its skins or the HTML file,
    // as the step has already made sure); empty when they may. `files` reads what is there now.
    virtual std::string writeRefusal(std::string_view path, std::span<const std::uint8_t> bytes,
                                     Platform& files) = 0;
    // The installer that a statement signed with a built-in update key vouches for, for a version newer
    // than this program; or why there is none.
    struct Installer {
        std::string refusal;
        std::string name; // its file name
        std::int64_t size = 0;
        std::string sha256; // lower-case hexadecimal
    };
    virtual Installer installer(std::string_view statement, std::string_view signature) = 0;
};

// First thing in main. On Windows, libraries this process loads from then on come from System32 only,
// never from the program's folder or the working folder; and when the command line is one this program
// gives itself (its elevated step), runs it, asking `judge` about every request, and says its exit
// code. Nothing elsewhere.
std::optional<int> startProcess(ElevatedJudge& judge);

// Why the windows cannot be shown here, as a sentence; empty when they can (always on Windows). On Linux:
// neither DISPLAY nor WAYLAND_DISPLAY is set, or only WAYLAND_DISPLAY is and Qt has no Wayland support
// (`waylandSupported`); QT_QPA_PLATFORM, when set, is taken as the caller's choice.
std::string missingDisplay(bool waylandSupported);

// Another Wine prefix that holds a folder (a "Z:\" path into it): that prefix and the folder as it is
// spelled there.
struct ForeignFolder {
    std::filesystem::path winePrefix;
    std::string folder;
};

// The Wine prefixes a Linux build works on: the one in use, the one chosen for the program, and another
// that holds a folder.
class WinePrefixes {
public:
    virtual ~WinePrefixes() = default;
    // The prefix the messenger is looked for in.
    virtual std::filesystem::path current() = 0;
    // The prefix chosen for this program ($WINEPREFIX, or one it was made for), which is then the only
    // one to search; nothing when it may look in every prefix.
    virtual std::optional<std::filesystem::path> chosen() = 0;
    // From now on, work on the messenger of this prefix.
    virtual void use(const std::filesystem::path& prefix) = 0;
    // Another prefix that holds the folder; nothing when the folder is the current prefix's own.
    virtual std::optional<ForeignFolder> holding(std::string_view folder) = 0;
};

// The same asked of any system: on Windows there is no prefix, none chosen and none holding a folder.
inline std::filesystem::path winePrefixOf(Platform& system) {
    WinePrefixes* prefixes = system.winePrefixes();
    return prefixes ? prefixes->current() : std::filesystem::path();
}
inline std::optional<std::filesystem::path> chosenWinePrefixOf(Platform& system) {
    WinePrefixes* prefixes = system.winePrefixes();
    return prefixes ? prefixes->chosen() : std::nullopt;
}
inline void useWinePrefix(Platform& system, const std::filesystem::path& prefix) {
    if (WinePrefixes* prefixes = system.winePrefixes())
        prefixes->use(prefix);
}
inline std::optional<ForeignFolder> prefixHolding(Platform& system, std::string_view folder) {
    WinePrefixes* prefixes = system.winePrefixes();
    return prefixes ? prefixes->holding(folder) : std::nullopt;
}

} // namespace platform
