#include "platform/wine/Processes.h"

#include "platform/Text.h"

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
    FileId wanted;
    if (!fileId(file, wanted))
        return false;
    std::error_code error;
    const std::string canonical = fs::canonical(file, error).string();
    const std::string self = std::to_string(::getpid());
    return anyProcess([&](const std::string& folder, const std::string& pid) {
        if (pid == self)
            return false;
        // Open files: the links name what is open, so only a link naming our file needs a closer look.
        const std::string fdFolder = folder + "/fd";
        if (DIR* fds = ::opendir(fdFolder.c_str())) {
            bool held = false;
            char target[4096];
            while (const dirent* entry = ::readdir(fds)) {
                if (entry->d_name[0] == '.')
                    continue;
                const std::string link = fdFolder + "/" + entry->d_name;
                const ssize_t length = ::readlink(link.c_str(), target, sizeof target);
                FileId id;
                if (length > 0 && std::string_view(target, size_t(length)) == canonical && fileId(link, id) &&
                    id == wanted) {
                    held = true;
                    break;
                }
            }
            ::closedir(fds);
            if (held)
                return true;
        }
        return mapsFile(readSmallFile(folder + "/maps"), wanted);
    });
}

} // namespace platform::wine
