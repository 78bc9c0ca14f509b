// Searches, hit tests, cursors and their read-outs.
#include "Gui/Graph/GraphWindow.h"

#include "Base/Helpers.h"
#include "Core/Data/DataBranch.h"
#include "Core/Data/DataManager.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {
// Finds the sample under a point, keeps up to two cursors on one plot and draws their crosshairs,
// value boxes, slope line and area. SetCursorPosition places the first cursor and PlaceCursor
// derives the second from it, so it has to be called afterwards. Both store a plot index, a sample
// index and unscaled values; CursorPixel turns these into pixels at paint time, so the cursors
// follow a change of range. The read-out texts apply the unit prefix and the sample rate only when
// they are built.
const float NoReadoutValueF = float(GraphNoValue);

QFont ReadoutFont()
{
    QFont f(QStringLiteral("Helvetica"));
    f.setPointSize(10);
    return f;
}

// An index 7 in a series of 5 becomes 4. With n = 0 the answer is 0, which is no sample, so a
// caller that goes on to read one must rule out an empty series.
int ClampIndex(int k, int n) { return std::max(0, std::min(k, n - 1)); }
}  // namespace

// ---- Searches ----

int CGraphWindow::HitTestAnnotation(const QPoint& p, int* annotation) const
{
    // The first match in plot and list order wins. Without a hit both the result and the
    // annotation index are -1, and a null annotation pointer is allowed.
    for (int i = 0; i < m_Plots.size(); ++i) {
        const QList<CPlotAnnotation>& list = m_Plots.at(i).annotations;
        for (int a = 0; a < list.size(); ++a) {
            const QRect& r = list.at(a).labelRect;
            if (r.isValid() && r.contains(p)) {
                if (annotation)
                    *annotation = a;
                return i;
            }
        }
    }
    if (annotation)
        *annotation = -1;
    return -1;
}

// A linear search from start that takes the first sample within tol, not the nearest one. Without
// a match *index keeps the caller's value.
float CGraphWindow::FindSampleNearX(const CDataBranch* series, float x, float tol, int* index, int start)
{
    if (series->Count() == 0) {
        *index = 0;
        return 0.0f;
    }
    const float r = float(series->m_Rate);
    for (int i = std::max(start, 0); i < series->Count(); ++i) {
        const float t = float(series->GetTime(i));
        // The tolerance applies after multiplying by the rate: with rate 0.1 and tol 0.05, a
        // sample at 12 matches x = 12.4, as the scaled gap is 0.04. The index stored is one past
        // the match, so sample 4 gives 5.
        if (std::fabs(t * r - x * r) <= tol) {
            *index = i + 1;
            return float(series->GetValue(i));
        }
    }
    return NoReadoutValueF;
}

// The estimate is an X value, and its distance from the first X becomes the lowest index searched.
// Samples before that are not considered, so the estimate must not lie beyond the wanted sample; 0
// searches from the start when the series begins at 0 or later.
float CGraphWindow::FindSampleIndexForX(const CDataBranch* series, float x, int* index, float estimate)
{
    const int n = series->Count();
    if (n == 0) {
        *index = 0;
        return 0.0f;
    }
    const double x0 = series->GetTime(0);
    const double est = double(estimate) - x0;
    // The cap keeps the conversion within int, and an estimate that is NaN fails the comparison
    // and gives 0.
    int start = est > 0 ? int(std::min(est, 2e9)) : 0;
    // Samples are ascending in X: a binary search finds the first at or past x.
    int a = start, b = n;
    while (a < b) {
        const int mid = a + (b - a) / 2;
        if (float(series->GetTime(mid)) >= x)
            b = mid;
        else
            a = mid + 1;
    }
    // Every sample searched lies before x. *index is not written, which is why callers give it a
    // value beforehand.
    if (a >= n)
        return NoReadoutValueF;
    const float t = float(series->GetTime(a));
    const float p = a > 0 ? float(series->GetTime(a - 1)) : NoReadoutValueF;
    // Picks the nearer of the two neighbours. Between samples at 2 and 3, x = 2.4 takes the one at
    // 2, and a tie at 2.5 goes to the later one.
    const int k = std::fabs(x - t) > std::fabs(x - p) ? a - 1 : a;
    *index = k;
    return float(series->GetValue(k));
}

