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
#include "Gui/Setup/CalibrationDialog.h"
#include "Gui/Setup/SetupCells.h"
#include "Gui/Setup/TriggerDialog.h"
#include "Gui/Setup/SetupWindow.h"
#include "fakes/CatalogueKinds.h"
#include "fakes/FakePortEnumerator.h"
#include "fakes/HubSpy.h"
#include "sim/QordaneSim.h"
#include "sim/TallyonSim.h"
#include "ui_CalibrationDialog.h"
#include "ui_FullSetupWindow.h"
#include "ui_TriggerDialog.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QMessageBox>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableWidget>
#include <QtTest>

// The set-up windows against a simulated Tallyon logger: polled status
// builds the rows, snapshots bring readings, the chosen rate and sample
// count make the run, and a hang-up takes the rows away.
class TestSetupEndToEnd : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        Deadline::Shorten(0.2);
        Modal::SetResponder([](QDialog*) { return int(QMessageBox::Ok); });
    }
    void setupAgainstTheSimulator();
    void triggerRuns();
    void calibrationSnapshotsFromLinkDevice_data();
    void calibrationSnapshotsFromLinkDevice();
};

namespace {
// The shell finds a simulated Tallyon logger with two sensors of `kinds`
// and shows the full set-up window.
void ConnectSimulator(MainWindow& w, CFakePortEnumerator& ports, CTallyonSim& sim, QVector<int>& kinds)
{
    CSciventaSignals* hub = w.m_WindowsManager.m_pSignals;
    CHubSpy detection(hub, SIGNAL(LoggerEndDtetection(bool)));
    w.Init();
    QTRY_VERIFY_WITH_TIMEOUT(detection.count() >= 1, 10000);
    CLogicManager* logic = w.m_pLogicManager;
    const CSensorInfo& catalogue = logic->m_SensorInfo;
    kinds = TwoPlainRunKinds(catalogue);
    QCOMPARE(kinds.size(), 2);
    sim.SetHelloId(QByteArray::fromHex("010902030405"));
    sim.SetSensors({{0, quint16(catalogue.m_Sensors[kinds[0]].m_SensorId), 0, 0, 2},
                    {1, quint16(catalogue.m_Sensors[kinds[1]].m_SensorId), 0, 0, 2}});
    QVERIFY(sim.Start());
    w.m_WindowsManager.m_pSetupWindow->SetMode(1);
    detection.clear();
    ports.AddPort(sim.SlavePath(), PortIds::TallyonVendorId, PortIds::TallyonProductId);
    logic->StartLoggersDetection();
    QTRY_VERIFY_WITH_TIMEOUT(!detection.isEmpty() && detection.last().at(0).toBool(), 10000);
}
}  // namespace

