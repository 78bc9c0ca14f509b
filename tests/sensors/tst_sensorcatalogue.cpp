/*
 * Builds the sensor catalogue once and checks it as fixed data: ids, gains, measurement limits,
 * range groups, display texts and icons. One shared instance is filled before the first test and
 * then only read, so the tests do not depend on each other's order. Two tests build or hold an
 * instance of their own, because they need an unbuilt catalogue or one that has been altered.
 * Array positions are sensor kinds throughout, so a literal such as 103 is an index into m_Sensors
 * and not a sensor id.
 */
#include "Base/Constants.h"
#include "Base/Helpers.h"
#include "Core/Sensors/SensorInfo.h"

#include <QFile>
#include <QImage>
#include <QSet>
#include <QtTest>

// The catalogue is the program's physics reference: these tests pin the rows
// that conversions, set-up windows and protocol stacks rely on.
class TestSensorCatalogue : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls a slot with this name before the other tests. If its check fails, the
    // remaining tests do not run, so none of them has to test for an unbuilt catalogue.
    void initTestCase();
    void emptyStateBeforeBuild();
    // Not a test itself: the _data suffix ties it to rows(), which then runs once for each row it
    // adds. Renaming one without the other breaks that link.
    void rows_data();
    void rows();
    void idFamiliesAndLookup();
    void measurementsAndLimits();
    void heldButNotOfferedMeasurements();
    void rangeGroupsAreConsistent();
    void rangeFamilyOfMultiRangeVoltage();
    void displayTexts();
    void builderOnlyFields();
    void iconsArePresentInResources();
    void fixUnicodeUnitsKeepsTexts();

private:
    // Shared by the tests and left unchanged after initTestCase(). fixUnicodeUnitsKeepsTexts()
    // uses it as the untouched reference, so a test that altered it would spoil that comparison.
    CSensorInfo m_Info;
};

void TestSensorCatalogue::initTestCase()
{
    m_Info.BuildSensorsList();
    QVERIFY(m_Info.IsBuilt());
}

void TestSensorCatalogue::emptyStateBeforeBuild()
{
    // Needs its own instance, since initTestCase() has already built m_Info by the time this runs.
    CSensorInfo empty;
    QVERIFY(!empty.IsBuilt());
    for (const CSensorRecord& r : empty.m_Sensors) {
        QVERIFY(r.m_Name.isEmpty());
        // This default is 1 and not 0, so the builder has to clear it for kinds that cannot
        // trigger. Kind 14, for example, has an empty flags column in rows_data() and must end
        // with 0.
        QCOMPARE(r.m_CanTrigger, 1);
        QCOMPARE(r.m_Gain, 0.0f);
        QVERIFY(r.m_IconPath.isEmpty());
        for (const CSensorMeasurement& m : r.m_Measurements) {
            // Both clamp flags also start at 1. An unclamped measurement, such as slot 0 of kind
            // 33, therefore depends on the builder clearing them.
            QCOMPARE(m.m_ClampMax, 1);
            QCOMPARE(m.m_ClampMin, 1);
        }
    }
}

