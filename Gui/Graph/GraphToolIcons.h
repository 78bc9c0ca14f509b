#pragma once
#include <QIcon>
#include <QPixmap>

// The graph tool bar's pictures: one per tool (CGraphWindow::ToolIndex) in
// each of the four states a MultiAction shows, decoded when first drawn.
enum ToolIconState { ToolIconNormal, ToolIconRollover, ToolIconPressed, ToolIconDisabled };
QIcon GraphToolIcon(int tool, ToolIconState state);
// The corner button: "close" (a down arrow) while the tool bar shows.
QPixmap GraphToggleIcon(bool toolbarShown);
