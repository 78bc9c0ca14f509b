#include "Base/CoreAccess.h"
#include "Core/Protocols/CyclicBuffer.h"
#include "Base/SciventaSignals.h"
#include "Base/Timing.h"
#include "Core/Data/DataManager.h"
#include "Core/Data/SetupInfo.h"
#include "Core/Logic/LogicManager.h"
#include "Core/Protocols/TallyonManager.h"
#include "Core/Protocols/TallyonProtocolHandler.h"
#include "protocols/TallyonFixtures.h"
#include "sim/TallyonSim.h"
#include "Core/Sensors/SensorInfo.h"
#include "fakes/FakePortEnumerator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <ctime>
#include "BenchMain.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

// Receive ring: 8192-byte polls in, parser-sized pieces out.
static void BM_RingPushTake(benchmark::State& state)
{
    auto ring = std::make_unique<CCyclicBuffer>();
    std::vector<unsigned char> block(8192, 0x5A);
    const int piece = int(state.range(0));
    unsigned int sum = 0;
    for (auto _ : state) {
        ring->Push(int(block.size()), block.data());
        for (int taken = 0; taken + piece <= int(block.size()); taken += piece)
            benchmark::DoNotOptimize(ring->Take(piece, sum));
        ring->Skip(ring->StoredCount());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(block.size()));
}
BENCHMARK(BM_RingPushTake)->Arg(6)->Arg(1000);

namespace {
// Data packets of the fastest rate with 12-bit samples.
QByteArray FastestPackets(int channels, int packets)
{
    const int samples = CTallyonProtocol::CalcPacketSize(13, channels);
    QByteArray stream;
    for (int p = 0; p < packets; ++p) {
        stream += QByteArray::fromHex("3DB7070900000000");
        stream += char(samples >> 8);
        stream += char(samples & 0xFF);
        for (int i = 0; i < samples * channels; ++i) {
            stream += char((i >> 8) & 0x0F);
            stream += char(i & 0xFF);
        }
    }
    return stream;
}

// Numbers the packets of a stream of FastestPackets from `first` on, as a
// logger numbers the packets of a run.
void NumberPackets(QByteArray& stream, int packets, quint32 first)
{
    const int size = stream.size() / packets;
    for (int p = 0; p < packets; ++p) {
        const quint32 index = first + quint32(p);
        for (int b = 0; b < 4; ++b)
            stream[p * size + 4 + b] = char((index >> (24 - 8 * b)) & 0xFF);
    }
}

// What the receive poller and parser worker do with a block of bytes.
void PushAndParse(CTallyonProtocolHandler& h, const QByteArray& bytes)
{
    h.Push(bytes.size(), reinterpret_cast<const unsigned char*>(bytes.constData()));
    while (h.HasNeededBytes() && h.ProcessReceivedData()) {
    }
}

class CCountingHandler : public CTallyonProtocolHandler
{
public:
    CCountingHandler() : CTallyonProtocolHandler(nullptr, nullptr) {}
    int64_t m_nValues = 0;

protected:
    void StoreRow(const double* values, int count, const quint8*, bool) override
    {
        benchmark::DoNotOptimize(values[0]);
        m_nValues += count;
    }
};
}  // namespace

