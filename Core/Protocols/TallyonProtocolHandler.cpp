#include "Core/Protocols/TallyonProtocolHandler.h"

#include "Base/CoreAccess.h"
#include "Base/SciventaSignals.h"
#include "Base/Timing.h"
#include "Base/Trace.h"
#include "Core/Data/DataManager.h"
#include "Core/Data/SetupInfo.h"
#include "Core/Data/RunContext.h"
#include "Core/Data/SilentLogger.h"
#include "Core/Protocols/PortEnumerator.h"
#include "Core/Sensors/SensorInfo.h"

#include <QCoreApplication>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

using namespace Tallyon;

namespace {
constexpr int TraceTallyon = 41;
constexpr int KeepAliveChecks = 6;  // silent checks tolerated before the logger counts as gone

// The length byte of a data packet is a lower bound: loggers count the
// opcode and the six header bytes alone (7), or the samples too (up to
// 255), or put 255. The header, not the length, tells how much follows.
constexpr int DataPacketMinLength = 7;
constexpr int DataHeaderBytes = 6;
// A frame start followed by a data packet header.
constexpr int FramedHeaderBytes = 4 + DataHeaderBytes;
// Length bytes a Hello answer may carry (its reader needs 7 payload bytes).
constexpr int HelloMaxLength = 32;

bool KnownLoggerOpcode(quint8 op)
{
    switch (op) {
    case OpRun: case OpStop: case OpStatus: case OpSetRange: case OpSnapshot: case OpHello:
    case OpDataPacket: case OpGoodBye: case OpTimingRun: case OpTimingEvent: case OpDownload:
    case OpShutdown: case OpKeepAlive: case OpSetCalibration: case OpWriteSensorId:
    case OpEnterBootloader: case OpBootloaderInfo: case OpBootloaderData: case OpLeaveBootloader:
        return true;
    default:
        return false;
    }
}

// Smallest payload each answer's reader needs.
constexpr int StatusMin = 15;
constexpr int HelloMin = 7;
constexpr int DownloadMin = 17;
constexpr int TimingEventMin = 7;

inline quint32 BE16(const quint8* p) { return quint32(p[0]) << 8 | p[1]; }
inline quint32 BE24(const quint8* p) { return quint32(p[0]) << 16 | BE16(p + 1); }
inline quint32 BE32(const quint8* p) { return quint32(p[0]) << 24 | BE24(p + 1); }

CSciventaSignals* Hub() { return CoreAccess::Signals(); }

// A message to the user in the program's own window.
void TellUser(const QString& text)
{
    if (CSciventaSignals* hub = Hub())
        hub->SignalGuiModallessMsg(QCoreApplication::translate("CTallyonProtocolHandler", "Sciventa4"), text, true);
}

// The gain and offset bytes of a status or download entry.
float GainOf(quint8 g) { return float(g & 0x7F) / 100.0f + float(g >> 7); }
float OffsetOf(quint8 o) { return (o & 0x80) ? -float(o & 0x7F) : float(o & 0x7F); }

// The format a sensor chosen by the user stands for in a packet.
int TranslateSelectedFormat(int f)
{
    switch (f) {
    case SampleTimer24MHz: return 1;
    case SampleEventCounter: return 2;
    case SampleTimeOfFlight: return 3;
    case SampleAnalog12Bit: return 0;
    default: return f;
    }
}

int FormatWidth(int f)
{
    switch (f) {
    case 0: case 1: case 2: case 3: case 4: case SampleAnalog12Bit: case SampleAsConnected:
        return 2;
    case SampleTimer24MHz: case SampleEventCounter: case SampleTimeOfFlight:
        return 4;
    default:
        return 0;
    }
}
}  // namespace

CTallyonProtocolHandler::CTallyonProtocolHandler(CSettings* settings, CRunContext* logic)
    : CTallyonProtocol(settings, logic)
{
    m_KeepAliveWorker.SetWorkFunction(&CTallyonProtocolHandler::KeepAliveTimerFun, this);
    m_FirmwareWatchdog.SetWorkFunction(&CTallyonProtocolHandler::FirmwareWatchdogFun, this);
    m_Clock.start();
}

CTallyonProtocolHandler::~CTallyonProtocolHandler()
{
    m_KeepAliveWorker.Stop();
    m_KeepAliveWorker.wait();
    m_FirmwareWatchdog.Stop();
    m_FirmwareWatchdog.wait();
}

CDataManager* CTallyonProtocolHandler::DataStore() const
{
    if (m_pDataManager)
        return m_pDataManager;
    return m_pLogicManager ? &m_pLogicManager->m_DataManager : nullptr;
}

void CTallyonProtocolHandler::GoTo(quint16 state, int need)
{
    m_ParserState = state;
    SetNeed(need);
}

void CTallyonProtocolHandler::ToSync()
{
    GoTo(TALLYON_STATE_WAIT_SYNC1, 1);
}

// ---------------------------------------------------------------- parser

