/*
 * Runs the linear, exponential, power and polynomial fits on small series built in a fresh
 * fixture, and checks the result series, its name and its formula text. Some tests call a fit
 * method directly, others go through Calculate with a numeric id. Refused input must give no
 * result, a set message and an unchanged branch count. The last tests read reference sets through
 * ReadStrd and compare slopes, coefficients and goodness with the certified figures to a number of
 * digits, with LineOf and Digits as their tools.
 */
#include "AnalysisFixture.h"

#include <QtTest>

// The four curve fits: their texts, refusals and the certified values of
// the NIST reference data sets.
class TestFits : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs a slot ending in _data before its namesake, then calls the namesake once for
    // each row. Names must therefore stay in pairs.
    void linearTexts_data();
    void linearTexts();
    void linearRefusals_data();
    void linearRefusals();
    void exponential();
    void exponentialRuns_data();
    void exponentialRuns();
    void power();
    void powerRefusals_data();
    void powerRefusals();
    void powerPrefixedUnit();
    void polynomialBasics();
    void polynomialLongRecording();
    void polynomialRefusals_data();
    void polynomialRefusals();
    void helpers();
    void norrisLine();
    void certifiedPolynomials_data();
    void certifiedPolynomials();
    void norrisLogLinear();
};

namespace {

// Slope and intercept of a straight curve over its two most distant times.
void LineOf(const QVector<double>& t, const QVector<double>& f, double* m, double* c)
{
    // Times may come in any order, so the extremes are searched for. The widest baseline also
    // magnifies rounding in f least. At least two distinct times are needed, else the slope
    // divides by zero. With t = {2, 0, 1} and f = {5, 1, 3}, lo is 1, hi is 0, m is (5 - 1) / 2 =
    // 2 and c is 1.
    int lo = 0, hi = 0;
    for (int i = 0; i < t.size(); ++i) {
        if (t[i] < t[lo])
            lo = i;
        if (t[i] > t[hi])
            hi = i;
    }
    *m = (f[hi] - f[lo]) / (t[hi] - t[lo]);
    *c = f[lo] - *m * t[lo];
}

// Relative comparison: 9 digits accept an error of 1e-9 times the certified magnitude. A certified
// 0 leaves no tolerance at all, and a NaN result fails because the comparison is false.
bool Digits(double got, double certified, int digits)
{
    return std::fabs(got - certified) <= std::pow(10.0, -digits) * std::fabs(certified);
}

}  // namespace

void TestFits::linearTexts_data()
{
    // Column names and types must match the QFETCH lines of the test, otherwise the row aborts at
    // run time.
    QTest::addColumn<QVector<double>>("v");
    QTest::addColumn<double>("dt");
    QTest::addColumn<QString>("text");
    QTest::newRow("2X+1") << QVector<double>{1, 3, 5, 7} << 1.0 << "f(x) = 2X+1 ,  RI = 1";
    // Sample 3 now lies at time 1.5, so the slope is 6 / 1.5 = 4. The intercept at time 0 stays 1.
    QTest::newRow("dt halves time") << QVector<double>{1, 3, 5, 7} << 0.5 << "f(x) = 4X+1 ,  RI = 1";
    // The minus sign replaces the plus, so the text must not read "2X+-1".
    QTest::newRow("negative intercept") << QVector<double>{-1, 1, 3, 5} << 1.0 << "f(x) = 2X-1 ,  RI = 1";
    // An intercept of 0 is dropped from the text instead of being written as "+0".
    QTest::newRow("through origin") << QVector<double>{0, 2.5, 5, 7.5} << 1.0 << "f(x) = 2.5X ,  RI = 1";
    // A constant has no goodness (r is 0/0): the text leaves it out.
    QTest::newRow("constant") << QVector<double>{5, 5, 5} << 1.0 << "f(x) = 5";
    QTest::newRow("zero") << QVector<double>{0, 0, 0} << 1.0 << "f(x) = 0, ";
}

