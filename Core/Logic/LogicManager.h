#pragma once
#include "Core/Data/DataManager.h"
#include "Core/Data/OnLineFunctionRecord.h"
#include "Core/Data/Settings.h"
#include "Core/Logic/OnLineFunctions.h"
#include "Core/Protocols/HexDump.h"
#include "Core/Protocols/ILogger.h"
#include "Core/Sensors/SensorInfo.h"
#include "Core/Sensors/SensorsCalibration.h"

#include <QFile>
#include <QFutureWatcher>
#include <QMutex>
#include <QObject>

class CDeviceDetectionManager;
class CTallyonManager;
class CQordaneManager;
class CSetupInfo;
class XMLRPC;

// Owns everything the program knows about loggers and recorded data, starts
// the search for a logger and shuts it all down in a fixed order. One
// instance, published in g_pLogicManager.
class CLogicManager : public QObject
{
    Q_OBJECT
public:
    static constexpr int LoggerSlots = 4;

    explicit CLogicManager(QObject* parent = nullptr);
    ~CLogicManager() override;

    void CreateLoggers();
    void StartLoggersDetection();
    void ExitLogicManager();
    // Runs a local event loop for `ms` milliseconds.
    static void Wait(int ms);

    // Called by the protocol stacks: once a logger has identified itself, and
    // after each status report (on the reporting manager's parser thread).
    void UpdateConversionLogger(ILogger* logger);
    void UpdateSetupInfoFromCore(ILogger* logger);
    // Every calibration back to its default (a logger was found).
    void ResetCalibrations(ILogger* logger);

    ILogger* GetActiveLogger();
    bool IsLoggerConnected();
    bool IsLoggerRunning();
    bool IsLoggerOnFirmwareUpdate();
    double GetConnectedLoggerType();
    int GetConnectedLoggerPort();
    int CountConnectedLoggers();
    ILogger* GetLogger(int type);

    // Runs the live functions over the samples stored since the last call:
    // once per stored batch, on the parser thread, under the store's run
    // lock (so the series its records point to stay alive); it must not
    // call back into store operations that take that lock.
    void CalculateOnLineFunctions();
    // Drops every live function (reset, logger lost, set-up changed).
    void ClearOnLineFunctions();
    // ---- User requests and logger commands ----
    // Each command function traces its name, does nothing more for a null
    // logger, and otherwise hands the logger one command record whose unused
    // fields are zero; `wake` goes to SendCmd unchanged. They run on the GUI
    // thread and on the link device's worker threads alike.
    static void StatusCmd(ILogger* logger, bool wake);
    static void RunCmd(ILogger* logger, bool wake);
    static void GetNotesCmd(ILogger* logger, bool wake);
    // The set-up record's sensors, rate, samples and trigger, and the run mode.
    static void SetupCmd(ILogger* logger, bool wake);
    static void SendDownloadCmd(ILogger* logger, bool wake);
    static void StopCmd(ILogger* logger, bool wake);
    static void LogClearCmd(ILogger* logger, bool wake);
    static void GetLastExperimentNumberToQueu(ILogger* logger, bool wake);
    void SelectiveFetchToQueu(ILogger* logger, int unused, bool wake);
    // Sends the 35 note blocks in order.
    static void UpdateNotesCmd(ILogger* logger, bool wake);
    static void GetStatusByteToQueu(ILogger* logger, bool wake);
    static void GetTimingParametersCmd(ILogger* logger, bool wake);
    // `params` holds 4 bytes (null sends zeros).
    static void SetTimingParametersCmd(ILogger* logger, const quint8* params, bool wake);
    static void TimingRunCmd(ILogger* logger, bool wake);
    static void SendLoggerRenameCmd(ILogger* logger, const QString& unused, bool wake);
    static void ManualSampleToQueu(ILogger* logger, bool wake);
    static void SnapshotCmd(ILogger* logger, bool wake);
    static void SetInputModeCmd(ILogger* logger, quint8 mode, bool wake);
    static void SendSetAutoDetectCmd(ILogger* logger, quint8 mode, bool wake);
    static void SendLoggerSetAverageWindowCmd(ILogger* logger, quint8 window, bool wake);
    // Only to a connected logger.
    static void SendLoggerUploadFirmwareCmd(ILogger* logger, bool wake);
    static void SendSetSensorRange(ILogger* logger, bool wake);
    static void SendSetCalibration(ILogger* logger, bool wake);
    // Only to firmware 1.8 and later; older firmware does not know the request.
    static void SendWriteSensorId(ILogger* logger, bool wake);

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

    // Members in construction order; destruction runs in reverse.
    CDeviceDetectionManager* m_pDetectionManager = nullptr;
    CSettings m_Settings;
    CDataManager m_DataManager;
    CSensorInfo m_SensorInfo;
    CSensorsCalibration m_SensorsCalibration;
    CTallyonManager* m_pTallyonManager = nullptr;
    CQordaneManager* m_pQordaneManager = nullptr;
    // Written by the enumeration on a pool thread; the GUI thread acts on it
    // only after the enumeration has finished.
    ILogger* m_pActiveLogger = nullptr;
    ILogger* m_Loggers[LoggerSlots] = {nullptr, nullptr, nullptr, nullptr};
    bool m_bRelayOn = false;
    CHexDump m_HexDump;
    qint32 m_nConverterFullScale = 0;
    // The sample period of the run being recorded: set by the logger's worker
    // as a run starts while the windows convert readings with it.
    SamplePeriodRecord RunSamplePeriod() const;
    void SetRunSamplePeriod(const SamplePeriodRecord& period);
    QFutureWatcher<void> m_EnumerationWatcher;
    CCalculateOnLineFunctions m_OnLineFunctions;
    COnLineFunctionTable m_OnLineFunctionTable;
    QFile m_FirmwareFile;
    XMLRPC* m_pXmlRpc = nullptr;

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

    mutable QMutex m_RunSamplePeriodMutex;
    SamplePeriodRecord m_RunSamplePeriod;
};
