#include "Core/Protocols/LoggerLink.h"

#include "Base/Timing.h"
#include "Base/Trace.h"
#include "Core/Protocols/CyclicBuffer.h"
#include "Core/Protocols/SerialPort.h"

#include <QDeadlineTimer>
#include <algorithm>
#ifdef Q_OS_LINUX
#include <pthread.h>
#endif

namespace {
constexpr int RxPeriodMs = 10;
constexpr int RxBlock = 8192;
// How long the received data must pause before a protocol that holds bytes
// back is asked about them.
constexpr int LinkQuietPauseMs = 20;

// Gives the calling worker thread a name the system shows (top -H, a
// debugger, the live benchmark's per-thread shares); once per thread.
void NameWorkerThread(const QByteArray& name)
{
#ifdef Q_OS_LINUX
    static thread_local bool named = false;
    if (!named) {
        named = true;
        pthread_setname_np(pthread_self(), name.constData());
    }
#else
    Q_UNUSED(name);
#endif
}
}  // namespace

void CRunChannelHandover::Publish(const quint8* map, int count)
{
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
    while (!m_bPending && !stop)
        m_Condition.wait(&m_Mutex);
    if (stop)
        return false;
    m_bPending = false;
    return true;
}

CWakeSignal::Waited CWakeSignal::WaitFor(const std::atomic<bool>& stop, int ms)
{
    QMutexLocker lock(&m_Mutex);
    QDeadlineTimer deadline(ms, Qt::PreciseTimer);
    while (!m_bPending && !stop)
        if (!m_Condition.wait(&m_Mutex, deadline))
            break;
    if (stop)
        return Waited::Stopped;
    if (!m_bPending)
        return Waited::TimedOut;
    m_bPending = false;
    return Waited::Woken;
}

// ---------------------------------------------------------------- the link

CLoggerLink::CLoggerLink(CSerialPort& port, CCyclicBuffer& ring, Protocol protocol)
    : m_Port(port),
      m_Ring(ring),
      m_Protocol(std::move(protocol)),
      m_RxName(QByteArray(m_Protocol.m_Family) + "-rx"),
      m_ParseName(QByteArray(m_Protocol.m_Family) + "-parse"),
      m_TxName(QByteArray(m_Protocol.m_Family) + "-tx")
{
    m_RxWorker.SetWorkFunction(&CLoggerLink::RxThreadProc, this);
    m_TxWorker.SetWorkFunction(&CLoggerLink::TxThreadProc, this);
    m_TxWorker.m_bOneShot = true;
    m_ParseWorker.SetWorkFunction(&CLoggerLink::ProcessDataThreadProc, this);
    m_ParseWorker.m_bOneShot = true;
}

CLoggerLink::~CLoggerLink()
{
    Stop();
    Join();
}

void CLoggerLink::StartReceiving()
{
    if (!m_bStop && !m_bRxStarted.exchange(true))
        m_RxWorker.StartWorking(unsigned(qMax(1, Timing::Ms(RxPeriodMs))));
}

void CLoggerLink::WakeTransmitter()
{
    if (m_bStop)
        return;
    // One-shot: its loop waits on the wake from then on.
    if (!m_bTxStarted.exchange(true))
        m_TxWorker.StartWorking(0);
    // A wake that arrives while the transmitter is busy is kept.
    m_TxWake.Wake();
}

void CLoggerLink::RxThreadProc(void* self)
{
    auto* link = static_cast<CLoggerLink*>(self);
    NameWorkerThread(link->m_RxName);
    char buffer[RxBlock];
    const qint64 n = link->m_Port.Read(buffer, RxBlock);
    if (n <= 0)
        return;
    if (!link->m_Ring.Push(int(n), reinterpret_cast<const unsigned char*>(buffer)))
        Trace("receive ring full - bytes dropped", link->m_Protocol.m_TraceLevel);
    // The period means nothing to a one-shot worker.
    if (!link->m_bParseStarted.exchange(true))
        link->m_ParseWorker.StartWorking(7);
    link->m_DataWake.Wake();
}

