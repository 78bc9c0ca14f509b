#pragma once
#include <QDialog>

// TODO(stand-in): the experiment-mode dialog as far as the workspace hands
// off to it: its choices as fields and OK/Cancel. The set-up issue brings its
// lists, style and the "Paramter cannot be negative." check.
class CExperimentModeDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CExperimentModeDialog(QWidget* parent = nullptr);

    // The timing-run choice is offered only while some input can time.
    void EnableModes(int count);

    int m_nTimingMeasurement = 0;  // 0 Time, 1 Velocity, 2 Acceleration
    int m_nTimingMethod = 0;       // 0 at one gate, 1 between gates, 2 pendulum
    float m_fGateDistance = 20.0f;
    float m_fFlagWidth = 3.0f;
    int m_nRunMode = 0;            // 0 normal, 1 timing
    int m_nTimingInputs = 0;
};
