#pragma once
#include <QAbstractButton>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <QWidget>

// Texts of shown labels and buttons below `dialog` wider than their widget
// (a button's minus `buttonMargin` for its frame), as "name: text needs N of M".
inline QStringList ClippedTexts(const QWidget* dialog, int buttonMargin = 0)
{
    QStringList clipped;
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->isVisibleTo(dialog))
            continue;
        if (label->wordWrap()) {
            const int lines = label->heightForWidth(label->width());
            if (lines > label->height())
                clipped << QStringLiteral("%1: \"%2\" needs %3 of %4 px in height")
                               .arg(label->objectName(), label->text()).arg(lines).arg(label->height());
            continue;
        }
        // Rich text lays itself out: its size hint is the width it needs.
        const int need = Qt::mightBeRichText(label->text())
                             ? label->sizeHint().width() - 2 * label->frameWidth()
                             : label->fontMetrics().horizontalAdvance(label->text());
        if (need > label->contentsRect().width())
            clipped << QStringLiteral("%1: \"%2\" needs %3 of %4 px")
                           .arg(label->objectName(), label->text()).arg(need).arg(label->contentsRect().width());
    }
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        QString text = button->text();
        text.remove(QLatin1Char('&'));
        if (text.isEmpty() || !button->isVisibleTo(dialog))
            continue;
        const int need = button->fontMetrics().horizontalAdvance(text);
        if (need > button->width() - buttonMargin)
            clipped << QStringLiteral("%1: \"%2\" needs %3 of %4 px")
                           .arg(button->objectName(), text).arg(need).arg(button->width() - buttonMargin);
    }
    return clipped;
}

// The first cut text below `root`, with room for a button's frame; empty when
// every text fits.
inline QString CutText(const QWidget* root)
{
    return ClippedTexts(root, 8).value(0);
}
