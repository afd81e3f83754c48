/*
 * Reads Wine's text registry files, finds keys and values without regard to case, decodes values
 * and makes edited copies of the text. parse checks the signature and architecture and keeps the
 * whole text; later results are offsets into it. A lookup searches a list of headers when they are
 * all spelled plainly and builds a full index otherwise, and readKey reads a key's values when the
 * key is first asked for. These tables are filled by const methods under one mutex. withDword and
 * withoutValue return new text and leave the file as it was, so an edit shows only after parsing
 * again.
 */
#include "platform/wine/RegFile.h"

#include "platform/BlockSearch.h"
#include "platform/Text.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

namespace platform::wine {
namespace {

constexpr std::string_view kSignature = "WINE REGISTRY Version 2";

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

std::string foldUnits(std::u16string units) {
    for (char16_t& c : units)
        c = foldCase(c);
    return utf16ToUtf8(units);
}

std::string_view trimSeparators(std::string_view path) {
    while (!path.empty() && path.front() == '\\')
        path.remove_prefix(1);
    while (!path.empty() && path.back() == '\\')
        path.remove_suffix(1);
    return path;
}

// The folded form of an escaped name up to its terminator, for the common case of plain ASCII where
// the only escape is "\\". Nothing when the text needs the full unescaping.
std::optional<std::pair<std::string, size_t>> foldPlainName(std::string_view text, size_t pos,
                                                            char terminator) {
    // The first terminator may be an escaped one, as in "a\"b". The name up to it then holds a
    // backslash, so the quick way below is not taken, and the loop further on gives up at that
    // escape.
    const size_t end = text.find(terminator, pos);
    if (end == std::string_view::npos)
        return std::nullopt;
    const std::string_view name = text.substr(pos, end - pos);
    // Most names hold no escape at all: folded in one go.
    if (name.find('\\') == std::string_view::npos) {
        std::string folded(name);
        for (char& c : folded) {
            if (static_cast<unsigned char>(c) >= 0x80)
                return std::nullopt;
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c + 32);
        }
        return std::make_pair(std::move(folded), end + 1);
    }
    std::string folded;
    folded.reserve(name.size());
    // Each "\\" is taken as a pair, so a terminator met here is a real one: Software\\Wine] gives
    // software\wine.
    for (; pos < text.size(); ++pos) {
        char c = text[pos];
        if (c == terminator)
            return std::make_pair(std::move(folded), pos + 1);
        if (static_cast<unsigned char>(c) >= 0x80)
            return std::nullopt;
        if (c == '\\') {
            if (pos + 1 >= text.size() || text[pos + 1] != '\\')
                return std::nullopt;
            ++pos;
        } else if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c + 32);
        }
        folded.push_back(c);
    }
    return std::nullopt;
}

// Folded name and the position after its terminator; nothing when the terminator is missing.
std::optional<std::pair<std::string, size_t>> foldName(std::string_view text, size_t pos, char terminator) {
    // Nothing from the quick way means only that it cannot tell; a missing terminator is settled
    // by the full unescaping. For names that both can read the results must agree, as the index
    // holds names from either.
    if (auto plain = foldPlainName(text, pos, terminator))
        return plain;
    auto units = unescapeRegString(text, pos, terminator);
    if (!units)
        return std::nullopt;
    return std::make_pair(foldUnits(std::move(units->first)), units->second);
}

std::vector<std::uint8_t> parseHexBytes(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    int high = -1;
    // Two hex digits side by side make a byte, so "01,ff" gives 1 and 255. A continued line needs
    // no joining beforehand, as its backslash and line break only separate.
    for (char c : text) {
        const int digit = hexDigit(c);
        if (digit < 0) {
            high = -1; // separators: commas, continuation backslashes, line breaks, blanks
            continue;
        }
        if (high < 0) {
            high = digit;
        } else {
            bytes.push_back(static_cast<std::uint8_t>(high * 16 + digit));
            high = -1;
        }
    }
    return bytes;
}

// Takes pairs of bytes, low byte first, up to the first zero unit: 41 00 42 00 00 00 gives "AB".
// An odd last byte is ignored.
std::u16string unitsFromBytes(const std::vector<std::uint8_t>& bytes) {
    std::u16string units;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto unit = static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
        if (unit == 0)
            break;
        units.push_back(unit);
    }
    return units;
}

} // namespace

