#include "Gui/History/HistoryWindow.h"

#include "Base/Helpers.h"
#include "Base/SciventaSignals.h"
#include "App/Window/WorkspaceBase.h"
#include "Core/Data/DataManager.h"
#include "Core/Data/SeriesNames.h"
#include "Gui/History/HistoryRowEditors.h"
#include "Gui/History/HistoryTreeModel.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

CHistoryWindow::CHistoryWindow(CWorkspaceBase* workspace, Qt::WindowFlags flags)
    : CSciventaWindow(workspace, flags)
{
    auto* form = new QWidget(this);
    form->resize(400, 300);
    form->setMinimumSize(0, 0);
    form->setContextMenuPolicy(Qt::NoContextMenu);
    verticalLayout = new QVBoxLayout(form);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    treeView = new QTreeView(form);
    treeView->setObjectName(QStringLiteral("treeView"));
    treeView->setFrameShape(QFrame::StyledPanel);
    treeView->setFrameShadow(QFrame::Sunken);
    treeView->setLineWidth(10);
    treeView->setMidLineWidth(5);
    treeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    treeView->setDragEnabled(true);
    treeView->setDragDropMode(QAbstractItemView::DragOnly);
    treeView->setDragDropOverwriteMode(true);
    treeView->setProperty("showDropIndicator", true);
    treeView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    treeView->setSelectionBehavior(QAbstractItemView::SelectItems);
    treeView->setAlternatingRowColors(false);
    treeView->setUniformRowHeights(false);
    treeView->setWordWrap(false);
    treeView->setTextElideMode(Qt::ElideNone);
    treeView->setRootIsDecorated(true);
    treeView->setAnimated(true);
    treeView->setExpandsOnDoubleClick(true);
    treeView->setMouseTracking(false);
    treeView->setAutoFillBackground(false);
    treeView->header()->setVisible(false);
    treeView->header()->setHighlightSections(false);
    treeView->header()->setStretchLastSection(true);
    verticalLayout->addWidget(treeView);
    setWidget(form);

    m_pModel = new CHistoryTreeModel(this);
    treeView->setModel(m_pModel);
    setWindowTitle(tr("History"));
}

void CHistoryWindow::Retranslate() { setWindowTitle(tr("History")); }

void CHistoryWindow::SetupWindow()
{
    if (m_bSetupDone)
        return;
    m_bSetupDone = true;
    CSciventaWindow::SetupWindow();
    setWindowTitle(tr("History"));
    setGeometry(0, 0, 370, 300);
    if (CSciventaSignals* hub = Signals()) {
        // The run flag first, so the rows of a starting run start undeletable.
        connect(hub, &CSciventaSignals::LoggerStartedRun, this, [this] { m_bRunActive = true; });
        connect(hub, &CSciventaSignals::LoggerExperimentEnd, this, [this] { m_bRunActive = false; });
        connect(hub, SIGNAL(LoggerStartedRun()), this, SLOT(newFolder()));
        connect(hub, SIGNAL(LoggerDownloadFinshed()), this, SLOT(newFolder()));
    }
}

bool CHistoryWindow::IsRunActive() const
{
    const CDataManager* store = DataStore();
    return m_bRunActive || (store && store->IsRunLive());
}

QModelIndex CHistoryWindow::FindKeyRow(int key) const { return m_pModel->findKey(key); }

QWidget* CHistoryWindow::RowWidget(int key) const
{
    const QModelIndex index = FindKeyRow(key);
    return index.isValid() ? treeView->indexWidget(index) : nullptr;
}

QModelIndex CHistoryWindow::InsertFolderRow(int runId, bool deleteEnabled)
{
    const QModelIndex root = treeView->rootIndex();
    const int n = m_pModel->rowCount(root);
    if (!m_bRebuilding)
        treeView->collapseAll();
    CDataManager* store = DataStore();
    CDataFolder* run = store ? store->GetFolder(runId) : nullptr;
    if (!run || !m_pModel->insertRows(n, 1, root))
        return QModelIndex();
    const QModelIndex index = m_pModel->index(n, 0, root);
    auto* editor = new DataFolderEditor(runId, root, m_pModel->getItem(index), this);
    editor->ConnectSignals();
    if (!deleteEnabled)
        editor->disableDelete();
    editor->SetName(run->m_Name);
    editor->SetIcon(run->GetIconPath());
    treeView->setIndexWidget(index, editor);
    m_pModel->setData(index, runId, Qt::EditRole);
    return index;
}

int CHistoryWindow::RunOfKey(int key) const
{
    const CDataManager* store = DataStore();
    if (!store)
        return -1;
    QSet<int> visited;
    // A damaged file may link parents in a circle: each key is followed once.
    while (!visited.contains(key)) {
        visited.insert(key);
        if (store->GetFolder(key))
            return key;
        const CDataBranch* b = store->GetBranch(key);
        if (!b)
            return -1;
        key = b->m_ParentKey;
    }
    return -1;
}

