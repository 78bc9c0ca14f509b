// Curve fits: line, exponential, power law and polynomial, each giving a
// series of the fitted curve with a formula and goodness text.
#include "Analysis/Functions.h"

#include "Analysis/FunctionsPrivate.h"
#include "Analysis/LeastSquares.h"
#include "Base/Helpers.h"

#include <algorithm>
#include <cmath>

using namespace AnalysisDetail;

namespace {

// Tests the time after scaling, since a finite X can still overflow once multiplied by dt. An
// empty range passes, so callers must check the size themselves.
bool AllFinite(const RangeCopy& r, double dt)
{
    for (int i = r.first; i <= r.last; ++i)
        if (!std::isfinite(r.V(i)) || !std::isfinite(r.X(i) * dt))
            return false;
    return true;
}

// True when every time of the range is the same.
bool SingleTime(const RangeCopy& r, double dt)
{
    // Needs at least one sample in the range. A dt of 0 makes all times equal and therefore also
    // counts as a single time.
    const double t0 = r.X(r.first) * dt;
    for (int i = r.first + 1; i <= r.last; ++i)
        if (r.X(i) * dt != t0)
            return false;
    return true;
}

// r squared of values and curve values: their correlation, each divisor
// (n - 1) kept as written although they cancel. NaN when either is constant.
template <typename V, typename F>
double GoodnessAbout(int n, V value, F curve, double meanV, double meanF)
{
    if (n < 2)
        return std::nan("");
    double vv = 0.0, ff = 0.0, vf = 0.0;
    for (int i = 0; i < n; ++i) {
        const double dv = value(i) - meanV;
        const double df = curve(i) - meanF;
        vv += dv * dv;
        ff += df * df;
        vf += dv * df;
    }
    const double divisor = n - 1;
    // Being a squared correlation, this measures only how linearly the two series are related: a
    // curve off by a constant offset or factor would still score 1.
    const double r = (vf / divisor) / std::sqrt((vv / divisor) * (ff / divisor));
    return r * r;
}

// Computes both means first and passes them on. LinearFit skips this step because its own loops
// already hold the sums. For n = 0 the means are NaN, but GoodnessAbout returns before using them.
template <typename V, typename F>
double GoodnessOf(int n, V value, F curve)
{
    double sumV = 0.0, sumF = 0.0;
    for (int i = 0; i < n; ++i) {
        sumV += value(i);
        sumF += curve(i);
    }
    return GoodnessAbout(n, value, curve, sumV / n, sumF / n);
}

// True when `values` holds at least `wanted` different numbers.
bool HasDistinct(const double* values, int n, int wanted)
{
    // The search stops once enough different numbers are found, so `seen` never grows beyond
    // `wanted` and the linear lookup stays cheap. Times 0, 0, 1 fail when three are wanted.
    std::vector<double> seen;
    for (int i = 0; i < n && int(seen.size()) < wanted; ++i)
        if (std::find(seen.begin(), seen.end(), values[i]) == seen.end())
            seen.push_back(values[i]);
    return int(seen.size()) >= wanted;
}

// The polynomial fitted in w = (t - centre) / scale, where the normal
// equations are well conditioned whatever the times are.
struct CentredPolynomial
{
    double centre = 0.0;
    double scale = 1.0;
    std::vector<double> w;  // w[k] multiplies ((t - centre) / scale)^k

