#pragma once
// Time in tests, one way for every test program (included first in each
// source by sv_add_qtest). Two kinds of wait, stretched differently:
//
// - A deadline is a bound far above the idle time, there only so that a hang
//   fails instead of stalling the suite; it is reached only on a fault. On a
//   busy or small machine, and under a sanitizer, everything takes longer,
//   so a deadline is stretched by the sanitizer's slowdown times the load per
//   usable core (Deadline::Ms, SV_WAIT_FOR, every QTRY_ timeout). A missed
//   deadline names what was awaited.
//
// - A period is spent in full every time: the program's own periods
//   (acknowledgement waits, checks, pauses; Base/Timing.h) and the quiet
//   windows in which nothing may happen. Each factor on them lengthens the
//   whole test, so their stretch is small and capped (Deadline::Stretch):
//   most of a period is spent waiting, not computing, so a sanitizer earns
//   an allowance of 2-3 rather than the 10-25 a deadline gets. Past a load of
//   3 per core, or a stretch of 4 in all, the waits are already far above any
//   scheduling latency, and a test pinned to one busy core (whose load per
//   core reads as the whole machine's) would otherwise take several times
//   its idle length.
//
// Tests shorten the program's periods with Shorten or a ScopedPeriods, which
// stretch them with the machine so a wait keeps its proportion to the answer
// it waits for. A quiet window measured in the program's periods is
// QuietPeriods (those periods are already stretched); one in the test's own
// milliseconds is Quiet.

#include "Base/Timing.h"
#include "SanitizerScale.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>

namespace Deadline {

// Runnable threads per core this process may use, from the one-minute load
// average and the cores it is allowed on (fewer under taskset), at least 1.
inline double LoadPerCore()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return 1.0;
    bool ok = false;
    const double load = f.readLine().split(' ').value(0).toDouble(&ok);
    cpu_set_t set;
    CPU_ZERO(&set);
    int cores = 0;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        cores = CPU_COUNT(&set);
    if (cores <= 0)
        cores = int(std::max(1L, sysconf(_SC_NPROCESSORS_ONLN)));
    return ok ? std::max(1.0, load / cores) : 1.0;
}

// The factor every deadline is stretched by, worked out once per test
// program. SV_DEADLINE_SCALE overrides it (a number, e.g. for a machine whose
// load average does not show what slows it).
inline double Scale()
{
    static const double scale = [] {
        bool ok = false;
        const double forced = qEnvironmentVariable("SV_DEADLINE_SCALE").toDouble(&ok);
        if (ok && forced > 0)
            return forced;
        // Past 8 a busy machine is overloaded rather than slow; the bound
        // keeps a real hang from stalling the suite for too long.
        return kSanitizerScale * std::min(8.0, LoadPerCore());
    }();
    return scale;
}

// The machine's part of Scale(), without the sanitizer's (at least 1).
inline double LoadScale()
{
    return std::max(1.0, Scale() / kSanitizerScale);
}

// A deadline of `idleMs` on an idle machine, stretched for this one.
inline int Ms(int idleMs)
{
    if (idleMs <= 0)
        return idleMs;
    return int(std::min(double(INT_MAX / 4), std::ceil(idleMs * Scale())));
}

// Processes events until done() holds or the stretched deadline passes;
// on a miss it logs what was awaited (say it as "the ... ") and answers false.
inline bool WaitFor(const std::function<bool()>& done, int idleMs, const char* awaited)
{
    QElapsedTimer clock;
    clock.start();
    const int limit = Ms(idleMs);
    while (!done()) {
        if (clock.elapsed() > limit) {
            if (done())
                return true;
            qWarning("Deadline of %d ms passed (%d ms on an idle machine) while awaiting %s", limit, idleMs,
                     awaited);
            return false;
        }
        QTest::qWait(clock.elapsed() < 350 ? 5 : 50);
    }
    return true;
}

#if defined(SV_SANITIZED_BUILD) && defined(SV_THREAD_SANITIZED)
constexpr double kSanitizerAllowance = 3.0;
#elif defined(SV_SANITIZED_BUILD)
constexpr double kSanitizerAllowance = 2.0;
#else
constexpr double kSanitizerAllowance = 1.0;
#endif
constexpr double kLoadCap = 3.0;
constexpr double kStretchCap = 4.0;

// The small, capped factor periods and quiet windows are stretched by.
inline double Stretch()
{
    return std::min(kStretchCap, kSanitizerAllowance * std::min(kLoadCap, LoadScale()));
}

// A quiet window for a negative check ("nothing more arrives", "no second
// end"): there is no event to await when the point is that none comes, so
// the window of `idleMs` is spent in full, stretched a little for this
// machine.
inline void Quiet(int idleMs)
{
    QTest::qWait(int(std::ceil(idleMs * Stretch())));
}

