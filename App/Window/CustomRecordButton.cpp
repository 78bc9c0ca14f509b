/*
 * Draws a push button from a numbered set of pictures, index 0 at rest and 1 to 30 in a timed
 * loop. Starting and stopping set the index and the timer, the timer's tick moves the index on,
 * and painting turns the index into a picture that is loaded when first needed. InitIcons must run
 * once before the loop starts, since it connects the timer and fixes the area used for painting
 * and clicks.
 */
#include "App/Window/CustomRecordButton.h"

#include "Base/Timing.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

CustomRecordButton::CustomRecordButton(QWidget* parent)
    : QPushButton(parent), m_pAnimationTimer(new QTimer(this))
{
}

CustomRecordButton::~CustomRecordButton()
{
    delete m_pHitRect;
    // The timer is also a child of the button; deleting it here takes it off the child list, so it
    // is not deleted twice.
    delete m_pAnimationTimer;
}

QString CustomRecordButton::PicturePath(int i)
{
    if (i <= 0)
        return QStringLiteral(":/images/VideoCaptureButton/CaptureVideo_normal3.png");
    // Odd numbers 1 to 33, odd 37 to 57, then 58 and 61.
    const int n = i <= 17 ? 2 * i - 1 : i <= 28 ? 2 * (i - 18) + 37 : i == 29 ? 58 : 61;
    // Padded to four digits: picture 17 gives 33 and so Sampling_Capture0033.png.
    return QStringLiteral(":/images/VideoCaptureButton/Sampling_Capture%1.png").arg(n, 4, 10, QLatin1Char('0'));
}

void CustomRecordButton::InitIcons()
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    setFixedSize(52, 52);
    delete m_pHitRect;
    m_pHitRect = new QRect(0, 0, 52, 52);
    setGeometry(*m_pHitRect);
    connect(m_pAnimationTimer, SIGNAL(timeout()), this, SLOT(updateIcon()));
}

const QIcon& CustomRecordButton::Icon(int i)
{
    // Read on first use: the loop shows only while a recording runs.
    if (m_Icons[i].isNull())
        m_Icons[i].addFile(PicturePath(i), QSize(), QIcon::Normal, QIcon::Off);
    return m_Icons[i];
}

void CustomRecordButton::StartAnimation()
{
    m_bAnimating = true;
    m_nFrameIndex = 1;
    m_pAnimationTimer->start(Timing::Ms(50));
    repaint();
}

void CustomRecordButton::StopAnimation()
{
    m_bAnimating = false;
    m_nFrameIndex = 0;
    m_pAnimationTimer->stop();
    repaint();
}

void CustomRecordButton::stopPlay()
{
    if (m_bAnimating)
        StopAnimation();
}

void CustomRecordButton::updateIcon()
{
    ++m_nFrameIndex;
    // After picture 30 the index reaches 31 and goes back to 1; the still picture 0 stays out of
    // the loop.
    if (m_nFrameIndex > AnimationPictures)
        m_nFrameIndex = 1;
    repaint();
}

void CustomRecordButton::setDisabled(bool disabled) { QPushButton::setDisabled(disabled); }
void CustomRecordButton::setEnabled(bool enabled) { QPushButton::setEnabled(enabled); }

void CustomRecordButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is not a second press.
    event->ignore();
}

bool CustomRecordButton::hitButton(const QPoint& pos) const
{
    // With true the edge does not count: of the 52 pixels across, 1 to 50 take a click.
    return m_pHitRect ? m_pHitRect->contains(pos, true) : QPushButton::hitButton(pos);
}

void CustomRecordButton::paintEvent(QPaintEvent*)
{
    const QRect r = m_pHitRect ? *m_pHitRect : rect();
    const int i = m_nFrameIndex >= 0 && m_nFrameIndex <= AnimationPictures ? m_nFrameIndex : 0;
    const QPixmap pixmap = Icon(i).pixmap(r.size(), isEnabled() ? QIcon::Normal : QIcon::Disabled,
                                             isChecked() ? QIcon::On : QIcon::Off);
    QPainter painter(this);
    painter.drawPixmap(QRectF(r), pixmap, QRectF(pixmap.rect()));
}
