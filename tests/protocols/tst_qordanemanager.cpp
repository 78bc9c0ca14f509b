// The Qordane manager found by detection on the simulated link device and
// driven over a pseudo-terminal: status-first runs with the set-up frames as
// the device received them, every sample of a run in its series, triggers,
// relay masks, timing runs, resends, and the faults a real link shows.
// Waits are scaled down with Timing.
#include "Base/CoreAccess.h"
#include "Base/SciventaSignals.h"
#include "Base/Timing.h"
#include "Core/Data/DataManager.h"
#include "Core/Logic/DeviceDetectionManager.h"
#include "Core/Logic/LogicManager.h"
#include "Core/Protocols/PortEnumerator.h"
#include "Core/Protocols/QordaneManager.h"
#include "fakes/FakePortEnumerator.h"
#include "fakes/HubSpy.h"
#include "fakes/RowLog.h"
#include "protocols/TallyonFixtures.h"
#include "sim/QordaneSim.h"

#include <QMutex>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>
#include <cmath>
#include <ctime>
#include <memory>

using TallyonFixtures::AddSensor;

namespace {
// Catalogue rows whose identification windows hold only them.
enum Kind { Voltage = 1, Light = 5, Flow = 22, Distance = 25, Pulley = 36 };

// Keeps every decoded row beside what the data store makes of it.
class CProbeManager : public CQordaneManager, public CRowLog
{
public:
    explicit CProbeManager(CLogicManager* logic) : CQordaneManager(logic) {}
    ~CProbeManager() override { ExitManager(); }

protected:
    void StoreRow(const double* values, int count, const quint8* channelMap) override
    {
        {
            QMutexLocker lock(&m_RowMutex);
            m_Rows.append(QVector<double>(values, values + count));
        }
        CQordaneManager::StoreRow(values, count, channelMap);
    }
};

QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

QList<uint8_t> Opcodes(const QList<QByteArray>& frames)
{
    QList<uint8_t> ops;
    for (const QByteArray& f : frames)
        ops.append(uint8_t(f[2]));
    return ops;
}

// The order of the commands: a resend, which a late acknowledgement on a
// busy machine may cost, repeats the frame before it.
QList<uint8_t> Unrepeated(QList<uint8_t> ops)
{
    ops.erase(std::unique(ops.begin(), ops.end()), ops.end());
    return ops;
}

int CountOpcode(const QList<QByteArray>& frames, uint8_t op)
{
    return Opcodes(frames).count(op);
}

// The four-byte requests carry a zero after their opcode.
bool FixedFramesExact(const QList<QByteArray>& frames)
{
    for (const QByteArray& f : frames) {
        const uint8_t op = uint8_t(f[2]);
        if ((op >= 0x01 && op <= 0x04) && f != QByteArray("\xBC\x9E", 2) + char(op) + char(0))
            return false;
    }
    return true;
}

QByteArray FirstFrame(const QList<QByteArray>& frames, uint8_t op)
{
    for (const QByteArray& f : frames)
        if (uint8_t(f[2]) == op)
            return f;
    return QByteArray();
}

// The device's references as the host must apply them: s1 reads 4095, s2 2047.
struct Adc {
    double gain;
    double offset;
    Adc(int s1, int s2) : gain(2048.0 / (s1 - s2)), offset((2047.0 * s1 - 4095.0 * s2) / (s1 - s2)) {}
};

// What the host must make of one raw value the device sent.
double Decode(uint32_t raw, uint16_t format, const Adc& adc)
{
    switch (format) {
    case 0x1000:
        return std::trunc(double(raw & 0x0FFF) * adc.gain + adc.offset);
    case 0x2000:
        return double(raw & 0xFFFFFFF0u) / 2.4e7;
    case 0x3000:
        return double(int32_t(raw));
    case 0x4000:
        return double(int32_t(raw)) / 2.4e7 * 0.5 * 342.0;
    default:
        return 0.0;
    }
}

// Every frame start either family's parser knows, as four bytes: 3D B7 and
// each link-device opcode (a handshake marker behind its opcode), and the
// Tallyon heads with their length byte before the opcode and after it.
QVector<QByteArray> FrameStarts()
{
    QVector<QByteArray> starts;
    const QByteArray sync("\x3D\xB7", 2);
    for (int op : {0x01, 0x02, 0x03, 0x04, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0C, 0x11, 0xF1, 0xF2, 0xF3, 0xF4})
        starts.append(sync + char(op) + char(0));
    const int tallyon[][2] = {{0x01, 0x02}, {0x01, 0x14}, {0x08, 0x08}, {0x20, 0x08}, {0x1A, 0x09}, {0x01, 0x01}};
    for (const auto& t : tallyon) {
        starts.append(sync + char(t[0]) + char(t[1]));
        starts.append(sync + char(t[1]) + char(t[0]));
    }
    return starts;
}

// Raw values for packs of `sets` sample sets of these widths: one pack per
// frame start and per offset of the pack's sample bytes, the start written
// at that offset (cut where the samples end) over bytes that spell none.
QVector<QVector<uint32_t>> ValuesSpellingFrameStarts(const QVector<int>& widths, int sets)
{
    int setWidth = 0;
    for (int w : widths)
        setWidth += w;
    const int bytes = sets * setWidth;
    QVector<QVector<uint32_t>> rows;
    for (const QByteArray& start : FrameStarts()) {
        for (int offset = 0; offset < bytes; ++offset) {
            QByteArray pack(bytes, '\0');
            for (int i = 0; i < bytes; ++i)
                pack[i] = char(0x11 + 5 * i);
            for (int i = 0; i < start.size() && offset + i < bytes; ++i)
                pack[offset + i] = start[i];
            int at = 0;
            for (int s = 0; s < sets; ++s) {
                QVector<uint32_t> row;
                for (int w : widths) {
                    uint32_t v = 0;
                    for (int i = 0; i < w; ++i)
                        v = v << 8 | uint8_t(pack[at++]);
                    row.append(v);
                }
                rows.append(row);
            }
        }
    }
    return rows;
}
}  // namespace

