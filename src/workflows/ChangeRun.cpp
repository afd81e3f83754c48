#include "workflows/ChangeRun.h"

#include "engine/InstallationStore.h"
#include "engine/MessengerLocator.h"
#include "engine/PatchTable.h"
#include "engine/StatusLines.h"
#include "platform/Text.h"
#include "update/Digest.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <future>
#include <optional>

namespace workflows {

using namespace engine;
using namespace update;

namespace fs = std::filesystem;

namespace {

// parseJournal compares the first line with this text exactly. After a change to it, a journal
// already on disk counts as unreadable, and begin() deletes it without replaying its entries.
constexpr std::string_view kJournalHeader = "Quellix journal 1";

// The closing backslash matters twice: file names are appended directly, and commitRank's prefix
// test then cannot match a sibling folder such as "Quellix2".
std::string storePrefix(platform::Platform& system) {
    return system.localAppDataPath() + "\\Quellix\\";
}

std::string sha256Of(std::span<const std::uint8_t> bytes) {
    return digestHex(bytesDigest(bytes, DigestAlgorithm::SHA256), false);
}

// One step of a commit, as the journal records it.
struct Entry {
    // Write is the default, and parseJournal relies on it: its "write" branch never sets the kind.
    enum class Kind { Write, Remove, Setting } kind = Kind::Write;
    // `temporary` is the staged file that holds the new content; it stays empty for removals and
    // settings, which stage nothing.
    std::string target, temporary;
    // Size and digest describe the new content, not the old. A replay uses them to tell a complete
    // temporary from a damaged one, and a target already renamed from one changed by someone else.
    std::uint64_t size = 0;
    std::string sha256;
    std::string beforeStamp; // the target's as the run read it (Platform::fileStamp); empty: no file
    platform::RegistryChange change;
};

// Fields are separated by tabs; a field's own tabs, line breaks and backslashes are escaped.
std::string escaped(std::string_view field) {
    // Without this, Windows paths would not survive the round trip: in C:\temp the backslash and
    // the t would be read back as a tab. Written as C:\\temp, the pair becomes one backslash again
    // and "temp" follows unchanged.
    std::string out;
    for (char c : field) {
        if (c == '\\' || c == '\t' || c == '\n') {
            out += '\\';
            out += c == '\t' ? 't' : c == '\n' ? 'n' : '\\';
        } else {
            out += c;
        }
    }
    return out;
}

std::vector<std::string> fieldsOf(std::string_view line) {
    // Starts with one empty field, so even an empty line yields a fields[0] for parseJournal to
    // look at.
    std::vector<std::string> fields(1);
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\t') {
            // Only a bare tab separates fields. An escaped one arrives as a backslash and a t and
            // is handled by the next branch. A lone backslash at the end of the line has nothing
            // to escape and is kept as it is.
            fields.emplace_back();
        } else if (line[i] == '\\' && i + 1 < line.size()) {
            const char next = line[++i];
            fields.back() += next == 't' ? '\t' : next == 'n' ? '\n' : next;
        } else {
            fields.back() += line[i];
        }
    }
    return fields;
}

std::string journalText(const std::vector<Entry>& entries) {
    std::string text = std::string(kJournalHeader) + "\n";
    for (const Entry& entry : entries) {
        std::vector<std::string> fields;
        switch (entry.kind) {
        case Entry::Kind::Write:
            // The "-" stands for a target that did not exist when the run read it; parseJournal
            // turns it back into an empty stamp. Field order and count must match the six fields
            // expected there.
            fields = {"write",         entry.target,
                      entry.temporary, std::to_string(entry.size),
                      entry.sha256,    entry.beforeStamp.empty() ? std::string("-") : entry.beforeStamp};
            break;
        case Entry::Kind::Remove:
            // No "-" is needed here, because commit() records a removal only for a file that
            // existed when the run read it.
            fields = {"remove", entry.target, entry.beforeStamp};
            break;
        case Entry::Kind::Setting:
            // A change without an integer is written as "-". It cannot be confused with a negative
            // number, which has digits after the sign.
            fields = {"setting", entry.change.key, entry.change.value,
                      entry.change.integer ? std::to_string(*entry.change.integer) : "-"};
            break;
        }
        for (std::size_t i = 0; i < fields.size(); ++i)
            text += (i ? "\t" : "") + escaped(fields[i]);
        text += "\n";
    }
    return text;
}

