/*
 * Pure text work for the self-update: comparing versions, reading the update file, formatting
 * sizes and judging file names. ProfileText holds its text and scans it again at each question,
 * through eachLine and opensSection. Version fields are parsed in one place, versionFields, so
 * isVersionNumber and isNewerVersion agree on what a version is. Text that cannot be read as a
 * version or a length gives false or zero rather than an exception.
 */
#include "update/UpdateText.h"

#include "platform/Text.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace update {

namespace {

// The fields of a dotted version; nothing when it is not one.
std::optional<std::vector<std::uint64_t>> versionFields(std::string_view version) {
    std::vector<std::uint64_t> fields;
    for (;;) {
        const size_t dot = version.find('.');
        const std::string_view field = version.substr(0, dot);
        std::uint64_t number = 0;
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), number);
        // Refuses "1..2" and "1." (an empty field), "1a" (parsing stops early) and a number beyond
        // 64 bits (an error).
        if (field.empty() || error != std::errc() || end != field.data() + field.size())
            return std::nullopt;
        fields.push_back(number);
        if (dot == std::string_view::npos)
            return fields;
        version.remove_prefix(dot + 1);
    }
}

} // namespace

bool isVersionNumber(std::string_view text) {
    return versionFields(text).has_value();
}

bool isNewerVersion(std::string_view announced, std::string_view running) {
    const auto a = versionFields(announced);
    const auto r = running.empty() ? std::vector<std::uint64_t>() : versionFields(running);
    if (!a || !r)
        return false;
    // The first field that differs decides: "2.1" against "2.0.17" compares 1 with 0 and is newer.
    // "1.0.10" beats "1.0.9" because numbers are compared, not text.
    for (size_t i = 0; i < std::max(a->size(), r->size()); ++i) {
        const std::uint64_t mine = i < r->size() ? (*r)[i] : 0, theirs = i < a->size() ? (*a)[i] : 0;
        if (theirs != mine)
            return theirs > mine;
    }
    return false;
}

std::string sectionNameFor(std::string_view executable, std::string_view secondArgument) {
    const auto baseName = [](std::string_view path) {
        const size_t slash = path.find_last_of("\\/");
        return slash == std::string_view::npos ? path : path.substr(slash + 1);
    };
    std::string_view name = baseName(executable);
    if (name == "rundll32.exe") {
        // An argument such as "C:\Apps\Tool.dll,Start" gives "Tool"; without a comma the section
        // name is empty.
        const size_t comma = secondArgument.find(',');
        name =
            comma == std::string_view::npos ? std::string_view() : baseName(secondArgument.substr(0, comma));
    }
    return std::string(name.substr(0, name.find('.')));
}

namespace {

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// For a line that opens a section, whether it is the one wanted (its folded name); nothing for any other.
std::optional<bool> opensSection(std::string_view line, const std::string& wanted) {
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    // A line such as "[Tool" without its "]" still opens a section, just not the wanted one, so
    // the keys after it are not read.
    const size_t close = line.find(']');
    return close != std::string_view::npos &&
           platform::foldCase(trimmed(line.substr(1, close - 1))) == wanted;
}

// Calls `visit` with each line, blanks around it dropped, until it returns true.
template <typename Visit> void eachLine(std::string_view text, Visit visit) {
    // With `<=` an empty text, or the nothing after a final line break, is visited as one empty
    // line. After the last line `begin` is size + 1, which ends the loop.
    for (size_t begin = 0; begin <= text.size();) {
        size_t end = text.find('\n', begin);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = trimmed(text.substr(begin, end - begin));
        begin = end + 1;
        if (visit(line))
            return;
    }
}

} // namespace

std::string ProfileText::value(std::string_view section, std::string_view key) const {
    const std::string wantedSection = platform::foldCase(section), wantedKey = platform::foldCase(key);
    bool inSection = false;
    std::string found;
    eachLine(m_text, [&](std::string_view line) {
        // A later header of the same name turns reading on again, so a section split in two is
        // searched as one.
        if (const auto opens = opensSection(line, wantedSection)) {
            inSection = *opens;
            return false;
        }
        const size_t equals = line.find('=');
        if (!inSection || equals == std::string_view::npos ||
            platform::foldCase(trimmed(line.substr(0, equals))) != wantedKey)
            return false;
        // The first match ends the search even when its value is empty. The split is at the first
        // '=', so a value may hold further ones.
        found = trimmed(line.substr(equals + 1));
        return true;
    });
    return found;
}

