/*
 * Finds messenger installations by collecting candidate folders from the registry and the Program
 * Files folders of each system, keeping those that hold the executable, and pairing them with the
 * system's registered version and, on request, the executable's own. A search runs from
 * findInstallations through installationsOf to a Candidates object per system, either in order or
 * spread over threads whose answers are merged in the systems' order. Places that cannot be read
 * are told through a callback and do not end the search. The remaining functions work on such
 * results or on a single folder: a stamp for reusing an answer, a refusal or notice for a folder,
 * and the text and JSON forms.
 */
#include "workflows/Installations.h"

#include "engine/InstallationStore.h"
#include "engine/MessengerLocator.h"
#include "engine/PatchEngine.h"
#include "engine/VersionResource.h"
#include "platform/Text.h"
#include "workflows/Notices.h"
#include "workflows/StatusReport.h"
#include "workflows/Workflow.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <set>
#include <thread>

namespace workflows {

using namespace engine;

namespace {

using platform::RegistryAccess;
using platform::RegistryRoot;

constexpr std::string_view kCurrentVersion = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
// The views an installer may have written to: the 32-bit one the messenger uses, the system's own, the
// user's.
constexpr RegistryRoot kRoots[] = {RegistryRoot::LocalMachine, RegistryRoot::LocalMachineNative,
                                   RegistryRoot::CurrentUser};
constexpr std::string_view kRunValues[] = {"Yahoo! Pager", "Messenger (Yahoo!)"};

// Stops at three characters so that a drive root keeps its separator: "C:\" stays as it is, while
// "C:\Yahoo!\" becomes "C:\Yahoo!".
std::string withoutTrailingSeparators(std::string folder) {
    while (folder.size() > 3 && (folder.back() == '\\' || folder.back() == '/'))
        folder.pop_back();
    return folder;
}

// The program a command names: the quoted first word, else everything up to ".exe".
std::string programOf(std::string_view command) {
    while (!command.empty() && command.front() == ' ')
        command.remove_prefix(1);
    if (!command.empty() && command.front() == '"') {
        // The search starts at 1 to pass the opening quote. An unclosed quote gives an empty
        // program, from which folderOf makes an empty folder that add ignores.
        const std::size_t end = command.find('"', 1);
        return end == std::string_view::npos ? std::string() : std::string(command.substr(1, end - 1));
    }
    // The position found in the folded copy is used to cut the original, so this relies on
    // foldCase keeping the length of the text.
    const std::string folded = platform::foldCase(command);
    const std::size_t exe = folded.find(".exe");
    // The 4 keeps ".exe" itself: "C:\Y\a.exe -quiet" has it at 6, so the first 10 characters
    // remain. Without ".exe" the whole command is taken, arguments included.
    return exe == std::string::npos ? std::string(command) : std::string(command.substr(0, exe + 4));
}

// A bare program name without a separator gives an empty folder, which add drops.
std::string folderOf(std::string_view program) {
    const std::size_t slash = program.find_last_of("\\/");
    return slash == std::string_view::npos ? std::string() : std::string(program.substr(0, slash));
}

// Both words must occur, in either order and any case; one alone would let in unrelated products.
bool namesMessenger(std::string_view name) {
    const std::string folded = platform::foldCase(name);
    return folded.find("yahoo") != std::string::npos && folded.find("messenger") != std::string::npos;
}

// The candidate folders of one system, in order, each with where it was named.
class Candidates {
public:
    // Keeps references to the system and the callback, so both must outlive this object.
    Candidates(platform::Platform& system, const SkippedLine& skipped, std::string_view systemName)
        : m_system(system), m_skipped(skipped), m_systemName(systemName) {}

