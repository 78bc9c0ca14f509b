#include "Base/SciventaSignals.h"
#include "Base/HandOver.h"
#include "Base/Trace.h"

#include <QMetaMethod>
#include <QThread>

#include <QTimerEvent>

#include <algorithm>

// Level of the GUI module in the trace.
static constexpr int kGuiTraceLevel = 2;

// Layout of the pending new-data word: the count in the low 40 bits (more
// than any backlog can reach), the burst number in the 24 above it.
static constexpr int kCountBits = 40;
static constexpr quint64 kCountMask = (quint64(1) << kCountBits) - 1;

bool CSciventaSignals::OnHubThread() const
{
    return QThread::currentThread() == thread();
}

void CSciventaSignals::CloseDataBurst()
{
    if (OnHubThread())
        return;  // emitted at once, as it always was
    // The burst moves on even with nothing pending: rows counted from now on
    // belong behind this signal, wherever their delivery comes from.
    quint64 current = m_PendingData.load(std::memory_order_acquire);
    while (!m_PendingData.compare_exchange_weak(current, ((current >> kCountBits) + 1) << kCountBits,
                                                std::memory_order_acq_rel, std::memory_order_acquire)) {
    }
    if ((current & kCountMask) == 0)
        return;
    // Posted before the caller's own signal, so it is delivered first; the
    // call already waiting for this burst finds it closed and does nothing.
    HandOver::Released(this);  // the call crosses Qt's event queue
    QMetaObject::invokeMethod(this, "EmitNewData", Qt::QueuedConnection, Q_ARG(qulonglong, current & kCountMask));
}

void CSciventaSignals::DeliverDataBurst(uint burst)
{
    HandOver::Acquired(this);
    quint64 current = m_PendingData.load();
    quint64 taken = 0;
    for (;;) {
        if (uint(current >> kCountBits) != burst) {
            // Carried away ahead of another signal. Rows counted since then
            // found this delivery due and posted none of their own: they get
            // one now, behind that signal.
            if ((current & kCountMask) != 0) {
                PostDataBurst();
                return;
            }
            break;
        }
        m_nDeliveredBurst = burst;
        if ((current & kCountMask) == 0)
            break;
        if (m_PendingData.compare_exchange_weak(current, current & ~kCountMask)) {
            taken = current & kCountMask;
            break;
        }
    }
    if (taken > 0)
        EmitNewData(taken);
    // Rows counted from now on wait for the end of the spacing.
    m_Spacing.start(DataPostSpacingMs, Qt::CoarseTimer, this);
}

void CSciventaSignals::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_Spacing.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    m_Spacing.stop();
    // Cleared before the count is looked at: a row counted after the look
    // finds the delivery no longer due and posts one itself.
    m_bDeliveryDue.store(false);
    const quint64 current = m_PendingData.load();
    if ((current & kCountMask) == 0 || m_bDeliveryDue.exchange(true))
        return;
    // Still the burst of the last delivery: no worker has sent another
    // signal since, so none waits in the queue ahead of these rows, and they
    // are delivered now. Otherwise they are posted, to come behind it.
    if (uint(current >> kCountBits) == m_nDeliveredBurst)
        DeliverDataBurst(m_nDeliveredBurst);
    else
        PostDataBurst();
}

// Receivers' slots only note that data came, so the rows of a burst need
// one emission, not one each (the parser's rate would otherwise cost the
// GUI thread a tenth of its time in slot calls).
void CSciventaSignals::EmitNewData(qulonglong count)
{
    HandOver::Acquired(this);
    if (count > 0)
        Q_EMIT LoggerNewDataArrived();
}

void CSciventaSignals::SignalLoggerStartDetection()
{
    Trace("SignalLoggerStartDetection", kGuiTraceLevel);
    CloseDataBurst();
    Q_EMIT LoggerStartDetection();
}

void CSciventaSignals::SignalLoggerEndDtetection(bool found)
{
    Trace("SignalLoggerEndDtetection", kGuiTraceLevel);
    CloseDataBurst();
    Q_EMIT LoggerEndDtetection(found);
}