// Looks at each value in turn, because values, unlike times, need not ascend. An empty series
// gives index 0 and the starting value of best.
float CGraphWindow::FindNearestValueIndex(const CDataBranch* series, float v, int* index)
{
    QList<double> xs, ys;
    series->CopyRange(0, -1, &xs, &ys);
    float best = 9999999.0f;
    int k = 0;
    for (int i = 0; i < ys.size(); ++i) {
        const float w = float(ys.at(i));
        // The strict comparison keeps the earliest of equally near values, and a NaN value never
        // replaces best.
        if (std::fabs(v - best) > std::fabs(v - w)) {
            best = w;
            k = i;
        }
    }
    *index = k;
    return best;
}

namespace {
Q_NEVER_INLINE long double LongDistance(float da, float db)
{
    // Widened before multiplying, so the squares are not rounded to float. The root is left out
    // because distances are only compared.
    return (long double)da * da + (long double)db * db;
}
}  // namespace

// Returns the Y of the nearest point and stores its index. The search starts from a squared
// distance of 1e8, so a point 10000 or more axis units away is not picked; if none is nearer, the
// answer is index 0 and the first Y.
float CGraphWindow::FindNearestPointXY(const QVector<double>& xs, const QVector<double>& ys, float px, float py,
                                       int* index)
{
    float result = ys.isEmpty() ? 0.0f : float(ys.at(0));
    float best = 1e8f;
    int k = 0;
    const int n = std::min(xs.size(), ys.size());
    // The distance in double is within a few units of its last place of the
    // long double one; a point clearly farther than the best is passed over
    // on it, and only near ties are decided by the long double as before.
    constexpr double Slack = 1.0 + 1.0 / (1ll << 40);
    double limit = double(best) * Slack;
    const double* xp = xs.constData();
    const double* yp = ys.constData();
    for (int i = 0; i < n; ++i) {
        const float a = float(xp[i]);
        // A no-value mark in X ends the scan instead of being passed over.
        if (a == NoReadoutValueF)
            break;
        const float b = float(yp[i]);
        const double da = a - px, db = b - py;
        // Written as a negated comparison so that a NaN distance, which compares false, is passed
        // over as well.
        if (Q_LIKELY(!(da * da + db * db <= limit)))
            continue;
        // Out of line, so the hot loop keeps its values in registers.
        const long double d = LongDistance(a - px, b - py);
        if (best > d) {
            best = float(d);
            // Has to follow best, or points already beaten would keep reaching the slow
            // comparison.
            limit = double(best) * Slack;
            result = b;
            k = i;
        }
    }
    *index = k;
    return result;
}

// Takes one sample per plot near the click's X, then chooses the plot whose sample is vertically
// closest. Key -1 in the result means no plot was found, and *plot is then left unwritten.
CPlotRecord CGraphWindow::FindNearestPoint(const QPoint* click, int* plot) const
{
    const float x = float(PixelToValueX(click->x(), m_XMin, m_XMax, m_PlotRect));
    int s = 1;
    if (m_SourceMode == SourceTime || m_SourceMode == SourceTimingSeries) {
        // The search begins two X units left of the click: x = 57.8 gives 55, and x = 2.5 gives 0,
        // raised to 1. Limiting x first keeps the conversion within int.
        s = int(std::trunc(std::max(-2e9f, std::min(2e9f, x)))) - 2;
        if (s <= 0)
            s = 1;
    }
    // The width of one pixel in X units.
    const float tol = std::fabs(float(PixelToValueX(click->x() + 1, m_XMin, m_XMax, m_PlotRect)) - x);
    float bestD = 9999999.0f;
    CPlotRecord result;
    result.key = -1;
    for (int i = 0; i < m_Plots.size(); ++i) {
        const CDataBranch* b = GetPlotBranch(i);
        if (!b || b->Count() == 0)
            continue;
        const CPlotRecord& p = m_Plots.at(i);
        float v = NoReadoutValueF;
        int idx = 0;
        if (m_SourceMode == SourceXYPlot) {
            // On an XY graph the value at the middle sample stands for the whole curve.
            v = float(b->GetValue(b->Count() / 2));
        } else {
            FindSampleIndexForX(b, x, &idx, float(s));
            idx = ClampIndex(idx, b->Count());
            const float t = float(b->GetTime(idx));
            // With rate 0.1 and a smaller pixel tolerance, a sample up to about one X unit from
            // the click counts. At rate 0 the distance is not limited.
            if (std::fabs(t - x) * float(b->m_Rate) <= std::max(tol, float(b->m_Rate)) || b->m_Rate == 0.0)
                v = float(b->GetValue(idx));
        }
        // Measured in pixels because each plot has its own Y range; value differences could not be
        // compared between them.
        const float d = std::fabs(float(ValueToPixelY(v, p.yMin, p.yMax, m_PlotRect) - click->y()));
        if (bestD > d) {
            bestD = d;
            result = p;
            if (plot)
                *plot = i;
        }
    }
    return result;
}