// The entries, or nothing when the text is no journal of this program.
std::optional<std::vector<Entry>> parseJournal(std::string_view text) {
    // A single malformed line rejects the whole journal, so a replay never works from part of a
    // list. Empty text is rejected too, as the header was never seen, while a header alone gives a
    // valid list with no entries.
    std::vector<Entry> entries;
    bool header = true;
    for (std::size_t start = 0; start < text.size();) {
        // When the last line has no line break, find() returns npos and min() cuts it to the end
        // of the text. `start` then lands one past the size, which ends the loop.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (header) {
            if (line != kJournalHeader)
                return std::nullopt;
            header = false;
            continue;
        }
        const std::vector<std::string> fields = fieldsOf(line);
        Entry entry;
        if (fields[0] == "write" && fields.size() == 6) {
            entry.target = fields[1];
            entry.temporary = fields[2];
            if (std::from_chars(fields[3].data(), fields[3].data() + fields[3].size(), entry.size).ec !=
                std::errc())
                return std::nullopt;
            entry.sha256 = fields[4];
            entry.beforeStamp = fields[5] == "-" ? "" : fields[5];
        } else if (fields[0] == "remove" && fields.size() == 3) {
            entry.kind = Entry::Kind::Remove;
            entry.target = fields[1];
            entry.beforeStamp = fields[2];
        } else if (fields[0] == "setting" && fields.size() == 4) {
            entry.kind = Entry::Kind::Setting;
            entry.change.key = fields[1];
            entry.change.value = fields[2];
            if (fields[3] != "-") {
                std::int32_t integer = 0;
                if (std::from_chars(fields[3].data(), fields[3].data() + fields[3].size(), integer).ec !=
                    std::errc())
                    return std::nullopt;
                entry.change.integer = integer;
            }
        } else {
            return std::nullopt;
        }
        entries.push_back(std::move(entry));
    }
    if (header)
        return std::nullopt;
    return entries;
}

// The fixed order of a commit: the program's store first (the backup before the executable it keeps),
// then the executable, the skins, the HTML file and the settings; removals last.
int commitRank(const std::string& store, const Entry& entry) {
    if (entry.kind == Entry::Kind::Setting)
        return 4;
    if (entry.kind == Entry::Kind::Remove)
        return 5;
    const std::string& path = entry.target;
    if (path.size() > store.size() && platform::equalsIgnoringCase(path.substr(0, store.size()), store))
        return 0;
    const std::string folded = platform::foldCase(path);
    if (folded.ends_with("\\yahoomessenger.exe"))
        return 1;
    if (platform::equalsIgnoringCase(path, kHtmlReplacementPath))
        return 3;
    if (folded.ends_with("user.reg") && !folded.starts_with("c:"))
        return 4;
    return 2;
}

