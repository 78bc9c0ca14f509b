/*
 * Runs the main window's MDI workspace: it creates and places the data windows, tracks the current
 * graph, table and video window, and drives a logger run from start to stop. Hub signals reach the
 * slots that Init connects; these update flags or the run button's state and often go on to OnRun,
 * the state machine that presses, logger answers and the protection timer share. Commands leave
 * through m_pRunCommands or as hub signals. With the camera lock on, OnRun and OnVideoRecord start
 * and stop each other. Init uses what the constructor built and makes connections, so it runs
 * once, after construction.
 */
#include "App/WindowsManager.h"

#include "Base/CoreAccess.h"
#include "Base/SciventaSignals.h"
#include "Base/Timing.h"
#include "Base/Trace.h"
#include "App/CustomRunButton.h"
#include "App/MainWindow.h"
#include "App/Window/Modal.h"
#include "App/RunCommands.h"
#include "Core/Logic/LogicManager.h"
#include "Core/Data/SilentLogger.h"
#include "Core/Protocols/TallyonManager.h"
#include "Core/Protocols/TallyonFrames.h"
#include "Core/Data/SetupInfo.h"
#include "Gui/Calculator/Calculator.h"
#include "Gui/Graph/GraphWindow.h"
#include "Gui/History/HistoryWindow.h"
#include "Gui/Meters/MetersWindow.h"
#include "Gui/Notes/NotesWindow.h"
#include "Gui/Setup/SetupWindow.h"
#include "Gui/Table/TableWindow.h"
#include "App/Window/CustomRecordButton.h"
#include "App/Window/VideoWindow.h"

#include <QThreadPool>
#include <QEventLoop>
#include <QProgressDialog>
#include <QStyle>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdlib>

namespace {
constexpr int kGuiTraceLevel = 2;
// OnRun compares these three values with the set-up's m_nTriggerType. Both level triggers take the
// same path there, and a value that is none of the three starts the run at once.
constexpr int kTriggerLevelAbove = 1;
constexpr int kTriggerLevelBelow = 2;
constexpr int kTriggerTimeDelay = 5;
// Matched against the main window's m_ExperimentMode. Such a run may wait for its first gate
// without a limit, so neither the start guard nor the data watchdog may end it.
constexpr int kTimingRunMode = 1;
// The one result of LoggerBootLoaderFinshed that counts as success; any other value is a rejected
// firmware.
constexpr int kBootLoaderAccepted = 1;
}  // namespace

// Holds the run and record buttons disabled while a wait of a camera-locked
// start or stop runs: a second press inside the wait would re-enter and
// toggle the recording off again.
class CWindowsManager::LockedWait
{
public:
    // While the object lives, m_bLockedWait also makes OnRun ignore an idle start,
    // OnVideoRecordButton ignore a press and EnableRunButton keep the button off. The object must
    // therefore be gone before the step that follows the wait.
    explicit LockedWait(CWindowsManager* manager) : m_pManager(manager)
    {
        m_pManager->m_bLockedWait = true;
        MainWindow* main = m_pManager->m_pMainWindow;
        if (main && main->m_pRunButton) {
            m_bRunWasEnabled = main->m_pRunButton->isEnabled();
            main->m_pRunButton->setEnabled(false);
        }
        if (main && main->m_pRecordButton) {
            m_bRecordWasEnabled = main->m_pRecordButton->isEnabled();
            main->m_pRecordButton->setEnabled(false);
        }
    }
    ~LockedWait()
    {
        // The buttons go back to the state they had before the wait, not simply to enabled: a run
        // button that was off because no logger was found stays off.
        m_pManager->m_bLockedWait = false;
        MainWindow* main = m_pManager->m_pMainWindow;
        if (main && main->m_pRunButton)
            main->m_pRunButton->setEnabled(m_bRunWasEnabled);
        if (main && main->m_pRecordButton)
            main->m_pRecordButton->setEnabled(m_bRecordWasEnabled);
    }
    // A copy would restore the buttons a second time, perhaps after the run has already changed
    // them, so there is exactly one owner of the saved states.
    LockedWait(const LockedWait&) = delete;
    LockedWait& operator=(const LockedWait&) = delete;

private:
    CWindowsManager* m_pManager;
    bool m_bRunWasEnabled = false;
    bool m_bRecordWasEnabled = false;
};

// Builds the permanent windows, the hub and the timers. Most connections wait for Init, so hub
// signals sent between the two calls reach few slots here.
CWindowsManager::CWindowsManager(MainWindow* parent)
    : CWorkspaceBase(parent), m_pMainWindow(parent), m_Functions(this),
      m_pRunCommands(CRunCommands::Default())
{
    m_pHistoryWindow = new CHistoryWindow(this, Qt::SubWindow);
    addSubWindow(m_pHistoryWindow);
    m_pSetupWindow = new CSetupWindow(this);
    m_LoggerType = 0.0;
    m_bVideoTracking = false;
    m_bAlignToGrid = true;
    m_bLoggerDetected = m_bRunStarted = m_bTallyonSearch = false;
    // The workspace owns this hub and deletes it itself in the destructor, after the windows.
    // CoreAccess hands the same pointer to code that does not know the workspace.
    m_pSignals = new CSciventaSignals(nullptr);
    CoreAccess::SetSignals(m_pSignals);
    // OnRun compares sender() with this timer to tell a timeout from a press, so the timer must
    // stay a separate object with its timeout connected straight to OnRun.
    m_pLoggerProtectionTimer = new QTimer(this);
    m_pLoggerProtectionTimer->setObjectName(QStringLiteral("m_pLoggerProtectionTimer"));
    m_pFirmwareWatchdog = new QTimer(this);
    m_pDataWatchdog = new QTimer(this);
    // Only the firmware watchdog is made single-shot here. The data watchdog repeats, because
    // CheckDataWatchdog polls a clock, and the protection timer is set to single-shot at each
    // start.
    m_pFirmwareWatchdog->setSingleShot(true);
    connect(m_pSignals, SIGNAL(HasNewDataToSave()), this, SLOT(onHasNewDataToSave()));
    // The analysis refuses bad input with a critical box of its own (no
    // parent window) and runs the cuff evaluation when a deflation ends.
    CFunctions::SetRefusalReporter([](const QString& title, const QString& text) {
        Modal::Ask(nullptr, title, text, QMessageBox::Ok, QMessageBox::NoButton, QMessageBox::Critical);
    });
    CFunctions::SetBloodPressureInstance(&m_Functions);
}

