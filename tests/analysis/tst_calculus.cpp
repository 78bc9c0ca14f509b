/*
 * Checks numerical results, default names and units, and refusals against values worked out by
 * hand or by a direct sum. A test typically builds a CAnalysisFixture, adds a source series known
 * by its key, runs one calculation and reads the created branch back through Xs and Ys. Where no
 * branch is expected, it looks at the refusal text or the branch count instead. Fixtures are local
 * to a test function, so no series carries over between tests or rows. Slots ending in _data fill
 * the table that Qt Test feeds row by row to the matching slot.
 */
#include "AnalysisFixture.h"
#include "Analysis/Spectrum.h"

#include <QtTest>

// Difference, derivative, integral, envelopes, frequency, spectrum and the
// alignment of two series.
class TestCalculus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void deltaY();
    void derivative_data();
    void derivative();
    void derivativeNames();
    void integral_data();
    void integral();
    void unusableInterval_data();
    void unusableInterval();
    void frequency_data();
    void frequency();
    void envelope();
    void spectrumWhole();
    void spectrumOfRange();
    void spectrumTooShortCreatesNothing();
    void spectrumMatchesDirectSum_data();
    void spectrumMatchesDirectSum();
    void spectrumCancelled();
    void alignSeries();
};

void TestCalculus::deltaY()
{
    CAnalysisFixture fx;
    const int key = fx.Values({5, 7, 4, 9});
    QString name = "dY";
    CDataBranch* r = fx.m_Functions->DeltaY(fx.Branch(key), 1, 3, &name);
    QVERIFY(r);
    // Results are relative to the first sample of the range, not of the series: 7-7=0, 4-7=-3,
    // 9-7=2.
    QCOMPARE(Ys(r), QVector<double>({0, -3, 2}));
    QCOMPARE(Xs(r), QVector<double>({1, 2, 3}));
    QVERIFY(!fx.m_Functions->DeltaY(fx.Branch(key), 2, 2, &name));
    QCOMPARE(fx.LastRefusal(), QStringLiteral("Too few samples."));
}

void TestCalculus::derivative_data()
{
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<QVector<double>>("v");
    QTest::addColumn<double>("dt");
    QTest::addColumn<bool>("time");
    QTest::addColumn<QVector<double>>("wantX");
    QTest::addColumn<QVector<double>>("wantY");
    // X counts samples and dt is the time per unit of X, so the slope at X = 2 is (4 - 1) / (1 *
    // 0.5) = 6. It is stored at the later sample of the pair, which leaves the first X without a
    // result.
    QTest::newRow("squares") << QVector<double>{0, 1, 2, 3, 4} << QVector<double>{0, 1, 4, 9, 16} << 0.5 << false
                             << QVector<double>{1, 2, 3, 4} << QVector<double>{2, 6, 10, 14};
    // The pair sharing X = 1 would divide by zero and gives no result. The next slope starts from
    // the second sample there: (3 - 2) / 1 = 1, where the first one would give 2.
    QTest::newRow("repeated X") << QVector<double>{0, 1, 1, 2} << QVector<double>{0, 1, 2, 3} << 1.0 << false
                                << QVector<double>{1, 2} << QVector<double>{1, 1};
    // With the time flag set the values are ignored and time is differentiated by itself, which
    // gives 1 throughout.
    QTest::newRow("time input") << QVector<double>{0, 1, 2, 3} << QVector<double>{5, 1, 7, 2} << 0.1 << true
                                << QVector<double>{1, 2, 3} << QVector<double>{1, 1, 1};
}

void TestCalculus::derivative()
{
    QFETCH(QVector<double>, x);
    QFETCH(QVector<double>, v);
    QFETCH(double, dt);
    QFETCH(bool, time);
    QFETCH(QVector<double>, wantX);
    QFETCH(QVector<double>, wantY);
    CAnalysisFixture fx;
    const int key = fx.Series(x, v, dt);
    // 6 selects the derivative. The range 0 to -1 runs to the last sample, and the next -1 means
    // that there is no second series.
    CDataBranch* r = fx.m_Functions->Calculate(6, key, time, 0, -1, -1, false, 1, 1, 0, "", "");
    QVERIFY2(r, qPrintable(fx.LastRefusal()));
    QCOMPARE(Xs(r), wantX);
    QVERIFY(NearAll(Ys(r), wantY));
}

