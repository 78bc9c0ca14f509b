/*
 * Searches for the serial port a logger answers on, as a state machine ticked by a worker thread.
 * BeginDetection sets the next-port state and starts the worker; each PoolDeviceDetection tick
 * then opens a candidate, probes the open port, or handles a final state and stops the worker. The
 * state is an atomic held outside the class, so an answer can change it between or during ticks.
 * The candidate list and the current port names are guarded by m_CandidateMutex, the last port and
 * its flag by the settings' own mutex.
 */
#include "Core/Protocols/LoggerDetection.h"

#include "Base/CoreAccess.h"
#include "Base/SciventaSignals.h"
#include "Base/Timing.h"
#include "Base/Trace.h"
#include "Core/Data/Settings.h"

#include <QElapsedTimer>
#include <QThread>

namespace {
constexpr int TraceDetection = 1;  // the logic module: both families share this machine
}  // namespace

CLoggerDetection::CLoggerDetection(const DetectionProfile& profile, std::atomic<quint16>* state)
    : m_Profile(profile), m_pState(state)
{
    m_DetectionWorker.SetWorkFunction(&CLoggerDetection::DetectionProc, this);
}

CLoggerDetection::~CLoggerDetection()
{
    StopDetectionWorker();
    JoinDetectionWorker();
}

void CLoggerDetection::DetectionProc(void* self)
{
    static_cast<CLoggerDetection*>(self)->PoolDeviceDetection();
}

void CLoggerDetection::StopDetectionWorker()
{
    // The flag goes up before the worker is stopped: it cuts short a tick sleeping in
    // DetectionSleep and makes a tick that is just starting return at once.
    m_bDetectionStop = true;
    m_DetectionWorker.Stop();
}

void CLoggerDetection::JoinDetectionWorker()
{
    m_DetectionWorker.wait();
}

void SleepUnlessStopped(int ms, const std::atomic<bool>& stop)
{
    QElapsedTimer t;
    t.start();
    const int total = Timing::Ms(ms);
    // The pause is cut into slices of at most 20 ms, so a total of 50 sleeps about 20, 20 and 10.
    // The lower bound of 1 matters because the time may run out between the loop test and the
    // slice: a negative rest cast to quint32 would become a huge sleep.
    while (!stop && t.elapsed() < total)
        QThread::msleep(quint32(qBound<qint64>(1, total - t.elapsed(), 20)));
}

void CLoggerDetection::DetectionSleep(int ms)
{
    SleepUnlessStopped(ms, m_bDetectionStop);
}

QList<QextPortInfo> CLoggerDetection::DetectionCandidates() const
{
    QMutexLocker lock(&m_CandidateMutex);
    return m_CandidatePorts;
}

bool CLoggerDetection::IsDetectionInProgress() const
{
    // The state alone is not enough: a worker stopped in mid-search leaves next-port or probe
    // behind.
    const quint16 s = DetectionState();
    return m_DetectionWorker.IsRunning() && (s == DETECTION_NEXT_PORT || s == DETECTION_PROBE);
}

bool CLoggerDetection::IsDetectingPort(const QString& portName) const
{
    if (!IsDetectionInProgress() || portName.isEmpty())
        return false;
    // A detection that has not searched yet will list the port itself.
    if (m_bFreshDetection)
        return true;
    QMutexLocker lock(&m_CandidateMutex);
    // A port already taken off the list is still recognised here by one of these two names.
    if (portName == m_ProbePortName || portName == m_CandidatePortName)
        return true;
    for (const QextPortInfo& p : m_CandidatePorts)
        if (p.portName == portName)
            return true;
    return false;
}

bool CLoggerDetection::BeginDetectionUnlessBusy(bool connected)
{
    if (connected || IsDetectionInProgress()) {
        Trace("StartDetection: a detection is under way or the logger is connected - not started", TraceDetection);
        return false;
    }
    BeginDetection();
    return true;
}

bool CLoggerDetection::IsLastValidPort(const QString& portName)
{
    CSettings* s = DetectionSettings();
    if (!s)
        return false;
    QMutexLocker lock(&s->m_Mutex);
    return s->m_nLastPortValid == 1 && s->m_LastPortName == portName;
}

bool CLoggerDetection::DeviceDetectionComSearchList()
{
    Trace("DeviceDetectionComSearchList", TraceDetection);
    // The search runs before the lock is taken, so IsDetectingPort callers wait only for the list
    // to be replaced.
    const QList<QextPortInfo> found = FindCandidatePorts();
    QMutexLocker lock(&m_CandidateMutex);
    m_CandidatePorts = found;
    return !m_CandidatePorts.isEmpty();
}

void CLoggerDetection::DeviceDetection()
{
    Trace("DeviceDetection", TraceDetection);
    DeviceDetectionComSearchList();
    QString last;
    bool lastValid = false;
    if (CSettings* s = DetectionSettings()) {
        QMutexLocker lock(&s->m_Mutex);
        last = s->m_LastPortName;
        lastValid = s->m_nLastPortValid != 0;
    }
    // The saved port is tried first even when the new list is empty or lacks it. The settings lock
    // has been released by now, since CheckDeviceOnComPort takes it again.
    if (lastValid && !last.isEmpty() && CanProbePort(last))
        CheckDeviceOnComPort(last);
    else
        SearchDeviceComPorts();
}

