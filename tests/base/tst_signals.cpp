#include "Base/SciventaSignals.h"
#include "Base/Trace.h"

#include <QMetaMethod>
#include <QPointer>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace {
// A GUI-thread receiver that records where and with what each slot ran.
class Receiver : public QObject
{
    Q_OBJECT
public:
    QStringList log;
    QList<Qt::HANDLE> threads;
public Q_SLOTS:
    void onMessage(QString title, QString text, bool ok)
    {
        log << QStringLiteral("%1|%2|%3").arg(title, text).arg(ok);
        threads << QThread::currentThreadId();
    }
    void first(int v) { log << QStringLiteral("first %1").arg(v); }
    void second(int v) { log << QStringLiteral("second %1").arg(v); }
    void onData() { log << QStringLiteral("data"); }
};

// Counts new-data notifications and checks, at each one, that it runs on the
// GUI thread and that the receivers connected before it were served first.
class DataReceiver : public QObject
{
    Q_OBJECT
public:
    DataReceiver(int index, int* turn, int receivers) : m_Index(index), m_pTurn(turn), m_nReceivers(receivers) {}
    int received = 0;
    int wrongThread = 0;
    int outOfTurn = 0;
    std::function<void(DataReceiver*)> onEach;
public Q_SLOTS:
    void onData()
    {
        ++received;
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            ++wrongThread;
        if (*m_pTurn != m_Index)
            ++outOfTurn;
        *m_pTurn = (m_Index + 1) % m_nReceivers;
        if (onEach)
            onEach(this);
    }

private:
    int m_Index;
    int* m_pTurn;
    int m_nReceivers;
};

// Writes what reaches it as a compact log: a run of new data as "D", every
// other signal by its name.
class SequenceLog : public QObject
{
    Q_OBJECT
public:
    QStringList entries;
    int pendingData = 0;
    int wrongThread = 0;
    void note(const QString& entry)
    {
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            ++wrongThread;
        closeRun();
        entries << entry;
    }
    void closeRun()
    {
        if (pendingData)
            entries << QStringLiteral("D");
        pendingData = 0;
    }
public Q_SLOTS:
    void onData()
    {
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            ++wrongThread;
        ++pendingData;
    }
    void onStarted() { note(QStringLiteral("started")); }
    void onEnded() { note(QStringLiteral("ended")); }
    void onStatus(int status) { note(QStringLiteral("status %1").arg(status)); }
    void onMessage(QString title, QString, bool) { note(QStringLiteral("message ") + title); }
};
}  // namespace

class TestSignals : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void declaresTheThirtySevenSignalsInOrder();
    void workerEmissionArrivesQueuedOnGuiThread();
    void slotsRunInConnectionOrder();
    void deletedReceiverIsNotReached();
    void emittersTraceTheirName();
    void newDataFromWorkerReachesEveryReceiver_data();
    void newDataFromWorkerReachesEveryReceiver();
    void burstWhileGuiIsBusyIsOneEmission();
    void receiverDeletedMidBurstIsSkipped();
    void otherSignalsKeepTheirPlaceAmongNewData();
    void steadyDataWakesTheGuiAtMostEverySpacing_data();
    void steadyDataWakesTheGuiAtMostEverySpacing();
};

void TestSignals::declaresTheThirtySevenSignalsInOrder()
{
    const QMetaObject& mo = CSciventaSignals::staticMetaObject;
    QStringList signatures;
    for (int i = mo.methodOffset(); i < mo.methodCount(); ++i)
        if (mo.method(i).methodType() == QMetaMethod::Signal)
            signatures << QString::fromLatin1(mo.method(i).methodSignature());
    QCOMPARE(signatures.size(), 37);
    QCOMPARE(signatures.first(), QStringLiteral("LoggerStartDetection()"));
    QCOMPARE(signatures.at(1), QStringLiteral("LoggerEndDtetection(bool)"));
    QCOMPARE(signatures.at(14), QStringLiteral("LoggerBootLoaderProgUpdate(int,QString)"));
    QCOMPARE(signatures.at(24), QStringLiteral("newFunctionData(int,int,int)"));
    QCOMPARE(signatures.last(), QStringLiteral("GuiModallessMsg(QString,QString,bool)"));
}

