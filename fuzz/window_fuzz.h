#pragma once
#include "Base/SciventaSignals.h"
#include "App/Window/WorkspaceBase.h"
#include "Core/Data/DataManager.h"
#include "Core/Sensors/SensorInfo.h"

#include <QApplication>
#include <QByteArray>

#include <cstdlib>
#include <initializer_list>

// What the window block fuzzers share: a bare workspace to put the window in,
// the check that stops the run, and the application libFuzzer does not make.

// A hub, the sensor catalogue and a store with one run holding a short series
// of each of `kinds`.
struct FuzzWorkspace {
    explicit FuzzWorkspace(std::initializer_list<int> kinds)
    {
        base.m_pSignals = &hub;
        base.SetDataStore(&store);
        catalogue.BuildSensorsList();
        base.SetCatalogue(&catalogue);
        CDataFolder* run = store.CreateFolder();
        const double xs[] = {0, 1, 2}, ys[] = {1, -2, 3};
        for (int kind : kinds) {
            const int key = store.CreateBranch(kind, 0.1, 0, 0, run->m_Id);
            store.GetBranch(key)->AddSamples(xs, ys, 3);
            run->AddKey(key);
        }
    }
    CSciventaSignals hub;
    CDataManager store;
    CSensorInfo catalogue;
    CWorkspaceBase base;
};

// Aborts, which the fuzzer reports with the input, when a reader left a value
// the window cannot use.
inline void FuzzCheck(bool ok)
{
    if (!ok)
        std::abort();
}

// The offscreen application the windows need, made on the first input.
inline void EnsureFuzzApplication(const char* programName)
{
    static QByteArray name(programName);
    static int argc = 1;
    static char* argv[] = {name.data(), nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    Q_UNUSED(app);
}