// Returns the text and the position just after the terminator, or nothing when the text ends
// first. Stretches without escapes are converted from UTF-8 in one piece, from rawStart on, so a
// character of several bytes is not split.
std::optional<std::pair<std::u16string, size_t>> unescapeRegString(std::string_view text, size_t pos,
                                                                   char terminator) {
    std::u16string out;
    size_t rawStart = pos;
    auto flushRaw = [&](size_t until) {
        if (until > rawStart)
            out += utf8ToUtf16(text.substr(rawStart, until - rawStart));
    };
    while (pos < text.size()) {
        const char c = text[pos];
        if (c == terminator) {
            flushRaw(pos);
            return std::make_pair(std::move(out), pos + 1);
        }
        if (c != '\\') {
            ++pos;
            continue;
        }
        flushRaw(pos);
        if (++pos >= text.size())
            return std::nullopt;
        const char e = text[pos++];
        switch (e) {
        case 'a':
            out.push_back(u'\a');
            break;
        case 'b':
            out.push_back(u'\b');
            break;
        case 'e':
            out.push_back(u'\x1b');
            break;
        case 'f':
            out.push_back(u'\f');
            break;
        case 'n':
            out.push_back(u'\n');
            break;
        case 'r':
            out.push_back(u'\r');
            break;
        case 't':
            out.push_back(u'\t');
            break;
        case 'v':
            out.push_back(u'\v');
            break;
        // Takes at most four digits, one UTF-16 unit: "\x00e9a" is U+00E9 and then "a". A
        // character beyond U+FFFF needs two such escapes, its surrogates. Without digits the
        // letter itself is kept.
        case 'x': {
            unsigned value = 0;
            int digits = 0;
            while (digits < 4 && pos < text.size() && hexDigit(text[pos]) >= 0)
                value = value * 16 + static_cast<unsigned>(hexDigit(text[pos++])), ++digits;
            out.push_back(digits ? static_cast<char16_t>(value) : u'x');
            break;
        }
        default:
            // Up to three octal digits count: "\101" runs through 1, 8 and 65, the letter A. Other
            // escaped characters, such as the backslash, the quote and the brackets, stand for
            // themselves.
            if (e >= '0' && e <= '7') {
                unsigned value = static_cast<unsigned>(e - '0');
                for (int digits = 1; digits < 3 && pos < text.size() && text[pos] >= '0' && text[pos] <= '7';
                     ++digits)
                    value = value * 8 + static_cast<unsigned>(text[pos++] - '0');
                out.push_back(static_cast<char16_t>(value));
            } else {
                out.push_back(static_cast<unsigned char>(e));
            }
        }
        rawStart = pos;
    }
    return std::nullopt;
}

