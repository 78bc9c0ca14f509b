#pragma once
#include "Base/ShellExport.h"
#include "Base/LockedList.h"
#include "Core/Data/DataBranch.h"
#include "Core/Data/DataFolder.h"
#include "Core/Data/ILogger.h"
#include "Core/Data/SampleConverter.h"

#include <QHash>
#include <QMutex>
#include <QPair>
#include <QPointer>
#include <QVector>
#include <atomic>
#include <limits>
#include <vector>

class CRunContext;
class CSetupInfo;

// The data store of the open project: every run and series, the numbers that
// name them, the per-run working tables of the sample path and the timing
// calculators' state. Lists have their own locks; run data written by a
// protocol thread is guarded against deletion on the GUI thread.
class CDataManager
{
public:
    static constexpr int Channels = MaxLoggerChannels;
    static constexpr int EchoMeasurements = 6;
    static constexpr int RunMeasurements = 8;
    static constexpr int TimingGates = 14;
    // Converter answers with a special meaning.
    static constexpr double NoValueMark = -999999999.0;
    static constexpr double RepeatValueMark = -888888888.0;
    // The counter's value once no number is left to give out.
    static constexpr qint32 NumbersUsedUp = std::numeric_limits<qint32>::max();

    // Threads: built and destroyed with the logic manager on the GUI thread.
    CDataManager();
    ~CDataManager();
    CDataManager(const CDataManager&) = delete;
    CDataManager& operator=(const CDataManager&) = delete;

    // Parser thread (through CreateRunData) and the owner's constructor.
    void ResetRunTables();

    // Lookups, safe from any thread. A pointer stays valid until the object
    // is deleted (deletions happen on the GUI thread only): use it within
    // one call or event, and keep keys and ids across events.
    SV_SHELL_EXPORT CDataBranch* GetBranch(int key) const;
    int FindBranchIndex(int key) const;
    SV_SHELL_EXPORT CDataFolder* GetFolder(int id) const;
    SV_SHELL_EXPORT int GetFolderCount() const;
    SV_SHELL_EXPORT CDataFolder* GetFolderAt(int i) const;
    SV_SHELL_EXPORT CDataFolder* GetLastFolder() const;
    SV_SHELL_EXPORT CDataFolder* FindFolderOfBranch(int key) const;
    CDataBranch* FindBranchInLastFolder(int seriesKind) const;
    SV_SHELL_EXPORT int GetFolderLastTime(CDataFolder* folder) const;
    void GetFolderBranches(int id, QList<int>* keys) const;
    void CollectDependentBranches(CDataBranch* branch, QList<int>* keys) const;

    // Range reads by key, safe from any thread and against a deletion on the
    // GUI thread: each chunk of at most CDataBranch::ChunkSamples samples is
    // looked up and copied under the branch-list lock, which is released
    // between chunks, so neither a writer appending to the series nor one
    // creating a run waits for more than one chunk. The range ends where the
    // series ended at the call; a series deleted meanwhile ends the copy.
    // CopyRange replaces x and y with samples [from, from + count) (count < 0:
    // to the end) and answers the number copied, -1 when no series has the
    // key.
    int CopyRange(int key, int from, int count, QVector<double>* x, QVector<double>* y) const;
    // For a window following a growing series: appends samples [from, end)
    // to x and y, so each frame copies only what is new (from is usually the
    // number of samples the window already holds). Answers the number
    // appended, -1 when no series has the key.
    int AppendTo(int key, int from, QVector<double>* x, QVector<double>* y) const;

