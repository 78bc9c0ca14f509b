#include "Core/Data/ProjectLoader.h"
#include "Core/Data/ProjectSaver.h"
#include "tests/project/FakeProjectWorkspace.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int SeriesCount = 32;
constexpr int Values = 250000;

void Fill(CFakeProjectWorkspace& ws)
{
    CDataFolder* run = ws.m_Store.CreateFolder();
    std::vector<double> x(Values), y(Values);
    for (int i = 0; i < Values; ++i) {
        x[size_t(i)] = i;
        y[size_t(i)] = 0.001 * i;
    }
    for (int s = 0; s < SeriesCount; ++s) {
        const int key = ws.m_Store.CreateBranch(-1, 0.01, -1, -1, run->m_Id);
        run->AddKey(key);
        ws.m_Store.GetBranch(key)->AddSamples(x.data(), y.data(), Values);
    }
}

}  // namespace

// Save and open of 32 series x 250,000 values (X and Y).
static void BM_ProjectSaveOpen(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("bench.svb");
    CFakeProjectWorkspace source;
    Fill(source);
    qint64 bytes = 0;
    for (auto _ : state) {
        CProjectSaver::Instance().Save(&source, path);
        CFakeProjectWorkspace target;
        CProjectLoader::Instance().Open(&target, path);
        bytes = QFile(path).size();
        benchmark::DoNotOptimize(target.m_Store.m_Branches.count());
    }
    state.SetBytesProcessed(state.iterations() * bytes * 2);
}
BENCHMARK(BM_ProjectSaveOpen)->Unit(benchmark::kMillisecond);

// The same number of bytes written and read back raw.
static void BM_RawWriteRead(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("raw.bin");
    const QByteArray data(SeriesCount * Values * 16 + SeriesCount * 100, 'x');
    for (auto _ : state) {
        {
            QFile f(path);
            f.open(QIODevice::WriteOnly);
            f.write(data);
        }
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(f.readAll().size());
    }
    state.SetBytesProcessed(state.iterations() * data.size() * 2);
}
BENCHMARK(BM_RawWriteRead)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
