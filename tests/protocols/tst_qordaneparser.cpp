// The link device's receive parser and handlers, fed byte streams through
// the receive ring in pieces of every size; requests the handlers send go
// to a pseudo-terminal.
#include "Base/CoreAccess.h"
#include "Base/SciventaSignals.h"
#include "Base/Timing.h"
#include "Core/Data/DataManager.h"
#include "Core/Data/SetupInfo.h"
#include "Core/Protocols/QordaneManager.h"
#include "fakes/HubSpy.h"
#include "protocols/QordaneFixtures.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>
#include <atomic>
#include <thread>

using namespace Qordane;
using namespace QordaneFixtures;

namespace {
// Captures the rows handed to the data store; the count of channel 1 moves
// on as the store's converter would move it.
class CProbe : public CQordaneManager
{
public:
    CProbe() : CQordaneManager(nullptr) {}
    // The workers stop before this object's part is gone: the transmitter
    // may still call into it until then.
    ~CProbe() override { ExitManager(); }
    QVector<QVector<double>> m_Rows;
    bool m_bCapture = true;
    LoggerCommand m_Command;

    void Feed(const QByteArray& bytes, int chunk = 1000)
    {
        for (int at = 0; at < bytes.size(); at += chunk) {
            const QByteArray piece = bytes.mid(at, chunk);
            QVERIFY(Push(piece.size(), reinterpret_cast<const unsigned char*>(piece.constData())));
            // Each step consumes a byte or changes state: never more steps than that.
            for (int guard = 0; guard < 4 * (StoredCount() + 4) && HasNeededBytes(); ++guard)
                if (!ParseReceivedData(&m_Command))
                    break;
        }
    }
    // The command the transmitter would have out.
    void Expect(int code)
    {
        m_Command = LoggerCommand();
        m_Command.m_Command = quint8(code);
    }
    void Expect(LoggerCommandCode code) { Expect(int(code)); }

protected:
    void StoreRow(const double* values, int count, const quint8* map) override
    {
        if (!m_bCapture) {
            CQordaneManager::StoreRow(values, count, map);
            return;
        }
        m_Rows.append(QVector<double>(values, values + count));
        ++m_ChannelBlock.m_SampleCounts[0];
    }
};
}  // namespace

class TestQordaneParser : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void resync_data();
    void resync();
    void dataPacks_data();
    void dataPacks();
    void setsLargerThanThePackDecodeWhatFits();
    void framesInsideAPackAreNoRows();
    void answersInsideAPack_data();
    void answersInsideAPack();
    void trigger_data();
    void trigger();
    void countEndsTheRunOnce_data();
    void countEndsTheRunOnce();
    void relayFollowsTheLevel();
    void splitSnapshotAcknowledgement();
    void handshakes();
    void acknowledgements_data();
    void acknowledgements();
    void gateReportsIntoTimingResults();
    void timingResultsNeverSeenHalfAppended();
    void timingRunAfterARunOpensItsOwnRun();
    void exitJoinsEveryWorker();

private:
    // Handshake with the identity line (gain 1, offset 0), then a status record.
    void Start(const QordaneFixtures::Status& status, int chunk = 1000);
    // A real data store, one analog sensor in row 0, time at one gate.
    void StartWithStore(CDataManager& store);

    std::unique_ptr<CSensorInfo> m_Catalogue;
    std::unique_ptr<CSciventaSignals> m_pHub;
    std::unique_ptr<CSetupInfo> m_pSetup;
    std::unique_ptr<CPty> m_pPty;
    std::unique_ptr<CProbe> m_pProbe;
};

void TestQordaneParser::initTestCase()
{
    Timing::SetScale(0.01);
    m_Catalogue = MakeCatalogue();
}

void TestQordaneParser::init()
{
    m_pHub = std::make_unique<CSciventaSignals>();
    CoreAccess::SetSignals(m_pHub.get());
    m_pSetup = std::make_unique<CSetupInfo>();
    m_pPty = std::make_unique<CPty>();
    QVERIFY(m_pPty->IsValid());
    m_pProbe = std::make_unique<CProbe>();
    m_pProbe->m_pSensorInfo = m_Catalogue.get();
    m_pProbe->m_pSetupInfo = m_pSetup.get();
    m_pProbe->SetPortName(m_pPty->SlavePath());
    QVERIFY(m_pProbe->Open(CQordaneProtocol::Baud));
    // The status-first poll is not under test here: every record is parsed.
    m_pProbe->m_bStatusArrived = true;
}

