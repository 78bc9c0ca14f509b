#pragma once
#include "Base/ShellExport.h"
#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <memory>
#include <sys/types.h>

class QSaveFile;

// Writes a file whole or not at all. Every byte goes through one buffer of
// our own and is handed to the system with a checked write; the file is then
// synced to the disk and only after that renamed over the old one. Any
// failure on the way (disk full, no permission, an I/O error) leaves the old
// file byte for byte and tells why.
//
// Needed because QSaveFile::commit() in Qt 5.15 drops the result of its
// last flush: on a full disk it replaces the old file with an empty or cut
// one and answers true.
//
// A target that exists and is not a regular file (or a link to one) is
// refused at Open: a pipe would hold the writer until some reader came, a
// device would take the bytes as it pleases, and renaming over either would
// put a file in the place of the user's pipe or device.
//
// Threads: one writer belongs to one thread.
class CSafeFileWriter : public QIODevice
{
public:
    enum Failure {
        NoFailure = 0,
        NotWritable,  // no permission, a read-only disk, a missing folder
        DiskFull,     // no space (or quota) left
        WriteError,   // any other error of the system
        NotAFile,     // the target is a pipe, a device or a socket
    };

    explicit CSafeFileWriter(const QString& path);
    // An uncommitted writer discards what it wrote; the old file stays.
    ~CSafeFileWriter() override;

    // Opens for writing. False with Error() set when the file (or its
    // temporary beside it) cannot be created.
    bool Open();
    // Writes out the buffer, syncs and replaces the target. False with
    // Error() set on any failure; the target is then unchanged.
    bool Commit();
    // Drops what was written; the target stays as it was.
    void Cancel();

    // Copies the file `from` to `to` through a writer: `to` appears only
    // whole. False when `from` cannot be read or `to` cannot be written;
    // in the second case `targetError` (when given) tells why.
    SV_SHELL_EXPORT static bool Copy(const QString& from, const QString& to, QString* targetError = nullptr);

    Failure Error() const { return m_Failure; }
    // The reason in words for the user, translated.
    QString ErrorText() const;
    // `systemText` is the system's words for WriteError and the kind of
    // target for NotAFile.
    static QString FailureText(Failure failure, const QString& systemText = QString());

    bool isSequential() const override { return true; }

    // Tests replace the system's write() to play a failing disk where no
    // small file system can be mounted; null restores the real one.
    using SystemWrite = ssize_t (*)(int fd, const void* data, size_t size);
    static void SetSystemWriteForTests(SystemWrite write);

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool WriteOut(const char* data, qint64 size);
    bool FlushBuffer();
    void Fail(int systemError);
    void Fail(Failure failure, const QString& text);
    int Handle() const;

    QString m_Path;
    std::unique_ptr<QSaveFile> m_pSave;  // replaces the target on commit
    QByteArray m_Buffer;
    Failure m_Failure = NoFailure;
    QString m_SystemText;
    bool m_bCommitted = false;
};
