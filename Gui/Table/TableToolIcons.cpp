#include "Gui/Table/TableToolIcons.h"

#include <QPainter>

namespace {
constexpr int Size = 24;

QColor Ink(TableIconState state)
{
    switch (state) {
    case TableIconState::Rollover: return QColor(47, 119, 188);
    case TableIconState::Pressed: return QColor(20, 60, 110);
    case TableIconState::Disabled: return QColor(150, 150, 150);
    default: return QColor(48, 48, 48);
    }
}
}  // namespace

QPixmap TableToolPixmap(TableToolIcon icon, TableIconState state)
{
    QPixmap pixmap(Size, Size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Ink(state), 1.6));
    if (icon == TableToolIcon::Font) {
        // A capital A over a baseline.
        p.drawLine(5, 19, 12, 3);
        p.drawLine(12, 3, 19, 19);
        p.drawLine(8, 13, 16, 13);
        p.drawLine(3, 22, 21, 22);
    } else {
        // A printer: paper in, body, paper out.
        p.drawRect(QRect(7, 3, 10, 6));
        p.drawRoundedRect(QRect(3, 9, 18, 8), 2, 2);
        p.drawRect(QRect(7, 14, 10, 7));
        p.drawLine(9, 17, 15, 17);
    }
    return pixmap;
}

QPixmap TableTogglePixmap(bool toolbarShown)
{
    QPixmap pixmap(Size, Size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Ink(TableIconState::Normal), 2));
    if (toolbarShown)
        p.drawPolyline(QPolygon({QPoint(15, 6), QPoint(9, 12), QPoint(15, 18)}));
    else
        p.drawPolyline(QPolygon({QPoint(9, 6), QPoint(15, 12), QPoint(9, 18)}));
    return pixmap;
}
