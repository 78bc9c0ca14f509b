#pragma once
#include <QMutex>
#include <memory>

// Receive ring between the port poller and the protocol parser. The poller
// appends what it reads; the parser takes fixed-size pieces, each copied into
// a linear area so a piece is contiguous even across the ring's end.
class CCyclicBuffer
{
public:
    static constexpr int RingSize = 2097152;
    static constexpr int LinearSize = 262144;

    CCyclicBuffer();
    ~CCyclicBuffer();
    CCyclicBuffer(const CCyclicBuffer&) = delete;
    CCyclicBuffer& operator=(const CCyclicBuffer&) = delete;

    // Appends n bytes. Bytes that would not fit are dropped whole (false) so
    // unread data is never overwritten and the indexes stay consistent.
    bool Push(int n, const unsigned char* data);
    // n bytes from the read position, or null when fewer are stored or n is
    // not below LinearSize. sum receives the byte sum of the piece. The bytes
    // stay valid until the next Take.
    const unsigned char* Take(int n, unsigned int& sum);
    // As Take, but the bytes stay stored: the caller decides with Skip how
    // many of them it used.
    const unsigned char* Peek(int n);
    void Skip(int n);
    void Reset();
    bool HasNeededBytes() const;
    bool HasNeededBytesAlt() const;

    int StoredCount() const;
    // Position on the line since construction: bytes taken or skipped (a
    // reset skips what was stored), comparable with where pushes ended.
    qint64 ReadPosition() const;
    // True when a Push ended after position `after` and at or before `upTo`:
    // the bytes there came in two bursts. False when the pushes in between
    // are too long ago to tell.
    bool BurstEndsBetween(qint64 after, qint64 upTo) const;
    int Need() const;
    void SetNeed(int need);

private:
    int StoredLocked() const;
    const unsigned char* CopyOutLocked(int n);

    std::unique_ptr<unsigned char[]> m_pMemory;  // ring followed by the linear area
    unsigned char* m_pRing = nullptr;
    unsigned char* m_pLinear = nullptr;
    int m_nRead = 0;
    int m_nWrite = 0;
    int m_nNeed = 1;
    qint64 m_nPushed = 0;
    qint64 m_nTaken = 0;
    // Where the latest pushes ended, oldest overwritten first.
    static constexpr int BurstMemory = 256;
    qint64 m_BurstEnds[BurstMemory] = {};
    qint64 m_nBursts = 0;
    mutable QMutex m_Mutex;
};
