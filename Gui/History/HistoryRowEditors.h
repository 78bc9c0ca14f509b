#pragma once
#include <QList>
#include <QPersistentModelIndex>
#include <QString>
#include <QWidget>

class CHistoryTreeItem;
class CHistoryWindow;
class QLabel;
class QMimeData;
class QPushButton;

// The widget on a run row: folder picture, run name and delete button.
// Pressing the picture drags the run's keys.
class DataFolderEditor : public QWidget
{
    Q_OBJECT
public:
    DataFolderEditor(int runId, const QModelIndex& parentIndex, CHistoryTreeItem* item, CHistoryWindow* window);

    void ConnectSignals();
    void SetName(const QString& name);
    void SetIcon(const QString& iconPath);

    int RunId() const { return m_RunId; }
    QString Name() const { return m_Name; }
    // The drag's content: the run name, then its keys depth first.
    QList<int> DragKeys() const;
    QMimeData* MakeDragData() const;

    QLabel* folderIcon;
    QLabel* Caption;
    QPushButton* deleteButton;

public Q_SLOTS:
    void disableDelete();
    void enableDelete();
    void onDelete();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    CHistoryWindow* m_pWindow;
    QPersistentModelIndex m_ParentIndex;
    CHistoryTreeItem* m_pItem;
    int m_RunId;
    QString m_Name;
};

// The widget on a series row: kind icon, caption (elided, full text as tool
// tip) and delete button. Pressing the icon drags the series and what was
// derived from it.
class DataBranchEditor : public QWidget
{
    Q_OBJECT
public:
    DataBranchEditor(int seriesKey, const QModelIndex& parentIndex, CHistoryTreeItem* item, CHistoryWindow* window);

    void ConnectSignals();
    void SetName(const QString& name);
    void SetRunName(const QString& runName) { m_RunName = runName; }
    void SetIcon(const QPixmap& icon);

    int SeriesKey() const { return m_SeriesKey; }
    QString Name() const { return m_Name; }
    QString RunName() const { return m_RunName; }
    QList<int> DragKeys() const;
    QMimeData* MakeDragData() const;

    QLabel* sensorIconLabel;
    QLabel* captionLabel;
    QPushButton* deleteButton;

public Q_SLOTS:
    void disableDelete();
    void enableDelete();
    void onDelete();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowElided();

    CHistoryWindow* m_pWindow;
    QPersistentModelIndex m_ParentIndex;
    CHistoryTreeItem* m_pItem;
    int m_SeriesKey;
    QString m_Name;
    QString m_RunName;
};
