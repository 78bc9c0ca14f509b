#include "Core/Data/Settings.h"
#include "Core/Data/StoreLock.h"

#include "App/Base/Constants.h"
#include "App/Base/Paths.h"

#include "App/Base/SafeFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

namespace {
bool ValidPort(int port) { return port >= 0 && port < CSettings::Ports; }
bool ValidMeasurement(int m) { return m >= 0 && m < CSettings::Measurements; }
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
    QSettings file(m_FileName, QSettings::IniFormat);
    ResetAll();
    if (file.status() != QSettings::NoError)
        return;
    file.value(QStringLiteral("Version"), 0.0).toDouble();

    int kinds[Ports];
    bool active[Ports][Measurements];
    for (int port = 0; port < Ports; ++port) {
        file.beginGroup(GroupName(port));
        const int kind = file.value(QStringLiteral("SensorInfoIndex"), 0).toInt();
        // A kind the catalogue does not have would index past its rows later.
        kinds[port] = (kind >= 0 && kind < SensorKindCount) ? kind : 0;
        for (int m = 0; m < Measurements; ++m)
            active[port][m] = file.value(ActiveKey(m), m == 0).toBool();
        file.endGroup();
    }
    // A file the parser could not make sense of gives the defaults as a whole
    // rather than a mixture.
    if (file.status() != QSettings::NoError)
        return;

    CStoreLock lock(&m_Mutex);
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
        CStoreLock lock(&m_Mutex);
        for (int port = 0; port < Ports; ++port) {
            kinds[port] = m_SensorKind[port];
            for (int m = 0; m < Measurements; ++m)
                active[port][m] = m_Ports[port][m].m_bActive;
        }
    }
    // QSettings lays the ini file out; it is made in a scratch folder, read
    // back whole, and only then written over the real one through the safe
    // writer, so a full disk never leaves a cut or empty settings file.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return;
    const QString draft = scratch.filePath(QStringLiteral("draft.ini"));
    {
        QSettings file(draft, QSettings::IniFormat);
        file.setValue(QStringLiteral("Version"), 1.0);
        for (int port = 0; port < Ports; ++port) {
            file.beginGroup(GroupName(port));
            file.setValue(QStringLiteral("SensorInfoIndex"), kinds[port]);
            for (int m = 0; m < Measurements; ++m)
                file.setValue(ActiveKey(m), active[port][m]);
            file.endGroup();
        }
        file.sync();
        if (file.status() != QSettings::NoError)
            return;
    }
    {
        const QSettings check(draft, QSettings::IniFormat);
        if (check.status() != QSettings::NoError || check.allKeys().size() != 1 + Ports * (1 + Measurements))
            return;  // the draft did not reach its disk whole
    }
    QFile in(draft);
    if (!in.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = in.readAll();
    QDir().mkpath(QFileInfo(m_FileName).absolutePath());  // as QSettings would
    CSafeFileWriter out(m_FileName);
    if (out.Open() && out.write(bytes) == bytes.size())
        out.Commit();
}

void CSettings::ResetPortLocked(int port)
{
    for (int m = 0; m < Measurements; ++m)
        m_Ports[port][m].m_bActive = (m == 0);
    m_SensorKind[port] = 0;
}

void CSettings::ResetAll()
{
    CStoreLock lock(&m_Mutex);
    for (int port = 0; port < Ports; ++port)
        ResetPortLocked(port);
}

void CSettings::ResetPort(int port)
{
    if (!ValidPort(port))
        return;
    CStoreLock lock(&m_Mutex);
    ResetPortLocked(port);
}

void CSettings::SetActive(int port, int measurement, bool active)
{
    if (!ValidPort(port) || !ValidMeasurement(measurement))
        return;
    CStoreLock lock(&m_Mutex);
    m_Ports[port][measurement].m_bActive = active;
}

bool CSettings::IsActive(int port, int measurement) const
{
    if (!ValidPort(port) || !ValidMeasurement(measurement))
        return false;
    CStoreLock lock(&m_Mutex);
    return m_Ports[port][measurement].m_bActive;
}

void CSettings::SetSensorKind(int port, int kind)
{
    if (!ValidPort(port))
        return;
    CStoreLock lock(&m_Mutex);
    m_SensorKind[port] = kind;
}

int CSettings::GetSensorKind(int port) const
{
    if (!ValidPort(port))
        return 0;
    CStoreLock lock(&m_Mutex);
    return m_SensorKind[port];
}
