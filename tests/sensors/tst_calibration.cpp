/*
 * Checks the store that keeps one calibration record for each sensor kind. Each test builds its
 * own store, feeds it hand-made calibration values and reads back the record or the terms derived
 * from it, a slope, an offset and a factor. Between them the tests fix which fields each
 * calibration type may change, what the two kinds of reset leave behind, and that a refused call
 * keeps the earlier record. Test mode for standard paths is switched on before the first store is
 * built, because the store has a settings file path.
 */
#include "Core/Sensors/SensorsCalibration.h"

#include <QStandardPaths>
#include <QtTest>

namespace {
// Builds a two-point calibration with a fixed time stamp, so a test can compare the stored time
// exactly. No slope or offset is set here: the store has to derive them.
CalibrationValues TwoPoint(int raw1, double value1, int raw2, double value2)
{
    CalibrationValues v;
    v.m_Type = CalibrationTwoPoint;
    v.m_Raw1 = raw1;
    v.m_Value1 = value1;
    v.m_Raw2 = raw2;
    v.m_Value2 = value2;
    v.m_TimeStamp = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5));
    // A two-point calibration has no use for a factor. The odd 7.0 is planted so that twoPointLine
    // can see it was not taken over.
    v.m_Factor = 7.0;
    return v;
}
}  // namespace

class TestCalibration : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void constructedWithoutCalibration();
    void twoPointLine();
    void equalRawReadingsAreRefused();
    void offsetAndFactor();
    void resetSensor_data();
    void resetSensor();
    void resetAll();
    void outOfRangeKindsAreRefused();
    void useCalibrationSwitchChangesNothing();
};

// A new record holds the identity line, slope 1 and offset 0, whereas the resets tested below
// leave slope 0. The two states differ although both have type none.
void TestCalibration::constructedWithoutCalibration()
{
    CSensorsCalibration store;
    for (int k = 0; k < SensorKindCount; ++k) {
        const CalibrationRecord r = store.Record(k);
        QCOMPARE(r.m_Values.m_Type, int(CalibrationNone));
        QCOMPARE(r.m_Values.m_Factor, 0.0);
        QCOMPARE(r.m_Values.m_Raw1, -1);
        QCOMPARE(r.m_Values.m_Real2, -1.0);
        QVERIFY(r.m_Values.m_TimeStamp.isNull());
        QCOMPARE(r.m_Slope, 1.0);
        QCOMPARE(r.m_Offset, 0.0);
    }
    QVERIFY(store.FilePath().endsWith("/SV4Calibration.ini"));
}

void TestCalibration::twoPointLine()
{
    CSensorsCalibration store;
    // The slope is (10 - 0) / (3000 - 1000) = 0.005 and the offset 0 - 0.005 x 1000 = -5.
    QVERIFY(store.SetCalibration(TwoPoint(1000, 0.0, 3000, 10.0), 1));
    const CalibrationRecord r = store.Record(1);
    QCOMPARE(r.m_Slope, 0.005);
    QCOMPARE(r.m_Offset, -5.0);
    QCOMPARE(r.m_Values.m_Type, int(CalibrationTwoPoint));
    QCOMPARE(r.m_Values.m_TimeStamp, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
    QCOMPARE(r.m_Values.m_Factor, 0.0);  // only a factor calibration takes the factor
    // Another kind is untouched: calibrations belong to one kind.
    QCOMPARE(store.Record(2).m_Values.m_Type, int(CalibrationNone));
    // Falling line, raw readings given in reverse order.
    QVERIFY(store.SetCalibration(TwoPoint(3000, -1.0, 1000, 3.0), 2));
    // Here the slope is (3 - (-1)) / (1000 - 3000) = -0.002 and the offset -1 + 0.002 x 3000 = 5,
    // so the order of the two points does not matter.
    QCOMPARE(store.Terms(2).m_Slope, -0.002);
    QCOMPARE(store.Terms(2).m_Offset, 5.0);
}

// Equal raw readings would make the slope divide by zero. The refusal must come before anything is
// written, so the first line, 0.005 and -5, survives.
void TestCalibration::equalRawReadingsAreRefused()
{
    CSensorsCalibration store;
    QVERIFY(store.SetCalibration(TwoPoint(1000, 0.0, 3000, 10.0), 1));
    QVERIFY(!store.SetCalibration(TwoPoint(2000, 1.0, 2000, 4.0), 1));
    const CalibrationRecord r = store.Record(1);
    QCOMPARE(r.m_Values.m_Raw1, 1000);
    QCOMPARE(r.m_Slope, 0.005);
    QCOMPARE(r.m_Offset, -5.0);
}

void TestCalibration::offsetAndFactor()
{
    CSensorsCalibration store;
    QVERIFY(store.SetCalibration(TwoPoint(1000, 0.0, 3000, 10.0), 23));
    CalibrationValues offset;
    offset.m_Type = CalibrationOffset;
    offset.m_Value1 = 2.5;
    offset.m_Factor = 9.0;
    QVERIFY(store.SetCalibration(offset, 23));
    CalibrationTerms t = store.Terms(23);
    QCOMPARE(t.m_Type, int(CalibrationOffset));
    QCOMPARE(t.m_Offset, 2.5);
    QCOMPARE(t.m_Slope, 0.005);  // left as it was
    QCOMPARE(t.m_Factor, 0.0);

    CalibrationValues factor;
    factor.m_Type = CalibrationFactor;
    factor.m_Factor = 0.05;
    QVERIFY(store.SetCalibration(factor, 33));
    QCOMPARE(store.Terms(33).m_Factor, 0.05);
    QVERIFY(store.SetFactorCalibration(109, 0.06));
    QCOMPARE(store.Terms(109).m_Type, int(CalibrationFactor));
    QCOMPARE(store.Terms(109).m_Factor, 0.06);
    // Changing the type alone keeps the stored factor, so readers must look at the type before
    // they use the factor.
    QVERIFY(store.SetCalibrationType(109, CalibrationNone));
    QCOMPARE(store.Terms(109).m_Type, int(CalibrationNone));
    QCOMPARE(store.Terms(109).m_Factor, 0.06);
}

void TestCalibration::resetSensor_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("acts");
    QTest::addColumn<double>("factor");
    QTest::newRow("empty row cannot be calibrated") << 0 << false << 0.0;
    QTest::newRow("rotary cannot be calibrated") << 48 << false << 0.0;
    QTest::newRow("voltage") << 1 << true << 1.0;
    QTest::newRow("co2 offset") << 52 << true << 1.0;
    QTest::newRow("drop counter") << 33 << true << 0.04;
    QTest::newRow("drop counter tallyon") << 109 << true << 0.04;
}

