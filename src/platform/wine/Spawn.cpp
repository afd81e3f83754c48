/*
 * Starts a program through a double fork: the first child opens a new session, forks again and
 * exits at once, so the program is orphaned and this process never has to collect its exit status.
 * The caller reaps that first child, then waits on a pipe until the exec has either happened or
 * failed. spawnDetached is the same path with no folder, its error code turned into a bool.
 */
#include "platform/wine/Spawn.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform::wine {

bool spawnDetached(const std::vector<std::string>& argv,
                   const std::vector<std::pair<std::string, std::string>>& environment) {
    return !spawnDetachedIn({}, argv, environment);
}

std::error_code spawnDetachedIn(const std::filesystem::path& workingFolder,
                                const std::vector<std::string>& argv,
                                const std::vector<std::pair<std::string, std::string>>& environment) {
    if (argv.empty())
        return std::make_error_code(std::errc::invalid_argument);
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);

    // The grandchild reports a failed exec through a close-on-exec pipe; a successful exec closes it.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return {errno, std::system_category()};
    const pid_t child = ::fork();
    if (child < 0) {
        // Saved first, as the closes below may overwrite errno.
        const int error = errno;
        ::close(report[0]);
        ::close(report[1]);
        return {error, std::system_category()};
    }
    if (child == 0) {
        ::setsid();
        const pid_t grandchild = ::fork();
        if (grandchild != 0) {
            const int error = errno;
            if (grandchild < 0)
                (void)!::write(report[1], &error, sizeof error);
            ::_exit(0);
        }
        // Set before the exec, so a PATH given here also decides where execvp searches.
        for (const auto& [name, value] : environment)
            ::setenv(name.c_str(), value.c_str(), 1);
        if (!workingFolder.empty() && ::chdir(workingFolder.c_str()) != 0) {
            const int error = errno;
            (void)!::write(report[1], &error, sizeof error);
            ::_exit(127);
        }
        const int devNull = ::open("/dev/null", O_RDWR);
        if (devNull >= 0) {
            ::dup2(devNull, STDIN_FILENO);
            ::dup2(devNull, STDOUT_FILENO);
            ::dup2(devNull, STDERR_FILENO);
        }
        ::execvp(args[0], args.data());
        const int error = errno;
        (void)!::write(report[1], &error, sizeof error);
        ::_exit(127);
    }
    ::close(report[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t got;
    while ((got = ::read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    // End of file with no data means the exec closed the last write end. Otherwise a whole int is
    // the child's errno, such as 2 for a missing program, and a partial or failed read becomes
    // EIO.
    if (got == 0)
        return {};
    return {got == ssize_t(sizeof error) ? error : EIO, std::system_category()};
}

} // namespace platform::wine
