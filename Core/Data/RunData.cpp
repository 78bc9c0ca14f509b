#include "Base/Constants.h"
#include "Base/CoreAccess.h"
#include "Base/SciventaSignals.h"
#include "Base/Trace.h"
#include "Core/Data/DataManager.h"
#include "Base/Lock.h"
#include "Core/Data/SetupInfo.h"
#include "Core/Data/RunContext.h"

#include <QCoreApplication>
#include <algorithm>
#include <limits>

namespace {
constexpr int kStoreTrace = 5;
constexpr quint8 kDownloadMode = 2;
constexpr quint8 kTimingMode = 3;
constexpr int kDistanceKind = 25;
// Room for a logger's kind list or channel map: its 32-bit zero and one
// byte per channel, with slack for a logger that reports a few too many.
constexpr int kLoggerListBytes = MaxLoggerChannels + 8;
// Numbers a run can take: the run, a series per port and measurement, and
// one per online function.
constexpr int kMostNumbersOfRun =
    1 + CDataManager::Channels * CDataManager::RunMeasurements + MaxOnLineFunctions;

bool ValidKind(int kind) { return kind >= 0 && kind < SensorKindCount; }

// The conversion window of a kind: 2N + 1 samples for its filter half-width N.
qint16 WindowOf(const CRunContext* logic, int kind)
{
    if (!logic || !ValidKind(kind))
        return 1;
    return qint16(2 * logic->m_SensorInfo.m_Sensors[kind].m_StoreFilterHalfWidth + 1);
}

int MeasurementCount(const CRunContext* logic, int kind)
{
    if (!logic || !ValidKind(kind))
        return 0;
    return std::min<int>(logic->m_SensorInfo.m_Sensors[kind].m_MeasurementCount, MaxMeasurements);
}

// True when some selected sensor has an enabled measurement (a set-up with
// channels to record); stops at the first one.
bool AnyChannel(const CSetupInfo* setup)
{
    for (const CSelectedSensor* s : setup->m_SelectedSensorList) {
        if (!s)
            continue;
        for (const CSelectedMeasurement* m : s->m_Measurements)
            if (m && m->m_bEnabled)
                return true;
    }
    return false;
}

bool Enabled(const CSelectedSensor* sensor, int m)
{
    const CSelectedMeasurement* e = sensor ? sensor->GetMeasurement(m) : nullptr;
    return e && e->m_bEnabled;
}
}  // namespace

