/*
 * Lets the user edit the drop volume that the calibration store keeps as a sensor kind's factor.
 * SetValues picks the kind and loads its factor, so it has to run before OK or Defaults, which
 * both act on m_SensorKind. Both report through CalibrationIsOn; OK then closes the dialog, while
 * Defaults leaves it open with the factor shown.
 */
#include "Gui/Setup/DropCounterCalibration.h"

#include "Base/CoreAccess.h"
#include "App/Window/Modal.h"
#include "Core/Logic/LogicManager.h"
#include "ui_DropCounterCalibration.h"

#include <cmath>

DropCounterCalibration::DropCounterCalibration(QWidget* parent) : QDialog(parent), ui(new Ui::DropCounterCalibration)
{
    ui->setupUi(this);
    m_SensorKind = -1;
    connect(ui->okButton, SIGNAL(released()), this, SLOT(onOK()));
    connect(ui->CancelButton, SIGNAL(released()), this, SLOT(onCancel()));
    connect(ui->defaultButton, SIGNAL(released()), this, SLOT(onDefaults()));
}

DropCounterCalibration::~DropCounterCalibration() { delete ui; }

void DropCounterCalibration::ShowFactor(double factor)
{
    ui->VolumeLineEdit->setText(QStringLiteral("%1").arg(factor, 0, 'g'));
}

void DropCounterCalibration::SetValues(int sensorKind)
{
    m_SensorKind = sensorKind;
    if (g_pLogicManager)
        ShowFactor(g_pLogicManager->m_SensorsCalibration.Values(sensorKind).m_Factor);
}

void DropCounterCalibration::onOK()
{
    bool ok = false;
    const double volume = ui->VolumeLineEdit->text().toDouble(&ok);
    // "inf" and "nan" convert too; neither is a volume.
    if (!ok || !std::isfinite(volume) || volume <= 0.0) {
        Modal::Ask(this, tr("Sciventa"), tr("Invalid input"), QMessageBox::Ok, QMessageBox::Ok,
                   QMessageBox::Warning);
        return;
    }
    // The store's own operation: type and factor change together under its
    // lock, so a conversion on a protocol thread never sees one without the other.
    if (g_pLogicManager)
        g_pLogicManager->m_SensorsCalibration.SetFactorCalibration(m_SensorKind, volume);
    emit CalibrationIsOn(true);
    // Cancel ends with the same result code, so CalibrationIsOn is what tells the two apart.
    done(0);
}

void DropCounterCalibration::onCancel() { done(0); }

void DropCounterCalibration::onDefaults()
{
    double factor = 0.0;
    if (g_pLogicManager) {
        CSensorsCalibration& store = g_pLogicManager->m_SensorsCalibration;
        store.ResetSensor(m_SensorKind);
        // Read after the reset, so the field shows what the store then holds.
        factor = store.Values(m_SensorKind).m_Factor;
        store.SetCalibrationType(m_SensorKind, CalibrationNone);
    }
    emit CalibrationIsOn(false);
    ShowFactor(factor);
}
