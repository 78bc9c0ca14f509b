#include "Base/Paths.h"
#include "Base/Constants.h"

#include "Base/CoreAccess.h"
#include "Base/SafeFileWriter.h"
#include "Base/SciventaSignals.h"
#include "Base/Trace.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Settings files are a few lines; anything else (a device, a huge file)
// is not read for them.
constexpr qint64 MaxSettingsBytes = 1024 * 1024;


// The system's reason as a sentence.
QString SystemText(int error) { return QString::fromLocal8Bit(std::strerror(error)) + QLatin1Char('.'); }

QString NotReadText(const QString& path, const QString& why)
{
    return QCoreApplication::translate("Paths", "The settings file %1 was not read. %2 Sciventa4 uses its default settings.")
        .arg(QDir::toNativeSeparators(path), why);
}

// Settings files whose last problem the user has been told of: a save that
// keeps failing (a full disk, a folder without write permission) is told
// once, not at every change of a setting.
QMutex g_ToldMutex;
QSet<QString> g_Told;

// Shows the text through the hub. Posted: settings are read while the main
// window is being built, before the hub is connected to its message box,
// and written from worker threads too.
void Tell(const QString& path, const QString& text)
{
    {
        QMutexLocker lock(&g_ToldMutex);
        if (g_Told.contains(path))
            return;
        g_Told.insert(path);
    }
    Trace(qPrintable(text), 1);
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    QMetaObject::invokeMethod(
        app,
        [text]() {
            if (CSciventaSignals* hub = CoreAccess::Signals())
                hub->SignalGuiModallessMsg(QCoreApplication::translate("CLogicManager", "Sciventa4"), text, true);
        },
        Qt::QueuedConnection);
}

void Untold(const QString& path)
{
    QMutexLocker lock(&g_ToldMutex);
    g_Told.remove(path);
}

// The bytes of a settings file, or false with the reason when it is no
// regular file or cannot be read.
bool ReadSmallFile(const QString& path, QByteArray* bytes, QString* why, bool* tooLarge)
{
    QFile file(path);
    if (!Paths::OpenRegularFile(file, why))
        return false;
    *bytes = file.read(MaxSettingsBytes + 1);
    *tooLarge = bytes->size() > MaxSettingsBytes;
    return true;
}

bool WriteDraft(const QString& draft, const QByteArray& bytes)
{
    QFile out(draft);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.flush();
}

// QSettings reads a file when it is first asked for something: its status
// means nothing before that.
bool Parses(const QString& file)
{
    QSettings settings(file, QSettings::IniFormat);
    settings.allKeys();
    return settings.status() == QSettings::NoError;
}
}  // namespace

namespace Paths {
QString NotAFileReason(mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return QCoreApplication::translate("Paths", "It is a folder, not a file.");
    if (S_ISFIFO(mode) || S_ISSOCK(mode))
        return QCoreApplication::translate("Paths", "It is a pipe, not a file.");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("Paths", "It is a device, not a file.");
    return QCoreApplication::translate("Paths", "It is not a regular file.");
}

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

bool OpenRegularFile(QFile& file, QString* why)
{
    const QByteArray name = QFile::encodeName(file.fileName());
    const auto refuse = [why](const QString& reason) {
        if (why)
            *why = reason;
        return false;
    };
    // The type is looked at before anything is opened: opening a device can
    // act on it (a serial port's lines), opening a pipe can wait.
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return refuse(SystemText(errno));
    if (!S_ISREG(info.st_mode))
        return refuse(NotAFileReason(info.st_mode));
    // Not blocking either, should it have been swapped for a pipe since;
    // what was opened is then looked at again.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return refuse(SystemText(errno));
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const QString reason = NotAFileReason(info.st_mode);
        ::close(fd);
        return refuse(reason.isEmpty() ? QCoreApplication::translate("Paths", "It is not a regular file.") : reason);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return refuse(file.errorString());
    }
    return true;
}

