#include "Base/CoreAccess.h"
#include "Base/SciventaSignals.h"
#include "Core/Data/ProjectLoader.h"
#include "Core/Data/ProjectSaver.h"
#include "FakeProjectWorkspace.h"
#include "FullDisk.h"
#include "ProjectFiles.h"

#include <QBuffer>
#include <QFile>
#include <QStandardPaths>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace ProjectFiles;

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

// A run record as the writer puts it, with one key and a video name.
QByteArray RunRecord(qint32 id, qint32 key, const QString& video)
{
    return Bytes().i16(10).i16(700).text("Run 1").i16(701).i32(id).i16(702).i32(key)
        .i16(706).raw(QByteArray(1, 0)).i16(707).text(video).i16(11).b;
}

// A series record as the writer puts it, with one point.
QByteArray SeriesRecord(qint32 key, qint32 parent)
{
    return Bytes().i16(12).i16(800).text("T").i16(801).f64(0.5).i16(802).i32(5).i16(804).text("V")
        .i16(820).i16(0).i16(806).i16(1000).i32(1).i16(1001).f64(0).i16(807).i16(1000).i32(1)
        .i16(1001).f64(3).i16(809).i32(key).i16(815).i32(-1).i16(817).i32(parent)
        .i16(819).text(QString()).i16(821).f64(0.5).i16(13).b;
}

