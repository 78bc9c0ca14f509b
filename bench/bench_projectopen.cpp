// Opening a project the way the user does: File > Open in the shown main
// window, until the graph of the opened project has been drawn, against a
// raw read of the same file. A mobile file of 4,000 series opened the same
// way. And a project of 4,000 series opened over itself, against opening it
// into an empty workspace: closing the old project must not cost more than
// reading the new one.
#include "App/MainWindow.h"
#include "App/Window/Modal.h"
#include "App/ProjectWorkspace.h"
#include "Core/Data/DataBranch.h"
#include "Core/Data/DataManager.h"
#include "Core/Data/MobileImport.h"
#include "Core/Data/ProjectSaver.h"
#include "Gui/Graph/GraphWindow.h"
#include <benchmark/benchmark.h>
#include "BenchMain.h"
#include "tests/app/ShellFixture.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

constexpr int SeriesCount = 32;
constexpr int Values = 250000;
constexpr int MobileSeries = 4000;
constexpr int MobileValues = 100;

// Opening really empties the data store, as in the program.
struct ClearingCommands : FakeRunCommands {
    void ClearDataStore() override { CRunCommands::ClearDataStore(); }
};

// The whole shell, shown, answering every dialog at once.
struct Shell {
    ClearingCommands commands;
    MainWindow w;
    QTemporaryDir dir;
    QString project = dir.filePath(QStringLiteral("bench.svb"));
    QString mobile = dir.filePath(QStringLiteral("bench.osb"));
    QString large = dir.filePath(QStringLiteral("large.svb"));
    QString chosen;

    Shell()
    {
        Modal::SetFileResponder([this](const QString&, const QString&, const QString&) { return chosen; });
        Modal::SetResponder([](QDialog*) { return int(QMessageBox::No); });
        BuildShell(w, &commands);
        w.show();
        WriteProject();
        WriteMobileFile();
        WriteLargeProject();
    }
    ~Shell()
    {
        Modal::SetFileResponder(nullptr);
        Modal::SetResponder(nullptr);
    }

    // 32 series of 250,000 values in one run, plotted in one graph window.
    void WriteProject()
    {
        CWindowsManager& wm = w.m_WindowsManager;
        CProjectWorkspace ws(&wm);
        wm.CloseAllDataWindows();  // empties the data store too
        CDataManager* store = ws.DataStore();
        CDataFolder* run = store->CreateFolder();
        std::vector<double> x(Values), y(Values);
        for (int i = 0; i < Values; ++i) {
            x[size_t(i)] = 0.01 * i;
            y[size_t(i)] = (i % 1000) * 0.001;
        }
        QList<int> keys;
        for (int s = 0; s < SeriesCount; ++s) {
            const int key = store->CreateBranch(-1, 0.01, -1, -1, run->m_Id);
            run->AddKey(key);
            store->GetBranch(key)->AddSamples(x.data(), y.data(), Values);
            keys.append(key);
        }
        wm.CreateGraphWindow()->AddBranchPlots(keys);
        CProjectSaver::Instance().Save(&ws, project);
    }

    // 4,000 series of 100 values in one run, the last ones plotted.
    void WriteLargeProject()
    {
        CWindowsManager& wm = w.m_WindowsManager;
        CProjectWorkspace ws(&wm);
        wm.CloseAllDataWindows();
        CDataManager* store = ws.DataStore();
        CDataFolder* run = store->CreateFolder();
        std::vector<double> x(MobileValues), y(MobileValues);
        for (int i = 0; i < MobileValues; ++i)
            x[size_t(i)] = 0.1 * i;
        QList<int> keys;
        for (int s = 0; s < MobileSeries; ++s) {
            for (int i = 0; i < MobileValues; ++i)
                y[size_t(i)] = 1.0 * s + i;
            const int key = store->CreateBranch(-1, 0.1, -1, -1, run->m_Id);
            run->AddKey(key);
            store->GetBranch(key)->AddSamples(x.data(), y.data(), MobileValues);
            keys.append(key);
        }
        wm.CreateGraphWindow()->AddBranchPlots(keys.mid(keys.size() - 8));
        CProjectSaver::Instance().Save(&ws, large);
        wm.CloseAllDataWindows();
    }

