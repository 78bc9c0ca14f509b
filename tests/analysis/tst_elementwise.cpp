/*
 * Runs the element-wise calculations through Calculate and compares the result, or the refusal,
 * with tables of expected values. Both table-driven tests follow one pattern: a row becomes one or
 * two source series in a fresh CAnalysisFixture, the id picks the formula, and the row's refusal
 * text decides whether a result or a refusal is checked. The rows also record how differently the
 * formulas treat unusable samples: some cut them off at the ends, the natural logarithm bridges
 * one gap, and others refuse the whole series. Two further tests cover index ranges and the state
 * of the store after a refusal.
 */
#include "AnalysisFixture.h"

#include <QtTest>
#include <limits>

// Element-wise functions of one and two series: their formulas, validity
// rules and refusals.
class TestElementwise : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneInput_data();
    void oneInput();
    void twoInputs_data();
    void twoInputs();
    void rangeAndSwap();
    void refusalLeavesStoreUnchanged();
};

namespace {
const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();
// A double cannot hold pi exactly, so std::tan(-Pi / 2) is a huge finite number, which one row
// below relies on.
const double Pi = 3.141592653589793;
}  // namespace

void TestElementwise::oneInput_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<QVector<double>>("wantX");  // empty: refused
    QTest::addColumn<QVector<double>>("wantY");
    // This text, not an empty wantX, decides in oneInput whether a refusal is expected; the arccos
    // row without samples has an empty wantX and still wants a branch.
    QTest::addColumn<QString>("refusal");

    const QVector<double> none;
    const QString tooFew = "Too few samples.";
    QTest::newRow("absolute") << 0 << QVector<double>{-1, 2, -3} << 2.0 << 1.0 << 0.0 << QVector<double>{0, 1, 2}
                              << QVector<double>{2, 4, 6} << "";
    // Unusable samples are cut off at both ends, which leaves the run at X = 1 and 2, scaled by A:
    // 3 * sqrt(4) = 6.
    QTest::newRow("sqrt run") << 23 << QVector<double>{-1, 2, 4, -3} << 3.0 << 1.0 << 0.0 << QVector<double>{1, 2}
                              << QVector<double>{3 * std::sqrt(2.0), 6} << "";
    // The negative sample lies between valid ones, so cutting the ends cannot leave one unbroken
    // run.
    QTest::newRow("sqrt gap refuses") << 23 << QVector<double>{1, -1, 4} << 1.0 << 1.0 << 0.0 << none << none
                                      << "Out of range.";
    QTest::newRow("sqrt NaN invalid") << 23 << QVector<double>{NaN, 4, 9} << 1.0 << 1.0 << 0.0
                                      << QVector<double>{1, 2} << QVector<double>{2, 3} << "";
    // The natural logarithm tolerates one gap: X = 1 is left out and the samples on both sides are
    // kept.
    QTest::newRow("ln gap") << 16 << QVector<double>{1, -1, 1} << 1.0 << 1.0 << 0.0 << QVector<double>{0, 2}
                            << QVector<double>{0, 0} << "";
    // The second unusable sample refuses even at the end, where the square root would just cut it
    // off.
    QTest::newRow("ln second gap refuses") << 16 << QVector<double>{1, -1, 1, -1} << 1.0 << 1.0 << 0.0 << none
                                           << none << "Invalid values.";
    // The same shape of gap that ln accepts is refused here.
    QTest::newRow("log10 gap refuses") << 17 << QVector<double>{10, -1, 100} << 1.0 << 1.0 << 0.0 << none << none
                                       << "Invalid values.";
    // A lone sample is refused although log10(10) is defined, and with the text for bad values,
    // not the one for too few.
    QTest::newRow("log10 one sample") << 17 << QVector<double>{10} << 1.0 << 1.0 << 0.0 << none << none
                                      << "Invalid values.";
    QTest::newRow("log10 empty") << 17 << QVector<double>{} << 1.0 << 1.0 << 0.0 << none << none
                                 << "Invalid values.";
    // The formula is A / (value + B) + C. The denominators are -1, 0 and 1, so the zero splits the
    // series.
    QTest::newRow("reciprocal zero between") << 20 << QVector<double>{1, 2, 3} << 1.0 << -2.0 << 0.0 << none
                                             << none << "Invalid values.";
    // Here the zero denominator falls on the last sample and is cut off. The others give 2 / (3 -
    // 2) + 1 = 3 and 2 / (4 - 2) + 1 = 2.
    QTest::newRow("reciprocal zero at end") << 20 << QVector<double>{3, 4, 2} << 2.0 << -2.0 << 1.0
                                            << QVector<double>{0, 1} << QVector<double>{3, 2} << "";
    // Texts are compared exactly, and this one has no full stop, unlike the reciprocal's.
    QTest::newRow("tan pole between") << 25 << QVector<double>{0, Pi / 2, 0.5} << 1.0 << 1.0 << 0.0 << none << none
                                      << "Invalid values";
    // The negative pole is not refused; the sample keeps the large number that std::tan returns.
    QTest::newRow("tan at -pi/2 stored") << 25 << QVector<double>{0, -Pi / 2, 0.5} << 1.0 << 1.0 << 0.0
                                         << QVector<double>{0, 1, 2}
                                         << QVector<double>{0, std::tan(-Pi / 2), std::tan(0.5)} << "";
    // Ends are not cut off here: one value just above 1 refuses the whole series, even in last
    // place.
    QTest::newRow("arcsine above one at end") << 3 << QVector<double>{0, 0.5, 1.0000001} << 1.0 << 1.0 << 0.0 << none
                                              << none << "ArcSin defined between [-1 , 1]";
    QTest::newRow("arcsine bounds") << 3 << QVector<double>{-1, 1} << 1.0 << 1.0 << 0.0 << QVector<double>{0, 1}
                                    << QVector<double>{-Pi / 2, Pi / 2} << "";
    QTest::newRow("arccos one sample") << 2 << QVector<double>{1} << 1.0 << 1.0 << 0.0 << QVector<double>{0}
                                       << QVector<double>{0} << "";
    QTest::newRow("arccos empty gives empty series") << 2 << QVector<double>{} << 1.0 << 1.0 << 0.0
                                                     << QVector<double>{} << QVector<double>{} << "";
    // NaN does not count as out of bounds and stays NaN in the result, while its neighbour gives 2
    // * acos(0) = Pi.
    QTest::newRow("arccos NaN passes") << 2 << QVector<double>{NaN, 0} << 2.0 << 1.0 << 0.0 << QVector<double>{0, 1}
                                       << QVector<double>{NaN, Pi} << "";
    // Half of A times the square: 0.5 * 3 * 4 = 6 and 0.5 * 3 * 16 = 24.
    QTest::newRow("kinetic energy") << 14 << QVector<double>{2, 4} << 3.0 << 0.0 << 0.0 << QVector<double>{0, 1}
                                    << QVector<double>{6, 24} << "";
    // A * value^2 + B * value + C: 1 + 2 + 3 = 6 and 4 + 4 + 3 = 11.
    QTest::newRow("quadratic") << 19 << QVector<double>{1, 2} << 1.0 << 2.0 << 3.0 << QVector<double>{0, 1}
                               << QVector<double>{6, 11} << "";
    // B is applied before squaring and A after it: 2 * (3 * -2)^2 = 72.
    QTest::newRow("square") << 22 << QVector<double>{1, -2} << 2.0 << 3.0 << 0.0 << QVector<double>{0, 1}
                            << QVector<double>{18, 72} << "";
    QTest::newRow("exp") << 10 << QVector<double>{0, 1} << 2.0 << 1.0 << 1.0 << QVector<double>{0, 1}
                         << QVector<double>{3, 2 * std::exp(1.0) + 1} << "";
    // A is the amplitude and B the factor inside the function, as for the cosine below: 2 * sin(Pi
    // / 2 * 1) = 2.
    QTest::newRow("sine") << 21 << QVector<double>{0, 1} << 2.0 << Pi / 2 << 0.0 << QVector<double>{0, 1}
                          << QVector<double>{0, 2} << "";
    QTest::newRow("cosine") << 4 << QVector<double>{0, 1} << 2.0 << Pi << 0.0 << QVector<double>{0, 1}
                            << QVector<double>{2, -2} << "";
    // The linear formula wants at least two samples, while the arccosine accepts one or none.
    QTest::newRow("linear one sample") << 15 << QVector<double>{1} << 1.0 << 1.0 << 0.0 << none << none << tooFew;
    QTest::newRow("linear empty") << 15 << QVector<double>{} << 1.0 << 1.0 << 0.0 << none << none << tooFew;
    // Infinity counts as a valid sample: 2 * Inf + 1 stays Inf.
    QTest::newRow("linear infinity stored") << 15 << QVector<double>{Inf, 1} << 2.0 << 1.0 << 0.0
                                            << QVector<double>{0, 1} << QVector<double>{Inf, 3} << "";
}

