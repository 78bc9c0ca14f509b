/*
 * Makes the widgets that fill the cells of a sensor's row in the full set-up table, from the port
 * disc to the calibration buttons. A cell shows what it is given and reports a user's change by a
 * signal that carries its row; no cell calls another. Several are made in two steps: the
 * constructor, then a call such as SetupCombo, Build, FillCombo or ConnectSignals that fills or
 * connects them. Sensor facts come from the logic manager's catalogue through SetupRecordOf. Slots
 * that open a dialog hold a DialogGuard on the controller and allow for the cell being gone when
 * the dialog ends.
 */
#include "Gui/Setup/SetupCells.h"

#include "Base/CoreAccess.h"
#include "Core/Logic/LogicManager.h"
#include "Core/Data/ILogger.h"
#include "Core/Sensors/SensorInfo.h"
#include "Gui/Setup/CalibrationDialog.h"
#include "Gui/Setup/DropCounterCalibration.h"
#include "Gui/Setup/FullSetupWindow.h"
#include "Gui/Setup/MinimalSetupWindow.h"
#include "Gui/Setup/SetupLists.h"
#include "Gui/Setup/SetupWindow.h"
#include "Gui/Setup/TriggerDialog.h"
#include "App/Window/Modal.h"
#include "ui_FullSetupCalibrateColumn.h"
#include "ui_FullSetupTriggerColumn.h"
#include "ui_SensorScaleSetupColumn.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QPointer>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalMapper>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

// Points into the logic manager's own catalogue, so the caller must not free it. The result is
// null without a logic manager or for a kind outside 0 to SensorKindCount - 1, and callers have to
// test for that.
const CSensorRecord* SetupRecordOf(int kind)
{
    if (!g_pLogicManager || kind < 0 || kind >= SensorKindCount)
        return nullptr;
    return &g_pLogicManager->m_SensorInfo.m_Sensors[kind];
}

namespace {
// Without a logic manager or an active logger the type is 0.0, so callers need no null test of
// their own.
double ActiveLoggerType()
{
    ILogger* logger = g_pLogicManager ? g_pLogicManager->GetActiveLogger() : nullptr;
    return logger ? logger->GetLoggerType() : 0.0;
}

// The pictures every rebuild puts into each row, read from the resources once
// for the process; still reachable at exit, they are never freed.
const QIcon& LineIcon(int style)
{
    static const QIcon* const icons[2] = {new QIcon(QStringLiteral(":/images/line_solid.png")),
                                          new QIcon(QStringLiteral(":/images/line_dotted.png"))};
    // Any style other than 0 gives the dotted line, so an odd stored value cannot index past the
    // two icons.
    return *icons[style ? 1 : 0];
}

const QIcon& ZeroButtonIcon()
{
    // One icon holds both pictures; Qt picks the On or Off one from the checked state, so the
    // button needs no code to swap them.
    static const QIcon* const icon = [] {
        auto* i = new QIcon;
        i->addFile(QStringLiteral(":/images/Setup/checked_icon.png"), QSize(), QIcon::Normal, QIcon::On);
        i->addFile(QStringLiteral(":/images/Setup/unchecked-icon.png"), QSize(), QIcon::Normal, QIcon::Off);
        return i;
    }();
    return *icon;
}

// A combo whose drop-down list takes a style sheet of its own. The sheet only
// shapes the list, so the combo takes it when the list first opens: a combo
// given a sheet builds its list at once, for every row of every rebuild.
class ListStyledCombo : public QComboBox
{
public:
    using QComboBox::QComboBox;
    void SetListStyleSheet(const QString& sheet)
    {
        m_Sheet = sheet;
        // Before the first opening the sheet is only stored. Afterwards the list exists, so a new
        // sheet has to be applied at once.
        if (m_bOpened)
            setStyleSheet(m_Sheet);
    }
    void showPopup() override
    {
        if (!m_bOpened) {
            m_bOpened = true;
            // Set before the base class opens the list, so the first showing already has the
            // wanted width. The flag keeps later openings from setting it again.
            setStyleSheet(m_Sheet);
        }
        QComboBox::showPopup();
    }

private:
    QString m_Sheet;
    bool m_bOpened = false;
};
}  // namespace

// ---- Base ----

VerticalLayoutWidget::VerticalLayoutWidget(QWidget* parent) : QWidget(parent), m_pForm(new Form)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("VerticalLayoutWidget"));
    resize(434, 88);
    setWindowTitle(QStringLiteral("Form"));
    m_pForm->verticalLayout_2 = new QVBoxLayout(this);
    m_pForm->verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
}

// The layout is a child of the widget and goes with it; only the struct that holds the pointer is
// freed here.
VerticalLayoutWidget::~VerticalLayoutWidget() { delete m_pForm; }

void VerticalLayoutWidget::AddWidget(QWidget* widget) { m_pForm->verticalLayout_2->addWidget(widget); }

void VerticalLayoutWidget::SetItemAlignment(Qt::Alignment alignment)
{
    m_pForm->verticalLayout_2->setAlignment(alignment);
}

// ---- Port ----

FullSetupPortColumn::FullSetupPortColumn(int port, QWidget* parent) : VerticalLayoutWidget(parent), m_Port(port) {}

