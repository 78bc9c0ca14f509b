/*
 * Calibrates one sensor by pairing its live readings with values the user types. exec sets the
 * fields up from the stored calibration; without one, SetCurrentReading feeds in readings, a lock
 * button freezes a point, and Calibrate hands the pairs on through signals. The type in
 * m_Calibration separates the two states: anything but CalibrationNone shows stored values and
 * ignores live ones. Each way out passes through LinkDeviceStep, which may wait, so m_bClosing
 * keeps a second way out from starting meanwhile and guarded pointers tell whether the dialog
 * still exists.
 */
#include "Gui/Setup/CalibrationDialog.h"

#include "Base/CoreAccess.h"
#include "Base/Helpers.h"
#include "Base/Timing.h"
#include "App/Window/Modal.h"
#include "App/Window/WorkspaceBase.h"
#include "Core/Logic/LogicManager.h"
#include "Core/Data/ILogger.h"
#include "Core/Sensors/SensorInfo.h"
#include "Gui/Setup/FullSetupWindow.h"
#include "Gui/Setup/SetupCells.h"
#include "Gui/Setup/SetupLists.h"
#include "Gui/Setup/SetupWindow.h"
#include "ui_CalibrationDialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <limits>

namespace {
// Points into the logic manager's own table, so the caller must not delete it. Null without a
// manager or for a kind outside 0 to SensorKindCount - 1; callers test for that.
const CSensorMeasurement* FirstMeasurement(int kind)
{
    if (!g_pLogicManager || kind < 0 || kind >= SensorKindCount)
        return nullptr;
    return &g_pLogicManager->m_SensorInfo.m_Sensors[kind].m_Measurements[0];
}

QString ReadingText(double value) { return QStringLiteral("%1").arg(value, 0, 'f', 3); }
}  // namespace

// The range starts at lowest() because min() is the smallest positive double and would refuse
// negative values. Up to 3 decimals are accepted.
CalibrationDialog::CalibrationDialog(QWidget* parent, int sensorKind)
    : QDialog(parent), m_SensorKind(sensorKind),
      m_ValueValidator(std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), 3, nullptr),
      ui(new Ui::CalibrationDialog)
{
    ui->setupUi(this);
    m_CurrentReading = NoReading;
    // Controller looks for the setup cell through this pointer.
    m_pParentWidget = parent;
    m_Port = -1;
    m_CurrentRaw = -1;
    // Registered once per run, under the name the signal uses, so that queued connections can
    // carry the values.
    static const int registered = qRegisterMetaType<CalibrationValues>("CalibrationValues");
    Q_UNUSED(registered);

    connect(ui->calibrateButton, SIGNAL(released()), this, SLOT(CalibrateReleased()));
    // The lock buttons become usable with the first reading, as there is nothing to lock before
    // it.
    connect(this, SIGNAL(FirstReadingHasArrived(bool)), ui->set1Button, SLOT(setEnabled(bool)));
    connect(this, SIGNAL(FirstReadingHasArrived(bool)), ui->set2Button, SLOT(setEnabled(bool)));
    connect(ui->set1Button, SIGNAL(toggled(bool)), this, SLOT(Set1Checked(bool)));
    connect(ui->set2Button, SIGNAL(toggled(bool)), this, SLOT(Set2Checked(bool)));
    connect(ui->firstRealValueEdit, SIGNAL(editingFinished()), this, SLOT(valueEditFinished()));
    connect(ui->secondRealValueEdit, SIGNAL(editingFinished()), this, SLOT(valueEditFinished()));

    ui->firstRealValueEdit->setValidator(&m_ValueValidator);
    ui->secondRealValueEdit->setValidator(&m_ValueValidator);
    ui->currentReadingEdit1->setReadOnly(true);
    ui->currentReadingEdit2->setReadOnly(true);
    // Hover events reach a button only when asked for; the filter needs them.
    ui->cancelButton->setAttribute(Qt::WA_Hover, true);
    ui->cancelButton->installEventFilter(this);
    m_bSuppressValueCheck = false;
    m_bValueRejected = false;
    setWindowTitle(tr("Calibration"));
}

CalibrationDialog::~CalibrationDialog()
{
    // The validator is a member: the fields must let go of it first.
    ui->firstRealValueEdit->setValidator(nullptr);
    ui->secondRealValueEdit->setValidator(nullptr);
    delete ui;
}

