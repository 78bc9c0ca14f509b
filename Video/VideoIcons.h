#pragma once
#include <QIcon>
#include <QString>

// The video window's tool pictures, drawn here under their resource names
// ("://images/Video/Play_normal.png"): the glyph comes from the part before
// "_", the state (normal, press, rollover, disable) from the part after it.
QIcon VideoIcon(const QString& name);
