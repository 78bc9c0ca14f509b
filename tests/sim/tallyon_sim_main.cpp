// Runs a simulated Tallyon logger until interrupted, so the application can
// be pointed at its pseudo-terminal.
#include "sim/TallyonSim.h"
#include "sim/SimMain.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.contains("--help")) {
        std::printf("usage: tallyon-sim [--fast] [--garbage] [--single-byte] [--bootloader]\n"
                    "%s"
                    "Prints the pseudo-terminal to open and runs until Ctrl+C.\n",
                    SimFaultOptions);
        return 0;
    }
    CTallyonSim sim;
    sim.SetSensors({{0, 0x10, 0x64, 0x00}, {1, 0x11, 0x64, 0x00}});
    sim.SetStoredSamples(250);
    sim.SetTimingEvents({{1, 0, 1000000}, {1, 1, 2500000}});
    sim.SetFastAsPossible(args.contains("--fast"));
    sim.SetGarbageBetweenFrames(args.contains("--garbage"));
    sim.SetSingleByteWrites(args.contains("--single-byte"));
    sim.SetBootloaderMode(args.contains("--bootloader"));
    ApplyFaultOptions(sim, args);
    return RunUntilInterrupted(sim, "tallyon-sim");
}
