// Linked into the test programs of a ThreadSanitizer build only.
//
// Qt is not built with the sanitizer, so the hand-overs its mutexes, wait
// conditions and thread joins make are invisible: every object handed from
// one thread to another under a QMutex, or destroyed after QThread::wait,
// would be reported as a race. The calls our code makes to these (they go
// through the program's own definitions below, which call Qt's) tell the
// sanitizer what they synchronise; what Qt does inside stays unseen.
#include <QFutureInterfaceBase>
#include <QMutex>
#include <QThread>
#include <QVariant>
#include <QWaitCondition>

#include <dlfcn.h>

extern "C" void __tsan_acquire(void* addr);
extern "C" void __tsan_release(void* addr);

namespace {
template <typename F>
F Real(const char* symbol)
{
    void* p = dlsym(RTLD_NEXT, symbol);
    if (!p)
        qFatal("ThreadSanitizer annotations: %s not found", symbol);
    return reinterpret_cast<F>(p);
}

void Acquire(const void* addr) { __tsan_acquire(const_cast<void*>(addr)); }
void Release(const void* addr) { __tsan_release(const_cast<void*>(addr)); }

// A thread's end is published on its QThread object; a successful wait
// acquires it.
void WatchEnd(QThread* thread)
{
    static const char* const kWatched = "_sv_tsan_end_watched";
    if (thread->property(kWatched).toBool())
        return;
    thread->setProperty(kWatched, true);
    QObject::connect(thread, &QThread::finished, thread, [thread] { Release(thread); }, Qt::DirectConnection);
}
}  // namespace

void QMutex::lock() QT_MUTEX_LOCK_NOEXCEPT
{
    static auto real = Real<void (*)(QMutex*)>("_ZN6QMutex4lockEv");
    real(this);
    Acquire(this);
}

bool QMutex::tryLock(int timeout) QT_MUTEX_LOCK_NOEXCEPT
{
    static auto real = Real<bool (*)(QMutex*, int)>("_ZN6QMutex7tryLockEi");
    const bool locked = real(this, timeout);
    if (locked)
        Acquire(this);
    return locked;
}

void QMutex::unlock() noexcept
{
    static auto real = Real<void (*)(QMutex*)>("_ZN6QMutex6unlockEv");
    Release(this);
    real(this);
}

bool QWaitCondition::wait(QMutex* lockedMutex, QDeadlineTimer deadline)
{
    static auto real = Real<bool (*)(QWaitCondition*, QMutex*, QDeadlineTimer)>(
        "_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer");
    Release(lockedMutex);
    const bool woken = real(this, lockedMutex, deadline);
    Acquire(lockedMutex);
    Acquire(this);
    return woken;
}

bool QWaitCondition::wait(QMutex* lockedMutex, unsigned long time)
{
    static auto real = Real<bool (*)(QWaitCondition*, QMutex*, unsigned long)>("_ZN14QWaitCondition4waitEP6QMutexm");
    Release(lockedMutex);
    const bool woken = real(this, lockedMutex, time);
    Acquire(lockedMutex);
    Acquire(this);
    return woken;
}

void QWaitCondition::wakeOne()
{
    static auto real = Real<void (*)(QWaitCondition*)>("_ZN14QWaitCondition7wakeOneEv");
    Release(this);
    real(this);
}

void QWaitCondition::wakeAll()
{
    static auto real = Real<void (*)(QWaitCondition*)>("_ZN14QWaitCondition7wakeAllEv");
    Release(this);
    real(this);
}

void QThread::start(Priority priority)
{
    static auto real = Real<void (*)(QThread*, Priority)>("_ZN7QThread5startENS_8PriorityE");
    WatchEnd(this);
    real(this, priority);
}

bool QThread::wait(QDeadlineTimer deadline)
{
    static auto real = Real<bool (*)(QThread*, QDeadlineTimer)>("_ZN7QThread4waitE14QDeadlineTimer");
    const bool ended = real(this, deadline);
    if (ended)
        Acquire(this);
    return ended;
}

bool QThread::wait(unsigned long time)
{
    static auto real = Real<bool (*)(QThread*, unsigned long)>("_ZN7QThread4waitEm");
    const bool ended = real(this, time);
    if (ended)
        Acquire(this);
    return ended;
}

// QtConcurrent::run: the task is set up on the caller's thread and started
// (reportStarted) before the pool runs it; the task's first act on the pool
// thread is to ask whether it was cancelled.
void QFutureInterfaceBase::reportStarted()
{
    static auto real = Real<void (*)(QFutureInterfaceBase*)>("_ZN20QFutureInterfaceBase13reportStartedEv");
    Release(this);
    real(this);
}

bool QFutureInterfaceBase::isCanceled() const
{
    static auto real = Real<bool (*)(const QFutureInterfaceBase*)>("_ZNK20QFutureInterfaceBase10isCanceledEv");
    Acquire(this);
    return real(this);
}
