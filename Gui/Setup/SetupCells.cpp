#include "Gui/Setup/SetupCells.h"

#include "App/Base/CoreAccess.h"
#include "Core/Logic/LogicManager.h"
#include "Core/Protocols/ILogger.h"
#include "Core/Sensors/SensorInfo.h"
#include "Gui/Setup/SetupLists.h"

#include <QButtonGroup>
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

namespace {
const CSensorRecord* RecordOf(int kind)
{
    if (!g_pLogicManager || kind < 0 || kind >= SensorKindCount)
        return nullptr;
    return &g_pLogicManager->m_SensorInfo.m_Sensors[kind];
}

double ActiveLoggerType()
{
    ILogger* logger = g_pLogicManager ? g_pLogicManager->GetActiveLogger() : nullptr;
    return logger ? logger->GetLoggerType() : 0.0;
}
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

VerticalLayoutWidget::~VerticalLayoutWidget() { delete m_pForm; }

void VerticalLayoutWidget::AddWidget(QWidget* widget) { m_pForm->verticalLayout_2->addWidget(widget); }

void VerticalLayoutWidget::SetItemAlignment(Qt::Alignment alignment)
{
    m_pForm->verticalLayout_2->setAlignment(alignment);
}

// ---- Port ----

FullSetupPortColumn::FullSetupPortColumn(int port, QWidget* parent) : VerticalLayoutWidget(parent), m_Port(port) {}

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
    : VerticalLayoutWidget(parent), m_Row(row), m_pCombo(new QComboBox(this)), m_pFixedLabel(new QLabel(this))
{
    SetItemAlignment(Qt::AlignTop);
}

void FullSetupSensorNameColumn::SetupCombo()
{
    m_pCombo->setStyleSheet(QStringLiteral("QComboBox QAbstractItemView {min-width: 250px}"));
    connect(m_pCombo, SIGNAL(activated(int)), this, SLOT(ComboModified(int)));
    AddWidget(m_pCombo);
    AddWidget(m_pFixedLabel);
}

void FullSetupSensorNameColumn::SetSensorNames(const QStringList& names, bool keepAllKinds)
{
    m_SensorNames = names;
    const CSensorRecord* none = RecordOf(0);
    SetupLists::NameCellItems(names, none ? none->m_Name : names.value(0), ActiveLoggerType(), keepAllKinds,
                              &m_ItemNames, &m_ItemIds);
    m_pCombo->addItems(m_ItemNames);
}

void FullSetupSensorNameColumn::SetSensorId(int kind)
{
    m_SensorId = kind;
    m_pCombo->setCurrentIndex(m_ItemIds.indexOf(kind));
    m_pCombo->show();
    m_pFixedLabel->hide();
}

void FullSetupSensorNameColumn::SetFixedSensor(int kind)
{
    m_SensorId = kind;
    const CSensorRecord* record = RecordOf(kind);
    m_pFixedLabel->setText(record ? record->m_Name : QString());
    m_pCombo->hide();
    m_pFixedLabel->show();
}

int FullSetupSensorNameColumn::CurrentSensorId() const { return m_ItemIds.value(m_pCombo->currentIndex(), -1); }

QString FullSetupSensorNameColumn::CurrentName() const { return m_SensorNames.value(m_SensorId); }

void FullSetupSensorNameColumn::ComboModified(int index)
{
    if (index >= 0 && index < m_ItemIds.size())
        emit sensorModified(m_ItemIds.at(index), m_Row);
}

// ---- Range ----

FullSetupSensorRangeColumn::FullSetupSensorRangeColumn(int row, int sensorKind, QWidget* parent)
    : VerticalLayoutWidget(parent), m_pRangeLabel(new QLabel(this)), m_pRangeCombo(new QComboBox(this)),
      m_SensorKind(sensorKind), m_Row(row)
{
    SetItemAlignment(Qt::AlignTop | Qt::AlignHCenter);
}

void FullSetupSensorRangeColumn::CreateRangeCombo()
{
    m_pRangeCombo->setStyleSheet(QStringLiteral("QComboBox QAbstractItemView {min-width: 125px}"));
    connect(m_pRangeCombo, SIGNAL(activated(int)), this, SLOT(rangeComboModified(int)));
    AddWidget(m_pRangeLabel);
    AddWidget(m_pRangeCombo);
    FillForKind();
}

void FullSetupSensorRangeColumn::Fill(int sensorKind)
{
    if (sensorKind == m_SensorKind)
        return;
    m_SensorKind = sensorKind;
    m_pRangeCombo->clear();
    FillForKind();
}

void FullSetupSensorRangeColumn::FillForKind()
{
    const CSensorRecord* record = RecordOf(m_SensorKind);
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
        if (int(record->m_RangeIds[i]) == int(qint16(record->m_SensorId))) {
            m_pRangeCombo->setToolTip(record->m_RangeTexts[i]);
            m_pRangeCombo->setCurrentIndex(i);
        }
    }
}

