/*
 * Fits a linear, polynomial, power or exponential curve to the plot selected in the current graph
 * and adds it as a new series. Init must be called after construction to connect the controls and
 * to show which series is selected. The selection is not stored: SeriesText and onOK each ask the
 * host for it, so the fit uses what is selected when OK is pressed. The position in the kind list
 * drives everything, from enabling the order list to choosing the CFunctions call.
 */
#include "Gui/Analysis/CurveFitDialog.h"

#include "Analysis/Functions.h"
#include "App/Window/Modal.h"
#include "Core/Data/DataBranch.h"
#include "Core/Data/DataFolder.h"
#include "Core/Data/DataManager.h"
#include "Core/Data/SeriesNames.h"
#include "Gui/Analysis/AnalysisHost.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

void Ui_CurveFitDialog::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("CurveFitDialog"));
    dialog->resize(487, 222);
    dialog->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    dialog->setMinimumSize(487, 222);
    dialog->setMaximumSize(487, 222);
    dialog->setSizeGripEnabled(false);
    QFont bold;
    bold.setPointSize(10);
    bold.setBold(true);
    bold.setWeight(75);

    okButton = new QPushButton(dialog);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setGeometry(270, 180, 75, 23);
    cancelButton = new QPushButton(dialog);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setGeometry(160, 180, 75, 23);
    curveFitCombo = new QComboBox(dialog);
    curveFitCombo->setObjectName(QStringLiteral("curveFitCombo"));
    curveFitCombo->setGeometry(230, 51, 201, 20);
    curveFitCombo->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    curveFitCombo->setMinimumSize(100, 20);
    // Adds empty rows first because setItemText in retranslateUi changes only rows that exist. The
    // counts, 4 here and 6 for the orders, must match the texts set there.
    for (int i = 0; i < 4; ++i)
        curveFitCombo->addItem(QString());
    label = new QLabel(dialog);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(30, 51, 191, 20);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    label->setMinimumSize(100, 20);
    label->setFont(bold);
    orderCombo = new QComboBox(dialog);
    orderCombo->setObjectName(QStringLiteral("orderCombo"));
    orderCombo->setGeometry(230, 112, 71, 20);
    orderCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    orderCombo->setMinimumSize(40, 20);
    for (int i = 0; i < 6; ++i)
        orderCombo->addItem(QString());
    label_2 = new QLabel(dialog);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setGeometry(31, 112, 191, 16);
    label_2->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    label_2->setMinimumSize(100, 0);
    label_2->setFont(bold);
    seriesLabel = new QLabel(dialog);
    seriesLabel->setObjectName(QStringLiteral("seriesLabel"));
    seriesLabel->setGeometry(30, 16, 430, 20);
    seriesLabel->setFont(bold);
    retranslateUi(dialog);
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_CurveFitDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(CurveFitDialog::tr("Curve Fit"));
    okButton->setText(CurveFitDialog::tr("OK"));
    cancelButton->setText(CurveFitDialog::tr("Cancel"));
    curveFitCombo->setItemText(0, CurveFitDialog::tr("Linear"));
    curveFitCombo->setItemText(1, CurveFitDialog::tr("Polynomial"));
    curveFitCombo->setItemText(2, CurveFitDialog::tr("Power"));
    curveFitCombo->setItemText(3, CurveFitDialog::tr("Exponential"));
    label->setText(CurveFitDialog::tr("Curve fit :"));
    // The macro only marks the literals for the translation tools; the lookup happens in the tr
    // call of the loop below.
    static const char* const orders[] = {
        QT_TRANSLATE_NOOP("CurveFitDialog", "1"), QT_TRANSLATE_NOOP("CurveFitDialog", "2"),
        QT_TRANSLATE_NOOP("CurveFitDialog", "3"), QT_TRANSLATE_NOOP("CurveFitDialog", "4"),
        QT_TRANSLATE_NOOP("CurveFitDialog", "5"), QT_TRANSLATE_NOOP("CurveFitDialog", "6")};
    for (int i = 0; i < 6; ++i)
        orderCombo->setItemText(i, CurveFitDialog::tr(orders[i]));
    label_2->setText(CurveFitDialog::tr("Order :"));
}

CurveFitDialog::CurveFitDialog(QWidget* parent, IAnalysisHost* host)
    : QDialog(parent), m_pUi(new Ui_CurveFitDialog), m_pWindowsManager(host)
{
    m_pUi->setupUi(this);
    // Takes the size from setupUi, which places the controls at fixed coordinates and so has no
    // layout to adapt to another size.
    setFixedSize(size());
}

