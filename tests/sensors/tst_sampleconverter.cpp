/*
 * Checks the conversion of raw logger readings into physical values, first the formula of each
 * sensor kind alone and then the full path with calibration, tare and limits. The tests reach the
 * converter through two helpers, one for each path, and share one fixture that supplies the logic
 * manager, the set-up and a logger with chosen answers. Before each test the fixture is reset and
 * a new converter is made, since kinds such as drop counters, pulleys and rotary sensors carry
 * history from sample to sample. Tests of such kinds must therefore feed samples in order,
 * starting at 0. The last test runs all kinds over awkward inputs and accepts only finite values
 * or NoValue.
 */
#include "Core/Data/DataBranch.h"
#include "Core/Data/DataFolder.h"
#include "Core/Sensors/SensorsCalibration.h"
#include "SensorTestFixture.h"

#include <QtTest>
#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;

// The catalogue-linear value: raw x gain + (-zero) x gain, gain single precision.
double L(float gain, double raw, int zero)
{
    // The gain is widened from float, so the expected value carries the same single-precision
    // rounding as the catalogue. For gain 0.01225, raw 3000 and zero 2048 this gives 952 x 0.01225
    // = 11.662.
    return raw * double(gain) + (-zero) * double(gain);
}

double F(double celsius)
{
    // 1.8f is slightly below 1.8 once widened, which is why absolute zero comes out as -459.669987
    // and not -459.67 in the thermistor rows.
    return celsius * double(1.8f) + 32;
}

// The blood pressure handler is a free function with no test object to write to, so what it
// receives is kept here. Tests that install it clear the count first.
CDataBranch* g_handedSeries = nullptr;
int g_handedCount = 0;
void RecordBloodPressure(CDataBranch* series)
{
    g_handedSeries = series;
    ++g_handedCount;
}

}  // namespace

// Qt Test calls init before each test function and before each data row, so rows of one table
// cannot influence each other through the converter's histories.
class TestSampleConverter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();

    // One raw reading of each kind family through the per-kind formula.
    void singleSample_data();
    void singleSample();
    void linearFamilies();
    void zeroOffsetSources();
    void factoryCorrectedKinds();
    void temperatureFormulas();
    void helpersWithoutCaller();

    // The full conversion: calibration, limits, tare, refusals.
    void calibrationApplies();
    void twoPointAtTheZeroCount();
    void limitsAndBrokenFormulas();
    void tareNeedsZeroableSensorAndAppliedZero();
    void refusesBadArguments_data();
    void refusesBadArguments();
    void rateKindsWithoutPeriod_data();
    void rateKindsWithoutPeriod();

    // Stateful kinds over a run.
    void dropCounterTotals();
    void heartRatePulses();
    void trueRmsOfSine();
    void soundLevelWindow();
    void rotaryWrapAndRates();
    void rotaryHistoriesMoveOncePerSample();
    void distanceVelocityAcceleration();
    void pulleys();
    void co2WarmUp();
    void bloodPressureArmAndFire();
    void prepareForRunRefusesBadMap();

    // Every kind, measurement, reading and period: a value or NoValue, never inf/NaN.
    void sweepAllKinds();

private:
    // Runs only the formula of the kind: no calibration, limits or tare. The set-up index is fixed
    // at 0, and the zero and the shift that the converter writes back are dropped; tests that need
    // them call ConvertRawSample directly.
    double Raw(int kind, double raw, short m = 0, int sample = 1, bool base = false, short channel = 0)
    {
        short shift = 0;
        int zero = 0;
        return m_Converter->ConvertRawSample(&m_Fx->m_Logger, channel, 0, kind, raw, sample, &shift, m, false, base,
                                             &zero);
    }
    // Runs the full conversion. Pass `last` as true for the final measurement of a sample, and a
    // `shift` pointer only where the test checks which sample the result belongs to; null is
    // accepted.
    double Value(int kind, double raw, short m = 0, int sample = 1, short channel = 0, bool last = false,
                 short* shift = nullptr, int setupIndex = 0)
    {
        return m_Converter->ConvertSampleValue(&m_Fx->m_Logger, channel, setupIndex, kind, raw, sample, shift, m, last,
                                               false);
    }

    // Both objects are owned here. The converter points into the fixture's logic manager, so it
    // has to be deleted first.
    CConversionFixture* m_Fx = nullptr;
    CSampleConverter* m_Converter = nullptr;
};

void TestSampleConverter::initTestCase()
{
    m_Fx = new CConversionFixture;
}

// Some tests also call this in mid-test to drop all histories. It puts the period back to 0.01 s
// and the logger to type 70, so a different period or type must be set after the call, not before.
void TestSampleConverter::init()
{
    m_Fx->Reset();
    delete m_Converter;
    m_Converter = new CSampleConverter;
    m_Converter->m_pLogicManager = m_Fx->m_Logic;
}

void TestSampleConverter::cleanupTestCase()
{
    delete m_Converter;
    m_Converter = nullptr;
    delete m_Fx;
}

