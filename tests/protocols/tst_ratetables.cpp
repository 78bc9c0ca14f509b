/*
 * Pins down the lookups between rate indexes, device codes, sample counts and sample periods for
 * the global, Tallyon and Qordane tables. Each slot builds its own table object and compares
 * results with literal values, so a changed table entry shows up here first. Slots with a matching
 * _data function run once per row, fetching columns by name. Conversions are checked in both
 * directions, including the places where the way back does not return the starting index. The
 * Qordane timing search is the one stateful part: its calls build on the entry left current by
 * earlier ones.
 */
#include "Core/Data/ProtocolTables.h"

#include <QtTest>

class TestRateTables : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sampleCountCodes();
    void tallyonRateWord_data();
    void tallyonRateWord();
    void tallyonEveryListedWordRoundTrips();
    void samplePeriods_data();
    void samplePeriods();
    void qordaneCodes();
    void qordaneTimingSearch();
};

void TestRateTables::sampleCountCodes()
{
    CGlobalTable t;
    const int counts[] = {10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000,
                          15000, 20000, 32000, 40000, 50000, 100000, 89};
    // Code 16 stands for 89 samples, out of numeric order, so the position in the array is the
    // code and the entries cannot be sorted.
    for (int code = 0; code < 17; ++code) {
        QCOMPARE(t.CodeToSampleCount(uint8_t(code)), counts[code]);
        QCOMPARE(t.SampleCountToCode(counts[code]), code);
    }
    // An unknown code gives 0 samples, while an unlisted count gives code 3, meaning 100 samples.
    // That is a fixed default and not the nearest match, since -1 gets it too.
    QCOMPARE(t.CodeToSampleCount(17), 0);
    QCOMPARE(t.CodeToSampleCount(255), 0);
    QCOMPARE(t.SampleCountToCode(123), 3);
    QCOMPARE(t.SampleCountToCode(-1), 3);
}

void TestRateTables::tallyonRateWord_data()
{
    QTest::addColumn<int>("rateIndex");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("word");
    // Kept apart from rateIndex because the word does not always lead back to it: index 13 with
    // two channels gives 50000, which reads back as 14.
    QTest::addColumn<int>("backToIndex");

    // The unit sits above bit 24 (2 per hour, 1 per minute, 0 per second) and the count below it,
    // so 3 per hour is (2 << 24) | 3 and 1000/s is plain 1000.
    QTest::newRow("once an hour") << 0 << 1 << ((2 << 24) | 1) << 0;
    QTest::newRow("once a minute") << 3 << 1 << ((1 << 24) | 1) << 3;
    QTest::newRow("1/s") << 5 << 3 << 1 << 5;
    QTest::newRow("1000/s") << 11 << 1 << 1000 << 11;
    QTest::newRow("10000/s") << 12 << 1 << 10000 << 12;
    QTest::newRow("fastest, 1 ch") << 13 << 1 << 100000 << 13;
    QTest::newRow("fastest, 2 ch") << 13 << 2 << 50000 << 14;
    // 100000 / 11 would be 9090, but the expected word is 10000, so the shared rate has a lower
    // bound and reads back as index 12.
    QTest::newRow("fastest, 11 ch") << 13 << 11 << 10000 << 12;
    QTest::newRow("share, 4 ch") << 14 << 4 << 25000 << 14;
    QTest::newRow("share, 0 ch") << 14 << 0 << 10000 << 12;
    QTest::newRow("5000/s") << 67 << 1 << 5000 << 67;
    QTest::newRow("3 per hour") << 68 << 1 << ((2 << 24) | 3) << 68;
    QTest::newRow("600/s") << 86 << 1 << 600 << 86;
    QTest::newRow("no word 15") << 15 << 1 << 0 << -1;
    QTest::newRow("no word 66") << 66 << 1 << 0 << -1;
    QTest::newRow("no word 87") << 87 << 1 << 0 << -1;
    QTest::newRow("manual") << -1 << 1 << 0 << -1;
}

void TestRateTables::tallyonRateWord()
{
    QFETCH(int, rateIndex);
    QFETCH(int, channels);
    QFETCH(int, word);
    QFETCH(int, backToIndex);
    CTallyonProtocolTables t;
    QCOMPARE(t.RateIndexToDeviceCode(rateIndex, channels), word);
    QCOMPARE(t.DeviceCodeToRateIndex(word), backToIndex);
}

