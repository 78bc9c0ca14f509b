/*
 * Drives the analysis dialogs and menu commands on a real main window, data store and history
 * window, and checks what they store, announce and display. init builds the window and installs a
 * Modal responder, so a dialog that would wait for a person is logged in m_Boxes and answered by
 * code. A typical test stores series with AddSeries, selects plots and cursors with PlaceCursor,
 * runs a command or fills in a dialog, then reads the new series through Rows, the newFunctionData
 * signal and the store. cleanup takes the responder and the window away again, so tests share no
 * data.
 */
#include "Base/CoreAccess.h"
#include "Base/SciventaSignals.h"
#include "Base/Helpers.h"
#include "App/MainWindow.h"
#include "App/Window/Modal.h"
#include "App/WindowsManager.h"
#include "Core/Data/DataBranch.h"
#include "Core/Data/DataFolder.h"
#include "Core/Data/SetupInfo.h"
#include "Core/Logic/LogicManager.h"
#include "Gui/Analysis/AverageDialog.h"
#include "Gui/Analysis/BusyDialog.h"
#include "Gui/Analysis/CurveFitDialog.h"
#include "Gui/Analysis/FunctionsDialog.h"
#include "Gui/Analysis/StatisticsDialog.h"
#include "Gui/Graph/GraphExport.h"
#include "Gui/Graph/GraphPropertiesDialog.h"
#include "Gui/Graph/GraphWindow.h"
#include "Gui/Table/TableColumn.h"
#include "Gui/Table/TableDelegate.h"
#include "Core/Data/SeriesNames.h"
#include <QBuffer>
#include "Gui/History/HistoryRowEditors.h"
#include "Gui/History/HistoryWindow.h"
#include <QTreeView>
#include "Gui/Setup/SetupWindow.h"
#include "Gui/Setup/TimingWizard.h"
#include "app/ShellFixture.h"
#include "fakes/FakeSetup.h"
#include "TextFit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>
#include <functional>

// The analysis dialogs and commands on a real workspace, store and history
// window. A test places the graph's plots and cursors directly (PlaceCursor);
// the history window is still a stand-in that keeps the rows the analysis added.
class TestAnalysisDialogs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void commandsWithAndWithoutPlot_data();
    void commandsWithAndWithoutPlot();
    void inputListsFollowTheFunction();
    void preselectionFromTheGraph();
    void resultNames_data();
    void resultNames();
    void derivativeOfTheSelectedPlot();
    void joinFormula_data();
    void joinFormula();
    void okComputesNow();
    void spectrumOffTheGuiThread();
    void twoSensorsOfOneKind();
    void okRegistersLiveFunctions();
    void okRefusesBadInput();
    void resetAndEmptyLists();
    void folderWalkEndsOnDamage();
    void curveFit();
    void fitOnItsSourceScale();
    void averaging_data();
    void averaging();
    void statistics();
    void statisticsClosedEarly();
    void photogate();
    void grabs();

private:
    // Both helpers go through m_pMain, so they can be used between init and cleanup alone.
    CWindowsManager& Ws() { return m_pMain->m_WindowsManager; }
    CDataManager& Store() { return *Ws().DataStore(); }
    int AddSeries(const QString& name, const QString& unit, const QVector<double>& v, double dt = 0.1);
    void PlaceCursor(int key, int first, int last, int xKey, const QList<int>& plots);
    // The enabled text lists the measurement indexes that are switched on: "0" offers the first
    // measurement and "01" the first two.
    void AddSensor(const QString& name, const QString& unit, const QString& enabled);
    // Runs `command`, answering each dialog with `answer` (null: closes it).
    void Answer(std::function<int(QDialog*)> answer);
    // The rows the analysis added to the history: source key, new key and
    // whether the row may be deleted, in the order the series were made.
    struct HistoryRow {
        int m_SourceKey;
        int m_NewKey;
        bool m_bDeletable;
    };
    QList<HistoryRow> Rows();

    // Owned by the test object: created in init and deleted in cleanup.
    MainWindow* m_pMain = nullptr;
    FakeRunCommands m_Commands;
    CDataFolder* m_pRun = nullptr;
    // What the responder saw, in order: "title|text" for a message box and the bare window title
    // for other dialogs.
    QStringList m_Boxes;
    // When set, it decides the result of each dialog that is not a message box, the busy dialog
    // included.
    std::function<int(QDialog*)> m_Answer;
};

// The run folder is made after BuildShell and is the parent of the series the tests add. Log and
// answer are emptied because the same test object serves all the tests.
void TestAnalysisDialogs::init()
{
    m_pMain = new MainWindow;
    BuildShell(*m_pMain, &m_Commands);
    m_pRun = Store().CreateFolder();
    m_Boxes.clear();
    m_Answer = nullptr;
    // The order of the branches matters. Message boxes come first, so their text is logged and
    // they are answered Ok even when a test has set m_Answer; the wait for a busy dialog comes
    // after m_Answer, so a test can cancel the computation instead.
    Modal::SetResponder([this](QDialog* dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            m_Boxes << box->windowTitle() + QStringLiteral("|") + box->text();
            return int(QMessageBox::Ok);
        }
        m_Boxes << dialog->windowTitle();
        if (m_Answer)
            return m_Answer(dialog);
        // A computation behind a busy bar: wait for it as a person would.
        if (auto* busy = qobject_cast<BusyDialog*>(dialog)) {
            // The QTRY macro contains a plain return, which would not compile in a lambda that
            // returns an int, so it sits in a void lambda of its own. After a timeout the failure
            // is recorded and the code below still runs.
            [&]() { QTRY_VERIFY_WITH_TIMEOUT(busy->IsFinished(), 60000); }();
            return int(QDialog::Accepted);
        }
        // An unanswered dialog is closed at once, so opening it leaves just its title in m_Boxes.
        return int(QDialog::Rejected);
    });
}

// The responder goes first, because it holds a pointer to this object. Live functions are cleared
// while the window still exists; okRegistersLiveFunctions counts from an empty table and would
// fail on entries left by an earlier test.
void TestAnalysisDialogs::cleanup()
{
    Modal::SetResponder(nullptr);
    if (CLogicManager* logic = CoreAccess::LogicManager())
        logic->ClearOnLineFunctions();
    delete m_pMain;
    m_pMain = nullptr;
}

QList<TestAnalysisDialogs::HistoryRow> TestAnalysisDialogs::Rows()
{
    QList<HistoryRow> rows;
    CHistoryWindow* history = Ws().m_pHistoryWindow;
    // There is no list to read the results from, so all keys up to 9999 are tried in ascending
    // order. A branch counts when it has one of the two result kinds, of which 0x5001 is a curve
    // fit, and also has a row in the history. Measured series are passed over.
    for (int key = 0; key < 10000; ++key) {
        const CDataBranch* b = Store().GetBranch(key);
        if (!b || (b->m_SeriesKind != 0x5000 && b->m_SeriesKind != 0x5001) || !history->FindKeyRow(key).isValid())
            continue;
        auto* row = qobject_cast<CHistoryRow*>(history->RowWidget(key));
        // Deletable means that the row widget exists and its delete button is enabled; a missing
        // widget or button counts as not deletable.
        rows.append({b->m_ParentKey, key, row && row->deleteButton && row->deleteButton->isEnabled()});
    }
    return rows;
}

// Stores one series in the current run and returns its key. The sample number is the x value and
// dt the interval, so 0.1 puts sample 5 at 0.5 s.
int TestAnalysisDialogs::AddSeries(const QString& name, const QString& unit, const QVector<double>& v, double dt)
{
    // The link is made from both ends: the branch gets the folder as its parent, and the folder
    // gets the key of the branch.
    const int key = Store().CreateBranch(1, dt, 0, 0, m_pRun->m_Id);
    m_pRun->AddKey(key);
    CDataBranch* b = Store().GetBranch(key);
    b->m_Name = name;
    b->m_Unit = unit;
    for (int i = 0; i < v.size(); ++i)
        b->AddSample(i, v[i]);
    // Comes after the samples, name and unit are in place, so the rebuilt rows show the finished
    // series.
    Ws().m_pHistoryWindow->RebuildFromRuns(false);
    return key;
}

// Replaces the whole state of the current graph: the plots, both cursors and the X axis. A key of
// -1 is not found among the plots and so leaves no plot selected; a last of -1 leaves the second
// cursor unset; an xKey of -1 stands for time. A failed QVERIFY here leaves just this helper, not
// the calling test.
void TestAnalysisDialogs::PlaceCursor(int key, int first, int last, int xKey, const QList<int>& plots)
{
    CGraphWindow* graph = Ws().m_pCurrentGraphWindow;
    QVERIFY(graph);
    graph->m_Plots.clear();
    for (int k : plots) {
        CPlotRecord record;
        record.key = k;
        graph->AppendPlot(record);
    }
    // Cursors refer to a plot by its position in the list, not by the key of its series.
    graph->m_Cursor1Plot = plots.indexOf(key);
    graph->m_Cursor1Sample = first;
    graph->m_Cursor2Plot = last != -1 ? graph->m_Cursor1Plot : -1;
    graph->m_Cursor2Sample = last;
    graph->m_XAxisRecord.key = xKey;
}

