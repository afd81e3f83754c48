#pragma once

// Runs the registered benchmarks, then prints each measure as "NAME: VALUE (target OP LIMIT)" on stdout;
// Google Benchmark's own table goes to stderr.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace bench {

// Nanoseconds per iteration of each benchmark, by name.
class CollectingReporter : public benchmark::ConsoleReporter {
public:
    CollectingReporter() : benchmark::ConsoleReporter(OO_Tabular) {
        SetOutputStream(&std::cerr);
        SetErrorStream(&std::cerr);
    }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (!run.error_occurred && run.run_type == Run::RT_Iteration)
                m_nanoseconds[run.benchmark_name()] = run.GetAdjustedRealTime() * multiplier(run.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }
    // By the benchmark's function name, whatever options follow it ("Name/real_time").
    double nanoseconds(const std::string& name) const {
        for (const auto& [full, value] : m_nanoseconds)
            if (full == name || full.rfind(name + "/", 0) == 0)
                return value;
        return 0;
    }

private:
    static double multiplier(benchmark::TimeUnit unit) {
        switch (unit) {
        case benchmark::kSecond:
            return 1e9;
        case benchmark::kMillisecond:
            return 1e6;
        case benchmark::kMicrosecond:
            return 1e3;
        default:
            return 1;
        }
    }
    std::map<std::string, double> m_nanoseconds;
};

inline void printMeasure(const char* name, double value, const char* op, double limit) {
    std::printf("%s: %.3g (target %s %g)\n", name, value, op, limit);
}

// A figure that sets no target of its own: what a measure is best read against.
inline void printReference(const char* name, double value) {
    std::printf("%s: %.3g (reference)\n", name, value);
}

inline int runAndSummarise(int argc, char** argv,
                           const std::function<void(const CollectingReporter&)>& summarise) {
    benchmark::Initialize(&argc, argv);
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    summarise(reporter);
    return 0;
}

} // namespace bench
