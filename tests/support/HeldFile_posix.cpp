/*
 * Holds a file from a forked child process, since fcntl locks do not conflict within one process.
 * The child opens or locks the file, reports one character through a pipe and sleeps; the
 * constructor waits for that character, so the file is held once it returns. Killing the child
 * releases the file and its lock, and waiting for it leaves no zombie.
 */
#include "HeldFile.h"

#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace standin {

HeldFile::HeldFile(const std::filesystem::path& file, Hold how) {
    int ready[2];
    if (::pipe(ready) != 0)
        throw std::runtime_error("pipe");
    const pid_t child = ::fork();
    if (child == 0) {
        bool held = false;
        if (how == Hold::Open) {
            held = ::open(file.c_str(), O_RDONLY) >= 0;
        } else {
            const int fd = ::open(file.c_str(), O_RDWR | O_CREAT, 0600);
            struct flock lock {};
            lock.l_type = F_WRLCK;
            lock.l_whence = SEEK_SET;
            // Only the first byte is locked, and F_SETLK fails at once instead of waiting if
            // another process has it.
            lock.l_len = 1;
            held = fd >= 0 && ::fcntl(fd, F_SETLK, &lock) == 0;
        }
        const char answer = held ? '1' : '0';
        (void)!::write(ready[1], &answer, 1);
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    // Starts as failure, so a child that dies without answering counts as one: the read then meets
    // the end of the pipe.
    char answer = '0';
    (void)!::read(ready[0], &answer, 1);
    ::close(ready[0]);
    m_holder = child;
    if (answer != '1')
        throw std::runtime_error("the holder could not open " + file.string());
}

HeldFile::~HeldFile() {
    ::kill(static_cast<pid_t>(m_holder), SIGKILL);
    ::waitpid(static_cast<pid_t>(m_holder), nullptr, 0);
}

// Reading /proc/self/mem from its start fails, though the file is there.
UnreadableFile::UnreadableFile(const std::filesystem::path& file) {
    std::filesystem::remove(file);
    std::filesystem::create_symlink("/proc/self/mem", file);
}

UnreadableFile::~UnreadableFile() = default;

} // namespace standin
