#include "Base/Constants.h"
#include "Base/CoreAccess.h"
#include "Base/SciventaSignals.h"
#include "Base/Trace.h"
#include "Core/Data/SetupInfo.h"
#include "Core/Logic/LogicManager.h"
#include "fakes/FakeLogger.h"
#include "fakes/FakeSetup.h"

#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

// The road of a sample inside the store: a run's series come into being, and
// every received row lands in the series of its own (row, measurement).
class TestRunData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void valuesLandInTheirOwnSeries_data();
    void valuesLandInTheirOwnSeries();
    void noValueIsNotStoredAndShiftsX();
    void setupChangeBetweenAndDuringRuns();
    void recordingRunCannotBeFreed();
    void rowsWithoutRunOrWithBadChannels();
    void runWithoutNumbersStoresNothing();
    void downloadTakesKindsFromTheLogger();
    void timingRunAndLiveFunctions();
    void distanceFlushEndsWhenNothingIsConsumed();
    void setupEditsWaitForTheRunToEnd();
    void runTakesNoRoomForItsAnnouncedLength_data();
    void runTakesNoRoomForItsAnnouncedLength();

private:
    // "row:kind:measurements" per selected sensor, e.g. "0:82:02 2:31:1",
    // and the logger's channel map.
    void SetUp(const QString& sensors, const QVector<quint8>& map = {});
    // A run begins as a logger manager begins it.
    void StartRun(quint8 mode);
    CDataBranch* Series(int row, int m) const;
    QList<double> Ys(int row, int m) const;

    CSciventaSignals* m_pHub = nullptr;
    CSetupInfo* m_pSetup = nullptr;
    CLogicManager* m_pLogic = nullptr;
    CFakeLogger* m_pLogger = nullptr;
};

void TestRunData::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestRunData::init()
{
    m_pHub = new CSciventaSignals;
    CoreAccess::SetSignals(m_pHub);
    m_pSetup = new CSetupInfo;
    CoreAccess::SetSetupInfo(m_pSetup);
    m_pSetup->m_nRateIndex = 9;
    m_pLogic = new CLogicManager;
    m_pLogic->m_SensorInfo.BuildSensorsList();
    m_pLogger = new CFakeLogger;
    m_pLogger->m_bConnected = true;
    m_pLogger->m_bRunning = true;
}

void TestRunData::cleanup()
{
    delete m_pLogic;
    delete m_pLogger;
    CoreAccess::SetSetupInfo(nullptr);
    delete m_pSetup;
    CoreAccess::SetSignals(nullptr);
    delete m_pHub;
    SetTraceSink(nullptr);
}

void TestRunData::SetUp(const QString& sensors, const QVector<quint8>& map)
{
    qDeleteAll(m_pSetup->m_SelectedSensorList);
    m_pSetup->m_SelectedSensorList.clear();
    for (const QString& entry : sensors.split(' ', Qt::SkipEmptyParts)) {
        const QStringList f = entry.split(':');
        const int kind = f[1].toInt();
        PutSelectedSensor(*m_pSetup, f[0].toInt(), kind, m_pLogic->m_SensorInfo.m_Sensors[kind].m_MeasurementCount,
                          f.value(2));
    }
    m_pLogger->m_ChannelMap = map;
}

void TestRunData::StartRun(quint8 mode)
{
    m_pLogger->ResetRun();
    m_pLogic->m_DataManager.CreateRunData(m_pLogger, mode);
}

CDataBranch* TestRunData::Series(int row, int m) const
{
    return m_pLogic->m_DataManager.GetBranch(m_pLogic->m_DataManager.RunSeriesKey(row, m));
}

QList<double> TestRunData::Ys(int row, int m) const
{
    QList<double> y;
    if (CDataBranch* b = Series(row, m))
        b->CopyRange(0, -1, nullptr, &y);
    return y;
}

namespace {
double Raw(int channel, int sample) { return 1000.0 + 37.0 * channel + 5.0 * sample; }

void SendRows(CDataManager& store, CFakeLogger& logger, int rows, bool kindsFromLogger = false)
{
    const QVector<quint8> map = logger.m_ChannelMap;
    const int channels = kindsFromLogger ? logger.m_SensorKinds.size() : map.size();
    for (int i = 0; i < rows; ++i) {
        double values[MaxLoggerChannels];
        for (int c = 0; c < MaxLoggerChannels; ++c)
            values[c] = Raw(c, i);
        store.ConvertAndStore(&logger, values, channels, kindsFromLogger ? nullptr : map.constData(), true,
                              kindsFromLogger);
    }
}
}  // namespace

