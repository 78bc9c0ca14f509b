/*
 * These tests drive the main window's commands the way a user does and check the enabled states,
 * window titles, message texts and files that result. Tests that need the window build a shell
 * from the fixture, set state straight into its window manager, run one command and compare the
 * outcome with the data row. Dialogs never wait for a person: responders installed through Modal
 * answer them from a script, so a responder has to be in place before the command runs and is
 * cleared afterwards. The project saver is a singleton whose file name outlives a shell, which is
 * why the save, new and open tests begin with OnNew. The remaining tests check the action images,
 * the lazily read icon and the counting of timing inputs without a shell.
 */
#include "App/AboutDialog.h"
#include "Base/CoreAccess.h"
#include "App/MainWindow.h"
#include "App/Window/Modal.h"
#include "Core/Data/ProjectLoader.h"
#include "Core/Data/ProjectSaver.h"
#include "Core/Data/SetupInfo.h"
#include "Core/Logic/LogicManager.h"
#include "Core/Sensors/SensorInfo.h"
#include "fakes/FakeSetup.h"
#include "Gui/Graph/GraphWindow.h"
#include "Gui/History/HistoryTreeModel.h"
#include "Gui/History/HistoryWindow.h"
#include "Gui/Setup/SetupWindow.h"
#include "Online/XMLRPC.h"
#include "FullDisk.h"
#include "ShellFixture.h"
#include "video/FakeCamera.h"
#include "App/Window/CustomRecordButton.h"
#include "App/Window/LazyIcon.h"
#include "Video/VideoAnlysisWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProgressDialog>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include "Gui/Setup/ExperimentModeDialog.h"

#include <QtTest>

#include <sys/stat.h>

namespace {
// The shell with its actions, menus and tool bars, but no logger search.
struct Shell {
    // Members are destroyed in reverse order, so the fake commands must be declared before the
    // window: the window then goes first and cannot be left holding a pointer to a dead object.
    FakeRunCommands commands;
    MainWindow w;
    Shell()
    {
        BuildShellWithBars(w, &commands);
        // Gives the tests that compare windowTitle() a known starting title, to which a project
        // name is later appended.
        w.setWindowTitle(w.m_Title);
    }
    // The destructor body runs before any member is destroyed, so the fake is detached while both
    // it and the window are still alive.
    ~Shell() { w.m_WindowsManager.SetRunCommands(nullptr); }
    int DataWindows() const
    {
        // Counts the sub-windows that belong to a project, leaving out the history window and both
        // kinds of set-up window. The set-up windows are recognised by class name through
        // inherits(), which also matches classes derived from them. After a successful New the
        // count is 1.
        int n = 0;
        for (QMdiSubWindow* sub : w.m_WindowsManager.subWindowList())
            if (sub != w.m_WindowsManager.m_pHistoryWindow && !sub->inherits("CFullSetupWindow")
                && !sub->inherits("CMinimalSetupWindow"))
                ++n;
        return n;
    }
    void AddHistoryRun()
    {
        // Puts an empty row straight into the history model, which is enough for the rules that
        // ask whether a run exists; nothing is measured.
        w.m_WindowsManager.m_pHistoryWindow->Model()->insertRows(0, 1);
    }
};

// One line per entry: "id text [keys]" for an action, "-" for a separator,
// "> title" for a submenu.
QStringList Describe(const QList<QAction*>& actions)
{
    // The order of the tests matters: separators and submenus are settled first, so only real
    // commands reach the cast. An id appears just for a MultiAction, so a plain action such as
    // Exit yields its text without a number, and the brackets are dropped when there is no
    // shortcut.
    QStringList lines;
    for (QAction* a : actions) {
        if (a->isSeparator())
            lines << QStringLiteral("-");
        else if (a->menu())
            lines << QStringLiteral("> ") + a->menu()->title();
        else {
            auto* m = qobject_cast<MultiAction*>(a);
            QString line = (m ? QString::number(m->GetId()) + QLatin1Char(' ') : QString()) + a->text();
            if (!a->shortcut().isEmpty())
                line += QStringLiteral(" [") + a->shortcut().toString() + QLatin1Char(']');
            lines << line;
        }
    }
    return lines;
}

QMenu* SubMenu(QMenu* menu, const QString& title)
{
    // Looks at one level only and compares the whole title, so a nested path needs one call per
    // step. Returns null when no submenu has that title, and the caller must check it.
    for (QAction* a : menu->actions())
        if (a->menu() && a->menu()->title() == title)
            return a->menu();
    return nullptr;
}

// Answers file dialogs from a script and records their captions.
struct FileUser {
    QStringList captions;
    QStringList answers;
    FileUser()
    {
        // The lambda keeps a pointer to this object, so the object must stay where it is while the
        // responder is installed. An empty answer, also given once the script has run out, plays a
        // user who cancels. The destructor clears the responder instead of restoring an earlier
        // one, so two of these must not overlap.
        Modal::SetFileResponder([this](const QString& caption, const QString&, const QString&) {
            captions << caption;
            return answers.isEmpty() ? QString() : answers.takeFirst();
        });
    }
    ~FileUser() { Modal::SetFileResponder(nullptr); }
};

}  // namespace

// Qt Test runs the private slots in the order declared and calls each "_data" slot first to fill
// the table, then its partner once per row. A new test therefore needs both names to match
// exactly.
class TestActions : public QObject
{
    Q_OBJECT
    QTemporaryDir m_Home;
private Q_SLOTS:
    void initTestCase();
    void menusAndToolBars_data();
    void menusAndToolBars();
    void updateActionsRules_data();
    void updateActionsRules();
    void recordButtonRule_data();
    void recordButtonRule();
    void multiActionImages_data();
    void multiActionImages();
    void lazyIconDecodesOnFirstUse();
    void saveFlows_data();
    void saveFlows();
    void saveOnFullDisk_data();
    void saveOnFullDisk();
    void newFlows_data();
    void newFlows();
    void openFlows_data();
    void openFlows();
    void helpPage_data();
    void helpPage();
    void aboutTexts_data();
    void aboutTexts();
    void firmwareUpdate_data();
    void firmwareUpdate();
    void timingInputs_data();
    void timingInputs();
    void experimentModeHandOff_data();
    void experimentModeHandOff();
};

void TestActions::initTestCase()
{
    // Runs before the first test, so both redirections are in force before any shell exists. Test
    // mode moves the standard settings and data folders away from the user's own but leaves the
    // documents folder alone, so HOME has to be changed too.
    QStandardPaths::setTestModeEnabled(true);
    // The documents folder the project dialogs start in lives in a scratch home.
    qputenv("HOME", m_Home.path().toLocal8Bit());
}

