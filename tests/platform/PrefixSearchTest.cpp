/*
 * Runs the search for Wine prefixes against home folders built in a scratch folder, and compares
 * both what it finds and what it logs as skipped. A test lays out prefixes, links and the settings
 * of Steam, Lutris, Heroic, Bottles and others, then calls the fixture's find, which returns the
 * prefixes as text and leaves the log lines in m_skipped. Most tables pair a settings file with
 * the prefixes it should yield and the one line it should cost. One broken place must not keep the
 * search from the others, so good prefixes are often laid out beside bad ones.
 */
#include "platform/wine/PrefixSearch.h"

#include "FakeHome.h"
#include "WineTestSupport.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using platform::wine::SearchRoots;

// Gives a path as the log lines show it. Nothing inside is escaped, unlike in escapedQuoted, so
// this suits expected messages and not file contents.
std::string inQuotes(const fs::path& path) {
    return "\"" + path.string() + "\"";
}

// As Valve's KeyValues and JSON both escape a string.
std::string escapedQuoted(const fs::path& path) {
    // For example, the folder name we"ird\library comes out as "we\"ird\\library", with its outer
    // quotes.
    std::string text = "\"";
    for (const char c : path.string())
        text += c == '"' || c == '\\' ? std::string{'\\', c} : std::string{c};
    return text + "\"";
}

// An empty system.reg is enough for the search to take a folder as a prefix, so no real registry
// is needed here.
void makePrefix(const fs::path& folder) {
    fs::create_directories(folder);
    winetest::writeText(folder / "system.reg", "");
}

// The table tests write to one path again and again, and count on the new text taking the place of
// the old.
void writeFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    winetest::writeText(file, text);
}

// Holds the scratch folder and the log lines of the latest search. A test lays out its files
// first, then calls find, and looks at m_skipped after that.
class PrefixSearchTest : public testing::Test {
protected:
    fs::path home() const { return m_scratch.path() / "home"; }
    // These are the places used when no XDG variable moves them, so a test can search a made-up
    // home without touching the environment.
    static SearchRoots rootsOf(const fs::path& home) {
        return {home, home / ".local/share", home / ".config"};
    }

    // "madeBy path" a prefix, which reads well when a test fails.
    std::vector<std::string> find(const SearchRoots& roots) {
        // Lines of an earlier search would otherwise be counted against this one, as the table
        // tests search once per case with the same fixture.
        m_skipped.clear();
        std::vector<std::string> found;
        // The line arrives as a view, so it is copied into a string here and stays readable after
        // the callback returns.
        const auto prefixes = platform::wine::findWinePrefixes(
            roots, [this](std::string_view line) { m_skipped.emplace_back(line); });
        for (const platform::wine::FoundPrefix& prefix : prefixes)
            found.push_back(prefix.madeBy + " " + prefix.path.string());
        return found;
    }
    std::vector<std::string> find() { return find(rootsOf(home())); }

    winetest::ScratchFolder m_scratch;
    std::vector<std::string> m_skipped;
};

// The prefixes are compared in order, because the order in which places are searched is part of
// the result. The log lines are compared without regard to order.
TEST_F(PrefixSearchTest, FindsEveryPlaceOfTheFakeHomeInOrderAndLogsEachBrokenOneOnce) {
    std::vector<std::string> expected;
    for (const standin::FakePrefix& prefix : standin::layOutFakeHome(home()))
        expected.push_back(prefix.madeBy + " " + prefix.path.string());
    EXPECT_EQ(find(), expected);

    const std::vector<fs::path> broken = standin::brokenPlaces(home());
    // The indices follow the order in which brokenPlaces returns its paths: unreadable settings,
    // bad YAML, a link loop, a missing library and settings that are no regular file. A change of
    // order there has to be made here too.
    std::vector<std::string> lines = {
        "Skipped the Lutris game settings " + inQuotes(broken[0]) +
            ": it cannot be read (Permission denied).",
        "Skipped the Lutris game settings " + inQuotes(broken[1]) +
            ": it is not valid YAML (line 2: unknown escape character: q).",
        "Skipped the folder " + inQuotes(broken[2]) + ": it is a link loop.",
        "Skipped the Steam library " + inQuotes(broken[3]) + ": the folder does not exist.",
        "Skipped the Heroic settings " + inQuotes(broken[4]) + ": it is not a regular file.",
    };
    // This drops the line by its position, so it has to happen before the sort.
    if (std::ifstream(broken[0]).good()) // root reads a mode 000 file all the same
        lines.erase(lines.begin());
    // Sorting both sides leaves the order open but still catches a line that is missing or logged
    // twice.
    std::sort(lines.begin(), lines.end());
    std::sort(m_skipped.begin(), m_skipped.end());
    EXPECT_EQ(m_skipped, lines);
}

