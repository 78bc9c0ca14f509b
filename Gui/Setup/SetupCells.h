#pragma once
#include "Core/Sensors/SensorsCalibration.h"

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

class CSetupWindow;
class CalibrationDialog;
class DropCounterCalibration;
class TriggerDialog;
namespace Ui {
class FullSetupTriggerColumn;
class SensorScaleSetupColumn;
class FullSetupCalibrateColumn;
}
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QSignalMapper;
class QTableWidget;
class QVBoxLayout;
class CSensorRecord;

// The catalogue record of sensor kind `kind`, or null (no logic manager, a
// kind out of range); the set-up window and its cells share it.
const CSensorRecord* SetupRecordOf(int kind);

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
    // The cell's background, "background-color: <colour name>" for every
    // widget it shows, in the one style sheet that also shapes its "Set >"
    // buttons and separators. Given before the lines are built, each widget of
    // a line is styled once, as it goes into the cell.
    void SetBackground(const QColor& colour);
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
    // A cell given no background still shapes its buttons and separators.
    void EnsureStyled();

    QTableWidget* m_pTable;
    int m_Row;
    QList<bool> m_Selection;
    QList<class QCheckBox*> m_CheckBoxes;
    QSignalMapper* m_pMapper;
    QButtonGroup* m_pSetButtonGroup;
};

// Column 5: a button in the colour of the measurement shown; a click picks
// another colour.
class FullSetupColorSelection : public QWidget
{
    Q_OBJECT
public:
    FullSetupColorSelection(int row, CSetupWindow* controller = nullptr, QWidget* parent = nullptr);
    ~FullSetupColorSelection() override;
    void Build();
    QColor Color() const { return m_Color; }
    // Shows a colour from the set-up without reporting it.
    void SetColor(const QColor& colour);
    void SetMeasurement(int measurement) { m_Measurement = measurement; }
    int Measurement() const { return m_Measurement; }
    void SetDisabled(bool disabled);
    QPushButton* Button() const { return m_pButton; }

Q_SIGNALS:
    void colorModified(QColor colour, int row, int measurement);

public Q_SLOTS:
    void setColor(QColor colour);
    void buttonClicked();

private:
    void StyleButton();

    QPushButton* m_pButton;
    QHBoxLayout* m_pLayout;
    CSetupWindow* m_pSetupWindow;
    QColor m_Color;
    int m_Row;
    int m_Measurement = 0;
};

// Column 6: solid or dotted line.
class FullSetupPenStyleColumn : public QWidget
{
    Q_OBJECT
public:
    FullSetupPenStyleColumn(int row, QWidget* parent = nullptr);
    void FillCombo();
    void SetPenStyle(int style);
    int PenStyle() const { return m_PenStyle; }
    void SetMeasurement(int measurement) { m_Measurement = measurement; }
    void SetDisabled(bool disabled);
    QComboBox* Combo() const { return m_pCombo; }

Q_SIGNALS:
    void PenStyleModified(int style, int row, int measurement);

public Q_SLOTS:
    void comboModified(int index);

private:
    QVBoxLayout* m_pLayout;
    QComboBox* m_pCombo;
    int m_Row;
    int m_Measurement = 0;
    int m_PenStyle = 0;
};

// Column 7: automatic scale or a range typed in.
class FullSetupSensorScaleColumn : public QWidget
{
    Q_OBJECT
public:
    FullSetupSensorScaleColumn(int row, QWidget* parent = nullptr);
    ~FullSetupSensorScaleColumn() override;
    void ConnectSignals();
    void SetScale(double min, double max);
    void SetScaleType(int type);
    // The cell shows no unit; the call is kept for the window's refresh.
    void SetUnit(const QString&) {}
    double GetMin() const { return m_Min; }
    double GetMax() const { return m_Max; }
    int GetScaleType() const { return m_Type; }
    void SetMeasurement(int measurement) { m_Measurement = measurement; }
    void SetDisabled(bool disabled);
    Ui::SensorScaleSetupColumn* Form() const { return m_pForm; }

Q_SIGNALS:
    void sensorScaleModified(double min, double max, int row, int measurement);
    void sensorScaleTypeChanged(int type, int row, int measurement);

public Q_SLOTS:
    void typeChanged(int type);
    void minChanged(const QString& text);
    void maxChanged(const QString& text);

private:
    Ui::SensorScaleSetupColumn* m_pForm;
    int m_Row;
    int m_Measurement = 0;
    int m_Type = 0;
    double m_Min = 0.0;
    double m_Max = 0.0;
};