void TestRateTables::tallyonEveryListedWordRoundTrips()
{
    CTallyonProtocolTables t;
    for (int index = 0; index <= 86; ++index) {
        // Leaves 0 to 12 and 67 to 86. Words for 13 and 14 depend on the channel count, so they
        // have no single word to return from.
        if (index >= 13 && index <= 66 && index != 67)
            continue;
        const int word = t.RateIndexToDeviceCode(index, 1);
        QVERIFY2(word != 0, qPrintable(QString::number(index)));
        QCOMPARE(t.DeviceCodeToRateIndex(word), index);
    }
    QCOMPARE(t.DeviceCodeToRateIndex(14), 68);
    // 10001 and 99999 are the ends of the range between the words for index 12 (10000) and index
    // 13 (100000); anything tested inside it reads as 14. Past the top, 123456 gives 0, which is
    // also the index for once an hour.
    QCOMPARE(t.DeviceCodeToRateIndex(10001), 14);
    QCOMPARE(t.DeviceCodeToRateIndex(99999), 14);
    QCOMPARE(t.DeviceCodeToRateIndex(123456), 0);
    QCOMPARE(t.GetMaxRate(4), 25000);
    QCOMPARE(t.GetMaxRate(0), 100000);  // no division by zero
}

void TestRateTables::samplePeriods_data()
{
    QTest::addColumn<QString>("family");  // "global", "tallyon" or "qordane"
    QTest::addColumn<int>("rateIndex");
    // Read differently by index: the channel count for a shared rate (index 14), and the source of
    // the period for global index 15.
    QTest::addColumn<int>("extra");
    QTest::addColumn<double>("period");
    // Checked separately from the period, in seconds, because it need not be the same quantity:
    // the Tallyon 4-channel share lasts 0.00004 s yet shows 1.0 in unit 0.
    QTest::addColumn<double>("display");
    QTest::addColumn<int>("unit");

    QTest::newRow("hour") << "global" << 0 << 0 << 3600.0 << 1.0 << 3;
    QTest::newRow("100/s") << "global" << 9 << 0 << 0.01 << 10.0 << 0;
    // A missing entry yields period 1.0, display 1.0 and unit 6 instead of an error; index 40
    // below behaves the same way.
    QTest::newRow("index 14 has no entry") << "global" << 14 << 1 << 1.0 << 1.0 << 6;
    QTest::newRow("index 15 from extra") << "global" << 15 << 5720 << 1.0 << 1000.0 << 0;
    QTest::newRow("index 66") << "global" << 66 << 0 << 1.0 / 20800 << 1000.0 / 20800 << 0;
    // The period is stored as 0.033333, not 1/30. qFuzzyCompare tolerates about one part in 10^12,
    // so writing 1.0 / 30 here would fail.
    QTest::newRow("index 76 six digits") << "global" << 76 << 0 << 0.033333 << 33.333333333333336 << 0;
    QTest::newRow("index 86") << "global" << 86 << 0 << 0.0016666666666666668 << 0.0016666666666666668 << 1;
    QTest::newRow("unknown") << "global" << 40 << 0 << 1.0 << 1.0 << 6;
    QTest::newRow("tallyon share 4 ch") << "tallyon" << 14 << 4 << 0.00004 << 1.0 << 0;
    QTest::newRow("tallyon fastest 1 ch") << "tallyon" << 13 << 1 << 0.00001 << 1.0 << 0;
    QTest::newRow("tallyon 10000/s") << "tallyon" << 12 << 1 << 0.0001 << 1.0 << 0;
    QTest::newRow("tallyon 1000/s") << "tallyon" << 11 << 1 << 0.001 << 1.0 << 0;
    QTest::newRow("tallyon 1/s") << "tallyon" << 5 << 1 << 1.0 << 1.0 << 1;
    // 10000 / 4 = 2500 sets per second, hence 0.0004 s. With 9 channels the maximum rate drops to
    // 1, hence the full second in the next row.
    QTest::newRow("qordane share 4 ch") << "qordane" << 14 << 4 << 0.0004 << 0.4 << 0;
    QTest::newRow("qordane share 9 ch") << "qordane" << 14 << 9 << 1.0 << 1000.0 << 0;
    QTest::newRow("qordane 1000/s") << "qordane" << 11 << 1 << 0.001 << 1.0 << 0;
    QTest::newRow("qordane 10/s") << "qordane" << 6 << 1 << 0.1 << 0.1 << 1;
}

