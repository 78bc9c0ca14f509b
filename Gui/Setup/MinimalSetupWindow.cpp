/*
 * Turns the selected sensors of the set-up record into a table of summary rows and passes the
 * user's clicks back. RebuildSummaryRows empties the table and fills it anew; the click slots
 * change the record first, then rebuild, then tell the full window, the controller and the
 * workspace, in that order. Rows and bubbles carry the sensor's index in the selected list, not a
 * table row, so a slot can look its sensor up directly. m_bRunning follows the logger's start and
 * end signals and locks the rows. Without m_pSetupWindow the table stays empty and the click slots
 * do nothing.
 */
#include "Gui/Setup/MinimalSetupWindow.h"

#include "Base/CoreAccess.h"
#include "Base/SciventaSignals.h"
#include "App/Window/WorkspaceBase.h"
#include "Core/Logic/LogicManager.h"
#include "Core/Data/ILogger.h"
#include "Core/Sensors/SensorInfo.h"
#include "Gui/Setup/FullSetupWindow.h"
#include "Gui/Setup/SetupLists.h"
#include "Gui/Setup/SetupSummary.h"
#include "Gui/Setup/SetupWindow.h"
#include "ui_MinimalSetupWindow.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QPointer>
#include <QTimer>

CMinimalSetupWindow::CMinimalSetupWindow(CWorkspaceBase* workspace, Qt::WindowFlags flags)
    : CSciventaWindow(workspace, flags), m_pUi(new Ui::CMinimalSetupWindow)
{
    // The form exists from the start: the controller mirrors the rate and the
    // duration into it before the window is opened.
    m_pMainWidget = new QWidget(this);
    // The form is laid out on the inner widget, so its connecting of slots by name does not look
    // at this class; SetupWindow has to connect the button itself.
    m_pUi->setupUi(m_pMainWidget);
    setWidget(m_pMainWidget);
    setWindowTitle(m_pMainWidget->windowTitle());
    m_pRateLabel = m_pUi->RateLabel;
    m_pDurationLabel = m_pUi->DurationLabel;
    // The separator rows are thinner than a header section may be by default.
    Table()->verticalHeader()->setMinimumSectionSize(SeparatorHeight);
}

// Only the struct of form pointers is freed here; the widgets belong to the Qt parent tree.
CMinimalSetupWindow::~CMinimalSetupWindow() { delete m_pUi; }

void CMinimalSetupWindow::Retranslate()
{
    m_pUi->retranslateUi(m_pMainWidget);
    // The form translates the title of the inner widget only, so it is copied to the window again.
    setWindowTitle(m_pMainWidget->windowTitle());
}

QTableWidget* CMinimalSetupWindow::Table() const { return m_pUi->SensorsTable; }

// To be called once: the string-based connections are not unique, and a second call would run each
// slot twice per signal.
void CMinimalSetupWindow::SetupWindow()
{
    CSciventaWindow::SetupWindow();
    setGeometry(0, 300, 370, 272);
    connect(m_pUi->FullSetupButton, SIGNAL(pressed()), this, SLOT(on_FullSetupButton_clicked()));
    Table()->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    if (CSciventaSignals* hub = Signals()) {
        connect(hub, SIGNAL(LoggerStartedRun()), this, SLOT(StartRunning()));
        connect(hub, SIGNAL(LoggerExperimentEnd()), this, SLOT(EndRunning()));
    }
}

void CMinimalSetupWindow::ClearRows()
{
    // Bottom up, so that no remaining row changes its index during the loop.
    for (int r = Table()->rowCount() - 1; r >= 0; --r)
        Table()->removeRow(r);
}

// Inserts a thin grey separator, not a row with data: one plain coloured widget in each column, as
// the table's own cells stay empty.
void CMinimalSetupWindow::AddSummaryRow(int position)
{
    Table()->insertRow(position);
    Table()->setRowHeight(position, SeparatorHeight);
    for (int c = 0; c < Table()->columnCount(); ++c) {
        auto* line = new QWidget;
        // Styled in place: styled first, it would be styled again on the move.
        Table()->setCellWidget(position, c, line);
        line->setStyleSheet(QStringLiteral("background-color: rgb(227,227,227);"));
    }
}

