#include "StandIn.h"

#include "engine/MessengerLocator.h"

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

std::string placeholderSkin(std::string_view root) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<" + std::string(root) + ">\r\n</" +
           std::string(root) + ">\r\n";
}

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
        writeBytes(skins / "IMWindow" / "IMWindow.xml", placeholderSkin("IMWindow"));
        writeBytes(skins / "FriendList" / "FriendList.xml", placeholderSkin("FriendList"));
        writeBytes(skins / "ContactCard" / "ContactCard.xml", placeholderSkin("ContactCard"));
    }
}

} // namespace standin
