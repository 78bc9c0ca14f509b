/*
 * Drives a complete main window through starting, stopping and recording runs, with faked run
 * commands, camera and microphone in place of real devices. Shell builds the window and turns
 * short event words into clicks, hub signals and timer expiries; table rows then state what button
 * state, commands and message boxes must result. Further tests cover locked recordings, recording
 * failures, firmware and download dialogs, and the look of the buttons. Fakes are declared ahead
 * of the Shell that uses them, so they outlive it. Private members are read and set directly, so
 * renaming one there breaks these tests.
 */
#include "Base/Timing.h"
#include "App/WindowsManager.h"
#include "Core/Data/SetupInfo.h"
#include "Gui/Setup/SetupWindow.h"
#include "App/Window/CustomRecordButton.h"
#include "Video/VideoAnlysisWindow.h"
#include "ShellFixture.h"
#include "video/FakeCamera.h"
#include "video/VideoTestKit.h"

#include <QBoxLayout>
#include <QProgressDialog>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Expected when the guard timer runs out on an unanswered start. The list of boxes is compared
// whole, so the text must match exactly and appear once.
const QString kNoStart = QStringLiteral("Logger failed to start running. Please reconnect the logger.");
const QString kNoAudio = QStringLiteral("Sciventa4 cannot detect any audio input. Please check your video setup.");
// Given to every state machine row, though the delay rows are the ones that depend on it. Its
// length does not affect a result, because the "delay" event fires the timer by hand.
constexpr int kDelayMs = 1000;

// Periods at their real length, so that no timer runs out by itself while a
// test steps the state machine; the test fires them.
// A scripted camera and microphone, and a home of its own for the files.
struct RecordingDevices : FakeDevices {
    QTemporaryDir home;
    // Read by its member initializer, before the constructor body overwrites HOME. Moving this
    // into the body after qputenv would save the temporary path instead.
    QByteArray oldHome = qgetenv("HOME");
    // With audio false the camera stays present but the microphone table is empty, which is the
    // situation that must produce kNoAudio.
    explicit RecordingDevices(bool audio = true)
        : FakeDevices(true, audio ? QHash<int, QString>{{0, QStringLiteral("Mic")}} : QHash<int, QString>{})
    {
        qputenv("HOME", home.path().toUtf8());
    }
    // The body runs before the members are destroyed, so HOME points away from the temporary
    // directory before that directory is removed.
    ~RecordingDevices() { qputenv("HOME", oldHome); }
    // The new window's camera start counts as done (the test's buttons must
    // keep the state it gave them, so no event loop runs here).
    static void Ready(CVideoAnlysisWindow* w) { w->m_bBusy = false; }
};

// Member order matters: commands is handed to the window by address and so must be destroyed after
// w, and m refers to a member of w and so must be initialized after it.
struct Shell {
    FakeRunCommands commands;
    MainWindow w;
    CWindowsManager& m = w.m_WindowsManager;
    CustomRunButton* button = nullptr;
    CSciventaSignals* hub = nullptr;
    explicit Shell()
    {
        BuildShell(w, &commands);
        w.show();
        button = w.m_pRunButton;
        hub = m.m_pSignals;
        // Reports a logger first, then enables the button explicitly: Qt does not deliver mouse
        // clicks to a disabled widget, so without this a press could be lost before the state
        // machine sees it.
        m.loggerDetected(true);
        button->setEnabled(true);
    }
    CSetupInfo* setup() { return m.m_pSetupWindow->GetSetupInfo(); }
    // The point is fixed at the middle of the 60 pixel face, so it does not shift when the button
    // is extended to 102 pixels for its sub-button.
    void press() { QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30)); }
    // A running timer runs out now; one that is not running does nothing.
    static void fire(QTimer* timer)
    {
        if (!timer->isActive())
            return;
        // Stopped before the signal goes out, so that a handler which starts the timer again keeps
        // it running; stopping afterwards would cancel that restart.
        timer->stop();
        // Invoked by name because QTimer::timeout is a private signal that outside code cannot
        // emit. Directly connected handlers have finished when this returns.
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
    }
    // Translates one word of a table row into an action. "guard" and "stopping" fire the same
    // timer, which serves both the wait for a start to be acknowledged and the wait after a run
    // has ended; the two words only tell the reader which wait is meant. An unknown word fails the
    // test instead of being skipped.
    void act(const QString& event)
    {
        if (event == "press") press();
        else if (event == "ack") hub->SignalLoggerStartedRun();
        else if (event == "end") hub->SignalLoggerExperimentEnd();
        else if (event == "guard" || event == "stopping") fire(m.m_pLoggerProtectionTimer);
        else if (event == "delay") fire(&m.m_pSetupWindow->m_TriggerDelayTimer);
        else if (event == "disconnect") hub->SignalLoggerDisconnected();
        else if (event == "lost") hub->SignalLoggerEndDtetection(false);
        else if (event == "manual") m.OnManual();
        else QFAIL(qPrintable("unknown event " + event));
        // Delivers queued signals and posted events now, so the next word of the row meets the
        // finished result of this one.
        QCoreApplication::processEvents();
    }
};
}  // namespace

