#include "Gui/Table/TableWindow.h"

CTableWindow::CTableWindow(CWorkspaceBase* workspace, Qt::WindowFlags flags) : CSciventaWindow(workspace, flags)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

void CTableWindow::SetupWindow()
{
    CSciventaWindow::SetupWindow();
    setWindowTitle(tr("Table"));
    FollowActivation();
}

void CTableWindow::closeEvent(QCloseEvent* event)
{
    CloseTrackedWindow(event, m_bNoClose);
}
