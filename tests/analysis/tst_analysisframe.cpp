/*
 * Checks the rules that the analysis operations have in common, on series small enough to work out
 * by hand. The tests make a source series with CAnalysisFixture, run Calculate() or one operation
 * directly, and then look at the new branch and often at the source too, because the two refer to
 * each other by key. Slots ending in _data supply the rows for the slot of the same name, which Qt
 * Test runs once per row. The last test sends a source and its results through a memory stream and
 * expects those references to come back unchanged.
 */
#include "AnalysisFixture.h"
#include "Core/Data/ProjectLoader.h"
#include "Core/Data/ProjectSaver.h"

#include <QBuffer>
#include <QDataStream>
#include <QSignalSpy>
#include <QtTest>

// What every analysis shares: ranges, result series, dispatch, the
// function catalogue, and result series through a project file.
class TestAnalysisFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clampRange_data();
    void clampRange();
    void scaledCopy();
    void resultBranchDropsSurplus();
    void resultKinds_data();
    void resultKinds();
    void timeInputHasNoPrefix();
    void dispatchWithoutOperation_data();
    void dispatchWithoutOperation();
    void idTwentyEightIsLine();
    void catalogue();
    void inputGroups_data();
    void inputGroups();
    void resultsSurviveSaveAndOpen();
};

// The rows expect a last of -1 to mean the whole series whatever first is, so 4 and -1 of 10
// become 0 and 9. Other bounds are put in order and cut to the series: 8 and -5 become -5 and 8,
// then 0 and 8. A range wholly outside, such as 12 to 15 or -5 to -2, also becomes the whole
// series. An empty series gives 0 and -1, over which a loop from first to last does nothing.
void TestAnalysisFrame::clampRange_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("wantFirst");
    QTest::addColumn<int>("wantLast");
    QTest::newRow("whole") << 4 << -1 << 10 << 0 << 9;
    QTest::newRow("reversed") << 7 << 3 << 10 << 3 << 7;
    QTest::newRow("both beyond") << 12 << 15 << 10 << 0 << 9;
    QTest::newRow("last beyond") << 5 << 20 << 10 << 5 << 9;
    QTest::newRow("negative last") << 8 << -5 << 10 << 0 << 8;
    QTest::newRow("both negative") << -5 << -2 << 10 << 0 << 9;
    QTest::newRow("inside") << 0 << 9 << 10 << 0 << 9;
    QTest::newRow("empty series") << 0 << -1 << 0 << 0 << -1;
}

void TestAnalysisFrame::clampRange()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, count);
    // Changes first and last in place, so the fetched variables hold the result from here on.
    CFunctions::ClampRange(first, last, count);
    QTEST(first, "wantFirst");
    QTEST(last, "wantLast");
}

void TestAnalysisFrame::scaledCopy()
{
    CAnalysisFixture fx;
    const int key = fx.Series({0, 1, 2, 4}, {5, 5, 5, 5}, 0.25);
    CLockedList<double> out;
    // A leftover entry in the output list: the comparison below passes only if CopyRange() empties
    // the list before it fills it.
    out.append(99);
    // Copying the X list turns it into times by the branch's interval of 0.25, so the last X of 4
    // becomes 1.0.
    CFunctions::CopyRange(fx.Branch(key), 1, &fx.Branch(key)->m_XValues, &out);
    QCOMPARE(out.copy(), QList<double>({0, 0.25, 0.5, 1.0}));
}

