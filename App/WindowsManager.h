#pragma once
#include "Base/ShellExport.h"
#include "Analysis/Functions.h"
#include "App/Window/WorkspaceBase.h"
#include "Gui/Analysis/AnalysisHost.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>

class CCalculator;
class CExperimentModeDialog;
class CGraphWindow;
class CHistoryWindow;
class CMetersWindow;
class CRunCommands;
class CSensorInfo;
class CSetupInfo;
class CSetupWindow;
class CTableWindow;
class CVideoWindowBase;
class CustomRunButton;
class MainWindow;
class QProgressDialog;
class QTimer;
class cnoteswindow;

// The multi-document workspace and main controller: it owns the hub, the
// history window, the set-up controller and the analysis object, creates,
// finds, places and closes the data windows, and runs the run button's state
// machine. It is the analysis dialogs' host.
class CWindowsManager : public CWorkspaceBase, public IAnalysisHost
{
    Q_OBJECT
public:
    // At most this many video-analysis windows exist at a time.
    static constexpr int MaxVideoAnalysisWindows = 4;
    // Width of the left column that holds the set-up and history windows.
    static constexpr int LeftColumnWidth = 380;

    explicit CWindowsManager(MainWindow* parent);
    ~CWindowsManager() override;

    void Init();
    // The windows the constructor built take their texts again once the
    // translations are installed.
    void RetranslateConstructedWindows();

    SV_SHELL_EXPORT CGraphWindow* CreateGraphWindow() override;  // exported for the plug-in's test (tests/app/tst_videoplugin)
    SV_SHELL_EXPORT CTableWindow* CreateTableWindow() override;
    SV_SHELL_EXPORT CMetersWindow* CreateMeterWindow() override;
    CCalculator* CreateCalculatorWindow() override;
    cnoteswindow* CreateNotesWindow() override;
    void CreateNotesWindowWithText(const QString& text) override;
    void CreateVideoAnalysisWindow();

    CGraphWindow* FindLastGraphWindow() const;
    CVideoWindowBase* FindLastVideoAnalysisWindow() const;
    void SelectOtherGraphWindow(CSciventaWindow* closing);
    void SelectOtherTableWindow(CSciventaWindow* closing);
    void SelectOtherVideoAnalysisWindow(CSciventaWindow* closing);
    void GetOrCreateVideoAnalysisWindow(const QString& path, int folderId) override;
    void ShowNewRun() override;
    CGraphWindow* CurrentGraphWindow() const override;
    CTableWindow* CurrentTableWindow() const override;
    CVideoWindowBase* CurrentVideoAnalysisWindow() const override;
    bool IsLoggerDetected() const override { return m_bLoggerDetected; }
    void EnableRunButton(bool enabled) override;
    void SetRunButtonExtended(bool extended) override;
    // The logic manager's store and catalogue, unless a test set its own.
    CDataManager* DataStore() const override;
    const CSensorInfo* Catalogue() const override;
    SV_SHELL_EXPORT int GetVideoAnalysisWindowCount() const;  // exported for the plug-in's test (tests/app/tst_videoplugin)

    void ShowHistoryWindow(bool show);
    void ShowSetupWindow(bool show);
    void CloseAllDataWindows();
    void ResetWorkspace();

    bool HasUnsavedData() const { return m_bUnsavedData; }
    // The "Sciventa" folder in the user's documents (created when missing),
    // or an empty text when the system reports no documents location.
    static QString GetDataDirectory();
    // Title part of a project path: the file name up to its first dot.
    static QString ProjectBaseName(const QString& path);
    // The help page for a language code, "en" when that language has none.
    static QString HelpPagePath(const QString& programDir, const QString& code);
    // Version label of a firmware image: the four characters after "ver" in
    // the file name (not the folders), empty when the name has none.
    static QString FirmwareVersionText(const QString& path);
    // Firmware blocks are 1024 bytes, counted in 16 bits.
    static constexpr qint64 MaxFirmwareBytes = qint64(65536) * 1024;
    // Logger inputs usable for a timing run: the experiment-mode button's rule,
    // or (statusRule) the stricter one applied to each logger status report.
    static int CountTimingInputs(const CSetupInfo& setup, const CSensorInfo& catalogue, double loggerType,
                                 bool statusRule);
    // The current project file (empty: the next Save asks for a name).
    QString CurrentProjectFile() const;

    // Tests put in their own; null gives back the logic manager's.
    void SetRunCommands(CRunCommands* commands);

    // What the analysis dialogs use (IAnalysisHost).
    CFunctions& Functions() override { return m_Functions; }
    int GetCursorRange(int* first, int* last, int* xKey) const override;
    void GetPlotKeys(QList<int>* keys) const override;
    CSetupInfo* GetSetupInfo() const override;
    void AnnounceFunctionResult(int sourceKey, int newKey, int third, bool deletable, bool expand) override;

    void MakeCurrentWindow(CSciventaWindow* window) override;
    void SelectOtherWindow(CSciventaWindow* closing) override;

