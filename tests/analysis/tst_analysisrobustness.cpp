/*
 * Runs the analysis operations on series that are empty, degenerate, not finite or very long, and
 * on no series at all. Operations() wraps them as callables with one common signature, and the
 * three tests loop over that list, so an operation added there is covered without touching the
 * tests. State() takes a snapshot of the store around a run, which shows whether an operation that
 * made nothing left a trace. everyOperation() keeps the results it gets, so the store grows during
 * its loop and the snapshot has to be taken anew for each operation.
 */
#include "AnalysisFixture.h"

#include <QSignalSpy>
#include "SanitizerScale.h"

#include <QtTest>
#include <climits>
#include <functional>
#include <limits>

// Every operation over awkward input: no crash, no read outside a series
// (run under the sanitizers), a refusal leaves the store as it was, and a
// result from finite input holds no inf or NaN.
class TestAnalysisRobustness : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyOperation_data();
    void everyOperation();
    void unknownKeys();
    void fiveMillionSamples();
};

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

struct Operation
{
    QString name;
    // Runs on (g1, g2, first, last); answers the series made (null: none).
    std::function<CDataBranch*(CFunctions&, CDataBranch*, CDataBranch*, int, int)> run;
};

// Ids 0 to 31 are each added twice, with values and with time as input, which makes 64 entries
// before the named ones. The " time" ending of the name matters, because fiveMillionSamples()
// picks entries by it.
QList<Operation> Operations(bool withSpectrum)
{
    QList<Operation> ops;
    for (int id = 0; id <= 31; ++id) {
        for (bool time : {false, true}) {
            ops.append({QStringLiteral("id %1%2").arg(id).arg(time ? " time" : ""),
                        [id, time](CFunctions& f, CDataBranch* g1, CDataBranch* g2, int first, int last) {
                            // Calculate() takes keys, not branches, so a null branch is passed on
                            // as -1, which no series has. That is how unknownKeys() reaches the
                            // lookup of a missing key.
                            return f.Calculate(short(id), g1 ? g1->m_Key : -1, time, first, last,
                                               g2 ? g2->m_Key : -1, time, 2, 1, 0.5, "r", "u");
                        }});
        }
    }
    if (withSpectrum)
        ops.append({"spectrum", [](CFunctions& f, CDataBranch* g1, CDataBranch*, int first, int last) {
                        CDataBranch* frequencies = nullptr;
                        CDataBranch* m = f.SpectrumTransform(g1, first, last, nullptr, nullptr, &frequencies);
                        return m ? m : frequencies;
                    }});
    // The step of 4 gives just two polynomials, with m of 3 and 7.
    for (int m = 3; m <= 7; m += 4)
        ops.append({QStringLiteral("polynomial %1").arg(m),
                    [m](CFunctions& f, CDataBranch* g1, CDataBranch*, int first, int last) {
                        return f.PolynomialFit(g1, first, last, short(m));
                    }});
    ops.append({"average", [](CFunctions& f, CDataBranch* g1, CDataBranch*, int first, int last) {
                    QString name;
                    return f.Average(g1, 41, first, last, name);
                }});
    // Statistics and timing make no series and answer null, so everyOperation() treats them like
    // refusals and requires the store to be unchanged after them.
    ops.append({"statistics", [](CFunctions& f, CDataBranch* g1, CDataBranch*, int first, int last) {
                    f.CalculateStatistics(g1 ? g1->m_Key : -1, first, last);
                    return static_cast<CDataBranch*>(nullptr);
                }});
    ops.append({"timing", [](CFunctions& f, CDataBranch* g1, CDataBranch* g2, int first, int last) {
                    for (int method : {0, 1, 2, 10, 11, 12, 20, 21})
                        f.TimingAnalysis(g1, g2, first, last, TimingMethodId(method), 5, 50);
                    return static_cast<CDataBranch*>(nullptr);
                }});
    return ops;
}

// What an operation without a result must not alter. The next id is held beside the count because
// a series made and deleted again can leave the count as it was but still use up an id.
struct StoreState
{
    int count;
    int next;
    QList<int> derived;
    QList<int> fits;
};

StoreState State(CAnalysisFixture& fx, int key)
{
    CDataBranch* b = fx.Branch(key);
    return {fx.BranchCount(), fx.m_Store->m_NextId.load(), b ? b->m_DerivedKeys.copy() : QList<int>(),
            b ? b->m_FunctionResultKeys.copy() : QList<int>()};
}

}  // namespace

