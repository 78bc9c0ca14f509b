/*
 * Pins down, byte for byte, the frames that the Tallyon frame builders produce, along with the
 * packet sizes, run figures and CRC that go with them. A small fake catalogue, Lookup, is passed
 * to the builders as their sensor source, and Setup assembles the run description that RunFrame
 * reads. The data-driven tests build each frame while the table is being filled, so the test body
 * merely compares bytes. No device or port is involved.
 */
#include "Core/Protocols/TallyonFrames.h"

#include <QtTest>

using namespace Tallyon;

namespace {
// Blanks are stripped before decoding, so expected frames can be grouped by field: "0000C350" is
// one four-byte value, while "00 00" is two single bytes.
QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// A few catalogue records: plain 12-bit sensors, a counter, a sensor whose
// format follows the selection, photogates, and a composite of three parts
// whose own id is the second entry of its list.
enum Kind { Plain1 = 70, Plain2 = 71, Counter = 72, Selected = 73, Gate4A = 74, Gate4C = 75,
            Composite = 80, Sub0 = 81, Sub2 = 83, EmptyComposite = 84 };

// A kind without a case returns a default record. The part ids omit the leading 0x1000 and the low
// digit of the records they match: Sub2 is 0x1227 and is listed as 0x220. The low digit carries
// the range, so it must not take part in matching.
SensorRecord Lookup(int kind)
{
    SensorRecord r;
    switch (kind) {
    case Plain1: r.m_SensorId = 0x10; r.m_FormatCode = 0; break;
    case Plain2: r.m_SensorId = 0x11; r.m_FormatCode = 1; break;
    case Counter: r.m_SensorId = 0x20; r.m_FormatCode = 0x3000; break;
    case Selected: r.m_SensorId = 0x21; r.m_FormatCode = 153; break;
    case Gate4A: r.m_SensorId = 0x4A; break;
    case Gate4C: r.m_SensorId = 0x4C; break;
    case Composite:
        r.m_SensorId = 0x1210;
        r.m_FormatCode = 4;
        r.m_SubCount = 3;
        r.m_SubIds[0] = 0x200;
        r.m_SubIds[1] = 0x210;
        r.m_SubIds[2] = 0x220;
        break;
    case Sub0: r.m_SensorId = 0x1200; break;
    case Sub2: r.m_SensorId = 0x1227; break;
    case EmptyComposite: r.m_SensorId = 0x1300; r.m_FormatCode = 4; break;
    default: break;
    }
    return r;
}

// The ports and the channel map are independent: the map holds row numbers into the ports, and its
// size sets the sampled channel count. Two ports with map {1} therefore give a run of one channel,
// taken from the second port.
RunSetup Setup(int rateIndex, int samples, const QVector<Port>& ports, const QVector<uint8_t>& map)
{
    RunSetup s;
    s.m_RateIndex = rateIndex;
    s.m_SampleCount = samples;
    s.m_Ports = ports;
    for (const Port& p : ports)
        s.m_SelectedKinds.append(p.m_Kind);
    s.m_ChannelMap = map;
    s.m_SampledChannels = map.size();
    return s;
}
}  // namespace

// Qt Test runs the private slots as tests and pairs each with the slot of the same name plus
// _data, which fills its table. Renaming one of a pair without the other leaves the test without
// its rows.
class TestTallyonFrames : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void calcPacketSize_data();
    void calcPacketSize();
    void frames_data();
    void frames();
    void runBookkeeping_data();
    void runBookkeeping();
    void timingRunArmsFoundGates();
    void crc();
};

