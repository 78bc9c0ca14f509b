/*
 * Tests the graph window from outside, by hub signals, drops and direct calls, and then reads its
 * public state. Each test builds its own GraphTestWorkspace, which supplies the store, the set-up,
 * the hub and the notion of a current window; series go into the store first, since the window
 * refers to them by key. Signals or drops then turn those keys into plot records, and the checks
 * compare records, axis ranges, selectors and timers with expected values. Live tests also run the
 * event loop, compare screen pixels, or append samples from a second thread while the window
 * scans.
 */
#include "GraphTestWorkspace.h"

#include "Base/Constants.h"
#include "Base/Helpers.h"
#include "Base/Timing.h"
#include "App/Window/MultiAction.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <thread>

namespace {
// The value that stands for "no value" in the autoscale rows. A scan that took it as a number
// would pull the low end down to about minus ten million instead of skipping it.
const double NoMark = -9999999.0;

// Gives n evenly spaced values with both ends included: Range(2, 10, 9) steps by 1 and yields 2,
// 3, ... 10. With n = 1 the result is just `from`, which avoids dividing by n - 1 = 0, and n = 0
// gives an empty vector.
QVector<double> Range(double from, double to, int n)
{
    QVector<double> v(n);
    for (int i = 0; i < n; ++i)
        v[i] = n > 1 ? from + (to - from) * i / (n - 1) : from;
    return v;
}

// Hands a drag-enter and a drop of `mime` at `pos` to the window itself, as
// the toolkit does for a drag in progress; answers whether the drag was accepted.
bool DragAndDrop(CGraphWindow* g, QMimeData* mimeData, QPoint pos = QPoint(200, 200), bool drop = true)
{
    // Takes ownership of the caller's data for the length of the call, so callers pass a fresh
    // object and must not delete or reuse it. Both events hold only a plain pointer to it, so it
    // has to outlive them.
    const std::unique_ptr<QMimeData> owner(mimeData);
    const QMimeData* mime = owner.get();
    QDragEnterEvent enter(pos, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    // QWidget narrows event() to protected, while QObject declares it public and virtual; the cast
    // makes the call legal and still lands in the window's own override.
    static_cast<QObject*>(g)->event(&enter);
    const bool accepted = enter.isAccepted();
    // The drop is sent even when the drag-enter was refused. That lets a test prove that the drop
    // handler refuses on its own and doesn't lean on the earlier answer.
    if (drop) {
        QDropEvent ev(QPointF(pos), Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
        static_cast<QObject*>(g)->event(&ev);
    }
    return accepted;
}

// Counts the paint events of a graph window that reach beyond its tool bar
// (the tool bar's own refreshes paint the window under it, no curves).
class PaintCounter : public QObject
{
public:
    // Counting starts with construction, so create the counter only after the paints that should
    // not count are done. As a QObject it leaves the window's filter list when destroyed, which is
    // why a counter local to a loop body starts afresh each round.
    explicit PaintCounter(CGraphWindow* g) : m_pGraph(g) { g->installEventFilter(this); }
    int paints = 0;
    QRegion painted;  // what those paints covered
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::Paint)
            return false;
        // The tool bar's rectangle is worked out anew for each paint, in window coordinates,
        // because the event's rectangle is in those coordinates and the bar may have moved or been
        // resized.
        const QRect bar(m_pGraph->m_pToolBar->mapTo(m_pGraph, QPoint(0, 0)), m_pGraph->m_pToolBar->size());
        const QRect r = static_cast<QPaintEvent*>(e)->rect();
        // Only a paint lying wholly inside the bar is left out. One that covers the bar and a
        // single pixel beyond it counts as a frame.
        if (!bar.contains(r)) {
            ++paints;
            painted += r;
        }
        // Returning false lets the event go on to the window; returning true would swallow the
        // paint, and the tests that compare the screen would see stale pixels.
        return false;
    }

private:
    CGraphWindow* m_pGraph;
};

// The keys in plot order, so a position in this list is also a plot index; removal() relies on
// that when it looks up where the X plot went.
QList<int> Keys(const CGraphWindow* g)
{
    QList<int> keys;
    g->GetPlotKeys(&keys);
    return keys;
}

// Appends one sensor with a single enabled measurement, so that measurement has index 0 within its
// sensor. The objects are handed to the set-up's lists and are not freed here.
void AddSetupSensor(CSetupInfo& setup, int row, int kind, const QColor& colour, int scaleType, double lo, double hi,
                    int pen)
{
    auto* s = new CSelectedSensor;
    s->m_nRow = row;
    s->m_nSensorKind = kind;
    auto* m = new CSelectedMeasurement;
    m->m_bEnabled = true;
    m->m_Color = colour;
    m->m_nScaleType = scaleType;
    m->m_dScaleMin = lo;
    m->m_dScaleMax = hi;
    m->m_nPenStyle = pen;
    s->m_Measurements.append(m);
    setup.m_SelectedSensorList.append(s);
}
}  // namespace

