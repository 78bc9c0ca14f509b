#include "Core/Protocols/TallyonManager.h"

#include "App/Base/CoreAccess.h"
#include "App/Base/SciventaSignals.h"
#include "App/Base/Timing.h"
#include "App/Base/Trace.h"
#include "Core/Logic/LogicManager.h"
#include "Core/Sensors/SensorInfo.h"

#include <QElapsedTimer>
#include <QSerialPortInfo>
#include <QThread>

namespace {
constexpr int TraceManager = 42;
constexpr int RxPeriodMs = 10;
constexpr int RxBlock = 8192;
constexpr int RunAckWaitMs = 1800;
constexpr int AckWaitMs = 350;
constexpr int FirmwareGapMs = 200;
constexpr int CommandGapMs = 100;
constexpr int Resends = 3;
constexpr int OpenRetryMs = 1000;
constexpr int HelloWaitMs = 1000;
constexpr int ExitWaitMs = 1000;
constexpr quint16 TallyonVendor = 0x0483;
constexpr quint16 TallyonProduct = 0x5740;
}  // namespace

CTallyonManager::CTallyonManager(CLogicManager* logic)
    : CTallyonProtocolHandler(logic ? &logic->m_Settings : nullptr, logic)
{
    m_pChannelValues = &m_ChannelBlock;
    m_pOwnLogger = this;
    m_bFirmwareUpdate = false;
    m_nChannels = 0;
    m_RxWorker.SetWorkFunction(&CTallyonManager::RxThreadProc, this);
    m_TxWorker.SetWorkFunction(&CTallyonManager::TxThreadProc, this);
    m_TxWorker.m_bOneShot = true;
    m_ParseWorker.SetWorkFunction(&CTallyonManager::ProcessDataThreadProc, this);
    m_ParseWorker.m_bOneShot = true;
    m_DetectionWorker.SetWorkFunction(&CTallyonManager::DetectionProc, this);
    m_DetectionWorker.m_bOneShot = true;
}

CTallyonManager::~CTallyonManager()
{
    ExitManager();
}

// ---------------------------------------------------------------- queue and transmitter

void CTallyonManager::AddSafeCommand(const LoggerCommand& command, bool wake)
{
    Trace("AddSafeCommand", TraceManager);
    if (!m_bConnected)
        return;
    {
        QMutexLocker lock(&m_Commands.m_Mutex);
        // A Stop goes out next: whatever still waits is dropped.
        if (command.m_Command == quint8(LoggerCommandCode::Stop))
            m_Commands.m_Vector.clear();
        m_Commands.m_Vector.append(command);
    }
    if (wake)
        StartTxEvent();
}

int CTallyonManager::QueuedCommands() const
{
    QMutexLocker lock(&m_Commands.m_Mutex);
    return m_Commands.m_Vector.size();
}

void CTallyonManager::ExecuteLoggerCmd(int command)
{
    Trace("ExecuteLoggerCmd", TraceManager);
    ExecuteTallyonCmd(qint16(command));
}

void CTallyonManager::ExecuteTallyonCmd(int code)
{
    Trace("ExecuteTallyonCmd", TraceManager);
    LoggerCommand c;
    c.m_Command = quint8(code & 0xFF);
    SendCmd(c, true);
}

void CTallyonManager::SendCmd(LoggerCommand command, bool wake)
{
    AddSafeCommand(command, wake);
}

void CTallyonManager::RequestStatus()
{
    StatusReq();
}

void CTallyonManager::StopLogger()
{
    StopReq();
}

void CTallyonManager::StartTxEvent()
{
    Trace("StartTxEvent", TraceManager);
    if (m_bStop)
        return;
    if (!m_bTxStarted.exchange(true))
        m_TxWorker.StartWorking(0);
    // The flag keeps a wake that arrives while the transmitter is busy.
    QMutexLocker lock(&m_TxMutex);
    m_bTxPending = true;
    m_TxCondition.wakeOne();
}

void CTallyonManager::TxThreadProc(void* self)
{
    auto* m = static_cast<CTallyonManager*>(self);
    Trace("TxThreadProc ", TraceManager);
    while (!m->m_bStop) {
        {
            // The mutex guards only the wait, so a caller queueing a command
            // is never held up by a drain in progress.
            QMutexLocker lock(&m->m_TxMutex);
            while (!m->m_bTxPending && !m->m_bStop)
                m->m_TxCondition.wait(&m->m_TxMutex);
            if (m->m_bStop)
                return;
            m->m_bTxPending = false;
        }
        m->TallyonTx();
    }
}

void CTallyonManager::Pause(int ms)
{
    // Sleeps in short steps so that an exit is never held up for long.
    QElapsedTimer t;
    t.start();
    const int total = Timing::Ms(ms);
    while (!m_bStop && t.elapsed() < total)
        QThread::msleep(quint32(qBound<qint64>(1, total - t.elapsed(), 20)));
}

