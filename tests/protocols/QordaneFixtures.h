/*
 * Builds by hand what a link device sends, so that protocol tests can work with real bytes. Frames
 * are a 3D B7 header, an opcode and a payload: a builder sizes a byte array, writes its fields
 * with the big-endian Put helpers and finishes in DeviceFrame. The catalogue and AddSensor supply
 * the sensor kinds those bytes refer to. CPty carries the bytes over a pseudo-terminal: a test
 * checks IsValid, gives SlavePath to the code under test, then plays the device through Write and
 * Read.
 */
#pragma once
// Catalogue rows, device frames and a bare pseudo-terminal shared by the
// link-device tests.
#include "Core/Data/SetupInfo.h"
#include "Core/Protocols/QordaneFrames.h"
#include "Core/Sensors/SensorInfo.h"
#include "tests/Deadline.h"
#include "sim/PtyDevice.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QThread>
#include <fcntl.h>
#include <memory>
#include <termios.h>
#include <unistd.h>

namespace QordaneFixtures {
// Kinds: identification window [low, high), sample format, factory gain.
enum Kind { Analog = 5, Timer = 6, Counter = 7, Echo = 8, Gained = 9, Band = 2 };

inline std::unique_ptr<CSensorInfo> MakeCatalogue()
{
    auto info = std::make_unique<CSensorInfo>();
    // The windows below do not overlap, so an identification word such as 150 falls in one kind's
    // window (Analog). A kind not set here keeps the record's defaults.
    auto set = [&](int kind, int low, int high, int format, bool gain = false, int zero = 0) {
        CSensorRecord& r = info->m_Sensors[kind];
        r.m_IdWindowLow = quint16(low);
        r.m_IdWindowHigh = quint16(high);
        r.m_SampleFormat = quint16(format);
        r.m_UseFactoryCorrection = gain ? 1 : 0;
        r.m_ZeroOffset = zero;
    };
    set(Band, 300, 400, 0x1000);
    set(Analog, 100, 200, 0x1000, false, 2047);
    set(Timer, 1000, 1100, 0x2000);
    set(Counter, 1200, 1300, 0x3000);
    set(Echo, 1400, 1500, 0x4000);
    set(Gained, 2000, 2100, 0x1000, true, 2000);
    return info;
}

inline QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

inline QByteArray DeviceFrame(quint8 op, const QByteArray& payload = QByteArray())
{
    return QByteArray("\x3D\xB7", 2) + char(op) + payload;
}

// The high byte goes first and v is cut to 16 bits, so -1000 is written as FC 18. Callers size the
// array to reach at + 1 beforehand.
inline void Put16(QByteArray& b, int at, int v)
{
    b[at] = char((v >> 8) & 0xFF);
    b[at + 1] = char(v & 0xFF);
}

inline void Put32(QByteArray& b, int at, quint32 v)
{
    Put16(b, at, int(v >> 16));
    Put16(b, at + 2, int(v & 0xFFFF));
}

// A 61-byte status record. Unlisted channels report 0x0FFF.
struct Status {
    bool m_bAuto = true;
    QVector<int> m_Ids;  // identification words, channel order
    QordaneTimingEntry m_Entry;
    int m_SampleCount = 1000;
    int m_RateCode = 5;
    QVector<int> m_Raw;  // A/D readings
    int m_TimingCode = 0, m_GateCount = 1, m_FlagWidth = 0, m_GateDistance = 0;
    int m_TriggerValue = 0, m_TriggerType = 0, m_TriggerRow = 0;