void TestQordaneParser::cleanup()
{
    m_pProbe.reset();
    m_pPty.reset();
    CoreAccess::SetSignals(nullptr);
    m_pSetup.reset();
    m_pHub.reset();
}

void TestQordaneParser::StartWithStore(CDataManager& store)
{
    store.m_pSetupInfo = m_pSetup.get();
    AddSensor(*m_pSetup, Analog);
    m_pSetup->m_nRateIndex = 5;
    m_pSetup->m_nSampleCount = 100;
    m_pSetup->m_nTimingMeasurement = 0;
    m_pSetup->m_nTimingMethod = 0;
    m_pProbe->m_pDataManager = &store;
    QordaneFixtures::Status s;
    s.m_Ids = {150};
    Start(s);
}

void TestQordaneParser::Start(const QordaneFixtures::Status& status, int chunk)
{
    CProbe& p = *m_pProbe;
    p.Feed(HandshakeFrame(4095, 2047) + status.Frame(), chunk);
    QVERIFY(p.m_bConnected);
    // The set-up's channels as AddSetupCmd hands them to the run.
    const quint8 map[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    p.m_RequestedChannels.Publish(map, p.m_nSensors);
}

void TestQordaneParser::resync_data()
{
    QTest::addColumn<int>("chunk");
    for (int chunk : {1, 2, 3, 7, 29, 64, 1000})
        QTest::newRow(qPrintable(QString::number(chunk))) << chunk;
}

void TestQordaneParser::resync()
{
    QFETCH(int, chunk);
    QSignalSpy status(m_pHub.get(), SIGNAL(LoggerStatusArrived(int)));
    QordaneFixtures::Status s;
    s.m_Ids = {150};
    s.m_SampleCount = 77;
    // Noise, a doubled first sync byte, an opcode nobody knows whose bytes
    // are searched again, a frame cut short by a new sync pair.
    const QByteArray stream = Hex("00 B7 3D 11 3D 3D B7 04") + s.Payload() + Hex("3D B7 77 01 02 3D") +
                              Hex("3D B7 04") + s.Payload() + Hex("3D 00 B7 04 3D B7") + Hex("04") + s.Payload();
    m_pProbe->Feed(stream, chunk);
    QCOMPARE(status.count(), 3);
    QCOMPARE(m_pProbe->m_LoggerSampleCount, 77);
    QCOMPARE(int(m_pProbe->m_ParserState), int(QORDANE_STATE_WAIT_SYNC1));
    QCOMPARE(m_pProbe->Need(), 1);
    QCOMPARE(m_pProbe->StoredCount(), 0);
}

void TestQordaneParser::dataPacks_data()
{
    QTest::addColumn<int>("rateCode");
    QTest::addColumn<QVector<int>>("entry");  // timer A, timer B, ticks
    QTest::addColumn<QVector<int>>("ids");
    QTest::addColumn<QByteArray>("samples");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QVector<double>>("values");  // the rows, flattened over the identified channels

    QTest::newRow("one 12-bit channel, junk in the top nibble")
        << 5 << QVector<int>{255, 245, 4} << QVector<int>{150} << Be16(0xF123) << 1 << QVector<double>{0x123};
    QByteArray thirteen;
    QVector<double> thirteenValues;
    for (int i = 0; i < 13; ++i) {
        thirteen += Be16(100 + i);
        thirteenValues << 100 + i;
    }
    QTest::newRow("code 10, one channel: 13 sets") << 10 << QVector<int>{1, 11, 1} << QVector<int>{150} << thirteen
                                                   << 13 << thirteenValues;
    QByteArray seven;
    QVector<double> sevenValues;
    for (int i = 0; i < 7; ++i) {
        seven += Be16(i) + Be16(4000 - i);
        sevenValues << i << 4000 - i;
    }
    QTest::newRow("code 10, two channels: 7 sets") << 10 << QVector<int>{1, 23, 1} << QVector<int>{150, 150}
                                                   << seven << 7 << sevenValues;
    QTest::newRow("code 10, three channels: 3 sets")
        << 10 << QVector<int>{1, 36, 1} << QVector<int>{150, 150, 150}
        << Be16(1) + Be16(2) + Be16(3) + Be16(4) + Be16(5) + Be16(6) + Be16(7) + Be16(8) + Be16(9) << 3
        << QVector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9};
    QTest::newRow("code 10 with an entry of no sets decodes nothing")
        << 10 << QVector<int>{255, 245, 4} << QVector<int>{150} << Be16(5) << 0 << QVector<double>{};
    QTest::newRow("24 MHz timer drops the low nibble")
        << 5 << QVector<int>{255, 245, 4} << QVector<int>{1050} << Be32(0x0102030F) << 1
        << QVector<double>{double(0x01020300) / 2.4e7};
    QTest::newRow("counter is signed") << 5 << QVector<int>{255, 245, 4} << QVector<int>{1250} << Be32(0xFFFFFFFE)
                                       << 1 << QVector<double>{-2.0};
    QTest::newRow("echo in metres") << 5 << QVector<int>{255, 245, 4} << QVector<int>{1450} << Be32(2400000) << 1
                                    << QVector<double>{2400000 / 2.4e7 * 0.5 * 342.0};
    QTest::newRow("mixed widths in channel order")
        << 5 << QVector<int>{255, 245, 4} << QVector<int>{150, 1250, 150} << Be16(10) + Be32(7) + Be16(20) << 1
        << QVector<double>{10, 7, 20};
}

