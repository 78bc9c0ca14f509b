// Every link-device request byte for byte as it reaches a pseudo-terminal,
// and the readers of the status record and the handshake.
#include "Base/Timing.h"
#include "Core/Data/SetupInfo.h"
#include "Core/Protocols/QordaneProtocol.h"
#include "protocols/QordaneFixtures.h"

#include <QtTest>

using namespace Qordane;
using namespace QordaneFixtures;

namespace {
// Makes the protocol usable without its usual surroundings: both constructor pointers are null,
// and the empty BeginRunData keeps a run from preparing data. The catalogue and set-up are
// attached later, in init().
class CBareProtocol : public CQordaneProtocol
{
public:
    CBareProtocol() : CQordaneProtocol(nullptr, nullptr) { InitTables(); }
    void BeginRunData() override {}
};

// Names a request so that a data row can hold it as a plain int; fixedRequests turns it back into
// the call.
enum Request { ReqRun, ReqStop, ReqSnapshot, ReqStatus, ReqDetectString, ReqAutoDetectOn, ReqAutoDetectOff,
               ReqGoodBye, ReqTimingRun, ReqRelayOn, ReqRelayOff, ReqBootLoader };
}  // namespace

Q_DECLARE_METATYPE(QVector<int>)

class TestQordaneFrames : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void fixedRequests_data();
    void fixedRequests();
    void setup1_data();
    void setup1();
    void setup2_data();
    void setup2();
    void handshake_data();
    void handshake();
    void statusRecord();
    void statusIdentification_data();
    void statusIdentification();

private:
    // Waits for n bytes but returns whatever else has arrived too, so a request that sends too
    // much fails the comparison.
    QByteArray Sent(int n) { return m_pPty->Read(n); }

    // Declared first and therefore destroyed last, as the protocol keeps a bare pointer to it.
    std::unique_ptr<CSensorInfo> m_Catalogue;
    std::unique_ptr<CPty> m_pPty;
    std::unique_ptr<CBareProtocol> m_pProtocol;
    std::unique_ptr<CSetupInfo> m_pSetup;
};

void TestQordaneFrames::initTestCase()
{
    Timing::SetScale(0.01);
    // Built once for the whole run, whereas init() makes a new terminal, set-up and protocol for
    // each data row, so nothing a request stored reaches the next row.
    m_Catalogue = MakeCatalogue();
}

void TestQordaneFrames::init()
{
    m_pPty = std::make_unique<CPty>();
    QVERIFY(m_pPty->IsValid());
    m_pSetup = std::make_unique<CSetupInfo>();
    m_pProtocol = std::make_unique<CBareProtocol>();
    // The protocol gets bare pointers and does not own these objects. They are attached before the
    // port opens, so they are in place for anything that follows.
    m_pProtocol->m_pSensorInfo = m_Catalogue.get();
    m_pProtocol->m_pSetupInfo = m_pSetup.get();
    m_pProtocol->SetPortName(m_pPty->SlavePath());
    QVERIFY(m_pProtocol->Open(CQordaneProtocol::Baud));
}

void TestQordaneFrames::cleanup()
{
    // The protocol goes first, because it still points to the set-up and has the terminal's other
    // end open.
    m_pProtocol.reset();
    m_pSetup.reset();
    m_pPty.reset();
}

