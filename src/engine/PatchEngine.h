#pragma once

#include "engine/AdvertHtml.h"
#include "engine/ByteSearch.h"
#include "engine/PatchTable.h"
#include "platform/Platform.h"

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Raised when the messenger's executable cannot be read into memory.
class EngineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file name of the backup of the messenger's executable (where it lies: engine/InstallationStore.h).
inline constexpr std::string_view kBackupFileName = "YahooMessenger.bak";

// The messenger's executable in a folder given as typed: the name is appended without a separator check.
inline std::string messengerExecutable(std::string_view folder) {
    return std::string(folder) + "\\YahooMessenger.exe";
}

// The main advert's byte before and after its patch, for a major version.
std::pair<std::uint8_t, std::uint8_t> mainAdvertBytes(std::uint8_t major);

// Whether an image carries this program's patches: the main advert's byte at `pos` (0: the release has
// none) in its patched state, or the replacement of any advert address. (The Urls replacement, eight zero
// bytes, proves nothing; whether an image comes from the backup is decided by relationToBackup.)
bool imageCarriesPatches(std::span<const std::uint8_t> image, std::int32_t pos, std::uint8_t major,
                         const Pump& pump = {});

// The patch engine: holds the messenger's executable in memory, patches it there and moves it
// between memory and disk.
class PatchEngine {
public:
    explicit PatchEngine(platform::Platform& system = platform::current());

    // The installation folder as the user entered it.
    const std::string& messengerFolder() const { return m_messengerFolder; }
    void setMessengerFolder(std::string folder) { m_messengerFolder = std::move(folder); }
    // The installed messenger's major version.
    std::uint8_t majorVersion() const { return m_majorVersion; }
    void setMajorVersion(std::uint8_t major) { m_majorVersion = major; }

    // Runs pending window events during scans; the windows stay alive while the engine works.
    void setPump(Pump pump) { m_pump = std::move(pump); }
    const Pump& pump() const { return m_pump; }

    // messengerFolder followed by "\YahooMessenger.exe", joined as it stands.
    std::string executablePath() const;
    const std::vector<std::uint8_t>& image() const { return *m_image; }

    // EngineError "Unable to load Yahoo Messenger data." when the file cannot be read.
    void load();
    void clear();
    // False when nothing is loaded or the executable cannot be opened for writing (held by a running
    // program).
    bool save();
    // False when nothing is loaded; otherwise whether a file exists at `path` after writing the image there.
    bool writeBackup(std::string_view path);
    // Whether the loaded image carries this program's patches, for majorVersion.
    bool carriesPatches(std::int32_t pos) const;
    // Copies the file at `path` over the executable; false on any failure. The image is not touched.
    bool restoreBackup(std::string_view path);

    // Switches the main advert's byte at `pos` when it holds the unpatched value for majorVersion.
    bool patchMainAdvert(std::int32_t pos);

    // Writes the patch's replacement over the first place its pattern is found; false when it is not.
    bool applyPatch(PatchId id);

private:
    // The image to patch: a copy of the one read or written, made at the first change.
    std::vector<std::uint8_t>& changedImage();

    platform::Platform& m_system;
    std::string m_messengerFolder;
    std::uint8_t m_majorVersion = 0;
    // Shared with the run's view of the files while unchanged, so a run holds the executable once.
    std::shared_ptr<const std::vector<std::uint8_t>> m_image;
    std::vector<std::uint8_t>* m_changed = nullptr; // m_image, when this engine alone holds it
    bool m_loaded = false;
    Pump m_pump;
};

} // namespace engine
