/*
 * Runs the blood pressure analysis on computed cuff curves whose pulse rate and amplitude are
 * known. The analysis answers with a message on the signal hub and not with a series, so Cuff()
 * makes the curve, Run() catches the message and Parse() turns its text back into numbers. The
 * last test starts from the other end: it feeds single pressures to the sample converter and waits
 * for the analysis to start by itself. The hub and the analysis instance are registered globally,
 * so that test has to withdraw them before its local objects go.
 */
#include "AnalysisFixture.h"
#include "sensors/SensorTestFixture.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

// The oscillometric evaluation on synthetic cuff curves, and its automatic
// start when the sample conversion sees a cuff deflate.
class TestBloodPressure : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void evaluatesCuffCurve();
    void peakThreshold_data();
    void peakThreshold();
    void improperSeries_data();
    void improperSeries();
    void beatCountBoundary();
    void filterSeries();
    void automaticStart();
};

namespace {

const double Pi = 3.141592653589793;

// One second of inflation to `peak`, then a deflation of 3 mmHg/s with a
// 1.2 Hz pulse whose amplitude peaks around 95 mmHg (or stays `flat`).
QVector<double> Cuff(double peak, int s, double seconds, double flat = 0.0)
{
    QVector<double> v;
    for (int i = 0; i < s; ++i)
        v.append(peak * i / s);
    v.append(peak);
    // Cuff(170, 100, 43) gives 100 rising samples, the peak at index 100 and 4300 falling ones,
    // 4401 in all. The ramp ends at 170 - 3 * 43 = 41 mmHg.
    const int n = int(seconds * s);
    for (int i = 1; i <= n; ++i) {
        const double t = double(i) / s;
        const double ramp = peak - 3 * t;
        // The pulse is 3 mmHg high at a ramp of 95 and falls off on both sides: 20 mmHg away, at
        // 115 or 75, it is 3 * exp(-1), about 1.1.
        const double amplitude = flat > 0 ? flat : 3 * std::exp(-std::pow((ramp - 95) / 20, 2));
        v.append(ramp + amplitude * std::sin(2 * Pi * 1.2 * t));
    }
    return v;
}

struct Reading
{
    bool ok = false;
    int systolic = 0, diastolic = 0, mean = 0, pulse = 0;
};

// The pattern is anchored at both ends, so the whole message must match to the letter. Any other
// text, the improper-measurement message included, leaves ok false and the numbers at 0.
Reading Parse(const QString& text)
{
    static const QRegularExpression form(
        QStringLiteral("^Systolic Pressure  (\\d+)\\[mmHg\\]\\nDiastolic Pressure  (\\d+)\\[mmHg\\]\\n"
                       "MAP \\(Mean Arterial Pressure\\)  (\\d+)\\[mmHg\\]\\nPulse:  (\\d+)\\[bpm\\]$"));
    const QRegularExpressionMatch m = form.match(text);
    Reading r;
    if (!m.hasMatch())
        return r;
    r.ok = true;
    r.systolic = m.captured(1).toInt();
    r.diastolic = m.captured(2).toInt();
    r.mean = m.captured(3).toInt();
    r.pulse = m.captured(4).toInt();
    return r;
}

// Runs the analysis and answers the one message it posted.
QString Run(CAnalysisFixture& fx, int key)
{
    QSignalSpy spy(fx.m_Hub, SIGNAL(GuiModallessMsg(QString, QString, bool)));
    fx.m_Functions->BloodPressure(fx.Branch(key));
    // Instead of failing here, an unexpected count is answered as a text that Parse() rejects and
    // that the callers can show in their failure.
    if (spy.count() != 1)
        return QStringLiteral("<%1 messages>").arg(spy.count());
    const QList<QVariant> args = spy.first();
    if (args.at(0).toString() != QLatin1String("Blood Pressure") || !args.at(2).toBool())
        return QStringLiteral("<bad title or button>");
    return args.at(1).toString();
}

const QString Improper = QStringLiteral("Improper blood pressure measurement.");

}  // namespace