void TestQordaneParser::dataPacks()
{
    QFETCH(int, rateCode);
    QFETCH(QVector<int>, entry);
    QFETCH(QVector<int>, ids);
    QFETCH(QByteArray, samples);
    QFETCH(int, rows);
    QFETCH(QVector<double>, values);
    QSignalSpy newData(m_pHub.get(), SIGNAL(LoggerNewDataArrived()));
    QordaneFixtures::Status s;
    s.m_Ids = ids;
    s.m_RateCode = rateCode;
    s.m_Entry = Entry(entry[0], entry[1], entry[2]);
    Start(s);
    CProbe& p = *m_pProbe;
    // A run acknowledgement, then the pack in pieces of 5.
    p.Feed(DeviceFrame(DevRunAck) + PackFrame(samples), 5);
    QCOMPARE(p.m_Rows.size(), rows);
    // The pack's rows are announced together, once they are all stored.
    QCOMPARE(newData.count(), rows > 0 ? 1 : 0);
    QVector<double> got;
    for (const QVector<double>& r : p.m_Rows)
        got += r.mid(0, ids.size());
    QCOMPARE(got.size(), values.size());
    for (int i = 0; i < got.size(); ++i)
        QVERIFY2(qAbs(got[i] - values[i]) < 1e-9, qPrintable(QString("value %1: %2").arg(i).arg(got[i])));
    QVERIFY(p.m_bRunning);
}

void TestQordaneParser::setsLargerThanThePackDecodeWhatFits()
{
    // 13 sets of a 4-byte channel would need 52 bytes: the device sends the
    // 7 that fit, and the parser stays in step with what follows.
    QSignalSpy status(m_pHub.get(), SIGNAL(LoggerStatusArrived(int)));
    QordaneFixtures::Status s;
    s.m_Ids = {1250};
    s.m_RateCode = 10;
    s.m_Entry = Entry(1, 11, 1);
    Start(s);
    QCOMPARE(status.count(), 1);
    QordaneFixtures::Status after = s;
    after.m_SampleCount = 321;
    QByteArray sets;
    for (int i = 1; i <= 7; ++i)
        sets += Be32(quint32(i));
    m_pProbe->Feed(DeviceFrame(DevRunAck) + PackFrame(sets) + after.Frame(), 3);
    QCOMPARE(m_pProbe->m_Rows.size(), 7);
    for (int i = 0; i < 7; ++i)
        QCOMPARE(m_pProbe->m_Rows[i].value(0), double(i + 1));
    QCOMPARE(status.count(), 2);
    QCOMPARE(m_pProbe->m_LoggerSampleCount, 321);
}

