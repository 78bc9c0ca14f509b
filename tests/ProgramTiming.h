#pragma once
// The program's own periods and waits in tests. A test shortens them so the
// suite stays fast, but a busy machine slows the simulator and the program
// alike: the periods are stretched with the same load factor as every
// deadline, so a wait keeps its proportion to the answer it waits for and
// does not run out merely because the machine is busy.

#include "App/Base/Timing.h"
#include "Deadline.h"

namespace ProgramTiming {

// The program's periods at `fraction` of their real length, stretched for this machine.
inline double Scale(double fraction)
{
    return fraction * Deadline::Scale();
}

inline void Shorten(double fraction)
{
    Timing::SetScale(Scale(fraction));
}

// A window in which nothing may happen, in the program's own time: that time
// is already stretched for this machine, so it is not stretched again.
inline void Quiet(int programMs)
{
    QTest::qWait(Timing::Ms(programMs));
}

}  // namespace ProgramTiming
