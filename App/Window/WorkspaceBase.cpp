/*
 * Answers the workspace's calls with neutral defaults: creating a window or asking for the current
 * one gives null, so callers must check, and no logger is detected. Real work is done only in
 * deleting the windows, handing out two stored pointers and waiting.
 */
#include "App/Window/WorkspaceBase.h"
#include "App/Window/SciventaWindow.h"

#include <QEventLoop>
#include <QTimer>

CWorkspaceBase::CWorkspaceBase(QWidget* parent) : QMdiArea(parent) {}

// Deleting here, not leaving it to QWidget's child cleanup, lets the windows go while this
// object's members still exist.
CWorkspaceBase::~CWorkspaceBase() { DeleteWindows(); }

void CWorkspaceBase::DeleteWindows()
{
    // Deleting one window may delete another in the list; its QPointer then turns null, and
    // deleting null does nothing.
    QList<QPointer<CSciventaWindow>> windows;
    for (CSciventaWindow* w : findChildren<CSciventaWindow*>())
        windows.append(w);
    for (const QPointer<CSciventaWindow>& w : windows)
        delete w.data();
}

void CWorkspaceBase::MakeCurrentWindow(CSciventaWindow*) {}
void CWorkspaceBase::SelectOtherWindow(CSciventaWindow*) {}

CGraphWindow* CWorkspaceBase::CreateGraphWindow() { return nullptr; }
CTableWindow* CWorkspaceBase::CreateTableWindow() { return nullptr; }
CMetersWindow* CWorkspaceBase::CreateMeterWindow() { return nullptr; }
CCalculator* CWorkspaceBase::CreateCalculatorWindow() { return nullptr; }
cnoteswindow* CWorkspaceBase::CreateNotesWindow() { return nullptr; }
void CWorkspaceBase::CreateNotesWindowWithText(const QString&) {}
void CWorkspaceBase::GetOrCreateVideoAnalysisWindow(const QString&, int) {}
void CWorkspaceBase::ShowNewRun() {}

CGraphWindow* CWorkspaceBase::CurrentGraphWindow() const { return nullptr; }
CTableWindow* CWorkspaceBase::CurrentTableWindow() const { return nullptr; }
CVideoWindowBase* CWorkspaceBase::CurrentVideoAnalysisWindow() const { return nullptr; }

CDataManager* CWorkspaceBase::DataStore() const { return m_pDataStore; }
const CSensorInfo* CWorkspaceBase::Catalogue() const { return m_pCatalogue; }

bool CWorkspaceBase::IsLoggerDetected() const { return false; }
void CWorkspaceBase::EnableRunButton(bool) {}
void CWorkspaceBase::SetRunButtonExtended(bool) {}

void CWorkspaceBase::WaitMs(int milliseconds)
{
    // Events are still handled during the wait, so slots can run, even this function again, before
    // it returns.
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, SIGNAL(timeout()), &loop, SLOT(quit()));
    timer.start(milliseconds);
    loop.exec();
}
