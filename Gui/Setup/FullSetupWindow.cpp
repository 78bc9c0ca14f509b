/*
 * Shows a table with one row per sensor port, whose cells set the sensor, its range, measurements,
 * drawing style, scale, zero, trigger and calibration, along with combos for rate, sample count
 * and X axis. RebuildFromSetup builds the rows from the reported set-up, RebuildSensorRows opens
 * them for choosing by hand, and updateFullSetupWindow refreshes one row for a new sensor kind.
 * The name cell holds the row's kind, and the Create methods of the other cells read it through
 * SensorIdAtRow. What the user changes goes by signal to the controller m_pSetupWindow, whose
 * set-up and lists are read back here.
 */
#include "Gui/Setup/FullSetupWindow.h"

#include "Base/Helpers.h"
#include "Base/SciventaSignals.h"
#include "App/Window/TextFit.h"
#include "App/Window/WorkspaceBase.h"
#include "Base/CoreAccess.h"
#include "Core/Logic/LogicManager.h"
#include "Core/Data/ILogger.h"
#include "Core/Sensors/SensorInfo.h"
#include "Gui/Setup/MinimalSetupWindow.h"
#include "Gui/Setup/SetupCells.h"
#include "Gui/Setup/SetupLists.h"
#include "Gui/Setup/SetupWindow.h"
#include "ui_FullSetupWindow.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableWidget>

#include <algorithm>

namespace {
// In the order of the column constants. These are lower limits, 1100 pixels in total, which
// FitHeaderSections may widen for long titles.
const int ColumnWidths[CFullSetupWindow::ColumnCount] = {45, 140, 80, 80, 240, 50, 90, 120, 120, 70, 65};
// The first fill in the process shows what the logger itself was set to.
bool g_bRatesFilledOnce = false;

ILogger* ActiveLogger() { return g_pLogicManager ? g_pLogicManager->GetActiveLogger() : nullptr; }
// Returns 0 without an active logger, so callers can compare types without a null test.
double ActiveType()
{
    ILogger* logger = ActiveLogger();
    return logger ? logger->GetLoggerType() : 0.0;
}

QString MeasurementText(const CSensorMeasurement& m)
{
    // The prefix name goes directly before the unit: a prefix "m" with the unit "V" turns
    // "Voltage" into "Voltage (mV)". With both empty the brackets are left out.
    const QString unit = UnitPrefixName(short(m.m_UnitPrefix)) + m.m_Unit;
    return unit.isEmpty() ? m.m_Name : m.m_Name + QStringLiteral(" (") + unit + QLatin1Char(')');
}
}  // namespace

CFullSetupWindow::CFullSetupWindow(CWorkspaceBase* workspace, Qt::WindowFlags flags)
    : CSciventaWindow(workspace, flags), m_pUi(new Ui::CFullSetupWindow), m_OddRowColor(227, 227, 227),
      m_EvenRowColor(255, 255, 255), m_ActiveCellColor(179, 203, 227)
{
    // Each trigger cell brings its own radio button, and Qt makes buttons exclusive by themselves
    // only among siblings. The group makes them exclusive across rows.
    m_TriggerGroup.setExclusive(true);
    // The form exists from the start so the controller can switch its widgets
    // before the window is opened.
    m_pMainWidget = new QWidget(this);
    m_pUi->setupUi(m_pMainWidget);
    setWidget(m_pMainWidget);
}

// m_pUi holds just pointers to the widgets; the widgets themselves belong to m_pMainWidget, which
// this window deletes as its child.
CFullSetupWindow::~CFullSetupWindow() { delete m_pUi; }

void CFullSetupWindow::Retranslate() { m_pUi->retranslateUi(m_pMainWidget); }

QTableWidget* CFullSetupWindow::Table() const { return m_pUi->SensorsTable; }

template <class T>
T* CFullSetupWindow::Cell(int row, int column) const
{
    // A row outside the table, an empty cell or a widget of another type gives null. Callers test
    // for that, which lets the Update methods run on rows that have no cells.
    if (row < 0 || row >= Table()->rowCount())
        return nullptr;
    return qobject_cast<T*>(Table()->cellWidget(row, column));
}

// The controller has to be set before this runs, because the connections below take m_pSetupWindow
// as their receiver.
void CFullSetupWindow::SetupWindow()
{
    CSciventaWindow::SetupWindow();
    const QSize form = m_pMainWidget->size();
    setFixedSize(form.width() + 8, form.height() + 35);
    m_pMainWidget->setFixedSize(form);
    setGeometry(QRect(0, 0, width(), height()));
    // The rate and sample count combos stay disabled with one blank entry until FillRateCombos
    // enables and clears them.
    m_pUi->RateComboBox->setEnabled(false);
    m_pUi->RateComboBox->addItem(QString());
    m_pUi->DurationComboBox->setEnabled(false);
    m_pUi->DurationComboBox->addItem(QString());
    setWindowTitle(tr("Full Setup"));
    QHeaderView* header = Table()->horizontalHeader();
    QFont font = header->font();
    font.setWeight(72);
    header->setFont(font);
    // The Calibrate column, being last, takes up whatever width the other columns leave.
    header->setStretchLastSection(true);
    header->setSectionsClickable(false);
    Table()->setWordWrap(true);
    FitHeaderSections({tr("Port"), tr("Name"), tr("Range"), tr("Icon"), tr("Measurements"), tr("Color"), tr("Plot"),
                       tr("Scale"), tr("Current Reading"), tr("Trigger"), tr("Calibrate")});
    m_pUi->MinimalSetupButton->setText(tr("<< Minimal Setup"));
    // The order matters: FillRateCombos selects index 0 for Manual and index 1 for Auto.
    m_pUi->SamplingTypeCombo->addItem(QIcon(), tr("Manual"));
    m_pUi->SamplingTypeCombo->addItem(QIcon(), tr("Auto"));
    // activated is emitted when the user picks an entry, not by setCurrentIndex. Code that fills
    // the combos can therefore select entries without reaching the controller, and has to emit the
    // signal itself where the controller must know.
    connect(m_pUi->SamplingTypeCombo, SIGNAL(activated(int)), m_pSetupWindow, SLOT(samplingTypeChanged(int)));
    connect(m_pUi->DetectionModeCombo, SIGNAL(activated(int)), m_pSetupWindow, SLOT(detectionTypeChanged(int)));
    // setupUi ran on m_pMainWidget, so the automatic connection by slot name does not look at this
    // window's slots. The connection is made by hand.
    connect(m_pUi->MinimalSetupButton, SIGNAL(pressed()), this, SLOT(on_MinimalSetupButton_pressed()));
    connect(m_pUi->RateComboBox, SIGNAL(activated(int)), m_pSetupWindow, SLOT(rateChanged(int)));
    connect(m_pUi->DurationComboBox, SIGNAL(activated(int)), m_pSetupWindow, SLOT(durationChanged(int)));
    connect(m_pUi->XAxisTypeCombo, SIGNAL(activated(int)), m_pSetupWindow, SLOT(XAxisChanged(int)));
}

