#pragma once
#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>
#include <atomic>

class XMLRPC;
class CDataManager;

// Upload packets: plain records on the heap, passed by pointer; the type
// field comes first.
struct XMLPacket {
    qint32 m_nType = 0;
    // Data and end packets of a live upload.
    bool m_bLive = false;
    // The upload session the packet belongs to; a packet or reply of an
    // earlier session (before a stop or a failure) is dropped.
    quint32 m_nSession = 0;
};

struct XMLStartPacket : XMLPacket {
    static constexpr int MaxSeries = 16;
    XMLStartPacket() { m_nType = 3; }
    qint32 m_nRateIndex = -1;
    qint32 m_nSamples = -1;
    qint16 m_nSensorCount = -1;
    qint16 m_SeriesKinds[MaxSeries] = {};
    // Copied when the upload is queued, so a start that goes out after a
    // logout still carries the login it was made with; wiped when freed.
    QString m_LoginName;
    QString m_Password;
    ~XMLStartPacket();
};

struct XMLDataPacket : XMLPacket {
    XMLDataPacket() { m_nType = 4; }
    ~XMLDataPacket() { delete m_pSamples; }
    XMLDataPacket(const XMLDataPacket&) = delete;
    XMLDataPacket& operator=(const XMLDataPacket&) = delete;

    qint16 m_nChannelCount = -1;
    qint32 m_nSampleCount = -1;
    QList<int> m_DataKeys;
    // Per channel, the chunk's sample texts in runs already joined with ","
    // (joined with "," once more they give the channel's text).
    QVector<QStringList>* m_pSamples = nullptr;
    // Set by the worker on a chunk it cut: the whole "SendReading" body,
    // built off the GUI thread, and why the upload cannot go on (empty when
    // it can).
    QByteArray m_Body;
    QString m_Failure;

    bool ReserveSamples(int channelCount);
};

// The packets of the uploads, taken out in order by the upload client's
// worker thread, which cuts data packets into chunks of readings. One call
// is in flight at a time: after handing over a start packet, a chunk or an
// end packet the queue is inactive until the client reports the reply.
class CDataQueue : public QObject
{
    Q_OBJECT
public:
    static constexpr int MaxChunkSamples = 10001;
    static constexpr int ChunkBudgetMs = 1000;
    static constexpr int PollMs = 20;

    CDataQueue(XMLRPC* owner, QObject* parent = nullptr);
    ~CDataQueue() override;

    // Takes ownership. Start (3), data (4) and end (5) packets are queued;
    // a stop request (6) stops the queue; anything else is freed.
    void Add(XMLPacket* packet);
    void Enqueue(XMLPacket* packet);
    XMLPacket* TakeFirst();
    void Clear();
    // Drops every waiting packet and the upload in progress.
    void Stop();
    // One turn of the dispatcher, on the worker thread.
    void Process();

    // Whether the worker has something to do now.
    bool HasWork() const;
    int WaitingCount() const;

    // No call is in flight: the worker may take its next step. Cleared when
    // a start, a chunk or an end is handed over, set again by its reply (or
    // by a stop, which drops the reply).
    std::atomic<bool> m_bActive{true};
    std::atomic<bool> m_bInProgress{false};
    // The run of a live upload has ended: its data packet ends once it has
    // sent every sample the run recorded.
    std::atomic<bool> m_bFinishLive{false};
    // Bumped by Stop: a chunk being cut for an older session is dropped.
    std::atomic<quint32> m_nSession{0};
    // Samples handed over in chunks of the current upload (worker writes).
    std::atomic<int> m_nNextSample{0};

    // The experiment id the next chunks are sent under (GUI thread writes it
    // before it reactivates the queue; the worker reads it).
    void SetExperimentId(const QString& id);
    QString ExperimentId() const;

Q_SIGNALS:
    void ValidateUser();
    void StartExperiement(XMLStartPacket*);
    void SendReading(XMLDataPacket*);
    void EndExperiement(XMLPacket*);

private:
    void CutChunk(XMLDataPacket* packet);

    XMLRPC* m_pOwner;
    QList<XMLPacket*> m_Packets;
    mutable QMutex m_ListMutex;
    QString m_ExperimentId;
    // Worker only.
    int m_nDeclared = 0;
    XMLDataPacket* m_pUnfinished = nullptr;
};

// Samples [from, from + count) of the series `key`, looked up and read
// under the store's locks; false when no series has that key.
bool CopySeriesValues(const CDataManager& store, int key, int from, int count, QList<double>* values);
// Number of values of the series `key`; -1 when no series has that key.
int SeriesValueCount(const CDataManager& store, int key);
