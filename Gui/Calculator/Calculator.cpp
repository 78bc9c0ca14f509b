#include "Gui/Calculator/Calculator.h"

CCalculator::CCalculator(CWorkspaceBase* workspace, Qt::WindowFlags flags) : CSciventaWindow(workspace, flags) {}

void CCalculator::SetupWindow()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Calculator"));
}
