#include "Core/Data/DataBranch.h"
#include "Core/Data/StoreLock.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <limits>
#include <mutex>
#include <thread>
#include <utility>

#if defined(Q_OS_LINUX)
#include <sys/mman.h>
#include <unistd.h>
#if !defined(MADV_POPULATE_WRITE)
#define MADV_POPULATE_WRITE 23
#endif
#endif

namespace {
// Maps the pages of reserved series room on a thread of its own, ahead of
// the writer: the parser thread then appends into memory that is already
// there instead of taking a page fault every 512 values. The kernel fills
// the pages without writing to them, so the room's content, and whatever
// else may use the pages meanwhile, is left as it is.
class CPrefaulter
{
public:
    static CPrefaulter& Instance()
    {
        static CPrefaulter prefaulter;
        return prefaulter;
    }

    void Request(const void* begin, size_t bytes)
    {
#if defined(Q_OS_LINUX)
        std::lock_guard<std::mutex> lock(m_Mutex);
        if (!m_bSupported)
            return;
        if (!m_Thread.joinable())
            m_Thread = std::thread([this] { Run(); });
        m_Queue.emplace_back(reinterpret_cast<std::uintptr_t>(begin), bytes);
        m_Wake.notify_one();
#else
        Q_UNUSED(begin);
        Q_UNUSED(bytes);
#endif
    }

    ~CPrefaulter()
    {
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_bStop = true;
            m_Wake.notify_one();
        }
        if (m_Thread.joinable())
            m_Thread.join();
    }

private:
    CPrefaulter() = default;

    void Run()
    {
#if defined(Q_OS_LINUX)
        const std::uintptr_t page = std::uintptr_t(sysconf(_SC_PAGESIZE));
        std::unique_lock<std::mutex> lock(m_Mutex);
        for (;;) {
            m_Wake.wait(lock, [this] { return m_bStop || !m_Queue.empty(); });
            if (m_bStop)
                return;
            const auto range = m_Queue.front();
            m_Queue.pop_front();
            lock.unlock();
            // The request takes whole pages: the partial pages at the ends
            // are left to the writer.
            const std::uintptr_t first = (range.first + page - 1) / page * page;
            const std::uintptr_t end = (range.first + range.second) / page * page;
            const bool ok = end <= first ||
                            madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE) == 0 ||
                            errno != EINVAL;
            lock.lock();
            // A kernel without the request: no further attempts.
            if (!ok) {
                m_bSupported = false;
                m_Queue.clear();
            }
        }
#endif
    }

    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::deque<std::pair<std::uintptr_t, size_t>> m_Queue;
    std::thread m_Thread;
    bool m_bSupported = true;
    bool m_bStop = false;
};

// Where the next slot of a list of doubles lies (valid also for an empty
// list with reserved room).
const char* NextSlot(const QList<double>& list)
{
    return reinterpret_cast<const char*>(list.cend().i);
}
}  // namespace

namespace {
// Grows a list of doubles by n slots at once and answers the first of them,
// to be filled by the caller: a batch costs one growth step instead of an
// out-of-line append per value. Doubles sit in the list's own slots.
double* GrowBy(QList<double>& list, int n)
{
    static_assert(!QTypeInfo<double>::isLarge && !QTypeInfo<double>::isStatic &&
                      sizeof(double) == sizeof(void*),
                  "a list of doubles keeps them in its own slots");
    list.detach();
    return reinterpret_cast<double*>(reinterpret_cast<QListData&>(list).append(n));
}

void Truncate(QList<double>& list, int size)
{
    if (list.size() > size)
        list.erase(list.begin() + size, list.end());
}

// Appends x[i] and, through `fill`, the Y values of a batch to both lists
// (the caller holds X and Y); when memory runs out neither list grows.
template <typename FillY>
void AppendBatch(CLockedList<double>& xs, QList<double>& ys, const double* x, int count, FillY fill)
{
    const int oldX = xs.LockedCount();
    const int oldY = ys.size();
    try {
        xs.LockedAppend(x, count);
        fill(GrowBy(ys, count));
    } catch (...) {
        xs.LockedTruncate(oldX);
        Truncate(ys, oldY);
    }
}
}  // namespace

CDataBranch::CDataBranch()
{
    // A fixed-rate series' X is a sample count: kept as first and step
    // until a value breaks the pattern.
    m_XValues.KeepArithmeticImplicit();
}

bool CDataBranch::AddSample(double x, double y)
{
    CStoreLock lockX(m_XValues.Mutex(), CStoreLock::SpinFirst);
    CStoreLock lockY(m_YValues.Mutex(), CStoreLock::SpinFirst);
    AppendBatch(m_XValues, m_YValues.LockedList(), &x, 1, [&](double* out) { *out = y; });
    return true;
}

