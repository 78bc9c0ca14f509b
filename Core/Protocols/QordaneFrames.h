#pragma once
#include "Core/Data/ProtocolTables.h"

#include <QByteArray>
#include <QVector>
#include <cstdint>
#include <functional>

// The Qordane link device's frames: host frames BC 9E, opcode, a payload whose
// length the opcode fixes; device frames 3D B7, opcode, fixed payload. No
// length byte, no checksum, numbers high byte first. Builders and readers take
// plain values so they can be checked byte for byte without a port.
namespace Qordane {

enum HostOpcode : uint8_t {
    OpRun = 0x01,
    OpStop = 0x02,
    OpSnapshot = 0x03,
    OpStatus = 0x04,
    OpSetup1 = 0x06,
    OpSetup2 = 0x07,
    OpDetectString = 0x08,
    OpAutoDetect = 0x0A,
    OpGoodBye = 0x0B,
    OpTimingRun = 0x0C,
    OpRelayOn = 0x0F,
    OpRelayOff = 0x10,
    OpRunBootLoader = 0xF0,
};

enum DeviceOpcode : uint8_t {
    DevRunAck = 0x01,
    DevStopAck = 0x02,
    DevSnapshotAck = 0x03,
    DevStatus = 0x04,
    DevSetup1Ack = 0x06,
    DevSetup2Ack = 0x07,
    DevHandshake = 0x08,
    DevDataPack = 0x09,
    DevAutoDetectAck = 0x0A,
    DevTimingRunAck = 0x0C,
    DevGateTimes = 0x11,
    DevFirmwareBlock1 = 0xF1,
    DevFirmwareBlock2 = 0xF2,
    DevFirmwareReply = 0xF3,
    DevFirmwareAck = 0xF4,
};

constexpr uint8_t HostSync1 = 0xBC;
constexpr uint8_t HostSync2 = 0x9E;
constexpr uint8_t DeviceSync1 = 0x3D;
constexpr uint8_t DeviceSync2 = 0xB7;

constexpr int Channels = 8;
constexpr int StatusSize = 61;
constexpr int HandshakeSize = 28;
constexpr int DataPackSize = 29;
constexpr int PackDataBytes = DataPackSize - 1;  // byte 0 of a pack is not data
constexpr int SnapshotAckSize = 29;
constexpr int FirmwareReplySize = 4;
constexpr int Setup1Size = 31;
constexpr int Setup2Size = 10;

constexpr uint16_t EmptyChannelWord = 0x0FFF;
constexpr uint16_t TimingChannelWord = 0x209B;
constexpr uint16_t RelayChannelWord = 0x5FFF;
// Identification values above this mean an empty channel.
constexpr int MaxIdentification = 4080;
// Counts of the 24 MHz timer per second.
constexpr double TimerHz = 2.4e7;
// The sample count that never ends a run by count.
constexpr int EndlessSampleCount = 89;

// What the frames need of one catalogue row.
struct KindInfo {
    int m_IdLow = 0;   // identification window, low inclusive
    int m_IdHigh = 0;  // high exclusive
    int m_Format = 0;  // sample format code
    bool m_FactoryGain = false;
    int m_ZeroOffset = 0;
};
using Catalogue = std::function<KindInfo(int kind)>;

// A set-up row as the first set-up frame sees it.
struct SetupChannel {
    bool m_bActive = false;  // a measurement is switched on
    int m_Kind = 0;
};

// 4-byte constant frames BC 9E op arg.
QByteArray Frame(uint8_t opcode, uint8_t arg = 0);
QByteArray DetectStringFrame();
QByteArray AutoDetectFrame(bool on);
QByteArray TimingRunFrame(int gateCount);
// The output a relay request switches: 16, 32, 64, 128 for rows 0 to 3, else 0.
uint8_t RelayMask(int triggerRow);
QByteArray RelayFrame(bool on, int triggerRow);

// Channel words of the first set-up frame; answers the number of active channels.
int ChannelWords(const QVector<SetupChannel>& rows, const Catalogue& catalogue, bool timingMode,
                 int triggerType, int triggerRow, uint16_t words[Channels]);
// The device code byte: the rate code, or 11 for a crossing trigger.
uint8_t Setup1DeviceCode(uint16_t rateCode, int triggerType);
QByteArray Setup1Frame(bool autoDetect, const uint16_t words[Channels], const QordaneTimingEntry& entry,
                       uint16_t sampleCount, uint8_t deviceCode);

struct TimingSetup {
    uint8_t m_TimingCode = 0;
    uint8_t m_GateCount = 1;
    uint8_t m_FlagWidth = 0;
    uint8_t m_GateDistance = 0;
};
TimingSetup Setup2Timing(int measurement, int method, double flagWidth, double gateDistance);
// The trigger value travels as its unsigned 16 bits, so a switched-off
// trigger (-1) is FF FF.
QByteArray Setup2Frame(const TimingSetup& timing, uint16_t triggerValue, uint16_t triggerType,
                       uint16_t triggerRow);

struct Handshake {
    double m_Firmware = 0.0;
    double m_SecondVersion = 0.0;
    int m_S1 = 0;
    int m_S2 = 0;
    double m_Gain = 0.0;
    double m_Offset = 0.0;
};
// False when the two references are equal: no gain can be formed from them.
bool ParseHandshake(const uint8_t* p, Handshake* out);

// The kind whose identification window holds `id` (1..128), 0 when none.
int IdentifyKind(int id, const Catalogue& catalogue);

struct StatusRecord {
    bool m_bAutoDetect = false;
    int m_nSensors = 0;
    uint8_t m_Kinds[Channels] = {};
    uint8_t m_TimerA = 0;
    uint8_t m_TimerB = 0;
    uint16_t m_TickCount = 0;
    uint16_t m_SampleCount = 0;
    uint8_t m_RateCode = 0;
    int32_t m_Readings[Channels] = {};
    uint8_t m_TimingCode = 0;
    uint8_t m_GateCount = 0;
    uint8_t m_FlagWidth = 0;
    uint8_t m_GateDistance = 0;
    uint16_t m_TriggerValue = 0;
    uint8_t m_TriggerType = 0;
    uint8_t m_TriggerRow = 0;
};
void ParseStatus(const uint8_t* p, const Catalogue& catalogue, double gain, double offset, StatusRecord* out);

// Bytes one sample of a format takes in a data pack (0: nothing stored).
int FormatWidth(int format);
double DecodeSample(int format, const uint8_t* p, double gain, double offset);

struct GateTimes {
    double a = 0.0, b = 0.0, c = 0.0, d = 0.0, e = 0.0;
};
// An 8-byte report (one gate) or a 16-byte one (two gates).
GateTimes ParseGateTimes(const uint8_t* p, int bytes);

// A double truncated toward zero into 32 bits, saturating instead of overflowing.
int32_t TruncToInt(double v);

}  // namespace Qordane
