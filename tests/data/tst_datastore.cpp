/*
 * Checks the data store by building small stores in memory and comparing keys, link lists and
 * copied samples with worked-out values. Runs and series draw their numbers from one shared
 * counter, so most expected keys follow from the order in which a test creates things. The
 * deletion, order and lookup tests start from the Project fixture, and the tests of copying by key
 * fill a series through SeriesOf. Each test makes its own store, run or series, so no state passes
 * from one test or data row to the next.
 */
#include "Base/Constants.h"
#include "Core/Data/DataManager.h"

#include <QSet>
#include <climits>
#include <QThread>
#include <QtTest>

// Series and runs of one store, numbering, the delete cascade and the
// video frame marks.
class TestDataStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstNumbersOfNewStore();
    void keysStayUniqueAcrossThreads();
    // Qt Test runs a slot once per row of the slot with the same name plus _data, so the two names
    // must stay in step.
    void nextNumberAfterLoad_data();
    void nextNumberAfterLoad();
    void deleteCascade_data();
    void deleteCascade();
    void clearKeepsNumbersPastSurvivors();
    void dependentsInDepthFirstOrder();
    void lookupsOfNewestRun();
    void lastTime_data();
    void lastTime();
    void copyRangeSeesEqualLengths();
    void longSeriesGrowsPastItsRoom_data();
    void longSeriesGrowsPastItsRoom();
    void copyByKey_data();
    void copyByKey();
    void followerAppendsOnlyWhatIsNew();
    void frameForTime_data();
    void frameForTime();
    void iconPath_data();
    void iconPath();
};

void TestDataStore::firstNumbersOfNewStore()
{
    CDataManager store;
    CDataFolder* run = store.CreateFolder();
    // The first number is 0, so a run id of 0 is valid and "no key" has to be a negative value.
    QCOMPARE(run->m_Id, 0);
    QVERIFY(run->m_Name.endsWith(QLatin1String(" 1")));
    // The series gets 1 because run 0 has already drawn from the same counter. Run names count
    // separately: the next run is called 2 for being the second run, whatever its id.
    QCOMPARE(store.CreateBranch(-1, 1.0, 0, 0, run->m_Id), 1);
    QCOMPARE(store.CreateFolder()->m_Name.right(2), QStringLiteral(" 2"));
}

void TestDataStore::keysStayUniqueAcrossThreads()
{
    // Runs are created on protocol threads while the GUI creates analysis
    // results: no number may be given out twice.
    CDataManager store;
    constexpr int perThread = 2000;
    // Each thread appends to a list of its own, and the lists are read only after both waits, so
    // the store is the one object the threads share.
    QList<int> keysA, keysB;
    QThread* a = QThread::create([&] {
        for (int i = 0; i < perThread; ++i)
            keysA.append(store.CreateBranch(-1, 1.0, 0, 0, -1));
    });
    QThread* b = QThread::create([&] {
        for (int i = 0; i < perThread; ++i)
            keysB.append(store.CreateFolder()->m_Id);
    });
    a->start();
    b->start();
    QVERIFY(a->wait(30000));
    QVERIFY(b->wait(30000));
    delete a;
    delete b;
    // A number given out twice would collapse in the set and make it smaller than 4000.
    QSet<int> all;
    for (int k : keysA + keysB)
        all.insert(k);
    QCOMPARE(all.size(), 2 * perThread);
    // The counter ends at exactly 4000, so no number was skipped either: one draw per run or
    // series.
    QCOMPARE(store.m_NextId.load(), 2 * perThread);
}

void TestDataStore::nextNumberAfterLoad_data()
{
    QTest::addColumn<QList<int>>("folderIds");
    QTest::addColumn<QList<int>>("branchKeys");
    QTest::addColumn<int>("nextKey");
    // The next key is one past the largest number among runs and series together: ids 0 and 5 with
    // keys 1, 2 and 41 give 42.
    QTest::newRow("last series largest") << QList<int>{0, 5} << QList<int>{1, 2, 41} << 42;
    QTest::newRow("a run has the largest id") << QList<int>{0, 50} << QList<int>{1, 41} << 51;
    // The largest key comes first here, so taking the last key loaded would give 8 instead of 31.
    QTest::newRow("series out of order") << QList<int>{0} << QList<int>{30, 7} << 31;
    QTest::newRow("runs only") << QList<int>{3, 9} << QList<int>{} << 10;
    // Numbers are never reused: past the top of the range none is given.
    QTest::newRow("largest key") << QList<int>{0} << QList<int>{INT_MAX} << -1;
    QTest::newRow("largest run id") << QList<int>{INT_MAX} << QList<int>{1} << -1;
    // INT_MAX - 1 is still given out, so the refusal starts only when the largest loaded number is
    // INT_MAX itself.
    QTest::newRow("one below the top") << QList<int>{0} << QList<int>{INT_MAX - 2} << INT_MAX - 1;
}

