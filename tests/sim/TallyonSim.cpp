/*
 * Plays the logger's side of the link: it cuts requests out of the input, answers them and
 * produces the sample data. HandleFrame answers a request and, for a run or download, sets up the
 * one Stream, which Pump then feeds to SendPacket a few packets at a time until its total is
 * reached or a Stop arrives. SendPacket also applies the packet faults and records what was
 * delivered. Test threads share the settings and the recorded rows with the device thread through
 * m_Mutex or atomics, while the Stream itself belongs to the device thread.
 */
#include "sim/TallyonSim.h"

#include <chrono>
#include <climits>
#include <thread>

namespace {
constexpr uint8_t kSync1 = 0x3D;
constexpr uint8_t kSync2 = 0xB7;

// The steady clock keeps the pacing unaffected when the system time is changed.
int64_t NowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

uint32_t BE(const QByteArray& f, int at, int bytes)
{
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v = (v << 8) | uint8_t(f[at + i]);
    return v;
}

// Appends the low `bytes` bytes of v, highest first: 0x0102 in 4 bytes becomes 00 00 01 02. Higher
// bits are cut off.
void PutBE(QByteArray& f, uint64_t v, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        f.append(char((v >> (8 * i)) & 0xFF));
}
}  // namespace

CTallyonSim::CTallyonSim()
    : CPtyDevice(12345), m_HelloId(QByteArray::fromHex("010202030000"))
{
}

CTallyonSim::~CTallyonSim()
{
    // Stopped here and not left to the base destructor: the thread calls this class's overrides
    // and uses its members, which are gone by then.
    Stop();
}

void CTallyonSim::SetHelloId(const QByteArray& sixBytes)
{
    QMutexLocker lock(&m_Mutex);
    // Short values are padded with zeros and long ones cut, so the Hello payload keeps its 15
    // bytes (1 + 6 + 8).
    m_HelloId = sixBytes.left(6).leftJustified(6, '\0');
}

void CTallyonSim::SetSensors(const QVector<Sensor>& sensors)
{
    QMutexLocker lock(&m_Mutex);
    m_Sensors = sensors;
}

void CTallyonSim::SetStoredSamples(int count)
{
    QMutexLocker lock(&m_Mutex);
    m_nStoredSamples = count;
}

void CTallyonSim::SetTimingEvents(const QVector<TimingEvent>& events)
{
    QMutexLocker lock(&m_Mutex);
    m_TimingEvents = events;
}

// These knobs are atomics that the device thread loads where it needs them, so they take no lock.
void CTallyonSim::SetBootloaderMode(bool on) { m_bBootloader = on; }
void CTallyonSim::SetRejectImage(bool reject) { m_bRejectImage = reject; }
void CTallyonSim::HangUpAfterPackets(int packets) { m_nHangUpAfter = packets; }
void CTallyonSim::SetFastAsPossible(bool on) { m_bFast = on; }
void CTallyonSim::SetTriggerDelayMs(int ms) { m_nTriggerDelayMs = ms; }
void CTallyonSim::SetDataLengthByte(LengthByte form) { m_LengthByte = form; }

QVector<QVector<uint32_t>> CTallyonSim::Rows() const
{
    QMutexLocker lock(&m_Mutex);
    return OwnRowsCopy(m_Rows);
}

QVector<int> CTallyonSim::RowSamples() const
{
    QMutexLocker lock(&m_Mutex);
    return m_RowSamples;
}

void CTallyonSim::SetOverlays(const QVector<Overlay>& overlays)
{
    QMutexLocker lock(&m_Mutex);
    m_Overlays = overlays;
}

// Faults add up and stay for every later run, whereas SetOverlays replaces the whole list.
void CTallyonSim::AddPacketFault(int packet, PacketFault fault, int keep, const QByteArray& bytes)
{
    QMutexLocker lock(&m_Mutex);
    m_Faults.append({packet, fault, keep, bytes});
}

QByteArray CTallyonSim::ReceivedImage() const
{
    QMutexLocker lock(&m_Mutex);
    return m_Image;
}

