// The installation's status (one read of the executable, a scan for its addresses, the backup, the skins
// and the settings) of a 6 MiB stand-in, against the plain scan of its eight patterns in memory.
#include "engine/ByteSearch.h"
#include "engine/PatchTable.h"
#include "workflows/InstallationStatus.h"

#include "BenchInstallations.h"
#include "BenchSummary.h"
#include "StandIn.h"

using namespace engine;
using namespace workflows;

namespace {

standin::Installation& installation() {
    return bench::sixMiBInstallation();
}

void Status(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(
            readInstallationStatus(installation().system(), installation().messengerFolder()));
}
BENCHMARK(Status)->Unit(benchmark::kMillisecond)->UseRealTime();

void Scan(benchmark::State& state) {
    const std::vector<std::uint8_t> image = standin::executableImage(bench::sixMiBMessenger());
    for (auto _ : state)
        for (const Patch& patch : patchTable())
            benchmark::DoNotOptimize(findFirst(image, patch.pattern, {}));
}
BENCHMARK(Scan)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    return bench::runAndSummarise(argc, argv, [](const bench::CollectingReporter& results) {
        bench::printMeasure("status_vs_scan", results.nanoseconds("Status") / results.nanoseconds("Scan"),
                            "<=", 1.3);
    });
}