bool ProfileText::hasSection(std::string_view section) const {
    const std::string wanted = platform::foldCase(section);
    bool found = false;
    eachLine(m_text,
             [&](std::string_view line) { return found = opensSection(line, wanted).value_or(false); });
    return found;
}

std::string formatFileSize(std::int64_t size, SizeUnit unit, std::string_view separator) {
    constexpr std::int64_t kB = 1024, MB = kB * 1024, GB = MB * 1024;
    const auto text = [separator](std::int64_t number, const char* unitText) {
        std::string digits = std::to_string(number);
        // Groups from the right: "5242880" gets a separator at 4, then at 1, and becomes
        // "5,242,880". The sign stops it, so "-123456" becomes "-123,456" and not "-,123,456".
        for (int at = int(digits.size()) - 3; at > 0 && digits[size_t(at) - 1] != '-'; at -= 3)
            digits.insert(size_t(at), separator);
        return digits + " " + unitText;
    };
    // A fixed unit never shows a size as zero: anything below one unit is 1 of it.
    const auto fixed = [&](std::int64_t scale, const char* unitText) {
        return size == 0 ? text(0, unitText) : text(size < scale ? 1 : size / scale, unitText);
    };
    switch (unit) {
    case SizeUnit::Bytes:
        return text(size, "B");
    case SizeUnit::KiloBytes:
        return fixed(kB, "KB");
    case SizeUnit::MegaBytes:
        return fixed(MB, "MB");
    case SizeUnit::GigaBytes:
        return fixed(GB, "GB");
    case SizeUnit::Auto:
        break;
    }
    // Division drops the remainder: 5242880 is shown as 5 MB and 1500 as 1 KB.
    if (size > GB)
        return text(size / GB, "GB");
    if (size > MB)
        return text(size / MB, "MB");
    if (size > kB)
        return text(size / kB, "KB");
    return text(size, "B");
}

std::string urlFileName(std::string_view url) {
    const size_t slash = url.rfind('/');
    return std::string(slash == std::string_view::npos ? url : url.substr(slash + 1));
}

bool isPlainFileName(std::string_view name) {
    // Windows drops dots and blanks at the end of a name, so such a name would end up as a
    // different file from the one it spells.
    if (name.empty() || name == "." || name == ".." || name.back() == '.' || name.back() == ' ')
        return false;
    for (unsigned char c : name)
        if (c < 0x20 || std::string_view("<>:\"/\\|?*").find(char(c)) != std::string_view::npos)
            return false;
    // Device names stay devices whatever extension follows them.
    std::string stem = platform::foldCase(name.substr(0, name.find('.')));
    // A blank before the extension does not count: "nul .txt" has the stem "nul".
    while (!stem.empty() && stem.back() == ' ')
        stem.pop_back();
    for (const char* device : {"con", "prn", "aux", "nul", "conin$", "conout$"})
        if (stem == device)
            return false;
    // From here on "com1.exe" leaves the number "1" and is refused, while "common.exe" leaves
    // "mon" and passes.
    if (stem.rfind("com", 0) != 0 && stem.rfind("lpt", 0) != 0)
        return true;
    // COM and LPT followed by a digit, superscript 1 to 3 included (UTF-8), are ports.
    const std::string_view number = std::string_view(stem).substr(3);
    for (const std::string_view port : {"\xC2\xB9", "\xC2\xB2", "\xC2\xB3"})
        if (number == port)
            return false;
    return !(number.size() == 1 && number[0] >= '0' && number[0] <= '9');
}

std::int32_t contentLength(const std::vector<std::string>& headerLines) {
    constexpr std::string_view kPrefix = "content-length: ";
    for (const std::string& line : headerLines) {
        if (line.size() < kPrefix.size() || platform::foldCase(line.substr(0, kPrefix.size())) != kPrefix)
            continue;
        std::string_view digits = std::string_view(line).substr(kPrefix.size());
        while (!digits.empty() && (digits.back() == '\r' || digits.back() == '\n'))
            digits.remove_suffix(1);
        // The first matching line decides, even when it cannot be read: 3000000000 is beyond
        // 2147483647 and gives 0.
        std::int32_t size = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), size);
        return error == std::errc() && end == digits.data() + digits.size() && !digits.empty() ? size : 0;
    }
    return 0;
}

} // namespace update
