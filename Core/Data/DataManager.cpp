#include "Core/Data/DataManager.h"
#include "Base/Lock.h"

#include "Base/CoreAccess.h"
#include "Base/Helpers.h"
#include "Base/SciventaSignals.h"
#include "Core/Data/SetupInfo.h"
#include "Core/Data/RunContext.h"

#include <QCoreApplication>
#include <QSet>
#include <algorithm>
#include <chrono>
#include <thread>

CDataManager::CDataManager() : m_pSetupInfo(CoreAccess::SetupInfo()) {}

CDataManager::~CDataManager()
{
    {
        CLock run(&m_RunMutex);
        if (m_pGateSetup)
            m_pGateSetup->WithdrawRunStore(this);
    }
    // The store owns what it still holds at exit.
    qDeleteAll(m_Folders.LockedList());
    qDeleteAll(m_Branches.LockedList());
}

CSetupInfo* CDataManager::Setup() const
{
    return m_pSetupInfo ? m_pSetupInfo : CoreAccess::SetupInfo();
}

void CDataManager::ResetRunTables()
{
    // Every channel a run can use starts empty; a table left over from an
    // earlier run would make the store believe values are still pending.
    for (int c = 0; c < Channels; ++c) {
        for (int m = 0; m < EchoMeasurements; ++m) {
            m_EchoCounts[c][m] = 0;
            m_EchoValues[c][m].clear();
        }
        m_ChannelValues[c].clear();
    }
}

// ---- lookups ---------------------------------------------------------------

CDataBranch* CDataManager::FindBranchLocked(int key) const
{
    const int at = FindBranchIndexLocked(key);
    return at >= 0 ? m_Branches.LockedList().at(at) : nullptr;
}

int CDataManager::FindBranchIndexLocked(int key) const
{
    // Windows look series up by key while they draw and rebuild: a project
    // of thousands of series must not make each lookup a walk of the list.
    const QList<CDataBranch*>& list = m_Branches.LockedList();
    auto indexFrom = [&](int from) {
        for (int i = from; i < list.size(); ++i)
            if (const CDataBranch* b = list.at(i))
                if (!m_BranchIndex.contains(b->m_Key))
                    m_BranchIndex.insert(b->m_Key, i);
        m_nIndexedBranches = list.size();
    };
    try {
        if (m_nIndexedBranches > list.size()) {
            m_BranchIndex.clear();
            m_nIndexedBranches = 0;
        }
        indexFrom(m_nIndexedBranches);
        const int at = m_BranchIndex.value(key, -1);
        if (at >= 0 && at < list.size() && list.at(at) && list.at(at)->m_Key == key)
            return at;
    } catch (...) {
        m_BranchIndex.clear();
        m_nIndexedBranches = 0;
    }
    // Not where the index says (the list changed behind it), or not known:
    // the list itself answers, and a stale index starts again.
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i) && list.at(i)->m_Key == key) {
            m_BranchIndex.clear();
            m_nIndexedBranches = 0;
            return i;
        }
    }
    return -1;
}

CDataBranch* CDataManager::GetBranch(int key) const
{
    CLock lock(m_Branches.Mutex());
    return FindBranchLocked(key);
}

int CDataManager::AppendByKey(int key, int from, int count, QVector<double>* x, QVector<double>* y) const
{
    // The range ends where the series ended at the call: a reader never
    // chases a writer that appends as fast as it copies.
    int end = 0;
    {
        CLock lock(m_Branches.Mutex());
        const CDataBranch* b = FindBranchLocked(key);
        if (!b)
            return -1;
        end = b->Count();
    }
    from = std::clamp(from, 0, end);
    if (count >= 0 && count < end - from)
        end = from + count;
    // Room grows geometrically: a follower appending a little every frame
    // must not copy all it holds each time.
    auto makeRoom = [n = end - from](QVector<double>* v) {
        const int need = v ? v->size() + n : 0;
        if (v && v->capacity() < need)
            v->reserve(std::max(need, v->capacity() + v->capacity() / 2));
    };
    try {
        makeRoom(x);
        makeRoom(y);
    } catch (...) {
        return 0;
    }
    int done = 0;
    while (from + done < end) {
        if (done > 0)
            LetWriterIn();
        // Looked up again for every chunk: a deletion between two chunks
        // ends the copy instead of freeing the series under it.
        CLock lock(m_Branches.Mutex());
        const CDataBranch* b = FindBranchLocked(key);
        const int step = b ? b->AppendChunk(from + done, end - from - done, x, y) : 0;
        if (step <= 0)
            break;
        done += step;
    }
    return done;
}

