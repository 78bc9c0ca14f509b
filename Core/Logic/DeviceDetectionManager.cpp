#include "Core/Logic/DeviceDetectionManager.h"

#include "Base/CoreAccess.h"
#include "Base/SciventaSignals.h"
#include "Base/Timing.h"
#include "Base/Trace.h"
#include "Core/Data/SetupInfo.h"
#include "Core/Logic/LogicManager.h"
#include "Core/Protocols/QordaneManager.h"
#include "Core/Protocols/TallyonManager.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QtDebug>

namespace {
constexpr int TracePlug = 1;
constexpr int BootloaderSettleMs = 2000;
constexpr int BootloaderStartMs = 300;
constexpr int ReconnectMs = 2300;
// How long a port reopened during an update may take to say who it is.
constexpr int BootloaderAnswerMs = 1500;
constexpr int AnswerPollMs = 20;

CSciventaSignals* Hub() { return CoreAccess::Signals(); }
}  // namespace

CDeviceDetectionManager::CDeviceDetectionManager(CLogicManager* logic, QObject* parent)
    : QObject(parent), m_pLogicManager(logic), m_pEnumerator(QextSerialEnumerator::Instance())
{
    connect(m_pEnumerator, SIGNAL(deviceDiscovered(QextPortInfo)), this, SLOT(DevicePluged(QextPortInfo)));
    connect(m_pEnumerator, SIGNAL(deviceRemoved(QextPortInfo)), this, SLOT(DeviceUnPluged(QextPortInfo)));
    connect(&m_WatchdogTimer, SIGNAL(timeout()), this, SLOT(ConnectionTimeOut()));
    if (CSciventaSignals* hub = Hub()) {
        connect(hub, SIGNAL(LoggerEndDtetection(bool)), this, SLOT(LoggerEndDetection(bool)));
        connect(hub, &CSciventaSignals::LoggerDisconnected, this, [this] { m_bLoggerDetected = false; });
    }
    m_pEnumerator->setUpNotifications();
    m_WatchdogTimer.setInterval(Timing::Ms(WatchdogMs));
    m_WatchdogTimer.setSingleShot(true);
}

CDeviceDetectionManager::~CDeviceDetectionManager()
{
    // A slot waiting in a local loop returns as soon as its loop ends.
    if (m_pWaitLoop)
        m_pWaitLoop->quit();
}

CTallyonManager* CDeviceDetectionManager::Tallyon() const
{
    return m_pLogicManager ? m_pLogicManager->m_pTallyonManager : nullptr;
}

int CDeviceDetectionManager::GetComNumber(const QString& portName)
{
    return PortIds::GetComNumber(portName);
}

void CDeviceDetectionManager::ReportProgress(int percent, const QString& text)
{
    if (CTallyonManager* t = Tallyon())
        t->ReportFirmwareProgress(percent, text);
}

bool CDeviceDetectionManager::Wait(int ms)
{
    QPointer<CDeviceDetectionManager> self(this);
    QEventLoop loop;
    QEventLoop* outer = m_pWaitLoop;
    m_pWaitLoop = &loop;
    QTimer::singleShot(Timing::Ms(ms), &loop, &QEventLoop::quit);
    loop.exec();
    if (!self)
        return false;
    m_pWaitLoop = outer;
    return true;
}

void CDeviceDetectionManager::ClearUpdateFlags()
{
    if (CTallyonManager* t = Tallyon()) {
        t->m_bUpdateFinished = false;
        t->m_bTransferStarted = false;
        t->m_bFirmwareUpdate = false;
    }
}

bool CDeviceDetectionManager::AnswersAsBootloader()
{
    CTallyonManager* t = Tallyon();
    if (!t)
        return false;
    // The hello answer says whether a bootloader or a running logger is there;
    // a port that stays silent or answers as a logger gets no image.
    t->m_DetectionState = DETECTION_IDLE;
    t->HelloReq();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < Timing::Ms(BootloaderAnswerMs)) {
        const quint16 s = t->m_DetectionState;
        if (s == DETECTION_BOOTLOADER || s == DETECTION_FOUND)
            break;
        if (!Wait(AnswerPollMs))
            return false;
    }
    return t->m_DetectionState == DETECTION_BOOTLOADER;
}