void CLoggerLink::ProcessDataThreadProc(void* self)
{
    auto* link = static_cast<CLoggerLink*>(self);
    NameWorkerThread(link->m_ParseName);
    // Woken per received block: the receive poller never stalls behind a
    // long parsing pass, and the parser never looks at an idle ring.
    bool woken = link->m_DataWake.Wait(link->m_bStop);
    while (woken) {
        while (!link->m_bStop && link->m_Protocol.m_ParseStep()) {
        }
        {
            QMutexLocker lock(&link->m_PassMutex);
            ++link->m_nParsePasses;
            link->m_PassDone.wakeAll();
        }
        if (!link->m_LineQuiet) {
            woken = link->m_DataWake.Wait(link->m_bStop);
            continue;
        }
        // A protocol that holds bytes back until what follows them comes
        // hears when the data pauses.
        const CWakeSignal::Waited next = link->m_DataWake.WaitFor(link->m_bStop, LinkQuietPauseMs);
        if (next == CWakeSignal::Waited::TimedOut) {
            CWakeSignal::Waited quiet = CWakeSignal::Waited::TimedOut;
            int again = link->LineQuiet();
            for (; again > 0; again = link->LineQuiet()) {
                quiet = link->m_DataWake.WaitFor(link->m_bStop, again);
                if (quiet != CWakeSignal::Waited::TimedOut)
                    break;
            }
            if (again == ParseAgain)
                continue;
            woken = quiet == CWakeSignal::Waited::TimedOut ? link->m_DataWake.Wait(link->m_bStop)
                                                           : quiet == CWakeSignal::Waited::Woken;
        } else {
            woken = next == CWakeSignal::Waited::Woken;
        }
    }
}

int CLoggerLink::LineQuiet()
{
    return m_LineQuiet && !m_bStop ? m_LineQuiet() : 0;
}

void CLoggerLink::TxThreadProc(void* self)
{
    auto* link = static_cast<CLoggerLink*>(self);
    NameWorkerThread(link->m_TxName);
    Trace("TxThreadProc ", link->m_Protocol.m_TraceLevel);
    // A caller queueing a command is never held up by a drain in progress.
    while (link->m_TxWake.Wait(link->m_bStop))
        link->m_Protocol.m_Transmit();
}

bool CLoggerLink::WaitForParser(const std::function<bool()>& answered, int ms)
{
    const QDeadlineTimer deadline(Timing::Ms(ms));
    m_DataWake.Wake();
    QMutexLocker lock(&m_PassMutex);
    for (;;) {
        // A pass that ends after this count was taken is waited for no
        // longer: whatever it changed is looked at again.
        const quint64 seen = m_nParsePasses;
        lock.unlock();
        if (answered && answered())
            return true;
        if (m_bStop || !m_Ring.HasNeededBytes())
            return false;
        lock.relock();
        while (m_nParsePasses == seen && !m_bStop)
            if (!m_PassDone.wait(&m_PassMutex, deadline))
                return false;
    }
}

void CLoggerLink::Drain(int ms)
{
    WaitForParser(nullptr, ms);
}

bool CLoggerLink::CatchUpForAnswer(const std::function<bool(int)>& tryWait, int ms)
{
    return WaitForParser([&tryWait] { return tryWait(0); }, ms) || tryWait(0);
}

void CLoggerLink::Pause(int ms)
{
    const QDeadlineTimer deadline(Timing::Ms(ms));
    QMutexLocker lock(&m_StopMutex);
    while (!m_bStop && !deadline.hasExpired())
        m_Stopped.wait(&m_StopMutex, deadline);
}

void CLoggerLink::Stop()
{
    m_bStop = true;
    // Each wait looks at the stop flag under its own lock, so taking the
    // lock here before waking loses no waiter.
    m_TxWake.WakeAll();
    m_DataWake.WakeAll();
    {
        QMutexLocker lock(&m_PassMutex);
        m_PassDone.wakeAll();
    }
    {
        QMutexLocker lock(&m_StopMutex);
        m_Stopped.wakeAll();
    }
    for (CThreadWorker* w : {&m_ParseWorker, &m_TxWorker, &m_RxWorker})
        w->Stop();
}

void CLoggerLink::Join()
{
    for (CThreadWorker* w : {&m_ParseWorker, &m_TxWorker, &m_RxWorker})
        w->wait();
}

bool CLoggerLink::AllEnded() const
{
    for (const CThreadWorker* w : {&m_RxWorker, &m_TxWorker, &m_ParseWorker})
        if (w->isRunning())
            return false;
    return true;
}