std::string escapeRegString(std::string_view utf8) {
    // The two strings run in step: a character's place in kNamed is the place of its letter in
    // kLetters.
    static constexpr std::string_view kNamed = "\a\b\t\n\v\f\r\x1b";
    static constexpr std::string_view kLetters = "abtnvfre";
    const std::u16string units = utf8ToUtf16(utf8);
    std::string out;
    char buffer[16];
    for (size_t i = 0; i < units.size(); ++i) {
        const char16_t c = units[i];
        if (c == u'\\' || c == u'"') {
            out.push_back('\\');
            out.push_back(static_cast<char>(c));
        } else if (c < 0x20) {
            const size_t named = kNamed.find(static_cast<char>(c));
            if (named != std::string_view::npos) {
                out.push_back('\\');
                out.push_back(kLetters[named]);
            } else {
                // A short octal escape would take in a digit that follows: unit 1 before "2" would
                // be written "\12" and read back as 10. Three digits stop the reader, so it is
                // written "\0012".
                const bool digitFollows =
                    i + 1 < units.size() && units[i + 1] >= u'0' && units[i + 1] <= u'9';
                std::snprintf(buffer, sizeof buffer, digitFollows ? "\\%03o" : "\\%o",
                              static_cast<unsigned>(c));
                out += buffer;
            }
        } else if (c > 0x7F) {
            // All four digits are written, since the reader would take a following hex digit for
            // part of a shorter number.
            std::snprintf(buffer, sizeof buffer, "\\x%04x", static_cast<unsigned>(c));
            out += buffer;
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
    return out;
}

namespace {

// Walks a text line by line: [begin, end) is a line without its ending, next the following line's start.
struct Lines {
    // The string is referred to, not copied, so it must stay unchanged while a walk is under way.
    // limit can be a section's end, which stops the walk before the next header.
    const std::string& s;
    size_t limit;
    size_t begin = 0, end = 0, next = 0;
    bool read() {
        if (next >= limit)
            return false;
        begin = next;
        const void* newline = std::memchr(s.data() + begin, '\n', limit - begin);
        next = newline ? static_cast<size_t>(static_cast<const char*>(newline) - s.data()) + 1 : limit;
        end = newline ? next - 1 : next;
        if (end > begin && s[end - 1] == '\r')
            --end;
        return true;
    }
    std::string_view line() const { return {s.data() + begin, end - begin}; }
    // A value line ending in "\" continues on the next: hex data runs over several lines.
    void skipContinuation() {
        // read moves begin to the latest line, so a caller wanting the whole definition must note
        // begin first, as readKey does. A blank line ends the continuation, because the character
        // before its end is then a line break.
        const size_t definitionBegin = begin;
        while (end > definitionBegin && s[end - 1] == '\\' && next < limit)
            read();
    }
};

} // namespace

namespace {

using platform::lowerAscii;

// Each place where the text holds `needle` (lower case) without regard to ASCII case, until `found` says
// stop. The second probe is the needle's last character that is not a backslash (which is everywhere),
// unless the caller knows a rarer one.
template <typename Found>
void searchFolded(std::string_view text, std::string_view needle, Found found,
                  std::size_t probe = std::string_view::npos) {
    if (needle.empty())
        return;
    // A caller's probe counts only when it lies inside the needle; the default does not, so one is
    // chosen. For "\x" that is the x.
    if (probe >= needle.size()) {
        probe = needle.size() - 1;
        while (probe > 0 && needle[probe] == '\\')
            --probe;
    }
    platform::forEachMatch<true>(text, needle, probe, found);
}

// Whether a line of the text begins "#arch=", byte for byte ("#time=" lines are everywhere).
bool namesArchitecture(std::string_view text) {
    constexpr std::string_view kArch = "#arch=";
    bool found = false;
    // The probe at 3 is the "c"; the "=" at the end stands in every value line and would match far
    // too often.
    searchFolded(
        text, kArch,
        [&](std::size_t at) {
            // The search ignores case, so the exact bytes are compared again; at > 0 comes first
            // to keep text[at - 1] in range.
            found = at > 0 && text[at - 1] == '\n' && text.substr(at, kArch.size()) == kArch;
            return !found;
        },
        3);
    return found;
}

} // namespace

RegFile RegFile::parse(std::string content) {
    RegFile file;
    file.m_content = std::move(content);
    const std::string& s = file.m_content;
    // Positions are held in 32 bits, and UINT32_MAX marks a key that was not found, so every real
    // position has to be below it.
    if (s.size() >= UINT32_MAX)
        return file;
    Lines lines{s, s.size()};
    if (!lines.read() || lines.line() != kSignature)
        return file;
    file.m_crlf = lines.end < s.size() && s[lines.end] == '\r';
    // The architecture comes before the first key; Wine refuses a file that names it later, or names
    // one it does not know.
    while (lines.read()) {
        const std::string_view line = lines.line();
        if (line.starts_with('[')) {
            file.m_firstHeader = lines.begin;
            break;
        }
        if (startsWith(line, "#arch=")) {
            const std::string_view arch = line.substr(6);
            if (arch == "win32")
                file.m_arch = RegArch::Win32;
            else if (arch == "win64")
                file.m_arch = RegArch::Win64;
            else
                return file;
        }
    }
    // Zero can stand for no header, because the signature line comes first. The text's end takes
    // its place, so that walks starting there stop at once.
    if (file.m_firstHeader == 0)
        file.m_firstHeader = s.size();
    else if (namesArchitecture(std::string_view(s).substr(file.m_firstHeader)))
        return file;
    // Set last: each early return above leaves the file invalid, and findFoldedKey, hasKeysBelow
    // and mayMention then find nothing.
    file.m_valid = true;
    return file;
}

const RegFile::KeyEntries& RegFile::index() const {
    const std::lock_guard<std::mutex> looking(m_lookups->mutex);
    return indexLocked();
}

// Every header, its name folded and its sections noted; the values stay unread.
RegFile::KeyEntries& RegFile::indexLocked() const {
    // The caller holds the mutex. One thread cannot take it twice, so methods that already have it
    // call this and not index.
    auto& index = m_lookups->index;
    if (index)
        return *index;
    // Made before the check, so an invalid file gets an empty index that is not built again.
    index.emplace();
    if (!m_valid)
        return *index;
    const std::string& s = m_content;
    Lines lines{s, s.size()};
    lines.next = m_firstHeader;
    KeyEntry* key = nullptr;
    const auto closeSection = [&](size_t at) {
        if (key)
            key->last().end = static_cast<std::uint32_t>(at);
    };
    while (lines.read()) {
        const std::string_view line = lines.line();
        if (line.empty())
            continue;
        if (line.front() == '[') {
            // A header ends the section before it even when its own name is unreadable; with key
            // null, the values below such a header belong to no key.
            closeSection(lines.begin);
            key = nullptr;
            auto path = foldName(line, 1, ']');
            if (!path)
                continue; // Wine skips a section whose name it cannot read
            std::string& folded = path->first;
            if (const std::string_view trimmed = trimSeparators(folded); trimmed.size() != folded.size())
                folded = std::string(trimmed);
            // A key may have several headers. Its sections are kept in file order, which readKey
            // needs to let later data win. The end is provisional until the next header or the end
            // of the text closes the section.
            const auto [entry, added] = index->try_emplace(std::move(folded));
            key = &entry->second;
            const TextSpan section{static_cast<std::uint32_t>(lines.next),
                                   static_cast<std::uint32_t>(s.size())};
            if (added)
                key->first = section;
            else
                key->later.push_back(section);
        } else if (key && (line.front() == '"' || line.front() == '@')) {
            lines.skipContinuation(); // a continuation line never opens a key
        }
    }
    closeSection(s.size());
    // parents gets the ancestors of each key, longest first: a\b\c adds a\b and then a. An
    // insertion goes on to the top or to an ancestor already there, which is why the walk can stop
    // at the first known one.
    for (const auto& [keyPath, entry] : *index) {
        std::string_view ancestor = keyPath;
        for (std::size_t cut = ancestor.rfind('\\'); cut != std::string_view::npos;
             cut = ancestor.rfind('\\')) {
            ancestor = ancestor.substr(0, cut);
            if (!m_lookups->parents.emplace(ancestor).second)
                break; // its own ancestors are in already
        }
    }
    return *index;
}

namespace {

// Where the next line that begins with "[" begins, from `from` (a line's start or the line ending just
// before it); npos when there is none.
std::size_t nextHeaderLine(std::string_view s, std::size_t from) {
    // The search below wants the line break before the "[", which lies outside the part searched
    // when from is already a line's start. That case is tested here.
    if (from > 0 && from < s.size() && s[from - 1] == '\n' && s[from] == '[')
        return from;
    if (from >= s.size())
        return std::string_view::npos;
    std::size_t next = std::string_view::npos;
    searchFolded(s.substr(from), "\n[", [&](std::size_t hit) {
        next = from + hit + 1;
        return false;
    });
    return next;
}

// Where the "]" of a header whose name a search of the text finds as written is: plain ASCII, "\\"
// between the names and "\[" "\]" for brackets, no separator at either end, closed on its own line.
// Zero for any other header. `text` runs from the header's "[" to the file's end.
std::size_t plainNameEnd(std::string_view text) {
    // The characters a name is made of, passed over by one look each.
    static constexpr auto kOrdinary = [] {
        std::array<bool, 256> ordinary{};
        for (int c = 0x20; c < 0x80; ++c)
            ordinary[static_cast<std::size_t>(c)] = c != '[' && c != ']' && c != '\\';
        return ordinary;
    }();
    // A backslash here is a leading separator, which the index trims, or an escaped bracket; both
    // are left to the index.
    if (text.size() < 2 || text[1] == '\\')
        return 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        while (i < text.size() && kOrdinary[static_cast<unsigned char>(text[i])])
            ++i;
        if (i >= text.size())
            return 0;
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == ']')
            return text[i - 1] != '\\' ? i : 0; // "\\]": a separator at the end
        if (c < 0x20 || c >= 0x80 || c == '[')  // the line's end among them
            return 0;
        // Both characters of an escape are passed here, so the "]" test above sees unescaped
        // brackets only: for [a\\b] the answer is 5. Other escapes could spell the same name in
        // another way, which a search would miss.
        if (c == '\\') {
            if (i + 1 >= text.size() || (text[i + 1] != '\\' && text[i + 1] != '[' && text[i + 1] != ']'))
                return 0;
            ++i;
        }
    }
    return 0;
}

// The header as a search looks for it, "[" and the name escaped; empty when a search cannot find it.
std::string headerText(const std::string& foldedPath) {
    // The path software\wine becomes [software\\wine. No "]" is added, since searchHeaders closes
    // the name itself and hasKeysBelow goes on with a separator instead.
    std::string text = "[";
    for (const char c : foldedPath) {
        const auto unit = static_cast<unsigned char>(c);
        if (unit < 0x20 || unit >= 0x80 || (c >= 'A' && c <= 'Z'))
            return {};
        if (c == '\\' || c == '[' || c == ']')
            text.push_back('\\');
        text.push_back(c);
    }
    return text;
}

} // namespace

