/*
 * Starts a real MainWindow inside the test process and checks its start-up order, its refusals to
 * close, its languages and how it copes with unusable settings files. Most tests build the window,
 * take it through StartUp and then read its members directly. Tests with a matching _data slot run
 * once per row. They share files in Qt's test-mode folders, so initTestCase has to switch that
 * mode on before a path is used, and init clears the language file between runs. ScriptedUser
 * stands in for the person at modal boxes, while CReadOnlyFolder and CFullDisk supply places where
 * saving fails.
 */
#include "App/AboutDialog.h"
#include "Base/CoreAccess.h"
#include "Base/SciventaSignals.h"
#include "App/CosmarionDialog.h"
#include "Base/Timing.h"
#include "App/Window/WhenShown.h"
#include "App/CustomRunButton.h"
#include "App/MainWindow.h"
#include "App/Window/Modal.h"
#include "App/Startup.h"
#include "Core/Logic/LogicManager.h"
#include "Gui/History/HistoryWindow.h"
#include "Gui/Setup/FullSetupWindow.h"
#include "Gui/Setup/MinimalSetupWindow.h"
#include "Gui/Setup/SetupWindow.h"
#include "Online/XMLRPC.h"
#include "ui_CosmarionDialog.h"
#include "ui_FullSetupWindow.h"
#include "ui_MinimalSetupWindow.h"
#include "TextFit.h"
#include "FullDisk.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QTabBar>
#include <QTableWidget>
#include <QTextDocument>
#include <QToolBar>
#include <QCloseEvent>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>
#include <QtTest>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Answers modal boxes from a script and records what they said.
struct ScriptedUser {
    // One entry per modal dialog, in the order they appeared: the text of a message box, the
    // window title of another dialog. exitRefusals compares the whole list, so an extra or
    // reordered box fails the row.
    QStringList seen;
    // Used up from the front, one per dialog; when the list has run out the reply is Ok. With
    // {yes} and two boxes the first gets Yes and the second Ok.
    QList<int> answers;
    // The responder captures this, so the object has to stay where it was built for as long as it
    // is registered.
    ScriptedUser()
    {
        Modal::SetResponder([this](QDialog* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            seen << (box ? box->text() : dialog->windowTitle());
            return answers.isEmpty() ? int(QMessageBox::Ok) : answers.takeFirst();
        });
    }
    // Unregisters the lambda, which would otherwise be called with a dangling this by the next
    // modal dialog.
    ~ScriptedUser() { Modal::SetResponder(nullptr); }
};

// Worked out on each call, since the folder depends on whether Qt's test mode is already on.
QString LanguageFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::ConfigLocation))
        .filePath(QStringLiteral("SciventaLangSettings.ini"));
}

// Takes a QVariant so that a test can also store something that is no number, such as "abc".
void WriteLanguage(const QVariant& value)
{
    // Being local, the settings object is destroyed on return, and that writes the value to disk
    // before the caller goes on to load it.
    QSettings s(LanguageFile(), QSettings::IniFormat);
    s.setValue(QStringLiteral("Language/Selected"), value);
}

// main's steps, without the event loop.
void StartUp(MainWindow& w)
{
    // The language is loaded but no translator is installed, so tests that come through here
    // compare with the English source texts. startsInEachLanguage repeats these steps itself
    // because it has to install translators between this one and Init.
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
    void loggerSearchAfterShown();
    void exitJoinsWorkersAndDeletesLogicManager();
    void exitRefusals_data();
    void exitRefusals();
    void modelessMessageShowsOnce();
    void languageIndexIsClamped_data();
    void languageIndexIsClamped();
    void missingTranslationsAreFine();
    void builtTranslationsLoad_data();
    void builtTranslationsLoad();
    void startsInEachLanguage_data();
    void startsInEachLanguage();
    void hostileSettingsFile_data();
    void hostileSettingsFile();
};

void TestMainWindow::initTestCase()
{
    // Must come before any path is worked out: test mode moves the writable locations away from
    // the user's own. hostileSettingsFile deletes the whole configuration folder, which without
    // this line would be the real one.
    QStandardPaths::setTestModeEnabled(true);
    Timing::SetScale(0.01);
}

