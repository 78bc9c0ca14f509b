#include "Core/Data/DataBranch.h"
#include "Base/Lock.h"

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

}  // namespace

namespace {
// Where element i of a non-empty list of doubles lies, or would lie within
// the list's room: a list of doubles keeps them in one array of its own.
const char* SlotOf(const QList<double>& list, int i)
{
    return reinterpret_cast<const char*>(&list.constFirst()) + size_t(i) * sizeof(double);
}

void Truncate(QList<double>& list, int size)
{
    if (list.size() > size)
        list.erase(list.begin() + size, list.end());
}

// Appends x[i] and y[i] to both lists, each as one block (the caller holds
// X and Y). With `repeatMark`, a Y equal to it repeats the Y before it (0.0
// for an empty list). When memory runs out neither list grows.
void AppendBatch(CLockedList<double>& xs, QList<double>& ys, const double* x, const double* y, int count,
                 const double* repeatMark = nullptr)
{
    const int oldX = xs.LockedCount();
    const int oldY = ys.size();
    try {
        xs.LockedAppend(x, count);
        AppendBlock(ys, y, count);
        if (repeatMark) {
            double last = oldY > 0 ? ys.at(oldY - 1) : 0.0;
            for (auto it = ys.begin() + oldY, end = ys.end(); it != end; ++it) {
                if (*it == *repeatMark)
                    *it = last;
                else
                    last = *it;
            }
        }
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
    CLock lockX(m_XValues.Mutex(), CLock::SpinFirst);
    CLock lockY(m_YValues.Mutex(), CLock::SpinFirst);
    MakeRoom(1);
    AppendBatch(m_XValues, m_YValues.LockedList(), &x, &y, 1);
    PrefaultIfDue();
    return true;
}

void CDataBranch::AddRepeatedSample(double x)
{
    CLock lockX(m_XValues.Mutex());
    CLock lockY(m_YValues.Mutex());
    MakeRoom(1);
    QList<double>& ys = m_YValues.LockedList();
    const double y = ys.isEmpty() ? 0.0 : ys.last();
    AppendBatch(m_XValues, ys, &x, &y, 1);
    PrefaultIfDue();
}

QList<double>* CDataBranch::StoredX()
{
    return m_XValues.LockedIsImplicit() || m_XValues.LockedCount() == 0 ? nullptr : &m_XValues.LockedList();
}

int CDataBranch::KnownRoom(const QList<double>& ys) const
{
    // Room is known only while the list sits where the last reserve put it;
    // a list replaced or cleared from outside has whatever room it has.
    if (ys.isEmpty() || SlotOf(ys, 0) != m_pRoomBase)
        return ys.size();
    return std::max(m_nRoom, ys.size());
}

bool CDataBranch::ReserveRoom(int room)
{
    QList<double>* xs = StoredX();
    QList<double>& ys = m_YValues.LockedList();
    try {
        // A list that already has the room keeps it as it is.
        if (xs)
            xs->reserve(room);
        ys.reserve(room);
    } catch (...) {
        return false;
    }
    m_nRoom = room;
    m_pRoomBase = ys.isEmpty() ? nullptr : SlotOf(ys, 0);
    // The room after the last value is mapped ahead of the writer, from
    // its next append on.
    m_nPrefaultRoom = room;
    m_nPrefaulted = ys.size();
    m_nPrefaultDue = std::max(ys.size(), 1);
    return true;
}

void CDataBranch::MakeRoom(int count)
{
    const QList<double>& ys = m_YValues.LockedList();
    const int size = std::max(m_XValues.LockedCount(), ys.size());
    if (count > std::numeric_limits<int>::max() - size)
        return;
    const int need = size + count;
    // A short series grows as lists do; a long one by steps of its own.
    if (need < LargeSeries || need <= KnownRoom(ys))
        return;
    // At once room larger than any block the allocator keeps in its heap:
    // such a block is a mapping of its own, so every later step moves its
    // pages instead of copying its values. Room not yet filled is untouched
    // address space, not memory, so each step doubles it: few moves.
    const qint64 room = std::max<qint64>(2 * qint64(need), MappedRoom);
    ReserveRoom(int(std::min<qint64>(std::numeric_limits<int>::max() / 2, room)));
}

void CDataBranch::AddSamples(const double* x, const double* y, int count)
{
    if (!x || !y || count <= 0)
        return;
    CLock lockX(m_XValues.Mutex());
    CLock lockY(m_YValues.Mutex());
    MakeRoom(count);
    AppendBatch(m_XValues, m_YValues.LockedList(), x, y, count);
    PrefaultIfDue();
}

void CDataBranch::AddSamplesFixedRateX(double first, double step, const double* y, int count)
{
    if (!y || count <= 0)
        return;
    if (m_XValues.count() == 0) {
        CLock lockX(m_XValues.Mutex());
        CLock lockY(m_YValues.Mutex());
        if (m_XValues.LockedCount() == 0 && m_YValues.LockedCount() == 0) {
            MakeRoom(count);
            QList<double>& ys = m_YValues.LockedList();
            try {
                if (m_XValues.LockedAppendRun(first, step, count)) {
                    AppendBlock(ys, y, count);
                    PrefaultIfDue();
                    return;
                }
            } catch (...) {
                m_XValues.LockedTruncate(0);
                Truncate(ys, 0);
                return;
            }
        }
    }
    // A series that holds samples already: X as values.
    std::vector<double> x(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        x[size_t(i)] = i == 0 ? first : first + double(i) * step;
    AddSamples(x.data(), y, count);
}

void CDataBranch::AddConvertedSamples(const double* x, const double* y, int count, double repeatMark)
{
    if (!x || !y || count <= 0)
        return;
    CLock lockX(m_XValues.Mutex(), CLock::SpinFirst);
    CLock lockY(m_YValues.Mutex(), CLock::SpinFirst);
    MakeRoom(count);
    AppendBatch(m_XValues, m_YValues.LockedList(), x, y, count, &repeatMark);
    PrefaultIfDue();
}

void CDataBranch::Reserve(int count)
{
    CLock lockX(m_XValues.Mutex());
    CLock lockY(m_YValues.Mutex());
    // An X list that is empty or kept as a run gets no room: the run needs
    // none, and one that breaks its pattern grows as stored values do.
    if (count > KnownRoom(m_YValues.LockedList()))
        ReserveRoom(count);
}

void CDataBranch::Prefault()
{
    m_nPrefaultDue = std::numeric_limits<int>::max();
    const QList<double>& ys = m_YValues.LockedList();
    const int size = ys.size();
    // Room reserved while the list was empty is where its first values went.
    if (!m_pRoomBase && size <= m_nRoom)
        m_pRoomBase = SlotOf(ys, 0);
    // Room that moved (copied, or grown past its reserve from outside) is
    // not followed.
    if (size > m_nPrefaultRoom || SlotOf(ys, 0) != m_pRoomBase)
        return;
    // Mapped room counts as memory in use: a short series is kept only a
    // little ahead of its writer (a thirty-second of what it holds, so a run
    // that ends leaves little mapped and unused), a long one a full step.
    const int step = std::clamp(size / 32, PrefaultStep / 32, PrefaultStep);
    const int from = std::max(m_nPrefaulted, size);
    const int to = std::min(m_nPrefaultRoom, from + step);
    if (to > from)
        CPrefaulter::Instance().Request(SlotOf(ys, from), size_t(to - from) * sizeof(double));
    m_nPrefaulted = to;
    // The next step is asked for when the writer is half a step from its end.
    if (to < m_nPrefaultRoom)
        m_nPrefaultDue = std::max(size + 1, to - step / 2);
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
    CLock lock(m_XValues.Mutex());
    const int n = m_XValues.LockedCount();
    if (n == 0)
        return -1;
    return int(m_XValues.LockedAt(n - 1));
}

int CDataBranch::FixedRateX(double* first, double* step) const
{
    CLock lock(m_XValues.Mutex());
    return m_XValues.LockedRun(first, step);
}

int CDataBranch::Count() const
{
    CLock lockX(m_XValues.Mutex());
    CLock lockY(m_YValues.Mutex());
    return std::min(m_XValues.LockedCount(), m_YValues.LockedCount());
}

namespace {
// Into an array of its own (QVector, std::vector): sized once, then filled.
template <typename Out>
void AppendSlice(const CLockedList<double>& from, int first, int n, Out* out)
{
    const size_t old = size_t(out->size());
    out->resize(decltype(out->size())(old + size_t(n)));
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
    if (from.LockedIsImplicit()) {
        auto to = GrowBy(*out, n);
        from.LockedForEach(first, n, [&to](double v) { *to++ = v; });
        return;
    }
    AppendBlock(*out, from.LockedList().cbegin() + first, n);
}

template <typename Out>
void Truncate(Out* out, int size)
{
    if (out && int(out->size()) > size)
        out->resize(decltype(out->size())(size));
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
    CLock lockX(b.m_XValues.Mutex());
    CLock lockY(b.m_YValues.Mutex());
    const int n = std::min(b.m_XValues.LockedCount(), b.m_YValues.LockedCount());
    if (total)
        *total = n;
    from = std::clamp(from, 0, n);
    if (count < 0 || count > n - from)
        count = n - from;
    count = std::min(count, int(CDataBranch::ChunkSamples));
    if (count <= 0)
        return 0;
    const int oldX = x ? int(x->size()) : 0;
    const int oldY = y ? int(y->size()) : 0;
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

namespace {
// A whole range, chunk by chunk, into lists of the caller's own.
template <typename Out>
int CopyWhole(const CDataBranch& b, int from, int count, Out* x, Out* y)
{
    if (x)
        x->clear();
    if (y)
        y->clear();
    const int n = b.Count();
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
        const int step = CopyChunk(b, from + done, count - done, x, y, nullptr);
        if (step <= 0)
            break;
        done += step;
    }
    return done;
}
}  // namespace

int CDataBranch::CopyRange(int from, int count, QList<double>* x, QList<double>* y) const
{
    // Lists of their own, never sharing the series' data with the writer.
    return CopyWhole(*this, from, count, x, y);
}

int CDataBranch::CopyRange(int from, int count, std::vector<double>* x, std::vector<double>* y) const
{
    return CopyWhole(*this, from, count, x, y);
}
