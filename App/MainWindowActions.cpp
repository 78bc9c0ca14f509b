// The main window's actions, menus and tool bars and the periodic update of
// their states.
#include "App/MainWindow.h"

#include "App/CustomRunButton.h"
#include "Core/Logic/LogicManager.h"
#include "Gui/Graph/GraphWindow.h"
#include "Gui/History/HistoryWindow.h"
#include "Gui/Setup/SetupWindow.h"
#include "Online/XMLRPC.h"
#include "App/Window/CustomRecordButton.h"
#include "App/Window/LazyIcon.h"
#include "App/Window/VideoWindow.h"

#include <QMenu>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace {
// One action of a group. `slot` is a SLOT() signature on the workspace
// manager; `toggled` connects toggled(bool) instead of triggered().
struct ActionRow {
    // Selects the action's rule in updateActions. Rows in different groups may share an id and
    // then share the rule, as the two Save rows do with 8; an action with a rule of its own needs
    // an unused id.
    int id;
    // Only marked for translation here. The group builders pass it to MainWindow::tr, so the
    // context in the macro has to stay "MainWindow".
    const char* text;
    const char* signal;
    // Null for a separator, which ConnectGroup then leaves unconnected.
    const char* slot;
    QKeySequence::StandardKey key;
    // The middle part of the picture's file name; null in the menu groups, which show text alone.
    const char* image;
};

// The signal has to supply at least the arguments its slot takes, so slots with a bool need one of
// the two bool forms. These differ under setChecked: it emits toggled when the state changes, but
// not triggered. The marks that updateActions sets for History and Setup therefore do not call
// their slots.
const char* const Triggered = SIGNAL(triggered());
const char* const TriggeredBool = SIGNAL(triggered(bool));
const char* const Toggled = SIGNAL(toggled(bool));
// Stands for a row without a shortcut; ConnectGroup compares with it.
constexpr QKeySequence::StandardKey NoKey = QKeySequence::UnknownKey;

