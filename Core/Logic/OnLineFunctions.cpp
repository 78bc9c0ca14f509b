/*
 * Extends the result series of live functions as their inputs grow. AddFunction fills a record,
 * and a later pass of CalculateNewSamples hands each record in use to Calculate, which picks the
 * method for its function id. That method reads input through ReadSamples and collects results in
 * m_OutX and m_OutY, and Flush appends them to the result series in one call. The record carries
 * its own progress (last index used, running value, scan state), so a pass goes on where the one
 * before ended. Registration and pass both hold the table's mutex.
 */
#include "Core/Logic/OnLineFunctions.h"

#include "Core/Data/DataBranch.h"
#include "Core/Data/SampleFormulas.h"

#include <algorithm>

namespace {
// Samples [from, to) of a series into x and y; answers how many were read.
int ReadSamples(const CDataBranch* b, int from, int to, QVector<double>& x, QVector<double>& y)
{
    x.clear();
    y.clear();
    int at = std::max(from, 0);
    // AppendChunk may deliver less than asked for, so the loop asks again from where it stopped. A
    // chunk of zero or less ends it, and callers must work with the count really read.
    while (at < to) {
        const int got = b->AppendChunk(at, to - at, &x, &y);
        if (got <= 0)
            break;
        at += got;
    }
    return x.size();
}
}  // namespace

CCalculateOnLineFunctions::CCalculateOnLineFunctions(COnLineFunctionTable* table, QObject* parent)
    : QObject(parent), m_pTable(table)
{
}

int CCalculateOnLineFunctions::AddFunction(int g1Kind, int g2Kind, int g1Sensor, int g2Sensor, quint8 g1Format,
                                           quint8 g2Format, int g1Measurement, int g2Measurement,
                                           const QString& name, const QString& unit, qint16 unitPrefix, qint16 id,
                                           double a, double b, double c, int g1Key, int g2Key, quint8 g1Time,
                                           quint8 g2Time)
{
    if (!m_pTable)
        return 0;
    // The pass takes the same mutex, so it cannot meet a half-filled record.
    CLock lock(&m_pTable->m_Mutex);
    if (m_pTable->m_nCount >= MaxOnLineFunctions)
        return 0;
    OnLineFunctionRecord& r = m_pTable->m_Records[m_pTable->m_nCount];
    r.m_G1SensorKind = g1Kind;
    r.m_G2SensorKind = g2Kind;
    r.m_G1SensorIndex = g1Sensor;
    r.m_G2SensorIndex = g2Sensor;
    r.m_G1Format = g1Format;
    r.m_G2Format = g2Format;
    r.m_G1Measurement = g1Measurement;
    r.m_G2Measurement = g2Measurement;
    r.m_Name = name;
    r.m_Unit = unit;
    r.m_UnitPrefix = unitPrefix;
    r.m_FunctionId = id;
    r.m_A = a;
    r.m_B = b;
    r.m_C = c;
    r.m_G1Key = g1Key;
    r.m_G2Key = g2Key;
    r.m_bG1Time = g1Time != 0;
    r.m_bG2Time = g2Time != 0;
    // Without its series a record is skipped by Calculate, so it stays idle until an input and a
    // result have been bound to it.
    r.m_pG1 = nullptr;
    r.m_pG2 = nullptr;
    r.m_pResult = nullptr;
    ++m_pTable->m_nCount;
    return 1;
}

void CCalculateOnLineFunctions::CalculateNewSamples()
{
    if (!m_pTable)
        return;
    CLock lock(&m_pTable->m_Mutex);
    const int count = std::clamp<int>(m_pTable->m_nCount, 0, MaxOnLineFunctions);
    for (int k = 0; k < count; ++k)
        Calculate(m_pTable->m_Records[k]);
}

