// The simulated logger driven over a real pseudo-terminal with the serial
// port and the request builders; replies are read back with a small frame
// reader so every byte of both directions is checked.
#include "Core/Protocols/TallyonFrames.h"
#include "sim/SimHostLink.h"
#include "sim/TallyonSim.h"

#include <QtTest>
#include <atomic>

using namespace Tallyon;

namespace {
// Each test starts a fresh simulator, connects a host link to its pseudo-terminal, sends request
// frames and checks what comes back. Received bytes gather in the link's m_Buffer, where TakeFrame
// cuts off one frame at a time; Next waits for such a frame, ReadSamples splits data packets into
// rows, and SameAsGenerated compares the rows with the simulator's value generator. A caller that
// expects data packets must pass the channel widths, since a packet's size follows from its sample
// count and those widths, not from its length byte. Simulator settings have to be made before the
// request they are meant to affect.
enum Kind { Plain = 70, CounterKind = 72 };

// Serves the request builders as their sensor table. It must agree with Widths: the kind given
// format 0x3000 here is the one read as 4 bytes there, and any other kind is read as 2.
SensorRecord Lookup(int kind)
{
    SensorRecord r;
    r.m_SensorId = kind == CounterKind ? 0x20 : 0x10;
    r.m_FormatCode = kind == CounterKind ? 0x3000 : 0;
    return r;
}

// Sync bytes, length and opcode are stripped, so an offset in m_Payload is the offset in the raw
// frame minus 4: a data packet's sample count, at raw bytes 8 and 9, is at 4 and 5 here.
struct Frame {
    uint8_t m_Op = 0;
    QByteArray m_Payload;  // data packets: the 6-byte header, then the samples
};

class CHostLink : public CSimHostLink
{
public:
    std::atomic<int> m_nLost{0};

    CHostLink() : CSimHostLink(115200) {}

    // The next logger frame; data packets are sized from the channel widths.
    // False when nothing complete arrived in time or the link is gone.
    bool Next(Frame& out, const QVector<int>& widths = {}, int ms = 5000)
    {
        // TakeFrame returns false without removing an incomplete frame, so it can be tried again
        // once more bytes are in m_Buffer.
        return ReadUntil([&] { return TakeFrame(out, widths); }, ms);
    }