// Data packets of the fastest rate through ring, parser and decoder: the
// values counted are those handed to the data store.
static void BM_TallyonParseDecode(benchmark::State& state)
{
    const int channels = int(state.range(0));
    CSensorInfo catalogue;
    catalogue.m_Sensors[70].m_SensorId = 0x10;
    CCountingHandler h;
    h.m_pSensorInfo = &catalogue;
    h.m_nRunChannels = channels;
    for (int c = 0; c < channels; ++c) {
        h.m_ChannelMap[c] = quint8(c);
        h.m_Channels[c].m_SensorKind = 70;
    }
    h.m_ExpectedPackets = -1;  // never ends
    QByteArray stream = FastestPackets(channels, 8);
    quint32 next = 0;
    for (auto _ : state) {
        NumberPackets(stream, 8, next);
        next += 8;
        PushAndParse(h, stream);
    }
    state.SetItemsProcessed(h.m_nValues);
    state.SetBytesProcessed(int64_t(state.iterations()) * stream.size());
}
BENCHMARK(BM_TallyonParseDecode)->Arg(1)->Arg(4)->Arg(10);
namespace {
// Stands for a window: counts the notifications the GUI thread receives and
// when the last one came.
class CNotificationCounter : public QObject
{
    Q_OBJECT
public:
    std::atomic<int64_t> m_nReceived{0};
    const QElapsedTimer* m_pClock = nullptr;
    qint64 m_LastAt = 0;
public Q_SLOTS:
    void OnNewData()
    {
        ++m_nReceived;
        if (m_pClock)
            m_LastAt = m_pClock->elapsed();
    }
};

class CCountingManager : public CTallyonManager
{
public:
    CCountingManager() : CTallyonManager(nullptr) {}
    ~CCountingManager() override { ExitManager(); }
    std::atomic<int64_t> m_nRows{0};

protected:
    void StoreRow(const double*, int, const quint8*, bool) override { ++m_nRows; }
};

double ThreadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}
}  // namespace

// The simulator streams one channel at the fastest rate (100,000 samples/s)
// over a pseudo-terminal; the manager announces every sample through the hub
// and this (GUI) thread receives the notifications in 1, 3 or 6 windows, one
// per burst. Reports the GUI thread's CPU share, the parser's rate, the
// notifications a second and the longest time without one while rows came.
static void BM_GuiNotificationsAtFastestRate(benchmark::State& state)
{
    CSciventaSignals hub;
    CoreAccess::SetSignals(&hub);
    std::vector<std::unique_ptr<CNotificationCounter>> counters;
    for (int i = 0; i < int(state.range(0)); ++i) {
        counters.push_back(std::make_unique<CNotificationCounter>());
        QObject::connect(&hub, SIGNAL(LoggerNewDataArrived()), counters.back().get(), SLOT(OnNewData()));
    }
    // The last window connected is the last one served.
    CNotificationCounter& counter = *counters.back();
    CSensorInfo catalogue;
    catalogue.m_Sensors[70].m_SensorId = 0x10;
    CSetupInfo setup;
    TallyonFixtures::AddSensor(setup, 0, 70);
    setup.m_nRateIndex = 13;
    setup.m_nSampleCount = 0;

    double cpuShare = 0.0;
    // Longest wait for a notification in the first and in the last half of
    // the stream: a delivery that keeps up has the same bound in both.
    qint64 maxWait[2] = {0, 0};
    int64_t rows = 0, notifications = 0;
    for (auto _ : state) {
        CTallyonSim sim;
        sim.SetSensors({{0, 0x10, 0, 0, 2}});
        sim.Start();
        CFakePortEnumerator ports;
        ports.AddPort(sim.SlavePath(), PortIds::TallyonVendorId, PortIds::TallyonProductId);
        CCountingManager manager;
        manager.m_pSensorInfo = &catalogue;
        manager.m_pSetupInfo = &setup;
        if (!manager.DetectOnCandidates()) {
            state.SkipWithError("no logger");
            break;
        }
        LoggerCommand run;
        run.m_Command = quint8(LoggerCommandCode::Run);
        manager.SendCmd(run, true);
        QElapsedTimer wall;
        wall.start();
        const double cpu0 = ThreadCpuSeconds();
        for (auto& c : counters)
            c->m_nReceived = 0;
        counter.m_pClock = &wall;
        counter.m_LastAt = 0;
        manager.m_nRows = 0;
        // An idle event loop sleeps, as the GUI thread does between events.
        QEventLoop loop;
        QTimer sampler;
        QObject::connect(&sampler, &QTimer::timeout, [&] {
            const qint64 now = wall.elapsed();
            if (manager.m_nRows > 0) {
                qint64& worst = maxWait[now < 1000 ? 0 : 1];
                worst = std::max(worst, now - counter.m_LastAt);
            }
        });
        sampler.start(10);
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        loop.exec();
        cpuShare = (ThreadCpuSeconds() - cpu0) / (double(wall.elapsed()) / 1000.0);
        rows = manager.m_nRows;
        notifications = counter.m_nReceived;
        counter.m_pClock = nullptr;
        manager.StopLogger();
        sim.Stop();
    }
    CoreAccess::SetSignals(nullptr);
    state.counters["samples_per_s"] = double(rows) / 2.0;
    state.counters["gui_cpu_share"] = cpuShare;
    state.counters["notifications_per_s"] = double(notifications) / 2.0;
    state.counters["max_wait_ms_first_s"] = double(maxWait[0]);
    state.counters["max_wait_ms_last_s"] = double(maxWait[1]);
}
BENCHMARK(BM_GuiNotificationsAtFastestRate)->ArgName("receivers")->Arg(1)->Arg(3)->Arg(6)->Iterations(1)->Unit(benchmark::kMillisecond);