// ---- Cursors ----

void CGraphWindow::SetCursorPosition(int, bool show, const QPoint* point)
{
    if (m_SourceMode == SourceTimingSeries)
        return;
    // Plot index -1 is what marks the cursor as off; its old sample and values stay behind and
    // must not be read then.
    if (!show && !point) {
        m_Cursor1Plot = -1;
        m_CursorSpan = 0;
        return;
    }
    if (show) {
        const CDataBranch* b = GetPlotBranch(m_LeftScalePlot);
        const int n = b ? b->Count() : 0;
        // An empty series leaves the cursor off: no sample to stand on.
        if (!b || n == 0)
            return;
        int k = 0;
        if (m_SourceMode == SourceXYPlot) {
            const CDataBranch* xs = m_pDataManager ? m_pDataManager->GetBranch(m_XAxisRecord.key) : nullptr;
            if (!xs || xs->Count() == 0)
                return;
            // Starts at the sample whose X value is nearest the middle of the visible range. The
            // clamp that follows covers a Y series shorter than the X series.
            m_Cursor1X = FindNearestValueIndex(xs, (m_XMax + m_XMin) * 0.5f, &k);
            k = ClampIndex(k, n);
        } else {
            const double x0 = b->GetTime(0);
            const float hi = std::min(m_XMax, float(b->GetLastTime()));
            // With m_XMin 0, m_XMax 200 and a last X of 100, hi is 100 and mid is 51; a series
            // starting at X 1 then gets index 50.
            const float mid = m_XMin + (hi - m_XMin) * 0.5f + 1.0f;
            // The middle of the visible part, counted from the series' first X.
            k = ClampIndex(int(std::trunc(std::max(-2e9, std::min(2e9, double(mid) - x0)))), n);
            m_Cursor1X = float(b->GetTime(k));
        }
        m_Cursor1Plot = m_LeftScalePlot;
        m_Cursor1Sample = k;
        m_Cursor1Y = float(b->GetValue(k));
        return;
    }
    int plot = -1;
    const CPlotRecord rec = FindNearestPoint(point, &plot);
    // A click that finds no plot leaves the cursor where it was.
    if (rec.key == -1 || plot < 0)
        return;
    const CDataBranch* b = GetPlotBranch(plot);
    const int n = b ? b->Count() : 0;
    if (n == 0)
        return;
    int k = 0;
    if (m_SourceMode == SourceXYPlot) {
        const CDataBranch* xs = m_pDataManager ? m_pDataManager->GetBranch(m_XAxisRecord.key) : nullptr;
        if (!xs || xs->Count() == 0)
            return;
        // The sample nearest to the click in the plot's own pixels.
        QVector<double> xv, yv;
        m_pDataManager->CopyRange(m_XAxisRecord.key, 0, -1, nullptr, &xv);
        m_pDataManager->CopyRange(rec.key, 0, -1, nullptr, &yv);
        // Points exist only as far as both series reach.
        xv.resize(std::min(xv.size(), yv.size()));
        const float px = float(PixelToValueX(point->x(), m_XMin, m_XMax, m_PlotRect));
        const float py = float(PixelToValueY(point->y(), rec.yMin, rec.yMax, m_PlotRect));
        FindNearestPointXY(xv, yv, px, py, &k);
        k = ClampIndex(k, std::min(n, xs->Count()));
        m_Cursor1X = float(xs->GetValue(k));
    } else {
        float x = float(PixelToValueX(point->x(), m_XMin, m_XMax, m_PlotRect));
        // Keeps a click right of the data from running past the last sample in the search below. k
        // starts at 0 because a failed search does not set it.
        x = std::min(x, float(b->GetLastTime()));
        k = 0;
        FindSampleIndexForX(b, x, &k, 0.0f);
        // A click past the last sample takes the last one.
        if (x > float(b->GetTime(n - 1)))
            k = n - 1;
        k = ClampIndex(k, n);
        m_Cursor1X = float(b->GetTime(k));
    }
    m_Cursor1Plot = plot;
    m_Cursor1Sample = k;
    m_Cursor1Y = float(b->GetValue(k));
}

