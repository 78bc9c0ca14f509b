#pragma once
#include "Core/Protocols/PortEnumerator.h"

#include <QMutex>
#include <QSemaphore>
#include <atomic>

// A port list the test chooses: pseudo-terminals (or any path) with chosen
// USB ids and names. It installs itself as the process-wide enumerator for
// its lifetime and raises arrivals and removals when told to.
class CFakePortEnumerator : public QextSerialEnumerator
{
    Q_OBJECT
public:
    CFakePortEnumerator();
    ~CFakePortEnumerator() override;

    static QextPortInfo Port(const QString& path, int vendor, int product, const QString& enumName = QString(),
                             const QString& friendName = QString());

    // Listed from now on, without a notice.
    void AddPort(const QextPortInfo& port);
    void AddPort(const QString& path, int vendor, int product) { AddPort(Port(path, vendor, product)); }
    void SetPorts(const QList<QextPortInfo>& ports);
    // Listed, then announced (deviceDiscovered); on the caller's thread when
    // that is the enumerator's, so the handler has run when this returns.
    void Plug(const QextPortInfo& port);
    // Unlisted, then announced (deviceRemoved); false when no such port.
    bool Unplug(const QString& path);

    QList<QextPortInfo> getPorts() override;
    void setUpNotifications() override { ++m_nSetUps; }

    // Holds the next getPorts until Release: a test can act while a search runs.
    void HoldNextSearch();
    bool WaitUntilHeld(int ms);
    void Release();

    std::atomic<int> m_nSearches{0};
    std::atomic<int> m_nSetUps{0};

private:
    mutable QMutex m_Mutex;
    QList<QextPortInfo> m_Ports;
    std::atomic<bool> m_bHold{false};
    QSemaphore m_Held;
    QSemaphore m_Release;
};
