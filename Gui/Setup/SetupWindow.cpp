/*
 * Keeps the logger set-up and both of its windows in step with what the logger reports and what
 * the user edits. A timer queues status requests, the logic manager is asked by signal, and the
 * arriving report goes to updateSetupWindow, which compares it with the selected sensors and
 * rebuilds them only on a difference. Edits arrive through slots that write m_SetupInfo first and
 * refresh lists, combos and windows afterwards. Open must run before the rest is useful, since it
 * fetches the sensor catalogue and makes the connections. While m_bLocked is set or a guarded
 * dialog is open, reports leave the sensor list alone.
 */
#include "Gui/Setup/SetupWindow.h"

#include "Base/CoreAccess.h"
#include "Base/Helpers.h"
#include "Base/SciventaSignals.h"
#include "Base/Timing.h"
#include "Base/Trace.h"
#include "App/Window/WorkspaceBase.h"
#include "Core/Logic/LogicManager.h"
#include "Core/Data/ILogger.h"
#include "Core/Sensors/SensorInfo.h"
#include "Gui/Setup/SetupLists.h"
#include "ui_FullSetupWindow.h"

#include <QComboBox>
#include <QPointer>
#include <QLabel>
#include <QTableWidget>

// Both windows get a pointer back to this controller, and the address of m_SetupInfo is published
// through CoreAccess, so that member must stay in place for as long as the controller lives.
CSetupWindow::CSetupWindow(CWorkspaceBase* workspace)
    : QObject(workspace), m_pWorkspace(workspace),
      m_pFullSetupWindow(new CFullSetupWindow(workspace, Qt::SubWindow)),
      m_pMinimalSetupWindow(new CMinimalSetupWindow(workspace, Qt::SubWindow))
{
    m_TriggerDelayTimer.setSingleShot(true);
    m_SetupTimer.setInterval(Timing::Ms(1000));
    workspace->addSubWindow(m_pFullSetupWindow);
    workspace->addSubWindow(m_pMinimalSetupWindow);
    m_pFullSetupWindow->m_pSetupWindow = this;
    m_pMinimalSetupWindow->m_pSetupWindow = this;
    CoreAccess::SetSetupInfo(&m_SetupInfo);
}

CSetupWindow::~CSetupWindow()
{
    // Withdraws the published address only if it is still this object's own; a controller
    // registered later keeps its entry.
    if (CoreAccess::SetupInfo() == &m_SetupInfo)
        CoreAccess::SetSetupInfo(nullptr);
}

bool CSetupWindow::HasActiveLogger() const { return g_pLogicManager && g_pLogicManager->GetActiveLogger(); }

// Without a manager or an active logger the type is 0.0, so callers can compare it without a test
// of their own.
double CSetupWindow::ActiveLoggerType() const
{
    ILogger* logger = g_pLogicManager ? g_pLogicManager->GetActiveLogger() : nullptr;
    return logger ? logger->GetLoggerType() : 0.0;
}

CSetupListsRecord CSetupWindow::ReportedSetup() const
{
    return m_SetupInfo.LoggerSetup();
}

void CSetupWindow::SetOnLineFunctionCount(int count)
{
    // Only ever cleared from here: a changed set-up leaves no live function.
    if (g_pLogicManager && count <= 0)
        g_pLogicManager->ClearOnLineFunctions();
}

void CSetupWindow::RetranslateWindows()
{
    m_pFullSetupWindow->Retranslate();
    m_pMinimalSetupWindow->Retranslate();
}

void CSetupWindow::RetranslateLists()
{
    m_SensorNames = m_pSensorInfo ? SetupLists::DisplayNames(*m_pSensorInfo) : QStringList();
}