void TestAnalysisFrame::resultBranchDropsSurplus()
{
    CAnalysisFixture fx;
    const int source = fx.Values({1, 2, 3});
    // Five X meet three values: the result must keep the first three pairs and drop X 3 and 4.
    CDataBranch* b = fx.m_Functions->CreateResultBranch(source, std::vector<double>{0, 1, 2, 3, 4},
                                                        std::vector<double>{7, 8, 9}, "n", "second", 0.5, "m", 2,
                                                        CFunctions::MathKind);
    QVERIFY(b);
    QCOMPARE(Xs(b), QVector<double>({0, 1, 2}));
    QCOMPARE(Ys(b), QVector<double>({7, 8, 9}));
    QCOMPARE(b->m_Name, QStringLiteral("n"));
    QCOMPARE(b->m_ResultText, QStringLiteral("second"));
    QCOMPARE(b->m_Rate, 0.5);
    QCOMPARE(b->m_Unit, QStringLiteral("m"));
    QCOMPARE(int(b->m_UnitPrefix), 2);
    QCOMPARE(b->m_ParentKey, source);
    QCOMPARE(b->m_PortIndex, -1);
    QCOMPARE(b->m_MeasurementIndex, -1);
}

// Ids 27, 28, 30 and 31 must give fit series and 15, 6 and 13 math series. The kind decides which
// links resultKinds() expects.
void TestAnalysisFrame::resultKinds_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("kind");
    QTest::newRow("linear fit") << 27 << CFunctions::FitKind;
    QTest::newRow("two-term polynomial") << 28 << CFunctions::FitKind;
    QTest::newRow("power fit") << 30 << CFunctions::FitKind;
    QTest::newRow("exponential fit") << 31 << CFunctions::FitKind;
    QTest::newRow("linear") << 15 << CFunctions::MathKind;
    QTest::newRow("derivative") << 6 << CFunctions::MathKind;
    QTest::newRow("integral") << 13 << CFunctions::MathKind;
}

void TestAnalysisFrame::resultKinds()
{
    QFETCH(int, id);
    QFETCH(int, kind);
    CAnalysisFixture fx;
    const int source = fx.Series({0, 1, 2, 3, 4}, {1, 2, 4, 8, 16}, 1.0);
    CDataBranch* b = fx.m_Functions->Calculate(short(id), source, false, 0, -1, -1, false, 1, 1, 0, "r", "");
    // If the operation refuses, the failure shows the recorded refusal text rather than just a
    // null pointer.
    QVERIFY2(b, qPrintable(fx.LastRefusal()));
    QCOMPARE(b->m_SeriesKind, kind);
    QCOMPARE(b->m_ParentKey, source);
    CDataBranch* src = fx.Branch(source);
    QCOMPARE(src->m_DerivedKeys.copy(), QList<int>({b->m_Key}));
    // Every result is listed in the source's m_DerivedKeys. A fit is linked a second time, through
    // m_FunctionSourceKey and the source's m_FunctionResultKeys, while a math series must leave
    // both of those unset.
    if (kind == CFunctions::FitKind) {
        QCOMPARE(b->m_FunctionSourceKey, source);
        QCOMPARE(src->m_FunctionResultKeys.copy(), QList<int>({b->m_Key}));
    } else {
        QCOMPARE(b->m_FunctionSourceKey, -1);
        QVERIFY(src->m_FunctionResultKeys.copy().isEmpty());
    }
}

// With A = 1 and B = 0, operation 15 hands its input through, so the result shows which input was
// used. Taken from time, X 0, 1, 2 at an interval of 0.5 gives values 0, 0.5, 1.0 and must not
// inherit the source's prefix of 2. Taken from the values, the prefix stays. X itself is kept as
// plain X, not scaled to time.
void TestAnalysisFrame::timeInputHasNoPrefix()
{
    CAnalysisFixture fx;
    const int source = fx.Series({0, 1, 2}, {5, 6, 7}, 0.5, "P", "mV", 2);
    CDataBranch* fromTime = fx.m_Functions->Calculate(15, source, true, 0, -1, -1, false, 1, 0, 0, "t", "");
    QVERIFY(fromTime);
    QCOMPARE(int(fromTime->m_UnitPrefix), 0);
    QCOMPARE(Ys(fromTime), QVector<double>({0, 0.5, 1.0}));
    QCOMPARE(Xs(fromTime), QVector<double>({0, 1, 2}));
    CDataBranch* fromValues = fx.m_Functions->Calculate(15, source, false, 0, -1, -1, false, 1, 0, 0, "v", "mV");
    QVERIFY(fromValues);
    QCOMPARE(int(fromValues->m_UnitPrefix), 2);
    QCOMPARE(fromValues->m_Unit, QStringLiteral("mV"));
}

