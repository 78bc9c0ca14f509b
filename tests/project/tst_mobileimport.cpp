/*
 * Builds measurement files in two binary layouts byte by byte, feeds them to the importer and
 * checks the runs, series, note and message that come out. V1 and V2 chain calls that append
 * fields to a byte array; Import() clears the shared store, runs a fresh importer on those bytes
 * and returns a summary, while the series themselves are looked up in the store. Other tests go
 * through the project loader with real files and the fake workspace. The loader is one shared
 * instance, so its last message has to be read right after the Open() it belongs to.
 */
#include "Core/Data/MobileImport.h"
#include "Core/Data/ProjectLoader.h"
#include "FakeProjectWorkspace.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

namespace {

// First layout (serialization stream): big-endian, strings with a marker
// byte and a trailing block header, arrays in the two class forms.
struct V1 {
    QByteArray b = QByteArray::fromHex("aced0005770600000001");
    V1& u8(int v) { b.append(char(v)); return *this; }
    V1& be16(int v) { return u8(v >> 8).u8(v & 0xFF); }
    V1& be32(qint64 v) { return be16(int((v >> 16) & 0xFFFF)).be16(int(v & 0xFFFF)); }
    V1& tag(int t) { return be16(t); }
    // The two bytes after the text belong to the layout, not to the text: a reader that did not
    // step over them would take 0x7710 for the next tag.
    V1& str(int t, const QByteArray& s) { tag(t).u8(0x74).be16(s.size()); b.append(s); return be16(0x7710); }
    V1& backRef(int t) { tag(t).u8(0x71); b.append(QByteArray(6, '\x01')); return *this; }
    // Writes the count, then the bit pattern of the values in big-endian order, then six bytes
    // that the reader has to step over to reach the next tag.
    V1& floats(const QList<float>& v)
    {
        be32(v.size());
        for (float f : v) {
            quint32 bits;
            memcpy(&bits, &f, 4);
            be32(bits);
        }
        b.append(QByteArray(6, '\0'));
        return *this;
    }
    // Full class description: name length N at p + 4, count at p + 19 + N.
    V1& arrayFull(int t, const QList<float>& v)
    {
        // With p at the tag, the name "[F" has N = 2 and ends at p + 8; 13 filler bytes follow, so
        // the count lands at p + 21, which is p + 19 + N.
        tag(t).u8(0x75).u8(0x72).be16(2);
        b.append("[F");
        b.append(QByteArray(13, '\x02'));
        return floats(v);
    }
    // Array class already described: count at p + 8.
    V1& arrayRef(int t, const QList<float>& v)
    {
        // Two tag bytes, two marker bytes and four filler bytes put the count at p + 8.
        tag(t).u8(0x75).u8(0x71);
        b.append(QByteArray(4, '\x03'));
        return floats(v);
    }
};

// Second layout: little-endian tagged fields.
struct V2 {
    QByteArray b = QByteArray::fromHex("00000100");
    V2& le16(int v) { b.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); return *this; }
    V2& le32(qint64 v) { return le16(int(v & 0xFFFF)).le16(int((v >> 16) & 0xFFFF)); }
    V2& tag(int t) { return le16(t); }
    V2& str(int t, const QByteArray& s) { tag(t).le32(s.size()); b.append(s); return *this; }
    // The count defaults to the number of values. A row can pass a larger one, such as 0x7FFFFFFF
    // over two values, to claim data that is not there.
    V2& block(int t, const QList<double>& v, qint64 count = -1)
    {
        tag(t).le16(1000).le32(count < 0 ? v.size() : count).le16(1001);
        for (double d : v) {
            quint64 bits;
            memcpy(&bits, &d, 8);
            // The low half goes first, which makes the eight bytes little-endian as a whole.
            le32(qint64(bits & 0xFFFFFFFF)).le32(qint64(bits >> 32));
        }
        return *this;
    }
};