void TestFits::linearTexts()
{
    QFETCH(QVector<double>, v);
    QFETCH(double, dt);
    QFETCH(QString, text);
    CAnalysisFixture fx;
    const int key = fx.Series({0, 1, 2, 3}, v, dt, "Y");
    CDataBranch* r = fx.m_Functions->LinearFit(fx.Branch(key), 0, -1);
    QVERIFY2(r, qPrintable(fx.LastRefusal()));
    QCOMPARE(r->m_ResultText, text);
    QCOMPARE(r->m_Name, QStringLiteral("Linear(Y)"));
    // The curve carries the input's own X values, one sample for each input sample, not times
    // multiplied by the interval.
    QCOMPARE(Xs(r), Xs(fx.Branch(key)));
}

void TestFits::linearRefusals_data()
{
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<QVector<double>>("v");
    QTest::addColumn<double>("dt");
    QTest::addColumn<QString>("refusal");
    // The polynomial refuses a range of sample 0 alone with a text of its own.
    QTest::newRow("one sample") << QVector<double>{0} << QVector<double>{1} << 1.0 << "Too few samples.";
    QTest::newRow("empty") << QVector<double>{} << QVector<double>{} << 1.0 << "Too few samples.";
    // Three samples at one X have no spread in time, so no slope can be worked out, although the
    // sample count would do.
    QTest::newRow("one distinct time") << QVector<double>{3, 3, 3} << QVector<double>{1, 2, 3} << 1.0
                                       << "Too few samples.";
    // Interval 0 puts each sample at time 0, which comes to the same as one distinct time.
    QTest::newRow("interval 0") << QVector<double>{0, 1, 2} << QVector<double>{1, 2, 3} << 0.0 << "Too few samples.";
    QTest::newRow("NaN value") << QVector<double>{0, 1, 2} << QVector<double>{1, std::nan(""), 3} << 1.0
                               << "Invalid values.";
    QTest::newRow("infinite value") << QVector<double>{0, 1, 2}
                                    << QVector<double>{1, std::numeric_limits<double>::infinity(), 3} << 1.0
                                    << "Invalid values.";
}

void TestFits::linearRefusals()
{
    // The refusal column is not fetched here, because QTEST below reads it by name from the
    // current row.
    QFETCH(QVector<double>, x);
    QFETCH(QVector<double>, v);
    QFETCH(double, dt);
    CAnalysisFixture fx;
    const int key = fx.Series(x, v, dt);
    for (int id : {27, 28}) {
        // Counted afresh for each id, so that a branch left behind by one fit is not blamed on the
        // other.
        const int before = fx.BranchCount();
        QVERIFY(!fx.m_Functions->Calculate(short(id), key, false, 0, -1, -1, false, 1, 1, 0, "", ""));
        // Id 28 answers a lone sample 0 without the closing full stop that the other refusals
        // have. The comparison is exact, so the two texts must not be merged.
        if (id == 28 && x.size() == 1)
            QCOMPARE(fx.TakeRefusal(), QStringLiteral("Invalid values"));
        else
            QTEST(fx.TakeRefusal(), "refusal");
        QCOMPARE(fx.BranchCount(), before);
    }
}

void TestFits::exponential()
{
    CAnalysisFixture fx;
    const double e = std::exp(1.0);
    // The logarithms are 0, 1, 2, 3, a line of slope 1 through 0. That gives the factor e^0 = 1
    // and the exponent 1 of the expected text.
    const int key = fx.Series({0, 1, 2, 3}, {1, e, e * e, e * e * e}, 1.0, "Y");
    CDataBranch* r = fx.m_Functions->ExponentialFit(fx.Branch(key), 0, -1);
    QVERIFY(r);
    QCOMPARE(r->m_ResultText, QStringLiteral("f(x) = 1e^(1X) ,  RI = 1"));
    QCOMPARE(r->m_Name, QStringLiteral("Exponential-Curve(Y)"));
    QVERIFY(NearAll(Ys(r), {1, e, e * e, e * e * e}, 1e-12));
}

