#pragma once
#include <QMdiArea>

class CSciventaSignals;
class MainWindow;

// The multi-document workspace and main controller.
// TODO(stand-in): only what start-up and exit need; the workspace issue brings
// the window factories, run control and the rest of its commands.
class CWindowsManager : public QMdiArea
{
    Q_OBJECT
public:
    explicit CWindowsManager(MainWindow* parent);
    ~CWindowsManager() override;

    void Init();
    bool HasUnsavedData() const { return m_bUnsavedData; }
    // 0 saved, -1 no file name chosen, anything else a failed save.
    int OnSave();

    MainWindow* m_pMainWindow;
    CSciventaSignals* m_pSignals;
    bool m_bVideoTracking = false;
    bool m_bUnsavedData = false;

    // TODO(stand-in): what OnSave reports until the project writer exists.
    int m_StandInSaveResult = -1;

public Q_SLOTS:
    void OnRun();
    void OnManual();
    void onHasNewDataToSave();
    void onNoMoredataToSave();
};
