#include "App/Base/CoreAccess.h"
#include "Core/Data/SetupInfo.h"
#include "Core/Logic/LogicManager.h"
#include "fakes/FakeLogger.h"
#include "fakes/FakeSetup.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <atomic>
#include <vector>
#include <chrono>
#include <thread>

// The whole store path: rows of raw values through ConvertAndStore into
// their series (one enabled measurement per channel), while a reader thread
// copies the newest 500 samples of every series as a graph window does.
// Arguments: channels, reader pause in microseconds. Counter "values/s":
// stored values per second.
// Arguments: channels, reader pause in microseconds, rows handed over per
// call (1: ConvertAndStore per row as the link device does; more: a packet
// of rows through ConvertAndStoreRows as the Tallyon decoder does).
static void BM_ConvertAndStore(benchmark::State& state)
{
    const int channels = int(state.range(0));
    const int batch = std::max(1, int(state.range(2)));
    // Pause of the reader between two passes over all series, in
    // microseconds; 0 copies without pause. A live graph redraws every 50 ms.
    const int pauseUs = int(state.range(1));
    QStandardPaths::setTestModeEnabled(true);
    CSetupInfo setup;
    CoreAccess::SetSetupInfo(&setup);
    for (int row = 0; row < channels; ++row)
        PutSelectedSensor(setup, row, 82, 3, "0");
    constexpr int kRowsPerRun = 200000;
    setup.m_nSampleCount = kRowsPerRun;
    {
        CLogicManager logic;
        logic.m_SensorInfo.BuildSensorsList();
        CDataManager& store = logic.m_DataManager;
        CFakeLogger logger;
        logger.m_bConnected = true;
        logger.m_bRunning = true;
        for (int c = 0; c < channels; ++c)
            logger.m_ChannelMap.append(quint8(c));

        auto newRun = [&] {
            logger.m_bRunning = false;
            while (store.GetFolderCount() > 0)
                store.DeleteFolder(store.GetFolderAt(0)->m_Id);
            logger.m_bRunning = true;
            logger.ResetRun();
            store.CreateRunData(&logger, 1);
        };
        newRun();

        std::atomic<bool> stop{false};
        // Copies the newest 500 samples of every series of the run, by key,
        // as a window's redraw does, as fast as it can.
        auto readLoop = [&] {
            const QList<int> keys = store.GetLastFolder()->m_Keys.copy();
            QList<double> x, y;
            while (!stop.load(std::memory_order_relaxed)) {
                for (int key : keys)
                    if (CDataBranch* b = store.GetBranch(key))
                        b->CopyRange(qMax(0, b->Count() - 500), 500, &x, &y);
                if (pauseUs > 0)
                    std::this_thread::sleep_for(std::chrono::microseconds(pauseUs));
                else
                    std::this_thread::yield();
            }
        };
        std::thread reader(readLoop);

        std::vector<double> values(size_t(batch) * MaxLoggerChannels);
        for (int r = 0; r < batch; ++r)
            for (int c = 0; c < channels; ++c)
                values[size_t(r * channels + c)] = 1000 + 10 * c + r % 7;
        const quint8* map = logger.m_ChannelMap.constData();
        int rows = 0;
        for (auto _ : state) {
            if (batch == 1)
                store.ConvertAndStore(&logger, values.data(), channels, map, true, false);
            else
                store.ConvertAndStoreRows(&logger, values.data(), batch, channels, channels, map, false);
            values[size_t(rows % channels)] += 1.0;
            rows += batch;
            if (rows >= kRowsPerRun) {
                // A fresh run now and then keeps memory bounded.
                state.PauseTiming();
                stop = true;
                reader.join();
                newRun();
                rows = 0;
                stop = false;
                reader = std::thread(readLoop);
                state.ResumeTiming();
            }
        }
        stop = true;
        reader.join();
        state.SetItemsProcessed(state.iterations() * channels * batch);
        state.counters["values/s"] =
            benchmark::Counter(double(state.iterations()) * channels * batch, benchmark::Counter::kIsRate);
        logger.m_bRunning = false;
    }
    CoreAccess::SetSetupInfo(nullptr);
}
BENCHMARK(BM_ConvertAndStore)
    ->ArgsProduct({{1, 8, 32}, {0, 1000, 1000000}, {1, 500}})
    ->ArgNames({"channels", "readerPauseUs", "rowsPerCall"})
    ->UseRealTime();

// The store alone, without conversion: appending converted values.
static void BM_AddSample(benchmark::State& state)
{
    CDataBranch branch;
    double x = 0;
    for (auto _ : state) {
        branch.AddSample(x, x);
        x += 1;
        if (x > 1e6) {
            state.PauseTiming();
            branch.m_XValues.clear();
            branch.m_YValues.clear();
            x = 0;
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AddSample);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
