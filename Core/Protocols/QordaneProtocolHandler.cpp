#include "Core/Protocols/QordaneProtocolHandler.h"

#include "Base/CoreAccess.h"
#include "Base/SciventaSignals.h"
#include "Base/Timing.h"
#include "Base/Trace.h"
#include "Core/Data/DataManager.h"
#include "Core/Data/Settings.h"
#include "Core/Data/SetupInfo.h"
#include "Core/Data/RunContext.h"
#include "Core/Sensors/SensorInfo.h"

#include <QCoreApplication>

#include <climits>
#include <cmath>
#include <cstring>

using namespace Qordane;

namespace {
constexpr int TraceQordane = 22;
constexpr int StopRepeatLimit = 9;

// How long a held pack waits on a quiet line for the head of the frame
// behind it; at 19200 baud three bytes take under 2 ms.
constexpr int HeldPackQuietMs = 100;

CSciventaSignals* Hub() { return CoreAccess::Signals(); }

// A message to the user in the program's own window.
void ShowLinkMessage(const QString& text)
{
    if (CSciventaSignals* hub = Hub())
        hub->SignalGuiModallessMsg(QCoreApplication::translate("CQordaneProtocolHandler", "Sciventa4"), text, true);
}

bool IsDeviceOpcode(quint8 op)
{
    switch (op) {
    case DevRunAck: case DevStopAck: case DevSnapshotAck: case DevStatus: case DevSetup1Ack: case DevSetup2Ack:
    case DevHandshake: case DevDataPack: case DevAutoDetectAck: case DevTimingRunAck: case DevGateTimes:
    case DevFirmwareBlock1: case DevFirmwareBlock2: case DevFirmwareReply: case DevFirmwareAck:
        return true;
    default:
        return false;
    }
}

// True while the `n` bytes present (0 to 3) are the beginning of a frame head.
bool FrameHeadSoFar(const quint8* p, int n)
{
    return (n < 1 || p[0] == DeviceSync1) && (n < 2 || p[1] == DeviceSync2) && (n < 3 || IsDeviceOpcode(p[2]));
}
}  // namespace

// Where, inside the first DataPackSize bytes of `p`, a frame starts that the
// parser may take up again should the pack prove cut short: another data
// pack, or an answer to a request that is out. Nothing else is believed
// inside a pack: a run acknowledgement, a status record or a handshake
// spelled by sample values is data. -1 when there is none.
int CQordaneProtocolHandler::ResumableFrameIn(const quint8* p, int n, const LoggerCommand* current) const
{
    const quint8 command = current ? current->m_Command : 0xFF;
    const bool stopOut = command == quint8(LoggerCommandCode::Stop) || m_StopRepeats > 0;
    const bool snapshotOut =
        command == quint8(LoggerCommandCode::Snapshot) || command == quint8(LoggerCommandCode::ManualSample);
    const int last = qMin(DataPackSize, n - 2);
    for (int k = 0; k < last; ++k) {
        const void* sync = std::memchr(p + k, DeviceSync1, size_t(last - k));
        if (!sync)
            break;
        k = int(static_cast<const quint8*>(sync) - p);
        if (p[k + 1] != DeviceSync2)
            continue;
        const quint8 op = p[k + 2];
        if (op == DevDataPack || (op == DevStopAck && stopOut) || (op == DevSnapshotAck && snapshotOut))
            return k;
    }
    return -1;
}

CQordaneProtocolHandler::CQordaneProtocolHandler(CSettings* settings, CRunContext* logic)
    : CQordaneProtocol(settings, logic)
{
}

CQordaneProtocolHandler::~CQordaneProtocolHandler() = default;

CDataManager* CQordaneProtocolHandler::DataStore() const
{
    if (m_pDataManager)
        return m_pDataManager;
    return m_pLogicManager ? &m_pLogicManager->m_DataManager : nullptr;
}

void CQordaneProtocolHandler::GoTo(quint16 state, int need)
{
    m_ParserState = state;
    SetNeed(need);
}

