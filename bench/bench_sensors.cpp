// Cost of converting one raw reading, per kind family. The fastest logger
// delivers 100,000 samples a second, so a conversion must stay far below 10 us.
#include "sensors/SensorTestFixture.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

CConversionFixture* g_fixture = nullptr;

// Converts `measurements` measurements of `kind` per sample, as the data
// store does for a channel, with a reading that changes every sample.
void ConvertKind(benchmark::State& state, int kind, int measurements, double period, double low, double high)
{
    g_fixture->Reset();
    g_fixture->SetPeriod(period);
    CSampleConverter converter;
    converter.m_pLogicManager = g_fixture->m_Logic;
    ILogger* logger = &g_fixture->m_Logger;
    int n = 0;
    const double span = high - low;
    for (auto _ : state) {
        const double raw = low + std::fmod(n * 37.0, span);
        for (short m = 0; m < measurements; ++m) {
            short shift = 0;
            benchmark::DoNotOptimize(
                converter.ConvertSampleValue(logger, 0, 0, kind, raw, n, &shift, m, m == measurements - 1, false));
        }
        ++n;
    }
    state.SetItemsProcessed(state.iterations() * measurements);
}

}  // namespace

BENCHMARK_CAPTURE(ConvertKind, linear_voltage, 1, 1, 0.00001, 0, 4095);
BENCHMARK_CAPTURE(ConvertKind, linear_unit_steps_pressure, 23, 3, 0.00001, 0, 4095);
BENCHMARK_CAPTURE(ConvertKind, thermistor, 15, 2, 0.01, 100, 4000);
BENCHMARK_CAPTURE(ConvertKind, rtd, 18, 2, 0.01, 1000, 4000);
BENCHMARK_CAPTURE(ConvertKind, polynomial, 19, 2, 0.01, 0, 4095);
BENCHMARK_CAPTURE(ConvertKind, two_range, 20, 2, 0.01, 0, 4095);
BENCHMARK_CAPTURE(ConvertKind, spirometer, 31, 2, 0.01, 0, 4095);
BENCHMARK_CAPTURE(ConvertKind, drop_counter, 33, 2, 0.01, 0, 10);
BENCHMARK_CAPTURE(ConvertKind, pulley, 36, 3, 0.01, 1, 4095);
BENCHMARK_CAPTURE(ConvertKind, distance, 103, 5, 0.04, 100, 4000);
BENCHMARK_CAPTURE(ConvertKind, heart_rate, 29, 1, 0.01, 0, 4095);
BENCHMARK_CAPTURE(ConvertKind, blood_pressure, 94, 1, 0.01, 0, 4095);
BENCHMARK_CAPTURE(ConvertKind, co2, 104, 1, 0.01, 2000, 4095);
BENCHMARK_CAPTURE(ConvertKind, sound_level, 83, 1, 0.00001, 0, 4095);
BENCHMARK_CAPTURE(ConvertKind, true_rms, 121, 2, 0.00001, 0, 4095);
BENCHMARK_CAPTURE(ConvertKind, rotary, 48, 7, 0.001, 0, 4095);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    CConversionFixture fixture;
    g_fixture = &fixture;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_fixture = nullptr;
    return 0;
}