bool CTallyonManager::WaitForAck(int ms)
{
    QElapsedTimer t;
    t.start();
    const int total = Timing::Ms(ms);
    while (!m_bStop) {
        const qint64 left = total - t.elapsed();
        if (left <= 0)
            return false;
        if (WaitAck(int(qMin<qint64>(left, 50))))
            return true;
    }
    return false;
}

void CTallyonManager::TallyonTx()
{
    Trace("TallyonTx", TraceManager);
    for (;;) {
        if (m_bStop)
            return;
        {
            QMutexLocker lock(&m_Commands.m_Mutex);
            if (m_Commands.m_Vector.isEmpty())
                return;
            m_CurrentCommand = m_Commands.m_Vector.takeFirst();
        }
        ResetAck();
        SendCommandHandler(&m_CurrentCommand);
        Trace("<< << CMD SENT >>  >>", TraceManager);
        const quint8 code = m_CurrentCommand.m_Command;
        if (code == quint8(LoggerCommandCode::UploadFirmware)) {
            Pause(FirmwareGapMs);
            continue;
        }
        const int wait = code == quint8(LoggerCommandCode::Run) ? RunAckWaitMs : AckWaitMs;
        // At most three resends; the last one gets no wait of its own.
        for (int resend = 0; resend < Resends; ++resend) {
            if (WaitForAck(wait)) {
                Trace("<< << CMD ACK  >>  >>", TraceManager);
                break;
            }
            if (m_bStop)
                return;
            SendCommandHandler(&m_CurrentCommand);
            Trace("<< << ***CMD RESEND*** >>  >>", TraceManager);
        }
        Pause(CommandGapMs);
    }
}

// ---------------------------------------------------------------- receive and parse

void CTallyonManager::RxThreadProc(void* self)
{
    auto* m = static_cast<CTallyonManager*>(self);
    char buffer[RxBlock];
    const qint64 n = m->Read(buffer, RxBlock);
    if (n <= 0)
        return;
    if (!m->Push(int(n), reinterpret_cast<const unsigned char*>(buffer)))
        Trace("receive ring full - bytes dropped", TraceManager);
    if (!m->m_bParseStarted.exchange(true))
        m->m_ParseWorker.StartWorking(7);
    m->WakeParser();
}

void CTallyonManager::WakeParser()
{
    QMutexLocker lock(&m_DataMutex);
    m_bDataPending = true;
    m_DataCondition.wakeOne();
}

void CTallyonManager::ProcessDataThreadProc(void* self)
{
    auto* m = static_cast<CTallyonManager*>(self);
    while (!m->m_bStop) {
        {
            // Held for the wait only: the receive poller must never stall
            // behind a long parsing pass.
            QMutexLocker lock(&m->m_DataMutex);
            while (!m->m_bDataPending && !m->m_bStop)
                m->m_DataCondition.wait(&m->m_DataMutex);
            if (m->m_bStop)
                return;
            m->m_bDataPending = false;
        }
        while (!m->m_bStop && m->HasNeededBytes() && m->ProcessReceivedData()) {
        }
    }
}

bool CTallyonManager::StartRxEvent(int retries)
{
    Trace("StartRxEvent", TraceManager);
    m_bPortOpen = Open(115200);
    for (int i = 0; !m_bPortOpen && i < retries && !m_bStop; ++i) {
        Pause(OpenRetryMs);
        m_bPortOpen = Open(115200);
    }
    if (!m_bPortOpen) {
        Trace("StartRxEvent ----FAILED", TraceManager);
        return false;
    }
    if (!m_bRxStarted.exchange(true))
        m_RxWorker.StartWorking(unsigned(qMax(1, Timing::Ms(RxPeriodMs))));
    Trace("StartRxEvent ----SUCCESS", TraceManager);
    return true;
}

void CTallyonManager::LinkLost()
{
    // The port is already closed; what was received stays in the ring and is
    // parsed. The logger is gone until it is found again.
    m_bPortOpen = false;
    m_bConnected = false;
    {
        QMutexLocker lock(&m_Commands.m_Mutex);
        m_Commands.m_Vector.clear();
    }
    WakeParser();
    if (m_bBluetoothPort)
        StopKeepAlive();
    CSciventaSignals* hub = CoreAccess::Signals();
    if (m_bRunning.exchange(false) && hub)
        hub->SignalLoggerExperimentEnd();
    // TODO(stand-in): plug-event handling is not built yet; it would close the logger and tell the user.
    if (hub)
        hub->SignalLoggerDisconnected();
}

