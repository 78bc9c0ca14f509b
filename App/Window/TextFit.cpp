#include "App/Window/TextFit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextFrameFormat>
#include <QToolButton>
#include <QWidget>

#include <cmath>

namespace {
// The font a widget had before it was first fitted.
const char* const OriginalFontProperty = "sv_fitOriginalFont";
// The font the last fitting left it with.
const char* const FittedFontProperty = "sv_fitFittedFont";
// The text and size a widget was last fitted for.
const char* const FittedForProperty = "sv_fitFittedFor";
// Set on a label that keeps one line.
const char* const ShrinkOnlyProperty = "sv_fitShrinkOnly";
// Set on a window whose texts are kept fitted.
const char* const FittedWindowProperty = "sv_fitWindow";

constexpr qreal PointStep = 0.5;
// How far a label shrinks before it may break its lines.
constexpr qreal FirstShrink = 0.8;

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

// The room the label's text is drawn in, as QLabel reckons it, less what
// its parents cut off.
QRect TextRoom(const QLabel* label)
{
    const int m = label->margin();
    QRect room = label->contentsRect().adjusted(m, m, -m, -m);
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
    return room & TextFit::ShownPart(label);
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
    // Glyphs rarely fill the font's whole line height: up to half a line
    // under the rectangle goes unseen; a lost line does not.
    const int slack = QFontMetrics(font).lineSpacing() / 2;
    return need.width() <= room.width() && need.height() <= room.height() + slack;
}

bool HasText(const QLabel* label)
{
    return !label->text().isEmpty() && label->pixmap(Qt::ReturnByValue).isNull() && !label->movie();
}

bool ShowsText(const QAbstractButton* button)
{
    if (button->text().isEmpty())
        return false;
    if (auto* tool = qobject_cast<const QToolButton*>(button))
        return tool->toolButtonStyle() != Qt::ToolButtonIconOnly;
    return true;
}

// Whether a button's text and icon fit the room its style draws them in.
bool ButtonFitsIn(const QAbstractButton* button, const QFont& font)
{
    const int iconWidth = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    const int need = QFontMetrics(font).size(Qt::TextShowMnemonic, button->text()).width() + iconWidth;
    return need <= TextFit::ButtonTextRoom(button);
}

// Whether a combo box's current text and icon fit its edit field. An editable
// one scrolls its text in its line edit.
bool ComboFitsIn(const QComboBox* combo, const QFont& font)
{
    if (combo->isEditable() || combo->currentText().isEmpty())
        return true;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.frame = combo->hasFrame();
    option.currentText = combo->currentText();
    option.currentIcon = combo->itemIcon(combo->currentIndex());
    option.iconSize = combo->iconSize();
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                                       combo)
        & TextFit::ShownPart(combo);
    const int icon = option.currentIcon.isNull() ? 0 : option.iconSize.width() + 4;
    return QFontMetrics(font).horizontalAdvance(option.currentText) + icon <= field.width();
}

// The font the widget's own code gave it: the one it had when first fitted,
// unless its code has set another since the last fitting.
QFont OriginalFont(QWidget* widget)
{
    const QVariant stored = widget->property(OriginalFontProperty);
    const QVariant fitted = widget->property(FittedFontProperty);
    if (stored.isValid() && fitted.isValid() && fitted.value<QFont>() == widget->font())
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
    widget->setProperty(FittedFontProperty, widget->font());
}

QString FitKey(const QWidget* widget, const QString& text)
{
    return text + QLatin1Char('\x1f') + QString::number(widget->width()) + QLatin1Char('x')
        + QString::number(widget->height());
}

bool LayoutHolds(QLayout* layout, const QWidget* widget)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget || (item->layout() && LayoutHolds(item->layout(), widget)))
            return true;
    }
    return false;
}

bool PlacedByLayout(const QWidget* widget)
{
    const QWidget* parent = widget->parentWidget();
    return parent && parent->layout() && LayoutHolds(parent->layout(), widget);
}

TextFit::Way StoredWay(const QLabel* label)
{
    return label->property(ShrinkOnlyProperty).toBool() ? TextFit::Way::ShrinkOnly : TextFit::Way::ShrinkThenWrap;
}

bool IsFittedWindow(const QWidget* window)
{
    if (window->property(FittedWindowProperty).toBool())
        return true;
    if (qobject_cast<const QDialog*>(window) || qobject_cast<const QMdiSubWindow*>(window))
        return true;
    return window->isWindow() && window->minimumSize() == window->maximumSize();
}

// Fits a label or button at its first paint after its text or size changed,
// when it belongs to a window whose texts are kept fitted.
class FitPainter : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        if (auto* label = qobject_cast<QLabel*>(object)) {
            if (Changed(label, label->text()) && InFittedWindow(label))
                TextFit::FitLabel(label, StoredWay(label));
        } else if (auto* button = qobject_cast<QAbstractButton*>(object)) {
            if (Changed(button, button->text()) && InFittedWindow(button))
                TextFit::FitButton(button);
        } else if (auto* combo = qobject_cast<QComboBox*>(object)) {
            if (Changed(combo, combo->currentText()) && InFittedWindow(combo))
                TextFit::FitCombo(combo);
        }
        return false;
    }

private:
    static bool Changed(const QWidget* widget, const QString& text)
    {
        return widget->property(FittedForProperty).toString() != FitKey(widget, text);
    }
    static bool InFittedWindow(const QWidget* widget)
    {
        for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget())
            if ((w->isWindow() || qobject_cast<const QMdiSubWindow*>(w)) && IsFittedWindow(w))
                return true;
        return false;
    }
};

