/*
 * Two item models: a grid that stores nothing but its row and column counts, and a movable window
 * on the rows of another model. The window turns its own row numbers into source rows by adding
 * its offset and then asks the source for data, flags and edits. It passes on the source's resets
 * and column changes, but answers new or removed rows just by announcing sourceRowsChanged, so its
 * user has to call SetWindow before those rows show. Counts change between the matching begin and
 * end calls of Qt, which views rely on to stay in step.
 */
#include "Gui/Table/TableModel.h"

#include <algorithm>

CTableModel::CTableModel(QObject* parent) : QAbstractTableModel(parent) {}

int CTableModel::rowCount(const QModelIndex&) const { return m_RowCount; }

int CTableModel::columnCount(const QModelIndex&) const { return m_ColumnCount; }

QVariant CTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || !index.model())
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignHCenter | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return QVariant();
    // Row 2 reads "1" and row 3 reads "2"; rows 0 and 1 carry no number.
    if (index.column() == 0 && index.row() >= 2)
        return QString::number(index.row() - 1);
    if (index.row() == 1 && index.column() == 1)
        return tr("Time (mm:ss)");
    return QVariant();
}

// Reports success without storing the value or emitting dataChanged, since there is no storage per
// cell here.
bool CTableModel::setData(const QModelIndex&, const QVariant&, int) { return true; }

Qt::ItemFlags CTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::ItemIsEnabled;
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

// A count of 0 becomes the default 100 rows, so an empty table still shows a grid. A negative
// count gives 0 rows, and 20,000,000 is cut to 16,777,216.
int CTableModel::BoundRows(int n) { return n == 0 ? DefaultRows : std::clamp(n, 0, MaxRows); }

void CTableModel::SetRowCount(int n)
{
    beginResetModel();
    m_RowCount = BoundRows(n);
    endResetModel();
}

void CTableModel::SetColumnCount(int n)
{
    beginResetModel();
    m_ColumnCount = std::max(n, 0);
    endResetModel();
}

void CTableModel::SetSize(int columns, int rows)
{
    // One reset covers both counts, so a view never sees the new column count with the old row
    // count.
    beginResetModel();
    m_ColumnCount = std::max(columns, 0);
    m_RowCount = BoundRows(rows);
    endResetModel();
}

void CTableModel::GrowTo(int columns, int rows)
{
    // Smaller counts are ignored, so this never shrinks the grid. Going from 100 to 150 rows
    // announces rows 100 to 149, as Qt takes the last row inclusively.
    rows = std::min(rows, MaxRows);
    if (rows > m_RowCount) {
        beginInsertRows(QModelIndex(), m_RowCount, rows - 1);
        m_RowCount = rows;
        endInsertRows();
    }
    if (columns > m_ColumnCount) {
        beginInsertColumns(QModelIndex(), m_ColumnCount, columns - 1);
        m_ColumnCount = columns;
        endInsertColumns();
    }
}

// ---- The rows a view holds ----

CTableRowWindow::CTableRowWindow(QObject* parent) : QAbstractTableModel(parent) {}

void CTableRowWindow::SetSource(QAbstractItemModel* source)
{
    beginResetModel();
    // Without this the former source would go on resetting and resizing the window after it was
    // replaced.
    for (const QMetaObject::Connection& c : m_Connections)
        disconnect(c);
    m_Connections.clear();
    m_pSource = source;
    m_Offset = 0;
    m_Count = 0;
    if (source) {
        // A reset of the source empties the window; the view then fills it
        // again where its scroll bar stands.
        m_Connections << connect(source, &QAbstractItemModel::modelAboutToBeReset, this,
                                 &CTableRowWindow::beginResetModel);
        m_Connections << connect(source, &QAbstractItemModel::modelReset, this, &CTableRowWindow::EndEmptied);
        // columnCount() reads the source directly and so changes between these two signals;
        // relaying both keeps that change inside a begin/end pair of this model too.
        m_Connections << connect(source, &QAbstractItemModel::columnsAboutToBeInserted, this,
                                 [this](const QModelIndex&, int first, int last) {
                                     beginInsertColumns(QModelIndex(), first, last);
                                 });
        m_Connections << connect(source, &QAbstractItemModel::columnsInserted, this,
                                 &CTableRowWindow::endInsertColumns);
        m_Connections << connect(source, &QAbstractItemModel::columnsAboutToBeRemoved, this,
                                 [this](const QModelIndex&, int first, int last) {
                                     beginRemoveColumns(QModelIndex(), first, last);
                                 });
        m_Connections << connect(source, &QAbstractItemModel::columnsRemoved, this,
                                 &CTableRowWindow::endRemoveColumns);
        m_Connections << connect(source, &QAbstractItemModel::rowsInserted, this,
                                 &CTableRowWindow::sourceRowsChanged);
        // Rows taken out of the source: the window starts again from empty.
        m_Connections << connect(source, &QAbstractItemModel::rowsRemoved, this, [this] {
            beginResetModel();
            EndEmptied();
        });
    }
    endResetModel();
}

