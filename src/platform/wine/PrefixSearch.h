#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The Wine prefixes that Wine itself and its front ends made for this user, read from their settings.
namespace platform::wine {

// The user's folders that Wine front ends keep their prefixes and settings under.
struct SearchRoots {
    std::filesystem::path home;       // $HOME, else the home folder of the user's account entry
    std::filesystem::path dataHome;   // $XDG_DATA_HOME when set and absolute, else home/.local/share
    std::filesystem::path configHome; // $XDG_CONFIG_HOME when set and absolute, else home/.config
    static SearchRoots fromEnvironment();
};

struct FoundPrefix {
    std::filesystem::path path; // absolute, as found (not resolved through links)
    std::string
        madeBy; // "wine", "winetricks", "bottles", "lutris", "playonlinux", "steam", "crossover", "heroic"
};

// Every prefix, in this order: ~/.wine, winetricks, Bottles, Lutris, PlayOnLinux, Steam (Proton), CrossOver,
// Heroic. A folder is a prefix when it holds system.reg or a dosdevices folder; one reached twice (same
// device and inode) is listed where it was first found; folders are taken by name in byte order.
// Reads only the front ends' settings files and lists only their own folders. Whatever cannot be read or
// understood is passed over with one sentence to `skipped`, for the log; it never throws.
std::vector<FoundPrefix> findWinePrefixes(const SearchRoots& roots,
                                          const std::function<void(std::string_view)>& skipped);

} // namespace platform::wine