namespace {
// The title broken at the blank that gives the narrowest two lines, or as it
// is when it has no blank.
QString TwoLines(const QString& title, const QFontMetrics& metrics)
{
    // Starting from the whole title means a break is taken only when it is narrower.
    QString best = title;
    int bestWidth = metrics.horizontalAdvance(title);
    for (int at = title.indexOf(QLatin1Char(' ')); at > 0; at = title.indexOf(QLatin1Char(' '), at + 1)) {
        const QString first = title.left(at), second = title.mid(at + 1).trimmed();
        const int width = std::max(metrics.horizontalAdvance(first), metrics.horizontalAdvance(second));
        // Each break is as wide as its wider line: lines of 60 and 45 pixels count as 60. On a tie
        // the earlier break stays.
        if (width < bestWidth) {
            bestWidth = width;
            best = first + QLatin1Char('\n') + second;
        }
    }
    return best;
}
}  // namespace

void CFullSetupWindow::FitHeaderSections(const QStringList& titles)
{
    // Translations run longer than the titles the widths were chosen for: a
    // title too wide for its column breaks onto a second line, and where that
    // is not enough its column widens. While the columns together would not
    // fit the table, the header's font steps down.
    QHeaderView* header = Table()->horizontalHeader();
    // Without this the header would cut a long title with an ellipsis instead of showing the lines
    // worked out below.
    header->setTextElideMode(Qt::ElideNone);
    QStyleOptionHeader option;
    option.initFrom(header);
    // A probe of 100 pixels shows how much of a section the style keeps for itself. If it leaves a
    // label of 90 and the margin is 4, the frame is 100 - (90 - 8) = 18 pixels.
    option.rect = QRect(0, 0, 100, 100);
    const int headerMargin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const int frame = option.rect.width()
        - (header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header).width() - 2 * headerMargin);
    // The scroll bar's width is taken off even while the bar is hidden, so the columns still fit
    // when rows are added.
    const int room = Table()->width() - Table()->verticalScrollBar()->sizeHint().width();
    const QFont original = header->font();
    QStringList shown = titles;
    for (qreal points = original.pointSizeF(); points >= TextFit::MinimumPointSize; points -= 0.5) {
        QFont font = original;
        font.setPointSizeF(points);
        const QFontMetrics metrics(font);
        int total = 0;
        for (int c = 0; c < ColumnCount && c < titles.size(); ++c) {
            // Each font size starts again from the unbroken title, since a title broken at a
            // larger size may fit on one line at this one.
            shown[c] = titles.at(c);
            int need = metrics.horizontalAdvance(shown[c]) + frame;
            if (need > ColumnWidths[c]) {
                shown[c] = TwoLines(titles.at(c), metrics);
                // size() honours the line break and gives the width of the wider line, where
                // horizontalAdvance would measure the text as one line.
                need = metrics.size(0, shown[c]).width() + frame;
            }
            // Kept for the Create methods, which apply it with resizeSection. A title needing 130
            // pixels in a 90 pixel column that shrinks to 85 when broken keeps the 90; one that
            // still needs 100 widens the column to 100.
            m_SectionWidths[c] = std::max(ColumnWidths[c], need);
            total += m_SectionWidths[c];
        }
        header->setFont(font);
        // If no size down to the minimum fits, the widths and font of the last one tried remain.
        if (total <= room)
            break;
    }
    Table()->setHorizontalHeaderLabels(shown);
}

void CFullSetupWindow::ShowFull() { show(); }
void CFullSetupWindow::HideFull() { hide(); }

void CFullSetupWindow::on_MinimalSetupButton_pressed()
{
    if (m_pSetupWindow)
        m_pSetupWindow->SetMode(0);
}

// ---- Rows ----

QColor CFullSetupWindow::RowColor(int row) const { return row % 2 ? m_OddRowColor : m_EvenRowColor; }

// Colours the table item that lies behind the cell widget. Without an item nothing happens, which
// is why InsertRow gives each column one.
void CFullSetupWindow::SetItemColor(int row, int column, const QColor& color)
{
    if (QTableWidgetItem* item = Table()->item(row, column))
        item->setBackground(color);
}

void CFullSetupWindow::InsertRow(int row)
{
    Table()->insertRow(row);
    const QColor colour = RowColor(row);
    for (int c = 0; c < ColumnCount; ++c) {
        // The table takes ownership of the item in setItem and deletes it with the row.
        auto* item = new QTableWidgetItem(0);
        item->setBackground(colour);
        Table()->setItem(row, c, item);
    }
    Table()->setRowHeight(row, RowHeight);
}

void CFullSetupWindow::ClearRows()
{
    // Counting down keeps the remaining row numbers valid, as removing a row shifts those below it
    // up.
    for (int r = Table()->rowCount() - 1; r >= 0; --r)
        Table()->removeRow(r);
}

void CFullSetupWindow::SetRowHeightForKind(int row, int kind)
{
    const CSensorRecord* record = SetupRecordOf(kind);
    const int count = record ? record->m_MeasurementCount : 0;
    // Three measurements ask for 3 * MeasurementHeight, but the row never gets lower than
    // RowHeight. A kind without a record counts as having none.
    Table()->setRowHeight(row, std::max(RowHeight, MeasurementHeight * count));
}

// The name cell is where the row's sensor kind is kept. 0 means no sensor, and is also the answer
// for a row that has no name cell yet.
int CFullSetupWindow::SensorIdAtRow(int row) const
{
    auto* cell = Cell<FullSetupSensorNameColumn>(row, NameColumn);
    return cell ? cell->SensorId() : 0;
}