void CDataManager::CreateRunData(ILogger* logger, quint8 mode)
{
    if (!logger)
        return;
    const bool download = mode == kDownloadMode;
    const bool timing = mode == kTimingMode;
    CSetupInfo* setup = Setup();
    CRunContext* logic = m_pLogicManager;

    quint8 list[kLoggerListBytes] = {};
    const int listed = std::clamp(download ? logger->GetSensorKinds(list) : logger->GetChannelMap(list),
                                  0, int(MaxLoggerChannels));
    const auto announce = [download]() {
        if (!download)
            if (CSciventaSignals* hub = CoreAccess::Signals())
                hub->SignalLoggerStartedRun();
    };
    // A run is numbered whole or not at all. Without numbers left there is no
    // run to record into: its rows are refused (never added to an older run)
    // and the user is told; the logger's run goes on, so it can be stopped.
    const bool numbered = HasNumbersFor(kMostNumbersOfRun);
    do {  // once; a break leaves the run's lock
        CLock run(&m_RunMutex);
        ClearRunPlan();
        ResetRunTables();
        CDataFolder* folder = numbered ? CreateFolder() : nullptr;
        m_nRunFolderId = folder ? folder->m_Id : -1;
        m_pRunFolder = folder;
        m_pRunLogger = logger;
        m_bRunHasSeries = false;
        // The set-up refuses edits while this run is live.
        if (setup) {
            setup->SetRunStore(this);
            m_pGateSetup = setup;
        }
        if (!folder)
            break;

        SamplePeriodRecord period;
        if (timing) {
            period.m_Period = 1.0;
            period.m_DisplayValue = 1.0;
            period.m_Unit = 0;
        } else {
            period = logger->GetSamplePeriod(short(setup ? setup->m_nRateIndex : -1),
                                             short(setup ? setup->CountChannels() : 0));
        }
        if (logic)
            logic->SetRunSamplePeriod(period);

        // Each series is finished before it is published to reader threads.
        // Null only when another thread took the last numbers meanwhile.
        auto newSeries = [&](int kind, double rate, int port, int m) {
            return MakeBranch(kind, rate, port, m, folder->m_Id);
        };
        auto publish = [&](CDataBranch* b) {
            if (!b)
                return b;
            m_Branches.append(b);
            folder->AddKey(b->m_Key);
            return b;
        };
        auto addSeries = [&](int kind, double rate, int port, int m) {
            return publish(newSeries(kind, rate, port, m));
        };

        if (download) {
            const double rate =
                logger->GetSamplePeriod(short(logger->DeviceCodeToRateIndex(logger->GetDeviceRateCode())),
                                        short(listed)).m_Period;
            for (int i = 0; i < listed; ++i) {
                CDataBranch* b = addSeries(list[i], rate, i, 0);
                if (!b)
                    break;
                m_RunSeries[i][0] = RunSeries{b->m_Key, b};
                m_RunPorts[i].m_nRow = i;
                m_RunPorts[i].m_nKind = list[i];
                m_RunPorts[i].m_nWindow = WindowOf(logic, list[i]);
                m_RunPorts[i].m_nCount = 1;
            }
        } else if (timing) {
            CDataBranch* b = newSeries(-1, 1.0, 0, 0);
            if (!b)
                break;
            b->m_SeriesKind = TimerKind;
            b->m_Rate = 1.0;
            b->m_RateIndex = -1;
            static const char* const names[][2] = {
                {QT_TRANSLATE_NOOP("CDataManager", "Time"), QT_TRANSLATE_NOOP("CDataManager", "s")},
                {QT_TRANSLATE_NOOP("CDataManager", "Velocity"), QT_TRANSLATE_NOOP("CDataManager", "m/s")},
                {QT_TRANSLATE_NOOP("CDataManager", "Acceleration"),
                 QT_TRANSLATE_NOOP("CDataManager", "m/s\u00b2")},
            };
            const int tm = setup ? setup->m_nTimingMeasurement : -1;
            if (tm >= 0 && tm < 3) {
                b->m_Name = QCoreApplication::translate("CDataManager", names[tm][0]);
                b->m_Unit = QCoreApplication::translate("CDataManager", names[tm][1]);
            }
            publish(b);
        } else if (setup) {
            for (int i = 0; i < listed; ++i) {
                const int port = list[i];
                const CSelectedSensor* sensor = setup->GetSelectedSensor(port);
                // The run's tables hold 32 ports and rows; anything outside is
                // refused, and a port listed twice gets its series once.
                if (!sensor || port >= Channels || m_RunPorts[port].m_nRow != -1)
                    continue;
                const int row = sensor->m_nRow;
                const int kind = sensor->m_nSensorKind;
                if (row < 0 || row >= Channels || !ValidKind(kind))
                    continue;
                RunPort& plan = m_RunPorts[port];
                plan.m_nRow = row;
                plan.m_nKind = kind;
                plan.m_nWindow = WindowOf(logic, kind);
                const int count = std::min(MeasurementCount(logic, kind), int(RunMeasurements));
                for (int m = 0; m < count; ++m) {
                    if (!Enabled(sensor, m) || m_RunSeries[row][m].m_nKey != -1)
                        continue;
                    CDataBranch* b = newSeries(kind, period.m_Period, row, m);
                    if (!b)
                        break;
                    publish(b);
                    m_RunSeries[row][m] = RunSeries{b->m_Key, b};
                    plan.m_Measurements[plan.m_nCount++] = qint16(m);
                }
            }
        }

        if (!download && logic) {
            COnLineFunctionTable& table = logic->m_OnLineFunctionTable;
            CLock functions(&table.m_Mutex);
            const int count = std::clamp<int>(table.m_nCount, 0, MaxOnLineFunctions);
            for (int k = 0; k < count; ++k) {
                OnLineFunctionRecord& r = table.m_Records[k];
                CDataBranch* result = newSeries(-1, logic->RunSamplePeriod().m_Period, -1, -1);
                if (!result)
                    break;
                result->m_Name = r.m_Name;
                result->m_Unit = r.m_Unit;
                result->m_UnitPrefix = r.m_UnitPrefix;
                // An input the run does not record stays unbound, never tied
                // to an older run's series.
                auto bind = [&](int sensorIndex, int m, qint32* key, CDataBranch** series, quint8* format) {
                    const CSelectedSensor* sensor = setup ? setup->GetSelectedSensor(sensorIndex) : nullptr;
                    const int row = sensor ? sensor->m_nRow : -1;
                    const bool inTable = row >= 0 && row < Channels && m >= 0 && m < RunMeasurements;
                    const RunSeries s = inTable ? m_RunSeries[row][m] : RunSeries();
                    *key = s.m_nKey;
                    *series = s.m_pBranch;
                    if (!s.m_pBranch)
                        return;
                    const int kind = s.m_pBranch->m_SeriesKind;
                    *format = ValidKind(kind) ? quint8(logic->m_SensorInfo.m_Sensors[kind].m_SampleFormat & 0xFF)
                                              : quint8(0xFF);
                    result->m_MeasurementIndex = m;
                };
                bind(r.m_G1SensorIndex, r.m_G1Measurement, &r.m_G1Key, &r.m_pG1, &r.m_G1Format);
                bind(r.m_G2SensorIndex, r.m_G2Measurement, &r.m_G2Key, &r.m_pG2, &r.m_G2Format);
                r.StartRun();
                result->m_SeriesKind = MathFunctionKind;
                r.m_pResult = publish(result);
            }
        }
        m_bRunHasSeries = folder->GetKeyCount() > 0;
        m_bRunAnyChannel = setup && AnyChannel(setup);
    } while (false);
    if (!numbered)
        ReportNumbersUsedUp();
    announce();
}

