// Logger detection: the candidate search of both families over a chosen port
// list, the probe state machine against simulated devices on
// pseudo-terminals, and the logic manager's enumeration order.
#include "Base/CoreAccess.h"
#include "Base/SciventaSignals.h"
#include "Base/Timing.h"
#include "Base/Trace.h"
#include "Core/Logic/LogicManager.h"
#include "Core/Protocols/QordaneManager.h"
#include "Core/Protocols/TallyonManager.h"
#include "fakes/FakePortEnumerator.h"
#include "fakes/HubSpy.h"
#include "sim/QordaneSim.h"
#include "sim/TallyonSim.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
constexpr int kWaitMs = 15000;
constexpr int OtherVendor = 0x1234;

QextPortInfo Usb(const QString& path, int vendor, int product)
{
    return CFakePortEnumerator::Port(path, vendor, product, "USB");
}

QextPortInfo Named(const QString& path, const QString& enumName, const QString& friendName = QString())
{
    return CFakePortEnumerator::Port(path, 0, 0, enumName, friendName);
}

QStringList Names(const QList<QextPortInfo>& ports)
{
    QStringList names;
    for (const QextPortInfo& p : ports)
        names.append(p.portName);
    return names;
}

// Host frames: Tallyon BC 9E length opcode, link device BC 9E opcode.
int CountOpcode(const QList<QByteArray>& frames, quint8 op, int at)
{
    int n = 0;
    for (const QByteArray& f : frames)
        n += f.size() > at && quint8(f[at]) == op ? 1 : 0;
    return n;
}
}  // namespace

class TestDetection : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void candidateSearch_data();
    void candidateSearch();
    void systemPortRecords();
    void extraPortsFromEnvironment();
    void systemListNoticesArrivalsAndRemovals();
    void systemListReadOnlyOnDeviceEvents();
    void firstListReadAside();
    void enumeratorGoesDuringFirstRead();
    void simulatedPortsBesideDeviceEvents();
    void portNumbers_data();
    void portNumbers();
    void silentPortIsGivenUp_data();
    void silentPortIsGivenUp();
    void bootloaderAnswerEndsInBootloaderState();
    void portThatWillNotOpenIsSkipped();
    void loggerLostBeforeTheFoundStepStaysLost_data();
    void loggerLostBeforeTheFoundStepStaysLost();
    void linkDeviceFoundBeforeTallyonLogger();
    void noCandidateEndsDetection();

private:
    std::unique_ptr<CSciventaSignals> m_pHub;
    std::unique_ptr<CFakePortEnumerator> m_pPorts;
};

void TestDetection::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    Deadline::Shorten(0.1);
}

void TestDetection::cleanupTestCase()
{
    Timing::SetScale(1.0);
}

void TestDetection::init()
{
    m_pHub = std::make_unique<CSciventaSignals>();
    CoreAccess::SetSignals(m_pHub.get());
    m_pPorts = std::make_unique<CFakePortEnumerator>();
}

void TestDetection::cleanup()
{
    SetTraceSink(nullptr);
    m_pPorts.reset();
    CoreAccess::SetSignals(nullptr);
    m_pHub.reset();
    PortIds::SetQordaneVendorId(0x3A1C);
}

