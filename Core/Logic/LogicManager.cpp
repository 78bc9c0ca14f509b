#include "Core/Logic/LogicManager.h"

#include "App/Base/CoreAccess.h"
#include "App/Base/SciventaSignals.h"
#include "App/Base/Trace.h"
#include "Online/XMLRPC.h"

#include <QtConcurrent>

namespace {
constexpr int kLogicTraceLevel = 1;

bool EnumerateLoggers()
{
    // TODO(stand-in): asks each logger manager to look for its logger.
    return false;
}
}  // namespace

CLogicManager::CLogicManager(QObject* parent) : QObject(parent)
{
    if (CSciventaSignals* hub = CoreAccess::Signals()) {
        connect(hub, SIGNAL(UserStartedRun()), this, SLOT(UserStartedRun()));
        connect(hub, SIGNAL(UserDetectionModeChanged()), this, SLOT(UserDetectionModeChanged()));
        connect(hub, SIGNAL(UserFirmwareUpdate()), this, SLOT(UserFirmwareUpdate()));
        connect(hub, SIGNAL(UserSetSensorRange()), this, SLOT(UserSetSensorRange()));
        connect(hub, SIGNAL(UserStopKeepAliveTimer()), this, SLOT(UserStopKeepAliveTimer()));
        connect(hub, SIGNAL(UserWriteSensorId()), this, SLOT(UserWriteSensorId()));
    }
    connect(&m_EnumerationWatcher, SIGNAL(finished()), this, SLOT(LoggerEnumerationFinished()));
    g_pLogicManager = this;
}

CLogicManager::~CLogicManager()
{
    // A logic manager deleted without the exit sequence still joins its threads.
    if (m_EnumerationWatcher.isRunning())
        m_EnumerationWatcher.waitForFinished();
    delete m_pUploadClient;
    m_pUploadClient = nullptr;
    if (g_pLogicManager == this)
        g_pLogicManager = nullptr;
}

void CLogicManager::BuildSensorCatalogue()
{
    // TODO(stand-in): CSensorInfo::BuildSensorsList.
}

void CLogicManager::CreateLoggers()
{
    // TODO(stand-in): Tallyon manager, Qordane manager and device detection
    // come first, created once.
    delete m_pUploadClient;
    m_pUploadClient = new XMLRPC();
}

void CLogicManager::StartLoggersDetection()
{
    Trace("StartLoggersDetection", kLogicTraceLevel);
    CSciventaSignals* hub = CoreAccess::Signals();
    if (hub)
        hub->SignalLoggerStartDetection();
    if (m_EnumerationWatcher.isRunning())
        return;
    if (hub)
        hub->SignalGuiModallessMsg(tr("Sciventa4"), tr("Trying to connect..."), false);
    m_EnumerationWatcher.setFuture(QtConcurrent::run(&EnumerateLoggers));
}

void CLogicManager::LoggerEnumerationFinished()
{
    const QFuture<bool> future = m_EnumerationWatcher.future();
    const bool found = !future.isCanceled() && future.resultCount() > 0 && future.result();
    if (CSciventaSignals* hub = CoreAccess::Signals())
        hub->SignalLoggerEndDtetection(found);
}

void CLogicManager::ExitLogicManager()
{
    Trace("ExitLogicManager", kLogicTraceLevel);
    m_EnumerationWatcher.cancel();
    m_EnumerationWatcher.waitForFinished();
    // TODO(stand-in): CloseManager on every logger slot.
    if (m_pUploadClient)
        m_pUploadClient->StopThread();
}

bool CLogicManager::IsLoggerConnected()
{
    Trace("IsLoggerConnected", kLogicTraceLevel);
    return false;
}

void CLogicManager::UserStartedRun() { Trace("UserStartedRun", kLogicTraceLevel); }
void CLogicManager::UserDetectionModeChanged() {}
void CLogicManager::UserFirmwareUpdate() {}
void CLogicManager::UserSetSensorRange() {}
void CLogicManager::UserStopKeepAliveTimer() {}
void CLogicManager::UserWriteSensorId() {}