    // Creation. CreateBranch, CreateFolder and AddDerivedKey: any thread (the
    // parser thread through CreateRunData, the GUI thread for analysis,
    // tracking, import and loading). Numbers are never reused: once the
    // counter has reached the top of the int range (a project whose keys go
    // that far), creation is refused with a message to the user: CreateBranch
    // answers -1, CreateFolder null.
    SV_SHELL_EXPORT int CreateBranch(int seriesKind, double rate, int portIndex, int measurementIndex, int parentKey);
    SV_SHELL_EXPORT CDataFolder* CreateFolder();
    // True when `count` more numbers can be given out.
    bool HasNumbersFor(int count) const;
    void AddDerivedKey(int derivedKey, int baseKey);
    // GUI thread (the project reader) hands over what it has read: the store
    // takes the series and keeps the next number past every loaded key and id.
    void AdoptLoadedBranch(CDataBranch* branch);
    void NoteLoadedId(int id);
    // Appends a run; one that is not `named` gets the default name "Run n",
    // n being the number of runs with it.
    void AppendNamedFolder(CDataFolder* folder, bool named = false);
    // Gives out the next number, for a run read without its own; false (and
    // the user is told) when none is left.
    bool TakeNumber(qint32* number);

    // Deletion, GUI thread only. Each refuses, answering false, to free a
    // series or run that a logger is still recording into.
    bool DeleteBranch(int key);
    bool DeleteFolder(int id);
    bool Clear();
    // Any thread: true while `id` names the run the active recording writes
    // into.
    bool IsRecordingFolder(int id) const;
    // Any thread: true while a logger records into a run of this store (the
    // set-up record refuses edits meanwhile).
    bool IsRunLive() const;

    // ---- Parser thread only: the run of the logger that is recording ----
    void CreateRunData(ILogger* logger, quint8 mode);
    bool ConvertAndStore(ILogger* logger, const double* values, int channelCount,
                         const quint8* channelMap, bool newRow, bool kindsFromLogger);
    // ConvertAndStore of `rowCount` new rows at once, row r at rows + r *
    // stride: the same conversions in the same order, but each series of the
    // run takes its locks once for the batch and readers see it whole. The
    // live functions run once per batch, under the run lock.
    bool ConvertAndStoreRows(ILogger* logger, const double* rows, int rowCount, int stride, int channelCount,
                             const quint8* channelMap, bool kindsFromLogger);
    void ConvertAndStoreAll(ILogger* logger, int channelCount, const quint8* channelMap);
    // The next row stored for the first `channelCount` channels is sample
    // `sample` of the run: rows the line lost leave their numbers free.
    void PlaceNextRow(ILogger* logger, int channelCount, qint64 sample);
    // Photogate timing results (parser thread).
    double ComputeTimingResult(int gate, qint64 time, int edge, ILogger* logger, bool* ready);
    double ComputeLinkTimingResult(quint8 mode, double a, double b, double c, double d, double e,
                                   ILogger* logger);
    // ---- end of the parser-thread members ----

    // Any thread holding no store lock: one reading converted outside a run.
    double ConvertSample(ILogger* logger, qint16 channel, int port, int sensorKind, double raw,
                         int sampleIndex, qint16* xOffset, qint16 measurement, bool last, bool second);
    // Any thread: the key of the current run's series for (set-up row,
    // measurement), -1 when the run has none.
    int RunSeriesKey(int row, int measurement) const;

    // Any thread, under their own locks.
    CLockedList<CDataBranch*> m_Branches;
    CLockedList<CDataFolder*> m_Folders;
    // Any thread (atomic).
    std::atomic<qint32> m_NextId{0};
    // Parser thread while a run records; the GUI thread converts single
    // readings through ConvertSample.
    CSampleConverter m_Converter;
    // Set once before the first run (GUI thread).
    CSetupInfo* m_pSetupInfo = nullptr;
    CRunContext* m_pLogicManager = nullptr;
    // ---- Parser thread only: working tables of the recording run ----
    qint16 m_TriggerLastReading = 0;
    CLockedList<double> m_ChannelValues[Channels];
    qint32 m_EchoSampleNumbers[Channels][EchoMeasurements] = {};
    CLockedList<double> m_EchoValues[Channels][EchoMeasurements];
    qint32 m_EchoCounts[Channels][EchoMeasurements] = {};
    qint16 m_WindowSize = 1;
    // Any thread (atomic).
    std::atomic<quint16> m_FetchNumber{0};
    std::atomic<quint16> m_RunsCreated{0};
    // ---- Parser thread only: photogate timing state ----
    // Gate times in microseconds; the Tallyon logger counts them in 40 bits.
    QVector<QPair<qint64, qint64>> m_GateTimes;
    qint32 m_FirstGate = -1;
    qint32 m_SecondGate = -1;
    double m_PrevEventTime = -1.0;
    qint32 m_EventCount = 0;
    double m_PrevVelocity = -1.0;
    double m_PrevMidTime = -1.0;

private:
    struct RunSeries {
        int m_nKey = -1;
        CDataBranch* m_pBranch = nullptr;
    };
    // What a logger port carries in the current run: its set-up row, the
    // sensor kind and the measurements that have a series, in order.
    struct RunPort {
        int m_nRow = -1;
        int m_nKind = -1;
        // Conversion window of the kind, in samples.
        qint16 m_nWindow = 1;
        int m_nCount = 0;
        qint16 m_Measurements[RunMeasurements] = {};
    };

