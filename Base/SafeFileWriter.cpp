/*
 * Gathers bytes in memory and passes them by direct system writes to a temporary file, which takes
 * the target's name only at the end. After Open, QIODevice::write reaches writeData, which fills
 * m_Buffer and hands full loads to WriteOut; Commit sends the rest, syncs and renames. The first
 * failure is kept in m_Failure and makes later writes and Commit fail. A writer destroyed without
 * a successful Commit discards its temporary.
 */
#include "Base/SafeFileWriter.h"

#include "Base/Paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One hook for all writers in the process; atomic because writers may run on different threads.
std::atomic<CSafeFileWriter::SystemWrite> g_SystemWrite{nullptr};

// Large enough that a save is a few hundred system calls, small enough not
// to double the memory of a big project.
constexpr int BufferBytes = 1 << 20;

// Sorts errno values by what the user can act on: a quota or file size limit counts as a full
// disk, a missing folder as not writable. EIO, for one, falls to WriteError.
CSafeFileWriter::Failure FailureOf(int systemError)
{
    switch (systemError) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
    case EFBIG:
        return CSafeFileWriter::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
    case ENOENT:
    case ENOTDIR:
    case EISDIR:
        return CSafeFileWriter::NotWritable;
    default:
        return CSafeFileWriter::WriteError;
    }
}

}  // namespace

void CSafeFileWriter::SetSystemWriteForTests(SystemWrite write) { g_SystemWrite = write; }

CSafeFileWriter::CSafeFileWriter(const QString& path) : m_Path(path) {}

CSafeFileWriter::~CSafeFileWriter()
{
    if (!m_bCommitted)
        Cancel();
}

int CSafeFileWriter::Handle() const
{
    return m_pSave ? m_pSave->handle() : -1;
}

void CSafeFileWriter::Fail(int systemError)
{
    Fail(FailureOf(systemError), QString::fromLocal8Bit(strerror(systemError)));
}

void CSafeFileWriter::Fail(Failure failure, const QString& text)
{
    if (m_Failure != NoFailure)
        return;  // the first reason is the one that counts
    m_Failure = failure;
    m_SystemText = text;
    // Must follow both assignments, since ErrorText builds its words from them.
    setErrorString(ErrorText());
}

bool CSafeFileWriter::Open()
{
    // What the name (through any links) is now; a folder is left to the
    // save file, which refuses it as not writable.
    struct stat target {};
    // stat fails for a target that does not exist yet, so a new file passes this check.
    if (::stat(QFile::encodeName(m_Path).constData(), &target) == 0 && !S_ISREG(target.st_mode)
        && !S_ISDIR(target.st_mode)) {
        Fail(NotAFile, Paths::NotAFileReason(target.st_mode));
        return false;
    }
    // Cleared so that a stale value is not taken for the reason; a refusal that sets no errno is
    // reported as EACCES, hence NotWritable.
    errno = 0;
    m_pSave = std::make_unique<QSaveFile>(m_Path);
    if (!m_pSave->open(QIODevice::WriteOnly | QIODevice::Unbuffered) || Handle() < 0) {
        Fail(errno != 0 ? errno : EACCES);
        m_pSave.reset();
        return false;
    }
    m_Buffer.reserve(BufferBytes);
    return QIODevice::open(QIODevice::WriteOnly);
}

bool CSafeFileWriter::WriteOut(const char* data, qint64 size)
{
    const int fd = Handle();
    const SystemWrite hook = g_SystemWrite.load();
    while (size > 0) {
        // The system may take only part of the block; the loop goes on from the first byte not
        // taken.
        const ssize_t n = hook ? hook(fd, data, size_t(size)) : ::write(fd, data, size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            Fail(n < 0 ? errno : ENOSPC);  // a write that takes nothing has no room
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

bool CSafeFileWriter::FlushBuffer()
{
    if (m_Failure != NoFailure)
        return false;
    const bool ok = WriteOut(m_Buffer.constData(), m_Buffer.size());
    // Unlike clear(), this keeps the reserved memory for the next load.
    m_Buffer.resize(0);
    return ok;
}

qint64 CSafeFileWriter::writeData(const char* data, qint64 size)
{
    if (m_Failure != NoFailure || Handle() < 0)
        return -1;
    // With 1,000,000 bytes held, 100,000 more would pass 1,048,576: the buffer goes out first,
    // which keeps the order, and the new bytes are then buffered. A block of 600,000 would be
    // written directly.
    if (m_Buffer.size() + size > BufferBytes) {
        if (!FlushBuffer())
            return -1;
        if (size > BufferBytes / 2)  // big blocks go out as they are
            return WriteOut(data, size) ? size : -1;
    }
    // The total never exceeds BufferBytes here, so the cast to int loses nothing.
    m_Buffer.append(data, int(size));
    return size;
}

bool CSafeFileWriter::Commit()
{
    // Reached without an open save file, as before Open or after Cancel; an earlier reason is
    // kept.
    if (Handle() < 0) {
        if (m_Failure == NoFailure)
            Fail(EBADF);
        return false;
    }
    bool ok = FlushBuffer();
    if (ok) {
        ok = m_pSave->flush() && m_pSave->error() == QFileDevice::NoError;
        if (!ok)
            Fail(EIO);
    }
    // Synced before the rename, or a crash could leave the target's name on data that never
    // reached the disk.
    if (ok && ::fsync(Handle()) != 0) {
        Fail(errno);
        ok = false;
    }
    if (!ok) {
        Cancel();
        return false;
    }
    if (!m_pSave->commit()) {
        Fail(m_pSave->error() == QFileDevice::RenameError ? EACCES : EIO);
        Cancel();
        return false;
    }
    m_bCommitted = true;
    QIODevice::close();
    return true;
}

void CSafeFileWriter::Cancel()
{
    m_pSave.reset();  // an uncommitted save file removes its temporary
    m_Buffer.clear();
    if (isOpen())
        QIODevice::close();
}

bool CSafeFileWriter::Copy(const QString& from, const QString& to, QString* targetError)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    CSafeFileWriter out(to);
    const auto failed = [&]() {
        // A failure to read the source leaves targetError untouched, which lets the caller tell
        // the two sides apart.
        if (targetError && out.Error() != NoFailure)
            *targetError = out.ErrorText();
        return false;
    };
    if (!out.Open())
        return failed();
    // An empty source skips the loop and still commits an empty target.
    while (!in.atEnd()) {
        const QByteArray block = in.read(BufferBytes);
        if (block.isEmpty() || out.write(block) != block.size())
            return failed();  // a source that cannot be read on is not copied
    }
    return out.Commit() || failed();
}

QString CSafeFileWriter::ErrorText() const { return FailureText(m_Failure, m_SystemText); }

QString CSafeFileWriter::FailureText(Failure failure, const QString& systemText)
{
    switch (failure) {
    case NoFailure:
        return QString();
    case DiskFull:
        return QCoreApplication::translate("CSafeFileWriter", "The disk is full.");
    case NotWritable:
        return QCoreApplication::translate("CSafeFileWriter",
                                           "The file or its folder cannot be written to (no permission, or a "
                                           "read-only disk).");
    case NotAFile:
        return systemText.isEmpty() ? QCoreApplication::translate("Paths", "It is not a regular file.") : systemText;
    case WriteError:
        break;
    }
    return QCoreApplication::translate("CSafeFileWriter", "The disk reported an error: %1").arg(systemText);
}