// Returns an invalid colour when the row has no colour cell, so a caller can tell that from black.
QColor CFullSetupWindow::ColorAtRow(int row) const
{
    auto* cell = Cell<FullSetupColorSelection>(row, ColorColumn);
    return cell ? cell->Color() : QColor();
}

int CFullSetupWindow::PenStyleAtRow(int row) const
{
    auto* cell = Cell<FullSetupPenStyleColumn>(row, PlotColumn);
    return cell ? cell->PenStyle() : 0;
}

void CFullSetupWindow::CreateRowCells(int row, bool fixedName)
{
    // The order counts. The cells after the name cell ask SensorIdAtRow for their kind, and the
    // calibrate cell connects itself to the reading cell, which therefore has to exist by then.
    CreatePortCell(row);
    CreateNameCell(row, fixedName);
    CreateRangeCell(row);
    CreateIconCell(row);
    CreateMeasurementsCell(row);
    CreateColorCell(row);
    CreatePenStyleCell(row);
    CreateScaleCell(row);
    CreateZeroCell(row);
    CreateTriggerCell(row);
    CreateCalibrateCell(row);
}

void CFullSetupWindow::CreatePortCell(int row)
{
    Table()->setCellWidget(row, PortColumn, new FullSetupPortColumn(row + 1, nullptr));
    Table()->horizontalHeader()->resizeSection(PortColumn, m_SectionWidths[PortColumn]);
}

void CFullSetupWindow::CreateNameCell(int row, bool fixed)
{
    auto* cell = new FullSetupSensorNameColumn(row, nullptr);
    cell->SetupCombo();
    Table()->setCellWidget(row, NameColumn, cell);
    const CSetupListsRecord reported = m_pSetupWindow ? m_pSetupWindow->ReportedSetup() : CSetupListsRecord();
    // Rows beyond the reported ports, such as those added for choosing by hand, get kind 0.
    const int kind = row < reported.m_PortEntries.size() ? reported.m_PortEntries.at(row).second : 0;
    const QStringList names = m_pSetupWindow ? m_pSetupWindow->m_SensorNames : QStringList();
    // A fixed cell shows the reported sensor. A free one starts without a sensor even when a kind
    // was reported, and waits for the user's choice.
    if (fixed) {
        cell->SetSensorNames(names, false);
        cell->SetFixedSensor(kind);
        SetRowHeightForKind(row, kind);
    } else {
        cell->SetSensorNames(names, kind == 122);
        cell->SetSensorId(0);
        Table()->setRowHeight(row, RowHeight);
    }
    Table()->horizontalHeader()->resizeSection(NameColumn, m_SectionWidths[NameColumn]);
    // Connected after the filling, so nothing the cell emits while it is set up reaches
    // sensorChanged as if the user had picked a sensor.
    connect(cell, SIGNAL(sensorModified(int,int)), m_pSetupWindow, SLOT(sensorChanged(int,int)));
}

void CFullSetupWindow::UpdateNameCell(int row, int kind, bool fixed)
{
    auto* cell = Cell<FullSetupSensorNameColumn>(row, NameColumn);
    if (!cell)
        return;
    if (fixed)
        cell->SetFixedSensor(kind);
    else
        cell->SetSensorId(kind);
    // The height follows the new kind, as the measurements cell needs one line for each
    // measurement.
    SetRowHeightForKind(row, kind);
}

void CFullSetupWindow::CreateRangeCell(int row)
{
    const int kind = SensorIdAtRow(row);
    auto* cell = new FullSetupSensorRangeColumn(row, kind, nullptr);
    cell->CreateRangeCombo();
    // A row without a sensor keeps its range cell, disabled, so that UpdateRangeCell can enable it
    // once a sensor is chosen.
    cell->setEnabled(kind != 0);
    connect(cell, SIGNAL(sensorRangeModified(int,int)), m_pSetupWindow, SLOT(rangeChanged(int,int)));
    Table()->setCellWidget(row, RangeColumn, cell);
    Table()->horizontalHeader()->resizeSection(RangeColumn, m_SectionWidths[RangeColumn]);
}

void CFullSetupWindow::UpdateRangeCell(int row, int kind)
{
    if (auto* cell = Cell<FullSetupSensorRangeColumn>(row, RangeColumn)) {
        cell->setEnabled(kind != 0);
        cell->Fill(kind);
    }
}

void CFullSetupWindow::CreateIconCell(int row)
{
    auto* cell = new FullSetupIconColumn(row, nullptr);
    const CSensorRecord* record = SetupRecordOf(SensorIdAtRow(row));
    // An empty pixmap clears the icon when the kind has no record.
    cell->SetIcon(record ? record->Icon() : QPixmap());
    Table()->setCellWidget(row, IconColumn, cell);
    Table()->horizontalHeader()->resizeSection(IconColumn, m_SectionWidths[IconColumn]);
}

void CFullSetupWindow::UpdateIconCell(int row, int kind)
{
    if (auto* cell = Cell<FullSetupIconColumn>(row, IconColumn)) {
        const CSensorRecord* record = SetupRecordOf(kind);
        cell->SetIcon(record ? record->Icon() : QPixmap());
    }
}

