// The receive parser, answer readers and sample decoder, fed with logger
// byte streams in chunks of every size, and once end to end over a
// pseudo-terminal against the simulated logger.
#include "Base/CoreAccess.h"
#include "Base/SciventaSignals.h"
#include "Base/Timing.h"
#include "Core/Data/SetupInfo.h"
#include "Core/Protocols/TallyonProtocolHandler.h"
#include "Core/Sensors/SensorInfo.h"
#include "sim/TallyonSim.h"
#include "protocols/TallyonFixtures.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>
#include <memory>

using namespace Tallyon;
using namespace TallyonFixtures;

namespace {
// Captures the rows handed to the data store instead of storing them.
class CProbeHandler : public CTallyonProtocolHandler
{
public:
    CProbeHandler() : CTallyonProtocolHandler(nullptr, nullptr) {}
    QVector<QVector<double>> m_Rows;
    QVector<qint64> m_Samples;  // the sample number of each row
    QVector<bool> m_KindsFromLogger;
    std::atomic<int> m_nLost{0};

    // The manager's parse loop: run while the ring holds what the state needs.
    // Then the line pauses.
    void Feed(const QByteArray& bytes, int chunk)
    {
        for (int at = 0; at < bytes.size(); at += chunk)
            Push(bytes.mid(at, chunk));
        Quiet();
    }
    // Each burst pushed whole, as the receive poller does.
    void Feed(const QByteArrayList& bursts)
    {
        for (const QByteArray& burst : bursts)
            Push(burst);
        Quiet();
    }
    void Push(const QByteArray& piece)
    {
        QVERIFY(CTallyonProtocolHandler::Push(piece.size(), reinterpret_cast<const unsigned char*>(piece.constData())));
        Drain();
    }
    void Quiet()
    {
        while (LineQuiet())
            Drain();
    }
    void Drain()
    {
        while (HasNeededBytes() && ProcessReceivedData()) {
        }
    }

protected:
    void StoreRow(const double* values, int count, const quint8*, bool kindsFromLogger) override
    {
        m_Rows.append(QVector<double>(values, values + count));
        m_Samples.append(m_RowSample);
        m_KindsFromLogger.append(kindsFromLogger);
    }
    void KeepAliveLost() override { ++m_nLost; }
};

}  // namespace

class TestTallyonParser : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void resync_data();
    void resync();
    void statusAnswer();
    void runInAnyChunking_data();
    void runInAnyChunking();
    void packetsPlacedByIndex_data();
    void packetsPlacedByIndex();
    void decoderFormats_data();
    void decoderFormats();
    void oversizedPacketReturnsToSync();
    void snapshotAndDownload();
    void timingEventKeepsFortyBits();
    void acknowledgements_data();
    void acknowledgements();
    void keepAliveReportsSilentBluetoothLogger();
    void endToEndOverPseudoTerminal();

private:
    std::unique_ptr<CSensorInfo> m_pCatalogue;
    std::unique_ptr<CSciventaSignals> m_pHub;
    std::unique_ptr<CSetupInfo> m_pSetup;
    std::unique_ptr<CProbeHandler> m_pHandler;
};

void TestTallyonParser::initTestCase()
{
    m_pCatalogue = MakeCatalogue();
    m_pHub = std::make_unique<CSciventaSignals>();
    CoreAccess::SetSignals(m_pHub.get());
}

void TestTallyonParser::init()
{
    m_pSetup = std::make_unique<CSetupInfo>();
    m_pHandler = std::make_unique<CProbeHandler>();
    m_pHandler->m_pSensorInfo = m_pCatalogue.get();
    m_pHandler->m_pSetupInfo = m_pSetup.get();
}

void TestTallyonParser::cleanup()
{
    m_pHandler.reset();
    m_pSetup.reset();
}

