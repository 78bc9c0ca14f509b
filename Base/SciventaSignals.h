#pragma once
#include "Base/ShellExport.h"
#include <QBasicTimer>
#include <QObject>
#include <QString>
#include <atomic>

// The application-wide relay of notifications. Senders on any thread emit;
// receivers live on the GUI thread (the hub's thread) and are connected by
// signature with the automatic connection type, so their slots run there.
//
// LoggerNewDataArrived is announced once per batch of stored rows, with
// the batch's row count, up to 100,000 rows a second. Announced on a
// worker, it is not queued per receiver: the worker adds the count to a
// pending total and, unless a delivery is already due, posts one call to
// the hub, which emits the signal once on its own thread for everything
// pending. After each delivery the hub keeps new posts back for
// DataPostSpacingMs; rows counted meanwhile are delivered by the hub itself
// when that spacing ends, so no worker has to flush what it announced.
// Every receiver only notes that data came (or reads the newest value), so
// one emission stands for any number of rows. Any other signal sent through
// an emitter method from a worker first closes the pending burst, so
// receivers see new data and the other signals in the order the worker
// sent them. Workers therefore raise hub signals through the emitter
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

    // The time between two deliveries of new data from workers (a coarse
    // timer's, which the event loop may join to its other timers' wakes):
    // each wakes the GUI thread, and its windows draw on their own timers
    // (every 50 ms) anyway, so about every other 10 ms block of a fast run
    // wakes it.
    static constexpr int DataPostSpacingMs = 20;

    // Any thread. Each emits its signal; from a worker, the signal reaches
    // the receivers queued, after every new-data emission sent before it.

    void SignalLoggerStartDetection();
    void SignalLoggerEndDtetection(bool found);
    void SignalLoggerStatusArrived(int status);
    void SignalLoggerStartedRun();
    void SignalLoggerNewDataArrived() { SignalLoggerNewDataArrived(1); }
    // `rows` rows stored in one batch (nothing when rows <= 0): one call per
    // batch, at the same cost whatever its size.
    SV_SHELL_EXPORT void SignalLoggerNewDataArrived(qint64 rows);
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

protected:
    // Hub thread: the spacing after a delivery has ended.
    void timerEvent(QTimerEvent* event) override;

private:
    bool OnHubThread() const;
    // Worker side: hands the pending new-data count over to the hub's thread
    // ahead of another signal.
    void CloseDataBurst();
    // Any thread: posts one delivery of the current burst to the hub's thread.
    void PostDataBurst();
    // Hub thread, called through the event queue: delivers what is pending
    // for a burst, unless another signal has already carried it; one
    // emission per burst of any size. Then opens the spacing.
    Q_INVOKABLE void DeliverDataBurst(uint burst);
    Q_INVOKABLE void EmitNewData(qulonglong count);

    // New-data rows counted on workers and not yet delivered: the low bits
    // count, the high bits number the burst, which moves on each time
    // another signal carries the count away.
    std::atomic<quint64> m_PendingData{0};
    // A delivery is due: a DeliverDataBurst call is on its way to the hub's
    // thread, or the spacing after the last one has not ended (the hub then
    // looks at what is pending itself). Workers post only when it is clear.
    std::atomic<bool> m_bDeliveryDue{false};
    // Hub thread: the spacing after the last delivery, and the burst that
    // delivery was for.
    QBasicTimer m_Spacing;
    uint m_nDeliveredBurst = 0;
};
