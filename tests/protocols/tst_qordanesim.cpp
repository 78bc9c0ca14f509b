// The simulated link device driven with raw request bytes over a real
// pseudo-terminal; replies are read back with a small frame reader so both
// directions are checked byte by byte.
#include "sim/QordaneSim.h"
#include "sim/SimHostLink.h"

#include <QtTest>

namespace {
QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

struct Frame {
    uint8_t m_Op = 0;
    QByteArray m_Payload;
};

class CHostLink : public CSimHostLink
{
public:
    int m_nGateBytes = 8;

    CHostLink() : CSimHostLink(19200) {}

    void Send(const QByteArray& bytes) { Write(reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size()); }

    // The next device frame; false when nothing complete arrived in time.
    bool Next(Frame& out, int ms = 5000)
    {
        return ReadUntil([&] { return TakeFrame(out); }, ms);
    }
    // Frames until one with the opcode arrives (the others are returned too).
    QList<Frame> Until(uint8_t op, int ms = 5000)
    {
        QList<Frame> frames;
        Frame f;
        while (Next(f, ms)) {
            frames.append(f);
            if (f.m_Op == op)
                break;
        }
        return frames;
    }

private:
    int PayloadLength(uint8_t op, const QByteArray& rest) const
    {
        switch (op) {
        case 0x03: case 0x09:
            return CQordaneSim::PackSize;
        case 0x04: case 0x06: case 0x07:
            return CQordaneSim::StatusSize;
        case 0x08:
            return rest.isEmpty() ? -1 : rest[0] == 0 ? 1 + CQordaneSim::HandshakeSize : 1;
        case 0x11:
            return m_nGateBytes;
        default:
            return 0;
        }
    }

    bool TakeFrame(Frame& out)
    {
        if (!SkipToSync() || m_Buffer.size() < 3)
            return false;
        const uint8_t op = uint8_t(m_Buffer[2]);
        const int len = PayloadLength(op, m_Buffer.mid(3));
        if (len < 0 || m_Buffer.size() < 3 + len)
            return false;
        out.m_Op = op;
        out.m_Payload = m_Buffer.mid(3, len);
        m_Buffer.remove(0, 3 + len);
        return true;
    }
};

// A first set-up frame: channel words, timing entry, sample count, rate code.
QByteArray Setup1(const QVector<uint16_t>& words, uint8_t timerA, uint8_t timerB, uint16_t ticks,
                  uint8_t sets, uint16_t count, uint8_t code)
{
    QByteArray f = Hex("BC 9E 06 01");
    for (int c = 0; c < 8; ++c) {
        const uint16_t w = c < words.size() ? words[c] : 0x0FFF;
        f.append(char(w >> 8)).append(char(w & 0xFF));
    }
    f.append(char(timerA)).append(char(timerB)).append(char(ticks >> 8)).append(char(ticks & 0xFF));
    f.append(char(sets)).append(char(count >> 8)).append(char(count & 0xFF)).append(char(code));
    return f + QByteArray(3, char(0));
}
}  // namespace

class TestQordaneSim : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void handshakeAndStatus();
    void setupEchoAndRunPacks_data();
    void setupEchoAndRunPacks();
    void snapshotTimingRunAndRelay();
    void faultKnobs();

private:
    std::unique_ptr<CQordaneSim> m_pSim;
    std::unique_ptr<CHostLink> m_pLink;
};

void TestQordaneSim::init()
{
    m_pSim = std::make_unique<CQordaneSim>();
    m_pSim->SetSensors({{95, 0x1000, 2600}, {880, 0x3000, 100}});
    QVERIFY(m_pSim->Start());
    m_pLink = std::make_unique<CHostLink>();
    QVERIFY(m_pLink->Connect(m_pSim->SlavePath()));
}

void TestQordaneSim::cleanup()
{
    m_pLink.reset();
    m_pSim.reset();
}

