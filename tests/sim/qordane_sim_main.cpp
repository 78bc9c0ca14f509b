// Runs a simulated Qordane link device until interrupted, so the application
// can be pointed at its pseudo-terminal.
#include "sim/QordaneSim.h"
#include "sim/SimMain.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.contains("--help")) {
        std::printf("usage: qordane-sim [--fast] [--garbage] [--single-byte] [--bootloader]\n"
                    "%s"
                    "Prints the pseudo-terminal to open and runs until Ctrl+C.\n",
                    SimFaultOptions);
        return 0;
    }
    CQordaneSim sim;
    // A voltage sensor and a light sensor by their identification values,
    // and one gate event for timing runs.
    sim.SetSensors({{95, 0x1000, 2600}, {350, 0x1000, 1200}});
    sim.SetGateEvents({{24000000u, 36000000u, 48000000u, 60000000u}});
    sim.SetFastAsPossible(args.contains("--fast"));
    sim.SetGarbageBetweenFrames(args.contains("--garbage"));
    sim.SetSingleByteWrites(args.contains("--single-byte"));
    sim.SetBootloaderMode(args.contains("--bootloader"));
    ApplyFaultOptions(sim, args);
    return RunUntilInterrupted(sim, "qordane-sim");
}