TEST_F(PrefixSearchTest, RootsComeFromTheEnvironmentWithOnlyAbsoluteXdgFoldersTaken) {
    // With HOME unset, the home folder is expected to come from the account's entry in the user
    // database, so the test reads the same entry.
    const passwd* account = ::getpwuid(::getuid());
    ASSERT_NE(account, nullptr);
    const fs::path accountHome = account->pw_dir;
    struct Case {
        std::optional<std::string> home, data, config;
        SearchRoots expected;
    };
    // A relative or an empty XDG value counts as unset: relative/data gives /h/.local/share, and
    // an empty config folder gives /h/.config. In the last row the data folder is taken as given
    // while the settings folder falls back to one under the account's home.
    const Case cases[] = {
        {"/h", std::nullopt, std::nullopt, {"/h", "/h/.local/share", "/h/.config"}},
        {"/h", "/x/data", "/x/config", {"/h", "/x/data", "/x/config"}},
        {"/h", "relative/data", "", {"/h", "/h/.local/share", "/h/.config"}},
        {std::nullopt, "/x/data", std::nullopt, {accountHome, "/x/data", accountHome / ".config"}},
    };
    for (const Case& c : cases) {
        // The three variables hold for one round of the loop, so the roots have to be read while
        // these objects are alive. An empty optional stands for a variable that is not set.
        winetest::ScopedEnvironment home("HOME", c.home);
        winetest::ScopedEnvironment data("XDG_DATA_HOME", c.data);
        winetest::ScopedEnvironment config("XDG_CONFIG_HOME", c.config);
        const SearchRoots roots = SearchRoots::fromEnvironment();
        EXPECT_EQ(roots.home, c.expected.home) << c.home.value_or("unset");
        EXPECT_EQ(roots.dataHome, c.expected.dataHome) << c.data.value_or("unset");
        EXPECT_EQ(roots.configHome, c.expected.configHome) << c.config.value_or("unset");
    }
}

TEST_F(PrefixSearchTest, DataAndSettingsFoldersElsewhereReplaceTheDefaultOnes) {
    const fs::path data = m_scratch.path() / "data";
    const fs::path config = m_scratch.path() / "config";
    makePrefix(data / "wineprefixes/elsewhere");
    // A decoy: with the data folder moved, this prefix under the default one must not turn up. The
    // unused Lutris prefix below plays the same part for the settings folder.
    makePrefix(home() / ".local/share/wineprefixes/default-place");
    makePrefix(home() / "lutris-prefix");
    makePrefix(home() / "unused-lutris-prefix");
    writeFile(config / "lutris/games/game.yml", "game:\n  prefix: ~/lutris-prefix\n");
    writeFile(home() / ".config/lutris/games/game.yml", "game:\n  prefix: ~/unused-lutris-prefix\n");
    // Steam's own folder under home is one of its roots whatever the data folder is.
    makePrefix(home() / ".local/share/Steam/steamapps/compatdata/10/pfx");

    // The roots are given directly, so this test does not depend on how the environment is read.
    const SearchRoots roots{home(), data, config};
    EXPECT_EQ(find(roots),
              (std::vector<std::string>{
                  "winetricks " + (data / "wineprefixes/elsewhere").string(),
                  "lutris " + (home() / "lutris-prefix").string(),
                  "steam " + (home() / ".local/share/Steam/steamapps/compatdata/10/pfx").string(),
              }));
    EXPECT_EQ(m_skipped, std::vector<std::string>());
}

