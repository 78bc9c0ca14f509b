/*
 * Turns a range of one or two stored series into a new result series. Calculate takes a function
 * id and series keys, Dispatch finds the series and calls the member for that id, and the
 * element-wise members hand a formula to OneInput or TwoInputs. These work on copies of the
 * samples, apply the formula's verdict on each value and end in CreateResultBranch, which puts the
 * result into the store, or in Refuse, which reports a text and gives null. The refusal reporter
 * and the instance for cuff analysis are shared by all objects of the class.
 */
#include "Analysis/Functions.h"
#include "Core/Data/SampleFormulas.h"

#include "Analysis/FunctionsPrivate.h"
#include "Base/CoreAccess.h"
#include "Base/Helpers.h"
#include "Base/Trace.h"
#include "Core/Data/DataManager.h"
#include "Core/Logic/LogicManager.h"
#include "Core/Data/SampleConverter.h"
#include "Core/Sensors/SensorInfo.h"

#include <QMutex>
#include <QMutexLocker>
#include <atomic>
#include <cmath>

using namespace AnalysisDetail;

namespace {

// Guards g_reporter, because copying a std::function while another thread assigns it is a data
// race.
QMutex g_reporterMutex;
CFunctions::RefusalReporter g_reporter;

// Not owned. The destructor clears it if it still names the dying object, so the callback below
// does not find a pointer to a destroyed instance here.
std::atomic<CFunctions*> g_cuffInstance{nullptr};

// The converter calls this on the GUI thread with the series found again by key.
void RunCuffAnalysis(CDataBranch* series)
{
    if (CFunctions* functions = g_cuffInstance.load())
        functions->BloodPressure(series);
}

}  // namespace

namespace AnalysisDetail {

// Normalises the range and copies the samples, so that callers can compute without touching the
// live series again. With `whole` the copy starts at sample 0; otherwise it holds just the range,
// and `base` records which sample its first entry is. A null series gives the default RangeCopy.
RangeCopy ReadRange(const CDataBranch* series, int first, int last, bool whole)
{
    RangeCopy r;
    if (!series)
        return r;
    // The count is only a snapshot: the series may shrink before CopyRange runs, so both branches
    // below compare it with the number of samples really copied.
    const int n = series->Count();
    CFunctions::ClampRange(first, last, n);
    if (whole) {
        r.count = series->CopyRange(0, -1, &r.x, &r.v);
        r.base = 0;
        if (r.count < n)  // the series lost samples meanwhile: stay inside the copy
            CFunctions::ClampRange(first, last, r.count);
    } else {
        const int copied = last >= first ? series->CopyRange(first, last - first + 1, &r.x, &r.v) : 0;
        r.base = first;
        // Cuts the range to what was copied. For samples 10 to 19 with 6 copied, last becomes 15;
        // with none copied it becomes 9, below first, so a loop from first to last does nothing.
        if (copied < last - first + 1)
            last = first + copied - 1;
        // Here count is the length of the series, not of the copy, unlike in the branch for whole
        // copies.
        r.count = n;
    }
    r.first = first;
    r.last = last;
    return r;
}

// Mean of up to `window` samples around i, with sample i itself in the second loop. Window 5 takes
// two before, i and two after; window 4 takes one before, i and two after, so an even window leans
// forward. At the ends the window shrinks and the sum is divided by the samples really taken: i =
// 0 with window 5 averages three.
double WindowMean(const std::vector<double>& v, int i, int window)
{
    const int n = int(v.size());
    const int before = (window - 1) / 2;
    const int after = window / 2 + 1;
    double sum = 0.0;
    int count = 0;
    for (int k = i - 1, taken = 0; k >= 0 && k < n && taken < before; --k, ++taken) {
        sum += v[size_t(k)];
        ++count;
    }
    for (int k = std::max(i, 0), taken = 0; k < n && taken < after; ++k, ++taken) {
        sum += v[size_t(k)];
        ++count;
    }
    // An empty list, or an i too far outside it, takes no sample; 0.0 then avoids a division by
    // zero.
    return count ? sum / count : 0.0;
}

}  // namespace AnalysisDetail

CFunctions::CFunctions(QObject* owner) : m_pOwner(owner) {}

