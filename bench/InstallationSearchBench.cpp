// Finding the installations in 50 Wine prefixes of a fresh prefix's size, 3 of them with the messenger,
// against reading and parsing each prefix's system.reg, which any search has to do; and `quellix list` in
// a home of 200 such prefixes against reading their registry files.
#include "platform/wine/FileReplace.h"
#include "platform/wine/RegFile.h"
#include "platform/wine/Registry_wine.h"
#include "platform/wine/WinePlatform.h"
#include "workflows/Installations.h"

#include "BenchInstallations.h"
#include "BenchSummary.h"
#include "StandIn.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <system_error>
#include <vector>

using namespace engine;
using namespace workflows;

extern char** environ;

namespace {
namespace fs = std::filesystem;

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
    return bench::realSize(options);
}

// The prefixes, laid out once per program in a temporary folder that goes with it.
class Prefixes {
public:
    Prefixes() {
        for (int index = 0; index < kPrefixes; ++index) {
            const fs::path prefix = m_root.path() / ("prefix" + std::to_string(index));
            standin::layOutPrefix(prefix, prefixOptions(index));
            systems.push_back({prefix, "wine", std::make_shared<platform::wine::WinePlatform>(prefix)});
        }
        // A search that finds the wrong thing would make any ratio meaningless.
        if (::findInstallations(systems, {}).size() != 3)
            throw std::runtime_error("the search does not find the three installations");
        platform::wine::forgetRegistryFiles();
    }

    std::vector<platform::MessengerSystem> systems;

private:
    bench::TemporaryFolder m_root;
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
        benchmark::DoNotOptimize(::findInstallations(systems, {}));
    }
    platform::wine::forgetRegistryFiles(); // whatever runs next starts without them in memory
}
BENCHMARK(FindInstallations)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

double seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// `quellix list` in the crowded home, as a user runs it.
void listCrowdedHome() {
    std::vector<std::string> entries = {"HOME=" + bench::crowdedHome().home().string()};
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text = *entry;
        if (!text.starts_with("HOME=") && !text.starts_with("WINEPREFIX=") && !text.starts_with("XDG_"))
            entries.emplace_back(text);
    }
    std::vector<char*> env;
    for (auto& entry : entries)
        env.push_back(entry.data());
    env.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    char list[] = "list";
    char* argv[] = {const_cast<char*>(QUELLIX_BINARY), list, nullptr};
    pid_t pid = 0;
    if (::posix_spawn(&pid, QUELLIX_BINARY, &actions, nullptr, argv, env.data()) != 0)
        std::abort();
    ::posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "quellix list failed in the crowded home\n");
        std::abort();
    }
}

void readCrowdedRegistries() {
    for (const fs::path& prefix : bench::crowdedHome().prefixes)
        for (const char* name : {"system.reg", "user.reg"}) {
            const fs::path file = prefix / name;
            benchmark::DoNotOptimize(platform::wine::readWholeText(file, file.string()));
        }
}

// Paired, as the start-up rows are: each run of one side is followed by a run of the other.
double listRatio() {
    listCrowdedHome(); // warm the page cache for both
    readCrowdedRegistries();
    std::vector<double> ratios, listed, read;
    for (int pair = 0; pair < 15; ++pair) {
        listed.push_back(seconds(listCrowdedHome));
        read.push_back(seconds(readCrowdedRegistries));
        ratios.push_back(listed.back() / read.back());
    }
    std::sort(ratios.begin(), ratios.end());
    std::sort(listed.begin(), listed.end());
    std::sort(read.begin(), read.end());
    std::fprintf(stderr, "quellix list, 200 prefixes: median %.1f ms against reading them %.1f ms\n",
                 listed[listed.size() / 2] * 1e3, read[read.size() / 2] * 1e3);
    return ratios[ratios.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    return bench::runAndSummarise(argc, argv, [](const bench::CollectingReporter& results) {
        bench::printMeasure(
            "find_installations_vs_reading_registries",
            results.nanoseconds("FindInstallations") / results.nanoseconds("ReadingRegistries"), "<=", 1.5);
        bench::printMeasure("list_200_prefixes_vs_reading", listRatio(), "<=", 3);
    });
}