// Noise that holds a pack head, and a pack the line cut short: the bytes
// behind them are no frame head, so the pack that starts inside their bytes
// is read as a frame, and no row is made of bytes that hold it. The cut
// pack's sample is told lost, once, when the run ends.
void TestQordaneParser::framesInsideAPackAreNoRows()
{
    QordaneFixtures::Status s;
    s.m_Ids = {150};
    QByteArray stream = DeviceFrame(DevRunAck) + PackFrame(Be16(11));
    stream += Hex("3D B7 09 00");                       // a pack head in noise, nothing behind it
    stream += PackFrame(Be16(12));
    stream += PackFrame(Be16(13)).left(10);             // cut short by the line
    stream += PackFrame(Be16(14));
    for (int chunk : {1, 7, 1000}) {
        init();
        QSignalSpy messages(m_pHub.get(), SIGNAL(GuiModallessMsg(QString, QString, bool)));
        Start(s);
        m_pProbe->Expect(LoggerCommandCode::Run);
        m_pProbe->Feed(stream, chunk);
        QCOMPARE(m_pProbe->m_Rows.size(), 3);
        QCOMPARE(m_pProbe->m_Rows[0].value(0), 11.0);
        QCOMPARE(m_pProbe->m_Rows[1].value(0), 12.0);
        QCOMPARE(m_pProbe->m_Rows[2].value(0), 14.0);
        QCOMPARE(int(m_pProbe->m_ParserState), int(QORDANE_STATE_WAIT_SYNC1));
        QCOMPARE(messages.count(), 0);
        m_pProbe->Expect(LoggerCommandCode::Stop);
        m_pProbe->SendCommand(&m_pProbe->m_Command, nullptr);
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.first().at(1).toString(), QStringLiteral("1 samples were lost on the line."));
    }
}

// Answers spelled inside a pack's bytes: a sound pack keeps them as data;
// inside a pack the line cut short, only an answer to a request that is out
// is taken up.
void TestQordaneParser::answersInsideAPack_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("stream");  // after a run acknowledgement and a pack of 11
    QTest::addColumn<QVector<double>>("rows");
    QTest::addColumn<bool>("running");
    QTest::newRow("run acknowledgement in a pack, noise behind it")
        << int(LoggerCommandCode::Run) << PackFrame(Hex("3D B7 01 00")) + Hex("00 00 00") + PackFrame(Be16(12))
        << QVector<double>{11, 0xDB7, 12} << true;
    QTest::newRow("handshake marker in a pack")
        << int(LoggerCommandCode::Run) << PackFrame(Hex("00 3D B7 08 00")) + PackFrame(Be16(12))
        << QVector<double>{11, 0x03D, 12} << true;
    QTest::newRow("stop answer inside a cut pack, no stop out")
        << int(LoggerCommandCode::Run) << PackFrame(Be16(13)).left(10) + Hex("3D B7 02") + PackFrame(Be16(12))
        << QVector<double>{11, 12} << true;
    QTest::newRow("stop answer inside a cut pack, a stop out")
        << int(LoggerCommandCode::Stop) << PackFrame(Be16(13)).left(10) + Hex("3D B7 02") + PackFrame(Be16(12))
        << QVector<double>{11} << false;
}

void TestQordaneParser::answersInsideAPack()
{
    QFETCH(int, command);
    QFETCH(QByteArray, stream);
    QFETCH(QVector<double>, rows);
    QFETCH(bool, running);
    QordaneFixtures::Status s;
    s.m_Ids = {150};
    for (int chunk : {1, 5, 1000}) {
        init();
        Start(s);
        m_pProbe->Expect(LoggerCommandCode::Run);
        m_pProbe->Feed(DeviceFrame(DevRunAck) + PackFrame(Be16(11)));
        m_pProbe->Expect(command);
        m_pProbe->Feed(stream, chunk);
        QVector<double> got;
        for (const auto& row : m_pProbe->m_Rows)
            got.append(row.value(0));
        QCOMPARE(got, rows);
        QCOMPARE(bool(m_pProbe->m_bRunning), running);
        QCOMPARE(int(m_pProbe->m_ParserState), int(QORDANE_STATE_WAIT_SYNC1));
    }
}

