/*
 * Answers what the math function dialog needs to know about a function id, from constant data and
 * without any state that changes. Row is the bounds-checked way into the table, and the two text
 * lookups go through it and translate at the moment of the call. The inputs an id uses and its
 * fitness for a time axis are kept apart from the table, in a switch and a bit mask. Adding or
 * moving a function therefore means changing all three together.
 */
#include "Analysis/FunctionCatalogue.h"

#include <QCoreApplication>

namespace {

// Alphabetical by English name, "Blood Pressure" last; the order is the id.
const FunctionCatalogueRow Rows[AnalysisFunction::DialogRowCount] = {
    {0, QT_TRANSLATE_NOOP("FunctionsDialog", "Absolute"), QT_TRANSLATE_NOOP("FunctionsDialog", "A * abs(B * G1)")},
    {1, QT_TRANSLATE_NOOP("FunctionsDialog", "Add"), QT_TRANSLATE_NOOP("FunctionsDialog", "(A * G1) + (B * G2)")},
    {2, QT_TRANSLATE_NOOP("FunctionsDialog", "Arccosine"),
     QT_TRANSLATE_NOOP("FunctionsDialog", "A * Arccosine(B * G1) argument in radians")},
    {3, QT_TRANSLATE_NOOP("FunctionsDialog", "Arcsine"),
     QT_TRANSLATE_NOOP("FunctionsDialog", "A * Arcsine(B * G1) argument in radians")},
    {4, QT_TRANSLATE_NOOP("FunctionsDialog", "Cosine"),
     QT_TRANSLATE_NOOP("FunctionsDialog", "A * cosine(B * G1 + C) argument in radians")},
    {5, QT_TRANSLATE_NOOP("FunctionsDialog", "Delta Y"),
     QT_TRANSLATE_NOOP("FunctionsDialog", "G1 minus first sampling point value")},
    {6, QT_TRANSLATE_NOOP("FunctionsDialog", "Derivative"), QT_TRANSLATE_NOOP("FunctionsDialog", "d(G1)/dt")},
    {7, QT_TRANSLATE_NOOP("FunctionsDialog", "Divide"), QT_TRANSLATE_NOOP("FunctionsDialog", "(A * G1) / (B * G2)")},
    {8, QT_TRANSLATE_NOOP("FunctionsDialog", "Envelope (lower)"),
     QT_TRANSLATE_NOOP("FunctionsDialog", "Lower Envelope with tolerance of A values of G1")},
    {9, QT_TRANSLATE_NOOP("FunctionsDialog", "Envelope (upper)"),
     QT_TRANSLATE_NOOP("FunctionsDialog", "Upper Envelope with tolerance of A values of G1")},
    {10, QT_TRANSLATE_NOOP("FunctionsDialog", "Exp."), QT_TRANSLATE_NOOP("FunctionsDialog", "A * exp(B * G1) + C")},
    {11, QT_TRANSLATE_NOOP("FunctionsDialog", "Spectrum (DFT)"),
     QT_TRANSLATE_NOOP("FunctionsDialog", "Discrete spectrum of G1: the magnitude at each frequency")},
    {12, QT_TRANSLATE_NOOP("FunctionsDialog", "Frequency"),
     QT_TRANSLATE_NOOP("FunctionsDialog", "Calculate the Frequency of G1 (minimum A in one cycle)")},
    {13, QT_TRANSLATE_NOOP("FunctionsDialog", "Integral"),
     QT_TRANSLATE_NOOP("FunctionsDialog", "A + (B * Sum of G1 * dt)")},
    {14, QT_TRANSLATE_NOOP("FunctionsDialog", "Kinetic Energy"), QT_TRANSLATE_NOOP("FunctionsDialog", "0.5*A*G1\u00b2")},
    {15, QT_TRANSLATE_NOOP("FunctionsDialog", "Linear"), QT_TRANSLATE_NOOP("FunctionsDialog", "A * G1 + B")},
    {16, QT_TRANSLATE_NOOP("FunctionsDialog", "Ln"), QT_TRANSLATE_NOOP("FunctionsDialog", "A * ln(B * G1)")},
    {17, QT_TRANSLATE_NOOP("FunctionsDialog", "Log10"), QT_TRANSLATE_NOOP("FunctionsDialog", "A * log10(B * G1)")},
    {18, QT_TRANSLATE_NOOP("FunctionsDialog", "Multiply"),
     QT_TRANSLATE_NOOP("FunctionsDialog", "(A * G1) * (B * G2)")},
    {19, QT_TRANSLATE_NOOP("FunctionsDialog", "Quadratic (y=Ax\u00b2+Bx+C)"),
     QT_TRANSLATE_NOOP("FunctionsDialog", "A*G1\u00b2+B*G1+C")},
    {20, QT_TRANSLATE_NOOP("FunctionsDialog", "Reciprocal (1/X)"),
     QT_TRANSLATE_NOOP("FunctionsDialog", "A / (G1 + B) + C")},
    {21, QT_TRANSLATE_NOOP("FunctionsDialog", "Sine"),
     QT_TRANSLATE_NOOP("FunctionsDialog", "A * sine(B * G1 + C) argument in radians")},
    {22, QT_TRANSLATE_NOOP("FunctionsDialog", "Square (X\u00b2)"),
     QT_TRANSLATE_NOOP("FunctionsDialog", "A * (B * G1)\u00b2")},
    {23, QT_TRANSLATE_NOOP("FunctionsDialog", "Square root"),
     QT_TRANSLATE_NOOP("FunctionsDialog", "A * sqrt(B * G1 + C)")},
    {24, QT_TRANSLATE_NOOP("FunctionsDialog", "Subtract"),
     QT_TRANSLATE_NOOP("FunctionsDialog", "(A * G1) - (B * G2)")},
    {25, QT_TRANSLATE_NOOP("FunctionsDialog", "Tan"),
     QT_TRANSLATE_NOOP("FunctionsDialog", "A * tan(B * G1 + C) argument in radians")},
    {26, QT_TRANSLATE_NOOP("FunctionsDialog", "Blood Pressure"),
     QT_TRANSLATE_NOOP("FunctionsDialog", "Calculate: Systolic, Diastolic, MAP and heart rate of G1")},
};

// Ids that take no time axis: 0, 2, 3, 5, 8, 9, 11, 12, 14 and 26.
constexpr quint32 NoTimeInputMask = (1u << 0) | (1u << 2) | (1u << 3) | (1u << 5) | (1u << 8) | (1u << 9) |
                                    (1u << 11) | (1u << 12) | (1u << 14) | (1u << 26);

}  // namespace

