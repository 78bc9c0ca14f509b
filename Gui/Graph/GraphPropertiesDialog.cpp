/*
 * Lets the user edit the scale, limits, colour and unit prefix of a graph's plots, working on
 * copies so that Cancel leaves the graph as it was. Fill takes the copies and shows the first one;
 * choosing another plot stores the widgets into the copy being left before the next is shown. OK
 * stores the last shown plot, then writes the copies back to the graph by key. Throughout,
 * m_CurrentPlot has to name the copy whose values the widgets hold.
 */
#include "Gui/Graph/GraphPropertiesDialog.h"

#include "Base/Helpers.h"
#include "App/Window/Modal.h"
#include "Gui/Graph/GraphWindow.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

void Ui_CGraphProperties::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("CGraphProperties"));
    dialog->resize(465, 404);
    // Equal minimum and maximum sizes fix the dialog's size, since the widgets sit at absolute
    // positions that would not follow a resize.
    dialog->setMinimumSize(465, 404);
    dialog->setMaximumSize(465, 404);
    QFont font;
    font.setFamily(QStringLiteral("Arial"));
    dialog->setFont(font);

    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setGeometry(60, 360, 341, 32);
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    plotsLabel = new QLabel(dialog);
    plotsLabel->setObjectName(QStringLiteral("plotsLabel"));
    // Wide enough for the translations' longer words, level with the unit row.
    plotsLabel->setGeometry(15, 34, 80, 16);
    plotsComboBox = new QComboBox(dialog);
    plotsComboBox->setObjectName(QStringLiteral("plotsComboBox"));
    plotsComboBox->setGeometry(102, 29, 306, 28);
    autoScaleCheckBox = new QCheckBox(dialog);
    autoScaleCheckBox->setObjectName(QStringLiteral("autoScaleCheckBox"));
    autoScaleCheckBox->setGeometry(16, 90, 281, 20);
    colorLabel = new QLabel(dialog);
    colorLabel->setObjectName(QStringLiteral("colorLabel"));
    colorLabel->setGeometry(20, 214, 62, 16);
    layoutWidget = new QWidget(dialog);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    layoutWidget->setGeometry(20, 150, 328, 23);
    horizontalLayout = new QHBoxLayout(layoutWidget);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    minLabel = new QLabel(layoutWidget);
    minLabel->setObjectName(QStringLiteral("minLabel"));
    minEdit = new QLineEdit(layoutWidget);
    minEdit->setObjectName(QStringLiteral("minEdit"));
    minEdit->setInputMethodHints(Qt::ImhPreferNumbers);
    maxLabel = new QLabel(layoutWidget);
    maxLabel->setObjectName(QStringLiteral("maxLabel"));
    maxEdit = new QLineEdit(layoutWidget);
    maxEdit->setObjectName(QStringLiteral("maxEdit"));
    horizontalLayout->addWidget(minLabel);
    horizontalLayout->addWidget(minEdit);
    horizontalLayout->addWidget(maxLabel);
    horizontalLayout->addWidget(maxEdit);
    colorButton = new QPushButton(dialog);
    colorButton->setObjectName(QStringLiteral("colorButton"));
    colorButton->setGeometry(61, 211, 43, 24);
    unitLabel = new QLabel(dialog);
    unitLabel->setObjectName(QStringLiteral("unitLabel"));
    unitLabel->setGeometry(15, 271, 62, 16);
    unitComboBox = new QComboBox(dialog);
    unitComboBox->setObjectName(QStringLiteral("unitComboBox"));
    unitComboBox->setGeometry(102, 266, 111, 26);

    // Sets text on the widgets, so it can run only after all of them exist.
    retranslateUi(dialog);
    // OK closes the dialog only once the limits are accepted
    // (on_buttonBox_accepted); Cancel closes it at once.
    QObject::connect(buttonBox, SIGNAL(rejected()), dialog, SLOT(reject()));
    // Connects slots named on_<object name>_<signal> to the children with those object names. The
    // names set above must therefore match the slot names, and the children must already exist; a
    // renamed widget would lose its slot while the code still compiled.
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_CGraphProperties::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("CGraphProperties", "Graph Properties"));
    plotsLabel->setText(QCoreApplication::translate("CGraphProperties", "Plot"));
    autoScaleCheckBox->setText(QCoreApplication::translate("CGraphProperties", "Auto scale"));
    colorLabel->setText(QCoreApplication::translate("CGraphProperties", "Color"));
    minLabel->setText(QCoreApplication::translate("CGraphProperties", "Min"));
    maxLabel->setText(QCoreApplication::translate("CGraphProperties", "Max"));
    // The button carries no text because its background shows the colour.
    colorButton->setText(QString());
    unitLabel->setText(QCoreApplication::translate("CGraphProperties", "Unit"));
}