void TestQordaneParser::trigger_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("setupRow");
    QTest::addColumn<QVector<int>>("packs");
    QTest::addColumn<QVector<int>>("recorded");
    QTest::newRow("above 2000") << 1 << 0 << QVector<int>{1500, 1900, 2000, 2100, 1800}
                                << QVector<int>{2100, 1800};
    QTest::newRow("below 2000") << 2 << 0 << QVector<int>{2500, 2000, 1500, 2600} << QVector<int>{1500, 2600};
    QTest::newRow("no trigger") << 0 << 0 << QVector<int>{1500, 2500} << QVector<int>{1500, 2500};
    QTest::newRow("trigger row with no channel holds nothing back")
        << 1 << 9 << QVector<int>{1500, 1600} << QVector<int>{1500, 1600};
}

void TestQordaneParser::trigger()
{
    QFETCH(int, type);
    QFETCH(int, setupRow);
    QFETCH(QVector<int>, packs);
    QFETCH(QVector<int>, recorded);
    m_pSetup->m_nTriggerRow = setupRow;
    m_pSetup->m_nTriggerLevel = 2000;
    QordaneFixtures::Status s;
    s.m_Ids = {150};
    s.m_TriggerType = type;
    Start(s);
    CProbe& p = *m_pProbe;
    p.Feed(DeviceFrame(DevRunAck));
    for (int v : packs)
        p.Feed(PackFrame(Be16(v)), 4);
    QVector<int> got;
    for (const QVector<double>& r : p.m_Rows)
        got << int(r[0]);
    QCOMPARE(got, recorded);
}

void TestQordaneParser::countEndsTheRunOnce_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("ends");
    QTest::newRow("three samples") << 3 << 3 << 1;
    QTest::newRow("89 never ends by count") << 89 << 6 << 0;
}

void TestQordaneParser::countEndsTheRunOnce()
{
    QFETCH(int, count);
    QFETCH(int, rows);
    QFETCH(int, ends);
    QSignalSpy end(m_pHub.get(), SIGNAL(LoggerExperimentEnd()));
    QordaneFixtures::Status s;
    s.m_Ids = {150};
    s.m_SampleCount = count;
    Start(s);
    CProbe& p = *m_pProbe;
    p.Expect(LoggerCommandCode::Run);
    p.m_bDataRequestOpen = true;
    p.m_bEndPending = true;
    p.Feed(DeviceFrame(DevRunAck));
    for (int i = 0; i < 6; ++i)
        p.Feed(PackFrame(Be16(100 + i)));
    QCOMPARE(p.m_Rows.size(), rows);
    QCOMPARE(end.count(), ends);
    // A stop acknowledged after the end announces nothing more.
    if (ends) {
        p.Expect(LoggerCommandCode::Stop);
        p.Feed(DeviceFrame(DevStopAck) + DeviceFrame(DevStopAck));
        QCOMPARE(end.count(), ends);
    }
    const QByteArray sent = m_pPty->Read(ends ? 4 : 1, ends ? 2000 : 50);
    if (ends) {
        QVERIFY(!p.m_bRunning);
        QVERIFY(p.m_LastRunTime.isValid());
        QVERIFY(sent.startsWith(Hex("BC 9E 02 00")));
        QCOMPARE(sent.size() % 4, 0);
    } else {
        QVERIFY(sent.isEmpty());
    }
}

void TestQordaneParser::relayFollowsTheLevel()
{
    QordaneFixtures::Status s;
    s.m_Ids = {150};
    s.m_TriggerType = 4;
    s.m_TriggerRow = 1;
    s.m_TriggerValue = 2000;
    QordaneFixtures::Status two = s;
    two.m_Ids = {150, 150};
    Start(two);
    CProbe& p = *m_pProbe;
    p.Feed(DeviceFrame(DevRunAck));
    // Channel 2 (row 1) drives the output of row 1: mask 0x20.
    for (int v : {1500, 2100, 2200, 1900, 1800})
        p.Feed(PackFrame(Be16(0) + Be16(v)));
    QCOMPARE(p.m_Rows.size(), 5);
    QCOMPARE(m_pPty->Read(8).toHex(' '), Hex("BC 9E 0F 20 BC 9E 10 20").toHex(' '));
}

