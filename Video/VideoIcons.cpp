#include "Video/VideoIcons.h"

#include <QFileInfo>
#include <QPainter>
#include <QPixmap>

namespace {
QColor Ink(const QString& state)
{
    const QString s = state.toLower();
    if (s.startsWith(QLatin1String("press")))
        return QColor(20, 60, 110);
    if (s.startsWith(QLatin1String("rollover")))
        return QColor(47, 119, 188);
    if (s.startsWith(QLatin1String("disable")))
        return QColor(160, 160, 160);
    return QColor(64, 64, 64);
}

void DrawGlyph(QPainter& p, const QString& glyph)
{
    const QString g = glyph.toLower();
    if (g == QLatin1String("play")) {
        p.drawPolygon(QPolygon({QPoint(8, 6), QPoint(19, 12), QPoint(8, 18)}));
    } else if (g == QLatin1String("backvideo")) {
        p.drawLine(6, 6, 6, 18);
        p.drawPolygon(QPolygon({QPoint(18, 6), QPoint(9, 12), QPoint(18, 18)}));
    } else if (g == QLatin1String("nextvideo")) {
        p.drawLine(18, 6, 18, 18);
        p.drawPolygon(QPolygon({QPoint(6, 6), QPoint(15, 12), QPoint(6, 18)}));
    } else if (g == QLatin1String("open")) {
        p.drawRect(4, 8, 16, 11);
        p.drawLine(4, 8, 8, 5);
        p.drawLine(8, 5, 12, 5);
    } else if (g == QLatin1String("setup")) {  // the camera
        p.drawRect(3, 8, 13, 10);
        p.drawPolygon(QPolygon({QPoint(16, 11), QPoint(21, 8), QPoint(21, 18), QPoint(16, 15)}));
    } else if (g == QLatin1String("source")) {
        p.drawEllipse(QPoint(12, 12), 6, 6);
        p.drawEllipse(QPoint(12, 12), 2, 2);
    } else if (g == QLatin1String("axis-source")) {
        p.drawLine(5, 4, 5, 19);
        p.drawLine(5, 19, 20, 19);
    } else if (g == QLatin1String("targeting")) {
        p.drawEllipse(QPoint(12, 12), 7, 7);
        p.drawLine(12, 2, 12, 22);
        p.drawLine(2, 12, 22, 12);
    } else if (g == QLatin1String("tracking")) {
        p.drawEllipse(QPoint(12, 12), 8, 8);
        p.drawPolygon(QPolygon({QPoint(10, 8), QPoint(16, 12), QPoint(10, 16)}));
    } else if (g == QLatin1String("trackpause")) {
        p.drawEllipse(QPoint(12, 12), 8, 8);
        p.drawLine(10, 8, 10, 16);
        p.drawLine(14, 8, 14, 16);
    } else if (g == QLatin1String("auto") || g == QLatin1String("manual")) {
        QFont f = p.font();
        f.setPixelSize(13);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter, g == QLatin1String("auto") ? QStringLiteral("A") : QStringLiteral("M"));
    } else if (g == QLatin1String("slider-dot")) {
        p.drawEllipse(QPoint(12, 12), 5, 5);
    } else {
        p.drawRect(5, 5, 14, 14);
    }
}
}  // namespace

QIcon VideoIcon(const QString& name)
{
    const QString base = QFileInfo(name).completeBaseName();
    const int cut = base.lastIndexOf(QLatin1Char('_'));
    QString glyph = cut < 0 ? base : base.left(cut);
    const QString state = cut < 0 ? QString() : base.mid(cut + 1);
    if (glyph.compare(QLatin1String("Source_Setup"), Qt::CaseInsensitive) == 0)
        glyph = QStringLiteral("source");
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = Ink(state);
    p.setPen(QPen(ink, 2));
    p.setBrush(glyph.compare(QLatin1String("Play"), Qt::CaseInsensitive) == 0 ? QBrush(ink) : QBrush());
    DrawGlyph(p, glyph);
    p.end();
    return QIcon(pixmap);
}