void CDataManager::LetWriterIn() const
{
    // A batch is stored in microseconds, once the woken writer runs. On a
    // busy machine it may wait for this very core: after a few yields the
    // reader sleeps, which frees the core. A writer that keeps appending
    // without a break must not stop the reader for good either.
    using Clock = std::chrono::steady_clock;
    const Clock::time_point until = Clock::now() + std::chrono::milliseconds(2);
    for (int i = 0; m_nAppending.load(std::memory_order_acquire) > 0 && Clock::now() < until; ++i) {
        if (i < 64)
            std::this_thread::yield();
        else
            std::this_thread::sleep_for(std::chrono::microseconds(20));
    }
}

int CDataManager::CopyRange(int key, int from, int count, QVector<double>* x, QVector<double>* y) const
{
    if (x)
        x->clear();
    if (y)
        y->clear();
    return AppendByKey(key, from, count, x, y);
}

int CDataManager::AppendTo(int key, int from, QVector<double>* x, QVector<double>* y) const
{
    return AppendByKey(key, from, -1, x, y);
}

int CDataManager::FindBranchIndex(int key) const
{
    CLock lock(m_Branches.Mutex());
    return FindBranchIndexLocked(key);
}

CDataFolder* CDataManager::GetFolder(int id) const
{
    CLock lock(m_Folders.Mutex());
    for (CDataFolder* f : m_Folders.LockedList())
        if (f && f->m_Id == id)
            return f;
    return nullptr;
}

int CDataManager::GetFolderCount() const
{
    return m_Folders.count();
}

CDataFolder* CDataManager::GetFolderAt(int i) const
{
    return m_Folders.at(i);
}

CDataFolder* CDataManager::GetLastFolder() const
{
    CLock lock(m_Folders.Mutex());
    return m_Folders.LockedList().isEmpty() ? nullptr : m_Folders.LockedList().last();
}

CDataFolder* CDataManager::FindFolderOfBranch(int key) const
{
    // Copy first: a run's key list is never locked inside the folder list.
    for (CDataFolder* f : m_Folders.copy())
        if (f && f->HasKey(key))
            return f;
    return nullptr;
}

CDataBranch* CDataManager::FindBranchInLastFolder(int seriesKind) const
{
    CDataFolder* folder = GetLastFolder();
    if (!folder)
        return nullptr;
    for (int key : folder->m_Keys.copy()) {
        CDataBranch* b = GetBranch(key);
        if (b && b->m_SeriesKind == seriesKind)
            return b;
    }
    return nullptr;
}

int CDataManager::GetFolderLastTime(CDataFolder* folder) const
{
    if (!folder)
        return -1;
    int last = -1;
    for (int key : folder->m_Keys.copy())
        if (CDataBranch* b = GetBranch(key))
            last = std::max(last, b->GetLastTime());
    return last;
}

void CDataManager::GetFolderBranches(int id, QList<int>* keys) const
{
    CDataFolder* folder = GetFolder(id);
    if (!folder || !keys)
        return;
    for (int key : folder->m_Keys.copy()) {
        CDataBranch* b = GetBranch(key);
        if (!b)
            continue;
        keys->append(key);
        CollectDependentBranches(b, keys);
    }
}

void CDataManager::CollectDependentBranches(CDataBranch* branch, QList<int>* keys) const
{
    if (!branch || !keys)
        return;
    for (int key : branch->m_DerivedKeys.copy()) {
        CDataBranch* d = GetBranch(key);
        if (!d)
            continue;
        // A damaged project could link a series back to itself.
        if (keys->contains(key))
            continue;
        keys->append(key);
        CollectDependentBranches(d, keys);
    }
}

// ---- creation --------------------------------------------------------------