// Whether a search of the text finds every header the index would: the first search of a file answers it
// for all that follow.
bool RegFile::searchable(const std::string& foldedPath) const {
    // Shorter than 2 is either a path that a search cannot spell or the empty path, which leaves
    // only "[". Both go to the index.
    if (headerText(foldedPath).size() < 2)
        return false;
    auto& plain = m_lookups->plainHeaders;
    if (!plain) {
        // Assumed until a header proves otherwise. One that is not plain could hide the key asked
        // for, so the list is emptied and the answer stays no for every path.
        plain = true;
        const std::string_view s = m_content;
        auto& headers = m_lookups->headers;
        for (std::size_t at = m_firstHeader; at < s.size();) {
            // at is never 0, as the signature comes first. The character before it is the line
            // break of the previous line, whose last character is what counts.
            std::string_view before = s.substr(0, at - 1);
            if (before.ends_with('\r'))
                before.remove_suffix(1);
            const std::size_t name = plainNameEnd(s.substr(at));
            // After a line that continues, a "[" line may be data, which only the index tells.
            if (before.ends_with('\\') || name == 0) {
                plain = false;
                headers.clear();
                break;
            }
            std::size_t end = s.find('\n', at + name);
            end = end == std::string_view::npos ? s.size() : end;
            headers.push_back({static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(at + name),
                               static_cast<std::uint32_t>(end == s.size() ? end : end + 1)});
            const std::size_t next = nextHeaderLine(s, end);
            at = next == std::string_view::npos ? s.size() : next;
        }
    }
    return *plain;
}

