/*
 * Checks CSensorsDefinition as a table of at most ten sensor definitions kept in a QDataStream
 * file: what it creates when the file is missing, the whole-number scaling it derives, and how it
 * answers good and bad files. init() gives each test function and data row an empty temporary
 * directory, so constructing an object on Path() starts by creating the default file there. The
 * reader tests then overwrite that file and call LoadFile on the same object, which shows what a
 * failed load leaves in memory.
 */
#include "Core/Sensors/SensorsDefinition.h"

#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestSensorsDefinition : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void missingFileGetsDefaults();
    void defaultScaling_data();
    void defaultScaling();
    void scalingEdges_data();
    void scalingEdges();
    void findBestRatio();
    void roundTripThroughFile();
    void readerResults_data();
    void readerResults();
    void addAndEdit();

private:
    QString Path(const char* name = "Defined Sensors.ds") const { return m_Dir->filePath(name); }
    void WriteFile(const QString& path, const QString& header, qint16 count, int records, bool cutShort);

    std::unique_ptr<QTemporaryDir> m_Dir;
};

void TestSensorsDefinition::init()
{
    m_Dir.reset(new QTemporaryDir);
    QVERIFY(m_Dir->isValid());
}

// The records written are separate from the count so that a file can promise more than it holds:
// count 4 with three records and cutShort ends inside the fourth. A failed QVERIFY here leaves
// only this helper, not the calling test.
void TestSensorsDefinition::WriteFile(const QString& path, const QString& header, qint16 count, int records,
                                      bool cutShort)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QDataStream out(&file);
    out << header << count;
    for (int i = 0; i < records; ++i) {
        // The two values come first, then the two voltages. 1.0 * i keeps the first one a double,
        // eight bytes in the stream, where a bare i would write four.
        out << QString("S%1").arg(i) << QString("u") << 1.0 * i << 2.0 << 0.0 << 5.0;
        out << qint32(1) << qint32(2) << qint32(3) << qint32(4);
    }
    if (cutShort)
        out << QString("Half");
    file.close();
}

void TestSensorsDefinition::missingFileGetsDefaults()
{
    {
        CSensorsDefinition defs(Path());
        QCOMPARE(defs.LastLoadResult(), CSensorsDefinition::CreatedDefaults);
        QCOMPARE(defs.GetCount(), short(10));
        QVERIFY(QFile::exists(Path()));
        QCOMPARE(defs.GetName(2), QString("Charge \u00B10.25"));
        // Six letters, a space, the sign and the five characters of 0.025 make 13; a sign misread
        // as two characters would give 14.
        QCOMPARE(defs.GetName(9).size(), 13);  // the plus-minus sign is one character
        QCOMPARE(defs.GetDefinition(7).m_Unit, QString("V"));
        QVERIFY(!defs.CanAdd());
        QVERIFY(!defs.AddDefinition("Eleventh"));
        QCOMPARE(defs.GetCount(), short(10));
    }
    // The default name resolves against the working directory.
    CSensorsDefinition* unnamed = nullptr;
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(m_Dir->path());
    // The first block has already created this file. Without removing it, the exists check below
    // would pass even if the constructor wrote nothing.
    QFile::remove(Path());
    unnamed = new CSensorsDefinition;
    QCOMPARE(unnamed->GetFileName(), QString("Defined Sensors.ds"));
    QVERIFY(QFile::exists(Path()));
    delete unnamed;
    QDir::setCurrent(cwd);
}

void TestSensorsDefinition::defaultScaling_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("num");
    QTest::addColumn<int>("den");
    // Holds the scale divided by ten in whole numbers: scale 1 gives 0, scale 10 gives 1 and the
    // cap of 1000 gives 100.
    QTest::addColumn<int>("scaleDiv10");
    QTest::addColumn<int>("offset");
    QTest::newRow("CO2, scale 1") << 1 << 166 << 17 << 0 << 0;
    QTest::newRow("Turbidity") << 6 << 188 << 77 << 1 << 800;
    QTest::newRow("Soil") << 8 << 166 << 41 << 1 << 1960;
    QTest::newRow("Charge, scale capped at 1000") << 2 << 104 << 213 << 100 << 0;
}