void TestCalculus::derivativeNames()
{
    CAnalysisFixture fx;
    const int key = fx.Series({0, 1, 2}, {0, 1, 2}, 1.0, "Position", "m", 2);
    QString name;
    // The name is input and output: passed empty, it is filled in from the source's name. The unit
    // gains "/s" and the source's prefix is kept.
    CDataBranch* built = fx.m_Functions->Derivative(fx.Branch(key), false, 0, -1, &name);
    QVERIFY(built);
    QCOMPARE(name, QStringLiteral("d(Position) / dt"));
    QCOMPARE(built->m_Name, name);
    QCOMPARE(built->m_Unit, QStringLiteral("m/s"));
    QCOMPARE(int(built->m_UnitPrefix), 2);
    name = "speed";
    // A given name is kept. Time differentiated by time has no unit, so the source's prefix of 2
    // must not be taken over.
    CDataBranch* given = fx.m_Functions->Derivative(fx.Branch(key), true, 0, -1, &name);
    QVERIFY(given);
    QCOMPARE(given->m_Name, QStringLiteral("speed"));
    QCOMPARE(given->m_Unit, QString());
    QCOMPARE(int(given->m_UnitPrefix), 0);
}

void TestCalculus::integral_data()
{
    QTest::addColumn<double>("dt");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<QVector<double>>("want");
    // The sum starts at A, and each step adds B * value * dt: 1, then 1 + 2 = 3, then 3 + 2 = 5.
    QTest::newRow("unit steps") << 1.0 << 1.0 << 1.0 << QVector<double>{1, 3, 5};
    // Steps are elapsed seconds, as the unit "...*s" says.
    QTest::newRow("tenth of a second") << 0.1 << 1.0 << 1.0 << QVector<double>{1, 1.2, 1.4};
    QTest::newRow("B scales") << 0.5 << 0.0 << 2.0 << QVector<double>{0, 2, 4};
}

void TestCalculus::integral()
{
    QFETCH(double, dt);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(QVector<double>, want);
    CAnalysisFixture fx;
    // A constant input makes all steps equal, so the expected values do not depend on which end of
    // a step is used as its height.
    const int key = fx.Series({0, 1, 2}, {2, 2, 2}, dt, "Force", "N");
    CDataBranch* r = fx.m_Functions->Calculate(13, key, false, 0, -1, -1, false, a, b, 0, "", "");
    QVERIFY(r);
    QVERIFY(NearAll(Ys(r), want));
    QCOMPARE(r->m_Name, QStringLiteral("Integral(Force)"));
    QCOMPARE(r->m_Unit, QStringLiteral("N*s"));
    // The dialog's own texts, which show A and B, are kept.
    r = fx.m_Functions->Calculate(13, key, false, 0, -1, -1, false, a, b, 0, "1 + Integral(Force)", "N*s");
    QVERIFY(r);
    QCOMPARE(r->m_Name, QStringLiteral("1 + Integral(Force)"));
    QCOMPARE(r->m_ResultText, QStringLiteral("1 + Integral(Force)"));
    QCOMPARE(r->m_Unit, QStringLiteral("N*s"));
    // The range 1 to 1 holds a single sample and so no step to integrate over.
    QVERIFY(!fx.m_Functions->Calculate(13, key, false, 1, 1, -1, false, a, b, 0, "", ""));
    QCOMPARE(fx.LastRefusal(), QStringLiteral("Too few samples."));
}

void TestCalculus::unusableInterval_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<double>("dt");
    // These ids select the derivative, the frequency and the integral, whose results all depend on
    // the sampling interval.
    for (int id : {6, 12, 13}) {
        QTest::addRow("%d zero", id) << id << 0.0;
        QTest::addRow("%d negative", id) << id << -0.01;
        QTest::addRow("%d infinite", id) << id << std::numeric_limits<double>::infinity();
        QTest::addRow("%d NaN", id) << id << std::nan("");
    }
}

