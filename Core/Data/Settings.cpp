/*
 * Holds a sensor kind and a row of on/off flags per port in memory and copies them to and from a
 * settings file. The constructor runs Init, which names the file and loads it, so a new object
 * already has the stored state. Setters change memory alone; a change reaches the file when Save
 * runs. Load and Save pass the values through local arrays, so the mutex is not held during file
 * access.
 */
#include "Core/Data/Settings.h"
#include "Base/Lock.h"

#include "Base/Constants.h"
#include "Base/Paths.h"

#include <QSettings>

namespace {
bool ValidPort(int port) { return port >= 0 && port < CSettings::Ports; }
bool ValidMeasurement(int m) { return m >= 0 && m < CSettings::Measurements; }
// Load and Save share these two names, for example "channel3" with "Measurement0Active" inside it.
// A changed name makes existing files read as defaults.
QString GroupName(int port) { return QStringLiteral("channel%1").arg(port); }
QString ActiveKey(int m) { return QStringLiteral("Measurement%1Active").arg(m); }
}  // namespace

CSettings::CSettings()
{
    Init();
}

void CSettings::Init()
{
    ResetAll();
    m_FileName = Paths::ConfigFile(QStringLiteral("SV4Settings.ini"));
    Load();
}

void CSettings::Load()
{
    ResetAll();
    int kinds[Ports];
    bool active[Ports][Measurements];
    // A file that is no file or cannot be parsed reads as empty, which gives
    // the defaults as a whole rather than a mixture.
    Paths::ReadSettingsFile(m_FileName, [&](QSettings& file) {
        file.value(QStringLiteral("Version"), 0.0).toDouble();
        for (int port = 0; port < Ports; ++port) {
            file.beginGroup(GroupName(port));
            const int kind = file.value(QStringLiteral("SensorInfoIndex"), 0).toInt();
            // A kind the catalogue does not have would index past its rows later.
            kinds[port] = (kind >= 0 && kind < SensorKindCount) ? kind : 0;
            // A missing key gives the same default as ResetPortLocked: measurement 0 on, the
            // others off.
            for (int m = 0; m < Measurements; ++m)
                active[port][m] = file.value(ActiveKey(m), m == 0).toBool();
            file.endGroup();
        }
    });

    // Copying under one lock keeps other threads from seeing a half-loaded table; until here they
    // read the defaults set by ResetAll.
    CLock lock(&m_Mutex);
    for (int port = 0; port < Ports; ++port) {
        m_SensorKind[port] = kinds[port];
        for (int m = 0; m < Measurements; ++m)
            m_Ports[port][m].m_bActive = active[port][m];
    }
}

void CSettings::Save()
{
    int kinds[Ports];
    bool active[Ports][Measurements];
    {
        CLock lock(&m_Mutex);
        for (int port = 0; port < Ports; ++port) {
            kinds[port] = m_SensorKind[port];
            for (int m = 0; m < Measurements; ++m)
                active[port][m] = m_Ports[port][m].m_bActive;
        }
    }
    Paths::EditSettingsFile(m_FileName, [&](QSettings& file) {
        // Drops keys left from earlier contents, so the file holds just what is written below.
        file.clear();
        file.setValue(QStringLiteral("Version"), 1.0);
        for (int port = 0; port < Ports; ++port) {
            file.beginGroup(GroupName(port));
            file.setValue(QStringLiteral("SensorInfoIndex"), kinds[port]);
            for (int m = 0; m < Measurements; ++m)
                file.setValue(ActiveKey(m), active[port][m]);
            file.endGroup();
        }
    });
}

// The caller must hold m_Mutex. Locking it here would deadlock, as the mutex is not recursive.
void CSettings::ResetPortLocked(int port)
{
    for (int m = 0; m < Measurements; ++m)
        m_Ports[port][m].m_bActive = (m == 0);
    m_SensorKind[port] = 0;
}

void CSettings::ResetAll()
{
    CLock lock(&m_Mutex);
    for (int port = 0; port < Ports; ++port)
        ResetPortLocked(port);
}

void CSettings::ResetPort(int port)
{
    if (!ValidPort(port))
        return;
    CLock lock(&m_Mutex);
    ResetPortLocked(port);
}

void CSettings::SetActive(int port, int measurement, bool active)
{
    if (!ValidPort(port) || !ValidMeasurement(measurement))
        return;
    CLock lock(&m_Mutex);
    m_Ports[port][measurement].m_bActive = active;
}

bool CSettings::IsActive(int port, int measurement) const
{
    if (!ValidPort(port) || !ValidMeasurement(measurement))
        return false;
    CLock lock(&m_Mutex);
    return m_Ports[port][measurement].m_bActive;
}

// The kind is stored as given; Load is where the range is checked.
void CSettings::SetSensorKind(int port, int kind)
{
    if (!ValidPort(port))
        return;
    CLock lock(&m_Mutex);
    m_SensorKind[port] = kind;
}

int CSettings::GetSensorKind(int port) const
{
    if (!ValidPort(port))
        return 0;
    CLock lock(&m_Mutex);
    return m_SensorKind[port];
}
