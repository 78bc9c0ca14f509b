/*
 * Keeps one calibration record per sensor kind in memory and turns two reference points into the
 * line that converts raw counts. The setters and resets change a record under m_Mutex, then call
 * Publish, which mirrors "has a calibration" into an atomic flag. A reader can ask HasCalibration
 * first, without the lock, and fetch a copy through Record, Values or Terms when the answer is
 * yes. The mutex is not recursive, so code that holds it must not call a public method that locks.
 */
#include "Core/Sensors/SensorsCalibration.h"

#include "Core/Sensors/SensorInfo.h"

#include <QStandardPaths>

namespace {
constexpr double kDropVolumeMl = 0.04;  // default volume of one drop
constexpr int kDropCounterKind = 33;
constexpr int kDropCounterTallyonKind = 109;
constexpr int kRotaryKind = 48;
constexpr int kPressureVolumeKind = 49;

bool IsDropCounter(int kind)
{
    return kind == kDropCounterKind || kind == kDropCounterTallyonKind;
}
}  // namespace

CSensorsCalibration::CSensorsCalibration()
{
    qRegisterMetaType<CalibrationValues>("CalibrationValues");
    // Records start as "no calibration" with the line 1.0 x + 0.0.
    m_FilePath = QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) + QStringLiteral("/")
                 + QStringLiteral("SV4Calibration.ini");
}

CSensorsCalibration::~CSensorsCalibration() = default;

void CSensorsCalibration::ResetRecord(CalibrationRecord& record, double factor)
{
    record.m_Values = CalibrationValues();
    record.m_Values.m_Factor = factor;
    record.m_Slope = 0.0;
    record.m_Offset = 0.0;
}

// Types other than CalibrationFactor keep the stored factor, so a new line or offset does not lose
// the drop volume or tube diameter. The slope is left alone by an offset or factor calibration.
bool CSensorsCalibration::SetCalibration(CalibrationValues values, int kind)
{
    if (!ValidKind(kind))
        return false;
    // A line needs two distinct raw readings; anything else would divide by zero.
    if (values.m_Type == CalibrationTwoPoint && values.m_Raw1 == values.m_Raw2)
        return false;
    std::lock_guard<std::mutex> lock(m_Mutex);
    CalibrationRecord& record = m_Records[kind];
    const double factor = record.m_Values.m_Factor;
    record.m_Values = values;
    record.m_Values.m_Factor = factor;
    switch (values.m_Type) {
    case CalibrationTwoPoint: {
        // The difference is formed in integers first, as the raw readings are.
        const int rawSpan = values.m_Raw2 - values.m_Raw1;
        // Raw 100 at value 0 and raw 300 at value 50 give a slope of 50 / 200 = 0.25 and an offset
        // of 0 - 100 * 0.25 = -25, so the line yields 25 at raw 200.
        record.m_Slope = (values.m_Value2 - values.m_Value1) / static_cast<double>(rawSpan);
        record.m_Offset = values.m_Value1 - values.m_Raw1 * record.m_Slope;
        break;
    }
    case CalibrationFactor:
        record.m_Values.m_Factor = values.m_Factor;
        break;
    case CalibrationOffset:
        record.m_Offset = values.m_Value1;
        break;
    default:
        break;
    }
    Publish(kind);
    return true;
}

void CSensorsCalibration::Publish(int kind)
{
    // The release store pairs with the acquire load in HasCalibration. The type may change again
    // before a reader gets the lock, so the type in the copied terms is the one that counts.
    m_Calibrated[kind].store(m_Records[kind].m_Values.m_Type != CalibrationNone, std::memory_order_release);
}

bool CSensorsCalibration::HasCalibration(int kind) const
{
    return ValidKind(kind) && m_Calibrated[kind].load(std::memory_order_acquire);
}

void CSensorsCalibration::ResetSensor(int kind)
{
    if (!ValidKind(kind) || CSensorInfo::CalibrationTypeOf(kind) == CalibrationNone)
        return;
    std::lock_guard<std::mutex> lock(m_Mutex);
    ResetRecord(m_Records[kind], IsDropCounter(kind) ? kDropVolumeMl : 1.0);
    Publish(kind);
}

void CSensorsCalibration::ResetAll()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    // The four kinds with a factor of their own get it below under the same lock, so a locked
    // reader cannot see the interim 0.0.
    for (int kind = 0; kind < SensorKindCount; ++kind)
        ResetRecord(m_Records[kind], 0.0);
    m_Records[kDropCounterKind].m_Values.m_Factor = kDropVolumeMl;
    m_Records[kDropCounterTallyonKind].m_Values.m_Factor = kDropVolumeMl;
    // The float is widened, so the stored double is the float nearest to 0.025 and does not
    // compare equal to the double 0.025.
    m_Records[kRotaryKind].m_Values.m_Factor = static_cast<double>(0.025f);
    m_Records[kPressureVolumeKind].m_Values.m_Factor = 1.0;
    for (int kind = 0; kind < SensorKindCount; ++kind)
        Publish(kind);
}

void CSensorsCalibration::SetUseCalibration(bool, int)
{
}

void CSensorsCalibration::EmptyHook()
{
}

CalibrationRecord CSensorsCalibration::Record(int kind) const
{
    if (!ValidKind(kind))
        return CalibrationRecord();
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Records[kind];
}

CalibrationValues CSensorsCalibration::Values(int kind) const
{
    // Record takes the lock itself; taking it here too would deadlock.
    return Record(kind).m_Values;
}

CalibrationTerms CSensorsCalibration::Terms(int kind) const
{
    CalibrationTerms terms;
    if (!ValidKind(kind))
        return terms;
    std::lock_guard<std::mutex> lock(m_Mutex);
    const CalibrationRecord& record = m_Records[kind];
    terms.m_Type = record.m_Values.m_Type;
    terms.m_Slope = record.m_Slope;
    terms.m_Offset = record.m_Offset;
    terms.m_Factor = record.m_Values.m_Factor;
    return terms;
}

bool CSensorsCalibration::SetFactorCalibration(int kind, double factor)
{
    if (!ValidKind(kind))
        return false;
    std::lock_guard<std::mutex> lock(m_Mutex);
    // Only type and factor change; both points, the slope and the offset stay as they were.
    m_Records[kind].m_Values.m_Type = CalibrationFactor;
    m_Records[kind].m_Values.m_Factor = factor;
    Publish(kind);
    return true;
}

bool CSensorsCalibration::SetCalibrationType(int kind, int type)
{
    if (!ValidKind(kind))
        return false;
    std::lock_guard<std::mutex> lock(m_Mutex);
    // Setting type 0 lowers the flag for HasCalibration but leaves points, line and factor in the
    // record.
    m_Records[kind].m_Values.m_Type = type;
    Publish(kind);
    return true;
}
