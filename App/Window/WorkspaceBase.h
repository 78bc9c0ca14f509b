#pragma once
#include <QMdiArea>
#include <QPointer>

class CCalculator;
class CDataManager;
class CGraphWindow;
class CMetersWindow;
class CSciventaSignals;
class CSciventaWindow;
class CSensorInfo;
class CTableWindow;
class CVideoWindowBase;
class cnoteswindow;

// What a data window needs of the workspace manager, without depending on the
// shell: the grid switch, the hub, the data store, the window factories and the
// bookkeeping of the current window of each kind. The workspace manager derives
// from it; a window test builds this base with a store and a hub of its own.
// GUI thread only.
class CWorkspaceBase : public QMdiArea
{
    Q_OBJECT
public:
    explicit CWorkspaceBase(QWidget* parent = nullptr);
    ~CWorkspaceBase() override;

    // A graph, table or video-analysis window became the active one.
    virtual void MakeCurrentWindow(CSciventaWindow* window);
    // The current window of a kind is closing: another window of its kind
    // becomes current, or none.
    virtual void SelectOtherWindow(CSciventaWindow* closing);

    // Factories: each creates, adds and shows a window and returns it (null
    // where the workspace makes no windows of that kind, as this base does).
    virtual CGraphWindow* CreateGraphWindow();
    virtual CTableWindow* CreateTableWindow();
    virtual CMetersWindow* CreateMeterWindow();
    virtual CCalculator* CreateCalculatorWindow();
    virtual cnoteswindow* CreateNotesWindow();
    virtual void CreateNotesWindowWithText(const QString& text);
    virtual void GetOrCreateVideoAnalysisWindow(const QString& path, int folderId);
    // A window added a run to the data store (video tracking): the history
    // shows it.
    virtual void ShowNewRun();

    // The window of each kind that receives new runs and commands, or null.
    virtual CGraphWindow* CurrentGraphWindow() const;
    virtual CTableWindow* CurrentTableWindow() const;
    virtual CVideoWindowBase* CurrentVideoAnalysisWindow() const;

    // What the set-up controller needs of the run control: whether a logger
    // has been found, and the run button's state and width.
    virtual bool IsLoggerDetected() const;
    virtual void EnableRunButton(bool enabled);
    virtual void SetRunButtonExtended(bool extended);

    // The one seam through which windows reach the core. Windows keep series
    // keys, never series pointers, and look a series up here at each use.
    virtual CDataManager* DataStore() const;
    virtual const CSensorInfo* Catalogue() const;
    CSciventaSignals* Signals() const { return m_pSignals; }
    void SetDataStore(CDataManager* store) { m_pDataStore = store; }
    void SetCatalogue(const CSensorInfo* catalogue) { m_pCatalogue = catalogue; }

    // Blocks for `milliseconds` while the event loop keeps running (set-up
    // dialogs reach it here, the shell through the workspace manager).
    static void WaitMs(int milliseconds);

    bool m_bAlignToGrid = true;
public Q_SLOTS:
    // The set-up's delayed start has waited its time.
    virtual void TriggerDelayTimout() {}

public:
    CSciventaSignals* m_pSignals = nullptr;
    // The video-analysis window whose camera streams, or null: at most one
    // window streams at a time.
    QPointer<CVideoWindowBase> m_pCameraOwnerWindow;

protected:
    // Windows reach the workspace while they close down, so they go while it
    // is still whole; a derived workspace calls this first in its destructor.
    void DeleteWindows();

    CDataManager* m_pDataStore = nullptr;
    const CSensorInfo* m_pCatalogue = nullptr;
};
