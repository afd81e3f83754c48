/*
 * Runs the program's verbs without the window: runCommandLine() answers help and version itself
 * and hands other argument lists to a Runner. The Runner finds the installation, parses the
 * arguments and carries out one verb. The changing verbs, apply and clean, share one path: they
 * work on the staged platform of a ChangeRun, and finish() then commits it or, with --dry-run,
 * prints the plan. Refusals have to come before finish(), since that is where the staged work is
 * committed. Errors travel as UsageError or Refusal and become a message and an exit code in
 * run().
 */
#include "cli/CommandLine.h"
#include "settings/BuildSettings.h"

#include "engine/MessengerLocator.h"
#include "engine/MessengerSettings.h"
#include "engine/OptionRules.h"
#include "skins/StoredFiles.h"
#include "update/UpdateQuery.h"
#include "workflows/ActivityLog.h"
#include "workflows/AdvertApply.h"
#include "workflows/ChangeRun.h"
#include "workflows/Clean.h"
#include "workflows/InstallationStatus.h"
#include "workflows/Installations.h"
#include "workflows/ProblemReport.h"
#include "workflows/RunPlan.h"
#include "workflows/StatusReport.h"
#include "workflows/UiApply.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <span>
#include <stdexcept>
#include <system_error>

using namespace engine;
using namespace skins;
using namespace update;
using namespace workflows;

namespace cli {
namespace {

// A command line that does not say what to do: its message and where help is, exit 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A run refused or failed: its message, exit 1.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The position carries the meaning: items() turns a name into its index, and apply() ticks that
// index as an AdvertOption, so the order here must match that enumeration. "webcam", the fourth
// name, becomes 3.
constexpr std::string_view kAdvertKeys[] = {"main",   "change-room", "chat-room",
                                            "webcam", "video-call",  "im-statusbar"};

// The verbs that read the messenger's installation, and so need the system it lives in.
constexpr std::string_view kMessengerVerbs[] = {"status", "apply", "clean"};
// The verbs that work on an installation, found as the window finds it when not named.
constexpr std::string_view kInstallationVerbs[] = {"status", "apply", "clean", "list"};

bool oneOf(std::string_view verb, std::span<const std::string_view> verbs) {
    return std::find(verbs.begin(), verbs.end(), verb) != verbs.end();
}

// A status line with one of these says its step failed: the run still says the rest, then ends Failed.
constexpr std::string_view kFailureMarks[] = {": Unable to ", ": Cannot "};

// The marks are English, so this works on the English text of a sentence. The colon is part of the
// mark: "Auto Start: Cannot switch" matches, while a line that merely begins with "Cannot " does
// not.
bool failureLine(std::string_view text) {
    return std::any_of(std::begin(kFailureMarks), std::end(kFailureMarks),
                       [text](std::string_view mark) { return text.find(mark) != std::string_view::npos; });
}

// The clean options in list order (the order the run reports them), with what a run says for one that
// has nothing left to undo.
struct CleanItem {
    const char* flag;
    int item;
    // The text before the colon is also the feature name by which cleanItemOf() matches a status
    // line to its option, so it must be the same as in the run's own lines.
    std::string_view nothingLine;
};
// clean() needs the item numbers to rise along this list: sayIdleBefore() walks the idle items in
// this order and stops at the first that is not below the current one.
constexpr CleanItem kCleanItems[] = {
    {"--restore-backup", CleanOption::MessengerBackup, "Yahoo Messenger Backup: Nothing to Restore"},
    {"--remove-html", CleanOption::HtmlReplacementFile, "HTML Replacement File: Nothing to Remove"},
    {"--restore-ui", CleanOption::UiChanges, "Yahoo UI Options: Nothing to Restore"},
};

// What parse() makes of the arguments. Names keep their dashes and lose the "=", so "--ui=all" is
// stored as "all" under "--ui".
struct Parsed {
    std::string verb;
    std::map<std::string, std::string> values; // options with a value
    std::vector<std::string> flags;            // options without one
    bool has(std::string_view flag) const {
        return std::find(flags.begin(), flags.end(), flag) != flags.end();
    }
    // An option not given yields nullopt, while "--ui=" yields an empty string, so a caller can
    // tell the two apart.
    std::optional<std::string> value(const std::string& name) const {
        const auto found = values.find(name);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    }
};

// The options each verb takes: those ending in "=" take a value.
const std::map<std::string, std::vector<std::string>, std::less<>> kVerbs = {
    {"status", {"--prefix=", "--folder=", "--json", "--report="}},
    {"apply",
     {"--prefix=", "--folder=", "--adverts=", "--color=", "--multiple-instances=", "--auto-start=",
      "--smiley-search=", "--ui=", "--dry-run", "--json"}},
    {"clean",
     {"--prefix=", "--folder=", "--restore-backup", "--remove-html", "--restore-ui", "--dry-run", "--json"}},
    {"list", {"--prefix=", "--json"}},
    {"update", {"--check"}},
};

// The --prefix an argument list names, before it is parsed: the prefix decides where the log of the
// parse itself may go. Its errors are the parse's.
std::optional<std::string> prefixNamed(const std::vector<std::string>& arguments) {
    // Starts at 1 because the verb stands at 0. The first --prefix counts here; a second one is
    // left for parse() to refuse.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (arguments[i].starts_with("--prefix="))
            return arguments[i].substr(9);
        // As in parse(), a following word with two dashes is not taken as the value, so "--prefix
        // --json" names no prefix.
        if (arguments[i] == "--prefix" && i + 1 < arguments.size() && !arguments[i + 1].starts_with("--"))
            return arguments[i + 1];
    }
    return std::nullopt;
}

// Needs at least the verb in `arguments`. Each option is checked against the verb's entry in
// kVerbs, then the rules between options are checked, and the first thing wrong throws UsageError.
Parsed parse(const std::vector<std::string>& arguments) {
    Parsed parsed;
    parsed.verb = arguments.front();
    const auto verb = kVerbs.find(parsed.verb);
    if (verb == kVerbs.end())
        throw UsageError("Unknown command \"" + parsed.verb + "\".");
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::optional<std::string> value;
        // Cuts at the first "=" only, so a value may hold more of them: "--report=a=b" becomes
        // "--report" and "a=b". Words without two leading dashes are left whole and fail the
        // lookups below.
        if (const auto equals = name.find('='); equals != std::string::npos && name.starts_with("--")) {
            value = name.substr(equals + 1);
            name.resize(equals);
        }
        const auto& known = verb->second;
        // The table marks an option with a value by its ending, so "--folder" is looked up as
        // "--folder=".
        if (std::find(known.begin(), known.end(), name + "=") != known.end()) {
            if (!value) {
                // "--folder --json" forgot the folder; "--folder=--json" means it.
                if (i + 1 == arguments.size() || arguments[i + 1].starts_with("--"))
                    throw UsageError("The option " + name + " needs a value.");
                // Steps past the value as well, or the next turn of the loop would read it as an
                // option.
                value = arguments[++i];
            }
            if (parsed.values.count(name))
                throw UsageError("The option " + name + " is given twice.");
            parsed.values[name] = *value;
        } else if (std::find(known.begin(), known.end(), name) != known.end() && !value) {
            if (parsed.has(name))
                throw UsageError("The option " + name + " is given twice.");
            parsed.flags.push_back(name);
        } else {
            // A flag that was given a value ends here too: "--json=1" is refused, and the message
            // shows it as it was typed.
            throw UsageError("Unknown option \"" + arguments[i] + "\" for \"" + parsed.verb + "\".");
        }
    }
    if (parsed.verb == "update" && !parsed.has("--check"))
        throw UsageError("\"update\" needs --check.");
    // Only a dry run of these two verbs has a plan to print as JSON; a real run prints status
    // lines. "list" and "status" take --json by itself.
    if ((parsed.verb == "apply" || parsed.verb == "clean") && parsed.has("--json") &&
        !parsed.has("--dry-run"))
        throw UsageError("The option --json goes with --dry-run.");
    return parsed;
}

