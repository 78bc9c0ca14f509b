#include "fuzz/QordaneParserFuzz.h"

#include "Base/Timing.h"
#include "Core/Protocols/QordaneProtocolHandler.h"
#include "Core/Sensors/SensorInfo.h"

#include <algorithm>

namespace {
const quint8 kCommands[8] = {0, 1, 5, 15, 17, 18, 22, 23};

class CFuzzHandler : public CQordaneProtocolHandler
{
public:
    CFuzzHandler() : CQordaneProtocolHandler(nullptr, nullptr) { InitTables(); }

protected:
    void StoreRow(const double* values, int count, const quint8*) override
    {
        for (int i = 0; i < count; ++i)
            m_Sum += values[i];
        ++m_ChannelBlock.m_SampleCounts[0];
    }

private:
    double m_Sum = 0.0;
};
}  // namespace

void FuzzQordaneParser(const uint8_t* data, size_t size)
{
    if (size < 3)
        return;
    static CSensorInfo catalogue = [] {
        CSensorInfo info;
        const unsigned short formats[6] = {0x1000, 0x2000, 0x3000, 0x4000, 0x77, 0x1000};
        for (int k = 0; k < 6; ++k) {
            CSensorRecord& r = info.m_Sensors[1 + k];
            r.m_IdWindowLow = quint16(100 * (k + 1));
            r.m_IdWindowHigh = quint16(100 * (k + 2));
            r.m_SampleFormat = formats[k];
            r.m_UseFactoryCorrection = k == 5 ? 1 : 0;
            r.m_ZeroOffset = 2000;
        }
        return info;
    }();
    // Stop requests wait before they go out; a fuzz run must not.
    static const bool scaled = [] {
        Timing::SetScale(1e-6);
        return true;
    }();
    Q_UNUSED(scaled);
    static CFuzzHandler handler;
    CFuzzHandler* h = &handler;
    // Each input begins from the state of a fresh handler.
    h->m_pSensorInfo = &catalogue;
    h->Reset();
    h->ToSync();
    h->m_nSensors = 0;
    std::fill(std::begin(h->m_SensorKinds), std::end(h->m_SensorKinds), quint8(0));
    h->m_AdcGain = 1.0;
    h->m_AdcOffset = 0.0;
    h->m_LoggerSampleCount = 50;
    h->m_SamplesReceived = -1;
    h->m_TriggerType = 0;
    h->m_TriggerRow = 0;
    h->m_GateCount = 1;
    h->m_StopRepeats = 0;
    h->m_bStatusArrived = true;
    h->m_bSnapshotPending = (data[1] & 0x80) != 0;
    h->m_DeviceRateCode = (data[1] & 1) ? 10 : 5;
    h->FindByCode(10, quint8(1 + (data[1] >> 1) % 8));
    h->m_nRunChannels = (data[1] >> 4) & 7;
    std::fill(std::begin(h->m_ChannelBlock.m_SampleCounts), std::end(h->m_ChannelBlock.m_SampleCounts), 0);
    LoggerCommand current;
    current.m_Command = kCommands[data[0] % 8];
    current.m_FirmwareState = quint8(data[0] >> 6);
    current.m_Mode = data[0] & 8 ? 1 : 0;
    uint32_t seed = data[2] | 1u;
    size_t at = 3;
    while (at < size) {
        seed = seed * 1103515245u + 12345u;
        const size_t chunk = std::min<size_t>(size - at, 1 + (seed >> 16) % 67);
        h->Push(int(chunk), data + at);
        at += chunk;
        // Each step consumes a byte or changes state: never more steps than that.
        for (size_t guard = 0; guard <= 4 * size + 8 && h->HasNeededBytes() && h->ParseReceivedData(&current); ++guard) {
        }
    }
}
