#pragma once
#include <QString>

// Where settings and user data live. Both come from QStandardPaths, so tests
// switch to throw-away folders with QStandardPaths::setTestModeEnabled(true).
namespace Paths {
// A settings file in the per-user configuration location.
QString ConfigFile(const QString& fileName);
// The "Sciventa" folder under the user's documents, created when missing;
// empty when there is no documents location.
QString DocumentsDataDir();
}  // namespace Paths
