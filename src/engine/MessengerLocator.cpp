#include "engine/MessengerLocator.h"

#include "engine/PatchEngine.h"
#include "engine/VersionResource.h"

#include <charconv>
#include <limits>
#include <mutex>
#include <optional>

namespace engine {

std::string readMessengerVersion(platform::Platform& system) {
    const auto key = system.openRegistryKey(platform::RegistryRoot::LocalMachine, "SOFTWARE\\yahoo\\pager",
                                            platform::RegistryAccess::Read);
    if (!key)
        return std::string(kNoMessengerVersion);
    std::string version = key->readString("ProductVersion");
    return version.empty() ? std::string(kNoMessengerVersion) : version;
}

namespace {

// The executable's version when it is a supported release, remembered while the file is unchanged: the
// rules ask at every paint, and only a folder with nothing registered asks at all.
std::optional<std::string> supportedFileVersion(platform::Platform& system, std::string_view folder) {
    struct Remembered {
        std::string file, stamp;
        std::optional<std::string> version;
    };
    static std::mutex lock;
    static Remembered remembered;
    const std::string path = messengerExecutable(folder);
    const std::string file = system.nativePath(path).string();
    const std::string stamp = system.fileStamp(path);
    if (stamp.empty())
        return std::nullopt;
    {
        const std::lock_guard hold(lock);
        if (remembered.file == file && remembered.stamp == stamp)
            return remembered.version;
    }
    std::optional<std::string> version;
    if (const auto image = platform::readSharedIfThere(system, path))
        version = fileVersionOf(*image);
    if (version && mainAdvertOffsetOf(*version) == 0)
        version.reset();
    const std::lock_guard hold(lock);
    remembered = {file, stamp, version};
    return version;
}

} // namespace

MessengerVersion installedVersionOf(platform::Platform& system, std::string_view folder) {
    std::string registered = readMessengerVersion(system);
    if (registered != kNoMessengerVersion)
        return {std::move(registered), true};
    if (auto file = supportedFileVersion(system, folder))
        return {std::move(*file), false};
    return {std::string(kNoMessengerVersion), true};
}

std::uint8_t majorVersionOf(std::string_view version) {
    if (version.find('.') == std::string_view::npos)
        return 0;
    // The first field of a "."-delimited list: leading blanks and control characters are skipped and
    // the field ends at a ".", a blank or a control character.
    size_t begin = 0;
    while (begin < version.size() && static_cast<unsigned char>(version[begin]) <= ' ')
        ++begin;
    size_t end = begin;
    while (end < version.size() && version[end] != '.' && static_cast<unsigned char>(version[end]) > ' ')
        ++end;
    const std::string_view field = version.substr(begin, end - begin);

    std::string_view digits = field;
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    std::int32_t number = 0;
    const auto [last, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (digits.empty() || error != std::errc() || last != digits.data() + digits.size() ||
        (digits.size() < field.size() && digits.front() == '-'))
        throw ConversionError("'" + std::string(field) + "' is not a valid integer value");
    return static_cast<std::uint8_t>(static_cast<std::uint32_t>(number) & 0xFF);
}

std::int32_t mainAdvertOffsetOf(std::string_view version) {
    for (const SupportedVersion& row : kSupportedVersions)
        if (row.version == version)
            return row.offset;
    return 0;
}

bool messengerRuns(platform::Platform& system) {
    return system.isMessengerRunning();
}

} // namespace engine
