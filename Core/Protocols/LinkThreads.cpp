#include "Core/Protocols/LinkThreads.h"

#include "App/Base/ThreadWorker.h"
#include "App/Base/Trace.h"
#include "Core/Protocols/CyclicBuffer.h"
#include "Core/Protocols/SerialPort.h"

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

void ReceiveIntoRing(CSerialPort& port, CCyclicBuffer& ring, CThreadWorker& parser,
                     std::atomic<bool>& parserStarted, CWakeSignal& parserWake, int traceLevel)
{
    constexpr int RxBlock = 8192;
    char buffer[RxBlock];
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
