// Mouse tools of the graph window: cursors, zoom, pan, axis drags, plot
// removal, the timing tool tip and prediction presses.
#include "Gui/Graph/GraphWindow.h"

#include "Base/Helpers.h"
#include "App/Window/Modal.h"
#include "Core/Data/DataBranch.h"
#include "Core/Data/DataManager.h"

#include <QMouseEvent>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {
// Turns presses, moves and releases into new axis ranges, cursor places and prediction points,
// then asks for a repaint. HandleMouseClick decides what was grabbed and stores it in
// m_AxisDragTarget, m_CursorDragState or a tool's dragging flag; mouseMoveEvent picks the drag
// method from these, and mouseReleaseEvent ends the drag. Zoom-box and cursor drags are painted
// over m_Pixmap, so the press has to grab it first. Positions become values through m_PlotRect and
// the current ranges. The sentinel here is GraphNoValue narrowed to float, so that it compares
// equal to stored float values.
const float NoMouseValueF = float(GraphNoValue);
// A point's nearest whole pixel.
QPoint EventPoint(const QMouseEvent* e) { return e->localPos().toPoint(); }
}  // namespace

void CGraphWindow::mousePressEvent(QMouseEvent* event)
{
    QMdiSubWindow::mousePressEvent(event);
    const QPoint p = EventPoint(event);
    HandleMouseClick(p.x(), p.y(), false);
}

void CGraphWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint p = EventPoint(event);
    // Qt sends a plain press before the double click, so HandleMouseClick has already run once
    // with doubleClick false.
    HandleMouseClick(p.x(), p.y(), true);
}