void TestAnalysisDialogs::AddSensor(const QString& name, const QString& unit, const QString& enabled)
{
    CSetupInfo* setup = Ws().m_pSetupWindow->GetSetupInfo();
    // The current length of the list is the next free row, so a second call would add a sensor
    // rather than replace one.
    const int row = setup->m_SelectedSensorList.size();
    CSelectedSensor* s = PutSelectedSensor(*setup, row, 82, 2, enabled);
    s->m_Name = name;
    for (CSelectedMeasurement* m : s->m_Measurements)
        m->m_Unit = unit;
}

// The first four commands open a dialog and the last four compute at once. Math and curve fit open
// even without a selected plot, as their dialogs deal with that themselves; the others answer with
// the error box.
void TestAnalysisDialogs::commandsWithAndWithoutPlot_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("dialog");  // opened with a plot; empty: a direct command
    QTest::addColumn<bool>("needsPlot");
    QTest::addColumn<bool>("expands");
    QTest::newRow("math") << QByteArray("onMathFunc") << "Math Function" << false << false;
    QTest::newRow("curve fit") << QByteArray("onCurveFitFunc") << "Curve Fit" << false << false;
    QTest::newRow("statistics") << QByteArray("onStatisticsFunc") << "Statistics" << true << false;
    QTest::newRow("averaging") << QByteArray("onAveragingFunc") << "Averaging" << true << false;
    QTest::newRow("linear fit") << QByteArray("onLinearCurveFitFunc") << QString() << true << true;
    QTest::newRow("quadratic fit") << QByteArray("onQuadraticCurveFitFunc") << QString() << true << false;
    QTest::newRow("derivative") << QByteArray("onDerivativeMathFunc") << QString() << true << false;
    QTest::newRow("integral") << QByteArray("onIntegralMathFunc") << QString() << true << false;
}

// Runs each command three times: without a graph window, with a graph but no selected plot, and
// with a plot and cursors. The slots are called by name, so a renamed slot makes invokeMethod
// return false and fails the test.
void TestAnalysisDialogs::commandsWithAndWithoutPlot()
{
    QFETCH(QByteArray, slot);
    QFETCH(QString, dialog);
    QFETCH(bool, needsPlot);
    QFETCH(bool, expands);
    const QString noPlot = QStringLiteral("Error|Please select plot.");
    const int key = AddSeries("Speed", "m/s", {1, 2, 4, 7, 11, 16, 22, 29});
    QSignalSpy announced(Ws().m_pSignals, SIGNAL(newFunctionData(int,int,int)));

    // Without a graph window, and with one that has no selected plot.
    QPointer<CGraphWindow> graph = Ws().m_pCurrentGraphWindow;
    Ws().m_pCurrentGraphWindow = nullptr;
    QVERIFY(QMetaObject::invokeMethod(&Ws(), slot.constData()));
    Ws().m_pCurrentGraphWindow = graph;
    QVERIFY(QMetaObject::invokeMethod(&Ws(), slot.constData()));
    // Two calls, so two equal entries in the log: the error twice, or the dialog twice.
    if (needsPlot)
        QCOMPARE(m_Boxes, (QStringList{noPlot, noPlot}));
    else
        QCOMPARE(m_Boxes, (QStringList{dialog, dialog}));
    QVERIFY(Rows().isEmpty());

    m_Boxes.clear();
    PlaceCursor(key, 1, 6, -1, {key});
    QVERIFY(QMetaObject::invokeMethod(&Ws(), slot.constData()));
    // The responder closed the dialog without OK, so there must be no result. The checks below are
    // for the direct commands.
    if (!dialog.isEmpty()) {
        QCOMPARE(m_Boxes, QStringList{dialog});
        QVERIFY(Rows().isEmpty());
        return;
    }
    QVERIFY(m_Boxes.isEmpty());
    QCOMPARE(Rows().size(), 1);
    QCOMPARE(Rows()[0].m_SourceKey, key);
    // Results of the direct commands cannot be deleted from their row, in contrast to those of the
    // function dialog in okComputesNow.
    QVERIFY(!Rows()[0].m_bDeletable);
    Q_UNUSED(expands);  // which rows stay open is the history window's own rule now
    QCOMPARE(announced.size(), 1);
    // The signal carries the new key, the source key and the key of the X axis, here -1 for time.
    QCOMPARE(announced[0], (QList<QVariant>{Rows()[0].m_NewKey, key, -1}));
    QVERIFY(Store().GetBranch(Rows()[0].m_NewKey));
}

void TestAnalysisDialogs::inputListsFollowTheFunction()
{
    m_pRun->m_Name = "Run 1";
    const int key = AddSeries("Voltage", "V", {1, 2, 3});
    PlaceCursor(-1, -1, -1, -1, {key});
    AddSensor("Temperature", "C", "0");
    FunctionsDialog d(&Ws(), &Ws());
    d.Init();
    auto texts = [&](QComboBox* c) {
        QStringList t;
        for (int i = 0; i < c->count(); ++i)
            t << c->itemText(i);
        return t;
    };
    // With Absolute each source gives one entry, its values. Sine also accepts time, so a time
    // entry is put directly ahead of each values entry, which makes four out of two.
    const QStringList absolute{"Run 1: Voltage", "input:Temperature"};
    const QStringList sine{"Run 1(Voltage): Time", "Run 1: Voltage", "input(Temperature): Time", "input:Temperature"};
    QCOMPARE(texts(d.m_pUi->G1_Combo), absolute);
    // Going to Sine, back and to Sine again shows that each rebuild starts from empty lists;
    // entries left over would make the later lists longer.
    for (int row : {21, 0, 21}) {
        d.m_pUi->FunctionCombo->setCurrentIndex(row);
        // Called directly as well, so the rebuild runs even where setting the index changes
        // nothing and sends no signal.
        d.functionComboChanged(row);
        const QStringList expected = row == 21 ? sine : absolute;
        QCOMPARE(texts(d.m_pUi->G1_Combo), expected);
        QCOMPARE(texts(d.m_pUi->G2_Combo), expected);
        // The entries run parallel to the items of the combo boxes, so both must have the same
        // length: a position in the combo is used to look up the entry.
        QCOMPARE(int(d.m_InputEntries.size()), expected.size());
        QCOMPARE(d.m_InputEntries.back()->m_Type, int(FunctionInputEntry::LiveValues));
        QCOMPARE(d.m_InputEntries.front()->m_Type,
                 int(row == 21 ? FunctionInputEntry::StoredTime : FunctionInputEntry::StoredValues));
    }
    // Input groups: Blood Pressure leaves G1 alone; Add enables G2, A, B.
    d.functionComboChanged(26);
    QVERIFY(!d.m_pUi->G2_Combo->isEnabled() && !d.m_pUi->A_Edit->isEnabled() && !d.m_pUi->C_Label->isEnabled());
    QVERIFY(d.m_pUi->G1_Combo->isEnabled());
    // Add brings back the second input with A and B, while C stays disabled because its formula
    // has no such constant.
    d.functionComboChanged(1);
    QVERIFY(d.m_pUi->G2_Combo->isEnabled() && d.m_pUi->B_Edit->isEnabled() && !d.m_pUi->C_Edit->isEnabled());
    QCOMPARE(d.m_pUi->functionDiscriptionLabel->text(), QStringLiteral("(A * G1) + (B * G2)"));
}

// The plot with the cursor becomes the first input and the series on the X axis the second. K is
// plot 1 and X is plot 2, so neither can be mistaken for the default position 0. The cursor
// samples become the range of the calculation.
void TestAnalysisDialogs::preselectionFromTheGraph()
{
    const int a = AddSeries("A", "", {1, 2, 3});
    const int k = AddSeries("K", "", {1, 2, 3});
    const int x = AddSeries("X", "", {1, 2, 3});
    PlaceCursor(k, 0, 2, x, {a, k, x});
    FunctionsDialog d(&Ws(), &Ws());
    d.Init();
    QCOMPARE(d.m_pUi->G1_Combo->currentIndex(), 1);
    QCOMPARE(d.m_pUi->G2_Combo->currentIndex(), 2);
    QCOMPARE(d.m_G1Key, k);
    QCOMPARE(d.m_G2Key, x);
    QCOMPARE(d.m_First, 0);
    QCOMPARE(d.m_Last, 2);
    QCOMPARE(d.m_pUi->FunctionNameEdit->text(), QStringLiteral("abs(K)"));
    // No selected plot and a time X axis: the first items.
    PlaceCursor(-1, -1, -1, -1, {a, k, x});
    // A second dialog is needed, since the first one has already taken its choice from the graph
    // in Init.
    FunctionsDialog e(&Ws(), &Ws());
    e.Init();
    QCOMPARE(e.m_pUi->G1_Combo->currentIndex(), 0);
    QCOMPARE(e.m_pUi->G2_Combo->currentIndex(), 0);
}

