/*
 * Drives the timing wizard through its own buttons and reads the outcome from the message boxes it
 * raises. A test puts series into the store with AddGate(), plots them with Graph(), opens the
 * wizard and picks a measurement and method with Choose(). Boxes never wait for a person: the
 * responder set in init() notes each text in m_Boxes and returns m_BoxAnswer, which must therefore
 * be set before Finish is clicked. The workspace and functions are rebuilt for each test and row,
 * and a wizard, which is given plain pointers to both, lives only inside its test.
 */
#include "Analysis/Functions.h"
#include "App/Window/Modal.h"
#include "Gui/Setup/TimingWizard.h"
#include "TextFit.h"
#include "graph/GraphTestWorkspace.h"
#include "ui_TimingWizard.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

// The timing wizard over a workspace with a real store and graph window: its
// steps and choice table, which series it takes, Finish with its lengths, the
// result box and every way out.
class TestTimingWizard : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void steps();
    void choiceTable_data();
    void choiceTable();
    void stepOneChangeKeepsAShownMethod();
    void seriesFromTheGraph_data();
    void seriesFromTheGraph();
    void finish_data();
    void finish();
    void waysOut_data();
    void waysOut();
    void retryThenCloseUnderExec();
    void grabs();

private:
    // Sensor kinds used for the plots. The wizard takes photogate and voltage series by itself; a
    // temperature series counts only when the cursor is on it, which makes it the kind to pass
    // over in the tests.
    enum Gate { PhotoGate = 111, Voltage = 2, Temperature = 1 };
    int AddGate(int kind, const QVector<double>& values);
    // Plots of `keys` in the current graph; a cursor on plot `cursorPlot` (-1 none).
    void Graph(const QList<int>& keys, int cursorPlot = -1, int first = -1, int last = -1);
    std::unique_ptr<TimingWizard> Open();
    // Measurement radio, Next, method radio: as a user reaches a method.
    void Choose(TimingWizard& w, int measurement, int code);

    std::unique_ptr<GraphTestWorkspace> m_pWs;
    std::unique_ptr<CFunctions> m_pFunctions;
    QStringList m_Boxes;
    // Close ends the wizard after a result, while Retry keeps it open. init() puts Close back, so
    // a test that changes the answer does not affect the next one.
    QMessageBox::StandardButton m_BoxAnswer = QMessageBox::Close;
};

namespace {
// Blocked at samples 2..5 and 10..11: 0.04 s and 0.02 s at 0.01 s a sample.
const QVector<double> TwoPulses = {0, 0, 5, 5, 5, 5, 0, 0, 0, 0, 5, 5, 0, 0, 0};
// Blocked at samples 6 and 7, so for 0.02 s. It starts four samples after the first pulse of
// TwoPulses, which gives 0.04 s between the gates.
const QVector<double> LaterPulse = {0, 0, 0, 0, 0, 0, 5, 5, 0, 0, 0, 0, 0, 0, 0};

// Both sides of a picture comparison pass through a pixmap, so they end in the same image form. A
// path that does not load gives a null image, and two null images are equal; the tests check for
// null separately for that reason.
QImage Picture(const QString& path) { return QPixmap(path).toImage(); }
QImage Shown(const QLabel* label) { return label->pixmap(Qt::ReturnByValue).toImage(); }
}  // namespace

void TestTimingWizard::init()
{
    m_pWs = std::make_unique<GraphTestWorkspace>();
    m_pWs->CreateGraphWindow();
    m_pFunctions = std::make_unique<CFunctions>();
    m_Boxes.clear();
    m_BoxAnswer = QMessageBox::Close;
    // Dialogs other than message boxes are rejected and leave no entry, so an unexpected one shows
    // up as a missing text.
    Modal::SetResponder([this](QDialog* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        if (!box)
            return int(QDialog::Rejected);
        // The result box: no title, no icon, Retry and Close with Close as default.
        const bool shape = box->windowTitle().isEmpty() && box->icon() == QMessageBox::NoIcon &&
                           box->standardButtons() == (QMessageBox::Retry | QMessageBox::Close) &&
                           box->defaultButton() == box->button(QMessageBox::Close);
        // A box of the wrong shape is recorded with a prefix instead of failing here. The later
        // comparison of m_Boxes then fails and prints the text it found.
        m_Boxes << (shape ? box->text() : QStringLiteral("bad box: ") + box->text());
        return int(m_BoxAnswer);
    });
}