void CCalculateOnLineFunctions::Calculate(OnLineFunctionRecord& r)
{
    const int id = r.m_FunctionId;
    if (!r.m_pG1 || !r.m_pResult || (SampleFormula::IsTwoInput(id) && !r.m_pG2))
        return;
    // The count is taken once, and samples stored after this point are left for the next pass.
    const int n1 = r.m_pG1->Count();
    m_OutX.clear();
    m_OutY.clear();
    switch (id) {
    case AnalysisFunction::Add:
    case AnalysisFunction::Divide:
    case AnalysisFunction::Multiply:
    case AnalysisFunction::Subtract:
        TwoInputs(r, n1);
        break;
    case AnalysisFunction::DeltaY:
        DeltaY(r, n1);
        break;
    case AnalysisFunction::Derivative:
        Derivative(r, n1);
        break;
    case AnalysisFunction::Integral:
        Integral(r, n1);
        break;
    case AnalysisFunction::EnvelopeLower:
    case AnalysisFunction::EnvelopeUpper:
    case AnalysisFunction::Frequency:
        Extremum(r, n1);
        break;
    // These two append nothing live: the output stays empty and Flush has nothing to hand on.
    case AnalysisFunction::Spectrum:
    case AnalysisFunction::BloodPressure:
        break;
    default:
        if (id >= 0 && id <= AnalysisFunction::Tan)
            OneInput(r, n1);
        break;
    }
    Flush(r);
}

void CCalculateOnLineFunctions::Flush(OnLineFunctionRecord& r)
{
    if (!m_OutX.isEmpty())
        r.m_pResult->AddSamples(m_OutX.constData(), m_OutY.constData(), m_OutX.size());
}

void CCalculateOnLineFunctions::OneInput(OnLineFunctionRecord& r, int n1)
{
    // m_G1Last is the index of the last sample used up. With 4 there and n1 at 8, samples 5, 6 and
    // 7 are read and m_G1Last becomes 7.
    const int from = r.m_G1Last + 1;
    if (n1 <= 0 || from >= n1)
        return;
    const int n = ReadSamples(r.m_pG1, from, n1, m_X1, m_Y1);
    const bool time = r.m_bG1Time && SampleFormula::TakesTime(r.m_FunctionId);
    const double d1 = r.m_pG1->m_Rate;
    for (int k = 0; k < n; ++k) {
        // A time input uses the stored X times the series' m_Rate in place of the measured value.
        // The X written to the result stays in stored units.
        const double v = time ? m_X1[k] * d1 : m_Y1[k];
        double out = 0.0;
        // Where the formula gives no value the result has a gap, yet the sample still counts as
        // used.
        if (SampleFormula::OneInput(r.m_FunctionId, v, r.m_A, r.m_B, r.m_C, &out)) {
            m_OutX.append(m_X1[k]);
            m_OutY.append(out);
        }
    }
    // Counts the samples really read, so after a short read the next pass takes up the rest.
    r.m_G1Last = from + n - 1;
}

void CCalculateOnLineFunctions::TwoInputs(OnLineFunctionRecord& r, int n1)
{
    const int n2 = r.m_pG2->Count();
    if (n1 <= 0 || n2 <= 0 || r.m_G1Last + 1 >= n1 || r.m_G2Last + 1 >= n2)
        return;
    // Pairs by equal stored X values, one sample behind both inputs.
    const int base1 = std::max(r.m_G1Last, 0);
    // The last sample used is read again on both sides, because an unmatched walk compares from
    // it. Indexes into the scratch vectors are therefore offset by the base.
    const int base2 = std::max(r.m_G2Last, 0);
    ReadSamples(r.m_pG1, base1, n1, m_X1, m_Y1);
    ReadSamples(r.m_pG2, base2, n2, m_X2, m_Y2);
    const int end1 = base1 + m_X1.size();
    const int end2 = base2 + m_X2.size();
    const double d1 = r.m_pG1->m_Rate;
    const double d2 = r.m_pG2->m_Rate;
    int l1 = r.m_G1Last;
    int l2 = r.m_G2Last;
    auto x1 = [&](int i) { return m_X1[i - base1]; };
    auto x2 = [&](int i) { return m_X2[i - base2]; };
    // A matched pair moves on only once both inputs hold the sample after it.
    auto more = [&]() {
        // With a matched pair at 4 and 4 and both inputs ending at 6, 4 + 2 is not below 6, so
        // sample 5 waits until sample 6 is stored.
        const int ahead = r.m_bMatched ? 2 : 1;
        return l1 + ahead < end1 && l2 + ahead < end2;
    };
    while (more()) {
        const int p1 = l1;
        const int p2 = l2;
        if (r.m_bMatched) {
            ++l1;
            ++l2;
        }
        // The side with the smaller X catches up to the other. For X values 0, 10, 20 against 0,
        // 5, 10, the step after the pair at 0 compares 10 with 5, and the second input moves on to
        // its 10.
        if (x1(l1) > x2(l2)) {
            const double t = x1(l1);
            while (x2(l2) < t && l2 + 1 < end2)
                ++l2;
        } else {
            const double t = x2(l2);
            while (x1(l1) < t && l1 + 1 < end1)
                ++l1;
        }
        // The match is exact, without tolerance. If the lagging side overshoots, the next turn
        // lets the other side catch up.
        r.m_bMatched = x1(l1) == x2(l2);
        if (!r.m_bMatched) {
            // No common X before the end of what is stored: wait for more.
            if (l1 == p1 && l2 == p2)
                break;
            continue;
        }
        const double v1 = r.m_bG1Time ? x1(l1) * d1 : m_Y1[l1 - base1];
        const double v2 = r.m_bG2Time ? x2(l2) * d2 : m_Y2[l2 - base2];
        double out = 0.0;
        if (SampleFormula::TwoInputs(r.m_FunctionId, v1, v2, r.m_A, r.m_B, &out)) {
            m_OutX.append(x1(l1));
            m_OutY.append(out);
        }
    }
    // Kept together with m_bMatched, these tell the next pass whether to step past this pair or to
    // go on looking for a match.
    r.m_G1Last = l1;
    r.m_G2Last = l2;
}

