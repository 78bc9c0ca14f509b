#pragma once
#include "Core/Data/ILogger.h"

#include <QList>
#include <QMutex>
#include <QVector>
#include <atomic>

// A logger that talks to no device: tests set what it reports and read back
// what was asked of it. State queries are atomic so any thread may ask.
class CFakeLogger : public ILogger
{
public:
    CFakeLogger();

    // What the fake reports.
    std::atomic<bool> m_bConnected{false};
    std::atomic<bool> m_bRunning{false};
    std::atomic<bool> m_bFirmwareUpdate{false};
    std::atomic<double> m_LoggerType{0.0};
    std::atomic<int> m_ComPort{0};
    QVector<quint8> m_SensorKinds;  // one kind per sensor (download)
    QVector<quint8> m_ChannelMap;   // one port per channel (live run)
    SamplePeriodRecord m_Period{0.01, 10.0, 0};
    int m_DeviceRateCode = 0;
    int m_Versions[6] = {0, 0, 0, 0, 0, 0};

    // What was asked of it.
    std::atomic<int> m_StartDetectionCalls{0};
    std::atomic<int> m_CloseCalls{0};
    QList<LoggerCommand> Sent() const;
    QList<int> Executed() const;

    // The live sample block, as a manager resets it before a run.
    void ResetRun();

    void StartDetection() override { ++m_StartDetectionCalls; }
    void ExecuteLoggerCmd(int command) override;
    void SendCmd(LoggerCommand command, bool wake) override;
    void RequestStatus() override {}
    void StopLogger() override {}
    bool IsPortOpen() override { return m_bConnected; }
    bool IsLoggerConnected() override { return m_bConnected; }
    bool IsLoggerRunning() override { return m_bRunning; }
    bool IsLoggerOnFirmwareUpdate() override { return m_bFirmwareUpdate; }
    bool IsAutoDetectOn() override { return true; }
    int GetSensorCount() override { return m_SensorKinds.size(); }
    int GetSensorKinds(quint8* out) override { return WriteList(m_SensorKinds, out); }
    int GetChannelMap(quint8* out) override { return WriteList(m_ChannelMap, out); }
    int GetSampleCount() override { return 0; }
    int GetDeviceRateCode() override { return m_DeviceRateCode; }
    int CodeToSampleCount(quint8 code) override { return code; }
    quint8 SampleCountToCode(int count) override { return quint8(count); }
    int RateIndexToDeviceCode(int rateIndex, quint8) override { return rateIndex; }
    int DeviceCodeToRateIndex(int code) override { return code; }
    int GetMaxRate(short channels) override { return channels > 0 ? 100000 / channels : 0; }
    SamplePeriodRecord GetSamplePeriod(short, short) override { return m_Period; }
    double GetChannelReading(int, int) override { return 0.0; }
    bool GetSpareFlag() override { return false; }
    double GetLoggerType() override { return m_LoggerType; }
    int GetComPortNumber() override { return m_ComPort; }
    void GetVersionInfo(int* a, int* b, int* c, int* d, int* e, int* f) override;
    void CloseManager() override { ++m_CloseCalls; }
    int GetDataEntryMode() override { return 0; }

    LoggerChannelBlock m_Block;

private:
    static int WriteList(const QVector<quint8>& list, quint8* out);

    mutable QMutex m_Mutex;
    QList<LoggerCommand> m_Sent;
    QList<int> m_Executed;
};
