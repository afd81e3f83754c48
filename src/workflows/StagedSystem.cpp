/*
 * Keeps a run's changes in memory: files in m_files, found through their normalised path, and
 * integer settings in m_settings. A read looks at the staged entry first and then at the system,
 * whose files are remembered as first read. StagedKey gives current-user registry keys the same
 * behaviour; it stores nothing itself but reports to its StagedSystem, so two keys opened on one
 * path see each other's writes. A StagedKey refers to that object and must not outlive it.
 */
#include "workflows/StagedSystem.h"

#include "platform/Text.h"

namespace workflows {

using platform::RegistryAccess;
using platform::RegistryError;
using platform::RegistryRoot;

namespace {

// A key of the current user's settings, its writes kept in the run, its reads seeing them.
class StagedKey final : public platform::RegistryKey {
public:
    StagedKey(StagedSystem& staged, std::unique_ptr<platform::RegistryKey> real, std::string path,
              RegistryAccess access)
        : m_staged(staged), m_real(std::move(real)), m_path(std::move(path)), m_access(access) {}

    // The flag separates two kinds of empty answer: staged and empty means deleted in this run,
    // not staged means the real key decides.
    bool valueExists(std::string_view name) override {
        bool staged = false;
        const auto integer = m_staged.stagedInteger(m_path, name, staged);
        return staged ? integer.has_value() : m_real->valueExists(name);
    }
    // Only integers are staged, so strings come from the real key.
    std::string readString(std::string_view name) override { return m_real->readString(name); }
    std::int32_t readInteger(std::string_view name) override {
        bool staged = false;
        const auto integer = m_staged.stagedInteger(m_path, name, staged);
        if (!staged)
            return m_real->readInteger(name);
        // A value deleted in this run must fail to read, not fall back to the number still on the
        // system.
        if (!integer)
            throw RegistryError("Failed to get data for '" + std::string(name) + "'");
        return *integer;
    }
    void writeInteger(std::string_view name, std::int32_t value) override {
        requireWritable(name);
        m_staged.stageSetting(m_path, name, value, before(name));
    }
    bool deleteValue(std::string_view name) override {
        requireWritable(name);
        // Sees staged changes too, so a second delete returns false, and deleting an absent value
        // stages nothing.
        if (!valueExists(name))
            return false;
        m_staged.stageSetting(m_path, name, std::nullopt, before(name));
        return true;
    }
    std::vector<std::string> subkeyNames() override { return m_real->subkeyNames(); }

private:
    // The real key is open for reading whatever was asked, so the requested access has to be
    // enforced here.
    void requireWritable(std::string_view name) const {
        if (m_access != RegistryAccess::ReadWrite)
            throw RegistryError("Failed to set data for '" + std::string(name) +
                                "': the key is open for reading only");
    }
    // Reads the real key, never the staged value, so it gives the state before the run.
    std::optional<std::int32_t> before(std::string_view name) {
        try {
            if (m_real->valueExists(name))
                return m_real->readInteger(name);
        } catch (const RegistryError&) {
            // not a number: shown as absent, replaced as any value is
        }
        return std::nullopt;
    }

    StagedSystem& m_staged;
    std::unique_ptr<platform::RegistryKey> m_real;
    std::string m_path;
    RegistryAccess m_access;
};

// Registry names ignore case, so both parts are folded, and leading backslashes are dropped:
// "\Software" and "software" are one key. The line break between the parts keeps key "a" with
// value "bc" apart from key "ab" with value "c".
std::string settingKey(std::string_view key, std::string_view value) {
    std::string_view trimmed = key;
    while (!trimmed.empty() && trimmed.front() == '\\')
        trimmed.remove_prefix(1);
    return platform::foldCase(trimmed) + '\n' + platform::foldCase(value);
}

} // namespace

StagedSystem::StagedSystem(platform::Platform& system, bool checkWrites)
    : ForwardingPlatform(system), m_checkWrites(checkWrites) {}

std::string StagedSystem::localAppDataPath() {
    if (!m_localAppData)
        m_localAppData = inner().localAppDataPath();
    return *m_localAppData;
}

std::string StagedSystem::resolvedFolder(std::string_view folder) {
    // Looked up by the folder as spelled, so two spellings of one folder are resolved separately.
    auto found = m_resolved.find(folder);
    if (found == m_resolved.end())
        found = m_resolved.emplace(std::string(folder), inner().resolvedFolder(folder)).first;
    return found->second;
}

bool StagedSystem::inProgramStore(std::string_view path) {
    // Passes this object, not inner(), so lookups made through it use the answers remembered here.
    return platform::inProgramStore(*this, path);
}

std::string StagedSystem::keyOf(std::string_view path) {
    // Normalises by spelling only: "a/./b" and "a/b" meet in one entry, but links are not
    // followed.
    return platform::foldCase(inner().nativePath(path).lexically_normal().string());
}

StagedSystem::File* StagedSystem::staged(std::string_view path) {
    // The pointer leads into m_files, and staging another file may move the vector's elements: use
    // it before that.
    const auto found = m_fileIndex.find(keyOf(path));
    return found == m_fileIndex.end() ? nullptr : &m_files[found->second];
}

const StagedSystem::Read& StagedSystem::onSystem(std::string_view path) {
    const std::string key = keyOf(path);
    // An absent file is remembered too, with null bytes. References into a std::map survive later
    // insertions, so callers may hold the result.
    auto found = m_read.find(key);
    if (found == m_read.end()) {
        // The stamp first: a change after it is seen at the commit.
        Read read{inner().fileStamp(path), nullptr};
        if (auto bytes = platform::readFileIfThere(inner(), path))
            read.bytes = std::make_shared<const std::vector<std::uint8_t>>(std::move(*bytes));
        found = m_read.emplace(key, std::move(read)).first;
    }
    return found->second;
}

bool StagedSystem::fileExists(std::string_view path) {
    // A staged entry decides alone: null bytes mean the run removed the file, even if the system
    // still has it.
    if (const File* file = staged(path))
        return file->bytes != nullptr;
    return inner().fileExists(path);
}

std::vector<std::uint8_t> StagedSystem::readFile(std::string_view path) {
    if (const File* file = staged(path)) {
        if (!file->bytes)
            throw platform::FileError("Cannot open file \"" + std::string(path) + "\". It was removed.");
        return *file->bytes;
    }
    // A file that cannot be read says why, as the system would.
    if (!inner().fileExists(path))
        return inner().readFile(path);
    const auto& bytes = onSystem(path).bytes;
    // The file exists but was remembered as absent, so the system gives the bytes or the error.
    if (!bytes)
        return inner().readFile(path);
    return *bytes;
}

std::shared_ptr<const std::vector<std::uint8_t>> StagedSystem::readFileShared(std::string_view path) {
    if (const File* file = staged(path)) {
        if (file->bytes)
            return file->bytes;
        return std::make_shared<const std::vector<std::uint8_t>>(readFile(path)); // says it was removed
    }
    if (!inner().fileExists(path))
        return std::make_shared<const std::vector<std::uint8_t>>(readFile(path));
    if (auto bytes = onSystem(path).bytes)
        return bytes;
    return inner().readFileShared(path);
}

void StagedSystem::writeFile(std::string_view path, std::span<const std::uint8_t> bytes) {
    // Copies the bytes, so the caller's buffer need not outlive the call.
    writeFileShared(path, std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end()));
}