void TestRunData::valuesLandInTheirOwnSeries_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QByteArray>("map");
    QTest::addColumn<QList<int>>("seriesRows");  // (row * 10 + measurement) in creation order
    QTest::newRow("one sensor, measurements 0 and 2") << "0:82:02" << QByteArray("\0", 1) << QList<int>{0, 2};
    QTest::newRow("two sensors, map in reverse row order")
        << "0:82:01 1:31:01" << QByteArray("\1\0", 2) << QList<int>{10, 11, 0, 1};
    QTest::newRow("map skips an empty row") << "0:82:1 2:31:0" << QByteArray("\0\2", 2) << QList<int>{1, 20};
}

void TestRunData::valuesLandInTheirOwnSeries()
{
    QFETCH(QString, setup);
    QFETCH(QByteArray, map);
    QFETCH(QList<int>, seriesRows);
    SetUp(setup);
    m_pLogger->m_ChannelMap = QVector<quint8>(map.begin(), map.end());
    QSignalSpy started(m_pHub, SIGNAL(LoggerStartedRun()));
    CDataManager& store = m_pLogic->m_DataManager;

    StartRun(1);
    QCOMPARE(started.count(), 1);
    QCOMPARE(m_pLogic->RunSamplePeriod().m_Period, 0.01);
    CDataFolder* run = store.GetLastFolder();
    QCOMPARE(run->GetKeyCount(), seriesRows.size());
    const QList<int> keys = run->m_Keys.copy();
    for (int i = 0; i < keys.size(); ++i) {
        CDataBranch* b = store.GetBranch(keys[i]);
        QCOMPARE(b->m_PortIndex * 10 + b->m_MeasurementIndex, seriesRows[i]);
        QCOMPARE(b->m_ParentKey, run->m_Id);
        QCOMPARE(b->m_Rate, 0.01);
        QCOMPARE(b->m_RateIndex, 9);
        QCOMPARE(b->m_SeriesKind, m_pSetup->GetSelectedSensor(b->m_PortIndex)->m_nSensorKind);
        QCOMPARE(store.FindBranchIndex(keys[i]), store.FindBranchIndex(keys[0]) + i);  // contiguous
    }

    constexpr int rows = 4;
    SendRows(store, *m_pLogger, rows);

    // The oracle: a second converter fed each (channel, measurement) alone.
    CSampleConverter reference;
    reference.m_pLogicManager = m_pLogic;
    CFakeLogger other;
    QSet<double> seen;
    for (int c = 0; c < map.size(); ++c) {
        const int row = quint8(map[c]);
        const int kind = m_pSetup->GetSelectedSensor(row)->m_nSensorKind;
        for (int key : seriesRows) {
            if (key / 10 != row)
                continue;
            const int m = key % 10;
            CDataBranch* b = Series(row, m);
            QVERIFY(b);
            QList<double> x, y;
            QCOMPARE(b->CopyRange(0, -1, &x, &y), rows);
            for (int i = 0; i < rows; ++i) {
                short shift = 0;
                const double want = reference.ConvertSampleValue(&other, short(c), row, kind, Raw(c, i), i, &shift,
                                                                 short(m), true, false);
                QCOMPARE(y[i], want);
                QCOMPARE(x[i], double(i));
                QVERIFY2(!seen.contains(want), "the oracle must tell the series apart");
                seen.insert(want);
            }
        }
    }
    QCOMPARE(m_pLogger->m_Block.m_SampleCounts[0], rows);
}

void TestRunData::noValueIsNotStoredAndShiftsX()
{
    // The pulley's acceleration has no value for the first two samples and
    // belongs to the sample before the one that delivers it.
    SetUp("0:36:02", {0});
    CDataManager& store = m_pLogic->m_DataManager;
    StartRun(1);
    SendRows(store, *m_pLogger, 5);
    QCOMPARE(Series(0, 0)->Count(), 5);
    CDataBranch* acceleration = Series(0, 2);
    QList<double> x;
    acceleration->CopyRange(0, -1, &x, nullptr);
    QCOMPARE(x, (QList<double>{1, 2, 3}));
    for (double y : Ys(0, 2))
        QVERIFY(y != CDataManager::NoValueMark);
}