// Each stream ends with one real set-range acknowledgement; what comes before
// must neither hide it nor produce a second one.
void TestTallyonParser::resync_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<int>("runAcks");
    const QByteArray tail = Hex("3D B7 01 06");
    QTest::newRow("doubled first sync byte") << Hex("3D 3D B7 01 01") + tail << 1;
    QTest::newRow("bytes between the sync bytes") << Hex("3D 41 42 B7 01 0B") + tail << 0;
    QTest::newRow("noise before") << Hex("00 B7 FF 12") + tail << 0;
    QTest::newRow("unknown opcode") << Hex("3D B7 05 77 01 02 03 04") + tail << 0;
    QTest::newRow("noise burst with both sync bytes") << Hex("3D 3D 3D 00 B7 B7 3D") + tail << 0;
    QTest::newRow("sync pair as length and opcode") << Hex("3D B7 3D B7 01 01") + tail << 1;
    QTest::newRow("data packet too short for its header") << Hex("3D B7 06 09 3D B7 01 01") + tail << 1;
    QTest::newRow("length 0") << Hex("3D B7 00 06") + tail << 0;
    QTest::newRow("status too short to read") << Hex("3D B7 02 04 AA") + tail << 0;
    QTest::newRow("download length 1") << Hex("3D B7 01 12") + tail << 0;
    QTest::newRow("hello too short") << Hex("3D B7 03 08 00 01") + tail << 0;
}

void TestTallyonParser::resync()
{
    QFETCH(QByteArray, stream);
    QFETCH(int, runAcks);
    QSignalSpy range(m_pHub.get(), SIGNAL(LoggerSetRangeFinished()));
    QSignalSpy status(m_pHub.get(), SIGNAL(LoggerStatusArrived(int)));
    for (int chunk : {1, 2, 5, 1000}) {
        init();
        range.clear();
        m_pHandler->Feed(stream, chunk);
        QCOMPARE(range.count(), 1);
        QCOMPARE(status.count(), 0);
        QCOMPARE(bool(m_pHandler->m_bRunning), runAcks > 0);
        QCOMPARE(int(m_pHandler->m_ParserState), int(TALLYON_STATE_WAIT_SYNC1));
        QCOMPARE(m_pHandler->StoredCount(), 0);
    }
}

void TestTallyonParser::statusAnswer()
{
    QSignalSpy status(m_pHub.get(), SIGNAL(LoggerStatusArrived(int)));
    // Hello marks a logger whose ports 0..5 are not channels.
    m_pHandler->Feed(LoggerFrame(OpHello, Hex("00 01 08 02 03 05 10 0000000000000000")), 3);
    QCOMPARE(m_pHandler->m_LoggerType.load(), TallyonLoggerType);
    QVERIFY(m_pHandler->m_bConnected);
    QCOMPARE(int(m_pHandler->m_DetectionState), 4);

    QByteArray p = Hex("00 00 000064 00002710 0000000000 04");
    p += Hex("03 0010 00 85 83");   // skipped: port 3
    p += Hex("06 0010 00 85 83");   // plain: gain 1.05, offset -3
    p += Hex("07 1234 00 00 00");   // composite of three: codes 0, 1, 3
    p += Hex("08 0099 00 00 00");   // unknown id: kind 0
    m_pHandler->Feed(LoggerFrame(OpStatus, p), 4);
    QCOMPARE(status.count(), 1);
    QCOMPARE(int(m_pHandler->m_RateCount), 100);
    QCOMPARE(int(m_pHandler->m_LoggerSampleCount), 10000);
    QCOMPARE(m_pHandler->m_nChannels, 5);
    const TallyonChannel* c = m_pHandler->m_Channels;
    QCOMPARE(c[0].m_PortCode, 6);
    QCOMPARE(c[0].m_SensorKind, int(Plain));
    QCOMPARE(c[0].m_Gain, 1.05f);
    QCOMPARE(c[0].m_Offset, -3.0f);
    QCOMPARE(c[1].m_SensorKind, int(Sub0));
    QCOMPARE(c[2].m_SensorKind, int(Sub1));
    QCOMPARE(c[3].m_SensorKind, int(Sub3));
    QCOMPARE(c[3].m_PortCode, 7);
    QCOMPARE(c[4].m_SensorKind, 0);
    QVERIFY(m_pHandler->WaitAck(0));  // a status answer releases the transmitter

    // More entries than the table holds are cut at 32 channels.
    QByteArray many = Hex("00 00 000001 00000001 0000000000 28");
    for (int i = 0; i < 40; ++i)
        many += Hex("10 0010 00 00 00");
    m_pHandler->Feed(LoggerFrame(OpStatus, many.left(250)), 1000);
    QCOMPARE(m_pHandler->m_nChannels, 32);
}