CFunctions::~CFunctions()
{
    // A failed exchange overwrites its first argument with the current pointer, hence the local
    // copy of `this`. Only the registered instance removes the handler; destroying a short-lived
    // one leaves the registration of another alone.
    CFunctions* self = this;
    if (g_cuffInstance.compare_exchange_strong(self, nullptr))
        CSampleConverter::SetBloodPressureHandler(nullptr);
}

CDataManager* CFunctions::DataManager() const
{
    // A store set explicitly wins over the global one. The answer may be null, before the logic
    // manager exists, so callers have to test it.
    if (m_pStore)
        return m_pStore;
    return g_pLogicManager ? &g_pLogicManager->m_DataManager : nullptr;
}

void CFunctions::SetRefusalReporter(RefusalReporter reporter)
{
    QMutexLocker lock(&g_reporterMutex);
    g_reporter = std::move(reporter);
}

void CFunctions::SetBloodPressureInstance(CFunctions* instance)
{
    // The instance is stored before the handler is installed, so a callback that comes at once
    // already finds it. When null is passed, a callback still under way finds null and does
    // nothing.
    g_cuffInstance.store(instance);
    CSampleConverter::SetBloodPressureHandler(instance ? &RunCuffAnalysis : nullptr);
}

// Gives back null as a series pointer so that a member can refuse and leave in one return
// statement. The text is looked up in the context CFunctions, so callers pass untranslated source
// texts.
CDataBranch* CFunctions::Refuse(const char* text, const char* title) const
{
    const QString message = tr(text);
    const QString caption = title ? tr(title) : QString();
    Trace(message.toUtf8().constData(), 2);
    RefusalReporter reporter;
    {
        // The reporter is copied under the lock and called after its release. It may show a
        // message box and run for long, and if it called SetRefusalReporter with the lock held,
        // this non-recursive mutex would deadlock.
        QMutexLocker lock(&g_reporterMutex);
        reporter = g_reporter;
    }
    if (reporter)
        reporter(caption, message);
    return nullptr;
}

CSciventaSignals* CFunctions::Hub() const
{
    return CoreAccess::Signals();
}

// Falls back to the neutral factor 1.0 when the kind lies outside the sensor table or the table
// has not been built yet.
double CFunctions::KindFactor(int seriesKind) const
{
    if (seriesKind < 0 || seriesKind >= SensorKindCount)
        return 1.0;
    CDataManager* store = DataManager();
    // The context that belongs to the store comes first; the current one is used only when the
    // store has none.
    const CRunContext* logic = store && store->m_pLogicManager ? store->m_pLogicManager : CRunContext::Current();
    if (!logic || !logic->m_SensorInfo.IsBuilt())
        return 1.0;
    const short code = short(logic->m_SensorInfo.m_Sensors[seriesKind].m_Measurements[0].m_UnitPrefix);
    return UnitPrefixFactor(0, code);
}

// ---- frame -------------------------------------------------------------------

void CFunctions::ClampRange(int& first, int& last, int count)
{
    // A last of -1 asks for the whole series. Setting it to count, not count - 1, is enough, since
    // the final test pulls it back in.
    if (last == -1) {
        first = 0;
        last = count;
    }
    // The swap comes before the bounds tests, which look at each end by itself. With 100 samples,
    // (90, 20) becomes (20, 90), and (150, 300) becomes (0, 99): a range fully outside turns into
    // the whole series. With no samples the result is (0, -1), which loops read as empty.
    if (first > last)
        std::swap(first, last);
    if (first < 0 || first >= count)
        first = 0;
    if (last < 0 || last >= count)
        last = count - 1;
}

void CFunctions::CopyRange(const CDataBranch* series, int, const CLockedList<double>* source,
                           CLockedList<double>* destination)
{
    if (!destination)
        return;
    // Cleared before the inputs are tested, so a missing series or source leaves an empty list and
    // not old values. Source and destination must be different lists, since the source is read
    // after this.
    destination->clear();
    if (!series || !source)
        return;
    QList<double> scaled = source->copy();
    const double dt = series->m_Rate;
    for (double& v : scaled)
        v *= dt;
    destination->setList(scaled);
}

