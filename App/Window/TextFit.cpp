#include "App/Window/TextFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextFrameFormat>
#include <QToolButton>
#include <QWidget>

#include <cmath>

namespace {
// The font a widget had before it was first fitted.
const char* const OriginalFontProperty = "sv_fitOriginalFont";
// The text and size a widget was last fitted for.
const char* const FittedForProperty = "sv_fitFittedFor";
// Set on a label that keeps one line.
const char* const ShrinkOnlyProperty = "sv_fitShrinkOnly";

constexpr qreal PointStep = 0.5;

bool IsRich(const QLabel* label)
{
    switch (label->textFormat()) {
    case Qt::RichText:
        return true;
    case Qt::AutoText:
        return Qt::mightBeRichText(label->text());
    default:
        return false;
    }
}

// The room the label's text is drawn in, as QLabel reckons it.
QRect TextRoom(const QLabel* label)
{
    QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    if (label->indent() > 0) {
        const Qt::Alignment align = label->alignment();
        if (align & Qt::AlignLeft)
            room.setLeft(room.left() + label->indent());
        if (align & Qt::AlignRight)
            room.setRight(room.right() - label->indent());
        if (align & Qt::AlignTop)
            room.setTop(room.top() + label->indent());
        if (align & Qt::AlignBottom)
            room.setBottom(room.bottom() - label->indent());
    }
    return room;
}

// The size `label`'s text takes in `font`, broken into lines no wider than
// `width` when `wrap` (a word wider than that makes the result wider).
QSize TextSize(const QLabel* label, const QFont& font, bool wrap, int width)
{
    if (IsRich(label)) {
        QTextDocument doc;
        doc.setDefaultFont(font);
        doc.setHtml(label->text());
        QTextFrameFormat frame = doc.rootFrame()->frameFormat();
        frame.setMargin(0);
        doc.rootFrame()->setFrameFormat(frame);
        QTextOption option = doc.defaultTextOption();
        option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
        doc.setDefaultTextOption(option);
        doc.setTextWidth(wrap ? width : -1);
        const QSizeF size = doc.size();
        return QSize(int(std::ceil(size.width())), int(std::ceil(size.height())));
    }
    int flags = Qt::TextExpandTabs | (wrap ? Qt::TextWordWrap : 0);
    flags |= label->buddy() ? Qt::TextShowMnemonic : 0;
    const QFontMetrics metrics(font);
    return metrics.boundingRect(0, 0, wrap ? width : QWIDGETSIZE_MAX, QWIDGETSIZE_MAX, flags, label->text()).size();
}

bool LabelFitsIn(const QLabel* label, const QFont& font, bool wrap)
{
    const QRect room = TextRoom(label);
    const QSize need = TextSize(label, font, wrap, room.width());
    // A descent that reaches under the rectangle is tolerated; a lost line is not.
    const int slack = QFontMetrics(font).descent();
    return need.width() <= room.width() && need.height() <= room.height() + slack;
}

bool HasText(const QLabel* label)
{
    const QPixmap* pixmap = label->pixmap();
    return !label->text().isEmpty() && !(pixmap && !pixmap->isNull()) && !label->movie();
}

// The width of a button's text and icon, and the room the style leaves them.
QPair<int, int> ButtonNeedAndRoom(const QAbstractButton* button, const QFont& font)
{
    QString text = button->text();
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    const int iconWidth = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    const int need = QFontMetrics(font).horizontalAdvance(text) + iconWidth;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(button))
        contents = QStyle::SE_RadioButtonContents;
    if (auto* push = qobject_cast<const QPushButton*>(button)) {
        if (push->isFlat())
            option.features |= QStyleOptionButton::Flat;
        if (push->autoDefault() || push->isDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
    }
    int room = button->width();
    if (qobject_cast<const QToolButton*>(button)) {
        // A tool button sizes itself in its bar; only a too-narrow one counts.
        room = button->width() - 2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    } else {
        room = button->style()->subElementRect(contents, &option, button).width();
    }
    return qMakePair(need, room);
}

bool ShowsText(const QAbstractButton* button)
{
    if (button->text().isEmpty())
        return false;
    if (auto* tool = qobject_cast<const QToolButton*>(button))
        return tool->toolButtonStyle() != Qt::ToolButtonIconOnly;
    return true;
}

QFont OriginalFont(QWidget* widget)
{
    const QVariant stored = widget->property(OriginalFontProperty);
    if (stored.isValid())
        return stored.value<QFont>();
    widget->setProperty(OriginalFontProperty, widget->font());
    return widget->font();
}

QFont Sized(QFont font, qreal points)
{
    font.setPointSizeF(points);
    return font;
}

void SetFontIfOther(QWidget* widget, const QFont& font)
{
    if (widget->font() != font)
        widget->setFont(font);
}

TextFit::Way StoredWay(const QLabel* label)
{
    return label->property(ShrinkOnlyProperty).toBool() ? TextFit::Way::ShrinkOnly : TextFit::Way::WrapThenShrink;
}

QString FitKey(const QWidget* widget, const QString& text)
{
    return text + QLatin1Char('\x1f') + QString::number(widget->width()) + QLatin1Char('x')
        + QString::number(widget->height());
}

// Fits the texts of a window each time it is shown and at each paint of a
// label or button whose text or size changed since it was fitted.
class FitWatcher : public QObject
{
public:
    explicit FitWatcher(QWidget* root) : QObject(root), m_pRoot(root) { Watch(); }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (object == m_pRoot && event->type() == QEvent::Show) {
            Watch();
            TextFit::FitAll(m_pRoot);
        } else if (event->type() == QEvent::Paint) {
            if (auto* label = qobject_cast<QLabel*>(object))
                Refit(label, label->text());
            else if (auto* button = qobject_cast<QAbstractButton*>(object))
                Refit(button, button->text());
        }
        return false;
    }

private:
    void Watch()
    {
        m_pRoot->removeEventFilter(this);
        m_pRoot->installEventFilter(this);
        for (QWidget* child : m_pRoot->findChildren<QWidget*>()) {
            if (qobject_cast<QLabel*>(child) || qobject_cast<QAbstractButton*>(child)) {
                child->removeEventFilter(this);
                child->installEventFilter(this);
            }
        }
    }

