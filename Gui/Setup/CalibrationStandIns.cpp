/*
 * Gives each dialog its translated window title; CalibrationDialog also takes the sensor kind it
 * starts with.
 */
#include "Gui/Setup/CalibrationStandIns.h"

CalibrationDialog::CalibrationDialog(QWidget* parent, int sensorKind) : QDialog(parent), m_SensorKind(sensorKind)
{
    setWindowTitle(tr("Calibration"));
}

DropCounterCalibration::DropCounterCalibration(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Drop Counter Calibration"));
}
