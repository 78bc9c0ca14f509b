#pragma once
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QList>
#include <QStyledItemDelegate>
#include <QVector>

class CDataManager;
class CSensorInfo;
class CTableColumn;

// Paints and edits the data cells of a table window straight from the store:
// view column 0 the row number, 1 the time of the row, c >= 2 the value of
// data column c - 2. Row r of a series shows its value r - (first X).
class CTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CTableDelegate(QObject* parent = nullptr);
    ~CTableDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

    void NewColumnRecord();
    void NewTimeColumn();
    // Points this delegate at another's column list and records, so the two
    // views of one window share one layout.
    void ShareColumns(const CTableDelegate& other);

    int RowCountNeeded() const;
    int FindColumnByKey(int key) const;
    QFont ViewColumnFont(int viewColumn) const;
    QString RowNumberText(int row) const;
    QString RowTimeText(int row) const;
    QString LockedCellText(int row, int listIndex) const;
    bool IsEditableCell(int viewColumn, int row) const;
    void SetCellValue(int key, int row, double value);
    void DrawGrid(QPainter* painter, const QStyleOptionViewItem& option, bool top, bool right, bool bottom,
                  bool left) const;
    int ColumnWidth() const;

    // The row of a series' first value: its first X truncated toward zero, a
    // non-finite X counting as 0, bounded so row sums stay far inside 64 bits.
    static qint64 FirstRowOf(double firstX);

    // One repaint of the view: each column's series is looked up once and
    // only rows [firstRow, lastRow] are copied; cells outside read directly.
    void BeginFrame(int firstRow, int lastRow);
    void EndFrame();

    QList<CTableColumn*>* m_pColumns = nullptr;
    CTableColumn* m_pRowNumberColumn = nullptr;
    CTableColumn* m_pIndexColumn = nullptr;
    QFont m_DefaultFont;
    QColor m_BackgroundColor = QColor(238, 238, 238, 255);
    CDataManager* m_pDataManager = nullptr;
    // Tells apart series of one run that read alike (column titles).
    const CSensorInfo* m_pCatalogue = nullptr;
    double m_SavedValue = 0.0;
    // "name(unit)" of a column as shown, with the sensor's name where
    // another series of the run has the same name.
    QString ColumnTitle(const CTableColumn* column) const;
    QColor m_GridColor;
    int m_PlaybackRow = -1;

Q_SIGNALS:
    void saveCellVal(double value);
    void cellValChanged(int key, int row);

public Q_SLOTS:
    void onSaveCellVal(double value);

protected:
    const CTableColumn* ColumnRecord(int viewColumn) const;

private:
    // Where one column's series lies in rows, and the values of the frame.
    struct SeriesSpan {
        bool exists = false;
        qint64 firstRow = 0;
        int count = 0;
        int copiedFrom = 0;  // sample index of y[0]
        QVector<double> y;
    };
    SeriesSpan SpanOf(int key) const;
    // The sample a cell shows: false when the column's series has none there.
    bool SampleAt(int listIndex, int row, double* value) const;

    QList<CTableColumn*> m_OwnColumns;
    bool m_bInFrame = false;
    int m_FrameRowCount = 0;
    QVector<SeriesSpan> m_Frame;
};

// Paints the one-row header view: an icon band of 50 pixels, then the run
// name, series name and unit on the column's colour. Header cells do not edit.
class CTableDelegate_Header : public CTableDelegate
{
    Q_OBJECT
public:
    static constexpr int IconBand = 50;
    explicit CTableDelegate_Header(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The title of a view column as drawn in `width` pixels: run name and
    // series name with unit, each line elided where it is wider (the window's
    // header tool tip then shows the whole title).
    QString TitleText(int viewColumn, const QFontMetrics& metrics, int width) const;
};
