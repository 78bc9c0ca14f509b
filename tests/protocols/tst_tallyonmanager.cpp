// The Tallyon manager driving the simulated logger over a pseudo-terminal:
// its threads, command queue, acknowledgement waits and resends, and the
// faults a real link shows. Waits are scaled down with Timing.
#include "Base/CoreAccess.h"
#include "Base/SciventaSignals.h"
#include "Base/Timing.h"
#include "Core/Data/DataManager.h"
#include "Core/Logic/DeviceDetectionManager.h"
#include "Core/Logic/LogicManager.h"
#include "Core/Protocols/TallyonManager.h"
#include "fakes/CatalogueKinds.h"
#include "fakes/FakePortEnumerator.h"
#include "fakes/HubSpy.h"
#include "fakes/RowLog.h"
#include "protocols/TallyonFixtures.h"
#include "sim/TallyonSim.h"

#include <QBuffer>
#include <QMutex>
#include <QStandardPaths>
#include <QSignalSpy>
#include "SanitizerScale.h"

#include <QtTest>
#include <memory>

using namespace Tallyon;
using namespace TallyonFixtures;

namespace {
// Keeps the rows the data store would receive (the store has its own tests),
// each in the run it would join.
class CProbeManager : public CTallyonManager, public CRowLog
{
public:
    CProbeManager() : CTallyonManager(nullptr) {}
    ~CProbeManager() override { ExitManager(); }
    QVector<QVector<QVector<double>>> Runs() const
    {
        QMutexLocker lock(&m_RowMutex);
        return m_Runs;
    }
    // The sample number of each row of Rows().
    QVector<int> Samples() const
    {
        QMutexLocker lock(&m_RowMutex);
        return m_Samples;
    }

protected:
    void StoreRow(const double* values, int count, const quint8*, bool) override
    {
        QMutexLocker lock(&m_RowMutex);
        // The store's own mark of a run's first row: the started flag that
        // every run start clears.
        if (m_ChannelBlock.m_Started == 0 || m_Runs.isEmpty()) {
            m_ChannelBlock.m_Started = 1;
            m_Runs.append(QVector<QVector<double>>());
        }
        m_Rows.append(QVector<double>(values, values + count));
        m_Samples.append(int(m_RowSample));
        m_Runs.last().append(m_Rows.last());
    }

private:
    QVector<QVector<QVector<double>>> m_Runs;
    QVector<int> m_Samples;
};

LoggerCommand Command(LoggerCommandCode code)
{
    LoggerCommand c;
    c.m_Command = quint8(code);
    return c;
}

int CountOpcode(const QList<QByteArray>& frames, quint8 op)
{
    int n = 0;
    for (const QByteArray& f : frames)
        n += uint8_t(f[3]) == op ? 1 : 0;
    return n;
}

// The plug-event handling around a bare manager: a lost link reaches the
// program as a port removal, as in the application.
struct PlugEvents {
    explicit PlugEvents(CTallyonManager* manager)
    {
        m_Logic.m_pTallyonManager = manager;
        m_Logic.m_Loggers[0] = manager->Face();
        m_pPlug = std::make_unique<CDeviceDetectionManager>(&m_Logic);
    }
    ~PlugEvents()
    {
        m_pPlug.reset();
        m_Logic.m_pTallyonManager = nullptr;  // the test owns the manager
        m_Logic.m_Loggers[0] = nullptr;
    }
    CLogicManager m_Logic;
    std::unique_ptr<CDeviceDetectionManager> m_pPlug;
};

bool SameRows(const QVector<QVector<double>>& got, const QVector<QVector<uint32_t>>& sent)
{
    if (got.size() != sent.size())
        return false;
    for (int i = 0; i < got.size(); ++i)
        for (int c = 0; c < sent[i].size(); ++c)
            if (got[i].value(c) != double(qint32(sent[i][c])))
                return false;
    return true;
}
}  // namespace

class TestTallyonManager : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void detectionAndQueries();
    void runLosesNoSample_data();
    void runLosesNoSample();
    void stopEndsARunAndJumpsTheQueue();
    void acknowledgementLostOnceOrForever();
    void lateRunAcknowledgement_data();
    void lateRunAcknowledgement();
    void commandsWithoutAnswerOrConnection();
    void snapshotDownloadAndTimingRun();
    void hangUpMidRunKeepsSamplesAndReportsLoss();
    void silentBluetoothLoggerIsReportedGone();
    void firmwareUpdate_data();
    void firmwareUpdate();
    void closeManagerThatNeverOpened();
    void samplesLandInTheirSeries();
    void runAcknowledgementLostOrLate_data();
    void runAcknowledgementLostOrLate();
    void stopKeepsEveryRowAndEndsOnce_data();
    void stopKeepsEveryRowAndEndsOnce();
    void loggerSilentDuringARun();
    void faultyLineKeepsEveryRowInPlace_data();
    void faultyLineKeepsEveryRowInPlace();
    void bluetoothLoggerSilentEarlyInARun();
    void sampleValuesAreNeverFrames_data();
    void sampleValuesAreNeverFrames();
    void heldPacketSettledWhenStopUnanswered();

private:
    void Connect();
    void KeepChannels(int channels);

    std::unique_ptr<CSensorInfo> m_pCatalogue;
    std::unique_ptr<CSciventaSignals> m_pHub;
    std::unique_ptr<CSetupInfo> m_pSetup;
    std::unique_ptr<CTallyonSim> m_pSim;
    std::unique_ptr<CProbeManager> m_pManager;
    std::unique_ptr<CFakePortEnumerator> m_pPorts;
};

void TestTallyonManager::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    Deadline::Shorten(0.2);
    m_pCatalogue = MakeCatalogue();
    m_pCatalogue->m_Sensors[Plain].m_ZeroOffset = 2048;
    m_pCatalogue->m_Sensors[Timer].m_SensorId = 0x4A;  // a photogate
    m_pHub = std::make_unique<CSciventaSignals>();
    CoreAccess::SetSignals(m_pHub.get());
}

void TestTallyonManager::cleanupTestCase()
{
    CoreAccess::SetSignals(nullptr);
    Timing::SetScale(1.0);
}

void TestTallyonManager::init()
{
    m_pSetup = std::make_unique<CSetupInfo>();
    m_pSim = std::make_unique<CTallyonSim>();
    m_pSim->SetHelloId(QByteArray::fromHex("010902030405"));
    m_pSim->SetSensors({{0, 0x10, 0, 0, 2}, {1, 0x12, 0, 0, 4}, {2, 0x11, 0, 0, 2}});
    QVERIFY(m_pSim->Start());
    // Another device's port first: only the logger's identity is a candidate.
    m_pPorts = std::make_unique<CFakePortEnumerator>();
    m_pPorts->AddPort("/dev/no-such-port-sv", 0x1234, 0x5678);
    m_pPorts->AddPort(m_pSim->SlavePath(), PortIds::TallyonVendorId, PortIds::TallyonProductId);
    m_pManager = std::make_unique<CProbeManager>();
    m_pManager->m_pSensorInfo = m_pCatalogue.get();
    m_pManager->m_pSetupInfo = m_pSetup.get();
}

void TestTallyonManager::cleanup()
{
    m_pManager.reset();
    m_pPorts.reset();
    m_pSim.reset();
    m_pSetup.reset();
}

