#pragma once
#include "Base/Lock.h"

#include <QList>
#include <QMutex>
#include <QVector>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

#if defined(Q_OS_LINUX)
#include <sys/mman.h>
#endif

// Elements [from, from + count) of a list as a list of its own. A plain
// QList copy (and mid() of the whole list) shares its data with the
// original: the owner's next append would then copy the whole list, and a
// reference count would be shared between threads.
template <typename T>
QList<T> DetachedMid(const QList<T>& list, int from, int count)
{
    if (count <= 0)
        return QList<T>();
    if (from > 0 || count < list.size())
        return list.mid(from, count);
    QList<T> out;
    out.reserve(count);
    out.append(list);  // into reserved room: copied, never shared
    return out;
}

// Batches from this size on are written into room backed by large pages
// where the system offers them: a first write then maps a large page at a
// time instead of taking a fault every small page, which is most of the
// time of storing a long batch. Smaller batches (a live run's) keep small
// pages, which follow what is stored more closely.
constexpr qint64 LargeBlockBytes = qint64(4) << 20;

// Asks for large pages for the whole large pages inside [begin, begin + bytes).
inline void AdviseLargePages(const void* begin, size_t bytes)
{
#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t Large = std::uintptr_t(2) << 20;
    const std::uintptr_t from = (reinterpret_cast<std::uintptr_t>(begin) + Large - 1) & ~(Large - 1);
    const std::uintptr_t to = (reinterpret_cast<std::uintptr_t>(begin) + bytes) & ~(Large - 1);
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#else
    Q_UNUSED(begin);
    Q_UNUSED(bytes);
#endif
}

// Grows a list by `count` blank elements and answers where the first of
// them lies, for a writer that then fills them in one loop. The room comes
// in blocks that the list copies as a whole (not one call per element); an
// empty list gets exactly the room asked for, one that already holds values
// grows as lists do. When memory runs out the exception goes on and the
// list may hold part of the blanks.
template <typename T>
typename QList<T>::iterator GrowBy(QList<T>& list, int count)
{
    constexpr int Blank = 4096;
    const int old = list.size();
    if (count <= 0)
        return list.begin() + old;
    const bool large = qint64(count) * qint64(sizeof(void*)) >= LargeBlockBytes;
    // A large batch takes its room at once (the list then does not move
    // while it fills), an empty list exactly the batch's.
    if (old == 0 || large)
        list.reserve(old + count);
    if (QTypeInfo<T>::isLarge || QTypeInfo<T>::isStatic) {
        // Elements on the heap each: nothing to gain from blocks.
        for (int i = 0; i < count; ++i)
            list.append(T());
        return list.begin() + old;
    }
    static const QList<T> blank = [] {
        QList<T> b;
        b.reserve(Blank);
        for (int i = 0; i < Blank; ++i)
            b.append(T());
        return b;
    }();
    // The room is known to lie in one piece once the first block is in:
    // elements of the size of a pointer sit side by side.
    bool advised = !large;
    for (int left = count; left > 0;) {
        const int n = std::min(left, Blank);
        list.append(n == Blank ? blank : blank.mid(0, n));
        left -= n;
        if (!advised) {
            advised = true;
            AdviseLargePages(&list.at(old), size_t(count) * sizeof(void*));
        }
    }
    return list.begin() + old;
}

// Appends `count` values from `values` (a pointer or iterator) to a list in
// one step: the room once, then the values written in one loop.
template <typename T, typename It>
void AppendBlock(QList<T>& list, It values, int count)
{
    // Below this a plain append per value is as quick.
    constexpr int Short = 32;
    if (count < Short) {
        for (int i = 0; i < count; ++i, ++values)
            list.append(*values);
        return;
    }
    std::copy_n(values, count, GrowBy(list, count));
}