CDataBranch* CFunctions::CreateResultBranch(int sourceKey, const std::vector<double>& xList,
                                            const std::vector<double>& valueList, const QString& name,
                                            const QString& secondName, double sampleInterval, const QString& unit,
                                            short unitPrefix, int seriesKind)
{
    // Lists of unequal length are cut to the shorter one, so that no X is stored without a value.
    return CreateResultBranch(sourceKey, ResultX{xList.data()}, valueList.data(),
                              int(std::min(xList.size(), valueList.size())), name, secondName, sampleInterval, unit,
                              unitPrefix, seriesKind);
}

// The other overloads end here. The new series lives in the store under its own key and the
// returned pointer is only a view of it: callers must not delete it. Null means that there is no
// store or that the new key could not be found again.
CDataBranch* CFunctions::CreateResultBranch(int sourceKey, const ResultX& xList, const double* valueList, int count,
                                            const QString& name, const QString& secondName, double sampleInterval,
                                            const QString& unit, short unitPrefix, int seriesKind)
{
    CDataManager* store = DataManager();
    if (!store)
        return nullptr;
    const int key = store->CreateBranch(seriesKind, sampleInterval, -1, -1, sourceKey);
    store->AddDerivedKey(key, sourceKey);
    CDataBranch* branch = store->GetBranch(key);
    if (!branch)
        return nullptr;
    // The pairs in one batch: room once, the values in one pass.
    if (xList.values)
        branch->AddSamples(xList.values, valueList, count);
    else
        branch->AddSamplesFixedRateX(xList.first, xList.step, valueList, count);
    branch->m_MeasurementIndex = -1;
    branch->m_SeriesKind = seriesKind;
    branch->m_PortIndex = -1;
    branch->m_ResultText = secondName;
    branch->m_Name = name;
    branch->m_Unit = unit;
    branch->m_UnitPrefix = unitPrefix;
    branch->m_Rate = sampleInterval;
    // Fits are linked both ways: the curve knows its source, and the source lists its curves. The
    // source is looked up again by key and may be gone, in which case only the curve keeps its
    // half of the link.
    if (seriesKind == FitKind) {
        branch->m_FunctionSourceKey = sourceKey;
        if (CDataBranch* source = store->GetBranch(sourceKey))
            source->m_FunctionResultKeys.append(key);
    }
    return branch;
}

CDataBranch* CFunctions::CreateResultBranch(int sourceKey, const CLockedList<double>* xList,
                                            const CLockedList<double>* valueList, const QString& name,
                                            const QString& secondName, double sampleInterval, const QString& unit,
                                            short unitPrefix, int seriesKind)
{
    // Each list is copied once and null counts as empty, so the work below runs on private data
    // even if the live lists change.
    const QList<double> x = xList ? xList->copy() : QList<double>();
    const QList<double> v = valueList ? valueList->copy() : QList<double>();
    return CreateResultBranch(sourceKey, std::vector<double>(x.begin(), x.end()),
                              std::vector<double>(v.begin(), v.end()), name, secondName, sampleInterval, unit,
                              unitPrefix, seriesKind);
}

CDataBranch* CFunctions::Calculate(short id, int g1Key, bool g1Time, int first, int last, int g2Key, bool g2Time,
                                   double a, double b, double c, QString name, QString unit)
{
    // Dispatch gets its own copies of name and unit. What a member writes back through its
    // pointers stays there, and the test below still sees what the caller passed.
    CDataBranch* result = Dispatch(id, g1Key, g1Time, first, last, g2Key, g2Time, a, b, c, name, unit);
    // The math function dialog composes the result's name and unit for every
    // function (d(x) / dt in g/s, Integral in g*s, ...); the members build
    // their own or copy the input's, which would drop or misstate them.
    const quint16 function = quint16(id);
    // The cast turns a negative id into a large number that fails the bound, and the fits from 27
    // on keep their own texts. With a name given, the unit is replaced even by an empty one; the
    // unit prefix stays as the member set it.
    if (result && function < AnalysisFunction::DialogRowCount && !name.isEmpty()) {
        result->m_Name = name;
        result->m_ResultText = name;
        result->m_Unit = unit;
    }
    return result;
}

