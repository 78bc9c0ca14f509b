/*
 * Owns the two logger managers and routes user requests, port searches and set-up data between
 * them and the rest of the program. CreateLoggers must run before a logger can be used: it fills
 * the slot table that the queries walk and starts the port watcher. A detection searches the ports
 * on a pool thread, picks the active logger there, then returns to this object's thread to start
 * the protocol. User requests go to that active logger, whereas the connection queries look for a
 * connected one, and the two need not be the same. ExitLogicManager quiets threads and loggers;
 * the destructor frees them.
 */
#include "Core/Logic/LogicManager.h"
#include "Core/Logic/DeviceDetectionManager.h"
#include "Core/Protocols/QordaneManager.h"
#include "Core/Protocols/TallyonManager.h"

#include "Base/CoreAccess.h"
#include "Base/LockedList.h"
#include "Base/SciventaSignals.h"
#include "Base/Trace.h"
#include "Core/Data/SetupInfo.h"

#include <QtConcurrent>

namespace {
constexpr int kLogicTrace = 1;
}  // namespace

CLogicManager::CLogicManager(QObject* parent) : QObject(parent)
{
    // The watcher's default future is already finished and cancelled, so it
    // is not running until the first enumeration.
    if (CSciventaSignals* hub = CoreAccess::Signals()) {
        // These string-based connections are matched by name at run time, so renaming a signal or
        // slot still compiles and the request then silently goes nowhere except for a Qt warning.
        connect(hub, SIGNAL(UserStartedRun()), this, SLOT(UserStartedRun()));
        connect(hub, SIGNAL(UserDetectionModeChanged()), this, SLOT(UserDetectionModeChanged()));
        connect(hub, SIGNAL(UserFirmwareUpdate()), this, SLOT(UserFirmwareUpdate()));
        connect(hub, SIGNAL(UserSetSensorRange()), this, SLOT(UserSetSensorRange()));
        connect(hub, SIGNAL(UserStopKeepAliveTimer()), this, SLOT(UserStopKeepAliveTimer()));
        connect(hub, SIGNAL(UserWriteSensorId()), this, SLOT(UserWriteSensorId()));
    }
    // The search ends on a pool thread, but the watcher emits finished() from its own thread's
    // event loop, so LoggerEnumerationFinished may use the loggers and signals like any other slot
    // here.
    connect(&m_EnumerationWatcher, SIGNAL(finished()), this, SLOT(LoggerEnumerationFinished()));

    // A set-up record that is already registered is used as it is and stays someone else's; only
    // one created here is remembered in m_pOwnedSetupInfo and deleted by the destructor.
    if (!CoreAccess::SetupInfo()) {
        m_pOwnedSetupInfo = new CSetupInfo;
        CoreAccess::SetSetupInfo(m_pOwnedSetupInfo);
    }

    g_pLogicManager = this;
    CRunContext::SetCurrent(this);
    m_DataManager.m_pLogicManager = this;
    m_DataManager.m_Converter.m_pLogicManager = this;
    m_pTallyonManager = nullptr;
    m_pQordaneManager = nullptr;
    m_pDetectionManager = nullptr;
    m_pActiveLogger = nullptr;
    // Empty slots are the normal state until CreateLoggers, so every walk over m_Loggers tests for
    // null.
    for (ILogger*& slot : m_Loggers)
        slot = nullptr;
    m_bRelayOn = false;
    // The calculator works on this object's own table, so ClearOnLineFunctions empties the very
    // table that CalculateOnLineFunctions fills.
    m_OnLineFunctions.SetTable(&m_OnLineFunctionTable);
    m_OnLineFunctionTable.Clear();
    m_DataManager.ResetRunTables();
}

