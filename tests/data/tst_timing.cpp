/*
 * Checks how the data store turns photogate input into times, velocities, accelerations and
 * pendulum periods. Two entry points are covered: ComputeTimingResult takes one gate edge per
 * call, while ComputeLinkTimingResult takes a mode and five time values. Both keep earlier events
 * in the store, so the order of calls matters and every test builds its own store. The functions
 * ending in _data fill tables that the function of the same name reads, one row per run.
 */
#include "Core/Data/DataManager.h"
#include "Core/Data/SetupInfo.h"
#include "fakes/FakeLogger.h"

#include <QtTest>
#include <cmath>

// Photogate results from sequences of gate events, one table row per
// sequence: "gate:microseconds:edge" events, the answer of each call and
// which calls set the ready flag.
class TestTiming : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gateEvents_data();
    void gateEvents();
    void eventsBeforeResetAndUnknownGates();
    void linkResults_data();
    void linkResults();
    void linkSequences();
};

namespace {
// The tolerance is absolute, and a NaN on either side compares false, so it fails the check.
bool Near(double a, double b) { return std::abs(a - b) < 1e-9; }
}  // namespace

void TestTiming::gateEvents_data()
{
    QTest::addColumn<int>("measurement");
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("events");
    QTest::addColumn<QList<double>>("answers");
    QTest::addColumn<QString>("ready");

    // The first two edges give 1.25 s - 1.0 s = 0.25 s and use up the start time, so the third
    // edge has no partner and answers -1.
    QTest::newRow("time at one gate, then a lone edge")
        << 0 << 0 << "2:1000000:0 2:1250000:1 2:1300000:1" << QList<double>{-1, 0.25, -1} << ".R.";
    QTest::newRow("velocity at one gate") << 1 << 0 << "0:0:0 0:100000:1" << QList<double>{-1, 0.3} << ".R";
    // The passage from 500 to 500 us would divide by zero, so it gives no result. The next lasts
    // 100 us: 0.03 m / 0.0001 s = 300 m/s.
    QTest::newRow("velocity, zero blocking time skipped")
        << 1 << 0 << "0:500:0 0:500:1 0:600:0 0:700:1" << QList<double>{-1, -1, -1, 0.03 / 0.0001} << "...R";
    QTest::newRow("time between gates") << 0 << 1 << "0:0:0 0:50000:1 1:400000:0 1:450000:1"
                                        << QList<double>{-1, -1, -1, 0.4} << "...R";
    QTest::newRow("velocity between gates") << 1 << 1 << "0:0:0 0:50000:1 1:400000:0 1:450000:1"
                                            << QList<double>{-1, -1, -1, 0.5} << "...R";
    // The pair need not be gates 0 and 1: gates 3 and 5 also give 0.2 m / 0.4 s = 0.5 m/s.
    QTest::newRow("collision uses the gate distance too") << 1 << 2 << "3:0:0 3:50000:1 5:400000:0 5:450000:1"
                                                          << QList<double>{-1, -1, -1, 0.5} << "...R";
    QTest::newRow("velocity between gates, same instant skipped")
        << 1 << 1 << "0:7:0 0:9:1 1:7:0 1:9:1" << QList<double>{-1, -1, -1, -1} << "....";
    // v1 = 0.03 m / 0.1 s, v2 = 0.03 m / 0.05 s: both from the flag width.
    QTest::newRow("acceleration between gates")
        << 2 << 1 << "0:0:0 0:100000:1 1:1000000:0 1:1050000:1"
        << QList<double>{-1, -1, -1, (0.6 - 0.3) / ((2 * 1.0 + 0.05 - 0.1) * 0.5)} << "...R";
    QTest::newRow("acceleration between gates, zero second blocking time")
        << 2 << 1 << "0:0:0 0:100000:1 1:1000000:0 1:1000000:1" << QList<double>{-1, -1, -1, -1} << "....";
    // The second event answers 0.1, the first blocking time, with the flag still clear, so an
    // answer other than -1 is not yet a finished result. The divisor 1.025 s is the middle of the
    // second passage, (1.0 + 1.05) / 2, counted from time 0.
    QTest::newRow("acceleration at one gate")
        << 2 << 0 << "0:0:0 0:100000:1 0:1000000:0 0:1050000:1"
        << QList<double>{-1, 0.1, -1, (0.6 - 0.3) / 1.025} << "...R";
    QTest::newRow("acceleration with method 2 has no result")
        << 2 << 2 << "0:0:0 0:100000:1 0:1000000:0 0:1050000:1" << QList<double>{-1, -1, -1, -1} << "....";
    // Forty-bit logger clocks pass 2^31 microseconds after 36 minutes.
    QTest::newRow("time between gates past 2^31 us")
        << 0 << 1 << "0:3000000000:0 0:3000050000:1 1:3000400000:0 1:3000450000:1"
        << QList<double>{-1, -1, -1, 0.4} << "...R";
    // The third event closes the period from 0 to 2 s and also opens the next, so the fifth gives
    // 4 - 2 = 2 s.
    QTest::newRow("pendulum period")
        << 0 << 2 << "0:0:0 0:1000000:0 0:2000000:0 0:3000000:0 0:4000000:0"
        << QList<double>{-1, -1, 2.0, -1, 2.0} << "..R.R";
}

