#include "Gui/Graph/GraphWindow.h"

CGraphWindow::CGraphWindow(CWorkspaceBase* workspace, Qt::WindowFlags flags) : CSciventaWindow(workspace, flags)
{
    setAttribute(Qt::WA_DeleteOnClose);
    SetupWindow();
}

void CGraphWindow::SetupWindow()
{
    CSciventaWindow::SetupWindow();
    setWindowTitle(tr("Graph"));
    FollowActivation();
}

void CGraphWindow::GetPlotKeys(QList<int>* keys) const
{
    if (keys)
        keys->clear();
}

int CGraphWindow::GetCursorRange(int*, int*, int*) const { return -1; }

void CGraphWindow::SetSlopeMode(bool on)
{
    m_bSlopeMode = on;
    update();
}

void CGraphWindow::SetAreaMode(bool on)
{
    m_bAreaMode = on;
    update();
}

void CGraphWindow::closeEvent(QCloseEvent* event)
{
    CloseTrackedWindow(event, m_bNoClose);
}
