#include "App/WindowsManager.h"

#include "App/Base/CoreAccess.h"
#include "App/Base/SciventaSignals.h"
#include "App/MainWindow.h"

CWindowsManager::CWindowsManager(MainWindow* parent)
    : QMdiArea(parent), m_pMainWindow(parent), m_pSignals(new CSciventaSignals(nullptr))
{
    CoreAccess::SetSignals(m_pSignals);
    connect(m_pSignals, SIGNAL(HasNewDataToSave()), this, SLOT(onHasNewDataToSave()));
}

CWindowsManager::~CWindowsManager()
{
    if (CoreAccess::Signals() == m_pSignals)
        CoreAccess::SetSignals(nullptr);
    delete m_pSignals;
}

void CWindowsManager::Init()
{
    connect(m_pSignals, SIGNAL(GuiModallessMsg(QString,QString,bool)), m_pMainWindow,
            SLOT(showModelessMessage(QString,QString,bool)));
    m_bUnsavedData = false;
}

int CWindowsManager::OnSave()
{
    return m_StandInSaveResult;
}

void CWindowsManager::OnRun() {}
void CWindowsManager::OnManual() {}
void CWindowsManager::onHasNewDataToSave() { m_bUnsavedData = true; }
void CWindowsManager::onNoMoredataToSave() { m_bUnsavedData = false; }
