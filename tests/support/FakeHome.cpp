/*
 * Builds a home folder on disk with Wine prefixes and the settings through which their front ends
 * record them. layOutFakeHome takes the front ends one after another, and its local lambda makes,
 * fills and records each prefix, so the order of those calls is the order of the returned list.
 * brokenPlaces spells out again the paths of what was laid out unusable, so the two functions must
 * change together. The home must not have been laid out before: making a link or the FIFO a second
 * time fails.
 */
#include "FakeHome.h"

#include "StandIn.h"

#include <fstream>
#include <stdexcept>
#include <sys/stat.h>

using namespace engine;

namespace standin {
namespace fs = std::filesystem;

namespace {

// A string as both Valve's KeyValues and JSON quote it.
std::string quotedText(const fs::path& path) {
    // Quotes and backslashes get a backslash in front: the path a"b is written as "a\"b".
    std::string text = "\"";
    for (const char c : path.string()) {
        if (c == '"' || c == '\\')
            text += '\\';
        text += c;
    }
    return text + "\"";
}

// One library in the newer list form, a numbered block with the path inside it. Only the number
// and the path differ between libraries.
std::string steamLibraryBlock(int number, const fs::path& library) {
    return "\t\"" + std::to_string(number) + "\"\n\t{\n\t\t\"path\"\t\t" + quotedText(library) +
           "\n\t\t\"label\"\t\t\"\"\n\t\t\"contentid\"\t\t\"4129381457289\"\n\t\t\"totalsize\"\t\t\"0\"\n"
           "\t\t\"apps\"\n\t\t{\n\t\t\t\"228980\"\t\t\"374830\"\n\t\t}\n\t}\n";
}

} // namespace

std::vector<FakePrefix> layOutFakeHome(const fs::path& home, const MakePrefix& makePrefix) {
    const fs::path data = home / ".local/share";
    const fs::path config = home / ".config";
    std::vector<FakePrefix> prefixes;
    // The folder exists before makePrefix sees it. The path is recorded as given, with links
    // unresolved.
    const auto prefix = [&](const fs::path& folder, const char* madeBy) {
        fs::create_directories(folder);
        if (makePrefix)
            makePrefix(folder, madeBy);
        else
            writeText(folder / "system.reg", "");
        prefixes.push_back({folder, madeBy});
    };

    prefix(home / ".wine", "wine");

    fs::create_directories(data / "wineprefixes");
    // The target is relative to the link's own folder, so the link leads to itself and following
    // it fails.
    fs::create_symlink("loop", data / "wineprefixes/loop");
    prefix(data / "wineprefixes/tricks", "winetricks");

    const fs::path flatpakBottles = home / ".var/app/com.usebottles.bottles/data/bottles";
    prefix(data / "bottles/bottles/Native", "bottles");
    prefix(flatpakBottles / "bottles/Flatpak", "bottles");
    // The custom folder lies outside both bottles folders, so this setting is what leads to the
    // prefix in it.
    writeText(data / "bottles/data.yml",
              "custom_bottles_path: " + (home / "Custom Bottles").string() + "\nnotifications: true\n");
    writeText(flatpakBottles / "data.yml", "custom_bottles_path: ''\nstartup_view: page_list\n");
    prefix(home / "Custom Bottles/Custom", "bottles");

    const fs::path lutrisGames = config / "lutris/games";
    writeText(lutrisGames / "ordinary-1.yml",
              "game:\n  exe: " + (home / "Games/lutris/drive_c/game.exe").string() +
                  "\n  prefix: " + (home / "Games/lutris").string() +
                  "\nsystem: {}\nwine:\n  version: lutris-GE-Proton8-26-x86_64\n");
    prefix(home / "Games/lutris", "lutris");
    // YAML takes off the quotes but leaves the tilde as it is, so the reader has to expand it to
    // reach the folder made on the next line.
    writeText(data / "lutris/games/quoted-2.yml", "game:\n  prefix: '~/Games/lutris quoted'\n");
    prefix(home / "Games/lutris quoted", "lutris");
    writeText(lutrisGames / "locked-3.yml", "game:\n  exe: /usr/games/locked\n");
    // Comes after the writing, since the mode would keep an ordinary user from opening the file.
    fs::permissions(lutrisGames / "locked-3.yml", fs::perms::none);
    // \q is no escape YAML knows in double quotes, so the file does not parse. The folder it names
    // is not made.
    writeText(lutrisGames / "broken-4.yml",
              "game:\n  prefix: \"" + (home / "Games/never").string() + "\\q\"\n");

    prefix(home / ".PlayOnLinux/wineprefix/Office", "playonlinux");

    // ~/.steam/steam and ~/.steam/root lead to the one real root, whose library list names it too.
    const fs::path steam = data / "Steam";
    // A numbered folder without a pfx inside, so it is not recorded as a prefix.
    fs::create_directories(steam / "steamapps/compatdata/0");
    fs::create_directories(home / ".steam");
    fs::create_directory_symlink(steam, home / ".steam/steam");
    fs::create_directory_symlink(steam, home / ".steam/root");
    // Library 0 is the root itself, 1 holds a prefix made below, and 2 is not created, being one
    // of the brokenPlaces.
    writeText(steam / "steamapps/libraryfolders.vdf",
              "\"libraryfolders\"\n{\n" + steamLibraryBlock(0, steam) +
                  steamLibraryBlock(1, home / "SteamLibrary") +
                  steamLibraryBlock(2, home / "Missing Library") + "}\n");
    // Made through the link, which must exist by now or a real folder would take its place.
    prefix(home / ".steam/steam/steamapps/compatdata/1000/pfx", "steam");
    prefix(home / "SteamLibrary/steamapps/compatdata/2000/pfx", "steam");
    const fs::path flatpakSteam = home / ".var/app/com.valvesoftware.Steam/data/Steam";
    // The older form puts the path straight after the number, among keys that are no numbers. It
    // names SteamLibrary again, yet the prefix there is recorded once.
    writeText(flatpakSteam / "steamapps/libraryfolders.vdf",
              "\"LibraryFolders\"\n{"
              "\n\t\"TimeNextStatsReport\"\t\t\"1700000000\"\n\t\"ContentStatsID\"\t\t\"-4125\"\n"
              "\t\"1\"\t\t" +
                  quotedText(home / "SteamLibrary") + "\n}\n");
    prefix(flatpakSteam / "steamapps/compatdata/3000/pfx", "steam");

    // A folder beside the bottle that is not recorded as a prefix.
    fs::create_directories(home / ".cxoffice/installers");
    prefix(home / ".cxoffice/Office", "crossover");

    const fs::path heroicPrefixes = home / "Games/Heroic/Prefixes";
    fs::create_directories(heroicPrefixes / "default");
    writeText(config / "heroic/config.json",
              "{\n  \"defaultSettings\": {\n    \"winePrefix\": " + quotedText(heroicPrefixes / "default") +
                  ",\n    \"wineVersion\": {\"bin\": \"/usr/bin/wine\", \"name\": \"Wine Default\"}\n  },\n"
                  "  \"version\": \"v0\"\n}\n");
    // JSON reads \/ as a plain slash, so the value is a path under the tilde. The same prefix also
    // lies in the default folder, and is recorded once.
    writeText(config / "heroic/GamesConfig/Configured.json",
              "{\n  \"Configured\": {\n    \"autoInstallDxvk\": true,\n"
              "    \"winePrefix\": \"~\\/Games\\/Heroic\\/Prefixes\\/default\\/Configured\"\n  },\n"
              "  \"version\": \"v0\",\n  \"explicit\": true\n}\n");
    // Opening a FIFO to read waits for a writer, so a reader that does not look at the kind of
    // file first would hang. mkfifo makes no parent folders, so the settings beside it are written
    // first.
    if (::mkfifo((config / "heroic/GamesConfig/Fifo.json").c_str(), 0600) != 0)
        throw std::runtime_error("cannot make a FIFO in " + config.string());
    prefix(heroicPrefixes / "default/Configured", "heroic");
    prefix(heroicPrefixes / "Old", "heroic");
    prefix(heroicPrefixes / "default/Nested", "heroic");
    return prefixes;
}

// Only puts the paths together; nothing on disk is looked at.
std::vector<fs::path> brokenPlaces(const fs::path& home) {
    return {home / ".config/lutris/games/locked-3.yml", home / ".config/lutris/games/broken-4.yml",
            home / ".local/share/wineprefixes/loop", home / "Missing Library",
            home / ".config/heroic/GamesConfig/Fifo.json"};
}

} // namespace standin