// The order matters: the windows go first, while the hub and the members they reach still exist,
// then background tasks are waited for, and the hub is deleted last.
CWindowsManager::~CWindowsManager()
{
    DeleteWindows();
    // A statistics task still running must not outlive the workspace.
    QThreadPool::globalInstance()->waitForDone();
    CFunctions::SetRefusalReporter(nullptr);
    // The global pointer is cleared only if it still names this hub; if another hub has been
    // registered since, that one stays in place.
    if (CoreAccess::Signals() == m_pSignals)
        CoreAccess::SetSignals(nullptr);
    delete m_pSignals;
    m_pSignals = nullptr;
}

void CWindowsManager::RetranslateConstructedWindows()
{
    m_pHistoryWindow->Retranslate();
    m_pSetupWindow->RetranslateWindows();
}

// Prepares the first graph, the side column, the connections and the progress dialog. A second
// call would connect the slots twice, and OnRun would then take two steps for one timeout.
void CWindowsManager::Init()
{
    CreateGraphWindow();
    setBackground(QBrush(QColor(96, 96, 96, 255)));
    ShowSetupWindow(m_pSetupWindow->m_bShown);
    ShowHistoryWindow(m_pHistoryWindow->m_bShown);
    m_pSetupWindow->disableSetup(false);
    m_bLoggerDetected = false;
    // There is no logger yet, so the button starts disabled and is switched on later, for example
    // through EnableRunButton.
    RunButton()->setEnabled(false);

    // These connections are matched by text at run time. A renamed signal or slot still compiles
    // and only prints a warning when the connection fails, so the odd spellings must agree exactly
    // with the declarations.
    connect(m_pSignals, SIGNAL(LoggerEndDtetection(bool)), this, SLOT(loggerDetected(bool)));
    connect(m_pSignals, SIGNAL(LoggerDisconnected()), this, SLOT(loggerDisconnected()));
    connect(m_pSignals, SIGNAL(LoggerExperimentEnd()), this, SLOT(loggerFinishedRunning()));
    connect(m_pSignals, SIGNAL(LoggerStartedRun()), this, SLOT(loggerStartedRunning()));
    connect(m_pSignals, SIGNAL(LoggerNewDataArrived()), this, SLOT(OnRunData()));
    connect(m_pDataWatchdog, SIGNAL(timeout()), this, SLOT(CheckDataWatchdog()));
    connect(m_pSignals, SIGNAL(LoggerEnteredBootLoaderMode()), this, SLOT(LoggerEnteredBootLoaderMode()));
    connect(m_pSignals, SIGNAL(LoggerBootLoaderProgUpdate(int,QString)), this,
            SLOT(LoggerBootLoaderProgUpdate(int,QString)));
    connect(m_pSignals, SIGNAL(LoggerBootLoaderFinshed(int)), this, SLOT(LoggerBootLoaderFinshed(int)));
    // The timeout is one more event for the state machine: it means a failed start in RunStartSent
    // and the end of the closing pause in RunStopping.
    connect(m_pLoggerProtectionTimer, SIGNAL(timeout()), this, SLOT(OnRun()));
    connect(m_pSignals, SIGNAL(GuiModallessMsg(QString,QString,bool)), m_pMainWindow,
            SLOT(showModelessMessage(QString,QString,bool)));
    connect(m_pSignals, SIGNAL(LoggerDownloadStarted()), this, SLOT(LoggerDownloadStarted()));
    connect(m_pSignals, SIGNAL(LoggerDownloadFinshed()), this, SLOT(LoggerDownloadFinshed()));
    connect(m_pSignals, SIGNAL(UserStartedRun()), this, SLOT(userStartedRun()));
    connect(m_pSignals, SIGNAL(VideoAnalysisStart(int)), this, SLOT(VideoTrackingOn(int)));
    connect(m_pSignals, SIGNAL(VideoAnalysisStop()), this, SLOT(VideoTrackingOff()));
    // Every stop, a library error's too, ends the workspace's recording.
    connect(m_pSignals, SIGNAL(VideoRecordStop()), this, SLOT(OnVideoRecordStopped()));
    // A firmware update that stalls ends with a message instead of a dialog
    // that never closes.
    connect(m_pFirmwareWatchdog, SIGNAL(timeout()), this, SLOT(FirmwareUpdateFailed()));

    m_bUnsavedData = m_bVideoRecording = m_bVideoLock = false;
    m_pMainWindow->OnVideoLock(false);
    m_bRecordButtonReady = true;
    connect(m_pSignals, SIGNAL(LoggerStatusArrived(int)), this, SLOT(OnLoggerStatusArrived(int)));

    m_pProgressDialog = new QProgressDialog(this, Qt::WindowFlags());
    m_pProgressDialog->setLabelText(tr("Downloading...", "Download"));
    // An empty text removes the cancel button. The user cannot end the dialog with it, so every
    // path that shows the dialog needs a matching path that hides it, also when the logger is
    // lost.
    m_pProgressDialog->setCancelButtonText(QString());
    // A range from 0 to 0 shows a busy bar without a percentage, since the length of a download is
    // not known here.
    m_pProgressDialog->setRange(0, 0);
    m_pProgressDialog->setFixedHeight(100);
    m_pProgressDialog->setFixedWidth(600);
    m_pProgressDialog->setModal(false);
    m_pProgressDialog->setWindowModality(Qt::WindowModal);
    // The toolkit shows a new progress dialog by itself after a few seconds.
    m_pProgressDialog->reset();
    m_pProgressDialog->hide();

    // Deferred to the event loop because the arrangement divides width() and height(), which may
    // not be final before the main window has been laid out.
    QTimer::singleShot(Timing::Ms(20), this, SLOT(InitWindowsArrangement()));
}

// Null selects the default commands, so m_pRunCommands can be used without a test elsewhere. The
// object replaced is not deleted: the caller keeps ownership of what it passes.
void CWindowsManager::SetRunCommands(CRunCommands* commands)
{
    m_pRunCommands = commands ? commands : CRunCommands::Default();
}

CustomRunButton* CWindowsManager::RunButton() const { return m_pMainWindow->m_pRunButton; }

void CWindowsManager::resizeEvent(QResizeEvent* event) { QMdiArea::resizeEvent(event); }

// ---- Window factories, finders and placement ----

void CWindowsManager::AddDataWindow(CSciventaWindow* window, bool callSetup)
{
    // SetupWindow runs before the window is placed, so that a size it sets is the one
    // NewWindowPlace works with. The window is already in the area's list by then, which is why
    // the search for a free place has to skip it.
    addSubWindow(window);
    if (callSetup)
        window->SetupWindow();
    // Placed before it shows, so the area does not place it by its own rule.
    window->move(NewWindowPlace(window));
    window->show();
}