void TestSetupEndToEnd::setupAgainstTheSimulator()
{
    CFakePortEnumerator ports;
    MainWindow w;
    w.m_MultiLanguage.LoadSelectedLanguage();
    CSciventaSignals* hub = w.m_WindowsManager.m_pSignals;
    CTallyonSim sim;
    QVector<int> kinds;
    ConnectSimulator(w, ports, sim, kinds);
    if (QTest::currentTestFailed())
        return;
    CLogicManager* logic = w.m_pLogicManager;
    const CSensorInfo& catalogue = logic->m_SensorInfo;
    CSetupWindow* controller = w.m_WindowsManager.m_pSetupWindow;
    CFullSetupWindow* full = controller->m_pFullSetupWindow;
    QTableWidget* table = full->Table();

    // The status poll builds one row per simulated sensor.
    QTRY_COMPARE_WITH_TIMEOUT(table->rowCount(), 2, 10000);
    for (int row = 0; row < 2; ++row)
        QCOMPARE(full->SensorIdAtRow(row), kinds[row]);

    // Snapshots bring readings to each row.
    auto readingOf = [&](int row) {
        auto* cell = qobject_cast<FullSetupSetZeroColumn*>(table->cellWidget(row, CFullSetupWindow::ReadingColumn));
        return cell ? cell->Text() : QString();
    };
    QTRY_VERIFY_WITH_TIMEOUT(readingOf(0) != QStringLiteral("Wait") && !readingOf(0).isEmpty(), 10000);

    // Both measurements recorded, 100 samples per second, 20 samples.
    for (int row = 0; row < 2; ++row) {
        QList<bool> flags;
        flags << true;
        controller->measurementChanged(flags, row);
    }
    Ui::CFullSetupWindow* ui = full->m_pUi;
    ui->SamplingTypeCombo->setCurrentIndex(1);
    emit ui->SamplingTypeCombo->activated(1);
    const int rateIndex = controller->m_RateCodes.indexOf(9);
    QVERIFY(rateIndex >= 0);
    ui->RateComboBox->setCurrentIndex(rateIndex);
    emit ui->RateComboBox->activated(rateIndex);
    const int countIndex = controller->m_SampleCounts.indexOf(20);
    ui->DurationComboBox->setCurrentIndex(countIndex);
    emit ui->DurationComboBox->activated(countIndex);
    CSetupInfo* setup = controller->GetSetupInfo();
    QCOMPARE(setup->m_nRateIndex, 9);
    QCOMPARE(setup->m_nSampleCount, 20);
    QCOMPARE(ui->DurationLabel->text(), QStringLiteral("0.2 seconds"));

    // The run takes exactly that set-up: the logger sends 20 samples and ends.
    CHubSpy ended(hub, SIGNAL(LoggerExperimentEnd()));
    w.m_WindowsManager.OnRun();
    QTRY_VERIFY_WITH_TIMEOUT(ended.count() >= 1, 15000);
    CDataManager& store = logic->m_DataManager;
    for (int row = 0; row < 2; ++row) {
        CDataBranch* series = store.GetBranch(store.RunSeriesKey(row, 0));
        QVERIFY(series);
        QCOMPARE(series->Count(), 20);
        QCOMPARE(series->m_Rate, 0.01);
    }
    QTRY_COMPARE_WITH_TIMEOUT(w.m_pRunButton->m_State, int(RunIdle), 10000);

    // Other sensors on the logger rebuild the rows.
    sim.SetSensors({{0, quint16(catalogue.m_Sensors[kinds[1]].m_SensorId), 0, 0, 2}});
    QTRY_COMPARE_WITH_TIMEOUT(table->rowCount(), 1, 10000);
    QCOMPARE(full->SensorIdAtRow(0), kinds[1]);

    // A hang-up removes the rows and stops the poll.
    sim.Stop();
    QTRY_COMPARE_WITH_TIMEOUT(table->rowCount(), 0, 10000);
    QVERIFY(!controller->m_SetupTimer.isActive());

    QCloseEvent close;
    w.onExit(&close);
    QVERIFY(close.isAccepted());
}

namespace {
// The Run frames the simulator received: trigger mode, trigger channel and
// level code of each.
QList<QList<int>> RunTriggers(const CTallyonSim& sim)
{
    QList<QList<int>> out;
    for (const QByteArray& f : sim.ReceivedFrames()) {
        if (f.size() < 19 || quint8(f[3]) != 0x01 || (f[4] | f[5] | f[6] | f[7]) == 0)
            continue;
        out << QList<int>{quint8(f[12]), quint8(f[13]), (quint8(f[14]) << 8) | quint8(f[15])};
    }
    return out;
}

// Answers the trigger dialog as a person would: the steps fill the widgets,
// then OK or Cancel is pressed; message boxes get OK.
void AnswerTriggerDialog(std::function<void(Ui::TriggerDialog*)> fill, bool ok)
{
    Modal::SetResponder([fill, ok](QDialog* d) {
        auto* dialog = qobject_cast<TriggerDialog*>(d);
        if (!dialog)
            return int(QMessageBox::Ok);
        fill(dialog->Form());
        (ok ? dialog->Form()->OkButton : dialog->Form()->CancelButton)->click();
        return dialog->result();
    });
}
}  // namespace

