// Plug events: ports that arrive and leave while the program runs, with the
// whole logger layer (logic manager, both managers, the device-detection
// manager) against simulated devices on pseudo-terminals, and a firmware
// update carried across the bootloader's arrival and the logger's return.
#include "Base/CoreAccess.h"
#include "Base/SciventaSignals.h"
#include "Base/Timing.h"
#include "Base/Trace.h"
#include "Core/Data/DataManager.h"
#include "Core/Data/SetupInfo.h"
#include "Core/Logic/DeviceDetectionManager.h"
#include "Core/Logic/LogicManager.h"
#include "Core/Protocols/QordaneManager.h"
#include "Core/Protocols/TallyonManager.h"
#include "fakes/CatalogueKinds.h"
#include "fakes/FakePortEnumerator.h"
#include "fakes/HubSpy.h"
#include "protocols/TallyonFixtures.h"
#include "sim/QordaneSim.h"
#include "sim/TallyonSim.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <thread>

namespace {
constexpr int kWaitMs = 15000;
const QString kDisconnectedText = QStringLiteral(
    "Logger is disconnected. Please make sure that it is in range and turned on. The experiment data is stored in "
    "the Logger memory and you can later use Download to retrieve the data.");

QextPortInfo TallyonUsb(const QString& path)
{
    return CFakePortEnumerator::Port(path, PortIds::TallyonVendorId, PortIds::TallyonProductId, "USB");
}

QextPortInfo LinkDevice(const QString& path)
{
    return CFakePortEnumerator::Port(path, PortIds::QordaneVendorId(), PortIds::QordaneProductId, "USB");
}

int CountText(const QSignalSpy& messages, const QString& text)
{
    int n = 0;
    for (const QList<QVariant>& m : messages)
        n += m.at(1).toString() == text ? 1 : 0;
    return n;
}

// Reports a removal from another thread, as the protocol workers do.
void RemoveFromWorker(const QextPortInfo& port)
{
    std::thread([port] { QextSerialEnumerator::Instance()->ReportRemoved(port); }).join();
}
}  // namespace

class TestPlugEvents : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void arrivalStartsDetection_data();
    void arrivalStartsDetection();
    void arrivalWhileConnectedIsIgnored();
    void tallyonRemovalLeavesConnectedLinkDevice();
    void unplugMidRunKeepsEverySample();
    void replugOnTheSamePathIsDetectedAgain();
    void removals_data();
    void removals();
    void firmwareUpdateThroughTheBootloader_data();
    void firmwareUpdateThroughTheBootloader();
    void exitWhileAPlugEventWaits();
    void portReappearingDuringDetection();
    void oneDisconnectionPerLoss();

private:
    // Plugs the simulated Tallyon logger in and waits until it is found.
    bool ConnectTallyon(const QextPortInfo& port);
    // Two sensors the catalogue knows on the simulated logger; their kinds,
    // empty when the catalogue has no two.
    QVector<int> UseTwoPlainSensors();
    // Asks the connected logger's status and selects the sensors it reports,
    // as the set-up window would.
    void SelectReportedSensors();

    std::unique_ptr<CSciventaSignals> m_pHub;
    std::unique_ptr<CFakePortEnumerator> m_pPorts;
    std::unique_ptr<CSetupInfo> m_pSetup;
    std::unique_ptr<CLogicManager> m_pLogic;
    std::unique_ptr<CTallyonSim> m_pSim;
    // Ports opened for probing, counted from the trace while a test asks for it.
    QAtomicInt m_nProbes = 0;
};

void TestPlugEvents::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    Deadline::Shorten(0.1);
}

void TestPlugEvents::cleanupTestCase()
{
    Timing::SetScale(1.0);
}