void TestQordaneSim::handshakeAndStatus()
{
    m_pSim->SetReferences(3000, -2);
    m_pLink->Send(Hex("BC 9E 08"));
    Frame f;
    QVERIFY(m_pLink->Next(f));
    QCOMPARE(f.m_Op, uint8_t(0x08));
    QCOMPARE(f.m_Payload.toHex(' '),
             QByteArray("00 02 0f 01 03 00 00 00 00 0b b8 ff fe 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"));

    m_pLink->Send(Hex("BC 9E 04 00"));
    QVERIFY(m_pLink->Next(f));
    QCOMPARE(f.m_Op, uint8_t(0x04));
    const QByteArray s = f.m_Payload;
    QCOMPARE(uint8_t(s[0]), uint8_t(1));                     // auto-identification on
    QCOMPARE(BE(s, 1, 2), 0x105Fu);                          // format | id 95
    QCOMPARE(BE(s, 3, 2), 0x3370u);                          // format | id 880
    QCOMPARE(BE(s, 5, 2), 0x0FFFu);                          // empty
    QCOMPARE(s.mid(17, 8).toHex(' '), QByteArray("63 f9 00 01 00 00 64 05"));  // power-on set-up
    QCOMPARE(BE(s, 29, 2), 2600u);
    QCOMPARE(BE(s, 31, 2), 100u);

    // A bootloader says so to the detect string and to nothing else.
    m_pSim->SetBootloaderMode(true);
    m_pLink->Send(Hex("BC 9E 04 00 BC 9E 08"));
    QVERIFY(m_pLink->Next(f));
    QCOMPARE(f.m_Op, uint8_t(0x08));
    QCOMPARE(f.m_Payload, QByteArray(1, char(1)));
}

void TestQordaneSim::setupEchoAndRunPacks_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("sets");         // sets per pack asked for in the set-up
    QTest::addColumn<int>("packedSets");   // what a pack carries
    QTest::addColumn<bool>("counter");     // a 4-byte channel beside the A/D one
    QTest::newRow("1000/s, two channels") << 9 << 0 << 1 << true;
    QTest::newRow("fastest, one channel: 13 sets") << 10 << 13 << 13 << false;
    QTest::newRow("fastest, 7 sets of 6 bytes do not fit: 4") << 10 << 7 << 4 << true;
}

void TestQordaneSim::setupEchoAndRunPacks()
{
    QFETCH(int, code);
    QFETCH(int, sets);
    QFETCH(int, packedSets);
    QFETCH(bool, counter);
    if (!counter)
        m_pSim->SetSensors({{95, 0x1000, 2600}});
    const QByteArray s1 = Setup1({0x105F, 0x3370}, 1, 11, 1, uint8_t(sets), 89, uint8_t(code));
    m_pLink->Send(s1);
    Frame f;
    QVERIFY(m_pLink->Next(f));
    QCOMPARE(f.m_Op, uint8_t(0x06));
    QCOMPARE(f.m_Payload.mid(17, 8), s1.mid(20, 8));
    const QByteArray s2 = Hex("BC 9E 07 0B 02 03 07 FF FF 12");
    m_pLink->Send(s2);
    QVERIFY(m_pLink->Next(f));
    QCOMPARE(f.m_Op, uint8_t(0x07));
    QCOMPARE(f.m_Payload.mid(45, 7), s2.mid(3, 7));
    QCOMPARE(f.m_Payload.mid(17, 8), s1.mid(20, 8));

    m_pLink->Send(Hex("BC 9E 01 00"));
    QVERIFY(m_pLink->Next(f));
    QCOMPARE(f.m_Op, uint8_t(0x01));
    QVector<int> widths{2};
    if (counter)
        widths.append(4);
    QVector<QVector<uint32_t>> rows;
    int packs = 0;
    while (rows.size() < 60 && m_pLink->Next(f)) {
        QCOMPARE(f.m_Op, uint8_t(0x09));
        QCOMPARE(f.m_Payload.size(), CQordaneSim::PackSize);
        QCOMPARE(uint8_t(f.m_Payload[0]), uint8_t(packs++));
        int at = 1;
        for (int s = 0; s < packedSets; ++s) {
            QVector<uint32_t> row;
            for (int w : widths) {
                row.append(BE(f.m_Payload, at, w));
                at += w;
            }
            rows.append(row);
        }
        QCOMPARE(f.m_Payload.mid(at), QByteArray(CQordaneSim::PackSize - at, char(0)));
    }
    QVERIFY(rows.size() >= 60);
    for (int i = 0; i < rows.size(); ++i)
        for (int c = 0; c < widths.size(); ++c)
            QCOMPARE(rows[i][c], CQordaneSim::SampleValue(i, c, widths[c]));
    QCOMPARE(m_pSim->Rows().mid(0, rows.size()), rows);

    // Stop is acknowledged and the packs end.
    m_pLink->Send(Hex("BC 9E 02 00"));
    QCOMPARE(m_pLink->Until(0x02).last().m_Op, uint8_t(0x02));
    QVERIFY(!m_pSim->IsStreaming());
}

