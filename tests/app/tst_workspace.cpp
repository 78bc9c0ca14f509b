/*
 * Checks where sub-windows end up, what their geometry record holds and which window of a kind
 * counts as current. The snapping and record cases work on Grid, a bare workspace with one window;
 * the others have BuildShell set up a MainWindow with fake run commands and then drive its
 * CWindowsManager. A slot ending in _data supplies the rows for the slot of the same name. Each
 * case creates its own windows, so what carries over between cases is the process-wide path mode
 * and time scale set at the start.
 */
#include "Base/Timing.h"
#include "App/Window/SciventaWindow.h"
#include "App/Window/WorkspaceBase.h"
#include "App/WindowsManager.h"
#include "Gui/Calculator/Calculator.h"
#include "Gui/Graph/GraphWindow.h"
#include "Gui/History/HistoryWindow.h"
#include "Gui/Meters/MetersWindow.h"
#include "Gui/Notes/NotesWindow.h"
#include "Gui/Setup/MinimalSetupWindow.h"
#include "Gui/Setup/SetupWindow.h"
#include "Gui/Table/TableWindow.h"
#include "Video/VideoAnlysisWindow.h"
#include "ShellFixture.h"

#include <QBuffer>
#include <QDataStream>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include <opencv2/videoio.hpp>

namespace {
// A bare workspace with one window in it: enough for the window base.
struct Grid {
    // Takes ownership of the window added to it, so the raw pointer below is never deleted by hand
    // and is valid as long as the Grid is.
    CWorkspaceBase area;
    CSciventaWindow* window;
    Grid()
    {
        area.resize(1000, 800);
        window = new CSciventaWindow(&area, Qt::SubWindow);
        area.addSubWindow(window);
        area.show();
        // All four numbers are multiples of the 20 pixel grid, so snapping leaves them alone. The
        // move, resize and record cases count on exactly this starting geometry.
        window->setGeometry(100, 100, 400, 300);
    }
};

// Lets a case write a record field by field, including cut-off or disordered ones that saving a
// window would not produce. The stream keeps its default settings, the same as the streams the
// cases read with.
QByteArray Record(const std::function<void(QDataStream&)>& write)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    write(out);
    return bytes;
}

// Creation order does not change when windows are activated or raised, so the lists can be
// compared literally. The names come from the meta object and are therefore the real classes, not
// the pointer types used to reach them.
QStringList Kinds(const CWindowsManager& m)
{
    QStringList kinds;
    for (QMdiSubWindow* sub : m.subWindowList(QMdiArea::CreationOrder))
        kinds << QString::fromLatin1(sub->metaObject()->className());
    return kinds;
}
}  // namespace

// Qt Test runs the slots in the order declared here, and calls a _data slot just before its test,
// which then runs once for each row.
class TestWorkspace : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void gridMove_data();
    void gridMove();
    void gridResize_data();
    void gridResize();
    void geometryRecordRoundTrip();
    void geometryRecordFromFile_data();
    void geometryRecordFromFile();
    void setModifiedMarksTheProject();
    void startUpArrangement_data();
    void startUpArrangement();
    void updateArrangement_data();
    void updateArrangement();
    void factoriesAndCurrentWindows();
    void newWindowsWithinReach_data();
    void newWindowsWithinReach();
    void videoWindowLimitAndReuse();
    void closeAllAndReset();
};

void TestWorkspace::initTestCase()
{
    // From here on QStandardPaths hands out separate test locations, so files placed through it
    // stay apart from the user's own.
    QStandardPaths::setTestModeEnabled(true);
    // Delays that go through Timing::Ms shrink to a hundredth, for example 7000 ms to 70 ms.
    Timing::SetScale(0.01);
}