    CHistoryWindow* m_pHistoryWindow;
    CSetupWindow* m_pSetupWindow;
    QPointer<CGraphWindow> m_pGraphWindow;
    QPointer<CTableWindow> m_pTableWindow;
    QPointer<CMetersWindow> m_pMetersWindow;
    QPointer<CCalculator> m_pCalculatorWindow;
    QPointer<cnoteswindow> m_pNotesWindow;
    QPointer<CVideoWindowBase> m_pVideoAnalysisWindow;
    MainWindow* m_pMainWindow;
    CFunctions m_Functions;
    QProgressDialog* m_pProgressDialog = nullptr;
    bool m_bLoggerDetected = false;
    bool m_bRunStarted = false;
    bool m_bTallyonSearch = false;
    bool m_bVideoTracking = false;
    double m_LoggerType = 0.0;
    QPointer<CGraphWindow> m_pCurrentGraphWindow;
    QPointer<CTableWindow> m_pCurrentTableWindow;
    QPointer<CVideoWindowBase> m_pCurrentVideoAnalysisWindow;
    bool m_bUnsavedData = false;
    bool m_bVideoRecording = false;
    bool m_bVideoLock = false;
    bool m_bRecordButtonReady = true;
    CExperimentModeDialog* m_pExperimentModeDialog = nullptr;
    QTimer* m_pLoggerProtectionTimer;
    // A firmware update that makes no progress for this long has failed.
    QTimer* m_pFirmwareWatchdog;
    // A streaming run on a USB or link-device port whose data stopped: the
    // user is asked once whether to end it; data arriving again clears it.
    QTimer* m_pDataWatchdog = nullptr;
    QElapsedTimer m_LastRunData;
    int m_nSilenceLimitMs = 0;
    bool m_bSilenceTold = false;
    QPointer<QMessageBox> m_pSilenceBox;
    // Set while a wait of a camera-locked start or stop runs.
    bool m_bLockedWait = false;
    // -1 no verdict yet, 0 the boot loader refused the image, 1 it accepted it.
    int m_FirmwareResult = -1;
    bool m_bFirmwareUpdating = false;

    // A test sets a result here to skip the project writer; NoStandIn uses it.
    static constexpr int NoStandIn = -1000;
    int m_StandInSaveResult = NoStandIn;

Q_SIGNALS:
    void runBtns_play();
    void runBtns_delayPlay(int);
    void runBtns_stop();

public Q_SLOTS:
    void onOpenHisoryWindow(bool show);
    void onOpenSetupWindow(bool show);
    void onOpenGraphWindow();
    void onOpenTableWindow();
    void onOpenMeterWindow();
    SV_SHELL_EXPORT void onOpenVideoWindow();  // exported for the plug-in's test (tests/app/tst_videoplugin)
    void onOpenCalcWindow();
    void onOpenNotesWindow();
    void InitWindowsArrangement();
    void UpdateWindowsArrangement();

    void onLoggerConnect();
    void onDownload();
    void OnRun();
    void userStartedRun();
    void loggerStartedRunning();
    void VideoTrackingOn(int);
    void VideoTrackingOff();
    void loggerFinishedRunning();
    void OnRunData();
    void CheckDataWatchdog();
    void TriggerDelayTimout() override;
    void loggerDetected(bool found);
    void loggerDisconnected();
    void LoggerEnteredBootLoaderMode();
    void LoggerBootLoaderProgUpdate(int percent, QString text);
    void FirmwareUpdateFailed();
    void LoggerBootLoaderFinshed(int result);
    void LoggerDownloadStarted();
    void LoggerDownloadFinshed();
    void OnManual();
    void OnPrint();
    void onAlign2Grid(bool on);
    void OnVideoRecordButton();
    void OnVideoRecord();
    void OnVideoLock();
    void OnVideoRecordButtonTimer();
    void OnVideoRecordStopped();

    void onHasNewDataToSave();
    void onNoMoredataToSave();
    // 0 saved, -1 no file name chosen, anything else a failed save (shown).
    int OnSave();
    void OnSaveAs();
    void OnNew();
    void OnOpen();
    void onUndo();
    void onRedo();
    void onCut();
    void onCopy();
    void onPaste();
    void ShowHelp();
    void onAbout();
    void onFirmWareUpdate();
    void onOpenRecent() {}
    void onOpenSamples() {}
    void onHome() {}

    // The experiment-mode command, its dialog hand-off and the re-count of
    // timing inputs on every logger status.
    void OnExperimentModeButton();
    void AcceptExperimentMode(bool accepted);
    void OnLoggerStatusArrived(int);
    void onCurveFitFunc();
    void onStatisticsFunc();
    void onMathFunc();
    void onSlopeFunc();
    void onAreaFunc();
    void onAveragingFunc();
    void onPhotogateFunc();
    // Direct analysis commands (no action connects them).
    void onLinearCurveFitFunc();
    void onQuadraticCurveFitFunc();
    void onDerivativeMathFunc();
    void onIntegralMathFunc();
    void onEnableCosmarion();
    void onUpload2Cosmarion();
    void onStopUpload2Cosmarion();
    void onOnlineUpload2Cosmarion();

protected:
    void resizeEvent(QResizeEvent* event) override;

public:
    // Where a new data window of `window`'s size goes: wholly inside the
    // workspace and right of the set-up and history column while that shows,
    // at the top or cascaded from the windows already placed there.
    QPoint NewWindowPlace(const QMdiSubWindow* window) const;

private:
    class LockedWait;
    CustomRunButton* RunButton() const;
    void AddDataWindow(CSciventaWindow* window, bool callSetup);
    template <class T>
    T* FindLast(const CSciventaWindow* except = nullptr) const;
    void EndFirmwareUpdate(const QString& message);
    int SaveProject(const QString& path);
    void EmptyWorkspace();
    bool MayDiscardWorkspace();
    void SetProjectTitle(bool withFile);
    void HideProgressAfterLoss();

    CRunCommands* m_pRunCommands;
};
