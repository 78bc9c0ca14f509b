/*
 * Checks the statistics and the moving average computed on a stored series, against figures worked
 * out by hand and against reference sets with certified results. Apart from the sorting test,
 * which works on plain arrays, each test builds a fresh CAnalysisFixture, stores its values
 * through it and passes on the key that comes back, or the branch behind that key. Data-driven
 * tests take their rows from the _data slot of the same name. A range is given as first and last
 * index, where a last of -1 means up to the end of the series.
 */
#include "AnalysisFixture.h"

#include <QSignalSpy>
#include <QtTest>

// The nine statistics of a range and the moving average.
class TestStatistics : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void figures_data();
    void figures();
    void noDataEmitsNothing();
    void milliKindIsScaled();
    void copyOutlivesSeries();
    void certifiedAccuracy_data();
    void certifiedAccuracy();
    void mergeSort();
    void average_data();
    void average();
    void averageNames();
    void averageRefusals_data();
    void averageRefusals();
};

namespace {
const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();
}  // namespace

// The expected area leaves out the first sample and counts each later value once, times the
// interval. For one to six at 0.5 that is (2+3+4+5+6) * 0.5 = 10, not the 8.75 of a trapezoid
// rule. The deviation divides by n, hence 17.5 / 6 under the root.
void TestStatistics::figures_data()
{
    QTest::addColumn<QVector<double>>("v");
    QTest::addColumn<double>("dt");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QVector<double>>("want");  // sum average median min max stdev area samples rate
    QTest::newRow("one to six") << QVector<double>{1, 2, 3, 4, 5, 6} << 0.5 << 0 << -1
                                << QVector<double>{21, 3.5, 3.5, 1, 6, std::sqrt(17.5 / 6), 10, 6, 2};
    // A first above last means the same range turned round: samples 1 to 4 hold 2, 3, 4, 5, so the
    // sum is 14 and the area (3+4+5) * 0.5 = 6.
    QTest::newRow("swapped range") << QVector<double>{1, 2, 3, 4, 5, 6} << 0.5 << 4 << 1
                                   << QVector<double>{14, 3.5, 3.5, 2, 5, std::sqrt(1.25), 6, 4, 2};
    QTest::newRow("one sample") << QVector<double>{7, 8, 9} << 1.0 << 1 << 1
                                << QVector<double>{8, 8, 8, 8, 8, 0, 0, 1, 1};
    QTest::newRow("two samples") << QVector<double>{3, 8} << 1.0 << 0 << -1
                                 << QVector<double>{11, 5.5, 5.5, 3, 8, 2.5, 8, 2, 1};
    QTest::newRow("all negative") << QVector<double>{-3, -1, -2} << 1.0 << 0 << -1
                                  << QVector<double>{-6, -2, -2, -3, -1, std::sqrt(2.0 / 3), -3, 3, 1};
    // Without a usable interval there is neither rate nor area.
    QTest::newRow("interval 0") << QVector<double>{1, 2} << 0.0 << 0 << -1
                                << QVector<double>{3, 1.5, 1.5, 1, 2, 0.5, 0, 2, 0};
    QTest::newRow("negative interval") << QVector<double>{1, 2} << -1.0 << 0 << -1
                                       << QVector<double>{3, 1.5, 1.5, 1, 2, 0.5, 0, 2, 0};
    // Values that are not numbers are skipped and not counted.
    QTest::newRow("NaN and inf skipped") << QVector<double>{1, NaN, 3, Inf, -Inf} << 1.0 << 0 << -1
                                         << QVector<double>{4, 2, 2, 1, 3, 1, 3, 2, 1};
    // With no finite value the figures fall to 0, but the rate still comes from the interval of 1.
    // A series without samples gives a rate of 0 instead, see noDataEmitsNothing.
    QTest::newRow("nothing finite") << QVector<double>{NaN, Inf} << 1.0 << 0 << -1
                                    << QVector<double>{0, 0, 0, 0, 0, 0, 0, 0, 1};
}

void TestStatistics::figures()
{
    QFETCH(QVector<double>, v);
    QFETCH(double, dt);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QVector<double>, want);
    CAnalysisFixture fx;
    const int key = fx.Values(v, dt);
    // Created after the series is stored, so the count at the end covers the calculation alone.
    QSignalSpy stop(fx.m_Hub, SIGNAL(UserStopKeepAliveTimer()));
    const CStatisticsInfo s = fx.m_Functions->CalculateStatistics(key, first, last);
    // The order must match the want column: the loop compares by position, and a failure names
    // just the index.
    const QVector<double> got{s.sum, s.average, s.median, s.min, s.max, s.stdev, s.area, double(s.samples), s.rate};
    for (int i = 0; i < want.size(); ++i)
        QVERIFY2(Near(got[i], want[i], 1e-12), qPrintable(QStringLiteral("field %1: %2").arg(i).arg(got[i])));
    // One signal for each calculation, also in the row where no value is finite and samples is 0.
    QCOMPARE(stop.count(), 1);
}