void TestDetection::candidateSearch_data()
{
    const int tv = PortIds::TallyonVendorId, tp = PortIds::TallyonProductId;
    const int qv = 0x2B0F;  // the vendor setting of these rows
    QTest::addColumn<bool>("tallyon");  // which family searches
    QTest::addColumn<QList<QextPortInfo>>("ports");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("bluetooth");

    QTest::newRow("two Tallyon USB ports: only the first")
        << true << QList<QextPortInfo>{Usb("/dev/ttyACM0", tv, tp), Usb("/dev/ttyACM1", tv, tp)}
        << QStringList{"/dev/ttyACM0"} << false;
    QTest::newRow("USB wins over Bluetooth")
        << true << QList<QextPortInfo>{Named("/dev/rfcomm0", "BTHENUM"), Usb("/dev/ttyACM1", tv, tp)}
        << QStringList{"/dev/ttyACM1"} << false;
    QTest::newRow("other USB ids are not the logger")
        << true << QList<QextPortInfo>{Usb("/dev/ttyUSB0", tv, 0x5741), Usb("/dev/ttyUSB1", 0x0403, tp)}
        << QStringList{} << false;
    QTest::newRow("a: enumerator BTHENUM")
        << true << QList<QextPortInfo>{Named("/dev/ttyS9", "BTHENUM")} << QStringList{"/dev/ttyS9"} << true;
    QTest::newRow("a: is case-sensitive")
        << true << QList<QextPortInfo>{Named("/dev/ttyS9", "bthenum")} << QStringList{} << false;
    QTest::newRow("b: family name in the port name")
        << true << QList<QextPortInfo>{Named("/dev/Tallyon-77", "")} << QStringList{"/dev/Tallyon-77"} << true;
    QTest::newRow("b: family name in lower case is not listed")
        << true << QList<QextPortInfo>{Named("/dev/tallyon-77", "")} << QStringList{} << false;
    QTest::newRow("c: rfcomm in any case")
        << true << QList<QextPortInfo>{Named("/dev/RFCOMM3", "")} << QStringList{"/dev/RFCOMM3"} << true;
    QTest::newRow("d: serial-port service id in lower case")
        << true << QList<QextPortInfo>{Named("/dev/ttyS4", "bthenum\\{95c7a0a0-3094-11d7-a202-00508b9d7d5a}_x")}
        << QStringList{"/dev/ttyS4"} << true;
    QTest::newRow("e: BLUETOOTH in any case")
        << true << QList<QextPortInfo>{Named("/dev/ttyS5", "Bluetooth Link")} << QStringList{"/dev/ttyS5"} << true;
    QTest::newRow("f: BT PORT in upper case")
        << true << QList<QextPortInfo>{Named("/dev/ttyS6", "", "Standard Serial over BT PORT (COM6)")}
        << QStringList{"/dev/ttyS6"} << true;
    QTest::newRow("every Bluetooth port, in order")
        << true
        << QList<QextPortInfo>{Named("/dev/rfcomm1", ""), Usb("/dev/ttyUSB0", 0x0403, 0x6001),
                               Named("/dev/rfcomm0", "")}
        << QStringList{"/dev/rfcomm1", "/dev/rfcomm0"} << true;
    QTest::newRow("link device by the vendor setting and 0x1000")
        << false
        << QList<QextPortInfo>{Usb("/dev/ttyACM0", tv, tp), Usb("/dev/ttyUSB0", OtherVendor, 0x1000),
                               Usb("/dev/ttyUSB1", qv, 0x1000), Usb("/dev/ttyUSB2", qv, 0x1000)}
        << QStringList{"/dev/ttyUSB1"} << false;
    QTest::newRow("link device: another product id")
        << false << QList<QextPortInfo>{Usb("/dev/ttyUSB1", qv, 0x1001)} << QStringList{} << false;
}

void TestDetection::candidateSearch()
{
    QFETCH(bool, tallyon);
    QFETCH(QList<QextPortInfo>, ports);
    QFETCH(QStringList, expected);
    QFETCH(bool, bluetooth);
    PortIds::SetQordaneVendorId(0x2B0F);
    m_pPorts->SetPorts(ports);
    if (tallyon) {
        CTallyonManager manager(nullptr);
        manager.m_bBluetoothPort = !bluetooth;  // the search sets it afresh
        QCOMPARE(manager.DeviceDetectionComSearchList(), !expected.isEmpty());
        QCOMPARE(Names(manager.DetectionCandidates()), expected);
        QCOMPARE(bool(manager.m_bBluetoothPort), bluetooth);
    } else {
        CQordaneManager manager(nullptr);
        QCOMPARE(manager.DeviceDetectionComSearchList(), !expected.isEmpty());
        QCOMPARE(Names(manager.DetectionCandidates()), expected);
    }
}