void TestRunData::setupChangeBetweenAndDuringRuns()
{
    CDataManager& store = m_pLogic->m_DataManager;
    SetUp("0:82:02", {0});
    StartRun(1);
    CDataBranch* first0 = Series(0, 0);
    CDataBranch* first2 = Series(0, 2);
    SendRows(store, *m_pLogger, 3);

    SetUp("0:82:1 1:31:0", {0, 1});
    StartRun(1);
    QCOMPARE(store.GetLastFolder()->GetKeyCount(), 2);
    QVERIFY(!Series(0, 0));
    SendRows(store, *m_pLogger, 2);
    // Mid-run the user switches measurement 0 back on: this run has no series
    // for it, and measurement 1 must keep its own.
    m_pSetup->GetSelectedSensor(0)->m_Measurements[0]->m_bEnabled = true;
    SendRows(store, *m_pLogger, 2);

    QCOMPARE(first0->Count(), 3);
    QCOMPARE(first2->Count(), 3);
    const QList<double> m1 = Ys(0, 1);
    QCOMPARE(m1.size(), 4);
    const CSensorRecord& pressure = m_pLogic->m_SensorInfo.m_Sensors[82];
    for (double y : m1)  // bar values, never the kPa of measurement 0
        QVERIFY(y >= pressure.m_Measurements[1].m_Min && y > pressure.m_Measurements[0].m_Max);
    QCOMPARE(Ys(1, 0).size(), 4);
}

void TestRunData::recordingRunCannotBeFreed()
{
    CDataManager& store = m_pLogic->m_DataManager;
    SetUp("0:82:0", {0});
    m_pLogger->m_bRunning = false;
    StartRun(1);
    const int oldRun = store.GetLastFolder()->m_Id;
    const int oldKey = Series(0, 0)->m_Key;

    m_pLogger->m_bRunning = true;
    StartRun(1);
    CDataFolder* run = store.GetLastFolder();
    const int key = Series(0, 0)->m_Key;
    SendRows(store, *m_pLogger, 2);

    QVERIFY(store.IsRecordingFolder(run->m_Id));
    QVERIFY(!store.DeleteBranch(key));
    QVERIFY(!store.DeleteFolder(run->m_Id));
    QVERIFY(!store.Clear());
    QVERIFY(store.GetBranch(key));
    QVERIFY(!store.GetFolder(oldRun) && !store.GetBranch(oldKey));  // the finished run went
    QVERIFY(store.CreateBranch(-1, 1, 0, 0, -1) > key);  // numbering continues past survivors
    SendRows(store, *m_pLogger, 1);
    QCOMPARE(store.GetBranch(key)->Count(), 3);

    m_pLogger->m_bRunning = false;
    QVERIFY(store.DeleteBranch(key));
    SendRows(store, *m_pLogger, 1);  // a late row after the deletion stores nothing
    QCOMPARE(run->GetKeyCount(), 0);
    QVERIFY(store.DeleteFolder(run->m_Id));
    QCOMPARE(store.GetFolderCount(), 0);
}

void TestRunData::rowsWithoutRunOrWithBadChannels()
{
    QStringList traces;
    QMutex mutex;
    SetTraceSink([&](const QString& line, const QString&) {
        QMutexLocker lock(&mutex);
        traces.append(line);
    });
    CDataManager& store = m_pLogic->m_DataManager;
    SetUp("0:82:0");
    double values[MaxLoggerChannels] = {1000.0};
    const quint8 map[1] = {0};
    QVERIFY(!store.ConvertAndStore(m_pLogger, values, 1, map, true, false));
    QVERIFY(!store.ConvertAndStore(nullptr, values, 1, map, true, false));
    QVERIFY(!store.ConvertAndStore(m_pLogger, nullptr, 1, map, true, false));
    {
        QMutexLocker lock(&mutex);
        QCOMPARE(traces.filter("ConvertAndStore Error No Folders").size(), 1);
    }

    m_pLogger->m_ChannelMap = {0};
    StartRun(1);
    // A port number and a channel count from the wire that the tables do not have.
    quint8 badMap[MaxLoggerChannels + 8];
    memset(badMap, 31, sizeof badMap);  // a row with no sensor
    badMap[0] = 200;
    badMap[1] = 0;
    double wide[MaxLoggerChannels + 8] = {};
    store.ConvertAndStore(m_pLogger, wide, MaxLoggerChannels + 8, badMap, true, false);
    QCOMPARE(Series(0, 0)->Count(), 1);  // channel 1 carries port 0
}

