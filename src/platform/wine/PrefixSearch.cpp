/*
 * Finds Wine prefixes by looking in the usual folders of Wine and its front ends, and in the
 * folders their settings files name. Small tolerant readers for YAML, KeyValues and JSON text pull
 * out just the paths; the search turns those into absolute folders and tests each for the marks of
 * a prefix. Folders are told apart by device and inode, so one reached by several routes is listed
 * once, under the front end that came first. What cannot be used is reported through the callback
 * and the search goes on.
 */
#include "platform/wine/PrefixSearch.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <pwd.h>
#include <set>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace platform::wine {
namespace fs = std::filesystem;

SearchRoots SearchRoots::fromEnvironment() {
    SearchRoots roots;
    // An empty HOME is treated like an unset one.
    if (const char* home = std::getenv("HOME"); home && *home) {
        roots.home = home;
    } else {
        // Started without a $HOME (from cron, say): the account still names one.
        passwd entry{};
        passwd* found = nullptr;
        char buffer[4096];
        // A user without an account entry gives success with a null `found`, so both are checked.
        // pw_dir points into `buffer` and is copied into the path before that goes out of scope.
        // If this fails too, home stays empty.
        if (::getpwuid_r(::getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_dir)
            roots.home = found->pw_dir;
    }
    // A relative value is ignored in favour of the fallback, as the XDG rules ask. Home must be
    // settled before this runs; with an empty home the result is relative, and Search refuses
    // relative roots.
    const auto xdg = [&roots](const char* name, const char* fallback) -> fs::path {
        const char* value = std::getenv(name);
        return value && *value == '/' ? fs::path(value) : roots.home / fallback;
    };
    roots.dataHome = xdg("XDG_DATA_HOME", ".local/share");
    roots.configHome = xdg("XDG_CONFIG_HOME", ".config");
    return roots;
}

namespace {

// Settings files are held in memory whole, so this bounds what one oversized file can cost.
constexpr std::size_t kMaxSettingsSize = 4 * 1024 * 1024;

bool isSpace(char c) {
    return c == ' ' || c == '\t';
}

// Returns a view into the same storage, never a copy; Yaml::mapping relies on that to turn a
// trimmed value back into an offset. Carriage returns go too, for files with CRLF line ends.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (isSpace(text.front()) || text.front() == '\r'))
        text.remove_prefix(1);
    while (!text.empty() && (isSpace(text.back()) || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    // The four-iterator form also compares lengths, so a prefix does not match. Just A to Z are
    // folded, whatever the locale.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return (x >= 'A' && x <= 'Z' ? x | 0x20 : x) == (y >= 'A' && y <= 'Z' ? y | 0x20 : y);
    });
}

void appendUtf8(std::string& out, char32_t code) {
    // Surrogates and values past the Unicode range have no UTF-8 form, so U+FFFD takes their place
    // and the output stays valid. Callers may therefore pass an unchecked hex escape.
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        code = 0xFFFD;
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        // U+00E9 shows the split: 0xE9 >> 6 is 3, giving 0xC3, and its low six bits are 0x29,
        // giving 0xA9.
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

// `digits` hex digits at `at`; nothing when they are not all there.
std::optional<char32_t> hexNumber(std::string_view text, std::size_t at, std::size_t digits) {
    if (at + digits > text.size())
        return std::nullopt;
    // Eight digits, the longest form asked for, just fill the 32 bits, so the value cannot
    // overflow.
    char32_t value = 0;
    for (std::size_t i = at; i < at + digits; ++i) {
        const char c = text[i];
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + char32_t(digit);
    }
    return value;
}

// Just enough YAML for the front ends' settings, which PyYAML writes: block mappings, indentless
// sequences, plain, quoted and folded scalars. Block scalars and flow collections are passed over
// unread, and only the mappings asked for are checked.
class Yaml {
public:
    // One key of a mapping. A nested value is kept as a line range [childBegin, childEnd) and is
    // parsed only when the caller passes that range back to mapping, so errors in unrelated parts
    // do not matter.
    struct Entry {
        std::string key;
        std::optional<std::string> scalar; // nothing for null, a collection or a block scalar
        std::size_t childBegin = 0;        // the lines of a nested value
        std::size_t childEnd = 0;
    };

    // Cuts the text into lines once. The lines are views into it, so the text must outlive this
    // object. "  prefix: /x " becomes indent 2 and "prefix: /x".
    explicit Yaml(std::string_view text) : m_text(text) {
        // A UTF-8 byte order mark would otherwise become part of the first key. It is dropped
        // before lines are cut, so all offsets count from after it.
        if (m_text.substr(0, 3) == "\xEF\xBB\xBF")
            m_text.remove_prefix(3);
        for (std::size_t begin = 0; begin < m_text.size();) {
            std::size_t end = m_text.find('\n', begin);
            if (end == std::string_view::npos)
                end = m_text.size();
            Line line{begin, 0, m_text.substr(begin, end - begin)};
            while (line.indent < line.text.size() && line.text[line.indent] == ' ')
                ++line.indent;
            line.text.remove_prefix(line.indent);
            while (!line.text.empty() && (isSpace(line.text.back()) || line.text.back() == '\r'))
                line.text.remove_suffix(1);
            m_lines.push_back(line);
            begin = end + 1;
        }
    }

    // The first document's top-level mapping; false (see error()) where the text is not YAML.
    bool topLevel(std::vector<Entry>& entries) {
        std::size_t begin = 0;
        // The empty test has to come first, since front() needs a character. Lines starting with %
        // are YAML directives.
        while (begin < m_lines.size() && (m_lines[begin].empty() || m_lines[begin].text.front() == '%'))
            ++begin;
        if (begin < m_lines.size() && isMarker(m_lines[begin], "---"))
            ++begin;
        std::size_t end = begin;
        // Stops at the next document or an end marker, so keys of a second document cannot
        // override those of the first.
        while (end < m_lines.size() && !isMarker(m_lines[end], "---") && !isMarker(m_lines[end], "..."))
            ++end;
        return mapping(begin, end, entries);
    }

    // The block mapping on lines [begin, end); none when those hold a scalar or a sequence instead.
    bool mapping(std::size_t begin, std::size_t end, std::vector<Entry>& entries) {
        // Only the first line with content decides whether this is a mapping at all. Without a key
        // there the answer is true with no entries; once a key was seen, a later line without one
        // is an error.
        std::size_t i = begin;
        while (i < end && m_lines[i].empty())
            ++i;
        if (i == end)
            return true;
        // The first key sets the indentation that every other key of this mapping must share.
        const std::size_t indent = m_lines[i].indent;
        std::string key;
        std::size_t valueAt = 0;
        // A leading tab is let through here so that the loop below reports it as an error.
        if (m_lines[i].text.front() != '\t' && !splitKey(m_lines[i].text, key, valueAt))
            return true;
        while (i < end) {
            const Line& line = m_lines[i];
            if (line.empty()) {
                ++i;
                continue;
            }
            // Each value takes its own deeper lines with it, so a line arriving here with another
            // indentation belongs to nothing.
            if (line.indent != indent)
                return fail(i, "the indentation is wrong");
            if (line.text.front() == '\t')
                return fail(i, "a tab indents the line");
            if (!splitKey(line.text, key, valueAt))
                return fail(i, "a line of a mapping has no key");
            Entry entry{key, std::nullopt, 0, 0};
            std::string_view value = trimmed(line.text.substr(valueAt));
            // Anchors and tags do not change the text of a scalar, so they are dropped: "&a !!str
            // x" leaves "x".
            while (!value.empty() && (value.front() == '&' || value.front() == '!')) {
                const std::size_t space = value.find_first_of(" \t");
                value = space == std::string_view::npos ? std::string_view() : trimmed(value.substr(space));
            }
            std::size_t next = i + 1;
            // Nothing but perhaps a comment follows the colon, so the value is null or lies on the
            // lines below. With no such lines, childBegin equals childEnd.
            if (value.empty() || value.front() == '#') {
                next = skipDeeper(i + 1, end, indent, true);
                entry.childBegin = i + 1;
                entry.childEnd = next;
            } else if (value.front() == '"' || value.front() == '\'') {
                std::string text;
                std::size_t after = 0;
                // readQuoted works on the raw text, because the cut lines have lost the white
                // space a quoted value may need. The pointer difference is the offset of the
                // opening quote.
                if (!readQuoted(std::size_t(value.data() - m_text.data()), i, text, after))
                    return false;
                // The value may have ended several lines further down, so the rest of that line is
                // checked and parsing resumes after it.
                const std::size_t last = lineAt(after);
                const Line& closing = m_lines[last];
                const std::size_t lineEnd =
                    std::size_t(closing.text.data() - m_text.data()) + closing.text.size();
                const std::string_view rest =
                    trimmed(m_text.substr(after, lineEnd - std::min(after, lineEnd)));
                if (!rest.empty() && rest.front() != '#')
                    return fail(last, "text follows a quoted value");
                entry.scalar = std::move(text);
                next = last + 1;
            } else if (std::string_view("|>[{*").find(value.front()) != std::string_view::npos) {
                // The body is stepped over and the scalar stays empty, so callers see such a value
                // as if it were null.
                next = skipDeeper(i + 1, end, indent, false);
            } else {
                entry.scalar = plainScalar(value, i, end, indent, next);
            }
            entries.push_back(std::move(entry));
            i = next;
        }
        return true;
    }

    // Holds text only after topLevel or mapping returned false.
    const std::string& error() const { return m_error; }

private:
    struct Line {
        std::size_t begin = 0;
        std::size_t indent = 0; // leading spaces
        std::string_view text;  // after them, without trailing white space
        // True for comment lines as well as blank ones. Where the two differ, as in a folded
        // scalar, plainScalar tests the text itself.
        bool empty() const {
            const std::size_t first = text.find_first_not_of(" \t");
            return first == std::string_view::npos || text[first] == '#';
        }
    };

    static bool isMarker(const Line& line, std::string_view marker) {
        // The marker must stand alone or be followed by white space, so "---x" is ordinary text.
        return line.indent == 0 && line.text.substr(0, 3) == marker &&
               (line.text.size() == 3 || isSpace(line.text[3]));
    }

    bool fail(std::size_t line, std::string_view what) {
        // Lines are counted from 0 inside and from 1 in messages. The constant false lets callers
        // report and return in one statement.
        m_error = "line " + std::to_string(line + 1) + ": " + std::string(what);
        return false;
    }

    std::size_t lineAt(std::size_t offset) const {
        // Finds the first line that starts after the offset and steps back one. With lines
        // starting at 0, 5 and 12, offset 7 finds the third and gives index 1. The first line
        // starts at 0, so the step back never goes below it.
        const auto after = std::upper_bound(m_lines.begin(), m_lines.end(), offset,
                                            [](std::size_t at, const Line& line) { return at < line.begin; });
        return std::size_t(after - m_lines.begin()) - 1;
    }

    // "key: value" or "key:"; quoted keys too. Sequence items and plain text are not keys.
    static bool splitKey(std::string_view text, std::string& key, std::size_t& valueAt) {
        if (text.empty() || text == "-" || text.substr(0, 2) == "- " || text.front() == '?')
            return false;
        std::size_t colon = 0;
        if (text.front() == '"' || text.front() == '\'') {
            const std::size_t close = text.find(text.front(), 1);
            if (close == std::string_view::npos)
                return false;
            key = std::string(text.substr(1, close - 1));
            colon = close + 1;
            while (colon < text.size() && isSpace(text[colon]))
                ++colon;
            if (colon >= text.size() || text[colon] != ':')
                return false;
        } else {
            // A colon ends the key only before white space or the line's end. In "a:b: c" the
            // colon at 1 is passed over and the one at 3 counts, giving the key "a:b" and a value
            // position of 4.
            for (colon = text.find(':'); colon != std::string_view::npos; colon = text.find(':', colon + 1)) {
                if (colon + 1 == text.size() || isSpace(text[colon + 1]))
                    break;
            }
            // A colon behind " #" is part of a comment, so "text # note: x" has no key.
            const std::size_t comment = text.find(" #");
            if (colon == std::string_view::npos || colon == 0 ||
                (comment != std::string_view::npos && comment < colon))
                return false;
            key = std::string(trimmed(text.substr(0, colon)));
        }
        // Matters for quoted keys; the search above has already made sure of it for plain ones.
        if (colon + 1 < text.size() && !isSpace(text[colon + 1]))
            return false;
        // May equal the length of the text, for which substr still gives an empty value.
        valueAt = colon + 1;
        return true;
    }

    // The lines of a nested value after line `from - 1`: deeper ones and, for a mapping's value, the
    // items of a sequence at the key's own indentation, as PyYAML writes them.
    std::size_t skipDeeper(std::size_t from, std::size_t end, std::size_t indent, bool sequence) const {
        std::size_t i = from;
        for (; i < end; ++i) {
            const Line& line = m_lines[i];
            // Under "games:" a line "- a" at the same indentation still belongs to the value.
            // Without this the items would be taken for lines of the outer mapping and fail for
            // lack of a key.
            const bool item =
                sequence && line.indent == indent && (line.text == "-" || line.text.substr(0, 2) == "- ");
            // Blank and comment lines do not end the value, however little they are indented.
            if (!line.empty() && line.indent <= indent && !item)
                break;
        }
        return i;
    }

    // A plain scalar and its continuation lines, folded with single spaces.
    std::optional<std::string> plainScalar(std::string_view first, std::size_t line, std::size_t end,
                                           std::size_t indent, std::size_t& next) const {
        // A # begins a comment only after a space, so "a#b" stays whole.
        const auto withoutComment = [](std::string_view text) {
            const std::size_t comment = text.find(" #");
            return trimmed(comment == std::string_view::npos ? text : text.substr(0, comment));
        };
        std::string value(withoutComment(first));
        std::size_t breaks = 0;
        next = line + 1;
        for (std::size_t i = line + 1; i < end; ++i) {
            const Line& more = m_lines[i];
            // Tested before front() is called below, which needs a character.
            if (more.text.find_first_not_of(" \t") == std::string_view::npos) {
                ++breaks;
                continue;
            }
            // A comment ends a plain scalar in YAML, and so does a line no deeper than the key.
            if (more.indent <= indent || more.text.front() == '#')
                break;
            // One line break folds to a space, while blank lines become that many newlines: "a", a
            // blank line and "b" give "a", a newline and "b".
            value += breaks ? std::string(breaks, '\n') : std::string(" ");
            value += withoutComment(more.text);
            breaks = 0;
            // Moves only past lines that were used, so trailing blank lines are left for mapping
            // to skip.
            next = i + 1;
        }
        // Only plain text can mean null; a quoted "null" goes through readQuoted and remains a
        // string.
        if (value == "~" || value == "null" || value == "Null" || value == "NULL")
            return std::nullopt;
        return value;
    }

    // A quoted scalar starting at `at` (its quote), which may go on over several lines.
    bool readQuoted(std::size_t at, std::size_t line, std::string& value, std::size_t& after) {
        const char quote = m_text[at];
        std::size_t kept = 0; // what line folding must not trim: escaped white space
        for (std::size_t p = at + 1; p < m_text.size();) {
            const char c = m_text[p];
            // Checked before the closing quote, since a doubled single quote stands for one:
            // 'it''s' reads as it's.
            if (c == quote && quote == '\'' && p + 1 < m_text.size() && m_text[p + 1] == '\'') {
                value += '\'';
                p += 2;
            } else if (c == quote) {
                after = p + 1;
                return true;
            } else if (c == '\n' || c == '\r') {
                // White space before a line break is not part of the value, but `kept` stops the
                // trimming at what an escape produced. A value broken right after \t keeps that
                // tab and then gains the folding space.
                while (value.size() > kept && isSpace(value.back()))
                    value.pop_back();
                std::size_t breaks = 0;
                // CRLF counts as one break; taken as two, it would look like a blank line.
                p += c == '\r' && p + 1 < m_text.size() && m_text[p + 1] == '\n' ? 2 : 1;
                // Skips the next line's indentation and counts the blank lines in between, which
                // then turn into newlines.
                for (;;) {
                    while (p < m_text.size() && isSpace(m_text[p]))
                        ++p;
                    if (p < m_text.size() && (m_text[p] == '\n' || m_text[p] == '\r')) {
                        ++breaks;
                        p += m_text[p] == '\r' && p + 1 < m_text.size() && m_text[p + 1] == '\n' ? 2 : 1;
                    } else {
                        break;
                    }
                }
                value += breaks ? std::string(breaks, '\n') : std::string(" ");
            } else if (c == '\\' && quote == '"') {
                if (!readEscape(p, line, value))
                    return false;
                kept = value.size();
            } else {
                value += c;
                ++p;
            }
        }
        // The message names the line where the quote opened, as the end of the text would say
        // little.
        return fail(line, "a quoted value is never closed");
    }

    bool readEscape(std::size_t& p, std::size_t line, std::string& value) {
        // On entry `p` is at the backslash. On success it ends past the whole escape, where
        // readQuoted goes on.
        if (p + 1 >= m_text.size())
            return fail(line, "a quoted value is never closed");
        const char c = m_text[p + 1];
        p += 2;
        if (c == '\n' || c == '\r') { // an escaped line break joins the lines
            if (c == '\r' && p < m_text.size() && m_text[p] == '\n')
                ++p;
            // The next line's indentation is dropped and no space is added, which is how an
            // escaped break differs from a folded one.
            while (p < m_text.size() && isSpace(m_text[p]))
                ++p;
            return true;
        }
        const std::string_view simple = "0abt\tnvfre \"/\\";
        // The two strings match index by index: \e is found at 9, where 0x1B stands. The length is
        // given because the first character is a NUL, which would otherwise end the view at once.
        const std::string_view meaning("\0\a\b\t\t\n\v\f\r\x1b \"/\\", 14);
        if (const std::size_t index = simple.find(c); index != std::string_view::npos) {
            value += meaning[index];
            return true;
        }
        const std::size_t digits = c == 'x' ? 2 : c == 'u' ? 4 : c == 'U' ? 8 : 0;
        if (digits) {
            const std::optional<char32_t> code = hexNumber(m_text, p, digits);
            // `p` is already past the letter here, so it is where the digits must begin.
            if (!code)
                return fail(line, "a \\" + std::string(1, c) + " escape lacks its digits");
            appendUtf8(value, *code);
            p += digits;
            return true;
        }
        // YAML's names for next line, no-break space, line separator and paragraph separator. Zero
        // can mark an unknown letter because \0 was dealt with above.
        const char32_t named = c == 'N' ? 0x85 : c == '_' ? 0xA0 : c == 'L' ? 0x2028 : c == 'P' ? 0x2029 : 0;
        if (!named)
            return fail(line, "a quoted value has an unknown escape");
        appendUtf8(value, named);
        return true;
    }

    std::string_view m_text;
    std::vector<Line> m_lines;
    std::string m_error;
};

// The `prefix` key of a Lutris game's top-level `game` mapping; nothing for a game that does not run
// in Wine. False where the file is not YAML.
bool lutrisPrefix(std::string_view text, std::optional<std::string>& prefix, std::string& error) {
    // `prefix` is left as it came when the mapping or its key is missing, which is how the caller
    // tells that there is nothing to look at.
    Yaml yaml(text);
    std::vector<Yaml::Entry> top;
    if (!yaml.topLevel(top)) {
        error = yaml.error();
        return false;
    }
    // PyYAML keeps the last of repeated keys.
    const auto game =
        std::find_if(top.rbegin(), top.rend(), [](const Yaml::Entry& e) { return e.key == "game"; });
    // A `game` with a scalar on its own line has no child lines, so there are no fields to read.
    if (game == top.rend() || game->childBegin == game->childEnd)
        return true;
    std::vector<Yaml::Entry> fields;
    if (!yaml.mapping(game->childBegin, game->childEnd, fields)) {
        error = yaml.error();
        return false;
    }
    // Runs through all fields without stopping, so the last of repeated keys wins, even when it is
    // null and clears an earlier value.
    for (const Yaml::Entry& field : fields)
        if (field.key == "prefix")
            prefix = field.scalar;
    return true;
}

// A top-level scalar of a YAML file, as Bottles keeps its custom folder.
bool topLevelScalar(std::string_view text, std::string_view key, std::optional<std::string>& value,
                    std::string& error) {
    Yaml yaml(text);
    std::vector<Yaml::Entry> top;
    if (!yaml.topLevel(top)) {
        error = yaml.error();
        return false;
    }
    // Going on to the end gives the last of repeated keys, as in lutrisPrefix.
    for (const Yaml::Entry& entry : top)
        if (entry.key == key)
            value = entry.scalar;
    return true;
}

// Valve's KeyValues text, as Steam writes libraryfolders.vdf: quoted or bare tokens, braces, //
// comments and [$PLATFORM] conditions, which are passed over.
class KeyValues {
public:
    // A key with either a value or a block. `block` says which, so an empty block differs from an
    // empty value.
    struct Node {
        std::string key;
        std::string value;
        std::vector<Node> children;
        bool block = false;
    };

    // Keeps only a view, so the text must live as long as the reader.
    explicit KeyValues(std::string_view text) : m_text(text) {}

    // The file itself is treated as a block without braces, at depth 0.
    bool read(std::vector<Node>& top) { return block(top, 0); }
    const std::string& error() const { return m_error; }

private:
    // Broken means that fail has already recorded the reason, so the parser returns without adding
    // its own.
    enum class Token { Text, Open, Close, End, Broken };
    // block calls itself for every nested block, so this limit keeps a file full of opening braces
    // from exhausting the stack.
    static constexpr int kMaxDepth = 64; // Steam's own files go four deep

    bool fail(std::string_view what) {
        m_error = "line " + std::to_string(m_line) + ": " + std::string(what);
        return false;
    }

    Token next(std::string& text) {
        // Cleared for every token, so after a brace the caller's string is empty and not left over
        // from before.
        text.clear();
        for (;;) {
            while (m_pos < m_text.size() &&
                   (isSpace(m_text[m_pos]) || m_text[m_pos] == '\n' || m_text[m_pos] == '\r'))
                m_line += m_text[m_pos++] == '\n';
            if (m_pos >= m_text.size())
                return Token::End;
            if (m_text.substr(m_pos, 2) == "//") {
                // Stops at the newline and not behind it, so the loop above still counts the line.
                // Without a newline, npos is brought down to the end of the text.
                m_pos = std::min(m_text.find('\n', m_pos), m_text.size());
                continue;
            }
            if (m_text[m_pos] == '[') {
                // An unclosed condition runs to the end: npos is cut to size - 1, and adding 1
                // gives the size.
                m_pos = std::min(m_text.find(']', m_pos), m_text.size() - 1) + 1;
                continue;
            }
            break;
        }
        const char c = m_text[m_pos++];
        if (c == '{')
            return Token::Open;
        if (c == '}')
            return Token::Close;
        // A bare token ends at white space, a quote or a brace without consuming it, so name{
        // gives the text and then an opening brace.
        if (c != '"') {
            text += c;
            while (m_pos < m_text.size() && !std::isspace(static_cast<unsigned char>(m_text[m_pos])) &&
                   m_text[m_pos] != '"' && m_text[m_pos] != '{' && m_text[m_pos] != '}')
                text += m_text[m_pos++];
            return Token::Text;
        }
        while (m_pos < m_text.size() && m_text[m_pos] != '"') {
            char d = m_text[m_pos++];
            m_line += d == '\n';
            if (d == '\\' && m_pos < m_text.size()) {
                const char escaped = m_text[m_pos];
                // Only these four escapes are decoded. In "D:\Games" the backslash stays, so a
                // path written without doubled backslashes survives.
                if (escaped == '\\' || escaped == '"' || escaped == 'n' || escaped == 't') {
                    d = escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
                    ++m_pos;
                }
            }
            text += d;
        }
        // The loop ended without meeting a quote. fail uses the line reached, which is the last
        // one read.
        if (m_pos >= m_text.size()) {
            fail("a quoted text is never closed");
            return Token::Broken;
        }
        ++m_pos;
        return Token::Text;
    }

    // Reads key and value pairs until the block closes. For "a" { "b" "c" } the outer call reads
    // the key a, the brace starts a call at depth 1 that collects b with c, and the closing brace
    // returns to it.
    bool block(std::vector<Node>& into, int depth) {
        for (;;) {
            Node node;
            switch (next(node.key)) {
            case Token::End:
                // The end of the text is fine between pairs of the file itself, but not inside an
                // open block.
                return depth == 0 || fail("a block is never closed");
            case Token::Close:
                if (depth == 0)
                    return fail("a closing brace has no block");
                return true;
            case Token::Open:
                return fail("a block has no name");
            case Token::Broken:
                return false;
            case Token::Text:
                break;
            }
            switch (next(node.value)) {
            case Token::Text:
                break;
            case Token::Open:
                // Checked before going down, so calls run at depths 0 to 63.
                if (depth + 1 >= kMaxDepth)
                    return fail("the blocks are nested too deeply");
                node.block = true;
                if (!block(node.children, depth + 1))
                    return false;
                break;
            case Token::Broken:
                return false;
            // A closing brace or the end of the text came right after a key.
            default:
                return fail("\"" + node.key + "\" has no value");
            }
            into.push_back(std::move(node));
        }
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
    std::size_t m_line = 1;
    std::string m_error;
};

// The libraries that libraryfolders.vdf lists: numbered blocks with a "path" value, or, in the
// older form, numbered values that are the paths themselves.
std::vector<std::string> steamLibraries(const std::vector<KeyValues::Node>& top) {
    std::vector<std::string> libraries;
    for (const KeyValues::Node& list : top) {
        // The name is compared without regard to case, and a plain value of that name is passed
        // over.
        if (!list.block || !equalsIgnoringAsciiCase(list.key, "libraryfolders"))
            continue;
        for (const KeyValues::Node& entry : list.children) {
            // Libraries are numbered; other keys in the list describe something else.
            if (entry.key.empty() || entry.key.find_first_not_of("0123456789") != std::string::npos)
                continue;
            // In the older form "1" "/games" is the library itself, while in the newer one "1"
            // opens a block whose path field holds it.
            if (!entry.block) {
                libraries.push_back(entry.value);
                continue;
            }
            for (const KeyValues::Node& field : entry.children)
                if (!field.block && equalsIgnoringAsciiCase(field.key, "path"))
                    libraries.push_back(field.value);
        }
    }
    return libraries;
}

// A JSON string starting at `at` (its quote), decoded; `at` ends past its closing quote.
bool readJsonString(std::string_view text, std::size_t& at, std::string& value, std::string& error) {
    // `at` moves only on success; after a failure the caller stops reading the file.
    value.clear();
    for (std::size_t p = at + 1; p < text.size();) {
        const char c = text[p++];
        if (c == '"') {
            at = p;
            return true;
        }
        if (c != '\\') {
            value += c;
            continue;
        }
        if (p >= text.size())
            break;
        const char escaped = text[p++];
        // Both strings run in step: n is at index 5, and so is the newline it stands for.
        if (const std::size_t index = std::string_view("\"\\/bfnrt").find(escaped);
            index != std::string_view::npos) {
            value += "\"\\/\b\f\n\r\t"[index];
            continue;
        }
        std::optional<char32_t> code = escaped == 'u' ? hexNumber(text, p, 4) : std::nullopt;
        if (!code) {
            error = "a string has a bad escape";
            return false;
        }
        p += 4;
        if (*code >= 0xD800 && *code <= 0xDBFF && text.substr(p, 2) == "\\u") {
            const std::optional<char32_t> low = hexNumber(text, p + 2, 4);
            if (low && *low >= 0xDC00 && *low <= 0xDFFF) {
                code = 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00);
                // Steps over the second escape: backslash, u and four digits.
                p += 6;
            }
        }
        appendUtf8(value, *code);
    }
    error = "a string is never closed";
    return false;
}

// The string values of `name` keys at any depth, in file order. Only strings are read, so text that
// is not quite JSON elsewhere costs nothing; a string that is never closed fails the file.
bool jsonStringValues(std::string_view text, std::string_view name, std::vector<std::string>& values,
                      std::string& error) {
    std::string token;
    std::string value;
    // Each turn reads one whole string, so quotes and colons inside strings cannot be mistaken for
    // structure.
    for (std::size_t p = text.find('"'); p != std::string_view::npos; p = text.find('"', p)) {
        if (!readJsonString(text, p, token, error))
            return false;
        std::size_t q = text.find_first_not_of(" \t\r\n", p);
        // Without a colon this was a list item or another lone string, not a key. `p` is already
        // past it.
        if (q == std::string_view::npos || text[q] != ':')
            continue;
        q = text.find_first_not_of(" \t\r\n", q + 1);
        if (q == std::string_view::npos || text[q] != '"') {
            // Resumes at the value itself, so the keys inside a nested object or list are still
            // visited.
            p = q == std::string_view::npos ? text.size() : q;
            continue;
        }
        // Read even when the key is another one, so the scan goes on past the value and does not
        // take it for a key.
        if (!readJsonString(text, q, value, error))
            return false;
        if (token == name)
            values.push_back(value);
        p = q;
    }
    return true;
}

std::string inQuotes(const fs::path& path) {
    return "\"" + path.string() + "\"";
}

// Why a file or folder could not be used, from the errno of the attempt.
std::string cannot(int error, std::string_view verb) {
    // A loop gets its own wording, as the system's message would not say that links are to blame.
    if (error == ELOOP)
        return "it is a link loop";
    return "it cannot be " + std::string(verb) + " (" + std::generic_category().message(error) + ")";
}

// Names a folder by what it is and not by its path, so links and different spellings compare
// equal. The ordering is there for the sets below.
struct FolderKey {
    dev_t device = 0;
    ino_t inode = 0;
    auto operator<=>(const FolderKey&) const = default;
};

class Search {
public:
    Search(const SearchRoots& roots, const std::function<void(std::string_view)>& skipped)
        : m_skipped(skipped) {
        // A relative root would make relative prefixes of whatever the working folder holds.
        const auto usable = [this](const fs::path& root, std::string_view noun) {
            // With an unusable root the stored path is empty and everything built on it is
            // relative. folderKind, children and settings all turn relative paths away, so that
            // part of the search finds nothing and the working folder is never read.
            if (root.is_absolute())
                return root;
            skip(std::string(noun) + " " + inQuotes(root), "it is not an absolute path");
            return fs::path();
        };
        m_home = usable(roots.home, "the folders under the home folder");
        m_data = usable(roots.dataHome, "the folders under the data folder");
        m_config = usable(roots.configHome, "the folders under the settings folder");
    }

    // The order matters: a folder reachable from several front ends keeps the label of the first
    // one that lists it.
    std::vector<FoundPrefix> run() {
        consider(m_home / ".wine", "wine");
        considerChildren(m_data / "wineprefixes", "winetricks");
        bottles();
        lutris();
        considerChildren(m_home / ".PlayOnLinux" / "wineprefix", "playonlinux");
        steam();
        considerChildren(m_home / ".cxoffice", "crossover");
        heroic();
        // Moves the result out, so run is meant to be called once per object.
        return std::move(m_found);
    }

private:
    // Failed means the reason has been logged already, so callers must not report it again.
    // Missing and NotAFolder are left to them. Prefix comes only from consider, as folderKind does
    // not look inside.
    enum class Kind { Missing, NotAFolder, Folder, Prefix, Failed };

    void skip(const std::string& subject, std::string_view why) const {
        // An empty callback is allowed and switches the reports off.
        if (m_skipped)
            m_skipped("Skipped " + subject + ": " + std::string(why) + ".");
    }

    // Missing, a folder, or something else; what cannot be looked at is logged as `subject`.
    Kind folderKind(const fs::path& path, const std::string& subject, FolderKey* key = nullptr) const {
        struct stat info {};
        if (!path.is_absolute())
            return Kind::Missing;
        if (::stat(path.c_str(), &info) != 0) {
            const int error = errno;
            // ENOTDIR means that something above the folder is a file, so the folder does not
            // exist either.
            if (error == ENOENT || error == ENOTDIR)
                return Kind::Missing;
            skip(subject, cannot(error, "read"));
            return Kind::Failed;
        }
        if (!S_ISDIR(info.st_mode))
            return Kind::NotAFolder;
        // stat follows links, so the key is that of the real folder.
        if (key)
            *key = {info.st_dev, info.st_ino};
        return Kind::Folder;
    }

    // Lists the folder as a prefix when it is one not listed before.
    Kind consider(const fs::path& folder, std::string_view madeBy, const std::string& subject = {}) {
        FolderKey key;
        const Kind kind =
            folderKind(folder, subject.empty() ? "the folder " + inQuotes(folder) : subject, &key);
        if (kind != Kind::Folder)
            return kind;
        struct stat info {};
        if (::stat((folder / "system.reg").c_str(), &info) != 0) {
            // A system.reg that permission hides is reported. With any other error the dosdevices
            // folder is tried, which also marks a prefix.
            if (const int error = errno; error == EACCES) {
                skip(subject.empty() ? "the folder " + inQuotes(folder) : subject, cannot(error, "read"));
                return Kind::Failed;
            }
            if (::stat((folder / "dosdevices").c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
                return Kind::Folder;
        }
        // A folder already listed still returns Prefix, so callers do not mistake it for a plain
        // folder and search its children.
        if (m_seen.insert(key).second)
            m_found.push_back({folder, std::string(madeBy)});
        return Kind::Prefix;
    }

    // The folder's entries, as a shell's * gives them: without dot names, sorted.
    std::vector<fs::path> children(const fs::path& folder) const {
        std::vector<fs::path> entries;
        // The folder came from an unusable root, which the constructor has reported.
        if (!folder.is_absolute())
            return entries;
        std::error_code error;
        fs::directory_iterator it(folder, error);
        // The error_code forms keep an unreadable folder from throwing. Entries gathered before an
        // error are still returned.
        for (; !error && it != fs::directory_iterator(); it.increment(error)) {
            const fs::path& path = it->path();
            if (path.filename().native().front() != '.')
                entries.push_back(path);
        }
        if (error && error != std::errc::no_such_file_or_directory)
            skip("the folder " + inQuotes(folder), error == std::errc::not_a_directory
                                                       ? "it is not a folder"
                                                       : cannot(error.value(), "listed"));
        // Directory order is arbitrary. Sorting keeps the results in the same order from run to
        // run and decides which of two links to one folder is listed.
        std::sort(entries.begin(), entries.end(),
                  [](const fs::path& a, const fs::path& b) { return a.native() < b.native(); });
        return entries;
    }

    void considerChildren(const fs::path& folder, std::string_view madeBy) {
        for (const fs::path& child : children(folder))
            consider(child, madeBy);
    }

    // A front end's settings file; a missing one is nothing to report. Opened without blocking and
    // read only when it is a regular file, so a FIFO or a device in its place cannot stall the search.
    std::optional<std::string> settings(const fs::path& file, const std::string& subject) const {
        if (!file.is_absolute())
            return std::nullopt;
        // O_NOCTTY keeps a terminal device in the file's place from becoming the process's
        // controlling terminal.
        const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0) {
            if (const int error = errno; error != ENOENT && error != ENOTDIR)
                skip(subject, cannot(error, "read"));
            return std::nullopt;
        }
        std::optional<std::string> text;
        struct stat info {};
        // Asked of the open descriptor and not the path, so the checks apply to the very file that
        // is read.
        if (::fstat(fd, &info) != 0) {
            skip(subject, cannot(errno, "read"));
        } else if (!S_ISREG(info.st_mode)) {
            skip(subject, "it is not a regular file");
        } else if (std::size_t(info.st_size) > kMaxSettingsSize) {
            skip(subject, "it is larger than 4 MiB");
        } else {
            // Makes an empty file an empty text, distinct from the nothing returned on failure.
            text.emplace();
            char block[16384];
            for (;;) {
                const ssize_t got = ::read(fd, block, sizeof block);
                if (got > 0) {
                    text->append(block, std::size_t(got));
                    if (text->size() > kMaxSettingsSize) { // grew while being read
                        skip(subject, "it is larger than 4 MiB");
                        // A cut-off text could parse as something else, so all of it is dropped.
                        text.reset();
                        break;
                    }
                } else if (got == 0) {
                    break;
                } else if (errno != EINTR) {
                    skip(subject, cannot(errno, "read"));
                    text.reset();
                    break;
                }
            }
        }
        ::close(fd);
        return text;
    }

    // A folder as a settings file names it: "~" stands for the home folder; nothing when relative.
    std::optional<fs::path> configuredPath(std::string_view value) const {
        fs::path path;
        // "~/Games" gives home / "Games". For "~" alone the cut is limited to 1, leaving an empty
        // part that adds a trailing slash, which the loop below removes. With no usable home the
        // result is relative and refused.
        if (value == "~" || value.substr(0, 2) == "~/")
            path = m_home / std::string(value.substr(std::min<std::size_t>(2, value.size())));
        else
            path = std::string(value);
        if (!path.is_absolute())
            return std::nullopt;
        // The size test keeps "/" itself from becoming empty.
        while (path.native().size() > 1 && path.native().back() == '/')
            path = path.native().substr(0, path.native().size() - 1);
        return path;
    }

    void considerConfigured(std::string_view value, const std::string& settingsSubject,
                            std::string_view madeBy) {
        // An empty setting means none was chosen, which is not worth a report.
        if (value.empty())
            return;
        const std::optional<fs::path> folder = configuredPath(value);
        if (!folder) {
            skip("the Wine prefix " + inQuotes(std::string(value)) + " named in " + settingsSubject,
                 "it is not an absolute path");
            return;
        }
        const std::string subject = "the Wine prefix " + inQuotes(*folder) + " named in " + settingsSubject;
        // A missing folder is logged only here, because a settings file names it; the usual places
        // may well be absent.
        if (consider(*folder, madeBy, subject) == Kind::Missing)
            skip(subject, "the folder does not exist");
    }

    void bottles() {
        const fs::path flatpak = m_home / ".var/app/com.usebottles.bottles/data/bottles";
        // The default folders come first, then those that settings name, so a custom folder that
        // is the same place adds nothing.
        considerChildren(m_data / "bottles" / "bottles", "bottles");
        considerChildren(flatpak / "bottles", "bottles");
        for (const fs::path& file : {m_data / "bottles" / "data.yml", flatpak / "data.yml"}) {
            const std::string subject = "the Bottles settings " + inQuotes(file);
            const std::optional<std::string> text = settings(file, subject);
            std::optional<std::string> value;
            std::string error;
            if (!text)
                continue;
            if (!topLevelScalar(*text, "custom_bottles_path", value, error)) {
                skip(subject, "it is not valid YAML (" + error + ")");
                continue;
            }
            if (!value || value->empty())
                continue;
            const std::optional<fs::path> folder = configuredPath(*value);
            // Shows the path as resolved, or the raw setting when it could not be made absolute.
            const std::string folderSubject =
                "the Bottles folder " + inQuotes(folder.value_or(*value)) + " named in " + subject;
            if (!folder) {
                skip(folderSubject, "it is not an absolute path");
                continue;
            }
            switch (folderKind(*folder, folderSubject)) {
            case Kind::Missing:
                skip(folderSubject, "the folder does not exist");
                break;
            case Kind::NotAFolder:
                skip(folderSubject, "it is not a folder");
                break;
            case Kind::Folder:
                // The setting names a folder that holds prefixes, not a prefix itself.
                considerChildren(*folder, "bottles");
                break;
            default:
                break;
            }
        }
    }

    void lutris() {
        const fs::path flatpak = m_home / ".var/app/net.lutris.Lutris";
        // The same settings may lie under the settings or the data folder, both in the plain and
        // in the Flatpak installation.
        for (const fs::path& games : {m_config / "lutris/games", m_data / "lutris/games",
                                      flatpak / "config/lutris/games", flatpak / "data/lutris/games"}) {
            for (const fs::path& file : children(games)) {
                if (file.extension() != ".yml")
                    continue;
                const std::string subject = "the Lutris game settings " + inQuotes(file);
                const std::optional<std::string> text = settings(file, subject);
                std::optional<std::string> prefix;
                std::string error;
                if (!text)
                    continue;
                // A file that parses but names no prefix belongs to a game outside Wine and is
                // passed over without a report.
                if (!lutrisPrefix(*text, prefix, error))
                    skip(subject, "it is not valid YAML (" + error + ")");
                else if (prefix)
                    considerConfigured(*prefix, subject, "lutris");
            }
        }
    }

    void steam() {
        const fs::path flatpak = m_home / ".var/app/com.valvesoftware.Steam";
        // Several of these paths are often links to one folder, so the key check below lets each
        // real root through once.
        for (const fs::path& root :
             {m_home / ".steam/steam", m_home / ".steam/root", m_data / "Steam",
              m_home / ".local/share/Steam", flatpak / ".local/share/Steam", flatpak / "data/Steam"}) {
            FolderKey key;
            if (folderKind(root, "the Steam folder " + inQuotes(root), &key) != Kind::Folder ||
                !m_steamRoots.insert(key).second)
                continue;
            // Roots and libraries have separate sets: a root already searched as another root's
            // library must still have its own library list read, but not its games searched again.
            if (m_steamLibraries.insert(key).second)
                searchSteamLibrary(root);
            const fs::path list = root / "steamapps/libraryfolders.vdf";
            const std::string subject = "the Steam library list " + inQuotes(list);
            const std::optional<std::string> text = settings(list, subject);
            if (!text)
                continue;
            KeyValues reader(*text);
            std::vector<KeyValues::Node> top;
            if (!reader.read(top)) {
                skip(subject, "it is not valid KeyValues text (" + reader.error() + ")");
                continue;
            }
            for (const std::string& library : steamLibraries(top)) {
                fs::path folder = library;
                // Trailing slashes go so that reports and found paths have one form.
                while (folder.native().size() > 1 && folder.native().back() == '/')
                    folder = folder.native().substr(0, folder.native().size() - 1);
                const std::string librarySubject = "the Steam library " + inQuotes(folder);
                if (!folder.is_absolute()) {
                    skip(librarySubject + " named in " + subject, "it is not an absolute path");
                    continue;
                }
                switch (folderKind(folder, librarySubject, &key)) {
                case Kind::Missing:
                    skip(librarySubject, "the folder does not exist");
                    break;
                case Kind::NotAFolder:
                    skip(librarySubject, "it is not a folder");
                    break;
                case Kind::Folder:
                    // The list usually names the root itself too, which was entered above and is
                    // not searched twice.
                    if (m_steamLibraries.insert(key).second)
                        searchSteamLibrary(folder);
                    break;
                default:
                    break;
                }
            }
        }
    }

    // Proton keeps a game's prefix in compatdata/<app id>/pfx.
    void searchSteamLibrary(const fs::path& library) {
        // A game without a pfx folder comes back as Missing, which is ignored.
        for (const fs::path& game : children(library / "steamapps/compatdata"))
            consider(game / "pfx", "steam");
    }

    void heroic() {
        for (const fs::path& heroic :
             {m_config / "heroic", m_home / ".var/app/com.heroicgameslauncher.hgl/config/heroic"}) {
            // The general settings are read before those of single games, so prefixes they share
            // are listed in that order.
            heroicSettings(heroic / "config.json");
            for (const fs::path& file : children(heroic / "GamesConfig"))
                if (file.extension() == ".json")
                    heroicSettings(file);
        }
        // Newer releases put each game's prefix one level further down, in Prefixes/default/<game>.
        for (const fs::path& child : children(m_home / "Games/Heroic/Prefixes"))
            if (consider(child, "heroic") == Kind::Folder)
                considerChildren(child, "heroic");
    }

    void heroicSettings(const fs::path& file) {
        const std::string subject = "the Heroic settings " + inQuotes(file);
        const std::optional<std::string> text = settings(file, subject);
        if (!text)
            return;
        std::vector<std::string> prefixes;
        std::string error;
        // Values gathered before an error are discarded with the file, so a damaged one
        // contributes nothing.
        if (!jsonStringValues(*text, "winePrefix", prefixes, error)) {
            skip(subject, "it is not valid JSON (" + error + ")");
            return;
        }
        for (const std::string& prefix : prefixes)
            considerConfigured(prefix, subject, "heroic");
    }

    // A reference to the caller's function, which must outlive this object.
    const std::function<void(std::string_view)>& m_skipped;
    fs::path m_home;
    fs::path m_data;
    fs::path m_config;
    // Folders already listed as prefixes, shared by all front ends.
    std::set<FolderKey> m_seen;
    std::set<FolderKey> m_steamRoots;
    std::set<FolderKey> m_steamLibraries;
    std::vector<FoundPrefix> m_found;
};

} // namespace

std::vector<FoundPrefix> findWinePrefixes(const SearchRoots& roots,
                                          const std::function<void(std::string_view)>& skipped) {
    // The temporary lives until run returns, so the references it holds to the arguments stay
    // valid throughout.
    return Search(roots, skipped).run();
}

} // namespace platform::wine
