#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// Wine's text registry (system.reg, user.reg): read over the file's own bytes, so a single value can be
// rewritten while every other byte of the file stays as it was. A run needs a handful of a real prefix's
// thousands of keys, so a parse reads only the file's first lines; a key is found by a search of the text
// for its header, and its values are read when it is first found. The headers are indexed only when
// every key is asked for, or when the file spells a header in a way a search of the text would miss.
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
        for (const auto& [path, entry] : index())
            visit(path);
    }

    // Path components separated by "\", matched without regard to case.
    const RegKey* findKey(std::string_view path) const;
    // The same for a path already folded and without leading or trailing separators.
    const RegKey* findFoldedKey(const std::string& foldedPath) const;
    // Whether some key lies below that folded path: Wine writes no section for a key that has subkeys
    // but no values, yet it exists.
    bool hasKeysBelow(const std::string& foldedPath) const;
    // Whether a key or value could hold the ASCII word, matched without regard to case: no only when the
    // word is nowhere in the text, and no letter is spelled as an escape (Wine writes ASCII as itself).
    bool mayMention(std::string_view asciiWord) const;
    static const RegValue* findValue(const RegKey& key, std::string_view name);
    RegData decode(const RegValue& value) const;

    // The file's text with one value set to a DWORD, or with every definition of it removed.
    // The key must exist.
    std::string withDword(std::string_view keyPath, std::string_view name, std::uint32_t value) const;
    std::string withoutValue(std::string_view keyPath, std::string_view name) const;

private:
    std::string lineEnding() const;

    // A key as the file spells it: where each of its sections' lines begin (after the header; a key may
    // be named twice) and end (the next header), and its values once read.
    struct KeyEntry {
        TextSpan first;              // a key is nearly always named once: no allocation for that
        std::vector<TextSpan> later; // each time it is named again
        std::unique_ptr<RegKey> read;
        TextSpan& last() { return later.empty() ? first : later.back(); }
    };
    using KeyEntries = std::unordered_map<std::string, KeyEntry>;
    // What lookups learn, shared by the threads that may look up at once; each key is read once.
    struct Lookups {
        std::mutex mutex;
        std::optional<bool> plainHeaders;        // every header as Wine writes it, so a search finds it
        std::optional<KeyEntries> index;         // every key, by folded path
        std::unordered_set<std::string> parents; // with the index: every key that has keys below it
        KeyEntries searched;                     // keys found by searching (no sections: not there)
        std::unordered_map<std::string, bool> searchedBelow; // whether keys lie below, by searching
        struct Header {
            std::uint32_t begin;        // its "["
            std::uint32_t nameEnd;      // its "]"
            std::uint32_t sectionBegin; // the line after it
        };
        std::vector<Header> headers; // every header, in the file's order, once it is known to be plain
    };

    const KeyEntries& index() const;
    KeyEntries& indexLocked() const;
    bool searchable(const std::string& foldedPath) const;
    KeyEntry searchHeaders(const std::string& foldedPath) const;
    bool headerStartsWith(std::size_t header, std::string_view folded) const;
    const RegKey& readKey(KeyEntry& entry) const;

    std::string m_content;
    bool m_valid = false;
    bool m_crlf = false;
    RegArch m_arch = RegArch::Win32;
    std::size_t m_firstHeader = 0; // where the keys begin
    std::unique_ptr<Lookups> m_lookups = std::make_unique<Lookups>();
};

// Escaping of names and strings as Wine writes them.
std::string escapeRegString(std::string_view utf8);
// Parses an escaped string up to the unescaped terminator; returns UTF-16 code units and the
// position just after the terminator, or nothing when the terminator is missing.
std::optional<std::pair<std::u16string, size_t>> unescapeRegString(std::string_view text, size_t pos,
                                                                   char terminator);

} // namespace platform::wine
