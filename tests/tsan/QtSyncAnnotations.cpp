// Linked into the test programs of a ThreadSanitizer build only.
//
// Qt is not built with the sanitizer, so the hand-overs its mutexes, wait
// conditions, semaphores, thread joins and pool tasks make are invisible:
// every object handed from one thread to another under a QMutex, or
// destroyed after QThread::wait, would be reported as a race. The calls our
// code makes to these (they go through the program's own definitions below,
// which call Qt's) tell the sanitizer what they synchronise; what Qt does
// inside stays unseen. The program's own scoped lock (CLock) and every
// QMutexLocker are seen only through these. Hand-overs through Qt's event
// queue are not: their two sides report themselves (Base/HandOver.h).
#include <QFutureInterfaceBase>
#include <QFutureWatcherBase>
#include <QHash>
#include <QMutex>
#include <QReadWriteLock>
#include <QSemaphore>
#include <QThread>
#include <QVariant>
#include <QWaitCondition>

#include <dlfcn.h>
#include <type_traits>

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

// Qt's call, then what it synchronises: a lock-like call acquires `key`
// once it has succeeded (a call without result always does), an
// unlock-like call releases `key` before it.
template <typename R, typename Self, typename... Args>
R ThenAcquire(const void* key, R (*real)(Self*, Args...), Self* self, Args... args)
{
    if constexpr (std::is_void_v<R>) {
        real(self, args...);
        Acquire(key);
    } else {
        static_assert(std::is_same_v<R, bool>, "a call that succeeds or not");
        const bool succeeded = real(self, args...);
        if (succeeded)
            Acquire(key);
        return succeeded;
    }
}

template <typename R, typename Self, typename... Args>
R ReleaseThen(const void* key, R (*real)(Self*, Args...), Self* self, Args... args)
{
    Release(key);
    return real(self, args...);
}

// Published by every pool task that finishes, acquired by every question
// to a future watcher (which future a watcher watches is private to it):
// orders only a pool task's work before what follows such a question.
char g_AnyTaskFinished;

// A task and the futures that watch it are separate objects sharing one
// private state; that state is where their hand-overs meet. Its pointer is
// the one data member, right after the virtual table pointer.
const void* FutureState(const QFutureInterfaceBase* f)
{
    static_assert(sizeof(QFutureInterfaceBase) == 2 * sizeof(void*), "layout of QFutureInterfaceBase");
    return *reinterpret_cast<void* const*>(reinterpret_cast<const char*>(f) + sizeof(void*));
}

// A thread's end is published on its QThread object; a successful wait
// acquires it. The handler keeps nothing of its own (it finds the thread it
// runs on): a finished QThread may be deleted without a wait, and with it
// the handler, which the sanitizer would then see read on the ending thread
// and freed on another with nothing between.
void WatchEnd(QThread* thread)
{
    static const char* const kWatched = "_sv_tsan_end_watched";
    if (thread->property(kWatched).toBool())
        return;
    thread->setProperty(kWatched, true);
    QObject::connect(thread, &QThread::finished, thread, [] { Release(QThread::currentThread()); },
                     Qt::DirectConnection);
}
}  // namespace

// ---------------------------------------------------------------- mutexes

void QMutex::lock() QT_MUTEX_LOCK_NOEXCEPT
{
    static auto real = Real<void (*)(QMutex*)>("_ZN6QMutex4lockEv");
    ThenAcquire(this, real, this);
}

bool QMutex::tryLock(int timeout) QT_MUTEX_LOCK_NOEXCEPT
{
    static auto real = Real<bool (*)(QMutex*, int)>("_ZN6QMutex7tryLockEi");
    return ThenAcquire(this, real, this, timeout);
}

void QMutex::unlock() noexcept
{
    static auto real = Real<void (*)(QMutex*)>("_ZN6QMutex6unlockEv");
    ReleaseThen(this, real, this);
}

// Read-write locks: readers are not ordered among themselves, only with
// writers. A writer's unlock publishes on the lock; a reader acquires that.
// Each reader's unlock publishes on a second key, which every writer
// acquires, so a writer comes after all readers before it; readers never
// acquire it, so two readers that touch the same data without a lock of
// their own are seen racing, as they do.
namespace {
const void* ReadersKey(const QReadWriteLock* lock) { return reinterpret_cast<const char*>(lock) + 1; }

// How deep this thread holds each lock for reading, so that unlock knows
// which side it ends (QReadWriteLock has one unlock for both). Never freed:
// a lock may be unlocked by a static's destructor at exit, after the
// thread's own thread_local objects are gone.
QHash<const QReadWriteLock*, int>& ReadDepth()
{
    thread_local auto* depth = new QHash<const QReadWriteLock*, int>;
    return *depth;
}

bool Reading(const QReadWriteLock* lock, bool succeeded)
{
    if (succeeded) {
        Acquire(lock);
        ++ReadDepth()[lock];
    }
    return succeeded;
}

bool Writing(const QReadWriteLock* lock, bool succeeded)
{
    if (succeeded) {
        Acquire(lock);
        Acquire(ReadersKey(lock));
    }
    return succeeded;
}
}  // namespace

void QReadWriteLock::lockForRead()
{
    static auto real = Real<void (*)(QReadWriteLock*)>("_ZN14QReadWriteLock11lockForReadEv");
    real(this);
    Reading(this, true);
}

void QReadWriteLock::lockForWrite()
{
    static auto real = Real<void (*)(QReadWriteLock*)>("_ZN14QReadWriteLock12lockForWriteEv");
    real(this);
    Writing(this, true);
}

