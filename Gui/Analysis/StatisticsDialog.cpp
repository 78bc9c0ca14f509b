/*
 * Builds the statistics form and fills it from a calculation that runs on a pool thread.
 * StartCalculation swaps the result grid for the bar, copies the data range on the calling thread
 * and starts the task. m_Watcher reports the end as finished() on the GUI thread, where
 * ResultReady writes the numbers and shows the grid again. Closing the dialog does not stop a task
 * already started.
 */
#include "Gui/Analysis/StatisticsDialog.h"

#include "Base/Trace.h"
#include "Gui/Analysis/AnalysisHost.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtConcurrent>

namespace {
constexpr int kStatisticsTrace = 2;
}

// Each widget has the dialog or resultGrid as its parent, so Qt frees it with the dialog. The
// title and value pairs sit in one widget, which lets StartCalculation and ResultReady hide or
// show the whole block with one call.
void Ui_StatisticsDialog::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("StatisticsDialog"));
    dialog->resize(352, 340);
    QFont bold;
    bold.setPointSize(10);
    bold.setBold(true);
    bold.setWeight(75);
    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    resultGrid = new QWidget(dialog);
    resultGrid->setObjectName(QStringLiteral("resultGrid"));
    gridLayout = new QGridLayout(resultGrid);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    auto label = [&](const char* name, int row, int column) {
        auto* l = new QLabel(resultGrid);
        l->setObjectName(QLatin1String(name));
        l->setFont(bold);
        gridLayout->addWidget(l, row, column, 1, 1);
        return l;
    };
    averageTitleLabel = label("averageTitleLabel", 0, 0);
    averageLabel = label("averageLabel", 0, 1);
    medianTitleLabel = label("medianTitleLabel", 1, 0);
    medianLabel = label("medianLabel", 1, 1);
    stDevTitleLabel = label("stDevTitleLabel", 2, 0);
    stdevLabel = label("stdevLabel", 2, 1);
    minTitleLabel = label("minTitleLabel", 3, 0);
    minLabel = label("minLabel", 3, 1);
    maxTitleLabel = label("maxTitleLabel", 4, 0);
    maxLabel = label("maxLabel", 4, 1);
    sumTitleLabel = label("sumTitleLabel", 5, 0);
    sumLabel = label("sumLabel", 5, 1);
    areaTitleLabel = label("areaTitleLabel", 6, 0);
    areaLabel = label("areaLabel", 6, 1);
    samplesTitleLabel = label("samplesTitleLabel", 7, 0);
    samplesLabel = label("samplesLabel", 7, 1);
    rateTitleLabel = label("rateTitleLabel", 8, 0);
    rateLabel = label("rateLabel", 8, 1);
    verticalLayout->addWidget(resultGrid);
    progressBar = new QProgressBar(dialog);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setValue(0);
    progressBar->setTextVisible(false);
    progressBar->setInvertedAppearance(false);
    verticalLayout->addWidget(progressBar);
    closeButton = new QPushButton(dialog);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    verticalLayout->addWidget(closeButton);
    retranslateUi(dialog);
    // Connects slots named on_<object>_<signal>. ResultReady and onClose do not follow that
    // pattern, so StartCalculation connects them by hand.
    QMetaObject::connectSlotsByName(dialog);
}

// Puts placeholder text in the value labels too, so a call made after ResultReady would replace
// the numbers shown.
void Ui_StatisticsDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(StatisticsDialog::tr("Statistics"));
    averageTitleLabel->setText(StatisticsDialog::tr("Average :"));
    medianTitleLabel->setText(StatisticsDialog::tr("Median :"));
    stDevTitleLabel->setText(StatisticsDialog::tr("StDev :"));
    minTitleLabel->setText(StatisticsDialog::tr("Min :"));
    maxTitleLabel->setText(StatisticsDialog::tr("Max :"));
    sumTitleLabel->setText(StatisticsDialog::tr("Sum :"));
    areaTitleLabel->setText(StatisticsDialog::tr("Area :"));
    samplesTitleLabel->setText(StatisticsDialog::tr("Samples :"));
    rateTitleLabel->setText(StatisticsDialog::tr("Rate :"));
    for (QLabel* value : {averageLabel, medianLabel, stdevLabel, minLabel, maxLabel, sumLabel, areaLabel,
                          samplesLabel, rateLabel})
        value->setText(StatisticsDialog::tr("TextLabel"));
    closeButton->setText(StatisticsDialog::tr("Close"));
}

StatisticsDialog::StatisticsDialog(QWidget* parent, IAnalysisHost* host)
    : QDialog(parent), m_pUi(new Ui_StatisticsDialog), m_pWindowsManager(host)
{
    m_pUi->setupUi(this);
    // A minimum and maximum of 0 switch QProgressBar to its busy display; the task reports no
    // progress to show.
    m_pUi->progressBar->setMinimum(0);
    m_pUi->progressBar->setMaximum(0);
}

StatisticsDialog::~StatisticsDialog()
{
    // The task keeps only its own copy of the data; it is not waited for.
    m_Watcher.disconnect(this);
    // Frees just the struct of pointers; the widgets go with the dialog as its children.
    delete m_pUi;
}

// Call it once per dialog, because each call adds the two connections again.
void StatisticsDialog::StartCalculation(int key, int first, int last)
{
    Trace("calculate statistics prepare thread ", kStatisticsTrace);
    m_pUi->progressBar->show();
    m_pUi->resultGrid->hide();
    connect(m_pUi->closeButton, SIGNAL(clicked()), this, SLOT(onClose()));
    // Connected before setFuture, so that a task ending at once still reaches ResultReady.
    connect(&m_Watcher, SIGNAL(finished()), this, SLOT(ResultReady()));
    // Without a host the range stays default-constructed and the task is started with it all the
    // same.
    CStatisticsRange range;
    if (m_pWindowsManager)
        range = m_pWindowsManager->Functions().BeginStatistics(key, first, last);
    m_Watcher.setFuture(QtConcurrent::run([range]() { return CFunctions::StatisticsOf(range); }));
}

void StatisticsDialog::ResultReady()
{
    Trace("calculate statistics finish", kStatisticsTrace);
    // The future is finished by now, so result() returns without blocking the GUI thread.
    const CStatisticsInfo info = m_Watcher.future().result();
    m_pUi->progressBar->hide();
    m_pUi->resultGrid->show();
    // Six significant digits, with an exponent for large values: 0.5 gives "0.5" and 1234567 gives
    // "1.23457e+06".
    const auto number = [](double v) { return QStringLiteral("%1").arg(v, 0, 'g', 6); };
    m_pUi->areaLabel->setText(number(info.area));
    m_pUi->maxLabel->setText(number(info.max));
    m_pUi->minLabel->setText(number(info.min));
    m_pUi->averageLabel->setText(number(info.average));
    m_pUi->sumLabel->setText(number(info.sum));
    m_pUi->rateLabel->setText(QStringLiteral("%1 %2").arg(number(info.rate), tr("Samples per second")));
    m_pUi->samplesLabel->setText(QStringLiteral("%1").arg(info.samples));
    m_pUi->stdevLabel->setText(number(info.stdev));
    m_pUi->medianLabel->setText(number(info.median));
}

// Ends with code 0, the value of QDialog::Rejected.
void StatisticsDialog::onClose()
{
    done(0);
}
