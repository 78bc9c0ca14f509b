/*
 * Builds the main window and takes it down again. The constructor makes the bare widgets and the
 * logic manager; Init then completes them in a fixed order: buttons, layout, actions with their
 * connections, menus, tool bars. From then on signals carry the user's input to the windows
 * manager, and a timer refreshes the state of the actions. The Exit action and the closing of the
 * window both end in onExit, which may refuse, and otherwise shuts the logic manager down before
 * it ends the event loop.
 */
#include "App/MainWindow.h"

#include "Base/CoreAccess.h"
#include "Base/Pictures.h"

#include "Base/SciventaSignals.h"
#include "Base/Timing.h"
#include "App/CustomRunButton.h"
#include "App/Window/Modal.h"
#include "Core/Logic/LogicManager.h"
#include "App/Window/CustomRecordButton.h"
#include "Online/XMLRPC.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

MainWindow* g_pMainWindow = nullptr;

// The parent is ignored, so the window is always top-level. The windows manager receives `this`
// while the members declared after it, such as the menu bar and the button pointers, are not yet
// initialized; its constructor must not use them.
MainWindow::MainWindow(QWidget* parent)
    : QAbstractScrollArea(nullptr), m_MultiLanguage(nullptr), m_WindowsManager(this),
      m_Title(tr("Sciventa")), m_MenuBar(this)
{
    Q_UNUSED(parent);
    RegisterPictures();
    // Published before the logic manager exists: it reaches the hub through it.
    g_pMainWindow = this;

    m_pMainLayout = new QVBoxLayout(this);
    m_pMainLayout->setContentsMargins(0, 0, 0, 0);
    m_pCentralWidget = new QWidget(this);
    m_pCentralLayout = new QVBoxLayout(m_pCentralWidget);
    m_pCentralLayout->setContentsMargins(0, 0, 0, 0);
    m_pCentralLayout->setSpacing(0);
    m_pTopBar = new QWidget(m_pCentralWidget);
    m_pTopBarLayout = new QHBoxLayout(m_pTopBar);

    m_pBasicToolsBar = new QToolBar(tr("Basic Tools"), this);
    m_pWorkSpaceBar = new QToolBar(tr("Work Space"), this);
    m_pAnalysisBar = new QToolBar(tr("Analysis"), this);

    m_pRunButton = new CustomRunButton(this);
    m_pRunButton->setObjectName(QStringLiteral("m_pRunButton"));
    m_pToolBarTabs = new QTabWidget(this);
    m_pExitAction = new QAction(tr("Exit"), this);

    m_pUpdateTimer = new QTimer(this);
    m_pModelessMessageBox = new QMessageBox(this);
    m_pModelessMessageBox->setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint);

    m_pLogicManager = new CLogicManager(nullptr);
    // The logic manager gets the maker of the upload client as a function. It is set before Init
    // can start the loggers.
    m_pLogicManager->m_MakeUpload = &XMLRPC::MakeFor;

    setWindowState(Qt::WindowMaximized);
    m_ExperimentMode = 0;
    CoreAccess::SetExperimentMode(0);
    setMinimumSize(500, 500);
}

MainWindow::~MainWindow()
{
    // The Open submenu's actions have no parent; they go with the window.
    qDeleteAll(m_OpenActions);
    m_OpenActions.clear();
    // A window torn down without the exit sequence (a test, a failed start)
    // still joins the logic manager's threads.
    if (m_pLogicManager) {
        // onExit clears the pointer after its own shutdown, so this does not run a second time.
        // The windows manager is a member and still exists at this point.
        m_pLogicManager->ExitLogicManager();
        delete m_pLogicManager;
        m_pLogicManager = nullptr;
    }
}

// The Exit action is not among these texts because CreateMenus sets it again itself.
void MainWindow::RetranslateConstructedTexts()
{
    m_pBasicToolsBar->setWindowTitle(tr("Basic Tools"));
    m_pWorkSpaceBar->setWindowTitle(tr("Work Space"));
    m_pAnalysisBar->setWindowTitle(tr("Analysis"));
    m_WindowsManager.RetranslateConstructedWindows();
}

