/*
 * Shows the runs and series of the data store as a tree and carries deletions from the tree back
 * to the store. Rows arrive singly, through newFolder and insertChild, or all together through
 * RebuildFromRuns; on both paths a row's look is filled before it receives its key. The delegate
 * paints a row from that look until the event filter sees the pointer or a press on it, and
 * EnsureRowWidget then builds an editor from the same look. The insertion paths leave their newest
 * row in m_LastAdded, which ExpandItem uses to decide what to open. Deletion announces keys on the
 * hub first and only then asks the store to drop them.
 */
#include "Gui/History/HistoryWindow.h"

#include "Base/Helpers.h"
#include "Base/SciventaSignals.h"
#include "App/Window/WorkspaceBase.h"
#include "Core/Data/DataManager.h"
#include "Core/Data/SeriesNames.h"
#include "Gui/History/HistoryRowEditors.h"
#include "Gui/History/HistoryTreeModel.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QHoverEvent>
#include <QMouseEvent>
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
    // The view opens no editors of its own; the editors on the rows are index widgets set by
    // EnsureRowWidget.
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
    // Rows are drawn, not made of widgets; a row gets its widget when the
    // pointer comes over it or a press reaches it.
    m_pDelegate = new CHistoryRowDelegate(this);
    treeView->setItemDelegate(m_pDelegate);
    // Mouse tracking is off, so without this attribute the viewport would get no hover events and
    // rows would get their widgets only on a press.
    treeView->viewport()->setAttribute(Qt::WA_Hover);
    // A scroll area receives its mouse and hover events on the viewport, so a filter on the tree
    // view itself would miss them.
    treeView->viewport()->installEventFilter(this);
    setWindowTitle(tr("History"));
}

void CHistoryWindow::Retranslate() { setWindowTitle(tr("History")); }

void CHistoryWindow::SetupWindow()
{
    // A second pass would connect the hub again, and each logger signal would then run newFolder
    // twice and add its rows twice. The flag is set before the base class is called, so a nested
    // call returns here too.
    if (m_bSetupDone)
        return;
    m_bSetupDone = true;
    CSciventaWindow::SetupWindow();
    setWindowTitle(tr("History"));
    setGeometry(0, 0, 370, 300);
    if (CSciventaSignals* hub = Signals()) {
        // The run flag first, so the rows of a starting run start undeletable.
        connect(hub, &CSciventaSignals::LoggerStartedRun, this, [this] {
            m_bRunActive = true;
            SetDeleteEnabled(false);
        });
        connect(hub, &CSciventaSignals::LoggerExperimentEnd, this, [this] {
            m_bRunActive = false;
            SetDeleteEnabled(true);
        });
        // Qt runs the slots of one signal in the order they were connected, so newFolder finds
        // m_bRunActive already set by the lambda above. In this string form the names are matched
        // only at run time, so they must be spelled exactly as the hub declares them.
        connect(hub, SIGNAL(LoggerStartedRun()), this, SLOT(newFolder()));
        connect(hub, SIGNAL(LoggerDownloadFinshed()), this, SLOT(newFolder()));
    }
}

// Either source is enough. The flag knows only the signals received since SetupWindow connected
// them, so the store is asked as well.
bool CHistoryWindow::IsRunActive() const
{
    const CDataManager* store = DataStore();
    return m_bRunActive || (store && store->IsRunLive());
}

QModelIndex CHistoryWindow::FindKeyRow(int key) const { return m_pModel->findKey(key); }

QWidget* CHistoryWindow::RowWidget(int key) const
{
    const QModelIndex index = FindKeyRow(key);
    return index.isValid() ? EnsureRowWidget(index) : nullptr;
}