void CDataBranch::AddRepeatedSample(double x)
{
    CStoreLock lockX(m_XValues.Mutex());
    CStoreLock lockY(m_YValues.Mutex());
    QList<double>& ys = m_YValues.LockedList();
    const double y = ys.isEmpty() ? 0.0 : ys.last();
    AppendBatch(m_XValues, ys, &x, 1, [&](double* out) { *out = y; });
}

namespace {
// Slots of a list of doubles from its first element to the end of its room.
int Capacity(const QList<double>& list)
{
    const QListData::Data* d = reinterpret_cast<const QListData&>(list).d;
    return d->alloc - d->begin;
}
}  // namespace

QList<double>* CDataBranch::StoredX()
{
    return m_XValues.LockedIsImplicit() || m_XValues.LockedCount() == 0 ? nullptr : &m_XValues.LockedList();
}

void CDataBranch::MakeRoom(int count)
{
    QList<double>* xs = StoredX();
    QList<double>& ys = m_YValues.LockedList();
    const int size = std::max(m_XValues.LockedCount(), ys.size());
    if (size < LargeSeries || count > std::numeric_limits<int>::max() - size)
        return;  // small lists grow as lists do
    const int need = size + count;
    if ((!xs || need <= Capacity(*xs)) && need <= Capacity(ys))
        return;
    // A quarter more at a time: the step is moved, not copied (large blocks
    // are remapped), so few steps cost little and leave little room unused.
    const int room = int(std::min<qint64>(std::numeric_limits<int>::max() / 2, qint64(need) + need / 4));
    try {
        if (xs)
            xs->reserve(room);
        ys.reserve(room);
    } catch (...) {
        return;
    }
    // The new room is mapped ahead of the writer, as reserved room is.
    if (m_XValues.LockedCount() == ys.size() && (!xs || xs->isDetached()) && ys.isDetached()) {
        m_nPrefaultRoom = xs ? std::min(Capacity(*xs), Capacity(ys)) : Capacity(ys);
        m_nPrefaulted = ys.size();
        m_pPrefaultBase[0] = xs ? NextSlot(*xs) - size_t(xs->size()) * sizeof(double) : nullptr;
        m_pPrefaultBase[1] = NextSlot(ys) - size_t(ys.size()) * sizeof(double);
    }
}

void CDataBranch::AddSamples(const double* x, const double* y, int count)
{
    if (!x || !y || count <= 0)
        return;
    CStoreLock lockX(m_XValues.Mutex());
    CStoreLock lockY(m_YValues.Mutex());
    MakeRoom(count);
    AppendBatch(m_XValues, m_YValues.LockedList(), x, count,
                [&](double* out) { std::copy(y, y + count, out); });
    Prefault();
}

void CDataBranch::AddConvertedSamples(const double* x, const double* y, int count, double repeatMark)
{
    if (!x || !y || count <= 0)
        return;
    CStoreLock lockX(m_XValues.Mutex(), CStoreLock::SpinFirst);
    CStoreLock lockY(m_YValues.Mutex(), CStoreLock::SpinFirst);
    MakeRoom(count);
    QList<double>& ys = m_YValues.LockedList();
    const double before = ys.isEmpty() ? 0.0 : ys.last();
    AppendBatch(m_XValues, ys, x, count, [&](double* out) {
        double last = before;
        for (int i = 0; i < count; ++i) {
            if (y[i] != repeatMark)
                last = y[i];
            out[i] = last;
        }
    });
    Prefault();
}

void CDataBranch::Reserve(int count)
{
    CStoreLock lockX(m_XValues.Mutex());
    CStoreLock lockY(m_YValues.Mutex());
    // An X list that is empty or kept as a run gets no room: the run needs
    // none, and one that breaks its pattern grows as stored values do.
    QList<double>* xs = StoredX();
    try {
        if (xs)
            xs->reserve(count);
        m_YValues.LockedList().reserve(count);
    } catch (...) {
        return;
    }
    // Room of an empty series is mapped ahead of the writer, step by step.
    if (count > 0 && m_XValues.LockedCount() == 0 && m_YValues.LockedList().isEmpty()) {
        m_nPrefaultRoom = count;
        m_nPrefaulted = 0;
        m_pPrefaultBase[0] = nullptr;
        m_pPrefaultBase[1] = NextSlot(m_YValues.LockedList());
        Prefault();
    }
}

