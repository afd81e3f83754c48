// Program start to main window shown, against a bare Qt window; and one evaluation of every
// availability rule with the registry cached.
#include "engine/OptionRules.h"

#include "BenchInstallations.h"
#include "BenchSummary.h"
#include "LoopbackHttpServer.h"
#include "StandIn.h"

#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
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

// Runs a program to its end with the given environment added.
void runToEnd(const char* program, const std::vector<std::string>& extra) {
    std::vector<std::string> entries = extra;
    for (char** entry = environ; *entry; ++entry)
        entries.emplace_back(*entry);
    std::vector<char*> env;
    for (auto& entry : entries)
        env.push_back(entry.data());
    env.push_back(nullptr);
    char* argv[] = {const_cast<char*>(program), nullptr};
    pid_t pid = 0;
    if (::posix_spawn(&pid, program, nullptr, nullptr, argv, env.data()) != 0)
        std::abort();
    int status = 0;
    ::waitpid(pid, &status, 0);
}

void Quellix(benchmark::State& state) {
    const std::vector<std::string> env = {
        "QT_QPA_PLATFORM=offscreen", "QUELLIX_EXIT_AFTER_SHOW=", "QUELLIX_UPDATE_FILE_URL=",
        "WINEPREFIX=" + (demo().root() / "prefix").string(), "TMPDIR=" + demo().root().string()};
    for (auto _ : state)
        runToEnd(QUELLIX_BINARY, env);
}
BENCHMARK(Quellix)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// The same with an update server that accepts the connection and never answers.
void QuellixStalledServer(benchmark::State& state) {
    LoopbackHttpServer server;
    LoopbackHttpServer::Reply silence{LoopbackHttpServer::response("200 OK", {"Content-Length: 10"}, "0123456789")};
    silence.pauseAfter = 1;
    server.on("/VantrelUpdate.txt", silence);
    const std::vector<std::string> env = {
        "QT_QPA_PLATFORM=offscreen", "QUELLIX_EXIT_AFTER_SHOW=", "QUELLIX_UPDATE_FILE_URL=" + server.url("/VantrelUpdate.txt"),
        "WINEPREFIX=" + (demo().root() / "prefix").string(), "TMPDIR=" + demo().root().string()};
    for (auto _ : state)
        runToEnd(QUELLIX_BINARY, env);
    server.resume();
}
BENCHMARK(QuellixStalledServer)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void BareQt(benchmark::State& state) {
    for (auto _ : state)
        runToEnd(BARE_QT_BINARY, {"QT_QPA_PLATFORM=offscreen"});
}
BENCHMARK(BareQt)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// As painting does: every rule reads its inputs afresh.
void AllRules(benchmark::State& state) {
    TPellum engine(installation().system());
    RuleInputs warm(engine, installation().system());
    benchmark::DoNotOptimize(warm.AutoOn()); // parse the registry once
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
                            results.nanoseconds("Quellix") / results.nanoseconds("BareQt"), "<=", 1.5);
        bench::printMeasure("startup_stalled_vs_bare_qt",
                            results.nanoseconds("QuellixStalledServer") / results.nanoseconds("BareQt"), "<=", 1.5);
        bench::printMeasure("rules_eval_us", results.nanoseconds("AllRules") / 1e3, "<=", 50);
    });
}