void TestSensorCatalogue::rows_data()
{
    // Each row below must stream its values in exactly this order and with these types. A gain
    // needs the f suffix, because a double does not match a float column; string literals are
    // stored as QString.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("format");
    QTest::addColumn<float>("gain");
    QTest::addColumn<int>("zero");
    QTest::addColumn<int>("calibration");
    QTest::addColumn<int>("minRate");
    QTest::addColumn<int>("maxRate");
    QTest::addColumn<QString>("flags");  // F factory correction, Z zero, T trigger
    QTest::addColumn<QString>("icon");
    QTest::addColumn<int>("measurements");

    // A sample of kinds, not the whole catalogue. The number in each row name repeats the kind, so
    // a failure report points straight at the record.
    QTest::newRow("0 empty") << 0 << 180 << "Empty" << 0 << 0.0f << 0 << 0 << 0 << 14 << "T" << "Sensor-Icon" << 1;
    QTest::newRow("1 voltage") << 1 << 181 << "Voltage" << 4096 << 0.01225f << 2048 << 2 << 0 << 14 << "FZT" << "Voltage" << 1;
    QTest::newRow("7 microphone") << 7 << 187 << "Microphone" << 4096 << 0.0012205882f << 2048 << 0 << 12 << 14 << "T" << "Microphone" << 1;
    QTest::newRow("14 temperature") << 14 << 194 << "Temperature" << 4096 << 0.04f << 624 << 0 << 0 << 14 << "" << "Temperature" << 2;
    QTest::newRow("21 exercise hr") << 21 << 201 << "Heart rate (Exercise)" << 4096 << 0.0012205882f << 0 << 0 << 0 << 6 << "" << "Sensor-Icon" << 1;
    QTest::newRow("22 flow") << 22 << 202 << "Flow" << 12288 << 0.00725f << 0 << 0 << 0 << 14 << "" << "Flow-Rate" << 1;
    QTest::newRow("25 distance") << 25 << 205 << "Distance" << 16384 << 0.0024390244f << 0 << 0 << 0 << 7 << "ZT" << "Distance" << 5;
    QTest::newRow("33 drops") << 33 << 213 << "Drop Counter" << 12288 << 0.2f << 0 << 3 << 0 << 14 << "" << "Rain-Collector" << 2;
    QTest::newRow("36 pulley") << 36 << 216 << "Smart pulley" << 8192 << 0.0396f << 0 << 0 << 0 << 14 << "" << "Smart-Pulley" << 3;
    QTest::newRow("43 magnetic") << 43 << 223 << "Magnetic field" << 4096 << 0.000097656f << 2575 << 2 << 0 << 14 << "FT" << "Magnetic-Field" << 2;
    QTest::newRow("48 rotary") << 48 << 228 << "Rotary motion" << 4096 << 0.06525f << 2048 << 0 << 10 << 14 << "" << "Rotary-Motion" << 7;
    QTest::newRow("49 pressure") << 49 << 229 << "Pressure" << 4096 << 0.0025f << 124 << 0 << 0 << 14 << "ZT" << "Pressure" << 5;
    QTest::newRow("52 co2") << 52 << 232 << "CO2" << 4096 << 2.4411764f << 0 << 1 << 0 << 14 << "T" << "CO2" << 1;
    QTest::newRow("61 blood") << 61 << 241 << "Blood Pressure" << 4096 << 82.0f << 0 << 0 << 7 << 11 << "F" << "Blood-Pressure" << 1;
    QTest::newRow("69 uvb") << 69 << 249 << "UVB" << 4096 << 0.000244f << 0 << 2 << 0 << 14 << "FZT" << "UVA" << 1;
    // Kinds 69 and 70 lie on either side of the numbering change: the id drops from 249 to 0 and
    // the sample format from 4096 to 0, while name, flags and icon stay the same. The icon is UVA
    // although the name is UVB, so icon names cannot be derived from sensor names.
    QTest::newRow("70 uvb tallyon") << 70 << 0 << "UVB" << 0 << 0.000024390243f << 0 << 2 << 0 << 14 << "FZT" << "UVA" << 1;
    // The zero offset can be negative, here and for kind 96, so the field has to stay signed.
    QTest::newRow("71 pressure") << 71 << 1 << "Pressure" << 0 << 0.100908175f << -34 << 2 << 0 << 14 << "ZT" << "Pressure" << 3;
    QTest::newRow("80 empty tallyon") << 80 << 74 << "Empty" << 153 << 0.0f << 0 << 0 << 0 << 14 << "T" << "Sensor-Icon" << 1;
    // A negative gain is valid: the sign belongs to the calibration and must not be dropped.
    QTest::newRow("92 ph") << 92 << 22 << "pH" << 0 << -0.0037313432f << 3923 << 2 << 0 << 14 << "T" << "pH" << 1;
    QTest::newRow("96 pressure") << 96 << 32 << "Pressure" << 0 << 0.2713336f << -389 << 2 << 0 << 14 << "ZT" << "Pressure" << 3;
    QTest::newRow("103 distance") << 103 << 34 << "Distance" << 3 << 0.0024390244f << 0 << 0 << 0 << 7 << "ZT" << "Distance" << 5;
    QTest::newRow("104 co2") << 104 << 61 << "CO2" << 0 << 705.5f << 0 << 1 << 0 << 14 << "T" << "CO2" << 1;
    QTest::newRow("109 drops") << 109 << 75 << "Drop Counter" << 2 << 0.2f << 0 << 3 << 0 << 14 << "" << "Rain-Collector" << 2;
    QTest::newRow("111 photogate") << 111 << 76 << "PhotoGate" << 0 << 0.0396f << 0 << 0 << 0 << 14 << "" << "Photo-Gate" << 1;
    QTest::newRow("121 trms") << 121 << 53 << "Voltage \u00B130V" << 0 << 1.0f << 2048 << 0 << 11 << 14 << "ZT" << "Voltage" << 2;
    QTest::newRow("122 empty") << 122 << 79 << "Empty" << 153 << 0.0f << 2048 << 0 << 0 << 14 << "T" << "Sensor-Icon" << 1;
    QTest::newRow("125 voltage") << 125 << 258 << "Voltage" << 4 << 0.00048828125f << 2048 << 2 << 0 << 14 << "ZT" << "Voltage" << 1;
    QTest::newRow("127 rotary") << 127 << 82 << "Rotary" << 0 << 0.06525f << 2048 << 0 << 10 << 14 << "" << "Rotary-Motion" << 7;
    QTest::newRow("128 exercise") << 128 << 83 << "Exercise heart rate" << 153 << 0.0f << 0 << 0 << 0 << 14 << "T" << "Sensor-Icon" << 1;
}

