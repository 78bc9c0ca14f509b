#pragma once
#include <QIcon>
#include <QPushButton>
#include <QVector>

class QTimer;

// The camera-recording button of the top bar: paints its own frames, idle
// or animated while a recording runs.
class CustomRecordButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CustomRecordButton(QWidget* parent = nullptr);

    void InitIcons();
    void StartAnimation();
    void StopAnimation();
    bool IsAnimating() const { return m_bAnimating; }
    int FrameIndex() const { return m_FrameIndex; }
    int FrameCount() const { return m_Frames.size(); }

public Q_SLOTS:
    void updateIcon();
    void setEnabled(bool enabled);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer* m_pAnimationTimer;
    QIcon m_IdleIcon;
    // Frame 1 is m_Frames[0].
    QVector<QIcon> m_Frames;
    int m_FrameIndex = 0;
    bool m_bAnimating = false;
};
