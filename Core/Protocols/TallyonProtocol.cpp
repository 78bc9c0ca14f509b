/*
 * Turns the set-up record, port list and sensor catalogue into request frames and hands them to
 * SendFrame. The frame builders take a catalogue lookup rather than the catalogue, so
 * RequestRecord is where a sensor record becomes the form they use. The run and timing requests
 * also leave state for the parser thread: packet size, sample total, requested channels and packet
 * counter. They set it before sending, because the answer may be parsed as soon as the frame is
 * out.
 */
#include "Core/Protocols/TallyonProtocol.h"

#include "Base/CoreAccess.h"
#include "Base/Trace.h"
#include "Core/Data/SetupInfo.h"
#include "Core/Data/RunContext.h"
#include "Core/Sensors/SensorInfo.h"

#include <QDateTime>

using namespace Tallyon;

namespace {
constexpr int TraceTallyonProtocol = 40;
// FindSensorIndex starts here, so an id that only a lower kind carries gives 0.
constexpr int FirstTallyonKind = 70;
}  // namespace

CTallyonProtocol::CTallyonProtocol(CSettings* settings, CRunContext* logic)
    : m_pSettings(settings), m_pLogicManager(logic)
{
    ResetVariables();
}

CTallyonProtocol::~CTallyonProtocol() = default;

// Leaves the download total, the firmware transfer fields, the requested channels and the open
// run's channel map as they are.
void CTallyonProtocol::ResetVariables()
{
    m_bBootloader = false;
    std::fill(std::begin(m_HelloId), std::end(m_HelloId), quint8(0));
    m_RateUnit = 0;
    m_RateCount = 0;
    m_LoggerSampleCount = 0;
    m_SamplesPerPacket = 1;
    m_PacketCounter = 0;
    m_ExpectedPackets = 0;
    // While this is 0, JudgeHeader checks neither a packet's size nor whether its index lies past
    // the end of the run.
    m_RunPacketSamples = 0;
    m_RunSampleTotal = 0;
    for (TallyonChannel& c : m_Channels)
        c = TallyonChannel();
    m_nChannels = 0;
    m_DataEntryMode = 0;
    std::fill(std::begin(m_SnapshotReadings), std::end(m_SnapshotReadings), 0);
    m_LoggerType = 0.0;
}

CSetupInfo* CTallyonProtocol::Setup() const
{
    return m_pSetupInfo ? m_pSetupInfo : CoreAccess::SetupInfo();
}

const CSensorRecord* CTallyonProtocol::SensorRecord(int kind) const
{
    return CatalogueRow(m_pSensorInfo, m_pLogicManager, kind);
}

// The lowest kind with a matching id wins, and a null record ends the whole search.
int CTallyonProtocol::FindSensorIndex(int sensorId) const
{
    for (int kind = FirstTallyonKind; kind < SensorKindCount; ++kind) {
        const CSensorRecord* r = SensorRecord(kind);
        if (!r)
            return 0;
        if (r->m_SensorId == sensorId)
            return kind;
    }
    return 0;
}

// The composite list of a record: the range-family ids are the sub-sensor
// ids by position, the range ids the values picked by a 2-bit code.
Tallyon::SensorRecord CTallyonProtocol::RequestRecord(int kind) const
{
    Tallyon::SensorRecord out;
    const CSensorRecord* r = SensorRecord(kind);
    if (!r)
        return out;
    out.m_SensorId = r->m_SensorId;
    out.m_FormatCode = r->m_SampleFormat;
    // The loop below copies four ids of each sort, so a larger count would let StatusRes run from
    // the family ids into the range ids.
    out.m_SubCount = int(qMin(r->m_RangeFamilyCount, 4u));
    for (int i = 0; i < 4; ++i) {
        // Family ids fill places 0 to 3 and range ids 4 to 7. DownloadDataRes relies on this: a
        // low id byte of 0x06 picks places 1 and 4 + 2 = 6.
        out.m_SubIds[i] = r->m_RangeFamilyIds[i];
        out.m_SubIds[4 + i] = r->m_RangeIds[i];
    }
    out.m_FactoryGain = r->m_UseFactoryCorrection != 0;
    return out;
}

Tallyon::Catalogue CTallyonProtocol::CatalogueFn() const
{
    // The lookup captures this object, so it must not outlive it.
    return [this](int kind) { return RequestRecord(kind); };
}

QVector<Port> CTallyonProtocol::PortList() const
{
    QVector<Port> ports;
    const CSetupInfo* s = Setup();
    if (!s)
        return ports;
    for (const auto& e : s->LoggerSetup().m_PortEntries)
        ports.append({e.first, e.second});
    return ports;
}

void CTallyonProtocol::SendTraced(const QByteArray& frame, const char* name)
{
    Trace(name, TraceTallyonProtocol);
    SendFrame(frame);
}