// A project whose numbers are used up: a new run gets no run and no series,
// none of its rows reach the previous run, the user is told, and the run
// is still announced so that it can be stopped.
void TestRunData::runWithoutNumbersStoresNothing()
{
    CDataManager& store = m_pLogic->m_DataManager;
    SetUp("0:82:0", {0});
    StartRun(1);
    SendRows(store, *m_pLogger, 3);
    CDataFolder* previous = store.GetLastFolder();
    QCOMPARE(Ys(0, 0).size(), 3);
    const int seriesBefore = store.m_Branches.count();

    store.m_NextId = CDataManager::NumbersUsedUp - 5;  // fewer than a run may need
    QSignalSpy started(m_pHub, &CSciventaSignals::LoggerStartedRun);
    QSignalSpy messages(m_pHub, &CSciventaSignals::GuiModallessMsg);
    StartRun(1);
    SendRows(store, *m_pLogger, 4);
    QCOMPARE(started.size(), 1);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(store.GetFolderCount(), 1);
    QCOMPARE(store.GetLastFolder(), previous);
    QCOMPARE(store.m_Branches.count(), seriesBefore);
    QCOMPARE(store.GetBranch(previous->m_Keys.at(0))->Count(), 3);
    QCOMPARE(store.RunSeriesKey(0, 0), -1);
    QCOMPARE(store.m_NextId.load(), CDataManager::NumbersUsedUp - 5);
}

void TestRunData::downloadTakesKindsFromTheLogger()
{
    CDataManager& store = m_pLogic->m_DataManager;
    SetUp("0:31:01");  // the live set-up differs from what the logger stored
    m_pLogger->m_SensorKinds = {82, 82};
    m_pLogger->m_Period = {0.5, 500, 0};
    QSignalSpy started(m_pHub, SIGNAL(LoggerStartedRun()));
    StartRun(2);
    QCOMPARE(started.count(), 0);
    QCOMPARE(store.GetLastFolder()->GetKeyCount(), 2);
    for (int c = 0; c < 2; ++c) {
        QCOMPARE(Series(c, 0)->m_SeriesKind, 82);
        QCOMPARE(Series(c, 0)->m_Rate, 0.5);
        QCOMPARE(Series(c, 0)->m_PortIndex, c);
    }
    SendRows(store, *m_pLogger, 3, true);
    QCOMPARE(Ys(0, 0).size(), 3);
    QCOMPARE(Ys(1, 0).size(), 3);
    QVERIFY(Ys(0, 0) != Ys(1, 0));
}

void TestRunData::timingRunAndLiveFunctions()
{
    CDataManager& store = m_pLogic->m_DataManager;
    SetUp("0:82:02", {0});
    OnLineFunctionRecord& f = m_pLogic->m_OnLineFunctionTable.m_Records[0];
    f.m_FunctionId = 1;
    f.m_Name = "Sum";
    f.m_Unit = "kPa";
    f.m_G1SensorIndex = 0;
    f.m_G1Measurement = 2;
    f.m_G2SensorIndex = 5;  // not part of the run
    f.m_G2Measurement = 0;
    f.m_G1Last = 7;
    f.m_bMatched = true;
    m_pLogic->m_OnLineFunctionTable.m_nCount = 1;

    StartRun(1);
    CDataFolder* run = store.GetLastFolder();
    QCOMPARE(run->GetKeyCount(), 3);
    CDataBranch* result = store.GetBranch(run->m_Keys.at(2));
    QCOMPARE(f.m_pResult, result);
    QCOMPARE(result->m_SeriesKind, int(MathFunctionKind));
    QCOMPARE(result->m_Name, QStringLiteral("Sum"));
    QCOMPARE(result->m_MeasurementIndex, 2);
    QCOMPARE(f.m_pG1, Series(0, 2));
    QCOMPARE(f.m_G1Key, Series(0, 2)->m_Key);
    QVERIFY(!f.m_pG2);
    QCOMPARE(f.m_G1Last, 0);
    QCOMPARE(f.m_G2Last, 0);
    QVERIFY(!f.m_bMatched);
    QCOMPARE(f.m_Extremum, int(OnLineFunctionRecord::NoExtremum));

    // Deleting a bound series unbinds it rather than leaving it dangling.
    m_pLogger->m_bRunning = false;
    QVERIFY(store.DeleteBranch(Series(0, 2)->m_Key));
    QVERIFY(!f.m_pG1);

    QSignalSpy started(m_pHub, SIGNAL(LoggerStartedRun()));
    m_pSetup->m_nTimingMeasurement = 1;
    store.CreateRunData(m_pLogger, 3);
    QCOMPARE(started.count(), 1);
    run = store.GetLastFolder();
    QCOMPARE(run->GetKeyCount(), 2);  // the timer series and the function result
    CDataBranch* timer = store.GetBranch(run->m_Keys.at(0));
    QCOMPARE(timer->m_SeriesKind, int(TimerKind));
    QCOMPARE(timer->m_Name, QStringLiteral("Velocity"));
    QCOMPARE(timer->m_Unit, QStringLiteral("m/s"));
    QCOMPARE(timer->m_Rate, 1.0);
    QCOMPARE(timer->m_RateIndex, -1);
    QCOMPARE(m_pLogic->RunSamplePeriod().m_Period, 1.0);
    QVERIFY(!f.m_pG1);  // no sensor series in a timing run
}