void CSciventaSignals::SignalLoggerStatusArrived(int status)
{
    CloseDataBurst();
    Q_EMIT LoggerStatusArrived(status);
}

void CSciventaSignals::SignalLoggerStartedRun()
{
    Trace("SignalLoggerStartedRun", kGuiTraceLevel);
    CloseDataBurst();
    Q_EMIT LoggerStartedRun();
}

void CSciventaSignals::SignalLoggerNewDataArrived(qint64 rows)
{
    if (rows <= 0)
        return;
    if (OnHubThread()) {
        Q_EMIT LoggerNewDataArrived();
        return;
    }
    // Nobody listening: nothing to count (a plain emission would drop it too).
    static const QMetaMethod signal = QMetaMethod::fromSignal(&CSciventaSignals::LoggerNewDataArrived);
    if (!isSignalConnected(signal))
        return;
    // Bounded so no batch spills into the burst number; a delivery counts
    // as one emission whatever the total.
    m_PendingData.fetch_add(quint64(std::min<qint64>(rows, qint64(kCountMask >> 8))));
    // Counted before the flag is read, and the hub clears the flag before it
    // reads the count: one of the two always sees the other, so these rows
    // are delivered either way.
    if (m_bDeliveryDue.load() || m_bDeliveryDue.exchange(true))
        return;
    PostDataBurst();
}

void CSciventaSignals::PostDataBurst()
{
    // One call carries the whole burst, whatever it counts on arrival.
    const uint burst = uint(m_PendingData.load(std::memory_order_acquire) >> kCountBits);
    HandOver::Released(this);  // the call crosses Qt's event queue
    QMetaObject::invokeMethod(this, "DeliverDataBurst", Qt::QueuedConnection, Q_ARG(uint, burst));
}

void CSciventaSignals::SignalLoggerExperimentEnd()
{
    Trace("SignalLoggerExperimentEnd", kGuiTraceLevel);
    CloseDataBurst();
    Q_EMIT LoggerExperimentEnd();
}

void CSciventaSignals::SingnalLoggerSnapShotArrived()
{
    Trace("SingnalLoggerSnapShotArrived", kGuiTraceLevel);
    CloseDataBurst();
    Q_EMIT LoggerSnapShotArrived();
}

void CSciventaSignals::SignalLoggerDisconnected()
{
    Trace("SignalLoggerDisconnected", kGuiTraceLevel);
    CloseDataBurst();
    Q_EMIT LoggerDisconnected();
}

void CSciventaSignals::SignalLoggerDownloadFinshed()
{
    Trace("SignalLoggerDownloadFinshed", kGuiTraceLevel);
    CloseDataBurst();
    Q_EMIT LoggerDownloadFinshed();
}

void CSciventaSignals::SignalLoggerDownloadStarted()
{
    Trace("SignalLoggerDownloadStarted", kGuiTraceLevel);
    CloseDataBurst();
    Q_EMIT LoggerDownloadStarted();
}

void CSciventaSignals::SignalLoggerShutDown()
{
    Trace("SignalLoggerShutDown", kGuiTraceLevel);
    CloseDataBurst();
    Q_EMIT LoggerShutDown();
}

void CSciventaSignals::SignalLoggerSetRangeFinished()
{
    Trace("SignalLoggerSetRangeFinished", kGuiTraceLevel);
    CloseDataBurst();
    Q_EMIT LoggerSetRangeFinished();
}

void CSciventaSignals::SignalLoggerEnteredBootLoaderMode()
{
    Trace("SignalLoggerEnteredBootLoaderMode", kGuiTraceLevel);
    CloseDataBurst();
    Q_EMIT LoggerEnteredBootLoaderMode();
}

void CSciventaSignals::SignalLoggerBootLoaderProgUpdate(int percent, QString text)
{
    Trace("SignalLoggerBootLoaderProgUpdate", kGuiTraceLevel);
    CloseDataBurst();
    Q_EMIT LoggerBootLoaderProgUpdate(percent, text);
}