    // Asks for a keep-alive and reads up to its answer; empty when that answer
    // is the next frame, otherwise what came first (or that it never came).
    // The device acts on requests in order and the line keeps order, so once
    // it has acted on what was asked before, anything it sent for that (or on
    // its own) comes before the answer: a check that waits for an answer,
    // never for a quiet spell.
    QString FramesBeforeKeepAlive(const QVector<int>& widths = {})
    {
        SendFrame(FixedFrame(OpKeepAlive));
        QStringList before;
        Frame f;
        while (Next(f, widths)) {
            if (f.m_Op == OpKeepAlive)
                return before.join(QStringLiteral(", "));
            before.append(QStringLiteral("opcode 0x%1 (%2 bytes)").arg(f.m_Op, 2, 16, QLatin1Char('0')).arg(f.m_Payload.size()));
        }
        // Reached when Next gives up, so the result is not empty and a caller's isEmpty check
        // fails for a missing answer just as it does for a stray frame.
        before.append(QStringLiteral("no keep-alive answer"));
        return before.join(QStringLiteral(", "));
    }

protected:
    void LinkLost() override { ++m_nLost; }

private:
    // Cuts the first complete frame off m_Buffer. The length byte counts the opcode and the
    // payload, so 3D B7 02 15 00 has length 2, a total of 5 bytes and a payload of one. False
    // means that more bytes are needed.
    bool TakeFrame(Frame& out, const QVector<int>& widths)
    {
        for (;;) {
            if (!SkipToSync() || m_Buffer.size() < 4)
                return false;
            const int len = uint8_t(m_Buffer[2]);
            const uint8_t op = uint8_t(m_Buffer[3]);
            int total = 3 + len;
            if (op == OpDataPacket) {
                // The sample count ends at byte 9; until it is here the packet's size can't be
                // worked out.
                if (m_Buffer.size() < 10)
                    return false;
                int perSample = 0;
                for (int w : widths)
                    perSample += w;
                // The count is big-endian. 500 samples of two 2-byte channels make 10 + 500 * 4 =
                // 2010 bytes, far more than a length byte can express. With no widths the frame
                // ends after its header, and the samples stay in m_Buffer to be searched for sync
                // bytes.
                total = 10 + (uint8_t(m_Buffer[8]) << 8 | uint8_t(m_Buffer[9])) * perSample;
            } else if (len == 0) {
                // A length of 0 leaves no room for an opcode. Dropping the sync pair makes the
                // search move on; otherwise the loop would find the same pair again.
                m_Buffer.remove(0, 2);
                continue;
            }
            if (m_Buffer.size() < total)
                return false;
            out.m_Op = op;
            out.m_Payload = m_Buffer.mid(4, total - 4);
            m_Buffer.remove(0, total);
            return true;
        }
    }
};

// Reads data packets until total samples arrived (or ends early); checks every
// value against the generator and returns the rows seen.
QVector<QVector<uint32_t>> ReadSamples(CHostLink& link, const QVector<int>& widths, int total, int* packets)
{
    // Holds fewer rows than total when Next gives up first, so callers check the size. The last
    // packet is taken whole, even if that goes past total.
    QVector<QVector<uint32_t>> rows;
    Frame f;
    *packets = 0;
    while (rows.size() < total && link.Next(f, widths)) {
        // Other frames are dropped and not counted, so a run's acknowledgement may still be unread
        // when this is called.
        if (f.m_Op != OpDataPacket)
            continue;
        ++*packets;
        // Payload bytes 0 to 3 come before the count and the rows start at 6, channel after
        // channel. Widths {4, 2} put the first row at 6 and 10 and the second at 12.
        const int s = int(BE(f.m_Payload, 4, 2));
        int at = 6;
        for (int i = 0; i < s; ++i) {
            QVector<uint32_t> row;
            for (int w : widths) {
                row.append(BE(f.m_Payload, at, w));
                at += w;
            }
            rows.append(row);
        }
    }
    return rows;
}

// The parameter first is the generator's sample number for rows[0]. No rows at all compare as
// equal, so the row count has to be checked separately.
bool SameAsGenerated(const QVector<QVector<uint32_t>>& rows, const QVector<int>& widths, int first = 0)
{
    for (int i = 0; i < rows.size(); ++i)
        for (int c = 0; c < widths.size(); ++c)
            if (rows[i][c] != CTallyonSim::SampleValue(first + i, c, widths[c]))
                return false;
    return true;
}

// Puts kind c on port c and maps every channel to itself: {CounterKind, Plain} gives ports 0 and 1
// and the map {0, 1}. A sample count of 0 with a timed rate gives a run that goes on until it is
// stopped.
RunSetup Setup(int rateIndex, int samples, const QVector<int>& kinds)
{
    RunSetup s;
    s.m_RateIndex = rateIndex;
    s.m_SampleCount = samples;
    for (int c = 0; c < kinds.size(); ++c) {
        s.m_Ports.append({c, kinds[c]});
        s.m_SelectedKinds.append(kinds[c]);
        s.m_ChannelMap.append(uint8_t(c));
    }
    s.m_SampledChannels = kinds.size();
    return s;
}

// A wrong width here would make TakeFrame end a data packet in the wrong place and lose step with
// the frames behind it.
QVector<int> Widths(const QVector<int>& kinds)
{
    QVector<int> w;
    for (int k : kinds)
        w.append(k == CounterKind ? 4 : 2);
    return w;
}
}  // namespace

// Qt Test calls init and cleanup around each test function and each of its data rows, so settings,
// received frames and sample numbers don't carry over from one to the next.
class TestTallyonSim : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void helloAndStatus();
    void acknowledgements_data();
    void acknowledgements();
    void runDeliversEverySample_data();
    void runDeliversEverySample();
    void manualSamplesOnePerRequest();
    void stopEndsAContinuousRun();
    void snapshotAndDownload();
    void timingRunKeepsFortyBitTimes();
    void replyLostOnceOrForever();
    void silentLoggerAnswersNothing();
    void hangUpMidRunKeepsWhatArrived();
    void firmwareUpdate_data();
    void firmwareUpdate();