// The finite column says whether the values and times are all finite; only then are the numbers
// and text of a result checked.
void TestAnalysisRobustness::everyOperation_data()
{
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<QVector<double>>("v");
    QTest::addColumn<double>("dt");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<bool>("finite");
    QVector<double> x, v;
    for (int i = 0; i < 300; ++i) {
        x.append(i);
        // The values stay at 1 or above, starting from 1 + 0 + 180 = 181, so the rows built on
        // them do not bring in zeros or negative values besides the fault they are named for.
        v.append(1 + (i * 37 % 11) + 180 * std::exp(-i / 50.0));
    }
    QTest::newRow("empty") << QVector<double>{} << QVector<double>{} << 0.01 << 0 << -1 << true;
    QTest::newRow("one sample") << QVector<double>{0} << QVector<double>{3} << 0.01 << 0 << -1 << true;
    QTest::newRow("two samples") << QVector<double>{0, 1} << QVector<double>{3, 4} << 0.01 << 0 << -1 << true;
    // All 300 samples share one X, so there is no spread in X to divide by when a slope is
    // computed.
    QTest::newRow("constant X") << QVector<double>(300, 7.0) << v << 0.01 << 0 << -1 << true;
    // With an interval of 0 every time is 0, however different the X are.
    QTest::newRow("interval 0") << x << v << 0.0 << 0 << -1 << true;
    QTest::newRow("negative interval") << x << v << -0.01 << 0 << -1 << true;
    // Times from an infinite interval are not finite input.
    QTest::newRow("infinite interval") << x << v << Inf << 0 << -1 << false;
    QTest::newRow("bounds reversed") << x << v << 0.01 << 250 << 20 << true;
    QTest::newRow("bounds beyond") << x << v << 0.01 << 3 << 100000 << true;
    // With these bounds a plain last - first + 1 would overflow an int, so they have to be cut to
    // the series before any arithmetic on them.
    QTest::newRow("bounds extreme") << x << v << 0.01 << INT_MIN << INT_MAX << true;
    QTest::newRow("bounds negative") << x << v << 0.01 << -5 << -2 << true;
    QVector<double> withNaN = v, withInf = v, withMinusInf = v;
    withNaN[40] = NaN;
    withInf[41] = Inf;
    withMinusInf[42] = -Inf;
    QTest::newRow("NaN value") << x << withNaN << 0.01 << 0 << -1 << false;
    QTest::newRow("inf value") << x << withInf << 0.01 << 0 << -1 << false;
    QTest::newRow("-inf value") << x << withMinusInf << 0.01 << 0 << -1 << false;
    QVector<double> nanX = x;
    nanX[10] = NaN;
    QTest::newRow("NaN X") << nanX << v << 0.01 << 0 << -1 << false;
}

void TestAnalysisRobustness::everyOperation()
{
    QFETCH(QVector<double>, x);
    QFETCH(QVector<double>, v);
    QFETCH(double, dt);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(bool, finite);
    CAnalysisFixture fx;
    const int k1 = fx.Series(x, v, dt);
    // A second, equal series serves as the other input, so operations on two series have a partner
    // of the same length.
    const int k2 = fx.Series(x, v, dt);
    for (const Operation& op : Operations(true)) {
        const StoreState before = State(fx, k1);
        fx.m_Refusals.clear();
        CDataBranch* r = op.run(*fx.m_Functions, fx.Branch(k1), fx.Branch(k2), first, last);
        if (!r) {
            const StoreState after = State(fx, k1);
            // The spectrum's frequency series alone is never left behind.
            QVERIFY2(after.count == before.count && after.next == before.next && after.derived == before.derived &&
                         after.fits == before.fits,
                     qPrintable(op.name));
            continue;
        }
        // An operation may refuse or answer a series, but not both. The record was cleared just
        // before the run, so an entry here belongs to this operation.
        QVERIFY2(fx.m_Refusals.isEmpty(), qPrintable(op.name));
        // For input that is not finite the test ends here: it must not crash and must leave the
        // store consistent, but the result may hold inf or NaN.
        if (!finite)
            continue;
        for (double y : Ys(r))
            QVERIFY2(std::isfinite(y), qPrintable(op.name + QStringLiteral(": %1").arg(y)));
        // This searches for the bare letters, so a result text with "inf" or "nan" inside an
        // ordinary word would fail as well.
        QVERIFY2(!r->m_ResultText.contains(QLatin1String("nan"), Qt::CaseInsensitive) &&
                     !r->m_ResultText.contains(QLatin1String("inf"), Qt::CaseInsensitive),
                 qPrintable(op.name + r->m_ResultText));
    }
}

// A missing series must be passed over silently: no series, no refusal and no message through the
// hub.
void TestAnalysisRobustness::unknownKeys()
{
    CAnalysisFixture fx;
    QSignalSpy messages(fx.m_Hub, SIGNAL(GuiModallessMsg(QString, QString, bool)));
    for (const Operation& op : Operations(true))
        QVERIFY2(!op.run(*fx.m_Functions, nullptr, nullptr, 0, -1), qPrintable(op.name));
    QVERIFY(fx.m_Refusals.isEmpty());
    QCOMPARE(messages.count(), 0);
    QCOMPARE(fx.BranchCount(), 0);
}

void TestAnalysisRobustness::fiveMillionSamples()
{
    CAnalysisFixture fx;
    // Five million samples; a tenth of that under a sanitizer, which reads
    // every access anyway.
    const int n = SanitizedOr(5000000, 500000);
    QVector<double> x(n), v(n);
    for (int i = 0; i < n; ++i) {
        x[i] = i;
        // The values stay between 20 and 192, so they are finite and positive over the whole
        // length, and one sine period spans about 6283 samples.
        v[i] = 100 + 80 * std::sin(i * 0.001) + (i % 13);
    }
    const int k1 = fx.Series(x, v, 0.001);
    // The store has its own samples by now. Releasing the vectors keeps the input from lying in
    // memory twice while the operations run.
    x.clear();
    v.clear();
    for (const Operation& op : Operations(false)) {
        // The variants with time as input are left out, so each id runs once over the long series.
        if (op.name.endsWith(QLatin1String(" time")))
            continue;
        CDataBranch* r = op.run(*fx.m_Functions, fx.Branch(k1), fx.Branch(k1), 0, -1);
        if (r) {
            QCOMPARE(r->Count() > 0, true);
            // Results are deleted after each operation, so that long series do not pile up in
            // memory. The loop runs over a copy of the key list, because deleting a derived series
            // may change the list itself.
            for (int key : fx.Branch(k1)->m_DerivedKeys.copy())
                fx.m_Store->DeleteBranch(key);
        }
    }
}

QTEST_MAIN(TestAnalysisRobustness)
#include "tst_analysisrobustness.moc"
