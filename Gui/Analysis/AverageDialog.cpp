/*
 * Lets the user choose how strongly to smooth one series and adds the moving average as a new
 * series. Init must follow construction, since it stores the series key and range, connects the
 * buttons and fits the choices to the series length. Each preset goes through SetLevel, which
 * stores a window size and mirrors it in the points box; a custom width is read from that box only
 * at onOK. onOK looks the series up again, has CFunctions compute the average and announces the
 * result through the host.
 */
#include "Gui/Analysis/AverageDialog.h"

#include "Analysis/Functions.h"
#include "Core/Data/DataBranch.h"
#include "Core/Data/DataManager.h"
#include "Gui/Analysis/AnalysisHost.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSplitter>
#include <QVBoxLayout>

void Ui_AverageDialog::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("AverageDialog"));
    dialog->resize(400, 300);
    dialog->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    dialog->setMaximumSize(800, 600);
    verticalLayout_2 = new QVBoxLayout(dialog);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    splitter = new QSplitter(dialog);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setOrientation(Qt::Horizontal);
    splitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    label = new QLabel(splitter);
    label->setObjectName(QStringLiteral("label"));
    splitter->addWidget(label);
    nameEdit = new QLineEdit(splitter);
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    nameEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    splitter->addWidget(nameEdit);
    verticalLayout->addWidget(splitter);
    // All five buttons share the dialog as parent, and Qt makes radio buttons with one parent
    // exclusive, so no button group is needed. They stack in the order of the calls.
    auto radio = [&](const char* name) {
        auto* b = new QRadioButton(dialog);
        b->setObjectName(QLatin1String(name));
        verticalLayout->addWidget(b);
        return b;
    };
    minimalRadioButton = radio("minimalRadioButton");
    lowRadioButton = radio("lowRadioButton");
    mediumRadioButton = radio("mediumRadioButton");
    highRadioButton = radio("highRadioButton");
    customRadioButton = radio("customRadioButton");
    customRadioButton->setLayoutDirection(Qt::LeftToRight);
    splitter_2 = new QSplitter(dialog);
    splitter_2->setObjectName(QStringLiteral("splitter_2"));
    splitter_2->setOrientation(Qt::Horizontal);
    label_2 = new QLabel(splitter_2);
    label_2->setObjectName(QStringLiteral("label_2"));
    splitter_2->addWidget(label_2);
    pointsCombo = new QSpinBox(splitter_2);
    pointsCombo->setObjectName(QStringLiteral("pointsCombo"));
    splitter_2->addWidget(pointsCombo);
    verticalLayout->addWidget(splitter_2);
    horizontalWidget = new QWidget(dialog);
    horizontalWidget->setObjectName(QStringLiteral("horizontalWidget"));
    // Right-to-left layout puts the first widget added at the right edge, so Cancel ends up to the
    // right of OK.
    horizontalWidget->setLayoutDirection(Qt::RightToLeft);
    horizontalLayout = new QHBoxLayout(horizontalWidget);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    cancelButton = new QPushButton(horizontalWidget);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    horizontalLayout->addWidget(cancelButton);
    OKButton = new QPushButton(horizontalWidget);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    horizontalLayout->addWidget(OKButton);
    verticalLayout->addWidget(horizontalWidget);
    verticalLayout_2->addLayout(verticalLayout);
    retranslateUi(dialog);
    // Matches only slots named on_object_signal. The slots here are named differently, so Init
    // connects them itself.
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_AverageDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(AverageDialog::tr("Averaging"));
    label->setText(AverageDialog::tr("Name:"));
    minimalRadioButton->setText(AverageDialog::tr("Minimal"));
    lowRadioButton->setText(AverageDialog::tr("Low"));
    mediumRadioButton->setText(AverageDialog::tr("Medium"));
    highRadioButton->setText(AverageDialog::tr("High"));
    // Only a placeholder: Init replaces it with the text that includes the range, so running
    // retranslateUi after Init would lose the range.
    customRadioButton->setText(QStringLiteral("Custom"));
    label_2->setText(AverageDialog::tr("Points per side:"));
    cancelButton->setText(AverageDialog::tr("Cancel"));
    OKButton->setText(AverageDialog::tr("OK"));
}

AverageDialog::AverageDialog(QWidget* parent, IAnalysisHost* host)
    : QDialog(parent), m_pUi(new Ui_AverageDialog), m_pWindowsManager(host)
{
    m_pUi->setupUi(this);
    // Freezes the size that setupUi has just set, so it has to come after that call.
    setFixedSize(size());
}

AverageDialog::~AverageDialog()
{
    // Frees only the struct of pointers; the widgets belong to the dialog through Qt's parent
    // chain.
    delete m_pUi;
}

