#pragma once
#include <QString>

#include <functional>
#include <sys/types.h>

class QFile;
class QSettings;

// Where settings and user data live. Both come from QStandardPaths, so tests
// switch to throw-away folders with QStandardPaths::setTestModeEnabled(true).
namespace Paths {
// A settings file in the per-user configuration location.
QString ConfigFile(const QString& fileName);
// The "Sciventa" folder under the user's documents, created when missing;
// empty when there is no documents location.
QString DocumentsDataDir();

// Why a file of this type (st_mode) is not read or written as a file, in
// words for the user; empty for a regular file.
QString NotAFileReason(mode_t mode);

// Opens `file` (its name set) for reading only when it is a regular file or
// a link to one. A pipe, a device or a folder is refused without waiting on
// it (a pipe nobody writes to would block an ordinary open for ever); `why`
// then gets the reason in words for the user.
bool OpenRegularFile(QFile& file, QString* why = nullptr);

// Reads a settings file: `read` gets the settings as the file holds them,
// parsed from a scratch copy. A missing file gives empty settings. One that
// is no regular file (or a link to one), cannot be read, or cannot be
// parsed gives empty settings too, and the user is told once; a file that
// cannot be parsed is first set aside as "<name>.damaged-<date and time>",
// so the next write starts a sound one.
void ReadSettingsFile(const QString& path, const std::function<void(QSettings&)>& read);

// Changes a settings file: `edit` gets the settings as the file holds them
// (none when it is missing, a link or no small regular file), in a scratch copy
// laid out by QSettings; the copy, read back whole, then replaces the file
// through the safe writer, so a full disk never leaves a cut one. A file
// that is a symbolic link, a pipe or a device is replaced by a regular file:
// what it names is never written. False when nothing was written; the user
// is then told, with the file and the reason, once until a write of that
// file succeeds again.
bool EditSettingsFile(const QString& path, const std::function<void(QSettings&)>& edit);
}  // namespace Paths
