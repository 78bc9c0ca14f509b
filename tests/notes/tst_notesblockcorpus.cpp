#include "fuzz/NotesBlockFuzz.h"

#include <QDir>
#include <QFile>
#include <QtTest>

// Replays the notes block seeds (the short ones at every length, the long
// ones at some) through the fuzz entry, whose notes window starts each from
// a fresh window's block: under the sanitizer build this catches any read
// past the data.
class TestNotesBlockCorpus : public QObject
{
    Q_OBJECT
private slots:
    void replay()
    {
        const QDir dir(QStringLiteral(SV_NOTESBLOCK_CORPUS));
        const QStringList seeds = dir.entryList(QDir::Files);
        QVERIFY(seeds.size() >= 8);
        for (const QString& name : seeds) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray data = f.readAll();
            const int step = qMax(1, data.size() / 12);
            for (int n = data.size(); n >= 0; n -= step)
                QCOMPARE(NotesBlockFuzzOne(reinterpret_cast<const uint8_t*>(data.constData()), size_t(n)), 0);
        }
    }
};

QTEST_MAIN(TestNotesBlockCorpus)
#include "tst_notesblockcorpus.moc"