void CQordaneProtocolHandler::ToSync()
{
    GoTo(QORDANE_STATE_WAIT_SYNC1, 1);
    m_HeldSince.invalidate();
}

// ---------------------------------------------------------------- acknowledgement

void CQordaneProtocolHandler::CommandAcked()
{
    QMutexLocker lock(&m_AckMutex);
    if (m_AckSemaphore.available() == 0)
        m_AckSemaphore.release();
}

void CQordaneProtocolHandler::ResetAck()
{
    QMutexLocker lock(&m_AckMutex);
    m_AckSemaphore.tryAcquire(m_AckSemaphore.available());
}

bool CQordaneProtocolHandler::WaitForAck(int milliseconds)
{
    return m_AckSemaphore.tryAcquire(1, milliseconds);
}

// ---------------------------------------------------------------- parser

quint32 CQordaneProtocolHandler::ParseReceivedData(LoggerCommand* current)
{
    const quint16 state = m_ParserState;
    if (state < QORDANE_STATE_WAIT_SYNC1 || state > QORDANE_STATE_SNAPSHOT_ACK || state == QORDANE_STATE_IDLE) {
        ToSync();
        return 1;
    }
    // Every state takes exactly the bytes it asked for.
    unsigned int sum = 0;
    const int bytes = Need();
    if (state == QORDANE_STATE_DATA_PACK)
        return DataPackStep(current, false);
    const quint8* p = Take(bytes, sum);
    if (!p)
        return 0;
    switch (state) {
    case QORDANE_STATE_WAIT_SYNC1:
        if (*p == DeviceSync1)
            GoTo(QORDANE_STATE_WAIT_SYNC2, 1);
        return 1;
    case QORDANE_STATE_WAIT_SYNC2:
        if (*p == DeviceSync2)
            GoTo(QORDANE_STATE_OPCODE, 1);
        else if (*p != DeviceSync1)
            ToSync();
        return 1;
    case QORDANE_STATE_OPCODE:
        ToSync();
        DispatchOpcode(*p, current);
        return 1;
    case QORDANE_STATE_HANDSHAKE_MARKER:
        Trace("Wait_bootloader_handshake 1", TraceQordane);
        m_bBootloader = *p != 0;
        if (*p == 0) {
            Trace("Wait_bootloader_handshake 4", TraceQordane);
            GoTo(QORDANE_STATE_HANDSHAKE, HandshakeSize);
        } else {
            Trace("Wait_bootloader_handshake 3", TraceQordane);
            ToSync();
            BootLoaderHandShake();
        }
        return 1;
    default:
        break;
    }
    // A payload: the parser looks for the next frame whatever its handler does.
    ToSync();
    switch (state) {
    case QORDANE_STATE_STATUS:
        Trace("QORDANE_STATUS_RECIVED", TraceQordane);
        StatusResHandler(m_StatusCommand, p);
        break;
    case QORDANE_STATE_HANDSHAKE:
        HandshakeReceived(p);
        break;
    case QORDANE_STATE_GATE_TIMES:
        GateTimesHandler(p, bytes);
        break;
    case QORDANE_STATE_FIRMWARE_REPLY:
        FirmwareReplyHandler(p, current);
        break;
    case QORDANE_STATE_SNAPSHOT_ACK:
        CommandAcked();
        break;
    default:
        break;
    }
    return 1;
}