// QtTest runs the private slots as tests and takes the rows for each from the slot of the same
// name ending in _data. A renamed test therefore needs its data slot renamed too.
class TestRunControl : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void stateMachine_data();
    void stateMachine();
    void lockedRecording_data();
    void lockedRecording();
    void recordButtonDebounce();
    void recordFailures_data();
    void recordFailures();
    void firmwareResult_data();
    void firmwareResult();
    void downloadDialogClosesWithTheLogger();
    void runButtonFrames();
    void runButtonHitAndExtension_data();
    void runButtonHitAndExtension();
    void topBarOrderAndLooks();
};

void TestRunControl::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // Shortens the program's periods to a hundredth for this executable. stateMachine asks for
    // factor 1.0 instead, which is why it can compare the guard interval with a full 7000.
    Timing::SetScale(0.01);
    // A recording's stop loads its file: played by the test's player, not
    // the system's media back end.
    CVideoAnlysisWindow::SetPlayerFactory([](QObject* parent) {
        auto* player = new FakePlayer(parent);
        player->m_Frames = {NumberedFrame(0)};  // a loaded file has its video
        return player;
    });
}

// Trigger 0 starts at once, 1 and 2 wait for a level and 5 waits for a delay; mode 1 is the timing
// mode. The button states seen in the rows are 0 idle, 1 start awaiting its answer, 2 stop
// awaiting the end, 4 running and 7 waiting for a trigger.
void TestRunControl::stateMachine_data()
{
    QTest::addColumn<int>("trigger");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("allow");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("playing");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("runRequests");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QStringList>("boxes");

    const QStringList none;
    // The upload command belongs to the acknowledgement, not to the press: the next row, which is
    // never acknowledged, ends with nothing sent.
    QTest::newRow("immediate start acknowledged")
        << 0 << 0 << true << true << QStringList{"press", "ack"} << 4 << true << true << 1
        << QStringList{"LiveUpload"} << none;
    QTest::newRow("immediate start not acknowledged is undone")
        << 0 << 0 << true << true << QStringList{"press", "guard"} << 0 << false << false << 1 << none
        << QStringList{kNoStart};
    // The second press lands on a disabled button and is lost, so the state stays 1 and the
    // request count stays 1.
    QTest::newRow("pending immediate start: button disabled")
        << 0 << 0 << true << true << QStringList{"press", "press"} << 1 << false << false << 1 << none << none;
    // Traced: press gives state 1, ack gives 4 and sends LiveUpload, the second press gives 2 and
    // sends StopUpload and Stop, the end report sends EndExperiment, and the stopping timer brings
    // the button back to 0, enabled.
    QTest::newRow("stop and end of run")
        << 0 << 0 << true << true << QStringList{"press", "ack", "press", "end", "stopping"} << 0 << false << true
        << 1 << QStringList{"LiveUpload", "StopUpload", "Stop", "EndExperiment"} << none;
    // A further press in state 2 repeats Stop but not StopUpload, since the upload was already
    // ended by the first one.
    QTest::newRow("stop resent while waiting for the end")
        << 0 << 0 << true << true << QStringList{"press", "ack", "press", "press"} << 2 << true << true << 1
        << QStringList{"LiveUpload", "StopUpload", "Stop", "Stop"} << none;
    // A refused start makes no request and leaves the button idle and usable; the guard event that
    // follows must not produce the failed start message.
    QTest::newRow("start refused by the logic manager")
        << 0 << 0 << false << true << QStringList{"press", "guard"} << 0 << false << true << 0 << none << none;
    QTest::newRow("delayed start fires then acknowledged")
        << 5 << 0 << true << true << QStringList{"press", "delay", "ack"} << 4 << true << true << 1
        << QStringList{"LiveUpload"} << none;
    // Unlike the immediate start, the button stays enabled and playing here, because a press
    // during the delay has to be able to cancel it.
    QTest::newRow("delayed start waits without a request")
        << 5 << 0 << true << true << QStringList{"press"} << 7 << true << true << 0 << none << none;
    // The last event does nothing if the cancel stopped the delay timer, as fire skips an inactive
    // one. A timer left running would show up as a run request. Only Stop is sent, as no upload
    // had begun.
    QTest::newRow("delayed start cancelled")
        << 5 << 0 << true << true << QStringList{"press", "press", "delay"} << 2 << true << true << 0
        << QStringList{"Stop"} << none;
    QTest::newRow("fired delay not acknowledged is guarded")
        << 5 << 0 << true << true << QStringList{"press", "delay", "guard"} << 0 << false << false << 1 << none
        << QStringList{kNoStart};
    // Contrast with the pending immediate start: after a fired delay the button still takes a
    // press, and that press stops the run even though no acknowledgement has come.
    QTest::newRow("press after a fired delay stops")
        << 5 << 0 << true << true << QStringList{"press", "delay", "press"} << 2 << true << true << 1
        << QStringList{"Stop"} << none;
    // The request goes out at the press, before the level is reached, and the wait has no limit:
    // the guard event neither undoes the start nor shows a message.
    QTest::newRow("level trigger requests at once and waits")
        << 1 << 0 << true << true << QStringList{"press", "guard"} << 7 << true << true << 1 << none << none;
    QTest::newRow("level trigger reached")
        << 2 << 0 << true << true << QStringList{"press", "ack"} << 4 << true << true << 1
        << QStringList{"LiveUpload"} << none;
    QTest::newRow("level trigger cancelled")
        << 1 << 0 << true << true << QStringList{"press", "press"} << 2 << true << true << 1
        << QStringList{"Stop"} << none;
    // State 1 as for a pending immediate start, but the button stays enabled and two guard events
    // leave everything in place, so a long wait is not taken for a dead logger.
    QTest::newRow("timing start waits without limit")
        << 0 << 1 << true << true << QStringList{"press", "guard", "guard"} << 1 << false << true << 1 << none
        << none;
    QTest::newRow("timing start cancelled by a press")
        << 0 << 1 << true << true << QStringList{"press", "guard", "press"} << 2 << false << true << 1
        << QStringList{"Stop"} << none;
    // Only the fake commands report no connection; the window was still told of a logger.
    // EndExperiment is sent, yet the button remains in state 4.
    QTest::newRow("end report without a logger leaves the state")
        << 0 << 0 << true << false << QStringList{"press", "ack", "end"} << 4 << true << true << 1
        << QStringList{"LiveUpload", "EndExperiment"} << none;
    // Ends the run without sending a Stop and leaves the button disabled. The next row reaches
    // idle through a detection result instead, and there the button stays enabled.
    QTest::newRow("disconnection during a run")
        << 0 << 0 << true << true << QStringList{"press", "ack", "disconnect"} << 0 << false << false << 1
        << QStringList{"LiveUpload"} << none;
    QTest::newRow("detection without a logger during a run")
        << 0 << 0 << true << true << QStringList{"press", "ack", "lost"} << 0 << false << true << 1
        << QStringList{"LiveUpload"} << none;
    // The same call has two meanings: when idle it starts a run, and once that run is acknowledged
    // it sends Manual. The guard event in between must not undo the start.
    QTest::newRow("manual sampling starts a run, then samples")
        << 0 << 0 << true << true << QStringList{"manual", "guard", "ack", "manual"} << 4 << true << true << 1
        << QStringList{"LiveUpload", "Manual"} << none;
}