void CFullSetupWindow::CreateMeasurementsCell(int row)
{
    auto* cell = new FullSetupMeasurementsColumn(row, nullptr);
    // The row colour: the Current Reading cell, which turns its item blue, is
    // not there yet.
    const QTableWidgetItem* reading = Table()->item(row, ReadingColumn);
    cell->SetBackground(reading ? reading->background().color() : RowColor(row));
    const int kind = SensorIdAtRow(row);
    const CSensorRecord* record = SetupRecordOf(kind);
    CSetupInfo* setup = m_pSetupWindow ? m_pSetupWindow->GetSetupInfo() : nullptr;
    // Kinds with this sample format get no measurement lines. RebuildFromSetup leaves the name of
    // such a row open to choice.
    if (record && kind != 0 && record->m_SampleFormat != SetupLists::AnyFormatCode) {
        // MaxMeasurements bounds the index into the record's array should the count be larger.
        for (int m = 0; m < record->m_MeasurementCount && m < MaxMeasurements; ++m) {
            // A missing entry shows the catalogue's text instead.
            const CSelectedMeasurement* entry = setup ? setup->FindMeasurement(row, kind, m) : nullptr;
            QString text = MeasurementText(record->m_Measurements[m]);
            if (entry)
                text = entry->m_Unit.isEmpty() ? entry->m_Name
                                               : entry->m_Name + QStringLiteral(" (") + entry->m_Unit + QLatin1Char(')');
            cell->BuildSetButtons(m, text);
            cell->SetMeasurementChecked(m, m_pSetupWindow->IsMeasurementActive(row, m));
        }
    }
    cell->StyleRows();
    connect(cell, SIGNAL(measurementModified(QList<bool>,int)), m_pSetupWindow,
            SLOT(measurementChanged(QList<bool>,int)));
    // This signal goes to the window itself, not the controller: it changes which measurement the
    // neighbouring cells show and leaves the set-up alone.
    connect(cell, SIGNAL(configureMeasurement(int,int)), this, SLOT(highlightMeasurementInfo(int,int)));
    // Filled out of sight, its lines are laid out and polished once, when the
    // table shows it.
    Table()->setCellWidget(row, MeasurementsColumn, cell);
    Table()->horizontalHeader()->resizeSection(MeasurementsColumn, m_SectionWidths[MeasurementsColumn]);
}

void CFullSetupWindow::UpdateMeasurementsCell(int row, int kind)
{
    auto* cell = Cell<FullSetupMeasurementsColumn>(row, MeasurementsColumn);
    if (!cell)
        return;
    // Cleared before the tests, so a row that loses its sensor ends up with an empty cell instead
    // of the old lines.
    cell->ClearSelection();
    const CSensorRecord* record = SetupRecordOf(kind);
    if (!record || kind == 0 || record->m_SampleFormat == SetupLists::AnyFormatCode)
        return;
    for (int m = 0; m < record->m_MeasurementCount && m < MaxMeasurements; ++m) {
        // Uses the catalogue's text, unlike CreateMeasurementsCell, which prefers the name and
        // unit stored in the set-up.
        cell->BuildSetButtons(m, MeasurementText(record->m_Measurements[m]));
        cell->SetMeasurementChecked(m, m_pSetupWindow && m_pSetupWindow->IsMeasurementActive(row, m));
    }
    cell->StyleRows();
}

namespace {
// Finds the set-up's record of one measurement in a row. The result is null without a controller,
// a set-up or a selected sensor, so callers have to test it.
const CSelectedMeasurement* EntryOf(CSetupWindow* controller, int row, int measurement)
{
    CSetupInfo* setup = controller ? controller->GetSetupInfo() : nullptr;
    CSelectedSensor* sensor = setup ? setup->GetSelectedSensor(row) : nullptr;
    return sensor ? sensor->GetMeasurement(measurement) : nullptr;
}
}  // namespace

void CFullSetupWindow::CreateColorCell(int row)
{
    auto* cell = new FullSetupColorSelection(row, m_pSetupWindow);
    cell->Build();
    const CSelectedMeasurement* entry = EntryOf(m_pSetupWindow, row, 0);
    // Black stands in until the set-up has an entry for the row's first measurement.
    cell->SetColor(entry ? entry->m_Color : QColor(Qt::black));
    const bool sensor = SensorIdAtRow(row) != 0;
    SetItemColor(row, ColorColumn, sensor ? m_ActiveCellColor : RowColor(row));
    cell->setEnabled(sensor);
    if (sensor)
        cell->SetMeasurement(0);
    connect(cell, SIGNAL(colorModified(QColor,int,int)), m_pSetupWindow, SLOT(colorChanged(QColor,int,int)));
    Table()->setCellWidget(row, ColorColumn, cell);
    Table()->horizontalHeader()->resizeSection(ColorColumn, m_SectionWidths[ColorColumn]);
}

void CFullSetupWindow::UpdateColorCell(int row, int kind, int measurement)
{
    auto* cell = Cell<FullSetupColorSelection>(row, ColorColumn);
    if (!cell)
        return;
    const bool sensor = kind != 0;
    SetItemColor(row, ColorColumn, sensor ? m_ActiveCellColor : RowColor(row));
    cell->setEnabled(sensor);
    // Without a sensor the cell is greyed and its item goes back to the row colour, but the last
    // colour and measurement stay in the cell.
    if (!sensor)
        return;
    // The measurement is set even when the set-up has no entry for it; the cell then keeps the
    // colour it had.
    cell->SetMeasurement(measurement);
    if (const CSelectedMeasurement* entry = EntryOf(m_pSetupWindow, row, measurement))
        cell->SetColor(entry->m_Color);
}

void CFullSetupWindow::CreatePenStyleCell(int row)
{
    auto* cell = new FullSetupPenStyleColumn(row);
    cell->FillCombo();
    const bool sensor = SensorIdAtRow(row) != 0;
    SetItemColor(row, PlotColumn, sensor ? m_ActiveCellColor : RowColor(row));
    cell->setEnabled(sensor);
    // New cells start on measurement 0. highlightMeasurementInfo moves them to another one later.
    if (sensor) {
        cell->SetMeasurement(0);
        if (const CSelectedMeasurement* entry = EntryOf(m_pSetupWindow, row, 0))
            cell->SetPenStyle(entry->m_nPenStyle);
    }
    connect(cell, SIGNAL(PenStyleModified(int,int,int)), m_pSetupWindow, SLOT(plotStyleChanged(int,int,int)));
    Table()->setCellWidget(row, PlotColumn, cell);
    Table()->horizontalHeader()->resizeSection(PlotColumn, m_SectionWidths[PlotColumn]);
}

void CFullSetupWindow::UpdatePenStyleCell(int row, int kind, int measurement)
{
    auto* cell = Cell<FullSetupPenStyleColumn>(row, PlotColumn);
    if (!cell)
        return;
    const bool sensor = kind != 0;
    SetItemColor(row, PlotColumn, sensor ? m_ActiveCellColor : RowColor(row));
    cell->setEnabled(sensor);
    // As with the colour cell, a row without a sensor keeps the old pen style in its disabled
    // cell.
    if (!sensor)
        return;
    cell->SetMeasurement(measurement);
    if (const CSelectedMeasurement* entry = EntryOf(m_pSetupWindow, row, measurement))
        cell->SetPenStyle(entry->m_nPenStyle);
}

