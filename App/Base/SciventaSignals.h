/*
 * Declares both halves of the relay: methods that senders call, and the signals through which they
 * reach the receivers. An emission goes to the slots connected at that moment, so a receiver that
 * connects later learns nothing of earlier calls. Whoever needs the current state must ask for it
 * elsewhere.
 */
#pragma once
#include <QObject>
#include <QString>

// The application-wide relay of notifications. It holds no state; senders on
// any thread emit, receivers on the GUI thread are connected by signature
// with the automatic connection type, so their slots run queued there.
class CSciventaSignals : public QObject
{
    Q_OBJECT
public:
    // The thread this object lives in does not decide where slots run: an automatic connection
    // compares the emitting thread with the receiver's. A call made on the GUI thread therefore
    // runs GUI slots before it returns, so the caller must hold no non-recursive lock that such a
    // slot takes.
    explicit CSciventaSignals(QObject* parent = nullptr) : QObject(parent) {}

    void SignalLoggerStartDetection();
    void SignalLoggerEndDtetection(bool found);
    void SignalLoggerStatusArrived(int status);
    void SignalLoggerStartedRun();
    void SignalLoggerNewDataArrived();
    void SignalLoggerExperimentEnd();
    void SingnalLoggerSnapShotArrived();
    void SignalLoggerDisconnected();
    void SignalLoggerDownloadFinshed();
    void SignalLoggerDownloadStarted();
    void SignalLoggerShutDown();
    void SignalLoggerSetRangeFinished();
    void SignalLoggerEnteredBootLoaderMode();
    void SignalLoggerBootLoaderProgUpdate(int percent, QString text);
    void SignalLoggerBootLoaderFinshed(int result);
    void SignalUserStartedRun();
    void SignalUserStarteTimingRun();
    void SignalUserFirmwareUpdate();
    void SignalUserSetSensorRange();
    void SignalUserStopKeepAliveTimer();
    void SignalUserWriteSensorId();
    void SignalVideoPlaybackStart(int value);
    void SignalVideoPlaybackSample(int value);
    void SignalVideoPlaybackStop();
    void SignalVideoRecordStart();
    void SignalVideoRecordStop();
    void SignalVideoRecordPause();
    void SignalVideoAnalysisStart(int value);
    void SignalVideoAnalysisStop();
    void SignalVideoStopAllStreams();
    void SignalHasNewDataToSave();
    void SignalGuiModallessMsg(const QString& title, const QString& text, bool okButton);

Q_SIGNALS:
    // Spellings here are part of the interface, odd ones included: a SIGNAL() string that differs
    // still compiles, and the connection fails at run time.
    void LoggerStartDetection();
    void LoggerEndDtetection(bool);
    void LoggerStatusArrived(int);
    void LoggerStartedRun();
    void LoggerStartedTimingRun();
    void LoggerNewDataArrived();
    void LoggerExperimentEnd();
    void LoggerSnapShotArrived();
    void LoggerDisconnected();
    void LoggerDownloadFinshed();
    void LoggerDownloadStarted();
    void LoggerShutDown();
    void LoggerSetRangeFinished();
    void LoggerEnteredBootLoaderMode();
    // Queued delivery copies arguments through Qt's meta-type system, which already knows int,
    // bool and QString.
    void LoggerBootLoaderProgUpdate(int, QString);
    void LoggerBootLoaderFinshed(int);
    void UserStartedRun();
    void UserStartedTimingRun();
    void UserDetectionModeChanged();
    void UserFirmwareUpdate();
    void UserSetSensorRange();
    void UserStopKeepAliveTimer();
    void UserWriteSensorId();
    void dataKeyIsDeleted(int);
    void newFunctionData(int, int, int);
    void VideoPlaybackStart(int);
    void VideoPlaybackSample(int);
    void VideoPlaybackStop();
    void VideoRecordStart();
    void VideoRecordStop();
    void VideoRecordPaused();
    void VideoAnalysisStart(int);
    void VideoAnalysisStop();
    void VideoStopAllStreams();
    void HasNewDataToSave();
    void sensorListHasChanged();
    void GuiModallessMsg(QString, QString, bool);
};
