#pragma once
#include <QString>
#include <QtGlobal>

// The numbering of the analysis functions and what the math function dialog
// shows and enables for each of them. Widget-free: the dialog reads it.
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

// Which optional inputs a function uses (G1 is always used).
struct FunctionInputs
{
    bool m_G2;
    bool m_A;
    bool m_B;
    bool m_C;
};

// One row of the function list. Name and description are untranslated
// source texts of the context "FunctionsDialog".
struct FunctionCatalogueRow
{
    AnalysisFunctionId m_Id;
    const char* m_Name;
    const char* m_Description;
};

namespace FunctionCatalogue {
// Row `id` of the dialog's list (0 to 26); null outside it.
const FunctionCatalogueRow* Row(int id);
// Translated display name and description ("FunctionsDialog"); empty outside the list.
QString DisplayName(int id);
QString Description(int id);
// The input group of a dialog id; all off outside 0 to 26.
FunctionInputs Inputs(int id);
// True when the function accepts the time axis of a series as G1 or G2.
bool FunctionFlag(AnalysisFunctionId id);
}  // namespace FunctionCatalogue
