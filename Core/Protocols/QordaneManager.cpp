#include "Core/Protocols/QordaneManager.h"

#include "Base/CoreAccess.h"
#include "Base/Timing.h"
#include "Base/Trace.h"
#include "Core/Data/SetupInfo.h"
#include "Core/Data/RunContext.h"
#include "Core/Data/SilentLogger.h"

#include <QThread>

namespace {
constexpr int TraceManager = 23;
constexpr int RunAckWaitMs = 300;
constexpr int AckWaitMs = 250;
constexpr int CommandGapMs = 200;
constexpr int Resends = 3;
constexpr int PreCommandPeriodMs = 250;
constexpr int PreCommandTicks = 9;  // status requests before the device counts as stuck
constexpr int SendCmdSleepMs = 50;
constexpr int CloseSleepMs = 100;
constexpr int StopCatchUpMs = 5000;  // the longest an unanswered Stop waits for the parser
constexpr int LinkDrainMs = 1000;  // the longest a lost link waits for the parser

DetectionProfile QordaneProfile()
{
    DetectionProfile p;
    p.m_ResearchTrace = "QordanePortResearch";
    p.m_FoundTrace = "PoolDeviceDetection Qordane Found!!";
    p.m_NotFoundTrace = "PoolDeviceDetection Qordane Not Found";
    p.m_BootloaderTrace = nullptr;  // a bootloader answer counts as found
    p.m_PeriodMs = 350;
    p.m_ProbeTicks = {0, 3, 7};
    p.m_GiveUpAfter = 10;
    p.m_TickSleepMs = 100;
    return p;
}
}  // namespace

CQordaneManager::CQordaneManager(CRunContext* logic)
    : CQordaneProtocolHandler(logic ? &logic->m_Settings : nullptr, logic),
      CLoggerDetection(QordaneProfile(), &m_DetectionState),
      m_Link(*this, *this, {"qordane", TraceManager, [this] { return ParseStep(); }, [this] { QordaneTx(); }})
{
    m_pChannelValues = &m_ChannelBlock;
    m_pLogger = this;
    m_Link.SetLineQuiet([this] { return LineQuiet(); });
    m_PreCommandWorker.SetWorkFunction(&CQordaneManager::SendCmdExTimer, this);
    m_CurrentCommand = LoggerCommand();
    InitTables();
}

CQordaneManager::~CQordaneManager()
{
    ExitManager();
}

// ---------------------------------------------------------------- commands

void CQordaneManager::ExecuteLoggerCmd(int command)
{
    Trace("ExecuteLoggerCmd", TraceManager);
    if (qint16(command) == 1)
        m_bRunning = false;
    ExecuteQordaneCmd(quint8(command & 0xFF));
}

void CQordaneManager::ExecuteQordaneCmd(quint8 command)
{
    Trace("ExecuteQordaneCmd", TraceManager);
    if (m_bPortOpen && m_bConnected && m_bBootloader)
        return;
    if (!m_bRunning)
        SendCmdEx(command, PreCommandPeriodMs);
    else if (m_DeviceRateCode == 0)  // manual sampling: each request takes one sample
        CLoggerCommands::ManualSampleToQueu(Face(), true);
}

void CQordaneManager::SendCmd(LoggerCommand command, bool wake)
{
    Trace("SendCmd", TraceManager);
    QThread::msleep(unsigned(Timing::Ms(SendCmdSleepMs)));
    if (command.m_Command == quint8(LoggerCommandCode::Setup))
        AddSetupCmd(command);
    else
        AddSafeCommand(command, wake);
}

void CQordaneManager::RequestStatus()
{
    StatusReq();
}

void CQordaneManager::StopLogger()
{
    StopReq(7);
}

void CQordaneManager::AddSafeCommand(LoggerCommand command, bool wake)
{
    Trace("AddSafeCommand ", TraceManager);
    if (!m_bConnected)
        return;
    {
        QMutexLocker lock(&m_Commands.m_Mutex);
        m_Commands.m_Vector.append(command);
    }
    if (wake)
        StartTxEvent();
}

void CQordaneManager::AddSetupCmd(LoggerCommand command)
{
    const CSetupInfo* s = Setup();
    if (s && s->m_SelectedSensorList.size() <= ChannelMapSize) {
        quint8 map[ChannelMapSize] = {};
        m_RequestedChannels.Publish(map, s->GetChannelMap(map));
    }
    command.m_Command = quint8(LoggerCommandCode::Setup1);
    AddSafeCommand(command, false);
    command.m_Command = quint8(LoggerCommandCode::Setup2);
    AddSafeCommand(command, true);
}

