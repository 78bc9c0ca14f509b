#include "Core/Logic/LogicManager.h"
#include "Core/Protocols/TallyonManager.h"

#include "App/Base/CoreAccess.h"
#include "App/Base/SciventaSignals.h"
#include "App/Base/Trace.h"
#include "Core/Data/SetupInfo.h"
#include "Online/XMLRPC.h"

#include <QEventLoop>
#include <QTimer>
#include <QtConcurrent>

namespace {
constexpr int kLogicTrace = 1;
}  // namespace

CLogicManager::CLogicManager(QObject* parent) : QObject(parent)
{
    // The watcher's default future is already finished and cancelled, so it
    // is not running until the first enumeration.
    if (CSciventaSignals* hub = CoreAccess::Signals()) {
        connect(hub, SIGNAL(UserStartedRun()), this, SLOT(UserStartedRun()));
        connect(hub, SIGNAL(UserDetectionModeChanged()), this, SLOT(UserDetectionModeChanged()));
        connect(hub, SIGNAL(UserFirmwareUpdate()), this, SLOT(UserFirmwareUpdate()));
        connect(hub, SIGNAL(UserSetSensorRange()), this, SLOT(UserSetSensorRange()));
        connect(hub, SIGNAL(UserStopKeepAliveTimer()), this, SLOT(UserStopKeepAliveTimer()));
        connect(hub, SIGNAL(UserWriteSensorId()), this, SLOT(UserWriteSensorId()));
    }
    connect(&m_EnumerationWatcher, SIGNAL(finished()), this, SLOT(LoggerEnumerationFinished()));

    if (!CoreAccess::SetupInfo()) {
        m_pOwnedSetupInfo = new CSetupInfo;
        CoreAccess::SetSetupInfo(m_pOwnedSetupInfo);
    }

    g_pLogicManager = this;
    m_DataManager.m_pLogicManager = this;
    m_DataManager.m_Converter.m_pLogicManager = this;
    m_pTallyonManager = nullptr;
    m_pQordaneManager = nullptr;
    m_pDetectionManager = nullptr;
    m_pActiveLogger = nullptr;
    for (ILogger*& slot : m_Loggers)
        slot = nullptr;
    m_bRelayOn = false;
    m_nOnLineFunctions = 0;
    m_DataManager.ResetRunTables();
}

CLogicManager::~CLogicManager()
{
    // Deleted without the exit sequence: still never leave a thread behind.
    if (m_EnumerationWatcher.isRunning()) {
        m_EnumerationWatcher.cancel();
        m_EnumerationWatcher.waitForFinished();
    }
    // TODO(stand-in): the detection and Qordane managers are deleted here too
    // (detection first) once their issue brings them.
    m_pDetectionManager = nullptr;
    delete m_pTallyonManager;
    m_pTallyonManager = nullptr;
    m_pQordaneManager = nullptr;
    if (m_pXmlRpc) {
        m_pXmlRpc->StopThread();
        delete m_pXmlRpc;
        m_pXmlRpc = nullptr;
    }
    if (m_pOwnedSetupInfo) {
        if (CoreAccess::SetupInfo() == m_pOwnedSetupInfo)
            CoreAccess::SetSetupInfo(nullptr);
        delete m_pOwnedSetupInfo;
        m_pOwnedSetupInfo = nullptr;
    }
    if (g_pLogicManager == this)
        g_pLogicManager = nullptr;
}

void CLogicManager::CreateLoggers()
{
    if (!m_pTallyonManager && !m_pQordaneManager) {
        m_pTallyonManager = new CTallyonManager(this);
        // TODO(stand-in): the Qordane manager (slot 1) and the detection
        // manager come with the link-device issue.
        m_Loggers[2] = nullptr;
        m_Loggers[3] = nullptr;
        m_Loggers[0] = m_pTallyonManager->Face();
    }
    // One upload client: a second call replaces it, stopping the old worker first.
    if (m_pXmlRpc) {
        m_pXmlRpc->StopThread();
        delete m_pXmlRpc;
    }
    m_pXmlRpc = new XMLRPC(nullptr);
}

void CLogicManager::StartLoggersDetection()
{
    Trace("StartLoggersDetection", kLogicTrace);
    CSciventaSignals* hub = CoreAccess::Signals();
    if (hub)
        hub->SignalLoggerStartDetection();
    if (m_EnumerationWatcher.isRunning())
        return;
    if (hub)
        hub->SignalGuiModallessMsg(tr("Sciventa4"), tr("Trying to connect..."), false);
    m_EnumerationWatcher.setFuture(QtConcurrent::run(this, &CLogicManager::EnumerateLoggers));
}