// QtTest runs each private slot as a test and calls a slot ending in _data first to fill the table
// for its namesake. The namesake then runs once per row from the top, so every row gets a new
// workspace and no state carries over from the row before.
class TestGraphWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs before the first test and sets the time scale for them all. Tests that compare timer
    // intervals do so through Timing::Ms, so they follow this scale too.
    void initTestCase() { Timing::SetScale(1.0); }

    void newWindow()
    {
        GraphTestWorkspace ws;
        CGraphWindow* g = ws.CreateGraphWindow();
        QCOMPARE(g->GetPlotCount(), 0);
        QCOMPARE(g->m_XMin, 0.0f);
        QCOMPARE(g->m_XMax, 10.0f);
        // The scale indices start at 0 and 1 even though there are no plots, so they may lie
        // beyond the plot list. For the X axis and the cursors, -1 means that no plot is chosen.
        QCOMPARE(g->m_LeftScalePlot, 0);
        QCOMPARE(g->m_RightScalePlot, 1);
        QCOMPARE(g->m_XAxisPlot, -1);
        QCOMPARE(g->m_Cursor1Plot, -1);
        QCOMPARE(g->m_Cursor2Plot, -1);
        QCOMPARE(g->m_ToolMode, int(ToolNone));
        QCOMPARE(g->m_SourceMode, int(SourceTime));
        QVERIFY(g->m_pButtonTimer->isActive());
        QCOMPARE(g->m_pButtonTimer->interval(), Timing::Ms(500));
        QVERIFY(!g->m_pUpdateTimer->isActive());
        QCOMPARE(g->windowTitle(), QStringLiteral("Graph"));
        QCOMPARE(g->size(), QSize(600, 500));
        QCOMPARE(g->minimumSize(), QSize(500, 300));
        QCOMPARE(g->m_ToolActions.size(), 14);
        QCOMPARE(g->m_ToolActions.at(0)->text(), QStringLiteral("Zoom"));
        QCOMPARE(g->m_ToolActions.at(13)->text(), QStringLiteral("Print"));
        QVERIFY(!g->m_ToolActions.at(0)->icon().isNull());
        QVERIFY(g->acceptDrops());
        QVERIFY(!g->m_pLeftScaleCombo->isVisible());
        QCOMPARE(g->GetDataManager(), &ws.store);
        // The tool bar keeps its 40-pixel strip, the toggle its corner.
        QCOMPARE(g->m_pToolBar->height(), 40);
        QCOMPARE(g->m_pToolBarToggle->size().width(), 40);
    }

    // Each source builds its plot records its own way.
    void recordsBySource_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("pen");
        QTest::addColumn<int>("prefix");
        QTest::addColumn<int>("rateIndex");
        QTest::addColumn<bool>("autoScale");
        // Two different colours show where a record took its colour from: `setup` equals the
        // colour given to the set-up's sensor in recordsBySource(), and no other row expects it.
        const QColor series(10, 20, 30), setup(1, 2, 3);
        // The only row served by the set-up: name, colour, pen and the fixed scale come from
        // there. The series' unit "mV" is split into the unit "V" and the prefix 2.
        QTest::newRow("run, sensor") << "run" << 4 << "Run 1-Voltage" << "V" << setup << 1 << 2 << 6 << false;
        QTest::newRow("run, timer") << "run" << int(TimerKind) << "T" << "s" << series << 0 << 0 << 6 << true;
        QTest::newRow("run, video track") << "run" << int(VideoTrackKind) << "T" << "s" << series << 0 << 0 << 6
                                          << true;
        // A download keeps the unit whole, "mV" with prefix 0, where a drop or an import of the
        // same series splits it into "V" and prefix 2.
        QTest::newRow("download, sensor") << "download" << 4 << "T" << "mV" << series << 0 << 0 << 6 << true;
        QTest::newRow("video run") << "video" << int(VideoTrackKind) << "T" << "s" << series << 0 << 0 << 6 << true;
        QTest::newRow("drop, sensor") << "drop" << 4 << "T" << "V" << series << 0 << 2 << 6 << true;
        QTest::newRow("drop, analysis") << "drop" << int(MathFunctionKind) << "T" << "s" << series << 0 << 0 << 6
                                        << true;
        QTest::newRow("importer, sensor") << "import" << 4 << "T" << "V" << series << 0 << 2 << 6 << true;
        // A result states its own unit (that of its series), in the first
        // palette colour no curve of the window shows.
        QTest::newRow("analysis result") << "function" << int(MathFunctionKind) << "T" << "s" << PaletteColor(0) << 0
                                         << 0 << 6 << true;
    }
    void recordsBySource()
    {
        QFETCH(QString, source);
        QFETCH(int, kind);
        GraphTestWorkspace ws;
        // The set-up describes kind 4 on row 0 only. The timer and video track series of the other
        // run rows find no match there and are expected to keep the series' own name and to
        // autoscale.
        AddSetupSensor(ws.setup, 0, 4, QColor(1, 2, 3), 1, -2.0, 3.0, 1);
        CDataFolder* run = ws.store.CreateFolder();
        const QString unit = kind == 4 ? QStringLiteral("mV") : QStringLiteral("s");
        const int key = ws.AddSeries(run, kind, Range(1, 5, 20), QStringLiteral("T"), unit, 0, 0, 0.1, 6);
        CGraphWindow* g = ws.CreateGraphWindow();
        if (source == "run") {
            ws.hub.SignalLoggerStartedRun();
            // The run is ended before the record is read, so the checks also show that the end of
            // a run leaves the plot in place.
            ws.hub.SignalLoggerExperimentEnd();
        } else if (source == "download") {
            ws.hub.SignalLoggerDownloadFinshed();
        } else if (source == "video") {
            ws.hub.SignalVideoAnalysisStart(run->m_Id);
            ws.hub.SignalVideoAnalysisStop();
        } else if (source == "drop") {
            QVERIFY(DragAndDrop(g, DragOf(QStringLiteral("Run 1"), {key})));
        } else if (source == "import") {
            ws.ShowImportedRun({key});
            // The imported run is shown in whatever window the workspace now has as current, so
            // the checks must move to that one; the window created above is not the one to read.
            g = ws.current;
        } else {
            // A result needs a source, so another series of the run is plotted first. The result
            // then comes second, which is why the checks below read the last plot and not plot 0.
            const int other = ws.AddSeries(run, 2, Range(0, 1, 5));
            QVERIFY(DragAndDrop(g, DragOf(QStringLiteral("Run 1"), {other})));
            emit ws.hub.newFunctionData(key, other, -1);
        }
        const int index = g->GetPlotCount() - 1;
        QVERIFY(index >= 0);
        const CPlotRecord p = g->GetPlot(index);
        QCOMPARE(p.key, key);
        QTEST(p.name, "name");
        QTEST(p.unit, "unit");
        QTEST(p.colour, "colour");
        QTEST(p.penStyle, "pen");
        // Both prefixes are compared with the same column: a new record is displayed in the prefix
        // its data came in.
        QTEST(p.displayPrefix, "prefix");
        QTEST(p.nativePrefix, "prefix");
        QTEST(p.rateIndex, "rateIndex");
        QTEST(p.autoScale, "autoScale");
        if (source == "run" && kind == 4) {
            // These are the limits -2 and 3 passed to AddSetupSensor, not 0.7 and 6.5, which an
            // autoscale of the values 1 to 5 would give.
            QCOMPARE(p.yMin, -2.0f);  // the set-up's fixed scale
            QCOMPARE(p.yMax, 3.0f);
            QCOMPARE(g->PlotTitle(index), QStringLiteral("Run 1-Voltage(mV)"));
        }
        if (source == "drop" && kind == 4)
            QCOMPARE(g->PlotTitle(index), QStringLiteral("T(mV)"));  // never "mmV"
        // Holds for every source, also those whose range the table doesn't state: whatever built
        // the record, its Y range must be finite and not reversed.
        QVERIFY(std::isfinite(p.yMin) && std::isfinite(p.yMax) && p.yMin <= p.yMax);
    }

    // Only the current window builds a new plot list; every live window ends.
    void runStartReachesOnlyTheCurrentWindow()
    {
        GraphTestWorkspace ws;
        CDataFolder* run = ws.store.CreateFolder();
        ws.AddSeries(run, 2, Range(0, 1, 10));
        // The window created last is the current one, so `other` is the one that must stay empty
        // and not running when the run starts.
        CGraphWindow* other = ws.CreateGraphWindow();
        CGraphWindow* current = ws.CreateGraphWindow();
        ws.hub.SignalLoggerStartedRun();
        QCOMPARE(other->GetPlotCount(), 0);
        QVERIFY(!other->IsRunning());
        QCOMPARE(current->GetPlotCount(), 1);
        QVERIFY(current->IsRunning());
        QVERIFY(current->m_pUpdateTimer->isActive());
        QCOMPARE(current->m_pUpdateTimer->interval(), Timing::Ms(50));
        // Closing during a run is refused.
        QVERIFY(!current->close());
        // The end of the run must reach the window that is running, not the one that is current.
        // Without this switch a window that listened only while current would pass as well.
        ws.current = other;  // another window became current meanwhile
        ws.hub.SignalLoggerExperimentEnd();
        QVERIFY(!current->IsRunning());
        QVERIFY(!current->m_pUpdateTimer->isActive());
        QVERIFY(current->close());
    }

    // Source modes: time, the set-up's X choice, a timing run.
    void sourceModes_data()
    {
        QTest::addColumn<bool>("xChoice");
        QTest::addColumn<bool>("timer");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("xPlot");
        // The columns are whether the set-up names an X measurement, whether the run holds a timer
        // series, and the source mode and X plot index expected. The timing run still has plot 1
        // as X, but the mode is the timing one.
        QTest::newRow("time") << false << false << int(SourceTime) << -1;
        QTest::newRow("set-up names X") << true << false << int(SourceXYPlot) << 1;
        QTest::newRow("timing run keeps mode 3") << true << true << int(SourceTimingSeries) << 1;
    }
    void sourceModes()
    {
        QFETCH(bool, xChoice);
        QFETCH(bool, timer);
        GraphTestWorkspace ws;
        // Rows 0 and 1 match the series "A" and "B" added below with the same row numbers. The
        // set-up names row 1, measurement 0 as X, so "B", the second plot, is the expected X
        // source.
        AddSetupSensor(ws.setup, 0, 2, Qt::red, 0, 0, 5, 0);
        AddSetupSensor(ws.setup, 1, 2, Qt::blue, 0, 0, 5, 0);
        ws.setup.m_bXAxisTime = !xChoice;
        ws.setup.m_nXAxisRow = 1;
        ws.setup.m_nXAxisMeasurement = 0;
        CDataFolder* run = ws.store.CreateFolder();
        ws.AddSeries(run, 2, Range(0, 4, 10), "A", "V", 0, 0);
        const int xKey = ws.AddSeries(run, 2, Range(1, 3, 10), "B", "V", 1, 0);
        if (timer)
            ws.AddSeries(run, TimerKind, Range(0, 1, 10), "T", "s", -1, 0, 1.0, -1);
        // The set-up and the series must be complete before the run starts, because the window
        // builds its plot list and picks its source mode when that signal arrives.
        CGraphWindow* g = ws.CreateGraphWindow();
        ws.hub.SignalLoggerStartedRun();
        QTEST(g->m_SourceMode, "mode");
        QTEST(g->m_XAxisPlot, "xPlot");
        QCOMPARE(g->m_bTimingRun, timer);
        if (xChoice && !timer) {
            QCOMPARE(g->m_XAxisRecord.key, xKey);
            QVERIFY(g->m_XMax > g->m_XMin);
        }
        // In a timing run the X choice is fixed, so the selector is disabled; in the other two
        // modes the user can still change it.
        QCOMPARE(g->m_pXScaleCombo->isEnabled(), !timer);
    }

    void downloadWithoutFolderEmptiesTheWindow()
    {
        GraphTestWorkspace ws;
        CDataFolder* run = ws.store.CreateFolder();
        const int key = ws.AddSeries(run, 2, Range(0, 1, 10));
        CGraphWindow* g = ws.CreateGraphWindow();
        QVERIFY(DragAndDrop(g, DragOf("R", {key})));
        QCOMPARE(g->GetPlotCount(), 1);
        QVERIFY(g->m_pLeftScaleCombo->isVisible());
        // With its only folder gone, the store has nothing to show when the download ends. The
        // window must then drop its old plot, hide the selectors and fall back to time without an
        // X record.
        QVERIFY(ws.store.DeleteFolder(run->m_Id));
        ws.hub.SignalLoggerDownloadFinshed();
        QCOMPARE(g->GetPlotCount(), 0);
        QVERIFY(!g->m_pLeftScaleCombo->isVisible());
        QVERIFY(!g->m_pXScaleCombo->isVisible());
        QCOMPARE(g->m_SourceMode, int(SourceTime));
        QCOMPARE(g->m_XAxisRecord.key, -1);
    }

    // The hub reports every row; the window only notes it until its live
    // timer looks, and then rescales once.
    void newDataIsNotedThenAppliedByTheTimer()
    {
        GraphTestWorkspace ws;
        CDataFolder* run = ws.store.CreateFolder();
        const int key = ws.AddSeries(run, 2, Range(2, 10, 9));
        CGraphWindow* g = ws.CreateGraphWindow();
        ws.hub.SignalLoggerStartedRun();
        QVERIFY(g->m_bYAutoscalePending);
        CPlotRecord p = g->GetPlot(0);
        // A range no autoscale of the values 2 to 10 would give, so that a rescale, whether too
        // early or missing, shows in the checks below.
        p.yMin = 0.0f;
        p.yMax = 100.0f;
        g->SetPlot(p, 0);
        for (int i = 0; i < 1000; ++i)
            ws.hub.SignalLoggerNewDataArrived();
        QVERIFY(g->m_bNewDataPending);
        QCOMPARE(g->GetPlot(0).yMax, 100.0f);  // nothing rescaled per row
        // Called directly, so the result doesn't depend on when the 50 ms timer happens to fire.
        // One call has to clear both flags and rescale: 2 x 0.7 = 1.4 and 10 x 1.3 = 13.
        g->UpdateTimer();
        QVERIFY(!g->m_bNewDataPending);
        QVERIFY(!g->m_bYAutoscalePending);
        QVERIFY(qFuzzyCompare(g->GetPlot(0).yMin, 1.4f));
        QVERIFY(qFuzzyCompare(g->GetPlot(0).yMax, 13.0f));
        // X follows the newest sample once the drawing asks for it.
        ws.store.GetBranch(key)->AddSample(7.4, 3.0);
        ws.hub.SignalLoggerNewDataArrived();
        // Set by hand in place of the drawing, which normally asks for the X update. New data
        // alone is not enough to move the X range.
        g->m_bXUpdatePending = true;
        g->UpdateTimer();
        QCOMPARE(g->m_XMin, 0.0f);
        QCOMPARE(g->m_XMax, 49.0f);  // 7 x 7, the newest whole X
        // The real timer does the same work on its own.
        ws.hub.SignalLoggerNewDataArrived();
        // The only wait in this test: it runs the event loop, and with it the live timer, until
        // the flag is cleared or the wait times out.
        QTRY_VERIFY(!g->m_bNewDataPending);
    }

    // The live timer draws a frame only for rows that came since the last
    // one: a run whose logger sends nothing costs no painting.
    void liveTimerPaintsOnlyForNewRows()
    {
        GraphTestWorkspace ws;
        CDataFolder* run = ws.store.CreateFolder();
        const int key = ws.AddSeries(run, 2, Range(2, 10, 9));
        CGraphWindow* g = ws.CreateGraphWindow();
        // Nothing is painted while the window is not yet exposed, so without this wait a count of
        // zero paints would prove nothing.
        QVERIFY(QTest::qWaitForWindowExposed(g));
        ws.hub.SignalLoggerStartedRun();
        QVERIFY(g->m_pUpdateTimer->isActive());
        QSignalSpy ticks(g->m_pUpdateTimer, &QTimer::timeout);
        // The first tick may still draw what the start of the run left pending. Waiting for it
        // before installing the counter keeps that frame out of the count.
        QTRY_VERIFY2_WITH_TIMEOUT(ticks.count() >= 1, "the live timer never ticked", 10000);
        PaintCounter counter(g);
        // Quiet: several ticks, no frame.
        const int from = ticks.count();
        QTRY_VERIFY2_WITH_TIMEOUT(ticks.count() >= from + 4, "the live timer stopped ticking", 20000);
        // update() only posts a paint. This delivers any paint the last tick asked for, so that it
        // can't slip past the check that follows.
        QCoreApplication::processEvents();
        QCOMPARE(counter.paints, 0);
        // New rows: the next tick draws them, once.
        ws.store.GetBranch(key)->AddSample(9.0, 4.0);
        ws.hub.SignalLoggerNewDataArrived();
        QTRY_VERIFY2_WITH_TIMEOUT(counter.paints >= 1, "no frame for the new rows", 10000);
        const int painted = counter.paints;
        const int after = ticks.count();
        QTRY_VERIFY2_WITH_TIMEOUT(ticks.count() >= after + 3, "the live timer stopped ticking", 20000);
        QCoreApplication::processEvents();
        // Three more ticks without new rows must leave the count as it was; a pending flag that is
        // not cleared after drawing would show here as extra frames.
        QCOMPARE(counter.paints, painted);
        // Once the run has ended the timer is gone.
        ws.hub.SignalLoggerExperimentEnd();
        QVERIFY(!g->m_pUpdateTimer->isActive());
    }

    // On screen, a tick after new rows repaints only the plot area's new
    // columns, and the window then shows what a whole paint would; a tick
    // after the view moved repaints the whole window.
    void liveFramesOnScreen()
    {
        GraphTestWorkspace ws;
        CDataFolder* run = ws.store.CreateFolder();
        QVector<double> ys(20000);
        for (int i = 0; i < ys.size(); ++i)
            ys[i] = 5 + 3 * std::sin(i / 300.0) + (i * 7919 % 100) / 50.0;
        const int key = ws.AddSeries(run, 2, ys);
        CGraphWindow* g = ws.CreateGraphWindow();
        g->resize(600, 500);
        g->AddBranchPlots({key});
        QVERIFY(QTest::qWaitForWindowExposed(g));
        // A run's start sets the view: the fixed one comes after it.
        ws.hub.SignalLoggerStartedRun();
        CPlotRecord r = g->GetPlot(0);
        // Autoscale is switched off for Y here and for X below. A new row could otherwise change
        // the view, and a changed view calls for a whole paint in place of the narrow frame under
        // test.
        r.autoScale = false;
        r.yMin = 0;
        r.yMax = 12;
        g->SetPlot(r, 0);
        g->m_XAxisRecord.autoScale = false;
        g->m_XMin = 0;
        // The 20000 samples fill the left half of this range, which leaves room for the rows
        // appended later without the view having to move.
        g->m_XMax = 40000;
        g->update();
        // A narrow frame can only add to a picture already shown with the same view, so the test
        // waits until the window has recorded a whole paint of the view just set.
        QTRY_VERIFY2(g->m_bLiveShown && g->CurrentView() == g->m_LiveShown, "no whole paint to continue from");
        CDataBranch* series = ws.store.GetBranch(key);
        auto append = [&](int count) {
            // Count() serves as the next X, so the new samples continue the series to the right.
            // Their values stay between 1 and 9, within the fixed Y range.
            for (int i = 0; i < count; ++i)
                series->AddSample(series->Count(), 5 + 4 * std::cos(series->Count() / 40.0));
            ws.hub.SignalLoggerNewDataArrived();
        };
        // Reads back what is really on the screen, which is the sum of all partial frames so far,
        // and cuts out `area` after mapping it from the graph to its top-level window.
        auto shown = [&](const QRect& area) {
            QWidget* top = g->window();
            const QImage screen = top->windowHandle()->screen()->grabWindow(top->winId()).toImage();
            return screen.copy(QRect(g->mapTo(top, area.topLeft()), area.size())).convertToFormat(QImage::Format_RGB32);
        };
        // The set grows and is never reset, because the left edge of an earlier frame stays on the
        // screen while later frames are drawn to its right.
        QSet<int> seams;  // the left columns of the frames so far
        // The first tick still answers what the paints under the run's
        // first view noted (curves past its edges) with a whole paint.
        for (int frame = -1; frame < 3; ++frame) {
            PaintCounter counter(g);
            // The warm-up round and frame 0 add one row each, the shortest possible step; frames 1
            // and 2 add 400, which is 400 / 40000 or a hundredth of the plot's width.
            append(frame <= 0 ? 1 : 400);
            if (frame < 0) {
                QTRY_VERIFY2_WITH_TIMEOUT(counter.paints >= 1, "no frame for the new rows", 10000);
                continue;
            }
            // Asked after the rows are in but before the event loop runs again. After the tick the
            // new rows count as shown, and the window would answer for a different frame.
            const QRect expected = g->LiveFrameRect();
            QVERIFY(!expected.isNull());
            // Even 400 rows take less than 6 of the window's 600 pixels, so a frame of 60 or more
            // means that old columns are being drawn again.
            QVERIFY2(expected.width() < 60, qPrintable(QString::number(expected.width())));
            seams.insert(expected.left());
            QTRY_VERIFY2_WITH_TIMEOUT(counter.paints >= 1, "no frame for the new rows", 10000);
            // Compared before grab() below, which renders the window again and so sends it another
            // paint event that the counter would add.
            QCOMPARE(counter.painted.boundingRect(), expected);
            const QRect pr = g->m_PlotRect;
            // The window as a whole paint shows it; where an anti-aliased
            // edge meets a frame's left column, blending over the
            // background under a smaller clip may round a channel by one.
            const QImage live = shown(pr);
            const QImage whole = g->grab(pr).toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(live.size(), whole.size());
            for (int y = 0; y < live.height(); ++y)
                for (int x = 0; x < live.width(); ++x) {
                    const QRgb a = live.pixel(x, y), b = whole.pixel(x, y);
                    // The largest difference among the three colour channels, so that one channel
                    // that is off can't be hidden by two that agree.
                    const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                            std::abs(qBlue(a) - qBlue(b))});
                    // x counts from the left edge of the cut-out while the seams are in window
                    // coordinates, hence the added pr.left(). Every pixel outside a seam column
                    // must match exactly.
                    if (d > (seams.contains(x + pr.left()) ? 1 : 0))
                        QFAIL(qPrintable(QStringLiteral("frame %1: pixel %2,%3 is %4, a whole paint %5")
                                             .arg(frame)
                                             .arg(x + pr.left())
                                             .arg(y + pr.top())
                                             .arg(a, 0, 16)
                                             .arg(b, 0, 16)));
                }
        }
        // The view scrolled: the whole inside; the border and title bar stay.
        PaintCounter counter(g);
        // The range keeps its width of 40000 and moves by 1000, so every column already drawn is
        // now in the wrong place. The null rectangle below is how the window says that no partial
        // frame will do.
        g->m_XMin = 1000;
        g->m_XMax = 41000;
        append(10);
        QVERIFY(g->LiveFrameRect().isNull());
        QTRY_VERIFY2_WITH_TIMEOUT(counter.painted.boundingRect().contains(g->InsideRect()),
                                  "no whole paint after a scroll", 10000);
        ws.hub.SignalLoggerExperimentEnd();
    }

    void autoscaleY_data()
    {
        QTest::addColumn<QVector<double>>("values");
        QTest::addColumn<int>("mode");
        QTest::addColumn<float>("low");
        QTest::addColumn<float>("high");
        // The margin is 30 percent, taken away from zero at the outer ends and towards zero at the
        // inner ones: 2 to 10 gives 2 x 0.7 = 1.4 and 10 x 1.3 = 13, while -10 to -2 gives -13 and
        // -1.4.
        QTest::newRow("2 to 10") << Range(2, 10, 9) << 1 << 1.4f << 13.0f;
        QTest::newRow("-5 to 5") << Range(-5, 5, 11) << 1 << -6.5f << 6.5f;
        QTest::newRow("-10 to -2") << Range(-10, -2, 9) << 1 << -13.0f << -1.4f;
        // With nothing to measure the window takes -1 to 1 plus the same margin, so the range is
        // never empty. Series of only zeros or only marks end up there as well.
        QTest::newRow("no values") << QVector<double>() << 1 << -1.3f << 1.3f;
        QTest::newRow("only zeros") << QVector<double>(5, 0.0) << 1 << -1.3f << 1.3f;
        QTest::newRow("only no-value marks") << QVector<double>(5, NoMark) << 1 << -1.3f << 1.3f;
        QTest::newRow("marks are skipped") << QVector<double>({2.0, NoMark, 10.0}) << 1 << 1.4f << 13.0f;
        // Eleven values put marks at the start, in the middle and at the end, and a NaN between
        // valid numbers. The smallest and largest valid ones are still 2 and 10, so the answer is
        // that of the first row.
        QTest::newRow("marks and NaN among many")
            << QVector<double>({NoMark, 3.0, std::nan(""), 10.0, NoMark, 2.0, 4.0, 5.0, NoMark, 6.0, NoMark}) << 1
            << 1.4f << 13.0f;
        QTest::newRow("timing mode starts at 0") << Range(2, 10, 9) << 3 << 0.0f << 13.0f;
    }
    void autoscaleY()
    {
        QFETCH(QVector<double>, values);
        QFETCH(int, mode);
        GraphTestWorkspace ws;
        CDataFolder* run = ws.store.CreateFolder();
        const int key = ws.AddSeries(run, 2, values);
        CGraphWindow* g = ws.CreateGraphWindow();
        g->AddBranchPlots({key});
        // Set after the plot is added, so that the explicit AutoscaleY call is the one that sees
        // this mode.
        g->m_SourceMode = mode;
        g->AutoscaleY(0);
        QFETCH(float, low);
        QFETCH(float, high);
        // qFuzzyCompare is of no use when one side is 0, as the low end is in the timing row, so
        // both sides are shifted by 1 first.
        QVERIFY2(qFuzzyCompare(1.0f + g->GetPlot(0).yMin, 1.0f + low), qPrintable(QString::number(g->GetPlot(0).yMin)));
        QVERIFY2(qFuzzyCompare(g->GetPlot(0).yMax, high), qPrintable(QString::number(g->GetPlot(0).yMax)));
    }

    void autoscaleX()
    {
        GraphTestWorkspace ws;
        CDataFolder* run = ws.store.CreateFolder();
        CGraphWindow* g = ws.CreateGraphWindow();
        // Without plots nothing changes.
        g->m_XMin = 3.0f;
        g->m_XMax = 5.0f;
        g->AutoscaleX(false);
        QCOMPARE(g->m_XMax, 5.0f);
        // A single sample: 0 to 10, autoscale on.
        const int one = ws.AddSeries(run, 2, {1.0});
        g->AddBranchPlots({one});
        // Switched off beforehand, so the check below shows that AutoscaleX itself turns it back
        // on.
        g->m_XAxisRecord.autoScale = false;
        g->AutoscaleX(false);
        QCOMPARE(g->m_XMin, 0.0f);
        QCOMPARE(g->m_XMax, 10.0f);
        QVERIFY(g->m_XAxisRecord.autoScale);
        // All X values equal 4: 3.6 to 4.4.
        CDataBranch* b = ws.store.GetBranch(one);
        // X and Y are emptied together before each new case, because the two lists describe the
        // same samples and must keep the same length.
        b->m_XValues.clear();
        b->m_YValues.clear();
        const double xs[] = {4, 4, 4}, ys[] = {1, 2, 3};
        b->AddSamples(xs, ys, 3);
        g->AutoscaleX(false);
        // A zero-wide range could not be drawn, so a tenth of the value is added on each side: 4 -
        // 0.4 = 3.6 and 4 + 0.4 = 4.4.
        QVERIFY(qFuzzyCompare(g->m_XMin, 3.6f));
        QVERIFY(qFuzzyCompare(g->m_XMax, 4.4f));
        // Live, a logger run whose newest X is 7.4: 0 to 49.
        b->m_XValues.clear();
        b->m_YValues.clear();
        const double xs2[] = {0, 7.4}, ys2[] = {1, 2};
        b->AddSamples(xs2, ys2, 2);
        // Clears the 3.6 left by the case before, so the live case starts from the left edge a new
        // run has.
        g->m_XMin = 0.0f;
        g->AutoscaleX(true);
        QCOMPARE(g->m_XMin, 0.0f);
        // 7.4 is cut to the whole number 7 and multiplied by 7, which leaves free room on the
        // right so that the range need not change with every new sample.
        QCOMPARE(g->m_XMax, 49.0f);
        // Live, a timing run with newest sample number 20: 10 to 21.
        b->m_XValues.clear();
        b->m_YValues.clear();
        const double xs3[] = {0, 20}, ys3[] = {1, 2};
        b->AddSamples(xs3, ys3, 2);
        // A timing run is described by this flag and the source mode together; the start of a run
        // sets both, so a test that bypasses the hub must do the same.
        g->m_bTimingRun = true;
        g->m_SourceMode = SourceTimingSeries;
        g->AutoscaleX(true);
        QCOMPARE(g->m_XMin, 10.0f);
        QCOMPARE(g->m_XMax, 21.0f);
    }

    // A rate code without a period never gives an infinite range.
    void resetXRange_data()
    {
        QTest::addColumn<int>("rateIndex");
        QTest::addColumn<bool>("timing");
        QTest::addColumn<float>("xMax");
        // Here -2 means that no plot is added at all, since -1 is itself a rate code that a plot
        // may carry and has its own row.
        QTest::newRow("no plots") << -2 << false << 10.0f;
        // A period of 0.1 s widens the range to 100, while one hour and a code without a period
        // both end at the 10 of a new window.
        QTest::newRow("timing, 0.1 s") << 6 << true << 100.0f;
        QTest::newRow("timing, 1 h") << 0 << true << 10.0f;
        QTest::newRow("timing, rate code -1") << -1 << true << 10.0f;
        QTest::newRow("not timing") << 6 << false << 10.0f;
    }
    void resetXRange()
    {
        QFETCH(int, rateIndex);
        QFETCH(bool, timing);
        GraphTestWorkspace ws;
        CGraphWindow* g = ws.CreateGraphWindow();
        if (rateIndex != -2) {
            CPlotRecord p;
            p.rateIndex = rateIndex;
            g->AppendPlot(p);
        }
        g->m_bTimingRun = timing;
        // Set to a real index so that the reset to -1 can be seen; a new window has -1 already.
        g->m_XAxisPlot = 0;
        g->ResetXRange();
        QCOMPARE(g->m_XMin, 0.0f);
        QTEST(g->m_XMax, "xMax");
        QCOMPARE(g->m_XAxisPlot, -1);
        QVERIFY(g->m_bYAutoscalePending);
    }

    // The enable and check rules of the tool bar.
    void updateButtons_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("enabled");  // one letter per action, E enabled, - not
        QTest::addColumn<QString>("checked");  // C checked, - not
        //                                     ZPA12+mPCEpae#
        QTest::newRow("empty window") << "empty" << "E-E-------E---" << "--------------";
        QTest::newRow("plots") << "plots" << "EEEE---EEEE--E" << "--------------";
        QTest::newRow("running with plots") << "running" << "E-EE------E---" << "--------------";
        // Placing the first cursor also enables the actions at places 4 and 5, which are disabled
        // in the row with plots alone; place 4 is the second cursor.
        QTest::newRow("cursor 1") << "cursor" << "EEEEEE-EEEE--E" << "---C----------";
        // Enabled and checked are independent: the cursor placed before the mode changed keeps its
        // check mark at place 3 although its action is now disabled.
        QTest::newRow("timing mode") << "timing" << "-E---E-EEE---E" << "---C----------";
        QTest::newRow("predict, then zoom") << "predictzoom" << "EEEE---EEEEEEE" << "C-------------";
        QTest::newRow("annotation") << "annotation" << "EEEE--EEEEE--E" << "--------------";
        // One tool at a time: a cursor ends zoom, and zoom takes the
        // highlight from the cursors it leaves on the graph.
        QTest::newRow("zoom, then cursor") << "zoomcursor" << "EEEEEE-EEEE--E" << "---C----------";
        QTest::newRow("cursors, then zoom") << "cursorszoom" << "EEEEEE-EEEE--E" << "C-------------";
        QTest::newRow("zoom, then second cursor") << "zoomcursor2" << "EEEEEE-EEEE--E" << "---CC---------";
    }
    void updateButtons()
    {
        QFETCH(QString, state);
        GraphTestWorkspace ws;
        CDataFolder* run = ws.store.CreateFolder();
        const int key = ws.AddSeries(run, 2, Range(0, 1, 10));
        CGraphWindow* g = ws.CreateGraphWindow();
        if (state != "empty")
            g->AddBranchPlots({key});
        // The flag alone is set, without a run start, so the plot list stays as it was and only
        // the button rules see a running window.
        if (state == "running")
            g->m_bRunning = true;
        // The timing state takes the same cursor step and changes the mode afterwards, because
        // timing mode disables the cursor action.
        if (state == "cursor" || state == "timing")
            g->OnCursor();
        if (state == "timing")
            g->m_SourceMode = SourceTimingSeries;
        if (state == "predictzoom") {
            g->OnPredict();
            g->OnZoom();
        }
        if (state == "zoomcursor" || state == "zoomcursor2") {
            g->OnZoom();
            g->OnCursor();
            // The second round turns zoom on again after the first cursor and then ends it with
            // the second cursor; both cursors must come back highlighted, not just the last one.
            if (state == "zoomcursor2") {
                g->OnZoom();
                g->OnCursor2();
            }
        }
        if (state == "cursorszoom") {
            g->OnCursor();
            g->OnCursor2();
            g->OnZoom();
        }
        if (state == "annotation") {
            CPlotRecord p = g->GetPlot(0);
            p.AppendAnnotation(CPlotAnnotation());
            g->SetPlot(p, 0);
        }
        g->UpdateButtons();
        QString enabled, checked;
        // Walks the actions in tool bar order and builds two strings, so a failure shows the state
        // of the whole bar at once.
        for (MultiAction* a : g->m_ToolActions) {
            enabled += a->isEnabled() ? 'E' : '-';
            checked += a->isChecked() ? 'C' : '-';
        }
        QTEST(enabled, "enabled");
        QTEST(checked, "checked");
    }

    void toolSwitches()
    {
        GraphTestWorkspace ws;
        CGraphWindow* g = ws.CreateGraphWindow();
        g->OnZoom();
        QCOMPARE(g->m_ToolMode, int(ToolZoom));
        g->OnPan();
        QCOMPARE(g->m_ToolMode, int(ToolPan));
        // Choosing the active tool again switches it off, while choosing a different one, as from
        // zoom to pan above, switches over directly.
        g->OnPan();
        QCOMPARE(g->m_ToolMode, int(ToolNone));
        g->OnPredict();
        QVERIFY(g->m_bPredictMode);
        QCOMPARE(g->m_Predictions.size(), 1);
        QCOMPARE(g->m_Predictions.first().style.yMax, 10.0f);
        g->OnPredict();
        QVERIFY(!g->m_bPredictMode);
        QCOMPARE(g->m_PlaybackSample, -1);
        g->OnGraphToggle();
        QVERIFY(!g->m_pToolBar->isVisible());
        // A resize lays the window out again, and that must not bring back a tool bar the user has
        // hidden.
        g->resize(700, 500);
        QVERIFY(!g->m_pToolBar->isVisible());
        g->OnGraphToggle();
        QVERIFY(g->m_pToolBar->isVisible());
    }

    // The selectors follow the plot list; the X selector picks the X source.
    void selectors_data()
    {
        QTest::addColumn<int>("plots");
        QTest::addColumn<bool>("right");
        QTest::newRow("one plot") << 1 << false;
        QTest::newRow("two plots") << 2 << true;
    }
    void selectors()
    {
        QFETCH(int, plots);
        GraphTestWorkspace ws;
        CDataFolder* run = ws.store.CreateFolder();
        QList<int> keys;
        for (int i = 0; i < plots; ++i)
            keys.append(ws.AddSeries(run, 4, Range(i, 5 + i, 10), "V", "mV", 0, 0, 0.1, i == 0 ? -1 : 6));
        CGraphWindow* g = ws.CreateGraphWindow();
        g->AddBranchPlots(keys);
        g->UpdateAxisTitles();
        g->PlaceScaleCombos();
        QVERIFY(g->m_pLeftScaleCombo->isVisible());
        QVERIFY(g->m_pXScaleCombo->isVisible());
        QTEST(g->m_pRightScaleCombo->isVisible(), "right");
        // Item 0 is time and plot i is item i + 1, so the selector has one entry more than there
        // are plots. With two plots, picking item 2 makes plot 1 the X source.
        QCOMPARE(g->m_pXScaleCombo->count(), plots + 1);
        QCOMPARE(g->m_pXScaleCombo->itemText(0), QStringLiteral("Samples"));
        QCOMPARE(g->m_pLeftScaleCombo->itemText(0), QStringLiteral("V(mV)"));
        QCOMPARE(g->m_pLeftScaleCombo->size(), QSize(20, 20));
        // Picking a plot as X makes an XY graph; item 0 returns to time.
        g->m_pXScaleCombo->setCurrentIndex(plots);
        QCOMPARE(g->m_SourceMode, int(SourceXYPlot));
        QCOMPARE(g->m_XAxisPlot, plots - 1);
        QCOMPARE(g->m_XAxisRecord.key, keys.last());
        g->m_pXScaleCombo->setCurrentIndex(0);
        QCOMPARE(g->m_SourceMode, int(SourceTime));
        QCOMPARE(g->m_XAxisRecord.key, -1);
        // Emptying the selectors leaves X on time, never XY without a series.
        g->m_pXScaleCombo->setCurrentIndex(plots);
        // Clearing a combo box moves its current index to -1 and announces the change like a
        // choice of the user, so the window must treat -1 as time and not as plot -2.
        g->m_pXScaleCombo->clear();
        QCOMPARE(g->m_SourceMode, int(SourceTime));
        QCOMPARE(g->m_XAxisRecord.key, -1);
        QVERIFY(std::isfinite(g->m_XMin) && std::isfinite(g->m_XMax));
    }

    // A drop of a run name, keys, a non-number, -1, an unknown key.
    void drops_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("expected");
        QTest::addColumn<QString>("firstItem");
        // %1 and %2 stand for the keys of the two series, known only once the store has made them,
        // and the expected list holds positions among those two. Bad entries are skipped one by
        // one, so a valid key after them still counts.
        QTest::newRow("keys, a word, -1") << "R,%1,x,-1,%2" << QList<int>{0, 1} << "R-S";
        QTest::newRow("unknown key skipped") << "R,999,%1" << QList<int>{0} << "R-S";
        QTest::newRow("run name alone") << "R" << QList<int>{} << "";
        // A comma separates the entries, so one that belongs to the run name is written with a
        // backslash before it. The selector must show the name without the backslash.
        QTest::newRow("comma in the run name") << "Run\\,x,%1" << QList<int>{0} << "Run,x-S";
    }
    void drops()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, expected);
        GraphTestWorkspace ws;
        CDataFolder* run = ws.store.CreateFolder();
        const int k0 = ws.AddSeries(run, 2, Range(0, 1, 10));
        const int k1 = ws.AddSeries(run, 2, Range(0, 2, 10));
        const QList<int> keys{k0, k1};
        CGraphWindow* g = ws.CreateGraphWindow();
        auto* mime = new QMimeData;
        // Calls arg() only as often as the text has markers, since a call without a marker to fill
        // makes Qt print a warning.
        const QString payload = text.contains("%2") ? text.arg(k0).arg(k1) : text.contains("%1") ? text.arg(k0) : text;
        // The payload is this process's token, a line break, then the run name and the keys
        // separated by commas. The forged row of dragAcceptance() uses the same layout with a
        // token of its own.
        mime->setData(DataKeyDrag::MimeType(), DataKeyDrag::ProcessToken() + '\n' + payload.toUtf8());
        DragAndDrop(g, mime);
        QList<int> want;
        for (int i : expected)
            want.append(keys.at(i));
        QCOMPARE(Keys(g), want);
        if (!want.isEmpty()) {
            QTEST(g->m_pLeftScaleCombo->itemText(0), "firstItem");
            QCOMPARE(g->m_pXScaleCombo->itemText(0), QStringLiteral("Time"));
            QCOMPARE(g->m_pXScaleCombo->count(), want.size() + 1);
        }
    }

    // What a drag may bring: this process's payload only, kinds that fit.
    void dragAcceptance_data()
    {
        QTest::addColumn<QString>("drag");
        QTest::addColumn<int>("plotted");
        QTest::addColumn<bool>("accepted");
        // -1 in the second column means an empty window; any other value is the kind of the one
        // plot already there.
        QTest::newRow("any key onto an empty window") << "math" << -1 << true;
        QTest::newRow("sensor onto another sensor") << "volt" << 2 << true;
        QTest::newRow("analysis onto sensor plots") << "math" << 2 << false;
        QTest::newRow("sensor onto analysis plots") << "volt" << int(MathFunctionKind) << false;
        QTest::newRow("foreign plain text") << "plain" << -1 << false;
        QTest::newRow("our type with a wrong token") << "forged" << -1 << false;
        QTest::newRow("while running") << "running" << -1 << false;
    }
    void dragAcceptance()
    {
        QFETCH(QString, drag);
        QFETCH(int, plotted);
        GraphTestWorkspace ws;
        CDataFolder* run = ws.store.CreateFolder();
        const int volt = ws.AddSeries(run, 4, Range(0, 1, 10));
        const int math = ws.AddSeries(run, MathFunctionKind, Range(0, 1, 10));
        CGraphWindow* g = ws.CreateGraphWindow();
        if (plotted != -1)
            g->AddBranchPlots({ws.AddSeries(run, plotted, Range(0, 1, 10))});
        const int before = g->GetPlotCount();
        QMimeData* mime = nullptr;
        if (drag == "plain") {
            // The text names a valid key, so the refusal can only come from the type of the data
            // and not from its content.
            mime = new QMimeData;
            mime->setText(QStringLiteral("R,%1").arg(volt));
        } else if (drag == "forged") {
            mime = new QMimeData;
            mime->setData(DataKeyDrag::MimeType(), QByteArray("0123\nR,") + QByteArray::number(volt));
        } else {
            mime = DragOf("R", {drag == "math" ? math : volt});
            // The drag itself is one an idle window would accept; only the running flag makes the
            // difference.
            g->m_bRunning = drag == "running";
        }
        QFETCH(bool, accepted);
        // A drop follows only in the three cases where the drag alone must be turned away. The
        // other rows stop at the drag-enter, which is why the plot count may stay the same even
        // where the drag was accepted.
        QCOMPARE(DragAndDrop(g, mime, QPoint(200, 200), drag == "plain" || drag == "forged" || drag == "running"),
                 accepted);
        QCOMPARE(g->GetPlotCount(), before);  // a refused drop adds nothing
    }

    // One key dropped on the X band also becomes the X record.
    void dropOnTheXBand()
    {
        GraphTestWorkspace ws;
        CDataFolder* run = ws.store.CreateFolder();
        const int a = ws.AddSeries(run, 2, Range(0, 1, 10));
        const int b = ws.AddSeries(run, 2, Range(0, 3, 10));
        CGraphWindow* g = ws.CreateGraphWindow();
        QVERIFY(DragAndDrop(g, DragOf("R", {a})));
        // Ten pixels below the plot area lies on the X scale. HitTestScaleArea answers -1 there
        // and -2 inside the plot, where no scale is hit.
        const QPoint band(g->m_PlotRect.center().x(), g->m_PlotRect.bottom() + 10);
        QCOMPARE(g->HitTestScaleArea(band.x(), band.y()), -1);
        QCOMPARE(g->HitTestScaleArea(g->m_PlotRect.center().x(), g->m_PlotRect.center().y()), -2);
        QVERIFY(DragAndDrop(g, DragOf("R", {b}), band));
        QCOMPARE(g->m_XAxisRecord.key, b);
        // The dropped series becomes X and also an ordinary plot, so the count goes from one to
        // two.
        QCOMPARE(g->GetPlotCount(), 2);
    }

    // A drop whose run has a video opens it once.
    void dropOpensTheRunsVideoOnce()
    {
        GraphTestWorkspace ws;
        CDataFolder* run = ws.store.CreateFolder();
        run->m_VideoFile = QStringLiteral("/tmp/run.avi");
        run->AddFrameMark(0, 0);
        const int a = ws.AddSeries(run, 2, Range(0, 1, 10));
        const int b = ws.AddSeries(run, 2, Range(0, 1, 10));
        CGraphWindow* g = ws.CreateGraphWindow();
        // Two keys of the same run in one drop: the video belongs to the run, so there must be one
        // entry and not one per key.
        QVERIFY(DragAndDrop(g, DragOf("R", {a, b})));
        QCOMPARE(ws.videos.size(), 1);
        QCOMPARE(ws.videos.first(), qMakePair(QStringLiteral("/tmp/run.avi"), run->m_Id));
    }

    // Removing plots keeps every index pointing at the plot it named.
    void removal_data()
    {
        QTest::addColumn<int>("deleted");  // index of the key deleted
        QTest::addColumn<int>("xPlot");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("plotsLeft");
        // X is the plot of k2, at index 2 in the first two rows and 1 in the third. Deleting it
        // falls back to time; deleting k0 before it moves it from 2 to 1; deleting the three k1
        // plots around it leaves it alone at 0.
        QTest::newRow("the X plot") << 2 << -1 << int(SourceTime) << 3;
        QTest::newRow("a plot before the X plot") << 0 << 1 << int(SourceXYPlot) << 3;
        QTest::newRow("three plots of one key, X stays") << 1 << 0 << int(SourceXYPlot) << 1;
    }
    void removal()
    {
        QFETCH(int, deleted);
        GraphTestWorkspace ws;
        CDataFolder* run = ws.store.CreateFolder();
        const int k0 = ws.AddSeries(run, 2, Range(0, 1, 10));
        const int k1 = ws.AddSeries(run, 2, Range(0, 2, 10));
        const int k2 = ws.AddSeries(run, 2, Range(0, 3, 10));
        const QList<int> keys{k0, k1, k2};
        CGraphWindow* g = ws.CreateGraphWindow();
        QList<int> plotKeys{k0, k2};
        // This order puts k1 once before and twice after the X plot, so the removal must take
        // several plots in one pass and shift the X index only for the one in front.
        if (deleted == 1)
            plotKeys = {k1, k2, k1, k1};
        else
            plotKeys = {k0, k1, k2, k1};
        g->AddBranchPlots(plotKeys);
        g->UpdateAxisTitles();
        const int xIndex = plotKeys.indexOf(k2);
        // Chosen through the selector, as a user would, because item 0 is time and plot i is item
        // i + 1. The signal sets both the X index and the X record.
        g->m_pXScaleCombo->setCurrentIndex(xIndex + 1);
        QCOMPARE(g->m_SourceMode, int(SourceXYPlot));
        g->OnCursor();
        g->OnCursor2();
        QVERIFY(g->m_Cursor1Plot != -1);
        ws.hub.dataKeyIsDeleted(keys.at(deleted));
        QTEST(g->GetPlotCount(), "plotsLeft");
        QVERIFY(!Keys(g).contains(keys.at(deleted)));
        QFETCH(int, xPlot);
        QFETCH(int, mode);
        QCOMPARE(g->m_SourceMode, mode);
        if (mode == SourceXYPlot) {
            // The index, the record's key and the selector must all name the same plot; if one
            // were not shifted, the graph would be drawn against a different series than the
            // selector shows.
            QCOMPARE(g->m_XAxisPlot, Keys(g).indexOf(k2));
            QCOMPARE(g->m_XAxisRecord.key, k2);
            QCOMPARE(g->m_pXScaleCombo->currentIndex(), g->m_XAxisPlot + 1);
        } else {
            QCOMPARE(g->m_XAxisPlot, xPlot);
            QCOMPARE(g->m_XAxisRecord.key, -1);
        }
        // Cursors are taken off by every removal, even when the plot they stood on is still there.
        QCOMPARE(g->m_Cursor1Plot, -1);
        QCOMPARE(g->m_Cursor2Plot, -1);
        QVERIFY(g->m_LeftScalePlot < g->GetPlotCount());
        // The right scale may keep its starting value 1 with a single plot left, hence the lower
        // bound of 2.
        QVERIFY(g->m_RightScalePlot < std::max(2, g->GetPlotCount()));
        QVERIFY(g->m_pXScaleCombo->currentIndex() < g->m_pXScaleCombo->count());
        // A key no plot uses changes nothing.
        const int before = g->GetPlotCount();
        ws.hub.dataKeyIsDeleted(12345);
        QCOMPARE(g->GetPlotCount(), before);
    }

    // The importer's keys: a key naming nothing is skipped.
    void addBranchPlotsSkipsUnknownKeys()
    {
        GraphTestWorkspace ws;
        CDataFolder* run = ws.store.CreateFolder();
        const int k = ws.AddSeries(run, 2, Range(0, 1, 10));
        CGraphWindow* g = ws.CreateGraphWindow();
        g->AddBranchPlots({-1, 4711, k});
        QCOMPARE(Keys(g), QList<int>{k});
        // Nothing precedes the dash because no run name comes with this call; a drop carries one,
        // and the same kind of series then reads "R-S".
        QCOMPARE(g->m_pLeftScaleCombo->itemText(0), QStringLiteral("-S"));
    }

    // The analysis result goes to the right axis with the next palette colour.
    void newFunctionData()
    {
        GraphTestWorkspace ws;
        CDataFolder* run = ws.store.CreateFolder();
        const int src = ws.AddSeries(run, 2, Range(0, 4, 10));
        // The result is stored under no folder, so the window has to find it by its key alone.
        const int fn = ws.AddSeries(nullptr, MathFunctionKind2, Range(0, 8, 10), "f", "V");
        CGraphWindow* g = ws.CreateGraphWindow();
        g->AddBranchPlots({src});
        // The source drawn in the colour the second curve took by its place.
        g->m_Plots[0].colour = PaletteColor(1);
        emit ws.hub.newFunctionData(fn, src, -1);
        QCOMPARE(g->GetPlotCount(), 2);
        QCOMPARE(g->m_RightScalePlot, 1);
        QCOMPARE(g->GetPlot(1).colour, PaletteColor(0));
        QCOMPARE(g->GetPlot(1).unit, QStringLiteral("V"));
        // An unknown key adds nothing; another window ignores it.
        emit ws.hub.newFunctionData(999, src, -1);
        QCOMPARE(g->GetPlotCount(), 2);
    }

    // A fit keeps its source's Y scale, wherever either stands among many
    // plots: after an autoscale of them all and after a change of the
    // source's range alone.
    void fitFollowsSourceScale_data()
    {
        QTest::addColumn<bool>("fitFirst");
        QTest::newRow("fit after its source") << false;
        QTest::newRow("fit before its source") << true;
    }
    void fitFollowsSourceScale()
    {
        QFETCH(bool, fitFirst);
        GraphTestWorkspace ws;
        CDataFolder* run = ws.store.CreateFolder();
        QList<int> keys;
        for (int i = 0; i < 6; ++i)
            keys.append(ws.AddSeries(run, 2, Range(i, i + 1, 10)));
        const int src = ws.AddSeries(run, 2, Range(2, 10, 10));
        const int fit = ws.AddSeries(nullptr, MathFunctionKind2, Range(-50, 50, 10), "f", "V");
        // This link is what makes the series a fit. Without it the plot would scale by its own
        // values, -50 to 50, and show -65 to 65.
        ws.store.GetBranch(fit)->m_FunctionSourceKey = src;
        // Puts one of the pair at index 3 and the other at the end, index 7, among eight plots.
        // With the fit first, a single pass in plot order would copy the source's range before it
        // had been worked out.
        keys.insert(3, fitFirst ? fit : src);
        keys.append(fitFirst ? src : fit);
        CGraphWindow* g = ws.CreateGraphWindow();
        g->AddBranchPlots(keys);
        const int s = keys.indexOf(src), f = keys.indexOf(fit);
        QVERIFY(qFuzzyCompare(g->GetPlot(s).yMin, 1.4f) && qFuzzyCompare(g->GetPlot(s).yMax, 13.0f));
        QCOMPARE(g->GetPlot(f).yMin, g->GetPlot(s).yMin);
        QCOMPARE(g->GetPlot(f).yMax, g->GetPlot(s).yMax);
        // The fit does not autoscale for itself; otherwise the next autoscale would replace the
        // range it took from its source.
        QVERIFY(!g->GetPlot(f).autoScale);
        // Only the source's plot is named here, so the fit has to be brought along by SetAxisRange
        // itself.
        g->SetAxisRange(short(s), -3.0f, 30.0f, false);
        QCOMPARE(g->GetPlot(f).yMin, -3.0f);
        QCOMPARE(g->GetPlot(f).yMax, 30.0f);
        // The other plots keep their own scales.
        QVERIFY(qFuzzyCompare(g->GetPlot(0).yMax, 1.3f));
    }

    // Activation: gaining the active flag makes the window current, also
    // when it comes maximized.
    void activation_data()
    {
        QTest::addColumn<int>("oldState");
        QTest::addColumn<int>("newState");
        QTest::addColumn<bool>("current");
        QTest::newRow("active") << 0 << int(Qt::WindowActive) << true;
        QTest::newRow("active and maximized") << 0 << int(Qt::WindowActive | Qt::WindowMaximized) << true;
        // The active flag is in the old state too, so nothing was gained: what counts is the
        // change, not the flag in the new state.
        QTest::newRow("maximized while active") << int(Qt::WindowActive) << int(Qt::WindowActive | Qt::WindowMaximized)
                                                << false;
        QTest::newRow("minimized") << 0 << int(Qt::WindowMinimized) << false;
    }
    void activation()
    {
        QFETCH(int, oldState);
        QFETCH(int, newState);
        GraphTestWorkspace ws;
        CGraphWindow* g = ws.CreateGraphWindow();
        // Creating the window has already made it current, so this is cleared first; otherwise
        // every row would find it current.
        ws.current = nullptr;
        g->onGraphWindowStateChanged(Qt::WindowStates(oldState), Qt::WindowStates(newState));
        QFETCH(bool, current);
        QCOMPARE(ws.current.data() == g, current);
    }

    void videoPlayback()
    {
        GraphTestWorkspace ws;
        CDataFolder* run = ws.store.CreateFolder();
        CDataFolder* other = ws.store.CreateFolder();
        const int k = ws.AddSeries(run, 2, Range(0, 4, 30));
        CGraphWindow* g = ws.CreateGraphWindow();
        g->AddBranchPlots({k});
        ws.hub.SignalVideoPlaybackSample(5);
        QCOMPARE(g->m_PlaybackSample, -1);  // not following
        // The window plots nothing from this folder, so the playback is not its concern and it
        // must not start to follow.
        ws.hub.SignalVideoPlaybackStart(other->m_Id);
        QVERIFY(!g->m_bVideoPlayback);
        ws.hub.SignalVideoPlaybackStart(run->m_Id);
        QVERIFY(g->m_bVideoPlayback);
        QCOMPARE(g->m_PlaybackFolderId, run->m_Id);
        ws.hub.SignalVideoPlaybackSample(12);
        QCOMPARE(g->m_PlaybackSample, 12);
        ws.hub.SignalVideoPlaybackStop();
        QVERIFY(!g->m_bVideoPlayback);
        // After the stop the sample is -1 again, the same as before any playback, so no marker of
        // the old position remains.
        QCOMPARE(g->m_PlaybackSample, -1);
    }

    // Rows arrive from a logger thread while the window scans the series.
    void scansWhileAThreadAppends()
    {
        GraphTestWorkspace ws;
        CDataFolder* run = ws.store.CreateFolder();
        const int k = ws.AddSeries(run, 2, Range(0, 1, 1000));
        CGraphWindow* g = ws.CreateGraphWindow();
        g->AddBranchPlots({k});
        CDataBranch* b = ws.store.GetBranch(k);
        // A plain thread: its end is visible to the thread sanitizer.
        std::atomic<bool> done{false};
        // Until join() below, this test has no check on purpose worth keeping: a failing QVERIFY
        // returns at once, and destroying a std::thread that has not been joined ends the whole
        // program.
        std::thread writer([&] {
            for (int i = 1000; i < 200000; ++i) {
                // X is the running number, which continues the thousand samples already there, and
                // Y cycles through 0 to 6, so the final maximum is known however the two threads
                // interleave.
                b->AddSample(i, i % 7);
                if (i % 64 == 0)
                    ws.hub.SignalLoggerNewDataArrived();
            }
            done = true;
        });
        g->m_bRunning = true;
        // At least 50 rounds, and then on until the writer is done, so that scans overlap the
        // appends whichever thread is faster.
        for (int i = 0; i < 50 || !done; ++i) {
            // All three flags are set again in each round, because UpdateTimer clears them and
            // would otherwise skip the scans that this test is about.
            g->m_bYAutoscalePending = true;
            g->m_bXUpdatePending = true;
            g->m_bNewDataPending = true;
            g->UpdateTimer();
            QCoreApplication::processEvents();
        }
        writer.join();
        QCoreApplication::processEvents();
        // One last scan with the writer finished, so the result covers every sample: the largest
        // value is 6, and 6 x 1.3 = 7.8.
        g->m_bYAutoscalePending = true;
        g->m_bNewDataPending = true;
        g->UpdateTimer();
        QVERIFY(qFuzzyCompare(g->GetPlot(0).yMax, 6.0f * 1.3f));
        QVERIFY(g->GetPlot(0).yMax > 0.0f);
        QVERIFY(std::isfinite(g->m_XMax));
    }
};

// Supplies main() with an application object and runs the slots of the class. The .moc include has
// to stay below the class, because a class with Q_OBJECT defined in a source file gets its
// generated code from there.
QTEST_MAIN(TestGraphWindow)
#include "tst_graphwindow.moc"