// Qt Test calls this before each test function and again before each data row, so no row inherits
// the language an earlier one stored. startUpOrder depends on it when it expects English from an
// absent file.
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
    QVERIFY(XMLRPC::Of(w.m_pLogicManager));
    QMessageBox* box = w.m_pModelessMessageBox;
    QVERIFY(box->isVisible());
    QCOMPARE(box->text(), QStringLiteral("Trying to connect..."));
    QCOMPARE(box->windowTitle(), QStringLiteral("Sciventa4"));
    QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::NoButton));
    // Every start-up writes the language file, English when none existed.
    QTRY_VERIFY(QFile::exists(LanguageFile()));
    // Index 0 is English; the indexes follow the order of the codes in startsInEachLanguage_data.
    QCOMPARE(QSettings(LanguageFile(), QSettings::IniFormat).value("Language/Selected").toInt(), 0);
    QCOMPARE(w.m_MultiLanguage.m_ActionGroup.checkedAction()->text(), QStringLiteral("English"));

    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(w.m_WindowsManager.isVisible());
    // History, the two set-up windows and the first graph window.
    QCOMPARE(w.m_WindowsManager.subWindowList().size(), 4);
}

// The program's own start: the window shows first, then the logger search
// begins, once.
void TestMainWindow::loggerSearchAfterShown()
{
    MainWindow w;
    w.m_MultiLanguage.LoadSelectedLanguage();
    // With Later, Init leaves the search alone: there is no detection manager yet and the message
    // box stays hidden. StartUp calls Init without it, and there the box is up straight away.
    w.Init(MainWindow::Loggers::Later);
    QVERIFY(!w.m_pLogicManager->m_pDetectionManager);
    QVERIFY(!w.m_pModelessMessageBox->isVisible());
    w.show();
    // The callback holds these by reference, so they must stay alive until it has run.
    // QTRY_COMPARE below keeps the event loop turning while it waits for that.
    int searches = 0;
    QString shownText;
    WhenShown(&w, [&] {
        ++searches;
        // A failing QVERIFY returns from the lambda, not from the test. The search would then not
        // be started, and the detection manager check after the wait would fail too.
        QVERIFY(w.isVisible());
        w.StartLoggerSearch();
        // Read at once: with no port to try, the search may end, and its
        // box text change, before the wait below looks again.
        shownText = w.m_pModelessMessageBox->text();
    });
    QTRY_COMPARE(searches, 1);
    QVERIFY(w.m_pLogicManager->m_pDetectionManager);
    // Kept so that the second StartLoggerSearch can be shown to leave the same object in place and
    // not build another.
    CDeviceDetectionManager* first = w.m_pLogicManager->m_pDetectionManager;
    QCOMPARE(shownText, QStringLiteral("Trying to connect..."));
    w.StartLoggerSearch();  // the fallback timer's call changes nothing
    QCOMPARE(w.m_pLogicManager->m_pDetectionManager, first);
}

void TestMainWindow::exitJoinsWorkersAndDeletesLogicManager()
{
    MainWindow w;
    StartUp(w);
    XMLRPC* upload = XMLRPC::Of(w.m_pLogicManager);
    // Called directly first, so the worker's end can be checked while the logic manager still
    // exists. onExit then has to cope with a manager that has already been shut down, before it
    // deletes it and clears both pointers.
    w.m_pLogicManager->ExitLogicManager();
    QVERIFY(upload->IsThreadFinished());

    QCloseEvent event;
    w.onExit(&event);
    QVERIFY(event.isAccepted());
    QVERIFY(!w.m_pLogicManager);
    QVERIFY(!g_pLogicManager);
}

