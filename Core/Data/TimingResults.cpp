/*
 * Turns light gate events into times, velocities and accelerations, by two routes.
 * ComputeTimingResult collects single edges per gate until a mode has all it needs, while
 * ComputeLinkTimingResult receives intervals and times as arguments. Both number their modes as 10
 * x method + measurement and keep the previous passage and the event count in the same members.
 * Each therefore needs its reset call before a new series: a negative gate for the first, mode 255
 * for the second.
 */
#include "Core/Data/DataManager.h"
#include "Core/Data/SetupInfo.h"

#include <cmath>
#include <cstdlib>

namespace {
constexpr double kMicro = 1000000.0;
constexpr double kNoTallyonResult = -1.0;
constexpr double kNoLinkResult = 0.0;
constexpr double kLinkPassage = -2000.0;

// A quotient, or false when it would not be a finite number: a zero
// interval gives no result rather than an infinite one.
bool Divide(double num, double den, double* out)
{
    // On failure *out keeps its old value, so callers return a marker of their own.
    if (den == 0.0)
        return false;
    const double q = num / den;
    // Catches overflow from a tiny divisor and NaN operands.
    if (!std::isfinite(q))
        return false;
    *out = q;
    return true;
}

// Timing mode from the set-up: 10 x method + measurement; -1 for none.
int TimingMode(const CSetupInfo* setup)
{
    if (!setup)
        return -1;
    const int measurement = setup->m_nTimingMeasurement;
    const int method = setup->m_nTimingMethod;
    if (measurement < 0 || measurement > 2 || method < 0 || method > 2)
        return -1;
    // Pendulum acceleration has no calculation below, so it counts as no mode.
    if (measurement == 2 && method == 2)
        return -1;
    return 10 * method + measurement;
}
}  // namespace

double CDataManager::ComputeTimingResult(int gate, qint64 time, int edge, ILogger* logger, bool* ready)
{
    Q_UNUSED(logger);
    if (gate < 0) {
        // A time of -1 means that the edge has not been seen, which leaves 0 usable as a time.
        m_GateTimes = QVector<QPair<qint64, qint64>>(TimingGates, qMakePair(qint64(-1), qint64(-1)));
        m_FirstGate = -1;
        m_SecondGate = -1;
        m_PrevEventTime = -1.0;
        m_PrevVelocity = -1.0;
        m_PrevMidTime = -1.0;
        m_EventCount = 0;
        return kNoTallyonResult;
    }
    // Before the first reset the table is empty: every event is refused.
    if (gate >= TimingGates || gate >= m_GateTimes.size())
        return kNoTallyonResult;

    // A repeated edge overwrites the earlier time of the same kind.
    if (edge != 0)
        m_GateTimes[gate].second = time;
    else
        m_GateTimes[gate].first = time;
    // The first two different gates to report become F and S until the next reset. Times of a
    // third gate are stored but not used.
    if (m_FirstGate == -1)
        m_FirstGate = gate;
    else if (m_SecondGate == -1 && gate != m_FirstGate)
        m_SecondGate = gate;

    const CSetupInfo* setup = Setup();
    const int mode = TimingMode(setup);
    const double W = setup ? setup->m_dFlagWidth : 0.0;
    const double L = setup ? setup->m_dGateDistance : 0.0;
    const int F = m_FirstGate;
    const int S = m_SecondGate;
    auto a = [this](int g) { return m_GateTimes[g].first; };
    auto b = [this](int g) { return m_GateTimes[g].second; };
    auto clear = [this](int g) { m_GateTimes[g] = qMakePair(qint64(-1), qint64(-1)); };
    // *ready is only ever set to true here; the caller must clear it before the call.
    auto setReady = [ready]() {
        if (ready)
            *ready = true;
    };
    double result = kNoTallyonResult;

    switch (mode) {
    case 0:
    case 1:
    case 2: {
        if (a(F) == -1 || b(F) == -1)
            return kNoTallyonResult;
        const double dt = std::abs(double(a(F)) - double(b(F))) / kMicro;
        if (mode == 0) {
            result = dt;
            setReady();
        } else if (mode == 1) {
            // With a 3 cm flag and edges 50000 microseconds apart, 0.03 m / 0.05 s gives 0.6 m/s.
            if (Divide(W / 100.0, dt, &result))
                setReady();
            else
                result = kNoTallyonResult;
        } else {
            double v = 0.0;
            if (!Divide(W / 100.0, dt, &v)) {
                // A zero blocking time has no velocity; the passage is skipped.
                clear(F);
                return kNoTallyonResult;
            }
            // Until there is an acceleration, the blocking time is returned and *ready stays
            // untouched, so *ready tells the two apart.
            result = dt;
            if (m_PrevMidTime < 0 || m_PrevVelocity < 0) {
                m_PrevVelocity = v;
                m_PrevMidTime = a(F);
            } else if (double(a(F)) != m_PrevMidTime) {
                const double mid = (double(a(F)) + double(b(F))) * 0.5;
                double acc = 0.0;
                if (Divide(v - m_PrevVelocity, (mid - m_PrevMidTime) / kMicro, &acc)) {
                    result = acc;
                    setReady();
                }
                m_PrevVelocity = v;
                m_PrevMidTime = mid;
            }
        }
        // Without this the next edge would be paired with one from the finished passage.
        clear(F);
        return result;
    }
    case 10:
    case 11:
    case 21:
    case 12: {
        // S is tested first because a(S) would otherwise index the table with -1.
        if (S == -1 || a(F) == -1 || b(F) == -1 || a(S) == -1 || b(S) == -1)
            return kNoTallyonResult;
        const double t12 = (double(a(S)) - double(a(F))) / kMicro;
        bool ok = true;
        if (mode == 10) {
            result = t12;
        } else if (mode == 11 || mode == 21) {
            ok = Divide(L / 100.0, t12, &result);
        } else {
            const double t1 = std::abs(double(b(F)) - double(a(F))) / kMicro;
            const double t2 = std::abs(double(b(S)) - double(a(S))) / kMicro;
            double v1 = 0.0, v2 = 0.0;
            // Both gate velocities come from the flag width: the flag, not
            // the gate distance, is what blocks the second gate.
            ok = Divide(W / 100.0, t1, &v1) && Divide(W / 100.0, t2, &v2) &&
                 Divide(v2 - v1, (2.0 * std::abs(t12) + t2 - t1) * 0.5, &result);
        }
        // Cleared even when a division failed, so the next pair starts fresh; F and S keep their
        // gates.
        clear(F);
        clear(S);
        if (!ok)
            return kNoTallyonResult;
        setReady();
        return result;
    }
    case 20: {
        if (a(F) == -1)
            return kNoTallyonResult;
        // A full swing passes the gate twice, so odd events from the third on give a period:
        // passages at 0, 1 and 2 s give 2 s at the third.
        m_EventCount += 1;
        if (m_EventCount == 1) {
            m_PrevEventTime = a(F);
        } else if (m_EventCount % 2 == 1) {
            result = (double(a(F)) - m_PrevEventTime) / kMicro;
            m_PrevEventTime = a(F);
            setReady();
        }
        // Keeps the other edge of this passage from being counted as a new event.
        m_GateTimes[F].first = -1;
        return result;
    }
    default:
        return kNoTallyonResult;
    }
}

