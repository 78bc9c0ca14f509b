#include "Gui/Table/TableDataView.h"

#include "Gui/Table/TableDelegate.h"
#include "Gui/Table/TableModel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

namespace {
// Puts a scroll bar back as it was, without a signal: the base view sets the
// vertical bar in rows of its window while it lays out or scrolls
// sideways, and the bar stays in rows of the table.
class BarKeeper
{
public:
    explicit BarKeeper(QScrollBar* bar)
        : m_pBar(bar), m_Blocker(bar), m_Min(bar->minimum()), m_Max(bar->maximum()), m_Value(bar->value()),
          m_Page(bar->pageStep()), m_Step(bar->singleStep())
    {
    }
    ~BarKeeper()
    {
        m_pBar->setRange(m_Min, m_Max);
        m_pBar->setValue(m_Value);
        m_pBar->setPageStep(m_Page);
        m_pBar->setSingleStep(m_Step);
    }

private:
    QScrollBar* m_pBar;
    QSignalBlocker m_Blocker;
    int m_Min, m_Max, m_Value, m_Page, m_Step;
};
}  // namespace

CTableDataView::CTableDataView(QWidget* parent) : QTableView(parent)
{
    // The bar's value is the top row, whatever the style prefers.
    setVerticalScrollMode(ScrollPerItem);
}

void CTableDataView::SetRowSource(QAbstractItemModel* source)
{
    if (!m_pWindow) {
        m_pWindow = new CTableRowWindow(this);
        connect(m_pWindow, &CTableRowWindow::sourceRowsChanged, this, &CTableDataView::FitWindow);
    }
    m_pWindow->SetSource(source);
    if (model() != m_pWindow)
        setModel(m_pWindow);
    FitWindow();
}

int CTableDataView::SourceRow(int viewRow) const { return m_pWindow ? m_pWindow->SourceRow(viewRow) : viewRow; }

int CTableDataView::RowHeight() const { return std::max(1, verticalHeader()->defaultSectionSize()); }

int CTableDataView::FullRows() const { return std::max(1, viewport()->height() / RowHeight()); }

void CTableDataView::PlaceWindow()
{
    const int y = m_Shift > 0 && m_Shift < verticalHeader()->count() ? verticalHeader()->sectionPosition(m_Shift) : 0;
    if (verticalHeader()->offset() != y) {
        verticalHeader()->setOffset(y);
        viewport()->update();
    }
}

void CTableDataView::FitWindow()
{
    if (!m_pWindow || m_bFitting)
        return;
    const QScopedValueRollback<bool> fitting(m_bFitting, true);
    const QAbstractItemModel* source = m_pWindow->Source();
    const int total = source ? source->rowCount() : 0;
    const int full = FullRows();
    QScrollBar* bar = verticalScrollBar();
    bar->setRange(0, std::max(0, total - full));
    bar->setPageStep(full);
    bar->setSingleStep(1);
    const int top = bar->value();
    // The rows in view and the one cut by the bottom edge, with one to spare:
    // a size that depends on the viewport alone. At the table's end the
    // window stops at the last row and its first rows lie above the view.
    const int count = std::min(viewport()->height() / RowHeight() + 2, total);
    const int offset = std::clamp(top, 0, std::max(0, total - count));
    const bool moved = offset != m_pWindow->Offset() || top - offset != m_Shift;
    // An editor whose row leaves the window stores what it holds, as when
    // it loses the focus.
    if (offset != m_pWindow->Offset() && state() == EditingState) {
        const QModelIndex edited = currentIndex();
        if (QWidget* editor = edited.isValid() ? indexWidget(edited) : nullptr) {
            const int row = m_pWindow->SourceRow(edited.row());
            if (row < offset || row >= offset + count) {
                commitData(editor);
                closeEditor(editor, QAbstractItemDelegate::NoHint);
            }
        }
    }
    m_pWindow->SetWindow(offset, count);
    m_Shift = top - offset;
    PlaceWindow();
    if (moved && !m_bMovingPixels)
        viewport()->update();
}

void CTableDataView::updateGeometries()
{
    {
        const BarKeeper keep(verticalScrollBar());
        QTableView::updateGeometries();
    }
    PlaceWindow();
    FitWindow();
}