void TestElementwise::oneInput()
{
    QFETCH(int, id);
    QFETCH(QVector<double>, values);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(QVector<double>, wantX);
    QFETCH(QVector<double>, wantY);
    QFETCH(QString, refusal);
    CAnalysisFixture fx;
    const int key = fx.Values(values);
    const int before = fx.BranchCount();
    CDataBranch* r = fx.m_Functions->Calculate(short(id), key, false, 0, -1, -1, false, a, b, c, "R", "unit");
    if (!refusal.isEmpty()) {
        QVERIFY(!r);
        QCOMPARE(fx.LastRefusal(), refusal);
        QCOMPARE(fx.m_Refusals.first().title, QString());
        QCOMPARE(fx.BranchCount(), before);
        return;
    }
    QVERIFY2(r, qPrintable(fx.LastRefusal()));
    QCOMPARE(Xs(r), wantX);
    const QVector<double> got = Ys(r);
    // This has to precede the loop, which indexes wantY by the size of got; a failed check leaves
    // the function.
    QCOMPARE(got.size(), wantY.size());
    // NaN is unequal even to itself, so a pair of NaNs has to be accepted separately.
    for (int i = 0; i < got.size(); ++i)
        QVERIFY2((std::isnan(got[i]) && std::isnan(wantY[i])) || Near(got[i], wantY[i]),
                 qPrintable(QString::number(got[i])));
    QCOMPARE(r->m_Name, QStringLiteral("R"));
    QCOMPARE(r->m_ResultText, QStringLiteral("R"));
    // The caller's unit, composed with the name (for Cos, none).
    QCOMPARE(r->m_Unit, QStringLiteral("unit"));
}

