#include "Core/Protocols/PortEnumerator.h"

#include "Base/Timing.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QMutex>
#include <QRegularExpression>
#include <QSerialPortInfo>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <atomic>

#include <libudev.h>
#include <unistd.h>

#ifndef SV_QORDANE_VENDOR_ID
#define SV_QORDANE_VENDOR_ID 0x3A1C
#endif

namespace {
QMutex g_InstanceMutex;
QextSerialEnumerator* g_pInstalled = nullptr;
QextSerialEnumerator* g_pSystem = nullptr;
std::atomic<int> g_QordaneVendorId{SV_QORDANE_VENDOR_ID};

const int kMetaType = qRegisterMetaType<QextPortInfo>("QextPortInfo");

bool SamePort(const QextPortInfo& a, const QextPortInfo& b)
{
    return a.portName == b.portName && a.vendorID == b.vendorID && a.productID == b.productID
           && a.enumName == b.enumName && a.friendName == b.friendName;
}

bool Contains(const QList<QextPortInfo>& list, const QextPortInfo& p)
{
    for (const QextPortInfo& q : list)
        if (SamePort(p, q))
            return true;
    return false;
}
}  // namespace

QextSerialEnumerator::QextSerialEnumerator(QObject* parent) : QObject(parent)
{
    Q_UNUSED(kMetaType);
}

QextSerialEnumerator::~QextSerialEnumerator()
{
    QMutexLocker lock(&g_InstanceMutex);
    if (g_pInstalled == this)
        g_pInstalled = nullptr;
}

void QextSerialEnumerator::ReportRemoved(const QextPortInfo& port)
{
    Announce(port, false);
}

void QextSerialEnumerator::Announce(const QextPortInfo& port, bool arrived)
{
    if (QThread::currentThread() != thread()) {
        {
            QMutexLocker lock(&m_HandOverMutex);
            m_HandedOver.append(qMakePair(port, arrived));
        }
        // One call per report, so reports keep their order and their number.
        QMetaObject::invokeMethod(this, "AnnounceHandedOver", Qt::QueuedConnection);
        return;
    }
    if (arrived)
        Q_EMIT deviceDiscovered(port);
    else
        Q_EMIT deviceRemoved(port);
}

void QextSerialEnumerator::AnnounceHandedOver()
{
    QPair<QextPortInfo, bool> next;
    {
        QMutexLocker lock(&m_HandOverMutex);
        if (m_HandedOver.isEmpty())
            return;
        next = m_HandedOver.takeFirst();
    }
    Announce(next.first, next.second);
}

QextSerialEnumerator* QextSerialEnumerator::Instance()
{
    QMutexLocker lock(&g_InstanceMutex);
    if (g_pInstalled)
        return g_pInstalled;
    if (!g_pSystem) {
        g_pSystem = new CSystemSerialEnumerator;
        // Its notices come from a timer, which must live in the thread that
        // runs the application's event loop, whoever asked first.
        if (QCoreApplication* app = QCoreApplication::instance())
            if (g_pSystem->thread() != app->thread())
                g_pSystem->moveToThread(app->thread());
    }
    return g_pSystem;
}

void QextSerialEnumerator::SetInstance(QextSerialEnumerator* e)
{
    QMutexLocker lock(&g_InstanceMutex);
    g_pInstalled = e;
}

// ---------------------------------------------------------------- device events

namespace {
class CUdevMonitor : public CPortChangeMonitor
{
public:
    ~CUdevMonitor() override
    {
        if (m_pMonitor)
            udev_monitor_unref(m_pMonitor);
        if (m_pUdev)
            udev_unref(m_pUdev);
    }

