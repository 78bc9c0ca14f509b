/*
 * Tests the graph window by painting it off screen, sending it synthetic mouse events and
 * comparing pixels, ranges and texts with values worked out in the test. Fixture builds a
 * workspace, adds series, opens a window with fixed axis ranges and paints it once, so the tests
 * can map values to pixels through the window's own plot rectangle. Curve tests draw the same
 * series twice, sample by sample from the store and through the window's renderer, and compare the
 * images. Mouse tests choose a tool, send press, move and release in that order, then read the
 * window's fields. Where a dialog would open, a responder installed beforehand answers it.
 */
#include "GraphTestWorkspace.h"

#include "Base/Helpers.h"
#include "Base/Timing.h"
#include "App/Window/Modal.h"
#include "Gui/Graph/AddAnnotationDialog.h"
#include "Gui/Graph/GraphCurveCache.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <limits>
#include <thread>

namespace {
// Marks a sample that has no value. The number is below 2^24, so a float holds it exactly and the
// tests can compare with float(NoMark) by plain equality.
const double NoMark = -9999999.0;
const float Inf = std::numeric_limits<float>::infinity();
const float NaN = std::numeric_limits<float>::quiet_NaN();

// sendEvent delivers synchronously, so the event can live on the stack and the window's fields
// already hold the result when this returns. The button that caused the event stays the left one;
// buttons is the set still held down.
void Send(CGraphWindow* g, QEvent::Type type, QPoint p, Qt::MouseButtons buttons = Qt::LeftButton)
{
    QMouseEvent ev(type, QPointF(p), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(g, &ev);
}
void Press(CGraphWindow* g, QPoint p) { Send(g, QEvent::MouseButtonPress, p); }
void Move(CGraphWindow* g, QPoint p) { Send(g, QEvent::MouseMove, p); }
// After a release no button is held, hence NoButton for the state, while the event still names the
// left button as its cause.
void Release(CGraphWindow* g, QPoint p) { Send(g, QEvent::MouseButtonRelease, p, Qt::NoButton); }
QRgb Rgb(const QColor& c) { return c.rgb(); }
// Follows the order in which Qt reports a real double click: press, release, double click in place
// of the second press, release. The window's single-click handling therefore runs first.
void DoubleClick(CGraphWindow* g, QPoint p)
{
    Press(g, p);
    Release(g, p);
    Send(g, QEvent::MouseButtonDblClick, p);
    Release(g, p);
}

// Computes each value from its index instead of adding up, so rounding errors don't grow along the
// series. Ramp(11, 0, 1) gives 0 to 10, where the value equals the sample number.
QVector<double> Ramp(int n, double from, double step)
{
    QVector<double> v(n);
    for (int i = 0; i < n; ++i)
        v[i] = from + step * i;
    return v;
}

// A window showing the given series with fixed ranges, painted once.
struct Fixture {
    GraphTestWorkspace ws;
    CGraphWindow* g = nullptr;
    QList<int> keys;
    // The order of series sets the order of keys, and the tests use one number for both the plot
    // and its key. An empty list leaves the window without plots.
    Fixture(const QList<QVector<double>>& series, float xMin = 0, float xMax = 10, float yMin = 0, float yMax = 10)
    {
        for (const QVector<double>& ys : series)
            keys.append(ws.AddSeries(nullptr, 4, ys, QStringLiteral("S"), QStringLiteral("V"), 0, 0, 1.0));
        g = ws.CreateGraphWindow();
        g->resize(600, 500);
        if (!keys.isEmpty())
            g->AddBranchPlots(keys);
        // GetPlot hands out a copy here, so the changed record has to go back through SetPlot.
        // Autoscaling is switched off because the tests compute pixels from exactly these limits.
        // Hues are 70 degrees apart: plot 0 gets 0, plot 1 gets 70, and plot 6 wraps from 420 to
        // 60.
        for (int i = 0; i < g->GetPlotCount(); ++i) {
            CPlotRecord r = g->GetPlot(i);
            r.autoScale = false;
            r.yMin = yMin;
            r.yMax = yMax;
            r.colour = QColor::fromHsv((i * 70) % 360, 255, 200);
            g->SetPlot(r, i);
        }
        g->m_XAxisRecord.autoScale = false;
        g->m_XMin = xMin;
        g->m_XMax = xMax;
        // The tests read m_PlotRect straight after construction, so a paint at the final size and
        // ranges comes first.
        Image();
    }
    // grab() paints synchronously, without showing the window. RGB32 makes each pixel opaque, so
    // pixel() can be compared directly with QColor::rgb(), whose alpha is 255 as well.
    QImage Image() { return g->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    CDataBranch* Branch(int i) { return ws.store.GetBranch(keys.at(i)); }
};

// The per-sample curve rules, drawn sample by sample into an image.
QImage ReferenceCurve(CGraphWindow* g, int plot, QSize size, QImage::Format format = QImage::Format_RGB32)
{
    QImage img(size, format);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The same clip as in FastCurve; otherwise strokes running out of the plot area would make the
    // images differ.
    p.setClipRect(g->m_PlotRect);
    const CPlotRecord rec = g->GetPlot(plot);
    const CDataBranch* b = g->GetPlotBranch(plot);
    // The samples come from the store's branch and not from the window's own copy, so a stale copy
    // in the window shows up as a difference.
    QList<double> xs, ys;
    b->CopyRange(0, -1, &xs, &ys);
    const int n = xs.size();
    const QRect& pr = g->m_PlotRect;
    auto px = [&](double x) { return CGraphWindow::ValueToPixelX(float(x), g->m_XMin, g->m_XMax, pr); };
    auto py = [&](double y) { return CGraphWindow::ValueToPixelY(float(y), rec.yMin, rec.yMax, pr); };
    const float nv = float(NoMark);
    // The first stroke starts at sample 0. If that one is a no-value mark and another sample
    // follows, the start keeps the X of sample 0 but takes the Y of sample 1: values mark, 4 start
    // at the row of 4. An empty series uses 0, 0 and draws nothing.
    QPoint prev(px(n ? xs[0] : 0), py(n ? (float(ys[0]) == nv && n > 1 ? ys[1] : ys[0]) : 0));
    p.setPen(QPen(rec.colour, 2, rec.penStyle > 0 ? Qt::DashLine : Qt::SolidLine));
    // col is true while samples fall into the pixel column of prev; low and high then hold the
    // smallest and largest pixel row met there, counted from the top.
    bool col = false;
    int low = 0, high = 0;
    // With prev at (50, 10), samples at rows 10, 14 and 12 of column 50 give low 10 and high 14
    // and draw nothing yet. The next sample at (51, 11) draws the span 10 to 14 at its own x, 51,
    // then the join from (50, 10) to (51, 11), and becomes prev.
    for (int k = 0; k < n; ++k) {
        // Skipping a mark without touching prev is what bridges a gap: the next real sample is
        // joined to the last one before it.
        if (float(ys[k]) == nv)
            continue;
        const int x = px(xs[k]), y = py(ys[k]);
        if (x == prev.x()) {
            if (!col) {
                low = high = y;
                col = true;
            } else if (y > high) {
                high = y;
            } else {
                low = std::min(low, y);
            }
            // No later sample will close the column when this is the last one, so its span is
            // drawn now.
            if (k < n - 1)
                continue;
            p.drawLine(x, low, x, high);
        } else if (col) {
            p.drawLine(x, low, x, high);
        }
        p.drawLine(prev, QPoint(x, y));
        prev = QPoint(x, y);
        col = false;
    }
    return img;
}

// The largest difference of a colour channel between two images of one size.
int ChannelDifference(const QImage& a, const QImage& b)
{
    // Alpha is left out. The loops run over the size of a, so b must be at least as large; two
    // empty images give 0.
    int most = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                             std::abs(qBlue(p) - qBlue(q))});
        }
    return most;
}

// Sets up image, hint and clip exactly as ReferenceCurve does, so a difference between the two can
// only come from the strokes. The call also brings the window's copy of the series into being,
// which fastMatchesReference relies on before it appends.
QImage FastCurve(CGraphWindow* g, int plot, QSize size, QImage::Format format = QImage::Format_RGB32)
{
    QImage img(size, format);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setClipRect(g->m_PlotRect);
    g->DrawPlotCurveStyled(p, plot, 0, -1);
    return img;
}
}  // namespace