void TestQordaneSim::snapshotTimingRunAndRelay()
{
    Frame f;
    m_pLink->Send(Hex("BC 9E 03 00"));
    QVERIFY(m_pLink->Next(f));
    QCOMPARE(f.m_Op, uint8_t(0x03));
    const QByteArray skipped = f.m_Payload;
    QVERIFY(m_pLink->Next(f));
    QCOMPARE(f.m_Op, uint8_t(0x09));
    QCOMPARE(BE(f.m_Payload, 1, 2), CQordaneSim::SampleValue(0, 0, 2));
    QCOMPARE(BE(f.m_Payload, 3, 4), CQordaneSim::SampleValue(0, 1, 4));
    QCOMPARE(skipped.mid(1), f.m_Payload.mid(1));

    m_pSim->SetGateEvents({{1, 2, 3, 4}, {5, 6, 7, 8}});
    m_pLink->m_nGateBytes = 16;
    m_pLink->Send(Hex("BC 9E 0C 02"));
    QList<Frame> frames = m_pLink->Until(0x11);
    QCOMPARE(frames.first().m_Op, uint8_t(0x0C));
    QVERIFY(m_pLink->Next(f));
    QCOMPARE(f.m_Payload.toHex(' '), QByteArray("00 00 00 05 00 00 00 06 00 00 00 07 00 00 00 08"));
    m_pLink->m_nGateBytes = 8;
    m_pLink->Send(Hex("BC 9E 0C 01"));
    frames = m_pLink->Until(0x11);
    QCOMPARE(frames.last().m_Payload.toHex(' '), QByteArray("00 00 00 01 00 00 00 02"));
    QVERIFY(m_pLink->Next(f));

    m_pLink->Send(Hex("BC 9E 0F 40 BC 9E 0F 10 BC 9E 10 40 BC 9E 0A 00"));
    QCOMPARE(m_pLink->Until(0x0A).size(), 4);
    QCOMPARE(m_pSim->RelayMask(), uint8_t(0x10));
    m_pLink->Send(Hex("BC 9E 04 00"));
    QVERIFY(m_pLink->Next(f));
    QCOMPARE(uint8_t(f.m_Payload[0]), uint8_t(0));  // auto-identification now off
    QCOMPARE(m_pSim->ReceivedFrames().size(), 8);
}

void TestQordaneSim::faultKnobs()
{
    // Garbage and single bytes do not hide a frame from a reader that resyncs.
    m_pSim->SetGarbageBetweenFrames(true);
    m_pSim->SetSingleByteWrites(true);
    m_pLink->Send(Hex("BC 9E 04 00"));
    QList<Frame> frames = m_pLink->Until(0x04);
    QCOMPARE(frames.last().m_Op, uint8_t(0x04));
    QCOMPARE(frames.last().m_Payload, m_pSim->StatusRecord());
    m_pSim->SetGarbageBetweenFrames(false);
    m_pSim->SetSingleByteWrites(false);

    // Status requests go unanswered; the rest is answered.
    m_pSim->SetIgnoreStatusRequests(true);
    m_pLink->Send(Hex("BC 9E 04 00 BC 9E 0A 01"));
    Frame f;
    QVERIFY(m_pLink->Next(f));
    QCOMPARE(f.m_Op, uint8_t(0x0A));

    // A dropped reply, then a silent device.
    m_pSim->SetIgnoreStatusRequests(false);
    m_pSim->DropReplies(1);
    m_pLink->Send(Hex("BC 9E 0A 01 BC 9E 0A 00"));
    QVERIFY(m_pLink->Next(f));
    m_pLink->Send(Hex("BC 9E 04 00"));
    // The device acts on requests in order and the line keeps order: nothing
    // else was sent when the next frame is the answer to a later status request.
    QCOMPARE(m_pLink->Until(0x04).size(), 1);
    m_pSim->SetSilent(true);
    m_pLink->Send(Hex("BC 9E 08"));
    QVERIFY(m_pSim->WaitForFrames(7, Deadline::Ms(2000)));
    m_pSim->SetSilent(false);
    m_pLink->Send(Hex("BC 9E 04 00"));
    QCOMPARE(m_pLink->Until(0x04).size(), 1);  // the silent device sent nothing

    // Hang-up after two packs: the host reads them, then the line is gone.
    m_pSim->SetFastAsPossible(true);
    m_pSim->HangUpAfterPacks(2);
    m_pLink->Send(Hex("BC 9E 01 00"));
    frames = m_pLink->Until(0xFF, 3000);
    QCOMPARE(frames.size(), 3);
    QVERIFY(m_pSim->IsHungUp());
    QVERIFY(!m_pLink->IsOpen());
}

QTEST_GUILESS_MAIN(TestQordaneSim)
#include "tst_qordanesim.moc"
