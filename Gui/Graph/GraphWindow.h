#pragma once
#include "App/Window/SciventaWindow.h"

class CWorkspaceBase;

#include <QList>

// TODO(stand-in): the graph window, as far as the workspace uses it. Plots,
// axes, tools and live drawing come with the graph window's own issue.
class CGraphWindow : public CSciventaWindow
{
    Q_OBJECT
public:
    CGraphWindow(CWorkspaceBase* workspace, Qt::WindowFlags flags = Qt::WindowFlags());

    void SetupWindow() override;
    int GetPlotCount() const { return 0; }
    void GetPlotKeys(QList<int>* keys) const;
    // The cursor plot's key and range, or -1 with the outputs untouched.
    int GetCursorRange(int* first, int* second, int* xKey) const;
    void SetSlopeMode(bool on);
    void SetAreaMode(bool on);
    bool IsNotTimingMode() const { return m_DataSourceMode != 3; }

    // TODO(stand-in): the plots and cursors a test places, until the graph
    // window's own issue brings them.
    QList<int> m_StandInPlotKeys;
    int m_StandInCursorKey = -1;
    int m_StandInFirst = -1;
    int m_StandInSecond = -1;
    int m_StandInXKey = -1;

    bool m_bSlopeMode = false;
    bool m_bAreaMode = false;
    bool m_bNoClose = false;
    int m_DataSourceMode = 0;

protected:
    void closeEvent(QCloseEvent* event) override;
};