quint32 CTallyonProtocolHandler::ProcessReceivedData()
{
    unsigned int sum = 0;
    const quint16 state = m_ParserState;
    const int need = Need();
    switch (state) {
    case TALLYON_STATE_WAIT_SYNC1: {
        const quint8* p = Take(1, sum);
        if (!p)
            return 0;
        if (*p == LoggerSync1)
            GoTo(TALLYON_STATE_WAIT_SYNC2, 1);
        else
            SetNeed(1);
        return 1;
    }
    case TALLYON_STATE_WAIT_SYNC2: {
        const quint8* p = Take(1, sum);
        if (!p)
            return 0;
        // Any other byte starts the search over, and is itself a possible
        // first sync byte: noise such as 3D 3D 00 B7 is no frame start.
        if (*p == LoggerSync2)
            GoTo(TALLYON_STATE_LENGTH_AND_OPCODE, 2);
        else if (*p == LoggerSync1)
            SetNeed(1);
        else
            ToSync();
        return 1;
    }
    case TALLYON_STATE_LENGTH_AND_OPCODE: {
        // Looked at first: bytes of a frame start that cannot be right go
        // back to the sync search, which may find a real frame in them.
        const quint8* p = Peek(2);
        if (!p)
            return 0;
        const int length = p[0];
        const quint8 opcode = p[1];
        if (length == 0 || !KnownLoggerOpcode(opcode)
            || (opcode == OpDataPacket && length < DataPacketMinLength)) {
            Trace(QString::asprintf("frame start %02X %02X not trusted - resync", length, opcode).toLatin1().constData(),
                  TraceTallyon);
            ToSync();
            return 1;
        }
        Skip(2);
        const int payload = length - 1;
        // Answers with a payload; a length too small for the reader skips the frame.
        auto expect = [&](quint16 next, int have, int minimum) {
            if (have < minimum)
                GoTo(payload > 0 ? TALLYON_STATE_SKIP_FRAME : TALLYON_STATE_WAIT_SYNC1, payload > 0 ? payload : 1);
            else
                GoTo(next, have);
        };
        switch (opcode) {
        case OpKeepAlive: GoTo(TALLYON_STATE_RESPOND_TO_KEEP_ALIVE, 1); break;
        case OpDownload: expect(TALLYON_STATE_RESPOND_TO_DOWNLOAD, length - 2, DownloadMin); break;
        case OpDataPacket: GoTo(TALLYON_STATE_STREAMING_DATA_PACKET_HEADER, 6); break;
        case OpStatus: expect(TALLYON_STATE_RESPOND_TO_STATUS, payload, StatusMin); break;
        case OpHello: expect(TALLYON_STATE_RESPOND_TO_HELLO, payload, HelloMin); break;
        case OpTimingEvent: expect(TALLYON_STATE_TIMING_EVENT, payload, TimingEventMin); break;
        case OpLeaveBootloader: expect(TALLYON_STATE_ACK_BOOTLOADER_LEAVE, payload, 1); break;
        case OpBootloaderData: expect(TALLYON_STATE_ACK_BOOTLOADER_INFO_PACKET, payload, 2); break;
        case OpTimingRun:
            if (payload > 0)
                GoTo(TALLYON_STATE_TRIGGER, payload);
            else
                RunAckOnly(TALLYON_STATE_TRIGGER);
            break;
        // Frames without a payload are handled at once: their state needs no byte.
        case OpStop: RunAckOnly(TALLYON_STATE_ACK_STOP); break;
        case OpRun: RunAckOnly(TALLYON_STATE_ACK_RUN); break;
        case OpShutdown: RunAckOnly(TALLYON_STATE_SHUTDOWN); break;
        case OpGoodBye: RunAckOnly(TALLYON_STATE_ACK_GOODBYE); break;
        case OpSetCalibration: RunAckOnly(TALLYON_STATE_ACK_SET_CALIBRATION); break;
        case OpEnterBootloader: RunAckOnly(TALLYON_STATE_ACK_BOOTLOADER_ENTER); break;
        case OpBootloaderInfo: RunAckOnly(TALLYON_STATE_ACK_BOOTLOADER_INFO); break;
        case OpSnapshot: RunAckOnly(TALLYON_STATE_ACK_SNAPSHOT); break;
        case OpSetRange: RunAckOnly(TALLYON_STATE_ACK_SET_RANGE); break;
        case OpWriteSensorId: RunAckOnly(TALLYON_STATE_ACK_WRITE_SENSOR_ID); break;
        default:
            ToSync();  // not reached: unknown opcodes are refused above
            break;
        }
        return 1;
    }
    case TALLYON_STATE_SKIP_FRAME:
        if (!Take(need, sum))
            return 0;
        ToSync();
        return 1;
    case TALLYON_STATE_RESPOND_TO_KEEP_ALIVE: {
        const quint8* p = Take(1, sum);
        if (!p)
            return 0;
        Trace("TALLYON_STATE_RESPOND_TO_KEEP_ALIVE", TraceTallyon);
        ToSync();
        return 1;
    }
    case TALLYON_STATE_RESPOND_TO_STATUS: {
        const quint8* p = Take(need, sum);
        if (!p) {
            Trace("TALLYON_STATE_RESPOND_TO_STATUS FAILED", TraceTallyon);
            return 0;
        }
        StatusRes(p, need);
        StatusHandler();
        SignalAck();
        ToSync();
        return 1;
    }
    case TALLYON_STATE_RESPOND_TO_HELLO: {
        const quint8* p = Take(need, sum);
        if (!p) {
            Trace("TALLYON_STATE_RESPOND_TO_HELLO -FAILED", TraceTallyon);
            return 0;
        }
        HelloRes(p);
        HelloHandler();
        ToSync();
        return 1;
    }
    case TALLYON_STATE_RESPOND_TO_DOWNLOAD: {
        const quint8* p = Take(need, sum);
        if (!p)
            return 0;
        DownloadDataRes(p, need);
        DownloadAckHandler();
        SignalAck();
        ToSync();
        return 1;
    }
    case TALLYON_STATE_STREAMING_DATA_PACKET_HEADER:
        return PacketHeaderStep();
    case TALLYON_STATE_STREAMING_DATA_PACKET_DATA:
        return PacketDataStep();
    case TALLYON_STATE_ACK_BOOTLOADER_LEAVE: {
        const quint8* p = Take(need, sum);
        if (!p) {
            Trace("TALLYON_STATE_ACK_BOOTLOADER_LEAVE -FAILED", TraceTallyon);
            return 0;
        }
        // Only a verdict of exactly 1 is a good image.
        m_bLeaveResult = p[0] == 1;
        Trace(m_bLeaveResult ? "LeaveBootloaderRes  SUCCESS" : "LeaveBootloaderRes  FAILED", TraceTallyon);
        ToSync();
        FinishFirmwareUpdate(m_bLeaveResult, nullptr);
        return 1;
    }
    case TALLYON_STATE_ACK_BOOTLOADER_INFO_PACKET: {
        if (!Take(need, sum)) {
            Trace("TALLYON_STATE_ACK_BOOTLOADER_INFO_PACKET -FAILED", TraceTallyon);
            return 0;
        }
        ToSync();
        BootLoaderInfoPacketAckHandler();
        return 1;
    }
    case TALLYON_STATE_TRIGGER:
        if (!Take(need, sum))
            return 0;
        TriggerReachedHandler();
        SignalAck();
        ToSync();
        return 1;
    case TALLYON_STATE_TIMING_EVENT: {
        const quint8* p = Take(need, sum);
        if (!p)
            return 0;
        TimingEventHandler(p);
        ToSync();
        return 1;
    }
    default:
        Trace("protocol handler unknown state recived - returning to 1 sync byte", TraceTallyon);
        ToSync();
        return 1;
    }
}

// Frames whose state takes no byte, run as soon as their opcode is read.
void CTallyonProtocolHandler::RunAckOnly(quint16 state)
{
    m_ParserState = state;
    bool ack = true;
    switch (state) {
    case TALLYON_STATE_ACK_RUN:
        RunAckHandler();
        break;
    case TALLYON_STATE_ACK_STOP:
        Trace("StopAckHandler", TraceTallyon);
        ExperimentEndedHandler();
        break;
    case TALLYON_STATE_SHUTDOWN:
        Trace("Tallyon sent shutting down signal", TraceTallyon);
        ShutDownAckHAndler();
        ack = false;
        break;
    case TALLYON_STATE_ACK_GOODBYE:
        Trace("Tallyon ack the goodbye command", TraceTallyon);
        ack = false;
        break;
    case TALLYON_STATE_ACK_SET_CALIBRATION:
        Trace("SetCalibrationAckHandler", TraceTallyon);
        break;
    case TALLYON_STATE_ACK_BOOTLOADER_ENTER:
        Trace("EnterBootloaderAckHandler", TraceTallyon);
        m_KeepAliveWorker.StopWorking();
        m_bFirmwareUpdate = true;
        ReportFirmwareProgress(4, QObject::tr("Starting firmware update    ", "FW update"));
        if (CSciventaSignals* hub = Hub())
            hub->SignalLoggerEnteredBootLoaderMode();
        ack = false;
        break;
    case TALLYON_STATE_ACK_BOOTLOADER_INFO:
        BootLoaderInfoAckHandler();
        ack = false;
        break;
    case TALLYON_STATE_ACK_SNAPSHOT:
        Trace("SnapShotAckHandler", TraceTallyon);
        m_bSnapshot = true;
        break;
    case TALLYON_STATE_ACK_SET_RANGE:
        if (CSciventaSignals* hub = Hub())
            hub->SignalLoggerSetRangeFinished();
        break;
    case TALLYON_STATE_ACK_WRITE_SENSOR_ID:
        // Released like every other acknowledgement, so the write is not repeated.
        Trace("WriteSensorIdAckHandler", TraceTallyon);
        break;
    case TALLYON_STATE_TRIGGER:
        TriggerReachedHandler();
        break;
    default:
        ack = false;
        break;
    }
    if (ack)
        SignalAck();
    ToSync();
}

// ---------------------------------------------------------------- acknowledgement

void CTallyonProtocolHandler::SignalAck()
{
    QMutexLocker lock(&m_AckMutex);
    if (m_AckSemaphore.available() == 0)
        m_AckSemaphore.release();
}

void CTallyonProtocolHandler::ResetAck()
{
    QMutexLocker lock(&m_AckMutex);
    m_AckSemaphore.tryAcquire(m_AckSemaphore.available());
}

bool CTallyonProtocolHandler::WaitAck(int milliseconds)
{
    return m_AckSemaphore.tryAcquire(1, milliseconds);
}

// ---------------------------------------------------------------- answers

void CTallyonProtocolHandler::AppendChannel(int portCode, int kind, float gain, float offset)
{
    // The table has room for 32 channels; a longer list is cut there.
    if (m_nChannels >= MaxChannels)
        return;
    TallyonChannel& c = m_Channels[m_nChannels++];
    c.m_PortCode = portCode;
    c.m_SensorKind = kind;
    c.m_Gain = gain;
    c.m_Offset = offset;
}

