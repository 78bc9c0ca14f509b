/*
 * Checks how CLogicManager turns requests into logger work, using a fake logger that keeps what it
 * receives. Requests come in by direct calls, by signals on the hub or by slots invoked by name;
 * they end as LoggerCommand records in Sent(), as codes in Executed(), or as nothing. Records are
 * compared through Describe(), which writes out their fields as text. The hub, the set-up and the
 * trace list are shared state, built by init() and torn down by cleanup() around each row, so a
 * manager has to be created after init(). Later tests cover the copied logger set-up, the sample
 * period and the sensor value lists.
 */
#include "Base/CoreAccess.h"
#include "Base/SciventaSignals.h"
#include "Base/Trace.h"
#include "Core/Data/SetupInfo.h"
#include "Core/Logic/LogicManager.h"
#include "Core/Protocols/QordaneManager.h"
#include "Core/Protocols/TallyonManager.h"
#include "fakes/FakeLogger.h"
#include "fakes/FakeSetup.h"

#include <QStandardPaths>
#include <QtTest>
#include <atomic>
#include <functional>
#include <thread>

namespace {
// A fake that also records the wake flags and whose conversions show the
// arguments they were given, so a wrong argument shows in the record.
class CRecordingLogger : public CFakeLogger
{
public:
    // The logger starts connected, so a test about a lost connection has to clear m_bConnected
    // itself. The type decides which rules apply: the tests use 12.0 for the link device and 70.0
    // for the Tallyon logger.
    explicit CRecordingLogger(double type = 12.0)
    {
        m_LoggerType = type;
        m_bConnected = true;
    }
    // The flag is stored for each call in the order of the calls, so entry i of m_Wakes belongs to
    // entry i of Sent().
    void SendCmd(LoggerCommand command, bool wake) override
    {
        m_Wakes.append(wake);
        CFakeLogger::SendCmd(command, wake);
    }
    // Rate and sensor count stay readable in the result: rate 10 with 3 sensors gives 0x10000 +
    // 1003, and 1003 is left once the high word is gone.
    int RateIndexToDeviceCode(int rateIndex, quint8 activeSensors) override
    {
        return 0x10000 + rateIndex * 100 + activeSensors;  // the high word must be dropped
    }
    // The cast keeps the low byte: 100 samples give 11, while 70000 give 7001, which becomes 89.
    quint8 SampleCountToCode(int count) override { return quint8(count / 10 + 1); }
    QList<int> Codes() const
    {
        QList<int> codes;
        for (const LoggerCommand& c : Sent())
            codes.append(c.m_Command);
        return codes;
    }
    QList<bool> m_Wakes;
};

// Every field of a command record, so a stray non-zero field shows in a comparison.
QString Describe(const LoggerCommand& c)
{
    const QordaneTimingEntry& e = c.m_TimingEntry;
    // Each arg() call fills the lowest-numbered marker still left, so the order of the calls below
    // must match the numbering. A new field needs both a marker and an arg() at the same position.
    return QString("code %1 sensors %2 channels %3 rate %4 countCode %5 count %6 trigger %7/%8/%9 "
                   "fetch %10 notes %11 timing %12.%13.%14.%15 mode %16 average %17 "
                   "entry %18.%19.%20.%21.%22.%23.%24.%25 firmware %26/%27 sums %28/%29 timingMode %30")
        .arg(c.m_Command).arg(c.m_SensorCount).arg(c.m_ChannelCount).arg(c.m_RateCode)
        .arg(c.m_SampleCountCode).arg(c.m_SampleCount).arg(c.m_TriggerType).arg(c.m_TriggerValue)
        .arg(c.m_TriggerRow).arg(c.m_FetchIndex).arg(c.m_NotesBlock).arg(c.m_TimingParameters[0])
        .arg(c.m_TimingParameters[1]).arg(c.m_TimingParameters[2]).arg(c.m_TimingParameters[3])
        .arg(c.m_Mode).arg(c.m_AverageWindow).arg(e.m_TimerA).arg(e.m_TimerB).arg(e.m_TickCount)
        .arg(e.m_Unused1).arg(e.m_Unused2).arg(e.m_Unused3).arg(e.m_SetsPerPack).arg(e.m_RateKey)
        .arg(c.m_FirmwareAddress).arg(c.m_FirmwareState).arg(c.m_BlockSum).arg(c.m_RunningSum)
        .arg(c.m_TimingMode);
}

// Starts from a default record and sets just the code. The fill function names the fields that
// should differ, so an expected record also states that the others keep their defaults.
LoggerCommand Cmd(LoggerCommandCode code, const std::function<void(LoggerCommand&)>& fill = {})
{
    LoggerCommand c;
    c.m_Command = quint8(code);
    if (fill)
        fill(c);
    return c;
}

using Call = std::function<void(CLogicManager&, ILogger*, bool)>;

// One request with the record it should produce. The call takes a manager as well as a logger
// because some requests are static and others read the manager's state. The wake flag is an
// argument of the call and not part of the record, so one expected record serves both flag values.
struct CommandCase {
    const char* trace;
    Call call;
    LoggerCommand expected;
};

const QVector<CommandCase>& CommandCases()
{
    using L = CLogicManager;
    using C = LoggerCommandCode;
    // The first byte is translated and the other three pass through unchanged: 12 becomes 1, so
    // {12, 7, 8, 9} is expected as 1, 7, 8, 9, while 11 becomes 0. The arrays are static so that
    // the lambdas below can use them without a capture.
    static const quint8 gate12[4] = {12, 7, 8, 9};
    static const quint8 otherGate[4] = {11, 1, 2, 3};
    // Built once and then kept, so the indexes handed out by commandRecords_data() still fit when
    // commandRecords() looks the cases up. The rename case expects nothing but the code: the name
    // itself does not show in the record.
    static const QVector<CommandCase> cases = {
        {"Cmd StatusCmd", [](L&, ILogger* l, bool w) { L::StatusCmd(l, w); }, Cmd(C::Status)},
        {"Cmd RunCmd", [](L&, ILogger* l, bool w) { L::RunCmd(l, w); }, Cmd(C::Run)},
        {"Cmd GetNotesCmd", [](L&, ILogger* l, bool w) { L::GetNotesCmd(l, w); }, Cmd(C::GetNotes)},
        {"Cmd SendDownloadCmd", [](L&, ILogger* l, bool w) { L::SendDownloadCmd(l, w); }, Cmd(C::Download)},
        {"Cmd StopCmd", [](L&, ILogger* l, bool w) { L::StopCmd(l, w); }, Cmd(C::Stop)},
        {"Cmd LogClearCmd", [](L&, ILogger* l, bool w) { L::LogClearCmd(l, w); }, Cmd(C::LogClear)},
        {"Cmd GetLastExperimentNumberToQueu",
         [](L&, ILogger* l, bool w) { L::GetLastExperimentNumberToQueu(l, w); }, Cmd(C::GetLastExperimentNumber)},
        {"Cmd SelectiveFetchToQueu",
         [](L& lm, ILogger* l, bool w) {
             // The stored number and the argument differ on purpose. The record must carry 0x34,
             // the low byte of 0x1234, and not the 99 passed in the call.
             lm.m_DataManager.m_FetchNumber = 0x1234;
             lm.SelectiveFetchToQueu(l, 99, w);
         },
         Cmd(C::SelectiveFetch, [](LoggerCommand& c) { c.m_FetchIndex = 0x34; })},
        {"Cmd GetStatusByteToQueu", [](L&, ILogger* l, bool w) { L::GetStatusByteToQueu(l, w); },
         Cmd(C::GetStatusByte)},
        {"Cmd GetTimingParametersCmd", [](L&, ILogger* l, bool w) { L::GetTimingParametersCmd(l, w); },
         Cmd(C::GetTimingParameters)},
        {"Cmd SetTimingParametersCmd", [](L&, ILogger* l, bool w) { L::SetTimingParametersCmd(l, gate12, w); },
         Cmd(C::SetTimingParameters,
             [](LoggerCommand& c) {
                 c.m_TimingParameters[0] = 1;
                 c.m_TimingParameters[1] = 7;
                 c.m_TimingParameters[2] = 8;
                 c.m_TimingParameters[3] = 9;
             })},
        {"Cmd SetTimingParametersCmd",
         [](L&, ILogger* l, bool w) { L::SetTimingParametersCmd(l, otherGate, w); },
         Cmd(C::SetTimingParameters,
             [](LoggerCommand& c) {
                 // Entry 0 is not set here because a first byte other than 12 leaves it at 0.
                 c.m_TimingParameters[1] = 1;
                 c.m_TimingParameters[2] = 2;
                 c.m_TimingParameters[3] = 3;
             })},
        {"Cmd TimingRunCmd", [](L&, ILogger* l, bool w) { L::TimingRunCmd(l, w); }, Cmd(C::TimingRun)},
        {"Cmd SendLoggerRenameCmd",
         [](L&, ILogger* l, bool w) { L::SendLoggerRenameCmd(l, QStringLiteral("lab 3"), w); }, Cmd(C::Rename)},
        {"Cmd ManualSampleToQueu", [](L&, ILogger* l, bool w) { L::ManualSampleToQueu(l, w); },
         Cmd(C::ManualSample)},
        {"Cmd SnapshotCmd", [](L&, ILogger* l, bool w) { L::SnapshotCmd(l, w); }, Cmd(C::Snapshot)},
        {"Cmd SetInputModeCmd", [](L&, ILogger* l, bool w) { L::SetInputModeCmd(l, 2, w); },
         Cmd(C::SetInputMode, [](LoggerCommand& c) { c.m_Mode = 2; })},
        {"Cmd SendSetAutoDetectCmd", [](L&, ILogger* l, bool w) { L::SendSetAutoDetectCmd(l, 1, w); },
         Cmd(C::SetAutoDetect, [](LoggerCommand& c) { c.m_Mode = 1; })},
        {"Cmd SendLoggerSetAverageWindowCmd",
         [](L&, ILogger* l, bool w) { L::SendLoggerSetAverageWindowCmd(l, 5, w); },
         Cmd(C::SetAverageWindow, [](LoggerCommand& c) { c.m_AverageWindow = 5; })},
        {"Cmd SendLoggerUploadFirmwareCmd", [](L&, ILogger* l, bool w) { L::SendLoggerUploadFirmwareCmd(l, w); },
         Cmd(C::UploadFirmware, [](LoggerCommand& c) { c.m_FirmwareState = 1; })},
        {"Cmd SendSetSensorRange", [](L&, ILogger* l, bool w) { L::SendSetSensorRange(l, w); },
         Cmd(C::SetSensorRange)},
        {"Cmd SendSetCalibration", [](L&, ILogger* l, bool w) { L::SendSetCalibration(l, w); },
         Cmd(C::SetCalibration)},
        {"Cmd SendWriteSensorId", [](L&, ILogger* l, bool w) { L::SendWriteSensorId(l, w); },
         Cmd(C::WriteSensorId)},
    };
    return cases;
}
}  // namespace