// Tries the targets in a fixed order: prediction tools, scale bands, the remove button, then the
// current tool. A scale band ends the search, so a press there does not reach the tool.
void CGraphWindow::HandleMouseClick(int x, int y, bool doubleClick)
{
    // Brings the window up to date before the grab. The grab leaves out the cursor read-outs, so a
    // drag can draw them at their new place without the old ones showing through.
    repaint();
    GrabPixmap();
    const QPoint pt(x, y);
    const bool inArea = m_PlotRect.contains(pt);
    if (m_bPredictMode && m_ToolMode == ToolPredict && inArea)
        HandlePredictionClick(x, y);
    if (m_bPredictMode && m_ToolMode == ToolErasePrediction && inArea)
        ErasePredictionPoints(x, y);
    // Prediction presses above work during a run; scale drags, cursors, zoom and pan do not.
    if (m_bRunning)
        return;
    if (!m_Plots.isEmpty()) {
        const int band = HitTestScaleArea(x, y);
        if (band == 1 || band == 2) {
            const int plot = band == 1 ? m_LeftScalePlot : m_RightScalePlot;
            if (plot < 0 || plot >= m_Plots.size())
                return;
            // 1 is the left scale, 2 the right one, -1 the X band and -2 no axis drag.
            m_AxisDragTarget = band;
            m_DragPressPos = pt;
            m_AxisDragPlot = plot;
            // Every plot the drag may visit starts from its range at the press.
            for (CPlotRecord& r : m_Plots) {
                r.dragStartMin = r.yMin;
                r.dragStartMax = r.yMax;
            }
            for (CPredictionCurve& c : m_Predictions) {
                c.style.dragStartMin = c.style.yMin;
                if (c.style.dragStartMax == 0.0f)
                    c.style.dragStartMax = c.style.yMax;
            }
            return;
        }
        if (band == -1) {
            if (m_SourceMode == SourceTimingSeries)
                return;
            // Kept apart from m_XMax because DragAxisBand divides this start value by the
            // pointer's ratio and moves it along on each step.
            m_XDragStartMin = m_XMin;
            m_XDragStartMax = m_XMax;
            m_AxisDragTarget = -1;
            m_DragPressPos = pt;
            return;
        }
    }
    if (m_Cursor1Plot != -1) {
        // A double click adds the second cursor and leaves the tool as it is.
        if (doubleClick && m_Cursor2Plot == -1) {
            PlaceCursor(nullptr, false);
            UpdateButtons();
            RepaintWithReason(RepaintFull);
        }
        // The button sits by the first sample of the plot that holds cursor 1, so a plot can be
        // removed here only while it has that cursor.
        if (GetRemoveButtonRect(m_Cursor1Plot).contains(pt)) {
            if (Modal::Ask(nullptr, QString(), tr("Are you sure you want to remove this plot?"),
                           QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
                // A local copy, so that RemovePlot does not depend on what the two cursor calls
                // leave in m_Cursor1Plot.
                const int plot = m_Cursor1Plot;
                PlaceCursor(nullptr, true);
                SetCursorPosition(-1, false, nullptr);
                RemovePlot(plot);
                UpdateAxisTitles();
                PlaceScaleCombos();
                SetModified();
                RepaintWithReason(RepaintFull);
                // The press ends here, or the tool below would act on the changed plot list. After
                // a "No" the press goes on to the tool.
                return;
            }
        }
    }
    switch (m_ToolMode) {
    case ToolZoom:
        if (inArea) {
            m_bZoomDragging = true;
            // A box of one pixel. Released without a move, it gives equal values at both ends,
            // which FinishZoomRect rejects, so a plain click does not zoom.
            m_ZoomRect = QRect(pt, pt);
            m_PressPos = m_LastMousePos = pt;
        }
        break;
    case ToolNone:
        // With no cursor yet, the press places cursor 1 first; the tests below can then grab it in
        // the same press if it landed close enough.
        if (inArea && m_Cursor1Plot == -1 && !m_Plots.isEmpty()) {
            SetCursorPosition(-1, false, &pt);
            RepaintWithReason(RepaintFull);
        }
        m_CursorDragState = 0;
        // A cursor is grabbed within 5 pixels each way: one at (100, 100) answers to x and y from
        // 95 to 105.
        if (m_Cursor1Plot != -1 && std::abs(x - m_Cursor1Pos.x()) <= 5 && std::abs(y - m_Cursor1Pos.y()) <= 5) {
            m_CursorDragState = 1;
            m_DragPressPos = pt;
        }
        // Tested second, so cursor 2 wins where both are in reach.
        if (m_Cursor2Plot != -1 && std::abs(x - m_Cursor2Pos.x()) <= 5 && std::abs(y - m_Cursor2Pos.y()) <= 5) {
            m_CursorDragState = 2;
            m_DragPressPos = pt;
        }
        if (m_CursorDragState != 0) {
            GrabPixmap();
            // An XY drag searches one copy of both series, taken at the grab.
            m_DragXs.clear();
            m_DragYs.clear();
            if (m_SourceMode == SourceXYPlot && m_pDataManager) {
                m_pDataManager->CopyRange(m_XAxisRecord.key, 0, -1, nullptr, &m_DragXs);
                m_pDataManager->CopyRange(GetPlot(m_Cursor1Plot).key, 0, -1, nullptr, &m_DragYs);
            }
        }
        break;
    case ToolPan:
        if (inArea) {
            m_bPanDragging = true;
            m_PressPos = m_LastMousePos = pt;
        }
        break;
    case ToolMoveAnnotation:
        PressAnnotation(x, y, doubleClick);
        break;
    default:
        break;
    }
}

void CGraphWindow::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    QMdiSubWindow::mouseMoveEvent(event);
    const QPoint p = EventPoint(event);
    const QMargins m = contentsMargins();
    const QRect contents(QPoint(m.left(), m.top()), QPoint(width() - 1 - m.right(), height() - m.bottom()));
    // Moves outside the contents are dropped: a drag stands still there and goes on when the
    // pointer returns.
    if (!contents.contains(p))
        return;
    // Placed before the running test, so bars show their values during a run too.
    if (m_SourceMode == SourceTimingSeries)
        ShowPointToolTip(p.x(), p.y());
    if (m_bRunning)
        return;
    const int band = HitTestScaleArea(p.x(), p.y());
    if (band == 1 || band == 2) {
        // The left band needs one plot and the right band two, which is the band number itself.
        if (m_Plots.size() >= band) {
            setCursor(Qt::SizeVerCursor);
            // The scale moves only while the pointer is in the band where the drag began. Leaving
            // it pauses the drag, as the target stays set until the release.
            if (m_AxisDragTarget == band)
                DragAxisBand(p.x(), p.y());
        }
        return;
    }
    if (band == -1) {
        if (!m_Plots.isEmpty() && m_SourceMode != SourceTimingSeries) {
            setCursor(Qt::SizeHorCursor);
            if (m_AxisDragTarget == -1)
                DragAxisBand(p.x(), p.y());
        }
        return;
    }
    setCursor(Qt::ArrowCursor);
    switch (m_ToolMode) {
    case ToolZoom:
        UpdateZoomRect(p);
        break;
    case ToolNone:
        if (m_CursorDragState != 0) {
            DragCursor(p.x(), p.y());
            setCursor(Qt::ArrowCursor);
        }
        break;
    case ToolPan:
        PanDrag(p);
        if (m_PlotRect.contains(p))
            setCursor(Qt::OpenHandCursor);
        break;
    case ToolMoveAnnotation: {
        int scratch = -1;
        if (HitTestAnnotation(p, &scratch) != -1)
            setCursor(Qt::OpenHandCursor);
        if (m_AnnotationPlot != -1 && m_bAnnotationDragging)
            DragAnnotation(p.x(), p.y());
        break;
    }
    default:
        break;
    }
}

