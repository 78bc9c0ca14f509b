/*
 * Runs the logic manager against fake loggers placed straight into its slots, so no device is
 * needed. Each test gets a fresh signal hub, published before the manager is built and withdrawn
 * afterwards. Detection tests start a search that runs on another thread, then let the event loop
 * deliver its result and check the emitted signals and the fakes' call counters. Where timing
 * matters, a pair of semaphores stops the search midway, so that a second start or an exit
 * reliably overlaps it.
 */
#include "Base/CoreAccess.h"
#include "Base/SciventaSignals.h"
#include "Base/Trace.h"
#include "Core/Data/SetupInfo.h"
#include "Core/Logic/LogicManager.h"
#include "Online/XMLRPC.h"
#include "fakes/FakeLogger.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>
#include <thread>

namespace {
// A logger whose port search can be held open, so a test can act while an
// enumeration is still running.
class CHeldLogger : public CFakeLogger
{
public:
    // Released by the searching thread once it is inside the port search; the test acquires it to
    // know the search is under way.
    QSemaphore m_Entered;
    QSemaphore m_Release;
    // One-shot: exchange(false) lets just the first caller see true, so later connection queries,
    // including those from the test's own thread, do not block.
    std::atomic<bool> m_bHold{true};
    bool IsLoggerConnected() override
    {
        if (m_bHold.exchange(false)) {
            m_Entered.release();
            m_Release.acquire();
        }
        return CFakeLogger::IsLoggerConnected();
    }
};

// Fake loggers stand in for the managers: a slot's port search finds its
// device when the fake in that slot reports itself connected.
class CFakeSearchLogic : public CLogicManager
{
public:
    // The worker calls the virtual SearchLoggerPorts, so it must have ended before this derived
    // part is destroyed; waiting in the base destructor would be too late.
    ~CFakeSearchLogic() override
    {
        m_EnumerationWatcher.cancel();
        m_EnumerationWatcher.waitForFinished();
    }

protected:
    bool SearchLoggerPorts(int slot) override { return m_Loggers[slot] && m_Loggers[slot]->IsLoggerConnected(); }
};

// Upper limit in milliseconds for each wait; a passing test goes on as soon as its condition
// holds.
constexpr int kWaitMs = 10000;
}  // namespace

// Start-up, logger enumeration and shutdown of the logic manager, with fake
// loggers in its layout.
class TestLogicManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void constructionPublishesAndConnects();
    void queries_data();
    void queries();
    void secondDetectionWhileOneRuns();
    void noLoggerFound();
    void earlierLoggerDetectedAgain();
    void exitDuringEnumerationJoinsAndNeverStartsDetection();
    void exitClosesSlotsAndJoinsUploadWorker();

private:
    CSciventaSignals* m_pHub = nullptr;
};

void TestLogicManager::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestLogicManager::init()
{
    m_pHub = new CSciventaSignals;
    CoreAccess::SetSignals(m_pHub);
}

void TestLogicManager::cleanup()
{
    // Unpublish the hub before deleting it, so CoreAccess does not hand out a dangling pointer.
    CoreAccess::SetSignals(nullptr);
    delete m_pHub;
    m_pHub = nullptr;
    SetTraceSink(nullptr);
}

void TestLogicManager::constructionPublishesAndConnects()
{
    QStringList traces;
    // Guards traces, since the sink may be called from a thread other than the test's.
    QMutex mutex;
    SetTraceSink([&](const QString& line, const QString&) {
        QMutexLocker lock(&mutex);
        traces.append(line);
    });
    {
        // The inner scope ends the manager's life before the last two checks, which expect both
        // global accessors to be null again.
        CLogicManager lm;
        QCOMPARE(g_pLogicManager, &lm);
        QCOMPARE(lm.m_DataManager.m_pLogicManager, static_cast<CRunContext*>(&lm));
        QCOMPARE(lm.m_DataManager.m_Converter.m_pLogicManager, static_cast<CRunContext*>(&lm));
        // Until the set-up controller exists the logic manager provides the record.
        QVERIFY(CoreAccess::SetupInfo());
        QVERIFY(!lm.m_EnumerationWatcher.isRunning());
        QVERIFY(!lm.m_pUpload);
        for (const OnLineFunctionRecord& r : lm.m_OnLineFunctionTable.m_Records)
            QCOMPARE(r.m_FunctionId, qint16(-1));

        m_pHub->SignalUserStartedRun();
        QCoreApplication::processEvents();
        // Taken only after the signal has been handled, because the sink locks this same
        // non-recursive mutex. Being declared after lm, the lock is also released before the
        // manager's destructor can trace.
        QMutexLocker lock(&mutex);
        QVERIFY(traces.filter("UserStartedRun").size() >= 2);  // the emitter's and the slot's
    }
    QVERIFY(!g_pLogicManager);
    QVERIFY(!CoreAccess::SetupInfo());
}

