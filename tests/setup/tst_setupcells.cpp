/*
 * Tests the cells of the full set-up window and the dialogs they open. Each test reports sensors
 * to a SetupRig, fetches a cell by row and column, acts on it as a user would and then compares
 * the shared set-up record, the signals sent and the look of the cell. Modal dialogs are not
 * waited for: a ResponderScope answers them from a function, which can also change the rows while
 * the dialog is open. The sensor kinds come from one catalogue search, made on first use and
 * shared by all tests.
 */
#include "App/Window/Modal.h"
#include "Gui/Setup/CalibrationDialog.h"
#include "Gui/Setup/DropCounterCalibration.h"
#include "Gui/Setup/SetupCells.h"
#include "Gui/Setup/TriggerDialog.h"
#include "SetupRig.h"
#include "ui_SensorScaleSetupColumn.h"
#include "ui_TriggerDialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QRegularExpression>
#include <QtTest>

namespace {
using Column = CFullSetupWindow::Column;

// Kinds the cells are tried with, found in the catalogue once.
struct Kinds {
    // Each stays -1 until a fitting kind is found.
    int twoMeasurements = -1;  // shown, with two measurements
    int zeroable = -1;         // shown, two measurements or more, may be zeroed
    int levels = -1;           // trigger source with at least four levels on a Tallyon logger
    int noLevels = -1;         // trigger source for which no level exists
    int noTrigger = -1;        // not a trigger source
};

Kinds FindKinds()
{
    // Needs a rig and not just the catalogue, since the list of trigger levels is built for a
    // sensor that has been reported.
    Kinds kinds;
    SetupRig rig(70.0);
    const CSensorInfo& c = rig.Catalogue();
    kinds.twoMeasurements = KindWithMeasurements(c, 2);
    // Two measurements at least, because the zero tests switch the row from its first to its
    // second one.
    kinds.zeroable = FindKind(c, [](int k, const CSensorRecord& r) {
        return k < 70 && r.m_CanZero && r.m_MeasurementCount >= 2 && r.m_SampleFormat != SetupLists::AnyFormatCode;
    });
    kinds.noTrigger = FindKind(c, [](int k, const CSensorRecord& r) {
        return k < 70 && !r.m_CanTrigger && r.m_MeasurementCount > 0 && r.m_SampleFormat != SetupLists::AnyFormatCode;
    });
    // Starts at 1, leaving kind 0 out, and ends as soon as both kinds are known.
    for (int k = 1; k < 70 && (kinds.levels < 0 || kinds.noLevels < 0); ++k) {
        const CSensorRecord& r = c.m_Sensors[k];
        if (!r.m_CanTrigger || r.m_MeasurementCount == 0 || r.m_SampleFormat == SetupLists::AnyFormatCode)
            continue;
        // Puts the candidate into row 0, the sensor the level list is then asked for.
        rig.Report({k});
        QList<QPair<int, float>> levels;
        rig.logic->BuildSensorValueList(0, k, &levels);
        // Four, because the dialog tests choose level index 3. A kind with one to three levels is
        // taken for neither field.
        if (levels.size() >= 4 && kinds.levels < 0)
            kinds.levels = k;
        if (levels.isEmpty() && kinds.noLevels < 0)
            kinds.noLevels = k;
    }
    return kinds;
}

// The search runs at the first call, in initTestCase, when the application object exists and test
// mode is on. A global object would run it before main(), too early for the rig's widgets.
const Kinds& TheKinds()
{
    static const Kinds kinds = FindKinds();
    return kinds;
}

// Answers the next modal dialogs with `answer` and forgets it afterwards.
struct ResponderScope {
    explicit ResponderScope(Modal::Responder answer) { Modal::SetResponder(std::move(answer)); }
    // Clearing in the destructor also covers a test that returns early from a failed comparison.
    // The responder would otherwise stay set with references to that test's local variables.
    ~ResponderScope() { Modal::SetResponder(nullptr); }
};

// Writes the record directly, past the cells and the dialog, to stand for an earlier trigger or
// for none.
void SetTrigger(CSetupInfo* setup, int type, int row, int value, int level)
{
    setup->m_nTriggerType = type;
    setup->m_nTriggerRow = row;
    setup->m_nTriggerValue = value;
    setup->m_nTriggerLevel = level;
}

// The order matches the lists in the data tables: type, row, value, level. No trigger reads {0,
// -1, -1, 0}.
QList<int> TriggerOf(const CSetupInfo* setup)
{
    return {setup->m_nTriggerType, setup->m_nTriggerRow, setup->m_nTriggerValue, setup->m_nTriggerLevel};
}
}  // namespace

