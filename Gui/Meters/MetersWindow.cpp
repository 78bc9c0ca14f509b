#include "Gui/Meters/MetersWindow.h"

CMetersWindow::CMetersWindow(QWidget* parent, Qt::WindowFlags flags) : CSciventaWindow(parent, flags) {}

void CMetersWindow::SetupWindow()
{
    CSciventaWindow::SetupWindow();
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Meters"));
}