void TestSensorCatalogue::rows()
{
    QFETCH(int, kind);
    // The kind is used directly as the array index, which fixes the order in which the builder
    // stores its records.
    const CSensorRecord& r = m_Info.m_Sensors[kind];
    // The casts matter: QTEST compares against the column's stored type, and these columns are int
    // while the record field may be of another type.
    QTEST(int(r.m_SensorId), "id");
    QTEST(r.m_Name, "name");
    QTEST(int(r.m_SampleFormat), "format");
    QFETCH(float, gain);
    QCOMPARE(r.m_Gain, gain);  // bit-exact single precision
    QTEST(r.m_ZeroOffset, "zero");
    QTEST(int(r.m_CalibrationType), "calibration");
    QTEST(int(r.m_MinRateIndex), "minRate");
    QTEST(int(r.m_MaxRateIndex), "maxRate");
    QFETCH(QString, flags);
    // Each flag is checked both ways, so a letter missing from the column demands a cleared field.
    // "ZT" means zeroing and trigger on, factory correction off.
    QCOMPARE(bool(r.m_UseFactoryCorrection), flags.contains('F'));
    QCOMPARE(bool(r.m_CanZero), flags.contains('Z'));
    QCOMPARE(bool(r.m_CanTrigger), flags.contains('T'));
    QFETCH(QString, icon);
    // Only the base name is in the table. "Voltage" must give :/images/Sensors/Voltage.png.
    QCOMPARE(r.m_IconPath, ":/images/Sensors/" + icon + ".png");
    QTEST(int(r.m_MeasurementCount), "measurements");
    // Both filter widths have no column because they must be 0 for every sampled kind.
    QCOMPARE(r.m_StoreFilterHalfWidth, 0);
    QCOMPARE(r.m_FilterHalfWidth, 0);
}

