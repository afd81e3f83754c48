#pragma once

#include "platform/Platform.h"

#include <optional>

namespace platform::wine {

// The messenger installed in a Wine prefix: $WINEPREFIX (read at every call) unless one is given or
// chosen since.
class WinePlatform final : public Platform, public WinePrefixes {
public:
    WinePlatform() = default;
    explicit WinePlatform(std::filesystem::path prefix) : m_prefix(std::move(prefix)), m_prefixFixed(true) {}

    std::filesystem::path prefix() const;
    WinePrefixes* winePrefixes() override { return this; }
    std::filesystem::path current() override { return prefix(); }
    std::optional<std::filesystem::path> chosen() override;
    void use(const std::filesystem::path& prefix) override { m_prefix = prefix; }
    std::optional<ForeignFolder> holding(std::string_view folder) override;
    std::string programFolderPath() override;

    bool registryMayMention(std::string_view asciiWord) override;
    std::string registryStamp() override;
    std::unique_ptr<RegistryKey> openRegistryKey(RegistryRoot root, std::string_view path,
                                                 RegistryAccess access) override;
    std::filesystem::path nativePath(std::string_view path) override;
    std::optional<std::string> programPath(const std::filesystem::path& native) override;
    std::string resolvedFolder(std::string_view folder) override;
    bool fileExists(std::string_view path) override;
    std::vector<std::uint8_t> readFile(std::string_view path) override;
    void writeFile(std::string_view path, std::span<const std::uint8_t> bytes) override;
    void checkWritable(std::string_view path) override;
    void checkAllWritable(const std::vector<std::string>& paths) override;
    bool deleteFile(std::string_view path) override;
    std::string stageFile(std::string_view path, std::span<const std::uint8_t> bytes) override;
    void commitStagedFile(std::string_view temporary, std::string_view path) override;
    std::string fileStamp(std::string_view path) override;
    std::unique_ptr<RunLock> lockRuns(std::string_view lockFile, int waitMilliseconds,
                                      std::string& holder) override;
    std::optional<std::pair<std::string, std::string>>
    currentUserRegistryWith(const std::vector<RegistryChange>& changes) override;
    bool isMessengerRunning() override;
    std::string registryWriteRefusal() override;
    std::string missingSystemRefusal() override;
    bool hasAdministratorRights() override;
    std::string systemDescription() override;
    std::unique_ptr<InstanceClaim> claimSingleInstance(std::string_view name) override;
    std::string openProgram(std::string_view path, bool hidden) override;
    bool installsUpdates() override { return false; }
    std::string startInstaller(const std::filesystem::path& downloaded, std::string_view statement,
                               std::string_view signature) override;
    bool openUrl(std::string_view url) override;
    std::filesystem::path localAppDataFolder() override;
    std::string localAppDataPath() override;
    std::filesystem::path windowsFolder() override;
    std::filesystem::path tempFolder() override;

private:
    std::optional<std::filesystem::path> m_prefix;
    bool m_prefixFixed = false; // made for one prefix: never another's messenger
};

} // namespace platform::wine
