/*
 * Checks the byte-level helpers under the protocols: the ring buffer that received bytes are
 * pushed into and taken from, the hex dump, the BCD conversions and the silence limit of a
 * streaming run. The ring tests push a computed pattern, take pieces back and compare contents,
 * byte sum and stored count, so lost, repeated or reordered bytes show. Each test builds its own
 * ring, so the tests share no state and can run in any order.
 */
#include "Core/Protocols/CyclicBuffer.h"
#include "Core/Protocols/HexDump.h"
#include "Core/Data/SilentLogger.h"

#include <QtTest>
#include <memory>
#include <vector>

namespace {
// Neighbouring bytes differ by 31 and, as 31 is odd, the sequence repeats only after 256 bytes, so
// a piece shifted by a few bytes does not compare equal. Seed 3 gives 3, 34, 65. A negative n
// gives an empty vector.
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
    void silenceLimit_data();
    void silenceLimit();
    void peekLeavesTheBytes();
    void burstsAreToldApart();
    void streamInOrderWhetherTheRingEmptiesOrNot();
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
    // A need of 0 is not met by an empty ring: there must be something stored before the ring
    // reports enough.
    QTest::newRow("empty ring, need 0") << 0 << 0 << 1 << false << false << 0;
    QTest::newRow("partial") << 20 << 1 << 7 << true << true << 13;
    QTest::newRow("largest piece") << 262143 << 262143 << 262143 << true << true << 0;
    // The bytes are stored, yet one piece may be at most 262143 bytes long. The refused Take
    // leaves all 262144 in place.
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

    // The start value 99 shows that a refused Take writes 0 to the sum and does not just leave it
    // alone.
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
    // With the ring drained, a need of 1 must read as unmet, whatever need the row had set before.
    if (left == 0) {
        ring->SetNeed(1);
        QVERIFY(!ring->HasNeededBytes());
    }

    // Skip never takes more than is stored.
    ring->Skip(left + 1);
    // The oversized skip is refused as a whole, not shortened to what is there: 13 stored bytes
    // and Skip(14) leave 13.
    QCOMPARE(ring->StoredCount(), left);

    ring->Reset();
    // Reset also puts the need back to 1, so a need set for one exchange does not carry over to
    // the next.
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
    // Each round takes out all it put in, so the ring is empty again and has room for the next
    // chunk.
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

    // FF and 01 add up to 256, which shows that the sum is not cut to one byte.
    const unsigned char two[] = {0xFF, 0x01};
    QVERIFY(ring->Push(2, two));
    QVERIFY(ring->Take(2, sum));
    QCOMPARE(sum, 256u);
}

void TestByteLayer::pushPastFreeSpaceDropsNewBytesOnly()
{
    auto ring = std::make_unique<CCyclicBuffer>();
    // A full ring holds one byte less than RingSize.
    const int capacity = CCyclicBuffer::RingSize - 1;
    const auto data = Pattern(capacity, 1);
    // A push that does not fit stores nothing at all, not even the part that would fit.
    QVERIFY(!ring->Push(capacity + 1, Pattern(capacity + 1, 1).data()));
    QCOMPARE(ring->StoredCount(), 0);
    // This leaves room for exactly one byte, so the two-byte push below is refused and the
    // one-byte push after it still succeeds.
    QVERIFY(ring->Push(capacity - 1, data.data()));
    const unsigned char extra[] = {1, 2};
    QVERIFY(!ring->Push(2, extra));
    QVERIFY(ring->Push(1, extra));
    QCOMPARE(ring->StoredCount(), capacity);
    unsigned int sum = 0;
    const unsigned char* p = ring->Take(100, sum);
    QVERIFY(p);
    // The oldest bytes are unharmed by the refused push: new data gives way, stored data does not.
    QVERIFY(memcmp(p, data.data(), 100) == 0);
}

void TestByteLayer::hexDump()
{
    const unsigned char bytes[] = {0xBC, 0x9E, 0x0A};
    QCOMPARE(CHexDump::ToHexStringRx(bytes, 2), QString("BC 9E "));
    QCOMPARE(CHexDump::ToHexStringRx(bytes, 0), QString());
    // The single-byte form has a space on both sides, while the string forms have one only after
    // each byte.
    QCOMPARE(CHexDump::ToHexString(bytes + 2), QString(" 0A "));
    QString prefix = "Tx: ";
    QCOMPARE(CHexDump::ToHexStringTx(prefix, bytes, 3), QString("Tx: BC 9E 0A "));
    // A negative count adds no bytes. This also shows that the call before did not append to
    // prefix, which would otherwise already hold the dump.
    QCOMPARE(CHexDump::ToHexStringTx(prefix, bytes, -1), QString("Tx: "));
}

void TestByteLayer::bcd_data()
{
    QTest::addColumn<int>("bcd");
    QTest::addColumn<int>("binary");
    QTest::newRow("zero") << 0 << 0;
    // Each hex digit is one decimal digit: 0x59 is 5 * 10 + 9 = 59, although its plain value is
    // 89.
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
    // Four digits fill all 16 bits, so 9999 is the largest number that fits this form.
    QCOMPARE(BinaryToBcd(1234), 0x1234);
    QCOMPARE(BinaryToBcd(9999), 0x9999);
}

