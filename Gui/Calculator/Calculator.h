#pragma once
#include "App/Window/SciventaWindow.h"

// TODO(stand-in): the calculator window; its evaluator comes with its own issue.
class CCalculator : public CSciventaWindow
{
    Q_OBJECT
public:
    CCalculator(QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    void SetupWindow() override;
};