void CCalculateOnLineFunctions::DeltaY(OnLineFunctionRecord& r, int n1)
{
    const int from = r.m_G1Last + 1;
    if (n1 <= 0 || from >= n1)
        return;
    // The reference is the first sample of the whole series, not of this pass, so results of
    // different passes share one zero.
    const double y0 = r.m_pG1->GetValue(0);
    const int n = ReadSamples(r.m_pG1, from, n1, m_X1, m_Y1);
    for (int k = 0; k < n; ++k) {
        m_OutX.append(m_X1[k]);
        m_OutY.append(m_Y1[k] - y0);
    }
    r.m_G1Last = from + n - 1;
}

void CCalculateOnLineFunctions::Derivative(OnLineFunctionRecord& r, int n1)
{
    if (n1 == 1)
        r.m_G1Last = 0;
    // With the last index at 3 and five samples stored, sample 4 still lacks its right neighbour
    // and has to wait.
    if (n1 < 3 || r.m_G1Last + 2 >= n1)
        return;
    // A central difference: the value at i once sample i + 1 exists.
    const int base = std::max(r.m_G1Last, 0);
    const int n = ReadSamples(r.m_pG1, base, n1, m_X1, m_Y1);
    const double d1 = r.m_pG1->m_Rate;
    auto x = [&](int k) { return r.m_bG1Time ? m_X1[k] * d1 : m_Y1[k]; };
    int last = r.m_G1Last;
    while (last + 2 < base + n) {
        const int i = last + 1;
        last = i;
        const int k = i - base;
        // The width spans both neighbours: X values 4 and 6 at a rate of 0.5 give 1.0, so inputs
        // of 3 and 7 there give a derivative of 4.
        const double dt = (m_X1[k + 1] - m_X1[k - 1]) * d1;
        // Neighbours with equal X would divide by zero. The sample is passed over for good, as
        // last has already moved on.
        if (dt == 0.0)
            continue;
        m_OutX.append(m_X1[k]);
        m_OutY.append((x(k + 1) - x(k - 1)) / dt);
    }
    r.m_G1Last = last;
}

void CCalculateOnLineFunctions::Integral(OnLineFunctionRecord& r, int n1)
{
    if (n1 <= 0)
        return;
    // Starts at A and adds each step's area once, as the stored integral.
    const int base = std::max(r.m_G1Last, 0);
    const int n = ReadSamples(r.m_pG1, base, n1, m_X1, m_Y1);
    if (n <= 0)
        return;
    if (!r.m_bHasLast) {
        m_OutX.append(m_X1[0]);
        m_OutY.append(r.m_A);
        r.m_LastValue = r.m_A;
        r.m_bHasLast = true;
        r.m_G1Last = base;
    }
    const double d1 = r.m_pG1->m_Rate;
    for (int i = r.m_G1Last + 1; i < base + n; ++i) {
        const int k = i - base;
        const double v = r.m_bG1Time ? m_X1[k] * d1 : m_Y1[k];
        // Each step is a rectangle as high as the newer sample. From X 2 to 3 at a rate of 0.5,
        // with a value of 4 and B of 1, it adds 2.
        r.m_LastValue = r.m_LastValue + (((m_X1[k] - m_X1[k - 1]) * d1) * v) * r.m_B;
        m_OutX.append(m_X1[k]);
        m_OutY.append(r.m_LastValue);
        r.m_G1Last = i;
    }
}