void TestQordaneFrames::fixedRequests_data()
{
    QTest::addColumn<int>("request");
    QTest::addColumn<int>("arg");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("run") << int(ReqRun) << 0 << Hex("BC 9E 01 00");
    QTest::newRow("stop") << int(ReqStop) << 0 << Hex("BC 9E 02 00");
    QTest::newRow("snapshot") << int(ReqSnapshot) << 0 << Hex("BC 9E 03 00");
    QTest::newRow("status") << int(ReqStatus) << 0 << Hex("BC 9E 04 00");
    // This request has no argument byte, unlike the other rows, which send four bytes.
    QTest::newRow("detect string, three bytes") << int(ReqDetectString) << 0 << Hex("BC 9E 08");
    QTest::newRow("auto-detect on") << int(ReqAutoDetectOn) << 0 << Hex("BC 9E 0A 01");
    QTest::newRow("auto-detect off") << int(ReqAutoDetectOff) << 0 << Hex("BC 9E 0A 00");
    QTest::newRow("goodbye") << int(ReqGoodBye) << 0 << Hex("BC 9E 0B 00");
    QTest::newRow("timing run, one gate") << int(ReqTimingRun) << 1 << Hex("BC 9E 0C 01");
    // A gate count of 0, as before any timing set-up, is sent as 1.
    QTest::newRow("timing run, no gate count yet") << int(ReqTimingRun) << 0 << Hex("BC 9E 0C 01");
    QTest::newRow("timing run, two gates") << int(ReqTimingRun) << 2 << Hex("BC 9E 0C 02");
    // The last byte is a mask with one bit for the row, 0x10 shifted left by the row number: row 0
    // gives 10, row 2 gives 40 and row 3 gives 80.
    QTest::newRow("relay on, row 0") << int(ReqRelayOn) << 0 << Hex("BC 9E 0F 10");
    QTest::newRow("relay on, row 2") << int(ReqRelayOn) << 2 << Hex("BC 9E 0F 40");
    QTest::newRow("relay off, row 3") << int(ReqRelayOff) << 3 << Hex("BC 9E 10 80");
    QTest::newRow("relay off, row 1") << int(ReqRelayOff) << 1 << Hex("BC 9E 10 20");
    // Row 5 has no bit in the byte. The request still goes out, with an empty mask.
    QTest::newRow("relay on, row 5 switches nothing") << int(ReqRelayOn) << 5 << Hex("BC 9E 0F 00");
    QTest::newRow("bootloader") << int(ReqBootLoader) << 0 << Hex("BC 9E F0 00");
}

void TestQordaneFrames::fixedRequests()
{
    QFETCH(int, request);
    QFETCH(int, arg);
    QFETCH(QByteArray, expected);
    CBareProtocol& p = *m_pProtocol;
    switch (Request(request)) {
    case ReqRun: p.RunReq(); break;
    // The argument does not show in the frame: the fourth byte stays 00.
    case ReqStop: p.StopReq(1); break;
    case ReqSnapshot: p.SnapshotReq(); break;
    case ReqStatus: p.StatusReq(); break;
    case ReqDetectString: p.DetectStringReq(); break;
    case ReqAutoDetectOn: p.AutoDetectReq(true); break;
    case ReqAutoDetectOff: p.AutoDetectReq(false); break;
    case ReqGoodBye: p.GoodByeReq(); break;
    // The gate count and the trigger row are not parameters. These requests read them from the
    // protocol's own fields, so they are set just before the call.
    case ReqTimingRun: p.m_GateCount = quint8(arg); p.TimingRunReq(); break;
    case ReqRelayOn: p.m_TriggerRow = quint8(arg); p.TurnOnControlRelayReq(); break;
    case ReqRelayOff: p.m_TriggerRow = quint8(arg); p.TurnOffControlRelayReq(); break;
    case ReqBootLoader: p.RunBootLoaderReq(); break;
    }
    QCOMPARE(Sent(expected.size()).toHex(' '), expected.toHex(' '));
}

