#include "Base/SafeFileWriter.h"
#include "FullDisk.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/mount.h>
#include <sys/stat.h>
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
    // a full disk is "full".
    void reasons()
    {
        QTemporaryDir dir;
        CSafeFileWriter missing(dir.filePath("no/such/folder.svb"));
        QVERIFY(!missing.Open());
        QCOMPARE(missing.Error(), CSafeFileWriter::NotWritable);
        QVERIFY(!missing.ErrorText().isEmpty());

        {
            CFullDisk disk;
            QVERIFY(disk.Fill());
            CSafeFileWriter full(disk.FilePath("x.svb"));
            if (full.Open())  // a mounted full disk may refuse even the temporary
                full.write("x");
            QVERIFY(!full.Commit());
            QCOMPARE(full.Error(), CSafeFileWriter::DiskFull);
        }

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

    // A target that is no regular file is refused at once, with the kind in
    // words, and stays what it was: a pipe is never waited on, a device
    // never written to. A link to a regular file is written through.
    void refusesWhatIsNoFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("why");  // empty: written
        QTest::newRow("pipe") << "fifo" << "It is a pipe, not a file.";
        QTest::newRow("link to a pipe") << "linkfifo" << "It is a pipe, not a file.";
        QTest::newRow("device") << "device" << "It is a device, not a file.";
        QTest::newRow("link to a device") << "linkdevice" << "It is a device, not a file.";
        QTest::newRow("link to a file") << "linkfile" << "";
    }

    void refusesWhatIsNoFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, why);
        QTemporaryDir dir;
        const QString fifo = dir.filePath("pipe");
        const QString plain = dir.filePath("plain.svb");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(QFile(plain).open(QIODevice::WriteOnly));
        QString path = dir.filePath("target.svb");
        if (kind == "fifo")
            path = fifo;
        else if (kind == "device")
            path = QStringLiteral("/dev/full");
        else
            QVERIFY(QFile::link(kind == "linkfifo" ? fifo : kind == "linkdevice" ? QStringLiteral("/dev/full") : plain,
                                path));
        QElapsedTimer took;
        took.start();
        CSafeFileWriter w(path);
        const bool opened = w.Open();
        QVERIFY2(took.elapsed() < Deadline::Ms(1000), qPrintable(QString::number(took.elapsed())));
        if (why.isEmpty()) {
            QVERIFY(opened);
            w.write("new");
            QVERIFY(w.Commit());
            QCOMPARE(ReadFile(plain), QByteArray("new"));
            return;
        }
        QVERIFY(!opened);
        QCOMPARE(w.Error(), CSafeFileWriter::NotAFile);
        QCOMPARE(w.ErrorText(), why);
        QCOMPARE(w.write("x"), qint64(-1));
        QVERIFY(!w.Commit());
        QCOMPARE(w.Error(), CSafeFileWriter::NotAFile);
        QVERIFY(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
        QCOMPARE(QFileInfo(path).isSymLink(), kind.startsWith("link"));
        // No temporary left beside them.
        QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
        left.sort();
        QStringList expected{"pipe", "plain.svb"};
        if (kind.startsWith("link"))
            expected << "target.svb";
        QCOMPARE(left, expected);
    }
};

QTEST_GUILESS_MAIN(TestSafeFileWriter)
#include "tst_safefilewriter.moc"
