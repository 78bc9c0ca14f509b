/*
 * Runs the small summary window and its two cell widgets, the sensor row and the measurement
 * bubble, and compares what they show and signal with expected values. The window tests build a
 * SetupRig, report sensors, write flags into the shared set-up record and then call
 * RebuildSummaryRows, since those flags are written without any signal. Clicks go the other way,
 * from a widget to the record, the settings, the full window's cell and the rig's counters. The
 * widget tests skip the table: Prepare gives a lone row or bubble its pointers and size, then
 * SetSensor or SetMeasurement fills it.
 */
#include "Core/Data/Settings.h"
#include "Gui/Setup/MinimalSetupWindow.h"
#include "Gui/Setup/SetupCells.h"
#include "Gui/Setup/SetupSummary.h"
#include "SetupRig.h"
#include "ui_FullSetupWindow.h"
#include "ui_MinimalSetupWindow.h"
#include "ui_SetupSummaryMeasurement.h"
#include "ui_SetupSummaryRow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Catalogue indices of the sensor kinds the tests report; -1 until FindKinds has filled them in.
struct Kinds {
    int two = -1;       // two measurements
    int one = -1;       // one measurement
    int anyFormat = -1; // format 0x99, chosen by the user
};

// Searches by property instead of naming fixed indices, so the tests do not depend on where the
// catalogue keeps a suitable sensor.
Kinds FindKinds(const CSensorInfo& c)
{
    Kinds k;
    k.two = KindWithMeasurements(c, 2);
    k.one = KindWithMeasurements(c, 1);
    k.anyFormat = FindKind(c, [](int, const CSensorRecord& r) { return r.m_SampleFormat == SetupLists::AnyFormatCode; });
    return k;
}

// The table as one letter per row: S sensor row, M bubble, - separator.
QString Layout(QTableWidget* table)
{
    QString out;
    for (int r = 0; r < table->rowCount(); ++r) {
        // A letter needs both the right widget class and the right height, so a row of the wrong
        // size fails the comparison just as a missing one does. A 40 pixel sensor row and its 2
        // pixel grey line give "S-"; a cell without a widget at height 30 gives "?30".
        QWidget* w = table->cellWidget(r, 0);
        const int h = table->rowHeight(r);
        if (qobject_cast<CSetupSummaryRow*>(w))
            out += h == 40 ? 'S' : '?';
        else if (qobject_cast<CSetupSummaryMeasurement*>(w))
            out += h == 40 ? 'M' : '?';
        else if (w && h == 2 && w->styleSheet() == QStringLiteral("background-color: rgb(227,227,227);"))
            out += '-';
        else
            out += QStringLiteral("?%1").arg(h);
    }
    return out;
}

// Collects the cell widgets of one class in table order and skips the rest. An index into the
// result therefore counts widgets of that class, not table rows: in "S-M-M-" the second bubble is
// at index 1 here but in table row 4.
template <class T>
QList<T*> Widgets(QTableWidget* table)
{
    QList<T*> out;
    for (int r = 0; r < table->rowCount(); ++r)
        if (auto* w = qobject_cast<T*>(table->cellWidget(r, 0)))
            out << w;
    return out;
}

// Enables the measurements of sensor s by a string of 0 and 1.
void Enable(CSetupInfo* setup, const QStringList& flags)
{
    // Stops at the shorter of the two lists, so sensors without a string keep their flags. A
    // measurement past the end of its string is switched off: "1" on a sensor with two
    // measurements enables the first and disables the second, and "" disables them all. The flags
    // go straight into the record, hence callers rebuild the table afterwards.
    for (int s = 0; s < flags.size() && s < setup->m_SelectedSensorList.size(); ++s) {
        CSelectedSensor* sensor = setup->m_SelectedSensorList.at(s);
        for (int m = 0; m < sensor->m_Measurements.size(); ++m)
            sensor->m_Measurements.at(m)->m_bEnabled = m < flags.at(s).size() && flags.at(s).at(m) == '1';
    }
}

QString PortText(CSetupSummaryRow* row)
{
    // isHidden() tells whether the label itself was hidden, whatever the state of its parents. An
    // unnumbered port thus comes back as an empty string and the text left in its label cannot
    // slip into a comparison.
    QLabel* label = row->Form()->portNumberLabel;
    return label->isHidden() ? QString() : label->text();
}