void FullSetupSensorRangeColumn::rangeComboModified(int index)
{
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
    m_pTable->horizontalHeader()->setDefaultSectionSize(200);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_pTable);
    m_pSetButtonGroup->setExclusive(true);
    connect(m_pMapper, SIGNAL(mapped(int)), this, SLOT(measurmentSelected(int)));
    connect(m_pSetButtonGroup, SIGNAL(buttonReleased(int)), this, SLOT(setMeasurementClicked(int)));
}

void FullSetupMeasurementsColumn::BuildSetButtons(int index, const QString& name)
{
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
    button->setStyleSheet(QStringLiteral(
        "QPushButton:checked {background-color: rgb(179,203,227); }QPushButton:checked:hover {background-color: "
        "rgb(179,203,227); }QPushButton:hover {background-color: rgb(216,226,237); }QPushButton "
        "{border-top-left-radius: 15px; }QPushButton {border-bottom-left-radius: 15px;}"));
    rightLayout->addWidget(button, 0, Qt::AlignRight);
    m_pSetButtonGroup->addButton(button, index);
    button->setChecked(index == 0);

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

void FullSetupMeasurementsColumn::StyleRows()
{
    const int lines = m_Selection.size();
    for (int r = 1; r <= 2 * lines - 1; r += 2) {
        m_pTable->insertRow(r);
        m_pTable->setRowHeight(r, 2);
        for (int c = 0; c < 2; ++c) {
            auto* line = new QWidget;
            line->setStyleSheet(QStringLiteral("background-color: rgb(212,212,212);"));
            m_pTable->setCellWidget(r, c, line);
        }
    }
}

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
    for (QAbstractButton* b : m_pSetButtonGroup->buttons())
        m_pSetButtonGroup->removeButton(b);
    m_pTable->setRowCount(0);
}

void FullSetupMeasurementsColumn::measurmentSelected(int index)
{
    if (index < 0 || index >= m_Selection.size())
        return;
    m_Selection[index] = m_CheckBoxes.at(index)->isChecked();
    emit measurementModified(m_Selection, m_Row);
}

void FullSetupMeasurementsColumn::setMeasurementClicked(int index) { emit configureMeasurement(m_Row, index); }

// ---- Stand-in cells of columns 5 to 10 ----

FullSetupColorSelection::FullSetupColorSelection(int row, QWidget* parent) : QWidget(parent), m_Row(row) {}

void FullSetupColorSelection::SetColor(const QColor& c)
{
    m_Color = c;
    setStyleSheet(QStringLiteral("background-color: %1").arg(c.name()));
}

FullSetupPenStyleColumn::FullSetupPenStyleColumn(int row, QWidget* parent) : QWidget(parent), m_Row(row) {}

FullSetupSensorScaleColumn::FullSetupSensorScaleColumn(int row, QWidget* parent) : QWidget(parent), m_Row(row) {}

FullSetupSetZeroColumn::FullSetupSetZeroColumn(int row, CSetupWindow*, QWidget* parent)
    : QWidget(parent), m_Row(row), m_pLabel(new QLabel(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pLabel);
}

void FullSetupSetZeroColumn::SetMeasurement(int m)
{
    m_Measurement = m;
    m_pLabel->setText(tr("Wait"));
}

void FullSetupSetZeroColumn::ShowNotAvailable() { m_pLabel->setText(tr("N/A")); }

void FullSetupSetZeroColumn::setReading(float value) { m_pLabel->setText(QString::number(double(value), 'g', 6)); }

QString FullSetupSetZeroColumn::Text() const { return m_pLabel->text(); }

FullSetupTriggerColumn::FullSetupTriggerColumn(int row, int kind, CSetupWindow*, QWidget* parent)
    : QWidget(parent), m_Row(row), m_Kind(kind), m_pRadio(new QRadioButton(this))
{
}

FullSetupCalibrateColumn::FullSetupCalibrateColumn(int row, CSetupWindow*, QWidget* parent)
    : QWidget(parent), m_Row(row)
{
}