void TestCalculus::unusableInterval()
{
    QFETCH(int, id);
    QFETCH(double, dt);
    CAnalysisFixture fx;
    // A hundred samples of a sine with a period of about 21 samples hold several peaks, so the
    // length of the series gives no reason for a refusal.
    QVector<double> x, v;
    for (int i = 0; i < 100; ++i) {
        x.append(i);
        v.append(std::sin(i * 0.3));
    }
    const int key = fx.Series(x, v, dt);
    const int before = fx.BranchCount();
    QVERIFY(!fx.m_Functions->Calculate(short(id), key, false, 0, -1, -1, false, 1, 1, 0, "n", ""));
    QCOMPARE(fx.LastRefusal(), QStringLiteral("Too few samples."));
    QCOMPARE(fx.BranchCount(), before);
    // The spectrum needs the interval too, for its frequency step 1 / (n * dt).
    CDataBranch* magnitude = fx.m_Functions->SpectrumTransform(fx.Branch(key), 0, -1, nullptr, nullptr, nullptr);
    QVERIFY(!magnitude);
    QCOMPARE(fx.BranchCount(), before);
}

void TestCalculus::frequency_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<QVector<double>>("wantX");
    QTest::addColumn<double>("want");
    // Peaks lie 20 samples of 0.01 s apart, which gives 1 / 0.2 = 5 Hz. The peak at 5 has no
    // predecessor, so the results begin at 25.
    QTest::newRow("every peak") << 5.0 << QVector<double>{25, 45, 65, 85, 105, 125, 145, 165, 185} << 5.0;
    // A is the least distance between peaks, in samples. The peak at 25 is only 20 after the one
    // at 5 and is passed over; 45 follows, giving 1 / (40 * 0.01) = 2.5 Hz.
    QTest::newRow("every second peak") << 25.0 << QVector<double>{45, 85, 125, 165} << 2.5;
}

void TestCalculus::frequency()
{
    QFETCH(double, a);
    QFETCH(QVector<double>, wantX);
    QFETCH(double, want);
    CAnalysisFixture fx;
    QVector<double> v;
    // The inclusive bound ends the series exactly on the crest at 185, which the first row expects
    // to be counted.
    for (int i = 0; i <= 185; ++i)
        v.append(std::sin(2 * 3.141592653589793 * i / 20));
    const int key = fx.Values(v, 0.01);
    CDataBranch* r = fx.m_Functions->Calculate(12, key, false, 0, -1, -1, false, a, 0, 0, "f", "Hz");
    QVERIFY2(r, qPrintable(fx.LastRefusal()));
    QCOMPARE(Xs(r), wantX);
    for (double f : Ys(r))
        QVERIFY(Near(f, want));
    QCOMPARE(r->m_Unit, QStringLiteral("Hz"));
}

void TestCalculus::envelope()
{
    CAnalysisFixture fx;
    // Crests fall at 2, 10, 18 and so on, troughs at 6, 14, 22, 30 and 38, the last sample.
    const QVector<double> period = {0, 0.6, 1, 0.6, 0, -0.6, -1, -0.6};
    QVector<double> v;
    for (int i = 0; i <= 38; ++i)
        v.append(period[i % 8]);
    const int key = fx.Values(v);
    QString name = "low";
    // The false before the name selects the lower envelope, and 2 is the distance setting that
    // Calculate takes as A below.
    CDataBranch* lower = fx.m_Functions->Envelope(fx.Branch(key), 2, 0, -1, false, &name);
    QVERIFY(lower);
    QCOMPARE(Xs(lower).first(), 6.0);
    QCOMPARE(Xs(lower).last(), 38.0);
    // The envelope has a value at every sample from the first trough to the last: 38 - 6 + 1 = 33.
    QCOMPARE(Xs(lower).size(), 33);
    for (double e : Ys(lower))
        QVERIFY(Near(e, -1));
    CDataBranch* upper = fx.m_Functions->Calculate(9, key, false, 0, -1, -1, false, 2, 0, 0, "up", "");
    QVERIFY(upper);
    QCOMPARE(Xs(upper).first(), 2.0);
    QVERIFY(Near(Ys(upper).first(), 1));

    // A series that only rises has no crest with lower samples on both sides.
    const int rising = fx.Values({1, 2, 3, 4, 5, 6});
    QVERIFY(!fx.m_Functions->Calculate(9, rising, false, 0, -1, -1, false, 1, 0, 0, "up", ""));
    QCOMPARE(fx.LastRefusal(), QStringLiteral("Too few samples."));
}

