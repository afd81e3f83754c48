#include "platform/wine/WinePlatform.h"

#include "platform/wine/FileReplace.h"
#include "platform/wine/Processes.h"
#include "platform/wine/Registry_wine.h"
#include "platform/wine/Spawn.h"
#include "platform/wine/WinePrefix.h"
#include "platform/wine/WineServer.h"

#include <cstdio>
#include <cstdlib>
#include <sys/utsname.h>
#include <unistd.h>

namespace platform::wine {
namespace fs = std::filesystem;

namespace {
constexpr const char* kNotMapped =
    "It is a Windows path joined to a folder outside the Wine prefix's drives.";
} // namespace

fs::path WinePlatform::prefix() const {
    return m_prefix ? *m_prefix : defaultPrefix();
}

std::unique_ptr<RegistryKey> WinePlatform::openRegistryKey(RegistryRoot root, std::string_view path,
                                                           RegistryAccess access) {
    return openWineRegistryKey(prefix(), root, path, access);
}

fs::path WinePlatform::nativePath(std::string_view path) {
    return mapWindowsPath(prefix(), path).path;
}

std::optional<std::string> WinePlatform::programPath(const fs::path& native) {
    return windowsPathOf(prefix(), native);
}

bool WinePlatform::fileExists(std::string_view path) {
    return mapWindowsPath(prefix(), path).regularFile;
}

std::vector<std::uint8_t> WinePlatform::readFile(std::string_view path) {
    const MappedPath mapped = mapWindowsPath(prefix(), path);
    if (!mapped.mapped)
        throw FileError("Cannot open file \"" + std::string(path) + "\". " + kNotMapped);
    return readWholeFile(mapped.path, std::string(path));
}

void WinePlatform::writeFile(std::string_view path, std::span<const std::uint8_t> bytes) {
    const MappedPath mapped = mapWindowsPath(prefix(), path);
    if (!mapped.mapped)
        throw FileCreateError("Cannot create file \"" + std::string(path) + "\". " + kNotMapped);
    replaceFile(mapped.path, bytes, std::string(path));
}

void WinePlatform::checkWritable(std::string_view path) {
    checkAllWritable({std::string(path)});
}

void WinePlatform::checkAllWritable(const std::vector<std::string>& paths) {
    std::vector<std::pair<fs::path, std::string>> files;
    for (const std::string& path : paths) {
        const MappedPath mapped = mapWindowsPath(prefix(), path);
        if (!mapped.mapped)
            throw FileCreateError("Cannot create file \"" + path + "\". " + kNotMapped);
        files.emplace_back(mapped.path, path);
    }
    checkReplaceable(files);
}

bool WinePlatform::deleteFile(std::string_view path) {
    const MappedPath mapped = mapWindowsPath(prefix(), path);
    return mapped.mapped && ::unlink(mapped.path.c_str()) == 0;
}

bool WinePlatform::isMessengerRunning() {
    return messengerRunningIn(prefix());
}

std::string WinePlatform::registryWriteRefusal() {
    const std::filesystem::path folder = prefix();
    return wineServerRunning(folder) ? wineServerRunningMessage(folder) : std::string();
}

std::string WinePlatform::missingSystemRefusal() {
    const fs::path folder = prefix();
    std::error_code error;
    if (fs::is_directory(folder, error) &&
        (fs::exists(folder / "system.reg", error) || fs::is_directory(folder / "dosdevices", error)))
        return {};
    return "No Wine prefix at " + folder.string() +
           ": install Yahoo Messenger with Wine there, or set WINEPREFIX to the prefix it is installed in.";
}

bool WinePlatform::hasAdministratorRights() {
    return true; // a prefix is its user's own
}

std::string WinePlatform::systemDescription() {
    struct utsname system {};
    std::string text = ::uname(&system) == 0
                           ? std::string(system.sysname) + " " + system.release + " " + system.machine
                           : std::string("Linux");
    std::string wine = "not found";
    if (FILE* version = ::popen("wine --version 2>/dev/null", "r")) {
        char line[128] = {};
        if (std::fgets(line, sizeof line, version)) {
            wine = line;
            while (!wine.empty() && (wine.back() == '\n' || wine.back() == '\r'))
                wine.pop_back();
        }
        ::pclose(version);
    }
    return text + ", Wine: " + wine + ", prefix " + prefix().string();
}

bool WinePlatform::openProgram(std::string_view path, bool /*hidden: Wine shows what the program shows*/) {
    return spawnDetached({"wine", std::string(path)}, {{"WINEPREFIX", prefix().string()}});
}

bool WinePlatform::openUrl(std::string_view url) {
    return spawnDetached({"xdg-open", std::string(url)}, {});
}

fs::path WinePlatform::localAppDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return data;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : "") / ".local" / "share";
}

// Wine records the folder when it makes the prefix; a prefix made without Wine gets Wine's default.
std::string WinePlatform::localAppDataPath() {
    try {
        if (auto key =
                openRegistryKey(RegistryRoot::CurrentUser,
                                "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
                                RegistryAccess::Read))
            if (std::string folder = key->readString("Local AppData"); !folder.empty())
                return folder;
    } catch (const RegistryError&) {
        // an unreadable value: Wine's default below
    }
    const char* user = std::getenv("USER");
    return std::string("C:\\users\\") + (user && *user ? user : "user") + "\\AppData\\Local";
}

fs::path WinePlatform::windowsFolder() {
    return prefix() / "drive_c" / "windows";
}

fs::path WinePlatform::tempFolder() {
    const char* tmp = std::getenv("TMPDIR");
    return tmp && *tmp ? tmp : "/tmp";
}

} // namespace platform::wine