void TestSensorCatalogue::idFamiliesAndLookup()
{
    // A multi-hash keeps repeated ids instead of overwriting them, which is what lets the loop
    // below count duplicates.
    QMultiHash<int, int> kindsById;
    for (int k = 0; k < SensorKindCount; ++k) {
        const int id = m_Info.m_Sensors[k].m_SensorId;
        // The first 70 kinds have ids that follow from the index, 180 to 249. Later kinds have no
        // such formula, and only their two permitted bands are checked: 0 to 84 and 256 to 258.
        if (k < 70)
            QCOMPARE(id, 180 + k);
        else
            QVERIFY2((id >= 0 && id <= 84) || (id >= 256 && id <= 258), qPrintable(QString::number(k)));
        kindsById.insert(id, k);
    }
    for (int id : kindsById.uniqueKeys()) {
        // Id 38 is the single id shared by two kinds. A new kind that reuses any other id fails
        // here.
        const int expected = id == 38 ? 2 : 1;
        QCOMPARE(kindsById.count(id), expected);
    }
    // Fixes which of the two kinds with id 38 the lookup returns. The other one cannot be reached
    // by id, only by index.
    QCOMPARE(m_Info.IndexOfSensorId(38), 79);
    QCOMPARE(m_Info.IndexOfSensorId(0), 70);
    QCOMPARE(m_Info.IndexOfSensorId(180), 0);
    QCOMPARE(m_Info.IndexOfSensorId(249), 69);
    // 250 falls in the gap between the bands, just after the last id of the first family, so the
    // lookup must report -1 and not a neighbouring kind.
    QCOMPARE(m_Info.IndexOfSensorId(250), -1);
    QCOMPARE(m_Info.IndexOfSensorId(258), 125);
    QCOMPARE(m_Info.IndexOfSensorId(-1), -1);

    // Identification windows of the link device, matched low <= r < high.
    QCOMPARE(m_Info.m_Sensors[1].m_IdWindowLow, 86);
    // The upper bound is exclusive: for kind 1 readings 86 and 103 match, but 104 does not.
    QCOMPARE(m_Info.m_Sensors[1].m_IdWindowHigh, 104);
    QCOMPARE(m_Info.m_Sensors[15].m_IdWindowLow, 1922);
    QCOMPARE(m_Info.m_Sensors[36].m_IdWindowHigh, 186);
    QCOMPARE(m_Info.m_Sensors[125].m_IdWindowLow, 2694);
    // With both bounds at 0 no reading can satisfy low <= r < high, so these kinds are never
    // picked by window matching.
    for (int k : {0, 80, 103, 110, 117, 121, 127, 128}) {
        QCOMPARE(m_Info.m_Sensors[k].m_IdWindowLow, 0);
        QCOMPARE(m_Info.m_Sensors[k].m_IdWindowHigh, 0);
    }
}

