#pragma once
#include "Base/CoreAccess.h"
#include "Base/SciventaSignals.h"
#include "App/Window/WorkspaceBase.h"
#include "Core/Data/SetupInfo.h"
#include "Core/Logic/LogicManager.h"
#include "Core/Sensors/SensorInfo.h"
#include "Gui/Setup/FullSetupWindow.h"
#include "Gui/Setup/SetupLists.h"
#include "Gui/Setup/SetupWindow.h"
#include "fakes/FakeLogger.h"

#include <QTableWidget>

#include <functional>
#include <memory>

// A workspace with the controller's run-control answers and the workspace
// manager's two slots that the minimal window reaches by name.
class SetupTestWorkspace : public CWorkspaceBase
{
    Q_OBJECT
public:
    bool IsLoggerDetected() const override { return detected; }
    void EnableRunButton(bool on) override { runEnabled = on; }
    void SetRunButtonExtended(bool on) override { extended = on; }
    bool detected = true;
    bool runEnabled = false;
    bool extended = false;
    int arrangements = 0;
    QList<int> modeRecounts;

public Q_SLOTS:
    void UpdateWindowsArrangement() { ++arrangements; }
    void OnLoggerStatusArrived(int status) { modeRecounts << status; }
};

// The controller on a workspace of its own, with a logic manager whose active
// logger is a fake of the given type.
struct SetupRig {
    explicit SetupRig(double type)
    {
        CoreAccess::SetSignals(&hub);
        logic.reset(new CLogicManager);
        logic->m_SensorInfo.BuildSensorsList();
        logger.m_LoggerType = type;
        logger.m_bConnected = true;
        logic->m_pActiveLogger = &logger;
        logic->m_Loggers[0] = &logger;
        workspace.m_pSignals = &hub;
        workspace.resize(1400, 900);
        controller = new CSetupWindow(&workspace);
        controller->Open();
        controller->SetMode(1);
        workspace.show();
    }
    ~SetupRig()
    {
        logic->m_Loggers[0] = nullptr;
        delete controller;
        logic.reset();
        CoreAccess::SetSignals(nullptr);
    }
    CSetupInfo* Setup() { return controller->GetSetupInfo(); }
    CFullSetupWindow* Full() { return controller->m_pFullSetupWindow; }
    QTableWidget* Table() { return Full()->Table(); }
    const CSensorInfo& Catalogue() const { return logic->m_SensorInfo; }
    // The logger reports these (port code, kind) pairs; then the report arrives.
    void ReportPorts(const QList<QPair<int, int>>& ports, int rate = 9, int count = 100)
    {
        CSetupListsRecord record;
        record.m_PortEntries = ports;
        record.m_nRateIndex = rate;
        record.m_nSampleCount = count;
        // As the logic manager copies it from the logger (a re-plugged logger
        // brings its own detection mode into the set-up).
        record.m_bAutoDetection = logger.IsAutoDetectOn();
        Setup()->SetLoggerSetup(record);
        controller->updateSetupWindow(1);
    }
    // The logger reports these kinds on ports 1, 2, ...
    void Report(const QList<int>& kinds, int rate = 9, int count = 100)
    {
        QList<QPair<int, int>> ports;
        for (int i = 0; i < kinds.size(); ++i)
            ports.append(qMakePair(i + 1, kinds.at(i)));
        ReportPorts(ports, rate, count);
    }
    int Kind(int row) { return Setup()->GetSelectedSensor(row) ? Setup()->GetSelectedSensor(row)->m_nSensorKind : -1; }
    template <class T>
    T* Cell(int row, int column)
    {
        return qobject_cast<T*>(Table()->cellWidget(row, column));
    }

    CSciventaSignals hub;
    std::unique_ptr<CLogicManager> logic;
    CFakeLogger logger;
    SetupTestWorkspace workspace;
    CSetupWindow* controller = nullptr;
};

// The first catalogue kind (1..128) that `accept` takes, or -1.
inline int FindKind(const CSensorInfo& catalogue, const std::function<bool(int, const CSensorRecord&)>& accept)
{
    for (int k = 1; k < SensorKindCount; ++k)
        if (accept(k, catalogue.m_Sensors[k]))
            return k;
    return -1;
}

// A kind with this many measurements that the set-up windows show.
inline int KindWithMeasurements(const CSensorInfo& catalogue, int count, int after = 0)
{
    return FindKind(catalogue, [&](int k, const CSensorRecord& r) {
        return k > after && k < 70 && r.m_MeasurementCount == count && r.m_SampleFormat != SetupLists::AnyFormatCode;
    });
}