// Items by name, in list order; "all" for every one.
std::vector<int> items(const std::string& option, const std::string& list,
                       std::span<const std::string_view> names) {
    const std::size_t N = names.size();
    std::vector<bool> chosen(N);
    std::size_t start = 0;
    // The "<=" lets the end of the list yield an item as well. In "main," the first turn reads
    // "main" and sets `start` to 5, the list's size; the second reads an empty name, which is
    // refused. An empty list is refused in the same way.
    while (start <= list.size()) {
        // After the last comma find() gives npos, which the minimum brings down to the end of the
        // list.
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string name = list.substr(start, comma - start);
        start = comma + 1;
        if (name == "all") {
            std::fill(chosen.begin(), chosen.end(), true);
            // Goes on rather than stopping, so the names after "all" are still checked:
            // "all,nonsense" is refused.
            continue;
        }
        if (name.empty())
            throw UsageError("The option " + option + " has an empty item.");
        const auto found = std::find(names.begin(), names.end(), name);
        if (found == names.end())
            throw UsageError("Unknown item \"" + name + "\" for " + option + ".");
        chosen[std::size_t(found - names.begin())] = true;
    }
    // Read off the marks and not the list, so neither order nor repeats matter:
    // "webcam,main,webcam" gives 0 and 3.
    std::vector<int> indexes;
    for (std::size_t i = 0; i < N; ++i)
        if (chosen[i])
            indexes.push_back(int(i));
    return indexes;
}

// `onAllowed` is false for a setting that may only be switched off here; "on" is then refused like
// any unknown word. The words must be in small letters.
bool onOff(const std::string& option, const std::string& value, bool onAllowed = true) {
    if (value == "off")
        return false;
    if (value == "on" && onAllowed)
        return true;
    throw UsageError("The option " + option + " takes " + (onAllowed ? "on or off" : "only off") + ".");
}