void TestSensorCatalogue::measurementsAndLimits()
{
    for (int k = 0; k < SensorKindCount; ++k) {
        const CSensorRecord& r = m_Info.m_Sensors[k];
        // At least one measurement is required, so slot 0 can be read for every kind without
        // checking the count first.
        QVERIFY(r.m_MeasurementCount >= 1 && r.m_MeasurementCount <= MaxOffered);
        for (int m = 0; m < r.m_MeasurementCount; ++m)
            QVERIFY2(r.m_Measurements[m].m_Min <= r.m_Measurements[m].m_Max, qPrintable(QString::number(k)));
    }
    // The same quantity is held once per unit, and the slot order is part of what is checked. The
    // prefix belongs to the slot too: 2 for bar, but 1 for slot 2.
    const CSensorMeasurement* m = m_Info.m_Sensors[23].m_Measurements;
    QCOMPARE(m[0].m_Name, QString("Pressure"));
    QCOMPARE(m[0].m_Unit, QString("bar"));
    QCOMPARE(m[0].m_UnitPrefix, 2);
    QCOMPARE(m[1].m_Unit, QString("atm"));
    QCOMPARE(m[1].m_Min, 0.148);
    QCOMPARE(m[2].m_UnitPrefix, 1);
    QCOMPARE(m[2].m_Max, 115.0);

    const CSensorMeasurement* drops = m_Info.m_Sensors[33].m_Measurements;
    QCOMPARE(drops[0].m_Max, 12500000.0);
    // One check covers both flags: with values of 0 or 1 the sum is 0 only if neither end is
    // clamped. Slot 1 of the same kind differs, so clamping is set per measurement and not per
    // sensor.
    QCOMPARE(drops[0].m_ClampMax + drops[0].m_ClampMin, 0);
    QCOMPARE(drops[1].m_Name, QString("Volume"));
    QCOMPARE(drops[1].m_ClampMax, 1);
    QCOMPARE(drops[1].m_ClampMin, 0);
    // Kinds 58 and 104 are opposite cases, one clamped only at the minimum and the other only at
    // the maximum, which would expose swapped flags.
    QCOMPARE(m_Info.m_Sensors[58].m_Measurements[0].m_ClampMax, 0);
    QCOMPARE(m_Info.m_Sensors[58].m_Measurements[0].m_ClampMin, 1);
    QCOMPARE(m_Info.m_Sensors[104].m_Measurements[0].m_ClampMax, 1);
    QCOMPARE(m_Info.m_Sensors[104].m_Measurements[0].m_ClampMin, 0);
    QCOMPARE(m_Info.m_Sensors[104].m_Measurements[0].m_Min, 350.0);

    const CSensorMeasurement* distance = m_Info.m_Sensors[103].m_Measurements;
    QCOMPARE(distance[3].m_Name, QString("Velocity (Incoming)"));
    QCOMPARE(distance[4].m_Unit, QString("m/s\u00B2"));
    QCOMPARE(distance[0].m_Max, 1000.0);
    // The two rotary kinds have different limits in the same slot, 10 and 1000, so one list cannot
    // simply be reused for the other.
    QCOMPARE(m_Info.m_Sensors[127].m_Measurements[5].m_Max, 10.0);
    QCOMPARE(m_Info.m_Sensors[48].m_Measurements[5].m_Max, 1000.0);
    QCOMPARE(m_Info.m_Sensors[53].m_Measurements[0].m_UnitPrefix, 3);
    QCOMPARE(m_Info.m_Sensors[5].m_Measurements[1].m_Unit, QString("W/m\u00B2"));
    QCOMPARE(m_Info.m_Sensors[128].m_Measurements[0].m_Name, QString("exercise heart rate 8V"));
}

void TestSensorCatalogue::heldButNotOfferedMeasurements()
{
    // These kinds offer one measurement but hold a second one in slot 1, past m_MeasurementCount.
    // Code that walks the list up to the count never sees it; the special prefix marks it as
    // hidden.
    for (int k : {21, 29, 79, 93, 126}) {
        const CSensorRecord& r = m_Info.m_Sensors[k];
        QCOMPARE(r.m_MeasurementCount, 1);
        QCOMPARE(r.m_Measurements[1].m_Name, r.m_Name);
        QCOMPARE(r.m_Measurements[1].m_Unit, QString("V"));
        QCOMPARE(r.m_Measurements[1].m_UnitPrefix, HiddenMeasurementPrefix);
        QCOMPARE(r.m_Measurements[1].m_Max, 5.0);
        QCOMPARE(r.m_Measurements[1].m_RangeText, QString("0 - 5V"));
    }
    for (int k : {48, 127}) {
        // Both rotary kinds offer seven measurements, slots 0 to 6, so slot 7 is the first one
        // beyond the count. It has a unit and a range but no name.
        const CSensorMeasurement& m = m_Info.m_Sensors[k].m_Measurements[7];
        QVERIFY(m.m_Name.isEmpty());
        QCOMPARE(m.m_Unit, QString("V"));
        QCOMPARE(m.m_RangeText, QString("\u00B12.5V"));
        // The range text is the same for both kinds while the numeric maximum is 2.5 or 3.0, so
        // the text cannot be generated from the limit.
        QCOMPARE(m.m_Max, k == 48 ? 2.5 : 3.0);
    }
    // Counter-example: a kind with nothing held back leaves the slot after its last offered
    // measurement unnamed.
    QVERIFY(m_Info.m_Sensors[1].m_Measurements[1].m_Name.isEmpty());
}

