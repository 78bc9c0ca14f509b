#pragma once
#include "App/Window/SciventaWindow.h"

class CWorkspaceBase;

// TODO(stand-in): the table window, as far as the workspace uses it. Its
// model, delegates and printing come with its own issue.
class CTableWindow : public CSciventaWindow
{
    Q_OBJECT
public:
    CTableWindow(CWorkspaceBase* workspace, Qt::WindowFlags flags = Qt::WindowFlags());

    void SetupWindow() override;

    bool m_bNoClose = false;

protected:
    void closeEvent(QCloseEvent* event) override;
};
