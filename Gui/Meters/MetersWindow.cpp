#include "Gui/Meters/MetersWindow.h"

CMetersWindow::CMetersWindow(CWorkspaceBase* workspace, Qt::WindowFlags flags) : CSciventaWindow(workspace, flags) {}

void CMetersWindow::SetupWindow()
{
    CSciventaWindow::SetupWindow();
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Meters"));
}
