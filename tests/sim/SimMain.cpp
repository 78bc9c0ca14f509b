#include "sim/SimMain.h"

#include "sim/PtyDevice.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

namespace {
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
    std::fflush(stdout);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    while (!g_quit)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    device.Stop();
    return 0;
}
