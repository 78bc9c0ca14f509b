#pragma once
#include "Core/Protocols/QordaneProtocol.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QSemaphore>
#include <QTime>
#include <atomic>

class CDataManager;

enum QordaneParserState : quint16 {
    QORDANE_STATE_WAIT_SYNC1 = 15,
    QORDANE_STATE_WAIT_SYNC2 = 16,
    QORDANE_STATE_OPCODE = 17,
    QORDANE_STATE_IDLE = 18,
    QORDANE_STATE_STATUS = 19,
    QORDANE_STATE_HANDSHAKE = 20,
    QORDANE_STATE_DATA_PACK = 21,
    QORDANE_STATE_HANDSHAKE_MARKER = 22,
    QORDANE_STATE_GATE_TIMES = 23,
    QORDANE_STATE_FIRMWARE_REPLY = 24,
    // The 29 bytes that follow a snapshot acknowledgement, taken whole even
    // when they arrive in pieces so they are never read as frames.
    QORDANE_STATE_SNAPSHOT_ACK = 25,
};

// Detection states shared with the detection worker.
enum QordaneDetectionState : quint16 {
    QORDANE_DETECT_IDLE = 0,
    QORDANE_DETECT_NEXT_PORT = 1,
    QORDANE_DETECT_PROBE = 3,
    QORDANE_DETECT_FOUND = 4,
    QORDANE_DETECT_NONE = 5,
    QORDANE_DETECT_BOOTLOADER = 6,
};

// Takes apart what the link device sends: acknowledgements, status records,
// the handshake, data packs into the live sample block (with trigger and
// relay control), gate-time reports into timing results, and reports
// through the signal hub. Also turns a queued command into its request.
class CQordaneProtocolHandler : public CQordaneProtocol
{
public:
    CQordaneProtocolHandler(CSettings* settings, CRunContext* logic);
    ~CQordaneProtocolHandler() override;

    // One step of the receive state machine: 1 when it consumed bytes or
    // changed state, 0 when the ring holds too few bytes for the state.
    quint32 ParseReceivedData(LoggerCommand* current);
    // Back to looking for a frame's first sync byte.
    void ToSync();

    void CommandAcked();
    void ResetAck();
    bool WaitForAck(int milliseconds);

    // Turns the record at the front of the queue into its request.
    void SendCommand(LoggerCommand* current, quint8* spare);

    void BeginRunData() override;
    void EndOfData();
    void CreateDataEntry(int unused, int mode);
    void ClearSampleBuffer();
    void StatusResHandler(quint8 command, const quint8* payload);
    void DataPackHandler(const quint8* payload);
    void DecodeDataPack(const quint8* payload, bool limit, bool store);
    void TriggerHandler();
    void SnapShotDataPackHandler(const quint8* payload);
    void RunAckHandler();
    void StopAckHandler();
    void ManualSampleShotAckHandler();
    void HandshakeDone();
    void BootLoaderHandShake();

    // Sample sets one data pack carries at the current rate.
    int SetsPerPack() const;
    // A data pack held for the frame head behind it is read as it stands
    // once the line has been quiet long enough, or `now`. Answers the
    // milliseconds still to wait, 0 when nothing is held any more.
    int SettleHeldPack(LoggerCommand* current, bool now);

    ILogger* m_pLogger = nullptr;
    LoggerChannelBlock m_ChannelBlock;
    // The data store in use; null means the logic manager's.
    CDataManager* m_pDataManager = nullptr;

    std::atomic<quint16> m_ParserState{QORDANE_STATE_WAIT_SYNC1};
    std::atomic<quint16> m_DetectionState{QORDANE_DETECT_IDLE};
    std::atomic<bool> m_bPortOpen{false};
    std::atomic<bool> m_bConnected{false};
    std::atomic<bool> m_bRunning{false};
    std::atomic<bool> m_bFirmwareUpdate{false};
    std::atomic<bool> m_bBootloader{false};
    std::atomic<bool> m_bSnapshotPending{false};
    std::atomic<bool> m_bStatusArrived{false};
    std::atomic<bool> m_bDataRequestOpen{false};
    // A run was sent and its end not yet announced: the device acknowledges
    // every stop request, and a run ends once however many stops it gets.
    std::atomic<bool> m_bEndPending{false};
    std::atomic<bool> m_bTriggerPending{false};
    qint32 m_StopRepeats = 0;
    // The status-first path's pending command and its poll count.
    std::atomic<quint16> m_PreCommand{0};
    std::atomic<quint16> m_PreCommandTicks{0};
    // Restarted when a run's data ends; a fast run is refused within a second of it.
    QTime m_LastRunTime;

protected:
    // Hands one decoded row to the data store.
    virtual void StoreRow(const double* values, int count, const quint8* channelMap);
    CDataManager* DataStore() const;
    // Tells the user, once, the samples of the run that packs cut short lost.
    void ReportLostSamples();

private:
    void GoTo(quint16 state, int need);
    quint32 DataPackStep(LoggerCommand* current, bool settle);
    int ResumableFrameIn(const quint8* p, int n, const LoggerCommand* current) const;
    int PackLayout(int formats[Channels]) const;
    int PackSets(const int formats[Channels], int channels) const;
    int SetsToStore() const;
    void HandshakeReceived(const quint8* payload);
    void DispatchOpcode(quint8 opcode, LoggerCommand* current);
    void DataPackReceived(const quint8* payload);
    void GateTimesHandler(const quint8* payload, int bytes);
    void FirmwareReplyHandler(const quint8* payload, LoggerCommand* current);

    QMutex m_AckMutex;
    QSemaphore m_AckSemaphore;
    // The relay state when no logic manager holds it (tests, tools).
    bool m_bRelayFallback = false;
    // The command a status record being read answers (parser thread only).
    quint8 m_StatusCommand = 0;
    // Since when a data pack waits for the frame head behind it (parser thread only).
    QElapsedTimer m_HeldSince;
    // Samples of the open run dropped with packs the line cut short.
    qint64 m_LostSamples = 0;
};