void TestTallyonManager::Connect()
{
    QVERIFY(m_pManager->DetectOnCandidates());
    CHubSpy status(m_pHub.get(), SIGNAL(LoggerStatusArrived(int)));
    ILogger* logger = m_pManager->Face();
    logger->SendCmd(Command(LoggerCommandCode::Status), true);
    QTRY_VERIFY_WITH_TIMEOUT(status.count() >= 1, 5000);  // a late answer may come twice
    for (int row = 0; row < m_pManager->m_nChannels; ++row)
        AddSensor(*m_pSetup, m_pManager->m_Channels[row].m_PortCode, m_pManager->m_Channels[row].m_SensorKind);
}

void TestTallyonManager::KeepChannels(int channels)
{
    while (m_pSetup->m_SelectedSensorList.size() > channels)
        delete m_pSetup->m_SelectedSensorList.takeLast();
}

void TestTallyonManager::detectionAndQueries()
{
    ILogger* logger = m_pManager->Face();
    QCOMPARE(logger->GetLoggerType(), 0.0);
    Connect();
    QVERIFY(logger->IsPortOpen());
    QVERIFY(logger->IsLoggerConnected());
    QCOMPARE(logger->GetLoggerType(), TallyonLoggerType);
    int v[6];
    logger->GetVersionInfo(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
    QCOMPARE(QVector<int>(v, v + 6), (QVector<int>{0x01, 0x09, 0x04, 0x05, 0x02, 0x03}));
    QCOMPARE(logger->GetSensorCount(), 3);
    quint8 kinds[MaxLoggerChannels] = {0xEE, 0xEE, 0xEE, 0xEE};
    QCOMPARE(logger->GetSensorKinds(kinds), 3);
    QCOMPARE(QVector<int>({kinds[0], kinds[1], kinds[2]}), (QVector<int>{Plain, Counter, Plain16}));
    quint8 map[MaxLoggerChannels] = {0xEE, 0xEE, 0xEE, 0xEE};
    QCOMPARE(logger->GetChannelMap(map), 0);
    QCOMPARE(QVector<int>({map[0], map[1], map[2], map[3]}), (QVector<int>{0, 0, 0, 0}));
    QCOMPARE(logger->GetDeviceRateCode(), 1);  // the simulator's idle rate word
    QCOMPARE(logger->GetSampleCount(), 100);
    QCOMPARE(logger->GetChannelReading(5, Plain), 2048.0);
    QCOMPARE(logger->GetMaxRate(4), 25000);
    QCOMPARE(logger->IsAutoDetectOn(), true);
    // A device path counts by its trailing number, as COMn does by n.
    QCOMPARE(logger->GetComPortNumber(), m_pSim->SlavePath().section('/', -1).toInt());
    m_pManager->SetPortName("com5");
    QCOMPARE(logger->GetComPortNumber(), 5);
    m_pManager->SetPortName("COM12");
    QCOMPARE(logger->GetComPortNumber(), 12);
}

void TestTallyonManager::runLosesNoSample_data()
{
    QTest::addColumn<int>("rateIndex");
    QTest::addColumn<int>("samples");
    QTest::addColumn<int>("channels");
    QTest::addColumn<bool>("singleBytes");
    QTest::addColumn<bool>("garbage");
    QTest::addColumn<int>("trigger");
    QTest::newRow("100/s, one channel") << 9 << 15 << 1 << false << false << 0;
    QTest::newRow("fastest, one channel") << 13 << 30000 << 1 << false << false << 0;
    QTest::newRow("fastest, three channels with a counter") << 13 << 9000 << 3 << false << false << 0;
    QTest::newRow("level trigger") << 11 << 200 << 2 << false << false << 1;
    QTest::newRow("single-byte delivery") << 11 << 300 << 3 << true << false << 0;
    QTest::newRow("garbage between frames") << 12 << 2000 << 3 << false << true << 0;
}

void TestTallyonManager::runLosesNoSample()
{
    QFETCH(int, rateIndex);
    QFETCH(int, samples);
    QFETCH(int, channels);
    QFETCH(bool, singleBytes);
    QFETCH(bool, garbage);
    QFETCH(int, trigger);
    Connect();
    while (m_pSetup->m_SelectedSensorList.size() > channels)
        delete m_pSetup->m_SelectedSensorList.takeLast();
    m_pSetup->m_nRateIndex = rateIndex;
    m_pSetup->m_nSampleCount = samples;
    m_pSetup->m_nTriggerType = trigger;
    m_pSetup->m_nTriggerRow = 0;
    m_pSim->SetSingleByteWrites(singleBytes);
    m_pSim->SetGarbageBetweenFrames(garbage);
    m_pSim->SetTriggerDelayMs(trigger ? 30 : 0);

    CHubSpy ended(m_pHub.get(), SIGNAL(LoggerExperimentEnd()));
    CHubSpy newData(m_pHub.get(), SIGNAL(LoggerNewDataArrived()));
    m_pManager->Face()->ExecuteLoggerCmd(int(LoggerCommandCode::Run));
    // Running is a passing state: a short run may be over before the test
    // thread looks again on a busy machine.
    QTRY_VERIFY_WITH_TIMEOUT(m_pManager->IsLoggerRunning() || ended.count() > 0, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 30000);
    QVERIFY(!m_pManager->IsLoggerRunning());
    QCOMPARE(m_pManager->Rows().size(), samples);
    QVERIFY(SameRows(m_pManager->Rows(), m_pSim->Rows()));
    // Rows come in bursts, each announced once on the GUI thread.
    QVERIFY2(newData.count() >= 1 && newData.count() <= samples, qPrintable(QString::number(newData.count())));
    QCOMPARE(CountOpcode(m_pSim->ReceivedFrames(), OpRun), 1);  // acknowledged, not resent
}

void TestTallyonManager::stopEndsARunAndJumpsTheQueue()
{
    Connect();
    m_pSetup->m_nRateIndex = 9;
    m_pSetup->m_nSampleCount = 0;  // until stopped
    CHubSpy ended(m_pHub.get(), SIGNAL(LoggerExperimentEnd()));
    ILogger* logger = m_pManager->Face();
    logger->ExecuteLoggerCmd(int(LoggerCommandCode::Run));
    QTRY_VERIFY_WITH_TIMEOUT(m_pManager->Rows().size() >= 3, 5000);

    m_pSim->ClearReceived();
    for (int i = 0; i < 10; ++i)
        logger->SendCmd(Command(LoggerCommandCode::Status), false);
    QCOMPARE(m_pManager->QueuedCommands(), 10);
    logger->SendCmd(Command(LoggerCommandCode::Stop), true);
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 5000);
    QVERIFY(m_pSim->WaitForFrames(1, Deadline::Ms(5000)));
    const QList<QByteArray> frames = m_pSim->ReceivedFrames();
    QCOMPARE(uint8_t(frames.first()[3]), uint8_t(OpStop));
    QCOMPARE(CountOpcode(frames, OpStatus), 0);
    QVERIFY(!m_pSim->IsStreaming());
    QVERIFY(!logger->IsLoggerRunning());

    // None of the dropped Status commands goes out later either.
    Deadline::QuietPeriods(500);
    QCOMPARE(CountOpcode(m_pSim->ReceivedFrames(), OpStatus), 0);

    // A Run the Stop drops from the queue still ends, once; a Stop with no
    // run at all ends nothing.
    m_pSim->ClearReceived();
    logger->SendCmd(Command(LoggerCommandCode::Run), false);
    logger->SendCmd(Command(LoggerCommandCode::Stop), true);
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 2, 5000);
    logger->SendCmd(Command(LoggerCommandCode::Stop), true);
    // Both Stops went out; on a busy machine an acknowledgement may come
    // late and cost a resend, which must end nothing either.
    QTRY_VERIFY_WITH_TIMEOUT(CountOpcode(m_pSim->ReceivedFrames(), OpStop) >= 2, 5000);
    Deadline::QuietPeriods(500);  // no third end
    QCOMPARE(ended.count(), 2);
    QCOMPARE(CountOpcode(m_pSim->ReceivedFrames(), OpRun), 0);
}