void TestTallyonParser::runInAnyChunking_data()
{
    QTest::addColumn<int>("chunk");
    QTest::newRow("single bytes") << 1;
    QTest::newRow("3") << 3;
    QTest::newRow("7") << 7;
    QTest::newRow("whole") << 100000;
}

// Two packets of a counter (4 bytes) and a 12-bit channel, the second packet
// ending the run; a frame right behind must still be recognised.
void TestTallyonParser::runInAnyChunking()
{
    QFETCH(int, chunk);
    AddSensor(*m_pSetup, 1, Counter);
    AddSensor(*m_pSetup, 2, Plain);
    m_pSetup->m_nRateIndex = 85;  // three to a packet
    m_pSetup->m_nSampleCount = 5;
    m_pHandler->m_nChannels = 2;
    m_pHandler->m_Channels[0].m_SensorKind = Counter;
    m_pHandler->m_Channels[1].m_SensorKind = Plain;
    m_pHandler->RunReq();  // closed port: nothing sent, the run's bookkeeping is set
    QCOMPARE(m_pHandler->m_ExpectedPackets, 2);

    QSignalSpy ended(m_pHub.get(), SIGNAL(LoggerExperimentEnd()));
    QSignalSpy newData(m_pHub.get(), SIGNAL(LoggerNewDataArrived()));
    QSignalSpy range(m_pHub.get(), SIGNAL(LoggerSetRangeFinished()));
    QByteArray stream = Hex("3D B7 01 01");
    stream += Packet(3, Hex("00000001 0F01  FFFFFFFF 0002  00010000 F003"));
    stream += Packet(2, Hex("00000004 0004  00000005 0005"), 1);
    stream += Hex("3D B7 01 06");
    m_pHandler->Feed(stream, chunk);
    // The run took the request's two channels when it opened.
    QCOMPARE(m_pHandler->m_nRunChannels, 2);
    QCOMPARE(m_pHandler->m_Rows.size(), 5);
    QCOMPARE(m_pHandler->m_Rows[0], (QVector<double>{1, 0xF01}));
    QCOMPARE(m_pHandler->m_Rows[1], (QVector<double>{-1, 2}));
    QCOMPARE(m_pHandler->m_Rows[2], (QVector<double>{65536, 3}));
    QCOMPARE(m_pHandler->m_Rows[4], (QVector<double>{5, 5}));
    QCOMPARE(m_pHandler->m_Samples, (QVector<qint64>{0, 1, 2, 3, 4}));
    // Each batch the parser stores is announced once: a packet's rows
    // together, or fewer at a time when the bytes come in pieces.
    QVERIFY2(newData.count() >= (chunk >= stream.size() ? 2 : 1) && newData.count() <= 5,
             qPrintable(QStringLiteral("%1 announcements").arg(newData.count())));
    if (chunk >= stream.size())
        QCOMPARE(newData.count(), 2);
    QCOMPARE(ended.count(), 1);
    QVERIFY(!m_pHandler->m_bRunning);
    QCOMPARE(range.count(), 1);
}

