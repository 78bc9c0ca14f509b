/*
 * Checks the meters window on three levels: the scale, label and text arithmetic of single meters,
 * a view fed from a data store, and a whole window driven by hub signals. In the upper two levels
 * a run is added to the store, the view is bound to a series by its key, and each update widens
 * the range if needed before the reading becomes an angle, a level or a number. Results are read
 * from the meters' fields or from grabbed pixels. The workspace fixture publishes its set-up
 * record through a global pointer while it lives, so a test holds one workspace at a time. The
 * window needs its measurements selected before it is made, and a run stored before the run's
 * start is signalled.
 */
#include "Base/CoreAccess.h"
#include "Base/SciventaSignals.h"
#include "App/Window/TextFit.h"
#include "App/Window/WorkspaceBase.h"
#include "Core/Data/DataBranch.h"
#include "Core/Data/DataFolder.h"
#include "Core/Data/DataManager.h"
#include "Core/Data/SetupInfo.h"
#include "Core/Sensors/SensorInfo.h"
#include "Gui/Meters/Meters.h"
#include "Gui/Meters/MetersView.h"
#include "Gui/Meters/MetersWindow.h"
#include "fakes/PaintProbe.h"
#include "ui_MetersWindow.h"

#include <QComboBox>
#include <QPushButton>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {
constexpr int VoltageKind = 2;  // any catalogue row; the tests set its range

// A workspace with its own store, hub, catalogue and set-up record.
struct Workspace : CWorkspaceBase {
    // The base class is constructed before the members below, so it can only be given their
    // addresses here in the body, once they exist.
    Workspace()
    {
        m_pSignals = &hub;
        SetDataStore(&store);
        // The fractional limits are deliberate: the view cuts 0.5 to 0 and 10.7 to 10, so a test
        // can tell whether it sees the raw or the truncated limits. Many expected angles, levels
        // and ranges further down rest on this 0 to 10.
        catalogue.m_Sensors[VoltageKind].m_Measurements[0].m_Min = 0.5;
        catalogue.m_Sensors[VoltageKind].m_Measurements[0].m_Max = 10.7;
        SetCatalogue(&catalogue);
        CoreAccess::SetSetupInfo(&setup);
        resize(1200, 1000);
    }
    // The body runs before the members are destroyed, so the global pointer is cleared while the
    // set-up it names still exists.
    ~Workspace() override { CoreAccess::SetSetupInfo(nullptr); }

    // A set-up of `count` active measurements named M0, M1, ...
    void SelectMeasurements(int count)
    {
        // The list holds raw pointers, so the old sensors are deleted before the list forgets
        // them. This lets a test select measurements more than once.
        qDeleteAll(setup.m_SelectedSensorList);
        setup.m_SelectedSensorList.clear();
        auto* sensor = new CSelectedSensor;
        sensor->m_nSensorKind = VoltageKind;
        for (int i = 0; i < count; ++i) {
            auto* m = new CSelectedMeasurement;
            m->m_bEnabled = true;
            m->m_Name = QStringLiteral("M%1").arg(i);
            m->m_Unit = QStringLiteral("V");
            sensor->m_Measurements << m;
        }
        // An inactive entry is never listed.
        auto* off = new CSelectedMeasurement;
        // m_bEnabled is not set here, unlike in the loop above. After SelectMeasurements(3) the
        // record thus holds four entries, while the window's combo box must offer three.
        off->m_Name = QStringLiteral("off");
        sensor->m_Measurements << off;
        setup.m_SelectedSensorList << sensor;
    }

    // A run of `count` series, series i holding the values base + i.
    CDataFolder* AddRun(int count, double base = 1.0, int kind = VoltageKind)
    {
        // Keys are added in series order, so m_Keys.at(i) is series i. Each series starts with one
        // sample at index 0: AddRun(3, 1.0) gives three series holding 1, 2 and 3. Tests that add
        // samples later continue from index 1.
        CDataFolder* run = store.CreateFolder();
        for (int i = 0; i < count; ++i) {
            const int key = store.CreateBranch(kind, 0.1, 0, i, run->m_Id);
            run->AddKey(key);
            store.GetBranch(key)->AddSample(0, base + i);
        }
        return run;
    }

    CSciventaSignals hub;
    CDataManager store;
    CSensorInfo catalogue;
    CSetupInfo setup;
};

// grab() runs the widget's own painting even when it was never shown, so most tests can read
// pixels without a visible window.
QImage Grab(QWidget* view) { return view->grab().toImage(); }

