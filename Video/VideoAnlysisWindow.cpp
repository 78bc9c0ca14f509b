#include "Video/VideoAnlysisWindow.h"

#include "App/Base/SciventaSignals.h"
#include "App/Window/WorkspaceBase.h"

#include <QFileInfo>

int CVideoAnlysisWindow::s_WindowCount = 0;

CVideoAnlysisWindow::CVideoAnlysisWindow(CWorkspaceBase* workspace, Qt::WindowFlags flags)
    : CSciventaWindow(workspace, flags)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

CVideoAnlysisWindow::~CVideoAnlysisWindow()
{
    if (m_bCounted)
        --s_WindowCount;
}

void CVideoAnlysisWindow::SetupWindow()
{
    CSciventaWindow::SetupWindow();
    if (!m_bCounted) {
        m_bCounted = true;
        ++s_WindowCount;
    }
    m_bTracking = false;
    setWindowTitle(tr("Video Analysis %1").arg(s_WindowCount));
    FollowActivation();
}

bool CVideoAnlysisWindow::LoadVideoFile(const QString& path)
{
    m_bMediaPending = true;
    const bool found = QFileInfo(path).isFile();
    if (!found && Signals())
        Signals()->SignalGuiModallessMsg(QString(), tr("Video file not found."), true);
    m_bMediaPending = false;
    return found;
}

void CVideoAnlysisWindow::closeEvent(QCloseEvent* event)
{
    CloseTrackedWindow(event, m_bTracking);
}
