#include "StandIn.h"

#include "engine/MessengerLocator.h"
#include "skins/Storage.h"

#include <fstream>
#include <stdexcept>

namespace standin {

std::vector<AdvertPlacement> defaultAdverts() {
    return {{PatchId::ChangeBanner, -60000}, {PatchId::ChatAdvert, -50001}, {PatchId::RegCam, -40000},
            {PatchId::MedCam, -39001},       {PatchId::BigCam, -30000},     {PatchId::UpCam, -20000},
            {PatchId::VidAd, -10001},        {PatchId::Urls, -5000}};
}

Options startsWithWindows(Options options) {
    options.launchOnStartup = dword(1);
    options.runYahooPager = text("\"C:\\Program Files\\Yahoo!\\Messenger\\YahooMessenger.exe\" -quiet");
    options.runMessenger = text("C:\\Program Files\\Yahoo!\\Messenger\\YahooMessenger.exe -quiet");
    options.smileySearch = dword(1);
    options.plural = dword(0);
    return options;
}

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

    const std::string version = options.version.value_or(std::string(NoMessengerVersion));
    const std::int32_t offset = MainAdvertOffset(version);
    if (offset > 0 && static_cast<std::size_t>(offset) < image.size()) {
        const std::uint8_t major = MajorVersion(version);
        const bool newRelease = major == 10 || major == 11;
        image[static_cast<std::size_t>(offset)] = newRelease ? (options.mainAdvertPatched ? 0x56 : 0x57)
                                                             : (options.mainAdvertPatched ? 0x83 : 0x84);
    }

    for (const AdvertPlacement& advert : options.adverts) {
        const auto& pattern = PatchFor(advert.patch).pattern;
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
std::string skin(TmxStorage::Item item, std::string_view) {
    const auto bytes = TmxStorage().content(item);
    return std::string(bytes.begin(), bytes.end());
}
#else
std::string skin(TmxStorage::Item, std::string_view root) {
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
        major = options.version ? MajorVersion(*options.version) : 0;
    } catch (const ConversionError&) {
        // a version that is not a number has no skins by default
    }
    if (options.skins.value_or(major == 10 || major == 11)) {
        const auto skins = folder / "skins" / "Default";
        writeBytes(skins / "IMWindow" / "IMWindow.xml", skin(TmxStorage::ResIM, "IMWindow"));
        writeBytes(skins / "FriendList" / "FriendList.xml", skin(TmxStorage::FriendsRes, "FriendList"));
        writeBytes(skins / "ContactCard" / "ContactCard.xml", skin(TmxStorage::ContactRes, "ContactCard"));
    }
}

} // namespace standin
