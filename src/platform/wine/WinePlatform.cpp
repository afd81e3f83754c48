#include "platform/wine/WinePlatform.h"

#include "platform/Text.h"
#include "platform/wine/FileReplace.h"
#include "platform/wine/Processes.h"
#include "platform/wine/Registry_wine.h"
#include "platform/wine/Spawn.h"
#include "platform/wine/WinePrefix.h"
#include "platform/wine/WineServer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <thread>
#include <unistd.h>

namespace platform::wine {
namespace fs = std::filesystem;

namespace {

// A regular file's identity, size and time of last change; empty when there is none.
std::string stampOf(const fs::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    return std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino) + ":" +
           std::to_string(info.st_size) + ":" + std::to_string(info.st_mtim.tv_sec) + "." +
           std::to_string(info.st_mtim.tv_nsec);
}

} // namespace

namespace {
constexpr const char* kNotMapped =
    "It is a Windows path joined to a folder outside the Wine prefix's drives.";

// Owns the descriptor that lockRuns locked, so the lock lasts exactly as long as this object.
class FileLock final : public RunLock {
public:
    explicit FileLock(int descriptor) : m_descriptor(descriptor) {}
    ~FileLock() override { ::close(m_descriptor); } // closing releases the lock

private:
    int m_descriptor;
};

// Returns the lock file's note without its trailing newline: "process 412\n" gives "process 412".
// At most 255 bytes are read, and an empty file or a failed read gives an empty string.
std::string readHolder(int descriptor) {
    char text[256] = {};
    const ssize_t got = ::pread(descriptor, text, sizeof text - 1, 0);
    std::string holder(text, got > 0 ? std::size_t(got) : 0);
    while (!holder.empty() && (holder.back() == '\n' || holder.back() == '\0'))
        holder.pop_back();
    return holder;
}

} // namespace

fs::path WinePlatform::prefix() const {
    return m_prefix ? *m_prefix : defaultPrefix();
}

std::optional<fs::path> WinePlatform::chosen() {
    if (m_prefixFixed)
        return m_prefix;
    if (const char* variable = std::getenv("WINEPREFIX"); variable && *variable)
        return fs::path(variable);
    return std::nullopt;
}

bool WinePlatform::registryMayMention(std::string_view asciiWord) {
    for (const char* name : {"system.reg", "user.reg"})
        if (const auto file = loadRegistryFile(prefix() / name); file && file->mayMention(asciiWord))
            return true;
    return false;
}

std::string WinePlatform::registryStamp() {
    return stampOf(prefix() / "system.reg") + ";" + stampOf(prefix() / "user.reg");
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

namespace {

// A folder of the machine, its links followed; it need not exist.
std::optional<fs::path> realFolder(const fs::path& prefix, std::string_view folder) {
    const MappedPath mapped = mapWindowsPath(prefix, folder);
    if (!mapped.mapped)
        return std::nullopt;
    std::error_code error;
    // Links are resolved for the part of the path that exists and the rest is appended as spelled,
    // so a folder not made yet still gets an answer.
    fs::path real = fs::weakly_canonical(mapped.path, error);
    if (error)
        return std::nullopt;
    return real;
}

// The Wine prefix a real folder lies in: the nearest folder above it with the drives of one.
std::optional<fs::path> prefixOf(const fs::path& real) {
    std::error_code error;
    // The folder itself is tested first, then its parents: /home/u/.wine/drive_c/Games stops at
    // /home/u/.wine. The root has no relative part, which ends the walk; its parent is itself, so
    // testing for an empty path would loop forever.
    for (fs::path folder = real; folder.has_relative_path(); folder = folder.parent_path())
        if (fs::is_directory(folder / "dosdevices", error) && fs::is_directory(folder / "drive_c", error))
            return folder;
    return std::nullopt;
}

} // namespace

std::string WinePlatform::resolvedFolder(std::string_view folder) {
    // Asked on every repaint (where the backup is kept): worked out again only when the folder the
    // spelling leads to is another one.
    struct Resolved {
        dev_t device = 0;
        ino_t inode = 0;
        std::string folder;
    };
    // Shared by every WinePlatform object and thread, hence the mutex and the prefix in the key.
    static std::mutex mutex;
    static std::map<std::string, Resolved, std::less<>> resolved;
    const fs::path root = prefix();
    const MappedPath mapped = mapWindowsPath(root, folder);
    struct stat info {};
    // Only a folder that exists has a device and inode to recognise it by, so a missing one is
    // worked out on each call and never stored.
    const bool there = mapped.mapped && ::stat(mapped.path.c_str(), &info) == 0;
    // The prefix is part of the key because the same spelling, such as C:\Games, leads elsewhere
    // in another prefix.
    const std::string key = root.string() + '\n' + std::string(folder);
    if (there) {
        std::lock_guard lock(mutex);
        if (const auto found = resolved.find(key); found != resolved.end() &&
                                                   found->second.device == info.st_dev &&
                                                   found->second.inode == info.st_ino)
            return found->second.folder;
    }
    // Done without the mutex, so slow disk work does not hold up other threads; two may work out
    // the same folder, and the later one simply stores its result again. A folder that cannot be
    // resolved or has no Windows spelling is returned as it was given.
    const std::optional<fs::path> real = realFolder(root, folder);
    // The deepest drive that leads there, the earliest letter among equals: one spelling for every path.
    std::string result =
        real ? windowsPathOf(root, *real).value_or(std::string(folder)) : std::string(folder);
    if (there) {
        std::lock_guard lock(mutex);
        // Emptied as a whole rather than by age: the map grows to 65 entries, and the next store
        // starts it over with one.
        if (resolved.size() > 64)
            resolved.clear();
        resolved[key] = {info.st_dev, info.st_ino, result};
    }
    return result;
}

std::optional<ForeignFolder> WinePlatform::holding(std::string_view folder) {
    const std::optional<fs::path> real = realFolder(prefix(), folder);
    if (!real)
        return std::nullopt;
    const std::optional<fs::path> holder = prefixOf(*real);
    std::error_code error;
    if (!holder || fs::equivalent(*holder, prefix(), error))
        return std::nullopt;
    const std::optional<std::string> there = windowsPathOf(*holder, *real);
    if (!there)
        return std::nullopt;
    return ForeignFolder{*holder, *there};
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
    // Missing folders are made only for paths in the program's own store; for other paths the
    // parent folder is left as it is.
    if (inProgramStore(*this, path)) {
        std::error_code ignored; // a folder that cannot be made fails the write, which says so
        fs::create_directories(mapped.path.parent_path(), ignored);
    }
    replaceFile(mapped.path, bytes, std::string(path));
}

void WinePlatform::checkWritable(std::string_view path) {
    checkAllWritable({std::string(path)});
}

// Every path is mapped before checkReplaceable runs, so one unmapped path throws before any file
// is checked.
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
    // False also covers a file that was not there. A symbolic link is removed itself, not the file
    // it points to.
    return mapped.mapped && ::unlink(mapped.path.c_str()) == 0;
}

