#pragma once
#include <QIcon>
#include <QPushButton>

class QTimer;

// The camera-recording button of the top bar: paints its own pictures, a
// still one, or a loop of 30 while a recording runs.
class CustomRecordButton : public QPushButton
{
    Q_OBJECT
public:
    static constexpr int AnimationPictures = 30;

    explicit CustomRecordButton(QWidget* parent = nullptr);
    ~CustomRecordButton() override;

    void InitIcons();
    void StartAnimation();
    void StopAnimation();
    bool IsAnimating() const { return m_bAnimating; }
    int FrameIndex() const { return m_nFrameIndex; }
    // The resource path of picture i (0 the still one, 1 to 30 the loop).
    static QString PicturePath(int i);

public Q_SLOTS:
    void updateIcon();
    void setDisabled(bool disabled);
    void setEnabled(bool enabled);
    void stopPlay();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    const QIcon& Icon(int i);

    QTimer* m_pAnimationTimer;
    QRect* m_pHitRect = nullptr;
    QIcon m_Icons[AnimationPictures + 1];
    short m_nFrameIndex = 0;
    bool m_bAnimating = false;
};
