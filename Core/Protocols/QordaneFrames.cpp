/*
 * Builds the byte frames sent to the link device and decodes the payloads that come back, keeping
 * no state between calls. ChannelWords and Setup1DeviceCode prepare values for Setup1Frame, as
 * Setup2Timing does for Setup2Frame. ParseHandshake forms the gain and offset that ParseStatus and
 * DecodeSample take to turn raw readings into corrected ones, so the handshake has to be parsed
 * first. The readers work on bare pointers, so the caller must hold the whole payload before
 * calling them.
 */
#include "Core/Protocols/QordaneFrames.h"

#include <cmath>
#include <limits>

namespace Qordane {

namespace {
inline uint32_t BE16(const uint8_t* p) { return uint32_t(p[0]) << 8 | p[1]; }
inline uint32_t BE24(const uint8_t* p) { return uint32_t(p[0]) << 16 | BE16(p + 1); }
inline uint32_t BE32(const uint8_t* p) { return uint32_t(p[0]) << 24 | BE24(p + 1); }

QByteArray Head(uint8_t opcode)
{
    QByteArray f;
    f.append(char(HostSync1));
    f.append(char(HostSync2));
    f.append(char(opcode));
    return f;
}

void Put16(QByteArray& f, uint16_t v)
{
    f.append(char(v >> 8));
    f.append(char(v & 0xFF));
}
}  // namespace

// Converting NaN or an out-of-range double to an integer is undefined in C++, so both are settled
// before the cast: NaN gives 0, 3e9 gives 2147483647, and -2.7 gives -2.
int32_t TruncToInt(double v)
{
    if (std::isnan(v))
        return 0;
    const double t = std::trunc(v);
    if (t >= double(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (t <= double(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return int32_t(t);
}

QByteArray Frame(uint8_t opcode, uint8_t arg)
{
    QByteArray f = Head(opcode);
    f.append(char(arg));
    return f;
}

// Ends after the opcode (BC 9E 08); Frame would add an argument byte.
QByteArray DetectStringFrame()
{
    return Head(OpDetectString);
}

QByteArray AutoDetectFrame(bool on)
{
    return Frame(OpAutoDetect, on ? 1 : 0);
}

QByteArray TimingRunFrame(int gateCount)
{
    return Frame(OpTimingRun, gateCount > 1 ? 2 : 1);
}

uint8_t RelayMask(int triggerRow)
{
    // The low 8 bits of 2^(row + 4): rows above 3 switch nothing.
    return triggerRow >= 0 && triggerRow <= 3 ? uint8_t(1u << (triggerRow + 4)) : 0;
}

// A row outside 0 to 3 still yields a full frame, with mask 0.
QByteArray RelayFrame(bool on, int triggerRow)
{
    return Frame(on ? OpRelayOn : OpRelayOff, RelayMask(triggerRow));
}

int ChannelWords(const QVector<SetupChannel>& rows, const Catalogue& catalogue, bool timingMode,
                 int triggerType, int triggerRow, uint16_t words[Channels])
{
    int active = 0;
    for (int i = 0; i < Channels; ++i) {
        words[i] = EmptyChannelWord;
        if (i >= rows.size() || !rows[i].m_bActive)
            continue;
        // Counted before the kind is looked at: an active row of kind 0 adds to the result but
        // keeps the empty word.
        ++active;
        const int kind = rows[i].m_Kind;
        if (kind == 0)
            continue;
        if (timingMode) {
            words[i] = TimingChannelWord;
            continue;
        }
        const KindInfo k = catalogue ? catalogue(kind) : KindInfo();
        // The middle of the identification window fills the low 12 bits and the format code the
        // top four: window 151 to 200 with format 0x1000 gives 175 | 0x1000 = 0x10AF.
        words[i] = uint16_t(((k.m_IdLow + k.m_IdHigh) / 2) | k.m_Format);
    }
    // A relay-controlled output takes the channel four places above its row.
    if (triggerType == 4 && triggerRow >= 0 && triggerRow <= 3)
        words[triggerRow + 4] = RelayChannelWord;
    return active;
}

uint8_t Setup1DeviceCode(uint16_t rateCode, int triggerType)
{
    return triggerType == 3 ? 11 : uint8_t(rateCode & 0xFF);
}

// The fields add up to Setup1Size: 3 head bytes, 1 flag, 16 for the channel words, 8 for timing,
// count and device code, and 3 zeros make 31.
QByteArray Setup1Frame(bool autoDetect, const uint16_t words[Channels], const QordaneTimingEntry& entry,
                       uint16_t sampleCount, uint8_t deviceCode)
{
    QByteArray f = Head(OpSetup1);
    f.append(char(autoDetect ? 1 : 0));
    for (int i = 0; i < Channels; ++i)
        Put16(f, words[i]);
    f.append(char(entry.m_TimerA));
    f.append(char(entry.m_TimerB));
    Put16(f, entry.m_TickCount);
    f.append(char(entry.m_SetsPerPack));
    Put16(f, sampleCount);
    f.append(char(deviceCode));
    f.append(3, '\0');
    return f;
}

TimingSetup Setup2Timing(int measurement, int method, double flagWidth, double gateDistance)
{
    // An experiment mode never chosen (-1) counts as time at one gate.
    measurement = qMax(0, measurement);
    method = qMax(0, method);
    TimingSetup t;
    const int code = measurement + 10 * method;
    t.m_TimingCode = uint8_t(code);
    // The tens digit is the method and the units digit the measurement, so method 2 with
    // measurement 1 gives 21 and two gates.
    t.m_GateCount = (code == 10 || code == 11 || code == 21) ? 2 : 1;
    // Only the low 8 bits travel: a width of 300 is sent as 44.
    t.m_FlagWidth = uint8_t(int16_t(TruncToInt(flagWidth)) & 0xFF);
    t.m_GateDistance = uint8_t(int16_t(TruncToInt(gateDistance)) & 0xFF);
    return t;
}

QByteArray Setup2Frame(const TimingSetup& timing, uint16_t triggerValue, uint16_t triggerType,
                       uint16_t triggerRow)
{
    QByteArray f = Head(OpSetup2);
    f.append(char(timing.m_TimingCode));
    f.append(char(timing.m_GateCount));
    f.append(char(timing.m_FlagWidth));
    f.append(char(timing.m_GateDistance));
    // The value is signed: a switched-off trigger's -1 gives 00 FF.
    const int value = int16_t(triggerValue);
    f.append(char(value / 256));
    f.append(char(value % 256));
    // Type in the high four bits, row in the low four: type 4, row 2 gives 0x42. ParseStatus
    // splits its last byte the same way.
    f.append(char(uint8_t((triggerType & 0xFF) * 16 + (triggerRow & 0xFF))));
    return f;
}

bool ParseHandshake(const uint8_t* p, Handshake* out)
{
    out->m_Firmware = p[0] + p[1] / 100.0;
    out->m_SecondVersion = p[2] + p[3] / 100.0;
    out->m_S1 = int16_t(BE16(p + 8));
    out->m_S2 = int16_t(BE16(p + 10));
    const int span = out->m_S1 - out->m_S2;
    if (span == 0)
        return false;
    // Straight line through (s1, 4095) and (s2, 2047).
    out->m_Gain = 2048.0 / span;
    // With s1 = 3000 and s2 = 1000 the span is 2000, the gain 1.024 and the offset 1023, so 3000
    // maps to 4095 and 1000 to 2047.
    out->m_Offset = (2047.0 * out->m_S1 - 4095.0 * out->m_S2) / span;
    return true;
}

// The lowest-numbered kind wins where windows overlap, and a row with equal bounds can never
// match.
int IdentifyKind(int id, const Catalogue& catalogue)
{
    if (!catalogue)
        return 0;
    for (int k = 1; k <= 128; ++k) {
        const KindInfo info = catalogue(k);
        if (info.m_IdLow <= id && id < info.m_IdHigh)
            return k;
    }
    return 0;
}

// Reads as far as p[51] without a length check. Bytes 0 to 24 follow the payload order of
// Setup1Frame and bytes 45 to 51 that of Setup2Frame, so a change to one layout concerns both
// sides.
void ParseStatus(const uint8_t* p, const Catalogue& catalogue, double gain, double offset, StatusRecord* out)
{
    *out = StatusRecord();
    out->m_bAutoDetect = (p[0] & 1) != 0;
    for (int ch = 0; ch < Channels; ++ch) {
        int id = int(BE16(p + 1 + 2 * ch) & 0x0FFF);
        if (id > MaxIdentification)
            break;
        // Readings in this band belong to the sensor of catalogue row 2.
        if (id >= 151 && id <= 179 && catalogue) {
            const KindInfo k2 = catalogue(2);
            id = (k2.m_IdLow + k2.m_IdHigh) / 2;
        }
        const int kind = IdentifyKind(id, catalogue);
        // The first empty or unknown channel ends the search. Later channels keep kind 0 even if
        // occupied, so m_nSensors counts an unbroken run from channel 0.
        if (kind == 0)
            break;
        out->m_Kinds[ch] = uint8_t(kind);
        ++out->m_nSensors;
    }
    out->m_TimerA = p[17];
    out->m_TimerB = p[18];
    out->m_TickCount = uint16_t(BE16(p + 19));
    out->m_SampleCount = uint16_t(BE16(p + 22));
    out->m_RateCode = p[24];
    for (int ch = 0; ch < Channels; ++ch) {
        const int kind = out->m_Kinds[ch];
        // Runs for empty channels too, so the catalogue must accept kind 0.
        const KindInfo k = catalogue ? catalogue(kind) : KindInfo();
        int32_t r = k.m_ZeroOffset;
        if (kind >= 1 && kind <= 128 && k.m_FactoryGain) {
            r = TruncToInt(double(BE16(p + 29 + 2 * ch)) * gain + offset);
            // A corrected reading more than 163 from the row's zero offset is dropped for that
            // offset: with offset 2000, 2150 stays but 2170 becomes 2000. The difference is taken
            // in doubles because r may be saturated and would overflow an int.
            if (std::abs(double(r) - double(k.m_ZeroOffset)) > 163.0)
                r = k.m_ZeroOffset;
        }
        out->m_Readings[ch] = r;
    }
    out->m_TimingCode = p[45];
    out->m_GateCount = p[46];
    out->m_FlagWidth = p[47];
    out->m_GateDistance = p[48];
    out->m_TriggerValue = uint16_t(BE16(p + 49));
    out->m_TriggerType = p[51] >> 4;
    out->m_TriggerRow = p[51] & 0x0F;
}

int FormatWidth(int format)
{
    switch (format) {
    case 0x1000: return 2;
    case 0x2000: case 0x3000: case 0x4000: return 4;
    default: return 0;
    }
}

double DecodeSample(int format, const uint8_t* p, double gain, double offset)
{
    switch (format) {
    case 0x1000:
        return std::trunc(double(BE16(p) & 0x0FFF) * gain + offset);
    case 0x2000:
        // The low four bits of the last byte are masked off before the count becomes seconds: 01
        // 6E 36 0F reads as 24000000 counts, or 1.0.
        return double((BE24(p) << 8) + (p[3] & 0xF0)) / TimerHz;
    case 0x3000:
        return double(int32_t(BE32(p)));
    case 0x4000:
        // The signed count becomes seconds, is halved and then scaled: 240000 counts give 0.01 *
        // 0.5 * 342 = 1.71.
        return double(int32_t(BE32(p))) / TimerHz * 0.5 * 342.0;
    default:
        return 0.0;
    }
}

// Needs at least 8 bytes. Below 16, t3 and t4 are 0, so c is 0 and b is merely 0 - t1 wrapped, not
// a measured interval.
GateTimes ParseGateTimes(const uint8_t* p, int bytes)
{
    const uint32_t t1 = BE32(p);
    const uint32_t t2 = BE32(p + 4);
    const uint32_t t3 = bytes >= 16 ? BE32(p + 8) : 0;
    const uint32_t t4 = bytes >= 16 ? BE32(p + 12) : 0;
    GateTimes g;
    // Unsigned subtraction keeps the interval right across one timer wrap: t1 = 0xFFFFFF00 and t2
    // = 0x100 give 512 counts.
    g.a = double(uint32_t(t2 - t1)) / TimerHz;
    g.b = double(uint32_t(t3 - t1)) / TimerHz;
    g.c = double(uint32_t(t4 - t3)) / TimerHz;
    g.d = double(t1) / TimerHz;
    g.e = double(t2) / TimerHz;
    return g;
}

}  // namespace Qordane