void CFullSetupWindow::CreateScaleCell(int row)
{
    auto* cell = new FullSetupSensorScaleColumn(row);
    cell->ConnectSignals();
    const int kind = SensorIdAtRow(row);
    const CSensorRecord* record = SetupRecordOf(kind);
    SetItemColor(row, ScaleColumn, kind != 0 ? m_ActiveCellColor : RowColor(row));
    cell->setEnabled(kind != 0);
    if (kind != 0 && record) {
        cell->SetMeasurement(0);
        // A new cell shows the catalogue's limits. UpdateScaleCell replaces them with those stored
        // in the set-up, which the user may have changed.
        cell->SetScale(record->m_Measurements[0].m_Min, record->m_Measurements[0].m_Max);
        cell->SetUnit(record->m_Measurements[0].m_Unit);
    }
    // Connected after the limits are filled in, so setting them here cannot reach scaleChanged as
    // a user's change.
    connect(cell, SIGNAL(sensorScaleModified(double,double,int,int)), m_pSetupWindow,
            SLOT(scaleChanged(double,double,int,int)));
    connect(cell, SIGNAL(sensorScaleTypeChanged(int,int,int)), m_pSetupWindow, SLOT(scaleTypeChanged(int,int,int)));
    Table()->setCellWidget(row, ScaleColumn, cell);
    Table()->horizontalHeader()->resizeSection(ScaleColumn, m_SectionWidths[ScaleColumn]);
}

void CFullSetupWindow::UpdateScaleCell(int row, int kind, int measurement)
{
    auto* cell = Cell<FullSetupSensorScaleColumn>(row, ScaleColumn);
    if (!cell)
        return;
    SetItemColor(row, ScaleColumn, kind != 0 ? m_ActiveCellColor : RowColor(row));
    cell->setEnabled(kind != 0);
    const CSensorRecord* record = SetupRecordOf(kind);
    // measurement indexes the record's array below, so it is checked here. An index equal to
    // MaxMeasurements is already refused.
    if (kind == 0 || !record || measurement < 0 || measurement >= MaxMeasurements)
        return;
    cell->SetMeasurement(measurement);
    if (const CSelectedMeasurement* entry = EntryOf(m_pSetupWindow, row, measurement)) {
        cell->SetScaleType(entry->m_nScaleType);
        cell->SetScale(entry->m_dScaleMin, entry->m_dScaleMax);
    }
    // The unit comes from the catalogue, so it is shown even when the set-up has no entry to give
    // limits.
    cell->SetUnit(record->m_Measurements[measurement].m_Unit);
}

void CFullSetupWindow::CreateZeroCell(int row)
{
    auto* cell = new FullSetupSetZeroColumn(row, m_pSetupWindow);
    cell->ConnectSignals();
    const int kind = SensorIdAtRow(row);
    const CSensorRecord* record = SetupRecordOf(kind);
    SetItemColor(row, ReadingColumn, kind != 0 ? m_ActiveCellColor : RowColor(row));
    // Both a sensor and a record that allows zeroing are needed; record is tested before it is
    // read because a kind may have none.
    cell->setEnabled(kind != 0 && record && record->m_CanZero);
    connect(cell, SIGNAL(zeroModified(bool,double,int,int)), m_pSetupWindow, SLOT(zeroChanged(bool,double,int,int)));
    Table()->setCellWidget(row, ReadingColumn, cell);
    Table()->horizontalHeader()->resizeSection(ReadingColumn, m_SectionWidths[ReadingColumn]);
    // With this logger type the cell shows that no reading is available. UpdateZeroCell repeats
    // the call after each refresh of the cell.
    if (ActiveType() == SetupLists::QordaneType)
        cell->ShowNotAvailable();
}

void CFullSetupWindow::UpdateZeroCell(int row, int kind, int measurement)
{
    auto* cell = Cell<FullSetupSetZeroColumn>(row, ReadingColumn);
    if (!cell)
        return;
    const CSensorRecord* record = SetupRecordOf(kind);
    cell->setEnabled(record && kind != 0 && record->m_CanZero);
    SetItemColor(row, ReadingColumn, kind != 0 ? m_ActiveCellColor : RowColor(row));
    // snapshotHasArrived asks the cell for this measurement when it converts the raw reading, so
    // it decides which quantity is shown.
    cell->SetMeasurement(measurement);
    if (ActiveType() == SetupLists::QordaneType)
        cell->ShowNotAvailable();
}

void CFullSetupWindow::CreateTriggerCell(int row)
{
    const int kind = SensorIdAtRow(row);
    const CSensorRecord* record = SetupRecordOf(kind);
    auto* cell = new FullSetupTriggerColumn(row, kind, m_pSetupWindow);
    cell->InitDialog();
    cell->setEnabled(kind != 0 && record && record->m_CanTrigger);
    // Joining the group lets one row at most be the trigger: checking this button unchecks the one
    // in another row.
    m_TriggerGroup.addButton(cell->RadioButton());
    connect(cell, SIGNAL(sensorTriggerModified(bool,int,int,int,int)), m_pSetupWindow,
            SLOT(triggerChanged(bool,int,int,int,int)));
    Table()->setCellWidget(row, TriggerColumn, cell);
    Table()->horizontalHeader()->resizeSection(TriggerColumn, m_SectionWidths[TriggerColumn]);
}

void CFullSetupWindow::UpdateTriggerCell(int row, int kind)
{
    if (auto* cell = Cell<FullSetupTriggerColumn>(row, TriggerColumn)) {
        const CSensorRecord* record = SetupRecordOf(kind);
        // The cell gets the new kind even when that kind cannot trigger; it is then just disabled.
        cell->SetSensor(kind);
        cell->setEnabled(kind != 0 && record && record->m_CanTrigger);
    }
}