CLogicManager::~CLogicManager()
{
    // Deleted without the exit sequence: still never leave a thread behind.
    if (m_EnumerationWatcher.isRunning()) {
        m_EnumerationWatcher.cancel();
        // Cancelling does not interrupt a function already started by QtConcurrent::run. This wait
        // is what keeps EnumerateLoggers from using the managers deleted below.
        m_EnumerationWatcher.waitForFinished();
    }
    // The port watcher goes first: no plug event may reach a manager being deleted.
    delete m_pDetectionManager;
    m_pDetectionManager = nullptr;
    delete m_pTallyonManager;
    m_pTallyonManager = nullptr;
    delete m_pQordaneManager;
    m_pQordaneManager = nullptr;
    if (m_pUpload) {
        m_pUpload->StopThread();
        delete m_pUpload;
        m_pUpload = nullptr;
    }
    if (m_pOwnedSetupInfo) {
        // The global pointer is cleared only while it still names this record, so a record
        // registered by someone else later survives.
        if (CoreAccess::SetupInfo() == m_pOwnedSetupInfo)
            CoreAccess::SetSetupInfo(nullptr);
        delete m_pOwnedSetupInfo;
        m_pOwnedSetupInfo = nullptr;
    }
    // The global and the run context are reset only if they still point here; a manager
    // constructed later has already taken them over and must keep them.
    if (g_pLogicManager == this)
        g_pLogicManager = nullptr;
    if (CRunContext::Current() == this)
        CRunContext::SetCurrent(nullptr);
}

void CLogicManager::CreateLoggers()
{
    // A repeated call keeps the existing managers and port watcher, since other code holds
    // pointers to them; only the upload client below is renewed.
    if (!m_pTallyonManager && !m_pQordaneManager) {
        m_pTallyonManager = new CTallyonManager(this);
        m_pQordaneManager = new CQordaneManager(this);
        m_Loggers[2] = nullptr;
        m_Loggers[3] = nullptr;
        m_Loggers[0] = m_pTallyonManager->Face();
        m_Loggers[1] = m_pQordaneManager->Face();
        // Created last because its constructor turns on port notifications, and its plug handler
        // looks loggers up through the slots filled above. It gets no parent, so this class must
        // delete it itself.
        m_pDetectionManager = new CDeviceDetectionManager(this, nullptr);
    }
    // One upload client: a second call replaces it, stopping the old worker first.
    if (m_pUpload) {
        m_pUpload->StopThread();
        delete m_pUpload;
        m_pUpload = nullptr;
    }
    if (m_MakeUpload)
        m_pUpload = m_MakeUpload();
}

void CLogicManager::StartLoggersDetection()
{
    Trace("StartLoggersDetection", kLogicTrace);
    CSciventaSignals* hub = CoreAccess::Signals();
    // The start is announced even when a search is already under way. In that case the running
    // search's end serves both requests, because a second one would have two threads probing the
    // same ports.
    if (hub)
        hub->SignalLoggerStartDetection();
    if (m_EnumerationWatcher.isRunning())
        return;
    if (hub)
        hub->SignalGuiModallessMsg(tr("Sciventa4"), tr("Trying to connect..."), false);
    m_EnumerationWatcher.setFuture(QtConcurrent::run(this, &CLogicManager::EnumerateLoggers));
}

// Translates a slot number into the manager that owns it, as the search is called on the concrete
// managers. Slots without a manager, 2 and 3 included, report that nothing was found.
bool CLogicManager::SearchLoggerPorts(int slot)
{
    if (slot == 0 && m_pTallyonManager)
        return m_pTallyonManager->DeviceDetectionComSearchList();
    if (slot == 1 && m_pQordaneManager)
        return m_pQordaneManager->DeviceDetectionComSearchList();
    return false;
}

void CLogicManager::EnumerateLoggers()
{
    // The link device first: when both are attached only it is detected.
    for (int slot : {1, 0}) {
        if (m_Loggers[slot] && SearchLoggerPorts(slot)) {
            // Written on the pool thread and read in LoggerEnumerationFinished after the search
            // has ended. If neither slot finds a port, the previous active logger stays selected.
            m_pActiveLogger = m_Loggers[slot];
            return;
        }
    }
}

void CLogicManager::LoggerEnumerationFinished()
{
    // With no active logger, or after a cancelled search, no protocol starts, so the failed end is
    // signalled here to balance the start signal from StartLoggersDetection.
    if (m_pActiveLogger && !m_EnumerationWatcher.isCanceled()) {
        m_pActiveLogger->StartDetection();
        return;
    }
    if (CSciventaSignals* hub = CoreAccess::Signals())
        hub->SignalLoggerEndDtetection(false);
}