// The logic manager's command side: user requests from the hub and the set-up
// controller turned into command records for a fake logger.
class TestLogicRequests : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    // Qt Test runs a function once for each row its _data partner adds, and calls init() and
    // cleanup() around each of those runs.
    void commandRecords_data();
    void commandRecords();
    void updateNotesSendsEveryBlockInOrder();
    void setupCmd_data();
    void setupCmd();
    void conditionalCommands_data();
    void conditionalCommands();
    void userStartedRun_data();
    void userStartedRun();
    void requestSlots_data();
    void requestSlots();
    void allowToRunAndStatusRule_data();
    void allowToRunAndStatusRule();
    void setupPushTakesStatusFirstPath();
    void loggerSetupCopiedIntoRecord();
    void loggerRecordReadWhileReported();
    void stopKeepAliveOnlyForTallyon();
    void bluetoothFlag();
    void samplePeriodInfo();
    void sensorValueList_data();
    void sensorValueList();
    void sensorValueListFromConversion();

private:
    // Owned by the fixture and lent to CoreAccess for the length of one row.
    CSciventaSignals* m_pHub = nullptr;
    CSetupInfo* m_pSetup = nullptr;
    // Filled by the trace sink on whichever thread traces, so reads and writes both go through
    // m_TraceMutex.
    QStringList m_Traces;
    QMutex m_TraceMutex;
};

void TestLogicRequests::initTestCase()
{
    // Sends the standard writable locations to Qt's test directories, so a run leaves the user's
    // own files alone.
    QStandardPaths::setTestModeEnabled(true);
}

// Hub and set-up are registered before a test creates its manager, because the manager is wired to
// the hub's signals by its construction alone: the tests never connect it themselves. Mode 0, the
// normal run, is the starting point for each row.
void TestLogicRequests::init()
{
    m_pHub = new CSciventaSignals;
    CoreAccess::SetSignals(m_pHub);
    m_pSetup = new CSetupInfo;
    CoreAccess::SetSetupInfo(m_pSetup);
    CoreAccess::SetExperimentMode(0);
    m_Traces.clear();
    SetTraceSink([this](const QString& line, const QString&) {
        QMutexLocker lock(&m_TraceMutex);
        m_Traces.append(line);
    });
}