// Every meter kind paints its view; nothing loops or crashes.
void PaintAllKinds(CMetersView& view)
{
    // The loop relies on the four kinds being numbered 0 to 3. A failed QVERIFY leaves only this
    // helper, not the test that called it, so a caller should have nothing after it that depends
    // on success.
    for (int kind = 0; kind < 4; ++kind) {
        view.m_MeterType = kind;
        view.onWindowResized();
        QVERIFY(!Grab(&view).isNull());
    }
}
// A meters window shown in its workspace, a run of one series started.
struct RunningMeters {
    // The order of these members matters, because they are initialised from top to bottom. The
    // comma expression in `selected` fills the set-up after ws exists and before the window is
    // built; with the window placed higher, its list would be made from an empty set-up.
    Workspace ws;
    // The window lists the set-up's measurements when it is made.
    bool selected = (ws.SelectMeasurements(1), true);
    CMetersWindow window{&ws, Qt::SubWindow};
    CDataBranch* branch = nullptr;

    // Returns false instead of failing by itself, so that the calling test can stop with its own
    // QVERIFY. The run is stored before its start is signalled, because the window picks its
    // series from the newest run at that signal.
    bool Start()
    {
        ws.addSubWindow(&window);
        ws.show();
        window.show();
        // A window that is not exposed gets no paint events, and the tests using this fixture
        // count paints.
        if (!QTest::qWaitForWindowExposed(&ws))
            return false;
        CDataFolder* run = ws.AddRun(1, 0.0);
        ws.hub.SignalLoggerStartedRun();
        branch = ws.store.GetBranch(run->m_Keys.at(0));
        return branch != nullptr;
    }
    // The window is a member, not a heap object, so it is taken back from the workspace before
    // either is destroyed; the workspace must not be left holding it as a child to delete.
    ~RunningMeters() { ws.removeSubWindow(&window); }
};
}  // namespace