QModelIndex CHistoryWindow::insertChild(int parentKey, int seriesKey, bool deleteEnabled)
{
    if (!m_bRebuilding)
        treeView->collapseAll();
    CDataManager* store = DataStore();
    CDataBranch* series = store ? store->GetBranch(seriesKey) : nullptr;
    if (!series)
        return QModelIndex();
    const QModelIndex parent = FindKeyRow(parentKey);
    // A new row goes on top of its siblings. A rebuild walks the lists
    // backwards and appends instead, which gives the same tree without
    // moving every row below at each insertion.
    const int position = m_bRebuilding ? m_pModel->rowCount(parent) : 0;
    if (!parent.isValid() || !m_pModel->insertRows(position, 1, parent))
        return QModelIndex();
    const QModelIndex index = m_pModel->index(position, 0, parent);
    auto* editor = new DataBranchEditor(seriesKey, parent, m_pModel->getItem(index), this);
    editor->ConnectSignals();
    if (!deleteEnabled)
        editor->disableDelete();
    const int runId = RunOfKey(parentKey);
    const CDataFolder* run = runId >= 0 ? store->GetFolder(runId) : nullptr;
    editor->SetName(SeriesNames::Display(
        store, Catalogue(), series,
        series->m_Unit.isEmpty() ? series->m_Name
                                 : series->m_Name + QStringLiteral(" (") + series->m_Unit + QLatin1Char(')')),
        SeriesNames::FitText(series));
    editor->SetRunName(run ? run->m_Name : QString());
    editor->SetIcon(GetKindIcon(series->m_SeriesKind));
    treeView->setIndexWidget(index, editor);
    m_pModel->setData(index, seriesKey, Qt::EditRole);
    SetModified();
    if (!m_bRebuilding)
        treeView->expand(parent);
    return index;
}

void CHistoryWindow::insertChild(int parentKey, int seriesKey) { insertChild(parentKey, seriesKey, false); }

void CHistoryWindow::newFolder()
{
    CDataManager* store = DataStore();
    CDataFolder* run = store ? store->GetLastFolder() : nullptr;
    if (!run)
        return;
    // A download's rows may be deleted at once; a run's wait for its end.
    const bool deleteEnabled = !IsRunActive();
    const int runId = run->m_Id;
    m_LastAdded = InsertFolderRow(runId, deleteEnabled);
    const int n = run->GetKeyCount();
    for (int i = 0; i < n; ++i) {
        const int key = run->m_Keys.at(i);
        if (!store->GetBranch(key))
            continue;
        m_LastAdded = insertChild(runId, key, deleteEnabled);
    }
    SetModified();
}

void CHistoryWindow::InsertChildrenRecursive(int parentKey, CDataBranch* series, bool deleteEnabled)
{
    QSet<int> visited;
    InsertChildrenRecursive(parentKey, series, deleteEnabled, &visited);
}

void CHistoryWindow::InsertChildrenRecursive(int parentKey, CDataBranch* series, bool deleteEnabled,
                                             QSet<int>* visited)
{
    const int key = series->m_Key;
    if (visited->contains(key))
        return;
    visited->insert(key);
    m_LastAdded = insertChild(parentKey, key, deleteEnabled);
    CDataManager* store = DataStore();
    if (m_bRebuilding) {
        for (int i = series->m_DerivedKeys.count() - 1; i >= 0; --i)
            if (CDataBranch* derived = store->GetBranch(series->m_DerivedKeys.at(i)))
                InsertChildrenRecursive(key, derived, deleteEnabled, visited);
        return;
    }
    for (int i = 0; i < series->m_DerivedKeys.count(); ++i) {
        CDataBranch* derived = store->GetBranch(series->m_DerivedKeys.at(i));
        if (derived)
            InsertChildrenRecursive(key, derived, deleteEnabled, visited);
    }
}

