/*
 * Registers live functions, stores samples in their input series and checks what each pass of
 * CalculateNewSamples adds to the result series. Most tests bind a record to series by hand with
 * Bind and store samples batch by batch, comparing with the stored formula, with worked numbers or
 * between batch sizes. The last two register first, let StartLiveRun set up the run and store rows
 * from a second thread. Each test gets its own fixture, and the table and calculator pointers lead
 * into it.
 */
#include "AnalysisFixture.h"

#include "Base/Constants.h"
#include "Core/Data/SampleFormulas.h"
#include "Core/Data/SetupInfo.h"
#include "Core/Logic/OnLineFunctions.h"
#include "fakes/FakeLogger.h"
#include "fakes/FakeSetup.h"

#include <thread>
#include <QtTest>
#include <atomic>
#include <cmath>

// The live functions of a run: registration, and the pass that extends their
// results as samples are stored, against the stored analysis of the same data.
class TestOnLineFunctions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void registrationAndClearing();
    void oneInputMatchesStoredFunctions_data();
    void oneInputMatchesStoredFunctions();
    void calculusAndPairs_data();
    void calculusAndPairs();
    void extremumScansResume_data();
    void extremumScansResume();
    void recordLackingAnInputIsSkipped();
    void deletionAndClearingRaceThePass();
    void rowsStoredFromAWorkerThread();

private:
    // Registers `id` over live inputs and binds it by hand to series g1/g2.
    OnLineFunctionRecord& Bind(int id, int g1, int g2, double a, double b, double c, bool g1Time = false);
    // Appends samples [from, to) of `src` to `dst` and runs a pass, `step` at a time.
    void Feed(const QVector<double>& x, const QVector<double>& v, CDataBranch* dst, int step);
    QVector<double> Xs(const CDataBranch* b) const;
    QVector<double> Ys(const CDataBranch* b) const;

    // Registrations and the selected sensor of the run share this kind, so they must change
    // together.
    static constexpr int LiveKind = 82;
    // A live run of one sensor (selected sensor 0, measurement 0) on a fake logger.
    void StartLiveRun();
    // Rows through the store's sample path, `batch` at a time.
    void StoreRows(int first, int count, int batch);

    // Owned by the test and renewed by init. m_Table and m_Calc point into it and dangle once
    // cleanup has deleted it.
    CAnalysisFixture* m_F = nullptr;
    // Setup and logger stay null unless StartLiveRun was called. Deleting null does nothing, so
    // cleanup needs no test for it.
    CSetupInfo* m_Setup = nullptr;
    CFakeLogger* m_Logger = nullptr;
    COnLineFunctionTable* m_Table = nullptr;
    CCalculateOnLineFunctions* m_Calc = nullptr;
};

void TestOnLineFunctions::init()
{
    m_F = new CAnalysisFixture;
    m_Table = &m_F->m_Logic->m_OnLineFunctionTable;
    m_Calc = &m_F->m_Logic->m_OnLineFunctions;
}

void TestOnLineFunctions::cleanup()
{
    // The fixture goes first, while the logger and setup it was run with still exist.
    delete m_F;
    m_F = nullptr;
    delete m_Logger;
    m_Logger = nullptr;
    // The shared pointer is reset before the object is deleted, so it does not point at freed
    // memory in between.
    CoreAccess::SetSetupInfo(nullptr);
    delete m_Setup;
    m_Setup = nullptr;
}

OnLineFunctionRecord& TestOnLineFunctions::Bind(int id, int g1, int g2, double a, double b, double c, bool g1Time)
{
    // A new record is appended, so the count before adding is its index.
    const int index = m_Table->Count();
    if (!m_Calc->AddFunction(1, 1, 0, g2 >= 0 ? 0 : -1, 0, 0, 0, 0, "F", "u", 0, qint16(id), a, b, c, -1, -1,
                             g1Time, false))
        qFatal("table full");
    // Callers keep this reference while they bind further records, so records must not move as the
    // table fills.
    OnLineFunctionRecord& r = m_Table->m_Records[index];
    r.m_pG1 = m_F->m_Store->GetBranch(g1);
    r.m_pG2 = g2 >= 0 ? m_F->m_Store->GetBranch(g2) : nullptr;
    // Each record gets an empty result series of its own, set before StartRun is called.
    r.m_pResult = m_F->m_Store->GetBranch(m_F->m_Store->CreateBranch(-1, 1.0, 0, 0, -1));
    r.StartRun();
    return r;
}

