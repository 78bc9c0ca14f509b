#include "Base/LockedList.h"

#include <QThread>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <QtTest>

class TestLockedList : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void basicOperations();
    void outOfRangeIndexesChangeNothing_data();
    void outOfRangeIndexesChangeNothing();
    void setListCopiesIndependently();
    void copyRangeClamps();
    void concurrentAppendAndRead();
    void implicitRunReadsAsAppended_data();
    void implicitRunReadsAsAppended();
    void changesToImplicitRun_data();
    void changesToImplicitRun();
    void concurrentReadersOfBreakingRun();
    void batchesInPartsKeepEveryValue_data();
    void batchesInPartsKeepEveryValue();
    void runTakenAtOnceReadsAsAppended();
};

void TestLockedList::basicOperations()
{
    CLockedList<double> list;
    QCOMPARE(list.count(), 0);
    QCOMPARE(list.size(), 0);
    QVERIFY(list.append(1.5));
    QVERIFY(list.append(2.5));
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.at(1), 2.5);
    list.set(0, 9.0);
    QCOMPARE(list.at(0), 9.0);
    list.removeAt(0);
    QCOMPARE(list.count(), 1);
    QCOMPARE(list.at(0), 2.5);
    list.clear();
    QCOMPARE(list.count(), 0);
    list.clear();
    QCOMPARE(list.count(), 0);

    // The steps owners used to take on the inner list by hand.
    list.append(QList<double>{1.0, 2.0, 1.0});
    QCOMPARE(list.copy(), (QList<double>{1.0, 2.0, 1.0}));
    QVERIFY(list.contains(2.0));
    QVERIFY(!list.contains(3.0));
    QVERIFY(list.removeOne(1.0));
    QCOMPARE(list.copy(), (QList<double>{2.0, 1.0}));
    QVERIFY(!list.removeOne(3.0));
    QCOMPARE(list.count(), 2);
}

void TestLockedList::outOfRangeIndexesChangeNothing_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("-1") << -1;
    QTest::newRow("count") << 3;
    QTest::newRow("far") << 1000;
}

void TestLockedList::outOfRangeIndexesChangeNothing()
{
    QFETCH(int, index);
    CLockedList<int> list;
    list.setList({1, 2, 3});
    list.set(index, 42);
    list.removeAt(index);
    QCOMPARE(list.copy(), (QList<int>{1, 2, 3}));
    QCOMPARE(list.at(index), 0);
}

void TestLockedList::setListCopiesIndependently()
{
    CLockedList<int> list;
    QList<int> other{4, 5};
    list.setList(other);
    other.append(6);
    QCOMPARE(list.count(), 2);
    list.setList(list.LockedList());  // its own data: nothing to do
    QCOMPARE(list.copy(), (QList<int>{4, 5}));
}

void TestLockedList::copyRangeClamps()
{
    CLockedList<int> list;
    list.setList({0, 1, 2, 3, 4});
    QCOMPARE(list.copy(), (QList<int>{0, 1, 2, 3, 4}));
    QCOMPARE(list.copy(1, 2), (QList<int>{1, 2}));
    QCOMPARE(list.copy(3, 100), (QList<int>{3, 4}));
    QCOMPARE(list.copy(-2, 2), (QList<int>{0, 1}));
    QCOMPARE(list.copy(5), QList<int>());
}

void TestLockedList::concurrentAppendAndRead()
{
    // A writer appends while a reader copies: every copy is a prefix of the
    // final list and nothing is lost.
    CLockedList<int> list;
    constexpr int kCount = 50000;
    QThread* writer = QThread::create([&] {
        for (int i = 0; i < kCount; ++i)
            list.append(i);
    });
    writer->start();
    bool ordered = true;
    while (!writer->isFinished()) {
        const QList<int> snapshot = list.copy();
        for (int i = 0; i < snapshot.size(); ++i)
            if (snapshot.at(i) != i)
                ordered = false;
    }
    writer->wait();
    delete writer;
    QVERIFY(ordered);
    QCOMPARE(list.count(), kCount);
}