void TestDetection::systemPortRecords()
{
    // A USB logger as QSerialPortInfo describes it.
    const QextPortInfo usb = CSystemSerialEnumerator::MakeRecord("/dev/ttyACM0", "ttyACM0", "Virtual COM Port",
                                                                 "STMicroelectronics", true, 0x0483, 0x5740);
    QCOMPARE(usb.portName, QStringLiteral("/dev/ttyACM0"));
    QCOMPARE(usb.friendName, QStringLiteral("Virtual COM Port"));
    QVERIFY(PortIds::IsTallyonUsbPort(usb));
    // A Linux Bluetooth serial port has no USB ids; both Bluetooth tests know it.
    const QextPortInfo rfcomm = CSystemSerialEnumerator::MakeRecord("/dev/rfcomm0", "rfcomm0", "", "", false, 0, 0);
    QCOMPARE(rfcomm.vendorID, 0);
    QVERIFY(PortIds::IsBluetoothCandidate(rfcomm));
    QVERIFY(PortIds::IsTallyonPlugPort(rfcomm));
    // An ordinary serial port is neither.
    const QextPortInfo plain = CSystemSerialEnumerator::MakeRecord("/dev/ttyS0", "ttyS0", "", "", false, 0, 0);
    QVERIFY(!PortIds::IsBluetoothCandidate(plain) && !PortIds::IsTallyonPlugPort(plain) && !PortIds::IsQordanePort(plain));
    // The real list answers without a fake installed.
    m_pPorts.reset();
    QextSerialEnumerator* system = QextSerialEnumerator::Instance();
    QVERIFY(system);
    QVERIFY(!qobject_cast<CFakePortEnumerator*>(system));
    const QList<QextPortInfo> ports = system->getPorts();
    for (const QextPortInfo& p : ports)
        QVERIFY(p.portName.startsWith('/'));
    m_pPorts = std::make_unique<CFakePortEnumerator>();
    QCOMPARE(QextSerialEnumerator::Instance(), static_cast<QextSerialEnumerator*>(m_pPorts.get()));
}

void TestDetection::extraPortsFromEnvironment()
{
    QTemporaryDir dir;
    const QString present = dir.filePath("pts-sim");
    QFile f(present);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    const QString list = QString("%1=0483:5740; /no/such/port=0483:5740;%1=zz:1;%1;=1:2;%1=3a1c:1000").arg(present);
    const QList<QextPortInfo> ports = CSystemSerialEnumerator::ExtraPorts(list);
    QCOMPARE(ports.size(), 2);
    QCOMPARE(ports[0].portName, present);
    QVERIFY(PortIds::IsTallyonUsbPort(ports[0]));
    QCOMPARE(ports[1].vendorID, 0x3A1C);
    QCOMPARE(ports[1].productID, 0x1000);
    QVERIFY(CSystemSerialEnumerator::ExtraPorts(QString()).isEmpty());
}

// The real enumerator, fed through the environment: a port that appears or
// goes is announced, and a loss reported by the logger's own line while the
// port stays listed is followed by a fresh arrival (a quick re-plug).
void TestDetection::systemListNoticesArrivalsAndRemovals()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("pts-sim");
    qputenv("SV_EXTRA_PORTS", QString("%1=0483:5740").arg(path).toLocal8Bit());
    CSystemSerialEnumerator system;
    QSignalSpy arrived(&system, SIGNAL(deviceDiscovered(QextPortInfo)));
    QSignalSpy removed(&system, SIGNAL(deviceRemoved(QextPortInfo)));
    system.setUpNotifications();
    QTRY_VERIFY(system.HasFirstList());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QTRY_COMPARE_WITH_TIMEOUT(arrived.count(), 1, 5000);
    QCOMPARE(arrived.first().first().value<QextPortInfo>().portName, path);

    QextPortInfo lost;
    lost.portName = path;
    lost.vendorID = PortIds::TallyonVendorId;
    lost.productID = PortIds::TallyonProductId;
    system.ReportRemoved(lost);
    QTRY_COMPARE_WITH_TIMEOUT(arrived.count(), 2, 5000);

    QVERIFY(QFile::remove(path));
    QTRY_COMPARE_WITH_TIMEOUT(removed.count(), 2, 5000);
    QCOMPARE(removed.last().first().value<QextPortInfo>().portName, path);
    qunsetenv("SV_EXTRA_PORTS");
}

namespace {
// Stands in for the udev monitor: one end of a socket pair is its descriptor,
// a byte written to the other end is a device event.
class CSocketPairMonitor : public CPortChangeMonitor
{
public:
    CSocketPairMonitor() { m_bOk = ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, m_Fd) == 0; }
    ~CSocketPairMonitor() override
    {
        if (m_bOk) {
            ::close(m_Fd[0]);
            ::close(m_Fd[1]);
        }
    }
    int Fd() const override { return m_Fd[0]; }
    void Drain() override
    {
        char buf[64];
        while (::read(m_Fd[0], buf, sizeof buf) > 0) {
        }
    }
    bool Raise() { return ::write(m_Fd[1], "e", 1) == 1; }
    bool Waiting() const
    {
        int n = 0;
        return ::ioctl(m_Fd[0], FIONREAD, &n) == 0 && n > 0;
    }
    bool m_bOk = false;

private:
    int m_Fd[2] = {-1, -1};
};