    double At(double t) const
    {
        const double u = (t - centre) / scale;
        double sum = 0.0;
        // Horner's scheme from the highest power down. With w = {1, 2, 3} and u = 2 the sum runs
        // 3, 8, 17. The decrement inside the condition lets the unsigned index reach 0 without
        // wrapping around.
        for (size_t k = w.size(); k-- > 0;)
            sum = sum * u + w[k];
        return sum;
    }
};

// Fits m coefficients, so the degree is m - 1. It needs m different times, because with fewer of
// them infinitely many polynomials fit equally well and the equations have no single solution.
bool FitCentred(const double* t, const double* v, int n, int m, CentredPolynomial* out)
{
    if (m < 1 || n < m || !HasDistinct(t, n, m))
        return false;
    double low = t[0], high = t[0];
    for (int i = 1; i < n; ++i) {
        low = std::min(low, t[i]);
        high = std::max(high, t[i]);
    }
    // Maps the times onto -1 to 1: times from 10 to 20 give centre 15 and scale 5. Powers of u
    // then stay within that interval, whereas powers of raw times could differ by many orders of
    // magnitude.
    out->centre = 0.5 * (low + high);
    out->scale = 0.5 * (high - low);
    // A single distinct time, possible when m is 1, has no spread. A scale of 1 avoids dividing by
    // zero.
    if (!(out->scale > 0.0) || !std::isfinite(out->scale))
        out->scale = 1.0;
    std::vector<double> u(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        u[size_t(i)] = (t[i] - out->centre) / out->scale;
    out->w.assign(size_t(m), 0.0);
    return LeastSquares::Fit(u.data(), v, nullptr, n, m, &CFunctions::PolynomialBasis, out->w.data());
}

// Coefficients in the series' time t: scaled back from w, then shifted by -centre.
void ToSeriesTime(const CentredPolynomial& p, double* c)
{
    // `c` must have room for as many values as p.w. Dividing by the powers of the scale comes
    // first, because the shift is measured in units of t. For w = {3, 10}, centre 15 and scale 5,
    // the loop gives 3 + 2(t - 15) and the shift turns it into {-27, 2}.
    const int m = int(p.w.size());
    double power = 1.0;
    for (int k = 0; k < m; ++k) {
        c[k] = p.w[size_t(k)] / power;
        power *= p.scale;
    }
    CFunctions::ShiftPolynomial(c, short(m - 1), -p.centre);
}

QString FitText(const QString& formula, double goodness)
{
    // An undefined goodness, as for constant values, does not reject the fit; the text just omits
    // that part.
    if (std::isnan(goodness))
        return QStringLiteral("%1 %2").arg(CFunctions::tr("f(x) ="), formula);
    return QStringLiteral("%1 %2 ,  %3 %4")
        .arg(CFunctions::tr("f(x) ="), formula, CFunctions::tr("RI ="), FormatNumber(goodness, 3, false, false));
}

}  // namespace

CDataBranch* CFunctions::FinishFit(CDataBranch* g1, const std::vector<double>& x, const std::vector<double>& curve,
                                   const std::vector<double>& values, const QString& name, const QString& formula)
{
    // Goodness is taken over the shorter of the two lists, so neither is read past its end.
    return FinishFit(g1, x, curve, Goodness(values.data(), curve.data(), int(std::min(values.size(), curve.size()))),
                     name, formula);
}

CDataBranch* CFunctions::FinishFit(CDataBranch* g1, const std::vector<double>& x, const std::vector<double>& curve,
                                   double goodness, const QString& name, const QString& formula)
{
    if (x.size() < 2)
        return Refuse(TooFew);
    return CreateResultBranch(g1->m_Key, x, curve, name, FitText(formula, goodness), g1->m_Rate, g1->m_Unit,
                              g1->m_UnitPrefix, FitKind);
}

double CFunctions::Goodness(const double* values, const double* curve, int n)
{
    if (!values || !curve)
        return std::nan("");
    return GoodnessOf(n, [values](int i) { return values[i]; }, [curve](int i) { return curve[i]; });
}

double CFunctions::Variance(const CLockedList<double>* list, int first, int last, double mean)
{
    // Divides by the number of samples less one, which is last - first, so a single sample returns
    // 0 instead of dividing by zero. The caller supplies the mean, which must belong to the same
    // range.
    if (!list || last <= first)
        return 0.0;
    const QList<double> values = list->copy(first, last - first + 1);
    double sum = 0.0;
    for (double v : values)
        sum += (v - mean) * (v - mean);
    return sum / (last - first);
}

double CFunctions::Covariance(const CLockedList<double>* a, const CLockedList<double>* b, int first, int last,
                              double meanA, double meanB)
{
    if (!a || !b || last <= first)
        return 0.0;
    const QList<double> av = a->copy(first, last - first + 1);
    // `b` is read from its own start, so it holds values for the range only: with first = 10,
    // a[10] is paired with b[0].
    const QList<double> bv = b->copy(0, last - first + 1);
    const int n = std::min(av.size(), bv.size());
    double sum = 0.0;
    for (int i = 0; i < n; ++i)
        sum += (av.at(i) - meanA) * (bv.at(i) - meanB);
    return sum / (last - first);
}

CDataBranch* CFunctions::LinearFit(CDataBranch* g1, int first, int last)
{
    if (!g1)
        return nullptr;
    const RangeCopy r = ReadRange(g1, first, last);
    const int n = r.Size();
    if (n <= 1)
        return Refuse(TooFew);
    const double dt = g1->m_Rate;
    double st = 0.0, sv = 0.0, stt = 0.0, stv = 0.0;
    bool finite = true;
    for (int i = r.first; i <= r.last; ++i) {
        const double t = r.X(i) * dt;
        const double v = r.V(i);
        finite = finite && std::isfinite(t) && std::isfinite(v);
        st += t;
        sv += v;
        stt += t * t;
        stv += t * v;
    }
    if (!finite)
        return Refuse(InvalidValues);
    // Least squares in closed form. Times 0, 1, 2 with values 1, 3, 5 give d = 3 * 5 - 3 * 3 = 6,
    // slope (3 * 13 - 3 * 9) / 6 = 2 and intercept (9 * 5 - 3 * 13) / 6 = 1. Rounding can leave d
    // slightly off zero for equal times, so SingleTime is asked as well.
    const double d = n * stt - st * st;
    // One distinct time has no slope: every division below would be by zero.
    if (d == 0.0 || SingleTime(r, dt))
        return Refuse(TooFew);
    const double m = (n * stv - st * sv) / d;
    const double c = (sv * stt - st * stv) / d;
    std::vector<double> x, curve;
    x.reserve(size_t(n));
    curve.reserve(size_t(n));
    double sf = 0.0;
    for (int i = 0; i < n; ++i) {
        // Indexes the copied list directly, where 0 is the sample r.first; r.X would expect the
        // series index.
        const double xi = r.x.at(i);
        const double f = m * (xi * dt) + c;
        x.push_back(xi);
        curve.push_back(f);
        sf += f;
    }
    QString formula;
    if (m == 0.0 && c == 0.0)
        formula = QStringLiteral("0, ");
    else if (m == 0.0)
        formula = FormatNumber(c, 3, false, false);
    else if (c == 0.0)
        formula = FormatNumber(m, 3, false, false) + QStringLiteral("X");
    else
        formula = FormatNumber(m, 2, false, false) + QStringLiteral("X") + FormatNumber(c, 2, true, false);
    const QString name = QStringLiteral("%1(%2)").arg(tr("Linear"), g1->m_Name);
    // Both means come from sums already gathered, sv in the first loop and sf in the second.
    const double goodness = GoodnessAbout(
        n, [&](int i) { return r.v.at(i); }, [&](int i) { return curve[size_t(i)]; }, sv / n, sf / n);
    return FinishFit(g1, x, curve, goodness, name, formula);
}

CDataBranch* CFunctions::ExponentialFit(CDataBranch* g1, int first, int last)
{
    if (!g1)
        return nullptr;
    const RangeCopy r = ReadRange(g1, first, last);
    const int n = r.Size();
    if (n <= 1)
        return Refuse(TooFew);
    const double dt = g1->m_Rate;
    // One run of positive values; values around it are left out.
    bool started = false, ended = false;
    double k = 0.0, sl = 0.0, st = 0.0, stt = 0.0, stl = 0.0;
    for (int i = r.first; i <= r.last; ++i) {
        const double v = r.V(i);
        if (!(v > 0.0)) {
            // Marks the end of the run only once it has begun. Values 0, 2, 3, 0 are accepted,
            // while 0, 2, 0, 3 are refused at the 3. NaN counts as not positive.
            ended = ended || started;
            continue;
        }
        if (ended)
            return Refuse(QT_TRANSLATE_NOOP("CFunctions", "Exponential curve fit defined between (0 , Inf) "));
        started = true;
        // Taking logarithms turns a * e^(b t) into the line ln a + b t, which the sums below fit.
        const double l = std::log(v);
        const double t = r.X(i) * dt;
        k += 1.0;
        sl += l;
        if (t > 0.0) {
            st += t;
            stt += t * t;
            stl += t * l;
        }
    }
    if (k == 0.0)
        return Refuse(QT_TRANSLATE_NOOP("CFunctions", "Values must be greater than 0"));
    const double d = k * stt - st * st;
    // Values 2 and 8 at times 0 and 1 give b = ln 4, about 1.386, and a = 2. With d = 0, as for a
    // single positive value, b becomes 0 and the curve is flat at the geometric mean of the
    // positive values.
    const double b = d != 0.0 ? (k * stl - st * sl) / d : 0.0;
    const double a = std::exp((sl - b * st) / k);
    // The curve spans the whole range, including samples left out of the fit, and its goodness
    // compares original values, not logarithms.
    std::vector<double> x(static_cast<size_t>(n)), curve(static_cast<size_t>(n)), values(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        x[size_t(i)] = r.X(r.first + i);
        curve[size_t(i)] = a * std::exp(b * (x[size_t(i)] * dt));
        values[size_t(i)] = r.V(r.first + i);
    }
    const QString formula = b == 0.0 ? FormatNumber(a, 3, false, false)
                                     : QStringLiteral("%1e^(%2X)").arg(FormatNumber(a, 3, false, false),
                                                                       FormatNumber(b, 3, false, false));
    const QString name = QStringLiteral("%1(%2)").arg(tr("Exponential-Curve"), g1->m_Name);
    return FinishFit(g1, x, curve, values, name, formula);
}

CDataBranch* CFunctions::PowerFit(CDataBranch* g1, int first, int last)
{
    if (!g1)
        return nullptr;
    if (g1->Count() < 2)
        return Refuse(TooFew);
    const RangeCopy r = ReadRange(g1, first, last);
    // Values are multiplied by this factor before the logarithm and the curve is divided by it
    // again, so the curve matches the stored values while the formula describes the scaled ones.
    const double f = KindFactor(g1->m_SeriesKind);
    std::vector<int> used;
    std::vector<double> lnx;
    double sx = 0.0, sy = 0.0, sxx = 0.0, sxy = 0.0;
    for (int i = r.first; i <= r.last; ++i) {
        // Without this skip an X of 0, which has no logarithm, would make the check below refuse
        // the whole range.
        if (i == 0)
            continue;  // the first sample of the series (time 0) is never used
        // X is used as stored, not multiplied by the sample interval as in the other fits, so the
        // formula's X is in those units too.
        const double x = r.X(i);
        const double y = r.V(i) * f;
        if (!(x > 0.0) || !(y > 0.0))
            return Refuse(QT_TRANSLATE_NOOP("CFunctions", "The data must be greater and not equal to zero"),
                          QT_TRANSLATE_NOOP("CFunctions", "Power Curve"));
        const double lx = std::log(x);
        const double ly = std::log(y);
        used.push_back(i);
        lnx.push_back(lx);
        sx += lx;
        sy += ly;
        sxx += lx * lx;
        sxy += lx * ly;
    }
    const double k = double(used.size());
    // Fits the line ln y = ln a + b ln x. The points (1, 3) and (2, 12) give b = 2 and a = 3.
    const double d = k * sxx - sx * sx;
    // Fewer than two different X values leave the slope undefined.
    if (d == 0.0 || !HasDistinct(lnx.data(), int(lnx.size()), 2))
        return Refuse(TooFew);
    const double b = (k * sxy - sx * sy) / d;
    const double a = std::exp((sy - b * sx) / k);
    std::vector<double> x, curve, values;
    // The result holds only the samples that were fitted, so it is one shorter than a range that
    // includes sample 0.
    for (int i : used) {
        x.push_back(r.X(i));
        curve.push_back(a * std::pow(r.X(i), b) / f);
        values.push_back(r.V(i));
    }
    QString formula;
    if (a == 0.0)
        formula = QStringLiteral("0 , ");
    else if (b == 0.0)
        formula = FormatNumber(a, 3, false, false);
    else
        formula = QStringLiteral("%1X^(%2)").arg(FormatNumber(a, 2, false, false), FormatNumber(b, 3, false, false));
    return FinishFit(g1, x, curve, values, tr("Power-Curve(%1)").arg(g1->m_Name), formula);
}

CDataBranch* CFunctions::PolynomialFitTwoTerms(CDataBranch* g1, int first, int last)
{
    return PolynomialFit(g1, first, last, 2);
}

CDataBranch* CFunctions::PolynomialFit(CDataBranch* g1, int first, int last, short coefficients)
{
    if (!g1)
        return nullptr;
    const RangeCopy r = ReadRange(g1, first, last);
    if (r.first == 0 && r.last == 0)
        return Refuse(QT_TRANSLATE_NOOP("CFunctions", "Invalid values"));
    // Counts coefficients, not the degree: 2 gives a straight line and 7 a polynomial of degree 6.
    const int m = coefficients;
    if (m < 2 || m > 7)
        return Refuse(QT_TRANSLATE_NOOP("CFunctions", "Invalid values"));
    const QString name = tr("Polynomial-Curve(%1)(%2)").arg(g1->m_Name).arg(m);
    const double dt = g1->m_Rate;
    if (!AllFinite(r, dt))
        return Refuse(InvalidValues);
    // An empty range gets this far with n = 0 and is refused by FitCentred, which tests n against
    // m before reading any time.
    const int n = std::max(r.Size(), 0);
    std::vector<double> t(static_cast<size_t>(n)), values(static_cast<size_t>(n)), x(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        x[size_t(i)] = r.X(r.first + i);
        t[size_t(i)] = x[size_t(i)] * dt;
        values[size_t(i)] = r.V(r.first + i);
    }
    CentredPolynomial p;
    if (!FitCentred(t.data(), values.data(), n, m, &p))
        return Refuse(TooFew);
    std::vector<double> curve(static_cast<size_t>(n));
    // Evaluated in the centred form, because the coefficients in series time can be large with
    // opposite signs and lose digits when summed.
    for (int i = 0; i < n; ++i)
        curve[size_t(i)] = p.At(t[size_t(i)]);
    // The formula is written in the series' time.
    std::vector<double> c(static_cast<size_t>(m));
    ToSeriesTime(p, c.data());
    QString formula;
    // Writes the highest power first and leaves out terms that are exactly zero.
    for (int k = m - 1; k >= 0; --k) {
        if (c[size_t(k)] == 0.0)
            continue;
        const QString number = FormatNumber(c[size_t(k)], 2, true, false);
        if (k == 0)
            formula += number;
        else if (k == 1)
            formula += number + QStringLiteral("X");
        else
            formula += QStringLiteral("%1X^%2").arg(number).arg(k);
    }
    return FinishFit(g1, x, curve, values, name, formula);
}

// `c` must hold `coefficients` values; c[k] multiplies t^k. It is written only on success, so a
// false return leaves it as it was.
bool CFunctions::PolynomialCoefficients(const double* t, const double* v, int n, int coefficients, double* c)
{
    CentredPolynomial p;
    if (!c || !t || !v || !FitCentred(t, v, n, coefficients, &p))
        return false;
    ToSeriesTime(p, c);
    return true;
}

void CFunctions::PolynomialBasis(double x, double* p, int np)
{
    if (!p || np <= 0)
        return;
    // The order of the powers fixes the meaning of the fitted coefficients: entry k belongs to
    // x^k, as CentredPolynomial::At and ToSeriesTime expect.
    p[0] = 1.0;
    if (np > 1)
        p[1] = x;
    for (int k = 2; k < np; ++k)
        p[k] = std::pow(x, k);
}

// Replaces the coefficients so that the new polynomial at t equals the old one at t + s. `n` is
// the degree, so `c` holds n + 1 values. For t^2 and s = 3 the result is {9, 6, 1}, that is (t +
// 3)^2.
void CFunctions::ShiftPolynomial(double* c, short n, double s)
{
    if (!c || n < 0)
        return;
    std::vector<double> b(size_t(n) + 1, 0.0);
    for (int i = 0; i <= n; ++i)
        for (int m = i; m <= n; ++m)
            b[size_t(i)] += Binomial(m, i) * c[m] * std::pow(s, m - i);
    for (int i = 0; i <= n; ++i)
        c[i] = b[size_t(i)];
}

int CFunctions::Binomial(int n, int k)
{
    if (n < 0 || k < 0 || k > n)
        return 0;
    if (k == 0 || k == n)
        return 1;
    if (k == 1 || k == n - 1)
        return n;
    // Sums the column to the left in Pascal's triangle: Binomial(4, 2) = 1 + 2 + 3 = 6, from m = 1
    // to 3. The recursion repeats work, which matters little for the degrees up to 6 that
    // PolynomialFit allows.
    int sum = 0;
    for (int m = k - 1; m <= n - 1; ++m)
        sum += Binomial(m, k - 1);
    return sum;
}
