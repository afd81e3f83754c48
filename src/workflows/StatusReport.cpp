/*
 * Renders one InstallationStatus in two ways: indented sentences for people and a JSON object for
 * scripts. statusLines builds the sentences and statusText joins their English form, while
 * statusJson reads the status directly and takes its words from separate tables, so rewording a
 * sentence leaves the JSON as it was. Both sides pick a state's words by its enumeration value.
 * Reordering or extending such an enumeration therefore means changing its word table and its
 * sentence table together.
 */
#include "workflows/StatusReport.h"

#include "engine/MessengerLocator.h"
#include "platform/Text.h"

#include <cctype>
#include <cstdio>
#include <iterator>

namespace workflows {

using namespace engine;

// Walks the text one character at a time: ASCII is copied or escaped, and a longer UTF-8 sequence
// is copied whole. The result includes the surrounding quotes, so callers add none.
std::string jsonString(std::string_view text) {
    std::string quoted = "\"";
    for (std::size_t at = 0; at < text.size();) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (c >= 0x80) {
            // A length of 0 is taken to mean that no valid sequence starts here. That one byte
            // becomes U+FFFD and the walk resumes at the next, so a stray byte costs only itself.
            const std::size_t length = platform::utf8SequenceLength(text.substr(at));
            quoted += length ? text.substr(at, length) : std::string_view("\xEF\xBF\xBD");
            at += length ? length : 1;
            continue;
        }
        // Stepped past before the switch, so the cases need not advance and none can stall the
        // loop.
        ++at;
        switch (c) {
        case '"':
            quoted += "\\\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\r':
            quoted += "\\r";
            break;
        case '\t':
            quoted += "\\t";
            break;
        default:
            if (c < 0x20 || c == 0x7F) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                quoted += escaped;
            } else {
                quoted += char(c);
            }
        }
    }
    return quoted + "\"";
}