namespace {
// How a logger fills the length byte of its data packets.
enum class LengthByte { Header, WithSamples, Max };

// A packet of the one-channel run below: sample k carries the value k
// (12 bits: a run of thousands of packets wraps).
QByteArray RunPacket(quint32 index, int samples, int keepBytes = -1, LengthByte form = LengthByte::Header)
{
    QByteArray data;
    for (int k = 0; k < samples; ++k) {
        const int v = int(index * 10 + quint32(k)) & 0xFFF;
        data += char(v >> 8);
        data += char(v & 0xFF);
    }
    const int length = form == LengthByte::Header ? 7 : form == LengthByte::Max ? 255 : qMin(255, 7 + data.size());
    return Packet(samples, keepBytes < 0 ? data : data.left(keepBytes), index, length);
}

QVector<qint64> Range(qint64 from, qint64 to)
{
    QVector<qint64> r;
    for (qint64 k = from; k < to; ++k)
        r.append(k);
    return r;
}
}  // namespace

// A run of 50 samples, ten to a packet (or one until Stop), on a line that
// loses, repeats, cuts or invents packets, from loggers that fill the
// length byte either way: every row lands at its own sample number, none is
// invented, the run ends once, and the user is told once with the true count.
void TestTallyonParser::packetsPlacedByIndex_data()
{
    QTest::addColumn<QByteArrayList>("stream");  // the line's bursts of bytes
    QTest::addColumn<int>("count");  // 0: until Stop
    QTest::addColumn<QVector<qint64>>("samples");
    QTest::addColumn<QString>("message");  // empty: none
    QTest::addColumn<bool>("stopSent");
    const QByteArray ack = Hex("3D B7 01 01");
    const QString lost = QStringLiteral("%1 samples were lost on the line.");
    QByteArrayList inOrder{ack}, lost2{ack}, repeated{ack}, cut{ack}, noise{ack}, beyond{ack};
    QByteArrayList withSamples{ack}, max{ack}, aheadBare{ack}, aheadRows{ack}, twoCut{ack}, resumed{ack};
    QByteArrayList aheadIsLast{ack};
    for (quint32 i = 0; i < 5; ++i) {
        inOrder += RunPacket(i, 10);
        withSamples += RunPacket(i, 10, -1, LengthByte::WithSamples);
        max += RunPacket(i, 10, -1, LengthByte::Max);
        if (i != 2)
            lost2 += RunPacket(i, 10);
        repeated += RunPacket(i, 10);
        if (i == 1)
            repeated += RunPacket(i, 10);
        cut += RunPacket(i, 10, i == 3 ? 7 : -1);
        twoCut += RunPacket(i, 10, i == 2 ? 7 : i == 3 ? 3 : -1, LengthByte::WithSamples);
        noise += Hex("3D 3D 3D 00 B7 B7 3D") + RunPacket(i, 10);
        if (i == 2)  // a header whose index lies past the run's end
            beyond += Hex("3D B7 07 09 00000009 000A 3D");
        beyond += RunPacket(i, 10);
        // A header three packets ahead, with nothing or ten rows of noise
        // behind it, right before the real packet.
        if (i == 1) {
            aheadBare += Hex("3D B7 07 09 00000004 000A");
            aheadRows += Hex("3D B7 1B 09 00000003 000A") + QByteArray(20, '\x07');
        }
        aheadBare += RunPacket(i, 10, -1, LengthByte::WithSamples);
        aheadRows += RunPacket(i, 10);
        if (i != 1 && i != 2)
            resumed += RunPacket(i, 10);
        if (i != 1 && i != 2 && i != 3)
            aheadIsLast += RunPacket(i, 10, -1, LengthByte::Max);
    }
    QTest::newRow("in order") << inOrder << 50 << Range(0, 50) << QString() << false;
    QTest::newRow("length byte counts the samples") << withSamples << 50 << Range(0, 50) << QString() << false;
    QTest::newRow("length byte 255") << max << 50 << Range(0, 50) << QString() << false;
    QTest::newRow("packet 2 lost") << lost2 << 50 << Range(0, 20) + Range(30, 50) << lost.arg(10) << false;
    QTest::newRow("packet 1 repeated") << repeated << 50 << Range(0, 50) << QString() << false;
    QTest::newRow("packet 3 cut after 7 bytes") << cut << 50 << Range(0, 33) + Range(40, 50) << lost.arg(7) << false;
    QTest::newRow("packets 2 and 3 cut in a row") << twoCut << 50 << Range(0, 23) + Range(30, 31) + Range(40, 50)
                                                  << lost.arg(16) << false;
    QTest::newRow("noise with both sync bytes") << noise << 50 << Range(0, 50) << QString() << false;
    QTest::newRow("index past the run's end") << beyond << 50 << Range(0, 50) << QString() << false;
    QTest::newRow("header ahead, nothing behind it") << aheadBare << 50 << Range(0, 50) << QString() << false;
    QTest::newRow("header ahead, rows of noise behind it") << aheadRows << 50 << Range(0, 50) << QString() << false;
    QTest::newRow("packets 1 and 2 lost, the next headers go on")
        << resumed << 50 << Range(0, 10) + Range(30, 50) << lost.arg(20) << false;
    // Nothing follows to confirm it: the user's Stop settles it, dropped and counted.
    QTest::newRow("the run's last packet after a gap, then Stop")
        << aheadIsLast + QByteArrayList{Hex("3D B7 01 02")} << 50 << Range(0, 10) << lost.arg(40) << true;
    // Silent for 5000 packets, then on again until stopped.
    QByteArrayList silence{ack, RunPacket(0, 10), RunPacket(1, 10)};
    for (quint32 i = 5001; i < 5004; ++i)
        silence += RunPacket(i, 10, -1, LengthByte::WithSamples);
    QTest::newRow("5000 packets of silence, then the stream resumes")
        << silence + QByteArrayList{Hex("3D B7 01 02")} << 0 << Range(0, 20) + Range(50010, 50040) << lost.arg(49990) << false;
    // No acknowledgement, and the first two packets lost: the run opens with
    // the first packet the stream confirms.
    QByteArrayList lateStart;
    for (quint32 i = 2; i < 5; ++i)
        lateStart += RunPacket(i, 10);
    QTest::newRow("acknowledgement and packets 0 and 1 lost") << lateStart << 50 << Range(20, 50) << lost.arg(20) << false;
    // Stopped in the middle of a packet: its Stop answer is the last byte the
    // line carries.
    QTest::newRow("Stop answered in the middle of a packet")
        << QByteArrayList{ack + RunPacket(0, 10) + RunPacket(1, 10, 5, LengthByte::WithSamples) + Hex("3D B7 01 02")}
        << 0 << Range(0, 12) << lost.arg(8) << true;
    // The logger restarts: it announces itself in the middle of its run.
    const QByteArray hello = LoggerFrame(OpHello, Hex("00 01 08 02 03 05 00 0000000000000000"));
    QTest::newRow("logger restarts, its Hello cuts a packet")
        << QByteArrayList{ack + RunPacket(0, 10) + RunPacket(1, 10, 5) + hello} << 50 << Range(0, 12)
        << QStringLiteral("The logger restarted.") << false;
}

