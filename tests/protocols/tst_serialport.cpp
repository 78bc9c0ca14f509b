/*
 * Exercises the serial port class against a simulated Tallyon device on a pseudo-terminal, so real
 * descriptors, line settings and hang-ups are involved. A test starts the simulator, gives its
 * slave path to a port, opens it, and then compares what the simulator received or what came back.
 * The simulator works asynchronously, so tests wait for a frame count or poll with a time limit
 * before they look at results. Covered are refused opens, raw byte transfer, whole frames under
 * concurrent writers, and the behaviour after a line has gone.
 */
#include "Core/Protocols/SerialPort.h"
#include "Core/Protocols/TallyonFrames.h"
#include "sim/TallyonSim.h"

#include <QElapsedTimer>
#include <QThread>
#include <QtTest>
#include <atomic>
#include <thread>
#include <vector>

namespace {
// Counts link-loss reports.
class CProbePort : public CSerialPort
{
public:
    std::atomic<int> m_nLost{0};

protected:
    // The port calls this hook when it finds the line gone; a port that was never opened must
    // leave the count at 0.
    void LinkLost() override { ++m_nLost; }
};

// Reads until at least n bytes arrived or the wait ends.
QByteArray ReadAtLeast(CSerialPort& port, int n, int ms = 5000)
{
    QByteArray got;
    QElapsedTimer t;
    t.start();
    char buf[4096];
    // Read gives a positive count for data, 0 when nothing has arrived yet and a negative value on
    // failure. A timeout or failure returns what was gathered so far, and the last read may exceed
    // n, so callers compare the whole content.
    while (got.size() < n && t.elapsed() < Deadline::Ms(ms)) {
        const qint64 r = port.Read(buf, sizeof buf);
        if (r > 0)
            got.append(buf, int(r));
        else if (r < 0)
            break;
        else
            QThread::msleep(1);
    }
    return got;
}
}  // namespace

class TestSerialPort : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void closedPortWritesNothing();
    void openRefusesBadNameOrRate();
    void bytesRoundTripRaw();
    void concurrentFramesNeverInterleave();
    void hangUpIsReportedOnceAndNotRetried();
    void earlierLineNameReachesNoLaterLine();
};

void TestSerialPort::closedPortWritesNothing()
{
    CProbePort port;
    QVERIFY(!port.IsOpen());
    const unsigned char frame[] = {0xBC, 0x9E, 0x01, 0x04};
    // Sending on a closed port has to return quietly. Only Write and Read report it, with -1, and
    // none of this counts as a lost link.
    port.SendFixedFrame(frame);
    port.SendFrame(QByteArray("abc"));
    QCOMPARE(port.Write(frame, 4), qint64(-1));
    char buf[8];
    QCOMPARE(port.Read(buf, 8), qint64(-1));
    QCOMPARE(port.m_nLost.load(), 0);
    QVERIFY(port.Close());
}

void TestSerialPort::openRefusesBadNameOrRate()
{
    // A live device supplies a valid name, so the refusal of 12345 below can only be due to the
    // rate.
    CTallyonSim sim;
    QVERIFY(sim.Start());
    CSerialPort port;
    QVERIFY(!port.Open(115200));  // no name yet
    port.SetPortName("/dev/does-not-exist-sv");
    QVERIFY(!port.Open(115200));
    port.SetPortName(sim.SlavePath());
    QVERIFY(!port.Open(12345));
    QVERIFY(port.Open(19200));
    QVERIFY(port.Open(115200));  // reopening replaces the old descriptor
    QVERIFY(port.IsOpen());
    // True even for a name with no device behind it, so this answer does not show that a port
    // exists.
    QVERIFY(IsPortAvailable("anything", 19200));
}

// Every byte value crosses unchanged in both directions: no echo, no CR/LF
// mapping, no flow-control characters swallowed.
void TestSerialPort::bytesRoundTripRaw()
{
    CTallyonSim sim;
    QVERIFY(sim.Start());
    CSerialPort port;
    port.SetPortName(sim.SlavePath());
    QVERIFY(port.Open(115200));

    // The values 0 to 255 include the control characters a terminal line would otherwise
    // interpret, such as 0x11 and 0x13 for flow control.
    QByteArray block(256, 0);
    for (int i = 0; i < 256; ++i)
        block[i] = char(i);
    const QByteArray frame = Tallyon::BootloaderDataFrame(7, reinterpret_cast<const uint8_t*>(block.constData()), 256);
    // The mode is set before anything is sent, and the info frame announcing 256 bytes goes ahead
    // of the data block.
    sim.SetBootloaderMode(true);
    port.SendFrame(Tallyon::BootloaderInfoFrame(256));
    port.SendFrame(frame);
    QVERIFY(sim.WaitForFrames(2, Deadline::Ms(5000)));
    QCOMPARE(sim.ReceivedFrames().at(1), frame);
    QCOMPARE(sim.ReceivedImage(), block);

    // The block acknowledgements come back carrying bytes 0x11, 0x13, 0x0D, 0x0A.
    port.SendFrame(Tallyon::BootloaderDataFrame(0x110D, nullptr, 0));
    port.SendFrame(Tallyon::BootloaderDataFrame(0x130A, nullptr, 0));
    // Nothing has been read so far, so the answers to the first two frames come first: 4 bytes for
    // the info frame plus 6 for each of three blocks makes 22. Block number 0x110D returns as 11
    // 0D, high byte first.
    const QByteArray answers = ReadAtLeast(port, 22);
    QCOMPARE(answers.toHex(' '), QByteArray::fromHex("3DB701F2 3DB703F30007 3DB703F3110D 3DB703F3130A").toHex(' '));
}

