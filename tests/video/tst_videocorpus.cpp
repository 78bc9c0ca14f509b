#include "fuzz/video_fuzz.h"

#include <QDir>
#include <QFile>
#include <QtTest>

// Replays the video block seeds, and every prefix of each, through the
// reader; the sanitizer build catches any read past the data.
class TestVideoCorpus : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void replay()
    {
        const QDir dir(QStringLiteral(SV_VIDEO_CORPUS));
        const QStringList seeds = dir.entryList(QDir::Files);
        QVERIFY(seeds.size() >= 4);
        for (const QString& name : seeds) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray data = f.readAll();
            for (int n = 0; n <= data.size(); ++n)
                QCOMPARE(VideoFuzzOne(reinterpret_cast<const uint8_t*>(data.constData()), size_t(n)), 0);
        }
    }
};

QTEST_MAIN(TestVideoCorpus)
#include "tst_videocorpus.moc"