void TestPlugEvents::init()
{
    m_pHub = std::make_unique<CSciventaSignals>();
    CoreAccess::SetSignals(m_pHub.get());
    m_pSetup = std::make_unique<CSetupInfo>();
    CoreAccess::SetSetupInfo(m_pSetup.get());
    m_pPorts = std::make_unique<CFakePortEnumerator>();
    m_pLogic = std::make_unique<CLogicManager>();
    m_pLogic->m_SensorInfo.BuildSensorsList();
    m_pLogic->CreateLoggers();
    m_pSim = std::make_unique<CTallyonSim>();
    m_pSim->SetHelloId(QByteArray::fromHex("010902030405"));
    QVERIFY(m_pSim->Start());
}

void TestPlugEvents::cleanup()
{
    SetTraceSink(nullptr);
    if (m_pLogic)
        m_pLogic->ExitLogicManager();
    m_pLogic.reset();
    m_pSim.reset();
    m_pPorts.reset();
    CoreAccess::SetSetupInfo(nullptr);
    m_pSetup.reset();
    CoreAccess::SetSignals(nullptr);
    m_pHub.reset();
}

bool TestPlugEvents::ConnectTallyon(const QextPortInfo& port)
{
    CHubSpy ended(m_pHub.get(), SIGNAL(LoggerEndDtetection(bool)));
    m_pPorts->Plug(port);
    if (!Deadline::WaitFor([&] { return !ended.isEmpty(); }, kWaitMs, "the end of the plugged port's detection"))
        return false;
    return ended.last().at(0).toBool() && m_pLogic->GetConnectedLoggerType() == TallyonLoggerType;
}

QVector<int> TestPlugEvents::UseTwoPlainSensors()
{
    const CSensorInfo& catalogue = m_pLogic->m_SensorInfo;
    const QVector<int> kinds = TwoPlainRunKinds(catalogue);
    if (kinds.size() != 2)
        return {};
    m_pSim->SetSensors({{0, quint16(catalogue.m_Sensors[kinds[0]].m_SensorId), 0, 0, 2},
                        {1, quint16(catalogue.m_Sensors[kinds[1]].m_SensorId), 0, 0, 2}});
    return kinds;
}

void TestPlugEvents::SelectReportedSensors()
{
    CTallyonManager* manager = m_pLogic->m_pTallyonManager;
    CHubSpy status(m_pHub.get(), SIGNAL(LoggerStatusArrived(int)));
    LoggerCommand statusCommand;
    statusCommand.m_Command = quint8(LoggerCommandCode::Status);
    manager->Face()->SendCmd(statusCommand, true);
    QTRY_VERIFY_WITH_TIMEOUT(status.count() >= 1, kWaitMs);
    for (int row = 0; row < manager->m_nChannels; ++row)
        TallyonFixtures::AddSensor(*m_pSetup, manager->m_Channels[row].m_PortCode,
                                   manager->m_Channels[row].m_SensorKind);
}

void TestPlugEvents::arrivalStartsDetection_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("type");  // 0: nothing is started
    QTest::newRow("Tallyon USB port") << "usb" << 70.0;
    QTest::newRow("Bluetooth port known only by its friendly name") << "bt" << 70.0;
    QTest::newRow("link device") << "link" << 12.0;
    QTest::newRow("another maker's device") << "other" << 0.0;
}

void TestPlugEvents::arrivalStartsDetection()
{
    QFETCH(QString, kind);
    QFETCH(double, type);
    CQordaneSim link;
    QVERIFY(link.Start());
    QextPortInfo port;
    if (kind == "usb")
        port = TallyonUsb(m_pSim->SlavePath());
    else if (kind == "bt")
        port = CFakePortEnumerator::Port(m_pSim->SlavePath(), 0, 0, "", "Serial over Bt Port (link 2)");
    else if (kind == "link")
        port = LinkDevice(link.SlavePath());
    else
        port = CFakePortEnumerator::Port(m_pSim->SlavePath(), 0x0403, 0x6001, "USB");
    CHubSpy started(m_pHub.get(), SIGNAL(LoggerStartDetection()));
    CHubSpy ended(m_pHub.get(), SIGNAL(LoggerEndDtetection(bool)));
    m_pPorts->Plug(port);
    if (type == 0.0) {
        Deadline::QuietPeriods(2000);  // no detection starts for a port of no logger
        QCOMPARE(started.count(), 0);
        QVERIFY(!m_pLogic->m_pActiveLogger);
        QVERIFY(m_pSim->ReceivedFrames().isEmpty());
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty(), kWaitMs);
    QCOMPARE(ended.last().at(0).toBool(), true);
    QCOMPARE(m_pLogic->GetConnectedLoggerType(), type);
    QCOMPARE(m_pLogic->m_pActiveLogger, m_pLogic->GetLogger(int(type)));
    if (kind == "bt")
        QVERIFY(m_pLogic->m_pTallyonManager->m_bBluetoothPort);
}

