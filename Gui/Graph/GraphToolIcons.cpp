/*
 * Turns a tool number and a button state into a resource path, and wraps the picture found there
 * as an icon, or as a pixmap for the tool bar's corner button. Both entry points call
 * RegisterPictures before they use a path.
 */
#include "Gui/Graph/GraphToolIcons.h"

#include "Base/Pictures.h"
#include "App/Window/LazyIcon.h"

#include <QString>

namespace {
// Picture stems of the tools 0 to 12; the print tool (13) shows the table's printer.
const char* const Stems[] = {"Zoom-to-selection", "Pan",           "Autoscale",       "First-cursor",
                             "Second-cursor",     "Add-annotation", "Move-annotation", "Properties",
                             "Split-graph",       "Export-to-Excel", "Predict",        "Add-Prediction",
                             "Erase-prediction"};
constexpr int StemCount = int(sizeof(Stems) / sizeof(Stems[0]));

QString Path(int tool, ToolIconState state)
{
    // A number outside the table, such as 13 or -1, takes the printer's pictures. The state then
    // indexes print[], so the enum's order (normal, rollover, pressed, disabled) must match that
    // array.
    if (tool < 0 || tool >= StemCount) {
        const char* const print[] = {"normal", "Rollover", "press", "disable"};
        return QStringLiteral(":/images/table/Print_%1.png").arg(QLatin1String(print[state]));
    }
    const QString stem = QLatin1String(Stems[tool]);
    switch (state) {
    case ToolIconRollover:
        // The move tool's rollover picture has always been spelt this way.
        return QStringLiteral(":/images/GraphToolbar/Graph_ Rollover/%1_Rollover.png")
            .arg(tool == 6 ? QStringLiteral("Move-annotatio") : stem);
    case ToolIconPressed: return QStringLiteral(":/images/GraphToolbar/Graph_Press/%1_press.png").arg(stem);
    case ToolIconDisabled: return QStringLiteral(":/images/GraphToolbar/Graph_Disable/%1_disable.png").arg(stem);
    // Normal is the default case, so a state outside the enum still yields a path for a tool in
    // the table.
    default: return QStringLiteral(":/images/GraphToolbar/Graph_Normal/%1_normal.png").arg(stem);
    }
}
}  // namespace

QIcon GraphToolIcon(int tool, ToolIconState state)
{
    RegisterPictures();
    return LazyIcon(Path(tool, state));
}

QPixmap GraphToggleIcon(bool toolbarShown)
{
    RegisterPictures();
    return QPixmap(toolbarShown ? QStringLiteral(":/images/GraphToolbar/Closing-toolbar.png")
                                : QStringLiteral(":/images/GraphToolbar/Opening-toolbar.png"));
}
