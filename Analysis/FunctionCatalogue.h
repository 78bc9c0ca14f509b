#pragma once
#include "Core/Data/AnalysisFunctionIds.h"

#include <QString>
#include <QtGlobal>

// What the math function dialog shows and enables for each analysis
// function. Widget-free: the dialog reads it.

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