// Returns the widget the row already has, or builds one from the item's look. It is const so that
// RowWidget can stay const, although it adds a widget to the view; the editors need a non-const
// owner, hence the cast below.
QWidget* CHistoryWindow::EnsureRowWidget(const QModelIndex& index) const
{
    if (QWidget* widget = treeView->indexWidget(index))
        return widget;
    CHistoryTreeItem* item = m_pModel->getItem(index);
    // The root item stands for no row, and an item whose data is not an int has no key to hand to
    // an editor. Callers must expect null here.
    if (!item || item == m_pModel->getItem(QModelIndex()) || item->data().type() != QVariant::Int)
        return nullptr;
    const CHistoryRowLook& look = item->Look();
    const int key = item->data().toInt();
    auto* self = const_cast<CHistoryWindow*>(this);
    CHistoryRow* row = nullptr;
    // A run sits at the top level, so its editor gets the view's root index as parent; a series
    // may hang below a run or another series and gets its real parent.
    if (look.m_bRun) {
        auto* editor = new DataFolderEditor(key, treeView->rootIndex(), item, self);
        editor->SetName(look.m_Name);
        editor->SetIcon(look.m_IconPath);
        row = editor;
    } else {
        auto* editor = new DataBranchEditor(key, index.parent(), item, self);
        editor->SetName(look.m_Name, look.m_Detail);
        editor->SetRunName(look.m_RunName);
        editor->SetIcon(GetKindIcon(look.m_nKind));
        row = editor;
    }
    row->ConnectSignals();
    // The look holds what SetDeleteEnabled last wrote while the row was only drawn, so a widget
    // made in the middle of a run starts with its delete off as well.
    if (!look.m_bDeleteEnabled)
        row->disableDelete();
    // The view takes ownership of the widget and ties it to the index, which is how the lookup at
    // the top finds it on the next call.
    treeView->setIndexWidget(index, row);
    // In place at once, for a press that it is made for.
    const QRect rect = m_pDelegate->RowRect(treeView, index);
    if (rect.isValid())
        row->setGeometry(rect);
    return row;
}

namespace {
// Changes everything below the item but not the item itself, so it can be started on the root,
// which has no row.
void SetDeleteEnabledBelow(CHistoryTreeItem* item, bool enabled)
{
    for (int i = 0; i < item->childCount(); ++i) {
        CHistoryTreeItem* child = item->child(i);
        child->Look().m_bDeleteEnabled = enabled;
        SetDeleteEnabledBelow(child, enabled);
    }
}
}  // namespace

void CHistoryWindow::SetDeleteEnabled(bool enabled)
{
    // Row widgets follow the hub themselves; drawn rows follow their look.
    SetDeleteEnabledBelow(m_pModel->getItem(QModelIndex()), enabled);
    // The looks were written directly and not through setData, so the repaint has to be asked for
    // here.
    treeView->viewport()->update();
}

bool CHistoryWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A forwarded event that its target ignores is passed up by Qt to the parent widgets and can
    // reach the viewport again. The flag lets it take the normal path then, where it would
    // otherwise be forwarded a second time.
    if (watched != treeView->viewport() || m_bForwarding)
        return CSciventaWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove: {
        const QPoint pos = static_cast<QHoverEvent*>(event)->pos();
        const QModelIndex index = treeView->indexAt(pos);
        // indexAt also answers for the indentation left of an item, while visualRect leaves it
        // out. Pointing at the expand arrow therefore makes no widget.
        if (index.isValid() && treeView->visualRect(index).contains(pos))
            EnsureRowWidget(index);
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // A press that reaches a row before its widget: the widget is made
        // and takes the press, as if it had been there.
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex index = treeView->indexAt(mouse->pos());
        // The same test keeps a press on the expand arrow with the tree, so branches still open
        // and close.
        if (!index.isValid() || !treeView->visualRect(index).contains(mouse->pos()))
            break;
        QWidget* row = EnsureRowWidget(index);
        // The row widget may cover less than the item's rectangle; a press beside it goes to the
        // view as usual.
        if (!row || !row->geometry().contains(mouse->pos()))
            break;
        // childAt gives null over a bare part of the row, and the row itself takes the press then.
        QWidget* target = row->childAt(row->mapFrom(treeView->viewport(), mouse->pos()));
        m_pPressTarget = target ? target : row;
        return Forward(mouse, m_pPressTarget);
    }
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        // Qt sends the moves and the release of a held button to the widget that got the real
        // press, which is the viewport. They are passed on to the same target, so a button or a
        // drag in the row sees a complete sequence.
        if (m_pPressTarget) {
            // Copied because the member is cleared before the release is sent. Both are guarded
            // pointers that turn null if the widget is destroyed.
            QPointer<QWidget> target = m_pPressTarget;
            if (event->type() == QEvent::MouseButtonRelease)
                m_pPressTarget.clear();
            return Forward(static_cast<QMouseEvent*>(event), target);
        }
        break;
    default:
        break;
    }
    return CSciventaWindow::eventFilter(watched, event);
}