void CTableDataView::scrollContentsBy(int dx, int dy)
{
    if (dx)
        QTableView::scrollContentsBy(dx, 0);
    // Rows move by moving the window; the view's own rows stay in place.
    if (dy)
        FitWindow();
}

void CTableDataView::EnsureRowShown(int row)
{
    QScrollBar* bar = verticalScrollBar();
    const int top = bar->value();
    if (row < top)
        bar->setValue(row);
    else if (row > top + FullRows() - 1)
        bar->setValue(row - FullRows() + 1);
}

void CTableDataView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (!m_pWindow || !index.isValid() || index.model() != m_pWindow) {
        QTableView::scrollTo(index, hint);
        return;
    }
    const int row = m_pWindow->SourceRow(index.row());
    const int column = index.column();
    QScrollBar* bar = verticalScrollBar();
    switch (hint) {
    case EnsureVisible: EnsureRowShown(row); break;
    case PositionAtTop: bar->setValue(row); break;
    case PositionAtBottom: bar->setValue(row - FullRows() + 1); break;
    case PositionAtCenter: bar->setValue(row - FullRows() / 2); break;
    }
    const int local = row - m_pWindow->Offset();
    if (local < 0 || local >= m_pWindow->rowCount())
        return;
    // The column as the base brings it into view; the rows stay.
    {
        const BarKeeper keep(bar);
        QTableView::scrollTo(m_pWindow->index(local, column), hint);
    }
    PlaceWindow();
}

void CTableDataView::ScrollToRow(int row)
{
    // The range may lag behind rows the model has just gained.
    if (row > verticalScrollBar()->maximum())
        FitWindow();
    if (row == verticalScrollBar()->value())
        return;
    // A live run moves the view by many rows at a time, so every row is drawn
    // anew anyway. A scroll of a view that another window overlaps would
    // invalidate the whole area under it, down to the workspace, and repaint
    // every window there; an update of the view repaints the view alone.
    QWidget* rows = viewport();
    const bool enabled = rows->updatesEnabled();
    rows->setUpdatesEnabled(false);
    verticalScrollBar()->setValue(row);
    rows->setUpdatesEnabled(enabled);
    rows->update();
}

// Whether a widget stacked above `w` (another window of the workspace, for
// one) covers part of it.
static bool CoveredFromAbove(const QWidget* w)
{
    QRect area = w->rect();
    for (const QWidget* at = w; at->parentWidget() && !at->isWindow(); at = at->parentWidget()) {
        const QWidget* parent = at->parentWidget();
        area = area.translated(at->pos()) & parent->rect();
        if (area.isEmpty())
            return false;
        // Children are kept in stacking order, the topmost last.
        const QObjectList& siblings = parent->children();
        for (int i = siblings.indexOf(const_cast<QWidget*>(at)) + 1; i < siblings.size(); ++i) {
            const auto* sibling = qobject_cast<const QWidget*>(siblings.at(i));
            if (sibling && !sibling->isWindow() && sibling->isVisible() && sibling->geometry().intersects(area))
                return true;
        }
    }
    return false;
}

void CTableDataView::ShowNewRows(int from, int to, int top)
{
    if (!m_pWindow) {
        viewport()->update();
        return;
    }
    QScrollBar* bar = verticalScrollBar();
    if (top >= 0) {
        // The range may lag behind rows the model has just gained.
        if (top > bar->maximum())
            FitWindow();
        top = std::clamp(top, bar->minimum(), bar->maximum());
    }
    const int before = bar->value();
    if (top >= 0 && top != before) {
        const int shift = m_Shift;
        // Moved as pixels only in the plain case: with an editor open, with
        // every row in view another one, or under another window (whose
        // area a move of pixels would have painted again, down to the
        // workspace) all rows are drawn anew.
        if (state() == EditingState || std::abs(top - before) >= FullRows() || CoveredFromAbove(viewport())) {
            ScrollToRow(top);
            return;
        }
        {
            const QScopedValueRollback<bool> moving(m_bMovingPixels, true);
            bar->setValue(top);
        }
        if (m_Shift != shift) {
            viewport()->update();
            return;
        }
        // The rows still in view move up as they are; the ones that come in
        // at the bottom are exposed and painted.
        viewport()->scroll(0, (before - top) * RowHeight());
    }
    // The rows whose cells changed, where they are in view.
    const int first = std::max(from, m_pWindow->Offset()) - m_pWindow->Offset();
    const int last = std::min(to, m_pWindow->Offset() + m_pWindow->rowCount()) - 1 - m_pWindow->Offset();
    if (first > last)
        return;
    const int y0 = rowViewportPosition(first);
    const int y1 = rowViewportPosition(last) + rowHeight(last);
    viewport()->update(QRect(0, y0, viewport()->width(), y1 - y0));
}