void CLogicManager::EnumerateLoggers()
{
    // TODO(stand-in): each manager's port search (link device first, then the
    // Tallyon logger). The Tallyon logger counts as found where a port of its
    // kind exists (its own detection then says hello); a logger placed in a
    // slot that reports itself connected counts as found too.
    if (m_pTallyonManager && !m_pTallyonManager->CandidatePorts().isEmpty()) {
        m_pActiveLogger = m_pTallyonManager->Face();
        return;
    }
    for (int slot : {1, 0}) {
        ILogger* logger = m_Loggers[slot];
        if (logger && logger->IsLoggerConnected()) {
            m_pActiveLogger = logger;
            return;
        }
    }
}

void CLogicManager::LoggerEnumerationFinished()
{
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
    m_EnumerationWatcher.cancel();
    m_EnumerationWatcher.waitForFinished();
    for (ILogger* logger : m_Loggers)
        if (logger)
            logger->CloseManager();
    if (m_pXmlRpc)
        m_pXmlRpc->StopThread();
}

void CLogicManager::Wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

ILogger* CLogicManager::GetActiveLogger()
{
    Trace("GetActiveLogger", kLogicTrace);
    return m_Loggers[0] ? FirstConnected() : nullptr;
}

bool CLogicManager::IsLoggerConnected()
{
    Trace("IsLoggerConnected", kLogicTrace);
    return CountConnectedLoggers() > 0;
}

bool CLogicManager::AnySlot(bool (ILogger::*query)())
{
    for (ILogger* logger : m_Loggers)
        if (logger && (logger->*query)())
            return true;
    return false;
}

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
    // TODO(stand-in): the managers' own logger faces; slots 1 and 0 hold them.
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

void CLogicManager::UpdateConversionLogger(ILogger* logger)
{
    if (logger)
        m_DataManager.m_Converter.SetConversionLogger(logger, this);
}

void CLogicManager::UpdateSetupInfoFromCore(ILogger* logger)
{
    Trace("UpdateSetupInfoFromCore", kLogicTrace);
    CSetupInfo* setup = CoreAccess::SetupInfo();
    if (!logger || !setup || setup->m_LoggerSetupList.isEmpty())
        return;
    CSetupListsRecord& r = setup->m_LoggerSetupList.first();
    r.m_nRateIndex = logger->DeviceCodeToRateIndex(logger->GetDeviceRateCode());
    r.m_nSampleCount = logger->GetSampleCount();
    r.m_PortEntries.clear();
    r.m_bAutoDetection = logger->IsAutoDetectOn();
    // Room for every channel, and never less than the 32-bit zero a logger writes first.
    quint8 kinds[4 + MaxLoggerChannels] = {};
    const int reported = qBound(0, logger->GetSensorKinds(kinds), MaxLoggerChannels);
    const int n = qBound(0, qMin(logger->GetSensorCount(), reported), MaxLoggerChannels);
    const bool tallyon = logger->GetLoggerType() == TallyonLoggerType && m_pTallyonManager
        && logger == m_pTallyonManager->Face();
    for (int i = 0; i < n; ++i) {
        const int port = tallyon ? m_pTallyonManager->m_Channels[i].m_PortCode : -1;
        r.m_PortEntries.append(qMakePair(port, int(kinds[i])));
    }
    logger->GetVersionInfo(&r.m_Versions[0], &r.m_Versions[1], &r.m_Versions[2], &r.m_Versions[3],
                           &r.m_Versions[4], &r.m_Versions[5]);
}

void CLogicManager::ResetCalibrations(ILogger* logger)
{
    Q_UNUSED(logger);
    m_SensorsCalibration.ResetAll();
}

void CLogicManager::StopCmd(ILogger* logger, bool wake)
{
    Trace("Cmd StopCmd", kLogicTrace);
    if (!logger)
        return;
    LoggerCommand command;
    command.m_Command = quint8(LoggerCommandCode::Stop);
    logger->SendCmd(command, wake);
}

void CLogicManager::UserStartedRun()
{
    Trace("UserStartedRun", kLogicTrace);
    if (!m_pActiveLogger)
        return;
    switch (CoreAccess::ExperimentMode()) {
    case 0:
        m_pActiveLogger->ExecuteLoggerCmd(int(LoggerCommandCode::Run));
        break;
    case 1:
        // The link device times with its ordinary run.
        m_pActiveLogger->ExecuteLoggerCmd(m_pActiveLogger->GetLoggerType() == QordaneLoggerType
                                              ? int(LoggerCommandCode::Run)
                                              : int(LoggerCommandCode::TimingRun));
        break;
    default:
        break;
    }
}

// TODO(stand-in): the other request slots turn user requests into logger
// commands once the command side of the logic manager is built.
void CLogicManager::UserDetectionModeChanged() {}
void CLogicManager::UserFirmwareUpdate() {}
void CLogicManager::UserSetSensorRange() {}
void CLogicManager::UserStopKeepAliveTimer() {}
void CLogicManager::UserWriteSensorId() {}
