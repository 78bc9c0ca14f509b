/*
 * Pins down the results of small helper functions: palette colours, number and unit formatting,
 * step rounding, trace lines, time scaling, paths, settings files and icon paths. Some of these
 * helpers keep state for the whole process, namely the palette counter, the trace sink, the time
 * scale and the icon source. The slots run in the order declared, and the cases that replace the
 * sink, the scale or the icon source set them back at the end.
 */
#include "Base/Helpers.h"
#include "Base/Paths.h"
#include "Base/Timing.h"
#include "Base/Trace.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QStandardPaths>
#include <QThread>
#include <QtTest>
#include <clocale>
#include <vector>

// A new case that advances the palette has to be declared after paletteRoundRobin, which expects
// the counter at its starting value.
class TestHelpers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs first: the palette counter only ever grows within a process.
    void paletteRoundRobin();
    void paletteCounterIsAtomic();
    void formatNumber_data();
    void formatNumber();
    void formatNumberIgnoresUserLocale();
    void unitPrefixFactor_data();
    void unitPrefixFactor();
    void unitPrefixName();
    void timeUnitFactor();
    void nextStepMultiple_data();
    void nextStepMultiple();
    void tracePrefixesAndSink();
    void timingScale();
    void pathsFollowStandardLocations();
    void settingsFileNeverWrittenThroughALink_data();
    void settingsFileNeverWrittenThroughALink();
    void kindIconPaths();
};

void TestHelpers::paletteRoundRobin()
{
    // Asking for the current colour does not advance the counter, so the first colour drawn below
    // is still number 0.
    QCOMPARE(CurrentDefaultColor(), QColor(238, 30, 70));
    std::vector<QColor> seen;
    for (int i = 0; i < 13; ++i)
        seen.push_back(NextDefaultColor());
    for (int i = 0; i < 12; ++i)
        QCOMPARE(seen[static_cast<size_t>(i)], PaletteColor(i));
    // The palette has 12 colours, so the thirteenth draw is the first colour again.
    QCOMPARE(seen[12], PaletteColor(0));
    QCOMPARE(PaletteColor(11), QColor(253, 235, 95));
    // A negative index wraps round from the end: -1 gives colour 11.
    QCOMPARE(PaletteColor(-1), PaletteColor(11));
    // 13 draws leave the counter at 13, and 13 modulo 12 is 1.
    QCOMPARE(CurrentDefaultColor(), PaletteColor(1));
}

void TestHelpers::paletteCounterIsAtomic()
{
    // Four threads advance the counter 1200 times each; a lost increment
    // would leave the palette on another colour afterwards.
    const QColor before = CurrentDefaultColor();
    // Four times 1200 is 4800, exactly 400 rounds of 12 colours, so with no increment lost the
    // palette stands where it began.
    std::vector<QThread*> threads;
    for (int t = 0; t < 4; ++t) {
        threads.push_back(QThread::create([] {
            for (int i = 0; i < 1200; ++i)
                NextDefaultColor();
        }));
        threads.back()->start();
    }
    for (QThread* t : threads) {
        // A QThread must have finished before it is deleted, and the final colour counts only once
        // all four are done.
        t->wait();
        delete t;
    }
    QCOMPARE(CurrentDefaultColor(), before);
}

// Small values switch to an exponent when the requested decimals are too few for them; otherwise
// the number is written plainly and loses its trailing zeros.
void TestHelpers::formatNumber_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("precision");
    QTest::addColumn<bool>("plus");
    QTest::addColumn<bool>("exponent");
    QTest::addColumn<QString>("expected");
    // With two decimals 0.0005 would read 0.00, so it gets an exponent; with four decimals, in the
    // next row, it can be written in full.
    QTest::newRow("small, p2 -> exponent") << 0.0005 << 2 << false << false << "5.00E-04";
    QTest::newRow("small, p4 -> fixed") << 0.0005 << 4 << false << false << "0.0005";
    QTest::newRow("smaller, p3") << 0.00005 << 3 << false << false << "5.000E-05";
    QTest::newRow("forced exponent") << 5.0 << 2 << false << true << "5.00E+00";
    QTest::newRow("0.00012 p2") << 0.00012 << 2 << false << false << "1.20E-04";
    QTest::newRow("trailing zeros") << 2.50 << 3 << false << false << "2.5";
    QTest::newRow("whole") << 12.0 << 3 << false << false << "12";
    QTest::newRow("zero") << 0.0 << 3 << false << false << "0";
    // The plus flag adds a sign to positive values only; a negative one keeps its minus.
    QTest::newRow("negative with plus flag") << -0.25 << 2 << true << false << "-0.25";
    QTest::newRow("plus sign") << 3.0 << 2 << true << false << "+3";
    QTest::newRow("plus sign decimals") << 1234.5 << 2 << true << false << "+1234.5";
    QTest::newRow("rounding") << 1.23456 << 2 << false << false << "1.23";
    // At seven decimals the exponent is not used, even for a value that then rounds to nothing;
    // the result is a bare 0.
    QTest::newRow("p7 never exponent") << 0.00000001 << 7 << false << false << "0";
    QTest::newRow("negative exponent") << -0.0002 << 1 << false << false << "-2.0E-04";
    // Values whose scaled form does not fit an int keep their decimals.
    QTest::newRow("large keeps decimals") << 25000.12345 << 5 << false << false << "25000.12345";
    // Scaled by 100000 this is 12345678900, well beyond the int limit of 2147483647. The two
    // unused decimals are still trimmed.
    QTest::newRow("large trims zeros") << 123456.789 << 5 << false << false << "123456.789";
    QTest::newRow("large whole") << 3.0e12 << 2 << false << false << "3000000000000";
    // A negative precision counts as no decimals, and the tie at 2.5 does not round up to 3.
    QTest::newRow("negative precision") << 2.5 << -3 << false << false << "2";
}

