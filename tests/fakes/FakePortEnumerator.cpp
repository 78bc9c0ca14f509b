/*
 * Stands in for the system's port search with a list the test edits, and can pause one search
 * midway through two semaphores.
 */
#include "fakes/FakePortEnumerator.h"

CFakePortEnumerator::CFakePortEnumerator()
{
    SetInstance(this);
}

CFakePortEnumerator::~CFakePortEnumerator()
{
    // Lets a search still held in getPorts go on before the semaphores are destroyed.
    Release();
    if (Instance() == this)
        SetInstance(nullptr);
}

QextPortInfo CFakePortEnumerator::Port(const QString& path, int vendor, int product, const QString& enumName,
                                       const QString& friendName)
{
    QextPortInfo p;
    p.portName = path;
    p.physName = path.section('/', -1);
    p.friendName = friendName;
    p.enumName = enumName;
    p.vendorID = vendor;
    p.productID = product;
    return p;
}

void CFakePortEnumerator::AddPort(const QextPortInfo& port)
{
    QMutexLocker lock(&m_Mutex);
    m_Ports.append(port);
}

void CFakePortEnumerator::SetPorts(const QList<QextPortInfo>& ports)
{
    QMutexLocker lock(&m_Mutex);
    m_Ports = ports;
}

void CFakePortEnumerator::Plug(const QextPortInfo& port)
{
    AddPort(port);
    Announce(port, true);
}

bool CFakePortEnumerator::Unplug(const QString& path)
{
    QextPortInfo gone;
    bool found = false;
    {
        // The lock ends before the announcement, because a handler that calls getPorts on this
        // thread would otherwise deadlock.
        QMutexLocker lock(&m_Mutex);
        for (int i = 0; i < m_Ports.size(); ++i) {
            if (m_Ports[i].portName == path) {
                gone = m_Ports.takeAt(i);
                found = true;
                break;
            }
        }
    }
    if (found)
        Announce(gone, false);
    return found;
}

QList<QextPortInfo> CFakePortEnumerator::getPorts()
{
    ++m_nSearches;
    // The exchange lets just one search take the hold. It waits without the mutex, so ports
    // changed meanwhile appear in its result.
    if (m_bHold.exchange(false)) {
        m_Held.release();
        m_Release.acquire();
    }
    QMutexLocker lock(&m_Mutex);
    return m_Ports;
}

void CFakePortEnumerator::HoldNextSearch()
{
    m_bHold = true;
}

bool CFakePortEnumerator::WaitUntilHeld(int ms)
{
    return m_Held.tryAcquire(1, ms);
}

void CFakePortEnumerator::Release()
{
    // Keeps at most one permit; one left unused lets the next held search pass at once.
    if (m_Release.available() == 0)
        m_Release.release();
}