void CLogicManager::ExitLogicManager()
{
    Trace("ExitLogicManager", kLogicTrace);
    // The cancelled mark outlives the wait: if finished() is delivered afterwards,
    // LoggerEnumerationFinished sees it and starts no new detection on loggers that are being
    // closed.
    m_EnumerationWatcher.cancel();
    m_EnumerationWatcher.waitForFinished();
    // No port notice is followed during shutdown; a plug handler waiting in
    // a local loop returns as soon as it resumes.
    delete m_pDetectionManager;
    m_pDetectionManager = nullptr;
    // The managers are closed but not deleted, so pointers to them remain valid until the
    // destructor runs.
    for (ILogger* logger : m_Loggers)
        if (logger)
            logger->CloseManager();
    // The destructor stops the same worker again before deleting it, so StopThread has to bear a
    // second call.
    if (m_pUpload)
        m_pUpload->StopThread();
}

ILogger* CLogicManager::GetActiveLogger()
{
    Trace("GetActiveLogger", kLogicTrace);
    // Returns the first connected logger, not m_pActiveLogger, which may name a logger that is
    // still being detected or has gone.
    return m_Loggers[0] ? FirstConnected() : nullptr;
}

bool CLogicManager::IsLoggerConnected()
{
    Trace("IsLoggerConnected", kLogicTrace);
    return CountConnectedLoggers() > 0;
}

// Asks one ILogger question of each filled slot through a member pointer and stops at the first
// yes, so later slots may not be asked at all.
bool CLogicManager::AnySlot(bool (ILogger::*query)())
{
    for (ILogger* logger : m_Loggers)
        if (logger && (logger->*query)())
            return true;
    return false;
}

// Slot 0 is looked at first, so with both connected the Tallyon logger wins, the reverse of the
// order in EnumerateLoggers. The type and port queries below share this choice and therefore
// describe the same logger.
ILogger* CLogicManager::FirstConnected()
{
    for (ILogger* logger : m_Loggers)
        if (logger && logger->IsLoggerConnected())
            return logger;
    return nullptr;
}

bool CLogicManager::IsLoggerRunning()
{
    Trace("IsLoggerRunning", kLogicTrace);
    return AnySlot(&ILogger::IsLoggerRunning);
}

bool CLogicManager::IsLoggerOnFirmwareUpdate()
{
    Trace("IsLoggerOnFirmwareUpdate", kLogicTrace);
    return AnySlot(&ILogger::IsLoggerOnFirmwareUpdate);
}

double CLogicManager::GetConnectedLoggerType()
{
    Trace("GetConnectedLoggerType", kLogicTrace);
    ILogger* logger = FirstConnected();
    // Zero means that nothing is connected; the port watcher's removal handling tests for exactly
    // this value.
    return logger ? logger->GetLoggerType() : 0.0;
}

int CLogicManager::GetConnectedLoggerPort()
{
    ILogger* logger = FirstConnected();
    return logger ? logger->GetComPortNumber() : 0;
}

int CLogicManager::CountConnectedLoggers()
{
    int n = 0;
    for (ILogger* logger : m_Loggers)
        n += (logger && logger->IsLoggerConnected()) ? 1 : 0;
    return n;
}

ILogger* CLogicManager::GetLogger(int type)
{
    Trace("GetLogger", kLogicTrace);
    // Slots 0 and 1 hold the managers' own logger faces (empty before CreateLoggers).
    if (type == 12)
        return m_Loggers[1];
    if (type == 70)
        return m_Loggers[0];
    return nullptr;
}

void CLogicManager::CalculateOnLineFunctions()
{
    m_OnLineFunctions.CalculateNewSamples();
}

void CLogicManager::ClearOnLineFunctions()
{
    m_OnLineFunctionTable.Clear();
}

void CLogicManager::UpdateConversionLogger(ILogger* logger)
{
    if (logger)
        m_DataManager.m_Converter.SetConversionLogger(logger, this);
}

