#include "fuzz/TallyonParserFuzz.h"

#include "Core/Protocols/TallyonProtocolHandler.h"
#include "Core/Sensors/SensorInfo.h"


namespace {
const unsigned short kFormats[8] = {0, 1, 3, 4, SampleAnalog12Bit, SampleTimer24MHz, SampleEventCounter,
                                    SampleTimeOfFlight};

class CFuzzHandler : public CTallyonProtocolHandler
{
public:
    CFuzzHandler() : CTallyonProtocolHandler(nullptr, nullptr) {}

protected:
    void StoreRow(const double* values, int count, const quint8*, bool) override
    {
        for (int i = 0; i < count; ++i)
            m_Sum += values[i];
    }

private:
    double m_Sum = 0.0;
};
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
    // Some inputs come with a run's packet size and count, so that the
    // packet index checks and the placement of rows are exercised.
    if (data[2] & 0x80) {
        h->m_RunPacketSamples = 10;
        h->m_RunSampleTotal = (data[2] & 0x40) ? 50 : 0;
    }
    uint32_t seed = data[2] | 1u;
    size_t at = 3;
    while (at < size) {
        seed = seed * 1103515245u + 12345u;
        const size_t chunk = std::min<size_t>(size - at, 1 + (seed >> 16) % 97);
        h->Push(int(chunk), data + at);
        at += chunk;
        // Each step either consumes bytes or waits for more: never more steps than bytes.
        for (size_t guard = 0; guard <= size && h->HasNeededBytes() && h->ProcessReceivedData(); ++guard) {
        }
    }
}
