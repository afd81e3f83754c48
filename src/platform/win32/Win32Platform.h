#pragma once

#include "platform/FileMove.h"
#include "platform/Platform.h"

#include <memory>
#include <string>
#include <unordered_set>

namespace platform::win32 {

std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view wide);
std::string lastErrorText(unsigned long error);

// Names compared as Windows compares file names: ordinally, without regard to case.
bool startsWithNoCase(std::wstring_view text, std::wstring_view prefix);
bool equalNoCase(std::wstring_view a, std::wstring_view b);

// Whether a process whose executable has this file name runs, in any session; names compare as
// Windows compares file names.
bool processWithImageNameRuns(std::wstring_view imageName);
// The account this process runs as, "S-1-5-21-..."; empty when its token does not say.
std::wstring currentUserSid();
// The mutex the running copy called `name` holds: of this program and this user only. Empty when the
// user cannot be told.
std::wstring instanceMutexName(std::string_view name);

// A FileCreateError with the system's reason, so a refusal of rights can be told from the others.
class CreateFailure : public FileCreateError {
public:
    CreateFailure(const std::string& message, unsigned long code) : FileCreateError(message), m_code(code) {}
    unsigned long code() const { return m_code; }

private:
    unsigned long m_code;
};

// Raises the CreateFailure for `path` that the system's `error` means.
[[noreturn]] void cannotCreate(std::string_view path, unsigned long error);

class ElevatedStep;

std::unique_ptr<RegistryKey> openWin32RegistryKey(RegistryRoot root, std::string_view path,
                                                  RegistryAccess access);

class Win32Platform final : public Platform {
public:
    // `mayElevate`: a write the user's rights refuse goes through the elevated step (never in the step).
    explicit Win32Platform(bool mayElevate = true);
    ~Win32Platform() override;
    std::unique_ptr<RegistryKey> openRegistryKey(RegistryRoot root, std::string_view path,
                                                 RegistryAccess access) override {
        return openWin32RegistryKey(root, path, access);
    }
    std::filesystem::path nativePath(std::string_view path) override;
    std::optional<std::string> programPath(const std::filesystem::path& native) override;
    std::string resolvedFolder(std::string_view folder) override;
    bool fileExists(std::string_view path) override;
    std::vector<std::uint8_t> readFile(std::string_view path) override;
    void writeFile(std::string_view path, std::span<const std::uint8_t> bytes) override;
    void checkWritable(std::string_view path) override;
    bool deleteFile(std::string_view path) override;
    std::string stageFile(std::string_view path, std::span<const std::uint8_t> bytes) override;
    void commitStagedFile(std::string_view temporary, std::string_view path) override;
    std::string fileStamp(std::string_view path) override;
    std::unique_ptr<RunLock> lockRuns(std::string_view lockFile, int waitMilliseconds,
                                      std::string& holder) override;
    void finishChanges() override;
    bool isMessengerRunning() override;
    std::string registryWriteRefusal() override;
    bool hasAdministratorRights() override;
    std::string systemDescription() override;
    std::unique_ptr<InstanceClaim> claimSingleInstance(std::string_view name) override;
    std::string openProgram(std::string_view path, bool hidden) override;
    bool installsUpdates() override { return true; }
    std::string startInstaller(const std::filesystem::path& downloaded, std::string_view statement,
                               std::string_view signature) override;
    bool openUrl(std::string_view url) override;
    std::filesystem::path localAppDataFolder() override;
    std::string programFolderPath() override;
    std::string localAppDataPath() override;
    std::filesystem::path windowsFolder() override;
    std::filesystem::path tempFolder() override;

private:
    // With this process's own rights.
    void checkWritableHere(std::string_view path);
    void writeFileHere(std::string_view path, std::span<const std::uint8_t> bytes);
    bool deleteFileHere(std::string_view path);
    std::string stageFileHere(std::string_view path, std::span<const std::uint8_t> bytes);
    void commitStagedFileHere(std::string_view temporary, std::string_view path);
    // The file written whole and flushed beside `path` under a temporary name, which it returns.
    std::wstring writeTemporaryHere(std::string_view path, std::span<const std::uint8_t> bytes,
                                    std::wstring_view kind);
    // Whether a refusal of `path` with `code` is one the elevated step may overcome.
    bool elevationHelps(std::string_view path, unsigned long code);
    ElevatedStep& step(std::string_view path);

    bool m_mayElevate;
    std::unique_ptr<ElevatedStep> m_step;        // the run's, once one of its files needed it
    std::unordered_set<std::string> m_stepFiles; // the run's files it writes (folded case)
};

} // namespace platform::win32
