#pragma once
#include "Core/Sensors/SensorsCalibration.h"

#include <QDialog>
#include <QDoubleValidator>

class CFullSetupWindow;
class CSetupWindow;
class QLineEdit;
namespace Ui {
class CalibrationDialog;
}

// Calibrates one sensor kind against one reference value (offset) or two
// (two-point): the user types the true value of each point while the live
// reading is shown beside it, locks the point, which freezes the reading and
// the raw sample behind it, and presses Calibrate. The dialog hands the record
// on; the calibration store does the arithmetic. Shows a calibration in force
// and removes it on request. One per calibrate cell, its child. GUI thread only.
class CalibrationDialog : public QDialog
{
    Q_OBJECT
public:
    // Shown while no reading has arrived: formats as a zero with a minus sign.
    static constexpr double NoReading = -2.2250738585072014e-308;

    CalibrationDialog(QWidget* parent, int sensorKind);
    ~CalibrationDialog() override;

    void SetSensor(int sensorKind);
    void SetPort(int row) { m_Port = row; }
    void SetCurrentReading(double value, int raw);
    Ui::CalibrationDialog* Form() const { return ui; }

    // The dialog's copy of its kind's calibration (the calibrate cell copies
    // the store's record into it).
    CalibrationValues m_Calibration;
    int m_SensorKind;
    int m_Port = -1;
    double m_CurrentReading = NoReading;
    int m_CurrentRaw = -1;

Q_SIGNALS:
    void calibrationModified(CalibrationValues values);
    void FirstReadingHasArrived(bool arrived);
    void CalibrationIsOn(bool on);

public Q_SLOTS:
    int exec() override;
    void reject() override;
    void CalibrateReleased();
    void on_cancelButton_released();
    void on_defaultButton_released();
    void Set1Checked(bool checked);
    void Set2Checked(bool checked);
    void DisableFirstPointRow(bool disable);
    void DisableSecondPointRow(bool disable);
    void HideSecondPointRow(bool hide);
    void valueEditFinished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    int DefaultType() const;
    CSetupWindow* Controller() const;
    // The link device sends readings only while asked to: the full set-up
    // window's flag says so. Returns false when the dialog went meanwhile.
    bool LinkDeviceStep(bool on);
    // Cancel, the close button and Escape: nothing is kept.
    void CancelSteps();
    void LockPoint(bool checked, int point);
    // A reference text as the validator reads it; false unless acceptable.
    bool ParseReference(const QString& text, double* value) const;
    void ShowReference(QLineEdit* edit, double value);
    void Warn(const QString& text, bool critical);

    QWidget* m_pParentWidget;
    QDoubleValidator m_ValueValidator;
    Ui::CalibrationDialog* ui;
    bool m_bSuppressValueCheck = false;
    bool m_bValueRejected = false;
    // Set while the dialog closes or a range message is up: a field losing the
    // focus then is not checked (again).
    bool m_bClosing = false;
    bool m_bRunning = false;
};
