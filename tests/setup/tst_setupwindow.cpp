/*
 * Checks that the logger's reports, the set-up window's table and combos, and the set-up record
 * stay in step. Apart from the port disc test, which paints a lone cell, each test builds its own
 * rig, feeds it through Report() or calls the controller's slots as the window would, and then
 * compares what is shown with the record and, in places, with the saved settings. The queue and
 * poll tests count the signals the controller emits. Two things outlive a rig, the first fill of
 * the combos and the palette behind NextDefaultColor(), so tests that depend on them reset or
 * advance them explicitly.
 */
#include "Base/CoreAccess.h"
#include "Base/Helpers.h"
#include "Base/SciventaSignals.h"
#include "App/Window/WorkspaceBase.h"
#include "Core/Data/SetupInfo.h"
#include "Core/Logic/LogicManager.h"
#include "Core/Sensors/SensorInfo.h"
#include "fakes/FakeLogger.h"
#include "SetupRig.h"
#include "Gui/Setup/FullSetupWindow.h"
#include "Gui/Setup/SetupCells.h"
#include "Gui/Setup/SetupLists.h"
#include "Gui/Setup/SetupWindow.h"
#include "ui_FullSetupWindow.h"

#include <QComboBox>
#include <QPainter>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

#include <memory>

using Rig = SetupRig;

