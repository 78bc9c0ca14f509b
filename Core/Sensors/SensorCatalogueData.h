/*
 * Describes sensors as flat rows tied together by kind, which is a position in kRows. Other tables
 * refer to that position to add measurements, groups, id windows, range choices and replacement
 * texts. SensorInfo.cpp walks them to fill its records, so inserting a row in the middle of kRows
 * shifts the meaning of the kinds stored elsewhere.
 */
#pragma once
// The constant tables the catalogue is built from (SensorCatalogue.cpp).

namespace SensorCatalogue {

enum RowFlags : unsigned char {
    RowFactoryCorrection = 1,
    RowCanZero = 2,
    // Inverted sense: a row without this bit can trigger.
    RowNoTrigger = 4,
};

struct Row
{
    short kind;
    unsigned short id;
    const char* name;
    unsigned short format;
    float gain;
    int zero;
    unsigned char calibration;
    unsigned short minRate;
    unsigned short maxRate;
    unsigned char flags;
    const char* icon;
};

// Entries of one kind take slots 0, 1, 2 in table order, and TextOverride::measurement counts the
// same way.
struct Measurement
{
    short kind;
    const char* name;
    const char* unit;
    unsigned short prefix;
    double min;
    double max;
    unsigned char clampMax;
    unsigned char clampMin;
    unsigned char hidden;
};

struct TextOverride
{
    short kind;
    short measurement;
    const char* range;       // null: made from the limits
    const char* resolution;  // null: made from the limits
};

struct KindRange
{
    // The first negative value ends the scan, so ranges after an unused slot are ignored.
    short first = -1;  // -1: unused slot
    short last = -1;
};

struct GroupOfRows
{
    unsigned short group;
    KindRange rows[16];
};

struct KindValue
{
    short kind;
    unsigned char value;
};

struct IdWindow
{
    short kind;
    unsigned short low;
    unsigned short high;
};

struct RangeGroup
{
    short rows[3];
    int rowCount;
    int choiceCount;
    unsigned int ids[3];
    const char* texts[3];
    const char* context;
    const char* comment;
};

// A text the build looks up, with the context and comment of the lookup.
struct ListedText
{
    const char* context;
    struct
    {
        const char* source;
        const char* comment;
    } text;
};

// BuildSensorsList indexes kRows with kinds below SensorKindCount, which therefore must not exceed
// this.
constexpr int RowCount = 129;
extern const Row kRows[RowCount];
extern const Measurement kMeasurements[];
extern const int kMeasurementCount;
extern const TextOverride kTextOverrides[];
extern const int kTextOverrideCount;
extern const KindRange kNoResolutionText[];
extern const int kNoResolutionTextCount;
extern const GroupOfRows kGroups[];
extern const int kGroupCount;
extern const unsigned short kDefaultGroup;
extern const KindValue kCounterKinds[];
extern const int kCounterKindCount;
extern const KindRange kAuxFlagRows[];
extern const int kAuxFlagRowCount;
extern const IdWindow kIdWindows[];
extern const int kIdWindowCount;
extern const RangeGroup kRangeGroups[];
extern const int kRangeGroupCount;
extern const ListedText kListedTexts[];
extern const int kListedTextCount;

}  // namespace SensorCatalogue