    // Stops at the first found when `firstOnly`.
    std::vector<std::pair<std::string, std::string>> collect(bool firstOnly) {
        // No key or value can name the messenger without "yahoo": a registry without it has only the
        // Program Files folders to offer, and most of a home's prefixes are such.
        const bool named = m_system.registryMayMention("yahoo") && registryPlaces(firstOnly);
        // The Program Files folders are left out only when one installation is enough and the
        // registry has already given it.
        if (!(named && firstOnly))
            programFiles();
        // Hands over the list itself, so an object serves for one collect.
        return std::move(m_found);
    }

private:
    // Whether one was found.
    bool registryPlaces(bool firstOnly) {
        // All three roots are tried for one kind of place before the next kind begins. This order
        // decides which folder comes first, and whose wording is kept when several places name the
        // same one.
        for (const RegistryRoot root : kRoots)
            if (auto key = open(root, std::string(kCurrentVersion) + "\\Run"))
                for (std::string_view name : kRunValues)
                    add(folderOf(programOf(read(*key, name))),
                        "its start-with-Windows value \"" + std::string(name) + "\"");
        // Checked only between kinds of place, so even a firstOnly search can return several
        // folders here; installationsOf then takes the first.
        if (firstOnly && !m_found.empty())
            return true;
        for (const RegistryRoot root : kRoots)
            if (auto key = open(root, std::string(kCurrentVersion) + "\\App Paths\\YahooMessenger.exe")) {
                const std::string program = read(*key, "");
                // The first value names the program, so its folder is cut out; "Path" is used as a
                // folder directly. An unreadable first value also comes back empty and leads to
                // "Path".
                add(program.empty() ? read(*key, "Path") : folderOf(program), "its App Paths entry");
            }
        if (firstOnly && !m_found.empty())
            return true;
        for (const RegistryRoot root : kRoots)
            uninstallEntries(root);
        return !m_found.empty();
    }

    std::unique_ptr<platform::RegistryKey> open(RegistryRoot root, const std::string& path) {
        return m_system.openRegistryKey(root, path, RegistryAccess::Read);
    }

    // Turns an unreadable value into an empty string after telling the callback, so callers treat
    // it like an absent one and go on to their next source.
    std::string read(platform::RegistryKey& key, std::string_view name) {
        try {
            return key.readString(name);
        } catch (const platform::RegistryError& error) {
            m_skipped("Skipped a registry value of " + m_systemName + ": " + error.what() + ".");
            return {};
        }
    }

    void uninstallEntries(RegistryRoot root) {
        const std::string path = std::string(kCurrentVersion) + "\\Uninstall";
        const auto uninstall = open(root, path);
        if (!uninstall)
            return;
        for (const std::string& name : uninstall->subkeyNames()) {
            const auto entry = open(root, path + "\\" + name);
            // The key's own name is tested first, so DisplayName is read only when that name does
            // not settle it.
            if (!entry || !(namesMessenger(name) || namesMessenger(read(*entry, "DisplayName"))))
                continue;
            const std::string location = read(*entry, "InstallLocation");
            // Without an InstallLocation the uninstaller's folder stands in: "C:\Y\remove.exe" /u
            // gives C:\Y. If that is not the messenger's folder, add rejects it for lack of the
            // executable.
            add(location.empty() ? folderOf(programOf(read(*entry, "UninstallString"))) : location,
                "its uninstall entry");
        }
    }

    // The 32-bit Program Files first: the messenger is a 32-bit program.
    void programFiles() {
        // A missing key or value falls back to the usual C: paths below. Trying a folder that does
        // not exist is harmless, since add looks for the executable.
        const auto key = open(RegistryRoot::LocalMachineNative, std::string(kCurrentVersion));
        std::string x86 = key ? read(*key, "ProgramFilesDir (x86)") : std::string();
        std::string native = key ? read(*key, "ProgramFilesDir") : std::string();
        add((x86.empty() ? std::string("C:\\Program Files (x86)") : x86) + "\\Yahoo!\\Messenger",
            "the Program Files (x86) folder");
        add((native.empty() ? std::string("C:\\Program Files") : native) + "\\Yahoo!\\Messenger",
            "the Program Files folder");
    }