const ActionRow BasicToolsRows[] = {
    {7, QT_TRANSLATE_NOOP("MainWindow", "&New"), Triggered, SLOT(OnNew()), QKeySequence::New, "New"},
    {1, QT_TRANSLATE_NOOP("MainWindow", "&Open..."), Triggered, SLOT(OnOpen()), QKeySequence::Open, "Open"},
    {8, QT_TRANSLATE_NOOP("MainWindow", "&Save"), Triggered, SLOT(OnSave()), QKeySequence::Save, "Save"},
};
// The order of the rows is the order on the tool bar. The ids need not ascend: Graph, 22, stands
// before Table, 21.
const ActionRow WorkSpaceRows[] = {
    {19, QT_TRANSLATE_NOOP("MainWindow", "History Window"), TriggeredBool, SLOT(onOpenHisoryWindow(bool)), NoKey, "History"},
    {20, QT_TRANSLATE_NOOP("MainWindow", "Setup Window"), TriggeredBool, SLOT(onOpenSetupWindow(bool)), NoKey, "Setup"},
    {22, QT_TRANSLATE_NOOP("MainWindow", "Graph Window"), Triggered, SLOT(onOpenGraphWindow()), NoKey, "Graph"},
    {21, QT_TRANSLATE_NOOP("MainWindow", "Table Window"), Triggered, SLOT(onOpenTableWindow()), NoKey, "Table"},
    {23, QT_TRANSLATE_NOOP("MainWindow", "Meter Window"), Triggered, SLOT(onOpenMeterWindow()), NoKey, "Meters"},
    {24, QT_TRANSLATE_NOOP("MainWindow", "Video Window"), Triggered, SLOT(onOpenVideoWindow()), NoKey, "Webcam"},
    {25, QT_TRANSLATE_NOOP("MainWindow", "Calculator Window"), Triggered, SLOT(onOpenCalcWindow()), NoKey, "Calculator"},
    {26, QT_TRANSLATE_NOOP("MainWindow", "notes"), Triggered, SLOT(onOpenNotesWindow()), NoKey, "Notes"},
    {27, QT_TRANSLATE_NOOP("MainWindow", "Align to Grid"), Toggled, SLOT(onAlign2Grid(bool)), NoKey, "Align"},
};
// The whole group is switched on and off together in updateActions. Slope and Area are checkable,
// but their marks are not set there.
const ActionRow AnalysisRows[] = {
    {28, QT_TRANSLATE_NOOP("MainWindow", "Curve fit"), Triggered, SLOT(onCurveFitFunc()), NoKey, "Curve-fit"},
    {32, QT_TRANSLATE_NOOP("MainWindow", "Statistics"), Triggered, SLOT(onStatisticsFunc()), NoKey, "Statistics"},
    {33, QT_TRANSLATE_NOOP("MainWindow", "Math functions"), Triggered, SLOT(onMathFunc()), NoKey, "Math-Function"},
    {36, QT_TRANSLATE_NOOP("MainWindow", "Slope"), Triggered, SLOT(onSlopeFunc()), NoKey, "Slope"},
    {37, QT_TRANSLATE_NOOP("MainWindow", "Area"), Triggered, SLOT(onAreaFunc()), NoKey, "Area"},
    {38, QT_TRANSLATE_NOOP("MainWindow", "Average"), Triggered, SLOT(onAveragingFunc()), NoKey, "Averaging"},
    {39, QT_TRANSLATE_NOOP("MainWindow", "Photogate"), Triggered, SLOT(onPhotogateFunc()), NoKey, "Photogate"},
};
// CreateMenus hangs the Open submenu behind the row with id 7; without that row the submenu would
// not appear.
const ActionRow FileRows[] = {
    {7, QT_TRANSLATE_NOOP("MainWindow", "&New"), Triggered, SLOT(OnNew()), QKeySequence::New, nullptr},
    {8, QT_TRANSLATE_NOOP("MainWindow", "&Save"), Triggered, SLOT(OnSave()), QKeySequence::Save, nullptr},
    {9, QT_TRANSLATE_NOOP("MainWindow", "&Save As"), Triggered, SLOT(OnSaveAs()), QKeySequence::SaveAs, nullptr},
};
// Neither row has a shortcut; the standard Open key is on the tool-bar row, which shares id 1 with
// the first of them.
const ActionRow OpenRows[] = {
    {1, QT_TRANSLATE_NOOP("MainWindow", "Open file"), Triggered, SLOT(OnOpen()), NoKey, nullptr},
    {2, QT_TRANSLATE_NOOP("MainWindow", "Samples"), Triggered, SLOT(OnOpen()), NoKey, nullptr},
};
const ActionRow EditRows[] = {
    {11, QT_TRANSLATE_NOOP("MainWindow", "Undo"), Triggered, SLOT(onUndo()), QKeySequence::Undo, nullptr},
    {12, QT_TRANSLATE_NOOP("MainWindow", "Redo"), Triggered, SLOT(onRedo()), QKeySequence::Redo, nullptr},
    {13, QT_TRANSLATE_NOOP("MainWindow", "Cut"), Triggered, SLOT(onCut()), QKeySequence::Cut, nullptr},
    {14, QT_TRANSLATE_NOOP("MainWindow", "Copy"), Triggered, SLOT(onCopy()), QKeySequence::Copy, nullptr},
    {15, QT_TRANSLATE_NOOP("MainWindow", "Paste"), Triggered, SLOT(onPaste()), QKeySequence::Paste, nullptr},
};
// Download asks for a detected logger and Connect for none, so updateActions does not enable both
// at once.
const ActionRow LoggerRows[] = {
    {16, QT_TRANSLATE_NOOP("MainWindow", "Download"), Triggered, SLOT(onDownload()), NoKey, nullptr},
    {17, QT_TRANSLATE_NOOP("MainWindow", "Connect"), Triggered, SLOT(onLoggerConnect()), NoKey, nullptr},
    {18, QT_TRANSLATE_NOOP("MainWindow", "Firmware update"), Triggered, SLOT(onFirmWareUpdate()), NoKey, nullptr},
};
// Id 0 is the separator between "Stop uploading" and "Online Upload".
const ActionRow CosmarionRows[] = {
    {51, QT_TRANSLATE_NOOP("MainWindow", "Login to Cosmarion"), Triggered, SLOT(onEnableCosmarion()), NoKey, nullptr},
    {52, QT_TRANSLATE_NOOP("MainWindow", "Upload to Cosmarion"), Triggered, SLOT(onUpload2Cosmarion()), NoKey, nullptr},
    {53, QT_TRANSLATE_NOOP("MainWindow", "Stop uploading to Cosmarion"), Triggered, SLOT(onStopUpload2Cosmarion()), NoKey, nullptr},
    {0, nullptr, nullptr, nullptr, NoKey, nullptr},
    {54, QT_TRANSLATE_NOOP("MainWindow", "Online Upload to Cosmarion"), Triggered, SLOT(onOnlineUpload2Cosmarion()), NoKey, nullptr},
};

