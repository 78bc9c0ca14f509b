/*
 * Edits the trigger of one set-up row. The accepted choice lives in plain members, so it can be
 * loaded and read before the widgets exist; EnsureForm builds them on first need and catches up.
 * LoadSensor fills the members and ShowSensor draws them, in that order. onOk carries the widgets
 * into the members, the set-up record and the cell's signal, while onCancel carries the members
 * back into the widgets.
 */
#include "Gui/Setup/TriggerDialog.h"

#include "Base/CoreAccess.h"
#include "Core/Logic/LogicManager.h"
#include "Core/Sensors/SensorInfo.h"
#include "Gui/Setup/SetupCells.h"
#include "Gui/Setup/SetupWindow.h"
#include "ui_TriggerDialog.h"

#include <QCloseEvent>

TriggerDialog::TriggerDialog(FullSetupTriggerColumn* cell, int row, int sensorKind, CSetupWindow* setupWindow)
    : QDialog(cell), m_Row(row), m_SensorKind(sensorKind), m_pSetupWindow(setupWindow), m_pColumn(cell)
{
}

TriggerDialog::~TriggerDialog() { delete ui; }

Ui::TriggerDialog* TriggerDialog::Form() const
{
    const_cast<TriggerDialog*>(this)->EnsureForm();
    return ui;
}

// show, open and exec all go through setVisible(true), so building the form here covers each way
// of opening. Hiding a dialog that was never shown builds nothing.
void TriggerDialog::setVisible(bool visible)
{
    if (visible)
        EnsureForm();
    QDialog::setVisible(visible);
}

void TriggerDialog::EnsureForm()
{
    if (ui)
        return;
    // ui is set before anything that can emit a signal: the slots that ShowSensor may trigger call
    // EnsureForm again and must find the form already there.
    ui = new Ui::TriggerDialog;
    ui->setupUi(this);
    // Until now only InitDialog can have run (SetSensor builds the form
    // first), and it left no delay: its part of the form follows.
    if (m_Initialized) {
        FillChoices();
        ui->DelaySamplingEdit->setText(QString::number(m_DelayMs));
        ShowSensor();
    }
}

void TriggerDialog::FillChoices()
{
    // The position in each list is also its code: types 0, 1 and 2 match TriggerNone, TriggerAbove
    // and TriggerBelow, and units 0 and 1 are what DelayMilliseconds switches on. Reordering the
    // entries would change what onOk stores.
    ui->TriggerTypeCombo->addItem(tr("None"));
    ui->TriggerTypeCombo->addItem(tr("Above level"));
    ui->TriggerTypeCombo->addItem(tr("Below level"));
    ui->DelayUnitCombo->addItem(tr("millisecond"));
    ui->DelayUnitCombo->addItem(tr("second"));
    connect(ui->OkButton, SIGNAL(clicked()), this, SLOT(onOk()));
    connect(ui->CancelButton, SIGNAL(clicked()), this, SLOT(onCancel()));
    connect(ui->DelayRadioButton, SIGNAL(toggled(bool)), this, SLOT(onTimeDelayRadioButton(bool)));
    connect(ui->TriggerLevelRadioButton, SIGNAL(toggled(bool)), this, SLOT(onTriggerRadioButton(bool)));
}

void TriggerDialog::InitDialog()
{
    // Once only: a second FillChoices would double the list entries and connect the buttons twice,
    // so one click would run onOk twice. If there is no form yet, EnsureForm makes the call later.
    if (!m_Initialized) {
        m_Initialized = true;
        m_TriggerType = TriggerNone;
        if (ui)
            FillChoices();
    }
    if (ui)
        ui->DelaySamplingEdit->setText(QString::number(m_DelayMs));
    // The levels are read now, as for a built form; only showing them waits.
    LoadSensor(m_Row, m_SensorKind);
    if (ui)
        ShowSensor();
}

void TriggerDialog::SetSensor(int row, int sensorKind)
{
    EnsureForm();
    LoadSensor(row, sensorKind);
    ShowSensor();
}

// Drops whatever was accepted for the previous sensor before reading the new one. A missing logic
// manager, a kind out of range or a sensor that cannot trigger leaves the level list empty, which
// blocks OK on the level branch.
void TriggerDialog::LoadSensor(int row, int sensorKind)
{
    m_Row = row;
    m_SensorKind = sensorKind;
    m_Levels.clear();
    m_TriggerType = TriggerNone;
    m_LevelIndex = 0;
    m_DelayMs = 0;
    m_DelayUnit = 0;
    const bool known = g_pLogicManager && sensorKind >= 0 && sensorKind < SensorKindCount;
    if (!known || !g_pLogicManager->m_SensorInfo.m_Sensors[sensorKind].m_CanTrigger)
        return;
    QList<QPair<int, float>> levels;
    g_pLogicManager->BuildSensorValueList(row, sensorKind, &levels);
    for (const auto& level : levels)
        m_Levels.append(TriggerLevel{quint32(level.first), level.second});
}

void TriggerDialog::ShowSensor()
{
    ui->TriggerLevelCombo->clear();
    const bool known = g_pLogicManager && m_SensorKind >= 0 && m_SensorKind < SensorKindCount;
    if (!known || !g_pLogicManager->m_SensorInfo.m_Sensors[m_SensorKind].m_CanTrigger) {
        UpdateLevelBranch();
        return;
    }
    ui->TriggerLevelRadioButton->setChecked(true);
    // Entries go in the order of m_Levels, so the combo's index is also the index LevelCode takes.
    // A level of 1.5 shows as 1.500.
    for (const TriggerLevel& level : m_Levels)
        ui->TriggerLevelCombo->addItem(QStringLiteral("%1").arg(double(level.value), 0, 'f', 3));
    UpdateLevelBranch();
}

