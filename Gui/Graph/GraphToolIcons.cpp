#include "Gui/Graph/GraphToolIcons.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int Size = 24;

QColor Ink(ToolIconState state)
{
    switch (state) {
    case ToolIconRollover: return QColor(47, 119, 188);
    case ToolIconPressed: return QColor(20, 60, 110);
    case ToolIconDisabled: return QColor(150, 150, 150);
    default: return QColor(48, 48, 48);
    }
}

void DrawCursorMark(QPainter& p, int x)
{
    p.drawLine(x, 3, x, 21);
    p.drawEllipse(QPoint(x, 12), 3, 3);
}

void DrawGlyph(QPainter& p, int tool)
{
    switch (tool) {
    case 0:  // zoom: a magnifier
        p.drawEllipse(QRect(4, 4, 11, 11));
        p.drawLine(13, 13, 20, 20);
        break;
    case 1:  // pan: four arrows
        p.drawLine(12, 3, 12, 21);
        p.drawLine(3, 12, 21, 12);
        p.drawPolyline(QPolygon({QPoint(9, 6), QPoint(12, 3), QPoint(15, 6)}));
        p.drawPolyline(QPolygon({QPoint(9, 18), QPoint(12, 21), QPoint(15, 18)}));
        p.drawPolyline(QPolygon({QPoint(6, 9), QPoint(3, 12), QPoint(6, 15)}));
        p.drawPolyline(QPolygon({QPoint(18, 9), QPoint(21, 12), QPoint(18, 15)}));
        break;
    case 2:  // autoscale: a frame with corner arrows
        p.drawRect(QRect(6, 6, 12, 12));
        p.drawLine(3, 3, 8, 8);
        p.drawLine(21, 21, 16, 16);
        break;
    case 3: DrawCursorMark(p, 12); break;
    case 4:
        DrawCursorMark(p, 7);
        DrawCursorMark(p, 17);
        break;
    case 5:  // add annotation: a label and a plus
        p.drawRect(QRect(3, 5, 12, 8));
        p.drawLine(18, 14, 18, 22);
        p.drawLine(14, 18, 22, 18);
        break;
    case 6:  // move annotation: a label and an arrow
        p.drawRect(QRect(3, 5, 12, 8));
        p.drawLine(10, 13, 20, 21);
        p.drawPolyline(QPolygon({QPoint(15, 21), QPoint(20, 21), QPoint(20, 16)}));
        break;
    case 7:  // properties: a gear-like wheel
        p.drawEllipse(QRect(6, 6, 12, 12));
        p.drawEllipse(QRect(10, 10, 4, 4));
        for (int k = 0; k < 4; ++k) {
            p.save();
            p.translate(12, 12);
            p.rotate(45 * k);
            p.drawLine(0, -9, 0, 9);
            p.restore();
        }
        break;
    case 8:  // copy: two sheets
        p.drawRect(QRect(3, 3, 11, 13));
        p.drawRect(QRect(9, 8, 11, 13));
        break;
    case 9:  // export: a table
        p.drawRect(QRect(3, 4, 18, 16));
        p.drawLine(3, 9, 21, 9);
        p.drawLine(9, 4, 9, 20);
        p.drawLine(15, 4, 15, 20);
        break;
    case 10: {  // predict: a dashed curve
        QPen pen = p.pen();
        pen.setStyle(Qt::DashLine);
        p.setPen(pen);
        QPainterPath path(QPointF(3, 20));
        path.cubicTo(QPointF(9, 2), QPointF(15, 22), QPointF(21, 4));
        p.drawPath(path);
        break;
    }
    case 11:  // add prediction: a curve and a plus
        p.drawArc(QRect(2, 6, 14, 14), 0, 180 * 16);
        p.drawLine(18, 14, 18, 22);
        p.drawLine(14, 18, 22, 18);
        break;
    case 12:  // erase prediction: an eraser
        p.drawPolygon(QPolygon({QPoint(4, 16), QPoint(12, 6), QPoint(20, 12), QPoint(12, 21)}));
        p.drawLine(8, 11, 16, 17);
        break;
    default:  // print: a printer
        p.drawRect(QRect(3, 9, 18, 8));
        p.drawRect(QRect(7, 3, 10, 6));
        p.drawRect(QRect(7, 15, 10, 6));
        break;
    }
}
}  // namespace

QPixmap GraphToolIcon(int tool, ToolIconState state)
{
    QPixmap pixmap(Size, Size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (state == ToolIconRollover || state == ToolIconPressed)
        p.fillRect(pixmap.rect(), state == ToolIconPressed ? QColor(168, 211, 231) : QColor(222, 236, 244));
    p.setPen(QPen(Ink(state), 1.6));
    p.setBrush(Qt::NoBrush);
    DrawGlyph(p, tool);
    return pixmap;
}

QPixmap GraphToggleIcon(bool toolbarShown)
{
    QPixmap pixmap(Size, Size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(48, 48, 48));
    const QPolygon down({QPoint(5, 8), QPoint(19, 8), QPoint(12, 17)});
    const QPolygon up({QPoint(5, 17), QPoint(19, 17), QPoint(12, 8)});
    p.drawPolygon(toolbarShown ? down : up);
    return pixmap;
}
