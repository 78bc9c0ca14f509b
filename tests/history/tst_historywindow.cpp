/*
 * Builds runs and series in a test workspace, shows them in the history tree and checks what the
 * tree displays, drags and deletes. Data goes into the store first; then a call on the window, or
 * a signal on the workspace's hub, makes the tree take it up. Rows are looked up by key, and the
 * row widgets got that way are asked for their payloads or told to delete. Message boxes are
 * answered by an installed responder, which must be set before a delete is triggered. Each test
 * other than the bare model test has a bench of its own, so keys and answers do not carry over.
 */
#include "fakes/FakeLogger.h"
#include "fakes/FakeSetup.h"
#include "graph/GraphTestWorkspace.h"

#include "App/Window/Modal.h"
#include "Gui/History/HistoryRowEditors.h"
#include "Gui/History/HistoryTreeModel.h"
#include "Gui/History/HistoryWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextDocument>
#include <QTreeView>
#include <QtTest>

#include <memory>

namespace {
// A graph test workspace with the history window in it.
struct HistoryBench {
    HistoryBench()
    {
        history = new CHistoryWindow(&ws, Qt::SubWindow);
        ws.addSubWindow(history);
        history->SetupWindow();
        history->show();
    }
    // The responder holds a pointer to this bench. Left installed, it would write into a destroyed
    // object when a later test opens a dialog.
    ~HistoryBench() { Modal::SetResponder(nullptr); }

    CDataFolder* NewRun(const QString& name)
    {
        CDataFolder* run = ws.store.CreateFolder();
        run->m_Name = name;
        return run;
    }
    int Series(CDataFolder* run, const QString& name = QStringLiteral("S"), const QString& unit = QString())
    {
        return ws.AddSeries(run, 1, {1, 2, 3}, name, unit);
    }
    // A series computed from `source`, as an analysis links it.
    int Derived(int source, const QString& name = QStringLiteral("F"))
    {
        // The last argument is the parent key. The link has two sides: the parent kept by the new
        // branch and, through AddDerivedKey below, the entry under the source. linkCyclesEnd
        // damages each side on its own.
        const int key = ws.store.CreateBranch(0x5000, 0.1, -1, -1, source);
        ws.store.GetBranch(key)->m_Name = name;
        ws.store.AddDerivedKey(key, source);
        return key;
    }
    // Keys of the children of a row, top to bottom.
    QList<int> ChildKeys(const QModelIndex& parent) const
    {
        QList<int> keys;
        // Rows hold a key as their value: a folder id for a run, a data key for a series. An
        // invalid parent stands for the top level, so a failed FindKeyRow passed in here lists the
        // runs and not an empty list.
        const CHistoryTreeModel* m = history->Model();
        for (int r = 0; r < m->rowCount(parent); ++r)
            keys << m->index(r, 0, parent).data().toInt();
        return keys;
    }
    // Asking for a row's widget makes one if the row was only drawn so far, so this getter changes
    // the view. The cast gives null for a row of the other kind.
    DataBranchEditor* SeriesRow(int key) const { return qobject_cast<DataBranchEditor*>(history->RowWidget(key)); }
    DataFolderEditor* RunRow(int id) const { return qobject_cast<DataFolderEditor*>(history->RowWidget(id)); }
    // The same button answers every dialog until another responder is set. The texts are kept, so
    // a test can also check how often it was asked. The cast is unchecked: the dialogs met here
    // have to be message boxes.
    void Answer(QMessageBox::StandardButton button)
    {
        Modal::SetResponder([this, button](QDialog* d) {
            questions << static_cast<QMessageBox*>(d)->text();
            return int(button);
        });
    }

    // Declared before the window pointer because the constructor hands its address to the window.
    GraphTestWorkspace ws;
    CHistoryWindow* history;
    QStringList questions;
};

QString PayloadText(QMimeData* mime)
{
    // MakeDragData passes ownership to its caller. The text is copied into the return value before
    // the owner deletes the object.
    const std::unique_ptr<QMimeData> owner(mime);
    return mime->text();
}
}  // namespace

class TestHistoryWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void model();
    void newRunShowsNewestSeriesOnTop();
    void captions_data();
    void captions();
    void rebuildShowsDerivedUnderSource();
    void dragPayloads();
    void deleteSeriesDeepestFirst();
    void deleteAnsweredNo();
    void deleteRun();
    void linkCyclesEnd();
    void recordingRunRefused();
    void deleteButtonsFollowRuns();
    void dropOnGraphAndDelete();
    void findRowAfterRemoval();
    void drawnRowsLookAsWidgets();
    void pressOnDrawnRowReachesItsWidget();
};

void TestHistoryWindow::model()
{
    CHistoryTreeModel m;
    QCOMPARE(m.rowCount(), 0);
    QVERIFY(!m.index(0, 0).isValid());
    QVERIFY(m.insertRows(0, 1));
    // With one row, position 1 is the end and is accepted, while position 2 would leave a gap and
    // is refused.
    QVERIFY(!m.insertRows(2, 1));
    QVERIFY(m.insertRows(1, 1));  // appends
    const QModelIndex first = m.index(0, 0);
    // A new row holds true until a key is written to it.
    QCOMPARE(first.data(), QVariant(true));
    // Writing works through the edit role only, but both roles read the same value.
    QVERIFY(!m.setData(first, 5, Qt::DisplayRole));
    QCOMPARE(first.data(), QVariant(true));
    QVERIFY(m.setData(first, 5, Qt::EditRole));
    QCOMPARE(first.data(Qt::DisplayRole), QVariant(5));
    QCOMPARE(first.data(Qt::EditRole), QVariant(5));
    QVERIFY(!first.data(Qt::ToolTipRole).isValid());
    QVERIFY(m.setData(m.index(1, 0), 6, Qt::EditRole));
    // The top level goes from 5, 6 to true, 5, 6, so the row holding 5 is now row 1 and gets the
    // two children below.
    QVERIFY(m.insertRows(0, 1));  // on top
    QCOMPARE(m.index(1, 0).data(), QVariant(5));
    // A subtree goes with its row; siblings move up.
    QVERIFY(m.insertRows(0, 2, m.index(1, 0)));
    QCOMPARE(m.rowCount(m.index(1, 0)), 2);
    QCOMPARE(m.parent(m.index(0, 0, m.index(1, 0))), m.index(1, 0));
    QVERIFY(!m.parent(m.index(1, 0)).isValid());
    // Three top rows exist; two rows from row 2 would run past the end. The call is refused as a
    // whole, so row 2 is not removed either.
    QVERIFY(!m.removeRows(2, 2));
    QVERIFY(m.removeRows(1, 1));
    QCOMPARE(m.rowCount(), 2);
    QCOMPARE(m.index(1, 0).data(), QVariant(6));
    // The item's own position has to follow the removal: 6 was row 2 and is now row 1.
    QCOMPARE(m.getItem(m.index(1, 0))->childNumber(), 1);
    QCOMPARE(m.mimeTypes(), QStringList{"application/vnd.text.list"});
    // The model hands out no payload although its rows can be dragged; the row widgets build it in
    // MakeDragData.
    QVERIFY(!m.mimeData({m.index(0, 0)}));
    QCOMPARE(m.flags(QModelIndex()), Qt::NoItemFlags);
    QVERIFY(m.flags(m.index(0, 0)) & Qt::ItemIsDragEnabled);
    QVERIFY(!m.headerData(0, Qt::Horizontal).isValid());
}

void TestHistoryWindow::newRunShowsNewestSeriesOnTop()
{
    HistoryBench b;
    CDataFolder* older = b.NewRun("Run 1");
    b.Series(older);
    b.history->newFolder();
    CDataFolder* run = b.NewRun("Run 2");
    const int s5 = b.Series(run), s6 = b.Series(run), s7 = b.Series(run);
    // Set up after the series were added, so what it counts comes from showing the run.
    QSignalSpy modified(&b.ws.hub, SIGNAL(HasNewDataToSave()));
    b.history->newFolder();
    QVERIFY(modified.count() >= 1);
    // Runs stand oldest first, while the series inside a run stand newest first.
    QCOMPARE(b.ChildKeys(QModelIndex()), (QList<int>{older->m_Id, run->m_Id}));
    const QModelIndex runRow = b.history->FindKeyRow(run->m_Id);
    QCOMPARE(b.ChildKeys(runRow), (QList<int>{s7, s6, s5}));
    QVERIFY(b.history->TreeView()->isExpanded(runRow));
    QVERIFY(!b.history->TreeView()->isExpanded(b.history->FindKeyRow(older->m_Id)));
    QCOMPARE(b.RunRow(run->m_Id)->Caption->text(), QStringLiteral("Run 2"));
    QCOMPARE(b.SeriesRow(s6)->RunName(), QStringLiteral("Run 2"));
    QVERIFY(!b.history->IsEmpty());
    b.history->Clear();
    QVERIFY(b.history->IsEmpty());
    QVERIFY(!b.history->FindKeyRow(s5).isValid());
}