void TestActions::menusAndToolBars_data()
{
    // The "where" text selects the list to read: "bar" is the menu bar, "tab 1" the second
    // tool-bar page, and anything else a menu path with slashes, such as "File/Open". The entries
    // are in the format of Describe and are compared in order.
    QTest::addColumn<QString>("where");
    QTest::addColumn<QStringList>("entries");
    const QString n = QKeySequence(QKeySequence::New).toString(), s = QKeySequence(QKeySequence::Save).toString();
    const QString o = QKeySequence(QKeySequence::Open).toString();
    // Standard shortcuts differ between platforms, and some platforms have none for a given
    // command. The helper then returns an empty text, so the expected entry loses its brackets
    // just as Describe leaves them out.
    auto key = [](QKeySequence::StandardKey k) {
        const QString text = QKeySequence(k).toString();
        return text.isEmpty() ? text : QStringLiteral(" [") + text + "]";
    };
    QTest::newRow("menu bar") << "bar" << QStringList{"> File", "> Edit", "> Logger", "> Help"};
    QTest::newRow("File") << "File"
                          << QStringList{"7 &New [" + n + "]", "> Open", "8 &Save [" + s + "]",
                                         "9 &Save As" + key(QKeySequence::SaveAs), "> Language", "6 About", "-",
                                         "Exit" + key(QKeySequence::Quit)};
    QTest::newRow("Open") << "File/Open" << QStringList{"1 Open file", "2 Samples"};
    QTest::newRow("Language") << "File/Language"
                              << QStringList{"English", "Russian", "Deutsch", "Lithuanian", "French", "Czech",
                                             "Slovak", "Polish"};
    QTest::newRow("Edit") << "Edit"
                          << QStringList{"11 Undo" + key(QKeySequence::Undo), "12 Redo" + key(QKeySequence::Redo),
                                         "13 Cut" + key(QKeySequence::Cut), "14 Copy" + key(QKeySequence::Copy),
                                         "15 Paste" + key(QKeySequence::Paste)};
    QTest::newRow("Logger") << "Logger" << QStringList{"16 Download", "17 Connect", "18 Firmware update", "> Cosmarion"};
    QTest::newRow("Cosmarion") << "Logger/Cosmarion"
                               << QStringList{"51 Login to Cosmarion", "52 Upload to Cosmarion",
                                              "53 Stop uploading to Cosmarion", "-", "54 Online Upload to Cosmarion"};
    QTest::newRow("Help") << "Help" << QStringList{"50 Help"};
    QTest::newRow("Basic Tools") << "tab 0"
                                 << QStringList{"7 &New [" + n + "]", "1 &Open... [" + o + "]", "8 &Save [" + s + "]"};
    // Ids do not have to follow the display order: 22 stands before 21 here, and the comparison
    // would fail if the two were swapped.
    QTest::newRow("Work Space") << "tab 1"
                                << QStringList{"19 History Window", "20 Setup Window", "22 Graph Window",
                                               "21 Table Window", "23 Meter Window", "24 Video Window",
                                               "25 Calculator Window", "26 notes", "27 Align to Grid"};
    QTest::newRow("Analysis") << "tab 2"
                              << QStringList{"28 Curve fit", "32 Statistics", "33 Math functions", "36 Slope",
                                             "37 Area", "38 Average", "39 Photogate"};
}

void TestActions::menusAndToolBars()
{
    QFETCH(QString, where);
    QFETCH(QStringList, entries);
    Shell shell;
    MainWindow& w = shell.w;
    QList<QAction*> actions;
    if (where == QLatin1String("bar")) {
        actions = w.m_MenuBar.actions();
    } else if (where.startsWith(QLatin1String("tab "))) {
        // Skips the four characters of "tab ", so "tab 2" gives page 2, the Analysis page.
        const int page = where.mid(4).toInt();
        auto* bar = qobject_cast<QToolBar*>(w.m_pToolBarTabs->widget(page));
        QVERIFY(bar);
        QCOMPARE(w.m_pToolBarTabs->tabText(page), QStringList({"Basic Tools", "Work Space", "Analysis"})[page]);
        actions = bar->actions();
        // Every tool-bar action shows an image and watches its own button.
        for (QAction* a : actions) {
            auto* m = qobject_cast<MultiAction*>(a);
            // An icon made from a file name can report that it is not null even when the file is
            // missing. Asking for a 16 pixel pixmap forces the rollover image to be produced and
            // so proves that it can be drawn.
            QVERIFY(m && !m->icon().isNull() && !m->m_RolloverIcon.pixmap(16).isNull());
            QCOMPARE(m->m_pFilterWidget, bar->widgetForAction(a));
        }
    } else {
        const QStringList path = where.split('/');
        QMenu* menu = nullptr;
        for (QAction* a : w.m_MenuBar.actions())
            if (a->menu() && a->menu()->title() == path.first())
                menu = a->menu();
        // The menu bar supplies the first part of the path, so the walk starts at index 1. For
        // "File/Open" the loop above finds File and this one finds Open inside it. A missing part
        // makes the pointer null, which ends the walk and fails the check below.
        for (int i = 1; menu && i < path.size(); ++i)
            menu = SubMenu(menu, path[i]);
        QVERIFY(menu);
        actions = menu->actions();
    }
    QCOMPARE(Describe(actions), entries);
    QCOMPARE(w.m_pToolBarTabs->currentIndex(), 0);
}

void TestActions::updateActionsRules_data()
{
    // The "disabled" column lists the ids that must be off, in ascending numeric order with single
    // spaces and with "lock" last, because it is compared as one string.
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("disabled");
    // State letters: L logger detected, Q link device (type 12), B Bluetooth
    // search, R run started, V video tracking, H history has a run, U unsaved,
    // G current graph, T graph in timing mode, C upload client, I logged in,
    // P uploading, 4 four video windows.
    QTest::newRow("no logger") << "" << "7 8 9 16 28 32 33 36 37 38 39";
    // Connect (17) goes the opposite way to the other commands: it is usable in the row without a
    // logger and off in each row that has one.
    QTest::newRow("logger, history, unsaved") << "LHUG" << "17";
    QTest::newRow("link device") << "LQ" << "7 8 9 16 17 28 32 33 36 37 38 39";
    QTest::newRow("bluetooth tallyon") << "LB" << "7 8 9 17 18 28 32 33 36 37 38 39";
    // A started run switches off the file, edit, logger and analysis commands together with the
    // lock button. The upload commands 51 to 54 join the list because this row also has a client;
    // the video tracking row has none, and they are missing there.
    QTest::newRow("run started") << "LRHUGC" << "1 2 7 8 9 11 12 13 14 15 16 17 18 28 32 33 36 37 38 39 51 52 53 54 lock";
    QTest::newRow("video tracking") << "LVHUG" << "1 2 7 8 9 11 12 13 14 15 16 17 18 28 32 33 36 37 38 39 lock";
    // Differs from the "logger, history, unsaved" row by the timing graph alone, so the extra ids
    // 28 to 39 show that the analysis tools are off for such a graph.
    QTest::newRow("timing graph") << "LHUGT" << "17 28 32 33 36 37 38 39";
    // Without the U letter there is nothing unsaved, so Save (8) is off in this row and the two
    // below it. A client that is logged out leaves only the login command (51) usable among the
    // upload commands.
    QTest::newRow("client, logged out") << "LHGC" << "8 17 52 53 54";
    // Logging in frees 52 and 54, while 53 stays off because no upload has been started that could
    // be stopped.
    QTest::newRow("logged in") << "LHGCI" << "8 17 53";
    QTest::newRow("four video windows") << "LHG4" << "8 17 24";
}

