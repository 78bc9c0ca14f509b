#include "Base/Paths.h"
#include "Base/Constants.h"

#include "Base/SafeFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace Paths {
QString ConfigFile(const QString& fileName)
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::ConfigLocation);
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

bool EditSettingsFile(const QString& path, const std::function<void(QSettings&)>& edit)
{
    // Settings files are a few lines; anything else (a device, a huge file)
    // is not read for them.
    constexpr qint64 MaxSettingsBytes = 1024 * 1024;
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return false;
    const QString draft = scratch.filePath(QStringLiteral("draft.ini"));
    const QFileInfo old(path);
    // Nothing is read through a link either: what it names would end up in
    // a file of ours.
    if (old.isFile() && !old.isSymLink() && old.size() <= MaxSettingsBytes)
        QFile::copy(path, draft);
    // A damaged file is started afresh rather than left as it is.
    if (QSettings(draft, QSettings::IniFormat).status() != QSettings::NoError)
        QFile::remove(draft);
    int keys = 0;
    {
        QSettings file(draft, QSettings::IniFormat);
        edit(file);
        file.sync();
        if (file.status() != QSettings::NoError)
            return false;
        keys = file.allKeys().size();
    }
    {
        const QSettings check(draft, QSettings::IniFormat);
        if (check.status() != QSettings::NoError || check.allKeys().size() != keys)
            return false;  // the draft did not reach its disk whole
    }
    QFile in(draft);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = in.readAll();
    QDir().mkpath(old.absolutePath());
    // The link goes, not what it names: that may be any file the user (or
    // root) can write.
    if (old.isSymLink() && !QFile::remove(path))
        return false;
    CSafeFileWriter out(path);
    return out.Open() && out.write(bytes) == bytes.size() && out.Commit();
}
}  // namespace Paths
