#include "App/Base/CoreAccess.h"
#include "App/Base/SciventaSignals.h"
#include "Core/Data/SetupInfo.h"
#include "Core/Logic/LogicManager.h"
#include "fakes/FakeLogger.h"
#include "fakes/FakeSetup.h"

#include <QStandardPaths>
#include <QtTest>
#include <atomic>
#include <thread>

// A protocol thread starts runs and stores rows while the GUI thread copies
// series, computes and deletes. Run it under ThreadSanitizer as well: it
// must stay race-free.
class TestStoreStress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void appendWhileReadingAndDeleting();
};

void TestStoreStress::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestStoreStress::appendWhileReadingAndDeleting()
{
    CSciventaSignals hub;
    CoreAccess::SetSignals(&hub);
    CSetupInfo setup;
    CoreAccess::SetSetupInfo(&setup);
    constexpr int kChannels = 4;
    for (int row = 0; row < kChannels; ++row)
        PutSelectedSensor(setup, row, 82, 3, "02");
    {
        CLogicManager logic;
        logic.m_SensorInfo.BuildSensorsList();
        CDataManager& store = logic.m_DataManager;
        CFakeLogger logger;
        logger.m_bConnected = true;
        logger.m_bRunning = true;
        logger.m_ChannelMap = {0, 1, 2, 3};

        constexpr int kRuns = 6;
        constexpr int kRows = 1500;
        std::atomic<bool> done{false};
        std::atomic<int> runsStarted{0};
        int badReads = 0;

        // A plain thread: its join is visible to ThreadSanitizer.
        std::thread writer([&] {
            double values[MaxLoggerChannels];
            for (int run = 0; run < kRuns; ++run) {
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
        int reads = 0;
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
    CoreAccess::SetSetupInfo(nullptr);
    CoreAccess::SetSignals(nullptr);
}

QTEST_GUILESS_MAIN(TestStoreStress)
#include "tst_storestress.moc"