    bool Open()
    {
        m_pUdev = udev_new();
        if (!m_pUdev)
            return false;
        // Events from udevd come after it has made the device node; without
        // udevd (a container, a minimal system) the kernel's own events are
        // the only ones, and its monitor on udevd's group would stay silent.
        const char* source = ::access("/run/udev/control", F_OK) == 0 ? "udev" : "kernel";
        m_pMonitor = udev_monitor_new_from_netlink(m_pUdev, source);
        return m_pMonitor && udev_monitor_filter_add_match_subsystem_devtype(m_pMonitor, "tty", nullptr) >= 0
               && udev_monitor_enable_receiving(m_pMonitor) >= 0 && udev_monitor_get_fd(m_pMonitor) >= 0;
    }

    int Fd() const override { return udev_monitor_get_fd(m_pMonitor); }

    void Drain() override
    {
        // The socket does not block: this ends when no event is left.
        while (udev_device* device = udev_monitor_receive_device(m_pMonitor))
            udev_device_unref(device);
    }

private:
    udev* m_pUdev = nullptr;
    udev_monitor* m_pMonitor = nullptr;
};
}  // namespace

std::unique_ptr<CPortChangeMonitor> CPortChangeMonitor::OpenSystem()
{
    auto monitor = std::make_unique<CUdevMonitor>();
    if (!monitor->Open())
        return nullptr;
    return monitor;
}

// ---------------------------------------------------------------- system ports

namespace {
class CSystemPortReader : public CPortReader
{
public:
    QList<QextPortInfo> Read() override
    {
        QList<QextPortInfo> ports;
        for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
            ports.append(CSystemSerialEnumerator::MakeRecord(
                info.systemLocation(), info.portName(), info.description(), info.manufacturer(),
                info.hasVendorIdentifier() && info.hasProductIdentifier(), info.vendorIdentifier(),
                info.productIdentifier()));
        ports.append(CSystemSerialEnumerator::ExtraPorts(qEnvironmentVariable("SV_EXTRA_PORTS")));
        return ports;
    }
};
}  // namespace

std::shared_ptr<CPortReader> CPortReader::System()
{
    return std::make_shared<CSystemPortReader>();
}

void CSystemSerialEnumerator::UseReader(std::shared_ptr<CPortReader> reader)
{
    m_pReader = std::move(reader);
}

void CSystemSerialEnumerator::UseMonitor(std::unique_ptr<CPortChangeMonitor> monitor)
{
    m_pMonitor = std::move(monitor);
    m_bMonitorChosen = true;
}

CSystemSerialEnumerator::CSystemSerialEnumerator(QObject* parent)
    : QextSerialEnumerator(parent), m_pReader(CPortReader::System())
{
    // A loss reported by a logger's own line (a hang-up) may leave the port
    // listed; forgetting it lets the next poll announce it again, so a logger
    // that comes back quickly on the same port is detected again.
    connect(this, &QextSerialEnumerator::deviceRemoved, this, &CSystemSerialEnumerator::Forget);
}

void CSystemSerialEnumerator::Forget(const QextPortInfo& port)
{
    for (int i = m_Last.size() - 1; i >= 0; --i)
        if (!port.portName.isEmpty() && m_Last[i].portName == port.portName)
            m_Last.removeAt(i);
    // No device event follows a loss on a port that stays listed: one more
    // look, a poll period later, announces it again.
    if (Contains(m_System, port))
        m_bSystemStale = true;
    if (m_pNotifier && m_pTimer)
        m_pTimer->start(Timing::Ms(PollMs));
}

QextPortInfo CSystemSerialEnumerator::MakeRecord(const QString& systemLocation, const QString& portName,
                                                 const QString& description, const QString& manufacturer,
                                                 bool hasIds, int vendor, int product)
{
    QextPortInfo p;
    p.portName = systemLocation;
    p.physName = portName;
    p.friendName = description;
    p.enumName = manufacturer;
    if (hasIds) {
        p.vendorID = vendor;
        p.productID = product;
        if (p.enumName.isEmpty())
            p.enumName = QStringLiteral("USB");
    }
    // Linux names its Bluetooth serial ports rfcommN; they carry the bus name
    // that the Bluetooth tests of detection and plug events look for.
    if (portName.startsWith(QLatin1String("rfcomm"), Qt::CaseInsensitive))
        p.enumName = QStringLiteral("BTHENUM");
    return p;
}