void CTallyonProtocolHandler::StatusRes(const quint8* p, int n)
{
    m_RateUnit = p[1];
    m_RateCount = BE24(p + 2);
    m_LoggerSampleCount = BE32(p + 5);
    for (TallyonChannel& c : m_Channels)
        c = TallyonChannel();
    m_nChannels = 0;
    const int entries = p[14];
    for (int k = 0; k < entries && 15 + 6 * k + 6 <= n; ++k) {
        const quint8* e = p + 15 + 6 * k;
        const int port = e[0];
        if (m_HelloId[5] == 0x10 && port <= 5)
            continue;
        const int id = int(BE16(e + 1));
        if ((id & 0xFF00) == 0) {
            AppendChannel(port, FindSensorIndex(id), GainOf(e[4]), OffsetOf(e[5]));
            continue;
        }
        const int base = FindSensorIndex(id & 0xFF00);
        Tallyon::SensorRecord record = RequestRecord(base);
        const int parts = base ? record.m_SubCount : 0;
        for (int i = 0; i < parts; ++i) {
            const int code = ((id & 0xFF) >> (2 * i)) & 3;
            const int sub = code | int(record.m_SubIds[i]);
            const int kind = FindSensorIndex(sub);
            AppendChannel(port, kind, 1.0f, 0.0f);
            record = RequestRecord(kind);
        }
    }
}

void CTallyonProtocolHandler::HelloRes(const quint8* p)
{
    m_bBootloader = p[0] != 0;
    for (int i = 0; i < 6; ++i)
        m_HelloId[i] = p[1 + i];
}

void CTallyonProtocolHandler::HelloHandler()
{
    m_LoggerType = TallyonLoggerType;
    m_bConnected = true;
    // Nothing asks a running logger who it is: an answer now means the
    // logger restarted. Its run ends here, once, with every row kept; the
    // logger stays the one detected.
    if (m_bRunning || m_bRunRequested || m_PacketCounter < 0) {
        Trace("Hello answer during a run: the logger restarted", TraceTallyon);
        ExperimentEndedHandler(true);
        m_DetectionState = m_bBootloader ? 6 : 4;
        TellUser(QCoreApplication::translate("CTallyonProtocolHandler",
                                             "The logger restarted. The experiment was stopped and the data "
                                             "received so far is kept."));
        return;
    }
    if (!m_bBootloader) {
        m_DetectionState = 4;
        if (m_pLogicManager)
            m_pLogicManager->UpdateConversionLogger(m_pOwnLogger);
        if (CSciventaSignals* hub = Hub())
            hub->SignalLoggerEndDtetection(true);
    } else {
        m_DetectionState = 6;
    }
}

void CTallyonProtocolHandler::StatusHandler()
{
    if (m_pLogicManager)
        m_pLogicManager->UpdateSetupInfoFromCore(m_pOwnLogger);
    if (CSciventaSignals* hub = Hub())
        hub->SignalLoggerStatusArrived(1);
    if (m_bBluetoothPort)
        StampKeepAliveStatus();
}

void CTallyonProtocolHandler::DownloadDataRes(const quint8* p, int n)
{
    m_PacketCounter = 0;
    for (TallyonChannel& c : m_Channels)
        c = TallyonChannel();
    m_nChannels = 0;
    m_DownloadTotal = qint32(BE32(p + 4));
    m_RateUnit = p[8];
    m_RateCount = BE24(p + 9);
    m_LoggerSampleCount = BE32(p + 12);
    m_ExpectedPackets = m_DownloadTotal / 100 + (m_DownloadTotal % 100 > 0 ? 1 : 0);
    m_RunPacketSamples = 100;
    m_RunSampleTotal = qMax(0, m_DownloadTotal);
    const int entries = p[16];
    for (int k = 0; k < entries && 17 + 4 * k + 4 <= n; ++k) {
        const quint8* e = p + 17 + 4 * k;
        const int id = int(BE16(e));
        if (id < 256) {
            AppendChannel(0, id >= 180 ? id - 180 : FindSensorIndex(id), GainOf(e[2]), OffsetOf(e[3]));
        } else {
            const Tallyon::SensorRecord r = RequestRecord(FindSensorIndex(id & 0xFF00));
            const int sub = (id & 0xFF00) | int(r.m_SubIds[(id >> 2) & 3]) | int(r.m_SubIds[4 + (id & 3)]);
            AppendChannel(0, FindSensorIndex(sub), 1.0f, 0.0f);
        }
    }
}

void CTallyonProtocolHandler::DownloadAckHandler()
{
    if (m_DownloadTotal < 1)
        return;
    m_bDownload = true;
    ExperimentStartedHandler(2);
    if (CSciventaSignals* hub = Hub())
        hub->SignalLoggerDownloadStarted();
}

// Packets of a run or download are numbered from 0; manual samples each
// come as a packet of their own and snapshots are not stored.
bool CTallyonProtocolHandler::IndexedPackets() const
{
    if (m_bSnapshot)
        return false;
    if (m_bDownload)
        return true;
    const CSetupInfo* s = Setup();
    const int rate = m_bRunning ? int(m_nRunRateIndex) : (s ? s->m_nRateIndex : 0);
    return rate != -1;
}

CTallyonProtocolHandler::HeaderVerdict CTallyonProtocolHandler::JudgeHeader(qint64 index, int samples) const
{
    if (m_bSnapshot)
        return HeaderVerdict::Store;
    const qint64 perPacket = m_RunPacketSamples;
    // The logger never packs more than the run asked for.
    if (perPacket > 0 && (samples <= 0 || samples > perPacket))
        return HeaderVerdict::Untrusted;
    if (!IndexedPackets())
        return HeaderVerdict::Store;
    const qint64 total = m_RunSampleTotal;
    if (total > 0 && perPacket > 0 && index * perPacket >= total)
        return HeaderVerdict::Untrusted;
    // A run not open yet starts counting at 0 when it opens.
    const bool open = m_bRunning || m_bDownload;
    const qint64 next = open ? m_NextIndex : 0;
    // The packet expected, or the last one again (cut short and sent anew,
    // or its index first claimed by noise): its rows go to their places.
    if (index == next || (open && index == m_LastIndex))
        return HeaderVerdict::Store;
    // Ahead of the stream: a resumption after a silence, or noise.
    return index < next ? HeaderVerdict::Repeat : HeaderVerdict::Provisional;
}

// Structure alone: sync pair, a length, an opcode the logger sends. Fewer
// than four bytes pass while they may still become such a start.
static bool LooksLikeFrameStart(const quint8* q, int m)
{
    if (m >= 1 && q[0] != LoggerSync1)
        return false;
    if (m >= 2 && q[1] != LoggerSync2)
        return false;
    if (m >= 3 && q[2] == 0)
        return false;
    if (m >= 4 && (!KnownLoggerOpcode(q[3]) || (q[3] == OpDataPacket && q[2] < DataPacketMinLength)))
        return false;
    return true;
}

bool CTallyonProtocolHandler::IsNextFrame(const quint8* q, int m) const
{
    if (!LooksLikeFrameStart(q, m))
        return false;
    if (m < FramedHeaderBytes || q[3] != OpDataPacket)
        return true;
    const qint64 index = BE32(q + 4);
    const HeaderVerdict verdict = JudgeHeader(index, int(BE16(q + 8)));
    if (verdict == HeaderVerdict::Untrusted)
        return false;
    if (m_bSnapshot || !IndexedPackets())
        return true;
    // The stream goes on from the packet just read (or sends it again).
    if (m_PacketUse == PacketUse::HoldBack)
        return index == m_Reading.m_Index || index == m_Reading.m_Index + 1;
    if (!m_Held.empty())
        return index == m_Held.back().m_Index || index == m_Held.back().m_Index + 1;
    return verdict != HeaderVerdict::Provisional;
}