void TestStatistics::noDataEmitsNothing()
{
    CAnalysisFixture fx;
    const int empty = fx.Values({});
    QSignalSpy stop(fx.m_Hub, SIGNAL(UserStopKeepAliveTimer()));
    // An empty series and a key without a series behave alike: zeros come back, and no signal is
    // sent.
    for (int key : {empty, 4711}) {
        const CStatisticsInfo s = fx.m_Functions->CalculateStatistics(key, 0, -1);
        QCOMPARE(s.samples, 0);
        QCOMPARE(s.rate, 0.0);
        QCOMPARE(s.sum, 0.0);
    }
    QCOMPARE(stop.count(), 0);
}

void TestStatistics::milliKindIsScaled()
{
    CAnalysisFixture fx;
    const int milli = fx.MilliKind();
    QVERIFY2(milli >= 0, "no sensor kind measures in milli units");
    // Stored in base units but reported in milli units: 0.001 + 0.002 + 0.004 gives a sum of 7.
    // The area gets no such factor and stays (0.002 + 0.004) * 1.
    const int key = fx.Series({0, 1, 2}, {0.001, 0.002, 0.004}, 1.0, "P", "mV", 2, milli);
    const CStatisticsInfo s = fx.m_Functions->CalculateStatistics(key, 0, -1);
    QVERIFY(Near(s.sum, 7));
    QVERIFY(Near(s.max, 4));
    QVERIFY(Near(s.median, 2));
    QVERIFY(Near(s.area, 0.006));  // from the stored values
    // The math kind is not scaled either way: 0.5 + 1.5 stays 2.
    const int result = fx.Series({0, 1}, {0.5, 1.5}, 1.0, "R", "", 0, CFunctions::MathKind);
    QVERIFY(Near(fx.m_Functions->CalculateStatistics(result, 0, -1).sum, 2));
}

void TestStatistics::copyOutlivesSeries()
{
    // The copy is taken where series are deleted (the GUI thread); the
    // figures come later, on another thread, from the copy alone.
    CAnalysisFixture fx;
    const int key = fx.Values({4, 2, 6}, 0.5);
    const CStatisticsRange range = fx.m_Functions->TakeStatisticsRange(key, 0, -1);
    QVERIFY(fx.m_Store->DeleteBranch(key));
    const CStatisticsInfo s = CFunctions::StatisticsOf(range);
    QCOMPARE(s.samples, 3);
    // In stored order the middle value is 2; the median is 4 because the values are put in order
    // first.
    QCOMPARE(s.median, 4.0);
    QCOMPARE(s.rate, 2.0);
}

void TestStatistics::certifiedAccuracy_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("meanDigits");
    QTest::addColumn<int>("sdDigits");
    QTest::newRow("NumAcc1") << "NumAcc1" << 14 << 12;
    QTest::newRow("NumAcc2") << "NumAcc2" << 14 << 12;
    QTest::newRow("NumAcc3") << "NumAcc3" << 14 << 8;
    QTest::newRow("NumAcc4") << "NumAcc4" << 14 << 7;
}

// The digits are relative: 14 allows an error of 1e-14 times the certified value. The certified
// deviation divides by n - 1 and the computed one by n, so it is multiplied by sqrt((n - 1) / n);
// for n = 5 that would be about 0.894.
void TestStatistics::certifiedAccuracy()
{
    QFETCH(QString, name);
    QFETCH(int, meanDigits);
    QFETCH(int, sdDigits);
    const StrdSet set = ReadStrd(name);
    // Ends the test when the set could not be read, before its certified values are looked up.
    QVERIFY(set.ok);
    CAnalysisFixture fx;
    const int key = fx.Values(set.y, 1.0);
    const CStatisticsInfo s = fx.m_Functions->CalculateStatistics(key, 0, -1);
    const int n = set.y.size();
    QCOMPARE(s.samples, n);
    const double mean = set.certified["mean"];
    // Population standard deviation from the certified sample one.
    const double sd = set.certified["sd"] * std::sqrt(double(n - 1) / n);
    QVERIFY2(std::fabs(s.average - mean) <= std::pow(10.0, -meanDigits) * mean,
             qPrintable(QString::number(s.average, 'g', 17)));
    QVERIFY2(std::fabs(s.stdev - sd) <= std::pow(10.0, -sdDigits) * sd, qPrintable(QString::number(s.stdev, 'g', 17)));
    QVERIFY(Near(s.median, mean, 1e-14));
}

