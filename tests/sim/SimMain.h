#pragma once

class CPtyDevice;

// The shared tail of the simulator programs: starts the device, prints the
// pseudo-terminal to open and runs until SIGINT or SIGTERM. Returns the exit
// code; `program` names the program in the error message.
int RunUntilInterrupted(CPtyDevice& device, const char* program);