// The corners are inclusive, so the disc is 33 pixels wide and high. For a width of 100, cx is 49
// and the disc runs from x = 33 to 65 and from y = 6 to 38.
QRect FullSetupPortColumn::DiscRect(int width)
{
    const int cx = (width - 1) / 2;
    return QRect(QPoint(cx - 16, 6), QPoint(cx + 16, 38));
}

void FullSetupPortColumn::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    const QRect disc = DiscRect(width());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setBrush(Qt::SolidPattern);
    // The disc is drawn before the pen turns white, so its outline stays in the default colour and
    // only the number is white.
    painter.drawEllipse(disc);
    QFont font = painter.font();
    font.setWeight(63);
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255, 255));
    painter.drawText(disc, Qt::AlignCenter, QStringLiteral("%1").arg(m_Port));
}

// ---- Icon ----

FullSetupIconColumn::FullSetupIconColumn(int row, QWidget* parent)
    : VerticalLayoutWidget(parent), m_pIconLabel(new QLabel(this)), m_Row(row)
{
    SetItemAlignment(Qt::AlignTop | Qt::AlignHCenter);
}

void FullSetupIconColumn::SetIcon(const QPixmap& pixmap)
{
    m_pIconLabel->setPixmap(pixmap);
    m_pIconLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // Adding it again moves it within the same layout: it is held once.
    m_pForm->verticalLayout_2->removeWidget(m_pIconLabel);
    AddWidget(m_pIconLabel);
}

// ---- Name ----

FullSetupSensorNameColumn::FullSetupSensorNameColumn(int row, QWidget* parent)
    : VerticalLayoutWidget(parent), m_Row(row), m_pCombo(new ListStyledCombo(this)), m_pFixedLabel(new QLabel(this))
{
    SetItemAlignment(Qt::AlignTop);
}

// Combo and label both go into the layout; SetSensorId and SetFixedSensor then decide which of the
// two is visible. The cast holds because the constructor makes the combo a ListStyledCombo. The
// activated signal comes only from the user, so setting the index from code does not report a
// changed sensor.
void FullSetupSensorNameColumn::SetupCombo()
{
    static_cast<ListStyledCombo*>(m_pCombo)->SetListStyleSheet(
        QStringLiteral("QComboBox QAbstractItemView {min-width: 250px}"));
    connect(m_pCombo, SIGNAL(activated(int)), this, SLOT(ComboModified(int)));
    AddWidget(m_pCombo);
    AddWidget(m_pFixedLabel);
}

// Fills the combo with the names on offer and keeps the matching kinds in m_ItemIds, so that a
// combo index can be turned into a kind. The items are appended, so the combo must still be empty,
// or its indexes no longer agree with m_ItemIds.
void FullSetupSensorNameColumn::SetSensorNames(const QStringList& names, bool keepAllKinds)
{
    m_SensorNames = names;
    const CSensorRecord* none = SetupRecordOf(0);
    // The name of kind 0 comes from the catalogue, else from the first name passed in; with an
    // empty list it is an empty string.
    const QString noneName = none ? none->m_Name : names.value(0);
    const double type = ActiveLoggerType();
    // Every row of a rebuild asks for the same list: the last one is kept.
    static struct {
        bool filled = false;
        QStringList names;
        QString noneName;
        double type = 0.0;
        bool keepAllKinds = false;
        QStringList items;
        QList<int> ids;
    } last;
    // Everything the list is made from is compared: the names, the name of kind 0, the logger type
    // and the flag. An input added to NameCellItems must be added here too, or a cell could get a
    // list made for other conditions.
    if (!last.filled || last.type != type || last.keepAllKinds != keepAllKinds || last.noneName != noneName ||
        last.names != names) {
        SetupLists::NameCellItems(names, noneName, type, keepAllKinds, &last.items, &last.ids);
        last.filled = true;
        last.names = names;
        last.noneName = noneName;
        last.type = type;
        last.keepAllKinds = keepAllKinds;
    }
    m_ItemNames = last.items;
    m_ItemIds = last.ids;
    m_pCombo->addItems(m_ItemNames);
}

void FullSetupSensorNameColumn::SetSensorId(int kind)
{
    m_SensorId = kind;
    // A kind that is not on offer gives index -1, which leaves the combo without a selection;
    // m_SensorId still holds the kind.
    m_pCombo->setCurrentIndex(m_ItemIds.indexOf(kind));
    m_pCombo->show();
    m_pFixedLabel->hide();
}

// Shows the sensor as plain text that the user cannot change. A kind without a record gives an
// empty label.
void FullSetupSensorNameColumn::SetFixedSensor(int kind)
{
    m_SensorId = kind;
    const CSensorRecord* record = SetupRecordOf(kind);
    m_pFixedLabel->setText(record ? record->m_Name : QString());
    m_pCombo->hide();
    m_pFixedLabel->show();
}

// Goes by the combo and not by m_SensorId, and gives -1 when nothing is selected.
int FullSetupSensorNameColumn::CurrentSensorId() const { return m_ItemIds.value(m_pCombo->currentIndex(), -1); }

QString FullSetupSensorNameColumn::CurrentName() const { return m_SensorNames.value(m_SensorId); }

void FullSetupSensorNameColumn::ComboModified(int index)
{
    // Sends the sensor kind, not the combo index: if m_ItemIds is 0, 4, 9, choosing index 2
    // reports kind 9. m_SensorId is left alone here.
    if (index >= 0 && index < m_ItemIds.size())
        emit sensorModified(m_ItemIds.at(index), m_Row);
}

