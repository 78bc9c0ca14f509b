#include "Core/Protocols/SerialPort.h"

#include "Base/Trace.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {
// A write that finds no room waits this long in all before it gives up, so a
// stalled peer can never hold the write mutex for good.
constexpr int WriteWaitMs = 2000;

speed_t SpeedCode(int baud)
{
    switch (baud) {
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    case 230400: return B230400;
    default: return B0;
    }
}
}  // namespace

bool IsPortAvailable(const QString&, int)
{
    return true;
}

CSerialPort::CSerialPort() = default;

CSerialPort::~CSerialPort()
{
    CloseFd();
}

void CSerialPort::SetPortName(const QString& name)
{
    QMutexLocker lock(&m_NameMutex);
    m_PortName = name;
}

QString CSerialPort::PortName() const
{
    QMutexLocker lock(&m_NameMutex);
    return m_PortName;
}

bool CSerialPort::Open(int baud)
{
    const speed_t speed = SpeedCode(baud);
    const QByteArray path = PortName().toLocal8Bit();
    if (speed == B0 || path.isEmpty())
        return false;
    CloseFd();

    const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        Trace(QString("Open failed: %1").arg(QString::fromLocal8Bit(path)).toLocal8Bit().constData(), 3);
        return false;
    }
    termios tio{};
    if (tcgetattr(fd, &tio) != 0) {
        ::close(fd);
        return false;
    }
    cfmakeraw(&tio);
    tio.c_cflag &= ~tcflag_t(CSIZE | PARENB | CSTOPB | CRTSCTS);
    tio.c_cflag |= CS8 | CLOCAL | CREAD;
    tio.c_iflag &= ~tcflag_t(IXON | IXOFF | IXANY);
    // With VMIN 1 a non-blocking read of an idle line fails with EAGAIN, so a
    // read of 0 bytes means end of file: the line was hung up.
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
    cfsetispeed(&tio, speed);
    cfsetospeed(&tio, speed);
    if (tcsetattr(fd, TCSANOW, &tio) != 0) {
        ::close(fd);
        return false;
    }
    // Raise DTR and RTS for USB adapters that wait for them; a pseudo-terminal
    // refuses the request, which is harmless.
    int lines = TIOCM_DTR | TIOCM_RTS;
    (void)ioctl(fd, TIOCMBIS, &lines);
    tcflush(fd, TCIOFLUSH);

    QWriteLocker lock(&m_FdLock);
    m_nFd = fd;
    m_bLinkLost = false;
    return true;
}

void CSerialPort::CloseFd()
{
    QWriteLocker lock(&m_FdLock);
    const int fd = m_nFd.exchange(-1);
    if (fd >= 0) {
        tcflush(fd, TCIOFLUSH);
        ::close(fd);
    }
}

bool CSerialPort::Close()
{
    CloseFd();
    return true;
}

qint64 CSerialPort::Read(char* buffer, int max)
{
    if (!buffer || max <= 0)
        return 0;
    bool lost = false;
    qint64 got = -1;
    {
        QReadLocker lock(&m_FdLock);
        const int fd = m_nFd.load();
        if (fd < 0)
            return -1;
        const ssize_t r = ::read(fd, buffer, size_t(max));
        if (r > 0)
            return r;
        if (r < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            return 0;
        // End of file or an error on a terminal: the other side hung up or the
        // device went away.
        lost = true;
        got = -1;
    }
    if (lost) {
        CloseFd();
        if (!m_bLinkLost.exchange(true)) {
            Trace("Serial link lost", 3);
            LinkLost();
        }
    }
    return got;
}

qint64 CSerialPort::Write(const unsigned char* data, int n)
{
    if (!data || n <= 0)
        return 0;
    QMutexLocker writeLock(&m_WriteMutex);
    QReadLocker lock(&m_FdLock);
    const int fd = m_nFd.load();
    if (fd < 0)
        return -1;
    int done = 0;
    int waited = 0;
    while (done < n) {
        const ssize_t w = ::write(fd, data + done, size_t(n - done));
        if (w > 0) {
            done += int(w);
            continue;
        }
        if (w < 0 && errno == EINTR)
            continue;
        if (w < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && waited < WriteWaitMs) {
            pollfd p{fd, POLLOUT, 0};
            ::poll(&p, 1, 20);
            waited += 20;
            continue;
        }
        return done > 0 ? done : -1;
    }
    return done;
}

void CSerialPort::SendFixedFrame(const unsigned char* frame)
{
    if (IsOpen())
        Write(frame, 4);
}

void CSerialPort::SendFrame(const QByteArray& frame)
{
    if (IsOpen())
        Write(reinterpret_cast<const unsigned char*>(frame.constData()), frame.size());
}

void CSerialPort::TraceBytes(const unsigned char* data, int n, bool read)
{
    QString line = read ? " Read <<<<< <<<<< <<<<< <<<<< <<<<< <<<<< <<<<< <<<<< <<<<< "
                        : " Write >>>>> >>>>> >>>>> >>>>> >>>>> >>>>> >>>>> >>>>> >>>>> ";
    for (int i = 0; i < qMin(n, 64); ++i)
        line += QString(" 0x%1 ").arg(data[i], 0, 16);
    Trace(line.toLocal8Bit().constData(), 3);
}