// The class is complete at this point, so the test slots defined further down run as well.
QTEST_GUILESS_MAIN(TestByteLayer)
// A streaming run counts as silent after four packet periods, never sooner
// than 2 s: slow rates wait for their own packets; manual sampling never.
void TestByteLayer::silenceLimit_data()
{
    QTest::addColumn<double>("period");
    QTest::addColumn<int>("perPacket");
    QTest::addColumn<int>("limitMs");
    // A packet takes 1e-5 * 2000 = 0.02 s and four take 80 ms, so the 2 s minimum applies.
    QTest::newRow("100,000/s, 2000 to a packet") << 1e-5 << 2000 << 2000;
    QTest::newRow("100/s, one to a packet") << 0.01 << 1 << 2000;
    // A packet takes 0.1 * 64 = 6.4 s and four take 25.6 s, above the minimum. Leaving out
    // perPacket would give 2000 instead.
    QTest::newRow("10/s, 64 to a packet") << 0.1 << 64 << 25600;
    QTest::newRow("once a minute") << 60.0 << 1 << 240000;
    QTest::newRow("once an hour") << 3600.0 << 1 << 14400000;
    // A period of 0 gives 0, which stands for no limit rather than for silence at once.
    QTest::newRow("manual sampling") << 0.0 << 1 << 0;
}

void TestByteLayer::silenceLimit()
{
    QFETCH(double, period);
    QFETCH(int, perPacket);
    QFETCH(int, limitMs);
    QCOMPARE(DataSilenceLimitMs(period, perPacket), limitMs);
}

void TestByteLayer::peekLeavesTheBytes()
{
    CCyclicBuffer ring;
    const unsigned char bytes[] = {1, 2, 3, 4, 5};
    QVERIFY(ring.Push(5, bytes));
    const unsigned char* p = ring.Peek(3);
    QVERIFY(p);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(p), 3), QByteArray("\x01\x02\x03", 3));
    QCOMPARE(ring.StoredCount(), 5);
    // Asking for more than the five stored bytes gives null instead of a shorter piece.
    QVERIFY(!ring.Peek(6));
    ring.Skip(2);
    unsigned int sum = 0;
    p = ring.Take(3, sum);
    QVERIFY(p);
    // Skip dropped 1 and 2, and the earlier Peek moved nothing, so the next byte is 3.
    QCOMPARE(int(p[0]), 3);
    QCOMPARE(ring.StoredCount(), 0);
}

// Where each push ended tells whether two positions came in one burst; a
// reset keeps positions counting, and pushes too long ago tell nothing.
void TestByteLayer::burstsAreToldApart()
{
    CCyclicBuffer ring;
    const unsigned char bytes[16] = {};
    QVERIFY(ring.Push(10, bytes));  // positions 0..9
    QVERIFY(ring.Push(5, bytes));   // 10..14
    QVERIFY(ring.Push(7, bytes));   // 15..21
    // Positions count bytes from the start of the stream, not slots in the ring. 0 and 9 came in
    // the first push; 10 opened the second, so the next check finds an end between 9 and 10.
    QVERIFY(!ring.BurstEndsBetween(0, 9));
    QVERIFY(ring.BurstEndsBetween(0, 10));
    QVERIFY(!ring.BurstEndsBetween(10, 14));
    QVERIFY(ring.BurstEndsBetween(12, 15));
    QVERIFY(ring.BurstEndsBetween(3, 21));
    QVERIFY(!ring.BurstEndsBetween(15, 21));
    ring.Skip(4);
    QCOMPARE(ring.ReadPosition(), qint64(4));
    ring.Reset();
    // The 18 unread bytes are dropped, and the read position moves from 4 to 22, the number of
    // bytes pushed so far. It does not go back to 0.
    QCOMPARE(ring.ReadPosition(), qint64(22));
    for (int i = 0; i < 300; ++i)
        QVERIFY(ring.Push(1, bytes));
    // These pushes of one byte each cover positions 22 to 321, so any two neighbours among them
    // are separate bursts.
    QVERIFY(ring.BurstEndsBetween(300, 301));
    // The end between 9 and 10 is no longer remembered. False therefore means "no end known", not
    // proof of a common burst.
    QVERIFY(!ring.BurstEndsBetween(0, 10));  // long forgotten
}

// Bytes come out in the order they went in, in a ring that never empties
// (its indexes walk round its end again and again) and in one that empties
// after every piece (it starts again at its beginning).
void TestByteLayer::streamInOrderWhetherTheRingEmptiesOrNot()
{
    for (const bool keepOne : {true, false}) {
        auto ring = std::make_unique<CCyclicBuffer>();
        // The values repeat every 251 bytes, a prime, so being off by a power of two, such as a
        // ring-sized slip, gives wrong values.
        auto byteAt = [](qint64 i) { return static_cast<unsigned char>((i * 7) % 251); };
        qint64 pushed = 0, taken = 0;
        auto push = [&](int n) {
            std::vector<unsigned char> piece(static_cast<size_t>(n));
            for (int i = 0; i < n; ++i)
                piece[size_t(i)] = byteAt(pushed + i);
            pushed += n;
            return ring->Push(n, piece.data());
        };
        // This one byte stays ahead for the whole run: each Take starts with the byte left over
        // from the round before, and one new byte remains.
        if (keepOne)
            QVERIFY(push(1));
        const int chunk = 150001;  // never a divisor of the ring's size
        int wrong = 0;
        // Enough rounds to move nearly three times the ring's size through it, or more exactly 3 *
        // RingSize rounded down to whole chunks.
        for (int round = 0; round < 3 * CCyclicBuffer::RingSize / chunk; ++round) {
            QVERIFY(push(chunk));
            unsigned int sum = 0;
            const unsigned char* p = ring->Take(chunk, sum);
            QVERIFY(p);
            for (int i = 0; i < chunk; ++i)
                wrong += p[i] != byteAt(taken + i) ? 1 : 0;
            taken += chunk;
            QCOMPARE(ring->StoredCount(), keepOne ? 1 : 0);
        }
        QCOMPARE(wrong, 0);
    }
}

#include "tst_bytelayer.moc"
