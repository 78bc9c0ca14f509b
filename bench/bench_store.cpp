#include "Base/CoreAccess.h"
#include "Core/Data/SetupInfo.h"
#include "Core/Logic/LogicManager.h"
#include "fakes/FakeLogger.h"
#include "fakes/FreshRun.h"
#include "fakes/FakeSetup.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include "BenchMain.h"

#include <benchmark/benchmark.h>
#include <algorithm>
#include <atomic>
#include <vector>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace {
// A reader's pause between two passes that ends at once when the reader is
// told to stop, so a benchmark with a long pause still ends promptly.
class CPause
{
public:
    void Sleep(int us)
    {
        std::unique_lock<std::mutex> lock(m_Mutex);
        m_Wake.wait_for(lock, std::chrono::microseconds(us), [this] { return m_bStop; });
    }
    bool Stopped()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_bStop;
    }
    void Stop(bool stop)
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_bStop = stop;
        m_Wake.notify_all();
    }

private:
    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    bool m_bStop = false;
};

// A logic manager with `channels` sensors of one enabled measurement each,
// and a fake logger that is running.
struct StoreBench {
    explicit StoreBench(int channels, int sampleCount)
    {
        QStandardPaths::setTestModeEnabled(true);
        CoreAccess::SetSetupInfo(&m_Setup);
        for (int row = 0; row < channels; ++row)
            PutSelectedSensor(m_Setup, row, 82, 3, "0");
        m_Setup.m_nSampleCount = sampleCount;
        m_pLogic = std::make_unique<CLogicManager>();
        m_pLogic->m_SensorInfo.BuildSensorsList();
        m_Logger.m_bConnected = true;
        m_Logger.m_bRunning = true;
        for (int c = 0; c < channels; ++c)
            m_Logger.m_ChannelMap.append(quint8(c));
    }
    ~StoreBench()
    {
        m_Logger.m_bRunning = false;
        m_pLogic.reset();
        CoreAccess::SetSetupInfo(nullptr);
    }
    CDataManager& Store() { return m_pLogic->m_DataManager; }
    void NewRun()
    {
        StartFreshRun(Store(), m_Logger);
    }

    CSetupInfo m_Setup;
    std::unique_ptr<CLogicManager> m_pLogic;
    CFakeLogger m_Logger;
};
}  // namespace

// The whole store path: rows of raw values through ConvertAndStore into
// their series (one enabled measurement per channel), while a reader thread
// copies the newest 500 samples of every series by key, as a graph window
// does. Arguments: channels, reader pause in microseconds (0: none; a live
// graph redraws every 50 ms), rows handed over per call (1: ConvertAndStore
// per row as the link device does; more: a packet of rows through
// ConvertAndStoreRows as the Tallyon decoder does). Counter "values/s":
// stored values per second.
static void BM_ConvertAndStore(benchmark::State& state)
{
    const int channels = int(state.range(0));
    const int pauseUs = int(state.range(1));
    const int batch = std::max(1, int(state.range(2)));
    constexpr int kRowsPerRun = 200000;
    StoreBench bench(channels, kRowsPerRun);
    CDataManager& store = bench.Store();
    bench.NewRun();

    CPause pause;
    auto readLoop = [&] {
        const QList<int> keys = store.GetLastFolder()->m_Keys.copy();
        QVector<double> x, y;
        while (!pause.Stopped()) {
            for (int key : keys)
                if (const CDataBranch* b = store.GetBranch(key))
                    store.CopyRange(key, qMax(0, b->Count() - 500), 500, &x, &y);
            if (pauseUs > 0)
                pause.Sleep(pauseUs);
            else
                std::this_thread::yield();
        }
    };
    std::thread reader(readLoop);

    std::vector<double> values(size_t(batch) * MaxLoggerChannels);
    for (int r = 0; r < batch; ++r)
        for (int c = 0; c < channels; ++c)
            values[size_t(r * channels + c)] = 1000 + 10 * c + r % 7;
    const quint8* map = bench.m_Logger.m_ChannelMap.constData();
    int rows = 0;
    for (auto _ : state) {
        if (batch == 1)
            store.ConvertAndStore(&bench.m_Logger, values.data(), channels, map, true, false);
        else
            store.ConvertAndStoreRows(&bench.m_Logger, values.data(), batch, channels, channels, map, false);
        values[size_t(rows % channels)] += 1.0;
        rows += batch;
        if (rows >= kRowsPerRun) {
            // A fresh run now and then keeps memory bounded.
            state.PauseTiming();
            pause.Stop(true);
            reader.join();
            bench.NewRun();
            rows = 0;
            pause.Stop(false);
            reader = std::thread(readLoop);
            state.ResumeTiming();
        }
    }
    pause.Stop(true);
    reader.join();
    state.SetItemsProcessed(state.iterations() * channels * batch);
    state.counters["values/s"] =
        benchmark::Counter(double(state.iterations()) * channels * batch, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ConvertAndStore)
    ->ArgsProduct({{1, 8, 32}, {0, 1000, 1000000}, {1, 500}})
    ->ArgNames({"channels", "readerPauseUs", "rowsPerCall"})
    ->UseRealTime();

// A window following a growing series while the logger stores 100,000
// samples per second into it (one channel, 100 rows every millisecond, as
// the parser thread hands them over). The series already holds 3 M samples.
// Each iteration is one frame of the window, 5 or 50 ms after the last; the
// window either appends what is new (AppendTo, mode 0) or copies the whole
// series by key (CopyRange, mode 1). Counters: "newPerFrame", samples new
// since the last frame; "writerMaxUs", the longest store call of the
// writer (its 100 rows plus any wait for the series), which must stay
// below 1 ms on a machine that is not overloaded (a preempted writer shows
// here too); "writerP99Us" and "writerMedianUs", its 99th percentile and
// median.
static void BM_FollowerAgainstWriter(benchmark::State& state)
{
    const bool whole = state.range(0) != 0;
    const int frameMs = int(state.range(1));
    constexpr int kHistory = 3 << 20;
    constexpr int kRowsPerMs = 100;
    StoreBench bench(1, 4 << 20);
    CDataManager& store = bench.Store();
    bench.NewRun();
    const int key = store.RunSeriesKey(0, 0);
    const quint8* map = bench.m_Logger.m_ChannelMap.constData();
    std::vector<double> rows(kRowsPerMs);
    for (int r = 0; r < kRowsPerMs; ++r)
        rows[size_t(r)] = 1000 + r % 7;
    for (int done = 0; done < kHistory; done += kRowsPerMs)
        store.ConvertAndStoreRows(&bench.m_Logger, rows.data(), kRowsPerMs, 1, 1, map, false);

    CPause pause;
    std::vector<double> callUs;
    callUs.reserve(1 << 16);
    std::thread writer([&] {
        using Clock = std::chrono::steady_clock;
        auto next = Clock::now();
        while (!pause.Stopped()) {
            const auto start = Clock::now();
            store.ConvertAndStoreRows(&bench.m_Logger, rows.data(), kRowsPerMs, 1, 1, map, false);
            if (callUs.size() < callUs.capacity())
                callUs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
            next += std::chrono::milliseconds(1);
            std::this_thread::sleep_until(next);
        }
    });

    // The window's first frame copies the history and its first follow
    // grows its room; the frames measured are the steady ones after that.
    QVector<double> x, y;
    store.CopyRange(key, 0, -1, &x, &y);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    store.AppendTo(key, x.size(), &x, &y);
    int64_t fresh = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(frameMs));
        const int had = x.size();
        state.ResumeTiming();
        if (whole)
            store.CopyRange(key, 0, -1, &x, &y);
        else
            store.AppendTo(key, x.size(), &x, &y);
        fresh += x.size() - had;
    }
    pause.Stop(true);
    writer.join();
    std::sort(callUs.begin(), callUs.end());
    auto quantile = [&](double q) {
        return callUs.empty() ? 0.0 : callUs[std::min(callUs.size() - 1, size_t(q * double(callUs.size())))];
    };
    state.counters["newPerFrame"] = double(fresh) / double(std::max<int64_t>(1, state.iterations()));
    state.counters["writerMaxUs"] = callUs.empty() ? 0.0 : callUs.back();
    state.counters["writerP99Us"] = quantile(0.99);
    state.counters["writerMedianUs"] = quantile(0.5);
}
BENCHMARK(BM_FollowerAgainstWriter)
    ->ArgsProduct({{0, 1}, {5, 50}})
    ->ArgNames({"wholeSeries", "frameMs"})
    ->Iterations(100)->Unit(benchmark::kMicrosecond);