void CGraphWindow::PlaceCursor(const QPoint*, bool remove)
{
    if (m_SourceMode == SourceTimingSeries)
        return;
    // Both cursors stand on the same plot, so without a first one there can be no second.
    if (remove || m_Cursor1Plot == -1) {
        m_Cursor2Plot = -1;
        m_Cursor2Sample = -1;
        m_CursorSpan = 0;
        return;
    }
    const CDataBranch* b = GetPlotBranch(m_Cursor1Plot);
    const int n = b ? b->Count() : 0;
    if (n == 0) {
        m_Cursor2Plot = -1;
        m_Cursor2Sample = -1;
        m_CursorSpan = 0;
        return;
    }
    int k = 0;
    if (m_SourceMode == SourceXYPlot) {
        const CDataBranch* xs = m_pDataManager ? m_pDataManager->GetBranch(m_XAxisRecord.key) : nullptr;
        const int m = xs ? std::min(xs->Count(), n) : 0;
        if (m == 0)
            return;
        // The second cursor starts one sample further on, or on the same sample when the first
        // already stands on the last.
        k = ClampIndex(m_Cursor1Sample < m - 1 ? m_Cursor1Sample + 1 : m_Cursor1Sample, m);
        m_Cursor2X = float(xs->GetValue(k));
    } else {
        const double x0 = b->GetTime(0);
        const int hi = int(std::trunc(std::max(-2e9f, std::min(float(b->GetTime(n - 1)), m_XMax))));
        int lo = int(std::trunc(std::max(-2e9, std::max(x0, double(m_XMin)))));
        lo = std::max(lo, m_Cursor1Sample);
        // A second cursor already placed keeps its distance, so the pair moves together: first at
        // 20 and span 15 gives 35. Otherwise it goes halfway between the first cursor, or the
        // visible start if that is greater, and the visible end: lo 20, hi 100 and x0 0 give 60.
        if (m_Cursor2Sample >= 0 && hi > m_Cursor2Sample && m_CursorSpan != 0)
            k = m_Cursor1Sample + m_CursorSpan;
        else
            k = int(std::trunc((hi + lo) / 2 - x0));
        k = ClampIndex(k, n);
        m_Cursor2X = float(b->GetTime(k));
    }
    m_Cursor2Plot = m_Cursor1Plot;
    m_Cursor2Sample = k;
    m_Cursor2Y = float(b->GetValue(k));
    // Taken from the clamped index, so the span shrinks at the end of the data: with 100 samples,
    // a first cursor at 95 and a span of 15 the second lands on 99 and the span becomes 4.
    m_CursorSpan = m_Cursor2Sample - m_Cursor1Sample;
}

// Slope through the two neighbours of sample k, so the first and last samples have none. With rate
// 0.1, X 4 and 6 and values 1.0 and 1.4, d is 0.2 and the slope is 2.
float CGraphWindow::ComputeSlope(int k, int plot) const
{
    const CDataBranch* b = GetPlotBranch(plot);
    const int n = b ? b->Count() : 0;
    if (k < 1 || k + 1 >= n)
        return NoReadoutValueF;
    const float d = float((b->GetTime(k + 1) - b->GetTime(k - 1)) * b->m_Rate);
    // Covers a rate of 0 as well as neighbours with the same X.
    if (d == 0.0f)
        return NoReadoutValueF;
    return float((b->GetValue(k + 1) - b->GetValue(k - 1)) / d);
}