void TestTallyonManager::acknowledgementLostOnceOrForever()
{
    Connect();
    ILogger* logger = m_pManager->Face();
    CHubSpy status(m_pHub.get(), SIGNAL(LoggerStatusArrived(int)));
    m_pSim->ClearReceived();
    m_pSim->DropReplies(1);
    logger->SendCmd(Command(LoggerCommandCode::Status), true);
    QTRY_COMPARE_WITH_TIMEOUT(status.count(), 1, 5000);
    QCOMPARE(CountOpcode(m_pSim->ReceivedFrames(), OpStatus), 2);

    // Never answered: written four times, then the queue moves on.
    m_pSim->ClearReceived();
    m_pSim->DropReplies(-1);
    logger->SendCmd(Command(LoggerCommandCode::Status), false);
    logger->SendCmd(Command(LoggerCommandCode::KeepAlive), true);
    QTRY_COMPARE_WITH_TIMEOUT(CountOpcode(m_pSim->ReceivedFrames(), OpKeepAlive), 4, 10000);
    QCOMPARE(CountOpcode(m_pSim->ReceivedFrames(), OpStatus), 4);
    QCOMPARE(uint8_t(m_pSim->ReceivedFrames().at(4)[3]), uint8_t(OpKeepAlive));
}

// A Run waits 1800 ms for its acknowledgement: one that comes well inside
// the wait is not resent, one that comes after it has been resent once.
void TestTallyonManager::lateRunAcknowledgement_data()
{
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<int>("runFrames");
    QTest::newRow("acknowledged within the wait") << 700 << 1;
    QTest::newRow("acknowledged after the wait") << 2700 << 2;
}

void TestTallyonManager::lateRunAcknowledgement()
{
    QFETCH(int, delayMs);
    QFETCH(int, runFrames);
    Connect();
    m_pSetup->m_nRateIndex = 9;
    m_pSetup->m_nSampleCount = 5;
    // The answer's lateness is measured against the manager's wait: both at
    // their real lengths (stretched with the machine's load), so that a busy
    // machine's latencies stay far from the edges of the wait.
    Deadline::ScopedPeriods periods(1.0);
    m_pSim->ClearReceived();
    m_pSim->SetReplyDelayMs(Timing::Ms(delayMs));
    m_pManager->Face()->ExecuteLoggerCmd(int(LoggerCommandCode::Run));
    // The run of five samples at 100/s is over in 50 ms, too soon for a busy
    // test thread to see it running: its stored samples show that it ran.
    QTRY_COMPARE_WITH_TIMEOUT(m_pManager->Rows().size(), 5, 10000);
    // A status request queued behind the Run goes out once the Run is done
    // with: its answer shows that no further copy of the Run can come.
    CHubSpy status(m_pHub.get(), SIGNAL(LoggerStatusArrived(int)));
    m_pManager->Face()->SendCmd(Command(LoggerCommandCode::Status), true);
    QTRY_VERIFY_WITH_TIMEOUT(status.count() >= 1, 20000);
    QCOMPARE(CountOpcode(m_pSim->ReceivedFrames(), OpRun), runFrames);
}

void TestTallyonManager::commandsWithoutAnswerOrConnection()
{
    ILogger* logger = m_pManager->Face();
    // Not connected: dropped.
    logger->SendCmd(Command(LoggerCommandCode::Status), true);
    QCOMPARE(m_pManager->QueuedCommands(), 0);

    Connect();
    m_pSim->ClearReceived();
    // A code without a request sends nothing; the queue still moves on.
    LoggerCommand unknown;
    unknown.m_Command = 2;
    logger->SendCmd(unknown, false);
    logger->SendCmd(Command(LoggerCommandCode::WriteSensorId), false);
    logger->SendCmd(Command(LoggerCommandCode::UploadFirmware), true);
    QTRY_COMPARE_WITH_TIMEOUT(CountOpcode(m_pSim->ReceivedFrames(), OpEnterBootloader), 1, 10000);
    Deadline::Quiet(100);  // no resend of either
    // The write-id acknowledgement releases the transmitter (a late one on a
    // busy machine may cost a resend first); the bootloader request goes out
    // once, unacknowledged, after it; the unknown code sends nothing.
    const QList<QByteArray> frames = m_pSim->ReceivedFrames();
    QVERIFY(frames.size() >= 2);
    QCOMPARE(CountOpcode(frames, OpWriteSensorId), frames.size() - 1);
    QCOMPARE(uint8_t(frames.last()[3]), uint8_t(OpEnterBootloader));
    QVERIFY(m_pSim->IsBootloader());
}

void TestTallyonManager::snapshotDownloadAndTimingRun()
{
    Connect();
    ILogger* logger = m_pManager->Face();
    CHubSpy snap(m_pHub.get(), SIGNAL(LoggerSnapShotArrived()));
    logger->SendCmd(Command(LoggerCommandCode::Snapshot), true);
    QTRY_COMPARE_WITH_TIMEOUT(snap.count(), 1, 5000);
    QCOMPARE(m_pManager->m_SnapshotReadings[1], qint32(CTallyonSim::SampleValue(0, 1, 4)));

    CHubSpy finished(m_pHub.get(), SIGNAL(LoggerDownloadFinshed()));
    m_pSim->SetStoredSamples(250);
    logger->SendCmd(Command(LoggerCommandCode::Download), true);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 5000);
    QCOMPARE(m_pManager->Rows().size(), 250);
    QVERIFY(SameRows(m_pManager->Rows(), m_pSim->Rows()));
    QCOMPARE(logger->GetDataEntryMode(), 2);

    // One photogate, timing at one gate: the trigger frame starts the run.
    delete m_pSetup->m_SelectedSensorList.takeLast();
    AddSensor(*m_pSetup, 5, Timer);
    m_pSetup->m_nTimingMethod = 0;
    m_pSetup->m_nTimingMeasurement = 0;
    m_pSim->SetTimingEvents({{5, 1, 0x123456789Aull}});
    CHubSpy newData(m_pHub.get(), SIGNAL(LoggerNewDataArrived()));
    logger->ExecuteLoggerCmd(int(LoggerCommandCode::TimingRun));
    QTRY_COMPARE_WITH_TIMEOUT(newData.count(), 1, 5000);
    QVERIFY(logger->IsLoggerRunning());
    QCOMPARE(logger->GetDataEntryMode(), 3);
    QCOMPARE(m_pManager->m_LastTimingTime, qint64(0x123456789A));
    QCOMPARE(m_pSim->ReceivedFrames().last().toHex(' '), QByteArray("bc 9e 0a 0c 00 00 00 00 01 05 00 08 00"));
}