void TestLogicRequests::cleanup()
{
    // The sink goes first because its lambda holds this object. Each CoreAccess pointer is then
    // cleared before its object is deleted, so a global lookup never returns a deleted one.
    SetTraceSink(nullptr);
    CoreAccess::SetExperimentMode(0);
    CoreAccess::SetSetupInfo(nullptr);
    delete m_pSetup;
    m_pSetup = nullptr;
    CoreAccess::SetSignals(nullptr);
    delete m_pHub;
    m_pHub = nullptr;
}

// The column carries an index, which spares the case type from being registered with Qt's
// meta-type system. The index is also part of the row name, because two cases share the trace of
// SetTimingParametersCmd.
void TestLogicRequests::commandRecords_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < CommandCases().size(); ++i)
        QTest::newRow(QString("%1 #%2").arg(CommandCases()[i].trace).arg(i).toLatin1()) << i;
}

void TestLogicRequests::commandRecords()
{
    QFETCH(int, index);
    const CommandCase& c = CommandCases()[index];
    CLogicManager lm;
    CRecordingLogger logger;
    // Version 1.8 is the lowest the write-id request accepts in conditionalCommands(), so that
    // case gets through too. The 5 is a marker that shows whether a request touches the gate-event
    // count.
    logger.m_Versions[0] = 1;
    logger.m_Versions[1] = 8;
    logger.m_Block.m_Started = 5;

    c.call(lm, nullptr, true);  // no logger: traced, nothing else
    // The same request with both flag values: the record must not change, just the flag handed on
    // beside it.
    c.call(lm, &logger, false);
    c.call(lm, &logger, true);

    const QList<LoggerCommand> sent = logger.Sent();
    QCOMPARE(sent.size(), 2);
    QCOMPARE(Describe(sent[0]), Describe(c.expected));
    QCOMPARE(Describe(sent[1]), Describe(c.expected));
    // The outer parentheses keep the comma inside the braces from being read as a macro argument
    // separator.
    QCOMPARE(logger.m_Wakes, (QList<bool>{false, true}));
    // Declared after the manager and the logger, so it is released before they are destroyed and a
    // trace from their teardown could still take the mutex. The three expected lines include the
    // call without a logger.
    QMutexLocker lock(&m_TraceMutex);
    QCOMPARE(m_Traces.count(TraceLine(c.trace, 1)), 3);
    if (c.expected.m_Command == quint8(LoggerCommandCode::TimingRun))
        QCOMPARE(logger.m_Block.m_Started, -1);  // the gate-event count restarts
    else
        QCOMPARE(logger.m_Block.m_Started, 5);
}

void TestLogicRequests::updateNotesSendsEveryBlockInOrder()
{
    CRecordingLogger logger;
    CLogicManager::UpdateNotesCmd(&logger, true);
    const QList<LoggerCommand> sent = logger.Sent();
    // One call fans out into 35 records, blocks 0 to 34, and the loop below shows that the block
    // number is the one field that changes.
    QCOMPARE(sent.size(), 35);
    for (int i = 0; i < sent.size(); ++i)
        QCOMPARE(Describe(sent[i]), Describe(Cmd(LoggerCommandCode::UpdateNotes, [i](LoggerCommand& c) {
                     c.m_NotesBlock = quint8(i);
                 })));
    CLogicManager::UpdateNotesCmd(nullptr, true);  // no logger, no crash
}

void TestLogicRequests::setupCmd_data()
{
    // Holds row digits: "012" switches on rows 0, 1 and 2, and an empty text none.
    QTest::addColumn<QString>("active");  // rows with a sensor and an enabled measurement
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("samples");
    QTest::addColumn<int>("triggerType");
    QTest::addColumn<int>("triggerRow");
    QTest::addColumn<int>("triggerValue");
    QTest::addColumn<bool>("autoDetect");
    QTest::addColumn<int>("runMode");
    // The expected record travels as its description, since QString is a type the test table
    // already knows.
    QTest::addColumn<QString>("expected");

    // The fake's rate code is 0x10000 + rate * 100 + sensors; its count code samples / 10 + 1.
    QTest::newRow("three sensors, trigger above level")
        << "012" << 10 << 100 << 1 << 2 << 5 << true << 0
        << Describe(Cmd(LoggerCommandCode::Setup, [](LoggerCommand& c) {
               // Three active rows give sensor and channel count 3. Rate 10 becomes 10 * 100 + 3 =
               // 1003 without the high word, and 100 samples give the count code 100 / 10 + 1 =
               // 11.
               c.m_SensorCount = 3;
               c.m_ChannelCount = 3;
               c.m_RateCode = 1003;
               c.m_SampleCountCode = 11;
               c.m_SampleCount = 100;
               c.m_TriggerType = 1;
               c.m_TriggerValue = 5;
               c.m_TriggerRow = 2;
               c.m_Mode = 1;
           }));
    // Unset trigger fields (-1) travel as their low 16 bits.
    QTest::newRow("timing run, manual detection, no trigger")
        << "1" << 14 << 70000 << 0 << -1 << -1 << false << 1
        << Describe(Cmd(LoggerCommandCode::Setup, [](LoggerCommand& c) {
               // Two values overflow their fields here. The count code 70000 / 10 + 1 = 7001 keeps
               // its low byte, 89, and the sample count keeps its low 16 bits, 70000 - 65536 =
               // 4464. m_Mode stays 0 because automatic detection is off.
               c.m_SensorCount = 1;
               c.m_ChannelCount = 1;
               c.m_RateCode = 1401;
               c.m_SampleCountCode = quint8(7001);
               c.m_SampleCount = 70000 & 0xFFFF;
               c.m_TriggerValue = 0xFFFF;
               c.m_TriggerRow = 0xFFFF;
               c.m_TimingMode = 1;
           }));
    QTest::newRow("run mode other than 1 is a normal run")
        << "" << 0 << 0 << 0 << 0 << 0 << true << 2
        << Describe(Cmd(LoggerCommandCode::Setup, [](LoggerCommand& c) {
               // Zero samples still give count code 0 / 10 + 1 = 1. The rate code is 0x10000,
               // whose low word is 0, so it needs no line here. The timing mode stays 0 although
               // the run mode is 2.
               c.m_SampleCountCode = 1;
               c.m_Mode = 1;
           }));
}

