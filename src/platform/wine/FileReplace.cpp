#include "platform/wine/FileReplace.h"

#include "platform/Platform.h"
#include "platform/wine/Processes.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform::wine {
namespace fs = std::filesystem;

namespace {

std::string reason(int error) {
    return std::strerror(error);
}

[[noreturn]] void cannotCreate(const std::string& shownName, const std::string& why) {
    throw FileCreateError("Cannot create file \"" + shownName + "\". " + why);
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes = bytes.subspan(static_cast<size_t>(written));
    }
    return true;
}

} // namespace

void replaceFile(const fs::path& requested, std::span<const std::uint8_t> bytes,
                 const std::string& shownName) {
    std::error_code error;
    fs::path target = requested;
    if (fs::is_symlink(target, error)) {
        const fs::path resolved = fs::canonical(target, error);
        if (!error)
            target = resolved;
    }

    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists) {
        if (S_ISDIR(existing.st_mode))
            cannotCreate(shownName, reason(EISDIR));
        // Open as the old in-place write would have, without truncating, to learn whether we may.
        FileDescriptor probe(::open(target.c_str(), O_WRONLY | O_CLOEXEC));
        if (probe.get() < 0)
            cannotCreate(shownName, reason(errno));
        if (fileHeldByAnotherProcess(target))
            cannotCreate(shownName, "The file is in use by another process.");
    }

    static std::atomic<unsigned> counter{0};
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    fs::path temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = folder / ("." + target.filename().string() + ".quellix-" + std::to_string(::getpid()) +
                              "-" + std::to_string(counter++));
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                    exists ? existing.st_mode & 07777 : 0666);
        if (fd < 0 && errno != EEXIST)
            cannotCreate(shownName, reason(errno));
    }
    if (fd < 0)
        cannotCreate(shownName, reason(EEXIST));
    FileDescriptor out(fd);
    if (exists)
        (void)::fchmod(out.get(), existing.st_mode & 07777); // the umask may have narrowed it

    const bool written = writeAll(out.get(), bytes) && ::fsync(out.get()) == 0;
    const int writeError = errno;
    if (!written || ::close(out.release()) != 0) {
        ::unlink(temporary.c_str());
        throw FileError("Cannot write file \"" + shownName + "\". " + reason(written ? errno : writeError));
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int renameError = errno;
        ::unlink(temporary.c_str());
        throw FileError("Cannot write file \"" + shownName + "\". " + reason(renameError));
    }
    // The folder is not flushed: after a power cut the rename may be lost, which leaves the old file whole.
}

std::vector<std::uint8_t> readWholeFile(const fs::path& file, const std::string& shownName) {
    FileDescriptor in(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info {};
    if (in.get() < 0 || ::fstat(in.get(), &info) != 0 || !S_ISREG(info.st_mode))
        throw FileError("Cannot open file \"" + shownName + "\". " + reason(in.get() < 0 ? errno : EISDIR));
    std::vector<std::uint8_t> bytes(static_cast<size_t>(info.st_size));
    size_t done = 0;
    std::uint8_t more[65536];
    while (true) {
        // Past the size fstat gave, read on into a side buffer in case the file grew.
        const bool inPlace = done < bytes.size();
        const ssize_t got = inPlace ? ::read(in.get(), bytes.data() + done, bytes.size() - done)
                                    : ::read(in.get(), more, sizeof more);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw FileError("Cannot read file \"" + shownName + "\". " + reason(errno));
        if (got == 0)
            break;
        if (!inPlace)
            bytes.insert(bytes.end(), more, more + got);
        done += static_cast<size_t>(got);
    }
    bytes.resize(done);
    return bytes;
}

} // namespace platform::wine
