/*
 * Runs one thread that plays a serial device on the master end of a pseudo-terminal while the host
 * opens the slave end. Each pass of Loop reads what arrived, lets ParseInput cut it into requests
 * for the subclass's HandleFrame, acts on deferred stops that are due, then calls Pump. Output
 * passes through SendRaw, which applies the write knobs, to WriteAll. Other threads steer it
 * through atomics and state under m_Mutex, and wait on m_FrameArrived. Stop joins the thread
 * before it closes the descriptors.
 */
#include "sim/PtyDevice.h"

#include <QElapsedTimer>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {
constexpr uint8_t kSync1 = 0x3D;  // the first byte of every device frame
}  // namespace

CPtyDevice::~CPtyDevice()
{
    // The subclass part is already destroyed here, and the thread calls its virtual methods, so
    // the thread must have ended earlier; this call then finds nothing left to join or close.
    Stop();
}

bool CPtyDevice::Start()
{
    if (m_Thread.joinable())
        return true;
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0)
        return false;
    char name[128] = {};
    if (grantpt(master) != 0 || unlockpt(master) != 0 || ptsname_r(master, name, sizeof name) != 0) {
        ::close(master);
        return false;
    }
    // Raw before the host opens the line: no echo, no line editing, no CR/LF mapping.
    termios tio{};
    tcgetattr(master, &tio);
    cfmakeraw(&tio);
    tcsetattr(master, TCSANOW, &tio);
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    // With a slave descriptor of our own open, the line survives the host closing its end.
    // HangUpWhenRead also needs it to count the bytes the host has not read.
    m_nSlaveKeep = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK);
    m_nMaster = master;
    m_SlavePath = m_Name.Give(QString::fromLocal8Bit(name));
    // The descriptors and the flag are set before the thread exists, because Loop reads them from
    // its first pass on.
    m_bQuit = false;
    m_Thread = std::thread([this] { Loop(); });
    return true;
}

void CPtyDevice::Stop()
{
    m_bQuit = true;
    if (m_Thread.joinable())
        m_Thread.join();
    HangUp();
    // HangUp has just raised this flag if the line was open; an ordinary stop must not be reported
    // as an unplugged cable.
    m_bHungUp = false;
}

QString CPtyDevice::SlavePath() const
{
    return m_SlavePath;
}

void CPtyDevice::DropReplies(int count) { m_nDrop = count; }
void CPtyDevice::SetReplyDelayMs(int ms) { m_nDelayMs = ms; }
void CPtyDevice::SetSingleByteWrites(bool on) { m_bSingleByte = on; }
void CPtyDevice::SetGarbageBetweenFrames(bool on) { m_bGarbage = on; }
void CPtyDevice::SetSilent(bool on) { m_bSilent = on; }
void CPtyDevice::FallSilentAfterPackets(int packets) { m_nSilentAfter = packets; }
void CPtyDevice::SetStopAckDelayMs(int ms) { m_nStopAckDelayMs = ms; }

