#pragma once
#include <QHash>
#include <QList>
#include <QPersistentModelIndex>
#include <QString>
#include <QStyledItemDelegate>
#include <QWidget>

#include <memory>

class CHistoryTreeItem;
class CHistoryWindow;
struct CHistoryRowLook;
class QAbstractItemView;
class QLabel;
class QMimeData;
class QPushButton;

// What the run and series rows share: their place in the tree, the delete
// button that follows the runs, and the question before deleting.
class CHistoryRow : public QWidget
{
    Q_OBJECT
public:
    void ConnectSignals();

    QPushButton* deleteButton = nullptr;

public Q_SLOTS:
    void disableDelete();
    void enableDelete();
    virtual void onDelete() = 0;

protected:
    CHistoryRow(const QModelIndex& parentIndex, CHistoryTreeItem* item, CHistoryWindow* window);
    // The question, in the row class's own words; true for Yes.
    bool ConfirmDelete();
    // Takes this row (and the rows below it) out of the tree.
    void RemoveOwnRow();
    // Only a left press on the row's picture starts a drag, on the press itself.
    static bool StartsDrag(QMouseEvent* event, const QLabel* icon);

    CHistoryWindow* m_pWindow;
    QPersistentModelIndex m_ParentIndex;
    CHistoryTreeItem* m_pItem;
};

// The widget on a run row: folder picture, run name and delete button.
// Pressing the picture drags the run's keys.
class DataFolderEditor : public CHistoryRow
{
    Q_OBJECT
public:
    DataFolderEditor(int runId, const QModelIndex& parentIndex, CHistoryTreeItem* item, CHistoryWindow* window);

    void SetName(const QString& name);
    void SetIcon(const QString& iconPath);

    QString Name() const { return m_Name; }
    // The drag's content: the run name, then its keys depth first.
    QList<int> DragKeys() const;
    QMimeData* MakeDragData() const;

    QLabel* folderIcon;
    QLabel* Caption;

public Q_SLOTS:
    void onDelete() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    int m_RunId;
    QString m_Name;
};

// The widget on a series row: kind icon, caption (elided, full text as tool
// tip) and delete button. Pressing the icon drags the series and what was
// derived from it.
class DataBranchEditor : public CHistoryRow
{
    Q_OBJECT
public:
    DataBranchEditor(int seriesKey, const QModelIndex& parentIndex, CHistoryTreeItem* item, CHistoryWindow* window);

    // `detail` (a fit's equation and quality) joins the name in the tool tip.
    void SetName(const QString& name, const QString& detail = QString());
    void SetRunName(const QString& runName) { m_RunName = runName; }
    void SetIcon(const QPixmap& icon);

    QString Name() const { return m_Name; }
    QString RunName() const { return m_RunName; }
    QList<int> DragKeys() const;
    QMimeData* MakeDragData() const;

    QLabel* sensorIconLabel;
    QLabel* captionLabel;

public Q_SLOTS:
    void onDelete() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowElided();

    int m_SeriesKey;
    QString m_Name;
    QString m_RunName;
};

// Draws every row of the history tree as its row widget looks, without a
// widget per row: one hidden widget of each kind is set to the row's look,
// laid out at the row's size and drawn into the view. The window makes the
// real row widget of a row only when the user reaches it (pointer over the
// row, a press) or code asks for it.
class CHistoryRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CHistoryRowDelegate(CHistoryWindow* window);
    ~CHistoryRowDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
    // Where the row's widget lies (and its drawing) within the row.
    QRect RowRect(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    QRect RowRect(const QAbstractItemView* view, const QModelIndex& index) const;

private:
    CHistoryRow* Template(const CHistoryRowLook& look, const QSize& size) const;

    CHistoryWindow* m_pWindow;
    // Never shown; holds the two drawing templates.
    std::unique_ptr<QWidget> m_pHolder;
    DataFolderEditor* m_pRunTemplate = nullptr;
    DataBranchEditor* m_pSeriesTemplate = nullptr;
    // Row size hints by kind of row and picture.
    mutable QHash<quint64, QSize> m_Hints;
};
