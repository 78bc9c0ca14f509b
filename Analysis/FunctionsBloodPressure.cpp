// Oscillometric blood-pressure evaluation of a cuff deflation.
#include "Analysis/Functions.h"

#include "Analysis/FunctionsPrivate.h"
#include "Base/SciventaSignals.h"

#include <cmath>

using namespace AnalysisDetail;

namespace AnalysisDetail {

// Centred moving average over 2h + 1 samples, where h is half the window rounded down: a window of
// 10 gives h = 5 and averages 11 samples. The first and last samples enter no mean, so the
// shortest series that is filtered has 2h + 3 values.
std::vector<double> Filter(const std::vector<double>& x, int window)
{
    std::vector<double> y(x);
    const int n = int(x.size());
    const int h = std::max(window, 0) / 2;
    const int width = 2 * h + 1;
    // Too short for one centred mean: left as it is.
    if (n < 2 * h + 3)
        return y;
    double sum = 0.0;
    for (int k = 1; k <= 2 * h + 1; ++k)
        sum += x[size_t(k)];
    y[size_t(h + 1)] = sum / width;
    for (int c = h + 2; c <= n - h - 2; ++c) {
        sum = sum - x[size_t(c - h - 1)] + x[size_t(c + h)];
        y[size_t(c)] = sum / width;
    }
    // Positions without a full window repeat the nearest mean, which keeps the output as long as
    // the input and flat at both ends.
    for (int c = 0; c <= h; ++c)
        y[size_t(c)] = y[size_t(h + 1)];
    for (int c = n - h - 1; c < n; ++c)
        y[size_t(c)] = y[size_t(n - h - 2)];
    return y;
}

}  // namespace AnalysisDetail

CLockedList<double>* CFunctions::FilterSeries(const CLockedList<double>* list, int window)
{
    // A null list gives an empty list, not null. The caller receives the new list and must release
    // it.
    auto* out = new CLockedList<double>;
    if (!list)
        return out;
    const QList<double> in = list->copy();
    const std::vector<double> y = Filter(std::vector<double>(in.begin(), in.end()), window);
    out->setList(QList<double>(y.begin(), y.end()));
    return out;
}