class TestQordaneManager : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void detectionIdentifiesTheDevice();
    void statusFirstRunStoresEverySample_data();
    void statusFirstRunStoresEverySample();
    void setUpAnswerStallsOnTheLine();
    void levelTriggerStartsTheRun_data();
    void levelTriggerStartsTheRun();
    void relayFollowsTheLevel();
    void gateReportsBecomeTimingResults_data();
    void gateReportsBecomeTimingResults();
    void statusPollNeverAnswered();
    void unacknowledgedCommands();
    void snapshotReadings();
    void manualSamplesAreRecorded();
    void hangUpMidRunKeepsSamples();
    void countEndedRunStopsAtMostNineTimes_data();
    void countEndedRunStopsAtMostNineTimes();
    void runAcknowledgementLost();
    void lateRunAnswerAfterTheCountOpensNoRun();
    void silentDeviceStopEndsTheRun();
    void sampleValuesThatSpellFrameStarts_data();
    void sampleValuesThatSpellFrameStarts();
    void heldPackSettlesOnAQuietLine();
    void restartMidRun_data();
    void restartMidRun();

private:
    void UseSensors(const QVector<int>& kinds);
    void Connect();
    QByteArray ExpectedSetup1(const QByteArray& timing, int samples, int code, bool timingMode) const;
    void RunToEnd(int samples);
    void CompareRows(int first, int count, int from = 0) const;

    std::unique_ptr<CSciventaSignals> m_pHub;
    std::unique_ptr<CFakePortEnumerator> m_pPorts;
    std::unique_ptr<CSetupInfo> m_pSetup;
    std::unique_ptr<CLogicManager> m_pLogic;
    std::unique_ptr<CQordaneSim> m_pSim;
    std::unique_ptr<CProbeManager> m_pManager;
    QVector<int> m_Kinds;
    Adc m_Adc{3000, 1000};
};

void TestQordaneManager::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    Deadline::Shorten(0.2);
    m_pHub = std::make_unique<CSciventaSignals>();
    CoreAccess::SetSignals(m_pHub.get());
}

void TestQordaneManager::cleanupTestCase()
{
    CoreAccess::SetSignals(nullptr);
    Timing::SetScale(1.0);
}

void TestQordaneManager::init()
{
    m_pPorts = std::make_unique<CFakePortEnumerator>();
    m_pSetup = std::make_unique<CSetupInfo>();
    m_pSetup->m_nTimingMethod = 0;
    m_pSetup->m_nTimingMeasurement = 0;
    m_pSetup->m_nTriggerRow = 0;
    CoreAccess::SetSetupInfo(m_pSetup.get());
    CoreAccess::SetExperimentMode(0);
    m_pLogic = std::make_unique<CLogicManager>();
    m_pLogic->m_SensorInfo.BuildSensorsList();
    m_pLogic->m_DataManager.m_pSetupInfo = m_pSetup.get();
    m_pSim = std::make_unique<CQordaneSim>();
    QVERIFY(m_pSim->Start());
    m_pManager = std::make_unique<CProbeManager>(m_pLogic.get());
    m_pManager->m_pSetupInfo = m_pSetup.get();
    // The logic manager's link device is this one (it is not the owner here).
    m_pLogic->m_pQordaneManager = m_pManager.get();
    m_pLogic->m_Loggers[1] = m_pManager->Face();
    m_pLogic->m_pActiveLogger = m_pManager->Face();
    UseSensors({Voltage, Flow});
    m_Adc = Adc(3000, 1000);
}

void TestQordaneManager::cleanup()
{
    if (m_pLogic) {
        m_pLogic->m_pQordaneManager = nullptr;
        m_pLogic->m_Loggers[1] = nullptr;
        m_pLogic->m_pActiveLogger = nullptr;
    }
    m_pManager.reset();
    m_pSim.reset();
    m_pLogic.reset();
    CoreAccess::SetSetupInfo(nullptr);
    CoreAccess::SetExperimentMode(0);
    m_pSetup.reset();
    m_pPorts.reset();
}

// The simulator carries each kind's identification value; the set-up record
// selects them in the same rows.
void TestQordaneManager::UseSensors(const QVector<int>& kinds)
{
    m_Kinds = kinds;
    QVector<CQordaneSim::Sensor> sensors;
    for (int k : kinds) {
        const CSensorRecord& r = m_pLogic->m_SensorInfo.m_Sensors[k];
        sensors.append({quint16((r.m_IdWindowLow + r.m_IdWindowHigh) / 2), r.m_SampleFormat, 1050});
    }
    m_pSim->SetSensors(sensors);
}

// Found the way the program finds it: a link-device port among others,
// probed by the detection worker; then one status report.
void TestQordaneManager::Connect()
{
    m_pPorts->AddPort("/dev/sv-not-a-link", PortIds::QordaneVendorId(), 0x2000);
    m_pPorts->AddPort(m_pSim->SlavePath(), PortIds::QordaneVendorId(), PortIds::QordaneProductId);
    CHubSpy found(m_pHub.get(), SIGNAL(LoggerEndDtetection(bool)));
    m_pManager->Face()->StartDetection();
    QTRY_COMPARE_WITH_TIMEOUT(found.count(), 1, 10000);
    QCOMPARE(found.first().at(0).toBool(), true);
    QVERIFY(m_pManager->IsLoggerConnected());

    CHubSpy status(m_pHub.get(), SIGNAL(LoggerStatusArrived(int)));
    LoggerCommand c;
    c.m_Command = quint8(LoggerCommandCode::Status);
    m_pManager->Face()->SendCmd(c, true);
    QTRY_VERIFY_WITH_TIMEOUT(status.count() > 0 && status.last().at(0).toInt() == 1, 5000);
    for (int row = 0; row < m_Kinds.size(); ++row)
        AddSensor(*m_pSetup, -1, m_Kinds[row]);
}

QByteArray TestQordaneManager::ExpectedSetup1(const QByteArray& timing, int samples, int code, bool timingMode) const
{
    QByteArray f = Hex("BC 9E 06");
    f.append(char(m_pManager->IsAutoDetectOn() ? 1 : 0));
    for (int c = 0; c < CQordaneSim::Channels; ++c) {
        quint16 w = 0x0FFF;
        if (c < m_Kinds.size()) {
            const CSensorRecord& r = m_pLogic->m_SensorInfo.m_Sensors[m_Kinds[c]];
            w = timingMode ? 0x209B : quint16(((r.m_IdWindowLow + r.m_IdWindowHigh) / 2) | r.m_SampleFormat);
        }
        f.append(char(w >> 8)).append(char(w & 0xFF));
    }
    f.append(timing);
    f.append(char(samples >> 8)).append(char(samples & 0xFF)).append(char(code));
    return f + QByteArray(3, char(0));
}