bool RegFile::headerStartsWith(std::size_t header, std::string_view folded) const {
    return platform::foldedAt(m_content, m_lookups->headers[header].begin, folded);
}

// The key's sections, as the index would find them, from the headers that name it.
RegFile::KeyEntry RegFile::searchHeaders(const std::string& foldedPath) const {
    KeyEntry entry;
    bool found = false;
    // The closing bracket keeps a from matching a longer name such as ab. It counts in the length
    // as well: [a] spans 0 to 2, which makes 3.
    const std::string header = headerText(foldedPath) + "]";
    const auto& headers = m_lookups->headers;
    for (std::size_t index = 0; index < headers.size(); ++index) {
        // Only a name of the same length can be the same name, spelled plainly.
        if (headers[index].nameEnd - headers[index].begin + 1 != header.size() ||
            !headerStartsWith(index, header))
            continue;
        // A section runs to the next header in the list, so the list has to be complete and in
        // file order.
        const TextSpan section{headers[index].sectionBegin,
                               static_cast<std::uint32_t>(
                                   index + 1 < headers.size() ? headers[index + 1].begin : m_content.size())};
        if (found)
            entry.later.push_back(section);
        else
            entry.first = section;
        found = true;
    }
    // Marks the key as absent. findFoldedKey stores this entry too, so asking again for a missing
    // key costs no second pass.
    if (!found)
        entry.first = {UINT32_MAX, UINT32_MAX};
    return entry;
}