// Each row gives the function id, the three constants as typed, and the name and unit proposed for
// them. Neutral constants disappear from the name, a factor of 1 or an addend of 0, while other
// values are written out; joinFormula_data has the rules one by one.
void TestAnalysisDialogs::resultNames_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("unit");
    const QString sq = QStringLiteral("\u00b2");
    QTest::newRow("Absolute") << 0 << "1" << "1" << "0" << "abs(Speed)" << "m/s";
    QTest::newRow("Add") << 1 << "1" << "1" << "0" << "Add(Speed + Distance)" << "m/s";
    QTest::newRow("Multiply") << 18 << "1" << "1" << "0" << "Mul(Speed * Distance)" << "m/s*m";
    QTest::newRow("Divide") << 7 << "1" << "1" << "0" << "Div(Speed / Distance)" << "m/s/m";
    QTest::newRow("Derivative") << 6 << "1" << "1" << "0" << "d(Speed) / dt" << "m/s/s";
    // The first constant is added in front of an integral. It shows as "1 + " here and vanishes
    // when it is 0, as in the row "Integral 0,2".
    QTest::newRow("Integral") << 13 << "1" << "1" << "0" << "1 + Integral(Speed)" << "m/s*s";
    QTest::newRow("Delta Y") << 5 << "1" << "1" << "0" << "DeltaY(Speed)" << "m/s";
    QTest::newRow("Linear") << 15 << "1" << "1" << "0" << "Speed + 1" << "";
    QTest::newRow("Reciprocal") << 20 << "1" << "1" << "0" << "1 / (Speed + 1)" << "1/m/s";
    QTest::newRow("Quadratic") << 19 << "1" << "1" << "0" << "Speed" + sq + " + Speed" << "";
    QTest::newRow("Square") << 22 << "1" << "1" << "0" << "(Speed)" + sq << "(m/s)" + sq;
    QTest::newRow("Kinetic Energy") << 14 << "1" << "1" << "0" << "0.5 * (Speed)" + sq << "";
    QTest::newRow("Cosine") << 4 << "1" << "1" << "0" << "Cos(Speed)" << "";
    QTest::newRow("Envelope (lower)") << 8 << "1" << "1" << "0" << "LowerEnvelope(Speed , 1)" << "m/s";
    QTest::newRow("Frequency") << 12 << "1" << "1" << "0" << "Frequency(Speed)" << "Hz";
    QTest::newRow("Arccosine") << 2 << "1" << "1" << "0" << "ArcCos(Speed)" << "rad";
    QTest::newRow("Blood Pressure") << 26 << "1" << "1" << "0" << "Blood pressure (Speed)" << "m/s";
    QTest::newRow("Arcsine") << 3 << "1" << "1" << "0" << "ArcSin(Speed)" << "rad";
    QTest::newRow("Envelope (upper)") << 9 << "1" << "1" << "0" << "UpperEnvelope(Speed , 1)" << "m/s";
    QTest::newRow("Exp.") << 10 << "1" << "1" << "0" << "e^(Speed)" << "";
    QTest::newRow("Spectrum") << 11 << "1" << "1" << "0" << "DFT Speed" << "m/s";
    QTest::newRow("Ln") << 16 << "1" << "1" << "0" << "Ln(Speed)" << "";
    QTest::newRow("Log10") << 17 << "1" << "1" << "0" << "Log10(Speed)" << "";
    QTest::newRow("Sine") << 21 << "1" << "1" << "0" << "Sin(Speed)" << "";
    QTest::newRow("Square root") << 23 << "1" << "1" << "0" << "sqrt(Speed)" << "";
    QTest::newRow("Subtract") << 24 << "1" << "1" << "0" << "Sub(Speed - Distance)" << "m/s";
    QTest::newRow("Tan") << 25 << "1" << "1" << "0" << "tan(Speed)" << "";
    // All three constants at work: 2 becomes "2 * ", -3 as a factor gets brackets, and 0.5 is
    // added at the end inside the cosine.
    QTest::newRow("Cosine 2,-3,0.5") << 4 << "2" << "-3" << "0.5" << "2 * Cos((-3) * Speed + 0.5)" << "";
    QTest::newRow("Linear 2,-3") << 15 << "2" << "-3" << "0" << "2 * Speed - 3" << "";
    QTest::newRow("Integral 0,2") << 13 << "0" << "2" << "0" << "Integral(2 * Speed)" << "m/s*s";
    QTest::newRow("Integral -5,1") << 13 << "-5" << "1" << "0" << "(-5) + Integral(Speed)" << "m/s*s";
    // A factor of 0 is not neutral, so it stays visible.
    QTest::newRow("Absolute 0") << 0 << "0" << "1" << "0" << "0 * abs(Speed)" << "m/s";
    QTest::newRow("Exp 2,-1,3") << 10 << "2" << "-1" << "3" << "2 * e^((-1) * Speed) + 3" << "";
    QTest::newRow("Envelope -5") << 8 << "-5" << "1" << "0" << "LowerEnvelope(Speed , (-5))" << "m/s";
    // Linear uses two constants. The 7 typed into the disabled third field must have no effect on
    // the name.
    QTest::newRow("disabled C reads 0") << 15 << "1" << "1" << "7" << "Speed + 1" << "";
}

// Checks the proposed name and unit in the dialog first, then presses OK and checks that the
// stored series carries the same two.
void TestAnalysisDialogs::resultNames()
{
    QFETCH(int, id);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    QFETCH(QString, name);
    QFETCH(QString, unit);
    // Values every function accepts: inside (0, 1) with clear peaks.
    QVector<double> wave, two;
    for (int i = 0; i < 40; ++i) {
        // Runs between 0.1 and 0.9, which suits arccosine, logarithm and square root, and repeats
        // about every eight samples, so there are several peaks. The second series is a constant
        // 2, which can be divided by.
        wave.append(0.5 + 0.4 * std::sin(i * 0.8));
        two.append(2.0);
    }
    const int speed = AddSeries("Speed", "m/s", wave);
    const int distance = AddSeries("Distance", "m", two);
    PlaceCursor(speed, -1, -1, distance, {speed, distance});
    QSignalSpy announced(Ws().m_pSignals, SIGNAL(newFunctionData(int,int,int)));
    FunctionsDialog d(&Ws(), &Ws());
    d.Init();
    d.m_pUi->FunctionCombo->setCurrentIndex(id);
    d.functionComboChanged(id);
    // Time axes come first when offered; pick the values entries.
    for (int i = 0; i < int(d.m_InputEntries.size()); ++i) {
        // Positions differ between functions, because some lists hold time entries too, so the
        // values entry is looked up by type and key instead of by a fixed index.
        if (d.m_InputEntries[size_t(i)]->m_Type != FunctionInputEntry::StoredValues)
            continue;
        if (d.m_InputEntries[size_t(i)]->m_Key == speed)
            d.m_pUi->G1_Combo->setCurrentIndex(i);
        else
            d.m_pUi->G2_Combo->setCurrentIndex(i);
    }
    d.m_pUi->A_Edit->setText(a);
    d.m_pUi->B_Edit->setText(b);
    d.m_pUi->C_Edit->setText(c);
    QCOMPARE(d.m_pUi->FunctionNameEdit->text(), name);
    QCOMPARE(d.m_pUi->UnitEdit->text(), unit);
    QCOMPARE(d.m_ResultName, name);
    // The time axis of Speed names the result as its values do.
    if (FunctionsDialog::FunctionFlag(AnalysisFunctionId(id))) {
        d.m_pUi->G1_Combo->setCurrentIndex(d.m_pUi->G1_Combo->currentIndex() - 1);
        QCOMPARE(d.m_pUi->FunctionNameEdit->text(), name);
        d.m_pUi->G1_Combo->setCurrentIndex(d.m_pUi->G1_Combo->currentIndex() + 1);
    }
    // The computed series carries the proposed name and unit.
    d.onOk();
    QCOMPARE(d.result(), 0);
    if (id == AnalysisFunction::BloodPressure)
        return;  // reports in messages, makes no series
    // The log of boxes is printed on failure, as it would hold the reason for a refusal.
    QVERIFY2(!announced.isEmpty(), qPrintable(m_Boxes.join(QLatin1Char('\n'))));
    // The last signal is taken because the spectrum announces two series, and the one with the
    // proposed name is the second.
    const CDataBranch* result = Store().GetBranch(announced.last().at(0).toInt());
    QVERIFY(result);
    QCOMPARE(result->m_Name, name);
    QCOMPARE(result->m_Unit, unit);
}

