#pragma once
#include <QPixmap>

// The graph tool bar's pictures: one per tool (CGraphWindow::ToolIndex) in
// each of the four states a MultiAction shows.
enum ToolIconState { ToolIconNormal, ToolIconRollover, ToolIconPressed, ToolIconDisabled };
QPixmap GraphToolIcon(int tool, ToolIconState state);
// The corner button: "close" (a down arrow) while the tool bar shows.
QPixmap GraphToggleIcon(bool toolbarShown);