void TestTallyonManager::hangUpMidRunKeepsSamplesAndReportsLoss()
{
    PlugEvents plug(m_pManager.get());
    Connect();
    m_pSetup->m_nRateIndex = 13;
    m_pSetup->m_nSampleCount = 0;
    m_pSim->SetFastAsPossible(true);
    m_pSim->HangUpAfterPackets(4);
    CHubSpy lost(m_pHub.get(), SIGNAL(LoggerDisconnected()));
    CHubSpy ended(m_pHub.get(), SIGNAL(LoggerExperimentEnd()));
    m_pManager->Face()->ExecuteLoggerCmd(int(LoggerCommandCode::Run));
    QTRY_COMPARE_WITH_TIMEOUT(lost.count(), 1, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(m_pManager->Rows().size(), m_pSim->Rows().size(), 5000);
    QVERIFY(SameRows(m_pManager->Rows(), m_pSim->Rows()));
    QCOMPARE(m_pManager->Rows().size(), 4 * CalcPacketSize(13, 3));
    QCOMPARE(ended.count(), 1);
    QVERIFY(!m_pManager->IsPortOpen());
    QVERIFY(!m_pManager->IsLoggerConnected());
    Deadline::Quiet(100);  // no second loss
    QCOMPARE(lost.count(), 1);
    // Commands to the lost logger are refused.
    m_pManager->Face()->SendCmd(Command(LoggerCommandCode::Status), true);
    QCOMPARE(m_pManager->QueuedCommands(), 0);
}

void TestTallyonManager::silentBluetoothLoggerIsReportedGone()
{
    PlugEvents plug(m_pManager.get());
    Connect();
    m_pManager->m_bBluetoothPort = true;
    CHubSpy lost(m_pHub.get(), SIGNAL(LoggerDisconnected()));
    CHubSpy status(m_pHub.get(), SIGNAL(LoggerStatusArrived(int)));
    m_pManager->Face()->SendCmd(Command(LoggerCommandCode::Status), true);  // stamps and starts the watchdog
    QTRY_COMPARE_WITH_TIMEOUT(status.count(), 1, 5000);
    m_pSim->SetSilent(true);
    QTRY_COMPARE_WITH_TIMEOUT(lost.count(), 1, 10000);
    QCOMPARE(int(m_pManager->m_ParserState), int(TALLYON_STATE_WAIT_SYNC1));
}

namespace {
// An image that claims more bytes than 65536 blocks can carry.
class CHugeImage : public QIODevice
{
public:
    qint64 size() const override { return MaxFirmwareSize + 1; }

protected:
    qint64 readData(char*, qint64) override { return 0; }
    qint64 writeData(const char*, qint64) override { return -1; }
};
}  // namespace

void TestTallyonManager::firmwareUpdate_data()
{
    QTest::addColumn<int>("size");          // -1: an image too large to number its blocks
    QTest::addColumn<bool>("reject");
    QTest::addColumn<bool>("silent");       // the bootloader stops answering after entering
    QTest::addColumn<int>("verdict");
    QTest::addColumn<QList<int>>("progress");
    QTest::newRow("three blocks") << 2049 << false << false << 1 << QList<int>{4, 26, 30, 50};
    QTest::newRow("one block") << 1000 << false << false << 1 << QList<int>{4, 26};
    QTest::newRow("bootloader refuses the image") << 1024 << true << false << 0 << QList<int>{4, 26};
    QTest::newRow("bootloader goes silent") << 4096 << false << true << 0 << QList<int>{4};
    QTest::newRow("empty image") << 0 << false << false << 0 << QList<int>{4};
    QTest::newRow("image too large") << -1 << false << false << 0 << QList<int>{4};
}

void TestTallyonManager::firmwareUpdate()
{
    QFETCH(int, size);
    QFETCH(bool, reject);
    QFETCH(bool, silent);
    QFETCH(int, verdict);
    QFETCH(QList<int>, progress);
    QByteArray image(qMax(size, 0), 0);
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(i * 13 + (i >> 9));
    QBuffer buffer(&image);
    CHugeImage huge;
    m_pManager->m_pFirmwareImage = size < 0 ? static_cast<QIODevice*>(&huge) : &buffer;
    m_pSim->SetRejectImage(reject);

    Connect();
    CHubSpy entered(m_pHub.get(), SIGNAL(LoggerEnteredBootLoaderMode()));
    CHubSpy steps(m_pHub.get(), SIGNAL(LoggerBootLoaderProgUpdate(int, QString)));
    CHubSpy finished(m_pHub.get(), SIGNAL(LoggerBootLoaderFinshed(int)));
    m_pManager->Face()->SendCmd(Command(LoggerCommandCode::UploadFirmware), true);
    QTRY_COMPARE_WITH_TIMEOUT(entered.count(), 1, 5000);
    QVERIFY(m_pManager->IsLoggerOnFirmwareUpdate());
    m_pSim->SetSilent(silent);
    m_pSim->ClearReceived();

    // What the plug-event handling does once the bootloader's port is there.
    m_pManager->EnterBootloaderInfoModeReq();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
    QCOMPARE(finished.first().at(0).toInt(), verdict);
    QVERIFY(!m_pManager->IsLoggerOnFirmwareUpdate());
    QList<int> seen;
    for (const QList<QVariant>& s : steps)
        seen.append(s.at(0).toInt());
    QCOMPARE(seen, progress);
    if (size > 0 && !silent) {
        QCOMPARE(m_pSim->ReceivedImage(), image);
        QCOMPARE(CountOpcode(m_pSim->ReceivedFrames(), OpBootloaderData), (size + 1023) / 1024);
    }
    if (size <= 0)
        QCOMPARE(m_pSim->ReceivedFrames().size(), 0);  // nothing is sent for an image refused here
    Deadline::Quiet(50);  // no second finish
    QCOMPARE(finished.count(), 1);
}

void TestTallyonManager::closeManagerThatNeverOpened()
{
    CTallyonManager manager(nullptr);
    manager.CloseManager();
    QVERIFY(!manager.IsPortOpen());
}

// A Run's data belongs to that Run: when its acknowledgement is lost the
// first data packet opens its run, and a late one (after a resend) opens no
// second run. Neither joins the run before.
void TestTallyonManager::runAcknowledgementLostOrLate_data()
{
    QTest::addColumn<bool>("lost");
    QTest::addColumn<int>("runFrames");
    QTest::addColumn<int>("trigger");
    QTest::newRow("acknowledgement lost, the data arrives") << true << 1 << 0;
    QTest::newRow("acknowledgement late, Run resent") << false << 2 << 0;
    QTest::newRow("level trigger, acknowledgement lost") << true << 1 << 1;
}

void TestTallyonManager::runAcknowledgementLostOrLate()
{
    QFETCH(bool, lost);
    QFETCH(int, runFrames);
    QFETCH(int, trigger);
    Connect();
    KeepChannels(2);
    m_pSetup->m_nTriggerType = trigger;
    m_pSetup->m_nTriggerRow = 0;
    m_pSim->SetTriggerDelayMs(trigger ? 30 : 0);
    m_pSetup->m_nRateIndex = 11;  // 1000/s, 10 to a packet
    m_pSetup->m_nSampleCount = 200;
    CHubSpy ended(m_pHub.get(), SIGNAL(LoggerExperimentEnd()));
    ILogger* logger = m_pManager->Face();
    logger->ExecuteLoggerCmd(int(LoggerCommandCode::Run));
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 10000);
    const auto first = m_pSim->Rows();
    QCOMPARE(first.size(), 200);

    m_pSetup->m_nSampleCount = 300;
    m_pSim->ClearReceived();
    if (lost)
        m_pSim->DropAck(OpRun, -1);
    else
        m_pSim->SetReplyDelayMs(Timing::Ms(2700));  // past the 1800 ms wait
    QTest::qWait(Timing::Ms(200));
    logger->ExecuteLoggerCmd(int(LoggerCommandCode::Run));
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 2, 10000);
    // The late answers and the resends they cost come after the end; none
    // may end the run again.
    Deadline::QuietPeriods(2000);
    m_pSim->DropAck(OpRun, 0);
    m_pSim->SetReplyDelayMs(0);
    const auto second = m_pSim->Rows();
    QCOMPARE(second.size(), 300);

    const auto runs = m_pManager->Runs();
    QCOMPARE(runs.size(), 2);
    QVERIFY(SameRows(runs[0], first));
    QVERIFY(SameRows(runs[1], second));
    QCOMPARE(ended.count(), 2);
    QVERIFY(!logger->IsLoggerRunning());
    // Data stops the resends; a late answer may cost more than one.
    const int sent = CountOpcode(m_pSim->ReceivedFrames(), OpRun);
    QVERIFY2(lost ? sent == runFrames : sent >= runFrames, qPrintable(QString::number(sent)));
}

