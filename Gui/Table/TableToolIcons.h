#pragma once
#include <QPixmap>

// The table tool bar's pictures.
enum class TableToolIcon { Font, Print };
enum class TableIconState { Normal, Rollover, Pressed, Disabled };
QPixmap TableToolPixmap(TableToolIcon icon, TableIconState state);
// The corner button: a "close" arrow while the tool bar shows.
QPixmap TableTogglePixmap(bool toolbarShown);