// The order matters. CreateRunButtons comes before ConnectSignals and ArrangeTopBar, which use its
// buttons. The language menu is created before CreateMenus copies its actions. ConnectSignals
// fills the action lists that CreateMenus and CreateToolBars then read; run earlier, those two
// would find empty lists and a null Help action.
void MainWindow::Init(Loggers loggers)
{
    RetranslateConstructedTexts();
    m_pLogicManager->m_SensorInfo.BuildSensorsList();
    CreateRunButtons();
    SetupLayout();
    m_WindowsManager.Init();
    m_MultiLanguage.CreateMenu();
    ConnectSignals();
    ArrangeTopBar();
    CreateMenus();
    CreateToolBars();
    m_bRecording = false;
    if (loggers == Loggers::StartNow)
        StartLoggerSearch();
}

void MainWindow::StartLoggerSearch()
{
    if (m_bLoggersStarted)
        return;
    // Set before the work starts, so that a call arriving during it also returns early. Nothing
    // here clears it again.
    m_bLoggersStarted = true;
    m_pLogicManager->CreateLoggers();
    m_pLogicManager->StartLoggersDetection();
}

// The signatures are strings that Qt matches at run time: a misspelt or renamed slot still
// compiles and merely leaves the connection out, with a warning.
void MainWindow::ConnectSignals()
{
    connect(m_pRunButton, SIGNAL(released()), &m_WindowsManager, SLOT(OnRun()));
    connect(m_pRunButton->GetManualButton(), SIGNAL(released()), &m_WindowsManager, SLOT(OnManual()));
    m_pExitAction->setShortcuts(QKeySequence::Quit);
    // The signal carries no argument, so onExit runs with its default null event.
    connect(m_pExitAction, SIGNAL(triggered()), this, SLOT(onExit()));
    CreateBasicToolsActions();
    CreateFileActions();
    CreateEditActions();
    CreateLoggerActions();
    CreateHelpAction();
    CreateWorkSpaceActions();
    CreateAnalysisActions();
    CreateOpenActions();
    CreateCosmarionActions();
    connect(m_pUpdateTimer, SIGNAL(timeout()), this, SLOT(updateActions()));
    // Action states are polled: whatever changes in the workspace shows in the menus and tool bars
    // at the next tick, without a signal of its own.
    m_pUpdateTimer->start(Timing::Ms(500));
    connect(m_pRecordButton, SIGNAL(clicked()), &m_WindowsManager, SLOT(OnVideoRecordButton()));
    connect(m_pLockButton, SIGNAL(released()), &m_WindowsManager, SLOT(OnVideoLock()));
    connect(m_WindowsManager.m_pSignals, SIGNAL(VideoRecordStart()), this, SLOT(OnStartRecording()));
    connect(m_WindowsManager.m_pSignals, SIGNAL(VideoRecordStop()), this, SLOT(OnStopRecording()));
    connect(m_pExperimentModeButton, SIGNAL(released()), &m_WindowsManager, SLOT(OnExperimentModeButton()));
}

namespace {
// A push-button style with one background image per state.
QString ButtonStyle(const QString& normal, const QString& pressed, const QString& hover, const QString& disabled)
{
    // The four paths are filled in by one call, so a percent sign inside a path is not taken for a
    // further placeholder.
    return QStringLiteral("QPushButton {border: 0px; background-image: url(%1);}"
                          "QPushButton:pressed {background-image: url(%2);}"
                          "QPushButton:hover {background-image: url(%3);}"
                          "QPushButton:disabled {background-image: url(%4);}")
        .arg(normal, pressed, hover, disabled);
}

QString OneImageStyle(const QString& image) { return ButtonStyle(image, image, image, image); }
}  // namespace