void TestElementwise::twoInputs_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QVector<double>>("x1");
    QTest::addColumn<QVector<double>>("v1");
    QTest::addColumn<QVector<double>>("x2");
    QTest::addColumn<QVector<double>>("v2");
    QTest::addColumn<double>("b");
    QTest::addColumn<QVector<double>>("wantX");
    QTest::addColumn<QVector<double>>("wantY");
    QTest::addColumn<QString>("refusal");
    const QVector<double> none;
    // Samples are paired by X, so X = 3, which the second series lacks, is dropped.
    QTest::newRow("add same X, shorter G2") << 1 << QVector<double>{0, 1, 2, 3} << QVector<double>{1, 2, 3, 4}
                                            << QVector<double>{0, 1, 2} << QVector<double>{10, 20, 30} << 1.0
                                            << QVector<double>{0, 1, 2} << QVector<double>{11, 22, 33} << "";
    // Equal lengths do not help: without a shared X there are no pairs, and nothing is
    // interpolated.
    QTest::newRow("add no common X") << 1 << QVector<double>{0, 1, 2} << QVector<double>{1, 2, 3}
                                     << QVector<double>{0.5, 1.5, 2.5} << QVector<double>{1, 2, 3} << 1.0 << none
                                     << none << "Too few samples.";
    // Only X = 2 to 4 overlap. At X = 3 the second series is read at its own index 1, giving 1 + 2
    // = 3.
    QTest::newRow("add G2 starts later") << 1 << QVector<double>{0, 1, 2, 3, 4} << QVector<double>{1, 1, 1, 1, 1}
                                         << QVector<double>{2, 3, 4, 5, 6} << QVector<double>{1, 2, 3, 4, 5} << 1.0
                                         << QVector<double>{2, 3, 4} << QVector<double>{2, 3, 4} << "";
    // B scales the second series before the subtraction: 5 - 2 * 1 = 3 and 7 - 2 * 2 = 3.
    QTest::newRow("subtract") << 24 << QVector<double>{0, 1} << QVector<double>{5, 7} << QVector<double>{0, 1}
                              << QVector<double>{1, 2} << 2.0 << QVector<double>{0, 1} << QVector<double>{3, 3} << "";
    // B scales the product: 2 * 4 * 2 = 16 and 3 * 5 * 2 = 30.
    QTest::newRow("multiply") << 18 << QVector<double>{0, 1} << QVector<double>{2, 3} << QVector<double>{0, 1}
                              << QVector<double>{4, 5} << 2.0 << QVector<double>{0, 1} << QVector<double>{16, 30}
                              << "";
    // A zero divisor in the first pair is cut off, leaving 2 / 1 = 2 and 3 / 2 = 1.5; between
    // usable pairs, as in the next row, it refuses.
    QTest::newRow("divide zero first pair left out") << 7 << QVector<double>{0, 1, 2} << QVector<double>{1, 2, 3}
                                                     << QVector<double>{0, 1, 2} << QVector<double>{0, 1, 2} << 1.0
                                                     << QVector<double>{1, 2} << QVector<double>{2, 1.5} << "";
    QTest::newRow("divide zero between refuses") << 7 << QVector<double>{0, 1, 2} << QVector<double>{1, 2, 3}
                                                 << QVector<double>{0, 1, 2} << QVector<double>{1, 0, 2} << 1.0
                                                 << none << none << "Invalid values.";
}