void TestFits::exponentialRuns_data()
{
    QTest::addColumn<QVector<double>>("v");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("refusal");
    // Only samples 2 to 4 are positive and enter the fit, yet the curve spans all 7 samples of the
    // range.
    QTest::newRow("positive run inside") << QVector<double>{0, 0, 2, 4, 8, 0, 0} << 7 << "";
    // The positive values are split by a 0. A second positive run is refused instead of being
    // joined to the first or ignored.
    QTest::newRow("second run") << QVector<double>{2, 0, 4} << 0 << "Exponential curve fit defined between (0 , Inf) ";
    // A NaN does not count as positive, so nothing is left to take a logarithm of.
    QTest::newRow("no positive") << QVector<double>{0, -1, std::nan("")} << 0 << "Values must be greater than 0";
    QTest::newRow("one sample") << QVector<double>{3} << 0 << "Too few samples.";
}

void TestFits::exponentialRuns()
{
    QFETCH(QVector<double>, v);
    QFETCH(int, points);
    QFETCH(QString, refusal);
    CAnalysisFixture fx;
    const int key = fx.Values(v);
    CDataBranch* r = fx.m_Functions->Calculate(31, key, false, 0, -1, -1, false, 1, 1, 0, "", "");
    if (!refusal.isEmpty()) {
        // Refused rows end here, since there is no result series to look at.
        QVERIFY(!r);
        QCOMPARE(fx.LastRefusal(), refusal);
        return;
    }
    QVERIFY(r);
    QCOMPARE(Ys(r).size(), points);
    // 2, 4, 8 at times 2, 3, 4: a = 0.5, b = ln 2.
    QVERIFY(Near(Ys(r)[3], 4.0, 1e-12));
    // Sample 0 is outside the fitted run and its input is 0, but the curve is carried back to it:
    // 0.5 * 2^0 = 0.5.
    QVERIFY(Near(Ys(r)[0], 0.5, 1e-12));
}

void TestFits::power()
{
    CAnalysisFixture fx;
    // The 9 at X 0 is far off the curve. The logarithm of 0 does not exist, so this sample must be
    // left out, and using it would spoil the factor and the exponent checked below.
    QVector<double> x{0, 1, 2, 3, 4, 5}, v{9};
    for (int i = 1; i < 6; ++i)
        v.append(2 * std::pow(x[i], 1.5));
    // The power fit works on X itself, not on X times the interval. Over times t = X / 10 the same
    // curve would read about 63.2 t^1.5, so the factor 2 in the text shows that the interval 0.1
    // stays out.
    const int key = fx.Series(x, v, 0.1, "Y");
    CDataBranch* r = fx.m_Functions->Calculate(30, key, false, 0, -1, -1, false, 1, 1, 0, "", "");
    QVERIFY2(r, qPrintable(fx.LastRefusal()));
    QCOMPARE(Xs(r), QVector<double>({1, 2, 3, 4, 5}));  // sample 0 is left out
    QVERIFY(NearAll(Ys(r), v.mid(1), 1e-12));
    QCOMPARE(r->m_ResultText, QStringLiteral("f(x) = 2X^(1.5) ,  RI = 1"));
    QCOMPARE(r->m_Name, QStringLiteral("Power-Curve(Y)"));
}

void TestFits::powerRefusals_data()
{
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<QVector<double>>("v");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("one value") << QVector<double>{0} << QVector<double>{1} << "" << "Too few samples.";
    // The 0 is at sample 1. At sample 0 it would not matter, because that sample is left out of
    // the fit.
    QTest::newRow("zero value") << QVector<double>{0, 1, 2} << QVector<double>{1, 0, 2} << "Power Curve"
                                << "The data must be greater and not equal to zero";
    QTest::newRow("NaN value") << QVector<double>{0, 1, 2} << QVector<double>{1, std::nan(""), 2} << "Power Curve"
                               << "The data must be greater and not equal to zero";
    // X needs a logarithm as much as the value does, so a negative X is refused with the same
    // text.
    QTest::newRow("negative X") << QVector<double>{0, -1, 2} << QVector<double>{1, 1, 2} << "Power Curve"
                                << "The data must be greater and not equal to zero";
    // Two samples are given, but sample 0 is left out, and one point does not fix a curve.
    QTest::newRow("one used sample") << QVector<double>{0, 1} << QVector<double>{1, 1} << "" << "Too few samples.";
    // All used X are 2, so their logarithms have no spread and the slope is undefined.
    QTest::newRow("equal X") << QVector<double>{0, 2, 2, 2} << QVector<double>{1, 1, 2, 3} << ""
                             << "Too few samples.";
}