void TestQordaneFrames::setup1_data()
{
    // Sensors per set-up row: kind, or -kind for a row with no measurement on.
    QTest::addColumn<QVector<int>>("rows");
    // In the expected frames, byte 3 is the auto-detect flag and eight channel words follow. A
    // word joins the sample format with the middle of the kind's window: Analog is 0x1000 + 150 =
    // 1096, Timer is 0x2000 + 1050 = 241A. 0FFF marks an empty channel. Then come two timer bytes,
    // the ticks, the sets per pack, the sample count (0064 is 100), the rate code and three zeros.
    QTest::addColumn<int>("rateCode");
    QTest::addColumn<int>("triggerType");
    QTest::addColumn<int>("triggerRow");
    QTest::addColumn<bool>("timing");
    QTest::addColumn<bool>("autoDetect");
    QTest::addColumn<QByteArray>("expected");
    // Entry for code 7 (rate index 9): timer 9/249, one tick, no sets per pack.
    QTest::newRow("kinds 0 and analog, two active channels")
        << QVector<int>{0, Analog} << 7 << 0 << -1 << false << false
        << Hex("BC 9E 06 00  0FFF 1096 0FFF 0FFF 0FFF 0FFF 0FFF 0FFF  09 F9 0001 00  0064 07 000000");
    // Trigger type 4 puts 5FFF in the word at index 4 + row, here 5, the sixth channel. The next
    // row asks for index 9, beyond the eight channels, and changes nothing.
    QTest::newRow("relay trigger on row 1 takes channel 6")
        << QVector<int>{0, Analog} << 7 << 4 << 1 << false << false
        << Hex("BC 9E 06 00  0FFF 1096 0FFF 0FFF 0FFF 5FFF 0FFF 0FFF  09 F9 0001 00  0064 07 000000");
    QTest::newRow("relay trigger on row 5 takes none")
        << QVector<int>{0, Analog} << 7 << 4 << 5 << false << false
        << Hex("BC 9E 06 00  0FFF 1096 0FFF 0FFF 0FFF 0FFF 0FFF 0FFF  09 F9 0001 00  0064 07 000000");
    // Crossing trigger: code 11 (rate index 1) whatever the rate code says.
    QTest::newRow("crossing trigger sends code 11")
        << QVector<int>{Analog} << 7 << 3 << 0 << false << false
        << Hex("BC 9E 06 00  1096 0FFF 0FFF 0FFF 0FFF 0FFF 0FFF 0FFF  FF F5 1C20 00  0064 0B 000000");
    // Code 10 with two channels: the table's second per-channel entry, 7 sets a pack.
    QTest::newRow("timing mode, fastest rate, auto-detect on")
        << QVector<int>{Analog, Timer} << 10 << 0 << 0 << true << true
        << Hex("BC 9E 06 01  209B 209B 0FFF 0FFF 0FFF 0FFF 0FFF 0FFF  01 17 0001 07  0064 0A 000000");
    // The switched-off row keeps its place as 0FFF, so Timer stays in the second word. It is not
    // counted, though: the timer bytes are those for one channel (01 0B, 13 sets a pack), not the
    // 01 17 and 7 sets of two channels.
    QTest::newRow("row without a measurement is not a channel")
        << QVector<int>{-Analog, Timer} << 10 << 0 << 0 << false << false
        << Hex("BC 9E 06 00  0FFF 241A 0FFF 0FFF 0FFF 0FFF 0FFF 0FFF  01 0B 0001 0D  0064 0A 000000");
    // Nine rows fill the eight words and the ninth is dropped. The timing is that of eight
    // channels, with one set per pack.
    QTest::newRow("more rows than channels")
        << QVector<int>{Analog, Analog, Analog, Analog, Analog, Analog, Analog, Analog, Analog} << 10 << 0 << 0
        << false << false
        << Hex("BC 9E 06 00  1096 1096 1096 1096 1096 1096 1096 1096  01 63 0001 01  0064 0A 000000");
}

void TestQordaneFrames::setup1()
{
    QFETCH(QVector<int>, rows);
    QFETCH(int, rateCode);
    QFETCH(int, triggerType);
    QFETCH(int, triggerRow);
    QFETCH(bool, timing);
    QFETCH(bool, autoDetect);
    QFETCH(QByteArray, expected);
    // The sign carries the on or off state, so kind 0 can only be switched on: there is no -0 in
    // an int.
    for (int k : rows)
        AddSensor(*m_pSetup, qAbs(k), k >= 0);
    m_pProtocol->m_bAutoDetect = autoDetect;
    LoggerCommand c;
    c.m_Command = quint8(LoggerCommandCode::Setup1);
    c.m_RateCode = quint16(rateCode);
    c.m_SampleCount = 100;
    c.m_TriggerType = quint16(triggerType);
    // A row of -1 becomes 65535 in this unsigned field. The row using it has trigger type 0, and
    // its frame shows no trace of it.
    c.m_TriggerRow = quint16(triggerRow);
    c.m_TimingMode = timing ? 1 : 0;
    m_pProtocol->Setup1Req(c);
    // Checks the test row itself first: a mistyped frame fails here instead of looking like a
    // wrong request. It also makes sure that index 21, the second timer byte, exists.
    QCOMPARE(expected.size(), Setup1Size);
    QCOMPARE(Sent(expected.size()).toHex(' '), expected.toHex(' '));
    // The entry the frame was built from is the one in force.
    QCOMPARE(int(m_pProtocol->CurrentEntry().m_TimerB), int(quint8(expected[21])));
}

