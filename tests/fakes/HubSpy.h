#pragma once
#include "Base/HandOver.h"
#include "Base/SciventaSignals.h"

#include <QSignalSpy>
#include <memory>

namespace HubSpyDetail {
// Tells ThreadSanitizer about the hand-over the queued connection makes:
// what the emitting worker wrote before the signal is seen by the test
// thread once the mirror repeats it. Qt's event queue, which orders the two,
// is not built with the sanitizer. Does nothing in other builds.
class CHandOver : public QObject
{
    Q_OBJECT
public Q_SLOTS:
    void Sent() { HandOver::Released(this); }
    void Taken() { HandOver::Acquired(this); }
};

// A second hub on the test's (GUI) thread that repeats one signal of the real
// hub, connected as the windows connect: queued from a worker, at once on the
// GUI thread.
struct CMirror
{
    CMirror(CSciventaSignals* hub, const char* signal) : m_pMirror(std::make_unique<CSciventaSignals>())
    {
        QObject::connect(hub, signal, &m_HandOver, SLOT(Sent()), Qt::DirectConnection);
        QObject::connect(hub, signal, m_pMirror.get(), signal);
        QObject::connect(m_pMirror.get(), signal, &m_HandOver, SLOT(Taken()), Qt::DirectConnection);
    }
    CHandOver m_HandOver;
    std::unique_ptr<CSciventaSignals> m_pMirror;
};
}  // namespace HubSpyDetail

// A QSignalSpy on a hub signal that records on the GUI thread, as a window
// would receive it. A QSignalSpy attached to the hub itself records on the
// emitting worker thread while the test reads it (a data race), and sees a
// worker's signals before the GUI thread does, out of step with what the
// windows get.
class CHubSpy : private HubSpyDetail::CMirror, public QSignalSpy
{
public:
    CHubSpy(CSciventaSignals* hub, const char* signal)
        : HubSpyDetail::CMirror(hub, signal), QSignalSpy(m_pMirror.get(), signal)
    {
    }
};