private:
    // Both are created in init and owned here until cleanup deletes them.
    CTallyonSim* m_pSim = nullptr;
    CHostLink* m_pLink = nullptr;
};

void TestTallyonSim::init()
{
    m_pSim = new CTallyonSim;
    QVERIFY(m_pSim->Start());
    m_pLink = new CHostLink;
    QVERIFY(m_pLink->Connect(m_pSim->SlavePath()));
}

void TestTallyonSim::cleanup()
{
    // The link goes first, while the simulator behind its terminal still exists.
    delete m_pLink;
    delete m_pSim;
}

void TestTallyonSim::helloAndStatus()
{
    m_pSim->SetHelloId(QByteArray::fromHex("010805061003"));
    m_pSim->SetSensors({{0, 0x0010, 0x85, 0x83}, {7, 0x1234, 0x64, 0x00}});
    const QByteArray hello = HelloFrame(QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)));
    m_pLink->SendFrame(hello);
    Frame f;
    QVERIFY(m_pLink->Next(f));
    // value(0) gives an empty array when nothing was received, so the comparison fails instead of
    // reading past the list.
    QCOMPARE(m_pSim->ReceivedFrames().value(0), hello);
    QCOMPARE(int(f.m_Op), int(OpHello));
    QCOMPARE(f.m_Payload.size(), 15);
    // Byte 0 tells the running logger (0) from its bootloader (1, see firmwareUpdate); the six id
    // bytes follow it.
    QCOMPARE(int(f.m_Payload[0]), 0);
    QCOMPARE(f.m_Payload.mid(1, 6), QByteArray::fromHex("010805061003"));

    m_pLink->SendFrame(FixedFrame(OpStatus));
    QVERIFY(m_pLink->Next(f));
    QCOMPARE(int(f.m_Op), int(OpStatus));
    // 15 fixed bytes, the last of them the sensor count, then 6 bytes per sensor: port, two id
    // bytes, a zero, and the two values given to SetSensors.
    QCOMPARE(f.m_Payload.size(), 15 + 12);
    QCOMPARE(int(f.m_Payload[14]), 2);
    QCOMPARE(f.m_Payload.mid(15).toHex(' '), QByteArray::fromHex("00 0010 00 85 83 07 1234 00 64 00").toHex(' '));
}

void TestTallyonSim::acknowledgements_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("reply");
    const QVector<Port> one = {{3, Plain}};
    QTest::newRow("set range") << SetSensorRangeFrame(one, 0, 1, Lookup) << QByteArray::fromHex("3DB70106");
    QTest::newRow("calibration") << SetCalibrationFrame({}) << QByteArray::fromHex("3DB70140");
    QTest::newRow("write id") << WriteSensorIdFrame(2, 75) << QByteArray::fromHex("3DB70142");
    QTest::newRow("goodbye") << FixedFrame(OpGoodBye) << QByteArray::fromHex("3DB7010B");
    QTest::newRow("keep-alive") << FixedFrame(OpKeepAlive) << QByteArray::fromHex("3DB7021500");
    // A stop is acknowledged even with no run in progress.
    QTest::newRow("stop while idle") << FixedFrame(OpStop) << QByteArray::fromHex("3DB70102");
    QTest::newRow("enter bootloader") << FixedFrame(OpEnterBootloader) << QByteArray::fromHex("3DB701F0");
}

void TestTallyonSim::acknowledgements()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, reply);
    m_pLink->SendFrame(request);
    Frame f;
    QVERIFY(m_pLink->Next(f));
    QCOMPARE(m_pSim->ReceivedFrames().value(0), request);
    // Next has stripped the frame's head, so it is put together again to compare whole frames. The
    // length is 1 + payload size: the keep-alive's single payload byte gives 02 15 00 after the
    // sync bytes.
    QCOMPARE((QByteArray::fromHex("3DB7") + char(1 + f.m_Payload.size()) + char(f.m_Op) + f.m_Payload).toHex(' '),
             reply.toHex(' '));
}