// A snapped position goes down to a multiple of 20 in each direction: 45 becomes 40 and 67 becomes
// 60.
void TestWorkspace::gridMove_data()
{
    QTest::addColumn<bool>("align");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QPoint>("rest");
    QTest::newRow("snaps down") << true << QPoint(45, 67) << QPoint(40, 60);
    QTest::newRow("on the grid") << true << QPoint(20, 40) << QPoint(20, 40);
    // 139 goes back by 19 to 120 although 140 is nearer, so a position is cut down and not rounded
    // to the closest line.
    QTest::newRow("small remainder doubles") << true << QPoint(21, 139) << QPoint(20, 120);
    // One negative coordinate keeps the whole position as it is: y stays at 30, which is off the
    // grid as well.
    QTest::newRow("negative stays") << true << QPoint(-5, 30) << QPoint(-5, 30);
    QTest::newRow("grid off") << false << QPoint(45, 67) << QPoint(45, 67);
}

void TestWorkspace::gridMove()
{
    QFETCH(bool, align);
    QFETCH(QPoint, to);
    Grid g;
    g.area.m_bAlignToGrid = align;
    g.window->move(to);
    QTEST(g.window->pos(), "rest");
    // Snapping the position must not change the size.
    QCOMPARE(g.window->size(), QSize(400, 300));
}

// Sizes follow the same 20 pixel grid as positions: 305 x 219 becomes 300 x 200.
void TestWorkspace::gridResize_data()
{
    QTest::addColumn<bool>("align");
    QTest::addColumn<QSize>("to");
    QTest::addColumn<QSize>("rest");
    QTest::newRow("both down") << true << QSize(305, 219) << QSize(300, 200);
    // 310 lies halfway between 300 and 320; the result must be the smaller one, so a window never
    // ends up larger than was asked for.
    QTest::newRow("rounding up is taken back") << true << QSize(310, 200) << QSize(300, 200);
    QTest::newRow("on the grid") << true << QSize(320, 240) << QSize(320, 240);
    QTest::newRow("grid off") << false << QSize(305, 219) << QSize(305, 219);
}

void TestWorkspace::gridResize()
{
    QFETCH(bool, align);
    QFETCH(QSize, to);
    Grid g;
    g.area.m_bAlignToGrid = align;
    g.window->resize(to);
    QTEST(g.window->size(), "rest");
    // Snapping the size has to leave the top left corner where it was.
    QCOMPARE(g.window->pos(), QPoint(100, 100));
}

// Saves one window and loads the bytes into another. Both calls report success with 0.
void TestWorkspace::geometryRecordRoundTrip()
{
    Grid g;
    g.window->setWindowTitle(QStringLiteral("Graph 2"));
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        QCOMPARE(g.window->SaveToStream(out), 0);
    }
    // Big-endian tags around the fields, in order.
    QDataStream probe(bytes);
    qint16 start = 0, titleTag = 0;
    probe >> start >> titleTag;
    QCOMPARE(start, qint16(1113));
    QCOMPARE(titleTag, qint16(1100));
    // 1113 is 0x0459, so a big-endian record starts with 0x04; written little-endian it would
    // start with 0x59.
    QCOMPARE(quint8(bytes.at(0)), quint8(0x04));

    Grid other;
    // With the grid off, the loaded numbers are applied as they stand in the record.
    other.area.m_bAlignToGrid = false;
    QDataStream in(bytes);
    QCOMPARE(other.window->LoadFromStream(in), 0);
    QCOMPARE(other.window->windowTitle(), QStringLiteral("Graph 2"));
    QCOMPARE(other.window->geometry(), g.window->geometry());
    // The reader has to stop exactly behind the end tag. If it read less or more, whatever follows
    // the record in a longer stream would be taken from the wrong place.
    QVERIFY(in.atEnd());
}

