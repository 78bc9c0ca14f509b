/*
 * Simulates a data logger on top of CPtyDevice: it answers host requests and streams packs of
 * sample sets while keeping a record of each row it sends. HandleFrame changes the set-up or run
 * state and answers through Reply, while Pump sends packs by the clock through NextPackData and
 * SendPack. Settings and rows are shared with test threads under m_Mutex. That mutex must be
 * released before Reply, because DropThisAck locks it again. A start request clears the rows and
 * fixes pack size and period from the set-up then in force.
 */
#include "sim/QordaneSim.h"

#include <chrono>

namespace {
constexpr uint8_t kSync1 = 0x3D;
constexpr uint8_t kSync2 = 0xB7;
constexpr int kSetup1Payload = 28;
constexpr int kSetup2Payload = 7;

int64_t NowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Appends the low bytes of v, highest first: 0x1234 in two bytes gives 0x12, 0x34. Higher bits are
// cut off.
void PutBE(QByteArray& f, uint32_t v, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        f.append(char((v >> (8 * i)) & 0xFF));
}

// Payload bytes after the three-byte head of each host request; -1 unknown.
int PayloadLength(uint8_t op)
{
    switch (op) {
    case 0x08:
        return 0;
    case 0x06:
        return kSetup1Payload;
    case 0x07:
        return kSetup2Payload;
    case 0x01: case 0x02: case 0x03: case 0x04: case 0x0A: case 0x0B:
    case 0x0C: case 0x0F: case 0x10: case 0xF0:
        return 1;
    default:
        return -1;
    }
}

// The device's power-on set-up: rate code 5 (ten per second), 100 samples.
QByteArray DefaultSetup1()
{
    // Offsets count from the end of the three-byte head, as in m_Setup1. Byte 24 is the rate code
    // the start request reads, and byte 21, left at 0 here, is its number of sets per pack for
    // code 10.
    QByteArray p(kSetup1Payload, char(0));
    for (int c = 0; c < CQordaneSim::Channels; ++c) {
        p[1 + 2 * c] = char(0x0F);
        p[2 + 2 * c] = char(0xFF);
    }
    p[17] = char(99);
    p[18] = char(249);
    p[20] = char(1);
    p[23] = char(100);
    p[24] = char(5);
    return p;
}
}  // namespace

CQordaneSim::CQordaneSim()
    : m_Setup1(DefaultSetup1()), m_Setup2(kSetup2Payload, char(0))
{
}

CQordaneSim::~CQordaneSim()
{
    // The thread calls virtual methods and uses members of this class, so it has to end before
    // they are destroyed.
    Stop();
}

void CQordaneSim::SetVersions(uint8_t major, uint8_t minor, uint8_t secondMajor, uint8_t secondMinor)
{
    QMutexLocker lock(&m_Mutex);
    m_Versions[0] = major;
    m_Versions[1] = minor;
    m_Versions[2] = secondMajor;
    m_Versions[3] = secondMinor;
}

void CQordaneSim::SetReferences(int16_t s1, int16_t s2)
{
    QMutexLocker lock(&m_Mutex);
    m_S1 = s1;
    m_S2 = s2;
}

void CQordaneSim::SetSensors(const QVector<Sensor>& sensors)
{
    QMutexLocker lock(&m_Mutex);
    // Entries past Channels are cut off, which keeps a sensor's index valid as its channel number
    // in the status record.
    m_Sensors = sensors.mid(0, Channels);
}

void CQordaneSim::SetAutoDetect(bool on)
{
    QMutexLocker lock(&m_Mutex);
    m_bAutoDetect = on;
}

void CQordaneSim::SetGateEvents(const QVector<QVector<uint32_t>>& events)
{
    QMutexLocker lock(&m_Mutex);
    m_GateEvents = events;
}

void CQordaneSim::SetSampleValues(const QVector<QVector<uint32_t>>& rows)
{
    QMutexLocker lock(&m_Mutex);
    m_Chosen = rows;
}

void CQordaneSim::RestartAfterPacks(int packs, bool streamOn, int16_t s1, int16_t s2)
{
    // The four values are set under one lock because SendPack uses them together when the restart
    // comes due.
    QMutexLocker lock(&m_Mutex);
    m_nRestartAfter = packs;
    m_bStreamOnRestart = streamOn;
    m_RestartS1 = s1;
    m_RestartS2 = s2;
}

