#include "Core/Protocols/TallyonManager.h"

#include "Base/CoreAccess.h"
#include "Base/SciventaSignals.h"
#include "Base/Timing.h"
#include "Base/Trace.h"
#include "Core/Data/RunContext.h"
#include "Core/Sensors/SensorInfo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace {
constexpr int TraceManager = 42;
constexpr int RunAckWaitMs = 1800;
constexpr int AckWaitMs = 350;
constexpr int FirmwareGapMs = 200;
constexpr int CommandGapMs = 100;
constexpr int Resends = 3;
constexpr int OpenRetryMs = 1000;
constexpr int ExitWaitMs = 1000;
constexpr int LinkDrainMs = 1000;  // the longest a lost link waits for the parser
constexpr int StopCatchUpMs = 5000;  // the longest an unanswered Stop waits for the parser

const DetectionProfile& TallyonProfile()
{
    static const DetectionProfile profile = [] {
        DetectionProfile p;
        p.m_ResearchTrace = "TallyonPortResearch";
        p.m_FoundTrace = "PoolDeviceDetection Tallyon Found!!";
        p.m_NotFoundTrace = "PoolDeviceDetection Tallyon Not Found";
        p.m_BootloaderTrace = "PoolDeviceDetection Tallyon LOGGER_BOOTLOADER_WAS_FOUND!!";
        p.m_PeriodMs = 250;
        p.m_ProbeTicks = {0, 3, 8, 12, 17, 21};
        p.m_GiveUpAfter = 22;
        p.m_TickSleepMs = 50;
        return p;
    }();
    return profile;
}
}  // namespace

CTallyonManager::CTallyonManager(CRunContext* logic)
    : CTallyonProtocolHandler(logic ? &logic->m_Settings : nullptr, logic),
      CLoggerDetection(TallyonProfile(), &m_DetectionState),
      m_Link(*this, *this, {"tallyon", TraceManager, [this] { return ParseStep(); }, [this] { TallyonTx(); }})
{
    m_pChannelValues = &m_ChannelBlock;
    m_pOwnLogger = this;
    // A packet that came whole with nothing behind it is taken once the line pauses.
    m_Link.SetLineQuiet([this] {
        QMutexLocker parse(&m_ParseMutex);
        return !m_Link.IsStopping() && LineQuiet() ? CLoggerLink::ParseAgain : 0;
    });
    m_bFirmwareUpdate = false;
    m_nChannels = 0;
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
        // A Stop goes out next: whatever still waits is dropped. A run asked
        // for and dropped so still gets its end from this Stop.
        if (command.m_Command == quint8(LoggerCommandCode::Stop)) {
            for (const LoggerCommand& waiting : m_Commands.m_Vector)
                if (waiting.m_Command == quint8(LoggerCommandCode::Run)
                    || waiting.m_Command == quint8(LoggerCommandCode::TimingRun))
                    m_bRunRequested = true;
            m_Commands.m_Vector.clear();
        }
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
    m_Link.WakeTransmitter();
}

void CTallyonManager::Pause(int ms)
{
    m_Link.Pause(ms);
}

bool CTallyonManager::WaitForAck(int ms)
{
    // A Run whose data is streaming was received, whatever became of its answer.
    const bool run = m_CurrentCommand.m_Command == quint8(LoggerCommandCode::Run);
    return WaitUnlessStopped([this, run](int slice) { return WaitAck(slice) || (run && m_bRunOpenedByData); }, ms,
                             m_Link.StopFlag());
}

void CTallyonManager::TallyonTx()
{
    Trace("TallyonTx", TraceManager);
    for (;;) {
        if (m_Link.IsStopping())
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
        const bool run = code == quint8(LoggerCommandCode::Run);
        const int wait = run ? RunAckWaitMs : AckWaitMs;
        // At most three resends; the last one gets no wait of its own.
        bool answered = false;
        for (int resend = 0; resend < Resends; ++resend) {
            answered = WaitForAck(wait);
            if (answered) {
                Trace("<< << CMD ACK  >>  >>", TraceManager);
                break;
            }
            if (m_Link.IsStopping())
                return;
            SendCommandHandler(&m_CurrentCommand);
            Trace("<< << ***CMD RESEND*** >>  >>", TraceManager);
        }
        if (!answered && code == quint8(LoggerCommandCode::Stop)) {
            // Its last copy gets the usual wait too, and bytes already
            // received may still hold the answer: only a logger that stays
            // silent leaves the run to be ended here.
            const auto ack = [this](int slice) { return WaitAck(slice); };
            if (!WaitForAck(AckWaitMs) && !m_Link.CatchUpForAnswer(ack, StopCatchUpMs) && !m_Link.IsStopping()) {
                // A frame the silent logger left half-sent is no start for
                // the next one (the run's packets are settled first).
                QMutexLocker parse(&m_ParseMutex);
                StopUnanswered();
            }
        }
        Pause(CommandGapMs);
    }
}

// ---------------------------------------------------------------- receive and parse

bool CTallyonManager::ParseStep()
{
    // The ring is looked at under the lock: a close resets it under the same one.
    QMutexLocker parse(&m_ParseMutex);
    return !m_Link.IsStopping() && HasNeededBytes() && ProcessReceivedData();
}

