// Finding the installations in 50 Wine prefixes of a fresh prefix's size, 3 of them with the messenger,
// against reading and parsing each prefix's system.reg, which any search has to do.
#include "platform/wine/FileReplace.h"
#include "platform/wine/RegFile.h"
#include "platform/wine/Registry_wine.h"
#include "platform/wine/WinePlatform.h"
#include "workflows/Installations.h"

#include "BenchSummary.h"
#include "StandIn.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace {
namespace fs = std::filesystem;

// The registry files of a 64-bit prefix just made by wineboot of Wine 8.0.
constexpr std::size_t kSystemRegBytes = 1'696'154;
constexpr std::size_t kUserRegBytes = 23'765;
constexpr int kPrefixes = 50;

// Three hold the messenger, each found another way: its start-with-Windows value, its App Paths entry,
// the Program Files folder.
standin::Options prefixOptions(int index) {
    standin::Options options;
    if (index == 10) {
        options = standin::startsWithWindows();
    } else if (index == 25) {
        options.folder = "C:\\Program Files (x86)\\Yahoo!\\Messenger";
        options.registersFolder = true;
        options.runKey = false;
    } else if (index != 40) {
        options.executable = false;
        options.version = std::nullopt;
    }
    options.systemRegFiller = kSystemRegBytes;
    options.userRegFiller = kUserRegBytes;
    return options;
}

// The prefixes, laid out once per program in a temporary folder that goes with it.
class Prefixes {
public:
    Prefixes() {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/quellix-search-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        m_root = pattern;
        for (int index = 0; index < kPrefixes; ++index) {
            const fs::path prefix = m_root / ("prefix" + std::to_string(index));
            standin::layOutPrefix(prefix, prefixOptions(index));
            systems.push_back({prefix, "wine", std::make_shared<platform::wine::WinePlatform>(prefix)});
        }
        // A search that finds the wrong thing would make any ratio meaningless.
        if (::FindInstallations(systems, {}).size() != 3)
            throw std::runtime_error("the search does not find the three installations");
        platform::wine::forgetRegistryFiles();
    }
    ~Prefixes() {
        std::error_code error;
        fs::remove_all(m_root, error);
    }
    Prefixes(const Prefixes&) = delete;
    Prefixes& operator=(const Prefixes&) = delete;

    std::vector<platform::MessengerSystem> systems;

private:
    fs::path m_root;
};

Prefixes& prefixes() {
    static Prefixes laidOut;
    return laidOut;
}

void ReadingRegistries(benchmark::State& state) {
    const auto& systems = prefixes().systems;
    for (auto _ : state)
        for (const platform::MessengerSystem& system : systems) {
            const fs::path file = system.winePrefix / "system.reg";
            const std::vector<std::uint8_t> bytes = platform::wine::readWholeFile(file, file.string());
            benchmark::DoNotOptimize(platform::wine::RegFile::parse(std::string(bytes.begin(), bytes.end())));
        }
}
// First, on the heap as a fresh process has it; half a second would be one or two runs of each.
BENCHMARK(ReadingRegistries)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

void FindInstallations(benchmark::State& state) {
    const auto& systems = prefixes().systems;
    for (auto _ : state) {
        // `quellix list` runs in a fresh process, which has no parsed registry files to reuse.
        platform::wine::forgetRegistryFiles();
        benchmark::DoNotOptimize(::FindInstallations(systems, {}));
    }
    platform::wine::forgetRegistryFiles(); // whatever runs next starts without them in memory
}
BENCHMARK(FindInstallations)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

} // namespace

int main(int argc, char** argv) {
    return bench::runAndSummarise(argc, argv, [](const bench::CollectingReporter& results) {
        bench::printMeasure(
            "find_installations_vs_reading_registries",
            results.nanoseconds("FindInstallations") / results.nanoseconds("ReadingRegistries"), "<=", 1.5);
    });
}
