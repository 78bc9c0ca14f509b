#pragma once
#include <QPixmap>
#include <QString>

#include "Base/Constants.h"

// How a logger delivers one raw sample of a sensor kind.
enum SampleFormatCode : unsigned short {
    SampleTallyon12Bit = 0,        // two bytes, 12 significant bits
    SampleTallyon16Bit = 1,        // two bytes, 16 bits
    SampleTallyon12BitCounter = 2, // drop counter: 12 bits
    SampleTallyon16BitDistance = 3,
    SampleTallyonMultiRange = 4,   // 12 bits; also marks the multi-range voltage rows
    SampleAsConnected = 153,       // the format of the sensor actually connected applies
    SampleAnalog12Bit = 4096,
    SampleTimer24MHz = 8192,
    SampleEventCounter = 12288,
    SampleTimeOfFlight = 16384,
};

// Sensor kind: the catalogue row 0..128; SensorKindNone stands for no sensor.
using SensorKind = int;
constexpr SensorKind SensorKindNone = SensorKindCount;

// Unit-prefix code of the hidden raw-voltage measurement of the heart-rate rows.
constexpr unsigned short HiddenMeasurementPrefix = 65535;

constexpr int MaxMeasurements = 8;   // slots per row
constexpr int MaxOffered = 7;        // measurements ever offered to the user
constexpr int MaxRangeChoices = 4;

// One measurement of a catalogue row.
class CSensorMeasurement
{
public:
    QString m_Name;
    QString m_Unit;                 // base unit without prefix
    unsigned short m_UnitPrefix = 0;  // 0 none, 1 kilo, 2 milli, 3 micro, 65535 hidden
    QString m_RangeText;
    QString m_ResolutionText;
    double m_Min = 0.0;             // limits in the prefixed unit
    double m_Max = 0.0;
    unsigned char m_ClampMax = 1;   // a value above m_Max becomes m_Max
    unsigned char m_ClampMin = 1;   // a value below m_Min becomes m_Min
};

// One catalogue row: everything the program knows about one sensor kind.
class CSensorRecord
{
public:
    QString m_Name;
    unsigned short m_Group = 0;
    unsigned short m_MaxRateIndex = 0;   // fastest rate-list entry; 14: no limit
    unsigned short m_MinRateIndex = 0;   // slowest rate-list entry; 0: no limit
    unsigned short m_MeasurementCount = 0;
    CSensorMeasurement m_Measurements[MaxMeasurements];
    unsigned short m_StoreFilterHalfWidth = 0;
    unsigned short m_FilterHalfWidth = 0;
    unsigned short m_IdWindowLow = 0;    // link-device identification reading, inclusive
    unsigned short m_IdWindowHigh = 0;   // exclusive
    unsigned short m_IdWindowLow2 = 0;
    unsigned short m_IdWindowHigh2 = 0;
    unsigned short m_SampleFormat = 0;   // SampleFormatCode
    unsigned char m_CounterKind = 0;     // 1 distance, 7 pulse counter, 8 radiation counter
    unsigned char m_AuxFlag = 0;
    unsigned char m_UseFactoryCorrection = 0;
    unsigned short m_SensorId = 0;
    float m_Gain = 0.0f;                 // physical units per raw count
    int m_ZeroOffset = 0;                // raw count that reads as zero
    QString m_IconPath;                  // ":/images/Sensors/<name>.png"
    unsigned int m_CalibrationType = 0;  // CalibrationType the sensor takes; 0: none
    unsigned char m_CanZero = 0;
    unsigned int m_RangeCount = 0;
    unsigned int m_RangeFamilyCount = 0;
    unsigned int m_RangeFamilyIds[MaxRangeChoices] = {};
    unsigned int m_RangeIds[MaxRangeChoices] = {};
    QString m_RangeTexts[MaxRangeChoices];
    unsigned char m_CanTrigger = 1;

    // The sensor's picture, loaded from m_IconPath. Pixmaps belong to the GUI
    // thread, so the row keeps the path and the picture is made on demand.
    QPixmap Icon() const;
};

// The catalogue of the 129 sensor kinds: built once at start-up, then only read
// (from every thread, without a lock).
class CSensorInfo
{
public:
    CSensorInfo();
    virtual ~CSensorInfo();

    // Fills every row. Texts are translated here, so call it after the
    // translators are installed.
    void BuildSensorsList();

    // First row (0..128) whose id, read as a signed 16-bit number, equals id; -1 when none.
    int IndexOfSensorId(int id) const;

    // Assigns the texts holding "W/m²" again through the UTF-8 codec. The build
    // already stores them correctly; kept for callers that want to redo them.
    void FixUnicodeUnits();

    // True once BuildSensorsList has run.
    bool IsBuilt() const { return m_Built; }

    // Catalogue facts that need no built object (they come from the same table
    // BuildSensorsList reads): icon path and calibration type of a kind; empty
    // path / 0 for a kind outside 0..128.
    static QString IconPathOf(int kind);
    static unsigned int CalibrationTypeOf(int kind);

    CSensorRecord m_Sensors[SensorKindCount];

private:
    bool m_Built = false;
};