// A pure function of its arguments, so a test can work out the expected value itself. Width 4:
// sample 3 on channel 1 gives 3001. Otherwise the value is kept to 12 bits: sample 2 on channel 1
// gives 74 + 501 + 11 = 586, and sample 200 on channel 0 gives 7411, which wraps to 3315.
uint32_t CTallyonSim::SampleValue(int sample, int channel, int width)
{
    if (width == 4)
        return uint32_t(sample) * 1000u + uint32_t(channel);
    return uint32_t(sample * 37 + channel * 501 + 11) & 0xFFFu;
}

uint16_t CTallyonSim::Crc16(const QByteArray& data)
{
    // Table-driven on purpose: an independent check of the host's bitwise CRC.
    static const auto table = [] {
        QVector<uint16_t> t(256);
        for (int i = 0; i < 256; ++i) {
            // Each entry is the CRC of one byte, shifted in from the top of the register; entry 1
            // comes out as 0x8005.
            uint16_t c = uint16_t(i << 8);
            for (int b = 0; b < 8; ++b)
                c = (c & 0x8000) ? uint16_t((c << 1) ^ 0x8005) : uint16_t(c << 1);
            t[i] = c;
        }
        return t;
    }();
    // Starts at 0 with no final inversion, so empty data gives 0.
    uint16_t crc = 0;
    for (char ch : data)
        crc = uint16_t((crc << 8) ^ table[((crc >> 8) ^ uint8_t(ch)) & 0xFF]);
    return crc;
}

// The length byte counts the opcode and what follows it, so a length of 1 makes a 4-byte frame and
// HandleFrame can always read f[3]. The result is 0 while too few bytes are there to tell the
// length. An image block with 0x0080 in bytes 6 and 7 is 8 + 128 = 136 bytes long.
int CTallyonSim::FrameLength(const QByteArray& input) const
{
    if (input.size() < 4)
        return 0;
    const int len = uint8_t(input[2]);
    if (uint8_t(input[3]) == 0xF3 && len == 0) {
        // An image block outgrows the length byte: its size is in bytes 6 and 7.
        return input.size() < 8 ? 0 : 8 + int(BE(input, 6, 2));
    }
    return len == 0 ? -2 : 3 + len;  // a zero length is no frame: skip its sync pair
}

// All frames except data packets go out here, so the drop knob is asked about unrequested ones
// such as gate reports and the shutdown frame too.
void CTallyonSim::Reply(uint8_t opcode, const QByteArray& payload, int lengthExtra)
{
    if (DropThisAck(opcode))
        return;
    QByteArray f;
    f.append(char(kSync1));
    f.append(char(kSync2));
    f.append(char((1 + payload.size() + lengthExtra) & 0xFF));
    f.append(char(opcode));
    f.append(payload);
    SendRaw(f, true);
}