int CalibrationDialog::DefaultType() const { return int(CSensorInfo::CalibrationTypeOf(m_SensorKind)); }

// Null when the parent is not a calibrate cell; LinkDeviceStep then has nothing to do.
CSetupWindow* CalibrationDialog::Controller() const
{
    auto* cell = qobject_cast<FullSetupCalibrateColumn*>(m_pParentWidget);
    return cell ? cell->Controller() : nullptr;
}

// A change of sensor belongs before exec, which looks up the stored calibration by this kind.
void CalibrationDialog::SetSensor(int sensorKind)
{
    m_SensorKind = sensorKind;
    QString name;
    QString unit;
    if (const CSensorMeasurement* m = FirstMeasurement(sensorKind)) {
        name = m->m_Name;
        unit = UnitPrefixName(short(m->m_UnitPrefix)) + m->m_Unit;
        ui->sensorIconLabel->setPixmap(g_pLogicManager->m_SensorInfo.m_Sensors[sensorKind].Icon());
    }
    ui->sensorNameLabel->setText(name);
    for (QLabel* label : {ui->unitLabel1, ui->unitLabel2, ui->unitLabel3, ui->unitLabel4})
        label->setText(unit);
    // A reading of the previous sensor must not be locked for this one.
    m_CurrentReading = NoReading;
}

int CalibrationDialog::exec()
{
    // Without a test's responder the seam comes back here to run the loop.
    if (m_bRunning)
        return QDialog::exec();
    QPointer<CalibrationDialog> self(this);
    // No row, and so not this dialog's cell, is rebuilt while it runs.
    CSetupWindow::DialogGuard guard(Controller());
    // A flag left over from the last opening (Escape, a pending rejection)
    // would skip or fail the first check of this one.
    m_bSuppressValueCheck = false;
    m_bValueRejected = false;
    m_bClosing = false;

    // SetCurrentReading enables the locks again. With a stored calibration it returns early, so
    // they stay disabled for this opening.
    ui->set1Button->setEnabled(false);
    ui->set2Button->setEnabled(false);
    ui->calibrateButton->setEnabled(false);
    CalibrationValues stored;
    if (g_pLogicManager)
        stored = g_pLogicManager->m_SensorsCalibration.Values(m_SensorKind);
    m_Calibration.m_Type = stored.m_Type;
    if (m_Calibration.m_Type == CalibrationNone) {
        ui->firstRealValueEdit->setFocus(Qt::OtherFocusReason);
        ui->calibrateButton->setText(tr("Calibrate"));
        ui->timeStempLabel->hide();
        // Unchecking a lock left from the last opening runs LockPoint, which makes its reference
        // field editable again.
        ui->set1Button->setChecked(false);
        ui->set2Button->setChecked(false);
        DisableFirstPointRow(false);
        DisableSecondPointRow(false);
        ui->defaultButton->setEnabled(false);
        // Asked for only here, since a stored calibration takes no live readings.
        LinkDeviceStep(true);
    } else {
        ui->timeStempLabel->show();
        ui->calibrateButton->setText(tr("Calibrated"));
        m_Calibration.m_Real1 = stored.m_Real1;
        m_Calibration.m_Real2 = stored.m_Real2;
        m_Calibration.m_Value1 = stored.m_Value1;
        m_Calibration.m_Value2 = stored.m_Value2;
        m_Calibration.m_TimeStamp = stored.m_TimeStamp;
        ui->timeStempLabel->setText(m_Calibration.m_TimeStamp.toString(Qt::TextDate));
        // In the stored values m_Real1 and m_Real2 are the sensor's readings and m_Value1 and
        // m_Value2 the typed references, so the Real ones belong in the reading fields.
        ShowReference(ui->currentReadingEdit1, m_Calibration.m_Real1);
        ShowReference(ui->currentReadingEdit2, m_Calibration.m_Real2);
        ShowReference(ui->firstRealValueEdit, m_Calibration.m_Value1);
        ShowReference(ui->secondRealValueEdit, m_Calibration.m_Value2);
        // Only the look of the locks: their slots would overwrite the stored
        // readings and raw values with the current ones, and enable a
        // Calibrate that rewrites the calibration in force.
        for (QPushButton* lock : {ui->set1Button, ui->set2Button}) {
            const bool blocked = lock->blockSignals(true);
            lock->setChecked(true);
            lock->blockSignals(blocked);
        }
        DisableFirstPointRow(true);
        DisableSecondPointRow(true);
        ui->defaultButton->setEnabled(true);
    }
    const int type = DefaultType();
    if (type == CalibrationOffset)
        HideSecondPointRow(true);
    else if (type == CalibrationTwoPoint)
        HideSecondPointRow(false);

    // Set only after the preparation: Modal::Exec calls exec again, and the flag sends that inner
    // call straight to the dialog's loop.
    m_bRunning = true;
    const int result = Modal::Exec(this);
    // The dialog can be deleted while its loop runs, and then the member must not be written.
    if (self)
        m_bRunning = false;
    return result;
}