void CGraphWindow::mouseReleaseEvent(QMouseEvent* event)
{
    QMdiSubWindow::mouseReleaseEvent(event);
    const QPoint p = EventPoint(event);
    // Read before the target is reset below.
    const bool axisDrag = m_AxisDragTarget != -2;
    m_CursorDragState = 0;
    m_RepaintReason = RepaintFull;
    m_AxisDragTarget = -2;
    // An axis drag changes saved ranges: the project offers to save them.
    if (axisDrag)
        SetModified();
    switch (m_ToolMode) {
    case ToolZoom:
        m_bZoomDragging = false;
        // Also runs when no box was dragged; the empty m_ZoomRect then changes no range.
        FinishZoomRect(p);
        RepaintWithReason(RepaintFull);
        SetModified();
        break;
    case ToolPan:
        // A press without a move leaves both positions equal and does not mark the project as
        // changed.
        if (m_bPanDragging && m_PressPos != m_LastMousePos)
            SetModified();
        m_bPanDragging = false;
        break;
    case ToolMoveAnnotation:
        m_bAnnotationDragging = false;
        SetModified();
        break;
    case ToolNone:
        // DragCursor turned the overlays off; without this the repaint would show no cursors.
        m_bDrawOverlays = true;
        m_DragXs.clear();
        m_DragYs.clear();
        repaint();
        break;
    default:
        break;
    }
}

// ---- Zoom and pan ----

void CGraphWindow::UpdateZoomRect(const QPoint& p)
{
    if (!m_bZoomDragging)
        return;
    const QPoint& a = m_PressPos;
    const QRect& r = m_PlotRect;
    m_PrevZoomRect = m_ZoomRect;
    // Set on each move, because paintEvent goes back to RepaintFull after every paint.
    m_RepaintReason = RepaintZoomRect;
    // Sorts the corners and clips them to the plot area, so any drag direction works: from (300,
    // 200) to (250, 260) gives left 250, top 200, right 300, bottom 260.
    m_ZoomRect = QRect(QPoint(std::max(std::min(a.x(), p.x()), r.left()), std::max(std::min(a.y(), p.y()), r.top())),
                       QPoint(std::min(std::max(a.x(), p.x()), r.right()), std::min(std::max(a.y(), p.y()), r.bottom())));
    repaint();
    m_LastMousePos = p;
}

void CGraphWindow::FinishZoomRect(const QPoint&)
{
    const int x1 = m_ZoomRect.left(), x2 = m_ZoomRect.right();
    const int y1 = m_ZoomRect.top(), y2 = m_ZoomRect.bottom();
    if (x1 <= x2 && y1 <= y2) {
        const float a = float(PixelToValueX(x1, m_XMin, m_XMax, m_PlotRect));
        const float b = float(PixelToValueX(x2, m_XMin, m_XMax, m_PlotRect));
        // On an XY graph one pixel column is enough: its X values may be small.
        const float minWidth = m_SourceMode == SourceXYPlot
                                   ? std::fabs(float(PixelToValueX(m_PlotRect.left() + 1, m_XMin, m_XMax, m_PlotRect)) - m_XMin)
                                   : 1.0f;
        // A box narrower than minWidth keeps the X range: on a time graph, 10 to 10.5 fails
        // because 9.5 is below 10. The Y ranges are judged separately below.
        if (b - minWidth >= a && b > a)
            SetAxisRange(-1, a, b, m_XAxisRecord.autoScale);
        for (short i = 0; i < m_Plots.size(); ++i) {
            const CPlotRecord& r = m_Plots.at(i);
            // Pixel rows grow downwards, so the top edge gives the upper value c. Each plot
            // converts the same two rows through its own scale.
            const float c = float(PixelToValueY(y1, r.yMin, r.yMax, m_PlotRect));
            const float d = float(PixelToValueY(y2, r.yMin, r.yMax, m_PlotRect));
            if (c - 0.0001f > d)
                SetAxisRange(i, d, c, r.autoScale);
        }
    }
    // This rectangle has left 0 and right -1, so it fails the x1 <= x2 test if a release comes
    // without a new box.
    m_ZoomRect = QRect(0, 0, 0, 0);
    m_bZoomDragging = false;
    RepaintWithReason(RepaintFull);
}