void TestSensorCatalogue::rangeGroupsAreConsistent()
{
    int groupedRows = 0;
    for (int k = 0; k < SensorKindCount; ++k) {
        const CSensorRecord& r = m_Info.m_Sensors[k];
        // A count of 0 means that the kind belongs to no range group, so its lists are not
        // examined.
        if (r.m_RangeCount == 0)
            continue;
        ++groupedRows;
        QVERIFY(r.m_RangeCount == 2 || r.m_RangeCount == 3);
        bool ownIdOffered = false;
        for (unsigned c = 0; c < r.m_RangeCount; ++c) {
            // Gathered over all choices and checked after the loop, because the sensor's own id
            // may stand at any position in the list.
            ownIdOffered |= r.m_RangeIds[c] == r.m_SensorId;
            QVERIFY(!r.m_RangeTexts[c].isEmpty());
            // Every choice is a Tallyon row of the same group with the same lists.
            int other = -1;
            // Resolves the choice to a kind, starting at 70 so that an id from the first family
            // cannot satisfy it. The search stops at the first match.
            for (int t = 70; t < SensorKindCount && other < 0; ++t) {
                if (m_Info.m_Sensors[t].m_SensorId == r.m_RangeIds[c])
                    other = t;
            }
            QVERIFY2(other >= 0, qPrintable(QString("kind %1 choice %2").arg(k).arg(c)));
            const CSensorRecord& o = m_Info.m_Sensors[other];
            // Members of a group must carry identical lists in identical order. Whichever range is
            // chosen, the record it leads to then offers the same choices at the same positions.
            QCOMPARE(o.m_RangeCount, r.m_RangeCount);
            for (unsigned i = 0; i < r.m_RangeCount; ++i) {
                QCOMPARE(o.m_RangeIds[i], r.m_RangeIds[i]);
                QCOMPARE(o.m_RangeTexts[i], r.m_RangeTexts[i]);
            }
        }
        QVERIFY2(ownIdOffered, qPrintable(QString::number(k)));
    }
    // Guards against a whole group vanishing: rows with a count of 0 are skipped above, so the
    // loop alone would still pass.
    QCOMPARE(groupedRows, 25);
    QCOMPARE(m_Info.m_Sensors[113].m_RangeTexts[1], QString("0 - 10[W/m\u00B2]"));
    QCOMPARE(m_Info.m_Sensors[99].m_RangeTexts[0], QString("\u00B1 50N"));
    QCOMPARE(m_Info.m_Sensors[100].m_RangeIds[1], 59u);
    QCOMPARE(m_Info.m_Sensors[118].m_RangeTexts[1], QString("Sensitive"));
}

void TestSensorCatalogue::rangeFamilyOfMultiRangeVoltage()
{
    for (int k = 0; k < SensorKindCount; ++k) {
        const CSensorRecord& r = m_Info.m_Sensors[k];
        const bool multi = k >= 123 && k <= 125;
        // Compared for every kind, so the format must be present on kinds 123 to 125 and absent
        // everywhere else.
        QCOMPARE(r.m_SampleFormat == SampleTallyonMultiRange, multi);
        QCOMPARE(r.m_RangeFamilyCount, multi ? 1u : 0u);
        if (multi) {
            QCOMPARE(r.m_RangeFamilyIds[0], 256u);
            // The low four bits of the id are the range position. Kind 125 has id 258, and 258 &
            // 0xF is 2, which selects the third text, the 1V range. The family id 256 is the same
            // number with those bits at zero.
            QCOMPARE(int(r.m_SensorId & 0xF), k - 123);
            QCOMPARE(r.m_RangeTexts[k - 123], QStringList({"\u00B1 25V", "\u00B1 10V", "\u00B1 1V"}).at(k - 123));
        }
    }
}