void TestHistoryWindow::captions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("caption");
    QTest::newRow("unit") << "Velocity" << "m/s" << "Velocity (m/s)";
    QTest::newRow("no unit") << "Count" << "" << "Count";
    // The name is valid markup on purpose: it has to reach the label character by character.
    QTest::newRow("markup stays text") << "<b>x</b>" << "" << "<b>x</b>";
}

void TestHistoryWindow::captions()
{
    QFETCH(QString, name);
    QFETCH(QString, unit);
    QFETCH(QString, caption);
    HistoryBench b;
    CDataFolder* run = b.NewRun("Run 1");
    const int key = b.Series(run, name, unit);
    b.history->newFolder();
    DataBranchEditor* row = b.SeriesRow(key);
    QVERIFY(row);
    QCOMPARE(row->Name(), caption);
    // A QLabel left at its default format would detect the tags and show a bold x.
    QCOMPARE(row->captionLabel->textFormat(), Qt::PlainText);
    // A tooltip has no such format setting, and Qt renders it as rich text if it looks like it. So
    // either the text does not look rich, or its tags must have been escaped.
    QVERIFY(!Qt::mightBeRichText(row->captionLabel->toolTip()) || row->captionLabel->toolTip().contains("&lt;b&gt;"));
}

void TestHistoryWindow::rebuildShowsDerivedUnderSource()
{
    HistoryBench b;
    CDataFolder* run = b.NewRun("Run 1");
    const int s = b.Series(run);
    // The tree is s with children f1 and f2, and g under f1.
    const int f1 = b.Derived(s), f2 = b.Derived(s);
    const int g = b.Derived(f1);
    b.history->RebuildFromRuns(true);
    QCOMPARE(b.ChildKeys(b.history->FindKeyRow(s)), (QList<int>{f2, f1}));
    QCOMPARE(b.ChildKeys(b.history->FindKeyRow(f1)), (QList<int>{g}));
    // Only the parent of the row added last (f2, under s) is open.
    QVERIFY(b.history->TreeView()->isExpanded(b.history->FindKeyRow(s)));
    QVERIFY(!b.history->TreeView()->isExpanded(b.history->FindKeyRow(f1)));
    b.history->ExpandItem();
    QVERIFY(b.history->TreeView()->isExpanded(b.history->FindKeyRow(s)));
    QVERIFY(b.SeriesRow(g)->deleteButton->isEnabled());
    // The run is found by climbing the links from g over f1 to s, which is two steps above it.
    QCOMPARE(b.SeriesRow(g)->RunName(), QStringLiteral("Run 1"));
    // An analysis result goes on top of its source's children.
    const int f3 = b.Derived(s);
    QVERIFY(b.history->insertChild(s, f3, false).isValid());
    QCOMPARE(b.ChildKeys(b.history->FindKeyRow(s)), (QList<int>{f3, f2, f1}));
    // Unlike the rows of a rebuild, this freshly inserted one starts with its delete button off.
    QVERIFY(!b.SeriesRow(f3)->deleteButton->isEnabled());
    // An unknown source key gives an invalid index.
    QVERIFY(!b.history->insertChild(99999, f3, false).isValid());
}

