#pragma once
#include <QDialog>
#include <QList>

class CSetupWindow;
class FullSetupTriggerColumn;
namespace Ui {
class TriggerDialog;
}

// One level a trigger may wait for: the raw reading and the same level in the
// sensor's unit.
struct TriggerLevel {
    quint32 code = 0;
    float value = 0.0f;
};

// The trigger of one set-up row: wait until the row's reading passes a level
// (above or below), or wait a fixed delay. OK writes the set-up record; the
// logger learns a level trigger at once, a delay is timed by the program.
// Child of its trigger cell. GUI thread only.
class TriggerDialog : public QDialog
{
    Q_OBJECT
public:
    enum TriggerType { TriggerNone = 0, TriggerAbove = 1, TriggerBelow = 2, TriggerDelay = 5 };

    TriggerDialog(FullSetupTriggerColumn* cell, int row, int sensorKind, CSetupWindow* setupWindow);
    ~TriggerDialog() override;

    void InitDialog();
    void SetSensor(int row, int sensorKind);
    int DelayMilliseconds(int unitIndex) const;

    int AcceptedType() const { return m_TriggerType; }
    int AcceptedLevelIndex() const { return m_LevelIndex; }
    int AcceptedDelay() const { return m_DelayMs; }
    const QList<TriggerLevel>& Levels() const { return m_Levels; }
    // The level code of entry `index`, or -1 where there is none.
    int LevelCode(int index) const;
    Ui::TriggerDialog* Form() const;
    void setVisible(bool visible) override;

public Q_SLOTS:
    void onTimeDelayRadioButton(bool checked);
    void onTriggerRadioButton(bool);
    void onOk();
    void onCancel();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Every row of every rebuild has a dialog, and few are ever opened: the
    // form is built when first needed (shown, read or changed), and then
    // shows what it would have shown had it been built with the dialog.
    void EnsureForm();
    void FillChoices();
    // The sensor's part of the record and levels, and of the form.
    void LoadSensor(int row, int sensorKind);
    void ShowSensor();
    // An empty level list leaves nothing to choose on the level branch.
    void UpdateLevelBranch();

    int m_LevelIndex = 0;
    int m_TriggerType = 0;
    int m_Row;
    int m_DelayMs = 0;
    int m_SensorKind;
    bool m_Initialized = false;
    // The unit the accepted delay was typed in, so a cancel shows it as typed.
    int m_DelayUnit = 0;
    Ui::TriggerDialog* ui = nullptr;
    CSetupWindow* m_pSetupWindow;
    FullSetupTriggerColumn* m_pColumn;
    QList<TriggerLevel> m_Levels;
};