void TestLogicRequests::setupCmd()
{
    QFETCH(QString, active);
    QFETCH(int, rate);
    QFETCH(int, samples);
    QFETCH(int, triggerType);
    QFETCH(int, triggerRow);
    QFETCH(int, triggerValue);
    QFETCH(bool, autoDetect);
    QFETCH(int, runMode);
    QFETCH(QString, expected);

    // Four rows: the active ones hold a sensor with its first measurement on;
    // the others a sensor with every measurement off.
    for (int row = 0; row < 4; ++row)
        PutSelectedSensor(*m_pSetup, row, 71 + row, 2, active.contains(QChar('0' + row)) ? "0" : "");
    m_pSetup->m_nRateIndex = rate;
    m_pSetup->m_nSampleCount = samples;
    m_pSetup->m_nTriggerType = triggerType;
    m_pSetup->m_nTriggerRow = triggerRow;
    m_pSetup->m_nTriggerValue = triggerValue;
    m_pSetup->m_bAutoDetection = autoDetect;
    CoreAccess::SetExperimentMode(runMode);
    // Checks the fixture before the request: a sensor with all its measurements off must not be
    // counted, otherwise the sensor and rate codes below would be compared against the wrong
    // number.
    QCOMPARE(m_pSetup->CountActiveSensors(), active.size());

    CRecordingLogger logger;
    CLogicManager::SetupCmd(&logger, true);
    const QList<LoggerCommand> sent = logger.Sent();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(Describe(sent[0]), expected);
    QCOMPARE(logger.m_Wakes, QList<bool>{true});
}

void TestLogicRequests::conditionalCommands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<bool>("sent");

    // The id request needs a major number other than 0 and a minor number of at least 8. So 1.8
    // and 1.12 pass, 1.7 fails on the minor number and 0.9 on the major one. The minor number is
    // compared as a whole number, which is why 12 counts as more than 8.
    QTest::newRow("write id, firmware 1.8") << "id" << true << 1 << 8 << true;
    QTest::newRow("write id, firmware 1.7") << "id" << true << 1 << 7 << false;
    QTest::newRow("write id, firmware 0.9") << "id" << true << 0 << 9 << false;
    QTest::newRow("write id, firmware 1.12") << "id" << true << 1 << 12 << true;
    // The gate reads the minor number alone once the major one is set.
    QTest::newRow("write id, firmware 2.0") << "id" << true << 2 << 0 << false;
    QTest::newRow("write id, no version") << "id" << true << 0 << 0 << false;
    // The upload depends on the connection and not on the version: it goes out even with version
    // 0.0.
    QTest::newRow("firmware upload, connected") << "firmware" << true << 0 << 0 << true;
    QTest::newRow("firmware upload, not connected") << "firmware" << false << 0 << 0 << false;
}

void TestLogicRequests::conditionalCommands()
{
    QFETCH(QString, command);
    QFETCH(bool, connected);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(bool, sent);

    CRecordingLogger logger(70.0);
    logger.m_bConnected = connected;
    logger.m_Versions[0] = major;
    logger.m_Versions[1] = minor;
    if (command == "id")
        CLogicManager::SendWriteSensorId(&logger, true);
    else
        CLogicManager::SendLoggerUploadFirmwareCmd(&logger, true);
    QCOMPARE(logger.Sent().size(), sent ? 1 : 0);
}

void TestLogicRequests::userStartedRun_data()
{
    // Type 0 is a marker for the test itself: the logger is still built, but never made active, so
    // its lists must stay empty.
    QTest::addColumn<double>("type");  // 0: no active logger
    QTest::addColumn<int>("runMode");
    QTest::addColumn<QList<int>>("executed");

    // The run mode and the logger type decide together. Mode 0 gives code 1 for both types; mode 1
    // gives 1 for type 12.0 but 15 for type 70.0; mode 2 starts nothing.
    QTest::newRow("link device, normal run") << 12.0 << 0 << QList<int>{1};
    QTest::newRow("Tallyon, normal run") << 70.0 << 0 << QList<int>{1};
    QTest::newRow("link device, timing run") << 12.0 << 1 << QList<int>{1};
    QTest::newRow("Tallyon, timing run") << 70.0 << 1 << QList<int>{15};
    QTest::newRow("unknown run mode") << 70.0 << 2 << QList<int>{};
    QTest::newRow("no logger") << 0.0 << 0 << QList<int>{};
}

void TestLogicRequests::userStartedRun()
{
    QFETCH(double, type);
    QFETCH(int, runMode);
    QFETCH(QList<int>, executed);

    CLogicManager lm;
    CRecordingLogger logger(type);
    if (type != 0.0)
        lm.m_pActiveLogger = &logger;
    CoreAccess::SetExperimentMode(runMode);
    m_pHub->SignalUserStartedRun();
    // Lets a queued connection deliver the signal before the result is read; a direct connection
    // has already run by now.
    QCoreApplication::processEvents();
    QCOMPARE(logger.Executed(), executed);
    // A run goes through the logger's execute path. A record in Sent() would mean it had also been
    // sent as a plain command.
    QVERIFY(logger.Sent().isEmpty());
}

