#pragma once
#include <QDialog>

namespace Ui {
class DropCounterCalibration;
}

// The volume of one drop for a drop-counter kind. OK writes it into the
// calibration store as the kind's factor with calibration type factor;
// Defaults resets the kind there. It keeps no copy of the factor. One per
// calibrate cell, its child. GUI thread only.
class DropCounterCalibration : public QDialog
{
    Q_OBJECT
public:
    explicit DropCounterCalibration(QWidget* parent);
    ~DropCounterCalibration() override;

    void SetValues(int sensorKind);
    Ui::DropCounterCalibration* Form() const { return ui; }

    int m_SensorKind = -1;

Q_SIGNALS:
    void CalibrationIsOn(bool on);

public Q_SLOTS:
    void onOK();
    void onCancel();
    void onDefaults();

private:
    void ShowFactor(double factor);

    Ui::DropCounterCalibration* ui;
};
