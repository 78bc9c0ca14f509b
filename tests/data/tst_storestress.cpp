#include "Base/CoreAccess.h"
#include "Base/SciventaSignals.h"
#include "Core/Data/SetupInfo.h"
#include "Core/Logic/LogicManager.h"
#include "fakes/FakeLogger.h"
#include "fakes/FakeSetup.h"

#include <QStandardPaths>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {
// The core as the sample path meets it: a hub and a set-up published for
// the core, a logic manager with the real catalogue, and a running logger
// with one channel per selected sensor (kind 82, `enabled` measurements).
struct CRecordingCore {
    CRecordingCore(int channels, const QString& enabled)
    {
        CoreAccess::SetSignals(&m_Hub);
        CoreAccess::SetSetupInfo(&m_Setup);
        for (int row = 0; row < channels; ++row) {
            PutSelectedSensor(m_Setup, row, 82, 3, enabled);
            m_Logger.m_ChannelMap.append(quint8(row));
        }
        m_pLogic = std::make_unique<CLogicManager>();
        m_pLogic->m_SensorInfo.BuildSensorsList();
        m_Logger.m_bConnected = true;
        m_Logger.m_bRunning = true;
    }
    ~CRecordingCore()
    {
        m_Logger.m_bRunning = false;
        m_pLogic.reset();
        CoreAccess::SetSetupInfo(nullptr);
        CoreAccess::SetSignals(nullptr);
    }
    CDataManager& Store() { return m_pLogic->m_DataManager; }

    CSciventaSignals m_Hub;
    CSetupInfo m_Setup;
    CFakeLogger m_Logger;
    std::unique_ptr<CLogicManager> m_pLogic;
};
}  // namespace

// A protocol thread starts runs and stores rows while the GUI thread copies
// series, computes and deletes. Run it under ThreadSanitizer as well: it
// must stay race-free.
class TestStoreStress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void appendWhileReadingAndDeleting();
    void copyByKeyRacesDelete();
    void followerKeepsUpWithWriter();
};

void TestStoreStress::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestStoreStress::appendWhileReadingAndDeleting()
{
    constexpr int kChannels = 4;
    CRecordingCore core(kChannels, "02");
    {
        CDataManager& store = core.Store();
        CFakeLogger& logger = core.m_Logger;

        constexpr int kRuns = 6;
        constexpr int kRows = 1500;
        std::atomic<bool> done{false};
        std::atomic<int> runsStarted{0};
        std::atomic<int> reads{0};
        int badReads = 0;

        // A plain thread: its join is visible to ThreadSanitizer.
        std::thread writer([&] {
            double values[MaxLoggerChannels];
            for (int run = 0; run < kRuns; ++run) {
                // The last run waits until the reader has read at least once:
                // on a busy machine the writer could otherwise finish first
                // and nothing would race at all.
                if (run == kRuns - 1) {
                    QElapsedTimer waited;
                    waited.start();
                    while (reads.load() == 0 && waited.elapsed() < Deadline::Ms(30000))
                        std::this_thread::yield();
                }
                logger.ResetRun();
                store.CreateRunData(&logger, 1);
                ++runsStarted;
                for (int i = 0; i < kRows; ++i) {
                    for (int c = 0; c < kChannels; ++c)
                        values[c] = 1000 + c * 10 + (i % 100);
                    store.ConvertAndStore(&logger, values, kChannels, logger.m_ChannelMap.constData(), true, false);
                }
            }
            done = true;
        });

        // The GUI thread reads and copies the series as windows do, and
        // meanwhile computes and deletes: analysis results come and go,
        // finished runs are deleted, the recording run's series are refused.
        while (!done) {
            for (int row = 0; row < kChannels; ++row) {
                CDataBranch* b = store.GetBranch(store.RunSeriesKey(row, 2));
                if (!b)
                    continue;
                QList<double> x, y;
                const int n = b->CopyRange(0, -1, &x, &y);
                if (x.size() != n || y.size() != n)
                    ++badReads;
                for (int i = 0; i < n; ++i)
                    if (x[i] != i)
                        ++badReads;
                ++reads;
            }
            store.GetFolderLastTime(store.GetLastFolder());
            store.FindBranchInLastFolder(82);

            const int source = store.RunSeriesKey(0, 0);
            const int result = store.CreateBranch(MathFunctionKind, 1.0, -1, -1, source);
            store.AddDerivedKey(result, source);
            store.DeleteBranch(result);
            if (store.GetFolderCount() > 1)
                store.DeleteFolder(store.GetFolderAt(0)->m_Id);
            if (source >= 0)
                store.DeleteBranch(source);  // refused while recording
        }
        writer.join();

        QCOMPARE(badReads, 0);
        QVERIFY(reads > 0);
        QCOMPARE(runsStarted.load(), kRuns);
        QVERIFY(!store.DeleteBranch(store.RunSeriesKey(0, 0)));
        // The last run is whole: every series holds every row.
        for (int row = 0; row < kChannels; ++row)
            for (int m : {0, 2})
                QCOMPARE(store.GetBranch(store.RunSeriesKey(row, m))->Count(), kRows);
        QCOMPARE(store.GetLastFolder()->GetKeyCount(), 2 * kChannels);
        logger.m_bRunning = false;
        QVERIFY(store.Clear());
        QCOMPARE(store.m_Branches.count(), 0);
    }
}

