#pragma once

// What the kill checks compare: every file (and, on Windows, registry value) of the messenger's world by
// a name of its own, with its content, and what differs between two such pictures.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace killcheck {

// Content by name; this program's temporaries apart.
struct Snapshot {
    std::map<std::string, std::string> files;
    std::vector<std::string> temporaries;
};

inline std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline std::optional<std::string> find(const Snapshot& in, const std::string& path) {
    const auto found = in.files.find(path);
    return found == in.files.end() ? std::nullopt : std::optional(found->second);
}

inline std::string describe(const std::optional<std::string>& content) {
    return content ? std::to_string(content->size()) + " bytes" : std::string("absent");
}

// What differs between two snapshots, a line a file.
inline std::string differences(const Snapshot& got, const Snapshot& wanted) {
    std::string text;
    std::map<std::string, int> paths;
    for (const auto* side : {&got, &wanted})
        for (const auto& [path, content] : side->files)
            paths[path];
    for (const auto& [path, unused] : paths)
        if (find(got, path) != find(wanted, path))
            text += "  " + path + ": " + describe(find(got, path)) + ", wanted " +
                    describe(find(wanted, path)) + "\n";
    return text;
}

// The files of a killed run that are neither as before the run (`was`) nor as after it (`done`), a line a
// file.
inline std::string neitherBeforeNorAfter(const Snapshot& interrupted, const Snapshot& was,
                                         const Snapshot& done) {
    std::string torn;
    std::map<std::string, int> paths;
    for (const auto* side : {&was, &done, &interrupted})
        for (const auto& [path, content] : side->files)
            paths[path];
    for (const auto& [path, unused] : paths) {
        const auto now = find(interrupted, path);
        if (now != find(was, path) && now != find(done, path))
            torn += "  " + path + ": " + describe(now) + ", before " + describe(find(was, path)) +
                    ", after " + describe(find(done, path)) + "\n";
    }
    return torn;
}

inline int fromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

} // namespace killcheck