// A list paired with a non-recursive mutex. Every operation locks for its
// whole work and lets no exception out.
//
// Threads: every public member may be called from any thread; the list is
// shared through them. Owners that need several steps at once (append a time
// and a value, walk a list) take Mutex() themselves and work on LockedList()
// or the Locked* members while they hold it, never calling a locking
// operation of the same object meanwhile.
//
// A list of doubles may be told to keep an arithmetic run implicit
// (KeepArithmeticImplicit): while every value appended is bit for bit
// first + i * step, only first, step and the count are kept, and every read
// computes the same values. The first value that breaks the pattern, and any
// change other than an append or a clear, turns the run into stored values
// first (LockedList() included, so code that works on the list by hand
// always sees every value).
template <typename T>
class CLockedList
{
public:
    // Any thread.
    bool append(const T& value)
    {
        CLock lock(&m_Mutex);
        try {
            AppendOne(value);
        } catch (...) {
        }
        return true;
    }

    // Any thread: appends a whole list in one lock.
    void append(const QList<T>& values)
    {
        CLock lock(&m_Mutex);
        if (m_nRun == 0 && !(m_bRunAllowed && m_List.isEmpty())) {
            try {
                m_List.append(values);
            } catch (...) {
            }
            return;
        }
        const Mark mark = MarkNow();
        try {
            for (const T& v : values)
                AppendOne(v);
        } catch (...) {
            BackTo(mark);
        }
    }

    // Any thread.
    void setList(const QList<T>& other)
    {
        CLock lock(&m_Mutex);
        try {
            if (!m_List.isSharedWith(other))
                m_List = other;
            m_nRun = 0;
        } catch (...) {
        }
    }

    // Any thread. A copy of the element; T() for an index outside the list.
    T at(int index) const
    {
        CLock lock(&m_Mutex);
        return LockedAt(index);
    }

    // Any thread.
    void set(int index, const T& value)
    {
        CLock lock(&m_Mutex);
        if (index < 0 || index >= LockedCount())
            return;
        try {
            Materialise();
            m_List[index] = value;
        } catch (...) {
        }
    }

    // Any thread.
    int count() const
    {
        CLock lock(&m_Mutex);
        return LockedCount();
    }
    // Any thread.
    int size() const { return count(); }

    // Any thread.
    bool contains(const T& value) const
    {
        CLock lock(&m_Mutex);
        for (int i = 0; i < m_nRun; ++i)
            if (RunValue(i) == value)
                return true;
        return m_List.contains(value);
    }

    // Any thread.
    void removeAt(int index)
    {
        CLock lock(&m_Mutex);
        if (index < 0 || index >= LockedCount())
            return;
        try {
            Materialise();
            m_List.removeAt(index);
        } catch (...) {
        }
    }

    // Any thread: removes the first element equal to the value, if any.
    bool removeOne(const T& value)
    {
        CLock lock(&m_Mutex);
        try {
            Materialise();
        } catch (...) {
            return false;
        }
        return m_List.removeOne(value);
    }

    // Any thread.
    void clear()
    {
        CLock lock(&m_Mutex);
        m_nRun = 0;
        try {
            m_List.clear();
        } catch (...) {
        }
    }

    // Any thread. Readers that walk a long list take one lock for the whole
    // copy rather than one per element; the copy never shares data with the
    // list. `count` < 0 means "to the end".
    QList<T> copy(int from = 0, int count = -1) const
    {
        CLock lock(&m_Mutex);
        const int n = LockedCount();
        if (from < 0)
            from = 0;
        if (from >= n)
            return QList<T>();
        if (count < 0 || count > n - from)
            count = n - from;
        try {
            if (m_nRun == 0)
                return DetachedMid(m_List, from, count);
            QList<T> out;
            out.reserve(count);
            LockedForEach(from, count, [&](const T& v) { out.append(v); });
            return out;
        } catch (...) {
            return QList<T>();
        }
    }

    // Any thread: from now on an arithmetic run of doubles appended to this
    // list, from its first value on, is kept as first, step and count.
    void KeepArithmeticImplicit()
    {
        static_assert(std::is_same<T, double>::value, "only lists of doubles keep a run implicit");
        CLock lock(&m_Mutex);
        m_bRunAllowed = true;
    }