void TestActions::updateActionsRules()
{
    QFETCH(QString, state);
    QFETCH(QString, disabled);
    Shell shell;
    MainWindow& w = shell.w;
    CWindowsManager& wm = w.m_WindowsManager;
    auto has = [&](char c) { return state.contains(QLatin1Char(c)); };
    wm.m_bLoggerDetected = has('L');
    // Q takes precedence over L, so "LQ" gives type 12 and "L" alone gives 70, the same type the
    // fake run commands report. Zero stands for no logger.
    wm.m_LoggerType = has('Q') ? 12.0 : has('L') ? 70.0 : 0.0;
    wm.m_bTallyonSearch = has('B');
    wm.m_bRunStarted = has('R');
    wm.m_bVideoTracking = has('V');
    wm.m_bUnsavedData = has('U');
    if (has('H'))
        shell.AddHistoryRun();
    if (has('G')) {
        wm.CreateGraphWindow();
        QVERIFY(wm.m_pCurrentGraphWindow);
        // The test treats source mode 3 as timing and uses mode 1 as the ordinary case.
        wm.m_pCurrentGraphWindow->m_SourceMode = has('T') ? 3 : 1;
    } else {
        // Clears whatever graph the start-up may have made current, so that rows without G really
        // test the rules for no graph.
        wm.m_pCurrentGraphWindow = nullptr;
    }
    if (has('4'))
        for (int i = 0; i < 4; ++i)
            wm.CreateVideoAnalysisWindow();
    XMLRPC client;
    client.m_bLoggedIn = has('I');
    // The window borrows a pointer to a local object here. It has to be taken back before this
    // function returns, since the client is destroyed before the shell is.
    w.m_pLogicManager->m_pUpload = has('C') ? &client : nullptr;

    w.updateActions();
    // Several actions can share an id, as the menu's "Open file" and the tool bar's "Open..." both
    // have 1. A set merges them, so an id is listed once if at least one of its actions is off.
    QSet<QString> off;
    for (QAction* a : w.findChildren<QAction*>())
        if (auto* m = qobject_cast<MultiAction*>(a))
            if (!m->isEnabled())
                off << QString::number(m->GetId());
    // The Open actions are visited through their own list as well, so they are covered even if
    // they are not children of the window.
    for (MultiAction* m : w.m_OpenActions)
        if (!m->isEnabled())
            off << QString::number(m->GetId());
    if (!w.m_pLockButton->isEnabled())
        off << QStringLiteral("lock");
    QStringList sorted = off.values();
    // A set has no order, and sorting as text would put "16" before "7". Ids are therefore
    // compared as numbers, and the rank of 1000 keeps "lock" behind them all.
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        auto rank = [](const QString& id) { return id == QLatin1String("lock") ? 1000 : id.toInt(); };
        return rank(a) < rank(b);
    });
    // This comes before the first comparison because a failing QCOMPARE returns at once and would
    // leave the window with a pointer to the dead client.
    w.m_pLogicManager->m_pUpload = nullptr;
    QCOMPARE(sorted.join(' '), disabled);
    // No measurement enabled in the set-up: the run buttons stay off whatever the logger.
    QVERIFY(!w.m_pRunButton->isEnabled());
    QVERIFY(!w.m_pExperimentModeButton->isEnabled());
    // Check marks follow the flags.
    QCOMPARE(w.m_WorkSpaceActions.at(0)->isChecked(), wm.m_pHistoryWindow->m_bShown);
    // Index 8 is the ninth entry of the Work Space page, Align to Grid, when counted from History
    // Window at index 0. Inserting an entry before it moves this index.
    QCOMPARE(w.m_WorkSpaceActions.at(2 + 6)->isChecked(), wm.m_bAlignToGrid);
}

void TestActions::recordButtonRule_data()
{
    QTest::addColumn<bool>("owner");
    QTest::addColumn<bool>("recording");
    QTest::addColumn<bool>("tracking");
    QTest::addColumn<bool>("playing");
    QTest::addColumn<bool>("busy");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("streaming") << true << false << false << false << false << true;
    QTest::newRow("recording, no owner") << false << true << false << false << false << true;
    QTest::newRow("neither") << false << false << false << false << false << false;
    QTest::newRow("tracking") << true << false << true << false << false << false;
    QTest::newRow("playing") << true << false << false << true << false << false;
    QTest::newRow("busy") << true << false << false << false << true << false;
    QTest::newRow("recording and busy") << false << true << false << false << true << false;
}

// The record button is usable while the current window streams or records
// (a recording clears the owner, and must stay stoppable), never while the
// window tracks, plays or is busy.
void TestActions::recordButtonRule()
{
    QFETCH(bool, owner);
    QFETCH(bool, recording);
    QFETCH(bool, tracking);
    QFETCH(bool, playing);
    QFETCH(bool, busy);
    // The fake devices and the scratch folder are declared before the shell, so they exist before
    // it is built and are still there when its windows close.
    FakeDevices devices;
    QTemporaryDir dir;
    Shell shell;
    MainWindow& w = shell.w;
    CWindowsManager& wm = w.m_WindowsManager;
    wm.CreateVideoAnalysisWindow();
    auto* video = qobject_cast<CVideoAnlysisWindow*>(wm.m_pVideoAnalysisWindow);
    wm.m_pCurrentVideoAnalysisWindow = video;
    // A window counts as streaming when the manager names it as the owner of the camera, so this
    // pointer alone decides the "owner" column.
    wm.m_pCameraOwnerWindow = owner ? video : nullptr;
    if (recording) {
        video->m_pRecorder->encoder()->setFilePath(dir.filePath(QStringLiteral("r.avi")));
        // The recorder is really started, with its output in the scratch folder, instead of a flag
        // being set. The start is checked, because a recorder that never ran would make the
        // recording rows meaningless.
        QVERIFY(video->m_pRecorder->start());
    }
    video->m_bTracking = tracking;
    // Play state 0 means playing, and 1 is used here for a window that is not.
    video->m_nPlayState = playing ? 0 : 1;
    video->m_bBusy = busy;
    w.updateActions();
    QTEST(w.m_pRecordButton->isEnabled(), "enabled");
    video->m_pRecorder->stop();
}

