#pragma once
#include <QList>
#include <QMutex>
#include <QVector>

#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void* addr);
extern "C" void __tsan_release(void* addr);
#endif

// Qt is not built with ThreadSanitizer, so its mutexes are invisible to it;
// sanitizer builds report each hand-over themselves to stay free of false
// alarms. Every lock of a locked list goes through these.
namespace LockAnnotation {
inline void Acquired(const void* mutex)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_acquire(const_cast<void*>(mutex));
#else
    Q_UNUSED(mutex);
#endif
}
inline void Released(const void* mutex)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_release(const_cast<void*>(mutex));
#else
    Q_UNUSED(mutex);
#endif
}
}  // namespace LockAnnotation

// Locks a mutex for a scope, visible to ThreadSanitizer.
class CListLocker
{
public:
    explicit CListLocker(QMutex* mutex) : m_pMutex(mutex)
    {
        m_pMutex->lock();
        LockAnnotation::Acquired(m_pMutex);
    }
    ~CListLocker()
    {
        LockAnnotation::Released(m_pMutex);
        m_pMutex->unlock();
    }
    CListLocker(const CListLocker&) = delete;
    CListLocker& operator=(const CListLocker&) = delete;

private:
    QMutex* m_pMutex;
};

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

// A list paired with a non-recursive mutex. Every operation locks for its
// whole work and lets no exception out.
//
// Threads: every public member may be called from any thread; the list is
// shared through them. Owners that need several steps at once (append a time
// and a value, walk a list) take Mutex() themselves and work on LockedList()
// while they hold it, never calling a locking operation of the same object
// meanwhile.
template <typename T>
class CLockedList
{
public:
    // Any thread.
    bool append(const T& value)
    {
        CListLocker lock(&m_Mutex);
        try {
            m_List.append(value);
        } catch (...) {
        }
        return true;
    }

    // Any thread: appends a whole list in one lock.
    void append(const QList<T>& values)
    {
        CListLocker lock(&m_Mutex);
        try {
            m_List.append(values);
        } catch (...) {
        }
    }

    // Any thread.
    void setList(const QList<T>& other)
    {
        CListLocker lock(&m_Mutex);
        try {
            if (!m_List.isSharedWith(other))
                m_List = other;
        } catch (...) {
        }
    }

    // Any thread. A copy of the element; T() for an index outside the list.
    T at(int index) const
    {
        CListLocker lock(&m_Mutex);
        if (index < 0 || index >= m_List.size())
            return T();
        return m_List.at(index);
    }

    // Any thread.
    void set(int index, const T& value)
    {
        CListLocker lock(&m_Mutex);
        if (index < 0 || index >= m_List.size())
            return;
        try {
            m_List[index] = value;
        } catch (...) {
        }
    }

    // Any thread.
    int count() const
    {
        CListLocker lock(&m_Mutex);
        return m_List.count();
    }
    // Any thread.
    int size() const { return count(); }

    // Any thread.
    bool contains(const T& value) const
    {
        CListLocker lock(&m_Mutex);
        return m_List.contains(value);
    }

    // Any thread.
    void removeAt(int index)
    {
        CListLocker lock(&m_Mutex);
        if (index < 0 || index >= m_List.size())
            return;
        try {
            m_List.removeAt(index);
        } catch (...) {
        }
    }

    // Any thread: removes the first element equal to the value, if any.
    bool removeOne(const T& value)
    {
        CListLocker lock(&m_Mutex);
        return m_List.removeOne(value);
    }

    // Any thread.
    void clear()
    {
        CListLocker lock(&m_Mutex);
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
        CListLocker lock(&m_Mutex);
        const int n = m_List.size();
        if (from < 0)
            from = 0;
        if (from >= n)
            return QList<T>();
        if (count < 0 || count > n - from)
            count = n - from;
        try {
            return DetachedMid(m_List, from, count);
        } catch (...) {
            return QList<T>();
        }
    }

    // Any thread: the mutex, for owners that take several steps at once.
    QMutex* Mutex() const { return &m_Mutex; }
    // Only on a thread that holds Mutex(), or while no other thread can
    // reach the list (its owner's construction and destruction).
    QList<T>& LockedList() { return m_List; }
    const QList<T>& LockedList() const { return m_List; }

private:
    QList<T> m_List;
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