// A record is a run of 16-bit tags: 1113 starts it, 1100 brings the title, 1101 to 1104 bring x,
// y, width and height as 32-bit numbers, and 1114 ends it. Loading returns 0 when the end tag is
// reached and -4 when the data runs out first.
void TestWorkspace::geometryRecordFromFile_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QRect>("geometry");
    const QRect untouched(100, 100, 400, 300);

    // The title is applied as soon as it has been read, so it stays in place although the load
    // fails; the geometry is not touched.
    QTest::newRow("ends after the title")
        << Record([](QDataStream& s) { s << qint16(1113) << qint16(1100) << QStringLiteral("Notes"); }) << -4
        << "Notes" << untouched;
    // The length in front of the text promises 40 bytes and only 2 follow, so the title stays
    // empty and the load gives -4.
    QTest::newRow("title cut short")
        << Record([](QDataStream& s) { s << qint16(1113) << qint16(1100) << quint32(40) << qint16(65); }) << -4
        << "" << untouched;
    // Tag 1101 needs four bytes and finds two. The incomplete number must not reach the window.
    QTest::newRow("number cut short")
        << Record([](QDataStream& s) { s << qint16(1113) << qint16(1101) << qint16(7); }) << -4 << "" << untouched;
    // Tag 7 and the second 1113 are passed over two bytes at a time, and the fields after them
    // still count. There is no 1101 here, so x comes out as 0 and not as the window's former 100.
    QTest::newRow("unknown tags skipped one by one")
        << Record([](QDataStream& s) {
               s << qint16(1113) << qint16(7) << qint16(1102) << qint32(60) << qint16(1113) << qint16(1103)
                 << qint32(200) << qint16(1104) << qint32(150) << qint16(1114);
           })
        << 0 << "" << QRect(0, 60, 200, 150);
    // Positions are limited to -8192 to 8192 and sizes to 0 to 8192, so the height of -5 becomes
    // 0. The record also shows that loading does not insist on the start tag.
    QTest::newRow("giant and far values clamped")
        << Record([](QDataStream& s) {
               s << qint16(1101) << qint32(-2000000000) << qint16(1102) << qint32(2000000000) << qint16(1103)
                 << qint32(2000000000) << qint16(1104) << qint32(-5) << qint16(1114);
           })
        << 0 << "" << QRect(-8192, 8192, 8192, 0);
}

void TestWorkspace::geometryRecordFromFile()
{
    QFETCH(QByteArray, record);
    Grid g;
    g.area.m_bAlignToGrid = false;
    QDataStream in(record);
    QTEST(g.window->LoadFromStream(in), "result");
    QTEST(g.window->windowTitle(), "title");
    QFETCH(QRect, geometry);
    // A zero height gives way to the sub-window's own minimum.
    QCOMPARE(g.window->pos(), geometry.topLeft());
    // A width below the window's minimum is raised to that minimum, so the larger of the two is
    // expected.
    QCOMPARE(g.window->width(), qMax(geometry.width(), g.window->minimumSizeHint().width()));
    QVERIFY(g.window->height() <= qMax(geometry.height(), g.window->minimumSizeHint().height()));
}

void TestWorkspace::setModifiedMarksTheProject()
{
    // Declared before the main window and so destroyed after it; the address given to BuildShell
    // stays valid for the window's whole life. The other cases keep the same order.
    FakeRunCommands commands;
    MainWindow w;
    BuildShell(w, &commands);
    // A freshly built shell has to count as saved, otherwise the check after SetModified would
    // prove nothing.
    QVERIFY(!w.m_WindowsManager.HasUnsavedData());
    w.m_WindowsManager.m_pGraphWindow->SetModified();
    QVERIFY(w.m_WindowsManager.HasUnsavedData());
}

// The set-up window takes two thirds of the height and the history window one third, both cut to
// whole pixels. For 902 that is 601 and 300, which leaves one pixel row free at the bottom.
void TestWorkspace::startUpArrangement_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("setupHeight");
    QTest::addColumn<int>("historyTop");
    QTest::addColumn<int>("historyHeight");
    QTest::newRow("900") << 900 << 600 << 600 << 300;
    QTest::newRow("902") << 902 << 601 << 601 << 300;
}