// One real folder is reachable in four ways: through .wine, through a PlayOnLinux link, from the
// Lutris settings and as itself under wineprefixes. The path expected is the link .wine and not
// its target, so duplicates are recognised by where they lead but reported as first met.
TEST_F(PrefixSearchTest, APrefixReachedTwiceIsListedOnceWhereFirstFound) {
    const fs::path real = home() / ".local/share/wineprefixes/real";
    makePrefix(real);
    fs::create_directory_symlink(real, home() / ".wine");
    fs::create_directories(home() / ".PlayOnLinux/wineprefix");
    // A relative link is resolved from the folder that holds it, so the two steps up from
    // .PlayOnLinux/wineprefix end at home.
    fs::create_directory_symlink("../../.local/share/wineprefixes/real",
                                 home() / ".PlayOnLinux/wineprefix/linked");
    // The slash added at the end spells the same folder differently, which must not make it a
    // second prefix.
    writeFile(home() / ".config/lutris/games/game.yml", "game:\n  prefix: " + real.string() + "/\n");

    EXPECT_EQ(find(), std::vector<std::string>{"wine " + (home() / ".wine").string()});
    EXPECT_EQ(m_skipped, std::vector<std::string>());
}

TEST_F(PrefixSearchTest, SteamLibraryListsOfBothFormsNameTheLibrariesSearched) {
    // One name has a space, the other a quote and a backslash, so the list is read correctly only
    // if its escapes are undone.
    const fs::path a = m_scratch.path() / "Library A";
    const fs::path b = m_scratch.path() / "we\"ird\\library";
    makePrefix(a / "steamapps/compatdata/20/pfx");
    makePrefix(b / "steamapps/compatdata/30/pfx");
    struct Case {
        const char* name;
        std::string vdf;
        std::vector<fs::path> libraries;
        std::string error; // what the log line says is wrong with the list
    };
    const std::vector<Case> cases = {
        {"numbered blocks with a path",
         "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t" + escapedQuoted(a) +
             "\n\t\t\"apps\"\n\t\t{\n\t\t\t\"20\"\t\t\"1\"\n\t\t}\n\t}\n\t\"1\"\n\t{\n\t\t\"path\"\t\t" +
             escapedQuoted(b) + "\n\t}\n}\n",
         {a, b},
         ""},
        {"numbered paths, the older form",
         "\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1700000000\"\n\t\"ContentStatsID\"\t\t\"-"
         "1\"\n"
         "\t\"1\"\t\t" +
             escapedQuoted(b) + "\n\t\"2\"\t\t" + escapedQuoted(a) + "\n}\n",
         {b, a},
         ""},
        {"bare tokens, comments and conditions",
         "// by hand\nlibraryfolders { 1 { path " + escapedQuoted(a) + " [$LINUX] } }",
         {a},
         ""},
        {"paths that are not numbered libraries",
         "\"libraryfolders\" { \"path\" " + escapedQuoted(a) + " \"contentstatsid\" { \"path\" " +
             escapedQuoted(b) + " } }\n\"other\" { \"1\" " + escapedQuoted(a) + " }",
         {},
         ""},
        {"a string never closed",
         "\"libraryfolders\"\n{\n\t\"1\"\t\"" + a.string(),
         {},
         "line 3: a quoted text is never closed"},
        {"a block never closed",
         "\"libraryfolders\"\n{\n\t\"1\"\t" + escapedQuoted(a) + "\n",
         {},
         "line 4: a block is never closed"},
        {"a key without a value", "\"libraryfolders\"\n{\n\t\"1\"\n}\n", {}, "line 4: \"1\" has no value"},
    };
    int index = 0;
    for (const Case& c : cases) {
        // A home of its own for each case keeps the list of one case from adding libraries to the
        // next.
        const fs::path home = m_scratch.path() / ("home" + std::to_string(index++));
        const fs::path root = home / ".local/share/Steam";
        makePrefix(root / "steamapps/compatdata/10/pfx");
        writeFile(root / "steamapps/libraryfolders.vdf", c.vdf);
        // Steam's own folder is searched whether or not its library list can be read, so its
        // prefix is expected first in each case, even the broken ones.
        std::vector<std::string> expected = {"steam " + (root / "steamapps/compatdata/10/pfx").string()};
        // The app number tells the libraries apart: 20 was laid out in a and 30 in b. They are
        // expected in the order in which the list names them.
        for (const fs::path& library : c.libraries)
            expected.push_back(
                "steam " +
                (library / "steamapps/compatdata" / (library == a ? "20" : "30") / "pfx").string());
        EXPECT_EQ(find(rootsOf(home)), expected) << c.name;
        std::vector<std::string> lines;
        if (!c.error.empty())
            lines.push_back("Skipped the Steam library list " +
                            inQuotes(root / "steamapps/libraryfolders.vdf") +
                            ": it is not valid KeyValues text (" + c.error + ").");
        EXPECT_EQ(m_skipped, lines) << c.name;
    }
}

