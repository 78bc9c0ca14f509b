#include "Gui/History/HistoryWindow.h"

#include "App/Window/WorkspaceBase.h"

#include <QCloseEvent>
#include <QStandardItemModel>
#include <QTimer>
#include <QTreeView>

CHistoryWindow::CHistoryWindow(CWorkspaceBase* workspace, Qt::WindowFlags flags)
    : CSciventaWindow(workspace, flags), m_pModel(new QStandardItemModel(this)), m_pTree(new QTreeView(this))
{
    m_pTree->setModel(m_pModel);
    m_pTree->setHeaderHidden(true);
    setWidget(m_pTree);
    setWindowTitle(tr("History"));
}

void CHistoryWindow::SetupWindow()
{
    if (m_bSetupDone)
        return;
    m_bSetupDone = true;
    CSciventaWindow::SetupWindow();
}

void CHistoryWindow::Clear() { m_pModel->clear(); }
bool CHistoryWindow::IsEmpty() const { return m_pModel->rowCount() == 0; }
void CHistoryWindow::RebuildFromRuns(bool) { Clear(); }
void CHistoryWindow::ExpandItem()
{
    ++m_nStandInExpands;
    m_pTree->collapseAll();
}

QModelIndex CHistoryWindow::insertChild(int sourceKey, int newKey, bool deletable)
{
    m_StandInRows.append({sourceKey, newKey, deletable});
    return QModelIndex();
}

void CHistoryWindow::closeEvent(QCloseEvent* event)
{
    m_bShown = false;
    if (m_pWindowsManager)
        QTimer::singleShot(10, m_pWindowsManager, SLOT(UpdateWindowsArrangement()));
    CSciventaWindow::closeEvent(event);
}