void TestTimingWizard::cleanup()
{
    // The responder captures this test object, or a test's locals in one case, so it is removed
    // before anything else goes. Qt Test calls cleanup() after a failed test too.
    Modal::SetResponder(nullptr);
    m_pFunctions.reset();
    m_pWs.reset();
}

int TestTimingWizard::AddGate(int kind, const QVector<double>& values)
{
    // The last argument is the sample period of 0.01 s on which all the expected times rest. The
    // key returned is what Graph() plots.
    return m_pWs->AddSeries(nullptr, kind, values, QStringLiteral("Gate"), QString(), 0, 0, 0.01);
}

void TestTimingWizard::Graph(const QList<int>& keys, int cursorPlot, int first, int last)
{
    CGraphWindow* graph = m_pWs->CurrentGraphWindow();
    graph->m_Plots.clear();
    for (int key : keys) {
        CPlotRecord record;
        record.key = key;
        graph->AppendPlot(record);
    }
    graph->m_Cursor1Plot = cursorPlot;
    graph->m_Cursor1Sample = first;
    // Both cursors sit on the same plot. Without a last sample the second cursor is left off, so a
    // range exists only when both samples are given.
    graph->m_Cursor2Plot = last != -1 ? cursorPlot : -1;
    graph->m_Cursor2Sample = last;
}

std::unique_ptr<TimingWizard> TestTimingWizard::Open()
{
    auto w = std::make_unique<TimingWizard>(m_pWs.get(), m_pFunctions.get());
    // The wizard is set up before it is shown, and shown rather than executed, so the test goes on
    // running and can click its buttons.
    w->InitWizard();
    w->show();
    return w;
}

void TestTimingWizard::Choose(TimingWizard& w, int measurement, int code)
{
    w.m_MeasurementGroup.button(measurement)->click();
    // The method buttons are on the second step, and arriving there checks a default method, so
    // Next has to come before the method click. With code -1 that default is left in place for the
    // caller to examine.
    w.button(QWizard::NextButton)->click();
    if (code >= 0)
        w.m_MethodGroup.button(code)->click();
}

void TestTimingWizard::steps()
{
    Graph({AddGate(PhotoGate, TwoPulses)});
    auto w = Open();
    Ui::TimingWizard& ui = *w->m_pUi;
    QCOMPARE(w->windowTitle(), QStringLiteral("Timing Wizard: Step 1 of 2 - Measurement"));
    QCOMPARE(w->currentPage(), ui.wizardPage1);
    QVERIFY(ui.timeRadioButton->isChecked());
    QCOMPARE(Shown(ui.TimingWizardMainIconLabel), Picture(":/images/TimingWizard/timming-wizard1.png"));
    QVERIFY(!Shown(ui.TimingWizardMainIconLabel).isNull());
    // No method is set until the second step is entered; -1 marks that. Next then gives 0, the
    // first time method.
    QCOMPARE(w->m_Method, -1);
    QCOMPARE(w->buttonText(QWizard::NextButton), QStringLiteral("Next"));
    QCOMPARE(w->buttonText(QWizard::FinishButton), QStringLiteral("Finish"));
    // Shown on step 1 too, but only step 2 can finish.
    QVERIFY(w->button(QWizard::FinishButton)->isVisible());
    // An enabled Finish on step 1 would run with no method chosen.
    QVERIFY(!w->button(QWizard::FinishButton)->isEnabled());

    w->button(QWizard::NextButton)->click();
    QCOMPARE(w->currentPage(), ui.wizardPage2);
    QCOMPARE(w->windowTitle(), QStringLiteral("Timing Wizard : Step 2 of 2 - Method"));
    QVERIFY(ui.timeOneGateRadioButton->isChecked());
    QCOMPARE(w->m_Method, 0);
    QCOMPARE(Shown(ui.TimingTypeIconLable), Picture(":/images/TimingWizard/timming-wizard2.png"));
    QVERIFY(ui.lengthLineEdit->isHidden());
    QVERIFY(w->button(QWizard::FinishButton)->isEnabled());

    ui.timePendulumRadioButton->click();
    w->button(QWizard::BackButton)->click();
    QCOMPARE(w->currentPage(), ui.wizardPage1);
    QCOMPARE(w->windowTitle(), QStringLiteral("Timing Wizard: Step 1 of 2 - Measurement"));
    QCOMPARE(w->m_Method, 20);  // kept for a Finish on step 1
}

