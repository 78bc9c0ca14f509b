#pragma once
#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <atomic>
#include <mutex>

#include "Base/Constants.h"

enum CalibrationType : int {
    CalibrationNone = 0,
    CalibrationOffset = 1,
    CalibrationTwoPoint = 2,
    CalibrationFactor = 3,
};

// The calibration of one sensor kind, passed by value (also in signals).
// -1 in the raw readings and -1.0 in the reals mean that a point is not set.
struct CalibrationValues
{
    int m_Type = CalibrationNone;     // CalibrationType
    double m_Value1 = -1.0;           // first reference value
    double m_Real1 = -1.0;            // second real of the first point
    int m_Raw1 = -1;                  // first raw reading
    double m_Value2 = -1.0;
    double m_Real2 = -1.0;
    int m_Raw2 = -1;
    QDateTime m_TimeStamp;            // null when unset
    double m_Factor = 0.0;            // drop volume (mL); tube diameter for kind 49
};
Q_DECLARE_METATYPE(CalibrationValues)

struct CalibrationRecord
{
    CalibrationValues m_Values;
    double m_Slope = 1.0;   // two-point line: units per raw count
    double m_Offset = 0.0;  // two-point line offset, or the offset of an offset calibration
};

// What the conversion reads of one kind's calibration, copied under one lock.
struct CalibrationTerms
{
    int m_Type = CalibrationNone;
    double m_Slope = 1.0;
    double m_Offset = 0.0;
    double m_Factor = 0.0;
};

// Per-kind calibration store. Calibrations belong to a sensor kind, live until
// the program ends or a reset, and are never saved. Written on the GUI thread
// (and by the Tallyon detection worker's ResetAll), read by the protocol
// threads: every access goes through one small lock.
class CSensorsCalibration
{
public:
    CSensorsCalibration();
    virtual ~CSensorsCalibration();

    // Takes type, both points and the time stamp (the factor only for a factor
    // calibration). A two-point calibration whose raw readings are equal has no
    // line: it is refused (false) and the old calibration stays. False too for a
    // kind outside 0..128.
    bool SetCalibration(CalibrationValues values, int kind);

    // Back to no calibration with the default factor, for kinds the catalogue
    // says can be calibrated; nothing for the others.
    void ResetSensor(int kind);

    // Every kind back to no calibration (a Tallyon logger was found).
    void ResetAll();

    // The calibration stays in force whatever the set-up window switches.
    void SetUseCalibration(bool on, int kind);

    // Start-up hook of the logic manager; nothing to do.
    void EmptyHook();

    // Copies, under the lock. A kind outside 0..128 gives the empty record.
    CalibrationRecord Record(int kind) const;
    CalibrationValues Values(int kind) const;
    CalibrationTerms Terms(int kind) const;
    // Without taking the lock: whether the kind has a calibration in force.
    // The sample path asks this for every value and most kinds have none.
    bool HasCalibration(int kind) const;

    // Factor calibration written straight in (the drop-counter dialog):
    // type 3 with the given factor; false for a kind outside 0..128.
    bool SetFactorCalibration(int kind, double factor);
    // Sets only the type (the drop-counter dialog's Defaults sets 0 after ResetSensor).
    bool SetCalibrationType(int kind, int type);

    QString FilePath() const { return m_FilePath; }

private:
    static bool ValidKind(int kind) { return kind >= 0 && kind < SensorKindCount; }
    void ResetRecord(CalibrationRecord& record, double factor);
    // Mirrors the kind's type for HasCalibration; called under the lock after each change.
    void Publish(int kind);

    QString m_FilePath;  // "SV4Calibration.ini" in the configuration folder; never read or written
    CalibrationRecord m_Records[SensorKindCount];
    std::atomic<bool> m_Calibrated[SensorKindCount] = {};
    mutable std::mutex m_Mutex;
};
