#include "Gui/History/HistoryIcons.h"

#include <QPainter>

namespace {
constexpr int Size = 24;

QPixmap Blank()
{
    QPixmap pm(Size, Size);
    pm.fill(Qt::transparent);
    return pm;
}

// A cross in a round badge; the colours tell the button's state.
QPixmap DeletePicture(const QColor& fill, const QColor& ink)
{
    QPixmap pm = Blank();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ink.darker(130), 1));
    p.setBrush(fill);
    p.drawEllipse(QRectF(3.5, 3.5, 17, 17));
    p.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8.5, 8.5), QPointF(15.5, 15.5));
    p.drawLine(QPointF(15.5, 8.5), QPointF(8.5, 15.5));
    return pm;
}
}  // namespace

QIcon HistoryDeleteIcon()
{
    // Drawn once; every row shares the pictures.
    static const QIcon shared = [] {
    QIcon icon;
    icon.addPixmap(DeletePicture(QColor(236, 236, 236), QColor(170, 40, 40)), QIcon::Normal);
    icon.addPixmap(DeletePicture(QColor(240, 240, 240), QColor(180, 180, 180)), QIcon::Disabled);
    icon.addPixmap(DeletePicture(QColor(170, 40, 40), QColor(255, 255, 255)), QIcon::Active);
    icon.addPixmap(DeletePicture(QColor(225, 90, 90), QColor(255, 255, 255)), QIcon::Selected);
    return icon;
    }();
    return shared;
}

QPixmap HistoryFolderPixmap(const QString& iconPath)
{
    QPixmap pm = Blank();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 110, 30), 1));
    p.setBrush(QColor(245, 200, 90));
    p.drawRect(QRectF(2.5, 5.5, 8, 4));
    p.drawRect(QRectF(2.5, 7.5, 19, 13));
    if (iconPath.contains(QLatin1String("Video-Analysis"))) {
        // A target over the folder: tracked video.
        p.setPen(QPen(QColor(30, 90, 170), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(12, 14), 4.5, 4.5);
        p.drawLine(QPointF(12, 8), QPointF(12, 20));
        p.drawLine(QPointF(6, 14), QPointF(18, 14));
    } else if (iconPath.contains(QLatin1String("Video-Sync"))) {
        // A film frame with a play mark: a run with its video.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(50, 50, 50));
        p.drawRect(QRectF(6, 10, 12, 8));
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(10, 11.5), QPointF(10, 16.5), QPointF(14.5, 14)}));
    }
    return pm;
}

QPixmap HistoryRowPlaceholder()
{
    QPixmap pm = Blank();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 120, 120), 1.5));
    p.setBrush(QColor(230, 230, 230));
    p.drawRoundedRect(QRectF(4, 4, 16, 16), 3, 3);
    p.drawPolyline(QPolygonF({QPointF(7, 15), QPointF(10, 11), QPointF(13, 13), QPointF(17, 8)}));
    return pm;
}
