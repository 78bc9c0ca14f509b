// The graph window's single-precision copy of a series with its min/max levels.
#include "Gui/Graph/GraphCurveCache.h"

#include "Gui/Graph/GraphWindow.h"

#if defined(__SSE2__)
#include <xmmintrin.h>
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {
// Not the series' no-value mark (the file is built together with others).
bool CachePlotted(float y) { return y != float(GraphNoValue); }

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
}  // namespace


void CCurveCache::Clear()
{
    x.clear();
    y.clear();
    linearX = true;
    x0 = xStep = 0.0;
    lastX = 0.0f;
    for (Level& l : level) {
        l.bounds.clear();
        l.odd.clear();
    }
    sorted = true;
    anyValue = anyOdd = false;
}

void CCurveCache::Append(const QVector<double>& xs, const QVector<double>& ys, const XRun& run)
{
    const int n = std::min(xs.size(), ys.size());
    if (n == 0)
        return;
    const int start = y.size();
    const double* px = xs.constData();
    const double* py = ys.constData();
    // X stays the store's run while the store keeps every sample so far as
    // that run (its first and step never change once set).
    if (linearX) {
        const bool same = start == 0 || (SameBits(run.first, x0) && (start == 1 || SameBits(run.step, xStep)));
        if (start + n <= run.count && same) {
            x0 = run.first;
            xStep = run.step;
        } else {
            // The store holds X as values from here on: the list is made.
            x.AppendMany(start, [this](int j) { return X(j); });
            linearX = false;
        }
    }
    if (!linearX)
        x.AppendMany(n, [px](int k) { return float(px[k]); });
    if (sorted) {
        for (int k = 0; k < n && sorted; ++k) {
            const float fx = float(px[k]);
            if (start + k > 0 && !(fx >= lastX))
                sorted = false;
            lastX = fx;
        }
    }
    lastX = float(px[n - 1]);
    y.AppendMany(n, [py](int k) { return float(py[k]); });

    // The blocks: each block of 16 new samples is scanned once and goes
    // into the three levels as one value.
    const int end = start + n;
    const float inf = std::numeric_limits<float>::infinity();
    for (int l = 0; l < Levels; ++l) {
        while (level[l].bounds.size() <= ((end - 1) >> BlockShift(l))) {
            level[l].bounds.append({inf, -inf});  // empty: the bounds any value narrows
            level[l].odd.append(0);
        }
    }
    const int size0 = 1 << BlockShift(0);
    for (int a = start; a < end;) {
        const int e = std::min(end, (a | (size0 - 1)) + 1);
        float lo = 0.0f, hi = -1.0f;
        bool any = false, odd = false;
        for (int k = a; k < e; ++k) {
            const float fy = float(py[k - start]);
            if (!CachePlotted(fy))
                continue;
            if (!std::isfinite(fy)) {
                odd = true;
                continue;
            }
            lo = any ? std::min(lo, fy) : fy;
            hi = any ? std::max(hi, fy) : fy;
            any = true;
        }
        for (int l = 0; l < Levels && (any || odd); ++l) {
            const int b = a >> BlockShift(l);
            if (odd)
                level[l].odd[b] = 1;
            if (!any)
                continue;
            Bounds& bounds = level[l].bounds[b];
            bounds.min = std::min(bounds.min, lo);
            bounds.max = std::max(bounds.max, hi);
        }
        anyOdd |= odd;
        if (any) {
            allMin = anyValue ? std::min(allMin, lo) : lo;
            allMax = anyValue ? std::max(allMax, hi) : hi;
            anyValue = true;
        }
        a = e;
    }
}