CDataBranch* CFunctions::Dispatch(short id, int g1Key, bool g1Time, int first, int last, int g2Key, bool g2Time,
                                  double a, double b, double c, QString name, QString unit)
{
    CDataManager* store = DataManager();
    CDataBranch* g1 = store ? store->GetBranch(g1Key) : nullptr;
    // A negative key means "no second series". The two-input members answer null for it without a
    // message.
    CDataBranch* g2 = store && g2Key >= 0 ? store->GetBranch(g2Key) : nullptr;
    const quint16 function = quint16(id);
    if (function > 31 || !g1)
        return nullptr;  // no operation, or a key naming no series: nothing to say
    switch (function) {
    case 0: return Absolute(g1, a, b, first, last, name);
    case 1: return Add(g1, g1Time, g2, g2Time, a, b, first, last, name, unit);
    case 2: return Arccosine(g1, a, b, first, last, name);
    case 3: return Arcsine(g1, a, b, first, last, name);
    case 4: return Cosine(g1, g1Time, a, b, c, first, last, name);
    case 5: return DeltaY(g1, first, last, &name);
    case 6: return Derivative(g1, g1Time, first, last, &name);
    case 7: return Divide(g1, g1Time, g2, g2Time, a, b, first, last, name, unit);
    case 8: return Envelope(g1, a, first, last, false, &name);
    case 9: return Envelope(g1, a, first, last, true, &name);
    case 10: return Exp(g1, g1Time, a, b, c, first, last, name);
    case 12: return Frequency(g1, a, first, last, &name, &unit);
    // Integral takes its range before A and B, unlike its neighbours, and gets no name; Calculate
    // sets the caller's name afterwards.
    case 13: return Integral(g1, g1Time, first, last, a, b);
    case 14: return KineticEnergy(g1, a, first, last, name);
    case 15: return Linear(g1, g1Time, a, b, first, last, name);
    case 16: return Ln(g1, g1Time, a, b, first, last, name);
    case 17: return Log10(g1, g1Time, a, b, first, last, name);
    case 18: return Multiply(g1, g1Time, g2, g2Time, a, b, first, last, name, unit);
    case 19: return Quadratic(g1, g1Time, a, b, c, first, last, name);
    case 20: return Reciprocal(g1, g1Time, a, b, c, first, last, name);
    case 21: return Sine(g1, g1Time, a, b, c, first, last, name);
    case 22: return Square(g1, g1Time, a, b, first, last, name);
    case 23: return SquareRoot(g1, g1Time, a, b, c, first, last, name);
    case 24: return Subtract(g1, g1Time, g2, g2Time, a, b, first, last, name, unit);
    case 25: return Tan(g1, g1Time, a, b, c, first, last, name);
    case 26:
        // The analysis returns nothing, so null is the normal answer for this id and not a sign of
        // failure.
        BloodPressure(g1);
        return nullptr;
    case 27: return LinearFit(g1, first, last);
    case 28: return PolynomialFit(g1, first, last, 2);
    case 30: return PowerFit(g1, first, last);
    case 31: return ExponentialFit(g1, first, last);
    default:  // 11 (the dialog runs the spectrum itself) and 29
        return nullptr;
    }
}

// ---- element-wise --------------------------------------------------------------

template <typename F>
CDataBranch* CFunctions::OneInput(CDataBranch* g1, bool time, int first, int last, const QString& name, Rule rule,
                                  const char* refusal, const char* tooFew, F formula)
{
    if (!g1)
        return nullptr;
    const RangeCopy r = ReadRange(g1, first, last);
    const double dt = g1->m_Rate;
    std::vector<double> rx, rv;
    rx.reserve(size_t(std::max(r.Size(), 0)));
    rv.reserve(rx.capacity());
    size_t marker = 0;
    for (int i = r.first; i <= r.last; ++i) {
        // A time input is the stored X times the sample interval; the result below still stores
        // the plain X, so it lines up with its source.
        const double v = time ? r.X(i) * dt : r.V(i);
        double value = 0.0;
        if (!formula(v, &value)) {
            if (rule == Rule::AtOnce)
                return Refuse(refusal);
            // `marker` is the number of results at the first hole, and 0 while there is none.
            // Under OneGap, three accepted, two rejected, four accepted and one rejected gives
            // marker 3; the second rejection finds 3 results and passes, the last finds 7 and
            // refuses.
            if (marker == 0)
                marker = rx.size();
            else if (rule == Rule::OneGap && rx.size() != marker)
                return Refuse(refusal);
            continue;
        }
        // An accepted sample after a hole would begin a second stretch. A hole that lasts to the
        // end of the range never gets here and is simply cut off.
        if (rule == Rule::OneRun && marker != 0)
            return Refuse(refusal);
        rx.push_back(r.X(i));
        rv.push_back(value);
    }
    // A null `tooFew` switches this test off, so results with fewer than two samples are then
    // stored as well.
    if (tooFew && rx.size() < 2)
        return Refuse(tooFew);
    // The prefix belongs to the values of G1, so it is dropped when the input was time.
    return CreateResultBranch(g1->m_Key, rx, rv, name, name, dt, g1->m_Unit, time ? 0 : g1->m_UnitPrefix, MathKind);
}

