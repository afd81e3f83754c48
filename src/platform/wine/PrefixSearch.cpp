/*
 * Finds the folders that hold a Wine prefix, from fixed places under the user's folders and from
 * paths named in front ends' settings files. findWinePrefixes makes one Search and runs it once;
 * the methods for the front ends gather candidate folders, and consider decides whether a
 * candidate is a prefix and lists it. Folders are told apart by device and inode in sets that
 * these methods share, so the order of the calls in run settles under which front end a shared
 * prefix appears. What cannot be used is told to the callback, and the search goes on.
 */
#include "platform/wine/PrefixSearch.h"

#include "platform/wine/FrontEndSettings.h"
#include "platform/wine/KeyValues.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <pwd.h>
#include <set>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace platform::wine {
namespace fs = std::filesystem;

// The home folder must be settled first, because both fallbacks below are built on it. If neither
// source names one, it stays empty, the fallbacks come out relative, and Search turns them down.
SearchRoots SearchRoots::fromEnvironment() {
    SearchRoots roots;
    if (const char* home = std::getenv("HOME"); home && *home) {
        roots.home = home;
    } else {
        // Started without a $HOME (from cron, say): the account still names one.
        passwd entry{};
        passwd* found = nullptr;
        char buffer[4096];
        // The call also returns 0 when the user has no entry, with found left null, so both are
        // tested. The strings of entry lie in buffer, and the assignment copies the folder out
        // before buffer goes.
        if (::getpwuid_r(::getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_dir)
            roots.home = found->pw_dir;
    }
    const auto xdg = [&roots](const char* name, const char* fallback) -> fs::path {
        const char* value = std::getenv(name);
        // An unset, empty or relative value gives the fallback: with HOME=/home/u and
        // XDG_DATA_HOME=data the data folder is /home/u/.local/share.
        return value && *value == '/' ? fs::path(value) : roots.home / fallback;
    };
    roots.dataHome = xdg("XDG_DATA_HOME", ".local/share");
    roots.configHome = xdg("XDG_CONFIG_HOME", ".config");
    return roots;
}

namespace {

constexpr std::size_t kMaxSettingsSize = 4 * 1024 * 1024;

std::string inQuotes(const fs::path& path) {
    return "\"" + path.string() + "\"";
}

// Why a file or folder could not be used, from the errno of the attempt.
std::string cannot(int error, std::string_view verb) {
    if (error == ELOOP)
        return "it is a link loop";
    return "it cannot be " + std::string(verb) + " (" + std::generic_category().message(error) + ")";
}

// Identifies a folder whatever path led to it, so that a link and its target count as one. The
// ordering is there for std::set.
struct FolderKey {
    dev_t device = 0;
    ino_t inode = 0;
    auto operator<=>(const FolderKey&) const = default;
};

class Search {
public:
    // A root that is turned down is reported once here and kept as an empty path. Whatever is
    // joined to it is then relative, such as ".wine" for the home folder, and folderKind, children
    // and settings pass over relative paths without a word.
    Search(const SearchRoots& roots, const std::function<void(std::string_view)>& skipped)
        : m_skipped(skipped) {
        // A relative root would make relative prefixes of whatever the working folder holds.
        const auto usable = [this](const fs::path& root, std::string_view noun) {
            if (root.is_absolute())
                return root;
            skip(std::string(noun) + " " + inQuotes(root), "it is not an absolute path");
            return fs::path();
        };
        m_home = usable(roots.home, "the folders under the home folder");
        m_data = usable(roots.dataHome, "the folders under the data folder");
        m_config = usable(roots.configHome, "the folders under the settings folder");
    }

    // The first call to reach a folder gives it its madeBy, so changing this order changes the
    // result. The list is moved out at the end, which makes a Search good for one run.
    std::vector<FoundPrefix> run() {
        consider(m_home / ".wine", "wine");
        considerChildren(m_data / "wineprefixes", "winetricks");
        bottles();
        lutris();
        considerChildren(m_home / ".PlayOnLinux" / "wineprefix", "playonlinux");
        steam();
        considerChildren(m_home / ".cxoffice", "crossover");
        heroic();
        return std::move(m_found);
    }

private:
    // folderKind does not give Prefix; consider does, after looking inside the folder. Failed
    // means the reason has already been reported, so callers stay silent on it.
    enum class Kind { Missing, NotAFolder, Folder, Prefix, Failed };

    void skip(const std::string& subject, std::string_view why) const {
        if (m_skipped)
            m_skipped("Skipped " + subject + ": " + std::string(why) + ".");
    }

    // Missing, a folder, or something else; what cannot be looked at is logged as `subject`.
    Kind folderKind(const fs::path& path, const std::string& subject, FolderKey* key = nullptr) const {
        struct stat info {};
        if (!path.is_absolute())
            return Kind::Missing;
        if (::stat(path.c_str(), &info) != 0) {
            // Kept at once, since building the message may change errno. ENOTDIR means that a part
            // of the path above the folder is a file, so the folder is as absent as with ENOENT.
            const int error = errno;
            if (error == ENOENT || error == ENOTDIR)
                return Kind::Missing;
            skip(subject, cannot(error, "read"));
            return Kind::Failed;
        }
        if (!S_ISDIR(info.st_mode))
            return Kind::NotAFolder;
        if (key)
            *key = {info.st_dev, info.st_ino};
        return Kind::Folder;
    }

    // Lists the folder as a prefix when it is one not listed before.
    Kind consider(const fs::path& folder, std::string_view madeBy, const std::string& subject = {}) {
        FolderKey key;
        const Kind kind =
            folderKind(folder, subject.empty() ? "the folder " + inQuotes(folder) : subject, &key);
        if (kind != Kind::Folder)
            return kind;
        struct stat info {};
        // Anything named system.reg is enough, whatever its type. Only a refusal of access ends
        // the look here: after other errors a dosdevices folder, or a link to one, can still make
        // this a prefix.
        if (::stat((folder / "system.reg").c_str(), &info) != 0) {
            if (const int error = errno; error == EACCES) {
                skip(subject.empty() ? "the folder " + inQuotes(folder) : subject, cannot(error, "read"));
                return Kind::Failed;
            }
            if (::stat((folder / "dosdevices").c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
                return Kind::Folder;
        }
        // A folder seen before is not listed again but still counts as Prefix, so heroic does not
        // go down into it.
        if (m_seen.insert(key).second)
            m_found.push_back({folder, std::string(madeBy)});
        return Kind::Prefix;
    }

    // The folder's entries, as a shell's * gives them: without dot names, sorted.
    std::vector<fs::path> children(const fs::path& folder) const {
        std::vector<fs::path> entries;
        if (!folder.is_absolute())
            return entries;
        std::error_code error;
        fs::directory_iterator it(folder, error);
        // An error ends the loop but keeps the entries read so far, which are still sorted and
        // returned. A missing folder goes unreported, as a front end need not be installed.
        for (; !error && it != fs::directory_iterator(); it.increment(error)) {
            const fs::path& path = it->path();
            if (path.filename().native().front() != '.')
                entries.push_back(path);
        }
        if (error && error != std::errc::no_such_file_or_directory)
            skip("the folder " + inQuotes(folder), error == std::errc::not_a_directory
                                                       ? "it is not a folder"
                                                       : cannot(error.value(), "listed"));
        // A directory gives its entries in no set order; sorting makes the result the same from
        // run to run, including which of two links to one prefix is listed.
        std::sort(entries.begin(), entries.end(),
                  [](const fs::path& a, const fs::path& b) { return a.native() < b.native(); });
        return entries;
    }

    void considerChildren(const fs::path& folder, std::string_view madeBy) {
        for (const fs::path& child : children(folder))
            consider(child, madeBy);
    }

    // A front end's settings file; a missing one is nothing to report. Opened without blocking and
    // read only when it is a regular file, so a FIFO or a device in its place cannot stall the search.
    std::optional<std::string> settings(const fs::path& file, const std::string& subject) const {
        if (!file.is_absolute())
            return std::nullopt;
        // The type and size are then checked on the open descriptor, so they belong to the very
        // file that is read, even if the name is given to another file meanwhile.
        const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0) {
            if (const int error = errno; error != ENOENT && error != ENOTDIR)
                skip(subject, cannot(error, "read"));
            return std::nullopt;
        }
        std::optional<std::string> text;
        struct stat info {};
        if (::fstat(fd, &info) != 0) {
            skip(subject, cannot(errno, "read"));
        } else if (!S_ISREG(info.st_mode)) {
            skip(subject, "it is not a regular file");
        } else if (std::size_t(info.st_size) > kMaxSettingsSize) {
            skip(subject, "it is larger than 4 MiB");
        } else {
            // From here an empty file gives an empty string, which callers can tell from nothing,
            // the answer for a file that was not read.
            text.emplace();
            char block[16384];
            for (;;) {
                const ssize_t got = ::read(fd, block, sizeof block);
                if (got > 0) {
                    // The text can pass the limit by at most one block before it is dropped, so a
                    // file that keeps growing cannot use up memory.
                    text->append(block, std::size_t(got));
                    if (text->size() > kMaxSettingsSize) { // grew while being read
                        skip(subject, "it is larger than 4 MiB");
                        text.reset();
                        break;
                    }
                } else if (got == 0) {
                    break;
                } else if (errno != EINTR) {
                    skip(subject, cannot(errno, "read"));
                    // A partly read file is dropped, since the parsers would take it for the
                    // whole.
                    text.reset();
                    break;
                }
            }
        }
        ::close(fd);
        return text;
    }

    // A folder as a settings file names it: "~" stands for the home folder; nothing when relative.
    std::optional<fs::path> configuredPath(std::string_view value) const {
        fs::path path;
        // With the home folder /home/u, "~/Games" gives /home/u/Games. For a bare "~" the min
        // keeps substr within the one character, leaving an empty name. A form such as "~other" is
        // not expanded and ends as relative, so nothing is returned.
        if (value == "~" || value.substr(0, 2) == "~/")
            path = m_home / std::string(value.substr(std::min<std::size_t>(2, value.size())));
        else
            path = std::string(value);
        if (!path.is_absolute())
            return std::nullopt;
        // Joining an empty name leaves a slash at the end, and settings may hold one too:
        // "/srv/wine/" becomes "/srv/wine". A lone "/" is kept.
        while (path.native().size() > 1 && path.native().back() == '/')
            path = path.native().substr(0, path.native().size() - 1);
        return path;
    }

    // Unlike the fixed places, a folder that a settings file names is expected to be there, so a
    // missing one is reported along with the file that names it. An empty value counts as no
    // setting, and something that exists without being a prefix passes silently.
    void considerConfigured(std::string_view value, const std::string& settingsSubject,
                            std::string_view madeBy) {
        if (value.empty())
            return;
        const std::optional<fs::path> folder = configuredPath(value);
        if (!folder) {
            skip("the Wine prefix " + inQuotes(std::string(value)) + " named in " + settingsSubject,
                 "it is not an absolute path");
            return;
        }
        const std::string subject = "the Wine prefix " + inQuotes(*folder) + " named in " + settingsSubject;
        if (consider(*folder, madeBy, subject) == Kind::Missing)
            skip(subject, "the folder does not exist");
    }

    void bottles() {
        const fs::path flatpak = m_home / ".var/app/com.usebottles.bottles/data/bottles";
        considerChildren(m_data / "bottles" / "bottles", "bottles");
        considerChildren(flatpak / "bottles", "bottles");
        for (const fs::path& file : {m_data / "bottles" / "data.yml", flatpak / "data.yml"}) {
            const std::string subject = "the Bottles settings " + inQuotes(file);
            const std::optional<std::string> text = settings(file, subject);
            std::optional<std::string> value;
            std::string error;
            if (!text)
                continue;
            if (!topLevelScalar(*text, "custom_bottles_path", value, error)) {
                skip(subject, "it is not valid YAML (" + error + ")");
                continue;
            }
            if (!value || value->empty())
                continue;
            const std::optional<fs::path> folder = configuredPath(*value);
            const std::string folderSubject =
                "the Bottles folder " + inQuotes(folder.value_or(*value)) + " named in " + subject;
            if (!folder) {
                skip(folderSubject, "it is not an absolute path");
                continue;
            }
            // The custom folder holds bottles and is not taken for one itself, so its type is
            // checked here and its children are considered. The default case is Failed, which
            // folderKind has reported.
            switch (folderKind(*folder, folderSubject)) {
            case Kind::Missing:
                skip(folderSubject, "the folder does not exist");
                break;
            case Kind::NotAFolder:
                skip(folderSubject, "it is not a folder");
                break;
            case Kind::Folder:
                considerChildren(*folder, "bottles");
                break;
            default:
                break;
            }
        }
    }

    // Each .yml file is read as one game's settings; several games may name the same prefix, which
    // is listed once, through m_seen. A file that parses but names no prefix is passed over
    // silently.
    void lutris() {
        const fs::path flatpak = m_home / ".var/app/net.lutris.Lutris";
        for (const fs::path& games : {m_config / "lutris/games", m_data / "lutris/games",
                                      flatpak / "config/lutris/games", flatpak / "data/lutris/games"}) {
            for (const fs::path& file : children(games)) {
                if (file.extension() != ".yml")
                    continue;
                const std::string subject = "the Lutris game settings " + inQuotes(file);
                const std::optional<std::string> text = settings(file, subject);
                std::optional<std::string> prefix;
                std::string error;
                if (!text)
                    continue;
                if (!lutrisPrefix(*text, prefix, error))
                    skip(subject, "it is not valid YAML (" + error + ")");
                else if (prefix)
                    considerConfigured(*prefix, subject, "lutris");
            }
        }
    }

    // Several of these roots can lead to one folder, so each real folder is handled once: with
    // ~/.steam/steam linking to ~/.local/share/Steam, only the first is read.
    void steam() {
        const fs::path flatpak = m_home / ".var/app/com.valvesoftware.Steam";
        for (const fs::path& root :
             {m_home / ".steam/steam", m_home / ".steam/root", m_data / "Steam",
              m_home / ".local/share/Steam", flatpak / ".local/share/Steam", flatpak / "data/Steam"}) {
            FolderKey key;
            if (folderKind(root, "the Steam folder " + inQuotes(root), &key) != Kind::Folder ||
                !m_steamRoots.insert(key).second)
                continue;
            // The libraries have a set of their own: a root already searched as another's library
            // still needs its own list read, while a root that its list names again is not
            // searched twice.
            if (m_steamLibraries.insert(key).second)
                searchSteamLibrary(root);
            const fs::path list = root / "steamapps/libraryfolders.vdf";
            const std::string subject = "the Steam library list " + inQuotes(list);
            const std::optional<std::string> text = settings(list, subject);
            if (!text)
                continue;
            // The reader keeps a view of the text, so text has to stay alive until read is done;
            // the nodes own their strings.
            KeyValues reader(*text);
            std::vector<KeyValues::Node> top;
            if (!reader.read(top)) {
                skip(subject, "it is not valid KeyValues text (" + reader.error() + ")");
                continue;
            }
            for (const std::string& library : steamLibraries(top)) {
                fs::path folder = library;
                // Unlike configuredPath this leaves "~" alone, so a path starting with it is
                // reported as not absolute.
                while (folder.native().size() > 1 && folder.native().back() == '/')
                    folder = folder.native().substr(0, folder.native().size() - 1);
                const std::string librarySubject = "the Steam library " + inQuotes(folder);
                if (!folder.is_absolute()) {
                    skip(librarySubject + " named in " + subject, "it is not an absolute path");
                    continue;
                }
                switch (folderKind(folder, librarySubject, &key)) {
                case Kind::Missing:
                    skip(librarySubject, "the folder does not exist");
                    break;
                case Kind::NotAFolder:
                    skip(librarySubject, "it is not a folder");
                    break;
                case Kind::Folder:
                    if (m_steamLibraries.insert(key).second)
                        searchSteamLibrary(folder);
                    break;
                default:
                    break;
                }
            }
        }
    }

    // Proton keeps a game's prefix in compatdata/<app id>/pfx.
    void searchSteamLibrary(const fs::path& library) {
        for (const fs::path& game : children(library / "steamapps/compatdata"))
            consider(game / "pfx", "steam");
    }

    void heroic() {
        for (const fs::path& heroic :
             {m_config / "heroic", m_home / ".var/app/com.heroicgameslauncher.hgl/config/heroic"}) {
            heroicSettings(heroic / "config.json");
            for (const fs::path& file : children(heroic / "GamesConfig"))
                if (file.extension() == ".json")
                    heroicSettings(file);
        }
        // Newer releases put each game's prefix one level further down, in Prefixes/default/<game>.
        for (const fs::path& child : children(m_home / "Games/Heroic/Prefixes"))
            if (consider(child, "heroic") == Kind::Folder)
                considerChildren(child, "heroic");
    }

    // The values are used only after the whole text has parsed, so a file broken halfway adds no
    // prefix at all.
    void heroicSettings(const fs::path& file) {
        const std::string subject = "the Heroic settings " + inQuotes(file);
        const std::optional<std::string> text = settings(file, subject);
        if (!text)
            return;
        std::vector<std::string> prefixes;
        std::string error;
        if (!jsonStringValues(*text, "winePrefix", prefixes, error)) {
            skip(subject, "it is not valid JSON (" + error + ")");
            return;
        }
        for (const std::string& prefix : prefixes)
            considerConfigured(prefix, subject, "heroic");
    }

    // A reference: the caller's function must outlive the Search, which holds because
    // findWinePrefixes finishes with the Search before returning.
    const std::function<void(std::string_view)>& m_skipped;
    fs::path m_home;
    fs::path m_data;
    fs::path m_config;
    std::set<FolderKey> m_seen;
    std::set<FolderKey> m_steamRoots;
    std::set<FolderKey> m_steamLibraries;
    std::vector<FoundPrefix> m_found;
};

} // namespace

std::vector<FoundPrefix> findWinePrefixes(const SearchRoots& roots,
                                          const std::function<void(std::string_view)>& skipped) {
    return Search(roots, skipped).run();
}

} // namespace platform::wine
