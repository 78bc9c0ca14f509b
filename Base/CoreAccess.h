#pragma once

class CSciventaSignals;
class CSetupInfo;
class CLogicManager;

// The one place where the core finds the signal hub, the experiment set-up
// record and the logic manager. The main window fills it at start-up; tests
// fill it with their own objects and need no window at all.
namespace CoreAccess {
CSciventaSignals* Signals();
void SetSignals(CSciventaSignals* hub);

CSetupInfo* SetupInfo();
void SetSetupInfo(CSetupInfo* setup);

CLogicManager* LogicManager();

// The main window's run mode (0 normal run, 1 timing run), mirrored here for
// the logic manager, which starts the run.
int ExperimentMode();
void SetExperimentMode(int mode);
}  // namespace CoreAccess

// Process-wide pointer to the one logic manager, published by its constructor.
extern CLogicManager* g_pLogicManager;
