/*
 * Converts between sample-rate indexes and the codes of two logger families, and gives the time
 * between samples for an index. Fixed rates come from constant tables, while rates that depend on
 * the channel count are computed in code. Each family answers its special indexes first and passes
 * the rest to the shared GetRateTiming. The Qordane timer rows are the only state: InitTables must
 * fill them before FindByCode or FindByKey is used, and those two also update the current entry.
 */
#include "Core/Data/ProtocolTables.h"

#include "Core/Data/RunContext.h"
#include "Core/Sensors/SensorInfo.h"

namespace {
// The position in the array is the code, so reordering entries changes both directions of the
// conversion.
const int kSampleCounts[CGlobalTable::SampleCountCodes] = {
    10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 15000, 20000, 32000, 40000, 50000, 100000, 89};

struct RateTiming {
    int index;
    double period;
    // The same period expressed in `unit`: index 7 is 0.04 s and reads 40 with unit 0 (ms), index
    // 1 is 1800 s and reads 30 with unit 2 (min).
    double display;
    uint16_t unit;
};

// Index 15 is computed from its extra argument and has no row here.
const RateTiming kRateTimings[] = {
    {0, 3600, 1, 3},
    {1, 1800, 30, 2},
    {2, 600, 10, 2},
    {3, 60, 1, 2},
    {4, 10, 10, 1},
    {5, 1, 1, 1},
    {6, 0.1, 0.1, 1},
    {7, 0.04, 40, 0},
    {8, 0.02, 20, 0},
    {9, 0.01, 10, 0},
    {10, 0.002, 2, 0},
    {11, 0.001, 1, 0},
    {12, 0.0001, 0.1, 0},
    {13, 0.00001, 0.01, 0},
    {66, 1.0 / 20800, 1000.0 / 20800, 0},
    {68, 1200, 1, 2},
    {69, 900, 1, 2},
    {70, 300, 1, 2},
    {71, 30, 1, 1},
    {72, 20, 1, 1},
    {73, 15, 1, 1},
    {74, 5, 1, 1},
    {75, 0.05, 50, 0},
    {76, 0.033333, 33.333333333333336, 0},
    {77, 0.025, 25, 0},
    {78, 0.016667, 16.666666666666668, 0},
    {79, 0.014286, 14.285714285714286, 0},
    {80, 0.0125, 12.5, 0},
    {81, 0.011111, 11.11111111111111, 0},
    {82, 0.008, 8, 0},
    {83, 0.006667, 6.666666666666667, 0},
    {84, 0.005, 5, 0},
    {85, 0.0025, 2.5, 0},
    {86, 0.0016666666666666668, 0.0016666666666666668, 1},
};

// Row order matters. Rows 0 to 7 share key 14 and stand for 1 to 8 channels; rows 8 to 19 have the
// keys 11 down to 0, one each.
const QordaneTimingEntry kQordaneTiming[CQordaneProtocolTables::TimingEntries] = {
    {1, 11, 1, 0, 0, 0, 13, 14},   {1, 23, 1, 0, 0, 0, 7, 14},    {1, 36, 1, 0, 0, 0, 3, 14},
    {1, 49, 1, 0, 0, 0, 2, 14},    {1, 61, 1, 0, 0, 0, 1, 14},    {1, 74, 1, 0, 0, 0, 1, 14},
    {1, 86, 1, 0, 0, 0, 1, 14},    {1, 99, 1, 0, 0, 0, 1, 14},    {1, 124, 1, 0, 0, 0, 0, 11},
    {1, 249, 1, 0, 0, 0, 0, 10},   {9, 249, 1, 0, 0, 0, 0, 9},    {19, 249, 1, 0, 0, 0, 0, 8},
    {39, 249, 1, 0, 0, 0, 0, 7},   {99, 249, 1, 0, 0, 0, 0, 6},   {255, 245, 4, 0, 0, 0, 0, 5},
    {255, 245, 40, 0, 0, 0, 0, 4}, {255, 245, 240, 0, 0, 0, 0, 3}, {255, 245, 2400, 0, 0, 0, 0, 2},
    {255, 245, 7200, 0, 0, 0, 0, 1}, {255, 245, 14400, 0, 0, 0, 0, 0},
};

// Indexes 12 and 14 both give code 10, for which the reverse table answers 14.
const int kQordaneRateToCode[15] = {1, 11, 12, 2, 3, 4, 5, 6, 13, 7, 8, 9, 10, 0, 10};
const int kQordaneCodeToRate[14] = {-1, 0, 3, 4, 5, 6, 7, 9, 10, 11, 14, 1, 2, 8};
// 10000 divided by the channel count and rounded down, so 3 channels give 3333.
const int kQordaneMaxRate[8] = {10000, 5000, 3333, 2500, 2000, 1666, 1428, 1250};

struct TallyonRate {
    int index;
    int unit;
    int count;
};

// Indexes 13 and 14 depend on the channel count and are handled in code.
const TallyonRate kTallyonRates[] = {
    {0, 2, 1},   {1, 2, 2},    {2, 2, 6},     {3, 1, 1},    {4, 1, 6},     {5, 0, 1},
    {6, 0, 10},  {7, 0, 25},   {8, 0, 50},    {9, 0, 100},  {10, 0, 500},  {11, 0, 1000},
    {12, 0, 10000}, {67, 0, 5000}, {68, 2, 3}, {69, 2, 4},  {70, 2, 12},   {71, 1, 2},
    {72, 1, 3},  {73, 1, 4},   {74, 1, 12},   {75, 0, 20},  {76, 0, 30},   {77, 0, 40},
    {78, 0, 60}, {79, 0, 70},  {80, 0, 80},   {81, 0, 90},  {82, 0, 125},  {83, 0, 150},
    {84, 0, 200}, {85, 0, 400}, {86, 0, 600},
};
}  // namespace

