#pragma once
#include <QHash>
#include <QString>

class CDataBranch;
class CDataManager;
class CSensorInfo;

// What the windows show for a series. Two sensors of one kind (an
// accelerometer's X and Y channels) record series with the same name and
// unit; where another series of the same run would show the same text, the
// text is shown after the sensor's name (from `catalogue`, the sensor
// catalogue; none while it is null or not built): "Acceleration X:
// Acceleration (g)". The stored names stay as they are.
//
// The names of a whole store are worked out together and kept until the
// store's series (their names, units, kinds, parents) or runs change, so a
// window may ask on every paint. GUI thread.
namespace SeriesNames {

// The sensor's name when `series` needs it to be told apart; else empty.
QString Distinction(const CDataManager* store, const CSensorInfo* catalogue, const CDataBranch* series);

// Distinction for every series that needs one, worked out once: for code
// that names many series in one go (a whole tree), where asking series by
// series would check the whole store each time.
QHash<const CDataBranch*, QString> Distinctions(const CDataManager* store, const CSensorInfo* catalogue);

// `text` as listed after the series' distinction (empty: `text` alone).
QString Display(const QString& distinction, const QString& text);

// `text` (the series' name, with or without its unit) as listed.
QString Display(const CDataManager* store, const CSensorInfo* catalogue, const CDataBranch* series,
                const QString& text);

// A curve fit's equation and quality, shown where the fit is named; empty
// for any other series.
QString FitText(const CDataBranch* series);

}  // namespace SeriesNames