void TestFits::powerRefusals()
{
    QFETCH(QVector<double>, x);
    QFETCH(QVector<double>, v);
    QFETCH(QString, title);
    QFETCH(QString, refusal);
    CAnalysisFixture fx;
    const int key = fx.Series(x, v);
    const int before = fx.BranchCount();
    QVERIFY(!fx.m_Functions->PowerFit(fx.Branch(key), 0, -1));
    // Exactly one message is expected. This check also has to precede first(), which needs a list
    // that is not empty.
    QCOMPARE(fx.m_Refusals.size(), 1);
    QCOMPARE(fx.m_Refusals.first().title, title);
    QCOMPARE(fx.m_Refusals.first().text, refusal);
    QCOMPARE(fx.BranchCount(), before);
}

void TestFits::powerPrefixedUnit()
{
    CAnalysisFixture fx;
    const int milli = fx.MilliKind();
    // A negative kind would make the series below meaningless, so the test stops here with its
    // reason.
    QVERIFY2(milli >= 0, "no sensor kind measures in milli units");
    QVector<double> x{0, 1, 2, 3, 4}, v{1};
    for (int i = 1; i < 5; ++i)
        v.append(0.002 * x[i] * x[i]);
    // The stored values follow 0.002 X^2 in the base unit, while the text states the factor in
    // milli units: 0.002 * 1000 = 2. The curve itself stays in the base unit, 0.008 at X = 2.
    const int key = fx.Series(x, v, 1.0, "Y", "mV", 2, milli);
    CDataBranch* r = fx.m_Functions->PowerFit(fx.Branch(key), 0, -1);
    QVERIFY(r);
    QCOMPARE(r->m_ResultText, QStringLiteral("f(x) = 2X^(2) ,  RI = 1"));
    QVERIFY(NearAll(Ys(r), v.mid(1), 1e-12));
}

void TestFits::polynomialBasics()
{
    CAnalysisFixture fx;
    QVector<double> x, v;
    for (int i = 0; i < 20; ++i) {
        x.append(1000 + i);  // times 10 s and on with dt 0.01
        // The values run from -2 at 10 s to -2.095 at 10.19 s. The intercept 3 is thus reached by
        // going back ten seconds from a span of 0.19 s, which punishes a fit that loses digits far
        // from time 0.
        v.append(3 - 0.5 * (x[i] * 0.01));
    }
    const int key = fx.Series(x, v, 0.01, "Y");
    // The last argument counts coefficients, not the degree: 2 is a line, 3 a parabola. The same
    // number ends the result's name.
    CDataBranch* line = fx.m_Functions->PolynomialFit(fx.Branch(key), 0, -1, 2);
    QVERIFY(line);
    QVERIFY(NearAll(Ys(line), v, 1e-12));
    QCOMPARE(line->m_ResultText, QStringLiteral("f(x) = -0.5X+3 ,  RI = 1"));
    QCOMPARE(line->m_Name, QStringLiteral("Polynomial-Curve(Y)(2)"));
    QVector<double> q;
    for (int i = 0; i < 20; ++i)
        q.append(0.52 * i * i - 3.1 * i + 12);
    const int parabola = fx.Values(q);
    CDataBranch* r = fx.m_Functions->PolynomialFit(fx.Branch(parabola), 0, -1, 3);
    QVERIFY(r);
    // The text starts with a plus sign before a positive square term, unlike the straight line's
    // text.
    QCOMPARE(r->m_ResultText, QStringLiteral("f(x) = +0.52X^2-3.1X+12 ,  RI = 1"));
}