void TestTallyonSim::runDeliversEverySample_data()
{
    QTest::addColumn<int>("rateIndex");
    QTest::addColumn<QVector<int>>("kinds");
    QTest::addColumn<int>("samples");
    QTest::addColumn<int>("trigger");
    QTest::addColumn<bool>("fast");
    QTest::addColumn<bool>("garbage");
    QTest::addColumn<bool>("singleBytes");

    const QVector<int> one = {Plain};
    const QVector<int> four = {Plain, Plain, Plain, Plain};
    // Without the fast flag the run keeps its own rate, so the sample count sets how long a row
    // takes: 12 samples at 100/s are about 0.12 s.
    QTest::newRow("100/s, 1 ch") << 9 << one << 12 << 0 << false << false << false;
    QTest::newRow("100/s, 3 ch, level trigger") << 9 << QVector<int>{Plain, Plain, Plain} << 6 << 1 << false << false << false;
    QTest::newRow("fastest, 1 ch, at its rate") << 13 << one << 4000 << 0 << false << false << false;
    QTest::newRow("fastest, 4 ch, at its rate") << 13 << four << 1000 << 2 << false << false << false;
    QTest::newRow("fastest, 1 ch, flat out") << 13 << one << 20001 << 0 << true << false << false;
    QTest::newRow("10000/s, counter and plain") << 12 << QVector<int>{CounterKind, Plain} << 640 << 0 << false << false << false;
    QTest::newRow("garbage between frames") << 13 << four << 2000 << 0 << true << true << false;
    // Two different widths sent byte by byte leave the reader with a partial frame at every
    // possible place.
    QTest::newRow("single-byte writes") << 11 << QVector<int>{Plain, CounterKind} << 100 << 0 << true << false << true;
}

void TestTallyonSim::runDeliversEverySample()
{
    QFETCH(int, rateIndex);
    QFETCH(QVector<int>, kinds);
    QFETCH(int, samples);
    QFETCH(int, trigger);
    QFETCH(bool, fast);
    QFETCH(bool, garbage);
    QFETCH(bool, singleBytes);
    m_pSim->SetFastAsPossible(fast);
    m_pSim->SetGarbageBetweenFrames(garbage);
    m_pSim->SetSingleByteWrites(singleBytes);
    m_pSim->SetTriggerDelayMs(trigger ? 50 : 0);

    RunSetup setup = Setup(rateIndex, samples, kinds);
    setup.m_TriggerType = trigger;
    const RunRequest run = RunFrame(setup, Lookup);
    m_pLink->SendFrame(run.m_Frame);
    // The acknowledgement comes before the first data packet and is checked here, as ReadSamples
    // would pass over it.
    Frame f;
    QVERIFY(m_pLink->Next(f));
    QCOMPARE(int(f.m_Op), int(OpRun));
    QCOMPARE(m_pSim->ReceivedFrames().value(0), run.m_Frame);

    const QVector<int> widths = Widths(kinds);
    int packets = 0;
    const auto rows = ReadSamples(*m_pLink, widths, samples, &packets);
    QCOMPARE(rows.size(), samples);
    // Compares the packets really sent with the number the request builder worked out in advance.
    QCOMPARE(packets, run.m_ExpectedPackets);
    QVERIFY(SameAsGenerated(rows, widths));
    QCOMPARE(m_pSim->Rows(), rows);
    // Nothing after the last packet: the run is over, nothing but the run
    // was asked, and the next frame is the answer to a later request.
    SV_WAIT_FOR(!m_pSim->IsStreaming(), 5000, "the end of the simulator's run");
    // Read after streaming has ended, when the count no longer changes.
    QCOMPARE(m_pSim->PacketsSent(), run.m_ExpectedPackets);
    // Must come before FramesBeforeKeepAlive, whose own request would be a second entry in this
    // list.
    QCOMPARE(m_pSim->ReceivedFrames(), QList<QByteArray>{run.m_Frame});
    const QString more = m_pLink->FramesBeforeKeepAlive(widths);
    QVERIFY2(more.isEmpty(), qPrintable(QStringLiteral("after the last packet: ") + more));
}

