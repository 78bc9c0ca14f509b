// Calculus and signal functions: difference from the first sample,
// derivative, integral, envelopes, cycle frequency, spectrum, alignment.
#include "Analysis/Functions.h"

#include "Analysis/FunctionsPrivate.h"
#include "Analysis/Spectrum.h"
#include "Base/Helpers.h"
#include "Core/Data/DataManager.h"

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace AnalysisDetail;

namespace {

// Walks the range for extrema (maxima, or minima when `upper` is false) and
// calls accept(c, r) for each accepted candidate c, r being the previous
// accepted one (-1000 before the first). The shape test's lower bound is
// `first`, or the last accepted extremum when `boundByReference`.
template <typename Accept>
void ExtremumScan(const RangeCopy& r, double a, bool upper, bool boundByReference, Accept accept)
{
    const int first = r.first;
    const int last = r.last;
    auto V = [&](int i) { return r.V(i); };
    // "b is beyond a" in the direction of the extremum sought.
    auto beyond = [upper](double x, double y) { return upper ? x > y : x < y; };
    auto notBelow = [upper](double x, double y) { return upper ? x >= y : x <= y; };
    int i = first;
    int ref = -1000;
    while (i < last) {
        int c = -1;
        // Descent: walk on while the next sample is not beyond this one.
        while (notBelow(V(i), V(i + 1))) {
            if (last <= i + 1) {
                c = i + 1;
                break;
            }
            ++i;
        }
        // Ascent: the candidate is the last sample of the run towards the extremum.
        for (int k = i; c < 0; ++k) {
            if (beyond(V(k), V(k + 1)))
                c = k;
            else if (last <= k + 1)
                c = k + 1;
        }
        if (!(double(c) > double(ref) + a)) {
            i = c;
            continue;
        }
        const int lower = boundByReference && ref != -1000 ? ref : first;
        if (c + 3 < last && c - 3 > lower) {
            const double vc = V(c);
            const bool shape = notBelow(vc, V(c - 1)) && beyond(vc, V(c - 2)) && beyond(vc, V(c - 3)) &&
                               notBelow(vc, V(c + 1)) && beyond(vc, V(c + 2)) && beyond(vc, V(c + 3));
            if (!shape) {
                i = c;
                continue;
            }
        }
        accept(c, ref);
        ref = c;
        i = c;
    }
}

}  // namespace

CDataBranch* CFunctions::DeltaY(CDataBranch* g1, int first, int last, QString* name)
{
    if (!g1)
        return nullptr;
    const RangeCopy r = ReadRange(g1, first, last);
    std::vector<double> rx, rv;
    if (r.Size() > 0) {
        const double base = r.V(r.first);
        for (int i = r.first; i <= r.last; ++i) {
            rx.push_back(r.X(i));
            rv.push_back(r.V(i) - base);
        }
    }
    if (rx.size() < 2)
        return Refuse(TooFew);
    const QString text = name ? *name : QString();
    return CreateResultBranch(g1->m_Key, rx, rv, text, text, g1->m_Rate, g1->m_Unit, g1->m_UnitPrefix, MathKind);
}

CDataBranch* CFunctions::Derivative(CDataBranch* g1, bool time, int first, int last, QString* name)
{
    if (!g1)
        return nullptr;
    const double dt = g1->m_Rate;
    QString unit;
    QString text = name ? *name : QString();
    if (text == QString()) {
        unit = QStringLiteral("%1/%2").arg(g1->m_Unit, tr("s"));
        text = QStringLiteral("%1(%2) / %3").arg(tr("d"), g1->m_Name, tr("dt"));
        if (name)
            *name = text;
    }
    // Without a usable interval every step would divide by zero or flip sign.
    if (!UsableInterval(dt))
        return Refuse(TooFew);
    const RangeCopy r = ReadRange(g1, first, last);
    std::vector<double> rx, rv;
    for (int i = r.first + 1; i <= r.last; ++i) {
        const double d = (r.X(i) - r.X(i - 1)) * dt;
        if (d == 0.0)
            continue;
        const double v1 = time ? r.X(i) * dt : r.V(i);
        const double v0 = time ? r.X(i - 1) * dt : r.V(i - 1);
        rx.push_back(r.X(i));
        rv.push_back((v1 - v0) / d);
    }
    if (rx.size() < 2)
        return Refuse(TooFew);
    return CreateResultBranch(g1->m_Key, rx, rv, text, text, dt, unit, time ? 0 : g1->m_UnitPrefix, MathKind);
}

