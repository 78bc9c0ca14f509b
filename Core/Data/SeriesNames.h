#pragma once
#include <QString>

class CDataBranch;
class CDataManager;

// What the windows show for a series. Two sensors of one kind (an
// accelerometer's X and Y channels) record series with the same name and
// unit; where another series of the same run would show the same text, the
// text is shown after the sensor's name: "Acceleration X: Acceleration (g)".
// The stored names stay as they are.
namespace SeriesNames {

// The sensor's name when `series` needs it to be told apart; else empty.
QString Distinction(const CDataManager* store, const CDataBranch* series);

// `text` (the series' name, with or without its unit) as listed.
QString Display(const CDataManager* store, const CDataBranch* series, const QString& text);

// A curve fit's equation and quality, shown where the fit is named; empty
// for any other series.
QString FitText(const CDataBranch* series);

}  // namespace SeriesNames
