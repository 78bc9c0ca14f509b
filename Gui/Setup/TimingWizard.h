#pragma once
#include <QButtonGroup>
#include <QWizard>

class CFunctions;
class CWorkspaceBase;
class QCloseEvent;
namespace Ui {
class TimingWizard;
}

// Photogate analysis after a timing run: step 1 asks what to measure, step 2
// how the gates stood and, for speeds and accelerations, one length in cm.
// Finish analyses the photogate plots of the workspace's current graph window
// and shows the result in a box whose Retry keeps the wizard open. Only
// Cancel, the close button and Close in the result box end it (not Escape).
// Modal, GUI thread only; a fresh wizard per opening.
class TimingWizard : public QWizard
{
    Q_OBJECT
public:
    // Both sit at one end of the choice: measurement + 10 x gate arrangement.
    enum Code { TimeOneGate = 0, VelocityOneGate = 1, AccelerationOneGate = 2, TimeBetween = 10,
                VelocityBetween = 11, AccelerationBetween = 12, Pendulum = 20, Collision = 21 };
    // What ends the wizard: Cancel and the close button.
    static constexpr int CancelCode = 4;

    // `functions` is the opener's analysis object (none: Finish makes its own).
    explicit TimingWizard(CWorkspaceBase* parent, CFunctions* functions = nullptr);
    ~TimingWizard() override;

    void InitWizard();
    // The methods that analyse two gates, and those that need the length.
    static bool UsesTwoGates(int code);
    static bool UsesLength(int code);
    // The step-2 picture of a method, empty for a code the wizard does not offer.
    static QString PicturePath(int code);

    int m_FirstKey = -1;
    int m_SecondKey = -1;
    int m_RangeFirst = -1;
    int m_RangeLast = -1;
    int m_Method = -1;
    int m_Length = -1;
    int m_Length2 = -1;
    Ui::TimingWizard* m_pUi;
    CWorkspaceBase* m_pWindowsManager;
    QButtonGroup m_MeasurementGroup;
    QButtonGroup m_MethodGroup;

public Q_SLOTS:
    void timingType(int measurement);
    void timingMethod(int code);
    void onNext();
    void onBack();
    void onCancel();
    void onFinish();
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Checks the first method the current measurement shows and takes it.
    void TakeFirstVisibleMethod();

    CFunctions* m_pFunctions;
};