CDataBranch* CFunctions::Integral(CDataBranch* g1, bool time, int first, int last, double a, double b)
{
    if (!g1)
        return nullptr;
    const double dt = g1->m_Rate;
    const QString name = QStringLiteral("%1(%2)").arg(tr("Integral"), g1->m_Name);
    const QString unit = g1->m_Unit + QStringLiteral("*") + tr("s");
    if (!UsableInterval(dt))
        return Refuse(TooFew);
    const RangeCopy r = ReadRange(g1, first, last);
    if (r.Size() < 2)
        return Refuse(TooFew);
    std::vector<double> rx, rv;
    rx.reserve(size_t(r.Size()));
    rv.reserve(size_t(r.Size()));
    rx.push_back(r.X(r.first));
    rv.push_back(a);
    // The rectangle rule with the right-hand sample, over elapsed seconds.
    for (int i = r.first + 1; i <= r.last; ++i) {
        const double v = time ? r.X(i) * dt : r.V(i);
        rv.push_back(rv.back() + (((r.X(i) - r.X(i - 1)) * dt) * v) * b);
        rx.push_back(r.X(i));
    }
    return CreateResultBranch(g1->m_Key, rx, rv, name, name, dt, unit, time ? 0 : g1->m_UnitPrefix, MathKind);
}

CDataBranch* CFunctions::Envelope(CDataBranch* g1, double a, int first, int last, bool upper, QString* name)
{
    if (!g1)
        return nullptr;
    const RangeCopy r = ReadRange(g1, first, last);
    std::vector<double> rx, rv;
    ExtremumScan(r, a, upper, true, [&](int c, int ref) {
        if (ref == -1000) {
            rx.push_back(r.X(c));
            rv.push_back(r.V(c));
            return;
        }
        const double slope = (r.V(c) - r.V(ref)) / double(c - ref);
        for (int k = ref + 1; k <= c; ++k) {
            rx.push_back(r.X(k));
            rv.push_back(rv.back() + slope);
        }
    });
    if (rx.size() < 2)
        return Refuse(TooFew);
    const QString text = name ? *name : QString();
    return CreateResultBranch(g1->m_Key, rx, rv, text, text, g1->m_Rate, g1->m_Unit, g1->m_UnitPrefix, MathKind);
}

CDataBranch* CFunctions::Frequency(CDataBranch* g1, double a, int first, int last, QString* name, QString* unit)
{
    if (!g1)
        return nullptr;
    const double dt = g1->m_Rate;
    if (!UsableInterval(dt))
        return Refuse(TooFew);
    const RangeCopy r = ReadRange(g1, first, last);
    std::vector<double> rx, rv;
    ExtremumScan(r, a, true, false, [&](int c, int ref) {
        if (ref == -1000)
            return;
        const double p = r.X(c) - r.X(ref);
        if (p == 0.0)
            return;
        rx.push_back(r.X(c));
        rv.push_back(1.0 / (p * dt));
    });
    if (rx.size() < 2)
        return Refuse(TooFew);
    const QString text = name ? *name : QString();
    return CreateResultBranch(g1->m_Key, rx, rv, text, text, dt, unit ? *unit : QString(), g1->m_UnitPrefix,
                              MathKind);
}

CDataBranch* CFunctions::SpectrumTransform(CDataBranch* g1, int first, int last, QString* name, QString* unit,
                                           CDataBranch** frequency)
{
    CSpectrumJob job = PrepareSpectrum(g1, first, last, name, unit);
    if (!job.Valid() || !job.Compute())
        return nullptr;
    return FinishSpectrum(job, frequency);
}

CSpectrumJob CFunctions::PrepareSpectrum(CDataBranch* g1, int first, int last, const QString* name,
                                         const QString* unit) const
{
    CSpectrumJob job;
    if (!g1)
        return job;
    const double dt = g1->m_Rate;
    if (!UsableInterval(dt))
        return job;
    ClampRange(first, last, g1->Count());
    // X from the first sample on kept as a fixed rate is not copied: the
    // results keep it the same way.
    double x0 = 0.0, step = 0.0;
    job.m_bFixedRateX = first == 0 && g1->FixedRateX(&x0, &step) > last;
    // Read in blocks straight into the arrays the transform works on.
    const int n = last >= first ? g1->CopyRange(first, last - first + 1, job.m_bFixedRateX ? nullptr : &job.m_X,
                                                &job.m_Values)
                                : 0;
    job.m_XFirst = x0;
    job.m_XStep = step;
    // Fewer than three samples give fewer than two bins: nothing is created.
    if (n < 3) {
        job.m_X.clear();
        job.m_Values.clear();
        return job;
    }
    job.m_SourceKey = g1->m_Key;
    job.m_Interval = dt;
    job.m_Name = name ? *name : QString();
    // A named result carries the unit its caller composed with the name.
    job.m_Unit = !job.m_Name.isEmpty() && unit ? *unit : g1->m_Unit;
    job.m_SourceUnit = g1->m_Unit;
    job.m_FrequencyName = QStringLiteral("%1(0 - %2%3) %4 %5")
                              .arg(tr("Frequency"), FormatNumber(1.0 / (2.0 * dt), 3, false, false), tr("Hz"),
                                   tr("for"), job.m_Name);
    return job;
}

