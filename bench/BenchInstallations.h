#pragma once

#include "StandIn.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

using namespace engine;

namespace bench {

// The registry files of a 64-bit prefix just made by wineboot of Wine 8.0.
constexpr std::size_t kRealSystemRegBytes = 1'696'154;
constexpr std::size_t kRealUserRegBytes = 23'765;

inline standin::Options realSize(standin::Options options) {
    options.systemRegFiller = kRealSystemRegBytes;
    options.userRegFiller = kRealUserRegBytes;
    return options;
}

// The demo's messenger in a prefix with real-size registry files, laid out once per program.
inline standin::Installation& realSizePrefix() {
    static standin::Installation messenger(realSize(standin::startsWithWindows()));
    return messenger;
}

// A temporary folder that goes with the program.
class TemporaryFolder {
public:
    TemporaryFolder() {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/quellix-bench-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        m_path = pattern;
    }
    ~TemporaryFolder() {
        std::error_code error;
        std::filesystem::remove_all(m_path, error);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// A home with winetricks' 200 real-size prefixes, the messenger in the 11th, as a Steam user's home may
// hold; and an empty home beside it.
struct CrowdedHome {
    static constexpr int kPrefixes = 200;
    CrowdedHome() {
        std::filesystem::create_directories(empty());
        for (int index = 0; index < kPrefixes; ++index) {
            standin::Options options = standin::startsWithWindows();
            if (index != 10) {
                options.executable = false;
                options.version = std::nullopt;
                options.runKey = false;
            }
            char name[16];
            std::snprintf(name, sizeof name, "p%03d", index);
            const std::filesystem::path prefix = home() / ".local/share/wineprefixes" / name;
            standin::layOutPrefix(prefix, realSize(options));
            prefixes.push_back(prefix);
        }
    }
    std::filesystem::path home() const { return m_root.path() / "home"; }
    std::filesystem::path empty() const { return m_root.path() / "empty"; }
    std::vector<std::filesystem::path> prefixes;

private:
    TemporaryFolder m_root;
};
inline CrowdedHome& crowdedHome() {
    static CrowdedHome home;
    return home;
}

// The demo's messenger with a lived-in 20 MiB user.reg, laid out once per program.
inline standin::Installation& largeRegistry() {
    static standin::Installation messenger([] {
        standin::Options options = standin::startsWithWindows();
        options.userRegFiller = 20 * standin::MiB;
        return options;
    }());
    return messenger;
}

// The demo's messenger with a 6 MiB executable, laid out once per program.
inline standin::Options sixMiBMessenger() {
    standin::Options options = standin::startsWithWindows();
    options.exeSize = 6 * standin::MiB;
    return options;
}
inline standin::Installation& sixMiBInstallation() {
    static standin::Installation messenger(sixMiBMessenger());
    return messenger;
}

} // namespace bench
