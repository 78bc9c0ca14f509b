/*
 * Works out how long a stream may stay quiet and reports an unanswered Stop, with one atomic flag
 * that lets an earlier warning suppress the report.
 */
#include "Core/Data/SilentLogger.h"

#include "Base/CoreAccess.h"
#include "Base/SciventaSignals.h"

#include <QCoreApplication>
#include <algorithm>
#include <atomic>
#include <limits>

namespace {
// Set on the GUI thread, taken by the transmitter that finds the Stop unanswered.
std::atomic<bool> g_bSilenceTold{false};
constexpr int kSilencePackets = 4;
constexpr double kSilenceMinMs = 2000.0;
}  // namespace

void NoteSilenceTold(bool told)
{
    g_bSilenceTold = told;
}

int DataSilenceLimitMs(double samplePeriod, int samplesPerPacket)
{
    // Written as a negation so that NaN also gives 0.
    if (!(samplePeriod > 0.0))
        return 0;
    // A period of 0.1 s with 10 samples per packet gives 4000 ms; 0.01 s gives 400 ms, raised to
    // 2000.
    const double ms = samplePeriod * 1000.0 * std::max(1, samplesPerPacket) * kSilencePackets;
    return int(std::min(std::max(ms, kSilenceMinMs), double(std::numeric_limits<int>::max())));
}

void ReportLoggerNotAnswering()
{
    // Reads and clears the flag in one step, so one warning suppresses one report.
    if (g_bSilenceTold.exchange(false))
        return;
    if (CSciventaSignals* hub = CoreAccess::Signals())
        hub->SignalGuiModallessMsg(
            QCoreApplication::translate("CLogicManager", "Sciventa4"),
            QCoreApplication::translate("CLogicManager",
                                        "The logger is not answering. The experiment was stopped and the data "
                                        "received so far is kept. Make sure the logger is turned on and connected, "
                                        "then start again or reconnect it."),
            true);
}