void TestLogicRequests::requestSlots_data()
{
    // Hub signals are emitted on the hub (which also shows they are wired);
    // the set-up controller's requests call the slot.
    QTest::addColumn<QByteArray>("hubSignal");
    // A row fills either the hub signal or the slot, and requestSlots() picks the route by which
    // one is not empty.
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<double>("type");  // 0: no active logger
    QTest::addColumn<bool>("running");
    QTest::addColumn<QString>("expected");  // the record sent, or empty for nothing

    const QString autoDetect = Describe(Cmd(LoggerCommandCode::SetAutoDetect, [](LoggerCommand& c) { c.m_Mode = 1; }));
    const QString firmware
        = Describe(Cmd(LoggerCommandCode::UploadFirmware, [](LoggerCommand& c) { c.m_FirmwareState = 1; }));
    const QString status = Describe(Cmd(LoggerCommandCode::Status));
    QTest::newRow("detection mode") << QByteArray("UserDetectionModeChanged") << QByteArray() << 12.0 << false
                                    << autoDetect;
    QTest::newRow("firmware update") << QByteArray("UserFirmwareUpdate") << QByteArray() << 70.0 << false
                                     << firmware;
    QTest::newRow("set range") << QByteArray("UserSetSensorRange") << QByteArray() << 70.0 << false
                               << Describe(Cmd(LoggerCommandCode::SetSensorRange));
    QTest::newRow("write id, Tallyon") << QByteArray("UserWriteSensorId") << QByteArray() << 70.0 << false
                                       << Describe(Cmd(LoggerCommandCode::WriteSensorId));
    // The refusal depends on the route. In commandRecords() the direct call sends the same record
    // to a type 12.0 logger with version 1.8, so it is the handling of the hub signal that holds
    // it back here.
    QTest::newRow("write id, link device") << QByteArray("UserWriteSensorId") << QByteArray() << 12.0 << false
                                           << QString();
    QTest::newRow("snapshot") << QByteArray() << QByteArray("UserSnapshotRequest()") << 12.0 << false
                              << Describe(Cmd(LoggerCommandCode::Snapshot));
    // The status rule by type: 70.0 is asked even while running, 12.0 only while idle, and a type
    // that is neither, such as 13.0, not at all.
    QTest::newRow("status, Tallyon running") << QByteArray() << QByteArray("UserStatusRequest(int)") << 70.0 << true
                                             << status;
    QTest::newRow("status, link device idle") << QByteArray() << QByteArray("UserStatusRequest(int)") << 12.0
                                              << false << status;
    QTest::newRow("status, link device running")
        << QByteArray() << QByteArray("UserStatusRequest(int)") << 12.0 << true << QString();
    QTest::newRow("status, unknown type") << QByteArray() << QByteArray("UserStatusRequest(int)") << 13.0 << false
                                          << QString();
    // The Tallyon logger takes its set-up with the run request.
    QTest::newRow("setup edit, Tallyon") << QByteArray() << QByteArray("UserSetupModified(int)") << 70.0 << false
                                         << QString();
    // Without an active logger these requests must pass without effect. Hub signals are listed by
    // bare name, as invokeMethod() wants them, while the slots below need the full signature that
    // indexOfSlot() looks up.
    for (const char* hubSignal : {"UserDetectionModeChanged", "UserFirmwareUpdate", "UserSetSensorRange",
                                  "UserWriteSensorId", "UserStopKeepAliveTimer", "UserStartedRun"})
        QTest::newRow(QByteArray("no logger: ") + hubSignal)
            << QByteArray(hubSignal) << QByteArray() << 0.0 << false << QString();
    for (const char* slot : {"UserSnapshotRequest()", "UserStatusRequest(int)", "UserSetupModified(int)"})
        QTest::newRow(QByteArray("no logger: ") + slot) << QByteArray() << QByteArray(slot) << 0.0 << false
                                                         << QString();
}

void TestLogicRequests::requestSlots()
{
    QFETCH(QByteArray, hubSignal);
    QFETCH(QByteArray, slot);
    QFETCH(double, type);
    QFETCH(bool, running);
    QFETCH(QString, expected);

    CLogicManager lm;
    CRecordingLogger logger(type);
    logger.m_bRunning = running;
    // Version 1.8 satisfies the write-id version rule, so the two write-id rows differ in the
    // logger type alone.
    logger.m_Versions[0] = 1;
    logger.m_Versions[1] = 8;
    if (type != 0.0)
        lm.m_pActiveLogger = &logger;
    // Makes the detection-mode request carry mode 1, which is what its row expects.
    m_pSetup->m_bAutoDetection = true;

    if (!hubSignal.isEmpty()) {
        // Invoking a signal by name emits it. The call returns false when no such member without
        // arguments exists, so a renamed signal fails here and does not pass as "nothing sent".
        QVERIFY(QMetaObject::invokeMethod(m_pHub, hubSignal.constData()));
        QCoreApplication::processEvents();
    } else {
        // Gives -1 when the signature is not declared as a slot, which would otherwise look like a
        // request that sends nothing.
        const int index = lm.metaObject()->indexOfSlot(slot.constData());
        QVERIFY2(index >= 0, slot.constData());
        const QMetaMethod method = lm.metaObject()->method(index);
        // The manager lives in this thread, so the slot has finished when invoke() returns and no
        // event processing is needed. The 7 merely fills the int parameter.
        QVERIFY(method.parameterCount() == 0 ? method.invoke(&lm) : method.invoke(&lm, Q_ARG(int, 7)));
    }

    const QList<LoggerCommand> sent = logger.Sent();
    QCOMPARE(sent.size(), expected.isEmpty() ? 0 : 1);
    if (!expected.isEmpty()) {
        QCOMPARE(Describe(sent[0]), expected);
        // Requests that arrive through a signal or a slot ask for the wake; compare
        // commandRecords(), where the caller chooses the flag.
        QCOMPARE(logger.m_Wakes, QList<bool>{true});
    }
    QVERIFY(logger.Executed().isEmpty());
}

void TestLogicRequests::allowToRunAndStatusRule_data()
{
    QTest::addColumn<double>("type");     // 0: no active logger
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("lastRunAgo");  // ms since the last run ended, -1: never
    QTest::addColumn<bool>("allowed");

    // Time goes on between setting the last run and asking, so the real gap is slightly longer
    // than the row says. That cannot turn the 1000 ms row into a refusal, and the 500 ms row has
    // half a second to spare.
    QTest::newRow("link device, rate 14, 500 ms") << 12.0 << 14 << 500 << false;
    QTest::newRow("link device, rate 12, 1 ms") << 12.0 << 12 << 1 << false;
    QTest::newRow("link device, rate 14, 1000 ms") << 12.0 << 14 << 1000 << true;
    QTest::newRow("link device, rate 14, never ran") << 12.0 << 14 << -1 << true;
    // The same gap of 500 ms is refused at rate 14 and accepted here, so the rate takes part in
    // the decision as well as the time.
    QTest::newRow("link device, rate 13, 500 ms") << 12.0 << 13 << 500 << true;
    QTest::newRow("link device, manual sampling, 500 ms") << 12.0 << -1 << 500 << true;
    QTest::newRow("Tallyon, rate 14, 500 ms") << 70.0 << 14 << 500 << true;
    QTest::newRow("no logger") << 0.0 << 14 << 500 << true;
}

