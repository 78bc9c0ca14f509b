/*
 * Draws the two kinds of line in the minimal set-up window, one for a selected sensor and one for
 * a measurement under it, and turns presses on them into signals. Both work from pointers to the
 * set-up and the sensor catalogue, which must be in place before SetSensor or SetMeasurement looks
 * up its data by index. Those setters store the full text; the resize handlers then place the
 * labels at fixed offsets and shorten that text to fit. Neither class edits the set-up: the
 * signals leave that to whoever listens.
 */
#include "Gui/Setup/SetupSummary.h"

#include "Base/CoreAccess.h"
#include "Base/Helpers.h"
#include "Core/Data/SetupInfo.h"
#include "Core/Logic/LogicManager.h"
#include "Core/Sensors/SensorInfo.h"
#include "ui_SetupSummaryMeasurement.h"
#include "ui_SetupSummaryRow.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {
const QColor Band(227, 227, 227);

// Null stands for a missing catalogue or a kind outside 0 to SensorKindCount - 1, so a caller may
// pass -1 for "no sensor". The pointer leads into the catalogue, which keeps ownership.
const CSensorRecord* RecordOf(const CSensorInfo* catalogue, int kind)
{
    if (!catalogue || kind < 0 || kind >= SensorKindCount)
        return nullptr;
    return &catalogue->m_Sensors[kind];
}

QString Elided(const QLabel* label, const QString& text, int width)
{
    return label->fontMetrics().elidedText(text, Qt::ElideRight, width);
}
}  // namespace

// ---- Sensor row ----

CSetupSummaryRow::CSetupSummaryRow(QWidget* parent) : QWidget(parent), m_pUi(new Ui::CSetupSummaryRow)
{
    m_pUi->setupUi(this);
    m_pUi->calibratedIconLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pUi->zeroIconLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pUi->portLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// The form object only holds pointers; the labels and the check box are children of this widget,
// and Qt deletes them with it.
CSetupSummaryRow::~CSetupSummaryRow() { delete m_pUi; }

// Ports count in pairs from 6: ports 6 and 7 give 1, ports 8 and 9 give 2. Callers first test for
// a port above 5, since 5 would give 0.
int CSetupSummaryRow::HighPortNumber(int port) { return int(std::floor((port - 6) * 0.5)) + 1; }

// Measured from the right edge so that it moves with the row: at width 300 it covers x 262 to 286
// and y 5 to 35.
QRect CSetupSummaryRow::PropertiesArea(int width) { return QRect(QPoint(width - 38, 5), QPoint(width - 14, 35)); }

int CSetupSummaryRow::PortOfSensor() const
{
    const CSelectedSensor* sensor = m_pSetupInfo ? m_pSetupInfo->GetSelectedSensor(m_SensorIndex) : nullptr;
    return sensor ? sensor->m_nPortCode : -1;
}

void CSetupSummaryRow::SetSensor(int sensorIndex, int measurementIndex)
{
    // Stored before anything else because PortOfSensor, called further down, reads m_SensorIndex.
    m_SensorIndex = sensorIndex;
    m_MeasurementIndex = measurementIndex;
    m_pUi->sensorNameLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const CSelectedSensor* sensor = m_pSetupInfo ? m_pSetupInfo->GetSelectedSensor(sensorIndex) : nullptr;
    // A missing sensor falls back to record 0 of the catalogue, so its name and icon are shown.
    const int kind = sensor ? sensor->m_nSensorKind : 0;
    const CSensorRecord* record = RecordOf(m_pSensorInfo, kind);
    m_SensorName = record ? record->m_Name : QString();
    m_pUi->sensorNameLabel->setToolTip(m_SensorName);
    m_pUi->sensorNameLabel->setText(m_SensorName);
    m_pUi->sensorIconLabel->setAlignment(Qt::AlignCenter);
    m_pUi->sensorIconLabel->setPixmap(record ? record->Icon() : QPixmap());
    const int port = PortOfSensor();
    if (port > 5) {
        m_pUi->portNumberLabel->setText(QString::number(HighPortNumber(port)));
        m_pUi->portNumberLabel->setToolTip(tr("Port Number"));
    } else {
        m_pUi->portNumberLabel->setToolTip(tr("Sensor Port"));
    }
    m_pUi->calibratedIconLabel->setToolTip(tr("Calibrated"));
    int type = CalibrationNone;
    if (g_pLogicManager && kind > 0 && kind < SensorKindCount)
        type = g_pLogicManager->m_SensorsCalibration.Values(kind).m_Type;
    m_pUi->calibratedIconLabel->setVisible(type != CalibrationNone);
    m_pUi->zeroIconLabel->hide();
}

void CSetupSummaryRow::SetPortNumber()
{
    const int port = PortOfSensor();
    if (port <= 5)
        return;
    QString text = QString::number(HighPortNumber(port));
    // With paired ports the even one comes first in its pair: port 8 prints 2-1 and port 9 prints
    // 2-2.
    if (m_PairedPort)
        text += port % 2 ? QStringLiteral("-2") : QStringLiteral("-1");
    m_pUi->portNumberLabel->setText(text);
    m_pUi->portNumberLabel->setToolTip(tr("Port Number"));
}

void CSetupSummaryRow::SetChecked(bool checked) { m_pUi->sesnorCheckBox->setChecked(checked); }

void CSetupSummaryRow::SetActive(bool active) { m_pUi->sesnorCheckBox->setEnabled(active); }

// setupUi connects this slot by name, so the name must match the check box's object name letter
// for letter. Qt emits clicked for a user's action but not for setChecked, so SetChecked does not
// end up here.
void CSetupSummaryRow::on_sesnorCheckBox_clicked()
{
    emit activeSensorCheckboxClicked(m_SensorIndex, m_MeasurementIndex, m_pUi->sesnorCheckBox->isChecked());
}

void CSetupSummaryRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Band);
    painter.setBrush(QBrush(Band, Qt::SolidPattern));
    painter.drawRect(QRect(QPoint(0, 0), QPoint(width(), height())));
}

