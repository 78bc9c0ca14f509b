// Runs a simulated Tallyon logger until interrupted, so the application can
// be pointed at its pseudo-terminal.
#include "sim/TallyonSim.h"

#include <QCoreApplication>
#include <QStringList>
#include <csignal>
#include <cstdio>
#include <thread>

namespace {
volatile std::sig_atomic_t g_quit = 0;
void OnSignal(int) { g_quit = 1; }
}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.contains("--help")) {
        std::printf("usage: tallyon-sim [--fast] [--garbage] [--single-byte] [--bootloader]\n"
                    "Prints the pseudo-terminal to open and runs until Ctrl+C.\n");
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
    if (!sim.Start()) {
        std::fprintf(stderr, "tallyon-sim: cannot open a pseudo-terminal\n");
        return 1;
    }
    std::printf("%s\n", sim.SlavePath().toLocal8Bit().constData());
    std::fflush(stdout);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    while (!g_quit)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    sim.Stop();
    return 0;
}