void TestFits::polynomialLongRecording()
{
    // Fifteen minutes at 100 samples per second, seven coefficients: the
    // powers of the time reach 900^12 in the normal equations.
    CAnalysisFixture fx;
    const int n = 90000;
    QVector<double> x(n), v(n);
    auto p = [](double t) {
        // Scaling the time to 0..1 keeps the values moderate, 2.25 at the end. In plain time the
        // highest coefficient is -0.25 / 900^6, about -4.7e-19, so a fit that drops tiny terms
        // would miss the curve.
        const double s = t / 900.0;
        return 1 + s - 2 * s * s + 3 * std::pow(s, 3) - std::pow(s, 4) + 0.5 * std::pow(s, 5) - 0.25 * std::pow(s, 6);
    };
    for (int i = 0; i < n; ++i) {
        x[i] = i;
        v[i] = p(i * 0.01);
    }
    const int key = fx.Series(x, v, 0.01);
    CDataBranch* r = fx.m_Functions->PolynomialFit(fx.Branch(key), 0, -1, 7);
    QVERIFY2(r, qPrintable(fx.LastRefusal()));
    const QVector<double> curve = Ys(r);
    // Closeness is checked at 91 spread samples, 0, 997 and so on up to 89730. The loop after it
    // checks that each sample is finite.
    for (int i = 0; i < n; i += 997)
        QVERIFY(Near(curve[i], v[i], 1e-9));
    for (double c : curve)
        QVERIFY(std::isfinite(c));
}

void TestFits::polynomialRefusals_data()
{
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<QVector<double>>("v");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("coefficients");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("range 0 to 0") << QVector<double>{0, 1, 2} << QVector<double>{1, 2, 3} << 0 << 0 << 2
                                  << "Invalid values";
    // Also a range of one sample, but not sample 0, so the general text applies, not the one of
    // the row above.
    QTest::newRow("one sample later") << QVector<double>{0, 1, 2} << QVector<double>{1, 2, 3} << 2 << 2 << 2
                                      << "Too few samples.";
    QTest::newRow("empty") << QVector<double>{} << QVector<double>{} << 0 << -1 << 2 << "Too few samples.";
    // Four samples at only two distinct times. A parabola needs three, since endlessly many pass
    // through two points, so distinct times count and not samples.
    QTest::newRow("two times, three coefficients") << QVector<double>{0, 0, 1, 1} << QVector<double>{1, 2, 3, 4} << 0
                                                   << -1 << 3 << "Too few samples.";
    QTest::newRow("NaN value") << QVector<double>{0, 1, 2} << QVector<double>{1, std::nan(""), 3} << 0 << -1 << 2
                               << "Invalid values.";
}

void TestFits::polynomialRefusals()
{
    QFETCH(QVector<double>, x);
    QFETCH(QVector<double>, v);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, coefficients);
    QFETCH(QString, refusal);
    CAnalysisFixture fx;
    const int key = fx.Series(x, v);
    const int before = fx.BranchCount();
    QVERIFY(!fx.m_Functions->PolynomialFit(fx.Branch(key), first, last, short(coefficients)));
    QCOMPARE(fx.LastRefusal(), refusal);
    QCOMPARE(fx.BranchCount(), before);
}

