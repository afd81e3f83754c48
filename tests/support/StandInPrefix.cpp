// Lays out a stand-in installation as a Wine prefix: registry files in Wine's text format,
// the executable and the skins under drive_c.
#include "StandIn.h"

#include "engine/MessengerLocator.h"
#include "platform/wine/RegFile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <stdexcept>
#include <system_error>

using namespace engine;

namespace standin {
namespace fs = std::filesystem;

void writeText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    // Binary mode keeps the line breaks exactly as the text has them, and an existing file is
    // replaced.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

namespace {

// Follows the closing bracket of a key: the leading space parts it from the bracket, and the final
// line break lets the values start on their own line.
constexpr const char* kStamp = " 1797379643\n#time=1dd8cf16d42adae\n";

std::string valueLine(const std::string& name, const RegValue& value) {
    // An empty name stands for the key's default value, written as @. A number 1 named
    // SmileySearch becomes "SmileySearch"=dword:00000001.
    std::string line = name.empty() ? "@=" : "\"" + platform::wine::escapeRegString(name) + "\"=";
    if (value.kind == RegValue::Kind::Dword) {
        // "dword:", eight digits and the terminator take 15 characters.
        char digits[16];
        std::snprintf(digits, sizeof digits, "dword:%08x", value.number);
        line += digits;
    } else {
        line += "\"" + platform::wine::escapeRegString(value.text) + "\"";
    }
    return line + "\n";
}

using Values = std::vector<std::pair<std::string, RegValue>>;

// Keys written in the given order, which callers keep sorted as Wine does.
std::string registryFile(std::string_view root, bool win64,
                         const std::vector<std::pair<std::string, Values>>& keys, std::size_t fillerBytes) {
    std::string text = "WINE REGISTRY Version 2\n;; All keys relative to " + std::string(root) + "\n\n#arch=";
    text += win64 ? "win64\n" : "win32\n";
    // Unrelated keys first ("Software\\Classes" sorts before the messenger's), shaped as most of a fresh
    // prefix's are: a class's server, about 180 bytes a key.
    for (int index = 0; text.size() < fillerBytes; ++index) {
        char key[160];
        std::snprintf(
            key, sizeof key,
            "\n[Software\\\\Classes\\\\CLSID\\\\{%08X-0000-0000-C000-000000000046}\\\\InprocServer32]%s",
            static_cast<unsigned>(index), kStamp);
        text += key;
        text += "@=\"C:\\\\windows\\\\system32\\\\ole32.dll\"\n";
        text += "\"ThreadingModel\"=\"Both\"\n";
    }
    // And the Program Files folders, where wineboot records them.
    if (fillerBytes > 0 && root.find("Machine") != std::string_view::npos)
        text += std::string("\n[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion]") + kStamp +
                "\"ProgramFilesDir\"=\"C:\\\\Program Files\"\n"
                "\"ProgramFilesDir (x86)\"=\"C:\\\\Program Files (x86)\"\n";
    for (const auto& [path, values] : keys) {
        text += "\n[" + platform::wine::escapeRegString(path) + "]" + kStamp;
        for (const auto& [name, value] : values)
            text += valueLine(name, value);
    }
    return text;
}

// A setting left unset writes no line at all, which differs from a value that is present but empty
// or 0.
void add(Values& values, const char* name, const std::optional<RegValue>& value) {
    if (value)
        values.emplace_back(name, *value);
}

} // namespace

void layOutPrefix(const fs::path& prefix, const Options& options) {
    fs::create_directories(prefix / "drive_c" / "windows");
    fs::create_directories(prefix / "dosdevices");
    // As wineboot makes it: the user's local application data, where the log and kept skins go.
    const char* account = std::getenv("USER");
    fs::create_directories(prefix / "drive_c" / "users" / (account && *account ? account : "user") /
                           "AppData" / "Local");
    std::error_code error;
    // The target is relative to dosdevices, where the link lies. The error is ignored, so laying
    // out a prefix again over an existing link does not throw.
    fs::create_directory_symlink("../drive_c", prefix / "dosdevices" / "c:", error);

    std::vector<std::pair<std::string, Values>> machine;
    // A 64-bit prefix keeps the machine-wide keys of 32-bit programs under Wow6432Node; a 32-bit
    // one has no such branch.
    const std::string software = options.win64 ? "Software\\Wow6432Node" : "Software";
    if (options.registersFolder) {
        const std::string currentVersion = software + "\\Microsoft\\Windows\\CurrentVersion";
        // These keys come before yahoo\pager to keep the list sorted. The empty name makes the
        // executable's path the default value of its App Paths key.
        machine.push_back(
            {currentVersion + "\\App Paths\\YahooMessenger.exe",
             {{"", text(options.folder + "\\YahooMessenger.exe")}, {"Path", text(options.folder)}}});
        machine.push_back({currentVersion + "\\Uninstall\\Yahoo! Messenger",
                           {{"DisplayName", text("Yahoo! Messenger")},
                            {"UninstallString", text("\"" + options.folder + "\\Uninstall.exe\" /S")}}});
    }
    if (options.version || options.productVersion) {
        Values values;
        // productVersion wins when both are set. The fallback is evaluated even then, so it has to
        // cope with a missing version, hence the empty text.
        values.emplace_back("ProductVersion",
                            options.productVersion.value_or(text(options.version.value_or(""))));
        machine.emplace_back(software + "\\yahoo\\pager", values);
    }
    writeText(prefix / "system.reg",
              registryFile("REGISTRY\\\\Machine", options.win64, machine, options.systemRegFiller));

    std::vector<std::pair<std::string, Values>> user;
    if (options.runKey) {
        Values run;
        add(run, "Messenger (Yahoo!)", options.runMessenger);
        add(run, "Yahoo! Pager", options.runYahooPager);
        user.emplace_back("Software\\Microsoft\\Windows\\CurrentVersion\\Run", run);
    }
    if (options.pagerKey) {
        Values pager;
        add(pager, "Launch on Startup", options.launchOnStartup);
        add(pager, "SmileySearch", options.smileySearch);
        user.emplace_back("Software\\yahoo\\pager", pager);
        // Nested under the pager key: with pagerKey off, testKey has no effect.
        if (options.testKey) {
            Values test;
            add(test, "Plural", options.plural);
            user.emplace_back("Software\\yahoo\\pager\\Test", test);
        }
    }
    writeText(prefix / "user.reg", registryFile("REGISTRY\\\\User\\\\S-1-5-21-0-0-0-1000", options.win64,
                                                user, options.userRegFiller));

    // "C:\a\b" lies at drive_c/a/b.
    fs::path folder = prefix / "drive_c";
    // Starts after "C:\" and adds one folder a turn. For the default folder, the parts begin at 3,
    // 17 and 24; after the last, find returns npos, which min turns into the length 33, and the
    // loop ends. The drive letter is not looked at.
    for (std::size_t from = 3; from < options.folder.size();) {
        const std::size_t end = std::min(options.folder.find('\\', from), options.folder.size());
        folder /= options.folder.substr(from, end - from);
        from = end + 1;
    }
    writeMessengerFolder(folder, options);
}

} // namespace standin
