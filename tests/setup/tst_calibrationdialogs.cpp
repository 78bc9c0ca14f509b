/*
 * Drives the two calibration dialogs of the set-up window without a person at the screen and
 * checks what reaches the calibration store, the row's cell and the minimal window. A test builds
 * a SetupRig, reports a sensor kind so that a row exists, and clicks the row's Set button; the
 * dialog then comes to the responder given to Modal, which presses its widgets. CalibrationRig
 * packs this up for CalibrationDialog, while the drop counter tests install their own responders
 * or use the dialog directly. A responder has to be cleared before what it captured goes away.
 */
#include "Base/Timing.h"
#include "App/Window/Modal.h"
#include "Gui/Setup/CalibrationDialog.h"
#include "Gui/Setup/DropCounterCalibration.h"
#include "Gui/Setup/MinimalSetupWindow.h"
#include "Gui/Setup/SetupCells.h"
#include "Gui/Setup/SetupSummary.h"
#include "SetupRig.h"
#include "ui_CalibrationDialog.h"
#include "ui_DropCounterCalibration.h"
#include "ui_SetupSummaryRow.h"

#include <QCheckBox>
#include <QHoverEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

namespace {
using Column = CFullSetupWindow::Column;
constexpr int VoltageKind = 1;  // two-point, -25 to 25 V
constexpr int CO2Kind = 52;     // offset, 0 to 5000 ppm
// Calibrated by a single factor through DropCounterCalibration, where the two kinds above use
// CalibrationDialog.
constexpr int DropKind = 33;

using Script = std::function<void(CalibrationDialog*, Ui::CalibrationDialog*)>;

// A full set-up window with one row of `kind` on a logger of `type`; opens
// the row's calibration dialog through the cell's Set button and runs a
// script on it in place of a person. Message boxes are answered OK and kept.
// Whether the minimal set-up window marks the rig's one port calibrated.
bool CalibratedMarkShown(SetupRig& rig)
{
    // (Rows of earlier rebuilds go at the next event loop turn.)
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<CSetupSummaryRow*> rows = rig.controller->m_pMinimalSetupWindow->findChildren<CSetupSummaryRow*>();
    // isVisibleTo asks whether the label would show if its row did, so the answer holds while the
    // minimal window itself is hidden. With no row, or more than one, the result is false.
    return rows.size() == 1 && rows.first()->Form()->calibratedIconLabel->isVisibleTo(rows.first());
}

// Lives for one test and must stay where it was built, since the responder holds its address.
// Open() clicks the Set button, the responder runs the script inside that click, and the fields
// below keep what was seen once the dialog has closed.
struct CalibrationRig {
    CalibrationRig(int kind, double type = 70.0, const CalibrationValues* inForce = nullptr) : rig(type), kind(kind)
    {
        // Has to be in the store before Report builds the row, so that the row and its dialog
        // start out with the calibration in force.
        if (inForce)
            rig.logic->m_SensorsCalibration.SetCalibration(*inForce, kind);
        rig.Report({kind});
        // The table owns the cell and a rebuild of the rows deletes it, so this plain pointer
        // holds until the next rebuild. The dialog can go with the row too and is tracked by a
        // QPointer.
        cell = rig.Cell<FullSetupCalibrateColumn>(0, Column::CalibrateColumn);
        dialog = cell->Calibration();
        // Also answers calls from within itself: a script's click can raise a message box, which
        // comes back here while the calibration dialog's own call is still running.
        Modal::SetResponder([this](QDialog* d) {
            if (auto* box = qobject_cast<QMessageBox*>(d)) {
                messages << box->windowTitle() + QLatin1Char('|') + box->text();
                return int(QMessageBox::Ok);
            }
            // The script or the Cancel wait can destroy the dialog, as rebuildWhileOpen does,
            // hence the null checks further down.
            QPointer<CalibrationDialog> c = qobject_cast<CalibrationDialog*>(d);
            if (!c)
                return int(QDialog::Rejected);
            c->show();
            openState = !c->isHidden();
            if (script)
                script(c, c->Form());
            if (!c)
                return int(QDialog::Rejected);
            // Noted before the Cancel click below, so a test can tell a dialog its script closed
            // from one closed here.
            stillOpen = c->isVisible();
            // A dialog the script left open goes the Cancel way.
            if (stillOpen)
                c->Form()->cancelButton->click();
            return c ? c->result() : int(QDialog::Rejected);
        });
    }
    // Runs before the members are destroyed, while the captured pointer is still good.
    ~CalibrationRig() { Modal::SetResponder(nullptr); }
    void Open(Script s)
    {
        // A second Open replaces the script but keeps the messages gathered so far.
        script = std::move(s);
        stillOpen = false;
        cell->SetButton()->click();
    }
    CalibrationValues Stored() const { return rig.logic->m_SensorsCalibration.Values(kind); }
    // The leading :: picks the free function, which this method's own name would otherwise hide.
    bool CalibratedMarkShown() { return ::CalibratedMarkShown(rig); }
    // Types a reference value and leaves the field, as the user would.
    static void Type(QLineEdit* edit, const QString& text)
    {
        // setText bypasses any validator and emits no editingFinished, so odd texts such as abc
        // get in and the signal has to be sent by hand.
        edit->setText(text);
        emit edit->editingFinished();
    }

