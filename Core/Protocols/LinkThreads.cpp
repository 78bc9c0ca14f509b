/*
 * Moves received bytes from the serial port to the parser thread and governs how the threads wait
 * for each other. ReceiveIntoRing fills the ring and wakes the parser, which sleeps in
 * CWakeSignal::Wait, while DrainRing and CatchUpForAnswer give it limited time to work off the
 * ring. The channel handover passes a run's map between threads under a lock. The silence
 * functions set the time limit for missing data and keep the user from being told twice.
 */
#include "Core/Protocols/LinkThreads.h"

#include "App/Base/CoreAccess.h"
#include "App/Base/SciventaSignals.h"
#include "App/Base/ThreadWorker.h"
#include "App/Base/Timing.h"
#include "App/Base/Trace.h"
#include "Core/Logic/LogicManager.h"
#include "Core/Protocols/CyclicBuffer.h"
#include "Core/Protocols/SerialPort.h"
#include "Core/Sensors/SensorInfo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <limits>
#ifdef Q_OS_LINUX
#include <pthread.h>
#endif

namespace {
std::atomic<bool> g_bSilenceTold{false};
constexpr int kSilencePackets = 4;
constexpr double kSilenceMinMs = 2000.0;
}  // namespace

void CRunChannelHandover::Publish(const quint8* map, int count)
{
    // The count is limited to the map's size before copying; entries past it keep their earlier
    // values.
    count = std::clamp(count, 0, int(MapSize));
    QMutexLocker lock(&m_Mutex);
    std::copy(map, map + count, m_Map);
    m_nCount = count;
}

void CRunChannelHandover::PublishCount(int count)
{
    QMutexLocker lock(&m_Mutex);
    m_nCount = count;
}

void CRunChannelHandover::Take(quint8* map, qint32& count) const
{
    QMutexLocker lock(&m_Mutex);
    std::copy(std::begin(m_Map), std::end(m_Map), map);
    count = m_nCount;
}

void NoteSilenceTold(bool told)
{
    g_bSilenceTold = told;
}

int DataSilenceLimitMs(double samplePeriod, int samplesPerPacket)
{
    // Written as a negation so that a NaN period also counts as not streaming.
    if (!(samplePeriod > 0.0))
        return 0;
    // A period of 0.1 s with 10 samples per packet gives 4000 ms. At 0.01 s and one sample it
    // would be 40 ms, so the 2000 ms minimum applies.
    const double ms = samplePeriod * 1000.0 * std::max(1, samplesPerPacket) * kSilencePackets;
    return int(std::min(std::max(ms, kSilenceMinMs), double(std::numeric_limits<int>::max())));
}

void ReportLoggerNotAnswering()
{
    // Reading the flag also clears it, so it suppresses one report only.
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

void CWakeSignal::Wake()
{
    QMutexLocker lock(&m_Mutex);
    m_bPending = true;
    m_Condition.wakeOne();
}

void CWakeSignal::WakeAll()
{
    QMutexLocker lock(&m_Mutex);
    m_Condition.wakeAll();
}

bool CWakeSignal::Wait(const std::atomic<bool>& stop)
{
    QMutexLocker lock(&m_Mutex);
    // The loop guards against wake-ups without cause. A wake that came before the wait is found in
    // the flag, but several of them merge into one, so the worker must not count wakes as pieces
    // of work.
    while (!m_bPending && !stop)
        m_Condition.wait(&m_Mutex);
    // Stop wins over pending work.
    if (stop)
        return false;
    m_bPending = false;
    return true;
}

void NameWorkerThread(const char* name)
{
#ifdef Q_OS_LINUX
    static thread_local bool named = false;
    if (!named) {
        named = true;
        pthread_setname_np(pthread_self(), name);
    }
#else
    Q_UNUSED(name);
#endif
}

void ReceiveIntoRing(CSerialPort& port, CCyclicBuffer& ring, CThreadWorker& parser,
                     std::atomic<bool>& parserStarted, CWakeSignal& parserWake, int traceLevel)
{
    constexpr int RxBlock = 8192;
    char buffer[RxBlock];
    // One call moves at most one block; whatever the port still holds is left for the next tick.
    const qint64 n = port.Read(buffer, RxBlock);
    if (n <= 0)
        return;
    if (!ring.Push(int(n), reinterpret_cast<const unsigned char*>(buffer)))
        Trace("receive ring full - bytes dropped", traceLevel);
    // The period means nothing to a one-shot worker.
    if (!parserStarted.exchange(true))
        parser.StartWorking(7);
    parserWake.Wake();
}

const CSensorRecord* CatalogueRow(const CSensorInfo* own, CLogicManager* logic, int kind)
{
    const CSensorInfo* info = own;
    if (!info && logic)
        info = &logic->m_SensorInfo;
    if (!info || kind < 0 || kind >= SensorKindCount)
        return nullptr;
    // Points into the catalogue itself, so it is valid only as long as that catalogue.
    return &info->m_Sensors[kind];
}

void DrainRing(const CCyclicBuffer& ring, CWakeSignal& parserWake, const std::atomic<bool>& stop, int ms)
{
    parserWake.Wake();
    QElapsedTimer t;
    t.start();
    const int total = Timing::Ms(ms);
    // Bytes short of the parser's need do not hold up the wait, since an incomplete piece may
    // never be completed.
    while (!stop && ring.HasNeededBytes() && t.elapsed() < total)
        QThread::msleep(2);
}

bool CatchUpForAnswer(const CCyclicBuffer& ring, CWakeSignal& parserWake, const std::atomic<bool>& stop,
                      const std::function<bool(int)>& tryWait, int ms)
{
    QElapsedTimer t;
    t.start();
    const int total = Timing::Ms(ms);
    parserWake.Wake();
    while (!stop && ring.HasNeededBytes() && t.elapsed() < total)
        if (tryWait(5))
            return true;
    // A last look without waiting catches an answer that the parser delivered just as the loop
    // ended.
    return tryWait(0);
}
