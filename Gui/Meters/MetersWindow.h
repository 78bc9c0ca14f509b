#pragma once
#include "App/Window/SciventaWindow.h"

class CMetersView;
class CWorkspaceBase;
class QEvent;
class QResizeEvent;
namespace Ui {
class CMetersWindow;
}

// Shows the newest value of one measurement of the newest run as an analog,
// bar, colour or digital meter. The measurement is chosen by its position in
// the set-up's active measurements; nothing of the window is saved.
class CMetersWindow : public CSciventaWindow
{
    Q_OBJECT
public:
    CMetersWindow(CWorkspaceBase* workspace, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CMetersWindow() override;

    void SetMeterType(int kind);
    void SelectMeasurement(int position);

    CMetersView* View() const;
    Ui::CMetersWindow* m_pUi;

public Q_SLOTS:
    void StartRunning();
    void EndRunning();
    void UpdateNewData();
    void onSensorListChanged();
    void onMeasurmentChanged(int index);
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void on_btn_analog_clicked();
    void on_btn_bar_clicked();
    void on_btn_color_clicked();
    void on_btn_digital_clicked();
    void on_btn_analog_pressed();
    void on_btn_analog_released();

private Q_SLOTS:
    void onDataKeyDeleted(int key);

private:
    // The key at `position` of the newest run, or -1.
    int KeyInNewestRun(int position) const;
};
