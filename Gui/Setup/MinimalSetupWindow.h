#pragma once
#include "App/Window/SciventaWindow.h"

class CSetupWindow;
class CWorkspaceBase;
class QLabel;
class QPushButton;

// TODO(stand-in): the minimal set-up window ("Current Setup Summary"); its
// summary rows come with the set-up cells' issue. It mirrors the rate and the
// duration and switches to the full window.
class CMinimalSetupWindow : public CSciventaWindow
{
    Q_OBJECT
public:
    CMinimalSetupWindow(CWorkspaceBase* workspace, Qt::WindowFlags flags = Qt::WindowFlags());
    void SetupWindow() override;
    int SaveToStream(QDataStream&) override { return 0; }
    int LoadFromStream(QDataStream&) override { return 0; }
    void RebuildSummaryRows() {}
    void ClearRows() {}

    QLabel* m_pRateLabel;
    QLabel* m_pDurationLabel;
    QPushButton* m_pFullSetupButton;
    CSetupWindow* m_pSetupWindow = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private Q_SLOTS:
    void onFullSetupButton();
};