void TestPlugEvents::arrivalWhileConnectedIsIgnored()
{
    QVERIFY(ConnectTallyon(TallyonUsb(m_pSim->SlavePath())));
    CQordaneSim link;
    QVERIFY(link.Start());
    CHubSpy started(m_pHub.get(), SIGNAL(LoggerStartDetection()));
    m_pPorts->Plug(LinkDevice(link.SlavePath()));
    Deadline::QuietPeriods(2000);  // no detection starts while a logger is connected
    QCOMPARE(started.count(), 0);
    QVERIFY(link.ReceivedFrames().isEmpty());
    QCOMPARE(m_pLogic->m_pActiveLogger, m_pLogic->GetLogger(70));
    QCOMPARE(m_pLogic->CountConnectedLoggers(), 1);
}

void TestPlugEvents::tallyonRemovalLeavesConnectedLinkDevice()
{
    CQordaneSim link;
    QVERIFY(link.Start());
    CHubSpy ended(m_pHub.get(), SIGNAL(LoggerEndDtetection(bool)));
    m_pPorts->Plug(LinkDevice(link.SlavePath()));
    QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty(), kWaitMs);
    QCOMPARE(m_pLogic->GetConnectedLoggerType(), 12.0);
    // A Tallyon port with the same device number leaves: not the link device's port.
    CHubSpy lost(m_pHub.get(), SIGNAL(LoggerDisconnected()));
    RemoveFromWorker(TallyonUsb(QString("/dev/ttyACM%1").arg(PortIds::GetComNumber(link.SlavePath()))));
    Deadline::QuietPeriods(1000);  // no loss follows
    QCOMPARE(lost.count(), 0);
    QVERIFY(m_pLogic->IsLoggerConnected());
    // Its own port leaving closes it, whatever the number.
    RemoveFromWorker(LinkDevice("/dev/ttyUSB99"));
    QTRY_COMPARE_WITH_TIMEOUT(lost.count(), 1, kWaitMs);
    QVERIFY(!m_pLogic->IsLoggerConnected());
    QVERIFY(!m_pLogic->m_pQordaneManager->IsOpen());
}