// Adds one rectangle per sample from first + 1 to last, so the sample at first only marks the left
// edge. For first 2, last 5, values 1, 2 and 3 and rate 0.5 the area is 3. The width comes from
// the rate, not from the stored X values.
float CGraphWindow::SumPlotArea(int plot, int first, int last, bool skip) const
{
    if (skip)
        return 0.0f;
    const CDataBranch* b = GetPlotBranch(plot);
    if (!b || first + 1 > last)
        return 0.0f;
    QList<double> xs, ys;
    b->CopyRange(first + 1, last - first, &xs, &ys);
    // Counted in samples (manual sampling, rate 0), each sample is one unit wide.
    const float r = b->m_Rate == 0.0 ? 1.0f : float(b->m_Rate);
    float sum = 0.0f;
    for (double v : qAsConst(ys))
        sum += float(v) * r;
    return sum;
}

QString CGraphWindow::CursorReadoutText(int cursor) const
{
    const int plot = m_Cursor1Plot;
    const CDataBranch* b = GetPlotBranch(plot);
    if (!b || (cursor == 2 && m_Cursor2Plot == -1))
        return QString();
    const CPlotRecord p = GetPlot(plot);
    // The stored cursor values are in the native prefix and are scaled only for the text.
    const double f = UnitPrefixFactor(short(p.nativePrefix), short(p.displayPrefix));
    const QString prefix = UnitPrefixName(short(p.displayPrefix));
    const double rate = b->m_Rate;
    const float cx = cursor == 1 ? m_Cursor1X : m_Cursor2X;
    const float cy = cursor == 1 ? m_Cursor1Y : m_Cursor2Y;
    // X as the axis shows it: the X series' own value and unit on an XY graph,
    // seconds on a time axis, a bare sample number without a rate.
    auto xText = [&](double x, double samples) {
        if (m_SourceMode == SourceXYPlot)
            return FormatNumber(x, 2) + m_XAxisRecord.unit;
        if (rate == 0.0)
            return FormatNumber(samples, 2);
        // X on a time graph counts samples, so X 50 at rate 0.1 reads as 5 s.
        return FormatNumber(samples * rate, 2) + tr("s");
    };
    QString text = QStringLiteral("x=") + xText(cx, cx) + QStringLiteral("  y=") + FormatNumber(cy * f, 2) + prefix +
                   p.unit;
    if (cursor == 1) {
        if (m_bSlopeMode && m_SourceMode != SourceXYPlot) {
            const float s = ComputeSlope(m_Cursor1Sample, plot);
            if (s != NoReadoutValueF)
                text += tr(" Slope = ") + FormatNumber(s, 2);
        }
        if (!b->m_ResultText.isEmpty())
            text += QStringLiteral(" ") + b->m_ResultText;
        return text;
    }
    // Off an XY graph the difference is taken from the sample indices. It is negative when the
    // second cursor stands before the first.
    const double dx = m_SourceMode == SourceXYPlot ? double(m_Cursor2X) - m_Cursor1X : double(m_CursorSpan);
    text += tr(" dx=") + xText(dx, dx) + tr(" dy=") + FormatNumber((double(m_Cursor2Y) - m_Cursor1Y) * f, 2) + prefix +
            p.unit;
    return text;
}

QString CGraphWindow::AreaText() const
{
    const CDataBranch* b = GetPlotBranch(m_Cursor1Plot);
    if (!b || m_Cursor2Plot == -1)
        return QString();
    const CPlotRecord p = GetPlot(m_Cursor1Plot);
    const double f = UnitPrefixFactor(short(p.nativePrefix), short(p.displayPrefix));
    const int n = b->Count();
    // Put in order first, so the area does not depend on which cursor is further left.
    int i1 = ClampIndex(std::min(m_Cursor1Sample, m_Cursor2Sample), n);
    int i2 = ClampIndex(std::max(m_Cursor1Sample, m_Cursor2Sample), n);
    const float area = SumPlotArea(m_Cursor1Plot, i1, i2, false);
    // The X unit as the axis names it: seconds, or samples without a rate.
    const QString xUnit = b->m_Rate == 0.0 ? tr("Samples") : tr("s");
    return tr("Area = ") + FormatNumber(area * f, 3) + QStringLiteral(" (") + UnitPrefixName(short(p.displayPrefix)) +
           p.unit + QStringLiteral("*") + xUnit + QStringLiteral(")");
}