// Bytes the allocator has handed out, in its heap and as mappings of their own.
size_t HeapInUse()
{
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

constexpr int HeaderDateAt = 94;  // tags 5 and 6 (the save time) span 28 bytes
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
        // The save time is where the resave comparisons leave it out.
        QCOMPARE(Header().mid(HeaderDateAt, 2), Bytes().i16(5).b);
        QCOMPARE(Header().size(), HeaderDateAt + 28 + Bytes().i16(7).text("this is a comment").b.size());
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
        // A track of an earlier version: frame numbers at a period of 1.0.
        const int k3 = ws.m_Store.CreateBranch(0x5002, 1.0, 0, 0, run2->m_Id);
        run2->AddKey(k3);
        for (int i = 0; i < 3; ++i)
            ws.m_Store.GetBranch(k3)->AddSample(i, 10.0 * i);
        QCOMPARE(CProjectSaver::Instance().Save(&ws, first), 0);

        CFakeProjectWorkspace back;
        back.m_Store.CreateFolder();  // the workspace held something before
        QCOMPARE(CProjectLoader::Instance().Open(&back, dir.filePath("none.svb")), -2);
        QCOMPARE(back.m_Resets, 0);
        QCOMPARE(CProjectLoader::Instance().Open(&back, first), 0);
        QCOMPARE(CProjectLoader::Instance().m_FileName, first);
        QCOMPARE(back.m_Resets, 1);
        QCOMPARE(back.m_Store.GetFolderCount(), 2);
        QCOMPARE(back.m_Store.m_Branches.count(), 3);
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
        // It opens as it was stored: its period and its times untouched.
        const CDataBranch* track = back.m_Store.GetBranch(k3);
        QCOMPARE(track->m_Rate, 1.0);
        QCOMPARE(track->m_XValues.copy(), (QList<double>{0.0, 1.0, 2.0}));
        QCOMPARE(back.m_Windows.size(), 2);
        QCOMPARE(back.m_Windows.at(0).m_W, 300);
        // Next number past every loaded key and id (9 and 4 are only links).
        QCOMPARE(back.m_Store.m_NextId.load(), k3 + 1);

        QCOMPARE(CProjectSaver::Instance().Save(&back, second), 0);
        QCOMPARE(WithoutSaveTime(ReadFile(second)), WithoutSaveTime(ReadFile(first)));
    }

    // Open, then save into the same folder: the data tree comes back byte
    // for byte, every key and id as it was read.
    void resaveKeepsDataTree_data()
    {
        QTest::addColumn<QByteArray>("tree");
        QTest::addColumn<QString>("video");  // the run's video after the open, "" for none
        QTest::newRow("no video") << RunRecord(0, 1, QString()) + SeriesRecord(1, 0) << QString();
        QTest::newRow("empty video name") << RunRecord(0, 1, "") + SeriesRecord(1, 0) << QString();
        QTest::newRow("video beside the project") << RunRecord(0, 1, "p.avi") + SeriesRecord(1, 0) << "p.avi";
        QTest::newRow("largest key") << RunRecord(0, INT_MAX, QString()) + SeriesRecord(INT_MAX, 0) << QString();
        QTest::newRow("largest run id")
            << RunRecord(INT_MAX, 1, QString()) + SeriesRecord(1, INT_MAX) << QString();
    }
    void resaveKeepsDataTree()
    {
        QFETCH(QByteArray, tree);
        QFETCH(QString, video);
        QTemporaryDir dir;
        const QString first = dir.filePath("p.svb"), second = dir.filePath("q.svb");
        QVERIFY(WriteFile(first, Header() + tree));
        CFakeProjectWorkspace ws;
        QCOMPARE(CProjectLoader::Instance().Open(&ws, first), 0);
        const CDataFolder* run = ws.m_Store.GetFolderAt(0);
        QVERIFY(run);
        QCOMPARE(run->m_VideoFile, video.isEmpty() ? QString() : dir.filePath(video));
        QCOMPARE(CProjectSaver::Instance().Save(&ws, second), 0);
        const QByteArray saved = ReadFile(second);
        QCOMPARE(saved.size(), Header().size() + tree.size());
        QCOMPARE(saved.mid(Header().size()).toHex(' '), tree.toHex(' '));
    }

    // A key at the top of the int range is kept; the next number cannot
    // follow it, so new runs and series are refused with a message rather
    // than given a number that is taken.
    void largestKeyLeavesNoNumber()
    {
        CSciventaSignals hub;
        CoreAccess::SetSignals(&hub);
        QSignalSpy messages(&hub, &CSciventaSignals::GuiModallessMsg);
        QTemporaryDir dir;
        const QString path = dir.filePath("p.svb");
        QVERIFY(WriteFile(path, Header() + RunRecord(0, INT_MAX, QString()) + SeriesRecord(INT_MAX, 0)));
        CFakeProjectWorkspace ws;
        QCOMPARE(CProjectLoader::Instance().Open(&ws, path), 0);
        QVERIFY(ws.m_Store.GetBranch(INT_MAX));
        QCOMPARE(ws.m_Store.GetFolder(0)->m_Keys.copy(), QList<int>{INT_MAX});
        QCOMPARE(ws.m_Store.m_NextId.load(), CDataManager::NumbersUsedUp);
        QVERIFY(messages.isEmpty());
        QCOMPARE(ws.m_Store.CreateFolder(), nullptr);
        QCOMPARE(ws.m_Store.CreateBranch(-1, 1.0, -1, -1, 0), -1);
        QCOMPARE(ws.m_Store.GetFolderCount(), 1);
        QCOMPARE(ws.m_Store.m_Branches.count(), 1);
        QCOMPARE(messages.size(), 2);
        QVERIFY(!messages.at(0).at(1).toString().isEmpty());
        // One below the top: that number is the last one given out.
        CFakeProjectWorkspace below;
        QVERIFY(WriteFile(path, Header() + RunRecord(0, INT_MAX - 2, QString()) + SeriesRecord(INT_MAX - 2, 0)));
        QCOMPARE(CProjectLoader::Instance().Open(&below, path), 0);
        QCOMPARE(below.m_Store.CreateBranch(-1, 1.0, -1, -1, 0), INT_MAX - 1);
        QCOMPARE(below.m_Store.CreateBranch(-1, 1.0, -1, -1, 0), -1);
        CoreAccess::SetSignals(nullptr);
    }

    // A run record without its name or number gets the default name and
    // the next number past everything in the file.
    void runWithoutNameOrNumber()
    {
        const QByteArray file = Bytes().raw(Header()).raw(RunRecord(0, 1, QString()))
                                    .i16(10).i16(702).i32(2).i16(11)
                                    .i16(10).i16(700).text("Named").i16(11)
                                    .raw(SeriesRecord(1, 0)).raw(SeriesRecord(2, 5)).b;
        CFakeProjectWorkspace ws;
        QCOMPARE(ReadBytes(ws, file), 0);
        QCOMPARE(ws.m_Store.GetFolderCount(), 3);
        const CDataFolder* second = ws.m_Store.GetFolderAt(1);
        const CDataFolder* third = ws.m_Store.GetFolderAt(2);
        QCOMPARE(second->m_Name, QStringLiteral("Run 2"));
        QCOMPARE(second->m_Keys.copy(), QList<int>{2});
        QCOMPARE(third->m_Name, QStringLiteral("Named"));
        QCOMPARE(second->m_Id, 3);
        QCOMPARE(third->m_Id, 4);
        QCOMPARE(ws.m_Store.CreateBranch(-1, 1.0, -1, -1, 0), 5);
    }

    // Damaged files: never a crash; refusals before the data leave the
    // workspace (and the remembered name) as they were.
    void damagedFiles_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("untouched");
        QTest::addColumn<int>("warning");
        for (const DamagedFile& f : DamagedProjectFiles())
            QTest::newRow(f.m_Name) << f.m_Bytes << f.m_Result << f.m_bUntouched << f.m_Warning;
    }
    void damagedFiles()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, result);
        QFETCH(bool, untouched);
        QFETCH(int, warning);
        QTemporaryDir dir;
        const QString path = dir.filePath("d.svb");
        QVERIFY(WriteFile(path, file));
        CFakeProjectWorkspace ws;
        ws.m_Store.CreateFolder();
        CProjectLoader& loader = CProjectLoader::Instance();
        loader.m_FileName = QStringLiteral("current.svb");
        QCOMPARE(loader.Open(&ws, path), result);
        QCOMPARE(ws.m_Resets == 0, untouched);
        // Either refused with everything as it was, or on screen.
        QCOMPARE(result != 0, untouched);
        if (untouched) {
            QCOMPARE(ws.m_Store.GetFolderCount(), 1);
            QCOMPARE(loader.m_FileName, QStringLiteral("current.svb"));
        } else {
            QCOMPARE(int(loader.Warning()), warning);
            // A file not read whole is not written over: the next save asks.
            QCOMPARE(loader.m_FileName.isEmpty(), warning != CProjectLoader::NoWarning);
        }
    }

    void truncatedAtEveryOffset()
    {
        CFakeProjectWorkspace src;
        BuildSmallProject(src);
        const QByteArray good = Write(src);
        // Cuts between two records or windows leave a whole, smaller file.
        const QList<int> wholeAt = {good.indexOf(Bytes().i16(12).i16(800).b),
                                    good.indexOf(Bytes().i16(1105).i16(1113).b), good.size() - 2};
        for (int n = 0; n < good.size(); ++n) {
            CFakeProjectWorkspace ws;
            const int r = ReadBytes(ws, good.left(n));
            QVERIFY2(r == 0 || r == -3 || r == -4, qPrintable(QString::number(n)));
            // Cut inside the header or data tree: refused; past it: opened
            // with the damaged end told.
            if (r == 0 && n > Header().size() && !wholeAt.contains(n))
                QVERIFY2(CProjectLoader::Instance().Warning() == CProjectLoader::DamagedEndWarning,
                         qPrintable(QString::number(n)));
            for (int i = 0; i < ws.m_Store.m_Branches.count(); ++i) {
                CDataBranch* b = ws.m_Store.m_Branches.at(i);
                QCOMPARE(b->m_XValues.count(), b->m_YValues.count());
            }
        }
    }

    // Arrays are read straight into their lists: every length, and a second
    // array of the same list appended to the first, come back value for value.
    void arraysOfEveryLength_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        for (int n : {1, 2, 3, 5, 8, 1000, 65537})
            QTest::newRow(qPrintable(QString::number(n))) << n << 0;
        QTest::newRow("two arrays") << 7 << 5;
    }
    void arraysOfEveryLength()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        const int n = first + second;
        QList<double> xs, ys;
        for (int i = 0; i < n; ++i) {
            xs << i;
            ys << 0.5 * i - 3.25e-7 * i * i;
        }
        const auto array = [](const QList<double>& v, int from, int count) {
            Bytes b;
            b.i16(1000).i32(count).i16(1001);
            for (int i = from; i < from + count; ++i)
                b.f64(v.at(i));
            return b.b;
        };
        Bytes file;
        file.raw(Header()).i16(12).i16(809).i32(1);
        file.i16(806).raw(array(xs, 0, first)).i16(807).raw(array(ys, 0, first));
        if (second > 0)
            file.i16(806).raw(array(xs, first, second)).i16(807).raw(array(ys, first, second));
        file.i16(13);
        CFakeProjectWorkspace ws;
        QCOMPARE(ReadBytes(ws, file.b), 0);
        CDataBranch* b = ws.m_Store.GetBranch(1);
        QVERIFY(b);
        QCOMPARE(b->m_XValues.copy(), xs);
        QCOMPARE(b->m_YValues.copy(), ys);
    }

    // A series keeps the form of its X through a save and a reopen: a
    // fixed-rate X (every value bit for bit first + i * step) stays first
    // and step, any other X stays stored values, and every value reads back
    // with the bits it had. Series made by the store, and files of another
    // writer whose X was printed with fewer digits.
    void reopenKeepsTheFormOfX_data()
    {
        QTest::addColumn<QVector<double>>("xs");
        QTest::addColumn<bool>("fromFile");
        QTest::addColumn<bool>("implicit");
        const auto make = [](int n, const std::function<double(int)>& f) {
            QVector<double> v(n);
            for (int i = 0; i < n; ++i)
                v[i] = f(i);
            return v;
        };
        QTest::newRow("sample numbers") << make(300000, [](int i) { return double(i); }) << false << true;
        // 0.1 has no exact binary form: each X is the product, as the store
        // computes it from the first X and the difference of the first two.
        QTest::newRow("step 0.1") << make(1000, [](int i) { return double(i) * 0.1; }) << false << true;
        // From 2.5 the first difference is not 0.1, so the products of 0.1
        // are no run of it.
        QTest::newRow("step 0.1 from 2.5") << make(1000, [](int i) { return 2.5 + double(i) * 0.1; }) << false << false;
        QTest::newRow("step 0.1 summed") << make(1000, [](int i) {
            double x = 2.5;
            for (int k = 0; k < i; ++k)
                x += 0.1;
            return x;
        }) << false << false;
        QTest::newRow("irregular") << QVector<double>{0.0, 1.0, 2.0, 4.0, 5.0} << false << false;
        QTest::newRow("single sample") << QVector<double>{7.25} << false << true;
        QTest::newRow("negative zero first") << QVector<double>{-0.0, 0.5, 1.0} << false << true;
        const auto printed = [](double v) { return QString::number(v, 'g', 6).toDouble(); };
        QTest::newRow("file, six digits, exact")
            << make(1000, [&](int i) { return printed(double(i) * 0.5); }) << true << true;
        QTest::newRow("file, six digits, not exact")
            << make(1000, [&](int i) { return printed(double(i) * 0.1); }) << true << false;
    }
    void reopenKeepsTheFormOfX()
    {
        QFETCH(QVector<double>, xs);
        QFETCH(bool, fromFile);
        QFETCH(bool, implicit);
        const int n = xs.size();
        QVector<double> ys(n);
        for (int i = 0; i < n; ++i)
            ys[i] = std::sin(0.001 * i);
        QTemporaryDir dir;
        const QString path = dir.filePath("x.svb");
        int key = 1;
        if (fromFile) {
            Bytes file;
            file.raw(Header()).i16(12).i16(809).i32(key).i16(806).i16(1000).i32(n).i16(1001);
            for (double x : xs)
                file.f64(x);
            file.i16(807).i16(1000).i32(n).i16(1001);
            for (double y : ys)
                file.f64(y);
            QVERIFY(WriteFile(path, file.i16(13).b));
        } else {
            CFakeProjectWorkspace ws;
            CDataFolder* f = ws.m_Store.CreateFolder();
            key = ws.m_Store.CreateBranch(-1, 0.5, -1, -1, f->m_Id);
            f->AddKey(key);
            ws.m_Store.GetBranch(key)->AddSamples(xs.constData(), ys.constData(), n);
            double first = 0, step = 0;
            QCOMPARE(ws.m_Store.GetBranch(key)->FixedRateX(&first, &step), implicit ? n : 0);
            QCOMPARE(CProjectSaver::Instance().Save(&ws, path), 0);
        }

        CFakeProjectWorkspace back;
        malloc_trim(0);
        const size_t heapBefore = HeapInUse();
        QCOMPARE(CProjectLoader::Instance().Open(&back, path), 0);
        const size_t heapGrowth = HeapInUse() - heapBefore;
        const CDataBranch* b = back.m_Store.GetBranch(key);
        QVERIFY(b);
        double first = 0, step = 0;
        QCOMPARE(b->FixedRateX(&first, &step), implicit ? n : 0);
        QVector<double> x, y;
        while (x.size() < n && b->AppendChunk(x.size(), -1, &x, &y) > 0) {
        }
        QCOMPARE(x.size(), n);
        QVERIFY(memcmp(x.constData(), xs.constData(), size_t(n) * sizeof(double)) == 0);
        QVERIFY(memcmp(y.constData(), ys.constData(), size_t(n) * sizeof(double)) == 0);
        // The long fixed-rate series takes the room of its Y values alone, as
        // it did before the save.
        if (n >= 100000 && implicit)
            QVERIFY2(heapGrowth < size_t(n) * sizeof(double) + 256 * 1024,
                     qPrintable(QStringLiteral("the reopened series takes %1 bytes a sample")
                                    .arg(double(heapGrowth) / n)));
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
        QTest::newRow("none") << QString() << QString();
    }
    void videoFileStaysInProjectFolder()
    {
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        const QString resolved = CProjectLoader::ResolveVideoFile("/work/p/x.svb", stored);
        QCOMPARE(resolved, expected);
        // No video stays no video; an empty name stays an empty name.
        QCOMPARE(resolved.isNull(), expected.isNull());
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

        // A device or a pipe in the project's place is refused with the
        // kind, and at once: nobody reads the pipe.
        const QString pipe = dir.filePath("pipe.svb");
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        for (const auto& target : {qMakePair(QStringLiteral("/dev/full"), QStringLiteral("It is a device, not a file.")),
                                   qMakePair(pipe, QStringLiteral("It is a pipe, not a file."))}) {
            QElapsedTimer took;
            took.start();
            QCOMPARE(saver.Save(&ws, target.first), -2);
            QVERIFY2(took.elapsed() < Deadline::Ms(1000), qPrintable(QString::number(took.elapsed())));
            QCOMPARE(saver.LastError(), target.second);
        }
        QVERIFY(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile());

        if (geteuid() != 0) {  // root writes into read-only folders
            QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
            const int r = saver.Save(&ws, path);
            QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QCOMPARE(r, -2);
            QCOMPARE(ReadFile(path), QByteArray("OLD"));
        }
    }

    // A full disk: the old project stays byte for byte, the reason is told
    // and the name is kept for another try; small projects (whose bytes all
    // sit in one buffer until the end) and large ones alike.
    void saveOnFullDisk_data()
    {
        QTest::addColumn<int>("values");
        QTest::newRow("small") << 2;
        QTest::newRow("large") << 200000;
    }
    void saveOnFullDisk()
    {
        QFETCH(int, values);
        CFakeProjectWorkspace ws;
        BuildSmallProject(ws);
        CDataBranch* b = ws.m_Store.m_Branches.at(0);
        for (int i = 2; i < values; ++i)
            b->AddSample(i, i);
        CFakeProjectWorkspace old;
        BuildSmallProject(old);
        const QByteArray oldBytes = Write(old);

        CFullDisk disk;
        const QString path = disk.FilePath(QStringLiteral("p.svb"));
        QVERIFY(disk.Put(QStringLiteral("p.svb"), oldBytes));
        QVERIFY(disk.Fill());
        CProjectSaver& saver = CProjectSaver::Instance();
        QCOMPARE(saver.Save(&ws, path), int(CProjectSaver::WriteFailed));
        QCOMPARE(ReadFile(path), oldBytes);
        QCOMPARE(saver.LastError(), CSafeFileWriter::FailureText(CSafeFileWriter::DiskFull));
        QCOMPARE(saver.m_FileName, path);
        // No temporary is left behind to fill the disk further.
        QCOMPARE(QDir(disk.FilePath(QString())).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).size(),
                 disk.Mounted() ? 2 : 1);
    }

    // Files far larger than they are, as a hostile or broken disk may hand
    // over: each is refused at its first impossible field, without reading
    // on and without taking memory in proportion to the size it claims.
    void hugeHostileFiles_data()
    {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<int>("result");
        const QByteArray head = Bytes().raw(Header()).i16(12).i16(800).text("S").b;
        QTest::newRow("header, then zeros") << Header() << -8;
        QTest::newRow("header, then random bytes")
            << Bytes().raw(Header()).raw(QByteArray::fromHex("8f3a01c2d4e5f607")).b << -8;  // a negative tag
        QTest::newRow("header, then an unknown tag")
            << Bytes().raw(Header()).raw(QByteArray::fromHex("0f3a01c2d4e5f607")).b << -9;
        QTest::newRow("text of 1 GB") << Bytes().raw(head).i16(804).i32(0x40000000).b << -8;
        QTest::newRow("array of 200 million values")
            << Bytes().raw(head).i16(806).i16(1000).i32(200000000).i16(1001).b << -8;
        QTest::newRow("array past the end") << Bytes().raw(head).i16(806).i16(1000).i32(0x7FFFFFFF).i16(1001).b
                                            << -4;
        QTest::newRow("header text of 1 GB") << Bytes().i16(0).i32(0x40000000).b << -3;
        QTest::newRow("window blocks of 2 GB") << Bytes().raw(Header()).i16(1109).b << -8;
    }
    void hugeHostileFiles()
    {
        QFETCH(QByteArray, start);
        QFETCH(int, result);
        QTemporaryDir dir;
        const QString path = dir.filePath("huge.svb");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(start), qint64(start.size()));
            QVERIFY(f.resize(qint64(2) << 30));  // 2 GB, sparse: nothing of it is written
        }
        rusage before;
        getrusage(RUSAGE_SELF, &before);
        CFakeProjectWorkspace ws;
        QCOMPARE(CProjectLoader::Instance().Open(&ws, path), result);
        QCOMPARE(ws.m_Resets, 0);
        rusage after;
        getrusage(RUSAGE_SELF, &after);
        QVERIFY2(after.ru_maxrss - before.ru_maxrss < 64 * 1024,
                 qPrintable(QStringLiteral("peak memory grew by %1 KB").arg(after.ru_maxrss - before.ru_maxrss)));
    }

    // A mobile file is told by its own suffix, in any case; a project in a
    // folder whose name holds ".osb" is a project.
    void mobileFileBySuffix()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("lab.osb.d"));
        CFakeProjectWorkspace src;
        BuildSmallProject(src);
        const QString project = dir.filePath("lab.osb.d/p.svb");
        QVERIFY(WriteFile(project, Write(src)));
        CFakeProjectWorkspace ws;
        CProjectLoader& loader = CProjectLoader::Instance();
        QCOMPARE(loader.Open(&ws, project), 0);
        QCOMPARE(ws.m_Store.m_Branches.count(), 1);
        QCOMPARE(loader.m_FileName, project);

        const QString mobile = dir.filePath("lab.osb.d/DATA.OSB");
        QVERIFY(WriteFile(mobile, QByteArray::fromHex("00000100")));
        CFakeProjectWorkspace imported;
        QCOMPARE(loader.Open(&imported, mobile), 0);
        QCOMPARE(imported.m_Resets, 1);  // imported, not read as a project
        QCOMPARE(loader.m_FileName, dir.filePath("lab.osb.d/DATA.svb"));
        QVERIFY(CProjectLoader::IsMobileFile("/a/b.Osb"));
        QVERIFY(!CProjectLoader::IsMobileFile("/a.osb/b.svb"));
        QVERIFY(!CProjectLoader::IsMobileFile("/a/b.osbx"));
    }

    // The data tree, or a whole mobile file, is read on another thread; a
    // user who cancels there gets the workspace and its name back as they were.
    void readInBackground_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<bool>("mobile");
        QTest::newRow("read") << false << false;
        QTest::newRow("cancelled") << true << false;
        QTest::newRow("mobile file read") << false << true;
        QTest::newRow("mobile file cancelled") << true << true;
    }
    void readInBackground()
    {
        QFETCH(bool, cancel);
        QFETCH(bool, mobile);
        struct ThreadedWorkspace : CFakeProjectWorkspace {
            bool m_bCancel = false;
            qint64 m_Total = 0;
            std::thread::id m_Reader;
            void RunInBackground(const std::function<void()>& work, const std::atomic<qint64>&, qint64 total,
                                 std::atomic<bool>& cancel) override
            {
                m_Total = total;
                if (m_bCancel)
                    cancel.store(true);
                std::thread worker([&]() {
                    m_Reader = std::this_thread::get_id();
                    work();
                });
                worker.join();
            }
        };
        QTemporaryDir dir;
        const QString path = dir.filePath(mobile ? "p.osb" : "p.svb");
        CFakeProjectWorkspace src;
        BuildSmallProject(src);
        // One run of one series in the mobile product's little-endian layout.
        const QByteArray bytes = mobile ? QByteArray::fromHex("000001000a000800") : Write(src);
        QVERIFY(WriteFile(path, bytes));
        ThreadedWorkspace ws;
        ws.m_bCancel = cancel;
        ws.m_Store.CreateFolder();
        CProjectLoader& loader = CProjectLoader::Instance();
        loader.m_FileName = QStringLiteral("current.svb");
        QCOMPARE(loader.Open(&ws, path), cancel ? int(CProjectLoader::Cancelled) : 0);
        QCOMPARE(ws.m_Total, qint64(bytes.size()));
        QVERIFY(ws.m_Reader != std::this_thread::get_id());
        QCOMPARE(ws.m_Resets, cancel ? 0 : 1);
        QCOMPARE(loader.m_FileName, cancel ? QStringLiteral("current.svb") : dir.filePath("p.svb"));
        QCOMPARE(ws.m_Store.GetFolderCount(), 1);
        QCOMPARE(ws.m_Store.m_Branches.count(), cancel ? 0 : 1);
        QCOMPARE(ws.m_Windows.size(), cancel || mobile ? 0 : 2);
        QCOMPARE(ws.m_ImportedPlots.size(), mobile && !cancel ? 1 : 0);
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