void TestOnLineFunctions::Feed(const QVector<double>& x, const QVector<double>& v, CDataBranch* dst, int step)
{
    for (int i = 0; i < x.size(); i += step) {
        // The last batch may be shorter: 130 samples by 7 make 18 full batches and one of 4. The
        // step must be above 0, or the loop would not end.
        const int n = std::min(step, int(x.size()) - i);
        dst->AddSamples(x.constData() + i, v.constData() + i, n);
        // A pass follows each batch, so the step decides how many new samples one pass sees.
        m_Calc->CalculateNewSamples();
    }
}

QVector<double> TestOnLineFunctions::Xs(const CDataBranch* b) const
{
    QList<double> x;
    // The range 0 to -1 covers the whole series, and null stands for the half that is not wanted.
    b->CopyRange(0, -1, &x, nullptr);
    return QVector<double>(x.begin(), x.end());
}

QVector<double> TestOnLineFunctions::Ys(const CDataBranch* b) const
{
    QList<double> y;
    b->CopyRange(0, -1, nullptr, &y);
    return QVector<double>(y.begin(), y.end());
}

void TestOnLineFunctions::registrationAndClearing()
{
    // Each registration up to the limit returns 1. The checks below fix that limit at 10.
    for (int i = 0; i < MaxOnLineFunctions; ++i)
        QCOMPARE(m_Calc->AddFunction(1, -1, 0, -1, 0, 0xFF, 0, -1, QString::number(i), "u", 0, 21, 1, 1, 0, -1,
                                     -1, 0, 0),
                 1);
    const QString tenth = m_Table->m_Records[9].m_Name;
    // One more registration returns 0, and must neither raise the count nor overwrite the last
    // record.
    QCOMPARE(m_Calc->AddFunction(1, -1, 0, -1, 0, 0xFF, 0, -1, "x", "u", 0, 21, 1, 1, 0, -1, -1, 0, 0), 0);
    QCOMPARE(m_Table->Count(), 10);
    QCOMPARE(m_Table->m_Records[9].m_Name, tenth);
    m_F->m_Logic->ClearOnLineFunctions();
    QCOMPARE(m_Table->Count(), 0);
    // After clearing, filling starts again at record 0. The 1 near the end of the arguments is the
    // time flag checked below.
    QCOMPARE(m_Calc->AddFunction(1, -1, 0, -1, 0, 0xFF, 0, -1, "again", "u", 0, 15, 2, 3, 0, -1, -1, 1, 0), 1);
    QCOMPARE(m_Table->m_Records[0].m_Name, QStringLiteral("again"));
    QVERIFY(m_Table->m_Records[0].m_bG1Time);
    // Registering alone binds no series. In a live run that comes with the run's setup, elsewhere
    // Bind does it by hand.
    QVERIFY(!m_Table->m_Records[0].m_pG1);
}

void TestOnLineFunctions::oneInputMatchesStoredFunctions_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<bool>("time");
    QTest::addColumn<QVector<double>>("values");
    // Holds negatives, 0 and values beyond 1, so that each limited formula meets inputs it must
    // skip.
    const QVector<double> ramp{-2, -1, 0, 0.5, 1, 2, 3};
    QTest::newRow("Sine") << 21 << 2.0 << 0.5 << 0.25 << false << ramp;
    QTest::newRow("Sine of time") << 21 << 1.0 << 1.0 << 0.0 << true << ramp;
    QTest::newRow("Linear A*x+B") << 15 << 2.0 << 3.0 << 0.0 << false << QVector<double>{0, 2, 5};
    QTest::newRow("Square A*(B*x)^2") << 22 << 2.0 << 10.0 << 0.0 << false << QVector<double>{0, 3, -1};
    // The inputs -2, -1 and 0 give nothing, which leaves four results, at X 3 to 6.
    QTest::newRow("Ln skips <= 0") << 16 << 1.0 << 1.0 << 0.0 << false << ramp;
    // Only values from -1 to 1 have an arcsine, so results come at X 1 to 4.
    QTest::newRow("Arcsine skips outside") << 3 << 1.0 << 1.0 << 0.0 << false << ramp;
    QTest::newRow("Reciprocal skips a zero") << 20 << 1.0 << 1.0 << 0.0 << false << ramp;
    // The time flag is set, but this function still reads the values. A result made of times would
    // fail.
    QTest::newRow("Absolute ignores time") << 0 << 1.0 << -1.0 << 0.0 << true << ramp;
    QTest::newRow("Kinetic Energy") << 14 << 4.0 << 0.0 << 0.0 << false << ramp;
}