// Each row sets three states of the program and the user's replies, then lists the boxes that must
// appear and whether the close goes through. The rows also fix the order of the questions:
// tracking and a run are dealt with before unsaved data.
void TestMainWindow::exitRefusals_data()
{
    QTest::addColumn<bool>("tracking");
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<QList<int>>("answers");
    // What the workspace's save is made to return: 0 for saved, -1 for no file chosen, -2 for a
    // failure. Rows that reach no save leave it at 0.
    QTest::addColumn<int>("saveResult");
    QTest::addColumn<QStringList>("expectedBoxes");
    QTest::addColumn<bool>("exits");

    const QString track = QStringLiteral("Video tracking is in progress.");
    const QString stop = QStringLiteral("Logger is running, do you want to stop?");
    const QString save = QStringLiteral("Do you want to save your changes?");
    const QString failed = QStringLiteral("Save failed");
    const int yes = QMessageBox::Yes, no = QMessageBox::No, cancel = QMessageBox::Cancel;

    QTest::newRow("nothing to ask") << false << false << false << QList<int>{} << 0 << QStringList{} << true;
    // Unsaved data is set as well, yet just the tracking box is expected: tracking refuses the
    // exit before the save question comes up. The box offers no choice that matters, so no answer
    // is scripted.
    QTest::newRow("video tracking") << true << false << true << QList<int>{} << 0 << QStringList{track} << false;
    QTest::newRow("run, answer no") << false << true << true << QList<int>{no} << 0 << QStringList{stop} << false;
    // Agreeing to stop the run does not close the program in the same go; the close is refused and
    // has to be asked for again.
    QTest::newRow("run, answer yes still stays") << false << true << false << QList<int>{yes} << 0 << QStringList{stop} << false;
    QTest::newRow("unsaved, cancel") << false << false << true << QList<int>{cancel} << 0 << QStringList{save} << false;
    QTest::newRow("unsaved, no") << false << false << true << QList<int>{no} << 0 << QStringList{save} << true;
    QTest::newRow("unsaved, yes, saved") << false << false << true << QList<int>{yes} << 0 << QStringList{save} << true;
    // A save that loses the work keeps the program open instead of exiting.
    QTest::newRow("unsaved, yes, no file chosen") << false << false << true << QList<int>{yes} << -1 << QStringList{save} << false;
    // The single Yes goes to the save question, so the failure box after it gets the default Ok.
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
    // Created after StartUp, so dialogs from start-up would not count in seen. It is also
    // destroyed before the window, which is therefore torn down with no responder set.
    ScriptedUser user;
    user.answers = answers;
    w.m_WindowsManager.m_bVideoTracking = tracking;
    // Puts the button into the state of a run without a logger. The state is assigned after
    // StartAnimation so that RunRunning is what onExit finds.
    if (running) {
        w.m_pRunButton->StartAnimation();
        w.m_pRunButton->m_State = RunRunning;
    }
    w.m_WindowsManager.m_bUnsavedData = unsaved;
    w.m_WindowsManager.m_StandInSaveResult = saveResult;

    // A new event counts as accepted, so a refusal has to be an explicit ignore by onExit.
    QCloseEvent event;
    w.onExit(&event);
    QCOMPARE(user.seen, expectedBoxes);
    QCOMPARE(event.isAccepted(), exits);
    // The logic manager must be gone exactly when the close was accepted; after a refusal the
    // program goes on and still needs it.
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
    // Hiding ends the "same text" rule: the next call brings the same "Hello" back and this time
    // takes over title B.
    w.HideModelessMessage();
    QVERIFY(box->isHidden());
    w.showModelessMessage(QStringLiteral("B"), QStringLiteral("Hello"), false);
    QVERIFY(box->isVisible());
    QCOMPARE(box->windowTitle(), QStringLiteral("B"));
    QVERIFY(!box->isModal());
}

// The table has eight languages, index 0 to 7. Anything outside falls back to English and not to
// the nearest valid entry: 8 gives "en", not "pl".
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
    // Checked apart from the code, because a correct fallback code alone would not show that the
    // stored index itself was brought into range.
    QVERIFY(language.m_SelectedLanguage >= 0 && language.m_SelectedLanguage < 8);
}

void TestMainWindow::missingTranslationsAreFine()
{
    QTranslator qt, app;
    // No language has the code "zz", so the lookup below has to return the source text. Both
    // translators are local and take themselves off the application when they are destroyed.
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
    // load adds the .qm ending itself. English has a file of its own and is checked like the rest.
    QVERIFY(translator.load(QDir(QStringLiteral(SV_PROGRAM_DIR)).filePath(QStringLiteral("sciventa_") + code)));
}

void TestMainWindow::startsInEachLanguage_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("code");
    // The position of a code is the number kept in the language file, so this order has to match
    // the program's table; the test compares the two through SelectedCode.
    const char* codes[] = {"en", "ru", "de", "lt", "fr", "cs", "sk", "pl"};
    for (int i = 0; i < 8; ++i)
        QTest::newRow(codes[i]) << i << QString::fromLatin1(codes[i]);
}