// Gives `enumerator` a socket-pair monitor as its device events; the monitor
// to raise them on, or null when the pair could not be made.
CSocketPairMonitor* GiveSocketMonitor(CSystemSerialEnumerator& enumerator)
{
    auto owned = std::make_unique<CSocketPairMonitor>();
    CSocketPairMonitor* monitor = owned->m_bOk ? owned.get() : nullptr;
    enumerator.UseMonitor(std::move(owned));
    return monitor;
}

// A port list the test sets, counting its reads.
class CCountingReader : public CPortReader
{
public:
    QList<QextPortInfo> Read() override
    {
        ++m_nReads;
        return m_Ports;
    }
    QList<QextPortInfo> m_Ports;
    int m_nReads = 0;
};

// The system enumerator over a CCountingReader.
class CCountingEnumerator : public CSystemSerialEnumerator
{
public:
    CCountingEnumerator() { UseReader(m_pReader); }
    std::shared_ptr<CCountingReader> m_pReader = std::make_shared<CCountingReader>();
    QList<QextPortInfo>& m_Ports = m_pReader->m_Ports;
    int& m_nReads = m_pReader->m_nReads;
};

// A port list whose first read waits until the test lets it go, telling
// which thread it ran on.
class CHeldFirstRead : public CPortReader
{
public:
    QList<QextPortInfo> Read() override
    {
        if (m_Reads.fetchAndAddOrdered(1) == 0) {
            m_pFirstThread = QThread::currentThread();
            m_Started.release();
            m_Release.acquire();
            m_Returned.release();
            return m_First;
        }
        return m_Later;
    }
    QList<QextPortInfo> m_First;
    QList<QextPortInfo> m_Later;
    QAtomicInt m_Reads;
    QThread* m_pFirstThread = nullptr;
    QSemaphore m_Started;
    QSemaphore m_Release;
    QSemaphore m_Returned;
};
}  // namespace

// The first list is read aside, so the GUI thread goes on while the system's
// devices are scanned; a device event during that read is looked at once the
// list has come: ports present at the read are not announced, the new one is.
void TestDetection::firstListReadAside()
{
    CSystemSerialEnumerator events;
    auto reader = std::make_shared<CHeldFirstRead>();
    events.UseReader(reader);
    // A failed check must not leave the pool thread held.
    const auto letGo = qScopeGuard([&] { reader->m_Release.release(); });
    CSocketPairMonitor* monitor = GiveSocketMonitor(events);
    QVERIFY(monitor);
    const QextPortInfo present = CFakePortEnumerator::Port("/dev/ttyACM0", 0x0483, 0x5740);
    const QextPortInfo plugged = CFakePortEnumerator::Port("/dev/ttyACM1", 0x0483, 0x5740);
    reader->m_First = {present};
    reader->m_Later = {present, plugged};
    QSignalSpy arrived(&events, SIGNAL(deviceDiscovered(QextPortInfo)));
    QSignalSpy removed(&events, SIGNAL(deviceRemoved(QextPortInfo)));
    events.setUpNotifications();  // returns with the read still held
    QVERIFY2(reader->m_Started.tryAcquire(1, Timing::Ms(kWaitMs)), "the first read did not start");
    QVERIFY(reader->m_pFirstThread != QThread::currentThread());
    QVERIFY(!events.HasFirstList());

    QVERIFY(events.IsEventDriven());
    QVERIFY(monitor->Raise());
    QTRY_VERIFY2(!monitor->Waiting(), "the device event was not taken");
    QCOMPARE(arrived.count(), 0);
    reader->m_Release.release();
    QTRY_COMPARE(arrived.count(), 1);
    QCOMPARE(arrived.first().first().value<QextPortInfo>().portName, plugged.portName);
    QCOMPARE(removed.count(), 0);
    QCOMPARE(reader->m_Reads.loadAcquire(), 2);
}