// Starts a run through the status-first path and waits for its end by count.
void TestQordaneManager::RunToEnd(int samples)
{
    CHubSpy ended(m_pHub.get(), SIGNAL(LoggerExperimentEnd()));
    CHubSpy newData(m_pHub.get(), SIGNAL(LoggerNewDataArrived()));
    m_pManager->Face()->ExecuteLoggerCmd(int(LoggerCommandCode::Run));
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 30000);
    QVERIFY(!m_pManager->IsLoggerRunning());
    QCOMPARE(m_pManager->Rows().size(), samples);
    // Rows come in bursts, each announced once on the GUI thread.
    QVERIFY2(newData.count() >= 1 && newData.count() <= samples, qPrintable(QString::number(newData.count())));
    // The host stops the device, which ends its stream.
    QTRY_VERIFY_WITH_TIMEOUT(!m_pSim->IsStreaming(), 5000);
    Deadline::QuietPeriods(300);  // no second end
    QCOMPARE(ended.count(), 1);
}

// Every stored row from `from` on is the device's row `first + i`, decoded.
void TestQordaneManager::CompareRows(int first, int count, int from) const
{
    const auto sent = m_pSim->Rows();
    const auto got = m_pManager->Rows();
    QVERIFY(sent.size() >= first + count);
    QCOMPARE(got.size(), from + count);
    for (int i = 0; i < count; ++i) {
        for (int c = 0; c < m_Kinds.size(); ++c) {
            const double want = Decode(sent[first + i][c], m_pLogic->m_SensorInfo.m_Sensors[m_Kinds[c]].m_SampleFormat, m_Adc);
            if (got[from + i].value(c) != want)
                QFAIL(qPrintable(QString("row %1 channel %2: %3, want %4").arg(i).arg(c).arg(got[i].value(c)).arg(want)));
        }
    }
}