void TestQordaneParser::splitSnapshotAcknowledgement()
{
    QSignalSpy status(m_pHub.get(), SIGNAL(LoggerStatusArrived(int)));
    QSignalSpy snapshot(m_pHub.get(), SIGNAL(LoggerSnapShotArrived()));
    QordaneFixtures::Status s;
    s.m_Ids = {150, 1250};
    Start(s);
    const int statusBefore = status.count();
    CProbe& p = *m_pProbe;
    p.Expect(LoggerCommandCode::Snapshot);
    p.ResetAck();
    // The acknowledgement's 29 bytes hold what looks like a status frame and
    // arrive in two pieces: they must be skipped whole, never parsed.
    QByteArray ackPayload = Hex("3D B7 04") + QByteArray(26, '\x01');
    p.Feed(DeviceFrame(DevSnapshotAck) + ackPayload.left(10));
    QVERIFY(!p.WaitForAck(0));
    p.Feed(ackPayload.mid(10));
    QVERIFY(p.WaitForAck(0));
    QCOMPARE(status.count(), statusBefore);
    QVERIFY(p.m_bSnapshotPending);
    p.Feed(PackFrame(Be16(0x0456) + Be32(99)), 7);
    QCOMPARE(snapshot.count(), 1);
    QVERIFY(!p.m_bSnapshotPending);
    QCOMPARE(p.m_Rows.size(), 0);
    QCOMPARE(p.m_SnapshotReadings[0], 0x456);
    QCOMPARE(p.m_SnapshotReadings[1], 99);
    QCOMPARE(m_pSetup->LoggerSetup().m_SnapshotReadings, (QList<int>{0x456, 99}));
}

void TestQordaneParser::handshakes()
{
    QSignalSpy found(m_pHub.get(), SIGNAL(LoggerEndDtetection(bool)));
    CProbe& p = *m_pProbe;
    // Equal references are refused: no connection, and the parser is in step.
    p.Feed(HandshakeFrame(1500, 1500), 3);
    QVERIFY(!p.m_bConnected);
    QCOMPARE(p.GetLoggerType(), 0.0);
    QCOMPARE(found.count(), 0);
    QCOMPARE(int(p.m_ParserState), int(QORDANE_STATE_WAIT_SYNC1));
    QCOMPARE(p.Need(), 1);

    p.Feed(HandshakeFrame(3000, 1000), 3);
    QVERIFY(p.m_bConnected);
    QCOMPARE(p.GetLoggerType(), 12.0);
    QCOMPARE(int(p.m_DetectionState), int(QORDANE_DETECT_FOUND));
    QCOMPARE(found.count(), 1);
    QCOMPARE(found.first().first().toBool(), true);
    QCOMPARE(DecodeSample(0x1000, reinterpret_cast<const quint8*>(Be16(3000).constData()), p.m_AdcGain,
                          p.m_AdcOffset),
             4095.0);
    int a = 0, b = 9, c = 0, d = 9, e = 0, f = 9;
    p.Face()->GetVersionInfo(&a, &b, &c, &d, &e, &f);
    QCOMPARE((QVector<int>{a, b, c, d, e, f}), (QVector<int>{2, 0, 1, 0, 1, 0}));
    // A second handshake while found reports nothing new.
    p.Feed(HandshakeFrame(3000, 1000));
    QCOMPARE(found.count(), 1);

    // A bootloader answers the probe with a non-zero marker and nothing else.
    p.m_bConnected = false;
    p.Feed(Hex("3D B7 08 01"));
    QVERIFY(p.m_bBootloader);
    QVERIFY(p.m_bConnected);
    QCOMPARE(int(p.m_DetectionState), int(QORDANE_DETECT_BOOTLOADER));
    QCOMPARE(int(p.m_ParserState), int(QORDANE_STATE_WAIT_SYNC1));
}