    // The mobile product's little-endian layout: one run of 4,000 series.
    void WriteMobileFile()
    {
        QByteArray b = QByteArray::fromHex("00000100");
        const auto le16 = [&](int v) { b.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
        const auto le32 = [&](qint64 v) { le16(int(v & 0xFFFF)); le16(int((v >> 16) & 0xFFFF)); };
        const auto block = [&](int tag, double scale) {
            le16(tag);
            le16(1000);
            le32(MobileValues);
            le16(1001);
            for (int i = 0; i < MobileValues; ++i) {
                const double v = i * scale;
                b.append(reinterpret_cast<const char*>(&v), 8);  // little-endian hosts only
            }
        };
        le16(10);
        for (int s = 0; s < MobileSeries; ++s) {
            le16(8);
            block(806, 0.1);
            block(807, 1.0 + s);
        }
        QFile f(mobile);
        if (f.open(QIODevice::WriteOnly))
            f.write(b);
    }

    // File > Open, then the window drawn with what was opened.
    void Open(const QString& path)
    {
        chosen = path;
        w.m_WindowsManager.m_bUnsavedData = false;
        w.m_WindowsManager.OnOpen();
        QApplication::processEvents();
        w.repaint();
    }
};

// Made on first use, gone before the application is.
std::unique_ptr<Shell>& SharedSlot()
{
    static std::unique_ptr<Shell> shell;
    return shell;
}

Shell& Shared()
{
    if (!SharedSlot())
        SharedSlot() = std::make_unique<Shell>();
    return *SharedSlot();
}

qint64 FileSize(const QString& path) { return QFile(path).size(); }

}  // namespace

static void BM_OpenShownProject(benchmark::State& state)
{
    Shell& s = Shared();
    for (auto _ : state) {
        s.Open(s.project);
        benchmark::DoNotOptimize(s.w.m_WindowsManager.m_pGraphWindow);
    }
    CGraphWindow* graph = s.w.m_WindowsManager.m_pGraphWindow;
    state.counters["plots"] = graph ? graph->GetPlotCount() : -1;  // what was drawn, to be sure
    state.counters["visible"] = graph && graph->isVisible() ? 1 : 0;
    state.SetBytesProcessed(state.iterations() * FileSize(s.project));
}
BENCHMARK(BM_OpenShownProject)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same bytes read raw, as the yardstick for the open above.
static void BM_RawReadProject(benchmark::State& state)
{
    Shell& s = Shared();
    for (auto _ : state) {
        QFile file(s.project);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.readAll().size());
    }
    state.SetBytesProcessed(state.iterations() * FileSize(s.project));
}
BENCHMARK(BM_RawReadProject)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_OpenMobile4000Series(benchmark::State& state)
{
    Shell& s = Shared();
    for (auto _ : state)
        s.Open(s.mobile);
    CGraphWindow* graph = s.w.m_WindowsManager.m_pGraphWindow;
    state.counters["plots"] = graph ? graph->GetPlotCount() : -1;
}
BENCHMARK(BM_OpenMobile4000Series)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The 4,000-series project opened into a workspace emptied beforehand.
static void BM_OpenLargeFirst(benchmark::State& state)
{
    Shell& s = Shared();
    for (auto _ : state) {
        state.PauseTiming();
        s.w.m_WindowsManager.m_bUnsavedData = false;
        s.w.m_WindowsManager.OnNew();
        QApplication::processEvents();
        state.ResumeTiming();
        s.Open(s.large);
    }
    state.counters["series"] = CProjectWorkspace(&s.w.m_WindowsManager).DataStore()->m_Branches.count();
}
BENCHMARK(BM_OpenLargeFirst)->Unit(benchmark::kMillisecond)->UseRealTime()->Apply(FiveRuns);

// The same project opened over itself: the open empties the 4,000 series
// first.
static void BM_OpenLargeOverLarge(benchmark::State& state)
{
    Shell& s = Shared();
    for (auto _ : state) {
        state.PauseTiming();
        s.Open(s.large);
        state.ResumeTiming();
        s.Open(s.large);
    }
    state.counters["series"] = CProjectWorkspace(&s.w.m_WindowsManager).DataStore()->m_Branches.count();
}
BENCHMARK(BM_OpenLargeOverLarge)->Unit(benchmark::kMillisecond)->UseRealTime()->Apply(FiveRuns);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                      : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SharedSlot().reset();
    return 0;
}