void TestQordaneManager::detectionIdentifiesTheDevice()
{
    ILogger* logger = m_pManager->Face();
    QCOMPARE(logger->GetLoggerType(), 0.0);
    UseSensors({Voltage, Light, Flow});
    Connect();
    QCOMPARE(logger->GetLoggerType(), 12.0);
    QVERIFY(logger->IsPortOpen());
    QCOMPARE(m_pManager->PortName(), m_pSim->SlavePath());
    int v[6] = {-1, -1, -1, -1, -1, -1};
    logger->GetVersionInfo(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
    QCOMPARE(QVector<int>(v, v + 6), (QVector<int>{2, 0, 1, 0, 1, 0}));
    QCOMPARE(m_pManager->m_AdcGain, m_Adc.gain);
    QCOMPARE(m_pManager->m_AdcOffset, m_Adc.offset);
    QCOMPARE(logger->GetSensorCount(), 3);
    quint8 kinds[8] = {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
    QCOMPARE(logger->GetSensorKinds(kinds), 3);
    QCOMPARE(QVector<int>({kinds[0], kinds[1], kinds[2]}), (QVector<int>{Voltage, Light, Flow}));
    QVERIFY(logger->IsAutoDetectOn());
    QCOMPARE(logger->GetDeviceRateCode(), 5);  // the power-on set-up
    QCOMPARE(logger->GetSampleCount(), 100);
    // Raw 1050 reads 2098 through the references: near the zero offset of a
    // factory-gain kind it is kept; other kinds read their zero offset.
    QCOMPARE(logger->GetChannelReading(0, 0), 2098.0);
    QCOMPARE(logger->GetChannelReading(1, 0), double(m_pLogic->m_SensorInfo.m_Sensors[Light].m_ZeroOffset));

    // Auto-identification switched off on the device, acknowledged once.
    m_pSim->ClearReceived();
    CLogicManager::SendSetAutoDetectCmd(logger, 0, true);
    QTRY_VERIFY_WITH_TIMEOUT(!logger->IsAutoDetectOn(), 5000);
    QCOMPARE(m_pSim->ReceivedFrames(), QList<QByteArray>{Hex("BC 9E 0A 00")});
    QCOMPARE(uint8_t(m_pSim->StatusRecord()[0]), uint8_t(0));
}

void TestQordaneManager::statusFirstRunStoresEverySample_data()
{
    QTest::addColumn<QVector<int>>("kinds");
    QTest::addColumn<int>("rateIndex");
    QTest::addColumn<int>("samples");
    QTest::addColumn<QByteArray>("timing");  // the timing entry as Setup1 sends it
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("singleBytes");
    QTest::addColumn<bool>("garbage");
    QTest::addColumn<bool>("fast");
    QTest::newRow("1000/s, A/D and counter") << QVector<int>{Voltage, Flow} << 11 << 500 << Hex("01 7C 0001 00") << 9
                                             << false << false << false;
    QTest::newRow("fastest, one channel: 13 sets a pack") << QVector<int>{Light} << 14 << 3001
                                                          << Hex("01 0B 0001 0D") << 10 << false << false << false;
    QTest::newRow("fastest, two channels: 7 sets a pack") << QVector<int>{Voltage, Light} << 14 << 1000
                                                          << Hex("01 17 0001 07") << 10 << false << false << false;
    // The entry counts 7 sets of two 2-byte samples; with a counter the
    // device fits 4 whole sets in its pack.
    QTest::newRow("fastest, A/D and counter: the sets that fit a pack")
        << QVector<int>{Voltage, Flow} << 14 << 1000 << Hex("01 17 0001 07") << 10 << false << false << false;
    QTest::newRow("100/s, single bytes and garbage") << QVector<int>{Voltage, Distance} << 9 << 60
                                                     << Hex("09 F9 0001 00") << 7 << true << true << false;
    QTest::newRow("once a second, unpaced, timer") << QVector<int>{Pulley, Light} << 5 << 40 << Hex("FF F5 0004 00")
                                                   << 4 << false << false << true;
}

void TestQordaneManager::statusFirstRunStoresEverySample()
{
    QFETCH(QVector<int>, kinds);
    QFETCH(int, rateIndex);
    QFETCH(int, samples);
    QFETCH(QByteArray, timing);
    QFETCH(int, code);
    QFETCH(bool, singleBytes);
    QFETCH(bool, garbage);
    QFETCH(bool, fast);
    UseSensors(kinds);
    Connect();
    m_pSetup->m_nRateIndex = rateIndex;
    m_pSetup->m_nSampleCount = samples;
    m_pSim->SetSingleByteWrites(singleBytes);
    m_pSim->SetGarbageBetweenFrames(garbage);
    m_pSim->SetFastAsPossible(fast);
    m_pSim->ClearReceived();
    const QByteArray setup1 = ExpectedSetup1(timing, samples, code, false);

    RunToEnd(samples);
    CompareRows(0, samples);

    // Status polls until the device answered, then the set-up halves and the run.
    const QList<QByteArray> frames = m_pSim->ReceivedFrames();
    QList<uint8_t> ops = Opcodes(frames);
    int polls = 0;
    while (!ops.isEmpty() && ops.first() == 0x04) {
        ops.removeFirst();
        ++polls;
    }
    QVERIFY2(polls >= 1 && polls <= 9, qPrintable(QString::number(polls)));
    QCOMPARE(Unrepeated(ops).mid(0, 3), (QList<uint8_t>{0x06, 0x07, 0x01}));
    QVERIFY(ops.mid(3).contains(0x02));
    QVERIFY(FixedFramesExact(frames));
    QCOMPARE(FirstFrame(frames, 0x06).toHex(' '), setup1.toHex(' '));
    // Timing code 0 at one gate, flag 3 cm, gates 20 cm apart, the trigger off (-1).
    QCOMPARE(FirstFrame(frames, 0x07).toHex(' '), QByteArray("bc 9e 07 00 01 03 14 00 ff 00"));
    QCOMPARE(m_pManager->GetDeviceRateCode(), code);
    QCOMPARE(m_pManager->GetSampleCount(), samples);

    // Every sample ended in its own row's series.
    CDataManager& store = m_pLogic->m_DataManager;
    QVERIFY(store.GetLastFolder());
    for (int row = 0; row < kinds.size(); ++row) {
        CDataBranch* series = store.GetBranch(store.RunSeriesKey(row, 0));
        QVERIFY2(series, qPrintable(QString("row %1").arg(row)));
        QCOMPARE(series->Count(), samples);
    }
}

// The line stalls inside the device's answer to the second set-up half for
// longer than the gap before the Run goes out: the status record it carries
// still answers the set-up, so the run ends at the count just set, not at
// the one the device reported before.
void TestQordaneManager::setUpAnswerStallsOnTheLine()
{
    Connect();
    m_pSetup->m_nRateIndex = 5;
    m_pSetup->m_nSampleCount = 40;
    m_pSim->SetFastAsPossible(true);
    m_pSim->StallReply(0x07, Timing::Ms(1000));
    RunToEnd(40);
    CompareRows(0, 40);
    QCOMPARE(m_pManager->GetSampleCount(), 40);
}

void TestQordaneManager::levelTriggerStartsTheRun_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("level");
    // Row 1 reads 1547 first, rises, and wraps to 1028 at sample 97.
    QTest::newRow("above the level") << 1 << 2000;
    QTest::newRow("below the level") << 2 << 1100;
}

void TestQordaneManager::levelTriggerStartsTheRun()
{
    QFETCH(int, type);
    QFETCH(int, level);
    UseSensors({Light, Voltage});
    Connect();
    m_pSetup->m_nRateIndex = 11;
    m_pSetup->m_nSampleCount = 100;
    m_pSetup->m_nTriggerType = type;
    m_pSetup->m_nTriggerRow = 1;
    m_pSetup->m_nTriggerLevel = level;
    m_pSetup->m_nTriggerValue = 300;
    m_pSim->ClearReceived();
    RunToEnd(100);
    // The run starts with the first sample past the level.
    const auto sent = m_pSim->Rows();
    int first = 0;
    while (first < sent.size()) {
        const double v = Decode(sent[first][1], 0x1000, m_Adc);
        if (type == 1 ? v > level : v < level)
            break;
        ++first;
    }
    QVERIFY(first > 0);
    CompareRows(first, 100);
    const QByteArray setup2 = FirstFrame(m_pSim->ReceivedFrames(), 0x07);
    QCOMPARE(setup2.mid(7).toHex(' '), QByteArray::number(type * 16 + 1, 16).rightJustified(2, '0').prepend("01 2c "));
}

void TestQordaneManager::relayFollowsTheLevel()
{
    UseSensors({Light});
    Connect();
    const int threshold = 2500;
    m_pSetup->m_nRateIndex = 11;
    m_pSetup->m_nSampleCount = 300;
    m_pSetup->m_nTriggerType = 4;
    m_pSetup->m_nTriggerRow = 0;
    m_pSetup->m_nTriggerValue = threshold;
    m_pSim->ClearReceived();
    RunToEnd(300);
    CompareRows(0, 300);
    const QList<QByteArray> frames = m_pSim->ReceivedFrames();
    // The relay output of row 0 takes channel 5 in the set-up.
    QCOMPARE(FirstFrame(frames, 0x06).mid(12, 2).toHex(), QByteArray("5fff"));
    QCOMPARE(FirstFrame(frames, 0x07).mid(7).toHex(' '), QByteArray("09 c4 40"));

    // On above the level, off below it, from the first recorded sample on.
    QList<QByteArray> want;
    bool on = false;
    for (const auto& row : m_pSim->Rows().mid(0, 300)) {
        const double v = Decode(row[0], 0x1000, m_Adc);
        if (on && v < threshold) {
            want.append(Hex("BC 9E 10 10"));
            on = false;
        } else if (!on && v > threshold) {
            want.append(Hex("BC 9E 0F 10"));
            on = true;
        }
    }
    QList<QByteArray> got;
    for (const QByteArray& f : frames)
        if (uint8_t(f[2]) == 0x0F || uint8_t(f[2]) == 0x10)
            got.append(f);
    QVERIFY(want.size() >= 4);
    QCOMPARE(got, want);
    QCOMPARE(m_pSim->RelayMask(), uint8_t(on ? 0x10 : 0));
}

void TestQordaneManager::gateReportsBecomeTimingResults_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QByteArray>("setup2");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QVector<double>>("results");
    QTest::addColumn<int>("replyDelayMs");
    QTest::newRow("time at one gate") << 0 << Hex("BC 9E 07 00 01 03 14 00 FF 00") << Hex("BC 9E 0C 01")
                                      << QVector<double>{0.5, 0.25} << 0;
    QTest::newRow("time between gates") << 1 << Hex("BC 9E 07 0A 02 03 14 00 FF 00") << Hex("BC 9E 0C 02")
                                        << QVector<double>{1.0, 2.0} << 0;
    // Answers later than the acknowledgement wait, as on a busy machine:
    // the requests are resent, and the results stay the same.
    QTest::newRow("time between gates, late answers")
        << 1 << Hex("BC 9E 07 0A 02 03 14 00 FF 00") << Hex("BC 9E 0C 02") << QVector<double>{1.0, 2.0} << 300;
    // Every send of each request goes out before its first answer comes.
    QTest::newRow("time between gates, answers after every resend")
        << 1 << Hex("BC 9E 07 0A 02 03 14 00 FF 00") << Hex("BC 9E 0C 02") << QVector<double>{1.0, 2.0} << 800;
}