void TestTallyonParser::packetsPlacedByIndex()
{
    QFETCH(QByteArrayList, stream);
    QFETCH(bool, stopSent);
    QFETCH(int, count);
    QFETCH(QVector<qint64>, samples);
    QFETCH(QString, message);
    QSignalSpy ended(m_pHub.get(), SIGNAL(LoggerExperimentEnd()));
    QSignalSpy detected(m_pHub.get(), SIGNAL(LoggerEndDtetection(bool)));
    QSignalSpy shown(m_pHub.get(), SIGNAL(GuiModallessMsg(QString, QString, bool)));
    // Single bytes, pieces of nine, and each burst as the line brought it.
    for (int chunk : {1, 9, 0}) {
        init();
        ended.clear();
        shown.clear();
        AddSensor(*m_pSetup, 1, Plain);
        m_pSetup->m_nRateIndex = 11;  // ten to a packet
        m_pSetup->m_nSampleCount = count;
        m_pHandler->m_nChannels = 1;
        m_pHandler->m_Channels[0].m_SensorKind = Plain;
        m_pHandler->RunReq();
        m_pHandler->m_bRunRequested = true;  // as the dispatcher marks a Run sent
        if (stopSent) {
            LoggerCommand stop;
            stop.m_Command = quint8(LoggerCommandCode::Stop);
            m_pHandler->SendCommandHandler(&stop);  // closed port: only marked as sent
        }
        if (chunk > 0)
            m_pHandler->Feed(stream.join(), chunk);
        else
            m_pHandler->Feed(stream);
        QCOMPARE(m_pHandler->m_Samples, samples);
        for (int i = 0; i < samples.size(); ++i)
            QCOMPARE(m_pHandler->m_Rows[i], QVector<double>{double(samples[i] & 0xFFF)});
        QCOMPARE(ended.count(), 1);
        QVERIFY(!m_pHandler->m_bRunning);
        QCOMPARE(detected.count(), 0);
        if (message.isEmpty()) {
            QCOMPARE(shown.count(), 0);
        } else {
            QCOMPARE(shown.count(), 1);
            QVERIFY2(shown.first().at(1).toString().startsWith(message), qPrintable(shown.first().at(1).toString()));
        }
    }
}