void TestActions::multiActionImages_data()
{
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("shown");
    // Events: p press, r release, l leave, e enter. Images: N normal, R
    // rollover, P pressed, D disabled, - unchanged (starts with "D").
    QTest::newRow("plain") << false << false << true << "perl" << "NRRN";
    // The pressed image follows the check mark and not the mouse button: a press shows P in this
    // row but N in the plain and unchecked rows, where nothing is checked.
    QTest::newRow("checked") << true << true << true << "pl" << "PP";
    QTest::newRow("checkable, unchecked") << true << false << true << "pl" << "NN";
    QTest::newRow("disabled") << false << false << false << "perl" << "----";
}

void TestActions::multiActionImages()
{
    QFETCH(bool, checkable);
    QFETCH(bool, checked);
    QFETCH(bool, enabled);
    QFETCH(QString, events);
    QFETCH(QString, shown);
    // Each image is one solid colour, so reading a single pixel is enough to tell which of the
    // four is being shown.
    auto image = [](Qt::GlobalColor c) {
        QPixmap p(8, 8);
        p.fill(c);
        return QIcon(p);
    };
    const QMap<QChar, QRgb> colours{{'N', qRgb(255, 0, 0)}, {'R', qRgb(0, 255, 0)}, {'P', qRgb(0, 0, 255)},
                                    {'D', qRgb(0, 0, 0)}};
    // The icon given to the constructor serves as the disabled image, which is why it is the black
    // one that the map calls D.
    MultiAction action(image(Qt::black), QStringLiteral("x"), nullptr);
    action.SetNormalIcon(image(Qt::red));
    action.SetRolloverIcon(image(Qt::green));
    action.SetPressedIcon(image(Qt::blue));
    action.setCheckable(checkable);
    action.setChecked(checked);
    action.setEnabled(enabled);
    QWidget button, other;
    // Events before a filter widget is set, and of other objects, are ignored.
    QEvent enter(QEvent::Enter);
    // A false result lets the event travel on to its widget. The filter must return false even for
    // events it reacts to, or the button would stop responding to the mouse.
    QVERIFY(!action.eventFilter(&button, &enter));
    action.SetFilterWidget(&button);
    QVERIFY(!action.eventFilter(&other, &enter));
    // Setting the three other icons and sending events that are ignored must not change what is
    // shown, so the action still has the image it was constructed with.
    QCOMPARE(action.icon().pixmap(8).toImage().pixel(1, 1), colours['D']);
    for (int i = 0; i < events.size(); ++i) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QEvent leave(QEvent::Leave);
        QEvent* event = events[i] == 'p' ? static_cast<QEvent*>(&press)
                        : events[i] == 'r' ? static_cast<QEvent*>(&release)
                        : events[i] == 'e' ? &enter
                                           : &leave;
        QVERIFY(!action.eventFilter(&button, event));
        // A dash means that nothing has changed, and the starting image is D, so "-" is checked as
        // D.
        const QChar want = shown[i] == '-' ? QChar('D') : shown[i];
        QCOMPARE(action.icon().pixmap(8).toImage().pixel(1, 1), colours[want]);
    }
    // Runs for each row, whatever state the events left. In the checked row the image goes from P
    // to D here and then to N after Enable, so Enable returns to the normal image and not to the
    // one shown before.
    action.Disable();
    QCOMPARE(action.icon().pixmap(8).toImage().pixel(1, 1), colours['D']);
    action.Enable();
    QCOMPARE(action.icon().pixmap(8).toImage().pixel(1, 1), colours['N']);
}

// A tool-bar image is read from its file when first drawn, not when made, and
// then draws as the file's own icon does; a missing file draws nothing.
void TestActions::lazyIconDecodesOnFirstUse()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tool.png");
    auto write = [&](Qt::GlobalColor c) {
        QImage image(12, 10, QImage::Format_ARGB32);
        image.fill(c);
        // One half transparent pixel in a plain image makes a difference in scaling or in the
        // handling of alpha visible when the two icons are compared.
        image.setPixel(3, 4, qRgba(1, 2, 3, 128));
        return image.save(path);
    };
    QVERIFY(write(Qt::red));
    const QIcon lazy = LazyIcon(path);
    const QIcon copy = lazy;  // copies share the one decode
    // The file is rewritten after the lazy icon was made but before it is drawn. An icon that had
    // read the file at once would still be red, while the checks below expect green.
    QVERIFY(write(Qt::green));
    const QIcon eager(path);
    QVERIFY(!lazy.isNull());
    // An icon is not enlarged beyond its source, so a request for 32 by 32 reports the real size
    // of 12 by 10.
    QCOMPARE(lazy.actualSize(QSize(32, 32)), QSize(12, 10));
    QCOMPARE(lazy.availableSizes(), eager.availableSizes());
    // Covers the exact size, a smaller one that has to be scaled down and a larger one, each in
    // three modes, with the ordinary icon as the reference for all nine results.
    for (const QSize size : {QSize(12, 10), QSize(8, 8), QSize(24, 20)})
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active})
            QCOMPARE(lazy.pixmap(size, mode).toImage(), eager.pixmap(size, mode).toImage());
    QCOMPARE(copy.pixmap(12, 10).toImage().pixel(0, 0), qRgb(0, 255, 0));
    QImage painted(16, 16, QImage::Format_ARGB32_Premultiplied);
    QImage expected = painted;
    // A new QImage holds undefined pixels, so both pictures are filled before painting; otherwise
    // the areas the icon does not cover could differ by chance.
    painted.fill(Qt::white);
    expected.fill(Qt::white);
    {
        // The extra block ends the painter before the image is compared.
        QPainter p(&painted);
        lazy.paint(&p, QRect(0, 0, 16, 16));
    }
    {
        QPainter p(&expected);
        eager.paint(&p, QRect(0, 0, 16, 16));
    }
    QCOMPARE(painted, expected);
    const QString missing = dir.filePath("none.png");
    // The expected value is whatever QIcon itself says for a missing file, so the test fixes the
    // agreement between the two and not a particular answer.
    QCOMPARE(LazyIcon(missing).isNull(), QIcon(missing).isNull());
    QVERIFY(LazyIcon(missing).pixmap(16).isNull());
}