// Plays the events of one row in order against a fresh shell, then compares the final button state
// and everything that was requested, sent or shown on the way.
void TestRunControl::stateMachine()
{
    QFETCH(int, trigger);
    QFETCH(int, mode);
    QFETCH(bool, allow);
    QFETCH(bool, connected);
    QFETCH(QStringList, events);

    // Set before the shell is built, so that timers given their periods during construction get
    // the full length too.
    Deadline::ScopedPeriods periods(1.0, Deadline::Bound::Exact);
    BoxRecorder boxes;
    Shell s;
    // The shell has no measurements, so the periodic action update would turn
    // the button off at its next tick, which a slow machine reaches within a
    // case; these cases check what the run's own events do to the button.
    s.w.m_pUpdateTimer->stop();
    s.commands.allow = allow;
    s.commands.connected = connected;
    s.setup()->m_nTriggerType = trigger;
    s.setup()->m_nTriggerValue = kDelayMs;
    s.w.SetExperimentMode(mode);
    // Created after the set-up, so it counts only requests caused by the row's own events.
    QSignalSpy requests(s.hub, SIGNAL(UserStartedRun()));
    for (const QString& event : events) {
        s.act(event);
        // The guard runs exactly while a start waits for its answer.
        if (event == "press" && s.button->m_State == 1)
            QCOMPARE(s.m.m_pLoggerProtectionTimer->interval(), 7000);
    }

    QTEST(s.button->m_State, "state");
    QTEST(s.button->IsPlaying(), "playing");
    QTEST(s.button->isEnabled(), "enabled");
    // QTEST compares with the column's declared type, so the count is cast to the int that the
    // column holds.
    QTEST(int(requests.count()), "runRequests");
    // Compared as a whole list, so the order of commands and any repeated command matter, not just
    // their presence.
    QTEST(s.commands.sent, "sent");
    QTEST(boxes.seen, "boxes");
    // The display follows the state: an active run animates, a pending
    // trigger shows the waiting image, idle shows the idle image.
    if (s.button->m_State == 4)
        QVERIFY(s.button->IsAnimating());
    if (s.button->m_State == 0)
        QCOMPARE(int(s.button->FrameIndex()), 0);
    if (s.button->m_State == 7)
        QCOMPARE(int(s.button->FrameIndex()), int(CustomRunButton::WaitFrame));
}