// Three series share the same numbers, so a wrong choice of input would not show in the result;
// keys, names and units have to tell them apart. The slope is 0.616 / 0.1 = 6.16 everywhere.
void TestAnalysisDialogs::derivativeOfTheSelectedPlot()
{
    // A cart on a slope: 6.16 g per second, sampled every 0.1 s.
    QVector<double> load;
    for (int i = 0; i < 20; ++i)
        load.append(3.0 + 0.616 * i);
    const int other = AddSeries("Force", "N", load);
    const int mass = AddSeries("Acceleration", "g", load);
    const int x = AddSeries("Distance", "m", load);
    PlaceCursor(mass, -1, -1, x, {other, mass, x});
    QSignalSpy announced(Ws().m_pSignals, SIGNAL(newFunctionData(int,int,int)));
    FunctionsDialog d(&Ws(), &Ws());
    d.Init();
    // Every rebuild of the lists keeps the plot as G1 and the X axis as G2,
    // also when the new function offers time axes ahead of them.
    for (int row : {AnalysisFunction::Sine, AnalysisFunction::Add, AnalysisFunction::Derivative}) {
        d.m_pUi->FunctionCombo->setCurrentIndex(row);
        d.functionComboChanged(row);
        QCOMPARE(d.Entry(d.m_pUi->G1_Combo->currentIndex())->m_Key, mass);
        QCOMPARE(d.Entry(d.m_pUi->G1_Combo->currentIndex())->m_Type, int(FunctionInputEntry::StoredValues));
        QCOMPARE(d.Entry(d.m_pUi->G2_Combo->currentIndex())->m_Key, x);
        QCOMPARE(d.Entry(d.m_pUi->G2_Combo->currentIndex())->m_Type, int(FunctionInputEntry::StoredValues));
    }
    // A choice the user made survives the next rebuild too.
    const auto position = [&](int key, bool time) {
        for (int i = 0; i < int(d.m_InputEntries.size()); ++i) {
            if (d.m_InputEntries[size_t(i)]->m_Key == key && d.m_InputEntries[size_t(i)]->IsTime() == time)
                return i;
        }
        return -1;
    };
    // The time of Force is chosen by hand although the graph proposes another plot; the rebuild
    // for Sine must not fall back to that proposal.
    d.m_pUi->G1_Combo->setCurrentIndex(position(other, true));
    d.functionComboChanged(AnalysisFunction::Sine);
    QCOMPARE(d.m_pUi->G1_Combo->currentIndex(), position(other, true));
    d.m_pUi->G1_Combo->setCurrentIndex(position(other, false));
    // Reset returns to the first function, whose lists have no time entries. Force moves from
    // position 1 to 0, and the choice has to follow the entry rather than the number.
    d.onReset();
    QCOMPARE(d.m_pUi->G1_Combo->currentIndex(), position(other, false));
    d.m_pUi->G1_Combo->setCurrentIndex(position(mass, false));
    d.m_pUi->FunctionCombo->setCurrentIndex(AnalysisFunction::Derivative);
    d.functionComboChanged(AnalysisFunction::Derivative);
    QCOMPARE(d.m_pUi->FunctionNameEdit->text(), QStringLiteral("d(Acceleration) / dt"));
    QCOMPARE(d.m_pUi->UnitEdit->text(), QStringLiteral("g/s"));
    d.onOk();
    QCOMPARE(announced.size(), 1);
    const CDataBranch* slope = Store().GetBranch(announced[0][0].toInt());
    // Twenty values have nineteen steps between them, so the derivative is one sample shorter.
    QVERIFY(slope && slope->Count() == 19);
    for (int i = 0; i < slope->Count(); ++i)
        QVERIFY(qAbs(slope->GetValue(i) - 6.16) < 1e-9);
    QCOMPARE(slope->m_Unit, QStringLiteral("g/s"));
    // Plotted, it states its unit in the axis title and the CSV header.
    CGraphWindow* graph = Ws().m_pCurrentGraphWindow;
    // With three plots the graph has not taken up the new series by itself, so the call is made by
    // hand. Either way there are four plots afterwards, with the result last.
    if (graph->m_Plots.size() == 3)  // the shell's graph may not be the current one
        graph->NewFunctionData(slope->m_Key, mass, x);
    QCOMPARE(graph->m_Plots.size(), 4);
    QCOMPARE(graph->PlotTitle(3), QStringLiteral("d(Acceleration) / dt(g/s)"));
    // The export goes into memory and not to a file; the buffer has to be open for writing before
    // Write is called.
    QBuffer csv;
    csv.open(QIODevice::WriteOnly);
    QVERIFY(GraphCsv::Write(graph, &csv));
    // The leading comma and the line end show that the title closes the header as the last column.
    QVERIFY2(csv.data().contains(",d(Acceleration) / dt(g/s)\r\n"), csv.data().left(200).constData());
}

// The modes are 6 for a factor, 1 for an addend behind the term, 2 for one in front and 0 for a
// plain number. A mode outside these gives an empty text.
void TestAnalysisDialogs::joinFormula_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    QTest::newRow("2.5 factor") << 2.5 << 6 << "2.5 * ";
    QTest::newRow("1 factor") << 1.0 << 6 << "";
    // Just a factor of 1 is dropped. Leaving out a 0 would make the name claim a result that was
    // not computed.
    QTest::newRow("0 factor") << 0.0 << 6 << "0 * ";
    QTest::newRow("-2 factor") << -2.0 << 6 << "(-2) * ";
    QTest::newRow("0 addend") << 0.0 << 1 << "";
    QTest::newRow("3 addend") << 3.0 << 1 << " + 3";
    // Behind a term the sign becomes the operator, " - 3"; in front or standing alone a negative
    // number is put in brackets.
    QTest::newRow("-3 addend") << -3.0 << 1 << " - 3";
    QTest::newRow("0 leading") << 0.0 << 2 << "";
    QTest::newRow("-3 leading") << -3.0 << 2 << "(-3) + ";
    QTest::newRow("-3 plain") << -3.0 << 0 << "(-3)";
    // Five significant digits are kept, and trailing zeros are not added: 0.125 stays as it is.
    QTest::newRow("third plain") << 1.0 / 3.0 << 0 << "0.33333";
    QTest::newRow("0.125 plain") << 0.125 << 0 << "0.125";
    QTest::newRow("other mode") << 5.0 << 3 << "";
}

void TestAnalysisDialogs::joinFormula()
{
    QFETCH(double, value);
    QFETCH(int, mode);
    QFETCH(QString, text);
    QCOMPARE(FunctionsDialog::JoinFormula(value, quint8(mode)), text);
}

// Add is run on stored series, then a spectrum, both through OK. The history rows, the signals and
// the store must agree on the keys.
void TestAnalysisDialogs::okComputesNow()
{
    const int speed = AddSeries("Speed", "m/s", {1, 2, 3, 4});
    const int distance = AddSeries("Distance", "m", {2, 2, 2, 2});
    PlaceCursor(speed, -1, -1, distance, {speed, distance});
    QSignalSpy announced(Ws().m_pSignals, SIGNAL(newFunctionData(int,int,int)));
    {
        FunctionsDialog d(&Ws(), &Ws());
        d.Init();
        d.m_pUi->FunctionCombo->setCurrentIndex(1);
        d.functionComboChanged(1);
        d.m_pUi->G1_Combo->setCurrentIndex(1);  // values of Speed after its time axis
        // The list reads Speed time, Speed, Distance time, Distance, so 3 is the values of
        // Distance.
        d.m_pUi->G2_Combo->setCurrentIndex(3);
        d.m_pUi->FunctionNameEdit->setText("<b>Sum</b>");  // plain text, kept as typed
        d.onOk();
        // The dialog closed and is destroyed at the end of this block; the checks after it show
        // that the result does not depend on it.
        QCOMPARE(d.result(), 0);
    }
    QCOMPARE(Rows().size(), 1);
    QCOMPARE(Rows()[0].m_SourceKey, speed);
    QVERIFY(Rows()[0].m_bDeletable);
    QCOMPARE(announced.size(), 1);
    QCOMPARE(announced[0], (QList<QVariant>{Rows()[0].m_NewKey, speed, distance}));
    const CDataBranch* sum = Store().GetBranch(Rows()[0].m_NewKey);
    QCOMPARE(sum->m_Name, QStringLiteral("<b>Sum</b>"));
    // Sample 3 is 4 + 2, with both factors at 1.
    QCOMPARE(sum->GetValue(3), 6.0);

    // The spectrum announces two series, the frequency series first.
    QVector<double> wave;
    for (int i = 0; i < 64; ++i)
        wave.append(std::sin(i * 0.5));
    const int w = AddSeries("Wave", "V", wave);
    PlaceCursor(w, -1, -1, -1, {w});
    FunctionsDialog s(&Ws(), &Ws());
    s.Init();
    s.m_pUi->FunctionCombo->setCurrentIndex(11);
    s.functionComboChanged(11);
    s.onOk();
    // One row from the sum and two from the spectrum. Rows are sorted by key, so the one at
    // position 1 is the series that was made first.
    QCOMPARE(Rows().size(), 3);
    QCOMPARE(announced.size(), 3);
    QCOMPARE(announced[1][0].toInt(), Rows()[1].m_NewKey);
    QCOMPARE(announced[1][1].toInt(), w);
    const CDataBranch* first = Store().GetBranch(Rows()[1].m_NewKey);
    const CDataBranch* second = Store().GetBranch(Rows()[2].m_NewKey);
    QVERIFY(first && second);
    QVERIFY(Rows()[1].m_bDeletable && Rows()[2].m_bDeletable);
}

