// Statistics of a range and the moving average.
#include "Analysis/Functions.h"

#include "Analysis/FunctionsPrivate.h"
#include "Base/SciventaSignals.h"
#include "Base/Trace.h"
#include "Core/Data/DataManager.h"
#include "Core/Data/SampleConverter.h"

#include <cfloat>
#include <cmath>

using namespace AnalysisDetail;

namespace {

// Merges the ascending runs [low, middle] and [middle + 1, high]; on equal
// values the right run's comes first.
void MergeWith(double* values, int low, int middle, int high, std::vector<double>& scratch)
{
    // Clearing keeps the capacity, so with the room MergeSort reserves up front the merges of one
    // sort never allocate.
    scratch.clear();
    int i = low, j = middle + 1;
    while (i <= middle && j <= high) {
        if (values[j] > values[i])
            scratch.push_back(values[i++]);
        else
            scratch.push_back(values[j++]);
    }
    // One run is used up by now, so only one of these two loops has anything to copy.
    while (i <= middle)
        scratch.push_back(values[i++]);
    while (j <= high)
        scratch.push_back(values[j++]);
    std::copy(scratch.begin(), scratch.end(), values + low);
}

// Sorts each half on its own, then merges them: 0..4 splits into 0..2 and 3..4. A range of one
// value or none ends the recursion.
void SortWith(double* values, int low, int high, std::vector<double>& scratch)
{
    if (low >= high)
        return;
    const int middle = low + (high - low) / 2;
    SortWith(values, low, middle, scratch);
    SortWith(values, middle + 1, high, scratch);
    MergeWith(values, low, middle, high, scratch);
}

}  // namespace

// Both bounds are inclusive. One scratch buffer, sized for the whole range, serves each level of
// the recursion. The values must not contain NaN, because comparisons with it are false and the
// order would break; StatisticsOf passes finite values only.
void CFunctions::MergeSort(double* values, int low, int high)
{
    if (!values || low >= high)
        return;
    std::vector<double> scratch;
    scratch.reserve(size_t(high - low + 1));
    SortWith(values, low, high, scratch);
}

// Both runs must already be ascending. If either is empty there is nothing to merge and the values
// stay as they are.
void CFunctions::Merge(double* values, int low, int middle, int high)
{
    if (!values || low > middle || middle >= high)
        return;
    std::vector<double> scratch;
    scratch.reserve(size_t(high - low + 1));
    MergeWith(values, low, middle, high, scratch);
}

// Copies what the computation needs out of the branch, so that StatisticsOf works without the
// store. An unknown key gives a range without values, which the callers treat as nothing to
// compute.
CStatisticsRange CFunctions::TakeStatisticsRange(int key, int first, int last) const
{
    CStatisticsRange range;
    CDataManager* store = DataManager();
    const CDataBranch* branch = store ? store->GetBranch(key) : nullptr;
    if (!branch)
        return range;
    const int n = branch->Count();
    ClampRange(first, last, n);
    if (last >= first)
        branch->CopyRange(first, last - first + 1, nullptr, &range.m_Values);
    range.m_Interval = branch->m_Rate;
    // The factor is only stored here; the values stay as copied and StatisticsOf scales them.
    range.m_Factor = KindFactor(branch->m_SeriesKind);
    return range;
}

// A missing or empty branch returns a default result before the trace and the signal in
// BeginStatistics.
CStatisticsInfo CFunctions::CalculateStatistics(int key, int first, int last)
{
    CDataManager* store = DataManager();
    const CDataBranch* branch = store ? store->GetBranch(key) : nullptr;
    if (!branch || branch->Count() == 0)
        return CStatisticsInfo();
    return StatisticsOf(BeginStatistics(key, first, last));
}

// The first half of CalculateStatistics: it takes the copy and sends the signal, so it has to run
// before StatisticsOf. An empty range returns without signalling, as no long computation follows.
CStatisticsRange CFunctions::BeginStatistics(int key, int first, int last)
{
    CStatisticsRange range = TakeStatisticsRange(key, first, last);
    if (range.m_Values.isEmpty())
        return range;
    Trace("Start calculate statistics", 2);
    // A connected logger's watchdog would otherwise take the computation's
    // silence for a lost link.
    if (CSciventaSignals* hub = Hub())
        hub->SignalUserStopKeepAliveTimer();
    return range;
}