void CLoggerDetection::SearchDeviceComPorts()
{
    Trace("SearchDeviceComPorts", TraceDetection);
    for (;;) {
        QString next;
        {
            // Taking the port and noting its name under one lock leaves no moment in which
            // IsDetectingPort could miss it.
            QMutexLocker lock(&m_CandidateMutex);
            if (!m_CandidatePorts.isEmpty()) {
                next = m_CandidatePorts.takeFirst().portName;
                m_CandidatePortName = next;
            }
        }
        // Nothing was left to take. Clearing the flag makes the next detection go straight to the
        // list instead of trying the saved port first.
        if (next.isNull()) {
            SetState(DETECTION_NONE);
            if (CSettings* s = DetectionSettings()) {
                {
                    QMutexLocker lock(&s->m_Mutex);
                    s->m_nLastPortValid = 0;
                }
                s->Save();
            }
            return;
        }
        // A refused port is dropped and the loop goes on in the same tick. With A refused and B
        // accepted, B is opened and C stays listed for a later next-port tick.
        if (CanProbePort(next)) {
            CheckDeviceOnComPort(next);
            return;
        }
    }
}

void CLoggerDetection::CheckDeviceOnComPort(const QString& portName)
{
    BeforeProbePort();
    Trace("CheckDeviceOnComPort", TraceDetection);
    CloseForProbe();
    m_nDetectionTicks = 0;
    if (CSettings* s = DetectionSettings()) {
        QMutexLocker lock(&s->m_Mutex);
        // The name is stored before the port has answered, and the valid flag is left alone. When
        // a logger answers, the name saved in the found step is therefore the port being probed.
        s->m_LastPortName = portName;
    }
    {
        QMutexLocker lock(&m_CandidateMutex);
        m_ProbePortName = portName;
    }
    SetProbePortName(portName);
    BeforeOpenProbePort();
    const bool open = OpenProbePort();
    // A port that fails to open costs no probe ticks: the next tick moves on to another candidate.
    SetState(open ? DETECTION_PROBE : DETECTION_NEXT_PORT);
}

void CLoggerDetection::BeginDetection()
{
    if (CSciventaSignals* hub = CoreAccess::Signals())
        hub->SignalLoggerStartDetection();
    m_bDetectionStop = false;
    OnBeginDetection();
    // The search and the first port step run on the worker's first tick: a
    // port that will not open may hold its opener for many seconds, and the
    // caller is usually the GUI thread.
    m_bFreshDetection = true;
    // The fresh flag must be set before this state, or a loop still running could see next-port
    // and take a candidate from the old list.
    SetState(DETECTION_NEXT_PORT);
    // A loop that was told to stop and has not left yet simply runs on.
    m_DetectionWorker.StartWorking(unsigned(qMax(1, Timing::Ms(m_Profile.m_PeriodMs))));
}

void CLoggerDetection::PoolDeviceDetection()
{
    Trace("PoolDeviceDetection", TraceDetection);
    if (m_bDetectionStop)
        return;
    switch (DetectionState()) {
    case DETECTION_NEXT_PORT:
        Trace(m_Profile.m_ResearchTrace, TraceDetection);
        m_nDetectionTicks = 0;
        // The exchange uses up the flag, so the search runs once per detection and later next-port
        // ticks continue through the same list.
        if (m_bFreshDetection.exchange(false))
            DeviceDetection();
        else
            SearchDeviceComPorts();
        break;
    case DETECTION_PROBE: {
        Trace("PoolDeviceDetection Wait For Detection", TraceDetection);
        const int tick = m_nDetectionTicks.load();
        if (m_Profile.m_ProbeTicks.contains(tick))
            SendProbe();
        DetectionSleep(m_Profile.m_TickSleepMs);
        m_nDetectionTicks = tick + 1;
        // An answer that came meanwhile wins over the limit.
        quint16 probing = DETECTION_PROBE;
        // With a limit of 22, the ticks numbered 0 to 22 all run, and the last makes 23 > 22. The
        // port is closed only if the state was still probe at the exchange, so a logger that has
        // just answered keeps its open port.
        if (tick + 1 > m_Profile.m_GiveUpAfter && !KeepProbing()
            && m_pState->compare_exchange_strong(probing, quint16(DETECTION_NEXT_PORT)))
            CloseProbePort();
        break;
    }
    case DETECTION_BOOTLOADER:
        if (m_Profile.m_BootloaderTrace) {
            Trace(m_Profile.m_BootloaderTrace, TraceDetection);
            m_DetectionWorker.StopWorking();
            if (!LostBeforeFoundStep())
                OnBootloader();
            break;
        }
        Q_FALLTHROUGH();
    case DETECTION_FOUND:
        Trace(m_Profile.m_FoundTrace, TraceDetection);
        // The state stays at found, so stopping the worker is what keeps this step from repeating
        // on the next tick.
        m_DetectionWorker.StopWorking();
        if (LostBeforeFoundStep())
            break;
        OnFound();
        if (CSettings* s = DetectionSettings())
            s->Save();
        break;
    case DETECTION_NONE:
        Trace(m_Profile.m_NotFoundTrace, TraceDetection);
        OnNoneLeft();
        if (CSciventaSignals* hub = CoreAccess::Signals())
            hub->SignalLoggerEndDtetection(false);
        m_DetectionWorker.StopWorking();
        break;
    default:
        break;
    }
}

bool CLoggerDetection::LostBeforeFoundStep()
{
    // The answer came, but the logger left (and its loss was handled, which
    // closed the port) before this tick: marking it connected now would
    // report a logger that is gone as present, on a closed port.
    if (IsProbePortOpen())
        return false;
    Trace("PoolDeviceDetection: the port closed before the found step - the logger is gone", TraceDetection);
    return true;
}

// ---------------------------------------------------------------- Bluetooth hooks

CBluetoothHelper* CBluetoothHelper::instance()
{
    // Made once, on first use, and kept for the life of the process.
    static CBluetoothHelper* helper = new CBluetoothHelper_linux;
    // Initialisation of a local static is thread-safe, so simultaneous first calls get the same
    // object. As a QObject it belongs to the thread that made the first call.
    return helper;
}
