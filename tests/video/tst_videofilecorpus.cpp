#include "fuzz/videofile_fuzz.h"

#include <QDir>
#include <QFile>
#include <QtTest>

// Replays the video file seeds through the player's decoder: each seed
// whole, cut after every byte of its headers and then at every 97th byte,
// and with bytes flipped along its length.
class TestVideoFileCorpus : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void replay()
    {
        const QDir dir(QStringLiteral(SV_VIDEOFILE_CORPUS));
        const QStringList seeds = dir.entryList(QDir::Files);
        QVERIFY(seeds.size() >= 5);
        for (const QString& name : seeds) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray data = f.readAll();
            const auto run = [](const QByteArray& bytes) {
                return VideoFileFuzzOne(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
            };
            for (int n = 0; n <= data.size(); n += n < 512 ? 1 : 97)
                QCOMPARE(run(data.left(n)), 0);
            QCOMPARE(run(data), 0);
            for (int at = 0; at < data.size(); at += 61) {
                QByteArray flipped = data;
                flipped[at] = char(~flipped.at(at));
                QCOMPARE(run(flipped), 0);
            }
        }
    }
};

QTEST_MAIN(TestVideoFileCorpus)
#include "tst_videofilecorpus.moc"
