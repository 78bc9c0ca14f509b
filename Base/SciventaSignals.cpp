#include "Base/SciventaSignals.h"
#include "Base/HandOver.h"
#include "Base/Trace.h"

#include <QMetaMethod>
#include <QThread>

#include <chrono>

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
    quint64 current = m_PendingData.load(std::memory_order_acquire);
    quint64 next;
    do {
        // Nothing pending means no call of this burst is waiting either.
        if ((current & kCountMask) == 0)
            return;
        next = ((current >> kCountBits) + 1) << kCountBits;
    } while (!m_PendingData.compare_exchange_weak(current, next, std::memory_order_acq_rel,
                                                  std::memory_order_acquire));
    // Posted before the caller's own signal, so it is delivered first; the
    // call already waiting for this burst finds it closed and does nothing.
    HandOver::Released(this);  // the call crosses Qt's event queue
    QMetaObject::invokeMethod(this, "EmitNewData", Qt::QueuedConnection, Q_ARG(qulonglong, current & kCountMask));
}

void CSciventaSignals::DeliverDataBurst(uint burst)
{
    HandOver::Acquired(this);
    // Cleared before the count is taken: a row counted after the take may
    // post again, so none is left without a post on its way.
    m_bBurstPosted.store(false, std::memory_order_release);
    quint64 current = m_PendingData.load(std::memory_order_acquire);
    do {
        if (uint(current >> kCountBits) != burst) {
            // Carried away ahead of another signal. Rows counted since then
            // found this call on its way and posted none of their own: they
            // get one now, behind that signal.
            if ((current & kCountMask) != 0)
                PostDataBurst(true);
            return;
        }
        if ((current & kCountMask) == 0)
            return;
    } while (!m_PendingData.compare_exchange_weak(current, current & ~kCountMask, std::memory_order_acq_rel,
                                                  std::memory_order_acquire));
    EmitNewData(current & kCountMask);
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

void CSciventaSignals::SignalLoggerNewDataArrived()
{
    if (OnHubThread()) {
        Q_EMIT LoggerNewDataArrived();
        return;
    }
    // Nobody listening: nothing to count (a plain emission would drop it too).
    static const QMetaMethod signal = QMetaMethod::fromSignal(&CSciventaSignals::LoggerNewDataArrived);
    if (!isSignalConnected(signal))
        return;
    m_PendingData.fetch_add(1, std::memory_order_acq_rel);
    PostDataBurst(false);
}

void CSciventaSignals::FlushNewData()
{
    if (OnHubThread() || (m_PendingData.load(std::memory_order_acquire) & kCountMask) == 0)
        return;
    PostDataBurst(true);
}

void CSciventaSignals::PostDataBurst(bool now)
{
    const qint64 ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::steady_clock::now().time_since_epoch())
                          .count();
    if (!now && ms - m_nLastPostMs.load(std::memory_order_relaxed) < DataPostSpacingMs)
        return;
    if (m_bBurstPosted.exchange(true, std::memory_order_acq_rel))
        return;
    m_nLastPostMs.store(ms, std::memory_order_relaxed);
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