// True tells the event filter that the event is used up, so the tree starts no selection or drag
// of its own from it. A null target gives false and leaves the event to the view.
bool CHistoryWindow::Forward(QMouseEvent* mouse, QWidget* target)
{
    if (!target)
        return false;
    // Only the local position changes: a press at (50, 30) in the viewport reaches a target whose
    // corner is at (40, 20) as (10, 10). Window and screen positions stay as they were.
    QMouseEvent moved(mouse->type(), target->mapFrom(treeView->viewport(), mouse->pos()), mouse->windowPos(),
                      mouse->screenPos(), mouse->button(), mouse->buttons(), mouse->modifiers());
    // sendEvent returns only after the target has handled the event, so the flag covers everything
    // the event sets off.
    m_bForwarding = true;
    QCoreApplication::sendEvent(target, &moved);
    m_bForwarding = false;
    return true;
}

// Appends the run after the existing ones: with three runs present the new one becomes row 3. An
// unknown run id or a refused insertion gives an invalid index, though the tree has been collapsed
// by then.
QModelIndex CHistoryWindow::InsertFolderRow(int runId, bool deleteEnabled)
{
    const QModelIndex root = treeView->rootIndex();
    const int n = m_pModel->rowCount(root);
    treeView->collapseAll();
    CDataManager* store = DataStore();
    CDataFolder* run = store ? store->GetFolder(runId) : nullptr;
    if (!run || !m_pModel->insertRows(n, 1, root))
        return QModelIndex();
    const QModelIndex index = m_pModel->index(n, 0, root);
    // The look comes before setData, so a row that carries its key has a complete look.
    FillRunLook(&m_pModel->getItem(index)->Look(), run, deleteEnabled);
    m_pModel->setData(index, runId, Qt::EditRole);
    return index;
}

void CHistoryWindow::FillRunLook(CHistoryRowLook* look, const CDataFolder* run, bool deleteEnabled)
{
    look->m_bRun = true;
    look->m_bDeleteEnabled = deleteEnabled;
    look->m_Name = run->m_Name;
    look->m_IconPath = run->GetIconPath();
}

void CHistoryWindow::FillSeriesLook(CHistoryRowLook* look, const CDataBranch* series, const QString& distinction,
                                    const QString& runName, bool deleteEnabled)
{
    look->m_bRun = false;
    look->m_bDeleteEnabled = deleteEnabled;
    // The unit follows the name in brackets: "Force" with unit "N" becomes "Force (N)", and
    // without a unit the name stands alone. Display then joins that with the distinction.
    look->m_Name = SeriesNames::Display(
        distinction, series->m_Unit.isEmpty()
                         ? series->m_Name
                         : series->m_Name + QStringLiteral(" (") + series->m_Unit + QLatin1Char(')'));
    look->m_Detail = SeriesNames::FitText(series);
    look->m_RunName = runName;
    look->m_nKind = series->m_SeriesKind;
}

// Climbs from the key through the parent keys until one of them is a run. If series 12 hangs below
// series 7 in run 3, the path is 12, 7, 3 and the result is 3; a run's own id returns at once.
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
    // Happens before the checks, so the tree is collapsed even when no row is added.
    treeView->collapseAll();
    CDataManager* store = DataStore();
    CDataBranch* series = store ? store->GetBranch(seriesKey) : nullptr;
    if (!series)
        return QModelIndex();
    // The parent may be a run or another series, but its row must exist already, since it is found
    // by key.
    const QModelIndex parent = FindKeyRow(parentKey);
    // A new row goes on top of its siblings.
    if (!parent.isValid() || !m_pModel->insertRows(0, 1, parent))
        return QModelIndex();
    const QModelIndex index = m_pModel->index(0, 0, parent);
    // The parent can lie several levels below the run, so the run is looked up by climbing and not
    // taken from parentKey.
    const int runId = RunOfKey(parentKey);
    const CDataFolder* run = runId >= 0 ? store->GetFolder(runId) : nullptr;
    FillSeriesLook(&m_pModel->getItem(index)->Look(), series, SeriesNames::Distinction(store, Catalogue(), series),
                   run ? run->m_Name : QString(), deleteEnabled);
    m_pModel->setData(index, seriesKey, Qt::EditRole);
    SetModified();
    // Only this one row is expanded. Below a nested parent the new row stays out of sight until
    // the rows above are opened too.
    treeView->expand(parent);
    return index;
}

