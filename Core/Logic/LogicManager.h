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

    // Runs the live functions over the samples stored since the last call.
    void CalculateOnLineFunctions();
    static void StopCmd(ILogger* logger, bool wake);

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
    SamplePeriodRecord m_RunSamplePeriod;
    QFutureWatcher<void> m_EnumerationWatcher;
    CCalculateOnLineFunctions m_OnLineFunctions;
    OnLineFunctionRecord m_OnLineFunctionRecords[MaxOnLineFunctions];
    qint16 m_nOnLineFunctions = 0;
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

private:
    void EnumerateLoggers();
    // Whether any filled slot answers the query with true.
    bool AnySlot(bool (ILogger::*query)());
    ILogger* FirstConnected();

    // TODO(stand-in): the set-up record belongs to the set-up controller;
    // until it exists the logic manager provides one when nobody else has.
    CSetupInfo* m_pOwnedSetupInfo = nullptr;
};
