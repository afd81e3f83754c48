#include "workflows/ActivityLog.h"

#include "platform/ProcessEnvironment.h"
#include "platform/Text.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <fstream>

namespace workflows {

namespace fs = std::filesystem;

namespace {

bool separator(char c) {
    return c == '/' || c == '\\';
}

std::string now() {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    const std::tm local = platform::localTime(seconds);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

// One entry, one line: a control character written as an escape, so a name that holds a line break
// (a settings file can spell one in a quoted value) cannot end the entry and forge the next.
std::string oneLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\t' || (byte >= 0x20 && byte != 0x7F)) {
            out += c;
        } else if (c == '\r' || c == '\n') {
            out += c == '\r' ? "\\r" : "\\n";
        } else {
            static constexpr char hex[] = "0123456789ABCDEF";
            out += "\\x";
            out += hex[byte >> 4];
            out += hex[byte & 0xF];
        }
    }
    return out;
}

void readLines(const fs::path& file, std::deque<std::string>& lines, std::size_t count) {
    std::ifstream in(file, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        if (lines.size() > count)
            lines.pop_front();
    }
}

// Case folded byte for byte in place, so an offset in the folded text is one in the text: Windows paths
// ignore case. A sequence whose folded form has another length, or that is not UTF-8, stays as it is.
std::string folded(std::string_view text) {
    std::string out(text);
    for (std::size_t at = 0; at < out.size();) {
        const auto lead = static_cast<unsigned char>(out[at]);
        if (lead < 0x80) {
            if (lead >= 'A' && lead <= 'Z')
                out[at] = static_cast<char>(lead + 32);
            ++at;
            continue;
        }
        const std::size_t length =
            std::max<std::size_t>(1, platform::utf8SequenceLength(std::string_view(out).substr(at)));
        if (length > 1)
            if (const std::string lower = platform::foldCase(std::string_view(out).substr(at, length));
                lower.size() == length)
                out.replace(at, length, lower);
        at += length;
    }
    return out;
}

// Replaces `what`, without regard to case, where it ends a path component: "/home/al" leaves
// "/home/alice" alone.
void replaceComponent(std::string& text, std::string_view what, bool mustStartOne) {
    if (what.empty())
        return;
    constexpr std::string_view placeholder = "<user>";
    const std::string haystack = folded(text), needle = folded(what);
    std::string out;
    std::size_t copied = 0;
    for (auto at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at)) {
        const std::size_t end = at + needle.size();
        const bool starts = !mustStartOne || (at > 0 && separator(text[at - 1]));
        if (starts && (end == text.size() || separator(text[end]) ||
                       !std::isalnum(static_cast<unsigned char>(text[end])))) {
            out.append(text, copied, at - copied).append(placeholder);
            copied = at = end;
        } else {
            ++at;
        }
    }
    if (copied > 0)
        text = out.append(text, copied);
}

} // namespace

std::string withoutUser(std::string text) {
    for (const char* home : {"HOME", "USERPROFILE"}) {
        std::string folder = platform::environmentText(home);
        while (folder.size() > 1 && separator(folder.back()))
            folder.pop_back();
        if (folder.size() > 1)
            replaceComponent(text, folder, false);
    }
    for (const char* account : {"USER", "USERNAME", "LOGNAME"})
        if (const std::string name = platform::environmentText(account); name != "<user>")
            replaceComponent(text, name, true);
    return text;
}

ActivityLog::ActivityLog(platform::Platform& system) : m_system(system) {}

fs::path ActivityLog::file() const {
    return m_system.nativePath(m_system.localAppDataPath() + "\\Quellix\\Quellix.log");
}

void ActivityLog::write(std::string_view line) {
    write(std::vector<std::string>{std::string(line)});
}

void ActivityLog::write(const std::vector<std::string>& lines) {
    try {
        const fs::path log = file();
        std::error_code error;
        // Only the program's own folder: making the application-data folder would start a Wine prefix
        // that wineboot then leaves broken.
        if (!fs::is_directory(log.parent_path().parent_path(), error))
            return;
        fs::create_directory(log.parent_path(), error);
        if (fs::file_size(log, error) >= MaxBytes && !error) {
            fs::path older = log;
            older += ".1";
            fs::rename(log, older, error);
        }
        std::ofstream out(log, std::ios::binary | std::ios::app);
        const std::string stamp = now();
        for (const std::string& line : lines)
            out << stamp << ' ' << oneLine(withoutUser(line)) << "\r\n";
    } catch (const std::exception&) {
        // the log serves a report; the run goes on without it
    }
}

std::vector<std::string> ActivityLog::lastLines(std::size_t count) const {
    std::deque<std::string> lines;
    fs::path older = file();
    older += ".1";
    readLines(older, lines, count);
    readLines(file(), lines, count);
    return {lines.begin(), lines.end()};
}

} // namespace workflows