void TestSampleConverter::singleSample_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("measurement");
    QTest::addColumn<double>("raw");
    QTest::addColumn<bool>("baseOnly");
    QTest::addColumn<double>("loggerType");
    QTest::addColumn<int>("version1");
    QTest::addColumn<int>("version3");
    QTest::addColumn<int>("sample");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");

    // The defaults describe a type 70 logger at sample 1 with the unit step applied. Tolerance 0
    // leaves the comparison to the default limits of Close, 1e-9 absolute or 1e-12 relative.
    auto row = [](const char* name, int kind, int m, double raw, double expected, bool base = false,
                  double type = 70.0, int v1 = 0, int v3 = 0, int sample = 1, double tol = 0.0) {
        QTest::newRow(name) << kind << m << raw << base << type << v1 << v3 << sample << expected << tol;
    };
    // Must equal the period that Reset sets, since the expected rates divide by it.
    const double dt = 0.01;
    // Defaults and pass-through.
    row("empty", 0, 0, 1234, 0.0);
    row("tallyon empty passes raw", 80, 0, 1234.5, 1234.5);
    row("tallyon empty 122", 122, 0, -7, -7.0);
    row("unknown kind 129", 129, 0, 100, NoValue);
    row("unknown kind -1", -1, 0, 100, NoValue);
    // Catalogue-linear.
    row("voltage full scale", 1, 0, 4095, 25.075749344192445);
    row("voltage at zero", 1, 0, 2048, 0.0);
    row("ph negative gain", 92, 0, 3000, L(-0.0037313432f, 3000, 3923));
    row("uvb tallyon", 70, 0, 3000, L(0.000024390243f, 3000, 0));
    // A negative zero offset adds counts: 1000 + 34 = 1034 counts x 0.100908175 give about 104.34.
    row("pressure negative zero", 71, 0, 1000, L(0.100908175f, 1000, -34));
    // Divisors and unit steps.
    row("millivolts", 4, 0, 4048, L(0.024375f, 4048, 2048) / 1000);
    row("do2 mg/L", 45, 0, 3000, L(0.003125f, 3000, 0) / 1000);
    row("light W/m2", 5, 1, 2000, L(0.03375f, 2000, 0) / 0.683);
    // The base flag leaves out the unit step of measurement 1. 2000 x 0.03375 = 67.5 stays as it
    // is here, while the row above divides it by 0.683 to about 98.83.
    row("light W/m2 base", 5, 1, 2000, L(0.03375f, 2000, 0), true);
    row("dim light W/m2", 6, 1, 2000, L(0.001617647f, 2000, 0) / 683);
    row("fahrenheit", 14, 1, 3124, F(L(0.04f, 3124, 624)));
    row("flow per period", 22, 0, 1000, L(0.00725f, 1000, 0) / dt);
    row("pressure atm", 23, 1, 3000, L(0.27174f, 3000, 0) / 1013.25);
    row("pressure kPa", 23, 2, 3000, L(0.27174f, 3000, 0) / 10);
    row("pressure atm base", 23, 1, 3000, L(0.27174f, 3000, 0), true);
    // Kind 96 converts to atmospheres even when only the base value is asked for, unlike kind 23
    // in the row above.
    row("tallyon pressure atm base", 96, 1, 3000, L(0.2713336f, 3000, -389) / 1013.25, true);
    // A type 12 logger needs the count divided by the period, a type 70 logger does not: 10 x
    // 1.1538461 x 4 is about 46.15 here divided by 0.01 s, and 46.15 unchanged in the next row.
    row("wind link device", 34, 0, 10, L(1.1538461f, 10, 0) * 4 / dt, false, 12.0);
    row("wind tallyon", 34, 0, 10, L(1.1538461f, 10, 0) * 4, false, 70.0);
    // Pull and push are one reading with opposite signs: 952 counts x 0.00595 = 5.6644, negated
    // for measurement 0. Kind 42 further down negates its measurement 1 instead, and only outside
    // base mode.
    row("force pull", 38, 0, 3000, -L(0.00595f, 3000, 2048));
    row("force push", 38, 1, 3000, L(0.00595f, 3000, 2048));
    row("force 50 push", 42, 1, 3000, -L(0.029583333f, 3000, 2048));
    row("force 50 push base", 42, 1, 3000, L(0.029583333f, 3000, 2048), true);
    row("gauss", 39, 1, 3000, L(0.0049f, 3000, 2041) * 10);
    row("tesla", 50, 1, 3000, L(0.99f, 3000, 2048) / 10000);
    row("pressure 700 bar", 41, 1, 3000, L(0.17857143f, 3000, 208) * 10);
    row("pressure 700 atm", 41, 2, 3000, L(0.17857143f, 3000, 208) * 0.009869, true);
    row("pressure 400 atm", 71, 2, 3000, L(0.100908175f, 3000, -34) * 0.00986923267);
    row("force kg", 47, 1, 3000, L(0.214f, 3000, 91) / 9.80665);
    row("force lbs", 47, 2, 3000, L(0.214f, 3000, 91) / 4.44822);
    row("force kg base", 47, 1, 3000, L(0.214f, 3000, 91), true);
    row("pressure cm h2o", 49, 3, 3000, L(0.0025f, 3000, 124) * 10.19784);
    row("pressure volume", 49, 4, 3000, L(0.0025f, 3000, 124) * 10.19784 * kPi / 4000);
    // Version entry 3 selects the correction: 2318 counts give about 80.87, and version 1 adds 12
    // to make about 92.87.
    row("humidity version 1", 73, 0, 3000, L(0.03488575f, 3000, 682) + 12, false, 70, 0, 1);
    row("humidity version 2", 73, 0, 3000, L(0.03488575f, 3000, 682), false, 70, 0, 2);
    row("oxygen o2", 91, 1, 500, 500 * 0.0098 - 0.84);
    row("oxygen do2", 91, 0, 500, L(0.003137f, 500, 0));
    row("heart rate volts", 29, 1, 3000, L(0.0012205882f, 3000, 0));
    // Fixed formulas.
    row("acceleration g", 8, 0, 3000, 3.672);
    row("acceleration m/s2", 8, 1, 3000, 3.672 * 9.81);
    row("acceleration x", 106, 0, 3000, 3000 * 0.00332998778998779 - 7.5);
    row("acceleration y m/s2", 107, 1, 3000, (3000 * 0.00332998778998779 - 7.5) * 9.81);
    // The expected figures are rounded, hence the wider tolerance. The unrounded result is
    // 42.87646, checked directly in temperatureFormulas.
    row("thermistor 2048", 15, 0, 2048, 42.876, false, 70, 0, 0, 1, 0.001);
    row("thermistor 2048 F", 15, 1, 2048, 109.18, false, 70, 0, 0, 1, 0.01);
    // At either end of the range, 0 and 4095, the divider formula has no finite resistance to work
    // with. The result is pinned to absolute zero, so no infinity leaves the converter.
    row("thermistor raw 0", 15, 0, 0, -273.15);
    row("thermistor raw 4095", 15, 0, 4095, -273.15);
    row("thermistor raw 0 F", 15, 1, 0, -459.66998697519296);
    row("oxygen do2 25%", 28, 0, 1000, 61.25);
    row("sound 40-110", 51, 0, 1000, 122.1);
    row("pressure 20-400", 82, 0, 100, 134.48 / 9.91);
    row("pressure 20-400 bar", 82, 1, 100, 134.48 / 9.91 * 10);
    row("pressure 20-400 atm", 82, 2, 100, 134.48 / 9.91 * 0.009869);
    row("microphone mid", 89, 0, 2048, 0.0);
    row("microphone top", 118, 0, 4096, 1.5);
    // The photogate is a switch and not a scale: 2047 is still 0 and 2048 is already 5, with
    // nothing between.
    row("photogate dark", 111, 0, 2047, 0.0);
    row("photogate lit", 111, 0, 2048, 5.0);
    // The spirometer is a line in pieces, so the rows sit at 0, 1393, 2705 and 4095. The lower
    // slope 0.303 gives about -198.92 at 1393, the upper slope 0.102 gives 200.808 at 2705, and
    // readings outside 0 to 4095 give 0.
    row("spirometer raw 0", 31, 0, 0, -342.85);
    row("spirometer raw 1393", 31, 0, 1393, 1393 * 0.303 - 621);
    row("spirometer raw 2705", 108, 0, 2705, 2705 * 0.102 - 75.102);
    row("spirometer raw 4095", 31, 0, 4095, 4095 * 0.102 - 75.102);
    row("spirometer raw -1", 31, 0, -1, 0.0);
    row("spirometer raw 4096", 108, 0, 4096, 0.0);
    row("spirometer litres per second", 31, 1, 2705, (2705 * 0.102 - 75.102) / 60);
    // Routines.
    row("polynomial", 19, 0, 747.6, 186.1607);
    row("two-range first", 20, 0, 660, 245.36);
    row("two-range second", 20, 0, -66, -182.0055738311);
    // The raw value, about 937.62, is worked backwards so that raw x 124.825 - 17038.677 is
    // 100000. Kind 97 must then give the same temperature as kind 20 does at 660.
    row("two-range tallyon", 97, 0, (100000 + 17038.677) / 124.825, 245.36, false, 70, 0, 0, 1, 1e-9);
    row("thermistor B3977", 101, 0, 2252.25, 25.0);
    row("thermistor B3977 F", 102, 1, 2252.25, F(25.0));
    // 3380 / 11.336575 is about 298.15 K, or 25 degrees Celsius. The type 12 logger takes off 1
    // degree and the type 70 logger in the next row 2, giving about 24 and 23.
    row("thermistor B3380", 72, 0, 2252.25, 3380 / 11.336575508117676 - 273.1499938964844 - 1, false, 12.0, 0, 1);
    row("thermistor B3380 corrected", 72, 0, 2252.25, 3380 / 11.336575508117676 - 273.1499938964844 - 2, false, 70.0,
        0, 1);
    // Heart rate volts and blood pressure.
    row("heart rate base volts", 79, 0, 2000, (2000 * 3.0) / 4095, true);
    row("heart rate volts m1", 126, 1, 2000, (2000 * 3.0) / 4095);
    row("heart rate other m", 79, 2, 2000, 0.0);
    row("heart rate 93 base", 93, 0, 4095, 3.0, true);
    row("cuff link device", 61, 0, 2000, L(82.0f, 2000, 0) / 1000);
    row("cuff tallyon", 94, 0, 2000, ((2000 / 4095.0) * 3 - 0.132) * 126.26);
    // Seeds of the stateful kinds at their first sample.
    row("distance tallyon new firmware", 103, 0, 5000, 5.0, false, 70, 14, 0, 0);
    // Version entry 1 sets the divisor: with 13 the reading is divided by 100, with 14 in the row
    // above by 1000, so the same 5000 means 50 or 5.
    row("distance tallyon old firmware", 103, 0, 5000, 50.0, false, 70, 13, 0, 0);
    row("distance link device", 25, 0, 3.5, 3.5, false, 12, 0, 0, 0);
    row("distance logger 60", 25, 0, 35, 3.5, false, 60, 0, 0, 0);
    row("pulley velocity", 36, 0, 100, (0.20475 / 100) * double(0.0396f));
    row("pulley stopped", 36, 0, 0, 0.0);
    // The top two bits of the word are a decimal exponent and the rest the count. 0x8000 + 500 has
    // exponent 2, so the period is 500 x 1e-4 = 0.05 s and 0.02 m / 0.05 s = 0.4. Exponent 0
    // counts in 1e-6 s (250 gives 80) and exponent 3 in 1e-3 s (8 gives 2.5).
    row("tallyon pulley velocity", 110, 0, 0x8000 + 500, 0.4, false, 70, 0, 0, 1, 1e-15);
    row("tallyon pulley velocity exponent 0", 110, 0, 250, 80.0, false, 70, 0, 0, 1, 1e-13);
    row("tallyon pulley velocity exponent 3", 110, 0, 0xC000 + 8, 2.5, false, 70, 0, 0, 1, 1e-15);
    row("tallyon pulley stopped", 110, 0, 0x8000, 0.0);
    row("drop counter first sample", 33, 0, 5, 0.0, false, 70, 0, 0, 0);
    row("co2 warming up", 104, 0, 1500, 0.0, false, 70, 0, 0, 0);
}