// A pack whose head was accepted is read whole by its length: its bytes are
// data. Only when they spell a frame the parser could take up, and the
// bytes behind the pack are not a frame head, was the pack cut short by the
// line: then it is dropped from that frame on, and its sets count as lost.
// Until the head behind it is in, such a pack waits; a quiet line, the
// user's Stop or the line's close take it as it stands.
quint32 CQordaneProtocolHandler::DataPackStep(LoggerCommand* current, bool settle)
{
    // The common case: nothing inside the pack could start a frame, and no
    // frame head begins at its end. Its bytes are read in place.
    const quint8* pack = Peek(DataPackSize);
    if (!pack)
        return 0;
    const bool headAtEnd = pack[DataPackSize - 1] == DeviceSync1
                           || (pack[DataPackSize - 2] == DeviceSync1 && pack[DataPackSize - 1] == DeviceSync2);
    if (!headAtEnd && ResumableFrameIn(pack, DataPackSize, current) < 0) {
        Skip(DataPackSize);
        ToSync();
        DataPackReceived(pack);
        return 1;
    }
    const int stored = StoredCount();
    if (stored < DataPackSize)
        return 0;
    const int behind = qMin(stored - DataPackSize, 3);
    const quint8* w = Peek(DataPackSize + behind);
    if (!w)
        return 0;
    const int inside = ResumableFrameIn(w, DataPackSize + behind, current);
    if (inside >= 0) {
        if (!FrameHeadSoFar(w + DataPackSize, behind)) {
            Trace("data pack cut short by the next frame - dropped", TraceQordane);
            // A head with none of its sample bytes behind it may be noise;
            // a pack whose samples began to come was sent, and its sets are lost.
            if (inside > 1 && m_SamplesReceived >= 0 && m_bRunning && !m_bSnapshotPending)
                m_LostSamples += SetsToStore();
            Skip(inside);
            ToSync();
            return 1;
        }
        if (behind < 3 && !settle) {
            if (!m_HeldSince.isValid())
                m_HeldSince.start();
            SetNeed(DataPackSize + 3);
            return 0;
        }
    }
    unsigned int sum = 0;
    const quint8* p = Take(DataPackSize, sum);
    if (!p)
        return 0;
    ToSync();
    DataPackReceived(p);
    return 1;
}

int CQordaneProtocolHandler::SettleHeldPack(LoggerCommand* current, bool now)
{
    if (m_ParserState != QORDANE_STATE_DATA_PACK || !m_HeldSince.isValid())
        return 0;
    const qint64 left = Timing::Ms(HeldPackQuietMs) - m_HeldSince.elapsed();
    if (!now && left > 0)
        return int(qMax<qint64>(1, left));
    Trace("line quiet behind a held data pack - read as it stands", TraceQordane);
    DataPackStep(current, true);
    return 0;
}

void CQordaneProtocolHandler::ReportLostSamples()
{
    const qint64 lost = m_LostSamples;
    m_LostSamples = 0;
    if (lost <= 0)
        return;
    Trace(QString("samples lost on the line: %1").arg(lost).toLatin1().constData(), TraceQordane);
    // Computed apart: lupdate's parser hangs on a template call inside translate().
    const int shownLost = int(qMin<qint64>(lost, INT_MAX));
    ShowLinkMessage(QCoreApplication::translate("CQordaneProtocolHandler", "%n samples were lost on the line.",
                                                nullptr, shownLost));
}

// Nothing asks a running device for its handshake: an answer now means it
// restarted. Its run ends here, once, with every row kept; the references
// it brings are taken after that, so they decode the next run only.
void CQordaneProtocolHandler::HandshakeReceived(const quint8* p)
{
    const bool restarted = m_bRunning || m_bEndPending;
    if (restarted) {
        Trace("handshake answer during a run: the device restarted", TraceQordane);
        m_bRunning = false;
        // No pack opens a run again before a new request does.
        if (m_SamplesReceived < 0)
            m_SamplesReceived = 0;
        if (m_bDataRequestOpen.exchange(false))
            EndOfData();
        if (m_bEndPending.exchange(false))
            if (CSciventaSignals* hub = Hub())
                hub->SignalLoggerExperimentEnd();
        ShowLinkMessage(QCoreApplication::translate(
            "CQordaneProtocolHandler",
            "The logger restarted. The experiment was stopped and the data received so far is kept."));
    }
    const auto received = m_SamplesReceived;
    if (!HandShakeRes(p))
        return;
    // A run the restart ended keeps its count: packs still on their way are
    // its own, never the start of another run.
    if (restarted)
        m_SamplesReceived = received;
    HandshakeDone();
}