void TestRateTables::samplePeriods()
{
    QFETCH(QString, family);
    QFETCH(int, rateIndex);
    QFETCH(int, extra);
    QFETCH(double, period);
    QFETCH(double, display);
    QFETCH(int, unit);
    SamplePeriodRecord r;
    if (family == "global")
        r = CGlobalTable().GetRateTiming(uint16_t(rateIndex), int16_t(extra));
    else if (family == "tallyon")
        r = CTallyonProtocolTables().GetSamplePeriod(int16_t(rateIndex), int16_t(extra));
    else
        r = CQordaneProtocolTables().GetSamplePeriod(rateIndex, int16_t(extra));
    // The comparison is relative, so it suits these rows only because no expected value is zero.
    // Seventeen digits in the message are enough to tell any two doubles apart.
    QVERIFY2(qFuzzyCompare(r.m_Period, period), qPrintable(QString::number(r.m_Period, 'g', 17)));
    QVERIFY2(qFuzzyCompare(r.m_DisplayValue, display), qPrintable(QString::number(r.m_DisplayValue, 'g', 17)));
    QCOMPARE(int(r.m_Unit), unit);
}

void TestRateTables::qordaneCodes()
{
    CQordaneProtocolTables t;
    // Indexes 12 and 14 share code 10, and code 10 reads back as 14, so index 12 does not survive
    // a round trip. Index 13 has no code and gives 0.
    const int toCode[15] = {1, 11, 12, 2, 3, 4, 5, 6, 13, 7, 8, 9, 10, 0, 10};
    for (int i = 0; i < 15; ++i)
        QCOMPARE(t.RateIndexToDeviceCode(i), toCode[i]);
    QCOMPARE(t.RateIndexToDeviceCode(15), 0);
    const int toIndex[14] = {-1, 0, 3, 4, 5, 6, 7, 9, 10, 11, 14, 1, 2, 8};
    for (int c = 0; c < 14; ++c)
        QCOMPARE(t.DeviceCodeToRateIndex(c), toIndex[c]);
    // Code 0 reads back as -1, but a code beyond the table reads back as index 0.
    QCOMPARE(t.DeviceCodeToRateIndex(14), 0);
    QCOMPARE(t.GetMaxRate(1), 10000);
    // Integer division: 10000 / 7 is 1428.57, cut to 1428. Channel counts 0 and 9 give 1, so a
    // caller can divide by the result.
    QCOMPARE(t.GetMaxRate(7), 1428);
    QCOMPARE(t.GetMaxRate(0), 1);
    QCOMPARE(t.GetMaxRate(9), 1);
}

void TestRateTables::qordaneTimingSearch()
{
    CQordaneProtocolTables t;
    t.InitTables();
    // A hit both returns the entry and makes it current, which the CurrentEntry check below relies
    // on.
    QordaneTimingEntry e = t.FindByCode(10, 3);  // rate index 14, 3 channels
    QCOMPARE(int(e.m_TimerB), 36);
    QCOMPARE(int(e.m_TickCount), 1);
    QCOMPARE(int(e.m_SetsPerPack), 3);
    QCOMPARE(int(t.CurrentEntry().m_TimerB), 36);

    e = t.FindByCode(10, 9);  // no entry for 9 channels: entry 14, current unchanged
    QCOMPARE(int(e.m_TickCount), 4);
    QCOMPARE(int(t.CurrentEntry().m_TimerB), 36);
    e = t.FindByCode(0, 1);  // manual: key 255 matches nothing
    QCOMPARE(int(e.m_TickCount), 4);
    e = t.FindByCode(1, 1);  // once an hour
    QCOMPARE(int(e.m_TickCount), 14400);
    QCOMPARE(int(t.CurrentEntry().m_TickCount), 14400);

    // FindByKey is judged by the current entry alone. Unlike a FindByCode miss, the 0, 0, 0 lookup
    // does move it, from rate key 4 to 9.
    t.FindByKey(255, 245, 40);
    QCOMPARE(int(t.CurrentEntry().m_RateKey), 4);
    t.FindByKey(0, 0, 0);
    QCOMPARE(int(t.CurrentEntry().m_TimerA), 9);  // entry 10
    QCOMPARE(int(t.CurrentEntry().m_RateKey), 9);
}

QTEST_GUILESS_MAIN(TestRateTables)
#include "tst_ratetables.moc"
