#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Wine's text registry (system.reg, user.reg): indexed over the file's own bytes, so a single value can
// be rewritten while every other byte of the file stays as it was. A parse reads only the key headers; a
// key's values are read the first time the key is looked up (a run needs a handful of a real prefix's
// thousands).
namespace platform::wine {

enum RegType : std::uint32_t {
    RegNone = 0,
    RegSz = 1,
    RegExpandSz = 2,
    RegBinary = 3,
    RegDword = 4,
    RegMultiSz = 7,
};

enum class RegArch { Win32, Win64 };

struct TextSpan {
    std::uint32_t begin = 0;
    std::uint32_t end = 0; // the line's text without its line ending
};

struct RegValue {
    std::string foldedName;           // "" for the default value "@"
    TextSpan definition;              // the line(s) of the definition that holds, the last one in the file
    TextSpan data;                    // after "=", continuation lines included
    std::vector<TextSpan> overridden; // earlier definitions of the same name, merged away
};

struct RegKey {
    std::vector<RegValue> values;
    std::uint32_t insertAt = 0; // where a new value line goes: after the key's last line
};

struct RegData {
    std::uint32_t type = RegNone;
    std::vector<std::uint8_t> bytes; // binary, hex-written and DWORD data
    std::string text;                // strings in UTF-8
    std::uint32_t dword = 0;
};

class RegFile {
public:
    // Never throws; a file Wine would not load is not valid and holds no keys.
    static RegFile parse(std::string content);

    bool valid() const { return m_valid; }
    RegArch arch() const { return m_arch; }
    const std::string& content() const { return m_content; }
    // Every key's path, folded, in no particular order; its values are not read.
    template <typename Visit> void forEachKeyPath(Visit visit) const {
        for (const auto& [path, entry] : m_keys)
            visit(path);
    }

    // Path components separated by "\", matched without regard to case.
    const RegKey* findKey(std::string_view path) const;
    // The same for a path already folded and without leading or trailing separators.
    const RegKey* findFoldedKey(const std::string& foldedPath) const;
    static const RegValue* findValue(const RegKey& key, std::string_view name);
    RegData decode(const RegValue& value) const;

    // The file's text with one value set to a DWORD, or with every definition of it removed.
    // The key must exist.
    std::string withDword(std::string_view keyPath, std::string_view name, std::uint32_t value) const;
    std::string withoutValue(std::string_view keyPath, std::string_view name) const;

private:
    static RegFile rejected(RegFile file);
    std::string lineEnding() const;

    // A key as the file spells it: where each of its sections' lines begin (after the header; a key may
    // be named twice) and end (the next header), and its values once read.
    struct KeyEntry {
        TextSpan first;              // a key is nearly always named once: no allocation for that
        std::vector<TextSpan> later; // each time it is named again
        mutable std::unique_ptr<RegKey> read;
        TextSpan& last() { return later.empty() ? first : later.back(); }
    };
    const RegKey& readKey(const KeyEntry& entry) const;

    std::string m_content;
    bool m_valid = false;
    bool m_crlf = false;
    RegArch m_arch = RegArch::Win32;
    std::unordered_map<std::string, KeyEntry> m_keys;
    // Lookups may come from several threads at once; each key is read once.
    std::unique_ptr<std::mutex> m_reading = std::make_unique<std::mutex>();
};

// Escaping of names and strings as Wine writes them.
std::string escapeRegString(std::string_view utf8);
// Parses an escaped string up to the unescaped terminator; returns UTF-16 code units and the
// position just after the terminator, or nothing when the terminator is missing.
std::optional<std::pair<std::u16string, size_t>> unescapeRegString(std::string_view text, size_t pos,
                                                                   char terminator);

} // namespace platform::wine