// Returns the top left corner, in viewport coordinates, of the first free place: it walks the
// diagonal, then the rows, and falls back on the starting corner.
QPoint CWindowsManager::NewWindowPlace(const QMdiSubWindow* window) const
{
    const QRect area = viewport()->rect();
    const QSize size = window->size();
    // The set-up and history column keeps its links in reach.
    int left = 0;
    for (const QMdiSubWindow* column : {static_cast<const QMdiSubWindow*>(m_pSetupWindow->m_pMinimalSetupWindow),
                                        static_cast<const QMdiSubWindow*>(m_pHistoryWindow)})
        if (column && column->isVisible() && column->x() < LeftColumnWidth)
            left = LeftColumnWidth;
    // Too wide for the room right of the column: as far left as still shows it
    // whole. Places keep to the windows' grid, so snapping does not move them.
    const int grid = CSciventaWindow::GridStep;
    // Integer division rounds down to the grid, so the right edge stays inside. With a grid step
    // of 10, an area 800 wide and a window 615 wide, the 185 pixels left over give 180. A window
    // wider than the area gets 0.
    if (left + size.width() > area.width())
        left = std::max(0, area.width() - size.width()) / grid * grid;
    const QPoint start(left, 0);
    const int title = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    // The title bar height rounded up to the grid: a title of 24 with a grid step of 10 gives (24
    // + 9) / 10 * 10 = 30. Each window of the cascade thus leaves the title bar of the one behind
    // it visible.
    const int step = (title + grid - 1) / grid * grid;
    // A place is taken when a visible window starts less than half a step away in both directions.
    // With a step of 30, a window 14 pixels off blocks the place and one 15 pixels off does not.
    // Hidden windows block nothing.
    auto taken = [&](const QPoint& place) {
        for (const QMdiSubWindow* other : subWindowList()) {
            if (other == window || !other->isVisible())
                continue;
            const QPoint d = other->pos() - place;
            if (std::abs(d.x()) < step / 2 && std::abs(d.y()) < step / 2)
                return true;
        }
        return false;
    };
    auto fits = [&](const QPoint& place) {
        return place.x() + size.width() <= area.width() && place.y() + size.height() <= area.height();
    };
    // Cascading down and right first; where that runs out of room, any free
    // place of the grid, row by row.
    for (QPoint place = start; fits(place); place += QPoint(step, step))
        if (!taken(place))
            return place;
    for (QPoint row = start; fits(row); row.ry() += step)
        for (QPoint place = row; fits(place); place.rx() += step)
            if (!taken(place))
                return place;
    // Reached when every place tried is taken, or when the window does not fit even at the start,
    // for example because it is taller than the area. It may then cover another window.
    return start;
}

// Unlike the other factories here, this one makes its window current at once, so that
// InitWindowsArrangement and ResetWorkspace have a current graph without waiting for an
// activation.
CGraphWindow* CWindowsManager::CreateGraphWindow()
{
    m_pGraphWindow = new CGraphWindow(this, Qt::SubWindow);
    AddDataWindow(m_pGraphWindow, false);
    m_pCurrentGraphWindow = m_pGraphWindow;
    return m_pGraphWindow;
}

// m_pTableWindow is merely the table made last. Which table is current is left to
// MakeCurrentWindow and, on closing, to SelectOtherWindow.
CTableWindow* CWindowsManager::CreateTableWindow()
{
    m_pTableWindow = new CTableWindow(this, Qt::SubWindow);
    AddDataWindow(m_pTableWindow, true);
    return m_pTableWindow;
}

CMetersWindow* CWindowsManager::CreateMeterWindow()
{
    m_pMetersWindow = new CMetersWindow(this, Qt::SubWindow);
    AddDataWindow(m_pMetersWindow, true);
    return m_pMetersWindow;
}

CCalculator* CWindowsManager::CreateCalculatorWindow()
{
    m_pCalculatorWindow = new CCalculator(this);
    AddDataWindow(m_pCalculatorWindow, true);
    return m_pCalculatorWindow;
}

cnoteswindow* CWindowsManager::CreateNotesWindow()
{
    m_pNotesWindow = new cnoteswindow(this);
    AddDataWindow(m_pNotesWindow, true);
    return m_pNotesWindow;
}

CGraphWindow* CWindowsManager::CurrentGraphWindow() const { return m_pCurrentGraphWindow; }
CTableWindow* CWindowsManager::CurrentTableWindow() const { return m_pCurrentTableWindow; }
CVideoWindowBase* CWindowsManager::CurrentVideoAnalysisWindow() const { return m_pCurrentVideoAnalysisWindow; }

void CWindowsManager::EnableRunButton(bool enabled)
{
    // A camera-locked wait keeps the button off whatever the set-up says.
    if (RunButton())
        RunButton()->setEnabled(enabled && !m_bLockedWait);
}

void CWindowsManager::SetRunButtonExtended(bool extended)
{
    if (RunButton())
        RunButton()->SetExtended(extended);
}

// A store given through SetDataStore wins; otherwise the logic manager's own store is used. The
// result is null when there is neither, so callers must test it. It may point into the logic
// manager and must not be deleted.
CDataManager* CWindowsManager::DataStore() const
{
    if (m_pDataStore)
        return m_pDataStore;
    CLogicManager* logic = CoreAccess::LogicManager();
    return logic ? &logic->m_DataManager : nullptr;
}

// Follows the same order as DataStore: the catalogue that was set, then the logic manager's, then
// null.
const CSensorInfo* CWindowsManager::Catalogue() const
{
    if (m_pCatalogue)
        return m_pCatalogue;
    CLogicManager* logic = CoreAccess::LogicManager();
    return logic ? &logic->m_SensorInfo : nullptr;
}

// Empty text makes no window at all. The text is put in last, after AddDataWindow has run the
// window's SetupWindow.
void CWindowsManager::CreateNotesWindowWithText(const QString& text)
{
    if (text.isEmpty())
        return;
    m_pNotesWindow = new cnoteswindow(this);
    AddDataWindow(m_pNotesWindow, true);
    m_pNotesWindow->SetText(text);
}

