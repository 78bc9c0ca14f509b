#include "fuzz/TallyonParserFuzz.h"

#include "Core/Protocols/TallyonProtocolHandler.h"
#include "Core/Sensors/SensorInfo.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {
const unsigned short kFormats[8] = {0, 1, 3, 4, SampleAnalog12Bit, SampleTimer24MHz, SampleEventCounter,
                                    SampleTimeOfFlight};

class CFuzzHandler : public CTallyonProtocolHandler
{
public:
    CFuzzHandler() : CTallyonProtocolHandler(nullptr, nullptr) {}

    // Rows kept for the clean-stream check, with their sample numbers.
    bool m_bKeepRows = false;
    std::vector<double> m_Values;
    std::vector<qint64> m_Samples;

protected:
    void StoreRow(const double* values, int count, const quint8*, bool) override
    {
        for (int i = 0; i < count; ++i)
            m_Sum += values[i];
        if (m_bKeepRows) {
            m_Values.insert(m_Values.end(), values, values + count);
            m_Samples.push_back(m_RowSample);
        }
    }

private:
    double m_Sum = 0.0;
};

quint32 BigEndian(const uint8_t* p, int width)
{
    quint32 v = 0;
    for (int i = 0; i < width; ++i)
        v = v << 8 | p[i];
    return v;
}

// What a sample of each format decodes to, written apart from the decoder.
double Expected(unsigned short format, const uint8_t* p)
{
    switch (format) {
    case 1: case 3: return double(BigEndian(p, 2));
    case SampleEventCounter: return double(qint32(BigEndian(p, 4)));
    case SampleTimer24MHz: return double(qint32(BigEndian(p, 4) & ~0xFu)) / 24000000.0;
    case SampleTimeOfFlight: return double(qint32(BigEndian(p, 4))) / 24000000.0 * 0.5 * 342.0;
    default: return double(BigEndian(p, 2) & 0xFFFu);
    }
}

// Each step either consumes bytes or waits for more: never more steps than bytes.
void Drain(CFuzzHandler* h, size_t size)
{
    for (size_t guard = 0; guard <= size && h->HasNeededBytes() && h->ProcessReceivedData(); ++guard) {
    }
}

// The bytes in pieces of varying size, then the line pauses.
void Feed(CFuzzHandler* h, const uint8_t* data, size_t size, uint32_t seed)
{
    size_t at = 0;
    while (at < size) {
        seed = seed * 1103515245u + 12345u;
        const size_t chunk = std::min<size_t>(size - at, 1 + (seed >> 16) % 97);
        h->Push(int(chunk), data + at);
        at += chunk;
        Drain(h, size);
    }
    for (size_t guard = 0; guard <= size && h->LineQuiet(); ++guard)
        Drain(h, size);
}

// A clean line: the input's bytes become the samples of a run of whole,
// numbered packets. Whatever the values spell, the rows stored are exactly
// the rows encoded, each at its own sample number, and the run ends at its
// count. A difference stops the fuzzer.
void CheckCleanStream(CFuzzHandler* h, const uint8_t* data, size_t size, const unsigned short* formats)
{
    const int channels = 1 + data[0] % 4;
    const int perPacket = 1 + data[3] % 16;
    int widths[4];
    int rowBytes = 0;
    for (int c = 0; c < channels; ++c) {
        widths[c] = h->ChannelWidth(c, false);
        rowBytes += widths[c];
    }
    const uint8_t* values = data + 4;
    const int rows = std::min(400, int(size - 4) / rowBytes);
    if (rows <= 0)
        return;
    h->m_nRunChannels = channels;
    h->m_RequestedChannels.Publish(h->m_ChannelMap, channels);
    h->m_RunPacketSamples = perPacket;
    h->m_RunSampleTotal = rows;
    h->m_bRunRequested = true;
    std::vector<uint8_t> stream = {0x3D, 0xB7, 0x01, 0x01};
    for (int first = 0, index = 0; first < rows; first += perPacket, ++index) {
        const int samples = std::min(perPacket, rows - first);
        const int bytes = samples * rowBytes;
        // Both ways of filling the length byte.
        const int length = (data[2] & 1) ? std::min(255, 7 + bytes) : 7;
        const uint8_t header[10] = {0x3D, 0xB7, uint8_t(length), 0x09, uint8_t(index >> 24), uint8_t(index >> 16),
                                    uint8_t(index >> 8), uint8_t(index), uint8_t(samples >> 8), uint8_t(samples)};
        stream.insert(stream.end(), header, header + 10);
        stream.insert(stream.end(), values + first * rowBytes, values + first * rowBytes + bytes);
    }
    h->m_bKeepRows = true;
    h->m_Values.clear();
    h->m_Samples.clear();
    Feed(h, stream.data(), stream.size(), data[2] | 1u);
    h->m_bKeepRows = false;
    bool same = !h->m_bRunning && h->m_Samples.size() == size_t(rows) && h->m_Values.size() == size_t(rows * channels);
    for (int r = 0; same && r < rows; ++r) {
        same = h->m_Samples[size_t(r)] == r;
        const uint8_t* p = values + r * rowBytes;
        for (int c = 0; same && c < channels; p += widths[c], ++c) {
            const unsigned short format = formats[h->m_Channels[c].m_SensorKind - 70];
            same = h->m_Values[size_t(r * channels + c)] == Expected(format, p);
        }
    }
    if (!same)
        abort();
}
}  // namespace

void FuzzTallyonParser(const uint8_t* data, size_t size)
{
    if (size < 3)
        return;
    static CSensorInfo catalogue = [] {
        CSensorInfo info;
        for (int k = 0; k < 8; ++k) {
            info.m_Sensors[70 + k].m_SensorId = quint16(0x10 + k);
            info.m_Sensors[70 + k].m_SampleFormat = kFormats[k];
        }
        return info;
    }();
    // One handler for every input (its worker threads are costly to start);
    // each input begins from the state of a fresh handler.
    static CFuzzHandler handler;
    CFuzzHandler* h = &handler;
    h->m_pSensorInfo = &catalogue;
    h->Reset();
    h->ToSync();
    h->ResetVariables();
    h->m_bSnapshot = false;
    h->m_bDownload = false;
    h->m_bRunning = false;
    h->m_bFirmwareUpdate = false;
    // Some runs are asked for and not yet acknowledged: their first packet opens them.
    h->m_bRunRequested = (data[2] & 0x20) != 0;
    h->m_nRunChannels = data[0] % 33;
    for (int c = 0; c < CTallyonProtocol::MaxChannels; ++c) {
        h->m_ChannelMap[c] = quint8(c);
        h->m_Channels[c].m_SensorKind = 70 + ((data[1] >> (c % 8)) + c) % 8;
    }
    h->m_ExpectedPackets = 3;
    if ((data[2] & 0x10) && size > 4) {
        CheckCleanStream(h, data, size, kFormats);
        return;
    }
    // The run that opens reads the channels set here.
    h->m_RequestedChannels.Publish(h->m_ChannelMap, h->m_nRunChannels);
    // Some inputs come with a run's packet size and count, so that the
    // packet index checks and the placement of rows are exercised.
    if (data[2] & 0x80) {
        h->m_RunPacketSamples = 10;
        h->m_RunSampleTotal = (data[2] & 0x40) ? 50 : 0;
    }
    Feed(h, data + 3, size - 3, data[2] | 1u);
}
