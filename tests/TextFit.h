#pragma once
#include <QAbstractButton>
#include <QLabel>
#include <QString>
#include <QWidget>

// The first shown label or button below `root` whose text is cut, as
// "name needs N of M" pixels; empty when every text fits.
inline QString CutText(const QWidget* root)
{
    for (QWidget* w : root->findChildren<QWidget*>()) {
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w))
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            text = button->text();
        if (!w->isVisible() || text.isEmpty())
            continue;
        const int room = qobject_cast<QLabel*>(w) ? w->contentsRect().width() : w->width() - 8;
        const int needs = w->fontMetrics().horizontalAdvance(text);
        if (needs > room)
            return QStringLiteral("%1 needs %2 of %3").arg(w->objectName()).arg(needs).arg(room);
    }
    return QString();
}