void TestOnLineFunctions::oneInputMatchesStoredFunctions()
{
    QFETCH(int, id);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(bool, time);
    QFETCH(QVector<double>, values);
    QVector<double> x(values.size());
    for (int i = 0; i < x.size(); ++i)
        x[i] = i;
    // The series starts empty, so each sample arrives through Feed. Interval 0.5 makes time differ
    // from X.
    const int g1 = m_F->Series({}, {}, 0.5);
    OnLineFunctionRecord& r = Bind(id, g1, -1, a, b, c, time);
    Feed(x, values, m_F->m_Store->GetBranch(g1), 1);
    // Every sample after the first, through the one formula the stored analysis uses.
    QVector<double> ex, ey;
    // These four ids take the value even when the time flag is set.
    const bool useTime = time && id != 0 && id != 2 && id != 3 && id != 14;
    for (int i = 1; i < x.size(); ++i) {
        double out = 0.0;
        // A false return means the formula has no value for this input. Such a sample is left out
        // of the result, not stored as a placeholder.
        if (SampleFormula::OneInput(id, useTime ? x[i] * 0.5 : values[i], a, b, c, &out)) {
            ex.append(x[i]);
            ey.append(out);
        }
    }
    QCOMPARE(Xs(r.m_pResult), ex);
    QCOMPARE(Ys(r.m_pResult), ey);
    // Both sides above use the same formula code, so an error in it would agree with itself. These
    // two checks rest on numbers worked out by hand.
    if (id == 15)
        QCOMPARE(Ys(r.m_pResult).last(), 13.0);  // 2 * 5 + 3, as "A * G1 + B" says
    if (id == 22)
        QCOMPARE(Ys(r.m_pResult).first(), 1800.0);  // 2 * (10 * 3)^2
}

void TestOnLineFunctions::calculusAndPairs_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<QVector<double>>("v1");
    QTest::addColumn<QVector<double>>("x2");
    QTest::addColumn<QVector<double>>("v2");
    QTest::addColumn<QVector<double>>("ex");
    QTest::addColumn<QVector<double>>("ey");
    // An empty x2 also tells the test that the function has one input and gets no second series.
    const QVector<double> none;
    // Each step adds 2 * 0.5 = 1 to the start value 1, and the first sample already gives a
    // result.
    QTest::newRow("integral starts at A") << 13 << 1.0 << 1.0 << QVector<double>{2, 2, 2} << none << none
                                          << QVector<double>{0, 1, 2} << QVector<double>{1, 2, 3};
    // The neighbours on both sides are used: (4 - 0) / (2 * 0.5) = 4 at X 1. The first and last
    // samples lack a neighbour and give none.
    QTest::newRow("derivative, central") << 6 << 1.0 << 1.0 << QVector<double>{0, 1, 4, 9, 16} << none << none
                                         << QVector<double>{1, 2, 3} << QVector<double>{4, 8, 12};
    // Measured from the first sample, not the previous one: 2 - 3 = -1 at X 2, where the previous
    // sample would give -3.
    QTest::newRow("Delta Y") << 5 << 1.0 << 1.0 << QVector<double>{3, 5, 2} << none << none
                             << QVector<double>{1, 2} << QVector<double>{2, -1};
    // 2 * 1 + 3 * 10 = 32. The newest pair, 4 and 40 at X 3, is held back, so four pairs give
    // three results.
    QTest::newRow("Add, one behind") << 1 << 2.0 << 3.0 << QVector<double>{1, 2, 3, 4} << QVector<double>{0, 1, 2, 3}
                                     << QVector<double>{10, 20, 30, 40} << QVector<double>{0, 1, 2}
                                     << QVector<double>{32, 64, 96};
    QTest::newRow("Divide leaves out a zero divisor")
        << 7 << 1.0 << 1.0 << QVector<double>{1, 2, 3, 4} << QVector<double>{0, 1, 2, 3}
        << QVector<double>{2, 0, 4, 8} << QVector<double>{0, 2} << QVector<double>{0.5, 0.75};
    QTest::newRow("Divide with B 0 gives nothing")
        << 7 << 1.0 << 0.0 << QVector<double>{1, 2, 3} << QVector<double>{0, 1, 2} << QVector<double>{1, 1, 1}
        << none << none;
    // The second input lies halfway between the samples of the first. Pairs are formed at equal X,
    // without interpolation, so nothing comes out.
    QTest::newRow("no common X") << 24 << 1.0 << 1.0 << QVector<double>{1, 2, 3, 4}
                                 << QVector<double>{0.5, 1.5, 2.5, 3.5} << QVector<double>{1, 1, 1, 1} << none
                                 << none;
}