// The prefix has a space in its name, so plain, quoted, escaped and folded spellings can all be
// tried on the same folder.
TEST_F(PrefixSearchTest, LutrisGamesNameTheirPrefixInTheGameMappingOnly) {
    const fs::path prefix = home() / "Games/lutris game";
    makePrefix(prefix);
    const std::string p = prefix.string();
    std::string escaped; // every "/" and " " escaped, as a double-quoted YAML string may have them
    // lutris game becomes lutris\x20game. YAML reads exactly two hex digits after \x, so the g
    // that follows is not taken into the escape.
    for (const char c : p)
        escaped += c == '/' ? "\\/" : c == ' ' ? "\\x20" : std::string{c};
    struct Case {
        const char* name;
        std::string yml;
        bool found;
        std::string error; // what the log line says is wrong with the file
    };
    // A value continued on a deeper line is joined by one space, so Games/lutris and game give
    // Games/lutris game. A lone ~ is null in YAML, while ~/ begins ordinary text that the search
    // expands to the home folder. Text inside a literal block is no key, and a prefix deeper than
    // the game mapping or outside it does not count. Valid YAML without a usable prefix costs no
    // log line; broken YAML costs one and yields nothing, even if the prefix could be made out.
    const std::vector<Case> cases = {
        {"plain", "game:\n  exe: /x.exe\n  prefix: " + p + "\nsystem: {}\n", true, ""},
        {"single quotes and ~/", "game:\n  prefix: '~/Games/lutris game' # set by hand\n", true, ""},
        {"double quotes and escapes", "game:\n  prefix: \"" + escaped + "\"\n", true, ""},
        {"document marker, comments and CRLF",
         "%YAML 1.1\r\n---\r\ngame: # the game\r\n\r\n  prefix: " + p + "  # here\r\n...\r\n", true, ""},
        {"indentless list and a quoted value over two lines before it",
         "game:\n  args:\n  - -windowed\n  - \"quoted: \\\"item\"\n  name: 'a long\n    name'\n  prefix: " +
             p + "\n",
         true, ""},
        {"a long value folded onto a second line",
         "game:\n  prefix: " + (home() / "Games/lutris").string() + "\n    game\n  exe: /x.exe\n", true, ""},
        {"a literal block that looks like keys",
         "game:\n  notes: |\n    prefix: /nowhere\n  prefix: " + p + "\n", true, ""},
        {"prefix keys outside the game mapping",
         "game:\n  exe: /x.exe\n  options:\n    prefix: " + p + "\nsystem:\n  prefix: " + p +
             "\nprefix: " + p + "\n",
         false, ""},
        {"a native game", "game:\n  exe: /usr/games/x\nsystem: {}\n", false, ""},
        {"a null prefix", "game:\n  prefix: ~\n", false, ""},
        {"a list as the game", "game:\n- prefix: " + p + "\n", false, ""},
        {"bad indentation", "game:\n    exe: /x.exe\n  prefix: " + p + "\n", false,
         "line 3: end of map not found"},
        {"tab indentation", "game:\n\tprefix: " + p + "\n", false, "line 2: illegal map value"},
        {"an unknown escape", "game:\n  prefix: \"\\q\"\n", false, "line 2: unknown escape character: q"},
        {"text after a quoted value", "game:\n  prefix: '" + p + "' more\n", false,
         "line 2: end of map not found"},
    };
    const fs::path file = home() / ".config/lutris/games/game.yml";
    for (const Case& c : cases) {
        // The same file is rewritten for each case, so just one settings file exists at a time and
        // the result can come from no other.
        writeFile(file, c.yml);
        EXPECT_EQ(find(), c.found ? std::vector<std::string>{"lutris " + p} : std::vector<std::string>())
            << c.name;
        std::vector<std::string> lines;
        if (!c.error.empty())
            lines.push_back("Skipped the Lutris game settings " + inQuotes(file) +
                            ": it is not valid YAML (" + c.error + ").");
        EXPECT_EQ(m_skipped, lines) << c.name;
    }
}

