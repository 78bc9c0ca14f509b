/*
 * Builds the byte frames a host sends to the logger, from plain values and a catalogue function
 * that looks up each sensor kind. Begin lays down the sync bytes, a zero length and the opcode,
 * the builder appends its payload, and Finish then writes the length, so nothing may be appended
 * after it. Composite sensors need the most care: several set-up rows fold into one frame entry,
 * whose format byte has one bit per sub-sensor. No state is kept between calls; BootloaderCrc
 * hands its running value back to the caller.
 */
#include "Core/Protocols/TallyonFrames.h"

#include "Core/Data/ProtocolTables.h"

#include <QDate>
#include <QTime>

namespace Tallyon {
namespace {
// Bits above the low 16 are dropped, which PutBE32 relies on for its second half: 0x12345678 goes
// out as 12 34, then 56 78.
void PutBE16(QByteArray& f, uint32_t v)
{
    f.append(char((v >> 8) & 0xFF));
    f.append(char(v & 0xFF));
}

void PutBE32(QByteArray& f, uint32_t v)
{
    PutBE16(f, v >> 16);
    PutBE16(f, v);
}

// A frame whose length byte is filled in by Finish.
QByteArray Begin(uint8_t opcode)
{
    QByteArray f;
    f.reserve(64);
    f.append(char(HostSync1));
    f.append(char(HostSync2));
    f.append(char(0));
    f.append(char(opcode));
    return f;
}

// The length leaves out the two sync bytes and itself, so a bare four-byte frame carries 1.
QByteArray Finish(QByteArray f)
{
    f[2] = char((f.size() - 3) & 0xFF);
    return f;
}

int PortCode(const QVector<Port>& ports, int row)
{
    return row >= 0 && row < ports.size() ? ports[row].m_PortCode : 0;
}

int KindAt(const QVector<int>& kinds, int row)
{
    return row >= 0 && row < kinds.size() ? kinds[row] : 0;
}

// Plain (non-composite) format byte of a sensor kind's sample format in a run.
uint8_t RunFormatByte(int format)
{
    // Two codes don't go out as their low byte: 153 is sent as 0, and 0x3000, whose low byte would
    // be 0, is sent as 2.
    if (format == SelectedFormat)
        return 0;
    if (format == CounterFormat)
        return 2;
    return uint8_t(format & 0xFF);
}
}  // namespace

// Looks only at the first four ids, because the second half of m_SubIds is a separate list. The
// own id loses its low four bits first, so 0x123 matches an entry of 0x120.
int CompositePosition(const SensorRecord& record)
{
    const uint32_t own = uint32_t(record.m_SensorId) & 0xFF0;
    for (int i = 0; i < qMin(record.m_SubCount, 4); ++i)
        if (record.m_SubIds[i] == own)
            return i;
    return -1;
}

int16_t CalcPacketSize(int rateIndex, int channels)
{
    switch (rateIndex) {
    case 67: return 50;
    case 10: return 5;
    case 11: return 10;
    case 12: return 64;
    case 84: return 2;
    case 85: return 3;
    case 86: return 6;
    default: break;
    }
    if ((rateIndex == 13 || rateIndex == 14) && channels > 0) {
        // The size follows the per-channel share of 100000, with a different factor in each band:
        // 3 channels give 33333 and 222 samples, 6 give 16666 and 106, 12 give 8333 and 83.
        const int f = 100000 / channels;
        int p;
        if (f < 10000)
            p = int(0.01 * f);
        else if (f < 20000)
            p = int(0.0064 * f);
        else
            p = int(f * 0.02 / channels);
        // Never below 1, since RunFrame divides by this result.
        return int16_t(p <= 0 ? 1 : p);
    }
    return 1;
}

QByteArray FixedFrame(uint8_t opcode)
{
    return Finish(Begin(opcode));
}

QByteArray HelloFrame(const QDateTime& now)
{
    const QDate d = now.date();
    const QTime t = now.time();
    QByteArray f = Begin(OpHello);
    f.append(char(d.day()));
    f.append(char(d.month()));
    // Only the low byte of the year travels: 2024 is 0x7E8 and goes out as E8.
    f.append(char(d.year() & 0xFF));
    f.append(char(t.hour()));
    f.append(char(t.minute()));
    f.append(char(t.second()));
    f.append(char(0));
    return Finish(f);
}

RunRequest RunFrame(const RunSetup& s, const Catalogue& catalogue)
{
    RunRequest r;
    const int n = s.m_SampledChannels;
    r.m_RateWord = CTallyonProtocolTables().RateIndexToDeviceCode(s.m_RateIndex, n);
    r.m_SamplesPerPacket = CalcPacketSize(s.m_RateIndex, n);
    // Rounded up so that a partly filled last packet is counted: 1001 samples at 50 per packet
    // make 21.
    r.m_ExpectedPackets = s.m_SampleCount / r.m_SamplesPerPacket
                          + (s.m_SampleCount % r.m_SamplesPerPacket > 0 ? 1 : 0);

    const int triggerMode = s.m_TriggerType == 1 ? 1 : s.m_TriggerType == 2 ? 2 : 0;
    int triggerChannel = 0;
    if (triggerMode != 0) {
        const SensorRecord rec = catalogue(KindAt(s.m_SelectedKinds, s.m_TriggerRow));
        const int port = PortCode(s.m_Ports, s.m_TriggerRow);
        if (rec.m_FormatCode != CompositeFormat) {
            triggerChannel = port;
        } else {
            const int pos = rec.m_SubCount > 0 ? CompositePosition(rec) : -1;
            // The position sits in the top two bits, above the 0x20 flag and the port code:
            // position 2 on port 3 gives 0xA3. A composite without a known position sends 0.
            triggerChannel = pos < 0 ? 0 : ((pos << 6) | 0x20 | port);
        }
    }

    QByteArray f = Begin(OpRun);
    PutBE32(f, uint32_t(r.m_RateWord));
    f.append(char(0));
    // The sample count takes three bytes, the high one here and the rest in the next call: 100000
    // goes out as 01 86 A0.
    f.append(char((s.m_SampleCount >> 16) & 0xFF));
    PutBE16(f, uint32_t(s.m_SampleCount));
    f.append(char(triggerMode));
    f.append(char(triggerChannel & 0xFF));
    PutBE16(f, uint32_t(s.m_TriggerLevel));
    PutBE16(f, uint32_t(r.m_SamplesPerPacket));
    const int countAt = f.size();
    f.append(char(0));

    const int runChannels = s.m_ChannelMap.size();
    int entries = 0;
    // The body moves c on by itself, by one channel or by a whole composite; the loop header
    // counts entries, also after the continue.
    for (int c = 0; c < runChannels; ++entries) {
        const int row = s.m_ChannelMap[c];
        const SensorRecord rec = catalogue(KindAt(s.m_SelectedKinds, row));
        uint8_t format;
        if (rec.m_FormatCode != CompositeFormat) {
            format = RunFormatByte(rec.m_FormatCode);
            f.append(char(PortCode(s.m_Ports, row)));
            f.append(char(format));
            ++c;
            continue;
        }
        format = 0;
        int consumed = 0;
        const int subs = qMin(rec.m_SubCount, 4);
        // Looks ahead over as many channels as the composite has sub-sensors and sets one bit for
        // each that is sampled: positions 0 and 2 give 0x54. c then advances by the number
        // matched, so a composite's sampled channels must be adjacent in the map.
        for (int j = c; j < c + subs && j < runChannels; ++j) {
            const uint32_t id =
                uint32_t(catalogue(KindAt(s.m_SelectedKinds, s.m_ChannelMap[j])).m_SensorId) & 0xFF0;
            for (int i = 0; i < subs; ++i) {
                if (rec.m_SubIds[i] == id) {
                    format |= uint8_t(0x04 | (0x10 << i));
                    ++consumed;
                    break;
                }
            }
        }
        f.append(char(PortCode(s.m_Ports, row)));
        f.append(char(format));
        // A composite that matched nothing still moves on, so the loop ends.
        c += qMax(consumed, 1);
    }
    f[countAt] = char(entries & 0xFF);
    r.m_Frame = Finish(f);
    return r;
}

QByteArray SnapshotFrame(const QVector<Port>& ports, const Catalogue& catalogue)
{
    QByteArray f = Begin(OpSnapshot);
    // These bytes line up with the run frame's fields before the entry count: all zero except
    // samples per packet, which is 1.
    f.append(13, char(0));
    f.append(char(1));
    const int countAt = f.size();
    f.append(char(0));
    int entries = 0;
    for (int j = 0; j < ports.size(); ++entries) {
        const SensorRecord rec = catalogue(ports[j].m_Kind);
        uint8_t format;
        int consumed = 1;
        if (rec.m_FormatCode == CompositeFormat) {
            format = 0x04;
            const int subs = qMin(rec.m_SubCount, 4);
            for (int i = 0; i < subs; ++i)
                format |= uint8_t(0x10 << i);
            // A composite fills one port row per sub-sensor, so the rows after its first are
            // skipped. The minimum of 1 keeps the loop moving when the record lists none.
            consumed = qMax(subs, 1);
        } else if (rec.m_FormatCode == SelectedFormat) {
            format = 0;
        } else {
            format = uint8_t(rec.m_FormatCode & 0xFF);
        }
        f.append(char(ports[j].m_PortCode));
        f.append(char(format));
        j += consumed;
    }
    f[countAt] = char(entries & 0xFF);
    return Finish(f);
}

QByteArray SetSensorRangeFrame(const QVector<Port>& ports, int row, int rangeCode,
                               const Catalogue& catalogue)
{
    QByteArray f = Begin(OpSetRange);
    f.append(char(PortCode(ports, row)));
    const int kind = row >= 0 && row < ports.size() ? ports[row].m_Kind : 0;
    const SensorRecord rec = catalogue(kind);
    if (rec.m_FormatCode != CompositeFormat) {
        f.append(char(rangeCode));
        return Finish(f);
    }
    uint8_t codes = 0;
    const int subs = qMin(rec.m_SubCount, 4);
    const int q = qMax(CompositePosition(rec), 0);
    for (int i = 0; i < subs; ++i) {
        // Row minus own position is the composite's first row: row 5 at position 2 covers rows 3
        // to 6 when there are four sub-sensors. One byte sets them all, two bits each, so the
        // other kinds resend the low bits of their sensor id as their code. Codes 1, 2, 3, 0 pack
        // to 0x39.
        const int e = row - q + i;
        int code = 0;
        if (e >= 0 && e < ports.size())
            code = ports[e].m_Kind == kind ? rangeCode : (catalogue(ports[e].m_Kind).m_SensorId & 0x0F);
        codes |= uint8_t(code << (2 * i));
    }
    f.append(char(codes));
    return Finish(f);
}

QByteArray WriteSensorIdFrame(int portCode, int kind)
{
    QByteArray f = Begin(OpWriteSensorId);
    f.append(char(1));
    f.append(char(portCode));
    PutBE16(f, uint32_t(kind + 180));
    return Finish(f);
}

QByteArray SetCalibrationFrame(const QVector<CalibrationEntry>& entries)
{
    QByteArray f = Begin(OpSetCalibration);
    // Entries past the 63rd are left out: 63 give a length of 254, while 64 would need 258.
    const int m = qMin(entries.size(), 63);  // the length byte holds 4m + 2
    f.append(char(m));
    for (int i = 0; i < m; ++i) {
        const CalibrationEntry& e = entries[i];
        f.append(char(e.m_First & 0xFF));
        f.append(char(e.m_Byte));
        // The fraction is cut off towards zero and the low byte kept, so -1.5 goes out as FF.
        f.append(char(int(e.m_A) & 0xFF));
        f.append(char(int(e.m_B) & 0xFF));
    }
    return Finish(f);
}

QByteArray TimingRunFrame(int timingMethod, int timingMeasurement, const QVector<Port>& ports,
                          const Catalogue& catalogue, int* gates)
{
    const int wanted = (timingMethod == 1 || (timingMethod == 2 && timingMeasurement == 1)) ? 2 : 1;
    QByteArray f = Begin(OpTimingRun);
    f.append(4, char(0));
    f.append(char(wanted));
    int appended = 0;
    for (int j = 0; j < ports.size() && appended < wanted; ++j) {
        const int id = catalogue(ports[j].m_Kind).m_SensorId;
        if (id != 0x4A && id != 0x4C)
            continue;
        f.append(char(ports[j].m_PortCode));
        f.append(char(0));
        f.append(char(8));
        f.append(char(0));
        ++appended;
    }
    // Reports the gates really found, which can be fewer than wanted; a null pointer is accepted.
    if (gates)
        *gates = appended;
    return Finish(f);
}

QByteArray OpenDigitalOutFrame()
{
    QByteArray f = Begin(OpDigitalOut);
    f.append(2, char(0));
    return Finish(f);
}

QByteArray BootloaderInfoFrame(uint32_t imageSize)
{
    QByteArray f = Begin(OpBootloaderInfo);
    f.append(2, char(0));
    PutBE32(f, imageSize);
    return Finish(f);
}

QByteArray BootloaderDataFrame(uint16_t blockIndex, const uint8_t* data, int n)
{
    QByteArray f = Begin(OpBootloaderData);  // the bootloader expects length 0 here
    PutBE16(f, blockIndex);
    PutBE16(f, uint32_t(qMax(n, 0)));
    if (n > 0)
        f.append(reinterpret_cast<const char*>(data), n);
    return f;
}

QByteArray LeaveBootloaderFrame(uint16_t crc)
{
    QByteArray f = Begin(OpLeaveBootloader);
    PutBE16(f, crc);
    return Finish(f);
}

// Feed the image in order, passing each result into the next call; n of 0 returns crc unchanged.
uint16_t BootloaderCrc(uint16_t crc, const uint8_t* data, int n)
{
    for (int k = 0; k < n; ++k) {
        for (int bit = 7; bit >= 0; --bit) {
            const bool out = crc & 0x8000;
            crc = uint16_t(crc << 1);
            if (out)
                crc ^= 0x8005;
            // When the bit shifted out and the data bit are both set, the two XORs cancel. From 0,
            // the single byte 0x01 gives 0x8005.
            if ((data[k] >> bit) & 1)
                crc ^= 0x8005;
        }
    }
    return crc;
}

}  // namespace Tallyon
