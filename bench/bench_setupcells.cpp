// The set-up windows with their real cells: the full window's rebuild from a
// report of 16 ports (every row reads its trigger levels; a dialog's form is
// built when it is first opened), the minimal window's rebuild of 16 sensors
// with their bubbles, and a report that changes nothing. All must stay well
// inside the 1000 ms status period: under 100 ms, and under 1 ms unchanged.
#include "Gui/Setup/MinimalSetupWindow.h"
#include "setup/SetupRig.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTableWidget>
#include "BenchMain.h"

#include <benchmark/benchmark.h>

namespace {
// 16 ports of kinds 1..69 with measurements, varied by `shift`.
CSetupListsRecord Report(const CSensorInfo& catalogue, int shift)
{
    CSetupListsRecord record;
    int k = 1;
    while (record.m_PortEntries.size() < 16) {
        const int kind = 1 + (k++ * 7 + shift) % 69;
        const CSensorRecord& r = catalogue.m_Sensors[kind];
        if (r.m_MeasurementCount > 0 && r.m_SampleFormat != SetupLists::AnyFormatCode)
            record.m_PortEntries.append(qMakePair(record.m_PortEntries.size() + 1, kind));
    }
    record.m_nRateIndex = 9;
    record.m_nSampleCount = 100;
    return record;
}

// What the event loop does between two status reports in the program: the
// layouts and paints a rebuild asked for, and the removal of the old rows.
// Left queued, they would make every later rebuild search a growing queue.
void Settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_FullRebuildSixteenPorts(benchmark::State& state)
{
    SetupRig rig(70.0);
    const CSetupListsRecord a = Report(rig.Catalogue(), 0), b = Report(rig.Catalogue(), 3);
    bool flip = false;
    for (auto _ : state) {
        rig.controller->GetSetupInfo()->SetLoggerSetup(flip ? a : b);
        rig.controller->updateSetupWindow(1);
        flip = !flip;
        Settle();
    }
}
BENCHMARK(BM_FullRebuildSixteenPorts)->Unit(benchmark::kMillisecond);

// A status report that changes nothing: compared, and left alone.
void BM_UnchangedReport(benchmark::State& state)
{
    SetupRig rig(70.0);
    rig.controller->GetSetupInfo()->SetLoggerSetup(Report(rig.Catalogue(), 0));
    rig.controller->updateSetupWindow(1);
    Settle();
    for (auto _ : state) {
        rig.controller->updateSetupWindow(1);
        Settle();
    }
}
BENCHMARK(BM_UnchangedReport)->Unit(benchmark::kMicrosecond);

void BM_MinimalRebuildSixteenSensors(benchmark::State& state)
{
    SetupRig rig(70.0);
    rig.controller->GetSetupInfo()->SetLoggerSetup(Report(rig.Catalogue(), 0));
    rig.controller->updateSetupWindow(1);
    // Every measurement on: the most bubbles.
    for (CSelectedSensor* sensor : rig.controller->GetSetupInfo()->m_SelectedSensorList)
        for (CSelectedMeasurement* m : sensor->m_Measurements)
            m->m_bEnabled = true;
    rig.controller->SetMode(0);
    CMinimalSetupWindow* minimal = rig.controller->m_pMinimalSetupWindow;
    for (auto _ : state) {
        minimal->RebuildSummaryRows();
        Settle();
    }
    state.counters["rows"] = minimal->Table()->rowCount();
}
BENCHMARK(BM_MinimalRebuildSixteenSensors)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    return RunBenchmarksIn<QApplication>(argc, argv);
}