void CLogicManager::UpdateSetupInfoFromCore(ILogger* logger)
{
    Trace("UpdateSetupInfoFromCore", kLogicTrace);
    CSetupInfo* setup = CoreAccess::SetupInfo();
    if (!logger || !setup)
        return;
    // Gathered from the logger first, then put into the record in one step
    // under its lock: the GUI reads it meanwhile.
    CSetupListsRecord r;
    r.m_nRateIndex = logger->DeviceCodeToRateIndex(logger->GetDeviceRateCode());
    r.m_nSampleCount = logger->GetSampleCount();
    r.m_PortEntries.clear();
    r.m_bAutoDetection = logger->IsAutoDetectOn();
    // Room for every channel, and never less than the 32-bit zero a logger writes first.
    quint8 kinds[4 + MaxLoggerChannels] = {};
    const int reported = qBound(0, logger->GetSensorKinds(kinds), MaxLoggerChannels);
    // The smaller of the two counts wins, so only kinds the logger really wrote are used: 4
    // sensors with 2 reported kinds give 2 entries, and a negative count gives none.
    const int n = qBound(0, qMin(logger->GetSensorCount(), reported), MaxLoggerChannels);
    // Comparing with the manager's own face makes sure that the channels read below belong to the
    // logger being asked. Other loggers have no port codes and get -1.
    const bool tallyon = logger->GetLoggerType() == TallyonLoggerType && m_pTallyonManager
        && logger == m_pTallyonManager->Face();
    for (int i = 0; i < n; ++i) {
        const int port = tallyon ? m_pTallyonManager->m_Channels[i].m_PortCode : -1;
        r.m_PortEntries.append(qMakePair(port, int(kinds[i])));
    }
    logger->GetVersionInfo(&r.m_Versions[0], &r.m_Versions[1], &r.m_Versions[2], &r.m_Versions[3],
                           &r.m_Versions[4], &r.m_Versions[5]);
    // Copies field by field instead of assigning the whole record, so anything else it holds keeps
    // its present value.
    setup->EditLoggerSetup([&r](CSetupListsRecord& record) {
        record.m_nRateIndex = r.m_nRateIndex;
        record.m_nSampleCount = r.m_nSampleCount;
        record.m_PortEntries = r.m_PortEntries;
        record.m_bAutoDetection = r.m_bAutoDetection;
        std::copy(std::begin(r.m_Versions), std::end(r.m_Versions), std::begin(record.m_Versions));
    });
}

void CLogicManager::ResetCalibrations(ILogger* logger)
{
    Q_UNUSED(logger);
    m_SensorsCalibration.ResetAll();
}

// ---------------------------------------------------------------------------
// User requests

namespace {
// The set-up record's trigger levels: 65 raw counts from 4095 down to 0.
constexpr int kTriggerLevels = 65;
}  // namespace

void CLogicManager::SelectiveFetchToQueu(ILogger* logger, int unused, bool wake)
{
    Q_UNUSED(unused);
    // The fetch number is cut to one byte for the command, so 258 goes out as 2.
    SendByte(logger, "Cmd SelectiveFetchToQueu", LoggerCommandCode::SelectiveFetch, &LoggerCommand::m_FetchIndex,
             quint8(m_DataManager.m_FetchNumber.load()), wake);
}

void CLogicManager::ExecuteLoggerCmd(int code)
{
    Trace("ExecuteLoggerCmd", kLogicTrace);
    if (m_pActiveLogger)
        m_pActiveLogger->ExecuteLoggerCmd(qint16(code));
}

bool CLogicManager::IsLoggerAllowToRun()
{
    Trace("IsLoggerAllowToRun", kLogicTrace);
    if (!m_pActiveLogger || m_pActiveLogger->GetLoggerType() != QordaneLoggerType)
        return true;
    const CSetupInfo* setup = CoreAccess::SetupInfo();
    // Only the two fastest rate indexes, 12 and 14, need the pause.
    if (!setup || (setup->m_nRateIndex & ~2) != 12)
        return true;
    const int elapsed = QordaneLastRunElapsed();
    // Zero stands for no earlier run and allows the start. From 1 to 999 ms the run is refused,
    // and from 1000 ms on it is allowed again.
    if (elapsed == 0 || elapsed > 999)
        return true;
    Trace("ExecuteLoggerCmd LAST RUN LESS THEN  SEC", kLogicTrace);
    return false;
}