void TestLogicRequests::allowToRunAndStatusRule()
{
    QFETCH(double, type);
    QFETCH(int, rate);
    QFETCH(int, lastRunAgo);
    QFETCH(bool, allowed);

    CLogicManager lm;
    // The real manager keeps the last-run time; no port is opened.
    auto* qordane = new CQordaneManager(&lm);
    lm.m_pQordaneManager = qordane;
    CRecordingLogger logger(type);
    if (type != 0.0)
        lm.m_pActiveLogger = &logger;
    m_pSetup->m_nRateIndex = rate;
    // With -1 the time stays as the constructor left it, which stands for a device that has not
    // run yet.
    if (lastRunAgo >= 0)
        qordane->m_LastRunTime = QTime::currentTime().addMSecs(-lastRunAgo);

    QCOMPARE(lm.IsLoggerAllowToRun(), allowed);
    {
        // The inner block releases the mutex before the status request below. That request traces
        // as well, and the sink takes the same non-recursive mutex, so holding it any longer would
        // deadlock.
        QMutexLocker lock(&m_TraceMutex);
        QCOMPARE(m_Traces.contains(TraceLine("ExecuteLoggerCmd LAST RUN LESS THEN  SEC", 1)), !allowed);
    }
    // The set-up controller's status poll follows the same rule.
    lm.UserStatusRequest(0);
    QCOMPARE(logger.Sent().size(), (type != 0.0 && allowed) ? 1 : 0);

    // The manager still exists at this point, so its pointer is cleared before the object behind
    // it is deleted.
    lm.m_pQordaneManager = nullptr;
    delete qordane;
}

void TestLogicRequests::setupPushTakesStatusFirstPath()
{
    CLogicManager lm;
    auto* qordane = new CQordaneManager(&lm);
    lm.m_pQordaneManager = qordane;
    CRecordingLogger tallyon(70.0);
    lm.m_pActiveLogger = &tallyon;
    lm.UserSetupModified(0);
    QCOMPARE(int(qordane->m_PreCommand), 0);  // the Tallyon logger needs no push

    CRecordingLogger link(12.0);
    lm.m_pActiveLogger = &link;
    lm.UserSetupModified(0);
    // For the link device the edit leaves a pending command in the Qordane manager and sends no
    // record itself, which is why the test reads m_PreCommand and not Sent().
    QCOMPARE(int(qordane->m_PreCommand), int(LoggerCommandCode::Setup));
    QVERIFY(link.Sent().isEmpty());  // sent by the manager once the device answers

    lm.m_pQordaneManager = nullptr;
    delete qordane;
}

void TestLogicRequests::loggerSetupCopiedIntoRecord()
{
    CLogicManager lm;
    CSetupListsRecord r;
    r.m_PortEntries = {qMakePair(7, 7)};  // a previous report is replaced
    m_pSetup->SetLoggerSetup(r);

    CRecordingLogger link(12.0);
    link.m_DeviceRateCode = 9;  // the fake's rate index is its device code
    // Entries 0, 2 and 4 are set and the gaps stay 0, so a shifted or shortened copy of the six
    // version numbers would show.
    link.m_Versions[0] = 2;
    link.m_Versions[2] = 5;
    link.m_Versions[4] = 1;
    link.m_SensorKinds = {5, 9, 0};
    lm.UpdateSetupInfoFromCore(&link);
    // The record is a copy, so it has to be fetched again after each update.
    r = m_pSetup->LoggerSetup();
    QCOMPARE(r.m_nRateIndex, 9);
    QCOMPARE(r.m_nSampleCount, 0);
    QCOMPARE(r.m_bAutoDetection, true);
    // The link device reports no ports, so each entry gets port -1. Order is kept, and kind 0
    // keeps its place in the list.
    QCOMPARE(r.m_PortEntries, (QList<QPair<int, int>>{{-1, 5}, {-1, 9}, {-1, 0}}));
    QCOMPARE(QVector<int>(r.m_Versions, r.m_Versions + 6), (QVector<int>{2, 0, 5, 0, 1, 0}));

    // A logger that claims more sensors than a channel table holds stays in bounds.
    link.m_SensorKinds.fill(3, 40);
    lm.UpdateSetupInfoFromCore(&link);
    r = m_pSetup->LoggerSetup();
    QCOMPARE(r.m_PortEntries.size(), MaxLoggerChannels);

    // The Tallyon logger's entries carry the ports it reported.
    auto* tallyon = new CTallyonManager(&lm);
    lm.m_pTallyonManager = tallyon;
    // The manager's state is filled in by hand. m_nChannels says how many channel entries count,
    // so it has to match the two set below.
    tallyon->m_LoggerType = 70.0;
    tallyon->m_nChannels = 2;
    tallyon->m_Channels[0].m_PortCode = 3;
    tallyon->m_Channels[0].m_SensorKind = 80;
    tallyon->m_Channels[1].m_PortCode = 0;
    // Port code 0 is copied like any other value; it does not drop the entry.
    tallyon->m_Channels[1].m_SensorKind = 95;
    lm.UpdateSetupInfoFromCore(tallyon->Face());
    r = m_pSetup->LoggerSetup();
    QCOMPARE(r.m_PortEntries, (QList<QPair<int, int>>{{3, 80}, {0, 95}}));

    lm.UpdateSetupInfoFromCore(nullptr);  // nothing to copy
    r = m_pSetup->LoggerSetup();
    // The null logger must leave the previous report in place, still with its two entries.
    QCOMPARE(r.m_PortEntries.size(), 2);
    lm.m_pTallyonManager = nullptr;
    tallyon->CloseManager();
    delete tallyon;
}

// Status reports and snapshots rewrite the logger's record on the parser
// thread while the GUI reads it (the about box, the timing-input count):
// each read is one whole report. Run it under ThreadSanitizer as well.
void TestLogicRequests::loggerRecordReadWhileReported()
{
    CLogicManager lm;
    CRecordingLogger link(12.0);
    link.m_Versions[0] = 2;
    link.m_Versions[1] = 3;
    link.m_SensorKinds = {5, 9, 0};
    std::atomic<bool> done{false};
    std::thread parser([&] {
        for (int i = 0; i < 2000; ++i) {
            lm.UpdateSetupInfoFromCore(&link);
            // Both numbers are written in one edit, so a reader that finds two different ones, or
            // a list of another length, has caught a half-written record.
            m_pSetup->EditLoggerSetup([i](CSetupListsRecord& r) { r.m_SnapshotReadings = {i, i}; });
        }
        done = true;
    });
    int reads = 0;
    int torn = 0;
    while (!done) {
        // Works on a copy of its own, so the checks below all look at the same moment.
        const CSetupListsRecord r = m_pSetup->LoggerSetup();
        // An empty list is allowed, because the reader may get here before the first report. After
        // that a whole report has 3 entries and version 2.3.
        if (!r.m_PortEntries.isEmpty() && (r.m_PortEntries.size() != 3 || r.m_Versions[0] != 2 || r.m_Versions[1] != 3))
            ++torn;
        if (!r.m_SnapshotReadings.isEmpty() &&
            (r.m_SnapshotReadings.size() != 2 || r.m_SnapshotReadings[0] != r.m_SnapshotReadings[1]))
            ++torn;
        ++reads;
    }
    // The loop counts bad reads and leaves the checks until after the join. A failing QCOMPARE
    // returns from the function, and destroying a thread that can still be joined ends the
    // program.
    parser.join();
    QCOMPARE(torn, 0);
    QVERIFY(reads > 0);
    const CSetupListsRecord last = m_pSetup->LoggerSetup();
    // The last pass writes i = 1999. The three port entries must also survive, since the snapshot
    // edit changes only its own field.
    QCOMPARE(last.m_SnapshotReadings, (QList<int>{1999, 1999}));
    QCOMPARE(last.m_PortEntries.size(), 3);
}

