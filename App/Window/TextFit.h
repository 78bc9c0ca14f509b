#pragma once
#include <QtGlobal>

class QAbstractButton;
class QLabel;
class QWidget;

// Keeps texts whole in windows of a fixed size. The sizes were chosen for
// narrower fonts than many desktops have, and translations run longer than
// the English texts: a label that does not fit its rectangle wraps at word
// boundaries or takes a smaller font, a button takes a smaller font. The
// rectangles themselves never change.
//
// A rich text that fixes its own size in points cannot shrink; such texts
// leave the size to the label's font.
namespace TextFit {
// What a label may do to fit.
enum class Way {
    WrapThenShrink,  // break lines at word boundaries; shrink when a word or the lines still do not fit
    ShrinkOnly,      // keep one line (a link, a number): shrink only
};

// The smallest size a text is taken down to, in points.
constexpr qreal MinimumPointSize = 6.0;

bool Fits(const QLabel* label);
bool Fits(const QAbstractButton* button);

// Fits one widget from the font it had the first time it was fitted, so a
// shorter text set later gets its full size back. Returns whether it fits now.
bool FitLabel(QLabel* label, Way way = Way::WrapThenShrink);
bool FitButton(QAbstractButton* button);

// Fits every label and button under `root` (hidden ones included, since they
// may be shown later without passing here again).
void FitAll(QWidget* root);

// Fits `root`'s texts each time it is shown and whenever its language or a
// child's text changes while it is shown. `root` owns the watcher.
void KeepFitted(QWidget* root);
}  // namespace TextFit
