// The settings files of Wine's front ends, as the search for Wine prefixes reads them: one of Bottles'
// data.yml, a Lutris game's YAML, Steam's libraryfolders.vdf or Heroic's config.json in a home folder
// where every front end has left its settings and a prefix, and the search run over that home.
// Input: a byte choosing the file, then its text; "@HOME@" in it stands for the home folder.
#include "FakeHome.h"
#include "FuzzSupport.h"
#include "StandIn.h"
#include "platform/wine/PrefixSearch.h"
#include "skins/FriendListEditor.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

using namespace engine;
using namespace skins;

namespace {

namespace fs = std::filesystem;
using platform::wine::FoundPrefix;

fs::path g_root; // the scratch folder
fs::path g_home;

struct SettingsFile {
    fs::path path;
    std::string original;
};
std::array<SettingsFile, 4> g_files;

const std::set<std::string> kMadeBy = {"wine",        "winetricks", "bottles",   "lutris",
                                       "playonlinux", "steam",      "crossover", "heroic"};

std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string withHome(std::string_view text) {
    std::string out(text);
    replaceAll(out, "@HOME@", g_home.string());
    return out;
}

void removeRoot() {
    std::error_code ignored;
    fs::permissions(g_home / ".config/lutris/games/locked-3.yml", fs::perms::owner_all, ignored);
    fs::remove_all(g_root, ignored);
}

bool isPrefix(const fs::path& folder) {
    struct stat info {};
    return ::stat((folder / "system.reg").c_str(), &info) == 0 ||
           (::stat((folder / "dosdevices").c_str(), &info) == 0 && S_ISDIR(info.st_mode));
}

std::vector<FoundPrefix> search(std::vector<std::string>& skipped) {
    const platform::wine::SearchRoots roots{g_home, g_home / ".local/share", g_home / ".config"};
    return platform::wine::findWinePrefixes(roots,
                                            [&](std::string_view line) { skipped.emplace_back(line); });
}

bool found(const std::vector<FoundPrefix>& prefixes, const fs::path& folder, std::string_view madeBy = {}) {
    for (const FoundPrefix& prefix : prefixes)
        if (prefix.path == folder && (madeBy.empty() || prefix.madeBy == madeBy))
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string pattern = (fs::temp_directory_path() / "quellix-fuzz.XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        std::abort();
    g_root = pattern;
    g_home = g_root / "home";
    standin::layOutFakeHome(g_home);
    g_files = {{{g_home / ".local/share/bottles/data.yml", {}},
                {g_home / ".config/lutris/games/ordinary-1.yml", {}},
                {g_home / ".local/share/Steam/steamapps/libraryfolders.vdf", {}},
                {g_home / ".config/heroic/config.json", {}}}};
    for (SettingsFile& file : g_files)
        file.original = read(file.path);
    std::atexit(removeRoot);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Reader input(data, size);
    const SettingsFile& file = g_files[input.byte() % g_files.size()];
    standin::writeText(file.path, withHome(input.rest()));

    std::vector<std::string> skipped;
    const std::vector<FoundPrefix> prefixes = search(skipped);
    std::set<std::pair<dev_t, ino_t>> identities;
    for (const FoundPrefix& prefix : prefixes) {
        FUZZ_CHECK(prefix.path.is_absolute());
        FUZZ_CHECK(kMadeBy.count(prefix.madeBy));
        FUZZ_CHECK(isPrefix(prefix.path));
        struct stat info {};
        FUZZ_CHECK(::stat(prefix.path.c_str(), &info) == 0 && S_ISDIR(info.st_mode));
        FUZZ_CHECK(identities.insert({info.st_dev, info.st_ino}).second); // each folder once
    }
    // What no settings file names is found whatever the files say, and the first two by their makers.
    FUZZ_CHECK(found(prefixes, g_home / ".wine", "wine"));
    FUZZ_CHECK(found(prefixes, g_home / ".local/share/wineprefixes/tricks", "winetricks"));
    FUZZ_CHECK(found(prefixes, g_home / ".PlayOnLinux/wineprefix/Office"));
    FUZZ_CHECK(found(prefixes, g_home / ".cxoffice/Office"));
    for (const std::string& line : skipped)
        FUZZ_CHECK(line.starts_with("Skipped ") && line.ends_with("."));

    // The same files, the same answer.
    std::vector<std::string> again;
    const std::vector<FoundPrefix> repeated = search(again);
    FUZZ_CHECK(repeated.size() == prefixes.size() && again == skipped);
    for (std::size_t i = 0; i < prefixes.size(); ++i)
        FUZZ_CHECK(repeated[i].path == prefixes[i].path && repeated[i].madeBy == prefixes[i].madeBy);

    standin::writeText(file.path, file.original);
    return 0;
}
