#include "StandIn.h"

#include "engine/InstallationStore.h"
#include "engine/MessengerLocator.h"
#include "skins/StoredFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

using namespace engine;
using namespace skins;

namespace standin {

// In the default image of 5 MiB, -60000 means 5242880 - 60000 = 5182880. An image smaller than
// 60000 bytes needs its own list, or executableImage throws.
std::vector<AdvertPlacement> defaultAdverts() {
    return {{PatchId::ChangeRoomBanner, -60000}, {PatchId::ChatRoomAdvert, -50001},
            {PatchId::WebcamViewer, -40000},     {PatchId::WebcamViewerMedium, -39001},
            {PatchId::WebcamViewerBig, -30000},  {PatchId::WebcamUpload, -20000},
            {PatchId::VideoCall, -10001},        {PatchId::AdvertUrls, -5000}};
}

std::string Installation::backupPath() {
    return backupPathOf(system(), messengerFolder());
}

void Installation::writeBackup(std::span<const std::uint8_t> bytes) {
    std::filesystem::create_directories(
        system().nativePath(installationStoreFolder(system(), messengerFolder())));
    system().writeFile(backupPath(), bytes);
}

Options startsWithWindows(Options options) {
    options.launchOnStartup = dword(1);
    options.runYahooPager = text("\"C:\\Program Files\\Yahoo!\\Messenger\\YahooMessenger.exe\" -quiet");
    options.runMessenger = text("C:\\Program Files\\Yahoo!\\Messenger\\YahooMessenger.exe -quiet");
    options.smileySearch = dword(1);
    options.plural = dword(0);
    return options;
}

namespace {

constexpr std::size_t kVersionResourceAt = 0x4000;

// The start of a version resource as a real executable carries it: header, key, padding, and the
// fixed part with the file version.
void writeVersionResource(std::vector<std::uint8_t>& image, std::size_t at, const std::string& version) {
    std::uint32_t parts[4] = {};
    std::size_t part = 0;
    for (char c : version) {
        if (c == '.')
            part = std::min<std::size_t>(part + 1, 3);
        else if (c >= '0' && c <= '9')
            parts[part] = parts[part] * 10 + std::uint32_t(c - '0');
    }
    std::vector<std::uint8_t> bytes = {0x34, 0x03, 0x34, 0x00, 0x00, 0x00};
    const auto key = utf16Bytes("VS_VERSION_INFO");
    bytes.insert(bytes.end(), key.begin(), key.end());
    bytes.insert(bytes.end(), 4, 0); // terminator and padding
    const auto put32 = [&bytes](std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(std::uint8_t(value >> shift));
    };
    put32(0xFEEF04BD);
    put32(0x00010000);
    put32(parts[0] << 16 | (parts[1] & 0xFFFF));
    put32(parts[2] << 16 | (parts[3] & 0xFFFF));
    std::copy(bytes.begin(), bytes.end(), image.begin() + long(at));
}

} // namespace

std::vector<std::uint8_t> executableImage(const Options& options) {
    std::vector<std::uint8_t> image(options.exeSize);
    // Code-like filler: pseudo-random bytes with zero runs, as section padding leaves them.
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    for (std::size_t i = 0; i < image.size(); ++i) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        image[i] = (i / 4096) % 5 == 4 && i % 4096 > 2048 ? 0 : static_cast<std::uint8_t>(state);
    }
    if (image.size() >= 2)
        image[0] = 'M', image[1] = 'Z';

    const std::string version = options.version.value_or(std::string(kNoMessengerVersion));
    if (options.versionResource && image.size() >= kVersionResourceAt + 64)
        writeVersionResource(image, kVersionResourceAt,
                             options.versionResource->empty() ? version : *options.versionResource);
    // A messenger copied without its installer carries its release's bytes all the same.
    const std::string release =
        options.version || !options.versionResource || options.versionResource->empty()
            ? version
            : *options.versionResource;
    const std::int32_t offset = mainAdvertOffsetOf(release);
    if (offset > 0 && static_cast<std::size_t>(offset) < image.size()) {
        const std::uint8_t major = majorVersionOf(release);
        const bool newRelease = major == 10 || major == 11;
        image[static_cast<std::size_t>(offset)] = newRelease ? (options.mainAdvertPatched ? 0x56 : 0x57)
                                                             : (options.mainAdvertPatched ? 0x83 : 0x84);
    }

    for (const AdvertPlacement& advert : options.adverts) {
        const auto& pattern = patchFor(advert.patch).pattern;
        const std::int64_t at =
            advert.offset < 0 ? static_cast<std::int64_t>(image.size()) + advert.offset : advert.offset;
        if (at < 0 || static_cast<std::size_t>(at) + pattern.size() > image.size())
            throw std::invalid_argument("advert placed outside the stand-in executable");
        std::copy(pattern.begin(), pattern.end(), image.begin() + at);
    }
    return image;
}

namespace {

void writeBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

#if defined(QUELLIX_STANDIN_STORED_SKINS)
// The messenger's own skins are the ones the program carries for restoring them.
std::string skin(StoredFiles::Item item, std::string_view) {
    const auto bytes = StoredFiles().content(item);
    return std::string(bytes.begin(), bytes.end());
}
#else
// The declaration stands on a line of its own, because the skins comment is inserted after the
// first line break.
std::string skin(StoredFiles::Item, std::string_view root) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<" + std::string(root) + ">\r\n</" +
           std::string(root) + ">\r\n";
}
#endif

} // namespace

void writeMessengerFolder(const std::filesystem::path& folder, const Options& options) {
    std::filesystem::create_directories(folder);
    if (options.executable) {
        const auto image = executableImage(options);
        writeBytes(folder / "YahooMessenger.exe",
                   std::string_view(reinterpret_cast<const char*>(image.data()), image.size()));
    }
    std::uint8_t major = 0;
    try {
        major = options.version ? majorVersionOf(*options.version) : 0;
    } catch (const ConversionError&) {
        // a version that is not a number has no skins by default
    }
    if (options.skins.value_or(major == 10 || major == 11)) {
        const auto skins = folder / "skins" / "Default";
        // Another release's skins differ: here by a comment after the XML declaration.
        const auto release = [&options](std::string text) {
            if (!options.skinsComment.empty())
                text.insert(text.find('\n') + 1, "<!-- " + options.skinsComment + " -->\r\n");
            return text;
        };
        writeBytes(skins / "IMWindow" / "IMWindow.xml",
                   release(skin(StoredFiles::OriginalImWindow, "IMWindow")));
        writeBytes(skins / "FriendList" / "FriendList.xml",
                   release(skin(StoredFiles::OriginalFriendList, "FriendList")));
        writeBytes(skins / "ContactCard" / "ContactCard.xml",
                   release(skin(StoredFiles::OriginalContactCard, "ContactCard")));
    }
}

} // namespace standin