void TestActions::saveFlows_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("saveAs");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("file");
    // The title takes the name up to its first dot, so "exp.2.svb" becomes "Sciventa-exp", while
    // the file keeps its full name.
    QTest::newRow("save asks, writes, titles") << "exp.2.svb" << false << true << "Sciventa-exp" << "exp.2.svb";
    QTest::newRow("suffix added") << "lesson" << true << true << "Sciventa-lesson" << "lesson.svb";
    QTest::newRow("cancelled") << "" << false << false << "Sciventa" << "";
    // The test creates "blocker" as an ordinary file, so a path that uses it as a folder can never
    // be written.
    QTest::newRow("folder is a file") << "blocker/inside.svb" << false << false << "Sciventa" << "";
    // Saving over the current file, which is a device: refused, no dialog.
    QTest::newRow("device") << "/dev/full" << false << false << "Sciventa" << "";
}

void TestActions::saveFlows()
{
    QFETCH(QString, target);
    QFETCH(bool, saveAs);
    QFETCH(bool, saved);
    QFETCH(QString, title);
    QFETCH(QString, file);
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // An empty target must stay empty because it plays a cancelled dialog, and an absolute path is
    // used as it is. Other names are placed in the scratch folder.
    const QString chosen = target.isEmpty() || target.startsWith('/') ? target : dir.filePath(target);

    Shell shell;
    CWindowsManager& wm = shell.w.m_WindowsManager;
    wm.OnNew();  // forget any name an earlier row saved under
    wm.m_bUnsavedData = true;
    // A target that starts with a slash is set as the current file of the saver instead of being
    // chosen, so Save goes straight to it and no file dialog may appear.
    const bool current = target.startsWith('/');
    if (current)
        CProjectSaver::Instance().m_FileName = target;
    FileUser files;
    files.answers << chosen;
    BoxRecorder boxes;
    if (saveAs)
        wm.OnSaveAs();
    else
        wm.OnSave();
    QCOMPARE(files.captions.size(), current ? 0 : 1);
    QCOMPARE(shell.w.windowTitle(), title);
    QCOMPARE(wm.HasUnsavedData(), !saved);
    if (saved) {
        QVERIFY(boxes.seen.isEmpty());
        QCOMPARE(QFileInfo(wm.CurrentProjectFile()).fileName(), file);
        QVERIFY2(QFileInfo(wm.CurrentProjectFile()).size() > 0, qPrintable(wm.CurrentProjectFile()));
        // A second Save writes the same file without asking.
        wm.m_bUnsavedData = true;
        // OnSave returns 0 on success. The caption count is still 1 afterwards, which is the
        // dialog of the first save.
        QCOMPARE(wm.OnSave(), 0);
        QCOMPARE(files.captions.size(), 1);
    } else if (!target.isEmpty()) {
        // A failure names the file and keeps the work marked unsaved.
        QCOMPARE(boxes.seen.size(), 1);
        // For the device row the name to be found in the message is "full", the last part of
        // "/dev/full".
        QVERIFY2(boxes.seen.first().contains(QFileInfo(chosen).fileName()), qPrintable(boxes.seen.first()));
    } else {
        QVERIFY(boxes.seen.isEmpty());
    }
}

// Saving over a project on a full disk: the old file stays byte for byte,
// the user is told the file and the reason, and the work stays unsaved, so
// quitting still asks (and a second failure keeps the program open).
void TestActions::saveOnFullDisk_data()
{
    QTest::addColumn<int>("noteChars");
    QTest::newRow("small") << 0;
    QTest::newRow("large") << 600000;
}

