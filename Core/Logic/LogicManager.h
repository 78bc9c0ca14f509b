#pragma once
#include "Core/Data/RunContext.h"
#include "Core/Logic/OnLineFunctions.h"
#include "Core/Logic/UploadService.h"
#include "Core/Protocols/HexDump.h"

#include <QFutureWatcher>
#include <QObject>
#include <functional>

class CDeviceDetectionManager;
class CTallyonManager;
class CQordaneManager;
class CSetupInfo;

// Owns everything the program knows about loggers and recorded data, starts
// the search for a logger and shuts it all down in a fixed order. One
// instance, published in g_pLogicManager. The state and calls the rooms
// below share with it are its CRunContext face.
class CLogicManager : public QObject, public CRunContext
{
    Q_OBJECT
public:
    static constexpr int LoggerSlots = 4;

    explicit CLogicManager(QObject* parent = nullptr);
    ~CLogicManager() override;

    void CreateLoggers();
    void StartLoggersDetection();
    void ExitLogicManager();

    void UpdateConversionLogger(ILogger* logger) override;
    void UpdateSetupInfoFromCore(ILogger* logger) override;
    void ResetCalibrations(ILogger* logger) override;
    QObject* Guard() override { return this; }

    ILogger* GetActiveLogger();
    bool IsLoggerConnected();
    bool IsLoggerRunning();
    bool IsLoggerOnFirmwareUpdate();
    double GetConnectedLoggerType();
    int GetConnectedLoggerPort();
    int CountConnectedLoggers();
    ILogger* GetLogger(int type);

    void CalculateOnLineFunctions() override;
    // Drops every live function (reset, logger lost, set-up changed).
    void ClearOnLineFunctions();
    // ---- User requests and logger commands (CLoggerCommands) ----
    void SelectiveFetchToQueu(ILogger* logger, int unused, bool wake);

    // The active logger's own command path (Run and TimingRun).
    void ExecuteLoggerCmd(int code);
    // False within a second after the link device's last fast run ended.
    bool IsLoggerAllowToRun();
    // The active Tallyon logger was found on a Bluetooth serial port.
    bool IsLoggerOnBluetooth();
    bool GetTallyonSearchFlag();
    // Pushes the edited set-up to the link device through its status-first path.
    void UpdateSetupInfoToCore();
    // All zero for a logger type other than 12 and 70.
    SamplePeriodRecord GetSamplePeriodInfo(short rateIndex, short channels, quint16 loggerType);
    // One current reading converted for display.
    float ConvertValue(short channel, int row, int kind, short measurement, int raw);
    // Appends the trigger levels (raw count, value) of the sensor in `row`.
    void BuildSensorValueList(int row, int kind, QList<QPair<int, float>>* list);

public Q_SLOTS:
    void UserSetupModified(int unused);
    void UserStatusRequest(int unused);
    void UserSnapshotRequest();

private:
    // Milliseconds since the link device's last run ended; 0 when none has.
    int QordaneLastRunElapsed() const;

public:

    // Members in construction order, after those of CRunContext; destruction
    // runs in reverse.
    CDeviceDetectionManager* m_pDetectionManager = nullptr;
    CTallyonManager* m_pTallyonManager = nullptr;
    CQordaneManager* m_pQordaneManager = nullptr;
    ILogger* m_Loggers[LoggerSlots] = {nullptr, nullptr, nullptr, nullptr};
    CHexDump m_HexDump;
    QFutureWatcher<void> m_EnumerationWatcher;
    CCalculateOnLineFunctions m_OnLineFunctions;
    // Makes the upload service (set by the program; none without it).
    std::function<IUploadService*()> m_MakeUpload;
    IUploadService* m_pUpload = nullptr;

public Q_SLOTS:
    void LoggerEnumerationFinished();
    void UserStartedRun();
    void UserDetectionModeChanged();
    void UserFirmwareUpdate();
    void UserSetSensorRange();
    void UserStopKeepAliveTimer();
    void UserWriteSensorId();

protected:
    // The port search of one logger slot (0 the Tallyon logger, 1 the link
    // device): true when that family's device sits on a port. Runs on the
    // enumeration's pool thread.
    virtual bool SearchLoggerPorts(int slot);

private:
    void EnumerateLoggers();
    // Whether any filled slot answers the query with true.
    bool AnySlot(bool (ILogger::*query)());
    ILogger* FirstConnected();

    // The set-up record belongs to the set-up controller; a logic manager
    // made without one (the core's own tests and tools) keeps a record of its
    // own, so the core never meets a missing one.
    CSetupInfo* m_pOwnedSetupInfo = nullptr;
};
