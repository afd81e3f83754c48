#include "platform/wine/Registry_wine.h"

#include "platform/Text.h"
#include "platform/wine/FileReplace.h"
#include "platform/wine/WineServer.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <sys/stat.h>

namespace platform::wine {
namespace fs = std::filesystem;

namespace {

struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    bool operator==(const FileStamp& o) const {
        return device == o.device && inode == o.inode && size == o.size &&
               modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec;
    }
};

struct CachedFile {
    FileStamp stamp;
    std::shared_ptr<const RegFile> file;
    std::uint64_t lastUse = 0;
};

// The files of the prefix in use and one more: a search of every prefix must not keep each one's parsed
// registry (some megabytes apiece) for the rest of the run.
constexpr std::size_t kCachedFiles = 4;

std::mutex g_cacheMutex;
std::map<std::string, CachedFile, std::less<>> g_cache;
std::uint64_t g_uses = 0;

// The two files this thread loaded last, its own: the workers of a search read a prefix's two files while
// the others read theirs, and would push them out of the shared files before their second look.
struct RecentFile {
    std::string path;
    FileStamp stamp;
    std::shared_ptr<const RegFile> file;
};
thread_local RecentFile g_recentFiles[2];

void remember(const std::string& path, const FileStamp& stamp, const std::shared_ptr<const RegFile>& file) {
    if (g_recentFiles[0].path != path)
        g_recentFiles[1] = std::move(g_recentFiles[0]);
    g_recentFiles[0] = {path, stamp, file};
}

std::string message(std::string_view what, std::string_view name) {
    return std::string(what) + " '" + std::string(name) + "'";
}

class WineRegistryKey final : public RegistryKey {
public:
    WineRegistryKey(fs::path file, std::shared_ptr<const RegFile> snapshot, const RegKey* key,
                    std::string keyPath, RegistryAccess access)
        : m_file(std::move(file)), m_snapshot(std::move(snapshot)), m_key(key), m_keyPath(std::move(keyPath)),
          m_access(access) {}

    bool valueExists(std::string_view name) override { return find(name).second != nullptr; }

    std::string readString(std::string_view name) override {
        const auto [file, value] = find(name);
        if (!value)
            return {};
        RegData data = file->decode(*value);
        if (data.type != RegSz && data.type != RegExpandSz)
            throw RegistryError(message("Invalid data type for", name));
        return std::move(data.text);
    }

    std::int32_t readInteger(std::string_view name) override {
        const auto [file, value] = find(name);
        if (!value)
            throw RegistryError(message("Failed to get data for", name));
        const RegData data = file->decode(*value);
        if (data.type != RegDword || data.bytes.size() != 4)
            throw RegistryError(message("Invalid data type for", name));
        return static_cast<std::int32_t>(data.dword);
    }

    void writeInteger(std::string_view name, std::int32_t number) override {
        const auto file = writableFile(name);
        store(name, file->withDword(m_keyPath, name, static_cast<std::uint32_t>(number)));
    }

    bool deleteValue(std::string_view name) override {
        const auto file = writableFile(name);
        const RegKey* key = file->findKey(m_keyPath);
        if (!key || !RegFile::findValue(*key, name))
            return false;
        store(name, file->withoutValue(m_keyPath, name));
        return true;
    }

    // Wine writes a key with no values only when it has no subkeys either, so a subkey may be seen
    // only through its own subkeys' paths.
    std::vector<std::string> subkeyNames() override {
        std::vector<std::string> names;
        const std::string below = m_keyPath + "\\";
        m_snapshot->forEachKeyPath([&](const std::string& path) {
            if (path.size() > below.size() && path.starts_with(below)) {
                const std::string_view rest = std::string_view(path).substr(below.size());
                names.emplace_back(rest.substr(0, rest.find('\\')));
            }
        });
        std::sort(names.begin(), names.end());
        names.erase(std::unique(names.begin(), names.end()), names.end());
        return names;
    }

private:
    // Reads see the file as it was when the key was opened, or as this key last wrote it.
    std::pair<const RegFile*, const RegValue*> find(std::string_view name) const {
        return {m_snapshot.get(), m_key ? RegFile::findValue(*m_key, name) : nullptr};
    }