void TestQordaneFrames::setup2_data()
{
    // The expected frame holds the timing code, the gate count, flag width, gate distance, two
    // trigger value bytes, and trigger type and row in one byte. The code is method * 10 +
    // measurement: method 1 with measurement 1 gives 11, or 0B.
    QTest::addColumn<int>("measurement");
    QTest::addColumn<int>("method");
    QTest::addColumn<double>("flagWidth");
    QTest::addColumn<double>("gateDistance");
    QTest::addColumn<int>("triggerValue");
    QTest::addColumn<int>("triggerType");
    QTest::addColumn<int>("triggerRow");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("velocity between gates, flag 3.9 sent as 3, trigger 300")
        << 1 << 1 << 3.9 << 20.0 << 300 << 1 << 2 << Hex("BC 9E 07 0B 02 03 14 01 2C 12");
    // The high byte comes from a division that rounds toward zero: -1 / 256 is 0, so 00 is
    // followed by the low byte FF.
    QTest::newRow("pendulum time, switched-off trigger -1 is 00 FF")
        << 0 << 2 << 5.0 << 10.0 << -1 << 0 << 0 << Hex("BC 9E 07 14 01 05 0A 00 FF 00");
    // -300 / 256 rounds to -1, sent as FF, and the low byte of -300 is D4. A plain shift would
    // send FE D4, which is not what is expected here.
    QTest::newRow("negative trigger -300 is FF D4")
        << 0 << 0 << 0.0 << 0.0 << -300 << 0 << 0 << Hex("BC 9E 07 00 01 00 00 FF D4 00");
    QTest::newRow("velocity pendulum, two gates")
        << 1 << 2 << 1.0 << 1.0 << 0 << 0 << 0 << Hex("BC 9E 07 15 02 01 01 00 00 00");
    // The gate count follows the code: 21 needs two gates, while pendulum time, code 20, needs
    // one.
    QTest::newRow("acceleration between gates, wide values wrap to their low byte")
        << 2 << 1 << 300.7 << -2.5 << 5 << 4 << 3 << Hex("BC 9E 07 0C 01 2C FE 00 05 43");
    // Fractions are dropped toward zero before the cut to one byte: 300.7 becomes 300, which is
    // 0x12C and leaves 2C; -2.5 becomes -2, which is FE. Trigger type 4 and row 3 share the last
    // byte as 43.
    QTest::newRow("time between gates")
        << 0 << 1 << 0.0 << 0.0 << 0x1234 << 2 << 7 << Hex("BC 9E 07 0A 02 00 00 12 34 27");
    QTest::newRow("acceleration by pendulum has no table entry: 22, one gate")
        << 2 << 2 << 1.0 << 1.0 << 0 << 0 << 0 << Hex("BC 9E 07 16 01 01 01 00 00 00");
    // -1 in both fields counts as 0. Used as it is, it would give the code -11.
    QTest::newRow("mode never chosen counts as time at one gate")
        << -1 << -1 << 3.0 << 20.0 << 0 << 0 << 0 << Hex("BC 9E 07 00 01 03 14 00 00 00");
}

void TestQordaneFrames::setup2()
{
    QFETCH(int, measurement);
    QFETCH(int, method);
    QFETCH(double, flagWidth);
    QFETCH(double, gateDistance);
    QFETCH(int, triggerValue);
    QFETCH(int, triggerType);
    QFETCH(int, triggerRow);
    QFETCH(QByteArray, expected);
    m_pSetup->m_nTimingMeasurement = measurement;
    m_pSetup->m_nTimingMethod = method;
    m_pSetup->m_dFlagWidth = flagWidth;
    m_pSetup->m_dGateDistance = gateDistance;
    LoggerCommand c;
    c.m_Command = quint8(LoggerCommandCode::Setup2);
    // The field is unsigned, so -300 is stored as 65236. The request has to read it as a signed
    // number again to reach the bytes FF D4.
    c.m_TriggerValue = quint16(triggerValue);
    c.m_TriggerType = quint16(triggerType);
    c.m_TriggerRow = quint16(triggerRow);
    m_pProtocol->Setup2Req(c);
    QCOMPARE(expected.size(), Setup2Size);
    QCOMPARE(Sent(expected.size()).toHex(' '), expected.toHex(' '));
    // The request also stores the code and gate count it sent. TimingRunReq relies on this, as it
    // sends the stored count.
    QCOMPARE(int(m_pProtocol->m_TimingCode), int(quint8(expected[3])));
    QCOMPARE(int(m_pProtocol->m_GateCount), int(quint8(expected[4])));
}