void TestSensorsDefinition::defaultScaling()
{
    QFETCH(int, index);
    CSensorsDefinition defs(Path());
    const CNamePairRecord r = defs.GetDefinition(index);
    QTEST(r.m_RatioNum, "num");
    QTEST(r.m_RatioDen, "den");
    QTEST(r.m_ScaleDiv10, "scaleDiv10");
    QTEST(r.m_OffsetCounts, "offset");
}

void TestSensorsDefinition::scalingEdges_data()
{
    QTest::addColumn<double>("value1");
    QTest::addColumn<double>("value2");
    QTest::addColumn<double>("volts2");
    QTest::addColumn<int>("scaleDiv10");
    QTest::addColumn<int>("num");
    QTest::addColumn<int>("den");
    // Value at 5 V of 0 or less, or 100000 or more: no scale, ratio 1/255.
    QTest::newRow("negative at 5 V") << 0.0 << -10.0 << 5.0 << 0 << 1 << 255;
    QTest::newRow("100000 at 5 V") << 0.0 << 100000.0 << 5.0 << 0 << 1 << 255;
    QTest::newRow("equal voltages") << 0.0 << 10.0 << 0.0 << 0 << 1 << 255;
    // From above 10000 to below 100000 the scale is 1.
    QTest::newRow("50000 at 5 V") << 0.0 << 50000.0 << 5.0 << 0 << 244 << 5;  // 48.828 ~ 244/5
}

void TestSensorsDefinition::scalingEdges()
{
    QFETCH(double, value1);
    QFETCH(double, value2);
    QFETCH(double, volts2);
    CSensorsDefinition defs(Path());
    // Arguments run voltages first, then values, the reverse of the file's order. The first
    // voltage stays 0, so with volts2 at 5 value2 is the value at 5 V.
    defs.SetDefinition(0, "Test", "x", 0.0, volts2, value1, value2);
    defs.ComputeScaling(0);
    const CNamePairRecord* r = defs.GetDefinitionAt(0);
    QTEST(r->m_ScaleDiv10, "scaleDiv10");
    QTEST(r->m_RatioNum, "num");
    QTEST(r->m_RatioDen, "den");
    QCOMPARE(r->m_OffsetCounts, 0);
}

void TestSensorsDefinition::findBestRatio()
{
    int p = 0, q = 0;
    // No ratio of positive whole numbers equals 0, so the small end, 1/255, is expected; 300 is
    // likewise held at 255/1.
    CSensorsDefinition::FindBestRatio(0.0, p, q);
    QCOMPARE(p, 1);
    QCOMPARE(q, 255);
    CSensorsDefinition::FindBestRatio(300.0, p, q);
    QCOMPARE(p, 255);
    QCOMPARE(q, 1);
    // 1/2, 2/4 and 3/6 all hit 0.5 exactly, and 1/2 has to win.
    CSensorsDefinition::FindBestRatio(0.5, p, q);  // ties keep the smallest numerator
    QCOMPARE(p, 1);
    QCOMPARE(q, 2);
}