void TestElementwise::twoInputs()
{
    QFETCH(int, id);
    QFETCH(QVector<double>, x1);
    QFETCH(QVector<double>, v1);
    QFETCH(QVector<double>, x2);
    QFETCH(QVector<double>, v2);
    QFETCH(double, b);
    QFETCH(QVector<double>, wantX);
    QFETCH(QVector<double>, wantY);
    QFETCH(QString, refusal);
    CAnalysisFixture fx;
    // The two series get different prefixes, 2 and 0, so the final check shows that the result
    // takes that of the first.
    const int k1 = fx.Series(x1, v1, 1.0, "A", "V", 2);
    const int k2 = fx.Series(x2, v2, 1.0, "B", "s", 0);
    const int before = fx.BranchCount();
    CDataBranch* r = fx.m_Functions->Calculate(short(id), k1, false, 0, -1, k2, false, 1.0, b, 0, "R", "typed");
    if (!refusal.isEmpty()) {
        QVERIFY(!r);
        QCOMPARE(fx.LastRefusal(), refusal);
        QCOMPARE(fx.BranchCount(), before);
        return;
    }
    QVERIFY2(r, qPrintable(fx.LastRefusal()));
    QCOMPARE(Xs(r), wantX);
    QVERIFY(NearAll(Ys(r), wantY));
    QCOMPARE(r->m_Unit, QStringLiteral("typed"));  // V*s for a product: the caller composes it
    QCOMPARE(int(r->m_UnitPrefix), 2);
}

void TestElementwise::rangeAndSwap()
{
    CAnalysisFixture fx;
    const int key = fx.Values({1, 2, 3, 4, 5, 6});
    // A = 1 and B = 0 make the linear formula return its input, so the values show which samples
    // were selected. Both ends count: 1 to 4 gives four samples.
    CDataBranch* forward = fx.m_Functions->Calculate(15, key, false, 1, 4, -1, false, 1, 0, 0, "f", "");
    CDataBranch* swapped = fx.m_Functions->Calculate(15, key, false, 4, 1, -1, false, 1, 0, 0, "s", "");
    QVERIFY(forward && swapped);
    QCOMPARE(Ys(forward), QVector<double>({2, 3, 4, 5}));
    // Swapped ends select the same range, and the result still runs in ascending X.
    QCOMPARE(Ys(swapped), Ys(forward));
    QCOMPARE(Xs(swapped), QVector<double>({1, 2, 3, 4}));
}

void TestElementwise::refusalLeavesStoreUnchanged()
{
    CAnalysisFixture fx;
    // Two gaps make the natural logarithm refuse, although the series also holds usable samples.
    const int key = fx.Values({1, -1, 1, -1});
    const QList<int> derived = fx.Branch(key)->m_DerivedKeys.copy();
    const int next = fx.m_Store->m_NextId.load();
    QVERIFY(!fx.m_Functions->Calculate(16, key, false, 0, -1, -1, false, 1, 1, 0, "ln", ""));
    // A refused calculation must not use up an id, nor leave the source listing a derived series
    // that was never created.
    QCOMPARE(fx.m_Store->m_NextId.load(), next);
    QCOMPARE(fx.Branch(key)->m_DerivedKeys.copy(), derived);
}

// Defines main, so this test is a program of its own and cannot be linked together with another
// file that does the same.
QTEST_MAIN(TestElementwise)
#include "tst_elementwise.moc"
