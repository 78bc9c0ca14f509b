/*
 * Turns a tool bar icon and its state, or the toggle button's state, into a resource path and
 * loads that picture, calling RegisterPictures before each load.
 */
#include "Gui/Table/TableToolIcons.h"

#include "Base/Pictures.h"

#include <QString>

QPixmap TableToolPixmap(TableToolIcon icon, TableIconState state)
{
    RegisterPictures();
    // Indexed by TableIconState, so the order must match that enum.
    const char* const suffixes[] = {"normal", "Rollover", "press", "disable"};
    return QPixmap(QStringLiteral(":/images/table/%1_%2.png")
                       .arg(icon == TableToolIcon::Font ? QStringLiteral("Properties") : QStringLiteral("Print"),
                            QLatin1String(suffixes[int(state)])));
}

QPixmap TableTogglePixmap(bool toolbarShown)
{
    RegisterPictures();
    return QPixmap(toolbarShown ? QStringLiteral(":/images/GraphToolbar/Closing-toolbar.png")
                                : QStringLiteral(":/images/GraphToolbar/Opening-toolbar.png"));
}
