#pragma once
#include <QByteArray>
#include <QDir>
#include <QList>
#include <QMutex>
#include <QString>
#include <QTemporaryDir>
#include <QVector>
#include <QWaitCondition>
#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>
#include <unistd.h>

// The rows a simulator recorded, as a copy of its own for a reader on
// another thread: a copy sharing the pump's block would let the pump's next
// append (which checks, unordered, whether the block is shared) write the
// block's header while the reader reads it. Rows never change once recorded.
inline QVector<QVector<uint32_t>> OwnRowsCopy(const QVector<QVector<uint32_t>>& rows)
{
    QVector<QVector<uint32_t>> copy;
    copy.reserve(rows.size());
    for (const QVector<uint32_t>& row : rows)
        copy.append(row);
    return copy;
}

// A name of its own for a pseudo-terminal: a link to /dev/pts/<n> in a new
// temporary folder, named <n> like the line. The kernel hands the number of
// a closed line to the next one opened, by any process; a program that still
// reopens the old name (a logger manager retries for seconds) would otherwise
// open another test's line, take its bytes and send it requests. The link
// goes when the device is unplugged or destroyed, so such a retry finds
// nothing.
class CLineName
{
public:
    QString Give(const QString& pts)
    {
        Withdraw();
        if (!m_Folder.isValid())
            return pts;
        m_Link = m_Folder.filePath(pts.section(QLatin1Char('/'), -1));
        if (::symlink(pts.toLocal8Bit().constData(), m_Link.toLocal8Bit().constData()) != 0) {
            m_Link.clear();
            return pts;
        }
        return m_Link;
    }
    void Withdraw()
    {
        if (!m_Link.isEmpty())
            ::unlink(m_Link.toLocal8Bit().constData());
        m_Link.clear();
    }
    ~CLineName() { Withdraw(); }

private:
    QTemporaryDir m_Folder{QDir::tempPath() + QStringLiteral("/sv-line-XXXXXX")};
    QString m_Link;
};

// A device behind a pseudo-terminal: the line (opened raw before the host
// opens it), the device thread, the frames received, and the fault knobs on
// what the device writes. A subclass tells how long the next request is and
// acts on it. The line is written from the device thread only; every setter
// and query is safe at any time. A subclass calls Stop() in its destructor.
class CPtyDevice
{
public:
    virtual ~CPtyDevice();

    // Opens the pseudo-terminal in raw mode and starts the thread.
    bool Start();
    void Stop();
    // The name the host opens.
    QString SlavePath() const;

    // Fault knobs.
    void DropReplies(int count);  // the next count replies; -1 every reply
    void SetReplyDelayMs(int ms);
    void SetSingleByteWrites(bool on);
    void SetGarbageBetweenFrames(bool on);
    void SetSilent(bool on);      // reads everything, sends nothing
    // Drops the next `count` replies with this opcode (-1: every one), so
    // one chosen acknowledgement is lost while the others come.
    void DropAck(uint8_t opcode, int count = 1);
    // Falls silent after this many data packets (streaming stops, nothing is
    // answered any more, the line stays up); -1 never.
    void FallSilentAfterPackets(int packets);
    // A Stop is acted on this long after it arrives: the device streams on
    // meanwhile, then stops and acknowledges it. Each Stop gets its answer.
    void SetStopAckDelayMs(int ms);
    // Calls `fn` once, on the device thread, when the next request with this
    // opcode arrives (before it is acted on): a test acts at that moment,
    // for example makes the port reappear on the port list.
    void OnRequest(uint8_t opcode, std::function<void()> fn);

    // What happened.
    QList<QByteArray> ReceivedFrames() const;
    // True once count frames were received and acted on.
    bool WaitForFrames(int count, int ms) const;
    void ClearReceived();
    bool IsStreaming() const { return m_bStreaming.load(); }
    bool IsHungUp() const { return m_bHungUp.load(); }

protected:
    // Each device kind keeps its own garbage sequence, so a fault run with
    // garbage between frames sends the same bytes every time.
    explicit CPtyDevice(uint32_t garbageSeed = 4711) : m_nGarbageSeed(garbageSeed) {}

    // The whole length of the request at the start of `input` (which begins
    // with the BC 9E sync pair); 0 while it is incomplete; -n drops n bytes.
    virtual int FrameLength(const QByteArray& input) const = 0;
    virtual void HandleFrame(const QByteArray& frame) = 0;
    // Called on every pass of the device thread while the line is up.
    virtual void Pump() {}

    // The opcode of a host request (its place differs between the families).
    virtual uint8_t RequestOpcode(const QByteArray& frame) const = 0;

    // Writes bytes with the write knobs; a reply also obeys drop and delay.
    void SendRaw(const QByteArray& bytes, bool reply);
    // True when the reply with this opcode is to be dropped (DropAck).
    bool DropThisAck(uint8_t opcode);
    // Counts a data packet sent; true once the device has fallen silent.
    bool PacketSentFallsSilent(int packetsSent);
    // A Stop arrived: true when it is to be acted on later (SetStopAckDelayMs).
    bool DeferStop();
    // Stops streaming and acknowledges a Stop.
    virtual void ActOnStop() = 0;
    // Pulls the cable once the host has read what was sent.
    void HangUpWhenRead();
    bool IsLineUp() const { return m_nMaster >= 0; }

    mutable QMutex m_Mutex;  // guards the subclass's shared state too
    std::atomic<bool> m_bStreaming{false};

private:
    void Loop();
    void ParseInput();
    void WriteAll(const QByteArray& bytes);
    void HangUp();

    int m_nMaster = -1;
    int m_nSlaveKeep = -1;  // keeps the line up while the host reopens it
    QString m_SlavePath;
    CLineName m_Name;
    std::thread m_Thread;
    std::atomic<bool> m_bQuit{false};
    mutable QWaitCondition m_FrameArrived;
    QList<QByteArray> m_Received;
    int m_nHandled = 0;  // frames of m_Received already acted on
    std::atomic<int> m_nDrop{0};
    std::atomic<int> m_nDelayMs{0};
    std::atomic<bool> m_bSingleByte{false};
    std::atomic<bool> m_bGarbage{false};
    std::atomic<bool> m_bSilent{false};
    std::atomic<bool> m_bHungUp{false};
    std::atomic<int> m_nSilentAfter{-1};
    std::atomic<int> m_nStopAckDelayMs{0};
    // Guarded by m_Mutex.
    uint8_t m_DropOpcode = 0;
    int m_nDropAcks = 0;
    uint8_t m_HookOpcode = 0;
    std::function<void()> m_Hook;
    // Thread-only state.
    QVector<int64_t> m_StopsDue;  // when each deferred Stop is acted on
    QByteArray m_Input;
    uint32_t m_nGarbageSeed;
};
