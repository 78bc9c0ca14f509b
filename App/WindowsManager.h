#pragma once
#include "Analysis/Functions.h"
#include "App/Window/WorkspaceBase.h"

#include <QPointer>

class CCalculator;
class CGraphWindow;
class CHistoryWindow;
class CMetersWindow;
class CRunCommands;
class CSetupWindow;
class CTableWindow;
class CVideoAnlysisWindow;
class CustomRunButton;
class MainWindow;
class QProgressDialog;
class QTimer;
class cnoteswindow;

// The multi-document workspace and main controller: it owns the hub, the
// history window, the set-up controller and the analysis object, creates,
// finds, places and closes the data windows, and runs the run button's state
// machine.
class CWindowsManager : public CWorkspaceBase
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

    void CreateGraphWindow();
    void CreateTableWindow();
    void CreateMeterWindow();
    void CreateCalculatorWindow();
    void CreateNotesWindow();
    void CreateNotesWindowWithText(const QString& text);
    void CreateVideoAnalysisWindow();

    CGraphWindow* FindLastGraphWindow() const;
    CVideoAnlysisWindow* FindLastVideoAnalysisWindow() const;
    void SelectOtherGraphWindow(CSciventaWindow* closing);
    void SelectOtherTableWindow(CSciventaWindow* closing);
    void SelectOtherVideoAnalysisWindow(CSciventaWindow* closing);
    void GetOrCreateVideoAnalysisWindow(const QString& path, int folderId);
    int GetVideoAnalysisWindowCount() const;

    void ShowHistoryWindow(bool show);
    void ShowSetupWindow(bool show);
    void CloseAllDataWindows();
    void ResetWorkspace();

    bool HasUnsavedData() const { return m_bUnsavedData; }
    // 0 saved, -1 no file name chosen, anything else a failed save.
    int OnSave();

    // Blocks for `milliseconds` while the event loop keeps running.
    static void WaitMs(int milliseconds);
    // Tests put in their own; null gives back the logic manager's.
    void SetRunCommands(CRunCommands* commands);

    void MakeCurrentWindow(CSciventaWindow* window) override;
    void SelectOtherWindow(CSciventaWindow* closing) override;

    CHistoryWindow* m_pHistoryWindow;
    CSetupWindow* m_pSetupWindow;
    QPointer<CGraphWindow> m_pGraphWindow;
    QPointer<CTableWindow> m_pTableWindow;
    QPointer<CMetersWindow> m_pMetersWindow;
    QPointer<CCalculator> m_pCalculatorWindow;
    QPointer<cnoteswindow> m_pNotesWindow;
    QPointer<CVideoAnlysisWindow> m_pVideoAnalysisWindow;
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
    QPointer<CVideoAnlysisWindow> m_pCurrentVideoAnalysisWindow;
    QPointer<CVideoAnlysisWindow> m_pCameraOwnerWindow;
    bool m_bUnsavedData = false;
    bool m_bVideoRecording = false;
    bool m_bVideoLock = false;
    bool m_bRecordButtonReady = true;
    QObject* m_pExperimentModeDialog = nullptr;
    QTimer* m_pLoggerProtectionTimer;
    // A firmware update that makes no progress for this long has failed.
    QTimer* m_pFirmwareWatchdog;
    // Set while a wait of a camera-locked start or stop runs.
    bool m_bLockedWait = false;
    // -1 no verdict yet, 0 the boot loader refused the image, 1 it accepted it.
    int m_FirmwareResult = -1;
    bool m_bFirmwareUpdating = false;

    // TODO(stand-in): what OnSave reports until the project writer exists.
    int m_StandInSaveResult = -1;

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
    void onOpenVideoWindow();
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
    void TriggerDelayTimout();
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

    void onHasNewDataToSave();
    void onNoMoredataToSave();
    // TODO(stand-in): the experiment-mode command and the logger-status
    // re-evaluation come with their own issue.
    void OnExperimentModeButton();
    void OnLoggerStatusArrived(int);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class LockedWait;
    CustomRunButton* RunButton() const;
    void AddDataWindow(CSciventaWindow* window, bool callSetup);
    template <class T>
    T* FindLast(const CSciventaWindow* except = nullptr) const;
    void EndFirmwareUpdate(const QString& message);
    void HideProgressAfterLoss();

    CRunCommands* m_pRunCommands;
};