void TestLogicManager::queries_data()
{
    // Per slot: '-' empty, 'c' connected, 'd' present but not connected.
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("active");  // slot index, -1 for none
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("type");
    QTest::newRow("no loggers yet") << "----" << -1 << 0 << 0.0;
    QTest::newRow("Tallyon connected") << "cd--" << 0 << 1 << 70.0;
    // Slot 0 holds a fake that is not connected, so the active logger is the one in slot 1, with
    // type 12.
    QTest::newRow("link device connected") << "dc--" << 1 << 1 << 12.0;
    QTest::newRow("both connected, slot order") << "cc--" << 0 << 2 << 70.0;
    // The count and type queries skip the empty slot and find slot 1, giving 1 and 12.0, while
    // GetActiveLogger returns null.
    QTest::newRow("slot 0 empty answers no active logger") << "-c--" << -1 << 1 << 12.0;
}

void TestLogicManager::queries()
{
    QFETCH(QString, layout);
    QFETCH(int, active);
    QFETCH(int, count);
    QFETCH(double, type);
    CLogicManager lm;
    CFakeLogger fakes[2];
    fakes[0].m_LoggerType = 70.0;
    fakes[0].m_ComPort = 5;
    fakes[1].m_LoggerType = 12.0;
    fakes[1].m_ComPort = 9;
    for (int i = 0; i < 2; ++i) {
        if (layout[i] == '-')
            continue;
        fakes[i].m_bConnected = layout[i] == 'c';
        lm.m_Loggers[i] = &fakes[i];
    }
    QCOMPARE(lm.GetActiveLogger(), active < 0 ? nullptr : static_cast<ILogger*>(&fakes[active]));
    QCOMPARE(lm.CountConnectedLoggers(), count);
    QCOMPARE(lm.IsLoggerConnected(), count > 0);
    QCOMPARE(lm.GetConnectedLoggerType(), type);
    // The port must belong to the same logger as the type: 70 goes with port 5, 12 with port 9,
    // and no connected logger gives 0.
    QCOMPARE(lm.GetConnectedLoggerPort(), type == 70.0 ? 5 : type == 12.0 ? 9 : 0);
    // Lookup by type ignores the connection state: in "cd--" GetLogger(12) still returns the
    // unconnected fake, and for an empty slot both sides are null.
    QCOMPARE(lm.GetLogger(70), lm.m_Loggers[0]);
    QCOMPARE(lm.GetLogger(12), lm.m_Loggers[1]);
    QVERIFY(!lm.GetLogger(0));
    // Set even when the fake is in no slot, so "----" must answer false; in "cd--" a running
    // logger counts although it is not connected.
    fakes[1].m_bRunning = true;
    QCOMPARE(lm.IsLoggerRunning(), layout[1] != '-');
}

void TestLogicManager::secondDetectionWhileOneRuns()
{
    CFakeSearchLogic lm;
    CHeldLogger link;
    link.m_bConnected = true;
    lm.m_Loggers[1] = &link;
    QSignalSpy started(m_pHub, SIGNAL(LoggerStartDetection()));
    QSignalSpy message(m_pHub, SIGNAL(GuiModallessMsg(QString, QString, bool)));

    lm.StartLoggersDetection();
    // Without this wait the second start could come before the worker has reached the search.
    QVERIFY(link.m_Entered.tryAcquire(1, kWaitMs));
    lm.StartLoggersDetection();  // the first search still runs
    link.m_Release.release();
    // The macro processes events while it polls, which lets the search result reach the manager on
    // this thread.
    QTRY_COMPARE_WITH_TIMEOUT(link.m_StartDetectionCalls.load(), 1, kWaitMs);

    // Both starts announce themselves, yet the message appears once and the logger is told to
    // detect once.
    QCOMPARE(started.count(), 2);
    QCOMPARE(message.count(), 1);
    QCOMPARE(message.at(0).at(0).toString(), QStringLiteral("Sciventa4"));
    QCOMPARE(message.at(0).at(1).toString(), QStringLiteral("Trying to connect..."));
    QCOMPARE(message.at(0).at(2).toBool(), false);
    QCOMPARE(lm.m_pActiveLogger, static_cast<ILogger*>(&link));
    // link is declared after lm and so destroyed first; exiting here finishes the manager's work
    // while the fake still exists.
    lm.ExitLogicManager();
}