bool CTallyonManager::StartRxEvent(int retries)
{
    Trace("StartRxEvent", TraceManager);
    m_bPortOpen = Open(115200);
    // On the GUI thread (plug events) the retries wait in a local event loop
    // so the window stays responsive; worker threads simply sleep.
    const QCoreApplication* app = QCoreApplication::instance();
    const bool guiThread = app && QThread::currentThread() == app->thread();
    for (int i = 0; !m_bPortOpen && i < retries && !m_Link.IsStopping(); ++i) {
        if (guiThread)
            CRunContext::Wait(Timing::Ms(OpenRetryMs));
        else
            Pause(OpenRetryMs);
        m_bPortOpen = Open(115200);
    }
    if (!m_bPortOpen) {
        Trace("StartRxEvent ----FAILED", TraceManager);
        return false;
    }
    m_Link.StartReceiving();
    Trace("StartRxEvent ----SUCCESS", TraceManager);
    return true;
}

void CTallyonManager::LinkLost()
{
    // The port is already closed. Let the parser take every byte that came
    // before the hang-up, so no received sample is lost, then tell the
    // plug-event handling, which closes the logger and reports it gone.
    m_bPortOpen = false;
    m_Link.Drain(LinkDrainMs);
    ReportLoggerRemoved(PortName());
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
    // What arrived before the close is still parsed and stored (an unplug
    // can be reported before the parser has caught up).
    m_Link.Drain(LinkDrainMs);
    {
        QMutexLocker parse(&m_ParseMutex);
        SettleLineEnd();
        Reset();
    }
    m_bPortOpen = false;
    m_bConnected = false;
    // A Run asked of this connection opens nothing on the next one.
    m_bRunRequested = false;
    m_bRunOpenedByData = false;
    QMutexLocker lock(&m_Commands.m_Mutex);
    m_Commands.m_Vector.clear();
}

void CTallyonManager::ExitManager()
{
    Trace("ExitManager Enter", TraceManager);
    m_KeepAliveWorker.Stop();
    StopDetectionWorker();
    m_Link.Stop();
    m_KeepAliveWorker.wait();
    // The transmitter and parser leave within one short wait step.
    JoinDetectionWorker();
    m_Link.Join();
    Trace("ExitManager Leave", TraceManager);
}

void CTallyonManager::CloseManager()
{
    CloseLogger(false);
    ExitManager();
}

// ---------------------------------------------------------------- detection


void CTallyonManager::StartDetection()
{
    BeginDetectionUnlessBusy(m_bConnected && m_bPortOpen);
}

QList<QextPortInfo> CTallyonManager::FindCandidatePorts()
{
    QList<QextPortInfo> found;
    m_bBluetoothPort = false;
    QextSerialEnumerator* ports = QextSerialEnumerator::Instance();
    // Only the first USB port with the logger's identity is ever listed.
    for (const QextPortInfo& p : ports->getPorts()) {
        if (PortIds::IsTallyonUsbPort(p)) {
            if (!IsLastValidPort(p.portName))
                found.append(p);
            return found;
        }
    }
    CBluetoothHelper::instance()->RefreshPorts();
    for (const QextPortInfo& p : ports->getPorts()) {
        if (PortIds::IsBluetoothCandidate(p)) {
            found.append(p);
            m_bBluetoothPort = true;
        }
    }
    return found;
}

void CTallyonManager::BeforeProbePort()
{
    if (CSciventaSignals* hub = CoreAccess::Signals())
        hub->SignalGuiModallessMsg(QCoreApplication::translate("CTallyonManager", "Sciventa4"),
                                   QCoreApplication::translate("CTallyonManager", "Trying to connect..."), false);
}

void CTallyonManager::CloseProbePort()
{
    Close();
    m_bPortOpen = false;
}

void CTallyonManager::OnBeginDetection()
{
    m_bBluetoothPort = false;
    ResetVariables();
}

void CTallyonManager::OnFound()
{
    m_bConnected = true;
    // A logger was found: calibrations made for the last one no longer hold.
    if (m_pLogicManager)
        m_pLogicManager->ResetCalibrations(m_pOwnLogger);
}

void CTallyonManager::OnBootloader()
{
    m_bConnected = true;
    m_bFirmwareUpdate = true;
    if (CSciventaSignals* hub = CoreAccess::Signals())
        hub->SignalLoggerEnteredBootLoaderMode();
}

bool CTallyonManager::DetectOnCandidates(int timeoutMs)
{
    BeginDetection();
    QElapsedTimer t;
    t.start();
    for (;;) {
        const quint16 s = DetectionState();
        const bool ended = s == DETECTION_FOUND || s == DETECTION_NONE || s == DETECTION_BOOTLOADER;
        // Found counts once the worker has run its found step.
        if ((ended && !IsDetectionBusy()) || m_Link.IsStopping() || t.elapsed() > timeoutMs)
            break;
        QThread::msleep(5);
    }
    return DetectionState() == DETECTION_FOUND && m_bConnected;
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
    return PortIds::GetComNumber(PortName());
}

void CTallyonManager::GetVersionInfo(int* a, int* b, int* c, int* d, int* e, int* f)
{
    const int order[6] = {0, 1, 4, 5, 2, 3};
    int* out[6] = {a, b, c, d, e, f};
    for (int i = 0; i < 6; ++i)
        if (out[i])
            *out[i] = m_HelloId[order[i]];
}
