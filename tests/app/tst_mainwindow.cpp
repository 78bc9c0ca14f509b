#include "App/Base/CoreAccess.h"
#include "App/Base/Timing.h"
#include "App/CustomRunButton.h"
#include "App/MainWindow.h"
#include "App/Modal.h"
#include "App/Startup.h"
#include "Core/Logic/LogicManager.h"
#include "Online/XMLRPC.h"

#include <QApplication>
#include <QCloseEvent>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>
#include <QtTest>

namespace {
// Answers modal boxes from a script and records what they said.
struct ScriptedUser {
    QStringList seen;
    QList<int> answers;
    ScriptedUser()
    {
        Modal::SetResponder([this](QDialog* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            seen << (box ? box->text() : dialog->windowTitle());
            return answers.isEmpty() ? int(QMessageBox::Ok) : answers.takeFirst();
        });
    }
    ~ScriptedUser() { Modal::SetResponder(nullptr); }
};

QString LanguageFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::ConfigLocation))
        .filePath(QStringLiteral("SciventaLangSettings.ini"));
}

void WriteLanguage(const QVariant& value)
{
    QSettings s(LanguageFile(), QSettings::IniFormat);
    s.setValue(QStringLiteral("Language/Selected"), value);
}

// main's steps, without the event loop.
void StartUp(MainWindow& w)
{
    w.m_MultiLanguage.LoadSelectedLanguage();
    w.setWindowTitle(w.m_Title);
    w.Init();
}
}  // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void startUpOrder();
    void exitJoinsWorkersAndDeletesLogicManager();
    void exitRefusals_data();
    void exitRefusals();
    void modelessMessageShowsOnce();
    void languageIndexIsClamped_data();
    void languageIndexIsClamped();
    void missingTranslationsAreFine();
    void builtTranslationsLoad_data();
    void builtTranslationsLoad();
};

void TestMainWindow::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    Timing::SetScale(0.01);
}

void TestMainWindow::init()
{
    QFile::remove(LanguageFile());
}

void TestMainWindow::startUpOrder()
{
    MainWindow w;
    // The pointer and the hub exist before the logic manager, which reached them.
    QCOMPARE(g_pMainWindow, &w);
    QVERIFY(w.m_pLogicManager);
    QCOMPARE(CoreAccess::LogicManager(), w.m_pLogicManager);
    QCOMPARE(CoreAccess::Signals(), w.m_WindowsManager.m_pSignals);
    QCOMPARE(w.m_Title, QStringLiteral("Sciventa"));
    QVERIFY(w.minimumSize() == QSize(500, 500));

    StartUp(w);
    QVERIFY(w.m_pLogicManager->m_pXmlRpc);
    QMessageBox* box = w.m_pModelessMessageBox;
    QVERIFY(box->isVisible());
    QCOMPARE(box->text(), QStringLiteral("Trying to connect..."));
    QCOMPARE(box->windowTitle(), QStringLiteral("Sciventa4"));
    QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::NoButton));
    // Every start-up writes the language file, English when none existed.
    QTRY_VERIFY(QFile::exists(LanguageFile()));
    QCOMPARE(QSettings(LanguageFile(), QSettings::IniFormat).value("Language/Selected").toInt(), 0);
    QCOMPARE(w.m_MultiLanguage.m_ActionGroup.checkedAction()->text(), QStringLiteral("English"));

    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(w.m_WindowsManager.isVisible());
    // History, the two set-up windows and the first graph window.
    QCOMPARE(w.m_WindowsManager.subWindowList().size(), 4);
}

void TestMainWindow::exitJoinsWorkersAndDeletesLogicManager()
{
    MainWindow w;
    StartUp(w);
    XMLRPC* upload = w.m_pLogicManager->m_pXmlRpc;
    w.m_pLogicManager->ExitLogicManager();
    QVERIFY(upload->IsThreadFinished());

    QCloseEvent event;
    w.onExit(&event);
    QVERIFY(event.isAccepted());
    QVERIFY(!w.m_pLogicManager);
    QVERIFY(!g_pLogicManager);
}