void CTallyonSim::SendPacket(Stream& s, int samples)
{
    // The index advances for dropped packets as well, so the host sees a gap in the numbering.
    const int index = s.packetIndex++;
    QVector<Fault> faults;
    {
        QMutexLocker lock(&m_Mutex);
        for (const Fault& fault : m_Faults) {
            // A Drop at packet 5 with keep 3 covers packets 5, 6 and 7; the other kinds hit one
            // packet.
            const int span = fault.m_Kind == PacketFault::Drop ? qMax(1, fault.m_Keep) : 1;
            if (index >= fault.m_Packet && index < fault.m_Packet + span)
                faults.append(fault);
        }
    }
    auto has = [&faults](PacketFault kind) -> const Fault* {
        for (const Fault& fault : faults)
            if (fault.m_Kind == kind)
                return &fault;
        return nullptr;
    };
    int rowBytes = 0;
    for (int w : s.widths)
        rowBytes += w;
    const LengthByte form = m_LengthByte.load();
    // 7 is the opcode, the 4-byte index and the 2-byte sample count. With two 2-byte channels,
    // WithSamples gives 47 for 10 samples and is capped at 255 for 100.
    const int length = form == LengthByte::Header ? 7 : form == LengthByte::Max ? 255 : qMin(255, 7 + samples * rowBytes);
    QByteArray f;
    f.reserve(10 + samples * rowBytes);
    f.append(char(kSync1));
    f.append(char(kSync2));
    f.append(char(length));
    f.append(char(0x09));
    PutBE(f, uint32_t(index), 4);
    PutBE(f, uint32_t(samples), 2);
    const Fault* cut = has(PacketFault::Cut);
    // f holds just the 10 header bytes at this point, so the header is written even with keep 0.
    // With 4-byte rows, keep 5 delivers 15 bytes, and only the first row, ending at 14, counts as
    // whole.
    const int delivered = cut ? qMin(f.size() + cut->m_Keep, f.size() + samples * rowBytes) : INT_MAX;
    QByteArray data;
    data.reserve(samples * rowBytes);
    for (int i = 0; i < samples; ++i)
        for (int c = 0; c < s.widths.size(); ++c)
            PutBE(data, SampleValue(s.sent + i, c, s.widths[c]), s.widths[c]);
    if (!s.download) {
        // Chosen bytes over the generated values: the rows are what is sent.
        QMutexLocker lock(&m_Mutex);
        for (const Overlay& o : m_Overlays)
            if (o.m_Packet == index)
                for (int b = 0; b < o.m_Bytes.size() && o.m_Offset + b < data.size(); ++b)
                    data[o.m_Offset + b] = o.m_Bytes[b];
    }
    f += data;
    QVector<QVector<uint32_t>> rows;
    rows.reserve(samples);
    // The rows are read back from the finished frame, after the overlays, so they match the bytes
    // on the line.
    for (int i = 0, at = 10; i < samples; ++i) {
        QVector<uint32_t> row;
        row.reserve(s.widths.size());
        for (int w : s.widths) {
            row.append(BE(f, at, w));
            at += w;
        }
        // What the line delivers: rows written whole.
        if (at <= delivered)
            rows.append(row);
    }
    const int first = s.sent;
    s.sent += samples;
    if (const Fault* noise = has(PacketFault::Noise))
        SendRaw(noise->m_Bytes, false);
    if (!has(PacketFault::Drop)) {
        {
            // Recorded before the write, so a test that has read the packet already finds its
            // rows. A repeated packet is recorded once.
            QMutexLocker lock(&m_Mutex);
            m_Rows += rows;
            for (int i = 0; i < rows.size(); ++i)
                m_RowSamples.append(first + i);
        }
        SendRaw(f.left(delivered), false);
        if (has(PacketFault::Repeat))
            SendRaw(f.left(delivered), false);
    }
    if (has(PacketFault::ShutDown)) {
        // Cleared before the frame goes out, so that Pump sends no data after it.
        m_bStreaming = false;
        Reply(0x14);
    }
    if (has(PacketFault::Restart)) {
        m_bStreaming = false;
        ReplyHello();
    }
    // Counts dropped packets too and is not reset between runs, so the hang-up limit spans runs.
    const int sent = ++m_nPackets;
    if (PacketSentFallsSilent(sent))
        return;
    const int hangUp = m_nHangUpAfter.load();
    if (hangUp >= 0 && sent >= hangUp)
        HangUpWhenRead();
}

void CTallyonSim::StartStream(int total, int perPacket, double rate, const QVector<int>& widths,
                              bool download)
{
    // A fresh Stream puts the packet index and sample number back to 0, which makes faults and
    // overlays count per run. Callers that need another start time or sample number must set it
    // after this call.
    m_Stream = Stream();
    m_Stream.total = total;
    // With 0 samples per packet Pump would send empty packets and never reach the total.
    m_Stream.perPacket = qMax(perPacket, 1);
    m_Stream.rate = rate;
    m_Stream.widths = widths;
    m_Stream.download = download;
    m_Stream.startNs = NowNs();
    m_bStreaming = true;
}

void CTallyonSim::ActOnStop()
{
    m_bStreaming = false;
    Reply(0x02);
}

void CTallyonSim::Pump()
{
    if (!m_bStreaming)
        return;
    Stream& s = m_Stream;
    const int64_t now = NowNs();
    if (now < s.startNs)
        return;
    const bool unpaced = m_bFast || s.download || s.rate <= 0.0;
    // A few packets per pass so requests (such as Stop) are still read.
    for (int burst = 0; burst < 8 && m_bStreaming; ++burst) {
        int n = s.perPacket;
        if (s.total > 0)
            n = qMin(n, s.total - s.sent);
        if (!unpaced) {
            // A packet is held until its last sample is due: at 100 samples per second and 10 per
            // packet, the first leaves after 0.1 s. Due samples count from the start of the run,
            // not from the last packet, so a late pass is caught up and delays do not add up.
            const double due = double(now - s.startNs) * 1e-9 * s.rate;
            if (double(s.sent + n) > due)
                return;
        }
        SendPacket(s, n);
        if (s.total > 0 && s.sent >= s.total)
            m_bStreaming = false;
    }
}