CDataBranch* CFunctions::Absolute(CDataBranch* g1, double a, double b, int first, int last, const QString& name)
{
    return OneInput(g1, false, first, last, name, Rule::None, nullptr, TooFew, [=](double v, double* out) {
        return SampleFormula::OneInput(AnalysisFunction::Absolute, v, a, b, 0.0, out);
    });
}

CDataBranch* CFunctions::Arccosine(CDataBranch* g1, double a, double b, int first, int last, const QString& name)
{
    // One rejected sample refuses the whole range, so the result has no holes. The null after the
    // text lets even a single sample through.
    return OneInput(g1, false, first, last, name, Rule::AtOnce,
                    QT_TRANSLATE_NOOP("CFunctions", "ArcCos defined between [-1 , 1]"), nullptr,
                    [=](double v, double* out) {
        return SampleFormula::OneInput(AnalysisFunction::Arccosine, v, a, b, 0.0, out);
    });
}

CDataBranch* CFunctions::Arcsine(CDataBranch* g1, double a, double b, int first, int last, const QString& name)
{
    return OneInput(g1, false, first, last, name, Rule::AtOnce,
                    QT_TRANSLATE_NOOP("CFunctions", "ArcSin defined between [-1 , 1]"), nullptr,
                    [=](double v, double* out) {
        return SampleFormula::OneInput(AnalysisFunction::Arcsine, v, a, b, 0.0, out);
    });
}

CDataBranch* CFunctions::KineticEnergy(CDataBranch* g1, double a, int first, int last, const QString& name)
{
    return OneInput(g1, false, first, last, name, Rule::None, nullptr, TooFew, [=](double v, double* out) {
        // The formula takes three constants; the two this function does not have are passed as
        // zero.
        return SampleFormula::OneInput(AnalysisFunction::KineticEnergy, v, a, 0.0, 0.0, out);
    });
}

CDataBranch* CFunctions::Linear(CDataBranch* g1, bool time, double a, double b, int first, int last,
                                const QString& name)
{
    return OneInput(g1, time, first, last, name, Rule::None, nullptr, TooFew, [=](double v, double* out) {
        return SampleFormula::OneInput(AnalysisFunction::Linear, v, a, b, 0.0, out);
    });
}

CDataBranch* CFunctions::Square(CDataBranch* g1, bool time, double a, double b, int first, int last,
                                const QString& name)
{
    return OneInput(g1, time, first, last, name, Rule::None, nullptr, TooFew, [=](double v, double* out) {
        return SampleFormula::OneInput(AnalysisFunction::Square, v, a, b, 0.0, out);
    });
}

CDataBranch* CFunctions::Ln(CDataBranch* g1, bool time, double a, double b, int first, int last, const QString& name)
{
    // Ln tolerates one hole where Log10 below does not: for accepted, rejected, accepted, Ln
    // stores two samples and Log10 refuses.
    return OneInput(g1, time, first, last, name, Rule::OneGap, InvalidValues, TooFew, [=](double v, double* out) {
        return SampleFormula::OneInput(AnalysisFunction::Ln, v, a, b, 0.0, out);
    });
}

