// Replays the parsers' fuzz seed corpora, and deterministic mutations of
// them, through the receive parsers and decoders: no crash, no overflow, no hang.
#include "fuzz/QordaneParserFuzz.h"
#include "fuzz/TallyonParserFuzz.h"

#include <QDir>
#include <QFile>
#include <QtTest>

class TestParserCorpus : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void seedsAndMutations_data();
    void seedsAndMutations();
};

using FuzzEntry = void (*)(const uint8_t*, size_t);
// Qt Test keeps column values in its meta-type system, so the function pointer type must be
// declared before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(FuzzEntry)

void TestParserCorpus::seedsAndMutations_data()
{
    QTest::addColumn<QString>("corpus");
    QTest::addColumn<FuzzEntry>("entry");
    QTest::newRow("tallyon") << QStringLiteral(SV_FUZZ_CORPUS) << FuzzEntry(&FuzzTallyonParser);
    QTest::newRow("qordane") << QStringLiteral(SV_QORDANE_CORPUS) << FuzzEntry(&FuzzQordaneParser);
}

void TestParserCorpus::seedsAndMutations()
{
    QFETCH(QString, corpus);
    QFETCH(FuzzEntry, entry);
    const QDir dir(corpus);
    const QStringList files = dir.entryList(QDir::Files);
    // Without this a missing or empty corpus folder would run no input and still pass.
    QVERIFY(files.size() >= 5);
    // A fixed start repeats the same mutations on each run, so a failure can be reproduced. The
    // sequence runs on from file to file: adding a seed file changes the mutations of the files
    // after it.
    quint32 seed = 0x5EED;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (const QString& name : files) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray original = f.readAll();
        entry(reinterpret_cast<const uint8_t*>(original.constData()), size_t(original.size()));
        for (int round = 0; round < 300; ++round) {
            // Each round starts again from the seed, so at most four edits separate an input from
            // a real one.
            QByteArray m = original;
            const int edits = 1 + int(next() % 4);
            // Removals can empty the array, and the modulo below would then divide by zero.
            for (int e = 0; e < edits && !m.isEmpty(); ++e) {
                const int at = int(next() % quint32(m.size()));
                switch (next() % 3) {
                case 0: m[at] = char(next()); break;
                case 1: m.insert(at, char(next())); break;
                default: m.remove(at, 1 + int(next() % 8)); break;
                }
            }
            // No result is checked: a round fails by crashing, hanging or tripping a check inside
            // the entry function.
            entry(reinterpret_cast<const uint8_t*>(m.constData()), size_t(m.size()));
        }
    }
}

QTEST_GUILESS_MAIN(TestParserCorpus)
#include "tst_parsercorpus.moc"