void StagedSystem::writeFileShared(std::string_view path,
                                   std::shared_ptr<const std::vector<std::uint8_t>> bytes) {
    // Refused as the system would refuse it now (a running program's image, no rights), so the run
    // reports it where it stands; the program's store is made at the commit.
    if (m_checkWrites && !inProgramStore(path))
        inner().checkWritable(path);
    // A later write replaces only the bytes, which also revives a file the run had removed. The
    // path, the earlier contents and the stamp stay those of the first change.
    if (File* file = staged(path)) {
        file->bytes = std::move(bytes);
        return;
    }
    m_fileIndex.emplace(keyOf(path), m_files.size());
    // Fetches the earlier contents and stamp even if the run never read the file, as the entry
    // needs both.
    const Read& read = onSystem(path);
    m_files.push_back({std::string(path), std::move(bytes), read.bytes, read.stamp});
}

void StagedSystem::checkWritable(std::string_view path) {
    if (m_checkWrites && !inProgramStore(path))
        inner().checkWritable(path);
}

void StagedSystem::checkAllWritable(const std::vector<std::string>& paths) {
    // Store paths are left out as for a single write; the rest go to the system in one call, or
    // none if the list is empty.
    std::vector<std::string> checked;
    for (const std::string& path : paths)
        if (!inProgramStore(path))
            checked.push_back(path);
    if (m_checkWrites && !checked.empty())
        inner().checkAllWritable(checked);
}

bool StagedSystem::deleteFile(std::string_view path) {
    if (!fileExists(path))
        return false;
    if (File* file = staged(path)) {
        // The entry stays, with null bytes, so reads see the removal. For a file the run itself
        // made, the earlier contents are null as well.
        file->bytes.reset();
        return true;
    }
    m_fileIndex.emplace(keyOf(path), m_files.size());
    const Read& read = onSystem(path);
    m_files.push_back({std::string(path), nullptr, read.bytes, read.stamp});
    return true;
}

std::unique_ptr<platform::RegistryKey> StagedSystem::openRegistryKey(RegistryRoot root, std::string_view path,
                                                                     RegistryAccess access) {
    if (root != RegistryRoot::CurrentUser)
        return inner().openRegistryKey(root, path, access);
    // Opened for reading even when writing was asked, so staged writes cannot reach the registry
    // through it. The requested access goes to StagedKey.
    auto real = inner().openRegistryKey(root, path, RegistryAccess::Read);
    if (!real)
        return nullptr;
    return std::make_unique<StagedKey>(*this, std::move(real), std::string(path), access);
}

std::optional<std::int32_t> StagedSystem::stagedInteger(std::string_view key, std::string_view value,
                                                        bool& isStaged) const {
    // Callers must look at isStaged, since an empty result also stands for a staged deletion.
    const std::string wanted = settingKey(key, value);
    for (auto setting = m_settings.rbegin(); setting != m_settings.rend(); ++setting)
        if (settingKey(setting->change.key, setting->change.value) == wanted) {
            isStaged = true;
            return setting->change.integer;
        }
    isStaged = false;
    return std::nullopt;
}

void StagedSystem::stageSetting(std::string_view key, std::string_view value,
                                std::optional<std::int32_t> integer, std::optional<std::int32_t> before) {
    // One entry per setting: the first change records the earlier value, later ones only the new
    // number. If the system has 1 and the run writes 0 and then 5, the entry says 1 before and 5
    // after.
    const std::string wanted = settingKey(key, value);
    for (Setting& setting : m_settings)
        if (settingKey(setting.change.key, setting.change.value) == wanted) {
            setting.change.integer = integer;
            return;
        }
    m_settings.push_back({{std::string(key), std::string(value), integer}, before});
}

} // namespace workflows