// Called with the mutex held. The key lives on the heap, so the pointer that findFoldedKey gives
// out stays good while more entries are added.
const RegKey& RegFile::readKey(KeyEntry& entry) const {
    if (entry.read)
        return *entry.read;
    auto key = std::make_unique<RegKey>();
    const std::string& s = m_content;
    const auto readSection = [&](const TextSpan& section) {
        // insertAt is where withDword puts a new value: after the last value or "#" line of the
        // last section, ahead of a blank line that follows. Each section sets it anew, so a later
        // section takes over from an earlier one.
        key->insertAt = section.begin;
        Lines lines{s, section.end};
        lines.next = section.begin;
        while (lines.read()) {
            const std::string_view line = lines.line();
            if (line.empty())
                continue;
            if (line.front() == '#') {
                key->insertAt = static_cast<std::uint32_t>(lines.next);
                continue;
            }
            if (line.front() != '"' && line.front() != '@')
                continue; // lines Wine does not recognise
            const size_t definitionBegin = lines.begin;
            lines.skipContinuation();
            std::string_view definition(s.data() + definitionBegin, lines.end - definitionBegin);
            std::string foldedName;
            // For "@", the default value, the name stays empty and "=" must be at 1. In
            // "A"=dword:1 the name ends before 3, so with the line at 100 the data begins at 104.
            size_t afterName = 1;
            if (definition.front() == '"') {
                auto name = foldName(definition, 1, '"');
                if (!name)
                    continue;
                foldedName = std::move(name->first);
                afterName = name->second;
            }
            if (afterName >= definition.size() || definition[afterName] != '=')
                continue; // not a value line: Wine drops it
            RegValue value;
            value.foldedName = std::move(foldedName);
            value.definition = {static_cast<std::uint32_t>(definitionBegin),
                                static_cast<std::uint32_t>(lines.end)};
            value.data = {static_cast<std::uint32_t>(definitionBegin + afterName + 1),
                          static_cast<std::uint32_t>(lines.end)};
            auto existing = std::find_if(key->values.begin(), key->values.end(),
                                         [&](const RegValue& v) { return v.foldedName == value.foldedName; });
            if (existing == key->values.end()) {
                key->values.push_back(std::move(value));
            } else {
                // Later data wins; the name keeps its first spelling, as in Wine.
                existing->overridden.push_back(existing->definition);
                // The earlier spans stay on record because withoutValue must remove them as well.
                existing->definition = value.definition;
                existing->data = value.data;
            }
            key->insertAt = static_cast<std::uint32_t>(lines.next);
        }
    };
    readSection(entry.first);
    for (const TextSpan& section : entry.later)
        readSection(section);
    entry.read = std::move(key);
    return *entry.read;
}

const RegKey* RegFile::findKey(std::string_view path) const {
    return findFoldedKey(foldCase(trimSeparators(path)));
}

const RegKey* RegFile::findFoldedKey(const std::string& foldedPath) const {
    if (!m_valid)
        return nullptr;
    const std::lock_guard<std::mutex> looking(m_lookups->mutex);
    KeyEntries* entries = nullptr;
    KeyEntries::iterator it;
    // A search is tried only while there is no index. The two ways keep separate maps, so keys
    // already handed out from searched stay valid after an index is built.
    if (!m_lookups->index && searchable(foldedPath)) {
        entries = &m_lookups->searched;
        it = entries->find(foldedPath);
        if (it == entries->end())
            it = entries->emplace(foldedPath, searchHeaders(foldedPath)).first;
        if (it->second.first.begin == UINT32_MAX)
            return nullptr;
    } else {
        entries = &indexLocked();
        it = entries->find(foldedPath);
        if (it == entries->end())
            return nullptr;
    }
    return &readKey(it->second);
}

