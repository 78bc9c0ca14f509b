#pragma once
#include "Core/Data/ProtocolTables.h"

#include <QtGlobal>

// The face every logger manager shows the rest of the program, whatever the
// logger family. Header only: the managers implement it, the logic manager
// and the data store call it.

// Logger type numbers reported by ILogger::GetLoggerType (compared exactly).
constexpr double QordaneLoggerType = 12.0;
constexpr double TallyonLoggerType = 70.0;

// Arrays indexed by a logger channel hold this many entries; a channel
// number outside 0..MaxLoggerChannels-1 is refused wherever one arrives.
constexpr int MaxLoggerChannels = 32;

// Scoped so that short names such as Run or Stop do not leak everywhere;
// store it in LoggerCommand::m_Command as quint8(LoggerCommandCode::Run).
enum class LoggerCommandCode : quint8 {
    Status = 0,
    Run = 1,
    GetNotes = 2,
    Setup = 3,
    Download = 4,
    Stop = 5,
    LogClear = 6,
    GetLastExperimentNumber = 7,
    SelectiveFetch = 8,
    UpdateNotes = 9,
    GetStatusByte = 11,
    GetTimingParameters = 13,
    SetTimingParameters = 14,
    TimingRun = 15,
    Rename = 16,
    ManualSample = 17,
    Snapshot = 18,
    SetInputMode = 19,
    SetAutoDetect = 19,
    SetAverageWindow = 20,
    UploadFirmware = 21,
    Setup1 = 22,
    Setup2 = 23,
    SetSensorRange = 25,
    SetCalibration = 26,
    WriteSensorId = 27,
    Hello = 30,
    KeepAlive = 31,
    GoodBye = 32,
};

// A command for a logger, passed and queued by value. Fields a command does
// not use stay zero.
struct LoggerCommand {
    quint8 m_Command = 0;  // a LoggerCommandCode
    quint8 m_SensorCount = 0;
    quint16 m_ChannelCount = 0;
    quint16 m_RateCode = 0;
    quint16 m_SampleCountCode = 0;
    quint16 m_SampleCount = 0;
    quint16 m_TriggerType = 0;
    quint16 m_TriggerValue = 0;
    quint16 m_TriggerRow = 0;
    quint8 m_FetchIndex = 0;
    quint8 m_NotesBlock = 0;
    quint8 m_TimingParameters[4] = {0, 0, 0, 0};
    quint8 m_Mode = 0;
    quint8 m_AverageWindow = 0;
    QordaneTimingEntry m_TimingEntry;
    quint16 m_FirmwareAddress = 0;
    quint8 m_FirmwareState = 0;
    quint16 m_BlockSum = 0;
    quint16 m_RunningSum = 0;
    quint8 m_TimingMode = 0;
};

// The live sample block of a logger manager: the row being delivered and the
// per-channel run counters the data store keeps with it. The manager owns it;
// its receiving thread writes it and the data store reads it on that thread.
struct LoggerChannelBlock {
    double m_Values[MaxLoggerChannels] = {};
    // Per channel and measurement, the sample count at which queued distance
    // values begin (written at the end of a link-device run).
    qint32 m_EchoStarts[MaxLoggerChannels][MaxLoggerChannels] = {};
    // 0 at the start of a run, 1 after the first stored row. In a timing run
    // the same field counts gate events.
    qint32 m_Started = 0;
    // Per channel, how many values of this run were converted so far.
    qint32 m_SampleCounts[MaxLoggerChannels] = {};
};

// Implemented by both logger managers as a non-public second base. Managers
// are deleted through their own class, never through this interface, yet the
// destructor is virtual so a fake or a future owner cannot get that wrong.
class ILogger
{
public:
    virtual ~ILogger() = default;

    virtual void StartDetection() = 0;                                   // 0
    virtual void ExecuteLoggerCmd(int command) = 0;                      // 1
    virtual void SendCmd(LoggerCommand command, bool wake) = 0;          // 2
    virtual void RequestStatus() = 0;                                    // 3
    virtual void StopLogger() = 0;                                       // 4
    virtual bool IsPortOpen() = 0;                                       // 5
    virtual bool IsLoggerConnected() = 0;                                // 6
    virtual bool IsLoggerRunning() = 0;                                  // 7
    virtual bool IsLoggerOnFirmwareUpdate() = 0;                         // 8
    virtual bool IsAutoDetectOn() = 0;                                   // 9
    virtual int GetSensorCount() = 0;                                    // 10
    // Both write a 32-bit zero at `out`, then one byte per entry; `out` must
    // hold MaxLoggerChannels bytes. They answer the number of entries.
    virtual int GetSensorKinds(quint8* out) = 0;                         // 11
    virtual int GetChannelMap(quint8* out) = 0;                          // 12
    virtual int GetSampleCount() = 0;                                    // 13
    virtual int GetDeviceRateCode() = 0;                                 // 14
    virtual int CodeToSampleCount(quint8 code) = 0;                      // 15
    virtual quint8 SampleCountToCode(int count) = 0;                     // 16
    virtual int RateIndexToDeviceCode(int rateIndex, quint8 activeSensors) = 0;  // 17
    virtual int DeviceCodeToRateIndex(int code) = 0;                     // 18
    virtual int GetMaxRate(short channels) = 0;                          // 19
    virtual SamplePeriodRecord GetSamplePeriod(short rateIndex, short channels) = 0;  // 20
    virtual double GetChannelReading(int channel, int sensorKind) = 0;   // 21
    virtual bool GetSpareFlag() = 0;                                     // 22
    virtual double GetLoggerType() = 0;                                  // 23
    virtual int GetComPortNumber() = 0;                                  // 24
    virtual void GetVersionInfo(int* a, int* b, int* c, int* d, int* e, int* f) = 0;  // 25
    virtual void CloseManager() = 0;                                     // 26
    virtual int GetDataEntryMode() = 0;                                  // 27

    // The manager's live sample block, set by the manager's constructor.
    LoggerChannelBlock* m_pChannelValues = nullptr;
};
