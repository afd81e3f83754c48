#include "update/PinnedFile.h"

#include "platform/FileMove.h"
#include "platform/Platform.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

PinnedFile::PinnedFile(const std::filesystem::path& file)
    : m_path(file), m_handle(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW)) {
    if (m_handle < 0)
        throw platform::FileError("Cannot open file \"" + file.string() + "\".");
}

PinnedFile::~PinnedFile() {
    ::close(int(m_handle));
}

void PinnedFile::read(const DigestConsumer& consume) const {
    // By offset, so no earlier reader's position matters.
    std::vector<unsigned char> block(1 << 16);
    off_t offset = 0;
    for (;;) {
        const ssize_t got = ::pread(int(m_handle), block.data(), block.size(), offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw platform::FileError("Cannot read file \"" + m_path.string() + "\".");
        if (got == 0)
            return;
        consume(block.data(), std::size_t(got));
        offset += got;
    }
}

bool PinnedFile::isAt(const std::filesystem::path& path) const {
    struct stat held = {};
    struct stat named = {};
    return ::fstat(int(m_handle), &held) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

std::error_code PinnedFile::moveTo(const std::filesystem::path& target) {
    // The descriptor follows the file to its new name.
    if (const std::error_code error = platform::moveReplacing(m_path, target))
        return error;
    m_path = target;
    return {};
}