// Call once per dialog: a second call would connect each button again, and one click on OK would
// then run onOK twice.
void AverageDialog::Init(int key, int first, int last)
{
    m_nKey = key;
    m_nFirst = first;
    m_nLast = last;
    connect(m_pUi->OKButton, SIGNAL(clicked()), this, SLOT(onOK()));
    connect(m_pUi->cancelButton, SIGNAL(clicked()), this, SLOT(onCancel()));
    connect(m_pUi->minimalRadioButton, SIGNAL(clicked()), this, SLOT(onMinimal()));
    connect(m_pUi->lowRadioButton, SIGNAL(clicked()), this, SLOT(onLow()));
    connect(m_pUi->mediumRadioButton, SIGNAL(clicked()), this, SLOT(onMedium()));
    connect(m_pUi->highRadioButton, SIGNAL(clicked()), this, SLOT(onHigh()));
    connect(m_pUi->customRadioButton, SIGNAL(clicked()), this, SLOT(onCustom()));
    m_pUi->pointsCombo->setEnabled(false);
    CDataManager* store = m_pWindowsManager ? m_pWindowsManager->Functions().DataManager() : nullptr;
    // The key may name no series, or there may be no host; the length then counts as 0, the name
    // stays blank between its brackets and every level except Minimal is disabled.
    const CDataBranch* series = store ? store->GetBranch(key) : nullptr;
    // The name is plain text, shown and stored as it stands.
    m_pUi->nameEdit->setText(QStringLiteral("%1(%2)").arg(tr("Average"), series ? series->m_Name : QString()));
    const int n = series ? series->m_YValues.count() : 0;
    // A quarter of the series on each side makes a window of about half of it: 100 samples give at
    // most 25 points, a window of 51.
    const int most = n / 4;
    // The maximum goes first on purpose. With 3 samples it is 0, and setting the minimum to 1 then
    // lifts it to 1; the other order would leave a range of 0 to 0.
    m_pUi->pointsCombo->setMaximum(most);
    m_pUi->pointsCombo->setMinimum(1);
    m_pUi->customRadioButton->setText(tr("Custom  (%1 - %2)").arg(QStringLiteral("0")).arg(most));
    // Longer series offer more levels; the calculation cuts every window to
    // half the series whatever is chosen.
    m_pUi->lowRadioButton->setEnabled(n >= 1);
    m_pUi->mediumRadioButton->setEnabled(n >= 1);
    m_pUi->customRadioButton->setEnabled(n >= 1);
    m_pUi->highRadioButton->setEnabled(n >= 4);
    // Runs onMinimal through the connection made above, so the window and the points box start out
    // in agreement.
    Q_EMIT m_pUi->minimalRadioButton->clicked();
}

// The box limits the points to its range but the window is stored as given: for 8 samples, High
// shows 2 points while m_nWindow is 41.
void AverageDialog::SetLevel(int window, int points)
{
    m_pUi->pointsCombo->setEnabled(false);
    m_nWindow = window;
    m_pUi->pointsCombo->setValue(points);
}

// A preset's window is twice its points plus one, as in 2 * 5 + 1 = 11. Minimal is the exception:
// its window is 2, whereas a custom width of 1 gives 3.
void AverageDialog::onMinimal() { SetLevel(2, 1); }
void AverageDialog::onLow() { SetLevel(5, 2); }
void AverageDialog::onMedium() { SetLevel(11, 5); }
void AverageDialog::onHigh() { SetLevel(41, 20); }

void AverageDialog::onCustom()
{
    // m_nWindow keeps the last preset until onOK reads the box.
    m_pUi->pointsCombo->setEnabled(true);
}

void AverageDialog::onOK()
{
    // Closes with 0, which equals QDialog::Rejected, so a caller cannot test for Accepted. The
    // widgets outlive the closing and are still read below.
    done(0);
    if (!m_pWindowsManager)
        return;
    CFunctions& functions = m_pWindowsManager->Functions();
    CDataManager* store = functions.DataManager();
    // The series is fetched by key again instead of being kept since Init, so one that is gone by
    // now ends the action quietly.
    CDataBranch* source = store ? store->GetBranch(m_nKey) : nullptr;
    if (!source)
        return;
    QString name = m_pUi->nameEdit->text();
    if (m_pUi->customRadioButton->isChecked())
        m_nWindow = 2 * m_pUi->pointsCombo->value() + 1;
    CDataBranch* result = functions.Average(source, m_nWindow, m_nFirst, m_nLast, name);
    if (result)
        m_pWindowsManager->AnnounceFunctionResult(m_nKey, result->m_Key, -1, false, false);
}

void AverageDialog::onCancel()
{
    done(-1);
}