CDataBranch* CFunctions::Log10(CDataBranch* g1, bool time, double a, double b, int first, int last,
                               const QString& name)
{
    // The same text serves both refusals, so a range with fewer than two usable samples is also
    // reported as invalid values.
    return OneInput(g1, time, first, last, name, Rule::OneRun, InvalidValues, InvalidValues,
                    [=](double v, double* out) {
        return SampleFormula::OneInput(AnalysisFunction::Log10, v, a, b, 0.0, out);
    });
}

CDataBranch* CFunctions::Exp(CDataBranch* g1, bool time, double a, double b, double c, int first, int last,
                             const QString& name)
{
    return OneInput(g1, time, first, last, name, Rule::None, nullptr, TooFew, [=](double v, double* out) {
        return SampleFormula::OneInput(AnalysisFunction::Exp, v, a, b, c, out);
    });
}

CDataBranch* CFunctions::SquareRoot(CDataBranch* g1, bool time, double a, double b, double c, int first, int last,
                                    const QString& name)
{
    return OneInput(g1, time, first, last, name, Rule::OneRun, QT_TRANSLATE_NOOP("CFunctions", "Out of range."),
                    TooFew, [=](double v, double* out) {
        return SampleFormula::OneInput(AnalysisFunction::SquareRoot, v, a, b, c, out);
    });
}

CDataBranch* CFunctions::Tan(CDataBranch* g1, bool time, double a, double b, double c, int first, int last,
                             const QString& name)
{
    // OneRun refuses a curve that would continue beyond a rejected sample, so its two sides are
    // not joined into one series.
    return OneInput(g1, time, first, last, name, Rule::OneRun, QT_TRANSLATE_NOOP("CFunctions", "Invalid values"),
                    TooFew, [=](double v, double* out) {
        return SampleFormula::OneInput(AnalysisFunction::Tan, v, a, b, c, out);
    });
}

CDataBranch* CFunctions::Quadratic(CDataBranch* g1, bool time, double a, double b, double c, int first, int last,
                                   const QString& name)
{
    return OneInput(g1, time, first, last, name, Rule::None, nullptr, TooFew, [=](double v, double* out) {
        return SampleFormula::OneInput(AnalysisFunction::Quadratic, v, a, b, c, out);
    });
}

CDataBranch* CFunctions::Sine(CDataBranch* g1, bool time, double a, double b, double c, int first, int last,
                              const QString& name)
{
    return OneInput(g1, time, first, last, name, Rule::None, nullptr, TooFew, [=](double v, double* out) {
        return SampleFormula::OneInput(AnalysisFunction::Sine, v, a, b, c, out);
    });
}

CDataBranch* CFunctions::Cosine(CDataBranch* g1, bool time, double a, double b, double c, int first, int last,
                                const QString& name)
{
    return OneInput(g1, time, first, last, name, Rule::None, nullptr, TooFew, [=](double v, double* out) {
        return SampleFormula::OneInput(AnalysisFunction::Cosine, v, a, b, c, out);
    });
}

CDataBranch* CFunctions::Reciprocal(CDataBranch* g1, bool time, double a, double b, double c, int first, int last,
                                    const QString& name)
{
    return OneInput(g1, time, first, last, name, Rule::OneRun, InvalidValues, TooFew, [=](double v, double* out) {
        return SampleFormula::OneInput(AnalysisFunction::Reciprocal, v, a, b, c, out);
    });
}

