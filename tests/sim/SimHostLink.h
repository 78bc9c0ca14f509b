#pragma once
#include "Core/Protocols/SerialPort.h"
#include "tests/Deadline.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QThread>

#include <cstdint>

// The host end of a simulated device's pseudo-terminal, for tests that check
// the device's replies byte by byte. Device frames start with the sync bytes
// 3D B7; how long one is, each test's frame reader says.
class CSimHostLink : public CSerialPort
{
public:
    explicit CSimHostLink(int baud) : m_nBaud(baud) {}

    bool Connect(const QString& path)
    {
        SetPortName(path);
        return Open(m_nBaud);
    }

protected:
    // Reads until `take` cuts a whole frame from m_Buffer (true), or nothing
    // complete arrived within `ms` (stretched for the machine, as every test
    // deadline) or the link is gone (false).
    template <class Take>
    bool ReadUntil(Take take, int ms)
    {
        QElapsedTimer t;
        t.start();
        for (;;) {
            if (take())
                return true;
            char buf[8192];
            const qint64 r = Read(buf, sizeof buf);
            if (r > 0)
                m_Buffer.append(buf, int(r));
            else if (r < 0 || t.elapsed() > Deadline::Ms(ms))
                return false;
            else
                QThread::usleep(200);
        }
    }

    // Drops what stands before the next sync; false while none has arrived
    // (a first sync byte at the end is kept for the next read).
    bool SkipToSync()
    {
        const int sync = m_Buffer.indexOf("\x3D\xB7");
        if (sync < 0) {
            m_Buffer = m_Buffer.endsWith('\x3D') ? QByteArray("\x3D") : QByteArray();
            return false;
        }
        m_Buffer.remove(0, sync);
        return true;
    }

    QByteArray m_Buffer;

private:
    int m_nBaud;
};

// The big-endian number of `bytes` bytes at `at`.
inline uint32_t BE(const QByteArray& b, int at, int bytes)
{
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v = (v << 8) | uint8_t(b[at + i]);
    return v;
}
