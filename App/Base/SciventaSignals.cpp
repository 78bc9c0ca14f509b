/*
 * Turns each method call into one emission of a Qt signal, with the arguments passed on unchanged.
 * Nothing is stored, checked or merged, so two equal calls give two emissions. Most methods hand
 * their own name to Trace before they emit; the few that do not are plain forwards.
 */
#include "App/Base/SciventaSignals.h"
#include "App/Base/Trace.h"

// Level of the GUI module in the trace.
static constexpr int kGuiTraceLevel = 2;

// The trace call comes first because a directly connected slot runs inside Q_EMIT: in this order
// the line precedes whatever the slot traces. The name is a hand-written literal, so renaming a
// method means changing its text too.
void CSciventaSignals::SignalLoggerStartDetection()
{
    Trace("SignalLoggerStartDetection", kGuiTraceLevel);
    Q_EMIT LoggerStartDetection();
}

void CSciventaSignals::SignalLoggerEndDtetection(bool found)
{
    Trace("SignalLoggerEndDtetection", kGuiTraceLevel);
    Q_EMIT LoggerEndDtetection(found);
}

void CSciventaSignals::SignalLoggerStatusArrived(int status)
{
    Q_EMIT LoggerStatusArrived(status);
}

void CSciventaSignals::SignalLoggerStartedRun()
{
    Trace("SignalLoggerStartedRun", kGuiTraceLevel);
    Q_EMIT LoggerStartedRun();
}

// Carries no data, so a receiver has to fetch the new values elsewhere. Calls are not combined:
// ten of them before the GUI thread gets to its events mean ten slot runs there.
void CSciventaSignals::SignalLoggerNewDataArrived()
{
    Q_EMIT LoggerNewDataArrived();
}

void CSciventaSignals::SignalLoggerExperimentEnd()
{
    Trace("SignalLoggerExperimentEnd", kGuiTraceLevel);
    Q_EMIT LoggerExperimentEnd();
}

void CSciventaSignals::SingnalLoggerSnapShotArrived()
{
    Trace("SingnalLoggerSnapShotArrived", kGuiTraceLevel);
    Q_EMIT LoggerSnapShotArrived();
}

void CSciventaSignals::SignalLoggerDisconnected()
{
    Trace("SignalLoggerDisconnected", kGuiTraceLevel);
    Q_EMIT LoggerDisconnected();
}

void CSciventaSignals::SignalLoggerDownloadFinshed()
{
    Trace("SignalLoggerDownloadFinshed", kGuiTraceLevel);
    Q_EMIT LoggerDownloadFinshed();
}

void CSciventaSignals::SignalLoggerDownloadStarted()
{
    Trace("SignalLoggerDownloadStarted", kGuiTraceLevel);
    Q_EMIT LoggerDownloadStarted();
}

void CSciventaSignals::SignalLoggerShutDown()
{
    Trace("SignalLoggerShutDown", kGuiTraceLevel);
    Q_EMIT LoggerShutDown();
}

void CSciventaSignals::SignalLoggerSetRangeFinished()
{
    Trace("SignalLoggerSetRangeFinished", kGuiTraceLevel);
    Q_EMIT LoggerSetRangeFinished();
}

void CSciventaSignals::SignalLoggerEnteredBootLoaderMode()
{
    Trace("SignalLoggerEnteredBootLoaderMode", kGuiTraceLevel);
    Q_EMIT LoggerEnteredBootLoaderMode();
}

// A queued connection stores its own copy of the text, so the caller may change or drop its string
// as soon as this returns.
void CSciventaSignals::SignalLoggerBootLoaderProgUpdate(int percent, QString text)
{
    Trace("SignalLoggerBootLoaderProgUpdate", kGuiTraceLevel);
    Q_EMIT LoggerBootLoaderProgUpdate(percent, text);
}

void CSciventaSignals::SignalLoggerBootLoaderFinshed(int result)
{
    Trace("SignalLoggerBootLoaderFinshed", kGuiTraceLevel);
    Q_EMIT LoggerBootLoaderFinshed(result);
}

void CSciventaSignals::SignalUserStartedRun()
{
    Trace("SignalUserStartedRun", kGuiTraceLevel);
    Q_EMIT UserStartedRun();
}

// Dropping "Signal" from this name does not give the signal's: receivers connect to
// UserStartedTimingRun().
void CSciventaSignals::SignalUserStarteTimingRun()
{
    Trace("SignalUserStarteTimingRun", kGuiTraceLevel);
    Q_EMIT UserStartedTimingRun();
}

void CSciventaSignals::SignalUserFirmwareUpdate()
{
    Trace("SignalUserFirmwareUpdate", kGuiTraceLevel);
    Q_EMIT UserFirmwareUpdate();
}

void CSciventaSignals::SignalUserSetSensorRange()
{
    Trace("SignalUserSetSensorRange", kGuiTraceLevel);
    Q_EMIT UserSetSensorRange();
}

void CSciventaSignals::SignalUserStopKeepAliveTimer()
{
    Trace("SignalUserStopKeepAliveTimer", kGuiTraceLevel);
    Q_EMIT UserStopKeepAliveTimer();
}

void CSciventaSignals::SignalUserWriteSensorId()
{
    Trace("SignalUserWriteSensorId", kGuiTraceLevel);
    Q_EMIT UserWriteSensorId();
}

void CSciventaSignals::SignalVideoPlaybackStart(int value)
{
    Trace("SignalVideoPlaybackStart", kGuiTraceLevel);
    Q_EMIT VideoPlaybackStart(value);
}

// Traced on every call, unlike SignalLoggerNewDataArrived, so the number of trace calls grows with
// the number of samples.
void CSciventaSignals::SignalVideoPlaybackSample(int value)
{
    Trace("SignalVideoPlaybackSample", kGuiTraceLevel);
    Q_EMIT VideoPlaybackSample(value);
}

void CSciventaSignals::SignalVideoPlaybackStop()
{
    Trace("SignalVideoPlaybackStop", kGuiTraceLevel);
    Q_EMIT VideoPlaybackStop();
}

void CSciventaSignals::SignalVideoRecordStart()
{
    Trace("SignalVideoRecordStart", kGuiTraceLevel);
    Q_EMIT VideoRecordStart();
}

void CSciventaSignals::SignalVideoRecordStop()
{
    Trace("SignalVideoRecordStop", kGuiTraceLevel);
    Q_EMIT VideoRecordStop();
}

// The signal ends in "Paused", the method in "Pause"; a connection string needs the former.
void CSciventaSignals::SignalVideoRecordPause()
{
    Trace("SignalVideoRecordPause", kGuiTraceLevel);
    Q_EMIT VideoRecordPaused();
}

void CSciventaSignals::SignalVideoAnalysisStart(int value)
{
    Q_EMIT VideoAnalysisStart(value);
}

void CSciventaSignals::SignalVideoAnalysisStop()
{
    Q_EMIT VideoAnalysisStop();
}

void CSciventaSignals::SignalVideoStopAllStreams()
{
    Q_EMIT VideoStopAllStreams();
}

void CSciventaSignals::SignalHasNewDataToSave()
{
    Q_EMIT HasNewDataToSave();
}

// Gives the caller no answer back. From a thread other than the receiver's it returns without
// waiting for the message to be shown.
void CSciventaSignals::SignalGuiModallessMsg(const QString& title, const QString& text, bool okButton)
{
    Q_EMIT GuiModallessMsg(title, text, okButton);
}