void CQordaneSim::SetBootloaderMode(bool on) { m_bBootloader = on; }
void CQordaneSim::SetIgnoreStatusRequests(bool on) { m_bIgnoreStatus = on; }
void CQordaneSim::HangUpAfterPacks(int packs) { m_nHangUpAfter = packs; }
void CQordaneSim::SetFastAsPossible(bool on) { m_bFast = on; }

void CQordaneSim::StallReply(uint8_t opcode, int ms)
{
    m_nStallMs = ms;
    // The time is stored before the opcode that switches the stall on. -1 equals no opcode, so a
    // time of 0 or less switches it off.
    m_nStallOpcode = ms > 0 ? opcode : -1;
}

QVector<QVector<uint32_t>> CQordaneSim::Rows() const
{
    QMutexLocker lock(&m_Mutex);
    return OwnRowsCopy(m_Rows);
}

QByteArray CQordaneSim::StatusRecord() const
{
    QMutexLocker lock(&m_Mutex);
    return MakeStatus();
}

// The value depends on the indexes alone, so a test can work out what to expect. Width 4, sample
// 0, channel 1 gives -2 * 24011 + 3 = -48019. Width 2, sample 2, channel 1 gives 74 + 501 + 11 =
// 586, or 0x24A, and with the top nibble 0x224A.
uint32_t CQordaneSim::SampleValue(int sample, int channel, int width)
{
    if (width == 4)  // signed on the wire: the first two samples are negative
        return uint32_t(int32_t((sample - 2) * 24011 + channel * 3));
    // Junk in the top nibble: only the low 12 bits are the reading.
    return (uint32_t(channel + 1) << 12) | (uint32_t(sample * 37 + channel * 501 + 11) & 0xFFFu);
}

int CQordaneSim::SampleWidth(uint16_t format)
{
    switch (format) {
    case 0x1000:
        return 2;
    case 0x2000:
    case 0x3000:
    case 0x4000:
        return 4;
    default:
        return 0;
    }
}

double CQordaneSim::CodePeriod(int code, int channels)
{
    // Rate codes 1 to 13 in seconds between sets; 10 is the fastest rate
    // shared among the channels.
    static const double kPeriods[14] = {0.0, 3600.0, 60.0, 10.0, 1.0, 0.1, 0.04,
                                        0.01, 0.002, 0.001, 0.0, 1800.0, 600.0, 0.02};
    static const int kMaxRate[8] = {10000, 5000, 3333, 2500, 2000, 1666, 1428, 1250};
    // Code 10 is looked up by channel count: four channels give 1/2500 s, and a count outside 1 to
    // 8 gives one second. Any code outside the table yields 0, which Pump takes as unpaced.
    if (code == 10)
        return channels >= 1 && channels <= 8 ? 1.0 / kMaxRate[channels - 1] : 1.0;
    return code >= 0 && code < 14 ? kPeriods[code] : 0.0;
}

QVector<int> CQordaneSim::Widths() const
{
    // The caller holds m_Mutex, since m_Sensors can be replaced from another thread.
    QVector<int> widths;
    for (const Sensor& s : m_Sensors)
        widths.append(SampleWidth(s.m_Format));
    return widths;
}

// Builds the record from the settings in force; the caller holds m_Mutex. The fields are appended
// in wire order, so a change in the length of one moves all that follow.
QByteArray CQordaneSim::MakeStatus() const
{
    QByteArray p;
    p.reserve(StatusSize);
    p.append(char(m_bAutoDetect ? 1 : 0));
    for (int c = 0; c < Channels; ++c) {
        const bool present = c < m_Sensors.size();
        // The format fills the top nibble and the masked id the low 12 bits: 0x1000 with id 0x123
        // gives 0x1123. A channel without a sensor reads 0x0FFF.
        PutBE(p, present ? uint32_t(m_Sensors[c].m_Format | (m_Sensors[c].m_Id & 0x0FFF)) : 0x0FFFu, 2);
    }
    p.append(m_Setup1.mid(17, 8));  // timing entry, sample count and rate code in force
    p.append(4, char(0));
    for (int c = 0; c < Channels; ++c)
        PutBE(p, c < m_Sensors.size() ? m_Sensors[c].m_Reading : 0u, 2);
    p.append(m_Setup2);             // timing code .. trigger type and row
    p.append(StatusSize - p.size(), char(0));
    return p;
}