void CGraphWindow::PanDrag(const QPoint& p)
{
    if (p == m_LastMousePos || !m_bPanDragging)
        return;
    // The pointer's travel since the last move, in X units. Subtracting it makes the curve follow
    // the pointer: with 0 to 100 over 500 pixels, 10 pixels to the right give 2, and the range
    // becomes -2 to 98.
    const float d = float(PixelToValueX(p.x(), m_XMin, m_XMax, m_PlotRect) -
                          PixelToValueX(m_LastMousePos.x(), m_XMin, m_XMax, m_PlotRect));
    if (m_SourceMode == SourceTimingSeries) {
        if (const CDataBranch* b = GetPlotBranch(0)) {
            const float width = m_XMax - m_XMin;
            const float n = float(b->Count());
            m_XMin -= d;
            m_XMax -= d;
            // Stops at the first bar with the width unchanged: -3 to 17 becomes 0 to 20.
            if (m_XMin < 0.0f) {
                m_XMin = 0.0f;
                m_XMax = width;
            }
            if (m_XMax > n) {
                m_XMax = n;
                m_XMin = n - width;
            }
        }
    } else {
        m_XMin -= d;
        m_XMax -= d;
        for (int i = 0; i < m_Plots.size(); ++i) {
            CPlotRecord r = m_Plots.at(i);
            // Worked out per plot, since the same pixel distance is a different value on each Y
            // scale.
            const float dy = float(PixelToValueY(p.y(), r.yMin, r.yMax, m_PlotRect) -
                                   PixelToValueY(m_LastMousePos.y(), r.yMin, r.yMax, m_PlotRect));
            r.yMin -= dy;
            r.yMax -= dy;
            SetPlot(r, i);
        }
    }
    RepaintWithReason(RepaintFull);
    // Moved last, because both distances above are measured from the previous position.
    m_LastMousePos = p;
}

// ---- Axis drags ----

void CGraphWindow::DragAxisBand(int x, int y)
{
    const QRect& pr = m_PlotRect;
    const int d = m_DragPressPos.y() - pr.top();
    const int e = m_DragPressPos.x() - pr.left();
    // The divisor falls back to 1 for a press on or above the top edge, which avoids a division by
    // zero.
    const float yRatio = float(y - pr.top()) / float(d > 0 ? d : 1);
    const float xRatio = float(x - pr.left()) / float(e > 0 ? e : 1);
    if (m_AxisDragTarget == -1) {
        if (xRatio != 1.0f && xRatio != 0.0f) {
            // Halving the distance from the left edge doubles the maximum: pressed at 400 and now
            // at 200, 100 becomes 200.
            const float newMax = m_XDragStartMax / xRatio;
            // The X drag works in steps: the press point and the start maximum both move on, so
            // the next ratio counts from here. The Y drag below keeps its press point and measures
            // against dragStartMax throughout.
            m_DragPressPos = QPoint(x, y);
            if (std::isfinite(newMax) && newMax > m_XMin) {
                m_XMax = newMax;
                m_XDragStartMax = newMax;
            } else {
                // A maximum that is not finite or not above m_XMin is refused, and the next step
                // starts again from the range shown.
                m_XDragStartMax = m_XMax;
            }
        }
        RepaintWithReason(RepaintFull);
        return;
    }
    if (yRatio == 1.0f)
        return;
    const int plot = m_AxisDragPlot;
    const CDataBranch* b = GetPlotBranch(plot);
    if (!b)
        return;
    QList<int> done;
    // A function's plot is scaled through its parent, so the parent and the plots of its results
    // change by the same ratio.
    if (b->m_FunctionSourceKey >= 0) {
        for (int i = 0; i < m_Plots.size(); ++i)
            if (m_Plots.at(i).key == b->m_ParentKey)
                RescaleLinkedPlots(i, xRatio, yRatio, &done);
        return;
    }
    const CPlotRecord r = GetPlot(plot);
    // Pressed 100 pixels below the top and now at 150, the ratio is 1.5: a range of 0 to 10
    // becomes 0 to 15.
    float newMax = r.yMin + (r.dragStartMax - r.yMin) * yRatio;
    // Written as a negation so that NaN is caught too. It also keeps the maximum above the minimum
    // when the pointer goes over the top edge and the ratio turns negative.
    if (!(newMax - r.yMin >= 0.001f))
        newMax = r.yMin + 0.001f;
    SetAxisRange(short(plot), r.yMin, newMax, r.autoScale);
    done.append(plot);
    const QList<int> linked = b->m_FunctionResultKeys.copy();
    for (int key : linked)
        for (int i = 0; i < m_Plots.size(); ++i)
            if (m_Plots.at(i).key == key)
                RescaleLinkedPlots(i, xRatio, yRatio, &done);
    for (CPredictionCurve& c : m_Predictions)
        if (!c.xValues.isEmpty())
            c.style.yMax = yRatio * c.style.dragStartMax;
    RepaintWithReason(RepaintFull);
}

