#pragma once
#include <QAbstractTableModel>

// Only the size of a table's grid: the delegates paint every cell from the
// store and the column records, so the model holds no item per cell.
class CTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // No grid grows past this many rows, whatever a series' first X says:
    // the views allocate per row.
    static constexpr int MaxRows = 1 << 24;
    static constexpr int DefaultRows = 100;
    static constexpr int DefaultColumns = 50;

    explicit CTableModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void SetRowCount(int n);
    void SetColumnCount(int n);
    void SetSize(int columns, int rows);
    // Growth without a reset, so the views keep their scroll position and an
    // open editor: used while a run fills the table.
    void GrowTo(int columns, int rows);

private:
    static int BoundRows(int n);
    int m_RowCount = DefaultRows;
    int m_ColumnCount = DefaultColumns;
};