void TestTallyonFrames::calcPacketSize_data()
{
    QTest::addColumn<int>("rateIndex");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("samples");
    // Rate index 13 shares its speed among the channels, so the size depends on the channel count;
    // the bookkeeping test shows the rate word falling from 100000 to 50000 with a second channel.
    QTest::newRow("fastest 1 ch") << 13 << 1 << 2000;
    QTest::newRow("fastest 2 ch") << 13 << 2 << 500;
    QTest::newRow("fastest 4 ch") << 13 << 4 << 125;
    QTest::newRow("fastest 6 ch") << 13 << 6 << 106;
    QTest::newRow("fastest 10 ch") << 13 << 10 << 64;
    QTest::newRow("fastest 11 ch") << 13 << 11 << 90;
    QTest::newRow("share 32 ch") << 14 << 32 << 31;
    // Zero channels must still give a usable size of 1, although the rate is shared out by channel
    // count.
    QTest::newRow("fastest 0 ch") << 13 << 0 << 1;
    // From 200/s to 5000/s the size is a hundredth of the rate, as 600/s gives 6. At 10000/s it is
    // 64 instead of 100, and at 1/s it stays at 1 instead of falling to 0.
    QTest::newRow("5000/s") << 67 << 3 << 50;
    QTest::newRow("500/s") << 10 << 1 << 5;
    QTest::newRow("1000/s") << 11 << 1 << 10;
    QTest::newRow("10000/s") << 12 << 1 << 64;
    QTest::newRow("200/s") << 84 << 1 << 2;
    QTest::newRow("600/s") << 86 << 1 << 6;
    QTest::newRow("1/s") << 5 << 3 << 1;
    QTest::newRow("manual") << -1 << 1 << 1;
}

void TestTallyonFrames::calcPacketSize()
{
    QFETCH(int, rateIndex);
    QFETCH(int, channels);
    QFETCH(int, samples);
    QCOMPARE(int(CalcPacketSize(rateIndex, channels)), samples);
}

