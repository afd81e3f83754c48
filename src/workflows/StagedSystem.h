#pragma once

#include "platform/Platform.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A run's view of the system while it decides what to do: reads see what the run has written so far,
// and nothing it writes reaches the system. Files and settings are collected, in the order the run
// first changed them, for the commit (workflows/ChangeRun.h) or for a dry run to show. Everything else
// is the system's own.
class StagedSystem final : public platform::Platform {
public:
    struct File {
        std::string path;                                        // as the run first spelled it
        std::optional<std::vector<std::uint8_t>> bytes;          // nothing: removed
        std::shared_ptr<const std::vector<std::uint8_t>> before; // null: absent before the run
        std::string stamp; // of the file `before` was read from, taken before it was read
    };
    struct Setting {
        platform::RegistryChange change;
        std::optional<std::int32_t> before; // nothing: absent before the run
    };

    // `checkWrites`: whether each write is first checked as the system would refuse it (a dry run that
    // may not ask for administrator rights checks none).
    StagedSystem(platform::Platform& system, bool checkWrites);

    platform::Platform& real() { return m_system; }
    const std::vector<File>& files() const { return m_files; }
    const std::vector<Setting>& settings() const { return m_settings; }
    bool changesNothing() const { return m_files.empty() && m_settings.empty(); }
    // Whether the file lies in this program's own store, whose folders a run may make.
    bool inProgramStore(std::string_view path);

    std::unique_ptr<platform::RegistryKey> openRegistryKey(platform::RegistryRoot root, std::string_view path,
                                                           platform::RegistryAccess access) override;
    std::filesystem::path nativePath(std::string_view path) override { return m_system.nativePath(path); }
    std::optional<std::string> programPath(const std::filesystem::path& native) override {
        return m_system.programPath(native);
    }
    // Once per folder and run: the run's files are named from it many times.
    std::string resolvedFolder(std::string_view folder) override;
    std::optional<ForeignFolder> otherPrefixHolding(std::string_view folder) override {
        return m_system.otherPrefixHolding(folder);
    }
    bool fileExists(std::string_view path) override;
    std::vector<std::uint8_t> readFile(std::string_view path) override;
    std::shared_ptr<const std::vector<std::uint8_t>> readFileShared(std::string_view path) override;
    void writeFile(std::string_view path, std::span<const std::uint8_t> bytes) override;
    void checkWritable(std::string_view path) override;
    void checkAllWritable(const std::vector<std::string>& paths) override;
    bool deleteFile(std::string_view path) override;
    std::string stageFile(std::string_view path, std::span<const std::uint8_t> bytes) override {
        return m_system.stageFile(path, bytes);
    }
    void commitStagedFile(std::string_view temporary, std::string_view path) override {
        m_system.commitStagedFile(temporary, path);
    }
    std::string fileStamp(std::string_view path) override { return m_system.fileStamp(path); }
    std::unique_ptr<platform::RunLock> lockRuns(std::string_view lockFile, int waitMilliseconds,
                                                std::string& holder) override {
        return m_system.lockRuns(lockFile, waitMilliseconds, holder);
    }
    bool isMessengerRunning() override { return m_system.isMessengerRunning(); }
    std::string registryWriteRefusal() override { return m_system.registryWriteRefusal(); }
    std::string missingSystemRefusal() override { return m_system.missingSystemRefusal(); }
    bool hasAdministratorRights() override { return m_system.hasAdministratorRights(); }
    std::filesystem::path winePrefix() override { return m_system.winePrefix(); }
    std::optional<std::filesystem::path> chosenWinePrefix() override { return m_system.chosenWinePrefix(); }
    std::string programFolderPath() override { return m_system.programFolderPath(); }
    std::string systemDescription() override { return m_system.systemDescription(); }
    std::unique_ptr<platform::InstanceClaim> claimSingleInstance(std::string_view name) override {
        return m_system.claimSingleInstance(name);
    }
    bool openProgram(std::string_view path, bool hidden) override {
        return m_system.openProgram(path, hidden);
    }
    std::string startInstaller(const std::filesystem::path& downloaded, std::string_view sha1) override {
        return m_system.startInstaller(downloaded, sha1);
    }
    bool openUrl(std::string_view url) override { return m_system.openUrl(url); }
    std::filesystem::path localAppDataFolder() override { return m_system.localAppDataFolder(); }
    std::string localAppDataPath() override;
    std::filesystem::path windowsFolder() override { return m_system.windowsFolder(); }
    std::filesystem::path tempFolder() override { return m_system.tempFolder(); }

    // For the staged registry keys.
    std::optional<std::int32_t> stagedInteger(std::string_view key, std::string_view value,
                                              bool& staged) const;
    void stageSetting(std::string_view key, std::string_view value, std::optional<std::int32_t> integer,
                      std::optional<std::int32_t> before);

private:
    struct Read {
        std::string stamp;
        std::shared_ptr<const std::vector<std::uint8_t>> bytes;
    };
    std::string keyOf(std::string_view path);
    File* staged(std::string_view path);
    // The file as it is on the system, read once per run.
    const Read& onSystem(std::string_view path);

    platform::Platform& m_system;
    bool m_checkWrites;
    std::vector<File> m_files;
    std::map<std::string, std::size_t> m_fileIndex;
    std::map<std::string, Read> m_read;
    std::map<std::string, std::string, std::less<>> m_resolved;
    std::vector<Setting> m_settings;
    std::optional<std::string> m_localAppData;
};
