#pragma once
#include "Analysis/Functions.h"

#include <QDialog>
#include <QFutureWatcher>

class IAnalysisHost;
class QGridLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The form of the statistics dialog.
struct Ui_StatisticsDialog
{
    QVBoxLayout* verticalLayout;
    QWidget* resultGrid;
    QGridLayout* gridLayout;
    QLabel* averageTitleLabel;
    QLabel* samplesLabel;
    QLabel* sumLabel;
    QLabel* areaTitleLabel;
    QLabel* areaLabel;
    QLabel* medianLabel;
    QLabel* maxLabel;
    QLabel* medianTitleLabel;
    QLabel* maxTitleLabel;
    QLabel* stDevTitleLabel;
    QLabel* samplesTitleLabel;
    QLabel* minTitleLabel;
    QLabel* sumTitleLabel;
    QLabel* averageLabel;
    QLabel* minLabel;
    QLabel* stdevLabel;
    QLabel* rateTitleLabel;
    QLabel* rateLabel;
    QProgressBar* progressBar;
    QPushButton* closeButton;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

// Shows the nine statistics of the selected plot's cursor range, computed on
// the global thread pool behind a busy bar.
class StatisticsDialog : public QDialog
{
    Q_OBJECT
public:
    // `host` is the workspace the dialog reads and adds series to.
    StatisticsDialog(QWidget* parent, IAnalysisHost* host);
    ~StatisticsDialog() override;

    // Copies the range here, on the GUI thread, so the task reads only its
    // own copy: the series may be deleted and the workspace may go while the
    // task still runs.
    void StartCalculation(int key, int first, int last);

    QFutureWatcher<CStatisticsInfo> m_Watcher;
    Ui_StatisticsDialog* m_pUi;

public Q_SLOTS:
    void ResultReady();
    void onClose();

private:
    IAnalysisHost* m_pWindowsManager;
};