// ---- Range ----

FullSetupSensorRangeColumn::FullSetupSensorRangeColumn(int row, int sensorKind, QWidget* parent)
    : VerticalLayoutWidget(parent), m_pRangeLabel(new QLabel(this)), m_pRangeCombo(new ListStyledCombo(this)),
      m_SensorKind(sensorKind), m_Row(row)
{
    SetItemAlignment(Qt::AlignTop | Qt::AlignHCenter);
}

// Calls FillForKind directly, because Fill would return at once for the kind that the constructor
// has already stored.
void FullSetupSensorRangeColumn::CreateRangeCombo()
{
    static_cast<ListStyledCombo*>(m_pRangeCombo)->SetListStyleSheet(
        QStringLiteral("QComboBox QAbstractItemView {min-width: 125px}"));
    connect(m_pRangeCombo, SIGNAL(activated(int)), this, SLOT(rangeComboModified(int)));
    AddWidget(m_pRangeLabel);
    AddWidget(m_pRangeCombo);
    FillForKind();
}

void FullSetupSensorRangeColumn::Fill(int sensorKind)
{
    // The same kind again keeps the list and with it the range the user has chosen.
    if (sensorKind == m_SensorKind)
        return;
    m_SensorKind = sensorKind;
    m_pRangeCombo->clear();
    FillForKind();
}

// Sensors with one range or none get a label, since there is nothing to choose; two or more get
// the combo. The count is capped at MaxRangeChoices, and a missing record counts as 0 and leaves
// the label empty.
void FullSetupSensorRangeColumn::FillForKind()
{
    const CSensorRecord* record = SetupRecordOf(m_SensorKind);
    const int n = record ? std::min<int>(record->m_RangeCount, MaxRangeChoices) : 0;
    if (n <= 1) {
        m_pRangeLabel->show();
        m_pRangeCombo->hide();
        m_pRangeLabel->setText(record ? record->m_Measurements[0].m_RangeText : QString());
        return;
    }
    m_pRangeLabel->hide();
    m_pRangeCombo->show();
    for (int i = 0; i < n; ++i) {
        m_pRangeCombo->addItem(record->m_RangeTexts[i]);
        // The current range is the one whose id equals the record's sensor id. That id is first
        // cut to signed 16 bits, so 65535 would compare as -1. Without a match the combo stays on
        // its first entry.
        if (int(record->m_RangeIds[i]) == int(qint16(record->m_SensorId))) {
            m_pRangeCombo->setToolTip(record->m_RangeTexts[i]);
            m_pRangeCombo->setCurrentIndex(i);
        }
    }
}

void FullSetupSensorRangeColumn::rangeComboModified(int index)
{
    // The tool tip repeats the chosen text, which may be wider than the closed combo.
    m_pRangeCombo->setToolTip(m_pRangeCombo->currentText());
    emit sensorRangeModified(index, m_Row);
}

// ---- Measurements ----

FullSetupMeasurementsColumn::FullSetupMeasurementsColumn(int row, QWidget* parent)
    : QWidget(parent), m_pTable(new QTableWidget(0, 2, this)), m_Row(row), m_pMapper(new QSignalMapper(this)),
      m_pSetButtonGroup(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("FullSetupMeasurementsColumn"));
    setWindowTitle(QStringLiteral("Form"));
    resize(269, 89);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pTable->setObjectName(QStringLiteral("MeasurementTable"));
    m_pTable->setFrameShape(QFrame::NoFrame);
    m_pTable->setLineWidth(0);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setTabKeyNavigation(false);
    m_pTable->setSelectionMode(QAbstractItemView::NoSelection);
    m_pTable->setShowGrid(false);
    m_pTable->setCornerButtonEnabled(false);
    m_pTable->horizontalHeader()->hide();
    m_pTable->verticalHeader()->hide();
    // Its 2-pixel separator rows are thinner than a section may be by default.
    m_pTable->verticalHeader()->setMinimumSectionSize(2);
    m_pTable->horizontalHeader()->setDefaultSectionSize(200);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_pTable);
    m_pSetButtonGroup->setExclusive(true);
    // Check boxes report through the mapper and set buttons through the group; both deliver the
    // measurement index, so one slot for each kind of widget serves all lines.
    connect(m_pMapper, SIGNAL(mapped(int)), this, SLOT(measurmentSelected(int)));
    connect(m_pSetButtonGroup, SIGNAL(buttonReleased(int)), this, SLOT(setMeasurementClicked(int)));
}

namespace {
// The "Set >" buttons are the cell's only push buttons.
const char MeasurementCellRules[] =
    "QPushButton:checked {background-color: rgb(179,203,227); }QPushButton:checked:hover {background-color: "
    "rgb(179,203,227); }QPushButton:hover {background-color: rgb(216,226,237); }QPushButton "
    "{border-top-left-radius: 15px; }QPushButton {border-bottom-left-radius: 15px;}"
    "QWidget#MeasurementSeparator {background-color: rgb(212,212,212);}";
}  // namespace