double CDataManager::ComputeLinkTimingResult(quint8 mode, double a, double b, double c, double d, double e,
                                             ILogger* logger)
{
    if (!logger)
        return kNoLinkResult;
    if (mode == 255) {
        // m_PrevEventTime needs no reset here, since the first event in mode 20 overwrites it.
        m_PrevMidTime = -1.0;
        m_PrevVelocity = -1.0;
        m_EventCount = 0;
        return kNoLinkResult;
    }
    const CSetupInfo* setup = Setup();
    const double W = setup ? setup->m_dFlagWidth : 0.0;
    const double L = setup ? setup->m_dGateDistance : 0.0;
    double result = 0.0;
    switch (mode) {
    case 0:
        return a;
    case 1:
        return Divide(W / 1000.0, a, &result) ? result : kLinkPassage;
    case 10:
        return b;
    case 11:
    case 21:
        return Divide(L / 100.0, b, &result) ? result : kLinkPassage;
    case 12: {
        double v1 = 0.0, v2 = 0.0;
        // The same midpoint formula as above, with a and c as the two blocking times and b as the
        // time between the gates.
        if (Divide(W / 1000.0, c, &v2) && Divide(W / 1000.0, a, &v1) &&
            Divide(v2 - v1, (c + 2.0 * b - a) * 0.5, &result))
            return result;
        return kLinkPassage;
    }
    case 2: {
        double v = 0.0;
        // A failed velocity returns before the stored passage is touched, so the next one is
        // compared with the last usable passage.
        if (!Divide(W / 100.0, e - d, &v))
            return kLinkPassage;
        if (m_PrevMidTime < 0 || m_PrevVelocity < 0) {
            m_PrevVelocity = v;
            m_PrevMidTime = (d + e) * 0.5;
            return kLinkPassage;
        }
        if (a - m_PrevMidTime == 0.0)
            return kLinkPassage;
        const double mid = (d + e) * 0.5;
        const bool ok = Divide(v - m_PrevVelocity, mid - m_PrevMidTime, &result);
        // Stored even when the division failed, so the next passage is measured from this one.
        m_PrevVelocity = v;
        m_PrevMidTime = mid;
        return ok ? result : kLinkPassage;
    }
    case 20:
        // Counts as in mode 20 above but without scaling: e = 1, 2, 3 returns -1, -1, 2.
        m_EventCount += 1;
        if (m_EventCount == 1) {
            m_PrevEventTime = e;
            return -1.0;
        }
        if (m_EventCount % 2 == 1) {
            result = e - m_PrevEventTime;
            m_PrevEventTime = e;
            return result;
        }
        return -1.0;
    default:
        return kNoLinkResult;
    }
}