// Image folder and the suffixes of the normal, pressed, rollover and disabled images.
struct ImageSet {
    const char* folder;
    const char* suffixes[4];
};
const ImageSet BasicToolsImages = {":/images/BasicFunctionsBar/", {"_Normal.png", "_Press.png", "_Rollover.png", "_Disabled.png"}};
const ImageSet WorkSpaceImages = {":/images/WorkingSpaceBar/", {"_Normal.png", "_Press.png", "_Rollover.png", "_Disabled.png"}};
// The suffixes are spelt differently from the other two sets. Resource paths are case-sensitive,
// so they have to match the files exactly.
const ImageSet AnalysisImages = {":/images/AnalysisBar/", {"_Normal.png", "_press.png", "_hover.png", "_Disabled.png"}};

bool IsOneOf(int id, std::initializer_list<int> ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Pairs rows and actions by index, so the list must hold one action for each row in the same
// order, separators included. The row count comes from the array type, and the slots are looked up
// on the windows manager.
template <size_t N>
void ConnectGroup(MainWindow* window, const ActionRow (&rows)[N], const QList<MultiAction*>& actions, bool withKeys)
{
    for (size_t i = 0; i < N; ++i) {
        MultiAction* action = actions.at(int(i));
        if (!rows[i].slot)
            continue;
        if (withKeys && rows[i].key != NoKey)
            action->setShortcuts(rows[i].key);
        QObject::connect(action, rows[i].signal, &window->m_WindowsManager, rows[i].slot);
    }
}

// Tool-bar group: each action gets its four images; History, Setup, Align,
// Slope and Area are checkable.
template <size_t N>
void CreateImageGroup(MainWindow* window, const ActionRow (&rows)[N], const ImageSet& images,
                      QList<MultiAction*>* list, bool withKeys)
{
    // Collected in a local list that replaces the member's content once the group is complete and
    // connected.
    QList<MultiAction*> actions;
    for (const ActionRow& row : rows) {
        auto image = [&](int state) {
            // Folder, row name and suffix are joined: New with state 0 gives
            // ":/images/BasicFunctionsBar/New_Normal.png".
            return LazyIcon(QString::fromLatin1(images.folder) + QLatin1String(row.image)
                            + QLatin1String(images.suffixes[state]));
        };
        auto* action = new MultiAction(image(0), MainWindow::tr(row.text), window);
        action->SetId(row.id);
        if (IsOneOf(row.id, {36, 37}))
            action->setCheckable(true);
        action->SetPressedIcon(image(1));
        action->SetRolloverIcon(image(2));
        action->SetNormalIcon(image(0));
        action->SetDisabledIcon(image(3));
        actions.append(action);
    }
    for (MultiAction* action : actions)
        if (IsOneOf(action->GetId(), {19, 20, 27}))
            action->setCheckable(true);
    ConnectGroup(window, rows, actions, withKeys);
    *list = actions;
}

// Menu group: text only. A row without text is a separator.
template <size_t N>
void CreateMenuGroup(MainWindow* window, const ActionRow (&rows)[N], QList<MultiAction*>* list, bool parented)
{
    QList<MultiAction*> actions;
    for (const ActionRow& row : rows) {
        MultiAction* action = nullptr;
        if (!row.text) {
            // A separator takes a place in the list too; otherwise the rows after it would be
            // connected to the wrong actions.
            action = new MultiAction(window);
            action->setSeparator(true);
        } else {
            // Without a parent the caller has to delete the action, as the window's destructor
            // does for the Open group.
            action = new MultiAction(MainWindow::tr(row.text), parented ? window : nullptr);
            action->SetId(row.id);
            // The login mark is renewed from the client's state at each update; the mark of 54
            // changes by a click or through SetCosmarionActionChecked.
            if (IsOneOf(row.id, {51, 54}))
                action->setCheckable(true);
        }
        actions.append(action);
    }
    // Keys are always requested here, and rows marked NoKey stay without one.
    ConnectGroup(window, rows, actions, true);
    *list = actions;
}
}  // namespace

