#include "skins/InstalledSkins.h"

#include "engine/Refusals.h"

#include "engine/BackupRelation.h"
#include "engine/InstallationStore.h"
#include "engine/MessengerLocator.h"
#include "engine/PatchEngine.h"
#include "skins/SkinDerivation.h"
#include "skins/StoredFiles.h"
#include "update/Digest.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>

namespace skins {

using namespace engine;
using namespace update;

namespace {

// These three tables and SkinRelease::keptSha256 are indexed by the enum's value, so all of them
// must stay in the order of Skin.
constexpr Skin kSkins[] = {Skin::IMWindow, Skin::FriendList, Skin::ContactCard};
constexpr std::string_view kFileNames[] = {"IMWindow.xml", "FriendList.xml", "ContactCard.xml"};
constexpr std::string_view kSkinFolders[] = {"IMWindow", "FriendList", "ContactCard"};
constexpr std::string_view kReleaseFileName = "KeptFrom.txt";

std::string_view fileName(Skin skin) {
    return kFileNames[static_cast<int>(skin)];
}

std::string text(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

std::span<const std::uint8_t> bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string sha256Of(std::string_view text) {
    return digestHex(bytesDigest(bytes(text), DigestAlgorithm::SHA256), false);
}

// The record's name for a kept original's digest, beside its "sha256" and "release-sha256".
std::string digestName(Skin skin) {
    return std::string(fileName(skin)) + "-sha256";
}

platform::Refusal unrecognised(const std::string& path) {
    return {refusal::kSkinUnrecognised, {path}};
}

std::string emptyContactCard(platform::Platform& system) {
    return text(StoredFiles(system).content(StoredFiles::EmptyContactCard));
}

std::string installedVersion(platform::Platform& system, const std::string& folder) {
    try {
        return installedVersionOf(system, folder).version;
    } catch (const platform::RegistryError&) {
        return std::string(kNoMessengerVersion);
    }
}

// The digest of the installed executable with every patch applied everywhere, remembered while the file
// is unchanged: several questions of one run ask for it, and hashing megabytes is not free.
std::string releaseDigest(platform::Platform& system, const std::string& folder) {
    struct Remembered {
        std::filesystem::path file;
        std::uintmax_t size = 0;
        std::filesystem::file_time_type modified;
        std::string digest;
    };
    static Remembered remembered;
    const std::filesystem::path file = system.nativePath(messengerExecutable(folder));
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    const auto modified = std::filesystem::last_write_time(file, error);
    if (!error && !remembered.digest.empty() && remembered.file == file && remembered.size == size &&
        remembered.modified == modified)
        return remembered.digest;
    std::shared_ptr<const std::vector<std::uint8_t>> read;
    try {
        read = system.readFileShared(messengerExecutable(folder));
    } catch (const platform::FileError&) {
        return {};
    }
    const std::vector<std::uint8_t>& image = *read;
    const std::string version = installedVersion(system, folder);
    std::uint8_t major = 0;
    try {
        major = majorVersionOf(version);
    } catch (const ConversionError&) {
    }
    const std::vector<PatchPlace> places = isPatchedEverywhere(image, mainAdvertOffsetOf(version), major);
    const std::string digest = digestHex(
        digestOf(DigestAlgorithm::SHA256,
                 [&](const DigestConsumer& consume) {
                     std::size_t done = 0;
                     for (const PatchPlace& place : places) {
                         if (place.at < done)
                             continue; // overlapping windows: the first one's bytes stand
                         consume(image.data() + done, place.at - done);
                         consume(place.bytes.data(), std::min(place.bytes.size(), image.size() - place.at));
                         done = std::min(image.size(), place.at + place.bytes.size());
                     }
                     consume(image.data() + done, image.size() - done);
                 }),
        false);
    if (!error)
        remembered = {file, size, modified, digest};
    return digest;
}

} // namespace

std::optional<std::string> recoverSkin(Skin skin, std::string_view installed, std::string_view emptyCard) {
    switch (skin) {
    case Skin::IMWindow:
        return recoverImWindow(installed);
    case Skin::FriendList:
        return recoverFriendList(installed);
    case Skin::ContactCard:
        return recoverContactCard(installed, emptyCard);
    }
    return std::nullopt;
}

InstalledSkins::InstalledSkins(platform::Platform& system, std::string messengerFolder)
    : m_system(system), m_folder(std::move(messengerFolder)) {}

std::string InstalledSkins::installedPath(Skin skin) const {
    return m_folder + "\\skins\\Default\\" + std::string(kSkinFolders[static_cast<int>(skin)]) + "\\" +
           std::string(fileName(skin));
}

std::string InstalledSkins::storeFolder() const {
    return installationStoreFolder(m_system, m_folder);
}

std::string InstalledSkins::keptPath(Skin skin) const {
    return storeFolder() + "\\" + std::string(fileName(skin));
}

std::string InstalledSkins::releasePath() const {
    return storeFolder() + "\\" + std::string(kReleaseFileName);
}

std::optional<std::string> InstalledSkins::kept(Skin skin) const {
    // A missing file means nothing is kept. A failure to read a file that exists is not caught
    // here and reaches the caller.
    if (!m_system.fileExists(keptPath(skin)))
        return std::nullopt;
    return text(m_system.readFile(keptPath(skin)));
}

std::optional<SkinRelease> InstalledSkins::keptFrom() const {
    if (!m_system.fileExists(releasePath()))
        return std::nullopt;
    std::istringstream lines(text(m_system.readFile(releasePath())));
    SkinRelease release;
    for (std::string line; std::getline(lines, line);) {
        // Splits at the first "=", so a value may contain further ones.
        // "FriendList.xml-sha256=ab12" stores "ab12" at index 1; lines without "=" and unknown
        // names are skipped, and a repeated name takes its last value.
        const auto equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string name = line.substr(0, equals), value = line.substr(equals + 1);
        // A value that is not a number becomes 0, which keptFromThisRelease treats as no size
        // recorded.
        if (name == "size")
            release.size = std::strtoull(value.c_str(), nullptr, 10);
        else if (name == "sha256")
            release.sha256 = value;
        else if (name == "version")
            release.version = value;
        else if (name == "release-sha256")
            release.releaseSha256 = value;
        else
            for (Skin skin : kSkins)
                if (name == digestName(skin))
                    release.keptSha256[static_cast<int>(skin)] = value;
    }
    return release;
}

bool InstalledSkins::keptFromThisRelease() const {
    const std::optional<SkinRelease> release = keptFrom();
    if (!release)
        return true; // kept before releases were recorded: each skin is judged by its content
    if (release->version != installedVersion(m_system, m_folder))
        return false;
    std::error_code error;
    const auto size = std::filesystem::file_size(m_system.nativePath(messengerExecutable(m_folder)), error);
    if (error)
        return true; // no executable to tell the release by: the version alone tells it
    if (release->size != 0 && size != release->size)
        return false;
    return release->releaseSha256.empty() || release->releaseSha256 == releaseDigest(m_system, m_folder);
}

InstalledSkins::Text InstalledSkins::recovered(Skin skin) const {
    const std::string path = installedPath(skin);
    std::string installed;
    try {
        installed = text(m_system.readFile(path));
    } catch (const std::exception&) {
        return {std::nullopt, platform::Refusal(refusal::kSkinUnreadable, {path})};
    }
    std::optional<std::string> original = recoverSkin(skin, installed, emptyContactCard(m_system));
    if (!original)
        return {std::nullopt, unrecognised(path)};
    return {std::move(original), {}};
}

bool InstalledSkins::installedDiffersFromKept(Skin skin) const {
    const std::optional<std::string> keptText = kept(skin);
    if (!keptText || !m_system.fileExists(installedPath(skin)))
        return false;
    const std::string installed = text(m_system.readFile(installedPath(skin)));
    const std::optional<std::string> original = recoverSkin(skin, installed, emptyContactCard(m_system));
    return original && *original == installed && installed != *keptText;
}

bool InstalledSkins::keptUnchanged(Skin skin) const {
    const std::optional<std::string> keptText = kept(skin);
    return !keptText || keptUnchanged(skin, *keptText);
}

bool InstalledSkins::keptUnchanged(Skin skin, std::string_view keptText) const {
    const std::optional<SkinRelease> release = keptFrom();
    if (!release || release->keptSha256[static_cast<int>(skin)].empty())
        return true; // kept by an earlier version: trusted until its digest is recorded
    return release->keptSha256[static_cast<int>(skin)] == sha256Of(keptText);
}

bool InstalledSkins::keptInUse(Skin skin, bool keptHere) const {
    // `keptHere` comes first so that no skin file is read when the release has already ruled the
    // kept copy out.
    return keptHere && isKept(skin) && !installedDiffersFromKept(skin);
}

platform::Refusal InstalledSkins::changedRefusal(Skin skin) const {
    return {refusal::kKeptSkinChanged, {installedPath(skin), keptPath(skin)}};
}

InstalledSkins::Text InstalledSkins::original(Skin skin) const {
    // The release is looked up only when something is kept, since that can mean hashing the
    // executable.
    return isKept(skin) ? original(skin, keptFromThisRelease()) : recovered(skin);
}

InstalledSkins::Text InstalledSkins::original(Skin skin, bool keptHere) const {
    if (std::optional<std::string> keptText = kept(skin)) {
        // An installed skin edited since it was kept is its own original now.
        if (keptInUse(skin, keptHere)) {
            // The bytes checked are the bytes returned: nothing read later goes into the installation.
            if (!keptUnchanged(skin, *keptText))
                return {std::nullopt, changedRefusal(skin)};
            return {std::move(keptText), {}};
        }
        Text own = recovered(skin);
        if (!own.text && !keptHere) {
            const std::optional<SkinRelease> release = keptFrom();
            own.refusal = release && !release->version.empty()
                              ? platform::Refusal(refusal::kSkinKeptFromOtherVersion,
                                                  {installedPath(skin), release->version})
                              : platform::Refusal(refusal::kSkinKeptFromOtherRelease, {installedPath(skin)});
        }
        return own;
    }
    return recovered(skin);
}

InstalledSkins::Text InstalledSkins::derived(Skin skin,
                                             std::optional<std::string> (*derive)(std::string_view)) const {
    Text result = original(skin);
    // `derive` runs only if there is an original, and its own refusal is kept otherwise. The new
    // string is complete before the assignment replaces the text it was made from. If derivation
    // fails, the assignment empties `text` and the refusal is filled in to match.
    if (result.text && !(result.text = derive(*result.text)))
        result.refusal = unrecognised(installedPath(skin));
    return result;
}

InstalledSkins::Text InstalledSkins::imWindowWithoutAdvert() const {
    return derived(Skin::IMWindow, imWindowWithoutAdvertOf);
}

InstalledSkins::Text InstalledSkins::friendListTemplate() const {
    return derived(Skin::FriendList, friendListTemplateOf);
}

platform::Refusal InstalledSkins::knownRefusal(std::initializer_list<Skin> skins) const {
    // Once for all: it reads the registry and every skin.
    const bool keptHere = anyKept() && keptFromThisRelease();
    for (Skin skin : skins)
        if (Text known = original(skin, keptHere); !known.text)
            return known.refusal;
    return {};
}

platform::Refusal InstalledSkins::keptChangedRefusal(std::initializer_list<Skin> skins) const {
    const bool keptHere = anyKept() && keptFromThisRelease();
    for (Skin skin : skins)
        if (keptInUse(skin, keptHere) && !keptUnchanged(skin))
            return changedRefusal(skin);
    return {};
}

platform::Refusal InstalledSkins::writeRefusal(std::initializer_list<Skin> skins) const {
    if (platform::Refusal refusal = knownRefusal(skins); !refusal.empty())
        return refusal;
    std::vector<std::string> paths;
    for (Skin skin : skins)
        paths.push_back(installedPath(skin));
    try {
        m_system.checkAllWritable(paths);
    } catch (const platform::FileCreateError& error) {
        return platform::Refusal::verbatim(error.what());
    }
    return {};
}

void InstalledSkins::write(Skin skin, std::string_view text) const {
    // Once per run: what a run writes later does not change which originals there are to keep.
    if (!m_originalsKept) {
        // The flag is set only after this returns. If keeping fails with an exception, the
        // installed file is untouched and the next write tries again.
        keepOriginals();
        m_originalsKept = true;
    }
    m_system.writeFile(installedPath(skin), bytes(text));
}

bool InstalledSkins::anyKept() const {
    return std::any_of(std::begin(kSkins), std::end(kSkins), [this](Skin skin) { return isKept(skin); });
}

void InstalledSkins::setAside(Skin skin, const std::optional<SkinRelease>& release) const {
    // A release without a version goes to "Release unrecorded".
    const std::string folder = storeFolder() + "\\Release " +
                               (release && !release->version.empty() ? release->version : "unrecorded");
    // The copy is written before the kept file is deleted, so a failed write leaves the kept file
    // where it was. The caller must have checked that the skin is kept, as the optional is
    // dereferenced directly.
    m_system.writeFile(folder + "\\" + std::string(fileName(skin)), bytes(*kept(skin)));
    m_system.deleteFile(keptPath(skin));
}

void InstalledSkins::keepOriginals() const {
    const bool otherRelease = anyKept() && !keptFromThisRelease();
    const std::optional<SkinRelease> recorded = keptFrom();
    const std::optional<SkinRelease> keptRelease = otherRelease ? recorded : std::nullopt;
    std::array<std::string, std::size(kSkins)> digests;
    if (recorded && !otherRelease)
        digests = recorded->keptSha256;
    bool changed = otherRelease, digestsAdded = false;
    for (Skin skin : kSkins) {
        std::string& digest = digests[static_cast<int>(skin)];
        if (isKept(skin) && !otherRelease && !installedDiffersFromKept(skin)) {
            // Kept before digests were recorded: trusted as it is this once, checked from now on. A
            // recorded digest is never replaced by the digest of what lies there now.
            if (digest.empty()) {
                digest = sha256Of(*kept(skin));
                digestsAdded = true;
            }
            continue;
        }
        const Text own = recovered(skin);
        if (!own.text) {
            if (otherRelease && isKept(skin))
                setAside(skin, keptRelease); // never to be written here, and not to be lost either
            continue;
        }
        m_system.writeFile(keptPath(skin), bytes(*own.text));
        digest = sha256Of(*own.text);
        changed = true;
    }
    if (!anyKept() || (!changed && !digestsAdded && recorded))
        return;
    SkinRelease release;
    if (recorded && !changed) {
        release = *recorded; // digests added alone leave the release as it was recorded
    } else {
        release.version = installedVersion(m_system, m_folder);
        try {
            const auto executable = m_system.readFileShared(messengerExecutable(m_folder));
            release.size = executable->size();
            release.sha256 = digestHex(bytesDigest(*executable, DigestAlgorithm::SHA256), false);
            release.releaseSha256 = releaseDigest(m_system, m_folder);
        } catch (const platform::FileError&) {
            // no executable: the version alone tells the release
        }
    }
    std::string record = "version=" + release.version + "\nsize=" + std::to_string(release.size) +
                         "\nsha256=" + release.sha256 + "\nrelease-sha256=" + release.releaseSha256 + "\n";
    // Lines an earlier version of this program does not know, and skips.
    for (Skin skin : kSkins)
        if (isKept(skin) && !digests[static_cast<int>(skin)].empty())
            record += digestName(skin) + "=" + digests[static_cast<int>(skin)] + "\n";
    m_system.writeFile(releasePath(), bytes(record));
}

} // namespace skins