// The sheet sits on the table's viewport, which with its lines covers the
// whole cell (no frame, no headers, no scroll bars): the table's own hidden
// parts need no styling.
void FullSetupMeasurementsColumn::SetBackground(const QColor& colour)
{
    // The rule for * has the lowest rank in a style sheet, so the checked and hover colours of the
    // buttons and the colour of the separators still win over the background.
    m_pTable->viewport()->setStyleSheet(QStringLiteral("* {background-color: %1;}").arg(colour.name()) +
                                        QLatin1String(MeasurementCellRules));
}

void FullSetupMeasurementsColumn::EnsureStyled()
{
    // A sheet already set by SetBackground holds the same rules plus the colour and must not be
    // replaced.
    if (m_pTable->viewport()->styleSheet().isEmpty())
        m_pTable->viewport()->setStyleSheet(QLatin1String(MeasurementCellRules));
}

// Appends one measurement line: check box on the left, set button on the right. Call it with 0, 1,
// 2 and so on in order, as the index is also the position in m_Selection and m_CheckBoxes, and
// before StyleRows, which puts the separators between the lines.
void FullSetupMeasurementsColumn::BuildSetButtons(int index, const QString& name)
{
    EnsureStyled();
    auto* left = new QWidget;
    left->setMinimumWidth(60);
    left->setFixedHeight(30);
    auto* leftLayout = new QHBoxLayout(left);
    leftLayout->setContentsMargins(10, 0, 0, 0);
    leftLayout->setAlignment(Qt::AlignLeft);
    auto* check = new QCheckBox(left);
    leftLayout->addWidget(check);

    auto* right = new QWidget;
    auto* rightLayout = new QHBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    auto* button = new QPushButton(tr("Set >"), right);
    button->setFixedSize(40, 30);
    button->setFlat(true);
    button->setCheckable(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setObjectName(QStringLiteral("setButton: %1").arg(index));
    rightLayout->addWidget(button, 0, Qt::AlignRight);
    m_pSetButtonGroup->addButton(button, index);
    // The first line starts as the chosen one; the exclusive group then keeps a single button
    // checked.
    button->setChecked(index == 0);

    // The clicked signal comes only from the user, so SetMeasurementChecked can tick the box
    // without reporting a change.
    connect(check, SIGNAL(clicked(bool)), m_pMapper, SLOT(map()));
    m_pMapper->setMapping(check, index);

    const int row = m_pTable->rowCount();
    m_pTable->insertRow(row);
    m_pTable->setCellWidget(row, 0, left);
    m_pTable->setCellWidget(row, 1, right);
    m_pTable->horizontalHeader()->resizeSection(0, 200);
    m_pTable->horizontalHeader()->resizeSection(1, 25);
    m_Selection << false;
    m_CheckBoxes << check;
    check->setText(name);
}

// To be run once, after the last line is added. Stepping by two allows for the rows already
// inserted: three lines in rows 0, 1, 2 get separators at 1, 3 and 5, which moves the lines to 0,
// 2 and 4. Without lines the loop does not run.
void FullSetupMeasurementsColumn::StyleRows()
{
    EnsureStyled();
    const int lines = m_Selection.size();
    for (int r = 1; r <= 2 * lines - 1; r += 2) {
        m_pTable->insertRow(r);
        m_pTable->setRowHeight(r, 2);
        for (int c = 0; c < 2; ++c) {
            auto* line = new QWidget;
            line->setObjectName(QStringLiteral("MeasurementSeparator"));
            m_pTable->setCellWidget(r, c, line);
        }
    }
}

// Sets the stored state and the box together, without a signal. An index outside the lines built
// so far is ignored.
void FullSetupMeasurementsColumn::SetMeasurementChecked(int index, bool on)
{
    if (index < 0 || index >= m_Selection.size())
        return;
    m_Selection[index] = on;
    m_CheckBoxes.at(index)->setChecked(on);
}

void FullSetupMeasurementsColumn::ClearSelection()
{
    m_Selection.clear();
    m_CheckBoxes.clear();
    // The buttons leave the group before their rows go, so that lines built afterwards can use the
    // ids from 0 again without an old button sharing one.
    for (QAbstractButton* b : m_pSetButtonGroup->buttons())
        m_pSetButtonGroup->removeButton(b);
    m_pTable->setRowCount(0);
}

void FullSetupMeasurementsColumn::measurmentSelected(int index)
{
    if (index < 0 || index >= m_Selection.size())
        return;
    // The box has already changed when clicked arrives, so its state is the new one. The signal
    // carries the states of all lines, not just this one.
    m_Selection[index] = m_CheckBoxes.at(index)->isChecked();
    emit measurementModified(m_Selection, m_Row);
}

void FullSetupMeasurementsColumn::setMeasurementClicked(int index) { emit configureMeasurement(m_Row, index); }

// ---- Colour ----

FullSetupColorSelection::FullSetupColorSelection(int row, CSetupWindow* controller, QWidget* parent)
    : QWidget(parent), m_pButton(new QPushButton(this)), m_pLayout(new QHBoxLayout(this)),
      m_pSetupWindow(controller), m_Color(Qt::black), m_Row(row)
{
    setObjectName(QStringLiteral("FullSetupColorSelection"));
}

FullSetupColorSelection::~FullSetupColorSelection() = default;

void FullSetupColorSelection::Build()
{
    m_pLayout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pLayout->addWidget(m_pButton);
    connect(m_pButton, SIGNAL(clicked()), this, SLOT(buttonClicked()));
    StyleButton();
}

// Shows the colour as the button's background; name() gives it in the #rrggbb form that the style
// sheet takes.
void FullSetupColorSelection::StyleButton()
{
    m_pButton->setStyleSheet(QStringLiteral("background-color: %1").arg(m_Color.name()));
}

void FullSetupColorSelection::SetColor(const QColor& colour)
{
    m_Color = colour;
    StyleButton();
}

// The user's path: SetColor only shows a colour, while this one also reports it. Filling a cell
// from the record should use SetColor, or the value would come back as a change.
void FullSetupColorSelection::setColor(QColor colour)
{
    SetColor(colour);
    emit colorModified(m_Color, m_Row, m_Measurement);
}

void FullSetupColorSelection::buttonClicked()
{
    // No row is rebuilt under the dialog; should the cell go all the same,
    // its answer is dropped.
    CSetupWindow::DialogGuard guard(m_pSetupWindow);
    QPointer<FullSetupColorSelection> self(this);
    QPointer<QColorDialog> dialog = new QColorDialog(m_Color, this);
    dialog->setWindowTitle(QString());
    dialog->setOptions(QColorDialog::ColorDialogOptions());
    const int result = Modal::Exec(dialog);
    // The dialog is a child of the cell, so both pointers turn null if the cell is destroyed while
    // it is open. No member may be touched before this test.
    if (!self || !dialog)
        return;
    const QColor chosen = dialog->currentColor();
    // The colour is read before the dialog is deleted, and the dialog is gone before setColor
    // sends the change out.
    delete dialog;
    if (result == QDialog::Accepted && chosen.isValid())
        setColor(chosen);
}

void FullSetupColorSelection::SetDisabled(bool disabled) { m_pButton->setDisabled(disabled); }

// ---- Plot style ----

FullSetupPenStyleColumn::FullSetupPenStyleColumn(int row, QWidget* parent)
    : QWidget(parent), m_pLayout(new QVBoxLayout(this)), m_pCombo(new QComboBox(this)), m_Row(row)
{
    setObjectName(QStringLiteral("FullSetupPenStyleColumn"));
    m_pCombo->setAutoFillBackground(false);
    m_pCombo->setIconSize(QSize(50, 20));
    m_pLayout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pLayout->addWidget(m_pCombo);
}

// The order of the entries fixes the meaning of the index: 0 is solid, 1 is dotted. It must agree
// with LineIcon and SetPenStyle, and the combo must be filled before SetPenStyle can select
// anything.
void FullSetupPenStyleColumn::FillCombo()
{
    m_pCombo->addItem(LineIcon(0), QString());
    m_pCombo->addItem(LineIcon(1), QString());
    connect(m_pCombo, SIGNAL(activated(int)), this, SLOT(comboModified(int)));
}

void FullSetupPenStyleColumn::SetPenStyle(int style)
{
    // Any value other than 0 counts as dotted, so the index stays within the two entries.
    m_PenStyle = style ? 1 : 0;
    m_pCombo->setCurrentIndex(m_PenStyle);
}

void FullSetupPenStyleColumn::comboModified(int index)
{
    m_PenStyle = index;
    emit PenStyleModified(index, m_Row, m_Measurement);
}

void FullSetupPenStyleColumn::SetDisabled(bool disabled) { m_pCombo->setDisabled(disabled); }

// ---- Scale ----

FullSetupSensorScaleColumn::FullSetupSensorScaleColumn(int row, QWidget* parent)
    : QWidget(parent), m_pForm(new Ui::SensorScaleSetupColumn), m_Row(row)
{
    m_pForm->setupUi(this);
    m_pForm->horizontalLayout_2->setAlignment(m_pForm->verticalLayout, Qt::AlignHCenter | Qt::AlignTop);
}

FullSetupSensorScaleColumn::~FullSetupSensorScaleColumn() { delete m_pForm; }

// The combo reports changes made from code as well, so SetScaleType ends in typeChanged and its
// signal. The text fields report only what the user types, so SetScale stays silent.
void FullSetupSensorScaleColumn::ConnectSignals()
{
    connect(m_pForm->ScaleTypeCombo, SIGNAL(currentIndexChanged(int)), this, SLOT(typeChanged(int)));
    connect(m_pForm->MaxTextEdit, SIGNAL(textEdited(QString)), this, SLOT(maxChanged(QString)));
    connect(m_pForm->MinTextEdit, SIGNAL(textEdited(QString)), this, SLOT(minChanged(QString)));
    // Hides the limits and sets the type to 0 for the start, so the stored type has to be set
    // after this call.
    typeChanged(0);
}

void FullSetupSensorScaleColumn::SetScale(double min, double max)
{
    m_Min = min;
    m_Max = max;
    m_pForm->MinTextEdit->setText(QStringLiteral("%1").arg(min));
    m_pForm->MaxTextEdit->setText(QStringLiteral("%1").arg(max));
}

void FullSetupSensorScaleColumn::SetScaleType(int type) { m_pForm->ScaleTypeCombo->setCurrentIndex(type); }

void FullSetupSensorScaleColumn::typeChanged(int type)
{
    m_Type = type;
    // Type 0 has no limits to type in, so the fields show only for the other types.
    m_pForm->MinTextEdit->setVisible(type != 0);
    m_pForm->MaxTextEdit->setVisible(type != 0);
    emit sensorScaleTypeChanged(type, m_Row, m_Measurement);
}

namespace {
// A limit typed in: only a finite number counts; anything else is kept as 0.
bool ReadLimit(const QString& text, double* value)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    // The words inf and nan convert without an error, so the test for a finite number has to turn
    // them away.
    ok = ok && std::isfinite(v);
    *value = ok ? v : 0.0;
    return ok;
}
}  // namespace