// Returns nothing and stays silent both at the limit and when the video part cannot be loaded. A
// caller that needs the window has to look for it afterwards, as GetOrCreateVideoAnalysisWindow
// does.
void CWindowsManager::CreateVideoAnalysisWindow()
{
    if (GetVideoAnalysisWindowCount() >= MaxVideoAnalysisWindows)
        return;
    // The first video window loads the video part; without it none is made.
    IVideoModule* video = VideoModule::Load(this);
    if (!video)
        return;
    m_pVideoAnalysisWindow = video->NewWindow(this, Qt::SubWindow);
    m_pVideoAnalysisWindow->SetupWindow();
    m_pVideoAnalysisWindow->move(NewWindowPlace(m_pVideoAnalysisWindow));
    m_pVideoAnalysisWindow->show();
    // Showing a sub-window of the area may already have added it.
    if (!subWindowList().contains(m_pVideoAnalysisWindow))
        addSubWindow(m_pVideoAnalysisWindow);
}

int CWindowsManager::GetVideoAnalysisWindowCount() const { return VideoModule::WindowCount(); }

// Walks the windows in creation order and keeps the last match, so the newest window of type T
// wins. A closing window is still in the list and is passed as `except`. With graphs A, B and C
// made in that order, closing C gives B and closing B gives C; with no other graph the result is
// null.
template <class T>
T* CWindowsManager::FindLast(const CSciventaWindow* except) const
{
    T* last = nullptr;
    for (QMdiSubWindow* sub : subWindowList(QMdiArea::CreationOrder)) {
        T* window = qobject_cast<T*>(sub);
        if (window && window != except)
            last = window;
    }
    return last;
}

CGraphWindow* CWindowsManager::FindLastGraphWindow() const { return FindLast<CGraphWindow>(); }
CVideoWindowBase* CWindowsManager::FindLastVideoAnalysisWindow() const { return FindLast<CVideoWindowBase>(); }

void CWindowsManager::SelectOtherGraphWindow(CSciventaWindow* closing)
{
    m_pCurrentGraphWindow = FindLast<CGraphWindow>(closing);
}

void CWindowsManager::SelectOtherTableWindow(CSciventaWindow* closing)
{
    m_pCurrentTableWindow = FindLast<CTableWindow>(closing);
}

void CWindowsManager::SelectOtherVideoAnalysisWindow(CSciventaWindow* closing)
{
    m_pCurrentVideoAnalysisWindow = FindLast<CVideoWindowBase>(closing);
}

// Windows of other kinds, such as meters or notes, leave all three pointers alone, so new runs
// keep going to the same graph while the user works in a calculator.
void CWindowsManager::MakeCurrentWindow(CSciventaWindow* window)
{
    if (auto* graph = qobject_cast<CGraphWindow*>(window))
        m_pCurrentGraphWindow = graph;
    else if (auto* table = qobject_cast<CTableWindow*>(window))
        m_pCurrentTableWindow = table;
    else if (auto* video = qobject_cast<CVideoWindowBase*>(window))
        m_pCurrentVideoAnalysisWindow = video;
}

// Closing a window that is not current changes nothing. The null test matters: without it a null
// argument would equal the pointer of a kind that has no current window.
void CWindowsManager::SelectOtherWindow(CSciventaWindow* closing)
{
    if (closing && closing == m_pCurrentGraphWindow)
        SelectOtherGraphWindow(closing);
    else if (closing && closing == m_pCurrentTableWindow)
        SelectOtherTableWindow(closing);
    else if (closing && closing == m_pCurrentVideoAnalysisWindow)
        SelectOtherVideoAnalysisWindow(closing);
}

void CWindowsManager::GetOrCreateVideoAnalysisWindow(const QString& path, int folderId)
{
    // A window that already shows this file for this folder is enough. Both must match, so the
    // same file linked to another folder gets a window of its own.
    for (QMdiSubWindow* sub : subWindowList(QMdiArea::CreationOrder)) {
        auto* video = qobject_cast<CVideoWindowBase*>(sub);
        if (video && video->m_VideoFileName == path && video->m_nLinkedFolderId == folderId)
            return;
    }
    CreateVideoAnalysisWindow();
    // The newest video window is the one just made or, at the limit, an older one that may be
    // busy. It is null when there is no video window at all.
    CVideoWindowBase* window = FindLastVideoAnalysisWindow();
    // At the limit no window was made: only an idle one may take the video,
    // never one that tracks, loads or plays.
    if (window && !window->IsIdle()) {
        window = nullptr;
        // The loop does not stop at the first match, so the newest idle window takes the video.
        for (QMdiSubWindow* sub : subWindowList(QMdiArea::CreationOrder)) {
            auto* video = qobject_cast<CVideoWindowBase*>(sub);
            if (video && video->IsIdle())
                window = video;
        }
        if (!window) {
            Modal::Ask(this, QString(), tr("Close a video window to show this run's video."), QMessageBox::Ok);
            return;
        }
    }
    if (!window)
        return;
    window->m_nLinkedFolderId = folderId;
    // The name is stored only after a successful load. A failed load is therefore not taken for an
    // open video by the search at the top, and the next request tries again.
    if (window->LoadVideoFile(path))
        window->m_VideoFileName = path;
}

void CWindowsManager::ShowNewRun()
{
    m_pHistoryWindow->RebuildFromRuns(false);
}

// m_bShown keeps the choice itself, which Init reads to decide whether the window opens; the
// layout code asks isVisible() instead.
void CWindowsManager::ShowHistoryWindow(bool show)
{
    m_pHistoryWindow->m_bShown = show;
    if (show) {
        m_pHistoryWindow->SetupWindow();
        m_pHistoryWindow->show();
    } else {
        m_pHistoryWindow->hide();
    }
}

void CWindowsManager::ShowSetupWindow(bool show)
{
    m_pSetupWindow->m_bShown = show;
    if (show) {
        m_pSetupWindow->Open();
        m_pSetupWindow->Show();
    } else {
        m_pSetupWindow->Hide();
    }
}

// The column is divided anew after each change, since the window that remains takes the full
// height. Init calls ShowHistoryWindow directly because its own arrangement follows later.
void CWindowsManager::onOpenHisoryWindow(bool show)
{
    ShowHistoryWindow(show);
    UpdateWindowsArrangement();
}

void CWindowsManager::onOpenSetupWindow(bool show)
{
    ShowSetupWindow(show);
    UpdateWindowsArrangement();
}

void CWindowsManager::onOpenGraphWindow() { CreateGraphWindow(); }
void CWindowsManager::onOpenTableWindow() { CreateTableWindow(); }
void CWindowsManager::onOpenMeterWindow() { CreateMeterWindow(); }
void CWindowsManager::onOpenVideoWindow() { CreateVideoAnalysisWindow(); }
void CWindowsManager::onOpenCalcWindow() { CreateCalculatorWindow(); }
void CWindowsManager::onOpenNotesWindow() { CreateNotesWindow(); }

