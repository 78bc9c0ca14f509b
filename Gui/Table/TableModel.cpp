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
    if (index.column() == 0 && index.row() >= 2)
        return QString::number(index.row() - 1);
    if (index.row() == 1 && index.column() == 1)
        return tr("Time (mm:ss)");
    return QVariant();
}

bool CTableModel::setData(const QModelIndex&, const QVariant&, int) { return true; }

Qt::ItemFlags CTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::ItemIsEnabled;
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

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
    beginResetModel();
    m_ColumnCount = std::max(columns, 0);
    m_RowCount = BoundRows(rows);
    endResetModel();
}

void CTableModel::GrowTo(int columns, int rows)
{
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