void CQordaneSim::Reply(uint8_t opcode, const QByteArray& payload)
{
    // Checked before SendRaw, so an answer lost to DropAck does not also use up one of the
    // DropReplies count.
    if (DropThisAck(opcode))
        return;
    QByteArray f;
    f.append(char(kSync1));
    f.append(char(kSync2));
    f.append(char(opcode));
    // A stalled answer breaks off after its head. The rest is sent as a non-reply so that it
    // neither takes a second drop from the count nor waits for the reply delay again.
    if (opcode == m_nStallOpcode && !payload.isEmpty()) {
        SendRaw(f, true);
        std::this_thread::sleep_for(std::chrono::milliseconds(m_nStallMs.load()));
        SendRaw(payload, false);
        return;
    }
    f.append(payload);
    SendRaw(f, true);
}

int CQordaneSim::FrameLength(const QByteArray& input) const
{
    if (input.size() < 3)
        return 0;
    const int len = PayloadLength(uint8_t(input[2]));
    return len < 0 ? -3 : 3 + len;  // an unknown request: drop its head
}

// The data bytes of one pack (without the leading byte): the next sets of
// every sampled channel, zero-filled to 28 bytes. Records the rows sent.
QByteArray CQordaneSim::NextPackData(int sets)
{
    QMutexLocker lock(&m_Mutex);
    const QVector<int> widths = Widths();
    QByteArray d;
    for (int s = 0; s < sets; ++s) {
        // The sample number is the count of rows recorded, so snapshots and streamed packs share
        // one sequence until a start request clears it.
        const int sample = m_Rows.size();
        QVector<uint32_t> row;
        // The first channel of width 0 ends the row; channels behind it are not sampled even if
        // they have a format.
        for (int c = 0; c < widths.size() && widths[c] > 0; ++c) {
            // Chosen values apply one by one: a missing row or a row that is too short falls back
            // to SampleValue for just those channels.
            const uint32_t v = sample < m_Chosen.size() && c < m_Chosen[sample].size() ? m_Chosen[sample][c]
                                                                                     : SampleValue(sample, c, widths[c]);
            PutBE(d, v, widths[c]);
            row.append(v);
        }
        m_Rows.append(row);
    }
    d.append(PackSize - 1 - d.size(), char(0));
    return d;
}

void CQordaneSim::SendPack(const QByteArray& data)
{
    QByteArray f("\x3D\xB7\x09", 3);
    f.append(char(m_PackSeq++));
    f.append(data);
    SendRaw(f, false);
    const int sent = ++m_nPacks;
    if (PacketSentFallsSilent(sent))
        return;
    QMutexLocker lock(&m_Mutex);
    // The run's packs so far, this one included.
    if (m_nRestartAfter >= 0 && m_nStreamSets / qMax(1, m_nSetsPerPack) + 1 >= m_nRestartAfter) {
        // Cleared first, so the restart happens once.
        m_nRestartAfter = -1;
        m_S1 = m_RestartS1;
        m_S2 = m_RestartS2;
        const QByteArray hello = HandshakePayload();
        const bool streamOn = m_bStreamOnRestart;
        lock.unlock();
        Reply(0x08, hello);
        if (!streamOn)
            m_bStreaming = false;
        return;
    }
    lock.unlock();
    const int hangUp = m_nHangUpAfter.load();
    // This count includes packs sent for snapshot requests, whereas the restart above goes by the
    // sets streamed in the current run.
    if (hangUp >= 0 && sent >= hangUp) {
        HangUpWhenRead();
    }
}

QByteArray CQordaneSim::HandshakePayload() const
{
    QByteArray p(1, char(0));  // 0: the handshake follows, not the bootloader
    p.append(reinterpret_cast<const char*>(m_Versions), 4);
    p.append(4, char(0));
    PutBE(p, uint16_t(m_S1), 2);
    PutBE(p, uint16_t(m_S2), 2);
    // The extra byte is the leading 0, which HandshakeSize does not include. As with MakeStatus,
    // the caller holds m_Mutex.
    p.append(HandshakeSize + 1 - p.size(), char(0));
    return p;
}

void CQordaneSim::Pump()
{
    if (!m_bStreaming)
        return;
    const int64_t now = NowNs();
    const bool unpaced = m_bFast || m_Period <= 0.0;
    // A few packs per pass so requests (such as Stop) are still read.
    for (int burst = 0; burst < 8 && m_bStreaming; ++burst) {
        if (!unpaced) {
            const double due = double(now - m_StartNs) * 1e-9 / m_Period;
            // A pack goes out only when its last set is due. At 0.1 s per set and one set per
            // pack, 0.35 s after the start 3.5 sets are due: the third pack is sent, the fourth
            // waits. Counting from the start time keeps delays from adding up, and a late pass
            // catches up.
            if (double(m_nStreamSets + m_nSetsPerPack) > due)
                return;
        }
        SendPack(NextPackData(m_nSetsPerPack));
        m_nStreamSets += m_nSetsPerPack;
    }
}