void TestTallyonFrames::frames_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QByteArray>("expected");

    // The third byte counts what follows it, opcode included: 1 for a bare opcode, 3 for the
    // digital output frame with its two data bytes.
    QTest::newRow("status") << FixedFrame(OpStatus) << Hex("BC 9E 01 04");
    QTest::newRow("stop") << FixedFrame(OpStop) << Hex("BC 9E 01 02");
    QTest::newRow("goodbye") << FixedFrame(OpGoodBye) << Hex("BC 9E 01 0B");
    QTest::newRow("download") << FixedFrame(OpDownload) << Hex("BC 9E 01 12");
    QTest::newRow("keep-alive") << FixedFrame(OpKeepAlive) << Hex("BC 9E 01 15");
    QTest::newRow("enter bootloader") << FixedFrame(OpEnterBootloader) << Hex("BC 9E 01 F0");
    QTest::newRow("digital out") << OpenDigitalOutFrame() << Hex("BC 9E 03 05 00 00");
    // The date goes out as day, month and the low byte of the year: 2026 is 0x7EA, so EA is sent.
    QTest::newRow("hello") << HelloFrame(QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)))
                           << Hex("BC 9E 08 08 05 03 EA 0E 07 09 00");

    const QVector<Port> two = {{1, Plain1}, {2, Plain2}};
    RunSetup s = Setup(13, 1000, two, {0, 1});
    s.m_TriggerLevel = 0x1234;
    // The rate is 100000 / 2 = 50000 = 0xC350, the count 1000 = 0x3E8 and the packet size 500 =
    // 0x1F4. The trigger level is sent even with trigger type 0. The tail is the entry count, then
    // a port and format byte for each entry.
    QTest::newRow("run fastest 2 ch, no trigger")
        << RunFrame(s, Lookup).m_Frame
        << Hex("BC 9E 14 01 0000C350 00 0003E8 00 00 1234 01F4 02 0100 0201");

    // Assigning a new Setup also clears the trigger fields left by the case before. 70000 is
    // 0x11170, which needs the third count byte, and trigger row 1 is sent as its port, 2.
    s = Setup(5, 70000, two, {1});
    s.m_TriggerType = 2;
    s.m_TriggerRow = 1;
    s.m_TriggerLevel = 2048;
    QTest::newRow("run below a level on row 1, 24-bit count")
        << RunFrame(s, Lookup).m_Frame << Hex("BC 9E 12 01 00000001 00 011170 02 02 0800 0001 01 0201");

    QTest::newRow("run with nothing selected")
        << RunFrame(Setup(5, 10, {}, {}), Lookup).m_Frame
        << Hex("BC 9E 10 01 00000001 00 00000A 00 00 0000 0001 00");

    const QVector<Port> mixed = {{0, Counter}, {1, Selected}, {2, Composite}, {3, Sub0}, {4, Sub2}, {5, Plain1}};
    s = Setup(5, 10, mixed, {0, 1, 2, 3, 4, 5});
    s.m_TriggerType = 1;
    s.m_TriggerRow = 2;
    // Six ports yield four entries: the composite on port 2 stands for its parts, so ports 3 and 4
    // get no pair of their own. The length is 16 + 2 * 4 = 24 = 0x18.
    QTest::newRow("run: counter, selected format, composite of three, plain; composite trigger")
        << RunFrame(s, Lookup).m_Frame
        << Hex("BC 9E 18 01 00000001 00 00000A 01 62 0000 0001 04 0002 0100 0274 0500");

    const QVector<Port> lone = {{2, EmptyComposite}, {3, Plain1}};
    s = Setup(5, 10, lone, {0, 1});
    s.m_TriggerType = 1;
    s.m_TriggerRow = 0;
    // With no parts listed, advancing by the part count would stay on port 2; the entry for port 3
    // proves that the walk goes on.
    QTest::newRow("run: composite without parts still moves on; trigger byte 0")
        << RunFrame(s, Lookup).m_Frame
        << Hex("BC 9E 14 01 00000001 00 00000A 01 00 0000 0001 02 0200 0300");

    const QVector<Port> four = {{0, Plain1}, {1, Plain1}, {2, Plain2}, {3, Plain1}};
    // The layout is that of a run frame with its fields zero, except for a packet size of one
    // sample.
    QTest::newRow("snapshot of four plain ports")
        << SnapshotFrame(four, Lookup)
        << Hex("BC 9E 18 07 00000000000000000000000000 01 04 0000 0100 0201 0300");
    QTest::newRow("snapshot: counter gives 0, composite takes its parts")
        << SnapshotFrame(mixed, Lookup)
        << Hex("BC 9E 18 07 00000000000000000000000000 01 04 0000 0100 0274 0500");

    QTest::newRow("set range, plain sensor")
        << SetSensorRangeFrame(four, 3, 1, Lookup) << Hex("BC 9E 03 06 03 01");
    // Composite at row 2 (position 1): entries rows 1..3 -> Selected id 0x21 & 0x0F = 1,
    // the composite itself = range 2, Sub0 id 0x1200 & 0x0F = 0.
    QTest::newRow("set range, composite")
        << SetSensorRangeFrame(mixed, 2, 2, Lookup) << Hex("BC 9E 03 06 02 09");
    QTest::newRow("set range, row out of the list")
        << SetSensorRangeFrame(four, 9, 1, Lookup) << Hex("BC 9E 03 06 00 01");

    QTest::newRow("write sensor id") << WriteSensorIdFrame(2, 75) << Hex("BC 9E 05 42 01 02 00 FF");
    QTest::newRow("calibration, empty") << SetCalibrationFrame({}) << Hex("BC 9E 02 40 00");
    // Ids are cut to their low byte, 0x105 to 05, and the floats lose their fraction towards zero:
    // 3.9 becomes 03 and -1.5 becomes -1, sent as FF.
    QTest::newRow("calibration, two entries")
        << SetCalibrationFrame({{0x105, 7, 3.9f, -1.5f}, {2, 0, 255.0f, 0.0f}})
        << Hex("BC 9E 0A 40 02 05 07 03 FF 02 00 FF 00");

    QTest::newRow("bootloader info 2048") << BootloaderInfoFrame(2048) << Hex("BC 9E 07 F2 00 00 00 00 08 00");
    const uint8_t one = 0xAB;
    // The length byte is 0 here, so a block's size has to be read from the two-byte field after
    // the block number.
    QTest::newRow("bootloader block of one byte")
        << BootloaderDataFrame(2, &one, 1) << Hex("BC 9E 00 F3 0002 0001 AB");
    QTest::newRow("leave bootloader") << LeaveBootloaderFrame(0xFEE8) << Hex("BC 9E 03 F4 FE E8");
}

void TestTallyonFrames::frames()
{
    QFETCH(QByteArray, frame);
    QFETCH(QByteArray, expected);
    // Comparing spaced hex text makes a mismatch readable in the test output.
    QCOMPARE(frame.toHex(' '), expected.toHex(' '));
}

