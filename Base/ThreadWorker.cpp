#include "Base/ThreadWorker.h"

#include <QEvent>
#include <QMutexLocker>

void ObjWorker::WorkFun()
{
    CThreadWorker* w = m_pWorker;
    {
        QMutexLocker lock(&w->m_StateMutex);
        w->m_bBusy = true;
    }
    CThreadWorker::WorkFunction fn = w->m_Callback.load();
    void* arg = w->m_pArgument.load();
    if (w->m_bOneShot) {
        if (fn)
            fn(arg);
        QMutexLocker lock(&w->m_StateMutex);
        w->m_bBusy = false;
        return;
    }
    for (;;) {
        {
            // Running is tested first: a stop between the request and now
            // runs nothing. Leaving and a new start request are decided
            // under one lock, so a start that finds the loop winding down
            // keeps it going instead of being lost.
            QMutexLocker lock(&w->m_StateMutex);
            if (!w->m_bRunning) {
                w->m_bBusy = false;
                return;
            }
        }
        if (fn)
            fn(arg);
        w->SleepPeriod();
    }
}

CThreadWorker::CThreadWorker()
{
    // The in-thread object and its connection exist before the constructor
    // returns, so a request made right away is queued, not lost.
    m_pObj = new ObjWorker(this);
    m_pObj->moveToThread(this);
    connect(this, &CThreadWorker::StartWorkingSignal, m_pObj, &ObjWorker::WorkFun, Qt::AutoConnection);
    start(QThread::InheritPriority);
}

CThreadWorker::~CThreadWorker()
{
    if (isRunning()) {
        Stop();
        wait();
    }
    delete m_pObj;
}

void CThreadWorker::SetWorkFunction(WorkFunction callback, void* argument)
{
    m_pArgument = argument;
    m_Callback = callback;
}

void CThreadWorker::StartWorking(unsigned period)
{
    {
        QMutexLocker lock(&m_StateMutex);
        if (m_bBusy) {
            // A loop that was told to stop but has not left yet runs on.
            if (!m_bOneShot && !m_bRunning) {
                m_Period = period;
                m_bRunning = true;
            }
            return;
        }
        if (!m_bOneShot) {
            if (m_bRunning)
                return;  // requested already, not started yet
            m_bRunning = true;
            m_Period = period;
        }
    }
    // Outside the lock: a worker asked from its own thread runs the work at once.
    Q_EMIT StartWorkingSignal();
}

void CThreadWorker::StopWorking()
{
    m_bRunning = false;
}

void CThreadWorker::Stop()
{
    m_bRunning = false;
    {
        QMutexLocker lock(&m_SleepMutex);
        m_bQuitting = true;
        m_SleepWake.wakeAll();
    }
    exit(0);
}

void CThreadWorker::SleepPeriod()
{
    const unsigned period = m_Period;
    if (period == 0)
        return;
    QMutexLocker lock(&m_SleepMutex);
    if (!m_bQuitting)
        m_SleepWake.wait(&m_SleepMutex, period);
}

bool CThreadWorker::event(QEvent* e)
{
    if (e->type() == QEvent::DeferredDelete)
        m_bRunning = false;
    return QThread::event(e);
}

void CThreadWorker::run()
{
    exec();
    // The in-thread object is destroyed with the worker: it belongs to this
    // thread, which has no event loop any more, so nothing can reach it.
}
