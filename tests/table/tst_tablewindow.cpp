#include "TableTestWorkspace.h"
#include "fakes/PaintProbe.h"

#include "Gui/Table/PrintTableDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDrag>
#include <QFontDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolBar>
#include <QToolTip>
#include <QTemporaryDir>
#include <QtTest>
#include <malloc.h>

namespace {
QScrollBar* VScroll(CTableWindow* t) { return t->m_pUi->tableView_data->verticalScrollBar(); }

// The rows the data view holds: a page, whatever the table's length.
int ViewRowBound(CTableDataView* view) { return view->viewport()->height() / view->rowHeight(0) + 2; }

// A table of the default run length, looked at far down.
constexpr int FarRows = 16000000;
constexpr int FarTop = 3000000;

// Bytes the allocator has handed out, in its heap and as mappings of their own.
size_t HeapInUse()
{
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// A drop event of this process's drag payload onto the table.
bool Enter(CTableWindow* t, QMimeData* mime)
{
    QDragEnterEvent e(QPoint(50, 50), Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(t, &e);
    return e.isAccepted();
}
// The toolkit delivers a drop only to the widget that took the drag's entry.
void Drop(CTableWindow* t, QMimeData* mime)
{
    Enter(t, mime);
    QDropEvent e(QPointF(50, 50), Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(t, &e);
}

}  // namespace

class TestTableWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A run fills only the current table, live and following; both tables
    // leave the running state at its end, and every row of the data can be
    // reached whatever the set-up's sample count said.
    void runFillsTheCurrentTable_data()
    {
        QTest::addColumn<int>("setupSamples");
        QTest::addColumn<int>("rateIndex");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("indexName");
        QTest::newRow("60 samples set, 60 stored") << 60 << 6 << 60 << "Time";
        QTest::newRow("manual sampling, count unset, 700 stored") << -1 << -1 << 700 << "Samples";
        QTest::newRow("500 set, 2000 stored") << 500 << 6 << 2000 << "Time";
        QTest::newRow("default length set, 70000 stored") << 16000000 << 6 << 70000 << "Time";
        QTest::newRow("100000 set, 95000 stored") << 100000 << 6 << 95000 << "Time";
    }
    // A table activated in its normal state becomes the current one; one
    // activated maximized or minimized leaves the current table as it was.
    void activationMakesCurrent_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("becomesCurrent");
        QTest::newRow("normal") << int(Qt::WindowNoState) << true;
        QTest::newRow("maximized") << int(Qt::WindowMaximized) << false;
        QTest::newRow("minimized") << int(Qt::WindowMinimized) << false;
    }
    void activationMakesCurrent()
    {
        QFETCH(int, state);
        QFETCH(bool, becomesCurrent);
        TableTestWorkspace ws;
        ws.show();
        CTableWindow* first = ws.CreateTableWindow();
        CTableWindow* second = ws.CreateTableWindow();
        ws.setActiveSubWindow(first);
        QCOMPARE(ws.current.data(), first);
        second->setWindowState(Qt::WindowStates(state));
        ws.setActiveSubWindow(second);
        QVERIFY(second->windowState().testFlag(Qt::WindowActive));
        QCOMPARE(ws.current.data(), becomesCurrent ? second : first);
        // A run fills the current table only.
        CDataFolder* run = ws.store.CreateFolder();
        ws.AddSeries(run, 2, {}, QStringLiteral("S"), "V", 0.0, 0.1, 6);
        emit ws.hub.LoggerStartedRun();
        QCOMPARE(second->Columns().size(), becomesCurrent ? 1 : 0);
        QCOMPARE(first->Columns().size(), becomesCurrent ? 0 : 1);
        emit ws.hub.LoggerExperimentEnd();
    }

    void runFillsTheCurrentTable()
    {
        QFETCH(int, setupSamples);
        QFETCH(int, rateIndex);
        QFETCH(int, stored);
        QFETCH(QString, indexName);
        TableTestWorkspace ws;
        ws.setup.m_nSampleCount = setupSamples;
        CTableWindow* first = ws.CreateTableWindow();
        CTableWindow* second = ws.CreateTableWindow();
        ws.setActiveSubWindow(first);
        ws.setActiveSubWindow(second);
        QCOMPARE(ws.current.data(), second);
        CDataFolder* run = ws.store.CreateFolder();
        QList<int> keys;
        for (int i = 0; i < 3; ++i)
            keys << ws.AddSeries(run, 2, {}, QStringLiteral("S%1").arg(i), "V", 0.0, 0.1, rateIndex);
        malloc_trim(0);
        const size_t heapBefore = HeapInUse();
        emit ws.hub.LoggerStartedRun();
        // Rows for the announced length take memory only as far as data
        // can fill them soon: a long run's rows come with its samples.
        const size_t heapGrowth = HeapInUse() - heapBefore;
        QVERIFY2(heapGrowth < 4 * 1024 * 1024,
                 qPrintable(QStringLiteral("the run's start took %1 bytes").arg(heapGrowth)));
        QVERIFY(first->Columns().isEmpty());
        QCOMPARE(second->Columns().size(), 3);
        QVERIFY(second->m_bRunning && !first->m_bRunning);
        QCOMPARE(second->m_pDataDelegate->m_pIndexColumn->m_Name, indexName);
        QCOMPARE(second->m_pDataModel->rowCount(), std::max(setupSamples, 100));
        QCOMPARE(second->m_pDataModel->columnCount(), 50);
        QVERIFY(!second->m_pToolBar->isEnabled());
        // The view holds a page of rows, however many the table has, and
        // keeps it while the data outgrows the announced length.
        CTableDataView* view = second->m_pUi->tableView_data;
        const int viewRows = view->model()->rowCount();
        QVERIFY(viewRows <= ViewRowBound(view));
        QCOMPARE(view->verticalHeader()->count(), viewRows);
        // Samples arrive one notification each; the repaint is timed.
        for (int k : keys) {
            const QVector<double> ys = Ramp(stored);
            const QVector<double> xs = Ramp(stored);
            ws.store.GetBranch(k)->AddSamples(xs.constData(), ys.constData(), stored);
        }
        for (int i = 0; i < 50; ++i)
            emit ws.hub.LoggerNewDataArrived();
        QTRY_VERIFY(second->m_pDataModel->rowCount() >= stored && VScroll(second)->value() > 0);
        QCOMPARE(VScroll(second)->value(), std::min(stored - second->RowsPerPage(), VScroll(second)->maximum()));
        QVERIFY(second->RowsPerPage() > 0);
        QCOMPARE(view->model()->rowCount(), viewRows);
        QCOMPARE(view->verticalHeader()->count(), viewRows);
        QCOMPARE(view->SourceRow(view->rowAt(0)), VScroll(second)->value());
        emit ws.hub.LoggerExperimentEnd();
        QVERIFY(!first->m_bRunning && !second->m_bRunning);
        QVERIFY(second->m_pToolBar->isEnabled());
        QVERIFY(second->m_pDataModel->rowCount() >= stored);
        // Rows are made ahead of the data, but not past a length it keeps to.
        if (stored <= setupSamples)
            QVERIFY(second->m_pDataModel->rowCount() <= std::max(setupSamples, 100));
        QCOMPARE(second->m_pDataDelegate->LockedCellText(stored - 1, 2), QString::number(stored - 1));
    }

    // Every way the user moves, edits and copies lands on the table's own
    // row, far past the rows the view holds: a table of 16,000,000 rows
    // looked at from row 3,000,000. A case clicks a cell first (clickAt rows
    // below the top row, -1 the last whole row), takes its steps, and checks
    // a row: base + pages x (whole rows in view) + rows.
    void farRows_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("clickAt");
        QTest::addColumn<QString>("check");
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("rows");
        const int lines = QApplication::wheelScrollLines();
        QTest::newRow("Down at the bottom edge") << "Down" << -1 << "current" << FarTop << 1 << 0;
        QTest::newRow("Up at the top edge") << "Up" << 0 << "current" << FarTop << 0 << -1;
        QTest::newRow("PageDown") << "PageDown" << 0 << "current" << FarTop << 1 << 0;
        QTest::newRow("PageUp") << "PageUp" << 0 << "current" << FarTop << -1 << 0;
        QTest::newRow("Ctrl+End") << "Ctrl+End" << 0 << "current" << FarRows << 0 << -1;
        QTest::newRow("Ctrl+Home") << "Ctrl+Home" << 0 << "current" << 0 << 0 << 0;
        QTest::newRow("wheel") << "wheel" << 0 << "top" << FarTop << 0 << lines;
        QTest::newRow("Down after the wheel took the cell away") << "wheel away, Down" << 0 << "current" << FarTop
                                                                  << 0 << 1;
        QTest::newRow("scroll bar") << "bar" << 0 << "top" << 12345678 << 0 << 0;
        QTest::newRow("scroll bar to the end") << "bar" << 0 << "top" << FarRows << -1 << 0;
        QTest::newRow("taller window") << "taller" << 0 << "top" << FarTop << 0 << 0;
        // The current cell below the view, in a spare row the shorter window
        // drops: it stays the current one.
        QTest::newRow("shorter window, then Down") << "bar up one, shorter, Down" << -1 << "current" << FarTop << 1
                                                   << 0;
        QTest::newRow("select and copy") << "copy" << 5 << "copied" << FarTop << 0 << 5;
        QTest::newRow("copy after the wheel") << "wheel away, copy" << 5 << "copied" << FarTop << 0 << 5;
        QTest::newRow("edit") << "edit, Return" << 3 << "stored" << FarTop << 0 << 3;
        QTest::newRow("edit, then the wheel") << "edit, wheel away" << 3 << "stored" << FarTop << 0 << 3;
    }
    void farRows()
    {
        QFETCH(QString, steps);
        QFETCH(int, clickAt);
        QFETCH(QString, check);
        QFETCH(int, base);
        QFETCH(int, pages);
        QFETCH(int, rows);
        TableTestWorkspace ws;
        ws.resize(900, 700);
        CTableWindow* t = ws.CreateTableWindow();
        ws.current = t;
        ws.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ws));
        CDataFolder* run = ws.store.CreateFolder();
        // 100 samples valued 1000, 1001, ... from row FarTop - 10 on.
        const int firstRow = FarTop - 10;
        const int key = ws.AddSeries(run, 2, Ramp(100, 1.0, 1000.0), "S", "V", firstRow);
        QVERIFY(t->AddColumn(key, nullptr));
        t->ResetModelSize(3, FarRows);
        QCOMPARE(t->m_pDataModel->rowCount(), FarRows);
        CTableDataView* view = t->m_pUi->tableView_data;
        QScrollBar* bar = view->verticalScrollBar();
        const int full = view->viewport()->height() / view->rowHeight(0);
        QVERIFY(full >= 3);
        QCOMPARE(bar->maximum(), FarRows - full);
        bar->setValue(FarTop);
        QCOMPARE(view->SourceRow(view->rowAt(0)), FarTop);

        auto cell = [&](int row, int column) {
            return view->visualRect(view->model()->index(row - view->RowWindow()->Offset(), column)).center();
        };
        auto wheel = [&](int notches) {
            const QPoint at(50, 50);
            QWheelEvent e(at, view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(view->viewport(), &e);
        };
        const int expected = base + pages * full + rows;
        // The row-number column copies the model's text, the data column edits.
        const int column = check == "copied" ? 0 : 2;
        const int clicked = FarTop + (clickAt < 0 ? full - 1 : clickAt);
        if (steps != "bar") {
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell(clicked, column));
            QCOMPARE(view->CurrentSourceRow(), clicked);
        }
        QLineEdit* editor = nullptr;
        for (const QString& step : steps.split(", ")) {
            if (step == "Down")
                QTest::keyClick(view, Qt::Key_Down);
            else if (step == "Up")
                QTest::keyClick(view, Qt::Key_Up);
            else if (step == "PageDown")
                QTest::keyClick(view, Qt::Key_PageDown);
            else if (step == "PageUp")
                QTest::keyClick(view, Qt::Key_PageUp);
            else if (step == "Ctrl+End")
                QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
            else if (step == "Ctrl+Home")
                QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
            else if (step == "wheel")
                wheel(1);
            else if (step == "wheel away")
                wheel(20);
            else if (step == "bar")
                bar->setValue(expected);
            else if (step == "bar up one")
                bar->setValue(bar->value() - 1);
            else if (step == "taller")
                t->resize(t->width(), t->height() + 200);
            else if (step == "shorter")
                t->resize(t->width(), t->height() - 120);
            else if (step == "copy")
                QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
            else if (step == "Return")
                QTest::keyClick(editor, Qt::Key_Return);
            else if (step == "edit") {
                QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell(clicked, column));
                editor = view->viewport()->findChild<QLineEdit*>();
                QVERIFY(editor);
                QCOMPARE(editor->text(), QString::number(1000 + clicked - firstRow));
                editor->selectAll();
                QTest::keyClicks(editor, QStringLiteral("42"));
            } else
                QFAIL(qPrintable(step));
            QCoreApplication::processEvents();
        }
        const int top = bar->value();
        if (check == "current") {
            QCOMPARE(view->CurrentSourceRow(), expected);
            QCOMPARE(view->SourceRow(view->currentIndex().row()), expected);
            QVERIFY2(expected >= top && expected < top + full, "the current row is out of view");
        } else if (check == "top") {
            QCOMPARE(top, expected);
            QCOMPARE(view->SourceRow(view->rowAt(0)), expected);
            // The model's own text of the row-number column is its row - 1.
            QCOMPARE(view->model()->data(view->indexAt(QPoint(1, 1))).toString(), QString::number(expected - 1));
        } else if (check == "copied") {
            QCOMPARE(QGuiApplication::clipboard()->text(), QString::number(expected - 1));
        } else if (check == "stored") {
            const CDataBranch* b = ws.store.GetBranch(key);
            QCOMPARE(b->Count(), 100);
            for (int i = 0; i < 100; ++i)
                QCOMPARE(b->GetValue(i), firstRow + i == expected ? 42.0 : 1000.0 + i);
        }
        // Nothing in the view grew with the table, and the header above
        // keeps its columns in step with the rows.
        QVERIFY(view->verticalHeader()->count() <= ViewRowBound(view));
        QCOMPARE(view->model()->rowCount(), view->verticalHeader()->count());
        QCOMPARE(view->model()->columnCount(), t->m_pHeaderModel->columnCount());
        for (int c = 0; c < 4; ++c)
            QCOMPARE(view->columnWidth(c), t->m_pUi->tableView_header->columnWidth(c));
    }

    // Following a live run with another window over the table repaints the
    // rows alone: the window over them is not painted again (with the
    // workspace under the table), and the screen shows the rows the view
    // draws for the new position. A step of a few rows paints only the rows
    // that changed or came in; the rest move as they are.
    void followingRepaintsTheRowsAlone_data()
    {
        QTest::addColumn<int>("rowsPerStep");
        QTest::addColumn<bool>("covered");
        QTest::newRow("more than a page, covered") << 3000 << true;
        QTest::newRow("three rows, covered") << 3 << true;
        QTest::newRow("three rows") << 3 << false;
        QTest::newRow("one row") << 1 << false;
    }
    void followingRepaintsTheRowsAlone()
    {
        QFETCH(int, rowsPerStep);
        QFETCH(bool, covered);
        TableTestWorkspace ws;
        ws.resize(900, 700);
        CTableWindow* t = ws.CreateTableWindow();
        ws.current = t;
        t->setGeometry(0, 0, 450, 450);
        auto* cover = new QWidget;
        cover->setAutoFillBackground(true);
        QMdiSubWindow* over = ws.addSubWindow(cover);
        over->setGeometry(covered ? QRect(250, 120, 300, 250) : QRect(500, 120, 300, 250));
        over->show();
        ws.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ws));
        CDataFolder* run = ws.store.CreateFolder();
        const int key = ws.AddSeries(run, 2, Ramp(10));
        const int second = ws.AddSeries(run, 2, Ramp(10, 2.0));
        emit ws.hub.LoggerStartedRun();
        QVERIFY(t->m_pUi->cb_trackData->isChecked());
        CTableDataView* data = t->m_pUi->tableView_data;
        QWidget* rows = data->viewport();
        // The part of the rows left of the covering window, in the rows' frame.
        const QRect uncovered =
            QRect(0, 0, std::min(rows->width(), over->x() - rows->mapTo(ws.viewport(), QPoint()).x()), rows->height());
        QVERIFY(uncovered.width() > 50);
        PaintCounter view(rows);
        PaintCounter above(cover);
        int stored = 10;
        auto store = [&](int n) {
            for (int k : {key, second}) {
                const QVector<double> more = Ramp(n, 1.0, double(stored));
                ws.store.GetBranch(k)->AddSamples(more.constData(), more.constData(), more.size());
            }
            stored += n;
            emit ws.hub.LoggerNewDataArrived();
        };
        // Past the first page, so every step below moves the view.
        store(40);
        QTRY_VERIFY(VScroll(t)->value() > 0);
        for (int step = 1; step <= 3; ++step) {
            QCoreApplication::processEvents();
            view.Reset();
            above.Reset();
            const int top = VScroll(t)->value();
            store(rowsPerStep);
            QTRY_VERIFY2(VScroll(t)->value() > top && view.count > 0, "the view did not follow the new rows");
            QVERIFY2(above.count == 0,
                     qPrintable(QStringLiteral("step %1: the window over the rows was painted").arg(step)));
            if (!covered && rowsPerStep < t->RowsPerPage()) {
                // The new rows, the one before them and the one the bottom
                // edge cuts.
                const int most = (rowsPerStep + 2) * data->rowHeight(0);
                QVERIFY2(view.painted.boundingRect().height() <= most,
                         qPrintable(QStringLiteral("step %1: %2 pixel rows painted, at most %3 expected")
                                        .arg(step)
                                        .arg(view.painted.boundingRect().height())
                                        .arg(most)));
            }
            QCOMPARE(OnScreen(rows, uncovered), Rendered(rows, uncovered));
        }
        QCOMPARE(t->m_pDataDelegate->LockedCellText(stored - 1, 1), QString::number(stored - 1));
        emit ws.hub.LoggerExperimentEnd();
    }

    // Grabbing the slider stops the following until the next run.
    void sliderStopsTracking()
    {
        TableTestWorkspace ws;
        CTableWindow* t = ws.CreateTableWindow();
        ws.current = t;
        CDataFolder* run = ws.store.CreateFolder();
        const int key = ws.AddSeries(run, 2, Ramp(10));
        emit ws.hub.LoggerStartedRun();
        QVERIFY(t->m_pUi->cb_trackData->isChecked());
        emit VScroll(t)->sliderPressed();
        QVERIFY(!t->m_pUi->cb_trackData->isChecked());
        const QVector<double> more = Ramp(3000);
        ws.store.GetBranch(key)->AddSamples(more.constData(), more.constData(), more.size());
        emit ws.hub.LoggerNewDataArrived();
        t->RefreshNow();
        QCOMPARE(VScroll(t)->value(), 0);
        emit ws.hub.LoggerExperimentEnd();
        emit ws.hub.LoggerStartedRun();
        QVERIFY(t->m_pUi->cb_trackData->isChecked());
    }

    // The download fills the current table with the newest run, each series
    // followed by its derived ones; nothing else changes state.
    void downloadFillsWithDerivedSeries()
    {
        TableTestWorkspace ws;
        CTableWindow* t = ws.CreateTableWindow();
        ws.current = t;
        CDataFolder* run = ws.store.CreateFolder();
        const int a = ws.AddSeries(run, 2, Ramp(5));
        const int b = ws.AddSeries(run, 2, Ramp(5));
        const int d = ws.AddSeries(nullptr, MathFunctionKind, Ramp(5));
        ws.store.AddDerivedKey(d, a);
        emit ws.hub.LoggerDownloadFinshed();
        QCOMPARE(t->Columns().size(), 3);
        QCOMPARE(t->Columns().at(0)->m_DataKey, a);
        QCOMPARE(t->Columns().at(1)->m_DataKey, d);
        QCOMPARE(t->Columns().at(2)->m_DataKey, b);
        QVERIFY(!t->m_bRunning);
    }

    // Video analysis adds only the tracking series, and blocks closing.
    void videoAnalysisAndRefusedClose()
    {
        TableTestWorkspace ws;
        CTableWindow* t = ws.CreateTableWindow();
        ws.current = t;
        CDataFolder* run = ws.store.CreateFolder();
        ws.AddSeries(run, 2, Ramp(5));
        const int x = ws.AddSeries(run, VideoTrackKind, Ramp(5));
        const int y = ws.AddSeries(run, VideoTrackKind, Ramp(5));
        emit ws.hub.VideoAnalysisStart(run->m_Id);
        QCOMPARE(t->Columns().size(), 2);
        QCOMPARE(t->Columns().at(0)->m_DataKey, x);
        QCOMPARE(t->Columns().at(1)->m_DataKey, y);
        QVERIFY(t->m_bRunning);
        QPointer<CTableWindow> guard(t);
        QVERIFY(!t->close());
        QVERIFY(guard);
        emit ws.hub.VideoAnalysisStop();
        QVERIFY(!t->m_bRunning);
        QVERIFY(t->close());
        QTRY_VERIFY(!guard);
        QVERIFY(!ws.current);
    }

    // Playback: the current table is refilled; one that already showed the
    // folder follows, rows past the played sample empty until the stop.
    void playbackFollowsShownFolder()
    {
        TableTestWorkspace ws;
        CTableWindow* current = ws.CreateTableWindow();
        CTableWindow* other = ws.CreateTableWindow();
        ws.current = current;
        CDataFolder* run = ws.store.CreateFolder();
        const int a = ws.AddSeries(run, 2, Ramp(40));
        CDataFolder* elsewhere = ws.store.CreateFolder();
        const int b = ws.AddSeries(elsewhere, 2, Ramp(40));
        QVERIFY(current->AddColumn(b, nullptr));
        QVERIFY(other->AddColumn(a, nullptr));
        emit ws.hub.VideoPlaybackStart(run->m_Id);
        QVERIFY(!current->m_bFollowPlayback);  // it showed another folder
        QVERIFY(other->m_bFollowPlayback);
        QCOMPARE(current->Columns().size(), 1);
        QCOMPARE(current->Columns().at(0)->m_DataKey, a);
        emit ws.hub.VideoPlaybackSample(10);
        QCOMPARE(other->m_pDataDelegate->m_PlaybackRow, 10);
        QCOMPARE(current->m_pDataDelegate->m_PlaybackRow, -1);
        emit ws.hub.VideoPlaybackStop();
        QCOMPARE(other->m_pDataDelegate->m_PlaybackRow, -1);
        // A second playback of the same video is followed by the refilled table.
        emit ws.hub.VideoPlaybackStart(run->m_Id);
        QVERIFY(current->m_bFollowPlayback);
    }

    // A deleted series leaves every table, each of its columns, and marks
    // the project modified.
    void deletionRemovesEveryColumnOfTheKey()
    {
        TableTestWorkspace ws;
        CTableWindow* t = ws.CreateTableWindow();
        CTableWindow* u = ws.CreateTableWindow();
        CDataFolder* run = ws.store.CreateFolder();
        const int a = ws.AddSeries(run, 2, Ramp(5));
        const int b = ws.AddSeries(run, 2, Ramp(5));
        t->AddColumn(a, nullptr);
        t->AddColumn(b, nullptr);
        t->AddColumn(a, nullptr);
        u->AddColumn(a, nullptr);
        ModifiedCounter modified(&ws.hub);
        emit ws.hub.dataKeyIsDeleted(a);
        QCOMPARE(t->Columns().size(), 1);
        QCOMPARE(t->Columns().at(0)->m_DataKey, b);
        QVERIFY(u->Columns().isEmpty());
        QCOMPARE(modified.count, 2);
    }

    // Closing the current table hands the mark to the last other one; the
    // next run fills no table once none is left.
    void currentHandOff()
    {
        TableTestWorkspace ws;
        CTableWindow* a = ws.CreateTableWindow();
        CTableWindow* b = ws.CreateTableWindow();
        CTableWindow* c = ws.CreateTableWindow();
        ws.setActiveSubWindow(b);
        QCOMPARE(ws.current.data(), b);
        QVERIFY(b->close());
        QCOMPARE(ws.current.data(), c);
        QVERIFY(c->close());
        QCOMPARE(ws.current.data(), a);
        QVERIFY(a->close());
        QVERIFY(!ws.current);
    }

    // Drops: the analysis-kind rule, duplicates, texts without keys, the
    // running state, drags from elsewhere; each add sizes rows and columns.
    void drops()
    {
        TableTestWorkspace ws;
        CTableWindow* t = ws.CreateTableWindow();
        CDataFolder* run = ws.store.CreateFolder();
        run->m_Name = QStringLiteral("Run 1");
        const int temp = ws.AddSeries(run, 4, Ramp(30), "T", "C");
        const int volt = ws.AddSeries(run, 2, Ramp(250, 1.0), "U", "V", 5.0);
        const int fn = ws.AddSeries(nullptr, MathFunctionKind, Ramp(10));
        ModifiedCounter modified(&ws.hub);

        std::unique_ptr<QMimeData> all(DataKeyDrag::MakeMimeData("Run 1", {temp, volt}));
        QVERIFY(Enter(t, all.get()));
        Drop(t, all.get());
        QCOMPARE(t->Columns().size(), 2);
        QCOMPARE(t->Columns().at(0)->m_RunName, QStringLiteral("Run 1"));
        QCOMPARE(t->m_pDataModel->rowCount(), 255);
        QCOMPARE(modified.count, 1);
        Drop(t, all.get());  // already shown
        QCOMPARE(t->Columns().size(), 2);
        QCOMPARE(modified.count, 1);

        std::unique_ptr<QMimeData> function(DataKeyDrag::MakeMimeData("f", {fn}));
        QVERIFY(!Enter(t, function.get()));
        std::unique_ptr<QMimeData> noComma(DataKeyDrag::MakeMimeData("Run 1", {}));
        Drop(t, noComma.get());
        QCOMPARE(t->Columns().size(), 2);
        // Plain text from another program is no payload of ours.
        QMimeData foreign;
        foreign.setText(QStringLiteral("Run 1,%1").arg(fn));
        QVERIFY(!Enter(t, &foreign));
        Drop(t, &foreign);
        QCOMPARE(t->Columns().size(), 2);

        CTableWindow* empty = ws.CreateTableWindow();
        QVERIFY(Enter(empty, function.get()));
        Drop(empty, function.get());
        QVERIFY(!Enter(empty, all.get()));  // sensors after an analysis series
        empty->m_bRunning = true;
        QVERIFY(!Enter(empty, function.get()));
        Drop(empty, all.get());
        QCOMPARE(empty->Columns().size(), 1);
        empty->m_bRunning = false;

        // A 49th column and more are shown: the model widens.
        QList<int> many;
        for (int i = 0; i < 60; ++i)
            many << ws.AddSeries(run, 2, Ramp(3));
        std::unique_ptr<QMimeData> wide(DataKeyDrag::MakeMimeData("Run 1", many));
        Drop(t, wide.get());
        QCOMPARE(t->Columns().size(), 62);
        QCOMPARE(t->m_pDataModel->columnCount(), 64);
        QCOMPARE(t->m_pHeaderModel->columnCount(), 64);
    }

    // The header drag: out of the window asks, back on it keeps silently;
    // the column menu offers removal only on data columns.
    void headerDragAndColumnMenu()
    {
        TableTestWorkspace ws;
        CTableWindow* t = ws.CreateTableWindow();
        CDataFolder* run = ws.store.CreateFolder();
        for (int i = 0; i < 3; ++i)
            t->AddColumn(ws.AddSeries(run, 2, Ramp(5), QStringLiteral("S%1").arg(i)), nullptr);
        Answers answers;
        QObject* target = nullptr;
        QString payload;
        t->m_RunHeaderDrag = [&](QDrag* drag) {
            payload = drag->mimeData()->text();
            return target;
        };
        const QModelIndex c2 = t->m_pHeaderModel->index(0, 2);
        target = t;
        t->onTableHeaderPressed(c2);
        QVERIFY(answers.asked.isEmpty());
        QCOMPARE(t->Columns().size(), 3);
        QCOMPARE(payload, QStringLiteral("S0,") + run->m_Name);
        target = nullptr;
        answers.answer = QMessageBox::No;
        t->onTableHeaderPressed(c2);
        QCOMPARE(answers.asked, QStringList{"Remove column?"});
        QCOMPARE(t->Columns().size(), 3);
        answers.answer = QMessageBox::Yes;
        t->onTableHeaderPressed(t->m_pHeaderModel->index(0, 3));
        QCOMPARE(t->Columns().size(), 2);
        QCOMPARE(t->Columns().at(1)->m_Name, QStringLiteral("S2"));
        payload.clear();
        t->onTableHeaderPressed(t->m_pHeaderModel->index(0, 1));  // index column: no drag
        QVERIFY(payload.isEmpty());

        QStringList entries;
        QString choose;
        t->m_RunColumnMenu = [&](QMenu* menu) -> QAction* {
            entries.clear();
            QAction* chosen = nullptr;
            for (QAction* a : menu->actions()) {
                entries << a->text();
                if (a->text() == choose)
                    chosen = a;
            }
            return chosen;
        };
        t->onTableContextMenuRequested(t->m_pDataModel->index(0, 0));
        QCOMPARE(entries, QStringList{"Change Column Font"});
        t->onTableContextMenuRequested(t->m_pDataModel->index(0, 1));
        QCOMPARE(entries, QStringList{"Change Column Font"});
        choose = QStringLiteral("Remove Column");
        t->onTableContextMenuRequested(t->m_pDataModel->index(0, 2));
        QCOMPARE(entries, (QStringList{"Change Column Font", "Remove Column"}));
        QCOMPARE(t->Columns().size(), 1);

        // A larger font on one column raises every row and the header.
        choose = QStringLiteral("Change Column Font");
        answers.font = QFont(QStringLiteral("Helvetica [Cronyx]"), 30);
        t->onTableContextMenuRequested(t->m_pDataModel->index(0, 2));
        QCOMPARE(t->Columns().at(0)->Font().pointSize(), 30);
        const int h = t->m_pDataDelegate->m_pRowNumberColumn->m_Height;
        QVERIFY(h > 40);
        QCOMPARE(t->Columns().at(0)->m_Height, h);
        QCOMPARE(t->m_pDataDelegate->m_pIndexColumn->m_Height, h);
        QCOMPARE(t->m_pUi->tableView_data->verticalHeader()->defaultSectionSize(), h);
        QCOMPARE(t->m_pUi->tableView_header->height(), t->m_pDataDelegate->m_pRowNumberColumn->m_Height + 50);
    }

    // Header tips: "Time" over the index column whatever its caption, the
    // run, name and unit over a data column, no brackets without a unit.
    void headerTips()
    {
        TableTestWorkspace ws;
        CTableWindow* t = ws.CreateTableWindow();
        CDataFolder* run = ws.store.CreateFolder();
        run->m_Name = QStringLiteral("Run 7");
        t->AddColumn(ws.AddSeries(run, 4, Ramp(3), "Temperature", "C"), nullptr);
        t->AddColumn(ws.AddSeries(run, 2, Ramp(3), "Count"), nullptr);
        t->m_pDataDelegate->m_pIndexColumn->m_Name = QStringLiteral("Samples");
        t->onTableHeaderMouseEntered(t->m_pHeaderModel->index(0, 1));
        QCOMPARE(QToolTip::text(), QStringLiteral("Time"));
        t->onTableHeaderMouseEntered(t->m_pHeaderModel->index(0, 2));
        QCOMPARE(QToolTip::text(), QStringLiteral("Run 7\nTemperature(C)"));
        t->onTableHeaderMouseEntered(t->m_pHeaderModel->index(0, 3));
        QCOMPARE(QToolTip::text(), QStringLiteral("Run 7\nCount"));
    }

    // The whole-table font: rows 2 x height + 30, header 50 higher.
    void tableFont()
    {
        TableTestWorkspace ws;
        CTableWindow* t = ws.CreateTableWindow();
        CDataFolder* run = ws.store.CreateFolder();
        t->AddColumn(ws.AddSeries(run, 2, Ramp(5)), nullptr);
        Answers answers;
        answers.font = QFont(QStringLiteral("Helvetica [Cronyx]"), 20);
        ModifiedCounter modified(&ws.hub);
        t->on_btn_font_clicked();
        const int row = 2 * QFontMetrics(t->m_pDataDelegate->m_DefaultFont).height() + 30;
        QCOMPARE(t->m_pDataDelegate->m_DefaultFont.pointSize(), 20);
        QCOMPARE(t->Columns().at(0)->Font().pointSize(), 20);
        QCOMPARE(t->m_pUi->tableView_data->verticalHeader()->defaultSectionSize(), row);
        QCOMPARE(t->m_pUi->tableView_header->height(), row + 50);
        QCOMPARE(t->m_pDataDelegate->m_pIndexColumn->m_Height, row);
        QCOMPARE(modified.count, 1);
    }

    // Printing into a PDF: the range, the numbering, the page breaks and
    // the capped font.
    void printing_data()
    {
        QTest::addColumn<bool>("lines");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("firstRow");
        QTest::addColumn<int>("rows");
        QTest::newRow("All of 250") << false << "" << "" << 0 << 250;
        QTest::newRow("Lines 20 to 30") << true << "20" << "30" << 19 << 11;
        QTest::newRow("first line 40 past last 30") << true << "40" << "30" << 39 << 1;
    }
    void printing()
    {
        QFETCH(bool, lines);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, firstRow);
        QFETCH(int, rows);
        TableTestWorkspace ws;
        CTableWindow* t = ws.CreateTableWindow();
        CDataFolder* run = ws.store.CreateFolder();
        t->AddColumn(ws.AddSeries(run, 2, Ramp(250)), nullptr);
        t->Columns().at(0)->SetFont(QFont(QStringLiteral("Helvetica [Cronyx]"), 48));
        t->on_btn_print_clicked();
        Dialog_printTable* d = t->m_pPrintDialog;
        QVERIFY(d->isVisible());
        if (lines) {
            d->ui->RB_printLines->setChecked(true);
            QVERIFY(d->ui->LE_fromLine->isEnabled());
            d->ui->LE_toLine->setText(to);
            emit d->ui->LE_toLine->editingFinished();
            d->ui->LE_fromLine->setText(from);
            emit d->ui->LE_fromLine->editingFinished();
            if (from == "40")
                QCOMPARE(d->ui->LE_toLine->text(), QStringLiteral("40"));
        }
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("t.pdf"));
        t->on_print(&printer);
        QCOMPARE(t->m_LastPrint.size(), rows);
        QCOMPARE(t->m_LastPrint.first().row, firstRow);
        QCOMPARE(t->m_pDataDelegate->RowNumberText(t->m_LastPrint.first().row), QString::number(firstRow + 1));
        QCOMPARE(t->m_LastPrintFont.pointSize(), 36);
        QVERIFY(t->m_LastPrintFont.bold());
        if (!lines) {
            int page1 = 0, page2 = 0;
            for (const auto& r : t->m_LastPrint) {
                page1 += r.page == 1;
                page2 += r.page == 2;
            }
            QVERIFY(t->m_LastPrint.last().page > 2);
            QCOMPARE(page1, page2 - 2);
        }
        QVERIFY(QFileInfo(dir.filePath("t.pdf")).size() > 0);
    }

    // An empty table leaves only Cancel.
    void printingEmptyTable()
    {
        TableTestWorkspace ws;
        CTableWindow* t = ws.CreateTableWindow();
        t->on_btn_print_clicked();
        Dialog_printTable* d = t->m_pPrintDialog;
        QCOMPARE(d->ui->LE_fromLine->text(), QStringLiteral("0"));
        QCOMPARE(d->ui->LE_toLine->text(), QStringLiteral("0"));
        QVERIFY(!d->ui->btn_print->isEnabled() && !d->ui->btn_preview->isEnabled());
        QVERIFY(d->ui->btn_cancel->isEnabled());
    }
};

QTEST_MAIN(TestTableWindow)
#include "tst_tablewindow.moc"
