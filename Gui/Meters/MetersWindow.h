#pragma once
#include "App/Window/SciventaWindow.h"

class CWorkspaceBase;

// TODO(stand-in): the meters window; its four meter kinds come with its own issue.
class CMetersWindow : public CSciventaWindow
{
    Q_OBJECT
public:
    CMetersWindow(CWorkspaceBase* workspace, Qt::WindowFlags flags = Qt::WindowFlags());
    void SetupWindow() override;
};