bool CDataManager::ConvertAndStore(ILogger* logger, const double* values, int channelCount,
                                   const quint8* channelMap, bool newRow, bool kindsFromLogger)
{
    return StoreRows(logger, values, 1, 0, channelCount, channelMap, newRow, kindsFromLogger);
}

bool CDataManager::ConvertAndStoreRows(ILogger* logger, const double* rows, int rowCount, int stride,
                                       int channelCount, const quint8* channelMap, bool kindsFromLogger)
{
    if (rowCount <= 0 || stride < channelCount)
        return false;
    return StoreRows(logger, rows, rowCount, stride, channelCount, channelMap, true, kindsFromLogger);
}

void CDataManager::BeginRunRowsLocked(LoggerChannelBlock* block)
{
    if (block->m_Started != 0)
        return;
    for (int c = 0; c < Channels; ++c) {
        block->m_SampleCounts[c] = 0;
        m_ChannelValues[c].clear();
    }
    block->m_Started = 1;
}

void CDataManager::PlaceNextRow(ILogger* logger, int channelCount, qint64 sample)
{
    LoggerChannelBlock* block = logger ? logger->m_pChannelValues : nullptr;
    if (!block || sample < 0 || sample > std::numeric_limits<qint32>::max())
        return;
    CLock run(&m_RunMutex);
    BeginRunRowsLocked(block);
    const int channels = std::clamp(channelCount, 0, int(Channels));
    for (int c = 0; c < channels; ++c)
        block->m_SampleCounts[c] = qint32(sample);
}