void TestPlugEvents::unplugMidRunKeepsEverySample()
{
    QVERIFY(!UseTwoPlainSensors().isEmpty());
    QVERIFY(ConnectTallyon(TallyonUsb(m_pSim->SlavePath())));
    CTallyonManager* manager = m_pLogic->m_pTallyonManager;
    SelectReportedSensors();
    m_pSetup->m_nRateIndex = 13;
    m_pSetup->m_nSampleCount = 0;  // until stopped
    m_pSim->SetFastAsPossible(true);
    m_pSim->HangUpAfterPackets(5);
    // The closing link waits a bounded time for the parser to store what
    // arrived; a sanitized parser needs its whole slowdown for that.
    Deadline::ScopedPeriods parserBound(0.1, Deadline::Bound::Computing);

    CHubSpy ended(m_pHub.get(), SIGNAL(LoggerExperimentEnd()));
    CHubSpy lost(m_pHub.get(), SIGNAL(LoggerDisconnected()));
    CHubSpy started(m_pHub.get(), SIGNAL(LoggerStartDetection()));
    CHubSpy shown(m_pHub.get(), SIGNAL(GuiModallessMsg(QString, QString, bool)));
    m_pLogic->m_pActiveLogger->ExecuteLoggerCmd(int(LoggerCommandCode::Run));
    QTRY_VERIFY_WITH_TIMEOUT(m_pSim->IsHungUp(), kWaitMs);
    // The line hangs up and the port leaves the list: two reports of one loss.
    QVERIFY(m_pPorts->Unplug(m_pSim->SlavePath()));
    QTRY_COMPARE_WITH_TIMEOUT(lost.count(), 1, kWaitMs);
    Deadline::QuietPeriods(1000);  // the second report of the same loss counts nothing
    QCOMPARE(lost.count(), 1);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(started.count(), 0);  // nothing keeps searching for it
    QVERIFY(!m_pLogic->IsLoggerConnected());
    QVERIFY(!m_pLogic->IsLoggerRunning());
    QVERIFY(!manager->IsOpen());
    QVERIFY(m_pSetup->LoggerSetup().m_PortEntries.isEmpty());
    // The user is told once that the logger went and its rows stay.
    QStringList texts;
    for (const QList<QVariant>& m : shown)
        texts << m.at(1).toString();
    QCOMPARE(texts, QStringList{QStringLiteral("The logger was disconnected. The experiment was stopped and the "
                                               "data received so far is kept.")});

    CDataManager& store = m_pLogic->m_DataManager;
    const int sent = m_pSim->Rows().size();
    QVERIFY(sent > 0);
    for (int row = 0; row < 2; ++row) {
        CDataBranch* series = store.GetBranch(store.RunSeriesKey(row, 0));
        QVERIFY(series);
        QCOMPARE(series->Count(), sent);
    }
}

void TestPlugEvents::replugOnTheSamePathIsDetectedAgain()
{
    const QextPortInfo port = TallyonUsb(m_pSim->SlavePath());
    QVERIFY(ConnectTallyon(port));
    CHubSpy lost(m_pHub.get(), SIGNAL(LoggerDisconnected()));
    QVERIFY(m_pPorts->Unplug(port.portName));
    QTRY_COMPARE_WITH_TIMEOUT(lost.count(), 1, kWaitMs);
    QVERIFY(!m_pLogic->IsLoggerConnected());
    QVERIFY(ConnectTallyon(port));
    QVERIFY(m_pLogic->m_pTallyonManager->IsOpen());
    QCOMPARE(lost.count(), 1);
}

void TestPlugEvents::removals_data()
{
    QTest::addColumn<QString>("removal");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("message");
    QTest::newRow("keep-alive watchdog report") << "watchdog" << true << true;
    QTest::newRow("the logger's own shutdown report") << "shutdown" << true << false;
    QTest::newRow("the logger's own port") << "own" << true << false;
    QTest::newRow("Bluetooth port known by its friendly name") << "bt" << true << false;
    QTest::newRow("another Tallyon port") << "other tallyon" << false << false;
    QTest::newRow("a Bluetooth port with the same device number") << "bt same number" << false << false;
    QTest::newRow("a link device while a Tallyon logger is connected") << "link" << false << false;
    QTest::newRow("another maker's device") << "foreign" << false << false;
}