void TestHistoryWindow::dragPayloads()
{
    HistoryBench b;
    CDataFolder* run = b.NewRun("Run 1");
    const int s3 = b.Series(run), s4 = b.Series(run);
    const int d7 = b.Derived(s3), d9 = b.Derived(s3);
    // Created last, but derived from d7, so the payloads below list it right after d7 and before
    // d9.
    const int d8 = b.Derived(d7);
    CDataFolder* empty = b.NewRun("Run 2");
    b.history->RebuildFromRuns(true);
    const QString k = QStringLiteral(",%1");
    // The payload is the run's name, then the keys, each after a comma. It goes depth first in
    // creation order, s3, d7, d8, d9, s4, and not in the newest-first order of the view.
    QCOMPARE(PayloadText(b.RunRow(run->m_Id)->MakeDragData()),
             QStringLiteral("Run 1") + k.arg(s3) + k.arg(d7) + k.arg(d8) + k.arg(d9) + k.arg(s4));
    QCOMPARE(PayloadText(b.SeriesRow(s3)->MakeDragData()),
             QStringLiteral("Run 1") + k.arg(s3) + k.arg(d7) + k.arg(d8) + k.arg(d9));
    QCOMPARE(PayloadText(b.SeriesRow(d8)->MakeDragData()), QStringLiteral("Run 1") + k.arg(d8));
    // A run without series gives its bare name, with no trailing comma.
    QCOMPARE(PayloadText(b.RunRow(empty->m_Id)->MakeDragData()), QStringLiteral("Run 2"));
    // Our own type carries the same payload for the receivers of this process.
    const std::unique_ptr<QMimeData> mime(b.SeriesRow(d7)->MakeDragData());
    DataKeyDrag::Payload p;
    QVERIFY(DataKeyDrag::Read(mime.get(), nullptr, &p));
    QCOMPARE(p.m_RunName, QStringLiteral("Run 1"));
    QCOMPARE(p.m_Keys, (QList<int>{d7, d8}));
}

void TestHistoryWindow::deleteSeriesDeepestFirst()
{
    HistoryBench b;
    CDataFolder* run = b.NewRun("Run 1");
    const int s = b.Series(run), other = b.Series(run);
    const int a = b.Derived(s), c = b.Derived(s);
    const int a1 = b.Derived(a), a2 = b.Derived(a);
    b.history->RebuildFromRuns(true);
    QSignalSpy deleted(&b.ws.hub, SIGNAL(dataKeyIsDeleted(int)));
    QSignalSpy modified(&b.ws.hub, SIGNAL(HasNewDataToSave()));
    b.Answer(QMessageBox::Yes);
    b.SeriesRow(s)->onDelete();
    // One question covers all five series, not one for each.
    QCOMPARE(b.questions, QStringList{"Are you sure you want to delete this data?"});
    QList<int> order;
    for (const QList<QVariant>& args : deleted)
        order << args.at(0).toInt();
    // Newest children go first and each series goes before its source: c, then a2 and a1, then a,
    // and s at the end. A receiver of the signal therefore does not meet a derived series whose
    // source was already reported deleted.
    QCOMPARE(order, (QList<int>{c, a2, a1, a, s}));
    for (int key : {s, a, c, a1, a2}) {
        QVERIFY(!b.ws.store.GetBranch(key));
        QVERIFY(!b.history->FindKeyRow(key).isValid());
    }
    QCOMPARE(run->m_Keys.copy(), QList<int>{other});
    QCOMPARE(b.ChildKeys(b.history->FindKeyRow(run->m_Id)), QList<int>{other});
    QVERIFY(modified.count() >= 1);
}

void TestHistoryWindow::deleteAnsweredNo()
{
    HistoryBench b;
    CDataFolder* run = b.NewRun("Run 1");
    const int s = b.Series(run);
    b.Derived(s);
    b.history->RebuildFromRuns(true);
    QSignalSpy deleted(&b.ws.hub, SIGNAL(dataKeyIsDeleted(int)));
    // Both delete handlers must ask, and neither may touch the store or the tree after a No.
    b.Answer(QMessageBox::No);
    b.SeriesRow(s)->onDelete();
    b.RunRow(run->m_Id)->onDelete();
    QCOMPARE(b.questions.size(), 2);
    QCOMPARE(deleted.count(), 0);
    QVERIFY(b.ws.store.GetBranch(s));
    QVERIFY(b.ws.store.GetFolder(run->m_Id));
    QVERIFY(b.history->FindKeyRow(s).isValid());
}

