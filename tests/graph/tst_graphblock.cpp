/*
 * Pins the stream form of a plot record and of the graph block around it, and what the readers do
 * with damaged input. Expected streams are written as hex and compared with what Save and
 * SaveToStream produce; handmade, altered or cut streams then go into Load and LoadFromStream, and
 * the resulting record or window state is checked. A plot refers to its series by key, so tests
 * that need data create the series in a workspace before they load or build a graph. One test
 * takes the whole way through a project file and compares the bytes of a second save with the
 * first.
 */
#include "GraphTestWorkspace.h"

#include "Base/Constants.h"
#include "Core/Data/ProjectLoader.h"
#include "Core/Data/ProjectSaver.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {
// Turns hex grouped by field into bytes: "0579 00000002" gives six.
QByteArray Hex(const char* text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

// Runs a writer on a fresh memory stream with QDataStream's default settings: big-endian, and
// floating point values as 8-byte doubles, even for a float.
QByteArray Bytes(const std::function<void(QDataStream&)>& write)
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    write(s);
    return out;
}

// Gives n values from 0 in steps of scale: Ramp(4, 0.5) is 0, 0.5, 1, 1.5.
QVector<double> Ramp(int n, double scale)
{
    QVector<double> v(n);
    for (int i = 0; i < n; ++i)
        v[i] = i * scale;
    return v;
}

// Leaves labelRect at its default, since the stream has no field for it.
CPlotAnnotation Annotation(const QString& text, int sample, double angle, double distance)
{
    CPlotAnnotation a;
    a.text = text;
    a.sampleIndex = sample;
    a.angle = angle;
    a.distance = distance;
    return a;
}
}  // namespace