void TestRunControl::lockedRecording_data()
{
    QTest::addColumn<bool>("window");
    QTest::addColumn<bool>("audio");
    QTest::addColumn<int>("recordStarts");
    QTest::addColumn<int>("runRequests");
    QTest::addColumn<QStringList>("boxes");
    // With sound available, one press leads to one recording and one run. The next row lacks a
    // microphone and must yield neither, only the message; the last has no video window, so the
    // lock holds nothing back and the run is requested directly.
    QTest::newRow("camera window with audio") << true << true << 1 << 1 << QStringList{};
    QTest::newRow("camera window without audio") << true << false << 0 << 0 << QStringList{kNoAudio};
    QTest::newRow("no video window starts at once") << false << true << 0 << 1 << QStringList{};
}

// Presses Run with the video lock on. The press starts the recording and waits inside the call, in
// a nested event loop, until the run can be requested; the test watches that wait from a timer and
// then follows the recording to the end of the run.
void TestRunControl::lockedRecording()
{
    QFETCH(bool, window);
    QFETCH(bool, audio);
    BoxRecorder boxes;
    RecordingDevices devices(audio);
    Shell s;
    if (window) {
        s.m.CreateVideoAnalysisWindow();
        s.m.m_pCurrentVideoAnalysisWindow = s.m.m_pVideoAnalysisWindow;
        RecordingDevices::Ready(qobject_cast<CVideoAnlysisWindow*>(s.m.m_pVideoAnalysisWindow));
    }
    // Enabled beforehand, as the run button is by the shell, so that finding both disabled during
    // the wait shows that the wait disabled them.
    s.w.m_pRecordButton->setEnabled(true);
    s.m.OnVideoLock();
    QVERIFY(s.m.m_bVideoLock);
    QSignalSpy records(s.hub, SIGNAL(VideoRecordStart()));
    QSignalSpy requests(s.hub, SIGNAL(UserStartedRun()));
    // The run is asked for only once the camera records.
    QList<bool> recordingAtRequest;
    // Notes at the moment of each request whether the camera was recording, because checking after
    // the press could not show the order. Without a window the entry is false.
    connect(s.hub, &CSciventaSignals::UserStartedRun, [&]() {
        auto* v = qobject_cast<CVideoAnlysisWindow*>(s.m.m_pVideoAnalysisWindow);
        recordingAtRequest << (v && v->IsRecording());
    });

    // Inside each wait both buttons are disabled and a second request is
    // ignored, so the recording cannot be toggled off again.
    QList<bool> enabledInWait;
    QTimer probe;
    connect(&probe, &QTimer::timeout, [&]() {
        if (!s.m.m_bLockedWait)
            return;
        enabledInWait << (s.button->isEnabled() || s.w.m_pRecordButton->isEnabled());
        s.m.OnRun();
        s.m.OnVideoRecordButton();
    });
    // The ticks arrive while the press is waiting in its own event loop, and the probe is stopped
    // straight afterwards so that the later waits do not trigger more run and record calls.
    probe.start(1);
    s.press();
    probe.stop();

    QTEST(int(records.count()), "recordStarts");
    QTEST(int(requests.count()), "runRequests");
    QTEST(boxes.seen, "boxes");
    // An empty list passes this check too, so the case that really waits also requires at least
    // one sample below.
    QVERIFY(!enabledInWait.contains(true));
    if (window && audio) {
        QVERIFY(!enabledInWait.isEmpty());
        QVERIFY(s.m.m_bVideoRecording);
        QCOMPARE(s.button->m_State, 1);
        // The run's end stops the recording after the stopping period.
        QSignalSpy stops(s.hub, SIGNAL(VideoRecordStop()));
        s.act("ack");
        // The acknowledgement does not stop it: frames keep going to the file.
        auto* recording = qobject_cast<CVideoAnlysisWindow*>(s.m.m_pVideoAnalysisWindow);
        // Taken after the acknowledgement as a baseline: with 12 frames written by then, the wait
        // below ends at 15.
        const int written = recording->m_pRecorder->writtenFrames();
        SV_WAIT_FOR(recording->m_pRecorder->writtenFrames() >= written + 3, 3000,
                    "three more frames of the recording after the acknowledgement");
        QCOMPARE(boxes.seen, QStringList());
        QCOMPARE(stops.count(), 0);
        s.act("end");
        // Here the stopping period runs out by itself instead of being fired by hand, so the test
        // waits for the signal with a generous limit.
        QTRY_COMPARE_WITH_TIMEOUT(stops.count(), 1, 10000);
        QVERIFY(!s.m.m_bVideoRecording);
        QCOMPARE(s.button->m_State, 0);
        // One entry, and true: the run was requested exactly once, and the camera was already
        // recording.
        QCOMPARE(recordingAtRequest, QList<bool>{true});
        // The stop loads the recording in its window.
        auto* v = qobject_cast<CVideoAnlysisWindow*>(s.m.m_pVideoAnalysisWindow);
        QVERIFY(!v->IsRecording());
        QVERIFY(QFileInfo(v->m_RecordFilePath).size() > 0);
        QCOMPARE(v->m_VideoFileName, v->m_RecordFilePath);
    }
}

