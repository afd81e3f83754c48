#include "HeldFile.h"

#include <stdexcept>
#include <windows.h>

namespace standin {

HeldFile::HeldFile(const std::filesystem::path& file, Hold how) {
    if (how != Hold::Open)
        throw std::logic_error("Windows programs hold files open, not locked");
    // Readers are welcome, writers are not: the sharing a running program's image gets.
    const HANDLE handle = CreateFileW(file.wstring().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        throw std::runtime_error("cannot hold the file");
    m_holder = reinterpret_cast<long long>(handle);
}

HeldFile::~HeldFile() {
    CloseHandle(reinterpret_cast<HANDLE>(m_holder));
}

// Held with no sharing at all: every other open, a read too, is refused.
UnreadableFile::UnreadableFile(const std::filesystem::path& file) {
    const HANDLE handle = CreateFileW(file.wstring().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        throw std::runtime_error("cannot hold the file");
    m_handle = reinterpret_cast<long long>(handle);
}

UnreadableFile::~UnreadableFile() {
    CloseHandle(reinterpret_cast<HANDLE>(m_handle));
}

} // namespace standin