void TestQordaneFrames::handshake_data()
{
    QTest::addColumn<int>("s1");
    QTest::addColumn<int>("s2");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("gain");
    QTest::addColumn<double>("offset");
    // The line runs through (s1, 4095) and (s2, 2047), so the gain is 2048 / (s1 - s2) = 2048 /
    // 2000 = 1.024 and the offset is 4095 - 1.024 * 3000 = 1023.
    QTest::newRow("s1 maps to 4095, s2 to 2047") << 3000 << 1000 << true << 1.024 << 1023.0;
    // The references are signed 16-bit numbers: -1000 travels as FC18. The offset is 4095 + 1.024
    // * 1000 = 5119.
    QTest::newRow("negative references") << -1000 << -3000 << true << 1.024 << 5119.0;
    QTest::newRow("identity line") << 4095 << 2047 << true << 1.0 << 0.0;
    // s1 - s2 is 0 here, so no line exists. The expected 0.5 and 7 are the values the test sets
    // beforehand, left untouched.
    QTest::newRow("equal references are refused") << 1500 << 1500 << false << 0.5 << 7.0;
}

void TestQordaneFrames::handshake()
{
    QFETCH(int, s1);
    QFETCH(int, s2);
    QFETCH(bool, accepted);
    QFETCH(double, gain);
    QFETCH(double, offset);
    CBareProtocol& p = *m_pProtocol;
    // What an earlier device left: a refused handshake must keep it.
    p.m_AdcGain = 0.5;
    p.m_AdcOffset = 7.0;
    // 3 and 9 differ from the 0 and 5 that an accepted handshake sets, so the checks can tell a
    // reset from fields left alone.
    p.m_TriggerType = 3;
    p.m_DeviceRateCode = 9;
    const QByteArray frame = HandshakeFrame(s1, s2, 2, 15);
    // Drops the two header bytes, the opcode and the zero byte after it, since HandShakeRes starts
    // at the record.
    const QByteArray payload = frame.mid(4);
    QCOMPARE(p.HandShakeRes(reinterpret_cast<const quint8*>(payload.constData())), accepted);
    QVERIFY(qAbs(p.m_AdcGain - gain) < 1e-9);
    QVERIFY(qAbs(p.m_AdcOffset - offset) < 1e-9);
    QCOMPARE(int(p.m_TriggerType), accepted ? 0 : 3);
    QCOMPARE(p.m_DeviceRateCode, accepted ? 5 : 9);
    if (accepted) {
        // The minor byte counts hundredths: 2 and 15 give 2.15, while 1 and 3 give 1.03 and not
        // 1.3.
        QCOMPARE(p.m_FirmwareVersion, 2.15);
        QCOMPARE(p.m_SecondVersion, 1.03);
        QCOMPARE(p.m_SamplesReceived, -1);
        QCOMPARE(TruncToInt(s1 * gain + offset), 4095);
        QCOMPARE(TruncToInt(s2 * gain + offset), 2047);
    }
}

