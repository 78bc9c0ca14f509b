#include "App/Base/ThreadWorker.h"

#include <QEvent>
#include <QMutexLocker>

void ObjWorker::WorkFun()
{
    CThreadWorker* w = m_pWorker;
    w->m_bBusy = true;
    CThreadWorker::WorkFunction fn = w->m_Callback.load();
    void* arg = w->m_pArgument.load();
    if (w->m_bOneShot) {
        if (fn)
            fn(arg);
    } else {
        // Running is tested first: a stop between the request and now runs nothing.
        while (w->m_bRunning) {
            if (fn)
                fn(arg);
            w->SleepPeriod();
        }
    }
    w->m_bBusy = false;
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
    if (m_bBusy)
        return;
    if (m_bOneShot) {
        Q_EMIT StartWorkingSignal();
        return;
    }
    bool expected = false;
    if (!m_bRunning.compare_exchange_strong(expected, true))
        return;
    m_Period = period;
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
