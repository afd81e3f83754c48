#pragma once

#include "platform/Platform.h"

#include <string>

namespace platform::win32 {

std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view wide);
std::string lastErrorText(unsigned long error);

std::unique_ptr<RegistryKey> openWin32RegistryKey(RegistryRoot root, std::string_view path,
                                                  RegistryAccess access);

class Win32Platform final : public Platform {
public:
    std::unique_ptr<RegistryKey> openRegistryKey(RegistryRoot root, std::string_view path,
                                                 RegistryAccess access) override {
        return openWin32RegistryKey(root, path, access);
    }
    std::filesystem::path nativePath(std::string_view path) override;
    std::optional<std::string> programPath(const std::filesystem::path& native) override;
    bool fileExists(std::string_view path) override;
    std::vector<std::uint8_t> readFile(std::string_view path) override;
    void writeFile(std::string_view path, std::span<const std::uint8_t> bytes) override;
    void checkWritable(std::string_view path) override;
    bool deleteFile(std::string_view path) override;
    bool isMessengerRunning() override;
    std::string registryWriteRefusal() override;
    bool hasAdministratorRights() override;
    std::string systemDescription() override;
    std::unique_ptr<InstanceClaim> claimSingleInstance(std::string_view name) override;
    bool openProgram(std::string_view path, bool hidden) override;
    bool openUrl(std::string_view url) override;
    std::filesystem::path localAppDataFolder() override;
    std::string localAppDataPath() override;
    std::filesystem::path windowsFolder() override;
    std::filesystem::path tempFolder() override;
};

} // namespace platform::win32
