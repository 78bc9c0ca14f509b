// Linked into the test programs of a ThreadSanitizer build only.
//
// Qt is not built with the sanitizer, so the hand-overs its mutexes, wait
// conditions and thread joins make are invisible: every object handed from
// one thread to another under a QMutex, or destroyed after QThread::wait,
// would be reported as a race. The calls our code makes to these (they go
// through the program's own definitions below, which call Qt's) tell the
// sanitizer what they synchronise; what Qt does inside stays unseen.
#include <QFutureInterfaceBase>
#include <QFutureWatcherBase>
#include <QMutex>
#include <QReadWriteLock>
#include <QSemaphore>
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

// Published by every pool task that finishes, acquired by every question
// to a future watcher: orders only a pool task's work before what follows
// such a question.
char g_AnyTaskFinished;

void Acquire(const void* addr) { __tsan_acquire(const_cast<void*>(addr)); }
void Release(const void* addr) { __tsan_release(const_cast<void*>(addr)); }

// A task and the futures that watch it are separate objects sharing one
// private state; that state is where their hand-overs meet. Its pointer is
// the one data member, right after the virtual table pointer.
struct CFutureState
{
    static const void* Of(const QFutureInterfaceBase* f)
    {
        static_assert(sizeof(QFutureInterfaceBase) == 2 * sizeof(void*), "layout of QFutureInterfaceBase");
        return *reinterpret_cast<void* const*>(reinterpret_cast<const char*>(f) + sizeof(void*));
    }
};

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

// Read-write locks: taken as a plain lock (readers are ordered among
// themselves too, which hides nothing a reader could race on alone).
void QReadWriteLock::lockForRead()
{
    static auto real = Real<void (*)(QReadWriteLock*)>("_ZN14QReadWriteLock11lockForReadEv");
    real(this);
    Acquire(this);
}

void QReadWriteLock::lockForWrite()
{
    static auto real = Real<void (*)(QReadWriteLock*)>("_ZN14QReadWriteLock12lockForWriteEv");
    real(this);
    Acquire(this);
}

bool QReadWriteLock::tryLockForRead()
{
    static auto real = Real<bool (*)(QReadWriteLock*)>("_ZN14QReadWriteLock14tryLockForReadEv");
    const bool locked = real(this);
    if (locked)
        Acquire(this);
    return locked;
}

bool QReadWriteLock::tryLockForRead(int timeout)
{
    static auto real = Real<bool (*)(QReadWriteLock*, int)>("_ZN14QReadWriteLock14tryLockForReadEi");
    const bool locked = real(this, timeout);
    if (locked)
        Acquire(this);
    return locked;
}

bool QReadWriteLock::tryLockForWrite()
{
    static auto real = Real<bool (*)(QReadWriteLock*)>("_ZN14QReadWriteLock15tryLockForWriteEv");
    const bool locked = real(this);
    if (locked)
        Acquire(this);
    return locked;
}

bool QReadWriteLock::tryLockForWrite(int timeout)
{
    static auto real = Real<bool (*)(QReadWriteLock*, int)>("_ZN14QReadWriteLock15tryLockForWriteEi");
    const bool locked = real(this, timeout);
    if (locked)
        Acquire(this);
    return locked;
}

void QReadWriteLock::unlock()
{
    static auto real = Real<void (*)(QReadWriteLock*)>("_ZN14QReadWriteLock6unlockEv");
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
    Release(this);  // the task object itself: the pool thread has not read it yet
    real(this);
}

bool QFutureInterfaceBase::isCanceled() const
{
    static auto real = Real<bool (*)(const QFutureInterfaceBase*)>("_ZNK20QFutureInterfaceBase10isCanceledEv");
    Acquire(this);
    return real(this);
}

// What the task did is published when it reports itself finished; whoever
// then finds it finished, or waits for it, has seen all of it.
void QFutureInterfaceBase::reportFinished()
{
    static auto real = Real<void (*)(QFutureInterfaceBase*)>("_ZN20QFutureInterfaceBase14reportFinishedEv");
    Release(CFutureState::Of(this));
    Release(&g_AnyTaskFinished);
    real(this);
}

bool QFutureInterfaceBase::isRunning() const
{
    static auto real = Real<bool (*)(const QFutureInterfaceBase*)>("_ZNK20QFutureInterfaceBase9isRunningEv");
    const bool running = real(this);
    Acquire(CFutureState::Of(this));
    return running;
}

bool QFutureInterfaceBase::isFinished() const
{
    static auto real = Real<bool (*)(const QFutureInterfaceBase*)>("_ZNK20QFutureInterfaceBase10isFinishedEv");
    const bool finished = real(this);
    Acquire(CFutureState::Of(this));
    return finished;
}

void QFutureInterfaceBase::waitForFinished()
{
    static auto real = Real<void (*)(QFutureInterfaceBase*)>("_ZN20QFutureInterfaceBase15waitForFinishedEv");
    real(this);
    Acquire(CFutureState::Of(this));
}

// A future watcher asks its future inside Qt, and which future it watches
// is private to it: every finished task publishes to every watcher (see
// g_AnyTaskFinished).
bool QFutureWatcherBase::isRunning() const
{
    static auto real = Real<bool (*)(const QFutureWatcherBase*)>("_ZNK18QFutureWatcherBase9isRunningEv");
    const bool running = real(this);
    Acquire(&g_AnyTaskFinished);
    return running;
}

bool QFutureWatcherBase::isFinished() const
{
    static auto real = Real<bool (*)(const QFutureWatcherBase*)>("_ZNK18QFutureWatcherBase10isFinishedEv");
    const bool finished = real(this);
    Acquire(&g_AnyTaskFinished);
    return finished;
}

bool QFutureWatcherBase::isCanceled() const
{
    static auto real = Real<bool (*)(const QFutureWatcherBase*)>("_ZNK18QFutureWatcherBase10isCanceledEv");
    const bool canceled = real(this);
    Acquire(&g_AnyTaskFinished);
    return canceled;
}

// The watcher's signals (finished, started, progress) come out of its event
// handler, on the watcher's thread.
bool QFutureWatcherBase::event(QEvent* event)
{
    static auto real = Real<bool (*)(QFutureWatcherBase*, QEvent*)>("_ZN18QFutureWatcherBase5eventEP6QEvent");
    Acquire(&g_AnyTaskFinished);
    return real(this, event);
}

void QFutureWatcherBase::waitForFinished()
{
    static auto real = Real<void (*)(QFutureWatcherBase*)>("_ZN18QFutureWatcherBase15waitForFinishedEv");
    real(this);
    Acquire(&g_AnyTaskFinished);
}

// Semaphores hand work and results between threads the same way.
void QSemaphore::release(int n)
{
    static auto real = Real<void (*)(QSemaphore*, int)>("_ZN10QSemaphore7releaseEi");
    Release(this);
    real(this, n);
}

void QSemaphore::acquire(int n)
{
    static auto real = Real<void (*)(QSemaphore*, int)>("_ZN10QSemaphore7acquireEi");
    real(this, n);
    Acquire(this);
}

bool QSemaphore::tryAcquire(int n)
{
    static auto real = Real<bool (*)(QSemaphore*, int)>("_ZN10QSemaphore10tryAcquireEi");
    const bool taken = real(this, n);
    if (taken)
        Acquire(this);
    return taken;
}

bool QSemaphore::tryAcquire(int n, int timeout)
{
    static auto real = Real<bool (*)(QSemaphore*, int, int)>("_ZN10QSemaphore10tryAcquireEii");
    const bool taken = real(this, n, timeout);
    if (taken)
        Acquire(this);
    return taken;
}