void CHistoryWindow::RebuildFromRuns(bool deleteEnabled)
{
    Clear();
    CDataManager* store = DataStore();
    if (!store)
        return;
    // The view lays out once at the end, not after every row: a large
    // project would otherwise take quadratic time.
    const bool viewHidden = treeView->isHidden();
    treeView->hide();
    m_bRebuilding = true;
    QSet<int> visited;
    for (int r = 0; r < store->GetFolderCount(); ++r) {
        CDataFolder* run = store->GetFolderAt(r);
        if (!run)
            continue;
        const int runId = run->m_Id;
        InsertFolderRow(runId, deleteEnabled);
        for (int i = run->GetKeyCount() - 1; i >= 0; --i) {
            CDataBranch* series = store->GetBranch(run->m_Keys.at(i));
            if (series)
                InsertChildrenRecursive(runId, series, deleteEnabled, &visited);
        }
    }
    m_bRebuilding = false;
    // The row a forward walk would have added last: the last series of the
    // last run that has one, then its last derived series, down the tree.
    m_LastAdded = QPersistentModelIndex();
    for (int r = m_pModel->rowCount() - 1; r >= 0 && !m_LastAdded.isValid(); --r) {
        QModelIndex at = m_pModel->index(r, 0);
        while (m_pModel->rowCount(at) > 0)
            at = m_pModel->index(0, 0, at);
        if (at.parent().isValid())
            m_LastAdded = at;
    }
    // Only the parent of the last series row stays open, as after single
    // insertions.
    treeView->collapseAll();
    if (m_LastAdded.isValid() && m_LastAdded.parent().isValid())
        treeView->expand(m_LastAdded.parent());
    treeView->setHidden(viewHidden);
}

void CHistoryWindow::Clear()
{
    const int n = m_pModel->rowCount();
    if (n > 0)
        m_pModel->removeRows(0, n);
    m_LastAdded = QPersistentModelIndex();
}

void CHistoryWindow::ExpandItem()
{
    treeView->collapseAll();
    if (m_LastAdded.isValid()) {
        const QModelIndex parent = m_LastAdded.parent();
        if (parent.isValid())
            treeView->expand(parent);
    }
}

bool CHistoryWindow::IsEmpty() const { return m_pModel->rowCount() == 0; }

void CHistoryWindow::AppendKeyTexts(int key, QList<int>* keys) const
{
    QSet<int> visited;
    AppendKeyTexts(key, keys, &visited);
}

void CHistoryWindow::AppendKeyTexts(int key, QList<int>* keys, QSet<int>* visited) const
{
    keys->append(key);
    if (visited->contains(key))
        return;
    visited->insert(key);
    const CDataManager* store = DataStore();
    const CDataBranch* series = store ? store->GetBranch(key) : nullptr;
    if (!series)
        return;
    for (int i = 0; i < series->m_DerivedKeys.count(); ++i) {
        const int derived = series->m_DerivedKeys.at(i);
        if (!visited->contains(derived))
            AppendKeyTexts(derived, keys, visited);
    }
}

bool CHistoryWindow::DeleteSeriesTree(int key)
{
    QSet<int> visited;
    QSet<int> announced;
    const int runId = RunOfKey(key);
    CDataManager* store = DataStore();
    if (!store || (runId >= 0 && store->IsRecordingFolder(runId)))
        return false;
    const bool done = DeleteSeriesTree(key, &visited, &announced);
    if (!announced.isEmpty())
        SetModified();
    return done;
}

bool CHistoryWindow::DeleteSeriesTree(int key, QSet<int>* visited, QSet<int>* announced)
{
    CDataManager* store = DataStore();
    CDataBranch* series = store->GetBranch(key);
    if (!series || visited->contains(key))
        return true;
    visited->insert(key);
    for (int i = series->m_DerivedKeys.count() - 1; i >= 0; --i) {
        const int derived = series->m_DerivedKeys.at(i);
        if (!DeleteSeriesTree(derived, visited, announced))
            return false;
        series = store->GetBranch(key);
        if (!series)
            return true;
    }
    // What the store will free with this series (more than announced so far
    // only when links run in a circle) is announced before it goes.
    QList<int> doomed;
    store->CollectDependentBranches(series, &doomed);
    doomed.append(key);
    for (int k : doomed) {
        if (announced->contains(k) || !store->GetBranch(k))
            continue;
        announced->insert(k);
        if (CSciventaSignals* hub = Signals())
            Q_EMIT hub->dataKeyIsDeleted(k);
    }
    return store->DeleteBranch(key);
}

bool CHistoryWindow::DeleteRun(int runId)
{
    CDataManager* store = DataStore();
    if (!store)
        return false;
    CDataFolder* run = store->GetFolder(runId);
    if (!run)
        return true;
    // The run being recorded keeps all its data.
    if (store->IsRecordingFolder(runId))
        return false;
    QSet<int> visited;
    QSet<int> announced;
    bool done = true;
    for (int key : run->m_Keys.copy()) {
        if (!DeleteSeriesTree(key, &visited, &announced)) {
            done = false;
            break;
        }
    }
    if (done)
        done = store->DeleteFolder(runId);
    SetModified();
    return done;
}

void CHistoryWindow::closeEvent(QCloseEvent* event)
{
    m_bShown = false;
    if (m_pWindowsManager)
        QTimer::singleShot(10, m_pWindowsManager, SLOT(UpdateWindowsArrangement()));
    CSciventaWindow::closeEvent(event);
}
