#pragma once
#include "Base/LockedList.h"
#include "Base/ThreadWorker.h"
#include "Core/Protocols/LoggerLink.h"
#include "Core/Protocols/LoggerDetection.h"
#include "Core/Protocols/QordaneProtocolHandler.h"

#include <QMutex>
#include <atomic>

// The Qordane link device behind the logger interface: the protocol handler
// on the logger link's threads (receive poller, transmitter, parser), its
// detection and pre-command threads, the command queue with acknowledgement,
// resend and pacing, and the status-first path that set-up and run commands
// take.
class CQordaneManager : public CQordaneProtocolHandler, public CLoggerDetection, private ILogger
{
public:
    explicit CQordaneManager(CRunContext* logic);
    ~CQordaneManager() override;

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
    bool IsAutoDetectOn() override { return m_bAutoDetect; }
    int GetSensorCount() override { return m_nSensors; }
    int GetSensorKinds(quint8* out) override;
    int GetChannelMap(quint8* out) override;
    int GetSampleCount() override { return m_LoggerSampleCount; }
    int GetDeviceRateCode() override { return m_DeviceRateCode; }
    int CodeToSampleCount(quint8 code) override { return CQordaneProtocolTables::CodeToSampleCount(code); }
    quint8 SampleCountToCode(int count) override { return quint8(CQordaneProtocolTables::SampleCountToCode(count)); }
    int RateIndexToDeviceCode(int rateIndex, quint8 activeSensors) override
    {
        return CQordaneProtocolTables::RateIndexToDeviceCode(rateIndex, activeSensors);
    }
    int DeviceCodeToRateIndex(int code) override { return CQordaneProtocolTables::DeviceCodeToRateIndex(code); }
    int GetMaxRate(short channels) override { return CQordaneProtocolTables::GetMaxRate(channels); }
    SamplePeriodRecord GetSamplePeriod(short rateIndex, short channels) override
    {
        return CQordaneProtocolTables::GetSamplePeriod(rateIndex, channels);
    }
    double GetChannelReading(int channel, int sensorKind) override;
    bool GetSpareFlag() override { return false; }
    double GetLoggerType() override { return m_LoggerType; }
    int GetComPortNumber() override;
    void GetVersionInfo(int* a, int* b, int* c, int* d, int* e, int* f) override;
    void CloseManager() override;
    int GetDataEntryMode() override { return m_DataEntryMode; }

    bool StartRxEvent();
    void StartTxEvent();
    void AddSafeCommand(LoggerCommand command, bool wake);
    void AddSetupCmd(LoggerCommand command);
    // Starts the status-first path: polls the device's status every `period`
    // ms and queues `command` once it answers.
    void SendCmdEx(quint8 command, int period);
    void StartSendCmdEx(int period);
    void ExecuteQordaneCmd(quint8 command);
    void QordanePreCommandGuiUpdate();
    void CloseLogger(bool skipGoodBye);
    void ExitManager();
    int QueuedCommands() const;
    // True once no worker thread runs any more (after ExitManager).
    bool AllWorkersEnded() const;

protected:
    // Detection hooks.
    QList<QextPortInfo> FindCandidatePorts() override;
    bool CanProbePort(const QString& portName) override;
    void CloseForProbe() override;
    void SetProbePortName(const QString& portName) override;
    bool OpenProbePort() override;
    bool IsProbePortOpen() override;
    void CloseProbePort() override;
    void SendProbe() override;
    void OnFound() override;
    void OnNoneLeft() override;
    CSettings* DetectionSettings() override;

    void LinkLost() override;

private:
    static void SendCmdExTimer(void* self);
    // One step of the receive state machine on the link's parser thread.
    bool ParseStep();
    // The data paused: a pack held for what follows it may be settled.
    int LineQuiet();
    // Queues the given pending command now that the device answers.
    void PreCommandUpdate(quint16 pending);
    void QordaneTx();
    bool WaitAckOrStop(int ms);
    void Pause(int ms);

    CThreadWorker m_PreCommandWorker;
    QMutex m_PreCommandMutex;  // the pending command against the poller's decision to stop
    // The record being sent: written by the transmitter, read by the parser.
    QMutex m_CurrentMutex;
    LoggerCommand m_CurrentCommand;
    CLockedVector<LoggerCommand> m_Commands;
    quint8 m_Spare = 0;
    CLoggerLink m_Link;
};