// Logger type and versions are set for each row after init has cleared them. They must be in place
// before the call, because several formulas choose their branch by them.
void TestSampleConverter::singleSample()
{
    QFETCH(int, kind);
    QFETCH(int, measurement);
    QFETCH(double, raw);
    QFETCH(bool, baseOnly);
    QFETCH(double, loggerType);
    QFETCH(int, version1);
    QFETCH(int, version3);
    QFETCH(int, sample);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    m_Fx->m_Logger.m_LoggerType = loggerType;
    m_Fx->m_Logger.m_Versions[1] = version1;
    m_Fx->m_Logger.m_Versions[3] = version3;
    const double actual = Raw(kind, raw, short(measurement), sample, baseOnly);
    QVERIFY2(Close(actual, expected, tolerance),
             qPrintable(QString("got %1, expected %2").arg(actual, 0, 'g', 17).arg(expected, 0, 'g', 17)));
}

// The gain and zero are read from the catalogue itself, so this test finds a kind that takes the
// wrong formula but not a wrong catalogue entry. The entries are pinned by the literal gains in
// singleSample_data.
void TestSampleConverter::linearFamilies()
{
    // Which kinds read gain x (raw - zero) from their catalogue row for their
    // first measurement, and what divides or negates it.
    struct Family {
        QVector<int> kinds;
        double factor;
    };
    const Family families[] = {
        {{1, 2, 3, 7, 9, 11, 13, 16, 24, 26, 27, 30, 32, 35, 37, 40, 46, 52, 53, 54, 55, 56, 57, 58, 59, 60,
          65, 66, 67, 68, 69, 70, 74, 75, 76, 77, 78, 81, 84, 85, 86, 87, 88, 90, 92, 95, 112, 113, 114, 115,
          116, 117, 123, 124, 125, 5, 6, 44, 14, 17, 39, 43, 119, 120, 50, 41, 71, 47, 49, 23, 96, 42, 73, 91},
         1.0},
        {{4, 10, 12, 45, 61}, 1.0 / 1000},
        {{38}, -1.0},
    };
    const CSensorInfo& info = m_Fx->m_Logic->m_SensorInfo;
    QSet<int> seen;
    for (const Family& family : families) {
        for (int kind : family.kinds) {
            // A kind listed in two families would be checked against two factors, so a duplicate
            // fails at once with its number.
            QVERIFY2(!seen.contains(kind), qPrintable(QString::number(kind)));
            seen.insert(kind);
            const CSensorRecord& row = info.m_Sensors[kind];
            const double expected = L(row.m_Gain, 3000, row.m_ZeroOffset) * family.factor;
            QVERIFY2(Close(Raw(kind, 3000), expected), qPrintable(QString("kind %1").arg(kind)));
        }
    }
}

void TestSampleConverter::zeroOffsetSources()
{
    // Starts at 5 so that the check for 0 proves the conversion writes the shift even for a plain
    // kind.
    short shift = 5;
    int zero = 0;
    m_Converter->ConvertRawSample(&m_Fx->m_Logger, 0, 0, 1, 3000, 1, &shift, 0, false, false, &zero);
    QCOMPARE(zero, 2048);
    QCOMPARE(shift, short(0));

    // With auto-identification the logger's reading, truncated, is the zero.
    m_Fx->m_Logger.m_AutoDetect = true;
    m_Fx->m_Logger.m_Reading = 2047.9;
    const double v = m_Converter->ConvertRawSample(&m_Fx->m_Logger, 0, 0, 1, 3000, 1, &shift, 0, false, false, &zero);
    QCOMPARE(zero, 2047);
    QVERIFY(Close(v, L(0.01225f, 3000, 2047)));

    // The dual-axis probes always zero on the logger's reading.
    m_Fx->m_Logger.m_AutoDetect = false;
    m_Fx->m_Logger.m_Reading = 1000.7;
    const double dual = m_Converter->ConvertRawSample(&m_Fx->m_Logger, 0, 0, 63, 3000, 1, &shift, 0, false, false, &zero);
    QCOMPARE(zero, 1000);
    QVERIFY(Close(dual, L(0.019545455f, 3000, 1000)));

    // A reading that is no number is no zero.
    m_Fx->m_Logger.m_AutoDetect = true;
    // Auto-identification has to be on here, or kind 1 would take its catalogue zero 2048 and not
    // look at this reading.
    m_Fx->m_Logger.m_Reading = std::nan("");
    QCOMPARE(Raw(1, 3000), NoValue);
}

void TestSampleConverter::factoryCorrectedKinds()
{
    // Factory factors are found by the set-up index, the third argument below, and not by the
    // channel. The calls therefore pass channel 0 with index 2.
    m_Fx->m_Setup->m_SensorFactors[2].m_fGain = 1.5f;
    m_Fx->m_Setup->m_SensorFactors[2].m_fOffset = 10.5f;
    short shift = 0;
    int zero = 0;
    // The offset is subtracted for kind 98 and the difference narrowed to float, here 2990. The
    // force is 1.5 x 942 x 0.0054975236, about 7.768, and measurement 0 returns it negated.
    const double t = float(3000.5 - 10.5f);
    const double force = 1.5 * (t * double(0.0054975236f) - 2048 * double(0.0054975236f));
    QVERIFY(Close(m_Converter->ConvertRawSample(&m_Fx->m_Logger, 0, 2, 98, 3000.5, 1, &shift, 0, false, false, &zero),
                  -force));
    QVERIFY(Close(m_Converter->ConvertRawSample(&m_Fx->m_Logger, 0, 2, 98, 3000.5, 1, &shift, 1, false, false, &zero),
                  force));

    // Kind 121 adds the offset instead: 3000 + 10.5 - 2047.5 = 963, which after the divider, gain
    // and count steps is about 22.5 V.
    const double volts = float((((3000 + 10.5f) - 2047.5f) / 0.04704) * 1.5f * 0.0007326007326007326);
    QVERIFY(Close(m_Converter->ConvertRawSample(&m_Fx->m_Logger, 0, 2, 121, 3000, 1, &shift, 0, false, false, &zero),
                  volts));
    // Without a factory entry for the set-up row there is no value.
    QCOMPARE(m_Converter->ConvertRawSample(&m_Fx->m_Logger, 0, 14, 98, 3000, 1, &shift, 0, false, false, &zero),
             NoValue);
    QCOMPARE(m_Converter->ConvertRawSample(&m_Fx->m_Logger, 0, -1, 121, 3000, 1, &shift, 0, false, false, &zero),
             NoValue);
}

