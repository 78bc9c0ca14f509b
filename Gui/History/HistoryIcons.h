#pragma once
#include <QIcon>
#include <QPixmap>
#include <QString>

// The history's pictures.
// The delete button: normal, disabled, pressed (active) and rollover (selected).
QIcon HistoryDeleteIcon();
// A run's picture by its icon path (CDataFolder::GetIconPath): the normal,
// video-sync or video-analysis folder.
QPixmap HistoryFolderPixmap(const QString& iconPath);
// What a series row shows until its kind's icon is set.
QPixmap HistoryRowPlaceholder();