void CFullSetupWindow::CreateCalibrateCell(int row)
{
    const int kind = SensorIdAtRow(row);
    const CSensorRecord* record = SetupRecordOf(kind);
    auto* cell = new FullSetupCalibrateColumn(row, m_pSetupWindow);
    // Kinds run from 1 to SensorKindCount - 1 here; 0 means no sensor and has no calibration to
    // load.
    if (g_pLogicManager && kind > 0 && kind < SensorKindCount)
        cell->SetCalibrationValues(g_pLogicManager->m_SensorsCalibration.Values(kind));
    cell->ConnectSignals();
    // A calibration type of 0 in the record marks a sensor that cannot be calibrated.
    const bool calibratable = kind != 0 && record && record->m_CalibrationType != 0;
    if (calibratable)
        cell->SetSensorIndex(kind);
    cell->setEnabled(calibratable);
    connect(cell, SIGNAL(calibrationChanged(CalibrationValues,int)), m_pSetupWindow,
            SLOT(calibrationChanged(CalibrationValues,int)));
    connect(cell, SIGNAL(UseCalibrationChanged(bool,int)), m_pSetupWindow, SLOT(UseCalibrationChanged(bool,int)));
    // Tells the reading cell of the same row when calibration is switched on or off. Without a
    // reading cell the link is left out, so CreateZeroCell has to come first.
    if (auto* reading = Cell<FullSetupSetZeroColumn>(row, ReadingColumn))
        connect(cell, SIGNAL(UseCalibrationChanged(bool,int)), reading, SLOT(UsingCalibration(bool,int)));
    Table()->setCellWidget(row, CalibrateColumn, cell);
    Table()->horizontalHeader()->resizeSection(CalibrateColumn, m_SectionWidths[CalibrateColumn]);
}

void CFullSetupWindow::UpdateCalibrateCell(int row, int kind)
{
    auto* cell = Cell<FullSetupCalibrateColumn>(row, CalibrateColumn);
    if (!cell)
        return;
    const CSensorRecord* record = SetupRecordOf(kind);
    if (g_pLogicManager && kind > 0 && kind < SensorKindCount)
        cell->SetCalibrationValues(g_pLogicManager->m_SensorsCalibration.Values(kind));
    const bool calibratable = kind != 0 && record && record->m_CalibrationType != 0;
    // The values go in before the kind here as in CreateCalibrateCell. A sensor that cannot be
    // calibrated leaves the cell's earlier kind in place, disabled.
    if (calibratable)
        cell->SetSensorIndex(kind);
    cell->setEnabled(calibratable);
}

// Takes the kind first and the row second, the reverse of the Update methods it calls. The name
// cell is updated first, so that SensorIdAtRow already gives the new kind to whatever asks during
// the other updates. The cells go back to measurement 0.
void CFullSetupWindow::updateFullSetupWindow(int kind, int row)
{
    UpdateNameCell(row, kind, false);
    UpdateRangeCell(row, kind);
    UpdateIconCell(row, kind);
    UpdateMeasurementsCell(row, kind);
    UpdateColorCell(row, kind, 0);
    UpdatePenStyleCell(row, kind, 0);
    UpdateScaleCell(row, kind, 0);
    UpdateZeroCell(row, kind, 0);
    UpdateTriggerCell(row, kind);
    UpdateCalibrateCell(row, kind);
}

void CFullSetupWindow::RebuildSensorRows()
{
    m_pUi->DetectionModeCombo->setCurrentIndex(1);
    // Rows already there keep their sensor, but their names are no longer fixed, so the user can
    // change them.
    for (int r = 0; r < Table()->rowCount(); ++r)
        UpdateNameCell(r, SensorIdAtRow(r), false);
    // Taken before rows are added, so both loops cover the new rows alone. With two rows present
    // they fill rows 2 to ManualRows - 1; with ManualRows or more they do nothing.
    const int first = Table()->rowCount();
    for (int r = first; r < CSetupWindow::ManualRows; ++r)
        InsertRow(r);
    for (int r = first; r < CSetupWindow::ManualRows; ++r)
        CreateRowCells(r, false);
}

void CFullSetupWindow::RebuildFromSetup()
{
    ClearRows();
    m_pUi->DetectionModeCombo->setCurrentIndex(0);
    UpdateDetectionCombo();
    const CSetupListsRecord reported = m_pSetupWindow ? m_pSetupWindow->ReportedSetup() : CSetupListsRecord();
    const int ports = reported.m_PortEntries.size();
    // Every row is in place before the first cell: a row inserted below cells
    // whose layout is still pending makes the table lay out all of them again.
    for (int r = 0; r < ports; ++r)
        InsertRow(r);
    for (int r = 0; r < ports; ++r) {
        const CSensorRecord* record = SetupRecordOf(reported.m_PortEntries.at(r).second);
        // The name is fixed for a recognised sensor and also for a kind without a record. It is
        // left open where the record has the any-format code, since the user has to say what is
        // connected.
        CreateRowCells(r, !record || record->m_SampleFormat != SetupLists::AnyFormatCode);
    }
    if (CSciventaSignals* hub = Signals())
        emit hub->sensorListHasChanged();
    if (m_pSetupWindow) {
        // No active logger: type 0, the plainest lists.
        const double type = ActiveType();
        // These fill the controller's rate and count lists, which FillRateCombos then reads, so
        // they have to come before it.
        m_pSetupWindow->FillRateList(type);
        m_pSetupWindow->FillSampleCountList(type);
    }
    FillRateCombos();
    // Runs after FillRateCombos has passed the chosen rate to the controller, because the first
    // entry is named by the set-up's rate index.
    updateXAxisCombo();
}

void CFullSetupWindow::UpdateDetectionCombo()
{
    // Without an active logger the combo keeps the state it had.
    if (ILogger* logger = ActiveLogger())
        m_pUi->DetectionModeCombo->setEnabled(logger->GetLoggerType() != SetupLists::TallyonType);
}

void CFullSetupWindow::SetRowMeasurementsActive(int row, int kind, bool checkFirst)
{
    auto* cell = Cell<FullSetupMeasurementsColumn>(row, MeasurementsColumn);
    if (!cell)
        return;
    cell->ClearSelection();
    const CSensorRecord* record = SetupRecordOf(kind);
    if (record && kind != 0 && record->m_SampleFormat != SetupLists::AnyFormatCode) {
        for (int m = 0; m < record->m_MeasurementCount && m < MaxMeasurements; ++m)
            cell->BuildSetButtons(m, MeasurementText(record->m_Measurements[m]));
        // Checks the first line in the cell alone; the set-up's entry is not written here.
        if (checkFirst)
            cell->SetMeasurementChecked(0, true);
        cell->StyleRows();
    }
    // Called for a row left without measurement lines as well, since clearing them also changes
    // the summary.
    if (m_pSetupWindow)
        m_pSetupWindow->OnSetupSummaryChanged();
}