    // Filters twice. m_seen works on the folder's text and drops repeats before the disk is
    // touched; m_installations works on what the folder turns out to be. In both, the first place
    // to name a folder wins and later ones are dropped with their foundBy.
    void add(const std::string& folder, std::string foundBy) {
        if (folder.empty() || !m_seen.insert(folderIdentity(folder)).second)
            return;
        // Only a folder the messenger is in counts; a stale entry of an uninstalled one does not. One
        // reached by two names (a linked folder) is one installation.
        const std::string named = withoutTrailingSeparators(folder);
        // The order matters: an installation's identity is recorded only once its executable is
        // known to be there.
        if (m_system.fileExists(messengerExecutable(named)) &&
            m_installations.insert(installationIdentity(m_system, named)).second)
            m_found.emplace_back(named, std::move(foundBy));
    }

    platform::Platform& m_system;
    const SkippedLine& m_skipped;
    std::string m_systemName;
    // m_seen also holds folders that were rejected, so a stale folder named in several places is
    // looked up once.
    std::set<std::string> m_seen, m_installations;
    std::vector<std::pair<std::string, std::string>> m_found;
};

// A registry error counts as nothing registered, which mismatched in turn never reports as a
// mismatch.
std::string registeredVersion(platform::Platform& system) {
    try {
        return readMessengerVersion(system);
    } catch (const platform::RegistryError&) {
        return std::string(kNoMessengerVersion);
    }
}

std::optional<std::string> fileVersion(platform::Platform& system, const std::string& folder) {
    const auto image = platform::readSharedIfThere(system, messengerExecutable(folder));
    return image ? fileVersionOf(*image) : std::nullopt;
}

bool mismatched(std::string_view version, const std::optional<std::string>& fileVersion) {
    // A folder with nothing registered belongs to no other release.
    return fileVersion && version != kNoMessengerVersion && !sameRelease(version, *fileVersion);
}

} // namespace

// Judges by the versions stored when the search ran. With InstallationSearch::fileVersions off
// there is no file version, and this returns false.
bool Installation::mismatch() const {
    return mismatched(version, fileVersion);
}

// Compares field by field as text, so long numbers cannot overflow. "10, 0, 0, 1270" and
// "10.0.0.1270" both become 10 / 0 / 0 / 1270. The number of fields counts too: "10.0" and
// "10.0.0" differ.
bool sameRelease(std::string_view a, std::string_view b) {
    const auto fields = [](std::string_view version) {
        // Starts with one empty field so that back() is valid for the first character.
        std::vector<std::string> parts(1);
        for (const char c : version) {
            if (c == '.' || c == ',')
                parts.emplace_back();
            else if (c != ' ')
                parts.back() += c;
        }
        for (std::string& part : parts) {
            const std::size_t digit = part.find_first_not_of('0'); // "0010" is 10, "000" is 0
            // An empty field stays empty instead of becoming "0", so "10..1" is not the same as
            // "10.0.1".
            part = digit == std::string::npos ? (part.empty() ? "" : "0") : part.substr(digit);
        }
        return parts;
    };
    return fields(a) == fields(b);
}

namespace {

// The installations of one system, in the order of their places.
std::vector<Installation> installationsOf(const platform::MessengerSystem& found,
                                          const InstallationSearch& search, const SkippedLine& skipped) {
    const std::string systemName =
        found.winePrefix.empty() ? std::string("Windows") : "the Wine prefix " + found.winePrefix.string();
    auto candidates = Candidates(*found.system, skipped, systemName).collect(search.firstOnly);
    std::vector<Installation> installations;
    if (candidates.empty())
        return installations;
    // Read once per system and given to each of its folders. With two releases side by side, at
    // least one of them therefore shows as mismatched if the file versions are read.
    const std::string version = registeredVersion(*found.system);
    for (auto& [folder, foundBy] : candidates) {
        Installation installation{
            found.winePrefix, found.madeBy, found.system, folder, std::move(foundBy), version, {}};
        if (search.fileVersions)
            installation.fileVersion = fileVersion(*found.system, installation.folder);
        installations.push_back(std::move(installation));
        if (search.firstOnly)
            break;
    }
    return installations;
}

// A home may hold hundreds of prefixes; their files are read side by side.
unsigned searchThreads(std::size_t systems) {
    // hardware_concurrency may return 0 when the number is unknown, hence the floor of one.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    // The smallest of the three wins: 300 systems on 8 cores give 8 threads, 3 systems give 3, and
    // 300 on 64 cores give 16. No systems give 0, which findInstallations handles in its
    // sequential branch.
    return static_cast<unsigned>(std::min<std::size_t>({systems, cores, 16}));
}

} // namespace

std::vector<Installation> findInstallations(const std::vector<platform::MessengerSystem>& systems,
                                            const InstallationSearch& search) {
    // Calling an empty std::function throws, so a missing callback is replaced by one that does
    // nothing.
    const SkippedLine skipped = search.skipped ? search.skipped : [](std::string_view) {};
    const auto cancelled = [&search] { return search.cancelled && search.cancelled(); };
    std::vector<Installation> installations;
    if (search.firstOnly || searchThreads(systems.size()) < 2) {
        // In order, to stop at the first.
        for (const platform::MessengerSystem& found : systems) {
            // Giving up returns what was found so far, not an empty list.
            if ((search.firstOnly && !installations.empty()) || cancelled())
                break;
            for (Installation& installation : installationsOf(found, search, skipped))
                installations.push_back(std::move(installation));
        }
        return installations;
    }
    // Each system's answer and skipped places are kept apart and told in the systems' order.
    struct Answer {
        std::vector<Installation> installations;
        std::vector<std::string> skipped;
    };
    // Sized before the threads start and not resized after, and each worker writes only to the
    // elements whose index it claimed, so no lock is needed.
    std::vector<Answer> answers(systems.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        // The atomic increment gives each index to one worker. An index claimed just as the search
        // is cancelled keeps an empty answer. Workers call cancelled at the same time, so the
        // caller's function must allow for that.
        for (std::size_t index; (index = next++) < systems.size() && !cancelled();) {
            Answer& answer = answers[index];
            // Lines are gathered in the answer instead of going to the caller's callback, which
            // would otherwise be called from several threads at once and in random order.
            answer.installations = installationsOf(systems[index], search, [&answer](std::string_view line) {
                answer.skipped.emplace_back(line);
            });
        }
    };
    std::vector<std::thread> workers;
    // Counts from 1 because the calling thread works too: for 8 threads, 7 are started here.
    for (unsigned thread = 1; thread < searchThreads(systems.size()); ++thread)
        workers.emplace_back(work);
    work();
    // Joining must come before the answers are read; it makes the workers' writes visible to this
    // thread.
    for (std::thread& worker : workers)
        worker.join();
    for (Answer& answer : answers) {
        for (const std::string& line : answer.skipped)
            skipped(line);
        for (Installation& installation : answer.installations)
            installations.push_back(std::move(installation));
    }
    return installations;
}

namespace {

// A search tells the first places it could not read, then how many more: a front end's settings may name
// thousands of missing prefixes, and the log keeps only its last lines.
constexpr int kSkippedLinesTold = 10;

// Passes on the first ten lines and counts the rest; the destructor tells the remainder. Twelve
// skipped places give ten lines and then "and 2 more places that could not be read".
class BoundedSkips {
public:
    explicit BoundedSkips(SkippedLine skipped) : m_skipped(std::move(skipped)) {}
    ~BoundedSkips() {
        if (m_count > kSkippedLinesTold)
            m_skipped("and " + std::to_string(m_count - kSkippedLinesTold) +
                      " more places that could not be read");
    }
    // The returned function points back to this object, which must outlive it and stay where it
    // is. The count is a plain int, so calls must not overlap; findInstallations keeps to this by
    // replaying its workers' lines after they are joined.
    SkippedLine line() {
        return [this](std::string_view text) {
            if (++m_count <= kSkippedLinesTold)
                m_skipped(text);
        };
    }

private:
    SkippedLine m_skipped;
    int m_count = 0;
};

} // namespace

std::vector<Installation> findInstallations(const InstallationSearch& search) {
    // With no listener there is nothing to bound, and the destructor of BoundedSkips could not
    // call an empty callback.
    if (!search.skipped)
        return findInstallations(platform::messengerSystems(search.onlyPrefix, search.skipped), search);
    // One bound covers both listing the systems and searching them. It is declared before the
    // search that uses it, so it is destroyed later, and the closing count follows the last line.
    BoundedSkips bounded(search.skipped);
    InstallationSearch told = search;
    told.skipped = bounded.line();
    return findInstallations(platform::messengerSystems(told.onlyPrefix, told.skipped), told);
}

std::string installationsStamp(const InstallationSearch& search, const std::vector<Installation>& found) {
    std::string stamp;
    // Only onlyPrefix of the search affects the stamp. The systems are listed afresh, so a prefix
    // that has come or gone changes it.
    for (const platform::MessengerSystem& system : platform::messengerSystems(search.onlyPrefix, {})) {
        const std::string registry = system.system->registryStamp();
        // One system without a stamp voids the whole, because a change there would go unnoticed.
        if (registry.empty())
            return {};
        stamp += system.winePrefix.string() + "\n" + registry + "\n";
    }
    for (const Installation& installation : found)
        stamp += installation.system->fileStamp(messengerExecutable(installation.folder)) + "\n";
    return stamp;
}

// Reads both versions anew instead of relying on an earlier search, so it reflects the folder at
// the time of the call.
platform::Refusal mismatchRefusal(platform::Platform& system, const std::string& folder) {
    const std::string version = registeredVersion(system);
    const std::optional<std::string> file = fileVersion(system, folder);
    if (!mismatched(version, file))
        return {};
    // mismatched was true, so the file version is present and can be dereferenced. The arguments
    // fill the sentence in this order: folder, executable's version, registered version.
    return {refusal::kMismatch, {folder, *file, version}};
}

// The checks run from the broadest obstacle to the narrowest, and the first that applies is the
// one told; each later one presumes that the earlier ones passed.
std::optional<platform::Sentence> installationNotice(platform::Platform& system, const std::string& folder) {
    if (!system.missingSystemRefusal().empty())
        return notice::kNoWinePrefix;
    if (!system.fileExists(messengerExecutable(folder)))
        return notice::kNotInFolder;
    MessengerVersion installed;
    try {
        installed = installedVersionOf(system, folder);
    } catch (const platform::RegistryError&) {
        return {}; // the version label says what it can
    }
    // Must come before the check of registered, or a messenger of unknown version could be
    // announced with the placeholder version in the sentence.
    if (installed.version == kNoMessengerVersion)
        return notice::kUnknownRelease;
    if (!installed.registered)
        return platform::Sentence(notice::kNotRegistered, {installed.version});
    return {};
}

// A Wine installation reads like "C:\Y, version 10.0.0.1270, prefix /home/u/.wine (wine)"; on
// Windows the prefix part is left out. Any mismatch stands between version and prefix.
std::string installationLine(const Installation& installation) {
    std::string line =
        installation.folder + ", version " +
        (installation.version == kNoMessengerVersion ? std::string("none registered") : installation.version);
    if (installation.mismatch())
        line += " (mismatch: YahooMessenger.exe is version " + *installation.fileVersion + ")";
    if (!installation.winePrefix.empty())
        line += ", prefix " + installation.winePrefix.string() + " (" + installation.madeBy + ")";
    return line;
}

std::string installationJson(const Installation& installation) {
    return "{\"prefix\":" +
           (installation.winePrefix.empty() ? std::string("null")
                                            : jsonString(installation.winePrefix.string())) +
           ",\"made-by\":" +
           (installation.madeBy.empty() ? std::string("null") : jsonString(installation.madeBy)) +
           ",\"folder\":" + jsonString(installation.folder) + ",\"version\":" +
           (installation.version == kNoMessengerVersion ? std::string("null")
                                                        : jsonString(installation.version)) +
           ",\"file-version\":" +
           (installation.fileVersion ? jsonString(*installation.fileVersion) : std::string("null")) +
           ",\"mismatch\":" + (installation.mismatch() ? "true" : "false") + "}";
}

} // namespace workflows