bool CDataManager::StoreRows(ILogger* logger, const double* rows, int rowCount, int stride, int channelCount,
                             const quint8* channelMap, bool newRow, bool kindsFromLogger)
{
    // The set-up record is read only through the run plan fixed when the
    // run began, which also knows each port's kind, wherever it came from.
    Q_UNUSED(kindsFromLogger);
    if (!logger || !rows)
        return false;
    LoggerChannelBlock* block = logger->m_pChannelValues;
    CRunContext* logic = m_pLogicManager;
    bool pending = false;
    {
        CLock run(&m_RunMutex);
        // A set-up without channels when the run began records nothing.
        if (m_pRunFolder && !m_bRunAnyChannel)
            return false;
        // The recording run is known; the folder list is only searched to
        // say why a row has nowhere to go.
        if (!m_pRunFolder || !m_bRunHasSeries) {
            CDataFolder* folder = m_pRunFolder ? m_pRunFolder : GetLastFolder();
            if (!folder)
                Trace("ConvertAndStore Error No Folders", kStoreTrace);
            else if (!m_bRunHasSeries || folder->GetKeyCount() == 0)
                Trace("ConvertAndStore Error No Branches", kStoreTrace);
            return false;
        }
        if (!block)
            return false;

        BeginRunRowsLocked(block);
        // Each port converts and stores what the run recorded for it when it
        // began: a set-up change or a deletion can never shift a value into
        // another series. Channels and ports beyond the 32 the tables hold
        // are refused. What a channel's values share is looked up once for
        // all the rows.
        struct Lane {
            int m_nChannel;
            const RunPort* m_pPlan;
            qint16 m_nWindow;
            int m_nSlot;  // first of the lane's series in the scratch area
            CSampleConverter::ChannelTerms m_Terms;
        };
        Lane lanes[Channels];
        int laneCount = 0;
        int seriesCount = 0;
        const int channels = std::clamp(channelCount, 0, int(Channels));
        for (int c = 0; c < channels; ++c) {
            const int port = channelMap ? channelMap[c] : c;
            if (port >= Channels)
                continue;
            const RunPort& plan = m_RunPorts[port];
            if (plan.m_nRow < 0)
                continue;
            if (logic)
                m_WindowSize = plan.m_nWindow;
            if (!newRow)
                continue;
            Lane& lane = lanes[laneCount++];
            lane.m_nChannel = c;
            lane.m_pPlan = &plan;
            lane.m_nWindow = m_WindowSize;
            lane.m_nSlot = seriesCount;
            seriesCount += plan.m_nCount;
            if (plan.m_nCount > 0)
                m_Converter.PrepareChannel(logger, short(c), port, plan.m_nKind, &lane.m_Terms);
        }

        // Converted values wait here, per series, until the batch is stored.
        const size_t need = size_t(2) * size_t(seriesCount) * size_t(rowCount);
        try {
            if (m_RowScratch.size() < need)
                m_RowScratch.resize(need);
        } catch (...) {
            Trace("ConvertAndStore Error No Memory", kStoreTrace);
            return false;
        }
        double* xs = m_RowScratch.data();
        double* ys = xs + size_t(seriesCount) * size_t(rowCount);
        int filled[Channels * RunMeasurements];
        std::fill_n(filled, seriesCount, 0);

        for (int r = 0; r < rowCount; ++r) {
            const double* values = rows + size_t(r) * size_t(stride);
            pending = false;
            for (int l = 0; l < laneCount; ++l) {
                const Lane& lane = lanes[l];
                const RunPort& plan = *lane.m_pPlan;
                const int c = lane.m_nChannel;
                const double raw = values[c];
                // Raw values are kept only for a window wider than the value
                // itself; with a window of one each value is converted here.
                if (lane.m_nWindow > 1)
                    m_ChannelValues[c].append(raw);
                const int sample = block->m_SampleCounts[c];
                for (int j = 0; j < plan.m_nCount; ++j) {
                    const int m = plan.m_Measurements[j];
                    qint16 offset = 0;
                    // The last flag lets the converter advance its per-channel
                    // history once per row.
                    const double y = m_Converter.ConvertPrepared(lane.m_Terms, raw, sample, &offset, short(m),
                                                                 j + 1 == plan.m_nCount, false);
                    if (y == NoValueMark || !m_RunSeries[plan.m_nRow][m].m_pBranch)
                        continue;
                    const int slot = lane.m_nSlot + j;
                    const size_t at = size_t(slot) * size_t(rowCount) + size_t(filled[slot]++);
                    xs[at] = double(sample + offset);
                    ys[at] = y;
                }
                block->m_SampleCounts[c] = sample + 1;
                if (lane.m_nWindow > 1 && block->m_SampleCounts[c] < m_ChannelValues[c].count())
                    pending = true;
            }
        }

        // Each series takes its X and Y locks once for the whole batch; range
        // readers step aside meanwhile.
        m_nAppending.fetch_add(1, std::memory_order_acq_rel);
        for (int l = 0; l < laneCount; ++l) {
            const Lane& lane = lanes[l];
            const RunPort& plan = *lane.m_pPlan;
            for (int j = 0; j < plan.m_nCount; ++j) {
                const int slot = lane.m_nSlot + j;
                CDataBranch* b = m_RunSeries[plan.m_nRow][plan.m_Measurements[j]].m_pBranch;
                const size_t at = size_t(slot) * size_t(rowCount);
                if (b && filled[slot] > 0)
                    b->AddConvertedSamples(xs + at, ys + at, filled[slot], RepeatValueMark);
            }
        }
        m_nAppending.fetch_sub(1, std::memory_order_acq_rel);
        // The live functions learn of the batch once, still under the run
        // lock: the series their records point to cannot be freed meanwhile.
        if (logic)
            logic->CalculateOnLineFunctions();
    }
    return pending;
}

