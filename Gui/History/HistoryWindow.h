#pragma once
#include "App/Window/SciventaWindow.h"

class CWorkspaceBase;

#include <QModelIndex>

class QStandardItemModel;
class QTreeView;

// TODO(stand-in): the history window as an empty run tree; its rows, editors
// and drag sources come with its own issue.
class CHistoryWindow : public CSciventaWindow
{
    Q_OBJECT
public:
    CHistoryWindow(CWorkspaceBase* workspace, Qt::WindowFlags flags = Qt::WindowFlags());

    void SetupWindow() override;
    int SaveToStream(QDataStream&) override { return 0; }
    int LoadFromStream(QDataStream&) override { return 0; }
    void Clear();
    bool IsEmpty() const;
    void RebuildFromRuns(bool);
    void ExpandItem();
    QModelIndex insertChild(int sourceKey, int newKey, bool);

    // TODO(stand-in): the rows the analysis added (source key, new key,
    // delete button enabled) and the expansions, kept for tests until the
    // history window's own issue builds the tree.
    struct StandInRow {
        int m_SourceKey;
        int m_NewKey;
        bool m_bDeletable;
    };
    QList<StandInRow> m_StandInRows;
    int m_nStandInExpands = 0;

    bool m_bShown = true;
    bool m_bSetupDone = false;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QStandardItemModel* m_pModel;
    QTreeView* m_pTree;
};