void TestWorkspace::startUpArrangement()
{
    QFETCH(int, height);
    FakeRunCommands commands;
    MainWindow w;
    BuildShell(w, &commands);
    CWindowsManager& m = w.m_WindowsManager;
    w.show();
    QCOMPARE(Kinds(m), (QStringList{"CHistoryWindow", "CFullSetupWindow", "CMinimalSetupWindow", "CGraphWindow"}));
    // Initialisation places the windows by itself, shortly after.
    QTRY_COMPARE(m.m_pCurrentGraphWindow->x(), 380);
    QCOMPARE(m.m_pSetupWindow->m_pMinimalSetupWindow->width(), 380);
    m.m_bAlignToGrid = false;  // the arithmetic itself, unsnapped
    // A fixed size keeps the main window's layout from giving the workspace other measures. With
    // 1200 across and a column of 380, the graph window gets the remaining 820.
    m.setFixedSize(1200, height);
    m.InitWindowsArrangement();
    CMinimalSetupWindow* setup = m.m_pSetupWindow->m_pMinimalSetupWindow;
    QVERIFY(setup->isVisible() && m.m_pHistoryWindow->isVisible());
    // Of the two forms of the set-up window, only the minimal one is visible after start-up.
    QVERIFY(!m.m_pSetupWindow->m_pFullSetupWindow->isVisible());
    QCOMPARE(setup->geometry(), QRect(0, 0, 380, QTest::currentDataTag() == QByteArray("900") ? 600 : 601));
    QTEST(setup->height(), "setupHeight");
    QTEST(m.m_pHistoryWindow->y(), "historyTop");
    QTEST(m.m_pHistoryWindow->height(), "historyHeight");
    QCOMPARE(m.m_pHistoryWindow->width(), 380);
    QCOMPARE(m.m_pCurrentGraphWindow->geometry(), QRect(380, 0, 820, height));
}

void TestWorkspace::updateArrangement_data()
{
    QTest::addColumn<bool>("setupShown");
    QTest::addColumn<bool>("historyShown");
    QTest::addColumn<QRect>("graphBefore");
    QTest::addColumn<QRect>("setup");
    QTest::addColumn<QRect>("history");
    QTest::addColumn<QRect>("graph");
    // Here the set-up window gets 600 out of 902, one less than the 601 of the start-up
    // arrangement. The numbers fit a third cut to 300 and then doubled.
    const QRect setup2(0, 0, 380, 600), history1(0, 600, 380, 300);
    QTest::newRow("both shown, graph right of the column")
        << true << true << QRect(400, 20, 700, 500) << setup2 << history1 << QRect(400, 20, 700, 500);
    // The arrangement asks for 320 pixels; a graph window is never narrower than 500.
    QTest::newRow("both shown, graph under the column")
        << true << true << QRect(379, 20, 700, 500) << setup2 << history1 << QRect(380, 20, 500, 500);
    // A window left alone in the column takes its full height, 902. The empty rectangle belongs to
    // the hidden window and is not compared.
    QTest::newRow("history hidden stretches the set-up")
        << true << false << QRect(380, 0, 820, 902) << QRect(0, 0, 380, 902) << QRect() << QRect(380, 0, 820, 902);
    QTest::newRow("set-up hidden stretches the history")
        << false << true << QRect(380, 0, 820, 902) << QRect() << QRect(0, 0, 380, 902) << QRect(380, 0, 820, 902);
    // With the column gone the graph's left edge moves from 380 to 0. While either of the two
    // windows shows, it stays at 380.
    QTest::newRow("both hidden: graph fills the workspace")
        << false << false << QRect(380, 0, 820, 902) << QRect() << QRect() << QRect(0, 0, 1200, 902);
}

void TestWorkspace::updateArrangement()
{
    QFETCH(bool, setupShown);
    QFETCH(bool, historyShown);
    QFETCH(QRect, graphBefore);
    FakeRunCommands commands;
    MainWindow w;
    BuildShell(w, &commands);
    CWindowsManager& m = w.m_WindowsManager;
    w.show();
    // With the grid on, the left edge of 379 in one of the rows would snap to 360 and the one
    // pixel overlap would be lost.
    m.m_bAlignToGrid = false;
    m.setFixedSize(1200, 902);
    m.InitWindowsArrangement();
    // Has to come after the initial arrangement, which puts the graph at 380,0 itself, and before
    // the two calls that trigger the update under test.
    m.m_pCurrentGraphWindow->setGeometry(graphBefore);
    m.onOpenSetupWindow(setupShown);
    m.onOpenHisoryWindow(historyShown);
    QCOMPARE(m.m_pSetupWindow->m_bShown, setupShown);
    QCOMPARE(m.m_pHistoryWindow->m_bShown, historyShown);
    QFETCH(QRect, setup);
    QFETCH(QRect, history);
    if (setupShown)
        QCOMPARE(m.m_pSetupWindow->m_pMinimalSetupWindow->geometry(), setup);
    if (historyShown)
        QCOMPARE(m.m_pHistoryWindow->geometry(), history);
    QTEST(m.m_pCurrentGraphWindow->geometry(), "graph");
}