void TestQordaneManager::gateReportsBecomeTimingResults()
{
    QFETCH(int, method);
    QFETCH(QByteArray, setup2);
    QFETCH(QByteArray, request);
    QFETCH(QVector<double>, results);
    QFETCH(int, replyDelayMs);
    UseSensors({Pulley});
    Connect();
    m_pSetup->m_nRateIndex = 6;
    m_pSetup->m_nSampleCount = 100;
    m_pSetup->m_nTimingMethod = method;
    CoreAccess::SetExperimentMode(1);
    // t1..t4 in 24 MHz counts: a = (t2 - t1), b = (t3 - t1).
    m_pSim->SetGateEvents({{24000000u, 36000000u, 48000000u, 50000000u},
                           {4294967296u - 6000000u, 0u, 42000000u, 60000000u}});
    m_pSim->ClearReceived();
    CHubSpy newData(m_pHub.get(), SIGNAL(LoggerNewDataArrived()));
    m_pSim->SetReplyDelayMs(Timing::Ms(replyDelayMs));
    m_pManager->Face()->ExecuteLoggerCmd(int(LoggerCommandCode::Run));
    // Both results stored, and announced (the two may come as one burst).
    auto stored = [this] {
        const CDataManager& store = m_pLogic->m_DataManager;
        const CDataFolder* run = store.GetLastFolder();
        const CDataBranch* series = run && run->m_Keys.count() > 0 ? store.GetBranch(run->m_Keys.at(0)) : nullptr;
        return series ? series->Count() : 0;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(stored() == results.size() && newData.count() >= 1,
                              qPrintable(QStringLiteral("%1 results stored, %2 announced").arg(stored()).arg(newData.count())),
                              10000);
    QCOMPARE(m_pManager->GetDataEntryMode(), 3);
    const QList<QByteArray> frames = m_pSim->ReceivedFrames();
    QList<uint8_t> ops = Opcodes(frames);
    while (!ops.isEmpty() && ops.first() == 0x04)
        ops.removeFirst();
    QCOMPARE(Unrepeated(ops), (QList<uint8_t>{0x06, 0x07, 0x0C}));
    QCOMPARE(FirstFrame(frames, 0x06).toHex(' '), ExpectedSetup1(Hex("63 F9 0001 00"), 100, 5, true).toHex(' '));
    QCOMPARE(FirstFrame(frames, 0x07).toHex(' '), setup2.toHex(' '));
    QCOMPARE(FirstFrame(frames, 0x0C).toHex(' '), request.toHex(' '));

    CDataManager& store = m_pLogic->m_DataManager;
    CDataFolder* run = store.GetLastFolder();
    QVERIFY(run);
    QVERIFY(run->m_Keys.count() > 0);
    CDataBranch* series = store.GetBranch(run->m_Keys.at(0));
    QVERIFY(series);
    QList<double> x, y;
    QCOMPARE(series->CopyRange(0, series->Count(), &x, &y), results.size());
    QCOMPARE(x, (QList<double>{0.0, 1.0}));
    for (int i = 0; i < results.size(); ++i)
        QVERIFY2(qAbs(y[i] - results[i]) < 1e-9, qPrintable(QString("%1: %2").arg(i).arg(y[i])));
}

void TestQordaneManager::statusPollNeverAnswered()
{
    Connect();
    m_pSim->SetIgnoreStatusRequests(true);
    m_pSim->ClearReceived();
    m_pManager->Face()->ExecuteLoggerCmd(int(LoggerCommandCode::Run));
    QTRY_COMPARE_WITH_TIMEOUT(CountOpcode(m_pSim->ReceivedFrames(), 0x04), 9, 10000);
    Deadline::QuietPeriods(1500);  // no tenth try, nothing else
    const QList<QByteArray> frames = m_pSim->ReceivedFrames();
    QCOMPARE(Opcodes(frames), QVector<uint8_t>(9, 0x04).toList());
    QVERIFY(!m_pManager->IsLoggerRunning());
}

void TestQordaneManager::unacknowledgedCommands()
{
    Connect();
    m_pSim->ClearReceived();
    m_pSim->DropReplies(-1);
    LoggerCommand autoDetect;
    autoDetect.m_Command = quint8(LoggerCommandCode::SetInputMode);
    autoDetect.m_Mode = 0;
    LoggerCommand stop;
    stop.m_Command = quint8(LoggerCommandCode::Stop);
    ILogger* logger = m_pManager->Face();
    logger->SendCmd(autoDetect, false);
    logger->SendCmd(stop, false);
    logger->SendCmd(autoDetect, true);
    QTRY_COMPARE_WITH_TIMEOUT(CountOpcode(m_pSim->ReceivedFrames(), 0x0A), 8, 10000);
    Deadline::QuietPeriods(1500);  // no further sends
    // Four sends each, the stop once between them.
    QCOMPARE(Opcodes(m_pSim->ReceivedFrames()),
             (QList<uint8_t>{0x0A, 0x0A, 0x0A, 0x0A, 0x02, 0x0A, 0x0A, 0x0A, 0x0A}));
    QCOMPARE(FirstFrame(m_pSim->ReceivedFrames(), 0x0A), Hex("BC 9E 0A 00"));
}

void TestQordaneManager::snapshotReadings()
{
    UseSensors({Voltage, Flow});
    Connect();
    CHubSpy snap(m_pHub.get(), SIGNAL(LoggerSnapShotArrived()));
    LoggerCommand c;
    c.m_Command = quint8(LoggerCommandCode::Snapshot);
    m_pManager->Face()->SendCmd(c, true);
    QTRY_COMPARE_WITH_TIMEOUT(snap.count(), 1, 5000);
    const auto sent = m_pSim->Rows();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(m_pManager->m_SnapshotReadings[0], qint32(Decode(sent[0][0], 0x1000, m_Adc)));
    QCOMPARE(m_pManager->m_SnapshotReadings[1], qint32(Decode(sent[0][1], 0x3000, m_Adc)));
    QCOMPARE(m_pSetup->LoggerSetup().m_SnapshotReadings.size(), 2);
    // Nothing of a snapshot is recorded as a run.
    QCOMPARE(m_pManager->Rows().size(), 0);
    QCOMPARE(CountOpcode(m_pSim->ReceivedFrames(), 0x03), 1);
}

// Rate index 13 is manual sampling on the link device: the run sends no
// packs, each manual sample records one row, Stop ends the run.
void TestQordaneManager::manualSamplesAreRecorded()
{
    UseSensors({Voltage, Flow});
    Connect();
    m_pSetup->m_nRateIndex = 13;
    m_pSetup->m_nSampleCount = 100;
    m_pSim->ClearReceived();
    ILogger* logger = m_pManager->Face();
    logger->ExecuteLoggerCmd(int(LoggerCommandCode::Run));
    // A busy machine may parse the acknowledgement after the wait and cost a resend.
    QTRY_VERIFY_WITH_TIMEOUT(CountOpcode(m_pSim->ReceivedFrames(), 0x01) >= 1, 5000);
    QCOMPARE(uint8_t(FirstFrame(m_pSim->ReceivedFrames(), 0x06)[27]), uint8_t(0));
    for (int i = 1; i <= 3; ++i) {
        CLogicManager::ManualSampleToQueu(logger, true);
        QTRY_COMPARE_WITH_TIMEOUT(m_pManager->Rows().size(), i, 5000);
    }
    QVERIFY(logger->IsLoggerRunning());
    CompareRows(0, 3);
    CHubSpy ended(m_pHub.get(), SIGNAL(LoggerExperimentEnd()));
    CLogicManager::StopCmd(logger, true);
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!logger->IsLoggerRunning(), 5000);
    // The stop's acknowledgement announces no second end.
    Deadline::QuietPeriods(500);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(CountOpcode(m_pSim->ReceivedFrames(), 0x03), 3);
    QVERIFY(FixedFramesExact(m_pSim->ReceivedFrames()));
    QCOMPARE(m_pSim->PacksSent(), 3);
}