// The class has no data members: each test, and each row of a table, builds its own views and
// store, so tests can run alone or in another order.
class TestMeters : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Labels count up from the minimum in equal steps and are written with two decimals; minor
    // ticks lie halfway between neighbouring labels. From 0 to 100 the step is 20, so the first
    // minor tick is at 10 and the last at 90.
    void dialScale_data()
    {
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QList<float>>("minor");
        QTest::newRow("0 to 100") << 0.0 << 100.0
                                  << QStringList{"0.00", "20.00", "40.00", "60.00", "80.00", "100.00"}
                                  << QList<float>{10, 30, 50, 70, 90};
        QTest::newRow("0 to 10") << 0.0 << 10.0
                                 << QStringList{"0.00", "2.00", "4.00", "6.00", "8.00", "10.00"}
                                 << QList<float>{1, 3, 5, 7, 9};
        // The limit need not carry a label. With a step of 0.08 the last label is 0.48, since 0.56
        // would pass 0.5, and no minor tick follows 0.44.
        QTest::newRow("0 to 0.5") << 0.0 << 0.5
                                  << QStringList{"0.00", "0.08", "0.16", "0.24", "0.32", "0.40", "0.48"}
                                  << QList<float>{0.04f, 0.12f, 0.2f, 0.28f, 0.36f, 0.44f};
        // The scale starts at the minimum itself, not at a multiple of the step: -6 plus steps of
        // 4 gives -2 and 2, so zero gets a minor tick and no label.
        QTest::newRow("-6 to 10") << -6.0 << 10.0 << QStringList{"-6.00", "-2.00", "2.00", "6.00", "10.00"}
                                  << QList<float>{-4, 0, 4, 8};
        // A range of no width has no usable step, so both lists must come back empty.
        QTest::newRow("equal limits") << 3.0 << 3.0 << QStringList() << QList<float>();
    }
    void dialScale()
    {
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(QStringList, labels);
        QFETCH(QList<float>, minor);
        QWidget view;
        CAnalogMeter meter(&view);
        meter.m_Min = min;
        meter.m_Max = max;
        QCOMPARE(meter.LabelTexts(), labels);
        const QList<float> ticks = meter.MinorTicks();
        // The sizes are compared first, so the loop below cannot index past the expected list. The
        // ticks are floats such as 0.04, hence the tolerance instead of an exact comparison.
        QCOMPARE(ticks.size(), minor.size());
        for (int i = 0; i < ticks.size(); ++i)
            QVERIFY2(std::fabs(ticks[i] - minor[i]) < 1e-4f, qPrintable(QString::number(ticks[i])));
    }

    // Dial labels stand apart from one another and from the end ticks (a
    // minus sign on a tick's line is lost), at the dial sizes the window uses.
    void dialLabelsApart_data()
    {
        // Eight ranges at two radii make sixteen rows. They mix signs, short texts and long ones
        // such as -1000.00 and 12300.00, which are the hardest to keep apart on the small dial.
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("radius");
        for (double radius : {57.0, 150.0})
            for (const auto& range : QList<QPair<double, double>>{
                     {-2, 2}, {-6, 6}, {-6, 10}, {-25, 25}, {0, 100}, {0, 0.5}, {-1000, 1000}, {12300, 12400}})
                QTest::addRow("%g to %g, radius %g", range.first, range.second, radius)
                    << range.first << range.second << radius;
    }
    void dialLabelsApart()
    {
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(double, radius);
        QWidget view;
        CAnalogMeter meter(&view);
        meter.m_Min = min;
        meter.m_Max = max;
        meter.m_Radius = radius;
        meter.m_Center = QPoint(200, 200);
        QFont font;
        // ScaleLabels also chooses the font and hands it back through the pointer, so every
        // measurement below must use this font after the call. The next check keeps it from making
        // room by shrinking the text below the readable minimum.
        const QList<CAnalogMeter::ScaleLabel> labels = meter.ScaleLabels(&font);
        QVERIFY(font.pointSizeF() >= TextFit::MinimumPointSize);
        // The dial may show fewer labels than LabelTexts lists, as long as at least two remain,
        // the first is kept and each shown text comes from the full list.
        QVERIFY(labels.size() >= 2);
        QCOMPARE(labels.first().text, meter.LabelTexts().first());
        const int r = int(radius);
        // The end ticks lie on the pivot's row, 11 pixels long and one high. With radius 57 the
        // left one covers x 143 to 153 and the right one 247 to 257.
        const QRect leftTick(200 - r, 200, 11, 1), rightTick(200 + r - 10, 200, 11, 1);
        for (int i = 0; i < labels.size(); ++i) {
            const CAnalogMeter::ScaleLabel& a = labels.at(i);
            QVERIFY(meter.LabelTexts().contains(a.text));
            QVERIFY2(!a.rect.intersects(leftTick) && !a.rect.intersects(rightTick), qPrintable(a.text));
            // The glyphs the font draws lie inside the rectangle reckoned.
            const QRect drawn = QFontMetrics(font).boundingRect(a.text).translated(a.baseline);
            // boundingRect() measures from the text's origin, so it was moved to the label's
            // baseline before this comparison. One pixel of slack on each side allows for
            // rounding.
            QVERIFY2(a.rect.adjusted(-1, -1, 1, 1).contains(drawn), qPrintable(a.text));
            // A blank's width at least between two numbers, or they read as one.
            const int gap = QFontMetrics(font).horizontalAdvance(QLatin1Char(' '));
            // Starting at i + 1 tests each pair once. The rectangle is widened sideways only,
            // because labels that stand one above the other need no blank between them.
            for (int j = i + 1; j < labels.size(); ++j)
                QVERIFY2(!a.rect.adjusted(-gap, 0, gap, 0).intersects(labels.at(j).rect),
                         qPrintable(a.text + " / " + labels.at(j).text));
        }
    }

    void barScale_data()
    {
        QTest::addColumn<int>("fontHeight");
        QTest::addColumn<double>("max");
        QTest::addColumn<int>("intervals");
        QTest::addColumn<float>("step");
        QTest::addColumn<QString>("last");
        // The bar is 150 pixels high, so 15-pixel labels leave room for 150 / 15 = 10 intervals,
        // and 100 / 10 gives a step of 10.
        QTest::newRow("15 px labels") << 15 << 100.0 << 10 << 10.0f << "100.00";
        // 150 / 20 is 7.5, cut to 7 intervals. 100 / 7 is about 14.3, which is raised to the
        // rounder step of 20.
        QTest::newRow("20 px labels") << 20 << 100.0 << 7 << 20.0f << "100.00";
        // Dividing 150 by 40 would leave only 3 intervals, yet 5 are expected: tall labels do not
        // thin the scale out that far.
        QTest::newRow("40 px labels") << 40 << 100.0 << 5 << 20.0f << "100.00";
        // 95 / 10 is 9.5 and becomes a step of 10. The next value after 90 would be 100, beyond
        // the maximum, so the scale ends at 90.
        QTest::newRow("0 to 95") << 15 << 95.0 << 10 << 10.0f << "90.00";
    }
    void barScale()
    {
        QFETCH(int, fontHeight);
        QFETCH(double, max);
        QFETCH(int, intervals);
        QFETCH(float, step);
        QFETCH(QString, last);
        QWidget view;
        CBarMeter bar(&view);
        QCOMPARE(bar.MaxIntervals(fontHeight, 150), intervals);
        QCOMPARE(MeterScaleStep(0.0f, float(max), intervals), step);
        const QList<float> values = MeterScaleValues(0.0f, float(max), step);
        QCOMPARE(QString::number(values.last(), 'f', 2), last);
        // Ten intervals have eleven ends, the minimum and the maximum included.
        if (fontHeight == 15 && max == 100.0)
            QCOMPARE(values.size(), 11);
    }

    void extendRange_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        // A reading outside the range moves the limit to one past it, so 12 gives 13 and -5 gives
        // -6, while the other limit stays.
        QTest::newRow("above") << 12.0 << true << 0.0 << 13.0;
        QTest::newRow("below") << -5.0 << true << -6.0 << 10.0;
        QTest::newRow("inside") << 4.0 << false << 0.0 << 10.0;
        // Non-finite values must be refused: a limit of NaN or infinity would leave no scale to
        // divide.
        QTest::newRow("NaN") << std::nan("") << false << 0.0 << 10.0;
        QTest::newRow("+inf") << std::numeric_limits<double>::infinity() << false << 0.0 << 10.0;
        QTest::newRow("-inf") << -std::numeric_limits<double>::infinity() << false << 0.0 << 10.0;
        // At this size adding 1 changes nothing in a double, so the new maximum equals the value
        // itself.
        QTest::newRow("huge") << 1.7e308 << true << 0.0 << 1.7e308;
    }
    void extendRange()
    {
        QFETCH(double, value);
        QFETCH(bool, changed);
        QFETCH(double, min);
        QFETCH(double, max);
        Workspace ws;
        CMetersView view;
        view.SetDataStore(&ws.store);
        view.SetCatalogue(&ws.catalogue);
        ws.AddRun(1);
        view.SetBranch(ws.store.GetLastFolder()->m_Keys.at(0));
        QCOMPARE(view.RangeMin(), 0.0);
        QCOMPARE(view.RangeMax(), 10.0);  // 0.5 to 10.7 truncated
        QCOMPARE(view.ExtendRange(value), changed);
        QCOMPARE(view.RangeMin(), min);
        QCOMPARE(view.RangeMax(), max);
        // One limit is read from each of the three meters that have a scale, to show that the new
        // range reaches all of them and not just the view.
        QCOMPARE(view.m_pAnalogMeter->m_Max, max);
        QCOMPARE(view.m_pBarMeter->m_Min, min);
        QCOMPARE(view.m_pColorMeter->m_Max, max);
    }

    void newestValueMapping()
    {
        Workspace ws;
        CMetersView view;
        view.resize(300, 300);
        view.SetDataStore(&ws.store);
        view.SetCatalogue(&ws.catalogue);
        CDataFolder* run = ws.AddRun(1, 12.0);
        view.SetBranch(run->m_Keys.at(0));
        // The range has to grow before the needle is placed. 12 lies above the starting maximum of
        // 10, so the maximum becomes 13 and the angle 180 * 12 / 13, about 166 degrees; reckoned
        // with the old range it would be 216, off the dial.
        view.UpdateNewData();
        QCOMPARE(view.RangeMax(), 13.0);
        QCOMPARE(view.m_pAnalogMeter->m_Angle, 180.0 * 12.0 / 13.0);

        // Marks and non-numbers leave meter and range alone; so does a run start's reset.
        CDataBranch* branch = ws.store.GetBranch(run->m_Keys.at(0));
        // -9999999.0 is finite, so a check for NaN and infinity alone would let it through. Taken
        // as a reading, it would drag the minimum far down and move the needle.
        for (double bad : {std::nan(""), std::numeric_limits<double>::infinity(), -9999999.0}) {
            branch->AddSample(1, bad);
            view.UpdateNewData();
            QCOMPARE(view.RangeMax(), 13.0);
            QCOMPARE(view.m_pAnalogMeter->m_Angle, 180.0 * 12.0 / 13.0);
        }
        // A widened range lasts for one run: the start of the next brings back the catalogue's 10,
        // although this series still holds the 12 that had raised it to 13.
        view.StartRunning(run->m_Keys.at(0));
        QCOMPARE(view.RangeMax(), 10.0);

        // A series with no values yet leaves the meter as it was.
        const int empty = ws.store.CreateBranch(VoltageKind, 0.1, 0, 1, run->m_Id);
        view.SetBranch(empty);
        // 33 is planted by hand as an angle that no reading here produces, so any write to the
        // field would show.
        view.m_pAnalogMeter->m_Angle = 33.0;
        view.UpdateNewData();
        QCOMPARE(view.m_pAnalogMeter->m_Angle, 33.0);
        QCOMPARE(view.RangeMin(), 0.0);

        view.m_MeterType = CMetersView::Colour;
        branch->AddSample(2, 5.0);
        view.SetBranch(branch->m_Key);
        view.UpdateNewData();
        // 5 is half of the range 0 to 10, and half of 255 is 127.5, cut to 127.
        QCOMPARE(view.m_pColorMeter->m_Level, 127);
        // m_MeterType is a plain field, so assigning it computes nothing; UpdateNewData has to
        // follow before the digital meter's value can be checked.
        view.m_MeterType = CMetersView::Digital;
        view.UpdateNewData();
        QCOMPARE(view.m_pDigitalMeter->m_Value, 5.0);
    }

    // The dial's labels follow a widened range: the dial drawn after the
    // range grew is the one a fresh view draws for that range.
    void dialLabelsFollowTheRange()
    {
        Workspace ws;
        CDataFolder* run = ws.AddRun(1, 5.0);
        const int key = run->m_Keys.at(0);
        // Both views go through the same steps at the same size, so any difference between their
        // pictures comes from what the first view drew earlier.
        auto makeView = [&](CMetersView& view) {
            view.resize(300, 300);
            view.SetDataStore(&ws.store);
            view.SetCatalogue(&ws.catalogue);
            view.m_MeterType = CMetersView::Analog;
            view.onWindowResized();
            view.SetBranch(key);
            view.UpdateNewData();
        };
        CMetersView drawn;
        makeView(drawn);
        const QStringList before = drawn.m_pAnalogMeter->LabelTexts();
        const QImage narrow = Grab(&drawn);
        // 47 raises the maximum from 10 to 48, which changes the label step as well as the needle.
        ws.store.GetBranch(key)->AddSample(1, 47.0);
        drawn.UpdateNewData();
        QVERIFY(drawn.m_pAnalogMeter->LabelTexts() != before);
        const QImage wide = Grab(&drawn);
        // The needle has moved too, so this difference alone does not prove new labels. The
        // comparison with the fresh view below does, because stale labels would differ there.
        QVERIFY(wide != narrow);

        CMetersView fresh;
        makeView(fresh);
        QCOMPARE(fresh.RangeMax(), drawn.RangeMax());
        QCOMPARE(Grab(&fresh), wide);
    }

    void seriesKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<double>("max");
        // Only this kind has a catalogue row to take limits from; the other rows expect the
        // default range of 0 to 100.
        QTest::newRow("sensor") << VoltageKind << true << 10.0;
        QTest::newRow("math function") << 0x5000 << true << 100.0;
        QTest::newRow("second math function") << 0x5001 << true << 100.0;
        QTest::newRow("timer") << 0x5003 << true << 100.0;
        QTest::newRow("video track") << 0x5002 << false << 100.0;
        // -1 must not be used as an index into the catalogue, yet the series is still shown.
        QTest::newRow("no kind") << -1 << true << 100.0;
    }
    void seriesKinds()
    {
        QFETCH(int, kind);
        QFETCH(bool, shown);
        QFETCH(double, max);
        Workspace ws;
        CMetersView view;
        view.SetDataStore(&ws.store);
        view.SetCatalogue(&ws.catalogue);
        CDataFolder* run = ws.AddRun(1, 1.0, kind);
        view.SetBranch(run->m_Keys.at(0));
        // A negative key means that the view shows no series. The view must paint in that state as
        // well, so the painting below runs for every row.
        QCOMPARE(view.BranchKey() >= 0, shown);
        QCOMPARE(view.RangeMin(), 0.0);
        QCOMPARE(view.RangeMax(), max);
        view.resize(300, 300);
        PaintAllKinds(view);
    }

    void fitFont()
    {
        QFont font(QStringLiteral("Helvetica [Cronyx]"), 36);
        // With ample room the font's own size is returned: the text is shrunk to fit, never
        // enlarged.
        QCOMPARE(FitFont(QStringLiteral("1"), font, 1000), 36);
        const int fitted = FitFont(QStringLiteral("123456789.123"), font, 60);
        QVERIFY(fitted < 36);
        QVERIFY(fitted >= 1);
        QFont smaller = font;
        smaller.setPointSize(fitted);
        // 1 is the floor, and text at that size may still be too wide, so the width is checked
        // only above it.
        if (fitted > 1)
            QVERIFY(QFontMetrics(smaller).horizontalAdvance(QStringLiteral("123456789.123")) <= 60);
        // With no room at all the result is still 1, because Qt does not accept a point size of
        // zero.
        QCOMPARE(FitFont(QStringLiteral("wide text"), font, 0), 1);
    }

    void digitalText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // Together the rows fix the format: long fractions are rounded, and trailing zeros are
        // dropped.
        QTest::newRow("pi") << 3.14159 << "3.142";
        QTest::newRow("2.5") << 2.5 << "2.5";
        QTest::newRow("12") << 12.0 << "12";
        QTest::newRow("0") << 0.0 << "0";
        // With three decimals this value would read as zero, so it is written with an exponent.
        QTest::newRow("small") << 0.00005 << "5.000E-05";
    }
    void digitalText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QWidget view;
        CDigitalMeter meter(&view);
        meter.m_Value = value;
        QCOMPARE(meter.Text(), text);
    }

    // Every scale ends and every meter paints, whatever the range.
    void everyScaleEnds_data()
    {
        const double inf = std::numeric_limits<double>::infinity();
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::newRow("-inf to inf") << -inf << inf;
        QTest::newRow("0 to inf") << 0.0 << inf;
        QTest::newRow("-inf to 0") << -inf << 0.0;
        QTest::newRow("NaN") << std::nan("") << std::nan("");
        QTest::newRow("equal") << 5.0 << 5.0;
        QTest::newRow("1e38") << -1e38 << 1e38;
        // 1e-40 is below the smallest normal float, so dividing this range into steps loses
        // precision or reaches zero.
        QTest::newRow("1e-40 wide") << 0.0 << 1e-40;
        // Floats near 100000 lie about 0.0078 apart. A seventh of this range is smaller than that,
        // so adding such a step changes nothing, and a loop that waits to pass the maximum would
        // never end.
        QTest::newRow("100000 to 100000.01") << 100000.0 << 100000.01;
        QTest::newRow("reversed") << 10.0 << 0.0;
    }
    void everyScaleEnds()
    {
        QFETCH(double, min);
        QFETCH(double, max);
        QVERIFY(MeterScaleValues(float(min), float(max), MeterScaleStep(float(min), float(max), 7)).size() <=
                MaxMeterTicks);
        CMetersView view;
        view.resize(420, 420);
        // The limits are written straight into the meters, because the view's ExtendRange refuses
        // NaN and infinity and would keep these cases from the painting code.
        for (double* m : {&view.m_pAnalogMeter->m_Min, &view.m_pBarMeter->m_Min, &view.m_pColorMeter->m_Min})
            *m = min;
        for (double* m : {&view.m_pAnalogMeter->m_Max, &view.m_pBarMeter->m_Max, &view.m_pColorMeter->m_Max})
            *m = max;
        // The readings take the extreme value too, so needle, fill and text are drawn from it and
        // not just the scale.
        view.m_pBarMeter->m_FillLevel = max;
        view.m_pAnalogMeter->m_Angle = max;
        view.m_pDigitalMeter->m_Value = max;
        for (int kind = 0; kind < 4; ++kind) {
            view.m_MeterType = kind;
            QVERIFY(!Grab(&view).isNull());
        }
    }

    void sizeClasses_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("sizeClass");
        // The rows sit on both sides of the limits: 399 is still the small class and 400 the
        // middle one, 599 still the middle and 600 the large one.
        QTest::newRow("399 x 400") << QSize(399, 400) << 0;
        QTest::newRow("400 x 400") << QSize(400, 400) << 1;
        QTest::newRow("599 x 700") << QSize(599, 700) << 1;
        QTest::newRow("600 x 600") << QSize(600, 600) << 2;
    }
    void sizeClasses()
    {
        QFETCH(QSize, size);
        QFETCH(int, sizeClass);
        CMetersView view;
        view.resize(size);
        for (int kind = 0; kind < 4; ++kind) {
            view.m_MeterType = kind;
            // Resizing a widget that is not shown delivers no resize event, so the layout is asked
            // for by hand.
            view.onWindowResized();
            QCOMPARE(view.CurrentSizeClass(), sizeClass);
        }
        view.m_MeterType = CMetersView::Bar;
        view.onWindowResized();
        // Indexed by size class. The 150 of the smallest class is the height that barScale uses
        // for its intervals.
        const double heights[3] = {150, 300, 450};
        QCOMPARE(view.m_pBarMeter->m_BarHeight, heights[sizeClass]);
    }

    void pictures()
    {
        Workspace ws;
        CMetersView view;
        view.resize(300, 300);
        view.SetDataStore(&ws.store);
        view.SetCatalogue(&ws.catalogue);

        // Colour: black before any series, brightness 127 at half range.
        view.m_MeterType = CMetersView::Colour;
        view.onWindowResized();
        QCOMPARE(QColor(Grab(&view).pixel(150, 150)), QColor(0, 0, 0));
        CDataFolder* run = ws.AddRun(1, 5.0);
        view.SetBranch(run->m_Keys.at(0));
        view.UpdateNewData();
        // 5 in the range 0 to 10 gives level 127, drawn as pure red of that strength.
        QCOMPARE(QColor(Grab(&view).pixel(150, 150)), QColor(127, 0, 0));

        // Analog: at 90 degrees the needle stands straight above the pivot.
        view.m_MeterType = CMetersView::Analog;
        view.onWindowResized();
        // The angle is set by hand, with no UpdateNewData before the grab that could replace it by
        // the angle of the stored reading.
        view.m_pAnalogMeter->m_Angle = 90.0;
        const QImage dial = Grab(&view);
        const QColor needle(255, 164, 8);
        // In a 300 by 300 view the pivot is at (150, 150). The needle must colour the point 30
        // pixels above it and leave the point 30 pixels to its right alone.
        QCOMPARE(QColor(dial.pixel(150, 150 - 30)), needle);
        QVERIFY(QColor(dial.pixel(150 + 30, 150)) != needle);

        // Bar: one row at the minimum, the whole bar at the maximum.
        view.m_MeterType = CMetersView::Bar;
        view.onWindowResized();
        // The rectangle is read after onWindowResized, which lays the bar out for this view size.
        const QRect bar = view.m_pBarMeter->BarRect();
        view.m_pBarMeter->m_FillLevel = 0.0;
        const QImage empty = Grab(&view);
        const int x = bar.left() + 3;
        // The fill level is counted in pixels, so the bar's own height means full.
        view.m_pBarMeter->m_FillLevel = view.m_pBarMeter->m_BarHeight;
        const QImage full = Grab(&view);
        QVERIFY(QColor(full.pixel(x, bar.top() + 1)).red() > QColor(empty.pixel(x, bar.top() + 1)).red());
        // The bottom row is lit in both pictures, since even the minimum shows one row; two rows
        // higher they must already differ.
        QVERIFY(QColor(empty.pixel(x, bar.bottom())) == QColor(full.pixel(x, bar.bottom())));
        QVERIFY(QColor(empty.pixel(x, bar.bottom() - 2)) != QColor(full.pixel(x, bar.bottom() - 2)));
    }

    void windowFollowsRuns()
    {
        Workspace ws;
        ws.SelectMeasurements(3);
        CMetersWindow window(&ws, Qt::SubWindow);
        ws.addSubWindow(&window);
        ws.show();
        window.show();
        QComboBox* combo = window.m_pUi->cb_sensors;
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->itemText(2), QStringLiteral("M2 (V)"));
        QCOMPARE(window.View()->BranchKey(), -1);  // no run yet
        QCOMPARE(window.View()->CurrentSizeClass(), 0);  // first size: small meters

        // The choice is made before any run exists and has to survive until the start signal,
        // which then binds the view to the third series.
        combo->setCurrentIndex(2);
        CDataFolder* run = ws.AddRun(3, 1.0);
        ws.hub.SignalLoggerStartedRun();
        QCOMPARE(window.View()->BranchKey(), run->m_Keys.at(2));
        ws.hub.SignalLoggerNewDataArrived();
        window.SetMeterType(CMetersView::Digital);
        // Series 2 holds 1 + 2 = 3. The data signal came while another kind was shown, so
        // SetMeterType itself must bring the digital meter up to date.
        QCOMPARE(window.View()->m_pDigitalMeter->m_Value, 3.0);

        // A second window keeps its own choice and kind.
        CMetersWindow other(&ws, Qt::SubWindow);
        // This window is made after the run's start signal, so it has to find the current run by
        // itself; it begins with the first measurement and the analog dial.
        QCOMPARE(other.View()->BranchKey(), run->m_Keys.at(0));
        QCOMPARE(other.View()->m_MeterType, int(CMetersView::Analog));

        // The last value stays after the run ends.
        ws.hub.SignalLoggerExperimentEnd();
        QCOMPARE(window.View()->m_pDigitalMeter->m_Value, 3.0);

        // A new selection of measurements goes back to the first.
        emit ws.hub.sensorListHasChanged();
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(window.View()->BranchKey(), run->m_Keys.at(0));

        // Button pictures follow the kind.
        const QImage pressed = QIcon(QStringLiteral(":/images/meters/digital_press.png")).pixmap(30, 30).toImage();
        QCOMPARE(window.m_pUi->btn_digital->icon().pixmap(30, 30).toImage(), pressed);
        // click() goes through the button's connected slot, unlike the direct SetMeterType call
        // above, so the wiring is covered too.
        window.m_pUi->btn_bar->click();
        QCOMPARE(window.View()->m_MeterType, int(CMetersView::Bar));
        QCOMPARE(window.m_pUi->btn_bar->icon().pixmap(30, 30).toImage(),
                 QIcon(QStringLiteral(":/images/meters/bar_press.png")).pixmap(30, 30).toImage());
        QVERIFY(window.m_pUi->btn_digital->icon().pixmap(30, 30).toImage() != pressed);
        // The window is a local object, so the workspace must let go of it before it is destroyed.
        ws.removeSubWindow(&window);
    }

    // The view looks its series up at each use: a deleted series or an
    // emptied store never leaves anything to read.
    void deletedSeries_data()
    {
        QTest::addColumn<bool>("clearStore");
        QTest::newRow("series deleted") << false;
        QTest::newRow("store cleared") << true;
    }
    void deletedSeries()
    {
        QFETCH(bool, clearStore);
        Workspace ws;
        ws.SelectMeasurements(2);
        auto* window = new CMetersWindow(&ws, Qt::SubWindow);
        CDataFolder* run = ws.AddRun(2, 4.0);
        ws.hub.SignalLoggerStartedRun();
        // Only the number is kept, because the folder behind `run` may not outlive the clearing of
        // the store.
        const int key = run->m_Keys.at(0);
        QCOMPARE(window->View()->BranchKey(), key);
        if (clearStore) {
            QVERIFY(ws.store.Clear());
        } else {
            // The deletion is announced while the series still exists, then carried out. The other
            // branch sends no such signal from here, so the view must notice the loss when it
            // looks the key up.
            emit ws.hub.dataKeyIsDeleted(key);
            QVERIFY(ws.store.DeleteBranch(key));
        }
        // Resizing, switching the kind and new data each make the view use its series again, now
        // that the series is gone.
        window->resize(700, 700);
        window->SetMeterType(CMetersView::Bar);
        ws.hub.SignalLoggerNewDataArrived();
        for (int kind = 0; kind < 4; ++kind) {
            window->SetMeterType(kind);
            QVERIFY(!Grab(window->View()).isNull());
        }
        QCOMPARE(window->View()->BranchKey(), -1);
        delete window;
    }

    void notificationsCoalesce()
    {
        RunningMeters m;
        QVERIFY(m.Start());
        Workspace& ws = m.ws;
        CMetersWindow& window = m.window;
        CDataBranch* branch = m.branch;
        window.SetMeterType(CMetersView::Digital);
        // Paints still waiting from the start and the switch of kind are worked off first, so they
        // are not counted below.
        QCoreApplication::processEvents();
        const int before = window.View()->m_PaintCount;
        // No events are processed inside the loop, so the 10000 notifications must collapse into a
        // few paints. Index 0 is taken by the run's first sample, and the last value is 10000 *
        // 0.5 = 5000.
        for (int i = 1; i <= 10000; ++i) {
            branch->AddSample(i, i * 0.5);
            ws.hub.SignalLoggerNewDataArrived();
        }
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const int paints = window.View()->m_PaintCount - before;
        QVERIFY2(paints >= 1 && paints <= 5, qPrintable(QString::number(paints)));
        QCOMPARE(window.View()->m_pDigitalMeter->m_Value, 5000.0);

        // Readings come faster than frames: the meter is drawn again for the
        // last reading of a frame, even when no further reading follows.
        const int painted = window.View()->m_PaintCount;
        branch->AddSample(10001, 7.0);
        ws.hub.SignalLoggerNewDataArrived();
        // The value is taken over at once, within the signal call; only the drawing may wait for a
        // later frame.
        QCOMPARE(window.View()->m_pDigitalMeter->m_Value, 7.0);
        QTRY_VERIFY_WITH_TIMEOUT(window.View()->m_PaintCount > painted, 5000);
    }

    // A reading repaints the meter alone: neither its window nor the
    // workspace under it is painted again, and the screen shows the meter
    // as it draws itself, for every kind.
    void readingRepaintsTheMeterAlone()
    {
        RunningMeters m;
        QVERIFY(m.Start());
        CMetersWindow& window = m.window;
        PaintCounter frame(&window);
        PaintCounter under(m.ws.viewport());
        for (int kind = CMetersView::Analog; kind <= CMetersView::Digital; ++kind) {
            const int shown = window.View()->m_PaintCount;
            window.SetMeterType(kind);
            QTRY_VERIFY(window.View()->m_PaintCount > shown);
            // Switching the kind may repaint the window and its surroundings too. Those paints are
            // drained before the counters are reset, so only the reading's own effect is counted.
            QCoreApplication::processEvents();
            frame.Reset();
            under.Reset();
            const int painted = window.View()->m_PaintCount;
            // Count() is the next free index, and 3 + kind gives each round a new reading, so
            // there is always something to redraw.
            m.branch->AddSample(m.branch->Count(), 3.0 + kind);
            m.ws.hub.SignalLoggerNewDataArrived();
            QTRY_VERIFY_WITH_TIMEOUT(window.View()->m_PaintCount > painted, 5000);
            QCOMPARE(frame.count, 0);
            QCOMPARE(under.count, 0);
            QCOMPARE(OnScreen(window.View()), Rendered(window.View()));
        }
    }
};

// These tests create widgets, which need the full application object that this macro sets up.
QTEST_MAIN(TestMeters)
#include "tst_meters.moc"
