/*
 * Holds the messenger's executable in memory, patches it there and writes it back. load() comes
 * first, the patch methods then change only the image, and nothing reaches the executable on disk
 * until save(). The patches overwrite bytes in place, either one switch byte at a known offset or
 * the first occurrence of a pattern, and report false when the expected bytes are not there.
 */
#include "engine/PatchEngine.h"

#include "engine/PatchTable.h"

#include <algorithm>

PatchEngine::PatchEngine(platform::Platform& system) : m_system(system) {}

std::string PatchEngine::executablePath() const {
    return MessengerExecutable(messengerFolder);
}

void PatchEngine::load() {
    try {
        // When the read throws, the assignment does not happen: an image loaded before stays, and
        // so does `m_loaded`.
        m_exeImage = m_system.readFile(executablePath());
    } catch (const std::exception&) {
        throw EngineError("Unable to load Yahoo Messenger data.");
    }
    m_loaded = true;
}

void PatchEngine::clear() {
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    std::vector<std::uint8_t>().swap(m_exeImage);
    m_loaded = false;
}

bool PatchEngine::save() {
    // Writing an empty image would destroy the messenger.
    if (!m_loaded)
        return false;
    try {
        m_system.writeFile(executablePath(), m_exeImage);
    } catch (const platform::FileCreateError&) {
        return false;
    }
    return true;
}

// Writes the image in memory, not the file on disk, so it must run before the first patch if the
// backup is to hold the loaded bytes.
bool PatchEngine::writeBackup(std::string_view path) {
    if (!m_loaded)
        return false;
    m_system.writeFile(path, m_exeImage);
    return m_system.fileExists(path);
}

bool PatchEngine::restoreBackup(std::string_view path) {
    if (!m_system.fileExists(path))
        return false;
    try {
        // Read in full before the executable is opened for writing, so a failed read leaves it
        // untouched. The image in memory is not refreshed: load() again before patching further,
        // or save() would write the old one.
        const std::vector<std::uint8_t> backup = m_system.readFile(path);
        m_system.writeFile(executablePath(), backup);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

// The unpatched byte comes first, the patched one second. Any major but 10 and 11, 0 included,
// gets the second pair.
std::pair<std::uint8_t, std::uint8_t> MainAdvertBytes(std::uint8_t major) {
    const bool newRelease = major == 10 || major == 11;
    using Bytes = std::pair<std::uint8_t, std::uint8_t>;
    return newRelease ? Bytes{0x57, 0x56} : Bytes{0x84, 0x83};
}

bool CarriesPatches(std::span<const std::uint8_t> image, std::int32_t pos, std::uint8_t major,
                    const Pump& pump) {
    // Offset 0 stands for an unlisted version and is skipped; the sign is tested before the cast,
    // which would turn a negative offset into a huge one.
    if (pos > 0 && static_cast<std::size_t>(pos) < image.size() &&
        image[static_cast<std::size_t>(pos)] == MainAdvertBytes(major).second)
        return true;
    // The webcam and video patches write the same bytes: each distinct replacement is searched once.
    std::vector<const std::vector<std::uint8_t>*> searched;
    for (const Patch& patch : Patches()) {
        if (patch.id == PatchId::AdvertUrls ||
            std::any_of(searched.begin(), searched.end(),
                        [&](auto* bytes) { return *bytes == patch.replacement; }))
            continue;
        if (FindFirst(image, patch.replacement, pump))
            return true;
        searched.push_back(&patch.replacement);
    }
    return false;
}

bool PatchEngine::carriesPatches(std::int32_t pos) const {
    return ::CarriesPatches(m_exeImage, pos, majorVersion, m_pump);
}

bool PatchEngine::patchMainAdvert(std::int32_t pos) {
    if (pos < 0 || static_cast<std::size_t>(pos) >= m_exeImage.size())
        return false;
    const auto [unpatched, patched] = MainAdvertBytes(majorVersion);
    std::uint8_t& switchByte = m_exeImage[static_cast<std::size_t>(pos)];
    // An image already patched fails here as well, so a second call returns false and changes
    // nothing.
    if (switchByte != unpatched)
        return false;
    switchByte = patched;
    return true;
}

bool PatchEngine::applyPatch(PatchId id) {
    const Patch& patch = PatchFor(id);
    const auto offset = FindFirst(m_exeImage, patch.pattern, m_pump);
    if (!offset)
        return false;
    // The image keeps its length. A replacement no longer than its pattern stays within the
    // matched bytes; a longer one would run over what follows.
    std::copy(patch.replacement.begin(), patch.replacement.end(),
              m_exeImage.begin() + static_cast<long>(*offset));
    return true;
}

bool PatchEngine::patchChangeRoomBanner() {
    return applyPatch(PatchId::ChangeRoomBanner);
}
bool PatchEngine::patchChatRoomAdvert() {
    return applyPatch(PatchId::ChatRoomAdvert);
}
bool PatchEngine::patchWebcamViewer() {
    return applyPatch(PatchId::WebcamViewer);
}
bool PatchEngine::patchWebcamViewerMedium() {
    return applyPatch(PatchId::WebcamViewerMedium);
}
bool PatchEngine::patchWebcamViewerBig() {
    return applyPatch(PatchId::WebcamViewerBig);
}
bool PatchEngine::patchWebcamUpload() {
    return applyPatch(PatchId::WebcamUpload);
}
bool PatchEngine::patchVideoCall() {
    return applyPatch(PatchId::VideoCall);
}
// Rewrites one occurrence per call, like the others, but CarriesPatches does not search for this
// replacement.
bool PatchEngine::patchAdvertUrls() {
    return applyPatch(PatchId::AdvertUrls);
}