// An enumerator may go while its first read runs: it does not wait for the
// read, and the list that comes afterwards reaches nothing of it.
void TestDetection::enumeratorGoesDuringFirstRead()
{
    auto reader = std::make_shared<CHeldFirstRead>();
    const auto letGo = qScopeGuard([&] { reader->m_Release.release(); });
    reader->m_First = {CFakePortEnumerator::Port("/dev/ttyACM0", 0x0483, 0x5740)};
    {
        CSystemSerialEnumerator enumerator;
        enumerator.UseReader(reader);
        enumerator.UseMonitor(nullptr);
        enumerator.setUpNotifications();
        QVERIFY2(reader->m_Started.tryAcquire(1, Timing::Ms(kWaitMs)), "the first read did not start");
    }  // gone with the read still held
    reader->m_Release.release();
    QVERIFY2(reader->m_Returned.tryAcquire(1, Timing::Ms(kWaitMs)), "the first read did not return");
    QCoreApplication::processEvents();
    QCOMPARE(reader->m_Reads.loadAcquire(), 1);
}

// With device events the list is read once at start and then only after an
// event; the timer-driven enumerator beside it keeps reading on every tick.
void TestDetection::systemListReadOnlyOnDeviceEvents()
{
    CCountingEnumerator events;
    CSocketPairMonitor* monitor = GiveSocketMonitor(events);
    QVERIFY(monitor);
    CCountingEnumerator polled;
    polled.UseMonitor(nullptr);
    QSignalSpy arrived(&events, SIGNAL(deviceDiscovered(QextPortInfo)));
    QSignalSpy removed(&events, SIGNAL(deviceRemoved(QextPortInfo)));
    events.setUpNotifications();
    polled.setUpNotifications();
    QVERIFY(events.IsEventDriven());
    QVERIFY(!polled.IsEventDriven());
    QTRY_VERIFY(events.HasFirstList() && polled.HasFirstList());
    QCOMPARE(events.m_nReads, 1);

    // Idle: ticks pass, nothing is read.
    int ticks = polled.m_nReads;
    SV_WAIT_FOR(polled.m_nReads >= ticks + 3, 1000, "three poll ticks");
    QCOMPARE(events.m_nReads, 1);

    // Two events waiting together: one read, which announces the new port.
    const QextPortInfo port = CFakePortEnumerator::Port("/dev/ttyACM0", 0x0483, 0x5740);
    events.m_Ports = {port};
    QVERIFY(monitor->Raise());
    QVERIFY(monitor->Raise());
    QTRY_COMPARE(arrived.count(), 1);
    QCOMPARE(events.m_nReads, 2);
    ticks = polled.m_nReads;
    SV_WAIT_FOR(polled.m_nReads >= ticks + 3, 1000, "three poll ticks after the event");
    QCOMPARE(events.m_nReads, 2);

    // A loss on the logger's line, the port still listed: one more look
    // announces it again, with no device event.
    events.ReportRemoved(port);
    QCOMPARE(removed.count(), 1);
    QTRY_COMPARE(arrived.count(), 2);
    QCOMPARE(events.m_nReads, 3);
    ticks = polled.m_nReads;
    SV_WAIT_FOR(polled.m_nReads >= ticks + 3, 1000, "three poll ticks after the re-read");
    QCOMPARE(events.m_nReads, 3);

    // Unplugged: the event's read announces the removal.
    events.m_Ports.clear();
    QVERIFY(monitor->Raise());
    QTRY_COMPARE(removed.count(), 2);
    QCOMPARE(events.m_nReads, 4);
}

