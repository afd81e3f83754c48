#include "workflows/Workflow.h"

#include "engine/InstallationStore.h"
#include "engine/MessengerLocator.h"
#include "engine/PatchEngine.h"
#include "platform/Platform.h"

Refusal ForeignFolderRefusal(platform::Platform& system, const std::string& folder) {
    const auto foreign = platform::prefixHolding(system, folder);
    if (!foreign)
        return {};
    return {refusal::kForeignFolder,
            {folder, foreign->winePrefix.string(), platform::winePrefixOf(system).string()}};
}

Refusal ChangeRefusal(platform::Platform& system, const std::string& folder, bool anyTicked,
                      bool writesRegistry) {
    if (Refusal refusal = ForeignFolderRefusal(system, folder); !refusal.empty())
        return refusal;
    if (!system.fileExists(MessengerExecutable(folder)))
        return refusal::kNotLocated;
    if (IsMessengerRunning(system))
        return refusal::kRunning;
    if (!anyTicked)
        return refusal::kNothingTicked;
    return writesRegistry ? Refusal::verbatim(system.registryWriteRefusal()) : Refusal();
}

InstalledBackup ReadInstalledBackup(platform::Platform& system, const std::string& folder) {
    InstalledBackup installed;
    try {
        const MessengerVersion version = InstalledVersion(system, folder);
        installed.version = version.version;
        installed.registered = version.registered;
    } catch (const platform::RegistryError&) {
        installed.version = std::string(NoMessengerVersion);
    }
    installed.mainAdvertOffset = MainAdvertOffset(installed.version);
    try {
        installed.major = MajorVersion(installed.version);
    } catch (const ConversionError&) {
    }
    installed.executable = platform::readSharedIfThere(system, MessengerExecutable(folder));
    installed.backupPath = BackupPath(system, folder);
    installed.backup = platform::readSharedIfThere(system, installed.backupPath);
    if (!installed.backup && installed.executable)
        if (auto earlier = EarlierOriginalBackup(system, *installed.executable, installed.mainAdvertOffset,
                                                 installed.major)) {
            installed.backup = std::move(earlier->bytes);
            installed.backupPath = std::move(earlier->path);
            installed.backupLeftByEarlierVersion = true;
        }
    installed.state = JudgeBackup(installed.executable.get(), installed.backup.get(),
                                  installed.mainAdvertOffset, installed.major);
    return installed;
}

std::vector<std::string> OtherEarlierBackups(platform::Platform& system, const InstalledBackup& installed) {
    std::vector<std::string> others;
    for (const std::string& earlier : EarlierBackupPaths(system))
        if (earlier != installed.backupPath && system.fileExists(earlier))
            others.push_back(earlier);
    return others;
}

void TakeInEarlierBackup(platform::Platform& system, const std::string& folder) {
    const std::string stored = BackupPath(system, folder);
    if (system.fileExists(stored))
        return;
    bool earlierThere = false;
    for (const std::string& earlier : EarlierBackupPaths(system))
        earlierThere = earlierThere || system.fileExists(earlier);
    if (!earlierThere)
        return;
    const InstalledBackup installed = ReadInstalledBackup(system, folder);
    if (!installed.backupLeftByEarlierVersion)
        return;
    // A copy: another installation of the same release may claim the same original.
    system.writeFileShared(stored, installed.backup);
}

ChangeSession::~ChangeSession() {
    m_system.finishChanges();
}

Refusal NothingChanged(std::string_view refusal) {
    std::string sentence(refusal);
    while (!sentence.empty() && (sentence.back() == ' ' || sentence.back() == '\n'))
        sentence.pop_back();
    if (!sentence.empty() && sentence.back() != '.')
        sentence += '.';
    return {refusal::kNotWritable, {sentence}};
}