void MainWindow::CreateRunButtons()
{
    // The sequence counts: InitIcons sets the width to 60, CreateManualButton places its button
    // just right of that, and SetExtended hides it until it is wanted.
    m_pRunButton->InitIcons();
    m_pRunButton->CreateManualButton();
    m_pRunButton->SetExtended(false);

    m_pRecordButton = new CustomRecordButton(this);
    m_pRecordButton->InitIcons();
    m_pRecordButton->setFixedSize(52, 52);
    m_pRecordButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_pRecordButton->setStyleSheet(ButtonStyle(QStringLiteral("://images/VideoCaptureButton/CaptureVideo_normal3.png"),
                                               QStringLiteral("://images/VideoCaptureButton/CaptureVideo_sampling.png"),
                                               QStringLiteral("://images/VideoCaptureButton/CaptureVideo_hover.png"),
                                               QStringLiteral("://images/VideoCaptureButton/CaptureVideo_disable.png")));
    m_pRecordButton->setCheckable(true);
    m_pRecordButton->setToolTip(tr("Video Recording"));

    m_pLockButton = new QPushButton(this);
    m_pLockButton->setFixedSize(32, 52);
    m_pLockButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_pLockButton->setToolTip(tr("Lock Video Recording and Logger Run"));
    // Called after the button is made, since OnVideoLock returns without effect while there is
    // none. It gives the button its first picture.
    OnVideoLock(m_WindowsManager.m_bVideoLock);

    m_pExperimentModeButton = new QPushButton(this);
    m_pExperimentModeButton->setStyleSheet(ButtonStyle(QStringLiteral("://images/RunModes/settings_normal.png"),
                                                       QStringLiteral("://images/RunModes/settings_press.png"),
                                                       QStringLiteral("://images/RunModes/settings_rollover.png"),
                                                       QStringLiteral("://images/RunModes/settings_disable.png")));
    m_pExperimentModeButton->setToolTip(tr("Experiment Mode"));
    m_pExperimentModeButton->setFixedSize(32, 32);
    m_pExperimentModeButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

void MainWindow::SetupLayout()
{
    m_pMainLayout->setContentsMargins(0, 0, 0, 0);
    // The menu bar has its own place in the layout and takes no index, so ArrangeTopBar can still
    // count from 0.
    m_pCentralLayout->setMenuBar(&m_MenuBar);
    m_pCentralWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pCentralLayout->setSpacing(0);
    m_pCentralLayout->setContentsMargins(0, 0, 0, 0);
    m_pTopBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_pTopBar->setStyleSheet(QStringLiteral(
        "background-color: qlineargradient(spread:pad, x1:0.99435, y1:0.534, x2:1, y2:0, "
        "stop:0 rgba(246, 246, 246, 255), stop:0.363636 rgba(195, 195, 195, 255));"));
    m_pTopBarLayout->setContentsMargins(0, 0, 0, 0);
}

void MainWindow::ArrangeTopBar()
{
    m_pMainLayout->addWidget(m_pCentralWidget);
    m_pCentralLayout->insertWidget(0, m_pTopBar);
    // Inserting makes the central widget the parent of this by-value member. As a member it is
    // destroyed before the base class deletes the children, and it leaves its parent then, so it
    // is not deleted twice.
    m_pCentralLayout->insertWidget(1, &m_WindowsManager);
    m_pTopBarLayout->insertWidget(0, m_pRunButton);
    m_pTopBarLayout->insertWidget(1, m_pLockButton);
    m_pTopBarLayout->insertWidget(2, m_pRecordButton);
    // The gap takes index 3 itself, which is why the next widget goes to 4.
    m_pTopBarLayout->insertSpacing(3, 5);
    m_pTopBarLayout->insertWidget(4, m_pExperimentModeButton);
    m_pTopBarLayout->insertWidget(5, m_pToolBarTabs);
}

// The mode is kept in three places that have to agree: here, behind CoreAccess and in the run
// button, which picks its picture set by it and needs the repaint.
void MainWindow::SetExperimentMode(int mode)
{
    m_ExperimentMode = mode;
    CoreAccess::SetExperimentMode(mode);
    m_pRunButton->m_ExperimentMode = mode;
    m_pRunButton->update();
}

void MainWindow::showModelessMessage(QString title, QString text, bool okButton)
{
    QMessageBox* box = m_pModelessMessageBox;
    // Repeating the text on show changes nothing, not even title or buttons, so a message sent
    // again and again does not flicker. A different text replaces the old one in the same box.
    if (!box->isHidden() && box->text() == text)
        return;
    if (!box->isHidden())
        box->hide();
    // Without the Ok button the message is meant to be taken down by HideModelessMessage.
    box->setStandardButtons(okButton ? QMessageBox::Ok : QMessageBox::NoButton);
    box->setWindowTitle(title);
    box->setText(text);
    box->setModal(false);
    box->show();
}

void MainWindow::HideModelessMessage()
{
    if (!m_pModelessMessageBox->isHidden())
        m_pModelessMessageBox->hide();
}

void MainWindow::OnStartRecording()
{
    if (m_pRecordButton)
        m_pRecordButton->StartAnimation();
    // While this is set, updateActions keeps the lock button disabled.
    m_bRecording = true;
}

void MainWindow::OnStopRecording()
{
    if (m_pRecordButton)
        m_pRecordButton->StopAnimation();
    m_bRecording = false;
}

// Changes the picture alone; the lock itself is the windows manager's m_bVideoLock.
void MainWindow::OnVideoLock(bool locked)
{
    if (!m_pLockButton)
        return;
    m_pLockButton->setStyleSheet(OneImageStyle(locked ? QStringLiteral("://images/Video/Lock_Close.png")
                                                      : QStringLiteral("://images/Video/Lock_Open.png")));
}

QMessageBox::StandardButton MainWindow::AskStopRunningLogger()
{
    const QMessageBox::StandardButton answer =
        Modal::Ask(nullptr, QString(), tr("Logger is running, do you want to stop?"),
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    // The run may have ended while the question was open, so the button is asked again before
    // OnRun, the slot its own click uses, is called.
    if (answer == QMessageBox::Yes && m_pRunButton->IsPlaying())
        m_WindowsManager.OnRun();
    return answer;
}

// `saveResult` is written on Yes alone; after No or Cancel it keeps the caller's value.
QMessageBox::StandardButton MainWindow::AskSaveChanges(int* saveResult)
{
    const QMessageBox::StandardButton answer =
        Modal::Ask(this, QString(), tr("Do you want to save your changes?"),
                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::Yes) {
        const int result = m_WindowsManager.OnSave();
        // A failed save has already told the user, naming the file.
        if (saveResult)
            *saveResult = result;
    }
    return answer;
}

void MainWindow::onExit(QCloseEvent* event)
{
    // The event is null when the Exit action is the caller; then returning early is all that
    // refusing takes.
    auto refuse = [event]() {
        if (event)
            event->ignore();
    };
    if (m_WindowsManager.m_bVideoTracking) {
        Modal::About(this, QString(), tr("Video tracking is in progress."));
        refuse();
        return;
    }
    if (m_pRunButton->IsPlaying()) {
        // Either answer refuses this exit. After a Yes the user has to ask again once the run has
        // stopped.
        AskStopRunningLogger();
        refuse();
        return;
    }
    if (m_WindowsManager.HasUnsavedData()) {
        // Starts at 0 so that No goes on to exit. Yes with a result of -1, no file chosen, stays
        // open; Yes with 0 exits.
        int saveResult = 0;
        const QMessageBox::StandardButton answer = AskSaveChanges(&saveResult);
        // A save that failed or chose no file keeps the program open, as Cancel
        // does: exiting then would lose the unsaved work.
        if (answer == QMessageBox::Cancel || (answer == QMessageBox::Yes && saveResult != 0)) {
            refuse();
            return;
        }
    }
    if (m_pLogicManager) {
        m_pLogicManager->ExitLogicManager();
        QThread::msleep(static_cast<unsigned long>(Timing::Ms(200)));
        delete m_pLogicManager;
        // Cleared so that the destructor skips its own shutdown.
        m_pLogicManager = nullptr;
    }
    if (event)
        event->accept();
    // Needed for the Exit action, which closes no window that could end the event loop.
    QCoreApplication::exit(0);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    onExit(event);
}