void TestTiming::gateEvents()
{
    QFETCH(int, measurement);
    QFETCH(int, method);
    QFETCH(QString, events);
    QFETCH(QList<double>, answers);
    QFETCH(QString, ready);

    CSetupInfo setup;
    setup.m_nTimingMeasurement = measurement;
    setup.m_nTimingMethod = method;  // flag width 3 cm, gate distance 20 cm
    CDataManager store;
    // The store only borrows the set-up, which is declared first so that it is destroyed last.
    store.m_pSetupInfo = &setup;
    bool flag = false;
    // A negative gate number prepares the gate table; without this call the events below would be
    // refused.
    QCOMPARE(store.ComputeTimingResult(-1, 0, 0, nullptr, &flag), -1.0);

    const QStringList list = events.split(' ');
    // Guards the indexing of answers below; ready must hold one character per event too.
    QCOMPARE(list.size(), answers.size());
    for (int i = 0; i < list.size(); ++i) {
        const QStringList f = list[i].split(':');
        // Cleared before each call, so a flag raised by an earlier event cannot count for this
        // one.
        flag = false;
        const double got = store.ComputeTimingResult(f[0].toInt(), f[1].toLongLong(), f[2].toInt(), nullptr, &flag);
        QVERIFY2(std::isfinite(got), qPrintable(QString("event %1").arg(i)));
        QVERIFY2(Near(got, answers[i]), qPrintable(QString("event %1: %2").arg(i).arg(got, 0, 'g', 12)));
        QCOMPARE(flag, ready[i] == 'R');
    }
}

void TestTiming::eventsBeforeResetAndUnknownGates()
{
    CSetupInfo setup;
    setup.m_nTimingMeasurement = 0;
    setup.m_nTimingMethod = 0;
    CDataManager store;
    store.m_pSetupInfo = &setup;
    bool flag = false;
    // No table yet: refused, nothing grows.
    QCOMPARE(store.ComputeTimingResult(0, 10, 0, nullptr, &flag), -1.0);
    QVERIFY(store.m_GateTimes.isEmpty());
    store.ComputeTimingResult(-5, 0, 0, nullptr, &flag);
    QCOMPARE(store.m_GateTimes.size(), 14);
    // The table holds gates 0 to 13, so 14 is refused and must not be remembered as the first
    // gate.
    QCOMPARE(store.ComputeTimingResult(14, 10, 0, nullptr, &flag), -1.0);
    QCOMPARE(store.m_FirstGate, -1);
    QCOMPARE(store.ComputeTimingResult(13, 10, 0, nullptr, &flag), -1.0);
    QCOMPARE(store.ComputeTimingResult(13, 20, 1, nullptr, &flag), 10e-6);
    QVERIFY(flag);
}