// What remains of one import: the importer is local to Import(), so its results are copied here
// before it goes.
struct Imported {
    int m_Result;
    CMobileImporter::Message m_Message;
    int m_Runs;
    QList<int> m_Keys;
    QString m_Note;
};

}  // namespace

class TestMobileImport : public QObject
{
    Q_OBJECT

    CDataManager m_Store;
    Imported Import(const QByteArray& data)
    {
        // The store outlives a single import, so it is emptied first. Pointers obtained from
        // Series() belong to the latest import and must not be used after the next one.
        m_Store.Clear();
        CMobileImporter importer(&m_Store);
        const int r = importer.Import(data);
        return {r, importer.m_Message, m_Store.GetFolderCount(), importer.m_LastRunKeys, importer.m_Note};
    }
    CDataBranch* Series(int i) { return m_Store.m_Branches.at(i); }

private slots:
    void formatWord_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("message");
        const int none = CMobileImporter::NoMessage, cannot = CMobileImporter::CannotOpenMessage,
                  unsupported = CMobileImporter::NotSupportedMessage, notMobile = CMobileImporter::NotMobileMessage;
        // The stream rows fail in steps: a missing or different version word gives the "cannot
        // open" message, while a correct version with no format words after it counts as not
        // supported.
        QTest::newRow("magic only") << QByteArray::fromHex("aced") << -1 << cannot;
        QTest::newRow("version 4") << QByteArray::fromHex("aced0004770600000001") << -1 << cannot;
        QTest::newRow("ends before word") << QByteArray::fromHex("aced0005") << -1 << unsupported;
        QTest::newRow("first word not 0") << QByteArray::fromHex("aced0005770600010001") << -1 << notMobile;
        QTest::newRow("second word 2") << QByteArray::fromHex("aced0005770600000002") << -1 << unsupported;
        QTest::newRow("stream, no fields") << QByteArray::fromHex("aced0005770600000001") << 0 << none;
        // Data without the stream's first two bytes is judged as little-endian: the first word
        // must be 0, or the file is not a mobile one, and the second must be 1, or it is not
        // supported. An empty file already fails on the first word.
        QTest::newRow("le empty") << QByteArray() << -1 << notMobile;
        QTest::newRow("le first word 1") << QByteArray::fromHex("01000100") << -1 << notMobile;
        QTest::newRow("a text file") << QByteArray("Just some notes\n") << -1 << notMobile;
        QTest::newRow("le second word 2") << QByteArray::fromHex("00000200") << -1 << unsupported;
        QTest::newRow("le, no fields") << QByteArray::fromHex("00000100") << 0 << none;
        // 0x70 stands where arrayFull() and arrayRef() put 0x75. Unlike a file that ends too soon,
        // a wrong marker makes the import fail.
        QTest::newRow("array marker wrong") << V1().tag(10).tag(8).tag(806).u8(0x70).b << -1 << cannot;
        // Cut right after the tag: the file ends early, it is not damaged.
        QTest::newRow("array tag last") << V1().tag(10).tag(8).tag(807).b << 0 << none;
    }
    void formatWord()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, result);
        QFETCH(int, message);
        const Imported r = Import(file);
        QCOMPARE(r.m_Result, result);
        QCOMPARE(int(r.m_Message), message);
    }

    void streamLayout()
    {
        V1 f;
        // Both back references hold the same six filler bytes, yet the second series must get the
        // name "Temp" and the rate of "50 per sec". That works only if the importer reuses the
        // last text it read for the same tag. Fields 808 and 812 have no check of their own, but a
        // wrong step over them would lose the fields behind them.
        f.str(1, "header").tag(10).tag(8).str(800, "Temp").str(801, "50 per sec").str(810, "C")
            .tag(804).be16(0).be16(3)
            .arrayFull(806, {0, 1, 2}).arrayRef(807, {20.5f, 21, 22})
            .tag(808).be32(0).tag(812).u8(0)
            .tag(8).backRef(800).backRef(801).arrayRef(806, {0}).arrayRef(807, {5})
            .str(1008, "a <b>note</b>").tag(1009).u8(0x71).b.append(QByteArray(6, 0));
        const Imported r = Import(f.b);
        QCOMPARE(r.m_Result, 0);
        QCOMPARE(r.m_Runs, 1);
        QCOMPARE(r.m_Keys.size(), 2);
        // The back reference under 1009 comes after the note and must not replace it.
        QCOMPARE(r.m_Note, QStringLiteral("a <b>note</b>"));
        CDataBranch* a = Series(0);
        QCOMPARE(a->m_Name, QStringLiteral("Temp"));
        QCOMPARE(a->m_Unit, QStringLiteral("C"));
        QCOMPARE(a->m_UnitPrefix, qint16(3));
        // 50 values per second are 1 / 50 = 0.02 seconds apart.
        QCOMPARE(a->m_Rate, 0.02);
        QCOMPARE(a->m_RateIndex, 8);
        QCOMPARE(a->m_SeriesKind, -1);
        QCOMPARE(a->m_XValues.copy(), (QList<double>{0, 1, 2}));
        QCOMPARE(a->m_YValues.copy(), (QList<double>{20.5, 21, 22}));
        QCOMPARE(Series(1)->m_Name, QStringLiteral("Temp"));  // back-reference
        QCOMPARE(Series(1)->m_RateIndex, 8);
        QCOMPARE(Series(1)->m_YValues.copy(), QList<double>{5});
    }

    void littleEndianLayout()
    {
        V2 f;
        // Here 808 takes eight bytes, where the stream layout has four. For 804, le16(0x0200) puts
        // out the bytes 00 02, which read big-endian give the prefix 2.
        f.tag(8).str(800, "orphan").block(806, {5}).tag(10)  // before any run: ignored, position still moves
            .tag(8).str(800, "Volt").str(801, "1 min").tag(813).le32(9).str(810, "V")
            .tag(804).le16(0).le16(0x0200)  // big-endian 2, unlike the rest
            .block(806, {0, 1, 2}).block(807, {1.5, 2.5, 3.5})
            .tag(808).le32(0).le32(0).tag(811).le32(0).str(1009, "dropped")
            .tag(10).tag(8).str(800, "Second").block(806, {7}).block(807, {8, 9})
            .str(1008, "line1\nline2");
        const Imported r = Import(f.b);
        QCOMPARE(r.m_Result, 0);
        QCOMPARE(r.m_Runs, 2);
        // One series in each of the two runs; the orphan has made no branch.
        QCOMPARE(m_Store.m_Branches.count(), 2);
        CDataBranch* v = Series(0);
        QCOMPARE(v->m_Name, QStringLiteral("Volt"));
        // "1 min" alone would give index 3, so 9 can only come from field 813.
        QCOMPARE(v->m_RateIndex, 9);  // 813 came after 801: the later wins
        QVERIFY(v->m_Rate > 0);
        QCOMPARE(v->m_UnitPrefix, qint16(2));
        QCOMPARE(v->m_YValues.copy(), (QList<double>{1.5, 2.5, 3.5}));
        // Only the last run is plotted; its series lists are cut to the shorter.
        QCOMPARE(r.m_Keys, QList<int>{Series(1)->m_Key});
        // The second run has one x value, 7, and two y values, 8 and 9; the 9 has no partner and
        // is dropped.
        QCOMPARE(Series(1)->m_YValues.copy(), QList<double>{8});
        QCOMPARE(r.m_Note, QStringLiteral("line1\nline2"));
    }

    void stopsAtEndOfData_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("values");
        QTest::newRow("le count past end") << V2().tag(10).tag(8).block(806, {0, 1, 2}).block(807, {1, 2}, 0x7FFFFFFF).b << 2;
        QTest::newRow("le text length 4G") << V2().tag(10).tag(8).tag(800).le32(0xFFFFFFFFLL).b << 0;
        QTest::newRow("le negative count") << V2().tag(10).tag(8).block(807, {}, -5).b << 0;
        // The format words and two tags take 14 bytes and the 806 array 26, so 807 starts at 40
        // and its first value at 52. Cutting at 56 keeps that value and loses the second.
        QTest::newRow("stream count past end") << V1().tag(10).tag(8).arrayRef(806, {0, 1}).arrayRef(807, {1, 2}).b.left(56) << 1;
        QTest::newRow("stream huge count")
            << V1().tag(10).tag(8).tag(807).u8(0x75).u8(0x71).be32(0).be32(0x7FFFFFFF).b << 0;
    }
    void stopsAtEndOfData()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, values);
        const Imported r = Import(file);
        // Running out of data is no failure: the result stays 0 and the series begun before the
        // end exists, even with no values.
        QCOMPARE(r.m_Result, 0);
        QCOMPARE(Series(0)->m_YValues.count(), values);
    }

    // A file cut anywhere after its format word follows one rule: what came
    // before the cut is read and the cut is told; only a cut between two
    // fields leaves a whole, smaller file. The counts never go down as the
    // cut moves on.
    void everyCutOneRule_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<int>>("whole");  // cut positions that end a field
        // Adds the positions from first to last, both included, since in the stream layout several
        // neighbouring cuts can leave the same whole field.
        const auto mark = [](QList<int>& at, int from, int to) {
            for (int i = from; i <= to; ++i)
                at << i;
        };
        V1 v1;
        QList<int> w1;
        // A field counts as whole once its content is there, even if its trailing bytes are cut.
        // The first "Temp" starts at byte 14, its letters end at 23 and its trailer at 25, so 23,
        // 24 and 25 are marked but 22 is not.
        const auto field1 = [&](const std::function<void()>& add, int trailer) {
            add();
            mark(w1, v1.b.size() - trailer, v1.b.size());
        };
        // The end of the format words is the first whole position. The test starts its cuts there,
        // as a shorter file fails on its format instead.
        mark(w1, v1.b.size(), v1.b.size());
        for (int run = 0; run < 2; ++run) {
            field1([&] { v1.tag(10); }, 0);
            for (int series = 0; series < 2; ++series) {
                field1([&] { v1.tag(8); }, 0);
                field1([&] { v1.str(800, "Temp"); }, 2);
                field1([&] { v1.tag(804).be16(0).be16(3); }, 0);
                field1([&] { v1.arrayRef(806, {0, 1, 2}); }, 6);
                field1([&] { v1.arrayFull(807, {5, 6, 7}); }, 6);
            }
        }
        field1([&] { v1.str(1008, "note"); }, 2);
        QTest::newRow("stream layout") << v1.b << w1;

        // This layout has no trailing bytes, so a field has just one whole position, its end.
        V2 v2;
        QList<int> w2;
        mark(w2, v2.b.size(), v2.b.size());
        for (int run = 0; run < 2; ++run) {
            v2.tag(10);
            mark(w2, v2.b.size(), v2.b.size());
            for (int series = 0; series < 2; ++series) {
                for (const auto& add : std::initializer_list<std::function<void()>>{
                         [&] { v2.tag(8); }, [&] { v2.str(800, "Temp"); }, [&] { v2.tag(813).le32(5); },
                         [&] { v2.block(806, {0, 1, 2}); }, [&] { v2.block(807, {5, 6, 7}); }}) {
                    add();
                    mark(w2, v2.b.size(), v2.b.size());
                }
            }
        }
        v2.str(1008, "note");
        mark(w2, v2.b.size(), v2.b.size());
        QTest::newRow("little-endian layout") << v2.b << w2;
    }
    void everyCutOneRule()
    {
        QFETCH(QByteArray, file);
        QFETCH(QList<int>, whole);
        int runs = 0, series = 0;
        for (int n = whole.first(); n <= file.size(); ++n) {
            // There is no store here: Read() has to gather its runs without touching one, and
            // filling the store is left to Import().
            CMobileImporter importer(nullptr);
            QCOMPARE(importer.Read(file.left(n)), 0);
            const int readRuns = int(importer.m_Runs.size());
            // The two flags must differ at each cut: either the position ends a field or the
            // importer reports an early end, never both and never neither. The text shown on
            // failure is the cut position.
            QVERIFY2(importer.m_bEndedEarly != whole.contains(n), qPrintable(QString::number(n)));
            QVERIFY2(readRuns >= runs && importer.m_nSeries >= series, qPrintable(QString::number(n)));
            runs = readRuns;
            series = importer.m_nSeries;
        }
        // The last pass reads the uncut file, so the totals must be those built above: two runs
        // with two series each.
        QCOMPARE(runs, 2);
        QCOMPARE(series, 4);
    }

    // Runs without a series are kept; beyond the bounds on runs and series
    // the file is refused with a message and leaves nothing behind. 50,000
    // empty runs in 100 KB are far more runs than any real file holds.
    void runAndSeriesBounds_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("runs");
        QTest::addColumn<int>("series");
        QTest::addColumn<int>("plotted");
        V2 emptyRuns;
        for (int i = 0; i < 50000; ++i)
            emptyRuns.tag(10);
        QTest::newRow("50,000 empty runs") << emptyRuns.b << -1 << 0 << 0 << 0;
        // The plot takes the last run even when that run is empty, so nothing is plotted although
        // the first run has a series.
        QTest::newRow("empty run last") << V2().tag(10).tag(8).block(807, {1}).tag(10).b << 0 << 2 << 1 << 0;
        QTest::newRow("stream empty runs") << V1().tag(10).tag(10).tag(8).tag(10).b << 0 << 3 << 1 << 0;
        // The first series stands before any run and is dropped, which leaves one of the two.
        QTest::newRow("series before any run") << V2().tag(8).tag(10).tag(8).b << 0 << 1 << 1 << 1;
        V2 atRunBound, pastRunBound;
        for (int i = 0; i < CMobileImporter::MaxRuns; ++i) {
            // One series in each run keeps the two counts equal. The row holds only while
            // MaxSeries is not below MaxRuns, as otherwise the bound on series would refuse the
            // file first.
            atRunBound.tag(10).tag(8);
            pastRunBound.tag(10).tag(8);
        }
        // The extra run has no series, so the file goes over the bound on runs alone.
        pastRunBound.tag(10);
        QTest::newRow("runs at the bound") << atRunBound.b << 0 << CMobileImporter::MaxRuns << CMobileImporter::MaxRuns
                                           << 1;
        QTest::newRow("runs past the bound") << pastRunBound.b << -1 << 0 << 0 << 0;
        V2 atSeriesBound, pastSeriesBound;
        // A single run holds all the series, so at the bound the plot must list every one of them.
        atSeriesBound.tag(10);
        pastSeriesBound.tag(10);
        for (int i = 0; i < CMobileImporter::MaxSeries; ++i) {
            atSeriesBound.tag(8);
            pastSeriesBound.tag(8);
        }
        pastSeriesBound.tag(8);
        QTest::newRow("series at the bound") << atSeriesBound.b << 0 << 1 << CMobileImporter::MaxSeries
                                             << CMobileImporter::MaxSeries;
        QTest::newRow("series past the bound") << pastSeriesBound.b << -1 << 0 << 0 << 0;
    }
    void runAndSeriesBounds()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, result);
        QFETCH(int, runs);
        QFETCH(int, series);
        QFETCH(int, plotted);
        const Imported r = Import(file);
        QCOMPARE(r.m_Result, result);
        QCOMPARE(r.m_Message, result == 0 ? CMobileImporter::NoMessage : CMobileImporter::TooLargeMessage);
        QCOMPARE(r.m_Runs, runs);
        QCOMPARE(m_Store.m_Branches.count(), series);
        QCOMPARE(r.m_Keys.size(), plotted);  // the plot shows the last run
        // Keys follow the order of the branches, so the last one plotted is the last in the store.
        // The check is skipped for an empty list, which has no last element.
        if (plotted > 0)
            QCOMPARE(r.m_Keys.last(), Series(series - 1)->m_Key);
    }

    // A file far larger than any real one is refused before it is read,
    // through the reader, with a message; the workspace stays as it was.
    void oversizedFileRefused()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("big.osb");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The file begins as a valid one, so its size is the only reason left to refuse it.
            f.write(V2().tag(10).tag(8).b);
            QVERIFY(f.resize(qint64(2) << 30));  // sparse: 2 GB claimed, nothing written
        }
        CFakeProjectWorkspace ws;
        // One folder in advance makes a wrongly cleared store visible: the count would drop from 1
        // to 0.
        ws.m_Store.CreateFolder();
        CProjectLoader& loader = CProjectLoader::Instance();
        QCOMPARE(loader.Open(&ws, path), -1);
        QCOMPARE(loader.LastImportMessage(), CProjectLoader::TooLargeMessage);
        QCOMPARE(ws.m_Resets, 0);
        QCOMPARE(ws.m_Store.GetFolderCount(), 1);
        CMobileImporter importer(&m_Store);
        // The importer has the limit too, without the loader: one byte over is enough, and the
        // size has to be judged before the format words for this message to come out.
        QCOMPARE(importer.Import(QByteArray(int(CMobileImporter::MaxFileBytes) + 1, '\0')), -1);
        QCOMPARE(importer.m_Message, CMobileImporter::TooLargeMessage);
    }

    void rateTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("period");
        QTest::addColumn<int>("index");
        // The period is the time between two values in seconds, so "1 hour" gives 3600 and "25 per
        // sec" gives 1 / 25 = 0.04. The index does not follow the order of the rates: 1 per second
        // is 5 while 10 per second is 4.
        QTest::newRow("hour") << "1 hour" << 3600.0 << 0;
        QTest::newRow("30 min") << "30 min" << 1800.0 << 1;
        QTest::newRow("10 min") << "10 min" << 600.0 << 2;
        QTest::newRow("1 min") << "1 min" << 60.0 << 3;
        QTest::newRow("100,000") << "100,000 per sec" << 0.00001 << 13;
        QTest::newRow("10,000") << "10,000 per sec" << 0.0001 << 12;
        QTest::newRow("1,000") << "1,000 per sec" << 0.001 << 11;
        QTest::newRow("500") << "500 per sec" << 0.002 << 10;
        QTest::newRow("100") << "100 per sec" << 0.01 << 9;
        QTest::newRow("50") << "50 per sec" << 0.02 << 8;
        QTest::newRow("25") << "25 per sec" << 0.04 << 7;
        QTest::newRow("10") << "10 per sec" << 0.1 << 4;
        QTest::newRow("1") << "1 per sec" << 1.0 << 5;
        // A text that is not in the list, even one that looks like a rate, falls back to a period
        // of 1 second and index -1.
        QTest::newRow("1,000 per min") << "1,000 per min" << 1.0 << -1;
        QTest::newRow("empty") << "" << 1.0 << -1;
    }
    void rateTexts()
    {
        QFETCH(QString, text);
        QFETCH(double, period);
        QFETCH(int, index);
        // No row expects a period of 0, so a call that failed to set it would be noticed, also for
        // the fallback.
        double p = 0;
        int i = 0;
        CMobileImporter::ParseDurationOrRate(text, &p, &i);
        QCOMPARE(p, period);
        QCOMPARE(i, index);
    }

    // The name a later save uses: only the file's suffix changes.
    void rememberedName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "/d/data.osb" << "/d/data.svb";
        QTest::newRow("folder starting with osb") << "/home/osborne/x.osb" << "/home/osborne/x.svb";
        QTest::newRow("osb inside the name") << "/d/osbx.osb" << "/d/osbx.svb";
        QTest::newRow("upper-case suffix") << "/d/X.OSB" << "/d/X.svb";
        QTest::newRow("double suffix") << "/d/a.osb.osb" << "/d/a.osb.svb";
        // The file itself has no suffix here, so ".svb" is added to its name and the ".osb" inside
        // the folder name stays.
        QTest::newRow("suffix only in a folder") << "/d/a.osb.d/notes" << "/d/a.osb.d/notes.svb";
    }
    void rememberedName()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(CProjectLoader::ProjectNameForImport(path), expected);
    }

    // The "cannot open" message always ends with a mail link to a support
    // address: the setting's, or the default on the program's domain.
    void cannotOpenAddress_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("shown");
        QTest::newRow("default") << QString() << "support@vantorq.example";
        // A setting of blanks alone counts as not set and gives the default.
        QTest::newRow("blank setting") << "  " << "support@vantorq.example";
        QTest::newRow("set") << "help@school.example" << "help@school.example";
        // The message is HTML, so the address is escaped in both places where it appears, the link
        // target and the visible text.
        QTest::newRow("escaped") << "a<b>@x.example" << "a&lt;b&gt;@x.example";
    }
    void cannotOpenAddress()
    {
        QFETCH(QString, setting);
        QFETCH(QString, shown);
        CProjectLoader::SetSupportAddress(setting);
        const QString text = CProjectLoader::CannotOpenText();
        // The address is shared by the whole program. It is put back before the checks because a
        // failed QVERIFY2 leaves the function at once and would hand the changed setting to later
        // tests.
        CProjectLoader::SetSupportAddress(QString());
        QVERIFY2(text.endsWith(QStringLiteral("<a href=\"mailto:%1\"> %1 </a>").arg(shown)), qPrintable(text));
        QVERIFY(!CProjectLoader::SupportAddress().isEmpty());
    }

    // Through the reader: an ".osb" name imports, opens the plot of the last
    // run and the note as plain text, and is remembered as ".svb"; a refused
    // file leaves the workspace alone.
    void openThroughReader()
    {
        QTemporaryDir dir;
        // The folder name begins with the letters of the suffix, so replacing the first "osb" in
        // the path would give a wrong name to save under.
        QVERIFY(QDir(dir.path()).mkdir("osborne"));
        const QString path = dir.filePath("osborne/data.osb");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(V2().tag(10).tag(8).block(806, {1}).block(807, {2}).str(1008, "<i>x</i>").b);
        f.close();
        CFakeProjectWorkspace ws;
        CProjectLoader& loader = CProjectLoader::Instance();
        QCOMPARE(loader.Open(&ws, path), 0);
        QCOMPARE(loader.m_FileName, dir.filePath("osborne/data.svb"));
        QCOMPARE(ws.m_ImportedPlots.size(), 1);
        // The tags in the note arrive unchanged, neither interpreted nor removed.
        QCOMPARE(ws.m_Notes, QStringList{"<i>x</i>"});

        // The same path now holds a file whose second format word is 2, which the importer does
        // not support.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray::fromHex("00000200"));
        f.close();
        // The successful import may have reset the workspace, so the count is taken here and only
        // a reset by the refused file would change it.
        const int resets = ws.m_Resets;
        QCOMPARE(loader.Open(&ws, path), -1);
        QCOMPARE(loader.LastImportMessage(), CProjectLoader::NotSupportedMessage);
        QCOMPARE(ws.m_Resets, resets);
        // The run from the first import is still there.
        QCOMPARE(ws.m_Store.GetFolderCount(), 1);
    }
};

// No graphical application is needed, as the fake workspace has no widgets. The moc file is
// included below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestMobileImport)
#include "tst_mobileimport.moc"
