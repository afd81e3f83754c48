#include "workflows/StatusReport.h"

#include "engine/MessengerLocator.h"
#include "platform/Text.h"

#include <cctype>
#include <cstdio>

namespace {

constexpr std::string_view kUiOptionNames[] = {"Insider Button", "Email Button", "Mobile Button",
                                               "Voice Button",   "Contact Card", "Plugins Toolbar",
                                               "Contacts Tab",   "YUpdates Tab", "System Notifications"};

std::string_view onOff(bool on) {
    return on ? "on" : "off";
}

} // namespace

std::string JsonString(std::string_view text) {
    std::string quoted = "\"";
    for (std::size_t at = 0; at < text.size();) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (c >= 0x80) {
            const std::size_t length = platform::utf8SequenceLength(text.substr(at));
            quoted += length ? text.substr(at, length) : std::string_view("\xEF\xBF\xBD");
            at += length ? length : 1;
            continue;
        }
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
    for (const char c : color.substr(1))
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// Each state's word for scripts and its words for people, in the order of its enumeration.
struct Words {
    std::string_view json, text;
};
constexpr Words kAdvertWords[] = {{"removed", "removed"}, {"present", "present"}, {"not-found", "not found"}};
constexpr Words kBackupWords[] = {
    {"absent", "absent"},
    {"original", "the original of this release"},
    {"other-release",
     "of another release: Yahoo Messenger was reinstalled or updated after the backup was made; "
     "apply the advert options again"},
    {"changed-elsewhere",
     "of this release, but the executable also differs from it where this program never writes "
     "(changed by another program, or damaged)"},
    {"carries-patches", "carries patches: it is not an original"},
    {"executable-not-found", "present, but YahooMessenger.exe was not found, so its release is unknown"},
};
constexpr Words kSkinWords[] = {{"as-installed", "as installed"},
                                {"changed", "changed by Quellix"},
                                {"not-recognised", "not recognised"},
                                {"missing", "missing"}};

template <typename State, std::size_t N> const Words& words(const Words (&table)[N], State state) {
    return table[static_cast<std::size_t>(state)];
}

std::string_view uiOptionName(std::string_view key) {
    for (std::size_t i = 0; i < UiOptionKeys.size(); ++i)
        if (UiOptionKeys[i] == key)
            return kUiOptionNames[i];
    return key;
}

} // namespace

std::string_view AdvertStateText(AdvertState state) {
    return words(kAdvertWords, state).text;
}

std::string_view BackupStateText(BackupState state) {
    return words(kBackupWords, state).text;
}

std::string_view SkinStateText(SkinState state) {
    return words(kSkinWords, state).text;
}

std::string StatusText(const InstallationStatus& status) {
    // A Windows path a person cannot look up by hand gets its place on this machine beneath it.
    const auto hostLine = [&status](const std::string& path, std::string_view indent) {
        const auto host = status.hostPaths.find(path);
        return host == status.hostPaths.end()
                   ? std::string()
                   : std::string(indent) + "(on this machine: " + host->second + ")\n";
    };
    std::string text = "Quellix " + status.program + "\nFolder: " + status.folder + "\n";
    if (!status.foundBy.empty())
        text += "Found by: " + status.foundBy + "\n";
    if (!status.winePrefix.empty())
        text += "Wine prefix: " + status.winePrefix +
                (status.madeBy.empty() ? "" : " (" + status.madeBy + ")") + "\n";
    if (const auto host = status.hostPaths.find(status.folder); host != status.hostPaths.end())
        text += "Folder on this machine: " + host->second + "\n";
    text += "\nYahoo Messenger\n";
    const bool none = status.version == "0.0.0.0";
    text += "  Version: " + (none ? std::string("none registered") : status.version) +
            (none                 ? ""
             : !status.registered ? " (supported; not registered: YahooMessenger.exe's own)"
             : status.supported   ? " (supported)"
                                  : " (not supported)") +
            "\n";
    text += std::string("  Running: ") + (status.running ? "yes" : "no") + "\n";
    text += std::string("  YahooMessenger.exe: ") + (status.executable ? "found" : "not found") +
            (status.fileVersion ? " (file version " + *status.fileVersion + ")" : "") + "\n";
    if (status.mismatch)
        text += "  Mismatch: YahooMessenger.exe is version " + *status.fileVersion + ", but version " +
                status.version + " is registered; the advert options change nothing here until they agree\n";
    text += "\nAdverts\n";
    for (std::size_t i = 0; i < StatusAdverts.size(); ++i)
        text += "  " + std::string(StatusAdverts[i].name) + ": " +
                std::string(AdvertStateText(status.adverts[i])) + "\n";
    text += "\nBackup YahooMessenger.bak: " + std::string(BackupStateText(status.backup)) + "\n";
    if (!status.backupPath.empty())
        text += "  " + std::string(status.backup == BackupState::Absent ? "Made at: " : "At: ") +
                status.backupPath + "\n" + hostLine(status.backupPath, "    ");
    for (const std::string& earlier : status.earlierBackups)
        text += "  Left by an earlier version, not this installation's original: " + earlier + "\n" +
                hostLine(earlier, "    ");
    text += "HTML replacement file: " +
            (status.htmlColor
                 ? "present, background " + (status.htmlColor->empty() ? "unknown" : *status.htmlColor)
                 : std::string("absent")) +
            "\n\nSkins\n";
    for (std::size_t i = 0; i < StatusSkins.size(); ++i) {
        const auto& skin = status.skins[i];
        text += "  " + std::string(StatusSkins[i].name) + ": " + std::string(SkinStateText(skin.state));
        if (i == 1 && !status.uiOptions.empty()) {
            text += " (";
            for (std::size_t o = 0; o < status.uiOptions.size(); ++o)
                text += (o ? ", " : "") + std::string(uiOptionName(status.uiOptions[o]));
            text += ")";
        }
        text += skin.originalKept ? "; original kept\n" : "; original not kept\n";
    }
    text += "\nSettings\n";
    const auto unswitchable = [](const std::string& refusal) {
        return refusal.empty() ? std::string() : " (cannot be switched: " + refusal + ")";
    };
    text += "  Multiple instances: " + std::string(onOff(status.multipleInstances)) +
            unswitchable(status.multipleInstancesRefusal) + "\n";
    text += "  Start with Windows: " + std::string(onOff(status.autoStart)) + "\n";
    text += "  Smiley search: " + std::string(onOff(status.smileySearch)) +
            unswitchable(status.smileySearchRefusal) + "\n";
    if (!status.pendingJournal.empty()) {
        text += "Interrupted run, finished by the next run that changes anything:\n";
        for (const std::string& name : status.pendingJournal)
            text += "  " + name + "\n";
    }
    return text;
}