namespace {
using Doubles = QVector<double>;

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Every way of reading a list, as one list of values, for a bit-for-bit
// comparison.
QVector<Doubles> Reads(CLockedList<double>& list)
{
    QVector<Doubles> reads(5);
    const int n = list.count();
    for (int i = 0; i < n; ++i)
        reads[0].append(list.at(i));
    for (double v : list.copy())
        reads[1].append(v);
    for (double v : list.copy(n / 3, n / 2))  // a middle slice, padded below
        reads[2].append(v);
    {
        CLock lock(list.Mutex());
        reads[3].append(list.LockedCount());
        list.LockedForEach(0, list.LockedCount(), [&](double v) { reads[3].append(v); });
    }
    {
        CLock lock(list.Mutex());
        for (double v : list.LockedList())  // stores a run as values
            reads[4].append(v);
    }
    return reads;
}

QString Where(const Doubles& a, const Doubles& b)
{
    if (a.size() != b.size())
        return QStringLiteral("%1 values against %2").arg(a.size()).arg(b.size());
    for (int i = 0; i < a.size(); ++i)
        if (!SameBits(a[i], b[i]))
            return QStringLiteral("value %1: %2 against %3").arg(i).arg(a[i], 0, 'g', 17).arg(b[i], 0, 'g', 17);
    return QString();
}
}  // namespace

// A list of doubles that keeps arithmetic runs implicit answers every read
// with the very values appended, bit for bit, whether the values stay a run
// or break it; and a run that holds stays implicit (no value stored).
void TestLockedList::implicitRunReadsAsAppended_data()
{
    QTest::addColumn<Doubles>("values");
    QTest::addColumn<bool>("staysImplicit");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    Doubles counts, offset, accumulated, gap, tenths, huge, repeated;
    double sum = 0.0;
    for (int i = 0; i < 3000; ++i) {
        counts << i;
        offset << 7.0 + 3.0 * i;
        accumulated << sum;  // x += 0.1 drifts from i * 0.1
        sum += 0.1;
        gap << (i < 2000 ? i : i + 1);
        tenths << i * 0.1;
        repeated << 4.25;
    }
    for (int i = 0; i < 50; ++i)
        huge << 1e17 + 3.0 * i;  // steps below the doubles' spacing there
    QTest::newRow("sample numbers") << counts << true;
    QTest::newRow("offset and step") << offset << true;
    QTest::newRow("one value repeated") << repeated << true;
    QTest::newRow("one value") << Doubles{-3.5} << true;
    QTest::newRow("none") << Doubles{} << false;
    QTest::newRow("accumulated tenths") << accumulated << false;
    QTest::newRow("tenths as i * 0.1") << tenths << true;
    QTest::newRow("a gap after 2000") << gap << false;
    QTest::newRow("huge values") << huge << false;
    QTest::newRow("negative zero first") << Doubles{-0.0, 1.0, 2.0} << true;
    QTest::newRow("negative zero step") << Doubles{-0.0, -0.0, -0.0} << false;
    QTest::newRow("not a number") << Doubles{0.0, 1.0, nan, 3.0} << false;
    QTest::newRow("infinite first") << Doubles{inf, inf, inf} << false;
    QTest::newRow("two values") << Doubles{1.0, 0.5} << true;
}

void TestLockedList::implicitRunReadsAsAppended()
{
    QFETCH(Doubles, values);
    QFETCH(bool, staysImplicit);
    // The same values, one at a time, as a list and as a batch, against a
    // list that stores everything.
    CLockedList<double> plain, single, batch, asList;
    for (CLockedList<double>* l : {&single, &batch, &asList})
        l->KeepArithmeticImplicit();
    for (double v : values) {
        plain.append(v);
        single.append(v);
    }
    {
        CLock lock(batch.Mutex());
        batch.LockedAppend(values.constData(), values.size());
    }
    asList.append(QList<double>(values.begin(), values.end()));
    for (CLockedList<double>* l : {&single, &batch, &asList}) {
        CLock lock(l->Mutex());
        QCOMPARE(l->LockedIsImplicit(), staysImplicit);
    }
    const QVector<Doubles> want = Reads(plain);
    for (CLockedList<double>* l : {&single, &batch, &asList}) {
        const QVector<Doubles> got = Reads(*l);
        for (int r = 0; r < want.size(); ++r)
            QVERIFY2(Where(got[r], want[r]).isEmpty(), qPrintable(QStringLiteral("read %1: ").arg(r) + Where(got[r], want[r])));
    }
}

