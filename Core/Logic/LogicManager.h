#pragma once
#include <QFutureWatcher>
#include <QObject>

class XMLRPC;

// TODO(stand-in): the logic manager as far as start-up and exit need it. The
// run-control issue brings its data store, settings, catalogue, calibration
// store and logger managers.
class CLogicManager : public QObject
{
    Q_OBJECT
public:
    explicit CLogicManager(QObject* parent = nullptr);
    ~CLogicManager() override;

    void BuildSensorCatalogue();
    void CreateLoggers();
    void StartLoggersDetection();
    void ExitLogicManager();
    bool IsLoggerConnected();

    XMLRPC* m_pUploadClient = nullptr;

public Q_SLOTS:
    void UserStartedRun();
    void UserDetectionModeChanged();
    void UserFirmwareUpdate();
    void UserSetSensorRange();
    void UserStopKeepAliveTimer();
    void UserWriteSensorId();
    void LoggerEnumerationFinished();

private:
    QFutureWatcher<bool> m_EnumerationWatcher;
};
