/*
 * Checks the text that TimingAnalysis gives for one or two photogate signals. The _data slots
 * build short signals, in which 5 means blocked and 0 clear, and state the exact text expected;
 * oneGate and twoGates store them at a known interval and compare. Times follow from counted
 * samples times the interval, and speeds from a length in centimetres. Whatever cannot be measured
 * gives the one message held in Verify.
 */
#include "AnalysisFixture.h"

#include <QtTest>

// Photogate timing: times, velocities and accelerations from gate signals.
class TestTimingAnalysis : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneGate_data();
    void oneGate();
    void twoGates_data();
    void twoGates();
};

namespace {
const QString Verify = QStringLiteral("Please verify data displayed matches selected measurement and/or method");

// A gate signal of n samples, blocked (5) at the listed samples, clear (0) elsewhere.
QVector<double> Gate(int n, const QList<int>& blocked, double other = 0.0)
{
    // The listed indexes must lie below n, since they are written without a check.
    QVector<double> v(n, other);
    for (int i : blocked)
        v[i] = 5;
    return v;
}
}  // namespace

// Edges in the first signal: blocked at 2 to 5 and at 10 to 11, so 4 and 2 samples, or 0.04 s and
// 0.02 s. With 5 cm that is 0.05 / 0.04 = 1.25 m/s and 2.5 m/s. The acceleration divides their
// difference by the time between the pulse middles, (11 - 4) * 0.01 = 0.07 s, giving 17.86.
void TestTimingAnalysis::oneGate_data()
{
    QTest::addColumn<QVector<double>>("gate");
    QTest::addColumn<double>("dt");
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("text");
    const QVector<double> two = {0, 0, 5, 5, 5, 5, 0, 0, 0, 0, 5, 5, 0, 0, 0};
    QTest::newRow("times") << two << 0.01 << 0 << -1 << -1 << "t = 0.04s,  0.02s";
    QTest::newRow("velocities") << two << 0.01 << 1 << -1 << -1 << "v = 1.25m/s,  2.5m/s";
    QTest::newRow("acceleration") << two << 0.01 << 2 << -1 << -1 << QString::fromUtf8("a = 17.86m/s\xc2\xb2");
    QTest::newRow("pendulum, two edges") << two << 0.01 << 20 << -1 << -1 << Verify;
    // A period spans two passes: six samples of 0.1 s.
    QTest::newRow("pendulum") << Gate(15, {0, 3, 6, 9, 12}) << 0.1 << 20 << -1 << -1 << "t = 0.6s,  0.6s";
    // A value between clear and blocked keeps the state before it, so the pulse runs from sample 1
    // to 4, three samples.
    QTest::newRow("2.5 changes nothing") << QVector<double>{0, 5, 2.5, 5, 0, 0} << 0.1 << 0 << 0 << -1 << "t = 0.3s";
    // A pulse already blocked at the start counts from there: samples 3 to 5. One that is still
    // blocked at the end of the range, as in the next row, has no length and is dropped.
    QTest::newRow("range starts blocked") << two << 0.01 << 0 << 3 << 8 << "t = 0.03s";
    QTest::newRow("open pulse not reported") << two << 0.01 << 0 << 9 << 11 << Verify;
    QTest::newRow("decimals below 0.0005") << two << 0.0001 << 0 << -1 << -1 << "t = 0.0004s,  0.0002s";
    QTest::newRow("unknown method") << two << 0.01 << 3 << -1 << -1 << Verify;
    // No usable interval: nothing can be timed.
    QTest::newRow("interval 0") << two << 0.0 << 1 << -1 << -1 << Verify;
    QTest::newRow("negative interval") << two << -0.01 << 0 << -1 << -1 << Verify;
    QTest::newRow("empty") << QVector<double>{} << 0.01 << 0 << -1 << -1 << Verify;
}

// A null second branch selects the single-gate case; QTEST compares with the text column of the
// current row.
void TestTimingAnalysis::oneGate()
{
    QFETCH(QVector<double>, gate);
    QFETCH(double, dt);
    QFETCH(int, method);
    QFETCH(int, first);
    QFETCH(int, last);
    CAnalysisFixture fx;
    const int key = fx.Values(gate, dt);
    QTEST(fx.m_Functions->TimingAnalysis(fx.Branch(key), nullptr, first, last, TimingMethodId(method), 5, 5), "text");
}

