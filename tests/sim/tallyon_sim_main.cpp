// Runs a simulated Tallyon logger until interrupted, so the application can
// be pointed at its pseudo-terminal.
#include "sim/SimMain.h"
#include "sim/TallyonSim.h"

int main(int argc, char** argv)
{
    return RunSimProgram<CTallyonSim>(argc, argv, "tallyon-sim", [](CTallyonSim& sim) {
        sim.SetSensors({{0, 0x10, 0x64, 0x00}, {1, 0x11, 0x64, 0x00}});
        sim.SetStoredSamples(250);
        sim.SetTimingEvents({{1, 0, 1000000}, {1, 1, 2500000}});
    });
}
