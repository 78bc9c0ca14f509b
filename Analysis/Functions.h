#pragma once
#include "Analysis/FunctionCatalogue.h"
#include "Base/LockedList.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <atomic>
#include <functional>
#include <vector>

class CDataBranch;
class CDataManager;
class CSciventaSignals;

// The nine figures of a sample range. All zero stands for no data.
struct CStatisticsInfo
{
    double sum = 0.0;
    double average = 0.0;
    double median = 0.0;
    double min = 0.0;
    double max = 0.0;
    double stdev = 0.0;
    double area = 0.0;
    qint32 samples = 0;
    double rate = 0.0;
};

// What the statistics read of a series, copied under one lock so that the
// figures can be computed on another thread while the series may go away.
struct CStatisticsRange
{
    QList<double> m_Values;
    double m_Interval = 0.0;
    double m_Factor = 1.0;
};

// A spectrum in three steps, so that the transform can run on another
// thread: the copy of the range and the texts (GUI thread), the magnitudes
// (any thread, cancellable), the two result series (GUI thread).
struct CSpectrumJob
{
    int m_SourceKey = -1;
    double m_Interval = 0.0;
    QString m_Name, m_Unit, m_SourceUnit, m_FrequencyName;
    std::vector<double> m_X, m_Values, m_Magnitudes;
    // X of the range as first + j * step when the source keeps it so (m_X
    // then stays empty).
    bool m_bFixedRateX = false;
    double m_XFirst = 0.0, m_XStep = 0.0;

    bool Valid() const { return m_SourceKey >= 0 && m_Values.size() >= 3; }
    // False when cancelled.
    bool Compute(const std::atomic_bool* cancel = nullptr);
};

// Photogate timing: ten times the gate arrangement plus the measurement.
using TimingMethodId = quint8;

// The analysis object: computes result series and figures from a series of
// the data store and a sample range, without any window. Refusals go to one
// reporter (the workspace shows them as critical message boxes; tests record
// them). Results never carry an inf or NaN made by a division by zero.
class CFunctions
{
    Q_DECLARE_TR_FUNCTIONS(CFunctions)

public:
    static constexpr int MathKind = 0x5000;
    static constexpr int FitKind = 0x5001;

    // `owner` is the workspace that holds the instance (null for a
    // short-lived instance that only normalises ranges).
    explicit CFunctions(QObject* owner = nullptr);
    ~CFunctions();
    CFunctions(const CFunctions&) = delete;
    CFunctions& operator=(const CFunctions&) = delete;

    // The store the operations read and write; by default the logic
    // manager's.
    void SetDataManager(CDataManager* store) { m_pStore = store; }
    CDataManager* DataManager() const;

    // Where refusals go: (title, text). Without a reporter they are only traced.
    using RefusalReporter = std::function<void(const QString& title, const QString& text)>;
    static void SetRefusalReporter(RefusalReporter reporter);

    // Makes `instance` the one that runs the blood-pressure analysis when the
    // sample conversion sees a cuff deflate (null: none runs).
    static void SetBloodPressureInstance(CFunctions* instance);

    // ---- frame -------------------------------------------------------------
    // Normalises an inclusive range against `count` samples; any thread.
    static void ClampRange(int& first, int& last, int count);
    // destination = every entry of source times the series' sample interval.
    static void CopyRange(const CDataBranch* series, int unused, const CLockedList<double>* source,
                          CLockedList<double>* destination);
    CDataBranch* CreateResultBranch(int sourceKey, const std::vector<double>& xList,
                                    const std::vector<double>& valueList, const QString& name,
                                    const QString& secondName, double sampleInterval, const QString& unit,
                                    short unitPrefix, int seriesKind);
    // The X of a result: stored values, or (values null) first + i * step.
    struct ResultX {
        const double* values = nullptr;
        double first = 0.0, step = 0.0;
    };
    // `count` pairs, stored in one batch.
    CDataBranch* CreateResultBranch(int sourceKey, const ResultX& xList, const double* valueList, int count,
                                    const QString& name, const QString& secondName, double sampleInterval,
                                    const QString& unit, short unitPrefix, int seriesKind);
    CDataBranch* CreateResultBranch(int sourceKey, const CLockedList<double>* xList,
                                    const CLockedList<double>* valueList, const QString& name,
                                    const QString& secondName, double sampleInterval, const QString& unit,
                                    short unitPrefix, int seriesKind);
    CDataBranch* Calculate(short id, int g1Key, bool g1Time, int first, int last, int g2Key, bool g2Time,
                           double a, double b, double c, QString name, QString unit);