void FullSetupSensorScaleColumn::minChanged(const QString& text)
{
    // Unfinished text is not reported, but the stored limit becomes 0. After "-" in the minimum
    // field and 5 in the maximum, the signal for the maximum carries 0 and 5.
    if (ReadLimit(text, &m_Min))
        emit sensorScaleModified(m_Min, m_Max, m_Row, m_Measurement);
}

void FullSetupSensorScaleColumn::maxChanged(const QString& text)
{
    if (ReadLimit(text, &m_Max))
        emit sensorScaleModified(m_Min, m_Max, m_Row, m_Measurement);
}

void FullSetupSensorScaleColumn::SetDisabled(bool disabled) { m_pForm->ScaleTypeCombo->setDisabled(disabled); }

// ---- Current reading and zero ----

FullSetupSetZeroColumn::FullSetupSetZeroColumn(int row, CSetupWindow* controller, QWidget* parent)
    : QWidget(parent), m_pSetupWindow(controller), m_Row(row)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FullSetupSetZeroColumn"));
    resize(100, 83);
    setWindowTitle(QStringLiteral("Form"));
    auto* outer = new QHBoxLayout(this);
    auto* column = new QVBoxLayout;
    column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    currentReadingLabel = new QLabel(this);
    currentReadingLabel->setObjectName(QStringLiteral("currentReadingLabel"));
    currentReadingLabel->setAlignment(Qt::AlignCenter);
    currentReadingLabel->setTextInteractionFlags(Qt::NoTextInteraction);
    setButton = new QPushButton(this);
    setButton->setObjectName(QStringLiteral("setButton"));
    setButton->setCursor(Qt::PointingHandCursor);
    setButton->setCheckable(true);
    setButton->setFlat(false);
    setButton->setIcon(ZeroButtonIcon());
    column->addWidget(currentReadingLabel);
    column->addWidget(setButton);
    outer->addLayout(column);
    currentReadingLabel->setText(tr("Wait"));
    setButton->setText(tr("Set"));
    // Connecting by name works on object names, so the children must have theirs by now.
    QMetaObject::connectSlotsByName(this);
    UpdateButton();
}

