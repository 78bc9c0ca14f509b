/*
 * Keeps up to ten linear sensors, each defined by two voltage/value points, and moves them to and
 * from a binary file. Construction loads the file through Init, or creates it with the defaults
 * when it is absent, and destruction saves it. Serialize handles both directions and goes by
 * m_Saving, which SaveFile and LoadFile set under the mutex before calling it. ComputeScaling
 * reduces a point pair to small integers; saving runs it for each stored definition, so edits to
 * the points reach the file with matching scaling.
 */
#include "Core/Sensors/SensorsDefinition.h"

#include "Base/SafeFileWriter.h"

#include <QDataStream>
#include <QFile>
#include <QMutexLocker>
#include <cmath>
#include <limits>

namespace {

const char* const kDefaultFileName = "Defined Sensors.ds";
const char* const kHeaderStem = "SensorsDefinitionFile";
const char* const kHeader = "SensorsDefinitionFile v.1.2";
// Must equal the length of kHeaderStem; kVersionStart adds the three characters " v.".
constexpr int kHeaderStemLength = 21;
constexpr int kVersionStart = 24;  // after "SensorsDefinitionFile v."

struct BaseDefinition
{
    const char* name;
    const char* unit;
    double volts1;
    double volts2;
    double value1;
    double value2;
};

const BaseDefinition kBaseDefinitions[CSensorsDefinition::MaxDefinitions] = {
    {"Sound", "dB", 0.4, 1.1, 40, 110},
    {"CO2", "ppm", 0, 2.5, 0, 5000},
    {"Charge \u00B10.25", "uC", 0, 5, -0.25, 0.25},
    {"Light-150K", "klx", 0, 5, 0, 150},
    {"Light-6000", "lx", 0, 5, 0, 6000},
    {"Light-600", "lx", 0, 5, 0, 600},
    {"Turbidity", "NTU", 1, 5, 0, 200},
    {"ISE", "V", 2.5, 5, 0, 0.31},
    {"Soil", "CB", 2.4, 4.8, 0, 199},
    {"Charge \u00B10.025", "uC", 0, 5, -0.025, 0.025},
};

// Converting a double outside the int range is undefined in C++, so the limits are applied first:
// 3e9 becomes 2147483647. NaN, the one value unequal to itself, becomes 0.
int ClampToInt(double value)
{
    if (!(value == value))
        return 0;
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

// The field order is the file format and must match WriteRecord: values come before volts, unlike
// in CNamePairRecord. The integers are read as qint32 to fix their width at four bytes.
void ReadRecord(QDataStream& in, CNamePairRecord& r)
{
    qint32 num = 0, den = 0, scale = 0, offset = 0;
    in >> r.m_Name >> r.m_Unit >> r.m_Value1 >> r.m_Value2 >> r.m_Volts1 >> r.m_Volts2 >> num >> den >> scale
        >> offset;
    r.m_RatioNum = num;
    r.m_RatioDen = den;
    r.m_ScaleDiv10 = scale;
    r.m_OffsetCounts = offset;
}

void WriteRecord(QDataStream& out, const CNamePairRecord& r)
{
    out << r.m_Name << r.m_Unit << r.m_Value1 << r.m_Value2 << r.m_Volts1 << r.m_Volts2 << qint32(r.m_RatioNum)
        << qint32(r.m_RatioDen) << qint32(r.m_ScaleDiv10) << qint32(r.m_OffsetCounts);
}

}  // namespace

CSensorsDefinition::CSensorsDefinition(const QString& fileName)
{
    Init(fileName);
}

CSensorsDefinition::~CSensorsDefinition()
{
    SaveFile();
}

void CSensorsDefinition::Init(const QString& fileName)
{
    // With the count at zero first, a load that fails leaves an empty list instead of the
    // definitions of the previous file.
    m_Count = 0;
    m_FileName = fileName.isEmpty() ? QString::fromLatin1(kDefaultFileName) : fileName;
    m_LastLoad = LoadFile();
}

bool CSensorsDefinition::AddDefinition(const QString& name)
{
    if (m_Count > 9)
        return false;
    // The slot's scaling integers are not cleared here; ComputeScaling replaces them at the latest
    // when the file is saved.
    CNamePairRecord& r = m_Definitions[m_Count];
    r.m_Name = name;
    r.m_Unit.clear();
    r.m_Volts1 = r.m_Volts2 = r.m_Value1 = r.m_Value2 = 0.0;
    ++m_Count;
    return true;
}

void CSensorsDefinition::SetDefinition(int index, const QString& name, const QString& unit, double volts1,
                                       double volts2, double value1, double value2)
{
    // Only slots already added can be set. The scaling stays that of the old points until
    // ComputeScaling runs.
    if (index < 0 || index >= m_Count)
        return;
    CNamePairRecord& r = m_Definitions[index];
    r.m_Name = name;
    r.m_Unit = unit;
    r.m_Volts1 = volts1;
    r.m_Volts2 = volts2;
    r.m_Value1 = value1;
    r.m_Value2 = value2;
}

CNamePairRecord* CSensorsDefinition::GetDefinitionAt(int index)
{
    // The bound is the array size, not m_Count, so unused slots can be reached too. The pointer
    // refers to this object's own storage and is valid as long as the object lives.
    return index >= 0 && index < MaxDefinitions ? &m_Definitions[index] : nullptr;
}

CNamePairRecord CSensorsDefinition::GetDefinition(int index) const
{
    // An index outside the array yields a copy of the first slot.
    return index >= 0 && index < MaxDefinitions ? m_Definitions[index] : m_Definitions[0];
}

QString CSensorsDefinition::GetName(int index) const
{
    return index >= 0 && index < MaxDefinitions ? m_Definitions[index].m_Name : QString();
}

// Tries all 65025 fractions p/q with both parts in 1..255. Only a strictly smaller error replaces
// the best so far, so equal fractions keep their lowest terms: 0.5 gives 1/2, not 2/4. An x of 0
// ends at 1/255, a very large one at 255/1, and NaN stays at 1/1. Neither part is ever 0, which
// ComputeScaling relies on when it divides by p.
void CSensorsDefinition::FindBestRatio(double x, int& p, int& q)
{
    p = 1;
    q = 1;
    double best = std::fabs(x - 1.0);
    for (int a = 1; a <= 255; ++a) {
        for (int b = 1; b <= 255; ++b) {
            const double error = std::fabs(x - static_cast<double>(a) / b);
            if (error < best) {
                best = error;
                p = a;
                q = b;
            }
        }
    }
}

void CSensorsDefinition::ComputeScaling(short index)
{
    if (index < 0 || index >= MaxDefinitions)
        return;
    CNamePairRecord& r = m_Definitions[index];
    const double x1 = r.m_Volts1, x2 = r.m_Volts2, y1 = r.m_Value1, y2 = r.m_Value2;
    if (x1 == x2) {
        // Two points at one voltage give no line: no scaling at all.
        r.m_RatioNum = 1;
        r.m_RatioDen = 255;
        r.m_ScaleDiv10 = 0;
        r.m_OffsetCounts = 0;
        return;
    }
    const double slope = (y1 - y2) / (x1 - x2);
    // The line's value at 0 V; y5 is its value at 5 V. The points (1 V, 0) and (5 V, 200) give
    // slope 50, b = -50 and y5 = 200.
    const double b = (x1 * y2 - x2 * y1) / (x1 - x2);
    const double y5 = 5 * slope + b;

    int scale = 0;
    if (y5 > 0) {
        // Picks the power of ten that brings y5 up towards 10000 without passing it: for y5 = 200,
        // log10(50) is about 1.7, so k = 1 and the scale is 10. Truncation goes towards zero, so a
        // y5 between 10000 and 100000 still gets scale 1. A y5 of 0 or less keeps scale 0, which
        // also makes the offset 0.
        const double k = std::trunc(std::log10(10000 / y5));
        const double power = std::pow(10.0, k);
        scale = power >= 1000 ? 1000 : static_cast<int>(power);  // 10^k below 1 truncates to 0
    }
    int p = 1, q = 1;
    FindBestRatio(scale * (y5 - b) * (1.0 / 4096) * 4, p, q);
    r.m_RatioNum = p;
    r.m_RatioDen = q;
    r.m_ScaleDiv10 = scale / 10;
    // Evaluated left to right in 64 bits, with the quotient truncated before the last two factors.
    // With b = -50, scale 10 and p/q near 2.44, 50 * q / p gives 20 and the offset is 20 * 4 * 10
    // = 800. A b between -1 and 1 truncates to 0 and gives no offset.
    const qint64 offset = static_cast<qint64>(ClampToInt(std::trunc(-b))) * q / p * 4 * scale;
    r.m_OffsetCounts = ClampToInt(static_cast<double>(offset));
}

void CSensorsDefinition::SetDefaults()
{
    m_Count = 0;
    // m_Count is both the slot being filled and, after the loop, the final count of ten.
    for (const BaseDefinition& base : kBaseDefinitions) {
        CNamePairRecord& r = m_Definitions[m_Count];
        r.m_Name = QString::fromUtf8(base.name);
        r.m_Unit = QString::fromUtf8(base.unit);
        r.m_Volts1 = base.volts1;
        r.m_Volts2 = base.volts2;
        r.m_Value1 = base.value1;
        r.m_Value2 = base.value2;
        r.m_RatioNum = 0;
        r.m_RatioDen = 1;
        r.m_ScaleDiv10 = 0;
        r.m_OffsetCounts = 0;
        ComputeScaling(m_Count);
        ++m_Count;
    }
}

CSensorsDefinition::LoadResult CSensorsDefinition::Serialize(QDataStream& stream)
{
    if (m_Saving) {
        stream << QString::fromLatin1(kHeader) << qint16(m_Count);
        for (short i = 0; i < m_Count; ++i) {
            ComputeScaling(i);
            WriteRecord(stream, m_Definitions[i]);
        }
        return Loaded;
    }

    QString header;
    stream >> header;
    if (stream.status() != QDataStream::Ok)
        return Truncated;
    if (header.left(kHeaderStemLength) != QLatin1String(kHeaderStem) || header.size() <= kVersionStart)
        return BadHeader;
    // The text "1.2" parses to exactly 1.2f, so files written here pass the comparison below.
    // Later versions are read with this same layout.
    const float version = header.mid(kVersionStart).toFloat();
    if (version < 1.0f)
        return BadHeader;
    if (version < 1.2f) {
        SetDefaults();
        return DefaultsForOldVersion;
    }
    qint16 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok)
        return Truncated;
    // Only a complete, sound file replaces what is in memory.
    if (count < 0 || count > MaxDefinitions)
        return BadCount;
    // Records are read into a local array, so a file that breaks off midway leaves the current
    // definitions untouched. The scaling integers are taken from the file as they are.
    CNamePairRecord read[MaxDefinitions];
    for (int i = 0; i < count; ++i)
        ReadRecord(stream, read[i]);
    if (stream.status() != QDataStream::Ok)
        return Truncated;
    for (int i = 0; i < count; ++i)
        m_Definitions[i] = read[i];
    m_Count = count;
    return Loaded;
}

bool CSensorsDefinition::SaveFile()
{
    QMutexLocker lock(&m_Mutex);
    // Written whole or not at all: a failed write keeps the previous file.
    CSafeFileWriter file(m_FileName);
    if (!file.Open())
        return false;
    m_Saving = true;
    QDataStream stream(&file);
    Serialize(stream);
    // Commit runs only when the stream reports no error; otherwise the new content is not put in
    // place.
    return stream.status() == QDataStream::Ok && file.Commit();
}

CSensorsDefinition::LoadResult CSensorsDefinition::LoadFile()
{
    if (!QFile::exists(m_FileName)) {
        SetDefaults();
        // SaveFile locks the same non-recursive mutex, so this branch has to run before the lock
        // is taken below.
        SaveFile();
        m_LastLoad = CreatedDefaults;
        return m_LastLoad;
    }
    QMutexLocker lock(&m_Mutex);
    QFile file(m_FileName);
    if (!file.open(QIODevice::ReadOnly)) {
        m_LastLoad = OpenFailed;
        return m_LastLoad;
    }
    m_Saving = false;
    QDataStream stream(&file);
    m_LastLoad = Serialize(stream);
    file.close();
    return m_LastLoad;
}