void TestStatistics::mergeSort()
{
    double v[] = {5, -1, 3, 3, 0, 9, -7};
    // Both bounds are inclusive, so seven values are sorted with 0 and 6. The repeated 3 must
    // survive.
    CFunctions::MergeSort(v, 0, 6);
    QCOMPARE(QVector<double>(v, v + 7), QVector<double>({-7, -1, 0, 3, 3, 5, 9}));
    double runs[] = {1, 4, 2, 3};
    // Joins two neighbouring sorted runs in place. The middle argument is the last index of the
    // first run: 0 to 1 holds 1, 4 and 2 to 3 holds 2, 3.
    CFunctions::Merge(runs, 0, 1, 3);
    QCOMPARE(QVector<double>(runs, runs + 4), QVector<double>({1, 2, 3, 4}));
}

// A window w reaches (w - 1) / 2 samples back and w / 2 ahead, in whole numbers, and is clipped at
// the ends of the series. With 5, sample 0 averages 1, 2, 3 to 2 and sample 1 averages 1 to 4 to
// 2.5.
void TestStatistics::average_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QVector<double>>("want");
    QTest::newRow("minimal") << 8 << 2 << 0 << -1 << QVector<double>{1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8};
    QTest::newRow("low") << 10 << 5 << 0 << -1 << QVector<double>{2, 2.5, 3, 4, 5, 6, 7, 8, 8.5, 9};
    // A window is at most half the series: 11 becomes 4 for eight values, so sample 1 averages 1
    // to 4. For three values the limit is 1, which copies them.
    QTest::newRow("medium cut to half") << 8 << 11 << 0 << -1 << QVector<double>{2, 2.5, 3.5, 4.5, 5.5, 6.5, 7, 7.5};
    QTest::newRow("high cut to half") << 8 << 41 << 0 << -1 << QVector<double>{2, 2.5, 3.5, 4.5, 5.5, 6.5, 7, 7.5};
    QTest::newRow("three values copied") << 3 << 41 << 0 << -1 << QVector<double>{1, 2, 3};
    // The range limits which samples are returned, not which are read: sample 3 still averages
    // samples 1 to 5, values 2 to 6.
    QTest::newRow("range reaches outside") << 12 << 5 << 3 << 6 << QVector<double>{4, 5, 6, 7};
    // Cursor indexes beyond the series are kept inside it.
    QTest::newRow("last beyond the end") << 4 << 2 << 2 << 99 << QVector<double>{3.5, 4};
    QTest::newRow("first before the start") << 4 << 2 << -3 << 1 << QVector<double>{1.5, 2.5};
}

void TestStatistics::average()
{
    QFETCH(int, n);
    QFETCH(int, window);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QVector<double>, want);
    CAnalysisFixture fx;
    QVector<double> v;
    for (int i = 1; i <= n; ++i)
        v.append(i);
    const int key = fx.Values(v, 0.25);
    QString name = "smooth";
    CDataBranch* r = fx.m_Functions->Average(fx.Branch(key), window, first, last, name);
    QVERIFY2(r, qPrintable(fx.LastRefusal()));
    QVERIFY(NearAll(Ys(r), want, 1e-12));
    QCOMPARE(r->m_Rate, 0.25);
    QCOMPARE(r->m_SeriesKind, CFunctions::MathKind);
    // The list form keeps the same window rule.
    QVERIFY(Near(CFunctions::AverageAt(&fx.Branch(key)->m_YValues, std::max(first, 0), std::min(window, n / 2)),
                 want.first(), 1e-12));
}

void TestStatistics::averageNames()
{
    CAnalysisFixture fx;
    const int key = fx.Series({0, 1, 2}, {1, 2, 3}, 1.0, "Voltage");
    // Passed empty and by reference: Average fills in the proposed name, and the result keeps the
    // same text.
    QString name;
    CDataBranch* r = fx.m_Functions->Average(fx.Branch(key), 2, 0, -1, name);
    QVERIFY(r);
    QCOMPARE(name, QStringLiteral("Avg(Voltage)"));
    QCOMPARE(r->m_ResultText, name);
}

void TestStatistics::averageRefusals_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("one sample") << 2 << 2;
    // Unlike the statistics, the average does not turn a reversed range round.
    QTest::newRow("first above last") << 3 << 1;
    QTest::newRow("wholly beyond") << 10 << 12;
}

void TestStatistics::averageRefusals()
{
    QFETCH(int, first);
    QFETCH(int, last);
    CAnalysisFixture fx;
    const int key = fx.Values({1, 2, 3, 4, 5});
    const int before = fx.BranchCount();
    QString name = "a";
    QVERIFY(!fx.m_Functions->Average(fx.Branch(key), 2, first, last, name));
    QCOMPARE(fx.LastRefusal(), QStringLiteral("Too few samples."));
    // A refusal must leave no half-made branch in the store.
    QCOMPARE(fx.BranchCount(), before);
}

QTEST_MAIN(TestStatistics)
#include "tst_statistics.moc"