// Makes one entry. With `verify` (an interrupted run's journal), a target that already holds its new
// content is left alone, and one changed since the run read it is never overwritten; false then.
bool makeEntry(platform::Platform& system, const Entry& entry, bool verify) {
    switch (entry.kind) {
    case Entry::Kind::Setting:
        // Settings carry no stamp, so a replay applies them again whatever the present value is.
        system.applyRegistryChanges({entry.change});
        return true;
    case Entry::Kind::Remove:
        // A differing stamp means the file is already gone, which counts as done, or that it was
        // changed after the run read it, in which case it stays and the entry is reported as
        // unfinished.
        if (verify && system.fileStamp(entry.target) != entry.beforeStamp)
            return !system.fileExists(entry.target);
        return system.deleteFile(entry.target) || !system.fileExists(entry.target);
    case Entry::Kind::Write:
        break;
    }
    // The rename changes the target's stamp, so a mismatch alone does not tell a finished step
    // from a foreign change; the digest of the present content does. The temporary is of no
    // further use in either case.
    if (verify && system.fileStamp(entry.target) != entry.beforeStamp) {
        const auto now = platform::readFileIfThere(system, entry.target);
        system.deleteFile(entry.temporary);
        return now && sha256Of(*now) == entry.sha256; // renamed already, or changed since
    }
    if (verify) {
        const auto staged = platform::readFileIfThere(system, entry.temporary);
        // The temporary may have been lost or altered since the interruption, so it is checked
        // against the journal before it replaces a target that is still as the run read it.
        if (!staged || staged->size() != entry.size || sha256Of(*staged) != entry.sha256) {
            system.deleteFile(entry.temporary);
            return false;
        }
    }
    system.commitStagedFile(entry.temporary, entry.target);
    return true;
}

// Quotes each name and joins them as a sentence would: three names give "a", "b" and "c", and a
// single name stands alone.
std::string fileList(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + ("\"" + names[i] + "\"");
    return text;
}

std::string nameOf(const Entry& entry) {
    return entry.kind == Entry::Kind::Setting
               ? "HKEY_CURRENT_USER\\" + entry.change.key + "\\" + entry.change.value
               : entry.target;
}

// Removes what staging left where no journal names it any longer.
void discardTemporaries(platform::Platform& system, const std::vector<Entry>& entries) {
    // Harmless after a partial replay: an entry already renamed has no temporary under that name
    // any more.
    for (const Entry& entry : entries)
        if (entry.kind == Entry::Kind::Write && !entry.temporary.empty())
            system.deleteFile(entry.temporary);
}

// With the lock held and no journal left, every staged temporary in these folders is a killed run's.
void removeStagedLeftovers(platform::Platform& system, const std::vector<std::string>& folders) {
    namespace fs = std::filesystem;
    // A folder that cannot be opened sets `error` and is skipped. The scan does not descend, so
    // subfolders have to be listed by the caller.
    for (const std::string& folder : folders) {
        std::error_code error;
        for (fs::directory_iterator it(system.nativePath(folder), error), end; !error && it != end;
             it.increment(error)) {
            const std::string name = it->path().filename().string();
            // Only regular files whose names stagedTargetName recognises are deleted. The
            // separator follows the folder's own style, as the Wine prefix comes in as a path
            // starting with a slash.
            if (!platform::stagedTargetName(name).empty() && it->is_regular_file(error))
                system.deleteFile(folder + (folder.front() == '/' ? "/" : "\\") + name);
        }
    }
}

} // namespace

std::string journalPath(platform::Platform& system) {
    return storePrefix(system) + "Journal.txt";
}

std::vector<std::string> pendingJournalOf(platform::Platform& system) {
    const auto bytes = platform::readFileIfThere(system, journalPath(system));
    if (!bytes)
        return {};
    const auto entries = parseJournal(std::string(bytes->begin(), bytes->end()));
    if (!entries)
        return {"(unreadable journal " + journalPath(system) + ")"};
    std::vector<std::string> names;
    for (const Entry& entry : *entries)
        names.push_back(nameOf(entry));
    return names;
}

ChangeRun::ChangeRun(platform::Platform& system, Mode mode, int lockWaitMilliseconds)
    : m_system(system), m_mode(mode), m_lockWait(lockWaitMilliseconds),
      // A dry run asks for no rights, so it checks only what it may check as it is.
      m_staged(system, mode == Mode::Commit || system.hasAdministratorRights()) {}

ChangeRun::~ChangeRun() = default;

