/*
 * Holds received bytes in a ring until the parser takes them in contiguous pieces. Push appends at
 * the write index, while Take and Peek copy from the read index into the linear area, and Take or
 * Skip moves that index on. The running totals of bytes pushed and taken go on across wraps and
 * resets, which lets BurstEndsBetween compare positions on the line. Each public method locks the
 * mutex itself, and the Locked helpers rely on their caller holding it.
 */
#include "Core/Protocols/CyclicBuffer.h"

#include <cstring>

CCyclicBuffer::CCyclicBuffer()
    : m_pMemory(new unsigned char[RingSize + LinearSize])
{
    m_pRing = m_pMemory.get();
    m_pLinear = m_pRing + RingSize;
}

CCyclicBuffer::~CCyclicBuffer() = default;

int CCyclicBuffer::StoredLocked() const
{
    // Equal indexes mean empty. With the read index at 2097000 and the write index at 100, the
    // difference is negative and the ring size brings it to 252.
    const int d = m_nWrite - m_nRead;
    return d >= 0 ? d : d + RingSize;
}

bool CCyclicBuffer::Push(int n, const unsigned char* data)
{
    if (n <= 0 || !data)
        return true;
    QMutexLocker lock(&m_Mutex);
    const int stored = StoredLocked();
    // One byte stays free, since a completely full ring would have equal indexes and look empty.
    if (n > RingSize - 1 - stored)
        return false;
    // An empty ring starts again at its beginning (what was taken lives in
    // the linear area): while the parser keeps up, only the ring's first
    // pages are ever written, and the rest stays untouched memory.
    if (stored == 0)
        m_nRead = m_nWrite = 0;
    // A block that crosses the ring's end is split in two; otherwise the second copy has length
    // zero.
    const int first = qMin(n, RingSize - m_nWrite);
    memcpy(m_pRing + m_nWrite, data, size_t(first));
    memcpy(m_pRing, data + first, size_t(n - first));
    m_nWrite = (m_nWrite + n) % RingSize;
    m_nPushed += n;
    m_BurstEnds[m_nBursts++ % BurstMemory] = m_nPushed;
    return true;
}

const unsigned char* CCyclicBuffer::CopyOutLocked(int n)
{
    if (n < 1 || n >= LinearSize || StoredLocked() < n)
        return nullptr;
    const int first = qMin(n, RingSize - m_nRead);
    memcpy(m_pLinear, m_pRing + m_nRead, size_t(first));
    memcpy(m_pLinear + first, m_pRing, size_t(n - first));
    // Peek and Take share this area, so a later successful call of either overwrites the piece
    // returned here.
    return m_pLinear;
}

const unsigned char* CCyclicBuffer::Peek(int n)
{
    QMutexLocker lock(&m_Mutex);
    return CopyOutLocked(n);
}

const unsigned char* CCyclicBuffer::Take(int n, unsigned int& sum)
{
    QMutexLocker lock(&m_Mutex);
    sum = 0;
    if (!CopyOutLocked(n))
        return nullptr;
    unsigned int s = 0;
    for (int i = 0; i < n; ++i)
        s += m_pLinear[i];
    sum = s;
    m_nRead = (m_nRead + n) % RingSize;
    m_nTaken += n;
    return m_pLinear;
}

void CCyclicBuffer::Skip(int n)
{
    QMutexLocker lock(&m_Mutex);
    // Skips the full n or nothing.
    if (n > 0 && StoredLocked() >= n) {
        m_nRead = (m_nRead + n) % RingSize;
        m_nTaken += n;
    }
}

void CCyclicBuffer::Reset()
{
    QMutexLocker lock(&m_Mutex);
    m_nRead = 0;
    m_nWrite = 0;
    m_nNeed = 1;
    // Dropped bytes count as taken, so the read position still agrees with the recorded burst
    // ends.
    m_nTaken = m_nPushed;
}

bool CCyclicBuffer::HasNeededBytes() const
{
    QMutexLocker lock(&m_Mutex);
    const int stored = StoredLocked();
    // An empty ring answers false even when the need is zero or less.
    return stored > 0 && stored >= m_nNeed;
}

bool CCyclicBuffer::HasNeededBytesAlt() const
{
    QMutexLocker lock(&m_Mutex);
    if (m_nRead == m_nWrite)
        return false;
    const int stored = m_nRead < m_nWrite ? m_nWrite - m_nRead : RingSize - m_nRead + m_nWrite;
    return stored >= m_nNeed;
}

int CCyclicBuffer::StoredCount() const
{
    QMutexLocker lock(&m_Mutex);
    return StoredLocked();
}

bool CCyclicBuffer::BurstEndsBetween(qint64 after, qint64 upTo) const
{
    QMutexLocker lock(&m_Mutex);
    const qint64 kept = qMin<qint64>(m_nBursts, BurstMemory);
    // Goes from the newest push back, so the first end not past upTo is the latest candidate and
    // decides alone. With ends at 10, 30 and 50, after 20 and upTo 40, it passes over 50 and 30
    // gives true.
    for (qint64 i = 1; i <= kept; ++i) {
        const qint64 end = m_BurstEnds[(m_nBursts - i) % BurstMemory];
        if (end <= upTo)
            return end > after;
    }
    return false;
}

qint64 CCyclicBuffer::ReadPosition() const
{
    QMutexLocker lock(&m_Mutex);
    return m_nTaken;
}

int CCyclicBuffer::Need() const
{
    QMutexLocker lock(&m_Mutex);
    return m_nNeed;
}

void CCyclicBuffer::SetNeed(int need)
{
    QMutexLocker lock(&m_Mutex);
    m_nNeed = need;
}