void TestOnLineFunctions::calculusAndPairs()
{
    QFETCH(int, id);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(QVector<double>, v1);
    QFETCH(QVector<double>, x2);
    QFETCH(QVector<double>, v2);
    QFETCH(QVector<double>, ex);
    QFETCH(QVector<double>, ey);
    QVector<double> x1(v1.size());
    for (int i = 0; i < x1.size(); ++i)
        x1[i] = i;
    // Row by row and in one batch give the same result.
    for (int step : {1, 1000}) {
        const int g1 = m_F->Series({}, {}, 0.5);
        const int g2 = x2.isEmpty() ? -1 : m_F->Series({}, {}, 0.5);
        // Removes the record of the previous step, which would otherwise take part in the passes
        // of this one.
        m_F->m_Logic->ClearOnLineFunctions();
        OnLineFunctionRecord& r = Bind(id, g1, g2, a, b, 0.0);
        for (int i = 0; i < std::max(v1.size(), v2.size()); i += step) {
            // The inputs may differ in length. Past its end a series gets 0 samples, and a missing
            // second input has length 0, so its null pointer is not used.
            const int n1 = std::clamp(int(v1.size()) - i, 0, step);
            const int n2 = std::clamp(int(v2.size()) - i, 0, step);
            if (n1 > 0)
                r.m_pG1->AddSamples(x1.constData() + i, v1.constData() + i, n1);
            if (n2 > 0)
                r.m_pG2->AddSamples(x2.constData() + i, v2.constData() + i, n2);
            // Both inputs receive their rows before the pass, so it can find the pairs of the
            // current batch.
            m_Calc->CalculateNewSamples();
        }
        QCOMPARE(Xs(r.m_pResult), ex);
        QCOMPARE(Ys(r.m_pResult), ey);
    }
}

void TestOnLineFunctions::extremumScansResume_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<double>("a");
    QTest::addColumn<QVector<double>>("values");
    // A period of 20 samples at interval 0.01 lasts 0.2 s, hence the 5.0 expected of the
    // frequency. The phase 0.3 puts the first crest near 4.04, between two samples.
    QVector<double> sine;
    for (int i = 0; i < 130; ++i)
        sine.append(std::sin(2.0 * M_PI * i / 20.0 + 0.3));
    // Rises without a turning point, so there is no maximum to start an envelope from.
    QVector<double> rising;
    for (int i = 0; i < 500; ++i)
        rising.append(i);
    QTest::newRow("frequency") << 12 << 5.0 << sine;
    QTest::newRow("upper envelope") << 9 << 5.0 << sine;
    QTest::newRow("lower envelope") << 8 << 5.0 << sine;
    QTest::newRow("upper envelope of a rising input") << 9 << 5.0 << rising;
    // Has a clear peak of 5 at X 2, but a recording this short must still give nothing.
    QTest::newRow("six samples") << 9 << 1.0 << QVector<double>{0, 1, 5, 1, 0, 1};
}