void TestSampleConverter::temperatureFormulas()
{
    // Platinum RTD: the result satisfies the probe's resistance polynomial.
    for (double raw : {1700.0, 2000.0, 3000.0}) {
        // Raw 3000 corresponds to about 186.5 ohms. The temperature is checked by putting it back
        // into the polynomial, which needs no second solver for the expected value.
        const double ohms = raw * 3 / 4096 * 1300 / 15.3125;
        const double t = CSampleConverter::PlatinumRtdTemperature(raw);
        QVERIFY(Close(100 * (1 + 0.003908 * t - 5.8019e-07 * t * t), ohms, 1e-6));
        QVERIFY(Close(Raw(18, raw, 1), F(t)));
    }
    // The raw value at which the probe has exactly 100 ohms, about 1608.2; the polynomial is 100
    // there for t = 0.
    const double exact100 = 100 * 15.3125 * 4096 / (3 * 1300);
    QVERIFY(Close(CSampleConverter::PlatinumRtdTemperature(exact100), 0.0, 1e-9));
    // Just below 100 ohms the iteration gives a little below zero.
    const double t99 = CSampleConverter::PlatinumRtdTemperature(exact100 * 0.99);
    // One ohm less is about 1 / 0.3908 = 2.56 degrees below zero, so the bounds leave room for the
    // iteration but not for a wrong sign.
    QVERIFY2(t99 < -2.0 && t99 > -3.0, qPrintable(QString::number(t99)));
    QVERIFY(Close(Raw(105, exact100 * 0.99), t99));
    // Two-range: exactly 500 keeps the first polynomial; above switches.
    QVERIFY(CSampleConverter::TwoRangeTemperature(0, 20) == 0.0);
    QVERIFY(Close(CSampleConverter::ThermistorDivider4700(0, 2048), 42.87646295190348));
}

void TestSampleConverter::helpersWithoutCaller()
{
    // One event a second: nothing before 10 s, then events / elapsed x 60.
    m_Fx->SetPeriod(1.0);
    // Sample 9 at 1 s per sample is still inside the first 10 s, so the rate is 0. Its event is
    // counted all the same, and the later 22 / 30 x 60 = 44 depends on it.
    QCOMPARE(m_Converter->EventsPerMinute(0, 9, 1.0f), 0.0);
    for (int n = 10; n < 30; ++n)
        m_Converter->EventsPerMinute(0, n, 1.0f);
    QCOMPARE(m_Converter->EventsPerMinute(0, 30, 1.0f), 44.0);  // 22 events (9..30) in 30 s
    // Channels run from 0 to 31, so 32 is the first one refused.
    QCOMPARE(m_Converter->EventsPerMinute(32, 30, 1.0f), NoValue);
    const int values[] = {5, 1, 9, 2, 3};
    QCOMPARE(CSampleConverter::LastIndexAbove(values, 4, 4.0), 2);
    QCOMPARE(CSampleConverter::LastIndexAbove(values, 4, 10.0), 0);
    // The result is the index before the first value above the threshold: 9 at index 2 gives 1. A
    // hit at index 0 stays at 0, and with no hit the last index, 4, is returned.
    QCOMPARE(CSampleConverter::FirstIndexAbove(values, 5, 6.0), 1);
    QCOMPARE(CSampleConverter::FirstIndexAbove(values, 5, 4.0), 0);
    QCOMPARE(CSampleConverter::FirstIndexAbove(values, 5, 10.0), 4);
    QVERIFY(Close(m_Converter->LinearValue(3000, 2048, 1), L(0.01225f, 3000, 2048)));
    CLockedList<double> list;
    list.setList({1, 2, 3, 4, 5, 6});
    QCOMPARE(CSampleConverter::CentredAverage(list, 2, 3), (2 + 3 + 4) / 3.0);  // one before, two from
    // Near either end the window of five is cut to the elements that exist, and the divisor
    // shrinks with it: indexes 0 to 2 here, 3 to 5 in the next check.
    QCOMPARE(CSampleConverter::CentredAverage(list, 0, 5), (1 + 2 + 3) / 3.0);
    QCOMPARE(CSampleConverter::CentredAverage(list, 5, 5), (4 + 5 + 6) / 3.0);
    QCOMPARE(CSampleConverter::CentredAverage(CLockedList<double>(), 0, 5), 0.0);
    // A negative reading shows that the conversion truncates towards zero; rounding down would
    // give -8.
    m_Fx->m_Logger.m_Reading = -7.9;
    QCOMPARE(CSampleConverter::ChannelReadingAsInt(&m_Fx->m_Logger, 0, 1), -7);
}

void TestSampleConverter::calibrationApplies()
{
    CSensorsCalibration& cal = m_Fx->m_Logic->m_SensorsCalibration;
    // The line through (1000, 10) and (3000, 90) has slope 80 / 2000 = 0.04 and offset 10 - 40 =
    // -30, so raw 2000 reads 50. The unit step of measurement 1 comes after the calibration: 50 /
    // 0.683 is about 73.2.
    CalibrationValues line;
    line.m_Type = CalibrationTwoPoint;
    line.m_Raw1 = 1000;
    line.m_Value1 = 10.0;
    line.m_Raw2 = 3000;
    line.m_Value2 = 90.0;
    QVERIFY(cal.SetCalibration(line, 5));
    // Every measurement of the kind follows the line (0.04 raw - 30).
    QVERIFY(Close(Value(5, 2000, 0), 50.0));
    QVERIFY(Close(Value(5, 2000, 1), 50.0 / 0.683));

    CalibrationValues offset;
    offset.m_Type = CalibrationOffset;
    offset.m_Value1 = 100.0;
    QVERIFY(cal.SetCalibration(offset, 52));
    QVERIFY(Close(Value(52, 1000), L(2.4411764f, 1000, 0) + 100));

    // A factor calibration replaces only measurement 1: count times factor.
    QVERIFY(cal.SetFactorCalibration(33, 0.05));
    // Sample 0 starts the run and its nine drops are not counted. Without this call the total of 7
    // at sample 1 would have no defined start.
    Value(33, 9, 0, 0);
    QVERIFY(Close(Value(33, 7, 0, 1), 7.0));
    QVERIFY(Close(Value(33, 7, 1, 1), 7 * 0.05));
    // Without it the volume is 0.04 mL a drop.
    QVERIFY(cal.SetCalibrationType(33, CalibrationNone));
    QVERIFY(Close(Value(33, 7, 1, 1), 7 * 0.04));
}

void TestSampleConverter::twoPointAtTheZeroCount()
{
    CalibrationValues line;
    line.m_Type = CalibrationTwoPoint;
    line.m_Raw1 = 1000;
    line.m_Value1 = -5.0;
    line.m_Raw2 = 3000;
    line.m_Value2 = 5.0;
    QVERIFY(m_Fx->m_Logic->m_SensorsCalibration.SetCalibration(line, 39));
    // Kind 39 reads zero at 2041: the line's own value, never inf or NaN.
    QVERIFY(Close(Value(39, 2041, 0), 0.005 * 2041 - 10));
    QCOMPARE(Value(39, 2041, 1), NoValue);
    QVERIFY(Close(Value(39, 2541, 1), (0.005 * 2541 - 10) * 10));
}

