#pragma once
// A folder on a full disk. As root (as CI runs) it is a small tmpfs mounted
// for the test and filled up to the last block after the old files were put
// there; where mounting is refused, the folder is an ordinary one and every
// write of the safe writer is answered "no space left", which is what the
// writer sees on a real full disk.
#include "Base/SafeFileWriter.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <sys/mount.h>

class CFullDisk
{
public:
    CFullDisk()
    {
        m_bMounted = ::mount("tmpfs", qPrintable(m_Dir.path()), "tmpfs", 0, "size=256k") == 0;
    }
    ~CFullDisk()
    {
        CSafeFileWriter::SetSystemWriteForTests(nullptr);
        if (m_bMounted)
            ::umount2(qPrintable(m_Dir.path()), MNT_DETACH);
    }
    CFullDisk(const CFullDisk&) = delete;
    CFullDisk& operator=(const CFullDisk&) = delete;

    bool Mounted() const { return m_bMounted; }
    QString FilePath(const QString& name) const { return m_Dir.filePath(name); }

    // Puts a file there while there is still room.
    bool Put(const QString& name, const QByteArray& bytes) const
    {
        QFile f(FilePath(name));
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
    }

    // From now on the disk has no room left. True when it really is full.
    bool Fill()
    {
        if (!m_bMounted) {
            CSafeFileWriter::SetSystemWriteForTests([](int, const void*, size_t) -> ssize_t {
                errno = ENOSPC;
                return -1;
            });
            return true;
        }
        QFile filler(FilePath(QStringLiteral(".filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
        // The last partial block: a byte at a time until none fits.
        while (filler.write("f", 1) == 1) {
        }
        return true;
    }

private:
    QTemporaryDir m_Dir;
    bool m_bMounted = false;
};