bool CTallyonProtocolHandler::CredibleFrameAt(const quint8* p, int n, int k, bool atEndOnly) const
{
    const quint8* q = p + k;
    const int m = n - k;
    if (m < 4 || q[0] != LoggerSync1 || q[1] != LoggerSync2)
        return false;
    const int length = q[2];
    int end = 0;
    if (q[3] == OpStop && length == 1) {
        // Nothing but a Stop of ours is answered inside a packet.
        if (!m_bStopAsked)
            return false;
        end = k + 4;
    } else if (atEndOnly) {
        return false;
    } else if (q[3] == OpShutdown && length == 1) {
        end = k + 4;
    } else if (q[3] == OpHello && length >= 1 + HelloMin && length <= HelloMaxLength) {
        end = k + 3 + length;
    } else if (q[3] == OpDataPacket && length >= DataPacketMinLength) {
        // A header the stream can take; it may itself have been cut short.
        return m >= FramedHeaderBytes && JudgeHeader(BE32(q + 4), int(BE16(q + 8))) != HeaderVerdict::Untrusted;
    } else {
        return false;
    }
    if (atEndOnly)
        return end == n;
    // An answer ends what the logger sends, or a frame follows it.
    return end >= n || LooksLikeFrameStart(p + end, n - end);
}

quint32 CTallyonProtocolHandler::PacketHeaderStep()
{
    const quint8* p = Peek(DataHeaderBytes);
    if (!p) {
        Trace("TALLYON_STATE_STREAMING_DATA_PACKET_HEADER FAILD TO READ", TraceTallyon);
        ToSync();
        return 0;
    }
    quint8 h[DataHeaderBytes];
    std::copy(p, p + DataHeaderBytes, h);
    const qint64 index = BE32(h);
    HeaderVerdict verdict = JudgeHeader(index, int(BE16(h + 4)));
    if (verdict == HeaderVerdict::Untrusted) {
        // Left in the ring: the sync search looks at these bytes again.
        Trace("data packet header not trusted - resync", TraceTallyon);
        ToSync();
        return 1;
    }
    m_bContinuesHeld = false;
    bool laterBurst = false;
    if (!m_Held.empty() && !m_bSnapshot) {
        // Packets held back after a jump are real when the stream goes on
        // from them; any other header shows they were noise.
        const HeldPacket& last = m_Held.back();
        if (index == last.m_Index + 1) {
            verdict = HeaderVerdict::Provisional;
            m_bContinuesHeld = true;
            // Noise can hold two headers that agree; the line's next burst cannot.
            laterBurst = BurstEndsBetween(last.m_HeaderAt, ReadPosition());
        } else if (index == last.m_Index) {
            verdict = HeaderVerdict::Repeat;
        } else {
            DropHeld(false);
            verdict = JudgeHeader(index, int(BE16(h + 4)));
        }
    }
    const qint64 headerAt = ReadPosition();
    Skip(DataHeaderBytes);
    m_PacketUse = verdict == HeaderVerdict::Store    ? PacketUse::Store
                  : verdict == HeaderVerdict::Repeat ? PacketUse::Drop
                                                     : PacketUse::HoldBack;
    DataPacketHeader(h);
    m_Reading.m_HeaderAt = headerAt;
    m_bConfirmsHeld = laterBurst;
    const int n = PacketChannels();
    const bool table = m_bSnapshot || m_bDownload;
    qint64 perSample = 0;
    for (int c = 0; c < n && c < MaxChannels; ++c)
        perSample += ChannelWidth(c, table);
    const qint64 bytes = qint64(qMax<qint16>(m_SamplesPerPacket, 0)) * perSample;
    if (n < 0 || n > MaxChannels || bytes >= LinearSize - FramedHeaderBytes) {
        // No packet of this size can be taken whole: look for the next frame.
        Trace("data packet larger than the receive area - resync", TraceTallyon);
        ToSync();
        return 1;
    }
    m_nPacketBytes = int(bytes);
    m_nRowBytes = int(perSample);
    if (bytes == 0) {
        if (m_bSnapshot)
            SnapShotHandler(nullptr, 0);
        else
            UsePacketBytes(nullptr, 0, true);
        ToSync();
        return 1;
    }
    // A snapshot is one sample, read whole; a run's packet is read whole
    // together with the start of what follows it.
    GoTo(TALLYON_STATE_STREAMING_DATA_PACKET_DATA, m_bSnapshot ? int(bytes) : int(bytes) + 4);
    return 1;
}

// A data packet is read whole by its length: its bytes are samples. Only
// where the next frame must begin is a frame start looked for; when none is
// there the packet is suspect, and only then is a frame looked for inside it.
quint32 CTallyonProtocolHandler::PacketDataStep()
{
    unsigned int sum = 0;
    if (m_bSnapshot) {
        const int need = Need();
        const quint8* p = Take(need, sum);
        if (!p) {
            Trace("TALLYON_STATE_STREAMING_DATA_PACKET_DATA FAILED TO READ", TraceTallyon);
            ToSync();
            return 0;
        }
        SnapShotHandler(p, need);
        ToSync();
        return 1;
    }
    const int bytes = m_nPacketBytes;
    const int stored = StoredCount();
    if (stored < bytes + 4) {
        SetNeed(bytes + 4);
        return 0;
    }
    const int look = qMin(stored, bytes + FramedHeaderBytes);
    const quint8* p = Peek(look);
    if (!p)
        return 0;
    const quint8* next = p + bytes;
    // A data packet header behind it is judged on its index and size.
    if (LooksLikeFrameStart(next, 4) && next[3] == OpDataPacket && look < bytes + FramedHeaderBytes) {
        SetNeed(bytes + FramedHeaderBytes);
        return 0;
    }
    if (IsNextFrame(next, look - bytes)) {
        UsePacketBytes(p, bytes, true);
        Skip(bytes);
        ToSync();
        return 1;
    }
    const int n = qMin(stored, int(LinearSize) - 1);
    p = Peek(n);
    return p && SettleSuspectPacket(p, n, false) ? 1 : 0;
}

bool CTallyonProtocolHandler::SettleSuspectPacket(const quint8* p, int n, bool atEndOnly)
{
    const int bytes = m_nPacketBytes;
    int cut = -1;
    const int last = qMin(bytes - 1, n - 4);
    for (int k = 0; k <= last; ++k) {
        const void* hit = memchr(p + k, LoggerSync1, size_t(last + 1 - k));
        if (!hit)
            break;
        k = int(static_cast<const quint8*>(hit) - p);
        if (CredibleFrameAt(p, n, k, atEndOnly)) {
            cut = k;
            break;
        }
    }
    if (cut < 0) {
        if (n < bytes)
            return false;  // the rest of it is still due
        // Nothing inside it is a frame: the trouble lies behind it.
        UsePacketBytes(p, bytes, true);
        Skip(bytes);
        ToSync();
        return true;
    }
    Trace("data packet cut short by the next frame - resync", TraceTallyon);
    UsePacketBytes(p, cut, false);
    Skip(cut);
    ToSync();
    return true;
}

bool CTallyonProtocolHandler::LineQuiet()
{
    if (m_ParserState != TALLYON_STATE_STREAMING_DATA_PACKET_DATA || m_bSnapshot)
        return false;
    const int bytes = m_nPacketBytes;
    const int n = qMin(StoredCount(), int(LinearSize) - 1);
    const quint8* p = n > 0 ? Peek(n) : nullptr;
    if (!p)
        return false;
    // Whole, and what is behind it may still become a frame: nothing
    // contradicts its length.
    if (n >= bytes && IsNextFrame(p + bytes, n - bytes)) {
        UsePacketBytes(p, bytes, true);
        Skip(bytes);
        ToSync();
        return true;
    }
    // Broken off: only the answer to our Stop, as the last bytes received,
    // ends a packet that has not come whole.
    return SettleSuspectPacket(p, n, n < bytes);
}

void CTallyonProtocolHandler::SettleLineEnd()
{
    LineQuiet();
    if (m_ParserState == TALLYON_STATE_STREAMING_DATA_PACKET_DATA && !m_bSnapshot) {
        // The line ended inside a packet: the rows that came whole are the logger's.
        const int n = qMin(StoredCount(), qMin(m_nPacketBytes, int(LinearSize) - 1));
        const quint8* p = n > 0 ? Peek(n) : nullptr;
        UsePacketBytes(p, p ? n : 0, false);
        Skip(n);
    }
    // Nothing can confirm a packet held back after a jump any more.
    DropHeld(true);
    ToSync();
}