namespace {

// "#RRGGBB", or nothing a script could take for a colour.
bool isHtmlColor(std::string_view color) {
    if (color.size() != 7 || color[0] != '#')
        return false;
    // The cast matters: std::isxdigit is undefined for a negative char.
    for (const char c : color.substr(1))
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// Each state's word for scripts, in the order of its enumeration.
constexpr std::string_view kAdvertWords[] = {"removed", "present", "not-found"};
// Six words, matched by position with the six sentences of kBackupStates.
constexpr std::string_view kBackupWords[] = {
    "absent", "original", "other-release", "changed-elsewhere", "carries-patches", "executable-not-found"};
// Parallel to kSkinStates in the same way. Scripts compare these words, so changing one changes
// the output format.
constexpr std::string_view kSkinWords[] = {"as-installed", "changed", "not-recognised", "missing"};

std::string_view onOffWord(bool on) {
    return on ? "on" : "off";
}

// The table's size is deduced but the index is not checked against it: a new enumerator needs its
// word here before it can be reported.
template <typename State, std::size_t N>
std::string_view words(const std::string_view (&table)[N], State state) {
    return table[static_cast<std::size_t>(state)];
}

} // namespace

namespace {

// The report's lines; %1, %2 are filled as each says.
constexpr platform::SentenceForm kProgram = QUELLIX_SENTENCE("StatusReport", "Quellix %1", "program");
constexpr platform::SentenceForm kFolder = QUELLIX_SENTENCE("StatusReport", "Folder: %1", "folder");
constexpr platform::SentenceForm kFoundBy = QUELLIX_SENTENCE("StatusReport", "Found by: %1", "found-by");
// Used when the prefix is known but not what made it; the next form adds that in parentheses.
constexpr platform::SentenceForm kWinePrefix =
    QUELLIX_SENTENCE("StatusReport", "Wine prefix: %1", "wine-prefix");
constexpr platform::SentenceForm kWinePrefixMadeBy =
    QUELLIX_SENTENCE("StatusReport", "Wine prefix: %1 (%2)", "wine-prefix-made-by");
// Only for the installation folder. Other paths use the parenthesised form below, on a line of
// their own.
constexpr platform::SentenceForm kFolderHere =
    QUELLIX_SENTENCE("StatusReport", "Folder on this machine: %1", "folder-here");
constexpr platform::SentenceForm kOnThisMachine =
    QUELLIX_SENTENCE("StatusReport", "(on this machine: %1)", "on-this-machine");
constexpr platform::SentenceForm kMessenger =
    QUELLIX_SENTENCE("StatusReport", "Yahoo Messenger", "messenger");
constexpr platform::SentenceForm kNoneRegistered =
    QUELLIX_SENTENCE("StatusReport", "Version: none registered", "version-none");
// %1 is the version taken from the executable, shown when the registry names none.
constexpr platform::SentenceForm kUnregistered =
    QUELLIX_SENTENCE("StatusReport", "Version: %1 (supported; not registered: YahooMessenger.exe's own)",
                     "version-unregistered");
constexpr platform::SentenceForm kSupported =
    QUELLIX_SENTENCE("StatusReport", "Version: %1 (supported)", "version-supported");
constexpr platform::SentenceForm kNotSupported =
    QUELLIX_SENTENCE("StatusReport", "Version: %1 (not supported)", "version-not-supported");
constexpr platform::SentenceForm kRunning = QUELLIX_SENTENCE("StatusReport", "Running: yes", "running");
constexpr platform::SentenceForm kNotRunning = QUELLIX_SENTENCE("StatusReport", "Running: no", "not-running");
constexpr platform::SentenceForm kExecutable =
    QUELLIX_SENTENCE("StatusReport", "YahooMessenger.exe: found", "executable");
constexpr platform::SentenceForm kExecutableOfVersion =
    QUELLIX_SENTENCE("StatusReport", "YahooMessenger.exe: found (file version %1)", "executable-version");
constexpr platform::SentenceForm kNoExecutable =
    QUELLIX_SENTENCE("StatusReport", "YahooMessenger.exe: not found", "no-executable");
// %1 is the executable's version and %2 the registered one; statusLines passes them in this order.
constexpr platform::SentenceForm kMismatch =
    QUELLIX_SENTENCE("StatusReport",
                     "Mismatch: YahooMessenger.exe is version %1, but version %2 is registered; "
                     "the advert options change nothing here until they agree",
                     "mismatch");
constexpr platform::SentenceForm kAdverts = QUELLIX_SENTENCE("StatusReport", "Adverts", "adverts");
constexpr platform::SentenceForm kItem =
    QUELLIX_SENTENCE("StatusReport", "%1: %2", "item"); // a name and its state
constexpr platform::SentenceForm kItemOf =
    QUELLIX_SENTENCE("StatusReport", "%1: %2 (%3)", "item-options"); // and the options in effect
constexpr platform::SentenceForm kBackup =
    QUELLIX_SENTENCE("StatusReport", "Backup YahooMessenger.bak: %1", "backup");
// For a backup that does not exist yet: the path tells where it belongs. The next form gives the
// path of one that is there.
constexpr platform::SentenceForm kBackupMadeAt =
    QUELLIX_SENTENCE("StatusReport", "Made at: %1", "backup-made-at");
constexpr platform::SentenceForm kBackupAt = QUELLIX_SENTENCE("StatusReport", "At: %1", "backup-at");
constexpr platform::SentenceForm kEarlierBackup = QUELLIX_SENTENCE(
    "StatusReport", "Left by an earlier version, not this installation's original: %1", "earlier-backup");
constexpr platform::SentenceForm kReplacementPresent =
    QUELLIX_SENTENCE("StatusReport", "HTML replacement file: present, background %1", "html-present");
// For a file that is present but whose colour is empty in the status.
constexpr platform::SentenceForm kReplacementUnknown = QUELLIX_SENTENCE(
    "StatusReport", "HTML replacement file: present, background unknown", "html-present-unknown");
constexpr platform::SentenceForm kReplacementAbsent =
    QUELLIX_SENTENCE("StatusReport", "HTML replacement file: absent", "html-absent");
constexpr platform::SentenceForm kSkins = QUELLIX_SENTENCE("StatusReport", "Skins", "skins");
// %1 is a whole skin line, not just a state: "Name: missing" becomes "Name: missing; original
// kept".
constexpr platform::SentenceForm kOriginalKept =
    QUELLIX_SENTENCE("StatusReport", "%1; original kept", "original-kept");
constexpr platform::SentenceForm kOriginalNotKept =
    QUELLIX_SENTENCE("StatusReport", "%1; original not kept", "original-not-kept");
constexpr platform::SentenceForm kSettings = QUELLIX_SENTENCE("StatusReport", "Settings", "settings");
constexpr platform::SentenceForm kMultipleInstances =
    QUELLIX_SENTENCE("StatusReport", "Multiple instances: %1", "multiple-instances");
constexpr platform::SentenceForm kStartWithWindows =
    QUELLIX_SENTENCE("StatusReport", "Start with Windows: %1", "start-with-windows");
constexpr platform::SentenceForm kSmileySearch =
    QUELLIX_SENTENCE("StatusReport", "Smiley search: %1", "smiley-search");
// %1 is a whole setting line and %2 the reason, as in "Smiley search: off (cannot be switched:
// ...)".
constexpr platform::SentenceForm kUnswitchable =
    QUELLIX_SENTENCE("StatusReport", "%1 (cannot be switched: %2)", "unswitchable");
constexpr platform::SentenceForm kInterrupted = QUELLIX_SENTENCE(
    "StatusReport", "Interrupted run, finished by the next run that changes anything:", "interrupted");
constexpr platform::SentenceForm kOn = QUELLIX_SENTENCE("StatusReport", "on", "on");
constexpr platform::SentenceForm kOff = QUELLIX_SENTENCE("StatusReport", "off", "off");

// The words of each state, in the order of its enumeration.
constexpr platform::SentenceForm kAdvertStates[] = {
    QUELLIX_SENTENCE("StatusReport", "removed", "advert-removed"),
    QUELLIX_SENTENCE("StatusReport", "present", "advert-present"),
    QUELLIX_SENTENCE("StatusReport", "not found", "advert-not-found")};
// Picked by the value of BackupState, so a sentence in the wrong place would report a wrong state
// without any error.
constexpr platform::SentenceForm kBackupStates[] = {
    QUELLIX_SENTENCE("StatusReport", "absent", "backup-absent"),
    QUELLIX_SENTENCE("StatusReport", "the original of this release", "backup-original"),
    QUELLIX_SENTENCE(
        "StatusReport",
        "of another release: Yahoo Messenger was reinstalled or updated after the backup was made; apply the "
        "advert options again",
        "backup-other-release"),
    QUELLIX_SENTENCE(
        "StatusReport",
        "of this release, but the executable also differs from it where this program never writes (changed "
        "by another program, or damaged)",
        "backup-changed-elsewhere"),
    QUELLIX_SENTENCE("StatusReport", "carries patches: it is not an original", "backup-carries-patches"),
    QUELLIX_SENTENCE("StatusReport",
                     "present, but YahooMessenger.exe was not found, so its release is unknown",
                     "backup-no-executable"),
};
// Picked by the skin's state, in the same order as kSkinWords.
constexpr platform::SentenceForm kSkinStates[] = {
    QUELLIX_SENTENCE("StatusReport", "as installed", "skin-as-installed"),
    QUELLIX_SENTENCE("StatusReport", "changed by Quellix", "skin-changed"),
    QUELLIX_SENTENCE("StatusReport", "not recognised", "skin-not-recognised"),
    QUELLIX_SENTENCE("StatusReport", "missing", "skin-missing")};
// The options' names, in the order of kUiOptionKeys.
constexpr platform::SentenceForm kUiOptionNames[] = {
    QUELLIX_SENTENCE("StatusReport", "Insider Button", "insider"),
    QUELLIX_SENTENCE("StatusReport", "Email Button", "email"),
    QUELLIX_SENTENCE("StatusReport", "Mobile Button", "mobile"),
    QUELLIX_SENTENCE("StatusReport", "Voice Button", "voice"),
    QUELLIX_SENTENCE("StatusReport", "Contact Card", "option-contact-card"),
    QUELLIX_SENTENCE("StatusReport", "Plugins Toolbar", "plugins-toolbar"),
    QUELLIX_SENTENCE("StatusReport", "Contacts Tab", "contacts-tab"),
    QUELLIX_SENTENCE("StatusReport", "YUpdates Tab", "yupdates-tab"),
    QUELLIX_SENTENCE("StatusReport", "System Notifications", "system-notifications")};

// Catches a missing or surplus name at compile time, but not two names in the wrong order.
static_assert(std::size(kUiOptionNames) == kUiOptionKeys.size());

// Finds the key's position in kUiOptionKeys and returns the name at the same position. A key not
// in the list is shown as it is, so an unknown option still appears.
platform::Sentence::Value uiOptionName(std::string_view key) {
    for (std::size_t i = 0; i < kUiOptionKeys.size(); ++i)
        if (kUiOptionKeys[i] == key)
            return kUiOptionNames[i];
    return key;
}

// Returning a reference is sound because both constants live as long as the program.
const platform::SentenceForm& onOff(bool on) {
    return on ? kOn : kOff;
}

} // namespace

// The indent counts spaces: 0 for headings and single facts, 2 for items beneath them, 4 for a
// path's place on this machine. Lines hold sentences, not finished strings, so the caller chooses
// how to render them.
std::vector<ReportLine> statusLines(const InstallationStatus& status) {
    std::vector<ReportLine> lines;
    const auto line = [&lines](int indent, platform::Sentence text) {
        lines.push_back({indent, std::move(text)});
    };
    // An empty sentence without indent, which statusText turns into a bare line break.
    const auto blank = [&lines] { lines.push_back({0, platform::Sentence::verbatim({})}); };
    // A Windows path a person cannot look up by hand gets its place on this machine beneath it.
    const auto hostLine = [&](const std::string& path, int indent) {
        // A path without an entry in hostPaths gets no line.
        if (const auto host = status.hostPaths.find(path); host != status.hostPaths.end())
            line(indent, {kOnThisMachine, {host->second}});
    };
    line(0, {kProgram, {status.program}});
    line(0, {kFolder, {status.folder}});
    // Facts that are not known are left out, not shown as empty.
    if (!status.foundBy.empty())
        line(0, {kFoundBy, {status.foundBy}});
    if (!status.winePrefix.empty())
        line(0, status.madeBy.empty()
                    ? platform::Sentence(kWinePrefix, {status.winePrefix})
                    : platform::Sentence(kWinePrefixMadeBy, {status.winePrefix, status.madeBy}));
    if (const auto host = status.hostPaths.find(status.folder); host != status.hostPaths.end())
        line(0, {kFolderHere, {host->second}});
    blank();
    line(0, kMessenger);
    line(2, status.version == "0.0.0.0" ? platform::Sentence(kNoneRegistered)
            : !status.registered        ? platform::Sentence(kUnregistered, {status.version})
            : status.supported          ? platform::Sentence(kSupported, {status.version})
                                        : platform::Sentence(kNotSupported, {status.version}));
    line(2, status.running ? kRunning : kNotRunning);
    // An executable can be found without a file version, and then the plain form is used.
    line(2, !status.executable   ? platform::Sentence(kNoExecutable)
            : status.fileVersion ? platform::Sentence(kExecutableOfVersion, {*status.fileVersion})
                                 : platform::Sentence(kExecutable));
    // Requires that mismatch is set only together with fileVersion, which is dereferenced here
    // unchecked.
    if (status.mismatch)
        line(2, {kMismatch, {*status.fileVersion, status.version}});
    blank();
    line(0, kAdverts);
    // status.adverts runs parallel to kStatusAdverts: the same index gives the name and the state.
    for (std::size_t i = 0; i < kStatusAdverts.size(); ++i)
        line(2,
             {kItem, {kStatusAdverts[i].name, kAdvertStates[static_cast<std::size_t>(status.adverts[i])]}});
    blank();
    line(0, {kBackup, {kBackupStates[static_cast<std::size_t>(status.backup)]}});
    if (!status.backupPath.empty()) {
        // With no backup there yet, the same path is worded as the place where one is made.
        line(2, {status.backup == BackupState::Absent ? kBackupMadeAt : kBackupAt, {status.backupPath}});
        hostLine(status.backupPath, 4);
    }
    // These are listed apart from the backup state above, which does not speak of them.
    for (const std::string& earlier : status.earlierBackups) {
        line(2, {kEarlierBackup, {earlier}});
        hostLine(earlier, 4);
    }
    // Three cases: no value means no file, an empty string a file of unknown colour, and any other
    // text is shown as the colour. Testing for emptiness first would dereference an absent value.
    line(0, !status.htmlColor           ? platform::Sentence(kReplacementAbsent)
            : status.htmlColor->empty() ? platform::Sentence(kReplacementUnknown)
                                        : platform::Sentence(kReplacementPresent, {*status.htmlColor}));
    blank();
    line(0, kSkins);
    for (std::size_t i = 0; i < kStatusSkins.size(); ++i) {
        const auto& skin = status.skins[i];
        const platform::SentenceForm& state = kSkinStates[static_cast<std::size_t>(skin.state)];
        std::vector<platform::Sentence::Value> options;
        // The interface options belong to the second entry of kStatusSkins alone. If that list is
        // reordered, this index has to follow.
        if (i == 1)
            for (std::string_view option : status.uiOptions)
                options.push_back(uiOptionName(option));
        // Two forms, so that a skin without options does not end in empty parentheses.
        platform::Sentence item = options.empty()
                                      ? platform::Sentence(kItem, {kStatusSkins[i].name, state})
                                      : platform::Sentence(kItemOf, {kStatusSkins[i].name, state,
                                                                     platform::listOf(std::move(options))});
        // The finished item is nested in the outer sentence, which adds whether the original was
        // kept.
        line(2, {skin.originalKept ? kOriginalKept : kOriginalNotKept, {std::move(item)}});
    }
    blank();
    line(0, kSettings);
    // Builds "name: on" or "name: off" first. A refusal that is not empty wraps that sentence
    // together with its reason, so the current value is still shown.
    const auto setting = [&](const platform::SentenceForm& name, bool on, const platform::Refusal& refusal) {
        platform::Sentence said(name, {onOff(on)});
        line(2, refusal.empty() ? said
                                : platform::Sentence(kUnswitchable, {std::move(said), refusal.sentence()}));
    };
    setting(kMultipleInstances, status.multipleInstances, status.multipleInstancesRefusal);
    // No refusal is passed here, so this setting is always shown in its plain form.
    setting(kStartWithWindows, status.autoStart, {});
    setting(kSmileySearch, status.smileySearch, status.smileySearchRefusal);
    // The heading appears only if something is pending. The names are data, so they are added
    // verbatim.
    if (!status.pendingJournal.empty()) {
        line(0, kInterrupted);
        for (const std::string& name : status.pendingJournal)
            line(2, platform::Sentence::verbatim(name));
    }
    return lines;
}

std::string statusText(const InstallationStatus& status) {
    std::string text;
    // The one place where indents become spaces, as in "  Running: no" for an indent of 2.
    for (const ReportLine& line : statusLines(status))
        text += std::string(std::size_t(line.indent), ' ') + line.text.english() + "\n";
    return text;
}

// Built by appending, so each piece must supply its own commas and closing brackets. The places on
// this machine and the reasons why a setting cannot be switched are told only by statusLines.
std::string statusJson(const InstallationStatus& status) {
    std::string json =
        "{\"program\":" + jsonString(status.program) + ",\"folder\":" + jsonString(status.folder);
    // An empty prefix or maker becomes null, while "found-by" stays a string even when empty.
    json += ",\"installation\":{\"prefix\":" +
            (status.winePrefix.empty() ? std::string("null") : jsonString(status.winePrefix)) +
            ",\"made-by\":" + (status.madeBy.empty() ? std::string("null") : jsonString(status.madeBy)) +
            ",\"found-by\":" + jsonString(status.foundBy) + "}";
    // No version registered is null, as the text's "none registered".
    json += ",\"messenger\":{\"version\":" +
            (status.version == kNoMessengerVersion ? std::string("null") : jsonString(status.version)) +
            ",\"supported\":" + (status.supported ? "true" : "false") + ",\"registered\":" +
            (status.registered && status.version != kNoMessengerVersion ? "true" : "false") +
            ",\"running\":" + (status.running ? "true" : "false") +
            ",\"executable\":" + (status.executable ? "true" : "false") +
            ",\"file-version\":" + (status.fileVersion ? jsonString(*status.fileVersion) : "null") +
            ",\"mismatch\":" + (status.mismatch ? "true" : "false") + "}";
    // The keys come from kStatusAdverts, as the names do in the text, so both reports cover the
    // same adverts in the same order.
    json += ",\"adverts\":{";
    for (std::size_t i = 0; i < kStatusAdverts.size(); ++i)
        json += (i ? "," : "") + jsonString(kStatusAdverts[i].key) + ":" +
                jsonString(words(kAdvertWords, status.adverts[i]));
    json += "},\"backup\":" + jsonString(words(kBackupWords, status.backup));
    // An empty path is written as "", not null.
    json += ",\"backup-file\":" + jsonString(status.backupPath) + ",\"earlier-backups\":[";
    for (std::size_t i = 0; i < status.earlierBackups.size(); ++i)
        json += (i ? "," : "") + jsonString(status.earlierBackups[i]);
    json += "]";
    // The file is there but its colour could not be read: a null colour.
    json += ",\"html\":" +
            (status.htmlColor
                 ? std::string("{\"color\":") +
                       (isHtmlColor(*status.htmlColor) ? jsonString(*status.htmlColor) : "null") + "}"
                 : std::string("null"));
    // Here and in "originals-kept" the same keys are used, so a script can join the two objects by
    // key.
    json += ",\"skins\":{";
    for (std::size_t i = 0; i < kStatusSkins.size(); ++i)
        json += (i ? "," : "") + jsonString(kStatusSkins[i].key) + ":" +
                jsonString(words(kSkinWords, status.skins[i].state));
    json += "},\"originals-kept\":{";
    for (std::size_t i = 0; i < kStatusSkins.size(); ++i)
        json += (i ? "," : "") + jsonString(kStatusSkins[i].key) + ":" +
                (status.skins[i].originalKept ? "true" : "false");
    // Written as the option keys themselves, not the names from kUiOptionNames, so rewording those
    // does not affect scripts.
    json += "},\"ui-options\":[";
    for (std::size_t i = 0; i < status.uiOptions.size(); ++i)
        json += (i ? "," : "") + jsonString(status.uiOptions[i]);
    // On and off are written as words, unlike the true and false of "messenger".
    json += "],\"registry\":{\"multiple-instances\":" + jsonString(onOffWord(status.multipleInstances)) +
            ",\"auto-start\":" + jsonString(onOffWord(status.autoStart)) +
            ",\"smiley-search\":" + jsonString(onOffWord(status.smileySearch)) + "},\"pending-journal\":[";
    for (std::size_t i = 0; i < status.pendingJournal.size(); ++i)
        json += std::string(i ? "," : "") + jsonString(status.pendingJournal[i]);
    // Closes the journal list and then the whole object.
    json += "]}";
    return json;
}

} // namespace workflows