bool RegFile::hasKeysBelow(const std::string& foldedPath) const {
    if (!m_valid)
        return false;
    const std::lock_guard<std::mutex> looking(m_lookups->mutex);
    if (!m_lookups->index && searchable(foldedPath)) {
        const auto [answer, added] = m_lookups->searchedBelow.try_emplace(foldedPath, false);
        if (!added)
            return answer->second;
        bool& below = answer->second;
        // The separator is written as two backslashes: for the path a the text is [a\\, which fits
        // [a\\b] but neither [ab] nor [a\[b].
        const std::string header = headerText(foldedPath) + "\\\\";
        for (std::size_t index = 0; index < m_lookups->headers.size() && !below; ++index)
            below = m_lookups->headers[index].nameEnd - m_lookups->headers[index].begin > header.size() &&
                    headerStartsWith(index, header);
        return below;
    }
    indexLocked();
    return m_lookups->parents.count(foldedPath) != 0;
}

bool RegFile::mayMention(std::string_view asciiWord) const {
    if (!m_valid)
        return false;
    std::string word(asciiWord);
    std::transform(word.begin(), word.end(), word.begin(), lowerAscii);
    bool mentioned = false;
    const std::string_view s = m_content;
    searchFolded(s, word, [&](std::size_t) { return !(mentioned = true); });
    if (mentioned)
        return true;
    // An escape Wine never writes: "\x" of a character below 0x80.
    bool escaped = false;
    searchFolded(s, "\\x", [&](std::size_t at) {
        std::size_t backslashes = 0; // "\\\\x" is a backslash, then an x
        while (backslashes < at && s[at - 1 - backslashes] == '\\')
            ++backslashes;
        // An odd count means that this backslash is the second of a pair and the x is a plain
        // letter, so the search goes on.
        if (backslashes % 2)
            return true;
        unsigned value = 0;
        int digits = 0;
        for (std::size_t i = at + 2; digits < 4 && i < s.size() && hexDigit(s[i]) >= 0; ++i, ++digits)
            value = value * 16 + static_cast<unsigned>(hexDigit(s[i]));
        // Such an escape could spell a letter of the word, as "\x0041" does for A, so the answer
        // is yes without decoding the name. "\x00e9" does not count.
        escaped = digits > 0 && value < 0x80;
        return !escaped;
    });
    return escaped;
}

// The empty name finds the "@" value. readKey has merged repeated names, so there is at most one
// match.
const RegValue* RegFile::findValue(const RegKey& key, std::string_view name) {
    const std::string folded = foldCase(name);
    for (const RegValue& value : key.values)
        if (value.foldedName == folded)
            return &value;
    return nullptr;
}