    // ---- element-wise ------------------------------------------------------
    CDataBranch* Absolute(CDataBranch* g1, double a, double b, int first, int last, const QString& name);
    CDataBranch* Arccosine(CDataBranch* g1, double a, double b, int first, int last, const QString& name);
    CDataBranch* Arcsine(CDataBranch* g1, double a, double b, int first, int last, const QString& name);
    CDataBranch* KineticEnergy(CDataBranch* g1, double a, int first, int last, const QString& name);
    CDataBranch* Linear(CDataBranch* g1, bool time, double a, double b, int first, int last, const QString& name);
    CDataBranch* Square(CDataBranch* g1, bool time, double a, double b, int first, int last, const QString& name);
    CDataBranch* Ln(CDataBranch* g1, bool time, double a, double b, int first, int last, const QString& name);
    CDataBranch* Log10(CDataBranch* g1, bool time, double a, double b, int first, int last, const QString& name);
    CDataBranch* Exp(CDataBranch* g1, bool time, double a, double b, double c, int first, int last,
                     const QString& name);
    CDataBranch* SquareRoot(CDataBranch* g1, bool time, double a, double b, double c, int first, int last,
                            const QString& name);
    CDataBranch* Tan(CDataBranch* g1, bool time, double a, double b, double c, int first, int last,
                     const QString& name);
    CDataBranch* Quadratic(CDataBranch* g1, bool time, double a, double b, double c, int first, int last,
                           const QString& name);
    CDataBranch* Sine(CDataBranch* g1, bool time, double a, double b, double c, int first, int last,
                      const QString& name);
    CDataBranch* Cosine(CDataBranch* g1, bool time, double a, double b, double c, int first, int last,
                        const QString& name);
    CDataBranch* Reciprocal(CDataBranch* g1, bool time, double a, double b, double c, int first, int last,
                            const QString& name);
    CDataBranch* Multiply(CDataBranch* g1, bool g1Time, CDataBranch* g2, bool g2Time, double a, double b,
                          int first, int last, const QString& name, const QString& unit);
    CDataBranch* Divide(CDataBranch* g1, bool g1Time, CDataBranch* g2, bool g2Time, double a, double b,
                        int first, int last, const QString& name, const QString& unit);
    CDataBranch* Subtract(CDataBranch* g1, bool g1Time, CDataBranch* g2, bool g2Time, double a, double b,
                          int first, int last, const QString& name, const QString& unit);
    CDataBranch* Add(CDataBranch* g1, bool g1Time, CDataBranch* g2, bool g2Time, double a, double b, int first,
                     int last, const QString& name, const QString& unit);

    // ---- calculus and signal -----------------------------------------------
    CDataBranch* DeltaY(CDataBranch* g1, int first, int last, QString* name);
    // An empty name is replaced by the built one, written back.
    CDataBranch* Derivative(CDataBranch* g1, bool time, int first, int last, QString* name);
    CDataBranch* Integral(CDataBranch* g1, bool time, int first, int last, double a, double b);
    CDataBranch* Envelope(CDataBranch* g1, double a, int first, int last, bool upper, QString* name);
    CDataBranch* Frequency(CDataBranch* g1, double a, int first, int last, QString* name, QString* unit);
    // Returns the magnitude series; the frequency series goes to *frequency.
    CDataBranch* SpectrumTransform(CDataBranch* g1, int first, int last, QString* name, QString* unit,
                                   CDataBranch** frequency);
    // Empty (not Valid) when there is nothing to transform.
    CSpectrumJob PrepareSpectrum(CDataBranch* g1, int first, int last, const QString* name,
                                 const QString* unit) const;
    // Creates the frequency series (to *frequency) and returns the magnitude
    // series; null when the source has gone meanwhile.
    // Uses up the job's values (their room takes the frequencies).
    CDataBranch* FinishSpectrum(CSpectrumJob& job, CDataBranch** frequency);
    // Pairs two series by equal X values; outputs sorted by B's value.
    static int AlignSeries(const CLockedList<double>* valuesA, const CLockedList<double>* xA,
                           const CLockedList<double>* valuesB, const CLockedList<double>* xB,
                           CLockedList<double>* commonX, CLockedList<double>* outB, CLockedList<double>* outA);

