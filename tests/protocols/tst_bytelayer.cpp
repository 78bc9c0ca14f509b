#include "Core/Protocols/CyclicBuffer.h"
#include "Core/Protocols/HexDump.h"

#include <QtTest>
#include <memory>
#include <vector>

namespace {
std::vector<unsigned char> Pattern(int n, int seed)
{
    std::vector<unsigned char> v(size_t(qMax(n, 0)));
    for (int i = 0; i < n; ++i)
        v[size_t(i)] = static_cast<unsigned char>((i * 31 + seed) & 0xFF);
    return v;
}
}  // namespace

class TestByteLayer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void takeAndNeed_data();
    void takeAndNeed();
    void takeAcrossTheEndIsContiguousAndInOrder();
    void pushPastFreeSpaceDropsNewBytesOnly();
    void hexDump();
    void bcd_data();
    void bcd();
};

// Each row: bytes pushed, need, piece taken; what HasNeededBytes says before,
// whether Take succeeds, the sum, and what is left stored.
void TestByteLayer::takeAndNeed_data()
{
    QTest::addColumn<int>("pushed");
    QTest::addColumn<int>("need");
    QTest::addColumn<int>("take");
    QTest::addColumn<bool>("hasNeeded");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<int>("left");

    QTest::newRow("exact fill") << 10 << 10 << 10 << true << true << 0;
    QTest::newRow("short by one") << 9 << 10 << 10 << false << false << 9;
    QTest::newRow("empty ring, need 0") << 0 << 0 << 1 << false << false << 0;
    QTest::newRow("partial") << 20 << 1 << 7 << true << true << 13;
    QTest::newRow("largest piece") << 262143 << 262143 << 262143 << true << true << 0;
    QTest::newRow("piece too large") << 262144 << 1 << 262144 << true << false << 262144;
    QTest::newRow("zero piece") << 5 << 1 << 0 << true << false << 5;
}

void TestByteLayer::takeAndNeed()
{
    QFETCH(int, pushed);
    QFETCH(int, need);
    QFETCH(int, take);
    QFETCH(bool, hasNeeded);
    QFETCH(bool, taken);
    QFETCH(int, left);

    auto ring = std::make_unique<CCyclicBuffer>();
    const auto data = Pattern(pushed, 3);
    QVERIFY(ring->Push(pushed, data.data()));
    ring->SetNeed(need);
    QCOMPARE(ring->HasNeededBytes(), hasNeeded);
    QCOMPARE(ring->HasNeededBytesAlt(), hasNeeded);

    unsigned int sum = 99;
    const unsigned char* p = ring->Take(take, sum);
    QCOMPARE(p != nullptr, taken);
    QCOMPARE(ring->StoredCount(), left);
    if (taken) {
        QVERIFY(memcmp(p, data.data(), size_t(take)) == 0);
        unsigned int expected = 0;
        for (int i = 0; i < take; ++i)
            expected += data[size_t(i)];
        QCOMPARE(sum, expected);
    } else {
        QCOMPARE(sum, 0u);
    }
    if (left == 0) {
        ring->SetNeed(1);
        QVERIFY(!ring->HasNeededBytes());
    }

    // Skip never takes more than is stored.
    ring->Skip(left + 1);
    QCOMPARE(ring->StoredCount(), left);

    ring->Reset();
    QCOMPARE(ring->Need(), 1);
    QCOMPARE(ring->StoredCount(), 0);
    QVERIFY(!ring->HasNeededBytes());
}

void TestByteLayer::takeAcrossTheEndIsContiguousAndInOrder()
{
    auto ring = std::make_unique<CCyclicBuffer>();
    // Walk the indexes close to the end of the ring.
    const int chunk = 200000;
    const auto filler = Pattern(chunk, 0);
    unsigned int sum = 0;
    int moved = 0;
    while (moved + chunk < CCyclicBuffer::RingSize - 100) {
        QVERIFY(ring->Push(chunk, filler.data()));
        QVERIFY(ring->Take(chunk, sum));
        moved += chunk;
    }
    const auto data = Pattern(5000, 7);
    QVERIFY(ring->Push(5000, data.data()));
    const unsigned char* p = ring->Take(5000, sum);
    QVERIFY(p);
    QVERIFY(memcmp(p, data.data(), 5000) == 0);

    const unsigned char two[] = {0xFF, 0x01};
    QVERIFY(ring->Push(2, two));
    QVERIFY(ring->Take(2, sum));
    QCOMPARE(sum, 256u);
}

void TestByteLayer::pushPastFreeSpaceDropsNewBytesOnly()
{
    auto ring = std::make_unique<CCyclicBuffer>();
    const int capacity = CCyclicBuffer::RingSize - 1;
    const auto data = Pattern(capacity, 1);
    QVERIFY(!ring->Push(capacity + 1, Pattern(capacity + 1, 1).data()));
    QCOMPARE(ring->StoredCount(), 0);
    QVERIFY(ring->Push(capacity - 1, data.data()));
    const unsigned char extra[] = {1, 2};
    QVERIFY(!ring->Push(2, extra));
    QVERIFY(ring->Push(1, extra));
    QCOMPARE(ring->StoredCount(), capacity);
    unsigned int sum = 0;
    const unsigned char* p = ring->Take(100, sum);
    QVERIFY(p);
    QVERIFY(memcmp(p, data.data(), 100) == 0);
}

void TestByteLayer::hexDump()
{
    const unsigned char bytes[] = {0xBC, 0x9E, 0x0A};
    QCOMPARE(CHexDump::ToHexStringRx(bytes, 2), QString("BC 9E "));
    QCOMPARE(CHexDump::ToHexStringRx(bytes, 0), QString());
    QCOMPARE(CHexDump::ToHexString(bytes + 2), QString(" 0A "));
    QString prefix = "Tx: ";
    QCOMPARE(CHexDump::ToHexStringTx(prefix, bytes, 3), QString("Tx: BC 9E 0A "));
    QCOMPARE(CHexDump::ToHexStringTx(prefix, bytes, -1), QString("Tx: "));
}

void TestByteLayer::bcd_data()
{
    QTest::addColumn<int>("bcd");
    QTest::addColumn<int>("binary");
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("59") << 0x59 << 59;
    QTest::newRow("45") << 0x45 << 45;
    QTest::newRow("99") << 0x99 << 99;
}

void TestByteLayer::bcd()
{
    QFETCH(int, bcd);
    QFETCH(int, binary);
    QCOMPARE(int(BcdToBinary(bcd)), binary);
    QCOMPARE(BinaryToBcd(uint16_t(binary)), bcd);
    QCOMPARE(BinaryToBcd(1234), 0x1234);
    QCOMPARE(BinaryToBcd(9999), 0x9999);
}

QTEST_GUILESS_MAIN(TestByteLayer)
#include "tst_bytelayer.moc"