    QByteArray Payload() const
    {
        // Bytes not written below stay zero, for example byte 21 and bytes 25 to 28. Channel words
        // fill bytes 1 to 16 and readings bytes 29 to 44, so the limit of eight channels keeps
        // both off the fields that follow them.
        QByteArray p(Qordane::StatusSize, '\0');
        p[0] = char(m_bAuto ? 1 : 0);
        for (int c = 0; c < 8; ++c)
            Put16(p, 1 + 2 * c, c < m_Ids.size() ? m_Ids[c] : 0x0FFF);
        p[17] = char(m_Entry.m_TimerA);
        p[18] = char(m_Entry.m_TimerB);
        Put16(p, 19, m_Entry.m_TickCount);
        Put16(p, 22, m_SampleCount);
        p[24] = char(m_RateCode);
        for (int c = 0; c < m_Raw.size() && c < 8; ++c)
            Put16(p, 29 + 2 * c, m_Raw[c]);
        p[45] = char(m_TimingCode);
        p[46] = char(m_GateCount);
        p[47] = char(m_FlagWidth);
        p[48] = char(m_GateDistance);
        Put16(p, 49, m_TriggerValue);
        // Type 4 with row 2 packs to 0x42. The mask keeps a row above 15 out of the type's half.
        p[51] = char((m_TriggerType << 4) | (m_TriggerRow & 0x0F));
        return p;
    }
    QByteArray Frame() const { return DeviceFrame(Qordane::DevStatus, Payload()); }
};

inline QordaneTimingEntry Entry(int a, int b, int ticks)
{
    QordaneTimingEntry e;
    e.m_TimerA = quint8(a);
    e.m_TimerB = quint8(b);
    e.m_TickCount = quint16(ticks);
    return e;
}

// 3D B7 08 00 and the 28-byte handshake.
inline QByteArray HandshakeFrame(int s1, int s2, int fw = 2, int fwMinor = 15)
{
    QByteArray p(Qordane::HandshakeSize, '\0');
    p[0] = char(fw);
    p[1] = char(fwMinor);
    p[2] = char(1);
    p[3] = char(3);
    Put16(p, 8, s1 & 0xFFFF);
    Put16(p, 10, s2 & 0xFFFF);
    // The extra zero byte sits between the opcode and the record, so a reader that wants the bare
    // record skips four bytes of the frame.
    return DeviceFrame(Qordane::DevHandshake, QByteArray(1, '\0') + p);
}

// A data pack: byte 0, then the sample bytes, padded to 29.
inline QByteArray PackFrame(const QByteArray& samples)
{
    QByteArray p = QByteArray(1, '\x55') + samples;
    p.append(Qordane::DataPackSize - p.size(), '\0');
    // Samples longer than the pack are cut here, so the frame is three bytes plus DataPackSize
    // whatever is passed in.
    return DeviceFrame(Qordane::DevDataPack, p.left(Qordane::DataPackSize));
}

inline QByteArray Be16(int v)
{
    QByteArray b(2, '\0');
    Put16(b, 0, v);
    return b;
}

inline QByteArray Be32(quint32 v)
{
    QByteArray b(4, '\0');
    Put32(b, 0, v);
    return b;
}

// The row number is taken before the append, so it equals the row's index in the list. With on =
// false the row exists but its one measurement is off.
inline void AddSensor(CSetupInfo& setup, int kind, bool on = true)
{
    auto* s = new CSelectedSensor;
    s->m_nRow = setup.m_SelectedSensorList.size();
    s->m_nSensorKind = kind;
    auto* m = new CSelectedMeasurement;
    m->m_bEnabled = on;
    s->m_Measurements.append(m);
    setup.m_SelectedSensorList.append(s);
}

// The far end of a pseudo-terminal: the code under test opens SlavePath().
class CPty
{
public:
    CPty()
    {
        m_nMaster = posix_openpt(O_RDWR | O_NOCTTY);
        char name[128] = {};
        // A failure here leaves the slave path empty, which is what IsValid reports. The
        // destructor still closes a master that did open.
        if (m_nMaster < 0 || grantpt(m_nMaster) != 0 || unlockpt(m_nMaster) != 0 ||
            ptsname_r(m_nMaster, name, sizeof name) != 0)
            return;
        termios tio{};
        tcgetattr(m_nMaster, &tio);
        // Raw mode turns off echo, line buffering and newline translation, which would otherwise
        // alter binary frames or send them back to their sender.
        cfmakeraw(&tio);
        tcsetattr(m_nMaster, TCSANOW, &tio);
        // Read polls, so an empty line must return at once instead of blocking past the time
        // limit. Writes do not block either: Write returns false if the line took only part of the
        // bytes.
        fcntl(m_nMaster, F_SETFL, fcntl(m_nMaster, F_GETFL) | O_NONBLOCK);
        m_Slave = m_Name.Give(QString::fromLocal8Bit(name));
    }
    ~CPty()
    {
        if (m_nMaster >= 0)
            ::close(m_nMaster);
    }
    CPty(const CPty&) = delete;
    CPty& operator=(const CPty&) = delete;

    bool IsValid() const { return !m_Slave.isEmpty(); }
    QString SlavePath() const { return m_Slave; }
    // Bytes the device sends.
    bool Write(const QByteArray& bytes)
    {
        return ::write(m_nMaster, bytes.constData(), size_t(bytes.size())) == bytes.size();
    }
    // What the host wrote: waits up to `ms` for at least `n` bytes, then takes what is there.
    QByteArray Read(int n, int ms = 2000)
    {
        QByteArray got;
        QElapsedTimer t;
        t.start();
        char buf[512];
        // The line is drained before the count or the clock is looked at, so the result can hold
        // more than n bytes and a comparison notices extra ones. A failed read counts as nothing
        // there yet; on timeout the bytes so far are returned, possibly none.
        for (;;) {
            const ssize_t r = ::read(m_nMaster, buf, sizeof buf);
            if (r > 0)
                got.append(buf, int(r));
            else if (got.size() >= n || t.elapsed() > Deadline::Ms(ms))
                break;
            else
                QThread::msleep(1);
        }
        return got;
    }

private:
    int m_nMaster = -1;
    QString m_Slave;
    CLineName m_Name;  // never another test's line, however the kernel numbers them
};
}  // namespace QordaneFixtures