void TestActions::saveOnFullDisk()
{
    QFETCH(int, noteChars);
    Shell shell;
    CWindowsManager& wm = shell.w.m_WindowsManager;
    {
        // This recorder must be gone before the next one is made, since its destructor clears the
        // responder and would silence the later one.
        BoxRecorder quiet;
        wm.OnNew();
    }
    if (noteChars > 0)
        wm.CreateNotesWindowWithText(QString(noteChars, QLatin1Char('n')));
    CFullDisk disk;
    const QByteArray old = "an older project";
    // The old project has to be written before the disk is filled, or there would be no room for
    // it.
    QVERIFY(disk.Put(QStringLiteral("lab.svb"), old));
    QVERIFY(disk.Fill());
    // With the file name already set, Save writes without asking, which is why this test installs
    // no answers for file dialogs.
    CProjectSaver::Instance().m_FileName = disk.FilePath(QStringLiteral("lab.svb"));
    wm.m_bUnsavedData = true;
    {
        BoxRecorder boxes;
        QCOMPARE(wm.OnSave(), int(CProjectSaver::WriteFailed));
        QCOMPARE(boxes.seen.size(), 1);
        QVERIFY2(boxes.seen.first().contains(QStringLiteral("lab.svb")), qPrintable(boxes.seen.first()));
        QVERIFY2(boxes.seen.first().contains(CSafeFileWriter::FailureText(CSafeFileWriter::DiskFull)),
                 qPrintable(boxes.seen.first()));
    }
    QVERIFY(wm.HasUnsavedData());
    QCOMPARE(shell.w.windowTitle(), QStringLiteral("Sciventa"));
    QFile file(disk.FilePath(QStringLiteral("lab.svb")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
    BoxRecorder boxes;
    // Only the question is answered from the script. The second box, which reports the failed
    // save, gets the recorder's default of OK.
    boxes.answers << QMessageBox::Yes;
    QCloseEvent close;
    shell.w.onExit(&close);
    // A new close event starts out accepted, so this holds only if onExit refused it explicitly.
    QVERIFY(!close.isAccepted());
    QCOMPARE(boxes.seen.size(), 2);  // the question, then why the save failed
}

void TestActions::newFlows_data()
{
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("fileAnswers");
    QTest::addColumn<int>("saveDialogs");
    QTest::addColumn<bool>("emptied");
    const int yes = QMessageBox::Yes, no = QMessageBox::No, cancel = QMessageBox::Cancel;
    QTest::newRow("nothing to save") << false << QList<int>{} << QStringList{} << 0 << true;
    QTest::newRow("no") << true << QList<int>{no} << QStringList{} << 0 << true;
    QTest::newRow("cancel") << true << QList<int>{cancel} << QStringList{} << 0 << false;
    // Yes with a cancelled file dialog does not abandon New at once: a second dialog follows, and
    // only when that is cancelled too is the old project kept.
    QTest::newRow("yes, both dialogs cancelled") << true << QList<int>{yes} << QStringList{"", ""} << 2 << false;
    QTest::newRow("yes, saved") << true << QList<int>{yes} << QStringList{"kept.svb"} << 1 << true;
}

void TestActions::newFlows()
{
    QFETCH(bool, unsaved);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, fileAnswers);
    QFETCH(int, saveDialogs);
    QFETCH(bool, emptied);
    QTemporaryDir dir;
    Shell shell;
    CWindowsManager& wm = shell.w.m_WindowsManager;
    {
        BoxRecorder quiet;
        wm.OnNew();
    }
    wm.CreateTableWindow();
    wm.CreateNotesWindow();
    const int before = shell.DataWindows();
    // A title that New would never produce makes it visible whether New reset it or left it alone.
    shell.w.setWindowTitle(QStringLiteral("Sciventa-old"));
    wm.m_bUnsavedData = unsaved;
    FileUser files;
    for (const QString& f : fileAnswers)
        files.answers << (f.isEmpty() ? f : dir.filePath(f));
    BoxRecorder boxes;
    boxes.answers = answers;
    wm.OnNew();
    QCOMPARE(files.captions.size(), saveDialogs);
    if (emptied) {
        QCOMPARE(shell.DataWindows(), 1);
        QVERIFY(wm.m_pCurrentGraphWindow);
        QCOMPARE(shell.w.windowTitle(), QStringLiteral("Sciventa"));
        QVERIFY(wm.CurrentProjectFile().isEmpty());
    } else {
        QCOMPARE(shell.DataWindows(), before);
        QCOMPARE(shell.w.windowTitle(), QStringLiteral("Sciventa-old"));
    }
}

void TestActions::openFlows_data()
{
    // The "content" word says what is put at the chosen path: nothing (a cancelled dialog), a good
    // copy, a copy with its start overwritten, a copy cut short, a pipe, or a link to a device.
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("emptied");
    const int no = QMessageBox::No, cancel = QMessageBox::Cancel;
    QTest::newRow("cancelled file dialog") << "" << true << QList<int>{} << false << false;
    QTest::newRow("unsaved, cancel the question") << "project" << true << QList<int>{cancel} << false << false;
    QTest::newRow("project opened") << "project" << true << QList<int>{no} << true << true;
    // A file refused before its data tree is accepted costs nothing.
    QTest::newRow("bad magic") << "garbage" << false << QList<int>{} << false << false;
    // A file cut inside its windows is shown as far as it was read.
    QTest::newRow("truncated") << "truncated" << false << QList<int>{} << false << true;
    // Never opened, so never waited on: a pipe nobody writes to, a device.
    QTest::newRow("pipe") << "fifo" << false << QList<int>{} << false << false;
    QTest::newRow("device") << "device" << false << QList<int>{} << false << false;
}

void TestActions::openFlows()
{
    QFETCH(QString, content);
    QFETCH(bool, unsaved);
    QFETCH(QList<int>, answers);
    QFETCH(bool, opened);
    QFETCH(bool, emptied);
    QTemporaryDir dir;
    // The inner dot and the capital suffix are deliberate: the file must open under this exact
    // name, and the title must still become "Sciventa-Lesson".
    const QString path = dir.filePath(QStringLiteral("Lesson.One.SVB"));
    Shell shell;
    CWindowsManager& wm = shell.w.m_WindowsManager;
    {
        // A project with two windows saved under a name, so a failed open
        // must not leave that name to be written over.
        BoxRecorder quiet;
        FileUser files;
        files.answers << dir.filePath(QStringLiteral("previous.svb"));
        wm.OnNew();
        wm.CreateNotesWindow();
        QCOMPARE(wm.OnSave(), 0);
    }
    if (content == QLatin1String("fifo")) {
        // Opening a pipe for reading normally blocks until a writer appears, and there is none
        // here, so an attempt to open it would hang the test.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (content == QLatin1String("device")) {
        // The link has an ordinary project name but leads to an endless source of zeros, so the
        // name alone cannot reveal that it is not a file.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else if (!content.isEmpty()) {
        QFile::copy(wm.CurrentProjectFile(), path);
        QFile f(path);
        // ReadWrite does not empty the file. The garbage text therefore replaces only the first
        // bytes, while the truncated case keeps a good start and loses its last 5 bytes.
        QVERIFY(f.open(QIODevice::ReadWrite));
        if (content == QLatin1String("garbage"))
            f.write("not a project at all, just text");
        else if (content == QLatin1String("truncated"))
            f.resize(f.size() - 5);
        f.close();
    }
    // Counted after the project was set up and saved, so it is the number of windows that a
    // refused open must leave in place.
    const int before = shell.DataWindows();
    wm.m_bUnsavedData = unsaved;
    FileUser files;
    files.answers << (content.isEmpty() ? QString() : path);
    BoxRecorder boxes;
    boxes.answers = answers;
    QElapsedTimer took;
    took.start();
    wm.OnOpen();
    // The limit catches an open that waits on the pipe or keeps reading from the device.
    QVERIFY2(took.elapsed() < Deadline::Ms(1000), qPrintable(QString::number(took.elapsed())));
    QCOMPARE(files.captions.size(), 1);
    if (content.isEmpty())  // the file is chosen before anything is asked
        QVERIFY(boxes.seen.isEmpty());
    if (opened) {
        QCOMPARE(shell.w.windowTitle(), QStringLiteral("Sciventa-Lesson"));
        QCOMPARE(wm.CurrentProjectFile(), path);
        QVERIFY(!wm.HasUnsavedData());
        // The opened file is a copy of the project already on screen, so an equal count shows that
        // it was replaced and not added to. The title and path above prove that the open really
        // took place.
        QCOMPARE(shell.DataWindows(), before);
    } else if (emptied) {
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen.first(), CProjectLoader::WarningText(CProjectLoader::DamagedEndWarning));
        QCOMPARE(shell.w.windowTitle(), QStringLiteral("Sciventa"));
        // A damaged project is shown but gets no file name, so the next Save has to ask and cannot
        // write over the damaged file or the previous one.
        QVERIFY(wm.CurrentProjectFile().isEmpty());
    } else {
        QCOMPARE(boxes.seen.size(), content.isEmpty() ? 0 : 1);  // the question, or why the file failed
        if (content == QLatin1String("garbage"))
            QVERIFY2(boxes.seen.first().contains(QStringLiteral("not a Sciventa4 project")) &&
                         boxes.seen.first().contains(CProjectLoader::SupportAddress()),
                     qPrintable(boxes.seen.first()));
        if (content == QLatin1String("fifo") || content == QLatin1String("device"))
            QVERIFY2(boxes.seen.first().contains(QStringLiteral("not a file but a pipe, a device or a folder")),
                     qPrintable(boxes.seen.first()));
        // A refused file leaves the previous project fully in place: its windows, its title and
        // the name that Save would write to.
        QCOMPARE(shell.DataWindows(), before);
        QCOMPARE(shell.w.windowTitle(), QStringLiteral("Sciventa-previous"));
        QCOMPARE(QFileInfo(wm.CurrentProjectFile()).fileName(), QStringLiteral("previous.svb"));
    }
}