CurveFitDialog::~CurveFitDialog()
{
    // The struct does not own the widgets it points to; the dialog deletes those as its children.
    delete m_pUi;
}

void CurveFitDialog::Init()
{
    connect(m_pUi->okButton, SIGNAL(clicked()), this, SLOT(onOK()));
    connect(m_pUi->cancelButton, SIGNAL(clicked()), this, SLOT(onCancel()));
    // The activated signal fires only on a choice by the user, not on a change made in code, so
    // the initial state of the order list has to be set below by hand.
    connect(m_pUi->curveFitCombo, SIGNAL(activated(int)), this, SLOT(curveComboChanged(int)));
    // The list starts on row 0, Linear, which takes no order.
    m_pUi->orderCombo->setEnabled(false);
    m_pUi->seriesLabel->setText(SeriesText());
}

QString CurveFitDialog::SeriesText() const
{
    // GetCursorRange needs somewhere to write all three values, but only the returned key is used
    // here.
    int first = -1, last = -1, xKey = -1;
    const int key = m_pWindowsManager ? m_pWindowsManager->GetCursorRange(&first, &last, &xKey) : -1;
    CDataManager* store = m_pWindowsManager ? m_pWindowsManager->Functions().DataManager() : nullptr;
    const CDataBranch* series = store && key != -1 ? store->GetBranch(key) : nullptr;
    if (!series)
        return tr("Please select plot.");
    QString name = SeriesNames::Display(store, m_pWindowsManager->Catalogue(), series, series->m_Name);
    // The folder holding the series is appended, so equal names from different runs can be told
    // apart: a series Force in the folder Run 2 reads "Force, Run 2".
    if (const CDataFolder* run = store->FindFolderOfBranch(key))
        name += QStringLiteral(", ") + run->m_Name;
    return tr("Series: %1").arg(name);
}

void CurveFitDialog::curveComboChanged(int index)
{
    // Only row 1, Polynomial, has an order. A new kind needs its row in one of these branches, or
    // the order list keeps its previous state.
    if (index == 1)
        m_pUi->orderCombo->setEnabled(true);
    else if (index == 0 || index == 2 || index == 3)
        m_pUi->orderCombo->setEnabled(false);
}

void CurveFitDialog::onOK()
{
    if (!m_pWindowsManager)
        return;
    const int kind = m_pUi->curveFitCombo->currentIndex();
    int first = -1, last = -1, xKey = -1;
    const int key = m_pWindowsManager->GetCursorRange(&first, &last, &xKey);
    // The dialog stays open here, so the user can correct the selection or cancel.
    if (key == -1) {
        Modal::About(this, tr("Error"), tr("Please select plot."));
        return;
    }
    CFunctions& functions = m_pWindowsManager->Functions();
    CDataManager* store = functions.DataManager();
    CDataBranch* series = store ? store->GetBranch(key) : nullptr;
    // Indexed by the row of the kind list, so both must keep the same order. The -1 holds the
    // place of Polynomial, which takes the branch below and never reads it.
    static const short ids[] = {AnalysisFunction::LinearFit, -1, AnalysisFunction::PowerFit,
                                AnalysisFunction::ExponentialFit};
    CDataBranch* result = nullptr;
    // The polynomial fit takes the series itself, the other kinds its key. The number passed is
    // one more than the order shown: the entry "1" is at index 0 and passes 2, the entry "6"
    // passes 7.
    if (kind == 1) {
        if (series)
            result = functions.PolynomialFit(series, first, last, short(m_pUi->orderCombo->currentIndex() + 2));
    } else if (kind >= 0 && kind < 4) {
        // The X-axis key goes in as the second input. Both time flags are false, and the factors
        // 1, 1 and the offset 0 are fixed because this form has no fields for them.
        result = functions.Calculate(ids[kind], key, false, first, last, xKey, false, 1.0, 1.0, 0.0, QString(),
                                     QString());
    }
    if (result)
        m_pWindowsManager->AnnounceFunctionResult(key, result->m_Key, xKey, false, true);
    // The code reports whether the kind was a known one, not whether a series was added: a null
    // result still closes with Accepted.
    done(kind >= 0 && kind < 4 ? QDialog::Accepted : -1);
}

void CurveFitDialog::onCancel()
{
    // Uses -1 rather than Rejected, the same code that onOK gives for an unknown kind.
    done(-1);
}
