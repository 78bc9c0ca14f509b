#include "fuzz/QordaneParserFuzz.h"

#include "Base/Timing.h"
#include "Core/Protocols/QordaneProtocolHandler.h"
#include "Core/Sensors/SensorInfo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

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

// Keeps every stored row.
class CRecordingHandler : public CQordaneProtocolHandler
{
public:
    CRecordingHandler() : CQordaneProtocolHandler(nullptr, nullptr) { InitTables(); }
    std::vector<std::vector<double>> m_Rows;

protected:
    void StoreRow(const double* values, int count, const quint8*) override
    {
        m_Rows.emplace_back(values, values + count);
        ++m_ChannelBlock.m_SampleCounts[0];
    }
};

// Kinds 1 to 6 of the fuzz catalogue: four formats, one the decoder does
// not know, and a factory-gain A/D.
const CSensorInfo& FuzzCatalogue()
{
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
    return catalogue;
}

void NoStopDelay()
{
    // Stop requests wait before they go out; a fuzz run must not.
    static const bool scaled = [] {
        Timing::SetScale(1e-6);
        return true;
    }();
    Q_UNUSED(scaled);
}

// Each input begins from the state of a fresh handler: an empty ring, the
// fuzz catalogue, the identity line, no sensors, no trigger, no run.
void Fresh(CQordaneProtocolHandler* h)
{
    NoStopDelay();
    h->m_pSensorInfo = &FuzzCatalogue();
    h->Reset();
    h->ToSync();
    h->m_nSensors = 0;
    std::fill(std::begin(h->m_SensorKinds), std::end(h->m_SensorKinds), quint8(0));
    h->m_AdcGain = 1.0;
    h->m_AdcOffset = 0.0;
    h->m_SamplesReceived = -1;
    h->m_TriggerType = 0;
    h->m_TriggerRow = 0;
    h->m_StopRepeats = 0;
    std::fill(std::begin(h->m_ChannelBlock.m_SampleCounts), std::end(h->m_ChannelBlock.m_SampleCounts), 0);
}

// What a raw sample of a format reads with gain 1 and offset 0, worked out
// here on its own rather than by the decoder under test.
double Expected(int format, uint32_t raw)
{
    switch (format) {
    case 0x1000:
        return double(raw & 0x0FFF);
    case 0x2000:
        return double(raw & 0xFFFFFFF0u) / 2.4e7;
    case 0x3000:
        return double(int32_t(raw));
    default:
        return double(int32_t(raw)) / 2.4e7 * 0.5 * 342.0;
    }
}
}  // namespace

bool QordaneCleanStreamDecodes(const uint8_t* data, size_t size)
{
    if (size < 4)
        return true;
    static CRecordingHandler handler;
    CRecordingHandler* h = &handler;
    Fresh(h);
    h->m_Rows.clear();
    // Channel formats: 1 to 4 channels, each 12-bit A/D, timer, counter or echo.
    const int channels = 1 + data[0] % 4;
    int formats[4] = {};
    int setWidth = 0;
    h->m_nSensors = qint16(channels);
    std::fill(std::begin(h->m_SensorKinds), std::end(h->m_SensorKinds), quint8(0));
    for (int c = 0; c < channels; ++c) {
        const int kind = 1 + ((data[1] >> (2 * c)) & 3);
        h->m_SensorKinds[c] = quint8(kind);
        formats[c] = FuzzCatalogue().m_Sensors[kind].m_SampleFormat;
        setWidth += formats[c] == 0x1000 ? 2 : 4;
    }
    h->m_bSnapshotPending = false;
    h->m_bRunning = false;
    h->m_bDataRequestOpen = true;
    h->m_bEndPending = true;
    // Fastest rate: the entry's sets per pack, as many as fit; else one set.
    h->m_DeviceRateCode = (data[0] & 0x80) ? 10 : 5;
    h->FindByCode(10, quint8(channels));
    int sets = h->SetsPerPack();
    if (sets * setWidth > Qordane::PackDataBytes)
        sets = Qordane::PackDataBytes / setWidth;
    if (sets < 1)
        return true;
    const quint8 map[4] = {0, 1, 2, 3};
    h->m_RequestedChannels.Publish(map, channels);

    // The rows: the input's bytes from byte 4 on, one set after the other.
    const uint8_t* values = data + 4;
    int rows = int((size - 4) / size_t(setWidth));
    if (rows == Qordane::EndlessSampleCount)
        --rows;  // that count never ends a run
    if (rows < 1)
        return true;
    h->m_LoggerSampleCount = rows;
    QByteArray stream;
    for (int first = 0; first < rows; first += sets) {
        stream.append("\x3D\xB7\x09", 3);
        stream.append(char(first / sets));
        QByteArray pack(reinterpret_cast<const char*>(values + first * setWidth),
                        std::min(sets, rows - first) * setWidth);
        pack.append(Qordane::PackDataBytes - pack.size(), '\0');
        stream.append(pack);
    }
    LoggerCommand current;
    current.m_Command = quint8(LoggerCommandCode::Run);
    uint32_t seed = data[2] | uint32_t(data[3]) << 8 | 1u;
    for (int at = 0; at < stream.size();) {
        seed = seed * 1103515245u + 12345u;
        const int chunk = std::min(stream.size() - at, int(1 + (seed >> 16) % 67));
        h->Push(chunk, reinterpret_cast<const unsigned char*>(stream.constData() + at));
        at += chunk;
        for (int guard = 0; guard <= 4 * stream.size() + 8 && h->HasNeededBytes() && h->ParseReceivedData(&current);
             ++guard) {
        }
    }
    // The line is quiet behind the last pack.
    h->SettleHeldPack(&current, true);

    bool same = int(h->m_Rows.size()) == rows;
    for (int r = 0; same && r < rows; ++r) {
        const uint8_t* set = values + r * setWidth;
        same = int(h->m_Rows[size_t(r)].size()) == channels;
        for (int c = 0; same && c < channels; ++c) {
            const int w = formats[c] == 0x1000 ? 2 : 4;
            uint32_t raw = 0;
            for (int i = 0; i < w; ++i)
                raw = raw << 8 | set[i];
            set += w;
            const double got = h->m_Rows[size_t(r)][size_t(c)];
            same = got == Expected(formats[c], raw) || (std::isnan(got) && std::isnan(Expected(formats[c], raw)));
        }
    }
    if (!same)
        std::fprintf(stderr, "clean stream: %d rows encoded, %d stored or a value differs\n", rows,
                     int(h->m_Rows.size()));
    return same;
}

void FuzzQordaneParser(const uint8_t* data, size_t size)
{
    if (size < 3)
        return;
    static CFuzzHandler handler;
    CFuzzHandler* h = &handler;
    Fresh(h);
    h->m_LoggerSampleCount = 50;
    h->m_GateCount = 1;
    h->m_bStatusArrived = true;
    h->m_bSnapshotPending = (data[1] & 0x80) != 0;
    h->m_DeviceRateCode = (data[1] & 1) ? 10 : 5;
    h->FindByCode(10, quint8(1 + (data[1] >> 1) % 8));
    h->m_nRunChannels = (data[1] >> 4) & 7;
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
    // A clean stream made of the same bytes decodes to exactly its rows.
    if (!QordaneCleanStreamDecodes(data, size))
        std::abort();
}
