/*
 * Builds a new series from one or two inputs with a chosen math function and up to three
 * parameters. Init fills the lists; from then on, a change of function, input or parameter leads
 * to BuildResultName, which proposes a name and unit. The function list runs parallel to
 * m_FunctionIds and m_Descriptions, and both input lists run parallel to m_InputEntries, so a row
 * number is the link between widget and data. onOk checks the parameters, then either computes at
 * once from stored series through CalculateNow or registers an online function on live sensor
 * inputs through Register.
 */
#include "Gui/Analysis/FunctionsDialog.h"

#include "Analysis/Functions.h"
#include "Base/CoreAccess.h"
#include "Base/Helpers.h"
#include "App/Window/Modal.h"
#include "Core/Data/DataBranch.h"
#include "Core/Data/DataFolder.h"
#include "Core/Data/DataManager.h"
#include "Core/Data/SeriesNames.h"
#include "Core/Data/SetupInfo.h"
#include "Core/Logic/LogicManager.h"
#include "Core/Sensors/SensorInfo.h"
#include "Gui/Analysis/AnalysisHost.h"
#include "Gui/Analysis/BusyDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <cmath>

void Ui_FunctionsDialog::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("FunctionsDialog"));
    dialog->resize(481, 337);
    dialog->setSizeGripEnabled(true);
    verticalLayout_2 = new QVBoxLayout(dialog);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));

    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    label_8 = new QLabel(dialog);
    label_8->setObjectName(QStringLiteral("label_8"));
    gridLayout->addWidget(label_8, 0, 0);
    FunctionCombo = new QComboBox(dialog);
    FunctionCombo->setObjectName(QStringLiteral("FunctionCombo"));
    gridLayout->addWidget(FunctionCombo, 0, 1);
    label_10 = new QLabel(dialog);
    label_10->setObjectName(QStringLiteral("label_10"));
    gridLayout->addWidget(label_10, 0, 2);
    FunctionNameEdit = new QLineEdit(dialog);
    FunctionNameEdit->setObjectName(QStringLiteral("FunctionNameEdit"));
    FunctionNameEdit->setInputMask(QString());
    FunctionNameEdit->setText(QString());
    gridLayout->addWidget(FunctionNameEdit, 0, 3);
    label_9 = new QLabel(dialog);
    label_9->setObjectName(QStringLiteral("label_9"));
    gridLayout->addWidget(label_9, 1, 0);
    UnitEdit = new QLineEdit(dialog);
    UnitEdit->setObjectName(QStringLiteral("UnitEdit"));
    UnitEdit->setMinimumWidth(69);
    gridLayout->addWidget(UnitEdit, 1, 1);
    verticalLayout_2->addLayout(gridLayout);

    horizontalLayout_4 = new QHBoxLayout();
    horizontalLayout_4->setObjectName(QStringLiteral("horizontalLayout_4"));
    functionDiscriptionLabel = new QLabel(dialog);
    functionDiscriptionLabel->setObjectName(QStringLiteral("functionDiscriptionLabel"));
    QFont big;
    big.setPointSize(18);
    big.setBold(true);
    big.setWeight(75);
    functionDiscriptionLabel->setFont(big);
    functionDiscriptionLabel->setFrameShape(QFrame::StyledPanel);
    functionDiscriptionLabel->setFrameShadow(QFrame::Raised);
    functionDiscriptionLabel->setTextFormat(Qt::AutoText);
    functionDiscriptionLabel->setScaledContents(true);
    functionDiscriptionLabel->setAlignment(Qt::AlignCenter);
    functionDiscriptionLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    horizontalLayout_4->addWidget(functionDiscriptionLabel);
    horizontalLayout_4->addItem(new QSpacerItem(40, 20, QSizePolicy::Preferred, QSizePolicy::Minimum));
    verticalLayout_2->addLayout(horizontalLayout_4);

    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    QFont bold;
    bold.setPointSize(10);
    bold.setBold(true);
    bold.setWeight(75);
    // Builds one line of the form and hands the new layout and label back through the reference
    // parameters, so the struct's members are set here. The expanding spacer pushes label and
    // field to the right, and the lines appear in the order of the calls.
    auto row = [&](QHBoxLayout*& layout, const char* layoutName, int spacer, QLabel*& label, const char* labelName,
                   QWidget* field) {
        layout = new QHBoxLayout();
        layout->setObjectName(QLatin1String(layoutName));
        layout->addItem(new QSpacerItem(spacer, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        label = new QLabel(dialog);
        label->setObjectName(QLatin1String(labelName));
        label->setFont(bold);
        layout->addWidget(label);
        field->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        layout->addWidget(field);
        verticalLayout->addLayout(layout);
    };
    auto combo = [&](const char* name) {
        auto* c = new QComboBox(dialog);
        c->setObjectName(QLatin1String(name));
        c->setMinimumWidth(133);
        // Lets the opened list be wider than the box itself, since the entries join a folder name
        // and a series name.
        c->setStyleSheet(QStringLiteral("QComboBox QAbstractItemView {min-width: 200px}"));
        return c;
    };
    auto edit = [&](const char* name) {
        auto* e = new QLineEdit(dialog);
        e->setObjectName(QLatin1String(name));
        return e;
    };
    // The field must exist before its row call, which takes the pointer by value and adds the
    // widget to the layout.
    G1_Combo = combo("G1_Combo");
    row(horizontalLayout, "horizontalLayout", 28, G1_Label, "G1_Label", G1_Combo);
    G2_Combo = combo("G2_Combo");
    row(horizontalLayout_3, "horizontalLayout_3", 40, G2_Label, "G2_Label", G2_Combo);
    A_Edit = edit("A_Edit");
    row(horizontalLayout_11, "horizontalLayout_11", 40, A_Label, "A_Label", A_Edit);
    B_Edit = edit("B_Edit");
    row(horizontalLayout_8, "horizontalLayout_8", 40, B_Label, "B_Label", B_Edit);
    C_Edit = edit("C_Edit");
    row(horizontalLayout_7, "horizontalLayout_7", 40, C_Label, "C_Label", C_Edit);
    verticalLayout_2->addLayout(verticalLayout);

    widget = new QWidget(dialog);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    horizontalLayout_2 = new QHBoxLayout(widget);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    resetButton = new QPushButton(widget);
    resetButton->setObjectName(QStringLiteral("resetButton"));
    horizontalLayout_2->addWidget(resetButton);
    CancelButton = new QPushButton(widget);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    horizontalLayout_2->addWidget(CancelButton);
    OkButton = new QPushButton(widget);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    horizontalLayout_2->addWidget(OkButton);
    verticalLayout_2->addWidget(widget);

    retranslateUi(dialog);
    // None of the slots follows the on_object_signal pattern this looks for; the connections are
    // made in Init.
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_FunctionsDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(FunctionsDialog::tr("Math Function"));
    label_8->setText(FunctionsDialog::tr("Function:"));
    label_10->setText(FunctionsDialog::tr("Name:"));
    label_9->setText(FunctionsDialog::tr("Unit:"));
    // Shown only until Init selects the first function and puts that function's description here.
    functionDiscriptionLabel->setText(FunctionsDialog::tr("(A*G1) + (B*G2)"));
    G1_Label->setText(FunctionsDialog::tr("G1:"));
    G2_Label->setText(FunctionsDialog::tr("G2:"));
    A_Label->setText(FunctionsDialog::tr("A:"));
    B_Label->setText(FunctionsDialog::tr("B:"));
    C_Label->setText(FunctionsDialog::tr("C:"));
    resetButton->setText(FunctionsDialog::tr("Reset online functions"));
    CancelButton->setText(FunctionsDialog::tr("Cancel"));
    OkButton->setText(FunctionsDialog::tr("Ok"));
}

FunctionsDialog::FunctionsDialog(QWidget* parent, IAnalysisHost* host)
    : QDialog(parent), m_pUi(new Ui_FunctionsDialog), m_pWindowsManager(host)
{
    m_pUi->setupUi(this);
}

FunctionsDialog::~FunctionsDialog()
{
    // The widgets are children of the dialog and are deleted with it; only the struct needs
    // freeing.
    delete m_pUi;
}

// Call once after construction. A second call would double the connections and append the function
// rows again.
void FunctionsDialog::Init()
{
    connect(m_pUi->FunctionCombo, SIGNAL(activated(int)), this, SLOT(functionComboChanged(int)));
    connect(m_pUi->OkButton, SIGNAL(clicked()), this, SLOT(onOk()));
    connect(m_pUi->CancelButton, SIGNAL(clicked()), this, SLOT(onCancel()));
    // The input lists report every change of index, also those made in code, which is why
    // FillInputCombos has to block their signals. The function list above uses activated, which
    // reports only choices by the user.
    connect(m_pUi->G1_Combo, SIGNAL(currentIndexChanged(int)), this, SLOT(G1ComboChanged(int)));
    connect(m_pUi->G2_Combo, SIGNAL(currentIndexChanged(int)), this, SLOT(G2ComboChanged(int)));
    connect(m_pUi->resetButton, SIGNAL(clicked()), this, SLOT(onReset()));
    for (QLineEdit* e : {m_pUi->A_Edit, m_pUi->B_Edit, m_pUi->C_Edit})
        connect(e, SIGNAL(textChanged(QString)), this, SLOT(A_B_C_Changed(QString)));
    FillFunctionTable();
    // Filling the list does not send activated, so the slot is called directly to set the
    // description, the enabled fields and the input lists for row 0.
    functionComboChanged(0);
    // Each change of text already runs A_B_C_Changed; the name is proposed again at the end, when
    // the inputs are final.
    m_pUi->A_Edit->setText(QStringLiteral("1"));
    m_pUi->B_Edit->setText(QStringLiteral("1"));
    m_pUi->C_Edit->setText(QStringLiteral("0"));
    if (m_pWindowsManager)
        m_G1Key = m_pWindowsManager->GetCursorRange(&m_First, &m_Last, &m_G2Key);
    // The graph's plot and X axis, not what row 0 happened to show.
    m_pUi->G1_Combo->setCurrentIndex(-1);
    // With no row selected, the next fill finds no previous choice to keep, so the keys just read
    // from the graph decide. The lists were first filled before those keys were known.
    m_pUi->G2_Combo->setCurrentIndex(-1);
    FillInputCombos();
    // The fill above ran with signals blocked, so the name for the final inputs has to be
    // requested here.
    BuildResultName(m_pUi->FunctionCombo->currentIndex());
}

// Picks the row in this order: the previous choice if it is still listed, the stored values of the
// preferred key, the first entry that is not a time axis, then row 0, or -1 for an empty list.
// With the rows A time, A values, B time, B values and B preferred, the result is 3; without a
// preference it is 1.
int FunctionsDialog::ChooseInput(const FunctionInputEntry& previous, int preferredKey) const
{
    // Compares by content because each fill creates new entries, so neither the pointer nor the
    // row number identifies an input across fills.
    const auto same = [](const FunctionInputEntry& a, const FunctionInputEntry& b) {
        return a.m_Type == b.m_Type && a.m_Key == b.m_Key && a.m_SensorIndex == b.m_SensorIndex &&
               a.m_Measurement == b.m_Measurement;
    };
    int firstValues = -1;
    int preferred = -1;
    for (int i = 0; i < int(m_InputEntries.size()); ++i) {
        const FunctionInputEntry& e = *m_InputEntries[size_t(i)];
        // Type 0 means that nothing was chosen before. A match returns at once, ahead of the time
        // test, so a time axis picked by the user survives a refill.
        if (previous.m_Type != 0 && same(e, previous))
            return i;
        if (e.IsTime())
            continue;
        if (firstValues < 0)
            firstValues = i;
        if (preferred < 0 && preferredKey >= 0 && e.m_Type == FunctionInputEntry::StoredValues &&
            e.m_Key == preferredKey)
            preferred = i;
    }
    // A time axis is an input only when the user picks it: computing on it
    // silently (the derivative of time is 1) would be a wrong result.
    if (preferred >= 0)
        return preferred;
    return firstValues >= 0 ? firstValues : (m_InputEntries.empty() ? -1 : 0);
}

void FunctionsDialog::FillFunctionTable()
{
    // The three lists grow together, one item per id, so one row number is valid in all of them.
    // The ids run from 0 without gaps, which makes row and id equal here; the other methods still
    // go through m_FunctionIds.
    for (int id = 0; id < AnalysisFunction::DialogRowCount; ++id) {
        m_FunctionIds.append(qint16(id));
        m_pUi->FunctionCombo->addItem(FunctionCatalogue::DisplayName(id));
        m_Descriptions.append(FunctionCatalogue::Description(id));
    }
}

// Enabling is more than appearance: Parameter and onOk treat a disabled field as 0, whatever text
// it holds. G1 is left alone because every function reads it.
void FunctionsDialog::UpdateInputState(int row)
{
    const FunctionInputs in = FunctionCatalogue::Inputs(m_FunctionIds.value(row, -1));
    m_pUi->G2_Label->setEnabled(in.m_G2);
    m_pUi->G2_Combo->setEnabled(in.m_G2);
    m_pUi->A_Label->setEnabled(in.m_A);
    m_pUi->A_Edit->setEnabled(in.m_A);
    m_pUi->B_Label->setEnabled(in.m_B);
    m_pUi->B_Edit->setEnabled(in.m_B);
    m_pUi->C_Label->setEnabled(in.m_C);
    m_pUi->C_Edit->setEnabled(in.m_C);
    // The function also decides whether time axes are offered, so the input lists are rebuilt for
    // it. The fill takes the function from the list's current row, not from this parameter, so
    // both must agree.
    FillInputCombos();
}

// Runs on each keystroke and ignores the text passed, since BuildResultName reads all the fields
// itself. A name or unit typed by hand is replaced by the new proposal.
void FunctionsDialog::A_B_C_Changed(QString)
{
    BuildResultName(m_pUi->FunctionCombo->currentIndex());
}

void FunctionsDialog::functionComboChanged(int row)
{
    // Descriptions are the program's own texts, never user input.
    m_pUi->functionDiscriptionLabel->setText(m_Descriptions.value(row));
    // Must come before the name is built: it settles which parameters count and which inputs are
    // selected.
    UpdateInputState(row);
    BuildResultName(row);
}

void FunctionsDialog::G1ComboChanged(int)
{
    BuildResultName(m_pUi->FunctionCombo->currentIndex());
}

void FunctionsDialog::G2ComboChanged(int)
{
    BuildResultName(m_pUi->FunctionCombo->currentIndex());
}

// Climbs from a series through its parents to the folder that holds it. If series 7 has parent 5,
// a series, whose parent is folder 2, the first pass moves from 5 to 2 and the second returns 2.
// The result is -1 when there is no store, the series is missing or the chain ends without a
// folder.
int FunctionsDialog::getFolderKey(int key)
{
    CDataManager* store = m_pWindowsManager ? m_pWindowsManager->DataStore() : nullptr;
    if (!store)
        return -1;
    // A damaged project may hold a loop of parents or a missing series: at
    // most one step per series, and a missing one names no folder.
    const int steps = store->m_Branches.count();
    const CDataBranch* series = store->GetBranch(key);
    if (!series)
        return -1;
    int k = series->m_ParentKey;
    for (int i = 0; i <= steps; ++i) {
        // The folder test comes first, so a key found as a folder ends the climb without being
        // looked up as a series.
        if (store->GetFolder(k))
            return k;
        const CDataBranch* parent = store->GetBranch(k);
        if (!parent)
            return -1;
        k = parent->m_ParentKey;
    }
    return -1;
}

// Rebuilds both input lists from the graph's plots and the sensors of the next run. Pointers
// obtained from Entry before the call are invalid afterwards, and since signals are blocked the
// caller must have the name rebuilt, as functionComboChanged and Init do.
void FunctionsDialog::FillInputCombos()
{
    QComboBox* g1 = m_pUi->G1_Combo;
    QComboBox* g2 = m_pUi->G2_Combo;
    // The rebuild keeps the inputs chosen so far; the lists stay quiet until
    // the choice is made again, so the name is proposed once, for it.
    const FunctionInputEntry none;
    // Copied by value: clearing m_InputEntries below destroys the objects that Entry points to.
    const FunctionInputEntry previous1 = Entry(g1->currentIndex()) ? *Entry(g1->currentIndex()) : none;
    const FunctionInputEntry previous2 = Entry(g2->currentIndex()) ? *Entry(g2->currentIndex()) : none;
    // The blockers last until the method returns, so they also cover the clearing and the final
    // selection.
    const QSignalBlocker block1(g1);
    const QSignalBlocker block2(g2);
    g1->clear();
    g2->clear();
    m_InputEntries.clear();
    // The only place that adds an input. It extends the entries and both lists together, which
    // keeps one row number meaning the same input in all three.
    auto add = [&](const QString& text, FunctionInputEntry entry) {
        m_InputEntries.push_back(std::make_unique<FunctionInputEntry>(entry));
        g1->addItem(text);
        g2->addItem(text);
    };
    QList<int> keys;
    if (m_pWindowsManager)
        m_pWindowsManager->GetPlotKeys(&keys);
    const int id = m_FunctionIds.value(m_pUi->FunctionCombo->currentIndex(), -1);
    // For functions with this flag, each input gets a second entry for its time axis, placed just
    // before its values.
    const bool times = FunctionFlag(AnalysisFunctionId(id));
    CDataManager* store = m_pWindowsManager ? m_pWindowsManager->DataStore() : nullptr;
    for (int key : keys) {
        const CDataBranch* series = store ? store->GetBranch(key) : nullptr;
        // A plot whose series is no longer in the store is left out, so the row numbers need not
        // match the positions in keys.
        if (!series)
            continue;
        const CDataFolder* folder = store->GetFolder(getFolderKey(key));
        const QString folderName = folder ? folder->m_Name : QString();
        const QString seriesName = SeriesNames::Display(store, m_pWindowsManager->Catalogue(), series, series->m_Name);
        if (times)
            add(QStringLiteral("%1(%2): %3").arg(folderName, seriesName, tr("Time")),
                {FunctionInputEntry::StoredTime, key, -1, -1, -1});
        add(QStringLiteral("%1: %2").arg(folderName, seriesName), {FunctionInputEntry::StoredValues, key, -1, -1, -1});
    }
    CSetupInfo* setup = m_pWindowsManager ? m_pWindowsManager->GetSetupInfo() : nullptr;
    // Without a set-up window there are no live inputs, and the lists hold stored series only.
    if (setup) {
        for (int j = 0; j < setup->m_SelectedSensorList.size(); ++j) {
            const CSelectedSensor* sensor = setup->m_SelectedSensorList.at(j);
            if (!sensor)
                continue;
            // Live entries have no series key; they carry the positions of the sensor and of the
            // measurement. Both are positions in the full lists, counted before disabled
            // measurements are skipped, and Describe uses them to find the same items again.
            for (int m = 0; m < sensor->m_Measurements.size(); ++m) {
                const CSelectedMeasurement* e = sensor->m_Measurements.at(m);
                if (!e || !e->m_bEnabled)
                    continue;
                if (times)
                    add(QStringLiteral("%1(%2): %3").arg(tr("input"), sensor->m_Name, tr("Time")),
                        {FunctionInputEntry::LiveTime, -1, j, m, sensor->m_nSensorKind});
                add(QStringLiteral("%1%2").arg(tr("input:"), sensor->m_Name),
                    {FunctionInputEntry::LiveValues, -1, j, m, sensor->m_nSensorKind});
            }
        }
    }
    // Selects only after both lists are complete. G1 prefers the plot selected in the graph and G2
    // its X axis, but only where the earlier choice is no longer listed.
    g1->setCurrentIndex(ChooseInput(previous1, m_G1Key));
    g2->setCurrentIndex(ChooseInput(previous2, m_G2Key));
    // OK only while there is an input to read.
    m_pUi->OkButton->setEnabled(g1->count() > 0);
}

// Translates a list row into its input. Returns null for -1, the index of a list without a
// selection. The entry stays owned by m_InputEntries and lives only until the next fill.
const FunctionInputEntry* FunctionsDialog::Entry(int position) const
{
    if (position < 0 || position >= int(m_InputEntries.size()))
        return nullptr;
    return m_InputEntries[size_t(position)].get();
}

// Both outputs are cleared first, so an input that can no longer be found yields empty texts
// instead of those of the previous input.
void FunctionsDialog::Describe(const FunctionInputEntry* entry, QString* name, QString* unit) const
{
    name->clear();
    unit->clear();
    if (!entry)
        return;
    // Stored inputs are looked up by series key, live ones by their position in the set-up. Both
    // use the plain stored name, without the folder or prefix shown in the lists.
    if (!entry->IsLive()) {
        CDataManager* store = m_pWindowsManager ? m_pWindowsManager->DataStore() : nullptr;
        if (const CDataBranch* series = store ? store->GetBranch(entry->m_Key) : nullptr) {
            *name = series->m_Name;
            *unit = series->m_Unit;
        }
        return;
    }
    CSetupInfo* setup = m_pWindowsManager ? m_pWindowsManager->GetSetupInfo() : nullptr;
    const CSelectedSensor* sensor = setup ? setup->GetSelectedSensor(entry->m_SensorIndex) : nullptr;
    if (!sensor)
        return;
    *name = sensor->m_Name;
    if (const CSelectedMeasurement* m = sensor->GetMeasurement(entry->m_Measurement))
        *unit = m->m_Unit;
}

// Feeds the proposed name only. Half-typed text such as "-" counts as 0 without a message, because
// this runs while the user types; onOk makes the strict check.
double FunctionsDialog::Parameter(const QLineEdit* edit) const
{
    return edit->isEnabled() ? edit->text().toDouble() : 0.0;
}

// Writes one parameter as a piece of a formula and drops it where it would change nothing. Mode 0
// is a bare number, mode 1 a term added at the end, mode 2 a term put in front, mode 6 a factor.
// For -3, these read "(-3)", " - 3", "(-3) + " and "(-3) * ", apart from the digits FormatNumber
// chooses.
QString FunctionsDialog::JoinFormula(double value, quint8 mode)
{
    const auto n = [](double v) { return FormatNumber(v, 5, false, false); };
    switch (mode) {
    case 0:
        return value < 0.0 ? QStringLiteral("(") + n(value) + QStringLiteral(")") : n(value);
    // The sign becomes the operator, so the number itself is written without it. A 0 leaves the
    // term out.
    case 1:
        if (value == 0.0)
            return QString();
        return value > 0.0 ? QStringLiteral(" + ") + n(value) : QStringLiteral(" - ") + n(std::fabs(value));
    case 2:
        if (value == 0.0)
            return QString();
        return value > 0.0 ? n(value) + QStringLiteral(" + ") : QStringLiteral("(") + n(value) + QStringLiteral(") + ");
    // Only 1 is neutral for a factor. A 0 stays visible as "0 * ", since it does change the
    // result.
    case 6:
        if (value == 1.0)
            return QString();
        return value < 0.0 ? QStringLiteral("(") + n(value) + QStringLiteral(") * ") : n(value) + QStringLiteral(" * ");
    default:
        return QString();
    }
}

// Proposes a name and unit for the function in this row from the selected inputs and parameters.
// Without a selected input it returns early and leaves both fields as they are, which is what
// happens while Init clears the selections.
void FunctionsDialog::BuildResultName(int row)
{
    const int id = m_FunctionIds.value(row, -1);
    const FunctionInputEntry* g1 = Entry(m_pUi->G1_Combo->currentIndex());
    if (!g1)
        return;
    Describe(g1, &m_G1Name, &m_G1Unit);
    const FunctionInputEntry* g2 = Entry(m_pUi->G2_Combo->currentIndex());
    // A second entry is required even for functions of one input. Both lists hold the same rows,
    // so after a fill it is missing only when the first is too.
    if (!g2)
        return;
    Describe(g2, &m_G2Name, &m_G2Unit);
    // A disabled parameter arrives as 0, and as a factor it would print "0 * ". A case should
    // therefore use only the parameters that the catalogue enables for its function.
    const double a = Parameter(m_pUi->A_Edit);
    const double b = Parameter(m_pUi->B_Edit);
    const double c = Parameter(m_pUi->C_Edit);
    const QString fa = JoinFormula(a, 6);
    const QString fb = JoinFormula(b, 6);
    const QString n1 = m_G1Name;
    const QString n2 = m_G2Name;
    const QString u1 = m_G1Unit;
    const QString sq = tr("\u00b2");
    const auto call = [&](const QString& word, const QString& inner) {
        return word + QStringLiteral("(") + inner + QStringLiteral(")");
    };
    QString name;
    // Stays empty in the cases that set no unit, such as Cosine, Linear or Ln, and the unit field
    // is then cleared.
    QString unit;
    switch (id) {
    // Here and in the similar cases, A multiplies the function and B its argument: A = 2 and B = 3
    // on x read "2 * abs(3 * x)", while A = B = 1 read just "abs(x)".
    case AnalysisFunction::Absolute:
        name = fa + call(tr("abs"), fb + n1);
        unit = u1;
        break;
    case AnalysisFunction::Add:
        name = call(tr("Add"), fa + n1 + QStringLiteral(" + ") + fb + n2);
        unit = u1;
        break;
    case AnalysisFunction::Arccosine:
        name = fa + call(tr("ArcCos"), fb + n1);
        unit = tr("rad");
        break;
    case AnalysisFunction::Arcsine:
        name = fa + call(tr("ArcSin"), fb + n1);
        unit = tr("rad");
        break;
    case AnalysisFunction::Cosine:
        name = fa + call(tr("Cos"), fb + n1 + JoinFormula(c, 1));
        break;
    case AnalysisFunction::DeltaY:
        name = call(tr("DeltaY"), n1);
        unit = u1;
        break;
    // Differentiating by time divides the unit by seconds: a series x in m becomes "d(x) / dt" in
    // m/s.
    case AnalysisFunction::Derivative:
        name = QStringLiteral("%1(%2) / %3").arg(tr("d")).arg(n1).arg(tr("dt"));
        unit = u1 + QStringLiteral("/") + tr("s");
        break;
    case AnalysisFunction::Divide:
        name = call(tr("Div"), fa + n1 + QStringLiteral(" / ") + fb + n2);
        unit = u1 + QStringLiteral("/") + m_G2Unit;
        break;
    case AnalysisFunction::EnvelopeLower:
    case AnalysisFunction::EnvelopeUpper:
        // A is an argument here, not a factor, so mode 0 prints it even when it is 0 or 1.
        name = call(id == AnalysisFunction::EnvelopeLower ? tr("LowerEnvelope") : tr("UpperEnvelope"),
                    n1 + QStringLiteral(" , ") + JoinFormula(a, 0));
        unit = u1;
        break;
    case AnalysisFunction::Exp:
        name = fa + call(tr("e^"), fb + n1) + JoinFormula(c, 1);
        break;
    case AnalysisFunction::Spectrum:
        name = tr("DFT") + QStringLiteral(" ") + n1;
        unit = u1;
        break;
    case AnalysisFunction::Frequency:
        name = call(tr("Frequency"), n1);
        unit = tr("Hz");
        break;
    case AnalysisFunction::Integral:
        // A is a constant added in front, as in "5 + Integral(x)", and disappears when it is 0.
        // The unit is multiplied by seconds, so V becomes V*s.
        name = JoinFormula(a, 2) + call(tr("Integral"), fb + n1);
        unit = u1 + QStringLiteral("*") + tr("s");
        break;
    case AnalysisFunction::KineticEnergy:
        name = QStringLiteral("0.5 * ") + fa + QStringLiteral("(") + n1 + QStringLiteral(")") + sq;
        break;
    case AnalysisFunction::Linear:
        // B is an offset here, not a factor, so it goes through JoinFormula directly and fb is not
        // used.
        name = fa + n1 + JoinFormula(b, 1);
        break;
    case AnalysisFunction::Ln:
        name = fa + call(tr("Ln"), fb + n1);
        break;
    case AnalysisFunction::Log10:
        name = fa + call(tr("Log10"), fb + n1);
        break;
    case AnalysisFunction::Multiply:
        name = call(tr("Mul"), fa + n1 + QStringLiteral(" * ") + fb + n2);
        unit = u1 == m_G2Unit ? u1 + sq : u1 + QStringLiteral("*") + m_G2Unit;
        break;
    case AnalysisFunction::Quadratic:
        name = fa + n1 + sq + QStringLiteral(" + ") + fb + n1 + JoinFormula(c, 1);
        break;
    case AnalysisFunction::Reciprocal:
        // A is the numerator, B shifts the denominator and C the whole: A = 1, B = 2, C = 0 read
        // "1 / (x + 2)".
        name = JoinFormula(a, 0) + QStringLiteral(" / ") + QStringLiteral("(") + n1 + JoinFormula(b, 1) +
               QStringLiteral(")") + JoinFormula(c, 1);
        unit = QStringLiteral("1/") + u1;
        break;
    case AnalysisFunction::Sine:
        name = fa + call(tr("Sin"), fb + n1 + JoinFormula(c, 1));
        break;
    case AnalysisFunction::Square:
        name = fa + QStringLiteral("(") + fb + n1 + QStringLiteral(")") + sq;
        unit = QStringLiteral("(") + u1 + QStringLiteral(")") + sq;
        break;
    case AnalysisFunction::SquareRoot:
        name = fa + call(tr("sqrt"), fb + n1 + JoinFormula(c, 1));
        break;
    case AnalysisFunction::Subtract:
        name = call(tr("Sub"), fa + n1 + QStringLiteral(" - ") + fb + n2);
        unit = u1;
        break;
    case AnalysisFunction::Tan:
        name = fa + call(tr("tan"), fb + n1 + JoinFormula(c, 1));
        break;
    case AnalysisFunction::BloodPressure:
        name = tr("Blood pressure") + QStringLiteral(" ") + QStringLiteral("(") + n1 + QStringLiteral(")");
        unit = u1;
        break;
    default:
        break;
    }
    m_ResultName = name;
    // Replaces whatever the field holds, including a name typed by the user. No slot is connected
    // to this field or the unit field, so setting them does not lead back here.
    m_pUi->FunctionNameEdit->setText(name);
    m_pUi->UnitEdit->setText(unit);
}

bool FunctionsDialog::ValidateNumber(const QString& text)
{
    bool ok = false;
    // The conversion follows the C locale: a decimal point is needed, "1,5" and an empty field
    // fail, while an exponent as in "1e3" passes.
    const double v = text.toDouble(&ok);
    // The conversion takes "inf" and "nan", which are no parameters.
    if (ok && std::isfinite(v))
        return true;
    Modal::Ask(this, tr("Invalid input"), tr("Valid input '0'-'9', '.' ,'-'"), QMessageBox::Ok,
               QMessageBox::NoButton, QMessageBox::Warning);
    return false;
}

// Nothing is computed or registered until every enabled parameter has passed. The dialog stays
// open after a refusal, so the user can change the entry.
void FunctionsDialog::onOk()
{
    double values[3] = {0.0, 0.0, 0.0};
    QLineEdit* edits[3] = {m_pUi->A_Edit, m_pUi->B_Edit, m_pUi->C_Edit};
    for (int i = 0; i < 3; ++i) {
        // A disabled field is not checked and its value stays 0, the same rule that Parameter
        // applies for the name.
        if (!edits[i]->isEnabled())
            continue;
        if (!ValidateNumber(edits[i]->text())) {
            // The replacement text also triggers a new name proposal through A_B_C_Changed. Only
            // the first bad field is reported per press of OK.
            edits[i]->setText(tr("1"));
            return;
        }
        values[i] = edits[i]->text().toDouble();
    }
    const int row = m_pUi->FunctionCombo->currentIndex();
    const qint16 id = m_FunctionIds.value(row, -1);
    const FunctionInputEntry* g1 = Entry(m_pUi->G1_Combo->currentIndex());
    const FunctionInputEntry* g2 = Entry(m_pUi->G2_Combo->currentIndex());
    // The second list has a selection even when the function ignores it, so this flag, not the
    // pointer, decides whether G2 counts.
    const bool usesG2 = FunctionCatalogue::Inputs(id).m_G2;
    if (!g1 || (usesG2 && !g2))
        return;
    const bool g1Time = g1->IsTime();
    const bool g2Time = g2 && g2->IsTime();
    // A live function is registered only when every input it uses is live:
    // a stored input would never be bound to a run.
    if (!usesG2) {
        if (g1->IsLive()) {
            // Register returns false after a refusal, and returning here keeps the dialog open. On
            // success, control falls through to the closing call at the end.
            if (!Register(id, g1, nullptr, values[0], values[1], values[2], m_G1Key, -1))
                return;
        } else {
            // CalculateNow closes the dialog itself, so this path must return before the closing
            // call below.
            CalculateNow(g1Time, g2Time, values[0], values[1], values[2]);
            return;
        }
    } else if (g1->IsLive() && g2->IsLive()) {
        if (!Register(id, g1, g2, values[0], values[1], values[2], -1, m_G2Key))
            return;
    } else if (!g1->IsLive() && !g2->IsLive()) {
        CalculateNow(g1Time, g2Time, values[0], values[1], values[2]);
        return;
    } else {
        Modal::Ask(this, tr("Online function"), tr("An online function of two series needs two live inputs."),
                   QMessageBox::Ok, QMessageBox::NoButton, QMessageBox::Critical);
        return;
    }
    done(0);
}

// Hands a function of live inputs to the logic manager. g1 must not be null, which onOk has
// checked; g2 is null for a function of one input.
bool FunctionsDialog::Register(qint16 id, const FunctionInputEntry* g1, const FunctionInputEntry* g2, double a,
                               double b, double c, int g1Key, int g2Key)
{
    CLogicManager* logic = CoreAccess::LogicManager();
    if (!logic)
        return false;
    // Tested before adding, so the table never grows past the limit from here. The message spells
    // out 10 as fixed text and must be changed along with the constant.
    if (logic->m_OnLineFunctionTable.Count() >= MaxOnLineFunctions) {
        Modal::Ask(this, tr("Online function"),
                   tr("You are already displaying the maximum allowable amount of 10 online functions!"),
                   QMessageBox::Ok, QMessageBox::NoButton, QMessageBox::Critical);
        return false;
    }
    const CSensorInfo* catalogue = m_pWindowsManager ? m_pWindowsManager->Catalogue() : nullptr;
    // Looks up the sample format by sensor kind and keeps its low byte. 0xFF stands for no format:
    // no entry, no catalogue, or a kind outside the catalogue's array, which the range test keeps
    // from being indexed.
    const auto format = [catalogue](const FunctionInputEntry* e) {
        if (!e || !catalogue || e->m_SensorKind < 0 || e->m_SensorKind >= SensorKindCount)
            return quint8(0xFF);
        return quint8(catalogue->m_Sensors[e->m_SensorKind].m_SampleFormat & 0xFF);
    };
    const FunctionInputEntry none;
    // A default entry takes the place of a missing second input, so the long call below needs no
    // null tests.
    const FunctionInputEntry& e2 = g2 ? *g2 : none;
    logic->m_OnLineFunctions.AddFunction(g1->m_SensorKind, e2.m_SensorKind, g1->m_SensorIndex, e2.m_SensorIndex,
                                         format(g1), format(g2), g1->m_Measurement, e2.m_Measurement,
                                         m_pUi->FunctionNameEdit->text(), m_pUi->UnitEdit->text(), 0, id, a, b, c,
                                         g1Key, g2Key, g1->IsTime(), e2.IsTime());
    return true;
}

// Computes from stored series on the spot and closes the dialog whether or not a series came out
// of it.
void FunctionsDialog::CalculateNow(bool g1Time, bool g2Time, double a, double b, double c)
{
    const FunctionInputEntry* g1 = Entry(m_pUi->G1_Combo->currentIndex());
    const FunctionInputEntry* g2 = Entry(m_pUi->G2_Combo->currentIndex());
    // Modifiable copies, because PrepareSpectrum takes the addresses of both.
    QString name = m_pUi->FunctionNameEdit->text();
    QString unit = m_pUi->UnitEdit->text();
    // From here on, the member keys mean the chosen inputs and no longer the graph's plot and X
    // axis. The second key is taken from its list even when the function has one input.
    m_G1Key = g1 ? g1->m_Key : -1;
    m_G2Key = g2 ? g2->m_Key : -1;
    const qint16 id = m_FunctionIds.value(m_pUi->FunctionCombo->currentIndex(), -1);
    if (m_pWindowsManager) {
        CFunctions& functions = m_pWindowsManager->Functions();
        if (id == AnalysisFunction::Spectrum) {
            CDataManager* store = functions.DataManager();
            CDataBranch* series = store ? store->GetBranch(m_G1Key) : nullptr;
            // A long recording takes a while even by FFT: off this thread,
            // behind a busy bar the user can cancel.
            auto job = std::make_shared<CSpectrumJob>(functions.PrepareSpectrum(series, m_First, m_Last, &name, &unit));
            // Stays false when the job is not valid or the user cancels, and then no series is
            // stored or announced.
            bool computed = false;
            if (job->Valid()) {
                BusyDialog busy(this, FunctionCatalogue::DisplayName(id));
                // The lambda holds its own share of the job, so the job survives this method if
                // the thread is still working on it after a cancel.
                computed = busy.Run([job](const std::atomic_bool& cancel) { job->Compute(&cancel); });
            }
            CDataBranch* frequency = nullptr;
            // Runs on the GUI thread once the work has ended. After a cancel the job must not be
            // read here, as the pool thread may still be writing to it.
            CDataBranch* magnitude = computed ? functions.FinishSpectrum(*job, &frequency) : nullptr;
            if (magnitude) {
                // The frequency series is announced before the magnitude and may be absent;
                // without a magnitude neither is announced.
                if (frequency)
                    m_pWindowsManager->AnnounceFunctionResult(m_G1Key, frequency->m_Key, m_G2Key, true, false);
                m_pWindowsManager->AnnounceFunctionResult(m_G1Key, magnitude->m_Key, m_G2Key, true, false);
            }
        } else if (CDataBranch* result = functions.Calculate(id, m_G1Key, g1Time, m_First, m_Last, m_G2Key, g2Time,
                                                             a, b, c, name, unit)) {
            m_pWindowsManager->AnnounceFunctionResult(m_G1Key, result->m_Key, m_G2Key, true, false);
        }
    }
    // The same code as for a registered function, and numerically QDialog::Rejected; only -1 from
    // onCancel means that the user gave up.
    done(0);
}

void FunctionsDialog::onCancel()
{
    done(-1);
}

// Returns to the first function with its default parameters and removes all online functions at
// once. The dialog stays open, and a later Cancel does not bring them back.
void FunctionsDialog::onReset()
{
    FillInputCombos();
    // A change in code does not send activated, so the slot is called by hand. The row has to be
    // set first, because the refill inside the slot reads it from the list.
    m_pUi->FunctionCombo->setCurrentIndex(0);
    functionComboChanged(0);
    if (CLogicManager* logic = CoreAccess::LogicManager())
        logic->ClearOnLineFunctions();
    // Set after the function, so each text that really changes proposes the name again with the
    // fields of the first function enabled.
    m_pUi->A_Edit->setText(tr("1"));
    m_pUi->B_Edit->setText(tr("1"));
    m_pUi->C_Edit->setText(tr("0"));
}