void TestSignals::workerEmissionArrivesQueuedOnGuiThread()
{
    CSciventaSignals hub;
    Receiver receiver;
    QVERIFY(connect(&hub, SIGNAL(GuiModallessMsg(QString,QString,bool)), &receiver,
                    SLOT(onMessage(QString,QString,bool))));
    QThread* worker = QThread::create([&hub] {
        QString title = QStringLiteral("Sciventa4");
        QString text = QStringLiteral("Trying to connect...");
        hub.SignalGuiModallessMsg(title, text, false);
        // The receiver must see the texts as they were at emission.
        title = QStringLiteral("changed");
        text.clear();
    });
    worker->start();
    worker->wait();
    delete worker;
    QVERIFY(receiver.log.isEmpty());  // queued, not run on the worker
    QTRY_COMPARE(receiver.log.size(), 1);
    QCOMPARE(receiver.log.first(), QStringLiteral("Sciventa4|Trying to connect...|0"));
    QCOMPARE(receiver.threads.first(), QThread::currentThreadId());
}

void TestSignals::slotsRunInConnectionOrder()
{
    CSciventaSignals hub;
    Receiver receiver;
    connect(&hub, SIGNAL(VideoPlaybackSample(int)), &receiver, SLOT(first(int)));
    connect(&hub, SIGNAL(VideoPlaybackSample(int)), &receiver, SLOT(second(int)));
    hub.SignalVideoPlaybackSample(7);
    QCOMPARE(receiver.log, (QStringList{QStringLiteral("first 7"), QStringLiteral("second 7")}));
}

void TestSignals::deletedReceiverIsNotReached()
{
    CSciventaSignals hub;
    auto* receiver = new Receiver;
    connect(&hub, SIGNAL(LoggerNewDataArrived()), receiver, SLOT(onData()));
    QSignalSpy spy(&hub, SIGNAL(LoggerNewDataArrived()));
    hub.SignalLoggerNewDataArrived();
    QCOMPARE(receiver->log.size(), 1);
    delete receiver;
    hub.SignalLoggerNewDataArrived();
    QCOMPARE(spy.count(), 2);
}

void TestSignals::emittersTraceTheirName()
{
    CSciventaSignals hub;
    QStringList lines;
    SetTraceSink([&](const QString& line, const QString&) { lines << line; });
    hub.SignalLoggerStartedRun();
    hub.SignalLoggerNewDataArrived();  // this one does not trace
    hub.SignalLoggerBootLoaderProgUpdate(50, QStringLiteral("half"));
    SetTraceSink(nullptr);
    QCOMPARE(lines, (QStringList{QStringLiteral("Gui             >> SignalLoggerStartedRun"),
                                 QStringLiteral("Gui             >> SignalLoggerBootLoaderProgUpdate")}));
}

void TestSignals::newDataFromWorkerReachesEveryReceiver_data()
{
    QTest::addColumn<int>("receivers");
    QTest::newRow("one window") << 1;
    QTest::newRow("three windows") << 3;
    QTest::newRow("six windows") << 6;
}

// The parser's rate: 200,000 rows announced from a worker while the GUI
// thread keeps delivering. Each burst comes as one emission, to every
// receiver in connection order, and a signal sent after the rows finds them
// all delivered.
void TestSignals::newDataFromWorkerReachesEveryReceiver()
{
    QFETCH(int, receivers);
    constexpr int kEmissions = 200000;
    CSciventaSignals hub;
    int turn = 0;
    std::vector<std::unique_ptr<DataReceiver>> windows;
    for (int i = 0; i < receivers; ++i) {
        windows.push_back(std::make_unique<DataReceiver>(i, &turn, receivers));
        QVERIFY(connect(&hub, SIGNAL(LoggerNewDataArrived()), windows.back().get(), SLOT(onData())));
    }
    int seenAtEnd = -1;
    connect(&hub, &CSciventaSignals::LoggerExperimentEnd, this, [&] { seenAtEnd = windows.back()->received; });
    std::unique_ptr<QThread> worker(QThread::create([&hub] {
        for (int i = 0; i < kEmissions; ++i)
            hub.SignalLoggerNewDataArrived();
        hub.SignalLoggerExperimentEnd();
    }));
    worker->start();
    QTRY_VERIFY2_WITH_TIMEOUT(worker->isFinished() && seenAtEnd >= 0, "the end of the rows never arrived", 60000);
    worker->wait();
    Deadline::Quiet(20);  // nothing more may come
    QVERIFY(seenAtEnd >= 1);
    for (const auto& w : windows) {
        QCOMPARE(w->received, seenAtEnd);
        QVERIFY(w->received <= kEmissions);
        QCOMPARE(w->wrongThread, 0);
        QCOMPARE(w->outOfTurn, 0);
    }
}

