#pragma once

#include "platform/Platform.h"

namespace platform {

// A system that does what another does: a view of it (a run's staged one, a test's) overrides only the
// behaviour it changes.
class ForwardingPlatform : public Platform {
public:
    // Keeps only a reference, so `inner` must outlive this object.
    explicit ForwardingPlatform(Platform& inner) : m_inner(inner) {}
    // Lets an override, or its user, reach the unaltered behaviour behind this view.
    Platform& inner() { return m_inner; }

    std::unique_ptr<RegistryKey> openRegistryKey(RegistryRoot root, std::string_view path,
                                                 RegistryAccess access) override {
        return m_inner.openRegistryKey(root, path, access);
    }
    bool registryMayMention(std::string_view word) override { return m_inner.registryMayMention(word); }
    std::string registryStamp() override { return m_inner.registryStamp(); }
    std::filesystem::path nativePath(std::string_view path) override { return m_inner.nativePath(path); }
    std::optional<std::string> programPath(const std::filesystem::path& native) override {
        return m_inner.programPath(native);
    }
    std::string resolvedFolder(std::string_view folder) override { return m_inner.resolvedFolder(folder); }
    bool fileExists(std::string_view path) override { return m_inner.fileExists(path); }
    std::vector<std::uint8_t> readFile(std::string_view path) override { return m_inner.readFile(path); }
    std::shared_ptr<const std::vector<std::uint8_t>> readFileShared(std::string_view path) override {
        return m_inner.readFileShared(path);
    }
    void writeFile(std::string_view path, std::span<const std::uint8_t> bytes) override {
        m_inner.writeFile(path, bytes);
    }
    void writeFileShared(std::string_view path,
                         std::shared_ptr<const std::vector<std::uint8_t>> bytes) override {
        m_inner.writeFileShared(path, std::move(bytes));
    }
    void checkWritable(std::string_view path) override { m_inner.checkWritable(path); }
    void checkAllWritable(const std::vector<std::string>& paths) override { m_inner.checkAllWritable(paths); }
    bool deleteFile(std::string_view path) override { return m_inner.deleteFile(path); }
    std::string stageFile(std::string_view path, std::span<const std::uint8_t> bytes) override {
        return m_inner.stageFile(path, bytes);
    }
    void commitStagedFile(std::string_view temporary, std::string_view path) override {
        m_inner.commitStagedFile(temporary, path);
    }
    std::string fileStamp(std::string_view path) override { return m_inner.fileStamp(path); }
    std::unique_ptr<RunLock> lockRuns(std::string_view file, int wait, std::string& holder) override {
        return m_inner.lockRuns(file, wait, holder);
    }
    std::optional<std::pair<std::string, std::string>>
    currentUserRegistryWith(const std::vector<RegistryChange>& changes) override {
        return m_inner.currentUserRegistryWith(changes);
    }
    void applyRegistryChanges(const std::vector<RegistryChange>& changes) override {
        m_inner.applyRegistryChanges(changes);
    }
    void finishChanges() override { m_inner.finishChanges(); }
    bool isMessengerRunning() override { return m_inner.isMessengerRunning(); }
    std::string registryWriteRefusal() override { return m_inner.registryWriteRefusal(); }
    std::string missingSystemRefusal() override { return m_inner.missingSystemRefusal(); }
    bool hasAdministratorRights() override { return m_inner.hasAdministratorRights(); }
    WinePrefixes* winePrefixes() override { return m_inner.winePrefixes(); }
    std::string programFolderPath() override { return m_inner.programFolderPath(); }
    std::string systemDescription() override { return m_inner.systemDescription(); }
    std::unique_ptr<InstanceClaim> claimSingleInstance(std::string_view name) override {
        return m_inner.claimSingleInstance(name);
    }
    std::string openProgram(std::string_view path, bool hidden) override {
        return m_inner.openProgram(path, hidden);
    }
    bool installsUpdates() override { return m_inner.installsUpdates(); }
    std::string startInstaller(const std::filesystem::path& downloaded, std::string_view statement,
                               std::string_view signature) override {
        return m_inner.startInstaller(downloaded, statement, signature);
    }
    bool openUrl(std::string_view url) override { return m_inner.openUrl(url); }
    std::filesystem::path localAppDataFolder() override { return m_inner.localAppDataFolder(); }
    std::string localAppDataPath() override { return m_inner.localAppDataPath(); }
    std::filesystem::path windowsFolder() override { return m_inner.windowsFolder(); }
    std::filesystem::path tempFolder() override { return m_inner.tempFolder(); }

private:
    // The only state of this class; being a reference, it cannot be pointed at another system
    // later.
    Platform& m_inner;
};

} // namespace platform
