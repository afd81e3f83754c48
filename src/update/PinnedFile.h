#pragma once

#include "update/Digest.h"

#include <cstdint>
#include <filesystem>
#include <system_error>

// A file held open for reading from the moment it is checked until it is used, so that what is used
// is what was checked. On Windows others may then only read it: no one can write, rename or delete it,
// yet the system can still start it. POSIX has no such lock: there the content is read again from the
// open file, and `isAt` tells whether its name still leads to it.
class PinnedFile {
public:
    // FileError when the file cannot be opened.
    explicit PinnedFile(const std::filesystem::path& file);
    ~PinnedFile();
    PinnedFile(const PinnedFile&) = delete;
    PinnedFile& operator=(const PinnedFile&) = delete;

    // Hands the open file's whole content, from its first byte, to `consume`. FileError when it cannot
    // be read.
    void read(const DigestConsumer& consume) const;
    // Whether `path` names the open file itself; a link to it, or another file put there, does not.
    bool isAt(const std::filesystem::path& path) const;
    // Gives the file a name in the same folder, replacing a file of that name, and holds it there. On
    // Windows the file is let go for the move itself, so only what `read` hands over afterwards counts.
    std::error_code moveTo(const std::filesystem::path& target);

private:
    std::filesystem::path m_path;
    std::intptr_t m_handle; // a HANDLE on Windows, a descriptor elsewhere
};