// The text decoded is what follows the "=", continuation lines included. The string forms fill
// text only, dword fills dword and bytes, and hex fills bytes, plus text or dword where the type
// calls for it.
RegData RegFile::decode(const RegValue& value) const {
    RegData data;
    const std::string_view text(m_content.data() + value.data.begin, value.data.end - value.data.begin);
    size_t quote = std::string_view::npos;
    if (startsWith(text, "\"")) {
        data.type = RegSz;
        quote = 0;
    } else if (startsWith(text, "str(")) {
        const size_t close = text.find("):\"");
        if (close == std::string_view::npos)
            return data;
        data.type = static_cast<std::uint32_t>(
            std::strtoul(std::string(text.substr(4, close - 4)).c_str(), nullptr, 16));
        // In str(2):"x" close is 5, so the opening quote is at 7.
        quote = close + 2;
    } else if (startsWith(text, "dword:")) {
        std::uint64_t number = 0;
        // The number is held at UINT32_MAX in each step, so a long row of digits does not wrap:
        // 1ffffffff gives ffffffff.
        for (size_t i = 6; i < text.size() && hexDigit(text[i]) >= 0; ++i)
            number =
                std::min<std::uint64_t>(number * 16 + static_cast<unsigned>(hexDigit(text[i])), UINT32_MAX);
        data.type = RegDword;
        data.dword = static_cast<std::uint32_t>(number);
        for (int i = 0; i < 4; ++i)
            data.bytes.push_back(static_cast<std::uint8_t>(data.dword >> (8 * i)));
        return data;
    } else if (startsWith(text, "hex:") || startsWith(text, "hex(")) {
        size_t colon = 3;
        data.type = RegBinary;
        if (text[3] == '(') {
            const size_t close = text.find("):");
            // The type is already set by now, so a malformed line needs the whole result reset.
            if (close == std::string_view::npos)
                return data = {};
            data.type = static_cast<std::uint32_t>(
                std::strtoul(std::string(text.substr(4, close - 4)).c_str(), nullptr, 16));
            colon = close + 1;
        }
        data.bytes = parseHexBytes(text.substr(colon + 1));
        if (data.type == RegSz || data.type == RegExpandSz || data.type == RegMultiSz)
            data.text = utf16ToUtf8(unitsFromBytes(data.bytes));
        if (data.type == RegDword && data.bytes.size() == 4)
            data.dword =
                data.bytes[0] | data.bytes[1] << 8 | data.bytes[2] << 16 | std::uint32_t(data.bytes[3]) << 24;
        return data;
    } else {
        return data; // malformed: an empty REG_NONE, as Wine loads it
    }
    // Most strings are plain ASCII without escapes: take them as they stand.
    const size_t end = text.find_first_of("\\\"", quote + 1);
    // With the quote found before any backslash there is no escape to undo. Bytes from 0x80 up are
    // left to the full way, which goes through UTF-16.
    if (end != std::string_view::npos && text[end] == '"') {
        const std::string_view plain = text.substr(quote + 1, end - quote - 1);
        if (std::all_of(plain.begin(), plain.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
            data.text = std::string(plain);
            return data;
        }
    }
    auto units = unescapeRegString(text, quote + 1, '"');
    if (!units)
        return RegData{};
    data.text = utf16ToUtf8(units->first);
    return data;
}

std::string RegFile::lineEnding() const {
    return m_crlf ? "\r\n" : "\n";
}

std::string RegFile::withDword(std::string_view keyPath, std::string_view name, std::uint32_t number) const {
    // A missing key is not created: the text comes back unchanged.
    const RegKey* key = findKey(keyPath);
    if (!key)
        return m_content;
    char digits[16];
    std::snprintf(digits, sizeof digits, "dword:%08x", number);
    std::string out = m_content;
    if (const RegValue* value = findValue(*key, name)) {
        const auto& d = value->definition;
        // The name is kept as the file spells it, and the replacement covers any continuation
        // lines but not the line ending. This is the last definition, so it wins over earlier
        // ones, which stay.
        const std::string nameText = m_content.substr(d.begin, value->data.begin - d.begin); // through "="
        out.replace(d.begin, d.end - d.begin, nameText + digits);
        return out;
    }
    std::string line = name.empty() ? "@=" : "\"" + escapeRegString(name) + "\"=";
    line += digits;
    line += lineEnding();
    std::string_view before(out.data(), key->insertAt);
    const bool lineEnded = before.ends_with('\n');
    if (lineEnded)
        before.remove_suffix(1);
    if (before.ends_with('\r'))
        before.remove_suffix(1);
    // A line ending in "\" (data cut short at the file's end) continues on the next: a blank line ends it.
    if (before.ends_with('\\'))
        line.insert(0, lineEnding());
    // At the end of a text without a final line break the new line needs one first. If that last
    // line also ends in "\", both insertions apply: one break ends the line, the other makes the
    // blank line.
    if (!lineEnded && !out.empty() && key->insertAt == out.size())
        line.insert(0, lineEnding());
    out.insert(key->insertAt, line);
    return out;
}

std::string RegFile::withoutValue(std::string_view keyPath, std::string_view name) const {
    const RegKey* key = findKey(keyPath);
    const RegValue* value = key ? findValue(*key, name) : nullptr;
    if (!value)
        return m_content;
    // The overridden definitions go as well; with only the last removed, an earlier one would come
    // back into force.
    std::vector<TextSpan> lines = value->overridden;
    lines.push_back(value->definition);
    // Sorted from last to first, so that each erasure leaves the positions still to be erased
    // unchanged.
    std::sort(lines.begin(), lines.end(),
              [](const TextSpan& a, const TextSpan& b) { return a.begin > b.begin; });
    std::string out = m_content;
    for (TextSpan line : lines) {
        // A span stops before its line ending, which is erased too; otherwise a blank line would
        // stay behind.
        size_t end = line.end;
        if (end < out.size() && out[end] == '\r')
            ++end;
        if (end < out.size() && out[end] == '\n')
            ++end;
        out.erase(line.begin, end - line.begin);
    }
    return out;
}

} // namespace platform::wine