// A simulated logger's pseudo-terminal raises no device event: with device
// events on, its path is still looked at on the timer, and the system's list
// is still read only after an event.
void TestDetection::simulatedPortsBesideDeviceEvents()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("pts-sim");
    qputenv("SV_EXTRA_PORTS", QString("%1=0483:5740").arg(path).toLocal8Bit());
    const auto unset = qScopeGuard([] { qunsetenv("SV_EXTRA_PORTS"); });
    CCountingEnumerator events;
    CSocketPairMonitor* monitor = GiveSocketMonitor(events);
    QVERIFY(monitor);
    const QextPortInfo usb = CFakePortEnumerator::Port("/dev/ttyACM0", 0x0483, 0x5740);
    events.m_Ports = {usb};
    QSignalSpy arrived(&events, SIGNAL(deviceDiscovered(QextPortInfo)));
    QSignalSpy removed(&events, SIGNAL(deviceRemoved(QextPortInfo)));
    events.setUpNotifications();
    QTRY_VERIFY(events.IsEventDriven() && events.HasFirstList());
    QCOMPARE(events.m_nReads, 1);

    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QTRY_COMPARE_WITH_TIMEOUT(arrived.count(), 1, 5000);
    QCOMPARE(arrived.last().first().value<QextPortInfo>().portName, path);
    QVERIFY(QFile::remove(path));
    QTRY_COMPARE_WITH_TIMEOUT(removed.count(), 1, 5000);
    QCOMPARE(removed.last().first().value<QextPortInfo>().portName, path);
    QCOMPARE(events.m_nReads, 1);  // the system's ports kept as they were

    events.m_Ports.clear();
    QVERIFY(monitor->Raise());
    QTRY_COMPARE(removed.count(), 2);
    QCOMPARE(removed.last().first().value<QextPortInfo>().portName, usb.portName);
    QCOMPARE(events.m_nReads, 2);
}

void TestDetection::portNumbers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("numbered");
    QTest::newRow("COM5") << "COM5" << 5 << true;
    QTest::newRow("com12 in lower case") << "com12" << 12 << true;
    QTest::newRow("USB device path") << "/dev/ttyACM3" << 3 << true;
    QTest::newRow("device number 0 is a real number") << "/dev/ttyUSB0" << 0 << true;
    QTest::newRow("pseudo-terminal") << "/dev/pts/17" << 17 << true;
    QTest::newRow("empty name") << "" << 0 << false;
    QTest::newRow("watchdog report") << "Timer Disconnection" << 0 << false;
}

void TestDetection::portNumbers()
{
    QFETCH(QString, name);
    QFETCH(int, number);
    QFETCH(bool, numbered);
    QCOMPARE(PortIds::GetComNumber(name), number);
    QCOMPARE(PortIds::HasPortNumber(name), numbered);
}

void TestDetection::silentPortIsGivenUp_data()
{
    QTest::addColumn<bool>("tallyon");
    QTest::addColumn<int>("probes");
    QTest::addColumn<int>("ticks");
    QTest::newRow("Tallyon: hello at 0, 3, 8, 12, 17, 21; 23 ticks") << true << 6 << 23;
    QTest::newRow("link device: detect string at 0, 3, 7; 11 ticks") << false << 3 << 11;
}

void TestDetection::silentPortIsGivenUp()
{
    QFETCH(bool, tallyon);
    QFETCH(int, probes);
    QFETCH(int, ticks);
    CTallyonSim tsim;
    CQordaneSim qsim;
    QVERIFY(tallyon ? tsim.Start() : qsim.Start());
    tsim.SetSilent(true);
    qsim.SetSilent(true);
    const QString path = tallyon ? tsim.SlavePath() : qsim.SlavePath();
    if (tallyon)
        m_pPorts->AddPort(path, PortIds::TallyonVendorId, PortIds::TallyonProductId);
    else
        m_pPorts->AddPort(path, PortIds::QordaneVendorId(), PortIds::QordaneProductId);
    QAtomicInt waitTicks = 0;
    SetTraceSink([&](const QString& line, const QString&) {
        if (line.endsWith(QLatin1String("PoolDeviceDetection Wait For Detection")))
            waitTicks.fetchAndAddOrdered(1);
    });
    CHubSpy ended(m_pHub.get(), SIGNAL(LoggerEndDtetection(bool)));
    CHubSpy started(m_pHub.get(), SIGNAL(LoggerStartDetection()));

    std::unique_ptr<CTallyonManager> t;
    std::unique_ptr<CQordaneManager> q;
    CLoggerDetection* detection = nullptr;
    ILogger* logger = nullptr;
    if (tallyon) {
        t = std::make_unique<CTallyonManager>(nullptr);
        detection = t.get();
        logger = t->Face();
    } else {
        q = std::make_unique<CQordaneManager>(nullptr);
        detection = q.get();
        logger = q->Face();
    }
    logger->StartDetection();
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, kWaitMs);
    QCOMPARE(ended.at(0).at(0).toBool(), false);
    QCOMPARE(started.count(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!detection->IsDetectionBusy(), kWaitMs);
    QCOMPARE(int(detection->DetectionState()), int(DETECTION_NONE));
    SetTraceSink(nullptr);
    QCOMPARE(waitTicks.loadAcquire(), ticks);
    // The simulator reads the line on its own thread, so the last probe may
    // still be on its way when detection has already given up. Only this
    // test's manager can reach the simulator's line (its name is private to
    // it), so every frame there is one this detection sent.
    const auto frames = [&] { return tallyon ? tsim.ReceivedFrames() : qsim.ReceivedFrames(); };
    const auto probesSeen = [&] { return CountOpcode(frames(), 0x08, tallyon ? 3 : 2); };
    const auto whatCame = [&] {
        QStringList hex;
        for (const QByteArray& f : frames())
            hex << QString::fromLatin1(f.toHex(' '));
        return QString("%1 probes of %2 frames: %3").arg(probesSeen()).arg(hex.size()).arg(hex.join(" | "));
    };
    QVERIFY2(Deadline::WaitFor([&] { return probesSeen() >= probes; }, kWaitMs, "the last probe at the device"),
             qPrintable(whatCame()));
    // The line is closed: nothing more can come, and nothing more came.
    QVERIFY2(probesSeen() == probes && frames().size() == probes, qPrintable(whatCame()));
    QVERIFY(!logger->IsPortOpen());
    QVERIFY(!logger->IsLoggerConnected());
    Deadline::QuietPeriods(500);  // no second end: the machine stays stopped
    QCOMPARE(ended.count(), 1);
}

