#include "skins/InstalledSkins.h"

#include "skins/SkinDerivation.h"
#include "skins/Storage.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>

namespace {

constexpr std::string_view kFileNames[] = {"IMWindow.xml", "FriendList.xml", "ContactCard.xml"};
constexpr std::string_view kSkinFolders[] = {"IMWindow", "FriendList", "ContactCard"};

std::string_view fileName(Skin skin) {
    return kFileNames[static_cast<int>(skin)];
}

// The same installation however its folder is typed: case, doubled or trailing separators.
std::string installationKey(std::string_view folder) {
    std::string canonical;
    for (char c : folder) {
        if (c == '/')
            c = '\\';
        if (c == '\\' && !canonical.empty() && canonical.back() == '\\')
            continue;
        canonical.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
    while (!canonical.empty() && canonical.back() == '\\')
        canonical.pop_back();
    std::uint64_t hash = 0xcbf29ce484222325ull; // FNV-1a
    for (unsigned char c : canonical)
        hash = (hash ^ c) * 0x100000001b3ull;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

std::string text(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

std::string unrecognised(const std::string& path) {
    return "The skin file \"" + path + "\" is not one this program recognises, so nothing was changed.";
}

} // namespace

std::string SkinStoreRoot(platform::Platform& system) {
    return system.localAppDataPath() + "\\Quellix\\Skins";
}

InstalledSkins::InstalledSkins(platform::Platform& system, std::string messengerFolder)
    : m_system(system), m_folder(std::move(messengerFolder)) {}

std::string InstalledSkins::installedPath(Skin skin) const {
    return m_folder + "\\skins\\Default\\" + std::string(kSkinFolders[static_cast<int>(skin)]) + "\\" +
           std::string(fileName(skin));
}

std::string InstalledSkins::storeFolder() const {
    return SkinStoreRoot(m_system) + "\\" + installationKey(m_folder);
}

std::string InstalledSkins::keptPath(Skin skin) const {
    return storeFolder() + "\\" + std::string(fileName(skin));
}

InstalledSkins::Text InstalledSkins::original(Skin skin) const {
    if (m_system.fileExists(keptPath(skin)))
        return {text(m_system.readFile(keptPath(skin))), {}};
    const std::string path = installedPath(skin);
    std::string installed;
    try {
        installed = text(m_system.readFile(path));
    } catch (const std::exception&) {
        return {std::nullopt, "The skin file \"" + path + "\" could not be read, so nothing was changed."};
    }
    std::optional<std::string> recovered;
    switch (skin) {
    case Skin::IMWindow:
        recovered = RecoverImWindow(installed);
        break;
    case Skin::FriendList:
        recovered = RecoverFriendList(installed);
        break;
    case Skin::ContactCard:
        recovered = RecoverContactCard(installed, text(TmxStorage(m_system).content(TmxStorage::Contact)));
        break;
    }
    if (!recovered)
        return {std::nullopt, unrecognised(path)};
    return {std::move(recovered), {}};
}

InstalledSkins::Text InstalledSkins::derived(Skin skin,
                                             std::optional<std::string> (*derive)(std::string_view)) const {
    Text result = original(skin);
    if (result.text && !(result.text = derive(*result.text)))
        result.refusal = unrecognised(installedPath(skin));
    return result;
}

InstalledSkins::Text InstalledSkins::imWindowWithoutAdvert() const {
    return derived(Skin::IMWindow, ImWindowWithoutAdvert);
}

InstalledSkins::Text InstalledSkins::friendListTemplate() const {
    return derived(Skin::FriendList, FriendListTemplate);
}

void InstalledSkins::write(Skin skin, std::string_view text) const {
    keepOriginals();
    m_system.writeFile(installedPath(skin),
                       std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void InstalledSkins::keepOriginals() const {
    for (Skin skin : {Skin::IMWindow, Skin::FriendList, Skin::ContactCard}) {
        if (m_system.fileExists(keptPath(skin)))
            continue;
        const Text kept = original(skin);
        if (!kept.text)
            continue;
        std::filesystem::create_directories(m_system.nativePath(storeFolder()));
        m_system.writeFile(keptPath(skin), std::span(reinterpret_cast<const std::uint8_t*>(kept.text->data()),
                                                     kept.text->size()));
    }
}