void CTallyonProtocolHandler::UsePacketBytes(const quint8* p, int bytes, bool whole)
{
    const int rowBytes = m_nRowBytes;
    const int rows = rowBytes > 0 ? qMin(bytes / rowBytes, m_nPacketRows) : (whole ? m_nPacketRows : 0);
    switch (m_PacketUse) {
    case PacketUse::Store:
        if (rows > 0)
            DataPacketHandler(p, rows);
        m_nPacketRowsDone = rows;
        // The packet that holds the last sample asked for ends the run or download.
        if (m_bDownload || m_bRunning)
            EndIfLast(m_PacketFirst, m_nPacketRows);
        break;
    case PacketUse::HoldBack:
        // A packet cut short is never confirmed.
        if (!whole) {
            Trace("packet after a jump in the indexes cut short - dropped", TraceTallyon);
            break;
        }
        if (!m_bContinuesHeld)
            DropHeld(false);
        m_Held.push_back(m_Reading);
        if (rowBytes > 0 && p)
            m_HeldBytes.insert(m_HeldBytes.end(), p, p + size_t(rows) * size_t(rowBytes));
        if (m_bConfirmsHeld)
            ConfirmHeld();
        break;
    case PacketUse::Drop:
        break;
    }
}

// Data for a Run that was sent belongs to that Run: a level-triggered run
// opens with its first packet, and so does any run whose acknowledgement is
// late or lost (that acknowledgement then opens nothing).
void CTallyonProtocolHandler::OpenRunOnData()
{
    if (m_bSnapshot || m_bDownload || !m_bRunRequested.exchange(false))
        return;
    const CSetupInfo* s = Setup();
    m_nRunRateIndex = s ? s->m_nRateIndex : 0;
    m_bRunOpenedByData = true;
    ExperimentStartedHandler(1);
}

void CTallyonProtocolHandler::DataPacketHeader(const quint8* h)
{
    m_SamplesPerPacket = qint16(BE16(h + 4));
    m_nPacketRows = qMax(0, int(m_SamplesPerPacket));
    m_nPacketRowsDone = 0;
    if (m_bSnapshot)
        return;
    // A packet held back opens the run once it is confirmed.
    if (m_PacketUse == PacketUse::Store)
        OpenRunOnData();
    ++m_PacketCounter;
    if (m_PacketUse == PacketUse::Drop)
        return;
    // Each packet's rows go to the sample numbers its index gives them: a
    // lost packet leaves a gap, and the rows after it keep their places.
    const bool open = m_bRunning || m_bDownload;
    qint64 first = open ? m_NextSample : 0;
    if (IndexedPackets()) {
        const qint64 index = BE32(h);
        if (open && index == m_LastIndex && index < m_NextIndex) {
            first = m_LastFirst;
        } else {
            const qint64 gap = qMax<qint64>(0, index - (open ? m_NextIndex : 0));
            first += gap * qMax<qint64>(1, m_RunPacketSamples);
        }
        if (m_PacketUse == PacketUse::HoldBack) {
            // A run that its data is to open reads its packets with the
            // channels it asked for, before it opens.
            if (!open && !m_bDownload && m_bRunRequested)
                m_RequestedChannels.Take(m_ChannelMap, m_nRunChannels);
            m_Reading.m_Index = index;
            m_Reading.m_First = first;
            m_Reading.m_Rows = m_nPacketRows;
        } else {
            m_LastIndex = index;
            m_LastFirst = first;
            if (index >= m_NextIndex) {
                m_NextIndex = index + 1;
                m_NextSample = first + m_nPacketRows;
            }
        }
    } else {
        m_NextSample = first + m_nPacketRows;
    }
    m_PacketFirst = first;
}

void CTallyonProtocolHandler::DataPacketHandler(const quint8* data, int rows)
{
    if (!m_bDownload && !m_bRunning) {
        // No run is open (it has ended): its rows are never appended to it.
        Trace("data packet outside a run - not stored", TraceTallyon);
        return;
    }
    // Rows the store holds already (a packet sent again) are not stored
    // twice; samples skipped on the way are lost.
    qint64 first = m_PacketFirst + m_nPacketRowsDone;
    const qint64 known = qBound<qint64>(0, m_StoredTo - first, rows);
    if (known > 0) {
        if (data)
            data += known * m_nRowBytes;
        rows -= int(known);
        first += known;
    }
    if (rows <= 0)
        return;
    m_LostSamples += first - m_StoredTo;
    m_StoredTo = first + rows;
    m_RowSample = first;
    DecodeSamples(data, rows * m_nRowBytes, false);
    if (!m_bDownload && m_bBluetoothPort && m_nRunRateIndex != -1)
        StampKeepAliveData();
}

void CTallyonProtocolHandler::ConfirmHeld()
{
    if (m_Held.empty())
        return;
    Trace("packets after a jump in the indexes confirmed", TraceTallyon);
    std::vector<HeldPacket> held;
    std::vector<quint8> bytes;
    held.swap(m_Held);
    bytes.swap(m_HeldBytes);
    OpenRunOnData();
    const int rowBytes = m_nRowBytes;
    size_t at = 0;
    for (const HeldPacket& packet : held) {
        if (!m_bDownload && !m_bRunning)
            break;
        m_NextIndex = packet.m_Index + 1;
        m_NextSample = packet.m_First + packet.m_Rows;
        m_LastIndex = packet.m_Index;
        m_LastFirst = packet.m_First;
        m_PacketFirst = packet.m_First;
        m_nPacketRows = packet.m_Rows;
        m_nPacketRowsDone = 0;
        if (packet.m_Rows > 0)
            DataPacketHandler(rowBytes > 0 ? bytes.data() + at : nullptr, packet.m_Rows);
        at += size_t(packet.m_Rows) * size_t(qMax(rowBytes, 0));
        m_nPacketRowsDone = packet.m_Rows;
        EndIfLast(packet.m_First, packet.m_Rows);
    }
    m_PacketUse = PacketUse::Store;
}

void CTallyonProtocolHandler::DropHeld(bool countLost)
{
    if (m_Held.empty())
        return;
    // A run that ends with them unconfirmed lost their samples.
    if (countLost && (m_bRunning || m_bDownload))
        CountMissingTail(m_Held.back().m_First + m_Held.back().m_Rows);
    m_Held.clear();
    m_HeldBytes.clear();
    Trace("packets after a jump in the indexes not confirmed - dropped", TraceTallyon);
}

void CTallyonProtocolHandler::EndIfLast(qint64 first, int rows)
{
    const qint64 total = m_RunSampleTotal;
    if (total <= 0 || first + rows < total)
        return;
    CountMissingTail(total);
    if (m_bDownload) {
        m_bDownload = false;
        ReportLostSamples();
        if (CSciventaSignals* hub = Hub())
            hub->SignalLoggerDownloadFinshed();
    } else {
        ExperimentEndedHandler();
    }
}

// Samples up to `end` (the count asked for, or the rows the last packet
// announced) that never came after the last row stored are lost.
void CTallyonProtocolHandler::CountMissingTail(qint64 end)
{
    if (end > m_StoredTo)
        m_LostSamples += end - m_StoredTo;
    m_StoredTo = qMax(m_StoredTo, end);
}

void CTallyonProtocolHandler::ReportLostSamples()
{
    const qint64 lost = m_LostSamples;
    m_LostSamples = 0;
    if (lost <= 0)
        return;
    Trace(QString("samples lost on the line: %1").arg(lost).toLatin1().constData(), TraceTallyon);
    // Computed apart: lupdate's parser hangs on a template call inside translate().
    const int shownLost = int(std::min<qint64>(lost, INT_MAX));
    TellUser(QCoreApplication::translate("CTallyonProtocolHandler", "%n samples were lost on the line.", nullptr,
                                         shownLost));
}

