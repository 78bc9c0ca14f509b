#pragma once
#include "App/Window/SciventaWindow.h"

class CSetupWindow;
class CWorkspaceBase;
class QLabel;
class QTableWidget;
namespace Ui {
class CMinimalSetupWindow;
}

// The compact set-up window, "Current Setup Summary": one summary row per
// selected sensor with a bubble per enabled measurement, the rate and duration
// mirrored from the full window, and the switch to it. It holds no set-up data:
// it reads the set-up record through the controller and writes every change
// back through it. GUI thread only.
class CMinimalSetupWindow : public CSciventaWindow
{
    Q_OBJECT
public:
    static constexpr int RowHeight = 40;
    static constexpr int SeparatorHeight = 2;

    CMinimalSetupWindow(CWorkspaceBase* workspace, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CMinimalSetupWindow() override;

    void SetupWindow() override;
    // Sets the texts taken in the constructor again, in the language
    // installed since (the window is built before the translations).
    void Retranslate();
    // The window keeps no data of its own in a project: only its tag.
    int SaveToStream(QDataStream&) override { return 0; }
    int LoadFromStream(QDataStream&) override { return 0; }

    QLabel* SamplingRateLabel() const { return m_pRateLabel; }
    QLabel* DurationLabel() const { return m_pDurationLabel; }
    QTableWidget* Table() const;
    bool IsRunning() const { return m_bRunning; }

    void RebuildSummaryRows();
    void ClearRows();
    void AddSummaryRow(int position);

    Ui::CMinimalSetupWindow* m_pUi;
    QWidget* m_pMainWidget;
    QLabel* m_pRateLabel;
    QLabel* m_pDurationLabel;
    CSetupWindow* m_pSetupWindow = nullptr;

public Q_SLOTS:
    void on_FullSetupButton_clicked();
    void SensorActiveCheckBoxClicked(int sensor, int measurement, bool on);
    void SensorMeasurementClosed(int sensor, int measurement);
    void StartRunning();
    void EndRunning();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void SetRowsActive(bool active);
    // The workspace manager re-counts the experiment modes the set-up allows.
    void RecountExperimentModes();

    bool m_bRunning = false;
};
