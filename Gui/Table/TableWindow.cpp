#include "Gui/Table/TableWindow.h"

CTableWindow::CTableWindow(QWidget* parent, Qt::WindowFlags flags) : CSciventaWindow(parent, flags)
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