void TestQordaneManager::hangUpMidRunKeepsSamples()
{
    UseSensors({Voltage, Light});
    Connect();
    m_pSetup->m_nRateIndex = 11;
    m_pSetup->m_nSampleCount = 89;  // the count that never ends a run
    m_pSim->SetFastAsPossible(true);
    m_pSim->HangUpAfterPacks(40);
    CDeviceDetectionManager plugEvents(m_pLogic.get());
    CHubSpy lost(m_pHub.get(), SIGNAL(LoggerDisconnected()));
    CHubSpy ended(m_pHub.get(), SIGNAL(LoggerExperimentEnd()));
    m_pManager->Face()->ExecuteLoggerCmd(int(LoggerCommandCode::Run));
    QTRY_COMPARE_WITH_TIMEOUT(lost.count(), 1, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(m_pManager->Rows().size(), 40, 5000);
    CompareRows(0, 40);
    QVERIFY(!m_pManager->IsPortOpen());
    QVERIFY(!m_pManager->IsLoggerConnected());
    QVERIFY(!m_pManager->IsLoggerRunning());
    // Idle afterwards: the workers wait instead of spinning on the dead line.
    // A negative: a window with no work, in which a spinning worker would use
    // half a core or more; the window is stretched for the machine, and the
    // share of it, not the seconds, is what counts.
    const std::clock_t cpu = std::clock();
    QElapsedTimer window;
    window.start();
    Deadline::Quiet(500);
    const double share = double(std::clock() - cpu) / CLOCKS_PER_SEC * 1000.0 / double(window.elapsed());
    QVERIFY2(share < 0.5, qPrintable(QStringLiteral("busy after the hang-up: %1 of a core").arg(share)));
    QCOMPARE(lost.count(), 1);
    QCOMPARE(ended.count(), 1);
    LoggerCommand c;
    c.m_Command = quint8(LoggerCommandCode::Status);
    m_pManager->Face()->SendCmd(c, true);
    QCOMPARE(m_pManager->QueuedCommands(), 0);
}

// After a run ended by its count the device may stream on until it handles
// the stop: at most nine stop requests follow, and nothing more is stored,
// however many sample sets a pack carries.
void TestQordaneManager::countEndedRunStopsAtMostNineTimes_data()
{
    QTest::addColumn<QVector<int>>("kinds");
    QTest::addColumn<int>("rateIndex");
    QTest::addColumn<int>("samples");
    QTest::newRow("one set a pack") << QVector<int>{Voltage, Flow} << 11 << 100;
    QTest::newRow("13 sets a pack") << QVector<int>{Light} << 14 << 1000;
    QTest::newRow("7 sets a pack") << QVector<int>{Voltage, Light} << 14 << 1000;
    QTest::newRow("several sets a pack, the count inside a pack") << QVector<int>{Voltage} << 14 << 995;
}

void TestQordaneManager::countEndedRunStopsAtMostNineTimes()
{
    QFETCH(QVector<int>, kinds);
    QFETCH(int, rateIndex);
    QFETCH(int, samples);
    UseSensors(kinds);
    Connect();
    m_pSetup->m_nRateIndex = rateIndex;
    m_pSetup->m_nSampleCount = samples;
    m_pSim->SetFastAsPossible(true);
    m_pSim->SetStopAckDelayMs(300);
    m_pSim->ClearReceived();
    RunToEnd(samples);
    Deadline::QuietPeriods(1500);  // the Stop's resends while its acknowledgement is late
    CompareRows(0, samples);
    const int stops = CountOpcode(m_pSim->ReceivedFrames(), 0x02);
    QVERIFY2(stops >= 1 && stops <= 9, qPrintable(QString::number(stops)));
}

// The link device's run opens at its first data pack when the run
// acknowledgement is lost; it never joins the run before.
void TestQordaneManager::runAcknowledgementLost()
{
    Connect();
    m_pSetup->m_nRateIndex = 11;
    m_pSetup->m_nSampleCount = 100;
    RunToEnd(100);
    CompareRows(0, 100);
    CDataManager& store = m_pLogic->m_DataManager;
    CDataBranch* first = store.GetBranch(store.RunSeriesKey(0, 0));
    QVERIFY(first);
    QCOMPARE(first->Count(), 100);

    m_pSetup->m_nSampleCount = 150;
    m_pSim->DropAck(0x01, -1);
    m_pSim->ClearReceived();
    CHubSpy ended(m_pHub.get(), SIGNAL(LoggerExperimentEnd()));
    m_pManager->Face()->ExecuteLoggerCmd(int(LoggerCommandCode::Run));
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 30000);
    Deadline::QuietPeriods(500);  // no second end
    m_pSim->DropAck(0x01, 0);
    QCOMPARE(ended.count(), 1);
    CompareRows(0, 150, 100);
    QCOMPARE(first->Count(), 100);
    CDataBranch* second = store.GetBranch(store.RunSeriesKey(0, 0));
    QVERIFY(second && second != first);
    QCOMPARE(second->Count(), 150);
    // Its data showed the run request arrived: it was not sent again.
    QCOMPARE(CountOpcode(m_pSim->ReceivedFrames(), 0x01), 1);
}

