/*
 * Measures project save and open throughput beside plain file transfers. The benchmarks share one
 * fixture, built on first use, which fills a workspace, saves it once and records the saved file's
 * size. That size also sets the length of the raw file, so the reported byte rates compare
 * directly.
 */
#include "Core/Data/ProjectLoader.h"
#include "Core/Data/ProjectSaver.h"
#include "tests/project/FakeProjectWorkspace.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <unistd.h>

// A project of 32 series x 250,000 values (X and Y, about 128 MB) saved and
// opened, against a raw write and read of a file of the same size in the
// same folder.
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
        // All series get the same samples: 32 x 250,000 x 2 doubles of 8 bytes makes 128,000,000
        // bytes of values.
        ws.m_Store.GetBranch(key)->AddSamples(x.data(), y.data(), Values);
    }
}

struct Fixture {
    QTemporaryDir dir;
    // Members initialize in declaration order, so dir must stay above the two paths built from it.
    QString path = dir.filePath("bench.svb");
    QString rawPath = dir.filePath("raw.bin");
    CFakeProjectWorkspace source;
    qint64 bytes = 0;
    Fixture()
    {
        Fill(source);
        // This first save gives bytes its value and lets the open benchmark run alone under a
        // filter.
        CProjectSaver::Instance().Save(&source, path);
        bytes = QFile(path).size();
    }
};

Fixture& Shared()
{
    // Built on the first call, which each benchmark makes before its loop, so the setup is not
    // timed.
    static Fixture f;
    return f;
}

// A raw write as a careful program does it: the bytes, then a sync.
void RawWrite(const QString& path, const QByteArray& data, bool sync)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(data);
    f.flush();
    if (sync)
        ::fsync(f.handle());
}

}  // namespace

static void BM_ProjectSave(benchmark::State& state)
{
    Fixture& f = Shared();
    for (auto _ : state)
        benchmark::DoNotOptimize(CProjectSaver::Instance().Save(&f.source, f.path));
    state.SetBytesProcessed(state.iterations() * f.bytes);
}
// Real time counts the waits for the disk, which CPU time would leave out.
BENCHMARK(BM_ProjectSave)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_ProjectOpen(benchmark::State& state)
{
    Fixture& f = Shared();
    for (auto _ : state) {
        // A new workspace for each pass keeps series from piling up; its construction and
        // destruction are timed too.
        CFakeProjectWorkspace target;
        benchmark::DoNotOptimize(CProjectLoader::Instance().Open(&target, f.path));
        benchmark::DoNotOptimize(target.m_Store.m_Branches.count());
    }
    state.SetBytesProcessed(state.iterations() * f.bytes);
}
BENCHMARK(BM_ProjectOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

// range(0): 1 syncs after writing, as the project save does.
static void BM_RawWrite(benchmark::State& state)
{
    Fixture& f = Shared();
    // The cast needs a file size that fits an int.
    const QByteArray data(int(f.bytes), 'x');
    for (auto _ : state)
        RawWrite(f.rawPath, data, state.range(0) != 0);
    state.SetBytesProcessed(state.iterations() * data.size());
}
BENCHMARK(BM_RawWrite)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_RawRead(benchmark::State& state)
{
    Fixture& f = Shared();
    // Written here, untimed, so the read does not depend on the write benchmark having run.
    RawWrite(f.rawPath, QByteArray(int(f.bytes), 'x'), false);
    for (auto _ : state) {
        QFile file(f.rawPath);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.readAll().size());
    }
    state.SetBytesProcessed(state.iterations() * f.bytes);
}
BENCHMARK(BM_RawRead)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