void TestTallyonSim::manualSamplesOnePerRequest()
{
    // Rate index -1 asks for manual sampling: the rate word is 0 and each request brings a single
    // sample.
    const RunRequest run = RunFrame(Setup(-1, 0, {Plain, Plain}), Lookup);
    QCOMPARE(run.m_RateWord, 0);
    const QVector<int> widths = {2, 2};
    for (int i = 0; i < 3; ++i) {
        m_pLink->SendFrame(run.m_Frame);
        Frame f;
        QVERIFY(m_pLink->Next(f));
        QCOMPARE(int(f.m_Op), int(OpRun));
        int packets = 0;
        const auto rows = ReadSamples(*m_pLink, widths, 1, &packets);
        QCOMPARE(rows.size(), 1);
        // The generator goes on counting between requests, so the row of request i carries sample
        // number i.
        QVERIFY(SameAsGenerated(rows, widths, i));
    }
}

void TestTallyonSim::stopEndsAContinuousRun()
{
    const RunRequest run = RunFrame(Setup(9, 0, {Plain}), Lookup);
    m_pLink->SendFrame(run.m_Frame);
    int packets = 0;
    // The run's acknowledgement has not been read yet; ReadSamples skips it.
    const auto rows = ReadSamples(*m_pLink, {2}, 3, &packets);
    QCOMPARE(rows.size(), 3);
    m_pLink->SendFrame(FixedFrame(OpStop));
    Frame f;
    bool stopped = false;
    // Packets sent before the simulator acted on the stop arrive ahead of its answer and are
    // passed over. If no answer comes, Next fails and stopped stays false.
    while (!stopped && m_pLink->Next(f, {2}))
        stopped = f.m_Op == OpStop;
    QVERIFY(stopped);
    QVERIFY(!m_pSim->IsStreaming());
    const QString more = m_pLink->FramesBeforeKeepAlive({2});
    QVERIFY2(more.isEmpty(), qPrintable(QStringLiteral("after the stop: ") + more));
}

void TestTallyonSim::snapshotAndDownload()
{
    m_pSim->SetSensors({{0, 0x10, 0, 0}, {1, 0x11, 0, 0}, {2, 0x12, 0, 0}});
    m_pLink->SendFrame(SnapshotFrame({{0, Plain}, {1, Plain}, {2, Plain}}, Lookup));
    Frame f;
    QVERIFY(m_pLink->Next(f));
    QCOMPARE(int(f.m_Op), int(OpSnapshot));
    int packets = 0;
    auto rows = ReadSamples(*m_pLink, {2, 2, 2}, 1, &packets);
    QCOMPARE(rows.size(), 1);
    QVERIFY(SameAsGenerated(rows, {2, 2, 2}));

    m_pSim->SetStoredSamples(250);
    m_pLink->SendFrame(FixedFrame(OpDownload));
    QVERIFY(m_pLink->Next(f));
    QCOMPARE(int(f.m_Op), int(OpDownload));
    // The host takes length - 2 bytes: the whole description.
    QCOMPARE(f.m_Payload.size() - 1, 17 + 4 * 3);
    // Bytes 4 to 7 hold the stored sample count and byte 16 the number of sensors, each of which
    // then takes 4 bytes.
    QCOMPARE(BE(f.m_Payload, 4, 4), 250u);
    QCOMPARE(int(f.m_Payload[16]), 3);
    // ReadSamples sets packets back to 0, so the snapshot's packet is not counted here. The sample
    // numbers also start at 0 again.
    rows = ReadSamples(*m_pLink, {2, 2, 2}, 250, &packets);
    QCOMPARE(rows.size(), 250);
    QCOMPARE(packets, 3);
    QVERIFY(SameAsGenerated(rows, {2, 2, 2}));
}