void CTableDataView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                 const QVector<int>& roles)
{
    // The window moved over the source: ShowNewRows repaints what that needs.
    if (m_bMovingPixels)
        return;
    QTableView::dataChanged(topLeft, bottomRight, roles);
}

QModelIndex CTableDataView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QAbstractItemModel* source = m_pWindow ? m_pWindow->Source() : nullptr;
    if (!source)
        return QTableView::moveCursor(action, modifiers);
    const int total = source->rowCount();
    const int columns = source->columnCount();
    if (total <= 0 || columns <= 0)
        return QModelIndex();
    // In rows of the table: the current cell may lie outside the window.
    const QModelIndex current = currentIndex();
    int row = current.isValid() ? m_pWindow->SourceRow(current.row()) : m_CurrentRow;
    int column = current.isValid() ? current.column() : m_CurrentColumn;
    if (row < 0 || column < 0) {
        // No current cell yet: the first one in view, without scrolling (the
        // view asks for it when it gains the focus).
        return m_pWindow->index(std::min(m_Shift, m_pWindow->rowCount() - 1), 0);
    }
    {
        const int page = FullRows();
        const bool control = modifiers & Qt::ControlModifier;
        switch (action) {
        case MoveUp: --row; break;
        case MoveDown: ++row; break;
        case MovePageUp: row -= page; break;
        case MovePageDown: row += page; break;
        case MoveLeft: --column; break;
        case MoveRight: ++column; break;
        case MoveHome:
            column = 0;
            if (control)
                row = 0;
            break;
        case MoveEnd:
            column = columns - 1;
            if (control)
                row = total - 1;
            break;
        case MoveNext:
            if (++column >= columns) {
                column = 0;
                ++row;
            }
            break;
        case MovePrevious:
            if (--column < 0) {
                column = columns - 1;
                --row;
            }
            break;
        }
    }
    row = std::clamp(row, 0, total - 1);
    column = std::clamp(column, 0, columns - 1);
    EnsureRowShown(row);
    const int local = row - m_pWindow->Offset();
    if (local < 0 || local >= m_pWindow->rowCount())
        return QModelIndex();
    return m_pWindow->index(local, column);
}

void CTableDataView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (m_pWindow && current.isValid() && current.model() == m_pWindow) {
        m_CurrentRow = m_pWindow->SourceRow(current.row());
        m_CurrentColumn = current.column();
    }
    QTableView::currentChanged(current, previous);
}

void CTableDataView::keyPressEvent(QKeyEvent* event)
{
    // The current cell scrolled out of the window is still the one copied.
    const QAbstractItemModel* source = m_pWindow ? m_pWindow->Source() : nullptr;
    if (source && event == QKeySequence::Copy && !currentIndex().isValid() && m_CurrentRow >= 0) {
        const QVariant text = source->data(source->index(m_CurrentRow, m_CurrentColumn), Qt::DisplayRole);
        if (text.canConvert<QString>())
            QGuiApplication::clipboard()->setText(text.toString());
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void CTableDataView::reset()
{
    m_CurrentRow = -1;
    m_CurrentColumn = -1;
    QTableView::reset();
}

void CTableDataView::paintEvent(QPaintEvent* event)
{
    if (!m_pFrameDelegate || !model()) {
        QTableView::paintEvent(event);
        return;
    }
    // Only the rows this paint covers (a live repaint covers a few).
    const int rows = model()->rowCount();
    const QRect area = event->rect();
    int first = rowAt(area.top());
    int last = rowAt(area.bottom());
    if (first < 0)
        first = 0;
    if (last < 0)
        last = rows - 1;
    m_pFrameDelegate->BeginFrame(SourceRow(first), SourceRow(last));
    QTableView::paintEvent(event);
    m_pFrameDelegate->EndFrame();
}