// First layout: the set-up gets the upper two thirds of the left column, the history the lower
// third, and the current graph the rest. At a height of 900 that is 600 and 300, with the history
// starting at 600.
void CWindowsManager::InitWindowsArrangement()
{
    const int w = width();
    const double a = height() / 3.0;
    const double b = a + a;
    CMinimalSetupWindow* minimal = m_pSetupWindow->m_pMinimalSetupWindow;
    minimal->resize(LeftColumnWidth, static_cast<int>(b));
    minimal->move(0, 0);
    m_pSetupWindow->SetMode(0);
    m_pHistoryWindow->resize(LeftColumnWidth, static_cast<int>(a));
    m_pHistoryWindow->move(0, static_cast<int>(b));
    m_pHistoryWindow->show();
    if (m_pCurrentGraphWindow) {
        m_pCurrentGraphWindow->move(LeftColumnWidth, 0);
        m_pCurrentGraphWindow->resize(w - LeftColumnWidth, height());
    }
}

// Fits the column to whichever of its two windows are visible, then adjusts the current graph
// only; other data windows keep their places. With both shown and a height of 1000, t is 333, so
// the set-up gets 666 and the history 333, and one pixel stays free.
void CWindowsManager::UpdateWindowsArrangement()
{
    const int w = width(), h = height(), t = h / 3;
    CMinimalSetupWindow* minimal = m_pSetupWindow->m_pMinimalSetupWindow;
    const bool setupShown = minimal->isVisible();
    const bool historyShown = m_pHistoryWindow->isVisible();
    if (setupShown && historyShown) {
        minimal->resize(LeftColumnWidth, 2 * t);
        minimal->move(0, 0);
        m_pHistoryWindow->resize(LeftColumnWidth, t);
        m_pHistoryWindow->move(0, 2 * t);
    } else if (setupShown) {
        minimal->resize(LeftColumnWidth, h);
        minimal->move(0, 0);
    } else if (historyShown) {
        m_pHistoryWindow->resize(LeftColumnWidth, h);
        m_pHistoryWindow->move(0, 0);
    }
    CGraphWindow* graph = m_pCurrentGraphWindow;
    if (!graph)
        return;
    if (!setupShown && !historyShown) {
        graph->move(0, 0);
        graph->resize(w, h);
    } else if (graph->x() < LeftColumnWidth) {
        // The graph reaches under the column, so its left edge moves to the column's edge and its
        // width shrinks by the column. With a column of 300, a graph at 0 and 1200 wide ends up at
        // 300 and 900 wide, its right edge unmoved. A graph already clear of the column is left
        // alone.
        const QRect g = graph->geometry();
        graph->move(LeftColumnWidth, g.y());
        graph->resize(g.width() - LeftColumnWidth, g.height());
    }
}

void CWindowsManager::CloseAllDataWindows()
{
    // The list is a copy, so removing and deleting windows inside the loop does not disturb it.
    // The set-up and history windows are permanent and are skipped.
    const QList<QMdiSubWindow*> windows = subWindowList(QMdiArea::CreationOrder);
    for (QMdiSubWindow* sub : windows) {
        if (qobject_cast<CMinimalSetupWindow*>(sub) || qobject_cast<CFullSetupWindow*>(sub) ||
            qobject_cast<CHistoryWindow*>(sub))
            continue;
        // Taking a window out of the area does not delete it, hence the explicit delete that
        // follows.
        removeSubWindow(sub);
        delete sub;
    }
    // The store is emptied only after the windows are gone, because they look their series up in
    // it as long as they live.
    m_pRunCommands->ClearDataStore();
    m_pCurrentTableWindow = nullptr;
    m_pCurrentVideoAnalysisWindow = nullptr;
    m_pCurrentGraphWindow = nullptr;
    m_pCameraOwnerWindow = nullptr;
}

void CWindowsManager::ResetWorkspace()
{
    // Leaves the workspace as a new session has it: no runs, an empty history and one fresh graph.
    // The graph has to come last, since closing the windows clears the current graph.
    CloseAllDataWindows();
    m_pRunCommands->ClearDataStore();
    m_pHistoryWindow->Clear();
    CreateGraphWindow();
}

// ---- Run control ----