void TestSampleConverter::limitsAndBrokenFormulas()
{
    // The formula alone gives -2048 x 0.01225 = -25.088 for raw 0 and 25.0757 for raw 4095, both
    // just outside the limits of 25 either way.
    QCOMPARE(Value(1, 0), -25.0);                       // clamped at its minimum
    QCOMPARE(Value(1, 4095), 25.0);                     // and at its maximum
    QVERIFY(Close(Value(58, 8000), L(0.0000757f, 8000, 0)));  // no clamp at the maximum
    QCOMPARE(Value(58, -100), 0.0);                     // clamp at the minimum
    // Starts the drop counter's run, so that the 2e7 drops of sample 1 become the whole total.
    Value(33, 0, 0, 0);
    QVERIFY(Close(Value(33, 2e7, 0, 1), 2e7));          // drop count unclamped
    // At 0.04 mL a drop, 2e7 drops would be 800000 mL, far above the limit.
    QCOMPARE(Value(33, 2e7, 1, 2), 5000.0);             // volume clamped at its maximum
    // A thermistor reading beyond its divider has no temperature.
    QVERIFY(std::isnan(Raw(15, 5000)));
    // The formula may return NaN, as the check above shows. The full conversion has to turn it
    // into NoValue, the one marker that callers test for.
    QCOMPARE(Value(15, 5000), NoValue);
    // Channel 31 is the last valid one and must convert like channel 0.
    QCOMPARE(Value(15, 2048, 0, 1, 0), Value(15, 2048, 0, 1, 31));
    // The trigger-level entry: sample 1, measurement 0, limits applied.
    QCOMPARE(m_Converter->ConvertSampleSimple(&m_Fx->m_Logger, 0, 0, 1, 4095), 25.0);
    // A null logger is accepted, and kind 1 then falls back on its catalogue zero 2048.
    QVERIFY(Close(m_Converter->ConvertSampleSimple(nullptr, 0, 0, 1, 3000), L(0.01225f, 3000, 2048)));
}

void TestSampleConverter::tareNeedsZeroableSensorAndAppliedZero()
{
    CSelectedSensor* volts = m_Fx->AddSensor(1);
    volts->GetMeasurement(0)->m_bZero = true;
    volts->GetMeasurement(0)->m_dZeroValue = 1.5;
    CSelectedSensor* plain = m_Fx->AddSensor(2);
    plain->GetMeasurement(0)->m_bZero = true;
    plain->GetMeasurement(0)->m_dZeroValue = 1.5;
    const double v1 = L(0.01225f, 3000, 2048);
    QVERIFY(Close(Value(1, 3000, 0, 1, 0, false, nullptr, 0), v1 - 1.5));
    // Kind 2 cannot be zeroed.
    QVERIFY(Close(Value(2, 3000, 0, 1, 0, false, nullptr, 1), L(0.0012205882f, 3000, 0)));
    // A set-up index outside the list, or a zero not applied, subtracts nothing.
    QVERIFY(Close(Value(1, 3000, 0, 1, 0, false, nullptr, 7), v1));
    QVERIFY(Close(Value(1, 3000, 0, 1, 0, false, nullptr, -1), v1));
    volts->GetMeasurement(0)->m_bZero = false;
    QVERIFY(Close(Value(1, 3000, 0, 1, 0, false, nullptr, 0), v1));
}

void TestSampleConverter::refusesBadArguments_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("measurement");
    QTest::addColumn<double>("raw");
    QTest::newRow("channel -1") << 1 << -1 << 0 << 3000.0;
    // Kinds 33 and 48 keep a history for each channel, so a channel past the end has to be turned
    // away before that history is looked up.
    QTest::newRow("channel 32") << 33 << 32 << 0 << 3.0;
    QTest::newRow("rotary channel 32") << 48 << 32 << 0 << 3.0;
    QTest::newRow("kind 129") << 129 << 0 << 0 << 3000.0;
    QTest::newRow("kind -1") << -1 << 0 << 0 << 3000.0;
    QTest::newRow("measurement -1") << 1 << 0 << -1 << 3000.0;
    QTest::newRow("measurement 8") << 25 << 0 << 8 << 3.0;
    // Kind 80 passes its raw value straight through, so a NaN would come out unchanged if the
    // argument check did not stop it.
    QTest::newRow("raw NaN") << 80 << 0 << 0 << std::nan("");
    QTest::newRow("raw infinite") << 1 << 0 << 0 << HUGE_VAL;
}

void TestSampleConverter::refusesBadArguments()
{
    QFETCH(int, kind);
    QFETCH(int, channel);
    QFETCH(int, measurement);
    QFETCH(double, raw);
    // A stale shift would make the caller file the result under another sample, so it must be
    // cleared on refusal too.
    short shift = 3;
    QCOMPARE(m_Converter->ConvertSampleValue(&m_Fx->m_Logger, short(channel), 0, kind, raw, 1, &shift,
                                             short(measurement), true, false),
             NoValue);
    QCOMPARE(shift, short(0));
}

void TestSampleConverter::rateKindsWithoutPeriod_data()
{
    QTest::addColumn<double>("period");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative") << -0.01;
}

// A rate needs a positive period to divide by, so these kinds must answer NoValue instead of an
// infinity or a rate of the wrong sign.
void TestSampleConverter::rateKindsWithoutPeriod()
{
    QFETCH(double, period);
    m_Fx->SetPeriod(period);
    QCOMPARE(Value(22, 1000), NoValue);
    // Kind 34 divides by the period only with a type 12 logger, so the type has to change before
    // the wind check means anything. Kind 25 also takes its raw value unscaled with this type.
    m_Fx->m_Logger.m_LoggerType = 12.0;
    QCOMPARE(Value(34, 10), NoValue);
    QCOMPARE(Value(29, 4095, 0, 0), NoValue);  // heart rate cannot time beats
    QCOMPARE(Value(25, 3.0, 1, 0), NoValue);   // distance: velocity
    QVERIFY(Close(Value(25, 3.0, 0, 1), 3.0)); // the distance itself is still known
    // 45 samples go beyond the 40-entry rotary history. NoValue must hold from the first sample to
    // the last, also when the history is full.
    for (int n = 0; n < 45; ++n) {
        QCOMPARE(Value(48, 2048 + n, 3, n), NoValue);
        QCOMPARE(Value(48, 2048 + n, 6, n), NoValue);
    }
    // Samples 0 and 1 have no acceleration even with a good period, so only sample 2 shows that
    // the missing period is the cause.
    Value(36, 100, 2, 0, 0, true);
    Value(36, 100, 2, 1, 0, true);
    QCOMPARE(Value(36, 100, 2, 2, 0, true), NoValue);
    QCOMPARE(Value(110, 0x8000 + 500, 2, 2, 1), NoValue);
    // Window kinds stay at 0 without a period.
    QCOMPARE(Raw(83, 3000, 0, 0), 0.0);
    QCOMPARE(Raw(121, 3000, 1, 0), 0.0);
}

void TestSampleConverter::dropCounterTotals()
{
    // Samples 0, 1, 2 with 3, 2, 4 drops: totals 0, 2, 6; the second
    // measurement of a sample does not count it again.
    QCOMPARE(Value(33, 3, 0, 0, 0, false), 0.0);
    QCOMPARE(Value(33, 2, 0, 1, 0, false), 2.0);
    QCOMPARE(Value(33, 4, 0, 2, 0, false), 6.0);
    // The three drops of sample 0 are left out, so 2 + 4 = 6 drops x 0.04 = 0.24. Counting sample
    // 2 again for its second measurement would give 0.4.
    QVERIFY(Close(Value(33, 4, 1, 2, 0, true), 0.24));
    // A second counter on channel 1 keeps its own total.
    QCOMPARE(Value(109, 10, 0, 0, 1), 0.0);
    QCOMPARE(Value(109, 10, 0, 1, 1), 10.0);
    QCOMPARE(Value(33, 1, 0, 3, 0), 7.0);
    QCOMPARE(Value(109, 5, 0, 2, 1), 15.0);
    // A new run restarts the count.
    QCOMPARE(Value(33, 9, 0, 0, 0), 0.0);
}

