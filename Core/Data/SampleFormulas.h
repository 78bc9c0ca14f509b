#pragma once
#include "Core/Data/AnalysisFunctionIds.h"

#include <cmath>

// The per-sample formulas of the element-wise analysis functions, shared by
// the stored-data analysis and the live functions of a run, so both give
// the same value for the same input. Each answers false for an input
// outside the function's domain (no value for that sample).
namespace SampleFormula {

// One-input functions: v is the input value (or its time), A, B, C the
// user's constants. False also for an id that is no one-input function.
inline bool OneInput(int id, double v, double a, double b, double c, double* out)
{
    switch (id) {
    case AnalysisFunction::Absolute:
        *out = std::fabs(v * b) * a;
        return true;
    case AnalysisFunction::Arccosine:
    case AnalysisFunction::Arcsine: {
        const double u = v * b;
        if (u > 1.0 || u < -1.0)
            return false;
        *out = (id == AnalysisFunction::Arccosine ? std::acos(u) : std::asin(u)) * a;
        return true;
    }
    case AnalysisFunction::KineticEnergy:
        *out = ((a * 0.5) * v) * v;
        return true;
    case AnalysisFunction::Linear:
        *out = (v * a) + b;
        return true;
    case AnalysisFunction::Square: {
        const double u = v * b;
        *out = (a * u) * u;
        return true;
    }
    case AnalysisFunction::Ln:
    case AnalysisFunction::Log10: {
        const double u = v * b;
        if (!(u > 0.0))
            return false;
        *out = (id == AnalysisFunction::Ln ? std::log(u) : std::log10(u)) * a;
        return true;
    }
    case AnalysisFunction::Exp:
        *out = (std::exp(v * b) * a) + c;
        return true;
    case AnalysisFunction::SquareRoot: {
        const double u = (v * b) + c;
        if (!(u >= 0.0))
            return false;
        *out = std::sqrt(u) * a;
        return true;
    }
    case AnalysisFunction::Tan: {
        const double w = (v * b) + c;
        if (std::sin(w) == 1.0)
            return false;
        *out = std::tan(w) * a;
        return true;
    }
    case AnalysisFunction::Quadratic:
        *out = (((a * v) * v) + (v * b)) + c;
        return true;
    case AnalysisFunction::Sine:
        *out = std::sin((v * b) + c) * a;
        return true;
    case AnalysisFunction::Cosine:
        *out = std::cos((v * b) + c) * a;
        return true;
    case AnalysisFunction::Reciprocal: {
        const double u = v + b;
        if (u == 0.0)
            return false;
        *out = (a / u) + c;
        return true;
    }
    default:
        return false;
    }
}

// Whether the one-input function reads the time axis when asked to; the
// others always read the values.
inline bool TakesTime(int id)
{
    return id != AnalysisFunction::Absolute && id != AnalysisFunction::Arccosine &&
           id != AnalysisFunction::Arcsine && id != AnalysisFunction::KineticEnergy;
}

// Two-input functions of a pair matched by X value.
inline bool TwoInputs(int id, double v1, double v2, double a, double b, double* out)
{
    switch (id) {
    case AnalysisFunction::Multiply:
        *out = ((v1 * a) * b) * v2;
        return true;
    case AnalysisFunction::Divide: {
        const double d = v2 * b;
        if (d == 0.0)
            return false;
        *out = (v1 * a) / d;
        return true;
    }
    case AnalysisFunction::Subtract:
        *out = (v1 * a) - (v2 * b);
        return true;
    case AnalysisFunction::Add:
        *out = (v2 * b) + (v1 * a);
        return true;
    default:
        return false;
    }
}

inline bool IsTwoInput(int id)
{
    return id == AnalysisFunction::Add || id == AnalysisFunction::Divide || id == AnalysisFunction::Multiply ||
           id == AnalysisFunction::Subtract;
}

}  // namespace SampleFormula