    CSetupInfo* Setup() const;
    // The counter's value after `id` has been used (capped, never wrapping).
    static qint32 NumberAfter(qint32 id);
    static void ReportNumbersUsedUp();
    // The series with `key`; the caller holds the branch-list lock.
    CDataBranch* FindBranchLocked(int key) const;
    // Its position in the branch list, -1 for none; branch-list lock held.
    int FindBranchIndexLocked(int key) const;
    // CopyRange and AppendTo: appends [from, from + count) chunk by chunk.
    int AppendByKey(int key, int from, int count, QVector<double>* x, QVector<double>* y) const;
    // Between two chunks of a range read: waits, a bounded time, while the
    // parser thread appends.
    void LetWriterIn() const;
    // A numbered series not yet in the branch list, for callers that finish
    // it before other threads can see it; null when no number is left.
    CDataBranch* MakeBranch(int seriesKind, double rate, int portIndex, int measurementIndex, int parentKey);
    bool IsRecordingLocked(int id) const;
    // The run's first row: every channel starts counting from 0 (run lock held).
    void BeginRunRowsLocked(LoggerChannelBlock* block);
    bool StoreRows(ILogger* logger, const double* rows, int rowCount, int stride, int channelCount,
                   const quint8* channelMap, bool newRow, bool kindsFromLogger);
    void ClearRunPlan();
    // Clear's usual way: every run but the recording one, with all its
    // series, in one pass; false (nothing done) when the recording run holds
    // a series derived from one that would go.
    bool ClearInOnePass();
    bool DeleteBranchLocked(int key);
    void DestroyBranch(int key);
    void RemoveKeyFromBranchLists(int ownerKey, int key);

    // Under the branch-list lock: the position of the first series of each
    // key among the first m_nIndexedBranches of the list. Appends are taken
    // in as lookups come; every answer is checked against the list, and a
    // key the index does not place is searched for in the list itself.
    mutable QHash<int, int> m_BranchIndex;
    mutable int m_nIndexedBranches = 0;

    // Guards the current run's series against deletion while a row is stored.
    mutable QMutex m_RunMutex;
    // Non-zero while the parser thread appends a batch: a range reader lets
    // it in between two chunks rather than taking the series lock again
    // before the woken writer can (a mutex does not queue its waiters).
    std::atomic<int> m_nAppending{0};
    // Where each (set-up row, measurement) of the current run is stored.
    RunSeries m_RunSeries[Channels][RunMeasurements];
    RunPort m_RunPorts[Channels];
    int m_nRunFolderId = -1;
    CDataFolder* m_pRunFolder = nullptr;
    bool m_bRunHasSeries = false;
    // The set-up had a channel to record when the run began.
    bool m_bRunAnyChannel = false;
    ILogger* m_pRunLogger = nullptr;
    // The set-up whose edit gate asks this store about its run.
    QPointer<CSetupInfo> m_pGateSetup;
    // Converted values of a batch of rows, per series, before they are
    // stored; kept between batches so storing allocates nothing.
    std::vector<double> m_RowScratch;
};