void ChangeRun::tidy(const std::string& messengerFolder) {
    moveEarlierStore(m_system, messengerFolder);
    std::vector<std::string> folders{messengerFolder,
                                     messengerFolder + "\\skins\\Default\\IMWindow",
                                     messengerFolder + "\\skins\\Default\\FriendList",
                                     messengerFolder + "\\skins\\Default\\ContactCard",
                                     "C:\\",
                                     installationStoreFolder(m_system, messengerFolder),
                                     m_system.localAppDataPath() + "\\Quellix"};
    if (const std::filesystem::path prefix = platform::winePrefixOf(m_system); !prefix.empty())
        folders.push_back(std::filesystem::absolute(prefix).string());
    removeStagedLeftovers(m_system, folders);
}

AddLine ChangeRun::collect() {
    return [this](const platform::Sentence& line) { m_lines.push_back(line); };
}

void ChangeRun::recordFolder() {
    const std::string record = storeRecordPath(m_staged, m_folder);
    const std::string store = record.substr(0, record.rfind('\\') + 1);
    const auto& files = m_staged.files();
    const bool keeps = std::any_of(files.begin(), files.end(), [&](const StagedSystem::File& file) {
        return file.bytes && file.path.size() > store.size() &&
               platform::equalsIgnoringCase(std::string_view(file.path).substr(0, store.size()), store);
    });
    if (keeps && !m_staged.fileExists(record)) {
        const std::string folder = m_system.resolvedFolder(m_folder) + "\n";
        m_staged.writeFile(record, {reinterpret_cast<const std::uint8_t*>(folder.data()), folder.size()});
    }
}

platform::Refusal ChangeRun::begin(const std::string& messengerFolder) {
    m_folder = messengerFolder;
    if (m_mode == Mode::DryRun)
        return {};
    std::string holder;
    m_lock = m_system.lockRuns(storePrefix(m_system) + "Run.lock", m_lockWait, holder);
    if (!m_lock)
        return refusal::kAnotherRun;
    // An interrupted commit is finished before anything else is read.
    const std::string journal = journalPath(m_system);
    const auto bytes = platform::readFileIfThere(m_system, journal);
    if (!bytes) {
        tidy(messengerFolder);
        return {};
    }
    const auto entries = parseJournal(std::string(bytes->begin(), bytes->end()));
    std::vector<std::string> unfinished;
    if (entries) {
        for (const Entry& entry : *entries) {
            try {
                if (!makeEntry(m_system, entry, true))
                    unfinished.push_back(nameOf(entry));
            } catch (const std::exception&) {
                unfinished.push_back(nameOf(entry));
            }
        }
        discardTemporaries(m_system, *entries);
    }
    m_system.deleteFile(journal);
    tidy(messengerFolder);
    if (!entries)
        m_lines.emplace_back(status_line::kInterruptedJournalRemoved);
    else if (unfinished.empty())
        m_lines.emplace_back(status_line::kInterruptedFinished);
    else
        m_lines.push_back(platform::Sentence(status_line::kInterruptedNotFinished, {fileList(unfinished)}));
    return {};
}

