#pragma once

// What the user hears of a logger that stops answering during a run.

// Tells the user that the logger left a Stop unanswered, so the run was
// ended on this side with the rows already received.
void ReportLoggerNotAnswering();
// The user was told that the logger stopped sending and chose to end the
// run: the unanswered Stop that follows is not reported a second time. A
// run's start clears it (false).
void NoteSilenceTold(bool told);

// How long a streaming run may go without data before the logger counts as
// silent: several packet periods, at least 2 s; 0 when the run does not
// stream (manual sampling).
int DataSilenceLimitMs(double samplePeriod, int samplesPerPacket);