// QtTest runs the private slots in the order they are declared and calls a slot once per row of
// the slot with the same name plus _data. Tests build their own Fixture or workspace, so no graph
// state passes from one to the next.
class TestGraphPaint : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Timing::SetScale(1.0); }
    // Runs after each test row, also when a failed check has returned early. Some responders
    // capture locals of their test by reference, so one left installed would refer to variables
    // that are gone.
    void cleanup() { Modal::SetResponder(nullptr); }

    // The X area spans pixels 100 to 300 and the Y area 50 to 250, so 200 pixels stand for the
    // whole range in both.
    void mapping_data()
    {
        QTest::addColumn<bool>("xAxis");
        QTest::addColumn<float>("value");
        QTest::addColumn<float>("min");
        QTest::addColumn<float>("max");
        QTest::addColumn<int>("pixel");
        // 100 + (5 - 0) / 10 * 200 = 200. The next rows show that values outside the range go on
        // in a straight line: -1 gives 80 and 1000 gives 20100.
        QTest::newRow("x middle") << true << 5.0f << 0.0f << 10.0f << 200;
        QTest::newRow("x left of range") << true << -1.0f << 0.0f << 10.0f << 80;
        QTest::newRow("x far right") << true << 1000.0f << 0.0f << 10.0f << 20100;
        // Results are held within -32000 to 32000, so far values stay usable as painter
        // coordinates.
        QTest::newRow("x clamped") << true << 1e9f << 0.0f << 10.0f << 32000;
        QTest::newRow("x clamped low") << true << -1e9f << 0.0f << 10.0f << -32000;
        // An empty range would divide by zero; it gives -32000, as do NaN and infinity in either
        // axis.
        QTest::newRow("x empty range") << true << 3.0f << 4.0f << 4.0f << -32000;
        QTest::newRow("x NaN") << true << NaN << 0.0f << 10.0f << -32000;
        QTest::newRow("x inf") << true << Inf << 0.0f << 10.0f << -32000;
        // The span of 6e38 is more than a float can hold, so the difference must be taken in a
        // wider type. Value 1 is then half-way, at pixel 200.
        QTest::newRow("x huge span") << true << 1.0f << -3e38f << 3e38f << 200;
        // Y pixels count downwards, so the minimum lies at the bottom: 2.5 gives 250 - 0.25 * 200
        // = 200.
        QTest::newRow("y bottom") << false << 0.0f << 0.0f << 10.0f << 250;
        QTest::newRow("y top") << false << 10.0f << 0.0f << 10.0f << 50;
        QTest::newRow("y quarter") << false << 2.5f << 0.0f << 10.0f << 200;
        // The sign turns round with the axis: a far too large Y clamps to -32000, above the area,
        // and a far too small one to 32000.
        QTest::newRow("y clamped") << false << 1e9f << 0.0f << 10.0f << -32000;
        QTest::newRow("y clamped low") << false << -1e9f << 0.0f << 10.0f << 32000;
        QTest::newRow("y empty range") << false << 1.0f << 2.0f << 2.0f << -32000;
        QTest::newRow("y NaN") << false << NaN << 0.0f << 10.0f << -32000;
        QTest::newRow("y -inf") << false << -Inf << 0.0f << 10.0f << -32000;
    }
    void mapping()
    {
        QFETCH(bool, xAxis);
        QFETCH(float, value);
        QFETCH(float, min);
        QFETCH(float, max);
        QFETCH(int, pixel);
        // A QRect made from two corners has right() equal to the second corner's x. The mapping
        // spans right() - left(), here 200, while width() would be 201.
        const QRect xArea(QPoint(100, 0), QPoint(300, 10));
        const QRect yArea(QPoint(0, 50), QPoint(10, 250));
        if (xAxis)
            QCOMPARE(CGraphWindow::ValueToPixelX(value, min, max, xArea), pixel);
        else
            QCOMPARE(CGraphWindow::ValueToPixelY(value, min, max, yArea), pixel);
    }

    // The inverse of mapping: pixel 200 is half-way along X, giving 5. In Y it is 50 of 200 pixels
    // above the bottom, giving 2.5.
    void pixelToValue()
    {
        const QRect area(QPoint(100, 50), QPoint(300, 250));
        QCOMPARE(CGraphWindow::PixelToValueX(200, 0, 10, area), 5.0);
        QCOMPARE(CGraphWindow::PixelToValueY(200, 0, 10, area), 2.5);
        // A zero-width area answers the lower end instead of dividing by zero.
        QCOMPARE(CGraphWindow::PixelToValueX(7, 1, 10, QRect(QPoint(5, 5), QPoint(5, 5))), 1.0);
    }

    // first holds just the beginning of the expected ticks. With room for 14 ticks, 0 to 10 gets
    // step 1; with room for 4 it gets step 4, and the last tick, 12, lies beyond the upper limit.
    void yTicks_data()
    {
        QTest::addColumn<float>("lo");
        QTest::addColumn<float>("hi");
        QTest::addColumn<int>("maxTicks");
        QTest::addColumn<float>("step");
        QTest::addColumn<QVector<double>>("first");
        QTest::newRow("0..10, 14 ticks") << 0.0f << 10.0f << 14 << 1.0f << QVector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        QTest::newRow("0..10, 4 ticks") << 0.0f << 10.0f << 4 << 4.0f << QVector<double>{0, 4, 8, 12};
        QTest::newRow("2..10 starts at 3") << 2.0f << 10.0f << 14 << 1.0f << QVector<double>{3, 4, 5};
        // Equal limits give no span to divide, yet the function still has to answer with a usable
        // step and start.
        QTest::newRow("both zero") << 0.0f << 0.0f << 14 << 0.02f << QVector<double>{-0.11};
    }
    void yTicks()
    {
        QFETCH(float, lo);
        QFETCH(float, hi);
        QFETCH(int, maxTicks);
        QFETCH(float, step);
        QFETCH(QVector<double>, first);
        float got = 0;
        const QVector<double> ticks = CGraphWindow::YTickValues(lo, hi, maxTicks, false, &got);
        QCOMPARE(got, step);
        // The size is checked before the loop because at() past the end would abort the whole run.
        // More ticks than listed are accepted.
        QVERIFY(ticks.size() >= first.size());
        for (int i = 0; i < first.size(); ++i)
            QVERIFY2(std::fabs(ticks.at(i) - first.at(i)) < 1e-4, qPrintable(QString::number(ticks.at(i))));
    }

    void xTicks_data()
    {
        QTest::addColumn<int>("room");
        QTest::addColumn<float>("step");
        QTest::addColumn<int>("count");
        // At room 50 a label takes 50 / 600 * 10 = 0.83 units and 600 / 60 + 1 = 11 ticks are
        // allowed, just enough for 0 to 10 in ones. At room 55 the integer division gives 600 / 65
        // + 1 = 10, so the step has to grow to 2, which makes 6 ticks.
        QTest::newRow("room 50: step 1") << 50 << 1.0f << 11;
        QTest::newRow("room 55: step 2") << 55 << 2.0f << 6;
    }
    void xTicks()
    {
        QFETCH(int, room);
        QFETCH(float, step);
        QFETCH(int, count);
        float got = 0;
        const QVector<double> ticks = CGraphWindow::XTickValues(0, 10, room / 600.0f * 10, 600 / (room + 10) + 1, &got);
        QCOMPARE(got, step);
        QCOMPARE(ticks.size(), count);
        // The upper limit itself must get a tick, despite the rounding in adding up float steps.
        QCOMPARE(ticks.last(), 10.0);
    }

    // Every tick loop ends, whatever the limits and the room.
    void tickLoopsEnd_data()
    {
        // These limits can defeat a loop that adds a step until it passes the end: comparisons
        // with NaN are false, and infinity is never reached.
        QTest::addColumn<float>("lo");
        QTest::addColumn<float>("hi");
        QTest::addColumn<int>("room");
        QTest::newRow("NaN") << NaN << 1.0f << 14;
        QTest::newRow("inf") << 0.0f << Inf << 14;
        QTest::newRow("-inf") << -Inf << Inf << 14;
        QTest::newRow("equal") << 5.0f << 5.0f << 14;
        QTest::newRow("equal negative") << -5.0f << -5.0f << 14;
        // Floats near 1e6 are 0.0625 apart, so adding 0.001 changes nothing and both limits are
        // the same number.
        QTest::newRow("0.001 at 1e6") << 1e6f << 1e6f + 0.001f << 14;
        QTest::newRow("no room") << 0.0f << 10.0f << 0;
        QTest::newRow("negative room") << 0.0f << 10.0f << -3;
        QTest::newRow("huge") << -3e38f << 3e38f << 14;
        QTest::newRow("tiny") << 0.0f << 1e-30f << 14;
    }
    void tickLoopsEnd()
    {
        QFETCH(float, lo);
        QFETCH(float, hi);
        QFETCH(int, room);
        // Both settings of the flag are tried, and a null step pointer is passed because the step
        // isn't wanted here.
        QVERIFY(CGraphWindow::YTickValues(lo, hi, room, false, nullptr).size() <= CGraphWindow::MaxTickCount);
        QVERIFY(CGraphWindow::YTickValues(lo, hi, room, true, nullptr).size() <= CGraphWindow::MaxTickCount);
        // The label width passed here is itself odd in some rows: NaN for the NaN row, infinite
        // for the row of -3e38 to 3e38, whose difference overflows a float. The next check passes
        // a width of 0.
        QVERIFY(CGraphWindow::XTickValues(lo, hi, (hi - lo) / 10, room, nullptr).size() <= CGraphWindow::MaxTickCount);
        QVERIFY(CGraphWindow::XTickValues(lo, hi, 0, room, nullptr).size() <= CGraphWindow::MaxTickCount);
        // And a whole window paints in bounded time with those ranges.
        Fixture f({Ramp(20, 0, 1)});
        f.g->m_XMin = lo;
        f.g->m_XMax = hi;
        CPlotRecord r = f.g->GetPlot(0);
        r.yMin = lo;
        r.yMax = hi;
        f.g->SetPlot(r, 0);
        f.Image();
        // A second size makes the window lay out its axes again with the same odd ranges.
        f.g->resize(500, 300);
        f.Image();
    }

    void firstPaintOfTinyWindow()
    {
        Fixture f({Ramp(20, 0, 1)});
        // Without this the window's minimum size would stop the resize to 60 by 40.
        f.g->setMinimumSize(0, 0);
        f.g->resize(60, 40);
        f.Image();
        f.g->resize(600, 500);
        const QImage img = f.Image();
        // The layout squeezed into the tiny window must not stick: once the window has grown, the
        // plot area has to be wide again.
        QVERIFY(f.g->m_PlotRect.width() > 100);
        QVERIFY(!img.isNull());
    }

    void bandColours()
    {
        Fixture f({QVector<double>(11, 5.0)});
        // Without grid lines, the probed pixels inside the plot area are either background or
        // curve.
        f.g->m_bShowGrid = 0;
        const QImage img = f.Image();
        // SV_GRAPH_SCREENSHOT=dir keeps a picture of a full graph for a look.
        if (qEnvironmentVariableIsSet("SV_GRAPH_SCREENSHOT")) {
            // A fixture of its own, so that the cursors and area mode switched on for the picture
            // don't reach the window under test.
            Fixture shot({Ramp(200, 0, 0.05), Ramp(200, 10, -0.04)}, 0, 200, 0, 10);
            shot.g->OnCursor();
            shot.g->OnCursor2();
            shot.g->SetAreaMode(true);
            shot.Image().save(QDir(qEnvironmentVariable("SV_GRAPH_SCREENSHOT")).filePath("graph.png"));
        }
        const QRect pr = f.g->m_PlotRect;
        const int B = f.g->height() - f.g->contentsMargins().bottom();
        // The probes are placed relative to the plot area and the window's bottom edge, not at
        // fixed coordinates, because the band widths depend on the font. Expected are grey 192
        // along the bottom edge, 232 above the plot area, 128 below it and white inside.
        QCOMPARE(Rgb(QColor(img.pixel(pr.right() - 3, B - 2))), Rgb(QColor(192, 192, 192)));
        QCOMPARE(Rgb(QColor(img.pixel(pr.right() - 5, pr.top() - 5))), Rgb(QColor(232, 232, 232)));
        QCOMPARE(Rgb(QColor(img.pixel(pr.right() - 3, pr.bottom() + 40))), Rgb(QColor(128, 128, 128)));
        QCOMPARE(Rgb(QColor(img.pixel(pr.center().x(), pr.top() + 10))), Rgb(QColor(Qt::white)));
        // The left band takes the plot's colour.
        QCOMPARE(Rgb(QColor(img.pixel(pr.left() - 3, pr.bottom() - 2))), Rgb(f.g->GetPlot(0).colour));
        // The constant curve lies on its row across the area.
        const int y = CGraphWindow::ValueToPixelY(5, 0, 10, pr);
        for (int x : {pr.left() + 20, pr.center().x(), pr.right() - 20})
            QCOMPARE(Rgb(QColor(img.pixel(x, y))), Rgb(f.g->GetPlot(0).colour));
        // Ten rows beside the curve the area is white again, so the matches above come from a thin
        // line and not from a filled area.
        QCOMPARE(Rgb(QColor(img.pixel(pr.center().x(), y + 10))), Rgb(QColor(Qt::white)));
    }

    // Samples 3 to 7 carry the mark. As the ramp has value equal to sample number, a straight join
    // from (2, 2) to (8, 8) runs through (5, 5).
    void gapsAreBridged()
    {
        QVector<double> ys = Ramp(11, 0, 1);
        for (int i = 3; i <= 7; ++i)
            ys[i] = NoMark;
        Fixture f({ys});
        f.g->m_bShowGrid = 0;
        const QImage img = f.Image();
        const QRect pr = f.g->m_PlotRect;
        // The line from sample 2 to sample 8 passes x = 5 at value 5.
        const int x = CGraphWindow::ValueToPixelX(5, 0, 10, pr);
        const int y = CGraphWindow::ValueToPixelY(5, 0, 10, pr);
        // A slanting antialiased line blends its edges with the background, so the full colour may
        // sit a row or two off the computed one. One exact match within two rows is enough.
        bool found = false;
        for (int dy = -2; dy <= 2; ++dy)
            found = found || img.pixel(x, y + dy) == f.g->GetPlot(0).colour.rgb();
        QVERIFY(found);
    }

    void timingBars()
    {
        Fixture f({QVector<double>{4, 6, 8}});
        // The mode is switched after the fixture's first paint; the Image call below then draws
        // bars instead of a curve.
        f.g->m_SourceMode = SourceTimingSeries;
        f.g->m_bShowGrid = 0;
        const QImage img = f.Image();
        const QRect pr = f.g->m_PlotRect;
        const QColor c = f.g->GetPlot(0).colour;
        // Sample 1's bar fills the right half of its slot, from 1.5 to 2.
        const int x = CGraphWindow::ValueToPixelX(1.8f, 0, 10, pr);
        QCOMPARE(Rgb(QColor(img.pixel(x, pr.bottom() - 5))), Rgb(c));
        // Three rows below the row of value 6 is still inside the bar, so the bar reaches up to
        // its sample's value.
        QCOMPARE(Rgb(QColor(img.pixel(x, CGraphWindow::ValueToPixelY(6, 0, 10, pr) + 3))), Rgb(c));
        // X 1.2 lies in the left half of the slot, between the bar of sample 0, which ends at 1,
        // and that of sample 1, which starts at 1.5.
        QCOMPARE(Rgb(QColor(img.pixel(CGraphWindow::ValueToPixelX(1.2f, 0, 10, pr), pr.bottom() - 5))), Rgb(QColor(Qt::white)));
        // Painting bars also records the tool tip points, one per sample here.
        QCOMPARE(f.g->m_ToolTipPoints.size(), 3);
        QCOMPARE(f.g->m_ToolTipPoints.at(1).m_Value, 6.0);
        QVERIFY(f.g->m_bYAutoscalePending);  // three samples or fewer
    }

    // The column renderer draws the same pixels as the per-sample rules.
    void fastMatchesReference_data()
    {
        // kind picks the shape of the data: 0 noisy sine, 1 gaps, 2 a mark at the start, 3 just 50
        // samples whatever the samples column says, 4 huge spikes, 5 and 6 irregular X, 7
        // sawtooth, 8 steps, 9 random walk. From kind 5 on, more samples are appended after a
        // first draw.
        QTest::addColumn<int>("kind");
        QTest::addColumn<float>("xMin");
        QTest::addColumn<float>("xMax");
        QTest::addColumn<int>("samples");
        QTest::newRow("dense, whole") << 0 << 0.0f << 100000.0f << 100000;
        QTest::newRow("dense, zoomed") << 0 << 50000.0f << 51000.0f << 100000;
        QTest::newRow("dense, 10,000 in view") << 0 << 0.0f << 10000.0f << 100000;
        QTest::newRow("sawtooth, 10,000 in view") << 7 << 30000.0f << 40000.0f << 100000;
        QTest::newRow("dense, zoomed to the end") << 0 << 99500.0f << 100500.0f << 100000;
        QTest::newRow("gaps") << 1 << 0.0f << 100000.0f << 100000;
        QTest::newRow("gaps, zoomed") << 1 << 20000.0f << 20300.0f << 100000;
        QTest::newRow("no-value first") << 2 << 0.0f << 100000.0f << 100000;
        QTest::newRow("sparse") << 3 << -5.0f << 60.0f << 100000;
        QTest::newRow("off to the left") << 0 << 200000.0f << 300000.0f << 100000;
        QTest::newRow("huge values") << 4 << 0.0f << 100000.0f << 100000;
        // With equal ends each X maps to -32000, so the whole series falls into a single column
        // left of the plot area.
        QTest::newRow("equal X ends") << 0 << 5.0f << 5.0f << 100000;
        // X is the sample number, then runs at its own pace: the window's
        // copy stops keeping X as the store's run.
        QTest::newRow("X turns irregular") << 5 << 0.0f << 200000.0f << 100000;
        QTest::newRow("X turns irregular while live") << 6 << 0.0f << 200000.0f << 100000;
        QTest::newRow("X turns irregular, zoomed") << 5 << 99000.0f << 101000.0f << 100000;
        QTest::newRow("sawtooth, whole") << 7 << 0.0f << 100000.0f << 100000;
        QTest::newRow("steps, whole") << 8 << 0.0f << 100000.0f << 100000;
        QTest::newRow("random walk, whole") << 9 << 0.0f << 100000.0f << 100000;
        QTest::newRow("random walk, past the end") << 9 << 50000.0f << 150000.0f << 100000;
        // Every size of dense plot takes the same path: two samples a column
        // up to two thousand.
        QTest::newRow("1,000, whole") << 0 << 0.0f << 1000.0f << 1000;
        QTest::newRow("sawtooth 1,000, whole") << 7 << 0.0f << 1000.0f << 1000;
        QTest::newRow("sawtooth 10,000, whole") << 7 << 0.0f << 10000.0f << 10000;
        QTest::newRow("random walk 10,000, whole") << 9 << 0.0f << 10000.0f << 10000;
        QTest::newRow("sawtooth 1,000,000, whole") << 7 << 0.0f << 1000000.0f << 1000000;
    }
    void fastMatchesReference()
    {
        QFETCH(int, kind);
        QFETCH(float, xMin);
        QFETCH(float, xMax);
        QFETCH(int, samples);
        // The sparse kind has fewer samples than pixel columns, and its view from -5 to 60 reaches
        // beyond both ends of the data.
        const int n = kind == 3 ? 50 : samples;
        QVector<double> ys(n);
        // A fixed seed gives the same data in each run, so a failing row can be repeated. The
        // unsigned multiplication wraps modulo 2^32, which the language defines.
        quint32 seed = 12345;
        for (int i = 0; i < n; ++i) {
            seed = seed * 1664525u + 1013904223u;
            // The sine part stays within 1 to 9 and the noise adds 0 to just under 2.5, so the
            // curve stays inside the Y range of 0 to 12.
            ys[i] = 5 + 4 * std::sin(i / 3000.0) + (seed >> 8) % 1000 / 400.0;
            // Marks 40 samples at the start of each stretch of 7919, beginning with sample 0, and
            // the very last one. A mark at the end means the reference's closing step for the last
            // sample is not reached.
            if (kind == 1 && (i % 7919 < 40 || i == n - 1))
                ys[i] = NoMark;
            // Spikes alternate: sample 17 gets 1e30, sample 1017 gets -1e30. Their pixels are
            // clamped, so the strokes run far out of the plot area on both sides.
            if (kind == 4 && i % 1000 == 17)
                ys[i] = i % 2000 == 17 ? 1e30 : -1e30;
            if (kind == 7)
                ys[i] = (i % 1000) * 0.01;
            // Levels 0, 4 and 8 hold for 5000 samples each, with a tenth of the noisy sine on top:
            // sample 12000 sits at 8 plus a little.
            if (kind == 8)
                ys[i] = (i / 5000) % 3 * 4 + ys[i] * 0.1;
            // Moves by -0.1 to just under 0.1 from the sample before, starting near 6 and held
            // within 0 to 12. The sample before is already final because the loop runs upwards.
            if (kind == 9)
                ys[i] = std::max(0.0, std::min(12.0, (i ? ys[i - 1] : 6) + (seed >> 8) % 1000 / 5000.0 - 0.1));
        }
        // Done after the loop, which would otherwise overwrite the mark.
        if (kind == 2)
            ys[0] = NoMark;
        Fixture f({ys}, xMin, xMax, 0, 12);
        const QSize size = f.g->size();
        // The order matters: the window first copies the regular series, then the store grows by
        // samples whose X no longer follows the run. The next draw has to extend the copy and not
        // just reuse it.
        if (kind >= 5) {
            f.g->m_bRunning = kind == 6;
            FastCurve(f.g, 0, size);  // the copy as it stands
            QVector<double> xs(n / 2), more(n / 2);
            for (int i = 0; i < n / 2; ++i) {
                // For n = 100000 the X values go on as 100000.25, 100001.5, 100003, 100004.75: the
                // steps change between 1.25, 1.5 and 1.75, so no fixed rate fits them.
                xs[i] = n + 1.5 * i + (i % 3 == 0 ? 0.25 : 0.0);
                more[i] = ys[i];
            }
            f.Branch(0)->AddSamples(xs.constData(), more.constData(), n / 2);
        }
        const QImage ref = ReferenceCurve(f.g, 0, size);
        const QImage fast = FastCurve(f.g, 0, size);
        // Reset before the first check, because a failing QCOMPARE leaves the function at once.
        f.g->m_bRunning = false;
        QCOMPARE(fast, ref);
        // The other pixel format a window paints on, in a colour of mixed
        // channels (with every join: one left out may change the last bit
        // of such a colour, below): the same pixels as the painter's own
        // strokes.
        CPlotRecord mixed = f.g->GetPlot(0);
        mixed.colour = PaletteColor(2);
        f.g->SetPlot(mixed, 0);
        f.g->m_bSkipCoveredJoins = false;
        QCOMPARE(FastCurve(f.g, 0, size, QImage::Format_ARGB32_Premultiplied),
                 ReferenceCurve(f.g, 0, size, QImage::Format_ARGB32_Premultiplied));
        f.g->m_bSkipCoveredJoins = true;
        // Joins the spans cover, left out: at most the last bit of a channel
        // where a colour does not blend exactly over itself (dense curves).
        for (int i = 0; i < DefaultPaletteSize && (kind == 0 || kind >= 7); ++i) {
            CPlotRecord r = f.g->GetPlot(0);
            r.colour = PaletteColor(i);
            f.g->SetPlot(r, 0);
            f.g->m_bSkipCoveredJoins = false;
            const QImage all = FastCurve(f.g, 0, size);
            f.g->m_bSkipCoveredJoins = true;
            QVERIFY2(ChannelDifference(all, FastCurve(f.g, 0, size)) <= 1, qPrintable(r.colour.name()));
        }
    }

    // The band widths and the picture under the curves are kept between
    // paints; each change they depend on draws them again: the layout and
    // the picture are those of a window that never painted the old state.
    void keptAxisWidths_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("Y range") << 0;
        QTest::newRow("size") << 1;
        QTest::newRow("font") << 2;
        QTest::newRow("language") << 3;
        QTest::newRow("X range") << 4;
        QTest::newRow("plot colour") << 5;
        // How the numbers are written. The X band's numbers take no room
        // from the plot area: only the picture's own view says they changed.
        QTest::newRow("display prefix") << 6;
        QTest::newRow("X display prefix") << 7;
        QTest::newRow("exponent notation") << 8;
    }
    void keptAxisWidths()
    {
        QFETCH(int, change);
        // One function changes both windows, so the old one and the fresh one end in the same
        // state. For font and language it does nothing; those are played through with events
        // below.
        auto apply = [change](CGraphWindow* g) {
            for (int i = 0; i < g->GetPlotCount() && (change == 0 || change == 5 || change == 6 || change == 8); ++i) {
                CPlotRecord r = g->GetPlot(i);
                // The larger maximum needs more digits, so the Y bands get wider and the plot area
                // narrower.
                if (change == 0)
                    r.yMax = 123456.0f;
                else if (change == 5)
                    r.colour = QColor(10, 20, 30 + 40 * i);
                else if (change == 6)
                    r.displayPrefix = r.nativePrefix + 1;  // the labels read a thousandth
                else
                    r.expNotation = !r.expNotation;
                g->SetPlot(r, i);
            }
            if (change == 7)
                g->m_XAxisRecord.displayPrefix = g->m_XAxisRecord.nativePrefix + 1;
            if (change == 1)
                g->resize(700, 260);
            if (change == 4) {
                g->m_XMin = 3;
                g->m_XMax = 37;
            }
        };
        const QList<QVector<double>> series{Ramp(50, 0, 0.2), Ramp(50, 5, -0.1)};
        // The X scale's numbers show in an XY graph (X the second series).
        const auto xy = [change](CGraphWindow* g) {
            // For change 7 the second plot's record also serves as the X axis; the other changes
            // leave the mode alone.
            if (change == 7) {
                g->m_SourceMode = SourceXYPlot;
                g->m_XAxisRecord = g->GetPlot(1);
            }
        };
        // Two more paints follow the fixture's own before anything changes, so there is really an
        // old state for the window to hold on to.
        Fixture kept(series);
        xy(kept.g);
        kept.Image();
        kept.Image();  // the second paint of the view keeps its picture
        QVERIFY(!kept.g->m_AxesImage.isNull());
        const QRect before = kept.g->m_PlotRect;
        apply(kept.g);
        if (change == 2 || change == 3) {
            // A width measured in the old font or language, then the event.
            for (auto& w : kept.g->m_AxisWidth)
                w.width = 300;
            QEvent event(change == 2 ? QEvent::FontChange : QEvent::LanguageChange);
            QCoreApplication::sendEvent(kept.g, &event);
        }
        const QImage shown = kept.Image();
        Fixture fresh(series);
        xy(fresh.g);
        apply(fresh.g);
        QCOMPARE(shown, fresh.Image());
        QCOMPARE(kept.g->m_PlotRect, fresh.g->m_PlotRect);
        QCOMPARE(kept.Image(), shown);  // and again from the picture kept for the new view
        // The Y range and the size must move the plot area, which proves that the comparison above
        // wasn't between two unchanged layouts.
        if (change < 2)
            QVERIFY(kept.g->m_PlotRect != before);
    }

    // The kept picture under the curves gives the same pixels as the axes
    // drawn directly, in each mode the window draws.
    void keptAxesMatchDirect_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("plots");
        QTest::addColumn<bool>("grid");
        QTest::newRow("time, one plot") << int(SourceTime) << 1 << true;
        QTest::newRow("time, two plots") << int(SourceTime) << 2 << true;
        QTest::newRow("time, no grid") << int(SourceTime) << 2 << false;
        QTest::newRow("no plots") << int(SourceTime) << 0 << true;
        // The XY row needs two plots, because the second plot's record becomes the X axis below.
        QTest::newRow("XY") << int(SourceXYPlot) << 2 << true;
        QTest::newRow("timing") << int(SourceTimingSeries) << 1 << true;
    }
    void keptAxesMatchDirect()
    {
        QFETCH(int, mode);
        QFETCH(int, plots);
        QFETCH(bool, grid);
        QList<QVector<double>> series;
        for (int i = 0; i < plots; ++i)
            series << Ramp(40, i, 0.25);
        Fixture f(series);
        f.g->m_SourceMode = mode;
        if (mode == SourceXYPlot)
            f.g->m_XAxisRecord = f.g->GetPlot(1);
        f.g->m_bShowGrid = grid;
        // Keeping is switched off first to get the directly drawn picture as the reference; the
        // null check confirms that no kept picture was involved in it.
        f.g->m_bKeepAxesImage = false;
        const QImage direct = f.Image();
        QVERIFY(f.g->m_AxesImage.isNull());
        f.g->m_bKeepAxesImage = true;
        // Painted twice with keeping on, so both the paint that may build the kept picture and the
        // one that may use it are compared with the direct drawing.
        QCOMPARE(f.Image(), direct);
        QCOMPARE(f.Image(), direct);
        QVERIFY(!f.g->m_AxesImage.isNull());
    }

    // A live frame where the view stayed draws only the new columns onto
    // what the window shows, and the result is the whole paint of the same
    // data; any change of the view paints the whole window.
    void liveFrames_data()
    {
        // The change is made in the last of three frames. partial says whether that frame may
        // still draw just a strip; the two frames before it always must.
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("partial");
        QTest::newRow("appends within the view") << 0 << true;
        QTest::newRow("a scroll") << 1 << false;
        QTest::newRow("a Y axis change") << 2 << false;
        QTest::newRow("a resize") << 3 << false;
        QTest::newRow("appends past the right edge") << 4 << true;
    }
    void liveFrames()
    {
        QFETCH(int, change);
        QFETCH(bool, partial);
        // Two dense plots (spans, joins left out) and a sparse one with gaps.
        const int n = 60000;
        QVector<double> a(n), b(n), c(n);
        for (int i = 0; i < n; ++i) {
            // The product reaches about 475 million at the last sample, which still fits an int.
            a[i] = 5 + 4 * std::sin(i / 700.0) + (i * 7919 % 1000) / 500.0;
            b[i] = (i % 997) * 0.01;
            // The conditional binds last, so this reads: a mark unless i is a multiple of 200, and
            // also a mark at 200, 2800, 5400 and so on. Values thus stand at 0, 400, 600, and the
            // joins have to reach over many marks.
            c[i] = i % 200 != 0 || i % 2600 == 200 ? NoMark : 3 + std::cos(i / 1800.0);
        }
        // The data fills 60 percent of the X range, which leaves room for appended samples without
        // a change of view.
        Fixture f({a, b, c}, 0, 100000, -1, 12);
        f.g->m_bRunning = true;
        // The window's rounded corners leave pixels unpainted.
        auto blank = [&] {
            QImage image(f.g->size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            return image;
        };
        // shown plays the part of the screen: a whole paint once, then the live frames draw onto
        // it.
        QImage shown = blank();
        f.g->render(&shown);
        // Adds the same number of samples to each of the three plots, with X going on as the
        // sample number. The new values lie between 3 and 9, inside the Y range. step changes the
        // wave, so successive frames don't repeat their data.
        auto append = [&](int count, int step) {
            for (int p = 0; p < 3; ++p) {
                CDataBranch* s = f.Branch(p);
                const int from = s->Count();
                QVector<double> xs(count), ys(count);
                for (int i = 0; i < count; ++i) {
                    xs[i] = from + i;
                    ys[i] = p == 2 && i % 5 == 1 ? NoMark : 6 + std::sin((from + i) * step / 300.0) * (p + 1);
                }
                s->AddSamples(xs.constData(), ys.constData(), count);
            }
        };
        auto wholePaint = [&] {
            QImage whole = blank();
            f.g->render(&whole);
            return whole;
        };
        // Taken once, before anything is appended. The frames add 601 samples in all, less than 4
        // pixels at 100000 units over a plot narrower than 600 pixels, so the margin of 20 holds
        // for the later frames too.
        const int oldEnd = CGraphWindow::ValueToPixelX(n - 1, f.g->m_XMin, f.g->m_XMax, f.g->m_PlotRect);
        for (int frame = 0; frame < 3; ++frame) {
            // The first frame adds a single sample, the smallest step a live curve can make, most
            // likely within a pixel column that is already drawn.
            append(frame == 0 ? 1 : 300, frame + 1);
            if (frame == 2) {
                if (change == 1) {
                    f.g->m_XMin = 1000;
                    f.g->m_XMax = 101000;
                } else if (change == 2) {
                    CPlotRecord r = f.g->GetPlot(1);
                    r.yMax = 20;
                    f.g->SetPlot(r, 1);
                } else if (change == 3) {
                    f.g->resize(640, 480);
                    // The picture must have the window's new size before the frame is painted onto
                    // it.
                    shown = blank();
                } else if (change == 4) {
                    // Brings the total to 120601 samples, beyond the right end at 100000, so the
                    // strip may now reach as far as the plot's right edge.
                    append(60000, 1);
                }
            }
            // Returns the strip that was drawn, or a null rectangle when the whole window was
            // painted.
            const QRect r = f.g->RepaintLiveFrame(&shown);
            const QRect& pr = f.g->m_PlotRect;
            if (frame < 2 || partial) {
                // Only the columns from just before the old ends to the new ones.
                QVERIFY(!r.isNull());
                const int right = frame == 2 && change == 4 ? pr.right() : oldEnd + 20;
                QVERIFY2(r.left() >= oldEnd - 20 && r.left() < oldEnd && r.right() <= right,
                         qPrintable(QStringLiteral("%1..%2").arg(r.left()).arg(r.right())));
                QCOMPARE(r.top(), pr.top());
                QCOMPARE(r.bottom(), pr.bottom());
            } else {
                QVERIFY(r.isNull());
            }
            // Equality also makes shown a valid base for the next frame: it holds just what a
            // whole paint would show.
            QCOMPARE(shown, wholePaint());
        }
        f.g->m_bRunning = false;
    }

    // The window's copy answers the range of any stretch as a scan of its
    // samples would: block edges, no-value marks, infinities and NaN.
    void curveCacheRange()
    {
        const int n = 70000;
        QVector<double> xs(n), ys(n);
        quint32 seed = 99;
        for (int i = 0; i < n; ++i) {
            seed = seed * 1664525u + 1013904223u;
            xs[i] = i;
            // Values run from -100 to 100 in steps of 0.01, so extremes often repeat in a long
            // stretch.
            ys[i] = int(seed >> 8) % 20001 / 100.0 - 100;
            // Marks samples 7, 5010, 10013 and so on; the hand-picked spans around 5010 below aim
            // at one of them.
            if (i % 5003 == 7)
                ys[i] = NoMark;
            if (i == 4100 || i == 40000)
                ys[i] = i == 4100 ? Inf : NaN;
            if (i >= 8192 && i < 8192 + 4096)
                ys[i] = NoMark;  // a whole top block without a value
        }
        CCurveCache c;
        c.Append(xs.mid(0, 1000), ys.mid(0, 1000));  // in two parts, as a live copy grows
        c.Append(xs.mid(1000), ys.mid(1000));
        // Spans are half open: {0, 1} is sample 0 alone and {0, 0} is empty. {-5, n + 5} has to be
        // cut to the data, {15, 17} and {4095, 8193} straddle multiples of 16 and 4096, and {8192,
        // 12288} holds nothing but marks.
        QVector<QPair<int, int>> spans{{0, 0}, {0, 1}, {0, n}, {-5, n + 5}, {15, 17}, {16, 4096}, {4095, 8193},
                                       {8192, 8192 + 4096}, {8193, 8192 + 4095}, {4099, 4101}, {39990, 40010},
                                       // Odd values and no-value marks among a few samples read four at a time.
                                       {4098, 4105}, {4097, 4101}, {39997, 40001}, {39996, 40004}, {5008, 5013},
                                       {5010, 5014}, {5006, 5011}};
        for (int i = 0; i < 300; ++i) {
            seed = seed * 1664525u + 1013904223u;
            const int a = int((seed >> 4) % n);
            seed = seed * 1664525u + 1013904223u;
            // The first 150 spans are shorter than 300 samples, the others reach up to the end of
            // the data. As a is below n, the divisor n - a + 1 is at least 2 and can't be zero.
            // Short spans may run past n, which the range must cut off.
            spans.append({a, a + int((seed >> 4) % (i < 150 ? 300 : n - a + 1))});
        }
        for (const auto& s : spans) {
            // The plain scan to compare with: marks are skipped, infinity and NaN just set odd,
            // and lo and hi cover the finite values alone.
            bool any = false, odd = false;
            float lo = 0, hi = 0;
            for (int i = std::max(0, s.first); i < std::min(n, s.second); ++i) {
                const float v = float(ys[i]);
                if (v == float(NoMark))
                    continue;
                if (!std::isfinite(v)) {
                    odd = true;
                    continue;
                }
                lo = any ? std::min(lo, v) : v;
                hi = any ? std::max(hi, v) : v;
                any = true;
            }
            float gotLo = 0, gotHi = 0;
            bool gotOdd = false;
            const QString where = QStringLiteral("%1..%2").arg(s.first).arg(s.second);
            // True means that the span holds something besides marks, so a span of infinities or
            // NaN also counts.
            QCOMPARE(c.Range(s.first, s.second, &gotLo, &gotHi, &gotOdd), any || odd);
            QVERIFY2(gotOdd == odd, qPrintable(where));
            // Without a finite value there is no defined lo and hi, so they aren't compared.
            if (any) {
                QVERIFY2(gotLo == lo && gotHi == hi, qPrintable(where));
            }
        }
    }

    // The window's copy keeps X as a run exactly while the store does (the
    // store owns the rule), and its X values are the store's in every case.
    void curveCacheFollowsStoreRun_data()
    {
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("step");
        QTest::addColumn<int>("breakAt");  // -1: the run holds
        QTest::newRow("sample numbers") << 3.0 << 1.0 << -1;
        QTest::newRow("time at a fixed rate") << 0.5 << 0.01 << -1;
        QTest::newRow("run broken after 1") << 0.0 << 0.25 << 1;
        QTest::newRow("run broken later") << 0.0 << 0.001 << 70000;
        QTest::newRow("irregular from the start") << 0.0 << 0.0 << 0;
    }
    void curveCacheFollowsStoreRun()
    {
        QFETCH(double, first);
        QFETCH(double, step);
        QFETCH(int, breakAt);
        GraphTestWorkspace ws;
        const int key = ws.AddSeries(nullptr, 4, QVector<double>(), QStringLiteral("S"));
        CDataBranch* b = ws.store.GetBranch(key);
        CGraphWindow* g = ws.CreateGraphWindow();
        const int n = 100000;
        // The step as a run of the store's takes it: from its first two values.
        step = (first + step) - first;
        int done = 0;
        // The parts add up to n. The first one is a single sample, too few to tell a step, and the
        // first three end at 70000, so the run of the "broken later" row breaks exactly at the
        // start of a new part.
        for (int part : {1, 999, 69000, 29000, 1000}) {
            QVector<double> xs(part), ys(part);
            for (int k = 0; k < part; ++k) {
                const int i = done + k;
                xs[k] = i == 0 ? first : first + double(i) * step;
                // Adds 0.5, 0.625 or 0.75 in turn, which makes the spacing uneven from breakAt on.
                if (breakAt >= 0 && i >= breakAt)
                    xs[k] += 0.5 + (i % 3) * 0.125;
                ys[k] = i % 100;
            }
            b->AddSamples(xs.constData(), ys.constData(), part);
            done += part;
            // Asked for after each part, so the copy grows piece by piece and its run must hold or
            // break at the same sample as the store's.
            const CCurveCache* c = g->CachedSeries(key, false);
            QVERIFY(c);
            QCOMPARE(c->Count(), done);
            double f = 0, s = 0;
            QCOMPARE(c->linearX, b->FixedRateX(&f, &s) == done);
            // Looks at both ends and the middle. When one sample is stored, some of these indices
            // fall outside and are skipped.
            for (int i : {0, 1, done / 2, done - 2, done - 1})
                if (i >= 0 && i < done)
                    QCOMPARE(c->X(i), float(b->GetTime(i)));
        }
        QCOMPARE(done, n);
        QCOMPARE(g->CachedSeries(key, false)->linearX, breakAt < 0);
    }

    // The nearest point of an XY plot is the one the long double distance
    // picks: ties keep the earlier, points a float step apart are told
    // apart, huge, infinite and NaN values pass.
    void nearestPointXY_data()
    {
        QTest::addColumn<QVector<double>>("xs");
        QTest::addColumn<QVector<double>>("ys");
        QTest::addColumn<float>("px");
        QTest::addColumn<float>("py");
        // The distance from 1 to the next float. Seen from 1, the points lie 2u, u, u and u away,
        // so index 1 must win although the squares are tiny.
        const float u = std::nextafter(1.0f, 2.0f) - 1.0f;
        // The first four points lie at squared distance 4 from (1, 0), the last one exactly on it,
        // so index 4 is expected.
        QTest::newRow("ties") << QVector<double>{3, -1, 1, 3, 1} << QVector<double>{0, 0, 2, 0, 0} << 1.0f << 0.0f;
        QTest::newRow("a float step apart") << QVector<double>{1 + 2 * u, 1 + u, 1 - u, 1 + u}
                                            << QVector<double>{0, 0, 0, 0} << 1.0f << 0.0f;
        // The squares of 1e30 overflow a float, and NaN or infinite distances lose the comparison.
        // What is left is (4000, -4000) with 3.2e7, below the starting bound of 1e8.
        QTest::newRow("far and odd values") << QVector<double>{1e30, NaN, Inf, -1e30, 5e3, 4e3}
                                            << QVector<double>{1e30, 0, 0, 3e38, NaN, -4e3} << 0.0f << 0.0f;
        // Both points lie beyond the bound, so the answer stays the first sample with index 0.
        QTest::newRow("nothing near") << QVector<double>{1e20, 2e20} << QVector<double>{0, 0} << 0.0f << 0.0f;
        QVector<double> xs(20000), ys(20000);
        quint32 seed = 5;
        for (int i = 0; i < xs.size(); ++i) {
            seed = seed * 1664525u + 1013904223u;
            xs[i] = int(seed >> 20) % 200 / 20.0;  // a coarse grid: many equal distances
            seed = seed * 1664525u + 1013904223u;
            ys[i] = int(seed >> 20) % 200 / 20.0;
        }
        QTest::newRow("grid") << xs << ys << 3.33f << 7.07f;
        QTest::newRow("grid, on a point") << xs << ys << 4.0f << 2.5f;
        // The rows added before keep their own copies, so the mark affects just the row that
        // follows.
        xs[15000] = NoMark;
        QTest::newRow("grid, ends at a no-value X") << xs << ys << 1.0f << 1.0f;
    }
    void nearestPointXY()
    {
        QFETCH(QVector<double>, xs);
        QFETCH(QVector<double>, ys);
        QFETCH(float, px);
        QFETCH(float, py);
        float best = 1e8f, want = float(ys.at(0));
        int wantIndex = 0;
        for (int i = 0; i < xs.size(); ++i) {
            const float a = float(xs[i]), b = float(ys[i]);
            // A mark in X ends the search instead of being skipped: points after it can't win,
            // even if they are nearer.
            if (a == float(NoMark))
                break;
            const long double d = (long double)(a - px) * (a - px) + (long double)(b - py) * (b - py);
            // A strict comparison, false for NaN, so such a point never becomes the best.
            if (best > d) {
                best = float(d);
                want = b;
                wantIndex = i;
            }
        }
        // Starts at -1, so the check below fails if the function doesn't write the index.
        int index = -1;
        const float got = CGraphWindow::FindNearestPointXY(xs, ys, px, py, &index);
        QCOMPARE(index, wantIndex);
        QCOMPARE(got, want);
    }

    void searches()
    {
        GraphTestWorkspace ws;
        const int key = ws.AddSeries(nullptr, 4, {1, 2, 3, 4, 5});
        CDataBranch* b = ws.store.GetBranch(key);
        // No search can give -7, so it shows whether a call left the index alone.
        int idx = -7;
        QCOMPARE(CGraphWindow::FindSampleIndexForX(b, 2.5f, &idx, 0), 4.0f);  // half-way gives the later
        // The sum comes to 3, the index of value 4.
        QCOMPARE(idx, 3 - 1 + 1 - 1 + 1);
        QCOMPARE(CGraphWindow::FindSampleIndexForX(b, 1.2f, &idx, 0), 2.0f);
        QCOMPARE(idx, 1);
        idx = -7;
        QCOMPARE(CGraphWindow::FindSampleIndexForX(b, 9.0f, &idx, 0), float(NoMark));
        QCOMPARE(idx, -7);  // beyond the series: the index stays
        QCOMPARE(CGraphWindow::FindSampleNearX(b, 9.0f, 0.05f, &idx, 0), float(NoMark));
        QCOMPARE(idx, -7);
        // This one searches by value and not by X: 3 is nearest to 3.4 and sits at index 2.
        QCOMPARE(CGraphWindow::FindNearestValueIndex(b, 3.4f, &idx), 3.0f);
        QCOMPARE(idx, 2);
        // The mark in the first X ends the search at once, and the first sample is the answer.
        const QVector<double> xs{NoMark, 1, 2}, yv{7, 8, 9};
        QCOMPARE(CGraphWindow::FindNearestPointXY(xs, yv, 1, 8, &idx), 7.0f);
        QCOMPARE(idx, 0);
        const QVector<double> xs2{0, 1, 2, 1}, ys2{0, 1, 2, 1};
        QCOMPARE(CGraphWindow::FindNearestPointXY(xs2, ys2, 1.1f, 1.1f, &idx), 1.0f);
        QCOMPARE(idx, 1);  // equal distances keep the earlier
        const int empty = ws.AddSeries(nullptr, 4, {});
        // An empty series gives 0 and also writes index 0, unlike a search beyond the end, which
        // returns the mark and leaves the index.
        QCOMPARE(CGraphWindow::FindSampleIndexForX(ws.store.GetBranch(empty), 1.0f, &idx, 0), 0.0f);
        QCOMPARE(idx, 0);
    }

    void readouts_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<int>("prefix");
        QTest::addColumn<QString>("one");
        QTest::addColumn<QString>("two");
        QTest::addColumn<QString>("area");
        // At 0.5 s a sample, sample 2 is at 1 s and sample 4 at 2 s. The area leaves out the first
        // cursor's sample and takes in the second's: (2.5 + 3) * 0.5 = 2.75.
        QTest::newRow("seconds") << 0.5 << 0 << "x=1s  y=2V" << "x=2s  y=3V dx=1s dy=1V" << "Area = 2.75 (V*s)";
        // Counted in samples, each sample is one unit wide: 2.5 + 3 over samples 3 and 4.
        QTest::newRow("sample numbers") << 0.0 << 0 << "x=2  y=2V" << "x=4  y=3V dx=2 dy=1V"
                                        << "Area = 5.5 (V*Samples)";
        // Prefix 2 multiplies the shown Y values, their difference and the area by 1000; X stays
        // in seconds.
        QTest::newRow("milli") << 0.5 << 2 << "x=1s  y=2000mV" << "x=2s  y=3000mV dx=1s dy=1000mV"
                               << "Area = 2750 (mV*s)";
    }
    void readouts()
    {
        QFETCH(double, rate);
        QFETCH(int, prefix);
        QFETCH(QString, one);
        QFETCH(QString, two);
        QFETCH(QString, area);
        Fixture f({QVector<double>{0, 1, 2, 2.5, 3, 4}});
        f.Branch(0)->m_Rate = rate;
        CPlotRecord r = f.g->GetPlot(0);
        r.nativePrefix = 0;
        r.displayPrefix = prefix;
        r.unit = QStringLiteral("V");
        f.g->SetPlot(r, 0);
        // The cursor fields are set by hand instead of by clicks, so the texts depend on these
        // numbers alone and not on the layout. The span of 2 is sample 4 minus sample 2.
        f.g->m_Cursor1Plot = 0;
        f.g->m_Cursor1Sample = 2;
        f.g->m_Cursor1X = 2;
        f.g->m_Cursor1Y = 2;
        f.g->m_Cursor2Plot = 0;
        f.g->m_Cursor2Sample = 4;
        f.g->m_Cursor2X = 4;
        f.g->m_Cursor2Y = 3;
        f.g->m_CursorSpan = 2;
        QCOMPARE(f.g->CursorReadoutText(1), one);
        QCOMPARE(f.g->CursorReadoutText(2), two);
        QCOMPARE(f.g->AreaText(), area);
        // The slope needs a sample on both sides; otherwise no slope text.
        f.g->m_bSlopeMode = true;
        // A slope is expected only where the series has a rate; counted in samples there is none.
        QCOMPARE(f.g->CursorReadoutText(1).contains(QStringLiteral("Slope = ")), rate != 0.0);
        // The no-value mark must not leak into the text as a number.
        QVERIFY(!f.g->CursorReadoutText(1).contains(QStringLiteral("-9999999")));
        f.g->m_Cursor1Sample = 0;
        QVERIFY(!f.g->CursorReadoutText(1).contains(QStringLiteral("Slope")));
        // The sum runs from just after the first index up to and including the second: 3 to 3 is
        // empty and gives 0, while 2 to 3 is sample 3 alone, 2.5 times the sample width.
        QCOMPARE(f.g->SumPlotArea(0, 3, 3, false), 0.0f);
        QCOMPARE(f.g->SumPlotArea(0, 2, 3, false), float(2.5 * (rate == 0.0 ? 1.0 : rate)));
    }

    void cursorPlacement()
    {
        Fixture f({Ramp(11, 0, 1)});
        f.g->OnCursor();
        QCOMPARE(f.g->m_Cursor1Plot, 0);
        QVERIFY(f.g->m_Cursor1Sample >= 0 && f.g->m_Cursor1Sample < 11);
        f.g->OnCursor2();
        QCOMPARE(f.g->m_Cursor2Plot, 0);
        // Starting values that no valid answer has, so the checks prove that the call wrote its
        // results. xKey becomes -1 because a time graph has no X series.
        int first = -5, second = -5, xKey = -5;
        QCOMPARE(f.g->GetCursorRange(&first, &second, &xKey), f.keys.at(0));
        QVERIFY(second >= 0 && second < 11);
        QCOMPARE(xKey, -1);
        // OnCursor works as a toggle, and switching off the first cursor takes the second one with
        // it.
        f.g->OnCursor();
        QCOMPARE(f.g->m_Cursor1Plot, -1);
        QCOMPARE(f.g->m_Cursor2Plot, -1);
        // An empty series leaves the cursor off.
        Fixture e({QVector<double>{}});
        e.g->OnCursor();
        QCOMPARE(e.g->m_Cursor1Plot, -1);
        // On an XY graph the sample index stays inside both series.
        Fixture xy({QVector<double>{5}, QVector<double>{1}});
        xy.g->m_SourceMode = SourceXYPlot;
        xy.g->m_XAxisRecord.key = xy.keys.at(1);
        const QPoint click = xy.g->m_PlotRect.center();
        xy.g->SetCursorPosition(-1, false, &click);
        QCOMPARE(xy.g->m_Cursor1Sample, 0);
    }

    void zoom()
    {
        Fixture f({Ramp(11, 0, 1)});
        QSignalSpy modified(&f.ws.hub, &CSciventaSignals::HasNewDataToSave);
        f.g->OnZoom();
        const QRect pr = f.g->m_PlotRect;
        // a is the upper left corner at X 2, Y 8 and b the lower right one at X 6, Y 4.
        const QPoint a(CGraphWindow::ValueToPixelX(2, 0, 10, pr), CGraphWindow::ValueToPixelY(8, 0, 10, pr));
        const QPoint b(CGraphWindow::ValueToPixelX(6, 0, 10, pr), CGraphWindow::ValueToPixelY(4, 0, 10, pr));
        // A click without movement changes no range but marks the project.
        Press(f.g, a);
        Release(f.g, a);
        QCOMPARE(f.g->m_XMin, 0.0f);
        QCOMPARE(f.g->m_XMax, 10.0f);
        QCOMPARE(f.g->GetPlot(0).yMax, 10.0f);
        QCOMPARE(modified.count(), 1);
        // Dragged from lower right to upper left zooms as the other way round.
        Press(f.g, b);
        Move(f.g, a);
        QVERIFY(f.g->m_bZoomDragging);
        Release(f.g, a);
        // A pixel is worth about 0.02 units here, so the tolerance allows for a rounding of a
        // pixel or two in the mapping.
        QVERIFY(std::fabs(f.g->m_XMin - 2) < 0.05f);
        QVERIFY(std::fabs(f.g->m_XMax - 6) < 0.05f);
        QVERIFY(std::fabs(f.g->GetPlot(0).yMin - 4) < 0.05f);
        QVERIFY(std::fabs(f.g->GetPlot(0).yMax - 8) < 0.05f);
        // The rubber band must be cleared after the release, or it would be drawn again and
        // carried into the next drag.
        QCOMPARE(f.g->m_ZoomRect, QRect(0, 0, 0, 0));
        // An XY graph zooms X on a range narrower than one unit.
        Fixture xy({Ramp(11, 0, 0.01), Ramp(11, 0, 0.01)}, 0, 0.1f, 0, 0.1f);
        xy.g->m_SourceMode = SourceXYPlot;
        xy.g->m_XAxisRecord.key = xy.keys.at(1);
        xy.Image();
        xy.g->OnZoom();
        const QRect r = xy.g->m_PlotRect;
        Press(xy.g, QPoint(r.left() + 10, r.top() + 10));
        Move(xy.g, QPoint(r.left() + 100, r.top() + 100));
        Release(xy.g, QPoint(r.left() + 100, r.top() + 100));
        QVERIFY(xy.g->m_XMax < 0.1f);
        QVERIFY(xy.g->m_XMin > 0.0f);
    }

    void pan()
    {
        Fixture f({Ramp(11, 0, 1)});
        QSignalSpy modified(&f.ws.hub, &CSciventaSignals::HasNewDataToSave);
        f.g->OnPan();
        const QRect pr = f.g->m_PlotRect;
        // The width of 2 units in pixels. Dragging to the right by that much pulls earlier X into
        // view: 0 to 10 becomes -2 to 8.
        const int dx = CGraphWindow::ValueToPixelX(2, 0, 10, pr) - pr.left();
        const QPoint a = pr.center();
        Press(f.g, a);
        Move(f.g, a + QPoint(dx, 0));
        Release(f.g, a + QPoint(dx, 0));
        QVERIFY(std::fabs(f.g->m_XMin + 2) < 0.05f);
        QVERIFY(std::fabs(f.g->m_XMax - 8) < 0.05f);
        QCOMPARE(modified.count(), 1);
        // A timing series stays inside 0..n and keeps its width.
        Fixture t({Ramp(20, 1, 1)}, 2, 8);
        t.g->m_SourceMode = SourceTimingSeries;
        t.Image();
        t.g->OnPan();
        const QPoint c = t.g->m_PlotRect.center();
        Press(t.g, c);
        Move(t.g, c + QPoint(150, 0));
        // 250 pixels of a plot narrower than 600 are more than 2.5 units, beyond the 2 available.
        // The view has to stop at 0 to 6 with its width kept, not shrink.
        Move(t.g, c + QPoint(250, 0));
        QCOMPARE(t.g->m_XMin, 0.0f);
        QCOMPARE(t.g->m_XMax, 6.0f);
        // Going back and forth many times shows that holding the view at its ends doesn't wear
        // down its width.
        for (int i = 0; i < 6; ++i) {
            Move(t.g, c - QPoint(150, 0));
            Move(t.g, c + QPoint(100, 0));
        }
        Release(t.g, c);
        QVERIFY(t.g->m_XMax <= 20.0f);
        QVERIFY(std::fabs(t.g->m_XMax - t.g->m_XMin - 6) < 1e-4f);
    }

    void xAxisDrag()
    {
        Fixture f({Ramp(11, 0, 1)});
        QSignalSpy modified(&f.ws.hub, &CSciventaSignals::HasNewDataToSave);
        const QRect pr = f.g->m_PlotRect;
        const QPoint press(pr.left() + (pr.right() - pr.left()) / 2, pr.bottom() + 10);
        Press(f.g, press);
        // -1 stands for the X axis, -2 for no drag, and a number from 0 for the Y axis of that
        // plot.
        QCOMPARE(f.g->m_AxisDragTarget, -1);
        // The pointer goes from the middle to the right end, which doubles its distance from the
        // left edge. The range shrinks by the same ratio, from 10 to 5, with its minimum fixed.
        Move(f.g, press + QPoint((pr.right() - pr.left()) / 2, 0));  // ratio 2: half the range
        QVERIFY(std::fabs(f.g->m_XMax - 5.0f) < 0.1f);
        QCOMPARE(f.g->m_XMin, 0.0f);
        Release(f.g, press);
        QCOMPARE(f.g->m_AxisDragTarget, -2);
        QCOMPARE(modified.count(), 1);
        // An XY graph's drag starts from its own range too.
        Fixture xy({Ramp(11, 0, 1), Ramp(11, 0, 1)});
        xy.g->m_SourceMode = SourceXYPlot;
        xy.g->m_XAxisRecord.key = xy.keys.at(1);
        xy.Image();
        const QRect r = xy.g->m_PlotRect;
        const QPoint p2(r.left() + (r.right() - r.left()) / 2, r.bottom() + 10);
        Press(xy.g, p2);
        Move(xy.g, p2 + QPoint((r.right() - r.left()) / 2, 0));
        QVERIFY(std::fabs(xy.g->m_XMax - 5.0f) < 0.1f);
        Release(xy.g, p2);
    }

    void yAxisDragWithLinkCycle()
    {
        Fixture f({Ramp(11, 0, 1), Ramp(11, 0, 1)});
        // Two series that name each other as results: the drag must end.
        f.Branch(0)->m_FunctionResultKeys.append(f.keys.at(1));
        f.Branch(1)->m_FunctionResultKeys.append(f.keys.at(0));
        QSignalSpy modified(&f.ws.hub, &CSciventaSignals::HasNewDataToSave);
        const QRect pr = f.g->m_PlotRect;
        // Ten pixels left of the plot area lies the band of plot 1, the one nearest to the curves.
        const QPoint press(pr.left() - 10, pr.top() + (pr.bottom() - pr.top()) / 2);
        Press(f.g, press);
        QCOMPARE(f.g->m_AxisDragTarget, 1);
        // From the middle to the bottom doubles the distance from the top, so the maximum goes
        // from 10 to 20. Plot 0 follows through the link between the two series.
        Move(f.g, QPoint(press.x(), pr.bottom()));  // ratio 2
        QVERIFY(std::fabs(f.g->GetPlot(0).yMax - 20.0f) < 0.5f);
        QVERIFY(std::fabs(f.g->GetPlot(1).yMax - 20.0f) < 0.5f);
        QCOMPARE(f.g->GetPlot(1).autoScale, false);
        // Above the plot top the range keeps 0.001 above its minimum.
        Move(f.g, QPoint(press.x(), pr.top() - 1));
        Release(f.g, press);
        QCOMPARE(modified.count(), 1);
    }

    void cursorGrabAndDoubleClick()
    {
        Fixture f({Ramp(11, 0, 1)});
        f.g->OnCursor();
        // Painted again so that m_Cursor1Pos belongs to the cursor just switched on.
        f.Image();
        const QPoint c = f.g->m_Cursor1Pos;
        // Six pixels to the side misses the cursor, while five in both directions below grabs it.
        // That point is about 7 pixels away, so the grab area is a square and not a circle.
        Press(f.g, c + QPoint(6, 0));
        QCOMPARE(int(f.g->m_CursorDragState), 0);
        Release(f.g, c + QPoint(6, 0));
        Press(f.g, c + QPoint(5, 5));
        QCOMPARE(int(f.g->m_CursorDragState), 1);
        const QRect pr = f.g->m_PlotRect;
        Move(f.g, QPoint(CGraphWindow::ValueToPixelX(7, 0, 10, pr), c.y()));
        QCOMPARE(f.g->m_Cursor1Sample, 7);
        // The overlays stay off during the drag and have to come back with the release.
        QVERIFY(!f.g->m_bDrawOverlays);
        Release(f.g, c);
        QVERIFY(f.g->m_bDrawOverlays);
        QCOMPARE(f.g->m_Cursor2Plot, -1);
        // With the first cursor on, a double click in the plot area places the second one.
        DoubleClick(f.g, pr.center());
        QCOMPARE(f.g->m_Cursor2Plot, 0);
    }

    void removePlot()
    {
        Fixture f({Ramp(11, 0, 1), Ramp(11, 1, 1)});
        f.g->OnCursor();
        f.Image();
        const QRect button = f.g->GetRemoveButtonRect(f.g->m_Cursor1Plot);
        QVERIFY(!button.isNull());
        int asked = 0;
        // Answers in place of the user and counts the questions. A No must leave both plots as
        // they are.
        Modal::SetResponder([&](QDialog*) {
            ++asked;
            return int(QMessageBox::No);
        });
        Press(f.g, button.center());
        Release(f.g, button.center());
        QCOMPARE(asked, 1);
        QCOMPARE(f.g->GetPlotCount(), 2);
        QSignalSpy modified(&f.ws.hub, &CSciventaSignals::HasNewDataToSave);
        Modal::SetResponder([&](QDialog*) { return int(QMessageBox::Yes); });
        const int removed = f.g->m_Cursor1Plot;
        // bottomRight() of a QRect is still inside it, so this also checks that the edge of the
        // button counts.
        Press(f.g, button.bottomRight());
        Release(f.g, button.bottomRight());
        QCOMPARE(f.g->GetPlotCount(), 1);
        // With two plots, the one left over is 1 - removed, wherever the cursor was.
        QCOMPARE(f.g->GetPlot(0).key, f.keys.at(1 - removed));
        QCOMPARE(f.g->m_Cursor1Plot, -1);
        QCOMPARE(f.g->m_Cursor2Plot, -1);
        QVERIFY(modified.count() >= 1);
    }

    void annotations()
    {
        Fixture f({Ramp(11, 0, 1)});
        f.g->OnCursor();
        Modal::SetResponder([](QDialog* d) {
            auto* a = qobject_cast<CAddAnnotationDialog*>(d);
            // The text looks like markup on purpose: it has to be stored and later offered for
            // editing character by character, not turned into bold type.
            a->Edit()->setPlainText(QStringLiteral("<b>peak</b>"));
            a->accept();
            return int(QDialog::Accepted);
        });
        f.g->OnAddAnnotation();
        QCOMPARE(f.g->GetPlot(0).GetAnnotationCount(), 1);
        QCOMPARE(f.g->GetPlot(0).GetAnnotation(0).text, QStringLiteral("<b>peak</b>"));
        f.Image();
        // The label's rectangle is read after a paint, because it depends on where the label was
        // drawn.
        const QRect label = f.g->GetPlot(0).GetAnnotation(0).labelRect;
        QVERIFY(label.isValid());
        // Drag the label straight right of its point: angle pi/2.
        f.g->OnMoveAnnotation();
        f.Image();
        QPoint point;
        QVERIFY(f.g->AnnotationPoint(0, f.g->GetPlot(0).GetAnnotation(0), &point));
        const QPoint grab = label.center() + QPoint(5, 0);
        const CPlotAnnotation a0 = f.g->GetPlot(0).GetAnnotation(0);
        // The label's centre comes from an angle measured clockwise from straight up: sine goes to
        // the right, cosine upwards, which is minus in pixel rows. Angle 0 puts the label right
        // above its point.
        const int cx = int(point.x() + std::sin(a0.angle) * a0.distance);
        const int cy = int(point.y() - std::cos(a0.angle) * a0.distance);
        Press(f.g, grab);
        QVERIFY(f.g->m_bAnnotationDragging);
        // Moves the label down by the height between its centre and the point. Both then lie on
        // one row, so the angle is pi/2 and the distance is the plain difference in X.
        Move(f.g, grab + QPoint(0, point.y() - cy));
        // Released at the old place: the last move decides where the label ends up, not the
        // release.
        Release(f.g, grab);
        QCOMPARE(f.g->GetPlot(0).GetAnnotation(0).angle, M_PI / 2);
        QCOMPARE(f.g->GetPlot(0).GetAnnotation(0).distance, double(cx - point.x()));
        // Edit by double click: the edit holds the text as plain text.
        f.Image();
        QString preset;
        Modal::SetResponder([&](QDialog* d) {
            auto* a = qobject_cast<CAddAnnotationDialog*>(d);
            preset = a->Edit()->toPlainText();
            a->Edit()->setPlainText(QStringLiteral("edited"));
            a->accept();
            return int(QDialog::Accepted);
        });
        // Read again after the paint, since the label has moved from where it was first drawn.
        const QRect l2 = f.g->GetPlot(0).GetAnnotation(0).labelRect;
        DoubleClick(f.g, l2.center() + QPoint(8, 0));
        QCOMPARE(preset, QStringLiteral("<b>peak</b>"));
        QCOMPARE(f.g->GetPlot(0).GetAnnotation(0).text, QStringLiteral("edited"));
        // Delete square: No keeps it, Yes removes it.
        f.Image();
        const QRect l3 = f.g->GetPlot(0).GetAnnotation(0).labelRect;
        Modal::SetResponder([](QDialog*) { return int(QMessageBox::No); });
        // The delete square sits in the label's top left corner. Presses at offsets 2 and 13 must
        // both hit it.
        Press(f.g, l3.topLeft() + QPoint(2, 2));
        Release(f.g, l3.topLeft() + QPoint(2, 2));
        QCOMPARE(f.g->GetPlot(0).GetAnnotationCount(), 1);
        Modal::SetResponder([](QDialog*) { return int(QMessageBox::Yes); });
        Press(f.g, l3.topLeft() + QPoint(13, 13));
        Release(f.g, l3.topLeft() + QPoint(13, 13));
        QCOMPARE(f.g->GetPlot(0).GetAnnotationCount(), 0);
    }

    void predictions()
    {
        Fixture f({Ramp(11, 0, 1)});
        f.g->OnPredict();
        QCOMPARE(f.g->m_ToolMode, int(ToolPredict));
        const QRect pr = f.g->m_PlotRect;
        const QPoint p1(CGraphWindow::ValueToPixelX(2.5f, 0, 10, pr), pr.center().y());
        Press(f.g, p1);
        Release(f.g, p1);
        QCOMPARE(f.g->m_Predictions.size(), 1);
        QCOMPARE(f.g->m_Predictions.at(0).xValues.size(), 1);
        // A press left of X 0 adds nothing.
        f.g->m_XMin = -5;
        f.Image();
        Press(f.g, QPoint(pr.left() + 1, pr.center().y()));
        QCOMPARE(f.g->m_Predictions.at(0).xValues.size(), 1);
        // A press at X = 1e9 stores one point, not a billion.
        f.g->m_XMin = 0;
        // The middle of 0 to 2e9 is about 1e9. The prediction may grow by just this point and must
        // not fill in the X values between.
        f.g->m_XMax = 2e9f;
        Press(f.g, pr.center());
        QCOMPARE(f.g->m_Predictions.at(0).xValues.size(), 2);
        f.Image();
        // Erase: 5 pixels away misses, 4 hits.
        f.g->m_XMax = 10;
        // Starts a second prediction, so the next press makes a new entry instead of adding to the
        // first.
        f.g->OnAddPredict();
        f.g->m_ToolMode = ToolPredict;
        const QPoint p2(CGraphWindow::ValueToPixelX(6, 0, 10, pr), pr.center().y() + 20);
        Press(f.g, p2);
        QCOMPARE(f.g->m_Predictions.size(), 2);
        f.g->OnErasePredict();
        Press(f.g, p2 + QPoint(5, 0));
        QCOMPARE(f.g->m_Predictions.size(), 2);
        // The erase area is a square as well: 4 pixels off in both directions hits. The second
        // prediction had one point, so it goes away as a whole.
        Press(f.g, p2 + QPoint(4, 4));
        QCOMPARE(f.g->m_Predictions.size(), 1);
        f.Image();
    }

    // Painting and dragging while a logger thread appends.
    void appenderWhilePainting()
    {
        Fixture f({Ramp(1000, 0, 0.01)}, 0, 20000, 0, 100);
        CDataBranch* b = f.Branch(0);
        f.g->m_bRunning = false;
        // If a press happens to land on the remove button, the question gets a No and the plot
        // stays.
        Modal::SetResponder([](QDialog*) { return int(QMessageBox::No); });
        std::atomic<bool> stop{false};
        // From here to the join there is no check that could return early: destroying a
        // std::thread that is still joinable ends the program.
        std::thread writer([&] {
            for (int i = 1000; i < 200000 && !stop; ++i)
                b->AddSample(i, (i % 1000) * 0.01);
        });
        f.g->OnCursor();
        for (int i = 0; i < 30; ++i) {
            // Alternates the running flag, so live and stopped paints both meet a growing series.
            // The drag itself is done with the flag off.
            f.g->m_bRunning = i % 2 == 0;
            f.Image();
            const QPoint c = f.g->m_Cursor1Pos;
            f.g->m_bRunning = false;
            Press(f.g, c);
            Move(f.g, c + QPoint(3, 0));
            Release(f.g, c + QPoint(3, 0));
        }
        // The writer looks at stop before each sample, so the join doesn't have to wait for all
        // 199000. It must be over before the fixture with the series goes away.
        stop = true;
        writer.join();
        f.g->m_bRunning = true;
        f.Image();
    }
};

// Supplies main with a QApplication, which widgets need. The moc file included after it holds the
// meta-object code for a class declared in a source file, without which the test slots wouldn't be
// found.
QTEST_MAIN(TestGraphPaint)
#include "tst_graphpaint.moc"

