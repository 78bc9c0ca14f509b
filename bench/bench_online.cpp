#include "Base/CoreAccess.h"
#include "Core/Data/SetupInfo.h"
#include "Core/Logic/LogicManager.h"
#include "fakes/FakeLogger.h"
#include "fakes/FreshRun.h"
#include "fakes/FakeSetup.h"
#include "Online/XMLRPC.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "BenchMain.h"

#include <benchmark/benchmark.h>
#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

// The store's batch appender at full speed on 16 channels, with a live
// upload of the run to a loopback peer (argument 1) or without (0).
// Counters: "values/s" stored values per second; "gui_longest_ms" the
// longest the GUI thread's event loop was held up during the runs (the
// upload's calls are made and their replies handled there), measured as the
// lateness of a 5 ms timer; "readings" the "SendReading" calls the peer got.
namespace {
constexpr int kChannels = 16;
constexpr int kRowsPerRun = 400000;
constexpr int kRowsPerCall = 500;

// The peer of the tests, on a free port of 127.0.0.1.
struct Peer {
    QTemporaryDir dir;
    QProcess process;
    int port = 0;
    Peer()
    {
        process.start(QStandardPaths::findExecutable(QStringLiteral("python3")),
                      {QStringLiteral(SV_ONLINE_TEST_DIR "/xmlrpc_peer.py"), QStringLiteral("--log"),
                       dir.filePath(QStringLiteral("log"))});
        process.waitForStarted(5000);
        QByteArray line;
        while (!line.endsWith('\n') && process.waitForReadyRead(5000))
            line += process.readLine();
        if (line.startsWith("PORT "))
            port = line.mid(5).trimmed().toInt();
    }
    ~Peer()
    {
        process.closeWriteChannel();
        if (!process.waitForFinished(3000))
            process.kill();
        process.waitForFinished(3000);
    }
};

void Pump(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}
}  // namespace

static void BM_StoreWithLiveUpload(benchmark::State& state)
{
    const bool upload = state.range(0) != 0;
    QStandardPaths::setTestModeEnabled(true);
    Peer peer;
    if (peer.port <= 0) {
        state.SkipWithError("no loopback peer (python3)");
        return;
    }
    qputenv("SV_ONLINE_ENDPOINT", QByteArray("http://127.0.0.1:") + QByteArray::number(peer.port) + "/");
    CSetupInfo setup;
    CoreAccess::SetSetupInfo(&setup);
    for (int row = 0; row < kChannels; ++row)
        PutSelectedSensor(setup, row, 82, 3, "0");
    setup.m_nSampleCount = kRowsPerRun;
    setup.m_nRateIndex = 11;
    {
        CLogicManager logic;
        logic.m_SensorInfo.BuildSensorsList();
        CDataManager& store = logic.m_DataManager;
        CFakeLogger logger;
        logger.m_bConnected = true;
        for (int c = 0; c < kChannels; ++c)
            logger.m_ChannelMap.append(quint8(c));

        XMLRPC client;
        client.SetDataStore(&store);
        client.m_LoginName = QStringLiteral("user");
        client.SetPassword(QStringLiteral("secret"));
        client.AddPacket(new XMLPacket);
        for (int i = 0; i < 200 && !client.m_bLoggedIn; ++i)
            Pump(25);
        if (!client.m_bLoggedIn) {
            state.SkipWithError("login refused");
            return;
        }
        client.m_bLiveUpload = upload;

        std::vector<double> values(size_t(kRowsPerCall) * MaxLoggerChannels);
        for (int r = 0; r < kRowsPerCall; ++r)
            for (int c = 0; c < kChannels; ++c)
                values[size_t(r * kChannels + c)] = 1000 + 10 * c + r % 7;
        const quint8* map = logger.m_ChannelMap.constData();
        double longestMs = 0;

        for (auto _ : state) {
            state.PauseTiming();
            StartFreshRun(store, logger);
            client.StartLiveUpload(store.GetLastFolder()->m_Keys.copy());
            Pump(20);
            state.ResumeTiming();

            // The GUI thread runs its event loop meanwhile, as in the program;
            // a 5 ms timer measures how late it gets to run.
            QEventLoop loop;
            QTimer tick;
            QElapsedTimer sinceTick;
            sinceTick.start();
            QObject::connect(&tick, &QTimer::timeout, [&] {
                longestMs = std::max(longestMs, sinceTick.nsecsElapsed() / 1e6 - 5.0);
                sinceTick.restart();
            });
            tick.start(5);
            std::thread producer([&] {
                for (int rows = 0; rows < kRowsPerRun; rows += kRowsPerCall)
                    store.ConvertAndStoreRows(&logger, values.data(), kRowsPerCall, kChannels, kChannels, map,
                                              false);
                QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
            });
            loop.exec();
            tick.stop();
            producer.join();

            state.PauseTiming();
            logger.m_bRunning = false;
            client.StopUpload();
            Pump(20);
            state.ResumeTiming();
        }
        state.counters["values/s"] =
            benchmark::Counter(double(state.iterations()) * kRowsPerRun * kChannels, benchmark::Counter::kIsRate);
        state.counters["gui_longest_ms"] = longestMs;
        // How far the upload kept up: the peer's "SendReading" calls.
        QFile log(peer.dir.filePath(QStringLiteral("log")));
        if (log.open(QIODevice::ReadOnly))
            state.counters["readings"] = double(log.readAll().count("\"SendReading\""));
        client.StopThread();
    }
    CoreAccess::SetSetupInfo(nullptr);
    qunsetenv("SV_ONLINE_ENDPOINT");
}
BENCHMARK(BM_StoreWithLiveUpload)->Arg(0)->Arg(1)->ArgNames({"upload"})->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunBenchmarksIn<QCoreApplication>(argc, argv);
}
