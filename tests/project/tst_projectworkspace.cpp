#include "App/ProjectWorkspace.h"
#include "App/WindowsManager.h"
#include "Core/Data/DataManager.h"
#include "Core/Data/ProjectLoader.h"
#include "Core/Data/ProjectSaver.h"
#include "Core/Logic/LogicManager.h"
#include "Gui/Graph/GraphWindow.h"
#include "Gui/Notes/NotesWindow.h"
#include "tests/app/ShellFixture.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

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
