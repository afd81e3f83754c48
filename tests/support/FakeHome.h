#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A home folder where every Wine front end has left its settings and a prefix.
namespace standin {

struct FakePrefix {
    std::filesystem::path path;
    std::string madeBy;
};

using MakePrefix = std::function<void(const std::filesystem::path& folder, std::string_view madeBy)>;

// Lays out under `home` (data in home/.local/share, settings in home/.config) one prefix for each place
// one can be recorded: ~/.wine, winetricks, Bottles (native, Flatpak, custom folder), Lutris (settings
// in both folders), PlayOnLinux, Steam (native with a second library, Flatpak with the older library
// list), CrossOver, Heroic (a game's settings, the default folder and its newer default/<game> form).
// `makePrefix` fills each prefix folder once made; by default with an empty system.reg.
// Returns the prefixes in the order the search lists them. Also lays out what must cost only a log
// line each: brokenPlaces(home).
std::vector<FakePrefix> layOutFakeHome(const std::filesystem::path& home, const MakePrefix& makePrefix = {});

// The files and folders of the fake home that cannot be used: a mode 000 Lutris game (readable all
// the same by root), a Lutris game that is not YAML, a link loop among the winetricks prefixes, a
// Steam library that does not exist, a FIFO as a Heroic game's settings.
std::vector<std::filesystem::path> brokenPlaces(const std::filesystem::path& home);

} // namespace standin