// Rows announced while the GUI thread is busy elsewhere make one emission,
// however many there were; the next rows make the next one.
void TestSignals::burstWhileGuiIsBusyIsOneEmission()
{
    CSciventaSignals hub;
    int received = 0;
    connect(&hub, &CSciventaSignals::LoggerNewDataArrived, this, [&] { ++received; });
    for (int round = 1; round <= 3; ++round) {
        std::unique_ptr<QThread> worker(QThread::create([&hub, round] {
            for (int i = 0; i < 50000 * round; ++i)
                hub.SignalLoggerNewDataArrived();
        }));
        worker->start();
        worker->wait();  // the GUI thread delivers nothing meanwhile
        QCOMPARE(received, round - 1);
        QTRY_COMPARE_WITH_TIMEOUT(received, round, 10000);
        Deadline::Quiet(20);  // no second emission for the same burst
        QCOMPARE(received, round);
    }
}

void TestSignals::receiverDeletedMidBurstIsSkipped()
{
    constexpr int kEmissions = 200000;
    CSciventaSignals hub;
    int turn = 0;
    auto first = std::make_unique<DataReceiver>(0, &turn, 3);
    QPointer<DataReceiver> middle = new DataReceiver(1, &turn, 3);
    auto last = std::make_unique<DataReceiver>(2, &turn, 3);
    for (QObject* r : {static_cast<QObject*>(first.get()), static_cast<QObject*>(middle.data()),
                       static_cast<QObject*>(last.get())})
        connect(&hub, SIGNAL(LoggerNewDataArrived()), r, SLOT(onData()));
    // The first window closes the second in the middle of a delivery, as a
    // user closing a window from another window's update would.
    int middleSaw = -1;
    first->onEach = [&](DataReceiver* self) {
        if (self->received == 1 && middle) {
            middleSaw = middle->received;
            delete middle;
        }
        if (!middle)
            turn = 2;  // the deleted one no longer takes its turn
    };
    bool ended = false;
    connect(&hub, &CSciventaSignals::LoggerExperimentEnd, this, [&] { ended = true; });
    std::unique_ptr<QThread> worker(QThread::create([&hub] {
        for (int i = 0; i < kEmissions; ++i)
            hub.SignalLoggerNewDataArrived();
        hub.SignalLoggerExperimentEnd();
    }));
    worker->start();
    QTRY_VERIFY2_WITH_TIMEOUT(worker->isFinished() && ended, "the end of the rows never arrived", 60000);
    worker->wait();
    QVERIFY(middle.isNull());
    QCOMPARE(middleSaw, 0);
    QVERIFY(first->received >= 1);
    QCOMPARE(last->received, first->received);
    QCOMPARE(first->outOfTurn, 0);
    QCOMPARE(last->outOfTurn, 0);
    QCOMPARE(first->wrongThread + last->wrongThread, 0);
}