void TestSampleConverter::heartRatePulses()
{
    // 3 V pulses of 0.1 s once a second at 100 samples per second: 60 bpm,
    // reported from the fourth beat on.
    auto run = [this](short channel, int periodSamples, double high, int samples, QList<double>* rates) {
        // The first ten samples of each period are high and the rest 0, which at 0.01 s per sample
        // makes a pulse of 0.1 s.
        for (int n = 0; n < samples; ++n) {
            const double raw = (n % periodSamples) < 10 ? high : 0.0;
            rates->append(Value(29, raw, 0, n, channel));
        }
    };
    QList<double> rates;
    run(0, 100, 4095, 1400, &rates);
    // The pulse at 0 s comes too soon after the start to count; beats peak
    // at 1.09 s, 2.09 s ... and the fourth one is seen at sample 410.
    QCOMPARE(rates.at(409), 0.0);
    QCOMPARE(rates.at(410), 60.0);
    // Ten beats enclose nine intervals, hence 9 x 60 = 540. Over 9 s that is 60 beats per minute;
    // at 0.75 s a beat the span is 6.75 s and the rate 80.
    QCOMPARE(rates.at(1399), 60.0); // past the thirteenth beat: 540 / span of ten
    // A faster heart on channel 1: 0.75 s per beat gives 80 bpm.
    QList<double> faster;
    run(1, 75, 4095, 1400, &faster);
    QCOMPARE(faster.last(), 80.0);
    // More than 3 s without a beat starts over at 0.
    QList<double> quiet;
    // The sample numbers go on from 1400, as a return to 0 would start a new run and clear the
    // rate for another reason. The last beat of channel 0 peaked near 13.09 s, so well over 3 s
    // pass.
    for (int n = 1400; n < 1800; ++n)
        quiet.append(Value(29, 0.0, 0, n, 0));
    QCOMPARE(quiet.last(), 0.0);
    // Below one whole volt the signal counts as 0 V: no beats at all.
    m_Fx->Reset();
    // Resetting the fixture does not touch the converter's beat history; init replaces the
    // converter as well.
    init();
    QList<double> weak;
    run(2, 100, 0.9 / 3 * 4095, 1400, &weak);
    QCOMPARE(weak.last(), 0.0);
}

void TestSampleConverter::trueRmsOfSine()
{
    m_Fx->SetPeriod(0.001);  // window trunc(0.3f / 0.001) = 300 samples
    // Volts per count, the reverse of the kind's own formula, about 0.01557. An amplitude of 10 V
    // is then about 642 counts either side of 2047.5, inside the converter's range.
    const double perVolt = 0.0007326007326007326 / 0.04704;
    const double amplitude = 10.0;
    QList<double> results;
    for (int n = 0; n < 1000; ++n) {
        const double volts = amplitude * std::sin(2 * kPi * 50 * n * 0.001);
        results.append(Raw(121, volts / perVolt + 2047.5, 1, n));
    }
    // The window of 300 samples is not used until it is full, so the result is 0 up to and
    // including sample 300.
    for (int n = 0; n <= 300; ++n)
        QCOMPARE(results.at(n), 0.0);
    // A 50 Hz sine takes 20 samples at 1 ms, so the window holds 15 whole cycles and the RMS is 10
    // / sqrt(2), about 7.07. A broken cycle at the edge would shift it.
    QVERIFY2(Close(results.at(999), amplitude / std::sqrt(2.0), 1e-3), qPrintable(QString::number(results.at(999))));
    // A constant voltage on channel 1: RMS is its magnitude, DC included.
    for (int n = 0; n < 400; ++n)
        results[0] = m_Converter->ConvertSampleValue(&m_Fx->m_Logger, 1, 0, 121, -3.0 / perVolt + 2047.5, n, nullptr,
                                                     1, true, false);
    QVERIFY(Close(results.at(0), 3.0, 1e-4));
    // Without a running logger the window is not used.
    m_Fx->m_Logger.m_bRunning = false;
    // Sample 500 is past the filling phase, so the 0 can only come from the logger not running.
    QCOMPARE(Raw(121, 3000, 1, 500), 0.0);
}

void TestSampleConverter::soundLevelWindow()
{
    // Ten whole periods matter because the level is taken from the variance; part of a period
    // would bias it.
    m_Fx->SetPeriod(0.0001);  // window 1250 samples: ten periods of 80 Hz
    const double amplitudes[2] = {0.5, 0.05};
    double levels[2] = {0, 0};
    for (int n = 0; n < 3000; ++n) {
        // The two kinds run interleaved on channels 0 and 1, so a window shared between channels
        // would mix the amplitudes and miss both levels.
        for (short ch = 0; ch < 2; ++ch) {
            const double volts = 1.5 + amplitudes[ch] * std::sin(2 * kPi * 80 * n * 0.0001);
            const double v = Raw(ch == 0 ? 83 : 100, volts / 3 * 4095, 0, n, false, ch);
            if (n <= 1250)
                QCOMPARE(v, 0.0);
            levels[ch] = v;
        }
    }
    // Level = 10 log10(variance) + K: K = 79 for 45-80 dB, 108 for 65-110 dB.
    QVERIFY2(Close(levels[0], 10 * std::log10(0.5 * 0.5 / 2) + 79, 0.01), qPrintable(QString::number(levels[0])));
    // The variance of a sine is half its squared amplitude, here 0.00125, so the level is -29.03 +
    // 108 = 78.97 dB. The louder input above gives -9.03 + 79 = 69.97 dB.
    QVERIFY2(Close(levels[1], 10 * std::log10(0.05 * 0.05 / 2) + 108, 0.01), qPrintable(QString::number(levels[1])));
    // A silent input has no level (the logarithm of 0): nothing is stored.
    for (int n = 0; n < 1300; ++n)
        Value(83, 2000, 0, n, 3);
    QCOMPARE(Value(83, 2000, 0, 1300, 3), NoValue);
}

void TestSampleConverter::rotaryWrapAndRates()
{
    const double g = double(0.06525f);
    // Measurement 7 reads the current angle: 4000, 4000, 100 adds a turn (256).
    Value(48, 4000, 7, 0, 0);
    Value(48, 4000, 7, 1, 0);
    // Without the added 256 the step from 4000 to 100 would read -254.475 degrees; with it the
    // angle moves on by 1.525. Angles count from the first reading of the run, hence the term for
    // raw 4000.
    QVERIFY(Close(Raw(48, 100, 7, 2), g * (100 - 2048) + 256 - g * (4000 - 2048)));
    // 200, 200, 3900 on channel 1 takes one away.
    Raw(127, 200, 7, 0, false, 1);
    Raw(127, 200, 7, 1, false, 1);
    QVERIFY(Close(Raw(127, 3900, 7, 2, false, 1), g * (3900 - 2048) - 256 - g * (200 - 2048)));

    // A steady ramp of 10 counts per sample at 100 samples per second.
    init();
    QList<double> angle, velocity, acceleration;
    // Raw 2048 stands for angle 0, and each step of 10 counts is 0.6525 degrees. The measurements
    // of one sample are taken in order, with only the final one flagged as last.
    for (int n = 0; n <= 120; ++n) {
        const double raw = 2048 + 10 * n;
        angle.append(Value(48, raw, 0, n, 2));
        velocity.append(Value(48, raw, 3, n, 2));
        acceleration.append(Value(48, raw, 4, n, 2, true));
    }
    QCOMPARE(acceleration.at(5), NoValue);
    // Until the 40-entry history is full, at samples 0 to 39, velocity reads 0 while acceleration
    // has no value. Callers see two different signs of the same waiting phase.
    QCOMPARE(velocity.at(39), 0.0);
    QCOMPARE(acceleration.at(39), NoValue);
    // The output angle follows the input ten samples late.
    QVERIFY(Close(angle.at(30), g * 10 * 20));
    // 0.6525 degrees in 0.01 s is 65.25 degrees per second, or about 1.139 radians per second.
    const double rate = g * 10 / 0.01 * kPi / 180;
    QVERIFY2(Close(velocity.at(120), rate, 1e-9), qPrintable(QString::number(velocity.at(120))));
    // The rate steps from 0 to `rate` at sample 11; the step is smoothed into
    // a ramp over the 40-entry history at sample 13, which then ages out.
    QVERIFY(Close(velocity.at(45), 32.0 / 39 * rate, 1e-9));
    // The acceleration is the change across the whole history divided by its span of 39 steps,
    // 0.39 s: 7 / 39 of the rate over 0.39 s is about 0.524.
    QVERIFY(Close(acceleration.at(45), (rate - 32.0 / 39 * rate) / (0.01 * 39), 1e-9));
    QVERIFY(Close(acceleration.at(120), 0.0, 1e-9));
    QVERIFY(Close(Value(48, 2048 + 1210, 5, 121, 2), 0.025 * rate, 1e-9));
    // 0.15708 is 2 x pi x 0.025, matching the factor 0.025 of the linear velocity above. The angle
    // used is one sample old, and the ramp adds only about 0.0003 per sample, so 1e-3 covers the
    // gap.
    QVERIFY(Close(Value(48, 2048 + 1210, 2, 121, 2), angle.at(120) / 360 * 0.15707963267948966, 1e-3));
}

