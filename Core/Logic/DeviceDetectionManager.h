#pragma once
#include "Core/Protocols/PortEnumerator.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class CLogicManager;
class CTallyonManager;
class QEventLoop;

// Follows serial ports as they arrive and leave: an arrival starts a logger
// detection for the port's family, a removal closes the logger that used it
// and tells the program. During a Tallyon firmware update it carries the
// logger across the bootloader's arrival and the return of the new firmware,
// with progress reports and a watchdog. All slots run on the GUI thread.
class CDeviceDetectionManager : public QObject
{
    Q_OBJECT
public:
    static constexpr int WatchdogMs = 10000;

    explicit CDeviceDetectionManager(CLogicManager* logic, QObject* parent = nullptr);
    ~CDeviceDetectionManager() override;

    // One firmware-update progress step, through the Tallyon manager.
    void ReportProgress(int percent, const QString& text);
    static int GetComNumber(const QString& portName);

    QTimer m_WatchdogTimer;
    CLogicManager* m_pLogicManager = nullptr;
    // The process-wide enumerator; not owned.
    QextSerialEnumerator* m_pEnumerator = nullptr;

public Q_SLOTS:
    void DevicePluged(const QextPortInfo& port);
    void DeviceUnPluged(const QextPortInfo& port);
    void ConnectionTimeOut();
    void LoggerEndDetection(bool found);

private:
    CTallyonManager* Tallyon() const;
    // A local event loop of `ms` (scaled); false when this object was
    // deleted meanwhile, and the caller must return at once.
    bool Wait(int ms);
    // Asks the freshly opened port who answers; true for a bootloader only.
    bool AnswersAsBootloader();
    void ClearUpdateFlags();

    // Mirrors the workspace's logger-detected flag (set by a detection's end,
    // cleared by a disconnection).
    bool m_bLoggerDetected = false;
    // The port a removal closed last, so the same loss reported twice (the
    // line hang-up and the port list) is handled once.
    QString m_LastRemovedPort;
    QEventLoop* m_pWaitLoop = nullptr;
};
