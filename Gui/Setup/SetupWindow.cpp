#include "Gui/Setup/SetupWindow.h"

#include "App/Base/CoreAccess.h"
#include "App/Base/Timing.h"
#include "App/Window/WorkspaceBase.h"

CFullSetupWindow::CFullSetupWindow(CWorkspaceBase* workspace, Qt::WindowFlags flags) : CSciventaWindow(workspace, flags)
{
    setWindowTitle(tr("Setup"));
}

CMinimalSetupWindow::CMinimalSetupWindow(CWorkspaceBase* workspace, Qt::WindowFlags flags)
    : CSciventaWindow(workspace, flags)
{
    setWindowTitle(tr("Setup"));
}

CSetupWindow::CSetupWindow(CWorkspaceBase* workspace)
    : QObject(workspace),
      m_pFullSetupWindow(new CFullSetupWindow(workspace, Qt::SubWindow)),
      m_pMinimalSetupWindow(new CMinimalSetupWindow(workspace, Qt::SubWindow)),
      m_pWorkspace(workspace)
{
    workspace->addSubWindow(m_pFullSetupWindow);
    workspace->addSubWindow(m_pMinimalSetupWindow);
    m_TriggerDelayTimer.setSingleShot(true);
    m_SetupTimer.setInterval(Timing::Ms(1000));
    CoreAccess::SetSetupInfo(&m_SetupInfo);
}

CSetupWindow::~CSetupWindow()
{
    if (CoreAccess::SetupInfo() == &m_SetupInfo)
        CoreAccess::SetSetupInfo(nullptr);
}

void CSetupWindow::Open()
{
    if (m_bOpened)
        return;
    m_bOpened = true;
    m_pFullSetupWindow->SetupWindow();
    m_pMinimalSetupWindow->SetupWindow();
    connect(&m_TriggerDelayTimer, SIGNAL(timeout()), m_pWorkspace, SLOT(TriggerDelayTimout()));
}

void CSetupWindow::Show() { SetMode(m_Mode); }

void CSetupWindow::Hide()
{
    m_pFullSetupWindow->hide();
    m_pMinimalSetupWindow->hide();
}

void CSetupWindow::SetMode(int mode)
{
    m_Mode = mode;
    m_pFullSetupWindow->setVisible(mode == 1);
    m_pMinimalSetupWindow->setVisible(mode != 1);
}

void CSetupWindow::StopSetupTimer(bool stop)
{
    if (stop)
        m_SetupTimer.stop();
    else if (!m_SetupTimer.isActive())
        m_SetupTimer.start();
}

void CSetupWindow::disableSetup(bool stopTimer)
{
    StopSetupTimer(stopTimer);
    m_bSetupDisabled = true;
}

void CSetupWindow::enableSetup()
{
    if (!m_bSetupDisabled)
        m_SetupInfo.m_nTriggerType = 0;
    m_bSetupDisabled = false;
}

void CSetupWindow::ResetForNewLogger(bool found)
{
    m_bSetupDisabled = false;
    StopSetupTimer(!found);
}

bool CSetupWindow::IsRateListEmpty() const
{
    for (const CSelectedSensor* sensor : m_SetupInfo.m_SelectedSensorList)
        if (sensor && sensor->AnySet())
            return false;
    return true;
}
