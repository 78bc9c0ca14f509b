#pragma once
#include <QDir>
#include <QFile>
#include <QtTest>

#include <cstddef>
#include <cstdint>

// Replays every seed of a fuzz corpus, and every prefix of each, through a
// fuzz entry that answers 0; the sanitizer build catches any read past the
// data. Call from a test function (it uses QVERIFY and QCOMPARE).
inline void ReplayCorpus(const QString& folder, int (*one)(const uint8_t*, size_t), int minimumSeeds = 4)
{
    const QDir dir(folder);
    const QStringList seeds = dir.entryList(QDir::Files);
    QVERIFY(seeds.size() >= minimumSeeds);
    for (const QString& name : seeds) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray data = f.readAll();
        for (int n = 0; n <= data.size(); ++n)
            QCOMPARE(one(reinterpret_cast<const uint8_t*>(data.constData()), size_t(n)), 0);
    }
}
