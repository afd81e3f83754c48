#pragma once

#include <cstdint>
#include <filesystem>
#include <system_error>

namespace update {

// A file held open for reading from the moment it is checked until it is used, so that what is used
// is what was checked. On Windows others may then only read it: no one can write, rename or delete it,
// yet the system can still start it. POSIX has no such lock, and no installer is started there.
class PinnedFile {
public:
    // FileError when the file cannot be opened.
    explicit PinnedFile(const std::filesystem::path& file);
    ~PinnedFile();
    PinnedFile(const PinnedFile&) = delete;
    PinnedFile& operator=(const PinnedFile&) = delete;

    // Gives the file a name in the same folder, replacing a file of that name, and holds it there. On
    // Windows the file is let go for the move itself: the start checks its own copy in any case.
    std::error_code moveTo(const std::filesystem::path& target);

private:
    std::filesystem::path m_path;
    std::intptr_t m_handle; // a HANDLE on Windows, a descriptor elsewhere
};

} // namespace update