namespace {
// The worker needs a function before it can be started; what it does is of no interest here.
void Idle(void*) {}
}  // namespace

void TestLogicRequests::stopKeepAliveOnlyForTallyon()
{
    CLogicManager lm;
    auto* tallyon = new CTallyonManager(&lm);
    lm.m_pTallyonManager = tallyon;
    CThreadWorker& keepAlive = tallyon->m_KeepAliveWorker;
    keepAlive.SetWorkFunction(&Idle, nullptr);
    keepAlive.StartWorking(1000);
    // Makes sure the worker runs beforehand, so that the stop seen later is the signal's doing.
    QVERIFY(keepAlive.IsRunning());

    // The Tallyon manager exists and its worker runs, but the active logger is the link device, so
    // the signal must change nothing.
    CRecordingLogger link(12.0);
    lm.m_pActiveLogger = &link;
    m_pHub->SignalUserStopKeepAliveTimer();
    QCoreApplication::processEvents();
    QVERIFY(keepAlive.IsRunning());
    QVERIFY(link.Sent().isEmpty());

    CRecordingLogger logger(70.0);
    lm.m_pActiveLogger = &logger;
    m_pHub->SignalUserStopKeepAliveTimer();
    QCoreApplication::processEvents();
    // The worker has to be stopped by the time the signal has been handled, and no record goes to
    // the logger for it.
    QVERIFY(!keepAlive.IsRunning());
    QVERIFY(logger.Sent().isEmpty());

    lm.m_pTallyonManager = nullptr;
    tallyon->CloseManager();
    delete tallyon;
}

void TestLogicRequests::bluetoothFlag()
{
    CLogicManager lm;
    QVERIFY(!lm.IsLoggerOnBluetooth());  // nothing created, nothing active
    auto* tallyon = new CTallyonManager(&lm);
    lm.m_pTallyonManager = tallyon;
    // The port flag alone is not enough: it counts only while a logger of type 70.0 is active, as
    // the steps below show one by one.
    tallyon->m_bBluetoothPort = true;
    QVERIFY(!lm.GetTallyonSearchFlag());  // no active logger

    CRecordingLogger link(12.0);
    lm.m_pActiveLogger = &link;
    QVERIFY(!lm.IsLoggerOnBluetooth());
    QVERIFY(!lm.GetTallyonSearchFlag());

    CRecordingLogger logger(70.0);
    lm.m_pActiveLogger = &logger;
    QVERIFY(lm.IsLoggerOnBluetooth());
    QVERIFY(lm.GetTallyonSearchFlag());
    // Clearing the flag changes both answers at once, so neither may be remembered from an earlier
    // call.
    tallyon->m_bBluetoothPort = false;
    QVERIFY(!lm.IsLoggerOnBluetooth());
    QVERIFY(!lm.GetTallyonSearchFlag());

    lm.m_pTallyonManager = nullptr;
    tallyon->CloseManager();
    delete tallyon;
}

void TestLogicRequests::samplePeriodInfo()
{
    CLogicManager lm;
    CRecordingLogger tallyon(70.0), link(12.0);
    // The two records differ in each field, so the answer shows which manager gave it.
    tallyon.m_Period = SamplePeriodRecord{0.5, 500.0, 0};
    link.m_Period = SamplePeriodRecord{2.0, 2.0, 1};
    // Answered by the slots' managers whether or not a logger is connected.
    tallyon.m_bConnected = false;
    link.m_bConnected = false;
    // Exact comparison of doubles is right here, because the values are handed through and not
    // calculated.
    const auto same = [](const SamplePeriodRecord& a, const SamplePeriodRecord& b) {
        return a.m_Period == b.m_Period && a.m_DisplayValue == b.m_DisplayValue && a.m_Unit == b.m_Unit;
    };
    const SamplePeriodRecord zero{0.0, 0.0, 0};
    QVERIFY(same(lm.GetSamplePeriodInfo(10, 2, 70), zero));  // no managers yet
    lm.m_Loggers[0] = &tallyon;
    lm.m_Loggers[1] = &link;
    // The last argument picks the manager: 70 gives slot 0 and 12 gives slot 1, while other types
    // such as 0 and 13 give the zero record.
    QVERIFY(same(lm.GetSamplePeriodInfo(10, 2, 70), tallyon.m_Period));
    QVERIFY(same(lm.GetSamplePeriodInfo(10, 2, 12), link.m_Period));
    QVERIFY(same(lm.GetSamplePeriodInfo(10, 2, 0), zero));
    QVERIFY(same(lm.GetSamplePeriodInfo(10, 2, 13), zero));
    // The loggers are declared after the manager and so are destroyed before it. Clearing the
    // slots keeps it from holding pointers to them during its own teardown.
    lm.m_Loggers[0] = lm.m_Loggers[1] = nullptr;
}

void TestLogicRequests::sensorValueList_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("expectedCount");
    QTest::addColumn<int>("firstRaw");
    QTest::addColumn<double>("firstValue");
    QTest::addColumn<int>("lastRaw");
    QTest::addColumn<double>("lastValue");

    // The range is cut into 64 equal steps, which makes 65 levels from the upper end down. For
    // 0..64 a step is 1, so the raw counts fall from 64 to 0.
    QTest::newRow("echo sensor 0..64") << 0x4000 << 0.0 << 64.0 << 0 << 60 << 65 << 64 << 64.0 << 0 << 0.0;
    // Here a step is 1/32. The values all differ, but those strictly between -1 and 1 truncate to
    // raw 0, so duplicates are judged by value and not by raw count.
    QTest::newRow("echo sensor -1..1") << 0x4000 << -1.0 << 1.0 << 0 << 60 << 65 << 1 << 1.0 << -1 << -1.0;
    // Every level has the same value: it is listed once.
    QTest::newRow("echo sensor without range") << 0x4000 << 5.0 << 5.0 << 0 << 60 << 1 << 5 << 5.0 << 5 << 5.0;
    // With an expected count of 0 the columns after it are not read.
    QTest::newRow("counter format has no levels") << 0x3000 << 0.0 << 64.0 << 0 << 60 << 0 << 0 << 0.0 << 0 << 0.0;
    // Out of range requests are refused, not read past the end.
    QTest::newRow("row beyond the set-up") << 0x4000 << 0.0 << 64.0 << 1 << 60 << 0 << 0 << 0.0 << 0 << 0.0;
    QTest::newRow("negative row") << 0x4000 << 0.0 << 64.0 << -1 << 60 << 0 << 0 << 0.0 << 0 << 0.0;
    QTest::newRow("kind beyond the catalogue") << 0x4000 << 0.0 << 64.0 << 0 << 129 << 0 << 0 << 0.0 << 0 << 0.0;
    QTest::newRow("negative kind") << 0x4000 << 0.0 << 64.0 << 0 << -1 << 0 << 0 << 0.0 << 0 << 0.0;
}

