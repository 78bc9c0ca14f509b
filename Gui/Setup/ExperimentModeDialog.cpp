#include "Gui/Setup/ExperimentModeDialog.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

CExperimentModeDialog::CExperimentModeDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Experiment Mode"));
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void CExperimentModeDialog::EnableModes(int count)
{
    m_nTimingInputs = count;
    if (count <= 0 && m_nRunMode == 1)
        m_nRunMode = 0;
}
