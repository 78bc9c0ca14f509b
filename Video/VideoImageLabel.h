#pragma once
#include <QLabel>

// The video area: shows the frames as its pixmap and leaves its mouse events
// to the window, whose handlers draw the axes and the object.
class CVideoImageLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CVideoImageLabel(QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};