void FullSetupSetZeroColumn::ConnectSignals()
{
    connect(setButton, SIGNAL(toggled(bool)), this, SLOT(setPressed(bool)));
}

void FullSetupSetZeroColumn::UpdateButton()
{
    // "Set" needs a reading of the measurement shown; "Reset" always works.
    setButton->setEnabled(!m_bDisabled && (m_bPressed || m_bHasReading));
}

// A reading belongs to the measurement it was taken for, so a change drops it and "Set" waits for
// the next one.
void FullSetupSetZeroColumn::SetMeasurement(int measurement)
{
    m_Measurement = measurement;
    m_bHasReading = false;
    currentReadingLabel->setText(tr("Wait"));
    UpdateButton();
}

// Dropping the reading disables "Set", but a zero that is already set can still be taken back.
void FullSetupSetZeroColumn::ShowNotAvailable()
{
    m_bHasReading = false;
    currentReadingLabel->setText(tr("N/A"));
    currentReadingLabel->setEnabled(false);
    UpdateButton();
}

QString FullSetupSetZeroColumn::Text() const { return currentReadingLabel->text(); }

// Shows the value with three decimals and the unit, if there is one: 1.5 with the unit V becomes
// "1.500 (V)". Each reading also enables "Set" again, unless the cell is disabled.
void FullSetupSetZeroColumn::setReading(double value)
{
    m_CurrentReading = value;
    m_bHasReading = true;
    QString unit;
    const int kind = m_pSetupWindow && m_pSetupWindow->m_pFullSetupWindow
                         ? m_pSetupWindow->m_pFullSetupWindow->SensorIdAtRow(m_Row)
                         : 0;
    // These two kinds are shown in volts whatever unit the record holds; the others take the unit
    // of the selected measurement.
    if (kind == 79 || kind == 93) {
        unit = tr("V");
    } else if (m_pSetupWindow) {
        const CSelectedSensor* sensor = m_pSetupWindow->GetSetupInfo()->GetSelectedSensor(m_Row);
        const CSelectedMeasurement* entry = sensor ? sensor->GetMeasurement(m_Measurement) : nullptr;
        if (entry)
            unit = entry->m_Unit;
    }
    QString text = QStringLiteral("%1").arg(value, 0, 'f', 3);
    if (!unit.isEmpty())
        text += QStringLiteral(" (") + unit + QLatin1Char(')');
    currentReadingLabel->setText(text);
    UpdateButton();
}

void FullSetupSetZeroColumn::setPressed(bool pressed)
{
    if (pressed && !m_bHasReading) {
        // No reading to zero at: the press does not count.
        const QSignalBlocker block(setButton);
        setButton->setChecked(false);
        UpdateButton();
        return;
    }
    m_bPressed = pressed;
    setButton->setText(pressed ? tr("Reset") : tr("Set"));
    UpdateButton();
    // The reading goes along for a reset too; the receiver has to go by the first argument.
    emit zeroModified(pressed, m_CurrentReading, m_Row, m_Measurement);
}

