#pragma once
#include "Core/Sensors/SensorsCalibration.h"

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

class CSetupWindow;
class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSignalMapper;
class QTableWidget;
class QVBoxLayout;

// Cells of the full set-up table. The table owns them; the window finds a
// cell again by row and column. GUI thread only.

// Base of the cells whose content is a vertical stack at the top of the cell.
class VerticalLayoutWidget : public QWidget
{
    Q_OBJECT
public:
    explicit VerticalLayoutWidget(QWidget* parent);
    ~VerticalLayoutWidget() override;
    void AddWidget(QWidget* widget);
    void SetItemAlignment(Qt::Alignment alignment);

protected:
    struct Form {
        QVBoxLayout* verticalLayout_2 = nullptr;
    };
    Form* m_pForm;
};

// Column 0: the port number in a black disc.
class FullSetupPortColumn : public VerticalLayoutWidget
{
    Q_OBJECT
public:
    FullSetupPortColumn(int port, QWidget* parent);
    // The disc's square for a cell of this width.
    static QRect DiscRect(int width);
    int m_Port;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Column 3: the picture of the row's sensor kind.
class FullSetupIconColumn : public VerticalLayoutWidget
{
    Q_OBJECT
public:
    FullSetupIconColumn(int row, QWidget* parent);
    void SetIcon(const QPixmap& pixmap);
    QLabel* m_pIconLabel;
    int m_Row;
};

// Column 1: the sensor's name, fixed or chosen from a combo.
class FullSetupSensorNameColumn : public VerticalLayoutWidget
{
    Q_OBJECT
public:
    FullSetupSensorNameColumn(int row, QWidget* parent);
    void SetupCombo();
    void SetSensorNames(const QStringList& names, bool keepAllKinds);
    void SetSensorId(int kind);
    void SetFixedSensor(int kind);
    int SensorId() const { return m_SensorId; }
    // The kind of the combo's current item; -1 with no current item.
    int CurrentSensorId() const;
    QString CurrentName() const;

    int m_Row;
    int m_SensorId = 0;
    QComboBox* m_pCombo;
    QStringList m_SensorNames;
    QLabel* m_pFixedLabel;
    QStringList m_ItemNames;
    QList<int> m_ItemIds;

Q_SIGNALS:
    void sensorModified(int kind, int row);

public Q_SLOTS:
    void ComboModified(int index);
};

// Column 2: the sensor's range, a choice where the kind has several.
class FullSetupSensorRangeColumn : public VerticalLayoutWidget
{
    Q_OBJECT
public:
    FullSetupSensorRangeColumn(int row, int sensorKind, QWidget* parent);
    void CreateRangeCombo();
    void Fill(int sensorKind);

