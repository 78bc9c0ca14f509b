#include "Analysis/Functions.h"

CDataBranch* CFunctions::Calculate(short, int, bool, int, int, int, bool, double, double, double,
                                   QString&, QString&)
{
    return nullptr;
}

void CFunctions::BloodPressure(CDataBranch*) {}
