/*
 * Sends each request as a frame over the serial port and turns status and handshake payloads into
 * state that later requests and replies use. The gain and offset from a handshake go into the
 * parsing of each status answer, so a handshake has to come before readings mean anything.
 * Timing-run and relay requests take no arguments and send what earlier calls left in the members.
 * Set-up requests read the selected sensors and timing choices at the moment they are sent, not
 * when the command was made.
 */
#include "Core/Protocols/QordaneProtocol.h"

#include "Base/CoreAccess.h"
#include "Base/Timing.h"
#include "Base/Trace.h"
#include "Core/Data/SetupInfo.h"
#include "Core/Data/RunContext.h"
#include "Core/Sensors/SensorInfo.h"

#include <QThread>

using namespace Qordane;

namespace {
constexpr int TraceQordaneProtocol = 21;
constexpr int StopDelayMs = 100;
}  // namespace

CQordaneProtocol::CQordaneProtocol(CSettings* settings, CRunContext* logic)
    : m_pSettings(settings), m_pLogicManager(logic)
{
}

CQordaneProtocol::~CQordaneProtocol() = default;

CSetupInfo* CQordaneProtocol::Setup() const
{
    return m_pSetupInfo ? m_pSetupInfo : CoreAccess::SetupInfo();
}

const CSensorRecord* CQordaneProtocol::SensorRecord(int kind) const
{
    return CatalogueRow(m_pSensorInfo, m_pLogicManager, kind);
}

Catalogue CQordaneProtocol::CatalogueFn() const
{
    // The function holds a pointer to this object and must not outlive it. Each call looks the row
    // up afresh; a kind without a row gives a default KindInfo.
    return [this](int kind) {
        KindInfo k;
        if (const CSensorRecord* r = SensorRecord(kind)) {
            k.m_IdLow = r->m_IdWindowLow;
            k.m_IdHigh = r->m_IdWindowHigh;
            k.m_Format = r->m_SampleFormat;
            k.m_FactoryGain = r->m_UseFactoryCorrection != 0;
            k.m_ZeroOffset = r->m_ZeroOffset;
        }
        return k;
    };
}

void CQordaneProtocol::SendTraced(const QByteArray& frame, const char* name)
{
    Trace(name, TraceQordaneProtocol);
    // SendFixedFrame gets a pointer and no length, so only frames of exactly four bytes may take
    // this branch.
    if (frame.size() == 4)
        SendFixedFrame(reinterpret_cast<const unsigned char*>(frame.constData()));
    else
        SendFrame(frame);
}

void CQordaneProtocol::RunReq()
{
    SendTraced(Frame(OpRun), "RunReq");
}

void CQordaneProtocol::StopReq(int)
{
    // The reason only tells the trace reader who asked; it is not sent.
    Trace("StopReq", TraceQordaneProtocol);
    QThread::msleep(unsigned(Timing::Ms(StopDelayMs)));
    // The temporary frame lives until the end of this statement, which keeps the pointer valid
    // during the call.
    SendFixedFrame(reinterpret_cast<const unsigned char*>(Frame(OpStop).constData()));
}

void CQordaneProtocol::SnapshotReq()
{
    SendTraced(Frame(OpSnapshot), "SnapshotReq");
}

void CQordaneProtocol::StatusReq()
{
    SendTraced(Frame(OpStatus), "StatusReq");
}

void CQordaneProtocol::Setup1Req(LoggerCommand command)
{
    QVector<SetupChannel> rows;
    if (const CSetupInfo* s = Setup()) {
        // Null and empty selections still add a row, so row positions match the list and the
        // trigger row points at the right sensor. A null entry followed by a set sensor of kind 5
        // gives {false, 0}, {true, 5}.
        for (const CSelectedSensor* sel : s->m_SelectedSensorList)
            rows.append({sel && sel->CountSet() >= 1, sel ? sel->m_nSensorKind : 0});
    }
    uint16_t words[Channels];
    const int active = ChannelWords(rows, CatalogueFn(), command.m_TimingMode != 0, command.m_TriggerType,
                                    command.m_TriggerRow, words);
    // One code serves both the timing lookup and the frame, so the two agree. The command is a
    // copy: the entry stored in it doesn't reach the caller's record.
    const uint8_t code = Setup1DeviceCode(command.m_RateCode, command.m_TriggerType);
    command.m_TimingEntry = FindByCode(code, uint8_t(active));
    SendTraced(Setup1Frame(m_bAutoDetect, words, command.m_TimingEntry, command.m_SampleCount, code), "Setup1Req");
}