void TestTimingAnalysis::twoGates_data()
{
    QTest::addColumn<QVector<double>>("gate1");
    QTest::addColumn<QVector<double>>("gate2");
    QTest::addColumn<int>("method");
    QTest::addColumn<double>("length");
    QTest::addColumn<QString>("text");
    const QVector<double> a = Gate(10, {1, 2});
    const QVector<double> b = Gate(10, {5, 6});
    // Gate 1 is blocked at sample 1 and gate 2 at sample 5, so 4 * 0.01 s apart; 0.5 m over that
    // is 12.5 m/s. Swapping the gates turns the sign of the velocity but not of the time.
    QTest::newRow("time between") << a << b << 10 << 50.0 << "t = 0.04s";
    QTest::newRow("time between, swapped") << b << a << 10 << 50.0 << "t = 0.04s";
    QTest::newRow("velocity between") << a << b << 11 << 50.0 << "v = 12.5m/s";
    QTest::newRow("velocity between, swapped") << b << a << 11 << 50.0 << "v = -12.5m/s";
    // The blocking edges alone count here: 9 - 7 = 2 samples, though neither pulse ends.
    QTest::newRow("pair still open at the end") << Gate(10, {7, 8, 9}) << Gate(10, {9}) << 10 << 50.0 << "t = 0.02s";
    // Speeds 1.25 and 2.5 m/s with the middles at samples 3 and 8: 1.25 / 0.05 s = 25.
    QTest::newRow("acceleration between") << Gate(12, {1, 2, 3, 4}) << Gate(12, {7, 8}) << 12 << 5.0
                                          << QString::fromUtf8("a = 25m/s\xc2\xb2");
    QTest::newRow("collision") << a << Gate(10, {5, 6, 7, 8}) << 21 << 5.0 << "v1 = 2.5m/s\nv2 = 1.25m/s";
    QTest::newRow("collision, nothing") << Gate(10, {}) << Gate(10, {}) << 21 << 5.0 << Verify;
    QTest::newRow("other length") << a << Gate(9, {5}) << 10 << 50.0 << Verify;
    // Both gates blocked at the same sample: a speed over zero samples.
    QTest::newRow("zero samples apart") << a << Gate(10, {1, 2, 3}) << 11 << 50.0 << Verify;
    // Such a pair is left out; the pairs after it still count.
    QTest::newRow("zero apart, then a pair") << Gate(12, {1, 2, 6, 7}) << Gate(12, {1, 2, 3, 8, 9}) << 11 << 50.0
                                             << "v = 25m/s";
    // The second pair gives 2.5 and 1.67 m/s with middles at 6 and 9.5: -0.833 / 0.035 s = -23.81.
    QTest::newRow("same middles, then a pair") << Gate(13, {1, 2, 5, 6}) << Gate(13, {1, 2, 8, 9, 10}) << 12 << 5.0
                                               << QString::fromUtf8("a = -23.81m/s\xc2\xb2");
}

void TestTimingAnalysis::twoGates()
{
    QFETCH(QVector<double>, gate1);
    QFETCH(QVector<double>, gate2);
    QFETCH(int, method);
    QFETCH(double, length);
    CAnalysisFixture fx;
    const int k1 = fx.Values(gate1, 0.01);
    const int k2 = fx.Values(gate2, 0.01);
    QTEST(fx.m_Functions->TimingAnalysis(fx.Branch(k1), fx.Branch(k2), -1, -1, TimingMethodId(method), length, length),
          "text");
    // Without a second series, or with the first one twice, there is nothing to compare.
    QCOMPARE(fx.m_Functions->TimingAnalysis(fx.Branch(k1), nullptr, -1, -1, TimingMethodId(method), length, length),
             Verify);
    QCOMPARE(fx.m_Functions->TimingAnalysis(fx.Branch(k1), fx.Branch(k1), -1, -1, TimingMethodId(method), length,
                                            length),
             Verify);
}

QTEST_MAIN(TestTimingAnalysis)
#include "tst_timinganalysis.moc"
