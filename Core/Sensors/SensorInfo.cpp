/*
 * Builds the in-memory list of sensors from the constant tables and answers lookups on it.
 * BuildSensorsList fills a record per kind, then the measurements, then the range choices; the
 * later passes write into records the first has reset, so their order matters. Display texts are
 * made from limits and units, replaced where an override exists, and translated last.
 * FixUnicodeUnits redoes some of those texts and expects the list to be built. IconPathOf and
 * CalibrationTypeOf read the tables directly and need no build.
 */
#include "Core/Sensors/SensorInfo.h"

#include "Base/Helpers.h"
#include "Base/Pictures.h"
#include "Core/Sensors/SensorCatalogueData.h"

#include <QCoreApplication>
#include <QTextCodec>
#include <algorithm>
#include <cmath>
#include <iterator>

using namespace SensorCatalogue;

static void InitCatalogueResources()
{
    // The sensors' pictures live in a static library; make sure they are registered.
    RegisterPictures();
}

namespace {

const char* const kListComment = "Sensors List";

// Both ends are inclusive, and a negative first ends the list early: {5,7}, {-1,-1}, {9,9} matches
// 6 but not 9.
bool InRanges(int kind, const KindRange* ranges, int count)
{
    for (int i = 0; i < count; ++i) {
        if (ranges[i].first < 0)
            break;
        if (kind >= ranges[i].first && kind <= ranges[i].last)
            return true;
    }
    return false;
}

// Rows whose texts take the general translation context.
bool NameInGeneralContext(int kind)
{
    return kind == 127 || kind == 119 || kind == 120 || (kind >= 122 && kind <= 125) || kind == 128;
}

// Differs from NameInGeneralContext in kind 127, whose name is general while its measurement texts
// stay in the CSensorInfo context.
bool MeasurementsInGeneralContext(int kind)
{
    return kind == 119 || kind == 120 || (kind >= 122 && kind <= 125) || kind == 128;
}

QString Tr(const char* context, const char* text, const char* comment)
{
    return QCoreApplication::translate(context, text, comment);
}

// The finished text, numbers and unit included, is the lookup key, so a changed limit or format
// needs a matching translation entry; without one Qt returns the text as it was passed.
QString TrText(bool general, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return QCoreApplication::translate(general ? "QObject" : "CSensorInfo", utf8.constData(), kListComment);
}

const char* PrefixText(unsigned short prefix)
{
    switch (prefix) {
    case 1: return "k";
    case 2: return "m";
    case 3: return "\u00B5";
    default: return "";
    }
}

// A limit as shown: no exponent, no trailing zeros.
QString LimitText(double value)
{
    // The fixed six decimals guarantee a point, so stripping zeros stops there: 100 goes from
    // "100.000000" to "100." to "100".
    QString text = QString::number(value, 'f', 6);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    // A tiny negative such as -0.0000001 rounds to "-0.000000" and is stripped to "-0".
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

// Two significant digits, no exponent.
QString StepText(double value)
{
    if (value <= 0.0)
        return QString();
    // For 0.0244 the floor of the logarithm is -2, so 3 decimals give 0.024. From 10 up no
    // decimals are kept, so 122.07 shows as 122, with three digits.
    const int decimals = std::max(0, 1 - static_cast<int>(std::floor(std::log10(value))));
    return LimitText(QString::number(value, 'f', decimals).toDouble());
}

QString MadeRangeText(const Measurement& m, const QString& unit)
{
    // Must come before the symmetric test, which two zero limits would also pass and show as ±0.
    if (m.min == 0.0 && m.max == 0.0)
        return QString();
    if (m.min == -m.max)
        return QStringLiteral("\u00B1") + LimitText(m.max) + unit;
    return LimitText(m.min) + QStringLiteral(" - ") + LimitText(m.max) + unit;
}

// The value of one count of the 12-bit reading over the measurement's span.
QString MadeResolutionText(const Measurement& m, const QString& unit)
{
    // Limits 0 and 100 give 0.0244, shown as 0.024; equal or reversed limits give no text, and
    // then no unit either.
    const double step = (m.max - m.min) / 4096.0;
    const QString text = StepText(step);
    return text.isEmpty() ? text : text + unit;
}

const TextOverride* FindOverride(int kind, int measurement)
{
    for (int i = 0; i < kTextOverrideCount; ++i) {
        if (kTextOverrides[i].kind == kind && kTextOverrides[i].measurement == measurement)
            return &kTextOverrides[i];
    }
    return nullptr;
}

// Overrides are applied after the resolution is cleared, so a kind without made resolutions can
// still get one from the table. An override replaces the whole text, unit and prefix included,
// while m_Unit keeps the bare unit without its prefix.
void FillMeasurementTexts(CSensorMeasurement& out, const Measurement& m, int kind, int index)
{
    const bool general = MeasurementsInGeneralContext(kind);
    const QString unit = QString::fromUtf8(m.unit);
    const QString shownUnit = QString::fromUtf8(PrefixText(m.prefix == HiddenMeasurementPrefix ? 0 : m.prefix)) + unit;
    QString range = MadeRangeText(m, shownUnit);
    QString resolution = MadeResolutionText(m, shownUnit);
    if (InRanges(kind, kNoResolutionText, kNoResolutionTextCount))
        resolution.clear();
    if (const TextOverride* o = FindOverride(kind, index)) {
        if (o->range)
            range = QString::fromUtf8(o->range);
        if (o->resolution)
            resolution = QString::fromUtf8(o->resolution);
    }
    out.m_Unit = unit.isEmpty() ? unit : TrText(general, unit);
    out.m_RangeText = range.isEmpty() ? range : TrText(general, range);
    out.m_ResolutionText = resolution.isEmpty() || resolution == QLatin1String(" ")
                               ? resolution : TrText(general, resolution);
}

}  // namespace

QPixmap CSensorRecord::Icon() const
{
    return m_IconPath.isEmpty() ? QPixmap() : QPixmap(m_IconPath);
}

CSensorInfo::CSensorInfo() = default;

CSensorInfo::~CSensorInfo() = default;

// A kind outside the range gives an empty path, for which Icon returns a null pixmap.
QString CSensorInfo::IconPathOf(int kind)
{
    if (kind < 0 || kind >= SensorKindCount)
        return QString();
    return QStringLiteral(":/images/Sensors/") + QLatin1String(kRows[kind].icon) + QStringLiteral(".png");
}

unsigned int CSensorInfo::CalibrationTypeOf(int kind)
{
    if (kind < 0 || kind >= SensorKindCount)
        return 0;
    return kRows[kind].calibration;
}

void CSensorInfo::BuildSensorsList()
{
    InitCatalogueResources();
    SetSensorIconPathSource(&CSensorInfo::IconPathOf);
    for (int kind = 0; kind < SensorKindCount; ++kind) {
        const Row& row = kRows[kind];
        CSensorRecord& r = m_Sensors[kind];
        // Clears what an earlier build left, since fields set below only on a match would
        // otherwise keep old values.
        r = CSensorRecord();
        // These two names are looked up with their own comment, which is part of the Qt
        // translation key.
        if (kind == 77 || kind == 78)
            r.m_Name = Tr("CSensorInfo", row.name, "Sensors List internal UV");
        else
            r.m_Name = Tr(NameInGeneralContext(kind) ? "QObject" : "CSensorInfo", row.name, kListComment);
        r.m_MinRateIndex = row.minRate;
        r.m_MaxRateIndex = row.maxRate;
        r.m_SampleFormat = row.format;
        r.m_SensorId = row.id;
        r.m_Gain = row.gain;
        r.m_ZeroOffset = row.zero;
        r.m_CalibrationType = row.calibration;
        r.m_UseFactoryCorrection = (row.flags & RowFactoryCorrection) ? 1 : 0;
        r.m_CanZero = (row.flags & RowCanZero) ? 1 : 0;
        r.m_CanTrigger = (row.flags & RowNoTrigger) ? 0 : 1;
        r.m_IconPath = IconPathOf(kind);
        r.m_StoreFilterHalfWidth = 0;
        r.m_FilterHalfWidth = 0;

        // The loop does not stop on a match: when groups overlap, the last one listed wins.
        r.m_Group = kDefaultGroup;
        for (int g = 0; g < kGroupCount; ++g) {
            if (InRanges(kind, kGroups[g].rows, 16))
                r.m_Group = kGroups[g].group;
        }
        for (int i = 0; i < kCounterKindCount; ++i) {
            if (kCounterKinds[i].kind == kind)
                r.m_CounterKind = kCounterKinds[i].value;
        }
        r.m_AuxFlag = InRanges(kind, kAuxFlagRows, kAuxFlagRowCount) ? 1 : 0;
        for (int i = 0; i < kIdWindowCount; ++i) {
            if (kIdWindows[i].kind == kind) {
                r.m_IdWindowLow = kIdWindows[i].low;
                r.m_IdWindowHigh = kIdWindows[i].high;
            }
        }
    }

    int slot[SensorKindCount] = {};
    for (int i = 0; i < kMeasurementCount; ++i) {
        const Measurement& m = kMeasurements[i];
        CSensorRecord& r = m_Sensors[m.kind];
        const int index = slot[m.kind]++;
        if (index >= MaxMeasurements)
            continue;
        CSensorMeasurement& out = r.m_Measurements[index];
        const bool general = MeasurementsInGeneralContext(m.kind);
        out.m_Name = *m.name ? Tr(general ? "QObject" : "CSensorInfo", m.name, kListComment) : QString();
        out.m_UnitPrefix = m.prefix;
        out.m_Min = m.min;
        out.m_Max = m.max;
        out.m_ClampMax = m.clampMax;
        out.m_ClampMin = m.clampMin;
        FillMeasurementTexts(out, m, m.kind, index);
        // The count reaches the last visible entry: visible, hidden, visible gives 3, while
        // visible, hidden gives 1. Hidden entries are filled in all the same.
        if (!m.hidden)
            r.m_MeasurementCount = static_cast<unsigned short>(index + 1);
    }

    for (int g = 0; g < kRangeGroupCount; ++g) {
        const RangeGroup& group = kRangeGroups[g];
        for (int i = 0; i < group.rowCount; ++i) {
            CSensorRecord& r = m_Sensors[group.rows[i]];
            r.m_RangeCount = static_cast<unsigned int>(group.choiceCount);
            for (int c = 0; c < group.choiceCount; ++c) {
                r.m_RangeIds[c] = group.ids[c];
                r.m_RangeTexts[c] = Tr(group.context, group.texts[c], group.comment);
            }
            // Clearing the low four bits makes the family id: 0x1234 becomes 0x1230.
            if (r.m_SampleFormat == SampleTallyonMultiRange) {
                r.m_RangeFamilyCount = 1;
                r.m_RangeFamilyIds[0] = r.m_SensorId & ~0xFu;
            }
        }
    }
    m_Built = true;
}

int CSensorInfo::IndexOfSensorId(int id) const
{
    for (int kind = 0; kind < SensorKindCount; ++kind) {
        // Ids from 0x8000 up compare as negative numbers: 0xFFFF is found with -1, not with 65535.
        // Among duplicates the lowest kind wins.
        if (static_cast<short>(m_Sensors[kind].m_SensorId) == id)
            return kind;
    }
    return -1;
}

void CSensorInfo::FixUnicodeUnits()
{
    static const int rows[] = {5, 6, 44, 65, 66, 67, 68, 69, 70, 77, 78};
    QTextCodec* codec = QTextCodec::codecForName("UTF-8");
    const QString wm2 = QStringLiteral("W/m\u00B2");
    int slot[SensorKindCount] = {};
    for (int i = 0; i < kMeasurementCount; ++i) {
        const Measurement& m = kMeasurements[i];
        // Counts each table entry before filtering, as BuildSensorsList does, so index names the
        // same measurement slot.
        const int index = slot[m.kind]++;
        if (index >= MaxMeasurements || std::find(std::begin(rows), std::end(rows), m.kind) == std::end(rows))
            continue;
        if (!codec->toUnicode(m.unit).contains(wm2))
            continue;
        CSensorMeasurement& out = m_Sensors[m.kind].m_Measurements[index];
        const QString keepResolution = out.m_ResolutionText;
        FillMeasurementTexts(out, m, m.kind, index);
        // These two kinds take the new range and unit but keep the resolution they had before the
        // call.
        if (m.kind == 69 || m.kind == 70)
            out.m_ResolutionText = keepResolution;
    }
    for (int g = 0; g < kRangeGroupCount; ++g) {
        const RangeGroup& group = kRangeGroups[g];
        // Only a group whose first row is 77 has its choices looked up again.
        if (group.rows[0] != 77)
            continue;
        for (int i = 0; i < group.rowCount; ++i) {
            for (int c = 0; c < group.choiceCount; ++c) {
                const QByteArray text = codec->toUnicode(group.texts[c]).toUtf8();
                m_Sensors[group.rows[i]].m_RangeTexts[c] = Tr(group.context, text.constData(), group.comment);
            }
        }
    }
}