// A quiet window of `programMs` in the program's own (shortened, already
// stretched) time, so it is not stretched again.
inline void QuietPeriods(int programMs)
{
    QTest::qWait(Timing::Ms(programMs));
}

// The program's periods at `fraction` of their real length, stretched for
// this machine. For a whole test program (initTestCase); within a test
// function use ScopedPeriods.
inline void Shorten(double fraction)
{
    Timing::SetScale(fraction * Stretch());
}

// What bounds a program wait in a stretch of a test: the line (the logger's
// answer, a timer), or computing (a closing link waits for the parser to take
// what arrived), where the sanitizer's whole slowdown counts. Exact: no
// stretch, for a test that checks the lengths of the periods themselves.
enum class Bound { Line, Computing, Exact };

// The program's periods at `fraction` of their real length, stretched for
// this machine, until the object goes; then as they were.
class ScopedPeriods
{
public:
    explicit ScopedPeriods(double fraction, Bound bound = Bound::Line) : m_Restore(Timing::Scale())
    {
        if (bound == Bound::Computing)
            Timing::SetScale(fraction * kSanitizerScale * std::min(kLoadCap, LoadScale()));
        else if (bound == Bound::Exact)
            Timing::SetScale(fraction);
        else
            Shorten(fraction);
    }
    ~ScopedPeriods() { Timing::SetScale(m_Restore); }
    ScopedPeriods(const ScopedPeriods&) = delete;
    ScopedPeriods& operator=(const ScopedPeriods&) = delete;

private:
    double m_Restore;
};

}  // namespace Deadline

// Fails the test function when `done` does not come true in time; the
// message names what was awaited.
#define SV_WAIT_FOR(done, idleMs, awaited)                                                                  \
    QVERIFY2(Deadline::WaitFor([&] { return bool(done); }, (idleMs), (awaited)),                           \
             qPrintable(QStringLiteral("still awaiting %1 (%2)").arg(QLatin1String(awaited), QLatin1String(#done))))

// Waits for a condition with a stretched deadline, then checks it as
// QVERIFY/QCOMPARE do. Unlike Qt's own QTRY_ forms, which wait twice as long
// again after a miss only to say whether a longer deadline would have done
// (on a busy machine a 2-minute miss becomes a 6-minute stall that the test
// runner kills as a hang, without a word about what was awaited), a miss
// fails at its deadline and names the expression.
#define SV_TRY_VERIFY2_WITH_TIMEOUT(expr, messageExpression, idleMs)                                        \
    do {                                                                                                    \
        Deadline::WaitFor([&]() -> bool { return bool(expr); }, (idleMs), #expr);                           \
        QVERIFY2(expr, messageExpression);                                                                  \
    } while (false)
#define SV_TRY_VERIFY_WITH_TIMEOUT(expr, idleMs)                                                            \
    do {                                                                                                    \
        Deadline::WaitFor([&]() -> bool { return bool(expr); }, (idleMs), #expr);                           \
        QVERIFY(expr);                                                                                      \
    } while (false)
#define SV_TRY_COMPARE_WITH_TIMEOUT(expr, expected, idleMs)                                                 \
    do {                                                                                                    \
        Deadline::WaitFor([&]() -> bool { return bool((expr) == (expected)); }, (idleMs),                   \
                          #expr " == " #expected);                                                          \
        QCOMPARE(expr, expected);                                                                           \
    } while (false)

// The QTRY_ spellings are these, with Qt's default of 5 s on an idle machine.
#undef QTRY_VERIFY2_WITH_TIMEOUT
#undef QTRY_VERIFY2
#undef QTRY_VERIFY_WITH_TIMEOUT
#undef QTRY_VERIFY
#undef QTRY_COMPARE_WITH_TIMEOUT
#undef QTRY_COMPARE
#define QTRY_VERIFY2_WITH_TIMEOUT(expr, messageExpression, timeout)                                         \
    SV_TRY_VERIFY2_WITH_TIMEOUT(expr, messageExpression, timeout)
#define QTRY_VERIFY2(expr, messageExpression) SV_TRY_VERIFY2_WITH_TIMEOUT(expr, messageExpression, 5000)
#define QTRY_VERIFY_WITH_TIMEOUT(expr, timeout) SV_TRY_VERIFY_WITH_TIMEOUT(expr, timeout)
#define QTRY_VERIFY(expr) SV_TRY_VERIFY_WITH_TIMEOUT(expr, 5000)
#define QTRY_COMPARE_WITH_TIMEOUT(expr, expected, timeout) SV_TRY_COMPARE_WITH_TIMEOUT(expr, expected, timeout)
#define QTRY_COMPARE(expr, expected) SV_TRY_COMPARE_WITH_TIMEOUT(expr, expected, 5000)
