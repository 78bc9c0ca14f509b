/*
 * Holds the run loop, usage text and option parsing shared by the simulator programs. The fault
 * options are set on the device first; then the main thread starts it and only waits for a signal
 * while the device serves its pseudo-terminal.
 */
#include "sim/SimMain.h"

#include "sim/PtyDevice.h"

#include <QStringList>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

namespace {
// The handler does no more than set this flag, since little else is allowed inside a signal
// handler; the wait loop sees it within about 100 ms.
volatile std::sig_atomic_t g_quit = 0;
void OnSignal(int) { g_quit = 1; }
}  // namespace

int RunUntilInterrupted(CPtyDevice& device, const char* program)
{
    if (!device.Start()) {
        std::fprintf(stderr, "%s: cannot open a pseudo-terminal\n", program);
        return 1;
    }
    std::printf("%s\n", device.SlavePath().toLocal8Bit().constData());
    // Output into a pipe is buffered, so without the flush a script waiting for the path would not
    // get it while the device runs.
    std::fflush(stdout);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    while (!g_quit)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    device.Stop();
    return 0;
}

void PrintSimUsage(const char* program)
{
    std::printf("usage: %s [--fast] [--garbage] [--single-byte] [--bootloader]\n"
                "       [--drop-ack=OP[:N]] [--stop-ack-delay=MS] [--silent-after=PACKETS]\n"
                "Prints the pseudo-terminal to open and runs until Ctrl+C.\n",
                program);
}

void ApplyFaultOptions(CPtyDevice& device, const QStringList& args)
{
    for (const QString& a : args) {
        const QString value = a.section(QLatin1Char('='), 1);
        if (a.startsWith(QLatin1String("--drop-ack="))) {
            // "0C:3" gives opcode 12 and three answers; "0C" alone gives one.
            const int op = value.section(QLatin1Char(':'), 0, 0).toInt(nullptr, 16);
            const QString count = value.section(QLatin1Char(':'), 1);
            device.DropAck(uint8_t(op), count.isEmpty() ? 1 : count.toInt());
        } else if (a.startsWith(QLatin1String("--stop-ack-delay="))) {
            device.SetStopAckDelayMs(value.toInt());
        } else if (a.startsWith(QLatin1String("--silent-after="))) {
            device.FallSilentAfterPackets(value.toInt());
        }
    }
}