void CTallyonProtocolHandler::SnapShotHandler(const quint8* data, int bytes)
{
    DecodeSamples(data, bytes, true);
    QList<int> readings;
    for (int c = 0; c < qBound(0, int(m_nChannels), int(MaxChannels)); ++c) {
        m_SnapshotReadings[c] = qint32(m_ChannelBlock.m_Values[c]);
        readings.append(m_SnapshotReadings[c]);
    }
    if (CSetupInfo* s = Setup())
        s->EditLoggerSetup([&readings](CSetupListsRecord& r) { r.m_SnapshotReadings = readings; });
    if (CSciventaSignals* hub = Hub())
        hub->SingnalLoggerSnapShotArrived();
    m_bSnapshot = false;
}

void CTallyonProtocolHandler::RunAckHandler()
{
    const CSetupInfo* s = Setup();
    const int rateIndex = s ? s->m_nRateIndex : 0;
    if (rateIndex != -1 && m_bRunning && !m_bRunRequested) {
        // The run is open already (its data came first, or this answers a
        // resend): counting starts over nowhere and no second run is opened.
        Trace("RunAckHandler: the run is open already", TraceTallyon);
        return;
    }
    m_KeepAliveDataTimeStamp = 0;
    m_nRunRateIndex = rateIndex;
    if (m_nRunRateIndex == -1) {
        if (!m_bSnapshot && m_PacketCounter == 0) {
            m_bRunRequested = false;
            ExperimentStartedHandler(1);
        }
        return;
    }
    m_PacketCounter = 0;
    const int trigger = s ? s->m_nTriggerType : 0;
    if (m_bSnapshot)
        return;
    if (trigger != 1 && trigger != 2) {
        m_bRunRequested = false;
        ExperimentStartedHandler(1);
    } else {
        m_bRunRequested = true;  // the first data packet opens the run
    }
}

void CTallyonProtocolHandler::ExperimentStartedHandler(quint8 kind)
{
    if (m_bBluetoothPort)
        StopKeepAlive();
    m_bRunning = true;
    if (m_pLogicManager)
        m_pLogicManager->m_bRelayOn = false;
    m_RequestedChannels.Take(m_ChannelMap, m_nRunChannels);
    CreateDataEntry(kind);
    PreRunResetVaribles();
}

void CTallyonProtocolHandler::CreateDataEntry(quint8 kind)
{
    m_DataEntryMode = kind;
    CDataManager* store = DataStore();
    if (store && m_pOwnLogger) {
        store->CreateRunData(m_pOwnLogger, kind);
        ++store->m_RunsCreated;
    }
}

void CTallyonProtocolHandler::PreRunResetVaribles()
{
    for (auto& row : m_ChannelBlock.m_EchoStarts)
        std::fill(std::begin(row), std::end(row), 0);
    std::fill(std::begin(m_ChannelBlock.m_SampleCounts), std::end(m_ChannelBlock.m_SampleCounts), 0);
    m_ChannelBlock.m_Started = 0;
    m_NextSample = 0;
    m_NextIndex = 0;
    m_LostSamples = 0;
    m_StoredTo = 0;
    m_LastIndex = -1;
    m_LastFirst = 0;
    m_Held.clear();
    m_HeldBytes.clear();
    CDataManager* store = DataStore();
    if (store && m_pOwnLogger)
        store->m_Converter.PrepareForRun(m_pOwnLogger);
}

void CTallyonProtocolHandler::ExperimentEndedHandler(bool lineEnded)
{
    if (m_bBluetoothPort)
        StopKeepAlive();
    // A run counts from its request (a timing run waiting for its trigger
    // too) to its end, which is announced once however many Stops and
    // acknowledgements arrive.
    const bool waitingTrigger = m_PacketCounter < 0;
    m_bStopAsked = false;
    // Packets held back after a jump are settled first: unconfirmed, they
    // are dropped, and their samples lost unless the logger stopped sending.
    DropHeld(!lineEnded);
    m_PacketCounter = 0;
    const bool requested = m_bRunRequested.exchange(false);
    const bool open = m_bRunning.exchange(false);
    m_bRunOpenedByData = false;
    if (!open && !requested && !waitingTrigger) {
        Trace("ExperimentEnded: no run open", TraceTallyon);
        return;
    }
    // A logger that switched off or restarted sent nothing more: the rest of
    // its last packet is not lost on the line.
    if (open && !lineEnded)
        CountMissingTail(m_NextSample);
    ReportLostSamples();
    if (CSciventaSignals* hub = Hub())
        hub->SignalLoggerExperimentEnd();
}

void CTallyonProtocolHandler::StopUnanswered()
{
    Trace("Stop unanswered - the run ends here", TraceTallyon);
    // What came before the logger fell silent is settled: a packet that came
    // whole is stored, one it broke off keeps its whole rows.
    SettleLineEnd();
    ExperimentEndedHandler();
    ReportLoggerNotAnswering();
}

void CTallyonProtocolHandler::TriggerReachedHandler()
{
    if (m_PacketCounter >= 0)
        return;
    m_PacketCounter = 0;
    m_bRunning = true;
    m_RequestedChannels.Take(m_ChannelMap, m_nRunChannels);
    CreateDataEntry(3);
    PreRunResetVaribles();
    CDataManager* store = DataStore();
    if (store && m_pOwnLogger) {
        store->m_FetchNumber = store->m_RunsCreated.load();
        store->ComputeTimingResult(-1, 0, 0, m_pOwnLogger, nullptr);
    }
}

void CTallyonProtocolHandler::TimingEventHandler(const quint8* p)
{
    const int gate = p[0] & 0x3F;
    const int edge = p[1];
    // 40 bits of microseconds: about 12.7 days before it wraps, kept whole.
    const qint64 time = qint64(p[2]) << 32 | qint64(BE32(p + 3));
    m_LastTimingTime = time;
    CDataManager* store = DataStore();
    if (store && m_pOwnLogger) {
        CDataFolder* folder = store->GetLastFolder();
        const int key = folder && folder->m_Keys.count() > 0 ? folder->m_Keys.at(0) : -1;
        CDataBranch* series = key >= 0 ? store->GetBranch(key) : nullptr;
        if (series) {
            bool ok = false;
            const double result = store->ComputeTimingResult(gate, time, edge, m_pOwnLogger, &ok);
            if (ok) {
                series->AddSample(double(m_ChannelBlock.m_Started), result);
                ++m_ChannelBlock.m_Started;
            }
        }
    }
    if (CSciventaSignals* hub = Hub())
        hub->SignalLoggerNewDataArrived();
}

void CTallyonProtocolHandler::ShutDownAckHAndler()
{
    // A run the logger interrupts by switching off ends here, once, on every
    // kind of port, with every row kept; the user hears why.
    const bool inRun = m_bRunning || m_bRunRequested || m_PacketCounter < 0;
    if (inRun) {
        ExperimentEndedHandler(true);
        TellUser(QCoreApplication::translate("CTallyonProtocolHandler",
                                             "The logger switched off. The experiment was stopped and the data "
                                             "received so far is kept."));
    }
    if (m_bBluetoothPort) {
        StopKeepAlive();
        // A nameless removal: the logger switched itself off.
        ReportLoggerRemoved(QString());
    }
    // The set-up controller stops its status poll on this signal.
    if (CSciventaSignals* hub = Hub())
        hub->SignalLoggerShutDown();
}

void CTallyonProtocolHandler::PreRunReqHandler()
{
    m_bSnapshot = false;
    if (m_bBluetoothPort)
        StopKeepAlive();
    m_PacketCounter = 0;
}