void CFunctions::BloodPressure(CDataBranch* series)
{
    if (!series)
        return;
    CSciventaSignals* hub = Hub();
    const QString title = tr("Blood Pressure");
    auto improper = [&] {
        if (hub)
            hub->SignalGuiModallessMsg(title, tr("Improper blood pressure measurement."), true);
    };
    QList<double> xs, vs;
    const int count = series->CopyRange(0, -1, &xs, &vs);

    double highest = 0.0;
    int m = 0;
    for (int i = 0; i < count; ++i) {
        // The strict comparison keeps the first of several equal maxima. An empty series leaves 0
        // and fails the threshold below.
        if (vs.at(i) > highest) {
            highest = vs.at(i);
            m = i;
        }
    }
    if (highest < 170.0)
        return improper();
    const double period = series->m_Rate;
    if (!UsableInterval(period))
        return improper();
    // S samples per second; it must fit the series for the windows to mean anything.
    const double samplesPerSecond = std::trunc(1.0 / period);
    if (!(samplesPerSecond >= 1.0) || samplesPerSecond > count)
        return improper();
    const int s = int(samplesPerSecond);

    std::vector<double> p, x;
    // Evaluation starts one second after the highest pressure, so that only the deflation is
    // examined.
    for (int i = m + s; i < count; ++i) {
        p.push_back(vs.at(i));
        x.push_back(xs.at(i));
    }
    const int length = int(p.size());
    if (length <= 9 * s)
        return improper();
    const std::vector<double> baseline = Filter(p, 3 * s);
    // g equals the half width of the baseline filter, so this skips the start of the record, where
    // the baseline merely repeats its first mean.
    const int g = (3 * s) / 2;
    std::vector<double> oscillation, xo;
    for (int j = 0; j < length - g; ++j) {
        oscillation.push_back(p[size_t(j + g)] - baseline[size_t(j + g)]);
        xo.push_back(x[size_t(j + g)]);
    }
    const int w = int(std::trunc(0.1 * s));
    if (3 * w >= int(oscillation.size()))
        return improper();
    const std::vector<double> f1 = Filter(oscillation, w);
    // The smoother f2 decides where the curve turns, so that ripple does not count as beats. The
    // heights are read from the less damped f1 at the same index.
    const std::vector<double> f2 = Filter(f1, int(std::trunc(0.3 * s)));

    std::vector<double> peaks, peakX, troughs;
    const int end = int(f1.size());
    for (int i = 1;;) {
        while (i < end && f2[size_t(i)] > f2[size_t(i - 1)])
            ++i;
        if (i >= end)
            break;
        // i is the first sample that no longer rises: for f2 = 1, 3, 5, 4 it is index 3. Flat
        // stretches count as falling.
        peaks.push_back(f1[size_t(i)]);
        peakX.push_back(xo[size_t(i)]);
        while (i < end && !(f2[size_t(i)] > f2[size_t(i - 1)]))
            ++i;
        if (i >= end)
            break;
        troughs.push_back(f1[size_t(i)]);
    }
    // Peaks and troughs alternate starting with a peak, so at most one peak is left without its
    // trough.
    const size_t beats = std::min(peaks.size(), troughs.size());
    if (beats <= 20)
        return improper();
    std::vector<double> amplitudes(beats);
    for (size_t j = 0; j < beats; ++j)
        amplitudes[j] = peaks[j] - troughs[j];
    const std::vector<double> smooth = Filter(amplitudes, 10);

    double largest = 0.0;
    size_t top = 0;
    for (size_t j = 0; j < beats; ++j) {
        if (smooth[j] > largest) {
            largest = smooth[j];
            top = j;
        }
    }
    // Cuff pressure falls with time, so systolic lies before the largest amplitude and diastolic
    // after it. With a largest of 2.0 the walks stop at 1.1 and 1.2, or at the first and last
    // beat.
    size_t systolicBeat = top;
    while (systolicBeat > 0 && smooth[systolicBeat] > 0.55 * largest)
        --systolicBeat;
    size_t diastolicBeat = top;
    while (smooth[diastolicBeat] > 0.6 * largest && diastolicBeat + 1 < beats)
        ++diastolicBeat;
    // The pulse needs the peak two beats after the largest amplitude.
    if (top + 2 >= peakX.size())
        return improper();
    // Reads the cuff pressure from the baseline, which is free of the pulse, at the first sample
    // not earlier than the peak.
    auto pressureAt = [&](double peakTime, double* pressure) {
        for (int i = 0; i < length; ++i) {
            if (!(x[size_t(i)] < peakTime)) {
                *pressure = baseline[size_t(i)];
                return true;
            }
        }
        return false;
    };
    double systolic = 0.0, diastolic = 0.0;
    if (!pressureAt(peakX[systolicBeat], &systolic) || !pressureAt(peakX[diastolicBeat], &diastolic))
        return improper();
    const double mean = (2.0 * diastolic + systolic) / 3.0;
    // Spans two beats, hence 120 instead of 60 below: 1.6 seconds gives 75 beats per minute.
    const double beatTime = (peakX[top + 2] - peakX[top]) * period;
    if (!(beatTime > 0.0))
        return improper();
    const int pulse = TruncToInt(120.0 / beatTime);
    const QString mmHg = tr("mmHg");
    const QString text = QStringLiteral("%1  %2[%3]\n%4  %5[%6]\n%7  %8[%9]\n%10  %11[%12]")
                             .arg(tr("Systolic Pressure"), QString::number(TruncToInt(systolic)), mmHg,
                                  tr("Diastolic Pressure"), QString::number(TruncToInt(diastolic)), mmHg,
                                  tr("MAP (Mean Arterial Pressure)"), QString::number(TruncToInt(mean)), mmHg)
                             .arg(tr("Pulse:"), QString::number(pulse), tr("bpm"));
    if (hub)
        hub->SignalGuiModallessMsg(title, text, true);
}
