#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <vector>

class CDataBranch;
class CDataFolder;
class CDataManager;

// Imports the mobile product's ".osb" files (the object-serialization layout
// and the little-endian tagged layout) into runs and series of a store.
// Every read is bounded by the data: bytes past the end count as zero and no
// value past the end is ever appended.
class CMobileImporter
{
public:
    enum Message { NoMessage = 0, CannotOpenMessage, NotSupportedMessage, TooLargeMessage, NotMobileMessage };

    // Bounds far above any file the mobile product writes (a few runs of a
    // few series, kilobytes to megabytes); a file beyond them is refused
    // with TooLargeMessage. The size bound keeps the import within a few
    // times the file in memory.
    static constexpr qint64 MaxFileBytes = 64 * 1024 * 1024;
    static constexpr int MaxRuns = 1000;
    static constexpr int MaxSeries = 4000;

    // What a file holds, read and counted before anything goes into a store.
    struct Series {
        QString m_Name;
        QString m_Unit;
        double m_Rate = -1.0;
        qint32 m_RateIndex = -1;
        qint16 m_UnitPrefix = 0;
        QList<double> m_XValues;
        QList<double> m_YValues;
    };
    struct Run {
        std::vector<Series> m_Series;
    };

    // `store` may be null for Read alone.
    explicit CMobileImporter(CDataManager* store) : m_pStore(store) {}

    // Checks the prefix and format word without touching the store: 0 when
    // the fields may be read (`firstLayout` tells which layout), else -1
    // with `message` set to what the user should see (or NoMessage).
    static int CheckFormat(const QByteArray& data, Message* message, bool* firstLayout);
    // Reads and checks the whole file without touching the store (any
    // thread): 0, or -1 with m_Message set. Every refusal, the bounds on
    // runs and series included, is found here. A set `cancel` stops the
    // reading (-1, no message); `done` tells how many bytes were read.
    int Read(const QByteArray& data, const std::atomic<bool>* cancel = nullptr,
             std::atomic<qint64>* done = nullptr);
    // Puts what Read found into the store (GUI thread): every run, with or
    // without series, and the results below.
    void Commit();
    // Read and Commit. 0 or -1 (see m_Message); a refused file leaves the
    // store as it was.
    int Import(const QByteArray& data);
    int ReadMobileFileV1(const QByteArray& data, qint64 start);
    int ReadMobileFileV2(const QByteArray& data, qint64 start);

    // Results, valid after Commit: the keys of the last created run (empty
    // when none was created), the note text, and the message to show.
    QList<int> m_LastRunKeys;
    bool m_bRunCreated = false;
    QString m_Note;
    Message m_Message = NoMessage;
    bool m_bCancelled = false;
    // The data ended inside a field: what came before it was read (Read
    // still answers 0), the field itself as far as the data goes.
    bool m_bEndedEarly = false;
    // What Commit put into the store.
    int m_nCommittedRuns = 0;
    int m_nCommittedSeries = 0;

    std::vector<Run> m_Runs;
    int m_nSeries = 0;

    static void ParseDurationOrRate(const QString& text, double* period, int* rateIndex);
    static quint16 ReadUInt16LE(const QByteArray& data, qint64 pos);
    static quint32 ReadUInt32LE(const QByteArray& data, qint64 pos);
    static quint16 ReadUInt16BE(const QByteArray& data, qint64 pos);
    static quint32 ReadUInt32BE(const QByteArray& data, qint64 pos);
    // The second layout's value block at `pos` (its first marker); answers
    // the position after it. Values past the end of the data are not read.
    static qint64 ReadSamplesBlock(const QByteArray& data, qint64 pos, QList<double>* values);
    static QString BytesToString(const QByteArray& data, qint64 pos, qint64 length);

private:
    // Reports `pos` as done; true (and m_bCancelled) once the user gave up.
    bool Stopped(qint64 pos)
    {
        if (m_pDone)
            m_pDone->store(pos, std::memory_order_relaxed);
        m_bCancelled = m_pCancel && m_pCancel->load(std::memory_order_relaxed);
        return m_bCancelled;
    }

    CDataManager* m_pStore;
    const std::atomic<bool>* m_pCancel = nullptr;
    std::atomic<qint64>* m_pDone = nullptr;
};