void CTallyonProtocolHandler::SendCommandHandler(const LoggerCommand* command, quint32)
{
    if (!command)
        return;
    switch (LoggerCommandCode(command->m_Command)) {
    case LoggerCommandCode::Status: StatusReq(); break;
    case LoggerCommandCode::Run:
        // A resend of the Run whose data already streams would restart it.
        if (m_bRunOpenedByData && m_bRunning)
            break;
        PreRunReqHandler();
        m_bStopAsked = false;
        m_bRunOpenedByData = false;
        m_bRunRequested = true;
        RunReq();
        break;
    case LoggerCommandCode::Download: PreRunReqHandler(); DownloadDataReq(); break;
    case LoggerCommandCode::Stop:
        m_bStopAsked = true;
        StopReq();
        break;
    case LoggerCommandCode::TimingRun: PreRunReqHandler(); TimingByTriggerAfterReq(); break;
    case LoggerCommandCode::ManualSample: RunReq(); break;
    case LoggerCommandCode::Snapshot: SnapShotReq(); break;
    case LoggerCommandCode::UploadFirmware: EnterBootloaderModeReq(); break;
    case LoggerCommandCode::SetSensorRange: SetSensorRangeReq(); break;
    case LoggerCommandCode::SetCalibration: SetCalibrationReq(); break;
    case LoggerCommandCode::WriteSensorId: WriteSensorIdReq(); break;
    case LoggerCommandCode::Hello: HelloReq(); break;
    case LoggerCommandCode::KeepAlive: KeepAliveReq(); break;
    case LoggerCommandCode::GoodBye: GoodByeReq(); break;
    default: break;
    }
}

// ---------------------------------------------------------------- samples

int CTallyonProtocolHandler::PacketChannels() const
{
    return (m_bSnapshot || m_bDownload) ? m_nChannels : m_nRunChannels;
}

int CTallyonProtocolHandler::ChannelFormat(int channel, bool tableChannels, bool* factoryGain) const
{
    const int row = tableChannels ? channel : m_ChannelMap[qBound(0, channel, ChannelMapSize - 1)];
    const TallyonChannel& entry = m_Channels[qBound(0, row, MaxChannels - 1)];
    const CSensorRecord* r = SensorRecord(entry.m_SensorKind);
    int f = r ? r->m_SampleFormat : 0;
    *factoryGain = r && r->m_UseFactoryCorrection;
    if (f == SampleAsConnected && !m_bDownload) {
        const CSetupInfo* s = Setup();
        const CSelectedSensor* sel = s && row < s->m_SelectedSensorList.size() ? s->m_SelectedSensorList.at(row) : nullptr;
        const CSensorRecord* chosen = sel ? SensorRecord(sel->m_nSensorKind) : nullptr;
        if (chosen) {
            f = TranslateSelectedFormat(chosen->m_SampleFormat);
            *factoryGain = chosen->m_UseFactoryCorrection;
        }
    }
    return f;
}

int CTallyonProtocolHandler::ChannelWidth(int channel, bool tableChannels) const
{
    bool gain = false;
    return FormatWidth(ChannelFormat(channel, tableChannels, &gain));
}

void CTallyonProtocolHandler::DecodeSamples(const quint8* data, int bytes, bool snapshot)
{
    const bool download = m_bDownload;
    const bool table = snapshot || download;
    const int n = qBound(0, PacketChannels(), int(MaxChannels));
    int formats[MaxChannels];
    bool gains[MaxChannels];
    float gain[MaxChannels];
    float offset[MaxChannels];
    int perSample = 0;
    for (int c = 0; c < n; ++c) {
        formats[c] = ChannelFormat(c, table, &gains[c]);
        const int row = table ? c : m_ChannelMap[c];
        const TallyonChannel& e = m_Channels[qBound(0, row, MaxChannels - 1)];
        gain[c] = e.m_Gain;
        offset[c] = e.m_Offset;
        perSample += FormatWidth(formats[c]);
    }
    double* values = m_ChannelBlock.m_Values;
    const int samples = qMax<int>(m_SamplesPerPacket, 0);
    int at = 0;
    int announce = 0;
    m_bCollectRows = !snapshot;
    for (int s = 0; s < samples; ++s) {
        // Never read past the bytes taken for this packet.
        if (perSample > 0 && (!data || at + perSample > bytes))
            break;
        for (int c = 0; c < n; ++c) {
            const quint8* p = data + at;
            switch (formats[c]) {
            case 0: case 2: case 4: case SampleAnalog12Bit: case SampleAsConnected:
            case 1: case 3: {
                const bool twelve = formats[c] != 1 && formats[c] != 3;
                const quint32 raw = BE16(p) & (twelve ? 0xFFFu : 0xFFFFu);
                values[c] = gains[c] ? std::trunc(double(raw) * gain[c] + offset[c]) : double(raw);
                at += 2;
                break;
            }
            case SampleEventCounter:
                values[c] = double(qint32(BE32(p)));
                at += 4;
                break;
            case SampleTimeOfFlight:
                values[c] = double(qint32(BE32(p))) / 24000000.0 * 0.5 * 342.0;
                at += 4;
                break;
            case SampleTimer24MHz:
                values[c] = double(qint32(BE32(p) & ~0xFu)) / 24000000.0;
                at += 4;
                break;
            default:
                break;
            }
        }
        if (snapshot)
            continue;
        if (download) {
            StoreRow(values, m_nChannels, nullptr, true);
        } else {
            StoreRow(values, m_nRunChannels, m_ChannelMap, false);
            ++announce;
        }
        ++m_RowSample;
    }
    FlushRows(announce);
}

void CTallyonProtocolHandler::StoreRow(const double* values, int count, const quint8* channelMap, bool kindsFromLogger)
{
    count = qBound(0, count, int(MaxChannels));
    if (!m_bCollectRows) {
        StorePendingRows();
        if (CDataManager* store = DataStore(); store && m_pOwnLogger) {
            store->PlaceNextRow(m_pOwnLogger, count, m_RowSample);
            store->ConvertAndStore(m_pOwnLogger, values, count, channelMap, true, kindsFromLogger);
        }
        return;
    }
    // Rows of one shape and following sample numbers go into one batch; a
    // batch is bounded.
    constexpr int kMaxBatchRows = 4096;
    if (m_nPendingRows > 0
        && (count != m_nPendingCount || channelMap != m_pPendingMap || kindsFromLogger != m_bPendingKinds
            || m_nPendingRows >= kMaxBatchRows || m_RowSample != m_PendingFirstSample + m_nPendingRows))
        StorePendingRows();
    if (m_nPendingRows == 0)
        m_PendingFirstSample = m_RowSample;
    const size_t at = size_t(m_nPendingRows) * size_t(count);
    try {
        if (m_PendingRows.size() <= at + size_t(count))
            m_PendingRows.resize(std::max(at + size_t(count) + 1, size_t(2) * m_PendingRows.size()));
    } catch (...) {
        // No room to collect: this row goes to the store on its own.
        m_bCollectRows = false;
        CTallyonProtocolHandler::StoreRow(values, count, channelMap, kindsFromLogger);
        m_bCollectRows = true;
        return;
    }
    double* row = m_PendingRows.data() + at;
    for (int c = 0; c < count; ++c)
        row[c] = values[c];
    m_nPendingCount = count;
    m_pPendingMap = channelMap;
    m_bPendingKinds = kindsFromLogger;
    ++m_nPendingRows;
}

void CTallyonProtocolHandler::StorePendingRows()
{
    const int rows = m_nPendingRows;
    m_nPendingRows = 0;
    CDataManager* store = DataStore();
    if (rows > 0 && store && m_pOwnLogger) {
        store->PlaceNextRow(m_pOwnLogger, m_nPendingCount, m_PendingFirstSample);
        store->ConvertAndStoreRows(m_pOwnLogger, m_PendingRows.data(), rows, m_nPendingCount, m_nPendingCount,
                                   m_pPendingMap, m_bPendingKinds);
    }
}

void CTallyonProtocolHandler::FlushRows(int announce)
{
    m_bCollectRows = false;
    StorePendingRows();
    // The stored rows are announced in one call, after all of them are in
    // the store.
    if (CSciventaSignals* hub = announce > 0 ? Hub() : nullptr)
        hub->SignalLoggerNewDataArrived(announce);
}

// ---------------------------------------------------------------- keep-alive

void CTallyonProtocolHandler::StopKeepAlive()
{
    m_KeepAliveWorker.StopWorking();
}

