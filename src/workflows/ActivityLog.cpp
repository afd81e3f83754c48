#include "workflows/ActivityLog.h"

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <fstream>

namespace fs = std::filesystem;

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool separator(char c) {
    return c == '/' || c == '\\';
}

std::string now() {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &seconds);
#else
    localtime_r(&seconds, &local);
#endif
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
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

// Replaces `what` where it ends a path component: "/home/al" leaves "/home/alice" alone.
void replaceComponent(std::string& text, std::string_view what, bool mustStartOne) {
    if (what.empty())
        return;
    constexpr std::string_view placeholder = "<user>";
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        const std::size_t end = at + what.size();
        const bool starts = !mustStartOne || (at > 0 && separator(text[at - 1]));
        if (starts && (end == text.size() || separator(text[end]) ||
                       !std::isalnum(static_cast<unsigned char>(text[end])))) {
            text.replace(at, what.size(), placeholder);
            at += placeholder.size() - 1;
        }
    }
}

} // namespace

std::string WithoutUser(std::string text) {
    for (const char* home : {"HOME", "USERPROFILE"}) {
        std::string folder = environment(home);
        while (folder.size() > 1 && separator(folder.back()))
            folder.pop_back();
        if (folder.size() > 1)
            replaceComponent(text, folder, false);
    }
    for (const char* account : {"USER", "USERNAME", "LOGNAME"})
        if (const std::string name = environment(account); name != "<user>")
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
        fs::create_directories(log.parent_path(), error);
        if (fs::file_size(log, error) >= MaxBytes && !error) {
            fs::path older = log;
            older += ".1";
            fs::rename(log, older, error);
        }
        std::ofstream out(log, std::ios::binary | std::ios::app);
        const std::string stamp = now();
        for (const std::string& line : lines)
            out << stamp << ' ' << WithoutUser(line) << "\r\n";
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