void TestSampleConverter::rotaryHistoriesMoveOncePerSample()
{
    // Converting all seven measurements of each sample gives the same angles
    // as converting the angle alone, on another channel.
    for (int n = 0; n < 80; ++n) {
        // The jump of 400 counts after sample 40 breaks the steady ramp, so a history moved too
        // often shows as a different angle. Raw values stay below 4095, so no wrap interferes.
        const double raw = 2048 + 15 * n + (n > 40 ? 400 : 0);
        double all = 0;
        for (short m = 0; m < 7; ++m) {
            const double v = Value(48, raw, m, n, 0, m == 6);
            if (m == 0)
                all = v;
        }
        // Here the angle is both the first and the last measurement of the sample. The comparison
        // is exact because both channels must do the same arithmetic on the same history.
        const double alone = Value(48, raw, 0, n, 1, true);
        QVERIFY2(all == alone, qPrintable(QString("sample %1: %2 vs %3").arg(n).arg(all).arg(alone)));
    }
}

void TestSampleConverter::distanceVelocityAcceleration()
{
    // With logger type 12 the raw value is the distance itself, so the table below needs no
    // scaling.
    m_Fx->m_Logger.m_LoggerType = 12.0;
    m_Fx->SetPeriod(0.1);
    const double distances[2][3] = {{1.0, 1.1, 1.3}, {2.0, 2.0, 1.5}};
    double results[2][3][5];
    for (int n = 0; n < 3; ++n) {
        for (short ch = 0; ch < 2; ++ch) {
            for (short m = 0; m < 5; ++m)
                results[ch][n][m] = Value(25, distances[ch][n], m, n, ch, m == 4);
        }
    }
    // v = (d - d_prev) / dt, a = (v - v_prev) / dt, starting from 0; the
    // other measurements of a sample read what the first one computed.
    for (short ch = 0; ch < 2; ++ch) {
        // The previous distance starts at 0, so the first sample of channel 0 gives 1.0 / 0.1 = 10
        // for velocity and 100 for acceleration, which the limit cuts to 12. The unclamped values
        // are carried forward, since the next difference is taken from them.
        double prevD = 0, prevV = 0;
        for (int n = 0; n < 3; ++n) {
            const double d = distances[ch][n];
            const double v = (d - prevD) / 0.1;
            const double a = (v - prevV) / 0.1;
            QVERIFY(Close(results[ch][n][0], std::min(std::max(d, 0.2), 10.0)));
            QVERIFY(Close(results[ch][n][1], std::min(std::max(v, -10.0), 10.0)));
            QVERIFY(Close(results[ch][n][2], std::min(std::max(a, -12.0), 12.0)));
            // Measurements 3 and 4 are measurements 1 and 2 with the sign turned.
            QVERIFY(Close(results[ch][n][3], std::min(std::max(-v, -10.0), 10.0)));
            QVERIFY(Close(results[ch][n][4], std::min(std::max(-a, -12.0), 12.0)));
            prevD = d;
            prevV = v;
        }
        QCOMPARE(m_Fx->m_Logger.m_Block.m_EchoStarts[ch][0], 2);
    }
    // (1.3 - 1.1) / 0.1 = 2 on channel 0 and (1.5 - 2.0) / 0.1 = -5 on channel 1, so each channel
    // remembers its own previous distance.
    QVERIFY(Close(results[0][2][1], 2.0));
    QVERIFY(Close(results[1][2][1], -5.0));
    // A sample number that is not the awaited one recomputes nothing.
    QVERIFY(Close(Raw(25, 9.0, 1, 7), results[0][2][1]));
}

// Velocity is available from the first sample, but distance and acceleration stay at 0 and NoValue
// for samples 0 and 1, because they need earlier velocities.
void TestSampleConverter::pulleys()
{
    const double gain = double(0.0396f);
    const double periods[3] = {100, 80, 50};
    double v[3];
    for (int n = 0; n < 3; ++n) {
        v[n] = (0.20475 / periods[n]) * gain;
        short shift = 0;
        QVERIFY(Close(Value(36, periods[n], 0, n, 0), v[n]));
        const double distance = Value(36, periods[n], 1, n, 0);
        const double acceleration = Value(36, periods[n], 2, n, 0, true, &shift);
        if (n <= 1) {
            QCOMPARE(distance, 0.0);
            QCOMPARE(acceleration, NoValue);
        } else {
            // The distance begins at sample 2 with one period's travel, 0.01 x v[2]. The
            // velocities before that are not added.
            QVERIFY(Close(distance, 0.01 * v[2]));
            // The central difference belongs to the previous sample.
            QVERIFY(Close(acceleration, (v[2] - v[0]) / 0.02));
            // A shift of -1 tells the caller to store the value one sample back. At sample 2 the
            // difference spans samples 0 to 2, two periods or 0.02 s, and is centred on sample 1.
            QCOMPARE(shift, short(-1));
        }
    }
    // The Tallyon pulley: 0.02 m per sample that carries a period.
    QList<double> distance;
    // The distance grows from sample 2 on, 0.02, 0.04 and 0.06, whatever the period says. The
    // constant velocity makes the acceleration 0.
    for (int n = 0; n < 5; ++n) {
        Value(110, 0x8000 + 500, 0, n, 1);
        distance.append(Value(110, 0x8000 + 500, 1, n, 1));
        const double a = Value(110, 0x8000 + 500, 2, n, 1);
        if (n >= 3)
            QVERIFY(Close(a, 0.0));
    }
    QCOMPARE(distance.at(1), 0.0);
    QVERIFY(Close(distance.at(2), 0.02, 1e-9));
    QVERIFY(Close(distance.at(4), 0.06, 1e-9));
    // Reading a period that is no 16-bit word gives no velocity.
    QCOMPARE(Value(110, -5, 0, 6, 1), NoValue);
}

void TestSampleConverter::co2WarmUp()
{
    m_Fx->m_Setup->m_SensorFactors[0].m_fOffset = 130.0f;
    m_Fx->m_Setup->m_SensorFactors[1].m_fOffset = -2.0f;  // read as 128 + 2
    auto ppm = [](double offset, double raw) {
        // For offset 130 and raw 2100 the exponent is (2088 - 2100) x 0.002067 = -0.0248, giving
        // about 368. For raw 2500 the formula gives about 55, so the floor of 350 applies.
        return std::max(390 * std::pow(10.0, (16 * offset + 8 - raw) * 0.002067), 350.0);
    };
    // Readings of 1500 and 1999 leave the sensor warming up, and 2100 marks it ready. From then on
    // a low reading such as 1000 is converted, because readiness is remembered for the run.
    QCOMPARE(Raw(104, 1500, 0, 0), 0.0);
    QCOMPARE(Raw(104, 1999, 0, 1), 0.0);
    QVERIFY(Close(Raw(104, 2100, 0, 2), ppm(130, 2100)));
    QVERIFY(Close(Raw(104, 1000, 0, 3), ppm(130, 1000)));  // ready stays set
    QVERIFY(Close(Raw(104, 2500, 0, 4), 350.0));            // never below 350
    short shift = 0;
    int zero = 0;
    // Channel 1 is still at 0 although channel 0 is ready, so the warm-up is tracked for each
    // channel.
    QCOMPARE(m_Converter->ConvertRawSample(&m_Fx->m_Logger, 1, 1, 104, 1000, 5, &shift, 0, false, false, &zero), 0.0);
    QVERIFY(Close(m_Converter->ConvertRawSample(&m_Fx->m_Logger, 1, 1, 104, 2100, 6, &shift, 0, false, false, &zero),
                  ppm(130, 2100)));
    // Sample 0 of a new run waits for the warm-up again.
    QCOMPARE(Raw(104, 1000, 0, 0), 0.0);
}

