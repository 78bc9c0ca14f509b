#pragma once
#include "App/Base/Timing.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QWaitCondition>
#include <atomic>
#include <functional>

class CCyclicBuffer;
class CLogicManager;
class CSensorInfo;
class CSensorRecord;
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

// Gives the calling worker thread a name the system shows (top -H, a
// debugger, the live benchmark's per-thread shares); once per thread.
void NameWorkerThread(const char* name);

// One tick of a logger manager's receive poller: moves what the port holds
// into the ring, starts the parser worker on the first bytes and wakes it.
void ReceiveIntoRing(CSerialPort& port, CCyclicBuffer& ring, CThreadWorker& parser,
                     std::atomic<bool>& parserStarted, CWakeSignal& parserWake, int traceLevel);

// Wakes the parser and waits (at most `ms`, scaled) while the ring still
// holds what the parser's state needs, so that closing or losing a line
// drops no sample that was already received.
void DrainRing(const CCyclicBuffer& ring, CWakeSignal& parserWake, const std::atomic<bool>& stop, int ms);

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

// The catalogue row of a sensor kind for a protocol stack: from its own
// catalogue when a test gave one, else the logic manager's; null outside
// the catalogue.
const CSensorRecord* CatalogueRow(const CSensorInfo* own, CLogicManager* logic, int kind);

// Lets the parser work through what the ring holds (at most `ms`, scaled)
// before an unanswered request counts as unanswered; true when
// `tryWait(slice)` found its answer meanwhile.
bool CatchUpForAnswer(const CCyclicBuffer& ring, CWakeSignal& parserWake, const std::atomic<bool>& stop,
                      const std::function<bool(int)>& tryWait, int ms);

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