// A level trigger and a delay chosen in the full window reach the run: the
// level in the Run frame, the delay as a wait before it; Set then Cancel
// leaves either as it was.
void TestSetupEndToEnd::triggerRuns()
{
    CFakePortEnumerator ports;
    MainWindow w;
    CSciventaSignals* hub = w.m_WindowsManager.m_pSignals;
    CTallyonSim sim;
    // A level-triggered run streams only once the level is passed.
    const int levelWaitMs = 300;
    sim.SetTriggerDelayMs(levelWaitMs);
    QVector<int> kinds;
    ConnectSimulator(w, ports, sim, kinds);
    if (QTest::currentTestFailed())
        return;
    CLogicManager* logic = w.m_pLogicManager;
    CSetupWindow* controller = w.m_WindowsManager.m_pSetupWindow;
    CFullSetupWindow* full = controller->m_pFullSetupWindow;
    QTableWidget* table = full->Table();
    QTRY_COMPARE_WITH_TIMEOUT(table->rowCount(), 2, 10000);

    controller->measurementChanged({true}, 0);
    Ui::CFullSetupWindow* ui = full->m_pUi;
    ui->SamplingTypeCombo->setCurrentIndex(1);
    emit ui->SamplingTypeCombo->activated(1);
    const int rateIndex = controller->m_RateCodes.indexOf(9);
    ui->RateComboBox->setCurrentIndex(rateIndex);
    emit ui->RateComboBox->activated(rateIndex);
    const int countIndex = controller->m_SampleCounts.indexOf(20);
    ui->DurationComboBox->setCurrentIndex(countIndex);
    emit ui->DurationComboBox->activated(countIndex);

    auto* cell = qobject_cast<FullSetupTriggerColumn*>(table->cellWidget(0, CFullSetupWindow::TriggerColumn));
    QVERIFY(cell && cell->RadioButton()->isEnabled());
    TriggerDialog* dialog = cell->Dialog();
    QVERIFY(dialog->Levels().size() > 3);
    const int levelCode = dialog->LevelCode(3);
    CSetupInfo* setup = controller->GetSetupInfo();
    const int portCode = controller->ReportedSetup().m_PortEntries.at(0).first;

    // Level: the row becomes the trigger source and "Above level" item 3 is chosen.
    cell->RadioButton()->click();
    AnswerTriggerDialog([](Ui::TriggerDialog* d) {
        d->TriggerLevelRadioButton->setChecked(true);
        d->TriggerTypeCombo->setCurrentIndex(1);
        d->TriggerLevelCombo->setCurrentIndex(3);
    }, true);
    cell->SetButton()->click();
    // Set again, changed and cancelled: the level stays.
    AnswerTriggerDialog([](Ui::TriggerDialog* d) {
        d->DelayRadioButton->setChecked(true);
        d->DelaySamplingEdit->setText("9");
    }, false);
    cell->SetButton()->click();
    Modal::SetResponder([](QDialog*) { return int(QMessageBox::Ok); });
    QCOMPARE(setup->m_nTriggerType, 1);
    QCOMPARE(setup->m_nTriggerRow, 0);
    QCOMPARE(setup->m_nTriggerLevel, levelCode);

    CHubSpy started(hub, SIGNAL(LoggerStartedRun()));
    CHubSpy ended(hub, SIGNAL(LoggerExperimentEnd()));
    QElapsedTimer clock;
    clock.start();
    w.m_WindowsManager.OnRun();
    QCOMPARE(w.m_pRunButton->m_State, int(RunWaiting));
    QTRY_VERIFY_WITH_TIMEOUT(ended.count() >= 1, 15000);
    QCOMPARE(RunTriggers(sim).size(), 1);
    QCOMPARE(RunTriggers(sim).last(), (QList<int>{1, portCode, levelCode}));
    QVERIFY(clock.elapsed() >= levelWaitMs);
    CDataManager& store = logic->m_DataManager;
    CDataBranch* series = store.GetBranch(store.RunSeriesKey(0, 0));
    QVERIFY(series);
    QCOMPARE(series->Count(), 20);
    QTRY_COMPARE_WITH_TIMEOUT(w.m_pRunButton->m_State, int(RunIdle), 10000);

    // Delay: 2 seconds (scaled), then Set and Cancel once more.
    AnswerTriggerDialog([](Ui::TriggerDialog* d) {
        d->DelayRadioButton->setChecked(true);
        d->DelaySamplingEdit->setText("2");
        d->DelayUnitCombo->setCurrentIndex(1);
    }, true);
    cell->SetButton()->click();
    AnswerTriggerDialog([](Ui::TriggerDialog* d) {
        d->TriggerLevelRadioButton->setChecked(true);
        d->TriggerTypeCombo->setCurrentIndex(2);
    }, false);
    cell->SetButton()->click();
    Modal::SetResponder([](QDialog*) { return int(QMessageBox::Ok); });
    QCOMPARE(setup->m_nTriggerType, 5);
    QCOMPARE(setup->m_nTriggerValue, 2000);
    started.clear();
    ended.clear();
    clock.restart();
    w.m_WindowsManager.OnRun();
    QCOMPARE(w.m_pRunButton->m_State, int(RunWaiting));
    QTRY_VERIFY_WITH_TIMEOUT(started.count() >= 1, 15000);
    // A coarse timer may fire a little early.
    QVERIFY(clock.elapsed() >= Timing::Ms(2000) * 9 / 10);
    QTRY_VERIFY_WITH_TIMEOUT(ended.count() >= 1, 15000);
    QCOMPARE(RunTriggers(sim).size(), 2);
    QCOMPARE(RunTriggers(sim).last().at(0), 0);
    QTRY_COMPARE_WITH_TIMEOUT(w.m_pRunButton->m_State, int(RunIdle), 10000);

    sim.Stop();
    QTRY_COMPARE_WITH_TIMEOUT(table->rowCount(), 0, 10000);
    QCloseEvent close;
    w.onExit(&close);
    QVERIFY(close.isAccepted());
}

