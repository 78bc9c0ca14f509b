#pragma once
#include "Base/LockedList.h"

#include <QColor>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QString>
#include <atomic>

class CDataManager;

// Logger port rows the set-up knows about (per-row factory corrections).
constexpr int SetupPortRows = 14;

// One measurement of a selected sensor, owned by its CSelectedSensor.
class CSelectedMeasurement
{
public:
    bool m_bEnabled = false;  // the measurement is recorded
    QColor m_Color;
    int m_nPenStyle = 0;  // 0 solid, 1 dotted
    int m_nScaleType = 0;
    double m_dScaleMin = 0.0;
    double m_dScaleMax = 0.0;
    QString m_Name;
    QString m_Unit;  // unit-prefix name followed by the unit
    bool m_bZero = false;  // the zero offset is applied
    double m_dZeroValue = 0.0;
};

// One selected sensor: one logger port row. Owns its measurement entries.
class CSelectedSensor
{
public:
    CSelectedSensor() = default;
    ~CSelectedSensor();
    CSelectedSensor(const CSelectedSensor&) = delete;
    CSelectedSensor& operator=(const CSelectedSensor&) = delete;

    int Count() const { return m_Measurements.size(); }
    CSelectedMeasurement* GetMeasurement(int index) const;
    bool AnySet() const;
    int CountSet() const;

    QString m_Name;
    int m_nRow = -1;
    int m_nPortCode = -1;
    int m_nSensorKind = 0;
    bool m_bIdWritable = false;
    QList<CSelectedMeasurement*> m_Measurements;
};

// The set-up the logger itself reported (only the first record is used).
class CSetupListsRecord
{
public:
    // (port code, sensor kind) per reported sensor, in the logger's channel
    // order; the port code is -1 for the link device.
    QList<QPair<int, int>> m_PortEntries;
    // Carried and copied with the record; nothing fills or reads it.
    QList<int> m_SecondList;
    QList<int> m_SnapshotReadings;
    bool m_bAutoDetection = false;
    int m_nRateIndex = 0;
    int m_nSampleCount = 0;
    // Firmware major, minor, two identification numbers, boot-loader major, minor.
    int m_Versions[6] = {0, 0, 0, 0, 0, 0};
};
// The record a fresh set-up holds.
inline CSetupListsRecord InitSetupRecord() { return CSetupListsRecord(); }

// What the Tallyon set-calibration request sends per entry.
struct CalibrationEntry {
    int m_nIndex = 0;
    quint8 m_Value = 0;
    float m_fFirst = 0.0f;
    float m_fSecond = 0.0f;
};

// Factory gain and offset of the sensor in one port row.
struct SensorFactor {
    float m_fGain = 1.0f;
    float m_fOffset = 0.0f;
};

// The experiment set-up record: a plain data holder, written on the GUI
// thread and read by the protocol threads without a lock. Edits go through
// one gate, BeginEdit, which refuses them while a run records from the
// record. The logger's reported set-up is the exception: the parser thread
// rewrites it, so it has a lock of its own.
class CSetupInfo : public QObject
{
    Q_OBJECT
public:
    explicit CSetupInfo(QObject* parent = nullptr);
    ~CSetupInfo() override;

    // The edit gate (GUI thread): true when the set-up may be changed now;
    // false while a run is live, when the store and the protocol threads
    // read it without a lock. A refused edit is a fault of the caller and
    // stops a debug build.
    bool BeginEdit() const;
    // Any thread: a logger records into a run of the store that registered.
    bool IsRunLive() const;
    // The store that starts a run registers here (parser thread); it
    // withdraws when it goes.
    void SetRunStore(const CDataManager* store);
    void WithdrawRunStore(const CDataManager* store);

    // The set-up the logger reported (its first record), any thread. The
    // parser thread refills it at every status report while the GUI reads
    // it, so each access holds one small mutex; readers take a copy.
    CSetupListsRecord LoggerSetup() const;
    void SetLoggerSetup(const CSetupListsRecord& record);
    // Changes the record in place under the mutex: `edit` gets the record
    // and must not call back into this set-up.
    template <typename Edit>
    void EditLoggerSetup(Edit&& edit)
    {
        CLock lock(&m_LoggerSetupMutex);
        if (m_LoggerSetupList.isEmpty())
            m_LoggerSetupList.append(InitSetupRecord());
        edit(m_LoggerSetupList.first());
    }

    // GUI thread, through the edit gate.
    void Reset();
    CSelectedSensor* GetSelectedSensor(int index) const;
    CSelectedSensor* FindSelectedSensor(int kind) const;
    CSelectedMeasurement* FindMeasurement(int row, int kind, int measurement) const;
    int CountEnabledMeasurements() const;
    int CountChannels() const;
    int CountActiveSensors() const;
    // Writes the rows of the active sensors (kind not 0, a measurement on)
    // from map[0]; zeroes map[0..3] first. The caller gives room for every
    // row and at least four bytes.
    int GetChannelMap(quint8* map) const;

    QList<CSelectedSensor*> m_SelectedSensorList;
    int m_nRateIndex = -1;
    int m_nSampleCount = -1;
    int m_nTriggerType = 0;
    int m_nTriggerRow = -1;
    int m_nTriggerValue = -1;
    int m_nTriggerLevel = 0;
    bool m_bAutoDetection = true;
    quint8 m_nRangePort = 0;
    quint8 m_nRangeCode = 0;
    quint8 m_nIdWritePort = 0;
    qint16 m_nIdWriteKind = 0;
    int m_nXAxisRow = -1;
    int m_nXAxisMeasurement = -1;
    bool m_bXAxisTime = true;
    int m_nTimingMeasurement = -1;  // 0 time, 1 velocity, 2 acceleration
    int m_nTimingMethod = -1;       // 0 one gate, 1 between gates, 2 pendulum
    double m_dFlagWidth = 3.0;      // cm
    double m_dGateDistance = 20.0;  // cm
    QList<CalibrationEntry> m_CalibrationList;
    SensorFactor m_SensorFactors[SetupPortRows];

private:
    static bool IsActive(const CSelectedSensor* sensor);

    mutable QMutex m_LoggerSetupMutex;
    // Always exactly one record; only through the accessors above.
    QList<CSetupListsRecord> m_LoggerSetupList;
    std::atomic<const CDataManager*> m_pRunStore{nullptr};
};
