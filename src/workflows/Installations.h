#pragma once

#include "platform/Platform.h"
#include "platform/Sentence.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Every installation of the messenger this program can find, without a Wine process or a walk of a
// drive: the places that name its executable in each system's registry, then the Program Files folders.

namespace workflows {

struct Installation {
    std::filesystem::path winePrefix; // empty on Windows
    std::string madeBy;               // what made the system: "windows", "wine", "bottles", ...
    std::shared_ptr<platform::Platform> system;
    std::string folder;  // as the messenger sees it: "C:\Program Files (x86)\Yahoo!\Messenger"
    std::string foundBy; // where it was named, as words: "its App Paths entry"
    std::string version; // registered, "0.0.0.0" for none
    std::optional<std::string> fileVersion; // of its YahooMessenger.exe

    // The executable is of another release than the one registered, so the registry's version would
    // patch it at the wrong offset.
    bool mismatch() const;
};

using SkippedLine = std::function<void(std::string_view line)>;

struct InstallationSearch {
    std::optional<std::filesystem::path> onlyPrefix; // Linux: search this prefix alone (as $WINEPREFIX)
    bool firstOnly = false;                          // stop at the first found: what the program starts with
    bool fileVersions = true;        // read each executable's file version (and so whether it is mismatched)
    SkippedLine skipped;             // hears each place that could not be read
    std::function<bool()> cancelled; // asked between systems: a search of hundreds may be given up
};

// The installations of the given systems, in the order of the systems, and within one the order above;
// the same folder found twice is listed once. A registry value that cannot be read costs a line.
std::vector<Installation> findInstallations(const std::vector<platform::MessengerSystem>& systems,
                                            const InstallationSearch& search);
// Those of every system this program would search (platform::messengerSystems).
std::vector<Installation> findInstallations(const InstallationSearch& search);

// What the answer of a search of every system depends on: which systems there are, their registries and
// the executables it found, in that order (so the stamp with none found begins every other). Empty when a
// system cannot tell, so that no answer is reused.
std::string installationsStamp(const InstallationSearch& search, const std::vector<Installation>& found);

// Whether two versions are the same release: "10.0.0.1270" and "10, 0, 0, 1270" are.
bool sameRelease(std::string_view a, std::string_view b);

// Why an advert run must not change the installation in `folder`: its executable is of another release
// than the registered one. The sentence names both and the folder, and ends "Nothing was changed."; empty
// when they agree, when either is unknown, or when no executable is there.
platform::Refusal mismatchRefusal(platform::Platform& system, const std::string& folder);

// What the advert page says below its folder box when it cannot work on `folder` as a registered
// installation, and what to do: no Wine prefix, no messenger there, or a messenger with nothing
// registered (then the version is its executable's); empty when nothing needs saying.
std::optional<platform::Sentence> installationNotice(platform::Platform& system, const std::string& folder);

// The installation as a line for people: "C:\...\Messenger, version 10.0.0.1270 (prefix /home/u/.wine,
// made by wine)", marked when mismatched.
std::string installationLine(const Installation& installation);
// As JSON: prefix (null on Windows), made-by, folder, version, file-version, mismatch.
std::string installationJson(const Installation& installation);

} // namespace workflows
