#include "Base/Timing.h"
#include "App/MainWindow.h"
#include "App/Window/Modal.h"
#include "App/Window/VideoWindow.h"
#include "ShellFixture.h"

#include <QFile>
#include <QMdiSubWindow>
#include <QPluginLoader>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The shared objects mapped into this process.
QString Maps()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(maps.readAll()) : QString();
}

QByteArray Content(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// main's steps, without the event loop.
void StartUp(MainWindow& w)
{
    w.m_MultiLanguage.LoadSelectedLanguage();
    w.setWindowTitle(w.m_Title);
    w.Init();
    w.show();
}

int VideoWindows(const MainWindow& w)
{
    int n = 0;
    for (QMdiSubWindow* sub : w.m_WindowsManager.subWindowList())
        n += qobject_cast<CVideoWindowBase*>(sub) ? 1 : 0;
    return n;
}
}  // namespace

// The video part is a plug-in: start-up and the data windows run without it,
// the first video window loads it, and one that cannot be loaded says why.
// The cases run in this order: once loaded, it stays for the process.
class TestVideoPlugin : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        Timing::SetScale(0.01);
    }

    // A plug-in of another build or interface is refused before any of its
    // code runs (it would mark the environment), with the text of a file
    // that is no video part; the rest of the program goes on without video.
    void unloadablePluginIsReported_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");  // empty: the loader's own
        // What lies beside it under a name Qt's loader tries first on an
        // AVX2 CPU (empty: nothing).
        QTest::addColumn<QByteArray>("avx2");
        const QString stranger = QCoreApplication::translate("VideoModule", "the file is not a Sciventa4 video part");
        const QByteArray otherBuild = Content(SV_STRANGER_BUILD_DIR "/" SV_VIDEO_PLUGIN_FILE);
        QVERIFY(!otherBuild.isEmpty());
        QTest::newRow("missing") << QByteArray() << QStringLiteral("does not exist") << QByteArray();
        QTest::newRow("not a plug-in") << QByteArray("\x7f" "ELF garbage, not a library") << QString() << QByteArray();
        QTest::newRow("another build") << otherBuild << stranger << QByteArray();
        QTest::newRow("older interface") << Content(SV_STRANGER_INTERFACE_DIR "/" SV_VIDEO_PLUGIN_FILE) << stranger
                                         << QByteArray();
        // The plug-in is this build's own; its sibling, of another build,
        // is what Qt would have mapped.
        QTest::newRow("avx2 sibling of another build")
            << Content(SV_VIDEO_PLUGIN_DIR "/" SV_VIDEO_PLUGIN_FILE)
            << QString(VideoModule::FileName() + QStringLiteral(".avx2")) << otherBuild;
    }

    void unloadablePluginIsReported()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        QFETCH(QByteArray, avx2);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(VideoModule::FileName());
        for (const auto& [name, bytes] : {std::make_pair(path, content), std::make_pair(path + ".avx2", avx2)}) {
            if (bytes.isEmpty())
                continue;
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(bytes), qint64(bytes.size()));
            file.close();
        }
        if (reason.isEmpty()) {
            QPluginLoader probe(path);
            QVERIFY(!probe.load());
            reason = probe.errorString();
        }
        VideoModule::SetSearchFolder(dir.path());

        MainWindow w;
        StartUp(w);
        BoxRecorder messages;
        w.m_WindowsManager.onOpenVideoWindow();
        QCOMPARE(messages.seen.size(), 1);
        QVERIFY2(messages.seen.first().contains(path) && messages.seen.first().contains(reason),
                 qPrintable(messages.seen.first()));
        QVERIFY(!VideoModule::Loaded());
        QVERIFY(qEnvironmentVariableIsEmpty("SV_STRANGER_PLUGIN_RAN"));
        QVERIFY2(!Maps().contains(dir.path()), "nothing of the folder is mapped");
        QCOMPARE(VideoWindows(w), 0);
        QCOMPARE(w.m_WindowsManager.GetVideoAnalysisWindowCount(), 0);
        // The rest goes on: a graph window, the actions' update.
        QVERIFY(w.m_WindowsManager.CreateGraphWindow());
        w.updateActions();
        QCOMPARE(messages.seen.size(), 1);
    }

    void loadedOnFirstVideoWindowOnly()
    {
        VideoModule::SetSearchFolder(QStringLiteral(SV_VIDEO_PLUGIN_DIR));
        MainWindow w;
        StartUp(w);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.m_WindowsManager.CreateGraphWindow());
        QVERIFY(w.m_WindowsManager.CreateTableWindow());
        QVERIFY(w.m_WindowsManager.CreateMeterWindow());
        w.updateActions();
        QCoreApplication::processEvents();
        QVERIFY(!VideoModule::Loaded());
        for (const char* library : {SV_VIDEO_PLUGIN_FILE, "libopencv_core", "libavcodec", "libQt5Multimedia"})
            QVERIFY2(!Maps().contains(QLatin1String(library)), library);

        BoxRecorder messages;
        w.m_WindowsManager.onOpenVideoWindow();
        QVERIFY2(messages.seen.isEmpty(), qPrintable(messages.seen.join('\n')));
        QVERIFY(VideoModule::Loaded());
        QVERIFY(Maps().contains(QLatin1String(SV_VIDEO_PLUGIN_FILE)));
        QCOMPARE(VideoWindows(w), 1);
        QCOMPARE(w.m_WindowsManager.GetVideoAnalysisWindowCount(), 1);
        QVERIFY(w.m_WindowsManager.m_pVideoAnalysisWindow->isVisible());
        w.updateActions();
    }
};

QTEST_MAIN(TestVideoPlugin)
#include "tst_videoplugin.moc"
