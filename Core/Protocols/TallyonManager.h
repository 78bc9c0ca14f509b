#pragma once
#include "Base/LockedList.h"
#include "Base/ThreadWorker.h"
#include "Core/Protocols/LoggerDetection.h"
#include "Core/Protocols/LoggerLink.h"
#include "Core/Protocols/TallyonProtocolHandler.h"

#include <QMutex>
#include <QStringList>
#include <atomic>

// The Tallyon logger behind the logger interface: the protocol handler on
// the logger link's threads (receive poller, parser, transmitter), the
// command queue with acknowledgement waits and resends, and opening and
// closing the port.
// Detection is the shared machine, with the Tallyon search and probe.
class CTallyonManager : public CTallyonProtocolHandler, private ILogger, public CLoggerDetection
{
public:
    explicit CTallyonManager(CRunContext* logic);
    ~CTallyonManager() override;

    // The interface face the logic manager keeps.
    ILogger* Face() { return this; }

    void StartDetection() override;
    void ExecuteLoggerCmd(int command) override;
    void SendCmd(LoggerCommand command, bool wake) override;
    void RequestStatus() override;
    void StopLogger() override;
    bool IsPortOpen() override { return m_bPortOpen; }
    bool IsLoggerConnected() override { return m_bConnected; }
    bool IsLoggerRunning() override { return m_bRunning; }
    bool IsLoggerOnFirmwareUpdate() override { return m_bFirmwareUpdate; }
    bool IsAutoDetectOn() override { return true; }
    int GetSensorCount() override { return m_nChannels; }
    int GetSensorKinds(quint8* out) override;
    int GetChannelMap(quint8* out) override;
    int GetSampleCount() override { return int(m_LoggerSampleCount); }
    int GetDeviceRateCode() override;
    int CodeToSampleCount(quint8 code) override { return CTallyonProtocolTables::CodeToSampleCount(code); }
    quint8 SampleCountToCode(int count) override { return quint8(CTallyonProtocolTables::SampleCountToCode(count)); }
    int RateIndexToDeviceCode(int rateIndex, quint8 activeSensors) override
    {
        return CTallyonProtocolTables::RateIndexToDeviceCode(rateIndex, activeSensors);
    }
    int DeviceCodeToRateIndex(int code) override { return CTallyonProtocolTables::DeviceCodeToRateIndex(code); }
    int GetMaxRate(short channels) override { return CTallyonProtocolTables::GetMaxRate(channels); }
    SamplePeriodRecord GetSamplePeriod(short rateIndex, short channels) override
    {
        return CTallyonProtocolTables::GetSamplePeriod(rateIndex, channels);
    }
    double GetChannelReading(int channel, int sensorKind) override;
    bool GetSpareFlag() override { return false; }
    double GetLoggerType() override { return m_LoggerType; }
    int GetComPortNumber() override;
    void GetVersionInfo(int* a, int* b, int* c, int* d, int* e, int* f) override;
    void CloseManager() override;
    int GetDataEntryMode() override { return m_DataEntryMode; }

    void AddSafeCommand(const LoggerCommand& command, bool wake);
    void ExecuteTallyonCmd(int code);
    void StartTxEvent();
    bool StartRxEvent(int retries = 40);
    void CloseLogger(bool skipGoodBye);
    void ExitManager();
    int QueuedCommands() const;

    // Runs one detection over the enumerator's candidates and waits for its
    // end (bounded); true when a logger answered in normal mode.
    bool DetectOnCandidates(int timeoutMs = 60000);

protected:
    void LinkLost() override;

    // Detection hooks.
    QList<QextPortInfo> FindCandidatePorts() override;
    void BeforeProbePort() override;
    void CloseForProbe() override { CloseLogger(false); }
    void BeforeOpenProbePort() override { Pause(150); }
    void SetProbePortName(const QString& portName) override { SetPortName(portName); }
    bool OpenProbePort() override { return StartRxEvent(); }
    bool IsProbePortOpen() override { return m_bPortOpen; }
    void CloseProbePort() override;
    void SendProbe() override { HelloReq(); }
    bool KeepProbing() override { return m_bUpdateFinished; }
    void OnBeginDetection() override;
    void OnFound() override;
    void OnBootloader() override;
    void OnNoneLeft() override { CloseLogger(false); }
    CSettings* DetectionSettings() override { return m_pSettings; }

private:
    // One step of the receive state machine on the link's parser thread.
    bool ParseStep();
    void TallyonTx();
    bool WaitForAck(int ms);
    void Pause(int ms);

    QMutex m_ParseMutex;     // one parse step against closing the logger
    LoggerCommand m_CurrentCommand;
    CLockedVector<LoggerCommand> m_Commands;
    CLoggerLink m_Link;
};