void TestPlugEvents::removals()
{
    QFETCH(QString, removal);
    QFETCH(bool, closes);
    QFETCH(bool, message);
    const QString path = m_pSim->SlavePath();
    const QextPortInfo bt = CFakePortEnumerator::Port(path, 0, 0, "", "Standard Serial over BT port");
    QVERIFY(ConnectTallyon(removal == "bt" ? bt : TallyonUsb(path)));
    QextPortInfo port;
    if (removal == "watchdog")
        port = TallyonUsb("Timer Disconnection");
    else if (removal == "shutdown")
        port = TallyonUsb(QString());
    else if (removal == "own")
        port = TallyonUsb(path);
    else if (removal == "bt")
        port = bt;
    else if (removal == "other tallyon")
        port = TallyonUsb(QString("/dev/ttyACM%1").arg(PortIds::GetComNumber(path) + 1));
    else if (removal == "bt same number")
        port = CFakePortEnumerator::Port(QString("/dev/rfcomm%1").arg(PortIds::GetComNumber(path)), 0, 0, "BTHENUM");
    else if (removal == "link")
        port = LinkDevice("/dev/ttyUSB7");
    else
        port = CFakePortEnumerator::Port(path, 0x0403, 0x6001, "USB");

    CHubSpy lost(m_pHub.get(), SIGNAL(LoggerDisconnected()));
    CHubSpy messages(m_pHub.get(), SIGNAL(GuiModallessMsg(QString, QString, bool)));
    RemoveFromWorker(port);
    if (closes) {
        QTRY_COMPARE_WITH_TIMEOUT(lost.count(), 1, kWaitMs);
        QVERIFY(!m_pLogic->IsLoggerConnected());
        QVERIFY(!m_pLogic->m_pTallyonManager->IsOpen());
    } else {
        Deadline::QuietPeriods(1000);  // no loss follows
        QCOMPARE(lost.count(), 0);
        QVERIFY(m_pLogic->IsLoggerConnected());
    }
    QCOMPARE(CountText(messages, kDisconnectedText), message ? 1 : 0);
    if (message) {
        QCOMPARE(messages.last().at(0).toString(), QString());
        QCOMPARE(messages.last().at(2).toBool(), true);
    }
}

void TestPlugEvents::firmwareUpdateThroughTheBootloader_data()
{
    QTest::addColumn<bool>("bootloader");  // what answers on the port that arrives during the update
    QTest::addColumn<bool>("comesBack");
    QTest::newRow("the logger comes back with its new firmware") << true << true;
    QTest::newRow("the logger never answers again") << true << false;
    QTest::newRow("a running logger, not a bootloader, arrives") << false << false;
}

