// CSV export of 8 plots of 1,000,000 samples, against formatting the same
// numbers from plain arrays: the export's own cost beyond the number texts.
#include "App/Base/Helpers.h"
#include "App/Base/SciventaSignals.h"
#include "App/Window/WorkspaceBase.h"
#include "Core/Data/DataManager.h"
#include "Gui/Graph/GraphExport.h"
#include "Gui/Graph/GraphWindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>

#include <vector>

namespace {
// Times GraphCsv::Write on a graph window, and the number formatting alone for the same cells as a
// yardstick. Both benchmarks share one fixture, built on first use before the timed loop, which
// keeps every Y value twice: in the store, under the keys given to the window, and in plain
// vectors. Neither benchmark changes that data.
constexpr int Plots = 8;
constexpr int Samples = 1000000;

struct Fixture {
    Fixture()
    {
        // Windows take the hub and the store from the workspace, so both are set before the window
        // is created.
        base.m_pSignals = &hub;
        base.SetDataStore(&store);
        CDataFolder* run = store.CreateFolder();
        std::vector<double> xs(Samples), ys(Samples);
        plain.resize(Plots);
        for (int p = 0; p < Plots; ++p) {
            for (int i = 0; i < Samples; ++i) {
                xs[i] = i;
                // A sawtooth of 1,000 samples, shifted down by one per plot: plot 3 runs from -3
                // to 6.99.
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
};

Fixture& TheFixture()
{
    // Never deleted, so the window is not destroyed after the QApplication has gone. The first
    // call must come while the application exists, since it creates widgets.
    static Fixture* f = new Fixture;
    return *f;
}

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

// The same cells from plain arrays: X text, then each value, joined.
void BM_PlainFormat(benchmark::State& state)
{
    Fixture& f = TheFixture();
    for (auto _ : state) {
        QByteArray text;
        for (int r = 0; r < Samples; ++r) {
            // X is the row number times the series' 0.01 interval, so row 250 gives 2.5. Row
            // numbers stay below 2^24, so the pass through float loses nothing.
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
BENCHMARK(BM_PlainFormat)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv)
{
    // Set before the application is constructed, replacing any platform from the environment, so
    // no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