void TestSensorsDefinition::roundTripThroughFile()
{
    {
        CSensorsDefinition defs(Path());
        defs.SetDefinition(3, "Lamp", "cd", 0.5, 4.5, 10, 90);
        QVERIFY(defs.SaveFile());
    }
    CSensorsDefinition again(Path());
    QCOMPARE(again.LastLoadResult(), CSensorsDefinition::Loaded);
    QCOMPARE(again.GetCount(), short(10));
    const CNamePairRecord r = again.GetDefinition(3);
    QCOMPARE(r.m_Name, QString("Lamp"));
    QCOMPARE(r.m_Unit, QString("cd"));
    QCOMPARE(r.m_Volts1, 0.5);
    QCOMPARE(r.m_Value2, 90.0);
    QCOMPARE(again.GetDefinition(6).m_OffsetCounts, 800);
    // Values are written before voltages.
    QFile file(Path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QDataStream in(&file);
    QString header, name, unit;
    qint16 count = 0;
    double first = 0;
    in >> header >> count >> name >> unit >> first;
    QCOMPARE(header, QString("SensorsDefinitionFile v.1.2"));
    QCOMPARE(count, qint16(10));
    QCOMPARE(name, QString("Sound"));
    QCOMPARE(first, 40.0);
}

void TestSensorsDefinition::readerResults_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("records");
    QTest::addColumn<bool>("cutShort");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("countAfter");
    QTest::addColumn<QString>("name0");
    QTest::addColumn<QString>("name1");
    const QString v12 = "SensorsDefinitionFile v.1.2";
    const int loaded = CSensorsDefinition::Loaded;
    const int badHeader = CSensorsDefinition::BadHeader;
    // What is in memory: the defaults with definition 1 renamed "Changed".
    // Only a sound file replaces it.
    QTest::newRow("two records") << v12 << 2 << 2 << false << loaded << 2 << "S0" << "S1";
    // A count of 0 is a good file. Loading overwrites just the slots it has records for, so the
    // old names stay readable behind a count of 0.
    QTest::newRow("no records") << v12 << 0 << 0 << false << loaded << 0 << "Sound" << "Changed";
    QTest::newRow("version 2.0 reads like 1.2") << "SensorsDefinitionFile v.2.0" << 1 << 1 << false << loaded << 1 << "S0" << "Changed";
    // Count 99 with no records shows that an old header settles the matter: the defaults replace
    // what is in memory, and Changed gives way to CO2.
    QTest::newRow("version 1.1 gives defaults") << "SensorsDefinitionFile v.1.1" << 99 << 0 << false
                                                << int(CSensorsDefinition::DefaultsForOldVersion) << 10 << "Sound" << "CO2";
    QTest::newRow("version 0.9") << "SensorsDefinitionFile v.0.9" << 1 << 1 << false << badHeader << 10 << "Sound" << "Changed";
    QTest::newRow("other header") << "SensorsDefinitionFilf v.1.2" << 1 << 1 << false << badHeader << 10 << "Sound" << "Changed";
    QTest::newRow("header without version") << "SensorsDefinitionFile v." << 1 << 1 << false << badHeader << 10 << "Sound" << "Changed";
    QTest::newRow("count 11") << v12 << 11 << 11 << false << int(CSensorsDefinition::BadCount) << 10 << "Sound" << "Changed";
    QTest::newRow("count -1") << v12 << -1 << 0 << false << int(CSensorsDefinition::BadCount) << 10 << "Sound" << "Changed";
    // Three whole records precede the cut, yet name0 stays Sound: no record may reach memory until
    // all of them have been read.
    QTest::newRow("truncated record") << v12 << 4 << 3 << true << int(CSensorsDefinition::Truncated) << 10 << "Sound" << "Changed";
    // -1 records tells readerResults to leave the count out as well, so the -2 is not written.
    QTest::newRow("no count") << v12 << -2 << -1 << false << int(CSensorsDefinition::Truncated) << 10 << "Sound" << "Changed";
}

void TestSensorsDefinition::readerResults()
{
    QFETCH(QString, header);
    QFETCH(int, count);
    QFETCH(int, records);
    QFETCH(bool, cutShort);
    CSensorsDefinition defs(Path());
    defs.SetDefinition(1, "Changed", "", 0, 1, 0, 1);
    if (records < 0) {
        // Only the header: the file ends before the count.
        QFile file(Path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QDataStream out(&file);
        out << header;
    } else {
        // Opening with WriteOnly truncates, so nothing is left of the default file that the
        // constructor wrote. The file is closed again before LoadFile reads it.
        WriteFile(Path(), header, qint16(count), records, cutShort);
    }
    QTEST(int(defs.LoadFile()), "result");
    QTEST(int(defs.GetCount()), "countAfter");
    QTEST(defs.GetName(0), "name0");
    QTEST(defs.GetName(1), "name1");
}

void TestSensorsDefinition::addAndEdit()
{
    CSensorsDefinition defs(Path());
    // A bad index gets three different answers: the pointer is null, the copy is definition 0 and
    // the name is empty. Index 10 is one past the last of ten.
    QCOMPARE(defs.GetDefinitionAt(10), nullptr);
    QCOMPARE(defs.GetDefinitionAt(-1), nullptr);
    QCOMPARE(defs.GetDefinition(42).m_Name, QString("Sound"));
    QVERIFY(defs.GetName(10).isEmpty());
    defs.SetDefinition(10, "Nope", "", 0, 1, 0, 1);
    // Writing to index 10 must neither add an entry nor spill into the last one.
    QCOMPARE(defs.GetName(9), QString("Charge \u00B10.025"));
}

QTEST_GUILESS_MAIN(TestSensorsDefinition)
#include "tst_sensorsdefinition.moc"