// Applies the ratio to one plot, then to the plots of its function results, and so on down. `done`
// lists the plots already scaled, so series that refer to each other end the recursion instead of
// looping.
void CGraphWindow::RescaleLinkedPlots(int plot, float, float yRatio, QList<int>* done)
{
    if (plot < 0 || plot >= m_Plots.size() || yRatio == 1.0f || done->contains(plot))
        return;
    done->append(plot);
    const CPlotRecord r = GetPlot(plot);
    // Passes false where the dragged plot passes its own autoScale.
    SetAxisRange(short(plot), r.yMin, r.yMin + (r.dragStartMax - r.yMin) * yRatio, false);
    RepaintWithReason(RepaintFull);
    const CDataBranch* b = GetPlotBranch(plot);
    if (!b)
        return;
    const QList<int> linked = b->m_FunctionResultKeys.copy();
    for (int key : linked)
        for (int i = 0; i < m_Plots.size(); ++i)
            if (m_Plots.at(i).key == key)
                RescaleLinkedPlots(i, 0.0f, yRatio, done);
}

// ---- Cursor drag ----

void CGraphWindow::DragCursor(int x, int y)
{
    if (m_CursorDragState != 1 && m_CursorDragState != 2)
        return;
    const QPoint pt(x, y);
    int nearest = -1;
    const CPlotRecord near = FindNearestPoint(&pt, &nearest);
    // Cursor 1 can change to another plot when that one is nearer; cursor 2 is then placed anew.
    // Dragging cursor 2 does not change the plot.
    if (m_CursorDragState == 1 && near.key != -1 && nearest != m_Cursor1Plot) {
        SetCursorPosition(-1, false, &pt);
        if (m_Cursor2Plot != -1)
            PlaceCursor(nullptr, false);
        // The Y copy belongs to the old plot and is taken again; the X copy is shared by all plots
        // and stays.
        if (m_SourceMode == SourceXYPlot && m_pDataManager)
            m_pDataManager->CopyRange(GetPlot(m_Cursor1Plot).key, 0, -1, nullptr, &m_DragYs);
    }
    const CDataBranch* b = GetPlotBranch(m_Cursor1Plot);
    if (!b)
        return;
    const CPlotRecord r = GetPlot(m_Cursor1Plot);
    float cy = m_CursorDragState == 1 ? m_Cursor1Y : m_Cursor2Y;
    float cx = 0.0f;
    int k = m_CursorDragState == 1 ? m_Cursor1Sample : m_Cursor2Sample;
    const float xv = float(PixelToValueX(x, m_XMin, m_XMax, m_PlotRect));
    if (m_SourceMode == SourceXYPlot) {
        const float yv = float(PixelToValueY(y, r.yMin, r.yMax, m_PlotRect));
        // The two series may differ in length; only indices present in both form a point.
        const int n = std::min(m_DragXs.size(), m_DragYs.size());
        if (n == 0)
            return;
        const float v = FindNearestPointXY(m_DragXs, m_DragYs, xv, yv, &k);
        k = std::max(0, std::min(k, n - 1));
        if (v == NoMouseValueF) {
            cx = 0.0f;
        } else {
            cy = v;
            cx = float(m_DragXs.at(k));
        }
    } else {
        const int n = b->Count();
        const float t0 = float(b->GetTime(0));
        if (n == 0 || xv - t0 < 0.0f || xv - t0 > float(n))
            return;
        int found = k;
        // The search begins 3 units left of the pointer, cut to a whole number and not below 0:
        // 12.7 starts at 9, and 2.5 at 0.
        const float v = FindSampleIndexForX(b, xv, &found, xv - 3.0f > 0.0f ? std::trunc(xv - 3.0f) : 0.0f);
        if (v == NoMouseValueF && found == k)
            return;
        k = std::max(0, std::min(found, n - 1));
        // Read back from the sample found, so the cursor stands on real data and not at the
        // pointer.
        cy = float(b->GetValue(k));
        cx = float(b->GetTime(k));
    }
    const QPoint pos(ValueToPixelX(cx, m_XMin, m_XMax, m_PlotRect), ValueToPixelY(cy, r.yMin, r.yMax, m_PlotRect));
    if (m_CursorDragState == 1) {
        m_Cursor1X = cx;
        m_Cursor1Y = cy;
        m_Cursor1Sample = k;
        m_Cursor1Pos = pos;
    } else {
        m_Cursor2X = cx;
        m_Cursor2Y = cy;
        m_Cursor2Sample = k;
        m_Cursor2Pos = pos;
    }
    m_bDrawOverlays = false;
    // Signed: cursor 1 at sample 40 and cursor 2 at 25 give -15.
    if (m_Cursor2Plot != -1)
        m_CursorSpan = m_Cursor2Sample - m_Cursor1Sample;
    RepaintWithReason(RepaintCursorDrag);
}

