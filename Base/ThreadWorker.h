#pragma once
#include <QMutex>
#include <QThread>
#include <QWaitCondition>
#include <atomic>

class CThreadWorker;

// Lives in the worker's thread and runs the work there.
class ObjWorker : public QObject
{
    Q_OBJECT
public:
    explicit ObjWorker(CThreadWorker* worker) : m_pWorker(worker) {}
public Q_SLOTS:
    void WorkFun();
private:
    CThreadWorker* m_pWorker;
};

// A thread, started at construction, that runs a plain callback with one
// argument: once per start request (one-shot) or in a loop with a sleep
// between calls, until StopWorking or Stop.
class CThreadWorker : public QThread
{
    Q_OBJECT
    friend class ObjWorker;
public:
    using WorkFunction = void (*)(void*);

    CThreadWorker();
    // Stops and joins the thread if its owner has not: a running QThread must
    // never be destroyed.
    ~CThreadWorker() override;

    void SetWorkFunction(WorkFunction callback, void* argument);
    void StartWorking(unsigned period = 0);
    void StopWorking();
    bool IsBusy() const { return m_bBusy.load(); }
    bool IsRunning() const { return m_bRunning.load(); }
    // Ends the thread's event loop; the owner then waits for the thread.
    void Stop();

    // Set by the owner right after construction.
    std::atomic<bool> m_bOneShot{false};

Q_SIGNALS:
    void StartWorkingSignal();

protected:
    bool event(QEvent* e) override;
    void run() override;

private:
    void SleepPeriod();

    std::atomic<WorkFunction> m_Callback{nullptr};
    std::atomic<void*> m_pArgument{nullptr};
    std::atomic<unsigned> m_Period{0};
    std::atomic<bool> m_bRunning{false};
    std::atomic<bool> m_bBusy{false};
    ObjWorker* m_pObj = nullptr;

    // Orders a loop's decision to leave against a new start request.
    QMutex m_StateMutex;
    // Lets Stop cut a loop's sleep short so that an exit never waits a whole period.
    QMutex m_SleepMutex;
    QWaitCondition m_SleepWake;
    bool m_bQuitting = false;
};