// Readings arrive repeatedly while the dialog is open. A locked point keeps its text, while the
// current values go on changing for the point not locked yet.
void CalibrationDialog::SetCurrentReading(double value, int raw)
{
    if (m_Calibration.m_Type != CalibrationNone)
        return;
    emit FirstReadingHasArrived(true);
    m_CurrentReading = value;
    m_CurrentRaw = raw;
    const QString text = ReadingText(value);
    if (!ui->set1Button->isChecked())
        ui->currentReadingEdit1->setText(text);
    if (!ui->set2Button->isChecked())
        ui->currentReadingEdit2->setText(text);
}

// Leaves *value untouched on failure. The validator alone decides what is complete, so "-" fails
// as an unfinished number; the conversion then uses the validator's own locale, so both read the
// decimal sign alike.
bool CalibrationDialog::ParseReference(const QString& text, double* value) const
{
    QString input = text;
    int position = 0;
    if (m_ValueValidator.validate(input, position) != QValidator::Acceptable)
        return false;
    bool ok = false;
    const double parsed = m_ValueValidator.locale().toDouble(text, &ok);
    if (!ok)
        return false;
    *value = parsed;
    return true;
}

void CalibrationDialog::ShowReference(QLineEdit* edit, double value)
{
    edit->setText(QStringLiteral("%1").arg(value, 0, 'g'));
}

void CalibrationDialog::Warn(const QString& text, bool critical)
{
    Modal::Ask(this, tr("Sciventa4"), text, QMessageBox::Ok, QMessageBox::Ok,
               critical ? QMessageBox::Critical : QMessageBox::Warning);
}

void CalibrationDialog::LockPoint(bool checked, int point)
{
    QPushButton* lock = point == 1 ? ui->set1Button : ui->set2Button;
    QPushButton* other = point == 1 ? ui->set2Button : ui->set1Button;
    QLineEdit* reference = point == 1 ? ui->firstRealValueEdit : ui->secondRealValueEdit;
    QLineEdit* reading = point == 1 ? ui->currentReadingEdit1 : ui->currentReadingEdit2;
    if (checked) {
        // Only a complete number locks: "-", "." or "1e" would calibrate as 0.
        double value = 0.0;
        // m_bValueRejected comes from the range check in valueEditFinished, which can run just
        // before this, when the click takes the focus from the field.
        if (m_bValueRejected || reference->text().isEmpty() || !ParseReference(reference->text(), &value)) {
            m_bValueRejected = false;
            // This sends toggled and so runs LockPoint once more with false, which leaves the
            // field editable and Calibrate disabled before the message appears.
            lock->setChecked(false);
            lock->setDown(false);
            Warn(tr("Please enter a real value"), false);
            return;
        }
    }
    const int type = DefaultType();
    // With two points, locking the first alone leaves Calibrate disabled and locking the second
    // enables it; unlocking either disables it again. For an offset, the first point alone is
    // enough.
    if (point == 2 || type == CalibrationTwoPoint)
        ui->calibrateButton->setEnabled(checked && other->isChecked());
    else if (type == CalibrationOffset)
        ui->calibrateButton->setEnabled(checked);
    // Runs for unlocking too: the field goes back to the latest reading. The raw value stored
    // below is taken at the same moment, so it matches the reading shown.
    reading->setText(ReadingText(m_CurrentReading));
    reference->setReadOnly(checked);
    (point == 1 ? m_Calibration.m_Raw1 : m_Calibration.m_Raw2) = m_CurrentRaw;
}

void CalibrationDialog::Set1Checked(bool checked) { LockPoint(checked, 1); }

void CalibrationDialog::Set2Checked(bool checked) { LockPoint(checked, 2); }