void CQordaneProtocolHandler::DataPackReceived(const quint8* p)
{
    m_bTriggerPending = false;
    if (m_bSnapshotPending) {
        SnapShotDataPackHandler(p);
        return;
    }
    DataPackHandler(p);
    // The requested count reached ends the run here once per data request;
    // the device is told to stop a few times more.
    const qint32 count = m_LoggerSampleCount;
    if (m_bTriggerPending || m_ChannelBlock.m_SampleCounts[0] < count || count == EndlessSampleCount)
        return;
    m_bRunning = false;
    // One count of stop requests for the whole end of the run, shared with
    // the decoder's: the run's start resets it, its end does not.
    if (m_bDataRequestOpen.exchange(false)) {
        EndOfData();
        if (m_bEndPending.exchange(false))
            if (CSciventaSignals* hub = Hub())
                hub->SignalLoggerExperimentEnd();
    }
    if (++m_StopRepeats <= StopRepeatLimit)
        StopReq(2);
}

void CQordaneProtocolHandler::DispatchOpcode(quint8 opcode, LoggerCommand* current)
{
    const quint8 command = current ? current->m_Command : 0xFF;
    auto is = [command](LoggerCommandCode c) { return command == quint8(c); };
    // A status record answers the command in force when its opcode came: by
    // the time the rest of it is in, an acknowledged set-up may already have
    // given way to the next command.
    m_StatusCommand = current ? current->m_Command : 0;
    switch (opcode) {
    case DevRunAck:
        RunAckHandler();
        if (is(LoggerCommandCode::Run))
            CommandAcked();
        break;
    case DevStopAck:
        if (is(LoggerCommandCode::Stop)) {
            StopAckHandler();
            CommandAcked();
        }
        break;
    case DevSnapshotAck:
        if (is(LoggerCommandCode::Snapshot)) {
            Trace("SnapShotAckHandler", TraceQordane);
            m_bSnapshotPending = true;
        } else if (is(LoggerCommandCode::ManualSample)) {
            ManualSampleShotAckHandler();
        }
        // Acknowledged once its 29 bytes are in, which the next state takes whole.
        GoTo(QORDANE_STATE_SNAPSHOT_ACK, SnapshotAckSize);
        break;
    case DevStatus:
        GoTo(QORDANE_STATE_STATUS, StatusSize);
        break;
    case DevSetup1Ack:
        if (is(LoggerCommandCode::Setup1))
            CommandAcked();
        GoTo(QORDANE_STATE_STATUS, StatusSize);
        break;
    case DevSetup2Ack:
        if (is(LoggerCommandCode::Setup2))
            CommandAcked();
        GoTo(QORDANE_STATE_STATUS, StatusSize);
        break;
    case DevHandshake:
        Trace("QORDANE_OPCODE_HANDSHAKE", TraceQordane);
        GoTo(QORDANE_STATE_HANDSHAKE_MARKER, 1);
        break;
    case DevDataPack:
        GoTo(QORDANE_STATE_DATA_PACK, DataPackSize);
        break;
    case DevAutoDetectAck:
        if (is(LoggerCommandCode::SetAutoDetect)) {
            m_bAutoDetect = current->m_Mode != 0;
            CommandAcked();
        }
        break;
    case DevTimingRunAck:
        // The run was opened when its request went out. A late answer that
        // reopened it would let the request's next resend start a second
        // run, and the gate results would be split between the two.
        if (!(m_SamplesReceived >= 0 && m_bRunning))
            m_SamplesReceived = -1;
        m_RunStart = QDateTime::currentDateTime();
        if (is(LoggerCommandCode::TimingRun))
            CommandAcked();
        break;
    case DevGateTimes:
        GoTo(QORDANE_STATE_GATE_TIMES, m_GateCount == 2 ? 16 : 8);
        break;
    case DevFirmwareBlock1:
        if (current && current->m_FirmwareState == 1) {
            current->m_RunningSum = current->m_BlockSum;
            current->m_FirmwareState = 2;
            m_bFirmwareUpdate = true;
            current->m_BlockSum = 0;
        }
        break;
    case DevFirmwareBlock2:
        if (current && current->m_FirmwareState == 2) {
            current->m_RunningSum = quint16(current->m_RunningSum + current->m_BlockSum);
            current->m_FirmwareState = 3;
            m_bFirmwareUpdate = true;
            current->m_BlockSum = 0;
        }
        break;
    case DevFirmwareReply:
        GoTo(QORDANE_STATE_FIRMWARE_REPLY, FirmwareReplySize);
        break;
    case DevFirmwareAck:
        if (current && current->m_FirmwareState == 0)
            CommandAcked();
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- handlers

void CQordaneProtocolHandler::StatusResHandler(quint8 command, const quint8* payload)
{
    Trace("StatusResHandler", TraceQordane);
    if (!m_bStatusArrived) {
        m_bStatusArrived = true;
        // The first record after the status-first poll began is only a sign of life.
        if (!m_bAutoDetect)
            return;
    }
    CSciventaSignals* hub = Hub();
    if (command == quint8(LoggerCommandCode::Run) || command == quint8(LoggerCommandCode::Setup1)) {
        if (hub)
            hub->SignalLoggerStatusArrived(0);
        return;
    }
    StatusRes(payload);
    if (command == quint8(LoggerCommandCode::Setup2)) {
        if (hub)
            hub->SignalLoggerStatusArrived(0);
        return;
    }
    if (m_pLogicManager)
        m_pLogicManager->UpdateSetupInfoFromCore(m_pLogger);
    if (hub)
        hub->SignalLoggerStatusArrived(1);
    CommandAcked();
}

void CQordaneProtocolHandler::HandshakeDone()
{
    m_bConnected = true;
    const quint16 before = m_DetectionState.exchange(QORDANE_DETECT_FOUND);
    m_LoggerType = QordaneLoggerType;
    if (m_pLogicManager)
        m_pLogicManager->UpdateConversionLogger(m_pLogger);
    if (before != QORDANE_DETECT_FOUND) {
        if (CSciventaSignals* hub = Hub())
            hub->SignalLoggerEndDtetection(true);
    }
}

void CQordaneProtocolHandler::BootLoaderHandShake()
{
    Trace(" BootLoaderHandShake", TraceQordane);
    m_DetectionState = QORDANE_DETECT_BOOTLOADER;
    m_LoggerType = QordaneLoggerType;
    m_bConnected = true;
    // Queued on this device only: the link device's queue sends no image.
    if (m_pLogger)
        CLoggerCommands::SendLoggerUploadFirmwareCmd(m_pLogger, true);
}

void CQordaneProtocolHandler::RunAckHandler()
{
    Trace("RunAckHandler", TraceQordane);
    if (m_SamplesReceived >= 0 && m_bRunning) {
        // The run was opened by its first data pack before this (late or
        // repeated) acknowledgement: it stays the one run of the request.
        return;
    }
    m_SamplesReceived = -1;
    m_RunStart = QDateTime::currentDateTime();
    m_StopRepeats = 0;
    m_RequestedChannels.Take(m_ChannelMap, m_nRunChannels);
    ClearSampleBuffer();
}

void CQordaneProtocolHandler::StopAckHandler()
{
    Trace("StopAckHandler", TraceQordane);
    m_bRunning = false;
    if (m_bEndPending.exchange(false))
        if (CSciventaSignals* hub = Hub())
            hub->SignalLoggerExperimentEnd();
}

void CQordaneProtocolHandler::ManualSampleShotAckHandler()
{
    Trace("ManualSampleShotAckHandler", TraceQordane);
    CommandAcked();
}

void CQordaneProtocolHandler::ClearSampleBuffer()
{
    for (auto& row : m_ChannelBlock.m_EchoStarts)
        std::fill(std::begin(row), std::end(row), 0);
    std::fill(std::begin(m_ChannelBlock.m_SampleCounts), std::end(m_ChannelBlock.m_SampleCounts), 0);
    m_ChannelBlock.m_Started = 0;
    CDataManager* store = DataStore();
    if (store && m_pLogger)
        store->m_Converter.PrepareForRun(m_pLogger);
}

void CQordaneProtocolHandler::CreateDataEntry(int, int mode)
{
    Trace("CreateDataEntry", TraceQordane);
    m_DataEntryMode = mode;
    CDataManager* store = DataStore();
    if (store && m_pLogger) {
        store->CreateRunData(m_pLogger, quint8(mode));
        ++store->m_RunsCreated;
    }
    Trace("CreateDataEntry LEFT", TraceQordane);
}

void CQordaneProtocolHandler::BeginRunData()
{
    if (m_SamplesReceived >= 0)
        return;
    m_SamplesReceived = 0;
    m_bRunning = true;
    m_RequestedChannels.Take(m_ChannelMap, m_nRunChannels);
    m_LostSamples = 0;
    CreateDataEntry(0, 3);
    ClearSampleBuffer();
    CDataManager* store = DataStore();
    if (store && m_pLogger) {
        // Mode 255 resets the timing calculator for the new run.
        store->ComputeLinkTimingResult(255, 0.0, 0.0, 0.0, 0.0, 0.0, m_pLogger);
        store->m_FetchNumber = store->m_RunsCreated.load();
    }
}

void CQordaneProtocolHandler::EndOfData()
{
    m_LastRunTime = QTime::currentTime();
    CDataManager* store = DataStore();
    if (store && m_pLogger)
        store->ConvertAndStoreAll(m_pLogger, m_nSensors, nullptr);
    ReportLostSamples();
}

int CQordaneProtocolHandler::SetsPerPack() const
{
    return m_DeviceRateCode == 10 ? int(m_Current.m_SetsPerPack) : 1;
}

void CQordaneProtocolHandler::DataPackHandler(const quint8* payload)
{
    if (m_SamplesReceived >= 0 && !m_bRunning) {
        // The run these rows would join has ended; a new one opens only
        // after a new Run request.
        Trace("data pack outside a run - not stored", TraceQordane);
        return;
    }
    if (m_SamplesReceived < 0) {
        if ((m_TriggerType == 1 || m_TriggerType == 2 || m_TriggerType == 3) && m_TriggerRow < 8) {
            DecodeDataPack(payload, false, false);
            TriggerHandler();
        }
        if (m_bTriggerPending)
            return;
        if (m_pLogicManager)
            m_pLogicManager->m_bRelayOn = false;
        m_bRunning = true;
        m_StopRepeats = 0;
        m_RequestedChannels.Take(m_ChannelMap, m_nRunChannels);
        m_LostSamples = 0;
        CreateDataEntry(0, 1);
        ClearSampleBuffer();
        m_SamplesReceived = 0;
    }
    DecodeDataPack(payload, true, true);
}

int CQordaneProtocolHandler::PackLayout(int formats[Channels]) const
{
    const int channels = qBound(0, int(m_nSensors), int(Channels));
    for (int c = 0; c < channels; ++c) {
        const CSensorRecord* r = SensorRecord(m_SensorKinds[c]);
        formats[c] = r ? r->m_SampleFormat : 0;
    }
    return channels;
}

int CQordaneProtocolHandler::PackSets(const int formats[Channels], int channels) const
{
    int width = 0;
    for (int c = 0; c < channels; ++c)
        width += FormatWidth(formats[c]);
    // The sets of the timing entry are counted for 2-byte samples: with
    // wider ones the device sends the whole sets that fit in the pack.
    int sets = SetsPerPack();
    if (width > 0 && sets * width > PackDataBytes)
        sets = PackDataBytes / width;
    return sets;
}

// The rows the next pack of the open run would store.
int CQordaneProtocolHandler::SetsToStore() const
{
    int formats[Channels];
    const int channels = PackLayout(formats);
    const int sets = PackSets(formats, channels);
    const qint32 count = m_LoggerSampleCount;
    if (count == EndlessSampleCount)
        return sets;
    return qBound(0, count - m_ChannelBlock.m_SampleCounts[0], sets);
}

void CQordaneProtocolHandler::DecodeDataPack(const quint8* payload, bool limit, bool store)
{
    int formats[Channels];
    const int channels = PackLayout(formats);
    const int sets = PackSets(formats, channels);
    double* values = m_ChannelBlock.m_Values;
    const qint32 count = m_LoggerSampleCount;
    int at = 1;
    int stored = 0;
    for (int s = 0; s < sets; ++s) {
        const qint32 done = m_ChannelBlock.m_SampleCounts[0];
        const qint64 index = qint64(s) + m_SamplesReceived;
        if (index >= count && count != 0)
            break;
        const bool more = index < count && (count > done || count == EndlessSampleCount);
        if (!more && limit) {
            // Counted with the stops sent at the end of the run: nine at most.
            if (++m_StopRepeats <= StopRepeatLimit)
                StopReq(4);
            break;
        }
        for (int c = 0; c < channels; ++c) {
            const int w = FormatWidth(formats[c]);
            if (w == 0)
                continue;
            values[c] = DecodeSample(formats[c], payload + at, m_AdcGain, m_AdcOffset);
            at += w;
        }
        if (m_TriggerType == 4 && m_TriggerRow <= 3) {
            const double T = double(qint16(m_TriggerValue));
            const double v = values[m_TriggerRow];
            bool& relay = m_pLogicManager ? m_pLogicManager->m_bRelayOn : m_bRelayFallback;
            if (relay && v < T) {
                TurnOffControlRelayReq();
                relay = false;
            } else if (!relay && v > T) {
                TurnOnControlRelayReq();
                relay = true;
            }
        }
        if (store) {
            StoreRow(values, qBound(0, int(m_nRunChannels), int(MaxLoggerChannels)), m_ChannelMap);
            ++stored;
        }
    }
    // The pack's rows are announced in one call, once all are stored.
    if (CSciventaSignals* hub = stored > 0 ? Hub() : nullptr)
        hub->SignalLoggerNewDataArrived(stored);
}

void CQordaneProtocolHandler::StoreRow(const double* values, int count, const quint8* channelMap)
{
    CDataManager* store = DataStore();
    if (store && m_pLogger)
        store->ConvertAndStore(m_pLogger, values, count, channelMap, true, false);
}

void CQordaneProtocolHandler::TriggerHandler()
{
    Trace("TriggerHandler", TraceQordane);
    if (const CSetupInfo* s = Setup()) {
        m_TriggerRow = quint8(s->m_nTriggerRow);
        m_TriggerValue = quint16(s->m_nTriggerLevel);
    }
    // A trigger row the device has no channel for cannot hold the run back.
    if (m_TriggerRow >= Channels) {
        m_bTriggerPending = false;
        return;
    }
    const double T = double(qint16(m_TriggerValue));
    const double v = m_ChannelBlock.m_Values[m_TriggerRow];
    switch (m_TriggerType) {
    case 1:
        m_bTriggerPending = v <= T;
        break;
    case 2:
        m_bTriggerPending = v >= T;
        break;
    case 3: {
        m_bTriggerPending = true;
        if (v == T)
            break;
        CDataManager* store = DataStore();
        qint16 scratch = -1;
        qint16& last = store ? store->m_TriggerLastReading : scratch;
        if (last >= 0) {
            const double P = last;
            const bool crossed = (P <= T && T < v) || (P >= T && T > v);
            if (crossed && m_LoggerSampleCount <= 0)
                StopReq(3);
        }
        last = qint16(TruncToInt(v));
        break;
    }
    default:
        m_bTriggerPending = false;
        break;
    }
}

void CQordaneProtocolHandler::SnapShotDataPackHandler(const quint8* payload)
{
    Trace("SnapShotDataPackHandler", TraceQordane);
    m_bSnapshotPending = false;
    DecodeDataPack(payload, false, false);
    QList<int> readings;
    const int channels = qBound(0, int(m_nSensors), int(Channels));
    for (int c = 0; c < channels; ++c) {
        const qint32 reading = TruncToInt(m_ChannelBlock.m_Values[c]);
        m_SnapshotReadings[c] = reading;
        readings.append(reading);
        if (m_pSettings)
            m_pSettings->Save();
    }
    if (CSetupInfo* s = Setup())
        s->EditLoggerSetup([&readings](CSetupListsRecord& r) { r.m_SnapshotReadings = readings; });
    if (CSciventaSignals* hub = Hub())
        hub->SingnalLoggerSnapShotArrived();
}

void CQordaneProtocolHandler::GateTimesHandler(const quint8* payload, int bytes)
{
    const GateTimes g = ParseGateTimes(payload, bytes);
    CDataManager* store = DataStore();
    if (store && m_pLogger) {
        CDataFolder* folder = store->GetLastFolder();
        const int key = folder && folder->m_Keys.count() > 0 ? folder->m_Keys.at(0) : -1;
        CDataBranch* series = key >= 0 ? store->GetBranch(key) : nullptr;
        if (series) {
            const double r = store->ComputeLinkTimingResult(m_TimingCode, g.a, g.b, g.c, g.d, g.e, m_pLogger);
            if (r >= -1000.0) {
                series->AddSample(double(m_ChannelBlock.m_Started), r);
                ++m_ChannelBlock.m_Started;
            }
        }
    }
    if (CSciventaSignals* hub = Hub())
        hub->SignalLoggerNewDataArrived();
}

void CQordaneProtocolHandler::FirmwareReplyHandler(const quint8* p, LoggerCommand* current)
{
    if (!current || current->m_FirmwareState != 3)
        return;
    current->m_RunningSum = quint16(current->m_RunningSum + current->m_BlockSum);
    const quint16 sum = quint16(p[0] << 8 | p[1]);
    const quint16 address = quint16(p[2] << 8 | p[3]);
    if (current->m_RunningSum == sum && current->m_FirmwareAddress == address)
        current->m_FirmwareAddress = quint16(current->m_FirmwareAddress + 64);
    current->m_FirmwareState = 1;
    m_bFirmwareUpdate = true;
    current->m_BlockSum = 0;
}

// ---------------------------------------------------------------- dispatcher

void CQordaneProtocolHandler::SendCommand(LoggerCommand* current, quint8* spare)
{
    if (!current)
        return;
    switch (LoggerCommandCode(current->m_Command)) {
    case LoggerCommandCode::Status:
        StatusReq();
        break;
    case LoggerCommandCode::Run:
        m_bDataRequestOpen = true;
        m_bEndPending = true;
        RunReq();
        break;
    case LoggerCommandCode::Stop: {
        StopReq(1);
        // A pack still waiting for what follows it belongs to the run: it
        // is read before the run ends (and may end it by its count).
        const bool pending = m_bEndPending;
        SettleHeldPack(current, true);
        const bool endedMeanwhile = pending && !m_bEndPending;
        // The run ends at once, answered or not.
        m_bRunning = false;
        m_bDataRequestOpen = false;
        if (!endedMeanwhile)
            EndOfData();
        // The user's stop always gets its answer; its acknowledgement then adds none.
        m_bEndPending = false;
        if (!endedMeanwhile)
            if (CSciventaSignals* hub = Hub())
                hub->SignalLoggerExperimentEnd();
        break;
    }
    case LoggerCommandCode::TimingRun:
        m_bDataRequestOpen = true;
        m_bEndPending = true;
        BeginRunData();
        TimingRunReq();
        break;
    case LoggerCommandCode::ManualSample:
        m_bDataRequestOpen = true;
        SnapshotReq();
        if (spare)
            *spare = 200;
        break;
    case LoggerCommandCode::Snapshot:
        m_bDataRequestOpen = true;
        SnapshotReq();
        break;
    case LoggerCommandCode::SetAutoDetect:
        AutoDetectReq(current->m_Mode != 0);
        break;
    case LoggerCommandCode::UploadFirmware:
        current->m_BlockSum = 0;
        m_bFirmwareUpdate = false;
        break;
    case LoggerCommandCode::Setup1:
        Setup1Req(*current);
        break;
    case LoggerCommandCode::Setup2:
        Setup2Req(*current);
        break;
    default:
        break;
    }
}
