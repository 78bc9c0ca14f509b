// Fitting the ranges of a graph window to its data.
#include "Gui/Graph/GraphWindow.h"

#include "Base/Helpers.h"
#include "Core/Data/DataBranch.h"
#include "Core/Data/DataManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
constexpr float SearchHigh = 9999999.0f;
constexpr float SearchLow = -9999999.0f;
// Samples copied per lock: small enough that a writer never waits long,
// large enough that the copies cost next to nothing.
constexpr int ScanChunk = 1 << 12;

// One list of a series from `from`, `count` samples, copied under one lock.
// The single place that reads ranges, so the store's own range read can take
// over here.
struct Extent {
    float lo;
    float hi;
    int seen;
};

// The scan of one copied chunk; a value counts unless it is the no-value
// mark (NaN counts but moves neither end, as in a plain comparison). Kept out
// of line so that its running values stay in registers across the copies.
__attribute__((noinline)) Extent ScanValues(const double* values, int count, Extent e)
{
    constexpr float inf = std::numeric_limits<float>::infinity();
    float lo = e.lo, hi = e.hi;
    int seen = 0, k = 0;
#if defined(__SSE2__)
    // Four values at a time: the compiler leaves this loop scalar, and the
    // scan then costs as much again as the copy before it.
    const __m128 mark = _mm_set1_ps(SearchLow);
    const __m128 plusInf = _mm_set1_ps(inf), minusInf = _mm_set1_ps(-inf);
    __m128 vlo = _mm_set1_ps(lo), vhi = _mm_set1_ps(hi);
    __m128i vseen = _mm_setzero_si128();
    for (; k + 4 <= count; k += 4) {
        const __m128 v = _mm_movelh_ps(_mm_cvtpd_ps(_mm_loadu_pd(values + k)),
                                       _mm_cvtpd_ps(_mm_loadu_pd(values + k + 2)));
        const __m128 counts = _mm_cmpneq_ps(v, mark);
        vseen = _mm_sub_epi32(vseen, _mm_castps_si128(counts));  // true is -1
        // maxps/minps answer their second operand when one is NaN.
        vhi = _mm_max_ps(_mm_or_ps(_mm_and_ps(counts, v), _mm_andnot_ps(counts, minusInf)), vhi);
        vlo = _mm_min_ps(_mm_or_ps(_mm_and_ps(counts, v), _mm_andnot_ps(counts, plusInf)), vlo);
    }
    alignas(16) float los[4], his[4];
    alignas(16) int seens[4];
    _mm_store_ps(los, vlo);
    _mm_store_ps(his, vhi);
    _mm_store_si128(reinterpret_cast<__m128i*>(seens), vseen);
    for (int j = 0; j < 4; ++j) {
        lo = std::min(lo, los[j]);
        hi = std::max(hi, his[j]);
        seen += seens[j];
    }
#endif
    for (; k < count; ++k) {
        const float v = float(values[k]);
        if (v == SearchLow)
            continue;
        ++seen;
        if (v > hi)
            hi = v;
        if (v < lo)
            lo = v;
    }
    return {lo, hi, e.seen + seen};
}

int ReadSeriesRange(const CDataBranch* series, bool xList, int from, int count, QList<double>* out)
{
    return series->CopyRange(from, count, xList ? out : nullptr, xList ? nullptr : out);
}
}  // namespace

int CGraphWindow::GetBranchMinMax(const CDataBranch* series, bool xList, int first, int last, float* min,
                                  float* max, float factor) const
{
    int seen = 0;
    if (series && min && max) {
        const int n = series->Count();
        const int end = std::min(last - 1, n - 1);  // inclusive
        float lo = *min, hi = *max;
        QList<double> chunk;
        for (int from = std::max(first, 0); from <= end; from += ScanChunk) {
            const int got = ReadSeriesRange(series, xList, from, std::min(ScanChunk, end - from + 1), &chunk);
            if (got <= 0)
                break;
            const Extent e = ScanValues(&chunk.at(0), got, {lo, hi, 0});
            lo = e.lo;
            hi = e.hi;
            seen += e.seen;
        }
        *min = lo;
        *max = hi;
    }
    if (min)
        *min *= factor;
    if (max)
        *max *= factor;
    return seen;
}

void CGraphWindow::AutoscaleY(short plot)
{
    CPlotRecord copy = GetPlot(plot);
    const CDataBranch* series = GetPlotBranch(plot);
    if (!series || !copy.autoScale)
        return;
    const float factor = float(UnitPrefixFactor(qint16(copy.nativePrefix), qint16(copy.displayPrefix)));
    float lo = SearchHigh, hi = SearchLow;
    const int n = series->Count();
    const int seen = n > 0 ? GetBranchMinMax(series, false, 0, n, &lo, &hi, factor) : 0;
    // Nothing but no-value marks counts as no values at all.
    if (seen == 0 || (lo == 0.0f && hi == 0.0f)) {
        lo = -1.0f;
        hi = 1.0f;
    }
    float a = float(lo < 0 ? lo * 1.3 : lo * 0.7);
    float b = float(hi < 0 ? hi * 0.7 : hi * 1.3);
    if (a > b)
        std::swap(a, b);
    if (!std::isfinite(a) || !std::isfinite(b))
        return;
    SetAxisRange(plot, a, b, true);
    copy.yMin = m_SourceMode == SourceTimingSeries ? 0.0f : a;
    copy.yMax = b;
    SetPlot(copy, plot);
}

