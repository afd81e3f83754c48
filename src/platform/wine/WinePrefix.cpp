#include "platform/wine/WinePrefix.h"

#include "platform/Text.h"

#include <cstdlib>
#include <system_error>

namespace platform::wine {
namespace fs = std::filesystem;

fs::path defaultPrefix() {
    if (const char* prefix = std::getenv("WINEPREFIX"); prefix && *prefix)
        return prefix;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : "") / ".wine";
}

namespace {

// The existing entry of `folder` named `name` in any case, else `name` itself.
fs::path matchComponent(const fs::path& folder, const std::string& name) {
    std::error_code error;
    if (fs::exists(folder / name, error))
        return folder / name;
    const std::string wanted = foldCase(name);
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (foldCase(it->path().filename().string()) == wanted)
            return it->path();
    return folder / name;
}

} // namespace

fs::path mapWindowsPath(const fs::path& prefix, std::string_view path) {
    if (!path.empty() && path.front() == '/')
        return fs::path(std::string(path));
    const bool drive = path.size() >= 2 && path[1] == ':' &&
                       ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
    if (!drive) {
        std::string relative(path);
        for (char& c : relative)
            if (c == '\\')
                c = '/';
        return relative;
    }
    fs::path result = prefix / "dosdevices" / std::string{static_cast<char>(path[0] | 0x20), ':'};
    std::error_code error;
    bool lookUp = fs::exists(result, error);
    size_t pos = 2;
    while (pos <= path.size()) {
        size_t end = path.find_first_of("\\/", pos);
        if (end == std::string_view::npos)
            end = path.size();
        const std::string component(path.substr(pos, end - pos));
        pos = end + 1;
        if (component.empty() || component == ".")
            continue; // doubled separators, as Windows accepts them
        if (component == "..") {
            result = result.parent_path();
            continue;
        }
        result = lookUp ? matchComponent(result, component) : result / component;
        lookUp = lookUp && fs::exists(result, error);
    }
    return result;
}

} // namespace platform::wine
