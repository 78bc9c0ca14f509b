#pragma once
#include <memory>

#include "Base/LockedList.h"

class ILogger;
class CRunContext;
class CSetupInfo;
class CSelectedSensor;
class CDataBranch;
class CSensorInfo;
class CSensorRecord;
struct CalibrationRecord;

// The value a conversion returns when a sample has no value for a measurement;
// the data store stores nothing for it.
constexpr double NoValue = -999999999.0;

// Channels a logger row can carry; per-channel state exists for each of them.
constexpr int ConverterChannels = 32;

// Pulse detector of the heart-rate kinds, one per channel.
class CHeartRateDetector
{
public:
    CHeartRateDetector();
    void Reset();
    // Beats per minute (a whole number) after this raw reading; dt is the run's
    // sample period in seconds (must be > 0).
    double Process(double raw, double dt);

    int m_Phase = 0;
    int m_MinBeats = 3;
    double m_MinAmplitude = 0.03;
    double m_TimeConstant = 0.25;
    int m_BeatTimeout = 3;
    double m_DefaultRate = 0.0;
    int m_RingPos = 0;
    double m_Rate = 0.0;
    double m_Filtered = 0.0;
    double m_Period = 0.0;
    double m_BeatTimes[10] = {};
    double m_SampleRate = 0.0;
    double m_InputWeight = 0.0;
    double m_FilterWeight = 0.0;
    double m_MinInterval = 0.3;
    double m_Time = 0.0;
    double m_Trough = 0.0;
    int m_BeatCount = 0;
    int m_PrevBeat = 0;
    int m_SampleCount = 0;
};

// Turns raw logger readings into physical values, per sensor kind, with the
// kind's calibration, the measurement's limits and the user's zero. Held by
// value in the data store; it reaches the catalogue, the calibration store,
// the run's sample period and the active logger through its logic manager
// (m_pLogicManager, or CRunContext::Current() while that is null) and the
// set-up record through CoreAccess::SetupInfo().
//
// No lock of its own: conversions for one channel must not run concurrently
// (the data store converts on the parser thread; snapshots and trigger levels
// on the GUI thread are outside the sample stream). All state is per channel.
class CSampleConverter
{
public:
    CSampleConverter();
    ~CSampleConverter();
    CSampleConverter(const CSampleConverter&) = delete;
    CSampleConverter& operator=(const CSampleConverter&) = delete;

    // Clears the conversion state of a new run.
    void ResetVariables();

    // A logger has identified itself: the logic manager's A/D full-scale count becomes 4096.
    void SetConversionLogger(ILogger* logger, CRunContext* logic);

    // Start of a run: state cleared, each mapped channel bound to its series in the newest run.
    void PrepareForRun(ILogger* logger);

    // The full conversion of one raw reading into measurement `measurement` of
    // sensor kind `kind`. sampleShift (may be null) receives 0, or -1 when the
    // value belongs to the previous sample. NoValue when there is no value.
    double ConvertSampleValue(ILogger* logger, short channel, int setupIndex, int kind, double raw,
                              int sampleNumber, short* sampleShift, short measurement,
                              bool lastMeasurement, bool baseOnly);

    // What every measurement of one channel's reading shares within a row:
    // the catalogue record, the calibration, the logger's type and zero
    // reading and the run's period. The data store resolves it once per
    // channel and row; a snapshot conversion resolves it per call.
    struct ChannelTerms
    {
        ILogger* m_pLogger;
        CSetupInfo* m_pSetup;
        const CSensorRecord* m_pRow;
        short m_Channel;
        int m_SetupIndex;
        int m_Kind;
        // The selected sensor whose zero (tare) applies, when the kind can
        // be zeroed.
        const CSelectedSensor* m_pTare;
        // False: no measurement of this reading has a value.
        bool m_bValid;
        int m_Zero;
        double m_LoggerType;
        double m_Dt;
        int m_CalibrationType;
        double m_Slope;
        double m_Offset;
        double m_Factor;
    };
    // Fills every field of `terms`.
    void PrepareChannel(ILogger* logger, short channel, int setupIndex, int kind, ChannelTerms* terms);
    // ConvertSampleValue for a channel resolved by PrepareChannel.
    double ConvertPrepared(const ChannelTerms& terms, double raw, int sampleNumber, short* sampleShift,
                           short measurement, bool lastMeasurement, bool baseOnly);

    // ConvertSampleValue with sample number 1, measurement 0, no flags.
    double ConvertSampleSimple(ILogger* logger, short channel, int setupIndex, int kind, double raw);

    // The per-kind formula, before calibration, limits and zero.
    double ConvertRawSample(ILogger* logger, short channel, int setupIndex, int kind, double raw,
                            int sampleNumber, short* sampleShift, short measurement,
                            bool lastMeasurement, bool baseOnly, int* zeroOffset);

    // Temperature formulas (degrees Celsius) of the probe kinds.
    static double ThermistorB3977(int kind, double raw);
    static double PlatinumRtdTemperature(double raw);
    static double PolynomialTemperature(double raw);
    static double TwoRangeTemperature(double raw, int kind);
    static double ThermistorDivider4700(int unused, double raw);
    double ThermistorB3380(double raw, ILogger* logger) const;

    // Small helpers kept for callers that want them; the conversion itself
    // does not need them.
    static int ChannelReadingAsInt(ILogger* logger, short channel, int kind);
    static int LastIndexAbove(const int* values, int start, double limit);
    static int FirstIndexAbove(const int* values, int count, double limit);
    double LinearValue(double raw, int zero, int kind) const;
    // Mean of up to (window - 1) / 2 values before `index` and window / 2 + 1
    // values from `index` on, each read under the list's lock; 0 when none.
    static double CentredAverage(const CLockedList<double>& list, int index, int window);
    // Events per minute over the last 60 s of a channel's events; count is
    // the number of events in this sample.
    double EventsPerMinute(short channel, int sampleNumber, float count);

    CRunContext* m_pLogicManager = nullptr;

    // Where a finished cuff deflation hands its series for the blood-pressure
    // analysis; called on the GUI thread. Null: nothing runs.
    using BloodPressureHandler = void (*)(CDataBranch* cuffSeries);
    static void SetBloodPressureHandler(BloodPressureHandler handler);

private:
    struct State;
    struct Context;
    CRunContext* Logic() const;
    const CSensorInfo& Catalogue() const;
    double RawWithTerms(const ChannelTerms& terms, double raw, int sampleNumber, short* sampleShift,
                        short measurement, bool lastMeasurement, bool baseOnly);
    double Period() const;
    bool LoggerRuns() const;
    double HeartRate(short channel, double raw);
    double SoundLevel(short channel, float raw, int sampleNumber, double reference);
    double TrueRms(short channel, float volts, int sampleNumber);
    double RotaryMotion(short measurement, short channel, double raw, int zero, int kind, int sampleNumber);
    void BloodPressureWatch(double pressure, short channel, ILogger* logger, CSetupInfo* setup);
    double Co2Concentration(int setupIndex, double raw, int sampleNumber, CSetupInfo* setup);
    void MotionDistance(int loggerType, bool baseOnly, double& distance, short channel, bool lastMeasurement,
                        double raw, int sampleNumber, ILogger* logger);
    double DistanceKind(const Context& c);
    double PulleyKind(const Context& c);
    double PulleyTallyonKind(const Context& c);
    double KindValue(const Context& c);

    std::unique_ptr<State> d;
};