// The last argument differs in meaning: for the three tool-bar groups it says whether shortcuts
// are set, for the menu groups below whether the window owns the actions. ConnectSignals calls
// each method once; another call would replace the list while the earlier actions remained
// connected.
void MainWindow::CreateBasicToolsActions() { CreateImageGroup(this, BasicToolsRows, BasicToolsImages, &m_BasicToolsActions, true); }
void MainWindow::CreateWorkSpaceActions() { CreateImageGroup(this, WorkSpaceRows, WorkSpaceImages, &m_WorkSpaceActions, false); }
void MainWindow::CreateAnalysisActions() { CreateImageGroup(this, AnalysisRows, AnalysisImages, &m_AnalysisActions, false); }
void MainWindow::CreateFileActions() { CreateMenuGroup(this, FileRows, &m_FileActions, true); }
void MainWindow::CreateOpenActions() { CreateMenuGroup(this, OpenRows, &m_OpenActions, false); }
void MainWindow::CreateEditActions() { CreateMenuGroup(this, EditRows, &m_EditActions, true); }
void MainWindow::CreateLoggerActions() { CreateMenuGroup(this, LoggerRows, &m_LoggerActions, true); }
void MainWindow::CreateCosmarionActions() { CreateMenuGroup(this, CosmarionRows, &m_CosmarionActions, true); }

// Kept outside the lists that updateActions walks, so Help stays available during a run. It has to
// exist before CreateMenus adds it.
void MainWindow::CreateHelpAction()
{
    m_pHelpAction = new MultiAction(tr("Help"), this);
    m_pHelpAction->SetId(50);
    connect(m_pHelpAction, SIGNAL(triggered()), &m_WindowsManager, SLOT(ShowHelp()));
}

// Reads the action lists, the Help action and the language group, so it runs after all of them are
// made.
void MainWindow::CreateMenus()
{
    m_MenuBar.setStyleSheet(QStringLiteral(
        "QMenuBar {background-color: rgb(95, 95, 95); color: white }"
        "QMenuBar::item {background-color: rgb(95, 95, 95); color: white}"
        "QMenu {background-color: white; color: black}"
        "QMenu::item:selected {background-color: rgb(95, 95, 95); color: white}"
        "QMenu::item:disabled {background-color: white; color: rgb(192, 192, 192)}"));
    m_pFileMenu = m_MenuBar.addMenu(tr("File"));
    m_pEditMenu = m_MenuBar.addMenu(tr("Edit"));
    m_pLoggerMenu = m_MenuBar.addMenu(tr("Logger"));
    m_pHelpMenu = m_MenuBar.addMenu(tr("Help"));

    for (MultiAction* action : qAsConst(m_FileActions)) {
        m_pFileMenu->addAction(action);
        // Puts Open behind New. The finished menu reads New, Open, Save, Save As, Language, About,
        // a separator and Exit.
        if (action->GetId() == 7) {
            QMenu* openMenu = m_pFileMenu->addMenu(tr("Open"));
            for (MultiAction* open : qAsConst(m_OpenActions))
                openMenu->addAction(open);
        }
    }
    m_pLanguageMenu = m_pFileMenu->addMenu(tr("Language"));
    m_pLanguageMenu->addActions(m_MultiLanguage.m_ActionGroup.actions());

    // About is in none of the updated lists either, so no state disables it.
    m_pAboutAction = new MultiAction(tr("About"), this);
    connect(m_pAboutAction, SIGNAL(triggered()), &m_WindowsManager, SLOT(onAbout()));
    m_pAboutAction->SetId(6);
    m_pFileMenu->addAction(m_pAboutAction);
    m_pFileMenu->addSeparator();
    m_pFileMenu->addAction(m_pExitAction);

    for (MultiAction* action : qAsConst(m_EditActions))
        m_pEditMenu->addAction(action);
    for (MultiAction* action : qAsConst(m_LoggerActions))
        m_pLoggerMenu->addAction(action);
    QMenu* cosmarionMenu = m_pLoggerMenu->addMenu(tr("Cosmarion"));
    for (MultiAction* action : qAsConst(m_CosmarionActions))
        cosmarionMenu->addAction(action);
    m_pHelpMenu->addAction(m_pHelpAction);
    // The text given in the constructor predates the translations.
    m_pExitAction->setText(tr("Exit"));
}

