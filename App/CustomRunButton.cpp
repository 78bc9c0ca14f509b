/*
 * Draws the start/stop button from pictures chosen by a frame number and the experiment mode, and
 * remembers whether a run is shown. The play methods set the frame and ask for a repaint;
 * paintEvent then gets the picture through Icon, which loads it on first use. While the timer
 * runs, updateIcon moves the frame on. InitIcons has to come first: without its rectangle nothing
 * is painted or hit, and the sub-buttons are placed from the size it sets.
 */
#include "App/CustomRunButton.h"

#include "Base/Timing.h"

#include <QMenu>
#include <QPainter>
#include <QTimer>

CustomRunButton::CustomRunButton(QWidget* parent) : QPushButton(parent), m_pAnimationTimer(new QTimer(this)) {}

CustomRunButton::~CustomRunButton()
{
    // The rectangle is no QObject, so no parent frees it. The timer and the menu button are
    // children; deleting them here takes them off the child list, so the base class does not
    // delete them again.
    delete m_pIconRect;
    delete m_pAnimationTimer;
    if (m_bHasMenuButton)
        delete m_pMenuButton;
}

void CustomRunButton::InitIcons()
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    setFixedWidth(ButtonSize);
    setFixedHeight(ButtonSize);
    if (!m_pIconRect)
        m_pIconRect = new QRect(0, 0, ButtonSize, ButtonSize);
    setGeometry(*m_pIconRect);
    // Unique, so that a second InitIcons does not make each tick advance two frames.
    connect(m_pAnimationTimer, SIGNAL(timeout()), this, SLOT(updateIcon()), Qt::UniqueConnection);
}

void CustomRunButton::CreateMenuButton(QMenu* menu)
{
    m_bHasMenuButton = true;
    const int w = width(), h = height();
    m_pMenuButton = new QPushButton(this);
    m_pMenuButton->setFlat(true);
    m_pMenuButton->setStyleSheet(QStringLiteral("background-color: white;"));
    // Uses the width read before the widening: a 60 by 60 button grows to 75, and the menu button
    // covers x 60 to 74 and y 35 to 54.
    setFixedWidth(w + 15);
    m_pMenuButton->setMenu(menu);
    m_pMenuButton->setGeometry(w, h - 25, 15, 20);
}

void CustomRunButton::CreateManualButton()
{
    // Needs the narrow width: from 60 the sub-button spans x 60 to 101, which just fits into
    // ExtendedWidth.
    const int w = width(), h = height();
    m_pManualButton = new QPushButton(this);
    m_pManualButton->setFlat(true);
    m_pManualButton->setGeometry(w, h - 48, 42, 42);
    m_pManualButton->setStyleSheet(QStringLiteral(
        "QPushButton {background-image: url(:/images/RunButton/ManualSampling_normal.png);}"
        "QPushButton :pressed {background-image: url(:/images/RunButton/ManualSampling_press.png);  border-style: none;}"
        "QPushButton :hover {background-image: url(:/images/RunButton/ManualSampling_rollover.png);}"
        "QPushButton :disabled {background-image: url(:/images/RunButton/ManualSampling_disabled.png);}"));
}

void CustomRunButton::SetExtended(bool extended)
{
    const int w = extended ? ExtendedWidth : ButtonSize;
    setFixedWidth(w);
    resize(w, height());
    if (m_pManualButton)
        m_pManualButton->setVisible(extended);
    update();
}

void CustomRunButton::StartPlay()
{
    m_FrameIndex = WaitFrame;
    m_bPlaying = true;
    update();
}

void CustomRunButton::StartAnimation()
{
    m_bPlaying = true;
    m_FrameIndex = FirstAnimationFrame;
    m_pAnimationTimer->start(Timing::Ms(100));
    update();
}

void CustomRunButton::StopAnimation()
{
    m_FrameIndex = IdleFrame;
    m_bPlaying = false;
    m_pAnimationTimer->stop();
    update();
}

bool CustomRunButton::IsAnimating() const { return m_pAnimationTimer->isActive(); }

void CustomRunButton::stopPlay()
{
    if (m_bPlaying)
        StopAnimation();
}

void CustomRunButton::updateIcon()
{
    ++m_FrameIndex;
    // Frame 63 is followed by 3, which keeps the idle, waiting and stop pictures out of the loop.
    if (m_FrameIndex > LastAnimationFrame)
        m_FrameIndex = FirstAnimationFrame;
    update();
}

const QIcon& CustomRunButton::Icon(int frame, int set)
{
    // Read on first use: decoding all 128 pictures cost start-up a tenth of
    // its time, and most frames show only while a run goes on.
    QIcon& icon = m_Icons[frame][set];
    if (icon.isNull()) {
        static const QString fixed[3][2] = {
            {QStringLiteral(":/images/RunButton/normal-sampling/sampling_auto.png"),
             QStringLiteral(":/images/RunButton/timing/sampling_event.png")},
            {QStringLiteral(":/images/RunButton/triggerWait.png"), QStringLiteral(":/images/RunButton/triggerWait.png")},
            {QStringLiteral(":/images/RunButton/stop.png"), QStringLiteral(":/images/RunButton/stop.png")},
        };
        static const QString stems[2] = {QStringLiteral("://images/RunButton/normal-sampling/64_sampling"),
                                         QStringLiteral("://images/RunButton/timing/64_measuring")};
        // The animation files count from 1: frame 3 reads 0001 and frame 63 reads 0061. Neither
        // index is checked, so callers pass a frame of 0 to 63 and a set of 0 or 1.
        const QString path = frame < FirstAnimationFrame ? fixed[frame][set]
                                                         : stems[set] + QString::asprintf("%04d.png", frame - 2);
        icon.addFile(path, QSize(), QIcon::Normal, QIcon::Off);
    }
    return icon;
}

void CustomRunButton::setDisabled(bool disabled) { QWidget::setDisabled(disabled); }
void CustomRunButton::setEnabled(bool enabled) { QWidget::setEnabled(enabled); }

// The base class would treat the second press of a double click as a new press; swallowing it
// leaves one released signal per double click.
void CustomRunButton::mouseDoubleClickEvent(QMouseEvent*) {}

void CustomRunButton::paintEvent(QPaintEvent*)
{
    if (!m_pIconRect)
        return;
    const int set = m_ExperimentMode == 1 ? 1 : 0;
    const int frame = m_FrameIndex >= 0 && m_FrameIndex <= LastAnimationFrame ? m_FrameIndex : IdleFrame;
    const QPixmap pixmap = Icon(frame, set).pixmap(m_pIconRect->size(), isEnabled() ? QIcon::Normal : QIcon::Disabled,
                                                      isChecked() ? QIcon::On : QIcon::Off);
    QPainter painter(this);
    painter.drawPixmap(*m_pIconRect, pixmap, pixmap.rect());
}

bool CustomRunButton::hitButton(const QPoint& pos) const
{
    if (!m_pIconRect)
        return false;
    // Strictly inside: x and y from 1 to 58 count, and the part added by widening does not.
    return m_pIconRect->contains(pos, true);
}
