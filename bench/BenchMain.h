#pragma once
#include <benchmark/benchmark.h>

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