void TestQordaneParser::acknowledgements_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<bool>("acked");
    QordaneFixtures::Status s;
    s.m_Ids = {150};
    const QByteArray status = s.Payload();
    QTest::newRow("run ack for Run") << 1 << DeviceFrame(DevRunAck) << true;
    QTest::newRow("run ack for Status") << 0 << DeviceFrame(DevRunAck) << false;
    QTest::newRow("stop ack for Stop") << 5 << DeviceFrame(DevStopAck) << true;
    QTest::newRow("stop ack for Run") << 1 << DeviceFrame(DevStopAck) << false;
    QTest::newRow("status for Status") << 0 << DeviceFrame(DevStatus, status) << true;
    QTest::newRow("setup 1 ack") << 22 << DeviceFrame(DevSetup1Ack, status) << true;
    QTest::newRow("setup 2 ack") << 23 << DeviceFrame(DevSetup2Ack, status) << true;
    QTest::newRow("setup 2 ack while setup 1 is out") << 22 << DeviceFrame(DevSetup2Ack, status) << false;
    QTest::newRow("auto-detect ack") << 19 << DeviceFrame(DevAutoDetectAck) << true;
    QTest::newRow("timing-run ack") << 15 << DeviceFrame(DevTimingRunAck) << true;
    QTest::newRow("manual sample ack") << 17 << DeviceFrame(DevSnapshotAck, QByteArray(29, '\0')) << true;
    QTest::newRow("unknown opcode") << 0 << DeviceFrame(0x55) << false;
}

void TestQordaneParser::acknowledgements()
{
    QFETCH(int, command);
    QFETCH(QByteArray, frame);
    QFETCH(bool, acked);
    CProbe& p = *m_pProbe;
    p.Expect(command);
    p.m_Command.m_Mode = 1;
    p.ResetAck();
    p.Feed(frame, 2);
    QCOMPARE(p.WaitForAck(0), acked);
    // At most one permit is ever pending.
    QVERIFY(!p.WaitForAck(0));
    if (command == 19)
        QVERIFY(p.IsAutoDetectOn());
}

void TestQordaneParser::gateReportsIntoTimingResults()
{
    CDataManager store;
    // The workers end before the store they write to; the transmitter may
    // still be resending a run request.
    const auto stopWorkersFirst = qScopeGuard([this] { m_pProbe.reset(); });
    StartWithStore(store);
    CProbe& p = *m_pProbe;
    p.m_bCapture = false;
    QordaneFixtures::Status s;
    s.m_Ids = {150};
    p.Expect(LoggerCommandCode::TimingRun);
    p.SendCommand(&p.m_Command, nullptr);
    QCOMPARE(store.GetFolderCount(), 1);
    CDataFolder* folder = store.GetLastFolder();
    QVERIFY(folder && folder->m_Keys.count() == 1);
    CDataBranch* series = store.GetBranch(folder->m_Keys.at(0));
    QVERIFY(series);
    QCOMPARE(p.GetDataEntryMode(), 3);
    // t1 = 24e6 counts (1 s), t2 = 36e6 (1.5 s): time at one gate a = 0.5 s.
    p.Feed(DeviceFrame(DevTimingRunAck) + DeviceFrame(DevGateTimes, Be32(24000000) + Be32(36000000)), 5);
    p.Feed(DeviceFrame(DevGateTimes, Be32(100) + Be32(100 + 2400000)), 5);
    QCOMPARE(series->m_XValues.copy(), (QList<double>{0.0, 1.0}));
    QCOMPARE(series->m_YValues.count(), 2);
    QVERIFY(qAbs(series->m_YValues.at(0) - 0.5) < 1e-12);
    QVERIFY(qAbs(series->m_YValues.at(1) - 0.1) < 1e-12);
    // Two gates: 16-byte reports; time between gates is b = (t3 - t1).
    QordaneFixtures::Status two = s;
    two.m_GateCount = 2;
    two.m_TimingCode = 10;
    p.Feed(two.Frame());
    p.Feed(DeviceFrame(DevGateTimes, Be32(0) + Be32(10) + Be32(4800000) + Be32(4800010)), 5);
    QCOMPARE(series->m_YValues.count(), 3);
    QVERIFY(qAbs(series->m_YValues.at(2) - 0.2) < 1e-12);
    QCOMPARE(int(p.m_ParserState), int(QORDANE_STATE_WAIT_SYNC1));
}

