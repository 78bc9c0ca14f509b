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
        *keys = m_StandInPlotKeys;
}

int CGraphWindow::GetCursorRange(int* first, int* second, int* xKey) const
{
    if (m_StandInCursorKey == -1)
        return -1;
    if (first)
        *first = m_StandInFirst;
    if (second)
        *second = m_StandInSecond;
    if (xKey)
        *xKey = m_StandInXKey;
    return m_StandInCursorKey;
}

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