// Qt Test calls the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for the slot it is named after. All of them share one process, so the first
// test to fill the combos uses up the first fill for those after it.
class TestSetupWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A lost answer costs four polls; a snapshot waits behind older requests.
    void requestQueue()
    {
        // No answer ever arrives here. Poll 1 sends a status request and marks the controller
        // busy, polls 2 to 4 only wait, and poll 5 gives the answer up for lost and sends again,
        // hence the counts 1, 1, 1, 1, 2. The fifth poll leaves the controller busy, which the
        // second half of the test builds on.
        Rig rig(70.0);
        QSignalSpy status(rig.controller, SIGNAL(statusRequest(int)));
        QSignalSpy snapshot(rig.controller, SIGNAL(requestSnapshot()));
        QSignalSpy range(rig.controller, SIGNAL(requestSetRange()));
        const QList<int> expected{1, 1, 1, 1, 2};
        for (int poll = 0; poll < 5; ++poll) {
            rig.controller->setupTimout();
            QCOMPARE(status.count(), expected.at(poll));
        }
        QCOMPARE(rig.controller->RequestBusy(), 1);
        // Busy with a status: a range and a snapshot wait in order.
        rig.controller->QueueRequest(CSetupWindow::SetRangeRequest);
        // Clearing the busy mark lets the waiting range request out at once. The range then holds
        // the queue itself, so the snapshot queued next must not be emitted until
        // setRangeFinished().
        rig.controller->ClearRequestBusy();
        rig.controller->QueueRequest(CSetupWindow::SnapshotRequest);
        QCOMPARE(range.count(), 1);
        QCOMPARE(snapshot.count(), 0);
        rig.controller->setRangeFinished();
        // A newer status request must not overtake the snapshot that was already waiting. By now
        // the snapshot has gone out exactly once.
        rig.controller->QueueRequest(CSetupWindow::StatusRequest);
        QCOMPARE(snapshot.count(), 1);
    }

    void pollConditions()
    {
        // Each of the first three polls has exactly one condition against it: no logger detected,
        // automatic detection off, or the set-up disabled. Each condition is restored before the
        // next is broken, so a single missing check would show as a count above 0. The last poll
        // also proves that the refused ones left no busy mark behind, since that would hold it
        // back.
        Rig rig(70.0);
        QSignalSpy status(rig.controller, SIGNAL(statusRequest(int)));
        rig.workspace.detected = false;
        rig.controller->setupTimout();
        rig.workspace.detected = true;
        rig.Setup()->m_bAutoDetection = false;
        rig.controller->setupTimout();
        rig.Setup()->m_bAutoDetection = true;
        rig.controller->disableSetup(true);
        rig.controller->setupTimout();
        QCOMPARE(status.count(), 0);
        rig.controller->enableSetup();
        rig.controller->setupTimout();
        QCOMPARE(status.count(), 1);
    }

    void statusReports_data()
    {
        QTest::addColumn<double>("type");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("rebuilt");
        // Both logger types must treat the same changes alike, so each change is listed once per
        // type. The last two rows differ in content from the first report and still must not
        // rebuild the table.
        for (double type : {70.0, 12.0}) {
            const QString t = type == 70.0 ? "Tallyon " : "link device ";
            QTest::newRow(qPrintable(t + "same sensors")) << type << "same" << false;
            QTest::newRow(qPrintable(t + "one port more")) << type << "more" << true;
            QTest::newRow(qPrintable(t + "one port fewer")) << type << "fewer" << true;
            QTest::newRow(qPrintable(t + "another kind")) << type << "kind" << true;
            QTest::newRow(qPrintable(t + "id-writable row")) << type << "idwritable" << false;
            QTest::newRow(qPrintable(t + "windows hidden")) << type << "hidden" << false;
        }
    }
    void statusReports()
    {
        QFETCH(double, type);
        QFETCH(QString, change);
        QFETCH(bool, rebuilt);
        Rig rig(type);
        const CSensorInfo& cat = rig.logic->m_SensorInfo;
        const int one = KindWithMeasurements(cat, 1);
        const int three = KindWithMeasurements(cat, 3);
        const int other = KindWithMeasurements(cat, 1, one);
        // Kind 0 stands for a port without a sensor, so the test makes sense only with three real
        // kinds from the catalogue. The check stops the test here rather than letting it compare
        // empty rows.
        QVERIFY(one > 0 && three > 0 && other > 0);
        rig.Report({one, three});
        QCOMPARE(rig.Table()->rowCount(), 2);
        QCOMPARE(rig.Kind(1), three);
        // A mark on the entry tells a kept entry from a rebuilt one.
        rig.Setup()->GetSelectedSensor(0)->m_Name = QStringLiteral("kept");
        // The colour is read before the second report because a rebuild replaces the entry, and a
        // pointer kept across it could dangle. Only the value is carried over.
        const QColor firstColour = rig.Setup()->GetSelectedSensor(0)->GetMeasurement(0)->m_Color;

        QList<int> next{one, three};
        if (change == "more")
            next << one;
        else if (change == "fewer")
            next.removeLast();
        else if (change == "kind")
            next[1] = other;
        else if (change == "idwritable") {
            // An id-writable entry keeps its place even when the port reports another kind. The
            // flag has to be set before the report, as it is read when the report is compared with
            // the list.
            rig.Setup()->GetSelectedSensor(1)->m_bIdWritable = true;
            next[1] = other;
        } else if (change == "hidden") {
            // A hidden window ignores the report altogether, so one port more leads to no rebuild
            // here, although the same list does in the "more" case.
            rig.controller->Hide();
            next << one;
        }
        rig.Report(next);
        // The mark is gone exactly when the list was rebuilt, so one comparison covers both
        // directions: a needless rebuild fails just as a missed one does.
        QCOMPARE(rig.Setup()->GetSelectedSensor(0)->m_Name != QStringLiteral("kept"), rebuilt);
        // The first port's sensor stays, and so does its colour.
        QCOMPARE(rig.Setup()->GetSelectedSensor(0)->GetMeasurement(0)->m_Color, firstColour);
        if (rebuilt) {
            QCOMPARE(rig.Table()->rowCount(), next.size());
            QCOMPARE(rig.Setup()->m_SelectedSensorList.size(), next.size());
            // Kind() and SensorIdAtRow() are both asked for each row, so a table that was rebuilt
            // in the wrong order or with a stale id is caught as well as a wrong row count.
            for (int r = 0; r < next.size(); ++r) {
                QCOMPARE(rig.Kind(r), next.at(r));
                QCOMPARE(rig.Full()->SensorIdAtRow(r), next.at(r));
            }
        }
        // The settings remember what the ports carry (not while hidden).
        if (change != "hidden")
            QCOMPARE(rig.logic->m_Settings.GetSensorKind(0), one);
    }

    // More ports than the settings keep: an unchanged report writes nothing.
    void unchangedReportOfManyPortsSavesNothing()
    {
        Rig rig(70.0);
        const int one = KindWithMeasurements(rig.logic->m_SensorInfo, 1);
        QList<int> kinds;
        for (int i = 0; i < 16; ++i)
            kinds << one;
        rig.Report(kinds);
        const QString file = rig.logic->m_Settings.m_FileName;
        QVERIFY(QFile::exists(file));
        // The file itself is the probe. The first report has written it; once it is removed, the
        // same 16 kinds again must not bring it back. If ports beyond those the settings hold
        // counted as changed, each poll would write to disk.
        QVERIFY(QFile::remove(file));
        rig.Report(kinds);
        QVERIFY(!QFile::exists(file));
        QCOMPARE(rig.Table()->rowCount(), 16);
    }

    void rowsLookAsTheyShould()
    {
        Rig rig(70.0);
        const CSensorInfo& cat = rig.logic->m_SensorInfo;
        const int one = KindWithMeasurements(cat, 1);
        const int three = KindWithMeasurements(cat, 3);
        // The four ports cover one measurement, three measurements, an empty port in the middle,
        // and a sensor after the gap. The empty port still gets its row, so later ports keep their
        // own row numbers.
        rig.Report({one, three, 0, one});
        QCOMPARE(rig.Table()->rowCount(), 4);
        // Rows alternate between white and grey, and the Colour column has its own shade in the
        // grey rows: row 1 shows 227, 227, 227 in general but 179, 203, 227 there, while row 2 is
        // white in both.
        QCOMPARE(rig.Table()->item(0, 0)->background().color(), QColor(255, 255, 255));
        QCOMPARE(rig.Table()->item(1, 0)->background().color(), QColor(227, 227, 227));
        QCOMPARE(rig.Table()->item(1, CFullSetupWindow::ColorColumn)->background().color(), QColor(179, 203, 227));
        QCOMPARE(rig.Table()->item(2, CFullSetupWindow::ColorColumn)->background().color(), QColor(255, 255, 255));
        QCOMPARE(rig.Table()->rowHeight(0), 70);
        // A row grows with its measurements: 70 pixels for one, 111 for three. The three lines
        // checked below take six rows of the cell's inner table.
        QCOMPARE(rig.Table()->rowHeight(1), 111);
        // A row without a sensor has its cells off.
        for (int c : {CFullSetupWindow::RangeColumn, CFullSetupWindow::ColorColumn, CFullSetupWindow::TriggerColumn,
                      CFullSetupWindow::CalibrateColumn})
            QVERIFY(!rig.Table()->cellWidget(2, c)->isEnabled());
        auto* measurements = qobject_cast<FullSetupMeasurementsColumn*>(
            rig.Table()->cellWidget(1, CFullSetupWindow::MeasurementsColumn));
        QCOMPARE(measurements->LineCount(), 3);
        QCOMPARE(measurements->Table()->rowCount(), 6);
        // The Tallyon logger's detection is always automatic.
        QVERIFY(!rig.Full()->m_pUi->DetectionModeCombo->isEnabled());
        // The rate and samples the logger reported are shown on the first fill.
        QVERIFY(rig.Full()->m_pUi->RateComboBox->count() > 0);
        // The combos and the record agree (the logger's own choice on the
        // process's first fill, the record's or the fallback later).
        QCOMPARE(rig.Setup()->m_nSampleCount,
                 rig.controller->m_SampleCounts.value(rig.Full()->m_pUi->DurationComboBox->currentIndex()));
        // Which sampling type is shown depends on whether an earlier test used up the first fill,
        // so the expectations follow the combo. Manual sampling means rate -1, an X axis counted
        // in samples and no duration; otherwise the record holds the selected rate code.
        const bool manual = rig.Full()->m_pUi->SamplingTypeCombo->currentIndex() == 0;
        QCOMPARE(rig.Setup()->m_nRateIndex, manual ? -1 : rig.Full()->SelectedRateCode());
        QCOMPARE(rig.Full()->m_pUi->XAxisTypeCombo->itemText(0), manual ? QStringLiteral("Sample") : QStringLiteral("Time"));
        // Manual sampling has no duration to show.
        QCOMPARE(rig.Full()->m_pUi->DurationLabel->text().isEmpty(), manual);
        if (qEnvironmentVariableIsSet("SV_SETUP_SCREENSHOT"))
            rig.Full()->grab().save(qEnvironmentVariable("SV_SETUP_SCREENSHOT"));
    }

    // What the logger reports at program start is shown whole or not at all:
    // a rate or count its lists do not offer, or a run longer than a month,
    // gives the default set-up in all three, and the duration shown is
    // always that of the rate and count shown.
    void restoredSetup_data()
    {
        QTest::addColumn<double>("type");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("period");  // the logger's seconds per sample
        QTest::addColumn<int>("shownRate");  // -1: manual sampling
        QTest::addColumn<int>("shownCount");
        // Rate 9 goes with 0.01 s per sample, so 1000 samples last 10 s and the set-up is taken as
        // it stands.
        QTest::newRow("as chosen") << 70.0 << 9 << 1000 << 0.01 << 9 << 1000;
        QTest::newRow("manual") << 70.0 << -1 << 100 << 0.01 << -1 << 100;
        // 500 samples an hour apart last 1,800,000 s, nearly 21 days, which is still under the
        // limit.
        QTest::newRow("a month") << 70.0 << 0 << 500 << 3600.0 << 0 << 500;
        QTest::newRow("rate not offered") << 70.0 << 40 << 100 << 0.01 << 6 << 200;
        QTest::newRow("count not offered") << 70.0 << 9 << 123 << 0.01 << 6 << 200;
        QTest::newRow("count beyond the link device's") << 12.0 << 9 << 250000 << 0.01 << 6 << 200;
        // 250000 samples an hour apart would last 900,000,000 s, far beyond a month, so the whole
        // set-up falls back to rate 6 with 200 samples, though it is the product and not one value
        // alone that is too large.
        QTest::newRow("every hour, 250000 samples") << 70.0 << 0 << 250000 << 3600.0 << 6 << 200;
        QTest::newRow("manual, count not offered") << 70.0 << -1 << 7 << 0.01 << 6 << 200;
    }
    void restoredSetup()
    {
        QFETCH(double, type);
        QFETCH(int, rate);
        QFETCH(int, count);
        QFETCH(double, period);
        QFETCH(int, shownRate);
        QFETCH(int, shownCount);
        Rig rig(type);
        rig.logger.m_Period.m_Period = period;
        const int kind = KindWithMeasurements(rig.logic->m_SensorInfo, 1);
        // The logger's own values count only on the first fill of the process. Without this call,
        // every row after the first would be judged as a later fill. It has to come before
        // Report(), which does the filling.
        CFullSetupWindow::ForgetFirstFill();
        rig.Report({kind}, rate, count);
        QVERIFY2(rig.controller->m_RateCodes.contains(6) && rig.controller->m_RateCodes.contains(9),
                 "the sensor offers 10 and 100 samples per second");
        Ui::CFullSetupWindow* ui = rig.Full()->m_pUi;
        QCOMPARE(ui->SamplingTypeCombo->currentIndex(), shownRate == -1 ? 0 : 1);
        QCOMPARE(rig.Setup()->m_nRateIndex, shownRate);
        if (shownRate != -1)
            QCOMPARE(rig.Full()->SelectedRateCode(), shownRate);
        QCOMPARE(rig.Setup()->m_nSampleCount, shownCount);
        QCOMPARE(rig.controller->m_SampleCounts.value(ui->DurationComboBox->currentIndex()), shownCount);
        // The period set on the logger does not follow the rate, so the expected text is the shown
        // count times the row's period: 200 samples at 0.01 s give 2 s after a fallback.
        if (type == 70.0)
            QCOMPARE(ui->DurationLabel->text(),
                     shownRate == -1 ? QString() : SetupLists::DurationText(float(shownCount * period)));
        // The user's own choice later stays whatever it lasts.
        rig.controller->samplingTypeChanged(1);
        rig.controller->rateChanged(0);
        rig.controller->durationChanged(rig.controller->m_SampleCounts.size() - 1);
        // Filling the combos again must not apply the start-up limits to what the user picked: the
        // first rate and the last sample count stay in the record.
        rig.Full()->FillRateCombos();
        QCOMPARE(rig.Setup()->m_nRateIndex, rig.controller->m_RateCodes.first());
        QCOMPARE(rig.Setup()->m_nSampleCount, rig.controller->m_SampleCounts.last());
    }

    // Manual detection: eight rows, and a later report keeps the user's rows.
    void manualDetection()
    {
        Rig rig(12.0);
        const CSensorInfo& cat = rig.logic->m_SensorInfo;
        const int one = KindWithMeasurements(cat, 1);
        const int other = KindWithMeasurements(cat, 1, one);
        // Three reported ports become eight entries on the switch to manual. The added ones start
        // as kind 0, which is why row 5 is empty until sensorChanged() gives it a sensor.
        rig.Report({one, one, one});
        rig.controller->detectionTypeChanged(1);
        QCOMPARE(rig.Setup()->m_SelectedSensorList.size(), 8);
        QCOMPARE(rig.Table()->rowCount(), 8);
        QCOMPARE(rig.Kind(5), 0);
        rig.controller->detectionTypeChanged(1);  // again: nothing
        QCOMPARE(rig.Setup()->m_SelectedSensorList.size(), 8);
        rig.controller->sensorChanged(other, 5);
        QCOMPARE(rig.Kind(5), other);
        // The second pass makes sure that the first report did not leave the list in a state that
        // the next one would overwrite.
        for (int i = 0; i < 2; ++i) {
            rig.Report({one, one, one, one});
            QCOMPARE(rig.Setup()->m_SelectedSensorList.size(), 8);
            QCOMPARE(rig.Table()->rowCount(), 8);
            QCOMPARE(rig.Kind(5), other);
        }
        // Each entry must own as many measurements as the catalogue lists for its kind, the empty
        // rows included. Code that walks both side by side would otherwise run past the shorter
        // one.
        for (CSelectedSensor* s : rig.Setup()->m_SelectedSensorList)
            QVERIFY(s->m_Measurements.size() == cat.m_Sensors[s->m_nSensorKind].m_MeasurementCount);
    }

    // While a run holds the set-up, or a cell's dialog is open, a report
    // changes nothing; the dialog's report is applied when it closes.
    void reportsWaitForRunsAndDialogs()
    {
        Rig rig(70.0);
        const CSensorInfo& cat = rig.logic->m_SensorInfo;
        const int one = KindWithMeasurements(cat, 1);
        const int other = KindWithMeasurements(cat, 1, one);
        rig.Report({one});
        CSelectedSensor* entry = rig.Setup()->GetSelectedSensor(0);
        entry->m_Name = QStringLiteral("kept");
        rig.controller->disableSetup(true);
        rig.controller->QueueRequest(CSetupWindow::StatusRequest);
        rig.Report({other, other});
        QCOMPARE(rig.Setup()->GetSelectedSensor(0)->m_Name, QStringLiteral("kept"));
        // The report is not applied, but it still answers the request. If the busy mark stayed,
        // polling would stall after the run until the request was given up as lost.
        QCOMPARE(rig.controller->RequestBusy(), 0);
        rig.controller->enableSetup();
        {
            // The guard lives to the end of this block and stands for an open dialog. The QPointer
            // turns null if the cell is deleted, which would pull the parent from under a dialog
            // opened by that cell.
            CSetupWindow::DialogGuard guard(rig.controller);
            QPointer<QWidget> cell = rig.Table()->cellWidget(0, CFullSetupWindow::NameColumn);
            rig.Report({other, other});
            QVERIFY(cell);
            QCOMPARE(rig.Table()->rowCount(), 1);
            QCOMPARE(rig.Setup()->GetSelectedSensor(0)->m_Name, QStringLiteral("kept"));
        }
        // The held report is applied once the guard is gone, possibly not before the event loop
        // runs, so the check retries instead of looking once.
        QTRY_COMPARE(rig.Table()->rowCount(), 2);
        QCOMPARE(rig.Kind(0), other);
    }

    void editsReachTheRecord()
    {
        Rig rig(70.0);
        const CSensorInfo& cat = rig.logic->m_SensorInfo;
        const int three = KindWithMeasurements(cat, 3);
        rig.Report({three});
        // More flags than entries, or a row beyond the list, reach nothing.
        rig.controller->measurementChanged({true, false, true, true, true}, 0);
        QVERIFY(rig.Setup()->GetSelectedSensor(0)->m_Measurements.at(2)->m_bEnabled);
        QVERIFY(rig.workspace.runEnabled);
        QVERIFY(rig.logic->m_Settings.IsActive(0, 2));
        rig.controller->measurementChanged({true}, 9);
        rig.controller->sensorChanged(three, 9);
        rig.controller->colorChanged(Qt::red, 0, 7);
        // X axis: time, then one entry per enabled measurement.
        QCOMPARE(rig.Full()->m_pUi->XAxisTypeCombo->count(), 3);
        // With measurement 1 switched off, the combo holds time, measurement 0 and measurement 2,
        // so its entry 2 is the third measurement. An index past the end, as 99 below, leaves the
        // choice alone.
        rig.controller->XAxisChanged(2);
        QCOMPARE(rig.Setup()->m_nXAxisMeasurement, 2);
        QVERIFY(!rig.Setup()->m_bXAxisTime);
        rig.controller->XAxisChanged(99);
        QCOMPARE(rig.Setup()->m_nXAxisMeasurement, 2);
        // Rate and samples.
        rig.controller->durationChanged(99);
        QCOMPARE(rig.Setup()->m_nSampleCount, 0);
        rig.controller->durationChanged(2);
        QCOMPARE(rig.Setup()->m_nSampleCount, 50);
        rig.controller->samplingTypeChanged(0);
        QCOMPARE(rig.Setup()->m_nRateIndex, -1);
        QVERIFY(rig.workspace.extended);
        QCOMPARE(rig.Full()->m_pUi->XAxisTypeCombo->itemText(0), QStringLiteral("Sample"));
        rig.controller->samplingTypeChanged(1);
        QVERIFY(rig.Setup()->m_nRateIndex >= 0);
        // Trigger on and off.
        rig.controller->triggerChanged(true, 0, 3, 2048, 1);
        QCOMPARE(rig.Setup()->m_nTriggerType, 1);
        // Switching off passes the same numbers as switching on, so the reset to row -1, value -1
        // and level 0 comes from the flag alone.
        rig.controller->triggerChanged(false, 0, 3, 2048, 1);
        QCOMPARE(rig.Setup()->m_nTriggerRow, -1);
        QCOMPARE(rig.Setup()->m_nTriggerValue, -1);
        QCOMPARE(rig.Setup()->m_nTriggerLevel, 0);
    }

    // A logger unplugged and plugged in again: the user's sampling, rate,
    // sample count, X axis and plot colours come back with it, and manual
    // sampling shows no duration.
    void replugKeepsTheUsersChoice()
    {
        Rig rig(70.0);
        const CSensorInfo& cat = rig.logic->m_SensorInfo;
        const int one = KindWithMeasurements(cat, 1);
        const int three = KindWithMeasurements(cat, 3);
        rig.Report({three, one});
        // The user picks a colour in the second row's Colour cell.
        QVERIFY(QMetaObject::invokeMethod(rig.Cell<FullSetupColorSelection>(1, CFullSetupWindow::ColorColumn),
                                          "setColor", Q_ARG(QColor, QColor(Qt::red))));
        // Gathers the record's colours first and the table's after them. With three measurements
        // plus one, indexes 0 to 3 are the measurements and 4 and 5 the two rows, so the red of
        // the second row must appear at 3 and at 5.
        const auto colours = [&rig] {
            QList<QColor> all;
            for (const CSelectedSensor* s : rig.Setup()->m_SelectedSensorList)
                for (const CSelectedMeasurement* m : s->m_Measurements)
                    all << m->m_Color;
            for (int r = 0; r < rig.Table()->rowCount(); ++r)
                all << rig.Full()->ColorAtRow(r);
            return all;
        };
        const QList<QColor> before = colours();
        QCOMPARE(before.size(), 6);
        QCOMPARE(before.at(3), QColor(Qt::red));
        QCOMPARE(before.at(5), QColor(Qt::red));
        rig.controller->measurementChanged({true, false, true}, 0);
        rig.controller->samplingTypeChanged(1);
        const QList<int> codes = rig.controller->m_RateCodes;
        QVERIFY(codes.size() >= 3);
        rig.controller->rateChanged(2);
        rig.controller->durationChanged(2);
        rig.controller->XAxisChanged(2);
        const int rate = rig.Setup()->m_nRateIndex;
        QCOMPARE(rate, codes.at(2));
        QCOMPARE(rig.Setup()->m_nSampleCount, 50);
        QVERIFY(!rig.Full()->m_pUi->DurationLabel->text().isEmpty());

        rig.controller->ResetForNewLogger(false);
        // A run's series took colours of the shared palette meanwhile.
        for (int i = 0; i < 5; ++i)
            NextDefaultColor();
        rig.controller->ResetForNewLogger(true);
        rig.Report({three, one});
        QCOMPARE(colours(), before);
        QCOMPARE(rig.Full()->m_pUi->SamplingTypeCombo->currentIndex(), 1);
        QCOMPARE(rig.Full()->SelectedRateCode(), rate);
        QCOMPARE(rig.Setup()->m_nRateIndex, rate);
        QCOMPARE(rig.Setup()->m_nSampleCount, 50);
        QCOMPARE(rig.Setup()->m_nXAxisMeasurement, 2);
        QVERIFY(!rig.Setup()->m_bXAxisTime);
        QCOMPARE(rig.Full()->m_pUi->XAxisTypeCombo->currentIndex(), 2);

        rig.controller->samplingTypeChanged(0);
        QCOMPARE(rig.Full()->m_pUi->DurationLabel->text(), QString());
    }

    void portDisc_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("left");
        QTest::newRow("45") << 45 << 6;
        QTest::newRow("46") << 46 << 6;
        QTest::newRow("47") << 47 << 7;
    }
    void portDisc()
    {
        QFETCH(int, width);
        QFETCH(int, left);
        FullSetupPortColumn cell(3, nullptr);
        cell.resize(width, 70);
        // The disc is 33 pixels wide and centred with the half pixel dropped: (45 - 33) / 2 and
        // (46 - 33) / 2 both give 6, and 47 gives 7. QRect takes its bottom right corner as part
        // of the rectangle, hence left + 32.
        QCOMPARE(FullSetupPortColumn::DiscRect(width), QRect(QPoint(left, 6), QPoint(left + 32, 38)));
        QImage image(width, 70, QImage::Format_ARGB32);
        image.fill(Qt::green);
        // Rendering without the window background keeps the green wherever the cell paints
        // nothing. Row 22 is the disc's middle, between 6 and 38, so the pixel three in from its
        // left edge is inside, and the one two to the left of it is outside.
        cell.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        QCOMPARE(QColor(image.pixel(left + 3, 22)), QColor(Qt::black));
        QCOMPARE(QColor(image.pixel(left + 16, 60)), QColor(Qt::green));  // nothing below the disc
        QCOMPARE(QColor(image.pixel(left - 2, 22)), QColor(Qt::green));
    }
};

QTEST_MAIN(TestSetupWindow)
#include "tst_setupwindow.moc"