void CTallyonProtocolHandler::StartKeepAliveTimer()
{
    m_KeepAliveWorker.StopWorking();
    int period = 1000;
    if (m_bRunning) {
        period = 500;
        const CSetupInfo* s = Setup();
        const double t = GetSamplePeriod(qint16(s ? s->m_nRateIndex : 0), 1).m_Period;
        if (t >= 1.0)
            period = int((t * 1000 + 1000) * 0.25);
    }
    Trace(QString("StartKeepAliveTimer with TimeSlice: %1").arg(period).toLatin1().constData(), TraceTallyon);
    CountWarn = 0;
    m_KeepAliveWorker.StartWorking(unsigned(Timing::Ms(period)));
}

void CTallyonProtocolHandler::StampKeepAliveData()
{
    // A monotonic wall clock: CPU time would stand still while the program waits.
    m_KeepAliveDataTimeStamp = m_Clock.elapsed() + 1;
    // Every stamp re-arms a stopped watchdog, also while its stopped loop
    // has not yet left its last period.
    if (!m_KeepAliveWorker.IsRunning())
        StartKeepAliveTimer();
}

void CTallyonProtocolHandler::StampKeepAliveStatus()
{
    StampKeepAliveData();
}

void CTallyonProtocolHandler::KeepAliveTimerFun(void* self)
{
    auto* h = static_cast<CTallyonProtocolHandler*>(self);
    const qint64 stamp = h->m_KeepAliveDataTimeStamp;
    if (h->m_KeepAliveTimeOldStamp == stamp)
        ++h->CountWarn;
    else
        h->CountWarn = 0;
    h->m_KeepAliveTimeOldStamp = stamp;
    if (h->CountWarn > KeepAliveChecks) {
        Trace("KeepAliveTimerFun UNIT>>Dissconnected!!!!!!!", TraceTallyon);
        h->CountWarn = 0;
        h->m_KeepAliveWorker.StopWorking();
        h->ToSync();
        h->KeepAliveLost();
    }
}

void CTallyonProtocolHandler::KeepAliveLost()
{
    ReportLoggerRemoved(QStringLiteral("Timer Disconnection"));
}

void CTallyonProtocolHandler::ReportLoggerRemoved(const QString& portName)
{
    QextPortInfo port;
    port.portName = portName;
    port.vendorID = PortIds::TallyonVendorId;
    port.productID = PortIds::TallyonProductId;
    QextSerialEnumerator::Instance()->ReportRemoved(port);
}

// ---------------------------------------------------------------- firmware update

namespace {
constexpr int FirmwareAnswerMs = 5000;  // the longest a bootloader may take to answer a block
constexpr int FirmwareCheckMs = 100;
}  // namespace

QIODevice* CTallyonProtocolHandler::FirmwareFile() const
{
    if (m_pFirmwareImage)
        return m_pFirmwareImage;
    return m_pLogicManager ? &m_pLogicManager->m_FirmwareFile : nullptr;
}

void CTallyonProtocolHandler::ReportFirmwareProgress(int percent, const QString& text)
{
    if (CSciventaSignals* hub = Hub())
        hub->SignalLoggerBootLoaderProgUpdate(percent, text);
}

void CTallyonProtocolHandler::ArmFirmwareWatchdog()
{
    m_FirmwareDeadline = m_Clock.elapsed() + Timing::Ms(FirmwareAnswerMs);
    m_FirmwareWatchdog.StartWorking(unsigned(qMax(1, Timing::Ms(FirmwareCheckMs))));
}

void CTallyonProtocolHandler::FirmwareWatchdogFun(void* self)
{
    auto* h = static_cast<CTallyonProtocolHandler*>(self);
    if (h->m_FirmwareDeadline > 0 && h->m_Clock.elapsed() > h->m_FirmwareDeadline)
        h->FinishFirmwareUpdate(false, "firmware update: the bootloader stopped answering");
}

// Ends the update once, with its verdict; failures are reported, never left to stall.
void CTallyonProtocolHandler::FinishFirmwareUpdate(bool success, const char* why)
{
    if (m_FirmwareDeadline.exchange(0) == 0 && why)
        return;  // already finished
    m_FirmwareWatchdog.StopWorking();
    if (why)
        Trace(why, TraceTallyon);
    if (QIODevice* file = FirmwareFile())
        file->close();
    m_bLeaveResult = success;
    if (success || !why)
        Close();  // the logger restarts from its new firmware
    m_bFirmwareUpdate = false;
    if (CSciventaSignals* hub = Hub())
        hub->SignalLoggerBootLoaderFinshed(success ? 1 : 0);
    m_bUpdateFinished = true;
}

bool CTallyonProtocolHandler::EnterBootloaderInfoModeReq()
{
    QIODevice* file = FirmwareFile();
    const qint64 size = file ? file->size() : -1;
    // Nothing to send, or more blocks than the 16-bit block index can number.
    if (size <= 0 || size > MaxFirmwareSize) {
        m_FirmwareDeadline = 1;
        FinishFirmwareUpdate(false, "firmware update: image empty, unreadable or too large");
        return false;
    }
    m_FirmwareSize = quint32(size);
    m_BlockCount = qint32(size / FirmwareBlockSize + (size % FirmwareBlockSize ? 1 : 0));
    m_BlockIndex = 0;
    m_FirmwareCrc = 0;
    m_bTransferStarted = false;
    m_bUpdateFinished = false;
    m_bFirmwareUpdate = true;
    ArmFirmwareWatchdog();
    SendTraced(BootloaderInfoFrame(m_FirmwareSize), "EnterBootloaderInfoModeReq");
    return true;
}

void CTallyonProtocolHandler::BootLoaderInfoAckHandler()
{
    Trace("BootLoaderInfoAckHandler", TraceTallyon);
    QIODevice* file = FirmwareFile();
    if (file && !file->isOpen())
        file->open(QIODevice::ReadOnly);
    const bool ready = file && file->isOpen() && file->seek(0);
    ReportFirmwareProgress(26, QObject::tr("Updating                    ", "FW update"));
    if (!ready || !SendNextFirmwareBlock())
        FinishFirmwareUpdate(false, "firmware update: the image cannot be read");
    else
        ArmFirmwareWatchdog();
}

bool CTallyonProtocolHandler::SendNextFirmwareBlock()
{
    QIODevice* file = FirmwareFile();
    if (!file || !file->isOpen())
        return false;
    char block[FirmwareBlockSize];
    const qint64 n = file->read(block, FirmwareBlockSize);
    if (n <= 0)
        return false;
    BootloaderDataPacketReq(reinterpret_cast<const quint8*>(block), int(n));
    return true;
}

void CTallyonProtocolHandler::BootloaderDataPacketReq(const quint8* data, int n)
{
    m_FirmwareCrc = BootloaderCrc(m_FirmwareCrc, data, n);
    SendFrame(BootloaderDataFrame(m_BlockIndex, data, n));
}

void CTallyonProtocolHandler::LeaveBootloaderModeReq()
{
    SendTraced(LeaveBootloaderFrame(m_FirmwareCrc), "LeaveBootloaderModeReq");
}

void CTallyonProtocolHandler::BootLoaderInfoPacketAckHandler()
{
    if (!m_bFirmwareUpdate || m_BlockCount <= 0)
        return;  // no transfer of ours is going on
    m_bTransferStarted = true;
    const int percent = int(double(m_BlockIndex) / double(m_BlockCount) * 60.0);
    Trace(QString("BootLoaderInfoPacketAckHandler\npacket index:%1\ntotal packets:%2\nPrecent:%3")
              .arg(m_BlockIndex).arg(m_BlockCount).arg(percent).toLatin1().constData(), TraceTallyon);
    if (int(m_BlockIndex) >= m_BlockCount - 1) {
        LeaveBootloaderModeReq();
        if (QIODevice* file = FirmwareFile())
            file->close();
        ArmFirmwareWatchdog();
        return;
    }
    ReportFirmwareProgress(percent + 30, QObject::tr("Firmware file transfer...", "FW update"));
    ++m_BlockIndex;
    if (!SendNextFirmwareBlock())
        FinishFirmwareUpdate(false, "firmware update: the image ended early");
    else
        ArmFirmwareWatchdog();
}