void TestHelpers::formatNumber()
{
    QFETCH(double, value);
    QFETCH(int, precision);
    QFETCH(bool, plus);
    QFETCH(bool, exponent);
    QFETCH(QString, expected);
    QCOMPARE(FormatNumber(value, precision, plus, exponent), expected);
}

void TestHelpers::formatNumberIgnoresUserLocale()
{
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // The text setlocale returns may be overwritten by the next call, so it is copied before the
    // locale changes.
    const QByteArray saved = old ? QByteArray(old) : QByteArray("C");
    // Either locale will do, as both use a decimal comma. A failed setlocale leaves the current
    // one in place, so the second is tried only when the first is not installed.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8")) {
        std::setlocale(LC_NUMERIC, saved.constData());
        QSKIP("no locale with a decimal comma installed");
    }
    const QString text = FormatNumber(1.25, 2);
    // The locale goes back before the comparison, because a failing QCOMPARE returns at once and
    // would leave the comma in force for the cases that follow.
    std::setlocale(LC_NUMERIC, saved.constData());
    QCOMPARE(text, QStringLiteral("1.25"));
}

// The codes are 0 for no prefix, 1 for kilo, 2 for milli, 3 for micro and -1 for hidden. A value
// in the first unit times the factor gives the value in the second: 5000 without prefix times
// 0.001 is 5 kilo.
void TestHelpers::unitPrefixFactor_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("factor");
    QTest::newRow("none->kilo") << 0 << 1 << 0.001;
    QTest::newRow("none->milli") << 0 << 2 << 1000.0;
    QTest::newRow("none->micro") << 0 << 3 << 1000000.0;
    // The one special pair: going to hidden gives 0.25, while the way back gives 1, so the two are
    // not inverse to each other.
    QTest::newRow("none->hidden") << 0 << -1 << 0.25;
    QTest::newRow("kilo->none") << 1 << 0 << 1000.0;
    QTest::newRow("kilo->micro") << 1 << 3 << 1e9;
    QTest::newRow("milli->kilo") << 2 << 1 << 1e-6;
    QTest::newRow("micro->kilo") << 3 << 1 << 1e-9;
    QTest::newRow("micro->milli") << 3 << 2 << 0.001;
    QTest::newRow("hidden->none") << -1 << 0 << 1.0;
    QTest::newRow("kilo->hidden") << 1 << -1 << 1.0;
    // An unknown code on either side gives 1, which leaves the value as it is.
    QTest::newRow("unknown from") << 7 << 0 << 1.0;
    QTest::newRow("unknown to") << 0 << 9 << 1.0;
}

void TestHelpers::unitPrefixFactor()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, factor);
    QCOMPARE(UnitPrefixFactor(static_cast<short>(from), static_cast<short>(to)), factor);
}

void TestHelpers::unitPrefixName()
{
    QCOMPARE(UnitPrefixName(1), QStringLiteral("k"));
    QCOMPARE(UnitPrefixName(2), QStringLiteral("m"));
    // This is the Greek letter mu, U+03BC. The micro sign U+00B5 looks the same but would not
    // compare equal.
    QCOMPARE(UnitPrefixName(3), QString(QChar(0x03BC)));
    QCOMPARE(UnitPrefixName(0), QString());
    QCOMPARE(UnitPrefixName(-1), QString());
}