void TestTimingWizard::choiceTable_data()
{
    QTest::addColumn<int>("measurement");
    QTest::addColumn<int>("code");
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("lengthLabel");  // empty: the length row is hidden
    // The last digit of a method code is the measurement, and the tens tell the way of measuring:
    // 0 for one gate, 10 for between gates, 20 for pendulum or collision. Velocity between gates
    // is thus 11. Acceleration has no third way.
    const QList<int> time{0, 10, 20}, velocity{1, 11, 21}, acceleration{2, 12};
    QTest::newRow("time, one gate") << 0 << 0 << time << "timming-wizard2.png" << QString();
    QTest::newRow("time, between") << 0 << 10 << time << "timming-wizard3.png" << QString();
    QTest::newRow("time, pendulum") << 0 << 20 << time << "timming-wizard4.png" << QString();
    QTest::newRow("velocity, one gate") << 1 << 1 << velocity << "timming-wizard2.png" << "Distance";
    QTest::newRow("velocity, between") << 1 << 11 << velocity << "timming-wizard3.png" << "Distance";
    QTest::newRow("velocity, collision") << 1 << 21 << velocity << "timming-wizard7.png" << "Distance";
    QTest::newRow("acceleration, one gate") << 2 << 2 << acceleration << "timming-wizard8.png" << "Width";
    QTest::newRow("acceleration, between") << 2 << 12 << acceleration << "timming-wizard9.png" << "Width";
}

void TestTimingWizard::choiceTable()
{
    QFETCH(int, measurement);
    QFETCH(int, code);
    QFETCH(QList<int>, shown);
    QFETCH(QString, picture);
    QFETCH(QString, lengthLabel);
    auto w = Open();
    Ui::TimingWizard& ui = *w->m_pUi;
    // No plot is needed to choose a method, so the graph stays empty here. The default is checked
    // first, before a click on the row's own method changes it.
    Choose(*w, measurement, -1);
    QList<int> visible;
    // Visibility counts only once the second step is on screen, as a button on a hidden page is
    // never visible. The ids are compared in the order of the group, so the order of the methods
    // is tested too.
    for (QAbstractButton* b : w->m_MethodGroup.buttons())
        if (b->isVisible())
            visible << w->m_MethodGroup.id(b);
    QCOMPARE(visible, shown);
    // After Next the first shown method is the checked one, never a hidden one.
    QCOMPARE(w->m_MethodGroup.checkedId(), shown.first());
    QCOMPARE(w->m_Method, shown.first());
    QCOMPARE(ui.lengthLineEdit->isVisible(), !lengthLabel.isEmpty());
    QCOMPARE(ui.lengthUnit->isVisible(), !lengthLabel.isEmpty());
    if (!lengthLabel.isEmpty()) {
        QCOMPARE(ui.lengthTypeLabel->text(), lengthLabel);
        QCOMPARE(ui.lengthUnit->text(), QStringLiteral("cm"));
    }
    w->m_MethodGroup.button(code)->click();
    QCOMPARE(w->m_Method, code);
    QCOMPARE(Shown(ui.TimingTypeIconLable), Picture(":/images/TimingWizard/" + picture));
    QVERIFY(!Shown(ui.TimingTypeIconLable).isNull());
    // Ties the function to the screen: a method that asks for a length must show the row for it,
    // and no other may.
    QCOMPARE(TimingWizard::UsesLength(code), !lengthLabel.isEmpty());
}

void TestTimingWizard::stepOneChangeKeepsAShownMethod()
{
    const int a = AddGate(PhotoGate, TwoPulses);
    Graph({a});
    auto w = Open();
    Choose(*w, 0, 20);
    w->button(QWizard::BackButton)->click();
    w->m_pUi->velocityRadioButton->click();
    // The pendulum is hidden now: the first velocity method takes its place.
    QCOMPARE(w->m_Method, 1);
    QVERIFY(w->m_pUi->velocityOneGateRadioButton->isChecked());
    w->button(QWizard::NextButton)->click();
    QCOMPARE(w->m_Method, 1);
    w->m_pUi->lengthLineEdit->setText("5");
    w->button(QWizard::FinishButton)->click();
    // 5 cm in 0.04 s and in 0.02 s give 1.25 and 2.5 m/s. The result proves that the method
    // swapped in on step 1 is the one Finish runs.
    QCOMPARE(m_Boxes, QStringList{"v = 1.25m/s,  2.5m/s"});
}