void TestActions::helpPage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<QString>("opened");
    // The language index follows the order of the Language menu, starting at 0 for English, so 2
    // is German.
    QTest::newRow("German page exists") << 2 << QStringList{"de", "en"} << "de";
    QTest::newRow("German missing falls back") << 2 << QStringList{"en"} << "en";
    QTest::newRow("English missing still opened") << 0 << QStringList{} << "en";
    // An index outside the table selects English even though only a German page exists here.
    QTest::newRow("index outside the table") << 42 << QStringList{"de"} << "en";
}

void TestActions::helpPage()
{
    QFETCH(int, language);
    QFETCH(QStringList, pages);
    QFETCH(QString, opened);
    QTemporaryDir dir;
    for (const QString& code : pages) {
        QDir(dir.path()).mkpath(QStringLiteral("Help/") + code);
        // The page is left empty, since the choice depends only on whether the file exists.
        QFile page(dir.filePath(QStringLiteral("Help/%1/index.html").arg(code)));
        QVERIFY(page.open(QIODevice::WriteOnly));
    }
    MultiLanguage languages;
    languages.m_SelectedLanguage = language;
    QCOMPARE(CWindowsManager::HelpPagePath(dir.path(), languages.SelectedCode()),
             dir.path() + QStringLiteral("/Help/%1/index.html").arg(opened));

    // The Help action hands the program folder's page to the desktop.
    Shell shell;
    shell.w.m_MultiLanguage.m_SelectedLanguage = language;
    QList<QUrl> urls;
    // Returning true tells the shell that the desktop accepted the address, and no message may
    // appear then.
    Modal::SetUrlResponder([&](const QUrl& url) {
        urls << url;
        return true;
    });
    QStringList messages;
    Modal::SetResponder([&](QDialog* d) {
        if (auto* box = qobject_cast<QMessageBox*>(d))
            messages << box->text();
        return int(QMessageBox::Ok);
    });
    shell.w.m_pHelpAction->trigger();
    QVERIFY(messages.isEmpty());
    // Without a program for it, the user learns which page it was.
    Modal::SetUrlResponder([&](const QUrl& url) {
        urls << url;
        return false;
    });
    // The same action runs again with a responder that reports failure, so the list now holds two
    // addresses and the message must name the file behind the last one.
    shell.w.m_pHelpAction->trigger();
    // Both responders refer to local variables, so they are cleared before the comparisons that
    // follow, any of which may leave the function early.
    Modal::SetUrlResponder(nullptr);
    Modal::SetResponder(nullptr);
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages.first().contains(QDir::toNativeSeparators(urls.last().toLocalFile())));
    // Drops the address of the failed attempt, so that what remains is exactly what the first
    // trigger sent.
    urls.removeLast();
    QCOMPARE(urls.size(), 1);
    QVERIFY(urls.first().isLocalFile());
    QCOMPARE(urls.first().toLocalFile(),
             CWindowsManager::HelpPagePath(QCoreApplication::applicationDirPath(),
                                           shell.w.m_MultiLanguage.SelectedCode()));
}

void TestActions::aboutTexts_data()
{
    QTest::addColumn<QList<int>>("versions");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("bootLoader");
    QTest::newRow("no logger") << QList<int>{} << "Firmware Version: 0.00" << "Boot-Loader Version: 0.00";
    // Numbers 0 and 1 are the firmware version, and 4 and 5 the boot-loader version. The minor
    // part is padded to at least two digits, so 5 becomes "05" while 123 stays as it is.
    QTest::newRow("two-digit minor") << QList<int>{2, 5, 0, 0, 1, 123} << "Firmware Version: 2.05"
                                     << "Boot-Loader Version: 1.123";
    // The values are read as signed 16 bit numbers: 65535 becomes -1 and 32768 becomes -32768.
    QTest::newRow("signed 16 bit") << QList<int>{65535, 32768, 0, 0, 3, 0} << "Firmware Version: -1.-32768"
                                   << "Boot-Loader Version: 3.00";
}

void TestActions::aboutTexts()
{
    QFETCH(QList<int>, versions);
    QFETCH(QString, firmware);
    QFETCH(QString, bootLoader);
    Shell shell;
    CSetupInfo* setup = CoreAccess::SetupInfo();
    QVERIFY(setup);
    if (!versions.isEmpty())
        setup->EditLoggerSetup([&](CSetupListsRecord& r) { std::copy(versions.begin(), versions.end(), r.m_Versions); });
    QStringList labels;
    // The labels are read while the dialog is open, since the responder is the only place where
    // the test can reach it.
    Modal::SetResponder([&](QDialog* dialog) {
        for (const char* name : {"appVersionLabel", "FWVersionLabel", "bootloaderVersionLabel"})
            labels << dialog->findChild<QLabel*>(QLatin1String(name))->text();
        return int(QDialog::Accepted);
    });
    shell.w.m_pAboutAction->trigger();
    Modal::SetResponder(nullptr);
    QCOMPARE(labels, QStringList({"v4.13.05", firmware, bootLoader}));
}

void TestActions::firmwareUpdate_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("size");
    // The word "refused" in this column is a marker for the test and not a version: it selects the
    // branch that expects a message and no update.
    QTest::addColumn<QString>("version");
    QTest::newRow("version from the name") << "fw" << "logger_ver1.23.bin" << qint64(5000) << "1.23";
    QTest::newRow("ver in a folder is not used") << "drivers_ver9" << "fw_ver2.00.bin" << qint64(1024) << "2.00";
    // A missing version does not stop the update; the progress text simply has nothing in the
    // place of the number.
    QTest::newRow("no ver at all") << "fw" << "image.bin" << qint64(1024) << "";
    QTest::newRow("empty image refused") << "fw" << "logger_ver1.23.bin" << qint64(0) << "refused";
    // One byte above the limit is the smallest size that must be refused for being too large.
    QTest::newRow("too large refused") << "fw" << "logger_ver1.23.bin" << CWindowsManager::MaxFirmwareBytes + 1
                                       << "refused";
}