void TestRunControl::recordButtonDebounce()
{
    BoxRecorder boxes;
    RecordingDevices devices;
    Shell s;
    s.m.CreateVideoAnalysisWindow();
    s.m.m_pCurrentVideoAnalysisWindow = s.m.m_pVideoAnalysisWindow;
    RecordingDevices::Ready(qobject_cast<CVideoAnlysisWindow*>(s.m.m_pVideoAnalysisWindow));
    QSignalSpy starts(s.hub, SIGNAL(VideoRecordStart()));
    QSignalSpy stops(s.hub, SIGNAL(VideoRecordStop()));
    // Two calls in a row stand for a double click. The second must be dropped, otherwise it would
    // stop the recording just begun and the stop count below would be 1.
    s.m.OnVideoRecordButton();
    s.m.OnVideoRecordButton();
    QCOMPARE(starts.count(), 1);
    QCOMPARE(stops.count(), 0);
    QVERIFY(s.w.m_pRecordButton->isChecked());
    QVERIFY(s.w.m_bRecording);
    QVERIFY(s.w.m_pRecordButton->IsAnimating());
    // The button takes no further call until this flag returns. Without the wait, the third call
    // would be ignored like the second and no stop would follow.
    QTRY_VERIFY_WITH_TIMEOUT(s.m.m_bRecordButtonReady, 2000);
    s.m.OnVideoRecordButton();
    QCOMPARE(stops.count(), 1);
    QVERIFY(!s.w.m_bRecording);
    QVERIFY(!s.w.m_pRecordButton->IsAnimating());
}

// "none" and "busy" fail before anything is recorded, while "error" breaks a recording already
// under way. The texts are compared whole, including the number in brackets.
void TestRunControl::recordFailures_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    QTest::newRow("no camera") << "none"
                               << "No camera was found. Please connect a camera and open a new video window.";
    QTest::newRow("camera taken") << "busy" << "Video source cannot be opened (2).";
    QTest::newRow("error while recording") << "error" << "Video source cannot be opened (3).";
}

