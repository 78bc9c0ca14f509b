#pragma once
// Helpers the analysis operations share; not part of the analysis interface.
#include "Core/Data/DataBranch.h"

#include <QList>
#include <QtGlobal>
#include <climits>
#include <cmath>
#include <vector>

namespace AnalysisDetail {

// The refusals most operations share.
const char* const TooFew = QT_TRANSLATE_NOOP("CFunctions", "Too few samples.");
const char* const InvalidValues = QT_TRANSLATE_NOOP("CFunctions", "Invalid values.");

// Samples first..last of a series, both lists copied under one lock each.
// `first` and `last` are normalised against the value count first; an empty
// series gives first 0, last -1 and empty lists.
struct RangeCopy
{
    QList<double> x;
    QList<double> v;
    int base = 0;  // series index of x[0]
    int first = 0;
    int last = -1;
    int count = 0;  // samples of the whole series

    double X(int i) const { return x.at(i - base); }
    double V(int i) const { return v.at(i - base); }
    int Size() const { return last - first + 1; }
};

// Range copy (whole = false) or whole-series copy with the range normalised
// against it (whole = true; X(i)/V(i) then take series indexes too).
RangeCopy ReadRange(const CDataBranch* series, int first, int last, bool whole = false);

// A sample interval that times can be divided by.
inline bool UsableInterval(double dt)
{
    return dt > 0.0 && std::isfinite(dt);
}

// trunc(value) as an int, saturated (no undefined conversion).
inline int TruncToInt(double value)
{
    if (!(value == value))
        return 0;
    const double t = std::trunc(value);
    if (t >= double(INT_MAX))
        return INT_MAX;
    if (t <= double(INT_MIN))
        return INT_MIN;
    return int(t);
}

// Mean of up to (window - 1) / 2 values before i and window / 2 + 1 from i
// on, cut at both ends of the n values; 0 when none.
double WindowMean(const std::vector<double>& v, int i, int window);

// Running-sum moving average of the blood-pressure analysis.
std::vector<double> Filter(const std::vector<double>& x, int window);

}  // namespace AnalysisDetail