int CGlobalTable::CodeToSampleCount(uint8_t code) const
{
    return code < SampleCountCodes ? kSampleCounts[code] : 0;
}

int CGlobalTable::SampleCountToCode(int count) const
{
    for (int i = 0; i < SampleCountCodes; ++i)
        if (kSampleCounts[i] == count)
            return i;
    // A count that is not listed gets code 3, which stands for 100 samples.
    return 3;
}

SamplePeriodRecord CGlobalTable::GetRateTiming(uint16_t rateIndex, int16_t extra) const
{
    SamplePeriodRecord r;
    // The period grows with `extra`: 5720 gives 1 s, shown as 1000 in the default unit 0 (ms).
    if (rateIndex == 15) {
        r.m_Period = extra / 5720.0;
        r.m_DisplayValue = extra * 1000.0 / 5720.0;
        return r;
    }
    for (const RateTiming& t : kRateTimings) {
        if (t.index == rateIndex) {
            r.m_Period = t.period;
            r.m_DisplayValue = t.display;
            r.m_Unit = t.unit;
            return r;
        }
    }
    // An unknown index still gets a non-zero period; unit 6 is what tells the caller that there
    // was no entry.
    r.m_Period = 1;
    r.m_DisplayValue = 1;
    r.m_Unit = 6;
    return r;
}

void CQordaneProtocolTables::InitTables()
{
    // The lookups read this member copy, whose rows are all zero until it is filled.
    for (int i = 0; i < TimingEntries; ++i)
        m_Timing[i] = kQordaneTiming[i];
}

int CQordaneProtocolTables::RateIndexToDeviceCode(int rateIndex, int) const
{
    return rateIndex >= 0 && rateIndex <= 14 ? kQordaneRateToCode[rateIndex] : 0;
}

int CQordaneProtocolTables::DeviceCodeToRateIndex(int code) const
{
    return code >= 0 && code <= 13 ? kQordaneCodeToRate[code] : 0;
}

int CQordaneProtocolTables::GetMaxRate(int channels) const
{
    return channels >= 1 && channels <= 8 ? kQordaneMaxRate[channels - 1] : 1;
}

QordaneTimingEntry CQordaneProtocolTables::FindByCode(uint8_t code, uint8_t channels)
{
    // Code 0 maps to -1, which becomes 255 as a byte and matches no row, so it ends at the
    // fallback. Codes above 13 take key 0 and find row 19.
    const uint8_t key = code <= 13 ? uint8_t(DeviceCodeToRateIndex(code)) : 0;
    for (int i = 0; i < TimingEntries; ++i) {
        if (m_Timing[i].m_RateKey != key)
            continue;
        // Key 14 fits eight rows, so the channel count picks one: 3 channels select row 2. A count
        // outside 1 to 8 matches none.
        if (key == 14 && i != channels - 1)
            continue;
        m_Current = m_Timing[i];
        return m_Current;
    }
    // The fallback row is returned without touching m_Current, whereas a miss in FindByKey does
    // replace it.
    return m_Timing[14];
}