void TestOnLineFunctions::extremumScansResume()
{
    QFETCH(int, id);
    QFETCH(double, a);
    QFETCH(QVector<double>, values);
    QVector<double> x(values.size());
    for (int i = 0; i < x.size(); ++i)
        x[i] = i;
    QVector<double> results[2];
    int k = 0;
    // Batches of 7 do not divide the period of 20, so they end at changing points of the wave and
    // a scan has to carry on correctly between passes.
    for (int step : {1, 7}) {
        m_F->m_Logic->ClearOnLineFunctions();
        const int g1 = m_F->Series({}, {}, 0.01);
        OnLineFunctionRecord& r = Bind(id, g1, -1, a, 0, 0);
        Feed(x, values, r.m_pG1, step);
        // Values followed by X in one list, so a single comparison covers both. They are equally
        // long and are split at the middle below.
        results[k++] = Ys(r.m_pResult) + Xs(r.m_pResult);
    }
    QCOMPARE(results[0], results[1]);
    const QVector<double> y = results[0].mid(0, results[0].size() / 2);
    const QVector<double> rx = results[0].mid(results[0].size() / 2);
    // The checks are chosen by row tag. A renamed row would fall through to the envelope checks at
    // the end.
    if (QByteArray(QTest::currentDataTag()) == "frequency") {
        QVERIFY(y.size() >= 4);
        for (double f : y)
            QVERIFY(qAbs(f - 5.0) < 1e-9);
    } else if (QByteArray(QTest::currentDataTag()).startsWith("upper envelope of")) {
        QVERIFY(y.isEmpty());
    } else if (QByteArray(QTest::currentDataTag()) == "six samples") {
        QVERIFY(y.isEmpty());
    } else {
        // One sample per input sample from the first accepted extremum on.
        QVERIFY(rx.size() > 40);
        for (int i = 1; i < rx.size(); ++i)
            QCOMPARE(rx[i], rx[i - 1] + 1.0);
        // Id 9 follows the crests and id 8 the troughs, so the product below also rejects an
        // envelope on the wrong side.
        const double level = id == 9 ? 1.0 : -1.0;
        for (double v : y)
            QVERIFY(qAbs(std::fabs(v) - 1.0) < 0.05 && v * level > 0);
    }
}

void TestOnLineFunctions::recordLackingAnInputIsSkipped()
{
    const int g1 = m_F->Series({}, {});
    Bind(21, g1, -1, 1, 1, 0);
    OnLineFunctionRecord& pair = Bind(1, g1, -1, 1, 1, 0);  // its G2 never bound
    pair.m_pG2 = nullptr;
    OnLineFunctionRecord& unbound = Bind(15, g1, -1, 1, 1, 0);
    unbound.m_pG1 = nullptr;
    // Registered after the two incomplete records, so its results show that the pass skips those
    // and goes on instead of stopping.
    OnLineFunctionRecord& last = Bind(15, g1, -1, 2, 1, 0);
    Feed({0, 1, 2}, {1, 2, 3}, m_F->m_Store->GetBranch(g1), 1);
    // Three samples give two results, since the first sample has none.
    QCOMPARE(m_Table->m_Records[0].m_pResult->Count(), 2);
    QCOMPARE(pair.m_pResult->Count(), 0);
    QCOMPARE(unbound.m_pResult->Count(), 0);
    // 2 * 2 + 1 = 5 and 2 * 3 + 1 = 7.
    QCOMPARE(Ys(last.m_pResult), (QVector<double>{5, 7}));
}

void TestOnLineFunctions::StartLiveRun()
{
    m_Setup = new CSetupInfo;
    // The setup is made known and filled before the run's series are created at the end of this
    // method.
    CoreAccess::SetSetupInfo(m_Setup);
    m_Setup->m_nRateIndex = 9;
    PutSelectedSensor(*m_Setup, 0, LiveKind, m_F->m_Logic->m_SensorInfo.m_Sensors[LiveKind].m_MeasurementCount, "0");
    m_Logger = new CFakeLogger;
    m_Logger->m_bConnected = true;
    m_Logger->m_bRunning = true;
    m_Logger->m_ChannelMap = {0};
    m_Logger->ResetRun();
    // Comes last. Tests register their functions before calling this method and find inputs and
    // results bound afterwards. A function added later stays unbound in this run.
    m_F->m_Store->CreateRunData(m_Logger, 0);
}

void TestOnLineFunctions::StoreRows(int first, int count, int batch)
{
    const quint8 map[1] = {0};
    QVector<double> rows(count);
    // A sawtooth from 1000 to 1490 that repeats every 50 rows. Counting from first lets the next
    // call continue it: first = 20 starts at 1200.
    for (int i = 0; i < count; ++i)
        rows[i] = 1000 + 10 * ((first + i) % 50);
    for (int i = 0; i < count; i += batch)
        m_F->m_Store->ConvertAndStoreRows(m_Logger, rows.constData() + i, std::min(batch, count - i), 1, 1, map,
                                          false);
}

