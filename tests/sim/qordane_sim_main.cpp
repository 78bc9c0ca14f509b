// Runs a simulated Qordane link device until interrupted, so the application
// can be pointed at its pseudo-terminal.
#include "sim/QordaneSim.h"
#include "sim/SimMain.h"

int main(int argc, char** argv)
{
    return RunSimProgram<CQordaneSim>(argc, argv, "qordane-sim", [](CQordaneSim& sim) {
        // A voltage sensor and a light sensor by their identification values,
        // and one gate event for timing runs.
        sim.SetSensors({{95, 0x1000, 2600}, {350, 0x1000, 1200}});
        sim.SetGateEvents({{24000000u, 36000000u, 48000000u, 60000000u}});
    });
}