void ReadSettingsFile(const QString& path, const std::function<void(QSettings&)>& read)
{
    Untold(path);  // what is found now is told afresh
    QTemporaryDir scratch;
    const QString draft = scratch.isValid() ? scratch.filePath(QStringLiteral("read.ini")) : QString();
    const QFileInfo info(path);
    if (!draft.isEmpty() && info.exists()) {
        QByteArray bytes;
        QString why;
        bool tooLarge = false;
        if (!ReadSmallFile(path, &bytes, &why, &tooLarge)) {
            Tell(path, NotReadText(path, why));
        } else if (tooLarge || !WriteDraft(draft, bytes) || !Parses(draft)) {
            QFile::remove(draft);
            // Set aside, not deleted: it may hold choices someone wants back.
            const QString keptAs = path + QStringLiteral(".damaged-") +
                                   QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
            const bool kept = QFile::rename(path, keptAs);
            Tell(path, NotReadText(path, kept ? QCoreApplication::translate("Paths", "It is damaged. It was kept as %1.")
                                                    .arg(QDir::toNativeSeparators(keptAs))
                                              : QCoreApplication::translate("Paths", "It is damaged.")));
        }
    }
    // A missing file reads as empty settings; so does one that was refused.
    QSettings settings(draft.isEmpty() ? QStringLiteral("/dev/null") : draft, QSettings::IniFormat);
    read(settings);
}

bool EditSettingsFile(const QString& path, const std::function<void(QSettings&)>& edit)
{
    const auto failed = [&path](const QString& reason) {
        Tell(path, QCoreApplication::translate("Paths", "Sciventa4 could not save its settings to %1. %2 Your choices stay in use until "
                                "Sciventa4 is closed.")
                       .arg(QDir::toNativeSeparators(path), reason));
        return false;
    };
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return failed(QCoreApplication::translate("Paths", "Its temporary copy could not be written."));
    const QString draft = scratch.filePath(QStringLiteral("draft.ini"));
    const QFileInfo old(path);
    // Nothing is read through a link either: what it names would end up in
    // a file of ours.
    if (old.isFile() && !old.isSymLink()) {
        QByteArray bytes;
        QString why;
        bool tooLarge = false;
        if (ReadSmallFile(path, &bytes, &why, &tooLarge) && !tooLarge)
            WriteDraft(draft, bytes);
    }
    // A damaged file is started afresh rather than left as it is.
    if (QFile::exists(draft) && !Parses(draft))
        QFile::remove(draft);
    int keys = 0;
    {
        QSettings file(draft, QSettings::IniFormat);
        edit(file);
        file.sync();
        if (file.status() != QSettings::NoError)
            return failed(QCoreApplication::translate("Paths", "Its temporary copy could not be written."));
        keys = file.allKeys().size();
    }
    {
        const QSettings check(draft, QSettings::IniFormat);
        if (check.status() != QSettings::NoError || check.allKeys().size() != keys)
            return failed(QCoreApplication::translate("Paths", "Its temporary copy could not be written."));
    }
    QFile in(draft);
    if (!in.open(QIODevice::ReadOnly))
        return failed(in.errorString());
    const QByteArray bytes = in.readAll();
    QDir().mkpath(old.absolutePath());
    // The link goes, not what it names: that may be any file the user (or
    // root) can write. A pipe or a device in the file's place goes too: a
    // write to it would wait for a reader, or reach the device.
    if (old.isDir() && !old.isSymLink())
        return failed(QCoreApplication::translate("Paths", "It is a folder, not a file."));
    const bool foreign = old.isSymLink() || (old.exists() && !old.isFile());
    if (foreign && !QFile::remove(path))
        return failed(SystemText(errno));
    CSafeFileWriter out(path);
    if (!out.Open() || out.write(bytes) != bytes.size() || !out.Commit())
        return failed(out.ErrorText());
    Untold(path);
    return true;
}
}  // namespace Paths