std::string WinePlatform::stageFile(std::string_view path, std::span<const std::uint8_t> bytes) {
    const MappedPath mapped = mapWindowsPath(prefix(), path);
    if (!mapped.mapped)
        throw FileCreateError("Cannot create file \"" + std::string(path) + "\". " + kNotMapped);
    const fs::path temporary =
        stageReplacement(mapped.path, bytes, std::string(path), inProgramStore(*this, path));
    // Spelled as the target is, so the journal names it the way it names the target.
    const std::string name = temporary.filename().string();
    if (!path.empty() && path.front() == '/')
        return temporary.string();
    // Keeps the target's folder as spelled and swaps the last component: C:\Games\a.dat with a
    // temporary named a.tmp gives C:\Games\a.tmp. With no separator the bare name is returned.
    // This relies on the temporary lying in the target's folder.
    const std::size_t separator = path.find_last_of("\\/");
    return std::string(path.substr(0, separator == std::string_view::npos ? 0 : separator + 1)) + name;
}

void WinePlatform::commitStagedFile(std::string_view temporary, std::string_view path) {
    const MappedPath from = mapWindowsPath(prefix(), temporary), to = mapWindowsPath(prefix(), path);
    if (!from.mapped || !to.mapped)
        throw FileError("Cannot write file \"" + std::string(path) + "\". " + kNotMapped);
    commitReplacement(from.path, to.path, std::string(path));
}

std::string WinePlatform::fileStamp(std::string_view path) {
    const MappedPath mapped = mapWindowsPath(prefix(), path);
    return mapped.mapped ? stampOf(mapped.path) : std::string();
}

std::unique_ptr<RunLock> WinePlatform::lockRuns(std::string_view lockFile, int waitMilliseconds,
                                                std::string& holder) {
    const fs::path file = nativePath(lockFile);
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    // Opened without O_TRUNC, so a failed attempt leaves the holder's note readable. O_CLOEXEC
    // keeps programs started later from inheriting the descriptor and holding the lock past this
    // run, and O_NOFOLLOW refuses a link in the file's place.
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0)
        throw FileCreateError("Cannot create file \"" + std::string(lockFile) + "\". " +
                              std::strerror(errno));
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMilliseconds);
    // The lock is tried before the deadline is checked, so a wait of 0 still makes one attempt.
    // With 120 ms the tries fall near 0, 50, 100 and 150 ms, overshooting by up to one sleep.
    // Errors other than a held lock or an interruption end the wait at once.
    while (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= until) {
            holder = readHolder(descriptor);
            ::close(descriptor);
            return nullptr;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // Who holds it, for the message a later run shows: never a reason to take the lock.
    const std::string self = "process " + std::to_string(::getpid()) + "\n";
    // Emptied first, or a shorter note would keep the tail of a longer one. A failure here costs
    // only the note; the lock is already held.
    if (::ftruncate(descriptor, 0) == 0)
        (void)!::pwrite(descriptor, self.data(), self.size(), 0);
    return std::make_unique<FileLock>(descriptor);
}