void TestLogicManager::noLoggerFound()
{
    CLogicManager lm;
    CFakeLogger absent;
    lm.m_Loggers[0] = &absent;
    QSignalSpy ended(m_pHub, SIGNAL(LoggerEndDtetection(bool)));
    lm.StartLoggersDetection();
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, kWaitMs);
    QCOMPARE(ended.at(0).at(0).toBool(), false);
    QVERIFY(!lm.m_pActiveLogger);
    QCOMPARE(absent.m_StartDetectionCalls.load(), 0);
}

void TestLogicManager::earlierLoggerDetectedAgain()
{
    CLogicManager lm;
    CFakeLogger earlier;
    // All slots stay empty, so the remembered pointer alone leads to the detection call.
    lm.m_pActiveLogger = &earlier;  // found before, now unplugged
    QSignalSpy ended(m_pHub, SIGNAL(LoggerEndDtetection(bool)));
    lm.StartLoggersDetection();
    QTRY_COMPARE_WITH_TIMEOUT(earlier.m_StartDetectionCalls.load(), 1, kWaitMs);
    // The end signal reports a search without result; here detection was handed to the earlier
    // logger instead.
    QCOMPARE(ended.count(), 0);
    QCOMPARE(lm.m_pActiveLogger, static_cast<ILogger*>(&earlier));
}

void TestLogicManager::exitDuringEnumerationJoinsAndNeverStartsDetection()
{
    // Allocated on the heap so that it can be deleted while link is alive and the global pointer
    // checked afterwards.
    auto* lm = new CFakeSearchLogic;
    CHeldLogger link;
    link.m_bConnected = true;
    lm->m_Loggers[1] = &link;
    lm->StartLoggersDetection();
    QVERIFY(link.m_Entered.tryAcquire(1, kWaitMs));
    // ExitLogicManager blocks this thread, so another one has to let the search go. Releasing
    // before the wait begins does no harm: the semaphore keeps the permit, and no events are
    // processed here until later.
    std::thread releaser([&] { link.m_Release.release(); });
    lm->ExitLogicManager();  // waits for the search to end
    releaser.join();
    QVERIFY(!lm->m_EnumerationWatcher.isRunning());
    QCOMPARE(link.m_CloseCalls.load(), 1);
    // Delivers any completion still queued; without it, the zero below could merely mean that
    // nothing had been dispatched yet.
    QCoreApplication::processEvents();
    QCOMPARE(link.m_StartDetectionCalls.load(), 0);  // cancelled: no detection
    delete lm;
    QVERIFY(!g_pLogicManager);
}

void TestLogicManager::exitClosesSlotsAndJoinsUploadWorker()
{
    CLogicManager lm;
    QVERIFY(!lm.GetActiveLogger());
    // Must be set before CreateLoggers, which uses this factory to make the upload client.
    lm.m_MakeUpload = &XMLRPC::MakeFor;
    lm.CreateLoggers();
    QVERIFY(XMLRPC::Of(&lm));
    lm.CreateLoggers();  // a second call keeps exactly one client
    QVERIFY(XMLRPC::Of(&lm));
    // Placed after CreateLoggers, so that call cannot affect these two slots.
    CFakeLogger tallyon, link;
    lm.m_Loggers[0] = &tallyon;
    lm.m_Loggers[1] = &link;
    lm.ExitLogicManager();  // no enumeration ever started: returns at once
    QCOMPARE(tallyon.m_CloseCalls.load(), 1);
    QCOMPARE(link.m_CloseCalls.load(), 1);
    // The client object outlives the exit; only its thread has to be finished.
    QVERIFY(XMLRPC::Of(&lm)->IsThreadFinished());
    QVERIFY(!lm.m_Loggers[2] && !lm.m_Loggers[3]);
}

QTEST_GUILESS_MAIN(TestLogicManager)
#include "tst_logicmanager.moc"