void CGraphWindow::AutoscaleX(bool live)
{
    CDataManager* store = Store();
    if (!live) {
        if (m_SourceMode == SourceTimingSeries || m_Plots.isEmpty())
            return;
        float lo = SearchHigh, hi = SearchLow;
        int seen = 0;
        if (m_SourceMode == SourceXYPlot && m_XAxisRecord.key != -1) {
            const CDataBranch* x = store ? store->GetBranch(m_XAxisRecord.key) : nullptr;
            if (!x || !m_XAxisRecord.autoScale)
                return;  // an X series that is gone leaves the range alone
            const float factor = float(UnitPrefixFactor(0, qint16(m_XAxisRecord.nativePrefix)));
            seen = GetBranchMinMax(x, false, 0, x->Count(), &lo, &hi, factor);
            if (seen == 0)
                return;
        } else {
            const CDataBranch* longest = FindLongestPlotBranch();
            const int n = longest ? longest->m_XValues.count() : 0;
            if (n > 1)
                seen = GetBranchMinMax(longest, true, 0, n, &lo, &hi, 1.0f);
            if (seen == 0 || n <= 1) {
                m_XAxisRecord.autoScale = true;
                m_XMin = 0.0f;
                m_XMax = 10.0f;
                return;
            }
        }
        if (lo == hi) {
            lo = float(lo * 0.9);
            hi = float(hi * 1.1);
        }
        if (!std::isfinite(lo) || !std::isfinite(hi))
            return;
        m_XMax = hi;
        m_XMin = lo;
        SetAxisRange(-1, lo, hi, true);
        return;
    }

    // The live extension.
    if (m_Plots.isEmpty()) {
        m_XAxisRecord.autoScale = true;
        m_XMin = 0.0f;
        m_XMax = 11.0f;
        return;
    }
    float least = 10.0f;
    if (m_bTimingRun) {
        least = 11.0f;
    } else if (m_Plots.first().rateIndex <= 0) {
        const double rate = GetFirstPlotRate();
        // A series without a usable rate counts like one sample a second.
        if (std::isfinite(rate) && rate > 0.0 && 10.0 / rate < 1.0e9)
            least = float(std::trunc(10.0 / rate));
    }
    float newest = 0.0f;
    if (m_SourceMode == SourceXYPlot) {
        if (m_XAxisRecord.key == -1)
            return;
        const CDataBranch* x = store ? store->GetBranch(m_XAxisRecord.key) : nullptr;
        const int n = x ? x->Count() : 0;
        if (n == 0)
            return;
        newest = float(std::trunc(x->GetTime(n - 1)));
        const float factor = float(UnitPrefixFactor(0, qint16(m_XAxisRecord.nativePrefix)));
        float lo = SearchHigh, hi = SearchLow;
        if (n > 1) {
            if (GetBranchMinMax(x, false, 0, n, &lo, &hi, factor) == 0)
                return;
        } else {
            lo = m_XAxisRecord.yMin;
            hi = m_XAxisRecord.yMax + 1.0f;
        }
        if (lo == hi) {
            hi = float(hi + hi * 0.2);
            lo = float(lo - lo * 0.2);
        }
        SetAxisRange(-1, lo, hi, true);
        return;  // an XY graph only follows its X series' values
    }
    const CDataBranch* longest = FindLongestPlotBranch();
    const int n = longest ? longest->m_XValues.count() : 0;
    if (n == 0) {
        SetAxisRange(-1, 0.0f, least, true);
        return;
    }
    if (n == 1)
        newest = 11.0f;
    else if (m_bVideoPlayback)
        newest = std::max(float(m_PlaybackSample), least);
    else
        newest = float(std::trunc(longest->GetTime(n - 1)));
    if (m_SourceMode == SourceTimingSeries)
        newest += 2.0f;
    if (newest < least)
        SetAxisRange(-1, 0.0f, least, true);
    if (newest < m_XMin)
        return;
    if (m_bTimingRun) {
        if (newest > least)
            SetAxisRange(-1, newest - 1.0f - least, newest - 1.0f, true);
        else
            SetAxisRange(-1, 0.0f, least, true);
        return;
    }
    SetAxisRange(-1, 0.0f, 7.0f * newest, m_XAxisRecord.autoScale);
}

void CGraphWindow::DoAutoscale(bool live)
{
    // Each plot's series is found once, not once per plot for every plot.
    const PlotSeriesIndex index = MakePlotSeriesIndex();
    const PlotSeriesIndex* outer = m_pSeriesIndex;
    m_pSeriesIndex = &index;
    for (int i = 0; i < m_Plots.size(); ++i)
        if (m_Plots.at(i).autoScale && m_Plots.at(i).visible)
            AutoscaleY(short(i));
    if (m_XAxisRecord.autoScale && !m_Plots.isEmpty())
        AutoscaleX(live);
    m_pSeriesIndex = outer;
}