std::string StatusJson(const InstallationStatus& status) {
    std::string json =
        "{\"program\":" + JsonString(status.program) + ",\"folder\":" + JsonString(status.folder);
    json += ",\"installation\":{\"prefix\":" +
            (status.winePrefix.empty() ? std::string("null") : JsonString(status.winePrefix)) +
            ",\"made-by\":" + (status.madeBy.empty() ? std::string("null") : JsonString(status.madeBy)) +
            ",\"found-by\":" + JsonString(status.foundBy) + "}";
    // No version registered is null, as the text's "none registered".
    json += ",\"messenger\":{\"version\":" +
            (status.version == NoMessengerVersion ? std::string("null") : JsonString(status.version)) +
            ",\"supported\":" + (status.supported ? "true" : "false") + ",\"registered\":" +
            (status.registered && status.version != NoMessengerVersion ? "true" : "false") +
            ",\"running\":" + (status.running ? "true" : "false") +
            ",\"executable\":" + (status.executable ? "true" : "false") +
            ",\"file-version\":" + (status.fileVersion ? JsonString(*status.fileVersion) : "null") +
            ",\"mismatch\":" + (status.mismatch ? "true" : "false") + "}";
    json += ",\"adverts\":{";
    for (std::size_t i = 0; i < StatusAdverts.size(); ++i)
        json += (i ? "," : "") + JsonString(StatusAdverts[i].key) + ":" +
                JsonString(words(kAdvertWords, status.adverts[i]).json);
    json += "},\"backup\":" + JsonString(words(kBackupWords, status.backup).json);
    json += ",\"backup-file\":" + JsonString(status.backupPath) + ",\"earlier-backups\":[";
    for (std::size_t i = 0; i < status.earlierBackups.size(); ++i)
        json += (i ? "," : "") + JsonString(status.earlierBackups[i]);
    json += "]";
    // The file is there but its colour could not be read: a null colour.
    json += ",\"html\":" +
            (status.htmlColor
                 ? std::string("{\"color\":") +
                       (isHtmlColor(*status.htmlColor) ? JsonString(*status.htmlColor) : "null") + "}"
                 : std::string("null"));
    json += ",\"skins\":{";
    for (std::size_t i = 0; i < StatusSkins.size(); ++i)
        json += (i ? "," : "") + JsonString(StatusSkins[i].key) + ":" +
                JsonString(words(kSkinWords, status.skins[i].state).json);
    json += "},\"originals-kept\":{";
    for (std::size_t i = 0; i < StatusSkins.size(); ++i)
        json += (i ? "," : "") + JsonString(StatusSkins[i].key) + ":" +
                (status.skins[i].originalKept ? "true" : "false");
    json += "},\"ui-options\":[";
    for (std::size_t i = 0; i < status.uiOptions.size(); ++i)
        json += (i ? "," : "") + JsonString(status.uiOptions[i]);
    json += "],\"registry\":{\"multiple-instances\":" + JsonString(onOff(status.multipleInstances)) +
            ",\"auto-start\":" + JsonString(onOff(status.autoStart)) +
            ",\"smiley-search\":" + JsonString(onOff(status.smileySearch)) + "},\"pending-journal\":[";
    for (std::size_t i = 0; i < status.pendingJournal.size(); ++i)
        json += std::string(i ? "," : "") + JsonString(status.pendingJournal[i]);
    json += "]}";
    return json;
}
