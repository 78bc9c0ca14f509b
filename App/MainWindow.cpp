#include "App/MainWindow.h"

#include "App/Base/SciventaSignals.h"
#include "App/Base/Timing.h"
#include "App/CustomRunButton.h"
#include "App/Modal.h"
#include "Core/Logic/LogicManager.h"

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

MainWindow::MainWindow(QWidget* parent)
    : QAbstractScrollArea(nullptr), m_MultiLanguage(nullptr), m_WindowsManager(this),
      m_Title(tr("Sciventa")), m_MenuBar(this)
{
    Q_UNUSED(parent);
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

    setWindowState(Qt::WindowMaximized);
    m_ExperimentMode = 0;
    setMinimumSize(500, 500);
}

MainWindow::~MainWindow()
{
    // A window torn down without the exit sequence (a test, a failed start)
    // still joins the logic manager's threads.
    if (m_pLogicManager) {
        m_pLogicManager->ExitLogicManager();
        delete m_pLogicManager;
        m_pLogicManager = nullptr;
    }
}

void MainWindow::Init()
{
    m_pLogicManager->BuildSensorCatalogue();
    // TODO(stand-in): CreateRunButtons and ArrangeTopBar arrive with the top bar.
    m_pTopBarLayout->addWidget(m_pRunButton);
    m_pTopBarLayout->addWidget(m_pToolBarTabs, 1);
    m_pToolBarTabs->addTab(m_pBasicToolsBar, m_pBasicToolsBar->windowTitle());
    m_pToolBarTabs->addTab(m_pWorkSpaceBar, m_pWorkSpaceBar->windowTitle());
    m_pToolBarTabs->addTab(m_pAnalysisBar, m_pAnalysisBar->windowTitle());
    m_pCentralLayout->setMenuBar(&m_MenuBar);
    m_pCentralLayout->addWidget(m_pTopBar);
    m_pCentralLayout->addWidget(&m_WindowsManager, 1);
    m_pMainLayout->addWidget(m_pCentralWidget);

    m_WindowsManager.Init();
    m_MultiLanguage.CreateMenu();
    ConnectSignals();
    // TODO(stand-in): CreateMenus and CreateToolBars; only File > Exit exists yet.
    QMenu* fileMenu = m_MenuBar.addMenu(tr("File"));
    QMenu* languageMenu = fileMenu->addMenu(tr("Language"));
    languageMenu->addActions(m_MultiLanguage.m_ActionGroup.actions());
    m_pExitAction->setText(tr("Exit"));
    fileMenu->addAction(m_pExitAction);

    m_pLogicManager->CreateLoggers();
    m_pLogicManager->StartLoggersDetection();
    m_bRecording = false;
}

void MainWindow::ConnectSignals()
{
    connect(m_pRunButton, SIGNAL(released()), &m_WindowsManager, SLOT(OnRun()));
    m_pExitAction->setShortcuts(QKeySequence::Quit);
    connect(m_pExitAction, SIGNAL(triggered()), this, SLOT(onExit()));
    connect(m_pUpdateTimer, SIGNAL(timeout()), this, SLOT(updateActions()));
    m_pUpdateTimer->start(Timing::Ms(500));
    connect(m_WindowsManager.m_pSignals, SIGNAL(VideoRecordStart()), this, SLOT(OnStartRecording()));
    connect(m_WindowsManager.m_pSignals, SIGNAL(VideoRecordStop()), this, SLOT(OnStopRecording()));
}

void MainWindow::showModelessMessage(QString title, QString text, bool okButton)
{
    QMessageBox* box = m_pModelessMessageBox;
    if (!box->isHidden() && box->text() == text)
        return;
    if (!box->isHidden())
        box->hide();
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

void MainWindow::OnStartRecording() { m_bRecording = true; }
void MainWindow::OnStopRecording() { m_bRecording = false; }
void MainWindow::OnVideoLock(bool locked) { Q_UNUSED(locked); }

void MainWindow::updateActions()
{
    // TODO(stand-in): the action-state rules arrive with the menus and tool bars.
}

QMessageBox::StandardButton MainWindow::AskStopRunningLogger()
{
    const QMessageBox::StandardButton answer =
        Modal::Ask(nullptr, QString(), tr("Logger is running, do you want to stop?"),
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer == QMessageBox::Yes && m_pRunButton->IsPlaying())
        m_WindowsManager.OnRun();
    return answer;
}

QMessageBox::StandardButton MainWindow::AskSaveChanges(int* saveResult)
{
    const QMessageBox::StandardButton answer =
        Modal::Ask(this, QString(), tr("Do you want to save your changes?"),
                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::Yes) {
        const int result = m_WindowsManager.OnSave();
        if (saveResult)
            *saveResult = result;
        if (result != 0 && result != -1)
            Modal::Ask(nullptr, QString(), tr("Save failed"), QMessageBox::Ok, QMessageBox::Ok);
    }
    return answer;
}

void MainWindow::onExit(QCloseEvent* event)
{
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
        AskStopRunningLogger();
        refuse();
        return;
    }
    if (m_WindowsManager.HasUnsavedData()) {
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
        m_pLogicManager = nullptr;
    }
    if (event)
        event->accept();
    QCoreApplication::exit(0);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    onExit(event);
}