// The link device sends readings only while a calibration dialog asks for
// them: the open dialog shows them, and every way out stops them.
void TestSetupEndToEnd::calibrationSnapshotsFromLinkDevice_data()
{
    QTest::addColumn<QString>("way");
    for (const char* way : {"Calibrate", "Cancel", "close", "Escape"})
        QTest::newRow(way) << way;
}

void TestSetupEndToEnd::calibrationSnapshotsFromLinkDevice()
{
    QFETCH(QString, way);
    constexpr int VoltageKind = 1;
    CFakePortEnumerator ports;
    MainWindow w;
    CSciventaSignals* hub = w.m_WindowsManager.m_pSignals;
    CHubSpy detection(hub, SIGNAL(LoggerEndDtetection(bool)));
    w.Init();
    QTRY_VERIFY_WITH_TIMEOUT(detection.count() >= 1, 10000);
    CQordaneSim link;
    link.SetSensors({{95, 0x1000, 2600}});  // identifies as the voltage sensor
    QVERIFY(link.Start());
    CSetupWindow* controller = w.m_WindowsManager.m_pSetupWindow;
    controller->SetMode(1);
    detection.clear();
    ports.AddPort(link.SlavePath(), PortIds::QordaneVendorId(), PortIds::QordaneProductId);
    w.m_pLogicManager->StartLoggersDetection();
    QTRY_VERIFY_WITH_TIMEOUT(!detection.isEmpty() && detection.last().at(0).toBool(), 10000);
    CFullSetupWindow* full = controller->m_pFullSetupWindow;
    QTRY_VERIFY_WITH_TIMEOUT(full->Table()->rowCount() >= 1 && full->SensorIdAtRow(0) == VoltageKind, 10000);

    // Counted in status reports, not in time: a busy machine answers fewer
    // polls, never different ones.
    CHubSpy status(hub, SIGNAL(LoggerStatusArrived(int)));
    QSignalSpy snapshots(controller, SIGNAL(requestSnapshot()));
    auto statusReports = [&](int count) {
        const int until = status.count() + count;
        return Deadline::WaitFor([&] { return status.count() >= until; }, 10000, "status reports");
    };
    QVERIFY(statusReports(3));
    QCOMPARE(snapshots.count(), 0);

    auto* cell = qobject_cast<FullSetupCalibrateColumn*>(full->Table()->cellWidget(0, CFullSetupWindow::CalibrateColumn));
    QVERIFY(cell && cell->SetButton()->isEnabled());
    bool readingsShown = false;
    Modal::SetResponder([&](QDialog* d) {
        auto* dialog = qobject_cast<CalibrationDialog*>(d);
        if (!dialog)
            return int(QMessageBox::Ok);
        Ui::CalibrationDialog* ui = dialog->Form();
        dialog->show();
        readingsShown = Deadline::WaitFor([&] { return !ui->currentReadingEdit1->text().isEmpty(); }, 10000,
                                          "a reading in the dialog") &&
                        snapshots.count() > 0;
        if (way == "Calibrate") {
            ui->firstRealValueEdit->setText("1");
            ui->set1Button->click();
            const int raw1 = dialog->m_Calibration.m_Raw1;
            Deadline::WaitFor([&] { return dialog->m_CurrentRaw != raw1; }, 10000, "a second reading");
            ui->secondRealValueEdit->setText("2");
            ui->set2Button->click();
            ui->calibrateButton->click();
        } else if (way == "Cancel") {
            ui->cancelButton->click();
        } else if (way == "close") {
            dialog->close();
        } else {
            QTest::keyClick(dialog, Qt::Key_Escape);
        }
        return dialog->result();
    });
    cell->SetButton()->click();
    Modal::SetResponder([](QDialog*) { return int(QMessageBox::Ok); });
    QVERIFY(readingsShown);
    QVERIFY(!full->m_bCalibrationDialogOpen);
    QCOMPARE(w.m_pLogicManager->m_SensorsCalibration.Values(VoltageKind).m_Type,
             way == "Calibrate" ? int(CalibrationTwoPoint) : int(CalibrationNone));
    // A snapshot request still queued when the dialog went is sent with the
    // next polls (the queue holds at most two); after that none comes.
    QVERIFY(statusReports(3));
    snapshots.clear();
    QVERIFY(statusReports(3));
    QCOMPARE(snapshots.count(), 0);

    link.Stop();
    QCloseEvent close;
    w.onExit(&close);
}

QTEST_MAIN(TestSetupEndToEnd)
#include "tst_setupendtoend.moc"
