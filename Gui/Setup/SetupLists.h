#pragma once
#include <QList>
#include <QString>
#include <QStringList>

class CSensorInfo;
class CSetupInfo;

// The lists the set-up offers, as plain data: they depend only on the logger
// type, the set-up record and the catalogue, so they are built and tested
// without any window.
namespace SetupLists {
constexpr double QordaneType = 12.0;
constexpr double TallyonType = 70.0;
// Rate code of the per-channel share of the logger's fastest rate.
constexpr int SharedRateCode = 14;
// Sample-format code of a record that takes the format of whatever sensor is
// plugged into it.
constexpr int AnyFormatCode = 0x99;

// Sample counts with their texts: 10 … 20000, then 32000 for the link device,
// else 100000 and 250000.
void SampleCounts(double loggerType, QList<int>* counts, QStringList* texts);

// The rate codes the set-up offers for its enabled measurements, slowest
// first, with their texts.
void Rates(const CSetupInfo& setup, const CSensorInfo& catalogue, double loggerType, QList<int>* codes,
           QStringList* texts);
QString RateText(int code);

// "1 hours 30 minutes" for a run of `seconds` (held in single precision).
QString DurationText(float seconds);

// One display name per sensor kind 0..128: the catalogue name and, but for
// kind 0, the range text of the kind's first measurement.
QStringList DisplayNames(const CSensorInfo& catalogue);

// The sensor kinds a name cell offers and their texts, in combo order: kind 0
// first, then kinds 1..69 sorted by name (some left out for the Tallyon logger).
void NameCellItems(const QStringList& displayNames, const QString& noSensorName, double loggerType,
                   bool keepAllKinds, QStringList* names, QList<int>* kinds);
}  // namespace SetupLists