int CLogicManager::QordaneLastRunElapsed() const
{
    if (!m_pQordaneManager)
        return 0;
    // QTime::elapsed() without its deprecation: 0 for a timer never started,
    // and a run that ended before midnight still counts from then.
    const QTime& lastRun = m_pQordaneManager->m_LastRunTime;
    int elapsed = lastRun.msecsTo(QTime::currentTime());
    // A last run at 23:59:59.500 asked about at 00:00:00.200 gives -86399300 ms; adding a day's
    // 86400000 yields the true 700.
    if (elapsed < 0)
        elapsed += 24 * 60 * 60 * 1000;
    return elapsed;
}

bool CLogicManager::IsLoggerOnBluetooth()
{
    if (!m_pActiveLogger || m_pActiveLogger->GetLoggerType() != TallyonLoggerType || !m_pTallyonManager)
        return false;
    return m_pTallyonManager->m_bBluetoothPort;
}

bool CLogicManager::GetTallyonSearchFlag()
{
    return IsLoggerOnBluetooth();
}

void CLogicManager::UpdateSetupInfoToCore()
{
    Trace("UpdateSetupInfoToCore", kLogicTrace);
    // The Tallyon logger receives its set-up inside the run request.
    if (!m_pActiveLogger || m_pActiveLogger->GetLoggerType() != QordaneLoggerType)
        return;
    if (!m_pQordaneManager)
        return;
    // The manager polls the device's status and sends the set-up once it answers.
    m_pQordaneManager->m_PreCommand = quint16(LoggerCommandCode::Setup);
    m_pQordaneManager->SendCmdEx(quint8(LoggerCommandCode::Setup), 250);
}

SamplePeriodRecord CLogicManager::GetSamplePeriodInfo(short rateIndex, short channels, quint16 loggerType)
{
    // Either manager's tables answer without a connected logger.
    ILogger* tables = (loggerType == 12 || loggerType == 70) ? GetLogger(loggerType) : nullptr;
    // An unknown type, or a call before CreateLoggers, gives a default-constructed record rather
    // than an error.
    return tables ? tables->GetSamplePeriod(rateIndex, channels) : SamplePeriodRecord();
}

float CLogicManager::ConvertValue(short channel, int row, int kind, short measurement, int raw)
{
    // ConvertSample wants somewhere to put an x offset; callers of this function need only the
    // value, so it is dropped.
    qint16 xOffset = 0;
    return float(m_DataManager.ConvertSample(m_pActiveLogger, channel, row, kind, double(raw), 0, &xOffset,
                                             measurement, false, true));
}

