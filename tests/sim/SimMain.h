#pragma once

class CPtyDevice;
class QStringList;

// The shared tail of the simulator programs: starts the device, prints the
// pseudo-terminal to open and runs until SIGINT or SIGTERM. Returns the exit
// code; `program` names the program in the error message.
int RunUntilInterrupted(CPtyDevice& device, const char* program);

// The fault options both programs take, for their usage text.
extern const char* const SimFaultOptions;
// Sets the fault knobs the arguments name: --drop-ack=OP[:N] (hexadecimal
// opcode, N answers, -1 every one; 1 when left out), --stop-ack-delay=MS,
// --silent-after=PACKETS.
void ApplyFaultOptions(CPtyDevice& device, const QStringList& args);