namespace {
// Crosshair and the small square at the cursor.
void DrawCrosshair(QPainter* painter, const QRect& pr, const QPoint& c)
{
    painter->setPen(QPen(Qt::black, 1));
    // Off for the straight lines, which stay one pixel sharp, and on again for the rounded square.
    // It is left on for whatever is drawn next.
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->drawLine(pr.left(), c.y(), pr.right(), c.y());
    painter->drawLine(c.x(), pr.top(), c.x(), pr.bottom());
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(QRect(c.x() - 5, c.y() - 5, 10, 10), 2, 2);
}

void DrawBox(QPainter* painter, const QRect& pr, const QPoint& c, const QColor& colour, const QString& text)
{
    // Set before measuring, because the box width comes from the painter's current font.
    painter->setFont(ReadoutFont());
    const int w = QFontMetrics(painter->font()).horizontalAdvance(text);
    QRect box(QPoint(c.x() + 8, c.y() - 16), QPoint(c.x() + 8 + w + 6, c.y() - 3));
    // A box that would pass the right edge flips to the other side, where it ends 7 pixels left of
    // the cursor.
    if (box.right() > pr.right())
        box.translate(-(w + 21), 0);
    QColor fill = colour;
    fill.setAlpha(200);
    painter->setPen(fill);
    painter->setBrush(fill);
    painter->drawRoundedRect(box, 10, 20, Qt::RelativeSize);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(Qt::white);
    painter->drawText(box, Qt::AlignCenter, text);
}

bool InArea(const QRect& pr, const QPoint& c)
{
    // QRect's right and bottom are the last pixels inside, so a cursor exactly on the upper end of
    // a range may lie one pixel beyond and still count.
    return c.x() >= pr.left() && c.x() <= pr.right() + 1 && c.y() >= pr.top() && c.y() <= pr.bottom() + 1;
}
}  // namespace

// A cursor's pixel from its values, stored in *pos; its plot's series when the
// cursor is to be drawn, that is on and inside the area.
const CDataBranch* CGraphWindow::CursorPixel(int plot, float x, float y, QPoint* pos) const
{
    if (plot == -1)
        return nullptr;
    const CDataBranch* b = GetPlotBranch(plot);
    if (!b)
        return nullptr;
    const CPlotRecord p = GetPlot(plot);
    *pos = QPoint(ValueToPixelX(x, m_XMin, m_XMax, m_PlotRect), ValueToPixelY(y, p.yMin, p.yMax, m_PlotRect));
    // The position is stored even when the cursor lies outside the area and is not drawn.
    return InArea(m_PlotRect, *pos) ? b : nullptr;
}

void CGraphWindow::DrawCursorReadout(QPainter* painter)
{
    const CDataBranch* b = CursorPixel(m_Cursor1Plot, m_Cursor1X, m_Cursor1Y, &m_Cursor1Pos);
    if (!b)
        return;
    const CPlotRecord p = GetPlot(m_Cursor1Plot);
    const QRect& pr = m_PlotRect;
    DrawCrosshair(painter, pr, m_Cursor1Pos);
    const int k = m_Cursor1Sample;
    // The slope needs a neighbour on both sides, so no line is drawn at the first or last sample.
    if (m_bSlopeMode && m_SourceMode != SourceXYPlot && k > 0 && k < b->Count() - 1) {
        const double f = UnitPrefixFactor(short(p.nativePrefix), short(p.displayPrefix));
        // Both differences are converted to pixels so that the line has the angle the curve shows
        // on screen: with a Y range of 10 over 200 pixels, a rise of 1 becomes 20. The lower limit
        // of 1 avoids dividing by zero in a collapsed plot area.
        const double dy = (b->GetValue(k + 1) * f - b->GetValue(k - 1) * f) /
                          ((double(p.yMax) - p.yMin) / std::max(1, pr.bottom() - pr.top()));
        const double dx = (b->GetTime(k + 1) - b->GetTime(k - 1)) /
                          ((double(m_XMax) - m_XMin) / std::max(1, pr.right() - pr.left()));
        const double a = std::atan(dy / dx);
        // Two neighbours on the same pixel position give 0/0, which has no direction, so the line
        // is left out.
        if (std::isfinite(a)) {
            painter->setPen(QPen(p.colour, 3));
            const QPoint& c = m_Cursor1Pos;
            // Reaches 70 pixels to each side; the sine's sign is reversed because screen Y grows
            // downwards.
            painter->drawLine(PixelClamp(c.x() - 70 * std::cos(a)), PixelClamp(c.y() + 70 * std::sin(a)),
                              PixelClamp(c.x() + 70 * std::cos(a)), PixelClamp(c.y() - 70 * std::sin(a)));
        }
    }
    DrawBox(painter, pr, m_Cursor1Pos, p.colour, CursorReadoutText(1));
    DrawRemovePlotMarker(painter);
}

