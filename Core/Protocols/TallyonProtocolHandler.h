#pragma once
#include "Base/ThreadWorker.h"
#include "Core/Protocols/TallyonProtocol.h"

#include <QElapsedTimer>
#include <QIODevice>
#include <QMutex>
#include <QSemaphore>
#include <atomic>
#include <vector>

class CDataManager;

enum TallyonParserState : quint16 {
    TALLYON_STATE_WAIT_SYNC1 = 100,
    TALLYON_STATE_WAIT_SYNC2 = 101,
    TALLYON_STATE_LENGTH_AND_OPCODE = 102,
    TALLYON_STATE_RESPOND_TO_STATUS = 103,
    TALLYON_STATE_RESPOND_TO_KEEP_ALIVE = 104,
    TALLYON_STATE_STREAMING_DATA_PACKET_HEADER = 105,
    TALLYON_STATE_STREAMING_DATA_PACKET_DATA = 106,
    TALLYON_STATE_RESPOND_TO_HELLO = 107,
    TALLYON_STATE_ACK_RUN = 108,
    TALLYON_STATE_ACK_STOP = 109,
    TALLYON_STATE_SHUTDOWN = 110,
    TALLYON_STATE_ACK_GOODBYE = 111,
    TALLYON_STATE_RESPOND_TO_DOWNLOAD = 112,
    TALLYON_STATE_ACK_SET_CALIBRATION = 113,
    TALLYON_STATE_ACK_BOOTLOADER_ENTER = 114,
    TALLYON_STATE_ACK_BOOTLOADER_LEAVE = 115,
    TALLYON_STATE_ACK_BOOTLOADER_INFO = 116,
    TALLYON_STATE_ACK_BOOTLOADER_INFO_PACKET = 117,
    TALLYON_STATE_ACK_SNAPSHOT = 118,
    TALLYON_STATE_ACK_SET_RANGE = 119,
    TALLYON_STATE_ACK_WRITE_SENSOR_ID = 120,
    TALLYON_STATE_TRIGGER = 121,
    TALLYON_STATE_TIMING_EVENT = 122,
    // The payload of a frame the parser does not know, dropped whole.
    TALLYON_STATE_SKIP_FRAME = 123,
};

// Turns the bytes the logger sends into protocol state, stored samples and
// hub signals, and releases the transmitter's acknowledgement wait.
class CTallyonProtocolHandler : public CTallyonProtocol
{
public:
    CTallyonProtocolHandler(CSettings* settings, CRunContext* logic);
    ~CTallyonProtocolHandler() override;

    // One step of the receive state machine: 1 when it consumed bytes or
    // changed state, 0 when the ring holds too few bytes for the state.
    quint32 ProcessReceivedData();
    // Back to looking for a frame's first sync byte.
    void ToSync();

    void SignalAck();
    void ResetAck();
    bool WaitAck(int milliseconds);

    void PreRunReqHandler();
    // A Stop went unanswered through all its resends: the run ends here.
    void StopUnanswered();
    // The line has been quiet for a moment: a packet that is all here with
    // nothing behind it is taken whole. True when it consumed bytes.
    bool LineQuiet();
    // The line is closing: what is waiting is settled before the ring goes.
    void SettleLineEnd();
    // Turns a queued command into its request; codes without one send nothing.
    void SendCommandHandler(const LoggerCommand* command, quint32 unused = 0);
    void StartKeepAliveTimer();
    void StampKeepAliveData();
    void StampKeepAliveStatus();
    static void KeepAliveTimerFun(void* self);
    static void FirmwareWatchdogFun(void* self);
    void StopKeepAlive();

    // Firmware update through the bootloader. The image is the logic
    // manager's firmware file unless m_pFirmwareImage names another device.
    bool EnterBootloaderInfoModeReq();
    bool SendNextFirmwareBlock();
    void BootloaderDataPacketReq(const quint8* data, int n);
    void LeaveBootloaderModeReq();
    void ReportFirmwareProgress(int percent, const QString& text);
    QIODevice* m_pFirmwareImage = nullptr;

    // Bytes one sample of channel c occupies in a data packet; the parser
    // sizes packets with it and the decoder consumes exactly that.
    int ChannelWidth(int channel, bool tableChannels) const;
    void DecodeSamples(const quint8* data, int bytes, bool snapshot);