void TestMainWindow::exitRefusals_data()
{
    QTest::addColumn<bool>("tracking");
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<int>("saveResult");
    QTest::addColumn<QStringList>("expectedBoxes");
    QTest::addColumn<bool>("exits");

    const QString track = QStringLiteral("Video tracking is in progress.");
    const QString stop = QStringLiteral("Logger is running, do you want to stop?");
    const QString save = QStringLiteral("Do you want to save your changes?");
    const QString failed = QStringLiteral("Save failed");
    const int yes = QMessageBox::Yes, no = QMessageBox::No, cancel = QMessageBox::Cancel;

    QTest::newRow("nothing to ask") << false << false << false << QList<int>{} << 0 << QStringList{} << true;
    QTest::newRow("video tracking") << true << false << true << QList<int>{} << 0 << QStringList{track} << false;
    QTest::newRow("run, answer no") << false << true << true << QList<int>{no} << 0 << QStringList{stop} << false;
    QTest::newRow("run, answer yes still stays") << false << true << false << QList<int>{yes} << 0 << QStringList{stop} << false;
    QTest::newRow("unsaved, cancel") << false << false << true << QList<int>{cancel} << 0 << QStringList{save} << false;
    QTest::newRow("unsaved, no") << false << false << true << QList<int>{no} << 0 << QStringList{save} << true;
    QTest::newRow("unsaved, yes, saved") << false << false << true << QList<int>{yes} << 0 << QStringList{save} << true;
    // A save that loses the work keeps the program open instead of exiting.
    QTest::newRow("unsaved, yes, no file chosen") << false << false << true << QList<int>{yes} << -1 << QStringList{save} << false;
    QTest::newRow("unsaved, yes, save failed") << false << false << true << QList<int>{yes} << -2 << QStringList{save, failed} << false;
}

void TestMainWindow::exitRefusals()
{
    QFETCH(bool, tracking);
    QFETCH(bool, running);
    QFETCH(bool, unsaved);
    QFETCH(QList<int>, answers);
    QFETCH(int, saveResult);
    QFETCH(QStringList, expectedBoxes);
    QFETCH(bool, exits);

    MainWindow w;
    StartUp(w);
    ScriptedUser user;
    user.answers = answers;
    w.m_WindowsManager.m_bVideoTracking = tracking;
    if (running) {
        w.m_pRunButton->StartAnimation();
        w.m_pRunButton->m_State = RunRunning;
    }
    w.m_WindowsManager.m_bUnsavedData = unsaved;
    w.m_WindowsManager.m_StandInSaveResult = saveResult;

    QCloseEvent event;
    w.onExit(&event);
    QCOMPARE(user.seen, expectedBoxes);
    QCOMPARE(event.isAccepted(), exits);
    QCOMPARE(w.m_pLogicManager == nullptr, exits);
}

void TestMainWindow::modelessMessageShowsOnce()
{
    MainWindow w;
    QMessageBox* box = w.m_pModelessMessageBox;
    w.showModelessMessage(QStringLiteral("A"), QStringLiteral("Hello"), true);
    QVERIFY(box->isVisible());
    QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    // The same text again changes nothing, not even the title or buttons.
    w.showModelessMessage(QStringLiteral("B"), QStringLiteral("Hello"), false);
    QCOMPARE(box->windowTitle(), QStringLiteral("A"));
    QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    w.HideModelessMessage();
    QVERIFY(box->isHidden());
    w.showModelessMessage(QStringLiteral("B"), QStringLiteral("Hello"), false);
    QVERIFY(box->isVisible());
    QCOMPARE(box->windowTitle(), QStringLiteral("B"));
    QVERIFY(!box->isModal());
}

void TestMainWindow::languageIndexIsClamped_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("code");
    QTest::newRow("german") << QVariant(2) << "de";
    QTest::newRow("polish") << QVariant(7) << "pl";
    QTest::newRow("past the table") << QVariant(8) << "en";
    QTest::newRow("negative") << QVariant(-1) << "en";
    QTest::newRow("not a number") << QVariant(QStringLiteral("abc")) << "en";
}

void TestMainWindow::languageIndexIsClamped()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, code);
    WriteLanguage(stored);
    MultiLanguage language;
    language.LoadSelectedLanguage();
    QCOMPARE(language.SelectedCode(), code);
    QVERIFY(language.m_SelectedLanguage >= 0 && language.m_SelectedLanguage < 8);
}

void TestMainWindow::missingTranslationsAreFine()
{
    QTranslator qt, app;
    Startup::InstallTranslations(*qApp, QStringLiteral("zz"), qt, app);
    QCOMPARE(QCoreApplication::translate("MainWindow", "Exit"), QStringLiteral("Exit"));
}

void TestMainWindow::builtTranslationsLoad_data()
{
    QTest::addColumn<QString>("code");
    for (const char* code : {"en", "ru", "de", "lt", "fr", "cs", "sk", "pl"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

void TestMainWindow::builtTranslationsLoad()
{
    QFETCH(QString, code);
    QTranslator translator;
    QVERIFY(translator.load(QDir(QStringLiteral(SV_PROGRAM_DIR)).filePath(QStringLiteral("sciventa_") + code)));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
