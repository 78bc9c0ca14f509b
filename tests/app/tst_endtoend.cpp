#include "Base/CoreAccess.h"
#include "Base/SciventaSignals.h"
#include "Base/Timing.h"
#include "App/CustomRunButton.h"
#include "App/MainWindow.h"
#include "App/Window/Modal.h"
#include "Core/Data/DataBranch.h"
#include "Core/Data/DataManager.h"
#include "Core/Data/SetupInfo.h"
#include "Core/Logic/LogicManager.h"
#include "Core/Protocols/TallyonManager.h"
#include "fakes/CatalogueKinds.h"
#include "fakes/FakePortEnumerator.h"
#include "fakes/HubSpy.h"
#include "sim/TallyonSim.h"
#include "video/FakeCamera.h"
#include "video/VideoTestKit.h"

#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

// Start-up without a logger, then the simulated logger found by the Connect
// command, and the set-up record taking its two sensors at rate index 9 until
// stopped. The caller checks QTest::currentTestFailed().
static void ConnectSimulatedLogger(MainWindow& w, CTallyonSim& sim, CFakePortEnumerator& ports)
{
    CSciventaSignals* hub = w.m_WindowsManager.m_pSignals;
    CHubSpy detection(hub, SIGNAL(LoggerEndDtetection(bool)));
    w.Init();
    // No logger port on this machine: the first search finds nothing.
    QTRY_VERIFY_WITH_TIMEOUT(detection.count() >= 1, 10000);
    QCOMPARE(detection.last().at(0).toBool(), false);

    CLogicManager* logic = w.m_pLogicManager;
    QVERIFY(logic->m_pTallyonManager);
    const CSensorInfo& catalogue = logic->m_SensorInfo;
    const QVector<int> kinds = TwoPlainRunKinds(catalogue);
    QCOMPARE(kinds.size(), 2);

    sim.SetHelloId(QByteArray::fromHex("010902030405"));
    sim.SetSensors({{0, quint16(catalogue.m_Sensors[kinds[0]].m_SensorId), 0, 0, 2},
                    {1, quint16(catalogue.m_Sensors[kinds[1]].m_SensorId), 0, 0, 2}});
    QVERIFY(sim.Start());

    // The Connect command searches again; this time the logger answers hello.
    detection.clear();
    ports.AddPort(sim.SlavePath(), PortIds::TallyonVendorId, PortIds::TallyonProductId);
    logic->StartLoggersDetection();
    QTRY_VERIFY_WITH_TIMEOUT(!detection.isEmpty() && detection.last().at(0).toBool(), 10000);
    QVERIFY(logic->IsLoggerConnected());
    QCOMPARE(logic->GetConnectedLoggerType(), 70.0);

    // The set-up record takes the logger's sensors, as the set-up window does.
    CHubSpy status(hub, SIGNAL(LoggerStatusArrived(int)));
    LoggerCommand statusCommand;
    statusCommand.m_Command = quint8(LoggerCommandCode::Status);
    logic->m_pActiveLogger->SendCmd(statusCommand, true);
    QTRY_VERIFY_WITH_TIMEOUT(status.count() >= 1, 5000);
    CTallyonManager* manager = logic->m_pTallyonManager;
    QCOMPARE(manager->m_nChannels, 2);
    CSetupInfo* setup = CoreAccess::SetupInfo();
    QVERIFY(setup);
    // The status report reached the set-up record: ports, kinds and versions.
    const CSetupListsRecord reported = setup->LoggerSetup();
    QCOMPARE(reported.m_PortEntries.size(), 2);
    for (int row = 0; row < 2; ++row)
        QCOMPARE(reported.m_PortEntries[row],
                 qMakePair(int(manager->m_Channels[row].m_PortCode), manager->m_Channels[row].m_SensorKind & 0xFF));
    QCOMPARE(reported.m_Versions[0], 1);
    QCOMPARE(reported.m_Versions[1], 9);
    setup->EditLoggerSetup([](CSetupListsRecord& r) { r.m_PortEntries.clear(); });
    for (int row = 0; row < 2; ++row) {
        auto* sensor = new CSelectedSensor;
        sensor->m_nRow = row;
        sensor->m_nPortCode = manager->m_Channels[row].m_PortCode;
        sensor->m_nSensorKind = manager->m_Channels[row].m_SensorKind;
        auto* measurement = new CSelectedMeasurement;
        measurement->m_bEnabled = true;
        sensor->m_Measurements.append(measurement);
        setup->m_SelectedSensorList.append(sensor);
        setup->EditLoggerSetup(
            [&](CSetupListsRecord& r) { r.m_PortEntries.append({sensor->m_nPortCode, sensor->m_nSensorKind}); });
    }
    setup->m_nRateIndex = 9;
    setup->m_nSampleCount = 1000000;  // runs until stopped
    setup->m_nTriggerType = 0;
}

