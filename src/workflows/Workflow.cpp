#include "workflows/Workflow.h"

#include "engine/InstallationStore.h"
#include "engine/MessengerLocator.h"
#include "engine/PatchEngine.h"
#include "platform/Platform.h"

namespace workflows {

using namespace engine;

platform::Refusal foreignFolderRefusal(platform::Platform& system, const std::string& folder) {
    const auto foreign = platform::prefixHolding(system, folder);
    if (!foreign)
        return {};
    return {refusal::kForeignFolder,
            {folder, foreign->winePrefix.string(), platform::winePrefixOf(system).string()}};
}

platform::Refusal changeRefusal(platform::Platform& system, const std::string& folder, bool anyTicked,
                                bool writesRegistry) {
    if (platform::Refusal refusal = foreignFolderRefusal(system, folder); !refusal.empty())
        return refusal;
    if (!system.fileExists(messengerExecutable(folder)))
        return refusal::kNotLocated;
    if (messengerRuns(system))
        return refusal::kRunning;
    if (!anyTicked)
        return refusal::kNothingTicked;
    return writesRegistry ? platform::Refusal::verbatim(system.registryWriteRefusal()) : platform::Refusal();
}

InstalledBackup readInstalledBackup(platform::Platform& system, const std::string& folder) {
    InstalledBackup installed;
    try {
        const MessengerVersion version = installedVersionOf(system, folder);
        installed.version = version.version;
        installed.registered = version.registered;
    } catch (const platform::RegistryError&) {
        installed.version = std::string(kNoMessengerVersion);
    }
    installed.mainAdvertOffset = mainAdvertOffsetOf(installed.version);
    try {
        installed.major = majorVersionOf(installed.version);
    } catch (const ConversionError&) {
    }
    installed.executable = platform::readSharedIfThere(system, messengerExecutable(folder));
    installed.backupPath = backupPathOf(system, folder);
    installed.backup = platform::readSharedIfThere(system, installed.backupPath);
    if (!installed.backup && installed.executable)
        if (auto earlier = earlierOriginalBackup(system, *installed.executable, installed.mainAdvertOffset,
                                                 installed.major)) {
            installed.backup = std::move(earlier->bytes);
            installed.backupPath = std::move(earlier->path);
            installed.backupLeftByEarlierVersion = true;
        }
    installed.state = judgeBackup(installed.executable.get(), installed.backup.get(),
                                  installed.mainAdvertOffset, installed.major);
    return installed;
}

std::vector<std::string> otherEarlierBackups(platform::Platform& system, const InstalledBackup& installed) {
    std::vector<std::string> others;
    for (const std::string& earlier : earlierBackupPaths(system))
        if (earlier != installed.backupPath && system.fileExists(earlier))
            others.push_back(earlier);
    return others;
}

void takeInEarlierBackup(platform::Platform& system, const std::string& folder) {
    const std::string stored = backupPathOf(system, folder);
    if (system.fileExists(stored))
        return;
    bool earlierThere = false;
    for (const std::string& earlier : earlierBackupPaths(system))
        earlierThere = earlierThere || system.fileExists(earlier);
    if (!earlierThere)
        return;
    const InstalledBackup installed = readInstalledBackup(system, folder);
    if (!installed.backupLeftByEarlierVersion)
        return;
    // A copy: another installation of the same release may claim the same original.
    system.writeFileShared(stored, installed.backup);
}

ChangeSession::~ChangeSession() {
    m_system.finishChanges();
}

platform::Refusal nothingChangedRefusal(std::string_view refusal) {
    std::string sentence(refusal);
    while (!sentence.empty() && (sentence.back() == ' ' || sentence.back() == '\n'))
        sentence.pop_back();
    if (!sentence.empty() && sentence.back() != '.')
        sentence += '.';
    return {refusal::kNotWritable, {sentence}};
}

} // namespace workflows