void TestHistoryWindow::deleteRun()
{
    HistoryBench b;
    CDataFolder* run = b.NewRun("Run 1");
    // Copied because the folder is gone from the store after the delete, and the checks still need
    // its id.
    const int runId = run->m_Id;
    const int s1 = b.Series(run), s2 = b.Series(run);
    const int d = b.Derived(s1);
    b.history->RebuildFromRuns(true);
    QSignalSpy deleted(&b.ws.hub, SIGNAL(dataKeyIsDeleted(int)));
    QSignalSpy modified(&b.ws.hub, SIGNAL(HasNewDataToSave()));
    b.Answer(QMessageBox::Yes);
    b.RunRow(runId)->onDelete();
    QList<int> order;
    for (const QList<QVariant>& args : deleted)
        order << args.at(0).toInt();
    // Series of a run go in creation order here, s1 before s2, but d still goes before its source
    // s1.
    QCOMPARE(order, (QList<int>{d, s1, s2}));
    QVERIFY(!b.ws.store.GetFolder(runId));
    QCOMPARE(b.ws.store.m_Branches.count(), 0);
    QVERIFY(b.history->IsEmpty());
    // Deleting is a change to save, even when nothing is left.
    QVERIFY(modified.count() >= 1);
}

void TestHistoryWindow::linkCyclesEnd()
{
    HistoryBench b;
    CDataFolder* run = b.NewRun("Run 1");
    const int s = b.Series(run);
    const int a = b.Derived(s);
    const int c = b.Derived(a);
    // A damaged file: c lists s as derived from it, and a parent chain
    // that runs in a circle.
    b.ws.store.AddDerivedKey(s, c);
    const int x = b.ws.store.CreateBranch(1, 0.1, 0, 0, -1);
    const int y = b.ws.store.CreateBranch(1, 0.1, 0, 0, x);
    // x was made without a parent and y with x as its parent; this makes each the parent of the
    // other. Climbing from x finds no run, which RunOfKey must report as -1.
    b.ws.store.GetBranch(x)->m_ParentKey = y;
    b.history->RebuildFromRuns(true);
    QCOMPARE(b.ChildKeys(b.history->FindKeyRow(s)), QList<int>{a});
    QCOMPARE(b.history->RunOfKey(x), -1);
    // Each key of the ring is listed once, although c leads back to s.
    QCOMPARE(PayloadText(b.SeriesRow(s)->MakeDragData()),
             QStringLiteral("Run 1,%1,%2,%3").arg(s).arg(a).arg(c));
    QSignalSpy deleted(&b.ws.hub, SIGNAL(dataKeyIsDeleted(int)));
    b.Answer(QMessageBox::Yes);
    b.SeriesRow(s)->onDelete();
    QList<int> order;
    for (const QList<QVariant>& args : deleted)
        order << args.at(0).toInt();
    // Where the ring is cut is left open, so only the set of keys counts: each deleted once. The
    // expected list relies on keys growing in creation order.
    std::sort(order.begin(), order.end());
    QCOMPARE(order, (QList<int>{s, a, c}));
    for (int key : {s, a, c})
        QVERIFY(!b.ws.store.GetBranch(key));
}

void TestHistoryWindow::recordingRunRefused()
{
    HistoryBench b;
    PutSelectedSensor(b.ws.setup, 0, 1, 1, "0");
    CFakeLogger logger;
    logger.m_bConnected = true;
    logger.m_bRunning = true;
    // The logger is connected and running by now, which is what makes the new folder a recording
    // one; the check below makes sure of that before the test relies on it.
    b.ws.store.CreateRunData(&logger, 1);
    CDataFolder* run = b.ws.store.GetLastFolder();
    QVERIFY(run && b.ws.store.IsRecordingFolder(run->m_Id));
    const int s = b.Series(run);
    b.history->RebuildFromRuns(true);
    QSignalSpy deleted(&b.ws.hub, SIGNAL(dataKeyIsDeleted(int)));
    // Yes, so that a kept series can only come from the refusal and not from the answer.
    b.Answer(QMessageBox::Yes);
    b.SeriesRow(s)->onDelete();
    b.RunRow(run->m_Id)->onDelete();
    QCOMPARE(deleted.count(), 0);
    QVERIFY(b.ws.store.GetBranch(s));
    QVERIFY(b.history->FindKeyRow(s).isValid());
    QVERIFY(b.history->FindKeyRow(run->m_Id).isValid());
    logger.m_bRunning = false;
}