// A long transform must run behind a busy dialog. The test first cancels it and finds the store
// unchanged, then waits for it and checks the spectrum.
void TestAnalysisDialogs::spectrumOffTheGuiThread()
{
    // A 100 s recording at 10 kHz.
    const int n = 1000000;
    const int key = Store().CreateBranch(1, 1e-4, 0, 0, m_pRun->m_Id);
    m_pRun->AddKey(key);
    {
        std::vector<double> x(size_t(n), 0.0), v(size_t(n), 0.0);
        for (int i = 0; i < n; ++i) {
            x[size_t(i)] = i;
            v[size_t(i)] = std::sin(2 * 3.141592653589793 * 50 * i * 1e-4);  // 50 Hz
        }
        Store().GetBranch(key)->AddSamples(x.data(), v.data(), n);
        Store().GetBranch(key)->m_Name = "Sound";
    }
    Ws().m_pHistoryWindow->RebuildFromRuns(false);
    PlaceCursor(key, -1, -1, -1, {key});
    QSignalSpy announced(Ws().m_pSignals, SIGNAL(newFunctionData(int,int,int)));
    // Taken after the source is stored, so any difference later comes from results.
    const int before = Store().m_Branches.count();
    // Cancelled: the dialog closes and nothing is made.
    bool busyShown = false;
    // The first answer rejects the dialog at once, while the computation may still be running.
    m_Answer = [&](QDialog* dialog) {
        busyShown = qobject_cast<BusyDialog*>(dialog) != nullptr;
        return int(QDialog::Rejected);
    };
    // The dialog's result is 0 whether the transform was cancelled or not, so the counts and
    // signals after each run have to tell the two cases apart.
    const auto runSpectrum = [&]() {
        FunctionsDialog d(&Ws(), &Ws());
        d.Init();
        d.m_pUi->FunctionCombo->setCurrentIndex(AnalysisFunction::Spectrum);
        d.functionComboChanged(AnalysisFunction::Spectrum);
        d.onOk();
        return d.result();
    };
    QCOMPARE(runSpectrum(), 0);
    QVERIFY(busyShown);
    QCOMPARE(Store().m_Branches.count(), before);
    QCOMPARE(announced.size(), 0);
    // Waited for: the window's own loop runs while the transform does, and
    // the results come only after it ended.
    m_Answer = [&](QDialog* dialog) {
        auto* busy = qobject_cast<BusyDialog*>(dialog);
        if (!busy)
            return int(QDialog::Rejected);
        // Checked at the moment the dialog opens: no result may be in the store yet. A maximum of
        // 0 makes the bar a moving one without a percentage, as the duration is not known.
        busyShown = Store().m_Branches.count() == before && !busy->m_pBar->isHidden() &&
                    busy->m_pBar->maximum() == 0;
        [&]() { QTRY_VERIFY_WITH_TIMEOUT(busy->IsFinished(), 60000); }();
        return int(QDialog::Accepted);
    };
    QCOMPARE(runSpectrum(), 0);
    QVERIFY(busyShown);
    // The frequency series is announced first and the magnitude second.
    QCOMPARE(announced.size(), 2);
    const CDataBranch* magnitude = Store().GetBranch(announced[1][0].toInt());
    QVERIFY(magnitude);
    // Half as many points as samples, so 500000. They are 1 / (n * dt) = 0.01 Hz apart.
    QCOMPARE(magnitude->Count(), n / 2);
    // The 50 Hz line: bin 50 * n * dt = 5000, amplitude 1/2.
    QVERIFY(qAbs(magnitude->GetValue(5000) - 0.5) < 1e-9);
    // Bin 4990 is 49.9 Hz, close to the line. The recording holds exactly 5000 periods, so nothing
    // spreads into the neighbouring bins.
    QVERIFY(magnitude->GetValue(4990) < 1e-9);
}

// Follows the display names through all the places that show a series: history, graph, CSV,
// properties, table and function dialog. Two series that would read the same get their sensor's
// name in front, and a series that is alone keeps its plain name.
void TestAnalysisDialogs::twoSensorsOfOneKind()
{
    // An accelerometer's X and Y channels (sensor kinds 106 and 107) record
    // two series of one name and unit; a third sensor's series is alone.
    CLogicManager* logic = CoreAccess::LogicManager();
    QVERIFY(logic);
    // The sensor list supplies the channel names. It is built here if nothing has built it yet,
    // and not a second time.
    if (!logic->m_SensorInfo.IsBuilt())
        logic->m_SensorInfo.BuildSensorsList();
    m_pRun->m_Name = "Run 1";
    // The kind is set after AddSeries has already rebuilt the history, which is why the history is
    // rebuilt once more when all three series have their kinds.
    const auto add = [&](int kind, const QString& name, const QString& unit) {
        const int key = AddSeries(name, unit, {1, 2, 3});
        Store().GetBranch(key)->m_SeriesKind = kind;
        return key;
    };
    const int x = add(106, "Acceleration", "g");
    const int y = add(107, "Acceleration", "g");
    const int force = add(8, "Force", "N");
    Ws().m_pHistoryWindow->RebuildFromRuns(false);
    const QString xText = QStringLiteral("Acceleration X: Acceleration");
    const QString yText = QStringLiteral("Acceleration Y: Acceleration");
    QCOMPARE(SeriesNames::Display(&Store(), Ws().Catalogue(), Store().GetBranch(x), "Acceleration"), xText);
    QCOMPARE(SeriesNames::Display(&Store(), Ws().Catalogue(), Store().GetBranch(force), "Force"), QStringLiteral("Force"));
    // The names follow each change of the store: renamed, X reads alone; named back, both are told apart again.
    Store().GetBranch(y)->m_Name = "Acceleration 2";
    QCOMPARE(SeriesNames::Display(&Store(), Ws().Catalogue(), Store().GetBranch(x), "Acceleration"),
             QStringLiteral("Acceleration"));
    Store().GetBranch(y)->m_Name = "Acceleration";
    QCOMPARE(SeriesNames::Display(&Store(), Ws().Catalogue(), Store().GetBranch(x), "Acceleration"), xText);
    // The stored names stay.
    QCOMPARE(Store().GetBranch(x)->m_Name, QStringLiteral("Acceleration"));

    // History rows.
    auto* row = qobject_cast<DataBranchEditor*>(Ws().m_pHistoryWindow->RowWidget(y));
    QVERIFY(row);
    // History and properties write the unit after a space, while axis titles, CSV and table put it
    // directly behind the name.
    QCOMPARE(row->Name(), yText + QStringLiteral(" (g)"));
    // Graph selectors, axis titles and the CSV header.
    PlaceCursor(x, -1, -1, -1, {x, y, force});
    CGraphWindow* graph = Ws().m_pCurrentGraphWindow;
    // PlaceCursor fills in just the key of a plot, so the names and units that the titles are made
    // from are set here.
    graph->m_Plots[0].name = "Acceleration";
    graph->m_Plots[0].unit = "g";
    graph->m_Plots[1].name = "Acceleration";
    graph->m_Plots[1].unit = "g";
    graph->UpdateAxisTitles();
    QCOMPARE(graph->m_pLeftScaleCombo->itemText(0), xText + QStringLiteral("(g)"));
    QCOMPARE(graph->m_pLeftScaleCombo->itemText(1), yText + QStringLiteral("(g)"));
    QBuffer csv;
    csv.open(QIODevice::WriteOnly);
    QVERIFY(GraphCsv::Write(graph, &csv));
    // The header is the first line, up to the first line end.
    const QByteArray header = csv.data().left(csv.data().indexOf("\r\n"));
    QVERIFY2(header.contains(xText.toUtf8() + "(g)") && header.contains(yText.toUtf8() + "(g)"), header.constData());
    CGraphProperties properties;
    properties.Fill(graph);
    QCOMPARE(properties.ui->plotsComboBox->itemText(1), yText + QStringLiteral(" (g)"));
    // Table column titles.
    CTableDelegate_Header header2;
    header2.m_pDataManager = &Store();
    header2.m_pCatalogue = Ws().Catalogue();
    CTableColumn column;
    column.m_DataKey = y;
    column.m_Name = "Acceleration";
    column.m_Unit = "g";
    QCOMPARE(header2.ColumnTitle(&column), yText + QStringLiteral("(g)"));
    // The function dialog's input lists.
    FunctionsDialog d(&Ws(), &Ws());
    d.Init();
    QStringList items;
    for (int i = 0; i < d.m_pUi->G1_Combo->count(); ++i)
        items << d.m_pUi->G1_Combo->itemText(i);
    // The dialog starts with Absolute, which takes no time entries, so there is one item for each
    // series.
    QCOMPARE(items, (QStringList{"Run 1: " + xText, "Run 1: " + yText, "Run 1: Force"}));
    // Results of the two read alike as well.
    CDataBranch* dx = Ws().m_Functions.Calculate(6, x, false, 0, -1, -1, false, 1, 1, 0, "", "");
    CDataBranch* dy = Ws().m_Functions.Calculate(6, y, false, 0, -1, -1, false, 1, 1, 0, "", "");
    QVERIFY(dx && dy);
    QCOMPARE(SeriesNames::Display(&Store(), Ws().Catalogue(), dy, dy->m_Name), "Acceleration Y: " + dy->m_Name);
    CDataBranch* dforce = Ws().m_Functions.Calculate(6, force, false, 0, -1, -1, false, 1, 1, 0, "", "");
    QCOMPARE(SeriesNames::Display(&Store(), Ws().Catalogue(), dforce, dforce->m_Name), dforce->m_Name);
}