CDataBranch* CDataManager::MakeBranch(int seriesKind, double rate, int portIndex, int measurementIndex,
                                     int parentKey)
{
    auto* b = new CDataBranch;
    if (seriesKind >= 0 && seriesKind < SensorKindCount && m_pLogicManager &&
        measurementIndex >= 0 && measurementIndex < MaxMeasurements) {
        const CSensorMeasurement& m =
            m_pLogicManager->m_SensorInfo.m_Sensors[seriesKind].m_Measurements[measurementIndex];
        b->m_UnitPrefix = qint16(m.m_UnitPrefix);
        b->m_Unit = UnitPrefixName(qint16(m.m_UnitPrefix)) + m.m_Unit;
        b->m_Name = m.m_Name;
    }
    b->m_Rate = rate;
    b->m_SeriesKind = seriesKind;
    CSetupInfo* setup = Setup();
    b->m_RateIndex = setup ? setup->m_nRateIndex : -1;
    b->m_PortIndex = portIndex;
    b->m_MeasurementIndex = measurementIndex;
    if (!TakeNumber(&b->m_Key)) {
        delete b;
        return nullptr;
    }
    b->m_ParentKey = parentKey;
    b->m_Color = NextDefaultColor();
    return b;
}

int CDataManager::CreateBranch(int seriesKind, double rate, int portIndex, int measurementIndex,
                               int parentKey)
{
    CDataBranch* b = MakeBranch(seriesKind, rate, portIndex, measurementIndex, parentKey);
    if (!b)
        return -1;
    const int key = b->m_Key;
    m_Branches.append(b);  // other threads may see it from here on
    return key;
}

CDataFolder* CDataManager::CreateFolder()
{
    qint32 id = 0;
    if (!TakeNumber(&id))
        return nullptr;
    auto* f = new CDataFolder;
    f->m_Id = id;
    AppendNamedFolder(f);
    return f;
}

void CDataManager::AppendNamedFolder(CDataFolder* folder, bool named)
{
    const QString name = QObject::tr("Run", "Expriement Folder Name");
    CLock lock(m_Folders.Mutex());
    m_Folders.LockedList().append(folder);
    // Named before the list is released, so no reader sees it half made.
    if (!named)
        folder->m_Name = name + QStringLiteral(" %1").arg(m_Folders.LockedList().size());
}

void CDataManager::AddDerivedKey(int derivedKey, int baseKey)
{
    if (CDataBranch* b = GetBranch(baseKey))
        b->m_DerivedKeys.append(derivedKey);
}

qint32 CDataManager::NumberAfter(qint32 id)
{
    return id >= NumbersUsedUp ? NumbersUsedUp : id + 1;
}

bool CDataManager::TakeNumber(qint32* number)
{
    qint32 next = m_NextId.load();
    do {
        if (next >= NumbersUsedUp || next < 0) {
            ReportNumbersUsedUp();
            return false;
        }
    } while (!m_NextId.compare_exchange_weak(next, next + 1));
    *number = next;
    return true;
}

bool CDataManager::HasNumbersFor(int count) const
{
    const qint32 next = m_NextId.load();
    return next >= 0 && count >= 0 && next <= NumbersUsedUp - count;
}

void CDataManager::ReportNumbersUsedUp()
{
    if (CSciventaSignals* hub = CoreAccess::Signals())
        hub->SignalGuiModallessMsg(
            QCoreApplication::translate("CDataManager", "Sciventa4"),
            QCoreApplication::translate("CDataManager",
                                        "This project has no free run or series numbers left, so nothing new "
                                        "can be added to it. Save it and start a new project."),
            true);
}

void CDataManager::NoteLoadedId(int id)
{
    // One past the largest number loaded, whatever the order of the records;
    // a number at the top of the range leaves none to give out, never one
    // that is taken.
    const qint32 after = NumberAfter(id);
    int next = m_NextId.load();
    while (next < after && !m_NextId.compare_exchange_weak(next, after)) {
    }
}

void CDataManager::AdoptLoadedBranch(CDataBranch* branch)
{
    if (!branch)
        return;
    NoteLoadedId(branch->m_Key);
    m_Branches.append(branch);
}