void CGraphWindow::DrawRemovePlotMarker(QPainter* painter)
{
    // A null rectangle means there is no button to draw.
    const QRect r = GetRemoveButtonRect(m_Cursor1Plot);
    if (r.isNull())
        return;
    const CPlotRecord p = GetPlot(m_Cursor1Plot);
    painter->setPen(Qt::white);
    painter->setBrush(p.colour);
    painter->drawEllipse(r);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(Qt::white, 2));
    painter->drawLine(r.left() + 4, r.top() + 4, r.right() - 4, r.bottom() - 4);
    painter->drawLine(r.right() - 4, r.top() + 4, r.left() + 4, r.bottom() - 4);
}

void CGraphWindow::DrawTwoCursorReadout(QPainter* painter)
{
    const CDataBranch* b = CursorPixel(m_Cursor2Plot, m_Cursor2X, m_Cursor2Y, &m_Cursor2Pos);
    if (!b)
        return;
    const CPlotRecord p = GetPlot(m_Cursor2Plot);
    const QRect& pr = m_PlotRect;
    DrawCrosshair(painter, pr, m_Cursor2Pos);
    // The fill and its text appear on plain time graphs only, not on XY graphs.
    const bool area = m_SourceMode == SourceTime && m_bAreaMode;
    if (area) {
        QList<double> xs, ys;
        const int n = b->Count();
        const int i1 = ClampIndex(std::min(m_Cursor1Sample, m_Cursor2Sample), n);
        const int i2 = ClampIndex(std::max(m_Cursor1Sample, m_Cursor2Sample), n);
        // Both end samples are included because the outline needs them, whereas the sum in
        // SumPlotArea leaves out the first.
        b->CopyRange(i1, i2 - i1 + 1, &xs, &ys);
        // The fill reaches to the zero line, or to the nearer edge of the plot area when zero is
        // out of range.
        const int y0 = std::max(pr.top(), std::min(pr.bottom(), ValueToPixelY(0.0f, p.yMin, p.yMax, pr)));
        QColor fill = p.colour;
        fill.setAlpha(80);
        painter->setPen(Qt::NoPen);
        painter->setBrush(fill);
        // One four-cornered piece per pair of neighbouring samples, so a single sample draws
        // nothing. Where the curve crosses zero between two samples the piece folds into two
        // triangles, and both are filled.
        for (int i = 0; i + 1 < ys.size(); ++i) {
            const int xa = ValueToPixelX(float(xs.at(i)), m_XMin, m_XMax, pr);
            const int xb = ValueToPixelX(float(xs.at(i + 1)), m_XMin, m_XMax, pr);
            const QPoint q[4] = {QPoint(xa, ValueToPixelY(float(ys.at(i)), p.yMin, p.yMax, pr)), QPoint(xa, y0),
                                 QPoint(xb, y0), QPoint(xb, ValueToPixelY(float(ys.at(i + 1)), p.yMin, p.yMax, pr))};
            painter->drawPolygon(q, 4, Qt::OddEvenFill);
        }
        painter->setBrush(Qt::NoBrush);
    }
    DrawBox(painter, pr, m_Cursor2Pos, p.colour, CursorReadoutText(2));
    if (area) {
        QFont bold = ReadoutFont();
        bold.setWeight(75);
        painter->setFont(bold);
        QColor c = p.colour;
        c.setAlpha(200);
        painter->setPen(c);
        // Written along the bottom edge of the plot area, starting at its left side.
        painter->drawText(QRect(QPoint(pr.left() + 2, pr.bottom() - 12), pr.bottomRight()),
                          Qt::AlignLeft | Qt::AlignVCenter, AreaText());
    }
}