// With a live sensor input OK computes nothing; it enters the function in a table that holds up to
// ten. The test covers one and two live inputs, a mix that is refused, and the limit.
void TestAnalysisDialogs::okRegistersLiveFunctions()
{
    CLogicManager* logic = CoreAccess::LogicManager();
    const COnLineFunctionTable& table = logic->m_OnLineFunctionTable;
    const int stored = AddSeries("Speed", "m/s", {1, 2, 3});
    PlaceCursor(-1, -1, -1, -1, {stored});
    AddSensor("Temperature", "C", "01");
    // The caller takes over the dialog returned here; each one goes into the unique_ptr below,
    // which deletes the one before it.
    auto open = [&](int row, int g1, int g2) {
        auto* d = new FunctionsDialog(&Ws(), &Ws());
        d->Init();
        d->m_pUi->FunctionCombo->setCurrentIndex(row);
        d->functionComboChanged(row);
        d->m_pUi->G1_Combo->setCurrentIndex(g1);
        d->m_pUi->G2_Combo->setCurrentIndex(g2);
        // An invented result that onOk does not set. If it is still there afterwards, the dialog
        // stayed open; a 0 means that it was closed.
        d->setResult(-7);
        d->onOk();
        return d;
    };
    // Sine, list: Speed time, Speed, input time (m0), input (m0), input time (m1), input (m1).
    std::unique_ptr<FunctionsDialog> d(open(21, 3, 0));
    QCOMPARE(d->result(), 0);
    QCOMPARE(table.Count(), 1);
    const OnLineFunctionRecord& r = table.m_Records[0];
    QCOMPARE(r.m_FunctionId, qint16(21));
    QCOMPARE(r.m_G1SensorIndex, 0);
    QCOMPARE(r.m_G1Measurement, 0);
    QCOMPARE(r.m_G2SensorIndex, -1);
    QCOMPARE(r.m_Name, QStringLiteral("Sin(Temperature)"));
    QVERIFY(!r.m_pG1);
    // Two live inputs (the second measurement's time axis as G2).
    d.reset(open(1, 3, 4));
    QCOMPARE(table.Count(), 2);
    QCOMPARE(table.m_Records[1].m_G2Measurement, 1);
    QVERIFY(table.m_Records[1].m_bG2Time);
    // One live and one stored input of a two-input function: refused, open.
    d.reset(open(1, 3, 1));
    QCOMPARE(table.Count(), 2);
    QCOMPARE(d->result(), -7);
    QCOMPARE(m_Boxes.last(), QStringLiteral("Online function|An online function of two series needs two live inputs."));
    // The eleventh is refused.
    for (int i = 2; i < MaxOnLineFunctions; ++i)
        d.reset(open(21, 3, 0));
    QCOMPARE(table.Count(), 10);
    d.reset(open(21, 3, 0));
    QCOMPARE(d->result(), -7);
    QCOMPARE(table.Count(), 10);
    QCOMPARE(m_Boxes.last(),
             QStringLiteral("Online function|You are already displaying the maximum allowable amount of 10 online functions!"));
    // Registering makes no series, so the history has no result rows.
    QVERIFY(Rows().isEmpty());
}

void TestAnalysisDialogs::okRefusesBadInput()
{
    const int speed = AddSeries("Speed", "m/s", {1, 2, 3});
    PlaceCursor(speed, -1, -1, -1, {speed});
    FunctionsDialog d(&Ws(), &Ws());
    d.Init();
    // The words inf and nan are among the cases because a plain text-to-number conversion accepts
    // both; the dialog has to turn them down like letters or an empty field.
    for (const QString& bad : {QStringLiteral("abc"), QStringLiteral("inf"), QStringLiteral("nan"), QString()}) {
        d.setResult(-7);
        d.m_pUi->A_Edit->setText(bad);
        d.onOk();
        QCOMPARE(d.result(), -7);
        // A refused field goes back to its default and the dialog stays open, so the next OK would
        // start from a valid number.
        QCOMPARE(d.m_pUi->A_Edit->text(), QStringLiteral("1"));
        QCOMPARE(m_Boxes.last(), QStringLiteral("Invalid input|Valid input '0'-'9', '.' ,'-'"));
    }
    QVERIFY(Rows().isEmpty());
    // C is disabled for Absolute: its text is not read.
    d.m_pUi->C_Edit->setText("x");
    d.m_pUi->A_Edit->setText("2");
    d.onOk();
    QCOMPARE(d.result(), 0);
    QCOMPARE(Rows().size(), 1);
    // Sample 2 is 2 * |3| = 6, which shows that the factor typed last was used.
    QCOMPARE(Store().GetBranch(Rows()[0].m_NewKey)->GetValue(2), 6.0);
}

void TestAnalysisDialogs::resetAndEmptyLists()
{
    {
        // Neither a plot nor a sensor: nothing to read, OK disabled.
        FunctionsDialog d(&Ws(), &Ws());
        d.Init();
        QCOMPARE(d.m_pUi->G1_Combo->count(), 0);
        QVERIFY(!d.m_pUi->OkButton->isEnabled());
        // Called past the disabled button: with no input chosen it must still make nothing.
        d.onOk();
        QVERIFY(Rows().isEmpty());
    }
    CLogicManager* logic = CoreAccess::LogicManager();
    // Puts in one live function by hand, so that Reset has something to clear.
    logic->m_OnLineFunctions.AddFunction(1, -1, 0, -1, 0, 0xFF, 0, -1, "x", "", 0, 21, 1, 1, 0, -1, -1, 0, 0);
    AddSensor("Temperature", "C", "0");
    FunctionsDialog d(&Ws(), &Ws());
    d.Init();
    QVERIFY(d.m_pUi->OkButton->isEnabled());
    // Cosine uses all three constants, so the changed first and third fields are in use before the
    // reset.
    d.m_pUi->FunctionCombo->setCurrentIndex(4);
    d.functionComboChanged(4);
    d.m_pUi->A_Edit->setText("5");
    d.m_pUi->C_Edit->setText("9");
    // One call has to clear the live functions and bring back the first function and the defaults
    // 1, 1 and 0.
    d.onReset();
    QCOMPARE(logic->m_OnLineFunctionTable.Count(), 0);
    QCOMPARE(d.m_pUi->FunctionCombo->currentIndex(), 0);
    QCOMPARE(d.m_pUi->A_Edit->text(), QStringLiteral("1"));
    QCOMPARE(d.m_pUi->B_Edit->text(), QStringLiteral("1"));
    QCOMPARE(d.m_pUi->C_Edit->text(), QStringLiteral("0"));
    QVERIFY(d.isVisible() || d.result() == 0);
    // The sensor goes: a rebuild empties the lists and OK follows.
    Ws().m_pSetupWindow->GetSetupInfo()->m_SelectedSensorList.first()->m_Measurements.first()->m_bEnabled = false;
    d.onReset();
    QVERIFY(!d.m_pUi->OkButton->isEnabled());
}

// getFolderKey climbs from parent to parent until it meets a folder. The derived series needs two
// steps: to its source, then to the run.
void TestAnalysisDialogs::folderWalkEndsOnDamage()
{
    const int source = AddSeries("S", "", {1, 2, 3});
    FunctionsDialog d(&Ws(), &Ws());
    CDataBranch* derived = Store().GetBranch(Store().CreateBranch(0x5000, 1.0, -1, -1, source));
    QCOMPARE(d.getFolderKey(derived->m_Key), m_pRun->m_Id);
    // A loop of parents and a missing parent end the walk with no folder.
    CDataBranch* a = Store().GetBranch(Store().CreateBranch(0x5000, 1.0, -1, -1, -1));
    CDataBranch* b = Store().GetBranch(Store().CreateBranch(0x5000, 1.0, -1, -1, a->m_Key));
    a->m_ParentKey = b->m_Key;
    QCOMPARE(d.getFolderKey(a->m_Key), -1);
    // Breaks the loop and points to a key without a branch, so the walk now goes one step and then
    // finds nothing.
    b->m_ParentKey = 987654;
    QCOMPARE(d.getFolderKey(a->m_Key), -1);
    QCOMPARE(d.getFolderKey(123456), -1);
}

// Tries OK without a plot, then two polynomial orders on the same dialog, and last the linear fit
// that a new dialog starts with.
void TestAnalysisDialogs::curveFit()
{
    QVector<double> cubic;
    for (int i = 0; i < 12; ++i)
        cubic.append(0.5 * i * i * i - i + 2);
    const int key = AddSeries("Y", "m", cubic);
    QSignalSpy announced(Ws().m_pSignals, SIGNAL(newFunctionData(int,int,int)));
    CurveFitDialog d(&Ws(), &Ws());
    d.Init();
    QCOMPARE(d.size(), QSize(487, 222));
    QVERIFY(!d.m_pUi->orderCombo->isEnabled());
    QCOMPARE(d.m_pUi->seriesLabel->text(), QStringLiteral("Please select plot."));
    // No plot: the box, the dialog open.
    d.setResult(-7);
    d.onOK();
    QCOMPARE(m_Boxes.last(), QStringLiteral("Error|Please select plot."));
    QCOMPARE(d.result(), -7);
    // Position 1 is the polynomial, the choice that has an order; the fit at position 2 switches
    // the order off again.
    d.curveComboChanged(1);
    QVERIFY(d.m_pUi->orderCombo->isEnabled());
    d.curveComboChanged(2);
    QVERIFY(!d.m_pUi->orderCombo->isEnabled());
    // Polynomial of order n: n + 1 coefficients; order 3 fits the cubic exactly.
    PlaceCursor(key, -1, -1, -1, {key});
    d.m_pUi->curveFitCombo->setCurrentIndex(1);
    for (int order : {1, 3}) {
        // The first item of the list is order 1, hence the minus one.
        d.m_pUi->orderCombo->setCurrentIndex(order - 1);
        d.onOK();
        const CDataBranch* fit = Store().GetBranch(Rows().last().m_NewKey);
        double worst = 0.0;
        for (int i = 0; i < cubic.size(); ++i)
            worst = std::max(worst, std::fabs(fit->GetValue(i) - cubic[i]));
        // The poor fit is checked as well: if the chosen order were ignored, a straight line and a
        // cubic would miss by the same amount and one of the two limits would fail.
        QVERIFY(order == 3 ? worst < 1e-6 : worst > 1.0);
        QCOMPARE(fit->m_SeriesKind, 0x5001);
    }
    QCOMPARE(Rows().size(), 2);
    QCOMPARE(announced.size(), 2);
    QCOMPARE(announced[1], (QList<QVariant>{Rows()[1].m_NewKey, key, -1}));
    // Linear at once: a straight line through the series, which it names.
    CurveFitDialog e(&Ws(), &Ws());
    e.Init();
    QCOMPARE(e.m_pUi->seriesLabel->text(), QStringLiteral("Series: Y, %1").arg(m_pRun->m_Name));
    e.onOK();
    QCOMPARE(Rows().size(), 3);
}