void TestSerialPort::concurrentFramesNeverInterleave()
{
    CTallyonSim sim;
    QVERIFY(sim.Start());
    // This test never reads the port, so replies would only pile up on the line.
    sim.SetSilent(true);
    CSerialPort port;
    port.SetPortName(sim.SlavePath());
    QVERIFY(port.Open(115200));

    const int threads = 4;
    // Must stay below 1000, because the block number t * 1000 + i has to give back the thread when
    // divided: thread 3, frame 59 is 3059, and 3059 / 1000 is 3.
    const int perThread = 60;
    std::vector<std::thread> writers;
    for (int t = 0; t < threads; ++t) {
        writers.emplace_back([&port, t] {
            QByteArray data(1500, char(t + 1));
            for (int i = 0; i < perThread; ++i)
                port.SendFrame(Tallyon::BootloaderDataFrame(uint16_t(t * 1000 + i),
                                                            reinterpret_cast<const uint8_t*>(data.constData()),
                                                            data.size()));
        });
    }
    // The threads hold a reference to the local port, so they are joined before any check. A
    // failing QVERIFY returns at once, and destroying a joinable std::thread ends the process.
    for (auto& w : writers)
        w.join();
    QVERIFY(sim.WaitForFrames(threads * perThread, Deadline::Ms(10000)));
    const QList<QByteArray> frames = sim.ReceivedFrames();
    QCOMPARE(frames.size(), threads * perThread);
    for (const QByteArray& f : frames) {
        // An 8-byte head carries the block number in bytes 4 and 5, then the data follows. Bytes
        // from another writer would change the length or break the run of t + 1 values.
        QCOMPARE(f.size(), 8 + 1500);
        const int t = (uint8_t(f[4]) << 8 | uint8_t(f[5])) / 1000;
        QCOMPARE(f.mid(8), QByteArray(1500, char(t + 1)));
    }
}

void TestSerialPort::hangUpIsReportedOnceAndNotRetried()
{
    CTallyonSim sim;
    QVERIFY(sim.Start());
    CProbePort port;
    port.SetPortName(sim.SlavePath());
    QVERIFY(port.Open(115200));
    // One answered keep-alive proves the link worked, so the later failure comes from the hang-up
    // and not from a bad start.
    port.SendFrame(Tallyon::FixedFrame(Tallyon::OpKeepAlive));
    QCOMPARE(ReadAtLeast(port, 5).toHex(' '), QByteArray("3d b7 02 15 00"));

    sim.Stop();  // closes the master: the cable is pulled
    char buf[64];
    qint64 r = 0;
    QElapsedTimer t;
    t.start();
    // Read may still return 0 until the hang-up becomes visible, so only a non-zero result or the
    // time limit ends the loop.
    while ((r = port.Read(buf, sizeof buf)) == 0 && t.elapsed() < Deadline::Ms(5000))
        QThread::msleep(1);
    QCOMPARE(r, qint64(-1));
    // The failed read has closed the port by itself; IsLinkLost keeps the reason after the
    // descriptor is gone.
    QVERIFY(!port.IsOpen());
    QVERIFY(port.IsLinkLost());
    QCOMPARE(port.m_nLost.load(), 1);
    // Further reads and writes fail at once and report nothing more.
    for (int i = 0; i < 100; ++i)
        QCOMPARE(port.Read(buf, sizeof buf), qint64(-1));
    QCOMPARE(port.Write(reinterpret_cast<const unsigned char*>("x"), 1), qint64(-1));
    QCOMPARE(port.m_nLost.load(), 1);
}

// The kernel gives a freed terminal number to the next line opened, in any
// process: a host that still holds a gone device's name must not reach a
// device started afterwards (it would take that device's frames as its own).
void TestSerialPort::earlierLineNameReachesNoLaterLine()
{
    QString earlier;
    {
        // The inner scope ends both objects, the port before the simulator, leaving only the name
        // behind.
        CTallyonSim gone;
        QVERIFY(gone.Start());
        earlier = gone.SlavePath();
        CSerialPort port;
        port.SetPortName(earlier);
        QVERIFY(port.Open(115200));
    }
    QVERIFY2(!QFileInfo::exists(earlier), qPrintable(earlier));
    CTallyonSim later;
    QVERIFY(later.Start());
    later.SetSilent(true);
    // The terminal number may be reused, so the path handed to hosts has to differ by more than
    // that number.
    QVERIFY(later.SlavePath() != earlier);
    CSerialPort stale;
    stale.SetPortName(earlier);
    QVERIFY2(!stale.Open(115200), qPrintable(QString("%1 reached %2").arg(earlier, later.SlavePath())));
    // The counterpart to the refused open: the new device is reachable under its own name, and the
    // single frame it receives is the one sent here.
    CSerialPort own;
    own.SetPortName(later.SlavePath());
    QVERIFY(own.Open(115200));
    own.SendFrame(Tallyon::HelloFrame(QDateTime::currentDateTime()));
    QVERIFY(later.WaitForFrames(1, Deadline::Ms(5000)));
    QCOMPARE(later.ReceivedFrames().size(), 1);
}

QTEST_GUILESS_MAIN(TestSerialPort)
#include "tst_serialport.moc"