void TestTallyonParser::decoderFormats_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<double>("value");
    QTest::newRow("12 bits") << int(Plain) << Hex("F1 23") << 291.0;
    QTest::newRow("16 bits") << int(Plain16) << Hex("F1 23") << double(0xF123);
    QTest::newRow("factory gain") << int(Gained) << Hex("F1 23") << 302.0;
    QTest::newRow("timer, low nibble dropped") << int(Timer) << Hex("00 00 01 8F") << 0x180 / 24000000.0;
    QTest::newRow("echo time of flight") << int(Echo) << Hex("00 01 86 A0") << 0.7125;
    QTest::newRow("counter, signed") << int(Counter) << Hex("FF FF FF FE") << -2.0;
    QTest::newRow("no rule: nothing consumed") << int(Odd) << QByteArray() << -7.0;
}

void TestTallyonParser::decoderFormats()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(double, value);
    CProbeHandler& h = *m_pHandler;
    h.m_nRunChannels = 2;
    h.m_ChannelMap[0] = 0;
    h.m_ChannelMap[1] = 1;
    h.m_Channels[0] = {0, kind, 1.05f, -3.0f};
    h.m_Channels[1] = {1, Plain, 1.0f, 0.0f};
    h.m_ChannelBlock.m_Values[0] = -7.0;
    h.m_SamplesPerPacket = 2;
    const QByteArray data = bytes + Hex("0123") + bytes + Hex("0456");
    QCOMPARE(h.ChannelWidth(0, false), bytes.size());
    h.DecodeSamples(reinterpret_cast<const quint8*>(data.constData()), data.size(), false);
    QCOMPARE(h.m_Rows.size(), 2);
    QVERIFY2(qFuzzyCompare(h.m_Rows[1][0], value), qPrintable(QString::number(h.m_Rows[1][0], 'g', 17)));
    QCOMPARE(h.m_Rows[1][1], double(0x456));

    // A packet shorter than announced is decoded only as far as it goes.
    h.m_Rows.clear();
    h.DecodeSamples(reinterpret_cast<const quint8*>(data.constData()), data.size() - 1, false);
    QCOMPARE(h.m_Rows.size(), 1);
}

void TestTallyonParser::oversizedPacketReturnsToSync()
{
    CProbeHandler& h = *m_pHandler;
    h.m_nRunChannels = 32;
    for (int c = 0; c < 32; ++c) {
        h.m_ChannelMap[c] = quint8(c);
        h.m_Channels[c].m_SensorKind = Counter;
    }
    QSignalSpy range(m_pHub.get(), SIGNAL(LoggerSetRangeFinished()));
    // 65535 samples of 128 bytes could never sit in the receive area.
    h.Feed(Hex("3D B7 07 09 00000000 FFFF") + Hex("3D B7 01 06"), 1);
    QCOMPARE(range.count(), 1);
    QCOMPARE(h.m_Rows.size(), 0);
    QCOMPARE(int(h.m_ParserState), int(TALLYON_STATE_WAIT_SYNC1));
}