void TestWorkspace::factoriesAndCurrentWindows()
{
    FakeRunCommands commands;
    MainWindow w;
    BuildShell(w, &commands);
    CWindowsManager& m = w.m_WindowsManager;
    w.show();
    // m_pGraphWindow names the window created last, m_pCurrentGraphWindow the one in use. They
    // agree after a window is opened and part when an older one is activated.
    CGraphWindow* first = m.m_pGraphWindow;
    QCOMPARE(m.m_pCurrentGraphWindow.data(), first);
    m.onOpenGraphWindow();
    CGraphWindow* second = m.m_pGraphWindow;
    QCOMPARE(m.m_pCurrentGraphWindow.data(), second);
    QCOMPARE(m.FindLastGraphWindow(), second);
    m.onOpenTableWindow();
    m.onOpenMeterWindow();
    m.onOpenCalcWindow();
    m.onOpenNotesWindow();
    // The first three entries are the history window and the two forms of the set-up window. The
    // first graph window listed is the one the shell started with.
    QCOMPARE(Kinds(m).mid(3), (QStringList{"CGraphWindow", "CGraphWindow", "CTableWindow", "CMetersWindow",
                                           "CCalculator", "cnoteswindow"}));

    // Activation makes a window current; closing the current one hands the
    // mark to the last other window of its kind.
    m.setActiveSubWindow(first);
    QCOMPARE(m.m_pCurrentGraphWindow.data(), first);
    m.setActiveSubWindow(m.m_pTableWindow);
    QCOMPARE(m.m_pCurrentTableWindow.data(), m.m_pTableWindow.data());
    QVERIFY(first->close());
    QCOMPARE(m.m_pCurrentGraphWindow.data(), second);
    QVERIFY(m.m_pTableWindow->close());
    // No other table window is left to take the mark, so it becomes null.
    QVERIFY(!m.m_pCurrentTableWindow);
    // A graph window with a run in progress refuses to close and therefore keeps the mark.
    second->m_bRunning = true;
    QVERIFY(!second->close());
    QCOMPARE(m.m_pCurrentGraphWindow.data(), second);

    cnoteswindow* notes = m.m_pNotesWindow;
    // An empty text opens nothing, so the pointer still names the earlier notes window.
    m.CreateNotesWindowWithText(QString());
    QCOMPARE(m.m_pNotesWindow.data(), notes);
    m.CreateNotesWindowWithText(QStringLiteral("<b>Pendulum</b> run 3"));
    QVERIFY(m.m_pNotesWindow.data() != notes);
    // The text is taken as rich text: the tags turn into formatting and do not show up in the
    // plain text.
    QCOMPARE(m.m_pNotesWindow->Text(), QStringLiteral("Pendulum run 3"));
}

// Every new data window opens wholly inside the workspace, clear of the
// set-up and history column while it shows, each at a place of its own.
void TestWorkspace::newWindowsWithinReach_data()
{
    QTest::addColumn<QSize>("workspace");
    QTest::addColumn<bool>("column");  // set-up and history shown
    QTest::newRow("1600 x 800, column shown") << QSize(1600, 800) << true;
    QTest::newRow("1024 x 600, column shown") << QSize(1024, 600) << true;
    QTest::newRow("1280 x 900, column hidden") << QSize(1280, 900) << false;
}

