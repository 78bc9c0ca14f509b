#pragma once
#include <QMutex>
#include <QString>

// Remembers per logger port the last sensor kind seen there and which of its
// measurements the user records, in "SV4Settings.ini".
class CSettings
{
public:
    static constexpr int Ports = 14;
    static constexpr int Measurements = 20;

    struct MeasurementEntry {
        bool m_bActive = false;
    };

    CSettings();
    virtual ~CSettings() = default;

    void Init();
    // A missing, unreadable or corrupt file gives the defaults of ResetAll.
    void Load();
    void Save();
    void ResetAll();
    void ResetPort(int port);
    void SetActive(int port, int measurement, bool active);
    bool IsActive(int port, int measurement) const;
    void SetSensorKind(int port, int kind);
    int GetSensorKind(int port) const;

    QString m_FileName;
    QString m_LastPortName;  // not stored in the file
    int m_nLastPortValid = 0;  // not stored in the file
    MeasurementEntry m_Ports[Ports][Measurements];
    int m_SensorKind[Ports] = {};
    mutable QMutex m_Mutex;

private:
    void ResetPortLocked(int port);
};
