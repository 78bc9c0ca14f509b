/*
 * Turns raw logger readings into physical values, one measurement of one sample at a time.
 * PrepareChannel gathers what stays fixed for a channel (catalogue row, zero, period, calibration,
 * tare), RawWithTerms checks the input and hands it to the per-kind switch in KindValue, and
 * ConvertPrepared then applies calibration, limits and tare in that order. Kinds that need a past,
 * such as heart rate, motion, rotary angle and sound level, keep it per channel in State, so
 * samples have to arrive in order. Sample number 0 restarts many of these histories and
 * ResetVariables clears others before a run. NoValue marks a reading without a result.
 */
#include "Core/Data/SampleConverter.h"

#include "Base/CoreAccess.h"
#include "Base/Trace.h"
#include "Core/Data/DataBranch.h"
#include "Core/Data/DataManager.h"
#include "Core/Data/SetupInfo.h"
#include "Core/Data/RunContext.h"
#include "Core/Data/ILogger.h"
#include "Core/Sensors/SensorInfo.h"
#include "Core/Sensors/SensorsCalibration.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

namespace {

constexpr int kConverterTraceLevel = 5;
constexpr double kPi = 3.141592653589793;
// The float literal widened to double is about 1.79999995, so 100 degrees Celsius convert to about
// 211.999995, not exactly 212. Comparisons with converted values need a tolerance.
constexpr double kFahrenheitFactor = static_cast<double>(1.8f);

// At the 0.125 s window of SoundLevel this capacity is reached at a period of 10 microseconds, and
// kRmsWindowCapacity at 1 microsecond for the 0.3 s window of TrueRms. With a shorter period the
// window is cut to the capacity and covers less time.
constexpr int kSoundWindowCapacity = 12500;
constexpr int kRmsWindowCapacity = 300000;
constexpr int kAngleHistory = 10;
// Also sets the size of the local rate array in PushSmoothed, so no history passed there may be
// longer than this.
constexpr int kRateHistory = 40;
constexpr int kDefaultFullScale = 4096;

// Set-up rows that carry the logger's factory corrections.
constexpr int kFactoryRows = SetupPortRows;

// One handler for all converters. It is atomic because it can be set on one thread while the
// queued call in BloodPressureWatch loads it on another.
std::atomic<CSampleConverter::BloodPressureHandler> g_bloodPressureHandler{nullptr};

double Fahrenheit(double celsius)
{
    return celsius * kFahrenheitFactor + 32;
}

bool ValidChannel(int channel)
{
    return channel >= 0 && channel < ConverterChannels;
}

// A reading turned into an int the way the logger's numbers are (toward
// zero); false when it does not fit.
bool TruncToInt(double value, int* out)
{
    // NaN and infinity are turned away first, because NaN would pass both range comparisons below.
    // On a false return *out keeps its old value, which ChannelReadingAsInt relies on for its
    // default of 0.
    if (!std::isfinite(value))
        return false;
    // Both int limits are exact in double, so the range can be tested before the cast; casting a
    // value that does not fit is undefined behaviour. 2047.9 becomes 2047 and -3.7 becomes -3.
    const double t = std::trunc(value);
    if (t < std::numeric_limits<int>::min() || t > std::numeric_limits<int>::max())
        return false;
    *out = static_cast<int>(t);
    return true;
}

// The catalogue used when the logic manager has none built yet (tests of
// other parts, snapshots before start-up has finished).
const CSensorInfo& StandaloneCatalogue()
{
    // Built on first use and kept until the process ends, so the references and row pointers
    // handed out stay valid. The language makes the initialisation of a local static run once even
    // when two threads arrive together.
    static const CSensorInfo* catalogue = [] {
        auto* info = new CSensorInfo;
        info->BuildSensorsList();
        return info;
    }();
    return *catalogue;
}

// A ring of samples with a running sum: the sound-level and true-RMS windows.
struct SampleWindow
{
    // Allocated at the first restart and then reused, so the capacity passed for one window must
    // be the same on each call.
    std::unique_ptr<double[]> m_Buffer;
    // Counts the samples while the window fills, then stays at the window length and serves as the
    // divisor for the averages.
    int m_Fill = 0;
    bool m_Full = false;
    int m_Pos = 0;
    // Mean of the first full window. SoundLevel measures later deviations against it and does not
    // move it along; TrueRms leaves it alone.
    double m_Mean = 0.0;
    double m_Sum = 0.0;

    void Restart(int capacity)
    {
        if (!m_Buffer)
            m_Buffer.reset(new double[capacity]());
        // Mean, sum and buffer contents may stay stale here: they are written again before they
        // are read, when the window has filled.
        m_Fill = 0;
        m_Full = false;
        m_Pos = 0;
    }

    // Length of a window of `seconds` at the period dt (restarted at sample
    // 0); 0 when none can be formed: logger not running, no period, or a
    // period longer than the window.
    int Prepare(bool running, double dt, double seconds, int capacity, int sampleNumber)
    {
        // Written as a negated comparison so that a NaN period is refused together with zero and
        // negative ones.
        if (!running || !(dt > 0.0))
            return 0;
        // A period of 0.01 s in a 0.125 s window gives 12.5, hence 12 samples; a period of 0.2 s
        // gives 0 and no window.
        const double length = std::trunc(seconds / dt);
        if (length < 1)
            return 0;
        if (sampleNumber == 0 || !m_Buffer)
            Restart(capacity);
        // The cap is applied while the length is still a double, so a tiny period cannot overflow
        // the int.
        return static_cast<int>(std::min<double>(length, capacity));
    }

    // Puts value in place of the oldest one of a full window of n, returning the oldest.
    double Replace(double value, int n)
    {
        // The position can lie beyond the end if the window length has become shorter since the
        // last call.
        if (m_Pos >= n)
            m_Pos = 0;
        const double old = m_Buffer[m_Pos];
        m_Buffer[m_Pos] = value;
        m_Pos = m_Pos + 1 >= n ? 0 : m_Pos + 1;
        return old;
    }
};

// Pushes `value` as the newest entry of a history (oldest first). The rates
// between neighbours are compared: when one of those from the fourth up to
// `lastChecked` stands out by more than `limit` from the mean of the first
// three and from the mean of the last three, the reading jumped and the whole
// history becomes a straight ramp from its oldest entry to `value`. Without a
// period (dt 0) no rates exist and the value is only pushed.
void PushSmoothed(double* history, int size, double value, double dt, int lastChecked, double limit)
{
    // Shifts everything one place towards the old end. Copying forwards within the same array is
    // allowed because the destination starts before the source.
    std::copy(history + 1, history + size, history);
    history[size - 1] = value;
    if (!(dt > 0.0))
        return;
    double diff[kRateHistory - 1];
    for (int i = 1; i < size; ++i)
        diff[i - 1] = (history[i] - history[i - 1]) / dt;
    // Needs at least four entries and an index lastChecked of at most size - 2. With ten entries
    // there are nine rates: 0 to 2 form the head, 6 to 8 the tail, and RotaryMotion checks 3 to 5.
    // With forty entries it checks up to 36, which is also the first rate of the tail.
    const double head = (diff[0] + diff[1] + diff[2]) / 3;
    const double tail = (diff[size - 4] + diff[size - 3] + diff[size - 2]) / 3;
    bool jump = false;
    for (int i = 3; i <= lastChecked; ++i) {
        // The difference is cut to a whole number before the comparison, so with a limit of 50 a
        // deviation of 50.9 still passes and 51 counts as a jump. Both ends must disagree with the
        // rate; a steady change of speed matches one of them and is kept.
        if (std::fabs(std::trunc(diff[i] - head)) > limit && std::fabs(std::trunc(diff[i] - tail)) > limit)
            jump = true;
    }
    if (jump) {
        // Starts at 1 because the formula keeps reading entry 0. Ten entries from 0 to a new value
        // of 90 become 0, 10, 20 and so on up to 90.
        for (int i = 1; i < size; ++i)
            history[i] = history[0] + i * (value - history[0]) / (size - 1);
    }
}

}  // namespace

// All conversion state, per channel, so that two sensors of one kind in a
// run never mix their values.
struct CSampleConverter::State
{
    // Sample numbers in rising order, one entry per event, so a sample with three events appears
    // three times. EventsPerMinute can therefore prune from the front.
    QList<int> m_EventSamples[ConverterChannels];
    bool m_EventWindowFull[ConverterChannels] = {};
    CHeartRateDetector m_HeartRate[ConverterChannels];
    // Remembers that the pressure has been above the upper threshold; BloodPressureWatch acts on
    // the later fall just when this is set.
    bool m_CuffInflated[ConverterChannels] = {};
    double m_Counter[ConverterChannels] = {};
    // Number of the sample last added to the counter, so that converting a second measurement of
    // the same sample does not add its reading again.
    int m_CounterSample[ConverterChannels] = {};

