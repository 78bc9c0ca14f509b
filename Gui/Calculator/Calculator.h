#pragma once
#include "App/Window/SciventaWindow.h"

class CWorkspaceBase;

// TODO(stand-in): the calculator window; its evaluator comes with its own issue.
class CCalculator : public CSciventaWindow
{
    Q_OBJECT
public:
    CCalculator(CWorkspaceBase* workspace, Qt::WindowFlags flags = Qt::WindowFlags());
    void SetupWindow() override;
};