// The answer to a Run is lost and the run's data reaches its count before
// the resent Run's answer comes, while the device streams on until it
// handles the Stop: that late answer opens no second run from those packs.
void TestQordaneManager::lateRunAnswerAfterTheCountOpensNoRun()
{
    Connect();
    m_pSetup->m_nRateIndex = 11;
    m_pSetup->m_nSampleCount = 100;
    m_pSim->SetFastAsPossible(true);
    m_pSim->SetStopAckDelayMs(300);
    m_pSim->DropAck(0x01, 1);
    m_pSim->ClearReceived();
    RunToEnd(100);
    Deadline::QuietPeriods(1500);  // the device's stream until it handles the Stop
    CompareRows(0, 100);
}

// A device that falls silent mid-run: the stop ends the run at once, with
// every row kept, and the user hears that the device is not answering.
void TestQordaneManager::silentDeviceStopEndsTheRun()
{
    Connect();
    m_pSetup->m_nRateIndex = 11;
    m_pSetup->m_nSampleCount = 89;  // the count that never ends a run
    m_pSim->FallSilentAfterPackets(20);
    CHubSpy ended(m_pHub.get(), SIGNAL(LoggerExperimentEnd()));
    CHubSpy messages(m_pHub.get(), SIGNAL(GuiModallessMsg(QString, QString, bool)));
    ILogger* logger = m_pManager->Face();
    logger->ExecuteLoggerCmd(int(LoggerCommandCode::Run));
    QTRY_COMPARE_WITH_TIMEOUT(m_pManager->Rows().size(), 20, 10000);
    QVERIFY(logger->IsLoggerRunning());
    LoggerCommand stop;
    stop.m_Command = quint8(LoggerCommandCode::Stop);
    logger->SendCmd(stop, true);
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 5000);
    QVERIFY(!logger->IsLoggerRunning());
    QTRY_COMPARE_WITH_TIMEOUT(messages.count(), 1, 5000);
    QVERIFY(messages.first().at(1).toString().contains("not answering"));
    CompareRows(0, 20);

    // Answering again: the next run is a run of its own.
    m_pSim->FallSilentAfterPackets(-1);
    m_pSim->SetSilent(false);
    m_pSetup->m_nSampleCount = 50;
    logger->ExecuteLoggerCmd(int(LoggerCommandCode::Run));
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 2, 30000);
    CompareRows(0, 50, 20);
    QCOMPARE(ended.count(), 2);
}

// A clean line whose sample values spell every frame start either parser
// knows, at every offset of a pack, in every sample format and pack layout:
// a pack's bytes are data, so every row is stored as its own sample, in one
// run that ends once, and the user hears nothing.
void TestQordaneManager::sampleValuesThatSpellFrameStarts_data()
{
    QTest::addColumn<QVector<int>>("kinds");
    QTest::addColumn<int>("rateIndex");
    QTest::addColumn<int>("sets");  // sample sets a pack carries
    QTest::addColumn<QVector<uint32_t>>("values");  // one channel's values; empty: every frame start, every offset
    QTest::newRow("one counter, 7 sets, the third value 00 3D B7 09")
        << QVector<int>{Flow} << 14 << 7 << QVector<uint32_t>{1, 2, 0x003DB709u, 4, 5, 6, 7};
    QTest::newRow("12-bit A/D, one set a pack") << QVector<int>{Voltage} << 11 << 1 << QVector<uint32_t>();
    QTest::newRow("12-bit A/D, 13 sets a pack") << QVector<int>{Light} << 14 << 13 << QVector<uint32_t>();
    QTest::newRow("two 12-bit A/D, 7 sets a pack") << QVector<int>{Voltage, Light} << 14 << 7 << QVector<uint32_t>();
    QTest::newRow("counter, 7 sets a pack") << QVector<int>{Flow} << 14 << 7 << QVector<uint32_t>();
    QTest::newRow("timer, 7 sets a pack") << QVector<int>{Pulley} << 14 << 7 << QVector<uint32_t>();
    QTest::newRow("echo, one set a pack") << QVector<int>{Distance} << 11 << 1 << QVector<uint32_t>();
    // Entry sets counted for 2-byte samples; the wider sets that fit.
    QTest::newRow("A/D and counter, the 4 sets that fit")
        << QVector<int>{Voltage, Flow} << 14 << 4 << QVector<uint32_t>();
    QTest::newRow("A/D, echo and timer, one set a pack")
        << QVector<int>{Voltage, Distance, Pulley} << 11 << 1 << QVector<uint32_t>();
}