// Without a set-up record the frame is still sent, built from the defaults of RunSetup.
void CTallyonProtocol::RunReq()
{
    const CSetupInfo* s = Setup();
    RunSetup setup;
    if (s) {
        setup.m_RateIndex = s->m_nRateIndex;
        setup.m_SampleCount = s->m_nSampleCount;
        setup.m_TriggerType = s->m_nTriggerType;
        setup.m_TriggerRow = s->m_nTriggerRow;
        setup.m_TriggerLevel = s->m_nTriggerLevel;
        setup.m_SampledChannels = s->CountChannels();
        setup.m_Ports = PortList();
        // An empty selection keeps its place as kind 0, so later sensors do not move up a row.
        for (const CSelectedSensor* sel : s->m_SelectedSensorList)
            setup.m_SelectedKinds.append(sel ? sel->m_nSensorKind : 0);
        // GetChannelMap writes into a fixed buffer, so it is called only when the selection leaves
        // at least four entries spare.
        if (s->m_SelectedSensorList.size() <= ChannelMapSize - 4) {
            quint8 map[ChannelMapSize] = {};
            const int n = qBound(0, s->GetChannelMap(map), int(MaxChannels));
            for (int c = 0; c < n; ++c)
                setup.m_ChannelMap.append(map[c]);
            // Published before the frame goes out, since the first data packet may open the run
            // and take these channels.
            m_RequestedChannels.Publish(map, n);
        }
    }
    const RunRequest r = RunFrame(setup, CatalogueFn());
    m_SamplesPerPacket = qint16(r.m_SamplesPerPacket);
    m_ExpectedPackets = r.m_ExpectedPackets;
    // Kept apart from m_SamplesPerPacket, which each packet header overwrites with its own row
    // count.
    m_RunPacketSamples = r.m_SamplesPerPacket;
    // Only the low 24 bits count: 16777226 becomes 10, and EndIfLast would end the run after 10
    // samples.
    m_RunSampleTotal = setup.m_SampleCount & 0xFFFFFF;  // what the frame carries
    Trace("RunReq", TraceTallyonProtocol);
    Trace(QString::asprintf("PacketSize %d NumberOfSample %d RateCode  %d", r.m_SamplesPerPacket,
                            setup.m_SampleCount, r.m_RateWord).toLatin1().constData(), TraceTallyonProtocol);
    SendFrame(r.m_Frame);
}

void CTallyonProtocol::StopReq()
{
    // What was received is kept: the logger streams on until it handles the
    // Stop, and every row it sent belongs to the run.
    SendTraced(FixedFrame(OpStop), "StopReq");
}

void CTallyonProtocol::StatusReq() { SendTraced(FixedFrame(OpStatus), "StatusReq"); }
void CTallyonProtocol::GoodByeReq() { SendTraced(FixedFrame(OpGoodBye), "GoodByeReq"); }
// The answer sets the packet size and sample total of a download; see DownloadDataRes.
void CTallyonProtocol::DownloadDataReq() { SendTraced(FixedFrame(OpDownload), "DownloadDataReq"); }
void CTallyonProtocol::KeepAliveReq() { SendTraced(FixedFrame(OpKeepAlive), "KeepAliveReq"); }
void CTallyonProtocol::EnterBootloaderModeReq() { SendTraced(FixedFrame(OpEnterBootloader), "EnterBootloaderModeReq"); }
void CTallyonProtocol::OpenDigitalOutReq() { SendTraced(OpenDigitalOutFrame(), "OpenDigitalOutReq"); }
void CTallyonProtocol::OpenUartBridgeReq() { SendTraced(FixedFrame(OpOpenUartBridge), "OpenUartBridgeReq"); }
void CTallyonProtocol::CloseUartBridgeReq() { SendTraced(FixedFrame(OpCloseUartBridge), "CloseUartBridgeReq"); }
void CTallyonProtocol::SendUartBridgeDataReq() { SendTraced(FixedFrame(OpSendUartBridge), "SendUartBridgeDataReq"); }
void CTallyonProtocol::ReadUartBridgeDataReq() { SendTraced(FixedFrame(OpReadUartBridge), "ReadUartBridgeDataReq"); }
void CTallyonProtocol::SendLogReq() { SendTraced(FixedFrame(OpSendLog), "SendLogReq"); }

void CTallyonProtocol::HelloReq()
{
    Trace(QString("HelloReq to port:%1").arg(PortName()).toLocal8Bit().constData(), TraceTallyonProtocol);
    // The clock is read at each call, so a repeated Hello carries a new time.
    SendFrame(HelloFrame(QDateTime::currentDateTime()));
}

void CTallyonProtocol::SetSensorRangeReq()
{
    const CSetupInfo* s = Setup();
    if (!s)
        return;
    SendTraced(SetSensorRangeFrame(PortList(), s->m_nRangePort, s->m_nRangeCode, CatalogueFn()),
               "SetSensorRangeReq");
}

void CTallyonProtocol::SnapShotReq()
{
    // Snapshot mode begins with the acknowledgement, which sets m_bSnapshot, not with this
    // request.
    SendTraced(SnapshotFrame(PortList(), CatalogueFn()), "SnapShotReq");
}

void CTallyonProtocol::WriteSensorIdReq()
{
    const CSetupInfo* s = Setup();
    if (!s)
        return;
    SendTraced(WriteSensorIdFrame(s->m_nIdWritePort, s->m_nIdWriteKind), "WriteSensorIdReq");
}

void CTallyonProtocol::SetCalibrationReq()
{
    const CSetupInfo* s = Setup();
    QVector<Tallyon::CalibrationEntry> entries;
    // The global qualifier is needed because Tallyon, opened above, has a CalibrationEntry too.
    // Without a set-up record an empty list is sent.
    if (s)
        for (const ::CalibrationEntry& e : s->m_CalibrationList)
            entries.append({e.m_nIndex, e.m_Value, e.m_fFirst, e.m_fSecond});
    SendTraced(SetCalibrationFrame(entries), "SetCalibrationReq");
}

void CTallyonProtocol::TimingByTriggerAfterReq()
{
    const CSetupInfo* s = Setup();
    int gates = 0;
    const QByteArray f = TimingRunFrame(s ? s->m_nTimingMethod : 0, s ? s->m_nTimingMeasurement : 0,
                                        PortList(), CatalogueFn(), &gates);
    m_RequestedChannels.PublishCount(gates);
    // A negative counter marks a timing run waiting for its trigger. TriggerReachedHandler ignores
    // a trigger without it, and ExperimentEndedHandler uses it to announce the end of a run that
    // never opened.
    m_PacketCounter = -1;
    SendTraced(f, "TimingByTriggerAfterReq");
}