// Walks the cuff through its cycle: a pressure of 180 arms the watch, falling to 40 fires it once,
// and a further fall does nothing until it is armed again. 169 is too low to arm and 60 too high
// to fire.
void TestSampleConverter::bloodPressureArmAndFire()
{
    CSampleConverter::SetBloodPressureHandler(&RecordBloodPressure);
    g_handedSeries = nullptr;
    g_handedCount = 0;
    CSelectedSensor* cuff = m_Fx->AddSensor(61);
    Q_UNUSED(cuff);
    CDataManager& store = m_Fx->m_Logic->m_DataManager;
    CDataFolder* folder = store.CreateFolder();
    const int key = store.CreateBranch(61, 10, 0, 0, -1);
    folder->m_Keys.append(key);
    store.GetBranch(key)->AddSample(0, 120);
    m_Fx->m_Logger.m_ChannelMap = {0};
    // The folder, its series, the selected sensor and the channel map must all exist before this
    // call, which ties each cuff channel to the series it will hand over.
    m_Converter->PrepareForRun(&m_Fx->m_Logger);

    // Turns the pressure back into counts for the gain of 82 / 1000, so the test can speak in
    // mmHg.
    auto pressure = [this](double mmHg) { return Value(61, mmHg * 1000 / 82.0, 0, 1, 0); };
    QVERIFY(Close(pressure(169), 169));
    pressure(40);  // not armed yet: nothing happens
    // The analysis is handed over through the event loop, so a count read without processing
    // events would be 0 whether or not the cuff had fired.
    QCoreApplication::processEvents();
    QCOMPARE(g_handedCount, 0);
    pressure(180);  // armed
    pressure(60);   // still above 50
    QCoreApplication::processEvents();
    QCOMPARE(g_handedCount, 0);
    QCOMPARE(m_Fx->m_Logger.Sent().size(), 0);
    pressure(40);   // deflated: the run stops (one channel) and the analysis is handed over
    QTRY_COMPARE(g_handedCount, 1);
    QCOMPARE(g_handedSeries, store.GetBranch(key));
    QCOMPARE(m_Fx->m_Logger.Sent().size(), 1);
    QCOMPARE(int(m_Fx->m_Logger.Sent().first().m_Command), int(LoggerCommandCode::Stop));
    pressure(30);   // disarmed: fires once
    QCoreApplication::processEvents();
    QCOMPARE(g_handedCount, 1);

    // A download replays the cuff without watching it.
    m_Fx->m_Logger.m_EntryMode = 2;
    pressure(180);
    pressure(40);
    QCoreApplication::processEvents();
    QCOMPARE(g_handedCount, 1);
    // The handler is set on the class, so it would outlive this test and its converter. Clearing
    // it keeps later cuff readings from reaching the test's function.
    CSampleConverter::SetBloodPressureHandler(nullptr);
}

// Only one sensor is selected, so map entries 200 and 1 point past the list and channels 0 and 1
// must stay silent. Entry 0 on channel 2 is the valid one and fires as usual.
void TestSampleConverter::prepareForRunRefusesBadMap()
{
    CSampleConverter::SetBloodPressureHandler(&RecordBloodPressure);
    g_handedCount = 0;
    m_Fx->AddSensor(61);
    CDataManager& store = m_Fx->m_Logic->m_DataManager;
    CDataFolder* folder = store.CreateFolder();
    const int key = store.CreateBranch(61, 10, 0, 0, -1);
    folder->m_Keys.append(key);
    store.GetBranch(key)->AddSample(0, 120);
    // Map bytes beyond the selected sensors bind nothing.
    m_Fx->m_Logger.m_ChannelMap = {200, 1, 0};
    m_Converter->PrepareForRun(&m_Fx->m_Logger);
    auto pressure = [this](short channel, double mmHg) { Value(61, mmHg * 1000 / 82.0, 0, 1, channel); };
    pressure(0, 180);
    pressure(0, 40);
    pressure(1, 180);
    pressure(1, 40);
    QCoreApplication::processEvents();
    QCOMPARE(g_handedCount, 0);
    pressure(2, 180);
    pressure(2, 40);
    QTRY_COMPARE(g_handedCount, 1);
    // A deleted series is not handed over.
    pressure(2, 180);
    pressure(2, 40);
    // The series is deleted after the cuff has fired but before events run. The pending hand-over
    // must look the series up again, since a kept pointer would be dangling by then.
    QVERIFY(store.DeleteBranch(key));
    QCoreApplication::processEvents();
    QCOMPARE(g_handedCount, 1);
    m_Converter->PrepareForRun(nullptr);
    CSampleConverter::SetBloodPressureHandler(nullptr);
}

// Nothing is checked for its size here, only that every result is finite or NoValue. The last
// readings are far outside any converter range and NoValue itself is fed in as a raw value.
void TestSampleConverter::sweepAllKinds()
{
    const double raws[] = {-70000, -1, 0, 1, 100, 1392.5, 2047, 2048, 3000, 4095, 4096, 40000, 65535, 1e9, NoValue};
    const double periods[] = {0.0, -0.5, 1e-6, 0.001, 0.01, 0.5, 3600};
    const double types[] = {0.0, 12.0, 60.0, 70.0};
    const int rawCount = int(sizeof(raws) / sizeof(raws[0]));
    for (double period : periods) {
        for (double type : types) {
            // Has to come first in each round, since it would undo the period, logger type and
            // versions set below.
            init();
            m_Fx->AddSensor(61);
            m_Fx->m_Setup->m_SensorFactors[0].m_fOffset = -3.0f;
            m_Fx->SetPeriod(period);
            m_Fx->m_Logger.m_LoggerType = type;
            m_Fx->m_Logger.m_Versions[1] = type == 70.0 ? 14 : 0;
            m_Fx->m_Logger.m_Versions[3] = 1;
            m_Fx->m_Logger.m_AutoDetect = type == 12.0;
            m_Fx->m_Logger.m_Reading = 2000.5;
            // Type 0 stands for no logger at all, so the null path is swept through all kinds as
            // well.
            ILogger* logger = type == 0.0 ? nullptr : &m_Fx->m_Logger;
            for (int n = 0; n < 60; ++n) {
                for (int kind = 0; kind < SensorKindCount; ++kind) {
                    const short channel = short(kind % 32);
                    // The reading moves on with each sample and starts at a different place for
                    // each kind. In 60 samples every kind meets all 15 readings four times, mixed
                    // into its history.
                    const double raw = raws[(n + kind) % rawCount];
                    for (short m = 0; m < MaxMeasurements; ++m) {
                        short shift = 0;
                        // The final argument asks for the base value on every seventh sample, so
                        // both modes run over the same histories.
                        const double v = m_Converter->ConvertSampleValue(logger, channel, kind % 16, kind, raw, n,
                                                                         &shift, m, m == MaxMeasurements - 1, n % 7 == 3);
                        if (v != NoValue && !std::isfinite(v))
                            QFAIL(qPrintable(QString("kind %1 m %2 raw %3 period %4 type %5 sample %6: %7")
                                                 .arg(kind).arg(m).arg(raw).arg(period).arg(type).arg(n).arg(v)));
                        // The result may belong to this sample or the one before, and a caller can
                        // rely on no other shift.
                        QVERIFY(shift == 0 || shift == -1);
                    }
                }
            }
        }
    }
}

// Provides a core application without a window, which the cuff tests need for their event
// processing.
QTEST_GUILESS_MAIN(TestSampleConverter)
#include "tst_sampleconverter.moc"