void CCalculateOnLineFunctions::Extremum(OnLineFunctionRecord& r, int n1)
{
    // No candidate can be accepted yet: it must lie past index 3 and have three samples after it,
    // which takes at least eight. Such a pass sets the scan back to its start.
    if (n1 <= 6) {
        r.m_Extremum = OnLineFunctionRecord::NoExtremum;
        r.m_G1Last = 0;
        r.m_Scan = 0;
        r.m_ScanPhase = 0;
        r.m_bHasLast = false;
        return;
    }
    // Frequency is measured between maxima, so it shares the upper envelope's walk.
    const bool upper = r.m_FunctionId != AnalysisFunction::EnvelopeLower;
    // The acceptance test looks back three samples from the candidate, so reading starts that far
    // before the scan position.
    const int base = std::max(r.m_Scan - 3, 0);
    const int n = ReadSamples(r.m_pG1, base, n1, m_X1, m_Y1);
    const int end = base + n;
    auto y = [&](int i) { return m_Y1[i - base]; };
    // "a before b" in the walk's sense: falling for a maximum, rising for a minimum.
    auto beyond = [&](int a, int b) { return upper ? y(a) >= y(b) : y(b) >= y(a); };
    const double d1 = r.m_pG1->m_Rate;
    int s = r.m_Scan;
    int phase = r.m_ScanPhase;
    for (;;) {
        // For a maximum, phase 0 walks down from the last top and phase 1 climbs to the next; for
        // a minimum the directions swap. Equal samples are walked over, so a flat top is judged at
        // its last sample. A walk that meets the end of the data keeps its phase and resumes there
        // next pass.
        if (phase == 0) {
            while (s + 1 < end && beyond(s, s + 1))
                ++s;
            if (s + 1 >= end)
                break;
            phase = 1;
        }
        if (phase == 1) {
            while (s + 1 < end && beyond(s + 1, s))
                ++s;
            if (s + 1 >= end)
                break;
            phase = 2;
        }
        // A candidate too near the end is taken up again once three samples follow it.
        if (!(s + 3 < end))
            break;
        const int e = r.m_Extremum;
        // A is the least distance in samples from the last accepted extremum, itself excluded:
        // with that one at 100 and A at 20, index 120 is refused and 121 can pass.
        bool accept = double(s) > double(e) + r.m_A && s > 3;
        if (accept) {
            // The direct neighbours may equal the candidate but those further out may not, so a
            // top of two equal samples passes and one of three does not.
            const double v = y(s);
            accept = upper ? (v >= y(s - 1) && v > y(s - 2) && v > y(s - 3) && v >= y(s + 1) && v > y(s + 2) &&
                              v > y(s + 3))
                           : (v <= y(s - 1) && v < y(s - 2) && v < y(s - 3) && v <= y(s + 1) && v < y(s + 2) &&
                              v < y(s + 3));
        }
        if (accept) {
            const double xs = m_X1[s - base];
            const double vs = y(s);
            if (r.m_FunctionId == AnalysisFunction::Frequency) {
                // The first maximum only sets the reference. After it, maxima at X 100 and 300
                // with a rate of 0.01 lie 2 apart and give 0.5.
                if (e != OnLineFunctionRecord::NoExtremum && xs != r.m_ExtremumX) {
                    m_OutX.append(xs);
                    m_OutY.append(1.0 / ((xs - r.m_ExtremumX) * d1));
                }
            } else if (!r.m_bHasLast) {
                m_OutX.append(xs);
                m_OutY.append(vs);
                r.m_LastValue = vs;
                r.m_bHasLast = true;
            } else {
                // Straight, in sample index, from the last extremum to this one.
                const double slope = (vs - r.m_ExtremumValue) / double(s - e);
                // The last extremum may lie before the part read for this pass, so the X values
                // are read anew. Separate vectors keep m_Y1 intact for the scan.
                QVector<double> xs2, ys2;
                const int got = ReadSamples(r.m_pG1, e + 1, s + 1, xs2, ys2);
                for (int j = 0; j < got; ++j) {
                    r.m_LastValue += slope;
                    m_OutX.append(xs2[j]);
                    m_OutY.append(r.m_LastValue);
                }
            }
            r.m_Extremum = s;
            r.m_ExtremumX = xs;
            r.m_ExtremumValue = vs;
        }
        // Accepted or not, the candidate is left behind and the walk goes on from it.
        phase = 0;
    }
    r.m_Scan = s;
    r.m_ScanPhase = qint8(phase);
    r.m_G1Last = s;
}
