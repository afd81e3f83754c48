// The eight patches plus the main advert on a 6 MiB stand-in executable with the addresses near its end,
// against the per-byte scan the patches would do naively and against plain memmem.
#include "engine/MessengerLocator.h"
#include "engine/PatchEngine.h"

#include "BenchSummary.h"
#include "StandIn.h"

#include <cstring>

using namespace engine;

namespace {

// Shared by installation() and image(), so the engine's file and the in-memory bytes of the two
// reference scans are made from the same options.
standin::Options benchOptions() {
    standin::Options options;
    options.exeSize = 6 * standin::MiB;
    return options;
}

standin::Installation& installation() {
    static standin::Installation messenger(benchOptions());
    return messenger;
}

const std::vector<std::uint8_t>& image() {
    static const std::vector<std::uint8_t> bytes = standin::executableImage(benchOptions());
    return bytes;
}

// Expects an engine that has just loaded the executable. Each result goes through DoNotOptimize so
// that the compiler cannot drop a call as unused.
void patchAll(PatchEngine& engine) {
    benchmark::DoNotOptimize(engine.patchMainAdvert(mainAdvertOffsetOf("10.0.0.1270")));
    benchmark::DoNotOptimize(engine.applyPatch(PatchId::ChangeRoomBanner));
    benchmark::DoNotOptimize(engine.applyPatch(PatchId::ChatRoomAdvert));
    benchmark::DoNotOptimize(engine.applyPatch(PatchId::WebcamViewer));
    benchmark::DoNotOptimize(engine.applyPatch(PatchId::WebcamViewerMedium));
    benchmark::DoNotOptimize(engine.applyPatch(PatchId::WebcamViewerBig));
    benchmark::DoNotOptimize(engine.applyPatch(PatchId::WebcamUpload));
    benchmark::DoNotOptimize(engine.applyPatch(PatchId::VideoCall));
    benchmark::DoNotOptimize(engine.applyPatch(PatchId::AdvertUrls));
}

void Engine(benchmark::State& state) {
    PatchEngine engine(installation().system());
    engine.setMessengerFolder(installation().messengerFolder());
    engine.setMajorVersion(10);
    int pumps = 0;
    engine.setPump([&] { ++pumps; });
    for (auto _ : state) {
        state.PauseTiming();
        // Without the reload, later runs would search an image whose patterns had already been
        // replaced. The reading itself is left out of the time.
        engine.load(); // each run patches a fresh image
        state.ResumeTiming();
        patchAll(engine);
    }
    // A plain counter, so the report shows the total over all iterations of this call, not an
    // average.
    state.counters["pumps"] = pumps;
}
BENCHMARK(Engine)->Unit(benchmark::kMillisecond)->UseRealTime();

// The naive scan: for every offset seek, read the window, compare it whole.
class ByteStream {
public:
    // Takes its own copy of the bytes, so patching the stream leaves the shared image() untouched.
    explicit ByteStream(std::vector<std::uint8_t> bytes) : m_bytes(std::move(bytes)) {}
    void seek(std::size_t position) { m_position = position; }
    std::size_t read(std::uint8_t* buffer, std::size_t count) {
        // Clamps the read to what is left: with 10 bytes, position 8 and count 4 it gives 2, and a
        // position past the end gives 0 instead of wrapping round.
        const std::size_t available = std::min(count, m_bytes.size() - std::min(m_position, m_bytes.size()));
        std::memcpy(buffer, m_bytes.data() + m_position, available);
        m_position += available;
        return available;
    }
    // Has no clamp of its own: position plus count must stay within the size, which the offset
    // limit in bytewisePatch ensures.
    void write(const std::uint8_t* buffer, std::size_t count) {
        std::memcpy(m_bytes.data() + m_position, buffer, count);
        m_position += count;
    }
    std::size_t size() const { return m_bytes.size(); }
    std::uint8_t at(std::size_t position) const { return m_bytes[position]; }

private:
    std::vector<std::uint8_t> m_bytes;
    std::size_t m_position = 0;
};

// Writes the replacement over the first match and stops there; returns false if no offset matches.
// The replacement must be at least as long as the pattern.
bool bytewisePatch(ByteStream& stream, const Patch& patch) {
    const std::size_t n = patch.pattern.size();
    const std::size_t size = stream.size();
    // Both sizes are unsigned, so without this check size - n would wrap to a huge number and the
    // loop would run past the data.
    if (size < n)
        return false;
    std::vector<std::uint8_t> window(n);
    // The last offset is included: with size 10 and n 4 it runs from 0 to 6, where the window
    // covers bytes 6 to 9.
    for (std::size_t offset = 0; offset <= size - n; ++offset) {
        stream.seek(offset);
        stream.read(window.data(), n);
        if (matchBytes(patch.pattern.data(), n - 1, window.data())) {
            // The read moved the position on by n, so it has to go back to the start of the match
            // before writing.
            stream.seek(offset);
            stream.write(patch.replacement.data(), n);
            return true;
        }
    }
    return false;
}

void Bytewise(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh copy each time, made while the clock is stopped, since the patches below change
        // it.
        ByteStream stream(image());
        state.ResumeTiming();
        // The main advert costs a single byte comparison at a known offset here; nothing is
        // written.
        benchmark::DoNotOptimize(stream.at(mainAdvertOffsetOf("10.0.0.1270")) == 0x57);
        for (const Patch& patch : patchTable())
            benchmark::DoNotOptimize(bytewisePatch(stream, patch));
    }
}
BENCHMARK(Bytewise)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// Searches the unpatched image from its start for each pattern and writes nothing, so it needs no
// copy and no paused timing.
void Memmem(benchmark::State& state) {
    const auto& bytes = image();
    for (auto _ : state)
        for (const Patch& patch : patchTable())
            benchmark::DoNotOptimize(
                ::memmem(bytes.data(), bytes.size(), patch.pattern.data(), patch.pattern.size()));
}
BENCHMARK(Memmem)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    return bench::runAndSummarise(argc, argv, [](const bench::CollectingReporter& results) {
        const double engine = results.nanoseconds("Engine");
        // The two ratios run opposite ways: the engine's time is the divisor here and the dividend
        // below. With 900 ms bytewise, 2 ms engine and 1.6 ms memmem they are 450 and 1.25, both
        // within target.
        bench::printMeasure("scan_vs_bytewise", results.nanoseconds("Bytewise") / engine, ">=", 300);
        bench::printMeasure("scan_vs_memmem", engine / results.nanoseconds("Memmem"), "<=", 2);
    });
}
