#pragma once
#include <QMdiArea>

class CSciventaSignals;
class CSciventaWindow;

// What a data window needs of the workspace manager, without depending on the
// shell: the grid switch, the hub and the bookkeeping of the current window of
// each kind. The workspace manager derives from it.
class CWorkspaceBase : public QMdiArea
{
    Q_OBJECT
public:
    explicit CWorkspaceBase(QWidget* parent = nullptr);

    // A graph, table or video-analysis window became the active one.
    virtual void MakeCurrentWindow(CSciventaWindow* window);
    // The current window of a kind is closing: another window of its kind
    // becomes current, or none.
    virtual void SelectOtherWindow(CSciventaWindow* closing);

    bool m_bAlignToGrid = true;
    CSciventaSignals* m_pSignals = nullptr;
};
