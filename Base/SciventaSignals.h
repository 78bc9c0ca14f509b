#pragma once
#include "Base/ShellExport.h"
#include <QObject>
#include <QString>
#include <atomic>
#include <limits>

// The application-wide relay of notifications. Senders on any thread emit;
// receivers live on the GUI thread (the hub's thread) and are connected by
// signature with the automatic connection type, so their slots run there.
//
// LoggerNewDataArrived is announced once per stored row, up to 100,000
// times a second. Announced on a worker, it is not queued per receiver: the
// worker counts it and posts one call to the hub per burst, and the hub
// emits it once on its own thread for the whole burst; a worker posts at
// most one such call every DataPostSpacingMs, and rows counted meanwhile
// join the next one (FlushNewData posts them when the worker's data
// pauses). Every receiver only notes that data came (or reads the newest
// value), so one emission stands for any number of rows. Any other signal
// sent through an emitter method from a worker first closes the pending
// burst, so receivers see new data and the other signals in the order the
// worker sent them. Workers therefore raise hub signals through the emitter
// methods only.
//
// Threads: the emitter methods may be called from any thread; construction,
// destruction and connections belong to the GUI thread.
class CSciventaSignals : public QObject
{
    Q_OBJECT
public:
    // GUI thread.
    explicit CSciventaSignals(QObject* parent = nullptr) : QObject(parent) {}

    // The least time between two posts of new data from workers: each post
    // wakes the GUI thread, and its windows draw on their own timers (every
    // 50 ms) anyway, so at most every other 10 ms block of a fast run posts.
    static constexpr int DataPostSpacingMs = 20;
    // Any thread: posts the new-data rows counted on a worker and not yet
    // posted, without waiting for the spacing. A worker calls it when its
    // data pauses, so the last rows before a pause reach the windows at once.
    void FlushNewData();

    // Any thread. Each emits its signal; from a worker, the signal reaches
    // the receivers queued, after every new-data emission sent before it.

    void SignalLoggerStartDetection();
    void SignalLoggerEndDtetection(bool found);
    void SignalLoggerStatusArrived(int status);
    void SignalLoggerStartedRun();
    SV_SHELL_EXPORT void SignalLoggerNewDataArrived();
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
    SV_SHELL_EXPORT void SignalVideoPlaybackStart(int value);
    SV_SHELL_EXPORT void SignalVideoPlaybackSample(int value);
    SV_SHELL_EXPORT void SignalVideoPlaybackStop();
    void SignalVideoRecordStart();
    void SignalVideoRecordStop();
    void SignalVideoRecordPause();
    SV_SHELL_EXPORT void SignalVideoAnalysisStart(int value);
    SV_SHELL_EXPORT void SignalVideoAnalysisStop();
    SV_SHELL_EXPORT void SignalVideoStopAllStreams();
    void SignalHasNewDataToSave();
    void SignalGuiModallessMsg(const QString& title, const QString& text, bool okButton);

    // Signals (any thread may raise them; workers use the emitter methods).
Q_SIGNALS:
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
    SV_SHELL_EXPORT void VideoRecordStop();
    void VideoRecordPaused();
    void VideoAnalysisStart(int);
    void VideoAnalysisStop();
    void VideoStopAllStreams();
    void HasNewDataToSave();
    void sensorListHasChanged();
    void GuiModallessMsg(QString, QString, bool);

private:
    bool OnHubThread() const;
    // Worker side: hands the pending new-data count over to the hub's thread
    // ahead of another signal.
    void CloseDataBurst();
    // Worker side: posts the pending count unless a post is on its way, or,
    // unless `now`, the last post is more recent than the spacing.
    void PostDataBurst(bool now);
    // Hub thread, called through the event queue: delivers what is pending
    // for a burst, unless another signal has already carried it; one
    // emission per burst of any size.
    Q_INVOKABLE void DeliverDataBurst(uint burst);
    Q_INVOKABLE void EmitNewData(qulonglong count);

    // New-data emissions counted on workers and not yet delivered: the low
    // bits count, the high bits number the burst, which moves on each time
    // another signal carries the count away.
    std::atomic<quint64> m_PendingData{0};
    // A DeliverDataBurst call is on its way to the hub's thread.
    std::atomic<bool> m_bBurstPosted{false};
    // When the last one was posted (steady clock, ms).
    std::atomic<qint64> m_nLastPostMs{std::numeric_limits<qint64>::min() / 2};
};
