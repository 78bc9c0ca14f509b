/*
 * Drives CSettings through a real file on disk and checks both what a fresh object reads and what
 * a save leaves behind. Constructing a CSettings loads the settings file and Save() writes it, so
 * a test prepares the file first and builds the object afterwards. The path, found once in
 * initTestCase(), is shared by the tests, and init() deletes the file there before each of them.
 * The full-disk test instead points its object at a file on a disk of its own.
 */
#include "Core/Data/Settings.h"
#include "FullDisk.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// The sensor set-up settings survive a restart through "SV4Settings.ini";
// a file that cannot be used gives the defaults.
class TestSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void missingFileGivesDefaults();
    void roundTrip();
    void readsWhatTheFileHolds_data();
    void readsWhatTheFileHolds();
    void resetPortSavesDefaultsForThatPortOnly();
    void outOfRangeIsIgnored();
    void fullDiskKeepsOldFile();
    void linkReplacedNotWrittenThrough();

private:
    static bool IsDefault(const CSettings& s);
    QString m_Path;
};

void TestSettings::initTestCase()
{
    // Test mode has to be on before the first CSettings takes its path. Otherwise m_Path would
    // name the user's own settings and init() would delete them. If a check here fails, QtTest
    // does not run the tests.
    QStandardPaths::setTestModeEnabled(true);
    m_Path = CSettings().m_FileName;
    QVERIFY(m_Path.endsWith(QLatin1String("/SV4Settings.ini")));
    QVERIFY(m_Path.startsWith(QStandardPaths::writableLocation(QStandardPaths::ConfigLocation)));
}

void TestSettings::init()
{
    // QtTest calls this before each test and each data row, so no row sees the file of the one
    // before.
    QFile::remove(m_Path);
}

// A port is at its defaults when its kind is 0, measurement 0 is on and the others are off; hence
// the comparison with (m == 0).
bool TestSettings::IsDefault(const CSettings& s)
{
    for (int p = 0; p < CSettings::Ports; ++p) {
        if (s.GetSensorKind(p) != 0)
            return false;
        for (int m = 0; m < CSettings::Measurements; ++m)
            if (s.IsActive(p, m) != (m == 0))
                return false;
    }
    return true;
}

void TestSettings::missingFileGivesDefaults()
{
    CSettings s;
    QVERIFY(IsDefault(s));
    QVERIFY(s.m_LastPortName.isEmpty());
    QCOMPARE(s.m_nLastPortValid, 0);
}

void TestSettings::roundTrip()
{
    {
        CSettings s;
        // Port 13 and measurement 19 are the highest valid indexes, so the last entry has to be
        // stored too. Switching off measurement 0 of port 0 checks that a stored false wins over
        // the default true.
        s.SetSensorKind(13, 128);
        s.SetActive(13, 19, true);
        s.SetActive(0, 0, false);
        s.m_LastPortName = "COM7";
        s.Save();
    }
    QFile f(m_Path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray first = f.readAll();
    f.close();

    CSettings again;
    QCOMPARE(again.GetSensorKind(13), 128);
    QVERIFY(again.IsActive(13, 19));
    QVERIFY(!again.IsActive(0, 0));
    QVERIFY(again.m_LastPortName.isEmpty());  // never stored
    again.Save();
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), first);  // saving twice writes the same file
    QSettings raw(m_Path, QSettings::IniFormat);
    QCOMPARE(raw.value("Version").toDouble(), 1.0);
    // Ports left at their defaults are written as well: just 0 and 13 were changed, yet there is a
    // group for each of the 14.
    QCOMPARE(raw.childGroups().size(), 14);
}

// A save on a full disk leaves the settings file as it was, not cut or
// empty; the choices stay in memory.
void TestSettings::fullDiskKeepsOldFile()
{
    CSettings s;
    s.SetSensorKind(2, 17);
    // Declared before f, so that f, still open at the end, is closed before the disk object is
    // destroyed.
    CFullDisk disk;
    s.m_FileName = disk.FilePath(QStringLiteral("SV4Settings.ini"));
    // This save needs the free space: it puts kind 17 in the file, the content that has to outlast
    // the failed save of kind 18.
    s.Save();
    QFile f(s.m_FileName);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray old = f.readAll();
    f.close();
    QVERIFY(old.contains("SensorInfoIndex=17"));
    QVERIFY(disk.Fill());
    s.SetSensorKind(2, 18);
    s.Save();
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), old);
    QCOMPARE(s.GetSensorKind(2), 18);
}