void CWindowsManager::OnRun()
{
    // Each call is one event, and the button's state says what it means. A plain run goes from
    // RunIdle to RunStartSent, RunStartAcknowledged, RunRunning, RunStopSent, RunEnded,
    // RunStopping and back to RunIdle. The logger's slots set RunStartAcknowledged and RunEnded
    // themselves just before they call, so those two states are left at once.
    CustomRunButton* button = RunButton();
    CSetupInfo* setup = m_pSetupWindow->GetSetupInfo();
    switch (button->m_State) {
    case RunIdle: {
        if (m_bLockedWait)
            return;
        // With the camera lock on, the recording comes first. OnVideoRecord sets
        // m_bVideoRecording, waits and calls OnRun again, which then passes this test and starts
        // the run. If the recording is refused, the run does not start either.
        if (m_pCurrentVideoAnalysisWindow && m_bVideoLock && !m_bVideoRecording) {
            {
                // The inner braces end the lock before OnVideoRecord runs. Otherwise its
                // destructor would enable the run button again after the nested OnRun had disabled
                // it for the pending start.
                LockedWait wait(this);
                WaitMs(Timing::Ms(1000));
            }
            OnVideoRecord();
            return;
        }
        const int trigger = setup->m_nTriggerType;
        if (trigger == kTriggerTimeDelay) {
            // Nothing is sent to the logger yet: the start goes out when TriggerDelayTimout finds
            // the button still in RunWaiting.
            button->m_State = RunWaiting;
            button->StartPlay();
            emit runBtns_delayPlay(0);
            m_pSetupWindow->disableSetup(true);
            m_pSignals->SignalUserStopKeepAliveTimer();
            m_pSetupWindow->m_TriggerDelayTimer.start(Timing::Ms(setup->m_nTriggerValue));
        } else if (trigger == kTriggerLevelAbove || trigger == kTriggerLevelBelow) {
            // The start goes out now, but the state stays RunWaiting until the logger reports the
            // run. No protection timer is started, as the level may be reached at any time or not
            // at all.
            button->m_State = RunWaiting;
            button->StartPlay();
            emit runBtns_delayPlay(0);
            m_pSetupWindow->disableSetup(true);
            m_pSetupWindow->StopSetupTimer(true);
            m_pSignals->SignalUserStartedRun();
        } else {
            // A refused start leaves the button idle and the set-up usable, because nothing has
            // been changed before this test.
            if (!m_pRunCommands->IsLoggerAllowToRun())
                return;
            m_pSetupWindow->disableSetup(true);
            m_pSetupWindow->StopSetupTimer(true);
            m_pSignals->SignalUserStartedRun();
            button->setDisabled(true);
            button->m_State = RunStartSent;
            m_pLoggerProtectionTimer->setSingleShot(true);
            // If the logger answers within 7000 ms, RunStartAcknowledged stops this timer.
            // Otherwise its timeout enters OnRun in RunStartSent and ends the attempt.
            m_pLoggerProtectionTimer->start(Timing::Ms(7000));
        }
        break;
    }
    case RunStartSent:
        if (sender() != m_pLoggerProtectionTimer) {
            // A press while the start is pending cancels it, as during a
            // pending trigger: a logger that never answers must not leave the
            // user without a way out.
            m_pLoggerProtectionTimer->stop();
            button->m_State = RunStopSent;
            m_pRunCommands->StopCmd();
            return;
        }
        // The state stays RunStartSent and the single-shot timer has expired, so the next call is
        // a press and takes the cancelling branch above.
        if (m_pMainWindow->m_ExperimentMode == kTimingRunMode) {
            // A timing run waits for its first gate without a limit; the
            // button becomes usable so that the user can cancel it.
            button->setDisabled(false);
            return;
        }
        // The start has failed. The button is idle again and the logger reported as lost before
        // the message opens, since the box runs its own event loop and other slots can be called
        // meanwhile.
        m_pSetupWindow->enableSetup();
        button->setDisabled(false);
        button->StopAnimation();
        emit runBtns_stop();
        button->m_State = RunIdle;
        m_pSetupWindow->StopSetupTimer(false);
        m_pSignals->SignalLoggerDisconnected();
        Modal::Ask(this, tr("Logger"), tr("Logger failed to start running. Please reconnect the logger."),
                   QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Warning);
        break;
    case RunStopSent:
        // A further press only repeats the stop command. The state moves on when
        // loggerFinishedRunning sets RunEnded.
        m_pRunCommands->StopCmd();
        break;
    case RunStartAcknowledged:
        // The timer must stop before the state becomes RunRunning: that case does not look at the
        // sender, so a late timeout would count as a press and stop the run just begun.
        m_pLoggerProtectionTimer->stop();
        button->setDisabled(false);
        button->StartAnimation();
        emit runBtns_play();
        button->m_State = RunRunning;
        break;
    case RunRunning:
        m_pRunCommands->StopUpload();
        m_pRunCommands->StopCmd();
        button->m_State = RunStopSent;
        break;
    case RunEnded:
        // Reuses the protection timer for a pause of 500 ms, after which its timeout continues
        // with RunStopping. The button is disabled so that no press cuts the pause short.
        button->setDisabled(true);
        button->m_State = RunStopping;
        m_pLoggerProtectionTimer->setSingleShot(true);
        m_pLoggerProtectionTimer->start(Timing::Ms(500));
        break;
    case RunStopping:
        m_pSetupWindow->enableSetup();
        button->setDisabled(false);
        button->StopAnimation();
        emit runBtns_stop();
        button->m_State = RunIdle;
        m_pSetupWindow->StopSetupTimer(false);
        // A locked recording runs on for 2000 ms after the run and is then switched off.
        // m_bRunStarted is already false here, so OnVideoRecord does not call back into OnRun.
        if (m_bVideoLock && m_bVideoRecording) {
            {
                LockedWait wait(this);
                WaitMs(Timing::Ms(2000));
            }
            OnVideoRecord();
        }
        break;
    case RunWaiting:
        // A press cancels the pending trigger. Only a time delay has a timer to stop, and leaving
        // RunWaiting makes TriggerDelayTimout ignore a timeout that still arrives.
        button->m_State = RunStopSent;
        if (setup->m_nTriggerType == kTriggerTimeDelay)
            m_pSetupWindow->m_TriggerDelayTimer.stop();
        m_pRunCommands->StopCmd();
        break;
    default:
        break;
    }
}

void CWindowsManager::TriggerDelayTimout()
{
    // The delay may have been cancelled, or the logger lost, before the timeout is handled; either
    // one has moved the button out of RunWaiting, and then nothing may start.
    CustomRunButton* button = RunButton();
    if (button->m_State != RunWaiting)
        return;
    button->StartAnimation();
    emit runBtns_play();
    button->m_State = RunStartSent;
    m_pSignals->SignalUserStartedRun();
    // The same guard as an immediate start: a logger that does not answer
    // the delayed start is found out instead of waited for forever.
    m_pLoggerProtectionTimer->setSingleShot(true);
    m_pLoggerProtectionTimer->start(Timing::Ms(7000));
}

void CWindowsManager::OnManual()
{
    // The same command starts a run and takes samples in it: the first press starts, later ones
    // queue a sample each. The animation tells the two apart, not m_State, which changes only when
    // the logger reports the run.
    CustomRunButton* button = RunButton();
    if (button->IsPlaying()) {
        m_pRunCommands->ManualSampleToQueu();
        return;
    }
    button->StartAnimation();
    m_pSetupWindow->disableSetup(true);
    m_pSignals->SignalUserStartedRun();
}

void CWindowsManager::userStartedRun()
{
    // The flag is set on the request to start, not on the logger's answer, so OnVideoRecord sees a
    // run that is still pending and does not start a second one.
    m_pMainWindow->HideModelessMessage();
    m_bRunStarted = true;
}

void CWindowsManager::loggerStartedRunning()
{
    // A run that streams on a USB or link-device port is watched for data
    // that stops; a Bluetooth logger has its keep-alive watchdog instead.
    NoteSilenceTold(false);
    m_bSilenceTold = false;
    m_pDataWatchdog->stop();
    const CSetupInfo* setup = m_pSetupWindow ? m_pSetupWindow->GetSetupInfo() : nullptr;
    CLogicManager* logic = CoreAccess::LogicManager();
    const bool bluetooth = logic && logic->m_pTallyonManager && logic->m_pTallyonManager->m_bBluetoothPort
                           && logic->GetConnectedLoggerType() == TallyonLoggerType;
    if (logic && setup && setup->m_nRateIndex != -1 && m_pMainWindow->m_ExperimentMode != kTimingRunMode
        && !bluetooth) {
        // The normal gap between packets grows with the sample period and the sets in a packet: 13
        // sets at 0.1 s take 1.3 s to fill. Both numbers therefore go into the limit, or a slow
        // run would be reported as silent.
        const double period = logic->RunSamplePeriod().m_Period;
        const bool tallyon = logic->GetConnectedLoggerType() != QordaneLoggerType;
        // Link devices pack at most 13 sample sets.
        const int perPacket = tallyon ? Tallyon::CalcPacketSize(setup->m_nRateIndex, setup->CountChannels()) : 13;
        // Without a known period the shortest limit holds.
        m_nSilenceLimitMs = DataSilenceLimitMs(period > 0.0 ? period : 1e-3, perPacket);
        // The clock starts with the run and not with the first packet, so a logger that never
        // sends anything is noticed too.
        m_LastRunData.start();
        // The silence is polled, so it is noticed up to about 250 ms after the limit has passed.
        m_pDataWatchdog->start(Timing::Ms(250));
    }
    m_pRunCommands->StartLiveUpload(m_pRunCommands->LastFolderKeys());
    // Set whatever the state was before, since a run can begin from an immediate start, a trigger
    // or OnManual. The call to OnRun then stops the start guard and moves the button to
    // RunRunning.
    RunButton()->m_State = RunStartAcknowledged;
    OnRun();
}