QList<QextPortInfo> CSystemSerialEnumerator::getPorts()
{
    return m_pReader->Read();
}

namespace {
// The path of one "path=VVVV:PPPP" entry of SV_EXTRA_PORTS.
QString ExtraEntryPath(const QString& entry)
{
    return entry.left(entry.lastIndexOf(QLatin1Char('='))).trimmed();
}
}  // namespace

QList<QextPortInfo> CSystemSerialEnumerator::ExtraPorts(const QString& list)
{
    QList<QextPortInfo> ports;
    for (const QString& entry : list.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int eq = entry.lastIndexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        const QString path = ExtraEntryPath(entry);
        const QStringList ids = entry.mid(eq + 1).trimmed().split(QLatin1Char(':'));
        bool okVendor = false;
        bool okProduct = false;
        const int vendor = ids.size() == 2 ? ids[0].toInt(&okVendor, 16) : 0;
        const int product = ids.size() == 2 ? ids[1].toInt(&okProduct, 16) : 0;
        // A simulator that has quit takes its pseudo-terminal with it, which
        // then reads as the device being unplugged.
        if (!okVendor || !okProduct || !QFileInfo::exists(path))
            continue;
        ports.append(MakeRecord(path, QFileInfo(path).fileName(), QStringLiteral("Simulated logger"), QString(),
                                true, vendor, product));
    }
    return ports;
}

void CSystemSerialEnumerator::setUpNotifications()
{
    // May be asked from any thread; the timer is made and run in ours.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_pTimer)
                return;
            if (!m_bMonitorChosen)
                UseMonitor(CPortChangeMonitor::OpenSystem());
            // QSerialPortInfo scans the system's devices, which costs start-up
            // a noticeable share of its time: the first list is read aside and
            // handed back as an event. Changes before it are looked at after
            // it. The read holds the reader, never the enumerator, and the
            // watcher goes with the enumerator: one destroyed meanwhile is
            // told nothing.
            auto* watcher = new QFutureWatcher<QList<QextPortInfo>>(this);
            connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
                TakeFirstList(watcher->result());
                watcher->deleteLater();
            });
            m_FirstRead = QtConcurrent::run([reader = m_pReader] { return reader->Read(); });
            watcher->setFuture(m_FirstRead);
            // The system's enumerator lives on to the end of the process: a
            // quit soon after start waits for the read rather than leave it
            // running while the process tears down.
            if (QCoreApplication* app = QCoreApplication::instance())
                connect(app, &QCoreApplication::aboutToQuit, this, [this] { m_FirstRead.waitForFinished(); });
            m_pTimer = new QTimer(this);
            connect(m_pTimer, &QTimer::timeout, this, &CSystemSerialEnumerator::Poll);
            if (m_pMonitor) {
                // Reading the list costs the GUI thread time during runs; with
                // device events it is read only when something changed.
                // Simulated loggers sit on pseudo-terminals, which raise no
                // device events: their paths are looked at on the timer.
                const bool extras = !qEnvironmentVariableIsEmpty("SV_EXTRA_PORTS");
                m_pTimer->setSingleShot(!extras);
                if (extras)
                    m_pTimer->start(Timing::Ms(PollMs));
                m_pNotifier = new QSocketNotifier(m_pMonitor->Fd(), QSocketNotifier::Read, this);
                connect(m_pNotifier, &QSocketNotifier::activated, this, &CSystemSerialEnumerator::DeviceEvent);
            } else {
                m_pTimer->start(Timing::Ms(PollMs));
            }
        },
        Qt::AutoConnection);
}

void CSystemSerialEnumerator::TakeFirstList(const QList<QextPortInfo>& ports)
{
    m_Last = ports;
    m_System = ports;
    m_bSystemStale = false;
    m_bHaveFirstList = true;
    if (m_bPollAfterFirst) {
        m_bPollAfterFirst = false;
        m_bSystemStale = true;
        Poll();
    }
}