void TestTallyonParser::snapshotAndDownload()
{
    CProbeHandler& h = *m_pHandler;
    QSignalSpy snap(m_pHub.get(), SIGNAL(LoggerSnapShotArrived()));
    QSignalSpy started(m_pHub.get(), SIGNAL(LoggerDownloadStarted()));
    QSignalSpy finished(m_pHub.get(), SIGNAL(LoggerDownloadFinshed()));
    QSignalSpy newData(m_pHub.get(), SIGNAL(LoggerNewDataArrived()));
    h.m_nChannels = 2;
    h.m_Channels[0].m_SensorKind = Plain;
    h.m_Channels[1].m_SensorKind = Plain16;
    h.Feed(Hex("3D B7 01 07") + Packet(1, Hex("0FFF 8001")), 2);
    QCOMPARE(snap.count(), 1);
    QVERIFY(!h.m_bSnapshot);
    QCOMPARE(h.m_SnapshotReadings[0], 0xFFF);
    QCOMPARE(h.m_SnapshotReadings[1], 0x8001);
    QCOMPARE(m_pSetup->LoggerSetup().m_SnapshotReadings, (QList<int>{0xFFF, 0x8001}));
    QCOMPARE(h.m_Rows.size(), 0);
    QCOMPARE(newData.count(), 0);

    // 250 stored samples of one channel, sent 100 to a packet.
    QByteArray description = Hex("00000000 000000FA 00 000064 000000FA 01  0010 00 00  00");
    h.Feed(LoggerFrame(OpDownload, description), 5);
    QCOMPARE(started.count(), 1);
    QCOMPARE(h.m_ExpectedPackets, 3);
    QCOMPARE(h.m_nChannels, 1);
    QCOMPARE(h.m_Channels[0].m_SensorKind, int(Plain));
    quint32 index = 0;
    for (int n : {100, 100, 50})
        h.Feed(Packet(n, QByteArray(2 * n, '\x01'), index++), 64);
    QCOMPARE(h.m_Rows.size(), 250);
    QVERIFY(h.m_KindsFromLogger.at(0));
    QCOMPARE(h.m_Rows.last(), QVector<double>{0x101});
    QCOMPARE(finished.count(), 1);
    QVERIFY(!h.m_bDownload);
    QCOMPARE(newData.count(), 0);
}

void TestTallyonParser::timingEventKeepsFortyBits()
{
    QSignalSpy newData(m_pHub.get(), SIGNAL(LoggerNewDataArrived()));
    m_pHandler->m_PacketCounter = -1;  // set by the timing-run request
    m_pHandler->Feed(Hex("3D B7 02 0C 00") + Hex("3D B7 08 0D 41 01 12 34 56 78 9A"), 1);
    QVERIFY(m_pHandler->m_bRunning);
    QCOMPARE(m_pHandler->m_DataEntryMode, 3);
    QCOMPARE(m_pHandler->m_LastTimingTime, qint64(0x123456789A));
    QCOMPARE(newData.count(), 1);
}

void TestTallyonParser::acknowledgements_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<bool>("releases");
    QTest::newRow("run") << Hex("3D B7 01 01") << true;
    QTest::newRow("stop") << Hex("3D B7 01 02") << true;
    QTest::newRow("set range") << Hex("3D B7 01 06") << true;
    QTest::newRow("calibration") << Hex("3D B7 01 40") << true;
    QTest::newRow("write sensor id") << Hex("3D B7 01 42") << true;
    QTest::newRow("snapshot") << Hex("3D B7 01 07") << true;
    QTest::newRow("trigger") << Hex("3D B7 02 0C 00") << true;
    QTest::newRow("goodbye") << Hex("3D B7 01 0B") << false;
    QTest::newRow("keep-alive") << Hex("3D B7 02 15 00") << false;
    QTest::newRow("hello") << LoggerFrame(OpHello, QByteArray(15, 0)) << false;
}