void TestFits::helpers()
{
    QCOMPARE(CFunctions::Binomial(5, 2), 10);
    QCOMPARE(CFunctions::Binomial(6, 3), 20);
    QCOMPARE(CFunctions::Binomial(6, 0), 1);
    QCOMPARE(CFunctions::Binomial(6, 5), 6);
    // p(u) = 1 + 2u + 3u^2 at u = t - 1: 2 - 4t + 3t^2.
    double c[3] = {1, 2, 3};
    // The second argument is the degree, so c[0] to c[2] are used. They are rewritten in place.
    CFunctions::ShiftPolynomial(c, 2, -1);
    QCOMPARE(c[0], 2.0);
    QCOMPARE(c[1], -4.0);
    QCOMPARE(c[2], 3.0);
    double p[4];
    // Fills p with the powers 1, 2, 4, 8 of 2. Here the last argument is the count, not the
    // degree.
    CFunctions::PolynomialBasis(2, p, 4);
    QCOMPARE(p[3], 8.0);
    CLockedList<double> a, b;
    for (double v : {1, 2, 3, 4})
        a.append(v);
    for (double v : {2, 4})
        b.append(v);
    // Items 1 and 2 of a are 2 and 3 with mean 2.5, so the squares add up to 0.25 + 0.25 = 0.5.
    // Dividing by the two samples would give 0.25.
    QCOMPARE(CFunctions::Variance(&a, 1, 2, 2.5), 0.5);
    // The range 1 to 2 applies to a, while b is read from its item 0: (-0.5)(-1) + (0.5)(1) = 1.
    QCOMPARE(CFunctions::Covariance(&a, &b, 1, 2, 2.5, 3), 1.0);
}

void TestFits::norrisLine()
{
    const StrdSet set = ReadStrd("Norris");
    QVERIFY(set.ok);
    CAnalysisFixture fx;
    const int key = fx.Series(set.x, set.y, 1.0);
    for (int id : {27, 28}) {
        CDataBranch* r = fx.m_Functions->Calculate(short(id), key, false, 0, -1, -1, false, 1, 1, 0, "", "");
        QVERIFY(r);
        double m = 0, c = 0;
        // Slope and intercept are taken back from the curve, whose samples carry full double
        // precision, instead of being parsed from the result text.
        LineOf(set.x, Ys(r), &m, &c);
        QVERIFY2(Digits(m, set.certified["B1"], 9), qPrintable(QString::number(m, 'g', 17)));
        QVERIFY2(Digits(c, set.certified["B0"], 9), qPrintable(QString::number(c, 'g', 17)));
        const QVector<double> curve = Ys(r);
        QVERIFY(Digits(CFunctions::Goodness(set.y.constData(), curve.constData(), curve.size()),
                       set.certified["R2"], 9));
    }
}

void TestFits::certifiedPolynomials_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("coefficients");
    QTest::addColumn<int>("digits");
    QTest::newRow("Norris") << "Norris" << 2 << 9;
    QTest::newRow("Pontius") << "Pontius" << 3 << 9;
    // These sets need six coefficients, powers up to X^5, and are held to 6 digits instead of 9.
    for (int i = 1; i <= 5; ++i)
        QTest::addRow("Wampler%d", i) << QStringLiteral("Wampler%1").arg(i) << 6 << 6;
}

void TestFits::certifiedPolynomials()
{
    QFETCH(QString, name);
    QFETCH(int, coefficients);
    QFETCH(int, digits);
    const StrdSet set = ReadStrd(name);
    QVERIFY(set.ok);
    CAnalysisFixture fx;
    const int key = fx.Series(set.x, set.y, 1.0);
    CDataBranch* r = fx.m_Functions->PolynomialFit(fx.Branch(key), 0, -1, short(coefficients));
    QVERIFY2(r, qPrintable(fx.LastRefusal()));
    // The curve is the certified polynomial at every sample.
    const QVector<double> curve = Ys(r);
    // The tolerance is taken from the largest value of the set. Measured against each sample, a
    // curve passing near 0 would have to match almost exactly there.
    double scale = 0;
    for (double y : set.y)
        scale = std::max(scale, std::fabs(y));
    for (int i = 0; i < set.x.size(); ++i) {
        double certified = 0, power = 1;
        // The power grows along with k, from 1 to X to X^2, so term k is multiplied by X^k.
        for (int k = 0; k < coefficients; ++k, power *= set.x[i])
            certified += set.certified[QStringLiteral("B%1").arg(k)] * power;
        QVERIFY2(std::fabs(curve[i] - certified) <= std::pow(10.0, -digits) * scale,
                 qPrintable(QStringLiteral("%1: %2 vs %3").arg(i).arg(curve[i], 0, 'g', 17).arg(certified, 0, 'g', 17)));
    }
    // The coefficients in the series' time.
    std::vector<double> c(static_cast<size_t>(coefficients));
    // Asked for directly, because close curves can hide differing coefficients. They come lowest
    // power first, c[k] against Bk, and c must have room for all of them. The interval 1 used
    // above makes time equal to X.
    QVERIFY(CFunctions::PolynomialCoefficients(set.x.constData(), set.y.constData(), set.x.size(), coefficients,
                                               c.data()));
    for (int k = 0; k < coefficients; ++k)
        QVERIFY2(Digits(c[size_t(k)], set.certified[QStringLiteral("B%1").arg(k)], digits),
                 qPrintable(QStringLiteral("B%1 = %2").arg(k).arg(c[size_t(k)], 0, 'g', 17)));
    const double r2 = CFunctions::Goodness(set.y.constData(), curve.constData(), curve.size());
    QVERIFY2(Digits(r2, set.certified["R2"], digits), qPrintable(QString::number(r2, 'g', 17)));
}

