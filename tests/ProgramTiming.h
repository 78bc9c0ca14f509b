#pragma once
// The program's own periods and waits in tests. A test shortens them so the
// suite stays fast, but a busy machine slows the simulator and the program
// alike: the periods are stretched with the machine's load, so a wait keeps
// its proportion to the answer it waits for and does not run out merely
// because the machine is busy.
//
// Unlike a deadline, a period is not a bound that is only reached on a
// fault: every acknowledgement wait, pause and quiet window of a test is
// spent in full, so each factor here lengthens the whole test. Both parts
// are therefore small and capped. Most of a period is spent waiting, not
// computing, so a sanitizer, which slows the computing, earns an allowance of
// 2-3 rather than the 10-25 a deadline gets. Past a load of 3 per core, or a
// stretch of 4 in all, the stretched waits are already far above any
// scheduling latency, and a test pinned to one busy core (whose load per
// core reads as the whole machine's) would otherwise take several times its
// idle length.

#include "App/Base/Timing.h"
#include "Deadline.h"

#include <algorithm>

namespace ProgramTiming {

#if defined(SV_SANITIZED_BUILD) && defined(SV_THREAD_SANITIZED)
constexpr double kSanitizerAllowance = 3.0;
#elif defined(SV_SANITIZED_BUILD)
constexpr double kSanitizerAllowance = 2.0;
#else
constexpr double kSanitizerAllowance = 1.0;
#endif
constexpr double kLoadCap = 3.0;
constexpr double kStretchCap = 4.0;

// The factor the program's periods are stretched by on this machine.
inline double Stretch()
{
    return std::min(kStretchCap, kSanitizerAllowance * std::min(kLoadCap, Deadline::LoadScale()));
}

// The program's periods at `fraction` of their real length, stretched for this machine.
inline double Scale(double fraction)
{
    return fraction * Stretch();
}

inline void Shorten(double fraction)
{
    Timing::SetScale(Scale(fraction));
}

// For a stretch of a test in which a program wait is bounded by computing
// rather than by the line (a closing link waits for the parser to take what
// arrived): there the sanitizer's whole slowdown counts. The periods are at
// `fraction` of their real length, stretched so, until the object goes.
class CComputeBound
{
public:
    explicit CComputeBound(double fraction) : m_Restore(Timing::Scale())
    {
        Timing::SetScale(fraction * kSanitizerScale * std::min(kLoadCap, Deadline::LoadScale()));
    }
    ~CComputeBound() { Timing::SetScale(m_Restore); }
    CComputeBound(const CComputeBound&) = delete;
    CComputeBound& operator=(const CComputeBound&) = delete;

private:
    double m_Restore;
};

// A window in which nothing may happen, in the program's own time: that time
// is already stretched for this machine, so it is not stretched again.
inline void Quiet(int programMs)
{
    QTest::qWait(Timing::Ms(programMs));
}

}  // namespace ProgramTiming
