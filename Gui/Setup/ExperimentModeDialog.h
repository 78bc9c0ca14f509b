#pragma once
#include <QDialog>

class QCloseEvent;
namespace Ui {
class CExperimentModeDialog;
}

// "Sampling Mode": a normal run at the set-up rate, or a photogate timing run
// with what to measure, by which method, and the flag width or gate
// distance. Done hands the choice to the opener (accept); every other way out
// leaves everything as it was (reject). GUI thread only.
class CExperimentModeDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CExperimentModeDialog(QWidget* parent = nullptr);
    ~CExperimentModeDialog() override;

    // After the opener has written the public fields: the main window's run mode.
    void InitDialog(int runMode);
    // The timing run is offered only while some input can time.
    void EnableModes(int count);
    void ShowRunMode();
    void ShowTimingMode();
    void FillCombos();
    void UpdatePicture();
    int RunMode() const { return m_RunMode; }
    // The picture of a measurement and method, empty where there is none.
    static QString PicturePath(int measurement, int method);

    int m_TimingInputCount = 0;
    Ui::CExperimentModeDialog* m_pUi;
    int m_Measurement = -1;
    int m_Method = -1;
    int m_MethodIds[4] = {-1, -1, -1, -1};
    float m_GateDistance = 20.0f;
    float m_FlagWidth = 3.0f;

public Q_SLOTS:
    void on_okButton_clicked();
    void on_cancelButton_clicked();
    void on_normalRunButton_clicked();
    void on_timingRunButton_clicked();
    void OnMeasurementComboBoxIndexChanged(int index);
    void OnMethodComboBoxIndexChanged(int index);
    void on_timingParameterEdit_textEdited(const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool BothChosen() const { return m_Measurement >= 0 && m_Method >= 0; }
    // The method codes the list offers for the current measurement and count.
    QList<int> OfferedMethods() const;
    int m_RunMode = 0;
};
