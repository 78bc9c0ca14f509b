/*
 * Paints a button whose whole face is an icon: a still one when idle, a run of numbered images
 * while animating. InitIcons comes first, since it loads the images and connects the timer that
 * steps them. The shared state is m_FrameIndex: 0 means idle, 1 up to m_Frames.size() picks a
 * frame, and paintEvent draws whatever it selects.
 */
#include "Video/CustomRecordButton.h"

#include "App/Base/Timing.h"

#include <QFile>
#include <QPainter>
#include <QTimer>

CustomRecordButton::CustomRecordButton(QWidget* parent)
    : QPushButton(parent), m_pAnimationTimer(new QTimer(this))
{
}

void CustomRecordButton::InitIcons()
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    setFixedSize(52, 52);
    connect(m_pAnimationTimer, SIGNAL(timeout()), this, SLOT(updateIcon()));
    m_IdleIcon = QIcon(QStringLiteral(":/images/VideoCaptureButton/CaptureVideo_normal3.png"));
    m_Frames.clear();
    // Frames are numbered from 0001 without gaps: the first missing file ends the sequence.
    for (int i = 1;; ++i) {
        const QString path =
            QStringLiteral(":/images/VideoCaptureButton/Sampling_Capture%1.png").arg(i, 4, 10, QLatin1Char('0'));
        if (!QFile::exists(path))
            break;
        m_Frames.append(QIcon(path));
    }
}

void CustomRecordButton::StartAnimation()
{
    m_bAnimating = true;
    m_FrameIndex = 1;
    m_pAnimationTimer->start(Timing::Ms(50));
    update();
}

void CustomRecordButton::StopAnimation()
{
    m_bAnimating = false;
    m_FrameIndex = 0;
    m_pAnimationTimer->stop();
    update();
}

void CustomRecordButton::updateIcon()
{
    ++m_FrameIndex;
    if (m_FrameIndex > m_Frames.size())
        m_FrameIndex = 1;
    update();
}

void CustomRecordButton::setEnabled(bool enabled) { QPushButton::setEnabled(enabled); }

void CustomRecordButton::paintEvent(QPaintEvent*)
{
    // With no frames loaded, the idle icon is drawn even while animating.
    const bool animated = m_FrameIndex >= 1 && m_FrameIndex <= m_Frames.size();
    const QIcon& icon = animated ? m_Frames.at(m_FrameIndex - 1) : m_IdleIcon;
    const QRect r = rect();
    QPainter painter(this);
    painter.drawPixmap(r, icon.pixmap(r.size(), isEnabled() ? QIcon::Normal : QIcon::Disabled,
                                      isChecked() ? QIcon::On : QIcon::Off));
}
