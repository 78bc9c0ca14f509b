#pragma once

// Periods and waits are written in the milliseconds the program really uses;
// tests shrink them all at once with SetScale so the suite stays fast.
namespace Timing {
int Ms(int milliseconds);
void SetScale(double scale);
double Scale();
}  // namespace Timing
