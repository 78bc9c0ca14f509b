#pragma once
#include <QMutex>
#include <QWaitCondition>
#include <atomic>

class CCyclicBuffer;
class CSerialPort;
class CThreadWorker;

// Wakes a worker that sleeps until there is work. The pending flag keeps a
// wake that arrives while the worker is busy, so none is lost.
class CWakeSignal
{
public:
    void Wake();
    // Ends every wait (the stop flag is already set).
    void WakeAll();
    // Sleeps until woken; false when `stop` ended the wait.
    bool Wait(const std::atomic<bool>& stop);

private:
    QMutex m_Mutex;
    QWaitCondition m_Condition;
    bool m_bPending = false;
};

// One tick of a logger manager's receive poller: moves what the port holds
// into the ring, starts the parser worker on the first bytes and wakes it.
void ReceiveIntoRing(CSerialPort& port, CCyclicBuffer& ring, CThreadWorker& parser,
                     std::atomic<bool>& parserStarted, CWakeSignal& parserWake, int traceLevel);