void CGraphWindow::ShowPointToolTip(int x, int y)
{
    // Showing a tip may repaint, which rebuilds the list: walk a copy.
    const QList<ToolTipPoint> points = m_ToolTipPoints;
    for (const ToolTipPoint& tp : points) {
        if (!tp.m_Rect.contains(QPoint(x, y)))
            continue;
        // Passing the bar's rectangle lets Qt hide the tip once the pointer leaves the bar.
        QToolTip::showText(mapToGlobal(QPoint(tp.m_Rect.left(), tp.m_Rect.top() - 40)), FormatNumber(tp.m_Value, 3),
                           this, tp.m_Rect);
    }
}

// ---- Predictions ----

void CGraphWindow::HandlePredictionClick(int x, int y)
{
    // last() below needs a curve in the list.
    if (m_Predictions.isEmpty())
        AddPredict();
    const CPredictionCurve& c = m_Predictions.last();
    const double xv = PixelToValueX(x, m_XMin, m_XMax, m_PlotRect);
    // Uses the curve's own Y scale, the one DrawPredictions draws it with, so the point appears
    // under the pointer.
    const double yv = PixelToValueY(y, c.style.yMin, c.style.yMax, m_PlotRect);
    AddPredictionPoint(xv, yv);
    RepaintWithReason(RepaintGrab);
}

// Drops a negative or NaN X. Both lists grow together, because a point is the pair of entries at
// one index.
void CGraphWindow::AddPredictionPoint(double x, double y)
{
    // Points are kept in the order pressed; the drawing joins them, so no
    // padding entries are needed for large X values.
    if (!(x >= 0.0) || m_Predictions.isEmpty())
        return;
    CPredictionCurve& c = m_Predictions.last();
    c.xValues.append(float(x));
    c.yValues.append(float(y));
}

// Erases the whole curve that owns the point hit, not the single point.
void CGraphWindow::ErasePredictionPoints(int x, int y)
{
    if (m_Predictions.isEmpty())
        return;
    // Starting at 5 makes 4 pixels the farthest hit in each direction.
    int bestCurve = -1, bestDx = 5, bestDy = 5;
    for (int ci = 0; ci < m_Predictions.size(); ++ci) {
        const CPredictionCurve& c = m_Predictions.at(ci);
        for (int i = 0; i < c.xValues.size() && i < c.yValues.size(); ++i) {
            if (c.yValues.at(i) == NoMouseValueF)
                continue;
            const int dx = std::abs(ValueToPixelX(c.xValues.at(i), m_XMin, m_XMax, m_PlotRect) - x);
            const int dy = std::abs(ValueToPixelY(c.yValues.at(i), c.style.yMin, c.style.yMax, m_PlotRect) - y);
            // A later point must be closer both ways to win: after a hit at (3, 1), one at (1, 2)
            // does not replace it.
            if (dx <= 4 && dy <= 4 && dx < bestDx && dy < bestDy) {
                bestCurve = ci;
                bestDx = dx;
                bestDy = dy;
            }
        }
    }
    if (bestCurve < 0)
        return;
    m_Predictions[bestCurve].xValues.clear();
    m_Predictions[bestCurve].yValues.clear();
    // The last curve stays in the list, emptied, and takes the next prediction press.
    if (m_Predictions.size() >= 2)
        m_Predictions.removeAt(bestCurve);
    RepaintWithReason(RepaintGrab);
}