namespace {
// What a file says for a text; the source when it says nothing.
QString Expected(const QTranslator& file, const char* context, const char* source, const char* comment = nullptr)
{
    // Asks the given file directly and not the application, so the expected text does not depend
    // on which translators are installed. translate returns an empty string for an entry it does
    // not have.
    const QString text = file.translate(context, source, comment);
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

// Keeps a picture for a person to look at. The QVERIFY returns from this helper alone, so after a
// failed save the caller still goes on to the next picture.
void SavePicture(QWidget* widget, const QString& name)
{
    const QDir dir(QStringLiteral(SV_TEST_OUTPUT_DIR));
    dir.mkpath(QStringLiteral("."));
    QVERIFY(widget->grab().save(dir.filePath(name + QStringLiteral(".png"))));
}
}  // namespace

// The program started as main starts it, with the stored language and the
// built files: what the user sees is what that language's file says.
void TestMainWindow::startsInEachLanguage()
{
    QFETCH(int, index);
    QFETCH(QString, code);
    const QString programDir = QStringLiteral(SV_PROGRAM_DIR);
    // A separate copy that is not installed, serving purely as the reference the window's texts
    // are compared with.
    QTranslator file;
    QVERIFY(file.load(QDir(programDir).filePath(QStringLiteral("sciventa_") + code)));
    QTranslator toolkitFile;
    // False when Qt's own translations are not installed for this language; the strict check of
    // the Cancel button is then skipped.
    const bool toolkitTranslated =
        toolkitFile.load(QStringLiteral("qtbase_") + code, QLibraryInfo::location(QLibraryInfo::TranslationsPath));

    WriteLanguage(index);
    // Built before the translators are installed, so texts set in its constructor start out in
    // English and have to be set again later. The checks below cover both kinds.
    MainWindow w;
    w.m_MultiLanguage.LoadSelectedLanguage();
    QCOMPARE(w.m_MultiLanguage.SelectedCode(), code);
    // They leave the application when the row ends, so one language cannot carry over into the
    // next row.
    QTranslator qtTranslator, appTranslator;
    Startup::InstallTranslations(*qApp, w.m_MultiLanguage.SelectedCode(), qtTranslator, appTranslator, programDir);
    w.setWindowTitle(w.m_Title);
    w.Init();

    // Taken before the translations: always as written.
    QCOMPARE(w.windowTitle(), QStringLiteral("Sciventa"));
    QCOMPARE(w.m_MultiLanguage.m_ActionGroup.actions().at(1)->text(), QStringLiteral("Russian"));

    QCOMPARE(w.m_pFileMenu->title(), Expected(file, "MainWindow", "File"));
    QCOMPARE(w.m_pLoggerMenu->title(), Expected(file, "MainWindow", "Logger"));
    QCOMPARE(w.m_pToolBarTabs->tabText(2), Expected(file, "MainWindow", "Analysis"));
    // The tool bars were built before the translations and titled again after.
    QCOMPARE(w.m_pWorkSpaceBar->windowTitle(), Expected(file, "MainWindow", "Work Space"));
    // The tool tip is the menu text without its shortcut mark: "&New" becomes "New". The mark is
    // removed after translating, since a translation may put it before another letter.
    QString newTip = Expected(file, "MainWindow", "&New");
    newTip.remove(QLatin1Char('&'));
    QCOMPARE(w.m_BasicToolsActions.first()->toolTip(), newTip);
    QCOMPARE(w.m_pExperimentModeButton->toolTip(), Expected(file, "MainWindow", "Experiment Mode"));

    // The windows the workspace built in its constructor.
    CSetupWindow* setup = w.m_WindowsManager.m_pSetupWindow;
    QCOMPARE(w.m_WindowsManager.m_pHistoryWindow->windowTitle(), Expected(file, "CHistoryWindow", "History"));
    QCOMPARE(setup->m_pFullSetupWindow->m_pUi->DetectionModeLabel->text(),
             Expected(file, "CFullSetupWindow", "Sensors"));
    QCOMPARE(setup->m_pFullSetupWindow->m_pUi->label_2->text(), Expected(file, "CFullSetupWindow", "Rate"));
    QCOMPARE(setup->m_pMinimalSetupWindow->windowTitle(),
             Expected(file, "CMinimalSetupWindow", "Current Setup Summary"));
    QCOMPARE(setup->m_pMinimalSetupWindow->m_pUi->FullSetupButton->text(),
             Expected(file, "CMinimalSetupWindow", "Full Setup >>"));
    setup->m_pFullSetupWindow->SetupWindow();
    QCOMPARE(setup->m_pFullSetupWindow->Table()->horizontalHeaderItem(1)->text(),
             Expected(file, "CFullSetupWindow", "Name"));

    // The catalogue, in both of its contexts, and a range choice.
    const CSensorInfo& catalogue = w.m_pLogicManager->m_SensorInfo;
    // The last argument is the disambiguation text and is part of the lookup. If it differs from
    // the one in the translation file, Expected finds nothing and falls back to the English
    // source.
    QCOMPARE(catalogue.m_Sensors[14].m_Name, Expected(file, "CSensorInfo", "Temperature", "Sensors List"));
    QCOMPARE(catalogue.m_Sensors[127].m_Name, Expected(file, "QObject", "Rotary", "Sensors List"));
    QCOMPARE(catalogue.m_Sensors[89].m_RangeTexts[1], Expected(file, "CSensorInfo", "Sensitive", "Microphone"));

    aboutDialog about(&w.m_WindowsManager);
    QCOMPARE(about.windowTitle(), Expected(file, "aboutDialog", "About"));
    QVERIFY(about.ui->FWVersionLabel->text().startsWith(Expected(file, "aboutDialog", "Firmware Version: ")));
    CosmarionDialog login(&w);
    QCOMPARE(login.windowTitle(), Expected(file, "CosmarionDialog", "Cosmarion"));
    QCOMPARE(login.Form()->okButton->text(), Expected(file, "CosmarionDialog", "Login"));

    // A toolkit box: the program's file first, then the toolkit's own.
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Cancel);
    QString cancel = file.translate("QPlatformTheme", "Cancel");
    if (cancel.isEmpty())
        cancel = toolkitFile.translate("QPlatformTheme", "Cancel");
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), cancel.isEmpty() ? QStringLiteral("Cancel") : cancel);
    // The comparison above also holds when neither file translates the button and both sides read
    // "Cancel". This catches that case for the languages where another word is expected.
    if (toolkitTranslated && code != QLatin1String("en") && code != QLatin1String("sk"))
        QVERIFY2(box.button(QMessageBox::Cancel)->text() != QLatin1String("Cancel"), "toolkit translation not loaded");

    // Fixed-size dialogs: every text fits.
    about.show();
    login.show();
    // Showing a dialog applies its layout, so the texts are measured once both are on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QVERIFY(QTest::qWaitForWindowExposed(&login));
    QVERIFY2(ClippedTexts(&about).isEmpty(), qPrintable(ClippedTexts(&about).join(QLatin1Char('\n'))));
    QVERIFY2(ClippedTexts(&login).isEmpty(), qPrintable(ClippedTexts(&login).join(QLatin1Char('\n'))));
    // The tool-bar tabs are 150 pixels wide whatever their title.
    QTabBar* tabs = w.m_pToolBarTabs->tabBar();
    // Eight of the 150 pixels are kept free, so a title may be at most 142 wide in the tab bar's
    // own font.
    for (int i = 0; i < tabs->count(); ++i)
        QVERIFY2(tabs->fontMetrics().horizontalAdvance(tabs->tabText(i)) <= 150 - 8, qPrintable(tabs->tabText(i)));

    w.showNormal();
    w.resize(1280, 800);
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::qWait(50);  // the start-up placement of the workspace's windows
    SavePicture(&w, code + QStringLiteral("-main"));
    SavePicture(&about, code + QStringLiteral("-about"));
    SavePicture(&login, code + QStringLiteral("-login"));
}