void InstallPainter()
{
    static QPointer<FitPainter> painter;
    if (!painter && qApp) {
        painter = new FitPainter(qApp);
        qApp->installEventFilter(painter);
    }
}
}  // namespace

namespace TextFit {
QRect ShownPart(const QWidget* widget)
{
    QRect shown = widget->rect();
    QPoint offset;
    for (const QWidget* w = widget; !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
        offset -= w->pos();
        const QWidget* parent = w->parentWidget();
        // Inside a scrolled view (or the workspace) the user can scroll: the
        // view's edges do not count.
        auto* view = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
        if (view && view->viewport() == parent)
            break;
        shown &= QRect(offset, parent->size());
    }
    return shown;
}

int ButtonTextRoom(const QAbstractButton* button)
{
    const QRect shown = ShownPart(button);
    if (qobject_cast<const QToolButton*>(button)) {
        const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        return shown.width() - 2 * frame;
    }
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
    else if (auto* push = qobject_cast<const QPushButton*>(button); push && (push->autoDefault() || push->isDefault()))
        option.features |= QStyleOptionButton::AutoDefaultButton;
    return (button->style()->subElementRect(contents, &option, button) & shown).width();
}

void KeepOnOneLine(QLabel* label) { label->setProperty(ShrinkOnlyProperty, true); }

bool Fits(const QLabel* label)
{
    return !HasText(label) || LabelFitsIn(label, label->font(), label->wordWrap());
}

bool Fits(const QAbstractButton* button)
{
    return !ShowsText(button) || ButtonFitsIn(button, button->font());
}

bool Fits(const QComboBox* combo) { return ComboFitsIn(combo, combo->font()); }

bool FitLabel(QLabel* label, Way way)
{
    label->setProperty(FittedForProperty, FitKey(label, label->text()));
    if (way == Way::ShrinkOnly)
        KeepOnOneLine(label);
    if (!HasText(label))
        return true;
    const QFont original = OriginalFont(label);
    // A label placed by hand has its rectangle; one placed by a layout gets
    // the height its text asks for, so only its width binds.
    const bool byLayout = PlacedByLayout(label);
    const bool mayWrap = way == Way::ShrinkThenWrap;
    bool wrap = label->wordWrap() && mayWrap;
    auto fits = [&](const QFont& font, bool wrapped) {
        if (!byLayout)
            return LabelFitsIn(label, font, wrapped);
        const int width = TextRoom(label).width();
        return TextSize(label, font, wrapped, width).width() <= width;
    };
    auto take = [&](const QFont& font, bool wrapped) {
        if (wrapped != label->wordWrap())
            label->setWordWrap(wrapped);
        SetFontIfOther(label, font);
        if (byLayout && wrapped) {
            const int lines = TextSize(label, font, true, TextRoom(label).width()).height();
            const int frame = label->height() - label->contentsRect().height() + 2 * label->margin();
            if (label->minimumHeight() < lines + frame)
                label->setMinimumHeight(lines + frame);
        }
        return true;
    };
    if (fits(original, wrap))
        return take(original, wrap);
    // A slightly smaller font first: it changes less of the window's look
    // than lines broken where the form expected one.
    const qreal firstFloor = qMax(MinimumPointSize, original.pointSizeF() * FirstShrink);
    qreal points = original.pointSizeF() - PointStep;
    for (; points >= firstFloor; points -= PointStep)
        if (fits(Sized(original, points), wrap))
            return take(Sized(original, points), wrap);
    // Then broken lines from the full size down, one line where that fits.
    if (mayWrap)
        points = original.pointSizeF();
    for (; points >= MinimumPointSize; points -= PointStep) {
        const QFont font = Sized(original, points);
        if (fits(font, false))
            return take(font, false);
        if (mayWrap && fits(font, true))
            return take(font, true);
    }
    take(Sized(original, MinimumPointSize), wrap);
    return false;
}

// Takes `widget` down from the font it first had, in steps, to the first
// size at which `fits` holds (or to the smallest size).
template <class Fits>
bool ShrinkToFit(QWidget* widget, const QString& text, Fits fits)
{
    widget->setProperty(FittedForProperty, FitKey(widget, text));
    const QFont original = OriginalFont(widget);
    for (qreal points = original.pointSizeF(); points >= TextFit::MinimumPointSize; points -= PointStep) {
        const QFont font = Sized(original, points);
        if (fits(font)) {
            SetFontIfOther(widget, font);
            return true;
        }
    }
    SetFontIfOther(widget, Sized(original, TextFit::MinimumPointSize));
    return false;
}

bool FitButton(QAbstractButton* button)
{
    if (!ShowsText(button)) {
        button->setProperty(FittedForProperty, FitKey(button, button->text()));
        return true;
    }
    return ShrinkToFit(button, button->text(), [button](const QFont& font) { return ButtonFitsIn(button, font); });
}

bool FitCombo(QComboBox* combo)
{
    return ShrinkToFit(combo, combo->currentText(), [combo](const QFont& font) { return ComboFitsIn(combo, font); });
}

void FitAll(QWidget* root)
{
    for (QLabel* label : root->findChildren<QLabel*>())
        FitLabel(label, StoredWay(label));
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>())
        FitButton(button);
    for (QComboBox* combo : root->findChildren<QComboBox*>())
        FitCombo(combo);
}

void KeepFitted(QWidget* root)
{
    root->setProperty(FittedWindowProperty, true);
    InstallPainter();
    FitAll(root);
}

void KeepWindowsFitted() { InstallPainter(); }
}  // namespace TextFit