void TestTallyonSim::timingRunKeepsFortyBitTimes()
{
    const uint64_t late = 0x123456789Aull;  // past 2^32 microseconds
    m_pSim->SetTimingEvents({{0x41, 1, 1000}, {2, 0, late}});
    int gates = 0;
    const QByteArray request = TimingRunFrame(1, 0, {{4, Plain}}, [](int) {
        SensorRecord r;
        r.m_SensorId = 0x4A;
        return r;
    }, &gates);
    QCOMPARE(gates, 1);
    m_pLink->SendFrame(request);
    Frame f;
    QVERIFY(m_pLink->Next(f));
    QCOMPARE(int(f.m_Op), int(OpTimingRun));
    QVector<uint64_t> times;
    QVector<int> gateNumbers;
    while (times.size() < 2 && m_pLink->Next(f)) {
        QCOMPARE(int(f.m_Op), int(OpTimingEvent));
        QCOMPARE(f.m_Payload.size(), 7);
        // The mask keeps the low six bits: 0x41 becomes gate 1, and 2 stays 2.
        gateNumbers.append(uint8_t(f.m_Payload[0]) & 0x3F);
        // The time is five bytes, big-endian. The top byte is widened before the shift, as 32 bits
        // could not hold it: 0x12 and 0x3456789A join to 0x123456789A.
        times.append(uint64_t(uint8_t(f.m_Payload[2])) << 32 | BE(f.m_Payload, 3, 4));
    }
    QCOMPARE(gateNumbers, (QVector<int>{1, 2}));
    QCOMPARE(times, (QVector<uint64_t>{1000, late}));
}

void TestTallyonSim::replyLostOnceOrForever()
{
    Frame f;
    m_pSim->DropReplies(1);
    m_pLink->SendFrame(FixedFrame(OpStatus));
    QString more = m_pLink->FramesBeforeKeepAlive();  // the status answer is the one lost
    QVERIFY2(more.isEmpty(), qPrintable(more));
    m_pLink->SendFrame(FixedFrame(OpStatus));  // resent
    QVERIFY(m_pLink->Next(f));
    QCOMPARE(int(f.m_Op), int(OpStatus));

    m_pSim->DropReplies(-1);
    for (int i = 0; i < 3; ++i)
        m_pLink->SendFrame(FixedFrame(OpStatus));
    // Six frames in all: status, keep-alive and the resent status from above, then these three.
    // Without the wait, replies could be switched on again while some requests were still unread,
    // and those would be answered.
    QVERIFY(m_pSim->WaitForFrames(6, Deadline::Ms(5000)));
    m_pSim->DropReplies(0);  // answers again from here: the keep-alive's is the first
    more = m_pLink->FramesBeforeKeepAlive();
    QVERIFY2(more.isEmpty(), qPrintable(more));
}

void TestTallyonSim::silentLoggerAnswersNothing()
{
    m_pSim->SetSilent(true);
    m_pLink->SendFrame(HelloFrame(QDateTime::currentDateTime()));
    m_pLink->SendFrame(RunFrame(Setup(13, 100, {Plain}), Lookup).m_Frame);
    // Makes sure both requests were received, so that the quiet line below means they were ignored
    // and not just late.
    QVERIFY(m_pSim->WaitForFrames(2, Deadline::Ms(5000)));
    Frame f;
    // A keep-alive would go unanswered too, so here a short fixed wait has to do.
    QVERIFY(!m_pLink->Next(f, {2}, 200));
    QVERIFY(m_pLink->IsOpen());  // silence is not a hang-up
}

void TestTallyonSim::hangUpMidRunKeepsWhatArrived()
{
    m_pSim->SetFastAsPossible(true);
    m_pSim->HangUpAfterPackets(3);
    m_pLink->SendFrame(RunFrame(Setup(13, 0, {Plain, Plain}), Lookup).m_Frame);
    int packets = 0;
    // The run has no sample count and the total is out of reach, so reading ends when the link is
    // gone and Next fails.
    const auto rows = ReadSamples(*m_pLink, {2, 2}, INT_MAX, &packets);
    QCOMPARE(packets, 3);
    // At this rate and with two channels a packet holds 500 samples; all three packets must
    // survive the hang-up in full.
    QCOMPARE(rows.size(), 3 * 500);
    QVERIFY(SameAsGenerated(rows, {2, 2}));
    QVERIFY(m_pSim->IsHungUp());
    QVERIFY(!m_pLink->IsOpen());
    QCOMPARE(m_pLink->m_nLost.load(), 1);
}