namespace {
// The file name has to match the one used by CReadOnlyFolder and given to CFullDisk, because their
// folders take the place of the configuration folder.
QString SettingsFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::ConfigLocation))
        .filePath(QStringLiteral("SV4Settings.ini"));
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // write may do no more than fill QFile's buffer, so flush is part of the result: an error from
    // the disk can first show there.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

// A folder that cannot be written to: a read-only tmpfs as root (root
// writes into folders without write permission), otherwise a folder without
// write permission. The settings file is put there first.
class CReadOnlyFolder
{
public:
    // Returns false when a step fails, and the caller then ends the row. In both branches the file
    // is written first and the folder is locked after, since the reverse order would stop this
    // function's own write.
    bool Make(const QByteArray& settings)
    {
        const QByteArray path = QFile::encodeName(m_Dir.path());
        if (geteuid() == 0) {
            // The mount covers the temporary folder, so the file written next lands in the tmpfs,
            // and the remount then makes just that file system read-only.
            if (::mount("tmpfs", path.constData(), "tmpfs", 0, "size=256k") != 0)
                return false;
            // Set as soon as the mount stands, so the destructor unmounts even if the write or the
            // remount fails.
            m_bMounted = true;
            return WriteFile(FilePath(), settings)
                   && ::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
        }
        return WriteFile(FilePath(), settings) && ::chmod(path.constData(), 0500) == 0;
    }
    // Runs before m_Dir is destroyed, so the folder is unmounted or writable again by the time
    // QTemporaryDir removes it. MNT_DETACH lets the unmount succeed even while a file inside is
    // still open.
    ~CReadOnlyFolder()
    {
        if (m_bMounted)
            ::umount2(QFile::encodeName(m_Dir.path()).constData(), MNT_DETACH);
        else
            ::chmod(QFile::encodeName(m_Dir.path()).constData(), 0700);
    }
    QString Path() const { return m_Dir.path(); }
    QString FilePath() const { return m_Dir.filePath(QStringLiteral("SV4Settings.ini")); }

private:
    QTemporaryDir m_Dir;
    bool m_bMounted = false;
};
}  // namespace