void MainWindow::AddToolBarActions()
{
    const QPair<QList<MultiAction*>*, QToolBar*> bars[] = {{&m_BasicToolsActions, m_pBasicToolsBar},
                                                           {&m_WorkSpaceActions, m_pWorkSpaceBar},
                                                           {&m_AnalysisActions, m_pAnalysisBar}};
    for (const auto& bar : bars) {
        for (MultiAction* action : qAsConst(*bar.first)) {
            bar.second->addAction(action);
            // The bar creates the button when the action is added, so it can be asked for only
            // afterwards; the result may be null.
            QWidget* button = bar.second->widgetForAction(action);
            // The action is told its button and then filters the button's events. That lets it see
            // presses and hovering, which a plain action does not receive.
            action->SetFilterWidget(button);
            if (button)
                button->installEventFilter(action);
        }
    }
}

void MainWindow::CreateToolBars()
{
    // The lists must be filled by now, as the bars take their buttons from them.
    AddToolBarActions();
    const QString barStyle = QStringLiteral(
        "QToolBar {background-color: qlineargradient(spread:pad, x1:0.99435, y1:0.534, x2:1, y2:0, "
        "stop:0.505682 rgba(246, 246, 246, 255), stop:1 rgba(215, 215, 215, 255));}");
    for (QToolBar* bar : {m_pBasicToolsBar, m_pWorkSpaceBar, m_pAnalysisBar})
        bar->setStyleSheet(barStyle);
    m_pToolBarTabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pToolBarTabs->setDocumentMode(true);
    // At least 150 pixels wide, wider where a translation needs it: a fixed
    // width cut the longer tab names.
    m_pToolBarTabs->setStyleSheet(QStringLiteral(
        "QTabBar::tab { height: 20px; min-width: 150px; background-color: rgb(141,141,141); color: white}"
        "QTabBar {background-color: rgb(190,190,190)}"
        "QTabBar::tab:selected {background-color: rgb(238,238,238); color: black} "));
    // Adding a bar as a page makes it a child of the tab widget, so it shows only while its tab is
    // selected. The tab names are taken here, after the translations are installed.
    m_pToolBarTabs->addTab(m_pBasicToolsBar, tr("Basic Tools"));
    m_pToolBarTabs->addTab(m_pWorkSpaceBar, tr("Work Space"));
    m_pToolBarTabs->addTab(m_pAnalysisBar, tr("Analysis"));
}

// An id that no action has changes nothing. Setting the mark does not emit triggered, so the slots
// stay uncalled. For 51 the next updateActions overwrites the mark with the login state.
void MainWindow::SetCosmarionActionChecked(bool checked, int id)
{
    for (MultiAction* action : qAsConst(m_CosmarionActions))
        if (action->GetId() == id)
            action->setChecked(checked);
}