// Works on the copied range alone. One pass gathers sum, extremes and area, a second needs the
// finished average for the deviation, and sorting comes last. For 2, 4, 4, 6 with factor 1 and dt
// 0.5 the average is 4, the area (4 + 4 + 6) * 0.5 = 7, the deviation sqrt(8 / 4) = 1.41 and the
// median 4.
CStatisticsInfo CFunctions::StatisticsOf(const CStatisticsRange& range)
{
    CStatisticsInfo info;
    const QList<double>& values = range.m_Values;
    const int n = values.size();
    if (n == 0)
        return info;
    const double dt = range.m_Interval;
    // Without a usable interval there is no time: no rate and no area.
    const bool timed = UsableInterval(dt);
    info.rate = timed ? 1.0 / dt : 0.0;
    Trace("calculate statistics Min & Max & Sum & Area", 2);
    std::vector<double> work;
    work.reserve(size_t(n));
    // The limits start at the opposite ends so that the first finite values replace them.
    double low = DBL_MAX, high = -DBL_MAX;
    // Each interval counts with its right-hand sample, so the first value adds no area.
    for (int i = 0; i < n; ++i) {
        if (timed && i < n - 1 && std::isfinite(values.at(i + 1)))
            info.area += values.at(i + 1) * dt;
        // Values that are not numbers (from files or imports) are skipped.
        const double v = values.at(i) * range.m_Factor;
        if (!std::isfinite(v))
            continue;
        work.push_back(v);
        info.sum += v;
        if (v > high)
            high = v;
        if (v < low)
            low = v;
    }
    const int used = int(work.size());
    info.samples = used;
    // Without a finite value the average would divide by zero; the rate is already set and samples
    // is 0.
    if (used == 0)
        return info;
    info.max = high;
    info.min = low;
    info.average = info.sum / used;
    Trace("calculate statistics Standard deviation", 2);
    double squares = 0.0;
    for (double v : work) {
        const double d = v - info.average;
        squares += d * d;
    }
    // Divides by the number of values, not by one less, so a single value gives 0 instead of a
    // division by zero.
    info.stdev = std::sqrt(squares / used);
    Trace("calculate statistics sort data for median", 2);
    // Reorders work itself, which is fine only because nothing after this depends on the sample
    // order.
    MergeSort(work.data(), 0, used - 1);
    const int h = used / 2;
    // Five values take index 2; four take the mean of indexes 1 and 2.
    info.median = used % 2 ? work[size_t(h)] : (work[size_t(h - 1)] + work[size_t(h)]) * 0.5;
    return info;
}

// ---- moving average ------------------------------------------------------------

double CFunctions::AverageAt(const CLockedList<double>* list, int i, int window)
{
    return list ? CSampleConverter::CentredAverage(*list, i, window) : 0.0;
}

// Copies the whole series even for a partial range, so that WindowMean is given the neighbours
// beyond both ends of the range. The name is filled in when empty and reaches the caller even if
// the result is refused.
CDataBranch* CFunctions::Average(CDataBranch* source, int window, int first, int last, QString& name)
{
    if (!source)
        return nullptr;
    QList<double> xs, vs;
    const int n = source->CopyRange(0, -1, &xs, &vs);
    // A negative last selects the whole series, whatever first holds.
    if (last < 0) {
        first = 0;
        last = n - 1;
    }
    // Cursor indexes are kept inside the series; reversed ones still refuse.
    const int from = std::max(first, 0);
    // Since from is at least 0, an end of -1 leaves the loop without a pass and the size check
    // below refuses.
    const int to = first > last ? -1 : std::min(last, n - 1);
    // The window is held to half the series: 7 samples allow at most 3. Zero, negative windows and
    // a single sample end up as 1.
    int effective = std::min(window, int(n * 0.5));
    if (effective <= 0)
        effective = 1;
    const std::vector<double> values(vs.begin(), vs.end());
    std::vector<double> rx, rv;
    for (int k = from; k <= to; ++k) {
        rx.push_back(xs.at(k));
        rv.push_back(WindowMean(values, k, effective));
    }
    if (name.isEmpty())
        name = QStringLiteral("%1(%2)").arg(tr("Avg"), source->m_Name);
    if (rx.size() < 2)
        return Refuse("Too few samples.");
    return CreateResultBranch(source->m_Key, rx, rv, name, name, source->m_Rate, source->m_Unit,
                              source->m_UnitPrefix, MathKind);
}
