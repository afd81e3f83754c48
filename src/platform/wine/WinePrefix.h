#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform::wine {

// $WINEPREFIX, else ~/.wine.
std::filesystem::path defaultPrefix();

struct MappedPath {
    std::filesystem::path path;
    bool exists = false;
    bool regularFile = false;
    bool mapped = true; // false: no file of the prefix's world has this name (path is then empty)
};

// "X:\a\b" is <prefix>/dosdevices/x:/a/b, each component matched without case when the exact name
// is absent, as Wine does; a native absolute path stays as it is; anything else is relative. A native
// path with a backslash in it is not mapped: it is a Windows path joined to a native folder, and as a
// native name it would make a file whose name holds backslashes.
MappedPath mapWindowsPath(const std::filesystem::path& prefix, std::string_view path);

// The Windows form of a native folder: "X:\a\b" by the drive of the prefix whose target holds it most
// closely (so C: rather than a Z: that maps the whole file system); nothing outside every drive.
std::optional<std::string> windowsPathOf(const std::filesystem::path& prefix,
                                         const std::filesystem::path& native);

} // namespace platform::wine