void CWindowsManager::OnRunData()
{
    // Each arrival restarts the clock and arms the question again, so a second silence in the same
    // run is reported as well. Closing the box with No makes CheckDataWatchdog go on with the run.
    m_LastRunData.restart();
    m_bSilenceTold = false;
    // The logger sends again: the question is moot.
    if (m_pSilenceBox)
        m_pSilenceBox->done(QMessageBox::No);
}

void CWindowsManager::CheckDataWatchdog()
{
    // The question comes once per silence, and not before the clock has been started. With a limit
    // of 2000 ms, a tick at 1999 ms returns and one at 2000 ms asks.
    if (m_bSilenceTold || !m_LastRunData.isValid() || m_LastRunData.elapsed() < Timing::Ms(m_nSilenceLimitMs))
        return;
    // Set before the box opens, because the watchdog keeps ticking in the box's event loop and
    // would open a second one. After a No it stays set until data arrives.
    m_bSilenceTold = true;
    QMessageBox box(QMessageBox::Warning, tr("Logger"),
                    tr("The logger stopped sending data. End the experiment and keep the data received so far?"),
                    QMessageBox::Yes | QMessageBox::No, m_pMainWindow);
    box.setDefaultButton(QMessageBox::Yes);
    // Lets other slots close the box. It points to a local object and must be null again before
    // this method returns.
    m_pSilenceBox = &box;
    const int answer = Modal::Exec(&box);
    m_pSilenceBox = nullptr;
    // While the box was open the run may have ended or the logger gone, and both stop the
    // watchdog. A Yes then has nothing left to stop.
    if (answer != QMessageBox::Yes || !m_pDataWatchdog->isActive())
        return;
    m_pDataWatchdog->stop();
    // The silent logger leaves the Stop unanswered, which ends the run here
    // with its rows; the user has heard of it already.
    NoteSilenceTold(true);
    m_pRunCommands->StopCmd();
}

void CWindowsManager::loggerFinishedRunning()
{
    m_pDataWatchdog->stop();
    if (m_pSilenceBox)
        m_pSilenceBox->done(QMessageBox::No);
    // Cleared before the button's closing steps. Were it still set when RunStopping ends a locked
    // recording, OnVideoRecord would call OnRun on an idle button and start a new run.
    m_bRunStarted = false;
    // Without a connection the button is left to loggerDisconnected, which resets it. The
    // experiment is ended below in both cases.
    if (m_pRunCommands->IsLoggerConnected()) {
        RunButton()->m_State = RunEnded;
        OnRun();
    }
    m_pRunCommands->EndExperiment();
}

void CWindowsManager::loggerDetected(bool found)
{
    // Ends a search, successful or not. Both outcomes put the button back to idle first, so a
    // state left by an earlier logger does not carry over; a failed search also clears the logger
    // type and closes a waiting download dialog.
    Trace("loggerDetected", kGuiTraceLevel);
    m_bLoggerDetected = found;
    CustomRunButton* button = RunButton();
    button->m_State = RunIdle;
    button->StopAnimation();
    m_pSetupWindow->ResetForNewLogger(found);
    if (!found) {
        m_LoggerType = 0.0;
        m_bTallyonSearch = false;
        HideProgressAfterLoss();
        m_pSignals->SignalGuiModallessMsg(QString(), tr("Logger has not been detected"), true);
        return;
    }
    m_LoggerType = m_pRunCommands->GetConnectedLoggerType();
    m_bTallyonSearch = m_pRunCommands->GetTallyonSearchFlag();
    m_pMainWindow->HideModelessMessage();
}

void CWindowsManager::loggerDisconnected()
{
    // Runs on a real loss and also after a failed start, which OnRun reports by the same signal.
    // Stopping the watchdog before closing its box makes CheckDataWatchdog drop the answer.
    m_pDataWatchdog->stop();
    if (m_pSilenceBox)
        m_pSilenceBox->done(QMessageBox::No);
    m_LoggerType = 0.0;
    m_bTallyonSearch = m_bLoggerDetected = m_bRunStarted = false;
    CustomRunButton* button = RunButton();
    button->m_State = RunIdle;
    button->StopAnimation();
    button->setEnabled(false);
    m_pSetupWindow->ResetForNewLogger(false);
    m_pRunCommands->ClearOnLineFunctions();
    HideProgressAfterLoss();
}

void CWindowsManager::HideProgressAfterLoss()
{
    // A download cannot finish without its logger: the window-modal dialog
    // would otherwise block the main window for good. A firmware update loses
    // its logger on purpose while it re-enumerates; its watchdog covers it.
    if (!m_bFirmwareUpdating && m_pProgressDialog && m_pProgressDialog->isVisible())
        m_pProgressDialog->hide();
}

void CWindowsManager::VideoTrackingOn(int) { m_bVideoTracking = true; }
void CWindowsManager::VideoTrackingOff() { m_bVideoTracking = false; }

void CWindowsManager::OnVideoLock()
{
    // Only the flag and its display change. A run or recording in progress goes on, and the lock
    // takes effect at the next start or stop of either.
    m_bVideoLock = !m_bVideoLock;
    m_pMainWindow->OnVideoLock(m_bVideoLock);
}

void CWindowsManager::OnVideoRecordButton()
{
    // Limits presses of the record button to one in about five seconds. Starts and stops that
    // OnRun makes call OnVideoRecord directly and are not held back. During a locked wait
    // m_bLockedWait refuses the press, as m_bRecordButtonReady is cleared only after OnVideoRecord
    // returns.
    if (!m_bRecordButtonReady || m_bLockedWait)
        return;
    OnVideoRecord();
    m_bRecordButtonReady = false;
    QTimer::singleShot(Timing::Ms(5000), this, SLOT(OnVideoRecordButtonTimer()));
}

