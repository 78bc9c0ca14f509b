/*
 * Checks the list and text builders of SetupLists against tables of expected results: sample
 * counts, sampling rates, duration texts and the sorted sensor names. Each check passes in a
 * logger type or a value and compares the lists or text that come back. Only the rate check needs
 * a set-up and a catalogue, which it builds afresh for each row from the two helpers below, so no
 * state passes between rows.
 */
#include "Core/Data/SetupInfo.h"
#include "Core/Sensors/SensorInfo.h"
#include "Gui/Setup/SetupLists.h"

#include <QtTest>

namespace {
// A catalogue of a few kinds whose rate limits the test sets.
struct Catalogue : CSensorInfo {
    Catalogue()
    {
        // Every kind starts with the full range 0 to 14, so a test has to narrow only the kind it
        // selects.
        for (int k = 0; k < SensorKindCount; ++k) {
            m_Sensors[k].m_MaxRateIndex = 14;
            m_Sensors[k].m_MinRateIndex = 0;
            m_Sensors[k].m_MeasurementCount = 1;
        }
    }
};

// A set-up of `sensors` sensors of `kind`, each with its one measurement on
// when `enabled`.
void Select(CSetupInfo* setup, int kind, int sensors, bool enabled)
{
    // A count of 0 leaves the list empty, which is a different case from sensors whose measurement
    // is off. The rate rows use both.
    for (int i = 0; i < sensors; ++i) {
        auto* s = new CSelectedSensor;
        s->m_nSensorKind = kind;
        auto* m = new CSelectedMeasurement;
        m->m_bEnabled = enabled;
        s->m_Measurements << m;
        setup->m_SelectedSensorList << s;
    }
}
}  // namespace

