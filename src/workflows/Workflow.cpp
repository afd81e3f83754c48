#include "workflows/Workflow.h"

#include "engine/MessengerLocator.h"
#include "engine/Vantrel.h"
#include "platform/Platform.h"

std::optional<std::vector<std::uint8_t>> ReadIfThere(platform::Platform& system, std::string_view path) {
    if (!system.fileExists(path))
        return std::nullopt;
    try {
        return system.readFile(path);
    } catch (const platform::FileError&) {
        return std::nullopt;
    }
}

std::string ChangeRefusal(platform::Platform& system, const std::string& folder, bool anyTicked,
                          bool writesRegistry) {
    if (!system.fileExists(MessengerExecutable(folder)))
        return std::string(refusal::NotLocated);
    if (IsMessengerRunning(system))
        return std::string(refusal::Running);
    if (!anyTicked)
        return std::string(refusal::NothingTicked);
    return writesRegistry ? system.registryWriteRefusal() : std::string();
}

InstalledBackup ReadInstalledBackup(platform::Platform& system, const std::string& folder) {
    InstalledBackup installed;
    try {
        installed.version = ReadMessengerVersion(system);
    } catch (const platform::RegistryError&) {
        installed.version = std::string(NoMessengerVersion);
    }
    installed.mainAdvertOffset = MainAdvertOffset(installed.version);
    try {
        installed.major = MajorVersion(installed.version);
    } catch (const ConversionError&) {
    }
    installed.executable = ReadIfThere(system, MessengerExecutable(folder));
    installed.backup = ReadIfThere(system, BackupFileName);
    installed.state = JudgeBackup(installed.executable, installed.backup, installed.mainAdvertOffset,
                                  installed.major);
    return installed;
}

ChangeSession::~ChangeSession() {
    m_system.finishChanges();
}

std::string NothingChanged(std::string_view refusal) {
    std::string sentence(refusal);
    while (!sentence.empty() && (sentence.back() == ' ' || sentence.back() == '\n'))
        sentence.pop_back();
    if (!sentence.empty() && sentence.back() != '.')
        sentence += '.';
    return sentence + " Nothing was changed.";
}
