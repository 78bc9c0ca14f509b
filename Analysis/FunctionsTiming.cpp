// Photogate timing: times, velocities and accelerations from gate signals.
#include "Analysis/Functions.h"

#include "Analysis/FunctionsPrivate.h"
#include "Base/Helpers.h"

#include <cmath>

using namespace AnalysisDetail;

namespace {

// The macro only marks the text for translation; tr() looks it up at run time. TimingAnalysis
// returns it whenever there is no result to show.
const char* const VerifyText =
    QT_TRANSLATE_NOOP("CFunctions", "Please verify data displayed matches selected measurement and/or method");

// Blocked above the threshold, clear below it; the threshold itself changes nothing.
const double Threshold = double(2.5f);

// One gate's pulse: start and end sample indexes.
struct PulseTracker
{
    // The initial pair has end after start, so Feed can open a pulse, while Started() is still
    // false.
    double start = -2.0;
    double end = -1.0;

    // True when this sample ended a pulse.
    bool Feed(double value, int i)
    {
        // Opens a pulse only if none is open, so start keeps the first blocked sample. For 0, 5,
        // 5, 0 the pulse starts at 1 and ends at 3, which makes 2 samples.
        if (value > Threshold && end > start)
            start = i;
        if (value < Threshold && start > end) {
            end = i;
            return true;
        }
        return false;
    }
    // Also true for a fresh or cleared tracker, so it proves a finished pulse only together with
    // Started().
    bool Complete() const { return end > start; }
    bool Started() const { return start > -1.0; }
    double Samples() const { return end - start; }
    // Twice the middle of the pulse; accelerationOf halves the difference.
    double Middle2() const { return start + end; }
    // Call this only after a completed pulse. The old end stays above -1 and lets Feed open the
    // next one; with both at -1 no pulse could ever start.
    void ClearStart() { start = -1.0; }
};

// The shorter the sample interval, the more decimals are worth showing: 0.02 s gives 2, 0.001 s
// gives 3.
int DecimalsFor(double dt)
{
    if (dt >= 0.1)
        return 1;
    if (dt >= 0.01)
        return 2;
    if (dt >= 0.001)
        return 3;
    if (dt >= 0.0005)
        return 4;
    return 5;
}

// One line of results: "label number unit,  number unit, ...".
class ResultLine
{
public:
    ResultLine(const char* label, const QString& unit, int decimals)
        : m_Label(QString::fromLatin1(label)), m_Unit(unit), m_Decimals(decimals)
    {
    }
    // A value over zero samples (or a zero interval) is no measurement: it is
    // left out, the rest of the line stays.
    void Add(double value)
    {
        // A skipped value leaves the text untouched, so a line without a usable value stays empty,
        // without even its label. TimingAnalysis relies on this to detect that nothing was
        // measured.
        if (!std::isfinite(value))
            return;
        m_Text += (m_Text.isEmpty() ? m_Label : QStringLiteral(",  ")) + FormatNumber(value, m_Decimals, false, false) +
                  m_Unit;
    }
    const QString& Text() const { return m_Text; }

private:
    QString m_Label;
    QString m_Unit;
    int m_Decimals;
    QString m_Text;
};

}  // namespace

