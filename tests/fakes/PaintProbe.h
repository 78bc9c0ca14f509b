#pragma once
#include <QEvent>
#include <QImage>
#include <QPaintEvent>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <QWidget>

// Counts the paint events a widget receives and gathers what they covered.
struct PaintCounter : QObject {
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            ++count;
            painted += static_cast<QPaintEvent*>(e)->region();
        }
        return false;
    }
    void Reset()
    {
        count = 0;
        painted = QRegion();
    }
    int count = 0;
    QRegion painted;
};

// What the screen shows of `part` of a widget (all of it by default): the
// top-level window's backing store, not a fresh rendering.
inline QImage OnScreen(QWidget* w, QRect part = QRect())
{
    if (part.isNull())
        part = w->rect();
    QWidget* top = w->window();
    const QPoint at = w->mapTo(top, part.topLeft());
    return top->screen()
        ->grabWindow(top->winId(), at.x(), at.y(), part.width(), part.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The widget drawn afresh, the same part.
inline QImage Rendered(QWidget* w, QRect part = QRect())
{
    return w->grab(part.isNull() ? w->rect() : part).toImage().convertToFormat(QImage::Format_RGB32);
}
