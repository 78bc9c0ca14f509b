// Runs a simulated Tallyon logger until interrupted, so the application can
// be pointed at its pseudo-terminal. --length-byte=samples or =255 fills the
// length byte of data packets the other ways a logger may.
#include "sim/SimMain.h"
#include "sim/TallyonSim.h"

int main(int argc, char** argv)
{
    return RunSimProgram<CTallyonSim>(argc, argv, "tallyon-sim", [](CTallyonSim& sim) {
        sim.SetSensors({{0, 0x10, 0x64, 0x00}, {1, 0x11, 0x64, 0x00}});
        sim.SetStoredSamples(250);
        sim.SetTimingEvents({{1, 0, 1000000}, {1, 1, 2500000}});
        const QStringList args = QCoreApplication::arguments();
        if (args.contains(QStringLiteral("--length-byte=samples")))
            sim.SetDataLengthByte(CTallyonSim::LengthByte::WithSamples);
        else if (args.contains(QStringLiteral("--length-byte=255")))
            sim.SetDataLengthByte(CTallyonSim::LengthByte::Max);
    });
}
