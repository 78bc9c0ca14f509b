#pragma once
#include "App/Base/LockedList.h"

#include <QMutex>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

// Holds a QMutex for a scope. QtCore is not built with ThreadSanitizer, so
// its mutex is invisible to it; sanitizer builds report the hand-over
// themselves and stay free of false alarms.
class CStoreLock
{
public:
    enum Wait { Sleep, SpinFirst };

    // SpinFirst is for the sample path: a reader holds a series only for the
    // short copy of a range, and putting the writer to sleep and waking it
    // costs far more than waiting out that copy.
    explicit CStoreLock(QMutex* mutex, Wait wait = Sleep) : m_pMutex(mutex)
    {
        if (wait == Sleep || !SpinLock(m_pMutex))
            m_pMutex->lock();
        Acquired(m_pMutex);
    }
    ~CStoreLock()
    {
        Released(m_pMutex);
        m_pMutex->unlock();
    }
    CStoreLock(const CStoreLock&) = delete;
    CStoreLock& operator=(const CStoreLock&) = delete;

    static void Acquired(QMutex* mutex) { LockAnnotation::Acquired(mutex); }
    static void Released(QMutex* mutex) { LockAnnotation::Released(mutex); }

private:
    static bool SpinLock(QMutex* mutex)
    {
        for (int i = 0; i < 256; ++i) {
            if (mutex->tryLock())
                return true;
#if defined(__x86_64__) || defined(__i386__)
            _mm_pause();
#endif
        }
        return false;
    }

    QMutex* m_pMutex;
};