    // Point 1 at 1 (reading 1.0, raw 1000), point 2 at 2 (reading 2.0, raw 2000).
    void LockBothPoints(Ui::CalibrationDialog* ui)
    {
        // Unlocked points follow the latest reading, so point 1 has to be locked before the second
        // reading comes. Otherwise both would hold raw 2000 and Calibrate would refuse them.
        cell->SetReading(1.0, 1000);
        Type(ui->firstRealValueEdit, "1");
        ui->set1Button->click();
        cell->SetReading(2.0, 2000);
        Type(ui->secondRealValueEdit, "2");
        ui->set2Button->click();
    }

    SetupRig rig;
    int kind;
    FullSetupCalibrateColumn* cell = nullptr;
    QPointer<CalibrationDialog> dialog;
    Script script;
    QStringList messages;
    bool openState = false;
    bool stillOpen = false;
};

// m_Value is the reference typed by the user and m_Real the reading taken at it: opening() finds
// -5 in firstRealValueEdit and -4.9 in currentReadingEdit1. The numbers all differ, so swapped
// fields or points show up.
CalibrationValues TwoPointInForce()
{
    CalibrationValues v;
    v.m_Type = CalibrationTwoPoint;
    v.m_Value1 = -5.0;
    v.m_Real1 = -4.9;
    v.m_Raw1 = 100;
    v.m_Value2 = 5.0;
    v.m_Real2 = 5.1;
    v.m_Raw2 = 300;
    v.m_TimeStamp = QDateTime(QDate(2026, 3, 4), QTime(10, 20, 30));
    return v;
}

const QString RealValueWarning = QStringLiteral("Sciventa4|Please enter a real value");
}  // namespace

