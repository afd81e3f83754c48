#include "update/PinnedFile.h"

#include "platform/FileMove.h"
#include "platform/Platform.h"

#include <windows.h>

namespace update {

namespace {

// Others may read, and so start, the file; none may write, rename or delete it while it is held.
HANDLE openPinned(const std::filesystem::path& file) {
    return CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
}

HANDLE handleOf(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

} // namespace

PinnedFile::PinnedFile(const std::filesystem::path& file)
    : m_path(file), m_handle(reinterpret_cast<std::intptr_t>(openPinned(file))) {
    if (handleOf(m_handle) == INVALID_HANDLE_VALUE)
        throw platform::FileError("Cannot open file \"" + file.string() + "\".");
}

PinnedFile::~PinnedFile() {
    if (handleOf(m_handle) != INVALID_HANDLE_VALUE)
        CloseHandle(handleOf(m_handle));
}

std::error_code PinnedFile::moveTo(const std::filesystem::path& target) {
    // Renaming through the handle would need delete access, and a handle holding that turns away every
    // later reader that does not share deletion, the installer's own start perhaps among them: so the
    // file is let go for the move and held again after it.
    CloseHandle(handleOf(m_handle));
    m_handle = reinterpret_cast<std::intptr_t>(INVALID_HANDLE_VALUE);
    const std::error_code moved = platform::moveReplacing(m_path, target);
    if (!moved)
        m_path = target;
    m_handle = reinterpret_cast<std::intptr_t>(openPinned(m_path));
    if (handleOf(m_handle) == INVALID_HANDLE_VALUE && !moved)
        return std::error_code(static_cast<int>(GetLastError()), std::system_category());
    return moved;
}

} // namespace update