// Runs the chosen method over the inclusive range first..last and returns the result lines. Width
// and distance come in centimetres and are converted to metres, which the velocities need.
QString CFunctions::TimingAnalysis(CDataBranch* firstGate, CDataBranch* secondGate, int first, int last,
                                   TimingMethodId method, double width, double distance)
{
    const QString verify = tr(VerifyText);
    if (!firstGate)
        return verify;
    QList<double> x1, g1;
    const int n = firstGate->CopyRange(0, -1, &x1, &g1);
    ClampRange(first, last, n);
    const bool twoGates = (method >= 10 && method <= 19) || method == 21;
    QList<double> g2;
    if (twoGates) {
        // One series given for both gates would only time a gate against itself.
        if (!secondGate || secondGate == firstGate || secondGate->m_Key == firstGate->m_Key)
            return verify;
        QList<double> x2;
        // Both gates are read with the same index and the first gate's interval, so their sample
        // counts must match.
        if (secondGate->CopyRange(0, -1, &x2, &g2) != n)
            return verify;
    }
    const double dt = firstGate->m_Rate;
    if (!UsableInterval(dt))
        return verify;
    const int decimals = DecimalsFor(dt);
    const double w = width / 100.0;
    const double d = distance / 100.0;
    const QString seconds = tr("s");
    const QString speed = tr("m/s");
    const QString acceleration = tr("m/s\u00b2");

    QString text;
    // Divisions by zero samples give inf or NaN, which the lines leave out.
    auto velocity = [&](const PulseTracker& t) { return w / (t.Samples() * dt); };
    // Velocity change over the time between the pulse middles. With dt 0.01 and w 0.05, pulses
    // 10..20 and 50..55 give 0.5 and 1.0 m/s; the middles are 0.5 * 0.01 * (105 - 30) = 0.375 s
    // apart, so the result is 1.33.
    auto accelerationOf = [&](const PulseTracker& a, const PulseTracker& b) {
        return (velocity(b) - velocity(a)) / (0.5 * dt * (b.Middle2() - a.Middle2()));
    };

    switch (method) {
    // Each finished pulse adds one value: how long the gate was blocked, or the width divided by
    // that time. A pulse still open at the end of the range is not counted.
    case 0:
    case 1: {
        ResultLine line(method == 0 ? "t = " : "v = ", method == 0 ? seconds : speed, decimals);
        PulseTracker gate;
        for (int i = first; i <= last; ++i)
            if (gate.Feed(g1.at(i), i))
                line.Add(method == 0 ? gate.Samples() * dt : velocity(gate));
        text = line.Text();
        break;
    }
    case 2: {
        ResultLine line("a = ", acceleration, decimals);
        PulseTracker one, two;
        for (int i = first; i <= last; ++i) {
            // Pulses of the single gate are taken in pairs: once the first is finished, samples go
            // to the second tracker.
            if (one.Started() && one.Complete())
                two.Feed(g1.at(i), i);
            else
                one.Feed(g1.at(i), i);
            if (two.Complete() && two.Started()) {
                line.Add(accelerationOf(one, two));
                // Clearing both makes the next pulse the first of a new pair, so pulses 1 and 2
                // belong together, then 3 and 4.
                one.ClearStart();
                two.ClearStart();
            }
        }
        text = line.Text();
        break;
    }
    case 10:
    case 11:
    case 12: {
        ResultLine line(method == 12 ? "a = " : (method == 10 ? "t = " : "v = "),
                        method == 12 ? acceleration : (method == 10 ? seconds : speed), decimals);
        PulseTracker one, two;
        auto pairResult = [&] {
            // Signed distance between the two starts: the velocity is negative when the second
            // gate was blocked first, while the time drops the sign.
            const double between = two.start - one.start;
            if (method == 10)
                return std::fabs(between) * dt;
            return d / (between * dt);
        };
        for (int i = first; i <= last; ++i) {
            one.Feed(g1.at(i), i);
            two.Feed(g2.at(i), i);
            // Waits until both pulses have ended, because the acceleration needs both widths.
            if (one.Complete() && two.Complete() && one.Started() && two.Started()) {
                if (method == 12) {
                    const double a = accelerationOf(one, two);
                    // Swapping the pulses does not change what accelerationOf returns, so the sign
                    // for motion from the second gate to the first is set here, matching the
                    // velocity.
                    line.Add(one.start > two.start ? -a : a);
                } else {
                    line.Add(pairResult());
                }
                one.ClearStart();
                two.ClearStart();
            }
        }
        // Times and velocities need only the starts, so a last pair whose pulses have not both
        // ended still counts. The acceleration needs the ends and is left out.
        if (method != 12 && one.Started() && two.Started())
            line.Add(pairResult());
        text = line.Text();
        break;
    }
    case 20: {
        ResultLine line("t = ", seconds, decimals);
        QList<int> rising;
        // A range that begins above the threshold counts its first such sample as a rising edge.
        bool clear = true;
        for (int i = first; i <= last; ++i) {
            const double v = g1.at(i);
            if (v > Threshold && clear)
                rising.append(i);
            if (v > Threshold)
                clear = false;
            else if (v < Threshold)
                clear = true;
        }
        // A value spans two rising edges and the next begins where it ended: edges 100, 150, 200,
        // 250, 300 with dt 0.01 give 1.0 and 1.0.
        for (int k = 2; k < rising.size(); k += 2)
            line.Add((rising.at(k) - rising.at(k - 2)) * dt);
        text = line.Text();
        break;
    }
    case 21: {
        ResultLine one("v1 = ", speed, decimals), two("v2 = ", speed, decimals);
        PulseTracker gate1, gate2;
        for (int i = first; i <= last; ++i) {
            if (gate1.Feed(g1.at(i), i))
                one.Add(velocity(gate1));
            if (gate2.Feed(g2.at(i), i))
                two.Add(velocity(gate2));
        }
        // With one gate silent the line break stays, so v2 remains on the second row; with both
        // silent the text stays empty.
        if (!one.Text().isEmpty() || !two.Text().isEmpty())
            text = one.Text() + QStringLiteral("\n") + two.Text();
        break;
    }
    // Method numbers without a case leave the text empty and so return the verify text.
    default:
        break;
    }
    if (text.isEmpty())
        return verify;
    return text;
}
