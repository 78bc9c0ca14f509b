#include "fuzz/project_fuzz.h"

#include <QDir>
#include <QFile>
#include <QtTest>

// Replays the fuzz seed corpus (and every prefix of each seed) through the
// project reader and the importer: under the sanitizer build this catches
// any read past the data.
class TestProjectCorpus : public QObject
{
    Q_OBJECT
private slots:
    void replay()
    {
        const QDir dir(QStringLiteral(SV_PROJECT_CORPUS));
        const QStringList seeds = dir.entryList(QDir::Files);
        QVERIFY(seeds.size() >= 4);
        for (const QString& name : seeds) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray data = f.readAll();
            for (int n = 0; n <= data.size(); ++n)
                QCOMPARE(ProjectFuzzOne(reinterpret_cast<const uint8_t*>(data.constData()), size_t(n)), 0);
        }
    }
};

QTEST_GUILESS_MAIN(TestProjectCorpus)
#include "tst_projectcorpus.moc"
