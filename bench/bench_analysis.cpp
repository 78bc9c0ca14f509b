#include "Analysis/Functions.h"
#include "Core/Data/DataManager.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <vector>

// The analysis over a store of 500 series, the analysed one last, against
// one plain pass over the same data. Compare BM_Linear and BM_LinearFit with
// BM_CopyRange (goal: within 3x); BM_Spectrum with BM_PlainDft (within 1.2x).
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

static void BM_Spectrum(benchmark::State& state)
{
    Store s(16384, 0.001);
    for (auto _ : state) {
        CDataBranch* frequencies = nullptr;
        benchmark::DoNotOptimize(
            s.functions.SpectrumTransform(s.store.GetBranch(s.key), 0, -1, nullptr, nullptr, &frequencies));
        state.PauseTiming();
        s.DropResults();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Spectrum)->Unit(benchmark::kMillisecond);

// The same bins over a plain vector: tables once, a running table index.
static void BM_PlainDft(benchmark::State& state)
{
    const int n = 16384;
    std::vector<double> v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        v[size_t(i)] = 3 + std::sin(i * 0.01) + 0.001 * (i % 17);
    for (auto _ : state) {
        std::vector<double> c(static_cast<size_t>(n)), s(static_cast<size_t>(n));
        for (int j = 0; j < n; ++j) {
            c[size_t(j)] = std::cos(6.283185307179586 * j / n);
            s[size_t(j)] = std::sin(6.283185307179586 * j / n);
        }
        const int bins = (n - 1) / 2 + 1;
        std::vector<double> m(static_cast<size_t>(bins));
        for (int k = 0; k < bins; ++k) {
            double re = 0, im = 0;
            int t = 0;
            for (int j = 0; j < n; ++j) {
                re += v[size_t(j)] * c[size_t(t)];
                im -= v[size_t(j)] * s[size_t(t)];
                t += k;
                if (t >= n)
                    t -= n;
            }
            m[size_t(k)] = std::sqrt(re * re + im * im) / n;
        }
        benchmark::DoNotOptimize(m.data());
    }
}
BENCHMARK(BM_PlainDft)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
