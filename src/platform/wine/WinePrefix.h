#pragma once

#include <filesystem>
#include <string_view>

namespace platform::wine {

// $WINEPREFIX, else ~/.wine.
std::filesystem::path defaultPrefix();

struct MappedPath {
    std::filesystem::path path;
    bool exists = false;
    bool regularFile = false;
};

// "X:\a\b" is <prefix>/dosdevices/x:/a/b, each component matched without case when the exact name
// is absent, as Wine does; a native absolute path stays as it is; anything else is relative.
MappedPath mapWindowsPath(const std::filesystem::path& prefix, std::string_view path);

} // namespace platform::wine
