// The graph's autoscale over large series while a logger thread appends,
// and its CSV export, each against the same work over plain arrays.
#include "Base/Helpers.h"
#include "Base/SciventaSignals.h"
#include "App/Window/WorkspaceBase.h"
#include "Core/Data/DataManager.h"
#include "Gui/Graph/GraphCurveCache.h"
#include "Gui/Graph/GraphExport.h"
#include "Gui/Graph/GraphWindow.h"

#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <map>
#include <unistd.h>
#include <chrono>
#include <thread>
#include <vector>

namespace {
constexpr int Plots = 8;

// A store with its signal hub and the workspace that windows take them from.
struct StoreSetUp {
    StoreSetUp()
    {
        base.m_pSignals = &hub;
        base.SetDataStore(&store);
    }
    CSciventaSignals hub;
    CDataManager store;
    CWorkspaceBase base;
};
constexpr int Samples = 1000000;

struct Fixture {
    explicit Fixture(int samples = Samples) : count(samples)
    {
        const int Samples = count;
        base.m_pSignals = &hub;
        base.SetDataStore(&store);
        CDataFolder* run = store.CreateFolder();
        std::vector<double> xs(Samples), ys(Samples);
        plain.resize(Plots);
        for (int p = 0; p < Plots; ++p) {
            for (int i = 0; i < Samples; ++i) {
                xs[i] = i;
                ys[i] = (i % 1000) * 0.01 - p;
            }
            const int key = store.CreateBranch(2, 0.01, p, 0, run->m_Id);
            store.GetBranch(key)->AddSamples(xs.data(), ys.data(), Samples);
            run->AddKey(key);
            keys.append(key);
            plain[p] = ys;
        }
        window = new CGraphWindow(&base, Qt::SubWindow);
        window->AddBranchPlots(keys);
    }
    CSciventaSignals hub;
    CDataManager store;
    CWorkspaceBase base;
    QList<int> keys;
    CGraphWindow* window = nullptr;
    std::vector<std::vector<double>> plain;
    int count;
};

Fixture& TheFixture()
{
    static Fixture* f = new Fixture;
    return *f;
}

Fixture& SmallFixture()
{
    static Fixture* f = new Fixture(1000);
    return *f;
}

// 8 x 10,000 and 8 x 100,000 samples: between the two above, where a curve
// has more samples than the plot area has pixel columns.
Fixture& SizedFixture(int samples)
{
    static std::map<int, Fixture*> made;
    Fixture*& f = made[samples];
    if (!f)
        f = new Fixture(samples);
    return *f;
}

// A logger-like writer: rows of all plotted series at about 10 kHz.
class Appender
{
public:
    explicit Appender(Fixture& f) : m_thread([this, &f] {
        // Rows go on from where the series stand, so X keeps ascending.
        int i = f.store.GetBranch(f.keys.first())->Count();
        while (!m_stop.load()) {
            for (int r = 0; r < 10; ++r, ++i)
                for (int key : f.keys)
                    f.store.GetBranch(key)->AddSample(i, 1.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    })
    {
    }
    ~Appender()
    {
        m_stop = true;
        m_thread.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

void BM_DoAutoscaleWhileAppending(benchmark::State& state)
{
    Fixture& f = TheFixture();
    Appender appender(f);
    for (auto _ : state) {
        f.window->DoAutoscale(false);
        benchmark::DoNotOptimize(f.window->m_XMax);
    }
    state.SetItemsProcessed(state.iterations() * Plots * int64_t(Samples));
}
BENCHMARK(BM_DoAutoscaleWhileAppending)->Unit(benchmark::kMillisecond);

// The same scan (values to float, no-value marks skipped) over plain arrays:
// Y of every plot and the X of the longest.
void BM_PlainMinMax(benchmark::State& state)
{
    Fixture& f = TheFixture();
    for (auto _ : state) {
        float lo = 9999999.0f, hi = -9999999.0f;
        for (int p = 0; p <= Plots; ++p) {
            const std::vector<double>& v = f.plain[p % Plots];
            for (double d : v) {
                const float x = float(d);
                if (x == -9999999.0f)
                    continue;
                if (x > hi)
                    hi = x;
                if (x < lo)
                    lo = x;
            }
        }
        benchmark::DoNotOptimize(lo);
        benchmark::DoNotOptimize(hi);
    }
    state.SetItemsProcessed(state.iterations() * Plots * int64_t(Samples));
}
BENCHMARK(BM_PlainMinMax)->Unit(benchmark::kMillisecond);

// CSV export of the same plots, against formatting the same numbers from
// plain arrays: the export's own cost beyond the number texts.
void BM_CsvExport(benchmark::State& state)
{
    Fixture& f = TheFixture();
    for (auto _ : state) {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        GraphCsv::Write(f.window, &out);
        benchmark::DoNotOptimize(out.size());
    }
}
BENCHMARK(BM_CsvExport)->Unit(benchmark::kMillisecond);

void BM_CsvPlainFormat(benchmark::State& state)
{
    Fixture& f = TheFixture();
    for (auto _ : state) {
        QByteArray text;
        for (int r = 0; r < Samples; ++r) {
            text += FormatNumber(double(float(r)) * 0.01, 5, false, false).toLatin1();
            for (int p = 0; p < Plots; ++p) {
                text += ',';
                text += FormatNumber(f.plain[p][r], 5, false, false).toLatin1();
            }
            text += "\r\n";
        }
        benchmark::DoNotOptimize(text.size());
    }
}
BENCHMARK(BM_CsvPlainFormat)->Unit(benchmark::kMillisecond);
// A frame of a 600 x 500 window painted offscreen while samples arrive:
// range 0 shows the newest 1,000 samples, range 1 the whole series (the
// view changes with every frame), range 2 a view that stays (0 to twice the
// series) painted whole, range 3 the same view painted as live frames (only
// the columns new samples reach).
void PaintFrames(benchmark::State& state, Fixture& f)
{
    CGraphWindow* w = f.window;
    w->resize(600, 500);
    w->m_bRunning = true;
    w->m_XAxisRecord.autoScale = false;
    for (int i = 0; i < w->GetPlotCount(); ++i) {
        CPlotRecord r = w->GetPlot(i);
        r.autoScale = false;
        r.yMin = -9;
        r.yMax = 11;
        w->SetPlot(r, i);
    }
    QImage image(600, 500, QImage::Format_ARGB32_Premultiplied);
    w->render(&image);  // the window's first copy of the series is not a frame
    Appender appender(f);
    const bool stays = state.range(0) >= 2;
    if (stays) {
        w->m_XMin = 0;
        w->m_XMax = 2.0f * float(f.store.GetBranch(f.keys.first())->Count());
        w->render(&image);  // the second paint of a view keeps its axes
    }
    for (auto _ : state) {
        if (!stays) {
            const float newest = float(f.store.GetBranch(f.keys.first())->Count());
            w->m_XMax = newest;
            w->m_XMin = state.range(0) == 0 ? newest - 1000 : 0;
        }
        if (state.range(0) == 3)
            w->RepaintLiveFrame(&image);
        else
            w->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    w->m_bRunning = false;
}
void BM_PaintLong(benchmark::State& state) { PaintFrames(state, TheFixture()); }
void BM_PaintShort(benchmark::State& state) { PaintFrames(state, SmallFixture()); }
void BM_Paint10k(benchmark::State& state) { PaintFrames(state, SizedFixture(10000)); }
void BM_Paint100k(benchmark::State& state) { PaintFrames(state, SizedFixture(100000)); }
BENCHMARK(BM_PaintShort)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Paint10k)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Paint100k)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintLong)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The window's first copy of a series whose X is time (not the sample
// number), taken in one batch: range(0) samples. The copy's work grows with
// the samples, not with their square.
void BM_CurveCacheTimeX(benchmark::State& state)
{
    const int n = int(state.range(0));
    QVector<double> xs(n), ys(n);
    for (int i = 0; i < n; ++i) {
        xs[i] = 0.01 * i;
        ys[i] = std::sin(i / 300.0);
    }
    for (auto _ : state) {
        CCurveCache c;
        c.Append(xs, ys);
        benchmark::DoNotOptimize(c.x.size());
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_CurveCacheTimeX)->Arg(25000)->Arg(100000)->Complexity()->Unit(benchmark::kMillisecond);

// One cursor-drag step on an XY plot of 1,000,000 samples, against the
// nearest-point scan of two plain arrays.
void BM_CursorDragXY(benchmark::State& state)
{
    Fixture& f = TheFixture();
    CGraphWindow* w = f.window;
    w->resize(600, 500);
    w->m_SourceMode = SourceXYPlot;
    w->m_XAxisRecord.key = f.keys.at(1);
    w->m_XMin = -9;
    w->m_XMax = 11;
    w->m_Cursor1Plot = 0;
    w->m_Cursor1Sample = 0;
    w->m_CursorDragState = 1;
    f.store.CopyRange(f.keys.at(1), 0, -1, nullptr, &w->m_DragXs);
    f.store.CopyRange(f.keys.at(0), 0, -1, nullptr, &w->m_DragYs);
    int x = 100;
    for (auto _ : state) {
        w->DragCursor(x, 200);
        x = x == 400 ? 100 : x + 1;
        benchmark::DoNotOptimize(w->m_Cursor1Sample);
    }
    w->m_CursorDragState = 0;
    w->m_SourceMode = SourceTime;
    w->m_XAxisRecord.key = -1;
}
BENCHMARK(BM_CursorDragXY)->Unit(benchmark::kMillisecond);

void BM_PlainNearestPoint(benchmark::State& state)
{
    Fixture& f = TheFixture();
    const std::vector<double>& xs = f.plain[1];
    const std::vector<double>& ys = f.plain[0];
    float px = 1.0f;
    for (auto _ : state) {
        float best = 1e8f;
        int k = 0;
        for (size_t i = 0; i < xs.size(); ++i) {
            const float a = float(xs[i]) - px, b = float(ys[i]) - 2.0f;
            const float d = a * a + b * b;
            if (best > d) {
                best = d;
                k = int(i);
            }
        }
        px += 0.001f;
        benchmark::DoNotOptimize(k);
    }
}
BENCHMARK(BM_PlainNearestPoint)->Unit(benchmark::kMillisecond);

// A graph of many short series, as a mobile file of thousands of series
// opens: the plots added (which fits them to their data) and drawn once.
void BM_ManySeriesGraph(benchmark::State& state)
{
    const int count = int(state.range(0));
    StoreSetUp set;
    CDataManager& store = set.store;
    CDataFolder* run = store.CreateFolder();
    QList<int> keys;
    std::vector<double> xs(50), ys(50);
    for (int s = 0; s < count; ++s) {
        for (int i = 0; i < 50; ++i) {
            xs[i] = i;
            ys[i] = std::sin(i * 0.1 + s);
        }
        const int key = store.CreateBranch(2, 0.01, s % 8, 0, run->m_Id);
        store.GetBranch(key)->AddSamples(xs.data(), ys.data(), 50);
        run->AddKey(key);
        keys.append(key);
    }
    QImage image(600, 500, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        auto* w = new CGraphWindow(&set.base, Qt::SubWindow);
        w->resize(600, 500);
        w->AddBranchPlots(keys);
        w->render(&image);
        delete w;
    }
}
BENCHMARK(BM_ManySeriesGraph)->Arg(400)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

// Resident memory of the process in bytes.
double ResidentBytes()
{
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE));
}

// Memory per stored value of a 60-second run at 100,000 samples/s drawn live
// in a graph window: the series gets the room a run reserves (30 seconds at
// its rate) and then grows as rows come in batches; the window draws a frame
// every 50,000 samples. The table keeps no copy of its own beyond the rows
// it shows, so the graph is the window that counts.
void BM_BytesPerStoredValue(benchmark::State& state)
{
    constexpr int Rate = 100000;
    constexpr int Total = 60 * Rate;
    constexpr int Batch = 2000;
    double perValue = 0.0;
    for (auto _ : state) {
        StoreSetUp set;
        CDataManager& store = set.store;
        CWorkspaceBase& base = set.base;
        CDataFolder* run = store.CreateFolder();
        const int key = store.CreateBranch(2, 1.0 / Rate, 0, 0, run->m_Id);
        run->AddKey(key);
        CDataBranch* series = store.GetBranch(key);
        QImage image(600, 500, QImage::Format_ARGB32_Premultiplied);
        const double before = ResidentBytes();
        series->Reserve(30 * Rate);
        std::vector<double> xs(Batch), ys(Batch);
        xs[0] = 0.0;
        ys[0] = 0.0;
        series->AddSamples(xs.data(), ys.data(), 1);
        auto* w = new CGraphWindow(&base, Qt::SubWindow);
        w->AddBranchPlots({key});
        w->resize(600, 500);
        w->m_bRunning = true;
        w->render(&image);
        for (int done = 1; done < Total;) {
            const int n = std::min(Batch, Total - done);
            for (int i = 0; i < n; ++i) {
                xs[i] = done + i;
                ys[i] = std::sin((done + i) * 0.001);
            }
            series->AddSamples(xs.data(), ys.data(), n);
            done += n;
            if (done % 50000 < Batch) {
                w->m_XMax = float(done);
                w->render(&image);
            }
        }
        w->render(&image);
        perValue = (ResidentBytes() - before) / double(Total);
        w->m_bRunning = false;
        delete w;
    }
    state.counters["bytes_per_value"] = perValue;
}
BENCHMARK(BM_BytesPerStoredValue)->Iterations(1)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return RunBenchmarksIn<QApplication>(argc, argv);
}