void TestAnalysisFrame::dispatchWithoutOperation_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("knownKey");
    QTest::newRow("spectrum") << 11 << true;
    QTest::newRow("29") << 29 << true;
    QTest::newRow("32") << 32 << true;
    // The id passes through a 16-bit short, and -1 has the same bits as 65535 when read as
    // unsigned.
    QTest::newRow("-1 as 65535") << -1 << true;
    QTest::newRow("unknown key") << 15 << false;
    QTest::newRow("unknown key, fit") << 27 << false;
}

void TestAnalysisFrame::dispatchWithoutOperation()
{
    QFETCH(int, id);
    QFETCH(bool, knownKey);
    CAnalysisFixture fx;
    const int source = fx.Values({1, 2, 3, 4});
    // A null result alone would not show a series left in the store, so the count is compared as
    // well. These calls must also end without a refusal.
    const int before = fx.BranchCount();
    QCOMPARE(fx.m_Functions->Calculate(short(id), knownKey ? source : 4711, false, 0, -1, -1, false, 1, 1, 0, "", ""),
             static_cast<CDataBranch*>(nullptr));
    QCOMPARE(fx.BranchCount(), before);
    QVERIFY(fx.m_Refusals.isEmpty());
}

void TestAnalysisFrame::idTwentyEightIsLine()
{
    CAnalysisFixture fx;
    const int source = fx.Series({0, 1, 2, 3}, {1, 3, 5, 7}, 1.0, "Y");
    // Name and text are passed empty, so the name checked below is one the operation builds from
    // the source's name "Y" and its number of terms, 2. The points 1, 3, 5, 7 at times 0 to 3 lie
    // on 2X+1, hence the exact RI of 1.
    CDataBranch* b = fx.m_Functions->Calculate(28, source, false, 0, -1, -1, false, 1, 1, 0, "", "");
    QVERIFY(b);
    QCOMPARE(b->m_Name, QStringLiteral("Polynomial-Curve(Y)(2)"));
    QVERIFY(NearAll(Ys(b), {1, 3, 5, 7}));
    QCOMPARE(b->m_ResultText, QStringLiteral("f(x) = +2X+1 ,  RI = 1"));
}

void TestAnalysisFrame::catalogue()
{
    QCOMPARE(FunctionCatalogue::DisplayName(0), QStringLiteral("Absolute"));
    QCOMPARE(FunctionCatalogue::DisplayName(26), QStringLiteral("Blood Pressure"));
    QCOMPARE(FunctionCatalogue::Description(14), QString::fromUtf8("0.5*A*G1\xc2\xb2"));
    QCOMPARE(FunctionCatalogue::DisplayName(19), QString::fromUtf8("Quadratic (y=Ax\xc2\xb2+Bx+C)"));
    QVERIFY(!FunctionCatalogue::DisplayName(11).isEmpty());
    QVERIFY(FunctionCatalogue::DisplayName(27).isEmpty());
    // Row() is looked up by id, so the rows must stand in id order: a row inserted in the middle
    // without renumbering fails here.
    for (int id = 0; id < AnalysisFunction::DialogRowCount; ++id)
        QCOMPARE(int(FunctionCatalogue::Row(id)->m_Id), id);
    // The ids whose flag must be false. The loop runs on to 40, so ids without a display name,
    // such as 27, are expected to answer true.
    const QList<int> noTime = {0, 2, 3, 5, 8, 9, 11, 12, 14, 26};
    for (int id = 0; id <= 40; ++id)
        QCOMPARE(FunctionCatalogue::FunctionFlag(AnalysisFunctionId(id)), !noTime.contains(id));
}

