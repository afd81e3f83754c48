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
#include <unistd.h>
#include <vector>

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

// Runs a program with the given environment added, to its end; returns the seconds from its start to
// its line on standard error that the main window is shown (both programs write one).
double secondsToShown(const char* program, const std::vector<std::string>& extra) {
    std::vector<std::string> entries = extra;
    for (char** entry = environ; *entry; ++entry)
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

// The environment of Quellix's start on the demo's installation, with its update file at that address.
std::vector<std::string> quellixEnvironment(const std::string& updateFileUrl) {
    return {"QT_QPA_PLATFORM=offscreen",
            "QUELLIX_EXIT_AFTER_SHOW=", "QUELLIX_UPDATE_FILE_URL=" + updateFileUrl,
            "WINEPREFIX=" + (demo().root() / "prefix").string(), "TMPDIR=" + demo().root().string()};
}

// Program start to main window shown, against the bare window: the two run in turn and the ratio is
// taken pair by pair, its median kept, so a drift in the machine's speed moves neither side alone.
double startupRatio(const char* name, const char* program, const std::vector<std::string>& env) {
    const std::vector<std::string> bareEnv = {"QT_QPA_PLATFORM=offscreen"};
    secondsToShown(program, env); // warm the caches for both
    secondsToShown(BARE_QT_BINARY, bareEnv);
    std::vector<double> measured, bare, ratios;
    for (int pair = 0; pair < 30; ++pair) {
        measured.push_back(secondsToShown(program, env));
        bare.push_back(secondsToShown(BARE_QT_BINARY, bareEnv));
        ratios.push_back(measured.back() / bare.back());
    }
    std::fprintf(stderr, "%s: median %.1f ms, bare Qt window %.1f ms, 30 pairs\n", name,
                 median(measured) * 1e3, median(bare) * 1e3);
    return median(ratios);
}

// As painting does: every rule reads its inputs afresh.
void AllRules(benchmark::State& state) {
    PatchEngine engine(installation().system());
    RuleInputs warm(engine, installation().system());
    benchmark::DoNotOptimize(warm.autoStartOn()); // parse the registry once
    for (auto _ : state) {
        for (const OptionRule& rule : AdvertOptionRules) {
            RuleInputs inputs(engine, installation().system());
            benchmark::DoNotOptimize(rule.paintedGrey(inputs));
        }
        for (const Rule rule : CleanOptionRules) {
            RuleInputs inputs(engine, installation().system());
            benchmark::DoNotOptimize(rule(inputs));
        }
    }
}
BENCHMARK(AllRules)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    return bench::runAndSummarise(argc, argv, [](const bench::CollectingReporter& results) {
        bench::printMeasure("startup_vs_bare_qt",
                            startupRatio("Quellix", QUELLIX_BINARY, quellixEnvironment("")), "<=", 1.5);
        // No start that paints the splash first gets below this.
        bench::printReference(
            "startup_splash_floor_vs_bare_qt",
            startupRatio("The splash alone", SPLASH_FLOOR_BINARY, {"QT_QPA_PLATFORM=offscreen"}));
        // The same with an update server that accepts the connection and never answers.
        LoopbackHttpServer server;
        LoopbackHttpServer::Reply silence{
            LoopbackHttpServer::response("200 OK", {"Content-Length: 10"}, "0123456789")};
        silence.pauseAfter = 1;
        server.on("/VantrelUpdate.txt", silence);
        bench::printMeasure("startup_stalled_vs_bare_qt",
                            startupRatio("Quellix, update server stalled", QUELLIX_BINARY,
                                         quellixEnvironment(server.url("/VantrelUpdate.txt"))),
                            "<=", 1.5);
        server.resume();
        bench::printMeasure("rules_eval_us", results.nanoseconds("AllRules") / 1e3, "<=", 50);
    });
}
