#pragma once
#include "App/Base/SciventaSignals.h"

#include <QSignalSpy>
#include <memory>

namespace HubSpyDetail {
// A second hub on the test's (GUI) thread that repeats one signal of the real
// hub, connected as the windows connect: queued from a worker, at once on the
// GUI thread.
struct CMirror
{
    CMirror(CSciventaSignals* hub, const char* signal) : m_pMirror(std::make_unique<CSciventaSignals>())
    {
        QObject::connect(hub, signal, m_pMirror.get(), signal);
    }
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