int CQordaneManager::QueuedCommands() const
{
    QMutexLocker lock(&m_Commands.m_Mutex);
    return m_Commands.m_Vector.size();
}

// ---------------------------------------------------------------- status-first path

void CQordaneManager::SendCmdEx(quint8 command, int period)
{
    Trace("SendCmdEx", TraceManager);
    // Against the poller deciding to stop at the same moment: the new
    // command always gets a poller of its own.
    QMutexLocker lock(&m_PreCommandMutex);
    m_PreCommand = command;
    m_PreCommandTicks = 0;
    m_bStatusArrived = false;
    StartSendCmdEx(period);
}

void CQordaneManager::StartSendCmdEx(int period)
{
    Trace("StartSendCmdEx ", TraceManager);
    if (!m_Link.IsStopping())
        m_PreCommandWorker.StartWorking(unsigned(Timing::Ms(period)));
}

void CQordaneManager::SendCmdExTimer(void* self)
{
    auto* m = static_cast<CQordaneManager*>(self);
    Trace("SendCmdExTimer", TraceManager);
    quint16 pending = 0;
    bool answered = false;
    {
        QMutexLocker lock(&m->m_PreCommandMutex);
        const quint16 tick = ++m->m_PreCommandTicks;
        if (m->m_bStatusArrived.exchange(false)) {
            m->m_PreCommandWorker.StopWorking();
            pending = m->m_PreCommand;
            answered = true;
        } else if (tick > PreCommandTicks) {
            // The pending command is dropped.
            m->m_PreCommandWorker.StopWorking();
            Trace("Qordane Stuck Not Responding !!!!!!!!!!!!!!!!!", TraceManager);
            return;
        }
    }
    if (answered)
        m->PreCommandUpdate(pending);
    else
        m->StatusReq();
}

void CQordaneManager::QordanePreCommandGuiUpdate()
{
    PreCommandUpdate(m_PreCommand);
}