void TestWorkspace::newWindowsWithinReach()
{
    QFETCH(QSize, workspace);
    QFETCH(bool, column);
    FakeRunCommands commands;
    MainWindow w;
    BuildShell(w, &commands);
    CWindowsManager& m = w.m_WindowsManager;
    w.show();
    // Initialisation places the windows by itself, shortly after.
    QTRY_COMPARE(m.m_pCurrentGraphWindow->x(), 380);
    m.setFixedSize(workspace);
    m.InitWindowsArrangement();
    if (!column) {
        // Both windows are hidden directly and not through the manager's open and close actions,
        // so the new arrangement is requested by hand.
        m.m_pSetupWindow->Hide();
        m.m_pHistoryWindow->hide();
        m.UpdateWindowsArrangement();
    }
    QCOMPARE(m.m_pSetupWindow->m_pMinimalSetupWindow->isVisible(), column);
    // Sub-windows are children of the viewport, so their geometry and this rectangle use the same
    // coordinates.
    const QRect area = m.viewport()->rect();
    // The factories return different window types; the wrappers give them one common type for the
    // loop. Tables appear three times, so windows of one kind have to find separate places too.
    const QList<std::function<QMdiSubWindow*()>> opens = {
        [&]() -> QMdiSubWindow* { return m.CreateTableWindow(); }, [&]() -> QMdiSubWindow* { return m.CreateTableWindow(); },
        [&]() -> QMdiSubWindow* { return m.CreateMeterWindow(); }, [&]() -> QMdiSubWindow* { return m.CreateNotesWindow(); },
        [&]() -> QMdiSubWindow* { return m.CreateCalculatorWindow(); }, [&]() -> QMdiSubWindow* { return m.CreateTableWindow(); }};
    QList<QPoint> places;
    for (const auto& open : opens) {
        QMdiSubWindow* window = open();
        const QRect g = window->geometry();
        const QString where = QStringLiteral("%1 at %2,%3 %4x%5 in %6x%7")
                                  .arg(QString::fromLatin1(window->metaObject()->className()))
                                  .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())
                                  .arg(area.width()).arg(area.height());
        QVERIFY2(area.contains(g), qPrintable(where));
        // A window wider than the room beside the column cannot avoid it and only has to stay
        // inside the workspace. With a column of 380, a width of 1024 leaves about 644.
        if (column && g.width() <= area.width() - CWindowsManager::LeftColumnWidth)
            QVERIFY2(g.left() >= CWindowsManager::LeftColumnWidth, qPrintable(where));
        // Only the corners have to differ; the windows themselves may overlap.
        QVERIFY2(!places.contains(g.topLeft()), qPrintable(where + QStringLiteral(": place taken")));
        places << g.topLeft();
    }
}

