#pragma once
#include "App/Window/SciventaWindow.h"

#include <QHash>
#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QSet>

class CDataBranch;
class CDataFolder;
class CHistoryRowDelegate;
class CHistoryTreeItem;
class CHistoryTreeModel;
class QMouseEvent;
struct CHistoryRowLook;
class CWorkspaceBase;
class QTreeView;
class QVBoxLayout;

// The tree of the project's runs, their series and what was derived from
// them. One history window lives as long as the workspace; closing hides it.
// GUI thread only.
class CHistoryWindow : public CSciventaWindow
{
    Q_OBJECT
public:
    CHistoryWindow(CWorkspaceBase* workspace, Qt::WindowFlags flags = Qt::WindowFlags());

    void SetupWindow() override;
    // Sets the texts taken in the constructor again, in the language
    // installed since (the window is built before the translations).
    void Retranslate();
    int SaveToStream(QDataStream&) override { return 0; }
    int LoadFromStream(QDataStream&) override { return 0; }

    void Clear();
    void ExpandItem();
    bool IsEmpty() const;
    void RebuildFromRuns(bool deleteEnabled);
    QModelIndex InsertFolderRow(int runId, bool deleteEnabled);
    void InsertChildrenRecursive(int parentKey, CDataBranch* series, bool deleteEnabled);

    QTreeView* TreeView() const { return treeView; }
    CHistoryTreeModel* Model() const { return m_pModel; }
    // The row of a run id or series key (invalid when none); through the
    // model's key hash, so building a large tree stays linear.
    QModelIndex FindKeyRow(int key) const;
    // The row widget of a key, made now if the row has none yet (rows are
    // drawn until the user reaches them); null when no row holds the key.
    QWidget* RowWidget(int key) const;

    // Deletion, shared by the row widgets. Each announces every key on the
    // hub just before the store forgets it, deepest first and among siblings
    // last first, and stops at the first refusal of the store (a run being
    // recorded); false then. Every deletion marks the project modified.
    bool DeleteSeriesTree(int key);
    bool DeleteRun(int runId);
    // The run a key belongs to, following parent keys (-1 when none).
    int RunOfKey(int key) const;
    // Keys for a drag: `key`, then what was derived from it, depth first.
    void AppendKeyTexts(int key, QList<int>* keys) const;
    // True while a logger run is going: rows made now start undeletable.
    bool IsRunActive() const;

    bool m_bShown = true;
    bool m_bSetupDone = false;

public Q_SLOTS:
    void newFolder();
    QModelIndex insertChild(int parentKey, int seriesKey, bool deleteEnabled);
    void insertChild(int parentKey, int seriesKey);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* EnsureRowWidget(const QModelIndex& index) const;
    // Every row's delete button, drawn or a widget, follows the runs.
    void SetDeleteEnabled(bool enabled);
    bool Forward(QMouseEvent* mouse, QWidget* target);
    static void FillRunLook(CHistoryRowLook* look, const CDataFolder* run, bool deleteEnabled);
    static void FillSeriesLook(CHistoryRowLook* look, const CDataBranch* series, const QString& distinction,
                               const QString& runName, bool deleteEnabled);
    struct RebuildContext;
    void AppendSeriesRows(RebuildContext& c, CHistoryTreeItem* parent, const CDataBranch* series);
    void InsertChildrenRecursive(int parentKey, CDataBranch* series, bool deleteEnabled, QSet<int>* visited);
    void AppendKeyTexts(int key, QList<int>* keys, QSet<int>* visited) const;
    bool DeleteSeriesTree(int key, QSet<int>* visited, QSet<int>* announced);

    QVBoxLayout* verticalLayout;
    QTreeView* treeView;
    QPersistentModelIndex m_LastAdded;
    CHistoryTreeModel* m_pModel;
    CHistoryRowDelegate* m_pDelegate;
    // The widget that took a press forwarded from the view, until release.
    QPointer<QWidget> m_pPressTarget;
    bool m_bForwarding = false;
    bool m_bRunActive = false;
};