void TestTallyonParser::acknowledgements()
{
    QFETCH(QByteArray, frame);
    QFETCH(bool, releases);
    m_pHandler->ResetAck();
    m_pHandler->Feed(frame + frame, 1);  // two answers still hold one permit
    QCOMPARE(m_pHandler->WaitAck(0), releases);
    QVERIFY(!m_pHandler->WaitAck(0));
}

void TestTallyonParser::keepAliveReportsSilentBluetoothLogger()
{
    // The checks' period is stretched with the machine's load: the feeding
    // below must come more often than seven checks, however late this
    // thread gets to run again.
    Deadline::ScopedPeriods periods(0.01);
    CProbeHandler& h = *m_pHandler;
    h.m_bBluetoothPort = true;
    // A stream of status answers keeps it alive, through many checks.
    QByteArray status = LoggerFrame(OpStatus, QByteArray(15, 0));
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < Timing::Ms(15000)) {
        h.Feed(status, 1000);
        QThread::msleep(2);
    }
    QCOMPARE(h.m_nLost.load(), 0);
    // Then silence: seven checks without a stamp report it gone, once.
    QTRY_COMPARE_WITH_TIMEOUT(h.m_nLost.load(), 1, 5000);
    Deadline::Quiet(50);  // five more checks report nothing more
    QCOMPARE(h.m_nLost.load(), 1);
}

void TestTallyonParser::endToEndOverPseudoTerminal()
{
    CTallyonSim sim;
    sim.SetSensors({{0, 0x10, 0, 0}, {1, 0x12, 0, 0, 4}, {2, 0x10, 0, 0}});
    sim.SetFastAsPossible(true);
    QVERIFY(sim.Start());
    CProbeHandler& h = *m_pHandler;
    h.SetPortName(sim.SlavePath());
    QVERIFY(h.Open(115200));
    auto pump = [&](const std::function<bool()>& done) {
        QElapsedTimer t;
        t.start();
        char buf[8192];
        while (!done() && t.elapsed() < Deadline::Ms(10000)) {
            const qint64 r = h.Read(buf, sizeof buf);
            if (r > 0) {
                h.Push(QByteArray(buf, int(r)));
            } else {
                h.Quiet();
                QThread::msleep(1);
            }
        }
        return done();
    };
    h.HelloReq();
    QVERIFY(pump([&] { return bool(h.m_bConnected); }));
    QSignalSpy status(m_pHub.get(), SIGNAL(LoggerStatusArrived(int)));
    h.StatusReq();
    QVERIFY(pump([&] { return status.count() == 1; }));
    QCOMPARE(h.m_nChannels, 3);
    QCOMPARE(h.m_Channels[1].m_SensorKind, int(Counter));

    for (int row = 0; row < 3; ++row)
        AddSensor(*m_pSetup, row, h.m_Channels[row].m_SensorKind);
    m_pSetup->m_nRateIndex = 13;
    m_pSetup->m_nSampleCount = 3000;
    QSignalSpy ended(m_pHub.get(), SIGNAL(LoggerExperimentEnd()));
    h.PreRunReqHandler();
    h.RunReq();
    QVERIFY(pump([&] { return ended.count() == 1; }));
    const auto generated = sim.Rows();
    QCOMPARE(h.m_Rows.size(), 3000);
    QCOMPARE(generated.size(), 3000);
    for (int i = 0; i < 3000; ++i)
        for (int c = 0; c < 3; ++c)
            QCOMPARE(h.m_Rows[i][c], double(qint32(generated[i][c])));
}

QTEST_GUILESS_MAIN(TestTallyonParser)
#include "tst_tallyonparser.moc"
