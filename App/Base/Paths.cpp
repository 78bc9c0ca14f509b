/*
 * Resolves two per-user locations through QStandardPaths and creates their folders on demand.
 */
#include "App/Base/Paths.h"
#include "App/Base/Constants.h"

#include <QDir>
#include <QStandardPaths>

namespace Paths {
QString ConfigFile(const QString& fileName)
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::ConfigLocation);
    // Opening a file for writing does not create its parent folder, so a missing one is made here
    // first.
    QDir().mkpath(dir);
    return QDir(dir).filePath(fileName);
}

QString DocumentsDataDir()
{
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (docs.isEmpty())
        return QString();
    QDir dir(docs);
    if (!dir.exists(DocumentsFolderName) && !dir.mkpath(DocumentsFolderName))
        return QString();
    return dir.filePath(DocumentsFolderName);
}
}  // namespace Paths
