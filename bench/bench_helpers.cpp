/*
 * Times number formatting at two magnitudes and appending to a locked list, all from one thread.
 */
#include "Base/Helpers.h"
#include "Base/LockedList.h"

#include <benchmark/benchmark.h>

static void BM_FormatNumber(benchmark::State& state)
{
    double v = 1234.56789;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatNumber(v, 3));
        v += 0.001;
    }
}
BENCHMARK(BM_FormatNumber);

static void BM_FormatNumberExponent(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(FormatNumber(0.00012345, 2));
}
BENCHMARK(BM_FormatNumberExponent);

static void BM_LockedListAppend(benchmark::State& state)
{
    CLockedList<double> list;
    for (auto _ : state) {
        list.append(1.0);
        // Emptying the list past a million entries bounds its memory; this check is part of each
        // timed append.
        if (list.count() > 1000000)
            list.clear();
    }
}
BENCHMARK(BM_LockedListAppend);

BENCHMARK_MAIN();
