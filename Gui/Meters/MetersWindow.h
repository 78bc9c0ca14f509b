#pragma once
#include "App/Window/SciventaWindow.h"

// TODO(stand-in): the meters window; its four meter kinds come with its own issue.
class CMetersWindow : public CSciventaWindow
{
    Q_OBJECT
public:
    CMetersWindow(QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    void SetupWindow() override;
};