void TestHistoryWindow::deleteButtonsFollowRuns()
{
    HistoryBench b;
    CDataFolder* old = b.NewRun("Run 1");
    const int s = b.Series(old);
    b.history->RebuildFromRuns(true);
    QVERIFY(b.SeriesRow(s)->deleteButton->isEnabled());
    // A run starts: its rows and every other row are undeletable.
    CDataFolder* live = b.NewRun("Run 2");
    const int l = b.Series(live);
    Q_EMIT b.ws.hub.LoggerStartedRun();
    QVERIFY(!b.SeriesRow(s)->deleteButton->isEnabled());
    QVERIFY(!b.SeriesRow(l)->deleteButton->isEnabled());
    QVERIFY(!b.RunRow(live->m_Id)->deleteButton->isEnabled());
    Q_EMIT b.ws.hub.LoggerExperimentEnd();
    QVERIFY(b.SeriesRow(s)->deleteButton->isEnabled());
    QVERIFY(b.SeriesRow(l)->deleteButton->isEnabled());
    // A download outside a run may be deleted at once.
    CDataFolder* down = b.NewRun("Run 3");
    const int dl = b.Series(down);
    Q_EMIT b.ws.hub.LoggerDownloadFinshed();
    QVERIFY(b.SeriesRow(dl)->deleteButton->isEnabled());
    QVERIFY(b.RunRow(down->m_Id)->deleteButton->isEnabled());
}

