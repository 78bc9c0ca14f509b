#pragma once
#include "sim/PtyDevice.h"

#include <QByteArray>
#include <QVector>
#include <atomic>
#include <cstdint>

// A simulated Qordane link device behind a pseudo-terminal. It reads the
// host's fixed-length requests, answers with the device frames (handshake,
// 61-byte status records that echo the set-up frames, acknowledgements,
// 29-byte data packs paced by the rate code, gate-time reports) and has knobs
// for the faults a real link shows. Runs on its own thread; every setter is
// safe at any time.
//
// Behaviour where the frame layouts leave the device open:
// - a run streams until a Stop request; ending a run by its sample count is
//   the host's job (it has to, since the host applies level triggers itself);
// - the sampled channels are the connected sensors in channel order up to the
//   first empty channel (what the status record identifies), two bytes for a
//   12-bit A/D sensor and four for timer, counter and echo sensors;
// - at rate code 10 a pack carries the sets per pack of the first set-up
//   frame, as many as fit into its 28 data bytes; at every other code one set;
// - a snapshot is answered with opcode 03 and a 29-byte pack that the host
//   skips, then an ordinary data pack (opcode 09) with one sample set;
// - a timing run is acknowledged (0C), then each configured gate event is
//   reported (opcode 11) with 2 times, or 4 when the request asked for 2 gates;
// - a Run that arrives while the run it asked for streams (a resend whose
//   first copy was received) is acknowledged and the run goes on.
class CQordaneSim : public CPtyDevice
{
public:
    static constexpr int Channels = 8;
    static constexpr int StatusSize = 61;
    static constexpr int PackSize = 29;
    static constexpr int HandshakeSize = 28;

    struct Sensor {
        uint16_t m_Id = 0;           // identification value, 12 bits
        uint16_t m_Format = 0x1000;  // 0x1000 A/D, 0x2000 timer, 0x3000 counter, 0x4000 echo
        uint16_t m_Reading = 2048;   // raw A/D reading in status records
    };

    CQordaneSim();
    ~CQordaneSim() override;

    // Identity and content. Sensors sit on channels 1.. in order.
    void SetVersions(uint8_t major, uint8_t minor, uint8_t secondMajor, uint8_t secondMinor);
    void SetReferences(int16_t s1, int16_t s2);
    void SetSensors(const QVector<Sensor>& sensors);
    void SetAutoDetect(bool on);
    void SetBootloaderMode(bool on);
    // Gate events of the next timing runs, each t1..t4 (t3, t4 only sent for two gates).
    // A resent timing request (the same bytes, nothing else between) is
    // acknowledged without reporting the events again.
    void SetGateEvents(const QVector<QVector<uint32_t>>& events);

    // Fault knobs beside the line's.
    void SetIgnoreStatusRequests(bool on);  // answers everything but status requests
    void HangUpAfterPacks(int packs);    // closes the line; -1 never
    void SetFastAsPossible(bool on);     // unpaced data packs
    // Raw values the next runs send: row i for sample i, one value per
    // sampled channel; samples past the rows take SampleValue.
    void SetSampleValues(const QVector<QVector<uint32_t>>& rows);
    // After this many data packs of the run the device restarts: it sends
    // its handshake, now with these references, and streams on or stops.
    // -1 never; it happens once.
    void RestartAfterPacks(int packs, bool streamOn, int16_t s1, int16_t s2);

    // Each reply with this opcode stalls on the line for `ms` after its
    // opcode, before its payload (0: no stall).
    void StallReply(uint8_t opcode, int ms);

    // What happened.
    int PacksSent() const { return m_nPacks.load(); }
    // The relay outputs as the relay requests left them (bits 4 to 7).
    uint8_t RelayMask() const { return uint8_t(m_nRelay.load()); }
    // One row of raw values (as sent, before any masking) per sample set in
    // data packs since the last Run request.
    QVector<QVector<uint32_t>> Rows() const;
    // The raw value of one sample; width 2 carries junk in the top nibble.
    static uint32_t SampleValue(int sample, int channel, int width);
    static int SampleWidth(uint16_t format);
    // Seconds between sample sets for a rate code and channel count; 0 for
    // manual sampling (code 0) and unknown codes.
    static double CodePeriod(int code, int channels);
    QByteArray StatusRecord() const;

protected:
    int FrameLength(const QByteArray& input) const override;
    uint8_t RequestOpcode(const QByteArray& frame) const override { return uint8_t(frame[2]); }
    void HandleFrame(const QByteArray& f) override;
    void Pump() override;
    void ActOnStop() override;

private:
    void Reply(uint8_t opcode, const QByteArray& payload = QByteArray());
    QByteArray MakeStatus() const;  // call with m_Mutex held
    QVector<int> Widths() const;    // call with m_Mutex held
    QByteArray NextPackData(int sets);
    void SendPack(const QByteArray& data);
    QByteArray HandshakePayload() const;  // call with m_Mutex held

    uint8_t m_Versions[4] = {2, 15, 1, 3};
    int16_t m_S1 = 3000;
    int16_t m_S2 = 1000;
    QVector<Sensor> m_Sensors;
    QVector<QVector<uint32_t>> m_GateEvents;
    // The timing request under way; the same request again, with nothing
    // between, is a resend of it: answered, but its gates are not run again.
    QByteArray m_TimingRequest;
    QByteArray m_Setup1;  // the 28 payload bytes of the last first set-up frame
    QByteArray m_Setup2;  // the 7 payload bytes of the last second set-up frame
    bool m_bAutoDetect = true;
    QVector<QVector<uint32_t>> m_Rows;
    QVector<QVector<uint32_t>> m_Chosen;
    int m_nRestartAfter = -1;
    bool m_bStreamOnRestart = false;
    int16_t m_RestartS1 = 0;
    int16_t m_RestartS2 = 0;

    std::atomic<bool> m_bBootloader{false};
    std::atomic<bool> m_bIgnoreStatus{false};
    std::atomic<int> m_nHangUpAfter{-1};
    std::atomic<bool> m_bFast{false};
    std::atomic<int> m_nStallOpcode{-1};
    std::atomic<int> m_nStallMs{0};
    std::atomic<int> m_nPacks{0};
    std::atomic<int> m_nRelay{0};

    // Thread-only state.
    int64_t m_StartNs = 0;
    int m_nStreamSets = 0;   // sets sent since the run began
    int m_nSetsPerPack = 1;
    double m_Period = 0.0;   // 0: unpaced
    uint8_t m_PackSeq = 0;
};
