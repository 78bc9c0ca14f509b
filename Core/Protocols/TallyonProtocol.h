#pragma once
#include "Core/Protocols/CyclicBuffer.h"
#include "Core/Data/ILogger.h"
#include "Core/Protocols/LoggerLink.h"
#include "Core/Data/ProtocolTables.h"
#include "Core/Protocols/SerialPort.h"
#include "Core/Protocols/TallyonFrames.h"

#include <atomic>

class CRunContext;
class CSensorInfo;
class CSensorRecord;
class CSettings;
class CSetupInfo;

// One channel of the logger's channel table, from a status or download answer.
struct TallyonChannel {
    qint32 m_PortCode = 0;
    qint32 m_SensorKind = 0;
    float m_Gain = 1.0f;
    float m_Offset = 0.0f;
};

// Host side of the Tallyon protocol: the state requests and replies share,
// and every request, built from the set-up record, the sensor catalogue, this
// object's state or the PC clock.
class CTallyonProtocol : public CSerialPort, public CTallyonProtocolTables, public CCyclicBuffer
{
public:
    static constexpr int MaxChannels = MaxLoggerChannels;
    static constexpr int ChannelMapSize = CRunChannelHandover::MapSize;  // room for every set-up row

    CTallyonProtocol(CSettings* settings, CRunContext* logic);
    ~CTallyonProtocol() override;

    void ResetVariables();

    void RunReq();
    void StopReq();
    void StatusReq();
    void SetSensorRangeReq();
    void SnapShotReq();
    void HelloReq();
    void GoodByeReq();
    void TimingByTriggerAfterReq();
    void DownloadDataReq();
    void KeepAliveReq();
    void SetCalibrationReq();
    void WriteSensorIdReq();
    void EnterBootloaderModeReq();
    void OpenDigitalOutReq();
    void OpenUartBridgeReq();
    void CloseUartBridgeReq();
    void SendUartBridgeDataReq();
    void ReadUartBridgeDataReq();
    void SendLogReq();

    static int16_t CalcPacketSize(int rateIndex, int channels) { return Tallyon::CalcPacketSize(rateIndex, channels); }

    // Catalogue access: the sensor kind of a Tallyon sensor id (kinds 70..128,
    // 0 when none), and a kind's record (null without a catalogue).
    int FindSensorIndex(int sensorId) const;
    const CSensorRecord* SensorRecord(int kind) const;
    Tallyon::SensorRecord RequestRecord(int kind) const;

    CSettings* m_pSettings = nullptr;
    CRunContext* m_pLogicManager = nullptr;
    // The catalogue and set-up record in use; null means the program's own
    // (the logic manager's catalogue, CoreAccess::SetupInfo()).
    const CSensorInfo* m_pSensorInfo = nullptr;
    CSetupInfo* m_pSetupInfo = nullptr;

    bool m_bBootloader = false;
    quint8 m_HelloId[6] = {};
    quint8 m_RateUnit = 0;
    quint32 m_RateCount = 0;
    quint32 m_LoggerSampleCount = 0;
    qint32 m_DownloadTotal = 0;
    qint16 m_SamplesPerPacket = 1;
    // Reset by the run request (transmit thread), counted by the parser thread.
    std::atomic<qint32> m_PacketCounter{0};
    qint32 m_ExpectedPackets = 0;
    // The run's own packet size and sample count (0: until stopped), set by
    // the Run request (transmit thread) or a download description (parser
    // thread); every packet of the run is placed and checked with them.
    std::atomic<qint32> m_RunPacketSamples{0};
    std::atomic<qint32> m_RunSampleTotal{0};
    TallyonChannel m_Channels[MaxChannels];
    qint32 m_nChannels = 0;
    // Written by the parser thread, read by the GUI.
    std::atomic<double> m_LoggerType{0.0};
    qint32 m_SnapshotReadings[MaxChannels] = {};
    quint16 m_FirmwareCrc = 0;
    bool m_bLeaveResult = false;
    quint16 m_BlockIndex = 0;
    quint32 m_FirmwareSize = 0;
    qint32 m_BlockCount = 0;
    // The channels of the run being requested (send thread); the parser
    // thread takes them into the two below when the run opens.
    CRunChannelHandover m_RequestedChannels;
    // The open run's channels: the parser thread's own copy.
    qint32 m_nRunChannels = 0;
    quint8 m_ChannelMap[ChannelMapSize] = {};
    qint32 m_DataEntryMode = 0;

protected:
    CSetupInfo* Setup() const;
    QVector<Tallyon::Port> PortList() const;
    Tallyon::Catalogue CatalogueFn() const;
    void SendTraced(const QByteArray& frame, const char* name);
};