    // Any thread: the mutex, for owners that take several steps at once.
    QMutex* Mutex() const { return &m_Mutex; }
    // Only on a thread that holds Mutex(), or while no other thread can
    // reach the list (its owner's construction and destruction). An
    // implicit run is stored as values first (which may throw).
    QList<T>& LockedList()
    {
        Materialise();
        return m_List;
    }
    const QList<T>& LockedList() const
    {
        Materialise();
        return m_List;
    }

    // ---- Only on a thread that holds Mutex(); none of these stores an
    // implicit run as values ----
    int LockedCount() const { return m_nRun > 0 ? m_nRun : m_List.size(); }
    // T() outside the list.
    T LockedAt(int index) const
    {
        if (index < 0 || index >= LockedCount())
            return T();
        return m_nRun > 0 ? RunValue(index) : m_List.at(index);
    }
    // Calls f with each element of [from, from + count), which must lie in
    // the list.
    template <typename F>
    void LockedForEach(int from, int count, F f) const
    {
        if (m_nRun > 0) {
            int i = from;
            const int end = from + count;
            if (i == 0 && i < end)
                f(RunValue(i++));
            if constexpr (std::is_same<T, double>::value) {
                // RunValue past the first element, without its test.
                const double first = m_Run.first;
                const double step = m_Run.step;
                for (; i < end; ++i)
                    f(first + double(i) * step);
            }
            return;
        }
        for (auto it = m_List.cbegin() + from, end = it + count; it != end; ++it)
            f(*it);
    }
    // Appends values[0, count); when memory runs out the list is as before
    // and the exception goes on to the caller.
    void LockedAppend(const T* values, int count)
    {
        if (count <= 0)
            return;
        const Mark mark = MarkNow();
        try {
            const int taken = ExtendRun(values, count);
            AppendBlock(m_List, values + taken, count - taken);
        } catch (...) {
            BackTo(mark);
            throw;
        }
    }
    // An empty list that keeps runs implicit takes `count` elements
    // first + i * step at once, as appending them one by one would keep
    // them; false (nothing changed) for any other list.
    bool LockedAppendRun(T first, T step, int count)
    {
        if (!m_bRunAllowed || !m_List.isEmpty() || m_nRun != 0 || count <= 0)
            return false;
        m_Run.first = first;
        m_Run.step = count > 1 ? step : T();
        m_nRun = count;
        return true;
    }
    // Cuts the list to `size` elements (no more than it has).
    void LockedTruncate(int size)
    {
        if (m_nRun > 0) {
            m_nRun = std::min(m_nRun, std::max(size, 0));
            return;
        }
        if (m_List.size() > size)
            m_List.erase(m_List.begin() + std::max(size, 0), m_List.end());
    }
    // Whether the list holds an implicit run now.
    bool LockedIsImplicit() const { return m_nRun > 0; }
    // The implicit run's first value and step: its count when the list
    // holds one (element i is first + i * step), else 0.
    int LockedRun(T* first, T* step) const
    {
        if (m_nRun > 0) {
            *first = m_Run.first;
            *step = m_Run.step;
        }
        return m_nRun;
    }
    // Stored values of a list that keeps runs implicit, which are exactly
    // the run that appending them one by one would have kept, are kept as
    // that run: for values that arrive in one block (a file's array).
    void LockedKeepRunImplicit()
    {
        if constexpr (std::is_same<T, double>::value) {
            const int n = m_List.size();
            if (!m_bRunAllowed || m_nRun > 0 || n == 0)
                return;
            RunState run;
            run.first = m_List.at(0);
            run.step = n > 1 ? m_List.at(1) - run.first : T();
            for (int i = 1; i < n; ++i)
                if (!SameBits(RunValue(run, i), m_List.at(i)))
                    return;
            m_Run = run;
            m_nRun = n;
            m_List = QList<T>();
        }
    }

private:
    struct RunState {
        T first{};
        T step{};
    };