void TestCalculus::spectrumWhole()
{
    CAnalysisFixture fx;
    const int key = fx.Values({3, 3, 3, 3, 3, 3, 3, 3}, 0.5);
    QString name = "Sound";
    CDataBranch* frequencies = nullptr;
    CDataBranch* magnitude = fx.m_Functions->SpectrumTransform(fx.Branch(key), 0, -1, &name, nullptr, &frequencies);
    QVERIFY(magnitude && frequencies);
    // The step is 1 / (8 * 0.5) = 0.25 Hz. This series has a value for all eight samples, while
    // its name quotes half the sampling rate, 1 Hz.
    QCOMPARE(Ys(frequencies), QVector<double>({0, 0.25, 0.5, 0.75, 1, 1.25, 1.5, 1.75}));
    QCOMPARE(frequencies->m_Name, QStringLiteral("Frequency(0 - 1Hz) for Sound"));
    QCOMPARE(Xs(magnitude), QVector<double>({0, 1, 2, 3}));
    const QVector<double> m = Ys(magnitude);
    // Magnitudes are divided by n, so bin 0 holds the mean, 24 / 8 = 3. A constant leaves the
    // other bins at zero but for rounding.
    QVERIFY(Near(m[0], 3));
    for (int k = 1; k < 4; ++k)
        QVERIFY(std::fabs(m[k]) < 1e-12);
    QCOMPARE(int(magnitude->m_UnitPrefix), 0);
}

void TestCalculus::spectrumOfRange()
{
    CAnalysisFixture fx;
    QVector<double> v;
    for (int i = 0; i < 20; ++i)
        v.append(std::sin(i * 0.9) + 0.1 * i);
    // X starts at 100 so that a result placed by sample index instead of by the source's X would
    // show.
    const int key = fx.Series([] {
        QVector<double> x;
        for (int i = 0; i < 20; ++i)
            x.append(100 + i);
        return x;
    }(), v, 0.01);
    CDataBranch* frequencies = nullptr;
    CDataBranch* magnitude = fx.m_Functions->SpectrumTransform(fx.Branch(key), 5, 13, nullptr, nullptr, &frequencies);
    QVERIFY(magnitude && frequencies);
    // Both ends count, 13 - 5 + 1 = 9. This odd length gives (9 + 1) / 2 = 5 bins, where eight
    // samples give four.
    const int n = 9;
    QCOMPARE(Xs(frequencies).first(), 105.0);
    QVERIFY(Near(Ys(frequencies)[1], 1.0 / (n * 0.01)));
    QCOMPARE(Xs(magnitude), QVector<double>({105, 106, 107, 108, 109}));
    // A plain Fourier sum serves as an independent reference, with the phase counted from the
    // first sample of the range.
    for (int k = 0; k <= 4; ++k) {
        double re = 0, im = 0;
        for (int j = 0; j < n; ++j) {
            re += v[5 + j] * std::cos(2 * 3.141592653589793 * j * k / n);
            im -= v[5 + j] * std::sin(2 * 3.141592653589793 * j * k / n);
        }
        QVERIFY(Near(Ys(magnitude)[k], std::sqrt(re * re + im * im) / n, 1e-12));
    }
}

void TestCalculus::spectrumMatchesDirectSum_data()
{
    QTest::addColumn<int>("n");
    // Powers of two, odd and even lengths, primes (no fast factorisation).
    for (int n : {3, 4, 8, 17, 20, 1000, 1024, 4096, 4099, 6000})
        QTest::newRow(qPrintable(QString::number(n))) << n;
}