// A sensor takes one row for itself, two for each enabled measurement (separator, bubble) and a
// closing separator. With two enabled measurements and t = 0: sensor in row 0, bubbles in rows 2
// and 4, separators in 1, 3 and 5, and the next sensor starts at t = 6.
void CMinimalSetupWindow::RebuildSummaryRows()
{
    ClearRows();
    if (!m_pSetupWindow)
        return;
    CSetupInfo* setup = m_pSetupWindow->GetSetupInfo();
    const CSensorInfo* catalogue = m_pSetupWindow->Catalogue();
    if (!catalogue && g_pLogicManager)
        catalogue = &g_pLogicManager->m_SensorInfo;
    ILogger* logger = g_pLogicManager ? g_pLogicManager->GetActiveLogger() : nullptr;
    const double type = logger ? logger->GetLoggerType() : 0.0;
    CSetupSummaryRow* previous = nullptr;
    int t = 0;
    for (int s = 0; s < setup->m_SelectedSensorList.size(); ++s) {
        const CSelectedSensor* sensor = setup->m_SelectedSensorList.at(s);
        if (!sensor)
            continue;
        const int kind = sensor->m_nSensorKind;
        const CSensorRecord* record =
            catalogue && kind >= 0 && kind < SensorKindCount ? &catalogue->m_Sensors[kind] : nullptr;
        // A skipped sensor leaves t as it is, so the table has no gap, while s still counts it.
        if (type == SetupLists::QordaneType && kind == 0)
            continue;
        if (record && record->m_SampleFormat == SetupLists::AnyFormatCode)
            continue;
        Table()->insertRow(t);
        auto* row = new CSetupSummaryRow;
        row->m_pSensorInfo = catalogue;
        row->m_pSetupInfo = setup;
        // The list index s, not the table row t: the row's signals hand it back to the slots
        // below.
        row->SetSensor(s, 0);
        Table()->setRowHeight(t, RowHeight);
        connect(row, SIGNAL(activeSensorCheckboxClicked(int,int,bool)), this,
                SLOT(SensorActiveCheckBoxClicked(int,int,bool)));
        connect(row, SIGNAL(propertiesButtonClicked()), this, SLOT(on_FullSetupButton_clicked()));
        if (type == SetupLists::TallyonType && sensor->m_nPortCode > 5 && sensor->m_nPortCode % 2 == 1) {
            // The two channels of one port; with no earlier row shown, this
            // row alone carries the mark.
            row->m_PairedPort = true;
            row->SetPortNumber();
            if (previous) {
                previous->m_PairedPort = true;
                previous->SetPortNumber();
            }
        }
        // Rows built during a run start locked; StartRunning reaches only those that exist when it
        // is called.
        row->SetActive(!m_bRunning);
        Table()->setCellWidget(t, 0, row);
        int r = t + 1;
        bool shown = false;
        for (int m = 0; m < sensor->m_Measurements.size(); ++m) {
            const CSelectedMeasurement* entry = sensor->m_Measurements.at(m);
            if (!entry || !entry->m_bEnabled)
                continue;
            AddSummaryRow(r);
            Table()->insertRow(r + 1);
            auto* bubble = new CSetupSummaryMeasurement;
            // The trigger mark goes to the first measurement of the trigger sensor, and so is not
            // shown when that one is disabled.
            bubble->m_Trigger = setup->m_nTriggerRow == s && m == 0;
            bubble->m_ZeroSet = entry->m_bZero;
            bubble->m_pSensorInfo = catalogue;
            bubble->m_pSetupInfo = setup;
            bubble->SetMeasurement(s, m);
            Table()->setCellWidget(r + 1, 0, bubble);
            Table()->setRowHeight(r + 1, RowHeight);
            connect(bubble, SIGNAL(closeMeasurementClicked(int,int)), this, SLOT(SensorMeasurementClosed(int,int)));
            r += 2;
            shown = true;
        }
        if (shown)
            row->SetChecked(true);
        AddSummaryRow(r);
        t = r + 1;
        previous = row;
    }
}

void CMinimalSetupWindow::on_FullSetupButton_clicked()
{
    if (m_pSetupWindow)
        m_pSetupWindow->SetMode(1);
}

