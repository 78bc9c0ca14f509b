#pragma once
// A logic manager with a built catalogue, a set-up record and a logger whose
// answers the test chooses: what the converter needs, without any window.
#include "Base/CoreAccess.h"
#include "Core/Data/SetupInfo.h"
#include "Core/Logic/LogicManager.h"
#include "Core/Data/SampleConverter.h"
#include "fakes/FakeLogger.h"

#include <QStandardPaths>
#include <cmath>

class CConversionLogger : public CFakeLogger
{
public:
    bool m_AutoDetect = false;
    double m_Reading = 0.0;
    int m_EntryMode = 1;
    bool IsAutoDetectOn() override { return m_AutoDetect; }
    double GetChannelReading(int, int) override { return m_Reading; }
    int GetDataEntryMode() override { return m_EntryMode; }
};

class CConversionFixture
{
public:
    CConversionFixture()
    {
        QStandardPaths::setTestModeEnabled(true);
        m_Setup = new CSetupInfo;
        CoreAccess::SetSetupInfo(m_Setup);
        m_Logic = new CLogicManager;
        m_Logic->m_SensorInfo.BuildSensorsList();
        Reset();
    }
    ~CConversionFixture()
    {
        delete m_Logic;
        CoreAccess::SetSetupInfo(nullptr);
        delete m_Setup;
    }

    // Every test starts from no calibration, a 10 ms period, a running
    // Tallyon logger without auto-identification and an empty set-up.
    void Reset()
    {
        m_Logic->m_SensorsCalibration.ResetAll();
        SetPeriod(0.01);
        m_Logic->m_nConverterFullScale = 4096;
        m_Logic->m_pActiveLogger = &m_Logger;
        m_Logger.m_LoggerType = 70.0;
        m_Logger.m_AutoDetect = false;
        m_Logger.m_Reading = 0.0;
        m_Logger.m_EntryMode = 1;
        m_Logger.m_bRunning = true;
        m_Logger.m_ChannelMap.clear();
        for (int& v : m_Logger.m_Versions)
            v = 0;
        m_Setup->Reset();
        for (SensorFactor& f : m_Setup->m_SensorFactors)
            f = SensorFactor();
    }

    void SetPeriod(double seconds)
    {
        SamplePeriodRecord period;
        period.m_Period = seconds;
        m_Logic->SetRunSamplePeriod(period);
    }

    // A selected sensor of `kind` with `measurements` enabled measurements.
    CSelectedSensor* AddSensor(int kind, int measurements = 1)
    {
        auto* sensor = new CSelectedSensor;
        sensor->m_nSensorKind = kind;
        sensor->m_nRow = m_Setup->m_SelectedSensorList.size();
        for (int i = 0; i < measurements; ++i) {
            auto* m = new CSelectedMeasurement;
            m->m_bEnabled = true;
            sensor->m_Measurements.append(m);
        }
        m_Setup->m_SelectedSensorList.append(sensor);
        return sensor;
    }

    CSetupInfo* m_Setup = nullptr;
    CLogicManager* m_Logic = nullptr;
    CConversionLogger m_Logger;
};

// Results compare to 1e-9 absolutely or 1e-12 relatively; NoValue exactly.
inline bool Close(double actual, double expected, double tolerance = 0.0)
{
    if (expected == NoValue || actual == NoValue)
        return actual == expected;
    if (std::isnan(expected))
        return std::isnan(actual);
    const double diff = std::fabs(actual - expected);
    if (tolerance > 0.0)
        return diff <= tolerance;
    return diff <= 1e-9 || diff <= 1e-12 * std::fabs(expected);
}