    // Where appends began, to go back to when memory runs out midway.
    struct Mark {
        int run;
        int size;
        RunState state;
    };
    Mark MarkNow() const { return Mark{m_nRun, m_List.size(), m_Run}; }
    void BackTo(const Mark& mark)
    {
        // A run's list was empty before; a list is cut back.
        if (mark.run > 0)
            m_List.clear();
        else if (m_List.size() > mark.size)
            m_List.erase(m_List.begin() + mark.size, m_List.end());
        m_nRun = mark.run;
        m_Run = mark.state;
    }

    static bool SameBits(const T& a, const T& b)
    {
        if constexpr (std::is_same<T, double>::value)
            return std::memcmp(&a, &b, sizeof a) == 0;
        else
            return a == b;
    }

    // Element i of a run; the first is kept as it came.
    static T RunValue(const RunState& run, int i)
    {
        if constexpr (std::is_same<T, double>::value)
            return i == 0 ? run.first : run.first + double(i) * run.step;
        else
            return run.first;
    }
    T RunValue(int i) const { return RunValue(m_Run, i); }

    // One value onto the run or the list (the caller holds the lock).
    void AppendOne(const T& value)
    {
        if constexpr (std::is_same<T, double>::value) {
            if (m_bRunAllowed && m_List.isEmpty()) {
                if (m_nRun == 0) {
                    m_Run.first = value;
                    m_nRun = 1;
                    return;
                }
                if (m_nRun == 1) {
                    m_Run.step = value - m_Run.first;
                    if (SameBits(RunValue(1), value)) {
                        m_nRun = 2;
                        return;
                    }
                } else if (m_nRun < std::numeric_limits<int>::max() && SameBits(RunValue(m_nRun), value)) {
                    ++m_nRun;
                    return;
                }
                Materialise();
            }
        }
        m_List.append(value);
    }

    // The leading values of a batch that carry on the implicit run (or
    // start it in an empty list) go onto the run; answers how many. The
    // first value that breaks it is stored with the run before it, so the
    // rest of the batch goes to the list.
    int ExtendRun(const T* values, int count)
    {
        int i = 0;
        if constexpr (std::is_same<T, double>::value) {
            while (i < count && m_bRunAllowed && m_List.isEmpty()) {
                if (m_nRun < 2) {
                    AppendOne(values[i++]);
                    continue;
                }
                const double first = m_Run.first;
                const double step = m_Run.step;
                int n = m_nRun;
                while (i < count && n < std::numeric_limits<int>::max() &&
                       SameBits(first + double(n) * step, values[i])) {
                    ++n;
                    ++i;
                }
                m_nRun = n;
                if (i < count)
                    AppendOne(values[i++]);
            }
        }
        return i;
    }

    // Stores an implicit run as values; on running out of memory the run
    // is kept as it was.
    void Materialise() const
    {
        if (m_nRun == 0)
            return;
        std::vector<T> run(static_cast<size_t>(m_nRun));
        for (int i = 0; i < m_nRun; ++i)
            run[size_t(i)] = RunValue(i);
        QList<T> values;
        values.reserve(m_nRun + 1);
        AppendBlock(values, run.data(), m_nRun);
        m_List.swap(values);
        m_nRun = 0;
    }

    // Either m_nRun is 0 and m_List holds the elements, or m_List is empty
    // and the m_nRun elements are m_Run's.
    mutable QList<T> m_List;
    mutable int m_nRun = 0;
    RunState m_Run;
    bool m_bRunAllowed = false;
    mutable QMutex m_Mutex;
};

// The same pairing over a vector: the logger managers' command queues.
// Threads: any thread, and only while holding m_Mutex, touches m_Vector
// (the requesting thread appends, the transmitter takes from the front).
template <typename T>
class CLockedVector
{
public:
    QVector<T> m_Vector;
    mutable QMutex m_Mutex;
};
