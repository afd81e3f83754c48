#include "engine/InstallationStore.h"

#include "engine/BackupRelation.h"
#include "engine/MessengerLocator.h"
#include "engine/PatchEngine.h"
#include "platform/Text.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>

namespace engine {

namespace {

// The result names folders on disk, so another hash or format would leave existing stores unfound.
// It is 16 digits, padded with zeros, which with the closing null fills `hex`.
std::string hashed(const std::string& identity) {
    std::uint64_t hash = 0xcbf29ce484222325ull; // FNV-1a
    // Taken as unsigned, a byte above 0x7F changes only the low eight bits before the
    // multiplication instead of being sign-extended over all 64.
    for (unsigned char c : identity)
        hash = (hash ^ c) * 0x100000001b3ull;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

// The error code keeps a missing or unreadable path from throwing; it simply counts as no folder.
bool isFolder(platform::Platform& system, const std::string& path) {
    std::error_code error;
    return std::filesystem::is_directory(system.nativePath(path), error);
}

} // namespace

std::string folderIdentity(std::string_view folder) {
    std::string canonical;
    for (char c : folder) {
        if (c == '/')
            c = '\\';
        if (c == '\\' && !canonical.empty() && canonical.back() == '\\')
            continue;
        canonical.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
    while (!canonical.empty() && canonical.back() == '\\')
        canonical.pop_back();
    return canonical;
}

std::string installationStoreRoot(platform::Platform& system) {
    return system.localAppDataPath() + "\\Quellix\\Skins";
}

std::string installationIdentity(platform::Platform& system, std::string_view messengerFolder) {
    return folderIdentity(platform::foldCase(system.resolvedFolder(messengerFolder)));
}

std::string installationStoreFolder(platform::Platform& system, std::string_view messengerFolder) {
    const std::string root = installationStoreRoot(system) + "\\";
    std::string store = root + hashed(installationIdentity(system, messengerFolder));
    // Kept under the key of the folder's text by an earlier version, until a run moves it. The folder as
    // typed is most often the folder as it is: then the two keys are one, and nothing need be looked at.
    std::string typed = root + hashed(folderIdentity(messengerFolder));
    if (typed == store || isFolder(system, store))
        return store;
    return isFolder(system, typed) ? typed : store;
}

void moveEarlierStore(platform::Platform& system, std::string_view messengerFolder) {
    const std::string store =
        installationStoreRoot(system) + "\\" + hashed(installationIdentity(system, messengerFolder));
    const std::string found = installationStoreFolder(system, messengerFolder);
    std::error_code error; // one that cannot be moved is used where it lies
    if (found != store)
        std::filesystem::rename(system.nativePath(found), system.nativePath(store), error);
}

std::string storeRecordPath(platform::Platform& system, std::string_view messengerFolder) {
    return installationStoreFolder(system, messengerFolder) + "\\Folder.txt";
}

std::string backupPathOf(platform::Platform& system, std::string_view messengerFolder) {
    return installationStoreFolder(system, messengerFolder) + "\\" + std::string(kBackupFileName);
}

std::vector<std::string> earlierBackupPaths(platform::Platform& system) {
    std::vector<std::string> paths{std::string(kBackupFileName)};
    const std::string programFolder = system.programFolderPath();
    if (programFolder.empty())
        return paths;
    // The program's folder is spelled as this system spells it: a native folder on Linux.
    const char separator = programFolder.front() == '/' ? '/' : '\\';
    const std::string besideProgram = programFolder + separator + std::string(kBackupFileName);
    // Two names of one file only when a file is there; most often there is none.
    std::error_code error;
    const std::filesystem::path beside = system.nativePath(besideProgram);
    if (!std::filesystem::exists(beside, error) ||
        !std::filesystem::equivalent(system.nativePath(paths.front()), beside, error))
        paths.push_back(besideProgram);
    return paths;
}

std::optional<EarlierBackup> earlierOriginalBackup(platform::Platform& system,
                                                   const std::vector<std::uint8_t>& executable,
                                                   std::int32_t mainAdvertOffset, std::uint8_t major) {
    for (const std::string& path : earlierBackupPaths(system)) {
        auto bytes = platform::readSharedIfThere(system, path);
        if (bytes && judgeBackup(&executable, bytes.get(), mainAdvertOffset, major) == BackupState::Original)
            return EarlierBackup{path, std::move(bytes)};
    }
    return std::nullopt;
}

std::optional<std::string> backupOfInstallation(platform::Platform& system,
                                                const std::string& messengerFolder) {
    if (std::string stored = backupPathOf(system, messengerFolder); system.fileExists(stored))
        return stored;
    const std::vector<std::string> earlier = earlierBackupPaths(system);
    if (std::none_of(earlier.begin(), earlier.end(),
                     [&](const std::string& path) { return system.fileExists(path); }))
        return std::nullopt; // the common case costs no read of the executable
    const auto executable = platform::readFileIfThere(system, messengerExecutable(messengerFolder));
    if (!executable)
        return std::nullopt;
    std::string version;
    try {
        version = installedVersionOf(system, messengerFolder).version;
    } catch (const platform::RegistryError&) {
        version = kNoMessengerVersion;
    }
    std::uint8_t major = 0;
    try {
        major = majorVersionOf(version);
    } catch (const ConversionError&) {
    }
    const auto found = earlierOriginalBackup(system, *executable, mainAdvertOffsetOf(version), major);
    return found ? std::optional(found->path) : std::nullopt;
}

} // namespace engine