    QLabel* m_pRangeLabel;
    QComboBox* m_pRangeCombo;
    int m_SensorKind;
    int m_Row;

Q_SIGNALS:
    void sensorRangeModified(int range, int row);

public Q_SLOTS:
    void rangeComboModified(int index);

private:
    void FillForKind();
};

// Column 4: one line per measurement, a check box to record it and a
// "Set >" button to edit it in the row's other cells.
class FullSetupMeasurementsColumn : public QWidget
{
    Q_OBJECT
public:
    FullSetupMeasurementsColumn(int row, QWidget* parent);
    void BuildSetButtons(int index, const QString& name);
    void StyleRows();
    void SetMeasurementChecked(int index, bool on);
    QList<bool> GetSelection() const { return m_Selection; }
    void ClearSelection();
    int LineCount() const { return m_Selection.size(); }
    QTableWidget* Table() const { return m_pTable; }

Q_SIGNALS:
    void measurementModified(QList<bool> selection, int row);
    void configureMeasurement(int row, int measurement);

public Q_SLOTS:
    void setMeasurementClicked(int index);
    void measurmentSelected(int index);

private:
    QTableWidget* m_pTable;
    int m_Row;
    QList<bool> m_Selection;
    QList<class QCheckBox*> m_CheckBoxes;
    QSignalMapper* m_pMapper;
    QButtonGroup* m_pSetButtonGroup;
};

// TODO(stand-in): columns 5 to 10 (colour, plot, scale, current reading,
// trigger, calibrate) come with the set-up cells' issue; these carry the
// state, calls and signals the window and the controller use.
class FullSetupColorSelection : public QWidget
{
    Q_OBJECT
public:
    FullSetupColorSelection(int row, QWidget* parent = nullptr);
    void Build() {}
    void SetMeasurement(int m) { m_Measurement = m; }
    void SetColor(const QColor& c);
    QColor Color() const { return m_Color; }
    int m_Row;
    int m_Measurement = 0;
    QColor m_Color;
Q_SIGNALS:
    void colorModified(QColor color, int row, int measurement);
};

class FullSetupPenStyleColumn : public QWidget
{
    Q_OBJECT
public:
    FullSetupPenStyleColumn(int row, QWidget* parent = nullptr);
    void FillCombo() {}
    void SetMeasurement(int m) { m_Measurement = m; }
    void SetPenStyle(int style) { m_PenStyle = style; }
    int PenStyle() const { return m_PenStyle; }
    int m_Row;
    int m_Measurement = 0;
    int m_PenStyle = 0;
Q_SIGNALS:
    void PenStyleModified(int style, int row, int measurement);
};

class FullSetupSensorScaleColumn : public QWidget
{
    Q_OBJECT
public:
    FullSetupSensorScaleColumn(int row, QWidget* parent = nullptr);
    void ConnectSignals() {}
    void SetMeasurement(int m) { m_Measurement = m; }
    void SetScale(double min, double max) { m_Min = min; m_Max = max; }
    void SetScaleType(int type) { m_Type = type; }
    void SetUnit(const QString& unit) { m_Unit = unit; }
    int m_Row;
    int m_Measurement = 0;
    int m_Type = 0;
    double m_Min = 0.0;
    double m_Max = 0.0;
    QString m_Unit;
Q_SIGNALS:
    void sensorScaleModified(double min, double max, int row, int measurement);
    void sensorScaleTypeChanged(int type, int row, int measurement);
};

class FullSetupSetZeroColumn : public QWidget
{
    Q_OBJECT
public:
    FullSetupSetZeroColumn(int row, CSetupWindow* controller, QWidget* parent = nullptr);
    void ConnectSignals() {}
    void SetMeasurement(int m);
    int Measurement() const { return m_Measurement; }
    void ShowNotAvailable();
    void setReading(float value);
    QString Text() const;
    int m_Row;
    int m_Measurement = 0;
    QLabel* m_pLabel;
Q_SIGNALS:
    void zeroModified(bool on, double value, int row, int measurement);
public Q_SLOTS:
    void UsingCalibration(bool on, int row) {}
};

class FullSetupTriggerColumn : public QWidget
{
    Q_OBJECT
public:
    FullSetupTriggerColumn(int row, int kind, CSetupWindow* controller, QWidget* parent = nullptr);
    void InitDialog() {}
    void SetSensor(int kind) { m_Kind = kind; }
    QRadioButton* RadioButton() const { return m_pRadio; }
    int m_Row;
    int m_Kind;
    QRadioButton* m_pRadio;
Q_SIGNALS:
    void sensorTriggerModified(bool on, int row, int value, int level, int type);
};

class FullSetupCalibrateColumn : public QWidget
{
    Q_OBJECT
public:
    FullSetupCalibrateColumn(int row, CSetupWindow* controller, QWidget* parent = nullptr);
    void ConnectSignals() {}
    void SetCalibrationValues(const CalibrationValues& values) { m_Values = values; }
    void SetSensorIndex(int kind) { m_Kind = kind; }
    void SetReading(float value, int raw) { m_Reading = value; m_Raw = raw; }
    int m_Row;
    int m_Kind = 0;
    CalibrationValues m_Values;
    float m_Reading = 0.0f;
    int m_Raw = 0;
Q_SIGNALS:
    void calibrationChanged(CalibrationValues values, int row);
    void UseCalibrationChanged(bool on, int row);
};