void CSetupSummaryRow::mousePressEvent(QMouseEvent* event)
{
    // The event is neither ignored nor handed to the base class, so a press outside the area also
    // ends here and does not reach the parent widget.
    if (PropertiesArea(width()).contains(event->localPos().toPoint()))
        emit propertiesButtonClicked();
}

void CSetupSummaryRow::resizeEvent(QResizeEvent*)
{
    const int w = width();
    m_pUi->calibratedIconLabel->move(w - 70, 10);
    // The port number shows only where the sensor's port has one.
    if (PortOfSensor() > 5) {
        m_pUi->portLabel->move(w - 38, 4);
        m_pUi->portNumberLabel->show();
        m_pUi->portNumberLabel->move(w - 38, 28);
        m_pUi->portNumberLabel->resize(38, 12);
        m_pUi->portNumberLabel->setAlignment(Qt::AlignCenter);
    } else {
        m_pUi->portLabel->move(w - 38, 8);
        m_pUi->portNumberLabel->hide();
    }
    m_pUi->sensorNameLabel->move(70, 12);
    // Leaves 70 pixels free on each side: at width 300 the name gets 160. The text is cut from
    // m_SensorName, not from the label, so a wider row brings the full name back.
    m_pUi->sensorNameLabel->resize(w - 140, 15);
    m_pUi->sensorNameLabel->setText(Elided(m_pUi->sensorNameLabel, m_SensorName, w - 140));
}

// ---- Measurement bubble ----

CSetupSummaryMeasurement::CSetupSummaryMeasurement(QWidget* parent)
    : QWidget(parent), m_pUi(new Ui::CSetupSummaryMeasurement)
{
    m_pUi->setupUi(this);
}

CSetupSummaryMeasurement::~CSetupSummaryMeasurement() { delete m_pUi; }

QRect CSetupSummaryMeasurement::CloseArea(int width)
{
    const int r = width - 1;
    // Centred on the disc drawn in paintEvent: at width 300 it covers x 278 to 282 and y 13 to 27.
    return QRect(QPoint(r - 21, 13), QPoint(r - 17, 27));
}

void CSetupSummaryMeasurement::SetMeasurement(int sensorIndex, int measurementIndex)
{
    m_SensorIndex = sensorIndex;
    m_MeasurementIndex = measurementIndex;
    m_pUi->measurementLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const CSelectedSensor* sensor = m_pSetupInfo ? m_pSetupInfo->GetSelectedSensor(sensorIndex) : nullptr;
    // Unlike the sensor row, a missing sensor gives -1 and so no record; the text then keeps its
    // former value.
    const CSensorRecord* record = RecordOf(m_pSensorInfo, sensor ? sensor->m_nSensorKind : -1);
    if (record && measurementIndex >= 0 && measurementIndex < MaxMeasurements) {
        const CSensorMeasurement& m = record->m_Measurements[measurementIndex];
        const QString unit = UnitPrefixName(short(m.m_UnitPrefix)) + m.m_Unit;
        m_MeasurementText = unit.isEmpty() ? m.m_Name : m.m_Name + QStringLiteral(" (") + unit + QLatin1Char(')');
    }
    m_pUi->measurementLabel->setToolTip(m_MeasurementText);
    m_pUi->measurementLabel->setText(m_MeasurementText);
    const CSelectedMeasurement* entry = sensor ? sensor->GetMeasurement(measurementIndex) : nullptr;
    if (entry)
        m_Color = entry->m_Color;
    m_pUi->triggerIconLabel->setToolTip(tr("Trigger Sensor"));
    // The caller sets m_Trigger and m_ZeroSet before this method, which only turns them into
    // visible marks.
    m_pUi->triggerIconLabel->setVisible(m_Trigger);
    m_pUi->zeroIconLabel->setToolTip(tr("Zero Set"));
    m_pUi->zeroIconLabel->setVisible(m_ZeroSet);
}

void CSetupSummaryMeasurement::paintEvent(QPaintEvent*)
{
    const int r = width() - 1;
    QPainter painter(this);
    painter.setPen(m_Color);
    painter.setBrush(QBrush(m_Color, Qt::SolidPattern));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawEllipse(QRect(QPoint(r - 29, 10), QPoint(r - 9, 30)));
    painter.setPen(QPen(QBrush(Qt::white), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawLine(QPoint(r - 22, 17), QPoint(r - 15, 24));
    painter.drawLine(QPoint(r - 15, 17), QPoint(r - 22, 24));
}

void CSetupSummaryMeasurement::mousePressEvent(QMouseEvent* event)
{
    if (CloseArea(width()).contains(event->localPos().toPoint()))
        emit closeMeasurementClicked(m_SensorIndex, m_MeasurementIndex);
}

void CSetupSummaryMeasurement::resizeEvent(QResizeEvent*)
{
    const int w = width();
    m_pUi->measurementLabel->move(80, 12);
    // The label ends 30 pixels from the right edge, exactly where the disc begins.
    m_pUi->measurementLabel->resize(w - 110, 15);
    m_pUi->measurementLabel->setText(Elided(m_pUi->measurementLabel, m_MeasurementText, w - 110));
    m_pUi->triggerIconLabel->move(w - 60, 5);
    m_pUi->zeroIconLabel->move(w - 90, 5);
}