namespace FunctionCatalogue {

// The lookup goes by position and does not read m_Id, so a row must stand at the index its id
// names. The pointer refers to static storage: it stays valid for the whole run and must not be
// freed.
const FunctionCatalogueRow* Row(int id)
{
    if (id < 0 || id >= AnalysisFunction::DialogRowCount)
        return nullptr;
    return &Rows[id];
}

QString DisplayName(int id)
{
    const FunctionCatalogueRow* row = Row(id);
    // The context has to equal the one in the table's QT_TRANSLATE_NOOP marks, or the lookup
    // misses and gives back the English text. Because the table holds only source texts, a change
    // of language shows at the next call.
    return row ? QCoreApplication::translate("FunctionsDialog", row->m_Name) : QString();
}

QString Description(int id)
{
    const FunctionCatalogueRow* row = Row(id);
    // A bad id ends here as a null row, so the caller gets an empty string and needs no range
    // check of its own.
    return row ? QCoreApplication::translate("FunctionsDialog", row->m_Description) : QString();
}

FunctionInputs Inputs(int id)
{
    // The braces fill G2, A, B and C in that order. Id 19, the quadratic, gives one series and
    // three constants; id 7, the division, gives a second series and a factor for each of the two.
    switch (id) {
    case 0: case 2: case 3: case 13: case 15: case 16: case 17: case 22:
        return {false, true, true, false};
    case 4: case 10: case 19: case 20: case 21: case 23: case 25:
        return {false, true, true, true};
    case 8: case 9: case 12: case 14:
        return {false, true, false, false};
    case 1: case 7: case 18: case 24:
        return {true, true, true, false};
    default:  // 5, 6, 11, 26 and every id outside the list
        return {false, false, false, false};
    }
}

bool FunctionFlag(AnalysisFunctionId id)
{
    // Ids above the list leave before the shift below, which is undefined for a count of 32 or
    // more. They answer true, while the other lookups give nothing for them.
    if (id > 26)
        return true;
    if (id < 0)
        return false;
    // A set bit means "no time axis", hence the comparison with zero. Id 5 finds its bit set and
    // gives false; id 6 finds its bit clear and gives true.
    return (NoTimeInputMask & (1u << id)) == 0;
}

}  // namespace FunctionCatalogue
