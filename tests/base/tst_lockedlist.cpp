#include "App/Base/LockedList.h"

#include <QThread>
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

QTEST_GUILESS_MAIN(TestLockedList)
#include "tst_lockedlist.moc"
