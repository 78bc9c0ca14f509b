#include "Base/CoreAccess.h"
#include "Core/Data/SetupInfo.h"
#include "Core/Logic/LogicManager.h"
#include "fakes/FakeLogger.h"
#include "fakes/FreshRun.h"
#include "fakes/FakeSetup.h"

#include <QStandardPaths>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <vector>

namespace {
constexpr int kChannels = 2;
constexpr int kRowsPerCall = 100;  // one Tallyon data packet's worth

// Rows through ConvertAndStoreRows into a fresh run, with ten live functions
// of mixed kinds or none. Channel 0 swings (a sine of raw counts), channel 1
// only rises, so the upper envelope on it never finds a maximum: its scan
// must not cost more than its new samples. Counter "rows/s".
void BM_OnLineFunctions(benchmark::State& state)
{
    const int functions = int(state.range(0));
    const int rows = int(state.range(1));
    QStandardPaths::setTestModeEnabled(true);
    CSetupInfo setup;
    CoreAccess::SetSetupInfo(&setup);
    for (int row = 0; row < kChannels; ++row)
        PutSelectedSensor(setup, row, 82, 3, "0");
    auto logic = std::make_unique<CLogicManager>();
    logic->m_SensorInfo.BuildSensorsList();
    CFakeLogger logger;
    logger.m_bConnected = true;
    logger.m_ChannelMap = {0, 1};
    struct Def {
        qint16 id;
        int g1, g2;
    };
    const Def defs[10] = {{21, 0, -1}, {15, 0, -1}, {16, 0, -1}, {1, 0, 1}, {7, 0, 1},
                          {13, 0, -1}, {6, 0, -1}, {12, 0, -1}, {8, 0, -1}, {9, 1, -1}};
    for (int i = 0; i < functions && i < 10; ++i)
        logic->m_OnLineFunctions.AddFunction(82, defs[i].g2 < 0 ? -1 : 82, defs[i].g1, defs[i].g2, 0, 0, 0,
                                             defs[i].g2 < 0 ? -1 : 0, "F", "u", 0, defs[i].id, 2.0, 0.5, 0.1, -1,
                                             -1, 0, 0);
    std::vector<double> values(size_t(rows) * kChannels);
    for (int r = 0; r < rows; ++r) {
        values[size_t(r) * kChannels] = 2000.0 + 1500.0 * std::sin(r * 2.0 * M_PI / 50.0);
        values[size_t(r) * kChannels + 1] = 100.0 + r * 0.01;
    }
    const quint8 map[kChannels] = {0, 1};
    CDataManager& store = logic->m_DataManager;
    for (auto _ : state) {
        state.PauseTiming();
        StartFreshRun(store, logger);
        state.ResumeTiming();
        for (int r = 0; r < rows; r += kRowsPerCall)
            store.ConvertAndStoreRows(&logger, values.data() + size_t(r) * kChannels,
                                      std::min(kRowsPerCall, rows - r), kChannels, kChannels, map, false);
    }
    state.counters["rows/s"] = benchmark::Counter(double(state.iterations()) * rows, benchmark::Counter::kIsRate);
    logger.m_bRunning = false;
    logic.reset();
    CoreAccess::SetSetupInfo(nullptr);
}
BENCHMARK(BM_OnLineFunctions)
    ->ArgsProduct({{0, 10}, {100000, 200000}})
    ->ArgNames({"functions", "rows"})
    ->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
