#include "Gui/History/HistoryIcons.h"

#include "Base/Pictures.h"

#include <QHash>
#include <QPainter>

namespace {
constexpr int Size = 24;

QPixmap Blank()
{
    QPixmap pm(Size, Size);
    pm.fill(Qt::transparent);
    return pm;
}
}  // namespace

QIcon HistoryDeleteIcon()
{
    RegisterPictures();
    // Loaded once; every row shares the pictures.
    static const QIcon shared = [] {
        QIcon icon;
        icon.addFile(QStringLiteral(":/images/History/delet_normal.png"), QSize(), QIcon::Normal);
        icon.addFile(QStringLiteral(":/images/History/delet_disable.png"), QSize(), QIcon::Disabled);
        icon.addFile(QStringLiteral(":/images/History/delet_press.png"), QSize(), QIcon::Active);
        icon.addFile(QStringLiteral(":/images/History/delet_rollover.png"), QSize(), QIcon::Selected);
        return icon;
    }();
    return shared;
}

QPixmap HistoryFolderPixmap(const QString& iconPath)
{
    RegisterPictures();
    // The paths come as "://images/..."; a run without one shows the plain folder.
    QString path = iconPath.isEmpty() ? QStringLiteral(":/images/History/folder_normal.png") : iconPath;
    if (path.startsWith(QLatin1String("://")))
        path.remove(1, 1);
    // Every run row shows one of a few pictures: each is loaded once.
    static QHash<QString, QPixmap> loaded;
    auto it = loaded.constFind(path);
    if (it == loaded.constEnd())
        it = loaded.insert(path, QPixmap(path));
    return it.value();
}

QPixmap HistoryRowPlaceholder()
{
    // Drawn once; every row shares it.
    static const QPixmap shared = [] {
        QPixmap pm = Blank();
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(120, 120, 120), 1.5));
        p.setBrush(QColor(230, 230, 230));
        p.drawRoundedRect(QRectF(4, 4, 16, 16), 3, 3);
        p.drawPolyline(QPolygonF({QPointF(7, 15), QPointF(10, 11), QPointF(13, 13), QPointF(17, 8)}));
        return pm;
    }();
    return shared;
}