void TestTiming::linkResults_data()
{
    // In the supported modes the tens digit matches the timing method and the units digit the
    // measurement of the gate event tests: 12 is method 1, measurement 2.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<double>>("args");  // a, b, c, d, e
    QTest::addColumn<double>("answer");
    const QList<double> zero{0, 0, 0, 0, 0};
    // The nines are fillers: an answer that used any of those arguments would differ from 0.25.
    QTest::newRow("time at one gate") << 0 << QList<double>{0.25, 9, 9, 9, 9} << 0.25;
    // The expected value is 0.003 / 0.1 = 0.03, with the same 0.003 as in the acceleration row
    // below.
    QTest::newRow("velocity at one gate") << 1 << QList<double>{0.1, 0, 0, 0, 0} << 0.03;
    // A zero time answers -2000 instead of dividing; this marker differs from the -1 used for gate
    // events.
    QTest::newRow("velocity, zero time not stored") << 1 << zero << -2000.0;
    QTest::newRow("time between gates") << 10 << QList<double>{9, 0.4, 9, 9, 9} << 0.4;
    QTest::newRow("velocity between gates") << 11 << QList<double>{0, 0.4, 0, 0, 0} << 0.5;
    QTest::newRow("collision") << 21 << QList<double>{0, 0.4, 0, 0, 0} << 0.5;
    QTest::newRow("velocity between gates, zero time") << 21 << zero << -2000.0;
    QTest::newRow("acceleration between gates")
        << 12 << QList<double>{0.1, 1.0, 0.05, 0, 0} << (0.003 / 0.05 - 0.003 / 0.1) / ((0.05 + 2.0 - 0.1) * 0.5);
    QTest::newRow("acceleration between gates, zero time") << 12 << QList<double>{0.1, 1.0, 0, 0, 0} << -2000.0;
    QTest::newRow("unsupported mode") << 7 << QList<double>{1, 1, 1, 1, 1} << 0.0;
    QTest::newRow("reset") << 255 << QList<double>{1, 1, 1, 1, 1} << 0.0;
}

void TestTiming::linkResults()
{
    QFETCH(int, mode);
    QFETCH(QList<double>, args);
    QFETCH(double, answer);
    CSetupInfo setup;
    CDataManager store;
    store.m_pSetupInfo = &setup;
    CFakeLogger logger;
    // Without a logger the answer is 0 in every mode of the table.
    QCOMPARE(store.ComputeLinkTimingResult(quint8(mode), 1, 1, 1, 1, 1, nullptr), 0.0);
    const double got =
        store.ComputeLinkTimingResult(quint8(mode), args[0], args[1], args[2], args[3], args[4], &logger);
    QVERIFY2(Near(got, answer), qPrintable(QString::number(got, 'g', 12)));
}

void TestTiming::linkSequences()
{
    CSetupInfo setup;
    CDataManager store;
    store.m_pSetupInfo = &setup;
    CFakeLogger logger;
    store.ComputeLinkTimingResult(255, 0, 0, 0, 0, 0, &logger);
    // Acceleration at one gate: passages (d, e) = (0, 0.1) then (1.0, 1.05).
    QCOMPARE(store.ComputeLinkTimingResult(2, 0.1, 0, 0, 0.0, 0.1, &logger), -2000.0);
    // The empty interval must not replace the stored passage. The next call still measures from
    // the first one, whose middle is 0.05 s, so the divisor is 1.025 - 0.05 = 0.975 s.
    QCOMPARE(store.ComputeLinkTimingResult(2, 0.1, 0, 0, 0.5, 0.5, &logger), -2000.0);  // zero interval
    const double acc = store.ComputeLinkTimingResult(2, 1.0, 0, 0, 1.0, 1.05, &logger);
    QVERIFY(Near(acc, (0.6 - 0.3) / (1.025 - 0.05)));
    // Pendulum: every second event closes a period.
    QList<double> got;
    // No reset comes between, yet the pendulum starts with no result of its own. The event at 2.0
    // is shared by both periods: 2.0 - 0 = 2.0 and 4.5 - 2.0 = 2.5.
    for (double e : {0.0, 1.0, 2.0, 3.0, 4.5})
        got.append(store.ComputeLinkTimingResult(20, 0, 0, 0, 0, e, &logger));
    QCOMPARE(got, (QList<double>{-1, -1, 2.0, -1, 2.5}));
}

QTEST_GUILESS_MAIN(TestTiming)
#include "tst_timing.moc"