// Offers the trigger levels of one selected sensor as pairs of raw number and converted value.
// Pairs are appended, so the caller must pass an empty list to get only this sensor's levels.
void CLogicManager::BuildSensorValueList(int row, int kind, QList<QPair<int, float>>* list)
{
    const CSetupInfo* setup = CoreAccess::SetupInfo();
    if (!list || !setup || row < 0 || row >= setup->m_SelectedSensorList.size())
        return;
    const CSelectedSensor* sensor = setup->m_SelectedSensorList.at(row);
    // A kind outside the catalogue has no levels.
    if (!sensor || kind < 0 || kind >= SensorKindCount)
        return;
    const CSensorRecord& record = m_SensorInfo.m_Sensors[kind];
    const float lo = float(record.m_Measurements[0].m_Min);
    const float hi = float(record.m_Measurements[0].m_Max);
    const unsigned f = record.m_SampleFormat;
    const bool writable = sensor->m_bIdWritable;
    const double type = m_pActiveLogger ? m_pActiveLogger->GetLoggerType() : 0.0;
    // Decides whether the converter can turn raw counts into values for this format and logger.
    // Format 0x1000 on a Tallyon logger also needs a sensor with a writable id; formats 0 and 4
    // convert on Tallyon only.
    const bool converted = (f == 0x1000 && (type == QordaneLoggerType || (type == TallyonLoggerType && writable)))
        || ((f == 0 || f == 4) && type == TallyonLoggerType);

    float prev = 0.0f;
    for (int i = 0; i < kTriggerLevels; ++i) {
        // The steps run 4095, 4031 and so on down to 63 at index 63. The next would be -1, so the
        // last level is set to 0 by hand.
        int raw = i == kTriggerLevels - 1 ? 0 : 4095 - 64 * i;
        float v = 0.0f;
        if (converted) {
            v = float(m_DataManager.m_Converter.ConvertSampleSimple(m_pActiveLogger, short(row), row, kind,
                                                                    double(raw)));
        } else if (f == 0x4000) {
            // Divides the range evenly, 0.015625 being 1/64: with limits 0 and 64, index 0 gives
            // 64, index 1 gives 63 and index 64 gives 0. The raw number is then the value itself
            // without its fraction, not a count.
            v = float(double(hi) - double(hi - lo) * 0.015625 * i);
            raw = int(v);
        } else {
            continue;  // no level at this count
        }
        // Neighbouring counts can convert to the same value, and only the first is listed. The
        // index test lets the first level through, since prev then holds no real value yet.
        if (v >= lo && v <= hi && (i == 0 || v != prev))
            list->append(qMakePair(raw, v));
        // Updated for out-of-range values too, so the comparison is with the previous step, not
        // with the last pair listed.
        prev = v;
    }
}

void CLogicManager::UserStartedRun()
{
    Trace("UserStartedRun", kLogicTrace);
    if (!m_pActiveLogger)
        return;
    // A mode other than 0 or 1 sends nothing to the logger.
    switch (CoreAccess::ExperimentMode()) {
    case 0:
        ExecuteLoggerCmd(int(LoggerCommandCode::Run));
        break;
    case 1:
        // The link device times with its ordinary run.
        ExecuteLoggerCmd(m_pActiveLogger->GetLoggerType() == QordaneLoggerType ? int(LoggerCommandCode::Run)
                                                                              : int(LoggerCommandCode::TimingRun));
        break;
    default:
        break;
    }
}

void CLogicManager::UserDetectionModeChanged()
{
    if (const CSetupInfo* setup = CoreAccess::SetupInfo())
        SendSetAutoDetectCmd(m_pActiveLogger, setup->m_bAutoDetection ? 1 : 0, true);
}

void CLogicManager::UserSetupModified(int unused)
{
    Q_UNUSED(unused);
    UpdateSetupInfoToCore();
}

void CLogicManager::UserStatusRequest(int unused)
{
    Q_UNUSED(unused);
    if (!m_pActiveLogger)
        return;
    const double type = m_pActiveLogger->GetLoggerType();
    // The link device cannot answer while it runs or just after a fast run.
    if (type == TallyonLoggerType
        || (type == QordaneLoggerType && !m_pActiveLogger->IsLoggerRunning() && IsLoggerAllowToRun()))
        StatusCmd(m_pActiveLogger, true);
}

void CLogicManager::UserSnapshotRequest()
{
    SnapshotCmd(m_pActiveLogger, true);
}

void CLogicManager::UserFirmwareUpdate()
{
    if (m_pActiveLogger)
        SendLoggerUploadFirmwareCmd(m_pActiveLogger, true);
}

void CLogicManager::UserSetSensorRange()
{
    if (m_pActiveLogger)
        SendSetSensorRange(m_pActiveLogger, true);
}

void CLogicManager::UserWriteSensorId()
{
    if (m_pActiveLogger && m_pActiveLogger->GetLoggerType() == TallyonLoggerType)
        SendWriteSensorId(m_pActiveLogger, true);
}

void CLogicManager::UserStopKeepAliveTimer()
{
    // Only the Tallyon manager's keep-alive worker is stopped here, so the request has no effect
    // while another type of logger is active.
    if (m_pActiveLogger && m_pActiveLogger->GetLoggerType() == TallyonLoggerType && m_pTallyonManager)
        m_pTallyonManager->m_KeepAliveWorker.StopWorking();
}
