#include "Base/SafeFileWriter.h"
#include "FullDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/mount.h>
#include <unistd.h>

namespace {
QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QStringList Entries(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}
}  // namespace

// The writer every saved file goes through: a file is replaced whole or not
// at all, and a failure says why.
class TestSafeFileWriter : public QObject
{
    Q_OBJECT
private slots:
    // Written in pieces of every size around the buffer: the bytes arrive
    // in order; an uncommitted writer leaves the old file and no temporary.
    void writesWholeOrNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("f.bin");
        QVERIFY(QFile(path).open(QIODevice::WriteOnly));
        QByteArray expected;
        {
            CSafeFileWriter w(path);
            QVERIFY(w.Open());
            for (int n : {1, 1000, 1 << 19, (1 << 20) + 3, 7, 3 << 20}) {
                const QByteArray piece(n, char('a' + n % 26));
                QCOMPARE(w.write(piece), qint64(n));
                expected += piece;
            }
            QVERIFY(w.Commit());
            QCOMPARE(w.Error(), CSafeFileWriter::NoFailure);
        }
        QCOMPARE(ReadFile(path), expected);
        {
            CSafeFileWriter w(path);
            QVERIFY(w.Open());
            w.write("never committed");
        }
        QCOMPARE(ReadFile(path), expected);
        QCOMPARE(Entries(dir.path()), QStringList{"f.bin"});
    }

    // A copy appears whole or not at all.
    void copies()
    {
        QTemporaryDir dir;
        const QString from = dir.filePath("video.avi");
        const QByteArray bytes(3 << 20, 'v');
        {
            QFile f(from);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        QVERIFY(CSafeFileWriter::Copy(from, dir.filePath("copy.avi")));
        QCOMPARE(ReadFile(dir.filePath("copy.avi")), bytes);
        QVERIFY(!CSafeFileWriter::Copy(dir.filePath("none.avi"), dir.filePath("x.avi")));
        CFullDisk disk;
        QVERIFY(disk.Fill());
        QVERIFY(!CSafeFileWriter::Copy(from, disk.FilePath("copy.avi")));
        QVERIFY(!QFile::exists(disk.FilePath("copy.avi")));
    }

    // A read-only disk and a folder that is not there are "not writable";
    // a full device is "full".
    void reasons()
    {
        QTemporaryDir dir;
        CSafeFileWriter missing(dir.filePath("no/such/folder.svb"));
        QVERIFY(!missing.Open());
        QCOMPARE(missing.Error(), CSafeFileWriter::NotWritable);
        QVERIFY(!missing.ErrorText().isEmpty());

        CSafeFileWriter full(QStringLiteral("/dev/full"));
        QVERIFY(full.Open());
        full.write("x");
        QVERIFY(!full.Commit());
        QCOMPARE(full.Error(), CSafeFileWriter::DiskFull);

        QTemporaryDir ro;
        const QString path = QDir(ro.path()).filePath("old.svb");
        QVERIFY(QFile(path).open(QIODevice::WriteOnly));
        bool mounted = false;
        if (geteuid() == 0) {
            mounted = ::mount("tmpfs", qPrintable(ro.path()), "tmpfs", MS_RDONLY, "size=16k") == 0;
        } else {
            QFile::setPermissions(ro.path(), QFile::ReadOwner | QFile::ExeOwner);
            mounted = true;
        }
        QVERIFY(mounted);
        CSafeFileWriter w(path);
        const bool opened = w.Open();
        if (geteuid() == 0)
            ::umount2(qPrintable(ro.path()), MNT_DETACH);
        else
            QFile::setPermissions(ro.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!opened);
        QCOMPARE(w.Error(), CSafeFileWriter::NotWritable);
    }
};

QTEST_GUILESS_MAIN(TestSafeFileWriter)
#include "tst_safefilewriter.moc"
