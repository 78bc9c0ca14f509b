// The set-up window's rebuild from a logger's status report: 16 reported
// ports of varied kinds, and a report that changes nothing. A rebuild must
// stay well inside the 1000 ms status period.
#include "App/Base/CoreAccess.h"
#include "App/Base/SciventaSignals.h"
#include "App/Window/WorkspaceBase.h"
#include "Core/Logic/LogicManager.h"
#include "Core/Sensors/SensorInfo.h"
#include "Gui/Setup/SetupLists.h"
#include "Gui/Setup/SetupWindow.h"
#include "fakes/FakeLogger.h"

#include <QApplication>
#include <QStandardPaths>
#include <benchmark/benchmark.h>

namespace {
struct Workspace : CWorkspaceBase {
    bool IsLoggerDetected() const override { return true; }
};

struct Rig {
    Rig()
    {
        CoreAccess::SetSignals(&hub);
        // Report() picks its kinds from this list, so it has to be filled before the first call.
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
        // The logger is declared after logic and so is destroyed first; emptying the slot keeps
        // logic from finding a dead logger there.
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
            // 7 and 69 share no factor, so 69 successive values of k visit each kind once. Shift 0
            // tries 8, 15, 22 and so on, and wraps from 64 to 2; shift 3 starts at 11. At least
            // one kind must pass the test below, or the loop never ends.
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

void BM_RebuildSixteenPorts(benchmark::State& state)
{
    Rig rig;
    const CSetupListsRecord a = rig.Report(0), b = rig.Report(3);
    bool flip = false;
    for (auto _ : state) {
        // Alternating the two reports makes each pass differ from the last; b goes first.
        rig.controller->GetSetupInfo()->SetLoggerSetup(flip ? a : b);
        rig.controller->updateSetupWindow(1);
        flip = !flip;
    }
}
BENCHMARK(BM_RebuildSixteenPorts)->Unit(benchmark::kMillisecond);

void BM_UnchangedReport(benchmark::State& state)
{
    Rig rig;
    rig.controller->GetSetupInfo()->SetLoggerSetup(rig.Report(0));
    // Untimed first update, so that the loop measures only repeats of a report already shown.
    rig.controller->updateSetupWindow(1);
    for (auto _ : state)
        rig.controller->updateSetupWindow(1);
}
BENCHMARK(BM_UnchangedReport)->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so this must come first;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
