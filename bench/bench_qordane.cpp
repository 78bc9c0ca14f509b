// The link device's receive road without a port: data packs of the fastest
// rate through the ring, the state machine and the decoder.
#include "Base/Timing.h"
#include "Core/Protocols/QordaneProtocolHandler.h"
#include "protocols/QordaneFixtures.h"

#include <benchmark/benchmark.h>
#include <memory>

using namespace QordaneFixtures;

namespace {
class CBenchHandler : public CQordaneProtocolHandler
{
public:
    CBenchHandler() : CQordaneProtocolHandler(nullptr, nullptr) { InitTables(); }
    double m_Sum = 0.0;

protected:
    void StoreRow(const double* values, int count, const quint8*) override
    {
        for (int i = 0; i < count; ++i)
            m_Sum += values[i];
    }
};

// One channel at code 10: 13 sets a pack, 1000 packs.
QByteArray Packs(int packs)
{
    QByteArray samples;
    for (int i = 0; i < 13; ++i)
        samples += Be16(i * 300);
    QByteArray stream;
    for (int p = 0; p < packs; ++p)
        stream += PackFrame(samples);
    return stream;
}
}  // namespace

static void BM_QordaneParsePacks(benchmark::State& state)
{
    auto catalogue = MakeCatalogue();
    auto h = std::make_unique<CBenchHandler>();
    h->m_pSensorInfo = catalogue.get();
    h->m_AdcGain = 1.0;
    QordaneFixtures::Status s;
    s.m_Ids = {150};
    s.m_RateCode = 10;
    s.m_Entry = Entry(1, 11, 1);
    s.m_SampleCount = Qordane::EndlessSampleCount;
    const QByteArray status = s.Payload();
    h->StatusRes(reinterpret_cast<const quint8*>(status.constData()));
    h->m_nRunChannels = 1;
    const QByteArray stream = Packs(1000);
    const int chunk = int(state.range(0));
    LoggerCommand current;
    for (auto _ : state) {
        h->m_SamplesReceived = 0;
        for (int at = 0; at < stream.size(); at += chunk) {
            const int n = qMin(chunk, stream.size() - at);
            h->Push(n, reinterpret_cast<const unsigned char*>(stream.constData() + at));
            while (h->HasNeededBytes() && h->ParseReceivedData(&current)) {
            }
        }
    }
    benchmark::DoNotOptimize(h->m_Sum);
    state.SetBytesProcessed(int64_t(state.iterations()) * stream.size());
    state.SetItemsProcessed(int64_t(state.iterations()) * 13000);
}
// 19 bytes is what one 10 ms receive poll brings at 19200 baud.
BENCHMARK(BM_QordaneParsePacks)->Arg(19)->Arg(8192);

BENCHMARK_MAIN();