// A fit is drawn on the scale of its source and follows it. The test also checks its colour and
// that its equation appears wherever the fit is named.
void TestAnalysisDialogs::fitOnItsSourceScale()
{
    // Data from 20 to 29 and a linear fit over part of it: on a scale of its
    // own the fit would fill the plot height and cross the data.
    QVector<double> v;
    for (int i = 0; i < 10; ++i)
        v.append(20 + i + (i % 2 ? 0.3 : -0.3));
    const int key = AddSeries("Distance", "m", v);
    PlaceCursor(key, 2, 6, -1, {key});
    CGraphWindow* graph = Ws().m_pCurrentGraphWindow;
    // Gives the data a scale before the fit is made, as that is the scale the fit has to take
    // over.
    graph->AutoscaleY(0);
    // The data drawn in the palette colour a second curve would take.
    graph->m_Plots[0].colour = PaletteColor(1);
    QVERIFY(QMetaObject::invokeMethod(&Ws(), "onLinearCurveFitFunc"));
    QCOMPARE(Rows().size(), 1);
    const CDataBranch* fit = Store().GetBranch(Rows()[0].m_NewKey);
    QVERIFY(fit && !fit->m_ResultText.isEmpty());
    // One plot means that the graph has not added the fit by itself, so it is added by hand.
    if (graph->m_Plots.size() == 1)  // the shell's graph may not be the current one
        graph->NewFunctionData(fit->m_Key, key, -1);
    QCOMPARE(graph->m_Plots.size(), 2);
    // A colour of its own, which the series keeps too.
    QVERIFY(graph->m_Plots.at(1).colour != graph->m_Plots.at(0).colour);
    QCOMPARE(fit->m_Color, graph->m_Plots.at(1).colour);
    // Compared exactly, because the limits are to be taken over and not computed again. The fit's
    // own autoscale must be off, or it would leave the common scale at the next autoscale.
    const auto sameScale = [&]() {
        const CPlotRecord& s = graph->m_Plots.at(0);
        const CPlotRecord& f = graph->m_Plots.at(1);
        return f.yMin == s.yMin && f.yMax == s.yMax && f.displayPrefix == s.displayPrefix && !f.autoScale;
    };
    QVERIFY(sameScale());
    // It follows the data's scale through a zoom and an autoscale.
    graph->SetAxisRange(0, 0.0f, 100.0f, false);
    QVERIFY(sameScale());
    QCOMPARE(graph->m_Plots.at(1).yMax, 100.0f);
    // Sets limits far too small for the data first, so that the larger limits below must come from
    // the autoscale.
    graph->SetAxisRange(0, 0.0f, 1.0f, true);
    graph->DoAutoscale(false);
    QVERIFY(sameScale());
    // The last data value is 20 + 9 + 0.3 = 29.3. The fit covers samples 2 to 6 and stays well
    // below that, so a limit above 29 can come from the data alone.
    QVERIFY(graph->m_Plots.at(1).yMax > 29.0f);
    // The equation and its quality where the fit is named.
    graph->UpdateAxisTitles();
    const QString tip = graph->m_pRightScaleCombo->itemData(1, Qt::ToolTipRole).toString();
    QVERIFY2(tip.contains(fit->m_ResultText), qPrintable(tip));
    // Listed with it, without a hover: in the selectors and the axis title.
    QVERIFY(graph->m_pRightScaleCombo->itemText(1).endsWith(fit->m_ResultText));
    QVERIFY(graph->PlotLegend(1).endsWith(fit->m_ResultText));
    // The equation belongs to the fit; the entry of the data must stay free of it.
    QVERIFY(!graph->m_pRightScaleCombo->itemText(0).contains(fit->m_ResultText));
    QVERIFY(graph->m_pRightScaleCombo->itemData(0, Qt::ToolTipRole).toString().isEmpty());
    // Once the fit is selected, the closed combo box shows the same tip as its entry in the list.
    graph->m_pRightScaleCombo->setCurrentIndex(1);
    QCOMPARE(graph->m_pRightScaleCombo->toolTip(), tip);
    auto* row = qobject_cast<DataBranchEditor*>(Ws().m_pHistoryWindow->RowWidget(fit->m_Key));
    QVERIFY(row);
    QVERIFY2(row->captionLabel->toolTip().contains(fit->m_ResultText), qPrintable(row->captionLabel->toolTip()));
}

// The custom range ends at a quarter of the series in whole numbers: 2 for 8 or 10 values, 3 for
// 12, 25 for 100 and 0 for 3. The cursors do not change it. In the last text column the test looks
// for the capital H, which stands for the high button being enabled.
void TestAnalysisDialogs::averaging_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("level");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("custom");
    QTest::addColumn<QString>("enabled");
    QTest::addColumn<QVector<double>>("values");
    QTest::newRow("minimal") << 8 << "minimal" << -1 << -1 << "Custom  (0 - 2)" << "mlhcH"
                             << QVector<double>{1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8};
    QTest::newRow("low") << 10 << "low" << -1 << -1 << "Custom  (0 - 2)" << "mlhcH"
                         << QVector<double>{2, 2.5, 3, 4, 5, 6, 7, 8, 8.5, 9};
    QTest::newRow("high cut to 4") << 8 << "high" << -1 << -1 << "Custom  (0 - 2)" << "mlhcH"
                                   << QVector<double>{2, 2.5, 3.5, 4.5, 5.5, 6.5, 7, 7.5};
    QTest::newRow("low over 3..6") << 12 << "low" << 3 << 6 << "Custom  (0 - 3)" << "mlhcH"
                                   << QVector<double>{4, 5, 6, 7};
    QTest::newRow("three values") << 3 << "medium" << -1 << -1 << "Custom  (0 - 0)" << "mlhc"
                                  << QVector<double>{1, 2, 3};
    // Twenty-five points make a window of 50, half of the series. It reaches 25 samples ahead, so
    // sample 0 averages 1 to 26, which is 13.5, and sample 1 averages 1 to 27, which is 14.
    QTest::newRow("custom 25 of 100") << 100 << "custom" << 0 << 1 << "Custom  (0 - 25)" << "mlhcH"
                                      << QVector<double>{13.5, 14};
}

// Checks the state after Init, chooses a level as a user would, and compares the stored average
// with the expected values.
void TestAnalysisDialogs::averaging()
{
    QFETCH(int, count);
    QFETCH(QString, level);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QString, custom);
    QFETCH(QString, enabled);
    QFETCH(QVector<double>, values);
    QVector<double> v;
    for (int i = 1; i <= count; ++i)
        v.append(i);
    const int key = AddSeries("Voltage", "V", v);
    QSignalSpy announced(Ws().m_pSignals, SIGNAL(newFunctionData(int,int,int)));
    AverageDialog d(&Ws(), &Ws());
    d.Init(key, first, last);
    QCOMPARE(d.size(), QSize(400, 300));
    QCOMPARE(d.m_pUi->nameEdit->text(), QStringLiteral("Average(Voltage)"));
    QCOMPARE(d.m_pUi->customRadioButton->text(), custom);
    // The window is twice the number of points, so it starts at 2 with one point, although no
    // level is marked as minimal yet.
    QCOMPARE(d.WindowSize(), 2);
    QCOMPARE(d.m_pUi->pointsCombo->value(), 1);
    QVERIFY(!d.m_pUi->pointsCombo->isEnabled());
    QVERIFY(!d.m_pUi->minimalRadioButton->isChecked());
    QCOMPARE(d.m_pUi->highRadioButton->isEnabled(), enabled.contains('H'));
    // The buttons are found by object name, the level followed by RadioButton, so a renamed button
    // ends the test here.
    QRadioButton* button = d.findChild<QRadioButton*>(level + QStringLiteral("RadioButton"));
    QVERIFY(button);
    button->click();
    if (level == "custom") {
        QVERIFY(d.m_pUi->pointsCombo->isEnabled());
        d.m_pUi->pointsCombo->setValue(25);
    }
    d.onOK();
    QCOMPARE(Rows().size(), 1);
    QVERIFY(!Rows()[0].m_bDeletable);
    // Without a series on the X axis the third value is -1.
    QCOMPARE(announced[0], (QList<QVariant>{Rows()[0].m_NewKey, key, -1}));
    QList<double> y;
    // Copies from the first sample to the end; the null pointer says that the x values are not
    // wanted.
    Store().GetBranch(Rows()[0].m_NewKey)->CopyRange(0, -1, nullptr, &y);
    QCOMPARE(QVector<double>(y.begin(), y.end()), values);
}