// Whatever changes a list other than an append: the values are those of a
// list that stores everything, and appends after the change go on from them.
void TestLockedList::changesToImplicitRun_data()
{
    QTest::addColumn<int>("change");
    QTest::newRow("set to the same value") << 0;
    QTest::newRow("set to another value") << 1;
    QTest::newRow("remove at") << 2;
    QTest::newRow("remove one") << 3;
    QTest::newRow("clear and a new run") << 4;
    QTest::newRow("set the list") << 5;
    QTest::newRow("truncate") << 6;
    QTest::newRow("contains") << 7;
}

void TestLockedList::changesToImplicitRun()
{
    QFETCH(int, change);
    CLockedList<double> plain, run;
    run.KeepArithmeticImplicit();
    auto both = [&](auto f) {
        f(plain);
        f(run);
    };
    both([](CLockedList<double>& l) {
        for (int i = 0; i < 100; ++i)
            l.append(2.0 * i);
    });
    switch (change) {
    case 0: both([](CLockedList<double>& l) { l.set(10, 20.0); }); break;
    case 1: both([](CLockedList<double>& l) { l.set(10, -1.0); }); break;
    case 2: both([](CLockedList<double>& l) { l.removeAt(0); }); break;
    case 3: both([](CLockedList<double>& l) { QVERIFY(l.removeOne(198.0)); }); break;
    case 4: both([](CLockedList<double>& l) { l.clear(); l.append(5.0); l.append(6.0); }); break;
    case 5: both([](CLockedList<double>& l) { l.setList({1.0, 2.0}); }); break;
    case 6: both([](CLockedList<double>& l) { CLock lock(l.Mutex()); l.LockedTruncate(40); }); break;
    case 7: both([](CLockedList<double>& l) { QVERIFY(l.contains(198.0) && !l.contains(199.0)); }); break;
    }
    both([](CLockedList<double>& l) {
        l.append(7.0);
        l.append(8.0);
    });
    const QVector<Doubles> want = Reads(plain);
    const QVector<Doubles> got = Reads(run);
    for (int r = 0; r < want.size(); ++r)
        QVERIFY2(Where(got[r], want[r]).isEmpty(), qPrintable(QStringLiteral("read %1: ").arg(r) + Where(got[r], want[r])));
}

// A writer appends a run that breaks half-way (the run is then stored as
// values under the lock) while readers copy and index: every read sees a
// prefix of the appended values.
void TestLockedList::concurrentReadersOfBreakingRun()
{
    constexpr int kCount = 200000;
    constexpr int kBreak = 120000;
    auto value = [](int i) { return i < kBreak ? double(i) : 0.5 * i; };
    CLockedList<double> list;
    list.KeepArithmeticImplicit();
    std::atomic<bool> done{false};
    std::atomic<int> reads{0};
    std::atomic<bool> readerLate{false};
    // The writer lets the reader in while the run is kept implicit and again
    // once it is stored: on a busy machine the reader thread may otherwise
    // not run at all before the writer is through.
    auto letReaderIn = [&] {
        const int seen = reads.load();
        QElapsedTimer clock;
        clock.start();
        while (reads.load() < seen + 2) {
            if (clock.elapsed() > Deadline::Ms(10000)) {
                readerLate = true;
                return;
            }
            QThread::yieldCurrentThread();
        }
    };
    QThread* writer = QThread::create([&] {
        double batch[100];
        for (int i = 0; i < kCount; i += 100) {
            if (i == kBreak / 2 || i == kBreak + 10000)
                letReaderIn();
            for (int j = 0; j < 100; ++j)
                batch[j] = value(i + j);
            CLock lock(list.Mutex());
            list.LockedAppend(batch, 100);
        }
        done = true;
    });
    int wrong = 0;
    QThread* reader = QThread::create([&] {
        while (!done) {
            const int n = list.count();
            if (n > 0 && !SameBits(list.at(n - 1), value(n - 1)))
                ++wrong;
            const QList<double> tail = list.copy(std::max(0, n - 500));
            for (int i = 0; i < tail.size(); ++i)
                if (!SameBits(tail[i], value(std::max(0, n - 500) + i)))
                    ++wrong;
            ++reads;
        }
    });
    writer->start();
    reader->start();
    QVERIFY(writer->wait(60000));
    QVERIFY(reader->wait(60000));
    delete writer;
    delete reader;
    QCOMPARE(wrong, 0);
    QCOMPARE(list.count(), kCount);
    QVERIFY2(!readerLate, "the reader did not read while the writer waited for it");
    QVERIFY(reads >= 4);
}

