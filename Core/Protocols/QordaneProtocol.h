#pragma once
#include "Core/Protocols/CyclicBuffer.h"
#include "Core/Data/ILogger.h"
#include "Core/Protocols/LoggerLink.h"
#include "Core/Data/ProtocolTables.h"
#include "Core/Protocols/QordaneFrames.h"
#include "Core/Protocols/SerialPort.h"

#include <QDateTime>
#include <QMutex>
#include <atomic>

class CRunContext;
class CSensorInfo;
class CSensorRecord;
class CSettings;
class CSetupInfo;

// Host side of the Qordane link-device protocol: the state that requests and
// replies share, and every request frame. The port is opened at 19200 baud.
class CQordaneProtocol : public CSerialPort, public CQordaneProtocolTables, public CCyclicBuffer
{
public:
    static constexpr int Baud = 19200;
    static constexpr int Channels = Qordane::Channels;
    static constexpr int ChannelMapSize = CRunChannelHandover::MapSize;  // room for every set-up row

    CQordaneProtocol(CSettings* settings, CRunContext* logic);
    ~CQordaneProtocol() override;

    void RunReq();
    void StopReq(int reason);
    void SnapshotReq();
    void StatusReq();
    void Setup1Req(LoggerCommand command);
    void Setup2Req(LoggerCommand command);
    void DetectStringReq();
    void AutoDetectReq(bool on);
    void GoodByeReq();
    void TimingRunReq();
    void TurnOnControlRelayReq();
    void TurnOffControlRelayReq();
    void RunBootLoaderReq();

    // Payload readers. HandShakeRes refuses (false) references that give no gain.
    void StatusRes(const quint8* payload);
    bool HandShakeRes(const quint8* payload);

    // Created by the handler before a timing-run request goes out.
    virtual void BeginRunData() = 0;

    // The catalogue as the frames see it, and one row (null without a catalogue).
    Qordane::Catalogue CatalogueFn() const;
    const CSensorRecord* SensorRecord(int kind) const;

    CSettings* m_pSettings = nullptr;
    CRunContext* m_pLogicManager = nullptr;
    // The catalogue and set-up record in use; null means the program's own.
    const CSensorInfo* m_pSensorInfo = nullptr;
    CSetupInfo* m_pSetupInfo = nullptr;

    qint16 m_nSensors = 0;
    quint8 m_SensorKinds[Channels] = {};
    qint32 m_DeviceRateCode = 0;
    qint32 m_LoggerSampleCount = 0;
    std::atomic<bool> m_bAutoDetect{false};
    qint32 m_SamplesReceived = 0;
    quint16 m_TriggerValue = 0;
    quint8 m_TriggerRow = 0;
    quint8 m_TriggerType = 0;
    // Written by the parser thread, read by the GUI.
    std::atomic<double> m_LoggerType{0.0};
    QDateTime m_RunStart;
    quint8 m_TimingCode = 0;
    quint8 m_GateCount = 0;
    quint8 m_FlagWidth = 0;
    quint8 m_GateDistance = 0;
    qint32 m_SnapshotReadings[Channels] = {};
    // Refilled by each status answer on the parser thread (the status
    // poller asks on its own), read by the GUI's conversions: under the lock.
    qint32 m_ChannelReadings[Channels] = {};
    mutable QMutex m_ReadingsMutex;
    qint32 m_DataEntryMode = 0;
    double m_FirmwareVersion = 0.0;
    double m_SecondVersion = 0.0;
    // The channels of the set-up last sent (the caller's thread); whichever
    // thread opens a run takes them into the two below, which the parser
    // thread reads for every row.
    CRunChannelHandover m_RequestedChannels;
    qint32 m_nRunChannels = 0;
    quint8 m_ChannelMap[ChannelMapSize] = {};

protected:
    CSetupInfo* Setup() const;
    void SendTraced(const QByteArray& frame, const char* name);
};
