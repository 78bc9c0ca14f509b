/*
 * Builds small set-ups in memory and checks what CSetupInfo counts, finds and resets. Fill() turns
 * short strings into sensors with measurements, and the tests compare the answers with fixed
 * values. Each test works on its own local CSetupInfo, so they share no state and do not depend on
 * their order.
 */
#include "Core/Data/SetupInfo.h"

#include <QtTest>

// The counting queries of the set-up record differ only in their filters;
// every caller relies on its own.
class TestSetupInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void counting_data();
    void counting();
    void lookups();
    void resetKeepsTimingAndLoggerSetup();
};

namespace {
// One row per character: '-' no sensor kind (0), 'k' a sensor; the digits
// that follow are the enabled measurements, e.g. "k02" or "-0" or "k".
void Fill(CSetupInfo& setup, const QStringList& rows)
{
    // The kind is 10 plus the row, so sensors can be told apart: "k12" in row 1 becomes kind 11
    // with measurements 1 and 2 on. Four measurements are made for every row, and those not named
    // are off.
    for (int r = 0; r < rows.size(); ++r) {
        auto* s = new CSelectedSensor;
        s->m_nRow = r;
        s->m_nSensorKind = rows[r].startsWith('k') ? 10 + r : 0;
        for (int m = 0; m < 4; ++m) {
            auto* e = new CSelectedMeasurement;
            e->m_bEnabled = rows[r].mid(1).contains(QChar('0' + m));
            s->m_Measurements.append(e);
        }
        setup.m_SelectedSensorList.append(s);
    }
}
}  // namespace

void TestSetupInfo::counting_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("measurements");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("active");
    QTest::addColumn<QByteArray>("map");
    // The length is given because the map holds zero bytes, at which a plain string would end.
    QTest::newRow("empty") << QStringList{} << 0 << 0 << 0 << QByteArray("\0\0\0\0", 4);
    // Row 0 has kind 0. Its measurement counts (2 in all) and so does its channel (2), but it is
    // no active sensor (1), so the map starts with row 1.
    QTest::newRow("kind 0 with a measurement counts as a channel only")
        << QStringList{"-0", "k1"} << 2 << 2 << 1 << QByteArray("\1\0\0\0", 4);
    // Rows 1 and 4 have a sensor but no measurement and count nowhere. The others give 1 + 2 + 1 =
    // 4 measurements.
    QTest::newRow("rows 0, 2 and 5 active")
        << QStringList{"k0", "k", "k13", "-", "k", "k2"} << 4 << 3 << 3 << QByteArray("\0\2\5\0", 4);
}

void TestSetupInfo::counting()
{
    QFETCH(QStringList, rows);
    QFETCH(int, measurements);
    QFETCH(int, channels);
    QFETCH(int, active);
    QFETCH(QByteArray, map);
    CSetupInfo setup;
    Fill(setup, rows);
    QCOMPARE(setup.CountEnabledMeasurements(), measurements);
    QCOMPARE(setup.CountChannels(), channels);
    QCOMPARE(setup.CountActiveSensors(), active);
    quint8 out[16];
    // The non-zero filling shows that GetChannelMap() itself writes the zeros expected after the
    // last active row.
    memset(out, 0xEE, sizeof out);
    QCOMPARE(setup.GetChannelMap(out), active);
    QCOMPARE(QByteArray(reinterpret_cast<char*>(out), 4), map);
}

void TestSetupInfo::lookups()
{
    CSetupInfo setup;
    Fill(setup, {"k0", "k12"});
    QVERIFY(!setup.GetSelectedSensor(-1));
    QVERIFY(!setup.GetSelectedSensor(2));
    // Looking up by kind and by row has to give the same object, not an equal one: the pointers
    // are compared.
    QCOMPARE(setup.FindSelectedSensor(11), setup.GetSelectedSensor(1));
    QCOMPARE(setup.FindMeasurement(1, 11, 2), setup.GetSelectedSensor(1)->m_Measurements[2]);
    QVERIFY(!setup.FindMeasurement(1, 10, 2));  // right row, other kind
    QVERIFY(!setup.FindMeasurement(1, 11, 4));  // beyond the sensor's entries
    QVERIFY(!setup.GetSelectedSensor(0)->GetMeasurement(-1));
    QCOMPARE(setup.GetSelectedSensor(1)->CountSet(), 2);
}

void TestSetupInfo::resetKeepsTimingAndLoggerSetup()
{
    CSetupInfo setup;
    // The count starts at 0, so the 123 expected after Reset() can come only from the edit below.
    QCOMPARE(setup.LoggerSetup().m_nSampleCount, 0);
    Fill(setup, {"k0"});
    setup.m_dFlagWidth = 5.0;
    setup.m_nTimingMethod = 1;
    setup.m_nTriggerLevel = 77;
    setup.m_nRateIndex = 9;
    // The rate index, trigger row and auto detection are moved away from the values Reset() gives
    // them (-1, -1 and true), so the checks see a real change.
    setup.m_nTriggerRow = 2;
    setup.m_bAutoDetection = false;
    setup.EditLoggerSetup([](CSetupListsRecord& r) { r.m_nSampleCount = 123; });
    setup.Reset();
    QVERIFY(setup.m_SelectedSensorList.isEmpty());
    QCOMPARE(setup.m_nRateIndex, -1);
    QCOMPARE(setup.m_nTriggerRow, -1);
    QVERIFY(setup.m_bAutoDetection);
    QCOMPARE(setup.m_dFlagWidth, 5.0);
    QCOMPARE(setup.m_nTimingMethod, 1);
    QCOMPARE(setup.m_nTriggerLevel, 77);
    QCOMPARE(setup.LoggerSetup().m_nSampleCount, 123);
}

QTEST_GUILESS_MAIN(TestSetupInfo)
#include "tst_setupinfo.moc"
