#include "Core/Data/ProjectLoader.h"
#include "Core/Data/ProjectSaver.h"
#include "FakeProjectWorkspace.h"

#include <QBuffer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

namespace {

// Expected bytes are spelled out by hand, independent of QDataStream.
struct Bytes {
    QByteArray b;
    Bytes& i16(int v) { b.append(char((v >> 8) & 0xFF)).append(char(v & 0xFF)); return *this; }
    Bytes& i32(qint64 v) { for (int s = 24; s >= 0; s -= 8) b.append(char((v >> s) & 0xFF)); return *this; }
    Bytes& f64(double v)
    {
        quint64 bits;
        memcpy(&bits, &v, 8);
        for (int s = 56; s >= 0; s -= 8) b.append(char((bits >> s) & 0xFF));
        return *this;
    }
    Bytes& text(const QString& t)
    {
        if (t.isNull())
            return i32(0xFFFFFFFFLL);
        i32(t.size() * 2);
        for (QChar c : t) i16(c.unicode());
        return *this;
    }
    Bytes& raw(const QByteArray& r) { b.append(r); return *this; }
};

const QDateTime SaveTime(QDate(2014, 3, 7), QTime(9, 41, 5));

QByteArray Header()
{
    return Bytes()
        .i16(0).text("sciventa4 project").i16(1).text("SCIVENTA4 FILE")
        .i16(2).i32(0).i32(0).i16(3).i32(0).i32(0)
        .i16(5).i32(7).i32(3).i32(2014).i16(6).i32(9).i32(41).i32(5)
        .i16(7).text("this is a comment").b;
}

// One run with a frame mark, one series with values, a derived key and an
// unset unit, a graph window and the bare full set-up tag.
void BuildSmallProject(CFakeProjectWorkspace& ws)
{
    CDataFolder* f = ws.m_Store.CreateFolder();  // id 0, "Run 1"
    const int key = ws.m_Store.CreateBranch(-1, 0.5, -1, -1, f->m_Id);
    f->AddKey(key);
    f->AddFrameMark(3, 7);
    CDataBranch* b = ws.m_Store.GetBranch(key);
    b->m_Name = QStringLiteral("T");
    b->m_Unit = QString();
    b->m_SeriesKind = 5;
    b->m_UnitPrefix = -3;
    b->m_ResultText = QStringLiteral("");
    b->AddSample(0.0, 2.5);
    b->AddSample(1.0, -1.0);
    b->m_DerivedKeys.append(9);
    ws.m_Windows.append({ProjectTag::GraphWindow, QStringLiteral("G"), 1, 2, 300, 200});
    ws.m_Windows.append({ProjectTag::FullSetupWindow, QString(), 0, 0, 0, 0});
}

QByteArray Write(CFakeProjectWorkspace& ws)
{
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    CProjectSaver::WriteProject(&ws, &buf, SaveTime);
    return buf.data();
}

bool WriteFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The reader on bytes in memory, into `ws`.
int ReadBytes(CFakeProjectWorkspace& ws, const QByteArray& data)
{
    QBuffer buf;
    buf.setData(data);
    buf.open(QIODevice::ReadOnly);
    CProjectLoader& loader = CProjectLoader::Instance();
    loader.m_pWorkspace = &ws;
    return loader.ReadProjectStream(buf);
}

constexpr int HeaderDateAt = 82;  // tags 5 and 6 (the save time) span 28 bytes
QByteArray WithoutSaveTime(const QByteArray& d) { return d.left(HeaderDateAt) + d.mid(HeaderDateAt + 28); }

}  // namespace

class TestProjectFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void goldenBytes()
    {
        CFakeProjectWorkspace ws;
        BuildSmallProject(ws);
        const int key = ws.m_Store.GetFolderAt(0)->m_Keys.at(0);
        const QByteArray expected =
            Bytes()
                .raw(Header())
                // run record
                .i16(10).i16(700).text("Run 1").i16(701).i32(0).i16(702).i32(key)
                .i16(703).i32(704).i32(3).i32(7).i16(705)
                .i16(706).raw(QByteArray(1, 0)).i16(707).text(QString()).i16(11)
                // series record
                .i16(12).i16(800).text("T").i16(801).f64(0.5).i16(802).i32(5)
                .i16(804).text(QString()).i16(820).i16(-3)
                .i16(806).i16(1000).i32(2).i16(1001).f64(0.0).f64(1.0)
                .i16(807).i16(1000).i32(2).i16(1001).f64(2.5).f64(-1.0)
                .i16(809).i32(key).i16(815).i32(-1).i16(817).i32(0).i16(818).i32(9)
                .i16(819).text("").i16(821).f64(0.5).i16(13)
                // windows
                .i16(1105).i16(1113).i16(1100).text("G").i16(1101).i32(1).i16(1102).i32(2)
                .i16(1103).i32(300).i16(1104).i32(200).i16(1114).i16(1106)
                .i16(1117)
                .b;
        QCOMPARE(Write(ws).toHex(' '), expected.toHex(' '));

        CFakeProjectWorkspace empty;  // no runs or series: header, then windows only
        QCOMPARE(Write(empty), Header());
    }

    void roundTrip()
    {
        QTemporaryDir dir;
        const QString first = dir.filePath("a.svb"), second = dir.filePath("b.svb");
        CFakeProjectWorkspace ws;
        BuildSmallProject(ws);
        CDataFolder* run2 = ws.m_Store.CreateFolder();
        run2->m_VideoAnalysis = true;
        const int k2 = ws.m_Store.CreateBranch(-1, 0.01, -1, -1, run2->m_Id);
        run2->AddKey(k2);
        CDataBranch* b2 = ws.m_Store.GetBranch(k2);
        b2->m_Unit = QStringLiteral("°C");
        b2->m_FunctionSourceKey = 1;
        b2->m_FunctionResultKeys.append(4);
        QCOMPARE(CProjectSaver::Instance().Save(&ws, first), 0);

        CFakeProjectWorkspace back;
        back.m_Store.CreateFolder();  // the workspace held something before
        QCOMPARE(CProjectLoader::Instance().Open(&back, dir.filePath("none.svb")), -2);
        QCOMPARE(back.m_Resets, 0);
        QCOMPARE(CProjectLoader::Instance().Open(&back, first), 0);
        QCOMPARE(CProjectLoader::Instance().m_FileName, first);
        QCOMPARE(back.m_Resets, 1);
        QCOMPARE(back.m_Store.GetFolderCount(), 2);
        QCOMPARE(back.m_Store.m_Branches.count(), 2);
        const CDataFolder* f = back.m_Store.GetFolderAt(0);
        QCOMPARE(f->m_Name, QStringLiteral("Run 1"));
        QCOMPARE(f->m_FrameMarks.size(), 1);
        QCOMPARE(f->m_FrameMarks.at(0).m_DataKey, 7);
        QCOMPARE(back.m_VideoRuns, 1);
        const CDataBranch* b = back.m_Store.GetBranch(ws.m_Store.GetFolderAt(0)->m_Keys.at(0));
        QVERIFY(b);
        QCOMPARE(b->m_Name, QStringLiteral("T"));
        QVERIFY(b->m_Unit.isNull());
        QCOMPARE(b->m_Rate, 0.5);
        QCOMPARE(b->m_UnitPrefix, qint16(-3));
        QCOMPARE(b->m_YValues.copy(), (QList<double>{2.5, -1.0}));
        QCOMPARE(b->m_DerivedKeys.copy(), QList<int>{9});
        QVERIFY(b->m_Color.isValid());
        QCOMPARE(back.m_Store.GetBranch(k2)->m_Unit, QStringLiteral("°C"));
        QCOMPARE(back.m_Store.GetBranch(k2)->m_FunctionResultKeys.copy(), QList<int>{4});
        QCOMPARE(back.m_Windows.size(), 2);
        QCOMPARE(back.m_Windows.at(0).m_W, 300);
        // Next number past every loaded key and id (9 and 4 are only links).
        QCOMPARE(back.m_Store.m_NextId.load(), k2 + 1);

        QCOMPARE(CProjectSaver::Instance().Save(&back, second), 0);
        QCOMPARE(WithoutSaveTime(ReadFile(second)), WithoutSaveTime(ReadFile(first)));
    }

    // Damaged files: never a crash; refusals before the data leave the
    // workspace (and the remembered name) as they were.
    void damagedFiles_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("untouched");
        CFakeProjectWorkspace ws;
        BuildSmallProject(ws);
        const QByteArray good = Write(ws);
        const QByteArray tail = good.mid(Header().size());
        const auto withMagic = [&](const QString& magic) {
            return Bytes().i16(0).text("x").i16(1).text(magic).raw(tail).b;
        };
        QTest::newRow("magic with blank") << withMagic("SCIVENTA4 FILE ") << -3 << true;
        QTest::newRow("magic lower case") << withMagic("sciventa4 file") << -3 << true;
        QTest::newRow("text file") << QByteArray("Just some notes\nand more\n") << -3 << true;
        QTest::newRow("empty file") << QByteArray() << -3 << true;
        QTest::newRow("no magic before data") << tail << -3 << true;
        const QByteArray head = Bytes().raw(Header()).i16(12).i16(800).text("S").b;
        QTest::newRow("huge array count")
            << Bytes().raw(head).i16(806).i16(1000).i32(0x7FFFFFFF).i16(1001).f64(1).b << -4 << false;
        QTest::newRow("huge text length") << Bytes().raw(Header()).i16(12).i16(800).i32(0x7FFFFFF0).b << -4 << false;
        QTest::newRow("bad array start") << Bytes().raw(head).i16(806).i16(999).b << -5 << false;
        QTest::newRow("bad array marker") << Bytes().raw(head).i16(806).i16(1000).i32(1).i16(7).b << -6 << false;
        QTest::newRow("truncated window block") << good.left(good.size() - 8) << -4 << false;
        QTest::newRow("unknown tags skipped")
            << Bytes().raw(Header()).i16(4242).raw("z").i16(10).i16(4243).i16(700).text("R").i16(11).b << 0 << false;
    }
    void damagedFiles()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, result);
        QFETCH(bool, untouched);
        QTemporaryDir dir;
        const QString path = dir.filePath("d.svb");
        QVERIFY(WriteFile(path, file));
        CFakeProjectWorkspace ws;
        ws.m_Store.CreateFolder();
        CProjectLoader& loader = CProjectLoader::Instance();
        loader.m_FileName = QStringLiteral("current.svb");
        QCOMPARE(loader.Open(&ws, path), result);
        QCOMPARE(ws.m_Resets == 0, untouched);
        if (untouched) {
            QCOMPARE(ws.m_Store.GetFolderCount(), 1);
            QCOMPARE(loader.m_FileName, QStringLiteral("current.svb"));
        } else if (result != 0) {
            QVERIFY(loader.m_FileName.isEmpty());  // the next save asks for a name
        }
    }

    void truncatedAtEveryOffset()
    {
        CFakeProjectWorkspace src;
        BuildSmallProject(src);
        const QByteArray good = Write(src);
        for (int n = 0; n < good.size(); ++n) {
            CFakeProjectWorkspace ws;
            const int r = ReadBytes(ws, good.left(n));
            QVERIFY2(r == 0 || r == -3 || r == -4, qPrintable(QString::number(n)));
            for (int i = 0; i < ws.m_Store.m_Branches.count(); ++i) {
                CDataBranch* b = ws.m_Store.m_Branches.at(i);
                QCOMPARE(b->m_XValues.count(), b->m_YValues.count());
            }
        }
    }

    void unequalSeriesCutToShorter()
    {
        const QByteArray file = Bytes().raw(Header()).i16(12).i16(809).i32(3)
                                    .i16(806).i16(1000).i32(3).i16(1001).f64(1).f64(2).f64(3)
                                    .i16(807).i16(1000).i32(1).i16(1001).f64(9).i16(13).b;
        CFakeProjectWorkspace ws;
        QCOMPARE(ReadBytes(ws, file), 0);
        CDataBranch* b = ws.m_Store.GetBranch(3);
        QVERIFY(b);
        QCOMPARE(b->m_XValues.copy(), QList<double>{1});
        QCOMPARE(b->m_YValues.copy(), QList<double>{9});
        QCOMPARE(ws.m_Store.m_NextId.load(), 4);
    }

    void frameMarkTagForms()
    {
        // 32-bit 704 entries (as written) and hand-made 16-bit ones read the same.
        const QByteArray file = Bytes().raw(Header()).i16(10).i16(701).i32(2).i16(703)
                                    .i32(704).i32(1).i32(10).i16(704).i32(2).i32(20).i16(705).i16(11).b;
        CFakeProjectWorkspace ws;
        QCOMPARE(ReadBytes(ws, file), 0);
        const CDataFolder* f = ws.m_Store.GetFolderAt(0);
        QCOMPARE(f->m_FrameMarks.size(), 2);
        QCOMPARE(f->m_FrameMarks.at(1).m_FrameKey, 2);
        QCOMPARE(f->m_FrameMarks.at(1).m_DataKey, 20);
    }

    void videoFileStaysInProjectFolder_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "video.avi" << "/work/p/video.avi";
        QTest::newRow("windows path") << "C:\\work\\video.avi" << "/work/p/video.avi";
        QTest::newRow("parent escape") << "../../etc/video.avi" << "/work/p/video.avi";
        QTest::newRow("absolute") << "/etc/passwd" << "/work/p/passwd";
        QTest::newRow("dot dot") << ".." << "";
        QTest::newRow("trailing separator") << "videos/" << "";
        QTest::newRow("empty") << "" << "";
    }
    void videoFileStaysInProjectFolder()
    {
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        QCOMPARE(CProjectLoader::ResolveVideoFile("/work/p/x.svb", stored), expected);
    }

    void failedSaveKeepsOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("keep.svb");
        QVERIFY(WriteFile(path, "OLD"));
        CFakeProjectWorkspace ws;
        BuildSmallProject(ws);
        CProjectSaver& saver = CProjectSaver::Instance();

        ws.m_SaveResult = -9;  // a window's writer fails half way
        QCOMPARE(saver.Save(&ws, path), -9);
        QCOMPARE(ReadFile(path), QByteArray("OLD"));
        QVERIFY(saver.m_FileName.isEmpty());
        ws.m_SaveResult = 0;

        QCOMPARE(saver.Save(&ws, dir.filePath("missing/x.svb")), -2);
        QCOMPARE(saver.m_FileName, dir.filePath("missing/x.svb"));
        QCOMPARE(saver.Save(&ws, QString()), -1);

        if (QFile::exists("/dev/full"))
            QCOMPARE(saver.Save(&ws, "/dev/full"), -7);  // disk full is not a success

        if (geteuid() != 0) {  // root writes into read-only folders
            QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
            const int r = saver.Save(&ws, path);
            QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QCOMPARE(r, -2);
            QCOMPARE(ReadFile(path), QByteArray("OLD"));
        }
    }

    void fileNames()
    {
        QCOMPARE(CProjectSaver::SuggestedFileName("/d", SaveTime), QStringLiteral("/d/sciventa data 2014-03-07 09.41.05.svb"));
        QVERIFY(CProjectSaver::SuggestedFileName(QString(), SaveTime).isEmpty());
        QCOMPARE(CProjectSaver::CompleteFileName("notes"), QStringLiteral("notes.svb"));
        QCOMPARE(CProjectSaver::CompleteFileName("svbdata"), QStringLiteral("svbdata"));
        QCOMPARE(CProjectSaver::CompleteFileName("run.svb"), QStringLiteral("run.svb"));
    }
};

QTEST_GUILESS_MAIN(TestProjectFile)
#include "tst_projectfile.moc"
