#pragma once
#include "Core/Protocols/HexDump.h"

#include <QByteArray>
#include <QMutex>
#include <QReadWriteLock>
#include <QString>
#include <atomic>

// Always true: the link-device detection asks it for every candidate port.
bool IsPortAvailable(const QString& portName, int baud);

// One serial port over POSIX termios: raw 8N1, no flow control, non-blocking
// reads by the receive poller, writes serialised under the write mutex so
// frames from different threads never interleave. A hang-up or read error
// closes the port once and reports the link as lost through LinkLost().
class CSerialPort
{
public:
    CSerialPort();
    virtual ~CSerialPort();
    CSerialPort(const CSerialPort&) = delete;
    CSerialPort& operator=(const CSerialPort&) = delete;

    void SetPortName(const QString& name);
    QString PortName() const;

    // 19200 and 115200 are the rates the loggers use; other standard rates work too.
    bool Open(int baud);
    bool Close();
    bool IsOpen() const { return m_nFd.load() >= 0; }
    // True once a read found the line hung up or failing (cleared by Open).
    bool IsLinkLost() const { return m_bLinkLost.load(); }

    // At most max bytes that are waiting; 0 when none; -1 when the port is
    // closed or the link was just lost. Never waits for data.
    qint64 Read(char* buffer, int max);
    // Writes all n bytes (waiting a bounded time for room); the count written or -1.
    qint64 Write(const unsigned char* data, int n);
    // The 4-byte fixed request frames.
    void SendFixedFrame(const unsigned char* frame);
    void SendFrame(const QByteArray& frame);
    void TraceBytes(const unsigned char* data, int n, bool read);

protected:
    // Called once, on the reading thread, after a lost link closed the port.
    virtual void LinkLost() {}

    CHexDump m_HexDump;
    QMutex m_WriteMutex;
    QString m_PortName;

private:
    void CloseFd();

    // Readers and writers hold it shared; closing holds it exclusively so a
    // descriptor is never closed under a read or write in progress.
    mutable QReadWriteLock m_FdLock;
    std::atomic<int> m_nFd{-1};
    std::atomic<bool> m_bLinkLost{false};
    mutable QMutex m_NameMutex;
};
