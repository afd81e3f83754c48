#include "platform/wine/WinePrefix.h"

#include "platform/Text.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <dirent.h>
#include <mutex>
#include <sys/stat.h>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace platform::wine {
namespace fs = std::filesystem;

fs::path defaultPrefix() {
    if (const char* prefix = std::getenv("WINEPREFIX"); prefix && *prefix)
        return prefix;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : "") / ".wine";
}

namespace {

// A folder's entries by folded name, reused while the folder is unchanged. Paths are mapped on every
// repaint, and reading a folder costs far more than one stat.
struct Listing {
    dev_t device = 0;
    ino_t inode = 0;
    timespec modified{};
    bool trusted = false; // false when the folder changed too recently for its time stamp to tell
    std::unordered_set<std::string> names;
    std::unordered_map<std::string, std::string> byFoldedName;
};

std::mutex g_listingsMutex;
std::unordered_map<std::string, Listing> g_listings;

bool sameStamp(const Listing& listing, const struct stat& info) {
    return listing.trusted && listing.device == info.st_dev && listing.inode == info.st_ino &&
           listing.modified.tv_sec == info.st_mtim.tv_sec && listing.modified.tv_nsec == info.st_mtim.tv_nsec;
}

Listing readListing(const fs::path& folder, const struct stat& info) {
    Listing listing{info.st_dev, info.st_ino, info.st_mtim, false, {}, {}};
    // Time stamps are coarse: a change within the same tick would go unseen, so a folder changed in the
    // last second is read again next time.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    listing.trusted = std::chrono::duration_cast<std::chrono::seconds>(now).count() > info.st_mtim.tv_sec + 1;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            listing.names.insert(name);
            listing.byFoldedName.try_emplace(foldCase(name), name);
        }
        ::closedir(dir);
    }
    return listing;
}

// The entry of `folder` named `name`, exactly or else in any case; empty when there is none.
std::string findEntry(const fs::path& folder, const std::string& name) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return {};
    std::lock_guard lock(g_listingsMutex);
    Listing& listing = g_listings[folder.native()];
    if (!sameStamp(listing, info))
        listing = readListing(folder, info);
    if (listing.names.count(name))
        return name;
    const auto it = listing.byFoldedName.find(foldCase(name));
    return it == listing.byFoldedName.end() ? std::string() : it->second;
}

MappedPath withStatus(fs::path path) {
    struct stat info {};
    const bool exists = ::stat(path.c_str(), &info) == 0;
    return {std::move(path), exists, exists && S_ISREG(info.st_mode)};
}

} // namespace

MappedPath mapWindowsPath(const fs::path& prefix, std::string_view path) {
    if (!path.empty() && path.front() == '/') {
        if (path.find('\\') != std::string_view::npos)
            return MappedPath{{}, false, false, false};
        return withStatus(std::string(path));
    }
    const bool drive = path.size() >= 2 && path[1] == ':' &&
                       ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
    if (!drive) {
        std::string relative(path);
        for (char& c : relative)
            if (c == '\\')
                c = '/';
        return withStatus(relative);
    }

    fs::path exact = prefix / "dosdevices" / std::string{static_cast<char>(path[0] | 0x20), ':'};
    std::vector<std::string> components;
    for (size_t pos = 2; pos <= path.size();) {
        size_t end = path.find_first_of("\\/", pos);
        if (end == std::string_view::npos)
            end = path.size();
        const std::string component(path.substr(pos, end - pos));
        pos = end + 1;
        if (component.empty() || component == ".")
            continue; // doubled separators, as Windows accepts them
        if (component == "..") {
            if (!components.empty())
                components.pop_back();
            continue;
        }
        components.push_back(component);
    }
    const fs::path root = exact;
    for (const std::string& component : components)
        exact /= component;
    MappedPath mapped = withStatus(exact);
    if (mapped.exists)
        return mapped;

    // Some component differs in case, or does not exist: walk them as Wine does.
    fs::path result = root;
    bool lookUp = true;
    for (const std::string& component : components) {
        const std::string found = lookUp ? findEntry(result, component) : std::string();
        lookUp = !found.empty();
        result /= lookUp ? found : component;
    }
    return lookUp ? withStatus(result) : MappedPath{result, false, false};
}

std::optional<std::string> windowsPathOf(const fs::path& prefix, const fs::path& native) {
    std::error_code error;
    const fs::path folder = fs::weakly_canonical(native, error);
    if (error || !folder.is_absolute())
        return std::nullopt;
    std::optional<std::string> best;
    std::size_t bestDepth = 0;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        const fs::path target = fs::canonical(prefix / "dosdevices" / std::string{letter, ':'}, error);
        if (error)
            continue;
        const auto [targetEnd, folderAt] =
            std::mismatch(target.begin(), target.end(), folder.begin(), folder.end());
        const std::size_t depth = std::size_t(std::distance(target.begin(), target.end()));
        if (targetEnd != target.end() || (best && depth <= bestDepth))
            continue;
        std::string windows{char(letter - 'a' + 'A'), ':'};
        for (auto part = folderAt; part != folder.end(); ++part)
            if (!part->empty())
                windows += "\\" + part->string();
        if (windows.size() == 2)
            windows += "\\";
        best = windows;
        bestDepth = depth;
    }
    return best;
}

} // namespace platform::wine