class TestSetupCells : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Comes before TheKinds(), which builds the first rig.
        QStandardPaths::setTestModeEnabled(true);
        const Kinds& k = TheKinds();
        // noLevels is left out here: a catalogue may have no such kind, and the tests that need it
        // check for it themselves.
        QVERIFY(k.twoMeasurements > 0 && k.zeroable > 0 && k.levels > 0 && k.noTrigger > 0);
    }

    // Typed limits reach the record only as finite numbers; a type set from
    // code is reported, values set from code are not.
    void scaleCell_data()
    {
        QTest::addColumn<QStringList>("edits");  // "min:text" or "max:text"
        QTest::addColumn<int>("sent");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::newRow("abc") << QStringList{"max:abc"} << 0 << 2.0 << 8.0;
        QTest::newRow("12.5") << QStringList{"max:12.5"} << 1 << 2.0 << 12.5;
        QTest::newRow("inf") << QStringList{"max:inf"} << 0 << 2.0 << 8.0;
        QTest::newRow("nan") << QStringList{"min:nan"} << 0 << 2.0 << 8.0;
        // The infinite minimum sends nothing by itself. When the maximum is typed next, both
        // limits go out together and the unusable minimum counts as 0, which replaces the 2 in the
        // record.
        QTest::newRow("inf then 12.5") << QStringList{"min:inf", "max:12.5"} << 1 << 0.0 << 12.5;
        // Each edit sends its own signal, so two limits give two. "3e2" is read as 300.
        QTest::newRow("both") << QStringList{"min:-1", "max:3e2"} << 2 << -1.0 << 300.0;
    }
    void scaleCell()
    {
        QFETCH(QStringList, edits);
        SetupRig rig(70.0);
        rig.Report({TheKinds().twoMeasurements});
        auto* cell = rig.Cell<FullSetupSensorScaleColumn>(0, Column::ScaleColumn);
        QVERIFY(cell);
        CSelectedMeasurement* entry = rig.Setup()->GetSelectedSensor(0)->GetMeasurement(0);
        QSignalSpy type(cell, SIGNAL(sensorScaleTypeChanged(int,int,int)));
        QSignalSpy scale(cell, SIGNAL(sensorScaleModified(double,double,int,int)));
        // The scale fields appear with type 1 and vanish again with type 0 at the end of the test.
        cell->SetScaleType(1);
        QCOMPARE(type.count(), 1);
        QCOMPARE(entry->m_nScaleType, 1);
        QVERIFY(cell->Form()->MinTextEdit->isVisibleTo(cell));
        // Fills the fields without a signal, so the record does not follow and gets the same
        // limits by hand. Each data row then starts from 2 and 8 in both places.
        cell->SetScale(2.0, 8.0);
        entry->m_dScaleMin = 2.0;
        entry->m_dScaleMax = 8.0;
        QCOMPARE(cell->Form()->MinTextEdit->text(), QStringLiteral("2"));
        for (const QString& edit : edits) {
            // The part before the colon picks the field; mid(4) is the text after "min:" or
            // "max:".
            QLineEdit* line = edit.startsWith("min") ? cell->Form()->MinTextEdit : cell->Form()->MaxTextEdit;
            // One edit by the user, as the line edit reports it.
            line->setText(edit.mid(4));
            // setText() does not emit textEdited(), which only a user's typing does, so the signal
            // is sent by hand.
            emit line->textEdited(edit.mid(4));
        }
        // The spy has been listening since before SetScale, so this count also proves that
        // SetScale was silent.
        QTEST(scale.count(), "sent");
        QTEST(entry->m_dScaleMin, "min");
        QTEST(entry->m_dScaleMax, "max");
        cell->SetScaleType(0);
        QVERIFY(!cell->Form()->MaxTextEdit->isVisibleTo(cell));
        QCOMPARE(entry->m_nScaleType, 0);
    }

    void colourCell_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("changed");
        QTest::newRow("chosen") << int(QDialog::Accepted) << true;
        QTest::newRow("cancelled") << int(QDialog::Rejected) << false;
    }
    void colourCell()
    {
        QFETCH(int, answer);
        QFETCH(bool, changed);
        SetupRig rig(70.0);
        rig.Report({TheKinds().twoMeasurements});
        auto* cell = rig.Cell<FullSetupColorSelection>(0, Column::ColorColumn);
        CSelectedMeasurement* entry = rig.Setup()->GetSelectedSensor(0)->GetMeasurement(1);
        // Switches the row's cells to its second measurement. The colour must then go to entry 1,
        // the one compared here.
        rig.Full()->highlightMeasurementInfo(0, 1);
        const QColor before = entry->m_Color;
        QCOMPARE(cell->Color(), before);
        QSignalSpy modified(cell, SIGNAL(colorModified(QColor,int,int)));
        // Called in place of running the dialog. A colour is set for both answers, so the
        // cancelled case shows that it is the answer and not the colour that counts.
        ResponderScope scope([&](QDialog* d) {
            auto* dialog = qobject_cast<QColorDialog*>(d);
            dialog->setCurrentColor(QColor(10, 200, 30));
            return answer;
        });
        cell->Button()->click();
        QCOMPARE(modified.count(), changed ? 1 : 0);
        QCOMPARE(entry->m_Color, changed ? QColor(10, 200, 30) : before);
        // Chosen or cancelled, the button ends up in the colour the record holds.
        QCOMPARE(cell->Button()->styleSheet(), QStringLiteral("background-color: %1").arg(entry->m_Color.name()));
    }

    void penStyleCell()
    {
        SetupRig rig(70.0);
        rig.Report({TheKinds().twoMeasurements});
        auto* cell = rig.Cell<FullSetupPenStyleColumn>(0, Column::PlotColumn);
        QCOMPARE(cell->Combo()->count(), 2);
        QVERIFY(!cell->Combo()->itemIcon(1).isNull());
        QSignalSpy modified(cell, SIGNAL(PenStyleModified(int,int,int)));
        // The list has two entries, so style 3 is shown as entry 1. Setting it from code sends
        // nothing.
        cell->SetPenStyle(3);
        QCOMPARE(cell->Combo()->currentIndex(), 1);
        QCOMPARE(modified.count(), 0);
        rig.Full()->highlightMeasurementInfo(0, 1);
        cell->Combo()->setCurrentIndex(1);
        // A changed index alone is not a user's choice; activated() is, and it is emitted by hand.
        emit cell->Combo()->activated(1);
        QCOMPARE(modified.count(), 1);
        // Style 1 for sensor 0, measurement 1. The first measurement keeps its style, as the last
        // check shows.
        QCOMPARE(modified.at(0), (QList<QVariant>{1, 0, 1}));
        QCOMPARE(rig.Setup()->GetSelectedSensor(0)->GetMeasurement(1)->m_nPenStyle, 1);
        QCOMPARE(rig.Setup()->GetSelectedSensor(0)->GetMeasurement(0)->m_nPenStyle, 0);
    }

    // "Set" needs a reading of the measurement shown; "Reset" always works.
    void zeroCell_data()
    {
        // The actions are carried out in order: "read:" delivers a value, "press" clicks the
        // button, "switch" shows the second measurement, "na" withdraws the reading and "toggle"
        // sets the pressed state from code.
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<int>("sent");
        QTest::addColumn<int>("measurement");  // the entry checked afterwards
        QTest::addColumn<bool>("zero");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("button");
        QTest::newRow("no reading") << QStringList{"press"} << 0 << 0 << false << 0.0 << "Set";
        QTest::newRow("reading") << QStringList{"read:2.5", "press"} << 1 << 0 << true << 2.5 << "Reset";
        // The second press turns the zero off but leaves the value 2.5 in the record, so m_bZero
        // and not the value tells whether a zero is in force.
        QTest::newRow("reset") << QStringList{"read:2.5", "press", "press"} << 2 << 0 << false << 2.5 << "Set";
        // The reading belonged to the first measurement and is dropped with the switch, so the
        // press finds nothing to set and sends nothing.
        QTest::newRow("after a switch") << QStringList{"read:2.5", "switch", "press"} << 0 << 1 << false << 0.0 << "Set";
        QTest::newRow("switch, reading") << QStringList{"read:2.5", "switch", "read:4", "press"} << 1 << 1 << true << 4.0
                                         << "Reset";
        QTest::newRow("N/A") << QStringList{"read:2.5", "na", "press"} << 0 << 0 << false << 0.0 << "Set";
        QTest::newRow("pressed without reading") << QStringList{"toggle"} << 0 << 0 << false << 0.0 << "Set";
        // The button stays pressed across the switch, so the next press is a reset. That needs no
        // reading and is sent, leaving entry 1 with zero off and the value 2.5.
        QTest::newRow("reset without reading") << QStringList{"read:2.5", "press", "switch", "press"} << 2 << 1
                                               << false << 2.5 << "Set";
        // Turning the calibration off also releases a pressed zero button, which adds a second
        // signal to that of the press.
        QTest::newRow("calibration off") << QStringList{"read:2.5", "press", "calibration off"} << 2 << 0 << false
                                         << 2.5 << "Set";
        // The signal is sent even when the button was not pressed, so a receiver may be told "off"
        // for a zero that never was on.
        QTest::newRow("calibration off, unpressed") << QStringList{"calibration off"} << 1 << 0 << false << 0.0
                                                    << "Set";
    }
    void zeroCell()
    {
        QFETCH(QStringList, actions);
        QFETCH(int, measurement);
        SetupRig rig(70.0);
        rig.Report({TheKinds().zeroable});
        auto* cell = rig.Cell<FullSetupSetZeroColumn>(0, Column::ReadingColumn);
        QVERIFY(cell);
        QSignalSpy zero(cell, SIGNAL(zeroModified(bool,double,int,int)));
        for (const QString& action : actions) {
            if (action.startsWith("read:")) {
                cell->setReading(action.mid(5).toDouble());
            } else if (action == "press") {
                cell->setButton->click();
            } else if (action == "switch") {
                rig.Full()->highlightMeasurementInfo(0, 1);
            } else if (action == "na") {
                cell->ShowNotAvailable();
            } else if (action == "toggle") {
                cell->setPressed(true);
            } else if (action == "calibration off") {
                cell->UsingCalibration(false, 0);
            }
            // Checked after each action: the button is enabled exactly when it is pressed, so that
            // it can be released, or when a reading is shown, so that there is a value to set.
            QCOMPARE(cell->setButton->isEnabled(), cell->IsPressed() || !cell->Text().contains(QRegularExpression("Wait|N/A")));
        }
        QTEST(zero.count(), "sent");
        // Argument 2 is the sensor row, which no switch of measurement may change.
        for (const QList<QVariant>& args : zero)
            QCOMPARE(args.at(2).toInt(), 0);
        // The data row names the entry, since after a switch the press concerns the second
        // measurement.
        const CSelectedMeasurement* entry = rig.Setup()->GetSelectedSensor(0)->GetMeasurement(measurement);
        QTEST(entry->m_bZero, "zero");
        QTEST(entry->m_dZeroValue, "value");
        QTEST(cell->setButton->text(), "button");
    }

    void readingText_data()
    {
        QTest::addColumn<int>("kind");  // -1: the two-measurement kind
        QTest::addColumn<QString>("unit");  // "catalogue" keeps the entry's unit
        QTest::addColumn<QString>("expected");
        QTest::newRow("unit") << -1 << "kPa" << "2.500 (kPa)";
        QTest::newRow("no unit") << -1 << "" << "2.500";
        // Kinds 79 and 93 show V whatever unit the record holds, "bpm" or none.
        QTest::newRow("heart rate 79") << 79 << "bpm" << "2.500 (V)";
        QTest::newRow("heart rate 93") << 93 << "" << "2.500 (V)";
    }
    void readingText()
    {
        QFETCH(int, kind);
        QFETCH(QString, unit);
        SetupRig rig(70.0);
        rig.Report({kind < 0 ? TheKinds().twoMeasurements : kind});
        // The unit is changed in the record before the reading arrives, and the text made from
        // that reading shows it.
        rig.Setup()->GetSelectedSensor(0)->GetMeasurement(0)->m_Unit = unit;
        auto* cell = rig.Cell<FullSetupSetZeroColumn>(0, Column::ReadingColumn);
        // Shown until the first reading arrives. Readings then have three decimals, so 2.5 becomes
        // "2.500".
        QCOMPARE(cell->Text(), QStringLiteral("Wait"));
        cell->setReading(2.5);
        QTEST(cell->Text(), "expected");
    }

    void readingOnQordane()
    {
        SetupRig rig(12.0);
        rig.Report({TheKinds().twoMeasurements});
        auto* cell = rig.Cell<FullSetupSetZeroColumn>(0, Column::ReadingColumn);
        // On this logger type the cell says "N/A" where the other one says "Wait", and neither
        // label nor button is enabled.
        QCOMPARE(cell->Text(), QStringLiteral("N/A"));
        QVERIFY(!cell->currentReadingLabel->isEnabled());
        QVERIFY(!cell->setButton->isEnabled());
    }

    // What a click on the trigger radio button sends, by what the row's
    // dialog last accepted.
    void triggerSource_data()
    {
        QTest::addColumn<QString>("accepted");  // the dialog's accepted set-up
        QTest::addColumn<QList<int>>("first");   // record after one click
        QTest::addColumn<bool>("checked");
        // Nothing accepted in the dialog: the click still checks the radio button, but what
        // reaches the record is the state without a trigger.
        QTest::newRow("none") << "none" << QList<int>{0, -1, -1, 0} << true;
        // 5 with the second unit is stored as 5000, the first with the plain number. A delay has
        // type 5 and -1 in place of a level code.
        QTest::newRow("delay") << "delay" << QList<int>{5, 0, 5000, -1} << true;
        // Type 1 with the row, the index of the chosen level and that level's code. The code
        // depends on the sensor, so -2 holds its place until the dialog can be asked.
        QTest::newRow("above") << "above" << QList<int>{1, 0, 2, -2} << true;  // -2: code of level 2
        QTest::newRow("below") << "below" << QList<int>{2, 0, 2, -2} << true;
        QTest::newRow("no levels") << "nolevels" << QList<int>{0, -1, -1, 0} << true;
        QTest::newRow("not a source") << "notrigger" << QList<int>{0, -1, -1, 0} << true;
    }
    void triggerSource()
    {
        QFETCH(QString, accepted);
        QFETCH(QList<int>, first);
        QFETCH(bool, checked);
        const Kinds& k = TheKinds();
        // The last two cases differ only in the kind reported; their dialog is never accepted.
        const int kind = accepted == "nolevels" ? k.noLevels : accepted == "notrigger" ? k.noTrigger : k.levels;
        QVERIFY2(kind >= 0, "no such kind in the catalogue");
        SetupRig rig(70.0);
        rig.Report({kind, k.levels});
        auto* cell = rig.Cell<FullSetupTriggerColumn>(0, Column::TriggerColumn);
        TriggerDialog* dialog = cell->Dialog();
        Ui::TriggerDialog* ui = dialog->Form();
        if (accepted == "delay") {
            ui->DelayRadioButton->setChecked(true);
            ui->DelaySamplingEdit->setText("5");
            ui->DelayUnitCombo->setCurrentIndex(1);
            ui->OkButton->click();
        } else if (accepted == "above" || accepted == "below") {
            // The list index equals the trigger type of the record: 1 above, 2 below.
            ui->TriggerTypeCombo->setCurrentIndex(accepted == "above" ? 1 : 2);
            ui->TriggerLevelCombo->setCurrentIndex(2);
            ui->OkButton->click();
        }
        // Done after the dialog was used and before the comparison, while its list of levels is
        // that of the reported kind.
        if (first.at(3) == -2)
            first[3] = dialog->LevelCode(2);
        // The record is cleared; the click alone must bring the trigger back.
        SetTrigger(rig.Setup(), 0, -1, -1, 0);
        QSignalSpy sent(cell, SIGNAL(sensorTriggerModified(bool,int,int,int,int)));
        if (accepted == "notrigger")
            cell->setEnabled(true);  // the window keeps it disabled
        cell->RadioButton()->click();
        // One click, one signal, even when all it carries is that there is no trigger.
        QCOMPARE(sent.count(), 1);
        QCOMPARE(TriggerOf(rig.Setup()), first);
        QCOMPARE(cell->RadioButton()->isChecked(), checked);
        // The button that opens the dialog shows only while its row is the trigger source.
        QVERIFY(cell->SetButton()->isVisibleTo(cell));
        // A second click turns the row back and clears the trigger.
        SetTrigger(rig.Setup(), 1, 0, 2, 7);
        cell->RadioButton()->click();
        QCOMPARE(TriggerOf(rig.Setup()), (QList<int>{0, -1, -1, 0}));
        QVERIFY(!cell->RadioButton()->isChecked());
        QVERIFY(!cell->SetButton()->isVisibleTo(cell));
    }

    // Another row taking over leaves no stale source behind, and any refresh
    // of the row clears the trigger.
    void triggerGroup()
    {
        SetupRig rig(70.0);
        rig.Report({TheKinds().levels, TheKinds().levels});
        auto* a = rig.Cell<FullSetupTriggerColumn>(0, Column::TriggerColumn);
        auto* b = rig.Cell<FullSetupTriggerColumn>(1, Column::TriggerColumn);
        // Row 0 accepts a trigger of type 1; the dialog of row 1 is left untouched.
        a->Dialog()->Form()->TriggerTypeCombo->setCurrentIndex(1);
        a->Dialog()->Form()->OkButton->click();
        a->RadioButton()->click();
        QCOMPARE(rig.Setup()->m_nTriggerRow, 0);
        b->RadioButton()->click();
        QVERIFY(!a->RadioButton()->isChecked() && !a->IsTriggerSource());
        QCOMPARE(rig.Setup()->m_nTriggerType, 0);  // b's dialog accepted nothing
        // The accepted settings stay with the row's own dialog while another row is the source, so
        // a single click restores type 1 without opening it again.
        a->RadioButton()->click();
        QVERIFY(a->RadioButton()->isChecked());
        QCOMPARE(rig.Setup()->m_nTriggerRow, 0);
        QCOMPARE(rig.Setup()->m_nTriggerType, 1);
        // A refresh is more than a redraw: it clears the record, unchecks the button and makes the
        // dialog forget what it accepted.
        rig.Full()->UpdateTriggerCell(0, TheKinds().levels);
        QCOMPARE(TriggerOf(rig.Setup()), (QList<int>{0, -1, -1, 0}));
        QVERIFY(!a->RadioButton()->isChecked());
        QCOMPARE(a->Dialog()->AcceptedType(), 0);
    }

    // OK, Cancel, the close button and Escape, on both branches.
    void triggerDialog_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<int>>("record");  // type, row, value, level (-2: code of the level index)
        QTest::addColumn<int>("setupChanged");
        QTest::addColumn<QString>("shown");  // radio, type index, level index, delay text, unit index
        // "delay 5 1" types 5 and picks unit 1, seconds: 5 * 1000 = 5000 in the record. Accepting
        // a delay does not send setupChanged; accepting the level branch does, once.
        QTest::newRow("5 s") << QStringList{"delay 5 1", "ok"} << QList<int>{5, 1, 5000, -1} << 0 << "delay 0 0 5 1";
        QTest::newRow("5 ms") << QStringList{"delay 5 0", "ok"} << QList<int>{5, 1, 5, -1} << 0 << "delay 0 0 5 0";
        QTest::newRow("above") << QStringList{"level 1 3", "ok"} << QList<int>{1, 1, 3, -2} << 1 << "level 1 3 0 0";
        QTest::newRow("below") << QStringList{"level 2 1", "ok"} << QList<int>{2, 1, 1, -2} << 1 << "level 2 1 0 0";
        // Type index 0 clears the trigger in the record, but the dialog keeps showing the level
        // chosen with it.
        QTest::newRow("none") << QStringList{"level 0 2", "ok"} << QList<int>{0, -1, -1, 0} << 1 << "level 0 2 0 0";
        // Cancel puts back what the last OK accepted: the level branch again, and the typed 7 with
        // its unit replaced by 0 and 0.
        QTest::newRow("cancel") << QStringList{"level 1 3", "ok", "delay 7 1", "cancel"} << QList<int>{1, 1, 3, -2}
                                << 1 << "level 1 3 0 0";
        // With a delay accepted, Cancel returns to the delay branch and its 4 seconds, while the
        // lists of the other branch keep the rejected choice, 2 and 1.
        QTest::newRow("cancel delay") << QStringList{"delay 4 1", "ok", "level 2 1", "cancel"}
                                      << QList<int>{5, 1, 4000, -1} << 0 << "delay 2 1 4 1";
        QTest::newRow("close") << QStringList{"level 1 3", "ok", "level 2 0", "close"} << QList<int>{1, 1, 3, -2}
                               << 1 << "level 1 3 0 0";
        // Without an earlier OK, Cancel shows the empty form and leaves the trigger of the other
        // row in the record as it was.
        QTest::newRow("cancel first") << QStringList{"delay 7 1", "cancel"} << QList<int>{1, 0, 2, 99} << 0
                                      << "level 0 0 0 0";
        // Escape does not write to the record either, but unlike Cancel and the close button it
        // leaves the form as last edited.
        QTest::newRow("escape") << QStringList{"level 1 3", "ok", "delay 7 1", "escape"} << QList<int>{1, 1, 3, -2}
                                << 1 << "delay 1 3 7 1";
        // The refresh after OK has cleared record and dialog, so Cancel finds no accepted state to
        // return to. The one setupChanged comes from OK.
        QTest::newRow("refresh") << QStringList{"level 1 3", "ok", "refresh", "cancel"} << QList<int>{0, -1, -1, 0}
                                 << 1 << "level 0 0 0 0";
    }
    void triggerDialog()
    {
        QFETCH(QStringList, steps);
        QFETCH(QList<int>, record);
        SetupRig rig(70.0);
        const int kind = TheKinds().levels;
        // Two rows of the same kind. The dialog under test is that of row 1, so its records hold 1
        // as row and cannot be taken for the earlier trigger on row 0.
        rig.Report({kind, kind});
        auto* cell = rig.Cell<FullSetupTriggerColumn>(1, Column::TriggerColumn);
        TriggerDialog* dialog = cell->Dialog();
        Ui::TriggerDialog* ui = dialog->Form();
        // The steps go up to level index 3.
        QVERIFY(dialog->Levels().size() >= 4);
        QCOMPARE(ui->TriggerLevelCombo->itemText(0),
                 QStringLiteral("%1").arg(double(dialog->Levels().at(0).value), 0, 'f', 3));
        // An earlier trigger on another row, which only OK replaces.
        SetTrigger(rig.Setup(), 1, 0, 2, 99);
        QSignalSpy changed(rig.controller, SIGNAL(setupChanged(int)));
        for (const QString& step : steps) {
            // The first word names the step; the others are the delay text and unit index, or the
            // type and level index.
            const QStringList w = step.split(' ');
            if (w.at(0) == "delay") {
                ui->DelayRadioButton->setChecked(true);
                ui->DelaySamplingEdit->setText(w.at(1));
                ui->DelayUnitCombo->setCurrentIndex(w.at(2).toInt());
            } else if (w.at(0) == "level") {
                ui->TriggerLevelRadioButton->setChecked(true);
                ui->TriggerTypeCombo->setCurrentIndex(w.at(1).toInt());
                ui->TriggerLevelCombo->setCurrentIndex(w.at(2).toInt());
            } else if (w.at(0) == "ok") {
                ui->OkButton->click();
            } else if (w.at(0) == "cancel") {
                ui->CancelButton->click();
            } else if (w.at(0) == "close") {
                QCloseEvent close;
                // A close event sent straight to the dialog acts like its close button without a
                // window system taking part.
                QApplication::sendEvent(dialog, &close);
            } else if (w.at(0) == "escape") {
                QTest::keyClick(dialog, Qt::Key_Escape);
            } else if (w.at(0) == "refresh") {
                // Sets the same kind again, which is enough to count as a refresh.
                cell->SetSensor(kind);
            }
        }
        // Asks for the code of the level index the record is expected to hold, since the dialog
        // lists its levels by index.
        if (record.at(3) == -2)
            record[3] = dialog->LevelCode(record.at(2));
        QCOMPARE(TriggerOf(rig.Setup()), record);
        QTEST(changed.count(), "setupChanged");
        // All signals must carry -1, whichever row the dialog belongs to.
        for (const QList<QVariant>& args : changed)
            QCOMPARE(args.at(0).toInt(), -1);
        const QString shown = QStringLiteral("%1 %2 %3 %4 %5")
                                  .arg(ui->DelayRadioButton->isChecked() ? "delay" : "level")
                                  .arg(ui->TriggerTypeCombo->currentIndex())
                                  .arg(ui->TriggerLevelCombo->currentIndex())
                                  .arg(ui->DelaySamplingEdit->text())
                                  .arg(ui->DelayUnitCombo->currentIndex());
        QTEST(shown, "shown");
        // The enabled group follows the checked branch.
        QCOMPARE(ui->TriggerTypeCombo->isEnabled(), ui->TriggerLevelRadioButton->isChecked());
        QCOMPARE(ui->DelaySamplingEdit->isEnabled(), ui->DelayRadioButton->isChecked());
    }

    // A trigger source without levels: nothing can be accepted on the level
    // branch, and the row sends a trigger-off change.
    void triggerWithoutLevels()
    {
        QVERIFY2(TheKinds().noLevels >= 0, "every trigger source has levels here");
        SetupRig rig(70.0);
        rig.Report({TheKinds().noLevels});
        auto* cell = rig.Cell<FullSetupTriggerColumn>(0, Column::TriggerColumn);
        Ui::TriggerDialog* ui = cell->Dialog()->Form();
        // With no levels the dialog still opens on the level branch, but OK and the level list are
        // disabled.
        QVERIFY(cell->Dialog()->Levels().isEmpty());
        QVERIFY(ui->TriggerLevelRadioButton->isChecked());
        QVERIFY(!ui->OkButton->isEnabled());
        QVERIFY(!ui->TriggerLevelCombo->isEnabled());
        SetTrigger(rig.Setup(), 1, 0, 0, 4000);
        QSignalSpy changed(rig.controller, SIGNAL(setupChanged(int)));
        // Called directly, because a click on the disabled button would not get through. It must
        // change nothing: no signal, and the trigger set above stays.
        cell->Dialog()->onOk();
        QCOMPARE(changed.count(), 0);
        QCOMPARE(TriggerOf(rig.Setup()), (QList<int>{1, 0, 0, 4000}));
        // A delay needs no level, so OK follows the branch: enabled here, disabled again on going
        // back.
        ui->DelayRadioButton->setChecked(true);
        QVERIFY(ui->OkButton->isEnabled());
        ui->TriggerLevelRadioButton->setChecked(true);
        QVERIFY(!ui->OkButton->isEnabled());
        // The row itself can still be clicked. With nothing accepted it sends the state without a
        // trigger and thereby clears the old one.
        cell->RadioButton()->click();
        QCOMPARE(TriggerOf(rig.Setup()), (QList<int>{0, -1, -1, 0}));
    }

    // A dialog first looked at after its row was refreshed shows what one
    // looked at all along shows: levels, branch, enabled parts, delay.
    void triggerFormAfterRefresh_data()
    {
        QTest::addColumn<QStringList>("kinds");  // the row's kind, then each refresh
        QTest::newRow("as reported") << QStringList{"levels"};
        QTest::newRow("to no trigger") << QStringList{"levels", "notrigger"};
        QTest::newRow("from no trigger") << QStringList{"notrigger", "levels"};
        QTest::newRow("no trigger, twice") << QStringList{"notrigger", "notrigger"};
        QTest::newRow("to no levels") << QStringList{"levels", "nolevels"};
    }
    void triggerFormAfterRefresh()
    {
        QFETCH(QStringList, kinds);
        const Kinds& k = TheKinds();
        // Names instead of numbers in the data table, since the kinds are known only after the
        // catalogue search.
        auto kindOf = [&k](const QString& name) {
            return name == "levels" ? k.levels : name == "notrigger" ? k.noTrigger : k.noLevels;
        };
        QVERIFY2(!kinds.contains("nolevels") || k.noLevels >= 0, "every trigger source has levels here");
        SetupRig rig(70.0);
        // Two rows start with the same kind and then get the same refreshes; they differ only in
        // when their form is first asked for.
        rig.Report({kindOf(kinds.first()), kindOf(kinds.first())});
        auto* early = rig.Cell<FullSetupTriggerColumn>(0, Column::TriggerColumn);
        auto* late = rig.Cell<FullSetupTriggerColumn>(1, Column::TriggerColumn);
        // This early look is the whole difference between the rows: the form of row 0 exists
        // before the refreshes, that of row 1 is first requested in the comparison.
        early->Dialog()->Form();
        // Leaves out the first name, which was already reported. A list of one name means no
        // refresh at all.
        for (const QString& kind : kinds.mid(1)) {
            early->SetSensor(kindOf(kind));
            late->SetSensor(kindOf(kind));
        }
        // Gathers the list texts, the radio and enabled states, the delay and the title as
        // strings, so that one comparison covers the form and a failure shows what differs.
        auto shown = [](TriggerDialog* dialog) {
            Ui::TriggerDialog* ui = dialog->Form();
            QStringList items;
            for (QComboBox* combo : {ui->TriggerTypeCombo, ui->TriggerLevelCombo, ui->DelayUnitCombo})
                for (int i = 0; i < combo->count(); ++i)
                    items << combo->itemText(i);
            return QStringList{items.join('|'),
                               QString::number(ui->TriggerLevelRadioButton->isChecked()),
                               QString::number(ui->DelayRadioButton->isChecked()),
                               QString::number(ui->TriggerLevelCombo->isEnabled()),
                               QString::number(ui->TriggerTypeCombo->isEnabled()),
                               QString::number(ui->DelaySamplingEdit->isEnabled()),
                               QString::number(ui->OkButton->isEnabled()),
                               ui->DelaySamplingEdit->text(),
                               dialog->windowTitle()};
        };
        QCOMPARE(shown(late->Dialog()), shown(early->Dialog()));
        // The three trigger types are there for each kind, even one that cannot trigger. This also
        // keeps two equally empty forms from passing as equal.
        QVERIFY(late->Dialog()->Form()->TriggerTypeCombo->count() == 3);
        // And it works: a level chosen in the late one reaches the record.
        if (kinds.size() == 1) {
            Ui::TriggerDialog* ui = late->Dialog()->Form();
            ui->TriggerTypeCombo->setCurrentIndex(1);
            ui->TriggerLevelCombo->setCurrentIndex(1);
            ui->OkButton->click();
            // Type 1 on row 1 with level index 1 and the code the dialog gives for it.
            QCOMPARE(TriggerOf(rig.Setup()), (QList<int>{1, 1, 1, late->Dialog()->LevelCode(1)}));
        }
    }

    // The measurements cell: its row's colour behind the lines, grey
    // separators, the chosen "Set >" in blue, the others in the row's colour;
    // the same after its lines are rebuilt for another sensor.
    void measurementsCellLook()
    {
        SetupRig rig(70.0);
        const int two = TheKinds().twoMeasurements;
        // Another number of lines than row 0 has, so that the rebuild at the end really has to
        // remove one.
        const int three = KindWithMeasurements(rig.Catalogue(), 3);
        QVERIFY(three > 0);
        rig.Report({two, three});
        auto check = [&rig](int row, int lines) {
            // Delivers pending layout and update events, so that the picture taken next shows the
            // finished cell.
            QCoreApplication::sendPostedEvents();
            auto* cell = rig.Cell<FullSetupMeasurementsColumn>(row, Column::MeasurementsColumn);
            QVERIFY(cell);
            QCOMPARE(cell->LineCount(), lines);
            // Even rows are white, odd ones grey; the test needs one row of each.
            const QColor rowColour = row % 2 ? QColor(227, 227, 227) : QColor(255, 255, 255);
            const QImage image = cell->grab().toImage();
            QTableWidget* table = cell->Table();
            // Gives the colour at an offset inside one table cell. The cell's rectangle is in
            // viewport coordinates and is mapped to those of the whole widget, which the picture
            // uses.
            auto at = [&](int r, int c, QPoint offset) {
                const QRect rect = table->visualRect(table->model()->index(r, c));
                return image.pixelColor(table->viewport()->mapTo(cell, rect.topLeft() + offset));
            };
            for (int line = 0; line < lines; ++line) {
                QCOMPARE(at(2 * line, 0, QPoint(195, 2)), rowColour);
                QCOMPARE(at(2 * line + 1, 0, QPoint(100, 1)), QColor(212, 212, 212));
                auto* set = qobject_cast<QPushButton*>(table->cellWidget(2 * line, 1)->findChild<QPushButton*>());
                QVERIFY(set);
                // Near the top right corner, away from the button's text, so the background is
                // what gets compared.
                const QPoint corner = set->mapTo(cell, QPoint(set->width() - 2, 2));
                QCOMPARE(image.pixelColor(corner), line == 0 ? QColor(179, 203, 227) : rowColour);
            }
        };
        check(0, 2);
        check(1, 3);
        // Goes from three lines to two in the grey row. Colours and separators must come out as in
        // a cell built with two lines.
        rig.Full()->UpdateMeasurementsCell(1, two);
        check(1, 2);
    }

    // The name and range lists open at least as wide as their sheets say.
    void listWidths()
    {
        SetupRig rig(70.0);
        // More than one range is asked for, so that there is a list to open.
        const int ranges = FindKind(rig.Catalogue(), [](int k, const CSensorRecord& r) {
            return r.m_RangeCount > 1 && r.m_MeasurementCount > 0 && r.m_SampleFormat != SetupLists::AnyFormatCode;
        });
        QVERIFY(ranges > 0);
        rig.Report({ranges});
        rig.controller->detectionTypeChanged(1);  // names to choose from
        // Delivers the pending events first, so that the lists have their place and size before
        // they are opened.
        QCoreApplication::sendPostedEvents();
        QComboBox* range = rig.Cell<FullSetupSensorRangeColumn>(0, Column::RangeColumn)->m_pRangeCombo;
        QComboBox* name = rig.Cell<FullSetupSensorNameColumn>(0, Column::NameColumn)->m_pCombo;
        for (QComboBox* combo : {range, name}) {
            QVERIFY(combo->isVisible());
            combo->showPopup();
            QVERIFY(combo->view()->isVisible());
            // The opened list must reach 250 pixels for names and 125 for ranges, while the closed
            // box in the cell stays below 150, as checked last.
            QVERIFY2(combo->view()->width() >= (combo == name ? 250 : 125), qPrintable(QString::number(combo->view()->width())));
            combo->hidePopup();
            QVERIFY(combo->width() < 150);
        }
    }

    void calibrateCell_data()
    {
        QTest::addColumn<int>("storeType");
        QTest::addColumn<bool>("ticked");
        QTest::newRow("none") << 0 << false;
        // Only types 1 and 2 tick the box and send the signal, once. Type 3 is stored as well but
        // is treated here like no calibration.
        QTest::newRow("offset") << 1 << true;
        QTest::newRow("two-point") << 2 << true;
        QTest::newRow("factor") << 3 << false;
    }
    void calibrateCell()
    {
        QFETCH(int, storeType);
        SetupRig rig(70.0);
        const int kind = TheKinds().twoMeasurements;
        rig.Report({kind});
        // A cell of its own for row 0, outside the table, so that its signal can be watched from
        // the first SetSensorIndex on.
        FullSetupCalibrateColumn cell(0, rig.controller);
        cell.ConnectSignals();
        QVERIFY(!cell.UseCheckBox()->isEnabled());
        // Stored before the kind is set, because SetSensorIndex is what brings the box in line
        // with the stored type.
        QVERIFY(rig.logic->m_SensorsCalibration.SetCalibrationType(kind, storeType));
        QSignalSpy use(&cell, SIGNAL(UseCalibrationChanged(bool,int)));
        cell.SetSensorIndex(kind);
        QTEST(cell.UseCheckBox()->isChecked(), "ticked");
        QCOMPARE(use.count(), storeType == 1 || storeType == 2 ? 1 : 0);
    }

    // "Set" first switches the row's calibration and zero off, then opens the
    // drop-counter dialog for kinds 33 and 109 and the calibration dialog else.
    void calibrateSet_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("dialog");
        // Two fixed kinds with a dialog of their own; -1 stands for the zeroable kind from the
        // catalogue search.
        QTest::newRow("33") << 33 << "DropCounterCalibration";
        QTest::newRow("109") << 109 << "DropCounterCalibration";
        QTest::newRow("other") << -1 << "CalibrationDialog";
    }
    void calibrateSet()
    {
        QFETCH(int, kind);
        SetupRig rig(70.0);
        if (kind < 0)
            kind = TheKinds().zeroable;
        // The report holds the zeroable kind in every case, so that a zero can be set first. Only
        // the calibrate cell is told of the kind under test.
        rig.Report({TheKinds().zeroable});
        auto* zero = rig.Cell<FullSetupSetZeroColumn>(0, Column::ReadingColumn);
        zero->setReading(1.0);
        zero->setButton->click();
        QVERIFY(zero->IsPressed());
        auto* cell = rig.Cell<FullSetupCalibrateColumn>(0, Column::CalibrateColumn);
        cell->SetSensorIndex(kind);
        QSignalSpy use(cell, SIGNAL(UseCalibrationChanged(bool,int)));
        QString opened;
        bool zeroOffFirst = false;
        // Runs at the moment the dialog would open. Noting the zero button's state here proves the
        // order: zero is off before the dialog appears, not merely afterwards.
        ResponderScope scope([&](QDialog* d) {
            opened = QString::fromLatin1(d->metaObject()->className());
            zeroOffFirst = !zero->IsPressed();
            return int(QDialog::Accepted);
        });
        cell->setEnabled(true);  // whatever the catalogue says of the kind
        cell->SetButton()->click();
        QTEST(opened, "dialog");
        QVERIFY(zeroOffFirst);
        // A single signal, switching off the calibration of row 0.
        QCOMPARE(use.count(), 1);
        QCOMPARE(use.at(0), (QList<QVariant>{false, 0}));
        QVERIFY(!rig.Setup()->GetSelectedSensor(0)->GetMeasurement(0)->m_bZero);
        if (opened == "CalibrationDialog")
            QCOMPARE(cell->Calibration()->m_SensorKind, kind);
        else
            QCOMPARE(cell->DropCounter()->m_SensorKind, kind);
        // A calibration the dialog hands back reaches the store for the row's kind.
        CalibrationValues values;
        values.m_Type = CalibrationOffset;
        values.m_Value1 = 1.0;
        values.m_Raw1 = 100;
        // Emitted by hand in place of a calibration carried out in the dialog, for the
        // drop-counter kinds too.
        emit cell->Calibration()->calibrationModified(values);
        // Stored under the kind reported for the row, not under the one given to SetSensorIndex.
        QCOMPARE(rig.logic->m_SensorsCalibration.Values(TheKinds().zeroable).m_Type, int(CalibrationOffset));
    }

    // A rebuild fired while the colour or trigger dialog runs: a status
    // report waits until the dialog is gone; rows taken away all the same
    // leave the dialog's answer unused.
    void rebuildWhileDialog_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("rebuild");
        // Two cells times two ways of rebuilding give four data rows.
        for (const char* cell : {"colour", "trigger"}) {
            QTest::addRow("%s, report", cell) << cell << "report";
            QTest::addRow("%s, rows removed", cell) << cell << "removed";
        }
    }
    void rebuildWhileDialog()
    {
        QFETCH(QString, cell);
        QFETCH(QString, rebuild);
        SetupRig rig(70.0);
        const int kind = TheKinds().levels;
        const int other = TheKinds().twoMeasurements;
        rig.Report({kind, kind});
        QSignalSpy changed(rig.controller, SIGNAL(setupChanged(int)));
        auto* colourCell = rig.Cell<FullSetupColorSelection>(1, Column::ColorColumn);
        auto* triggerCell = rig.Cell<FullSetupTriggerColumn>(1, Column::TriggerColumn);
        // A QPointer becomes null when its widget is deleted, so it can be asked safely after the
        // rows are gone.
        QPointer<QWidget> target = cell == "colour" ? static_cast<QWidget*>(colourCell) : triggerCell;
        int colours = 0;
        connect(colourCell, &FullSetupColorSelection::colorModified, this, [&colours] { ++colours; });
        bool rowsKeptDuringDialog = false;
        // The rebuild happens in here, while the cell's own function is still on the stack waiting
        // for the dialog's answer.
        ResponderScope scope([&](QDialog* d) {
            if (auto* colour = qobject_cast<QColorDialog*>(d))
                colour->setCurrentColor(Qt::red);
            if (rebuild == "report") {
                // Three sensors of another kind, so a report taken at once would show both in the
                // row count and in the kind of row 0.
                rig.Report({other, other, other});
                rowsKeptDuringDialog = rig.Table()->rowCount() == 2 && rig.Kind(0) == kind;
            } else {
                // Taken away all the same: the cell and its dialog go at once.
                rig.controller->ResetForNewLogger(false);
                // Widgets released with deleteLater() normally go when control returns to the
                // event loop. Sending these events now makes the deletion happen while the dialog
                // is still open.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                // In this branch the flag has the opposite sense to its name: it is true when the
                // cell really has been deleted, without which the case would prove nothing.
                rowsKeptDuringDialog = !target;
            }
            // Accepted in both branches, so if the answer goes unused that is because the cell has
            // gone and not because the user cancelled.
            return int(QDialog::Accepted);
        });
        if (cell == "colour")
            colourCell->buttonClicked();
        else
            triggerCell->on_SetButton_released();
        QVERIFY(rowsKeptDuringDialog);
        if (rebuild == "report") {
            // The colour was taken while the cell still stood; then the held
            // report rebuilds the rows.
            QCOMPARE(colours, cell == "colour" ? 1 : 0);
            // The held report is handled after the dialog's function has returned, so the test
            // lets the event loop run until the third row appears.
            QTRY_COMPARE(rig.Table()->rowCount(), 3);
            QCOMPARE(rig.Kind(0), other);
        } else {
            // The dialog was accepted with red, but the cell it was meant for no longer exists, so
            // no colour is sent.
            QCOMPARE(colours, 0);
            QCOMPARE(rig.Table()->rowCount(), 0);
        }
        // In none of the four cases may the answer or the rebuild pass for a change of the set-up;
        // the trigger dialog's own OK was never pressed.
        QCOMPARE(changed.count(), 0);
    }
};

// Supplies main() with a QApplication for the widgets; the moc output is included after it for the
// Q_OBJECT class defined above.
QTEST_MAIN(TestSetupCells)
#include "tst_setupcells.moc"
