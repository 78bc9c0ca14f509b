// The table window: one repaint of the data view over short and very long
// series, and a run at the fastest rate into the current table.
#include "Base/SciventaSignals.h"
#include "App/Window/WorkspaceBase.h"
#include "Core/Data/DataManager.h"
#include "Gui/Table/TableModel.h"
#include "Gui/Table/TableWindow.h"

#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>
#include <vector>

namespace {
constexpr int Columns = 10;

struct Workspace : CWorkspaceBase {
    Workspace()
    {
        m_pSignals = &hub;
        SetDataStore(&store);
        resize(1000, 800);
    }
    CTableWindow* CurrentTableWindow() const override { return current; }
    CSciventaSignals hub;
    CDataManager store;
    CTableWindow* current = nullptr;
};

double ThreadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}
}  // namespace

// One repaint of a 10-column table scrolled to the middle (arg 1 = 0) or to
// the end (1) of series of state.range(0) rows.
static void BM_TableRefresh(benchmark::State& state)
{
    const int samples = int(state.range(0));
    Workspace ws;
    CDataFolder* run = ws.store.CreateFolder();
    std::vector<double> xs(samples), ys(samples);
    for (int i = 0; i < samples; ++i) {
        xs[i] = i;
        ys[i] = i * 0.001;
    }
    auto* table = new CTableWindow(&ws, Qt::SubWindow);
    ws.addSubWindow(table);
    table->SetupWindow();
    ws.show();
    table->show();
    for (int c = 0; c < Columns; ++c) {
        const int key = ws.store.CreateBranch(2, 0.01, c, 0, run->m_Id);
        ws.store.GetBranch(key)->AddSamples(xs.data(), ys.data(), samples);
        run->AddKey(key);
        table->AddColumn(key, nullptr);
    }
    table->EnsureModelSize();
    QApplication::processEvents();
    const int rows = samples - table->RowsPerPage();
    table->m_pUi->tableView_data->ScrollToRow(state.range(1) ? rows : rows / 2);
    QWidget* viewport = table->m_pUi->tableView_data->viewport();
    for (auto _ : state)
        viewport->repaint();
    state.counters["rows"] = samples;
    delete table;
}
BENCHMARK(BM_TableRefresh)
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Args({1000000, 0})
    ->Args({1000000, 1})
    ->Unit(benchmark::kMicrosecond);

// A run at 100,000 samples/s: a logger thread appends to one series and
// announces every sample through the hub, as the protocol threads do. With
// arg 0 only a counting receiver listens (the bare notification share); with
// arg 1 the current table with Track Data on follows the run as well.
// Reports the GUI thread's CPU share.
static void BM_TableLiveRun(benchmark::State& state)
{
    Workspace ws;
    CTableWindow* table = nullptr;
    if (state.range(0)) {
        table = new CTableWindow(&ws, Qt::SubWindow);
        ws.addSubWindow(table);
        table->SetupWindow();
        ws.current = table;
        ws.show();
        table->show();
    }
    int64_t received = 0;
    QObject counter;
    QObject::connect(&ws.hub, &CSciventaSignals::LoggerNewDataArrived, &counter, [&] { ++received; });
    double share = 0.0;
    for (auto _ : state) {
        CDataFolder* run = ws.store.CreateFolder();
        const int key = ws.store.CreateBranch(2, 0.00001, 0, 0, run->m_Id);
        run->AddKey(key);
        emit ws.hub.LoggerStartedRun();
        if (table && !table->m_pUi->cb_trackData->isChecked())
            state.SkipWithError("Track Data off");
        std::atomic<bool> stop{false};
        std::thread logger([&] {
            // 100 samples every millisecond, one notification each.
            int64_t n = 0;
            auto next = std::chrono::steady_clock::now();
            while (!stop) {
                CDataBranch* b = ws.store.GetBranch(key);
                for (int i = 0; i < 100; ++i, ++n) {
                    b->AddSample(double(n), double(n % 1000));
                    emit ws.hub.LoggerNewDataArrived();
                }
                next += std::chrono::milliseconds(1);
                std::this_thread::sleep_until(next);
            }
        });
        QElapsedTimer wall;
        wall.start();
        const double cpu0 = ThreadCpuSeconds();
        QEventLoop loop;
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        loop.exec();
        share = (ThreadCpuSeconds() - cpu0) / (double(wall.elapsed()) / 1000.0);
        stop = true;
        logger.join();
        QApplication::processEvents();
        emit ws.hub.LoggerExperimentEnd();
    }
    state.counters["gui_cpu_share"] = share;
    state.counters["notifications_per_s"] = double(received) / 2.0;
    delete table;
}
BENCHMARK(BM_TableLiveRun)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// A run whose data outgrows its announced length (manual sampling announces
// none): each refresh of the current table, as the refresh timer does it,
// after 1,000 new samples of a series already state.range(0) long. The rows
// the data gains are added to the table's model as it goes; the view's
// scroll bar follows.
static void BM_TableGrowingRun(benchmark::State& state)
{
    const int stored = int(state.range(0));
    constexpr int Step = 1000;
    Workspace ws;
    auto* table = new CTableWindow(&ws, Qt::SubWindow);
    ws.addSubWindow(table);
    table->SetupWindow();
    ws.current = table;
    ws.show();
    table->show();
    CDataFolder* run = ws.store.CreateFolder();
    const int key = ws.store.CreateBranch(2, 0.001, 0, 0, run->m_Id);
    run->AddKey(key);
    CDataBranch* b = ws.store.GetBranch(key);
    std::vector<double> xs(stored), ys(stored);
    for (int i = 0; i < stored; ++i) {
        xs[i] = i;
        ys[i] = i % 1000;
    }
    b->AddSamples(xs.data(), ys.data(), stored);
    emit ws.hub.LoggerStartedRun();
    QApplication::processEvents();
    std::vector<double> more(Step);
    int next = stored;
    qint64 worst = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < Step; ++i)
            more[i] = next + i;
        b->AddSamples(more.data(), more.data(), Step);
        next += Step;
        table->UpdateNewData();
        state.ResumeTiming();
        QElapsedTimer one;
        one.start();
        table->RefreshNow();
        worst = std::max(worst, one.nsecsElapsed());
    }
    // The longest single refresh: a stall of the GUI thread.
    state.counters["worst_ms"] = double(worst) / 1e6;
    state.counters["model_rows"] = table->m_pDataModel->rowCount();
    state.counters["view_rows"] = table->m_pUi->tableView_data->model()->rowCount();
    emit ws.hub.LoggerExperimentEnd();
    delete table;
}
// A fixed count keeps the series within the grid's bound.
BENCHMARK(BM_TableGrowingRun)->Arg(1 << 20)->Arg(1 << 23)->Iterations(300)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return RunBenchmarksIn<QApplication>(argc, argv);
}
