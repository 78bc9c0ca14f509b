#include "App/ProjectWorkspace.h"
#include "App/WindowsManager.h"
#include "Core/Data/DataManager.h"
#include "Core/Data/ProjectLoader.h"
#include "Core/Data/ProjectSaver.h"
#include "Core/Logic/LogicManager.h"
#include "Gui/Graph/GraphWindow.h"
#include "Gui/Notes/NotesWindow.h"
#include "Gui/Table/TableWindow.h"
#include "tests/app/ShellFixture.h"
#include "tests/project/ProjectFiles.h"
#include "Video/VideoAnlysisWindow.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QFile>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "SanitizerScale.h"

#include <QtTest>
#include <atomic>
#include <thread>

namespace {

using ProjectFiles::Bytes;

// Answers the open and save dialogs with the given path.
struct ChosenFile {
    explicit ChosenFile(const QString& path)
    {
        Modal::SetFileResponder([path](const QString&, const QString&, const QString&) { return path; });
    }
    ~ChosenFile() { Modal::SetFileResponder(nullptr); }
};

bool WriteFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

template <typename W>
int Count(CWindowsManager& wm)
{
    int n = 0;
    for (QMdiSubWindow* sub : wm.subWindowList())
        n += qobject_cast<W*>(sub) && !sub->isHidden() ? 1 : 0;  // closed ones await deletion
    return n;
}

int DataWindows(CWindowsManager& wm)
{
    return Count<CGraphWindow>(wm) + Count<CTableWindow>(wm) + Count<cnoteswindow>(wm) +
           Count<CVideoAnlysisWindow>(wm);
}

// A window block: the base's geometry record and, for a kind whose reader
// reads up to an end tag of its own, that tag (a graph window without plots).
Bytes& Block(Bytes& b, qint16 tag, const QString& title)
{
    b.i16(tag).i16(1113).i16(1100).text(title).i16(1101).i32(20).i16(1102).i32(40)
        .i16(1103).i32(300).i16(1104).i32(200).i16(1114);
    // Graph, table and video blocks end with their own tags.
    if (tag == ProjectTag::VideoAnalysisWindow)
        b.i16(1112);
    else if (tag == ProjectTag::GraphWindow)
        b.i16(1106);
    else if (tag == ProjectTag::TableWindow)
        b.i16(1108);
    return b;
}

}  // namespace