void TestRunData::distanceFlushEndsWhenNothingIsConsumed()
{
    CDataManager& store = m_pLogic->m_DataManager;
    SetUp("0:25:0", {0});
    StartRun(1);
    SendRows(store, *m_pLogger, 3);
    const int stored = Series(0, 0)->Count();
    store.m_EchoValues[0][0].append(1234.0);
    store.m_EchoValues[0][0].append(1240.0);
    const quint8 map[1] = {0};
    store.ConvertAndStoreAll(m_pLogger, 1, map);
    QCOMPARE(m_pLogger->m_Block.m_EchoStarts[0][0], 3);
    QCOMPARE(Series(0, 0)->Count(), stored);
    store.ConvertAndStoreAll(nullptr, 1, map);
    store.ConvertAndStoreAll(m_pLogger, 1000, nullptr);
}

// The set-up record refuses edits while a run records from it, and the run
// stores by the plan it began with even when the record changes under it.
void TestRunData::setupEditsWaitForTheRunToEnd()
{
    CDataManager& store = m_pLogic->m_DataManager;
    SetUp("0:82:0", {0});
    QVERIFY(!m_pSetup->IsRunLive());
    QVERIFY(m_pSetup->BeginEdit());
    StartRun(1);
    QVERIFY(m_pSetup->IsRunLive());
#ifdef QT_NO_DEBUG
    // A debug build stops at the refused edit instead.
    QVERIFY(!m_pSetup->BeginEdit());
    m_pSetup->Reset();
    QCOMPARE(m_pSetup->m_SelectedSensorList.size(), 1);
#endif
    SendRows(store, *m_pLogger, 2);
    // The record emptied behind the gate's back: the rows still go where
    // the run's plan says.
    qDeleteAll(m_pSetup->m_SelectedSensorList);
    m_pSetup->m_SelectedSensorList.clear();
    SendRows(store, *m_pLogger, 3);
    QCOMPARE(Series(0, 0)->Count(), 5);

    m_pLogger->m_bRunning = false;
    QVERIFY(!m_pSetup->IsRunLive());
    QVERIFY(m_pSetup->BeginEdit());

    // A store that goes away leaves the gate open, not dangling.
    SetUp("0:82:0", {0});
    m_pLogger->m_bRunning = true;
    StartRun(1);
    QVERIFY(m_pSetup->IsRunLive());
    delete m_pLogic;
    m_pLogic = nullptr;
    QVERIFY(!m_pSetup->IsRunLive());
    m_pSetup->Reset();
    QVERIFY(m_pSetup->m_SelectedSensorList.isEmpty());
}


namespace {
// The process's address space in bytes (what it has asked for, touched or
// not), 0 where the system does not tell.
qint64 AddressSpace()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmSize:"))
            return line.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}
}  // namespace

// A run announces how many samples it will take, but may be stopped long
// before: its series take memory as their samples arrive, never room for
// the whole announced length at its start.
void TestRunData::runTakesNoRoomForItsAnnouncedLength_data()
{
    QTest::addColumn<int>("announced");
    QTest::newRow("default length") << 16000000;
    QTest::newRow("short run") << 250000;
}

void TestRunData::runTakesNoRoomForItsAnnouncedLength()
{
    QFETCH(int, announced);
    SetUp("0:82:0 1:82:0 2:82:0 3:82:0", {0, 1, 2, 3});
    m_pSetup->m_nSampleCount = announced;
    CDataManager& store = m_pLogic->m_DataManager;
    const qint64 before = AddressSpace();
    if (before == 0)
        QSKIP("the system does not report the address space");
    StartRun(1);
    SendRows(store, *m_pLogger, 10);
    const qint64 grown = AddressSpace() - before;
    QCOMPARE(Ys(0, 0).size(), 10);
    QCOMPARE(Ys(3, 0).size(), 10);
    // Four series of eight-byte values would take announced x 32 bytes.
    QVERIFY2(grown < 4 * 1024 * 1024, qPrintable(QStringLiteral("the run took %1 bytes at its start").arg(grown)));
}

QTEST_GUILESS_MAIN(TestRunData)
#include "tst_rundata.moc"
