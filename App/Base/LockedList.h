#pragma once
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QVector>

// A list paired with a non-recursive mutex. Every operation locks for its
// whole work and lets no exception out. Owners that need several steps at
// once lock m_Mutex themselves and work on m_List directly (never calling a
// locking operation of the same object while they hold it).
template <typename T>
class CLockedList
{
public:
    QList<T> m_List;
    mutable QMutex m_Mutex;

    bool append(const T& value)
    {
        QMutexLocker lock(&m_Mutex);
        try {
            m_List.append(value);
        } catch (...) {
        }
        return true;
    }

    void setList(const QList<T>& other)
    {
        QMutexLocker lock(&m_Mutex);
        try {
            if (!m_List.isSharedWith(other))
                m_List = other;
        } catch (...) {
        }
    }

    // A copy of the element; T() for an index outside the list.
    T at(int index) const
    {
        QMutexLocker lock(&m_Mutex);
        if (index < 0 || index >= m_List.size())
            return T();
        return m_List.at(index);
    }

    void set(int index, const T& value)
    {
        QMutexLocker lock(&m_Mutex);
        if (index < 0 || index >= m_List.size())
            return;
        try {
            m_List[index] = value;
        } catch (...) {
        }
    }

    int count() const
    {
        QMutexLocker lock(&m_Mutex);
        return m_List.count();
    }
    int size() const { return count(); }

    void removeAt(int index)
    {
        QMutexLocker lock(&m_Mutex);
        if (index < 0 || index >= m_List.size())
            return;
        try {
            m_List.removeAt(index);
        } catch (...) {
        }
    }

    void clear()
    {
        QMutexLocker lock(&m_Mutex);
        try {
            m_List.clear();
        } catch (...) {
        }
    }

    // Readers that walk a long list take one lock for the whole copy rather
    // than one per element. `count` < 0 means "to the end".
    QList<T> copy(int from = 0, int count = -1) const
    {
        QMutexLocker lock(&m_Mutex);
        const int n = m_List.size();
        if (from < 0)
            from = 0;
        if (from >= n)
            return QList<T>();
        if (count < 0 || count > n - from)
            count = n - from;
        try {
            return m_List.mid(from, count);
        } catch (...) {
            return QList<T>();
        }
    }
};

// The same pairing over a vector: the logger managers' command queues.
// Users lock m_Mutex and work on m_Vector.
template <typename T>
class CLockedVector
{
public:
    QVector<T> m_Vector;
    mutable QMutex m_Mutex;
};