// Whatever is at the settings file's place, the program starts within a
// second, says once what it could not use, and goes on with the choices in
// memory; the next save either writes a sound file or was told.
void TestMainWindow::hostileSettingsFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("told");     // what the one message says; empty: none
    QTest::addColumn<bool>("saved");       // the save after start-up writes the file
    QTest::addColumn<QString>("toldSave"); // what a failing save says; empty: nothing more
    QTest::newRow("damaged") << "damaged" << "damaged" << true << "";
    QTest::newRow("pipe") << "fifo" << "It is a pipe, not a file." << true << "";
    QTest::newRow("device") << "device" << "It is a device, not a file." << true << "";
    // The save fails here, but the user heard about the folder at start-up, so no second message
    // is expected.
    QTest::newRow("folder") << "folder" << "It is a folder, not a file." << false << "";
    QTest::newRow("link to sound settings") << "link" << "" << true << "";
    QTest::newRow("link to a pipe") << "linkfifo" << "It is a pipe, not a file." << true << "";
    // The file can be read, so start-up has nothing to report; the trouble first shows when
    // saving.
    QTest::newRow("unwritable folder") << "readonly" << "" << false << "cannot be written to";
    QTest::newRow("full disk") << "full" << "" << false << "The disk is full.";
}

void TestMainWindow::hostileSettingsFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, told);
    QFETCH(bool, saved);
    QFETCH(QString, toldSave);
    // Channel 3 with sensor 17 serves as the mark of a file that was really read; GetSensorKind(3)
    // is compared with it after start-up.
    const QByteArray sound("[channel3]\nSensorInfoIndex=17\n");
    const QString config = QStandardPaths::writableLocation(QStandardPaths::ConfigLocation);
    // Clears what earlier rows left behind, including set-aside copies of a damaged file, of which
    // exactly one is expected later.
    QDir(config).removeRecursively();
    QVERIFY(QDir().mkpath(config));
    const QString path = SettingsFile();
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("mine.ini"));
    CReadOnlyFolder readOnly;
    std::unique_ptr<CFullDisk> disk;
    // The settings folder itself is a link to the unwritable or full one.
    const auto configElsewhere = [&](const QString& folder) {
        // The folder has to go first, because a link cannot be created under a name that is taken.
        return QDir(config).removeRecursively() && QFile::link(folder, config);
    };
    // Each branch puts one kind of obstacle in place and ends the row if that fails. The damaged
    // bytes are passed with their length, 8, because they begin with a zero byte that would
    // otherwise end the string at once.
    if (kind == "damaged")
        QVERIFY(WriteFile(path, QByteArray("\x00\xff[[[=\n\x01", 8)));
    else if (kind == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == "device")
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    else if (kind == "folder")
        QVERIFY(QDir().mkpath(path));
    else if (kind == "link")
        QVERIFY(WriteFile(target, sound) && QFile::link(target, path));
    else if (kind == "linkfifo")
        QVERIFY(::mkfifo(QFile::encodeName(target).constData(), 0600) == 0 && QFile::link(target, path));
    else if (kind == "readonly")
        QVERIFY(readOnly.Make(sound) && configElsewhere(readOnly.Path()));
    else if (kind == "full") {
        disk = std::make_unique<CFullDisk>();
        // The file goes in while there is still room; filling the disk afterwards leaves nothing
        // for the later save.
        QVERIFY(disk->Put(QStringLiteral("SV4Settings.ini"), sound));
        QVERIFY(disk->Fill());
        // "x" need not exist: its path is used just to find the folder that the disk is mounted
        // on.
        QVERIFY(configElsewhere(QFileInfo(disk->FilePath(QStringLiteral("x"))).absolutePath()));
    }

    QElapsedTimer started;
    // Started before the constructor, so its time counts along with StartUp's. Opening a pipe that
    // has no writer can block, and /dev/zero has no end, so a plain read of either would break the
    // limit.
    started.start();
    std::unique_ptr<MainWindow> w(new MainWindow);
    // Connected before StartUp so that messages sent during those steps are recorded. Argument 0
    // is the title and argument 1 the text.
    QSignalSpy messages(w->m_WindowsManager.m_pSignals, SIGNAL(GuiModallessMsg(QString, QString, bool)));
    StartUp(*w);
    QVERIFY2(started.elapsed() < Deadline::Ms(1000), qPrintable(QString::number(started.elapsed())));
    // Picks out the messages that name the settings file, leaving aside others such as the
    // connection notice. The list is built afresh on each call, so the waits below notice messages
    // that arrive late.
    const auto aboutSettings = [&]() {
        QStringList texts;
        for (const QList<QVariant>& m : messages)
            if (m.at(1).toString().contains(QDir::toNativeSeparators(path)))
                texts << m.at(1).toString();
        return texts;
    };
    if (!told.isEmpty()) {
        QTRY_COMPARE(aboutSettings().size(), 1);
        QVERIFY2(aboutSettings().first().contains(told), qPrintable(aboutSettings().first()));
        // The box shows the latest message, so another text is accepted if more than one was sent.
        QVERIFY(w->m_pModelessMessageBox->text() == aboutSettings().first() || messages.size() > 1);
    }
    CSettings& settings = w->m_pLogicManager->m_Settings;
    // In these three rows a sound file can be reached, directly or through a link, and gives 17.
    // In the others channel 3 keeps the default, 0.
    const bool soundRead = kind == "link" || kind == "readonly" || kind == "full";
    QCOMPARE(settings.GetSensorKind(3), soundRead ? 17 : 0);
    if (kind == "damaged") {
        // The damaged file is set aside under a longer name and not thrown away, and the message
        // has to tell the user that name.
        const QStringList kept = QDir(config).entryList({QStringLiteral("SV4Settings.ini.damaged-*")});
        QCOMPARE(kept.size(), 1);
        QVERIFY(aboutSettings().first().contains(kept.first()));
    }

    // The real save, twice: the choices stay in memory either way.
    settings.SetSensorKind(5, 21);
    settings.Save();
    settings.Save();
    QCoreApplication::processEvents();
    QCOMPARE(settings.GetSensorKind(5), 21);
    if (saved) {
        const QFileInfo written(path);
        // isFile follows links, so isSymLink is asked too: the save must have replaced a link or a
        // pipe with a plain file.
        QVERIFY(written.isFile() && !written.isSymLink());
        // A new CSettings has to get the value from the file, which the object in use could answer
        // from memory.
        QCOMPARE(CSettings().GetSensorKind(5), 21);
    }
    if (kind == "link") {
        QFile mine(target);
        QVERIFY(mine.open(QIODevice::ReadOnly));
        QCOMPARE(mine.readAll(), sound);  // what the link named is left as it was
    }
    // One message for start-up trouble and one for a failing save. "folder" gives 1 + 0, "full"
    // gives 0 + 1 and "link" gives 0, although Save ran twice.
    const int expected = (told.isEmpty() ? 0 : 1) + (toldSave.isEmpty() ? 0 : 1);
    QTRY_COMPARE(aboutSettings().size(), expected);
    if (!toldSave.isEmpty())
        QVERIFY2(aboutSettings().last().contains(toldSave), qPrintable(aboutSettings().last()));
    // Leaves time for a late repeat to arrive; the wait above stops as soon as the count is right
    // and would not see one.
    Deadline::QuietPeriods(100);
    QCOMPARE(aboutSettings().size(), expected);  // a failing save is told once
    // The window goes first, while the folder behind the link is still there; the link is removed
    // next, and the locked folder or full disk goes when the function returns.
    w.reset();
    if (kind == "readonly" || kind == "full")
        QVERIFY(QFile::remove(config));  // the link; its folder goes with its owner
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