// Column 8: the live reading of the measurement shown and the button that
// zeroes it there.
class FullSetupSetZeroColumn : public QWidget
{
    Q_OBJECT
public:
    FullSetupSetZeroColumn(int row, CSetupWindow* controller, QWidget* parent = nullptr);
    void ConnectSignals();
    void SetMeasurement(int measurement);
    int Measurement() const { return m_Measurement; }
    void ShowNotAvailable();
    QString Text() const;
    bool IsPressed() const { return m_bPressed; }
    void SetDisabled(bool disabled);

    QLabel* currentReadingLabel;
    QPushButton* setButton;

Q_SIGNALS:
    void zeroModified(bool on, double value, int row, int measurement);

public Q_SLOTS:
    void setReading(double value);
    void setPressed(bool pressed);
    void UsingCalibration(bool on, int row);

private:
    void UpdateButton();

    CSetupWindow* m_pSetupWindow;
    int m_Row;
    int m_Measurement = 0;
    bool m_bPressed = false;
    double m_CurrentReading = 0.0;
    // A reading of the measurement shown has arrived since it was chosen.
    bool m_bHasReading = false;
    bool m_bDisabled = false;
};

// Column 9: this row as trigger source, and the dialog that sets the trigger.
class FullSetupTriggerColumn : public QWidget
{
    Q_OBJECT
public:
    FullSetupTriggerColumn(int row, int sensorKind, CSetupWindow* controller, QWidget* parent = nullptr);
    ~FullSetupTriggerColumn() override;
    void InitDialog();
    void SetSensor(int sensorKind);
    QRadioButton* RadioButton() const;
    QPushButton* SetButton() const;
    TriggerDialog* Dialog() const { return m_pDialog; }
    bool IsTriggerSource() const { return m_bTriggerSource; }
    void SetDisabled(bool disabled);

Q_SIGNALS:
    void sensorTriggerModified(bool on, int row, int value, int level, int type);

public Q_SLOTS:
    void TriggerToggled(bool on);
    void TriggerClicked(bool);
    void on_SetButton_released();

private:
    void ClearSource();

    Ui::FullSetupTriggerColumn* m_pForm;
    int m_Row;
    int m_SensorKind;
    CSetupWindow* m_pSetupWindow;
    TriggerDialog* m_pDialog;
    bool m_bTriggerSource = false;
};

// Column 10: whether the kind's calibration is in use, and the button that
// opens the calibration.
class FullSetupCalibrateColumn : public QWidget
{
    Q_OBJECT
public:
    FullSetupCalibrateColumn(int row, CSetupWindow* controller, QWidget* parent = nullptr);
    ~FullSetupCalibrateColumn() override;
    void ConnectSignals();
    void SetSensorIndex(int sensorKind);
    void SetReading(double value, int raw);
    void SetCalibrationValues(const CalibrationValues& values);
    void SetDisabled(bool disabled);
    QCheckBox* UseCheckBox() const;
    QPushButton* SetButton() const;
    CalibrationDialog* Calibration() const { return m_pCalibrationDialog; }
    DropCounterCalibration* DropCounter() const { return m_pDropCounterDialog; }
    CSetupWindow* Controller() const { return m_pSetupWindow; }

Q_SIGNALS:
    void calibrationChanged(CalibrationValues values, int row);
    void UseCalibrationChanged(bool on, int row);

public Q_SLOTS:
    void setCalibration(CalibrationValues values);
    void UseChecked(bool on);
    void on_setButton_clicked();

private:
    Ui::FullSetupCalibrateColumn* m_pForm;
    int m_Row;
    CSetupWindow* m_pSetupWindow;
    int m_SensorKind = -1;
    CalibrationDialog* m_pCalibrationDialog;
    DropCounterCalibration* m_pDropCounterDialog;
};