// The first argument is the unit converted from: 0 milliseconds, 1 seconds, 2 minutes, 3 hours.
// The second is the target, milliseconds or seconds, so 2 minutes to seconds is 2 times 60. An
// unknown source, or minutes as the target, gives 1.
void TestHelpers::timeUnitFactor()
{
    QCOMPARE(TimeUnitFactor(0, 0), 1.0);
    QCOMPARE(TimeUnitFactor(1, 0), 1000.0);
    QCOMPARE(TimeUnitFactor(2, 0), 60000.0);
    QCOMPARE(TimeUnitFactor(3, 0), 3600000.0);
    QCOMPARE(TimeUnitFactor(0, 1), 0.001);
    QCOMPARE(TimeUnitFactor(2, 1), 60.0);
    QCOMPARE(TimeUnitFactor(3, 1), 3600.0);
    QCOMPARE(TimeUnitFactor(9, 1), 1.0);
    QCOMPARE(TimeUnitFactor(1, 2), 1.0);
}

// The result is the next multiple of the step away from zero, and a value already on a multiple
// moves on by a whole step: 10 becomes 15 and -10 becomes -15. Zero has no direction and stays.
void TestHelpers::nextStepMultiple_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<float>("step");
    QTest::addColumn<float>("expected");
    QTest::newRow("zero") << 0.0f << 5.0f << 0.0f;
    QTest::newRow("exact multiple moves on") << 10.0f << 5.0f << 15.0f;
    QTest::newRow("between") << 7.0f << 5.0f << 10.0f;
    QTest::newRow("negative between") << -7.0f << 5.0f << -10.0f;
    QTest::newRow("negative multiple") << -10.0f << 5.0f << -15.0f;
    // 0.25 and 0.5 are exact in binary, so the expected result carries no rounding of its own.
    QTest::newRow("fraction") << 0.3f << 0.25f << 0.5f;
}

void TestHelpers::nextStepMultiple()
{
    QFETCH(float, value);
    QFETCH(float, step);
    QFETCH(float, expected);
    QCOMPARE(NextStepMultiple(value, step), expected);
}

void TestHelpers::tracePrefixesAndSink()
{
    QCOMPARE(TraceLine("x", 1), QStringLiteral("Logic           >> x"));
    QCOMPARE(TraceLine("hello", 41), QStringLiteral("Tallyon  (Man)  >> hello"));
    // All of these prefixes have the same length, so the messages behind them line up in one
    // column.
    for (int level : {1, 2, 3, 4, 5, 10, 11, 12, 13, 21, 22, 23, 30, 31, 32, 33, 40, 41, 42, 43, 44})
        QCOMPARE(int(qstrlen(TracePrefix(level))), 19);
    // A level without a prefix gives the bare text, whether it lies in a gap, above the range or
    // below zero.
    QCOMPARE(TraceLine("x", 6), QStringLiteral("x"));
    QCOMPARE(TraceLine("x", 99), QStringLiteral("x"));
    QCOMPARE(TraceLine("x", -1), QStringLiteral("x"));
    // A null message is treated as an empty one, and the prefix still appears.
    QCOMPARE(TraceLine(nullptr, 2), QStringLiteral("Gui             >> "));

    QStringList lines;
    QString id;
    // The sink refers to the two local variables, so it has to be removed before this function
    // ends.
    SetTraceSink([&](const QString& line, const QString& threadId) {
        lines << line;
        id = threadId;
    });
    // The two escaped bytes are one letter in UTF-8; the sink must receive it as a single
    // character.
    Trace("caf\xc3\xa9", 5);
    SetTraceSink(nullptr);
    Trace("not seen", 5);
    QCOMPARE(lines, QStringList{QStringLiteral("Data Manager    >> caf\u00e9")});
    QVERIFY(id.startsWith('(') && id.endsWith(')') && id.size() >= 6);
}

void TestHelpers::timingScale()
{
    QCOMPARE(Timing::Ms(7000), 7000);
    Timing::SetScale(0.01);
    QCOMPARE(Timing::Ms(7000), 70);
    QCOMPARE(Timing::Ms(10), 1);  // never 0: a wait must not become a busy loop
    // A wait of zero stays zero; only positive times are raised to at least 1.
    QCOMPARE(Timing::Ms(0), 0);
    // A scale that makes no sense falls back to 1.0 and does not keep the 0.01 set before.
    Timing::SetScale(-3);
    QCOMPARE(Timing::Scale(), 1.0);
    Timing::SetScale(1.0);
}

void TestHelpers::pathsFollowStandardLocations()
{
    QStandardPaths::setTestModeEnabled(true);
    const QString ini = Paths::ConfigFile(QStringLiteral("x.ini"));
    QVERIFY(ini.contains(QStringLiteral(".qttest")));
    QCOMPARE(QFileInfo(ini).fileName(), QStringLiteral("x.ini"));
    // The folder exists as soon as the path has been asked for, so a caller can write the file
    // without creating it first.
    QVERIFY(QFileInfo(QFileInfo(ini).path()).isDir());
    const QString docs = Paths::DocumentsDataDir();
    QVERIFY(!docs.isEmpty());
    QVERIFY(QFileInfo(docs).isDir());
    QCOMPARE(QDir(docs).dirName(), QStringLiteral("Sciventa"));
}