// ---- deletion --------------------------------------------------------------

bool CDataManager::IsRecordingFolder(int id) const
{
    CLock run(&m_RunMutex);
    return IsRecordingLocked(id);
}

bool CDataManager::IsRunLive() const
{
    CLock run(&m_RunMutex);
    return IsRecordingLocked(m_nRunFolderId);
}

bool CDataManager::IsRecordingLocked(int id) const
{
    return id >= 0 && id == m_nRunFolderId && m_pRunLogger && m_pRunLogger->IsLoggerRunning();
}

void CDataManager::RemoveKeyFromBranchLists(int ownerKey, int key)
{
    CDataBranch* owner = GetBranch(ownerKey);
    if (!owner)
        return;
    for (CLockedList<int>* list : {&owner->m_DerivedKeys, &owner->m_FunctionResultKeys})
        list->removeOne(key);
}

void CDataManager::DestroyBranch(int key)
{
    CDataBranch* d = nullptr;
    {
        CLock lock(m_Branches.Mutex());
        QList<CDataBranch*>& list = m_Branches.LockedList();
        const int at = FindBranchIndexLocked(key);
        if (at >= 0) {
            d = list.takeAt(at);
            // Positions after it moved.
            m_BranchIndex.clear();
            m_nIndexedBranches = 0;
        }
    }
    if (!d)
        return;
    // Nothing may keep writing into a freed series.
    for (auto& row : m_RunSeries)
        for (RunSeries& s : row)
            if (s.m_pBranch == d)
                s = RunSeries();
    if (m_pLogicManager)
        m_pLogicManager->m_OnLineFunctionTable.ForgetSeries(d);
    delete d;
}

bool CDataManager::DeleteBranchLocked(int key)
{
    CDataBranch* branch = GetBranch(key);
    if (!branch)
        return true;
    QList<int> doomed;
    CollectDependentBranches(branch, &doomed);
    doomed.append(key);

    if (IsRecordingLocked(m_nRunFolderId)) {
        if (CDataFolder* run = GetFolder(m_nRunFolderId))
            for (int k : doomed)
                if (run->HasKey(k))
                    return false;
    }

    for (int k : doomed) {
        CDataBranch* d = GetBranch(k);
        if (!d)
            continue;
        const int parent = d->m_ParentKey;
        const int source = d->m_FunctionSourceKey;
        if (CDataFolder* f = GetFolder(parent))
            f->m_Keys.removeOne(k);
        RemoveKeyFromBranchLists(parent, k);
        RemoveKeyFromBranchLists(source, k);
        DestroyBranch(k);
    }
    return true;
}

bool CDataManager::DeleteBranch(int key)
{
    CLock run(&m_RunMutex);
    return DeleteBranchLocked(key);
}

bool CDataManager::DeleteFolder(int id)
{
    CLock run(&m_RunMutex);
    CDataFolder* folder = GetFolder(id);
    if (!folder)
        return true;
    if (IsRecordingLocked(id))
        return false;
    const int n = folder->GetKeyCount();
    for (int i = 0; i < n; ++i) {
        if (folder->GetKeyCount() == 0)
            break;
        const int first = folder->m_Keys.at(0);
        if (!DeleteBranchLocked(first))
            return false;
        // A key whose series is already gone would stop the loop for good.
        if (folder->GetKeyCount() > 0 && folder->m_Keys.at(0) == first)
            folder->m_Keys.removeAt(0);
    }
    m_Folders.removeOne(folder);
    if (id == m_nRunFolderId) {
        ClearRunPlan();
        m_nRunFolderId = -1;
        m_pRunFolder = nullptr;
        m_bRunHasSeries = false;
    }
    delete folder;
    return true;
}