// The whole program against a simulated Tallyon logger on a pseudo-terminal:
// start-up, detection, Run, samples in the data store, Stop, back to idle.
class TestEndToEnd : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void runAndStopASimulatedLogger();
    void aboutBoxShowsTheConnectedLoggersVersions();
    void lockedRecordingFollowsTheRun();
    void silentLoggerMidRunIsAskedAboutOnce();
};

void TestEndToEnd::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    Deadline::Shorten(0.2);
    Modal::SetResponder([](QDialog*) { return int(QMessageBox::Ok); });
}

void TestEndToEnd::runAndStopASimulatedLogger()
{
    CFakePortEnumerator ports;  // the machine's port list, empty at first
    MainWindow w;
    w.m_MultiLanguage.LoadSelectedLanguage();
    CTallyonSim sim;
    ConnectSimulatedLogger(w, sim, ports);
    if (QTest::currentTestFailed())
        return;
    CSciventaSignals* hub = w.m_WindowsManager.m_pSignals;
    CLogicManager* logic = w.m_pLogicManager;
    const QVector<int> kinds = TwoPlainRunKinds(logic->m_SensorInfo);

    // Two live functions, computed while the run records: a sine of row 0
    // and the difference of the two rows.
    QCOMPARE(logic->m_OnLineFunctions.AddFunction(kinds[0], -1, 0, -1, 0, 0xFF, 0, -1, "Sine", "", 0, 21, 2.0, 0.5,
                                                  0.0, -1, -1, 0, 0),
             1);
    QCOMPARE(logic->m_OnLineFunctions.AddFunction(kinds[0], kinds[1], 0, 1, 0, 0, 0, 0, "Diff", "", 0, 24, 1.0, 1.0,
                                                  0.0, -1, -1, 0, 0),
             1);

    // Run: the run button's state machine starts the logger.
    CHubSpy started(hub, SIGNAL(LoggerStartedRun()));
    CHubSpy ended(hub, SIGNAL(LoggerExperimentEnd()));
    w.m_WindowsManager.OnRun();
    QTRY_COMPARE_WITH_TIMEOUT(w.m_pRunButton->m_State, int(RunRunning), 10000);
    QCOMPARE(started.count(), 1);

    CDataManager& store = logic->m_DataManager;
    QTRY_VERIFY_WITH_TIMEOUT(store.GetLastFolder() != nullptr, 5000);
    auto storedOf = [&](int row) {
        CDataBranch* series = store.GetBranch(store.RunSeriesKey(row, 0));
        return series ? series->Count() : -1;
    };
    QTRY_VERIFY_WITH_TIMEOUT(storedOf(0) >= 20 && storedOf(1) >= 20, 10000);

    // Stop: the logger ends the run and the button comes back to idle.
    w.m_WindowsManager.OnRun();
    QTRY_VERIFY_WITH_TIMEOUT(ended.count() >= 1, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(w.m_pRunButton->m_State, int(RunIdle), 10000);
    const int kept = storedOf(0);
    QVERIFY(kept >= 20);
    QCOMPARE(storedOf(1), kept);
    Deadline::Quiet(200);
    QCOMPARE(storedOf(0), kept);  // nothing arrives after the stop
    // Each stored row after the first gave a live sine; the pairs follow one behind.
    CDataBranch* input = store.GetBranch(store.RunSeriesKey(0, 0));
    CDataBranch* other = store.GetBranch(store.RunSeriesKey(1, 0));
    CDataBranch* sine = logic->m_OnLineFunctionTable.m_Records[0].m_pResult;
    CDataBranch* diff = logic->m_OnLineFunctionTable.m_Records[1].m_pResult;
    QVERIFY(sine && diff && sine != diff);
    QCOMPARE(sine->m_Name, QStringLiteral("Sine"));
    QCOMPARE(sine->Count(), kept - 1);
    for (int i = 1; i < kept; i += 7)
        QCOMPARE(sine->GetValue(i - 1), std::sin(input->GetValue(i) * 0.5) * 2.0);
    QCOMPARE(diff->Count(), kept - 1);
    QCOMPARE(diff->GetValue(3), input->GetValue(3) - other->GetValue(3));

    QCloseEvent close;
    w.onExit(&close);
    QVERIFY(close.isAccepted());
    QVERIFY(!w.m_pLogicManager);
}

// A logger whose data stops mid-run while its line stays up: the user is
// asked once whether to end the run; ending it keeps every row, and the Stop
// the silent logger leaves unanswered brings no second message.
void TestEndToEnd::silentLoggerMidRunIsAskedAboutOnce()
{
    CFakePortEnumerator ports;
    MainWindow w;
    w.m_MultiLanguage.LoadSelectedLanguage();
    CTallyonSim sim;
    ConnectSimulatedLogger(w, sim, ports);
    if (QTest::currentTestFailed())
        return;
    const QString question =
        QStringLiteral("The logger stopped sending data. End the experiment and keep the data received so far?");
    QStringList asked;
    Modal::SetResponder([&](QDialog* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        asked << (box ? box->text() : dialog->windowTitle());
        return int(box && box->text() == question ? QMessageBox::Yes : QMessageBox::Ok);
    });
    CSciventaSignals* hub = w.m_WindowsManager.m_pSignals;
    CHubSpy ended(hub, SIGNAL(LoggerExperimentEnd()));
    CHubSpy shown(hub, SIGNAL(GuiModallessMsg(QString, QString, bool)));
    sim.FallSilentAfterPackets(30);
    w.m_WindowsManager.OnRun();
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(w.m_pRunButton->m_State, int(RunIdle), 10000);
    Deadline::QuietPeriods(1000);  // no second end
    QCOMPARE(ended.count(), 1);
    QCOMPARE(asked, QStringList{question});
    QStringList messages;
    for (const QList<QVariant>& m : shown)
        messages << m.at(1).toString();
    QVERIFY2(messages.filter(QStringLiteral("not answering")).isEmpty(), qPrintable(messages.join('|')));
    CDataManager& store = w.m_pLogicManager->m_DataManager;
    CDataBranch* series = store.GetBranch(store.RunSeriesKey(0, 0));
    QVERIFY(series);
    QCOMPARE(series->Count(), sim.Rows().size());
    QCOMPARE(series->Count(), 30);
    Modal::SetResponder([](QDialog*) { return int(QMessageBox::Ok); });

    QCloseEvent close;
    w.onExit(&close);
}

// The about box with the simulated logger connected and nothing asked of it
// yet: the versions its hello answer gave (firmware 1.02, boot loader 2.03,
// the simulator's own), not 0.00.
void TestEndToEnd::aboutBoxShowsTheConnectedLoggersVersions()
{
    CFakePortEnumerator ports;
    CTallyonSim sim;  // as the tallyon-sim program starts it
    sim.SetSensors({{0, 0x10, 0x64, 0x00}, {1, 0x11, 0x64, 0x00}});
    QVERIFY(sim.Start());
    ports.AddPort(sim.SlavePath(), PortIds::TallyonVendorId, PortIds::TallyonProductId);
    MainWindow w;
    w.m_MultiLanguage.LoadSelectedLanguage();
    CSciventaSignals* hub = w.m_WindowsManager.m_pSignals;
    CHubSpy detection(hub, SIGNAL(LoggerEndDtetection(bool)));
    w.Init();
    QTRY_VERIFY_WITH_TIMEOUT(!detection.isEmpty() && detection.last().at(0).toBool(), 20000);
    QCOMPARE(w.m_pLogicManager->GetConnectedLoggerType(), 70.0);

    QStringList labels;
    Modal::SetResponder([&](QDialog* dialog) {
        for (const char* name : {"FWVersionLabel", "bootloaderVersionLabel"})
            if (auto* label = dialog->findChild<QLabel*>(QLatin1String(name)))
                labels << label->text();
        return int(QDialog::Accepted);
    });
    w.m_pAboutAction->trigger();
    Modal::SetResponder([](QDialog*) { return int(QMessageBox::Ok); });
    QCOMPARE(labels, QStringList({"Firmware Version: 1.02", "Boot-Loader Version: 2.03"}));
}

// Recording locked to the run, from the run button, with the simulated
// logger and a scripted camera and microphone: the waits in order, the run
// linked and marked once per time value, no marks after its end, the file
// written at 15 frames a second of wall-clock time and reloaded, and
// playback following the marks.
void TestEndToEnd::lockedRecordingFollowsTheRun()
{
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    FakeDevices devices;
    int pushed = 0;
    QTimer camera;
    connect(&camera, &QTimer::timeout, [&] { devices.Camera().Push(NumberedFrame(pushed++)); });
    camera.start(20);
    CVideoAnlysisWindow::SetPlayerFactory([](QObject* parent) {
        auto* player = new FakePlayer(parent);
        player->m_Frames = {NumberedFrame(0)};
        return player;
    });
    struct Restore {
        QByteArray home;
        ~Restore()
        {
            CVideoAnlysisWindow::SetPlayerFactory(nullptr);
            qputenv("HOME", home);
        }
    } restore{oldHome};

    CFakePortEnumerator ports;
    MainWindow w;
    w.m_MultiLanguage.LoadSelectedLanguage();
    CTallyonSim sim;
    ConnectSimulatedLogger(w, sim, ports);
    if (QTest::currentTestFailed())
        return;
    CWindowsManager& m = w.m_WindowsManager;
    CSciventaSignals* hub = m.m_pSignals;
    CDataManager& store = w.m_pLogicManager->m_DataManager;
    // Connected before the window's own slots: the stop's moment is taken
    // before the window loads the file.
    QStringList order;
    CVideoAnlysisWindow* v = nullptr;
    QElapsedTimer clock;
    qint64 recordStart = -1;
    qint64 recordStop = -1;
    connect(hub, &CSciventaSignals::VideoRecordStart, [&] {
        order << "record";
        recordStart = clock.elapsed();
    });
    // Whether the recorder runs already when the run is asked for depends on
    // how long the encoder takes to open; the run is linked either way.
    connect(hub, &CSciventaSignals::UserStartedRun, [&] { order << "run"; });
    connect(hub, &CSciventaSignals::LoggerExperimentEnd, [&] { order << "end"; });
    connect(hub, &CSciventaSignals::VideoRecordStop, [&] {
        order << "stop";
        recordStop = clock.elapsed();
    });
    m.CreateVideoAnalysisWindow();
    v = qobject_cast<CVideoAnlysisWindow*>(m.m_pVideoAnalysisWindow);
    QVERIFY(v);
    m.m_pCurrentVideoAnalysisWindow = v;
    QTRY_VERIFY_WITH_TIMEOUT(!v->m_bBusy, 5000);

    m.OnVideoLock();
    clock.start();
    m.OnRun();  // waits, starts the recording, waits, asks for the run
    QTRY_COMPARE_WITH_TIMEOUT(w.m_pRunButton->m_State, int(RunRunning), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(store.GetLastFolder() != nullptr, 5000);
    CDataFolder* run = store.GetLastFolder();
    QTRY_VERIFY_WITH_TIMEOUT(run->m_FrameMarks.size() >= 10, 20000);
    const qint64 marked = clock.elapsed();  // the recorder ran by now
    QCOMPARE(v->m_nLinkedFolderId, run->m_Id);
    QCOMPARE(run->m_VideoFile, v->m_RecordFilePath);

    m.OnRun();  // the run ends; the recording 2000 ms after it
    QTRY_COMPARE_WITH_TIMEOUT(order.size(), 4, 10000);
    const qint64 stopped = clock.elapsed();  // the stop was handled by now
    QCOMPARE(order, QStringList({"record", "run", "end", "stop"}));
    QVERIFY(!m.m_bVideoRecording);
    QVERIFY(!v->IsRecording());
    const QList<FrameMark> marks = run->m_FrameMarks;
    QVERIFY(!marks.isEmpty());
    for (int i = 1; i < marks.size(); ++i) {
        QVERIFY(marks.at(i).m_FrameKey > marks.at(i - 1).m_FrameKey);
        QVERIFY(marks.at(i).m_DataKey > marks.at(i - 1).m_DataKey);
    }
    // No mark after the run's end: the last one is not past its last time.
    QVERIFY(marks.last().m_DataKey <= store.GetFolderLastTime(run));

    const QString path = v->m_RecordFilePath;
    QCOMPARE(v->m_VideoFileName, path);
    cv::VideoCapture cap(path.toStdString());
    QVERIFY(cap.isOpened());
    int frames = 0;
    for (cv::Mat f; cap.read(f);)
        ++frames;
    // 15 frames per second of the recording's span, which begins after the
    // start's settling time and ends at the stop.
    const qint64 span = v->m_pRecorder->recordedMs();
    QCOMPARE(frames, v->m_pRecorder->writtenFrames());
    // One frame at the start's moment, then one each period.
    QVERIFY2(frames - span * 15.0 / 1000.0 >= 0.0 && frames - span * 15.0 / 1000.0 <= 2.0,
             qPrintable(QStringLiteral("%1 frames in %2 ms").arg(frames).arg(span)));
    // The span lies within the moments the test saw: it begins after the
    // start signal and before the marks were seen, and ends at the stop.
    QVERIFY2(span >= recordStop - marked && span <= stopped - recordStart,
             qPrintable(QStringLiteral("%1 ms recorded; start at %2 ms, marks seen at %3 ms, stop at %4 ms, handled by "
                                       "%5 ms")
                            .arg(span)
                            .arg(recordStart)
                            .arg(marked)
                            .arg(recordStop)
                            .arg(stopped)));
    QVERIFY(marks.last().m_FrameKey < frames);

    // Playing the file back walks the marks: each marked frame gives its
    // run's time value.
    QTRY_VERIFY_WITH_TIMEOUT(!v->m_bBusy, 10000);
    v->m_nPlayState = 0;
    run->ResetFrameCursor();
    QSignalSpy samples(hub, SIGNAL(VideoPlaybackSample(int)));
    for (const FrameMark& mark : marks)
        v->OnPlayerframeArrived(NumberedFrame(0), mark.m_FrameKey);
    QCOMPARE(samples.count(), marks.size());
    // The first mark's frame counts as before the marks (time 0).
    QCOMPARE(samples.at(0).at(0).toInt(), 0);
    for (int i = 1; i < marks.size(); ++i)
        QCOMPARE(samples.at(i).at(0).toInt(), marks.at(i).m_DataKey);
    v->m_nPlayState = 1;
}

QTEST_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