    std::shared_ptr<const RegFile> writableFile(std::string_view name) const {
        if (m_access != RegistryAccess::ReadWrite)
            throw RegistryError(message("Failed to set data for", name) +
                                ": the key is open for reading only");
        // A running wineserver owns the registry and would overwrite our edit at its next save.
        const fs::path prefix = m_file.parent_path();
        if (wineServerRunning(prefix))
            throw RegistryError(message("Failed to set data for", name) + ": " +
                                wineServerRunningMessage(prefix));
        auto file = loadRegistryFile(m_file);
        if (!file || !file->findKey(m_keyPath))
            throw RegistryError(message("Failed to set data for", name) + ": the key no longer exists");
        return file;
    }

    void store(std::string_view name, const std::string& content) {
        try {
            replaceFile(m_file,
                        std::span(reinterpret_cast<const std::uint8_t*>(content.data()), content.size()),
                        m_file.string());
        } catch (const std::exception& error) {
            throw RegistryError(message("Failed to set data for", name) + ": " + error.what());
        }
        m_snapshot = loadRegistryFile(m_file);
        m_key = m_snapshot ? m_snapshot->findKey(m_keyPath) : nullptr;
    }

    fs::path m_file; // in the prefix's folder
    std::shared_ptr<const RegFile> m_snapshot;
    const RegKey* m_key; // inside m_snapshot
    std::string m_keyPath;
    RegistryAccess m_access;
};

} // namespace

std::shared_ptr<const RegFile> loadRegistryFile(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return nullptr;
    const FileStamp stamp{info.st_dev, info.st_ino, info.st_size, info.st_mtim};
    for (const RecentFile& recent : g_recentFiles)
        if (recent.file && recent.path == path.native() && recent.stamp == stamp)
            return recent.file;
    {
        std::lock_guard lock(g_cacheMutex);
        const auto it = g_cache.find(path.native());
        if (it != g_cache.end() && it->second.stamp == stamp) {
            it->second.lastUse = ++g_uses;
            remember(path.native(), stamp, it->second.file);
            return it->second.file;
        }
    }
    std::string text;
    try {
        text = readWholeText(path, path.string());
    } catch (const FileError&) {
        return nullptr;
    }
    // Stamp what was read, so a change during the read is seen at the next call.
    if (::stat(path.c_str(), &info) != 0)
        return nullptr;
    auto file = std::make_shared<const RegFile>(RegFile::parse(std::move(text)));
    const FileStamp read{info.st_dev, info.st_ino, info.st_size, info.st_mtim};
    remember(path.native(), read, file);
    std::lock_guard lock(g_cacheMutex);
    g_cache[path.native()] = {read, file, ++g_uses};
    while (g_cache.size() > kCachedFiles)
        g_cache.erase(std::min_element(g_cache.begin(), g_cache.end(), [](const auto& a, const auto& b) {
            return a.second.lastUse < b.second.lastUse;
        }));
    return file;
}

void forgetRegistryFiles() {
    for (RecentFile& recent : g_recentFiles)
        recent = {};
    std::lock_guard lock(g_cacheMutex);
    g_cache.clear();
}

std::unique_ptr<RegistryKey> openWineRegistryKey(const fs::path& prefix, RegistryRoot root,
                                                 std::string_view path, RegistryAccess access) {
    const bool machine = root != RegistryRoot::CurrentUser;
    const fs::path file = prefix / (machine ? "system.reg" : "user.reg");
    const auto registry = loadRegistryFile(file);
    if (!registry)
        return nullptr;
    std::string keyPath = foldCase(path);
    while (!keyPath.empty() && keyPath.front() == '\\')
        keyPath.erase(0, 1);
    // A 32-bit program's HKLM\Software is Software\Wow6432Node in a 64-bit prefix.
    if (root == RegistryRoot::LocalMachine && registry->arch() == RegArch::Win64 &&
        (keyPath == "software" || keyPath.starts_with("software\\")) &&
        !keyPath.starts_with("software\\wow6432node"))
        keyPath.insert(8, "\\wow6432node");
    while (!keyPath.empty() && keyPath.back() == '\\')
        keyPath.pop_back();
    const RegKey* key = registry->findFoldedKey(keyPath);
    // A key with subkeys but no values has no section of its own: it exists all the same.
    if (!key && !registry->hasKeysBelow(keyPath))
        return nullptr;
    return std::make_unique<WineRegistryKey>(file, registry, key, std::move(keyPath), access);
}

} // namespace platform::wine