TEST_F(PrefixSearchTest, HeroicSettingsNameTheirPrefixesAnywhereInTheFile) {
    // The name has an é, spelled as its two UTF-8 bytes, and quotes, so it matches only if the
    // JSON escapes are undone. The space after \xA9 ends that escape in the C++ text.
    const fs::path prefix = home() / "Games/Heroic/caf\xC3\xA9 \"q\"";
    makePrefix(prefix);
    const fs::path file = home() / ".config/heroic/GamesConfig/game.json";
    const std::string subject = "the Heroic settings " + inQuotes(file);
    struct Case {
        const char* name;
        std::string json;
        bool found;
        std::string skipped;
    };
    const std::vector<Case> cases = {
        {"deep, with escapes", R"({"a": {"b": [{"winePrefix" : "~\/Games\/Heroic\/caf\u00e9 \"q\""}]}})",
         true, ""},
        {"as written, from home", "{\"g\": {\"winePrefix\": " + escapedQuoted(prefix) + "}}", true, ""},
        {"the name elsewhere than as a key",
         R"({"note": "\"winePrefix\": \"/x\"", "list": ["winePrefix", ":", "/x"], "winePrefixes": "/x"})",
         false, ""},
        {"values that are no folder", R"({"winePrefix": 5, "wineprefix": "/x", "winePrefix": ""})", false,
         ""},
        {"a relative folder", R"({"winePrefix": "Games/x"})", false,
         "Skipped the Wine prefix \"Games/x\" named in " + subject + ": it is not an absolute path."},
        {"a folder that is gone", "{\"winePrefix\": \"" + (home() / "gone").string() + "\"}", false,
         "Skipped the Wine prefix " + inQuotes(home() / "gone") + " named in " + subject +
             ": the folder does not exist."},
        {"a string never closed", R"({"winePrefix": "/x)", false,
         "Skipped " + subject +
             ": it is not valid JSON (line 1, column 19: syntax error while parsing value - invalid string: "
             "missing closing quote)."},
        {"a bad escape", R"({"winePrefix": "\u00zz"})", false,
         "Skipped " + subject +
             ": it is not valid JSON (line 1, column 21: syntax error while parsing value - invalid string: "
             "'\\u' must be followed by 4 hex digits)."},
    };
    for (const Case& c : cases) {
        writeFile(file, c.json);
        EXPECT_EQ(find(), c.found ? std::vector<std::string>{"heroic " + prefix.string()}
                                  : std::vector<std::string>())
            << c.name;
        // A case expects at most one line, so a fault logged twice fails as well.
        EXPECT_EQ(m_skipped,
                  c.skipped.empty() ? std::vector<std::string>() : std::vector<std::string>{c.skipped})
            << c.name;
    }
}

// Folders directly in Prefixes and directly in Prefixes/default are found. default/deeper/Game
// lies one level too deep, and the hidden folder is left out although it holds a system.reg.
TEST_F(PrefixSearchTest, HeroicDefaultFolderIsLookedIntoOneLevelOnly) {
    const fs::path prefixes = home() / "Games/Heroic/Prefixes";
    makePrefix(prefixes / "default/Game");
    makePrefix(prefixes / "default/deeper/Game");
    makePrefix(prefixes / "Direct");
    makePrefix(prefixes / ".hidden");
    writeFile(prefixes / "notes.txt", "");
    EXPECT_EQ(find(), (std::vector<std::string>{"heroic " + (prefixes / "Direct").string(),
                                                "heroic " + (prefixes / "default/Game").string()}));
}

