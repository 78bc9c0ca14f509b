// The set-up windows with their real cells: the full window's rebuild from a
// report of 16 ports (every row builds its trigger dialog with its levels),
// and the minimal window's rebuild of 16 sensors with their bubbles. Both
// must stay well inside the 1000 ms status period.
#include "App/Base/CoreAccess.h"
#include "App/Base/SciventaSignals.h"
#include "App/Window/WorkspaceBase.h"
#include "Core/Logic/LogicManager.h"
#include "Core/Sensors/SensorInfo.h"
#include "Gui/Setup/MinimalSetupWindow.h"
#include "Gui/Setup/SetupLists.h"
#include "Gui/Setup/SetupWindow.h"
#include "fakes/FakeLogger.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTableWidget>
#include <benchmark/benchmark.h>

namespace {
struct Workspace : CWorkspaceBase {
    bool IsLoggerDetected() const override { return true; }
};

struct Rig {
    Rig()
    {
        CoreAccess::SetSignals(&hub);
        logic.m_SensorInfo.BuildSensorsList();
        logger.m_LoggerType = 70.0;
        logger.m_bConnected = true;
        logic.m_pActiveLogger = &logger;
        logic.m_Loggers[0] = &logger;
        workspace.m_pSignals = &hub;
        workspace.resize(1400, 900);
        controller = new CSetupWindow(&workspace);
        controller->Open();
        controller->SetMode(1);
        workspace.show();
    }
    ~Rig()
    {
        logic.m_Loggers[0] = nullptr;
        delete controller;
        CoreAccess::SetSignals(nullptr);
    }
    // 16 ports of kinds 1..69 with measurements, varied by `shift`.
    CSetupListsRecord Report(int shift) const
    {
        CSetupListsRecord record;
        int k = 1;
        while (record.m_PortEntries.size() < 16) {
            const int kind = 1 + (k++ * 7 + shift) % 69;
            const CSensorRecord& r = logic.m_SensorInfo.m_Sensors[kind];
            if (r.m_MeasurementCount > 0 && r.m_SampleFormat != SetupLists::AnyFormatCode)
                record.m_PortEntries.append(qMakePair(record.m_PortEntries.size() + 1, kind));
        }
        record.m_nRateIndex = 9;
        record.m_nSampleCount = 100;
        return record;
    }

    CSciventaSignals hub;
    CLogicManager logic;
    CFakeLogger logger;
    Workspace workspace;
    CSetupWindow* controller = nullptr;
};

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
    Rig rig;
    const CSetupListsRecord a = rig.Report(0), b = rig.Report(3);
    bool flip = false;
    for (auto _ : state) {
        rig.controller->GetSetupInfo()->SetLoggerSetup(flip ? a : b);
        rig.controller->updateSetupWindow(1);
        flip = !flip;
        Settle();
    }
}
BENCHMARK(BM_FullRebuildSixteenPorts)->Unit(benchmark::kMillisecond);

void BM_MinimalRebuildSixteenSensors(benchmark::State& state)
{
    Rig rig;
    rig.controller->GetSetupInfo()->SetLoggerSetup(rig.Report(0));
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
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