namespace {
// QColor::name() gives the #rrggbb form, so pure red becomes "background-color: #ff0000"; alpha is
// not included.
QString ColourSheet(const QColor& c) { return QStringLiteral("background-color: %1").arg(c.name()); }

// A limit as typed: a finite number, or nothing.
bool ReadLimit(const QString& text, float* value)
{
    bool ok = false;
    const float v = text.trimmed().toFloat(&ok);
    // toFloat also accepts words such as "inf" and "nan", which the finite check turns away. On
    // failure *value keeps what the caller put there.
    if (!ok || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}
}  // namespace

CGraphProperties::CGraphProperties(QWidget* parent) : QDialog(parent), ui(new Ui_CGraphProperties)
{
    ui->setupUi(this);
}

// Frees only the holder of the widget pointers; the widgets are children of the dialog, and Qt
// deletes them with it.
CGraphProperties::~CGraphProperties() { delete ui; }

// Call once per dialog, because plots and units are appended to what is there. Row i of the plot
// list and m_Plots[i] must stay the same plot.
void CGraphProperties::Fill(CGraphWindow* graph)
{
    m_CurrentPlot = 0;
    m_pGraph = graph;
    // Adding the first item to an empty combo box makes it current and emits currentIndexChanged;
    // the flag keeps that slot from storing widgets that show no plot yet.
    m_bFilling = true;
    for (int i = 0; i < graph->GetPlotCount(); ++i) {
        const CPlotRecord rec = graph->GetPlot(i);
        QString text = graph->PlotDisplayName(i);
        if (!rec.unit.isEmpty())
            text += QStringLiteral(" (") + UnitPrefixName(short(rec.displayPrefix)) + rec.unit + QLatin1Char(')');
        ui->plotsComboBox->addItem(text);
        m_Plots.append(rec);
    }
    m_bFilling = false;
    // The row number is the displayPrefix value, 0 to 3, so the order of these items matters. They
    // must be in place before ShowPlot selects one.
    ui->unitComboBox->addItem(tr("none"));
    ui->unitComboBox->addItem(tr("k"));
    ui->unitComboBox->addItem(tr("m"));
    ui->unitComboBox->addItem(tr("micro"));
    if (m_Plots.isEmpty())
        return;
    m_bFilling = true;
    ui->plotsComboBox->setCurrentIndex(0);
    m_bFilling = false;
    ShowPlot(0);
}

void CGraphProperties::ShowPlot(int index)
{
    if (index < 0 || index >= m_Plots.size())
        return;
    const CPlotRecord& rec = m_Plots.at(index);
    ui->autoScaleCheckBox->setChecked(rec.autoScale);
    // The texts are remembered so that StoreShownPlot can tell a typed limit from an untouched
    // one.
    m_ShownMin = FormatNumber(rec.yMin, 3, false, false);
    m_ShownMax = FormatNumber(rec.yMax, 3, false, false);
    ui->minEdit->setText(m_ShownMin);
    ui->maxEdit->setText(m_ShownMax);
    // setChecked does not emit clicked, so on_autoScaleCheckBox_clicked will not run and the edits
    // are enabled or disabled here.
    ui->minEdit->setEnabled(!rec.autoScale);
    ui->maxEdit->setEnabled(!rec.autoScale);
    ui->colorButton->setStyleSheet(ColourSheet(rec.colour));
    m_SelectedColor = rec.colour;
    // Set before the range check, so a prefix outside 0 to 3 is stored back unchanged unless the
    // user picks a unit.
    m_SelectedPrefix = rec.displayPrefix;
    if (rec.displayPrefix >= 0 && rec.displayPrefix <= 3)
        ui->unitComboBox->setCurrentIndex(rec.displayPrefix);
}

// Moves the widgets' values into the copy of the current plot. Returns false, with the copy
// untouched, when a limit is refused; with no current plot there is nothing to store and it
// returns true.
bool CGraphProperties::StoreShownPlot()
{
    if (m_CurrentPlot < 0 || m_CurrentPlot >= m_Plots.size())
        return true;
    CPlotRecord& rec = m_Plots[m_CurrentPlot];
    // Starting from the stored limits means an untouched one keeps its exact float instead of
    // being read back from its formatted text.
    float lo = rec.yMin;
    float hi = rec.yMax;
    const bool minEdited = ui->minEdit->text() != m_ShownMin;
    const bool maxEdited = ui->maxEdit->text() != m_ShownMax;
    const bool readable = (!minEdited || ReadLimit(ui->minEdit->text(), &lo)) &&
                          (!maxEdited || ReadLimit(ui->maxEdit->text(), &hi));
    // The order is checked only after an edit, so stored limits that are equal do not block a
    // change of colour. With 0 and 10 stored, typing 12 as the minimum compares 12 < 10 and is
    // refused.
    if (!readable || ((minEdited || maxEdited) && !(lo < hi))) {
        Modal::Ask(this, windowTitle(), tr("Enter a number for each limit, the minimum below the maximum."),
                   QMessageBox::Ok);
        return false;
    }
    rec.autoScale = ui->autoScaleCheckBox->isChecked();
    rec.yMin = lo;
    rec.yMax = hi;
    rec.colour = m_SelectedColor;
    rec.displayPrefix = m_SelectedPrefix;
    return true;
}

void CGraphProperties::on_plotsComboBox_currentIndexChanged(int index)
{
    if (m_bFilling || m_Plots.isEmpty())
        return;
    if (!StoreShownPlot()) {
        // The shown plot stays until its limits make sense.
        m_bFilling = true;
        // Going back emits currentIndexChanged again; without the flag the slot would re-enter and
        // ask about the same limits a second time.
        ui->plotsComboBox->setCurrentIndex(m_CurrentPlot);
        m_bFilling = false;
        return;
    }
    ShowPlot(index);
    // Updated last, because StoreShownPlot above needs the index of the plot being left.
    m_CurrentPlot = index;
}

void CGraphProperties::on_autoScaleCheckBox_clicked(bool checked)
{
    ui->minEdit->setEnabled(!checked);
    ui->maxEdit->setEnabled(!checked);
}

void CGraphProperties::on_colorButton_clicked()
{
    QColorDialog dialog(m_SelectedColor);
    if (Modal::Exec(&dialog) != QDialog::Accepted)
        return;
    const QColor chosen = dialog.selectedColor().isValid() ? dialog.selectedColor() : dialog.currentColor();
    if (!chosen.isValid())
        return;
    // Kept aside like the prefix; it reaches the plot's copy only through StoreShownPlot.
    m_SelectedColor = chosen;
    ui->colorButton->setStyleSheet(ColourSheet(chosen));
}

void CGraphProperties::on_unitComboBox_currentIndexChanged(int index)
{
    // Ignores the -1 that a combo box reports when nothing is selected.
    if (index >= 0 && index <= 3)
        m_SelectedPrefix = index;
}

void CGraphProperties::on_buttonBox_accepted()
{
    // The shown plot's edits are still only in the widgets. If they are refused, the dialog stays
    // open and nothing is written to the graph.
    if (!StoreShownPlot())
        return;
    if (m_pGraph) {
        // The graph may have gained or lost plots meanwhile (queued data
        // signals): each copy goes back to the plot of its series.
        const int n = m_pGraph->GetPlotCount();
        for (int i = 0; i < m_Plots.size(); ++i) {
            const CPlotRecord& edited = m_Plots.at(i);
            int target = -1;
            // The same position is tried first, then a search by key. If copies A, B, C meet a
            // graph now holding A, C, then C (i = 2, n = 2) is found at j = 1 and B is skipped.
            if (i < n && m_pGraph->GetPlot(i).key == edited.key)
                target = i;
            for (int j = 0; target < 0 && j < n; ++j)
                if (m_pGraph->GetPlot(j).key == edited.key)
                    target = j;
            if (target < 0)
                continue;
            // Starts from the graph's present record, so fields the dialog does not edit keep any
            // newer values.
            CPlotRecord rec = m_pGraph->GetPlot(target);
            rec.autoScale = edited.autoScale;
            rec.yMin = edited.yMin;
            rec.yMax = edited.yMax;
            rec.colour = edited.colour;
            rec.displayPrefix = edited.displayPrefix;
            m_pGraph->SetPlot(rec, target);
        }
        m_pGraph->RepaintWithReason(RepaintFull);
    }
    accept();
}

void CGraphWindow::OnProperties()
{
    // The dialog edits existing plots only.
    if (GetPlotCount() == 0)
        return;
    CGraphProperties dialog(nullptr);
    dialog.Fill(this);
    // On Accepted, on_buttonBox_accepted has already written the plots to this window; only the
    // follow-up work is left, and Cancel skips it.
    if (Modal::Exec(&dialog) == QDialog::Accepted) {
        SetModified();
        MoveScaleCombos();
    }
}