// The adapter over the real workspace: window blocks go out in creation
// order with their kind tags and come back through the window factories.
class TestProjectWorkspace : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void windowsSurviveSaveAndOpen()
    {
        FakeRunCommands commands;
        MainWindow w;
        BuildShell(w, &commands);
        CWindowsManager& wm = w.m_WindowsManager;
        wm.CloseAllDataWindows();
        wm.CreateTableWindow();
        wm.CreateGraphWindow();
        wm.m_pGraphWindow->setWindowTitle(QStringLiteral("Plot A"));
        wm.CreateMeterWindow();  // not kept in a project
        CProjectWorkspace ws(&wm);
        QVERIFY(ws.DataStore());
        const QVector<qint16> tags = ws.WindowTags();
        QVERIFY(tags.indexOf(ProjectTag::TableWindow) < tags.indexOf(ProjectTag::GraphWindow));
        QVERIFY(tags.indexOf(ProjectTag::GraphWindow) >= 0);

        QTemporaryDir dir;
        const QString path = dir.filePath("w.svb");
        QCOMPARE(CProjectSaver::Instance().Save(&ws, path), 0);
        wm.CloseAllDataWindows();
        QCOMPARE(CProjectLoader::Instance().Open(&ws, path), 0);
        QCOMPARE(ws.WindowTags(), tags);
        QCOMPARE(wm.m_pGraphWindow->windowTitle(), QStringLiteral("Plot A"));
    }

    // A video-analysis run read from a project numbers the next tracked run
    // after it; the video window's block goes out and comes back through the
    // window dispatch.
    void videoRunsAndWindowRoundTrip()
    {
        FakeRunCommands commands;
        MainWindow w;
        BuildShell(w, &commands);
        CWindowsManager& wm = w.m_WindowsManager;
        wm.CloseAllDataWindows();
        CProjectWorkspace ws(&wm);
        CDataFolder* run = ws.DataStore()->CreateFolder();
        QVERIFY(run);
        run->m_VideoAnalysis = true;
        wm.CreateVideoAnalysisWindow();
        wm.m_pVideoAnalysisWindow->setWindowTitle(QStringLiteral("Clip view"));
        QTemporaryDir dir;
        const QString path = dir.filePath("v.svb");
        QCOMPARE(CProjectSaver::Instance().Save(&ws, path), 0);
        wm.CloseAllDataWindows();
        const int before = g_nVideoAnalysisRunCount;
        QCOMPARE(CProjectLoader::Instance().Open(&ws, path), 0);
        QCOMPARE(g_nVideoAnalysisRunCount, before + 1);
        QCOMPARE(Count<CVideoAnlysisWindow>(wm), 1);
        QCOMPARE(wm.m_pVideoAnalysisWindow->windowTitle(), QStringLiteral("Clip view"));
    }

    // File > Open of a damaged file: what the loader refuses before it has
    // accepted the header and the data tree leaves the workspace, the title
    // and the project's name as they were; the user is told either way.
    void openCommandWithDamagedFiles_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("untouched");
        for (const ProjectFiles::DamagedFile& f : ProjectFiles::DamagedProjectFiles())
            QTest::newRow(f.m_Name) << f.m_Bytes << f.m_Result << f.m_bUntouched;
    }
    void openCommandWithDamagedFiles()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, result);
        QFETCH(bool, untouched);
        QTemporaryDir dir;
        FakeRunCommands commands;
        MainWindow w;
        BuildShell(w, &commands);
        w.setWindowTitle(w.m_Title);
        CWindowsManager& wm = w.m_WindowsManager;
        {
            BoxRecorder quiet;
            ChosenFile previous(dir.filePath("previous.svb"));
            wm.m_bUnsavedData = false;
            wm.OnNew();  // forget the name an earlier row saved under
            wm.CreateNotesWindow();
            QCOMPARE(wm.OnSave(), 0);
        }
        const int before = DataWindows(wm);
        QVERIFY(before >= 2);
        const QString path = dir.filePath("d.svb");
        QVERIFY(WriteFile(path, file));
        commands.sent.clear();
        ChosenFile chosen(path);
        BoxRecorder boxes;
        wm.OnOpen();
        if (result == 0) {
            QVERIFY(boxes.seen.isEmpty());
            QCOMPARE(wm.CurrentProjectFile(), path);
            QCOMPARE(w.windowTitle(), QStringLiteral("Sciventa-d"));
            return;
        }
        QCOMPARE(boxes.seen.size(), 1);
        QVERIFY2(boxes.seen.first().contains(QStringLiteral("d.svb")), qPrintable(boxes.seen.first()));
        if (untouched) {
            QVERIFY(!commands.sent.contains(QStringLiteral("Clear")));  // the data store was not emptied
            QCOMPARE(DataWindows(wm), before);
            QCOMPARE(QFileInfo(wm.CurrentProjectFile()).fileName(), QStringLiteral("previous.svb"));
            QCOMPARE(w.windowTitle(), QStringLiteral("Sciventa-previous"));
        } else {
            QVERIFY(commands.sent.contains(QStringLiteral("Clear")));
            QVERIFY(wm.CurrentProjectFile().isEmpty());  // a save must ask for a name
            QCOMPARE(w.windowTitle(), QStringLiteral("Sciventa"));
        }
    }

    // A project of thousands of window blocks opens its first hundred data
    // windows (no more than four video-analysis windows), reads past the
    // rest in step with the file and says so once.
    void manyWindowBlocksOpenAHundred()
    {
        // A hundred real graph windows take minutes under a sanitizer; the
        // block readers' memory safety is checked there by the corpus tests.
        if (kSanitizedBuild)
            QSKIP("the window cap is checked in the normal build");
        Bytes file;
        file.raw(ProjectFiles::Header());
        for (int i = 0; i < 6; ++i)
            Block(file, ProjectTag::VideoAnalysisWindow, QStringLiteral("V%1").arg(i + 1));
        for (int i = 0; i < 3000; ++i)
            Block(file, ProjectTag::GraphWindow, QStringLiteral("G%1").arg(i + 1));
        Block(file, ProjectTag::TableWindow, QStringLiteral("T"));
        file.i16(ProjectTag::FullSetupWindow);
        QTemporaryDir dir;
        const QString path = dir.filePath("many.svb");
        QVERIFY(WriteFile(path, file.b));

        FakeRunCommands commands;
        MainWindow w;
        BuildShell(w, &commands);
        CWindowsManager& wm = w.m_WindowsManager;
        ChosenFile chosen(path);
        BoxRecorder boxes;
        QElapsedTimer clock;
        clock.start();
        wm.OnOpen();
        qInfo("opened in %lld ms", clock.elapsed());
        QCOMPARE(wm.CurrentProjectFile(), path);  // read to its end without a fault
        QCOMPARE(Count<CVideoAnlysisWindow>(wm), 4);
        QCOMPARE(DataWindows(wm), CProjectWorkspace::MaxOpenedDataWindows);
        QCOMPARE(Count<CTableWindow>(wm), 0);
        // Blocks 5 and 6 of the video kind were read by the current video window.
        QCOMPARE(wm.m_pGraphWindow->windowTitle(), QStringLiteral("G96"));
        QCOMPARE(boxes.seen.size(), 1);
        QVERIFY2(boxes.seen.first().contains(QStringLiteral("3007")) &&
                     boxes.seen.first().contains(QStringLiteral("100")),
                 qPrintable(boxes.seen.first()));
    }

    // The reading runs on a worker thread while the program keeps handling
    // events; the progress dialog comes up for a long read and its Cancel
    // reaches the worker.
    void backgroundReadCancels()
    {
        FakeRunCommands commands;
        MainWindow w;
        BuildShell(w, &commands);
        CProjectWorkspace ws(&w.m_WindowsManager);
        std::atomic<qint64> done{0};
        std::atomic<bool> cancel{false};
        std::atomic<bool> workerElsewhere{false};
        const std::thread::id gui = std::this_thread::get_id();
        QDeadlineTimer deadline(60000);
        bool dialogSeen = false;
        QTimer poke;
        poke.setInterval(20);
        connect(&poke, &QTimer::timeout, [&]() {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QProgressDialog*>(top);
                if (dialog && dialog->isVisible()) {
                    dialogSeen = true;
                    if (QPushButton* button = dialog->findChild<QPushButton*>())
                        button->click();
                }
            }
        });
        poke.start();
        ws.RunInBackground(
            [&]() {
                workerElsewhere = std::this_thread::get_id() != gui;
                while (!cancel.load() && !deadline.hasExpired()) {
                    done.fetch_add(1);
                    std::this_thread::yield();
                }
            },
            done, qint64(1) << 40, cancel);
        QVERIFY2(!deadline.hasExpired(), "no progress dialog offered a cancel within 60 s");
        QVERIFY(dialogSeen);
        QVERIFY(cancel.load());
        QVERIFY(workerElsewhere.load());
    }

    void importedNoteIsPlainText()
    {
        FakeRunCommands commands;
        MainWindow w;
        BuildShell(w, &commands);
        CProjectWorkspace ws(&w.m_WindowsManager);
        const QString note = QStringLiteral("<b>not bold</b>\n<img src=x>");
        ws.ShowImportedNote(note);
        QVERIFY(w.m_WindowsManager.m_pNotesWindow);
        QCOMPARE(w.m_WindowsManager.m_pNotesWindow->Text(), note);
    }
};

QTEST_MAIN(TestProjectWorkspace)
#include "tst_projectworkspace.moc"