void TestDataStore::nextNumberAfterLoad()
{
    QFETCH(QList<int>, folderIds);
    QFETCH(QList<int>, branchKeys);
    QFETCH(int, nextKey);
    CDataManager store;
    for (int id : folderIds) {
        // CreateFolder draws a number too, which the loaded id then replaces. In the row with runs
        // 3 and 9 the counter has reached 2 by itself, and only NoteLoadedId lifts it to 10.
        CDataFolder* f = store.CreateFolder();
        f->m_Id = id;  // what the record reader does
        store.NoteLoadedId(id);
    }
    for (int key : branchKeys) {
        auto* b = new CDataBranch;
        b->m_Key = key;
        // The series carries its key before it is handed over, since the store has to move its
        // counter past that key. The test does not delete it afterwards.
        store.AdoptLoadedBranch(b);
    }
    QCOMPARE(store.CreateBranch(-1, 1.0, 0, 0, -1), nextKey);
}

namespace {
// Run 0 with series 1 and 2; 3 computed from 1, 4 from 3; 5 a curve fit of 1;
// run 6 with series 7, from which 8 is computed.
struct Project {
    CDataManager store;
    CDataFolder* run = nullptr;
    CDataFolder* other = nullptr;

    Project()
    {
        // The creation order below fixes every key that the tests spell out. A run or series added
        // in between would shift all later numbers.
        run = store.CreateFolder();
        for (int i = 0; i < 2; ++i)
            run->AddKey(store.CreateBranch(-1, 1.0, i, 0, run->m_Id));
        // A computed series names its source twice: as the parent passed to CreateBranch and as an
        // entry in the derived list of the source. It is not added to the key list of the run.
        store.AddDerivedKey(store.CreateBranch(MathFunctionKind, 1.0, -1, -1, 1), 1);
        store.AddDerivedKey(store.CreateBranch(MathFunctionKind, 1.0, -1, -1, 3), 3);
        const int fit = store.CreateBranch(MathFunctionKind2, 1.0, -1, -1, 1);
        store.AddDerivedKey(fit, 1);
        // A curve fit has a second pair of links besides the derived list: its own source key, and
        // an entry among the function results of the source. A deletion has to clear both lists.
        store.GetBranch(fit)->m_FunctionSourceKey = 1;
        store.GetBranch(1)->m_FunctionResultKeys.append(fit);
        other = store.CreateFolder();
        other->AddKey(store.CreateBranch(-1, 1.0, 0, 0, other->m_Id));
        store.AddDerivedKey(store.CreateBranch(MathFunctionKind, 1.0, -1, -1, 7), 7);
    }
    QList<int> keys() const
    {
        QList<int> out;
        // Works on a copy of the list and keeps the store's order, which the expected lists rely
        // on.
        for (CDataBranch* b : store.m_Branches.copy())
            out.append(b->m_Key);
        return out;
    }
};
}  // namespace