// Ingest into a run that already holds data: one channel at 100,000
// samples/s, 100 rows per store call as the parser hands them over, with the
// default announced run length. The series first receives `stored` x 100,000
// samples (untimed); each iteration then stores the next 100,000 (one second
// of data), so 30 iterations follow the run from there for 30 seconds,
// through whatever growth of the series falls in that stretch. Compare the
// "values/s" of stored 0, 10 and 100: storing should cost the same however
// much the run already holds. Repetitions give min/median/max.
static void BM_IngestOnStored(benchmark::State& state)
{
    const int stored = int(state.range(0));
    constexpr int kSecond = 100000;
    constexpr int kRowsPerCall = 100;
    StoreBench bench(1, 16000000);
    CDataManager& store = bench.Store();
    bench.NewRun();
    const quint8* map = bench.m_Logger.m_ChannelMap.constData();
    std::vector<double> rows(kRowsPerCall);
    for (int r = 0; r < kRowsPerCall; ++r)
        rows[size_t(r)] = 1000 + r % 7;
    for (qint64 done = 0; done < qint64(stored) * kSecond; done += kRowsPerCall)
        store.ConvertAndStoreRows(&bench.m_Logger, rows.data(), kRowsPerCall, 1, 1, map, false);
    for (auto _ : state)
        for (int done = 0; done < kSecond; done += kRowsPerCall)
            store.ConvertAndStoreRows(&bench.m_Logger, rows.data(), kRowsPerCall, 1, 1, map, false);
    state.counters["values/s"] =
        benchmark::Counter(double(state.iterations()) * kSecond, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_IngestOnStored)
    ->Arg(0)->Arg(10)->Arg(100)
    ->ArgName("storedSeconds")
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond)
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

// Emptying the store of a 4,000-series project, as New and Open do before
// anything else: one pass, whatever the number of series.
static void BM_ClearLargeStore(benchmark::State& state)
{
    const int series = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        CDataManager store;
        CDataFolder* run = store.CreateFolder();
        for (int s = 0; s < series; ++s) {
            const int key = store.CreateBranch(-1, 0.1, -1, -1, run->m_Id);
            run->AddKey(key);
            store.GetBranch(key)->AddSample(0.0, s);
        }
        store.GetBranch(series / 2);  // a window has looked a series up
        state.ResumeTiming();
        benchmark::DoNotOptimize(store.Clear());
    }
}
BENCHMARK(BM_ClearLargeStore)->Arg(4000)->Unit(benchmark::kMillisecond)->UseRealTime()->Apply(FiveRuns);

int main(int argc, char** argv)
{
    return RunBenchmarksIn<QCoreApplication>(argc, argv);
}
