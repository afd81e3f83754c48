// Reading a messenger setting through the Wine back end from a 20 MiB user.reg: once parsed, and the
// first read that parses it.
#include "engine/MessengerSettings.h"
#include "engine/PatchEngine.h"
#include "platform/wine/WinePlatform.h"

#include "BenchInstallations.h"
#include "BenchSummary.h"
#include "StandIn.h"

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>

using namespace engine;

namespace {

standin::Installation& installation() {
    return bench::largeRegistry();
}

void CachedCheckSmiley(benchmark::State& state) {
    MessengerSettings engine(installation().system());
    benchmark::DoNotOptimize(engine.smileySearchOn()); // parses once
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.smileySearchOn());
}
BENCHMARK(CachedCheckSmiley)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A changed modification time makes the next read parse the file again.
void touchUserReg() {
    static long tick = 0;
    const timespec times[2] = {{1700000000 + ++tick, 0}, {1700000000 + tick, 0}};
    const auto file = installation().root() / "prefix" / "user.reg";
    ::utimensat(AT_FDCWD, file.c_str(), times, 0);
}

void FirstCheckSmiley(benchmark::State& state) {
    MessengerSettings engine(installation().system());
    for (auto _ : state) {
        state.PauseTiming();
        touchUserReg();
        state.ResumeTiming();
        benchmark::DoNotOptimize(engine.smileySearchOn());
    }
}
BENCHMARK(FirstCheckSmiley)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

} // namespace

int main(int argc, char** argv) {
    return bench::runAndSummarise(argc, argv, [](const bench::CollectingReporter& results) {
        bench::printMeasure("setting_read_us", results.nanoseconds("CachedCheckSmiley") / 1e3, "<=", 5);
        bench::printMeasure("setting_first_read_ms", results.nanoseconds("FirstCheckSmiley") / 1e6,
                            "<=", 300);
    });
}