void TestDataStore::deleteCascade_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<int>("target");
    QTest::addColumn<QList<int>>("remaining");
    QTest::addColumn<QList<int>>("runKeys");
    QTest::addColumn<QList<int>>("derivedOf1");
    QTest::addColumn<QList<int>>("fitsOf1");

    QTest::newRow("recorded series and all computed from it")
        << "branch" << 1 << QList<int>{2, 7, 8} << QList<int>{2} << QList<int>{} << QList<int>{};
    // Deleting 3 takes 4 along, and the derived list of series 1 shrinks from 3, 5 to 5.
    QTest::newRow("middle of a chain") << "branch" << 3 << QList<int>{1, 2, 5, 7, 8} << QList<int>{1, 2}
                                       << QList<int>{5} << QList<int>{5};
    QTest::newRow("curve fit leaves both lists") << "branch" << 5 << QList<int>{1, 2, 3, 4, 7, 8}
                                                 << QList<int>{1, 2} << QList<int>{3} << QList<int>{};
    // A key that names nothing changes nothing, and the call still has to return true, as the test
    // verifies the result in every row.
    QTest::newRow("unknown key") << "branch" << 99 << QList<int>{1, 2, 3, 4, 5, 7, 8} << QList<int>{1, 2}
                                 << QList<int>{3, 5} << QList<int>{5};
    // 0 is the id of the run. Runs and series share the numbering but not the lookup, so
    // DeleteBranch(0) must leave the run alone.
    QTest::newRow("run id is no series key") << "branch" << 0 << QList<int>{1, 2, 3, 4, 5, 7, 8}
                                             << QList<int>{1, 2} << QList<int>{3, 5} << QList<int>{5};
    // Series 3, 4 and 5 are not in the key list of the run. They go because they depend on series
    // 1, directly or through 3.
    QTest::newRow("whole run, other run untouched")
        << "folder" << 0 << QList<int>{7, 8} << QList<int>{} << QList<int>{} << QList<int>{};
    QTest::newRow("unknown run") << "folder" << 42 << QList<int>{1, 2, 3, 4, 5, 7, 8} << QList<int>{1, 2}
                                 << QList<int>{3, 5} << QList<int>{5};
}

void TestDataStore::deleteCascade()
{
    QFETCH(QString, op);
    QFETCH(int, target);
    QFETCH(QList<int>, remaining);
    QFETCH(QList<int>, runKeys);
    QFETCH(QList<int>, derivedOf1);
    QFETCH(QList<int>, fitsOf1);

    Project p;
    QVERIFY(op == "branch" ? p.store.DeleteBranch(target) : p.store.DeleteFolder(target));
    QCOMPARE(p.keys(), remaining);
    // The run is missing only in the row that deletes it, and that row expects no keys.
    if (CDataFolder* run = p.store.GetFolder(0))
        QCOMPARE(run->m_Keys.copy(), runKeys);
    else
        QVERIFY(runKeys.isEmpty());
    // Rows that delete series 1 have no lists left to compare.
    if (CDataBranch* first = p.store.GetBranch(1)) {
        QCOMPARE(first->m_DerivedKeys.copy(), derivedOf1);
        QCOMPARE(first->m_FunctionResultKeys.copy(), fitsOf1);
    }
    // No row touches the second run, so its series and the link from 7 to 8 must be intact after
    // each deletion.
    QCOMPARE(p.other->m_Keys.copy(), QList<int>{7});
    QCOMPARE(p.store.GetBranch(7)->m_DerivedKeys.copy(), QList<int>{8});

    // Lookups by key answer from the list as the deletion and a later
    // series left it, wherever the positions moved.
    const int added = p.store.CreateBranch(-1, 1.0, 0, 0, p.other->m_Id);
    const QList<CDataBranch*> list = p.store.m_Branches.copy();
    for (int i = 0; i < list.size(); ++i) {
        QCOMPARE(p.store.GetBranch(list[i]->m_Key), list[i]);
        QCOMPARE(p.store.FindBranchIndex(list[i]->m_Key), i);
    }
    QCOMPARE(list.last()->m_Key, added);
    // Walks every number handed out before the new series. The run ids 0 and 6 are among them and
    // are never in the remaining list, so they must not be found as series either.
    for (int key = 0; key < added; ++key) {
        if (!remaining.contains(key)) {
            QVERIFY(!p.store.GetBranch(key));
            QCOMPARE(p.store.FindBranchIndex(key), -1);
        }
    }
}