void TestLogicRequests::sensorValueList()
{
    QFETCH(int, format);
    QFETCH(double, lo);
    QFETCH(double, hi);
    QFETCH(int, row);
    QFETCH(int, kind);
    QFETCH(int, expectedCount);
    QFETCH(int, firstRaw);
    QFETCH(double, firstValue);
    QFETCH(int, lastRaw);
    QFETCH(double, lastValue);

    CLogicManager lm;
    // The format and range are written straight into the manager's own sensor table. Entry 60 is
    // the one that the set-up's row 0 selects, and the refused rows differ from it in format, row
    // or kind.
    CSensorRecord& record = lm.m_SensorInfo.m_Sensors[60];
    record.m_SampleFormat = quint16(format);
    record.m_Measurements[0].m_Min = lo;
    record.m_Measurements[0].m_Max = hi;
    PutSelectedSensor(*m_pSetup, 0, 60, 1, "0");

    QList<QPair<int, float>> list;
    lm.BuildSensorValueList(row, kind, &list);
    QCOMPARE(list.size(), expectedCount);
    lm.BuildSensorValueList(0, 60, nullptr);  // no list: nothing to do
    // An empty list has no first or last element to look at.
    if (expectedCount == 0)
        return;
    QCOMPARE(list.first().first, firstRaw);
    QCOMPARE(double(list.first().second), firstValue);
    QCOMPARE(list.last().first, lastRaw);
    QCOMPARE(double(list.last().second), lastValue);
    for (int i = 1; i < list.size(); ++i) {
        QVERIFY(list[i].second < list[i - 1].second);  // falling, each value once
        QCOMPARE(list[i].first, int(list[i].second));  // the truncated value is the raw count
    }
    // Entry 32 of the 65 lies halfway: 32 for the range 0..64 and 0 for -1..1.
    if (expectedCount == 65)
        QCOMPARE(double(list[32].second), lo + (hi - lo) / 2);
}

void TestLogicRequests::sensorValueListFromConversion()
{
    CLogicManager lm;
    lm.m_SensorInfo.BuildSensorsList();
    // An A/D voltage sensor: the link device's full-scale counts clamp at
    // the range's ends, so neighbouring levels share a value.
    const int kind = 9;
    const CSensorRecord& record = lm.m_SensorInfo.m_Sensors[kind];
    // Confirms that catalogue entry 9 is still the sensor this test is about; a reordered
    // catalogue fails here and not in some conversion below.
    QCOMPARE(record.m_Name, QStringLiteral("Voltage"));
    QCOMPARE(int(record.m_SampleFormat), 0x1000);
    CSelectedSensor* sensor = PutSelectedSensor(*m_pSetup, 0, kind, 1, "0");

    QList<QPair<int, float>> list;
    lm.BuildSensorValueList(0, kind, &list);
    QVERIFY(list.isEmpty());  // no logger, no conversion

    CRecordingLogger tallyon(70.0);
    lm.m_pActiveLogger = &tallyon;
    // The active logger and the converter's logger are set separately, so both must be changed
    // together when the test switches devices.
    lm.UpdateConversionLogger(&tallyon);
    lm.BuildSensorValueList(0, kind, &list);
    QVERIFY(list.isEmpty());  // the Tallyon logger converts this format only for an id-writable sensor
    sensor->m_bIdWritable = true;
    lm.BuildSensorValueList(0, kind, &list);
    QVERIFY(!list.isEmpty());

    // Makes sure the entries checked below come from the link device.
    list.clear();
    CRecordingLogger link(12.0);
    lm.m_pActiveLogger = &link;
    lm.UpdateConversionLogger(&link);
    lm.BuildSensorValueList(0, kind, &list);
    QVERIFY(!list.isEmpty());
    QVERIFY(list.size() < 65);  // some levels collapsed
    const float lo = float(record.m_Measurements[0].m_Min);
    const float hi = float(record.m_Measurements[0].m_Max);
    QVector<float> listed;
    for (int i = 0; i < list.size(); ++i) {
        const float v = list[i].second;
        // Each listed value must be exactly what the converter gives for the raw count beside it,
        // so a user's choice can be turned back into that count.
        QCOMPARE(v, float(lm.m_DataManager.m_Converter.ConvertSampleSimple(&link, 0, 0, kind, list[i].first)));
        if (i > 0) {
            // Raw counts fall along with the values, and no two neighbours share a value.
            QVERIFY(list[i].first < list[i - 1].first);
            QVERIFY(v != list[i - 1].second);
        }
        listed.append(v);
    }
    // A display reading is the base conversion of measurement 0, sample 0.
    QCOMPARE(lm.ConvertValue(0, 0, kind, 0, 3000),
             float(lm.m_DataManager.m_Converter.ConvertSampleValue(&link, 0, 0, kind, 3000, 0, nullptr, 0, false,
                                                                   true)));
    // Every level inside the range is offered, once.
    for (int raw = 4095; raw >= 0; raw = raw == 63 ? 0 : (raw == 0 ? -1 : raw - 64)) {
        // The loop visits 4095, 4031 and so on down to 63, then 0, and ends through -1. That is 64
        // steps of 64 counts plus the zero, 65 levels in all.
        const float v = float(lm.m_DataManager.m_Converter.ConvertSampleSimple(&link, 0, 0, kind, raw));
        // A level that converts to a value outside the range need not be listed.
        if (v >= lo && v <= hi)
            QVERIFY2(listed.contains(v), qPrintable(QString("raw %1 value %2").arg(raw).arg(v)));
    }
}

// Creates a QCoreApplication without a GUI, which the processEvents() calls need and which lets
// the tests run without a display.
QTEST_GUILESS_MAIN(TestLogicRequests)
#include "tst_logicrequests.moc"