bool CDataManager::Clear()
{
    bool all = true;
    if (!ClearInOnePass()) {
        // A series of the recording run derives from one of a run that goes:
        // the careful way refuses what it must and keeps the rest consistent.
        QList<int> ids;
        for (CDataFolder* f : m_Folders.copy())
            ids.append(f->m_Id);
        for (int id : ids)
            all = DeleteFolder(id) && all;
    }
    {
        CLock run(&m_RunMutex);
        all = all && !IsRecordingLocked(m_nRunFolderId);
    }
    m_RunsCreated = 0;
    // Numbers start again at 0 unless something survived (the recording run,
    // or series outside every run): then past the largest one kept.
    int next = 0;
    for (CDataFolder* f : m_Folders.copy())
        next = std::max(next, NumberAfter(f->m_Id));
    for (CDataBranch* b : m_Branches.copy())
        next = std::max(next, NumberAfter(b->m_Key));
    m_NextId = next;
    return all;
}

bool CDataManager::ClearInOnePass()
{
    // Thousands of series go at once when a project is closed: deleted one
    // by one, each would move the rest of the list and make the next lookup
    // index it again.
    CLock run(&m_RunMutex);
    const int recording = IsRecordingLocked(m_nRunFolderId) ? m_nRunFolderId : -1;
    QList<CDataFolder*> goneRuns;
    QList<int> pending;
    for (CDataFolder* f : m_Folders.copy()) {
        if (!f || f->m_Id == recording)
            continue;
        goneRuns.append(f);
        pending += f->m_Keys.copy();
    }
    // Every series of those runs and every one derived from them.
    QSet<int> doomed;
    while (!pending.isEmpty()) {
        const int key = pending.takeLast();
        if (doomed.contains(key))
            continue;
        CDataBranch* b = GetBranch(key);
        if (!b)
            continue;
        doomed.insert(key);
        pending += b->m_DerivedKeys.copy();
    }
    CDataFolder* kept = recording >= 0 ? GetFolder(recording) : nullptr;
    if (kept)
        for (int key : kept->m_Keys.copy())
            if (doomed.contains(key))
                return false;

    QList<CDataBranch*> goneSeries;
    QList<CDataBranch*> keptSeries;
    {
        CLock lock(m_Branches.Mutex());
        QList<CDataBranch*>& list = m_Branches.LockedList();
        for (CDataBranch* b : list)
            (b && doomed.contains(b->m_Key) ? goneSeries : keptSeries).append(b);
        list = keptSeries;
        m_BranchIndex.clear();
        m_nIndexedBranches = 0;
    }
    {
        CLock lock(m_Folders.Mutex());
        QList<CDataFolder*>& list = m_Folders.LockedList();
        list.clear();
        if (kept)
            list.append(kept);
    }
    // What stays names no series that went.
    const auto unlink = [&](CLockedList<int>& keys) {
        QList<int> now = keys.copy();
        const int before = now.size();
        now.erase(std::remove_if(now.begin(), now.end(), [&](int k) { return doomed.contains(k); }), now.end());
        if (now.size() != before)
            keys.setList(now);
    };
    for (CDataBranch* b : keptSeries) {
        if (!b)
            continue;
        unlink(b->m_DerivedKeys);
        unlink(b->m_FunctionResultKeys);
    }
    if (kept)
        unlink(kept->m_Keys);

    // Nothing may keep writing into a freed series.
    const QSet<CDataBranch*> freed(goneSeries.begin(), goneSeries.end());
    for (auto& row : m_RunSeries)
        for (RunSeries& s : row)
            if (freed.contains(s.m_pBranch))
                s = RunSeries();
    if (m_pLogicManager)
        for (CDataBranch* d : goneSeries)
            m_pLogicManager->m_OnLineFunctionTable.ForgetSeries(d);
    if (!kept && m_nRunFolderId >= 0) {
        ClearRunPlan();
        m_nRunFolderId = -1;
        m_pRunFolder = nullptr;
        m_bRunHasSeries = false;
    }
    qDeleteAll(goneSeries);
    qDeleteAll(goneRuns);
    return true;
}

void CDataManager::ClearRunPlan()
{
    for (auto& row : m_RunSeries)
        for (RunSeries& s : row)
            s = RunSeries();
    for (RunPort& p : m_RunPorts)
        p = RunPort();
}

int CDataManager::RunSeriesKey(int row, int measurement) const
{
    if (row < 0 || row >= Channels || measurement < 0 || measurement >= RunMeasurements)
        return -1;
    CLock run(&m_RunMutex);
    return m_RunSeries[row][measurement].m_nKey;
}