// Stop never throws received bytes away: the logger streams on until it
// handles the Stop, and every row it sent is stored in order. A Stop resent
// because its acknowledgement came late ends the run once.
void TestTallyonManager::stopKeepsEveryRowAndEndsOnce_data()
{
    QTest::addColumn<int>("rateIndex");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("ackDelayMs");
    QTest::newRow("100,000/s, 2000-row packets, Stop answered after 500 ms") << 13 << 1 << 500;
    QTest::newRow("fastest, three channels, Stop answered after 500 ms") << 13 << 3 << 500;
    QTest::newRow("1000/s, Stop answered at once") << 11 << 2 << 0;
}

void TestTallyonManager::stopKeepsEveryRowAndEndsOnce()
{
    QFETCH(int, rateIndex);
    QFETCH(int, channels);
    QFETCH(int, ackDelayMs);
    // The parser must keep pace with the fastest rate in real time, which a
    // sanitizer build (several times slower) cannot promise.
    if (kSanitizedBuild && rateIndex == 13 && channels == 1)
        QSKIP("real-time pace of the fastest rate: normal build only");
    Connect();
    KeepChannels(channels);
    m_pSetup->m_nRateIndex = rateIndex;
    m_pSetup->m_nSampleCount = 0;  // until stopped
    m_pSim->SetFastAsPossible(rateIndex == 13);
    m_pSim->SetStopAckDelayMs(Timing::Ms(ackDelayMs));
    CHubSpy ended(m_pHub.get(), SIGNAL(LoggerExperimentEnd()));
    ILogger* logger = m_pManager->Face();
    logger->ExecuteLoggerCmd(int(LoggerCommandCode::Run));
    QTRY_VERIFY_WITH_TIMEOUT(m_pManager->Rows().size() >= 3 * CalcPacketSize(rateIndex, channels), 10000);
    m_pSim->ClearReceived();
    logger->SendCmd(Command(LoggerCommandCode::Stop), true);
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_pSim->IsStreaming(), 5000);
    Deadline::QuietPeriods(1500);  // the late Stop acknowledgement ends nothing more
    QCOMPARE(ended.count(), 1);
    QVERIFY(!logger->IsLoggerRunning());
    const auto sent = m_pSim->Rows();
    // On a busy machine the parser may still be working through what the
    // line delivered: every row comes, however late.
    QTRY_COMPARE_WITH_TIMEOUT(m_pManager->Runs().value(0).size(), sent.size(), 10000);
    const auto runs = m_pManager->Runs();
    QCOMPARE(runs.size(), 1);
    QVERIFY(SameRows(runs[0], sent));
    const int stops = CountOpcode(m_pSim->ReceivedFrames(), OpStop);
    QVERIFY2(stops >= (ackDelayMs ? 2 : 1), qPrintable(QString::number(stops)));
}

// A logger that falls silent during a run: its Stop goes unanswered through
// every resend, so the run ends here, once, with every row kept and the user
// told; the next Run works.
void TestTallyonManager::loggerSilentDuringARun()
{
    Connect();
    KeepChannels(2);
    m_pSetup->m_nRateIndex = 11;
    m_pSetup->m_nSampleCount = 0;
    m_pSim->FallSilentAfterPackets(5);
    CHubSpy ended(m_pHub.get(), SIGNAL(LoggerExperimentEnd()));
    CHubSpy messages(m_pHub.get(), SIGNAL(GuiModallessMsg(QString, QString, bool)));
    ILogger* logger = m_pManager->Face();
    logger->ExecuteLoggerCmd(int(LoggerCommandCode::Run));
    QTRY_COMPARE_WITH_TIMEOUT(m_pManager->Rows().size(), 50, 10000);
    QVERIFY(logger->IsLoggerRunning());
    m_pSim->ClearReceived();
    logger->SendCmd(Command(LoggerCommandCode::Stop), true);
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 10000);
    QVERIFY(!logger->IsLoggerRunning());
    QCOMPARE(CountOpcode(m_pSim->ReceivedFrames(), OpStop), 4);
    QVERIFY(SameRows(m_pManager->Runs().value(0), m_pSim->Rows()));
    QCOMPARE(messages.count(), 1);
    QVERIFY(messages.first().at(1).toString().contains("not answering"));

    // Back again: the next run is a run of its own.
    m_pSim->FallSilentAfterPackets(-1);
    m_pSim->SetSilent(false);
    m_pSetup->m_nSampleCount = 100;
    logger->ExecuteLoggerCmd(int(LoggerCommandCode::Run));
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 2, 10000);
    Deadline::QuietPeriods(500);  // no third end
    QCOMPARE(ended.count(), 2);
    const auto runs = m_pManager->Runs();
    QCOMPARE(runs.size(), 2);
    QCOMPARE(runs[0].size(), 50);
    QVERIFY(SameRows(runs[1], m_pSim->Rows()));
    QCOMPARE(runs[1].size(), 100);
}