// Combines two series where their X values are equal, in one forward walk over both, which needs X
// to ascend in each. For X {0, 1, 2, 3} and {0, 2, 4} over the whole range, results arise at 0 and
// 2 only; samples without a partner are passed over, not interpolated.
template <typename F>
CDataBranch* CFunctions::TwoInputs(CDataBranch* g1, bool g1Time, CDataBranch* g2, bool g2Time, int first, int last,
                                   const QString& name, bool oneRun, F formula)
{
    if (!g1 || !g2)
        return nullptr;
    // The walk starts at sample 0 of G1 and pairs by X value: whole copies.
    RangeCopy r1 = ReadRange(g1, first, last, true);
    RangeCopy r2 = ReadRange(g2, first, last, true);
    // The counts come from the copies, so every index below stays inside them even if the live
    // series change.
    const int n1 = r1.count;
    const int n2 = r2.count;
    // Clamped to both lengths in turn, so that `first` and `last` are valid indices in either
    // copy. With 100 and 60 samples, (10, 80) becomes (10, 59).
    ClampRange(first, last, n1);
    ClampRange(first, last, n2);
    if (n1 == 0 || n2 == 0)
        return Refuse(TooFew);
    const QList<double>& x1 = r1.x;
    const QList<double>& x2 = r2.x;
    // The index range becomes a range of X here. Taking the smaller X at both ends lets the walk
    // begin where the earlier series does and stop where the first of them ends.
    const double start = std::min(x1.at(first), x2.at(first));
    const double end = std::min(x1.at(last), x2.at(last));
    const double dt1 = g1->m_Rate;
    const double dt2 = g2->m_Rate;
    std::vector<double> rx, rv;
    size_t marker = 0;
    int i = 0;
    while (i < n1 && x1.at(i) < start)
        ++i;
    int j = 0;
    for (; i < n1 && !(x1.at(i) > end); ++i) {
        // j only moves forward and is not reset for the next i, which keeps the walk linear in the
        // two lengths.
        while (j < n2 && x2.at(j) < x1.at(i))
            ++j;
        if (j >= n2)
            break;
        // The comparison is exact and uses the stored X, before any sample interval is applied.
        if (x2.at(j) != x1.at(i))
            continue;
        const double in1 = g1Time ? x1.at(i) * dt1 : r1.v.at(i);
        const double in2 = g2Time ? x2.at(j) * dt2 : r2.v.at(j);
        double value = 0.0;
        if (!formula(in1, in2, &value)) {
            if (marker == 0)
                marker = rx.size();
            continue;
        }
        // As in OneInput, rejections before the first result leave marker at 0 and do no harm; a
        // result after a later one refuses. Without oneRun, rejected pairs just drop out.
        if (oneRun && marker != 0)
            return Refuse(InvalidValues);
        rx.push_back(x1.at(i));
        rv.push_back(value);
    }
    if (rx.size() < 2)
        return Refuse(TooFew);
    // The result takes its keys, interval, unit and prefix from G1, so the order of the inputs
    // matters even for a sum or a product.
    return CreateResultBranch(g1->m_Key, rx, rv, name, name, dt1, g1->m_Unit, g1->m_UnitPrefix, MathKind);
}

// The last parameter is unnamed because the unit is not used here: Calculate writes the caller's
// unit over the copied one. The same holds for the three members below.
CDataBranch* CFunctions::Multiply(CDataBranch* g1, bool g1Time, CDataBranch* g2, bool g2Time, double a, double b,
                                  int first, int last, const QString& name, const QString&)
{
    return TwoInputs(g1, g1Time, g2, g2Time, first, last, name, false, [=](double v1, double v2, double* out) {
        return SampleFormula::TwoInputs(AnalysisFunction::Multiply, v1, v2, a, b, out);
    });
}

CDataBranch* CFunctions::Divide(CDataBranch* g1, bool g1Time, CDataBranch* g2, bool g2Time, double a, double b,
                                int first, int last, const QString& name, const QString&)
{
    // Division alone asks for one unbroken stretch, so a pair the formula rejects in mid-range
    // refuses the result and leaves no hole in it.
    return TwoInputs(g1, g1Time, g2, g2Time, first, last, name, true, [=](double v1, double v2, double* out) {
        return SampleFormula::TwoInputs(AnalysisFunction::Divide, v1, v2, a, b, out);
    });
}

CDataBranch* CFunctions::Subtract(CDataBranch* g1, bool g1Time, CDataBranch* g2, bool g2Time, double a, double b,
                                  int first, int last, const QString& name, const QString&)
{
    return TwoInputs(g1, g1Time, g2, g2Time, first, last, name, false, [=](double v1, double v2, double* out) {
        return SampleFormula::TwoInputs(AnalysisFunction::Subtract, v1, v2, a, b, out);
    });
}

CDataBranch* CFunctions::Add(CDataBranch* g1, bool g1Time, CDataBranch* g2, bool g2Time, double a, double b,
                             int first, int last, const QString& name, const QString&)
{
    return TwoInputs(g1, g1Time, g2, g2Time, first, last, name, false, [=](double v1, double v2, double* out) {
        return SampleFormula::TwoInputs(AnalysisFunction::Add, v1, v2, a, b, out);
    });
}