class TestGraphBlock : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The plot record byte for byte: 16-bit tags, 8-byte floats, 32-bit
    // annotation tags.
    void recordGoldenBytes()
    {
        CPlotRecord r;
        r.key = 5;
        r.name = QStringLiteral("A");
        r.unit = QString();  // a null text: count FF FF FF FF
        r.yMin = 1.5f;
        r.yMax = 2.0f;
        r.colour = QColor(1, 2, 3, 100);
        r.penStyle = 1;
        r.AppendAnnotation(Annotation(QStringLiteral("p"), 3, 0.5, 40.0));
        // QString("") is empty but not null, so its count is 0, where the null unit above writes
        // FFFFFFFF. The two cases must stay distinct in the bytes.
        r.AppendAnnotation(Annotation(QString(""), 4, 1.0, 60.0));
        // The text count is in bytes, two for each UTF-16 unit, so "A" is 00000002 0041. The order
        // of fields is compared too: colour, tag 1404, comes after 1407.
        const QByteArray expected = Hex(
            "0578"                              // 1400
            "0579 00000002 0041"                // 1401 "A"
            "057A FFFFFFFF"                     // 1402 null
            "057B 00000005"                     // 1403 key
            "057D 01"                           // 1405 auto scale
            "057E 3FF8000000000000"             // 1406 1.5
            "057F 4000000000000000"             // 1407 2.0
            "057C 00000001 00000002 00000003"   // 1404 colour, no alpha
            "0584 00000001"                     // 1412 pen style
            "0000058C"                          // 1420 as i32
            "0000058D 00000002 0070"            // 1421 "p"
            "0000058E 00000003"                 // 1422
            "0000058F 3FE0000000000000"         // 1423 0.5
            "00000590 4044000000000000"         // 1424 40
            "00000595"                          // 1429
            "0000058C"
            "0000058D 00000000"                 // empty, not null
            "0000058E 00000004"
            "0000058F 3FF0000000000000"
            "00000590 404E000000000000"
            "00000595"
            "05A0");                            // 1440
        QCOMPARE(Bytes([&](QDataStream& s) { r.Save(s); }).toHex(), expected.toHex());

        // Read back (after its start tag): the same record, opaque.
        QDataStream in(expected.mid(2));
        CPlotRecord back;
        QCOMPARE(back.Load(in), 0);
        QCOMPARE(back.key, 5);
        QCOMPARE(back.name, QStringLiteral("A"));
        QVERIFY(back.unit.isEmpty());
        QCOMPARE(back.yMin, 1.5f);
        // QColor compares alpha as well, so this fails if the 100 set above survives the trip.
        QCOMPARE(back.colour, QColor(1, 2, 3));
        QCOMPARE(back.penStyle, 1);
        QCOMPARE(back.GetAnnotationCount(), 2);
        QCOMPARE(back.GetAnnotation(0).text, QStringLiteral("p"));
        QCOMPARE(back.GetAnnotation(1).sampleIndex, 4);
        QCOMPARE(back.GetAnnotation(1).distance, 60.0);
        QCOMPARE(back.GetAnnotation(0).labelRect, QRect());
    }

    void defaultRecord()
    {
        CPlotRecord r;
        QCOMPARE(r.key, -1);
        QVERIFY(r.autoScale);
        QCOMPARE(r.yMin, 0.0f);
        QCOMPARE(r.yMax, 10.0f);
        // This is the value of Qt::gray, which the tolerance rows below expect when a body has no
        // colour tag.
        QCOMPARE(r.colour, QColor(160, 160, 164));
        QCOMPARE(r.rateIndex, 6);
        QCOMPARE(r.decimals, 2);
        // Neither index exists in an empty list; both calls must do nothing.
        r.RemoveAnnotationAt(-1);
        r.RemoveAnnotationAt(0);
        QCOMPARE(r.GetAnnotationCount(), 0);
        // A range end of 0.1 comes back as the nearest single-precision value.
        r.yMax = 0.1f;
        const QByteArray bytes = Bytes([&](QDataStream& s) { r.Save(s); });
        QDataStream in(bytes.mid(2));
        CPlotRecord back;
        // A fresh record has 6 here, so -1 surviving the load shows that Load neither reads nor
        // resets this field.
        back.rateIndex = -1;
        QCOMPARE(back.Load(in), 0);
        QCOMPARE(back.yMax, 0.1f);
        QCOMPARE(back.rateIndex, -1);  // not in the stream
    }

    // What a file may hold that the program never writes.
    void readerTolerance_data()
    {
        QTest::addColumn<QByteArray>("body");  // after the start tag
        QTest::addColumn<int>("result");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<float>("yMax");
        QTest::addColumn<bool>("autoScale");
        QTest::addColumn<double>("angle");
        QTest::addColumn<double>("distance");
        QTest::addColumn<int>("sample");
        // 0000 and 0309 carry no value here, so the reader must carry on with the very next 16-bit
        // word.
        QTest::newRow("tag 0 and unknown tags pass")
            << Hex("0000 0309 057C 00000001 00000002 00000003 057F 4024000000000000 05A0") << 0 << QColor(1, 2, 3)
            << 10.0f << true << 45.0 << 60.0 << 0;
        // 0000012C is 300 and FFFFFFFB is -5, so they become 255 and 0.
        QTest::newRow("colours clamped") << Hex("057C 0000012C FFFFFFFB 000000FF 05A0") << 0 << QColor(255, 0, 255)
                                         << 10.0f << true << 45.0 << 60.0 << 0;
        // The lower limit is NaN. Auto scale is switched off first, so the expected true shows
        // that a bad range overrides the saved flag.
        QTest::newRow("non-finite end: fresh range, follows data")
            << Hex("057D 00 057E 7FF8000000000000 057F 4024000000000000 05A0") << 0 << QColor(Qt::gray) << 10.0f
            << true << 45.0 << 60.0 << 0;
        // The largest finite double passes a finiteness test as read but would turn infinite in
        // the record's float, so the narrowed value is what counts.
        QTest::newRow("end too large for a float") << Hex("057D 00 057F 7FEFFFFFFFFFFFFF 05A0") << 0
                                                   << QColor(Qt::gray) << 10.0f << true << 45.0 << 60.0 << 0;
        // Sample -1 falls back to 0, the infinite angle to 45 and the huge distance to 60.
        QTest::newRow("annotation with 16-bit tags, bad values")
            << Hex("058C 058E FFFFFFFF 058F 7FF0000000000000 0590 7FEFFFFFFFFFFFFF 0595 05A0") << 0
            << QColor(Qt::gray) << 10.0f << true << 45.0 << 60.0 << 0;
        QTest::newRow("annotation missing its fields") << Hex("0000058C 00000595 05A0") << 0 << QColor(Qt::gray)
                                                       << 10.0f << true << 45.0 << 60.0 << 0;
        QTest::newRow("annotation kept") << Hex("058C 058E 00000007 058F 3FF0000000000000 0595 05A0") << 0
                                         << QColor(Qt::gray) << 10.0f << true << 1.0 << 60.0 << 7;
        // The stream ends after the tag of the upper limit. Fields read before the cut stay, hence
        // the colour, and the limit is 0, which is what QDataStream stores in a double it cannot
        // read.
        QTest::newRow("cut inside a record") << Hex("057C 00000001 00000002 00000003 057F") << -4 << QColor(1, 2, 3)
                                             << 0.0f << true << 45.0 << 60.0 << 0;
    }
    void readerTolerance()
    {
        QFETCH(QByteArray, body);
        QDataStream in(body);
        CPlotRecord r;
        QTEST(r.Load(in), "result");
        QTEST(r.colour, "colour");
        QTEST(r.yMax, "yMax");
        QTEST(r.autoScale, "autoScale");
        // Holds for each row, the cut one included: neither limit may be infinite or NaN.
        QVERIFY(std::isfinite(r.yMin) && std::isfinite(r.yMax));
        if (r.GetAnnotationCount() > 0) {
            QTEST(r.GetAnnotation(0).angle, "angle");
            QTEST(r.GetAnnotation(0).distance, "distance");
            QTEST(r.GetAnnotation(0).sampleIndex, "sample");
        }
    }

    // The block: geometry, plots, X key, scales, end; 1105 is the writer's.
    void blockLayout()
    {
        GraphTestWorkspace ws;
        CGraphWindow* g = ws.CreateGraphWindow();
        g->setWindowTitle(QStringLiteral("G"));
        // A failing QCOMPARE leaves only the lambda, but the test is still marked as failed.
        const QByteArray bytes = Bytes([&](QDataStream& s) { QCOMPARE(g->SaveToStream(s), 0); });
        QVERIFY(bytes.startsWith(Hex("0459 044C 00000002 0047")));  // 1113, 1100 "G"
        // With no plots the plot part, 045A (1114), is followed directly by X key -1 for none,
        // scale plots 0 and 1, and the end tag 1106.
        QVERIFY(bytes.endsWith(Hex("045A 05AA FFFFFFFF 05AB 00000000 05AC 00000001 0452")));
        // Read into a new window: no plots, the saved title.
        CGraphWindow* h = ws.CreateGraphWindow();
        QDataStream in(bytes);
        QCOMPARE(h->LoadFromStream(in), 0);
        QCOMPARE(h->GetPlotCount(), 0);
        QCOMPARE(h->windowTitle(), QStringLiteral("G"));
        // The list starts filled so that the check shows GetPlotKeys replaces its content and does
        // not append.
        QList<int> keys{1, 2};
        h->GetPlotKeys(&keys);
        QVERIFY(keys.isEmpty());
        // A null list must be tolerated; there is no result to check.
        h->GetPlotKeys(nullptr);
    }

    // Through the project files: a graph reopens as it was saved, and saving
    // it again writes the same bytes.
    void roundTripThroughTheProjectFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("p.svb"));
        QByteArray firstBlock;
        {
            // This scope destroys the first workspace before the file is opened, so the second
            // graph can draw only on what was saved.
            GraphTestWorkspace ws;
            CDataFolder* run = ws.store.CreateFolder();
            const int a = ws.AddSeries(run, 4, Ramp(50, 2.0), "A", "mV");
            const int b = ws.AddSeries(run, 2, Ramp(50, 0.5), "B", "V");
            const int c = ws.AddSeries(run, 2, Ramp(50, -1.0), "C", "V");
            CGraphWindow* g = ws.CreateGraphWindow();
            g->AddBranchPlots({a, b, c});
            g->UpdateAxisTitles();
            // p is a copy, so the annotations reach the graph only through SetPlot.
            CPlotRecord p = g->GetPlot(0);
            p.AppendAnnotation(Annotation(QStringLiteral("peak"), 3, 0.5, 40.0));
            p.AppendAnnotation(Annotation(QStringLiteral("low"), 7, 2.0, 60.0));
            g->SetPlot(p, 0);
            // Entry i + 1 of the combo box stands for plot i, so index 2 selects plot 1. This is
            // what makes the mode SourceXYPlot, checked below.
            g->m_pXScaleCombo->setCurrentIndex(2);  // B is X
            g->m_LeftScalePlot = 2;
            g->m_RightScalePlot = 0;
            QCOMPARE(g->m_SourceMode, int(SourceXYPlot));
            QCOMPARE(CProjectSaver::Instance().Save(&ws, path), 0);
            firstBlock = Bytes([&](QDataStream& s) { g->SaveToStream(s); });
            // Makes sure that the byte comparison at the end really covers annotations.
            QVERIFY(firstBlock.contains(Hex("0000058C")));
            QVERIFY(firstBlock.contains(Hex("00000595")));
        }
        GraphTestWorkspace ws;
        QCOMPARE(CProjectLoader::Instance().Open(&ws, path), 0);
        QCOMPARE(ws.Graphs().size(), 1);
        CGraphWindow* g = ws.Graphs().first();
        QCOMPARE(g->GetPlotCount(), 3);
        QCOMPARE(g->m_SourceMode, int(SourceXYPlot));
        QCOMPARE(g->m_XAxisPlot, 1);
        // The block stores X as a series key under tag 1450, so the position is worked out on
        // loading and has to agree with that plot's key.
        QCOMPARE(g->m_XAxisRecord.key, g->GetPlot(1).key);
        QCOMPARE(g->m_LeftScalePlot, 2);
        QCOMPARE(g->m_RightScalePlot, 0);
        QCOMPARE(g->GetPlot(0).GetAnnotationCount(), 2);
        QCOMPARE(g->GetPlot(0).GetAnnotation(1).text, QStringLiteral("low"));
        // The prefix of mV data is restored from the catalogue.
        QCOMPARE(g->GetPlot(0).displayPrefix, 2);
        QCOMPARE(g->PlotTitle(0), QStringLiteral("A(mV)"));
        QVERIFY(!g->m_bBusy);
        QCOMPARE(Bytes([&](QDataStream& s) { g->SaveToStream(s); }), firstBlock);
    }

    // Saved choices that name no plot are dropped.
    void savedChoicesChecked_data()
    {
        QTest::addColumn<int>("xKeyIndex");  // -1 none, 9 a key no plot has
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("wantLeft");
        QTest::addColumn<int>("wantRight");
        // Key 4711 matches neither plot, so the mode falls back to time. With two plots, 7 and -3
        // are out of range and become 0 and 1.
        QTest::newRow("X names no plot, scales out of range") << 9 << 7 << -3 << int(SourceTime) << 0 << 1;
        QTest::newRow("X names plot 1, scales 1 and 0") << 1 << 1 << 0 << int(SourceXYPlot) << 1 << 0;
        QTest::newRow("time") << -1 << 0 << 1 << int(SourceTime) << 0 << 1;
    }
    void savedChoicesChecked()
    {
        QFETCH(int, xKeyIndex);
        QFETCH(int, left);
        QFETCH(int, right);
        GraphTestWorkspace ws;
        CDataFolder* run = ws.store.CreateFolder();
        const int a = ws.AddSeries(run, 2, Ramp(10, 1.0));
        const int b = ws.AddSeries(run, 2, Ramp(10, 2.0));
        CPlotRecord pa, pb;
        pa.key = a;
        pb.key = b;
        // Real keys exist only once the series are made, so the row holds a code: -1 stays none, 9
        // becomes a key neither plot has, and the rest means series b.
        const int xKey = xKeyIndex == -1 ? -1 : xKeyIndex == 9 ? 4711 : b;
        // The block is put together by hand so that it can hold choices that do not fit its plots.
        // It has no title or geometry, which the reader must accept; each record's Save adds its
        // own start tag.
        const QByteArray block = Bytes([&](QDataStream& s) {
            s << qint16(1113) << qint16(1114);
            pa.Save(s);
            pb.Save(s);
            s << qint16(1450) << qint32(xKey) << qint16(1451) << qint32(left) << qint16(1452) << qint32(right)
              << qint16(1106);
        });
        CGraphWindow* g = ws.CreateGraphWindow();
        QDataStream in(block);
        QCOMPARE(g->LoadFromStream(in), 0);
        QTEST(g->m_SourceMode, "mode");
        QTEST(g->m_LeftScalePlot, "wantLeft");
        QTEST(g->m_RightScalePlot, "wantRight");
        // Outside XY mode the key must be -1, also in the row whose block held 4711.
        QCOMPARE(g->m_XAxisRecord.key, g->m_SourceMode == SourceXYPlot ? b : -1);
        QVERIFY(g->m_pXScaleCombo->currentIndex() == g->m_XAxisPlot + 1);
    }

    // A timing series keeps the window in timing mode and the saved X key.
    void timingSeriesBlock()
    {
        GraphTestWorkspace ws;
        CDataFolder* run = ws.store.CreateFolder();
        const int t = ws.AddSeries(run, TimerKind, Ramp(10, 1.0), "T", "s", -1, 0, 1.0, -1);
        CPlotRecord p;
        p.key = t;
        const QByteArray block = Bytes([&](QDataStream& s) {
            p.Save(s);
            s << qint16(1450) << qint32(77) << qint16(1106);
        });
        CGraphWindow* g = ws.CreateGraphWindow();
        // The record's start tag 0578 stands first, with neither 1113 nor 1114 before it, and must
        // be accepted there.
        QDataStream in(Hex("0578") + block.mid(2));
        QCOMPARE(g->LoadFromStream(in), 0);
        QCOMPARE(g->m_SourceMode, int(SourceTimingSeries));
        // The saved 77 is kept as read, whereas in the rows above a key without a plot comes back
        // as -1.
        QCOMPARE(g->m_XAxisRecord.key, 77);
        QVERIFY(!g->m_pXScaleCombo->isEnabled());
        QCOMPARE(g->GetPlot(0).yMin, 0.0f);
    }

    // A block cut at any point gives -4 and nothing worse.
    void cutAtEveryOffset()
    {
        GraphTestWorkspace ws;
        CDataFolder* run = ws.store.CreateFolder();
        const int a = ws.AddSeries(run, 4, Ramp(20, 1.0));
        CGraphWindow* g = ws.CreateGraphWindow();
        // Using one series twice gives two plots, so cuts also fall between records and inside the
        // second one.
        g->AddBranchPlots({a, a});
        CPlotRecord p = g->GetPlot(0);
        p.AppendAnnotation(Annotation(QStringLiteral("n"), 1, 0.1, 20.0));
        g->SetPlot(p, 0);
        const QByteArray block = Bytes([&](QDataStream& s) { g->SaveToStream(s); });
        CGraphWindow* h = ws.CreateGraphWindow();
        // n stays below the full size, so each stream lacks at least the last byte of the end tag.
        // The window is reused, so each load starts from whatever the previous cut left in it.
        for (int n = 0; n < block.size(); ++n) {
            QDataStream in(block.left(n));
            QCOMPARE(h->LoadFromStream(in), -4);
            for (const CPlotRecord& r : h->m_Plots)
                QVERIFY(std::isfinite(r.yMin) && std::isfinite(r.yMax));
        }
        // After all those failed loads the whole block must still load, with two plots and no
        // leftovers.
        QDataStream in(block);
        QCOMPARE(h->LoadFromStream(in), 0);
        QCOMPARE(h->GetPlotCount(), 2);
    }
};

QTEST_MAIN(TestGraphBlock)
#include "tst_graphblock.moc"