// Over Bluetooth the watchdog, stopped by the run start, is re-armed by the
// next data stamp even while its stopped loop still sleeps: a logger silent
// early in the run is reported gone.
void TestTallyonManager::bluetoothLoggerSilentEarlyInARun()
{
    PlugEvents plug(m_pManager.get());
    Connect();
    KeepChannels(1);
    m_pManager->m_bBluetoothPort = true;
    CHubSpy status(m_pHub.get(), SIGNAL(LoggerStatusArrived(int)));
    m_pManager->Face()->SendCmd(Command(LoggerCommandCode::Status), true);  // starts the idle watchdog
    QTRY_VERIFY_WITH_TIMEOUT(status.count() >= 1, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(m_pManager->m_KeepAliveWorker.IsRunning(), 5000);
    m_pSetup->m_nRateIndex = 9;  // 100/s, a packet each sample
    m_pSetup->m_nSampleCount = 0;
    m_pSim->FallSilentAfterPackets(3);
    CHubSpy lost(m_pHub.get(), SIGNAL(LoggerDisconnected()));
    CHubSpy ended(m_pHub.get(), SIGNAL(LoggerExperimentEnd()));
    m_pManager->Face()->ExecuteLoggerCmd(int(LoggerCommandCode::Run));
    QTRY_COMPARE_WITH_TIMEOUT(lost.count(), 1, 10000);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(m_pManager->Rows().size(), 3);
    QVERIFY(SameRows(m_pManager->Rows(), m_pSim->Rows()));
    Deadline::QuietPeriods(1000);  // no second loss
    QCOMPARE(lost.count(), 1);
}

Q_DECLARE_METATYPE(CTallyonSim::PacketFault)
Q_DECLARE_METATYPE(CTallyonSim::LengthByte)
Q_DECLARE_METATYPE(CTallyonSim::Sensor)

namespace {
enum class RunMode { Count, Stop, LevelTrigger, Snapshot, Download };
}
Q_DECLARE_METATYPE(RunMode)

// Every way of receiving data, from loggers that fill the length byte of a
// data packet either way, and faults on the line during a run of two
// channels, ten samples to a packet: every stored row is a row the logger
// sent and the line delivered whole, at its own sample number, in the one
// run; the run ends once, and the user hears of a loss, a switched-off or a
// restarted logger once, with the true count.
void TestTallyonManager::faultyLineKeepsEveryRowInPlace_data()
{
    QTest::addColumn<RunMode>("mode");
    QTest::addColumn<CTallyonSim::LengthByte>("form");
    QTest::addColumn<int>("count");  // samples asked for
    QTest::addColumn<CTallyonSim::PacketFault>("fault");
    QTest::addColumn<int>("packet");  // -1: no fault
    QTest::addColumn<int>("keep");
    QTest::addColumn<QByteArray>("noise");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("message");  // empty: none
    QTest::addColumn<int>("dropAt");       // packets the line loses besides: -1 none
    QTest::addColumn<int>("dropCount");
    using F = CTallyonSim::PacketFault;
    using L = CTallyonSim::LengthByte;
    const QList<QPair<L, const char*>> forms{{L::Header, "length 7"},
                                             {L::WithSamples, "length counts the samples"},
                                             {L::Max, "length 255"}};
    const QList<QPair<RunMode, const char*>> modes{{RunMode::Count, "count end"},
                                                   {RunMode::Stop, "stopped"},
                                                   {RunMode::LevelTrigger, "level trigger"},
                                                   {RunMode::Snapshot, "snapshot"},
                                                   {RunMode::Download, "download"}};
    for (const auto& form : forms)
        for (const auto& mode : modes)
            QTest::addRow("%s, %s", mode.second, form.second)
                << mode.first << form.first << 300 << F::Noise << -1 << 0 << QByteArray()
                << (mode.first == RunMode::Download ? 250 : mode.first == RunMode::Snapshot ? 1 : 300) << QString()
                << -1 << 0;

    auto fault = [](const char* name, F kind, int packet, int keep, const QByteArray& noise, int rows,
                    const QString& message, L form = L::Header, int count = 300, int dropAt = -1, int dropCount = 0) {
        QTest::newRow(name) << RunMode::Count << form << count << kind << packet << keep << noise << rows << message
                            << dropAt << dropCount;
    };
    const QString lost = QStringLiteral("%1 samples were lost on the line.");
    fault("noise burst with sync bytes", F::Noise, 5, 0, Hex("3D 3D 3D 00 B7 B7 3D"), 300, QString());
    fault("noise that looks like frame starts", F::Noise, 9, 0, Hex("3D B7 3D B7 07 09 00 00 00 0A"), 300,
          QString());
    fault("packet cut short, the stream goes on", F::Cut, 4, 6, QByteArray(), 291, lost.arg(9));
    fault("packet lost", F::Drop, 7, 0, QByteArray(), 290, lost.arg(10));
    fault("packet repeated", F::Repeat, 3, 0, QByteArray(), 300, QString());
    fault("logger switches off", F::ShutDown, 8, 0, QByteArray(), 90, QString("The logger switched off."));
    // A header twelve packets ahead, right before packet 5: with nothing
    // behind it, or with ten rows of noise (six bytes each).
    fault("header ahead, nothing behind it", F::Noise, 5, 0, Packet(10, QByteArray(), 17), 300, QString());
    fault("header ahead, rows of noise behind it", F::Noise, 5, 0, Packet(10, QByteArray(60, '\x05'), 17, 67), 300,
          QString(), L::WithSamples);
    fault("silence of 5000 packets, then the logger goes on", F::Drop, 10, 5000, QByteArray(), 10000,
          lost.arg(50000), L::WithSamples, 60000);
    fault("logger restarts mid-run", F::Restart, 8, 0, QByteArray(), 90, QString("The logger restarted."), L::Max);
    // Invented headers never store a row and never end the run, whatever
    // is behind them; the loss told is the packets the line lost.
    const QByteArray noiseRows(60, '\x05');
    fault("header claiming the last packet, then 3 packets lost: quiet behind it", F::Noise, 12, 0,
          Packet(10, noiseRows, 29, 67), 270, lost.arg(30), L::WithSamples, 300, 12, 3);
    fault("two headers ahead that agree, 2 packets lost later", F::Noise, 5, 0,
          Packet(10, noiseRows, 17, 67) + Packet(10, noiseRows, 18, 67), 280, lost.arg(20), L::WithSamples, 300, 20,
          2);
    // The first packet after a gap is cut short: never confirmed, its samples lost.
    fault("packet after a gap cut short", F::Cut, 12, 6, QByteArray(), 270, lost.arg(30), L::Header, 300, 10, 2);
}

void TestTallyonManager::faultyLineKeepsEveryRowInPlace()
{
    QFETCH(RunMode, mode);
    QFETCH(CTallyonSim::LengthByte, form);
    QFETCH(int, count);
    QFETCH(CTallyonSim::PacketFault, fault);
    QFETCH(int, packet);
    QFETCH(int, keep);
    QFETCH(QByteArray, noise);
    QFETCH(int, rows);
    QFETCH(QString, message);
    QFETCH(int, dropAt);
    QFETCH(int, dropCount);
    Connect();
    KeepChannels(2);
    m_pSetup->m_nRateIndex = 11;  // 1000/s, ten to a packet
    m_pSetup->m_nSampleCount = mode == RunMode::Stop ? 0 : count;
    m_pSetup->m_nTriggerType = mode == RunMode::LevelTrigger ? 1 : 0;
    m_pSetup->m_nTriggerRow = 0;
    m_pSim->SetTriggerDelayMs(mode == RunMode::LevelTrigger ? 30 : 0);
    m_pSim->SetDataLengthByte(form);
    m_pSim->SetFastAsPossible(count > 1000);
    if (packet >= 0)
        m_pSim->AddPacketFault(packet, fault, keep, noise);
    if (dropAt >= 0)
        m_pSim->AddPacketFault(dropAt, CTallyonSim::PacketFault::Drop, dropCount);
    CHubSpy ended(m_pHub.get(), SIGNAL(LoggerExperimentEnd()));
    CHubSpy detected(m_pHub.get(), SIGNAL(LoggerEndDtetection(bool)));
    CHubSpy snap(m_pHub.get(), SIGNAL(LoggerSnapShotArrived()));
    CHubSpy finished(m_pHub.get(), SIGNAL(LoggerDownloadFinshed()));
    CHubSpy shown(m_pHub.get(), SIGNAL(GuiModallessMsg(QString, QString, bool)));
    ILogger* logger = m_pManager->Face();
    switch (mode) {
    case RunMode::Snapshot:
        logger->SendCmd(Command(LoggerCommandCode::Snapshot), true);
        QTRY_COMPARE_WITH_TIMEOUT(snap.count(), 1, 5000);
        for (int c = 0; c < 3; ++c)
            QCOMPARE(m_pManager->m_SnapshotReadings[c], qint32(CTallyonSim::SampleValue(0, c, c == 1 ? 4 : 2)));
        break;
    case RunMode::Download:
        m_pSim->SetStoredSamples(rows);
        logger->SendCmd(Command(LoggerCommandCode::Download), true);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
        break;
    case RunMode::Stop:
        logger->ExecuteLoggerCmd(int(LoggerCommandCode::Run));
        QTRY_VERIFY_WITH_TIMEOUT(m_pManager->Rows().size() >= rows, 10000);
        logger->SendCmd(Command(LoggerCommandCode::Stop), true);
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 10000);
        break;
    default:
        logger->ExecuteLoggerCmd(int(LoggerCommandCode::Run));
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 15000);
        break;
    }
    QTRY_VERIFY_WITH_TIMEOUT(!m_pSim->IsStreaming(), 5000);
    Deadline::QuietPeriods(500);  // nothing more may come
    QCOMPARE(ended.count(), mode == RunMode::Snapshot || mode == RunMode::Download ? 0 : 1);
    QCOMPARE(finished.count(), mode == RunMode::Download ? 1 : 0);
    QCOMPARE(detected.count(), 0);
    if (mode != RunMode::Download)
        QVERIFY(!m_pManager->IsLoggerRunning());
    QVERIFY(m_pManager->IsLoggerConnected());
    const auto sent = m_pSim->Rows();
    const auto runs = m_pManager->Runs();
    if (mode == RunMode::Snapshot) {
        QCOMPARE(sent.size(), rows);
        QCOMPARE(runs.size(), 0);
    } else if (fault == CTallyonSim::PacketFault::Cut && dropAt >= 0) {
        // The rows the cut packet delivered whole are not stored either:
        // each stored row is the one sent at its sample number.
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs[0].size(), rows);
        const QVector<int> at = m_pSim->RowSamples();
        const QVector<int> stored = m_pManager->Samples();
        for (int i = 0; i < stored.size(); ++i) {
            const int k = at.indexOf(stored[i]);
            QVERIFY2(k >= 0, qPrintable(QString("sample %1 never sent").arg(stored[i])));
            QVERIFY(SameRows({runs[0][i]}, {sent[k]}));
        }
    } else {
        if (mode == RunMode::Stop)
            QVERIFY(sent.size() >= rows);
        else
            QCOMPARE(sent.size(), rows);
        QCOMPARE(runs.size(), 1);
        QVERIFY(SameRows(runs[0], sent));
        QCOMPARE(m_pManager->Samples(), m_pSim->RowSamples());
    }
    QStringList texts;
    for (const QList<QVariant>& m : shown)
        texts << m.at(1).toString();
    if (message.isEmpty()) {
        QVERIFY2(texts.isEmpty(), qPrintable(texts.join('|')));
    } else {
        QCOMPARE(texts.size(), 1);
        QVERIFY2(texts.first().startsWith(message), qPrintable(texts.first()));
    }
}