void CHistoryWindow::insertChild(int parentKey, int seriesKey) { insertChild(parentKey, seriesKey, false); }

// Adds the store's last run with its direct series, both when a run starts and when a download
// ends, so the store must hold the run before the signal is sent. Series derived from others are
// not inserted here.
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
        // Each insertion goes to row 0, so keys 4, 5, 6 are shown as 6, 5, 4 and m_LastAdded ends
        // on the row of 6. For a run without series it stays on the run's row.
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
    // This row has to be in the model before the loop below, because insertChild finds the parent
    // of each derived series by its key.
    m_LastAdded = insertChild(parentKey, key, deleteEnabled);
    CDataManager* store = DataStore();
    for (int i = 0; i < series->m_DerivedKeys.count(); ++i) {
        CDataBranch* derived = store->GetBranch(series->m_DerivedKeys.at(i));
        if (derived)
            InsertChildrenRecursive(key, derived, deleteEnabled, visited);
    }
}

// What a rebuild needs at hand for every row.
struct CHistoryWindow::RebuildContext {
    CHistoryTreeModel* model;
    CDataManager* store;
    // Worked out once for the whole rebuild, where insertChild asks for each series separately.
    // The keys are pointers into the store, so the table serves only while those series exist.
    QHash<const CDataBranch*, QString> distinctions;
    QString runName;
    bool deleteEnabled;
    // Spans all runs: a series that is linked from two places gets one row, at the place reached
    // first.
    QSet<int> visited;
    int rows = 0;
};

// Builds the rows directly on the items, parent first and then everything derived from it. The
// visited set also ends the recursion when links run in a circle.
void CHistoryWindow::AppendSeriesRows(RebuildContext& c, CHistoryTreeItem* parent, const CDataBranch* series)
{
    const int key = series->m_Key;
    if (c.visited.contains(key))
        return;
    c.visited.insert(key);
    CHistoryTreeItem* item = parent->appendChild();
    FillSeriesLook(&item->Look(), series, c.distinctions.value(series), c.runName, c.deleteEnabled);
    c.model->SetKey(item, key);
    ++c.rows;
    // Single insertions put the newest on top: the list is walked backwards.
    const QList<int> derived = series->m_DerivedKeys.copy();
    for (int i = derived.size() - 1; i >= 0; --i)
        if (const CDataBranch* d = c.store->GetBranch(derived.at(i)))
            AppendSeriesRows(c, item, d);
}

