#include "App/Base/SciventaSignals.h"
#include "App/Base/Trace.h"

#include <QMetaMethod>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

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

QTEST_GUILESS_MAIN(TestSignals)
#include "tst_signals.moc"