void TestTimingWizard::seriesFromTheGraph_data()
{
    QTest::addColumn<QList<int>>("kinds");      // one plot per kind; 0: a key without a series
    QTest::addColumn<int>("cursorPlot");
    QTest::addColumn<int>("firstPlot");         // plot index of the expected series, -1 none
    QTest::addColumn<int>("secondPlot");
    QTest::addColumn<int>("rangeFirst");
    QTest::addColumn<int>("rangeLast");
    QTest::newRow("two gates, no cursor") << QList<int>{PhotoGate, PhotoGate} << -1 << 0 << 1 << -1 << -1;
    // The plot under the cursor comes first whatever its position, and the other gate becomes the
    // second series. The cursor samples 3 to 12 go along as the range.
    QTest::newRow("cursor on the second") << QList<int>{PhotoGate, PhotoGate} << 1 << 1 << 0 << 3 << 12;
    QTest::newRow("voltage counts, others not") << QList<int>{Temperature, Voltage, Temperature, PhotoGate, Temperature}
                                                << -1 << 1 << 3 << -1 << -1;
    // With more than two suitable plots the second series is the last of them, not the next one
    // after the first: plot 2 is expected and plot 1 passed over.
    QTest::newRow("last of three") << QList<int>{PhotoGate, PhotoGate, Voltage} << -1 << 0 << 2 << -1 << -1;
    QTest::newRow("missing series skipped") << QList<int>{0, PhotoGate, 0} << -1 << 1 << -1 << -1 << -1;
    QTest::newRow("one gate only") << QList<int>{PhotoGate} << -1 << 0 << -1 << -1 << -1;
    // The cursor outranks the kind: the temperature plot is taken as the first series because the
    // cursor is on it.
    QTest::newRow("cursor on another kind") << QList<int>{Temperature, PhotoGate} << 0 << 0 << 1 << 3 << 12;
    QTest::newRow("no gate plot") << QList<int>{Temperature} << -1 << -1 << -1 << -1 << -1;
}

void TestTimingWizard::seriesFromTheGraph()
{
    QFETCH(QList<int>, kinds);
    QFETCH(int, cursorPlot);
    QFETCH(int, firstPlot);
    QFETCH(int, secondPlot);
    QFETCH(int, rangeFirst);
    QFETCH(int, rangeLast);
    QList<int> keys;
    for (int kind : kinds)
        keys << (kind ? AddGate(kind, TwoPulses) : 9999);
    // The cursors are set with the later sample first, 12 and then 3, as a user may leave them.
    // That is why the range is compared by its smaller and larger end below.
    Graph(keys, cursorPlot, cursorPlot != -1 ? 12 : -1, cursorPlot != -1 ? 3 : -1);
    auto w = Open();
    Choose(*w, 0, 10);
    QCOMPARE(w->m_FirstKey, firstPlot == -1 ? -1 : keys[firstPlot]);
    QCOMPARE(w->m_SecondKey, secondPlot == -1 ? -1 : keys[secondPlot]);
    // The cursor samples pass as the graph keeps them; the analysis orders them.
    QCOMPARE(qMin(w->m_RangeFirst, w->m_RangeLast), qMin(rangeFirst, rangeLast));
    QCOMPARE(qMax(w->m_RangeFirst, w->m_RangeLast), qMax(rangeFirst, rangeLast));
}

