#pragma once
#include <QString>

#include <functional>

class QSettings;

// Where settings and user data live. Both come from QStandardPaths, so tests
// switch to throw-away folders with QStandardPaths::setTestModeEnabled(true).
namespace Paths {
// A settings file in the per-user configuration location.
QString ConfigFile(const QString& fileName);
// The "Sciventa" folder under the user's documents, created when missing;
// empty when there is no documents location.
QString DocumentsDataDir();
// Changes a settings file: `edit` gets the settings as the file holds them
// (none when it is missing, a link or no small regular file), in a scratch copy
// laid out by QSettings; the copy, read back whole, then replaces the file
// through the safe writer, so a full disk never leaves a cut one. A file
// that is a symbolic link is replaced by a regular file: the link's target
// is never written. False when nothing was written.
bool EditSettingsFile(const QString& path, const std::function<void(QSettings&)>& edit);
}  // namespace Paths