namespace {
// The workspace manager's own slots, reached by name: this window is built
// below the shell and does not link it. A workspace without them (a test's)
// is left alone.
void CallWorkspace(QObject* workspace, const char* signature, const char* name, int argument = -1)
{
    // Checking first avoids Qt's warning about a missing method. The signature must be in Qt's
    // normalized form, without spaces or argument names, or it is not found.
    if (!workspace || workspace->metaObject()->indexOfMethod(signature) < 0)
        return;
    // A negative argument means a call without one; the 0 sent by RecountExperimentModes is a real
    // argument.
    if (argument < 0)
        QMetaObject::invokeMethod(workspace, name);
    else
        QMetaObject::invokeMethod(workspace, name, Q_ARG(int, argument));
}
}  // namespace

void CMinimalSetupWindow::RecountExperimentModes()
{
    CallWorkspace(m_pWindowsManager, "OnLoggerStatusArrived(int)", "OnLoggerStatusArrived", 0);
}

// Ticking a sensor enables its first measurement only, while clearing it disables them all;
// ticking again therefore does not bring back the earlier choice.
void CMinimalSetupWindow::SensorActiveCheckBoxClicked(int sensorIndex, int measurement, bool on)
{
    if (!m_pSetupWindow)
        return;
    CSelectedSensor* sensor = m_pSetupWindow->GetSetupInfo()->GetSelectedSensor(sensorIndex);
    if (!sensor)
        return;
    if (on) {
        if (CSelectedMeasurement* first = sensor->GetMeasurement(0))
            first->m_bEnabled = true;
    } else {
        for (CSelectedMeasurement* entry : sensor->m_Measurements)
            if (entry)
                entry->m_bEnabled = false;
    }
    RebuildSummaryRows();
    // Port and kind are copied before the other windows are called, so that both get the same
    // values.
    const int port = sensor->m_nRow;
    const int kind = sensor->m_nSensorKind;
    if (CFullSetupWindow* full = m_pSetupWindow->m_pFullSetupWindow)
        full->SetRowMeasurementsActive(port, kind, on);
    m_pSetupWindow->SetMeasurementActive(kind, port, measurement, on);
    RecountExperimentModes();
}

void CMinimalSetupWindow::SensorMeasurementClosed(int sensorIndex, int measurement)
{
    if (m_bRunning || !m_pSetupWindow)
        return;
    CSelectedSensor* sensor = m_pSetupWindow->GetSetupInfo()->GetSelectedSensor(sensorIndex);
    CSelectedMeasurement* entry = sensor ? sensor->GetMeasurement(measurement) : nullptr;
    if (!entry)
        return;
    // The record changes before the rebuild, which reads it and so leaves the closed bubble out.
    entry->m_bEnabled = false;
    RebuildSummaryRows();
    const int port = sensor->m_nRow;
    if (CFullSetupWindow* full = m_pSetupWindow->m_pFullSetupWindow)
        full->UncheckMeasurement(port, measurement, false);
    m_pSetupWindow->SetMeasurementActive(sensor->m_nSensorKind, port, measurement, false);
    RecountExperimentModes();
}

void CMinimalSetupWindow::SetRowsActive(bool active)
{
    // Separators and bubbles share column 0 with the sensor rows; the cast yields null for them
    // and they are passed over.
    for (int r = 0; r < Table()->rowCount(); ++r)
        if (auto* row = qobject_cast<CSetupSummaryRow*>(Table()->cellWidget(r, 0)))
            row->SetActive(active);
}

void CMinimalSetupWindow::StartRunning()
{
    SetRowsActive(false);
    m_bRunning = true;
}

void CMinimalSetupWindow::EndRunning()
{
    SetRowsActive(true);
    m_bRunning = false;
}

void CMinimalSetupWindow::closeEvent(QCloseEvent* event)
{
    if (m_pSetupWindow)
        m_pSetupWindow->m_bSnapshot = false;
    QPointer<CWorkspaceBase> workspace(m_pWindowsManager);
    // The delay lets this handler finish and the window be hidden before the workspace arranges
    // its windows. The QPointer covers a workspace destroyed in the meantime, and with this window
    // as context the timer does not fire after its destruction.
    QTimer::singleShot(10, this, [workspace] {
        CallWorkspace(workspace, "UpdateWindowsArrangement()", "UpdateWindowsArrangement");
    });
    event->accept();
    hide();
}