void TestDetection::bootloaderAnswerEndsInBootloaderState()
{
    CTallyonSim sim;
    QVERIFY(sim.Start());
    sim.SetBootloaderMode(true);
    m_pPorts->AddPort(sim.SlavePath(), PortIds::TallyonVendorId, PortIds::TallyonProductId);
    CHubSpy ended(m_pHub.get(), SIGNAL(LoggerEndDtetection(bool)));
    CHubSpy bootloader(m_pHub.get(), SIGNAL(LoggerEnteredBootLoaderMode()));
    CTallyonManager manager(nullptr);
    manager.Face()->StartDetection();
    QTRY_COMPARE_WITH_TIMEOUT(bootloader.count(), 1, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!manager.IsDetectionBusy(), kWaitMs);
    QCOMPARE(int(manager.DetectionState()), int(DETECTION_BOOTLOADER));
    QVERIFY(manager.Face()->IsLoggerOnFirmwareUpdate());
    QVERIFY(manager.Face()->IsLoggerConnected());
    Deadline::QuietPeriods(500);  // no end and no second bootloader report follow
    QCOMPARE(ended.count(), 0);
    QCOMPARE(bootloader.count(), 1);
}

void TestDetection::portThatWillNotOpenIsSkipped()
{
    CTallyonSim sim;
    QVERIFY(sim.Start());
    m_pPorts->AddPort(Named("/dev/rfcomm-gone-sv", "BTHENUM"));
    m_pPorts->AddPort(Named(sim.SlavePath(), "", "Serial over BT port"));
    CHubSpy ended(m_pHub.get(), SIGNAL(LoggerEndDtetection(bool)));
    CTallyonManager manager(nullptr);
    manager.Face()->StartDetection();
    // The opening and its retries belong to the worker, not to the caller.
    QCOMPARE(manager.Face()->IsPortOpen(), false);
    QCOMPARE(int(manager.DetectionState()), int(DETECTION_NEXT_PORT));
    // Every answer to a Hello reports the end, and on a busy machine the
    // answer to the first probe may come after the next probe went out: the
    // test thread may then see the reports only together, never exactly one.
    // A miss says where the detection stood, so a rare one can be told apart.
    QVERIFY2(Deadline::WaitFor([&] { return !ended.isEmpty(); }, kWaitMs, "the end of the detection"),
             qPrintable(QStringLiteral("detection state %1, worker busy %2, port %3 open %4, frames at the logger %5")
                            .arg(manager.DetectionState())
                            .arg(manager.IsDetectionBusy())
                            .arg(manager.PortName())
                            .arg(manager.Face()->IsPortOpen())
                            .arg(sim.ReceivedFrames().size())));
    for (const QList<QVariant>& end : ended)
        QCOMPARE(end.at(0).toBool(), true);
    QCOMPARE(manager.PortName(), sim.SlavePath());
    QVERIFY(manager.m_bBluetoothPort);
}