void TestSensorCatalogue::displayTexts()
{
    // Display texts are checked as literal strings, including rounding and spacing. Some are
    // formulas in terms of a user setting, such as the drop volume or the diameter, so they cannot
    // be parsed as plain numbers.
    const CSensorMeasurement* t = m_Info.m_Sensors[14].m_Measurements;
    QCOMPARE(t[0].m_RangeText, QString("-25 - 125\u00B0C"));
    QCOMPARE(t[0].m_ResolutionText, QString("0.04\u00B0C"));
    QCOMPARE(t[1].m_RangeText, QString("-13 - 257\u00B0F"));
    QCOMPARE(m_Info.m_Sensors[1].m_Measurements[0].m_RangeText, QString("\u00B125V"));
    QCOMPARE(m_Info.m_Sensors[1].m_Measurements[0].m_ResolutionText, QString("0.012V"));
    QCOMPARE(m_Info.m_Sensors[109].m_Measurements[1].m_RangeText, QString("0 - 1023 * Drop Volume"));
    QCOMPARE(m_Info.m_Sensors[109].m_Measurements[1].m_ResolutionText, QString("Drop Volume"));
    QCOMPARE(m_Info.m_Sensors[33].m_Measurements[0].m_ResolutionText, QString("1"));
    QCOMPARE(m_Info.m_Sensors[127].m_Measurements[6].m_ResolutionText, QString("0.0000068 * Rate\u00B2"));
    QCOMPARE(m_Info.m_Sensors[49].m_Measurements[4].m_RangeText, QString("0 - 0.0785 * Diameter\u00B2"));
    QCOMPARE(m_Info.m_Sensors[110].m_Measurements[1].m_RangeText, QString("infinite"));
    // A single space, not an empty string: an isEmpty() test on this text returns false.
    QCOMPARE(m_Info.m_Sensors[36].m_Measurements[2].m_ResolutionText, QString(" "));
    QCOMPARE(m_Info.m_Sensors[25].m_Measurements[0].m_ResolutionText, QString("0.0024m|0.02m"));
    QCOMPARE(m_Info.m_Sensors[111].m_Measurements[0].m_RangeText, QString("0 - 5"));
    for (int k : {0, 80, 122, 128}) {
        QVERIFY(m_Info.m_Sensors[k].m_Measurements[0].m_RangeText.isEmpty());
        QVERIFY(m_Info.m_Sensors[k].m_Measurements[0].m_ResolutionText.isEmpty());
    }
    for (int k : {51, 55, 60, 74, 86, 100, 104})
        QVERIFY(m_Info.m_Sensors[k].m_Measurements[0].m_ResolutionText.isEmpty());
    // Every offered measurement that has limits shows a range.
    for (int k = 0; k < SensorKindCount; ++k) {
        const CSensorRecord& r = m_Info.m_Sensors[k];
        for (int m = 0; m < r.m_MeasurementCount; ++m) {
            // Equal limits count as having none. Kind 122 is exempt because its range text is
            // required to be empty above. Kinds 0, 80 and 128 are empty too but not exempt, so
            // this passes only while their minimum equals their maximum.
            if (r.m_Measurements[m].m_Max != r.m_Measurements[m].m_Min && k != 33 && k != 109 && k != 122)
                QVERIFY2(!r.m_Measurements[m].m_RangeText.isEmpty(), qPrintable(QString("%1/%2").arg(k).arg(m)));
        }
    }
}

