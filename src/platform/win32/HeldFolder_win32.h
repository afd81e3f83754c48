#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::win32 {

// The final path of an open file or folder ("C:\..."), links resolved, without the "\\?\" the system
// puts before it; empty when the system cannot tell.
std::wstring finalPathOf(void* handle);

// Whether a security descriptor lets anyone but SYSTEM, Administrators and TrustedInstaller change the
// folder or what is in it (add or delete files, delete it, change its security or owner): such a
// folder needs no administrator, and lets others change it under one.
bool othersMayChange(void* securityDescriptor);

// The files of one folder, changed with administrator rights relative to that folder held open. The
// folder is opened without following a reparse point and must be the very folder its path names (its
// final path: no link or junction anywhere on the way), held sharing no deletion so that it cannot be
// renamed or replaced while in use, and every folder from `top` down to it must be one only
// administrators can change. Each file is then created, opened, renamed or deleted by its name
// relative to the held folder, refusing reparse points (and, from Windows 10 1803, any on the way), and
// checked by its own final path before and after.
class HeldFolder {
public:
    // Holds the folder of `file`. FileCreateError naming `file` when it cannot be held so.
    HeldFolder(std::string_view file, std::wstring_view top);
    ~HeldFolder();
    HeldFolder(const HeldFolder&) = delete;
    HeldFolder& operator=(const HeldFolder&) = delete;

    // Whether `file` lies directly in the held folder, by its name.
    bool holds(std::string_view file) const;
    bool exists(std::string_view file);
    std::vector<std::uint8_t> read(std::string_view file);
    // Whether a file could be made here: a temporary, removed at once.
    void checkWritable(std::string_view file);
    // The file whole, through a temporary renamed into place.
    void write(std::string_view file, std::span<const std::uint8_t> bytes);
    // The file whole under a staged temporary's name beside it, which it returns.
    std::string stage(std::string_view file, std::span<const std::uint8_t> bytes);
    void commit(std::string_view temporary, std::string_view file);
    bool remove(std::string_view file);

private:
    std::wstring nameOf(std::string_view file) const;
    // A new temporary "<.name>.quellix-<kind><pid>-<n>", written whole and flushed.
    void* writeTemporary(std::string_view file, std::span<const std::uint8_t> bytes, std::wstring_view kind,
                         std::wstring& name);
    void moveInto(void* handle, std::string_view file, const std::wstring& name);

    void* m_folder;
    std::wstring m_path;
};

} // namespace platform::win32
