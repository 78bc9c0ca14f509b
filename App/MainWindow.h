#pragma once
#include "Base/ShellExport.h"
#include "App/Window/MultiAction.h"
#include "App/MultiLanguage.h"
#include "App/WindowsManager.h"

#include <QAbstractScrollArea>
#include <QMenuBar>
#include <QMessageBox>

class CLogicManager;
class CustomRecordButton;
class CustomRunButton;
class QAction;
class QPushButton;
class QHBoxLayout;
class QTabWidget;
class QTimer;
class QToolBar;
class QVBoxLayout;

// The one main window: menu bar, top bar and the multi-document workspace.
class MainWindow : public QAbstractScrollArea
{
    Q_OBJECT
public:
    SV_SHELL_EXPORT explicit MainWindow(QWidget* parent = nullptr);
    SV_SHELL_EXPORT ~MainWindow() override;

    // Later leaves out the loggers: the program shows its window first and
    // then starts the logger search, whose port list costs the GUI thread
    // a noticeable time.
    enum class Loggers { StartNow, Later };
    SV_SHELL_EXPORT void Init(Loggers loggers = Loggers::StartNow);  // exported for the plug-in's test (tests/app/tst_videoplugin)
    // Creates the loggers and starts their detection, once.
    void StartLoggerSearch();
    // Texts taken in the constructor, before the translations were installed,
    // set again; the title and the language names stay as they were taken.
    void RetranslateConstructedTexts();
    void ConnectSignals();
    void HideModelessMessage();
    QMessageBox::StandardButton AskStopRunningLogger();
    // On Yes the project is saved; `saveResult` receives OnSave's result
    // (0 saved, -1 no file chosen, other values a failed save).
    QMessageBox::StandardButton AskSaveChanges(int* saveResult = nullptr);
    void CreateRunButtons();
    void SetupLayout();
    void ArrangeTopBar();
    void SetExperimentMode(int mode);

    void CreateBasicToolsActions();
    void CreateWorkSpaceActions();
    void CreateAnalysisActions();
    void CreateFileActions();
    void CreateOpenActions();
    void CreateEditActions();
    void CreateLoggerActions();
    void CreateCosmarionActions();
    void CreateHelpAction();
    void CreateMenus();
    void CreateToolBars();
    void AddToolBarActions();
    void SetCosmarionActionChecked(bool checked, int id);

    CLogicManager* m_pLogicManager = nullptr;
    MultiLanguage m_MultiLanguage;
    CWindowsManager m_WindowsManager;
    CustomRunButton* m_pRunButton = nullptr;
    QString m_Title;
    CustomRecordButton* m_pRecordButton = nullptr;
    QPushButton* m_pLockButton = nullptr;
    bool m_bRecording = false;
    bool m_bLoggersStarted = false;
    QPushButton* m_pExperimentModeButton = nullptr;
    int m_ExperimentMode = 0;
    QMessageBox* m_pModelessMessageBox = nullptr;
    QVBoxLayout* m_pMainLayout = nullptr;
    QWidget* m_pTopBar = nullptr;
    QHBoxLayout* m_pTopBarLayout = nullptr;
    QWidget* m_pCentralWidget = nullptr;
    QVBoxLayout* m_pCentralLayout = nullptr;
    QMenuBar m_MenuBar;
    QTabWidget* m_pToolBarTabs = nullptr;
    QToolBar* m_pBasicToolsBar = nullptr;
    QToolBar* m_pWorkSpaceBar = nullptr;
    QToolBar* m_pAnalysisBar = nullptr;
    QTimer* m_pUpdateTimer = nullptr;
    QAction* m_pExitAction = nullptr;
    MultiAction* m_pHelpAction = nullptr;
    MultiAction* m_pAboutAction = nullptr;
    QList<MultiAction*> m_BasicToolsActions;
    QList<MultiAction*> m_WorkSpaceActions;
    QList<MultiAction*> m_AnalysisActions;
    QList<MultiAction*> m_FileActions;
    QList<MultiAction*> m_OpenActions;
    QList<MultiAction*> m_EditActions;
    QList<MultiAction*> m_LoggerActions;
    QList<MultiAction*> m_CosmarionActions;
    QMenu* m_pFileMenu = nullptr;
    QMenu* m_pEditMenu = nullptr;
    QMenu* m_pLoggerMenu = nullptr;
    QMenu* m_pHelpMenu = nullptr;
    QMenu* m_pLanguageMenu = nullptr;

public Q_SLOTS:
    void showModelessMessage(QString title, QString text, bool okButton = true);
    void OnStartRecording();
    void OnStopRecording();
    void OnVideoLock(bool locked);
    void onExit(QCloseEvent* event = nullptr);
    SV_SHELL_EXPORT void updateActions();  // exported for the plug-in's test (tests/app/tst_videoplugin)

protected:
    void closeEvent(QCloseEvent* event) override;
};

extern MainWindow* g_pMainWindow;