ColorRef color(const std::string& text) {
    // Length and digits are checked before the conversion, so stoul() gets exactly six hexadecimal
    // digits and can neither fail nor overflow.
    const bool hex = text.size() == 7 && text[0] == '#' &&
                     std::all_of(text.begin() + 1, text.end(),
                                 [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    if (!hex)
        throw UsageError("The colour \"" + text + "\" is not #RRGGBB.");
    const unsigned long rgb = std::stoul(text.substr(1), nullptr, 16);
    // A ColorRef has red in its lowest byte and blue in its third, the reverse of #RRGGBB, so the
    // outer bytes change places and green stays: #FF8000 becomes 0x0080FF.
    return ColorRef(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
}

// A folder named from its drive's root: any other would depend on where the command runs, and under Wine
// lies outside every drive of the prefix.
void requireFullPath(const std::string& folder) {
    // Setting the bit 0x20 makes a capital letter small, so 'C' (0x43) becomes 'c' (0x63). An
    // empty folder gives 0, which lies outside 'a' to 'z'.
    const char drive = static_cast<char>(folder.empty() ? 0 : folder[0] | 0x20);
    // The size is tested first, so that the second and third characters exist. "C:\" passes; "C:"
    // and "C:Games" do not, since without the separator they mean the drive's current folder.
    if (folder.size() >= 3 && drive >= 'a' && drive <= 'z' && folder[1] == ':' &&
        (folder[2] == '\\' || folder[2] == '/'))
        return;
    throw UsageError("The folder \"" + folder +
                     "\" must be a full Windows path with a drive letter, such as \"" +
                     std::string(kDefaultMessengerFolder) + "\".");
}

// The reason of a failed file operation as a sentence.
std::string sentence(std::string reason) {
    // Trailing white space, such as a line end after a system message, would otherwise stand
    // between the text and its full stop. A reason of nothing but white space becomes empty and
    // gets the general one.
    while (!reason.empty() && std::isspace(static_cast<unsigned char>(reason.back())))
        reason.pop_back();
    if (reason.empty())
        reason = "The file could not be written";
    return reason.back() == '.' ? reason : reason + ".";
}

// Writes `name` (UTF-8) whole through a temporary file beside it: a failure leaves what was there.
void replaceFile(const std::string& name, const std::string& text) {
    namespace fs = std::filesystem;
    // Through a u8string the path takes the bytes as UTF-8 on every platform; from a plain string,
    // Windows would read them in its own code page.
    const fs::path target(std::u8string(name.begin(), name.end()));
    fs::path temporary = target;
    temporary += ".quellix-tmp";
    // Builds the refusal and leaves the throw to the caller. `created` says whether there is a
    // temporary file to remove. An error of that removal is ignored, so that the message keeps the
    // reason of the first failure.
    const auto failure = [&](std::string reason, bool created) {
        std::error_code ignored;
        if (created)
            fs::remove(temporary, ignored);
        // The whole path: "report.txt" does not say where.
        return Refusal("Cannot write file \"" + fs::absolute(target, ignored).make_preferred().string() +
                       "\". " + sentence(std::move(reason)));
    };
    const auto lastError = [] { return errno ? std::generic_category().message(errno) : std::string(); };
    // Cleared so that a value left by an earlier call is not taken for this failure's reason. If
    // it stays 0, lastError() gives an empty text and sentence() puts in the general reason.
    errno = 0;
    // Binary mode writes the line ends as the text has them, on Windows too.
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    if (!file)
        throw failure(lastError(), false);
    file << text;
    // Closing writes out what is still buffered, so a full disk may show only now. That is why the
    // stream is tested after this and not straight after the write.
    file.close();
    if (!file)
        throw failure(lastError(), true);
    std::error_code error;
    // Both names are in the same folder, so this is a plain rename and no copy between disks. It
    // replaces a target that already exists.
    fs::rename(temporary, target, error);
    if (error)
        throw failure(error.message(), true);
}

// The refusal when no ticked clean option has anything to undo.
std::string nothingToUndo(const std::vector<const CleanItem*>& idle) {
    std::string flags;
    // The last flag gets " and " before it and those between get a comma: two read "a and b",
    // three read "a, b and c".
    for (std::size_t i = 0; i < idle.size(); ++i)
        flags += (i == 0 ? "" : i + 1 == idle.size() ? " and " : ", ") + std::string(idle[i]->flag);
    return (idle.size() == 1 ? "The option " + flags + " has" : "The options " + flags + " have") +
           " nothing to undo in this installation. Nothing was changed.";
}

// The clean option a status line is about, by its feature name; -1 for none.
int cleanItemOf(std::string_view text) {
    // Without a colon find() gives npos and substr() takes the whole text, which then matches only
    // if it is exactly a feature name.
    const std::string_view feature = text.substr(0, text.find(':'));
    for (const CleanItem& option : kCleanItems)
        if (option.nothingLine.substr(0, option.nothingLine.find(':')) == feature)
            return option.item;
    return -1;
}

// Carries one command from the search to its exit code. It holds references to the system, the
// settings and the streams, so these must outlive it. Its members gather the state of a single
// run, such as m_failedLine, which nothing resets, so each command needs a Runner of its own.
class Runner {
public:
    Runner(platform::Platform& system, const Settings& settings, std::ostream& out, std::ostream& err)
        : m_system(system), m_settings(settings), m_out(out), m_err(err), m_log(system) {}

    // Expects a non-empty list, which runCommandLine() has made sure of. The search stands first
    // because it may switch m_system to another Wine prefix, and the test for a missing system
    // must look at the prefix finally chosen.
    int run(const std::vector<std::string>& arguments) {
        if (oneOf(arguments.front(), kInstallationVerbs))
            findInstallation(arguments);
        // Without the system the messenger lives in, nothing is read, and nothing is written where it
        // would be, not even the log: that would make folders of a Wine prefix that is not there.
        std::string missing = m_system.missingSystemRefusal();
        // Only the reason changes here: if the system is missing and the folder given with
        // --prefix does not exist, that folder is named in place of the general reason.
        if (const auto named = prefixNamed(arguments);
            named && !missing.empty() && !std::filesystem::exists(std::filesystem::path(*named)))
            missing = "The folder " + *named + " that --prefix names does not exist.";
        // Must be set before the first call of log(), which writes nothing while this is false.
        m_logging = missing.empty();
        // "list" and "update" go on without the system: list() has a refusal of its own, and
        // update() reads no installation.
        if (!missing.empty() && std::find(std::begin(kMessengerVerbs), std::end(kMessengerVerbs),
                                          arguments.front()) != std::end(kMessengerVerbs)) {
            m_err << missing << "\n";
            // A script asking for JSON gets JSON, with the reason.
            if (arguments.front() == "status" &&
                std::find(arguments.begin(), arguments.end(), "--json") != arguments.end())
                m_out << "{\"program\":" << jsonString(programVersion())
                      << ",\"error\":" << jsonString(missing) << "}\n";
            return Failed;
        }
        std::string invocation = "command line:";
        for (const std::string& argument : arguments)
            invocation += " " + argument;
        log(invocation);
        for (const std::string& skipped : m_skipped)
            log("  skipped: " + skipped);
        try {
            const Parsed parsed = parse(arguments);
            if (!m_system.winePrefixes() && parsed.value("--prefix"))
                throw UsageError("The option --prefix names a Wine prefix, which only Linux has.");
            // Returns before the folder checks, since the search has already gathered all that
            // list() prints.
            if (parsed.verb == "list")
                return list(parsed);
            // Replaces the folder the search found, but not the prefix it settled on; that changes
            // only if the folder proves to lie in another prefix below.
            if (const auto folder = parsed.value("--folder")) {
                m_folder = *folder;
                m_foundBy = "given with --folder";
            }
            // A folder inside another Wine prefix is that prefix's installation.
            if (parsed.verb != "update")
                if (const auto foreign = platform::prefixHolding(m_system, m_folder)) {
                    log("  " + m_folder + " lies in the Wine prefix " + foreign->winePrefix.string());
                    // Prefix and folder change together, so that requireDrive() below looks for
                    // the drive in the prefix that holds the folder.
                    platform::useWinePrefix(m_system, foreign->winePrefix);
                    m_folder = foreign->folder;
                }
            if (parsed.verb != "update")
                log("  installation: " + m_folder + " (" + m_foundBy + ")" +
                    (platform::winePrefixOf(m_system).empty()
                         ? ""
                         : ", Wine prefix " + platform::winePrefixOf(m_system).string()));
            if (parsed.verb != "update") {
                // The order counts: requireDrive() reads the first two characters of the folder,
                // and requireFullPath() makes sure that they are a drive letter and a colon.
                requireFullPath(m_folder);
                requireDrive(m_folder);
            }
            if (parsed.verb == "status")
                return status(parsed);
            if (parsed.verb == "update")
                return update();
            // parse() lets through only the verbs of kVerbs, and the others have returned by now,
            // so this is "apply" or "clean".
            return parsed.verb == "apply" ? apply(parsed) : clean(parsed);
        } catch (const UsageError& error) {
            // UsageError and Refusal are both std::exception as well, so their handlers must stand
            // before the general one. Behind it they would not be reached, and a usage error would
            // lose its exit code.
            log("  usage: " + std::string(error.what()));
            m_err << error.what() << "\nTry 'quellix --help'.\n";
            return Usage;
        } catch (const Refusal& error) {
            log("  refused: " + std::string(error.what()));
            m_err << error.what() << "\n";
            return Failed;
        } catch (const std::exception& error) {
            log("  error: " + std::string(error.what()));
            m_err << error.what() << "\n";
            return Failed;
        }
    }

private:
    void log(std::string_view text) {
        if (m_logging)
            m_log.write(text);
    }

    void line(std::string_view text) {
        m_out << text << "\n";
        log("  " + std::string(text));
        // Once set it stays set: a later line that went well does not hide an earlier failure from
        // finished().
        m_failedLine = m_failedLine || failureLine(text);
    }

    // Done, unless a step of the run said it failed.
    int finished() const { return m_failedLine ? Failed : Done; }

    // Under Wine a drive is a link in the prefix's dosdevices: a folder on a drive it lacks is a mistyped
    // folder, not an absent messenger.
    void requireDrive(const std::string& folder) {
        // Without Wine prefixes there is no dosdevices folder to look in, so the check does not
        // apply.
        if (!m_system.winePrefixes())
            return;
        // Drive letter and colon with a backslash put after them, so "D:/Games" and "D:\Games"
        // both give "D:\".
        const std::string root = folder.substr(0, 2) + "\\";
        std::error_code error;
        // symlink_status() looks at a link without following it, so a drive's link counts even
        // when its target is absent. With the error_code it does not throw; a failed look counts
        // as "not there".
        const bool there =
            std::filesystem::exists(std::filesystem::symlink_status(m_system.nativePath(root), error));
        // Every prefix Wine makes has C:; one without it is a broken prefix, not a mistyped folder.
        if (!there && (folder[0] | 0x20) == 'c')
            throw Refusal(
                "The Wine prefix " + platform::winePrefixOf(m_system).string() +
                " has no drive C: (its dosdevices folder has no \"c:\"), so it holds no installation. "
                "Run \"wineboot\" with WINEPREFIX set to it to repair it.");
        // Any other drive is taken as a slip in the argument, so this is a usage error (exit 2),
        // unlike the missing C: above (exit 1).
        if (!there)
            throw UsageError("The folder \"" + folder + "\" is on drive " +
                             static_cast<char>(std::toupper(static_cast<unsigned char>(folder[0]))) +
                             ":, which the Wine prefix does not have.");
    }

    // The system and folder the window would start with, unless the arguments name them. On Linux the
    // prefix is --prefix, else $WINEPREFIX, else the first installation's.
    void findInstallation(const std::vector<std::string>& arguments) {
        m_prefixArgument = prefixNamed(arguments);
        if (!m_system.winePrefixes() && m_prefixArgument)
            return; // refused by the parse: a Wine prefix is for Linux
        // "--prefix=" with nothing after it leaves the system's prefix as it is. A relative name
        // is made absolute from the current folder before it is set.
        if (m_prefixArgument && !m_prefixArgument->empty())
            platform::useWinePrefix(m_system, std::filesystem::absolute(*m_prefixArgument));
        InstallationSearch search;
        // Read back from the system after the switch above, so that the search is held to the
        // prefix in its absolute form and not to the text of the argument.
        search.onlyPrefix = m_prefixArgument ? std::optional(platform::winePrefixOf(m_system))
                                             : platform::chosenWinePrefixOf(m_system);
        // "list" shows every installation with its file version. The other verbs use just the
        // first, so their search may stop there and leave the versions unread.
        search.firstOnly = arguments.front() != "list";
        search.fileVersions = arguments.front() == "list";
        // Kept for later, as it is not yet known whether this run may write a log. run() writes
        // the lines once that is settled.
        search.skipped = [this](std::string_view line) { m_skipped.emplace_back(line); };
        m_installations = findInstallations(search);
        if (m_installations.empty())
            m_noPrefix = platform::messengerSystems(search.onlyPrefix, {}).empty();
        // When nothing was found, m_folder and m_foundBy keep their defaults, and the folder may
        // still come from --folder.
        if (m_installations.empty() || arguments.front() == "list")
            return;
        const Installation& first = m_installations.front();
        // The prefix has to go with the folder: under Wine a path such as "C:\Games" names a
        // different place in each prefix.
        if (!first.winePrefix.empty())
            platform::useWinePrefix(m_system, first.winePrefix);
        m_folder = first.folder;
        m_foundBy = first.foundBy;
        m_madeBy = first.madeBy;
    }

    int list(const Parsed& parsed) {
        const bool json = parsed.has("--json");
        if (json)
            m_out << "[";
        // The comma goes before each entry but the first, so the array is valid JSON for any
        // number of entries: none gives "[]", two give one comma.
        for (std::size_t i = 0; i < m_installations.size(); ++i) {
            if (json)
                m_out << (i ? "," : "") << installationJson(m_installations[i]);
            else
                line(installationLine(m_installations[i]));
        }
        if (json)
            m_out << "]\n";
        // Tested after the closing bracket, so a script that asked for JSON gets a complete "[]"
        // on its output and the refusal on the error stream.
        if (m_installations.empty()) {
            // No prefix at all says more than "not found": where the messenger would have to be.
            if (std::string missing = m_system.missingSystemRefusal(); m_noPrefix && !missing.empty())
                throw Refusal(missing);
            throw Refusal("Yahoo Messenger was not found in any place this program looks.");
        }
        return Done;
    }

    int status(const Parsed& parsed) {
        InstallationStatus status = readInstallationStatus(m_system, m_folder);
        status.foundBy = m_foundBy;
        status.madeBy = m_madeBy;
        m_out << (parsed.has("--json") ? statusJson(status) + "\n" : statusText(status));
        // Written after the status is printed, so a report that cannot be written still leaves the
        // status on the output; its Refusal then makes the exit code 1.
        if (const auto report = parsed.value("--report"))
            replaceFile(*report, problemReport(m_system, m_folder));
        // An installation without the messenger's program is still described, but a script sees
        // the lack in the exit code.
        return status.executable ? Done : Failed;
    }

    int update() {
        // Both refusals come before the query, so neither case sends a request.
        if (!build::kUpdateCheck)
            throw Refusal("This copy of Quellix does not check for updates: the package manager that "
                          "installed it brings its new versions.");
        if (m_settings.updateFileUrl.empty())
            throw Refusal("No update address is set.");
        const UpdateAnswer answer =
            queryUpdate(m_settings.updateFileUrl, m_settings.updateSection, programVersion(),
                        kUpdateCheckDeadlineMilliseconds, builtInUpdateKeys());
        // Tested before `newer`, so that a check that failed is not told as "up to date".
        if (!answer.failure.empty()) {
            log("  update check: " + answer.failure);
            throw Refusal("The check for a newer version failed: " + answer.failure);
        }
        if (answer.newer) {
            line("A newer version of Quellix is available: " + answer.version + " (this is " +
                 std::string(programVersion()) + ").");
            // An exit code of its own, so a script can tell a newer version both from "up to date"
            // and from a failed check.
            return NewerVersion;
        }
        line("Quellix " + std::string(programVersion()) + " is up to date.");
        return Done;
    }

    // The window's rules decide which ticks a run may make; an item it would refuse is named.
    void refuseUnavailable(const AdvertTicks& ticked, RuleInputs& inputs) {
        // In the order of the AdvertOption values that start at MultipleInstances, because the
        // name is picked by the distance from that value.
        static constexpr std::string_view kSettingKeys[] = {"multiple-instances", "auto-start",
                                                            "smiley-search"};
        for (int option = 0; option < AdvertOption::Count; ++option) {
            // The rule is asked only for ticked options, and the first one refused ends the run,
            // so the message names a single option even if more would be refused.
            if (!ticked[option] || !kAdvertOptionRules[option].checkRefused(inputs))
                continue;
            // The adverts are numbered before the settings, so anything below MultipleInstances is
            // looked up directly. The option one above MultipleInstances has distance 1 and gives
            // "auto-start".
            const std::string_view name = option < AdvertOption::MultipleInstances
                                              ? kAdvertKeys[option]
                                              : kSettingKeys[option - AdvertOption::MultipleInstances];
            throw Refusal(
                "The option \"" + std::string(name) +
                "\" cannot be applied to this installation of Yahoo Messenger. Nothing was changed.");
        }
    }

    // The run as one transaction: taken, planned on its staged view, then committed, or only shown.
    ChangeRun::Mode modeOf(const Parsed& parsed) const {
        return parsed.has("--dry-run") ? ChangeRun::Mode::DryRun : ChangeRun::Mode::Commit;
    }

    // The last step of both apply() and clean(). A dry run builds its plan from the staged
    // platform and the lines gathered so far, and returns without calling commit(). A real run
    // sends each sentence of the commit through line(), which is how a failed step reaches
    // finished() and the exit code.
    int finish(ChangeRun& change, const Parsed& parsed) {
        if (parsed.has("--dry-run")) {
            const RunPlan plan = planOf(change.staged(), change.englishLines());
            m_out << (parsed.has("--json") ? runPlanJson(plan) + "\n" : runPlanText(plan));
            return Done;
        }
        change.commit([this](const platform::Sentence& text) { line(text.english()); });
        return finished();
    }

    // Works in a fixed order: read the options, open the change, compare the settings with their
    // present state, ask every refusal, and only then make the changes on the staged platform.
    int apply(const Parsed& parsed) {
        // The background is white (0xFFFFFF) unless --color says otherwise.
        AdvertRun advert{m_folder, {}, 0xFFFFFF};
        if (const auto list = parsed.value("--adverts"))
            for (int item : items("--adverts", *list, kAdvertKeys))
                advert.ticked.set(item);
        if (const auto text = parsed.value("--color")) {
            advert.color = color(*text);
            // The colour is the background of the HTML replacement file, which only these adverts write.
            if (!replacementTicked(advert.ticked))
                throw UsageError("The option --color needs an advert that the HTML replacement file stands "
                                 "in for: change-room or webcam.");
        }
        // Stays empty without --ui, and the steps below leave out the UI part by testing for that.
        std::optional<UiRun> ui;
        if (const auto list = parsed.value("--ui")) {
            ui = UiRun{m_folder, {}};
            for (int item : items("--ui", *list, kUiOptionKeys))
                ui->ticked.set(item);
        }

        // Declared before `change` and therefore destroyed after it; the other way round, the
        // session would end while the run still exists. clean() keeps the same order.
        const ChangeSession session(m_system);
        ChangeRun change(m_system, modeOf(parsed));
        // An empty text means there is no refusal, here and in the checks below.
        if (std::string refusal = change.begin(m_folder).english(); !refusal.empty())
            throw Refusal(refusal);
        platform::Platform& staged = change.staged();
        const AddLine addLine = change.collect();

        // The engine, the rules and the settings all get the staged platform and not m_system, so
        // they judge and change the same view that finish() later commits or shows.
        PatchEngine engine(staged);
        engine.setMessengerFolder(m_folder);
        RuleInputs inputs(engine, staged);
        // 0 stands for a major version that the rules could not tell.
        engine.setMajorVersion(inputs.major().value_or(0));
        MessengerSettings settings(staged);
        // The settings are said as they should be: one already so is left alone, and the run says so. One
        // whose key the messenger has not made yet cannot be switched, and the run says why.
        std::vector<std::string> alreadyLines;
        // Handles one setting's option and does nothing if it was not given. A tick means "switch
        // it over", not a state, so the item is ticked only when the wanted state differs from the
        // present one. With Smiley Search already on, "--smiley-search on" ticks nothing and keeps
        // the line "Smiley Search: Already Enabled"; a tick there would turn it off.
        const auto setting = [&](const char* option, int item, MessengerSetting which, const char* feature,
                                 bool onAllowed) {
            const auto value = parsed.value(option);
            if (!value)
                return;
            const bool wanted = onOff(option, *value, onAllowed);
            // Asked before isOn(), so the state is not read for a setting that cannot be switched.
            if (std::string refusal = settings.switchRefusal(which).english(); !refusal.empty())
                throw Refusal(std::string(feature) + ": cannot be switched: " + refusal +
                              " Nothing was changed.");
            if (settings.isOn(which) != wanted)
                advert.ticked.set(item);
            else
                alreadyLines.push_back(std::string(feature) +
                                       (wanted ? ": Already Enabled" : ": Already Disabled"));
        };
        setting("--multiple-instances", AdvertOption::MultipleInstances, MessengerSetting::MultipleInstances,
                "Multiple Instances", true);
        // The false makes onOff() refuse "on": Auto Start can only be switched off from here.
        setting("--auto-start", AdvertOption::AutoStart, MessengerSetting::AutoStart, "Auto Start", false);
        setting("--smiley-search", AdvertOption::SmileySearch, MessengerSetting::SmileySearch,
                "Smiley Search", true);

        // The lines about settings that are already right count as well, so a run that asks only
        // for those reports them and ends normally instead of being refused.
        if (!advert.ticked.any() && !ui && alreadyLines.empty())
            throw Refusal("Nothing to apply: name what to change with --adverts, --ui, --multiple-instances, "
                          "--auto-start or --smiley-search (see quellix apply --help).");
        // Every refusal before anything changes.
        AdvertPlan plan;
        // This and `plan` are handed to the refusal checks first and then to the steps that make
        // the changes, so those checks also prepare the run and cannot be left out or moved behind
        // it.
        std::string friendList;
        if (advert.ticked.any()) {
            refuseUnavailable(advert.ticked, inputs); // the window refuses such a tick at once
            if (std::string refusal = advertRunRefusal(staged, advert, plan).english(); !refusal.empty())
                throw Refusal(refusal);
        }
        if (ui) {
            // The version is tested before uiRunRefusal(), so for any other version this is the
            // reason given.
            if (!majorWithin(inputs, 10, 11))
                throw Refusal("The UI options need Yahoo Messenger 10 or 11. Nothing was changed.");
            if (std::string refusal = uiRunRefusal(staged, *ui, friendList).english(); !refusal.empty())
                throw Refusal(refusal);
        }

        if (advert.ticked.any())
            applyAdvertRun(
                engine, staged, advert, plan, [] {}, addLine);
        engine.clear();
        if (ui) {
            // The view passed below points into `card`, so `card` must live until applyUiRun()
            // returns. The cast only presents its bytes as characters.
            const auto card = StoredFiles(staged).content(StoredFiles::EmptyContactCard);
            applyUiRun(staged, *ui, std::move(friendList),
                       std::string_view(reinterpret_cast<const char*>(card.data()), card.size()), addLine);
        }
        // Said after the lines of the real changes, and through the same addLine, so that a dry
        // run shows them too. The texts are moved out, which leaves alreadyLines of no further
        // use.
        for (std::string& text : alreadyLines)
            addLine(platform::Sentence::verbatim(std::move(text)));
        return finish(change, parsed);
    }

    // Ticks what was asked for, sorts out the items with nothing left to undo, then plans and
    // applies the rest. The lines of the items left out are woven into the run's own lines, so the
    // output keeps the order of kCleanItems.
    int clean(const Parsed& parsed) {
        CleanRun run{m_folder, {}};
        for (const CleanItem& option : kCleanItems)
            if (parsed.has(option.flag))
                run.ticked.set(option.item);
        // Asked of the real system before the session is opened, so a refusal here leaves no
        // change begun.
        if (std::string refusal = cleanRefusal(m_system, run).english(); !refusal.empty())
            throw Refusal(refusal);

        const ChangeSession session(m_system);
        ChangeRun change(m_system, modeOf(parsed));
        if (std::string refusal = change.begin(m_folder).english(); !refusal.empty())
            throw Refusal(refusal);
        platform::Platform& staged = change.staged();
        PatchEngine engine(staged);
        engine.setMessengerFolder(m_folder);
        // An item an earlier run already undid (perhaps one killed half-way) does not hold up the others:
        // it is left out, and said where the run would have said it.
        std::vector<const CleanItem*> idle;
        std::size_t tickedCount = 0;
        {
            RuleInputs inputs(engine, staged);
            for (const CleanItem& option : kCleanItems) {
                if (!run.ticked[option.item])
                    continue;
                // Counts the idle items too, so that an equal count below means that no ticked
                // item has anything to do.
                ++tickedCount;
                // A true rule means that the item has nothing to work on. The UI item gets a
                // second question, whether any of its changes are left to restore.
                if (kCleanOptionRules[option.item](inputs) ||
                    (option.item == CleanOption::UiChanges && !uiChangesToRestore(staged, m_folder)))
                    idle.push_back(&option);
            }
        }
        if (idle.size() == tickedCount) {
            // Unless finishing an interrupted run did it: then that is said, and each item's state.
            if (change.lines().empty())
                throw Refusal(nothingToUndo(idle));
            const AddLine addLine = change.collect();
            for (const CleanItem* option : idle)
                addLine(platform::Sentence::verbatim(std::string(option->nothingLine)));
            return finish(change, parsed);
        }
        // Unticked so that planning and applying see only the items with work to do. They stay in
        // `idle`, which still has their lines to say.
        for (const CleanItem* option : idle)
            run.ticked.set(option->item, false);

        CleanPlan plan;
        std::string question;
        // A question from planClean() is kept and answered with false. The refusal is looked at
        // first; a question answered so is told afterwards through plan.declined, with the kept
        // text in the message.
        if (std::string refusal = planClean(staged, run, plan,
                                            [&question](const platform::Sentence& asked) {
                                                question = asked.english();
                                                return false; // the command line never asks
                                            })
                                      .english();
            !refusal.empty())
            throw Refusal(refusal);
        if (plan.declined)
            throw Refusal(question +
                          " The command line does not ask: restore it from the window. Nothing was changed.");
        const AddLine addLine = change.collect();
        // How many of the idle items have been said. It lives outside the lambda so that it
        // carries on from call to call and each item is said once.
        std::size_t said = 0;
        const auto sayIdleBefore = [&](int item) {
            // Suppose the backup and the UI are idle and the run's first line is about the HTML
            // file: the backup's line comes out just before it, and the UI's line waits for the
            // last call.
            for (; said < idle.size() && idle[said]->item < item; ++said)
                addLine(platform::Sentence::verbatim(std::string(idle[said]->nothingLine)));
        };
        applyCleanRun(engine, staged, run, plan, [&](const platform::Sentence& text) {
            // A line that belongs to no clean option gives -1, which is below every item, so it
            // brings out no idle line.
            sayIdleBefore(cleanItemOf(text.english()));
            addLine(text);
        });
        // Count lies above every item, so this says the idle lines still waiting, even if the run
        // itself said nothing.
        sayIdleBefore(CleanOption::Count);
        return finish(change, parsed);
    }

    platform::Platform& m_system;
    const Settings& m_settings;
    std::ostream& m_out;
    std::ostream& m_err;
    ActivityLog m_log;
    bool m_logging = true;
    bool m_failedLine = false;
    // The starting value, kept if nothing is found. The search, then --folder, then a foreign
    // prefix may each replace it, in that order.
    std::string m_folder = std::string(kDefaultMessengerFolder);
    std::string m_foundBy = "the default folder: no installation was found";
    std::string m_madeBy;
    // No value means that --prefix was not given; an empty string means that it was given with
    // nothing in it, which still holds the search to the system's present prefix.
    std::optional<std::string> m_prefixArgument;
    // "list" prints all of these; the other verbs take only the first.
    std::vector<Installation> m_installations;
    std::vector<std::string> m_skipped; // places the search could not read, for the log
    bool m_noPrefix = false;            // nothing was found, and no Wine prefix to look in either
};

} // namespace

// The verbs, options and item names are written out by hand here and in commandHelp(), so a change
// to kVerbs or to the lists of item names has to be repeated in both. Only the default folder
// comes from its constant.
std::string helpText() {
    return "Usage:\n"
           "  quellix                                   the window\n"
           "  quellix list   [--prefix DIR] [--json]\n"
           "  quellix status [--prefix DIR] [--folder F] [--json] [--report FILE]\n"
           "  quellix apply  [--prefix DIR] [--folder F] [--adverts LIST|all] [--color #RRGGBB]\n"
           "                 [--multiple-instances on|off] [--auto-start off] [--smiley-search on|off]\n"
           "                 [--ui LIST|all] [--dry-run [--json]]\n"
           "  quellix clean  [--prefix DIR] [--folder F] [--restore-backup] [--remove-html] [--restore-ui]\n"
           "                 [--dry-run [--json]]\n"
           "  quellix update --check\n"
           "  quellix --help | --version\n"
           "\n"
           "Adverts: main, change-room, chat-room, webcam, video-call, im-statusbar\n"
           "UI:      insider, email, mobile, voice, contact-card, plugins-toolbar, contacts-tab, "
           "yupdates-tab,\n"
           "         system-notifications\n"
           "The folder is the messenger's, as Windows names it (default: the first installation \"list\"\n"
           "shows, else \"" +
           std::string(kDefaultMessengerFolder) +
           "\").\n"
           "--prefix (Linux): the Wine prefix to work on, in place of WINEPREFIX; without either, the first\n"
           "installation's prefix.\n"
           "Exit codes: 0 done, 1 refused or failed (nothing changed when refused; list: none found), 2 "
           "usage;\n"
           "update --check: 0 up to date, 10 a newer version is available, 1 failed.\n"
           "--dry-run: what the run would write, patch, switch and say; nothing is changed.\n";
}

std::string commandHelp(std::string_view verb) {
    // Used for the verbs that work on one installation. "list" words its own line, since there the
    // prefix narrows the search instead of choosing what to work on.
    const std::string prefix =
        "  --prefix DIR    the Wine prefix to work on (Linux), in place of WINEPREFIX\n";
    const std::string folder =
        "  --folder F      the messenger's folder, as Windows names it (default: the first\n"
        "                  installation \"quellix list\" shows)\n";
    // For "apply" and "clean", where --json is accepted only together with --dry-run.
    const std::string dryRun =
        "  --dry-run       say what the run would write, patch, switch and say; change nothing\n"
        "  --json          with --dry-run: the same as JSON\n";
    if (verb == "list")
        return "Usage: quellix list [--prefix DIR] [--json]\n"
               "Lists every installation of Yahoo Messenger found, with its version and Wine prefix.\n" +
               std::string("  --prefix DIR    look in this Wine prefix only (Linux)\n") +
               "  --json          the same as JSON\n";
    if (verb == "status")
        return "Usage: quellix status [--prefix DIR] [--folder F] [--json] [--report FILE]\n"
               "Shows where an installation stands: its version, adverts, backup, skins and settings.\n" +
               prefix + folder +
               "  --json          the same as JSON\n"
               "  --report FILE   also write a problem report to FILE, for whoever gives support\n";
    if (verb == "apply")
        return "Usage: quellix apply [--prefix DIR] [--folder F] [--adverts LIST|all] [--color #RRGGBB]\n"
               "         [--multiple-instances on|off] [--auto-start off] [--smiley-search on|off]\n"
               "         [--ui LIST|all] [--dry-run [--json]]\n"
               "Removes or replaces adverts, switches settings and trims the window, all at once or not at "
               "all.\n" +
               prefix + folder +
               "  --adverts LIST  adverts to remove or replace: main, change-room, chat-room, webcam,\n"
               "                  video-call, im-statusbar\n"
               "  --color #RRGGBB the background of the HTML replacement file (change-room, webcam)\n"
               "  --multiple-instances on|off, --auto-start off, --smiley-search on|off\n"
               "                  the messenger's own settings\n"
               "  --ui LIST       parts of the window to take away: insider, email, mobile, voice,\n"
               "                  contact-card, plugins-toolbar, contacts-tab, yupdates-tab,\n"
               "                  system-notifications\n" +
               dryRun;
    if (verb == "clean")
        return "Usage: quellix clean [--prefix DIR] [--folder F] [--restore-backup] [--remove-html] "
               "[--restore-ui]\n"
               "         [--dry-run [--json]]\n"
               "Undoes what apply did to the messenger's files (its settings stay as they are).\n" +
               prefix + folder +
               "  --restore-backup  put back the original YahooMessenger.exe\n"
               "  --remove-html     remove the HTML replacement file\n"
               "  --restore-ui      put back the original skin files\n" +
               dryRun;
    // Depends on the same constant as the refusal in Runner::update(), so the help agrees with
    // what the command does in this build.
    if (verb == "update")
        return build::kUpdateCheck
                   ? "Usage: quellix update --check\n"
                     "Asks the product site whether a newer version of Quellix is available.\n"
                     "Exit codes: 0 up to date, 10 a newer version is available, 1 failed.\n"
                   : "Usage: quellix update --check\n"
                     "This copy of Quellix does not check for updates: the package manager "
                     "that installed it brings its new versions.\n";
    // Each verb of kVerbs has its text above, so only other words get here.
    return helpText();
}

// Help and version are answered before a Runner exists, so they search for no installation, write
// no log, and work even where the messenger's system is missing.
int runCommandLine(platform::Platform& system, const std::vector<std::string>& arguments,
                   const Settings& settings, std::ostream& out, std::ostream& err) {
    const auto asksHelp = [](const std::string& argument) {
        return argument == "--help" || argument == "-h" || argument == "/?";
    };
    // The empty list has to be caught first, because everything after it reads the first argument.
    if (arguments.empty() || asksHelp(arguments.front())) {
        out << helpText();
        return Done;
    }
    // "quellix status --help": that command's own.
    if (kVerbs.count(arguments.front()) && std::any_of(arguments.begin() + 1, arguments.end(), asksHelp)) {
        // A help word counts anywhere after the verb, even in the place of a value or beside a
        // wrong option, because parse() has not run yet: "status --report --help" prints the help
        // of "status".
        out << commandHelp(arguments.front());
        return Done;
    }
    if (arguments.front() == "--version") {
        out << "Quellix " << programVersion() << "\n";
        return Done;
    }
    return Runner(system, settings, out, err).run(arguments);
}

} // namespace cli