    std::atomic<bool> m_bPortOpen{false};
    std::atomic<bool> m_bConnected{false};
    std::atomic<bool> m_bRunning{false};
    std::atomic<bool> m_bTransferStarted{false};
    std::atomic<bool> m_bFirmwareUpdate{false};
    std::atomic<bool> m_bDownload{false};
    std::atomic<bool> m_bSnapshot{false};
    std::atomic<bool> m_bUpdateFinished{false};
    std::atomic<bool> m_bBluetoothPort{false};
    // A Run request went out and its run is not open yet: its first data
    // packet opens it when the acknowledgement is late or lost.
    std::atomic<bool> m_bRunRequested{false};
    // The open run was opened by its first data packet.
    std::atomic<bool> m_bRunOpenedByData{false};
    std::atomic<qint32> m_nRunRateIndex{0};
    std::atomic<quint16> m_ParserState{TALLYON_STATE_WAIT_SYNC1};
    std::atomic<quint16> m_DetectionState{0};
    ILogger* m_pOwnLogger = nullptr;
    LoggerChannelBlock m_ChannelBlock;
    // The data store in use; null means the logic manager's.
    CDataManager* m_pDataManager = nullptr;

    // Keep-alive stamps in milliseconds of a monotonic clock.
    std::atomic<qint64> m_KeepAliveDataTimeStamp{0};
    qint64 m_KeepAliveTimeOldStamp = 0;
    // Reset by the parser thread when data re-arms the watchdog, counted by
    // the watchdog's own thread.
    std::atomic<int> CountWarn{0};
    CThreadWorker m_KeepAliveWorker;
    // Ends an update whose bootloader stopped answering.
    CThreadWorker m_FirmwareWatchdog;
    std::atomic<qint64> m_FirmwareDeadline{0};
    // Latest timing-event time in microseconds (40 bits on the wire).
    qint64 m_LastTimingTime = 0;
    // Samples of the current run or download the line lost (gaps between
    // packet indexes, packets cut short); parser thread only.
    qint64 m_LostSamples = 0;

protected:
    // The sample number of the run that the row handed to StoreRow has: a
    // row after a lost packet keeps its own number.
    qint64 m_RowSample = 0;
    // Hands one decoded row to the data store. The rows of a packet are
    // collected and stored together when the packet is decoded, before any
    // of them is announced.
    virtual void StoreRow(const double* values, int count, const quint8* channelMap, bool kindsFromLogger);
    // The watchdog found a Bluetooth logger silent: reports the removal
    // "Timer Disconnection".
    virtual void KeepAliveLost();
    // Tells the plug-event handling that the logger's port is gone, as a
    // removal of a port with the Tallyon identity and the given name.
    void ReportLoggerRemoved(const QString& portName);

    CDataManager* DataStore() const;

private:
    // Stores the rows StoreRow collected, then announces `announce` new rows.
    void FlushRows(int announce);
    void StorePendingRows();
    std::vector<double> m_PendingRows;
    int m_nPendingRows = 0;
    int m_nPendingCount = 0;
    const quint8* m_pPendingMap = nullptr;
    qint64 m_PendingFirstSample = 0;
    bool m_bPendingKinds = false;
    // Set while DecodeSamples collects rows; StoreRow stores at once otherwise.
    bool m_bCollectRows = false;

    void GoTo(quint16 state, int need);
    int PacketChannels() const;
    int ChannelFormat(int channel, bool tableChannels, bool* factoryGain) const;
    void AppendChannel(int portCode, int kind, float gain, float offset);