void TestTallyonFrames::runBookkeeping_data()
{
    QTest::addColumn<int>("rateIndex");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("samples");
    QTest::addColumn<int>("perPacket");
    QTest::addColumn<int>("packets");
    QTest::addColumn<int>("rateWord");
    QTest::newRow("fastest 2 ch, 1000") << 13 << 2 << 1000 << 500 << 2 << 50000;
    // The packet count rounds up: 2001 samples at 2000 to a packet need a second packet for the
    // last one.
    QTest::newRow("fastest 1 ch, 2001") << 13 << 1 << 2001 << 2000 << 2 << 100000;
    QTest::newRow("1/s 3 ch, 25") << 5 << 3 << 25 << 1 << 25 << 1;
    QTest::newRow("1000/s, 0 samples") << 11 << 1 << 0 << 10 << 0 << 1000;
}

void TestTallyonFrames::runBookkeeping()
{
    QFETCH(int, rateIndex);
    QFETCH(int, channels);
    QFETCH(int, samples);
    QFETCH(int, perPacket);
    QFETCH(int, packets);
    QFETCH(int, rateWord);
    QVector<Port> ports;
    QVector<uint8_t> map;
    for (int c = 0; c < channels; ++c) {
        ports.append({c, Plain1});
        map.append(uint8_t(c));
    }
    const RunRequest r = RunFrame(Setup(rateIndex, samples, ports, map), Lookup);
    QCOMPARE(r.m_SamplesPerPacket, perPacket);
    QCOMPARE(r.m_ExpectedPackets, packets);
    QCOMPARE(r.m_RateWord, rateWord);
    // A run frame has 19 fixed bytes plus two per channel. The length byte leaves out the first
    // three, hence 16.
    QCOMPARE(r.m_Frame.size(), 19 + 2 * channels);
    QCOMPARE(int(uint8_t(r.m_Frame[2])), 16 + 2 * channels);
}

void TestTallyonFrames::timingRunArmsFoundGates()
{
    // Starting at -1 shows that the builder really writes the count.
    int gates = -1;
    // Between gates (method 1) wants two gates; only one is plugged in.
    QByteArray f = TimingRunFrame(1, 0, {{0, Plain1}, {3, Gate4A}}, Lookup, &gates);
    // The count byte holds the gates wanted, 2, while only the gate found on port 3 gets a
    // four-byte entry. The caller learns of the shortfall through the gate count.
    QCOMPARE(f.toHex(' '), Hex("BC 9E 0A 0C 00000000 02 03000800").toHex(' '));
    QCOMPARE(gates, 1);
    // One gate wanted: the second is not armed.
    f = TimingRunFrame(0, 1, {{1, Gate4C}, {2, Gate4A}}, Lookup, &gates);
    QCOMPARE(f.toHex(' '), Hex("BC 9E 0A 0C 00000000 01 01000800").toHex(' '));
    // Pendulum velocity wants two.
    f = TimingRunFrame(2, 1, {{1, Gate4C}, {2, Gate4A}}, Lookup, &gates);
    QCOMPARE(gates, 2);
    // A second armed gate adds four bytes to the length of 10.
    QCOMPARE(int(uint8_t(f[2])), 14);
}

void TestTallyonFrames::crc()
{
    const QByteArray check = "123456789";
    QCOMPARE(BootloaderCrc(0, reinterpret_cast<const uint8_t*>(check.constData()), 9), uint16_t(0xFEE8));
    const uint8_t one = 0x01;
    // A lone 1 bit reaches the top after seven shifts and is pushed out by the eighth, leaving the
    // polynomial 0x8005 itself.
    QCOMPARE(BootloaderCrc(0, &one, 1), uint16_t(0x8005));
    // Running over the image in pieces gives the same as in one go.
    const QByteArray abc = "abc";
    uint16_t crc = BootloaderCrc(0, reinterpret_cast<const uint8_t*>(abc.constData()), 1);
    crc = BootloaderCrc(crc, reinterpret_cast<const uint8_t*>(abc.constData()) + 1, 2);
    QCOMPARE(crc, uint16_t(0xCADB));
    // An empty piece must hand the running value back unchanged.
    QCOMPARE(BootloaderCrc(0x1234, &one, 0), uint16_t(0x1234));
}

QTEST_GUILESS_MAIN(TestTallyonFrames)
#include "tst_tallyonframes.moc"