void TestDataStore::clearKeepsNumbersPastSurvivors()
{
    CDataManager empty;
    // Clearing an empty store succeeds and leaves the counter at 0.
    QVERIFY(empty.Clear());
    QCOMPARE(empty.m_NextId.load(), 0);

    Project p;
    // Set by hand to a nonzero value, so that the zero expected after Clear shows a real reset.
    p.store.m_RunsCreated = 3;
    // A series outside every run survives a Clear; its key must not be given
    // out again.
    const int loose = p.store.CreateBranch(MathFunctionKind, 1.0, -1, -1, -1);
    // One that names series of the runs keeps no key of them; one derived
    // from a run's series goes with it.
    p.store.GetBranch(loose)->m_FunctionResultKeys.append(4);
    p.store.GetBranch(loose)->m_DerivedKeys.append(8);
    // This series gets key 10, one above the loose series, and depends on series 4, so Clear must
    // follow the chain 1, 3, 4, 10 to remove it.
    p.store.AddDerivedKey(p.store.CreateBranch(MathFunctionKind, 1.0, -1, -1, 4), 4);
    QVERIFY(p.store.Clear());
    QCOMPARE(p.keys(), QList<int>{loose});
    QVERIFY(p.store.GetBranch(loose)->m_FunctionResultKeys.copy().isEmpty());
    QVERIFY(p.store.GetBranch(loose)->m_DerivedKeys.copy().isEmpty());
    // The survivor moves to the front of the list, so its position has to be looked up anew
    // although its key stays.
    QCOMPARE(p.store.FindBranchIndex(loose), 0);
    QCOMPARE(p.store.GetFolderCount(), 0);
    QCOMPARE(int(p.store.m_RunsCreated), 0);
    // The counter falls back to just past the largest survivor: with 9 left, the new run gets 10,
    // although 10 had belonged to a series that Clear removed.
    QCOMPARE(p.store.CreateFolder()->m_Id, loose + 1);
}

void TestDataStore::dependentsInDepthFirstOrder()
{
    Project p;
    QList<int> keys;
    p.store.GetFolderBranches(0, &keys);
    // Each series is followed by everything computed from it before the next one comes: 1, then 3
    // with its own 4, then 5, and last 2. Going level by level would put 5 before 4.
    QCOMPARE(keys, (QList<int>{1, 3, 4, 5, 2}));
    // Emptied before each call, so the expected list holds whether the call appends or replaces.
    keys.clear();
    p.store.GetFolderBranches(42, &keys);
    QVERIFY(keys.isEmpty());
    // A derived key whose series is gone is skipped.
    p.store.GetBranch(1)->m_DerivedKeys.append(77);
    keys.clear();
    p.store.CollectDependentBranches(p.store.GetBranch(1), &keys);
    // The series passed in is not part of its own dependents, and the missing key 77 does not stop
    // the walk.
    QCOMPARE(keys, (QList<int>{3, 4, 5}));
}

void TestDataStore::lookupsOfNewestRun()
{
    Project p;
    p.store.GetBranch(7)->m_SeriesKind = 25;
    // The search covers the run created last, which holds series 7. A kind that no series there
    // has gives null.
    QCOMPARE(p.store.FindBranchInLastFolder(25), p.store.GetBranch(7));
    QVERIFY(!p.store.FindBranchInLastFolder(26));
    QCOMPARE(p.store.FindFolderOfBranch(2), p.run);
    QVERIFY(!p.store.FindFolderOfBranch(3));  // analysis results belong to no run
    // A position in the list, not a key: before 7 come 1, 2, 3, 4 and 5, while 6 is a run and
    // takes no place.
    QCOMPARE(p.store.FindBranchIndex(7), 5);
    // Runs are addressed by position here, so 1 finds the run whose id is 6, and a position past
    // the last run gives null.
    QCOMPARE(p.store.GetFolderAt(1), p.other);
    QVERIFY(!p.store.GetFolderAt(2));
    // A run whose series hold no samples answers -1, as a null run does below.
    QCOMPARE(p.store.GetFolderLastTime(p.other), -1);
    p.store.GetBranch(8)->AddSample(99.0, 1.0);  // not in the run's key list
    p.store.GetBranch(7)->AddSample(4.7, 1.0);
    // The 4.7 of series 7 is cut to 4. The 99 of series 8 would win if computed series counted.
    QCOMPARE(p.store.GetFolderLastTime(p.other), 4);
    QCOMPARE(p.store.GetFolderLastTime(nullptr), -1);
}

void TestDataStore::lastTime_data()
{
    QTest::addColumn<QList<double>>("xs");
    QTest::addColumn<int>("last");
    QTest::newRow("empty") << QList<double>{} << -1;
    QTest::newRow("truncated") << QList<double>{1.0, 12.9} << 12;
    // Rounding down would turn -0.5 into -1, which already means an empty series.
    QTest::newRow("toward zero") << QList<double>{-0.5} << 0;
}

void TestDataStore::lastTime()
{
    QFETCH(QList<double>, xs);
    QFETCH(int, last);
    CDataBranch b;
    for (double x : xs)
        b.AddSample(x, 2 * x);
    QCOMPARE(b.GetLastTime(), last);
    // An index outside the series reads as 0.0 on either side. The Y values are twice X and never
    // 0 in these rows, so a stored value cannot pass for that answer.
    QCOMPARE(b.GetValue(xs.size()), 0.0);
    QCOMPARE(b.GetTime(-1), 0.0);
}