// Qt Test pairs each slot with the one of the same name plus "_data" and runs it once per row, so
// the two must be renamed together. The names and types in QFETCH must match the columns.
class TestSetupLists : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sampleCounts_data()
    {
        QTest::addColumn<double>("type");
        QTest::addColumn<QList<int>>("tail");
        QTest::addColumn<int>("size");
        QTest::newRow("link device") << 12.0 << QList<int>{20000, 32000} << 13;
        QTest::newRow("Tallyon") << 70.0 << QList<int>{20000, 100000, 250000} << 14;
        QTest::newRow("unknown") << 0.0 << QList<int>{20000, 100000, 250000} << 14;
    }
    void sampleCounts()
    {
        QFETCH(double, type);
        QFETCH(QList<int>, tail);
        QFETCH(int, size);
        QList<int> counts;
        QStringList texts;
        SetupLists::SampleCounts(type, &counts, &texts);
        QCOMPARE(counts.size(), size);
        // Compares only the end of the list, where the logger types differ: with 14 counts and a
        // tail of 3, it takes the entries from index 11.
        QCOMPARE(counts.mid(size - tail.size()), tail);
        QCOMPARE(counts.first(), 10);
        QCOMPARE(texts.at(4), QStringLiteral("200"));
    }

    void rates_data()
    {
        QTest::addColumn<double>("type");
        QTest::addColumn<int>("sensors");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("slowest");
        QTest::addColumn<int>("fastest");
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<QString>("lastText");
        const QList<int> upTo11{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
        // The last text shows how the enabled channels share the top rate: 10000 / 3 is cut to
        // 3333 here, and 100000 / 4 gives 25000 for the Tallyon.
        QTest::newRow("link device, 3 channels") << 12.0 << 3 << true << 0 << 12 << (upTo11 + QList<int>{14})
                                                 << "3333 samples per second";
        // The three sensors are present but their measurements are off, so the undivided 10000 is
        // expected and the last code is 12 instead of 14.
        QTest::newRow("link device, no channel") << 12.0 << 3 << false << 0 << 12 << (upTo11 + QList<int>{12})
                                                 << "10000 samples per second";
        QTest::newRow("Tallyon, 4 channels") << 70.0 << 4 << true << 0 << 14 << (upTo11 + QList<int>{12, 14})
                                             << "25000 samples per second";
        QTest::newRow("Tallyon, no channel") << 70.0 << 0 << true << 0 << 14 << (upTo11 + QList<int>{12, 13})
                                             << "100000 samples per second";
        QTest::newRow("other logger") << 0.0 << 2 << true << 0 << 14 << (upTo11 + QList<int>{12})
                                      << "10000 samples per second";
        QTest::newRow("slow sensor 5 to 9") << 70.0 << 1 << true << 5 << 9 << QList<int>{5, 6, 7, 8, 9}
                                            << "100 samples per second";
    }
    void rates()
    {
        QFETCH(double, type);
        QFETCH(int, sensors);
        QFETCH(bool, enabled);
        QFETCH(int, slowest);
        QFETCH(int, fastest);
        QFETCH(QList<int>, codes);
        QFETCH(QString, lastText);
        Catalogue catalogue;
        // The index must be the kind given to Select below, or the row's limits would not apply to
        // the selected sensors.
        catalogue.m_Sensors[7].m_MinRateIndex = quint16(slowest);
        catalogue.m_Sensors[7].m_MaxRateIndex = quint16(fastest);
        CSetupInfo setup;
        Select(&setup, 7, sensors, enabled);
        QList<int> got;
        QStringList texts;
        SetupLists::Rates(setup, catalogue, type, &got, &texts);
        QCOMPARE(got, codes);
        QCOMPARE(texts.last(), lastText);
        QCOMPARE(texts.size(), got.size());
    }

    void duration_data()
    {
        QTest::addColumn<float>("seconds");
        QTest::addColumn<QString>("text");
        // Units that come to zero are left out, except that a zero duration still reads "0
        // seconds". For example, 90061 is 86400 + 3600 + 60 + 1 and names all four units, while
        // 86401 skips hours and minutes. Unit names stay plural even after 1.
        QTest::newRow("0") << 0.0f << "0 seconds";
        QTest::newRow("12.5") << 12.5f << "12.5 seconds";
        QTest::newRow("59.5") << 59.5f << "59.5 seconds";
        QTest::newRow("60") << 60.0f << "1 minutes";
        QTest::newRow("100") << 100.0f << "1 minutes 40 seconds";
        QTest::newRow("3600") << 3600.0f << "1 hours";
        QTest::newRow("3601") << 3601.0f << "1 hours 1 seconds";
        QTest::newRow("5400") << 5400.0f << "1 hours 30 minutes";
        QTest::newRow("86400") << 86400.0f << "1 days";
        QTest::newRow("86401") << 86401.0f << "1 days 1 seconds";
        QTest::newRow("90001") << 90001.0f << "1 days 1 hours 1 seconds";
        QTest::newRow("90061") << 90061.0f << "1 days 1 hours 1 minutes 1 seconds";
        QTest::newRow("not a number") << std::nanf("") << "0 seconds";
    }
    void duration()
    {
        QFETCH(float, seconds);
        QFETCH(QString, text);
        QCOMPARE(SetupLists::DurationText(seconds), text);
    }

    void nameCellItems_data()
    {
        QTest::addColumn<double>("type");
        QTest::addColumn<bool>("keepAll");
        QTest::addColumn<QList<int>>("missing");
        QTest::newRow("Tallyon") << 70.0 << false << QList<int>{21, 23, 25, 48, 61};
        QTest::newRow("Tallyon, kind 122 on the row") << 70.0 << true << QList<int>{25};
        QTest::newRow("link device") << 12.0 << false << QList<int>{};
    }
    void nameCellItems()
    {
        QFETCH(double, type);
        QFETCH(bool, keepAll);
        QFETCH(QList<int>, missing);
        QStringList display;
        // Letters run backwards from z as the kind rises, so a list left in kind order fails the
        // sorting check. They repeat every 26 kinds, which also gives equal names, such as kinds 1
        // and 27.
        for (int k = 0; k < SensorKindCount; ++k)
            display << QStringLiteral("%1 sensor").arg(QChar('z' - k % 26));
        display[3] = QStringLiteral("alpha");
        display[4] = QStringLiteral("Alpha");  // equal names: the higher kind first
        QStringList names;
        QList<int> kinds;
        SetupLists::NameCellItems(display, QStringLiteral("No Sensor"), type, keepAll, &names, &kinds);
        QCOMPARE(kinds.first(), 0);
        QCOMPARE(names.first(), QStringLiteral("No Sensor"));
        QCOMPARE(kinds.size(), names.size());
        // Kinds 0 to 69 can be offered, and the "No Sensor" entry counts as kind 0. Five missing
        // kinds therefore leave 65 entries.
        QCOMPARE(kinds.size(), 70 - missing.size());
        for (int k : missing)
            QVERIFY(!kinds.contains(k));
        for (int k = 70; k < SensorKindCount; ++k)
            QVERIFY(!kinds.contains(k));
        QCOMPARE(kinds.indexOf(4), kinds.indexOf(3) - 1);
        // Starts at 2 so that the first pair is entries 1 and 2, because "No Sensor" stays on top
        // whatever its spelling. Upper case makes the order ignore case, and equal names are
        // allowed.
        for (int i = 2; i < names.size(); ++i)
            QVERIFY(names.at(i - 1).toUpper() <= names.at(i).toUpper());
    }
};

QTEST_MAIN(TestSetupLists)
#include "tst_setuplists.moc"
