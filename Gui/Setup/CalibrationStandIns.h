#pragma once
#include "Core/Sensors/SensorsCalibration.h"

#include <QDialog>

// TODO(stand-in): the calibration and drop-counter dialogs come with the
// calibration dialogs' issue; these carry the calls and signals the calibrate
// cell uses, and accept at once.
class CalibrationDialog : public QDialog
{
    Q_OBJECT
public:
    CalibrationDialog(QWidget* parent, int sensorKind);
    void SetPort(int row) { m_Row = row; }
    void SetSensor(int sensorKind) { m_SensorKind = sensorKind; }
    void SetCurrentReading(double value, int raw)
    {
        m_CurrentReading = value;
        m_CurrentRaw = raw;
    }

    CalibrationValues m_Calibration;
    int m_Row = 0;
    int m_SensorKind;
    double m_CurrentReading = 0.0;
    int m_CurrentRaw = 0;

Q_SIGNALS:
    void calibrationModified(CalibrationValues values);
    void CalibrationIsOn(bool on);
};

class DropCounterCalibration : public QDialog
{
    Q_OBJECT
public:
    explicit DropCounterCalibration(QWidget* parent);
    void SetValues(int sensorKind) { m_SensorKind = sensorKind; }

    int m_SensorKind = -1;

Q_SIGNALS:
    void CalibrationIsOn(bool on);
};