// Leaves the lock button out, because its state follows the arrival of readings.
void CalibrationDialog::DisableFirstPointRow(bool disable)
{
    for (QWidget* w : std::initializer_list<QWidget*>{ui->point1Label, ui->unitLabel1, ui->unitLabel3,
                                                      ui->firstRealValueEdit, ui->currentReadingEdit1})
        w->setDisabled(disable);
}

void CalibrationDialog::DisableSecondPointRow(bool disable)
{
    for (QWidget* w : std::initializer_list<QWidget*>{ui->point2Label, ui->unitLabel2, ui->unitLabel4,
                                                      ui->secondRealValueEdit, ui->currentReadingEdit2})
        w->setDisabled(disable);
}

// Takes the lock button along, unlike the disabling above: an offset has no second point to lock.
void CalibrationDialog::HideSecondPointRow(bool hide)
{
    for (QWidget* w : std::initializer_list<QWidget*>{ui->point2Label, ui->currentReadingEdit2,
                                                      ui->secondRealValueEdit, ui->set2Button, ui->unitLabel2,
                                                      ui->unitLabel4})
        w->setHidden(hide);
}

void CalibrationDialog::valueEditFinished()
{
    // A message box takes the focus from the field, which finishes the edit
    // again: one check at a time.
    if (m_bSuppressValueCheck || m_bClosing)
        return;
    auto* edit = qobject_cast<QLineEdit*>(sender());
    double value = 0.0;
    // Incomplete text is passed over without a message; LockPoint refuses it when the user tries
    // to lock.
    if (!edit || !ParseReference(edit->text(), &value))
        return;
    const CSensorMeasurement* m = FirstMeasurement(m_SensorKind);
    if (!m)
        return;
    // Both limits belong to the range: for 0 to 14, the value 14 passes and 14.1 is rejected.
    if (m->m_Min > value || value > m->m_Max) {
        m_bValueRejected = true;
        const QString text = tr("The value is out of range") + QStringLiteral("\r\n") + tr("Sensor Range is:")
                             + QStringLiteral("\r\n") + QStringLiteral("%1 ").arg(m->m_Min, 0, 'g') + tr("to")
                             + QStringLiteral(" %1").arg(m->m_Max, 0, 'g');
        QPointer<CalibrationDialog> self(this);
        QPointer<QLineEdit> field(edit);
        // While the message is open this stops both a second check and any way out of the dialog.
        m_bClosing = true;
        Warn(text, true);
        // The dialog may have been deleted while the message was open, so no member is touched
        // before this test.
        if (!self)
            return;
        m_bClosing = false;
        if (field) {
            field->setFocus(Qt::OtherFocusReason);
            field->setCursorPosition(0);
            field->deselect();
        }
    } else {
        m_bValueRejected = false;
    }
}

// Switches the request for readings from a link device on or off. False means that the dialog was
// deleted during the wait, and the caller has to return without touching a member; switching on
// gives true in every case.
bool CalibrationDialog::LinkDeviceStep(bool on)
{
    CSetupWindow* controller = Controller();
    CFullSetupWindow* full = controller ? controller->m_pFullSetupWindow : nullptr;
    if (!full)
        return true;
    if (on) {
        ILogger* logger = g_pLogicManager ? g_pLogicManager->GetActiveLogger() : nullptr;
        if (logger && logger->GetLoggerType() == SetupLists::QordaneType)
            full->m_bCalibrationDialogOpen = true;
        return true;
    }
    // Cleared whatever became of the logger meanwhile: a flag left set would
    // ask the next link device for readings for good.
    if (!full->m_bCalibrationDialogOpen)
        return true;
    // Cleared before the wait, so that the flag does not ask for more readings during it.
    full->m_bCalibrationDialogOpen = false;
    // Lets the last snapshot request be answered before the dialog goes.
    QPointer<CalibrationDialog> self(this);
    CSetupWindow::DialogGuard guard(controller);
    CWorkspaceBase::WaitMs(Timing::Ms(500));
    return !self.isNull();
}