void TestDataStore::copyRangeSeesEqualLengths()
{
    CDataBranch b;
    for (int i = 0; i < 10; ++i)
        b.AddSample(i, 10 * i);
    b.m_XValues.append(10.0);  // a writer between its two appends
    QList<double> x, y;
    // A count of -1 means up to the end. X holds 11 entries and Y 10, so only samples 8 and 9 are
    // complete and get copied.
    QCOMPARE(b.CopyRange(8, -1, &x, &y), 2);
    QCOMPARE(x, (QList<double>{8, 9}));
    QCOMPARE(y, (QList<double>{80, 90}));
    QCOMPARE(b.CopyRange(3, 2, &x, &y), 2);
    QCOMPARE(y, (QList<double>{30, 40}));
    // A start past the end copies nothing but still empties both lists, so results of the previous
    // call do not linger.
    QCOMPARE(b.CopyRange(50, 5, &x, &y), 0);
    QVERIFY(x.isEmpty() && y.isEmpty());
    b.AddRepeatedSample(11.0);
    // AddRepeatedSample takes only an X. Its Y goes to index 10 as a copy of the last stored one,
    // 90.
    QCOMPARE(b.GetValue(10), 90.0);
}

// A long run outgrows the room reserved for it: both kinds of batch keep
// every sample in place across the growth steps, and a repeat mark still
// repeats the value before it; also when X stops being a sample count (its
// values are then stored) early, within the reserved room or past it.
void TestDataStore::longSeriesGrowsPastItsRoom_data()
{
    QTest::addColumn<int>("breakAt");
    QTest::newRow("X a sample count throughout") << -1;
    QTest::newRow("X breaks early") << 1000;
    QTest::newRow("X breaks within the room") << CDataBranch::LargeSeries + 3;
    // The breaks are placed relative to LargeSeries because the room reserved below is LargeSeries
    // + 10: +3 falls just inside it, and twice the size well past it.
    QTest::newRow("X breaks past the room") << 2 * CDataBranch::LargeSeries + 7;
}

void TestDataStore::longSeriesGrowsPastItsRoom()
{
    QFETCH(int, breakAt);
    // X equals its index until breakAt and is half a step higher from there on. A negative breakAt
    // means it never departs from the index.
    auto xOf = [breakAt](int i) { return breakAt >= 0 && i >= breakAt ? i + 0.5 : double(i); };
    constexpr double Repeat = -1.0e300;
    constexpr int Batch = 1999;  // never on a step's edge
    // About four times the reserved room, so the series has to grow repeatedly while samples are
    // being added.
    const int n = 4 * CDataBranch::LargeSeries + 123;
    CDataBranch b;
    b.Reserve(CDataBranch::LargeSeries + 10);
    QVector<double> x(Batch), y(Batch);
    int at = 0;
    for (int batch = 0; at < n; ++batch) {
        const int count = std::min(Batch, n - at);
        for (int i = 0; i < count; ++i) {
            x[i] = xOf(at + i);
            // Every 101st Y is the repeat mark, so two marks are never neighbours and the value
            // before a mark is always a real one.
            y[i] = (at + i) % 101 == 0 ? Repeat : 3.0 * (at + i);
        }
        // Even batches go in as they are and odd ones as converted samples, so both calls write to
        // the same series and take turns at the growing edge.
        if (batch % 2)
            b.AddConvertedSamples(x.constData(), y.constData(), count, Repeat);
        else
            b.AddSamples(x.constData(), y.constData(), count);
        at += count;
    }
    QCOMPARE(b.Count(), n);
    QList<double> xs, ys;
    QCOMPARE(b.CopyRange(0, -1, &xs, &ys), n);
    int wrong = 0;
    for (int i = 0; i < n; ++i) {
        // Recovers the batch of a sample from its index. Sample 101 lies in batch 0, stored as is,
        // so the mark itself must come back. Sample 2020 lies in batch 1, so it must repeat sample
        // 2019, which is 6057.
        const bool converted = (i / Batch) % 2 == 1;
        double want = 3.0 * i;
        if (i % 101 == 0)
            want = converted ? (i == 0 ? 0.0 : 3.0 * (i - 1)) : Repeat;
        // Exact comparison is fine, since whole numbers and halves of this size are exact in a
        // double. X is read both in bulk and singly, as the two reads must agree. Mismatches are
        // counted, so the loop ends in one check.
        if (xs.at(i) != xOf(i) || b.GetTime(i) != xOf(i) || ys.at(i) != want)
            ++wrong;
    }
    QCOMPARE(wrong, 0);
}