void CQordaneManager::PreCommandUpdate(quint16 pending)
{
    Trace("QordanePreCommandGuiUpdate", TraceManager);
    switch (LoggerCommandCode(quint8(pending))) {
    case LoggerCommandCode::Setup:
        CLoggerCommands::SetupCmd(Face(), false);
        StartTxEvent();
        break;
    case LoggerCommandCode::TimingRun:
        CLoggerCommands::TimingRunCmd(Face(), false);
        StartTxEvent();
        break;
    case LoggerCommandCode::Run:
        if (m_bConnected)
            CLoggerCommands::SetupCmd(Face(), true);
        if (CoreAccess::ExperimentMode() == 1)
            CLoggerCommands::TimingRunCmd(Face(), true);
        else
            CLoggerCommands::RunCmd(Face(), true);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- transmitter

void CQordaneManager::StartTxEvent()
{
    Trace("StartTxEvent ", TraceManager);
    m_Link.WakeTransmitter();
}

void CQordaneManager::Pause(int ms)
{
    m_Link.Pause(ms);
}

bool CQordaneManager::WaitAckOrStop(int ms)
{
    // A Run whose data came in was received, whatever became of its answer:
    // its run opened, and may already have ended by its count between two
    // looks, so a resend would only be answered into a run of its own.
    // Read under the lock: a closing logger clears the command meanwhile,
    // and the parser counts the run's samples under it.
    bool run = false;
    {
        QMutexLocker lock(&m_CurrentMutex);
        run = m_CurrentCommand.m_Command == quint8(LoggerCommandCode::Run);
    }
    const auto runOpened = [this] {
        QMutexLocker lock(&m_CurrentMutex);
        return m_SamplesReceived >= 0;
    };
    return WaitUnlessStopped([this, run, &runOpened](int slice) { return WaitForAck(slice) || (run && runOpened()); },
                             ms, m_Link.StopFlag());
}

void CQordaneManager::QordaneTx()
{
    for (;;) {
        Trace("QordaneTx", TraceManager);
        LoggerCommand next;
        {
            QMutexLocker lock(&m_Commands.m_Mutex);
            if (m_Commands.m_Vector.isEmpty() || m_Link.IsStopping())
                return;
            next = m_Commands.m_Vector.takeFirst();
        }
        const quint8 code = next.m_Command;
        bool wasRunning = false;
        {
            // The parser acknowledges under this lock, so no acknowledgement
            // of the previous command can count for this one.
            QMutexLocker lock(&m_CurrentMutex);
            m_CurrentCommand = next;
            ResetAck();
            // A timing run always opens a run of its own, also right after a
            // normal run; its resends must not open another.
            // So does a Run: its data opens its run even when the
            // acknowledgement is lost, never joining the previous run.
            if (code == quint8(LoggerCommandCode::TimingRun) || code == quint8(LoggerCommandCode::Run))
                m_SamplesReceived = -1;
            wasRunning = m_bRunning;
            SendCommand(&m_CurrentCommand, &m_Spare);
        }
        Trace("<< << CMD SENT >>  >>", TraceManager);
        const int wait = code == quint8(LoggerCommandCode::Run) ? RunAckWaitMs : AckWaitMs;
        for (int budget = Resends;;) {
            if (WaitAckOrStop(wait) || m_Link.IsStopping()) {
                Trace("<< << CMD ACK  >>  >>", TraceManager);
                break;
            }
            if (code == quint8(LoggerCommandCode::Stop)) {
                // A stop is never repeated; a run it ended unanswered is
                // reported to the user.
                if (wasRunning
                    && !m_Link.CatchUpForAnswer([this](int slice) { return WaitForAck(slice); }, StopCatchUpMs))
                    ReportLoggerNotAnswering();
                break;
            }
            Trace("<< << ***CMD RESEND*** >>  >>", TraceManager);
            {
                QMutexLocker lock(&m_CurrentMutex);
                SendCommand(&m_CurrentCommand, &m_Spare);
            }
            if (--budget == 0) {
                Trace("Logger Stcuk Not Responding !!!!!!!!!!!!", TraceManager);
                break;
            }
        }
        Pause(CommandGapMs);
    }
}

// ---------------------------------------------------------------- receive and parse

bool CQordaneManager::ParseStep()
{
    if (!HasNeededBytes())
        return false;
    // The record being sent is read, and its firmware fields moved on, by the handlers.
    QMutexLocker lock(&m_CurrentMutex);
    return ParseReceivedData(&m_CurrentCommand);
}

int CQordaneManager::LineQuiet()
{
    QMutexLocker lock(&m_CurrentMutex);
    return SettleHeldPack(&m_CurrentCommand, false);
}

bool CQordaneManager::StartRxEvent()
{
    Trace("StartRxEvent", TraceManager);
    m_bPortOpen = Open(Baud);
    if (m_bPortOpen)
        m_Link.StartReceiving();
    return m_bPortOpen;
}

void CQordaneManager::LinkLost()
{
    // The port is closed already. The parser takes every byte that came
    // before the hang-up, so no received sample is lost; then the plug-event
    // handling hears of the removal, closes the logger and reports it gone.
    Trace("LinkLost", TraceManager);
    m_bPortOpen = false;
    m_Link.Drain(LinkDrainMs);
    QextPortInfo port;
    port.portName = PortName();
    port.vendorID = PortIds::QordaneVendorId();
    port.productID = PortIds::QordaneProductId;
    if (QextSerialEnumerator* e = QextSerialEnumerator::Instance())
        e->ReportRemoved(port);
}

// ---------------------------------------------------------------- closing

void CQordaneManager::CloseLogger(bool skipGoodBye)
{
    Trace("CloseLogger", TraceManager);
    Trace(QString::asprintf("RxThread %llx TxThread m_ProcessDataThread %llx m_DetectionThread %llx m_SendCmdExThread %llx",
                            qulonglong(quintptr(&m_Link)), qulonglong(quintptr(&m_Link)),
                            qulonglong(quintptr(static_cast<CLoggerDetection*>(this))), qulonglong(quintptr(&m_PreCommandWorker)))
              .toLatin1()
              .constData(),
          TraceManager);
    if (!skipGoodBye && m_bConnected)
        GoodByeReq();
    Close();
    // What arrived before the close is still parsed and stored (an unplug
    // can be reported before the parser has caught up).
    m_Link.Drain(LinkDrainMs);
    {
        // A parse step in progress finishes first; none sees the old ring
        // or the old parser state afterwards.
        QMutexLocker lock(&m_CurrentMutex);
        // A pack that waited for what follows it is the last the line gave.
        SettleHeldPack(&m_CurrentCommand, true);
        ReportLostSamples();
        m_CurrentCommand = LoggerCommand();
        Reset();
        ToSync();
    }
    m_bConnected = false;
    m_bPortOpen = false;
    m_bEndPending = false;
    QMutexLocker lock(&m_Commands.m_Mutex);
    m_Commands.m_Vector.clear();
}

void CQordaneManager::ExitManager()
{
    Trace("ExitManager Enter", TraceManager);
    m_PreCommandWorker.StopWorking();
    StopDetectionWorker();
    m_Link.Stop();
    m_PreCommandWorker.Stop();
    m_PreCommandWorker.wait();
    m_Link.Join();
    JoinDetectionWorker();
    Trace("ExitManager Leave", TraceManager);
}

bool CQordaneManager::AllWorkersEnded() const
{
    return m_Link.AllEnded() && !m_PreCommandWorker.isRunning() && !IsDetectionBusy();
}

void CQordaneManager::CloseManager()
{
    QThread::msleep(unsigned(Timing::Ms(CloseSleepMs)));
    CloseLogger(false);
    ExitManager();
}

// ---------------------------------------------------------------- detection

void CQordaneManager::StartDetection()
{
    Trace("StartDetection", TraceManager);
    BeginDetectionUnlessBusy(m_bConnected && m_bPortOpen);
}

QList<QextPortInfo> CQordaneManager::FindCandidatePorts()
{
    QList<QextPortInfo> list;
    QextSerialEnumerator* e = QextSerialEnumerator::Instance();
    if (!e)
        return list;
    for (const QextPortInfo& p : e->getPorts()) {
        if (!PortIds::IsQordanePort(p))
            continue;
        // Only the first link device is listed; detection tries the last valid port itself.
        if (!IsLastValidPort(p.portName))
            list.append(p);
        break;
    }
    return list;
}

bool CQordaneManager::CanProbePort(const QString& portName)
{
    return IsPortAvailable(portName, Baud);
}

void CQordaneManager::CloseForProbe()
{
    CloseLogger(false);
}

void CQordaneManager::SetProbePortName(const QString& portName)
{
    SetPortName(portName);
}

bool CQordaneManager::OpenProbePort()
{
    return StartRxEvent();
}

bool CQordaneManager::IsProbePortOpen()
{
    return m_bPortOpen;
}

void CQordaneManager::CloseProbePort()
{
    Close();
    m_bPortOpen = false;
}

void CQordaneManager::SendProbe()
{
    DetectStringReq();
}

void CQordaneManager::OnFound()
{
    m_bConnected = true;
    if (m_pLogicManager)
        m_pLogicManager->ResetCalibrations(Face());
}

void CQordaneManager::OnNoneLeft()
{
    CloseLogger(false);
}

CSettings* CQordaneManager::DetectionSettings()
{
    return m_pSettings;
}

// ---------------------------------------------------------------- queries

namespace {
// A 32-bit zero at `out`, then n entries from the front: what both list queries answer.
int CopyList(quint8* out, const quint8* from, int n)
{
    if (!out)
        return 0;
    memset(out, 0, 4);
    memcpy(out, from, size_t(n));
    return n;
}
}  // namespace

int CQordaneManager::GetSensorKinds(quint8* out)
{
    return CopyList(out, m_SensorKinds, qBound(0, int(m_nSensors), int(Channels)));
}

int CQordaneManager::GetChannelMap(quint8* out)
{
    return CopyList(out, m_ChannelMap, qBound(0, int(m_nRunChannels), int(MaxLoggerChannels)));
}

double CQordaneManager::GetChannelReading(int channel, int)
{
    // The device has eight channels; any other has no reading.
    if (channel < 0 || channel >= Channels)
        return 0.0;
    QMutexLocker lock(&m_ReadingsMutex);
    return double(m_ChannelReadings[channel]);
}

int CQordaneManager::GetComPortNumber()
{
    return PortIds::GetComNumber(PortName());
}

void CQordaneManager::GetVersionInfo(int* a, int* b, int* c, int* d, int* e, int* f)
{
    const int values[6] = {int(m_FirmwareVersion), 0, int(m_SecondVersion), 0, 1, 0};
    int* out[6] = {a, b, c, d, e, f};
    for (int i = 0; i < 6; ++i)
        if (out[i])
            *out[i] = values[i];
}