void CSetupWindow::Open()
{
    // A second pass would make the connections again, and Qt would then run each slot twice per
    // signal.
    if (m_bOpened)
        return;
    m_bOpened = true;
    if (g_pLogicManager)
        m_pSensorInfo = &g_pLogicManager->m_SensorInfo;
    // The catalogue pointer has to be set by now: the names come from it, and without it the list
    // is empty.
    RetranslateLists();
    m_pFullSetupWindow->SetupWindow();
    m_pMinimalSetupWindow->SetupWindow();
    if (g_pLogicManager) {
        connect(this, SIGNAL(setupChanged(int)), g_pLogicManager, SLOT(UserSetupModified(int)));
        connect(this, SIGNAL(statusRequest(int)), g_pLogicManager, SLOT(UserStatusRequest(int)));
        connect(this, SIGNAL(requestSnapshot()), g_pLogicManager, SLOT(UserSnapshotRequest()));
        connect(this, SIGNAL(requestSetRange()), g_pLogicManager, SLOT(UserSetSensorRange()));
    }
    connect(this, SIGNAL(updateXAxis()), m_pFullSetupWindow, SLOT(updateXAxisCombo()));
    if (CSciventaSignals* hub = m_pWorkspace->m_pSignals) {
        connect(hub, SIGNAL(LoggerStatusArrived(int)), this, SLOT(updateSetupWindow(int)));
        connect(hub, SIGNAL(LoggerSnapShotArrived()), m_pFullSetupWindow, SLOT(snapshotHasArrived()));
        connect(hub, SIGNAL(LoggerSetRangeFinished()), this, SLOT(setRangeFinished()));
        // The logger's own shut-down ends the poll.
        connect(hub, SIGNAL(LoggerShutDown()), this, SLOT(onLoggerShutDown()));
    }
    connect(&m_SetupTimer, SIGNAL(timeout()), this, SLOT(setupTimout()));
    connect(&m_TriggerDelayTimer, SIGNAL(timeout()), m_pWorkspace, SLOT(TriggerDelayTimout()));
    Ui::CFullSetupWindow* ui = m_pFullSetupWindow->m_pUi;
    connect(ui->RateComboBox, SIGNAL(currentIndexChanged(QString)), m_pMinimalSetupWindow->m_pRateLabel,
            SLOT(setText(QString)));
    // The connection above reports only later changes of the combo, so the present text is copied
    // by hand.
    m_pMinimalSetupWindow->m_pRateLabel->setText(ui->RateComboBox->currentText());
    m_pMinimalSetupWindow->m_pDurationLabel->setText(ui->DurationLabel->text());
}

void CSetupWindow::Show() { SetMode(m_Mode); }

void CSetupWindow::Hide()
{
    m_pFullSetupWindow->HideFull();
    m_pMinimalSetupWindow->hide();
}