std::optional<std::pair<std::string, std::string>>
WinePlatform::currentUserRegistryWith(const std::vector<RegistryChange>& changes) {
    const fs::path file = fs::absolute(prefix() / "user.reg");
    auto registry = loadRegistryFile(file);
    if (!registry)
        throw RegistryError("Cannot read the registry file \"" + file.string() + "\"");
    if (wineServerRunning(prefix()))
        throw RegistryError(wineServerRunningMessage(prefix()));
    // Each change is made to the text the one before made, parsed anew; no other copy of the file is
    // made, as a large one would cost its size again each time.
    std::optional<std::string> changed;
    for (const RegistryChange& change : changes) {
        // The first change works on the shared cached file, later ones on a private parse. Key
        // pointers belong to one parse, so the key is looked up again each round.
        if (changed)
            registry = std::make_shared<const RegFile>(RegFile::parse(std::move(*changed)));
        changed.reset();
        const RegKey* key = registry->findKey(change.key);
        if (!key)
            throw RegistryError("Failed to set data for '" + change.value + "': the key \"" + change.key +
                                "\" does not exist");
        if (change.integer)
            changed =
                registry->withDword(change.key, change.value, static_cast<std::uint32_t>(*change.integer));
        else if (RegFile::findValue(*key, change.value))
            changed = registry->withoutValue(change.key, change.value);
    }
    // Removing a value that is not there leaves `changed` empty. If an earlier change was made,
    // its text has by then been parsed into `registry`, so content() still carries it.
    return std::pair(file.string(), changed ? std::move(*changed) : registry->content());
}

bool WinePlatform::isMessengerRunning() {
    return messengerRunningIn(prefix());
}

std::string WinePlatform::registryWriteRefusal() {
    const std::filesystem::path folder = prefix();
    return wineServerRunning(folder) ? wineServerRunningMessage(folder) : std::string();
}

namespace {

bool wineOnPath() {
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "";
    while (true) {
        const std::size_t colon = rest.find(':');
        const std::string_view folder = rest.substr(0, colon);
        if (!folder.empty() && ::access((std::string(folder) + "/wine").c_str(), X_OK) == 0)
            return true;
        if (colon == std::string_view::npos)
            return false;
        rest.remove_prefix(colon + 1);
    }
}

} // namespace

std::string WinePlatform::missingSystemRefusal() {
    const fs::path folder = prefix();
    std::error_code error;
    if (fs::is_directory(folder, error) &&
        (fs::exists(folder / "system.reg", error) || fs::is_directory(folder / "dosdevices", error)))
        return {};
    if (!wineOnPath())
        return "No Wine prefix at " + folder.string() +
               ", and Wine is not installed: install it (sudo apt install wine), then Yahoo Messenger with "
               "it.";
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
    // Runs through the shell and waits for it. When wine is not installed the shell's complaint is
    // discarded and no line arrives, so "not found" stays.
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

std::string WinePlatform::openProgram(std::string_view path,
                                      bool /*hidden: Wine shows what the program shows*/) {
    const std::error_code error =
        spawnDetachedIn({}, {"wine", std::string(path)}, {{"WINEPREFIX", prefix().string()}});
    if (!error)
        return {};
    const std::string start = "Cannot start " + std::string(path) + ": ";
    if (error == std::errc::no_such_file_or_directory)
        return start + "Wine is not installed, or \"wine\" is not on PATH (sudo apt install wine).";
    return start + error.message() + ".";
}

std::string WinePlatform::startInstaller(const fs::path&, std::string_view, std::string_view) {
    return "On Linux, Quellix is updated by its package or a new build: a Windows installer is not run.";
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
        // A missing user.reg or key gives a null key and a missing value gives an empty string;
        // both fall through to the default, as the caught error does.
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

// A running program stays where it was started from.
std::string WinePlatform::programFolderPath() {
    static const std::string folder = [] {
        std::error_code error;
        const fs::path program = fs::read_symlink("/proc/self/exe", error);
        return error ? std::string() : program.parent_path().string();
    }();
    return folder;
}

fs::path WinePlatform::windowsFolder() {
    return prefix() / "drive_c" / "windows";
}

fs::path WinePlatform::tempFolder() {
    const char* tmp = std::getenv("TMPDIR");
    return tmp && *tmp ? tmp : "/tmp";
}

} // namespace platform::wine
