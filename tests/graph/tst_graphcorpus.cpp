#include "fuzz/graph_fuzz.h"

#include <QDir>
#include <QFile>
#include <QtTest>

// Replays the graph block seeds, and every prefix of each, through the
// readers; the sanitizer build catches any read past the data.
class TestGraphCorpus : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void replay()
    {
        const QDir dir(QStringLiteral(SV_GRAPH_CORPUS));
        const QStringList seeds = dir.entryList(QDir::Files);
        QVERIFY(seeds.size() >= 4);
        for (const QString& name : seeds) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray data = f.readAll();
            for (int n = 0; n <= data.size(); ++n)
                QCOMPARE(GraphFuzzOne(reinterpret_cast<const uint8_t*>(data.constData()), size_t(n)), 0);
        }
    }
};

QTEST_MAIN(TestGraphCorpus)
#include "tst_graphcorpus.moc"