void CQordaneSim::ActOnStop()
{
    // Cleared before the answer, so that no streamed pack follows the acknowledgement.
    m_bStreaming = false;
    Reply(0x02);
}

void CQordaneSim::HandleFrame(const QByteArray& f)
{
    const uint8_t op = uint8_t(f[2]);
    if (m_bBootloader) {
        // A device in its bootloader only says so to the detect string.
        if (op == 0x08)
            Reply(0x08, QByteArray(1, char(1)));
        return;
    }
    // Any other request in between makes a repeated timing request count as new, so its gate
    // events are sent again.
    if (op != 0x0C)
        m_TimingRequest.clear();
    switch (op) {
    case 0x08: {
        QMutexLocker lock(&m_Mutex);
        const QByteArray p = HandshakePayload();
        lock.unlock();
        Reply(0x08, p);
        break;
    }
    case 0x04: {
        if (m_bIgnoreStatus)
            break;
        QMutexLocker lock(&m_Mutex);
        const QByteArray status = MakeStatus();
        lock.unlock();
        Reply(0x04, status);
        break;
    }
    case 0x06:
    case 0x07: {
        QMutexLocker lock(&m_Mutex);
        (op == 0x06 ? m_Setup1 : m_Setup2) = f.mid(3);
        const QByteArray status = MakeStatus();
        lock.unlock();
        Reply(op, status);
        break;
    }
    case 0x01: {
        // A repeated start is acknowledged without clearing the rows or restarting the clock.
        if (m_bStreaming) {
            Reply(0x01);  // the run asked for is under way
            break;
        }
        QMutexLocker lock(&m_Mutex);
        m_Rows.clear();
        const int code = uint8_t(m_Setup1[24]);
        int setWidth = 0;
        for (int w : Widths())
            setWidth += w;
        const int channels = m_Sensors.size();
        int sets = code == 10 ? qMax(1, int(uint8_t(m_Setup1[21]))) : 1;
        // Sets that would not fit are cut: four 2-byte channels make 8 bytes a set, so 28 data
        // bytes hold 3 sets and the last 4 bytes are zero fill.
        if (setWidth > 0)
            sets = qMin(sets, qMax(1, (PackSize - 1) / setWidth));
        lock.unlock();
        Reply(0x01);
        m_nSetsPerPack = sets;
        m_Period = CodePeriod(code, channels);
        m_nStreamSets = 0;
        // Taken after the answer, which SetReplyDelayMs may hold back; otherwise the sets of that
        // delay would be due at once.
        m_StartNs = NowNs();
        // Manual sampling (code 0) sends a set per snapshot request only.
        m_bStreaming = code != 0;
        break;
    }
    case 0x02:
        if (!DeferStop())
            ActOnStop();
        break;
    case 0x03: {
        // The data is drawn once, so a snapshot records one row although it goes out twice, in the
        // answer and in a pack. Both carry the same sequence number, because SendPack advances it
        // only after use.
        const QByteArray data = NextPackData(1);
        Reply(0x03, QByteArray(1, char(m_PackSeq)) + data);
        SendPack(data);
        break;
    }
    case 0x0A: {
        {
            QMutexLocker lock(&m_Mutex);
            m_bAutoDetect = f[3] != 0;
        }
        Reply(0x0A);
        break;
    }
    case 0x0C: {
        Reply(0x0C);
        // The same timing request sent again is acknowledged, but its events are not repeated.
        if (f == m_TimingRequest)
            break;
        m_TimingRequest = f;
        const bool twoGates = uint8_t(f[3]) == 2;
        QMutexLocker lock(&m_Mutex);
        const QVector<QVector<uint32_t>> events = m_GateEvents;
        lock.unlock();
        for (const QVector<uint32_t>& e : events) {
            QByteArray p;
            // Two gates take four values (16 bytes), otherwise two (8 bytes); value() supplies 0
            // where an event has fewer.
            for (int i = 0; i < (twoGates ? 4 : 2); ++i)
                PutBE(p, e.value(i), 4);
            Reply(0x11, p);
        }
        break;
    }
    case 0x0F:
        m_nRelay |= uint8_t(f[3]);
        Reply(0x0F);
        break;
    case 0x10:
        // 0x0F sets the bits given and 0x10 clears them, leaving the others alone: from 5,
        // clearing 1 leaves 4.
        m_nRelay &= ~int(uint8_t(f[3]));
        Reply(0x10);
        break;
    case 0x0B:
        Reply(0x0B);
        break;
    default:
        break;
    }
}