void TestFits::norrisLogLinear()
{
    // The exponential and power fits are straight lines through logarithms:
    // Norris carried into exp(y / 1000) gives its certified line back, scaled.
    const StrdSet set = ReadStrd("Norris");
    QVERIFY(set.ok);
    const double b0 = set.certified["B0"];
    const double b1 = set.certified["B1"];
    CAnalysisFixture fx;
    QVector<double> values;
    // Without the division, exp would overflow a double for values above about 709.
    for (double y : set.y)
        values.append(std::exp(y / 1000));
    const int exponential = fx.Series(set.x, values, 1.0);
    // ln f = y / 1000 = B0 / 1000 + (B1 / 1000) X, so both the slope and the intercept are
    // multiplied by 1000 before the comparison.
    CDataBranch* r = fx.m_Functions->ExponentialFit(fx.Branch(exponential), 0, -1);
    QVERIFY(r);
    QVector<double> lnCurve;
    for (double f : Ys(r))
        lnCurve.append(std::log(f));
    double b = 0, lna = 0;
    LineOf(set.x, lnCurve, &b, &lna);
    QVERIFY2(Digits(b * 1000, b1, 9), qPrintable(QString::number(b * 1000, 'g', 17)));
    QVERIFY2(Digits(lna * 1000, b0, 9), qPrintable(QString::number(lna * 1000, 'g', 17)));

    // The leading 1, 1 is a filler for sample 0, which the power fit leaves out. Without it the
    // first reference sample would be lost.
    QVector<double> x{1}, v{1}, lnx;
    for (int i = 0; i < set.x.size(); ++i) {
        x.append(std::exp(set.x[i] / 1000));
        v.append(values[i]);
        // Taken from the rounded X that the fit is given, not from set.x / 1000. It has no entry
        // for the filler, so it lines up with the result.
        lnx.append(std::log(x.last()));
    }
    const int power = fx.Series(x, v, 1.0);
    CDataBranch* p = fx.m_Functions->PowerFit(fx.Branch(power), 0, -1);
    QVERIFY(p);
    // LineOf pairs lnx and the curve by index, so their lengths must agree before it runs.
    QCOMPARE(Ys(p).size(), set.x.size());
    lnCurve.clear();
    for (double f : Ys(p))
        lnCurve.append(std::log(f));
    LineOf(lnx, lnCurve, &b, &lna);
    // X is scaled by 1000 as well as y here, so the slope is B1 itself and only the intercept
    // needs the factor.
    QVERIFY2(Digits(b, b1, 9), qPrintable(QString::number(b, 'g', 17)));
    QVERIFY2(Digits(lna * 1000, b0, 9), qPrintable(QString::number(lna * 1000, 'g', 17)));
}

// The Q_OBJECT class is declared in a source file, so its generated code has to be included after
// it.
QTEST_MAIN(TestFits)
#include "tst_fits.moc"