void TestTimingWizard::finish_data()
{
    QTest::addColumn<int>("gates");        // photogate plots: 0, 1 (TwoPulses) or 2 (and LaterPulse)
    QTest::addColumn<int>("measurement");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("result");   // empty: refused, the length text selected
    const QString noPlot = QStringLiteral("No suitable plot !");
    QTest::newRow("time, no length needed") << 1 << 0 << 0 << "" << "t = 0.04s,  0.02s";
    // A length must be a whole number above zero that fits an int; blanks around it are allowed.
    // Each of the refused texts breaks one part of that rule.
    QTest::newRow("velocity, empty") << 1 << 1 << 1 << "" << QString();
    QTest::newRow("velocity, letters") << 1 << 1 << 1 << "abc" << QString();
    QTest::newRow("velocity, fraction") << 1 << 1 << 1 << "2.5" << QString();
    QTest::newRow("velocity, zero") << 1 << 1 << 1 << "0" << QString();
    QTest::newRow("velocity, negative") << 1 << 1 << 1 << "-3" << QString();
    QTest::newRow("velocity, beyond int") << 1 << 1 << 1 << "9999999999" << QString();
    QTest::newRow("velocity, blanks") << 1 << 1 << 1 << " 5 " << "v = 1.25m/s,  2.5m/s";
    // The speeds are 1.25 and 2.5 m/s at a width of 5 cm. The middles of the pulses lie at 0.04 s
    // and 0.11 s, so 1.25 / 0.07 gives 17.86.
    QTest::newRow("acceleration, one gate") << 1 << 2 << 2 << "5" << QString::fromUtf8("a = 17.86m/s\xc2\xb2");
    QTest::newRow("time between gates") << 2 << 0 << 10 << "" << "t = 0.04s";
    // 50 cm over the 0.04 s between the starts of the two pulses, samples 2 and 6, is 12.5 m/s.
    QTest::newRow("velocity between gates") << 2 << 1 << 11 << "50" << "v = 12.5m/s";
    // Each gate gets its own line: the first saw two pulses and the second one, so v1 has two
    // speeds and v2 has one, again 5 cm over 0.04 s or 0.02 s.
    QTest::newRow("collision") << 2 << 1 << 21 << "5" << "v1 = 1.25m/s,  2.5m/s\nv2 = 2.5m/s";
    // A two-gate method over one gate plot has no second series.
    QTest::newRow("between, one gate plot") << 1 << 0 << 10 << "" << noPlot;
    QTest::newRow("collision, one gate plot") << 1 << 1 << 21 << "5" << noPlot;
    QTest::newRow("no gate plot") << 0 << 0 << 0 << "" << noPlot;
}

void TestTimingWizard::finish()
{
    QFETCH(int, gates);
    QFETCH(int, measurement);
    QFETCH(int, code);
    QFETCH(QString, length);
    QFETCH(QString, result);
    // A temperature plot always leads, so a gate has to be found behind an unsuitable one. With
    // gates at 0 it is the only plot, and the answer is that none suits.
    QList<int> keys{AddGate(Temperature, TwoPulses)};
    if (gates >= 1)
        keys << AddGate(PhotoGate, TwoPulses);
    if (gates >= 2)
        keys << AddGate(PhotoGate, LaterPulse);
    Graph(keys);
    // Retry keeps the wizard open after a result as well, which lets one visibility check serve
    // both outcomes.
    m_BoxAnswer = QMessageBox::Retry;
    auto w = Open();
    Choose(*w, measurement, code);
    QLineEdit* edit = w->m_pUi->lengthLineEdit;
    edit->setText(length);
    w->button(QWizard::FinishButton)->click();
    QVERIFY(w->isVisible());  // after Retry as after a refused length
    if (result.isEmpty()) {
        QVERIFY(m_Boxes.isEmpty());
        // A refusal shows no box; the text is selected so that typing replaces it. For an empty
        // length both sides are empty strings.
        QCOMPARE(edit->selectedText(), edit->text());
        return;
    }
    QCOMPARE(m_Boxes, QStringList{result});
}

void TestTimingWizard::waysOut_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("result");  // -1: the wizard stays open
    QTest::newRow("Escape") << "escape" << -1;
    QTest::newRow("accept") << "done 1" << -1;
    QTest::newRow("reject") << "done 0" << -1;
    QTest::newRow("Retry's code") << "done retry" << -1;
    QTest::newRow("result box Retry") << "retry" << -1;
    QTest::newRow("result box Close") << "close" << int(QMessageBox::Close);
    QTest::newRow("Cancel button") << "cancel" << 4;
    QTest::newRow("close button") << "window close" << 4;
}