void TestBloodPressure::evaluatesCuffCurve()
{
    CAnalysisFixture fx;
    const int key = fx.Values(Cuff(170, 100, 43), 0.01);
    const QString text = Run(fx, key);
    const Reading r = Parse(text);
    QVERIFY2(r.ok, qPrintable(text));
    QVERIFY(r.systolic > r.mean && r.mean > r.diastolic);
    // The pulse envelope peaks at 95 mmHg. At 110 it has fallen to about 57 % of its height and at
    // 81 to about 61 %.
    QVERIFY2(std::abs(r.systolic - 110) <= 6, qPrintable(text));
    QVERIFY2(std::abs(r.diastolic - 81) <= 6, qPrintable(text));
    // The curve pulses at 1.2 Hz, which is 1.2 * 60 = 72 beats a minute.
    QVERIFY2(std::abs(r.pulse - 72) <= 2, qPrintable(text));
    // The mean is taken from the unrounded pressures.
    QVERIFY(std::abs(r.mean - (r.systolic + 2 * r.diastolic) / 3) <= 1);
    // Through the dispatch: the same message, and no series.
    const int before = fx.BranchCount();
    QSignalSpy spy(fx.m_Hub, SIGNAL(GuiModallessMsg(QString, QString, bool)));
    // The bounds 5 and 9 are passed on purpose: the text must equal the one for the whole curve,
    // so the dispatch may not narrow this analysis to a range.
    QVERIFY(!fx.m_Functions->Calculate(26, key, false, 5, 9, -1, false, 1, 1, 0, "", ""));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().at(1).toString(), text);
    QCOMPARE(fx.BranchCount(), before);
}

void TestBloodPressure::peakThreshold_data()
{
    QTest::addColumn<double>("peak");
    QTest::addColumn<bool>("evaluated");
    // The limit is inclusive. The pulse is only about 0.000002 mmHg high at the top of the ramp,
    // so it does not lift a curve with a peak of 169.9 over the limit.
    QTest::newRow("170") << 170.0 << true;
    QTest::newRow("169.9") << 169.9 << false;
}

void TestBloodPressure::peakThreshold()
{
    QFETCH(double, peak);
    QFETCH(bool, evaluated);
    CAnalysisFixture fx;
    const QString text = Run(fx, fx.Values(Cuff(peak, 100, 43), 0.01));
    QCOMPARE(Parse(text).ok, evaluated);
    if (!evaluated)
        QCOMPARE(text, Improper);
}

// Every row must end in the one improper-measurement message. Silence would fail too, since Run()
// then answers with its count of messages.
void TestBloodPressure::improperSeries_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<double>("dt");
    const QVector<double> good = Cuff(170, 100, 43);
    QTest::newRow("no sample period") << good << 0.0;
    QTest::newRow("negative period") << good << -0.01;
    QTest::newRow("period above a second") << Cuff(170, 1, 400) << 1.5;
    // A period of 0.01 means 100 samples a second, while this series has three, although its first
    // value lies above the peak limit.
    QTest::newRow("S beyond the series") << QVector<double>{171, 100, 90} << 0.01;
    // Exactly 9 S values after the skip.
    QTest::newRow("nine seconds") << Cuff(170, 100, 10).mid(0, 101 + 100 + 900) << 0.01;
    QTest::newRow("empty") << QVector<double>{} << 0.01;
    QTest::newRow("NaN everywhere") << QVector<double>(2000, std::nan("")) << 0.01;
}

void TestBloodPressure::improperSeries()
{
    QFETCH(QVector<double>, values);
    QFETCH(double, dt);
    CAnalysisFixture fx;
    QCOMPARE(Run(fx, fx.Values(values, dt)), Improper);
}

void TestBloodPressure::beatCountBoundary()
{
    // Lengthening the deflation one pulse at a time: the evaluation starts
    // once more than 20 beats are found, and stays on from there.
    CAnalysisFixture fx;
    int firstEvaluated = -1;
    for (int cycles = 15; cycles <= 30; ++cycles) {
        // 1 s skip, 1.5 s baseline half-window at each end, then the pulses.
        const double seconds = 1 + 3 + cycles / 1.2;
        // The flat amplitude of 2.0 keeps the pulses equally high along the ramp, so the outcome
        // depends on their number and not on a fading envelope. For 24 cycles the deflation lasts
        // 1 + 3 + 20 = 24 seconds.
        const bool ok = Parse(Run(fx, fx.Values(Cuff(170, 100, seconds, 2.0), 0.01))).ok;
        if (ok && firstEvaluated < 0)
            firstEvaluated = cycles;
        QVERIFY(!ok || firstEvaluated >= 0);
        // Once a curve has been evaluated, every longer one must be too; a gap in between fails
        // with the number of cycles.
        if (firstEvaluated >= 0)
            QVERIFY2(ok, qPrintable(QString::number(cycles)));
    }
    QVERIFY2(firstEvaluated >= 20 && firstEvaluated <= 22, qPrintable(QString::number(firstEvaluated)));
}

