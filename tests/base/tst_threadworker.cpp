#include "Base/ThreadWorker.h"

#include <QElapsedTimer>
#include <QSemaphore>
#include <QtTest>
#include <atomic>

namespace {
// What the callback saw; the worker runs it on its own thread.
struct Probe {
    std::atomic<int> calls{0};
    std::atomic<Qt::HANDLE> thread{nullptr};
    QSemaphore entered;
    QSemaphore release;
    bool block = false;

    static void Work(void* arg)
    {
        auto* p = static_cast<Probe*>(arg);
        p->thread = QThread::currentThreadId();
        ++p->calls;
        if (p->block) {
            p->entered.release();
            p->release.acquire();
        }
    }
};

bool WaitUntil(const std::function<bool()>& done, int ms = 5000)
{
    return Deadline::WaitFor(done, ms, "the worker's calls or state");
}

void StopAndJoin(CThreadWorker& w)
{
    w.Stop();
    QVERIFY(w.wait(Deadline::Ms(5000)));
}
}  // namespace

class TestThreadWorker : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void oneShotRunsOnWorkerThreadOncePerRequest();
    void oneShotRequestWhileBusyIsDropped();
    void loopRunsUntilStopWorkingAndSecondStartIsDropped();
    void stopWorkingLetsCurrentCallFinish();
    void startWhileWindingDownKeepsLoopRunning();
    void stopEndsThreadAndLaterRequestsRunNothing();
    void requestRightAfterConstructionIsNotLost();
    void destructionOfARunningLoopJoinsIt();
    void stopCutsALongSleepShort();
};

void TestThreadWorker::oneShotRunsOnWorkerThreadOncePerRequest()
{
    Probe p;
    CThreadWorker w;
    w.m_bOneShot = true;
    w.SetWorkFunction(&Probe::Work, &p);
    w.StartWorking();
    QVERIFY(WaitUntil([&] { return p.calls == 1 && !w.IsBusy(); }));
    QVERIFY(p.thread != QThread::currentThreadId());
    w.StartWorking();
    QVERIFY(WaitUntil([&] { return p.calls == 2; }));
    StopAndJoin(w);
}

void TestThreadWorker::oneShotRequestWhileBusyIsDropped()
{
    Probe p;
    p.block = true;
    CThreadWorker w;
    w.m_bOneShot = true;
    w.SetWorkFunction(&Probe::Work, &p);
    w.StartWorking();
    QVERIFY(p.entered.tryAcquire(1, 5000));
    QVERIFY(w.IsBusy());
    w.StartWorking();  // dropped: the worker is busy
    p.block = false;
    p.release.release();
    QVERIFY(WaitUntil([&] { return !w.IsBusy(); }));
    Deadline::Quiet(20);  // the dropped start runs no second call
    QCOMPARE(p.calls.load(), 1);
    w.StartWorking();
    QVERIFY(WaitUntil([&] { return p.calls == 2; }));
    StopAndJoin(w);
}

void TestThreadWorker::loopRunsUntilStopWorkingAndSecondStartIsDropped()
{
    Probe p;
    CThreadWorker w;
    w.SetWorkFunction(&Probe::Work, &p);
    w.StartWorking(1);
    w.StartWorking(1);  // running already set: one loop only
    QVERIFY(WaitUntil([&] { return p.calls >= 5; }));
    w.StopWorking();
    QVERIFY(WaitUntil([&] { return !w.IsBusy(); }));
    const int after = p.calls;
    Deadline::Quiet(30);  // the stopped loop calls no more
    QCOMPARE(p.calls.load(), after);
    // A new loop starts once the first is over.
    w.StartWorking(0);
    QVERIFY(WaitUntil([&] { return p.calls > after + 50; }));
    StopAndJoin(w);
    QVERIFY(!w.IsBusy());
}

void TestThreadWorker::stopWorkingLetsCurrentCallFinish()
{
    Probe p;
    p.block = true;
    CThreadWorker w;
    w.SetWorkFunction(&Probe::Work, &p);
    w.StartWorking(1);
    QVERIFY(p.entered.tryAcquire(1, 5000));
    w.StopWorking();
    QVERIFY(w.IsBusy());
    p.release.release();
    QVERIFY(WaitUntil([&] { return !w.IsBusy(); }));
    QCOMPARE(p.calls.load(), 1);
    StopAndJoin(w);
}

// A loop told to stop (for example by its own callback) that is asked to
// start again before it has left carries on; the request is not dropped.
void TestThreadWorker::startWhileWindingDownKeepsLoopRunning()
{
    Probe p;
    p.block = true;
    CThreadWorker w;
    w.SetWorkFunction(&Probe::Work, &p);
    w.StartWorking(1);
    QVERIFY(p.entered.tryAcquire(1, 5000));
    w.StopWorking();
    w.StartWorking(1);
    p.block = false;
    p.release.release();
    QVERIFY(WaitUntil([&] { return p.calls.load() >= 3; }));
    QVERIFY(w.IsBusy());
    w.StopWorking();
    QVERIFY(WaitUntil([&] { return !w.IsBusy(); }));
    StopAndJoin(w);
}

void TestThreadWorker::stopEndsThreadAndLaterRequestsRunNothing()
{
    Probe p;
    CThreadWorker w;
    w.m_bOneShot = true;
    w.SetWorkFunction(&Probe::Work, &p);
    StopAndJoin(w);
    QVERIFY(w.isFinished());
    w.StartWorking();
    Deadline::Quiet(20);  // a start after the stop runs nothing
    QCOMPARE(p.calls.load(), 0);
}

void TestThreadWorker::requestRightAfterConstructionIsNotLost()
{
    for (int i = 0; i < 50; ++i) {
        Probe p;
        CThreadWorker w;
        w.m_bOneShot = true;
        w.SetWorkFunction(&Probe::Work, &p);
        w.StartWorking();
        QVERIFY(WaitUntil([&] { return p.calls == 1; }));
        StopAndJoin(w);
    }
}

void TestThreadWorker::destructionOfARunningLoopJoinsIt()
{
    Probe p;
    {
        CThreadWorker w;
        w.SetWorkFunction(&Probe::Work, &p);
        w.StartWorking(1);
        QVERIFY(WaitUntil([&] { return p.calls > 0; }));
    }
    // The worker is gone and its thread with it: no more calls.
    const int after = p.calls;
    Deadline::Quiet(20);
    QCOMPARE(p.calls.load(), after);
}

void TestThreadWorker::stopCutsALongSleepShort()
{
    Probe p;
    CThreadWorker w;
    w.SetWorkFunction(&Probe::Work, &p);
    w.StartWorking(60000);
    QVERIFY(WaitUntil([&] { return p.calls == 1; }));
    QElapsedTimer t;
    t.start();
    StopAndJoin(w);
    // Well short of the minute the worker was asked to sleep.
    QVERIFY(t.elapsed() < std::min(Deadline::Ms(5000), 30000));
}

QTEST_GUILESS_MAIN(TestThreadWorker)
#include "tst_threadworker.moc"
