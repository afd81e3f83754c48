// Program start to main window shown, against a bare Qt window; and one evaluation of every
// availability rule with the registry cached.
#include "engine/OptionRules.h"

#include "BenchInstallations.h"
#include "BenchSummary.h"
#include "LoopbackHttpServer.h"
#include "StandIn.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace engine;

extern char** environ;

namespace {

standin::Installation& installation() {
    return bench::largeRegistry();
}

// The demo's installation, for start-up.
standin::Installation& demo() {
    static standin::Installation messenger(standin::startsWithWindows());
    return messenger;
}

// Runs a program with the given environment added (an entry without "=" takes that variable away), to
// its end; returns the seconds from its start to its line on standard error that the main window is shown
// (both programs write one).
double secondsToShown(const char* program, const std::vector<std::string>& extra) {
    std::vector<std::string> entries;
    const auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
    for (const std::string& entry : extra)
        if (entry.find('=') != std::string::npos)
            entries.push_back(entry);
    for (char** entry = environ; *entry; ++entry)
        if (std::none_of(extra.begin(), extra.end(),
                         [&](const std::string& given) { return nameOf(given) == nameOf(*entry); }))
            entries.emplace_back(*entry);
    std::vector<char*> env;
    for (auto& entry : entries)
        env.push_back(entry.data());
    env.push_back(nullptr);
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        std::abort();
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    ::posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    char* argv[] = {const_cast<char*>(program), nullptr};
    pid_t pid = 0;
    const auto start = std::chrono::steady_clock::now();
    if (::posix_spawn(&pid, program, &actions, nullptr, argv, env.data()) != 0)
        std::abort();
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    std::optional<std::chrono::steady_clock::time_point> shown;
    std::string said;
    char chunk[4096];
    for (ssize_t got; (got = ::read(pipeEnds[0], chunk, sizeof chunk)) > 0;) {
        said.append(chunk, static_cast<std::size_t>(got));
        if (!shown && said.find("shown") != std::string::npos)
            shown = std::chrono::steady_clock::now();
    }
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!shown) {
        std::fprintf(stderr, "%s never said its window was shown:\n%s", program, said.c_str());
        std::abort();
    }
    return std::chrono::duration<double>(*shown - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The environment of Quellix's start on an installation, with its update file at that address.
std::vector<std::string> quellixEnvironment(const std::string& updateFileUrl,
                                            standin::Installation& messenger = demo()) {
    return {"QT_QPA_PLATFORM=offscreen",
            "QUELLIX_EXIT_AFTER_SHOW=", "QUELLIX_UPDATE_FILE_URL=" + updateFileUrl,
            "WINEPREFIX=" + (messenger.root() / "prefix").string(), "TMPDIR=" + messenger.root().string()};
}

// The same with no prefix chosen, in a home: the program searches it.
std::vector<std::string> homeEnvironment(const std::filesystem::path& home) {
    return {"QT_QPA_PLATFORM=offscreen",
            "QUELLIX_EXIT_AFTER_SHOW=",
            "QUELLIX_UPDATE_FILE_URL=",
            "HOME=" + home.string(),
            "TMPDIR=" + home.string(),
            "WINEPREFIX",
            "XDG_DATA_HOME",
            "XDG_CONFIG_HOME"};
}

struct Start {
    const char* program;
    std::vector<std::string> env;
};

// Program start to main window shown, against a reference start: the two run in turn and the ratio is
// taken pair by pair, its median kept, so a drift in the machine's speed moves neither side alone.
double startupRatio(const char* name, const Start& measuredStart, const Start& reference) {
    secondsToShown(measuredStart.program, measuredStart.env); // warm the caches for both
    secondsToShown(reference.program, reference.env);
    std::vector<double> measured, referenced, ratios;
    for (int pair = 0; pair < 30; ++pair) {
        measured.push_back(secondsToShown(measuredStart.program, measuredStart.env));
        referenced.push_back(secondsToShown(reference.program, reference.env));
        ratios.push_back(measured.back() / referenced.back());
    }
    std::fprintf(stderr, "%s: median %.1f ms against %.1f ms, 30 pairs\n", name, median(measured) * 1e3,
                 median(referenced) * 1e3);
    return median(ratios);
}

const Start kBareWindow{BARE_QT_BINARY, {"QT_QPA_PLATFORM=offscreen"}};
const Start kSplashFloor{SPLASH_FLOOR_BINARY, {"QT_QPA_PLATFORM=offscreen"}};

// As a paint of both lists does: one reading of the inputs for all of a list's rules.
void AllRules(benchmark::State& state) {
    PatchEngine engine(installation().system());
    engine.setMessengerFolder(std::string(standin::DefaultFolder)); // as the window has it
    RuleInputs warm(engine, installation().system());
    benchmark::DoNotOptimize(warm.autoStartOn()); // parse the registry once
    // As on a machine where nothing has just changed: folders changed within the last second are listed
    // afresh at every look, in case a second change came within their time stamp's grain.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    for (auto _ : state) {
        RuleInputs adverts(engine, installation().system());
        for (const OptionRule& rule : kAdvertOptionRules)
            benchmark::DoNotOptimize(rule.paintedGrey(adverts));
        RuleInputs clean(engine, installation().system());
        for (const Rule rule : kCleanOptionRules)
            benchmark::DoNotOptimize(rule(clean));
    }
}
BENCHMARK(AllRules)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    return bench::runAndSummarise(argc, argv, [](const bench::CollectingReporter& results) {
        const Start quellix{QUELLIX_BINARY, quellixEnvironment("")};
        bench::printMeasure("startup_vs_bare_qt",
                            startupRatio("Quellix vs the bare window", quellix, kBareWindow), "<=", 1.5);
        // No start that paints the splash first gets below this.
        bench::printReference("startup_splash_floor_vs_bare_qt",
                              startupRatio("The splash alone vs the bare window", kSplashFloor, kBareWindow));
        bench::printMeasure("startup_vs_splash_floor",
                            startupRatio("Quellix vs the splash alone", quellix, kSplashFloor), "<=", 1.1);
        bench::printMeasure("startup_real_prefix_vs_demo",
                            startupRatio("Quellix on a real-size prefix vs the demo's",
                                         {QUELLIX_BINARY, quellixEnvironment("", bench::realSizePrefix())},
                                         quellix),
                            "<=", 1.1);
        bench::printMeasure("startup_200_prefixes_vs_none",
                            startupRatio("Quellix in a home of 200 prefixes vs an empty one",
                                         {QUELLIX_BINARY, homeEnvironment(bench::crowdedHome().home())},
                                         {QUELLIX_BINARY, homeEnvironment(bench::crowdedHome().empty())}),
                            "<=", 1.1);
        // The same with an update server that accepts the connection and never answers.
        LoopbackHttpServer server;
        LoopbackHttpServer::Reply silence{
            LoopbackHttpServer::response("200 OK", {"Content-Length: 10"}, "0123456789")};
        silence.pauseAfter = 1;
        server.on("/VantrelUpdate.txt", silence);
        bench::printMeasure(
            "startup_stalled_vs_bare_qt",
            startupRatio("Quellix, update server stalled, vs the bare window",
                         {QUELLIX_BINARY, quellixEnvironment(server.url("/VantrelUpdate.txt"))}, kBareWindow),
            "<=", 1.5);
        server.resume();
        bench::printMeasure("rules_eval_us", results.nanoseconds("AllRules") / 1e3, "<=", 20);
    });
}