// The whole receive road with the real catalogue, converter and data store:
// fastest-rate packets through ring, parser, decoder, conversion and storage.
// `stored` times the measured stretch is stored before it (as in a run that
// has gone on for minutes), so a store that slows as it fills shows.
static void ReceiveAndStore(benchmark::State& state, int channels, int stored)
{
    QStandardPaths::setTestModeEnabled(true);
    CLogicManager logic;
    logic.m_SensorInfo.BuildSensorsList();
    int kind = 0;
    for (int k = 70; k < SensorKindCount && !kind; ++k) {
        const CSensorRecord& r = logic.m_SensorInfo.m_Sensors[k];
        if (r.m_SampleFormat == 0 && r.m_SensorId != 0 && (r.m_SensorId & 0xFF00) == 0 && r.m_MeasurementCount > 0)
            kind = k;
    }
    CSetupInfo setup;
    for (int c = 0; c < channels; ++c)
        TallyonFixtures::AddSensor(setup, c, kind);
    setup.m_nRateIndex = 13;
    setup.m_nSampleCount = 0;
    CoreAccess::SetSetupInfo(&setup);
    logic.m_DataManager.m_pSetupInfo = &setup;
    {
        CTallyonManager manager(&logic);
        manager.m_pSetupInfo = &setup;
        for (int c = 0; c < channels; ++c)
            manager.m_Channels[c].m_SensorKind = kind;
        manager.m_nChannels = channels;
        manager.RunReq();  // the port is closed: only the run's bookkeeping is set
        manager.m_ExpectedPackets = -1;
        PushAndParse(manager, QByteArray::fromHex("3DB70101"));  // the run starts
        const int samples = manager.CalcPacketSize(13, channels);
        QByteArray stream = FastestPackets(channels, 1);
        quint32 next = 0;
        for (int64_t i = 0; i < int64_t(stored) * state.max_iterations; ++i) {
            NumberPackets(stream, 1, next++);
            PushAndParse(manager, stream);
        }
        for (auto _ : state) {
            NumberPackets(stream, 1, next++);
            PushAndParse(manager, stream);
        }
        state.SetItemsProcessed(int64_t(state.iterations()) * samples * channels);
        state.counters["stored_per_series"] = double(int64_t(stored + 1) * state.max_iterations * samples);
        manager.ExitManager();
    }
    CoreAccess::SetSetupInfo(nullptr);
}
static void BM_TallyonReceiveAndStore(benchmark::State& state) { ReceiveAndStore(state, int(state.range(0)), 0); }
// The machine is shared while this runs: the least time of a few runs is
// the figure that says what the code costs.
BENCHMARK(BM_TallyonReceiveAndStore)
    ->Arg(1)->Arg(4)->Arg(8)->Arg(32)
    ->Iterations(1000)->Repetitions(5)->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
    ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });

// Ingest of one channel into an empty store against a store that already
// holds 10 and 100 times as much of the run.
static void BM_IngestWithStoredData(benchmark::State& state) { ReceiveAndStore(state, 1, int(state.range(0))); }
BENCHMARK(BM_IngestWithStoredData)
    ->ArgName("stored_x")->Arg(0)->Arg(10)->Arg(100)
    ->Iterations(100)->Repetitions(5)->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
    ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });

// The handler's keep-alive worker is a thread with an event loop.
int main(int argc, char** argv)
{
    return RunBenchmarksIn<QCoreApplication>(argc, argv);
}

#include "bench_protocols.moc"