void TestTallyonSim::firmwareUpdate_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("corruptCrc");
    QTest::addColumn<bool>("reject");
    QTest::addColumn<int>("verdict");
    // With blocks of 1024 bytes, 2049 leaves a single byte for the third block.
    QTest::newRow("2049 bytes, 3 blocks") << 2049 << false << false << 1;
    QTest::newRow("one short block") << 1000 << false << false << 1;
    QTest::newRow("wrong CRC") << 2048 << true << false << 0;
    QTest::newRow("bootloader refuses") << 1024 << false << true << 0;
}

void TestTallyonSim::firmwareUpdate()
{
    QFETCH(int, size);
    QFETCH(bool, corruptCrc);
    QFETCH(bool, reject);
    QFETCH(int, verdict);
    m_pSim->SetRejectImage(reject);
    // The i / 256 term keeps blocks from being alike: i * 7 alone repeats every 256 bytes. Block 0
    // starts with 0 and block 1 with 4, so swapped blocks would show in the final comparison.
    QByteArray image(size, 0);
    for (int i = 0; i < size; ++i)
        image[i] = char((i * 7 + i / 256) & 0xFF);

    Frame f;
    m_pLink->SendFrame(FixedFrame(OpEnterBootloader));
    QVERIFY(m_pLink->Next(f));
    QCOMPARE(int(f.m_Op), int(OpEnterBootloader));
    QVERIFY(m_pSim->IsBootloader());
    m_pLink->SendFrame(HelloFrame(QDateTime::currentDateTime()));
    QVERIFY(m_pLink->Next(f));
    QCOMPARE(int(f.m_Payload[0]), 1);  // answers from its bootloader

    m_pLink->SendFrame(BootloaderInfoFrame(uint32_t(size)));
    QVERIFY(m_pLink->Next(f));
    QCOMPARE(int(f.m_Op), int(OpBootloaderInfo));
    uint16_t crc = 0;
    // Rounds up, so a partly filled block counts: (2049 + 1023) / 1024 = 3, and 1000 bytes give 1.
    const int blocks = (size + FirmwareBlockSize - 1) / FirmwareBlockSize;
    for (int b = 0; b < blocks; ++b) {
        const auto* data = reinterpret_cast<const uint8_t*>(image.constData()) + b * FirmwareBlockSize;
        const int n = qMin(FirmwareBlockSize, size - b * FirmwareBlockSize);
        // Each block continues from the CRC of the one before, starting at 0, so the result covers
        // the whole image and must equal the CRC taken in one go below.
        crc = BootloaderCrc(crc, data, n);
        m_pLink->SendFrame(BootloaderDataFrame(uint16_t(b), data, n));
        // Each block is answered with its own number before the next one is sent.
        QVERIFY(m_pLink->Next(f));
        QCOMPARE(int(f.m_Op), int(OpBootloaderData));
        QCOMPARE(int(BE(f.m_Payload, 0, 2)), b);
    }
    QCOMPARE(crc, CTallyonSim::Crc16(image));
    // Flipping the lowest bit gives a value that is sure to differ from the right one.
    m_pLink->SendFrame(LeaveBootloaderFrame(corruptCrc ? uint16_t(crc ^ 1) : crc));
    QVERIFY(m_pLink->Next(f));
    QCOMPARE(int(f.m_Op), int(OpLeaveBootloader));
    QCOMPARE(int(f.m_Payload[0]), verdict);
    // The image has arrived complete whatever the verdict, and the simulator leaves its bootloader
    // even after a refusal.
    QCOMPARE(m_pSim->ReceivedImage(), image);
    QVERIFY(!m_pSim->IsBootloader());
}

QTEST_GUILESS_MAIN(TestTallyonSim)
#include "tst_tallyonsim.moc"