void CDataBranch::Prefault()
{
    if (m_nPrefaulted >= m_nPrefaultRoom)
        return;
    const QList<double>& ys = m_YValues.LockedList();
    const int size = ys.size();
    if (size + PrefaultStep / 2 < m_nPrefaulted)
        return;
    // Room that moved (grown past its reserve, or copied) is not followed;
    // nor is X room once X is no longer the stored list it was.
    const QList<double>* xs = m_pPrefaultBase[0] ? StoredX() : nullptr;
    if (size > m_nPrefaultRoom || NextSlot(ys) != m_pPrefaultBase[1] + size_t(size) * sizeof(double) ||
        (m_pPrefaultBase[0] &&
         (!xs || NextSlot(*xs) != m_pPrefaultBase[0] + size_t(xs->size()) * sizeof(double)))) {
        m_nPrefaultRoom = 0;
        return;
    }
    const int from = std::max(m_nPrefaulted, size);
    const int to = std::min(m_nPrefaultRoom, from + PrefaultStep);
    for (const char* base : m_pPrefaultBase)
        if (base)
            CPrefaulter::Instance().Request(base + size_t(from) * sizeof(double), size_t(to - from) * sizeof(double));
    m_nPrefaulted = to;
}

double CDataBranch::GetValue(int i) const
{
    return m_YValues.at(i);
}

double CDataBranch::GetTime(int i) const
{
    return m_XValues.at(i);
}

int CDataBranch::GetLastTime() const
{
    CStoreLock lock(m_XValues.Mutex());
    const int n = m_XValues.LockedCount();
    if (n == 0)
        return -1;
    return int(m_XValues.LockedAt(n - 1));
}

int CDataBranch::Count() const
{
    CStoreLock lockX(m_XValues.Mutex());
    CStoreLock lockY(m_YValues.Mutex());
    return std::min(m_XValues.LockedCount(), m_YValues.LockedCount());
}

namespace {
void AppendSlice(const CLockedList<double>& from, int first, int n, QVector<double>* out)
{
    const int old = out->size();
    out->resize(old + n);
    double* to = out->data() + old;
    if (from.LockedIsImplicit()) {
        from.LockedForEach(first, n, [&to](double v) { *to++ = v; });
        return;
    }
    const QList<double>& list = from.LockedList();
    std::copy(list.cbegin() + first, list.cbegin() + first + n, to);
}

void AppendSlice(const CLockedList<double>& from, int first, int n, QList<double>* out)
{
    out->reserve(out->size() + n);
    from.LockedForEach(first, n, [out](double v) { out->append(v); });
}

void Truncate(QVector<double>* out, int size)
{
    if (out && out->size() > size)
        out->resize(size);
}

void Truncate(QList<double>* out, int size)
{
    if (out && out->size() > size)
        out->erase(out->begin() + size, out->end());
}

// One chunk of a range read under one X and one Y lock: both outputs grow
// by the same number of samples or, when memory runs out, not at all.
template <typename Out>
int CopyChunk(const CDataBranch& b, int from, int count, Out* x, Out* y, int* total)
{
    CStoreLock lockX(b.m_XValues.Mutex());
    CStoreLock lockY(b.m_YValues.Mutex());
    const int n = std::min(b.m_XValues.LockedCount(), b.m_YValues.LockedCount());
    if (total)
        *total = n;
    from = std::clamp(from, 0, n);
    if (count < 0 || count > n - from)
        count = n - from;
    count = std::min(count, int(CDataBranch::ChunkSamples));
    if (count <= 0)
        return 0;
    const int oldX = x ? x->size() : 0;
    const int oldY = y ? y->size() : 0;
    try {
        if (x)
            AppendSlice(b.m_XValues, from, count, x);
        if (y)
            AppendSlice(b.m_YValues, from, count, y);
    } catch (...) {
        Truncate(x, oldX);
        Truncate(y, oldY);
        return 0;
    }
    return count;
}
}  // namespace

int CDataBranch::AppendChunk(int from, int count, QVector<double>* x, QVector<double>* y, int* total) const
{
    return CopyChunk(*this, from, count, x, y, total);
}

int CDataBranch::CopyRange(int from, int count, QList<double>* x, QList<double>* y) const
{
    // Lists of their own, never sharing the series' data with the writer.
    if (x)
        x->clear();
    if (y)
        y->clear();
    const int n = Count();
    from = std::clamp(from, 0, n);
    if (count < 0 || count > n - from)
        count = n - from;
    try {
        if (x)
            x->reserve(count);
        if (y)
            y->reserve(count);
    } catch (...) {
        return 0;
    }
    int done = 0;
    while (done < count) {
        const int step = CopyChunk(*this, from + done, count - done, x, y, nullptr);
        if (step <= 0)
            break;
        done += step;
    }
    return done;
}
