// The status for scripts stays valid JSON whatever bytes a folder or a file holds.
#include "workflows/StatusReport.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <string>

using namespace engine;
using namespace workflows;

namespace {

// U+FFFD, `count` times.
std::string replacements(std::size_t count) {
    std::string text;
    // Each round adds the character's three UTF-8 bytes, so a count of 2 gives six bytes.
    for (std::size_t i = 0; i < count; ++i)
        text += "\xEF\xBF\xBD";
    return text;
}

// Strict UTF-8: the shortest form only, no surrogates, nothing beyond U+10FFFF.
bool isUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        // Plain char may be signed, and bytes from 0x80 up would then be negative and pass the
        // first comparison as ASCII.
        const auto lead = static_cast<unsigned char>(text[at]);
        // The leading bits give the length. A continuation byte (10xxxxxx) and anything from 0xF8
        // up match no pattern and get 0, which is refused below.
        const std::size_t length = lead < 0x80             ? 1
                                   : (lead & 0xE0) == 0xC0 ? 2
                                   : (lead & 0xF0) == 0xE0 ? 3
                                   : (lead & 0xF8) == 0xF0 ? 4
                                                           : 0;
        if (length == 0 || at + length > text.size())
            return false;
        // The shift leaves just the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07
        // for four. For C3 AB, C3 gives 3, and 3 * 64 + 0x2B is U+00EB.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[at + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Indexed by length, with the smallest code that needs that many bytes. C0 AF decodes to
        // 0x2F, below the 0x80 for two bytes, and so fails as overlong.
        constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kLeast[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return false;
        at += length;
    }
    return true;
}

// Just enough JSON for what statusJson writes (objects, arrays, strings, true, false, null, no blanks),
// strict about strings; it keeps each string and null by where it stands ("messenger.version").
class JsonReader {
public:
    // Keeps a view, so the text must outlive the reader.
    explicit JsonReader(std::string_view text) : m_text(text) {}

    // Call it once, before looking at the maps: reading fills them and moves m_at, which is not
    // reset. Text left over after the first value makes the result false.
    bool valid() { return value("") && m_at == m_text.size(); }