QTEST_GUILESS_MAIN(TestTallyonManager)
#include "tst_tallyonmanager.moc"

// The whole road with the real catalogue and data store: every sample of a
// fastest-rate run on two channels ends in its own channel's series.
void TestTallyonManager::samplesLandInTheirSeries()
{
    QStandardPaths::setTestModeEnabled(true);
    CLogicManager logic;
    logic.m_SensorInfo.BuildSensorsList();
    const CSensorInfo& catalogue = logic.m_SensorInfo;
    const QVector<int> kinds = TwoPlainRunKinds(catalogue);
    QCOMPARE(kinds.size(), 2);

    CDataManager& store = logic.m_DataManager;
    store.m_pSetupInfo = m_pSetup.get();
    CoreAccess::SetSetupInfo(m_pSetup.get());
    CTallyonManager manager(&logic);
    manager.m_pSetupInfo = m_pSetup.get();
    m_pSim->SetSensors({{0, quint16(catalogue.m_Sensors[kinds[0]].m_SensorId), 0, 0, 2},
                        {1, quint16(catalogue.m_Sensors[kinds[1]].m_SensorId), 0, 0, 2}});
    QVERIFY(manager.DetectOnCandidates());
    CHubSpy status(m_pHub.get(), SIGNAL(LoggerStatusArrived(int)));
    manager.Face()->SendCmd(Command(LoggerCommandCode::Status), true);
    QTRY_COMPARE_WITH_TIMEOUT(status.count(), 1, 5000);
    QCOMPARE(manager.m_nChannels, 2);
    for (int row = 0; row < 2; ++row)
        AddSensor(*m_pSetup, manager.m_Channels[row].m_PortCode, manager.m_Channels[row].m_SensorKind);
    m_pSetup->m_nRateIndex = 13;
    const int samples = 6000;
    m_pSetup->m_nSampleCount = samples;

    CHubSpy ended(m_pHub.get(), SIGNAL(LoggerExperimentEnd()));
    manager.Face()->ExecuteLoggerCmd(int(LoggerCommandCode::Run));
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 30000);
    manager.CloseManager();
    CoreAccess::SetSetupInfo(nullptr);

    CDataFolder* run = store.GetLastFolder();
    QVERIFY(run);
    QList<int> keys;
    store.GetFolderBranches(run->m_Id, &keys);
    QVERIFY(keys.size() >= 2);
    const auto raw = m_pSim->Rows();
    QCOMPARE(raw.size(), samples);
    for (int row = 0; row < 2; ++row) {
        const int key = store.RunSeriesKey(row, 0);
        CDataBranch* series = store.GetBranch(key);
        QVERIFY2(series, qPrintable(QString("row %1").arg(row)));
        QCOMPARE(series->Count(), samples);
        QList<double> x, y;
        series->CopyRange(0, samples, &x, &y);
        QCOMPARE(x.first(), 0.0);
        QCOMPARE(x.last(), double(samples - 1));
        // Values follow the raw samples of their own channel: equal raw, equal value.
        QHash<uint32_t, double> seen;
        for (int i = 0; i < samples; ++i) {
            const uint32_t r = raw[i][row];
            if (seen.contains(r))
                QCOMPARE(y[i], seen.value(r));
            else
                seen.insert(r, y[i]);
        }
        QVERIFY(seen.size() > 100);
    }
}