void CWindowsManager::OnVideoRecordButtonTimer() { m_bRecordButtonReady = true; }

void CWindowsManager::OnVideoRecord()
{
    // Toggles the recording of the current video window, with m_bVideoRecording choosing the
    // direction. With the lock on, a start also starts the run two seconds later and a stop also
    // ends it.
    CVideoWindowBase* video = m_pCurrentVideoAnalysisWindow;
    if (!video)
        return;
    if (!video->HasAudioSources()) {
        Modal::Ask(this, QString(), tr("Sciventa4 cannot detect any audio input. Please check your video setup."),
                   QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Critical);
        return;
    }
    if (!m_bVideoRecording) {
        // A recording that cannot start says why and animates nothing.
        const QString refusal = video->RecordingRefusal();
        if (!refusal.isEmpty()) {
            Modal::Ask(this, QString(), refusal, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Critical);
            return;
        }
    }
    if (m_pMainWindow->m_pRecordButton)
        m_pMainWindow->m_pRecordButton->setChecked(true);
    if (!m_bVideoRecording) {
        m_pSignals->SignalVideoStopAllStreams();
        // Set before the start goes out: a start that fails stops at once and
        // its stop clears the flag again.
        m_bVideoRecording = true;
        m_pSignals->SignalVideoRecordStart();
        // m_bVideoRecording is tested again because a start that fails clears it through
        // OnVideoRecordStopped while the signal above is handled; no run may follow then.
        if (m_bVideoLock && !m_bRunStarted && m_bVideoRecording) {
            {
                // The braces end the wait before OnRun is called. With m_bLockedWait still set, an
                // idle OnRun would return without starting.
                LockedWait wait(this);
                WaitMs(Timing::Ms(2000));
            }
            // Events were handled during the wait, so the recording may have stopped or a run
            // begun. OnRun would take a call during a run as a press to stop it.
            if (m_bVideoRecording && !m_bRunStarted)
                OnRun();
        }
    } else {
        // Cleared before the run is told to stop, so that RunStopping finds no recording and does
        // not toggle it on again.
        m_bVideoRecording = false;
        m_pSignals->SignalVideoRecordStop();
        if (m_bVideoLock && m_bRunStarted)
            OnRun();
    }
}

void CWindowsManager::OnVideoRecordStopped() { m_bVideoRecording = false; }

void CWindowsManager::onLoggerConnect()
{
    if (!m_pRunCommands->IsLoggerConnected())
        m_pRunCommands->StartLoggersDetection();
}

void CWindowsManager::onDownload() { m_pRunCommands->SendDownloadCmd(); }
void CWindowsManager::OnPrint() {}
void CWindowsManager::onAlign2Grid(bool on) { m_bAlignToGrid = on; }

void CWindowsManager::LoggerDownloadStarted()
{
    // The set-up's timer rests until LoggerDownloadFinshed starts it again. The dialog is shared
    // with the firmware update, so the label and the busy range are set anew for each download.
    m_pSetupWindow->StopSetupTimer(true);
    m_pProgressDialog->setRange(0, 0);
    m_pProgressDialog->setLabelText(tr("Downloading...", "Download"));
    m_pProgressDialog->show();
}

void CWindowsManager::LoggerDownloadFinshed()
{
    // If the logger was lost or never found, the end of the download starts a new search.
    if (!m_bLoggerDetected)
        m_pRunCommands->StartLoggersDetection();
    m_pProgressDialog->hide();
    m_pSetupWindow->StopSetupTimer(false);
}

void CWindowsManager::LoggerEnteredBootLoaderMode()
{
    m_pSetupWindow->StopSetupTimer(true);
    m_bFirmwareUpdating = true;
    // -1 means no verdict yet, 0 a rejected firmware and 1 an accepted one. Resetting it keeps the
    // result of an earlier update out of this one.
    m_FirmwareResult = -1;
    m_pFirmwareWatchdog->start(Timing::Ms(30000));
}

void CWindowsManager::LoggerBootLoaderProgUpdate(int percent, QString text)
{
    m_pProgressDialog->setLabelText(text);
    // For a modal progress dialog setValue also handles pending events, so other slots may run
    // inside this call. m_bFirmwareUpdating is read only afterwards.
    m_pProgressDialog->setValue(percent);
    // Each progress report grants another 30 seconds, so the limit is on silence and not on the
    // length of the whole update.
    if (m_bFirmwareUpdating)
        m_pFirmwareWatchdog->start(Timing::Ms(30000));
    if (percent != 100)
        return;
    QThread::msleep(static_cast<unsigned long>(Timing::Ms(100)));
    // Reaching the end of the progress only says that the logger came back;
    // whether the new firmware is in it is the boot loader's verdict.
    if (m_FirmwareResult == kBootLoaderAccepted)
        EndFirmwareUpdate(tr("Update successful."));
    else
        EndFirmwareUpdate(tr("Firmware update failed. The logger did not confirm the new firmware."));
}

void CWindowsManager::LoggerBootLoaderFinshed(int result)
{
    // A rejection ends the update at once. An acceptance is only remembered, and the success
    // message waits until the progress reaches 100.
    m_FirmwareResult = result == kBootLoaderAccepted ? 1 : 0;
    if (m_FirmwareResult != 1)
        EndFirmwareUpdate(tr("Firmware update failed. The logger did not accept the firmware file."));
}

void CWindowsManager::FirmwareUpdateFailed()
{
    // Called by the watchdog 30 seconds after the last sign of progress. The dialog is hidden in
    // any case, but a message appears only if an update is still open.
    m_pProgressDialog->hide();
    if (m_bFirmwareUpdating)
        EndFirmwareUpdate(tr("Firmware update failed: the logger stopped answering. Please reconnect the logger."));
}

void CWindowsManager::EndFirmwareUpdate(const QString& message)
{
    // Success, rejection and stall all end here. The watchdog is stopped so that it cannot report
    // a failure after the outcome is known, and the message goes to the main window through the
    // hub without blocking.
    m_bFirmwareUpdating = false;
    m_FirmwareResult = -1;
    m_pFirmwareWatchdog->stop();
    m_pProgressDialog->hide();
    m_pSignals->SignalGuiModallessMsg(tr("Firmware update"), message, true);
}

// ---- Project state ----

void CWindowsManager::onHasNewDataToSave() { m_bUnsavedData = true; }