bool CSpectrumJob::Compute(const std::atomic_bool* cancel)
{
    return Spectrum::Magnitudes(m_Values.data(), int(m_Values.size()), &m_Magnitudes, cancel);
}

CDataBranch* CFunctions::FinishSpectrum(CSpectrumJob& job, CDataBranch** frequency)
{
    CDataManager* store = DataManager();
    // The source may have been deleted while the spectrum was computed.
    if (!job.Valid() || !store || !store->GetBranch(job.m_SourceKey))
        return nullptr;
    const int n = int(job.m_Values.size());
    const int bins = Spectrum::BinCount(n);
    if (int(job.m_Magnitudes.size()) != bins)
        return nullptr;
    const double dt = job.m_Interval;
    // The frequencies take the room of the values, which the magnitudes
    // have replaced: no more memory than the transform already had.
    std::vector<double>& rv = job.m_Values;
    for (int j = 0; j < n; ++j)
        rv[size_t(j)] = double(j) / (double(n) * dt);
    const ResultX x = job.m_bFixedRateX ? ResultX{nullptr, job.m_XFirst, job.m_XStep} : ResultX{job.m_X.data()};
    CDataBranch* frequencies = CreateResultBranch(job.m_SourceKey, x, rv.data(), n, job.m_FrequencyName,
                                                  job.m_FrequencyName, dt, job.m_SourceUnit, 0, MathKind);
    // Done: the job holds no values any more.
    job.m_Values.clear();
    if (frequency)
        *frequency = frequencies;
    return CreateResultBranch(job.m_SourceKey, x, job.m_Magnitudes.data(), bins, job.m_Name, job.m_Name, dt,
                              job.m_Unit, 0, MathKind);
}

int CFunctions::AlignSeries(const CLockedList<double>* valuesA, const CLockedList<double>* xA,
                            const CLockedList<double>* valuesB, const CLockedList<double>* xB,
                            CLockedList<double>* commonX, CLockedList<double>* outB, CLockedList<double>* outA)
{
    const QList<double> ax = xA ? xA->copy() : QList<double>();
    const QList<double> av = valuesA ? valuesA->copy() : QList<double>();
    const QList<double> bx = xB ? xB->copy() : QList<double>();
    const QList<double> bv = valuesB ? valuesB->copy() : QList<double>();
    const int na = std::min(ax.size(), av.size());
    const int nb = std::min(bx.size(), bv.size());
    // Both walks only go forward; entries without a partner are dropped.
    std::vector<std::pair<int, int>> pairs;
    for (int i = 0, j = 0; j < nb;) {
        if (i >= na) {
            ++j;
        } else if (ax.at(i) == bx.at(j)) {
            pairs.emplace_back(i++, j++);
        } else if (bx.at(j) > ax.at(i)) {
            ++i;
        } else {
            ++j;
        }
    }
    std::vector<int> order(pairs.size());
    std::iota(order.begin(), order.end(), 0);
    if (order.size() >= 2) {
        // Ascending by B's value, equal values in their order; NaN last.
        std::stable_sort(order.begin(), order.end(), [&](int p, int q) {
            const double u = bv.at(pairs[size_t(p)].second);
            const double w = bv.at(pairs[size_t(q)].second);
            if (std::isnan(u) || std::isnan(w))
                return !std::isnan(u) && std::isnan(w);
            return u < w;
        });
    }
    QList<double> cx, ob, oa;
    for (int p : order) {
        cx.append(ax.at(pairs[size_t(p)].first));
        ob.append(bv.at(pairs[size_t(p)].second));
        oa.append(av.at(pairs[size_t(p)].first));
    }
    if (commonX)
        commonX->setList(cx);
    if (outB)
        outB->setList(ob);
    if (outA)
        outA->setList(oa);
    return int(pairs.size());
}