namespace {
// The value the decoder gives a raw sample of each kind used below.
double Decoded(int kind, uint32_t raw)
{
    switch (kind) {
    case Plain: return double(raw & 0xFFFu);
    case Plain16: return double(raw & 0xFFFFu);
    case Counter: return double(qint32(raw));
    case Timer: return double(qint32(raw & ~0xFu)) / 24000000.0;
    case Echo: return double(qint32(raw)) / 24000000.0 * 0.5 * 342.0;
    default: return -1.0;
    }
}

// Every frame start either family's parser knows. `packet` is the packet
// the bytes are written into: data packet headers name the next packet and
// the packet itself, with the run's packet size.
QList<QByteArray> FrameStarts(int packet, int perPacket)
{
    QList<QByteArray> starts;
    for (quint8 op : {0x01, 0x02, 0x06, 0x07, 0x0B, 0x14, 0x40, 0x42, 0xF0, 0xF2})
        starts << Hex("3D B7 01") + char(op);
    starts << Hex("3D B7 02 15 00") << Hex("3D B7 02 0C 00") << Hex("3D B7 08 0D") << Hex("3D B7 1C 04")
           << Hex("3D B7 14 12") << Hex("3D B7 03 F3") << Hex("3D B7 02 F4 01");
    for (quint8 length : {8, 16, 32})
        starts << Hex("3D B7") + char(length) + char(0x08) + Hex("00 01 08");
    const auto header = [perPacket](quint8 length, int index) {
        return Packet(perPacket, QByteArray(), quint32(index), length);
    };
    starts << header(7, packet + 1) << header(255, packet) << header(67, packet + 2);
    // The link device's frames: sync pair and opcode.
    for (quint8 op : {0x01, 0x02, 0x03, 0x04, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0C, 0x0D})
        starts << Hex("3D B7") + char(op);
    return starts;
}
}  // namespace

// A clean line whose sample values spell every frame start at every offset
// of a packet, in every data format, with the length byte filled either
// way: every row is stored at its own sample number in one run, which ends
// once at its count, and the user is told nothing.
void TestTallyonManager::sampleValuesAreNeverFrames_data()
{
    QTest::addColumn<QVector<CTallyonSim::Sensor>>("sensors");
    QTest::addColumn<CTallyonSim::LengthByte>("form");
    using L = CTallyonSim::LengthByte;
    const QList<QPair<const char*, QVector<CTallyonSim::Sensor>>> formats{
        {"16-bit", {{0, 0x11, 0, 0, 2}}},
        {"12-bit beside 16-bit", {{0, 0x10, 0, 0, 2}, {1, 0x11, 0, 0, 2}}},
        {"counter", {{0, 0x12, 0, 0, 4}}},
        {"timer", {{0, 0x4A, 0, 0, 4}}},
        {"time of flight", {{0, 0x14, 0, 0, 4}}},
        {"16-bit beside a counter", {{0, 0x11, 0, 0, 2}, {1, 0x12, 0, 0, 4}}},
    };
    for (const auto& format : formats)
        for (const auto& form : {QPair<L, const char*>{L::Header, "length 7"},
                                 QPair<L, const char*>{L::WithSamples, "length counts the samples"},
                                 QPair<L, const char*>{L::Max, "length 255"}})
            QTest::addRow("%s, %s", format.first, form.second) << format.second << form.first;
}

void TestTallyonManager::sampleValuesAreNeverFrames()
{
    QFETCH(QVector<CTallyonSim::Sensor>, sensors);
    QFETCH(CTallyonSim::LengthByte, form);
    m_pSim->SetSensors(sensors);
    Connect();
    QCOMPARE(m_pSetup->m_SelectedSensorList.size(), sensors.size());
    int rowBytes = 0;
    QVector<int> kinds;
    for (int c = 0; c < sensors.size(); ++c) {
        rowBytes += sensors[c].m_Width;
        kinds.append(m_pManager->m_Channels[c].m_SensorKind);
    }
    const int rate = 11;  // 1000/s
    const int perPacket = CalcPacketSize(rate, sensors.size());
    const int dataBytes = perPacket * rowBytes;
    // One frame start per packet, at each offset in turn, the last ones
    // running over the packet's end.
    QVector<CTallyonSim::Overlay> overlays;
    int packet = 0;
    const int startKinds = FrameStarts(0, perPacket).size();
    for (int start = 0; start < startKinds; ++start)
        for (int offset = 0; offset < dataBytes; ++offset, ++packet)
            overlays.append({packet, offset, FrameStarts(packet, perPacket).at(start)});
    const int samples = (packet + 1) * perPacket;
    m_pSim->SetOverlays(overlays);
    m_pSim->SetDataLengthByte(form);
    m_pSim->SetFastAsPossible(true);
    m_pSetup->m_nRateIndex = rate;
    m_pSetup->m_nSampleCount = samples;
    CHubSpy ended(m_pHub.get(), SIGNAL(LoggerExperimentEnd()));
    CHubSpy detected(m_pHub.get(), SIGNAL(LoggerEndDtetection(bool)));
    CHubSpy shown(m_pHub.get(), SIGNAL(GuiModallessMsg(QString, QString, bool)));
    m_pManager->Face()->ExecuteLoggerCmd(int(LoggerCommandCode::Run));
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 30000);
    Deadline::QuietPeriods(300);  // nothing more may come
    QCOMPARE(ended.count(), 1);
    QCOMPARE(detected.count(), 0);
    QVERIFY(m_pManager->IsLoggerConnected());
    QStringList texts;
    for (const QList<QVariant>& m : shown)
        texts << m.at(1).toString();
    QVERIFY2(texts.isEmpty(), qPrintable(texts.join('|')));
    const auto sent = m_pSim->Rows();
    QCOMPARE(sent.size(), samples);
    const auto runs = m_pManager->Runs();
    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs[0].size(), samples);
    QCOMPARE(m_pManager->Samples(), m_pSim->RowSamples());
    for (int i = 0; i < samples; ++i)
        for (int c = 0; c < kinds.size(); ++c)
            if (runs[0][i].value(c) != Decoded(kinds[c], sent[i][c]))
                QFAIL(qPrintable(QString("sample %1, channel %2: %3 stored, raw %4 sent")
                                     .arg(i).arg(c).arg(runs[0][i].value(c)).arg(sent[i][c], 8, 16, QChar('0'))));
}

// A Stop the silent logger never answers ends the run with the packet held
// back after a jump settled: dropped, and its samples told as lost along
// with those the line lost before it.
void TestTallyonManager::heldPacketSettledWhenStopUnanswered()
{
    Connect();
    KeepChannels(2);
    m_pSetup->m_nRateIndex = 11;  // 1000/s, ten to a packet
    m_pSetup->m_nSampleCount = 0;
    m_pSim->AddPacketFault(10, CTallyonSim::PacketFault::Drop, 2);
    m_pSim->FallSilentAfterPackets(13);  // packet 12 is the last, after the gap
    CHubSpy ended(m_pHub.get(), SIGNAL(LoggerExperimentEnd()));
    CHubSpy shown(m_pHub.get(), SIGNAL(GuiModallessMsg(QString, QString, bool)));
    ILogger* logger = m_pManager->Face();
    logger->ExecuteLoggerCmd(int(LoggerCommandCode::Run));
    QTRY_COMPARE_WITH_TIMEOUT(m_pManager->Rows().size(), 100, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_pSim->IsStreaming(), 10000);
    logger->SendCmd(Command(LoggerCommandCode::Stop), true);
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 15000);
    Deadline::QuietPeriods(300);
    QCOMPARE(ended.count(), 1);
    const auto runs = m_pManager->Runs();
    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs[0].size(), 100);
    QVERIFY(SameRows(runs[0], m_pSim->Rows().mid(0, 100)));
    QCOMPARE(m_pSim->Rows().size(), 110);  // packet 12 was sent
    QStringList texts;
    for (const QList<QVariant>& m : shown)
        texts << m.at(1).toString();
    QCOMPARE(texts.size(), 2);
    QVERIFY2(texts.filter("30 samples were lost on the line.").size() == 1, qPrintable(texts.join('|')));
    QVERIFY2(texts.filter("not answering").size() == 1, qPrintable(texts.join('|')));
}