// Works everything out afresh from the current state and remembers nothing between calls, so it
// may be called at any time once Init has made the buttons and actions.
void MainWindow::updateActions()
{
    CWindowsManager& wm = m_WindowsManager;
    const bool busy = wm.m_bRunStarted || wm.m_bVideoTracking;

    CSetupInfo* setup = wm.m_pSetupWindow ? wm.m_pSetupWindow->GetSetupInfo() : nullptr;
    // States 1 and 6 are RunStartSent and RunStopping: the button is off while a start is pending
    // or a run is stopping. Testing `setup` first also covers the setup window, since without the
    // window `setup` is null and the later tests are skipped.
    const bool ready = setup && setup->CountEnabledMeasurements() > 0 && m_pRunButton->m_State != 1
                       && m_pRunButton->m_State != 6 && !wm.m_pSetupWindow->IsRateListEmpty();
    // A camera-locked start or stop keeps both buttons off until its wait ends,
    // so the recording cannot be toggled twice.
    const bool runnable = ready && wm.m_bLoggerDetected && !wm.m_bVideoTracking && !wm.m_bLockedWait;
    // `busy` is left out on purpose of the rule: during a run this same button has to stay usable
    // to stop it.
    m_pRunButton->setEnabled(runnable);
    m_pExperimentModeButton->setEnabled(runnable);

    // A missing history window counts as empty, which turns New and Save As off.
    const bool historyEmpty = !wm.m_pHistoryWindow || wm.m_pHistoryWindow->IsEmpty();
    CGraphWindow* graph = wm.m_pCurrentGraphWindow;
    // Needs an idle program and a current graph that is not in timing mode; with no graph the
    // whole analysis group is off.
    const bool analysis = !busy && graph && graph->IsNotTimingMode();
    XMLRPC* upload = XMLRPC::Of(m_pLogicManager);

    // Goes by id, so a tool-bar button and a menu entry with the same id, such as 8, always get
    // the same state.
    auto apply = [&](MultiAction* action) {
        switch (action->GetId()) {
        case 19: action->setChecked(wm.m_pHistoryWindow && wm.m_pHistoryWindow->m_bShown); break;
        case 20: action->setChecked(wm.m_pSetupWindow && wm.m_pSetupWindow->m_bShown); break;
        // With three windows a fourth can still be opened; at four the action goes off.
        case 24: action->setEnabled(wm.GetVideoAnalysisWindowCount() <= 3); break;
        case 27: action->setChecked(wm.m_bAlignToGrid); break;
        case 1:
        case 2: action->setEnabled(!busy); break;
        // These two need history, while Save asks for unsaved data: a project with history and no
        // changes offers Save As but not Save.
        case 7:
        case 9: action->setEnabled(!busy && !historyEmpty); break;
        case 8: action->setEnabled(!busy && wm.m_bUnsavedData); break;
        case 28: case 32: case 33: case 36: case 37: case 38: case 39: action->setEnabled(analysis); break;
        // Besides a detected logger this needs a type other than 12.0, for which the download
        // stays off.
        case 16: action->setEnabled(!busy && wm.m_bLoggerDetected && wm.m_LoggerType != 12.0); break;
        case 17: action->setEnabled(!busy && !wm.m_bLoggerDetected); break;
        // A detected logger is not required here, but the search flag must be clear.
        case 18: action->setEnabled(!busy && !wm.m_bTallyonSearch); break;
        case 51:
            action->setEnabled(!busy);
            // The mark shows the login, not the last click on the action.
            action->setChecked(upload && upload->m_bLoggedIn);
            break;
        // Needs a login and no upload under way, so it and 53 are not enabled together.
        case 52: action->setEnabled(upload && upload->m_bLoggedIn && !upload->IsUploading() && !busy); break;
        // `busy` plays no part, so an upload can be stopped even during a run.
        case 53: action->setEnabled(upload && upload->IsUploading()); break;
        // Unlike 52 this does not look at IsUploading and stays enabled while an upload goes on.
        case 54: action->setEnabled(upload && upload->m_bLoggedIn && !busy); break;
        case 11: case 12: case 13: case 14: case 15: action->setEnabled(!busy); break;
        default: break;
        }
    };
    for (const QList<MultiAction*>* list : {&m_WorkSpaceActions, &m_OpenActions, &m_FileActions,
                                           &m_BasicToolsActions, &m_AnalysisActions, &m_LoggerActions}) {
        for (MultiAction* action : *list)
            apply(action);
    }
    // Without an upload client these actions keep the state they had.
    if (upload)
        for (MultiAction* action : qAsConst(m_CosmarionActions))
            apply(action);
    for (MultiAction* action : qAsConst(m_EditActions))
        apply(action);

    bool recordReady = false;
    if (CVideoWindowBase* video = wm.m_pCurrentVideoAnalysisWindow) {
        // A recording clears the stream's owner: its own recorder keeps the
        // button usable so that the recording can be stopped.
        recordReady = video->RecordButtonUsable() && (wm.m_pCameraOwnerWindow || video->IsRecording());
    }
    // With no current video window the button is off, whatever the other flags say.
    m_pRecordButton->setEnabled(recordReady && !wm.m_bLockedWait);
    // The lock cannot be switched during a run, video tracking or a recording, so it keeps its
    // setting until they are over.
    m_pLockButton->setEnabled(!busy && !m_bRecording);
}