namespace {
// A series of `n` samples (X = i, Y = 2 i) with a key of the store, in
// batches as the sample path stores them.
int SeriesOf(CDataManager& store, int n)
{
    const int key = store.CreateBranch(-1, 1.0, 0, 0, -1);
    QVector<double> x, y;
    for (int i = 0; i < n; ++i) {
        x.append(i);
        y.append(2.0 * i);
    }
    // The last batch is cut to what is left, so a series of 10 samples is stored in one batch of
    // 10.
    for (int at = 0; at < n; at += 1000)
        store.GetBranch(key)->AddSamples(x.constData() + at, y.constData() + at, std::min(1000, n - at));
    return key;
}
}  // namespace

// Ranges longer than one chunk are joined without a gap or a repeat.
void TestDataStore::copyByKey_data()
{
    constexpr int chunk = CDataBranch::ChunkSamples;
    // Must match the length of the series that copyByKey builds, as the rows near the end are
    // measured from it.
    constexpr int n = 2 * chunk + 5;
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("copied");
    QTest::newRow("whole series") << 0 << -1 << 0 << n;
    QTest::newRow("across a chunk border") << chunk - 3 << 10 << chunk - 3 << 10;
    // Starts at 5 and ends exactly with the series, so neither the second chunk border nor the end
    // may add or drop a sample.
    QTest::newRow("exactly two chunks") << 5 << 2 * chunk << 5 << 2 * chunk;
    QTest::newRow("past the end") << n - 2 << 10 << n - 2 << 2;
    QTest::newRow("from beyond the end") << n + 5 << 3 << n << 0;
    // A negative start is moved to 0 and the count stays whole: asking for 3 from -4 gives samples
    // 0 to 2, not an empty range.
    QTest::newRow("negative start") << -4 << 3 << 0 << 3;
    QTest::newRow("nothing asked") << 7 << 0 << 7 << 0;
}

void TestDataStore::copyByKey()
{
    QFETCH(int, from);
    QFETCH(int, count);
    QFETCH(int, first);
    QFETCH(int, copied);
    CDataManager store;
    const int key = SeriesOf(store, 2 * CDataBranch::ChunkSamples + 5);
    QVector<double> x{-1.0}, y{-1.0};  // replaced, not appended to
    QCOMPARE(store.CopyRange(key, from, count, &x, &y), copied);
    QCOMPARE(x.size(), copied);
    QCOMPARE(y.size(), copied);
    for (int i = 0; i < copied; ++i) {
        QCOMPARE(x[i], double(first + i));
        QCOMPARE(y[i], 2.0 * (first + i));
    }
    // Only Y, only X, and a key that names nothing.
    QVector<double> only;
    // Either target may be null when only one axis is wanted, and the returned count stays the
    // same.
    QCOMPARE(store.CopyRange(key, from, count, nullptr, &only), copied);
    QCOMPARE(only.size(), copied);
    QCOMPARE(store.CopyRange(key, from, count, &only, nullptr), copied);
    // An unknown key returns -1, which sets it apart from an empty range with 0, and still empties
    // both lists.
    QCOMPARE(store.CopyRange(key + 100, 0, -1, &x, &y), -1);
    QVERIFY(x.isEmpty() && y.isEmpty());
    QCOMPARE(store.AppendTo(key + 100, 0, &x, &y), -1);
}

