#pragma once
#include <QFuture>
#include <QList>
#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QString>

#include <memory>

class QSocketNotifier;
class QTimer;

// One serial port as the enumerator sees it.
struct QextPortInfo {
    QString portName;    // the device path the serial port opens, e.g. /dev/ttyACM0
    QString physName;    // the kernel's name for the device
    QString friendName;  // a readable description
    QString enumName;    // the bus the port hangs on ("BTHENUM" for Bluetooth serial ports)
    int vendorID = 0;
    int productID = 0;
};
Q_DECLARE_METATYPE(QextPortInfo)

// The serial ports of the machine, and notices when one arrives or leaves.
// The process has one, reached through Instance(); tests install their own
// with SetInstance before the device-detection manager is built.
class QextSerialEnumerator : public QObject
{
    Q_OBJECT
public:
    explicit QextSerialEnumerator(QObject* parent = nullptr);
    ~QextSerialEnumerator() override;

    // The ports present now, in a stable order. Safe on any thread.
    virtual QList<QextPortInfo> getPorts() = 0;
    // Starts the arrival and removal notices; the signals come on the thread
    // the enumerator lives in.
    virtual void setUpNotifications() {}

    // Reports a removal from any thread. The Tallyon keep-alive watchdog
    // reports a silent logger so.
    void ReportRemoved(const QextPortInfo& port);

    // The installed enumerator, else the system one (made on first use,
    // living in the application's thread, never deleted).
    static QextSerialEnumerator* Instance();
    // Installs `e` (null: back to the system one). The caller keeps ownership.
    static void SetInstance(QextSerialEnumerator* e);

Q_SIGNALS:
    void deviceDiscovered(const QextPortInfo& port);
    void deviceRemoved(const QextPortInfo& port);

protected:
    // Emits deviceDiscovered (arrived) or deviceRemoved, always on the
    // enumerator's thread. From another thread the record is handed over
    // under a lock and announced there: a queued signal would copy it on the
    // reporting thread inside the toolkit, out of sight of the race checker,
    // which then takes every read of that copy by a receiver for a race.
    void Announce(const QextPortInfo& port, bool arrived);

private:
    Q_INVOKABLE void AnnounceHandedOver();

    QMutex m_HandOverMutex;
    QList<QPair<QextPortInfo, bool>> m_HandedOver;
};

// Tells that the port list may have changed: its descriptor becomes readable
// when a device event waits.
class CPortChangeMonitor
{
public:
    virtual ~CPortChangeMonitor() = default;
    virtual int Fd() const = 0;
    // Consumes the events that wait, so the descriptor goes quiet again.
    virtual void Drain() = 0;

    // The system's serial-device events (udev, "tty" subsystem), or null
    // when they cannot be had here.
    static std::unique_ptr<CPortChangeMonitor> OpenSystem();
};

// Where a system enumerator reads its port list. The first read runs on a
// pool thread and shares the reader, so an enumerator may go while it runs.
class CPortReader
{
public:
    virtual ~CPortReader() = default;
    // The ports present now, in a stable order. Called on any thread.
    virtual QList<QextPortInfo> Read() = 0;

    // QSerialPortInfo's ports and those named in SV_EXTRA_PORTS.
    static std::shared_ptr<CPortReader> System();
};

// Lists the ports through QSerialPortInfo and notices changes by comparing
// the list with the previous one. The list is read again when a device event
// arrives; where there are no device events, it is read on a timer. Ports
// named in SV_EXTRA_PORTS raise no device events: they are looked at on the
// timer, beside the system's events. The first list is read on a pool
// thread, so start-up does not wait for the system's device scan; it comes
// back as an event, and changes are announced once it has come.
class CSystemSerialEnumerator : public QextSerialEnumerator
{
    Q_OBJECT
public:
    static constexpr int PollMs = 1000;

    explicit CSystemSerialEnumerator(QObject* parent = nullptr);
    // Chooses the event source before setUpNotifications; null means the
    // timer. Without this call the system's device events are used when
    // they can be had.
    void UseMonitor(std::unique_ptr<CPortChangeMonitor> monitor);
    // Whether changes are noticed from device events (else from the timer).
    bool IsEventDriven() const { return m_pNotifier != nullptr; }
    // Chooses where the list is read before setUpNotifications; without this
    // call it is the system's (CPortReader::System).
    void UseReader(std::shared_ptr<CPortReader> reader);
    // Reads through the reader; a subclass chooses the reader, not this.
    QList<QextPortInfo> getPorts() final;
    void setUpNotifications() override;
    // Whether the first list has come, so that changes are compared with it.
    bool HasFirstList() const { return m_bHaveFirstList; }
    // Turns one QSerialPortInfo-style description into a port record.
    static QextPortInfo MakeRecord(const QString& systemLocation, const QString& portName,
                                   const QString& description, const QString& manufacturer, bool hasIds,
                                   int vendor, int product);

    // Ports named by the environment variable SV_EXTRA_PORTS, for running
    // the program against a simulated logger on a pseudo-terminal:
    // "path=VVVV:PPPP" entries (hexadecimal USB ids) separated by ';'. An
    // entry whose path does not exist, or that does not parse, is left out.
    static QList<QextPortInfo> ExtraPorts(const QString& list);

private Q_SLOTS:
    void Poll();
    void Forget(const QextPortInfo& port);
    void DeviceEvent();
    void TakeFirstList(const QList<QextPortInfo>& ports);

private:
    // The list as Poll compares it: with device events, the system's part
    // is read again only after one came.
    QList<QextPortInfo> PolledPorts();

    QTimer* m_pTimer = nullptr;
    QSocketNotifier* m_pNotifier = nullptr;
    QList<QextPortInfo> m_System;
    bool m_bSystemStale = true;
    std::unique_ptr<CPortChangeMonitor> m_pMonitor;
    bool m_bMonitorChosen = false;
    QList<QextPortInfo> m_Last;
    std::shared_ptr<CPortReader> m_pReader;
    // The first read, off the enumerator's thread; it touches only the
    // reader, so nothing waits for it but the application's quit.
    QFuture<QList<QextPortInfo>> m_FirstRead;
    bool m_bHaveFirstList = false;
    // A change noticed before the first list came: looked at once it has.
    bool m_bPollAfterFirst = false;
};

// Which family a port belongs to, by its USB identifiers or Bluetooth names.
namespace PortIds {
constexpr int TallyonVendorId = 0x0483;
constexpr int TallyonProductId = 0x5740;
constexpr int QordaneProductId = 0x1000;
// The maker's USB vendor id of the link device. Its default is fixed at
// build time (SV_QORDANE_VENDOR_ID); tests may set another.
int QordaneVendorId();
void SetQordaneVendorId(int id);

bool IsQordanePort(const QextPortInfo& p);
bool IsTallyonUsbPort(const QextPortInfo& p);
// A Bluetooth serial port the Tallyon candidate search lists.
bool IsBluetoothCandidate(const QextPortInfo& p);
// A port whose arrival or removal concerns the Tallyon logger; one test for
// both, so a port that was followed in is followed out too.
bool IsTallyonPlugPort(const QextPortInfo& p);

// The number of a port name: "COM5" (any case) gives 5, a device path gives
// its trailing number (/dev/ttyACM3 gives 3), anything else 0.
int GetComNumber(const QString& portName);
// Whether the name carries a number at all (GetComNumber's 0 may be real).
bool HasPortNumber(const QString& portName);
}  // namespace PortIds