void CDataManager::ConvertAndStoreAll(ILogger* logger, int channelCount, const quint8* channelMap)
{
    if (!logger || !logger->m_pChannelValues)
        return;
    LoggerChannelBlock* block = logger->m_pChannelValues;
    CLock run(&m_RunMutex);
    const int channels = std::clamp(channelCount, 0, int(Channels));
    for (int c = 0; c < channels; ++c) {
        const int port = channelMap ? channelMap[c] : c;
        // The run plan, not the set-up record, says what the port carries.
        if (port >= Channels || m_RunPorts[port].m_nKind != kDistanceKind)
            continue;
        const RunPort& plan = m_RunPorts[port];
        const int row = plan.m_nRow;
        for (int j = 0; j < plan.m_nCount; ++j) {
            const int m = plan.m_Measurements[j];
            if (m >= EchoMeasurements)
                continue;
            block->m_EchoStarts[c][m] = block->m_SampleCounts[c];
            CDataBranch* b = (row >= 0 && row < Channels) ? m_RunSeries[row][m].m_pBranch : nullptr;
            // Each call consumes one queued value; a converter that stops
            // consuming must not keep the parser thread here for ever.
            int guard = m_EchoValues[c][m].count() + 1;
            while (m_EchoCounts[c][m] != m_EchoValues[c][m].count() && guard-- > 0) {
                qint16 offset = 0;
                const qint32 before = m_EchoCounts[c][m];
                const double y = m_Converter.ConvertSampleValue(logger, short(c), port, kDistanceKind, 0.0,
                                                                block->m_SampleCounts[c], &offset, short(m),
                                                                false, false);
                // An answer that consumed nothing is not a queued value.
                if (m_EchoCounts[c][m] == before)
                    break;
                if (y != NoValueMark && b)
                    b->AddSample(double(m_EchoSampleNumbers[c][m]), y);
            }
        }
    }
}

double CDataManager::ConvertSample(ILogger* logger, qint16 channel, int port, int sensorKind, double raw,
                                   int sampleIndex, qint16* xOffset, qint16 measurement, bool last,
                                   bool second)
{
    return m_Converter.ConvertSampleValue(logger, channel, port, sensorKind, raw, sampleIndex, xOffset,
                                          measurement, last, second);
}