// Follows the limit of four video windows: the fifth request opens none, a new video goes to an
// idle window, and closing one makes room again.
void TestWorkspace::videoWindowLimitAndReuse()
{
    QTemporaryDir dir;
    const QString clip = dir.filePath(QStringLiteral("run1.avi"));
    {
        // Five frames at 10 per second make a clip of half a second. The inner scope ends the
        // writer, which finishes the file before a window loads it. cv::Size takes the width
        // first, cv::Mat the rows.
        cv::VideoWriter writer(clip.toStdString(), cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), 10.0, cv::Size(32, 24));
        for (int i = 0; i < 5; ++i)
            writer.write(cv::Mat(24, 32, CV_8UC3, cv::Scalar(40 * i, 80, 120)));
    }
    FakeRunCommands commands;
    MainWindow w;
    BuildShell(w, &commands);
    CWindowsManager& m = w.m_WindowsManager;
    w.show();
    for (int i = 0; i < 5; ++i)
        m.onOpenVideoWindow();
    QCOMPARE(m.GetVideoAnalysisWindowCount(), 4);
    QCOMPARE(Kinds(m).count(QStringLiteral("CVideoAnlysisWindow")), 4);
    // The pointer names the window created last, which is the fourth because the fifth request
    // created none.
    auto* fourth = qobject_cast<CVideoAnlysisWindow*>(m.m_pVideoAnalysisWindow);
    // A new window is busy until its camera start has run its course.
    for (QMdiSubWindow* sub : m.subWindowList())
        if (auto* v = qobject_cast<CVideoAnlysisWindow*>(sub))
            QTRY_VERIFY_WITH_TIMEOUT(!v->m_bBusy, 5000);

    // At the limit the last idle window takes the new video; asking again for
    // the same video and folder creates and loads nothing.
    m.GetOrCreateVideoAnalysisWindow(clip, 7);
    QCOMPARE(fourth->m_VideoFileName, clip);
    QCOMPARE(fourth->m_nLinkedFolderId, 7);
    m.GetOrCreateVideoAnalysisWindow(clip, 7);
    QCOMPARE(m.GetVideoAnalysisWindowCount(), 4);

    // The fourth is loading now, so an idle one takes the next request; a
    // missing file takes the folder, keeps no path and tells the user.
    QVERIFY(fourth->m_bBusy);
    // Starts recording only now, so messages from the earlier steps do not enter the counts below.
    BoxRecorder boxes;
    m.GetOrCreateVideoAnalysisWindow(dir.filePath(QStringLiteral("gone.avi")), 8);
    QCOMPARE(fourth->m_nLinkedFolderId, 7);
    // Creation order makes index 2 the third window, which is the last idle one while the fourth
    // is busy.
    QList<CVideoAnlysisWindow*> all;
    for (QMdiSubWindow* sub : m.subWindowList(QMdiArea::CreationOrder))
        if (auto* v = qobject_cast<CVideoAnlysisWindow*>(sub))
            all.append(v);
    QCOMPARE(all.size(), 4);
    QCOMPARE(all.at(2)->m_nLinkedFolderId, 8);
    QVERIFY(all.at(2)->m_VideoFileName.isEmpty());
    QCOMPARE(boxes.seen, QStringList{QStringLiteral("Video file not found.")});

    // With every window tracking none is taken over: a message instead.
    for (CVideoAnlysisWindow* v : all)
        v->m_bTracking = true;
    m.GetOrCreateVideoAnalysisWindow(clip, 9);
    for (CVideoAnlysisWindow* v : all) {
        QVERIFY(v->m_nLinkedFolderId != 9);
        // The flag is taken back so that closing and reopening below work on windows that are not
        // tracking.
        v->m_bTracking = false;
    }
    QCOMPARE(boxes.seen.size(), 2);

    QVERIFY(fourth->close());
    // Closing may take effect only once the event loop has run, hence a compare that retries.
    QTRY_COMPARE(m.GetVideoAnalysisWindowCount(), 3);
    m.onOpenVideoWindow();
    QCOMPARE(m.GetVideoAnalysisWindowCount(), 4);
    QVERIFY(m.m_pVideoAnalysisWindow.data() != nullptr);
}

void TestWorkspace::closeAllAndReset()
{
    FakeRunCommands commands;
    MainWindow w;
    BuildShell(w, &commands);
    CWindowsManager& m = w.m_WindowsManager;
    m.onOpenTableWindow();
    m.onOpenVideoWindow();
    // The two activations set the current marks. Without them the null checks after closing would
    // pass for no reason.
    m.setActiveSubWindow(m.m_pTableWindow);
    m.setActiveSubWindow(m.m_pVideoAnalysisWindow);
    QVERIFY(m.m_pCurrentTableWindow && m.m_pCurrentVideoAnalysisWindow);

    m.CloseAllDataWindows();
    // The history and set-up windows survive; the graph window the shell started with goes like
    // any other data window.
    QCOMPARE(Kinds(m), (QStringList{"CHistoryWindow", "CFullSetupWindow", "CMinimalSetupWindow"}));
    QVERIFY(!m.m_pCurrentGraphWindow && !m.m_pCurrentTableWindow && !m.m_pCurrentVideoAnalysisWindow);
    QVERIFY(!m.m_pCameraOwnerWindow);
    QCOMPARE(m.GetVideoAnalysisWindowCount(), 0);
    // Closing all data windows passes one Clear on to the run commands.
    QCOMPARE(commands.sent, QStringList{"Clear"});

    // A reset leaves the workspace as at start-up: one new graph window, which is also the current
    // one, and an empty history.
    m.ResetWorkspace();
    QCOMPARE(Kinds(m), (QStringList{"CHistoryWindow", "CFullSetupWindow", "CMinimalSetupWindow", "CGraphWindow"}));
    QCOMPARE(m.m_pCurrentGraphWindow.data(), m.FindLastGraphWindow());
    QVERIFY(m.m_pHistoryWindow->IsEmpty());
}

// Creates a QApplication, which the widgets in these cases need.
QTEST_MAIN(TestWorkspace)
#include "tst_workspace.moc"