void CTableRowWindow::EndEmptied()
{
    // Ends a reset that the caller has begun. The signal comes after endResetModel because a
    // handler may call SetWindow, whose row insertion must not be nested in a reset.
    m_Offset = 0;
    m_Count = 0;
    endResetModel();
    emit sourceRowsChanged();
}

int CTableRowWindow::SourceRowOf(const QModelIndex& index)
{
    if (const auto* window = qobject_cast<const CTableRowWindow*>(index.model()))
        return window->SourceRow(index.row());
    return index.row();
}

void CTableRowWindow::SetWindow(int offset, int count)
{
    // Works in two steps: the offset moves first at the old size, then rows are added or dropped
    // at the end.
    offset = std::max(offset, 0);
    count = std::max(count, 0);
    const bool moved = offset != m_Offset;
    if (persistentIndexList().isEmpty()) {
        m_Offset = offset;
        if (moved && m_Count > 0 && columnCount() > 0)
            emit dataChanged(index(0, 0), index(m_Count - 1, columnCount() - 1));
    } else if (moved || count < m_Count) {
        // An open editor, the current cell, a selection: each stays on its
        // row, or goes when its row leaves the window (rather than moving to
        // a row next to it, as a removal of its row would do).
        const int kept = std::min(count, m_Count);
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        // Read after layoutAboutToBeChanged, because selection models and views may create
        // persistent indexes in answer to that signal.
        const QModelIndexList from = persistentIndexList();
        QModelIndexList to;
        to.reserve(from.size());
        for (const QModelIndex& i : from) {
            // Moving the offset from 100 to 110 takes window row 15, source row 115, to row 5;
            // window row 5 would become -5 and is made invalid.
            const qint64 row = qint64(m_Offset) + i.row() - offset;
            to << (row >= 0 && row < kept ? createIndex(int(row), i.column()) : QModelIndex());
        }
        changePersistentIndexList(from, to);
        m_Offset = offset;
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }
    if (count > m_Count) {
        beginInsertRows(QModelIndex(), m_Count, count - 1);
        m_Count = count;
        endInsertRows();
    } else if (count < m_Count) {
        // Indexes on the dropped tail were already made invalid above, so this removal has none
        // left to shift.
        beginRemoveRows(QModelIndex(), count, m_Count - 1);
        m_Count = count;
        endRemoveRows();
    }
}

int CTableRowWindow::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_Count; }

int CTableRowWindow::columnCount(const QModelIndex& parent) const
{
    return (parent.isValid() || !m_pSource) ? 0 : m_pSource->columnCount();
}

QModelIndex CTableRowWindow::SourceIndex(const QModelIndex& index) const
{
    // An index of another model is refused, since its row would not be relative to this offset.
    if (!m_pSource || !index.isValid() || index.model() != this)
        return QModelIndex();
    return m_pSource->index(SourceRow(index.row()), index.column());
}

QVariant CTableRowWindow::data(const QModelIndex& index, int role) const
{
    const QModelIndex source = SourceIndex(index);
    return source.isValid() ? m_pSource->data(source, role) : QVariant();
}

bool CTableRowWindow::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const QModelIndex source = SourceIndex(index);
    return source.isValid() && m_pSource->setData(source, value, role);
}

Qt::ItemFlags CTableRowWindow::flags(const QModelIndex& index) const
{
    const QModelIndex source = SourceIndex(index);
    return source.isValid() ? m_pSource->flags(source) : Qt::ItemIsEnabled;
}