// Bootloader flag, the six identification bytes, eight unused bytes.
void CTallyonSim::ReplyHello()
{
    QByteArray p(1, char(m_bBootloader ? 1 : 0));
    {
        QMutexLocker lock(&m_Mutex);
        p += m_HelloId;
    }
    p.append(8, char(0));
    Reply(0x08, p);
}

QVector<int> CTallyonSim::SensorWidths() const
{
    QVector<int> widths;
    for (const Sensor& sensor : m_Sensors)
        widths.append(sensor.m_Width);
    return widths;
}

void CTallyonSim::HandleFrame(const QByteArray& f)
{
    const uint8_t op = uint8_t(f[3]);
    // The bootloader knows only these four requests; others get no answer while it is active.
    if (m_bBootloader) {
        switch (op) {
        case 0x08:
            ReplyHello();
            break;
        case 0xF2:
            if (f.size() >= 10) {
                QMutexLocker lock(&m_Mutex);
                m_ImageSize = BE(f, 6, 4);
                m_Image.clear();
            }
            Reply(0xF2);
            break;
        case 0xF3: {
            {
                QMutexLocker lock(&m_Mutex);
                m_Image += f.mid(8);
            }
            // The answer returns bytes 4 and 5 of the block; the image data starts at byte 8 and
            // is joined in order of arrival.
            Reply(0xF3, f.mid(4, 2));
            break;
        }
        case 0xF4: {
            bool ok = false;
            if (f.size() >= 6) {
                QMutexLocker lock(&m_Mutex);
                // Both the size announced with F2 and the CRC must match. Whatever the result, the
                // bootloader is left.
                ok = !m_bRejectImage && uint32_t(m_Image.size()) == m_ImageSize
                     && Crc16(m_Image) == BE(f, 4, 2);
            }
            m_bBootloader = false;  // before the answer, so whoever reads it sees the new mode
            Reply(0xF4, QByteArray(1, char(ok ? 1 : 0)));
            break;
        }
        default:
            break;
        }
        return;
    }

    switch (op) {
    case 0x08:
        ReplyHello();
        break;
    case 0x04: {
        QByteArray p(1, char(0));
        QMutexLocker lock(&m_Mutex);
        PutBE(p, uint32_t(m_nRateWord), 4);  // unit byte, then the 24-bit count
        PutBE(p, uint32_t(m_nSampleCount), 4);
        p.append(5, char(0));
        p.append(char(m_Sensors.size()));
        for (const Sensor& s : m_Sensors) {
            p.append(char(s.m_Port));
            PutBE(p, s.m_Id, 2);
            p.append(char(0));
            p.append(char(s.m_Gain));
            p.append(char(s.m_Offset));
        }
        lock.unlock();
        Reply(0x04, p);
        break;
    }
    case 0x01: {
        // The fixed part is 19 bytes and each channel entry adds two, so 3 entries need 25. A
        // shorter request is not answered.
        if (f.size() < 19)
            break;
        const int entries = uint8_t(f[18]);
        if (f.size() < 19 + 2 * entries)
            break;
        QVector<int> widths;
        {
            // The logger knows what is plugged into each port; the format
            // byte tells the width of a sensor it does not know.
            QMutexLocker lock(&m_Mutex);
            for (int e = 0; e < entries; ++e) {
                const uint8_t port = uint8_t(f[19 + 2 * e]);
                const uint8_t format = uint8_t(f[20 + 2 * e]);
                // Here each bit set in the high nibble is a 2-byte channel of its own: 0x34 has
                // bits 0x10 and 0x20 and so adds two.
                if ((format & 0x04) && (format & 0xF0)) {
                    for (int i = 0; i < 4; ++i)
                        if (format & (0x10 << i))
                            widths.append(2);
                    continue;
                }
                int width = format == 2 ? 4 : 2;
                for (const Sensor& sensor : m_Sensors)
                    if (sensor.m_Port == port)
                        width = sensor.m_Width;
                widths.append(width);
            }
        }
        const uint32_t word = BE(f, 4, 4);
        const int total = int(BE(f, 9, 3));
        const int perPacket = int(BE(f, 16, 2));
        const int triggerMode = uint8_t(f[12]);
        // A download under way does not count as the run asked for: a Run then replaces it with a
        // new stream.
        if (word != 0 && m_bStreaming && !m_Stream.download) {
            Reply(0x01);  // the run asked for is under way
            break;
        }
        Reply(0x01);
        if (word == 0) {  // manual sampling: one sample per request
            QMutexLocker lock(&m_Mutex);
            // The rows are kept between manual requests, and their number is the next sample
            // number: with 3 rows there, sample 3 is sent and the total of 4 ends the stream. The
            // packet index is 0 each time, so a fault on packet 0 hits each manual sample.
            const int done = m_Rows.size();
            lock.unlock();
            StartStream(1, 1, 0.0, widths, false);
            m_Stream.sent = done;
            m_Stream.total = done + 1;
            Pump();
            break;
        }
        {
            QMutexLocker lock(&m_Mutex);
            m_Rows.clear();
            m_RowSamples.clear();
            m_nRateWord = int(word);
            m_nSampleCount = total;
        }
        // The top byte is the unit: 0 per second, 1 per minute, anything else per hour. 0x0100001E
        // is 30 per minute, or 0.5 samples per second.
        const int unit = int(word >> 24);
        const double count = double(word & 0xFFFFFF);
        const double rate = unit == 0 ? count : unit == 1 ? count / 60.0 : count / 3600.0;
        StartStream(total, perPacket, rate, widths, false);
        // Pump sends nothing until the start time is reached, so moving it ahead delays the data
        // while requests are still read.
        if (triggerMode != 0)
            m_Stream.startNs += int64_t(m_nTriggerDelayMs.load()) * 1000000;
        break;
    }
    case 0x02:
        if (!DeferStop())
            ActOnStop();
        break;
    case 0x07: {
        Reply(0x07);
        QMutexLocker lock(&m_Mutex);
        m_Rows.clear();
        m_RowSamples.clear();
        const QVector<int> widths = SensorWidths();
        lock.unlock();
        // A local Stream gives the snapshot packet index 0 and sample 0 and leaves the state of
        // m_Stream untouched.
        Stream s;
        s.widths = widths;
        SendPacket(s, 1);
        break;
    }
    case 0x12: {
        QByteArray p(4, char(0));
        QMutexLocker lock(&m_Mutex);
        const int stored = m_nStoredSamples;
        PutBE(p, uint32_t(stored), 4);
        PutBE(p, uint32_t(m_nRateWord), 4);
        PutBE(p, uint32_t(m_nSampleCount), 4);
        p.append(char(m_Sensors.size()));
        for (const Sensor& s : m_Sensors) {
            PutBE(p, s.m_Id, 2);
            p.append(char(s.m_Gain));
            p.append(char(s.m_Offset));
        }
        const QVector<int> widths = SensorWidths();
        m_Rows.clear();
        m_RowSamples.clear();
        lock.unlock();
        p.append(char(0));  // the host reads one byte less than the length announces
        Reply(0x12, p);
        // The header must go out before the data. 250 stored samples follow as packets of 100, 100
        // and 50, unpaced; with none stored the header is the whole answer.
        if (stored > 0)
            StartStream(stored, 100, 0.0, widths, true);
        break;
    }
    case 0x06:
    case 0x40:
    case 0x42:
    case 0x0B:
        Reply(op);
        break;
    case 0x15:
        Reply(0x15, QByteArray(1, char(0)));
        break;
    case 0x0C: {
        const int delay = m_nTriggerDelayMs.load();
        // This sleep holds up the device thread, so the acknowledgement itself is late and no
        // other request is handled meanwhile.
        if (delay > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        Reply(0x0C, QByteArray(1, char(0)));
        QMutexLocker lock(&m_Mutex);
        const QVector<TimingEvent> events = m_TimingEvents;
        lock.unlock();
        for (const TimingEvent& e : events) {
            QByteArray p;
            p.append(char(e.m_Gate));
            p.append(char(e.m_Edge));
            PutBE(p, e.m_Time & 0xFFFFFFFFFFull, 5);
            Reply(0x0D, p);
        }
        break;
    }
    case 0xF0:
        // Pump does not look at the bootloader flag, so a running stream has to be ended here or
        // its packets would go on in the bootloader.
        m_bStreaming = false;
        m_bBootloader = true;
        Reply(0xF0);
        break;
    default:
        break;
    }
}