bool QReadWriteLock::tryLockForRead()
{
    static auto real = Real<bool (*)(QReadWriteLock*)>("_ZN14QReadWriteLock14tryLockForReadEv");
    return Reading(this, real(this));
}

bool QReadWriteLock::tryLockForRead(int timeout)
{
    static auto real = Real<bool (*)(QReadWriteLock*, int)>("_ZN14QReadWriteLock14tryLockForReadEi");
    return Reading(this, real(this, timeout));
}

bool QReadWriteLock::tryLockForWrite()
{
    static auto real = Real<bool (*)(QReadWriteLock*)>("_ZN14QReadWriteLock15tryLockForWriteEv");
    return Writing(this, real(this));
}

bool QReadWriteLock::tryLockForWrite(int timeout)
{
    static auto real = Real<bool (*)(QReadWriteLock*, int)>("_ZN14QReadWriteLock15tryLockForWriteEi");
    return Writing(this, real(this, timeout));
}

void QReadWriteLock::unlock()
{
    static auto real = Real<void (*)(QReadWriteLock*)>("_ZN14QReadWriteLock6unlockEv");
    auto& depth = ReadDepth();
    const auto held = depth.find(this);
    if (held != depth.end()) {
        if (--held.value() == 0)
            depth.erase(held);
        Release(ReadersKey(this));
    } else {
        Release(this);
    }
    real(this);
}

// ---------------------------------------------------------------- waits

// A wait gives its mutex up and takes it back; a wake publishes what the
// waker did to whoever it wakes.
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
    ReleaseThen(this, real, this);
}

void QWaitCondition::wakeAll()
{
    static auto real = Real<void (*)(QWaitCondition*)>("_ZN14QWaitCondition7wakeAllEv");
    ReleaseThen(this, real, this);
}

// Semaphores hand work and results between threads the same way.
void QSemaphore::release(int n)
{
    static auto real = Real<void (*)(QSemaphore*, int)>("_ZN10QSemaphore7releaseEi");
    ReleaseThen(this, real, this, n);
}

void QSemaphore::acquire(int n)
{
    static auto real = Real<void (*)(QSemaphore*, int)>("_ZN10QSemaphore7acquireEi");
    ThenAcquire(this, real, this, n);
}

bool QSemaphore::tryAcquire(int n)
{
    static auto real = Real<bool (*)(QSemaphore*, int)>("_ZN10QSemaphore10tryAcquireEi");
    return ThenAcquire(this, real, this, n);
}

bool QSemaphore::tryAcquire(int n, int timeout)
{
    static auto real = Real<bool (*)(QSemaphore*, int, int)>("_ZN10QSemaphore10tryAcquireEii");
    return ThenAcquire(this, real, this, n, timeout);
}

// ---------------------------------------------------------------- threads

void QThread::start(Priority priority)
{
    static auto real = Real<void (*)(QThread*, Priority)>("_ZN7QThread5startENS_8PriorityE");
    WatchEnd(this);
    real(this, priority);
}

bool QThread::wait(QDeadlineTimer deadline)
{
    static auto real = Real<bool (*)(QThread*, QDeadlineTimer)>("_ZN7QThread4waitE14QDeadlineTimer");
    return ThenAcquire(this, real, this, deadline);
}

bool QThread::wait(unsigned long time)
{
    static auto real = Real<bool (*)(QThread*, unsigned long)>("_ZN7QThread4waitEm");
    return ThenAcquire(this, real, this, time);
}

// ---------------------------------------------------------------- pool tasks

// QtConcurrent::run: the task is set up on the caller's thread and started
// (reportStarted) before the pool runs it; the task's first act on the pool
// thread is to ask whether it was cancelled. Both meet on the task object
// itself, which the pool thread has not read before.
void QFutureInterfaceBase::reportStarted()
{
    static auto real = Real<void (*)(QFutureInterfaceBase*)>("_ZN20QFutureInterfaceBase13reportStartedEv");
    ReleaseThen(this, real, this);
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
    Release(&g_AnyTaskFinished);
    ReleaseThen(FutureState(this), real, this);
}

bool QFutureInterfaceBase::isRunning() const
{
    static auto real = Real<bool (*)(const QFutureInterfaceBase*)>("_ZNK20QFutureInterfaceBase9isRunningEv");
    const bool running = real(this);
    Acquire(FutureState(this));
    return running;
}

bool QFutureInterfaceBase::isFinished() const
{
    static auto real = Real<bool (*)(const QFutureInterfaceBase*)>("_ZNK20QFutureInterfaceBase10isFinishedEv");
    const bool finished = real(this);
    Acquire(FutureState(this));
    return finished;
}

void QFutureInterfaceBase::waitForFinished()
{
    static auto real = Real<void (*)(QFutureInterfaceBase*)>("_ZN20QFutureInterfaceBase15waitForFinishedEv");
    ThenAcquire(FutureState(this), real, this);
}

// A future watcher asks its future inside Qt (see g_AnyTaskFinished), and
// its signals (finished, started, progress) come out of its event handler.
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

bool QFutureWatcherBase::event(QEvent* event)
{
    static auto real = Real<bool (*)(QFutureWatcherBase*, QEvent*)>("_ZN18QFutureWatcherBase5eventEP6QEvent");
    Acquire(&g_AnyTaskFinished);
    return real(this, event);
}

void QFutureWatcherBase::waitForFinished()
{
    static auto real = Real<void (*)(QFutureWatcherBase*)>("_ZN18QFutureWatcherBase15waitForFinishedEv");
    ThenAcquire(&g_AnyTaskFinished, real, this);
}