void TestActions::firmwareUpdate()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(qint64, size);
    QFETCH(QString, version);
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(folder);
    const QString path = dir.filePath(folder + '/' + name);
    QFile image(path);
    QVERIFY(image.open(QIODevice::WriteOnly));
    QVERIFY(image.resize(size));  // sparse: no disk space needed
    image.close();

    Shell shell;
    CWindowsManager& wm = shell.w.m_WindowsManager;
    QSignalSpy update(wm.m_pSignals, SIGNAL(UserFirmwareUpdate()));
    FileUser files;
    // A single answer is supplied. The first call receives the path, and the second call further
    // down finds the script empty and so acts as a cancelled dialog.
    files.answers << path;
    BoxRecorder boxes;
    wm.onFirmWareUpdate();
    if (version == QLatin1String("refused")) {
        QCOMPARE(update.count(), 0);
        QCOMPARE(boxes.seen.size(), 1);
        QVERIFY(boxes.seen.first().contains(name));
        // A refused image must not be handed to the logic manager either, so its file name is
        // still empty.
        QVERIFY(shell.w.m_pLogicManager->m_FirmwareFile.fileName().isEmpty());
        return;
    }
    QCOMPARE(update.count(), 1);
    QCOMPARE(shell.w.m_pLogicManager->m_FirmwareFile.fileName(), path);
    QCOMPARE(wm.m_pProgressDialog->labelText(),
             QStringLiteral("Updating firmware to version %1, please do not turn off or disconnect your logger")
                 .arg(version));
    // A cancelled dialog changes nothing.
    wm.onFirmWareUpdate();
    QCOMPARE(update.count(), 1);
}

void TestActions::timingInputs_data()
{
    // The two counts come from the same function with its last argument false for "buttonCount"
    // and true for "statusCount". Only the second one requires a detected logger and an enabled
    // measurement.
    QTest::addColumn<double>("loggerType");
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<int>("buttonCount");
    QTest::addColumn<int>("statusCount");
    // One input per letter: P photogate, E the "Empty" entry, V voltage (kind
    // 2), T temperature; lower case = the selected sensor there has no
    // measurement enabled. An "Empty" input counts when its selected sensor is
    // the voltage sensor.
    QTest::newRow("link device, two voltage inputs") << 12.0 << "VVT" << 2 << 2;
    // The photogate has no measurement enabled, so it counts for the button but not for the
    // status.
    QTest::newRow("tallyon photogate, measurements off") << 70.0 << "pT" << 1 << 0;
    QTest::newRow("tallyon photogate and empty-as-voltage") << 70.0 << "PET" << 2 << 2;
    QTest::newRow("no logger") << 0.0 << "P" << 1 << 0;
}

void TestActions::timingInputs()
{
    QFETCH(double, loggerType);
    QFETCH(QString, inputs);
    QFETCH(int, buttonCount);
    QFETCH(int, statusCount);
    CSensorInfo catalogue;
    catalogue.BuildSensorsList();
    // Finds the position of a sensor kind from its id, so the test does not depend on the order of
    // the catalogue. Returns -1 when no kind has the id, which is checked before the result is
    // used.
    auto kindWithId = [&](int id) {
        for (int k = 0; k < SensorKindCount; ++k)
            if (catalogue.m_Sensors[k].m_SensorId == id)
                return k;
        return -1;
    };
    const int photogate = kindWithId(76), empty = kindWithId(74);
    QVERIFY(photogate >= 0 && empty >= 0);
    CSetupInfo setup;
    CSetupListsRecord record;
    for (int i = 0; i < inputs.size(); ++i) {
        const QChar c = inputs[i].toUpper();
        const int reported = c == 'P' ? photogate : c == 'E' ? empty : c == 'V' ? 2 : 1;
        record.m_PortEntries.append(qMakePair(i, reported));
        // The reported and the selected sensor can differ. For "PET" input 0 is a photogate in
        // both, input 1 reports the Empty entry but has kind 2 selected, and input 2 is kind 1,
        // which gives a count of 2. The measurement text is "0" when one is enabled and empty when
        // none is.
        PutSelectedSensor(setup, i, c == 'E' || c == 'V' ? 2 : reported, 1, inputs[i].isUpper() ? "0" : "");
    }
    setup.SetLoggerSetup(record);
    QCOMPARE(CWindowsManager::CountTimingInputs(setup, catalogue, loggerType, false), buttonCount);
    QCOMPARE(CWindowsManager::CountTimingInputs(setup, catalogue, loggerType, true), statusCount);
}

void TestActions::experimentModeHandOff_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("OK copies the timing parameters") << true;
    QTest::newRow("Cancel changes nothing") << false;
}

void TestActions::experimentModeHandOff()
{
    QFETCH(bool, accept);
    Shell shell;
    CWindowsManager& wm = shell.w.m_WindowsManager;
    CSetupInfo* setup = wm.m_pSetupWindow->GetSetupInfo();
    // The flag width is remembered instead of assumed, because a cancelled dialog has to leave it
    // at whatever it was.
    const double flagBefore = setup->m_dFlagWidth;
    bool sawOpenDialog = false;
    Modal::SetResponder([&](QDialog* dialog) {
        auto* mode = qobject_cast<CExperimentModeDialog*>(dialog);
        if (!mode)
            return int(QDialog::Rejected);
        // The manager must point to the dialog while it is open and, as checked after the call,
        // hold null once it has closed.
        sawOpenDialog = wm.m_pExperimentModeDialog == mode;
        mode->m_Measurement = 1;
        mode->m_Method = 0;
        // Both 2.5 and 35 can be held exactly in a float, so the comparison with the stored double
        // values needs no tolerance.
        mode->m_FlagWidth = 2.5f;
        mode->m_GateDistance = 35.0f;
        // The button's slot runs in both rows, so in the Cancel row the dialog's result alone must
        // prevent the values from being copied.
        mode->on_timingRunButton_clicked();
        return int(accept ? QDialog::Accepted : QDialog::Rejected);
    });
    wm.OnExperimentModeButton();
    Modal::SetResponder(nullptr);
    QVERIFY(sawOpenDialog);
    QVERIFY(!wm.m_pExperimentModeDialog);
    QCOMPARE(shell.w.m_ExperimentMode, accept ? 1 : 0);
    // The value -1 means that no timing measurement or method has been chosen, since 0 is a valid
    // choice, as the method in the OK row shows.
    QCOMPARE(setup->m_nTimingMeasurement, accept ? 1 : -1);
    QCOMPARE(setup->m_nTimingMethod, accept ? 0 : -1);
    QCOMPARE(setup->m_dFlagWidth, accept ? 2.5 : flagBefore);
    QCOMPARE(setup->m_dGateDistance, accept ? 35.0 : 20.0);
}

// Creates the application object that widgets need and runs the tests. The class is declared in a
// source file, so its generated meta-object code has to be included after it.
QTEST_MAIN(TestActions)
#include "tst_actions.moc"