// A worker that interleaves new data with the run's other signals: the
// receivers see exactly the worker's sequence, while the GUI thread delivers
// concurrently (so a burst may be open or in delivery when another signal
// comes).
void TestSignals::otherSignalsKeepTheirPlaceAmongNewData()
{
    CSciventaSignals hub;
    SequenceLog log;
    connect(&hub, SIGNAL(LoggerNewDataArrived()), &log, SLOT(onData()));
    connect(&hub, SIGNAL(LoggerStartedRun()), &log, SLOT(onStarted()));
    connect(&hub, SIGNAL(LoggerExperimentEnd()), &log, SLOT(onEnded()));
    connect(&hub, SIGNAL(LoggerStatusArrived(int)), &log, SLOT(onStatus(int)));
    connect(&hub, SIGNAL(GuiModallessMsg(QString,QString,bool)), &log, SLOT(onMessage(QString,QString,bool)));

    QStringList expected;
    std::atomic<bool> done{false};
    std::unique_ptr<QThread> worker(QThread::create([&] {
        quint32 seed = 12345;
        auto next = [&seed](int bound) {
            seed = seed * 1664525u + 1013904223u;
            return int((seed >> 8) % quint32(bound));
        };
        auto data = [&](int n) {
            for (int i = 0; i < n; ++i)
                hub.SignalLoggerNewDataArrived();
            // Rows with no other signal between them may come as one.
            if (n && (expected.isEmpty() || expected.last() != QLatin1String("D")))
                expected << QStringLiteral("D");
        };
        for (int run = 0; run < 300; ++run) {
            hub.SignalLoggerStartedRun();
            expected << QStringLiteral("started");
            data(next(3) == 0 ? 0 : 1 + next(2000));
            for (int s = next(4); s > 0; --s) {
                hub.SignalLoggerStatusArrived(run * 10 + s);
                expected << QStringLiteral("status %1").arg(run * 10 + s);
                data(next(2) ? 1 : next(300));
            }
            hub.SignalLoggerExperimentEnd();
            expected << QStringLiteral("ended");
            data(next(4) == 0 ? next(50) : 0);  // late rows after the end
            if (next(5) == 0) {
                const QString title = QStringLiteral("m%1").arg(run);
                hub.SignalGuiModallessMsg(title, QString(), false);
                expected << QStringLiteral("message ") + title;
            }
        }
        // Rows whose worker then pauses, with nothing after them: the hub
        // delivers them on its own.
        data(7);
        done = true;
    }));
    worker->start();
    QTRY_VERIFY_WITH_TIMEOUT(done.load(), 60000);
    worker->wait();
    // Everything sent has arrived (a run of data counts once it is closed).
    SV_WAIT_FOR(log.entries.size() + (log.pendingData ? 1 : 0) >= expected.size(), 2000,
                "every emission of the worker on the GUI thread");
    QCoreApplication::processEvents();
    log.closeRun();
    QCOMPARE(log.wrongThread, 0);
    QCOMPARE(log.entries.size(), expected.size());
    QCOMPARE(log.entries, expected);
}

// A worker storing rows without pause (a fast run): the GUI thread is woken
// for them at most once every DataPostSpacingMs, and every row is delivered,
// also one counted inside the spacing after the last delivery with nothing
// after it: the hub ends its spacing itself, no worker has to flush.
void TestSignals::steadyDataWakesTheGuiAtMostEverySpacing_data()
{
    QTest::addColumn<int>("batch");
    QTest::newRow("row by row") << 1;
    QTest::newRow("batches of 500") << 500;
}

void TestSignals::steadyDataWakesTheGuiAtMostEverySpacing()
{
    QFETCH(int, batch);
    CSciventaSignals hub;
    int received = 0;
    int lateAt = -1;
    std::atomic<bool> stop{false};
    std::atomic<int> batches{0};
    connect(&hub, &CSciventaSignals::LoggerNewDataArrived, this, [&] {
        ++received;
        if (!stop.load() || lateAt >= 0)
            return;
        // Inside the delivery, so inside the spacing that follows it: the
        // worker's last batch, with no other row or signal after it.
        lateAt = received;
        std::unique_ptr<QThread> late(QThread::create([&] { hub.SignalLoggerNewDataArrived(batch); }));
        late->start();
        late->wait();
    });
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QThread> worker(QThread::create([&] {
        while (!stop.load()) {
            hub.SignalLoggerNewDataArrived(batch);
            ++batches;
            QThread::usleep(200);
        }
    }));
    worker->start();
    SV_WAIT_FOR(received >= 5, 10000, "five deliveries of the worker's rows");
    stop = true;
    worker->wait();
    const qint64 elapsed = clock.elapsed();
    QVERIFY2(received <= elapsed / CSciventaSignals::DataPostSpacingMs + 2,
             qPrintable(QStringLiteral("%1 deliveries in %2 ms").arg(received).arg(elapsed)));
    QVERIFY(batches.load() > received);
    // One more batch after the worker stopped makes sure of a delivery that
    // sends the late batch; the delivery after that carries it.
    std::unique_ptr<QThread> last(QThread::create([&] { hub.SignalLoggerNewDataArrived(batch); }));
    last->start();
    last->wait();
    SV_WAIT_FOR(lateAt >= 0, 5000, "a delivery after the worker stopped");
    SV_WAIT_FOR(received > lateAt, 5000, "the batch counted inside the spacing after the last delivery");
    // Nothing else was counted: no more deliveries.
    const int settled = received;
    Deadline::Quiet(3 * CSciventaSignals::DataPostSpacingMs);
    QCOMPARE(received, settled);
    QCOMPARE(received, lateAt + 1);
}

QTEST_GUILESS_MAIN(TestSignals)
#include "tst_signals.moc"