void TestHelpers::settingsFileNeverWrittenThroughALink_data()
{
    // What is at the settings file's place before the write, and what the
    // file of one's own (a copy of it, or what a link names) holds.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QByteArray>("mine");
    QTest::addColumn<bool>("kept");
    const QByteArray ini("[General]\nOther=precious\n");
    QTest::newRow("no file") << "none" << ini << false;
    QTest::newRow("regular file, other keys kept") << "file" << ini << true;
    // The section header lacks its closing bracket, so nothing is carried over, yet the edit
    // itself succeeds.
    QTest::newRow("damaged file, started afresh") << "file" << QByteArray("[General\nOther=\"\x01\n") << false;
    QTest::newRow("link to a file of one's own") << "link" << ini << false;
    QTest::newRow("link to nothing") << "dangling" << ini << false;
    QTest::newRow("link to a link") << "chain" << ini << false;
}

// Sets up the place as the row says, edits one key there and checks that the result is a regular
// file with the new key while the file of one's own is unchanged byte for byte.
void TestHelpers::settingsFileNeverWrittenThroughALink()
{
    QFETCH(QString, before);
    QFETCH(QByteArray, mine);
    QFETCH(bool, kept);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.ini"));
    const QString target = dir.filePath(QStringLiteral("mine.txt"));
    QFile f(target);
    // Written in every row, also where nothing points to it, so the later comparison holds for all
    // of them.
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(mine) == mine.size());
    f.close();
    // QFile::link makes its second argument a link that points to the first. The chain goes from
    // the settings path over hop to the target.
    if (before == QLatin1String("file"))
        QVERIFY(QFile::copy(target, path));
    else if (before == QLatin1String("link"))
        QVERIFY(QFile::link(target, path));
    else if (before == QLatin1String("dangling"))
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone.txt")), path));
    else if (before == QLatin1String("chain"))
        QVERIFY(QFile::link(target, dir.filePath(QStringLiteral("hop")))
                && QFile::link(dir.filePath(QStringLiteral("hop")), path));

    QVERIFY(Paths::EditSettingsFile(path, [](QSettings& s) { s.setValue(QStringLiteral("Endpoint"), 7); }));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), mine);
    f.close();
    // A write through the dangling link would have created this file.
    QVERIFY(!QFileInfo(dir.filePath(QStringLiteral("gone.txt"))).exists());
    const QFileInfo written(path);
    // isFile follows links and would be true for a link to a file as well, so the link itself is
    // ruled out separately.
    QVERIFY(written.isFile() && !written.isSymLink());
    const QSettings back(path, QSettings::IniFormat);
    QCOMPARE(back.value(QStringLiteral("Endpoint")).toInt(), 7);
    // Only a regular file's settings carry over; a link's target is not read.
    QCOMPARE(back.contains(QStringLiteral("Other")), kept);
}

// The kinds 0x5000 to 0x5003 have fixed icons. Others get the general sensor icon unless a source
// is set and the kind lies in the catalogue, as 7 does.
void TestHelpers::kindIconPaths()
{
    QCOMPARE(KindIconPath(0x5000), QStringLiteral(":/images/History/Function_normal.png"));
    QCOMPARE(KindIconPath(0x5001), QStringLiteral(":/images/History/Function_normal.png"));
    QCOMPARE(KindIconPath(0x5002), QStringLiteral(":/images/Video/VideoTrack_Normal.png"));
    QCOMPARE(KindIconPath(0x5003), QStringLiteral(":/images/Setup/watch-Icon.png"));
    QCOMPARE(KindIconPath(-1), QStringLiteral("://images/Sensors/Sensor-Icon.png"));
    SetSensorIconPathSource([](int kind) { return QStringLiteral(":/k%1.png").arg(kind); });
    QCOMPARE(KindIconPath(7), QStringLiteral(":/k7.png"));
    // Outside the catalogue the source is never asked.
    QCOMPARE(KindIconPath(129), QStringLiteral("://images/Sensors/Sensor-Icon.png"));
    QCOMPARE(KindIconPath(-5), QStringLiteral("://images/Sensors/Sensor-Icon.png"));
    // Removes the source again, since it is shared by the whole process.
    SetSensorIconPathSource(nullptr);
}

// Runs without a GUI application, so these cases need no display and must not create widgets.
QTEST_GUILESS_MAIN(TestHelpers)
#include "tst_helpers.moc"
