#pragma once
#include <QIcon>
#include <QString>

// The video window's tool pictures by their resource names
// ("://images/Video/Play_normal.png"), drawn under Resources/images/src/Video.
QIcon VideoIcon(const QString& name);