void CSciventaSignals::SignalLoggerBootLoaderFinshed(int result)
{
    Trace("SignalLoggerBootLoaderFinshed", kGuiTraceLevel);
    CloseDataBurst();
    Q_EMIT LoggerBootLoaderFinshed(result);
}

void CSciventaSignals::SignalUserStartedRun()
{
    Trace("SignalUserStartedRun", kGuiTraceLevel);
    CloseDataBurst();
    Q_EMIT UserStartedRun();
}

void CSciventaSignals::SignalUserStarteTimingRun()
{
    Trace("SignalUserStarteTimingRun", kGuiTraceLevel);
    CloseDataBurst();
    Q_EMIT UserStartedTimingRun();
}

void CSciventaSignals::SignalUserFirmwareUpdate()
{
    Trace("SignalUserFirmwareUpdate", kGuiTraceLevel);
    CloseDataBurst();
    Q_EMIT UserFirmwareUpdate();
}

void CSciventaSignals::SignalUserSetSensorRange()
{
    Trace("SignalUserSetSensorRange", kGuiTraceLevel);
    CloseDataBurst();
    Q_EMIT UserSetSensorRange();
}

void CSciventaSignals::SignalUserStopKeepAliveTimer()
{
    Trace("SignalUserStopKeepAliveTimer", kGuiTraceLevel);
    CloseDataBurst();
    Q_EMIT UserStopKeepAliveTimer();
}

void CSciventaSignals::SignalUserWriteSensorId()
{
    Trace("SignalUserWriteSensorId", kGuiTraceLevel);
    CloseDataBurst();
    Q_EMIT UserWriteSensorId();
}

void CSciventaSignals::SignalVideoPlaybackStart(int value)
{
    Trace("SignalVideoPlaybackStart", kGuiTraceLevel);
    CloseDataBurst();
    Q_EMIT VideoPlaybackStart(value);
}

void CSciventaSignals::SignalVideoPlaybackSample(int value)
{
    Trace("SignalVideoPlaybackSample", kGuiTraceLevel);
    CloseDataBurst();
    Q_EMIT VideoPlaybackSample(value);
}

void CSciventaSignals::SignalVideoPlaybackStop()
{
    Trace("SignalVideoPlaybackStop", kGuiTraceLevel);
    CloseDataBurst();
    Q_EMIT VideoPlaybackStop();
}

void CSciventaSignals::SignalVideoRecordStart()
{
    Trace("SignalVideoRecordStart", kGuiTraceLevel);
    CloseDataBurst();
    Q_EMIT VideoRecordStart();
}

void CSciventaSignals::SignalVideoRecordStop()
{
    Trace("SignalVideoRecordStop", kGuiTraceLevel);
    CloseDataBurst();
    Q_EMIT VideoRecordStop();
}

void CSciventaSignals::SignalVideoRecordPause()
{
    Trace("SignalVideoRecordPause", kGuiTraceLevel);
    CloseDataBurst();
    Q_EMIT VideoRecordPaused();
}

void CSciventaSignals::SignalVideoAnalysisStart(int value)
{
    CloseDataBurst();
    Q_EMIT VideoAnalysisStart(value);
}

void CSciventaSignals::SignalVideoAnalysisStop()
{
    CloseDataBurst();
    Q_EMIT VideoAnalysisStop();
}

void CSciventaSignals::SignalVideoStopAllStreams()
{
    CloseDataBurst();
    Q_EMIT VideoStopAllStreams();
}

void CSciventaSignals::SignalHasNewDataToSave()
{
    CloseDataBurst();
    Q_EMIT HasNewDataToSave();
}

void CSciventaSignals::SignalGuiModallessMsg(const QString& title, const QString& text, bool okButton)
{
    CloseDataBurst();
    Q_EMIT GuiModallessMsg(title, text, okButton);
}
