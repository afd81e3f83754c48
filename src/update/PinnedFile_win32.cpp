#include "update/PinnedFile.h"

#include "platform/FileMove.h"
#include "platform/Platform.h"

#include <windows.h>

#include <vector>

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

void PinnedFile::read(const DigestConsumer& consume) const {
    const HANDLE handle = handleOf(m_handle);
    LARGE_INTEGER start{};
    if (handle == INVALID_HANDLE_VALUE || !SetFilePointerEx(handle, start, nullptr, FILE_BEGIN))
        throw platform::FileError("Cannot read file \"" + m_path.string() + "\".");
    std::vector<unsigned char> block(1 << 16);
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(handle, block.data(), DWORD(block.size()), &got, nullptr))
            throw platform::FileError("Cannot read file \"" + m_path.string() + "\".");
        if (got == 0)
            return;
        consume(block.data(), std::size_t(got));
    }
}

bool PinnedFile::isAt(const std::filesystem::path& path) const {
    const HANDLE held = handleOf(m_handle);
    if (held == INVALID_HANDLE_VALUE)
        return false;
    // Attributes only: this open takes no part in sharing, so the pinned file's own lock allows it. The
    // link itself is opened, not what it leads to.
    const HANDLE named = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                     OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (named == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION heldInfo{}, namedInfo{};
    const bool same = GetFileInformationByHandle(held, &heldInfo) &&
                      GetFileInformationByHandle(named, &namedInfo) &&
                      heldInfo.dwVolumeSerialNumber == namedInfo.dwVolumeSerialNumber &&
                      heldInfo.nFileIndexHigh == namedInfo.nFileIndexHigh &&
                      heldInfo.nFileIndexLow == namedInfo.nFileIndexLow;
    CloseHandle(named);
    return same;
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
