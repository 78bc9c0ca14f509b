#pragma once
#include <QAbstractTableModel>
#include <QPointer>

// Only the size of a table's grid: the delegates paint every cell from the
// store and the column records, so the model holds no item per cell.
class CTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // No grid grows past this many rows, whatever a series' first X says:
    // row sums stay in int and the scroll bar's range stays meaningful.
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
    // Growth without a reset, so the view keeps its scroll position and an
    // open editor: used when data outgrows the announced length.
    void GrowTo(int columns, int rows);

private:
    static int BoundRows(int n);
    int m_RowCount = DefaultRows;
    int m_ColumnCount = DefaultColumns;
};

// The rows of a table model that a view holds at one time: rows
// [Offset(), Offset() + rowCount()) of the source. A view keeps an item per
// row of its model, so it is given this window and nothing in it grows with
// the source's row count. Columns and cell data are the source's.
class CTableRowWindow : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit CTableRowWindow(QObject* parent = nullptr);

    void SetSource(QAbstractItemModel* source);
    QAbstractItemModel* Source() const { return m_pSource.data(); }
    int Offset() const { return m_Offset; }
    int SourceRow(int row) const { return m_Offset + row; }
    // The source row an index stands for, whether it is an index of a window
    // or of the source itself.
    static int SourceRowOf(const QModelIndex& index);

    // Moves and sizes the window. Indexes that views keep follow their
    // source rows; those of rows that leave the window become invalid.
    void SetWindow(int offset, int count);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

Q_SIGNALS:
    // The source's row count changed: the view fits the window again.
    void sourceRowsChanged();

private:
    QModelIndex SourceIndex(const QModelIndex& index) const;
    // Ends a reset that leaves the window empty; the view fills it again
    // where its scroll bar stands.
    void EndEmptied();

    QPointer<QAbstractItemModel> m_pSource;
    QList<QMetaObject::Connection> m_Connections;
    int m_Offset = 0;
    int m_Count = 0;
};