void TestOnLineFunctions::deletionAndClearingRaceThePass()
{
    // The storing thread stores rows and runs passes while the GUI thread
    // registers, clears and deletes the bound series (the logger is taken as
    // stopped so that the run's series may be deleted).
    for (int i = 0; i < 5; ++i)
        m_Calc->AddFunction(LiveKind, -1, 0, -1, 0, 0xFF, 0, -1, "S", "u", 0, qint16(i % 2 ? 9 : 21), 1, 1, 0,
                            -1, -1, 0, 0);
    // The sixth record, the one with two inputs. The five before it alternate between ids 21 and
    // 9, so the race covers plain formulas, a scan that keeps its place, and pairs.
    m_Calc->AddFunction(LiveKind, LiveKind, 0, 0, 0, 0, 0, 0, "Sum", "u", 0, 1, 1, 1, 0, -1, -1, 0, 0);
    StartLiveRun();
    m_Logger->m_bRunning = false;
    QVector<int> keys;
    // Keys are copied before the thread starts, because clearing changes the records later. The 6
    // matches the registrations above.
    for (int i = 0; i < 6; ++i)
        keys.append(m_Table->m_Records[i].m_pResult->m_Key);
    const int input = m_Table->m_Records[0].m_G1Key;
    std::atomic<bool> stop{false};
    std::thread parser([&]() {
        int first = 0;
        while (!stop.load()) {
            StoreRows(first, 20, 5);
            first += 20;
        }
    });
    for (int round = 0; round < 300; ++round) {
        // The return value is ignored on purpose: from round 4 the table is full and refuses,
        // until round 49 clears it.
        m_Calc->AddFunction(LiveKind, -1, 0, -1, 0, 0xFF, 0, -1, "r", "u", 0, 21, 1, 1, 0, -1, -1, 0, 0);
        if (round % 50 == 49)
            m_F->m_Logic->ClearOnLineFunctions();
        if (round == 100)
            for (int key : keys)
                m_F->m_Store->DeleteBranch(key);
        // The input itself disappears while the other thread goes on storing rows for it.
        if (round == 200)
            m_F->m_Store->DeleteBranch(input);
        if (round % 10 == 0)
            std::this_thread::yield();
    }
    // The flag must be set before join, or join would wait forever. No check that can return early
    // stands between start and join, because destroying a running std::thread ends the program.
    stop = true;
    parser.join();
    // Round 299 cleared the table last. No record may still point to a deleted result or to an
    // input.
    for (const OnLineFunctionRecord& r : m_Table->m_Records) {
        QVERIFY(!r.m_pResult || !keys.contains(r.m_pResult->m_Key));
        QVERIFY(!r.m_pG1);
    }
}

void TestOnLineFunctions::rowsStoredFromAWorkerThread()
{
    // A run set up with two live functions of the one recorded measurement,
    // its rows stored by another thread as the logger's parser stores them.
    QCOMPARE(m_Calc->AddFunction(LiveKind, -1, 0, -1, 0, 0xFF, 0, -1, "Lin", "u", 0, 15, 2, 1, 0, -1, -1, 0, 0), 1);
    // Both inputs are the same measurement, so the sum must be twice the input.
    QCOMPARE(m_Calc->AddFunction(LiveKind, LiveKind, 0, 0, 0, 0, 0, 0, "Sum", "u", 0, 1, 1, 1, 0, -1, -1, 0, 0), 1);
    StartLiveRun();
    OnLineFunctionRecord& lin = m_Table->m_Records[0];
    OnLineFunctionRecord& sum = m_Table->m_Records[1];
    QVERIFY(lin.m_pG1 && lin.m_pResult && sum.m_pG2);
    QCOMPARE(lin.m_pResult->m_SeriesKind, int(MathFunctionKind));
    QCOMPARE(lin.m_pResult->m_Name, QStringLiteral("Lin"));
    std::thread parser([&]() { StoreRows(0, 50, 10); });
    // Joined before anything is read, so the checks below need no locking. This test is about
    // storing from another thread, not about a race.
    parser.join();
    const QVector<double> in = Ys(lin.m_pG1);
    QCOMPARE(in.size(), 50);
    const QVector<double> out = Ys(lin.m_pResult);
    QCOMPARE(out.size(), 49);
    // The one-input function has no result for the first row, so result i - 1 belongs to input i.
    for (int i = 1; i < in.size(); ++i)
        QCOMPARE(out[i - 1], 2 * in[i] + 1);
    const QVector<double> pairs = Ys(sum.m_pResult);
    QCOMPARE(pairs.size(), 49);
    // Also 49 results, but here the last row is the one held back, so the indexes match directly.
    for (int i = 0; i < pairs.size(); ++i)
        QCOMPARE(pairs[i], 2 * in[i]);
}

// Runs with a core application only, so no display is needed.
QTEST_GUILESS_MAIN(TestOnLineFunctions)
#include "tst_onlinefunctions.moc"
