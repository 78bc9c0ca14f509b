#pragma once
#include <QDir>
#include <QFile>
#include <QtTest>

#include <cstddef>
#include <cstdint>

// Replays every seed of a fuzz corpus, and every prefix of each, through a
// fuzz entry (which answers 0); under the sanitizer build this catches any
// read past the data. Call inside a test function.
template <typename Entry>
void ReplayCorpus(const QString& folder, int leastSeeds, Entry entry)
{
    const QDir dir(folder);
    const QStringList seeds = dir.entryList(QDir::Files);
    QVERIFY(seeds.size() >= leastSeeds);
    for (const QString& name : seeds) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray data = f.readAll();
        for (int n = 0; n <= data.size(); ++n)
            QCOMPARE(entry(reinterpret_cast<const uint8_t*>(data.constData()), size_t(n)), 0);
    }
}