void CDeviceDetectionManager::DevicePluged(const QextPortInfo& port)
{
    Trace("<<    DevicePluged    >>", TracePlug);
    qCritical("%s", qPrintable(QString("Device Pluged: %1").arg(port.portName)));
    CLogicManager* logic = m_pLogicManager;
    if (!logic)
        return;
    if (port.portName == m_LastRemovedPort)
        m_LastRemovedPort.clear();
    if (logic->IsLoggerConnected())
        return;

    if (PortIds::IsQordanePort(port)) {
        if (ILogger* link = logic->GetLogger(int(QordaneLoggerType))) {
            logic->m_pActiveLogger = link;
            link->StartDetection();
        }
    }
    if (!PortIds::IsTallyonPlugPort(port))
        return;
    CTallyonManager* t = Tallyon();
    if (!t)
        return;
    logic->m_pActiveLogger = t->Face();

    if (logic->IsLoggerOnFirmwareUpdate()) {
        Trace("<< BootLoaderMode Pluged >>", TracePlug);
        if (!Wait(BootloaderSettleMs))
            return;
        t->StartRxEvent();
        ReportProgress(14, tr("Connecting...               ", "FW update"));
        if (!Wait(BootloaderSettleMs))
            return;
        if (t->m_bPortOpen && !t->m_bTransferStarted && AnswersAsBootloader()) {
            Trace("<< BootLoaderMode Com Open Successfuly >>", TracePlug);
            ReportProgress(22, tr("Connected                   ", "FW update"));
            // Reported before the request: its answer reports the next step
            // from the parser, and progress must never go back.
            ReportProgress(24, tr("Starting update             ", "FW update"));
            t->EnterBootloaderInfoModeReq();
            Wait(BootloaderStartMs);
        } else {
            Trace("<< BootLoaderMode Com Open FAILED >>", TracePlug);
        }
        return;
    }

    if (t->IsDetectingPort(port.portName)) {
        // The port a detection is probing (or about to) reappeared on the
        // port list: a second detection would close and reset that logger.
        Trace("<< port already under detection - arrival ignored >>", TracePlug);
        return;
    }

    if (t->m_bUpdateFinished) {
        Trace("<< Detection After Firmware burned                           >>", TracePlug);
        QString last;
        {
            QMutexLocker lock(&logic->m_Settings.m_Mutex);
            last = logic->m_Settings.m_LastPortName;
        }
        t->CheckDeviceOnComPort(last);
        ReportProgress(90, tr("Trying to connect...        ", "FW update"));
        if (!Wait(ReconnectMs))
            return;
        m_WatchdogTimer.start();
    }
    logic->StartLoggersDetection();
}

