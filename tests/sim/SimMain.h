#pragma once
#include <QCoreApplication>
#include <QStringList>

class CPtyDevice;

// The shared tail of the simulator programs: starts the device, prints the
// pseudo-terminal to open and runs until SIGINT or SIGTERM. Returns the exit
// code; `program` names the program in the error message.
int RunUntilInterrupted(CPtyDevice& device, const char* program);

// The usage text both programs print for --help.
void PrintSimUsage(const char* program);
// Sets the fault knobs the arguments name: --drop-ack=OP[:N] (hexadecimal
// opcode, N answers, -1 every one; 1 when left out), --stop-ack-delay=MS,
// --silent-after=PACKETS.
void ApplyFaultOptions(CPtyDevice& device, const QStringList& args);

// A simulator program's main: the usage on --help; otherwise a `Sim` given
// its sensors and events by `configure`, set as the options both programs
// take say, and run until interrupted.
template <class Sim, class Configure>
int RunSimProgram(int argc, char** argv, const char* program, Configure configure)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.contains("--help")) {
        PrintSimUsage(program);
        return 0;
    }
    Sim sim;
    configure(sim);
    sim.SetFastAsPossible(args.contains("--fast"));
    sim.SetGarbageBetweenFrames(args.contains("--garbage"));
    sim.SetSingleByteWrites(args.contains("--single-byte"));
    sim.SetBootloaderMode(args.contains("--bootloader"));
    ApplyFaultOptions(sim, args);
    return RunUntilInterrupted(sim, program);
}