void TestQordaneManager::sampleValuesThatSpellFrameStarts()
{
    QFETCH(QVector<int>, kinds);
    QFETCH(int, rateIndex);
    QFETCH(int, sets);
    QFETCH(QVector<uint32_t>, values);
    UseSensors(kinds);
    Connect();
    QVector<int> widths;
    for (int k : kinds)
        widths.append(CQordaneSim::SampleWidth(m_pLogic->m_SensorInfo.m_Sensors[k].m_SampleFormat));
    QVector<QVector<uint32_t>> rows;
    for (uint32_t v : values)
        rows.append(QVector<uint32_t>{v});
    if (rows.isEmpty())
        rows = ValuesSpellingFrameStarts(widths, sets);
    QVERIFY(rows.size() % sets == 0 && rows.size() != 89);
    m_pSim->SetSampleValues(rows);
    m_pSetup->m_nRateIndex = rateIndex;
    m_pSetup->m_nSampleCount = rows.size();
    m_pSim->SetFastAsPossible(true);
    CHubSpy messages(m_pHub.get(), SIGNAL(GuiModallessMsg(QString, QString, bool)));
    const int runsBefore = m_pLogic->m_DataManager.m_RunsCreated;
    RunToEnd(rows.size());
    CompareRows(0, rows.size());
    const auto sent = m_pSim->Rows();
    for (int i = 0; i < rows.size(); ++i)
        QCOMPARE(sent[i], rows[i]);
    QCOMPARE(int(m_pLogic->m_DataManager.m_RunsCreated) - runsBefore, 1);
    QCOMPARE(messages.count(), 0);
}

// Manual sampling: each pack comes alone and the line is quiet behind it.
// A pack whose values spell a pack head waits for the head behind it; the
// quiet line lets it through as it stands.
void TestQordaneManager::heldPackSettlesOnAQuietLine()
{
    UseSensors({Flow});
    Connect();
    m_pSetup->m_nRateIndex = 13;
    m_pSetup->m_nSampleCount = 100;
    m_pSim->SetSampleValues({{0x003DB709u}, {0x3DB70900u}, {0x0000003Du}});
    ILogger* logger = m_pManager->Face();
    CHubSpy messages(m_pHub.get(), SIGNAL(GuiModallessMsg(QString, QString, bool)));
    logger->ExecuteLoggerCmd(int(LoggerCommandCode::Run));
    QTRY_VERIFY_WITH_TIMEOUT(CountOpcode(m_pSim->ReceivedFrames(), 0x01) >= 1, 5000);
    for (int i = 1; i <= 3; ++i) {
        CLogicManager::ManualSampleToQueu(logger, true);
        QTRY_COMPARE_WITH_TIMEOUT(m_pManager->Rows().size(), i, 5000);
    }
    CompareRows(0, 3);
    QVERIFY(logger->IsLoggerRunning());
    QCOMPARE(messages.count(), 0);
}

// The device restarts during a run and says so with its handshake: the run
// ends once with every row it sent before, nothing after it is stored, the
// user hears that the logger restarted, and the new references decode the
// next run only.
void TestQordaneManager::restartMidRun_data()
{
    QTest::addColumn<QVector<int>>("kinds");
    QTest::addColumn<int>("rateIndex");
    QTest::addColumn<int>("sets");
    QTest::addColumn<int>("packs");  // sent before the restart
    QTest::addColumn<bool>("streamOn");
    QTest::newRow("A/D and counter, the device goes quiet") << QVector<int>{Voltage, Flow} << 11 << 1 << 40 << false;
    QTest::newRow("A/D and counter, the device streams on") << QVector<int>{Voltage, Flow} << 11 << 1 << 40 << true;
    QTest::newRow("13 sets a pack, the device streams on") << QVector<int>{Light} << 14 << 13 << 25 << true;
}

void TestQordaneManager::restartMidRun()
{
    QFETCH(QVector<int>, kinds);
    QFETCH(int, rateIndex);
    QFETCH(int, sets);
    QFETCH(int, packs);
    QFETCH(bool, streamOn);
    UseSensors(kinds);
    Connect();
    m_pSetup->m_nRateIndex = rateIndex;
    m_pSetup->m_nSampleCount = 3000;
    m_pSim->RestartAfterPacks(packs, streamOn, 3100, 900);
    CHubSpy ended(m_pHub.get(), SIGNAL(LoggerExperimentEnd()));
    CHubSpy messages(m_pHub.get(), SIGNAL(GuiModallessMsg(QString, QString, bool)));
    const int runsBefore = m_pLogic->m_DataManager.m_RunsCreated;
    ILogger* logger = m_pManager->Face();
    logger->ExecuteLoggerCmd(int(LoggerCommandCode::Run));
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 10000);
    if (streamOn)  // what the restarted device sends on is no run's
        QTRY_VERIFY_WITH_TIMEOUT(m_pSim->PacksSent() >= 2 * packs, 10000);
    Deadline::QuietPeriods(300);
    QCOMPARE(ended.count(), 1);
    QVERIFY(!logger->IsLoggerRunning());
    CompareRows(0, packs * sets);
    QCOMPARE(int(m_pLogic->m_DataManager.m_RunsCreated) - runsBefore, 1);
    QTRY_COMPARE_WITH_TIMEOUT(messages.count(), 1, 5000);
    QVERIFY2(messages.first().at(1).toString().startsWith("The logger restarted."),
             qPrintable(messages.first().at(1).toString()));
    QCOMPARE(m_pManager->m_AdcGain, Adc(3100, 900).gain);
    if (streamOn)
        return;

    // The next run decodes with the references of the restarted device.
    m_Adc = Adc(3100, 900);
    m_pSetup->m_nSampleCount = 30;
    logger->ExecuteLoggerCmd(int(LoggerCommandCode::Run));
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 2, 30000);
    Deadline::QuietPeriods(300);
    QCOMPARE(ended.count(), 2);
    CompareRows(0, 30, packs * sets);
    QCOMPARE(int(m_pLogic->m_DataManager.m_RunsCreated) - runsBefore, 2);
    QCOMPARE(messages.count(), 1);
}

QTEST_GUILESS_MAIN(TestQordaneManager)
#include "tst_qordanemanager.moc"