void CDeviceDetectionManager::DeviceUnPluged(const QextPortInfo& port)
{
    Trace("<<    DeviceUnPluged    >>", TracePlug);
    CLogicManager* logic = m_pLogicManager;
    if (!logic)
        return;
    CSetupInfo* setup = CoreAccess::SetupInfo();
    const bool qordane = PortIds::IsQordanePort(port);
    const bool tallyon = !qordane && PortIds::IsTallyonPlugPort(port);
    if (!qordane && !tallyon)
        return;

    ILogger* family = logic->GetLogger(int(qordane ? QordaneLoggerType : TallyonLoggerType));
    // One loss is reported once: a removal that finds no logger of the family
    // connected (the loss was reported already by the line's hang-up or the
    // port list, or nothing was ever connected) closes what a detection may
    // have opened and tells nobody.
    if (family && !family->IsLoggerConnected() && !(tallyon && logic->IsLoggerOnFirmwareUpdate())) {
        CQordaneManager* q = qordane ? logic->m_pQordaneManager : nullptr;
        CTallyonManager* t = tallyon ? Tallyon() : nullptr;
        const QString probed = q ? q->PortName() : t ? t->PortName() : QString();
        if (family->IsPortOpen() && !port.portName.isEmpty() && port.portName == probed) {
            if (q)
                q->CloseLogger(true);
            else if (t)
                t->CloseLogger(true);
        }
        return;
    }
    qCritical("%s", qPrintable(QString("Device UnPluged: %1").arg(port.portName)));

    bool wasRunning = false;
    if (qordane) {
        const double type = logic->GetConnectedLoggerType();
        if (logic->IsLoggerConnected() && type != QordaneLoggerType && type != 0.0)
            return;
        wasRunning = logic->IsLoggerRunning();
        if (CQordaneManager* q = logic->m_pQordaneManager) {
            q->CloseLogger(true);
            q->m_bRunning = false;
        }
    } else {
        wasRunning = logic->IsLoggerRunning();
        const bool connected = logic->IsLoggerConnected();
        const bool updating = logic->IsLoggerOnFirmwareUpdate();
        const int connectedPort = logic->GetConnectedLoggerPort();
        const int removedPort = GetComNumber(port.portName);
        if (connected) {
            // A removal that names no port at all (the watchdog, the logger's
            // own shutdown) concerns the connected logger. Device numbers
            // repeat across kinds of port (ttyACM1, ttyUSB1, rfcomm1), so a
            // device path must be the logger's own, and a named Tallyon port
            // never stands for a connected link device.
            const bool named = PortIds::HasPortNumber(port.portName);
            if (named) {
                const CTallyonManager* t = Tallyon();
                const bool devicePath = port.portName.startsWith(QLatin1Char('/'));
                const bool same = devicePath ? (t && port.portName == t->PortName()) : removedPort == connectedPort;
                if (!same || logic->GetConnectedLoggerType() == QordaneLoggerType)
                    return;
            }
        } else if (updating) {
            // The logger leaves to come back as its bootloader.
            return;
        }
        if (CTallyonManager* t = Tallyon()) {
            t->CloseLogger(true);
            // A logger that is gone runs no experiment any more.
            t->m_bRunning = false;
        }
    }

    CSciventaSignals* hub = Hub();
    if (wasRunning && hub)
        hub->SignalLoggerExperimentEnd();
    if (setup)
        setup->EditLoggerSetup([](CSetupListsRecord& r) { r.m_PortEntries.clear(); });
    if (hub)
        hub->SignalLoggerDisconnected();
    if (!port.portName.isEmpty())
        m_LastRemovedPort = port.portName;
    const bool watchdog = tallyon && port.portName == QLatin1String("Timer Disconnection");
    // A run the loss ended: the user hears of it once, and that its rows stay.
    if (wasRunning && !watchdog && hub)
        hub->SignalGuiModallessMsg(QString(),
                                   tr("The logger was disconnected. The experiment was stopped and the data "
                                      "received so far is kept."),
                                   true);
    if (watchdog && hub)
        hub->SignalGuiModallessMsg(QString(),
                                   tr("Logger is disconnected. Please make sure that it is in range and turned on. "
                                      "The experiment data is stored in the Logger memory and you can later use "
                                      "Download to retrieve the data."),
                                   true);
}

void CDeviceDetectionManager::ConnectionTimeOut()
{
    if (m_bLoggerDetected)
        return;
    if (CSciventaSignals* hub = Hub())
        hub->SignalGuiModallessMsg(tr("Firmware update."),
                                   tr("There was a problem with the upgrade. Reset by pressing the power button until "
                                      "the LED turns red. Then release and try upgrading again."),
                                   true);
    ClearUpdateFlags();
}

void CDeviceDetectionManager::LoggerEndDetection(bool found)
{
    m_bLoggerDetected = found;
    if (found)
        m_LastRemovedPort.clear();
    CTallyonManager* t = Tallyon();
    if (!found || !t || !t->m_bUpdateFinished)
        return;
    ReportProgress(100, tr("Update successful.", "FW update"));
    m_WatchdogTimer.stop();
    if (CSciventaSignals* hub = Hub())
        hub->SignalGuiModallessMsg(tr("Firmware update"), tr("Update successful."), true);
    ClearUpdateFlags();
}
