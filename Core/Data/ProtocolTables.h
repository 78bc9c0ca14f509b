#pragma once
#include <cstdint>

class CRunContext;
class CSensorInfo;
class CSensorRecord;

// The catalogue row of a sensor kind for a protocol stack: from its own
// catalogue when a test gave one, else the logic manager's; null outside
// the catalogue.
const CSensorRecord* CatalogueRow(const CSensorInfo* own, CRunContext* logic, int kind);

// Sample period of a rate index: seconds between samples, the period in its
// display unit, and the unit (0 ms, 1 s, 2 min, 3 h, 6 no entry).
struct SamplePeriodRecord {
    double m_Period = 0.0;
    double m_DisplayValue = 0.0;
    uint16_t m_Unit = 0;
};

// One line of the link device's timer table.
struct QordaneTimingEntry {
    uint8_t m_TimerA = 0;
    uint8_t m_TimerB = 0;
    uint16_t m_TickCount = 0;
    uint8_t m_Unused1 = 0;
    uint16_t m_Unused2 = 0;
    uint16_t m_Unused3 = 0;
    uint8_t m_SetsPerPack = 0;
    uint8_t m_RateKey = 0;
};

// Conversions shared by both logger families.
class CGlobalTable
{
public:
    static constexpr int SampleCountCodes = 17;

    int CodeToSampleCount(uint8_t code) const;
    int SampleCountToCode(int count) const;
    SamplePeriodRecord GetRateTiming(uint16_t rateIndex, int16_t extra) const;
};

class CQordaneProtocolTables : public CGlobalTable
{
public:
    static constexpr int TimingEntries = 20;

    void InitTables();
    int RateIndexToDeviceCode(int rateIndex, int unused = 0) const;
    int DeviceCodeToRateIndex(int code) const;
    int GetMaxRate(int channels) const;
    QordaneTimingEntry FindByCode(uint8_t code, uint8_t channels);
    void FindByKey(uint8_t timerA, uint8_t timerB, uint16_t ticks);
    SamplePeriodRecord GetSamplePeriod(int rateIndex, int16_t channels) const;

    const QordaneTimingEntry& Entry(int i) const { return m_Timing[i]; }
    const QordaneTimingEntry& CurrentEntry() const { return m_Current; }

    double m_AdcGain = 0.0;
    double m_AdcOffset = 0.0;

protected:
    QordaneTimingEntry m_Timing[TimingEntries];
    QordaneTimingEntry m_Current;
};

// The Tallyon rate word: unit in the top byte (0 per second, 1 per minute,
// 2 per hour) and samples per unit in the low 24 bits.
class CTallyonProtocolTables : public CGlobalTable
{
public:
    int RateIndexToDeviceCode(int rateIndex, int channels) const;
    int DeviceCodeToRateIndex(int code) const;
    int GetMaxRate(int channels) const;
    SamplePeriodRecord GetSamplePeriod(int16_t rateIndex, int16_t extra) const;

    static constexpr int MakeRateWord(int unit, int count) { return (unit << 24) | count; }
};