void ChangeRun::commit(const AddLine& addLine) {
    if (m_mode == Mode::DryRun)
        throw std::logic_error("a dry run commits nothing");
    recordFolder();
    std::vector<Entry> entries;
    std::vector<platform::RegistryChange> settings;
    for (const StagedSystem::Setting& setting : m_staged.settings())
        settings.push_back(setting.change);
    const auto nothingChanged = [&](const std::exception& error) {
        discardTemporaries(m_system, entries);
        return platform::FileError(nothingChangedRefusal(error.what()).english());
    };
    try {
        // Each file is hashed on a thread of its own while the files are written and flushed: the
        // executable and its backup are megabytes apiece.
        std::vector<std::future<std::string>> hashes;
        for (const StagedSystem::File& file : m_staged.files()) {
            Entry entry;
            entry.target = file.path;
            entry.beforeStamp = file.stamp;
            if (file.bytes && file.before && *file.bytes == *file.before)
                continue; // written as it was: nothing to change
            if (!file.bytes) {
                if (!file.before)
                    continue; // made and removed by the run itself
                entry.kind = Entry::Kind::Remove;
            } else {
                entry.size = file.bytes->size();
                hashes.resize(entries.size() + 1);
                hashes.back() =
                    std::async(std::launch::async, [bytes = std::span<const std::uint8_t>(*file.bytes)] {
                        return sha256Of(bytes);
                    });
                entry.temporary = m_system.stageFile(file.path, *file.bytes);
            }
            entries.push_back(std::move(entry));
        }
        for (std::size_t index = 0; index < hashes.size(); ++index)
            if (hashes[index].valid())
                entries[index].sha256 = hashes[index].get();
        if (!settings.empty()) {
            // In a Wine prefix the settings are one file, rewritten once; on Windows the registry's own.
            const std::string userRegistry =
                platform::winePrefixOf(m_system).empty()
                    ? std::string()
                    : fs::absolute(platform::winePrefixOf(m_system) / "user.reg").string();
            const std::string stamp = userRegistry.empty() ? std::string() : m_system.fileStamp(userRegistry);
            if (auto registry = m_system.currentUserRegistryWith(settings)) {
                const auto& [path, text] = *registry;
                const std::span bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
                Entry entry;
                entry.target = path;
                entry.size = text.size();
                entry.sha256 = sha256Of(bytes);
                entry.beforeStamp = path == userRegistry ? stamp : m_system.fileStamp(path);
                entry.temporary = m_system.stageFile(path, bytes);
                entries.push_back(std::move(entry));
            } else {
                for (const platform::RegistryChange& change : settings) {
                    Entry entry;
                    entry.kind = Entry::Kind::Setting;
                    entry.change = change;
                    entries.push_back(std::move(entry));
                }
            }
        }
    } catch (const std::exception& error) {
        throw nothingChanged(error);
    }
    const std::string store = storePrefix(m_system); // the settings tell where: read once, not per comparison
    std::stable_sort(entries.begin(), entries.end(), [&store](const Entry& a, const Entry& b) {
        return commitRank(store, a) < commitRank(store, b);
    });

    if (!entries.empty()) {
        // The commit point: the journal in place, written whole after every file it names.
        const std::string journal = journalPath(m_system);
        try {
            const std::string text = journalText(entries);
            const std::string temporary = m_system.stageFile(
                journal, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
            // Once more, just before the first rename: nothing may have started meanwhile.
            std::string refusal;
            if (messengerRuns(m_system))
                refusal = std::string(refusal::kRunning.english);
            else if (!settings.empty())
                refusal = m_system.registryWriteRefusal();
            // Nor may another program have changed a file the run read.
            for (const Entry& entry : entries)
                if (refusal.empty() && entry.kind != Entry::Kind::Setting &&
                    m_system.fileStamp(entry.target) != entry.beforeStamp)
                    refusal =
                        "\"" + entry.target + "\" was changed by another program while this run was made";
            if (!refusal.empty()) {
                m_system.deleteFile(temporary);
                throw platform::FileError(refusal);
            }
            m_system.commitStagedFile(temporary, journal);
        } catch (const std::exception& error) {
            throw nothingChanged(error);
        }
        std::vector<std::string> done;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            try {
                makeEntry(m_system, entries[i], false);
            } catch (const std::exception& error) {
                std::vector<std::string> left;
                for (std::size_t j = i; j < entries.size(); ++j)
                    left.push_back(nameOf(entries[j]));
                throw platform::FileError(
                    std::string(error.what()) + (done.empty() ? "" : " Changed: " + fileList(done) + ".") +
                    " Not changed: " + fileList(left) + ". The next run finishes the rest.");
            }
            done.push_back(nameOf(entries[i]));
        }
        m_system.deleteFile(journal);
    }
    for (const platform::Sentence& line : m_lines)
        addLine(line);
}

std::vector<std::string> ChangeRun::englishLines() const {
    std::vector<std::string> lines;
    for (const platform::Sentence& line : m_lines)
        lines.push_back(line.english());
    return lines;
}

} // namespace workflows
