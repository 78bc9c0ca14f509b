#pragma once
#include <QtGlobal>

// The numbering of the analysis functions, shared by the analysis and the
// live functions of a run.
using AnalysisFunctionId = qint16;

namespace AnalysisFunction {
enum : AnalysisFunctionId {
    Absolute = 0,
    Add = 1,
    Arccosine = 2,
    Arcsine = 3,
    Cosine = 4,
    DeltaY = 5,
    Derivative = 6,
    Divide = 7,
    EnvelopeLower = 8,
    EnvelopeUpper = 9,
    Exp = 10,
    Spectrum = 11,
    Frequency = 12,
    Integral = 13,
    KineticEnergy = 14,
    Linear = 15,
    Ln = 16,
    Log10 = 17,
    Multiply = 18,
    Quadratic = 19,
    Reciprocal = 20,
    Sine = 21,
    Square = 22,
    SquareRoot = 23,
    Subtract = 24,
    Tan = 25,
    BloodPressure = 26,
    LinearFit = 27,
    PolynomialFitTwoTerms = 28,
    PowerFit = 30,
    ExponentialFit = 31,
};
// Rows of the dialog's function list: row r carries id r.
constexpr int DialogRowCount = 27;
}  // namespace AnalysisFunction
