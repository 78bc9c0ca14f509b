#include "Gui/Calculator/Calculator.h"

CCalculator::CCalculator(QWidget* parent, Qt::WindowFlags flags) : CSciventaWindow(parent, flags) {}

void CCalculator::SetupWindow()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Calculator"));
}
