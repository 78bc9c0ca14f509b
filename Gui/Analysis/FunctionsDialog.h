#pragma once
#include "Analysis/FunctionCatalogue.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <memory>
#include <vector>

class IAnalysisHost;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The form of the math function dialog.
struct Ui_FunctionsDialog
{
    QVBoxLayout* verticalLayout_2;
    QGridLayout* gridLayout;
    QLabel* label_8;
    QComboBox* FunctionCombo;
    QLabel* label_10;
    QLineEdit* FunctionNameEdit;
    QLabel* label_9;
    QLineEdit* UnitEdit;
    QHBoxLayout* horizontalLayout_4;
    QLabel* functionDiscriptionLabel;
    QVBoxLayout* verticalLayout;
    QHBoxLayout* horizontalLayout;
    QLabel* G1_Label;
    QComboBox* G1_Combo;
    QHBoxLayout* horizontalLayout_3;
    QLabel* G2_Label;
    QComboBox* G2_Combo;
    QHBoxLayout* horizontalLayout_11;
    QLabel* A_Label;
    QLineEdit* A_Edit;
    QHBoxLayout* horizontalLayout_8;
    QLabel* B_Label;
    QLineEdit* B_Edit;
    QHBoxLayout* horizontalLayout_7;
    QLabel* C_Label;
    QLineEdit* C_Edit;
    QWidget* widget;
    QHBoxLayout* horizontalLayout_2;
    QPushButton* resetButton;
    QPushButton* CancelButton;
    QPushButton* OkButton;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

// One position of the two input lists.
struct FunctionInputEntry
{
    enum Type { LiveTime = 1, StoredTime = 2, StoredValues = 3, LiveValues = 4 };
    int m_Type = 0;
    int m_Key = -1;
    int m_SensorIndex = -1;
    int m_Measurement = -1;
    int m_SensorKind = -1;

    bool IsLive() const { return m_Type == LiveTime || m_Type == LiveValues; }
    bool IsTime() const { return m_Type == LiveTime || m_Type == StoredTime; }
};

// The "Math Function" dialog: one of the 27 functions over stored series,
// computed at once, or over live inputs, registered for the next run.
class FunctionsDialog : public QDialog
{
    Q_OBJECT
public:
    // `host` is the workspace the dialog reads and adds series to.
    FunctionsDialog(QWidget* parent, IAnalysisHost* host);
    ~FunctionsDialog() override;

    void Init();
    void FillFunctionTable();
    void UpdateInputState(int row);
    void FillInputCombos();
    void BuildResultName(int row);
    void CalculateNow(bool g1Time, bool g2Time, double a, double b, double c);
    bool ValidateNumber(const QString& text);
    static QString JoinFormula(double value, quint8 mode);
    static bool FunctionFlag(AnalysisFunctionId id) { return FunctionCatalogue::FunctionFlag(id); }

    Ui_FunctionsDialog* m_pUi;
    IAnalysisHost* m_pWindowsManager;
    QList<qint16> m_FunctionIds;
    QStringList m_Descriptions;
    QString m_ResultName, m_G1Name, m_G1Unit, m_G2Name, m_G2Unit;
    std::vector<std::unique_ptr<FunctionInputEntry>> m_InputEntries;
    int m_G1Key = -1;
    int m_G2Key = -1;
    int m_First = -1;
    int m_Last = -1;

public Q_SLOTS:
    void A_B_C_Changed(QString);
    void functionComboChanged(int row);
    void openTypeComboChanged(int) {}
    void G1ComboChanged(int);
    void G2ComboChanged(int);
    int getFolderKey(int key);
    void onOk();
    void onCancel();
    void onReset();

    const FunctionInputEntry* Entry(int position) const;

private:
    // Position to show after a rebuild: the previous entry when it is still
    // listed, else the values of `preferredKey`, else the first values entry.
    int ChooseInput(const FunctionInputEntry& previous, int preferredKey) const;
    // Name and unit of an input entry.
    void Describe(const FunctionInputEntry* entry, QString* name, QString* unit) const;
    // A parameter field as a number: 0 when disabled.
    double Parameter(const QLineEdit* edit) const;
    // Registers a live function; false when the table is full (the user was told).
    bool Register(qint16 id, const FunctionInputEntry* g1, const FunctionInputEntry* g2, double a, double b,
                  double c, int g1Key, int g2Key);
};