void CQordaneProtocolTables::FindByKey(uint8_t timerA, uint8_t timerB, uint16_t ticks)
{
    for (int i = 0; i < TimingEntries; ++i) {
        const QordaneTimingEntry& e = m_Timing[i];
        if (e.m_TimerA == timerA && e.m_TimerB == timerB && e.m_TickCount == ticks) {
            m_Current = e;
            return;
        }
    }
    m_Current = m_Timing[10];
}

SamplePeriodRecord CQordaneProtocolTables::GetSamplePeriod(int rateIndex, int16_t channels) const
{
    SamplePeriodRecord r;
    if (rateIndex == 11) {
        r.m_Period = 0.001;
        r.m_DisplayValue = 1;
        return r;
    }
    // The period follows from the channel count: 4 channels allow 2500 samples per second, hence
    // 0.0004 s, shown as 0.4 ms.
    if (rateIndex == 14) {
        if (channels >= 1 && channels <= 8) {
            r.m_Period = 1.0 / GetMaxRate(channels);
            r.m_DisplayValue = 1000.0 / GetMaxRate(channels);
        } else {
            r.m_Period = 1;
            r.m_DisplayValue = 1000;
        }
        return r;
    }
    // A negative index wraps in the cast, -1 to 65535, and so comes back as the no-entry record.
    return GetRateTiming(uint16_t(rateIndex), channels);
}

int CTallyonProtocolTables::RateIndexToDeviceCode(int rateIndex, int channels) const
{
    // These two indexes send a plain rate instead of a table word: 4 channels give 25000, and a
    // count outside 1 to 10 gives 10000.
    if (rateIndex == 13 || rateIndex == 14)
        return channels >= 1 && channels <= 10 ? 100000 / channels : 10000;
    for (const TallyonRate& t : kTallyonRates)
        if (t.index == rateIndex)
            return MakeRateWord(t.unit, t.count);
    return 0;
}

int CTallyonProtocolTables::DeviceCodeToRateIndex(int code) const
{
    if (code == 0)
        return -1;
    if (code == 100000)
        return 13;
    // The table is searched before the range test below. Ten channels at index 14 produce 10000,
    // which is read back here as index 12.
    for (const TallyonRate& t : kTallyonRates)
        if (MakeRateWord(t.unit, t.count) == code)
            return t.index;
    if (code == 14)
        return 68;
    // Shared rates for 2 to 9 channels land in this range, such as 33333 for 3 channels.
    if (code >= 10001 && code <= 99999)
        return 14;
    return 0;
}

int CTallyonProtocolTables::GetMaxRate(int channels) const
{
    return channels > 0 ? 100000 / channels : 100000;
}

SamplePeriodRecord CTallyonProtocolTables::GetSamplePeriod(int16_t rateIndex, int16_t extra) const
{
    SamplePeriodRecord r;
    if (rateIndex > 9999 || rateIndex == 13 || rateIndex == 14) {
        // `extra` acts as the channel count here: 4 gives 0.00004 s, matching 100000 / 4 = 25000
        // samples per second.
        r.m_Period = extra / 100000.0;
        r.m_DisplayValue = 1;
        return r;
    }
    if (rateIndex == 12) {
        r.m_Period = 0.0001;
        r.m_DisplayValue = 1;
        return r;
    }
    if (rateIndex == 11) {
        r.m_Period = 0.001;
        r.m_DisplayValue = 1;
        return r;
    }
    return GetRateTiming(uint16_t(rateIndex), extra);
}

const CSensorRecord* CatalogueRow(const CSensorInfo* own, CRunContext* logic, int kind)
{
    const CSensorInfo* info = own;
    if (!info && logic)
        info = &logic->m_SensorInfo;
    if (!info || kind < 0 || kind >= SensorKindCount)
        return nullptr;
    // Points into the catalogue itself, so it is valid only as long as that catalogue lives.
    return &info->m_Sensors[kind];
}
