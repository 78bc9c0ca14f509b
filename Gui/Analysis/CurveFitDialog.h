#pragma once
#include <QDialog>

class IAnalysisHost;
class QComboBox;
class QLabel;
class QPushButton;

// The form of the curve fit dialog, built by hand at fixed positions.
struct Ui_CurveFitDialog
{
    QPushButton* okButton;
    QPushButton* cancelButton;
    QComboBox* curveFitCombo;
    QLabel* label;
    QComboBox* orderCombo;
    QLabel* label_2;
    // Names the series the fit is for.
    QLabel* seriesLabel;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

// Fits a curve of a chosen kind to the graph's selected plot over the cursor
// range and adds the fit as a new series.
class CurveFitDialog : public QDialog
{
    Q_OBJECT
public:
    // `host` is the workspace the dialog reads and adds series to.
    CurveFitDialog(QWidget* parent, IAnalysisHost* host);
    ~CurveFitDialog() override;

    void Init();
    // "Series: ..." for the graph's selected plot, or the request to select one.
    QString SeriesText() const;

    Ui_CurveFitDialog* m_pUi;

public Q_SLOTS:
    void onOK();
    void curveComboChanged(int index);
    void onCancel();

private:
    IAnalysisHost* m_pWindowsManager;
};