void TestPlugEvents::firmwareUpdateThroughTheBootloader()
{
    QFETCH(bool, bootloader);
    QFETCH(bool, comesBack);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QByteArray image(2049, 0);
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(i * 7 + 3);
    const QString file = dir.filePath("firmware.bin");
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(image);
    }
    m_pLogic->m_FirmwareFile.setFileName(file);

    const QextPortInfo port = TallyonUsb(m_pSim->SlavePath());
    QVERIFY(ConnectTallyon(port));
    CTallyonManager* manager = m_pLogic->m_pTallyonManager;
    CHubSpy entered(m_pHub.get(), SIGNAL(LoggerEnteredBootLoaderMode()));
    CHubSpy progress(m_pHub.get(), SIGNAL(LoggerBootLoaderProgUpdate(int, QString)));
    CHubSpy finished(m_pHub.get(), SIGNAL(LoggerBootLoaderFinshed(int)));
    CHubSpy messages(m_pHub.get(), SIGNAL(GuiModallessMsg(QString, QString, bool)));
    LoggerCommand upload;
    upload.m_Command = quint8(LoggerCommandCode::UploadFirmware);
    manager->Face()->SendCmd(upload, true);
    QTRY_COMPARE_WITH_TIMEOUT(entered.count(), 1, kWaitMs);

    // The logger leaves and comes back as its bootloader on the same path.
    QVERIFY(m_pPorts->Unplug(port.portName));
    QTRY_VERIFY_WITH_TIMEOUT(!manager->IsOpen(), kWaitMs);
    QVERIFY(m_pLogic->IsLoggerOnFirmwareUpdate());
    if (!bootloader) {
        // Only a port that answers as a bootloader receives the image.
        m_pSim->SetBootloaderMode(false);
        m_pSim->ClearReceived();
        m_pPorts->Plug(port);
        QTRY_VERIFY_WITH_TIMEOUT(!m_pSim->ReceivedFrames().isEmpty(), kWaitMs);  // asked who it is
        Deadline::QuietPeriods(6000);  // no bootloader frame follows
        for (const QByteArray& f : m_pSim->ReceivedFrames())
            QVERIFY(quint8(f.at(3)) < 0xF0);
        QCOMPARE(finished.count(), 0);
        QVERIFY(m_pSim->ReceivedImage().isEmpty());
        QVERIFY(!manager->m_bTransferStarted);
        return;
    }
    m_pPorts->Plug(port);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kWaitMs);
    QCOMPARE(finished.first().at(0).toInt(), 1);
    QCOMPARE(m_pSim->ReceivedImage(), image);
    QVERIFY(manager->m_bUpdateFinished);

    // It restarts with the new firmware: its port leaves and arrives again.
    if (!comesBack)
        m_pSim->SetSilent(true);
    QVERIFY(m_pPorts->Unplug(port.portName));
    m_pPorts->Plug(port);
    QList<int> steps;
    if (comesBack) {
        QTRY_COMPARE_WITH_TIMEOUT(CountText(messages, "Update successful."), 1, kWaitMs);
        QCOMPARE(messages.last().at(0).toString(), QStringLiteral("Firmware update"));
        QVERIFY(m_pLogic->IsLoggerConnected());
        // The watchdog was stopped: no failure follows.
        Deadline::QuietPeriods(CDeviceDetectionManager::WatchdogMs);
        Deadline::Quiet(300);
        for (const QList<QVariant>& m : messages)
            QVERIFY(!m.at(1).toString().startsWith("There was a problem"));
        for (const QList<QVariant>& s : progress)
            steps.append(s.at(0).toInt());
        QCOMPARE(steps, (QList<int>{4, 14, 22, 24, 26, 30, 50, 90, 100}));
        QCOMPARE(progress.last().at(1).toString(), QStringLiteral("Update successful."));
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(messages.isEmpty() ? QString() : messages.last().at(0).toString(),
                                  QStringLiteral("Firmware update."), kWaitMs);
        QVERIFY(messages.last().at(1).toString().startsWith("There was a problem with the upgrade."));
        QCOMPARE(CountText(messages, "Update successful."), 0);
        for (const QList<QVariant>& s : progress)
            steps.append(s.at(0).toInt());
        QCOMPARE(steps.last(), 90);
    }
    QVERIFY(!manager->m_bUpdateFinished);
    QVERIFY(!manager->m_bTransferStarted);
    QVERIFY(!m_pLogic->IsLoggerOnFirmwareUpdate());
}

void TestPlugEvents::exitWhileAPlugEventWaits()
{
    const QextPortInfo port = TallyonUsb(m_pSim->SlavePath());
    QVERIFY(ConnectTallyon(port));
    CHubSpy entered(m_pHub.get(), SIGNAL(LoggerEnteredBootLoaderMode()));
    LoggerCommand upload;
    upload.m_Command = quint8(LoggerCommandCode::UploadFirmware);
    m_pLogic->m_pTallyonManager->Face()->SendCmd(upload, true);
    QTRY_COMPARE_WITH_TIMEOUT(entered.count(), 1, kWaitMs);
    QVERIFY(m_pPorts->Unplug(port.portName));
    QTRY_VERIFY_WITH_TIMEOUT(!m_pLogic->IsLoggerConnected(), kWaitMs);
    // The program closes while the bootloader's arrival waits in its local loop.
    bool closed = false;
    QTimer::singleShot(Timing::Ms(1000), [&] {
        m_pLogic->ExitLogicManager();
        m_pLogic.reset();
        closed = true;
    });
    m_pPorts->Plug(port);  // returns once its handler has left
    QVERIFY(closed);
    QVERIFY(!g_pLogicManager);
    QVERIFY(m_pSim->ReceivedImage().isEmpty());
}