    // ---- curve fits ----------------------------------------------------------
    CDataBranch* LinearFit(CDataBranch* g1, int first, int last);
    CDataBranch* ExponentialFit(CDataBranch* g1, int first, int last);
    CDataBranch* PowerFit(CDataBranch* g1, int first, int last);
    CDataBranch* PolynomialFit(CDataBranch* g1, int first, int last, short coefficients);
    CDataBranch* PolynomialFitTwoTerms(CDataBranch* g1, int first, int last);
    // Least-squares polynomial through (t, v), n points: `coefficients`
    // values written to c, c[k] for t^k, in the series' time. False for a
    // singular system (fewer distinct times than coefficients).
    static bool PolynomialCoefficients(const double* t, const double* v, int n, int coefficients, double* c);
    // p[0] = 1, p[k] = x^k for k < np.
    static void PolynomialBasis(double x, double* p, int np);
    // c[0..n] of sum c[m] u^m becomes the coefficients of p(t + s).
    static void ShiftPolynomial(double* c, short n, double s);
    static int Binomial(int n, int k);
    static double Variance(const CLockedList<double>* list, int first, int last, double mean);
    static double Covariance(const CLockedList<double>* a, const CLockedList<double>* b, int first, int last,
                             double meanA, double meanB);
    // r squared of values and curve values (NaN when either is constant).
    static double Goodness(const double* values, const double* curve, int n);

    // ---- statistics ----------------------------------------------------------
    CStatisticsInfo CalculateStatistics(int key, int first, int last);
    // The copy the statistics work on (take it where the series cannot be
    // deleted meanwhile: the GUI thread); Values empty when there is no data.
    CStatisticsRange TakeStatisticsRange(int key, int first, int last) const;
    // TakeStatisticsRange, and for a range with data the pause of the logger's
    // keep-alive watchdog that every statistics computation asks for.
    CStatisticsRange BeginStatistics(int key, int first, int last);
    static CStatisticsInfo StatisticsOf(const CStatisticsRange& range);
    static void MergeSort(double* values, int low, int high);
    static void Merge(double* values, int low, int middle, int high);

    // ---- moving average --------------------------------------------------------
    CDataBranch* Average(CDataBranch* source, int window, int first, int last, QString& name);
    static double AverageAt(const CLockedList<double>* list, int i, int window);

    // ---- blood pressure --------------------------------------------------------
    static CLockedList<double>* FilterSeries(const CLockedList<double>* list, int window);
    void BloodPressure(CDataBranch* series);

    // ---- photogate timing ------------------------------------------------------
    // Times, speeds or accelerations of gate pulses as the text to show; a
    // value over zero samples is left out, and without any result (or a
    // two-gate method without a second series of the same length) the text
    // asks the user to check the data. Width and distance in cm.
    QString TimingAnalysis(CDataBranch* firstGate, CDataBranch* secondGate, int first, int last,
                           TimingMethodId method, double width, double distance);

private:
    // Calls the member of `id`; Calculate then applies the caller's texts.
    CDataBranch* Dispatch(short id, int g1Key, bool g1Time, int first, int last, int g2Key, bool g2Time, double a,
                          double b, double c, QString name, QString unit);
    // Shows a refusal (empty title unless given) and answers null.
    CDataBranch* Refuse(const char* text, const char* title = nullptr) const;
    // Unit-prefix factor of a series kind's first catalogue measurement.
    double KindFactor(int seriesKind) const;
    CSciventaSignals* Hub() const;
    // One-input element-wise member with its validity rule.
    enum class Rule { None, OneRun, OneGap, AtOnce };
    template <typename F>
    CDataBranch* OneInput(CDataBranch* g1, bool time, int first, int last, const QString& name, Rule rule,
                          const char* refusal, const char* tooFew, F formula);
    template <typename F>
    CDataBranch* TwoInputs(CDataBranch* g1, bool g1Time, CDataBranch* g2, bool g2Time, int first, int last,
                           const QString& name, bool oneRun, F formula);
    CDataBranch* FinishFit(CDataBranch* g1, const std::vector<double>& x, const std::vector<double>& curve,
                           const std::vector<double>& values, const QString& name, const QString& formula);
    CDataBranch* FinishFit(CDataBranch* g1, const std::vector<double>& x, const std::vector<double>& curve,
                           double goodness, const QString& name, const QString& formula);

    QObject* m_pOwner;
    CDataManager* m_pStore = nullptr;
};
