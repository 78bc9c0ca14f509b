#pragma once
#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>

class CSensorInfo;
class CSetupInfo;
namespace Ui {
class CSetupSummaryRow;
class CSetupSummaryMeasurement;
}

// One selected sensor in the minimal set-up window: a grey band with its
// picture, a check box that switches the sensor on or off, its name, a
// calibrated mark and, at the right, the way to the full set-up window with
// the port number of the higher ports. GUI thread only.
class CSetupSummaryRow : public QWidget
{
    Q_OBJECT
public:
    explicit CSetupSummaryRow(QWidget* parent = nullptr);
    ~CSetupSummaryRow() override;

    void SetSensor(int sensorIndex, int measurementIndex);
    void SetPortNumber();
    void SetChecked(bool checked);
    void SetActive(bool active);
    // The area whose press leads to the full window, both corners inside.
    static QRect PropertiesArea(int width);
    // floor((port - 6) / 2) + 1, the number printed for a high port.
    static int HighPortNumber(int port);
    Ui::CSetupSummaryRow* Form() const { return m_pUi; }

    QString m_SensorName;
    int m_SensorIndex = 0;
    int m_MeasurementIndex = 0;
    CSetupInfo* m_pSetupInfo = nullptr;
    const CSensorInfo* m_pSensorInfo = nullptr;
    bool m_PairedPort = false;

Q_SIGNALS:
    void activeSensorCheckboxClicked(int sensor, int measurement, bool on);
    void propertiesButtonClicked();

public Q_SLOTS:
    void on_sesnorCheckBox_clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int PortOfSensor() const;

    Ui::CSetupSummaryRow* m_pUi;
};

// One enabled measurement under its sensor's row: name and unit, trigger and
// zero marks, and a close button in the measurement's colour.
class CSetupSummaryMeasurement : public QWidget
{
    Q_OBJECT
public:
    explicit CSetupSummaryMeasurement(QWidget* parent = nullptr);
    ~CSetupSummaryMeasurement() override;

    void SetMeasurement(int sensorIndex, int measurementIndex);
    // The press area of the close cross, both corners inside.
    static QRect CloseArea(int width);
    Ui::CSetupSummaryMeasurement* Form() const { return m_pUi; }

    CSetupInfo* m_pSetupInfo = nullptr;
    const CSensorInfo* m_pSensorInfo = nullptr;
    int m_SensorIndex = 0;
    int m_MeasurementIndex = 0;
    QString m_MeasurementText;
    QColor m_Color;
    bool m_Trigger = false;
    bool m_ZeroSet = false;

Q_SIGNALS:
    void closeMeasurementClicked(int sensor, int measurement);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Ui::CSetupSummaryMeasurement* m_pUi;
};