class TestCalibrationDialogs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        Timing::SetScale(0.1);
        QLocale::setDefault(QLocale::c());
    }
    // Runs after each row, failed ones included, so a German locale set by one test does not reach
    // the next.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // What the dialog shows at opening follows the store: a fresh kind waits
    // for a reading; a calibration in force is shown locked, with its own
    // readings and raw values, and only Remove calibration acts on it.
    void opening_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("inForce");
        QTest::newRow("two-point kind, none") << VoltageKind << false;
        QTest::newRow("offset kind, none") << CO2Kind << false;
        QTest::newRow("two-point kind, in force") << VoltageKind << true;
        QTest::newRow("offset kind, in force") << CO2Kind << true;
    }
    void opening()
    {
        QFETCH(int, kind);
        QFETCH(bool, inForce);
        CalibrationValues stored = TwoPointInForce();
        if (kind == CO2Kind)
            stored.m_Type = CalibrationOffset;
        CalibrationRig r(kind, 70.0, inForce ? &stored : nullptr);
        // Guards the kind constants: if the catalogue gave these kinds another type, the checks
        // below would mean nothing.
        QCOMPARE(int(r.rig.Catalogue().m_Sensors[kind].m_CalibrationType),
                 kind == CO2Kind ? int(CalibrationOffset) : int(CalibrationTwoPoint));
        QVERIFY(r.cell->SetButton()->isEnabled());
        QSignalSpy modified(r.dialog.data(), SIGNAL(calibrationModified(CalibrationValues)));
        // A failed check inside a script ends the script and not the test, which goes on behind
        // Open.
        r.Open([&](CalibrationDialog* d, Ui::CalibrationDialog* ui) {
            QCOMPARE(d->m_Calibration.m_Type, inForce ? stored.m_Type : int(CalibrationNone));
            QCOMPARE(ui->calibrateButton->text(), inForce ? QStringLiteral("Calibrated") : QStringLiteral("Calibrate"));
            QCOMPARE(ui->timeStempLabel->isVisible(), inForce);
            QCOMPARE(ui->set2Button->isHidden(), kind == CO2Kind);
            QCOMPARE(ui->point2Label->isHidden(), kind == CO2Kind);
            QCOMPARE(ui->defaultButton->isEnabled(), inForce);
            QCOMPARE(ui->firstRealValueEdit->isEnabled(), !inForce);
            QCOMPARE(ui->unitLabel1->text(), QString(kind == CO2Kind ? "ppm" : "V"));
            // Off in both cases, for opposite reasons: no point is locked yet, or the calibration
            // is already in force.
            QVERIFY(!ui->calibrateButton->isEnabled());
            QVERIFY(!ui->set1Button->isEnabled());
            if (inForce) {
                QVERIFY(ui->set1Button->isChecked() && ui->set2Button->isChecked());
                QCOMPARE(ui->timeStempLabel->text(), stored.m_TimeStamp.toString(Qt::TextDate));
                QCOMPARE(ui->firstRealValueEdit->text(), QStringLiteral("-5"));
                QCOMPARE(ui->currentReadingEdit1->text(), QStringLiteral("-4.9"));
                QCOMPARE(ui->secondRealValueEdit->text(), QStringLiteral("5"));
                QCOMPARE(ui->currentReadingEdit2->text(), QStringLiteral("5.1"));
                // Readings change nothing while a calibration is in force.
                r.cell->SetReading(1.25, 777);
                // The reading is not taken in at all, so raw 100 stays and 777 leaves no trace.
                QCOMPARE(d->m_CurrentReading, CalibrationDialog::NoReading);
                QCOMPARE(ui->currentReadingEdit1->text(), QStringLiteral("-4.9"));
                QVERIFY(!ui->calibrateButton->isEnabled());
                QCOMPARE(d->m_Calibration.m_Raw1, 100);
                QCOMPARE(d->m_Calibration.m_Raw2, 300);
            } else {
                QVERIFY(!ui->set1Button->isChecked() && !ui->set2Button->isChecked());
                // The first reading enables the locks; unlocked points follow.
                r.cell->SetReading(1.25, 2100);
                QVERIFY(ui->set1Button->isEnabled() && ui->set2Button->isEnabled());
                // Live readings show three decimals here, 1.25 becoming 1.250, while the stored
                // ones above appear as plain -4.9 and 5.1.
                QCOMPARE(ui->currentReadingEdit1->text(), QStringLiteral("1.250"));
                QCOMPARE(ui->currentReadingEdit2->text(), QStringLiteral("1.250"));
                r.cell->SetReading(-0.5, 2000);
                QCOMPARE(ui->currentReadingEdit1->text(), QStringLiteral("-0.500"));
            }
        });
        // Without this a Set button that opened nothing could pass, because the checks in the
        // script would not have run.
        QVERIFY(r.openState);
        QCOMPARE(modified.count(), 0);
        QCOMPARE(r.Stored().m_Type, inForce ? stored.m_Type : int(CalibrationNone));
        QCOMPARE(r.Stored().m_Raw1, inForce ? 100 : -1);
    }

    // Locking freezes a point's reading and raw value; Calibrate hands the
    // record to the store through the cell and ticks the cell's box.
    void calibrate_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("value1");
        QTest::addColumn<QString>("value2");
        QTest::addColumn<double>("expected1");
        QTest::addColumn<double>("expected2");
        QTest::newRow("two-point at the range bounds") << VoltageKind << "C" << "-25" << "25" << -25.0 << 25.0;
        QTest::newRow("two-point, German decimal comma") << VoltageKind << "de_DE" << "-1,5" << "2,25" << -1.5 << 2.25;
        QTest::newRow("offset, point 2 hidden and empty") << CO2Kind << "C" << "400" << "" << 400.0 << 0.0;
    }
    void calibrate()
    {
        QFETCH(int, kind);
        QFETCH(QString, locale);
        QFETCH(QString, value1);
        QFETCH(QString, value2);
        QFETCH(double, expected1);
        QFETCH(double, expected2);
        // Set before the rig, so the dialog is built and read under this locale.
        QLocale::setDefault(QLocale(locale));
        CalibrationRig r(kind);
        QSignalSpy modified(r.dialog.data(), SIGNAL(calibrationModified(CalibrationValues)));
        const bool twoPoint = kind == VoltageKind;
        const QDateTime before = QDateTime::currentDateTime();
        r.Open([&](CalibrationDialog*, Ui::CalibrationDialog* ui) {
            r.cell->SetReading(-24.0, 100);
            CalibrationRig::Type(ui->firstRealValueEdit, value1);
            ui->set1Button->click();
            QVERIFY(ui->set1Button->isChecked());
            QVERIFY(ui->firstRealValueEdit->isReadOnly());
            // One locked point is enough for an offset; two-point needs the second as well.
            QCOMPARE(ui->calibrateButton->isEnabled(), !twoPoint);
            r.cell->SetReading(24.5, 4000);
            // Locked point 1 keeps -24 while point 2, still open, moves on to 24.5.
            QCOMPARE(ui->currentReadingEdit1->text(), QStringLiteral("-24.000"));
            QCOMPARE(ui->currentReadingEdit2->text(), QStringLiteral("24.500"));
            if (twoPoint) {
                CalibrationRig::Type(ui->secondRealValueEdit, value2);
                ui->set2Button->click();
                QVERIFY(ui->calibrateButton->isEnabled());
            }
            ui->calibrateButton->click();
        });
        QVERIFY(r.messages.isEmpty());
        QVERIFY(!r.stillOpen);
        QCOMPARE(modified.count(), 1);
        const auto sent = modified.at(0).at(0).value<CalibrationValues>();
        QCOMPARE(sent.m_Type, twoPoint ? int(CalibrationTwoPoint) : int(CalibrationOffset));
        QCOMPARE(sent.m_Value1, expected1);
        QCOMPARE(sent.m_Value2, expected2);
        QCOMPARE(sent.m_Real1, -24.0);
        // Holds for the offset kind too: its hidden point 2 followed the reading to 24.5 but was
        // not locked, so its raw value stays -1.
        QCOMPARE(sent.m_Real2, 24.5);
        QCOMPARE(sent.m_Raw1, 100);
        QCOMPARE(sent.m_Raw2, twoPoint ? 4000 : -1);
        // The second of slack lets a stamp without milliseconds pass.
        QVERIFY(sent.m_TimeStamp >= before.addSecs(-1) && sent.m_TimeStamp <= QDateTime::currentDateTime());
        const CalibrationRecord stored = r.rig.logic->m_SensorsCalibration.Record(kind);
        QCOMPARE(stored.m_Values.m_Type, sent.m_Type);
        if (twoPoint) {
            // 3900 is raw 4000 minus raw 100. For the range bounds the slope is 50 / 3900, about
            // 0.01282, and the offset is -25 - 1.282 = -26.282, the value at raw 0.
            const double slope = (expected2 - expected1) / 3900.0;
            QCOMPARE(stored.m_Slope, slope);
            QCOMPARE(stored.m_Offset, expected1 - 100 * slope);
        } else {
            // The reference itself is the offset; the reading of -24 is not taken off it, which
            // would give 424.
            QCOMPARE(stored.m_Offset, 400.0);
        }
        QVERIFY(r.cell->UseCheckBox()->isChecked());
        QCOMPARE(r.dialog->result(), int(QDialog::Accepted));
    }

    // Two points at one raw value make no line: refused with a message, the
    // dialog stays open, and a point locked again elsewhere calibrates.
    void equalRawValuesRefused()
    {
        CalibrationRig r(VoltageKind);
        QSignalSpy modified(r.dialog.data(), SIGNAL(calibrationModified(CalibrationValues)));
        bool openAfterRefusal = false;
        r.Open([&](CalibrationDialog* d, Ui::CalibrationDialog* ui) {
            // One reading serves both points, so each holds raw 2000 and the slope 10 / (2000 -
            // 2000) has no value.
            r.cell->SetReading(1.0, 2000);
            CalibrationRig::Type(ui->firstRealValueEdit, "0");
            ui->set1Button->click();
            CalibrationRig::Type(ui->secondRealValueEdit, "10");
            ui->set2Button->click();
            ui->calibrateButton->click();
            openAfterRefusal = d->isVisible();
            QCOMPARE(r.messages.size(), 1);
            QVERIFY(r.messages.at(0).startsWith("Sciventa4|"));
            QCOMPARE(modified.count(), 0);
            QCOMPARE(r.Stored().m_Type, int(CalibrationNone));
            QVERIFY(!r.cell->UseCheckBox()->isChecked());
            // The first click unlocks point 2 so that it follows the new reading, the second locks
            // it at raw 2400. The slope becomes 10 / (2400 - 2000) = 0.025.
            ui->set2Button->click();
            r.cell->SetReading(3.0, 2400);
            ui->set2Button->click();
            ui->calibrateButton->click();
        });
        QVERIFY(openAfterRefusal);
        QCOMPARE(modified.count(), 1);
        QCOMPARE(r.Stored().m_Type, int(CalibrationTwoPoint));
        QCOMPARE(r.rig.logic->m_SensorsCalibration.Record(VoltageKind).m_Slope, 10.0 / 400.0);
    }

    // A point locks only with a complete number; a value out of range fails
    // the next lock once.
    void lockRefused_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("lockedAtSecondTry");
        const QStringList warn{RealValueWarning};
        // Typing 30 raises this as the field is left. The first lock click then adds the real
        // value warning, and the second click locks the point all the same.
        const QString range = QStringLiteral("Sciventa4|The value is out of range\r\nSensor Range is:\r\n-25 to 25");
        QTest::newRow("empty") << "C" << "" << warn << false;
        QTest::newRow("minus only") << "C" << "-" << warn << false;
        QTest::newRow("point only") << "C" << "." << warn << false;
        QTest::newRow("unfinished exponent") << "C" << "1e" << warn << false;
        QTest::newRow("letters") << "C" << "abc" << warn << false;
        QTest::newRow("four decimals") << "C" << "1.2345" << warn << false;
        // In German the point groups thousands and the comma marks decimals, so 1.5 is no complete
        // number there.
        QTest::newRow("decimal point under German") << "de_DE" << "1.5" << warn << false;
        QTest::newRow("out of range") << "C" << "30" << QStringList{range, RealValueWarning} << true;
    }
    void lockRefused()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(QStringList, messages);
        QFETCH(bool, lockedAtSecondTry);
        QLocale::setDefault(QLocale(locale));
        CalibrationRig r(VoltageKind);
        r.Open([&](CalibrationDialog* d, Ui::CalibrationDialog* ui) {
            r.cell->SetReading(1.0, 2000);
            CalibrationRig::Type(ui->firstRealValueEdit, text);
            ui->set1Button->click();
            QVERIFY(!ui->set1Button->isChecked());
            QVERIFY(!ui->set1Button->isDown());
            QVERIFY(!ui->firstRealValueEdit->isReadOnly());
            // Compared before the second click, whose own warning, if there is one, is not
            // counted.
            QCOMPARE(r.messages, messages);
            ui->set1Button->click();
            QCOMPARE(ui->set1Button->isChecked(), lockedAtSecondTry);
            // True locked or not, since an open point also keeps the raw value of the latest
            // reading.
            QCOMPARE(d->m_Calibration.m_Raw1, 2000);
        });
        QCOMPARE(r.Stored().m_Type, int(CalibrationNone));
    }

    // The range check: the bounds pass; beyond them a message, unless the
    // pointer is over Cancel or Escape was pressed there.
    void rangeCheck_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("onCancel");
        QTest::addColumn<bool>("message");
        QTest::newRow("minimum") << "-25" << "" << false;
        QTest::newRow("maximum") << "25" << "" << false;
        QTest::newRow("negative inside") << "-3.5" << "" << false;
        // The bounds are exact: one thousandth below -25 is already outside.
        QTest::newRow("below") << "-25.001" << "" << true;
        QTest::newRow("above") << "26" << "" << true;
        QTest::newRow("above, pointer over Cancel") << "26" << "enter" << false;
        QTest::newRow("above, pointer left Cancel") << "26" << "enter,leave" << true;
        QTest::newRow("above, Escape on Cancel") << "26" << "escape" << false;
    }
    void rangeCheck()
    {
        QFETCH(QString, text);
        QFETCH(QString, onCancel);
        QFETCH(bool, message);
        CalibrationRig r(VoltageKind);
        r.Open([&](CalibrationDialog*, Ui::CalibrationDialog* ui) {
            // Qt sends hover events for the real pointer only to widgets with this attribute. The
            // events below are sent by hand and would arrive without it, so it is checked
            // separately.
            QVERIFY(ui->cancelButton->testAttribute(Qt::WA_Hover));
            // Steps run in the order given, so enter,leave ends with the pointer off the button
            // and the check active again.
            for (const QString& step : onCancel.split(',', Qt::SkipEmptyParts)) {
                if (step == "escape") {
                    QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                    // The filter sees it before the button; the dialog is not involved.
                    QCoreApplication::sendEvent(ui->cancelButton, &key);
                } else {
                    QHoverEvent hover(step == "enter" ? QEvent::HoverEnter : QEvent::HoverLeave, QPointF(5, 5),
                                      QPointF(-1, -1));
                    QCoreApplication::sendEvent(ui->cancelButton, &hover);
                }
            }
            // No reading has arrived, which shows that the range check works on the typed value
            // alone.
            CalibrationRig::Type(ui->secondRealValueEdit, text);
            QCOMPARE(ui->secondRealValueEdit->text(), text);
        });
        QCOMPARE(r.messages.size(), message ? 1 : 0);
        if (message)
            QVERIFY(r.messages.at(0).contains("Sensor Range is:"));
    }

    // Cancel, the close button and Escape keep nothing, and with the link
    // device they stop the snapshots the open dialog asked for.
    void leaving_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<double>("loggerType");
        for (const char* way : {"Cancel", "close", "Escape", "Calibrate", "Remove calibration"}) {
            QTest::addRow("%s, link device", way) << way << 12.0;
            QTest::addRow("%s, Tallyon", way) << way << 70.0;
        }
    }
    void leaving()
    {
        QFETCH(QString, way);
        QFETCH(double, loggerType);
        // Remove calibration is enabled only with a calibration in force, so this way starts from
        // a stored one; the others start from nothing.
        const bool remove = way == "Remove calibration";
        const CalibrationValues stored = TwoPointInForce();
        CalibrationRig r(VoltageKind, loggerType, remove ? &stored : nullptr);
        QSignalSpy modified(r.dialog.data(), SIGNAL(calibrationModified(CalibrationValues)));
        QSignalSpy on(r.dialog.data(), SIGNAL(CalibrationIsOn(bool)));
        QSignalSpy snapshots(r.rig.controller, SIGNAL(requestSnapshot()));
        const bool link = loggerType == 12.0;
        int whileOpen = -1;
        r.Open([&](CalibrationDialog* d, Ui::CalibrationDialog* ui) {
            // The flag goes up with the link device alone, and not when the dialog opens on a
            // calibration in force, which takes no readings.
            QCOMPARE(r.rig.Full()->m_bCalibrationDialogOpen, link && !remove);
            // Gives the controller one chance to request a snapshot while the dialog is open; the
            // count is judged after it has closed.
            r.rig.controller->updateSetupWindow(1);
            whileOpen = snapshots.count();
            // Gives the other ways two locked points to keep or lose. For Remove calibration the
            // lock buttons are disabled and these clicks do nothing.
            r.LockBothPoints(ui);
            if (way == "Cancel")
                ui->cancelButton->click();
            else if (way == "close")
                d->close();
            else if (way == "Escape")
                QTest::keyClick(d, Qt::Key_Escape);
            else if (way == "Calibrate")
                ui->calibrateButton->click();
            else
                ui->defaultButton->click();
        });
        QVERIFY(!r.stillOpen);
        QVERIFY(!r.rig.Full()->m_bCalibrationDialogOpen);
        if (link) {
            // The Tallyon logger is asked for snapshots whatever the dialog does.
            QCOMPARE(whileOpen, remove ? 0 : 1);
            // Drops the requests made so far, so that one more update proves none follow after
            // closing.
            snapshots.clear();
            r.rig.controller->updateSetupWindow(1);
            QCOMPARE(snapshots.count(), 0);
        }
        QCOMPARE(r.CalibratedMarkShown(), way == "Calibrate");
        const Ui::CalibrationDialog* ui = r.dialog->Form();
        if (way == "Calibrate") {
            QCOMPARE(modified.count(), 1);
            QCOMPARE(r.Stored().m_Type, int(CalibrationTwoPoint));
            QCOMPARE(r.dialog->result(), int(QDialog::Accepted));
            return;
        }
        // Removal does not go through calibrationModified: the store is reset and
        // CalibrationIsOn(false) reports it, as the checks further down show.
        QCOMPARE(modified.count(), 0);
        QCOMPARE(r.dialog->result(), int(QDialog::Rejected));
        QCOMPARE(r.Stored().m_Type, int(CalibrationNone));
        // The dialog object outlives its closing, so the fields have to be emptied or the old
        // points could show at the next opening.
        for (const QLineEdit* edit : {ui->firstRealValueEdit, ui->currentReadingEdit1, ui->secondRealValueEdit,
                                      ui->currentReadingEdit2})
            QVERIFY(edit->text().isEmpty());
        if (remove) {
            QCOMPARE(on.count(), 1);
            QCOMPARE(on.at(0).at(0).toBool(), false);
            QVERIFY(!r.cell->UseCheckBox()->isChecked());
            QCOMPARE(r.dialog->m_Calibration.m_Raw1, -1);
            QCOMPARE(r.dialog->m_Calibration.m_Type, int(CalibrationNone));
        } else {
            QCOMPARE(on.count(), 0);
        }
    }

    // With the link device Cancel waits for the last snapshot; Calibrate
    // pressed meanwhile is not taken.
    void calibratePressedDuringCancelWait()
    {
        CalibrationRig r(VoltageKind, 12.0);
        QSignalSpy modified(r.dialog.data(), SIGNAL(calibrationModified(CalibrationValues)));
        r.Open([&](CalibrationDialog*, Ui::CalibrationDialog* ui) {
            r.LockBothPoints(ui);
            // Queued before the Cancel click, so it fires once Cancel's handler runs the event
            // loop in its wait, with both points locked and Calibrate otherwise ready to be taken.
            QTimer::singleShot(0, ui->calibrateButton, &QPushButton::click);
            ui->cancelButton->click();
        });
        QCOMPARE(modified.count(), 0);
        QCOMPARE(r.Stored().m_Type, int(CalibrationNone));
        QCOMPARE(r.dialog->result(), int(QDialog::Rejected));
        QVERIFY(!r.cell->UseCheckBox()->isChecked());
    }

    // After Remove calibration the same dialog opens for a new calibration.
    void reopenAfterRemove()
    {
        const CalibrationValues stored = TwoPointInForce();
        CalibrationRig r(VoltageKind, 70.0, &stored);
        r.Open([](CalibrationDialog*, Ui::CalibrationDialog* ui) { ui->defaultButton->click(); });
        // This is the dialog object used before, so the locks, texts and enabled states of the old
        // calibration have to be undone.
        r.Open([&](CalibrationDialog* d, Ui::CalibrationDialog* ui) {
            QCOMPARE(ui->calibrateButton->text(), QStringLiteral("Calibrate"));
            QVERIFY(!ui->set1Button->isChecked() && !ui->set2Button->isChecked());
            QVERIFY(!ui->firstRealValueEdit->isReadOnly() && ui->firstRealValueEdit->isEnabled());
            QVERIFY(!ui->defaultButton->isEnabled());
            r.cell->SetReading(3.0, 1234);
            QCOMPARE(d->m_CurrentReading, 3.0);
            QCOMPARE(ui->currentReadingEdit2->text(), QStringLiteral("3.000"));
        });
    }

    // A rebuild of the rows fired while the dialog runs, or during the wait
    // that follows the link device's last snapshot: a report waits until the
    // dialog is gone; rows taken away all the same take the dialog quietly.
    void rebuildWhileOpen_data()
    {
        QTest::addColumn<QString>("when");
        QTest::addColumn<QString>("rebuild");
        for (const char* when : {"exec", "wait"})
            for (const char* rebuild : {"report", "removed"})
                QTest::addRow("%s, %s", when, rebuild) << when << rebuild;
    }
    void rebuildWhileOpen()
    {
        QFETCH(QString, when);
        QFETCH(QString, rebuild);
        CalibrationRig r(VoltageKind, 12.0);
        // r.cell would dangle once the rows go; this one turns null and can be tested.
        QPointer<FullSetupCalibrateColumn> cell = r.cell;
        bool rowsKept = false;
        auto fire = [&] {
            if (rebuild == "report") {
                // Asks for two rows of another kind. While the dialog is open the one voltage row
                // has to stay.
                r.rig.Report({CO2Kind, CO2Kind});
                rowsKept = r.rig.Table()->rowCount() == 1 && r.rig.Kind(0) == VoltageKind;
            } else {
                r.rig.controller->ResetForNewLogger(false);
                // Carries out the deferred deletions now, so the row and its dialog die while the
                // responder is still on the stack.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                // In this branch true means that the row is gone, as wanted.
                rowsKept = !cell;
            }
        };
        r.Open([&](CalibrationDialog*, Ui::CalibrationDialog* ui) {
            if (when == "exec") {
                fire();
                // With the row gone the dialog and its ui are gone as well, so the button must not
                // be touched.
                if (cell)
                    ui->cancelButton->click();
            } else {
                // Fires during the Cancel wait, before Open returns, so the locals it refers to
                // are still alive.
                QTimer::singleShot(0, fire);
                ui->cancelButton->click();
            }
        });
        QVERIFY(rowsKept);
        if (rebuild == "report") {
            // The held-back report is applied from the event loop, so this keeps turning the loop
            // until both rows appear or it times out.
            QTRY_COMPARE(r.rig.Table()->rowCount(), 2);
            QCOMPARE(r.rig.Kind(0), CO2Kind);
        } else {
            QVERIFY(!r.dialog);
            QCOMPARE(r.rig.Table()->rowCount(), 0);
        }
    }

    // The drop volume: a finite number above 0, read in the C locale, becomes
    // the kind's factor with the factor type; anything else is refused.
    void dropVolume_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        // inf and nan can parse as doubles, so a successful parse is not enough; 0,5 fails because
        // the comma is no decimal sign in the C locale.
        for (const char* bad : {"0", "-1", "", "abc", "0,5", "inf", "nan", "-inf"})
            QTest::addRow("\"%s\"", bad) << bad << false;
        QTest::newRow("\" 0.25 \"") << " 0.25 " << true;
        QTest::newRow("\"2.5e-1\"") << "2.5e-1" << true;
    }
    void dropVolume()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        SetupRig rig(70.0);
        CSensorsCalibration& store = rig.logic->m_SensorsCalibration;
        // 0.5 differs from the 0.25 that both good texts stand for, so an untouched store can be
        // told from a written one.
        QVERIFY(store.SetFactorCalibration(DropKind, 0.5));
        QStringList messages;
        Modal::SetResponder([&](QDialog* d) {
            // The dialog is shown directly and not through Modal, so only message boxes arrive
            // here and the static_cast holds.
            messages << d->windowTitle() + QLatin1Char('|') + static_cast<QMessageBox*>(d)->text();
            return int(QMessageBox::Ok);
        });
        DropCounterCalibration dialog(nullptr);
        QSignalSpy on(&dialog, SIGNAL(CalibrationIsOn(bool)));
        dialog.SetValues(DropKind);
        QCOMPARE(dialog.Form()->VolumeLineEdit->text(), QStringLiteral("0.5"));
        dialog.show();
        dialog.Form()->VolumeLineEdit->setText(text);
        dialog.Form()->okButton->click();
        Modal::SetResponder(nullptr);
        const CalibrationValues values = store.Values(DropKind);
        QCOMPARE(values.m_Type, int(CalibrationFactor));
        QCOMPARE(values.m_Factor, accepted ? 0.25 : 0.5);
        QCOMPARE(dialog.isVisible(), !accepted);
        QCOMPARE(on.count(), accepted ? 1 : 0);
        QCOMPARE(messages, accepted ? QStringList() : QStringList{"Sciventa|Invalid input"});
        if (!accepted)
            QCOMPARE(dialog.Form()->VolumeLineEdit->text(), text);
    }

    void dropVolumeShown_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0.25") << 0.25 << "0.25";
        QTest::newRow("1.0") << 1.0 << "1";
        // Format g drops trailing zeros and turns to the exponent form once the exponent falls
        // below -4, hence 1.23e-05.
        QTest::newRow("0.0000123") << 0.0000123 << "1.23e-05";
    }
    void dropVolumeShown()
    {
        QFETCH(double, factor);
        SetupRig rig(70.0);
        // 109 is a second kind that takes a factor.
        QVERIFY(rig.logic->m_SensorsCalibration.SetFactorCalibration(109, factor));
        DropCounterCalibration dialog(nullptr);
        dialog.SetValues(109);
        QTEST(dialog.Form()->VolumeLineEdit->text(), "shown");
    }

    // Defaults resets the kind at once and keeps the dialog open; Cancel
    // afterwards keeps the reset, and Cancel alone keeps everything.
    void dropDefaultsAndCancel_data()
    {
        QTest::addColumn<bool>("defaults");
        QTest::newRow("Defaults, then Cancel") << true;
        QTest::newRow("typing, then Cancel") << false;
    }
    void dropDefaultsAndCancel()
    {
        QFETCH(bool, defaults);
        SetupRig rig(70.0);
        CSensorsCalibration& store = rig.logic->m_SensorsCalibration;
        QVERIFY(store.SetFactorCalibration(DropKind, 0.5));
        DropCounterCalibration dialog(nullptr);
        QSignalSpy on(&dialog, SIGNAL(CalibrationIsOn(bool)));
        dialog.SetValues(DropKind);
        dialog.show();
        // Typed but not confirmed, so 0.7 must not reach the store in either row.
        dialog.Form()->VolumeLineEdit->setText("0.7");
        if (defaults) {
            dialog.Form()->defaultButton->click();
            QVERIFY(dialog.isVisible());
            // Read from the store, so the test does not depend on what the default factor is
            // beyond its not being 0.5.
            const double reset = store.Values(DropKind).m_Factor;
            QCOMPARE(dialog.Form()->VolumeLineEdit->text(), QStringLiteral("%1").arg(reset, 0, 'g'));
            QCOMPARE(on.count(), 1);
            QCOMPARE(on.at(0).at(0).toBool(), false);
        }
        dialog.Form()->CancelButton->click();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), 0);
        const CalibrationValues values = store.Values(DropKind);
        QCOMPARE(values.m_Type, defaults ? int(CalibrationNone) : int(CalibrationFactor));
        if (!defaults) {
            QCOMPARE(values.m_Factor, 0.5);
            QCOMPARE(on.count(), 0);
        } else {
            QVERIFY(values.m_Factor != 0.5);
        }
    }

    // A drop counter's calibration leaves the use box unticked; its removal
    // still takes the minimal set-up window's calibrated mark away.
    void dropCounterRemovalClearsMark()
    {
        SetupRig rig(70.0);
        // Stored before the report, so the mark is already due when the rows are built.
        QVERIFY(rig.logic->m_SensorsCalibration.SetFactorCalibration(DropKind, 0.5));
        rig.Report({DropKind});
        QVERIFY(CalibratedMarkShown(rig));
        auto* cell = rig.Cell<FullSetupCalibrateColumn>(0, Column::CalibrateColumn);
        QVERIFY(!cell->UseCheckBox()->isChecked());
        Modal::SetResponder([](QDialog* d) {
            auto* dialog = qobject_cast<DropCounterCalibration*>(d);
            if (!dialog)
                return int(QMessageBox::Ok);
            dialog->show();
            dialog->Form()->defaultButton->click();
            dialog->Form()->CancelButton->click();
            return dialog->result();
        });
        cell->SetButton()->click();
        Modal::SetResponder(nullptr);
        QCOMPARE(rig.logic->m_SensorsCalibration.Values(DropKind).m_Type, int(CalibrationNone));
        // The use box was clear from the start, so its state cannot carry the news; the mark has
        // to follow the removal itself.
        QVERIFY(!CalibratedMarkShown(rig));
    }

    // Through the cell: OK ticks the use box, Defaults clears it.
    void dropCounterThroughCell()
    {
        SetupRig rig(70.0);
        rig.Report({VoltageKind});
        auto* cell = rig.Cell<FullSetupCalibrateColumn>(0, Column::CalibrateColumn);
        // The row was built for a voltage kind; after this the same cell's Set button opens the
        // drop counter dialog.
        cell->SetSensorIndex(DropKind);
        // Captured by reference, so changing it between the two clicks changes what the one
        // responder does.
        QString step = "0.3";
        Modal::SetResponder([&](QDialog* d) {
            auto* dialog = qobject_cast<DropCounterCalibration*>(d);
            if (!dialog)
                return int(QMessageBox::Ok);
            dialog->show();
            if (step == "defaults") {
                dialog->Form()->defaultButton->click();
                dialog->Form()->CancelButton->click();
            } else {
                dialog->Form()->VolumeLineEdit->setText(step);
                dialog->Form()->okButton->click();
            }
            return dialog->result();
        });
        cell->SetButton()->click();
        QVERIFY(cell->UseCheckBox()->isChecked());
        QCOMPARE(rig.logic->m_SensorsCalibration.Values(DropKind).m_Factor, 0.3);
        step = "defaults";
        cell->SetButton()->click();
        Modal::SetResponder(nullptr);
        QVERIFY(!cell->UseCheckBox()->isChecked());
        QCOMPARE(rig.logic->m_SensorsCalibration.Values(DropKind).m_Type, int(CalibrationNone));
    }
};

// Widgets need a full QApplication, which this main sets up.
QTEST_MAIN(TestCalibrationDialogs)
#include "tst_calibrationdialogs.moc"
