#include "Analysis/Functions.h"
#include "Analysis/Spectrum.h"
#include "Core/Data/DataManager.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <vector>

// The analysis over a store of 500 series, the analysed one last, against
// one plain pass over the same data. Compare BM_Linear and BM_LinearFit with
// BM_CopyRange (goal: within 3x); BM_Spectrum with BM_SpectrumFft (the store
// and the result series add little), and BM_SpectrumFft with BM_SpectrumDirect.
namespace {

struct Store
{
    CDataManager store;
    CFunctions functions;
    int key = -1;

    Store(int samples, double dt)
    {
        functions.SetDataManager(&store);
        for (int i = 0; i < 499; ++i) {
            const int k = store.CreateBranch(-1, dt, 0, 0, -1);
            const double x[4] = {0, 1, 2, 3}, y[4] = {1, 2, 3, 4};
            store.GetBranch(k)->AddSamples(x, y, 4);
        }
        key = store.CreateBranch(-1, dt, 0, 0, -1);
        std::vector<double> x(static_cast<size_t>(samples)), y(static_cast<size_t>(samples));
        for (int i = 0; i < samples; ++i) {
            x[size_t(i)] = i;
            y[size_t(i)] = 3 + std::sin(i * 0.01) + 0.001 * (i % 17);
        }
        store.GetBranch(key)->AddSamples(x.data(), y.data(), samples);
    }
    void DropResults()
    {
        for (int k : store.GetBranch(key)->m_DerivedKeys.copy())
            store.DeleteBranch(k);
    }
};

std::unique_ptr<Store> g_million;
Store& Million()
{
    if (!g_million)
        g_million.reset(new Store(1000000, 0.001));
    return *g_million;
}

}  // namespace

static void BM_CopyRange(benchmark::State& state)
{
    Store& s = Million();
    for (auto _ : state) {
        QList<double> x, y;
        benchmark::DoNotOptimize(s.store.GetBranch(s.key)->CopyRange(0, -1, &x, &y));
    }
}
BENCHMARK(BM_CopyRange)->Unit(benchmark::kMillisecond);

static void BM_Linear(benchmark::State& state)
{
    Store& s = Million();
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.functions.Calculate(15, s.key, false, 0, -1, -1, false, 2, 1, 0, "r", ""));
        state.PauseTiming();
        s.DropResults();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Linear)->Unit(benchmark::kMillisecond);

static void BM_LinearFit(benchmark::State& state)
{
    Store& s = Million();
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.functions.Calculate(27, s.key, false, 0, -1, -1, false, 1, 1, 0, "", ""));
        state.PauseTiming();
        s.DropResults();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LinearFit)->Unit(benchmark::kMillisecond);

// The whole spectrum command over the store: copy, FFT, two result series.
static void BM_Spectrum(benchmark::State& state)
{
    Store s(int(state.range(0)), 0.001);
    for (auto _ : state) {
        CDataBranch* frequencies = nullptr;
        benchmark::DoNotOptimize(
            s.functions.SpectrumTransform(s.store.GetBranch(s.key), 0, -1, nullptr, nullptr, &frequencies));
        state.PauseTiming();
        s.DropResults();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Spectrum)->Arg(16384)->Arg(1048576)->Unit(benchmark::kMillisecond);

namespace {
std::vector<double> Signal(int n)
{
    std::vector<double> v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        v[size_t(i)] = 3 + std::sin(i * 0.01) + 0.001 * (i % 17);
    return v;
}
}  // namespace

// The magnitudes alone, by FFT.
static void BM_SpectrumFft(benchmark::State& state)
{
    const int n = int(state.range(0));
    const std::vector<double> v = Signal(n);
    std::vector<double> m;
    for (auto _ : state) {
        Spectrum::Magnitudes(v.data(), n, &m);
        benchmark::DoNotOptimize(m.data());
    }
}
BENCHMARK(BM_SpectrumFft)->Arg(16384)->Arg(1048576)->Unit(benchmark::kMillisecond);

// The same magnitudes by the direct sum. At 1,048,576 samples the full sum
// takes many minutes, so only the first 64 bins are computed and the
// counter full_s gives the time for all n/2 bins at that rate.
static void BM_SpectrumDirect(benchmark::State& state)
{
    const int n = int(state.range(0));
    const int bins = n > 100000 ? 64 : Spectrum::BinCount(n);
    const std::vector<double> v = Signal(n);
    std::vector<double> m;
    for (auto _ : state) {
        Spectrum::DirectMagnitudes(v.data(), n, &m, bins);
        benchmark::DoNotOptimize(m.data());
    }
    state.counters["full_s"] = benchmark::Counter(double(bins) / Spectrum::BinCount(n),
                                                  benchmark::Counter::kIsIterationInvariantRate |
                                                      benchmark::Counter::kInvert);
}
BENCHMARK(BM_SpectrumDirect)->Arg(16384)->Arg(1048576)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