void TestSettings::readsWhatTheFileHolds_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("kind3");
    QTest::addColumn<QList<int>>("active3");
    // A missing key keeps its default: measurement 0 is not named and stays on, so switching on 2
    // gives {0, 2}.
    QTest::newRow("partial group, no version")
        << QByteArray("[channel3]\nSensorInfoIndex=17\nMeasurement2Active=true\n") << 17 << QList<int>{0, 2};
    QTest::newRow("version 2 loads the same")
        << QByteArray("Version=2\n[channel3]\nSensorInfoIndex=17\nMeasurement2Active=true\n") << 17
        << QList<int>{0, 2};
    QTest::newRow("measurement 0 switched off")
        << QByteArray("[channel3]\nSensorInfoIndex=5\nMeasurement0Active=false\n") << 5 << QList<int>{};
    // 4000 is replaced by 0, neither kept nor moved to the nearest known kind.
    QTest::newRow("kind outside the catalogue") << QByteArray("[channel3]\nSensorInfoIndex=4000\n") << 0
                                                << QList<int>{0};
    // Converted as QVariant converts: a text that is not a number is 0, any
    // text other than "false" or "0" is true.
    QTest::newRow("text where numbers belong")
        << QByteArray("[channel3]\nSensorInfoIndex=abc\nMeasurement1Active=maybe\n") << 0 << QList<int>{0, 1};
    // The length is passed because the first byte is zero; without it QByteArray would stop there
    // and the row would test an empty file.
    QTest::newRow("binary garbage") << QByteArray("\x00\xff\xfe[[[=\n\x01\x02=\x03", 13) << 0 << QList<int>{0};
}

void TestSettings::readsWhatTheFileHolds()
{
    QFETCH(QByteArray, content);
    QFETCH(int, kind3);
    QFETCH(QList<int>, active3);
    QFile f(m_Path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
    // Closing flushes the bytes to the file before the constructor below reads it.
    f.close();

    CSettings s;
    QCOMPARE(s.GetSensorKind(3), kind3);
    QList<int> active;
    for (int m = 0; m < CSettings::Measurements; ++m)
        if (s.IsActive(3, m))
            active.append(m);
    QCOMPARE(active, active3);
    // Whatever the content does to port 3, garbage included, the other ports have to show their
    // defaults.
    for (int p = 0; p < CSettings::Ports; ++p)
        if (p != 3) {
            QCOMPARE(s.GetSensorKind(p), 0);
            QVERIFY(s.IsActive(p, 0));
            QVERIFY(!s.IsActive(p, 1));
        }
}

void TestSettings::resetPortSavesDefaultsForThatPortOnly()
{
    CSettings s;
    for (int p : {4, 5}) {
        s.SetSensorKind(p, 30 + p);
        s.SetActive(p, 7, true);
    }
    // Both ports reach the disk first, 4 with kind 34 and 5 with kind 35. The second save then has
    // to overwrite channel5 and keep channel4 as it was.
    s.Save();
    s.ResetPort(5);
    s.Save();
    QSettings raw(m_Path, QSettings::IniFormat);
    raw.beginGroup("channel5");
    QCOMPARE(raw.value("SensorInfoIndex").toInt(), 0);
    QCOMPARE(raw.value("Measurement0Active").toBool(), true);
    for (int m = 1; m < 20; ++m)
        QCOMPARE(raw.value(QString("Measurement%1Active").arg(m)).toBool(), false);
    raw.endGroup();
    raw.beginGroup("channel4");
    QCOMPARE(raw.value("SensorInfoIndex").toInt(), 34);
    QCOMPARE(raw.value("Measurement7Active").toBool(), true);
}

void TestSettings::outOfRangeIsIgnored()
{
    CSettings s;
    // 14 and 20 are one past the last port and the last measurement. Such calls change nothing,
    // and reads answer false or 0, even for measurement 0, which is on by default at a valid port.
    s.SetActive(14, 0, false);
    s.SetActive(0, 20, true);
    s.SetSensorKind(-1, 5);
    s.ResetPort(99);
    QVERIFY(IsDefault(s));
    QVERIFY(!s.IsActive(-1, 0));
    QCOMPARE(s.GetSensorKind(14), 0);
}

// A settings file that is a symbolic link: the save replaces the link with
// the settings; the file it named stays byte for byte.
void TestSettings::linkReplacedNotWrittenThrough()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("mine.txt"));
    const QByteArray mine("my own file\n");
    QFile f(target);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(mine) == mine.size());
    f.close();
    // QFile::link() fails when the name is taken, so this relies on init() having removed the
    // file.
    QVERIFY(QFile::link(target, m_Path));
    CSettings s;
    s.SetSensorKind(3, 21);
    s.Save();
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), mine);
    QVERIFY(!QFileInfo(m_Path).isSymLink());
    // A fresh object has to find kind 21 at the same path, which shows that the replacement is a
    // usable settings file.
    QCOMPARE(CSettings().GetSensorKind(3), 21);
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"

