#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

// Five single runs, reported with their min, median and max: for an
// operation that takes long enough to be timed alone (->Apply(FiveRuns)).
inline void FiveRuns(benchmark::internal::Benchmark* b)
{
    b->Iterations(1)
        ->Repetitions(5)
        ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
        ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
}

// The main of a benchmark program whose code needs a Qt application: runs the
// benchmarks the command line names inside an `App` (QCoreApplication, or
// QApplication once the caller has chosen the platform).
template <class App>
int RunBenchmarksIn(int argc, char** argv)
{
    App app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