// Sets the line to the state given in on, so despite its name it checks a measurement as well as
// unchecking it.
void CFullSetupWindow::UncheckMeasurement(int row, int measurement, bool on)
{
    auto* cell = Cell<FullSetupMeasurementsColumn>(row, MeasurementsColumn);
    if (!cell)
        return;
    cell->SetMeasurementChecked(measurement, on);
    if (m_pSetupWindow)
        m_pSetupWindow->OnSetupSummaryChanged();
}

// ---- Duration, combos, X axis, readings ----

double CFullSetupWindow::RunSeconds(int rate, int count) const
{
    CSetupInfo* setup = m_pSetupWindow ? m_pSetupWindow->GetSetupInfo() : nullptr;
    ILogger* logger = ActiveLogger();
    // -1 means the length is unknown. FillRateCombos counts that as not fitting.
    if (!setup || !logger || !g_pLogicManager)
        return -1.0;
    const int type = static_cast<int>(logger->GetLoggerType());
    // The period depends on the number of channels as well as on the rate, so the same rate code
    // can give a different length once sensors are added.
    const SamplePeriodRecord period =
        g_pLogicManager->GetSamplePeriodInfo(short(rate), short(setup->CountChannels()), quint16(type));
    // 1000 samples with a period of 0.01 s last 10 s.
    return double(count) * period.m_Period;
}

void CFullSetupWindow::updateDurationLabel()
{
    CSetupInfo* setup = m_pSetupWindow ? m_pSetupWindow->GetSetupInfo() : nullptr;
    ILogger* logger = ActiveLogger();
    // Leaves the old text standing when there is nothing to work the duration out from.
    if (!setup || setup->m_nSampleCount < 0 || !logger || !g_pLogicManager)
        return;
    // Only a rate and a count the lists offer make a duration; anything else
    // would tell of a run nobody can start.
    const bool offered = setup->m_nRateIndex != -1 && m_pSetupWindow->m_RateCodes.contains(setup->m_nRateIndex) &&
                         m_pSetupWindow->m_SampleCounts.contains(setup->m_nSampleCount);
    const QString text = offered ? SetupLists::DurationText(static_cast<float>(
                                       RunSeconds(setup->m_nRateIndex, setup->m_nSampleCount)))
                                 : QString();
    // An empty text clears the label, as for manual sampling, where the rate index is -1 and the
    // run has no set length. The minimal window, if there is one, shows the same text.
    m_pUi->DurationLabel->setText(text);
    if (m_pSetupWindow->m_pMinimalSetupWindow)
        m_pSetupWindow->m_pMinimalSetupWindow->m_pDurationLabel->setText(text);
}

// The flag is shared by the whole process. After this the next FillRateCombos again starts from
// the reported rate and count instead of those in the set-up.
void CFullSetupWindow::ForgetFirstFill() { g_bRatesFilledOnce = false; }

void CFullSetupWindow::FillRateCombos()
{
    if (!m_pSetupWindow)
        return;
    QComboBox* rate = m_pUi->RateComboBox;
    QComboBox* samples = m_pUi->DurationComboBox;
    rate->setEnabled(true);
    samples->setEnabled(true);
    rate->clear();
    samples->clear();
    const QList<int>& codes = m_pSetupWindow->m_RateCodes;
    const QList<int>& counts = m_pSetupWindow->m_SampleCounts;
    // Leaves before the first-fill flag is touched, so an empty list does not use up the one
    // chance to take over the logger's own settings.
    if (codes.isEmpty())
        return;
    rate->addItems(m_pSetupWindow->m_RateTexts);
    samples->addItems(m_pSetupWindow->m_SampleCountTexts);
    CSetupInfo* setup = m_pSetupWindow->GetSetupInfo();
    // A rate index of -1 stands for manual sampling, which has no rate in the lists.
    int r = setup->m_nRateIndex, c = setup->m_nSampleCount;
    bool fromLogger = false;
    if (!g_bRatesFilledOnce) {
        g_bRatesFilledOnce = true;
        const CSetupListsRecord reported = m_pSetupWindow->ReportedSetup();
        r = reported.m_nRateIndex;
        c = reported.m_nSampleCount;
        fromLogger = true;
    }
    // Sampling mode, rate and count are taken together or not at all: one
    // of them replaced alone makes a set-up nobody chose.
    bool fits = (r == -1 || codes.contains(r)) && counts.contains(c);
    // Applies just to settings taken from the logger: a run of unknown length, or one longer than
    // LongestRestoredRun, is dropped for the defaults. Manual sampling has no length to test.
    if (fits && fromLogger && r != -1) {
        const double seconds = RunSeconds(r, c);
        fits = seconds >= 0.0 && seconds <= LongestRestoredRun;
    }
    if (!fits) {
        r = codes.first();
        for (int code : codes) {
            // The shared rate lies above the fastest plain one.
            auto distance = [](int k) { return std::abs((k == SetupLists::SharedRateCode ? 13 : k) - DefaultRateCode); };
            // Picks the offered rate closest to the default. If the default were 5, codes 3, 4 and
            // 7 would lie 2, 1 and 2 away, so 4 wins; on a tie the earlier code stays.
            if (distance(code) < distance(r))
                r = code;
        }
        // A list too short for the default index gives its first count instead.
        c = counts.value(DefaultCountIndex, counts.value(0));
    }
    if (r == -1) {
        m_pUi->SamplingTypeCombo->setCurrentIndex(0);
        // setCurrentIndex does not emit activated, so the signal is sent by hand to let the
        // controller take over the choice as if the user had made it.
        emit m_pUi->SamplingTypeCombo->activated(0);
    } else {
        const int index = codes.indexOf(r);
        // The rate first, so the sampling type takes it.
        rate->setCurrentIndex(index);
        m_pUi->SamplingTypeCombo->setCurrentIndex(1);
        emit m_pUi->SamplingTypeCombo->activated(1);
        emit rate->activated(index);
    }
    // c is in the list by now, either because it passed the test above or because it was taken
    // from there. The index is -1 only when no counts are offered.
    const int countIndex = counts.indexOf(c);
    samples->setCurrentIndex(countIndex);
    emit samples->activated(countIndex);
}