// Every kind first gets a two-point line, so a kind that ignores the reset is recognised by its
// line still being there.
void TestCalibration::resetSensor()
{
    QFETCH(int, kind);
    QFETCH(bool, acts);
    QFETCH(double, factor);
    CSensorsCalibration store;
    QVERIFY(store.SetCalibration(TwoPoint(1000, 0.0, 3000, 10.0), kind));
    store.ResetSensor(kind);
    const CalibrationRecord r = store.Record(kind);
    if (!acts) {
        QCOMPARE(r.m_Values.m_Type, int(CalibrationTwoPoint));
        QCOMPARE(r.m_Slope, 0.005);
        return;
    }
    QCOMPARE(r.m_Values.m_Type, int(CalibrationNone));
    QVERIFY(r.m_Values.m_TimeStamp.isNull());
    QCOMPARE(r.m_Values.m_Raw1, -1);
    QCOMPARE(r.m_Values.m_Raw2, -1);
    QCOMPARE(r.m_Values.m_Value1, -1.0);
    QCOMPARE(r.m_Values.m_Real1, -1.0);
    QCOMPARE(r.m_Slope, 0.0);
    QCOMPARE(r.m_Offset, 0.0);
    QCOMPARE(r.m_Values.m_Factor, factor);
}

// Resetting everything also reaches kind 48, which resetSensor leaves alone, and gives most kinds
// factor 0, where a single reset gives kind 1 the factor 1.
void TestCalibration::resetAll()
{
    CSensorsCalibration store;
    for (int k = 0; k < SensorKindCount; ++k)
        QVERIFY(store.SetCalibration(TwoPoint(10, 1.0, 20, 2.0), k));
    store.ResetAll();
    for (int k = 0; k < SensorKindCount; ++k) {
        const CalibrationRecord r = store.Record(k);
        QCOMPARE(r.m_Values.m_Type, int(CalibrationNone));
        QCOMPARE(r.m_Slope, 0.0);
        QCOMPARE(r.m_Offset, 0.0);
        double factor = 0.0;
        if (k == 33 || k == 109)
            factor = 0.04;
        else if (k == 48)
            factor = double(0.025f);
        else if (k == 49)
            factor = 1.0;
        QCOMPARE(r.m_Values.m_Factor, factor);
    }
    // 0.025f widened to double is not the double 0.025, so the expected value must take the same
    // route through single precision.
    QVERIFY(store.Record(48).m_Values.m_Factor != 0.025);  // the single-precision value
}

// Kinds run from 0 to SensorKindCount - 1. Outside that range setters return false, a reset does
// nothing harmful and Record still answers with type none.
void TestCalibration::outOfRangeKindsAreRefused()
{
    CSensorsCalibration store;
    for (int kind : {-1, SensorKindCount, 100000}) {
        QVERIFY(!store.SetCalibration(TwoPoint(1, 1.0, 2, 2.0), kind));
        QVERIFY(!store.SetFactorCalibration(kind, 1.0));
        store.ResetSensor(kind);
        QCOMPARE(store.Record(kind).m_Values.m_Type, int(CalibrationNone));
    }
}

void TestCalibration::useCalibrationSwitchChangesNothing()
{
    CSensorsCalibration store;
    QVERIFY(store.SetCalibration(TwoPoint(1000, 0.0, 3000, 10.0), 1));
    store.SetUseCalibration(false, 1);
    store.EmptyHook();
    QCOMPARE(store.Record(1).m_Values.m_Type, int(CalibrationTwoPoint));
}

// The test class is declared in a .cpp file, so its moc output has to be included after it.
QTEST_GUILESS_MAIN(TestCalibration)
#include "tst_calibration.moc"