// Every failure is told once, the workspace no longer believes it records,
// the button does not animate and the next press starts again; a locked run
// is not started on a recording that failed.
void TestRunControl::recordFailures()
{
    QFETCH(QString, fault);
    QFETCH(QString, message);
    BoxRecorder boxes;
    RecordingDevices devices;
    Shell s;
    s.m.CreateVideoAnalysisWindow();
    auto* v = qobject_cast<CVideoAnlysisWindow*>(s.m.m_pVideoAnalysisWindow);
    s.m.m_pCurrentVideoAnalysisWindow = v;
    // Waits for the window's own camera start to finish instead of clearing the busy flag by hand.
    // The faults are set only after that, so they hit the recording and not this first start.
    QTRY_COMPARE(s.m.m_pCameraOwnerWindow.data(), v);  // the window's stream runs
    QTRY_VERIFY(!v->m_bBusy);
    if (fault == "none")
        v->m_nVideoDevice = -1;
    if (fault == "busy")
        devices.Camera().m_nOpenError = AbstractGrabber::DeviceBusyError;
    QSignalSpy starts(s.hub, SIGNAL(VideoRecordStart()));
    QSignalSpy requests(s.hub, SIGNAL(UserStartedRun()));
    // The error case runs unlocked: its camera records before it fails, so a locked start would
    // already have requested the run and the count of zero below would not hold.
    if (fault != "error")
        s.m.OnVideoLock();
    s.m.OnVideoRecord();
    if (fault == "error") {
        QTRY_VERIFY(v->IsRecording());
        devices.Camera().Fail();
    }
    QTRY_COMPARE(boxes.seen, QStringList{message});
    QVERIFY(!s.m.m_bVideoRecording);
    QVERIFY(!s.w.m_pRecordButton->IsAnimating());
    QVERIFY(!v->IsRecording());
    // The locked start's wait ran inside the call and is over: no run followed.
    QVERIFY(!s.m.m_bLockedWait);
    QCOMPARE(requests.count(), 0);
    // Without a camera the start signal is never sent. In the other two cases it goes out once,
    // before the failure is known.
    QCOMPARE(starts.count(), fault == "none" ? 0 : 1);

    // The next press starts a recording again, once the load of what was
    // recorded before the error is done.
    QTRY_VERIFY(!v->m_bBusy);
    // Both faults are cleared whichever was set, and the lock is switched off if it was on, so the
    // second attempt is a plain recording with no run behind it.
    devices.Camera().m_nOpenError = 0;
    v->m_nVideoDevice = 0;
    if (s.m.m_bVideoLock)
        s.m.OnVideoLock();
    s.m.OnVideoRecord();
    QVERIFY2(s.m.m_bVideoRecording, qPrintable(boxes.seen.join(QLatin1Char('|'))));
    QTRY_VERIFY(v->IsRecording());
    // A few frames: a one-frame file is not loaded.
    SV_WAIT_FOR(v->m_pRecorder->writtenFrames() >= 3, 3000, "three frames of the new recording");
    s.m.OnVideoRecord();
    QVERIFY(!v->IsRecording());
    // Still the single message from the failure: the second recording started, stopped and loaded
    // without adding one.
    QVERIFY2(boxes.seen.size() == 1, qPrintable(boxes.seen.join(QLatin1Char('|'))));
}

void TestRunControl::firmwareResult_data()
{
    QTest::addColumn<QList<int>>("script");  // -2 disconnect, -3 stall, other a verdict; then 100 %
    QTest::addColumn<QString>("message");
    const QString ok = QStringLiteral("Update successful.");
    // Verdict 1 alone does not finish the update; the step of 100 afterwards stands for the logger
    // being back. In the next row verdict 0 ends it at once, with no further step.
    QTest::newRow("accepted, logger back") << QList<int>{1, 100} << ok;
    QTest::newRow("refused by the boot loader")
        << QList<int>{0} << QStringLiteral("Firmware update failed. The logger did not accept the firmware file.");
    // The progress text sent with 100 reads "Update successful.", yet without a verdict the result
    // must be reported as a failure.
    QTest::newRow("progress 100 without a verdict")
        << QList<int>{100} << QStringLiteral("Firmware update failed. The logger did not confirm the new firmware.");
    QTest::newRow("logger gone, update stalls")
        << QList<int>{-2, -3}
        << QStringLiteral("Firmware update failed: the logger stopped answering. Please reconnect the logger.");
}

