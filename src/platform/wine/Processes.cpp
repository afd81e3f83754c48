#include "platform/wine/Processes.h"

#include "platform/Text.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace platform::wine {
namespace fs = std::filesystem;

namespace {

struct FileId {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileId&) const = default;
};

bool fileId(const fs::path& path, FileId& id) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return false;
    id = {info.st_dev, info.st_ino};
    return true;
}

// The whole of a /proc file (their sizes read as 0, so it is read until its end).
std::string readSmallFile(const std::string& path) {
    std::string text;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return text;
    char block[16384];
    for (;;) {
        const ssize_t got = ::read(fd, block, sizeof block);
        if (got > 0)
            text.append(block, size_t(got));
        else if (got == 0 || errno != EINTR)
            break;
    }
    ::close(fd);
    return text;
}

const char* skipField(const char* p) {
    while (*p && *p != ' ' && *p != '\n')
        ++p;
    while (*p == ' ')
        ++p;
    return p;
}

// Whether a process's memory map ("addr perms offset maj:min inode path" a line) maps the file, as a
// running program maps its executable.
bool mapsFile(const std::string& maps, const FileId& wanted) {
    for (const char* line = maps.c_str(); *line;) {
        const char* device = skipField(skipField(skipField(line)));
        char* end = nullptr;
        const unsigned long major = std::strtoul(device, &end, 16);
        if (*end == ':') {
            const unsigned long minor = std::strtoul(end + 1, &end, 16);
            const unsigned long long inode = std::strtoull(end, &end, 10);
            if (inode == static_cast<unsigned long long>(wanted.inode) &&
                makedev(unsigned(major), unsigned(minor)) == wanted.device)
                return true;
        }
        const char* next = std::strchr(line, '\n');
        if (!next)
            break;
        line = next + 1;
    }
    return false;
}

// Calls `visit` with each process folder's path until it returns true.
bool anyProcess(const std::function<bool(const std::string&, const std::string& pid)>& visit) {
    DIR* proc = ::opendir("/proc");
    if (!proc)
        return false;
    bool found = false;
    while (!found) {
        const dirent* entry = ::readdir(proc);
        if (!entry)
            break;
        const std::string pid = entry->d_name;
        if (pid.find_first_not_of("0123456789") != std::string::npos)
            continue;
        found = visit("/proc/" + pid, pid);
    }
    ::closedir(proc);
    return found;
}

bool isZombie(const std::string& folder) {
    const std::string stat = readSmallFile(folder + "/stat");
    const size_t paren = stat.rfind(')');
    return paren == std::string::npos || paren + 2 >= stat.size() || stat[paren + 2] == 'Z';
}

std::string environmentValue(const std::string& environ, std::string_view name) {
    for (size_t pos = 0; pos < environ.size();) {
        size_t end = environ.find('\0', pos);
        if (end == std::string::npos)
            end = environ.size();
        const std::string_view entry(environ.data() + pos, end - pos);
        if (entry.size() > name.size() && entry.substr(0, name.size()) == name && entry[name.size()] == '=')
            return std::string(entry.substr(name.size() + 1));
        pos = end + 1;
    }
    return {};
}

// Whether the kernel vouches that nothing else has the file open or mapped: it grants a write lease,
// given back at once. False when it cannot tell (not the owner, a file system without leases).
bool noOtherHolder(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    const bool granted = ::fcntl(fd, F_SETLEASE, F_WRLCK) == 0;
    if (granted)
        (void)::fcntl(fd, F_SETLEASE, F_UNLCK);
    ::close(fd);
    return granted;
}

} // namespace

bool messengerRunningIn(const fs::path& prefix) {
    FileId wanted;
    if (!fileId(prefix, wanted))
        return false;
    return anyProcess([&](const std::string& folder, const std::string&) {
        const std::string cmdline = readSmallFile(folder + "/cmdline");
        const std::string program = cmdline.substr(0, cmdline.find('\0'));
        const size_t slash = program.find_last_of("\\/");
        const std::string name = slash == std::string::npos ? program : program.substr(slash + 1);
        if (foldCase(name) != "yahoomessenger.exe" || isZombie(folder))
            return false;
        const std::string environ = readSmallFile(folder + "/environ");
        fs::path processPrefix = environmentValue(environ, "WINEPREFIX");
        if (processPrefix.empty()) {
            const std::string home = environmentValue(environ, "HOME");
            if (home.empty())
                return false;
            processPrefix = fs::path(home) / ".wine";
        }
        if (processPrefix.is_relative())
            processPrefix = fs::path(folder) / "cwd" / processPrefix;
        FileId id;
        return fileId(processPrefix, id) && id == wanted;
    });
}

bool fileHeldByAnotherProcess(const fs::path& file) {
    return firstHeldByAnotherProcess({file}).has_value();
}

std::optional<std::size_t> firstHeldByAnotherProcess(const std::vector<fs::path>& files) {
    struct Wanted {
        FileId id;
        std::string canonical;
        std::size_t index;
    };
    std::vector<Wanted> wanted;
    for (std::size_t i = 0; i < files.size(); ++i) {
        FileId id;
        std::error_code error;
        if (fileId(files[i], id))
            wanted.push_back({id, fs::canonical(files[i], error).string(), i});
    }
    // A write lease is granted only while no other open file or mapping refers to the file: where one
    // is granted the file is free for certain, and only the others need the look at every process.
    std::erase_if(wanted, [&files](const Wanted& file) { return noOtherHolder(files[file.index]); });
    if (wanted.empty())
        return std::nullopt;
    std::optional<std::size_t> held;
    const auto hold = [&held](std::size_t index) { held = std::min(held.value_or(index), index); };
    const std::string self = std::to_string(::getpid());
    anyProcess([&](const std::string& folder, const std::string& pid) {
        if (pid == self)
            return false;
        // Open files: the links name what is open, so only a link naming one of ours needs a closer look.
        const std::string fdFolder = folder + "/fd";
        if (DIR* fds = ::opendir(fdFolder.c_str())) {
            char target[4096];
            while (const dirent* entry = ::readdir(fds)) {
                if (entry->d_name[0] == '.')
                    continue;
                const std::string link = fdFolder + "/" + entry->d_name;
                const ssize_t length = ::readlink(link.c_str(), target, sizeof target);
                if (length <= 0)
                    continue;
                const std::string_view name(target, size_t(length));
                for (const Wanted& file : wanted) {
                    FileId id;
                    if (name == file.canonical && fileId(link, id) && id == file.id)
                        hold(file.index);
                }
            }
            ::closedir(fds);
        }
        const std::string maps = readSmallFile(folder + "/maps");
        for (const Wanted& file : wanted)
            if (mapsFile(maps, file.id))
                hold(file.index);
        return held == wanted.front().index; // none earlier can turn up
    });
    return held;
}

} // namespace platform::wine