void CTallyonManager::CloseLogger(bool skipGoodBye)
{
    Trace("CloseLogger", TraceManager);
    if (m_bBluetoothPort)
        StopKeepAlive();
    if (!skipGoodBye && m_bConnected && !m_bFirmwareUpdate)
        GoodByeReq();
    Pause(50);
    Close();
    ResetParser();
    m_bPortOpen = false;
    m_bConnected = false;
    Reset();
    QMutexLocker lock(&m_Commands.m_Mutex);
    m_Commands.m_Vector.clear();
}

void CTallyonManager::ExitManager()
{
    Trace("ExitManager Enter", TraceManager);
    m_KeepAliveWorker.Stop();
    m_DetectionWorker.Stop();
    m_bStop = true;
    {
        QMutexLocker lock(&m_TxMutex);
        m_TxCondition.wakeAll();
    }
    m_ParseWorker.Stop();
    m_TxWorker.Stop();
    m_RxWorker.Stop();
    m_KeepAliveWorker.wait();
    {
        QMutexLocker lock(&m_DataMutex);
        m_DataCondition.wakeAll();
    }
    // The transmitter and parser leave within one short wait step.
    for (CThreadWorker* w : {&m_DetectionWorker, &m_ParseWorker, &m_TxWorker, &m_RxWorker})
        w->wait();
    Trace("ExitManager Leave", TraceManager);
}

void CTallyonManager::CloseManager()
{
    CloseLogger(false);
    ExitManager();
}

// ---------------------------------------------------------------- detection stand-in

void CTallyonManager::SetCandidatePorts(const QStringList& ports)
{
    QMutexLocker lock(&m_CandidateMutex);
    m_CandidatePorts = ports;
}

void CTallyonManager::StartDetection()
{
    // TODO(stand-in): logger detection with its probe state machine is not built yet; this probes the candidates once.
    m_LoggerType = 0.0;
    m_DetectionWorker.StartWorking();
}

void CTallyonManager::DetectionProc(void* self)
{
    static_cast<CTallyonManager*>(self)->DetectOnCandidates();
}

QStringList CTallyonManager::CandidatePorts() const
{
    QStringList ports;
    {
        QMutexLocker lock(&m_CandidateMutex);
        ports = m_CandidatePorts;
    }
    if (ports.isEmpty()) {
        for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
            if (info.vendorIdentifier() == TallyonVendor && info.productIdentifier() == TallyonProduct)
                ports.append(info.systemLocation());
    }
    return ports;
}

bool CTallyonManager::DetectOnCandidates()
{
    const QStringList ports = CandidatePorts();
    for (const QString& port : ports) {
        if (m_bStop)
            return false;
        CloseLogger(false);
        ResetVariables();
        SetPortName(port);
        if (!StartRxEvent(0))
            continue;
        HelloReq();
        QElapsedTimer t;
        t.start();
        while (!m_bConnected && !m_bStop && t.elapsed() < Timing::Ms(HelloWaitMs))
            QThread::msleep(5);
        if (m_bConnected) {
            // A logger was found: calibrations made for the last one no longer hold.
            if (m_pLogicManager)
                m_pLogicManager->ResetCalibrations(m_pOwnLogger);
            return true;
        }
    }
    CloseLogger(true);
    if (CSciventaSignals* hub = CoreAccess::Signals())
        hub->SignalLoggerEndDtetection(false);
    return false;
}

// ---------------------------------------------------------------- queries

int CTallyonManager::GetSensorKinds(quint8* out)
{
    if (!out)
        return 0;
    memset(out, 0, 4);
    const int n = qBound(0, int(m_nChannels), int(MaxChannels));
    for (int i = 0; i < n; ++i)
        out[i] = quint8(m_Channels[i].m_SensorKind & 0xFF);
    return n;
}

int CTallyonManager::GetChannelMap(quint8* out)
{
    if (!out)
        return 0;
    memset(out, 0, 4);
    const int n = qBound(0, int(m_nRunChannels), int(MaxChannels));
    memcpy(out, m_ChannelMap, size_t(n));
    return n;
}

int CTallyonManager::GetDeviceRateCode()
{
    return int(quint32(m_RateUnit) << 24 | (m_RateCount & 0xFFFFFF));
}

double CTallyonManager::GetChannelReading(int, int sensorKind)
{
    const CSensorRecord* r = SensorRecord(sensorKind);
    return r ? double(r->m_ZeroOffset) : 0.0;
}

int CTallyonManager::GetComPortNumber()
{
    QString name = PortName();
    if (name.isEmpty())
        return 0;
    name.remove(QLatin1String("com"), Qt::CaseInsensitive);
    bool ok = false;
    const int n = name.toInt(&ok);
    return ok ? n : 0;
}

void CTallyonManager::GetVersionInfo(int* a, int* b, int* c, int* d, int* e, int* f)
{
    const int order[6] = {0, 1, 4, 5, 2, 3};
    int* out[6] = {a, b, c, d, e, f};
    for (int i = 0; i < 6; ++i)
        if (out[i])
            *out[i] = m_HelloId[order[i]];
}