void TestDetection::loggerLostBeforeTheFoundStepStaysLost_data()
{
    QTest::addColumn<bool>("bootloader");
    QTest::newRow("logger") << false;
    QTest::newRow("bootloader") << true;
}

// The answer sets the state at once; the worker's next tick marks the logger
// connected. A loss handled in between (the port closed) must not be undone
// by that tick.
void TestDetection::loggerLostBeforeTheFoundStepStaysLost()
{
    QFETCH(bool, bootloader);
    CTallyonSim sim;
    QVERIFY(sim.Start());
    sim.SetBootloaderMode(bootloader);
    m_pPorts->AddPort(sim.SlavePath(), PortIds::TallyonVendorId, PortIds::TallyonProductId);
    CHubSpy entered(m_pHub.get(), SIGNAL(LoggerEnteredBootLoaderMode()));
    // The found step waits at its trace until the loss has been handled.
    const QLatin1String stepTrace(bootloader ? "LOGGER_BOOTLOADER_WAS_FOUND!!" : "Tallyon Found!!");
    QSemaphore lossHandled;
    QAtomicInt held = 0;
    SetTraceSink([&](const QString& line, const QString&) {
        if (line.endsWith(stepTrace) && held.testAndSetOrdered(0, 1))
            lossHandled.tryAcquire(1, Deadline::Ms(kWaitMs));
    });
    CTallyonManager manager(nullptr);
    manager.Face()->StartDetection();
    const quint16 answered = bootloader ? DETECTION_BOOTLOADER : DETECTION_FOUND;
    SV_WAIT_FOR(manager.DetectionState() == answered, kWaitMs, "the logger's answer");
    manager.CloseLogger(true);  // as the removal handling does
    lossHandled.release();
    SV_WAIT_FOR(!manager.IsDetectionBusy(), kWaitMs, "the end of the found step");
    QCOMPARE(held.loadAcquire(), 1);
    QVERIFY(!manager.Face()->IsPortOpen());
    QVERIFY(!manager.Face()->IsLoggerConnected());
    QVERIFY(!manager.Face()->IsLoggerOnFirmwareUpdate());
    QCOMPARE(entered.count(), 0);
}

void TestDetection::linkDeviceFoundBeforeTallyonLogger()
{
    CTallyonSim tsim;
    CQordaneSim qsim;
    QVERIFY(tsim.Start());
    QVERIFY(qsim.Start());
    // The Tallyon logger comes first in the port list; the link device still wins.
    m_pPorts->AddPort(tsim.SlavePath(), PortIds::TallyonVendorId, PortIds::TallyonProductId);
    m_pPorts->AddPort(qsim.SlavePath(), PortIds::QordaneVendorId(), PortIds::QordaneProductId);
    CLogicManager logic;
    logic.CreateLoggers();
    CHubSpy ended(m_pHub.get(), SIGNAL(LoggerEndDtetection(bool)));
    logic.StartLoggersDetection();
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, kWaitMs);
    QCOMPARE(ended.at(0).at(0).toBool(), true);
    QCOMPARE(logic.m_pActiveLogger, logic.GetLogger(12));
    QCOMPARE(logic.GetConnectedLoggerType(), 12.0);
    QCOMPARE(logic.CountConnectedLoggers(), 1);
    QCOMPARE(CountOpcode(tsim.ReceivedFrames(), 0x08, 3), 0);  // never probed
    logic.ExitLogicManager();
}

void TestDetection::noCandidateEndsDetection()
{
    // A port list without either family: the enumeration finds nothing.
    m_pPorts->AddPort("/dev/ttyUSB0", 0x0403, 0x6001);
    CLogicManager logic;
    logic.CreateLoggers();
    CHubSpy ended(m_pHub.get(), SIGNAL(LoggerEndDtetection(bool)));
    logic.StartLoggersDetection();
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, kWaitMs);
    QCOMPARE(ended.at(0).at(0).toBool(), false);
    QVERIFY(!logic.m_pActiveLogger);
    QVERIFY(m_pPorts->m_nSearches.load() >= 2);  // both families searched
    logic.ExitLogicManager();
}

QTEST_GUILESS_MAIN(TestDetection)
#include "tst_detection.moc"