void TestQordaneFrames::statusRecord()
{
    CBareProtocol& p = *m_pProtocol;
    // With gain 1 and offset 0 a raw reading comes through unchanged, so the readings below can be
    // compared with the numbers put in.
    p.m_AdcGain = 1.0;
    p.m_AdcOffset = 0.0;
    QordaneFixtures::Status s;
    s.m_bAuto = true;
    // 0xF096 keeps 0x096 = 150 after the upper four bits are dropped, which is Analog. 2050 lies
    // in the window of Gained.
    s.m_Ids = {0xF096, 2050, 150};  // junk above the 12 id bits is ignored
    s.m_Entry = Entry(255, 245, 40);
    s.m_SampleCount = 500;
    s.m_RateCode = 4;
    // Channel 2 holds a factory-gain sensor: 2100 is within 163 of its zero
    // (2000), 2200 would not be; the others report their kind's zero.
    s.m_Raw = {123, 2100, 77};
    s.m_TimingCode = 11;
    s.m_GateCount = 2;
    s.m_FlagWidth = 3;
    s.m_GateDistance = 20;
    s.m_TriggerValue = 0x0123;
    s.m_TriggerType = 4;
    s.m_TriggerRow = 2;
    const QByteArray payload = s.Payload();
    p.StatusRes(reinterpret_cast<const quint8*>(payload.constData()));
    // Five channels are not listed and carry 0FFF, so counting stops after the third.
    QCOMPARE(int(p.m_nSensors), 3);
    QCOMPARE(int(p.m_SensorKinds[0]), int(Analog));
    QCOMPARE(int(p.m_SensorKinds[1]), int(Gained));
    QCOMPARE(int(p.m_SensorKinds[2]), int(Analog));
    QCOMPARE(int(p.m_SensorKinds[3]), 0);
    QVERIFY(p.m_bAutoDetect);
    QCOMPARE(int(p.CurrentEntry().m_TickCount), 40);
    // Entry() sets no rate key, so the 4 must have been filled in by StatusRes.
    QCOMPARE(int(p.CurrentEntry().m_RateKey), 4);
    QCOMPARE(p.m_LoggerSampleCount, 500);
    QCOMPARE(p.m_DeviceRateCode, 4);
    // The raw 123 is ignored: Analog has no factory gain, so its catalogue zero of 2047 is
    // reported. Channel 1 keeps its 2100, which is only 100 away from its zero.
    QCOMPARE(p.m_ChannelReadings[0], 2047);
    QCOMPARE(p.m_ChannelReadings[1], 2100);
    QCOMPARE(p.m_ChannelReadings[2], 2047);
    // A channel with no sensor reads 0, not a zero left from some kind.
    QCOMPARE(p.m_ChannelReadings[3], 0);
    QCOMPARE(int(p.m_TimingCode), 11);
    QCOMPARE(int(p.m_GateCount), 2);
    QCOMPARE(int(p.m_FlagWidth), 3);
    QCOMPARE(int(p.m_GateDistance), 20);
    QCOMPARE(int(p.m_TriggerValue), 0x0123);
    // Type and row arrive in one byte, 0x42, and must be split into its two halves.
    QCOMPARE(int(p.m_TriggerType), 4);
    QCOMPARE(int(p.m_TriggerRow), 2);

    // A reading far from the zero is taken as the zero; an unknown timer
    // setting falls back to table entry 10.
    s.m_Raw = {0, 2200};
    s.m_Entry = Entry(0, 0, 0);
    const QByteArray second = s.Payload();
    p.StatusRes(reinterpret_cast<const quint8*>(second.constData()));
    // 2200 is 200 away from the zero of 2000, more than the 163 allowed, so 2000 replaces it.
    QCOMPARE(p.m_ChannelReadings[1], 2000);
    QCOMPARE(int(p.CurrentEntry().m_TimerA), 9);
}

void TestQordaneFrames::statusIdentification_data()
{
    QTest::addColumn<QVector<int>>("ids");
    QTest::addColumn<QVector<int>>("kinds");
    // The sensor on the second channel is not seen, because the scan ends at the first empty
    // channel. A gap therefore hides what comes after it.
    QTest::newRow("empty first channel identifies nothing") << QVector<int>{0x0FFF, 150} << QVector<int>{};
    // 50 lies in no window of the catalogue. The valid words behind it are not looked at, so only
    // the first channel counts.
    QTest::newRow("unknown second channel ends the scan")
        << QVector<int>{150, 50, 150, 1050} << QVector<int>{Analog};
    // 160 also lies in Analog's window of 100 to 199, so this shows that the special reading comes
    // before the ordinary window search.
    QTest::newRow("id 160 reads as the middle of kind 2") << QVector<int>{160} << QVector<int>{Band};
    QTest::newRow("all eight channels")
        << QVector<int>{150, 1050, 1250, 1450, 2050, 150, 150, 150}
        << QVector<int>{Analog, Timer, Counter, Echo, Gained, Analog, Analog, Analog};
    // 4081 is 0xFF1, not the exact 0FFF, so values close to the top count as empty too.
    QTest::newRow("id 4081 is an empty channel") << QVector<int>{4081} << QVector<int>{};
}

void TestQordaneFrames::statusIdentification()
{
    QFETCH(QVector<int>, ids);
    QFETCH(QVector<int>, kinds);
    QordaneFixtures::Status s;
    s.m_Ids = ids;
    const QByteArray payload = s.Payload();
    m_pProtocol->StatusRes(reinterpret_cast<const quint8*>(payload.constData()));
    QCOMPARE(int(m_pProtocol->m_nSensors), kinds.size());
    // Channels past the last one found must hold kind 0, including those whose words were valid
    // but came after the end of the scan.
    for (int c = 0; c < 8; ++c)
        QCOMPARE(int(m_pProtocol->m_SensorKinds[c]), c < kinds.size() ? kinds[c] : 0);
}

QTEST_GUILESS_MAIN(TestQordaneFrames)
#include "tst_qordaneframes.moc"
