// Wine's registry files (system.reg, user.reg) as the reader and the editor take them: any bytes parse,
// every value decodes, and an edited file reads back with the edit made and every other key and value
// as it was.
#include "FuzzSupport.h"
#include "platform/wine/RegFile.h"

#include <map>
#include <tuple>

namespace {

using platform::wine::RegData;
using platform::wine::RegFile;
using platform::wine::RegKey;

using Decoded = std::tuple<std::uint32_t, std::vector<std::uint8_t>, std::string, std::uint32_t>;
using Values = std::map<std::string, Decoded>;
using Snapshot = std::map<std::string, Values>;

Decoded decoded(const RegData& data) {
    return {data.type, data.bytes, data.text, data.dword};
}

// Every key with its values decoded, checking on the way what holds for any file.
Snapshot snapshot(const RegFile& file) {
    std::vector<std::string> paths;
    file.forEachKeyPath([&](const std::string& path) { paths.push_back(path); });
    FUZZ_CHECK(file.valid() || paths.empty());
    const std::size_t size = file.content().size();
    Snapshot keys;
    for (const std::string& path : paths) {
        const platform::wine::RegKey* found = file.findFoldedKey(path);
        FUZZ_CHECK(found && file.findKey(path) == found);
        const platform::wine::RegKey& key = *found;
        FUZZ_CHECK(key.insertAt <= size);
        Values& values = keys[path];
        for (const auto& value : key.values) {
            FUZZ_CHECK(RegFile::findValue(key, value.foldedName) == &value);
            FUZZ_CHECK(value.definition.begin < value.data.begin && value.data.begin <= value.data.end &&
                       value.data.end == value.definition.end && value.definition.end <= size);
            const RegData data = file.decode(value);
            if (data.type == platform::wine::RegDword && data.bytes.size() == 4)
                FUZZ_CHECK(data.dword == (data.bytes[0] | data.bytes[1] << 8 | data.bytes[2] << 16 |
                                          std::uint32_t(data.bytes[3]) << 24));
            FUZZ_CHECK(values.emplace(value.foldedName, decoded(data)).second);
        }
    }
    return keys;
}

// The edited text parses, and only `name` of the key at `path` reads differently: as `expected`, or
// gone when there is none.
void checkEdit(const Snapshot& before, const std::string& text, const std::string& path,
               const std::string& name, const std::optional<Decoded>& expected) {
    const RegFile edited = RegFile::parse(text);
    FUZZ_CHECK(edited.valid());
    Snapshot after = snapshot(edited);
    Snapshot wanted = before;
    if (expected)
        wanted[path][name] = *expected;
    else
        wanted[path].erase(name);
    FUZZ_CHECK(after == wanted);
}

Decoded dwordData(std::uint32_t number) {
    return {platform::wine::RegDword,
            {std::uint8_t(number), std::uint8_t(number >> 8), std::uint8_t(number >> 16),
             std::uint8_t(number >> 24)},
            {},
            number};
}

// A file asked key by key, as a run asks it, reads as the one asked for every key at once.
void checkSearched(const std::string& text, const RegFile& indexed, const Snapshot& keys) {
    const RegFile searched = RegFile::parse(text);
    for (const auto& [path, values] : keys) {
        const platform::wine::RegKey* key = searched.findFoldedKey(path);
        FUZZ_CHECK(key);
        Values read;
        for (const auto& value : key->values)
            read.emplace(value.foldedName, decoded(searched.decode(value)));
        FUZZ_CHECK(read == values);
        FUZZ_CHECK(!searched.findFoldedKey(path + "x") == !indexed.findFoldedKey(path + "x"));
        for (std::size_t cut = path.rfind('\\'); cut != std::string::npos; cut = path.rfind('\\', cut - 1)) {
            FUZZ_CHECK(searched.hasKeysBelow(path.substr(0, cut)));
            if (cut == 0)
                break;
        }
        FUZZ_CHECK(searched.hasKeysBelow(path) == indexed.hasKeysBelow(path));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz::text(data, size));
    const RegFile file = RegFile::parse(text);
    const Snapshot before = snapshot(file);
    checkSearched(text, file, before);
    // An edit costs a parse of the whole file: a few keys tell as much as all of them.
    int edits = 0;
    std::vector<std::string> paths;
    file.forEachKeyPath([&](const std::string& path) { paths.push_back(path); });
    for (const std::string& path : paths) {
        if (++edits > 4)
            break;
        const platform::wine::RegKey& key = *file.findFoldedKey(path);
        if (!key.values.empty()) {
            const std::string& name = key.values.front().foldedName;
            checkEdit(before, file.withDword(path, name, 0x12345678), path, name, dwordData(0x12345678));
            checkEdit(before, file.withoutValue(path, name), path, name, std::nullopt);
        }
        // A name that needs escaping, written as a new line of the key.
        checkEdit(before, file.withDword(path, "New\"Value\\\xC3\x89", 1), path, "new\"value\\\xC3\xA9",
                  dwordData(1));
    }
    return 0;
}
