#include "App/ProjectWorkspace.h"
#include "App/WindowsManager.h"
#include "Core/Data/DataManager.h"
#include "Core/Data/MobileImport.h"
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
#include <QDir>
#include <QMdiSubWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "SanitizerScale.h"
#include "FullDisk.h"

#include <QtTest>
#include <atomic>
#include <cerrno>
#include <thread>
#include <unistd.h>

#include <opencv2/videoio.hpp>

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

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The mobile product's little-endian layout: the format word, then fields.
struct V2File {
    QByteArray b = QByteArray::fromHex("00000100");
    V2File& le16(int v) { b.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); return *this; }
};

template <typename W>
int Count(CWindowsManager& wm)
{
    int n = 0;
    for (QMdiSubWindow* sub : wm.subWindowList())
        n += qobject_cast<W*>(sub) && !sub->isHidden() ? 1 : 0;  // closed ones await deletion
    return n;
}

// The workspace as a project file would hold it, at a fixed save time.
QByteArray Snapshot(IProjectWorkspace& ws)
{
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    CProjectSaver::WriteProject(&ws, &buf, ProjectFiles::SaveTime);
    return buf.data();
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

    // A project with a video, opened and saved three times through the real
    // commands, keeps exactly one copy of the video beside it, however many
    // video windows were opened meanwhile: the copy there is the project's
    // own and is not written again. A save that fails after the copy was
    // written takes the copy back and leaves the folder as it was.
    void videoCopyOverOpenSaveCycles()
    {
        QTemporaryDir elsewhere, folder;
        const QString clip = elsewhere.filePath(QStringLiteral("clip.avi"));
        {
            cv::VideoWriter writer(clip.toStdString(), cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), 10.0,
                                   cv::Size(32, 24));
            QVERIFY(writer.isOpened());
            for (int i = 0; i < 5; ++i)
                writer.write(cv::Mat(24, 32, CV_8UC3, cv::Scalar(40 * i, 80, 120)));
        }
        const QString project = QDir(folder.path()).filePath(QStringLiteral("lab.svb"));
        auto files = [&folder] { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); };
        auto videoWindow = [](CWindowsManager& wm) -> CVideoAnlysisWindow* {
            CVideoAnlysisWindow* found = nullptr;
            for (QMdiSubWindow* sub : wm.subWindowList())
                if (auto* v = qobject_cast<CVideoAnlysisWindow*>(sub); v && !v->isHidden())
                    found = found ? nullptr : v;  // exactly one
            return found;
        };
        FakeRunCommands commands;
        MainWindow w;
        BuildShell(w, &commands);
        CWindowsManager& wm = w.m_WindowsManager;
        BoxRecorder boxes;
        wm.m_bUnsavedData = false;
        wm.OnNew();
        // Windows opened and closed before: their numbers are taken.
        for (int i = 0; i < 3; ++i) {
            wm.onOpenVideoWindow();
            wm.CloseAllDataWindows();
        }
        wm.onOpenVideoWindow();
        CVideoAnlysisWindow* v = videoWindow(wm);
        QVERIFY(v && v->m_nInstanceNumber > 0);
        QTRY_VERIFY(!v->m_bBusy);  // its camera start has run its course
        {
            ChosenFile video(clip);
            v->OnOpenVideo();
        }
        QCOMPARE(v->m_VideoFileName, clip);
        ChosenFile chosen(project);

        // The project's own file cannot be written, as when the copy took the
        // disk's last room; the copy itself goes through. No copy stays.
        CSafeFileWriter::SetSystemWriteForTests([](int fd, const void* data, size_t size) -> ssize_t {
            static const QByteArray header = QByteArray::fromHex("0000000000220073");  // tag 0, "s..."
            if (QByteArray::fromRawData(static_cast<const char*>(data), int(size)).startsWith(header)) {
                errno = ENOSPC;
                return -1;
            }
            return ::write(fd, data, size);
        });
        const int failed = wm.OnSave();
        CSafeFileWriter::SetSystemWriteForTests(nullptr);
        QVERIFY(failed != 0);
        QVERIFY2(!boxes.seen.isEmpty() && boxes.seen.last().startsWith(QStringLiteral("Save failed")),
                 qPrintable(boxes.seen.join(QLatin1Char('|'))));
        QVERIFY2(boxes.seen.last().contains(QStringLiteral("lab.svb")), qPrintable(boxes.seen.last()));
        QCOMPARE(files(), QStringList());
        QCOMPARE(v->m_VideoFileName, clip);  // the window still shows its own video
        boxes.seen.clear();

        QCOMPARE(wm.OnSave(), 0);
        const QStringList expected{QStringLiteral("lab.avi"), QStringLiteral("lab.svb")};
        QCOMPARE(files(), expected);
        const QByteArray video = ReadAll(QDir(folder.path()).filePath(QStringLiteral("lab.avi")));
        QCOMPARE(video, ReadAll(clip));
        for (int cycle = 1; cycle <= 3; ++cycle) {
            wm.m_bUnsavedData = false;
            wm.OnOpen();
            QCOMPARE(wm.CurrentProjectFile(), project);
            v = videoWindow(wm);
            QVERIFY(v);
            QCOMPARE(v->m_VideoFileName, QDir(folder.path()).filePath(QStringLiteral("lab.avi")));
            QCOMPARE(wm.OnSave(), 0);
            QVERIFY2(files() == expected, qPrintable(QStringLiteral("cycle %1: %2").arg(cycle).arg(files().join(' '))));
            QCOMPARE(ReadAll(QDir(folder.path()).filePath(QStringLiteral("lab.avi"))), video);
        }
        QVERIFY2(boxes.seen.isEmpty(), qPrintable(boxes.seen.join(QLatin1Char('|'))));
    }

    // File > Open of a damaged file: what the loader refuses before it has
    // accepted the header and the data tree leaves the workspace, the title
    // and the project's name as they were; the user is told either way.
    void openCommandWithDamagedFiles_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("untouched");
        QTest::addColumn<int>("warning");
        for (const ProjectFiles::DamagedFile& f : ProjectFiles::DamagedProjectFiles())
            QTest::newRow(f.m_Name) << f.m_Bytes << f.m_Result << f.m_bUntouched << f.m_Warning;
    }
    void openCommandWithDamagedFiles()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, result);
        QFETCH(bool, untouched);
        QFETCH(int, warning);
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
        if (result == 0 && warning == CProjectLoader::NoWarning) {
            QVERIFY(boxes.seen.isEmpty());
            QCOMPARE(wm.CurrentProjectFile(), path);
            QCOMPARE(w.windowTitle(), QStringLiteral("Sciventa-d"));
            return;
        }
        QCOMPARE(boxes.seen.size(), 1);
        if (result == 0) {
            // On screen with the part not read told; never "cannot open".
            QCOMPARE(boxes.seen.first(), CProjectLoader::WarningText(CProjectLoader::OpenWarning(warning)));
            QVERIFY(commands.sent.contains(QStringLiteral("Clear")));
            QVERIFY(wm.CurrentProjectFile().isEmpty());  // a save must ask for a name
            QCOMPARE(w.windowTitle(), QStringLiteral("Sciventa"));
            return;
        }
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

    // Open and Save through the real commands, one row per kind of file or
    // target: harmless variants of a saved project open under their name;
    // data this version cannot follow is refused with the open project,
    // its name and title untouched; a part after the windows that a later
    // version added is left out and the name not kept; mobile files are
    // counted before anything is given up; a save that fails, whether for
    // the project or for its video, keeps the old file, the project's
    // target, its title and its unsaved state.
    void openAndSaveVariants_data()
    {
        using ProjectFiles::Header;
        QTest::addColumn<QString>("action");   // "open", "save" or "saveas"
        QTest::addColumn<QString>("fileName");  // the file opened, or the Save As target
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("unsaved");      // the project open before is unsaved
        QTest::addColumn<int>("runs");          // runs the open adds; -1: the workspace is kept
        QTest::addColumn<QString>("target");    // the project's file name afterwards ("" none)
        QTest::addColumn<QString>("message");   // in the last box shown ("" none)

        CFakeProjectWorkspace src;
        ProjectFiles::BuildSmallProject(src);
        const QByteArray good = ProjectFiles::Write(src);
        const QByteArray tail = good.mid(Header().size());
        const QByteArray permuted = Bytes()
            .i16(7).text("this is a comment").i16(6).i32(9).i32(41).i32(5).i16(5).i32(7).i32(3).i32(2014)
            .i16(3).i32(0).i32(0).i16(1).text("SCIVENTA4 FILE").i16(2).i32(0).i32(0)
            .i16(0).text("sciventa4 project").b;
        const QByteArray series = Bytes().raw(Header()).i16(12).i16(800).text("S").b;
        const QString newer = QStringLiteral("made by a newer version of Sciventa4, or it is damaged");
        const QString damaged = QStringLiteral("The file is damaged: part of it is not project data");
        const QString incomplete = QStringLiteral("The file is incomplete");
        const QString damagedEnd = CProjectLoader::WarningText(CProjectLoader::DamagedEndWarning);
        const QString newerParts = CProjectLoader::WarningText(CProjectLoader::NewerPartsWarning);
        const int headerAt5 = Header().indexOf(Bytes().i16(5).i32(7).b);
        // One run of three series, as the mobile product's second layout:
        // the format word and the run's tag take 6 bytes, each series 86.
        V2File threeSeries;
        threeSeries.le16(10);
        for (int i = 0; i < 3; ++i) {
            threeSeries.le16(8);
            for (int tag : {806, 807}) {
                threeSeries.le16(tag).le16(1000).le16(4).le16(0).le16(1001);
                threeSeries.b.append(QByteArray(4 * 8, char(i + 1)));
            }
        }
        const QString tooLarge = QStringLiteral("far more runs or data series");
        V2File manyRuns, manySeries;
        for (int i = 0; i <= CMobileImporter::MaxRuns; ++i)
            manyRuns.le16(10);
        manySeries.le16(10);
        for (int i = 0; i <= CMobileImporter::MaxSeries; ++i)
            manySeries.le16(8);

        QTest::newRow("header permuted") << "open" << "d.svb" << Bytes().raw(permuted).raw(tail).b << false << 1
                                         << "d.svb" << "";
        QTest::newRow("repeated comment") << "open" << "d.svb"
                                          << Bytes().raw(Header()).i16(7).text("again").raw(tail).b << false << 1
                                          << "d.svb" << "";
        QTest::newRow("tag 4 with pad") << "open" << "d.svb" << Bytes().raw(Header()).i16(4).raw("\x01").raw(tail).b
                                        << false << 1 << "d.svb" << "";
        QTest::newRow("damage after the magic") << "open" << "d.svb"
                                                << Bytes().i16(1).text("SCIVENTA4 FILE").i16(7).i32(3).raw("abc").b
                                                << false << -1 << "previous.svb" << damaged;
        QTest::newRow("header field after a run")
            << "open" << "d.svb" << Bytes().raw(Header()).i16(10).i16(11).i16(7).text("late").b << false << -1
            << "previous.svb" << damaged;
        QTest::newRow("unknown top-level tag") << "open" << "d.svb"
                                               << Bytes().raw(Header()).i16(4242).raw("z").raw(tail).b << false << -1
                                               << "previous.svb" << newer;
        QTest::newRow("unknown run field")
            << "open" << "d.svb" << Bytes().raw(Header()).i16(10).i16(710).i32(1).i16(11).raw(tail).b << false << -1
            << "previous.svb" << newer;
        QTest::newRow("unknown series field") << "open" << "d.svb"
                                              << Bytes().raw(series).i16(822).i32(1).i16(13).b << false << -1
                                              << "previous.svb" << newer;
        QTest::newRow("trailing unknown section")
            << "open" << "d.svb" << Bytes().raw(good).i16(4242).i32(7).raw("future").b << false << 1 << ""
            << "were made by a newer version of Sciventa4 and were not read";
        QTest::newRow("mobile, 1,001 runs") << "open" << "m.osb" << manyRuns.b << true << -1 << "" << tooLarge;
        QTest::newRow("mobile, 4,001 series") << "open" << "m.osb" << manySeries.b << true << -1 << "" << tooLarge;
        // Refused: the workspace, its name and title stay; the reason is told.
        QTest::newRow("header cut inside the date")
            << "open" << "d.svb" << Header().left(headerAt5 + 8) << false << -1 << "previous.svb" << incomplete;
        QTest::newRow("date with two values")
            << "open" << "d.svb"
            << Bytes().raw(Header().left(headerAt5)).i16(5).i32(7).i32(3).raw(Header().mid(headerAt5 + 14))
                   .raw(tail).b
            << false << -1 << "previous.svb" << damaged;
        QTest::newRow("negative array count")
            << "open" << "d.svb" << Bytes().raw(series).i16(806).i16(1000).i32(-1).i16(1001).i16(13).b << false
            << -1 << "previous.svb" << damaged;
        // Damage after the data tree: on screen, the name forgotten, the part
        // not read told.
        QTest::newRow("four zero bytes at the end") << "open" << "d.svb" << Bytes().raw(good).i32(0).b << false << 1
                                                    << "" << damagedEnd;
        QTest::newRow("header field after the windows")
            << "open" << "d.svb" << Bytes().raw(good).i16(7).text("late").b << false << 1 << "" << damagedEnd;
        QTest::newRow("cut right after a window tag")
            << "open" << "d.svb" << Bytes().raw(good).i16(ProjectTag::GraphWindow).b << false << 1 << ""
            << damagedEnd;
        QTest::newRow("cut inside a window block")
            << "open" << "d.svb" << good.left(good.size() - 8) << false << 1 << "" << damagedEnd;
        QTest::newRow("trailing odd byte") << "open" << "d.svb" << Bytes().raw(good).raw("\x07").b << false << 1
                                           << "" << damagedEnd;
        QTest::newRow("unknown series field after the windows")
            << "open" << "d.svb" << Bytes().raw(good).i16(12).i16(822).i32(1).i16(13).b << false << 1 << ""
            << newerParts;
        QTest::newRow("cut series after the windows")
            << "open" << "d.svb" << Bytes().raw(good).i16(12).i16(800).text("late").i16(807).i16(1000).b << false
            << 1 << "" << damagedEnd;
        QTest::newRow("mobile, not a mobile file")
            << "open" << "m.osb" << QByteArray("Just some notes\n") << true << -1 << "" << "it is not an Ostra file";
        QTest::newRow("mobile, format word not ours")
            << "open" << "m.osb" << QByteArray::fromHex("01000100") << true << -1 << "" << "it is not an Ostra file";
        // A cut mobile file: what it held up to the cut, counted truly.
        QTest::newRow("mobile, cut inside the last series")
            << "open" << "m.osb" << threeSeries.b.left(threeSeries.b.size() - 20) << false << 1 << ""
            << "runs read: 1, data series read: 3";
        QTest::newRow("mobile, cut inside the second series")
            << "open" << "m.osb" << threeSeries.b.left(6 + 86 + 10) << false << 1 << ""
            << "runs read: 1, data series read: 2";
        QTest::newRow("mobile, cut before its first run")
            << "open" << "m.osb" << QByteArray::fromHex("0000010008") << true << -1 << "" << incomplete;
        QTest::newRow("mobile, runs without series")
            << "open" << "m.osb" << V2File().le16(10).le16(10).le16(8).le16(10).b << false << 3 << "m.svb" << "";
        QTest::newRow("video copy onto a full target") << "save" << "" << QByteArray() << true << -1
                                                        << "previous.svb" << "could not be copied beside the project";
        QTest::newRow("failed Save As") << "saveas" << "no such folder/other.svb" << QByteArray() << true << -1
                                        << "previous.svb" << "Save failed";
    }
    void openAndSaveVariants()
    {
        QFETCH(QString, action);
        QFETCH(QString, fileName);
        QFETCH(QByteArray, file);
        QFETCH(bool, unsaved);
        QFETCH(int, runs);
        QFETCH(QString, target);
        QFETCH(QString, message);
        QTemporaryDir dir;
        CFullDisk disk;  // the saves' target folder; full once the old project is there
        const bool save = action != QLatin1String("open");
        const QString folder = save ? disk.FilePath(QString()) : dir.path();
        FakeRunCommands commands;
        MainWindow w;
        BuildShell(w, &commands);
        w.setWindowTitle(w.m_Title);
        CWindowsManager& wm = w.m_WindowsManager;
        CProjectWorkspace ws(&wm);
        const QString video = dir.filePath(QStringLiteral("clip.avi"));
        QVERIFY(WriteFile(video, QByteArray(64 * 1024, 'v')));
        {
            BoxRecorder quiet;
            ChosenFile previous(QDir(folder).filePath(QStringLiteral("previous.svb")));
            wm.m_bUnsavedData = false;
            wm.OnNew();  // forget the name an earlier row saved under
            wm.CreateNotesWindow();
            if (action == QLatin1String("save")) {
                wm.CreateVideoAnalysisWindow();
                wm.m_pVideoAnalysisWindow->m_VideoFileName = video;
            }
            if (!unsaved || save)
                QCOMPARE(wm.OnSave(), 0);
            // The next save must copy the video again.
            for (const QString& copy : QDir(folder).entryList({QStringLiteral("*.avi")}, QDir::Files))
                QFile::remove(QDir(folder).filePath(copy));
            if (wm.m_pVideoAnalysisWindow)
                wm.m_pVideoAnalysisWindow->m_VideoFileName = video;
            wm.m_bUnsavedData = unsaved;
        }
        const QString previousPath = QDir(folder).filePath(QStringLiteral("previous.svb"));
        const QByteArray previousBytes = ReadAll(previousPath);
        const int windowsBefore = DataWindows(wm);
        const int runsBefore = ws.DataStore()->GetFolderCount();
        const QString titleBefore = w.windowTitle();
        // Saves are checked by their files (a snapshot would copy the video).
        const QByteArray workspaceBefore = save ? QByteArray() : Snapshot(ws);
        commands.sent.clear();
        const QString path = QDir(folder).filePath(fileName);
        if (!file.isEmpty())
            QVERIFY(WriteFile(path, file));
        ChosenFile chosen(path);
        BoxRecorder boxes;
        if (unsaved && !save)
            boxes.answers << QMessageBox::No;  // "Do you want to save your changes?"
        if (action == QLatin1String("open")) {
            wm.OnOpen();
        } else {
            if (action == QLatin1String("save"))
                QVERIFY(disk.Fill());
            action == QLatin1String("save") ? void(wm.OnSave()) : wm.OnSaveAs();
        }
        const QString shown = boxes.seen.isEmpty() ? QString() : boxes.seen.last();
        if (message.isEmpty())
            QVERIFY2(unsaved ? boxes.seen.size() == 1 : boxes.seen.isEmpty(), qPrintable(shown));
        else
            QVERIFY2(shown.contains(message), qPrintable(shown));
        if (runs < 0) {
            QVERIFY(!commands.sent.contains(QStringLiteral("Clear")));  // the data store was not emptied
            QCOMPARE(ws.DataStore()->GetFolderCount(), runsBefore);
            QCOMPARE(DataWindows(wm), windowsBefore);
            QCOMPARE(w.windowTitle(), titleBefore);
            if (!save)
                QCOMPARE(Snapshot(ws), workspaceBefore);  // data and windows byte for byte
            QCOMPARE(wm.HasUnsavedData(), unsaved);
            if (!previousBytes.isEmpty())
                QCOMPARE(ReadAll(previousPath), previousBytes);
        } else {
            QVERIFY(commands.sent.contains(QStringLiteral("Clear")));
            QCOMPARE(ws.DataStore()->GetFolderCount() - runsBefore, runs);
            QVERIFY(!wm.HasUnsavedData());
            QCOMPARE(w.windowTitle(),
                     target.isEmpty() ? w.m_Title : w.m_Title + QLatin1Char('-') + QFileInfo(target).baseName());
        }
        QCOMPARE(QFileInfo(wm.CurrentProjectFile()).fileName(), target);
        if (save && !target.isEmpty())
            QCOMPARE(wm.CurrentProjectFile(), previousPath);
        if (action == QLatin1String("save"))
            QCOMPARE(wm.m_pVideoAnalysisWindow->m_VideoFileName, video);  // the window keeps its video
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
