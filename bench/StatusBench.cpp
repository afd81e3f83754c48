// The installation's status (one read of the executable, one scan per pattern, the backup, the skins
// and the settings) of a 6 MiB stand-in, against the plain scan of its eight patterns in memory.
#include "engine/ByteSearch.h"
#include "engine/PatchTable.h"
#include "workflows/InstallationStatus.h"

#include "BenchSummary.h"
#include "StandIn.h"

namespace {

standin::Options benchOptions() {
    standin::Options options = standin::startsWithWindows();
    options.exeSize = 6 * standin::MiB;
    return options;
}

standin::Installation& installation() {
    static standin::Installation messenger(benchOptions());
    return messenger;
}

void Status(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(
            ReadInstallationStatus(installation().system(), installation().messengerFolder()));
}
BENCHMARK(Status)->Unit(benchmark::kMillisecond)->UseRealTime();

void Scan(benchmark::State& state) {
    const std::vector<std::uint8_t> image = standin::executableImage(benchOptions());
    for (auto _ : state)
        for (const Patch& patch : Patches())
            benchmark::DoNotOptimize(FindFirst(image, patch.pattern, {}));
}
BENCHMARK(Scan)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    return bench::runAndSummarise(argc, argv, [](const bench::CollectingReporter& results) {
        bench::printMeasure("status_vs_scan", results.nanoseconds("Status") / results.nanoseconds("Scan"),
                            "<=", 1.5);
    });
}