    double m_RotaryRaw[ConverterChannels] = {};
    // The older of the two stored readings. Both the wrap test and the angle use it, so the angle
    // runs one sample behind the input.
    double m_RotaryPrevRaw[ConverterChannels] = {};
    double m_RotaryTurns[ConverterChannels] = {};
    // Angle at sample 0, subtracted later so that each run starts from zero wherever the shaft
    // stood.
    double m_RotaryOrigin[ConverterChannels] = {};
    double m_RotaryLastAngle[ConverterChannels] = {};
    double m_RotaryRateHistory[ConverterChannels][kRateHistory] = {};
    double m_RotaryAngleHistory[ConverterChannels][kAngleHistory] = {};
    int m_RotaryOutputMeasurement[ConverterChannels] = {};
    int m_RotarySample[ConverterChannels] = {};
    // What the last sample's history step produced, read by the other
    // measurements of the same sample.
    double m_RotaryTheta[ConverterChannels] = {};
    double m_RotaryAngle[ConverterChannels] = {};
    bool m_RotaryRatesValid[ConverterChannels] = {};

    double m_Distance[ConverterChannels] = {};
    double m_Velocity[ConverterChannels] = {};
    double m_Acceleration[ConverterChannels] = {};
    double m_PrevDistance[ConverterChannels] = {};
    double m_PrevVelocity[ConverterChannels] = {};
    bool m_MotionRatesValid[ConverterChannels] = {};
    // Number of the sample whose motion step is still to be done. DistanceKind moves it one past
    // the sample it has finished.
    int m_MotionSample[ConverterChannels] = {};
    bool m_Co2Ready[ConverterChannels] = {};
    // Its meaning depends on the kind on the channel: past distances, newest first, for the
    // distance kinds; past speeds in entries 0 and 1 and the summed distance in entry 2 for the
    // pulley kinds.
    double m_ValueHistory[ConverterChannels][4] = {};
    double m_DerivedValue[ConverterChannels] = {};
    // Not owned. Bound in PrepareForRun and cleared by ResetVariables; the analysis queued later
    // goes by the key and not by this pointer.
    CDataBranch* m_RunBranches[ConverterChannels] = {};

    SampleWindow m_Sound[ConverterChannels];
    SampleWindow m_Rms[ConverterChannels];
};

// What one call knows once the common part has run.
struct CSampleConverter::Context
{
    ILogger* logger;
    CSetupInfo* setup;
    const CSensorRecord* row;
    short channel;
    int setupIndex;
    int kind;
    double raw;
    int sampleNumber;
    // Points to the caller's variable or to a local one in RawWithTerms, so the kind formulas can
    // write to it without a null test.
    short* sampleShift;
    short measurement;
    bool lastMeasurement;
    // Asks for the base measurement whatever the measurement number is, in the kinds that test it.
    bool baseOnly;
    int zero;
    double loggerType;
    double dt;
    double gain;
    double linear;  // gain x (raw - zero)
};

