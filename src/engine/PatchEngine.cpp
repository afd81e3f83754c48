#include "engine/PatchEngine.h"

#include "engine/PatchTable.h"

#include <algorithm>

namespace engine {

namespace {
const auto kNoImage = std::make_shared<const std::vector<std::uint8_t>>();
}

PatchEngine::PatchEngine(platform::Platform& system) : m_system(system), m_image(kNoImage) {}

std::string PatchEngine::executablePath() const {
    return messengerExecutable(m_messengerFolder);
}

void PatchEngine::load() {
    try {
        m_image = m_system.readFileShared(executablePath());
        m_changed = nullptr;
    } catch (const std::exception&) {
        throw EngineError("Unable to load Yahoo Messenger data.");
    }
    m_loaded = true;
}

void PatchEngine::clear() {
    m_image = kNoImage;
    m_changed = nullptr;
    m_loaded = false;
}

std::vector<std::uint8_t>& PatchEngine::changedImage() {
    if (!m_changed) {
        auto copy = std::make_shared<std::vector<std::uint8_t>>(*m_image);
        m_changed = copy.get();
        m_image = std::move(copy);
    }
    return *m_changed;
}

bool PatchEngine::save() {
    // Writing an empty image would destroy the messenger.
    if (!m_loaded)
        return false;
    try {
        m_system.writeFileShared(executablePath(), m_image);
        m_changed = nullptr; // the written bytes stay as written
    } catch (const platform::FileCreateError&) {
        return false;
    }
    return true;
}

bool PatchEngine::writeBackup(std::string_view path) {
    if (!m_loaded)
        return false;
    m_system.writeFileShared(path, m_image);
    m_changed = nullptr;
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

std::pair<std::uint8_t, std::uint8_t> mainAdvertBytes(std::uint8_t major) {
    const bool newRelease = major == 10 || major == 11;
    using Bytes = std::pair<std::uint8_t, std::uint8_t>;
    return newRelease ? Bytes{0x57, 0x56} : Bytes{0x84, 0x83};
}

bool imageCarriesPatches(std::span<const std::uint8_t> image, std::int32_t pos, std::uint8_t major,
                         const Pump& pump) {
    if (pos > 0 && static_cast<std::size_t>(pos) < image.size() &&
        image[static_cast<std::size_t>(pos)] == mainAdvertBytes(major).second)
        return true;
    // The webcam and video patches write the same bytes: each distinct replacement is searched once.
    std::vector<const std::vector<std::uint8_t>*> searched;
    for (const Patch& patch : patchTable()) {
        if (patch.id == PatchId::AdvertUrls ||
            std::any_of(searched.begin(), searched.end(),
                        [&](auto* bytes) { return *bytes == patch.replacement; }))
            continue;
        if (findFirst(image, patch.replacement, pump))
            return true;
        searched.push_back(&patch.replacement);
    }
    return false;
}

bool PatchEngine::carriesPatches(std::int32_t pos) const {
    return imageCarriesPatches(*m_image, pos, m_majorVersion, m_pump);
}

bool PatchEngine::patchMainAdvert(std::int32_t pos) {
    if (pos < 0 || static_cast<std::size_t>(pos) >= m_image->size())
        return false;
    const auto [unpatched, patched] = mainAdvertBytes(m_majorVersion);
    if ((*m_image)[static_cast<std::size_t>(pos)] != unpatched)
        return false;
    changedImage()[static_cast<std::size_t>(pos)] = patched;
    return true;
}

bool PatchEngine::applyPatch(PatchId id) {
    const Patch& patch = patchFor(id);
    const auto offset = findFirst(*m_image, patch.pattern, m_pump);
    if (!offset)
        return false;
    std::copy(patch.replacement.begin(), patch.replacement.end(),
              changedImage().begin() + static_cast<long>(*offset));
    return true;
}

} // namespace engine
