#pragma once
#include "Base/ShellExport.h"

// Periods and waits are written in the milliseconds the program really uses;
// tests shrink them all at once with SetScale so the suite stays fast.
namespace Timing {
SV_SHELL_EXPORT int Ms(int milliseconds);
SV_SHELL_EXPORT void SetScale(double scale);  // exported for the plug-in's test (tests/app/tst_videoplugin)
double Scale();
}  // namespace Timing