// One of the logger's six version numbers (0 without a logger). Asked only by
// the two kinds whose formula depends on the firmware, not for every value.
static int LoggerVersion(ILogger* logger, int index)
{
    // The index must be 0 to 5. The zeros remain as the answer when there is no logger.
    int v[6] = {};
    if (logger)
        logger->GetVersionInfo(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
    return v[index];
}

// ---------------------------------------------------------------------------
// Heart-rate detector

CHeartRateDetector::CHeartRateDetector() = default;

void CHeartRateDetector::Reset()
{
    // Shortest time in seconds between two accepted beats. 0.3 s lets through up to 200 beats a
    // minute until Process adapts it to the measured rhythm.
    m_MinInterval = 0.3;
    m_Rate = m_DefaultRate;
    m_Time = 0.0;
    m_Phase = 0;
    m_Filtered = 0.0;
    m_RingPos = 0;
    m_Trough = 0.0;
    m_BeatCount = 0;
    m_PrevBeat = 0;
    // Zero makes the next call of Process take over a new period and compute the filter weights
    // again.
    m_SampleCount = 0;
    std::fill(std::begin(m_BeatTimes), std::end(m_BeatTimes), 0.0);
    m_FilterWeight = 0.0;
    m_InputWeight = 0.0;
}

double CHeartRateDetector::Process(double raw, double dt)
{
    // Whole volts of the 0..3 V signal.
    const double volts = std::trunc(std::trunc(raw * 1000 * 3 / 4095) / 1000);
    // The period is fixed at the first sample and the dt of later calls is ignored. It has to be
    // above zero, which HeartRate checks before the first call.
    if (m_SampleCount == 0) {
        m_Period = dt;
        m_SampleRate = 1 / dt;
        // A first-order low-pass: the old value keeps exp(-dt / time constant) of its weight and
        // the input gets the rest. The two weights add up to 1, so a constant input settles at its
        // own level.
        m_FilterWeight = std::exp(-1 / (m_SampleRate * m_TimeConstant));
        m_InputWeight = 1 - m_FilterWeight;
    }
    const double tPrev = m_Time;
    // Time is counted in calls, not read from a clock. Feeding one sample twice would stretch the
    // time axis and lower the rate.
    const double t = m_SampleCount * m_Period;
    ++m_SampleCount;
    m_Time = t;

    // After too long a silence the averaging starts over. Filling the beat times with the present
    // moment makes both this timeout and the next interval count from now; otherwise the reset
    // would repeat at every sample.
    if (t - m_BeatTimes[m_PrevBeat] > m_BeatTimeout) {
        m_BeatCount = 0;
        m_RingPos = 0;
        std::fill(std::begin(m_BeatTimes), std::end(m_BeatTimes), t);
        m_MinInterval = 0.3;
        m_Trough = 0.0;
        m_Rate = m_DefaultRate;
    }

    const double fPrev = m_Filtered;
    const double f = volts * m_InputWeight + fPrev * m_FilterWeight;
    m_Filtered = f;

    // Phase 1 follows the falling signal, phase 0 the rising one. The turn from falling to rising
    // gives the trough, against which the height of the next peak is measured.
    if (m_Phase == 1) {
        if (f > fPrev) {
            m_Phase = 0;
            m_Trough = fPrev;
        }
    } else if (m_Phase == 0) {
        // The filtered signal has stopped rising, so the previous sample was the peak and tPrev is
        // its time. A flat stretch counts as the end of a rise.
        if (fPrev >= f) {
            m_PrevBeat = m_RingPos == 0 ? 9 : m_RingPos - 1;
            const double interval = tPrev - m_BeatTimes[m_PrevBeat];
            // A peak too soon after the last beat or too low above the trough is ripple. It still
            // ends the rise but leaves the count and the ring untouched.
            if (interval > m_MinInterval && fPrev - m_Trough > m_MinAmplitude) {
                ++m_BeatCount;
                if (m_MinInterval > 1)
                    m_MinInterval = 0.3;
                // Once the rhythm is established, half the last interval becomes the dead time:
                // beats 0.8 s apart make peaks within 0.4 s be ignored, such as a second bump in
                // the same pulse.
                if (m_BeatCount > m_MinBeats)
                    m_MinInterval = interval * 0.5;
                m_BeatTimes[m_RingPos] = tPrev;
                m_RingPos = (m_RingPos + 1) % 10;
                if (m_BeatCount - m_MinBeats > 9) {
                    // After the advance the ring position points to the oldest of ten beats, nine
                    // intervals back, so the rate is 9 x 60 / span. A span of 6 s gives 90 beats a
                    // minute.
                    const double span = tPrev - m_BeatTimes[m_RingPos];
                    if (span > 0)
                        m_Rate = 540 / span;
                } else if (m_BeatCount > m_MinBeats) {
                    // Until ten later beats exist, the average runs from the beat numbered
                    // m_MinBeats, stored at that index less one. Each later beat adds one
                    // interval: three intervals in 2 s give 90. The branch above takes over when
                    // this slot has been written over.
                    const double span = tPrev - m_BeatTimes[m_MinBeats - 1];
                    if (span > 0)
                        m_Rate = 60.0 * (m_BeatCount - m_MinBeats) / span;
                }
            }
            m_Phase = 1;
        }
    }
    // Kept as a whole number, and repeated for the samples between beats.
    m_Rate = std::trunc(m_Rate);
    return m_Rate;
}

// ---------------------------------------------------------------------------
// Life cycle

CSampleConverter::CSampleConverter() : d(new State)
{
    ResetVariables();
}

CSampleConverter::~CSampleConverter() = default;

void CSampleConverter::SetBloodPressureHandler(BloodPressureHandler handler)
{
    g_bloodPressureHandler.store(handler);
}

CRunContext* CSampleConverter::Logic() const
{
    // Can still be null when no manager is current, so the methods that use it test the result.
    return m_pLogicManager ? m_pLogicManager : CRunContext::Current();
}

const CSensorInfo& CSampleConverter::Catalogue() const
{
    const CRunContext* logic = Logic();
    return logic && logic->m_SensorInfo.IsBuilt() ? logic->m_SensorInfo : StandaloneCatalogue();
}

double CSampleConverter::Period() const
{
    const CRunContext* logic = Logic();
    // 0.0 stands for "no period"; rate formulas then give NoValue instead of dividing by it.
    return logic ? logic->RunSamplePeriod().m_Period : 0.0;
}

bool CSampleConverter::LoggerRuns() const
{
    const CRunContext* logic = Logic();
    return logic && logic->m_pActiveLogger && logic->m_pActiveLogger->IsLoggerRunning();
}

void CSampleConverter::ResetVariables()
{
    // The sound and RMS windows and the rotary histories are not cleared here, since they restart
    // by themselves at sample number 0. The motion step does depend on this call: DistanceKind
    // waits for the number in m_MotionSample, and a new run begins again at 0.
    State& s = *d;
    for (int ch = 0; ch < ConverterChannels; ++ch) {
        s.m_EventSamples[ch].clear();
        s.m_EventWindowFull[ch] = false;
        s.m_CuffInflated[ch] = false;
        s.m_Co2Ready[ch] = false;
        s.m_Counter[ch] = 0.0;
        s.m_RotaryRaw[ch] = 0.0;
        s.m_RotaryTurns[ch] = 0.0;
        s.m_RotaryOrigin[ch] = 0.0;
        s.m_DerivedValue[ch] = 0.0;
        s.m_Distance[ch] = 0.0;
        s.m_Velocity[ch] = 0.0;
        s.m_Acceleration[ch] = 0.0;
        s.m_PrevDistance[ch] = 0.0;
        s.m_PrevVelocity[ch] = 0.0;
        s.m_MotionSample[ch] = 0;
        // A run starts its motion and pulley histories from nothing.
        std::fill(std::begin(s.m_ValueHistory[ch]), std::end(s.m_ValueHistory[ch]), 0.0);
        s.m_RunBranches[ch] = nullptr;
        s.m_HeartRate[ch].Reset();
    }
    Trace("Reset Variable", kConverterTraceLevel);
}

void CSampleConverter::SetConversionLogger(ILogger* logger, CRunContext* logic)
{
    if (!logger || !logic)
        return;
    // Full scale in counts, used by RotaryMotion to recognise a wrap from one end of the range to
    // the other.
    logic->m_nConverterFullScale = kDefaultFullScale;
}

void CSampleConverter::PrepareForRun(ILogger* logger)
{
    quint8 map[MaxLoggerChannels + 4] = {};
    int count = logger ? logger->GetChannelMap(map) : 0;
    // Keeps the count inside the map array whatever the logger reports; a negative count binds no
    // channel.
    count = std::max(0, std::min(count, static_cast<int>(MaxLoggerChannels)));
    // Must come before the binding loop, because it also clears the branch pointers.
    ResetVariables();

    CSetupInfo* setup = CoreAccess::SetupInfo();
    CRunContext* logic = Logic();
    for (int i = 0; i < ConverterChannels; ++i) {
        d->m_RunBranches[i] = nullptr;
        if (i >= count || !setup || !logic)
            continue;
        // A map byte is an index into the selected sensors; one outside the
        // list binds nothing.
        const int index = map[i];
        if (index >= setup->m_SelectedSensorList.size())
            continue;
        const CSelectedSensor* sensor = setup->m_SelectedSensorList.at(index);
        if (!sensor)
            continue;
        // The series is looked up by sensor kind in the last folder, once per run. Without a
        // series the pressure is still watched, but no analysis is queued.
        d->m_RunBranches[i] = logic->m_DataManager.FindBranchInLastFolder(sensor->m_nSensorKind);
    }
}

// ---------------------------------------------------------------------------
// Entry points

double CSampleConverter::ConvertSampleSimple(ILogger* logger, short channel, int setupIndex, int kind,
                                             double raw)
{
    // Converts as sample 1, because 0 would restart the counter, windows and histories of the
    // channel. The result is the first measurement with calibration, limits and tare applied.
    short shift = 0;
    return ConvertSampleValue(logger, channel, setupIndex, kind, raw, 1, &shift, 0, false, false);
}

double CSampleConverter::ConvertSampleValue(ILogger* logger, short channel, int setupIndex, int kind,
                                            double raw, int sampleNumber, short* sampleShift,
                                            short measurement, bool lastMeasurement, bool baseOnly)
{
    short localShift = 0;
    if (!sampleShift)
        sampleShift = &localShift;
    *sampleShift = 0;
    if (kind < 0 || kind >= SensorKindCount)
        return NoValue;
    // The terms are built anew for this one value. They do not depend on the sample or
    // measurement, so a caller with many values can call PrepareChannel once and ConvertPrepared
    // for each.
    ChannelTerms terms;
    PrepareChannel(logger, channel, setupIndex, kind, &terms);
    return ConvertPrepared(terms, raw, sampleNumber, sampleShift, measurement, lastMeasurement, baseOnly);
}

void CSampleConverter::PrepareChannel(ILogger* logger, short channel, int setupIndex, int kind,
                                      ChannelTerms* terms)
{
    ChannelTerms& t = *terms;
    // m_bValid is set as the very last step, so each early return and each exception below leaves
    // terms that RawWithTerms answers with NoValue.
    t = ChannelTerms{};
    t.m_CalibrationType = CalibrationNone;
    t.m_Slope = 1.0;
    t.m_pLogger = logger;
    t.m_pSetup = CoreAccess::SetupInfo();
    t.m_Channel = channel;
    t.m_SetupIndex = setupIndex;
    t.m_Kind = kind;
    // Kinds outside the catalogue and channels without state are refused
    // rather than used as indexes.
    if (kind < 0 || kind >= SensorKindCount || !ValidChannel(channel))
        return;
    try {
        const CRunContext* logic = Logic();
        if (logic && logic->m_SensorsCalibration.HasCalibration(kind)) {
            const CalibrationTerms cal = logic->m_SensorsCalibration.Terms(kind);
            t.m_CalibrationType = cal.m_Type;
            t.m_Slope = cal.m_Slope;
            t.m_Offset = cal.m_Offset;
            t.m_Factor = cal.m_Factor;
        }
        t.m_pRow = &(logic && logic->m_SensorInfo.IsBuilt() ? logic->m_SensorInfo : StandaloneCatalogue())
                        .m_Sensors[kind];
        t.m_LoggerType = logger ? logger->GetLoggerType() : 0.0;
        // The catalogue's zero is the starting point. A logger with auto-detect on replaces it
        // with its own channel reading, and a reading that does not fit an int makes the terms
        // invalid instead of leaving a wrong zero.
        t.m_Zero = t.m_pRow->m_ZeroOffset;
        if (logger && logger->IsAutoDetectOn()) {
            if (!TruncToInt(logger->GetChannelReading(channel, kind), &t.m_Zero))
                return;
        }
        // The dual-axis probes zero on the logger's own reading, always.
        if (kind >= 62 && kind <= 64 && logger) {
            if (!TruncToInt(logger->GetChannelReading(channel, kind), &t.m_Zero))
                return;
        }
        t.m_Dt = logic ? logic->RunSamplePeriod().m_Period : 0.0;
        const CSetupInfo* setup = t.m_pSetup;
        // The tare pointer is set just for kinds that can be zeroed and a set-up index inside the
        // list. It is not owned, so the selected sensor has to outlive the terms.
        if (t.m_pRow->m_CanZero && setup && setupIndex >= 0 && setupIndex < setup->m_SelectedSensorList.size())
            t.m_pTare = setup->m_SelectedSensorList.at(setupIndex);
        t.m_bValid = true;
    } catch (...) {
    }
}

double CSampleConverter::ConvertPrepared(const ChannelTerms& terms, double raw, int sampleNumber,
                                         short* sampleShift, short measurement, bool lastMeasurement,
                                         bool baseOnly)
{
    short localShift = 0;
    if (!sampleShift)
        sampleShift = &localShift;
    double v = RawWithTerms(terms, raw, sampleNumber, sampleShift, measurement, lastMeasurement, baseOnly);
    // This exit also covers invalid terms and a measurement number out of range, so the row
    // pointer and the limits table can be used below without another check.
    if (v == NoValue)
        return v;
    // A formula that broke down (a logarithm of zero, a reading out of the
    // sensor's domain) has no value; storing inf or NaN would poison the series.
    if (!std::isfinite(v))
        return NoValue;

    const CSensorRecord& row = *terms.m_pRow;
    switch (terms.m_CalibrationType) {
    case CalibrationTwoPoint: {
        // The line gives the calibrated base value, and the ratio of v to the base carries it over
        // to a derived measurement. With base 2000 and v = 2 for base / 1000, a line value of 2100
        // gives 2 / 2000 x 2100 = 2.1.
        const double base = static_cast<double>(row.m_Gain) * (raw - terms.m_Zero);
        const double line = terms.m_Slope * raw + terms.m_Offset;
        if (base == 0.0) {
            // At the zero count the measurement's own scale is unknown; the
            // base measurement is the line itself.
            if (measurement != 0)
                return NoValue;
            v = line;
        } else {
            v = v / base * line;
        }
        break;
    }
    case CalibrationOffset:
        v = v + terms.m_Offset;
        break;
    case CalibrationFactor:
        // Replaces the catalogue conversion by the running count times the user's factor: a count
        // of 250 with a factor of 0.05 gives 12.5. KindValue has already added this sample to the
        // count.
        if (measurement == 1)
            v = d->m_Counter[terms.m_Channel] * terms.m_Factor;
        break;
    default:
        break;
    }
    // The calibration terms can push a finite value to infinity or NaN, so the test is needed a
    // second time.
    if (!std::isfinite(v))
        return NoValue;

    const CSensorMeasurement& limits = row.m_Measurements[measurement];
    // Limits come before the tare, so a tared value may lie outside them: with a maximum of 100
    // and a zero value of 10, a reading of 120 becomes 100 and then 90.
    if (limits.m_ClampMax && v > limits.m_Max)
        v = limits.m_Max;
    if (limits.m_ClampMin && v < limits.m_Min)
        v = limits.m_Min;

    if (const CSelectedSensor* sensor = terms.m_pTare) {
        const QList<CSelectedMeasurement*>& settings = sensor->m_Measurements;
        // The settings list may be shorter than the measurement number or hold a null entry; both
        // mean that there is no tare.
        const CSelectedMeasurement* zero = measurement < settings.size() ? settings.at(measurement) : nullptr;
        if (zero && zero->m_bZero)
            v -= zero->m_dZeroValue;
    }
    return v;
}

double CSampleConverter::ConvertRawSample(ILogger* logger, short channel, int setupIndex, int kind, double raw,
                                          int sampleNumber, short* sampleShift, short measurement,
                                          bool lastMeasurement, bool baseOnly, int* zeroOffset)
{
    // Gives the formula's value without calibration, limits or tare. Infinity or NaN from a
    // formula also comes through here, since they are filtered in ConvertPrepared.
    ChannelTerms terms;
    PrepareChannel(logger, channel, setupIndex, kind, &terms);
    const double v = RawWithTerms(terms, raw, sampleNumber, sampleShift, measurement, lastMeasurement, baseOnly);
    // Written just when the terms and arguments were usable; otherwise the caller's variable keeps
    // its value.
    if (zeroOffset && terms.m_bValid && measurement >= 0 && measurement < MaxMeasurements && std::isfinite(raw))
        *zeroOffset = terms.m_Zero;
    return v;
}

// Inlined into the two callers: it runs for every stored value.
inline __attribute__((always_inline)) double CSampleConverter::RawWithTerms(
    const ChannelTerms& terms, double raw, int sampleNumber, short* sampleShift, short measurement,
    bool lastMeasurement, bool baseOnly)
{
    // Common gate for both callers. The shift is set back to 0 on each call, so a shift asked for
    // by an earlier value does not carry over.
    short localShift = 0;
    if (!sampleShift)
        sampleShift = &localShift;
    *sampleShift = 0;
    // Measurements without a catalogue entry are refused rather than used as
    // indexes.
    if (!terms.m_bValid || measurement < 0 || measurement >= MaxMeasurements || !std::isfinite(raw))
        return NoValue;

    Context c;
    c.logger = terms.m_pLogger;
    c.setup = terms.m_pSetup;
    c.row = terms.m_pRow;
    c.channel = terms.m_Channel;
    c.setupIndex = terms.m_SetupIndex;
    c.kind = terms.m_Kind;
    c.raw = raw;
    c.sampleNumber = sampleNumber;
    c.sampleShift = sampleShift;
    c.measurement = measurement;
    c.lastMeasurement = lastMeasurement;
    c.baseOnly = baseOnly;
    c.zero = terms.m_Zero;
    c.loggerType = terms.m_LoggerType;
    c.dt = terms.m_Dt;
    c.gain = c.row->m_Gain;
    c.linear = raw * c.gain + (-c.zero) * c.gain;
    try {
        return KindValue(c);
    } catch (...) {
        // An exception from a formula or a logger call costs this one value and does not reach the
        // caller.
        return NoValue;
    }
}

// ---------------------------------------------------------------------------
// The per-kind switch

double CSampleConverter::KindValue(const Context& c)
{
    State& s = *d;
    const double L = c.linear;
    const double raw = c.raw;
    const short m = c.measurement;
    const double dt = c.dt;
    const bool rateOk = dt > 0.0;

    switch (c.kind) {
    case 0:
        return 0.0;
    case 80:
    case 122:
        return raw;

    case 1: case 2: case 3: case 7: case 9: case 11: case 13: case 16: case 24: case 26: case 27:
    case 30: case 32: case 35: case 37: case 40: case 46: case 52: case 53: case 54: case 55:
    case 56: case 57: case 58: case 59: case 60: case 65: case 66: case 67: case 68: case 69:
    case 70: case 74: case 75: case 76: case 77: case 78: case 81: case 84: case 85: case 86:
    case 87: case 88: case 90: case 92: case 95: case 112: case 113: case 114: case 115:
    case 116: case 117: case 123: case 124: case 125:
    case 62: case 63: case 64:
        return L;

    case 4: case 10: case 12: case 45:
        return L / 1000.0f;
    case 5:
        return (m == 1 && !c.baseOnly) ? L / 0.683 : L;
    case 6: case 44:
        return (m == 1 && !c.baseOnly) ? L / 683.0f : L;
    case 14: case 17:
        return m == 1 ? Fahrenheit(L) : L;
    case 22:
        // The count of one period becomes a rate per second, so without a period there is no
        // value.
        return rateOk ? L / dt : NoValue;
    case 23:
        if (c.baseOnly)
            return L;
        return m == 1 ? L / 1013.25f : m == 2 ? L / 10.0f : L;
    case 96:
        return m == 1 ? L / 1013.25f : m == 2 ? L / 10.0f : L;
    case 34: {
        const double v = L * 4.0f;
        if (c.loggerType == QordaneLoggerType)
            return rateOk ? v / dt : NoValue;
        return v;
    }
    case 38:
        return m == 0 ? -L : L;
    case 42:
        return (m == 1 && !c.baseOnly) ? -L : L;
    case 39: case 43: case 119: case 120:
        return (m == 1 && !c.baseOnly) ? L * 10.0f : L;
    case 50:
        return (m == 1 && !c.baseOnly) ? L / 10000.0f : L;
    case 41:
        return m == 1 ? L * 10.0f : m == 2 ? L * 0.009869 : L;
    case 71:
        return m == 1 ? L * 10.0f : m == 2 ? L * 0.00986923267 : L;
    case 47:
        if (c.baseOnly)
            return L;
        return m == 1 ? L / 9.80665 : m == 2 ? L / 4.44822 : L;
    case 49: {
        if (c.baseOnly)
            return L;
        switch (m) {
        case 1: return L / 100.0f;
        case 2: return L * 0.009869;
        case 3: return L * 10.19784;
        case 4: {
            // The diameter comes from the calibration factor of kind 49 and enters squared, as in
            // the area pi x d x d / 4. Without a logic manager it is 0 and so is the result.
            const CRunContext* logic = Logic();
            const double diameter = logic ? logic->m_SensorsCalibration.Terms(49).m_Factor : 0.0;
            return ((L * 10.19784 * kPi) * diameter) * diameter / 4000.0f;
        }
        default: return L;
        }
    }
    case 73:
        return LoggerVersion(c.logger, 3) == 1 ? L + 12.0f : L;
    case 91:
        // The second measurement starts from the raw count and so bypasses zero and gain: 1000
        // counts give 9.8 - 0.84 = 8.96.
        return m == 0 ? L : raw * 0.0098 - 0.84;
    case 21: case 29:
        return m == 0 ? HeartRate(c.channel, raw) : L;

    case 98: case 99: {
        // The factory corrections are stored by set-up row, not by channel, so these kinds need a
        // valid row and give NoValue without one.
        if (!c.setup || c.setupIndex < 0 || c.setupIndex >= kFactoryRows)
            return NoValue;
        const SensorFactor& factor = c.setup->m_SensorFactors[c.setupIndex];
        const double t = static_cast<float>(raw - factor.m_fOffset);
        const double v = factor.m_fGain * (t * c.gain + (-c.zero) * c.gain);
        return m == 0 ? -v : v;
    }
    case 121: {
        if (!c.setup || c.setupIndex < 0 || c.setupIndex >= kFactoryRows)
            return NoValue;
        const SensorFactor& factor = c.setup->m_SensorFactors[c.setupIndex];
        // The middle of the 0 to 4095 range stands for zero. The last factor equals 3 / 4095; with
        // offset 0 and gain 1 a reading of 4095 gives 1.5 / 0.04704, about 31.89.
        const float v = static_cast<float>((((raw + factor.m_fOffset) - 2047.5f) / 0.04704) * factor.m_fGain
                                           * 0.0007326007326007326);
        // Measurement 0 is the momentary value and does not feed the RMS window; the other one
        // does so on each call.
        return m == 0 ? v : TrueRms(c.channel, v, c.sampleNumber);
    }

    case 8: {
        const double g = ((((raw - 2048.0f) * 108.0f) / 28.0f) / 10.0f) / 100.0f;
        return m == 1 ? g * 9.81 : g;
    }
    case 106: case 107: {
        const double g = raw * 0.00332998778998779 - 7.5f;
        return m == 1 ? g * 9.81 : g;
    }
    case 15: {
        // Thermistor formula with the resistance taken from a 4700 divider. The added constant is
        // 3977 / 298.15, so a resistance of 10000 makes the logarithm 0 and gives 25 degrees.
        // Above 4095 counts the logarithm is NaN, which ConvertPrepared turns into NoValue.
        const double t = 3977.0f / (std::log((raw * 4700.0f) / (4095.0f - raw) / 10000.0f) + 13.338923360724468)
                         - 273.15;
        return m == 1 ? Fahrenheit(t) : t;
    }
    case 28:
        return raw * 0.06125;
    case 51:
        return raw * 0.1221;
    case 82: {
        const double p = (raw + 34.48) / 9.91;
        return m == 1 ? p * 10.0f : m == 2 ? p * 0.009869 : p;
    }
    case 89: case 118:
        return (raw * 0.00048828125f) * 1.5f - 1.5f;
    case 111: {
        // A two-state input: from 2048 counts up the truncated quotient is at least 1 and the
        // result 5, below that it is 0.
        const double n = std::trunc(raw * 0.00048828125f);
        return n > 0.5 ? 5.0f : 0.0;
    }
    case 31: case 108: {
        // Signed flow in three straight pieces, steeper in the middle, which crosses zero near
        // 2050 counts. The pieces meet near -200 and +200: at 1392 counts the middle one gives
        // 421.8 - 621, about -199. Counts outside 0 to 4095 read as no flow.
        double lpm;
        if (raw < 0 || raw > 4095)
            lpm = 0.0;
        else if (raw < 1392)
            lpm = raw * 0.102 - 342.85;
        else if (raw < 2705)
            lpm = raw * 0.303 - 621.0f;
        else
            lpm = raw * 0.102 - 75.102;
        // The second measurement is the same flow in litres per second.
        return m == 1 ? lpm / 60.0 : lpm;
    }

    case 18: case 105: {
        const double t = PlatinumRtdTemperature(raw);
        return m == 1 ? Fahrenheit(t) : t;
    }
    case 19: {
        const double t = PolynomialTemperature(raw);
        return m == 1 ? Fahrenheit(t) : t;
    }
    case 20: case 97: {
        const double t = TwoRangeTemperature(raw, c.kind);
        return m == 1 ? Fahrenheit(t) : t;
    }
    case 72: {
        const double t = ThermistorB3380(raw, c.logger);
        return m == 1 ? Fahrenheit(t) : t;
    }
    case 101: case 102: {
        const double t = ThermistorB3977(c.kind, raw);
        return m == 1 ? Fahrenheit(t) : t;
    }
    case 83:
        // This kind and kind 100 share the method and differ in the reference level that is added,
        // 79 here and 108 there.
        return SoundLevel(c.channel, static_cast<float>(raw), c.sampleNumber, 94 - 15);
    case 100:
        return SoundLevel(c.channel, static_cast<float>(raw), c.sampleNumber, 94 + 14);
    case 104:
        return Co2Concentration(c.setupIndex, raw, c.sampleNumber, c.setup);
    case 48: case 127:
        return RotaryMotion(m, c.channel, raw, c.zero, c.kind, c.sampleNumber);

    case 33: case 109: {
        const short ch = c.channel;
        // Sample 0 clears the counter and its own reading is not added. Readings of 3 at samples 1
        // and 2 give 6, however many measurements of each sample are converted.
        if (c.sampleNumber == 0) {
            s.m_Counter[ch] = 0.0;
            s.m_CounterSample[ch] = 0;
        } else if (s.m_CounterSample[ch] != c.sampleNumber) {
            s.m_Counter[ch] += raw;
            s.m_CounterSample[ch] = c.sampleNumber;
        }
        return m == 1 ? s.m_Counter[ch] * 0.04 : s.m_Counter[ch];
    }

    case 79: case 126: {
        const double volts = (raw * 3.0f) / 4095.0f;
        if (c.baseOnly)
            return volts;
        // Just measurement 0 feeds the detector, which counts time by its calls; the voltage can
        // be read beside it without disturbing the beat timing.
        return m == 0 ? HeartRate(c.channel, raw) : m == 1 ? volts : 0.0;
    }
    case 93:
        if (c.baseOnly)
            return (raw * 3.0f) / 4095.0f;
        return HeartRate(c.channel, raw);
    case 128:
        return HeartRate(c.channel, raw);

    case 61: case 94: {
        // Kind 94 goes from counts to volts and from there to pressure without the catalogue's
        // zero and gain: 1365 counts are 1 V, and (1 - 0.132) x 126.26 is about 109.6.
        const double pressure = c.kind == 61 ? L / 1000.0f : ((raw / 4095.0f) * 3.0f - 0.132) * 126.26;
        // Watched on every conversion of these kinds that has a logger, except in data entry mode
        // 2. The watch does not change the value returned.
        if (c.logger && c.logger->GetDataEntryMode() != 2)
            BloodPressureWatch(pressure, c.channel, c.logger, c.setup);
        return pressure;
    }

    case 25: case 103:
        return DistanceKind(c);
    case 36:
        return PulleyKind(c);
    case 110:
        return PulleyTallyonKind(c);

    default:
        return NoValue;
    }
}

double CSampleConverter::HeartRate(short channel, double raw)
{
    CHeartRateDetector& detector = d->m_HeartRate[channel];
    // The detector takes its period at its first sample; without one it cannot time beats.
    if (detector.m_SampleCount == 0 && !(Period() > 0.0))
        return NoValue;
    return detector.Process(raw, Period());
}

// ---------------------------------------------------------------------------
// Stateful kinds

double CSampleConverter::DistanceKind(const Context& c)
{
    // The motion step runs once per sample, at the first full conversion. It stores distance,
    // velocity and acceleration, and the other measurements of the same sample read what it left.
    State& s = *d;
    const short ch = c.channel;
    double result = 0.0;
    // The scale of kind 103 depends on the firmware: 1500 counts are 1.5 above version 13 and 15
    // otherwise. For kind 25 the distance stays 0 here and MotionDistance fills it in.
    if (c.kind == 103)
        result = LoggerVersion(c.logger, 1) > 13 ? c.raw / 1000.0f : c.raw / 100.0f;

    double r = 0.0;
    const bool current = c.sampleNumber == s.m_MotionSample[ch];
    if (current) {
        MotionDistance(static_cast<int>(c.loggerType), c.baseOnly, result, ch, c.lastMeasurement, c.raw,
                       c.sampleNumber, c.logger);
        r = result;
        s.m_Distance[ch] = result;
        s.m_MotionRatesValid[ch] = c.dt > 0.0;
        if (s.m_MotionRatesValid[ch]) {
            // Differences to the previous sample: from 1.0 to 1.2 in 0.1 s the velocity is 2.0.
            // The acceleration needs this new velocity, so the order of the two lines matters.
            s.m_Velocity[ch] = (s.m_Distance[ch] - s.m_PrevDistance[ch]) / c.dt;
            s.m_Acceleration[ch] = (s.m_Velocity[ch] - s.m_PrevVelocity[ch]) / c.dt;
        }
    }
    if (s.m_DerivedValue[ch] == NoValue)
        return current ? NoValue : 0.0;
    // Leaves before the sample number is moved on, so a base-only call does not use up the sample
    // and a full conversion can still do its step.
    if (c.kind == 25 && c.baseOnly)
        return r;

    double value;
    const bool rates = s.m_MotionRatesValid[ch];
    switch (c.measurement) {
    case 1: value = rates ? s.m_Velocity[ch] : NoValue; break;
    case 2: value = rates ? s.m_Acceleration[ch] : NoValue; break;
    // Measurements 3 and 4 are the same rates with the opposite sign, for motion counted in the
    // other direction.
    case 3: value = rates ? -s.m_Velocity[ch] : NoValue; break;
    case 4: value = rates ? -s.m_Acceleration[ch] : NoValue; break;
    default: value = result; break;
    }
    if (current) {
        // The present values become the previous ones just after both rates have been computed,
        // and once per sample; a second time would make the next difference wrong.
        s.m_PrevDistance[ch] = s.m_Distance[ch];
        s.m_PrevVelocity[ch] = s.m_Velocity[ch];
        s.m_MotionSample[ch] = c.sampleNumber + 1;
    }
    return value;
}

void CSampleConverter::MotionDistance(int loggerType, bool baseOnly, double& distance, short channel,
                                      bool lastMeasurement, double raw, int sampleNumber, ILogger* logger)
{
    State& s = *d;
    // The distance is both input and output: for logger types other than these three the caller's
    // value is kept.
    if (loggerType == 12 || loggerType == 14)
        distance = raw;
    else if (loggerType == 60)
        distance = raw / 10;
    // A base-only call gets its distance but leaves the histories and the logger's record alone.
    if (baseOnly)
        return;
    s.m_DerivedValue[channel] = distance;
    // The logger's per-channel record of the last sample that carried a distance.
    LoggerChannelBlock* block = logger ? logger->m_pChannelValues : nullptr;
    // -1 means that no sample of this run has carried a distance yet.
    if (block && sampleNumber == 0)
        block->m_EchoStarts[channel][0] = -1;
    if (lastMeasurement) {
        double* h = s.m_ValueHistory[channel];
        h[3] = h[2];
        h[2] = h[1];
        h[1] = h[0];
        h[0] = distance;
    }
    if (block && s.m_DerivedValue[channel] != NoValue)
        block->m_EchoStarts[channel][0] = sampleNumber;
}

double CSampleConverter::PulleyKind(const Context& c)
{
    State& s = *d;
    const short ch = c.channel;
    double* h = s.m_ValueHistory[ch];
    // The speed is inversely proportional to the reading. A reading of 0 means no movement and
    // gives 0 instead of a division by zero.
    const double v = c.raw == 0 ? 0.0 : (0.20475 / c.raw) * c.gain;
    if (c.measurement == 0)
        return v;

    double value;
    if (c.measurement == 1) {
        if (c.sampleNumber <= 1) {
            // The first two samples set the summed distance back to 0, so the sum begins with
            // sample 2. From then on each sample adds dt x speed: 0.5 so far, 0.1 s and a speed of
            // 2 give 0.7.
            h[2] = 0.0;
            s.m_DerivedValue[ch] = 0.0;
            value = 0.0;
        } else if (c.dt > 0.0) {
            value = c.dt * v + h[2];
            s.m_DerivedValue[ch] = value;
            h[2] = value;
        } else {
            value = NoValue;
        }
    } else if (c.measurement == 2) {
        if (c.sampleNumber <= 1) {
            s.m_DerivedValue[ch] = NoValue;
            value = NoValue;
        } else if (c.dt > 0.0) {
            *c.sampleShift = -1;
            // The speed two samples back is in h[1], so this is a central difference over two
            // periods. It belongs to the sample between them, which is why the shift is -1. Speeds
            // of 2.0 and 3.0 with dt 0.1 give 5.0.
            value = (v - h[1]) / (c.dt + c.dt);
            s.m_DerivedValue[ch] = value;
        } else {
            value = NoValue;
        }
    } else {
        value = s.m_DerivedValue[ch];
    }
    if (c.lastMeasurement) {
        // Done with the last measurement of a sample, so that the acceleration still finds the
        // older speeds in place whatever the order of the measurements.
        h[1] = h[0];
        h[0] = v;
    }
    return value;
}

double CSampleConverter::PulleyTallyonKind(const Context& c)
{
    State& s = *d;
    const short ch = c.channel;
    double* h = s.m_ValueHistory[ch];
    // Keeps the cast below within the range of int.
    if (c.raw < 0 || c.raw > std::numeric_limits<int>::max())
        return NoValue;
    const int n = static_cast<int>(std::trunc(c.raw));
    // The reading packs a period: the low 14 bits are the number, the two bits above choose its
    // decimal scale. 21384 is 0x4000 + 5000, so the scale is 100000, the period 0.05 s and the
    // speed 0.02 / 0.05 = 0.4 m/s.
    const int mantissa = n & 0x3FFF;
    const int exponent = (n & 0xC000) >> 14;
    // The period stays in double: a single-precision period would turn
    // 0.05 s into 0.0500000007 s and 0.4 m/s into 0.3999999940 m/s.
    static const double divisors[4] = {1000000.0, 100000.0, 10000.0, 1000.0};
    const double t = mantissa / divisors[exponent];
    const double v = t == 0.0 ? 0.0 : 0.02 / t;
    const double step = t;

    switch (c.measurement) {
    case 0:
        return v;
    case 1:
        if (c.sampleNumber <= 1) {
            h[2] = 0.0;
            s.m_DerivedValue[ch] = 0.0;
            return 0.0;
        }
        // The packed period times the speed is 0.02 for each non-zero period, whatever the
        // sampling period is; a period of 0 adds nothing.
        s.m_DerivedValue[ch] = step * v + h[2];
        h[2] = s.m_DerivedValue[ch];
        return s.m_DerivedValue[ch];
    case 2: {
        if (c.sampleNumber <= 1) {
            s.m_DerivedValue[ch] = NoValue;
            return NoValue;
        }
        // A difference to the speed stored at the last conversion of this measurement. It has to
        // be converted once per sample, since a repeated call would compare the speed with itself.
        const double value = c.dt > 0.0 ? (v - h[0]) / c.dt : NoValue;
        s.m_DerivedValue[ch] = value;
        h[0] = v;
        return value;
    }
    default:
        return s.m_DerivedValue[ch];
    }
}

// ---------------------------------------------------------------------------
// Special conversions

double CSampleConverter::SoundLevel(short channel, float raw, int sampleNumber, double reference)
{
    // Works in three stages: n calls fill the window, the next one computes mean and sum without
    // storing its own sample, and from then on the window slides. With n = 12 the 14th call gives
    // the first level; until then the result is 0.
    SampleWindow& w = d->m_Sound[channel];
    const int n = w.Prepare(LoggerRuns(), Period(), 0.125, kSoundWindowCapacity, sampleNumber);
    if (n == 0)
        return 0.0;
    const float x = raw / 4095.0f * 3.0f;
    if (w.m_Fill < n && !w.m_Full) {
        w.m_Buffer[w.m_Fill++] = x;
        return 0.0;
    }
    if (!w.m_Full) {
        double sum = 0.0;
        for (int i = 0; i < w.m_Fill; ++i)
            sum += w.m_Buffer[i];
        w.m_Mean = sum / w.m_Fill;
        w.m_Sum = 0.0;
        for (int i = 0; i < w.m_Fill; ++i) {
            const float dev = static_cast<float>(w.m_Buffer[i] - w.m_Mean);
            w.m_Sum += static_cast<double>(dev) * dev;
        }
        w.m_Pos = 0;
        w.m_Full = true;
        return 0.0;
    }
    const float dOld = static_cast<float>(w.Replace(x, n) - w.m_Mean);
    // Both deviations use the mean of the first window. Entry and exit of a sample must use the
    // same mean, or the running sum would drift away from the window's contents.
    const float dNew = static_cast<float>(x - w.m_Mean);
    // Adding one square and removing another costs the same for any window length. Rounding can
    // take the sum slightly below zero, so it is held at 0 to keep the logarithm from becoming
    // NaN.
    w.m_Sum = std::max(0.0, static_cast<double>(dNew) * dNew + w.m_Sum - static_cast<double>(dOld) * dOld);
    // Ten times the logarithm of the mean square: 0.01 gives -20, and with a reference of 79 the
    // level is 59. A sum of 0 gives minus infinity, which ConvertPrepared turns into NoValue.
    return static_cast<float>(10 * std::log10(w.m_Sum / w.m_Fill) + reference);
}

double CSampleConverter::TrueRms(short channel, float volts, int sampleNumber)
{
    SampleWindow& w = d->m_Rms[channel];
    // The float 0.3f is slightly more than 0.3, which matters for the truncation in Prepare: with
    // a period of 0.1 s it gives 3 samples, where the double 0.3 would give 2.
    const int n = w.Prepare(LoggerRuns(), Period(), 0.3f, kRmsWindowCapacity, sampleNumber);
    if (n == 0)
        return 0.0;

    if (w.m_Fill < n && !w.m_Full) {
        w.m_Buffer[w.m_Fill++] = volts;
        return 0.0;
    }
    // Same three stages as in SoundLevel, but with plain squares and no mean removed, so a
    // constant offset counts in the result: a steady 2 V reads 2.
    if (!w.m_Full) {
        float sum = 0.0f;
        for (int i = 0; i < w.m_Fill; ++i)
            sum += static_cast<float>(w.m_Buffer[i]) * static_cast<float>(w.m_Buffer[i]);
        w.m_Sum = sum;
        w.m_Pos = 0;
        w.m_Full = true;
        return 0.0;
    }
    const float old = static_cast<float>(w.Replace(volts, n));
    w.m_Sum = std::max(0.0, static_cast<double>(volts) * volts + w.m_Sum - static_cast<double>(old) * old);
    return static_cast<float>(std::sqrt(w.m_Sum / w.m_Fill));
}

double CSampleConverter::ThermistorB3977(int, double raw)
{
    // The resistance relative to 10000. It is 1 at about 2252 counts, where the logarithm is 0 and
    // the result 25 degrees.
    const double r = raw * 10000 * 3 / (13513.5 - raw * 3) / 10000;
    return 3977 / (std::log(r) + 13.338923360724468) - 273.15;
}

double CSampleConverter::ThermistorDivider4700(int, double raw)
{
    // The formula of kind 15 in KindValue as a method of its own; at a resistance of 10000 it
    // gives 25 degrees.
    return 3977 / (std::log(raw * 4700 / (4095 - raw) / 10000) + 13.338923360724468) - 273.15;
}

double CSampleConverter::ThermistorB3380(double raw, ILogger* logger) const
{
    const float v = static_cast<float>(raw);
    const float q = static_cast<float>(v * 10000.0 * 3 / (13513.5 - v * 3.0));
    const float lnq = std::log(q / 10000.0f);
    int versions[6] = {};
    double type = 0.0;
    if (logger) {
        type = logger->GetLoggerType();
        logger->GetVersionInfo(&versions[0], &versions[1], &versions[2], &versions[3], &versions[4], &versions[5]);
    }
    const double correction = (type == TallyonLoggerType && versions[3] == 1) ? 1.0 : 0.0;
    // The added constant is 3380 / 298.15, so a resistance ratio of 1 gives 25 degrees before the
    // corrections. One degree comes off in all cases and a second one for the logger type and
    // version tested above: 24 or 23.
    return 3380 / (lnq + 11.336575508117676) - 273.1499938964844 - correction - 1;
}

double CSampleConverter::PlatinumRtdTemperature(double raw)
{
    const double ohms = raw * 3 * (1.0 / 4096) * 1300 / 15.3125;
    const double r = ohms / 100;
    // At 100 ohms and above the resistance curve is a quadratic and can be solved directly. At
    // exactly 100 ohms the root equals 0.003908 and the result is 0 degrees.
    if (ohms >= 100)
        return (std::sqrt((r - 1) * (-2.32076e-06) + 1.5272464e-05) - 0.003908) / (-1.16038e-06);
    // Below 0 degrees: fixed-point iteration of the resistance polynomial.
    double u = 0.0;
    // Here u is the temperature less 100, so the search starts at 100 degrees. It ends when a step
    // changes u by at most 0.1; the limit of 200 steps keeps a reading that does not settle from
    // looping for ever.
    for (int i = 0; i < 200; ++i) {
        const double next = -((1.3849981 - r) + u * u * (-5.8019e-07) + u * u * u * (-4.2735e-12)) / 0.003791962;
        if (!std::isfinite(next))
            return std::numeric_limits<double>::quiet_NaN();
        const bool settled = std::fabs(next - u) <= 0.1;
        u = next;
        if (settled)
            return u + 100;
    }
    // No convergence: no temperature for this reading.
    return std::numeric_limits<double>::quiet_NaN();
}

double CSampleConverter::PolynomialTemperature(double raw)
{
    // At 747.6 counts x is 10 and the polynomial gives about 186.16.
    const double x = raw / 74.76;
    return 19.8 * x - 0.2 * std::pow(x, 2) + 0.0104 * std::pow(x, 3) - 0.000255 * std::pow(x, 4)
           + 3.59e-06 * std::pow(x, 5) - 5.34e-08 * std::pow(x, 6) + 5.1e-10 * std::pow(x, 7);
}

double CSampleConverter::TwoRangeTemperature(double raw, int kind)
{
    // The two kinds differ just in how counts become x. For kind 20, 66 counts give x = 1 and
    // about 25 degrees.
    const double x = kind == 20 ? raw / 66 : (raw * 124.825 - 17038.677) / 10000;
    double t = 25.1 * x + 0.0786 * std::pow(x, 2) - 0.25 * std::pow(x, 3) + 0.0832 * std::pow(x, 4)
               - 0.0123 * std::pow(x, 5) + 0.00098 * std::pow(x, 6) - 4.41e-05 * std::pow(x, 7)
               + 1.06e-06 * std::pow(x, 8) - 1.05e-08 * std::pow(x, 9);
    // The first polynomial is used for results from 0 to 500; anything outside is computed again
    // from x with the second one and not corrected from the first.
    if (t < 0 || t > 500)
        t = 48.3 * x - 132 - 1.65 * std::pow(x, 2) + 0.0546 * std::pow(x, 3) - 0.000965 * std::pow(x, 4)
            + 8.8e-06 * std::pow(x, 5) - 3.11e-08 * std::pow(x, 6);
    return t;
}

double CSampleConverter::RotaryMotion(short measurement, short channel, double raw, int zero, int kind,
                                      int sampleNumber)
{
    State& s = *d;
    const int p = channel;
    const CRunContext* logic = Logic();
    const double g = Catalogue().m_Sensors[kind].m_Gain;
    const int fullScale = logic && logic->m_nConverterFullScale > 0 ? logic->m_nConverterFullScale : kDefaultFullScale;
    const double dt = Period();
    const bool rateOk = dt > 0.0;
    double* h = s.m_RotaryAngleHistory[p];
    double* r = s.m_RotaryRateHistory[p];

    // The histories move on once per sample: the first measurement converted
    // for a sample steps them, the others read the result.
    const bool first = sampleNumber == 0;
    // Going back to sample 0 restarts everything, even if it was the last sample converted. Each
    // further measurement of sample 0 does so again with the same reading, which changes nothing.
    if (first || sampleNumber != s.m_RotarySample[p]) {
        double theta = 0.0;
        double a = 0.0;
        if (first) {
            s.m_RotaryRaw[p] = s.m_RotaryPrevRaw[p] = raw;
            s.m_RotaryTurns[p] = 0.0;
            s.m_RotaryOrigin[p] = g * (raw - zero);
            s.m_RotarySample[p] = 0;
            s.m_RotaryLastAngle[p] = 0.0;
            std::fill(h, h + kAngleHistory, 0.0);
            std::fill(r, r + kRateHistory, 0.0);
            s.m_RotaryOutputMeasurement[p] = measurement;
        } else {
            s.m_RotarySample[p] = sampleNumber;
            // A jump from near full scale to near zero is a turn past the end of the range, not a
            // way back: with 4096 counts, 4000 followed by 100 adds one turn. The opposite branch
            // takes one off.
            if (s.m_RotaryPrevRaw[p] > fullScale - 300 && raw < 300) {
                s.m_RotaryTurns[p] += 1;
                // Both stored readings take the new value at a wrap. Otherwise the next sample
                // would meet the old one again and count the same turn twice.
                s.m_RotaryPrevRaw[p] = s.m_RotaryRaw[p] = raw;
            } else if (s.m_RotaryPrevRaw[p] < 300 && raw > fullScale - 300) {
                s.m_RotaryTurns[p] -= 1;
                s.m_RotaryPrevRaw[p] = s.m_RotaryRaw[p] = raw;
            } else {
                s.m_RotaryPrevRaw[p] = s.m_RotaryRaw[p];
                s.m_RotaryRaw[p] = raw;
            }
            // Unbounded angle since the start of the run. Zero appears here and in the origin, so
            // it cancels out.
            a = g * (s.m_RotaryPrevRaw[p] - zero) + 256 * s.m_RotaryTurns[p] - s.m_RotaryOrigin[p];
            PushSmoothed(h, kAngleHistory, a, rateOk ? dt : 0.0, 5, 50);
            // The oldest entry, nine samples behind the newest. The delay lets PushSmoothed level
            // out a jump before its values are used.
            theta = h[0];
        }
        if (rateOk) {
            double w = (theta - s.m_RotaryLastAngle[p]) / dt * kPi / 180;
            // Speeds below 1 rad/s are treated as standstill, so that the steps of the converter
            // do not show up as motion.
            if (std::fabs(w) < 1)
                w = 0.0;
            PushSmoothed(r, kRateHistory, w, dt, 36, 15);
        }
        s.m_RotaryRatesValid[p] = rateOk;
        s.m_RotaryLastAngle[p] = theta;
        s.m_RotaryTheta[p] = theta;
        s.m_RotaryAngle[p] = a;
    }

    const double theta = s.m_RotaryTheta[p];
    // By then forty or more real rates have been pushed, provided each sample was converted, and
    // the zeros from the start have left the history.
    const bool ready = sampleNumber > 39;
    const bool rates = s.m_RotaryRatesValid[p];
    switch (measurement) {
    case 0:
        // The angle within one turn, without its sign: -450 becomes -90 and then 90.
        return std::fabs(theta - 360 * std::trunc(theta / 360));
    case 1:
        return std::fabs(theta - 360 * std::trunc(theta / 360)) * kPi / 180;
    case 2: {
        // The factor is 2 pi x 0.025, the circumference for the same radius that measurements 5
        // and 6 use. Half a turn gives about 0.0785, and anything under 0.0001 reads as 0.
        const double distance = theta / 360 * 0.15707963267948966;
        return std::fabs(distance) < 0.0001 ? 0.0 : distance;
    }
    case 3:
        if (!rates)
            return NoValue;
        return ready ? r[0] : 0.0;
    case 4:
        // The change over the whole rate history, which spans 39 periods between its forty
        // entries.
        return ready && rates ? (r[kRateHistory - 1] - r[0]) / (dt * 39) : NoValue;
    case 5:
        return ready && rates ? 0.025 * r[0] : NoValue;
    case 6:
        return ready && rates ? 0.025 * (r[kRateHistory - 1] - r[0]) / (dt * 39) : NoValue;
    default:
        return s.m_RotaryAngle[p];
    }
}

void CSampleConverter::BloodPressureWatch(double pressure, short channel, ILogger* logger, CSetupInfo* setup)
{
    State& s = *d;
    if (!logger)
        return;
    // The two thresholds lie far apart so that one measurement is seen once: the pressure must
    // first pass 170 and then fall below 50. Noise around 50 cannot trigger again, as the flag is
    // cleared and needs a new rise.
    if (pressure > 170 && !s.m_CuffInflated[channel]) {
        s.m_CuffInflated[channel] = true;
        return;
    }
    if (!(pressure < 50 && s.m_CuffInflated[channel]))
        return;
    // The logger is stopped just when this sensor is alone, since other channels would lose the
    // rest of their run. This happens before the series is looked up and does not depend on it.
    if (setup && setup->CountChannels() == 1)
        CLoggerCommands::StopCmd(logger, true);
    s.m_CuffInflated[channel] = false;

    CDataBranch* branch = s.m_RunBranches[channel];
    if (!branch || branch->Count() < 1)
        return;
    // The analysis makes series and may show a message: it runs on the GUI
    // thread, and finds the series again by key in case it was deleted meanwhile.
    QCoreApplication* app = QCoreApplication::instance();
    CRunContext* logic = Logic();
    if (!app || !logic)
        return;
    // Read here, on the calling thread, because the queued call must not touch a series that may
    // be gone by then.
    const int key = branch->m_Key;
    QPointer<QObject> guard(logic->Guard());
    QMetaObject::invokeMethod(app, [guard, logic, key] {
        // The workspace registers its analysis object's blood-pressure run.
        const BloodPressureHandler handler = g_bloodPressureHandler.load();
        // The guard becomes null when its object is destroyed, so it has to be tested before logic
        // is used. The handler is loaded at this point and not when the call was queued.
        if (!guard || !handler)
            return;
        if (CDataBranch* series = logic->m_DataManager.GetBranch(key))
            handler(series);
    }, Qt::QueuedConnection);
}

double CSampleConverter::Co2Concentration(int setupIndex, double raw, int sampleNumber, CSetupInfo* setup)
{
    if (!setup || setupIndex < 0 || setupIndex >= kFactoryRows)
        return NoValue;
    // Kept by set-up row, like the factory correction used below, and not by channel.
    bool& ready = d->m_Co2Ready[setupIndex];
    if (sampleNumber == 0)
        ready = false;
    if (!ready) {
        // The sensor is still warming up.
        if (raw < 2000)
            return 0.0;
        // Once 2000 counts are reached the sensor stays ready for the run, because a high
        // concentration brings the reading down below that again.
        ready = true;
    }
    float offset = setup->m_SensorFactors[setupIndex].m_fOffset;
    // Maps a negative offset above 128: -5 becomes 133.
    if (offset < 0)
        offset = 128 - offset;
    // The reading 16 x offset + 8 stands for 390 ppm, and lower readings mean more gas. With an
    // offset of 150 that point is 2408, and 1908 counts give about 4200 ppm.
    const double ppm = 390 * std::pow(10.0, (16 * offset + 8 - raw) * 0.002067);
    return std::max(ppm, 350.0);
}

// ---------------------------------------------------------------------------
// Helpers without a caller in the conversion

int CSampleConverter::ChannelReadingAsInt(ILogger* logger, short channel, int kind)
{
    int value = 0;
    if (logger)
        TruncToInt(logger->GetChannelReading(channel, kind), &value);
    return value;
}

int CSampleConverter::LastIndexAbove(const int* values, int start, double limit)
{
    // Searches downwards from start, which must be a valid index. The result 0 can mean either a
    // hit at index 0 or no hit.
    for (int i = start; i >= 0; --i) {
        if (values[i] > limit)
            return i;
    }
    return 0;
}

int CSampleConverter::FirstIndexAbove(const int* values, int count, double limit)
{
    for (int i = 0; i < count; ++i) {
        // Returns the entry before the first one above the limit: for 1, 2, 9 and a limit of 5 the
        // result is 1. Without a hit it is the last index, and 0 for an empty array.
        if (values[i] > limit)
            return std::max(0, i - 1);
    }
    return std::max(0, count - 1);
}

double CSampleConverter::LinearValue(double raw, int zero, int kind) const
{
    if (kind < 0 || kind >= SensorKindCount)
        return NoValue;
    // The bare gain and zero formula, without the per-kind switch, calibration or tare.
    return static_cast<double>(Catalogue().m_Sensors[kind].m_Gain) * (raw - zero);
}

double CSampleConverter::CentredAverage(const CLockedList<double>& list, int index, int window)
{
    const int length = list.count();
    double sum = 0.0;
    int taken = 0;
    // Takes (window - 1) / 2 values before the index, and the second loop takes window / 2 + 1
    // from the index on. A window of 5 is 2 + 3 and one of 4 is 1 + 3. At the ends fewer are taken
    // and the mean is over those; an empty list gives 0.
    for (int i = index - 1, n = 0; i >= 0 && n < (window - 1) / 2; --i, ++n) {
        if (i < length) {
            sum += list.at(i);
            ++taken;
        }
    }
    for (int i = std::max(index, 0), n = 0; i < length && n < window / 2 + 1; ++i, ++n) {
        sum += list.at(i);
        ++taken;
    }
    return taken ? sum / taken : 0.0;
}

double CSampleConverter::EventsPerMinute(short channel, int sampleNumber, float count)
{
    const double dt = Period();
    if (!ValidChannel(channel) || !(dt > 0.0))
        return NoValue;
    QList<int>& events = d->m_EventSamples[channel];
    bool& full = d->m_EventWindowFull[channel];
    if (!events.isEmpty() && full) {
        // First sample still inside the last minute: at sample 200 with a period of 0.5 s it is
        // 80, and events from earlier samples are dropped.
        const double oldest = std::trunc(sampleNumber - 60 / dt);
        while (!events.isEmpty() && events.first() < oldest)
            events.removeFirst();
    }
    // A sample carries a handful of events at most; a wild count is not looped over.
    const int eventsInSample = count > 0 ? static_cast<int>(std::min(std::ceil(count), 1000.0f)) : 0;
    for (int i = 0; i < eventsInSample; ++i)
        events.append(sampleNumber);
    const float elapsed = static_cast<float>(sampleNumber * dt);
    // Too few seconds to project a rate for a minute, so 0 is shown; the events have been recorded
    // already and count later.
    if (elapsed < 10)
        return 0.0;
    if (elapsed >= 60)
        full = true;
    return std::round(events.size() / elapsed * 60);
}