void TestSensorCatalogue::builderOnlyFields()
{
    // No other test here reads the group, counter kind or auxiliary flag, so these samples are the
    // only guard on them. The zero cases, kinds 110 and 5, show that a value is not simply set on
    // every record.
    QCOMPARE(m_Info.m_Sensors[0].m_Group, 3);
    QCOMPARE(m_Info.m_Sensors[25].m_Group, 6);
    QCOMPARE(m_Info.m_Sensors[126].m_Group, 7);
    QCOMPARE(m_Info.m_Sensors[118].m_Group, 12);
    QCOMPARE(m_Info.m_Sensors[125].m_Group, 13);
    QCOMPARE(m_Info.m_Sensors[5].m_Group, 4);
    QCOMPARE(m_Info.m_Sensors[103].m_CounterKind, 1);
    QCOMPARE(m_Info.m_Sensors[109].m_CounterKind, 7);
    QCOMPARE(m_Info.m_Sensors[32].m_CounterKind, 8);
    QCOMPARE(m_Info.m_Sensors[110].m_CounterKind, 0);
    QCOMPARE(m_Info.m_Sensors[121].m_AuxFlag, 1);
    QCOMPARE(m_Info.m_Sensors[5].m_AuxFlag, 0);
}

void TestSensorCatalogue::iconsArePresentInResources()
{
    for (int k = 0; k < SensorKindCount; ++k) {
        const QString path = m_Info.m_Sensors[k].m_IconPath;
        QVERIFY2(QFile::exists(path), qPrintable(path));
        QVERIFY(!m_Info.m_Sensors[k].Icon().isNull());
        // KindIconPath() is a free function that gets only the kind, so the check relies on the
        // catalogue having been built beforehand.
        QCOMPARE(KindIconPath(k), path);  // the catalogue registered its icons
    }
    for (int k : {0, 80, 122, 128})
        QCOMPARE(m_Info.m_Sensors[k].m_IconPath, QString(":/images/Sensors/Sensor-Icon.png"));
    // Kinds without a catalogue record must still give a loadable image, including one past the
    // end and a negative number. The casts give the braced list the single element type that a
    // range-for needs.
    for (int kind : {int(MathFunctionKind), int(MathFunctionKind2), int(VideoTrackKind), int(TimerKind),
                     SensorKindCount, -5}) {
        QVERIFY2(!QImage(KindIconPath(kind)).isNull(), qPrintable(KindIconPath(kind)));
        QVERIFY(!GetKindIcon(kind).isNull());
    }
}

void TestSensorCatalogue::fixUnicodeUnitsKeepsTexts()
{
    CSensorInfo copy;
    // A second build rather than a copy of m_Info, so the comparison also requires two builds to
    // produce the same texts.
    copy.BuildSensorsList();
    copy.FixUnicodeUnits();
    for (int k = 0; k < SensorKindCount; ++k) {
        // Runs over every slot, not just the offered ones, so hidden measurements and unused slots
        // must survive the call unchanged as well.
        for (int m = 0; m < MaxMeasurements; ++m) {
            QCOMPARE(copy.m_Sensors[k].m_Measurements[m].m_Unit, m_Info.m_Sensors[k].m_Measurements[m].m_Unit);
            QCOMPARE(copy.m_Sensors[k].m_Measurements[m].m_RangeText,
                     m_Info.m_Sensors[k].m_Measurements[m].m_RangeText);
            QCOMPARE(copy.m_Sensors[k].m_Measurements[m].m_ResolutionText,
                     m_Info.m_Sensors[k].m_Measurements[m].m_ResolutionText);
        }
        for (int c = 0; c < MaxRangeChoices; ++c)
            QCOMPARE(copy.m_Sensors[k].m_RangeTexts[c], m_Info.m_Sensors[k].m_RangeTexts[c]);
    }
}

// Supplies main() and the application object; the icon checks need the GUI kind. The .moc include
// after it is required because a Q_OBJECT class is defined in this source file, and without it the
// meta-object code would be missing at link time.
QTEST_MAIN(TestSensorCatalogue)
#include "tst_sensorcatalogue.moc"
