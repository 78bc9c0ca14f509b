#pragma once
#include <QTableView>

class CTableDelegate;
class CTableRowWindow;

// The data view of a table window. It holds only the rows that fill its
// viewport (a CTableRowWindow over the table's model), so a table of
// millions of rows costs the view no more than a page; its vertical scroll
// bar spans every row of the table and its value is the top row. Scrolling,
// keys, editing and the current cell all work in rows of the table.
class CTableDataView : public QTableView
{
    Q_OBJECT
public:
    explicit CTableDataView(QWidget* parent = nullptr);

    // Shows `source` through the row window (instead of setModel).
    void SetRowSource(QAbstractItemModel* source);
    CTableRowWindow* RowWindow() const { return m_pWindow; }
    // The table row of a row of the view's own model.
    int SourceRow(int viewRow) const;
    // The table row of the current cell (kept while it is scrolled out of the
    // view), -1 when there is none.
    int CurrentSourceRow() const { return m_CurrentRow; }
    // Scrolls so that `row` is the top row.
    void ScrollToRow(int row);
    // Live data: table rows [from, to) have changed and, unless `top` is
    // negative, `top` becomes the top row. Only those rows and the rows that
    // scroll in are painted again; the rows that stay in view move as pixels.
    void ShowNewRows(int from, int to, int top);
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void reset() override;

    // Each repaint has it read every column's rows in view from the store
    // once, instead of once per cell.
    CTableDelegate* m_pFrameDelegate = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QVector<int>& roles = QVector<int>()) override;

private:
    int RowHeight() const;
    // Rows wholly inside the viewport, at least 1.
    int FullRows() const;
    // The scroll range and the window from the table's row count, the
    // viewport and the scroll bar's value.
    void FitWindow();
    // The view's own rows scroll only at the table's end, where the window's
    // row m_Shift is the top row; elsewhere row 0 of the window is.
    void PlaceWindow();
    // Scrolls the least that brings table row `row` wholly into view.
    void EnsureRowShown(int row);

    CTableRowWindow* m_pWindow = nullptr;
    bool m_bFitting = false;
    // Set while ShowNewRows moves the window: it repaints what the move
    // needs itself, instead of the whole viewport.
    bool m_bMovingPixels = false;
    int m_Shift = 0;
    int m_CurrentRow = -1;
    int m_CurrentColumn = -1;
};