// Puts an update in progress at 30 percent, then plays the script. The test runs no event loop
// between the steps, so the watchdog expires only when a step fires it. Whatever the path, the
// progress dialog must end hidden and the modeless box must carry the result.
void TestRunControl::firmwareResult()
{
    QFETCH(QList<int>, script);
    Shell s;
    QProgressDialog* dialog = s.m.m_pProgressDialog;
    s.hub->SignalLoggerEnteredBootLoaderMode();
    dialog->setRange(0, 100);
    dialog->show();
    s.hub->SignalLoggerBootLoaderProgUpdate(30, QStringLiteral("Firmware file transfer..."));
    for (int step : script) {
        if (step == -2) {
            s.hub->SignalLoggerDisconnected();
            QVERIFY(dialog->isVisible());  // an update re-enumerates on purpose
        } else if (step == -3) {
            // Does nothing if the watchdog is not running, in which case the dialog would stay
            // open and the check below would fail. The step thus also shows that a disconnection
            // leaves the watchdog active.
            Shell::fire(s.m.m_pFirmwareWatchdog);
        } else if (step == 100) {
            s.hub->SignalLoggerBootLoaderProgUpdate(100, QStringLiteral("Update successful."));
        } else {
            s.hub->SignalLoggerBootLoaderFinshed(step);
        }
    }
    QVERIFY(!dialog->isVisible());
    QTEST(s.w.m_pModelessMessageBox->text(), "message");
    QCOMPARE(s.w.m_pModelessMessageBox->windowTitle(), QStringLiteral("Firmware update"));
}

// Outside a firmware update a disconnection closes the progress dialog, the opposite of what
// firmwareResult requires. The second download checks the ordinary way of closing it.
void TestRunControl::downloadDialogClosesWithTheLogger()
{
    Shell s;
    QProgressDialog* dialog = s.m.m_pProgressDialog;
    QVERIFY(!dialog->isVisible());
    s.hub->SignalLoggerDownloadStarted();
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->labelText(), QStringLiteral("Downloading..."));
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    s.hub->SignalLoggerDisconnected();
    QVERIFY(!dialog->isVisible());

    s.hub->SignalLoggerDownloadStarted();
    s.hub->SignalLoggerDownloadFinshed();
    QVERIFY(!dialog->isVisible());
    // The disconnection cleared the detected flag: the end of a download looks
    // for the logger again.
    QCOMPARE(s.commands.sent, QStringList{"Detect"});
}

void TestRunControl::runButtonFrames()
{
    CustomRunButton button;
    button.InitIcons();
    // Samples both icon sets: the still images 0 to 2, the first animated frame 3, one from the
    // middle and the last frame 63. A missing picture would give a null pixmap.
    for (int set = 0; set < 2; ++set)
        for (int frame : {0, 1, 2, 3, 33, 63})
            QVERIFY2(!button.Icon(frame, set).pixmap(60, 60).isNull(), qPrintable(QString::number(frame)));

    button.StartAnimation();
    QCOMPARE(int(button.FrameIndex()), 3);
    // Jumps to the last frame to check the wrap: the next update must return to 3, not go on to 64
    // or back to the still images at 0 to 2.
    button.m_FrameIndex = 63;
    button.updateIcon();
    QCOMPARE(int(button.FrameIndex()), 3);
    // The waiting image over a running animation: the next tick shows the
    // stop image, then the animation goes on.
    button.StartPlay();
    QCOMPARE(int(button.FrameIndex()), 1);
    button.updateIcon();
    QCOMPARE(int(button.FrameIndex()), 2);
    button.updateIcon();
    QCOMPARE(int(button.FrameIndex()), 3);
    button.StopAnimation();
    QCOMPARE(int(button.FrameIndex()), 0);
    QVERIFY(!button.IsPlaying() && !button.IsAnimating());
    // Stopping play on a button that is already idle must leave the idle image in place.
    button.stopPlay();
    QCOMPARE(int(button.FrameIndex()), 0);
}