void TestDataStore::followerAppendsOnlyWhatIsNew()
{
    CDataManager store;
    const int key = SeriesOf(store, 10);
    QVector<double> x, y;
    // The follower passes its own length as the start, so it needs no other record of what it has
    // read. 0 means nothing new.
    QCOMPARE(store.AppendTo(key, x.size(), &x, &y), 10);
    QCOMPARE(store.AppendTo(key, x.size(), &x, &y), 0);
    CDataBranch* b = store.GetBranch(key);
    const double more[] = {10, 11, 12};
    const double values[] = {20, 22, 24};
    b->AddSamples(more, values, 3);
    b->m_XValues.append(13.0);  // a writer between its two appends
    // X now holds 14 entries and Y 13, so only the three complete samples are added. The unpaired
    // X at 13 waits for its Y.
    QCOMPARE(store.AppendTo(key, x.size(), &x, &y), 3);
    QCOMPARE(x.size(), 13);
    QCOMPARE(y.size(), 13);
    for (int i = 0; i < 13; ++i) {
        QCOMPARE(x[i], double(i));
        QCOMPARE(y[i], 2.0 * i);
    }
    // A deleted series is gone for its follower too.
    QVERIFY(store.DeleteBranch(key));
    QCOMPARE(store.AppendTo(key, x.size(), &x, &y), -1);
    // A follower keeps what it has when the series is gone, whereas CopyRange empties its lists
    // for an unknown key.
    QCOMPARE(x.size(), 13);
}

void TestDataStore::frameForTime_data()
{
    // Marks (frame, data): (0, 100), (5, 200), (9, 300).
    QTest::addColumn<QList<int>>("frames");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<int>("cursor");
    // The answer is the data of the last mark reached, with one exception: at the first mark's own
    // frame it is still 0. So frame 0 gives 0 and frame 3 gives 100, while frame 5 gives 200 at
    // once. The cursor is the index of the mark in use, here 2.
    QTest::newRow("playback in order") << QList<int>{0, 3, 5, 20, 20} << QList<int>{0, 100, 200, 300, 300} << 2;
    // A seek or a step back answers at once, not one mark per call.
    QTest::newRow("after a seek ahead") << QList<int>{20, 20} << QList<int>{300, 300} << 2;
    // The cursor has to move backwards as well: frame 9 uses mark 2, frame 6 mark 1 and frame 1
    // mark 0.
    QTest::newRow("seek back") << QList<int>{9, 6, 1} << QList<int>{300, 200, 100} << 0;
    QTest::newRow("step back") << QList<int>{0, 5, 6, 5, 4} << QList<int>{0, 200, 200, 200, 100} << 0;
    QTest::newRow("at and before the first mark") << QList<int>{0, -3} << QList<int>{0, 0} << 0;
    QTest::newRow("before the second mark") << QList<int>{4} << QList<int>{100} << 0;
}

void TestDataStore::frameForTime()
{
    QFETCH(QList<int>, frames);
    QFETCH(QList<int>, answers);
    QFETCH(int, cursor);
    CDataFolder run;
    // A run without marks answers 0 for any frame, so the lookup must cope with an empty list.
    QCOMPARE(run.GetFrameForTime(7), 0);
    run.AddFrameMark(0, 100);
    run.AddFrameMark(5, 200);
    run.AddFrameMark(9, 300);
    run.ResetFrameCursor();
    QList<int> got;
    // All frames of a row go through one run, so each answer starts from the cursor the previous
    // one left. The order of the frames is part of the test.
    for (int f : frames)
        got.append(run.GetFrameForTime(f));
    QCOMPARE(got, answers);
    QCOMPARE(run.m_FrameCursor, cursor);
}

void TestDataStore::iconPath_data()
{
    QTest::addColumn<bool>("analysis");
    QTest::addColumn<QString>("video");
    QTest::addColumn<bool>("mark");
    QTest::addColumn<QString>("icon");
    QTest::newRow("plain") << false << QString() << false << "://images/History/folder_normal.png";
    QTest::newRow("video file") << false << "a.avi" << false << "://images/History/Video-Sync-folder.png";
    // A single frame mark is enough for the video icon, even when the run names no video file.
    QTest::newRow("marks only") << false << QString() << true << "://images/History/Video-Sync-folder.png";
    QTest::newRow("analysis wins") << true << QString() << false
                                   << "://images/History/Video-Analysis-folder.png";
}

void TestDataStore::iconPath()
{
    QFETCH(bool, analysis);
    QFETCH(QString, video);
    QFETCH(bool, mark);
    QFETCH(QString, icon);
    CDataFolder run;
    run.m_VideoAnalysis = analysis;
    run.m_VideoFile = video;
    if (mark)
        run.AddFrameMark(0, 1);
    QCOMPARE(run.GetIconPath(), icon);
}

// Runs the tests under a core application without a GUI, so no display is needed.
QTEST_GUILESS_MAIN(TestDataStore)
#include "tst_datastore.moc"
