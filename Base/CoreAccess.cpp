/*
 * Keeps the process-wide pointers and the run mode that the core looks up. Each setter stores with
 * release and its getter loads with acquire, so a thread that sees a pointer also sees what was
 * written to the object before it was set.
 */
#include "Base/CoreAccess.h"

#include <atomic>

CLogicManager* g_pLogicManager = nullptr;

namespace {
// Read from protocol threads, written on the GUI thread at start-up.
std::atomic<CSciventaSignals*> g_hub{nullptr};
std::atomic<CSetupInfo*> g_setup{nullptr};
std::atomic<int> g_experimentMode{0};
}  // namespace

namespace CoreAccess {
CSciventaSignals* Signals() { return g_hub.load(std::memory_order_acquire); }
void SetSignals(CSciventaSignals* hub) { g_hub.store(hub, std::memory_order_release); }
CSetupInfo* SetupInfo() { return g_setup.load(std::memory_order_acquire); }
void SetSetupInfo(CSetupInfo* setup) { g_setup.store(setup, std::memory_order_release); }
CLogicManager* LogicManager() { return g_pLogicManager; }
int ExperimentMode() { return g_experimentMode.load(std::memory_order_acquire); }
void SetExperimentMode(int mode) { g_experimentMode.store(mode, std::memory_order_release); }
}  // namespace CoreAccess