// A reader copies and follows a series by key in several chunks while the
// GUI thread deletes it: the copy ends early, or answers -1, and never reads
// a freed series (the sanitizer builds watch for that).
void TestStoreStress::copyByKeyRacesDelete()
{
    CDataManager store;
    constexpr int kSamples = 3 * CDataBranch::ChunkSamples + 7;
    QVector<double> xs(kSamples), ys(kSamples);
    for (int i = 0; i < kSamples; ++i) {
        xs[i] = i;
        ys[i] = 2.0 * i;
    }
    std::atomic<int> current{-1};
    std::atomic<bool> done{false};
    std::atomic<int> reads{0};
    int bad = 0;
    int partial = 0;
    std::thread reader([&] {
        QVector<double> x, y;
        while (!done) {
            const int key = current.load();
            int n = -1;
            if (reads % 2) {
                n = store.CopyRange(key, 0, -1, &x, &y);
            } else {
                x.clear();
                y.clear();
                n = store.AppendTo(key, 0, &x, &y);
            }
            if (n >= 0) {
                if (x.size() != n || y.size() != n)
                    ++bad;
                for (int i = 0; i < n; ++i)
                    if (x[i] != i || y[i] != 2.0 * i)
                        ++bad;
                if (n > 0 && n < kSamples)
                    ++partial;
            }
            ++reads;
        }
    });
    for (int round = 0; round < 300; ++round) {
        const int key = store.CreateBranch(-1, 1.0, 0, 0, -1);
        store.GetBranch(key)->AddSamples(xs.constData(), ys.constData(), kSamples);
        current = key;
        const int seen = reads;
        for (int spin = 0; spin < 100000 && reads == seen; ++spin)
            std::this_thread::yield();
        QVERIFY(store.DeleteBranch(key));
    }
    done = true;
    reader.join();
    QCOMPARE(bad, 0);
    QVERIFY(reads > 0);
    qInfo("%d reads, %d ended early by a deletion", reads.load(), partial);
}

// The parser thread stores 100 rows every millisecond (100,000 samples/s)
// while a window follows the series by key, copying only what is new each
// frame: it ends with every sample, in order, once.
void TestStoreStress::followerKeepsUpWithWriter()
{
    CRecordingCore core(1, "0");
    {
        CDataManager& store = core.Store();
        CFakeLogger& logger = core.m_Logger;
        logger.ResetRun();
        store.CreateRunData(&logger, 1);
        const int key = store.RunSeriesKey(0, 0);
        QVERIFY(key >= 0);

        constexpr int kBatches = 300;
        constexpr int kRows = 100;
        std::atomic<bool> done{false};
        std::atomic<int> taken{0};
        const int holdMs = Deadline::Ms(10000);
        std::thread writer([&] {
            double rows[kRows];
            auto next = std::chrono::steady_clock::now();
            for (int b = 0; b < kBatches; ++b) {
                if (b == kBatches / 2) {
                    // Half-way, the follower takes two frames of a run still
                    // going, however the threads were scheduled; then the
                    // writer catches up with the time it stood.
                    const int seen = taken;
                    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(holdMs);
                    while (taken < seen + 2 && std::chrono::steady_clock::now() < until)
                        std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
                for (int r = 0; r < kRows; ++r)
                    rows[r] = 1000 + (b * kRows + r) % 997;
                store.ConvertAndStoreRows(&logger, rows, kRows, 1, 1, logger.m_ChannelMap.constData(), false);
                next += std::chrono::milliseconds(1);
                std::this_thread::sleep_until(next);
            }
            done = true;
        });

        QVector<double> x, y;
        int frames = 0;
        int largest = 0;
        while (!done) {
            const int n = store.AppendTo(key, x.size(), &x, &y);
            QVERIFY(n >= 0);
            largest = std::max(largest, n);
            ++frames;
            ++taken;
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
        writer.join();
        QVERIFY(store.AppendTo(key, x.size(), &x, &y) >= 0);

        constexpr int kTotal = kBatches * kRows;
        QCOMPARE(x.size(), kTotal);
        QCOMPARE(y.size(), kTotal);
        for (int i = 0; i < kTotal; ++i)
            QCOMPARE(x[i], double(i));
        QVector<double> wholeX, wholeY;
        QCOMPARE(store.CopyRange(key, 0, -1, &wholeX, &wholeY), kTotal);
        QCOMPARE(y, wholeY);
        QVERIFY(frames > 1);
        // Each frame took what was new, never the whole series again.
        QVERIFY(largest < kTotal);
        logger.m_bRunning = false;
    }
}

QTEST_GUILESS_MAIN(TestStoreStress)
#include "tst_storestress.moc"