// Each case adds one unusable place to a home that also has a good .wine. The good prefix must
// still be found, and the bad place must be logged exactly once.
TEST_F(PrefixSearchTest, SettingsAndFoldersThatCannotBeUsedCostOneLineEach) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& home)> layOut;
        std::function<std::string(const fs::path& home)> line;
    };
    const std::vector<Case> cases = {
        {"settings larger than 4 MiB",
         [](const fs::path& home) {
             // The first line adds 6 bytes to the 4 MiB of comment signs, which takes the file 6
             // bytes past the limit.
             writeFile(home / ".config/lutris/games/big.yml", "game:\n" + std::string(4 * 1024 * 1024, '#'));
         },
         [](const fs::path& home) {
             return "Skipped the Lutris game settings " + inQuotes(home / ".config/lutris/games/big.yml") +
                    ": it is larger than 4 MiB.";
         }},
        {"a folder named as settings",
         [](const fs::path& home) { fs::create_directories(home / ".config/lutris/games/folder.yml"); },
         [](const fs::path& home) {
             return "Skipped the Lutris game settings " + inQuotes(home / ".config/lutris/games/folder.yml") +
                    ": it is not a regular file.";
         }},
        {"settings that are a link loop",
         [](const fs::path& home) {
             fs::create_directories(home / ".config/heroic");
             // The target is relative to the link's own folder, so the link points at itself.
             fs::create_symlink("config.json", home / ".config/heroic/config.json");
         },
         [](const fs::path& home) {
             return "Skipped the Heroic settings " + inQuotes(home / ".config/heroic/config.json") +
                    ": it is a link loop.";
         }},
        {"Bottles settings that are not YAML",
         [](const fs::path& home) {
             writeFile(home / ".local/share/bottles/data.yml", "custom_bottles_path: '/x' more\n");
         },
         [](const fs::path& home) {
             return "Skipped the Bottles settings " + inQuotes(home / ".local/share/bottles/data.yml") +
                    ": it is not valid YAML (line 1: end of map not found).";
         }},
        {"a custom bottles folder that is gone",
         [](const fs::path& home) {
             writeFile(home / ".local/share/bottles/data.yml",
                       "custom_bottles_path: " + (home / "gone").string());
         },
         [](const fs::path& home) {
             return "Skipped the Bottles folder " + inQuotes(home / "gone") +
                    " named in the Bottles settings " + inQuotes(home / ".local/share/bottles/data.yml") +
                    ": the folder does not exist.";
         }},
        {"a globbed folder that is a link loop",
         [](const fs::path& home) {
             fs::create_directories(home / ".PlayOnLinux");
             // Again a link to itself, this time as the folder whose entries are to be listed.
             fs::create_symlink("wineprefix", home / ".PlayOnLinux/wineprefix");
         },
         [](const fs::path& home) {
             return "Skipped the folder " + inQuotes(home / ".PlayOnLinux/wineprefix") +
                    ": it is a link loop.";
         }},
    };
    int index = 0;
    for (const Case& c : cases) {
        const fs::path home = m_scratch.path() / ("home" + std::to_string(index++));
        // The home does not exist until this step or makePrefix creates it, so each layout has to
        // make the folders it needs.
        c.layOut(home);
        makePrefix(home / ".wine");
        EXPECT_EQ(find(rootsOf(home)), std::vector<std::string>{"wine " + (home / ".wine").string()})
            << c.name;
        EXPECT_EQ(m_skipped, std::vector<std::string>{c.line(home)}) << c.name;
    }
}

TEST_F(PrefixSearchTest, AFolderThatCannotBeListedIsLogged) {
    makePrefix(home() / ".cxoffice/Office");
    fs::permissions(home() / ".cxoffice", fs::perms::none);
    // The kernel is asked instead of the user id being compared, which covers whatever lets this
    // process read the folder in spite of its mode.
    const bool listable = ::access((home() / ".cxoffice").c_str(), R_OK) == 0;
    const std::vector<std::string> found = find();
    // The rights are given back before the skip and the checks, since the scratch folder could not
    // be emptied if the test left early with them still taken away.
    fs::permissions(home() / ".cxoffice", fs::perms::owner_all);
    if (listable)
        GTEST_SKIP() << "root lists a mode 000 folder all the same";
    EXPECT_EQ(found, std::vector<std::string>());
    EXPECT_EQ(m_skipped, std::vector<std::string>{"Skipped the folder " + inQuotes(home() / ".cxoffice") +
                                                  ": it cannot be listed (Permission denied)."});
}

// A relative home costs one line for all the places below it. The data and settings folders are
// absolute but do not exist, and that is silent: a default place that is missing is no fault.
TEST_F(PrefixSearchTest, RelativeRootsAreNotSearched) {
    EXPECT_EQ(find({"home", "/nowhere/data", "/nowhere/config"}), std::vector<std::string>());
    EXPECT_EQ(m_skipped,
              std::vector<std::string>{
                  "Skipped the folders under the home folder \"home\": it is not an absolute path."});
}

} // namespace
