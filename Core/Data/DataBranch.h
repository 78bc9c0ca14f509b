#pragma once
#include "Base/ShellExport.h"
#include "Base/LockedList.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QVector>

#include <limits>
#include <vector>

// One data series: X and Y lists of equal length (each under its own mutex),
// how to show it, and the keys that tie it to its run, its source and the
// series computed from it.
//
// Threads: the appends run on the parser thread of the recording logger (or
// on the GUI thread for loaded, imported and computed series); every read
// may run on any thread. A series is freed on the GUI thread only, so code
// that keeps it across events keeps its key and looks it up at each use
// (CDataManager::CopyRange and AppendTo do lookup and copy under one lock).
//
// Reads come in two kinds:
// - single values: GetValue, GetTime, GetLastTime and Count, one short lock
//   each; for a few values, never in a loop over a series;
// - ranges: CopyRange (and the store's CopyRange and AppendTo by key), which
//   copy in chunks of at most ChunkSamples under one X and one Y lock each,
//   so a writer never waits for more than one chunk, however long the range.
class CDataBranch
{
public:
    // Samples copied under one lock pair by a range read: about 0.1 ms of
    // copying, far below what the parser thread can wait.
    static constexpr int ChunkSamples = 8192;
    // Samples from which a series counts as long: it then grows by large
    // steps of its own, not by a list's small ones. Early, because each of a
    // list's steps leaves its old block free on the writer thread's heap,
    // and that heap keeps freed blocks resident instead of returning them.
    static constexpr int LargeSeries = 1 << 13;

    // Made and freed by the store (any thread makes, the GUI thread frees).
    CDataBranch();
    CDataBranch(const CDataBranch&) = delete;
    CDataBranch& operator=(const CDataBranch&) = delete;

    // ---- Writer: the one thread that fills the series (the recording
    // logger's parser thread, or the GUI thread for a series it makes) ----
    // Appends one sample: X mutex, then Y mutex, so no reader sees one
    // without the other.
    SV_SHELL_EXPORT bool AddSample(double x, double y);
    // Appends x and a repeat of the last Y (0.0 for an empty series).
    void AddRepeatedSample(double x);
    // Appends many samples under one X and one Y lock; the lists must be of
    // equal length.
    void AddSamples(const double* x, const double* y, int count);
    // The same with X = first + i * step for sample i (a fixed-rate X, as
    // FixedRateX tells it), which an empty series keeps without storing it.
    void AddSamplesFixedRateX(double first, double step, const double* y, int count);
    // Appends converted samples of the sample path under one X and one Y
    // lock. A Y equal to `repeatMark` repeats the Y before it (0.0 for an
    // empty series), as AddRepeatedSample does.
    void AddConvertedSamples(const double* x, const double* y, int count, double repeatMark);
    // Room for `count` samples in Y, and in X when X holds stored values,
    // for a writer that knows how much is coming; the room is mapped ahead
    // of the writer on a thread of its own as it fills. A run takes none up
    // front: its series grow in steps as samples arrive.
    void Reserve(int count);
    // ---- Readers: any thread ----
    // Single values (any thread): Y or X of sample i, 0.0 outside the list.
    double GetValue(int i) const;
    double GetTime(int i) const;
    // The last X truncated toward zero, -1 for an empty series.
    int GetLastTime() const;
    // Number of complete samples (the shorter of the two lists).
    int Count() const;
    // Any thread: whether X is kept as a fixed-rate run, the one rule for
    // it: answers how many samples the run holds (X of sample i is
    // first + i * step, computed so, and stays so for those samples even
    // after a later value breaks the run) and sets first and step, or 0
    // while X holds stored values.
    int FixedRateX(double* first, double* step) const;
    // Range (any thread): copies samples [from, from + count) of both lists,
    // chunk by chunk under one X and one Y lock each, so a reader sees equal
    // lengths; count < 0 copies to the end as it stood at the call. Answers
    // the number copied. Samples are only ever appended, so the chunks join
    // into one consistent range.
    int CopyRange(int from, int count, QList<double>* x, QList<double>* y) const;
    // The same into arrays, for code that works on plain arrays (analysis).
    int CopyRange(int from, int count, std::vector<double>* x, std::vector<double>* y) const;
    // One chunk of a range read: appends at most ChunkSamples samples of
    // [from, from + count) to x and y (either may be null) under one X and
    // one Y lock. Answers the number appended; *total, when given, receives
    // the series' sample count.
    int AppendChunk(int from, int count, QVector<double>* x, QVector<double>* y, int* total = nullptr) const;

    // The lists themselves (any thread, under their own locks): the appends
    // above and the range reads are the ways in; code that locks them by
    // hand holds X before Y. X keeps an arithmetic run (a fixed-rate
    // series' sample numbers) as first value and step, not as stored
    // values, until a value breaks it; every read sees the same numbers, and
    // LockedList() stores the run as values first.
    CLockedList<double> m_XValues;
    CLockedList<double> m_YValues;
    // The fields below without a lock are set by the thread that makes the
    // series before the store publishes it. Afterwards only the GUI thread
    // changes them (texts and colour) and reads the texts and colour; other
    // threads read only the numbers, which never change.
    QString m_Name;
    QString m_Unit;
    qint16 m_UnitPrefix = 0;
    qint32 m_Key = -1;
    // Any thread, under its own lock.
    CLockedList<int> m_FunctionResultKeys;
    qint32 m_FunctionSourceKey = -1;
    // Any thread, under its own lock.
    CLockedList<int> m_DerivedKeys;
    qint32 m_ParentKey = -1;
    double m_Rate = 0.0;
    qint32 m_RateIndex = -1;
    qint32 m_SeriesKind = -1;
    qint32 m_PortIndex = -1;
    qint32 m_MeasurementIndex = -1;
    QString m_ResultText;
    QColor m_Color;

private:
    // Samples of reserved room mapped ahead of the writer in one request.
    static constexpr int PrefaultStep = 1 << 17;
    // The first room of a long series: past the largest block the C
    // library's allocator ever keeps in its heap (32 MB).
    static constexpr int MappedRoom = (32 << 20) / int(sizeof(double)) + 4096;

    // After an append, X and Y locked: one comparison, and once a step the
    // request for the next step of Y's reserved room to be mapped, as the
    // writer comes near the end of what is mapped.
    void PrefaultIfDue()
    {
        if (m_YValues.LockedCount() >= m_nPrefaultDue)
            Prefault();
    }
    void Prefault();
    // Before a batch of `count` samples, X and Y locked: a long series that
    // has outgrown its room grows both lists by a large step at once.
    void MakeRoom(int count);
    // Gives Y, and X when it holds stored values, room for `room` samples
    // and notes it; X and Y locked. False when memory ran out.
    bool ReserveRoom(int room);
    // The room Y is known to have (its size when that is not known); Y locked.
    int KnownRoom(const QList<double>& ys) const;
    // The stored X list, or null while X is empty or kept as a run; X locked.
    QList<double>* StoredX();

    // Under the X and Y locks: Y's room as the last reserve left it and
    // where Y's first value then lay (null while Y was empty), and how much
    // of the room is asked to be mapped.
    int m_nRoom = 0;
    const char* m_pRoomBase = nullptr;
    int m_nPrefaultRoom = 0;
    int m_nPrefaulted = 0;
    // The sample count at which the next step is asked for.
    int m_nPrefaultDue = std::numeric_limits<int>::max();
};
