#pragma once
#include <QDialog>

class IAnalysisHost;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QSplitter;
class QVBoxLayout;
class QWidget;

// The form of the averaging dialog.
struct Ui_AverageDialog
{
    QVBoxLayout* verticalLayout_2;
    QVBoxLayout* verticalLayout;
    QSplitter* splitter;
    QLabel* label;
    QLineEdit* nameEdit;
    QRadioButton* minimalRadioButton;
    QRadioButton* lowRadioButton;
    QRadioButton* mediumRadioButton;
    QRadioButton* highRadioButton;
    QRadioButton* customRadioButton;
    QSplitter* splitter_2;
    QLabel* label_2;
    QSpinBox* pointsCombo;
    QWidget* horizontalWidget;
    QHBoxLayout* horizontalLayout;
    QPushButton* cancelButton;
    QPushButton* OKButton;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

// Smooths the selected plot with a moving average of a chosen level or width.
class AverageDialog : public QDialog
{
    Q_OBJECT
public:
    // `host` is the workspace the dialog reads and adds series to.
    AverageDialog(QWidget* parent, IAnalysisHost* host);
    ~AverageDialog() override;

    void Init(int key, int first, int last);
    int WindowSize() const { return m_nWindow; }

    Ui_AverageDialog* m_pUi;

public Q_SLOTS:
    void onMinimal();
    void onLow();
    void onMedium();
    void onHigh();
    void onCustom();
    void onOK();
    void onCancel();

private:
    void SetLevel(int window, int points);

    IAnalysisHost* m_pWindowsManager;
    int m_nKey = -1;
    int m_nFirst = -1;
    int m_nLast = -1;
    int m_nWindow = 2;
};