void CSystemSerialEnumerator::DeviceEvent()
{
    // One plug raises several events; they are read together, the list once.
    m_pMonitor->Drain();
    m_bSystemStale = true;
    Poll();
}

QList<QextPortInfo> CSystemSerialEnumerator::PolledPorts()
{
    if (!m_pNotifier)
        return getPorts();
    if (m_bSystemStale) {
        m_System = getPorts();
        m_bSystemStale = false;
        return m_System;
    }
    // Between device events only the simulated ports can come or go.
    const QString list = qEnvironmentVariable("SV_EXTRA_PORTS");
    QStringList named;
    for (const QString& entry : list.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        named << ExtraEntryPath(entry);
    QList<QextPortInfo> ports;
    for (const QextPortInfo& p : m_System)
        if (!named.contains(p.portName))
            ports.append(p);
    return ports + ExtraPorts(list);
}

void CSystemSerialEnumerator::Poll()
{
    // Without the first list every port would read as new.
    if (!m_bHaveFirstList) {
        m_bPollAfterFirst = true;
        return;
    }
    const QList<QextPortInfo> now = PolledPorts();
    const QList<QextPortInfo> before = m_Last;
    m_Last = now;
    for (const QextPortInfo& p : before)
        if (!Contains(now, p))
            Q_EMIT deviceRemoved(p);
    for (const QextPortInfo& p : now)
        if (!Contains(before, p))
            Q_EMIT deviceDiscovered(p);
}

// ---------------------------------------------------------------- families

namespace PortIds {
int QordaneVendorId()
{
    return g_QordaneVendorId.load();
}

void SetQordaneVendorId(int id)
{
    g_QordaneVendorId = id;
}

bool IsQordanePort(const QextPortInfo& p)
{
    return p.productID == QordaneProductId && p.vendorID == QordaneVendorId();
}

bool IsTallyonUsbPort(const QextPortInfo& p)
{
    return p.productID == TallyonProductId && p.vendorID == TallyonVendorId;
}

bool IsBluetoothCandidate(const QextPortInfo& p)
{
    return p.enumName == QLatin1String("BTHENUM") || p.portName.contains(QLatin1String("Tallyon"))
           || p.portName.contains(QLatin1String("rfcomm"), Qt::CaseInsensitive)
           || p.enumName.contains(QLatin1String("95C7A0A0-3094-11D7-A202-00508B9D7D5A"), Qt::CaseInsensitive)
           || p.enumName.contains(QLatin1String("BLUETOOTH"), Qt::CaseInsensitive)
           || p.friendName.contains(QLatin1String("bt port"), Qt::CaseInsensitive);
}

bool IsTallyonPlugPort(const QextPortInfo& p)
{
    return IsTallyonUsbPort(p) || p.enumName == QLatin1String("BTHENUM")
           || p.enumName.contains(QLatin1String("Tallyon"))
           || p.friendName.contains(QLatin1String("bt port"), Qt::CaseInsensitive);
}

namespace {
// "COMn" in any case, or the trailing number of a device name.
bool ParseNumber(const QString& portName, int* out)
{
    if (portName.isEmpty())
        return false;
    QString rest = portName;
    rest.remove(QLatin1String("com"), Qt::CaseInsensitive);
    bool ok = false;
    int n = rest.toInt(&ok);
    if (!ok) {
        static const QRegularExpression trailing(QStringLiteral("(\\d+)$"));
        const QRegularExpressionMatch m = trailing.match(portName);
        if (m.hasMatch())
            n = m.captured(1).toInt(&ok);
    }
    if (ok && out)
        *out = n;
    return ok;
}
}  // namespace

int GetComNumber(const QString& portName)
{
    int n = 0;
    return ParseNumber(portName, &n) ? n : 0;
}

bool HasPortNumber(const QString& portName)
{
    return ParseNumber(portName, nullptr);
}
}  // namespace PortIds
