#pragma once
#include "Base/ThreadWorker.h"
#include "Base/Timing.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QMutex>
#include <QWaitCondition>
#include <atomic>
#include <functional>

class CCyclicBuffer;
class CSerialPort;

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

// The channel map of the run being requested, handed from the thread that
// builds the request to the parser thread that stores the run's rows. The
// request side publishes under the lock; the parser copies it once, when
// the run opens, and reads only its own copy for every row (no lock on the
// sample path).
class CRunChannelHandover
{
public:
    static constexpr int MapSize = 256;  // room for every set-up row

    // A new map: its first `count` bytes replace those published before.
    void Publish(const quint8* map, int count);
    // A new channel count over the map published last (a timing run's gates).
    void PublishCount(int count);
    // Copies the whole published map into `map` (MapSize bytes) and the count.
    void Take(quint8* map, qint32& count) const;

private:
    mutable QMutex m_Mutex;
    quint8 m_Map[MapSize] = {};
    qint32 m_nCount = 0;
};

// The threads a logger manager runs its protocol on, the same for both
// families: the receive poller that moves what the port holds into the
// ring every 10 ms, the parser started by the first bytes and then woken per
// received block, the transmitter woken per queued command, and the stop
// that ends them all. The owner keeps its protocol: one parse step and one
// pass over its command queue, each under the owner's own locks.
class CLoggerLink
{
public:
    struct Protocol {
        // Names the threads ("tallyon" gives "tallyon-rx", "tallyon-parse",
        // "tallyon-tx") and is the trace level of the link's lines.
        const char* m_Family = "";
        int m_TraceLevel = 0;
        // One step of the receive state machine; false when it made no
        // progress (too few bytes for its state, or stopping).
        std::function<bool()> m_ParseStep;
        // Sends what the command queue holds.
        std::function<void()> m_Transmit;
    };

    CLoggerLink(CSerialPort& port, CCyclicBuffer& ring, Protocol protocol);
    // Stops and joins the workers if the owner has not.
    ~CLoggerLink();
    CLoggerLink(const CLoggerLink&) = delete;
    CLoggerLink& operator=(const CLoggerLink&) = delete;

    // Starts the receive poller once (10 ms period); it polls until Stop,
    // also while the port is closed between probes.
    void StartReceiving();
    // Starts the transmitter on first use and wakes it.
    void WakeTransmitter();

    // Wakes the parser and waits (at most `ms`, scaled) while the ring still
    // holds what the parser's state needs, so that closing or losing a line
    // drops no sample that was already received. Wakes on each parser pass.
    void Drain(int ms);
    // Lets the parser work through what the ring holds (at most `ms`,
    // scaled) before an unanswered request counts as unanswered; true when
    // `tryWait(0)` found its answer meanwhile.
    bool CatchUpForAnswer(const std::function<bool(int)>& tryWait, int ms);
    // Sleeps `ms` (scaled); a stop ends the sleep at once.
    void Pause(int ms);

    bool IsStopping() const { return m_bStop.load(); }
    const std::atomic<bool>& StopFlag() const { return m_bStop; }
    // Sets the stop flag (once for good), ends every wait and the workers'
    // loops; Join then waits for their threads.
    void Stop();
    void Join();
    bool AllEnded() const;

private:
    static void RxThreadProc(void* self);
    static void ProcessDataThreadProc(void* self);
    static void TxThreadProc(void* self);
    // True when `answered` holds; false when the ring lacks what the
    // parser needs, on stop, or once `ms` (scaled) have passed.
    bool WaitForParser(const std::function<bool()>& answered, int ms);

    CSerialPort& m_Port;
    CCyclicBuffer& m_Ring;
    const Protocol m_Protocol;
    const QByteArray m_RxName;
    const QByteArray m_ParseName;
    const QByteArray m_TxName;

    CWakeSignal m_TxWake;    // queued commands for the transmitter
    CWakeSignal m_DataWake;  // received bytes for the parser
    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bRxStarted{false};
    std::atomic<bool> m_bTxStarted{false};
    std::atomic<bool> m_bParseStarted{false};

    // Counts the parser's passes, so that a drain waits for the next one
    // instead of looking again after a fixed time.
    QMutex m_PassMutex;
    QWaitCondition m_PassDone;
    quint64 m_nParsePasses = 0;
    // Ends a pause at the stop.
    QMutex m_StopMutex;
    QWaitCondition m_Stopped;

    CThreadWorker m_RxWorker;
    CThreadWorker m_TxWorker;
    CThreadWorker m_ParseWorker;
};

// Waits up to `ms` milliseconds (scaled) for `tryWait(slice)` to succeed,
// in short slices so that a stop ends the wait at once.
template <class TryWait>
bool WaitUnlessStopped(TryWait tryWait, int ms, const std::atomic<bool>& stop)
{
    QElapsedTimer t;
    t.start();
    const int total = Timing::Ms(ms);
    while (!stop) {
        const qint64 left = total - t.elapsed();
        if (left <= 0)
            return false;
        if (tryWait(int(qMin<qint64>(left, 50))))
            return true;
    }
    return false;
}
