#pragma once
#include "App/Window/SciventaWindow.h"
#include "Core/Data/SetupInfo.h"

#include <QObject>
#include <QTimer>

class CWorkspaceBase;

// TODO(stand-in): the full set-up window; its columns, cells and summary come
// with the set-up windows' issue.
class CFullSetupWindow : public CSciventaWindow
{
    Q_OBJECT
public:
    CFullSetupWindow(CWorkspaceBase* workspace, Qt::WindowFlags flags = Qt::WindowFlags());
};

// TODO(stand-in): the minimal set-up window (rate, duration, summary).
class CMinimalSetupWindow : public CSciventaWindow
{
    Q_OBJECT
public:
    CMinimalSetupWindow(CWorkspaceBase* workspace, Qt::WindowFlags flags = Qt::WindowFlags());
};

// TODO(stand-in): the set-up controller as far as the workspace and the run
// control use it. It owns the experiment set-up record and publishes it for
// the core; its request queue and dialogs come with the set-up issue.
class CSetupWindow : public QObject
{
    Q_OBJECT
public:
    explicit CSetupWindow(CWorkspaceBase* workspace);
    ~CSetupWindow() override;

    CSetupInfo* GetSetupInfo() { return &m_SetupInfo; }
    void Open();
    virtual void Show();
    virtual void Hide();
    void SetMode(int mode);
    int Mode() const { return m_Mode; }
    void StopSetupTimer(bool stop);
    void ResetForNewLogger(bool found);
    // TODO(stand-in): the rate list is offered for the selected sensors with an
    // enabled measurement; until the set-up windows fill it, it is empty
    // exactly when no such sensor is in the set-up record.
    bool IsRateListEmpty() const;

    bool m_bShown = true;
    CFullSetupWindow* m_pFullSetupWindow;
    CMinimalSetupWindow* m_pMinimalSetupWindow;
    // Started by the run control for a time-delayed start.
    QTimer m_TriggerDelayTimer;
    // The 1000 ms status poll while a logger is active.
    QTimer m_SetupTimer;
    bool m_bSetupDisabled = false;
    bool m_bOpened = false;

public Q_SLOTS:
    void disableSetup(bool stopTimer);
    void enableSetup();

private:
    CWorkspaceBase* m_pWorkspace;
    CSetupInfo m_SetupInfo;
    int m_Mode = 0;
};