// A standalone row or bubble for sensor 0 of the rig's set-up, sized.
template <class T>
void Prepare(T& widget, SetupRig& rig, int width)
{
    // The pointers are set before the callers use SetSensor or SetMeasurement. They refer to
    // objects owned by the rig, so the rig must be declared before the widget and outlive it.
    widget.m_pSetupInfo = rig.Setup();
    widget.m_pSensorInfo = &rig.Catalogue();
    // 40 is the height Layout expects of sensor rows and bubbles; a lone widget has no table to
    // give it that height.
    widget.resize(width, 40);
    // Shown, so that each resize reaches the widget at once.
    widget.show();
}
}  // namespace

class TestMinimalSetup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the tests, so that QStandardPaths already answers with its test locations
    // when the first rig is built.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void form()
    {
        SetupRig rig(70.0);
        CMinimalSetupWindow* w = rig.controller->m_pMinimalSetupWindow;
        QCOMPARE(w->windowTitle(), QStringLiteral("Current Setup Summary"));
        QCOMPARE(w->geometry(), QRect(0, 300, 370, 272));
        QTableWidget* table = w->Table();
        // No sensor has been reported yet, so the table has its single column but no rows.
        QCOMPARE(table->rowCount(), 0);
        QCOMPARE(table->columnCount(), 1);
        QVERIFY(table->horizontalHeader()->isHidden() && table->verticalHeader()->isHidden());
        QCOMPARE(table->selectionMode(), QAbstractItemView::NoSelection);
        QCOMPARE(table->focusPolicy(), Qt::NoFocus);
        QPushButton* button = w->m_pUi->FullSetupButton;
        QCOMPARE(button->text(), QStringLiteral("Full Setup >>"));
        // Neither a default button nor able to take the focus, so the Return key in the window
        // does not press it by accident.
        QVERIFY(!button->autoDefault() && !button->isDefault() && button->focusPolicy() == Qt::NoFocus);
        // A label whose image could not be loaded would give a null pixmap here.
        QVERIFY(!w->m_pUi->SetupIconLabel->pixmap(Qt::ReturnByValue).isNull());
        // It answers a press, not a release.
        rig.controller->SetMode(0);
        // Only the press is sent before the mode is checked; a window that waited for clicked()
        // would still be in mode 0 at that point. The release follows so that the button is not
        // left held down.
        QTest::mousePress(button, Qt::LeftButton);
        QCOMPARE(rig.controller->Mode(), 1);
        QTest::mouseRelease(button, Qt::LeftButton);
    }

    // Each sensor row and each bubble is followed by its own separator, and the bubbles stand
    // directly below their sensor. The trigger row counts reported sensors from 0, -1 for none.
    void rebuildLayout_data()
    {
        QTest::addColumn<double>("type");
        QTest::addColumn<QList<int>>("kinds");  // -1 two, -2 one, -3 any format, else the kind
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<int>("triggerRow");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("checks");  // per sensor row
        QTest::addColumn<QString>("marks");   // per bubble: . none, t trigger, z zero, b both
        // Kind 0 in the middle still gets a row on this logger type, but unchecked, hence "101".
        // The marks go bubble by bubble: sensor 0's first has none, its second is zeroed, and
        // sensor 2's only one carries the trigger.
        QTest::newRow("Tallyon") << 70.0 << QList<int>{-1, 0, -2} << QStringList{"11", "", "1"} << 2
                                 << "S-M-M-S-S-M-" << "101" << ".zt";
        // The same report without the row for kind 0. Trigger row 2 still means the third reported
        // sensor, although that sensor is now the second row shown.
        QTest::newRow("Qordane leaves empty ports out") << 12.0 << QList<int>{-1, 0, -2}
                                                        << QStringList{"11", "", "1"} << 2 << "S-M-M-S-M-" << "11"
                                                        << ".zt";
        // A sensor with all its measurements off keeps its row, unchecked and without bubbles, so
        // that it can be switched on again.
        QTest::newRow("nothing enabled") << 70.0 << QList<int>{-1} << QStringList{"00"} << -1 << "S-" << "0" << "";
        QTest::newRow("trigger on the first only") << 70.0 << QList<int>{-1} << QStringList{"11"} << 0 << "S-M-M-"
                                                   << "1" << "tz";
        // The any-format kind gets no row at all, yet it keeps its place in the count: trigger row
        // 1 is the sensor after it.
        QTest::newRow("chosen kinds left out") << 70.0 << QList<int>{-3, -2} << QStringList{"", "1"} << 1 << "S-M-"
                                               << "1" << "t";
        // The trigger mark belongs to a sensor's first measurement, not to the first bubble shown.
        // With that measurement off, the remaining bubble shows its zero mark only.
        QTest::newRow("second only") << 70.0 << QList<int>{-1} << QStringList{"01"} << 0 << "S-M-" << "1" << "z";
    }
    void rebuildLayout()
    {
        QFETCH(double, type);
        QFETCH(QList<int>, kinds);
        QFETCH(QStringList, enabled);
        QFETCH(int, triggerRow);
        SetupRig rig(type);
        const Kinds k = FindKinds(rig.Catalogue());
        // Turns the placeholders of the data table into catalogue indices, which are known only
        // once a rig exists. Other values, such as 0, pass through unchanged.
        for (int& kind : kinds)
            kind = kind == -1 ? k.two : kind == -2 ? k.one : kind == -3 ? k.anyFormat : kind;
        rig.Report(kinds);
        // Follows the report, because the flags are written into sensors that are already in the
        // record's list.
        Enable(rig.Setup(), enabled);
        // The second measurement of every sensor is zeroed.
        for (CSelectedSensor* sensor : rig.Setup()->m_SelectedSensorList)
            if (CSelectedMeasurement* m = sensor->GetMeasurement(1))
                m->m_bZero = true;
        // An index into the selected sensors, set directly so that neither the full window nor its
        // trigger dialog takes part.
        rig.Setup()->m_nTriggerRow = triggerRow;
        CMinimalSetupWindow* w = rig.controller->m_pMinimalSetupWindow;
        w->RebuildSummaryRows();
        QTEST(Layout(w->Table()), "layout");
        QString checks;
        for (CSetupSummaryRow* row : Widgets<CSetupSummaryRow>(w->Table()))
            checks += row->Form()->sesnorCheckBox->isChecked() ? '1' : '0';
        QTEST(checks, "checks");
        QString marks;
        for (CSetupSummaryMeasurement* b : Widgets<CSetupSummaryMeasurement>(w->Table())) {
            // Asks for the icon's own hidden state, so the result does not depend on whether the
            // window is on screen.
            const bool t = !b->Form()->triggerIconLabel->isHidden();
            const bool z = !b->Form()->zeroIconLabel->isHidden();
            marks += t && z ? 'b' : t ? 't' : z ? 'z' : '.';
        }
        QTEST(marks, "marks");
        // A rebuild starts from scratch.
        w->RebuildSummaryRows();
        QTEST(Layout(w->Table()), "layout");
    }

    // From port 6 on, two neighbouring ports share a number, port / 2 - 2 in whole numbers: 6 and
    // 7 give 1, 8 and 9 give 2, 12 and 13 give 4. A paired port adds "-1" when even and "-2" when
    // odd. Ports up to 5 show nothing.
    void portPairs_data()
    {
        QTest::addColumn<double>("type");
        QTest::addColumn<QList<int>>("ports");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("pair") << 70.0 << QList<int>{6, 7} << QStringList{"1-1", "1-2"};
        QTest::newRow("two pairs") << 70.0 << QList<int>{8, 9, 12, 13} << QStringList{"2-1", "2-2", "4-1", "4-2"};
        // An odd port carries its suffix even when its even partner is not reported, while port 8
        // without port 9 stays a plain "2".
        QTest::newRow("odd port first") << 70.0 << QList<int>{7, 8} << QStringList{"1-2", "2"};
        QTest::newRow("after a low port") << 70.0 << QList<int>{1, 7} << QStringList{"", "1-2"};
        // This logger type has no pairs, so both ports show the shared number without a suffix.
        QTest::newRow("Qordane") << 12.0 << QList<int>{6, 7} << QStringList{"1", "1"};
        QTest::newRow("low ports") << 70.0 << QList<int>{1, 5} << QStringList{"", ""};
    }
    void portPairs()
    {
        QFETCH(double, type);
        QFETCH(QList<int>, ports);
        SetupRig rig(type);
        const int kind = FindKinds(rig.Catalogue()).one;
        QList<QPair<int, int>> entries;
        for (int p : ports)
            entries << qMakePair(p, kind);
        // All ports carry the same one-measurement kind, so that only the port numbers can make
        // the texts differ.
        rig.ReportPorts(entries);
        rig.controller->SetMode(0);
        CMinimalSetupWindow* w = rig.controller->m_pMinimalSetupWindow;
        w->RebuildSummaryRows();
        QStringList texts;
        const QList<CSetupSummaryRow*> rows = Widgets<CSetupSummaryRow>(w->Table());
        // The table sizes its cell widgets through events, so this waits for the layout instead of
        // reading labels of rows that have no real width yet. Every data row reports ports, so a
        // first row exists.
        QTRY_VERIFY(rows.first()->width() > 200);  // laid out in the table
        for (CSetupSummaryRow* row : rows)
            texts << PortText(row);
        QTEST(texts, "texts");
    }

    // The check box switches a sensor: record, settings file, the full
    // window's row and a re-count of the experiment modes.
    void checkBoxFlow()
    {
        SetupRig rig(70.0);
        const Kinds k = FindKinds(rig.Catalogue());
        rig.Report({k.two, k.one});
        Enable(rig.Setup(), {"11", "1"});
        CSettings& settings = rig.logic->m_Settings;
        // Stores the second measurement's flag as on beforehand. The check further down can then
        // tell that switching the sensor off wrote index 0 and left index 1 alone.
        settings.SetActive(0, 1, true);
        CMinimalSetupWindow* w = rig.controller->m_pMinimalSetupWindow;
        w->RebuildSummaryRows();
        QCOMPARE(Layout(w->Table()), QStringLiteral("S-M-M-S-M-"));

        // The row is looked up afresh before each click, since the change it causes alters the
        // table and a rebuild starts from scratch.
        Widgets<CSetupSummaryRow>(w->Table()).first()->Form()->sesnorCheckBox->click();
        QCOMPARE(Layout(w->Table()), QStringLiteral("S-S-M-"));
        // This pointer into the record is used again after the second click: the change of state
        // alters the sensor in place.
        const CSelectedSensor* sensor = rig.Setup()->GetSelectedSensor(0);
        QVERIFY(!sensor->GetMeasurement(0)->m_bEnabled && !sensor->GetMeasurement(1)->m_bEnabled);
        auto* cell = rig.Cell<FullSetupMeasurementsColumn>(0, CFullSetupWindow::MeasurementsColumn);
        QCOMPARE(cell->GetSelection(), (QList<bool>{false, false}));
        // One entry per re-count; the second click below adds another, giving {0, 0}.
        QCOMPARE(rig.workspace.modeRecounts, QList<int>{0});
        {
            // Only the flag of the index the row sends is stored.
            CSettings file;
            QCOMPARE(file.GetSensorKind(0), k.two);
            QVERIFY(!file.IsActive(0, 0));
            QVERIFY(file.IsActive(0, 1));
        }

        // Switching on again does not restore the earlier choice. Both measurements were on
        // before, but only the first comes back, so the sensor has one bubble instead of two.
        Widgets<CSetupSummaryRow>(w->Table()).first()->Form()->sesnorCheckBox->click();
        QCOMPARE(Layout(w->Table()), QStringLiteral("S-M-S-M-"));
        QVERIFY(sensor->GetMeasurement(0)->m_bEnabled && !sensor->GetMeasurement(1)->m_bEnabled);
        QCOMPARE(cell->GetSelection(), (QList<bool>{true, false}));
        QCOMPARE(rig.workspace.modeRecounts, (QList<int>{0, 0}));
        QVERIFY(CSettings().IsActive(0, 0));
        QVERIFY(rig.workspace.runEnabled);
    }

    void closeBubbleFlow()
    {
        SetupRig rig(70.0);
        const Kinds k = FindKinds(rig.Catalogue());
        rig.Report({k.two});
        Enable(rig.Setup(), {"11"});
        // Enable changed only the record. The full window's cell is brought to the same state by
        // hand, so that the later {true, false} can come only from the closed bubble.
        rig.Full()->UpdateMeasurementsCell(0, k.two);
        auto* cell = rig.Cell<FullSetupMeasurementsColumn>(0, CFullSetupWindow::MeasurementsColumn);
        cell->SetMeasurementChecked(0, true);
        cell->SetMeasurementChecked(1, true);
        CMinimalSetupWindow* w = rig.controller->m_pMinimalSetupWindow;
        w->RebuildSummaryRows();

        // During a run a closed bubble stays, and the rows' check boxes are locked.
        emit rig.hub.LoggerStartedRun();
        QVERIFY(w->IsRunning());
        for (CSetupSummaryRow* row : Widgets<CSetupSummaryRow>(w->Table()))
            QVERIFY(!row->Form()->sesnorCheckBox->isEnabled());
        CSetupSummaryMeasurement* second = Widgets<CSetupSummaryMeasurement>(w->Table()).at(1);
        // CloseArea works from a width, so the bubble gets the same 300 pixels as the call that
        // yields the point to click.
        second->resize(300, 40);
        const QPoint centre = CSetupSummaryMeasurement::CloseArea(300).center();
        QTest::mouseClick(second, Qt::LeftButton, {}, centre);
        // The click hit the cross, but during the run the table stays as it was.
        QCOMPARE(Layout(w->Table()), QStringLiteral("S-M-M-"));
        // A rebuild during the run keeps the rows locked.
        w->RebuildSummaryRows();
        QVERIFY(!Widgets<CSetupSummaryRow>(w->Table()).first()->Form()->sesnorCheckBox->isEnabled());
        emit rig.hub.LoggerExperimentEnd();
        QVERIFY(Widgets<CSetupSummaryRow>(w->Table()).first()->Form()->sesnorCheckBox->isEnabled());

        // Looked up again, because the rebuild during the run has replaced the bubbles.
        second = Widgets<CSetupSummaryMeasurement>(w->Table()).at(1);
        second->resize(300, 40);
        QTest::mouseClick(second, Qt::LeftButton, {}, centre);
        QCOMPARE(Layout(w->Table()), QStringLiteral("S-M-"));
        QVERIFY(!rig.Setup()->GetSelectedSensor(0)->GetMeasurement(1)->m_bEnabled);
        QCOMPARE(cell->GetSelection(), (QList<bool>{true, false}));
        QVERIFY(!CSettings().IsActive(0, 1));
        // Exactly one re-count: the accepted close caused it, and the click ignored during the run
        // added none.
        QCOMPARE(rig.workspace.modeRecounts, QList<int>{0});
    }

    // Rate and duration follow the full window; a close ends snapshots and
    // re-arranges the workspace shortly after.
    void mirrorAndClose()
    {
        SetupRig rig(70.0);
        rig.Report({FindKinds(rig.Catalogue()).two});
        rig.controller->SetMode(0);
        CMinimalSetupWindow* w = rig.controller->m_pMinimalSetupWindow;
        QComboBox* rate = rig.Full()->m_pUi->RateComboBox;
        QCOMPARE(w->SamplingRateLabel()->text(), rate->currentText());
        // Changing the index from code does not emit activated(), so the rate label has to follow
        // the index itself. The signal emitted below stands for a choice by the user, after which
        // the duration is compared.
        rate->setCurrentIndex(0);
        QCOMPARE(w->SamplingRateLabel()->text(), rate->itemText(0));
        emit rate->activated(0);
        QCOMPARE(w->DurationLabel()->text(), rig.Full()->m_pUi->DurationLabel->text());
        QVERIFY(!w->DurationLabel()->text().isEmpty());
        QVERIFY(rig.controller->m_bSnapshot);
        w->close();
        QVERIFY(!rig.controller->m_bSnapshot);
        QVERIFY(w->isHidden());
        // Nothing is arranged inside close() itself; the next line lets the event loop run until
        // the delayed call has come.
        QCOMPARE(rig.workspace.arrangements, 0);
        QTRY_COMPARE(rig.workspace.arrangements, 1);
        QByteArray block;
        QDataStream out(&block, QIODevice::WriteOnly);
        // The window has nothing to save: it reports 0 and leaves the stream's buffer empty.
        QCOMPARE(w->SaveToStream(out), 0);
        QVERIFY(block.isEmpty());
    }

    void rowPortTexts_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("paired");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tip");
        // Follows port / 2 - 2, so 13 gives 6 - 2 = 4. For port 5 SetPortNumber leaves the form's
        // own text in place and changes the tool tip, whether the port is paired or not.
        QTest::newRow("6") << 6 << false << "1" << "Port Number";
        QTest::newRow("7") << 7 << false << "1" << "Port Number";
        QTest::newRow("13") << 13 << false << "4" << "Port Number";
        QTest::newRow("6 paired") << 6 << true << "1-1" << "Port Number";
        QTest::newRow("7 paired") << 7 << true << "1-2" << "Port Number";
        QTest::newRow("5") << 5 << false << "TextLabel" << "Sensor Port";
        QTest::newRow("5 paired") << 5 << true << "TextLabel" << "Sensor Port";
    }
    void rowPortTexts()
    {
        QFETCH(int, port);
        QFETCH(bool, paired);
        SetupRig rig(70.0);
        rig.ReportPorts({qMakePair(port, FindKinds(rig.Catalogue()).one)});
        CSetupSummaryRow row;
        Prepare(row, rig, 300);
        row.SetSensor(0, 0);
        // The pair flag is set after SetSensor and before SetPortNumber, which reads it to decide
        // on the suffix.
        row.m_PairedPort = paired;
        row.SetPortNumber();
        QTEST(row.Form()->portNumberLabel->text(), "text");
        QTEST(row.Form()->portNumberLabel->toolTip(), "tip");
        // Shown only for a port that has a number; the form's text never shows.
        row.resize(320, 40);
        QCOMPARE(row.Form()->portNumberLabel->isHidden(), port <= 5);
        if (port > 5)
            QCOMPARE(row.Form()->portNumberLabel->pos(), QPoint(320 - 38, 28));
        // Both labels start 38 pixels from the right edge, at x = 282 here. With a number below it
        // the port label sits at y 4, alone it moves down to 8.
        QCOMPARE(row.Form()->portLabel->pos(), QPoint(320 - 38, port > 5 ? 4 : 8));
    }

    // In a row 300 wide the properties area covers x 262 to 286 and y 5 to 35, edges included. The
    // hits lie on two opposite corners, each miss one pixel outside one edge.
    void rowHits_data()
    {
        QTest::addColumn<QPoint>("offset");  // x from the right edge, y
        QTest::addColumn<bool>("hit");
        QTest::newRow("left of the area") << QPoint(-39, 20) << false;
        QTest::newRow("below the area") << QPoint(-26, 36) << false;
        QTest::newRow("top left") << QPoint(-38, 5) << true;
        QTest::newRow("bottom right") << QPoint(-14, 35) << true;
        QTest::newRow("above") << QPoint(-20, 4) << false;
        QTest::newRow("right of the area") << QPoint(-13, 20) << false;
    }
    void rowHits()
    {
        QFETCH(QPoint, offset);
        SetupRig rig(70.0);
        rig.Report({FindKinds(rig.Catalogue()).one});
        CSetupSummaryRow row;
        Prepare(row, rig, 300);
        row.SetSensor(0, 0);
        QSignalSpy properties(&row, SIGNAL(propertiesButtonClicked()));
        QSignalSpy checked(&row, SIGNAL(activeSensorCheckboxClicked(int,int,bool)));
        row.SetActive(false);  // a run locks the check box only
        QVERIFY(!row.Form()->sesnorCheckBox->isEnabled());
        // A right click while the check box is locked: the area answers other buttons than the
        // left one, and a run does not block it.
        QTest::mouseClick(&row, Qt::RightButton, {}, QPoint(300 + offset.x(), offset.y()));
        QTEST(properties.count() == 1, "hit");
        row.SetActive(true);
        row.SetChecked(true);
        // Setting the box from code is silent; otherwise a rebuild would look like a user's choice
        // and write back to the record.
        QCOMPARE(checked.count(), 0);
        row.Form()->sesnorCheckBox->click();
        QCOMPARE(checked.count(), 1);
        QCOMPARE(checked.at(0), (QList<QVariant>{0, 0, false}));
    }

    void rowLook()
    {
        SetupRig rig(70.0);
        const int kind = FindKinds(rig.Catalogue()).one;
        rig.Report({kind});
        CSetupSummaryRow row;
        Prepare(row, rig, 400);
        row.SetSensor(0, 0);
        const QString name = rig.Catalogue().m_Sensors[kind].m_Name;
        QLabel* label = row.Form()->sensorNameLabel;
        QCOMPARE(label->toolTip(), name);
        QVERIFY(!row.Form()->zeroIconLabel->isVisibleTo(&row));
        QVERIFY(!row.Form()->calibratedIconLabel->isVisibleTo(&row));
        // Narrow, the name is cut with an ellipsis; wide again, it comes back.
        row.resize(180, 40);
        QVERIFY(label->text().endsWith(QChar(0x2026)));
        // At width 180 the name has 40 pixels, too few for the whole text.
        QCOMPARE(label->geometry(), QRect(70, 12, 40, 15));
        row.resize(900, 40);
        QCOMPARE(label->text(), name);
        // The full name is kept apart from the label's text, which is what lets a wider row show
        // it whole again.
        QCOMPARE(row.m_SensorName, name);
        // A calibration in force shows the mark.
        QVERIFY(rig.logic->m_SensorsCalibration.SetCalibrationType(kind, CalibrationTwoPoint));
        // A new row is made after the calibration type was stored, so that SetSensor already finds
        // it.
        CSetupSummaryRow calibrated;
        Prepare(calibrated, rig, 300);
        calibrated.SetSensor(0, 0);
        calibrated.resize(310, 40);
        QVERIFY(calibrated.Form()->calibratedIconLabel->isVisibleTo(&calibrated));
        QCOMPARE(calibrated.Form()->calibratedIconLabel->pos(), QPoint(310 - 70, 10));
        QCOMPARE(calibrated.Form()->calibratedIconLabel->toolTip(), QStringLiteral("Calibrated"));
        // The band fills the row.
        const QImage image = calibrated.grab().toImage();
        // One point near the left edge and the last pixel of the 310 by 40 row, so a band that
        // ends short of the corner fails.
        QCOMPARE(image.pixelColor(2, 38), QColor(227, 227, 227));
        QCOMPARE(image.pixelColor(309, 39), QColor(227, 227, 227));
    }

    // Prefix 0 adds nothing, 1 puts k and 2 puts m before the unit. Without a unit the brackets
    // are left out as well.
    void bubbleText_data()
    {
        QTest::addColumn<int>("prefix");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("text");
        QTest::newRow("no unit") << 0 << "" << "Level";
        QTest::newRow("unit") << 0 << "V" << "Level (V)";
        QTest::newRow("kilo") << 1 << "Pa" << "Level (kPa)";
        QTest::newRow("milli") << 2 << "A" << "Level (mA)";
    }
    void bubbleText()
    {
        QFETCH(int, prefix);
        QFETCH(QString, unit);
        SetupRig rig(70.0);
        const int kind = FindKinds(rig.Catalogue()).one;
        rig.Report({kind});
        // A catalogue of the test's own, whose entry can be renamed without touching the rig's. It
        // is declared before the bubble that points to it and so outlives it.
        CSensorInfo catalogue = rig.Catalogue();
        CSensorMeasurement& m = catalogue.m_Sensors[kind].m_Measurements[0];
        m.m_Name = QStringLiteral("Level");
        m.m_Unit = unit;
        m.m_UnitPrefix = quint16(prefix);
        CSetupSummaryMeasurement bubble;
        Prepare(bubble, rig, 300);
        // Replaces the pointer Prepare has set, and must come before SetMeasurement builds the
        // text.
        bubble.m_pSensorInfo = &catalogue;
        bubble.SetMeasurement(0, 0);
        QTEST(bubble.Form()->measurementLabel->toolTip(), "text");
        QTEST(bubble.m_MeasurementText, "text");
    }

    // The rightmost column of a 300 wide bubble is 299, so the area covers x 278 to 282 and y 13
    // to 27, edges included. Each miss lies one pixel outside one edge.
    void bubbleHits_data()
    {
        QTest::addColumn<QPoint>("offset");  // x from the rightmost column r, y
        QTest::addColumn<bool>("hit");
        QTest::newRow("left of the cross") << QPoint(-22, 20) << false;
        QTest::newRow("right of the cross") << QPoint(-16, 20) << false;
        QTest::newRow("above") << QPoint(-19, 12) << false;
        QTest::newRow("below") << QPoint(-19, 28) << false;
        QTest::newRow("top left") << QPoint(-21, 13) << true;
        QTest::newRow("bottom right") << QPoint(-17, 27) << true;
    }
    void bubbleHits()
    {
        QFETCH(QPoint, offset);
        SetupRig rig(70.0);
        rig.Report({FindKinds(rig.Catalogue()).two});
        CSetupSummaryMeasurement bubble;
        Prepare(bubble, rig, 300);
        bubble.SetMeasurement(0, 1);
        QSignalSpy closed(&bubble, SIGNAL(closeMeasurementClicked(int,int)));
        QTest::mouseClick(&bubble, Qt::MiddleButton, {}, QPoint(299 + offset.x(), offset.y()));
        QTEST(closed.count() == 1, "hit");
        // A hit reports the sensor and measurement numbers given to SetMeasurement, which is how a
        // receiver knows which bubble was closed.
        if (!closed.isEmpty())
            QCOMPARE(closed.at(0), (QList<QVariant>{0, 1}));
    }

    void bubbleLook_data()
    {
        QTest::addColumn<bool>("trigger");
        QTest::addColumn<bool>("zero");
        QTest::newRow("neither") << false << false;
        QTest::newRow("trigger") << true << false;
        QTest::newRow("zero") << false << true;
        QTest::newRow("both") << true << true;
    }
    void bubbleLook()
    {
        QFETCH(bool, trigger);
        QFETCH(bool, zero);
        SetupRig rig(70.0);
        rig.Report({FindKinds(rig.Catalogue()).two});
        CSelectedMeasurement* entry = rig.Setup()->GetSelectedSensor(0)->GetMeasurement(0);
        entry->m_Color = QColor(200, 30, 40);
        CSetupSummaryMeasurement bubble;
        Prepare(bubble, rig, 300);
        // The bubble does not look these two flags up itself here: they are set from outside
        // before SetMeasurement.
        bubble.m_Trigger = trigger;
        bubble.m_ZeroSet = zero;
        bubble.SetMeasurement(0, 0);
        bubble.resize(320, 40);
        QCOMPARE(bubble.Form()->triggerIconLabel->isVisibleTo(&bubble), trigger);
        QCOMPARE(bubble.Form()->zeroIconLabel->isVisibleTo(&bubble), zero);
        // Trigger at x 260, zero at x 230. Each icon has its fixed place, so the zero mark does
        // not move over when the trigger mark is absent.
        QCOMPARE(bubble.Form()->triggerIconLabel->pos(), QPoint(320 - 60, 5));
        QCOMPARE(bubble.Form()->zeroIconLabel->pos(), QPoint(320 - 90, 5));
        QCOMPARE(bubble.Form()->triggerIconLabel->toolTip(), QStringLiteral("Trigger Sensor"));
        QCOMPARE(bubble.Form()->zeroIconLabel->toolTip(), QStringLiteral("Zero Set"));
        // A disc in the measurement's colour with a white cross.
        const QImage image = bubble.grab().toImage();
        const int r = 319;
        // Just above the close area, where the disc is not covered by the cross; the next point
        // lies on the cross itself.
        QCOMPARE(image.pixelColor(r - 19, 12), entry->m_Color);
        QCOMPARE(image.pixelColor(r - 18, 20).lightness() > 200, true);
        // Elided narrow, whole again when wide.
        const QString full = bubble.m_MeasurementText;
        bubble.resize(140, 40);
        // At width 140 the label has 140 - 110 = 30 pixels. The second condition covers fonts so
        // small that the text fits without being cut.
        QVERIFY(bubble.Form()->measurementLabel->text().endsWith(QChar(0x2026)) ||
                bubble.Form()->measurementLabel->fontMetrics().horizontalAdvance(full) <= 30);
        bubble.resize(800, 40);
        QCOMPARE(bubble.Form()->measurementLabel->text(), full);
        // The same margins at width 800: 800 - 110 = 690.
        QCOMPARE(bubble.Form()->measurementLabel->geometry(), QRect(80, 12, 690, 15));
    }
};

// Supplies a main() with the QApplication that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestMinimalSetup)
#include "tst_minimalsetup.moc"