// The window counts samples on each side. A window of 2 averages five, so the middle of 1 to 7 is
// 4, and the samples near an end repeat the nearest full mean: 3 at the front and 5 at the back. A
// window of 0 acts like 1. A window of 6 would need 13 samples, more than the 7 there are. The
// caller owns the list it gets back.
void TestBloodPressure::filterSeries()
{
    CLockedList<double> in;
    for (double v : {1, 2, 3, 4, 5, 6, 7})
        in.append(v);
    for (int window : {0, 1}) {
        CLockedList<double>* out = CFunctions::FilterSeries(&in, window);
        QCOMPARE(out->copy(), QList<double>({2, 2, 3, 4, 5, 6, 6}));
        delete out;
    }
    CLockedList<double>* three = CFunctions::FilterSeries(&in, 2);
    QCOMPARE(three->copy(), QList<double>({3, 3, 3, 4, 5, 5, 5}));
    delete three;
    // Too short for one mean: left as it is.
    CLockedList<double>* wide = CFunctions::FilterSeries(&in, 6);
    QCOMPARE(wide->copy(), in.copy());
    delete wide;
}

void TestBloodPressure::automaticStart()
{
    CConversionFixture conversion;
    CSciventaSignals hub;
    CoreAccess::SetSignals(&hub);
    CFunctions functions(&hub);
    // Names the object that the converter's automatic start is to reach. It is a local, so it is
    // withdrawn again at the end of the test.
    CFunctions::SetBloodPressureInstance(&functions);
    CDataManager& store = conversion.m_Logic->m_DataManager;
    CSampleConverter& converter = store.m_Converter;
    conversion.AddSensor(61);
    CDataFolder* folder = store.CreateFolder();
    const int key = store.CreateBranch(61, 0.01, 0, 0, -1);
    folder->m_Keys.append(key);
    const QVector<double> cuff = Cuff(170, 100, 43);
    QVector<double> x(cuff.size());
    for (int i = 0; i < x.size(); ++i)
        x[i] = i;
    // The complete curve is stored beforehand. The few pressures sent below only set off the
    // start, and the figures in the message come from this series.
    store.GetBranch(key)->AddSamples(x.constData(), cuff.constData(), cuff.size());
    conversion.m_Logger.m_ChannelMap = {0};
    converter.PrepareForRun(&conversion.m_Logger);
    QSignalSpy messages(&hub, SIGNAL(GuiModallessMsg(QString, QString, bool)));
    // Turns a pressure into the raw value handed to the converter: 180 mmHg goes in as 180 * 1000
    // / 82, about 2195.1.
    auto pressure = [&](double mmHg) {
        converter.ConvertSampleValue(&conversion.m_Logger, 0, 0, 61, mmHg * 1000 / 82.0, 1, nullptr, 0, false, false);
    };
    pressure(180);
    pressure(40);
    // The message need not be there as soon as the call returns, so the event loop runs until it
    // arrives or the wait runs out.
    QTRY_COMPARE(messages.count(), 1);
    QVERIFY2(Parse(messages.first().at(1).toString()).ok, qPrintable(messages.first().at(1).toString()));
    // One channel in the set-up: the logger was told to stop.
    QCOMPARE(conversion.m_Logger.Sent().size(), 1);
    QCOMPARE(int(conversion.m_Logger.Sent().first().m_Command), int(LoggerCommandCode::Stop));
    // One analysis per inflation.
    pressure(30);
    // Lets a start that is still queued come through first; otherwise the unchanged count could
    // merely mean that it had not arrived yet.
    QCoreApplication::processEvents();
    QCOMPARE(messages.count(), 1);
    // A new rise to 175 arms the start again, and the fall to 45 sets it off a second time.
    pressure(175);
    pressure(45);
    QTRY_COMPARE(messages.count(), 2);
    // The analysis object and the hub are destroyed on leaving the function, so both registrations
    // are taken back first and no dangling pointer stays behind for a later test.
    CFunctions::SetBloodPressureInstance(nullptr);
    converter.PrepareForRun(nullptr);
    CoreAccess::SetSignals(nullptr);
}

QTEST_MAIN(TestBloodPressure)
#include "tst_bloodpressure.moc"
