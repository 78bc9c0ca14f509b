#pragma once
#include <QRect>

class QAbstractButton;
class QComboBox;
class QLabel;
class QWidget;

// Keeps texts whole in dialogs and workspace windows. Their sizes were chosen
// for narrower fonts than many desktops have, and translations run longer
// than the English texts: a label that does not fit its rectangle takes a smaller
// font or wraps at word boundaries, a button takes a smaller font. Rectangles
// placed by hand never change; a label placed by a layout may ask it for the
// height of its wrapped lines.
//
// A rich text that fixes its own size in points cannot shrink; such texts
// leave the size to the label's font.
namespace TextFit {
// What a label may do to fit.
enum class Way {
    ShrinkThenWrap,  // a little smaller first, then lines broken at word boundaries, smaller again if need be
    ShrinkOnly,      // keep one line (a link, a number): shrink only
};

// The smallest size a text is taken down to, in points.
constexpr qreal MinimumPointSize = 6.0;

// Marks a label whose text must stay on one line (a link, an address): when
// fitted, it only shrinks.
void KeepOnOneLine(QLabel* label);

// The part of `widget` its window shows, in its own coordinates: a widget
// reaching past an edge of one of its parents is cut there (the edges of a
// scrolled view excepted: the user scrolls to what lies beyond).
QRect ShownPart(const QWidget* widget);

// The width the style leaves a button's text and icon, less what the
// button's parents cut off.
int ButtonTextRoom(const QAbstractButton* button);

bool Fits(const QLabel* label);
bool Fits(const QAbstractButton* button);
// Whether a combo box shows its current text whole (its list is as wide as
// its widest entry anyway).
bool Fits(const QComboBox* combo);

// Fits one widget from the font it had the first time it was fitted, so a
// shorter text set later gets its full size back. Returns whether it fits now.
bool FitLabel(QLabel* label, Way way = Way::ShrinkThenWrap);
bool FitButton(QAbstractButton* button);
// A combo box whose current text is wider than its field takes a smaller font.
bool FitCombo(QComboBox* combo);

// Fits every label, button and combo box under `root` (hidden ones included, since they
// may be shown later).
void FitAll(QWidget* root);

// Fits `root`'s texts now, and each label's, button's and combo box's again at its first
// paint after its text or size changed.
void KeepFitted(QWidget* root);

// From now on every dialog, every workspace sub-window and every window of a
// fixed size (minimum and maximum sizes equal) is kept fitted, from its first
// paint on: their texts were laid out for other fonts and shorter words.
void KeepWindowsFitted();
}  // namespace TextFit
