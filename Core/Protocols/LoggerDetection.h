#pragma once
#include "Base/ThreadWorker.h"
#include "Core/Protocols/PortEnumerator.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QVector>
#include <atomic>

class CSettings;

// Detection states, the same numbers in both families.
enum DetectionState : quint16 {
    DETECTION_IDLE = 0,
    DETECTION_NEXT_PORT = 1,
    DETECTION_PROBE = 3,
    DETECTION_FOUND = 4,
    DETECTION_NONE = 5,
    DETECTION_BOOTLOADER = 6,
};

// Sleeps `ms` (scaled by Timing) in short steps and returns early once
// `stop` is set, so that an exit never waits out a whole pause.
void SleepUnlessStopped(int ms, const std::atomic<bool>& stop);

// What sets one logger family's detection apart from the other's.
struct DetectionProfile {
    const char* m_ResearchTrace = "";     // state 1
    const char* m_FoundTrace = "";        // state 4
    const char* m_NotFoundTrace = "";     // state 5
    const char* m_BootloaderTrace = nullptr;  // state 6; null: state 6 is handled as 4
    int m_PeriodMs = 250;                 // the worker's period
    QVector<int> m_ProbeTicks;            // ticks at which the probe is sent
    int m_GiveUpAfter = 22;               // the port is given up once the tick counter exceeds this
    int m_TickSleepMs = 50;               // each probe tick's own sleep
};

// Finds which serial port a logger sits on: a candidate search, a port step
// that opens the next candidate, and a worker that probes the open port at
// fixed ticks until the receive handlers set the state to found (4) or
// bootloader (6), or the port is given up. Each logger manager derives from
// it and supplies its family's search and port operations. The detection
// state itself lives in the protocol handler (the receive handlers write it).
//
// A manager must call StopDetectionWorker and JoinDetectionWorker before its
// own members go (its ExitManager), since a running tick calls the hooks.
class CLoggerDetection
{
public:
    CLoggerDetection(const DetectionProfile& profile, std::atomic<quint16>* state);
    virtual ~CLoggerDetection();
    CLoggerDetection(const CLoggerDetection&) = delete;
    CLoggerDetection& operator=(const CLoggerDetection&) = delete;

    // Rebuilds the candidate list; true when it holds a candidate.
    bool DeviceDetectionComSearchList();
    // Candidate search, then the first port step.
    void DeviceDetection();
    // Takes the next candidate, or ends with state 5 when none is left.
    void SearchDeviceComPorts();
    // Opens one port for probing.
    void CheckDeviceOnComPort(const QString& portName);
    // Starts a detection: its worker searches and takes the first port.
    void BeginDetection();
    // One tick of the detection worker.
    void PoolDeviceDetection();

    // Ends the worker (loop and thread); Join waits for its thread.
    void StopDetectionWorker();
    void JoinDetectionWorker();
    bool IsDetectionBusy() const { return m_DetectionWorker.IsBusy(); }

    quint16 DetectionState() const { return m_pState->load(); }
    // A detection is under way (searching or probing a port).
    bool IsDetectionInProgress() const;
    // A detection under way is probing this port or still has it to try.
    bool IsDetectingPort(const QString& portName) const;
    // Starts a detection unless one is under way or the logger is connected
    // on an open port: a second detection would close and reset it.
    bool BeginDetectionUnlessBusy(bool connected);
    QList<QextPortInfo> DetectionCandidates() const;

protected:
    // The family's candidate search over the enumerator's ports.
    virtual QList<QextPortInfo> FindCandidatePorts() = 0;
    // Whether a candidate may be tried (the link device asks the port test).
    virtual bool CanProbePort(const QString& portName) { Q_UNUSED(portName); return true; }
    // Before a port is probed (the Tallyon manager tells the user).
    virtual void BeforeProbePort() {}
    // Ends any previous connection before a new port is tried.
    virtual void CloseForProbe() = 0;
    // Between naming the port and opening it (the Tallyon logger needs a pause).
    virtual void BeforeOpenProbePort() {}
    virtual void SetProbePortName(const QString& portName) = 0;
    // Opens the named port and starts receiving; true when it is open.
    virtual bool OpenProbePort() = 0;
    virtual bool IsProbePortOpen() = 0;
    // Closes a port that never answered.
    virtual void CloseProbePort() = 0;
    virtual void SendProbe() = 0;
    // True while a silent port must not be given up (after a firmware update).
    virtual bool KeepProbing() { return false; }
    // At the start of every detection.
    virtual void OnBeginDetection() {}
    // States 4 and 6: the logger answered. Settings are saved afterwards.
    virtual void OnFound() = 0;
    virtual void OnBootloader() { OnFound(); }
    // State 5: no candidate answered. LoggerEndDtetection (false) follows.
    virtual void OnNoneLeft() = 0;
    // The settings with the last port name and flag; null in bare tests.
    virtual CSettings* DetectionSettings() = 0;

    // For the family searches: a port left out because detection tries it first.
    bool IsLastValidPort(const QString& portName);
    // A sleep of the worker that an exit cuts short.
    void DetectionSleep(int ms);

private:
    static void DetectionProc(void* self);
    // True when the port was closed between the answer and the found step.
    bool LostBeforeFoundStep();
    void SetState(quint16 s) { m_pState->store(s); }

    DetectionProfile m_Profile;
    std::atomic<quint16>* m_pState;
    mutable QMutex m_CandidateMutex;
    QList<QextPortInfo> m_CandidatePorts;
    QString m_CandidatePortName;
    QString m_ProbePortName;  // the port opened for the current probe
    std::atomic<int> m_nDetectionTicks{0};
    std::atomic<bool> m_bDetectionStop{false};
    std::atomic<bool> m_bFreshDetection{false};  // the next port step starts with the search
    CThreadWorker m_DetectionWorker;
};

// The process-wide Bluetooth port object. Its queries are hooks: a platform
// that must refresh its Bluetooth serial ports before they are listed does it
// in the first one. On this platform they do nothing.
class CBluetoothHelper : public QObject
{
    Q_OBJECT
public:
    static CBluetoothHelper* instance();
    virtual int RefreshPorts() { return 0; }
    virtual void ReleasePorts() {}
    virtual int PortCount() { return 0; }

protected:
    CBluetoothHelper() = default;
};

class CBluetoothHelper_linux : public CBluetoothHelper
{
    Q_OBJECT
    friend class CBluetoothHelper;
};