    // string() appends to the entry, so a key written twice at one path would show as both texts
    // joined.
    std::map<std::string, std::string> strings;
    std::set<std::string> nulls;

private:
    // Moves on only when the character matches, so a failed attempt costs nothing and the caller
    // can try another.
    bool take(char c) {
        if (m_at < m_text.size() && m_text[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }

    // The first character picks the reader. Numbers and blanks match nothing and fail.
    bool value(const std::string& path) {
        if (m_at >= m_text.size())
            return false;
        if (m_text[m_at] == '{')
            return object(path);
        if (m_text[m_at] == '[')
            return array(path);
        if (m_text[m_at] == '"')
            return string(strings[path]);
        for (const std::string_view word : {"true", "false", "null"}) {
            // m_at lies inside the text here, which substr requires. What follows the word is left
            // to the caller: in "nullx" the x fails at the next comma or bracket.
            if (m_text.substr(m_at, word.size()) == word) {
                m_at += word.size();
                if (word == "null")
                    nulls.insert(path);
                return true;
            }
        }
        return false;
    }

    // Expects m_at on the opening brace, which value() has already seen. A comma must be followed
    // by another key, so a trailing comma fails.
    bool object(const std::string& path) {
        ++m_at;
        if (take('}'))
            return true;
        do {
            std::string key;
            // A top-level key stands alone as the path, and deeper ones are joined with a dot:
            // "version" inside "messenger" becomes "messenger.version".
            if (!string(key) || !take(':') || !value(path.empty() ? key : path + "." + key))
                return false;
        } while (take(','));
        return take('}');
    }

    bool array(const std::string& path) {
        ++m_at;
        if (take(']'))
            return true;
        int index = 0;
        do {
            // Elements are counted from 0, so the second entry of "ui-options" is found under
            // "ui-options[1]".
            if (!value(path + "[" + std::to_string(index++) + "]"))
                return false;
        } while (take(','));
        return take(']');
    }

    // Appends the decoded text to out. On failure, out keeps what was read up to that point; a
    // text that ends before the closing quote is a failure.
    bool string(std::string& out) {
        if (!take('"'))
            return false;
        while (m_at < m_text.size()) {
            const auto c = static_cast<unsigned char>(m_text[m_at++]);
            if (c == '"')
                return true;
            // JSON allows control characters only as escapes. Delete (0x7F) is not among them, so
            // the test looks for it separately.
            if (c < 0x20)
                return false;
            // Bytes above 0x7F are copied unchecked; whether they form valid UTF-8 is for isUtf8()
            // to tell.
            if (c != '\\') {
                out += char(c);
                continue;
            }
            if (m_at >= m_text.size())
                return false;
            switch (const char escaped = m_text[m_at++]) {
            case '"':
            case '\\':
            case '/':
                out += escaped;
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                // statusJson escapes only below U+0080 and writes U+FFFD itself.
                if (m_at + 4 > m_text.size())
                    return false;
                unsigned code = 0;
                for (int k = 0; k < 4; ++k) {
                    const char digit = m_text[m_at++];
                    if (!std::isxdigit(static_cast<unsigned char>(digit)))
                        return false;
                    code = code * 16 +
                           unsigned(std::isdigit(static_cast<unsigned char>(digit))
                                        ? digit - '0'
                                        : std::tolower(static_cast<unsigned char>(digit)) - 'a' + 10);
                }
                if (code >= 0x80)
                    return false;
                out += char(code);
                break;
            }
            default:
                return false;
            }
        }
        return false;
    }

    std::string_view m_text;
    std::size_t m_at = 0;
};

InstallationStatus statusWith(const std::string& folder, std::optional<std::string> htmlColor) {
    InstallationStatus status;
    status.program = "1.0.4.8";
    status.folder = folder;
    status.version = "10.0.0.1270";
    status.fileVersion = folder;
    status.htmlColor = std::move(htmlColor);
    status.uiOptions = {kUiOptionKeys[0], kUiOptionKeys[4]};
    return status;
}

TEST(StatusJsonTest, AnyBytesGiveValidJsonAndValidCharactersSurvive) {
    std::string everyByte, everyByteRead;
    for (int byte = 0; byte < 256; ++byte) {
        everyByte += char(byte);
        // In rising order no high byte is followed by what would complete it.
        everyByteRead += byte < 0x80 ? std::string(1, char(byte)) : replacements(1);
    }
    const struct {
        const char* name;
        std::string bytes, read;
    } cases[] = {
        {"a plain folder", "C:\\Program Files\\Yahoo!\\Messenger", "C:\\Program Files\\Yahoo!\\Messenger"},
        {"two, three and four bytes", "C:\\Users\\Zo\xC3\xAB\\\xE6\x97\xA5\xE6\x9C\xAC\\\xF0\x9F\x98\x80",
         "C:\\Users\\Zo\xC3\xAB\\\xE6\x97\xA5\xE6\x9C\xAC\\\xF0\x9F\x98\x80"},
        {"the ends of the ranges",
         "\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF\xF4\x8F\xBF\xBF",
         "\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF\xF4\x8F\xBF\xBF"},
        {"an ANSI folder", "C:\\Caf\xE9s\\Messenger", "C:\\Caf" + replacements(1) + "s\\Messenger"},
        {"lone continuation bytes",
         "a\x80"
         "b\xBF",
         "a" + replacements(1) + "b" + replacements(1)},
        {"a sequence cut short at the end", "a\xE2\x82", "a" + replacements(2)},
        {"a four-byte sequence cut short by a letter", "\xF0\x9F\x98x", replacements(3) + "x"},
        {"overlong forms", "\xC0\xAF\xE0\x80\xAF", replacements(5)},
        {"a surrogate", "\xED\xA0\x80", replacements(3)},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80\xF5\x80", replacements(6)},
        {"bytes never in UTF-8", "\xFE\xFF", replacements(2)},
        {"controls, delete, quote and backslash", "\x01\t\x1F\x7F\"\\/", "\x01\t\x1F\x7F\"\\/"},
        {"every byte in rising order", everyByte, everyByteRead},
    };
    for (const auto& c : cases) {
        const std::string json = statusJson(statusWith(c.bytes, "#FFFFFF"));
        EXPECT_TRUE(isUtf8(json)) << c.name;
        EXPECT_EQ(json.find('\x7F'), std::string::npos) << c.name << ": delete is escaped";
        JsonReader reader(json);
        ASSERT_TRUE(reader.valid()) << c.name << ": " << json;
        EXPECT_EQ(reader.strings["folder"], c.read) << c.name;
        EXPECT_EQ(reader.strings["messenger.file-version"], c.read) << c.name;
        EXPECT_EQ(reader.strings["messenger.version"], "10.0.0.1270") << c.name;
        EXPECT_EQ(reader.strings["ui-options[1]"], "contact-card") << c.name;
    }
}

// A colour, or null when the file is there but its colour cannot be read; the file's absence is null.
TEST(StatusJsonTest, TheHtmlColourIsAColourOrNull) {
    const struct {
        const char* name;
        std::optional<std::string> color;
        const char* json;
    } cases[] = {
        {"a colour", "#1A2b3C", R"("html":{"color":"#1A2b3C"})"},
        {"unknown", "", R"("html":{"color":null})"},
        {"not hexadecimal", "#12345g", R"("html":{"color":null})"},
        {"too short", "#12345", R"("html":{"color":null})"},
        {"too long", "#1234567", R"("html":{"color":null})"},
        {"no hash", "1234567", R"("html":{"color":null})"},
        {"a quote in it", "#12\"45", R"("html":{"color":null})"},
        {"not UTF-8",
         "#12\xC3\x28"
         "56",
         R"("html":{"color":null})"},
        {"no file", std::nullopt, R"("html":null)"},
    };
    for (const auto& c : cases) {
        const std::string json = statusJson(statusWith("C:\\Messenger", c.color));
        EXPECT_NE(json.find(c.json), std::string::npos) << c.name << ": " << json;
        EXPECT_TRUE(JsonReader(json).valid()) << c.name;
    }
}

} // namespace
