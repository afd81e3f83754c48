#include "BusyRegistry.h"

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace standin {
namespace fs = std::filesystem;

bool BusyRegistry::possible() {
    return true;
}

// As Wine's server does: a write lock on the "lock" file of the prefix's server folder, held by
// another process, in upstream Wine's place for it.
BusyRegistry::BusyRegistry(Installation& installation) {
    const fs::path prefix = installation.root() / "prefix";
    struct stat info {};
    if (::stat(prefix.c_str(), &info) != 0)
        throw std::runtime_error("no prefix");
    char name[64];
    std::snprintf(name, sizeof name, "server-%llx-%llx", static_cast<unsigned long long>(info.st_dev),
                  static_cast<unsigned long long>(info.st_ino));
    const fs::path base = "/tmp/.wine-" + std::to_string(::getuid());
    fs::create_directories(base);
    fs::permissions(base, fs::perms::owner_all);
    m_serverFolder = base / name;
    fs::create_directories(m_serverFolder);

    int ready[2];
    if (::pipe(ready) != 0)
        throw std::runtime_error("pipe");
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = ::open((m_serverFolder / "lock").c_str(), O_RDWR | O_CREAT, 0600);
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        lock.l_len = 1;
        const char answer = fd >= 0 && ::fcntl(fd, F_SETLK, &lock) == 0 ? '1' : '0';
        (void)!::write(ready[1], &answer, 1);
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char answer = '0';
    (void)!::read(ready[0], &answer, 1);
    ::close(ready[0]);
    m_holder = child;
    if (answer != '1')
        throw std::runtime_error("cannot hold the prefix's lock");
}

BusyRegistry::~BusyRegistry() {
    ::kill(pid_t(m_holder), SIGKILL);
    ::waitpid(pid_t(m_holder), nullptr, 0);
    std::error_code error;
    fs::remove_all(m_serverFolder, error);
}

} // namespace standin