bool CCurveCache::Range(int from, int to, float* lo, float* hi, bool* odd) const
{
    from = std::max(from, 0);
    to = std::min(to, y.size());
    const float inf = std::numeric_limits<float>::infinity();
    float l = inf, h = -inf;  // values are finite
    // Without a non-finite value in the series no block is marked.
    const bool marks = anyOdd;
    bool oddSeen = false;
#if defined(__SSE2__)
    // Four values at a time: the order of a minimum or maximum is free.
    // Blocks come as pairs of bounds: minima in lanes 0 and 2 of bl, maxima
    // in lanes 1 and 3 of bh.
    __m128 vl = _mm_set1_ps(inf), vh = _mm_set1_ps(-inf), vodd = _mm_setzero_ps();
    __m128 bl = vl, bh = vh;
    bool wide = false;  // the registers hold something: a short range has no use for them
    const __m128 noValue = _mm_set1_ps(float(GraphNoValue)), vinf = _mm_set1_ps(inf), negInf = _mm_set1_ps(-inf);
    const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
#endif
    auto samples = [&](int a, int b) {
        while (a < b) {
            int run = 0;
            const float* v = y.Run(a, &run);
            run = std::min(run, b - a);
            int k = 0;
#if defined(__SSE2__)
            wide |= run >= 4;
            for (; k + 4 <= run; k += 4) {
                const __m128 x = _mm_loadu_ps(v + k);
                const __m128 plotted = _mm_cmpneq_ps(x, noValue);
                const __m128 finite = _mm_cmplt_ps(_mm_and_ps(x, magnitude), vinf);  // false for NaN
                const __m128 use = _mm_and_ps(plotted, finite);
                vodd = _mm_or_ps(vodd, _mm_andnot_ps(finite, plotted));
                vl = _mm_min_ps(vl, _mm_or_ps(_mm_and_ps(use, x), _mm_andnot_ps(use, vinf)));
                vh = _mm_max_ps(vh, _mm_or_ps(_mm_and_ps(use, x), _mm_andnot_ps(use, negInf)));
            }
#endif
            for (; k < run; ++k) {
                if (!CachePlotted(v[k]))
                    continue;
                if (!std::isfinite(v[k])) {
                    oddSeen = true;
                    continue;
                }
                l = std::min(l, v[k]);
                h = std::max(h, v[k]);
            }
            a += run;
        }
    };
    // Blocks of level `lv` covering [a, b), both on that level's boundaries.
    // An empty block's bounds are infinite the other way round.
    auto blocks = [&](int lv, int a, int b) {
        if (lv < 0) {
            samples(a, b);
            return;
        }
        const Level& L = level[lv];
        for (int k = a >> BlockShift(lv), e = b >> BlockShift(lv); k < e;) {
            int run = 0;
            const Bounds* bounds = L.bounds.Run(k, &run);
            run = std::min(run, e - k);
            if (marks) {
                const char* odds = &L.odd.at(k);
                char any = 0;
                for (int j = 0; j < run; ++j)
                    any |= odds[j];
                oddSeen |= any != 0;
            }
            int j = 0;
#if defined(__SSE2__)
            static_assert(sizeof(Bounds) == 2 * sizeof(float), "bounds side by side");
            wide |= run >= 2;
            for (; j + 2 <= run; j += 2) {
                const __m128 two = _mm_loadu_ps(&bounds[j].min);
                bl = _mm_min_ps(bl, two);
                bh = _mm_max_ps(bh, two);
            }
#endif
            for (; j < run; ++j) {
                l = std::min(l, bounds[j].min);
                h = std::max(h, bounds[j].max);
            }
            k += run;
        }
    };
    // Up the levels while a whole block of the next one fits, then down.
    int i = from, top = -1;
    for (int lv = 0; lv < Levels && i < to; ++lv) {
        const int size = 1 << BlockShift(lv);
        const int next = (i + size - 1) & ~(size - 1);
        if (next + size > to)
            break;
        blocks(lv - 1, i, next);
        i = next;
        top = lv;
    }
    for (int lv = top; lv >= 0; --lv) {
        const int end = to & ~((1 << BlockShift(lv)) - 1);
        if (end > i) {
            blocks(lv, i, end);
            i = end;
        }
    }
    samples(i, to);
#if defined(__SSE2__)
    if (wide) {
        float four[4], pairs[4];
        _mm_storeu_ps(four, vl);
        _mm_storeu_ps(pairs, bl);
        l = std::min({l, four[0], four[1], four[2], four[3], pairs[0], pairs[2]});
        _mm_storeu_ps(four, vh);
        _mm_storeu_ps(pairs, bh);
        h = std::max({h, four[0], four[1], four[2], four[3], pairs[1], pairs[3]});
        oddSeen |= _mm_movemask_ps(vodd) != 0;
    }
#endif
    *odd = oddSeen;
    const bool any = l <= h;
    if (any) {
        *lo = l;
        *hi = h;
    }
    return any || oddSeen;
}
