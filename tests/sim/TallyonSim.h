#pragma once
#include "sim/PtyDevice.h"

#include <QByteArray>
#include <QVector>
#include <atomic>
#include <cstdint>

// A simulated Tallyon logger behind a pseudo-terminal. It answers the host's
// requests from the frame layouts, streams data packets paced by the sample
// rate (or as fast as the line takes them), and has knobs for the faults a
// real link shows. Runs on its own thread; every setter is safe at any time.
// Frames carry a length byte after the sync pair; image blocks in the
// bootloader announce theirs in the block head instead.
//
// Where the frame layouts leave the logger open: a Run that arrives while the
// run it asked for streams (a resend whose first copy was received) is
// acknowledged and the run goes on; each Stop gets its own acknowledgement.
class CTallyonSim : public CPtyDevice
{
public:
    struct Sensor {
        uint8_t m_Port = 0;
        uint16_t m_Id = 0;
        uint8_t m_Gain = 0;
        uint8_t m_Offset = 0;
        int m_Width = 2;  // bytes per sample (4: 32-bit sensors), in runs too when on a sampled port
    };
    struct TimingEvent {
        uint8_t m_Gate = 0;
        uint8_t m_Edge = 0;
        uint64_t m_Time = 0;  // 40 bits on the wire
    };

    CTallyonSim();
    ~CTallyonSim() override;

    // Identity and content.
    void SetHelloId(const QByteArray& sixBytes);
    void SetSensors(const QVector<Sensor>& sensors);
    void SetStoredSamples(int count);            // what a Download finds
    void SetTimingEvents(const QVector<TimingEvent>& events);
    void SetBootloaderMode(bool on);
    void SetRejectImage(bool reject);

    // Fault knobs beside the line's.
    void HangUpAfterPackets(int packets);        // closes the master; -1 never
    void SetFastAsPossible(bool on);
    void SetTriggerDelayMs(int ms);              // level-triggered runs start late
    // How the length byte of a data packet is filled: the opcode and the
    // header alone (7), those and the samples (capped at 255), or 255.
    enum class LengthByte { Header, WithSamples, Max };
    void SetDataLengthByte(LengthByte form);
    // Faults of one data packet of the next runs, counted from 0 in each run.
    enum class PacketFault {
        Noise,     // `bytes` written just before the packet
        Cut,       // only `keep` of the packet's data bytes are written
        Drop,      // the packet is never written; with `keep` above 1, that many packets from it (a silence)
        Repeat,    // the packet is written twice
        ShutDown,  // the logger switches off after the packet: shutdown frame, no more data
        Restart,   // the logger restarts after the packet: no more data, an unasked Hello answer
    };
    void AddPacketFault(int packet, PacketFault fault, int keep = 0, const QByteArray& bytes = QByteArray());
    // Chosen bytes written over the generated samples of run packets (counted
    // from 0 in each run) at a byte offset of their data; the rows kept as
    // sent are the overlaid ones. Bytes past the data's end are not written.
    struct Overlay {
        int m_Packet = 0;
        int m_Offset = 0;
        QByteArray m_Bytes;
    };
    void SetOverlays(const QVector<Overlay>& overlays);

    // What happened.
    int PacketsSent() const { return m_nPackets.load(); }
    bool IsBootloader() const { return m_bBootloader.load(); }
    // One row of raw values per sample of the last run, snapshot or download
    // that the line delivered whole, and the sample number of each.
    QVector<QVector<uint32_t>> Rows() const;
    QVector<int> RowSamples() const;
    QByteArray ReceivedImage() const;
    // The 4-byte sample width of a run channel follows its format byte (2).
    static uint32_t SampleValue(int sample, int channel, int width);
    static uint16_t Crc16(const QByteArray& data);

protected:
    int FrameLength(const QByteArray& input) const override;
    uint8_t RequestOpcode(const QByteArray& frame) const override { return uint8_t(frame[3]); }
    void HandleFrame(const QByteArray& f) override;
    void Pump() override;

private:
    struct Stream {
        int total = 0;           // 0: until Stop
        int sent = 0;
        int perPacket = 1;
        double rate = 1.0;       // samples per second
        QVector<int> widths;     // bytes per channel
        int64_t startNs = 0;
        int packetIndex = 0;
        bool download = false;
    };

    void ReplyHello();
    QVector<int> SensorWidths() const;  // call with m_Mutex held
    void Reply(uint8_t opcode, const QByteArray& payload = QByteArray(), int lengthExtra = 0);
    void SendPacket(Stream& s, int samples);
    void StartStream(int total, int perPacket, double rate, const QVector<int>& widths, bool download);
    void ActOnStop() override;

    // Guarded by m_Mutex.
    QByteArray m_HelloId;
    QVector<Sensor> m_Sensors;
    QVector<TimingEvent> m_TimingEvents;
    int m_nStoredSamples = 0;
    QVector<QVector<uint32_t>> m_Rows;
    QVector<int> m_RowSamples;
    struct Fault {
        int m_Packet = 0;
        PacketFault m_Kind = PacketFault::Noise;
        int m_Keep = 0;
        QByteArray m_Bytes;
    };
    QVector<Fault> m_Faults;
    QVector<Overlay> m_Overlays;
    QByteArray m_Image;
    uint32_t m_ImageSize = 0;
    int m_nRateWord = 1;
    int m_nSampleCount = 100;

    std::atomic<bool> m_bBootloader{false};
    std::atomic<bool> m_bRejectImage{false};
    std::atomic<int> m_nHangUpAfter{-1};
    std::atomic<bool> m_bFast{false};
    std::atomic<int> m_nTriggerDelayMs{0};
    std::atomic<LengthByte> m_LengthByte{LengthByte::Header};
    std::atomic<int> m_nPackets{0};

    // Thread-only state.
    Stream m_Stream;
};
