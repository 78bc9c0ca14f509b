#pragma once
#include <QIcon>
#include <QPushButton>

class QMenu;
class QTimer;

// The run state kept in the run button; only the run control changes it.
enum RunButtonState : int {
    RunIdle = 0,
    RunStartSent = 1,
    RunStopSent = 2,
    RunStartAcknowledged = 3,
    RunRunning = 4,
    RunEnded = 5,
    RunStopping = 6,
    RunWaiting = 7,
};

// The large start/stop button: paints itself from an image table (idle,
// waiting, stop and a 61-frame animation, for normal and timing runs) and
// carries the manual-sampling sub-button.
class CustomRunButton : public QPushButton
{
    Q_OBJECT
public:
    static constexpr int IdleFrame = 0;
    static constexpr int WaitFrame = 1;
    static constexpr int StopFrame = 2;
    static constexpr int FirstAnimationFrame = 3;
    static constexpr int LastAnimationFrame = 63;
    static constexpr int ButtonSize = 60;
    static constexpr int ExtendedWidth = 102;

    explicit CustomRunButton(QWidget* parent = nullptr);
    ~CustomRunButton() override;

    void InitIcons();
    void CreateMenuButton(QMenu* menu);
    void CreateManualButton();
    QPushButton* GetManualButton() const { return m_pManualButton; }
    void SetExtended(bool extended);
    void StartPlay();
    void StartAnimation();
    bool IsPlaying() const { return m_bPlaying; }
    void StopAnimation();
    int FrameIndex() const { return m_FrameIndex; }
    bool IsAnimating() const;

    QTimer* m_pAnimationTimer;
    QRect* m_pIconRect = nullptr;
    QPushButton* m_pMenuButton = nullptr;
    int m_ExperimentMode = 0;
    // Frame `frame` of picture set `set` (0 normal, 1 timing), read on first use.
    const QIcon& Icon(int frame, int set);
    QIcon m_Icons[64][2];
    qint16 m_FrameIndex = 0;
    bool m_bHasMenuButton = false;
    bool m_bPlaying = false;
    int m_State = RunIdle;
    QPushButton* m_pManualButton = nullptr;

public Q_SLOTS:
    void updateIcon();
    void setDisabled(bool disabled);
    void setEnabled(bool enabled);
    void stopPlay();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};