// Each digit says whether an input is used, in the order given beside the column: "1110" takes a
// second series, A and B, and "0111" takes A, B and C without a second series.
void TestAnalysisFrame::inputGroups_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("inputs");  // G2 A B C
    QTest::newRow("blood pressure") << 26 << "0000";
    QTest::newRow("add") << 1 << "1110";
    QTest::newRow("divide") << 7 << "1110";
    QTest::newRow("absolute") << 0 << "0110";
    QTest::newRow("sine") << 21 << "0111";
    QTest::newRow("frequency") << 12 << "0100";
    QTest::newRow("derivative") << 6 << "0000";
    QTest::newRow("integral") << 13 << "0110";
}

void TestAnalysisFrame::inputGroups()
{
    QFETCH(int, id);
    QFETCH(QString, inputs);
    const FunctionInputs in = FunctionCatalogue::Inputs(id);
    const QString got = QStringLiteral("%1%2%3%4").arg(int(in.m_G2)).arg(int(in.m_A)).arg(int(in.m_B)).arg(int(in.m_C));
    QCOMPARE(got, inputs);
}

// The three branches are written in the order source, fit, math and must be read in that order,
// since back[0] to back[2] are told apart by position only. Loading must restore the keys as they
// were saved, because the links between the series are nothing but keys.
void TestAnalysisFrame::resultsSurviveSaveAndOpen()
{
    CAnalysisFixture fx;
    const int source = fx.Series({0, 1, 2, 3}, {1, 3, 5, 7}, 0.5, "Y", "m");
    CDataBranch* fit = fx.m_Functions->LinearFit(fx.Branch(source), 0, -1);
    QString name = "dy";
    CDataBranch* math = fx.m_Functions->DeltaY(fx.Branch(source), 0, -1, &name);
    QVERIFY(fit && math);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    QDataStream out(&buffer);
    for (int key : {source, fit->m_Key, math->m_Key})
        QCOMPARE(CProjectSaver::SaveBranch(fx.Branch(key), out), 0);
    // Writing left the buffer at its end, so without going back to the start the loader would find
    // no data.
    buffer.seek(0);
    QDataStream in(&buffer);
    QList<CDataBranch*> back;
    for (int i = 0; i < 3; ++i) {
        // Loaded branches are not put into the fixture's store, so the test owns them and deletes
        // them itself.
        auto* b = new CDataBranch;
        QCOMPARE(CProjectLoader::LoadBranch(b, in, 0), 0);
        back.append(b);
    }
    QCOMPARE(back[0]->m_DerivedKeys.copy(), QList<int>({fit->m_Key, math->m_Key}));
    QCOMPARE(back[0]->m_FunctionResultKeys.copy(), QList<int>({fit->m_Key}));
    QCOMPARE(back[1]->m_SeriesKind, CFunctions::FitKind);
    QCOMPARE(back[1]->m_ParentKey, source);
    QCOMPARE(back[1]->m_FunctionSourceKey, source);
    QCOMPARE(back[1]->m_ResultText, fit->m_ResultText);
    // The interval is 0.5, so the values 1, 3, 5, 7 lie at times 0, 0.5, 1, 1.5 and rise by 4 per
    // unit of time.
    QVERIFY(back[1]->m_ResultText.startsWith(QLatin1String("f(x) = 4X+1")));
    QCOMPARE(back[2]->m_SeriesKind, CFunctions::MathKind);
    QCOMPARE(back[2]->m_ParentKey, source);
    QCOMPARE(back[2]->m_FunctionSourceKey, -1);
    QCOMPARE(back[2]->m_ResultText, QStringLiteral("dy"));
    // DeltaY subtracts the first value, so 1, 3, 5, 7 becomes 0, 2, 4, 6.
    QCOMPARE(Ys(back[2]), QVector<double>({0, 2, 4, 6}));
    qDeleteAll(back);
}

QTEST_MAIN(TestAnalysisFrame)
#include "tst_analysisframe.moc"
