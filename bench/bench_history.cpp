// The history tree rebuilt from the store, for a small and a ten times
// larger project: the time should grow about tenfold (linear).
#include "Base/SciventaSignals.h"
#include "App/Window/WorkspaceBase.h"
#include "Core/Data/DataManager.h"
#include "Gui/History/HistoryWindow.h"

#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>

namespace {
// Runs of 10 series, every other one with a derived series.
struct Project {
    explicit Project(int series)
    {
        base.m_pSignals = &hub;
        base.SetDataStore(&store);
        CDataFolder* run = nullptr;
        for (int i = 0; i < series; ++i) {
            if (i % 10 == 0) {
                run = store.CreateFolder();
                run->m_Name = QStringLiteral("Run");
            }
            const int key = store.CreateBranch(1, 0.1, 0, 0, run->m_Id);
            store.GetBranch(key)->m_Name = QStringLiteral("Voltage");
            run->AddKey(key);
            if (i % 2 == 0) {
                const int derived = store.CreateBranch(0x5000, 0.1, -1, -1, key);
                store.AddDerivedKey(derived, key);
            }
        }
        history = new CHistoryWindow(&base, Qt::SubWindow);
    }
    CSciventaSignals hub;
    CDataManager store;
    CWorkspaceBase base;
    CHistoryWindow* history = nullptr;
};

void BM_RebuildFromRuns(benchmark::State& state)
{
    Project project(int(state.range(0)));
    for (auto _ : state) {
        project.history->RebuildFromRuns(true);
        // What the event loop does between two rebuilds: the new rows'
        // layout and polish requests, and freeing the widgets of the rows
        // cleared.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RebuildFromRuns)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->Complexity();
}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return RunBenchmarksIn<QApplication>(argc, argv);
}
