/*
 * Pins a file through a read-only descriptor, which stays on the same file across a rename and is
 * closed with the object.
 */
#include "update/PinnedFile.h"

#include "platform/FileMove.h"
#include "platform/Platform.h"

#include <fcntl.h>
#include <unistd.h>

namespace update {

PinnedFile::PinnedFile(const std::filesystem::path& file)
    : m_path(file), m_handle(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW)) {
    // A throwing constructor means the destructor never runs, so close is not called with -1.
    if (m_handle < 0)
        throw platform::FileError("Cannot open file \"" + file.string() + "\".");
}

PinnedFile::~PinnedFile() {
    ::close(int(m_handle));
}

std::error_code PinnedFile::moveTo(const std::filesystem::path& target) {
    // The descriptor follows the file to its new name.
    if (const std::error_code error = platform::moveReplacing(m_path, target))
        return error;
    // Changed only after a successful move, so a failed one leaves the old path valid.
    m_path = target;
    return {};
}

} // namespace update