// A window counting a timing series while results arrive: the X of a
// result never shows without its Y (which would read as a phantom 0.0).
void TestQordaneParser::timingResultsNeverSeenHalfAppended()
{
    CDataManager store;
    StartWithStore(store);
    CProbe& p = *m_pProbe;
    p.m_bCapture = false;
    p.Expect(LoggerCommandCode::TimingRun);
    p.SendCommand(&p.m_Command, nullptr);
    CDataFolder* folder = store.GetLastFolder();
    QVERIFY(folder && folder->m_Keys.count() == 1);
    const CDataBranch* series = store.GetBranch(folder->m_Keys.at(0));
    QVERIFY(series);
    p.Feed(DeviceFrame(DevTimingRunAck));
    constexpr int kResults = 3000;
    std::atomic<bool> done{false};
    std::atomic<int> phantoms{0};
    std::thread reader([&] {
        while (!done) {
            const int n = series->m_XValues.count();
            if (n > 0 && series->GetValue(n - 1) == 0.0)
                ++phantoms;
        }
    });
    const QByteArray frame = DeviceFrame(DevGateTimes, Be32(24000000) + Be32(36000000));  // 0.5 s at one gate
    for (int i = 0; i < kResults; ++i)
        p.Feed(frame);
    done = true;
    reader.join();
    QCOMPARE(series->Count(), kResults);
    QCOMPARE(series->m_YValues.count(), kResults);
    QCOMPARE(phantoms.load(), 0);
}

void TestQordaneParser::timingRunAfterARunOpensItsOwnRun()
{
    CDataManager store;
    // The workers end before the store they write to; the transmitter may
    // still be resending a run request.
    const auto stopWorkersFirst = qScopeGuard([this] { m_pProbe.reset(); });
    StartWithStore(store);
    CProbe& p = *m_pProbe;
    // A normal run records its first pack...
    p.Feed(DeviceFrame(DevRunAck) + PackFrame(Be16(5)));
    QCOMPARE(store.GetFolderCount(), 1);
    QCOMPARE(p.m_SamplesReceived, 0);
    // ...then a timing run goes out through the queue (resent, since nobody
    // acknowledges it) and must open one run of its own.
    LoggerCommand timing;
    timing.m_Command = quint8(LoggerCommandCode::TimingRun);
    p.Face()->SendCmd(timing, true);
    QTRY_COMPARE_WITH_TIMEOUT(p.QueuedCommands(), 0, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(store.GetFolderCount(), 2, 5000);
    Deadline::Quiet(50);  // the resends open no third run
    QCOMPARE(store.GetFolderCount(), 2);
    QCOMPARE(p.GetDataEntryMode(), 3);
}

void TestQordaneParser::exitJoinsEveryWorker()
{
    // Every worker busy or asleep in its own way: the parser waiting for
    // bytes, the transmitter for commands, the status poll and detection in
    // their loops, the receive poller reading.
    CHubSpy status(m_pHub.get(), SIGNAL(LoggerStatusArrived(int)));
    CProbe& p = *m_pProbe;
    p.m_bCapture = false;
    QVERIFY(p.StartRxEvent());
    QordaneFixtures::Status s;
    s.m_Ids = {150};
    QVERIFY(m_pPty->Write(HandshakeFrame(3000, 1000) + s.Frame()));
    QTRY_COMPARE_WITH_TIMEOUT(status.count(), 1, 5000);
    LoggerCommand c;
    p.Face()->SendCmd(c, true);
    // The transmitter is waiting for the answer once the command is on the
    // line (the bytes are kept: the wait must not read them twice).
    QByteArray sent;
    SV_WAIT_FOR(!(sent += m_pPty->Read(1, 0)).isEmpty(), 5000, "the command on the line");
    p.SendCmdEx(quint8(LoggerCommandCode::Setup), 1000);
    p.StartDetection();
    p.ExitManager();
    QVERIFY(p.AllWorkersEnded());
    // A second exit (the destructor's) finds nothing left to do.
    p.ExitManager();
    QVERIFY(p.AllWorkersEnded());
}

QTEST_GUILESS_MAIN(TestQordaneParser)
#include "tst_qordaneparser.moc"