void FullSetupSetZeroColumn::UsingCalibration(bool on, int)
{
    // Only switching calibration off matters here: it takes the zero back. Both branches below end
    // in setPressed(false), so zeroModified is sent even when no zero was set.
    if (on)
        return;
    if (setButton->isChecked())
        setButton->setChecked(false);  // its toggled signal runs setPressed(false)
    else
        setPressed(false);
}

void FullSetupSetZeroColumn::SetDisabled(bool disabled)
{
    m_bDisabled = disabled;
    currentReadingLabel->setDisabled(disabled);
    // The button is not disabled directly, because the next reading would enable it again; the
    // stored flag makes UpdateButton keep it off.
    UpdateButton();
}

// ---- Trigger ----

namespace {
bool CanTrigger(int kind)
{
    const CSensorRecord* record = SetupRecordOf(kind);
    return record && record->m_CanTrigger;
}
}  // namespace

FullSetupTriggerColumn::FullSetupTriggerColumn(int row, int sensorKind, CSetupWindow* controller, QWidget* parent)
    : QWidget(parent), m_pForm(new Ui::FullSetupTriggerColumn), m_Row(row), m_SensorKind(sensorKind),
      m_pSetupWindow(controller)
{
    m_pForm->setupUi(this);
    m_pDialog = new TriggerDialog(this, row, sensorKind, controller);
    m_pForm->horizontalLayout_2->setAlignment(m_pForm->verticalLayout, Qt::AlignHCenter | Qt::AlignTop);
    m_pForm->SetButton->hide();
    // A click that selects the button gives toggled and then clicked; a click on a button already
    // on gives only clicked. TriggerClicked relies on this to tell choosing a source from giving
    // it up.
    connect(m_pForm->TriggerRadioButton, SIGNAL(toggled(bool)), this, SLOT(TriggerToggled(bool)));
    connect(m_pForm->TriggerRadioButton, SIGNAL(clicked(bool)), this, SLOT(TriggerClicked(bool)));
}

FullSetupTriggerColumn::~FullSetupTriggerColumn() { delete m_pForm; }

QRadioButton* FullSetupTriggerColumn::RadioButton() const { return m_pForm->TriggerRadioButton; }
QPushButton* FullSetupTriggerColumn::SetButton() const { return m_pForm->SetButton; }

void FullSetupTriggerColumn::InitDialog() { m_pDialog->InitDialog(); }

void FullSetupTriggerColumn::TriggerToggled(bool on)
{
    m_pForm->SetButton->setVisible(on);
    // Another row of the group took over as trigger source.
    if (!on)
        m_bTriggerSource = false;
}

// Takes the trigger away from this row and reports it, with -1 for both values. Unchecking runs
// TriggerToggled(false), which also hides the set button.
void FullSetupTriggerColumn::ClearSource()
{
    m_bTriggerSource = false;
    QRadioButton* radio = m_pForm->TriggerRadioButton;
    QButtonGroup* group = radio->group();
    // An exclusive group keeps one of its buttons on.
    if (group)
        group->setExclusive(false);
    radio->setChecked(false);
    if (group)
        group->setExclusive(true);
    emit sensorTriggerModified(false, m_Row, -1, -1, 0);
}

// A second click on the row that is the source clears it. Otherwise the row becomes the source and
// reports what its dialog last accepted: a delay is sent with -1 as code, a level with its index
// and code. For example, index 2 with code 7 goes out as (true, row, 2, 7, type), while a code of
// -1 goes out as (false, row, -1, -1, 0).
void FullSetupTriggerColumn::TriggerClicked(bool)
{
    if (m_bTriggerSource) {
        ClearSource();
        return;
    }
    // Set even for a sensor that cannot trigger, so that a second click clears the button there as
    // well.
    m_bTriggerSource = true;
    if (!CanTrigger(m_SensorKind)) {
        emit sensorTriggerModified(false, m_Row, -1, -1, 0);
        return;
    }
    switch (m_pDialog->AcceptedType()) {
    case TriggerDialog::TriggerDelay:
        emit sensorTriggerModified(true, m_Row, m_pDialog->AcceptedDelay(), -1, TriggerDialog::TriggerDelay);
        break;
    case TriggerDialog::TriggerAbove:
    case TriggerDialog::TriggerBelow: {
        const int index = m_pDialog->AcceptedLevelIndex();
        const int code = m_pDialog->LevelCode(index);
        // No level to wait for: the row holds no trigger.
        if (code < 0)
            emit sensorTriggerModified(false, m_Row, -1, -1, 0);
        else
            emit sensorTriggerModified(true, m_Row, index, code, m_pDialog->AcceptedType());
        break;
    }
    default:
        emit sensorTriggerModified(false, m_Row, 0, 0, 0);
        break;
    }
}

// Connected by its name when the form is set up, so neither the slot nor the button in the form
// can be renamed alone.
void FullSetupTriggerColumn::on_SetButton_released()
{
    // Nothing of the cell is touched after the dialog: a rebuild that still
    // reached the table may have taken the cell and its dialog with it.
    CSetupWindow::DialogGuard guard(m_pSetupWindow);
    Modal::Exec(m_pDialog);
}