// Batches of any length, onto an empty list or one that holds values, on
// both sides of the block sizes the list takes its room in: the list holds
// exactly the values appended, in order, whether it keeps runs or not.
void TestLockedList::batchesInPartsKeepEveryValue_data()
{
    QTest::addColumn<int>("part");
    QTest::addColumn<bool>("keepsRuns");
    for (int part : {1, 31, 32, 33, 4095, 4096, 4097, 9000, 20000})
        for (bool keepsRuns : {false, true})
            QTest::addRow("%d per batch%s", part, keepsRuns ? ", runs kept" : "") << part << keepsRuns;
}

void TestLockedList::batchesInPartsKeepEveryValue()
{
    QFETCH(int, part);
    QFETCH(bool, keepsRuns);
    // A run of sample numbers first, then values that break it.
    QVector<double> values;
    for (int i = 0; i < 20000; ++i)
        values << (i < 7000 ? double(i) : 3.0 + std::sin(i * 0.01));
    CLockedList<double> list;
    if (keepsRuns)
        list.KeepArithmeticImplicit();
    for (int at = 0; at < values.size(); at += part) {
        CLock lock(list.Mutex());
        list.LockedAppend(values.constData() + at, std::min(part, values.size() - at));
    }
    const QList<double> got = list.copy();
    QCOMPARE(got.size(), values.size());
    int wrong = 0;
    for (int i = 0; i < values.size(); ++i)
        wrong += got.at(i) != values.at(i) ? 1 : 0;
    QCOMPARE(wrong, 0);
}

// A run handed over as first and step reads as the same values appended
// one by one, and what is appended after it goes on from it; a list that
// holds values or keeps no runs refuses it unchanged.
void TestLockedList::runTakenAtOnceReadsAsAppended()
{
    const double first = 7.0, step = 0.1;
    CLockedList<double> whole, single;
    whole.KeepArithmeticImplicit();
    single.KeepArithmeticImplicit();
    for (int i = 0; i < 5000; ++i)
        single.append(i == 0 ? first : first + double(i) * step);
    {
        CLock lock(whole.Mutex());
        QVERIFY(whole.LockedAppendRun(first, step, 5000));
        QVERIFY(whole.LockedIsImplicit());
    }
    for (double v : {first + 5000 * step, 1.5, 2.5}) {
        whole.append(v);
        single.append(v);
    }
    QCOMPARE(whole.copy(), single.copy());
    CLockedList<double> plain, holding;
    holding.KeepArithmeticImplicit();
    holding.append(1.0);
    for (CLockedList<double>* l : {&plain, &holding}) {
        const QList<double> before = l->copy();
        CLock lock(l->Mutex());
        QVERIFY(!l->LockedAppendRun(first, step, 10));
        QCOMPARE(l->LockedCount(), before.size());
    }
}

QTEST_GUILESS_MAIN(TestLockedList)
#include "tst_lockedlist.moc"
