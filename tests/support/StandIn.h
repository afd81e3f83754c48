#pragma once

#include "engine/PatchTable.h"
#include "platform/Platform.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

// A stand-in messenger installation, laid out exactly as a test or the demo asks for it.
namespace standin {

struct RegValue {
    enum class Kind { Dword, String } kind;
    std::uint32_t number = 0;
    std::string text;
};
inline RegValue dword(std::uint32_t number) {
    return {RegValue::Kind::Dword, number, {}};
}
inline RegValue text(std::string text) {
    return {RegValue::Kind::String, 0, std::move(text)};
}

inline constexpr std::size_t MiB = 1024 * 1024;
inline constexpr std::string_view DefaultFolder = "C:\\Program Files\\Yahoo!\\Messenger";

// Where an advert address lies in the stand-in executable; negative offsets count from its end.
struct AdvertPlacement {
    PatchId patch;
    std::int64_t offset;
};
std::vector<AdvertPlacement> defaultAdverts(); // all eight near the end, some at odd offsets

struct Options {
    std::optional<std::string> version = "10.0.0.1270"; // nothing: no messenger registered
    std::optional<RegValue> productVersion;             // overrides the version's value (type tests)
    bool win64 = true;

    bool pagerKey = true; // HKCU Software\yahoo\pager
    bool testKey = true;  // HKCU Software\yahoo\pager\Test
    bool runKey = true;   // HKCU Software\Microsoft\Windows\CurrentVersion\Run
    std::optional<RegValue> launchOnStartup;
    std::optional<RegValue> smileySearch;
    std::optional<RegValue> plural;
    std::optional<RegValue> runYahooPager;
    std::optional<RegValue> runMessenger;

    bool executable = true;
    std::size_t exeSize = 5 * MiB;
    std::vector<AdvertPlacement> adverts = defaultAdverts();
    bool mainAdvertPatched = false;
    // The file version in the executable's version resource: empty for the registered version,
    // nothing for no resource.
    std::optional<std::string> versionResource = std::string();
    std::optional<bool> skins; // default: only releases 10 and 11 have them
    std::string skinsComment;  // a comment that sets this release's skins apart from another's

    std::size_t userRegFiller = 0;   // pads user.reg with unrelated keys to about this many bytes
    std::size_t systemRegFiller = 0; // and system.reg

    std::string folder = std::string(DefaultFolder); // where the messenger is installed
    // Its App Paths and uninstall entries in the local machine's 32-bit view, as its installer makes them.
    bool registersFolder = false;
};

// Settings of a messenger that starts with Windows, as the demo shows it.
Options startsWithWindows(Options options = {});

// The executable's bytes: "MZ", filler like a real program's, the main-advert byte at the version's
// offset and the advert addresses where the options place them.
std::vector<std::uint8_t> executableImage(const Options& options);

// Writes the executable and the skins into the messenger's folder.
void writeMessengerFolder(const std::filesystem::path& folder, const Options& options);

// Writes a file whole, making its folder.
void writeText(const std::filesystem::path& file, const std::string& text);

// Writes the prefix's system.reg and user.reg (Wine's format), the executable and the skins.
void layOutPrefix(const std::filesystem::path& prefix, const Options& options);

// A stand-in installation for the platform this program was built for, removed when destroyed.
class Installation {
public:
    explicit Installation(const Options& options = {});
    ~Installation();
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;

    platform::Platform& system();
    // Installs another release over this one, as the messenger's installer would: its version in the
    // registry, its executable and its skins, in the same folder.
    void reinstall(const Options& options);
    std::string messengerFolder() const; // as the program spells it
    // Where the program keeps this installation's backup, as it spells it; writeBackup puts one there.
    std::string backupPath();
    void writeBackup(std::span<const std::uint8_t> bytes);
    std::filesystem::path root() const; // a scratch folder of the installation's own

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace standin