    static void Refit(QWidget* widget, const QString& text)
    {
        if (widget->property(FittedForProperty).toString() == FitKey(widget, text))
            return;
        if (auto* label = qobject_cast<QLabel*>(widget))
            TextFit::FitLabel(label, StoredWay(label));
        else
            TextFit::FitButton(static_cast<QAbstractButton*>(widget));
    }

    QPointer<QWidget> m_pRoot;
};
}  // namespace

namespace TextFit {
bool Fits(const QLabel* label)
{
    return !HasText(label) || LabelFitsIn(label, label->font(), label->wordWrap());
}

bool Fits(const QAbstractButton* button)
{
    if (!ShowsText(button))
        return true;
    const QPair<int, int> needAndRoom = ButtonNeedAndRoom(button, button->font());
    return needAndRoom.first <= needAndRoom.second;
}

bool FitLabel(QLabel* label, Way way)
{
    label->setProperty(FittedForProperty, FitKey(label, label->text()));
    if (way == Way::ShrinkOnly)
        label->setProperty(ShrinkOnlyProperty, true);
    if (!HasText(label))
        return true;
    const QFont original = OriginalFont(label);
    bool wrap = label->wordWrap() && way != Way::ShrinkOnly;
    if (LabelFitsIn(label, original, wrap)) {
        SetFontIfOther(label, original);
        return true;
    }
    if (way == Way::WrapThenShrink && !wrap && LabelFitsIn(label, original, true)) {
        label->setWordWrap(true);
        SetFontIfOther(label, original);
        return true;
    }
    if (way == Way::WrapThenShrink && !wrap) {
        label->setWordWrap(true);
        wrap = true;
    }
    for (qreal points = original.pointSizeF() - PointStep; points >= MinimumPointSize; points -= PointStep) {
        const QFont smaller = Sized(original, points);
        if (LabelFitsIn(label, smaller, wrap)) {
            SetFontIfOther(label, smaller);
            return true;
        }
    }
    SetFontIfOther(label, Sized(original, MinimumPointSize));
    return false;
}

bool FitButton(QAbstractButton* button)
{
    button->setProperty(FittedForProperty, FitKey(button, button->text()));
    if (!ShowsText(button))
        return true;
    const QFont original = OriginalFont(button);
    for (qreal points = original.pointSizeF(); points >= MinimumPointSize; points -= PointStep) {
        const QFont font = Sized(original, points);
        const QPair<int, int> needAndRoom = ButtonNeedAndRoom(button, font);
        if (needAndRoom.first <= needAndRoom.second) {
            SetFontIfOther(button, font);
            return true;
        }
    }
    SetFontIfOther(button, Sized(original, MinimumPointSize));
    return false;
}

void FitAll(QWidget* root)
{
    for (QLabel* label : root->findChildren<QLabel*>())
        FitLabel(label, StoredWay(label));
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>())
        FitButton(button);
}

void KeepFitted(QWidget* root)
{
    if (!root->findChild<FitWatcher*>(QString(), Qt::FindDirectChildrenOnly))
        new FitWatcher(root);
}
}  // namespace TextFit