void CQordaneProtocol::Setup2Req(LoggerCommand command)
{
    const CSetupInfo* s = Setup();
    const TimingSetup t = s ? Setup2Timing(s->m_nTimingMeasurement, s->m_nTimingMethod, s->m_dFlagWidth,
                                           s->m_dGateDistance)
                            : Setup2Timing(0, 0, 0.0, 0.0);
    // Kept because TimingRunReq sends the gate count later; the next status answer overwrites all
    // four.
    m_TimingCode = t.m_TimingCode;
    m_GateCount = t.m_GateCount;
    m_FlagWidth = t.m_FlagWidth;
    m_GateDistance = t.m_GateDistance;
    SendTraced(Setup2Frame(t, command.m_TriggerValue, command.m_TriggerType, command.m_TriggerRow), "Setup2Req");
}

void CQordaneProtocol::DetectStringReq()
{
    SendTraced(DetectStringFrame(), "DetectStringReq");
}

void CQordaneProtocol::AutoDetectReq(bool on)
{
    SendTraced(AutoDetectFrame(on), "AutoDetectReq");
}

void CQordaneProtocol::GoodByeReq()
{
    SendTraced(Frame(OpGoodBye), "GoodByeReq");
}

void CQordaneProtocol::TimingRunReq()
{
    SendTraced(TimingRunFrame(m_GateCount), "TimingRunReq");
}

void CQordaneProtocol::TurnOnControlRelayReq()
{
    // StatusRes stores this row; Setup2Req sends its own trigger row without storing it.
    SendTraced(RelayFrame(true, m_TriggerRow), "TurnOnControlRelayReq");
}

void CQordaneProtocol::TurnOffControlRelayReq()
{
    SendTraced(RelayFrame(false, m_TriggerRow), "TurnOffControlRelayReq");
}

void CQordaneProtocol::RunBootLoaderReq()
{
    SendTraced(Frame(OpRunBootLoader), "RunBootLoaderReq");
}

void CQordaneProtocol::StatusRes(const quint8* payload)
{
    StatusRecord r;
    ParseStatus(payload, CatalogueFn(), m_AdcGain, m_AdcOffset, &r);
    m_nSensors = qint16(r.m_nSensors);
    std::copy(std::begin(r.m_Kinds), std::end(r.m_Kinds), std::begin(m_SensorKinds));
    m_bAutoDetect = r.m_bAutoDetect;
    FindByKey(r.m_TimerA, r.m_TimerB, r.m_TickCount);
    m_LoggerSampleCount = r.m_SampleCount;
    m_DeviceRateCode = r.m_RateCode;
    m_Current.m_RateKey = r.m_RateCode;
    {
        // Parsing went into a local record, so the lock covers just the copy and a reader holding
        // it never sees a half-filled set.
        QMutexLocker lock(&m_ReadingsMutex);
        std::copy(std::begin(r.m_Readings), std::end(r.m_Readings), std::begin(m_ChannelReadings));
    }
    m_TimingCode = r.m_TimingCode;
    m_GateCount = r.m_GateCount;
    m_FlagWidth = r.m_FlagWidth;
    m_GateDistance = r.m_GateDistance;
    m_TriggerValue = r.m_TriggerValue;
    m_TriggerType = r.m_TriggerType;
    m_TriggerRow = r.m_TriggerRow;
}

bool CQordaneProtocol::HandShakeRes(const quint8* payload)
{
    Handshake h;
    const bool ok = ParseHandshake(payload, &h);
    // A refusal returns before any member is written, so the earlier versions, gain and offset
    // stay in force.
    if (!ok) {
        Trace("HandShakeRes: equal references - handshake refused", TraceQordaneProtocol);
        return false;
    }
    m_TriggerType = 0;
    m_FirmwareVersion = h.m_Firmware;
    m_SecondVersion = h.m_SecondVersion;
    m_AdcGain = h.m_Gain;
    m_AdcOffset = h.m_Offset;
    // Stands until a status answer brings the device's code. It must not be 0, which
    // ExecuteQordaneCmd takes as manual sampling.
    m_DeviceRateCode = 5;
    // Negative means no run has opened; 0 would already count as an opened run in WaitAckOrStop.
    m_SamplesReceived = -1;
    return true;
}
