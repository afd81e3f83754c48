#pragma once

#include "platform/ForwardingPlatform.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace workflows {

// A run's view of the system while it decides what to do: reads see what the run has written so far,
// and nothing it writes reaches the system. Files and settings are collected, in the order the run
// first changed them, for the commit (workflows/ChangeRun.h) or for a dry run to show. Everything else
// is the system's own.
class StagedSystem final : public platform::ForwardingPlatform {
public:
    struct File {
        std::string path;                                        // as the run first spelled it
        std::shared_ptr<const std::vector<std::uint8_t>> bytes;  // null: removed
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

    const std::vector<File>& files() const { return m_files; }
    const std::vector<Setting>& settings() const { return m_settings; }
    // Whether the file lies in this program's own store, whose folders a run may make.
    bool inProgramStore(std::string_view path);

    std::unique_ptr<platform::RegistryKey> openRegistryKey(platform::RegistryRoot root, std::string_view path,
                                                           platform::RegistryAccess access) override;
    // Once per folder and run: the run's files are named from it many times.
    std::string resolvedFolder(std::string_view folder) override;
    bool fileExists(std::string_view path) override;
    std::vector<std::uint8_t> readFile(std::string_view path) override;
    std::shared_ptr<const std::vector<std::uint8_t>> readFileShared(std::string_view path) override;
    void writeFile(std::string_view path, std::span<const std::uint8_t> bytes) override;
    void writeFileShared(std::string_view path,
                         std::shared_ptr<const std::vector<std::uint8_t>> bytes) override;
    void checkWritable(std::string_view path) override;
    void checkAllWritable(const std::vector<std::string>& paths) override;
    bool deleteFile(std::string_view path) override;
    std::string localAppDataPath() override;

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

    bool m_checkWrites;
    std::vector<File> m_files;
    std::map<std::string, std::size_t> m_fileIndex;
    std::map<std::string, Read> m_read;
    std::map<std::string, std::string, std::less<>> m_resolved;
    std::vector<Setting> m_settings;
    std::optional<std::string> m_localAppData;
};

} // namespace workflows