void CHistoryWindow::RebuildFromRuns(bool deleteEnabled)
{
    CDataManager* store = DataStore();
    // Has to be invalid before the search further down, whose loop runs only until m_LastAdded
    // becomes valid.
    m_LastAdded = QPersistentModelIndex();
    RebuildContext c{m_pModel, store, SeriesNames::Distinctions(store, Catalogue()), QString(), deleteEnabled,
                     QSet<int>(), 0};
    // One model reset: the view lays the tree out once.
    m_pModel->Rebuild([&](CHistoryTreeItem* root) {
        if (!store)
            return;
        const int runs = store->GetFolderCount();
        for (int r = 0; r < runs; ++r) {
            const CDataFolder* run = store->GetFolderAt(r);
            if (!run)
                continue;
            CHistoryTreeItem* runItem = root->appendChild();
            FillRunLook(&runItem->Look(), run, deleteEnabled);
            m_pModel->SetKey(runItem, run->m_Id);
            // AppendSeriesRows copies this name into every look it fills, so it must be set before
            // the run's series are added.
            c.runName = run->m_Name;
            const QList<int> keys = run->m_Keys.copy();
            for (int i = keys.size() - 1; i >= 0; --i)
                if (const CDataBranch* series = store->GetBranch(keys.at(i)))
                    AppendSeriesRows(c, runItem, series);
        }
    });
    // Counts series rows only; a rebuild that yields none leaves the modified mark alone.
    if (c.rows > 0)
        SetModified();
    // The row a forward walk would have added last: the last series of the
    // last run that has one, then its last derived series, down the tree.
    for (int r = m_pModel->rowCount() - 1; r >= 0 && !m_LastAdded.isValid(); --r) {
        // Row 0 is the newest at each level, so going down through first children reaches the row
        // added last. With two runs of which the second is empty, the second has no child to step
        // to and the first is tried.
        QModelIndex at = m_pModel->index(r, 0);
        while (m_pModel->rowCount(at) > 0)
            at = m_pModel->index(0, 0, at);
        // A valid parent shows that the walk got below the run row, so a series was found.
        if (at.parent().isValid())
            m_LastAdded = at;
    }
    // Only the parent of the last series row stays open, as after single
    // insertions.
    treeView->collapseAll();
    if (m_LastAdded.isValid() && m_LastAdded.parent().isValid())
        treeView->expand(m_LastAdded.parent());
}

void CHistoryWindow::Clear()
{
    const int n = m_pModel->rowCount();
    if (n > 0)
        m_pModel->removeRows(0, n);
    // Leaves ExpandItem with no row to open from before the removal.
    m_LastAdded = QPersistentModelIndex();
}

// Closes everything except the parent of the newest row. When that row is a run it has no parent,
// and the whole tree stays closed.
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
    // Added before the store is asked, so the caller's key is in the list even if no series has
    // it. If 5 has derived 6 and 8, and 6 has 7, the list is 5, 6, 7, 8.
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
    // A key that leads to no run gives -1 and skips the recording test, so such a series can still
    // be deleted.
    if (!store || (runId >= 0 && store->IsRecordingFolder(runId)))
        return false;
    const bool done = DeleteSeriesTree(key, &visited, &announced);
    // A filled set means that listeners were told of at least one deletion. The project is marked
    // modified then, even if the store refused a later one.
    if (!announced.isEmpty())
        SetModified();
    return done;
}

// Deletes what was derived from the key before the key itself. If 5 has derived 6 and 8, and 6 has
// 7, the order is 8, 7, 6, 5. Callers have checked that there is a store.
bool CHistoryWindow::DeleteSeriesTree(int key, QSet<int>* visited, QSet<int>* announced)
{
    CDataManager* store = DataStore();
    CDataBranch* series = store->GetBranch(key);
    // A series that is already gone or in progress counts as success, so repeated or circular
    // links do not stop the deletion.
    if (!series || visited->contains(key))
        return true;
    visited->insert(key);
    // Counting down keeps i on entries not yet handled when a deletion takes its key out of this
    // list.
    for (int i = series->m_DerivedKeys.count() - 1; i >= 0; --i) {
        const int derived = series->m_DerivedKeys.at(i);
        if (!DeleteSeriesTree(derived, visited, announced))
            return false;
        // With circular links the call above may have freed this series too, so the old pointer
        // must not be used again.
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
    // Works on a copy because the run's own list may change as its series go. The two sets are
    // shared by all passes, so a key reachable from several series is announced once.
    for (int key : run->m_Keys.copy()) {
        if (!DeleteSeriesTree(key, &visited, &announced)) {
            done = false;
            break;
        }
    }
    // The run goes last, and only when all its series went; after a refusal it stays with what is
    // left.
    if (done)
        done = store->DeleteFolder(runId);
    SetModified();
    return done;
}

void CHistoryWindow::closeEvent(QCloseEvent* event)
{
    m_bShown = false;
    // The delay lets the close finish first, so the windows are arranged without this one. Qt
    // drops the call if the manager is destroyed before the timer fires.
    if (m_pWindowsManager)
        QTimer::singleShot(10, m_pWindowsManager, SLOT(UpdateWindowsArrangement()));
    CSciventaWindow::closeEvent(event);
}
