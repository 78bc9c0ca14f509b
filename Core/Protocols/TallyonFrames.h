#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QVector>
#include <cstdint>
#include <functional>

// Host request frames of the Tallyon logger: BC 9E, length (bytes after the
// length byte), opcode, payload; numbers big-endian, no checksum. The
// builders take plain values so they can be checked byte for byte; the
// protocol object gathers those values from the set-up record.
namespace Tallyon {

enum Opcode : uint8_t {
    OpRun = 0x01,
    OpStop = 0x02,
    OpDigitalOut = 0x05,
    OpStatus = 0x04,
    OpSetRange = 0x06,
    OpSnapshot = 0x07,
    OpHello = 0x08,
    OpDataPacket = 0x09,
    OpGoodBye = 0x0B,
    OpTimingRun = 0x0C,
    OpTimingEvent = 0x0D,
    OpRename = 0x11,
    OpDownload = 0x12,
    OpShutdown = 0x14,
    OpKeepAlive = 0x15,
    OpOpenUartBridge = 0x22,
    OpCloseUartBridge = 0x23,
    OpSendUartBridge = 0x24,
    OpReadUartBridge = 0x25,
    OpSendLog = 0x27,
    OpSetCalibration = 0x40,
    OpWriteSensorId = 0x42,
    OpEnterBootloader = 0xF0,
    OpBootloaderInfo = 0xF2,
    OpBootloaderData = 0xF3,
    OpLeaveBootloader = 0xF4,
};

constexpr uint8_t HostSync1 = 0xBC;
constexpr uint8_t HostSync2 = 0x9E;
constexpr uint8_t LoggerSync1 = 0x3D;
constexpr uint8_t LoggerSync2 = 0xB7;
constexpr int FirmwareBlockSize = 1024;
// The block index travels in 16 bits.
constexpr qint64 MaxFirmwareSize = qint64(65536) * FirmwareBlockSize;

// What a request needs to know of a sensor kind from the catalogue.
struct SensorRecord {
    int m_SensorId = 0;
    int m_FormatCode = 0;
    int m_SubCount = 0;          // composite sensors (format code 4)
    uint32_t m_SubIds[8] = {};   // 0..3 sub-sensor ids by position, 4..7 the second list
    bool m_FactoryGain = false;
};
using Catalogue = std::function<SensorRecord(int kind)>;

constexpr int CompositeFormat = 4;
constexpr int SelectedFormat = 153;
constexpr int CounterFormat = 0x3000;

// Position of a composite record: the first list entry equal to its own id
// AND 0xFF0; -1 when its id is not in the list.
int CompositePosition(const SensorRecord& record);

struct Port {
    int m_PortCode = 0;
    int m_Kind = 0;
};

struct RunSetup {
    int m_RateIndex = 0;
    int m_SampleCount = 0;
    int m_TriggerType = 0;
    int m_TriggerRow = 0;
    int m_TriggerLevel = 0;
    int m_SampledChannels = 0;       // the set-up's channel count
    QVector<uint8_t> m_ChannelMap;   // set-up row of each sampled channel
    QVector<Port> m_Ports;           // the logger's port list by set-up row
    QVector<int> m_SelectedKinds;    // sensor kind chosen for each set-up row
};

struct RunRequest {
    QByteArray m_Frame;
    int m_SamplesPerPacket = 1;
    int m_ExpectedPackets = 0;
    int m_RateWord = 0;
};

struct CalibrationEntry {
    int m_First = 0;
    uint8_t m_Byte = 0;
    float m_A = 0.0f;
    float m_B = 0.0f;
};

// Samples per data packet for a rate index and sampled channel count.
int16_t CalcPacketSize(int rateIndex, int channels);

QByteArray FixedFrame(uint8_t opcode);   // BC 9E 01 op
QByteArray HelloFrame(const QDateTime& now);
RunRequest RunFrame(const RunSetup& setup, const Catalogue& catalogue);
QByteArray SnapshotFrame(const QVector<Port>& ports, const Catalogue& catalogue);
QByteArray SetSensorRangeFrame(const QVector<Port>& ports, int row, int rangeCode,
                               const Catalogue& catalogue);
QByteArray WriteSensorIdFrame(int portCode, int kind);
QByteArray SetCalibrationFrame(const QVector<CalibrationEntry>& entries);
// The frame, and the number of gates it arms (the run's channel count).
QByteArray TimingRunFrame(int timingMethod, int timingMeasurement, const QVector<Port>& ports,
                          const Catalogue& catalogue, int* gates);
QByteArray OpenDigitalOutFrame();
QByteArray BootloaderInfoFrame(uint32_t imageSize);
QByteArray BootloaderDataFrame(uint16_t blockIndex, const uint8_t* data, int n);
QByteArray LeaveBootloaderFrame(uint16_t crc);

// CRC-16 over the firmware image: polynomial 0x8005, MSB first, initial 0,
// no reflection, no final XOR.
uint16_t BootloaderCrc(uint16_t crc, const uint8_t* data, int n);

}  // namespace Tallyon