// A trigger chosen for the old sensor does not carry over: the dialog is set to the new kind, and
// the source is cleared and reported, even if this row was not the source.
void FullSetupTriggerColumn::SetSensor(int sensorKind)
{
    m_SensorKind = sensorKind;
    m_pDialog->SetSensor(m_Row, sensorKind);
    m_pForm->SetButton->hide();
    ClearSource();
}

void FullSetupTriggerColumn::SetDisabled(bool disabled) { m_pForm->TriggerRadioButton->setDisabled(disabled); }

// ---- Calibrate ----

FullSetupCalibrateColumn::FullSetupCalibrateColumn(int row, CSetupWindow* controller, QWidget* parent)
    : QWidget(parent), m_pForm(new Ui::FullSetupCalibrateColumn), m_Row(row), m_pSetupWindow(controller)
{
    m_pForm->setupUi(this);
    // The kind is looked up in the full window, which may not be there yet; the dialog then starts
    // with kind 0 and gets the real one in on_setButton_clicked.
    const int kind = controller && controller->m_pFullSetupWindow ? controller->m_pFullSetupWindow->SensorIdAtRow(row)
                                                                   : 0;
    m_pCalibrationDialog = new CalibrationDialog(this, kind);
    m_pDropCounterDialog = new DropCounterCalibration(this);
    m_pForm->verticalLayout_3->setAlignment(m_pForm->verticalLayout_2, Qt::AlignHCenter | Qt::AlignTop);
}

FullSetupCalibrateColumn::~FullSetupCalibrateColumn() { delete m_pForm; }

QCheckBox* FullSetupCalibrateColumn::UseCheckBox() const { return m_pForm->useCheckBox; }
QPushButton* FullSetupCalibrateColumn::SetButton() const { return m_pForm->setButton; }

// Both dialogs act on the use box rather than on the receiver, so a change made in a dialog and
// one made by the user take the same path through UseChecked. The box reports only real changes of
// its state.
void FullSetupCalibrateColumn::ConnectSignals()
{
    connect(m_pCalibrationDialog, SIGNAL(calibrationModified(CalibrationValues)), this,
            SLOT(setCalibration(CalibrationValues)));
    connect(m_pCalibrationDialog, SIGNAL(CalibrationIsOn(bool)), m_pForm->useCheckBox, SLOT(setChecked(bool)));
    connect(m_pDropCounterDialog, SIGNAL(CalibrationIsOn(bool)), m_pForm->useCheckBox, SLOT(setChecked(bool)));
    connect(m_pForm->useCheckBox, SIGNAL(toggled(bool)), this, SLOT(UseChecked(bool)));
    m_pCalibrationDialog->SetPort(m_Row);
}

void FullSetupCalibrateColumn::SetSensorIndex(int sensorKind)
{
    m_SensorKind = sensorKind;
    int type = CalibrationNone;
    // Kind 0 and kinds outside the catalogue have no calibration values and count as not
    // calibrated.
    if (g_pLogicManager && sensorKind > 0 && sensorKind < SensorKindCount)
        type = g_pLogicManager->m_SensorsCalibration.Values(sensorKind).m_Type;
    // Once ConnectSignals has run, a change of the box here also sends UseCalibrationChanged.
    m_pForm->useCheckBox->setChecked(type == CalibrationOffset || type == CalibrationTwoPoint);
}

void FullSetupCalibrateColumn::SetReading(double value, int raw) { m_pCalibrationDialog->SetCurrentReading(value, raw); }

// Hands the values to the dialog without a signal; calibrationChanged is sent only when the dialog
// itself reports new values.
void FullSetupCalibrateColumn::SetCalibrationValues(const CalibrationValues& values)
{
    m_pCalibrationDialog->m_Calibration = values;
}

void FullSetupCalibrateColumn::setCalibration(CalibrationValues values) { emit calibrationChanged(values, m_Row); }

void FullSetupCalibrateColumn::UseChecked(bool on) { emit UseCalibrationChanged(on, m_Row); }

void FullSetupCalibrateColumn::on_setButton_clicked()
{
    // Calibration is reported as off before the dialog opens; the use box itself is not changed by
    // this line.
    emit UseCalibrationChanged(false, m_Row);
    // Copied to a local, because the cell and its members may be gone after the dialog. The
    // QPointer also turns null if the controller is destroyed.
    const QPointer<CSetupWindow> controller = m_pSetupWindow;
    {
        // As for the trigger dialog, nothing of the cell is touched afterwards.
        CSetupWindow::DialogGuard guard(m_pSetupWindow);
        // These two kinds have a calibration dialog of their own, which is told the kind each time
        // it opens.
        if (m_SensorKind == 33 || m_SensorKind == 109) {
            m_pDropCounterDialog->SetValues(m_SensorKind);
            Modal::Exec(m_pDropCounterDialog);
        } else {
            m_pCalibrationDialog->SetSensor(m_SensorKind);
            // Its exec prepares the rows, then runs through the modal seam.
            m_pCalibrationDialog->exec();
        }
    }
    // The dialog may have made or removed a calibration, also one that leaves
    // the use box as it was: the minimal set-up window's calibrated mark follows.
    if (controller && controller->m_pMinimalSetupWindow)
        controller->m_pMinimalSetupWindow->RebuildSummaryRows();
}

void FullSetupCalibrateColumn::SetDisabled(bool disabled) { m_pForm->setButton->setDisabled(disabled); }
