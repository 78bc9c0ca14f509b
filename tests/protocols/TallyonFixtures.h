/*
 * Builds the logger's side of a conversation as plain byte arrays, together with the catalogue and
 * set-up those bytes refer to. A frame is 3D B7, a length byte, an opcode and the payload, with
 * multi-byte numbers high byte first. AddSensor stores just a kind and a port, so the sensor id
 * and sample format behind that kind come from the catalogue row.
 */
#pragma once
// Catalogue rows, set-up entries and logger frames shared by the Tallyon tests.
#include "Core/Data/SetupInfo.h"
#include "Core/Protocols/TallyonFrames.h"
#include "Core/Sensors/SensorInfo.h"

#include <QByteArray>
#include <memory>

namespace TallyonFixtures {
enum Kind { Plain = 70, Plain16 = 71, Counter = 72, Timer = 73, Echo = 74, Gained = 75, Odd = 76,
            Base = 80, Sub0 = 81, Sub1 = 82, Sub3 = 83 };

// Catalogue rows the test streams refer to.
inline std::unique_ptr<CSensorInfo> MakeCatalogue()
{
    auto info = std::make_unique<CSensorInfo>();
    auto set = [&](int kind, int id, int format, bool gain = false) {
        info->m_Sensors[kind].m_SensorId = quint16(id);
        info->m_Sensors[kind].m_SampleFormat = quint16(format);
        info->m_Sensors[kind].m_UseFactoryCorrection = gain ? 1 : 0;
    };
    set(Plain, 0x10, 0);
    set(Plain16, 0x11, 1);
    set(Counter, 0x12, SampleEventCounter);
    set(Timer, 0x13, SampleTimer24MHz);
    set(Echo, 0x14, SampleTimeOfFlight);
    set(Gained, 0x15, 0, true);
    set(Odd, 0x16, 0x77);
    set(Base, 0x1200, 4);
    set(Sub0, 0x100, 0);
    set(Sub1, 0x111, 0);
    set(Sub3, 0x123, 0);
    // These four rows share one family list. Sub1 (0x111) and Sub3 (0x123) differ from a listed id
    // in the last hex digit, and Base (0x1200) is not in the list itself.
    for (int k : {int(Base), int(Sub0), int(Sub1), int(Sub3)}) {
        info->m_Sensors[k].m_RangeFamilyCount = 3;
        info->m_Sensors[k].m_RangeFamilyIds[0] = 0x100;
        info->m_Sensors[k].m_RangeFamilyIds[1] = 0x110;
        info->m_Sensors[k].m_RangeFamilyIds[2] = 0x120;
    }
    return info;
}

inline QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

inline QByteArray LoggerFrame(quint8 op, const QByteArray& payload)
{
    // The length includes the opcode, so a three-byte payload gives 4. It is a single byte, which
    // limits a payload to 254 bytes.
    return QByteArray("\x3D\xB7", 2) + char(1 + payload.size()) + char(op) + payload;
}

// A data packet. Its length byte counts the opcode and the header (7)
// unless `length` says otherwise: loggers also count the samples.
inline QByteArray Packet(int samples, const QByteArray& data, quint32 index = 0, int length = 7)
{
    QByteArray f = Hex("3D B7");
    f += char(length);
    f += char(0x09);
    for (int shift = 24; shift >= 0; shift -= 8)
        f += char((index >> shift) & 0xFF);
    // The count is written as given, 300 as 01 2C, and is not compared with data, so a packet can
    // announce more samples than it carries.
    f += char(samples >> 8);
    f += char(samples & 0xFF);
    return f + data;
}

inline void AddSensor(CSetupInfo& setup, int portCode, int kind)
{
    auto* s = new CSelectedSensor;
    s->m_nRow = setup.m_SelectedSensorList.size();
    s->m_nPortCode = portCode;
    s->m_nSensorKind = kind;
    auto* m = new CSelectedMeasurement;
    m->m_bEnabled = true;
    s->m_Measurements.append(m);
    setup.m_SelectedSensorList.append(s);
    setup.EditLoggerSetup([&](CSetupListsRecord& r) { r.m_PortEntries.append({portCode, kind}); });
}
}  // namespace TallyonFixtures