void TestCalculus::spectrumMatchesDirectSum()
{
    QFETCH(int, n);
    std::vector<double> v(size_t(n), 0.0);
    for (int i = 0; i < n; ++i)
        v[size_t(i)] = 3 + std::sin(i * 0.37) + 0.5 * std::cos(i * 2.1) + 0.001 * (i % 17);
    std::vector<double> fast, direct;
    QVERIFY(Spectrum::Magnitudes(v.data(), n, &fast));
    QVERIFY(Spectrum::DirectMagnitudes(v.data(), n, &direct));
    QCOMPARE(int(fast.size()), Spectrum::BinCount(n));
    QCOMPARE(fast.size(), direct.size());
    // The tolerance is relative to the largest bin, here bin 0 with the mean of about 3, since
    // rounding errors grow with the whole signal and not with a single small bin.
    const double scale = *std::max_element(direct.begin(), direct.end());
    for (size_t k = 0; k < fast.size(); ++k)
        QVERIFY2(std::fabs(fast[k] - direct[k]) <= 1e-10 * scale,
                 qPrintable(QStringLiteral("bin %1: %2 against %3").arg(k).arg(fast[k], 0, 'g', 17).arg(direct[k], 0, 'g', 17)));
}

void TestCalculus::spectrumCancelled()
{
    // A job cancelled before or during its transform yields no series.
    CAnalysisFixture fx;
    QVector<double> v;
    for (int i = 0; i < 64; ++i)
        v.append(std::sin(i * 0.5));
    const int key = fx.Values(v, 0.01);
    const int before = fx.BranchCount();
    QString name = "S";
    // The work is split into preparing the job, computing it and creating the branches. The cancel
    // flag is atomic so that another thread can set it during Compute; setting it beforehand keeps
    // this test free of timing.
    CSpectrumJob job = fx.m_Functions->PrepareSpectrum(fx.Branch(key), 0, -1, &name, nullptr);
    QVERIFY(job.Valid());
    std::atomic_bool cancel{true};
    QVERIFY(!job.Compute(&cancel));
    QVERIFY(!fx.m_Functions->FinishSpectrum(job, nullptr));
    QCOMPARE(fx.BranchCount(), before);
    std::vector<double> m;
    QVERIFY(!Spectrum::DirectMagnitudes(v.constData(), v.size(), &m, -1, &cancel));
    // The source deleted while the job ran: nothing is created either.
    cancel = false;
    // The same job can be computed again once the flag is cleared. The source is deleted only
    // after this succeeds, so a finished transform alone must not be enough to create a result.
    QVERIFY(job.Compute(&cancel));
    fx.m_Store->DeleteBranch(key);
    CDataBranch* frequencies = nullptr;
    QVERIFY(!fx.m_Functions->FinishSpectrum(job, &frequencies));
    QVERIFY(!frequencies);
}

void TestCalculus::spectrumTooShortCreatesNothing()
{
    CAnalysisFixture fx;
    const int key = fx.Values({1, 2, 3, 4}, 0.5);
    const int before = fx.BranchCount();
    CDataBranch* frequencies = nullptr;
    // The range 1 to 2 holds two samples. Unlike the refusals of Calculate, this one leaves no
    // message, so the caller can tell it only by the null result.
    QVERIFY(!fx.m_Functions->SpectrumTransform(fx.Branch(key), 1, 2, nullptr, nullptr, &frequencies));
    QVERIFY(!frequencies);
    QCOMPARE(fx.BranchCount(), before);
    QVERIFY(fx.m_Refusals.isEmpty());
}

void TestCalculus::alignSeries()
{
    // The series share X = 2, 3 and 5 at different positions, so pairing by index would fail. The
    // values 10 * X and -X reveal a wrong partner.
    CLockedList<double> xa, va, xb, vb, cx, ob, oa;
    for (double x : {1, 2, 3, 5}) {
        xa.append(x);
        va.append(x * 10);
    }
    for (double x : {2, 3, 4, 5}) {
        xb.append(x);
        vb.append(-x);
    }
    // Values come before X for both inputs. The outputs are the common X, then B's values, then
    // A's, and the return value is the number of common points.
    QCOMPARE(CFunctions::AlignSeries(&va, &xa, &vb, &xb, &cx, &ob, &oa), 3);
    // Sorted by B's values: -5, -3, -2.
    QCOMPARE(cx.copy(), QList<double>({5, 3, 2}));
    QCOMPARE(ob.copy(), QList<double>({-5, -3, -2}));
    QCOMPARE(oa.copy(), QList<double>({50, 30, 20}));
}

QTEST_MAIN(TestCalculus)
#include "tst_calculus.moc"