int CFullSetupWindow::SelectedRateCode() const
{
    if (!m_pSetupWindow || m_pUi->RateComboBox->count() == 0 || m_pSetupWindow->m_RateCodes.isEmpty())
        return -1;
    // An index of -1, when nothing is selected, or one beyond the list falls back to -1, the code
    // that also stands for manual sampling.
    return m_pSetupWindow->m_RateCodes.value(m_pUi->RateComboBox->currentIndex(), -1);
}

void CFullSetupWindow::updateXAxisCombo()
{
    if (!m_pSetupWindow)
        return;
    QComboBox* combo = m_pUi->XAxisTypeCombo;
    combo->clear();
    // This list runs parallel to the combo's items: each addItem below has its append, so the
    // combo index finds the row and measurement. One without the other would shift the entries
    // that follow.
    QList<CSetupWindow::XAxisEntry>& entries = m_pSetupWindow->m_XAxisEntries;
    entries.clear();
    CSetupInfo* setup = m_pSetupWindow->GetSetupInfo();
    // The user's X axis stays while it is still offered (a re-plugged logger
    // with the same sensors, another rate); otherwise time.
    const CSetupWindow::XAxisEntry chosen{setup->m_nXAxisRow, setup->m_nXAxisMeasurement, false};
    // Reset to time before the search; the loop writes the old choice back if it finds it. chosen
    // has to be copied before this.
    setup->m_nXAxisRow = -1;
    setup->m_nXAxisMeasurement = -1;
    setup->m_bXAxisTime = true;
    combo->addItem(QIcon(), setup->m_nRateIndex == -1 ? tr("Sample") : tr("Time"));
    entries.append(CSetupWindow::XAxisEntry());
    int current = 0;
    for (int i = 0; i < setup->m_SelectedSensorList.size(); ++i) {
        const CSelectedSensor* sensor = setup->m_SelectedSensorList.at(i);
        const CSensorRecord* record = sensor ? SetupRecordOf(sensor->m_nSensorKind) : nullptr;
        // A null sensor also leaves record null, so the first test ends the condition before
        // sensor is read.
        if (!record || sensor->m_nSensorKind == 0)
            continue;
        for (int m = 0; m < sensor->m_Measurements.size() && m < MaxMeasurements; ++m) {
            if (!sensor->m_Measurements.at(m)->m_bEnabled)
                continue;
            entries.append({i, m, false});
            const CSensorMeasurement& cm = record->m_Measurements[m];
            combo->addItem(cm.m_Name + QStringLiteral(" (") + cm.m_Unit + QLatin1Char(')'));
            if (i == chosen.m_Row && m == chosen.m_Measurement) {
                // The entry just added is the last one. Time takes index 0, so the first enabled
                // measurement gets 1.
                current = combo->count() - 1;
                setup->m_nXAxisRow = i;
                setup->m_nXAxisMeasurement = m;
                setup->m_bXAxisTime = false;
            }
        }
    }
    // Does not emit activated, so XAxisChanged is not called; the set-up has already been brought
    // up to date above.
    combo->setCurrentIndex(current);
}

void CFullSetupWindow::snapshotHasArrived()
{
    // Done before the test for the logic manager, so that the request is no longer marked busy
    // even when the readings cannot be converted.
    if (m_pSetupWindow)
        m_pSetupWindow->ClearRequestBusy();
    if (!g_pLogicManager || !m_pSetupWindow)
        return;
    const QList<int> readings = m_pSetupWindow->ReportedSetup().m_SnapshotReadings;
    for (int row = 0; row < readings.size(); ++row) {
        auto* reading = Cell<FullSetupSetZeroColumn>(row, ReadingColumn);
        auto* calibrate = Cell<FullSetupCalibrateColumn>(row, CalibrateColumn);
        // Rows are filled from the top, so the first one without its cells ends the update. There
        // can be more readings than rows.
        if (!reading || !calibrate)
            break;
        const int raw = readings.at(row);
        // Converts for the measurement the reading cell currently shows, which
        // highlightMeasurementInfo may have changed from the first one.
        const float value = g_pLogicManager->ConvertValue(short(row), row, SensorIdAtRow(row),
                                                          short(reading->Measurement()), raw);
        reading->setReading(value);
        // The calibrate cell gets the raw sample along with the converted value, as a calibration
        // ties a true value to the sample behind it.
        calibrate->SetReading(value, raw);
    }
}

// Points the colour, plot, scale and reading cells of the row at one measurement. Range, trigger
// and calibration belong to the sensor as a whole and stay as they are.
void CFullSetupWindow::highlightMeasurementInfo(int row, int measurement)
{
    const int kind = SensorIdAtRow(row);
    UpdateColorCell(row, kind, measurement);
    UpdatePenStyleCell(row, kind, measurement);
    UpdateScaleCell(row, kind, measurement);
    UpdateZeroCell(row, kind, measurement);
}

// ---- Events ----

void CFullSetupWindow::closeEvent(QCloseEvent* event)
{
    // Closing the window ends the snapshot state in the controller.
    if (m_pSetupWindow)
        m_pSetupWindow->m_bSnapshot = false;
    event->accept();
    // The window is hidden, not destroyed, so its rows and settings are there when ShowFull opens
    // it again.
    hide();
}

void CFullSetupWindow::FitArrowCursor()
{
    // QMdiSubWindow shows resize arrows at its edges, but SetupWindow gave this window a fixed
    // size, so they would promise something that cannot happen. Other cursor shapes are left
    // alone.
    const Qt::CursorShape shape = cursor().shape();
    if (shape == Qt::SizeVerCursor || shape == Qt::SizeHorCursor || shape == Qt::SizeBDiagCursor ||
        shape == Qt::SizeFDiagCursor)
        setCursor(Qt::ArrowCursor);
}

void CFullSetupWindow::mousePressEvent(QMouseEvent* event)
{
    // The base class sets its cursor while handling the event, so the correction has to follow it.
    QMdiSubWindow::mousePressEvent(event);
    FitArrowCursor();
}

void CFullSetupWindow::mouseMoveEvent(QMouseEvent* event)
{
    QMdiSubWindow::mouseMoveEvent(event);
    FitArrowCursor();
}