// Mode 1 is the full window; any other value means the minimal one. The mode is remembered, so
// Show brings back the last choice.
void CSetupWindow::SetMode(int mode)
{
    m_Mode = mode;
    QMdiSubWindow* shown = m_pMinimalSetupWindow;
    if (mode == 1) {
        m_pFullSetupWindow->ShowFull();
        m_pMinimalSetupWindow->hide();
        shown = m_pFullSetupWindow;
    } else {
        m_pFullSetupWindow->HideFull();
        m_pMinimalSetupWindow->show();
    }
    // Showing a minimised subwindow does not restore it. Only the minimised bit is cleared, so a
    // window that was also maximised comes back maximised.
    if (shown->windowState() & Qt::WindowMinimized)
        shown->setWindowState((shown->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
}

void CSetupWindow::StartSetupTimer()
{
    // A running timer is left alone because start() would begin its interval again, and frequent
    // calls could then hold off the poll.
    if (HasActiveLogger() && !m_SetupTimer.isActive())
        m_SetupTimer.start();
}

void CSetupWindow::StopSetupTimer(bool stop)
{
    if (stop)
        m_SetupTimer.stop();
    else
        StartSetupTimer();
}

// ---- Request queue ----

void CSetupWindow::QueueRequest(int code)
{
    // Only one request is under way at a time. The new code joins the end of the queue, and when
    // nothing is pending the oldest code is sent, which need not be the new one. With A sent and B
    // waiting, an answer just clears the busy mark; the next call appends C, sends B and leaves C
    // queued.
    m_RequestQueue.append(code);
    if (m_RequestBusy == 0) {
        const int oldest = m_RequestQueue.takeFirst();
        switch (oldest) {
        case SnapshotRequest: emit requestSnapshot(); break;
        case SetRangeRequest: emit requestSetRange(); break;
        case StatusRequest: emit statusRequest(1); break;
        default: break;
        }
        m_RequestBusy = 1;
    } else if (m_RequestQueue.size() >= MaxQueuedRequests) {
        // An answer that never came: drop the backlog, the next call sends again.
        m_RequestQueue.clear();
        m_RequestBusy = 0;
    }
}

void CSetupWindow::setRangeFinished() { m_RequestBusy = 0; }

void CSetupWindow::setupTimout()
{
    // Polling serves automatic detection only; in manual mode the timer ticks without asking for
    // anything.
    if (m_SetupInfo.m_bAutoDetection && !m_bLocked && m_pWorkspace->IsLoggerDetected())
        QueueRequest(StatusRequest);
}

// ---- Status reports ----

void CSetupWindow::ClearSelectedSensors()
{
    Trace("m_SelectedSensorList cleared", 2);
    // Must come before the deletion, since it reads the colours from the entries about to be
    // freed. Pointers to sensors or measurements taken earlier are invalid after this method.
    RememberColours();
    qDeleteAll(m_SetupInfo.m_SelectedSensorList);
    m_SetupInfo.m_SelectedSensorList.clear();
}

// Files the colours under row and kind, in measurement order, so that AddSensor can give them back
// when the same kind turns up on the same row. Another kind on that row finds nothing. Kind 0 is
// skipped.
void CSetupWindow::RememberColours()
{
    for (const CSelectedSensor* sensor : m_SetupInfo.m_SelectedSensorList) {
        if (!sensor || sensor->m_nSensorKind == 0)
            continue;
        QList<QColor> colours;
        for (const CSelectedMeasurement* m : sensor->m_Measurements)
            colours << m->m_Color;
        m_RowColours.insert(qMakePair(sensor->m_nRow, sensor->m_nSensorKind), colours);
    }
}

void CSetupWindow::updateSetupWindow(int status)
{
    if (!HasActiveLogger() || status != 1)
        return;
    const CSetupListsRecord reported = ReportedSetup();
    const int n = m_SetupInfo.m_SelectedSensorList.size();
    const int p = reported.m_PortEntries.size();
    // Cleared ahead of the lock test: an answer that arrives during a run still frees the queue.
    m_RequestBusy = 0;
    // A run or a manual sample reads the selected sensors on other threads:
    // nothing of the set-up changes under it.
    if (m_bLocked)
        return;
    const double type = ActiveLoggerType();
    // Live values are wanted only by the full window, and for QordaneType only while its
    // calibration dialog is open.
    if (m_Mode == 1 && m_bSnapshot && m_pWorkspace->IsLoggerDetected() &&
        (type != SetupLists::QordaneType || m_pFullSetupWindow->m_bCalibrationDialogOpen))
        QueueRequest(SnapshotRequest);
    // A dialog of a set-up cell is open: its cell must outlive it.
    if (m_OpenDialogs > 0) {
        // Only the fact is noted, not the report: DialogGuard calls this method again, which then
        // reads the set-up reported at that time.
        m_bReportPending = true;
        return;
    }
    m_bReportPending = false;
    // The first applied report after a logger is found decides the detection mode; later ones
    // leave the user's choice alone. The flag survives the early returns above, so a locked or
    // postponed report does not use it up.
    if (m_bNewLogger) {
        m_SetupInfo.m_bAutoDetection = reported.m_bAutoDetection;
        m_bNewLogger = false;
    }
    // Rows past the end of the report read as kind 0, so callers need no bounds test.
    auto kindOf = [&reported](int r) { return r < reported.m_PortEntries.size() ? reported.m_PortEntries.at(r).second : 0; };
    if (!m_SetupInfo.m_bAutoDetection) {
        // Manual detection: rows the user has chosen stay; only missing rows
        // up to the eighth are added.
        for (int r = n; r < ManualRows; ++r)
            AddSensor(r < p ? kindOf(r) : 0, r, -1);
        m_pFullSetupWindow->RebuildSensorRows();
        m_pMinimalSetupWindow->RebuildSummaryRows();
        return;
    }
    if (m_pFullSetupWindow->isHidden() && m_pMinimalSetupWindow->isHidden())
        return;
    // Counts the leading rows that agree and stops at the first that does not: kinds 5, 0, 12
    // against a reported 5, 0, 14 give matched 2 and a mismatch. A row with m_bIdWritable accepts
    // any reported kind, because its identity can be rewritten.
    int matched = 0;
    bool mismatch = false;
    for (int r = 0; r < n && r < p; ++r) {
        const CSelectedSensor* sensor = m_SetupInfo.m_SelectedSensorList.at(r);
        if (sensor && (sensor->m_nSensorKind == kindOf(r) || sensor->m_bIdWritable)) {
            ++matched;
            continue;
        }
        mismatch = true;
        break;
    }
    // The settings are brought up to date before the sensors are rebuilt, because AddSensor takes
    // each measurement's enabled flag from them.
    if (g_pLogicManager) {
        CSettings& settings = g_pLogicManager->m_Settings;
        bool save = n > p;
        // The settings keep the first ports only: a port beyond them never
        // "differs", or every report would rewrite the file.
        for (int r = 0; r < p && r < CSettings::Ports; ++r) {
            if (settings.GetSensorKind(r) != kindOf(r)) {
                // Reset first and store the kind second, so that the new kind is what remains for
                // the port.
                settings.ResetPort(r);
                settings.SetSensorKind(r, kindOf(r));
                save = true;
            }
        }
        // Rows the report no longer has: with 4 rows before and 2 reported, ports 2 and 3 are
        // reset, and save is already true because n > p.
        for (int r = p; r < n; ++r)
            settings.ResetPort(r);
        if (save)
            settings.Save();
    }
    if (n == 0 && p == 0)
        return;
    // The usual outcome of a poll: same length and no differing row, so widgets and live functions
    // stay untouched. A change in length alone is enough to rebuild.
    if (!mismatch && matched > 0 && n == p)
        return;
    // The order matters: clearing stores the old colours, AddSensor picks them up again, and the
    // windows are rebuilt last from the finished list.
    ClearSelectedSensors();
    for (int r = 0; r < p; ++r)
        AddSensor(kindOf(r), r, reported.m_PortEntries.at(r).first);
    SetOnLineFunctionCount(0);
    m_pFullSetupWindow->RebuildFromSetup();
    m_pMinimalSetupWindow->RebuildSummaryRows();
}

// Counts open dialogs for as long as the guard is in scope. Guards may nest; reports are held back
// until the last one has gone.
CSetupWindow::DialogGuard::DialogGuard(CSetupWindow* controller) : m_pController(controller)
{
    if (m_pController)
        ++m_pController->m_OpenDialogs;
}

CSetupWindow::DialogGuard::~DialogGuard()
{
    if (!m_pController || --m_pController->m_OpenDialogs > 0)
        return;
    if (m_pController->m_bReportPending) {
        // Applied after the dialog's own event handling has unwound.
        QPointer<CSetupWindow> controller(m_pController);
        // The conditions are tested again when the timer fires, since by then another dialog may
        // have opened or a newer report may have been applied.
        QTimer::singleShot(0, m_pController, [controller] {
            if (controller && controller->m_OpenDialogs == 0 && controller->m_bReportPending)
                controller->updateSetupWindow(1);
        });
    }
}

// ---- Locking and resets ----

void CSetupWindow::SetWidgetsEnabled(bool enabled)
{
    // The detection and rate combos are left out because their state also depends on logger type
    // and sampling type; callers set them separately.
    Ui::CFullSetupWindow* ui = m_pFullSetupWindow->m_pUi;
    ui->XAxisTypeCombo->setEnabled(enabled);
    ui->SensorsTable->setEnabled(enabled);
    ui->SamplingTypeCombo->setEnabled(enabled);
    ui->DurationComboBox->setEnabled(enabled);
}

// The controls are greyed out either way; the argument decides only whether the set-up counts as
// locked and whether polling stops. With false, polling goes on if there is an active logger.
void CSetupWindow::disableSetup(bool locked)
{
    StopSetupTimer(locked);
    m_bLocked = locked;
    Ui::CFullSetupWindow* ui = m_pFullSetupWindow->m_pUi;
    SetWidgetsEnabled(false);
    ui->DetectionModeCombo->setEnabled(false);
    ui->RateComboBox->setEnabled(false);
}

void CSetupWindow::enableSetup()
{
    Ui::CFullSetupWindow* ui = m_pFullSetupWindow->m_pUi;
    if (!m_bLocked) {
        m_SetupInfo.m_nTriggerType = 0;
    } else {
        // A rate of -1 belongs to sampling entry 0 and any other rate to entry 1, the same coding
        // that samplingTypeChanged writes.
        const int index = m_SetupInfo.m_nRateIndex == -1 ? 0 : 1;
        ui->SamplingTypeCombo->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which QComboBox keeps for a user's choice, so
        // it is sent by hand for its listeners. The rate combo, greyed by disableSetup, is
        // switched on again in samplingTypeChanged and not by SetWidgetsEnabled.
        emit ui->SamplingTypeCombo->activated(index);
        // The logger went away during the lock: the lock is lifted but the controls stay grey
        // until a logger is found.
        if (!HasActiveLogger()) {
            disableSetup(false);
            return;
        }
        // This type works with automatic detection only, so the mode is forced and its combo stays
        // disabled.
        if (ActiveLoggerType() == SetupLists::TallyonType) {
            ui->DetectionModeCombo->setEnabled(false);
            m_SetupInfo.m_bAutoDetection = true;
        } else {
            ui->DetectionModeCombo->setEnabled(true);
        }
        m_bLocked = false;
    }
    SetWidgetsEnabled(true);
}

void CSetupWindow::ResetForNewLogger(bool found)
{
    m_bNewLogger = found;
    m_RequestQueue.clear();
    if (!found) {
        // The user's choice of sampling, rate, sample count and X axis stays
        // for the logger that comes back; its lists decide what still fits.
        const int rate = m_SetupInfo.m_nRateIndex;
        // Copied out before ResetSetup and written back after it, because the reset would
        // otherwise lose them.
        const int count = m_SetupInfo.m_nSampleCount;
        const int xRow = m_SetupInfo.m_nXAxisRow;
        const int xMeasurement = m_SetupInfo.m_nXAxisMeasurement;
        const bool xTime = m_SetupInfo.m_bXAxisTime;
        ResetSetup();
        m_SetupInfo.m_nRateIndex = rate;
        m_SetupInfo.m_nSampleCount = count;
        m_SetupInfo.m_nXAxisRow = xRow;
        m_SetupInfo.m_nXAxisMeasurement = xMeasurement;
        m_SetupInfo.m_bXAxisTime = xTime;
        disableSetup(false);
        // Has to follow disableSetup(false), which starts the poll again if a logger still counts
        // as active.
        m_SetupTimer.stop();
        return;
    }
    const double type = ActiveLoggerType();
    // The lists depend on the logger type, so they are filled before the controls are enabled.
    FillRateList(type);
    FillSampleCountList(type);
    StartSetupTimer();
    enableSetup();
    m_pFullSetupWindow->UpdateDetectionCombo();
}

void CSetupWindow::ResetSetup()
{
    m_bNewLogger = false;
    // Runs while the list still holds its sensors, so that a logger connected again gets its
    // former colours.
    RememberColours();
    m_SetupInfo.Reset();
    m_RequestQueue.clear();
    m_pFullSetupWindow->ClearRows();
    m_pMinimalSetupWindow->ClearRows();
}

namespace {
// A measurement entry as the catalogue describes it, unrecorded.
CSelectedMeasurement* NewEntry(const CSensorMeasurement& cm)
{
    // The caller owns the new entry until it is appended to a sensor, and has to set the colour
    // itself.
    auto* entry = new CSelectedMeasurement;
    entry->m_dScaleMin = cm.m_Min;
    entry->m_dScaleMax = cm.m_Max;
    entry->m_Name = cm.m_Name;
    // The prefix goes directly before the unit: prefix "m" and unit "V" read "mV".
    entry->m_Unit = UnitPrefixName(short(cm.m_UnitPrefix)) + cm.m_Unit;
    return entry;
}
}  // namespace

// Appends at the end, so row must equal the current list size; callers count upwards from there.
// Edits later find the sensor by this index.
void CSetupWindow::AddSensor(int kind, int row, int portCode)
{
    auto* sensor = new CSelectedSensor;
    sensor->m_nSensorKind = kind;
    sensor->m_nPortCode = portCode;
    sensor->m_nRow = row;
    const bool known = m_pSensorInfo && kind >= 0 && kind < SensorKindCount;
    if (known)
        sensor->m_Name = m_pSensorInfo->m_Sensors[kind].m_Name;
    // A kind outside the catalogue is appended too, without name or measurements: leaving it out
    // would shift the rows after it.
    m_SetupInfo.m_SelectedSensorList.append(sensor);
    if (!known)
        return;
    const CSensorRecord& record = m_pSensorInfo->m_Sensors[kind];
    const QList<QColor> kept = m_RowColours.value(qMakePair(row, kind));
    // Capped at MaxMeasurements, which bounds the reading of the record's measurement array
    // whatever count it states.
    const int count = std::min<int>(record.m_MeasurementCount, MaxMeasurements);
    for (int m = 0; m < count; ++m) {
        CSelectedMeasurement* entry = NewEntry(record.m_Measurements[m]);
        entry->m_bEnabled = IsMeasurementActive(row, m);
        // Such a sensor starts with its measurements off, whatever the settings say, and its row
        // then matches any reported kind in updateSetupWindow.
        if (record.m_SampleFormat == SetupLists::AnyFormatCode) {
            entry->m_bEnabled = false;
            sensor->m_bIdWritable = true;
        }
        // The shared palette has moved on since (other rows, a run's
        // series): only a sensor new to its port takes a fresh colour.
        entry->m_Color = m < kept.size() ? kept.at(m) : NextDefaultColor();
        sensor->m_Measurements.append(entry);
    }
}

// Changes the sensor in place instead of making a new one: row, port code and m_bIdWritable stay,
// and the caller's pointer remains valid. Its measurement entries are deleted, so pointers to
// those do not.
void CSetupWindow::ReplaceSensor(int kind, int row)
{
    CSelectedSensor* sensor = m_SetupInfo.GetSelectedSensor(row);
    if (!sensor || !m_pSensorInfo || kind < 0 || kind >= SensorKindCount)
        return;
    const CSensorRecord& record = m_pSensorInfo->m_Sensors[kind];
    // Read before the old entries are deleted, then given to each new one, so the row keeps its
    // look when the kind changes.
    const QColor colour = m_pFullSetupWindow->ColorAtRow(row);
    const int penStyle = m_pFullSetupWindow->PenStyleAtRow(row);
    sensor->m_nSensorKind = kind;
    sensor->m_Name = record.m_Name;
    qDeleteAll(sensor->m_Measurements);
    sensor->m_Measurements.clear();
    const int count = std::min<int>(record.m_MeasurementCount, MaxMeasurements);
    for (int m = 0; m < count; ++m) {
        CSelectedMeasurement* entry = NewEntry(record.m_Measurements[m]);
        // Only the first measurement starts enabled, and none for kind 0 or the any-format code.
        // The saved flags are not consulted here, unlike in AddSensor.
        entry->m_bEnabled = m == 0 && kind != 0 && record.m_SampleFormat != SetupLists::AnyFormatCode;
        entry->m_Color = colour;
        entry->m_nPenStyle = penStyle;
        sensor->m_Measurements.append(entry);
    }
}

// ---- Lists ----

void CSetupWindow::FillSampleCountList(double loggerType)
{
    // Values and texts are filled together; durationChanged uses the combo's index to look up the
    // value.
    SetupLists::SampleCounts(loggerType, &m_SampleCounts, &m_SampleCountTexts);
}

void CSetupWindow::FillRateList(double loggerType)
{
    // Without a catalogue both lists are emptied, and rateChanged then rejects any index.
    if (!m_pSensorInfo) {
        m_RateCodes.clear();
        m_RateTexts.clear();
        return;
    }
    SetupLists::Rates(m_SetupInfo, *m_pSensorInfo, loggerType, &m_RateCodes, &m_RateTexts);
}

void CSetupWindow::SetMeasurementActive(int kind, int port, int measurement, bool active)
{
    if (!g_pLogicManager)
        return;
    CSettings& settings = g_pLogicManager->m_Settings;
    // The kind is stored with the flag: if it differed from the reported one, the next applied
    // report would reset the port and lose the flag.
    settings.SetSensorKind(port, kind);
    settings.SetActive(port, measurement, active);
    settings.Save();
}

bool CSetupWindow::IsMeasurementActive(int port, int measurement) const
{
    // Without a logic manager the answer is false, so added measurements start switched off.
    return g_pLogicManager && g_pLogicManager->m_Settings.IsActive(port, measurement);
}

// ---- Edits ----

void CSetupWindow::sensorChanged(int kind, int row)
{
    CSelectedSensor* sensor = m_SetupInfo.GetSelectedSensor(row);
    if (!sensor || kind < 0 || kind >= SensorKindCount)
        return;
    const double type = ActiveLoggerType();
    SetOnLineFunctionCount(0);
    // Comes before the refreshes below, which have to show the new kind. The rate list is likewise
    // refilled before the combos that display it.
    ReplaceSensor(kind, row);
    m_pMinimalSetupWindow->RebuildSummaryRows();
    m_pFullSetupWindow->updateFullSetupWindow(kind, row);
    FillRateList(type);
    m_pFullSetupWindow->FillRateCombos();
    if (CSciventaSignals* hub = m_pWorkspace->m_pSignals)
        emit hub->sensorListHasChanged();
    emit updateXAxis();
    // ReplaceSensor leaves m_bIdWritable as it was, so this still tells whether the row's sensor
    // could take a new identity before the change.
    if (type == SetupLists::TallyonType && sensor->m_bIdWritable) {
        const CSetupListsRecord reported = ReportedSetup();
        // No port entry for the row: nothing to write the identity to.
        if (row >= reported.m_PortEntries.size())
            return;
        // Kind and port are put into the set-up before the signal, which carries no arguments.
        m_SetupInfo.m_nIdWriteKind = qint16(kind);
        m_SetupInfo.m_nIdWritePort = quint8(reported.m_PortEntries.at(row).first);
        if (CSciventaSignals* hub = m_pWorkspace->m_pSignals)
            hub->SignalUserWriteSensorId();
    }
}

void CSetupWindow::rangeChanged(int range, int port)
{
    // The queued request is only a code; the values wait in these fields. A second change before
    // sending replaces the first, and both requests then use the newer values.
    m_SetupInfo.m_nRangeCode = quint8(range);
    m_SetupInfo.m_nRangePort = quint8(port);
    QueueRequest(SetRangeRequest);
    emit updateXAxis();
}

// Common follow-up once the enabled flags have been written. The run button needs at least one
// enabled measurement, and the rates are worked out again from the changed set-up.
void CSetupWindow::AfterMeasurementChange(bool rebuildSummary)
{
    if (CSciventaSignals* hub = m_pWorkspace->m_pSignals)
        emit hub->sensorListHasChanged();
    FillRateList(ActiveLoggerType());
    m_pWorkspace->EnableRunButton(m_SetupInfo.CountEnabledMeasurements() > 0);
    m_pFullSetupWindow->FillRateCombos();
    SetOnLineFunctionCount(0);
    emit updateXAxis();
    if (rebuildSummary)
        m_pMinimalSetupWindow->RebuildSummaryRows();
}

void CSetupWindow::measurementChanged(QList<bool> flags, int row)
{
    CSelectedSensor* sensor = m_SetupInfo.GetSelectedSensor(row);
    if (!sensor)
        return;
    // Flags beyond the row's entries name nothing.
    for (int m = 0; m < flags.size() && m < sensor->m_Measurements.size(); ++m) {
        sensor->m_Measurements.at(m)->m_bEnabled = flags.at(m);
        SetMeasurementActive(sensor->m_nSensorKind, row, m, flags.at(m));
    }
    AfterMeasurementChange(true);
}

// Writes no flags itself, so the caller must have updated the set-up first. The summary rows are
// left standing.
void CSetupWindow::OnSetupSummaryChanged() { AfterMeasurementChange(false); }

namespace {
// Null if either the row or the measurement does not exist, which makes an edit with a stale index
// do nothing.
CSelectedMeasurement* Entry(CSetupInfo& setup, int row, int measurement)
{
    CSelectedSensor* sensor = setup.GetSelectedSensor(row);
    return sensor ? sensor->GetMeasurement(measurement) : nullptr;
}
}  // namespace

void CSetupWindow::colorChanged(QColor color, int row, int measurement)
{
    if (CSelectedMeasurement* m = Entry(m_SetupInfo, row, measurement))
        m->m_Color = color;
    // The summary paints its close button in this colour, so its rows are rebuilt. Pen style,
    // scale type and scale limits do not appear there, and their slots skip this.
    m_pMinimalSetupWindow->RebuildSummaryRows();
}

void CSetupWindow::plotStyleChanged(int style, int row, int measurement)
{
    if (CSelectedMeasurement* m = Entry(m_SetupInfo, row, measurement))
        m->m_nPenStyle = style;
}

void CSetupWindow::scaleTypeChanged(int type, int row, int measurement)
{
    if (CSelectedMeasurement* m = Entry(m_SetupInfo, row, measurement))
        m->m_nScaleType = type;
}

void CSetupWindow::scaleChanged(double min, double max, int row, int measurement)
{
    if (CSelectedMeasurement* m = Entry(m_SetupInfo, row, measurement)) {
        m->m_dScaleMin = min;
        m->m_dScaleMax = max;
    }
}

void CSetupWindow::zeroChanged(bool on, double value, int row, int measurement)
{
    // The value is stored even when zeroing is switched off; m_bZero tells whether it is on.
    if (CSelectedMeasurement* m = Entry(m_SetupInfo, row, measurement)) {
        m->m_bZero = on;
        m->m_dZeroValue = value;
    }
    m_pMinimalSetupWindow->RebuildSummaryRows();
}

// There is one trigger for the whole set-up, so switching it on for another row replaces the
// former one. Off is type 0 with row and value -1, which match no index.
void CSetupWindow::triggerChanged(bool on, int row, int value, int level, int type)
{
    if (on) {
        m_SetupInfo.m_nTriggerRow = row;
        m_SetupInfo.m_nTriggerValue = value;
        m_SetupInfo.m_nTriggerLevel = level;
        m_SetupInfo.m_nTriggerType = type;
    } else {
        m_SetupInfo.m_nTriggerType = 0;
        m_SetupInfo.m_nTriggerRow = -1;
        m_SetupInfo.m_nTriggerValue = -1;
        m_SetupInfo.m_nTriggerLevel = 0;
    }
    m_pMinimalSetupWindow->RebuildSummaryRows();
}

void CSetupWindow::calibrationChanged(CalibrationValues values, int row)
{
    // Calibration is kept by sensor kind and not by row, so two rows with the same kind share it.
    // Kind 0 has none.
    const int kind = m_pFullSetupWindow->SensorIdAtRow(row);
    if (g_pLogicManager && kind > 0 && kind < SensorKindCount)
        g_pLogicManager->m_SensorsCalibration.SetCalibration(values, kind);
    m_pMinimalSetupWindow->RebuildSummaryRows();
}

void CSetupWindow::UseCalibrationChanged(bool, int) {}

void CSetupWindow::samplingTypeChanged(int index)
{
    Ui::CFullSetupWindow* ui = m_pFullSetupWindow->m_pUi;
    if (index == 1) {
        m_pWorkspace->SetRunButtonExtended(false);
        // No rate is selected when the code is negative; the stored rate then stays as it was.
        const int code = m_pFullSetupWindow->SelectedRateCode();
        if (code < 0)
            return;
        // m_nRateIndex holds a rate code, not a position in the combo; -1 is reserved for sampling
        // without a rate.
        m_SetupInfo.m_nRateIndex = code;
        ui->RateComboBox->setEnabled(true);
    } else {
        m_pWorkspace->SetRunButtonExtended(true);
        m_SetupInfo.m_nRateIndex = -1;
        ui->RateComboBox->setEnabled(false);
    }
    m_pFullSetupWindow->updateXAxisCombo();
    m_pFullSetupWindow->updateDurationLabel();
}

void CSetupWindow::rateChanged(int index)
{
    // The combo is filled from the list; an index outside it changes nothing.
    if (index < 0 || index >= m_RateCodes.size())
        return;
    // Translates position to code: with codes 3, 5, 8 in the list, index 1 stores 5.
    m_SetupInfo.m_nRateIndex = m_RateCodes.at(index);
    m_pFullSetupWindow->updateDurationLabel();
}

void CSetupWindow::durationChanged(int index)
{
    // Unlike a rate, an index outside the list is not ignored but stores a count of 0.
    m_SetupInfo.m_nSampleCount = m_SampleCounts.value(index, 0);
    m_pFullSetupWindow->updateDurationLabel();
}

void CSetupWindow::XAxisChanged(int index)
{
    // QComboBox reports -1 when it is emptied, for instance during a refill; the chosen axis then
    // stays.
    if (index < 0 || index >= m_XAxisEntries.size())
        return;
    const XAxisEntry& entry = m_XAxisEntries.at(index);
    m_SetupInfo.m_nXAxisRow = entry.m_Row;
    m_SetupInfo.m_nXAxisMeasurement = entry.m_Measurement;
    m_SetupInfo.m_bXAxisTime = entry.m_bTime;
}

// Index 1 is manual detection, any other automatic. Choosing the mode already in force returns
// early, without a rebuild or a signal.
void CSetupWindow::detectionTypeChanged(int index)
{
    if (index == 1) {
        if (!m_SetupInfo.m_bAutoDetection)
            return;
        m_SetupInfo.m_bAutoDetection = false;
        // Otherwise the next applied report would still count as a new logger's first and
        // overwrite the user's choice.
        m_bNewLogger = false;
        // Existing rows stay and only the missing ones are added: with 3 present, rows 3 to
        // ManualRows - 1 are appended as kind 0.
        for (int r = m_SetupInfo.m_SelectedSensorList.size(); r < ManualRows; ++r)
            AddSensor(0, r, -1);
        m_pFullSetupWindow->RebuildSensorRows();
        m_pMinimalSetupWindow->RebuildSummaryRows();
    } else {
        if (m_SetupInfo.m_bAutoDetection)
            return;
        // Set before the call below, which takes its manual or automatic path from this flag.
        // Calling it directly compares with the reported set-up at once instead of waiting for the
        // next poll.
        m_SetupInfo.m_bAutoDetection = true;
        updateSetupWindow(1);
    }
    if (CSciventaSignals* hub = m_pWorkspace->m_pSignals)
        emit hub->UserDetectionModeChanged();
}