void TestHistoryWindow::dropOnGraphAndDelete()
{
    HistoryBench b;
    CDataFolder* run = b.NewRun("Run 1");
    const int s1 = b.Series(run, "A", "V"), s2 = b.Series(run, "B", "V");
    // No rebuild here: the start signal brings the run into the tree. The child list below also
    // shows that the two signals do not add the rows twice.
    Q_EMIT b.ws.hub.LoggerStartedRun();
    Q_EMIT b.ws.hub.LoggerExperimentEnd();
    QCOMPARE(b.ChildKeys(b.history->FindKeyRow(run->m_Id)), (QList<int>{s2, s1}));
    CGraphWindow* g = b.ws.CreateGraphWindow();
    g->SetupWindow();
    // The run row's payload, dropped on the graph, adds its plots.
    std::unique_ptr<QMimeData> mime(b.RunRow(run->m_Id)->MakeDragData());
    const QPoint at(200, 200);
    QDragEnterEvent enter(at, Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    // event() is protected in the widget classes but public in QObject; being virtual, it still
    // reaches the graph window's own handler.
    static_cast<QObject*>(g)->event(&enter);
    QDropEvent drop(QPointF(at), Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    static_cast<QObject*>(g)->event(&drop);
    QList<int> keys;
    g->GetPlotKeys(&keys);
    QCOMPARE(keys.size(), 2);
    QVERIFY(keys.contains(s1) && keys.contains(s2));
    b.Answer(QMessageBox::Yes);
    b.SeriesRow(s1)->onDelete();
    // Deleting in the history must also take the plot out of the open graph. GetPlotKeys fills the
    // list anew, so the earlier two keys do not linger.
    g->GetPlotKeys(&keys);
    QCOMPARE(keys, QList<int>{s2});
}

void TestHistoryWindow::findRowAfterRemoval()
{
    HistoryBench b;
    CDataFolder* r1 = b.NewRun("Run 1");
    CDataFolder* r2 = b.NewRun("Run 2");
    const int s = b.Series(r2);
    b.history->RebuildFromRuns(true);
    b.Answer(QMessageBox::Yes);
    b.RunRow(r1->m_Id)->onDelete();
    // Widgets given to deleteLater go only when this event is delivered, and the test runs no
    // event loop that would do it. Flushing it here makes the lookup below run with the old row's
    // widgets gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The later run moved up a row; its rows are still found and deletable.
    QVERIFY(b.history->FindKeyRow(s).isValid());
    b.SeriesRow(s)->onDelete();
    QVERIFY(!b.ws.store.GetBranch(s));
    QVERIFY(b.ChildKeys(b.history->FindKeyRow(r2->m_Id)).isEmpty());
}

namespace {
// The row widgets in the view now (rows are drawn until one is reached).
int RowWidgets(const HistoryBench& b)
{
    // Widgets set on rows are direct children of the viewport; the labels and buttons inside them
    // are deeper and must not be counted.
    return b.history->TreeView()->viewport()->findChildren<CHistoryRow*>(QString(), Qt::FindDirectChildrenOnly).size();
}

QImage RowImage(const HistoryBench& b, int key)
{
    QTreeView* view = b.history->TreeView();
    const QRect rect = view->visualRect(b.history->FindKeyRow(key));
    // Grabbing the viewport renders painted rows and child widgets alike, so both states of a row
    // can be compared. The row has to be in view, with its parents expanded.
    return view->viewport()->grab(rect).toImage();
}
}  // namespace

// A large tree is built without a widget per row, and a drawn row looks
// as its widget does once it has one: icon, caption and delete button.
void TestHistoryWindow::drawnRowsLookAsWidgets()
{
    HistoryBench b;
    b.history->resize(420, 500);
    CDataFolder* run = b.NewRun("Run 1");
    const int s1 = b.Series(run, "Velocity", "m/s");
    b.Series(run, "Position", "m");
    b.Derived(s1, "d(Velocity) / dt");
    // Adds Run 2 to Run 201, so with the first there are 201 runs.
    for (int i = 0; i < 200; ++i)
        b.Series(b.NewRun(QStringLiteral("Run %1").arg(i + 2)));
    b.history->RebuildFromRuns(true);
    QCOMPARE(RowWidgets(b), 0);
    QTreeView* view = b.history->TreeView();
    view->expand(b.history->FindKeyRow(run->m_Id));
    view->expand(b.history->FindKeyRow(s1));
    QVERIFY(QTest::qWaitForWindowExposed(b.history));
    for (int key : {run->m_Id, s1}) {
        // Must be taken before RowWidget is called, as that call replaces the drawn row by a
        // widget.
        const QImage drawn = RowImage(b, key);
        QVERIFY(b.history->RowWidget(key));
        // Lays the new widget out at its row before the second picture is taken.
        view->doItemsLayout();
        QCOMPARE(RowImage(b, key), drawn);
    }
    // The two asked for, while the other rows are still only drawn.
    QCOMPARE(RowWidgets(b), 2);
    // A run starting disables the drawn buttons as the widgets' ones.
    Q_EMIT b.ws.hub.LoggerStartedRun();
    // The second series added, Position. It has no widget yet, so the next picture shows a drawn
    // row with its button disabled.
    const int s2 = run->m_Keys.at(1);
    const QImage disabled = RowImage(b, s2);
    QVERIFY(!b.SeriesRow(s2)->deleteButton->isEnabled());
    view->doItemsLayout();
    QCOMPARE(RowImage(b, s2), disabled);
    Q_EMIT b.ws.hub.LoggerExperimentEnd();
}

// A press on a drawn row goes to the row's widget, made for it: the delete
// button asks and deletes; a press on the caption leaves the selection.
void TestHistoryWindow::pressOnDrawnRowReachesItsWidget()
{
    HistoryBench b;
    CDataFolder* run = b.NewRun("Run 1");
    const int s = b.Series(run, "A", "V");
    const int other = b.Series(run, "B", "V");
    b.history->RebuildFromRuns(true);
    QTreeView* view = b.history->TreeView();
    view->expandAll();
    QVERIFY(QTest::qWaitForWindowExposed(b.history));
    QCOMPARE(RowWidgets(b), 0);
    // Where the parts of the row lie, from a widget made for the other row.
    const DataBranchEditor* probe = b.SeriesRow(other);
    QVERIFY(probe);
    const QRect row = view->visualRect(b.history->FindKeyRow(s));
    const QPoint caption = row.topLeft() + probe->captionLabel->geometry().center();
    const QPoint button = row.topLeft() + probe->deleteButton->geometry().center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, caption);
    QVERIFY(view->selectionModel()->selectedIndexes().isEmpty());
    QVERIFY(b.SeriesRow(s));
    QSignalSpy deleted(&b.ws.hub, SIGNAL(dataKeyIsDeleted(int)));
    b.Answer(QMessageBox::Yes);
    // The widget is there now; remove it to press the drawn button again.
    b.history->TreeView()->setIndexWidget(b.history->FindKeyRow(s), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The click is sent to the viewport and not to a button, so the deletion shows that the press
    // was passed on. One question and one signal show that it was not handled twice.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, button);
    QCOMPARE(b.questions.size(), 1);
    QCOMPARE(deleted.count(), 1);
    QVERIFY(!b.ws.store.GetBranch(s));
    QVERIFY(!b.history->FindKeyRow(s).isValid());
}

// Gives the tests a QApplication, which widgets need. The moc include below is required because
// the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestHistoryWindow)
#include "tst_historywindow.moc"
