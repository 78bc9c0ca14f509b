#pragma once
#include <QMutex>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

// Holds a QMutex for a scope: the one scoped lock of the program's own
// shared data (the locked lists, the store's run and settings, the upload
// queue). Race-checker builds of the tests see its lock and unlock through
// the annotations of Qt's synchronisation (tests/tsan), like any other use
// of QMutex.
class CLock
{
public:
    enum Wait { Sleep, SpinFirst };

    // SpinFirst is for the sample path: a reader holds a series only for the
    // short copy of a range, and putting the writer to sleep and waking it
    // costs far more than waiting out that copy.
    explicit CLock(QMutex* mutex, Wait wait = Sleep) : m_pMutex(mutex)
    {
        if (wait == Sleep || !SpinLock(m_pMutex))
            m_pMutex->lock();
    }
    ~CLock() { m_pMutex->unlock(); }
    CLock(const CLock&) = delete;
    CLock& operator=(const CLock&) = delete;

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
