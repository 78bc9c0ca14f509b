#pragma once
// Deadlines for waits in tests. A test waits for an event or a state, never
// for a fixed time; the deadline is a bound far above the idle time, there
// only so that a hang fails instead of stalling the suite. On a busy or
// small machine, and under a sanitizer, everything takes longer, so every
// deadline is stretched by one factor: the sanitizer's slowdown times the
// machine's load per usable core. A missed deadline names what was awaited.
//
// Every test program includes this header first (sv_add_qtest), so the
// timeouts of QTRY_VERIFY, QTRY_COMPARE and their _WITH_TIMEOUT forms are
// stretched the same way.

#include "SanitizerScale.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

#include <sched.h>
#include <unistd.h>

#include <algorithm>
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
        QTest::qWait(5);
    }
    return true;
}

// A bounded window for a negative check ("nothing more arrives", "no second
// end"): there is no event to await when the point is that none comes, so it
// waits the window stretched for this machine, as late as a fault would show.
inline void Quiet(int idleMs)
{
    QTest::qWait(Ms(idleMs));
}

}  // namespace Deadline

// Fails the test function when `done` does not come true in time; the
// message names what was awaited.
#define SV_WAIT_FOR(done, idleMs, awaited)                                                                  \
    QVERIFY2(Deadline::WaitFor([&] { return bool(done); }, (idleMs), (awaited)),                           \
             qPrintable(QStringLiteral("still awaiting %1 (%2)").arg(QLatin1String(awaited), QLatin1String(#done))))

// The QTRY_ macros wait for their expression with the stretched deadline.
// Qt's own form waits twice as long again after a miss, only to say whether
// a longer deadline would have done: on a busy machine that turns a 2-minute
// miss into a 6-minute stall that the test runner kills as a hang, without
// a word about what was awaited. Here a miss fails at its deadline.
#undef QTRY_IMPL
#define QTRY_IMPL(expr, timeout)                                                                            \
    const int qt_test_timeoutValue = Deadline::Ms(timeout);                                                 \
    const int qt_test_step = qt_test_timeoutValue < 350 ? qt_test_timeoutValue / 7 + 1 : 50;               \
    {                                                                                                       \
        QTRY_LOOP_IMPL((expr), qt_test_timeoutValue, qt_test_step);                                         \
    }                                                                                                       \
    if (!(expr))                                                                                            \
        qWarning("Deadline of %d ms passed while awaiting %s", qt_test_timeoutValue, #expr);