namespace {
int64_t SteadyNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

bool CPtyDevice::DeferStop()
{
    const int delay = m_nStopAckDelayMs.load();
    if (delay <= 0)
        return false;
    // Due times are in steady-clock nanoseconds: a delay of 50 ms adds 50000000. Loop tests only
    // the first entry, so the list is worked off in order of arrival.
    m_StopsDue.append(SteadyNs() + int64_t(delay) * 1000000);
    return true;
}

void CPtyDevice::DropAck(uint8_t opcode, int count)
{
    QMutexLocker lock(&m_Mutex);
    m_DropOpcode = opcode;
    m_nDropAcks = count;
}

void CPtyDevice::OnRequest(uint8_t opcode, std::function<void()> fn)
{
    QMutexLocker lock(&m_Mutex);
    m_HookOpcode = opcode;
    m_Hook = std::move(fn);
}

bool CPtyDevice::DropThisAck(uint8_t opcode)
{
    QMutexLocker lock(&m_Mutex);
    if (m_nDropAcks == 0 || opcode != m_DropOpcode)
        return false;
    // Only a positive count runs down; -1 stays as it is and so drops every match.
    if (m_nDropAcks > 0)
        --m_nDropAcks;
    return true;
}

bool CPtyDevice::PacketSentFallsSilent(int packetsSent)
{
    const int after = m_nSilentAfter.load();
    // The packet being counted has already gone out: with a limit of 3, packets 1 and 2 return
    // false and the third is still sent before the silence begins.
    if (after < 0 || packetsSent < after)
        return false;
    // A logger that died mid-run: nothing more is sent or answered.
    m_bStreaming = false;
    m_bSilent = true;
    return true;
}

QList<QByteArray> CPtyDevice::ReceivedFrames() const
{
    QMutexLocker lock(&m_Mutex);
    return m_Received;
}

bool CPtyDevice::WaitForFrames(int count, int ms) const
{
    QElapsedTimer t;
    t.start();
    QMutexLocker lock(&m_Mutex);
    while (m_nHandled < count) {
        // The wait may end early or for a frame that is not yet enough, so the time left is worked
        // out anew on each turn and the total stays within ms.
        const qint64 left = ms - t.elapsed();
        if (left <= 0)
            return false;
        m_FrameArrived.wait(&m_Mutex, ulong(left));
    }
    return true;
}

void CPtyDevice::ClearReceived()
{
    QMutexLocker lock(&m_Mutex);
    m_Received.clear();
    m_nHandled = 0;
}

void CPtyDevice::HangUp()
{
    if (m_nMaster >= 0 || m_nSlaveKeep >= 0)
        m_bHungUp = true;  // set first: the host may notice the hang-up at once
    m_Name.Withdraw();  // an unplugged device's name goes with it
    m_bStreaming = false;
    if (m_nMaster >= 0)
        ::close(m_nMaster);
    if (m_nSlaveKeep >= 0)
        ::close(m_nSlaveKeep);
    // Marks both ends as closed, so that a second call, such as the one from Stop after a cable
    // pull, closes nothing twice.
    m_nMaster = -1;
    m_nSlaveKeep = -1;
}

void CPtyDevice::HangUpWhenRead()
{
    // A hang-up discards whatever still waits in the line. Bytes written
    // reach the line's read queue through a kernel work item, later on a busy
    // machine; a poll of the line finishes that work first, so a count of 0
    // means the host has read them, not that they are still on their way.
    int quiet = 0;
    // Two empty readings in a row, 5 ms apart, are needed; a single non-empty one starts the count
    // again. A host that never reads holds this up for about two seconds of sleeps at most.
    for (int waited = 0; waited < 2000 && quiet < 2 && m_nSlaveKeep >= 0 && !m_bQuit; waited += 5) {
        pollfd line{m_nSlaveKeep, POLLIN, 0};
        (void)::poll(&line, 1, 0);
        int pending = 0;
        if (ioctl(m_nSlaveKeep, FIONREAD, &pending) != 0)
            break;
        quiet = pending == 0 ? quiet + 1 : 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    HangUp();
}

void CPtyDevice::Loop()
{
    char buf[4096];
    while (!m_bQuit) {
        // After a hang-up the thread idles here until Stop sets m_bQuit.
        if (m_nMaster < 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            continue;
        }
        pollfd p{m_nMaster, POLLIN, 0};
        ::poll(&p, 1, m_bStreaming ? 1 : 5);
        for (;;) {
            const ssize_t r = ::read(m_nMaster, buf, sizeof buf);
            if (r <= 0)
                break;
            m_Input.append(buf, int(r));
        }
        ParseInput();
        // Handling a request may have hung up the line, hence the check of m_nMaster. Stops come
        // before Pump so that no further pack is pumped once one is due.
        while (!m_StopsDue.isEmpty() && m_nMaster >= 0 && SteadyNs() >= m_StopsDue.first()) {
            m_StopsDue.removeFirst();
            ActOnStop();
        }
        if (m_nMaster >= 0)
            Pump();
    }
}

void CPtyDevice::ParseInput()
{
    for (;;) {
        const int start = m_Input.indexOf("\xBC\x9E");
        if (start < 0) {
            // The sync pair may be split between two reads, so a trailing first byte is kept for
            // the next pass; all other bytes before a pair are dropped.
            m_Input = m_Input.endsWith('\xBC') ? QByteArray("\xBC") : QByteArray();
            return;
        }
        m_Input.remove(0, start);
        const int total = FrameLength(m_Input);
        if (total < 0) {
            m_Input.remove(0, -total);
            continue;
        }
        if (total == 0 || m_Input.size() < total)
            return;
        const QByteArray frame = m_Input.left(total);
        m_Input.remove(0, total);
        std::function<void()> hook;
        {
            QMutexLocker lock(&m_Mutex);
            m_Received.append(frame);
            // The hook is swapped out under the lock, which makes it fire once, and called after
            // the lock is released, so it may use setters that take m_Mutex.
            if (m_Hook && RequestOpcode(frame) == m_HookOpcode)
                hook.swap(m_Hook);
        }
        if (hook)
            hook();
        HandleFrame(frame);
        {
            // Waiters see a frame once its effects are in place.
            QMutexLocker lock(&m_Mutex);
            // If ClearReceived ran while the frame was being handled, the list is empty and the
            // count is 0; the minimum of 1 and 0 keeps it at 0 instead of counting a frame no
            // longer listed.
            m_nHandled = qMin(m_nHandled + 1, m_Received.size());
            m_FrameArrived.wakeAll();
        }
        if (m_nMaster < 0)
            return;
    }
}

void CPtyDevice::WriteAll(const QByteArray& bytes)
{
    int done = 0;
    // The master is non-blocking and may take only part of the bytes. A full line is waited for in
    // steps of 10 ms, so Stop is noticed even if the host never reads.
    while (done < bytes.size() && m_nMaster >= 0 && !m_bQuit) {
        const ssize_t w = ::write(m_nMaster, bytes.constData() + done, size_t(bytes.size() - done));
        if (w > 0) {
            done += int(w);
        } else if (w < 0 && (errno == EAGAIN || errno == EINTR)) {
            pollfd p{m_nMaster, POLLOUT, 0};
            ::poll(&p, 1, 10);
        } else {
            return;
        }
    }
}

void CPtyDevice::SendRaw(const QByteArray& bytes, bool reply)
{
    if (m_bSilent || m_nMaster < 0)
        return;
    if (reply) {
        int drop = m_nDrop.load();
        if (drop < 0)
            return;
        while (drop > 0) {
            // A failed exchange reloads drop, so a count set meanwhile by another thread is not
            // overwritten by a stale one.
            if (m_nDrop.compare_exchange_weak(drop, drop - 1))
                return;
        }
        if (m_nDelayMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(m_nDelayMs.load()));
    }
    QByteArray out;
    if (m_bGarbage) {
        // One to seven bytes, taken from the seed before it advances: 4711 is divisible by 7, so
        // the first run is one byte long.
        const int n = 1 + int(m_nGarbageSeed % 7);
        for (int i = 0; i < n; ++i) {
            m_nGarbageSeed = m_nGarbageSeed * 1103515245u + 12345u;
            uint8_t b = uint8_t(m_nGarbageSeed >> 16);
            if (b == kSync1)
                b = 0x55;  // a stray sync byte would swallow the next real frame
            out.append(char(b));
        }
    }
    out.append(bytes);
    if (m_bSingleByte) {
        for (int i = 0; i < out.size(); ++i)
            WriteAll(out.mid(i, 1));
    } else {
        WriteAll(out);
    }
}