// The sensitive area lies inside the one pixel border of the 60 pixel face: x = 0 and x = 59 miss,
// while (1, 58) hits. x = 70 is within the extended width of 102 but beyond the face.
void TestRunControl::runButtonHitAndExtension_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<bool>("hit");
    QTest::newRow("centre") << QPoint(30, 30) << true;
    QTest::newRow("left border") << QPoint(0, 30) << false;
    QTest::newRow("top border") << QPoint(30, 0) << false;
    QTest::newRow("right border") << QPoint(59, 30) << false;
    QTest::newRow("just inside") << QPoint(1, 58) << true;
    QTest::newRow("beside, on the sub-button area") << QPoint(70, 30) << false;
}

void TestRunControl::runButtonHitAndExtension()
{
    QFETCH(QPoint, pos);
    QFETCH(bool, hit);
    CustomRunButton button;
    button.InitIcons();
    // Creates the sub-button before the button is extended, since the checks below use the pointer
    // from GetManualButton without testing it.
    button.CreateManualButton();
    button.SetExtended(true);
    button.show();
    QCOMPARE(button.width(), 102);
    QVERIFY(button.GetManualButton()->isVisible());
    QSignalSpy released(&button, SIGNAL(released()));
    // The click is sent to the main button itself even at x = 70, so the miss there comes from the
    // button's own hit test.
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, pos);
    QCOMPARE(released.count(), hit ? 1 : 0);
    button.SetExtended(false);
    QCOMPARE(button.width(), 60);
    QVERIFY(!button.GetManualButton()->isVisible());
}

void TestRunControl::topBarOrderAndLooks()
{
    Shell s;
    QLayout* bar = s.w.m_pTopBarLayout;
    QCOMPARE(bar->count(), 6);
    // The casts give both sides the type QWidget*, as QCOMPARE needs matching types. The indexes
    // count the spacer at 3 as an item, so inserting a widget shifts those after it.
    QCOMPARE(bar->itemAt(0)->widget(), static_cast<QWidget*>(s.w.m_pRunButton));
    QCOMPARE(bar->itemAt(1)->widget(), static_cast<QWidget*>(s.w.m_pLockButton));
    QCOMPARE(bar->itemAt(2)->widget(), static_cast<QWidget*>(s.w.m_pRecordButton));
    QVERIFY(bar->itemAt(3)->spacerItem());
    QCOMPARE(bar->itemAt(4)->widget(), static_cast<QWidget*>(s.w.m_pExperimentModeButton));
    QCOMPARE(bar->itemAt(5)->widget(), static_cast<QWidget*>(s.w.m_pToolBarTabs));
    QCOMPARE(s.w.m_pCentralLayout->itemAt(0)->widget(), s.w.m_pTopBar);
    QCOMPARE(s.w.m_pCentralLayout->itemAt(1)->widget(), static_cast<QWidget*>(&s.m));
    QCOMPARE(s.w.m_pRecordButton->size(), QSize(52, 52));
    QCOMPARE(s.w.m_pLockButton->size(), QSize(32, 52));
    QCOMPARE(s.w.m_pExperimentModeButton->size(), QSize(32, 32));
    QVERIFY(QFile::exists(CustomRecordButton::PicturePath(CustomRecordButton::AnimationPictures)));

    // The lock's state is shown through its style sheet, and each OnVideoLock call toggles it:
    // open, closed, open again.
    QVERIFY(s.w.m_pLockButton->styleSheet().contains("Lock_Open.png"));
    s.m.OnVideoLock();
    QVERIFY(s.w.m_pLockButton->styleSheet().contains("Lock_Close.png"));
    s.m.OnVideoLock();
    QVERIFY(s.w.m_pLockButton->styleSheet().contains("Lock_Open.png"));
    // Checks that the pictures are built into the program's resources; a missing one would
    // otherwise show only as a blank button.
    for (const char* image : {":/images/Video/Lock_Close.png", ":/images/RunModes/settings_normal.png",
                              ":/images/transperentIcon.png", ":/images/RunButton/ManualSampling_press.png",
                              ":/images/VideoCaptureButton/CaptureVideo_disable.png"})
        QVERIFY2(QFile::exists(QString::fromLatin1(image)), image);

    // The mode is kept in both the window and the run button, so a change through the window has
    // to reach both copies.
    s.w.SetExperimentMode(1);
    QCOMPARE(s.w.m_ExperimentMode, 1);
    QCOMPARE(s.button->m_ExperimentMode, 1);
}

// Supplies main with the QApplication that widgets need. The moc output is included after it
// because the test class is declared in a source file, not in a header.
QTEST_MAIN(TestRunControl)
#include "tst_runcontrol.moc"
