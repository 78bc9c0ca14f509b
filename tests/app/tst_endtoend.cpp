#include "App/Base/CoreAccess.h"
#include "App/Base/SciventaSignals.h"
#include "App/Base/Timing.h"
#include "App/CustomRunButton.h"
#include "App/MainWindow.h"
#include "App/Modal.h"
#include "Core/Data/DataBranch.h"
#include "Core/Data/DataManager.h"
#include "Core/Data/SetupInfo.h"
#include "Core/Logic/LogicManager.h"
#include "Core/Protocols/TallyonManager.h"
#include "fakes/CatalogueKinds.h"
#include "fakes/FakePortEnumerator.h"
#include "fakes/HubSpy.h"
#include "sim/TallyonSim.h"

#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>
#include <cmath>

// The whole program against a simulated Tallyon logger on a pseudo-terminal:
// start-up, detection, Run, samples in the data store, Stop, back to idle.
class TestEndToEnd : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void runAndStopASimulatedLogger();
    void aboutBoxShowsTheConnectedLoggersVersions();
};

void TestEndToEnd::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    Timing::SetScale(0.2);
    Modal::SetResponder([](QDialog*) { return int(QMessageBox::Ok); });
}

void TestEndToEnd::runAndStopASimulatedLogger()
{
    CFakePortEnumerator ports;  // the machine's port list, empty at first
    MainWindow w;
    w.m_MultiLanguage.LoadSelectedLanguage();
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

    CTallyonSim sim;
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
    QTest::qWait(200);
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
    QSignalSpy detection(hub, SIGNAL(LoggerEndDtetection(bool)));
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

QTEST_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