// The figures are computed by a task while the dialog shows a bar. A constant 2500 over 1000
// samples gives a sum of 2.5e+06, and an interval of 0.01 gives 100 samples per second.
void TestAnalysisDialogs::statistics()
{
    QVector<double> v;
    for (int i = 0; i < 1000; ++i)
        v.append(2500.0);
    const int key = AddSeries("Force", "N", v, 0.01);
    // A logger's watchdog pauses once for a computation, never for no data.
    QSignalSpy paused(Ws().m_pSignals, SIGNAL(UserStopKeepAliveTimer()));
    {
        const int empty = AddSeries("Empty", "N", {});
        StatisticsDialog none(&Ws(), &Ws());
        none.StartCalculation(empty, -1, -1);
        StatisticsDialog missing(&Ws(), &Ws());
        missing.StartCalculation(9999, -1, -1);
        // Waits for both before the dialogs are destroyed at the end of the block, so that a late
        // signal would still be counted.
        QTRY_VERIFY(none.m_Watcher.isFinished() && missing.m_Watcher.isFinished());
    }
    QCOMPARE(paused.size(), 0);
    StatisticsDialog d(&Ws(), &Ws());
    d.StartCalculation(key, -1, -1);
    // The signal comes before StartCalculation returns. Bar and grid can be checked here without a
    // race, because a watcher reports the end of its task through the event loop, which has not
    // run yet.
    QCOMPARE(paused.size(), 1);
    QVERIFY(!d.m_pUi->progressBar->isHidden());
    QVERIFY(d.m_pUi->resultGrid->isHidden());
    QTRY_VERIFY(d.m_pUi->progressBar->isHidden());
    QVERIFY(!d.m_pUi->resultGrid->isHidden());
    QCOMPARE(d.m_pUi->samplesLabel->text(), QStringLiteral("1000"));
    QCOMPARE(d.m_pUi->sumLabel->text(), QStringLiteral("2.5e+06"));
    QCOMPARE(d.m_pUi->averageLabel->text(), QStringLiteral("2500"));
    QCOMPARE(d.m_pUi->rateLabel->text(), QStringLiteral("100 Samples per second"));
    // The command opens it with the cursor range.
    PlaceCursor(key, 0, 9, -1, {key});
    QString samples;
    // This dialog is opened by the command, so its label has to be read inside the answer, before
    // it is gone. Cursors at 0 and 9 enclose ten samples.
    m_Answer = [&](QDialog* dialog) {
        auto* s = qobject_cast<StatisticsDialog*>(dialog);
        [&]() { QTRY_VERIFY(s->m_pUi->progressBar->isHidden()); }();
        samples = s->m_pUi->samplesLabel->text();
        return 0;
    };
    Ws().onStatisticsFunc();
    QCOMPARE(samples, QStringLiteral("10"));
}

void TestAnalysisDialogs::statisticsClosedEarly()
{
    // Closed before the task ends, the series then deleted: the task works
    // on its own copy (run under the sanitizers).
    QVector<double> v(200000);
    for (int i = 0; i < v.size(); ++i)
        v[i] = i % 97;
    // Several rounds raise the chance that a task is still reading when its series is deleted.
    for (int round = 0; round < 3; ++round) {
        const int key = AddSeries("Big", "V", v);
        {
            StatisticsDialog d(&Ws(), &Ws());
            d.StartCalculation(key, -1, -1);
            d.onClose();
        }
        QVERIFY(Store().DeleteBranch(key));
    }
    // Lets the tasks of closed dialogs end before the test does, so none of them runs on into the
    // next one.
    QThreadPool::globalInstance()->waitForDone();
}

// Goes through the wizard as a user would, with one gate and with two, and reads the text of the
// result box.
void TestAnalysisDialogs::photogate()
{
    // The series kind marks a gate. A voltage with the same sort of values is not accepted, as the
    // second check for a missing plot shows.
    auto gate = [&](const QVector<double>& v) {
        const int key = Store().CreateBranch(111, 0.01, 0, 0, m_pRun->m_Id);
        m_pRun->AddKey(key);
        CDataBranch* b = Store().GetBranch(key);
        for (int i = 0; i < v.size(); ++i)
            b->AddSample(i, v[i]);
        return key;
    };
    // Each opening: the measurement, Next, the method, the length, Finish; the
    // result box is answered Close, which ends the wizard.
    int measurement = 0, method = 0;
    QString length;
    QStringList results;
    // Replaces the responder from init for this test. It reads the three variables above by
    // reference, so changing them between runs changes what is entered.
    Modal::SetResponder([&](QDialog* dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            results << box->text();
            return int(QMessageBox::Close);
        }
        auto* w = qobject_cast<TimingWizard*>(dialog);
        if (!w)
            return int(QDialog::Rejected);
        // Shown first, since the visible state is what tells later whether Finish closed the
        // wizard.
        w->show();
        w->m_MeasurementGroup.button(measurement)->click();
        w->button(QWizard::NextButton)->click();
        w->m_MethodGroup.button(method)->click();
        w->findChild<QLineEdit*>(QStringLiteral("lengthLineEdit"))->setText(length);
        w->button(QWizard::FinishButton)->click();
        // A wizard that is still visible has refused its input; it is then rejected so that the
        // command can return.
        return w->isVisible() ? int(QDialog::Rejected) : w->result();
    });
    // The list is emptied first, so each run returns just its own boxes.
    auto run = [&] {
        results.clear();
        Ws().onPhotogateFunc();
        return results;
    };
    const QStringList noPlot{"No suitable plot !"};

    // No graph window, and one without a gate plot.
    QPointer<CGraphWindow> graph = Ws().m_pCurrentGraphWindow;
    Ws().m_pCurrentGraphWindow = nullptr;
    QCOMPARE(run(), noPlot);
    Ws().m_pCurrentGraphWindow = graph;
    const int voltage = AddSeries("Voltage", "V", {0, 5, 5, 0});
    PlaceCursor(-1, -1, -1, -1, {voltage});
    QCOMPARE(run(), noPlot);

    // Two gates with the cursors on the first plot, set in reverse: only the
    // pair inside samples 0..5 counts; without cursors both pairs do.
    const int g1 = gate({0, 5, 5, 0, 0, 0, 5, 5, 5, 0, 0, 0});
    const int g2 = gate({0, 0, 0, 5, 5, 0, 0, 0, 0, 5, 5, 0});
    PlaceCursor(g1, 5, 0, -1, {voltage, g1, g2});
    // The first choice times gate 1 alone: samples 1 and 2 make 0.02 s. The pulse at sample 6 lies
    // outside the cursors. No length has been entered at this point.
    QCOMPARE(run(), QStringList{"t = 0.02s"});
    measurement = 1;
    method = 11;
    length = "50";
    QCOMPARE(run(), QStringList{"v = 25m/s"});
    PlaceCursor(-1, -1, -1, -1, {voltage, g1, g2});
    QCOMPARE(run(), QStringList{"v = 25m/s,  16.67m/s"});
    // A length the gates cannot use leaves the wizard open, without a result.
    length = "0";
    QCOMPARE(run(), QStringList());
}

// Saves a picture of each dialog under its object name and checks that no text in it is cut.
void TestAnalysisDialogs::grabs()
{
    const int key = AddSeries("Voltage", "V", {1, 2, 3, 4, 5, 6, 7, 8});
    PlaceCursor(key, -1, -1, -1, {key});
    AddSensor("Temperature", "C", "0");
    QDir().mkpath(SV_ARTEFACT_DIR);
    FunctionsDialog f(&Ws(), &Ws());
    f.Init();
    CurveFitDialog c(&Ws(), &Ws());
    c.Init();
    StatisticsDialog s(&Ws(), &Ws());
    s.StartCalculation(key, -1, -1);
    // Waits for the figures, so that the picture shows the result grid and not the bar.
    QTRY_VERIFY(s.m_pUi->progressBar->isHidden());
    AverageDialog a(&Ws(), &Ws());
    a.Init(key, -1, -1);
    // The element type is spelled out because the four pointers have different types, from which
    // no common one can be deduced.
    for (QDialog* d : std::initializer_list<QDialog*>{&f, &c, &s, &a}) {
        d->show();
        // A window has to be on screen before it is grabbed, so that its layout has its final
        // sizes; events still waiting are handled after that.
        QVERIFY2(QTest::qWaitForWindowExposed(d, Deadline::Ms(5000)),
                 qPrintable(QStringLiteral("%1 was never exposed").arg(d->objectName())));
        QCoreApplication::processEvents();
        QVERIFY(d->grab().save(QDir(SV_ARTEFACT_DIR).filePath(d->objectName() + QStringLiteral(".png"))));
        // No text is cut: every label and button is at least as wide as its text needs.
        const QString cut = CutText(d);
        QVERIFY2(cut.isEmpty(), qPrintable(d->objectName() + "/" + cut));
        d->hide();
    }
}

// The include below brings in the meta-object code, which is needed because the class with
// Q_OBJECT is declared in a source file.
QTEST_MAIN(TestAnalysisDialogs)
#include "tst_analysisdialogs.moc"