void TestTimingWizard::waysOut()
{
    QFETCH(QString, way);
    QFETCH(int, result);
    Graph({AddGate(PhotoGate, TwoPulses)});
    auto w = Open();
    Choose(*w, 0, 20);
    // A mark no way out would set. If the wizard is to stay open, finding -7 afterwards shows that
    // the result was not touched either. Method 20 serves the same end, since a reset to the first
    // method would be noticed.
    w->setResult(-7);
    if (way == "escape")
        QTest::keyClick(w.get(), Qt::Key_Escape);
    else if (way == "done 1")
        w->done(QDialog::Accepted);
    else if (way == "done 0")
        w->done(QDialog::Rejected);
    else if (way == "done retry")
        w->done(QMessageBox::Retry);
    else if (way == "retry" || way == "close") {
        m_BoxAnswer = way == "retry" ? QMessageBox::Retry : QMessageBox::Close;
        w->button(QWizard::FinishButton)->click();
        QCOMPARE(m_Boxes.size(), 1);
    } else if (way == "cancel")
        w->button(QWizard::CancelButton)->click();
    else
        w->close();
    if (result == -1) {
        QVERIFY(w->isVisible());
        QCOMPARE(w->result(), -7);
        // Nothing was reset: the same step and choice.
        QCOMPARE(w->currentPage(), w->m_pUi->wizardPage2);
        QCOMPARE(w->m_Method, 20);
        QVERIFY(w->m_pUi->timePendulumRadioButton->isChecked());
    } else {
        QVERIFY(!w->isVisible());
        QCOMPARE(w->result(), result);
    }
}

void TestTimingWizard::retryThenCloseUnderExec()
{
    Graph({AddGate(PhotoGate, TwoPulses)});
    TimingWizard w(m_pWs.get(), m_pFunctions.get());
    w.InitWizard();
    // One answer for each expected box, in order. The responder below replaces the one from init()
    // and uses this list by reference; the list must hold an answer for each box raised.
    QList<QMessageBox::StandardButton> answers{QMessageBox::Retry, QMessageBox::Close};
    Modal::SetResponder([&](QDialog* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        if (!box)
            return int(QDialog::Rejected);
        m_Boxes << box->text();
        return int(answers.takeFirst());
    });
    // exec() blocks, so the clicks are queued first and run once its event loop starts. A QVERIFY
    // that fails in here leaves only the lambda, and the timer below then ends the wizard.
    QTimer::singleShot(0, &w, [&] {
        w.button(QWizard::NextButton)->click();
        w.button(QWizard::FinishButton)->click();  // Retry
        QVERIFY(w.isVisible());
        w.m_pUi->timePendulumRadioButton->click();
        w.button(QWizard::FinishButton)->click();  // Close
    });
    // Should the wizard not end, the test fails here instead of hanging.
    QTimer::singleShot(5000, &w, [&] { w.done(TimingWizard::CancelCode); });
    QCOMPARE(w.exec(), int(QMessageBox::Close));
    // The second text differs because the method was changed to the pendulum between the two
    // boxes, so Finish works with the choice made after Retry and not with the earlier one.
    QCOMPARE(m_Boxes, (QStringList{"t = 0.04s,  0.02s",
                                   "Please verify data displayed matches selected measurement and/or method"}));
}

void TestTimingWizard::grabs()
{
    Graph({AddGate(PhotoGate, TwoPulses)});
    auto w = Open();
    // Saving a picture does not create directories, so the target has to exist first.
    QDir().mkpath(SV_ARTEFACT_DIR);
    // Grabs the step and checks that every shown text fits its widget.
    auto grab = [&](const QString& name) {
        // Lets pending layout and paint events run, as a grab right after a click could show the
        // step half arranged and make texts seem cut.
        QCoreApplication::processEvents();
        QVERIFY(w->grab().save(QDir(SV_ARTEFACT_DIR).filePath(name)));
        const QString cut = CutText(w.get());
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
    };
    grab("TimingWizardStep1.png");
    // Velocity between gates brings up the length row, so the second picture and its text check
    // cover those widgets too.
    Choose(*w, 1, 11);
    w->m_pUi->lengthLineEdit->setText("20");
    grab("TimingWizardStep2.png");
}

// The macro creates the application object before any test runs, which the widgets and pixmaps
// used here require.
QTEST_MAIN(TestTimingWizard)
#include "tst_timingwizard.moc"