// The logger's port reappears on the port list while a detection probes it,
// and later an enumeration asks for a detection while the logger runs:
// neither starts a second detection, so the connected logger keeps its
// channel table and its run, and gets no goodbye. The port is opened for
// probing once; its probe may repeat the Hello at the later probe ticks
// while the late answer is on its way, so Hellos are not what is counted.
void TestPlugEvents::portReappearingDuringDetection()
{
    m_nProbes = 0;
    SetTraceSink([this](const QString& line, const QString&) {
        if (line.endsWith(QLatin1String("CheckDeviceOnComPort")))
            m_nProbes.fetchAndAddOrdered(1);
    });
    const QVector<int> kinds = UseTwoPlainSensors();
    QVERIFY(!kinds.isEmpty());
    const QextPortInfo port = TallyonUsb(m_pSim->SlavePath());
    QSignalSpy reappeared(m_pPorts.get(), SIGNAL(deviceDiscovered(QextPortInfo)));
    m_pSim->SetReplyDelayMs(Timing::Ms(500));
    m_pSim->OnRequest(0x08, [this, port] { m_pPorts->Plug(port); });
    QVERIFY(ConnectTallyon(port));
    QTRY_COMPARE_WITH_TIMEOUT(reappeared.count(), 2, kWaitMs);
    m_pSim->SetReplyDelayMs(0);

    CTallyonManager* manager = m_pLogic->m_pTallyonManager;
    SelectReportedSensors();
    QCOMPARE(int(manager->m_nChannels), 2);
    m_pSetup->m_nRateIndex = 9;
    m_pSetup->m_nSampleCount = 0;
    m_pLogic->m_pActiveLogger->ExecuteLoggerCmd(int(LoggerCommandCode::Run));
    QTRY_VERIFY_WITH_TIMEOUT(m_pLogic->IsLoggerRunning(), kWaitMs);

    m_pLogic->StartLoggersDetection();
    Deadline::QuietPeriods(3000);  // the detection leaves the running logger alone
    QVERIFY(m_pLogic->IsLoggerRunning());
    QVERIFY(m_pLogic->IsLoggerConnected());
    QCOMPARE(int(manager->m_nChannels), 2);
    QCOMPARE(manager->m_Channels[0].m_SensorKind, kinds[0]);
    QCOMPARE(m_pLogic->GetConnectedLoggerType(), TallyonLoggerType);
    int goodbyes = 0;
    for (const QByteArray& f : m_pSim->ReceivedFrames())
        goodbyes += uint8_t(f[3]) == 0x0B ? 1 : 0;
    QCOMPARE(goodbyes, 0);
    QCOMPARE(m_nProbes.loadAcquire(), 1);
    QVERIFY(m_pSim->IsStreaming());
}

// A loss is reported once: the line's hang-up, the port that the port list
// still shows for a moment (a detection probes it, nothing answers), then the
// port leaving give one "disconnected".
void TestPlugEvents::oneDisconnectionPerLoss()
{
    const QextPortInfo port = TallyonUsb(m_pSim->SlavePath());
    QVERIFY(ConnectTallyon(port));
    CHubSpy lost(m_pHub.get(), SIGNAL(LoggerDisconnected()));
    CHubSpy ended(m_pHub.get(), SIGNAL(LoggerEndDtetection(bool)));
    RemoveFromWorker(port);
    QTRY_COMPARE_WITH_TIMEOUT(lost.count(), 1, kWaitMs);
    m_pSim->SetSilent(true);  // the logger is gone; its port lingers
    m_pPorts->Plug(port);
    QTRY_VERIFY_WITH_TIMEOUT(m_pLogic->m_pTallyonManager->IsPortOpen(), kWaitMs);
    QVERIFY(m_pPorts->Unplug(port.portName));
    RemoveFromWorker(port);
    QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty(), kWaitMs);
    Deadline::QuietPeriods(1000);  // one loss, not one per report
    QCOMPARE(lost.count(), 1);
    QVERIFY(!m_pLogic->IsLoggerConnected());
    QVERIFY(!m_pLogic->m_pTallyonManager->IsPortOpen());
}

QTEST_GUILESS_MAIN(TestPlugEvents)
#include "tst_plugevents.moc"