    void StatusRes(const quint8* p, int n);
    void HelloRes(const quint8* p);
    void HelloHandler();
    void StatusHandler();
    void DownloadDataRes(const quint8* p, int n);
    void DownloadAckHandler();
    // What a data packet header is worth: noise to resynchronise on, a
    // repeat of a packet already stored, a packet to store, or one whose
    // index jumps ahead and waits for the bytes after it to confirm it.
    enum class HeaderVerdict { Untrusted, Repeat, Store, Provisional };
    HeaderVerdict JudgeHeader(qint64 index, int samples) const;
    // The m bytes at q begin a frame that may follow the packet being read
    // (fewer than four: they may still become one). A data packet header
    // must be the one the stream expects next.
    bool IsNextFrame(const quint8* q, int m) const;
    // A frame at offset k of the n bytes at p that is believable inside a
    // packet already found broken: a data packet header, a shutdown, a
    // restarted logger's Hello, or the answer to a Stop that was sent, each
    // followed by nothing yet or by a frame. `atEndOnly`: only an answer to
    // a Stop that ends exactly at the bytes received.
    bool CredibleFrameAt(const quint8* p, int n, int k, bool atEndOnly) const;
    bool IndexedPackets() const;
    // Packets whose indexes jumped ahead, kept until a header from a later
    // burst of bytes continues them (their rows are stored then) or the
    // stream shows them false (dropped). `countLost`: the run ends with them
    // unconfirmed, so their samples count as lost.
    void ConfirmHeld();
    void DropHeld(bool countLost);
    // The packet being read arrived whole (to `bytes`), or broken off at
    // `bytes` by the frame that starts there.
    void UsePacketBytes(const quint8* p, int bytes, bool whole);
    // A packet found broken: cut at the first believable frame inside it, or
    // kept whole when none is there. False when there is nothing to decide yet.
    bool SettleSuspectPacket(const quint8* p, int n, bool atEndOnly);
    quint32 PacketHeaderStep();
    quint32 PacketDataStep();
    void DataPacketHeader(const quint8* h);
    void DataPacketHandler(const quint8* data, int rows);
    void EndIfLast(qint64 first, int rows);
    void CountMissingTail(qint64 end);
    void OpenRunOnData();
    void ReportLostSamples();
    void SnapShotHandler(const quint8* data, int bytes);
    void RunAckHandler();
    void ExperimentStartedHandler(quint8 kind);
    void CreateDataEntry(quint8 kind);
    void PreRunResetVaribles();
    // Ends the open run once. `lineEnded`: the logger stopped sending
    // (switched off, restarted), so a packet it left unfinished is no loss.
    void ExperimentEndedHandler(bool lineEnded = false);
    void TriggerReachedHandler();
    void TimingEventHandler(const quint8* p);
    void ShutDownAckHAndler();
    void RunAckOnly(quint16 state);
    QIODevice* FirmwareFile() const;
    void BootLoaderInfoAckHandler();
    void BootLoaderInfoPacketAckHandler();
    void FinishFirmwareUpdate(bool success, const char* why);
    void ArmFirmwareWatchdog();

    QMutex m_AckMutex;
    QSemaphore m_AckSemaphore;
    QElapsedTimer m_Clock;
    int m_nPacketBytes = 0;
    // Placement of the data packets of a run or download: each packet's rows
    // at the sample numbers its index gives them.
    qint64 m_NextSample = 0;      // first sample of the packet that follows in sequence
    qint64 m_NextIndex = 0;       // index of that packet
    qint64 m_PacketFirst = 0;     // sample number of the current packet's first row
    int m_nPacketRows = 0;        // rows the current packet announced
    int m_nPacketRowsDone = 0;    // of them read so far
    int m_nRowBytes = 0;          // bytes of one row of the current packet
    // What happens to the current packet's rows.
    enum class PacketUse { Store, Drop, HoldBack };
    PacketUse m_PacketUse = PacketUse::Store;
    qint64 m_LastIndex = -1;      // index of the last packet accepted
    qint64 m_LastFirst = 0;       // and its first sample: a copy of it goes there again
    qint64 m_StoredTo = 0;        // samples below this are stored or counted lost
    // Packets whose index jumped ahead, in order, each continuing the one
    // before; their rows' bytes one after another in m_HeldBytes.
    struct HeldPacket {
        qint64 m_Index = 0;
        qint64 m_First = 0;
        int m_Rows = 0;
        qint64 m_HeaderAt = 0;  // where its header lies on the line
    };
    std::vector<HeldPacket> m_Held;
    HeldPacket m_Reading;           // the held-back packet being read
    bool m_bContinuesHeld = false;  // it continues the held packets
    bool m_bConfirmsHeld = false;   // and came in a later burst than the header of the last of them
    // A Stop went out and its answer has not come.
    std::atomic<bool> m_bStopAsked{false};
    std::vector<quint8> m_HeldBytes;
};