void CalibrationDialog::CalibrateReleased()
{
    // The wait of another way out is running: that one decides.
    if (m_bClosing)
        return;
    // Two points at one raw reading give no line: the store would keep the
    // old calibration while the cell showed a new one.
    if (DefaultType() == CalibrationTwoPoint && m_Calibration.m_Raw1 == m_Calibration.m_Raw2) {
        Warn(tr("Both points were locked at the same sensor reading. Please lock the second point at another "
                "reading."),
             false);
        return;
    }
    // Stays set until done has returned, so that fields losing the focus as the dialog closes
    // start no range check. Where the function returns early below, the dialog is gone and there
    // is no flag to reset.
    m_bClosing = true;
    if (!LinkDeviceStep(false))
        return;
    // An empty or unreadable field counts as 0, as the hidden second field of an offset sensor may
    // be.
    auto reference = [this](QLineEdit* edit) {
        double value = 0.0;
        return ParseReference(edit->text(), &value) ? value : 0.0;
    };
    m_Calibration.m_Value1 = reference(ui->firstRealValueEdit);
    m_Calibration.m_Real1 = ui->currentReadingEdit1->text().toDouble();
    m_Calibration.m_Value2 = reference(ui->secondRealValueEdit);
    m_Calibration.m_Real2 = ui->currentReadingEdit2->text().toDouble();
    m_Calibration.m_TimeStamp = QDateTime::currentDateTime();
    m_Calibration.m_Type = DefaultType();
    // A slot may delete the dialog during either signal, so the pointer is tested after each. The
    // values go out before the calibration is reported as on.
    QPointer<CalibrationDialog> self(this);
    emit calibrationModified(m_Calibration);
    if (!self)
        return;
    emit CalibrationIsOn(true);
    if (!self)
        return;
    done(QDialog::Accepted);
    m_bClosing = false;
}

// Serves the cancel button, Escape and the closing of the window. The fields go back to the stored
// calibration, or to empty without one, so that the next opening shows nothing left from this one.
void CalibrationDialog::CancelSteps()
{
    if (m_bClosing)
        return;
    m_bClosing = true;
    if (!LinkDeviceStep(false))
        return;
    if (m_Calibration.m_Type != CalibrationNone) {
        ShowReference(ui->firstRealValueEdit, m_Calibration.m_Value1);
        ShowReference(ui->currentReadingEdit1, m_Calibration.m_Real1);
        ShowReference(ui->secondRealValueEdit, m_Calibration.m_Value2);
        ShowReference(ui->currentReadingEdit2, m_Calibration.m_Real2);
    } else {
        for (QLineEdit* edit : {ui->firstRealValueEdit, ui->currentReadingEdit1, ui->secondRealValueEdit,
                                ui->currentReadingEdit2})
            edit->clear();
    }
    // Calling reject here would lead back into this function, which would return at its first test
    // and leave the dialog open.
    done(QDialog::Rejected);
    m_bClosing = false;
}

// Connected by its name in setupUi, as is on_defaultButton_released, so neither is among the
// constructor's connections.
void CalibrationDialog::on_cancelButton_released() { CancelSteps(); }

void CalibrationDialog::reject() { CancelSteps(); }

void CalibrationDialog::closeEvent(QCloseEvent* event)
{
    CancelSteps();
    // The dialog may be gone after CancelSteps, so only the event is touched here.
    event->accept();
}

// Drops the sensor's stored calibration. The result is Rejected, as for a cancel, so a caller can
// tell the two apart only by CalibrationIsOn(false).
void CalibrationDialog::on_defaultButton_released()
{
    if (m_bClosing)
        return;
    m_bClosing = true;
    if (!LinkDeviceStep(false))
        return;
    for (QLineEdit* edit :
         {ui->firstRealValueEdit, ui->currentReadingEdit1, ui->secondRealValueEdit, ui->currentReadingEdit2})
        edit->clear();
    if (g_pLogicManager) {
        g_pLogicManager->m_SensorsCalibration.ResetSensor(m_SensorKind);
        // Read back so that the type held here matches the store after the reset.
        m_Calibration = g_pLogicManager->m_SensorsCalibration.Values(m_SensorKind);
    }
    QPointer<CalibrationDialog> self(this);
    emit CalibrationIsOn(false);
    if (!self)
        return;
    done(QDialog::Rejected);
    m_bClosing = false;
}

// Watches the cancel button without holding any event back.
bool CalibrationDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->cancelButton) {
        switch (event->type()) {
        case QEvent::HoverEnter:
            // Pressing the button takes the focus from a field and so finishes its edit.
            // Suppressing the check while the pointer is over it keeps a range message from
            // getting in the way of the cancel.
            m_bSuppressValueCheck = true;
            break;
        case QEvent::HoverLeave:
            m_bSuppressValueCheck = false;
            break;
        case QEvent::KeyPress:
            // Covers Escape pressed while the button has the focus; keys typed in the fields do
            // not come through this filter.
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
                m_bSuppressValueCheck = true;
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}