// Text 3 with unit 1 gives 3000. Text that is not a whole number, such as 1.5, gives 0, and so
// does an unknown unit.
int TriggerDialog::DelayMilliseconds(int unitIndex) const
{
    const_cast<TriggerDialog*>(this)->EnsureForm();
    bool ok = false;
    const int n = ui->DelaySamplingEdit->text().toInt(&ok, 10);
    const int count = ok ? n : 0;
    switch (unitIndex) {
    case 0: return count;
    case 1: return count * 1000;
    default: return 0;
    }
}

int TriggerDialog::LevelCode(int index) const
{
    return index >= 0 && index < m_Levels.size() ? int(m_Levels.at(index).code) : -1;
}

void TriggerDialog::UpdateLevelBranch()
{
    const bool levelBranch = ui->TriggerLevelRadioButton->isChecked();
    const bool empty = m_Levels.isEmpty();
    if (levelBranch)
        ui->TriggerLevelCombo->setEnabled(!empty);
    ui->OkButton->setEnabled(!(levelBranch && empty));
}

void TriggerDialog::onTimeDelayRadioButton(bool checked)
{
    EnsureForm();
    // Switching to the delay first runs onTriggerRadioButton for the button that goes off, as Qt
    // unchecks the old one before the new one emits toggled. The settings made here come last and
    // win.
    if (!checked)
        return;
    ui->DelaySamplingEdit->setEnabled(true);
    ui->DelayUnitCombo->setEnabled(true);
    ui->TriggerLevelCombo->setEnabled(false);
    ui->TriggerTypeCombo->setEnabled(false);
    UpdateLevelBranch();
}

void TriggerDialog::onTriggerRadioButton(bool)
{
    EnsureForm();
    ui->DelaySamplingEdit->setEnabled(false);
    ui->DelayUnitCombo->setEnabled(false);
    ui->TriggerLevelCombo->setEnabled(true);
    ui->TriggerTypeCombo->setEnabled(true);
    UpdateLevelBranch();
}

void TriggerDialog::onOk()
{
    EnsureForm();
    CSetupInfo* setup = m_pSetupWindow ? m_pSetupWindow->GetSetupInfo() : nullptr;
    if (ui->TriggerLevelRadioButton->isChecked()) {
        // No level to wait for: nothing can be accepted on this branch.
        if (m_Levels.isEmpty())
            return;
        m_LevelIndex = ui->TriggerLevelCombo->currentIndex();
        m_TriggerType = ui->TriggerTypeCombo->currentIndex();
        const int code = LevelCode(m_LevelIndex);
        // "None", or no level chosen, clears the trigger: a trigger row left
        // behind would mark a set-up that waits for nothing.
        const bool on = m_TriggerType != TriggerNone && code >= 0;
        if (setup) {
            if (on) {
                setup->m_nTriggerRow = m_Row;
                setup->m_nTriggerValue = m_LevelIndex;
                setup->m_nTriggerLevel = code;
                setup->m_nTriggerType = m_TriggerType;
            } else {
                setup->m_nTriggerType = TriggerNone;
                setup->m_nTriggerRow = -1;
                setup->m_nTriggerValue = -1;
                setup->m_nTriggerLevel = 0;
            }
        }
        if (!on)
            m_TriggerType = TriggerNone;
        // Sent after the record is written, so that a receiver reading it finds the new trigger.
        if (m_pSetupWindow)
            emit m_pSetupWindow->setupChanged(-1);
        if (m_pColumn) {
            if (on)
                emit m_pColumn->sensorTriggerModified(true, m_Row, m_LevelIndex, code, m_TriggerType);
            else
                emit m_pColumn->sensorTriggerModified(false, m_Row, -1, -1, TriggerNone);
        }
    } else {
        // The logger learns nothing of a delay; the program waits it out.
        m_DelayUnit = ui->DelayUnitCombo->currentIndex();
        m_DelayMs = DelayMilliseconds(m_DelayUnit);
        m_TriggerType = TriggerDelay;
        if (setup) {
            setup->m_nTriggerRow = m_Row;
            // This field holds milliseconds here but a level index on the other branch, so a
            // reader has to check m_nTriggerType first. An entry of 2 seconds is stored as 2000.
            setup->m_nTriggerValue = m_DelayMs;
            setup->m_nTriggerType = TriggerDelay;
        }
        if (m_pColumn)
            emit m_pColumn->sensorTriggerModified(true, m_Row, m_DelayMs, -1, TriggerDelay);
    }
    done(0);
}

void TriggerDialog::onCancel()
{
    EnsureForm();
    // The widgets go back to what was last accepted; the set-up record, which
    // holds that, stays as it is.
    const int shown = m_DelayUnit == 1 ? m_DelayMs / 1000 : m_DelayMs;
    ui->DelayUnitCombo->setCurrentIndex(m_DelayUnit);
    ui->DelaySamplingEdit->setText(QString::number(shown));
    if (m_TriggerType == TriggerDelay) {
        ui->DelayRadioButton->setChecked(true);
    } else {
        ui->TriggerTypeCombo->setCurrentIndex(m_TriggerType);
        ui->TriggerLevelCombo->setCurrentIndex(m_LevelIndex);
        ui->TriggerLevelRadioButton->setChecked(true);
    }
    // setChecked emits nothing if the button is already checked, so the state of OK is brought up
    // to date by hand.
    UpdateLevelBranch();
    done(-1);
}

void TriggerDialog::closeEvent(QCloseEvent* event)
{
    onCancel();
    event->accept();
}
